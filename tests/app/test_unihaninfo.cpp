// Unihan reference data: the database in the program's folder (redirected
// for the tests), its failures, and the unihan.db the build puts beside
// velmo compared with the installed Unihan text files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "qttesthelpers.h"
#include "qzynunihan.h"
#include "unihan.h"
#include "peers.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_unihaninfo {

namespace {

// Pairs of a field's tag and its value, for instance kMandarin and its reading. Equality compares
// the lists pair by pair, so both sides have to be sorted in the same way.
typedef std::vector<std::pair<std::string, std::string>> Fields;

// Takes ownership of the list: the strings are copied, then the list is freed and must not be used
// by the caller again. A null list gives no fields. Sorting makes the result independent of the
// order in the database.
Fields fieldsOf(STRING_PAIR_LIST *l)
{
    Fields f;
    for (int32_t i = 0; l && i < l->number_of_string_pairs; ++i)
        f.emplace_back(l->string_pair[i].s_one, l->string_pair[i].s_two);
    if (l) {
        // Two steps are needed: the first call releases what the list holds, the second the list
        // structure itself.
        free_string_pair_list(l);
        free(l);
    }
    std::sort(f.begin(), f.end());
    return f;
}

// A failed lookup and a character without fields both give an empty result. Where the difference
// matters, gotList tells them apart: it is false for a null list and true for an empty one.
Fields lookup(int32_t code, bool *gotList = nullptr)
{
    STRING_PAIR_LIST *l = nullptr;
    velmotest::captureOut([&] { l = uUnihan.unicodeInfo(code); });
    if (gotList)
        *gotList = l != nullptr;
    return fieldsOf(l);
}

// Writes a database of two characters, three fields for 0x4E00 and one for 0x4E01, as unihan.db in
// the given folder, which must exist, and returns its path.
std::string writeSmallDb(const std::string &dir)
{
    // The braces set all members to zero, the empty state from which the insertions start.
    UNIHAN_INFO u{};
    unihan_insert(&u, 0x4E00, "kDefinition", "one; a, an; alone");
    unihan_insert(&u, 0x4E00, "kMandarin", "yī");
    unihan_insert(&u, 0x4E00, "kTotalStrokes", "1");
    unihan_insert(&u, 0x4E01, "kMandarin", "dīng");
    const std::string path = dir + "/unihan.db";
    velmotest::captureOut([&] { EXPECT_EQ(unihan_binarize(&u, path.c_str()), 0); });
    unihan_free(&u);
    return path;
}

// uUnihan is shared by the whole process, and a database left open would answer for the folder a
// later test sets. So it is closed on both sides of each test, and the program folder is put back
// at the end.
class UnihanTest : public ::testing::Test
{
protected:
    void SetUp() override { uUnihan.close(); }
    void TearDown() override
    {
        uUnihan.close();
        QZYNUnihanInfo::setProgramFolder(QString());
    }
};

} // namespace

TEST_F(UnihanTest, SettingsAreFixed)
{
    QZYNUnihanSettings s;
    EXPECT_EQ(s.flags(), 1);
    EXPECT_STREQ(s.dbPath(), "");
    EXPECT_TRUE(s.changeFlags(0));
    EXPECT_TRUE(s.changeDbPath("/somewhere/else.db"));
    EXPECT_FALSE(s.changeDbPath("/somewhere/else.db"));
    // Writing leaves the changed values in the object, so the flags are still 0 afterwards.
    // Reading brings back the fixed defaults, not what was passed to Write.
    s.settingsIO("/tool/gedt/func", QZYNSettings::Write);
    EXPECT_EQ(s.flags(), 0);
    s.settingsIO("/tool/gedt/func", QZYNSettings::Read);
    EXPECT_EQ(s, QZYNUnihanSettings());
    EXPECT_TRUE(uUnihan.isActive());
    QSignalSpy spy(&uUnihan, SIGNAL(prefsChanged()));
    uUnihan.checkPrefs();
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(UnihanTest, WithoutDatabaseEveryLookupTriesAgain)
{
    const std::string dir = velmotest::tempDir();
    QZYNUnihanInfo::setProgramFolder(QString::fromStdString(dir));
    // The second round shows that a failure is not remembered: the database is looked for again
    // and the same messages appear.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A marker that is not null and is not dereferenced, so the null below must have been
        // assigned by the call.
        STRING_PAIR_LIST *l = reinterpret_cast<STRING_PAIR_LIST *>(1);
        const std::string out = velmotest::captureOut([&] { l = uUnihan.unicodeInfo(0x4E00); });
        EXPECT_EQ(l, nullptr);
        // Position 0 means that the output begins with this line, before any error.
        EXPECT_EQ(out.find("QZYNUnihanInfo ---> App Path is " + dir + "\n"), 0u) << out;
        EXPECT_NE(out.find("[ERROR] Failed to open Unihan DB file \"" + dir +
                           "/unihan.db\": No such file or directory.\n"),
                  std::string::npos)
            << out;
        EXPECT_FALSE(uUnihan.isOpen());
    }
    // A FIFO in the database's place is refused at once, with its reason.
    ASSERT_EQ(mkfifo((dir + "/unihan.db").c_str(), 0644), 0);
    // Opening a FIFO for reading normally waits for a writer, and none comes here. SIGALRM ends
    // the program after 30 seconds instead of letting it hang, and alarm(0) cancels it for the
    // tests that follow.
    alarm(30); // a read that blocks ends the program
    const std::string out = velmotest::captureOut([&] { EXPECT_EQ(uUnihan.unicodeInfo(0x4E00), nullptr); });
    alarm(0);
    EXPECT_NE(out.find("[ERROR] Failed to open Unihan DB file \"" + dir +
                       "/unihan.db\": it is a FIFO (named pipe), not a regular file.\n"),
              std::string::npos)
        << out;
    unlink((dir + "/unihan.db").c_str());
}

