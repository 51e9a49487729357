// The glyph editor window's display setup, title and printing, driven as a
// user does on copies of DejaVuSans.ttf: the display actions of "&View" /
// "Display Options" and the "Display Options" panel of the "Properties"
// dock change the glyph's show and guide flags and stay in step both ways,
// "2nd Options" switches profiles, changed preferences keep the guide
// flags, the file actions and their keys, the window title with
// " (read only)", the print action, and everything taken away again when
// the functions are removed.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScrollArea>
#include <QToolBar>
#include <QTranslator>
#include <memory>
#include <sys/stat.h>

#include "characterfixture.h"
#include "editorharness.h"
#include "modalanswers.h"
#include "pdftext.h"
#include "qttesthelpers.h"
#include "qzyndockwidget.h"
#include "qzynapplication.h"
#include "qzyncharsettings.h"
#include "qzyneditor.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharmetricsparamwidget.h"
#include "qzynfffrgcharsetupwidget.h"
#include "qzynfffunccharmetrics.h"
#include "qzynfffunccharsetup.h"
#include "qzynfffuncexport.h"
#include "qzynfffuncimport.h"
#include "qzynfffuncmainwindowtitlesetup.h"
#include "qzynfffuncprint.h"
#include "qzynffotf.h"
#include "qzynshortcuts.h"
#include "velmocharactermainwindow.h"
#include "viewsapp.h"

// Drives a real glyph editor window through its menu actions and panel check boxes, and compares
// three holders of the same state: the settings of the shown glyph, the profiles of the setup
// function and the check marks. Tests clear the way with isolateSettings() first, because a window
// reads the stored settings while it is being built. The Window helper then opens a font copy,
// shows one glyph and looks up the function and panel under test. Values a test wants to find in
// the store must be written between those two steps.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_displaysetup {

using namespace velmotest;
using namespace charactertest;
using F = QZYNffFuncCharSetup;

namespace {

// The result is a function held by the window's editor, so callers must not delete it unless they
// have first taken it out with removeFunction().
template <class T> T *function(VelmoCharacterMainWindow &w)
{
    return editorFunction<T>(w.editor());
}

// An editor window showing one glyph, with shortcuts to what the tests look at. The setup and
// panel pointers are plain and end with their objects, so a test that removes the setup function
// must not touch panel afterwards.
struct Window
{
    // The default glyph 36 is the "A" of DejaVuSans, which the expected window titles rely on. The
    // read only title is tested with access 1.
    explicit Window(const QString &path, int access = 3, unsigned gid = 36)
    {
        captureOut([&] { font.reset(new QZYNffOTF(path, access)); });
        w.reset(new VelmoCharacterMainWindow);
        // The glyph comes last because its index has a meaning only within a font that is already
        // set. The settings are read before it, so the glyph is first shown with the stored
        // options. The captured output is dropped.
        captureOut([&] {
            w->setFontInfo(font.get(), 0);
            w->settingsIO(QZYNSettings::Read);
            w->resize(900, 760);
            w->show();
            w->setCharInfo(gid);
        });
        setup = function<QZYNffFuncCharSetup>(*w);
        // The dock is searched by its title, so the name goes through the translator. With the
        // plain English word the panel would not be found when a test has another language
        // installed.
        const QString properties = QCoreApplication::translate("FN", "Properties");
        // When the function or the dock is missing, panel stays null instead of crashing here, and
        // the tests assert on it before they use it.
        if (QDockWidget *dock = setup ? setup->findMainWindowSharedDock(w.get(), properties) : nullptr)
            panel = dock->findChild<QZYNffFrgCharSetupWidget *>();
    }
    // Asked from the window at each call and not kept, so the checks read the present item even
    // after a change of font or glyph.
    QZYNffCharacterItem *item() const { return w->characterItem(); }
    // Show flags and guide flags are two separate words, and the same bit means different things
    // in them: 0x1 belongs to Image here and to H-Guidelines in guide().
    int show() const { return item()->settings.showflags(); }
    int guide() const { return item()->settings.guideflags(); }
    QAction *action(int i) const { return setup->displayAction(i); }
    QMenu *menu(const QStringList &path) const { return setup->findMainWindowMenu(w.get(), path); }

