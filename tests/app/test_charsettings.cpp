// Glyph display settings: role defaults, the background colour rule,
// storage of records and profile lists, comparison.
#include <gtest/gtest.h>

#include <QSettings>

#include "qttesthelpers.h"
#include "qzyncharsettings.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_charsettings {

// Isolates the settings before each test, since several tests store under the same keys.
// ReadingAnEmptyStoreKeepsTheRecord, for one, reads /tool/gedt/frg, where the profile tests write.
class CharSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { velmotest::isolateSettings(); }
};

TEST_F(CharSettingsTest, ViewerDefaults)
{
    const QZYNCharSettings s(0);
    EXPECT_EQ(s.showflags(), 0x20C091);
    EXPECT_EQ(s.guideflags(), 0);
    EXPECT_EQ(s.color(QZYNCharSettings::ColDefault), QColor(Qt::black));
    EXPECT_EQ(s.color(QZYNCharSettings::ColPntAnchor), QColor(Qt::darkRed));
    EXPECT_EQ(s.color(QZYNCharSettings::ColPntControl), QColor(Qt::red).lighter(150));
    EXPECT_EQ(s.color(QZYNCharSettings::ColSelection), QColor(255, 192, 0, 255));
    EXPECT_EQ(s.color(QZYNCharSettings::ColGrid), QColor(0, 0, 255, 32));
    EXPECT_EQ(s.color(QZYNCharSettings::ColTrgImage), QColor(Qt::blue).lighter(150));
    EXPECT_EQ(s.color(QZYNCharSettings::ColTrgOutline), QColor(Qt::blue));
    // Index 0 and 31 are the two ends of the table of 32 colour keys; 32 is the first index beyond
    // it and gets an empty key.
    EXPECT_EQ(QZYNCharSettings::colorKey(0), "/char/col/default");
    EXPECT_EQ(QZYNCharSettings::colorKey(31), "/char/col/trgoutline");
    EXPECT_TRUE(QZYNCharSettings::colorKey(32).isEmpty());
    // Any role other than 1 and 2 takes the viewer defaults.
    EXPECT_TRUE(QZYNCharSettings(7) == s);
    EXPECT_TRUE(QZYNCharSettings(-1) == s);
}

TEST_F(CharSettingsTest, ForegroundDefaults)
{
    const QZYNCharSettings s(1), v(0);
    EXPECT_EQ(s.showflags(), 0x4A64307);
    EXPECT_EQ(s.guideflags(), 0);
    EXPECT_EQ(s.color(QZYNCharSettings::ColImage).alpha(), 196);
    // rgb() reports an opaque value whatever the colour's own alpha, so this compares the three
    // channels alone. The alpha of 196 needs its own check above.
    EXPECT_EQ(s.color(QZYNCharSettings::ColImage).rgb(), QColor(Qt::black).rgb());
    for (int i = 0; i < QZYNCharSettings::ColorCount; ++i) {
        if (i != QZYNCharSettings::ColImage) {
            EXPECT_EQ(s.color(i), v.color(i)) << i;
        }
    }
}

TEST_F(CharSettingsTest, BackgroundDefaultsArePale)
{
    const QZYNCharSettings s(2), v(0);
    EXPECT_EQ(s.showflags(), 0xA600A3);
    EXPECT_EQ(s.guideflags(), 0);
    EXPECT_EQ(s.color(QZYNCharSettings::ColOutline), QColor(255, 85, 85));
    // The viewer's grid is (0, 0, 255, 32). The pale form lifts each 0 to 85 and does not scale
    // the alpha but replaces it with 255.
    EXPECT_EQ(s.color(QZYNCharSettings::ColGrid), QColor(85, 85, 255, 255));
    for (int i = 0; i < QZYNCharSettings::ColorCount; ++i) {
        EXPECT_EQ(s.color(i), QZYNCharSettings::bkgColor(v.color(i))) << i;
        EXPECT_EQ(s.color(i).alpha(), 255) << i;
    }
}

