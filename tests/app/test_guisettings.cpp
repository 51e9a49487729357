// Target outline settings, the glyph editor's mouse options with uGuis, and
// the "User Interface" page.
#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include "qttesthelpers.h"
#include "qzynguisettings.h"
#include "qzyntargetsettings.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_guisettings {

// uSet and uGuis are globals that outlive a single test, so each test first resets them here and
// does not depend on the order in which tests run.
class GuiSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velmotest::isolateSettings();
        // Must follow the switch to isolated settings. The other way round, uGuis would reload
        // from the previous store and could keep a value such as the 10 another test sets.
        uGuis.updateSettings(); // back to the defaults of the empty store
    }
};

TEST_F(GuiSettingsTest, TargetDefaultsAndChanges)
{
    QZYNTargetSettings t;
    QZYNTargetSettings d;
    // Makes the two records differ first, so the later equality shows that setDefaults really
    // resets the grid to the constructor's value.
    d.changeGrid(2048);
    EXPECT_FALSE(t == d);
    d.setDefaults();
    EXPECT_TRUE(t == d);
    EXPECT_EQ(t.format(), 12);
    EXPECT_EQ(t.grid(), 1000);
    EXPECT_EQ(t.tolerance(), 15.0f);
    EXPECT_EQ(t.showflags(), 2);
    // The change methods return true only if the new value differs from the current one: 15 to 15
    // is no change, 15 to 7.5 is.
    EXPECT_FALSE(t.changeTolerance(15.0f));
    EXPECT_TRUE(t.changeTolerance(7.5f));
    EXPECT_FALSE(t.changeFormat(12));
    EXPECT_TRUE(t.changeFormat(14));
    EXPECT_FALSE(t.changeShowflags(2));
    EXPECT_TRUE(t.changeShowflags(4));
    EXPECT_FALSE(t.changeGrid(1000));
}

TEST_F(GuiSettingsTest, TargetFormatClasses)
{
    struct Case
    {
        int format;
        bool cubic, quadratic;
    } cases[] = {{11, false, false}, {12, true, false}, {13, false, true}, {15, false, true},
                 {16, true, false}, {19, true, false}, {20, false, false}, {99, false, false}};
    // One record serves all cases, because drawsTarget looks at the stored format while the two
    // static checks take the number directly. It is true exactly when one of them is.
    QZYNTargetSettings t;
    for (const Case &c : cases) {
        t.changeFormat(c.format);
        EXPECT_EQ(QZYNTargetSettings::isCubicFormat(c.format), c.cubic) << c.format;
        EXPECT_EQ(QZYNTargetSettings::isQuadraticFormat(c.format), c.quadratic) << c.format;
        EXPECT_EQ(t.drawsTarget(), c.cubic || c.quadratic) << c.format;
    }
}

TEST_F(GuiSettingsTest, TargetStoredAndReadBack)
{
    QZYNTargetSettings t;
    t.changeFormat(13);
    t.changeGrid(2048);
    t.changeTolerance(2.25f);
    t.changeShowflags(6);
    t.settingsIO("/tool/gedt/func", QZYNSettings::Write);
    // The values must leave uSet before a second QSettings object can be relied on to see them.
    uSet.flushSettings();

    // Reads past uSet to pin the key names and types as stored. The names given here must select
    // the same store that uSet writes to.
    QSettings raw("ZYN++", "Velmo");
    EXPECT_EQ(raw.value("tool/gedt/func/targetoutline/format").toInt(), 13);
    EXPECT_EQ(raw.value("tool/gedt/func/targetoutline/grid").toInt(), 2048);
    const QVariant tol = raw.value("tool/gedt/func/targetoutline/tolerance");
    // toFloat would also accept a double or a numeric string, so only the type check shows that a
    // float was stored. 2.25 is exact in binary, which makes the plain comparison sound.
    EXPECT_EQ(tol.userType(), int(QMetaType::Float));
    EXPECT_EQ(tol.toFloat(), 2.25f);
    EXPECT_EQ(raw.value("tool/gedt/func/targetoutline/showflags").toInt(), 6);

    QZYNTargetSettings r;
    // All four stored values differ from the defaults 12, 1000, 15 and 2, so equality means that
    // each one was read.
    r.settingsIO("/tool/gedt/func", QZYNSettings::Read);
    EXPECT_TRUE(r == t);
    QZYNTargetSettings e;
    // With no keys under the prefix, the record ends up at its defaults.
    e.settingsIO("/nothing", QZYNSettings::Read);
    EXPECT_TRUE(e == QZYNTargetSettings());
}