    // The font stands before the window, so it is destroyed after it. The window got only a plain
    // pointer to it, and the other order would leave that pointer dangling while the window
    // closes.
    std::unique_ptr<QZYNffOTF> font;
    std::unique_ptr<VelmoCharacterMainWindow> w;
    QZYNffFuncCharSetup *setup = nullptr;
    QZYNffFrgCharSetupWidget *panel = nullptr;
};

// Separators appear as "|", so a comparison with an expected list also fails when a separator is
// added, lost or moved.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList t;
    for (QAction *a : actions)
        t << (a->isSeparator() ? QString("|") : a->text());
    return t;
}

// The copy is made at the first call and then shared by the tests of the whole program run. A test
// that saves the font must make a copy of its own, as PrintAndSave does.
const QString &dejaVu()
{
    static const QString path = copyFont("DejaVuSans.ttf", "setup-DejaVuSans.ttf");
    return path;
}

} // namespace

TEST(CharSetup, MenusToolBarDockAndKeys)
{
    isolateSettings();
    Window w(dejaVu());
    ASSERT_NE(w.setup, nullptr);
    ASSERT_NE(w.panel, nullptr);
    const QStringList display{"Image",         "Outline",       "Points",       "Point Indices", "Contour Indices",
                              "Baseline",      "hhea asc/dsc",  "typo asc/dsc", "win asc/dsc",   "Hints",
                              "Winding Fill",  "Inflections",   "Flat Curves",  "V-Stems",       "H-Stems",
                              "D-Stems",       "C-Stems",       "V-Guidelines", "H-Guidelines",  "Grid",
                              "G-Guidelines",  "Background",    "2nd Options"};
    QMenu *options = w.menu({"&View", "Display Options"});
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(texts(options->actions()), display);
    for (QAction *a : options->actions())
        EXPECT_TRUE(a->isCheckable() && a->isEnabled() && a->isVisible()) << a->text().toStdString();
    const QStringList file{"&Import ...", "E&xport ...", "&Print ...",   "&Save",
                           "Pre&ferences ...", "&Messages ...", "Clipboar&d ..."};
    QMenu *fileMenu = w.menu({"&File"});
    ASSERT_NE(fileMenu, nullptr);
    EXPECT_EQ(texts(fileMenu->actions()), file);
    QToolBar *bar = w.setup->findMainWindowToolBar(w.w.get(), "File");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(texts(bar->actions()), file);
    for (QAction *a : bar->actions())
        EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();

    // Keys: the display options without, the file commands with their tool tips.
    struct Key
    {
        QAction *action;
        // Number of the command in the shortcut table. It can't be worked out from the menu order:
        // V-Stems is fourteenth in the menu and has 90, Winding Fill is eleventh and has 101.
        int entry;
        // Start of the expected tool tip, or null when the action has no tool tip of its own.
        const char *tip;
    };
    auto *print = function<QZYNffFuncPrint>(*w.w);
    ASSERT_NE(print, nullptr);
    const Key keys[] = {{w.action(F::Image), 78, nullptr},
                        {w.action(F::VStems), 90, nullptr},
                        {w.action(F::WindingFill), 101, nullptr},
                        {w.action(F::SecondOptions), 102, nullptr},
                        {w.setup->saveAction(), 29, "Save"},
                        {w.setup->preferencesAction(), 21, "Preferences ..."},
                        {w.setup->messagesAction(), 22, "Messages ..."},
                        {w.setup->clipboardAction(), 23, "Clipboard ..."},
                        {print->printAction(), 20, "Print ..."}};
    for (const Key &k : keys) {
        const QList<QKeySequence> expected = QZYNShortcutSettings::defaultSequences(k.entry);
        // An empty list must stop the test: first() below needs an entry, and two empty lists
        // would compare equal and prove nothing.
        ASSERT_FALSE(expected.isEmpty()) << k.entry;
        EXPECT_EQ(k.action->shortcuts(), expected) << k.entry;
        if (k.tip) {
            EXPECT_EQ(k.action->toolTip(), QString(k.tip) + ": " + expected.first().toString(QKeySequence::NativeText))
                << k.entry;
        } else {
            // QAction gives its text as the tool tip when none was set, with mnemonic marks
            // removed. The display texts contain no "&", so the two strings are equal.
            EXPECT_EQ(k.action->toolTip(), k.action->text()) << k.entry;
        }
    }
    // Fixed keys in addition to the table, since the loop only shows that actions and table agree.
    // This one is a sequence of two strokes, a comma followed by I.
    EXPECT_EQ(w.action(F::Image)->shortcuts().first(), QKeySequence(Qt::Key_Comma, Qt::Key_I));
    EXPECT_EQ(w.setup->preferencesAction()->shortcuts().first(), QKeySequence("Ctrl+,"));
    EXPECT_EQ(w.setup->messagesAction()->shortcuts().first(), QKeySequence("Ctrl+L"));

    // The application's commands behind the file actions, and the re-read of
    // the preferences.
    QZYNApplication *app = QZYNApplication::instance();
    // disconnect() returns true only if the connection existed, which makes it a test for the
    // wiring without opening a dialog. It also cuts the connection, so after this block the
    // actions and prefsChanged() no longer reach their slots in this window.
    EXPECT_TRUE(QObject::disconnect(w.setup->preferencesAction(), SIGNAL(triggered(bool)), app,
                                    SLOT(doPreferencesDialog())));
    EXPECT_TRUE(QObject::disconnect(w.setup->messagesAction(), SIGNAL(triggered(bool)), app, SLOT(showMessenger())));
    EXPECT_TRUE(
        QObject::disconnect(w.setup->clipboardAction(), SIGNAL(triggered(bool)), app, SLOT(doClipboardDialog())));
    EXPECT_TRUE(QObject::disconnect(app, SIGNAL(prefsChanged()), w.setup, SLOT(readSettings())));

    // The panel sits in the shared dock above the metrics panel.
    QDockWidget *dock = w.setup->findMainWindowSharedDock(w.w.get(), "Properties");
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->windowTitle(), "Properties");
    // The dock's content scrolls: a tall panel never makes the window
    // taller than its screen.
    auto *scrolled = qobject_cast<QZYNDockWidgetBase *>(dock);
    ASSERT_NE(scrolled, nullptr);
    EXPECT_NE(qobject_cast<QScrollArea *>(dock->widget()), nullptr);
    QLayout *layout = scrolled->contentWidget()->layout();
    ASSERT_NE(layout, nullptr);
    // The position in the layout is the order on screen: index 0 is the upper panel, index 1 the
    // metrics panel below it. The count is asserted because itemAt() gives null beyond the end.
    ASSERT_EQ(layout->count(), 2);
    EXPECT_EQ(layout->itemAt(0)->widget(), w.panel);
    EXPECT_NE(qobject_cast<QZYNffCharMetricsParamWidget *>(layout->itemAt(1)->widget()), nullptr);
    EXPECT_EQ(w.panel->objectName(),
              QZYNEditorFunction::idString("Foreground Character", w.setup->editorId(), w.setup->number()));
    // isHidden() tells whether the box itself was hidden. isVisible() would also be false just
    // because the dock lies behind another one.
    EXPECT_TRUE(w.panel->ui.m_trgimage_checkbox->isHidden());
    EXPECT_TRUE(w.panel->ui.m_trgoutline_checkbox->isHidden());
    // For a person to look at: the dock in front of the tool box it shares
    // the right side with.
    dock->raise();
    // The raised dock has to come to the front before the check and the picture, as widgets of a
    // covered dock do not count as visible.
    QApplication::processEvents();
    EXPECT_TRUE(w.panel->isVisible());
    EXPECT_FALSE(saveShot(*w.w, "glyph_editor_properties_dock").isEmpty());
}