TEST_F(CharSettingsTest, BackgroundColourRule)
{
    struct Case
    {
        // The pairs fit 255 - (255 - in) * 2 / 3 in whole numbers. For 128 that is 255 - 254 / 3 =
        // 255 - 84 = 171, and for 254 it is 255 - 2 / 3 = 255, because the division drops the
        // fraction.
        int in, out;
    } cases[] = {{0, 85}, {128, 171}, {255, 255}, {1, 86}, {254, 255}};
    for (const Case &c : cases) {
        const QColor r = QZYNCharSettings::bkgColor(QColor(c.in, c.in, c.in, 10));
        EXPECT_EQ(r, QColor(c.out, c.out, c.out, 255)) << c.in;
    }
    // Three different channels show that each is converted on its own: 0 to 85, 128 to 171, 255 to
    // 255.
    EXPECT_EQ(QZYNCharSettings::bkgColor(QColor(0, 128, 255)), QColor(85, 171, 255));
}

TEST_F(CharSettingsTest, ComparisonSeesOneColourOrOneBit)
{
    const QZYNCharSettings a(1);
    // b is set back to a before each further change, so each inequality comes from a single
    // difference.
    QZYNCharSettings b = a;
    EXPECT_TRUE(a == b);
    b.setColor(QZYNCharSettings::ColGuideC, QColor(0, 0, 255, 33));
    EXPECT_FALSE(a == b);
    b = a;
    // Exclusive or flips the top bit whatever its state, so the flags are sure to differ. Setting
    // a bit that was already set would leave b equal to a.
    b.setShowflags(a.showflags() ^ 0x80000000);
    EXPECT_TRUE(a != b);
    b = a;
    b.setGuideflags(0x1000);
    EXPECT_FALSE(a == b);
}

TEST_F(CharSettingsTest, StoredRecordReadsBackInAFreshStore)
{
    QZYNCharSettings s(2);
    s.setShowflags(0x123);
    s.setGuideflags(0xC00);
    s.setColor(QZYNCharSettings::ColHinting, QColor(1, 2, 3, 4));
    s.settingsIO("/tool/gedt/bkg", QZYNSettings::Write);
    // Flushed first, because the checks that follow read through a QSettings object of their own
    // and not through uSet.
    uSet.flushSettings();

    QSettings raw("ZYN++", "Velmo");
    EXPECT_EQ(raw.value("tool/gedt/bkg/char/showflags").toInt(), 0x123);
    EXPECT_EQ(raw.value("tool/gedt/bkg/char/guideflags").toInt(), 0xC00);
    EXPECT_EQ(raw.value("tool/gedt/bkg/char/col/hinting").value<QColor>(), QColor(1, 2, 3, 4));
    // allKeys() lists keys without a leading slash, so the prefix compared here has none although
    // the record was written under "/tool/gedt/bkg". Each match adds 1, one for each colour of the
    // table.
    int colours = 0;
    for (const QString &k : raw.allKeys())
        colours += k.startsWith("tool/gedt/bkg/char/col/");
    EXPECT_EQ(colours, 32);

    // Starts as a viewer record, whose flags and colours differ from s, so equality can only come
    // from the values read.
    QZYNCharSettings r(0);
    r.settingsIO("/tool/gedt/bkg", QZYNSettings::Read);
    EXPECT_TRUE(r == s);
}

TEST_F(CharSettingsTest, ReadingAnEmptyStoreKeepsTheRecord)
{
    QZYNCharSettings s(1);
    const QZYNCharSettings before = s;
    s.settingsIO("/tool/gedt/frg", QZYNSettings::Read);
    EXPECT_TRUE(s == before);
}

TEST_F(CharSettingsTest, ColourStoredAsText)
{
    QZYNCharSettings s(0);
    uSet.setValue("/x/char/col/outline", "no such colour");
    uSet.setValue("/x/char/col/pntnumber", "#00ff00");
    s.settingsIO("/x", QZYNSettings::Read);
    // A key that is present overwrites the colour even if its text names none: the viewer default
    // gives way to an invalid QColor. Only an absent key keeps the old value.
    EXPECT_FALSE(s.color(QZYNCharSettings::ColOutline).isValid());
    EXPECT_EQ(s.color(QZYNCharSettings::ColPntNumber), QColor(0, 255, 0));
    // An index beyond the table changes nothing on reading.
    const QZYNCharSettings before = s;
    s.characterColorIO("/x/char/col/pntnumber", 32, QZYNSettings::Read);
    EXPECT_TRUE(s == before);
    // and writes colour 0.
    s.characterColorIO("/y", 40, QZYNSettings::Write);
    EXPECT_EQ(uSet.value("/y").value<QColor>(), s.color(0));
}

