// Autohint settings: defaults for a body size, storage and the preference
// tokens that the font file node derives from them.
#include <gtest/gtest.h>

#include "qttesthelpers.h"
#include "qzynautohintsettings.h"
#include "qzynffotf.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_autohint {

TEST(AutohintSettings, DefaultsForABodySize)
{
    QZYNAutohintSettings s;
    s.bodysize = 0;
    s.setDefaults(1000);
    EXPECT_EQ(s.flags, 3);
    EXPECT_NEAR(s.stemtol, 10.0 / 15, 1e-12);
    EXPECT_NEAR(s.stemlen, 500.0 / 15, 1e-12);
    EXPECT_EQ(s.unicode[1], 0x4F);
    EXPECT_EQ(s.unicode[4], 0x78);
    EXPECT_EQ(s.unicode[10], 0x70);
    EXPECT_EQ(s.unicode[0], 0);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(s.gid[i], -1);
    s.setDefaults(15000);
    EXPECT_DOUBLE_EQ(s.stemtol, 10);
    EXPECT_DOUBLE_EQ(s.stemlen, 500);
    s.bodysize = 2048;
    s.setDefaults(0);
    EXPECT_EQ(s.bodysize, 2048);
    EXPECT_NEAR(s.stemtol, 1.36533, 1e-5);
    EXPECT_NEAR(s.stemlen, 68.2667, 1e-4);
}

TEST(AutohintSettings, StorageRoundTrip)
{
    velmotest::isolateSettings();
    QZYNAutohintSettings s;
    s.bodysize = 0;
    s.setDefaults(1000);
    const QZYNAutohintSettings before = s;
    s.settingsIO("/tool/gedt/func", QZYNSettings::Read); // empty store: unchanged
    EXPECT_TRUE(s == before);
    s.flags = 0x1F;
    s.stemtol = 0.5;
    s.unicode[3] = 0x64;
    s.gid[7] = 42;
    s.settingsIO("/tool/gedt/func", QZYNSettings::Write);
    int keys = 0;
    QSettings raw;
    for (const QString &k : raw.allKeys())
        if (k.startsWith("tool/gedt/func/autohint/"))
            ++keys;
    EXPECT_EQ(keys, 26);
    EXPECT_TRUE(uSet.contains("/tool/gedt/func/autohint/unc10"));
    uSet.flushSettings();
    QZYNAutohintSettings r;
    r.bodysize = 0;
    r.setDefaults(1000);
    r.settingsIO("/tool/gedt/func", QZYNSettings::Read);
    EXPECT_TRUE(r == s);

    testing::internal::CaptureStdout();
    before.dump();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("flags = 0x00000003 StraightStems CurveStems\nbodysize = 1000.000000", 0), 0u) << out;
    EXPECT_NE(out.find("# 1 : unicode = 0x0000004f, gid =    -1\n"), std::string::npos);
}

TEST(AutohintSettings, PreferenceTokens)
{
    velmotest::isolateSettings();
    QZYNffOTF f(QString::fromStdString(velmotest::fontPath("DejaVuSans.ttf")), 0);
    f.updatePrefs();
    EXPECT_EQ(f.prefs(), "");
    uSet.setValue("/file/flags", 1);
    QZYNAutohintSettings s;
    s.bodysize = 0;
    s.setDefaults(1000);
    s.flags |= QZYNAutohintSettings::AutohintOnSave;
    s.settingsIO("/tool/gedt/func", QZYNSettings::Write);
    f.updatePrefs();
    EXPECT_EQ(f.prefs(), "cff_subrize,uglautohint");
    // File flags that are no whole number are left unread: none asked for.
    uSet.setValue("/file/flags", "one");
    f.updatePrefs();
    EXPECT_EQ(f.prefs(), "uglautohint");
}

} // namespace test_autohint
} // namespace