TEST(CharSetup, ActionsAndPanelChangeTheGlyphInStep)
{
    isolateSettings();
    Window w(dejaVu());
    ASSERT_NE(w.panel, nullptr);
    const QZYNCharSettings fg(QZYNCharSettings::Foreground);
    // With an isolated store nothing overrides the defaults, so the glyph must have the complete
    // built-in foreground settings.
    EXPECT_TRUE(w.item()->settings == fg) << std::hex << w.show();
    EXPECT_EQ(w.setup->profiles().current(), 0);
    // The check marks show the glyph's flags, on both sides.
    EXPECT_TRUE(w.action(F::Image)->isChecked());
    EXPECT_TRUE(w.panel->ui.m_image_checkbox->isChecked());
    EXPECT_TRUE(w.action(F::Baseline)->isChecked());
    EXPECT_FALSE(w.action(F::PointIndices)->isChecked());
    EXPECT_FALSE(w.panel->ui.m_numbers_checkbox->isChecked());

    struct Case
    {
        int action;
        // A pointer to a member, so the table needs no window; it is resolved against the panel's
        // ui inside the loop.
        QCheckBox *Ui_QZYNFrgCharSetup::*box;
        // True when the bits lie in the show flags, false when they lie in the guide flags.
        bool show;
        // All bits the option switches together. Image has 0x60001, which is bits 0, 17 and 18.
        int bits;
    };
    using U = Ui::QZYNFrgCharSetup;
    const Case cases[] = {{F::Image, &U::m_image_checkbox, true, 0x60001},
                          {F::Baseline, &U::m_baseline_checkbox, true, 0x0400C000},
                          {F::PointIndices, &U::m_numbers_checkbox, true, 0x8},
                          {F::ContourIndices, &U::m_numberscnt_checkbox, true, 0x20000000},
                          {F::HheaAscDsc, &U::m_adsc_checkbox, true, 0x300},
                          {F::WinAscDsc, &U::m_winadsc_checkbox, true, 0x3000},
                          {F::Hints, &U::m_hinting_checkbox, true, 0x400000},
                          {F::WindingFill, &U::m_winding_checkbox, true, 0x8000000},
                          {F::Inflections, &U::m_inflection_checkbox, false, 0x10},
                          {F::VStems, &U::m_stemV_checkbox, false, 0x80},
                          {F::HStems, &U::m_stemH_checkbox, false, 0x40},
                          {F::CStems, &U::m_stemC_checkbox, false, 0x200},
                          {F::VGuidelines, &U::m_vguide_checkbox, false, 0x2},
                          {F::HGuidelines, &U::m_hguide_checkbox, false, 0x1},
                          {F::Grid, &U::m_grid_checkbox, false, 0x4},
                          {F::GGuidelines, &U::m_cguide_checkbox, false, 0x8},
                          {F::Background, &U::m_background_checkbox, false, 0x1000}};
    for (const Case &c : cases) {
        QAction *a = w.action(c.action);
        QCheckBox *box = w.panel->ui.*c.box;
        const std::string what = a->text().toStdString();
        // Reads the flags anew at each call, so the same expression serves after the menu and
        // after the panel. The unsigned type matches the masks it is compared with.
        const auto flags = [&] { return uint32_t(c.show ? w.show() : w.guide()); };
        // The expectations are relative to the starting state, since some options begin on and
        // others off. Point Indices starts off: the trigger must give 0x8 under its mask, the
        // click on the box 0 again.
        const bool was = a->isChecked();
        ASSERT_EQ(box->isChecked(), was) << what;
        // The menu: all bits of the option follow, the panel's box too.
        a->trigger();
        EXPECT_EQ(a->isChecked(), !was) << what;
        EXPECT_EQ(box->isChecked(), !was) << what;
        EXPECT_EQ(flags() & uint32_t(c.bits), was ? 0u : uint32_t(c.bits)) << what;
        // The panel: back again, the action too.
        clickCheckBox(box);
        EXPECT_EQ(box->isChecked(), was) << what;
        EXPECT_EQ(a->isChecked(), was) << what;
        // Switching on sets the whole mask, even bits that were clear before. Baseline starts
        // checked with 0x4A64307, which lacks bit 15; after off and on the flags contain all of
        // 0x0400C000.
        EXPECT_EQ(flags() & uint32_t(c.bits), was ? uint32_t(c.bits) : 0u) << what;
        // The change must have reached the stored profile of the function as well as the glyph,
        // and the panel's copy of both profiles.
        EXPECT_TRUE(w.setup->profiles().currentSettings() == w.item()->settings) << what;
        EXPECT_TRUE(w.panel->profiles() == w.setup->profiles()) << what;
    }

    // The check mark of Image follows bit 0 alone, Baseline's bit 26 alone;
    // a change the view gets from another function is taken over.
    auto *update = qobject_cast<QZYNffCharacterFunction *>(w.w->editor()->functions().at(1));
    ASSERT_NE(update, nullptr);
    // 0x28000 holds bit 17 of Image and bit 15 of Baseline but neither bit 0 nor bit 26, so both
    // marks must go off although part of each mask is set.
    update->setShowflags(0x20000 | 0x8000, w.guide());
    EXPECT_FALSE(w.action(F::Image)->isChecked());
    EXPECT_FALSE(w.panel->ui.m_image_checkbox->isChecked());
    EXPECT_FALSE(w.action(F::Baseline)->isChecked());
    EXPECT_EQ(w.setup->profiles().currentSettings().showflags(), 0x28000);
    update->setShowflags(0x1 | 0x4000000, w.guide());
    EXPECT_TRUE(w.action(F::Image)->isChecked());
    EXPECT_TRUE(w.action(F::Baseline)->isChecked());
    EXPECT_TRUE(w.panel->ui.m_baseline_checkbox->isChecked());
    // Off clears the full mask and leaves only bit 26. On again gives 0x4060001, so bits 17 and 18
    // are now set although they were clear before the first trigger.
    w.action(F::Image)->trigger();
    EXPECT_EQ(w.show(), 0x4000000);
    w.action(F::Image)->trigger();
    EXPECT_EQ(w.show(), 0x4060001);
}