TEST_F(GuiSettingsTest, UiRecordStorage)
{
    QZYNGlyphEditorUiSettings s;
    s.setDefaults();
    s.pdtollow = 9;
    s.zoomrate = 150;
    s.settingsIO("/tool/gedt/ui", QZYNSettings::Write);
    uSet.flushSettings();
    QSettings raw("ZYN++", "Velmo");
    // The mixed-case key names are part of the stored format; renaming them would orphan saved
    // values.
    EXPECT_EQ(raw.value("tool/gedt/ui/PDTolLow").toInt(), 9);
    EXPECT_EQ(raw.value("tool/gedt/ui/ZoomRate").toInt(), 150);
    QZYNGlyphEditorUiSettings r;
    r.setDefaults();
    r.settingsIO("/tool/gedt/ui", QZYNSettings::Read);
    EXPECT_TRUE(r == s);
}

TEST_F(GuiSettingsTest, ObjectReloadsOnlyOnChange)
{
    QSignalSpy spy(&uGuis, SIGNAL(prefsChanged()));
    // SetUp has already loaded the same values, so there is nothing new to report.
    EXPECT_FALSE(uGuis.updateSettings());
    EXPECT_TRUE(uGuis.isLoaded());
    EXPECT_EQ(uGuis.settings().pdtollow, 5);
    EXPECT_EQ(uGuis.settings().zoomrate, 200);

    uSet.setValue("/tool/gedt/ui/PDTolLow", 10);
    EXPECT_TRUE(uGuis.updateSettings());
    EXPECT_EQ(uGuis.settings().pdtollow, 10);
    EXPECT_FALSE(uGuis.updateSettings());
    // updateSettings reports a change, here 5 to 10, through its return value alone and emits
    // nothing.
    EXPECT_EQ(spy.count(), 0);

    uSet.setValue("/tool/gedt/ui/ZoomRate", 125);
    // checkPrefs is the path that emits. The first call finds 200 changed to 125, the second finds
    // no difference, so the total is 1.
    uGuis.checkPrefs();
    uGuis.checkPrefs();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(uGuis.settings().zoomrate, 125);
}

TEST_F(GuiSettingsTest, UserInterfacePageShowsTheValues)
{
    QZYNGlyphEditorUiSettingsSetup page;
    EXPECT_EQ(page.windowTitle(), "Form");
    EXPECT_EQ(page.m_pd_group->title(), "Mouse Options");
    EXPECT_EQ(page.m_pdtollow_label->text(), "Point Snap Distance [pixel]:");
    EXPECT_EQ(page.m_zoomrate_label->text(), "Zoom Rate Up/Down [%]:");
    EXPECT_EQ(page.m_pdtollow_edit->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QZYNGlyphEditorUiSettings s;
    s.setDefaults();
    page.setUiSettings(s);
    page.resize(360, 160);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(page.m_pdtollow_edit->text(), "5");
    EXPECT_EQ(page.m_zoomrate_edit->text(), "200");
    // A user types into the field; the page shows what was typed.
    page.m_zoomrate_edit->selectAll();
    // The old text is selected, so typing replaces it; otherwise the digits would be added to the
    // 200.
    QTest::keyClicks(page.m_zoomrate_edit, "150");
    EXPECT_EQ(page.m_zoomrate_edit->text(), "150");
    s.zoomrate = 175;
    // Setting a record must overwrite what the user typed, so 150 gives way to 175.
    page.setUiSettings(s);
    EXPECT_EQ(page.m_zoomrate_edit->text(), "175");
    // Puts the defaults back so that the picture does not depend on the edits above. setDefaults
    // returns the record, which allows the call on a temporary.
    page.setUiSettings(QZYNGlyphEditorUiSettings().setDefaults());
    EXPECT_FALSE(velmotest::saveShot(page, "preferences_user_interface").isEmpty());
}

TEST_F(GuiSettingsTest, UserInterfacePageInGerman)
{
    QTranslator de;
    ASSERT_TRUE(de.load(":/velmo_de"));
    // Must come before the page is built, as the page takes its texts during construction. It is
    // removed straight afterwards so that later tests see the untranslated texts, while this page
    // keeps its German ones.
    QCoreApplication::installTranslator(&de);
    QZYNGlyphEditorUiSettingsSetup page;
    QCoreApplication::removeTranslator(&de);
    EXPECT_EQ(page.m_pd_group->title(), "Mausoptionen");
    // QString decodes char literals as UTF-8, so this source must stay in that encoding for the
    // umlauts to match.
    EXPECT_EQ(page.m_zoomrate_label->text(), "Zoomstufe vergrößern/verkleinern [%]:");
}

} // namespace test_guisettings
} // namespace
