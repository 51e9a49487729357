/*
 * Keeps three holders of display options equal: the checkable actions, the panel in the dock and
 * the character item. m_profiles is the state they share, and setProfiles() is the way in for a
 * change from any of them: it stores the new set, applies it to the item, sets the actions through
 * the mediator and then tells the panel. init() has to run first, because the shortcuts and the
 * window entries use the actions it makes. The file commands take part in none of this and are
 * only connected to their slots.
 */
#include "qzynfffunccharsetup.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynffcharacteritem.h"
#include "qzynffdisplay.h"
#include "qzynfffile.h"
#include "qzynfffrgcharsetupwidget.h"
#include "qzynsettingskeys.h"
#include "qzynshortcuts.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

// The display actions in menu order: text, mediator property and entry of
// the shortcut table.
struct DisplayRow
{
    const char *text;
    int property;
    int shortcut;
};

// The rows must stay in the order of DisplayAction, because init() appends the actions in table
// order and other code fetches them by enumerator. HheaAscDsc is 6, for example, and row 6 is
// "hhea asc/dsc". A row added here needs an enumerator at the same place.
const DisplayRow displayRows[QZYNffFuncCharSetup::DisplayActionCount] = {
    {QT_TRANSLATE_NOOP("FN", "Image"), 2, QZYNShortcut::OptImage},
    {QT_TRANSLATE_NOOP("FN", "Outline"), 3, QZYNShortcut::OptOutline},
    {QT_TRANSLATE_NOOP("FN", "Points"), 4, QZYNShortcut::OptPoints},
    {QT_TRANSLATE_NOOP("FN", "Point Indices"), 5, QZYNShortcut::OptIndices},
    {QT_TRANSLATE_NOOP("FN", "Contour Indices"), 6, QZYNShortcut::OptIndiCnt},
    {QT_TRANSLATE_NOOP("FN", "Baseline"), 9, QZYNShortcut::OptBaseline},
    {QT_TRANSLATE_NOOP("FN", "hhea asc/dsc"), 10, QZYNShortcut::OptHheaAscDsc},
    {QT_TRANSLATE_NOOP("FN", "typo asc/dsc"), 11, QZYNShortcut::OptTypoAscDsc},
    {QT_TRANSLATE_NOOP("FN", "win asc/dsc"), 12, QZYNShortcut::OptWinAscDsc},
    {QT_TRANSLATE_NOOP("FN", "Hints"), 23, QZYNShortcut::OptHints},
    {QT_TRANSLATE_NOOP("FN", "Winding Fill"), 21, QZYNShortcut::OptWindingFill},
    {QT_TRANSLATE_NOOP("FN", "Inflections"), 13, QZYNShortcut::OptInflections},
    {QT_TRANSLATE_NOOP("FN", "Flat Curves"), 14, QZYNShortcut::OptFlatCurves},
    {QT_TRANSLATE_NOOP("FN", "V-Stems"), 16, QZYNShortcut::OptStemsV},
    {QT_TRANSLATE_NOOP("FN", "H-Stems"), 15, QZYNShortcut::OptStemsH},
    {QT_TRANSLATE_NOOP("FN", "D-Stems"), 17, QZYNShortcut::OptStemsD},
    {QT_TRANSLATE_NOOP("FN", "C-Stems"), 18, QZYNShortcut::OptStemsC},
    {QT_TRANSLATE_NOOP("FN", "V-Guidelines"), 25, QZYNShortcut::OptGuidelinesV},
    {QT_TRANSLATE_NOOP("FN", "H-Guidelines"), 24, QZYNShortcut::OptGuidelinesH},
    {QT_TRANSLATE_NOOP("FN", "Grid"), 26, QZYNShortcut::OptGrid},
    {QT_TRANSLATE_NOOP("FN", "G-Guidelines"), 27, QZYNShortcut::OptGuidelinesC},
    {QT_TRANSLATE_NOOP("FN", "Background"), 30, QZYNShortcut::OptBackground},
    {QT_TRANSLATE_NOOP("FN", "2nd Options"), QZYNCharSettingsMediator::SecondaryProperty, QZYNShortcut::Secondary},
};

} // namespace