TEST_F(CharSettingsTest, ProfileDefaultsAndIndex)
{
    QZYNCharProfiles p(1);
    EXPECT_EQ(p.count(), 2);
    EXPECT_EQ(p.current(), 0);
    EXPECT_TRUE(p.settings(0) == QZYNCharSettings(1));
    EXPECT_TRUE(p.settings(1) == QZYNCharSettings(1));
    // Out-of-range indexes address profile 0.
    QZYNCharSettings other(2);
    EXPECT_TRUE(p.changeSettings(5, other));
    EXPECT_TRUE(p.settings(0) == other);
    EXPECT_TRUE(p.settings(-3) == other);
    // changeSettings tells whether the record changed. Profile 0 already holds other, put there
    // through index 5 above, so the same record again returns false.
    EXPECT_FALSE(p.changeSettings(0, other));
    EXPECT_TRUE(p.changeSettings(1, other));

    p.setCurrent(1);
    // Called with a role, setDefaults refills the records and leaves the chosen index at 1. Called
    // without one, below, it also returns the index to 0 and gives viewer records.
    p.setDefaults(1);
    EXPECT_EQ(p.current(), 1);
    EXPECT_TRUE(p.settings(0) == QZYNCharSettings(1));
    p.setDefaults();
    EXPECT_EQ(p.current(), 0);
    EXPECT_TRUE(p.settings(1) == QZYNCharSettings(0));
}

// A profile list of three entries, to see setDefaults drop the surplus.
class ThreeProfiles : public QZYNProfiles<QZYNCharSettings>
{
public:
    // Grows the list directly, past the two entries that a new QZYNCharProfiles holds.
    ThreeProfiles() { m_profiles.resize(3); }
};

TEST_F(CharSettingsTest, SetDefaultsLeavesTwoProfiles)
{
    ThreeProfiles p;
    EXPECT_EQ(p.count(), 3);
    p.setDefaults();
    EXPECT_EQ(p.count(), 2);
}

TEST_F(CharSettingsTest, ProfilesStoreUnderNumberedPrefixes)
{
    QZYNCharProfiles p(1);
    QZYNCharSettings second(1);
    second.setShowflags(0x7);
    p.changeSettings(1, second);
    p.setCurrent(1);
    p.settingsIO("/tool/gedt/frg", QZYNSettings::Write);
    uSet.flushSettings();

    QSettings raw("ZYN++", "Velmo");
    // The index and the first record lie under the bare prefix; the second record lies under the
    // prefix with a 2 appended, so frg becomes frg2.
    EXPECT_EQ(raw.value("tool/gedt/frg/profile").toInt(), 1);
    EXPECT_EQ(raw.value("tool/gedt/frg/char/showflags").toInt(), 0x4A64307);
    EXPECT_EQ(raw.value("tool/gedt/frg2/char/showflags").toInt(), 0x7);
    EXPECT_TRUE(raw.contains("tool/gedt/frg2/char/col/trgoutline"));

    QZYNCharProfiles r(1);
    // Before reading, r differs in its index and its second record. This guards the equality below
    // against holding from the start.
    EXPECT_FALSE(r == p);
    r.settingsIO("/tool/gedt/frg", QZYNSettings::Read);
    EXPECT_TRUE(r == p);
}

TEST_F(CharSettingsTest, StoredIndexBeyondTheProfilesGivesZero)
{
    uSet.setValue("/tool/gedt/frg/profile", 5);
    QZYNCharProfiles p(1);
    // Chosen beforehand so that the 0 expected after reading is a result of the stored 5 and not
    // the index a new list starts with.
    p.setCurrent(1);
    p.settingsIO("/tool/gedt/frg", QZYNSettings::Read);
    EXPECT_EQ(p.current(), 0);
    uSet.setValue("/tool/gedt/frg/profile", -1);
    p.setCurrent(1);
    p.settingsIO("/tool/gedt/frg", QZYNSettings::Read);
    EXPECT_EQ(p.current(), 0);
    // An index that is no whole number is left unread.
    QZYNCharProfiles two(1);
    // Starting from 1 tells an unread index, which stays 1, from one reset to 0 as in the cases
    // above.
    two.setCurrent(1);
    uSet.setValue("/tool/gedt/frg/profile", "0.5");
    two.settingsIO("/tool/gedt/frg", QZYNSettings::Read);
    EXPECT_EQ(two.current(), 1);
}

} // namespace test_charsettings
} // namespace