TEST_F(UnihanTest, SmallDatabaseInARedirectedFolder)
{
    const std::string dir = velmotest::tempDir();
    writeSmallDb(dir);
    QZYNUnihanInfo::setProgramFolder(QString::fromStdString(dir));
    EXPECT_EQ(QZYNUnihanInfo::programFolder().toStdString(), dir);
    const Fields f = lookup(0x4E00);
    // Listed in the order of their tags, because lookup() returns sorted fields.
    const Fields expected = {
        {"kDefinition", "one; a, an; alone"}, {"kMandarin", "yī"}, {"kTotalStrokes", "1"}};
    EXPECT_EQ(f, expected);
    EXPECT_TRUE(uUnihan.isOpen());
    bool got = false;
    // The database has no entry for 0x41, yet the lookup itself succeeds.
    EXPECT_TRUE(lookup(0x41, &got).empty());
    EXPECT_TRUE(got); // an empty list, not a failure
    EXPECT_TRUE(uUnihan.isActive());
    // An empty folder name ends the redirection, and the application's own folder counts again.
    QZYNUnihanInfo::setProgramFolder(QString());
    EXPECT_EQ(QZYNUnihanInfo::programFolder(), QCoreApplication::applicationDirPath());
}

TEST_F(UnihanTest, FolderOutsideLatin1)
{
    const std::string dir = velmotest::tempDir() + "/数据 データ";
    // These characters do not exist in Latin-1, so a conversion through that encoding would lose
    // them and the database would not be found.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir)));
    writeSmallDb(dir);
    QZYNUnihanInfo::setProgramFolder(QString::fromStdString(dir));
    EXPECT_EQ(lookup(0x4E01), Fields({{"kMandarin", "dīng"}}));
}

TEST_F(UnihanTest, OverlongPathIsRefusedNotCut)
{
    std::string dir = velmotest::tempDir();
    // Each turn adds 201 characters: from a start of 20, five turns give 1025 and the sixth gives
    // 1226, which ends the loop. The single names stay at 200 characters, within the usual limit
    // of 255 for a name, so the folders can be created.
    while (dir.size() < 1030)
        dir += "/" + std::string(200, 'd');
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir)));
    writeSmallDb(dir);
    QZYNUnihanInfo::setProgramFolder(QString::fromStdString(dir));
    STRING_PAIR_LIST *l = nullptr;
    const std::string out = velmotest::captureOut([&] { l = uUnihan.unicodeInfo(0x4E00); });
    EXPECT_EQ(l, nullptr);
    // The message must contain the path in full; a shortened one would not match.
    EXPECT_NE(out.find("[ERROR] Failed to open Unihan DB file \"" + dir + "/unihan.db\".\n"), std::string::npos);
}