TEST(CharSetup, SecondOptionsAndPreferences)
{
    isolateSettings();
    // A second profile of its own and an outline colour for the first.
    QZYNCharProfiles stored(QZYNCharSettings::Foreground);
    QZYNCharSettings second(QZYNCharSettings::Foreground);
    second.setShowflags(0x7);
    second.setColor(QZYNCharSettings::ColOutline, QColor(0, 128, 0));
    stored.changeSettings(1, second);
    // Written before the window exists, because the window takes its profiles from the store while
    // it is built.
    stored.settingsIO("/tool/gedt/frg", QZYNSettings::Write);
    Window w(dejaVu());
    ASSERT_NE(w.panel, nullptr);
    const QZYNCharSettings first = w.item()->settings;
    EXPECT_EQ(first.showflags(), 0x4A64307);

    // Stems in profile 0, then the second profile from the menu.
    w.action(F::VStems)->trigger();
    EXPECT_EQ(w.guide(), 0x80);
    // Switching replaces the settings as a whole: show flags, guide flags and colours all come
    // from profile 1. Its flags 0x7 lack bit 26, so Baseline goes off as well, and the stems just
    // set stay behind in profile 0.
    w.action(F::SecondOptions)->trigger();
    EXPECT_EQ(w.setup->profiles().current(), 1);
    EXPECT_TRUE(w.panel->ui.m_secondary_checkbox->isChecked());
    EXPECT_EQ(w.show(), 0x7);
    EXPECT_EQ(w.guide(), 0);
    EXPECT_EQ(w.item()->settings.color(QZYNCharSettings::ColOutline), QColor(0, 128, 0));
    EXPECT_FALSE(w.action(F::VStems)->isChecked());
    EXPECT_FALSE(w.panel->ui.m_stemV_checkbox->isChecked());
    EXPECT_FALSE(w.panel->ui.m_baseline_checkbox->isChecked());
    // Grid in profile 1, then back to profile 0 from the panel: both kept.
    clickCheckBox(w.panel->ui.m_grid_checkbox);
    EXPECT_EQ(w.guide(), 0x4);
    EXPECT_TRUE(w.action(F::Grid)->isChecked());
    clickCheckBox(w.panel->ui.m_secondary_checkbox);
    EXPECT_EQ(w.setup->profiles().current(), 0);
    EXPECT_FALSE(w.action(F::SecondOptions)->isChecked());
    EXPECT_EQ(w.show(), 0x4A64307);
    EXPECT_EQ(w.guide(), 0x80);
    EXPECT_EQ(w.item()->settings.color(QZYNCharSettings::ColOutline), first.color(QZYNCharSettings::ColOutline));
    EXPECT_TRUE(w.action(F::VStems)->isChecked());
    EXPECT_FALSE(w.action(F::Grid)->isChecked());
    EXPECT_EQ(w.setup->profiles().settings(1).guideflags(), 0x4);

    // The preferences change colours and guide flags: the colours are taken,
    // the window's guide flags stay (V-Stems on, nothing else).
    QZYNCharProfiles prefs(QZYNCharSettings::Foreground);
    QZYNCharSettings changed(QZYNCharSettings::Foreground);
    changed.setColor(QZYNCharSettings::ColOutline, QColor(10, 20, 30));
    changed.setShowflags(0x4A64307 | 0x8);
    // Differs from the window's 0x80 on purpose: if the stored guide flags were taken over,
    // guide() would give 0x1001.
    changed.setGuideflags(0x1 | 0x1000);
    prefs.changeSettings(0, changed);
    prefs.settingsIO("/tool/gedt/frg", QZYNSettings::Write);
    // Stands for an accepted preferences dialog; the setup function is connected to this signal
    // and reads the store again.
    emit QZYNApplication::instance()->prefsChanged();
    EXPECT_EQ(w.item()->settings.color(QZYNCharSettings::ColOutline), QColor(10, 20, 30));
    EXPECT_EQ(w.show(), 0x4A64307 | 0x8);
    EXPECT_EQ(w.guide(), 0x80);
    EXPECT_TRUE(w.action(F::PointIndices)->isChecked());
    EXPECT_TRUE(w.panel->ui.m_numbers_checkbox->isChecked());
    EXPECT_EQ(w.setup->profiles().settings(1).guideflags(), 0x4) << "profile 1 keeps its grid";
    EXPECT_EQ(w.setup->profiles().settings(1).showflags(), 0x4A64307) << "and takes the stored show flags";

    // A stored profile index outside 0 and 1 selects profile 0.
    uSet.setValue("/tool/gedt/frg/profile", 5);
    // The window is on profile 0 at this point. It has to leave it first, otherwise the fall back
    // to 0 could not be told from no change.
    w.action(F::SecondOptions)->trigger();
    EXPECT_EQ(w.setup->profiles().current(), 1);
    emit QZYNApplication::instance()->prefsChanged();
    EXPECT_EQ(w.setup->profiles().current(), 0);
    EXPECT_FALSE(w.action(F::SecondOptions)->isChecked());
    EXPECT_FALSE(w.panel->ui.m_secondary_checkbox->isChecked());
}

