// The "Display Options" panel of the glyph editor's "Properties" dock: one
// check box a display option of the foreground glyph, bound to the options'
// properties by a mediator of its own, and its own copy of the window's two
// display profiles, which it exchanges with the setup function through
// profilesChanged and setProfiles. The three ascender and descender boxes
// are labelled for the shown file's format.
#pragma once
#include <QWidget>

#include "qzyncharsettings.h"
#include "qzyncharsettingsmediator.h"
#include "qzynff.h"
#include "ui_qzynfrgcharsetup.h"

class QZYNffCharacterItem;

class QZYNffFrgCharSetupWidget : public QWidget, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffFrgCharSetupWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffFrgCharSetupWidget() override;

    // Takes the profiles when they differ, shows them and tells them on;
    // true when they differed.
    bool changeProfiles(const QZYNCharProfiles &profiles);
    const QZYNCharProfiles &profiles() const { return m_profiles; }
    QZYNCharSettingsMediator &mediator() { return m_mediator; }

    Ui::QZYNFrgCharSetup ui;

signals:
    void profilesChanged(const QZYNCharProfiles &profiles);

public slots:
    void onPropertyChanged(int id);
    void setProfiles(const QZYNCharProfiles &profiles);
    void updateUi(QZYNffCharacterItem *item);

protected:
    // Check boxes that were never shown count as hidden to the mediator: the
    // profiles are shown again once the panel appears.
    void showEvent(QShowEvent *event) override;

private:
    QZYNCharSettingsMediator m_mediator;
    QZYNCharProfiles m_profiles{QZYNCharSettings::Foreground};
};
