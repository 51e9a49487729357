// The program's preferences dialog: the generic pages and, under "Glyph
// Editor Options", the "Autohinting" page and the "SMF Reference Data" page
// (the SMF files and whether the navigator is active).
#pragma once
#include "qzynpreferencesdialog.h"

class QZYNAutohintingSetup;
class QZYNSmfPreferencesSetup;

class VelmoPreferencesDialog : public QZYNPreferencesDialog
{
public:
    explicit VelmoPreferencesDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setupOptionsUi() override;
    void setPageToCurrent(const QWidget *page) override;
    void setPageToDefault(const QWidget *page) override;
    void settingsIO(QZYNSettings::IOMode mode) override;

    QZYNAutohintingSetup *autohintingPage() const { return m_autohinting_page; }
    QZYNSmfPreferencesSetup *smfPage() const { return m_smf_page; }

private:
    QZYNAutohintingSetup *m_autohinting_page = nullptr;
    QZYNSmfPreferencesSetup *m_smf_page = nullptr;
};