TEST(CharSetup, AscenderActionsFollowTheFileFormat)
{
    isolateSettings();
    Window w(dejaVu());
    ASSERT_NE(w.panel, nullptr);
    // An outline file that is no OpenType font: one "Font Metrics" option.
    FakeFont outlineFile(5, 4);
    captureOut([&] {
        w.w->setFontInfo(&outlineFile, 0);
        w.w->setCharInfo(3);
    });
    EXPECT_EQ(w.action(F::HheaAscDsc)->text(), "Font Metrics");
    EXPECT_TRUE(w.action(F::HheaAscDsc)->isVisible());
    EXPECT_EQ(w.panel->ui.m_adsc_checkbox->text(), "Font Metrics");
    for (int i : {int(F::TypoAscDsc), int(F::WinAscDsc)}) {
        EXPECT_FALSE(w.action(i)->isVisible()) << i;
        EXPECT_FALSE(w.action(i)->isEnabled()) << i;
        EXPECT_FALSE(w.action(i)->isChecked()) << i;
    }
    EXPECT_TRUE(w.panel->ui.m_typoadsc_checkbox->isHidden());
    EXPECT_TRUE(w.panel->ui.m_winadsc_checkbox->isHidden());
    // Back on the font: all three again.
    captureOut([&] {
        w.w->setFontInfo(w.font.get(), 0);
        w.w->setCharInfo(36);
    });
    EXPECT_EQ(w.action(F::TypoAscDsc)->text(), "typo asc/dsc");
    EXPECT_TRUE(w.action(F::WinAscDsc)->isVisible());
    EXPECT_FALSE(w.panel->ui.m_winadsc_checkbox->isHidden());
    w.action(F::TypoAscDsc)->trigger();
    // The three pairs of ascender options lie side by side: 0x300 for hhea, 0xC00 for typo, 0x3000
    // for win. The default 0x4A64307 has no bit of 0xC00, so a single trigger switches typo on.
    EXPECT_EQ(w.show() & 0xC00, 0xC00);
    EXPECT_TRUE(w.panel->ui.m_typoadsc_checkbox->isChecked());
}

