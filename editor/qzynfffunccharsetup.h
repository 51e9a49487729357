// What the glyph editor shows of the glyph: 23 checkable display options in
// "&View" / "Display Options" and in the "Display Options" panel of the
// "Properties" dock, kept in step through the window's two display profiles
// ("2nd Options" switches between them), read from the preferences under
// "/tool/gedt/frg" and again whenever they change; and the file-level
// commands Save, Preferences, Messages and Clipboard of the "&File" menu and
// the "File" tool bar.
#pragma once
#include <QList>

#include "qzyncharsettings.h"
#include "qzyncharsettingsmediator.h"
#include "qzynffcharacterfunction.h"

class QAction;

class QZYNffFuncCharSetup : public QZYNffCharacterFunction
{
    Q_OBJECT
public:
    // The display actions in menu order.
    enum DisplayAction {
        Image, Outline, Points, PointIndices, ContourIndices, Baseline, HheaAscDsc, TypoAscDsc, WinAscDsc, Hints,
        WindingFill, Inflections, FlatCurves, VStems, HStems, DStems, CStems, VGuidelines, HGuidelines, Grid,
        GGuidelines, Background, SecondOptions, DisplayActionCount
    };

    QZYNffFuncCharSetup(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                        QObject *parent = nullptr);
    ~QZYNffFuncCharSetup() override;

    // Makes the actions (named with the number the function has then).
    void init() override;

    QAction *displayAction(int index) const { return m_display.value(index); }
    QAction *saveAction() const { return m_save; }
    QAction *preferencesAction() const { return m_preferences; }
    QAction *messagesAction() const { return m_messages; }
    QAction *clipboardAction() const { return m_clipboard; }
    const QZYNCharProfiles &profiles() const { return m_profiles; }

    void updateShortcuts() override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    void updateCharacterFunction() override;
    using QZYNffCharacterFunction::updateCharacterFunction;
    void settingsIO(QZYNSettings::IOMode mode) override;

signals:
    void profilesChanged(const QZYNCharProfiles &profiles);

public slots:
    void onPropertyChanged(int id);
    void setProfiles(const QZYNCharProfiles &profiles);

private:
    // The item takes the current profile's settings when it shows others.
    void applyToItem();

    QAction *m_save = nullptr;
    QAction *m_preferences = nullptr;
    QAction *m_messages = nullptr;
    QAction *m_clipboard = nullptr;
    QList<QAction *> m_display;
    QZYNCharSettingsMediator m_mediator;
    QZYNCharProfiles m_profiles{QZYNCharSettings::Foreground};
};