QZYNffFuncCharSetup::QZYNffFuncCharSetup(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffCharacterFunction(item, scene, parent), m_mediator(this)
{
}

QZYNffFuncCharSetup::~QZYNffFuncCharSetup() = default;

void QZYNffFuncCharSetup::init()
{
    m_profiles.setDefaults(QZYNCharSettings::Foreground);
    // Emptied first so that a repeated init() ends with DisplayActionCount entries again;
    // updateMainWindow() places nothing when the list has another size.
    m_display.clear();
    for (const DisplayRow &row : displayRows) {
        QAction *a = updateFunctionAction(this, fn(row.text), nullptr, Checkable, false, true);
        m_mediator.mediate(row.property, a);
        m_display.append(a);
    }
    QZYN::updateConnection(&m_mediator, SIGNAL(propertyChanged(int)), this, SLOT(onPropertyChanged(int)), true);
    // Comes after the loop, since the mediator can set only those actions that were handed to it
    // by mediate().
    m_mediator.setUiSettings(m_profiles);

    m_save = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "&Save")), SLOT(saveCharacter()), 0, false, true);
    m_preferences = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "Pre&ferences ...")), nullptr, 0, false, true);
    m_messages = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "&Messages ...")), nullptr, 0, false, true);
    m_clipboard = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "Clipboar&d ...")), nullptr, 0, false, true);
    if (!m_save || !m_preferences || !m_messages || !m_clipboard)
        return;
    m_save->setIcon(QZYNIcon("diskette"));
    m_preferences->setIcon(QZYNIcon("preferences"));
    m_messages->setIcon(QZYNIcon("messages"));
    m_clipboard->setIcon(QZYNIcon("clipboard"));
    if (QZYNApplication *app = QZYNApplication::instance()) {
        QZYN::updateConnection(m_preferences, SIGNAL(triggered(bool)), app, SLOT(doPreferencesDialog()), true);
        QZYN::updateConnection(m_messages, SIGNAL(triggered(bool)), app, SLOT(showMessenger()), true);
        QZYN::updateConnection(m_clipboard, SIGNAL(triggered(bool)), app, SLOT(doClipboardDialog()), true);
        QZYN::updateConnection(app, SIGNAL(prefsChanged()), this, SLOT(readSettings()), true);
    }
}

void QZYNffFuncCharSetup::updateShortcuts()
{
    // The index ties each action to its table row, which holds as long as m_display was filled
    // from displayRows.
    for (int i = 0; i < m_display.size(); ++i)
        uShortcuts.updateAS(m_display.at(i), displayRows[i].shortcut);
    uShortcuts.updateAST(m_save, QZYNShortcut::FileSave);
    uShortcuts.updateAST(m_preferences, QZYNShortcut::AppPrefs);
    uShortcuts.updateAST(m_messages, QZYNShortcut::AppLog);
    uShortcuts.updateAST(m_clipboard, QZYNShortcut::AppClip);
}

void QZYNffFuncCharSetup::updateMainWindow(QMainWindow *window, bool remove)
{
    // Before init() there is nothing to place, and no empty menu is made.
    if (!window || !m_save || m_display.size() != DisplayActionCount)
        return;
    updateMainWindowEntries(window, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&File"))),
                            fn(QT_TRANSLATE_NOOP("FN", "File")), {m_save, m_preferences, m_messages, m_clipboard},
                            remove);

    QDockWidget *dock = updateMainWindowSharedDock(window, fn(QT_TRANSLATE_NOOP("FN", "Properties")), remove);
    auto *panel = makeSharedDockWidget<QZYNffFrgCharSetupWidget>(
        dock, fn(QT_TRANSLATE_NOOP("FN", "Foreground Character")), remove);
    if (panel) {
        // The panel gets the item and the profiles before the connections are made. After that,
        // changes travel both ways, and the exchange ends in setProfiles(), which returns without
        // a signal when the panel sends back the set already held.
        panel->updateUi(item);
        panel->changeProfiles(m_profiles);
        QZYN::updateConnection(panel, SIGNAL(profilesChanged(const QZYNCharProfiles &)), this,
                               SLOT(setProfiles(const QZYNCharProfiles &)), true);
        QZYN::updateConnection(this, SIGNAL(profilesChanged(const QZYNCharProfiles &)), panel,
                               SLOT(setProfiles(const QZYNCharProfiles &)), true);
        QZYN::updateConnection(this, SIGNAL(characterChanged(QZYNffCharacterItem *)), panel,
                               SLOT(updateUi(QZYNffCharacterItem *)), true);
    }
    if (remove)
        clearMainWindowSharedDock(dock);

    const QStringList path{fn(QT_TRANSLATE_NOOP("FN", "&View")), fn(QT_TRANSLATE_NOOP("FN", "Display Options"))};
    // The guarded pointer turns null if the menu is deleted while the loop is still taking actions
    // out of it.
    QPointer<QMenu> viewMenu = updateMainWindowMenu(window, path, remove);
    for (QAction *a : m_display)
        makeMenuFunctionAction(viewMenu, a, remove);
}