TEST(CharSetup, WindowTitle)
{
    isolateSettings();
    // Called without a window or font, null is a valid argument and gives the title for no file.
    EXPECT_EQ(QZYNffFuncMainWindowTitleSetup::windowTitle(nullptr), "Velmo Glyph Editor - no file");
    {
        Window w(dejaVu());
        EXPECT_EQ(w.w->windowTitle(), "Velmo Glyph Editor - setup-DejaVuSans.ttf - 36 - A");
        // A change of glyph alone must renew the title, here the index and the glyph name.
        captureOut([&] { w.w->setCharInfo(3); });
        EXPECT_EQ(w.w->windowTitle(), "Velmo Glyph Editor - setup-DejaVuSans.ttf - 3 - space");
    }
    {
        const QString path = copyFont("DejaVuSans.ttf", "DejaVuSans.ttf");
        Window w(path);
        EXPECT_EQ(w.w->windowTitle(), "Velmo Glyph Editor - DejaVuSans.ttf - 36 - A");
    }
    {
        const QString path = copyFont("DejaVuSans.ttf", "DejaVuSans.ttf");
        // The write permission is taken away before the font is opened, and the window below asks
        // for access 1 to go with it.
        ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0444), 0);
        Window w(path, 1);
        EXPECT_EQ(w.w->windowTitle(), "Velmo Glyph Editor - DejaVuSans.ttf (read only) - 36 - A");
    }
}

