// Settings store: plain values, flushing, clearing, window geometry,
// main-window state, splitter sizes, records and check boxes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMainWindow>
#include <QSplitter>
#include <QStringList>
#include <QWidget>

#include "qttesthelpers.h"
#include "qzynsettings.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_settings {

class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { velmotest::isolateSettings(); }
};

TEST_F(SettingsTest, ValueCreatesObjectAndAnswersDefaults)
{
    uSet.flushSettings();
    EXPECT_FALSE(uSet.hasSettingsObject());
    EXPECT_EQ(uSet.value("/nothing/here", 42).toInt(), 42);
    EXPECT_TRUE(uSet.hasSettingsObject());
    EXPECT_FALSE(uSet.contains("/nothing/here"));
}

TEST_F(SettingsTest, FlushKeepsValuesAndClearRemovesThem)
{
    uSet.setValue("/directory/font", "/tmp/fonts");
    uSet.setValue("/function/italic/angle", 12.5);
    uSet.flushSettings();
    EXPECT_FALSE(uSet.hasSettingsObject());
    EXPECT_EQ(uSet.value("/directory/font").toString(), "/tmp/fonts");
    EXPECT_DOUBLE_EQ(uSet.value("/function/italic/angle").toDouble(), 12.5);
    uSet.clear();
    EXPECT_FALSE(uSet.contains("/directory/font"));
    EXPECT_EQ(uSet.value("/directory/font", "dflt").toString(), "dflt");
}

// The store answers what it holds; a number read through the fields'
// reading keeps its default over a text, with a warning naming the key.
TEST_F(SettingsTest, WrongTypeKeepsTheDefaultWithAWarning)
{
    uSet.setValue("/display/font/zoom", "not a number");
    EXPECT_EQ(uSet.value("/display/font/zoom", 7).toString(), "not a number");
    int zoom = 7;
    const int before = uSet.warnings().size();
    uSet.io("/display/font/zoom", zoom, QZYNSettings::Read);
    EXPECT_EQ(zoom, 7);
    ASSERT_EQ(uSet.warnings().size(), before + 1);
    EXPECT_TRUE(uSet.warnings().last().startsWith("[WARNING] The setting \"/display/font/zoom\" in "));
}

TEST_F(SettingsTest, GeometryRoundTripForTopLevelOnly)
{
    QWidget w;
    w.setGeometry(100, 120, 321, 234);
    uSet.windowGeometry("/display/test", w, QZYNSettings::Write);
    ASSERT_TRUE(uSet.contains("/display/test"));
    QWidget w2;
    w2.resize(50, 50);
    uSet.windowGeometry("/display/test", w2, QZYNSettings::Read);
    EXPECT_EQ(w2.size(), QSize(321, 234));

    // A child widget neither writes nor reads.
    QWidget parent;
    QWidget *child = new QWidget(&parent);
    child->resize(10, 10);
    uSet.windowGeometry("/display/child", *child, QZYNSettings::Write);
    EXPECT_FALSE(uSet.contains("/display/child"));
    uSet.windowGeometry("/display/test", *child, QZYNSettings::Read);
    EXPECT_EQ(child->size(), QSize(10, 10));

    // An absent key leaves the window as it is.
    QWidget w3;
    w3.resize(77, 66);
    uSet.windowGeometry("/display/absent", w3, QZYNSettings::Read);
    EXPECT_EQ(w3.size(), QSize(77, 66));
}

TEST_F(SettingsTest, MainWindowStateStoredUnderKey)
{
    QMainWindow mw;
    EXPECT_FALSE(uSet.contains("/tool/gedt/state"));
    uSet.mainWindowState("/tool/gedt/state", mw, QZYNSettings::Write);
    EXPECT_TRUE(uSet.contains("/tool/gedt/state"));
    EXPECT_EQ(uSet.value("/tool/gedt/state").toByteArray(), mw.saveState(1));
    uSet.mainWindowState("/tool/gedt/state", mw, QZYNSettings::Read);
}

