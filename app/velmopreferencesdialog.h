// The program's preferences dialog: the generic pages and the
// "Autohinting" page under "Glyph Editor Options".
#pragma once
#include "qzynpreferencesdialog.h"

class QZYNAutohintingSetup;

class VelmoPreferencesDialog : public QZYNPreferencesDialog
{
public:
    explicit VelmoPreferencesDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setupOptionsUi() override;
    void setPageToCurrent(const QWidget *page) override;
    void setPageToDefault(const QWidget *page) override;
    void settingsIO(QZYNSettings::IOMode mode) override;

    QZYNAutohintingSetup *autohintingPage() const { return m_autohinting_page; }

private:
    QZYNAutohintingSetup *m_autohinting_page = nullptr;
};