TEST(CharSetup, PrintAndSave)
{
    isolateSettings();
    // A copy of its own, because the test ends by saving over the file.
    const QString path = copyFont("DejaVuSans.ttf", "print-DejaVuSans.ttf");
    Window w(path);
    auto *print = function<QZYNffFuncPrint>(*w.w);
    ASSERT_NE(print, nullptr);
    // The print dialog, cancelled, then answered with a PDF file: the shown
    // glyph on one page, with its name.
    velmotest::logToStdout();
    {
        ModalAnswers cancel(QMessageBox::Cancel);
        const std::string log = captureOut([&] { print->printAction()->trigger(); });
        // Asserted, because the next line reads the first entry.
        ASSERT_EQ(cancel.requests.size(), 1u);
        EXPECT_EQ(cancel.requests[0].kind, QZYNModal::Request::Print);
        EXPECT_NE(log.find("[NOTE] Print font canceled by user."), std::string::npos) << log;
    }
    const QString pdf = pdfPath("glyph-editor-print.pdf");
    {
        // Plays the part of the dialog: it sets up the very printer the request carries and then
        // accepts, so the page goes to the file and not to a device.
        ModalAnswers answers([&](const QZYNModal::Request &r) {
            r.printer->setOutputFormat(QPrinter::PdfFormat);
            r.printer->setOutputFileName(pdf);
            return buttonAnswer(QMessageBox::Ok);
        });
        captureOut([&] { print->printAction()->trigger(); });
    }
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_TRUE(pdfText(pdf).contains("A")) << pdfText(pdf).toStdString();

    // Save writes the changed font (OpenType fonts save whole).
    w.setup->selectAllPoints();
    // Moves point 0 by a hundredth of a scene unit, just to have a changed outline to save.
    // Without a change the comparison of the file's bytes below would have no ground.
    captureOut([&] { w.setup->shiftOutlinePoint(w.setup->outlinePointScenePos(0) + QPointF(0.01, 0), 0); });
    ASSERT_TRUE(w.font->changed());
    const std::string before = readFile(path.toStdString());
    const std::string saved = captureOut([&] { w.setup->saveAction()->trigger(); });
    EXPECT_NE(saved.find("conversion of 'glyf' and 'loca' tables successfully done"), std::string::npos) << saved;
    EXPECT_NE(readFile(path.toStdString()), before) << "written";
    // Different bytes alone could also be a damaged file, so the result must pass the font
    // sanitizer too.
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

TEST(CharSetup, RemovedFunctionsTakeTheirPartsAway)
{
    isolateSettings();
    Window w(dejaVu());
    ASSERT_NE(w.panel, nullptr);
    // A QPointer turns null when its object is deleted, so it can show that the removal destroyed
    // the widget. The plain pointer in w would dangle.
    QPointer<QZYNffFrgCharSetupWidget> panel = w.panel;
    QPointer<QDockWidget> dock = w.setup->findMainWindowSharedDock(w.w.get(), "Properties");
    QZYNEditor *editor = w.w->editor();
    // Functions taken out of the editor belong to no one.
    std::vector<std::unique_ptr<QZYNEditorFunction>> owned;
    auto take = [&](QZYNEditorFunction *f) {
        editor->removeFunction(f);
        owned.emplace_back(f);
    };
    take(w.setup);
    EXPECT_TRUE(panel.isNull());
    EXPECT_FALSE(dock.isNull()) << "the metrics panel is still in it";
    // The menu lookup still runs through w.setup, which is possible only because the removed
    // function lives on in owned.
    EXPECT_EQ(w.menu({"&View", "Display Options"}), nullptr);
    QMenu *file = w.menu({"&File"});
    ASSERT_NE(file, nullptr);
    // Save, Preferences, Messages and Clipboard came from the setup function; the three left
    // belong to functions that are still in the editor.
    EXPECT_EQ(texts(file->actions()), (QStringList{"&Import ...", "E&xport ...", "&Print ..."}));
    take(function<QZYNffFuncCharMetrics>(*w.w));
    EXPECT_TRUE(dock.isNull()) << "the empty dock is dropped";
    take(function<QZYNffFuncImport>(*w.w));
    take(function<QZYNffFuncExport>(*w.w));
    take(function<QZYNffFuncPrint>(*w.w));
    // With its last entries gone the menu itself must disappear.
    EXPECT_EQ(w.menu({"&File"}), nullptr);
    // The title follows no more.
    auto *title = function<QZYNffFuncMainWindowTitleSetup>(*w.w);
    ASSERT_NE(title, nullptr);
    take(title);
    // Read after the removal, so only the change from glyph 36 to 3 can make a difference. With
    // the function in place that would have altered the title.
    const QString before = w.w->windowTitle();
    captureOut([&] { w.w->setCharInfo(3); });
    EXPECT_EQ(w.w->windowTitle(), before);
}

TEST(CharSetup, GermanAndJapanese)
{
    struct Case
    {
        const char *file;
        // A null menu or panel text means that this part is not checked for the language; the
        // others must be given.
        const char *title, *dock, *menu, *print, *metrics, *panel;
    };
    const Case cases[] = {
        {":/velmo_de", "Velmo Glyphen-Editor - setup-DejaVuSans.ttf - 36 - A", "Eigenschaften", "Anzeigeoptionen",
         "&Drucken ...", "Begrenzungsrahmen (11 Punkte, 2 Konturen)", "V-St\u00e4mme"},
        {":/velmo_jp", "Velmo \u30b0\u30ea\u30d5\u30a8\u30c7\u30a3\u30bf - setup-DejaVuSans.ttf - 36 - A",
         "\u30d7\u30ed\u30d1\u30c6\u30a3", nullptr, "\u5370\u5237(&P) ...",
         "\u30d0\u30a6\u30f3\u30c7\u30a3\u30f3\u30b0\u30dc\u30c3\u30af\u30b9 (11 \u70b9, 2 \u8f2a\u90ed)",
         nullptr},
    };
    for (const Case &c : cases) {
        isolateSettings();
        // Outlives the window in the inner block, so the texts have their translator for as long
        // as the window exists.
        QTranslator tr;
        ASSERT_TRUE(tr.load(c.file)) << c.file;
        // Must come before the window is built, since the menus, docks and panels get their texts
        // then.
        QCoreApplication::installTranslator(&tr);
        {
            Window w(dejaVu());
            ASSERT_NE(w.panel, nullptr);
            EXPECT_EQ(w.w->windowTitle(), QString::fromUtf8(c.title)) << c.file;
            QDockWidget *dock = w.setup->findMainWindowSharedDock(w.w.get(), QString::fromUtf8(c.dock));
            ASSERT_NE(dock, nullptr) << c.file;
            EXPECT_EQ(dock->windowTitle(), QString::fromUtf8(c.dock));
            auto *print = function<QZYNffFuncPrint>(*w.w);
            ASSERT_NE(print, nullptr);
            EXPECT_EQ(print->printAction()->text(), QString::fromUtf8(c.print)) << c.file;
            auto *metrics = dock->findChild<QZYNffCharMetricsParamWidget *>();
            ASSERT_NE(metrics, nullptr);
            // The numbers are those of the shown "A", filled into the translated text: 11 points
            // in 2 contours.
            EXPECT_EQ(metrics->ui.m_bbox_groupbox->title(), QString::fromUtf8(c.metrics)) << c.file;
            if (c.menu) {
                // Both steps of the path need the translated titles, as the parent menu is renamed
                // too.
                EXPECT_NE(w.menu({QCoreApplication::translate("FN", "&View"), QString::fromUtf8(c.menu)}), nullptr);
            }
            if (c.panel) {
                EXPECT_EQ(w.panel->ui.m_stemV_checkbox->text(), QString::fromUtf8(c.panel));
            }
        }
        // Other tests in the same program compare English texts and would fail with a translator
        // left installed.
        QCoreApplication::removeTranslator(&tr);
    }
}

} // namespace test_displaysetup
} // namespace
