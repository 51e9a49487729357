// Two-way field helpers of the settings store (io, ioAs, flagsIO, lengthIO
// with the length rule of QZYNLength, the checked numberIO, textIO,
// textListIO and switchIO) and the records built on them: every
// record written and read back through the settings file equals itself,
// writes exactly its keys with their value types, and a missing key keeps
// what the record holds.
#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <QSettings>
#include <QSize>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "qttesthelpers.h"
#include "testfonts.h"
#include "qzynautohintsettings.h"
#include "qzyncharsettings.h"
#include "qzynguisettings.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "qzynshortcuts.h"
#include "qzynsmf.h"
#include "qzyntargetsettings.h"
#include "qzynunihan.h"
#include "otflib.h"
#include "qzynlogview.h"
#include "qzynmessenger.h"
#include "qzynvalidator.h"
#include <QDateTime>
#include <unistd.h>

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_settingsio {

namespace {

class SettingsIOTest : public ::testing::Test
{
protected:
    void SetUp() override { velmotest::isolateSettings(); }
};

// Every key of the store, with its leading slash, sorted.
QStringList storedKeys()
{
    uSet.flushSettings();
    QStringList keys;
    for (const QString &k : QSettings().allKeys())
        keys << "/" + k;
    keys.sort();
    return keys;
}

// One record kind: how to make its defaults and a record that differs from
// them in every field, how it goes to and from the store, and what it writes.
struct RecordCase
{
    std::string name;
    QString prefix;
    // Keys (after the prefix) and the type each is stored with.
    std::vector<std::pair<QString, int>> keys;
    // Run with a fresh store: each returns an empty text or what went wrong.
    std::function<std::string()> roundTrip;
    std::function<std::string()> missingKeys;
    // Read over a store whose keys are damaged: an empty text when the
    // record read equals the defaults.
    std::function<std::string()> keepsDefaults;
};

template <class R> struct RecordOps
{
    std::function<R()> defaults;
    std::function<R()> changed;
    std::function<void(R &, const QString &, QZYNSettings::IOMode)> io;
    // Reading gives the defaults whatever the record held (no stored keys).
    bool readRestoresDefaults = false;
};

template <class R>
RecordCase makeCase(const std::string &name, const QString &prefix, std::vector<std::pair<QString, int>> keys,
                    RecordOps<R> ops)
{
    RecordCase c{name, prefix, std::move(keys), {}, {}, {}};
    c.keepsDefaults = [ops, prefix]() -> std::string {
        R d = ops.defaults();
        ops.io(d, prefix, QZYNSettings::Read);
        return d == ops.defaults() ? "" : "a damaged value changed the record";
    };
    c.roundTrip = [ops, prefix]() -> std::string {
        R written = ops.readRestoresDefaults ? ops.defaults() : ops.changed();
        if (!ops.readRestoresDefaults && written == ops.defaults())
            return "the changed record equals the defaults";
        ops.io(written, prefix, QZYNSettings::Write);
        uSet.flushSettings();  // read back from the file, not the object's cache
        R read = ops.defaults();
        ops.io(read, prefix, QZYNSettings::Read);
        if (read != written)
            return "read back differs from what was written";
        // Writing what was read writes the same again.
        R again = ops.defaults();
        ops.io(read, prefix, QZYNSettings::Write);
        ops.io(again, prefix, QZYNSettings::Read);
        return again == written ? "" : "a second round trip differs";
    };
    c.missingKeys = [ops, prefix]() -> std::string {
        R d = ops.defaults();
        ops.io(d, prefix, QZYNSettings::Read);
        if (d != ops.defaults())
            return "the defaults changed on reading an empty store";
        R changed = ops.changed();
        ops.io(changed, prefix, QZYNSettings::Read);
        if (ops.readRestoresDefaults)
            return changed == ops.defaults() ? "" : "reading did not restore the defaults";
        return changed == ops.changed() ? "" : "a missing key changed the record";
    };
    return c;
}

const int Int = QMetaType::Int, Long = QMetaType::Long, Double = QMetaType::Double, Float = QMetaType::Float,
          String = QMetaType::QString, Bytes = QMetaType::QByteArray, Color = QMetaType::QColor;

std::vector<RecordCase> recordCases()
{
    std::vector<RecordCase> cases;
    const QString gedt = QZYNSettingsKeys::glyphEditorFunctions();

    {
        std::vector<std::pair<QString, int>> keys{
            {"/autohint/flags", Long}, {"/autohint/bodysize", Double}, {"/autohint/stemtol", Double},
            {"/autohint/stemlen", Double}};
        for (int i = 0; i < QZYNAutohintSettings::KeyCount; ++i) {
            keys.push_back({QString("/autohint/unc%1").arg(i), Long});
            keys.push_back({QString("/autohint/gid%1").arg(i), Long});
        }
        RecordOps<QZYNAutohintSettings> ops;
        ops.defaults = [] {
            QZYNAutohintSettings s;
            s.bodysize = 15000;
            s.setDefaults(15000);
            return s;
        };
        ops.changed = [ops] {
            QZYNAutohintSettings s = ops.defaults();
            s.flags = QZYNAutohintSettings::DiagonalStems | QZYNAutohintSettings::AutohintOnSave;
            s.bodysize = 2048;
            s.stemtol = 1.25;
            s.stemlen = 68.5;
            for (int i = 0; i < QZYNAutohintSettings::KeyCount; ++i) {
                s.unicode[i] = 0x4E00 + i;
                s.gid[i] = 300 - i;
            }
            return s;
        };
        ops.io = [](QZYNAutohintSettings &s, const QString &p, QZYNSettings::IOMode m) { s.settingsIO(p, m); };
        cases.push_back(makeCase("autohint", gedt, keys, ops));
    }
    {
        RecordOps<QZYNSmfSettings> ops;
        ops.defaults = [] { return QZYNSmfSettings(); };
        ops.changed = [] {
            QZYNSmfSettings s;
            s.changeFlags(QZYNSmfSettings::Active | 0x6);
            s.changeElementPath("/data/smf/elements.smf");
            s.changeStrokePath("/data/smf/strokes.smf");
            return s;
        };
        ops.io = [](QZYNSmfSettings &s, const QString &p, QZYNSettings::IOMode m) { s.settingsIO(p, m); };
        cases.push_back(makeCase("smf", gedt, {{"/smf/flags", Int}, {"/smf/element", Bytes}, {"/smf/stroke", Bytes}}, ops));
    }
    {
        std::vector<std::pair<QString, int>> keys;
        for (int n = 1; n < QZYNShortcutSettings::NumEntries; ++n)
            keys.push_back({QString::fromLatin1(QZYNShortcutSettings::entryKey(n)), String});
        RecordOps<QZYNShortcutSettings> ops;
        ops.defaults = [] { return QZYNShortcutSettings(); };
        ops.changed = [] {
            QZYNShortcutSettings s;
            for (int n = 1; n < QZYNShortcutSettings::NumEntries; ++n) {
                // Two sequences, or none for every seventh entry.
                QList<QKeySequence> list;
                if (n % 7)
                    list << QKeySequence(QString("Ctrl+Alt+Shift+%1").arg(QChar('A' + n % 26)))
                         << QKeySequence(QString("Meta+F%1, %2").arg(n % 12 + 1).arg(n % 10));
                s.setEntry(n, list);
            }
            return s;
        };
        ops.io = [](QZYNShortcutSettings &s, const QString &p, QZYNSettings::IOMode m) { s.settingsIO(p, m); };
        cases.push_back(makeCase("shortcuts", "/shortcuts", keys, ops));
    }
    for (int role = 0; role < 3; ++role) {
        std::vector<std::pair<QString, int>> keys{{"/char/showflags", Int}, {"/char/guideflags", Int}};
        for (int i = 0; i < QZYNCharSettings::ColorCount; ++i)
            keys.push_back({QZYNCharSettings::colorKey(i), Color});
        RecordOps<QZYNCharSettings> ops;
        ops.defaults = [role] { return QZYNCharSettings(role); };
        ops.changed = [role] {
            QZYNCharSettings s(role);
            s.setShowflags(0x13572468);
            s.setGuideflags(0x2A);
            for (int i = 0; i < QZYNCharSettings::ColorCount; ++i)
                s.setColor(i, QColor(7 * i + 1, 250 - 5 * i, 3 * i + 2, 100 + i));
            return s;
        };
        ops.io = [](QZYNCharSettings &s, const QString &p, QZYNSettings::IOMode m) { s.settingsIO(p, m); };
        const QString prefix = role == 1 ? QZYNSettingsKeys::glyphEditorForeground()
                             : role == 2 ? QZYNSettingsKeys::glyphEditorBackground()
                                         : QString("/display/glyph");
        cases.push_back(makeCase("char role " + std::to_string(role), prefix, keys, ops));
    }
    {
        RecordOps<QZYNTargetSettings> ops;
        ops.defaults = [] { return QZYNTargetSettings(); };
        ops.changed = [] {
            QZYNTargetSettings s;
            s.changeFormat(14);
            s.changeGrid(64);
            s.changeTolerance(2.75f);
            s.changeShowflags(0x5);
            return s;
        };
        ops.io = [](QZYNTargetSettings &s, const QString &p, QZYNSettings::IOMode m) { s.settingsIO(p, m); };
        cases.push_back(makeCase("target", QZYNSettingsKeys::glyphEditorForeground(),
                                 {{"/targetoutline/format", Int}, {"/targetoutline/grid", Int},
                                  {"/targetoutline/tolerance", Float}, {"/targetoutline/showflags", Int}},
                                 ops));
    }
    {
        // Fixed values: nothing is stored, reading restores the defaults.
        RecordOps<QZYNUnihanSettings> ops;
        ops.defaults = [] { return QZYNUnihanSettings(); };
        ops.changed = [] {
            QZYNUnihanSettings s;
            s.changeFlags(0);
            s.changeDbPath("/elsewhere/unihan.db");
            return s;
        };
        ops.io = [](QZYNUnihanSettings &s, const QString &p, QZYNSettings::IOMode m) { s.settingsIO(p, m); };
        ops.readRestoresDefaults = true;
        cases.push_back(makeCase("unihan", gedt, {}, ops));
    }
    {
        RecordOps<QZYNGlyphEditorUiSettings> ops;
        ops.defaults = [] {
            QZYNGlyphEditorUiSettings s;
            return s.setDefaults();
        };
        ops.changed = [] {
            QZYNGlyphEditorUiSettings s;
            s.setDefaults();
            s.pdtollow = 9;
            s.zoomrate = 125;
            return s;
        };
        ops.io = [](QZYNGlyphEditorUiSettings &s, const QString &p, QZYNSettings::IOMode m) { s.settingsIO(p, m); };
        cases.push_back(makeCase("gui", QZYNSettingsKeys::glyphEditorUi(), {{"/PDTolLow", Int}, {"/ZoomRate", Int}}, ops));
    }
    {
        RecordOps<QZYNFileSettings> ops;
        ops.defaults = [] { return QZYNFileSettings(); };
        ops.changed = [] {
            QZYNFileSettings s;
            s.flags = 1;
            return s;
        };
        ops.io = [](QZYNFileSettings &s, const QString &p, QZYNSettings::IOMode m) { uSet.settingsIO(p, s, m); };
        cases.push_back(makeCase("file", "/file", {{"/flags", Int}}, ops));
    }
    return cases;
}

TEST_F(SettingsIOTest, EveryRecordRoundTripsWithItsOwnKeys)
{
    for (const RecordCase &c : recordCases()) {
        SCOPED_TRACE(c.name);
        velmotest::isolateSettings();
        EXPECT_EQ(c.roundTrip(), "");
        // Exactly the record's keys, each with its type as written.
        QStringList expected;
        for (const auto &k : c.keys)
            expected << c.prefix + k.first;
        expected.sort();
        EXPECT_EQ(storedKeys().join(' ').toStdString(), expected.join(' ').toStdString());
    }
}

TEST_F(SettingsIOTest, EveryRecordStoresItsTypes)
{
    for (const RecordCase &c : recordCases()) {
        SCOPED_TRACE(c.name);
        velmotest::isolateSettings();
        // The round trip ends with a write into the open store, where the
        // values keep their types (the file would turn numbers into text).
        c.roundTrip();
        for (const auto &k : c.keys)
            EXPECT_EQ(uSet.value(c.prefix + k.first).userType(), k.second) << k.first.toStdString();
    }
}

TEST_F(SettingsIOTest, EveryRecordKeepsItsValuesForMissingKeys)
{
    for (const RecordCase &c : recordCases()) {
        SCOPED_TRACE(c.name);
        velmotest::isolateSettings();
        EXPECT_EQ(c.missingKeys(), "");
        EXPECT_TRUE(storedKeys().isEmpty()) << "reading wrote a key";
    }
}

// ---------------------------------------------------------------- io

TEST_F(SettingsIOTest, IoKeepsValuesForMissingKeysAndStoresTheirTypes)
{
    int i = 42;
    double d = -2.5;
    float f = 0.1f;
    bool b = true;
    QString s = "text";
    QByteArray a("bytes\0more", 10);
    QColor c(1, 2, 3, 4);
    int32_t l = -7;
    const auto all = [&](QZYNSettings::IOMode m) {
        uSet.io("/t/int", i, m);
        uSet.io("/t/double", d, m);
        uSet.io("/t/float", f, m);
        uSet.io("/t/bool", b, m);
        uSet.io("/t/string", s, m);
        uSet.io("/t/bytes", a, m);
        uSet.io("/t/color", c, m);
        uSet.ioAs<long>("/t/long", l, m);
    };
    // The values as set above.
    const auto expectFirst = [&](const char *when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(i, 42);
        EXPECT_EQ(d, -2.5);
        EXPECT_EQ(f, 0.1f);
        EXPECT_TRUE(b);
        EXPECT_EQ(s, "text");
        EXPECT_EQ(a, QByteArray("bytes\0more", 10));
        EXPECT_EQ(c, QColor(1, 2, 3, 4));
        EXPECT_EQ(l, -7);
    };
    all(QZYNSettings::Read);
    expectFirst("missing keys");
    EXPECT_TRUE(storedKeys().isEmpty());

    all(QZYNSettings::Write);
    const std::pair<const char *, int> types[] = {{"/t/int", Int}, {"/t/double", Double}, {"/t/float", Float},
                                                 {"/t/bool", QMetaType::Bool}, {"/t/string", String},
                                                 {"/t/bytes", Bytes}, {"/t/color", Color}, {"/t/long", Long}};
    for (const auto &t : types)
        EXPECT_EQ(uSet.value(t.first).userType(), t.second) << t.first;

    uSet.flushSettings();
    i = 0;
    d = 0;
    f = 0;
    b = false;
    s.clear();
    a.clear();
    c = QColor();
    l = 0;
    all(QZYNSettings::Read);
    expectFirst("read back");
}

TEST_F(SettingsIOTest, ColourStoredAsTextReadsAsTheColourItNames)
{
    const std::pair<const char *, QColor> cases[] = {
        {"#ff0000", QColor(255, 0, 0)}, {"darkblue", QColor(0, 0, 0x8B)}, {"no colour", QColor()}};
    for (const auto &t : cases) {
        uSet.setValue("/t/colour", QString(t.first));
        QColor c(Qt::green);
        uSet.io("/t/colour", c, QZYNSettings::Read);
        EXPECT_EQ(c, t.second) << t.first;
        EXPECT_EQ(c.isValid(), t.second.isValid()) << t.first;
    }
}

// A number field over a stored value that is no number of its kind keeps
// its value; one warning of the run names the key, what it holds and what
// it keeps, until the key is written again.
TEST_F(SettingsIOTest, TextThatIsNoNumberKeepsTheValueWithOneWarning)
{
    uSet.setValue("/t/n", "not a number");
    const int before = uSet.warnings().size();
    int i = 5;
    double d = 5;
    uSet.io("/t/n", i, QZYNSettings::Read);
    uSet.io("/t/n", d, QZYNSettings::Read);
    uSet.numberIO("/t/n", i, QZYNSettings::Read, 1, 10);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(d, 5);
    ASSERT_EQ(uSet.warnings().size(), before + 1);
    EXPECT_EQ(uSet.warnings().last().toStdString(),
              QString("[WARNING] The setting \"/t/n\" in \"%1\" holds the text \"not a number\", not a whole "
                      "number from -2147483648 to 2147483647: it keeps 5.")
                  .arg(QZYNSettings::userFilePath())
                  .toStdString());
    // Beyond its range, then written and damaged again; read from the file
    // (where it is text) it is worded as the number it is.
    uSet.setValue("/t/n", 11);
    uSet.numberIO("/t/n", i, QZYNSettings::Read, 1, 10);
    EXPECT_EQ(i, 5);
    EXPECT_TRUE(uSet.warnings().last().endsWith("holds 11, not a whole number from 1 to 10: it keeps 5."))
        << uSet.warnings().last().toStdString();
    EXPECT_EQ(uSet.warnings().size(), before + 2);
    uSet.setValue("/t/m", " 99999999999 ");
    uSet.numberIO("/t/m", i, QZYNSettings::Read, -20, 80);
    EXPECT_TRUE(uSet.warnings().last().endsWith("holds 99999999999, not a whole number from -20 to 80: it keeps 5."))
        << uSet.warnings().last().toStdString();
    EXPECT_EQ(uSet.warnings().size(), before + 3);
    uSet.setValue("/t/m", 0);
    uSet.setValue("/t/n", 7);
    uSet.numberIO("/t/n", i, QZYNSettings::Read, 1, 10);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(uSet.warnings().size(), before + 3);
}

namespace {
// The damaged kinds of a number setting, as a hand-edited or damaged file
// holds them: text, a number beyond any field, a list (of 200,000 items
// where one field has it, of 2,000 where each of many fields has it), a
// nested list and a date.
std::vector<std::pair<const char *, QVariant>> damagedNumbers(int items = 2000)
{
    QStringList many;
    for (int i = 0; i < items; ++i)
        many << QString::number(i);
    return {{"text", QString("hello")},
            {"huge", QString("-99999999999999999999")},
            {"list", many},
            {"nested list", QVariantList{QVariantList{1, 2}, 3}},
            {"date", QDateTime(QDate(2024, 2, 29), QTime(12, 0), Qt::UTC)}};
}

// A damaged value put under key as the file holds it: a long list written
// into the file as its text (the store's own writer takes minutes for one
// of 200,000 items under the sanitizers), the others through the store.
void putDamaged(const QString &key, const QVariant &v)
{
    if (v.userType() != QMetaType::QStringList || v.toStringList().size() < 10000) {
        uSet.setValue(key, v);
        uSet.flushSettings();
        return;
    }
    uSet.flushSettings();
    const QStringList parts = key.mid(1).split('/');
    const std::string text = "[" + parts.first().toStdString() + "]\n" +
                             QStringList(parts.mid(1)).join('\\').toStdString() + "=" +
                             v.toStringList().join(", ").toStdString() + "\n";
    ASSERT_TRUE(velmotest::writeFile(QZYNSettings::userFilePath().toStdString(), text));
}

// The warnings that name key since index from.
int warningsNaming(const QString &key, int from)
{
    int n = 0;
    for (const QString &w : uSet.warnings().mid(from))
        n += w.startsWith("[WARNING] The setting \"" + key + "\" in ");
    return n;
}
} // namespace

// Every number field of every record over each damaged kind, read through
// the file: the record keeps its defaults, and one warning names the key.
TEST_F(SettingsIOTest, EveryNumberFieldKeepsItsDefaultWithOneWarning)
{
    for (const RecordCase &c : recordCases()) {
        for (const auto &k : c.keys) {
            if (k.second != Int && k.second != Long && k.second != Double && k.second != Float)
                continue;
            for (const auto &bad : damagedNumbers()) {
                SCOPED_TRACE(c.name + " " + k.first.toStdString() + ", " + bad.first);
                velmotest::isolateSettings();
                putDamaged(c.prefix + k.first, bad.second);
                const int before = uSet.warnings().size();
                EXPECT_EQ(c.keepsDefaults(), "");
                EXPECT_EQ(warningsNaming(c.prefix + k.first, before), 1);
                EXPECT_EQ(uSet.warnings().size(), before + 1);
            }
        }
    }
}

// The counts and limits of the settings' table: a value beyond the range
// (negative, zero, the largest int, a huge one) keeps the default, and so
// does each damaged kind, with one warning naming the key; a value within
// is taken.
TEST_F(SettingsIOTest, CountsAndLimitsKeepTheirRanges)
{
    struct Field
    {
        const QZYNSettingsKeys::Range &range;
        std::function<qint64()> read;
        qint64 fallback, within;
    };
    const long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGESIZE);
    const qint64 quarter = qint64(pages) * page / 4;
    const Field fields[] = {
        {QZYNSettingsKeys::MessengerLines,
         [] {
             QZYNMessenger m(nullptr, Qt::Window);
             return qint64(m.m_logview->maxLines());
         },
         QZYNMessenger::DefaultLines, 500},
        {QZYNSettingsKeys::FeatureCompilerSeconds, [] { return featureCompilerSeconds(); }, 300, 20},
        {QZYNSettingsKeys::FeatureCompilerMemory, [] { return featureCompilerMemoryBytes() >> 20; }, quarter >> 20,
         64},
    };
    for (const Field &f : fields) {
        std::vector<std::pair<const char *, QVariant>> cases = damagedNumbers(200000);
        cases.push_back({"negative", -5});
        cases.push_back({"zero", 0});
        cases.push_back({"below", f.range.low - 1});
        cases.push_back({"above", f.range.high + 1});
        cases.push_back({"largest int", 2147483647});
        cases.push_back({"huge number", QString("99999999999999")});
        for (const auto &bad : cases) {
            SCOPED_TRACE(std::string(f.range.key) + ", " + bad.first);
            velmotest::isolateSettings();
            putDamaged(f.range.key, bad.second);
            const int before = uSet.warnings().size();
            EXPECT_EQ(f.read(), f.fallback);
            EXPECT_EQ(warningsNaming(f.range.key, before), 1);
        }
        velmotest::isolateSettings();
        for (const qint64 v : {f.range.low, f.within, f.range.high}) {
            uSet.setValue(f.range.key, QString::number(v));
            uSet.flushSettings();
            const int before = uSet.warnings().size();
            EXPECT_EQ(f.read(), v) << f.range.key;
            EXPECT_EQ(uSet.warnings().size(), before);
        }
    }
}

TEST_F(SettingsIOTest, StoredValuesThatAreNoNumbersOfTheFieldAreLeftUnread)
{
    // Each stored value, and whether an int, a float and a double field take it.
    struct Case
    {
        QVariant stored;
        bool asInt, asFloat, asDouble;
    } const cases[] = {
        {"not a number", false, false, false},
        {"12abc", false, false, false},
        {"", false, false, false},
        {"nan", false, false, false},
        {"inf", false, false, false},
        {std::nan(""), false, false, false},
        {-HUGE_VAL, false, false, false},
        {QStringList{"1", "2"}, false, false, false},
        {true, false, false, false},
        {"1.5", false, true, true},
        {"2147483648", false, true, true},
        {"-2147483648", true, true, true},
        {"1e39", false, false, true},
        {1e300, false, false, true},
        {" 42 ", true, true, true},
        {42, true, true, true},
        {2.0f, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        uSet.setValue("/t/n", c.stored);
        uSet.flushSettings();  // through the file
        int i = 5;
        float f = 5;
        double d = 5;
        uSet.numberIO("/t/n", i, QZYNSettings::Read);
        uSet.numberIO("/t/n", f, QZYNSettings::Read);
        uSet.numberIO("/t/n", d, QZYNSettings::Read);
        EXPECT_EQ(i != 5, c.asInt);
        EXPECT_EQ(f != 5, c.asFloat);
        EXPECT_EQ(d != 5, c.asDouble);
    }
}

TEST_F(SettingsIOTest, TextsListsAndSwitchesReadOnlyWhatTheyStoreAs)
{
    // Each is written and read back through the file with its own type.
    QString text = "/some/folder, with a comma";
    QStringList list{"/a", "", "/b"}, one{"/only"}, none;
    bool on = true, off = false;
    const auto all = [&](QZYNSettings::IOMode m) {
        uSet.textIO("/t/text", text, m);
        uSet.textListIO("/t/list", list, m);
        uSet.textListIO("/t/one", one, m);
        uSet.textListIO("/t/none", none, m);
        uSet.switchIO("/t/on", on, m);
        uSet.switchIO("/t/off", off, m);
    };
    all(QZYNSettings::Write);
    EXPECT_EQ(uSet.value("/t/text").userType(), String);
    EXPECT_EQ(uSet.value("/t/list").userType(), int(QMetaType::QStringList));
    EXPECT_EQ(uSet.value("/t/on").userType(), int(QMetaType::Bool));
    uSet.flushSettings();
    text.clear();
    list.clear();
    one.clear();
    none = QStringList{"kept?"};
    on = false;
    off = true;
    all(QZYNSettings::Read);
    EXPECT_EQ(text, "/some/folder, with a comma");
    EXPECT_EQ(list, QStringList({"/a", "", "/b"}));
    EXPECT_EQ(one, QStringList({"/only"}));
    EXPECT_TRUE(none.isEmpty()) << "an empty list reads back empty";
    EXPECT_TRUE(on);
    EXPECT_FALSE(off);
    // As the file holds them when written by hand or by an earlier run: a
    // list of one as its item, an empty list as no value, numbers as texts.
    uSet.flushSettings();
    ASSERT_TRUE(velmotest::writeFile(QZYNSettings::userFilePath().toStdString(),
                                     "[t]\none=/only\nnone=@Invalid()\nn=2\non=1\noff=false\n"));
    one.clear();
    none = QStringList{"kept?"};
    on = false;
    off = true;
    QString n;
    uSet.textListIO("/t/one", one, QZYNSettings::Read);
    uSet.textListIO("/t/none", none, QZYNSettings::Read);
    uSet.textIO("/t/n", n, QZYNSettings::Read);
    uSet.switchIO("/t/on", on, QZYNSettings::Read);
    uSet.switchIO("/t/off", off, QZYNSettings::Read);
    EXPECT_EQ(one, QStringList({"/only"}));
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(n, "2");
    EXPECT_TRUE(on);
    EXPECT_FALSE(off);

    // Stored values, and whether a text, a list and a switch field take them.
    struct Case
    {
        QVariant stored;
        bool asText, asList, asSwitch;
    } const cases[] = {
        {"plain", true, true, false},
        {"true", true, true, true},
        {"false", true, true, true},
        {"1", true, true, true},
        {" 0 ", true, true, true},
        {"yes", true, true, false},
        {QStringList{"a", "b"}, false, true, false},
        {QByteArray("\x01\x02", 2), false, false, false},
        {QColor(1, 2, 3), false, false, false},
        {QVariant::fromValue(QSize(1, 2)), false, false, false},
        {2, false, false, false},  // a number (as typed in the file, "2", it is a text)
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString() + " " + c.stored.typeName());
        uSet.setValue("/t/v", c.stored);
        uSet.flushSettings();
        QString t = "kept";
        QStringList l{"kept"};
        bool sw = false, sw2 = true;
        uSet.textIO("/t/v", t, QZYNSettings::Read);
        uSet.textListIO("/t/v", l, QZYNSettings::Read);
        uSet.switchIO("/t/v", sw, QZYNSettings::Read);
        uSet.switchIO("/t/v", sw2, QZYNSettings::Read);
        EXPECT_EQ(t != "kept", c.asText);
        EXPECT_EQ(l != QStringList{"kept"}, c.asList);
        EXPECT_EQ(sw != false || sw2 != true, c.asSwitch);
    }
    // A missing key keeps every field; a text outside the accepted ones is left unread.
    QString t = "kept";
    QStringList l{"kept"};
    bool sw = true;
    uSet.textIO("/t/missing", t, QZYNSettings::Read);
    uSet.textListIO("/t/missing", l, QZYNSettings::Read);
    uSet.switchIO("/t/missing", sw, QZYNSettings::Read);
    EXPECT_EQ(t, "kept");
    EXPECT_EQ(l, QStringList{"kept"});
    EXPECT_TRUE(sw);
    uSet.setValue("/t/v", "zz");
    uSet.textIO("/t/v", t, QZYNSettings::Read, {"be", "zq"});
    EXPECT_EQ(t, "kept");
    uSet.textIO("/t/v", t, QZYNSettings::Read, {"be", "zz"});
    EXPECT_EQ(t, "zz");
}

TEST_F(SettingsIOTest, ValidatorTypesBoundWhatIsRead)
{
    // A stored number, the field's validator type, whether it is read.
    struct Case
    {
        QVariant stored;
        QZYNValueType field;
        bool read;
    } const cases[] = {
        {65535, {10, 1, 0}, true},     {65536, {10, 1, 0}, false},  {-1, {10, 1, 0}, false},
        {255, {5, 1, 0}, true},        {256, {5, 1, 0}, false},     {-32768, {6, 1, 0}, true},
        {-32769, {6, 1, 0}, false},    {-7, {13, 1, 0}, true},      {3.4e38, {18, 1, 0}, true},
        {3.5e38, {18, 1, 0}, false},   {1e300, {19, 1, 0}, true},   {"1e999", {19, 1, 0}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString() + " type " + std::to_string(c.field.type));
        uSet.setValue("/t/n", c.stored);
        uSet.flushSettings();
        double d = 5;
        uSet.io("/t/n", d, QZYNSettings::Read, c.field);
        EXPECT_EQ(d != 5, c.read);
        if (c.stored.toDouble() == std::floor(c.stored.toDouble()) && std::fabs(c.stored.toDouble()) < 1e9) {
            int i = 5;
            uSet.io("/t/n", i, QZYNSettings::Read, c.field);
            EXPECT_EQ(i != 5, c.read);
        }
    }
    // A length is judged as shown: 4000 units stored for 15000 show as 4369
    // for a body of 16384 (an unsigned 16-bit field takes it, a byte field
    // does not) and as 546 for 2048 (too many for a byte); 1500 show as 205.
    uSet.setValue("/t/len", 4000);
    int len = 5;
    uSet.storedLengthIO("/t/len", len, QZYNSettings::Read, {10, 1, 0}, 16384);
    EXPECT_EQ(len, 4000);
    len = 5;
    uSet.storedLengthIO("/t/len", len, QZYNSettings::Read, {5, 1, 0}, 16384);
    EXPECT_EQ(len, 5);
    uSet.storedLengthIO("/t/len", len, QZYNSettings::Read, {5, 1, 0}, 2048);
    EXPECT_EQ(len, 5);
    uSet.setValue("/t/len", 1500);
    uSet.storedLengthIO("/t/len", len, QZYNSettings::Read, {5, 1, 0}, 2048);
    EXPECT_EQ(len, 1500);
}

// ---------------------------------------------------------------- flagsIO

TEST_F(SettingsIOTest, FlagsPackSwitchesInOrder)
{
    struct Case
    {
        const char *what;
        bool stored;    // a word is in the store before reading
        int word;       // that word
        int in[5];      // the switches before
        int expected[5];  // after reading
    };
    const Case cases[] = {
        {"missing key: switches normalised to 0 and 1", false, 0, {1, 0, 5, 0, -1}, {1, 0, 1, 0, 1}},
        {"word sets every switch", true, 0x16, {1, 1, 0, 0, 0}, {0, 1, 1, 0, 1}},
        {"word of no bits clears every switch", true, 0, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},
        {"higher bits are ignored", true, 0x7FFFFFE0 | 0x1, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.what);
        velmotest::isolateSettings();
        if (t.stored)
            uSet.setValue("/function/test/flags", t.word);
        int a = t.in[0];
        char b = char(t.in[1]);
        bool c = t.in[2] != 0;
        short d = short(t.in[3]);
        int e = t.in[4];
        uSet.flagsIO("/function/test/flags", QZYNSettings::Read, a, b, c, d, e);
        EXPECT_EQ(a, t.expected[0]);
        EXPECT_EQ(int(b), t.expected[1]);
        EXPECT_EQ(int(c), t.expected[2]);
        EXPECT_EQ(int(d), t.expected[3]);
        EXPECT_EQ(e, t.expected[4]);
    }
    // Writing: bit i set exactly when switch i is not 0; an int key.
    int a = 7, b = 0, c = 0, d = -3, e = 1;
    uSet.flagsIO("/function/test/flags", QZYNSettings::Write, a, b, c, d, e);
    EXPECT_EQ(uSet.value("/function/test/flags").userType(), Int);
    EXPECT_EQ(uSet.value("/function/test/flags").toInt(), 0x19);
    // Writing leaves the switches as they are.
    EXPECT_EQ(a, 7);
    EXPECT_EQ(d, -3);
}

// ---------------------------------------------------------------- lengths

TEST_F(SettingsIOTest, LengthsRescaleByBodySize)
{
    // A size of 0 counts as 15000; equal sizes leave a value unrounded.
    EXPECT_EQ(QZYNLength::scaled(3000.0, 15000, 1000), 200.0);
    EXPECT_EQ(QZYNLength::scaled(3000.0, 0, 1000), 200.0);
    EXPECT_EQ(QZYNLength::scaled(200.0, 1000, 0), 3000.0);
    EXPECT_EQ(QZYNLength::scaled(1.23456f, 1000, 1000), 1.23456f);
    EXPECT_EQ(QZYNLength::scaled(1.23456, 0, 15000), 1.23456);
    // A double and an integer go to whole numbers, a float to one decimal
    // unless told otherwise, halves away from zero.
    EXPECT_EQ(QZYNLength::scaled(1234.0, 15000, 2048), 168.0);  // 168.486
    EXPECT_EQ(QZYNLength::scaled(1234, 15000, 2048), 168);
    EXPECT_EQ(QZYNLength::scaled(5, 15000, 1500), 1);           // 0.5
    EXPECT_EQ(QZYNLength::scaled(-5, 15000, 1500), -1);         // -0.5
    EXPECT_EQ(QZYNLength::scaled(-5.0, 15000, 1500), -1.0);
    EXPECT_EQ(QZYNLength::scaled(10.0f, 15000, 1000), 0.7f);     // 0.667
    EXPECT_EQ(QZYNLength::scaled(-10.0f, 15000, 1000), -0.7f);
    EXPECT_EQ(QZYNLength::scaled(10.0f, 15000, 1000, 2), 0.67f);
    EXPECT_EQ(QZYNLength::scaled(10.0f, 15000, 1000, 0), 1.0f);
    EXPECT_EQ(QZYNLength::scaled(10.0, 15000, 1000, 2), 0.67);
}

TEST_F(SettingsIOTest, StoredLengthKeptWhileTheShownOneIsUntouched)
{
    // Left alone, the stored value stays exactly (10.5 would be 0.7 rescaled back).
    EXPECT_EQ(QZYNLength::updated(10.0f, 0.7f, 1000), 10.0f);
    // Changed, it is the shown value rescaled.
    EXPECT_EQ(QZYNLength::updated(10.0f, 0.8f, 1000), 12.0f);
    EXPECT_EQ(QZYNLength::updated(3000.0, 200.0, 1000), 3000.0);
    EXPECT_EQ(QZYNLength::updated(3001.0, 200.0, 1000), 3001.0);  // 200.07 shown as 200
    EXPECT_EQ(QZYNLength::updated(3000.0, 201.0, 1000), 3015.0);
    EXPECT_EQ(QZYNLength::updated(3000.0, 3000.0, 0), 3000.0);
    EXPECT_EQ(QZYNLength::updated(3000.0, 2999.0, 0), 2999.0);

    // Fonts of other sizes edited in turn: the stored value never drifts.
    double stored = 3001, shown = 0;
    for (double body : {1000.0, 2048.0, 1000.0, 0.0, 256.0, 1000.0}) {
        shown = QZYNLength::scaled(stored, QZYNLength::StoredBody, body);
        stored = QZYNLength::updated(stored, shown, body);
        EXPECT_EQ(stored, 3001.0) << body;
    }
    EXPECT_EQ(shown, 200.0);
}

TEST_F(SettingsIOTest, LengthIOStoresTheLengthForBody15000)
{
    const QString key = QZYNSettingsKeys::functionKey("test/distance");
    EXPECT_EQ(key, "/function/test/distance");
    float stored = 10.0f, shown = 0.7f;
    // Untouched: the stored value is written as it is.
    uSet.lengthIO(key, stored, shown, 1000, QZYNSettings::Write);
    EXPECT_EQ(stored, 10.0f);
    EXPECT_EQ(shown, 0.7f);
    EXPECT_EQ(uSet.value(key).userType(), Float);
    EXPECT_EQ(uSet.value(key).toFloat(), 10.0f);
    // Changed: the shown value rescaled to 15000 is written and kept.
    shown = 0.8f;
    uSet.lengthIO(key, stored, shown, 1000, QZYNSettings::Write);
    EXPECT_EQ(stored, 12.0f);
    EXPECT_EQ(uSet.value(key).toFloat(), 12.0f);

    // Reading sets both: the stored one from the key, the shown one rescaled.
    uSet.flushSettings();
    float s2 = 1.0f, v2 = QZYNLength::scaled(1.0f, QZYNLength::StoredBody, 2048);
    uSet.lengthIO(key, s2, v2, 2048, QZYNSettings::Read);
    EXPECT_EQ(s2, 12.0f);
    EXPECT_EQ(v2, 1.6f);  // 1.6384
    // A missing key keeps the stored value (brought up to date first).
    uSet.clear();
    float s3 = 30.0f, v3 = 5.0f;
    uSet.lengthIO(key, s3, v3, 1000, QZYNSettings::Read);
    EXPECT_EQ(s3, 75.0f);
    EXPECT_EQ(v3, 5.0f);
    float s4 = 30.0f, v4 = 2.0f;
    uSet.lengthIO(key, s4, v4, 1000, QZYNSettings::Read);
    EXPECT_EQ(s4, 30.0f);
    EXPECT_EQ(v4, 2.0f);
    EXPECT_FALSE(uSet.contains(key));
    // Integer lengths, body 0 counting as 15000.
    int si = 1500, vi = 1500;
    uSet.lengthIO(key, si, vi, 0, QZYNSettings::Write);
    EXPECT_EQ(uSet.value(key).userType(), Int);
    vi = 0;
    uSet.lengthIO(key, si, vi, 0, QZYNSettings::Read);
    EXPECT_EQ(si, 1500);
    EXPECT_EQ(vi, 1500);
}

TEST_F(SettingsIOTest, KeyPrefixes)
{
    EXPECT_EQ(QZYNSettingsKeys::functionKey("cn/flags"), "/function/cn/flags");
    EXPECT_EQ(QZYNSettingsKeys::displayKey("diff/geometry"), "/display/diff/geometry");
    EXPECT_EQ(QZYNSettingsKeys::toolKey("gedt/func"), "/tool/gedt/func");
    EXPECT_EQ(QZYNSettingsKeys::glyphEditorFunctions(), "/tool/gedt/func");
    EXPECT_EQ(QZYNSettingsKeys::glyphEditorUi(), "/tool/gedt/ui");
    EXPECT_EQ(QZYNSettingsKeys::glyphEditorForeground(), "/tool/gedt/frg");
    EXPECT_EQ(QZYNSettingsKeys::glyphEditorBackground(), "/tool/gedt/bkg");
}

}  // namespace

} // namespace test_settingsio
} // namespace