void QZYNffFuncCharSetup::updateCharacterFunction()
{
    // Without an item there is no file, and the three asc/dsc actions are set up for format 0.
    QZYNffFile *file = item ? item->fileNode.owner() : nullptr;
    QObject *const ascDsc[3] = {m_display.value(HheaAscDsc), m_display.value(TypoAscDsc),
                                m_display.value(WinAscDsc)};
    if (ascDsc[0] && ascDsc[1] && ascDsc[2])
        QZYNffDisplay::initAscDscObjects(ascDsc, QZYNff::Format(file ? file->format() : 0));
    QZYNCharProfiles copy = m_profiles;
    // Here the item leads: its settings replace those of the current profile, while the other
    // profile stays as it was. When setProfiles() then reaches applyToItem(), the two are already
    // equal and the item is not edited again.
    if (item)
        copy.changeSettings(copy.current(), item->settings);
    setProfiles(copy);
}

void QZYNffFuncCharSetup::settingsIO(QZYNSettings::IOMode mode)
{
    // A write request stores nothing, so options switched in the window do not reach the
    // preferences from here.
    if (mode != QZYNSettings::Read)
        return;
    QZYNCharProfiles read(QZYNCharSettings::Foreground);
    read.settingsIO(QZYNSettingsKeys::glyphEditorForeground(), QZYNSettings::Read);
    // Stems, guidelines, grid and background are the window's own: they keep
    // their state when the preferences change.
    QZYNCharProfiles result = read;
    // Only profiles present in both sets keep their guide flags. With two profiles read and one
    // held, profile 0 keeps the window's flags and profile 1 takes the stored ones.
    const int common = qMin(read.count(), m_profiles.count());
    for (int i = 0; i < common; ++i) {
        QZYNCharSettings s = read.settings(i);
        s.setGuideflags(m_profiles.settings(i).guideflags());
        result.changeSettings(i, s);
    }
    setProfiles(result);
    // The item and the actions show the profile from the start, also when
    // the stored profiles are the defaults the function began with.
    applyToItem();
    m_mediator.setUiSettings(m_profiles);
}

// Comparing first is what ends the signal loop with the panel. The new set is stored before the
// item, the actions or the panel hear of it, so a handler that calls back with the same set meets
// the early return.
void QZYNffFuncCharSetup::setProfiles(const QZYNCharProfiles &cp)
{
    if (cp == m_profiles && cp.count() == m_profiles.count())
        return;
    m_profiles = cp;
    applyToItem();
    m_mediator.setUiSettings(m_profiles);
    emit profilesChanged(m_profiles);
}

void QZYNffFuncCharSetup::applyToItem()
{
    // Equal settings are skipped, which spares the item an edit that changes nothing.
    if (!item || item->settings == m_profiles.currentSettings())
        return;
    item->beginEdit();
    item->changeSettings(m_profiles.currentSettings());
    item->endEdit();
}

// Runs when an action changes an option. The work is done on a copy, because setProfiles()
// compares it with m_profiles and would see no change if the member had been altered directly.
void QZYNffFuncCharSetup::onPropertyChanged(int id)
{
    QZYNCharProfiles copy = m_profiles;
    // "2nd Options" is no setting inside a profile but selects one: checked makes profile 1
    // current, unchecked profile 0.
    if (id == QZYNCharSettingsMediator::SecondaryProperty) {
        QAction *a = m_display.value(SecondOptions);
        copy.setCurrent(a && a->isChecked() ? 1 : 0);
    } else {
        // Other options go into the current profile only. With "2nd Options" checked, switching
        // "Grid" changes profile 1 and leaves profile 0 alone.
        QZYNCharSettings s = copy.currentSettings();
        m_mediator.getUiChanges(s);
        copy.changeSettings(copy.current(), s);
    }
    setProfiles(copy);
}