TEST_F(SettingsTest, SplitterKeysPerPane)
{
    QSplitter s;
    for (int i = 0; i < 3; ++i)
        s.addWidget(new QWidget);
    s.setSizes({100, 200, 300});
    uSet.splitterSizes("/display/kern/splitter", s, QZYNSettings::Write);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(uSet.contains(QString("/display/kern/splitter%1").arg(i))) << i;
    EXPECT_FALSE(uSet.contains("/display/kern/splitter3"));
    EXPECT_FALSE(uSet.contains("/display/kern/splitter/0"));
    EXPECT_EQ(uSet.value("/display/kern/splitter1").toInt(), s.sizes().at(1));

    // Only some keys present: sizes stay.
    uSet.setValue("/display/part/splitter0", 5);
    const QList<int> before = s.sizes();
    uSet.splitterSizes("/display/part/splitter", s, QZYNSettings::Read);
    EXPECT_EQ(s.sizes(), before);

    // All keys present: applied.
    uSet.setValue("/display/kern/splitter0", 11);
    uSet.setValue("/display/kern/splitter1", 22);
    uSet.setValue("/display/kern/splitter2", 33);
    s.resize(600, 100);
    uSet.splitterSizes("/display/kern/splitter", s, QZYNSettings::Read);
    // setSizes on a hidden splitter keeps the proportions it was given.
    const QList<int> after = s.sizes();
    ASSERT_EQ(after.size(), 3);
    EXPECT_LT(after[0], after[1]);
    EXPECT_LT(after[1], after[2]);

    // A pane size edited into no whole number of at least 0 leaves every
    // pane as it is.
    for (const QVariant &bad : {QVariant("banana"), QVariant(-5), QVariant(2.5), QVariant(QStringList{"1", "2"})}) {
        uSet.setValue("/display/kern/splitter1", bad);
        uSet.splitterSizes("/display/kern/splitter", s, QZYNSettings::Read);
        EXPECT_EQ(s.sizes(), after) << bad.toString().toStdString();
    }
}

TEST_F(SettingsTest, FileSettingsRecord)
{
    QZYNFileSettings fs;
    fs.flags = 5;
    uSet.settingsIO("/file", fs, QZYNSettings::Read); // absent: unchanged
    EXPECT_EQ(fs.flags, 5);
    fs.flags = 1;
    uSet.settingsIO("/file", fs, QZYNSettings::Write);
    EXPECT_EQ(uSet.value("/file/flags").toInt(), 1);
    QZYNFileSettings other;
    uSet.settingsIO("/file", other, QZYNSettings::IOMode(3)); // any non-zero writes
    EXPECT_EQ(uSet.value("/file/flags").toInt(), 0);
    other.flags = 9;
    uSet.setValue("/file/flags", 1);
    uSet.settingsIO("/file", other, QZYNSettings::Read);
    EXPECT_EQ(other.flags, 1);
    EXPECT_TRUE(other == fs);
    // Flags that are no whole number are left unread.
    uSet.setValue("/file/flags", "1.5");
    uSet.settingsIO("/file", other, QZYNSettings::Read);
    EXPECT_EQ(other.flags, 1);
}

TEST_F(SettingsTest, CheckBoxState)
{
    QCheckBox box;
    box.setChecked(true);
    uSet.widgetChecked("/dialog/test/check", box, QZYNSettings::Read); // absent
    EXPECT_TRUE(box.isChecked());
    uSet.setValue("/dialog/test/check", false);
    uSet.widgetChecked("/dialog/test/check", box, QZYNSettings::Read);
    EXPECT_FALSE(box.isChecked());
    box.setChecked(true);
    uSet.widgetChecked("/dialog/test/check", box, QZYNSettings::Write);
    EXPECT_TRUE(uSet.value("/dialog/test/check").toBool());
    // As the file keeps it (a text), the state reads back; a value that is
    // no switch leaves the box as it is.
    for (const bool state : {false, true}) {
        uSet.setValue("/dialog/test/check", QString(state ? "true" : "false"));
        box.setChecked(!state);
        uSet.widgetChecked("/dialog/test/check", box, QZYNSettings::Read);
        EXPECT_EQ(box.isChecked(), state);
    }
    for (const QVariant &damaged : {QVariant(QString("banana")), QVariant(7), QVariant(QStringList{"a", "b"})}) {
        uSet.setValue("/dialog/test/check", damaged);
        for (const bool before : {false, true}) {
            box.setChecked(before);
            uSet.widgetChecked("/dialog/test/check", box, QZYNSettings::Read);
            EXPECT_EQ(box.isChecked(), before) << damaged.toString().toStdString();
        }
    }
}

} // namespace test_settings
} // namespace