TEST_F(UnihanTest, TruncatedOrForeignDatabase)
{
    const std::string good = velmotest::tempDir();
    const std::string bytes = velmotest::readFile(writeSmallDb(good));
    // The cases below cut at offsets up to 12, and substr() throws if the start lies beyond the
    // end.
    ASSERT_GT(bytes.size(), 20u);
    // Half a file, a file that stops after 11 bytes, foreign data, nothing at all, and a good file
    // whose bytes 8 to 11 are replaced. Each must be refused on opening.
    const std::string cases[] = {
        bytes.substr(0, bytes.size() / 2), bytes.substr(0, 11), std::string("PK\x03\x04 no database here", 22),
        std::string(),
        // a count far beyond the bytes that follow
        bytes.substr(0, 8) + std::string("\x7f\xff\xff\xff", 4) + bytes.substr(12),
    };
    for (const std::string &c : cases) {
        // Each case gets its own folder, so no file of an earlier round can be picked up.
        const std::string dir = velmotest::tempDir();
        ASSERT_TRUE(velmotest::writeFile(dir + "/unihan.db", c));
        QZYNUnihanInfo::setProgramFolder(QString::fromStdString(dir));
        STRING_PAIR_LIST *l = nullptr;
        const std::string out = velmotest::captureOut([&] { l = uUnihan.unicodeInfo(0x4E00); });
        EXPECT_EQ(l, nullptr) << c.size();
        EXPECT_NE(out.find("[ERROR] Failed to open Unihan DB file"), std::string::npos) << out;
    }
}

// The database the build wrote beside velmo against the text files it was
// made of (fields whose tags the keyword table lacks are not in the binary
// form).
TEST_F(UnihanTest, ShippedDatabaseMatchesTheTextFiles)
{
    const std::string build = VELMO_BUILD_DIR;
    if (!QFile::exists(QString::fromStdString(build + "/unihan.db")))
        VELMO_SKIP_WITHOUT_PEER("no unihan.db in the build folder (package unicode-data missing)");
    // The samples come from several Unicode blocks: Extension A, the main block, the compatibility
    // ideographs, and Extension B beyond the 16-bit range.
    const std::set<int32_t> samples = {0x3400, 0x4E00, 0x4E01, 0x5B57, 0x6F22, 0x9F98, 0xF900, 0x20000, 0x2A6D6};
    std::map<int32_t, Fields> expected;
    for (const char *part : {"DictionaryIndices", "DictionaryLikeData", "IRGSources", "NumericValues",
                             "OtherMappings", "RadicalStrokeCounts", "Readings", "Variants"}) {
        std::ifstream in(build + "/unihan/Unihan_" + std::string(part) + ".txt");
        ASSERT_TRUE(in) << part;
        std::string line;
        while (std::getline(in, line)) {
            // Passes over blank lines and comments; data lines begin with "U+".
            if (line.size() < 3 || line.compare(0, 2, "U+") != 0)
                continue;
            // If there is no first tab, t1 + 1 wraps around to 0 and the second search fails as
            // well, so such a line is dropped by the check below.
            const size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
            if (t1 == std::string::npos || t2 == std::string::npos)
                continue;
            // For "U+4E00", tab, "kTotalStrokes", tab, "1", the first tab is at 6 and the second
            // at 20: the four characters from 2 on are the hexadecimal code, the 13 from 7 on the
            // tag, and the rest after 20 the value.
            const int32_t code = int32_t(std::strtol(line.substr(2, t1 - 2).c_str(), nullptr, 16));
            if (!samples.count(code))
                continue;
            const std::string tag = line.substr(t1 + 1, t2 - t1 - 1);
            // Tags without a positive number are not in the database, so expecting them would make
            // the comparison fail.
            if (keyword2numval(tag.c_str()) > 0)
                expected[code].emplace_back(tag, line.substr(t2 + 1));
        }
    }
    // Guards against text files from which nothing was read: empty would then be compared with
    // empty and the test would pass.
    ASSERT_FALSE(expected[0x4E00].empty());
    QZYNUnihanInfo::setProgramFolder(QString::fromStdString(build));
    for (int32_t code : samples) {
        // For a sample without any line, the map creates an empty list here, and the database must
        // then have no fields for it either.
        Fields e = expected[code];
        std::sort(e.begin(), e.end());
        EXPECT_EQ(lookup(code), e) << std::hex << code;
    }
    // One value known beforehand, a single stroke for 0x4E00, checks the database independently of
    // the parsing above.
    const Fields one = lookup(0x4E00);
    EXPECT_NE(std::find(one.begin(), one.end(), std::make_pair(std::string("kTotalStrokes"), std::string("1"))),
              one.end());
}

} // namespace test_unihaninfo
} // namespace
