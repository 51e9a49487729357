// Preferences page of the glyph display settings of one role: check boxes
// and colour buttons bound by a mediator, and the page's own profile list.
#pragma once
#include <QWidget>

#include "qzyncharsettings.h"
#include "qzyncharsettingsmediator.h"
#include "ui_qzyncharsettingssetup.h"

class QZYNCharSettingsSetup : public QWidget, public Ui::QZYNCharSettingsSetup
{
    Q_OBJECT
public:
    explicit QZYNCharSettingsSetup(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setUiSettings(const QZYNCharSettings &s);
    void getUiSettings(QZYNCharSettings &s) const;
    void setUiSettings(const QZYNCharProfiles &p);
    void getUiSettings(QZYNCharProfiles &p) const;
    void configure(int mode);

    QZYNCharSettingsMediator &mediator() { return m_mediator; }
    const QZYNCharProfiles &profiles() const { return m_profiles; }

protected slots:
    void onPropertyChanged(int id);
    void onColorChanged(int id);

private:
    QZYNCharSettingsMediator m_mediator;
    QZYNCharProfiles m_profiles;
};
