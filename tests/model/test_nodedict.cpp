// OpenType node dictionary: the tag, lookup, name-ID and language tables
// after construction, the two printers, the texts under each translation,
// an independent list of language IDs, and the row generator.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>

#include "dicttests.h"
#include "generated/qzynffotfnodedictrows.h"
#include "qzynffotfnodedict.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_nodedict {

using namespace nodedictrows;
using velmotest::Translation;

namespace {

// The path keeps its "/../.." unresolved: two steps up from the test data directory. File reads
// and the generator's command line both start from it.
std::string repoRoot() { return std::string(VELMO_TEST_DATA) + "/../.."; }

QString text(const QZYNffOTFNodeDict::TagHash &h, const char *key)
{
    const QString *t = h.value(QString::fromLatin1(key), nullptr);
    return t ? *t : QString("<none>");
}

// The same reading for tables keyed by number. The type of the hash picks the overload, so a
// literal 0 as key is taken as a number here, though it could also convert to a null const char
// pointer.
QString text(const QZYNffOTFNodeDict::IdHash &h, int32_t key)
{
    const QString *t = h.value(key, nullptr);
    return t ? *t : QString("<none>");
}

// A dictionary whose fills can be called again.
class RefillDict : public QZYNffOTFNodeDict
{
public:
    RefillDict() : QZYNffOTFNodeDict(nullptr) {}
    // Runs seven fills over tables that the constructor has already filled, so each row meets its
    // own key again. The feature and description tables are not among them.
    void refill()
    {
        fillbase();
        filllanguage();
        fillscript();
        filllookup();
        fillplat1lang();
        fillplat3lang();
        fillnamedescr();
    }
    using QZYNffOTFNodeDict::enter;
};

} // namespace

// The expected sizes are fixed numbers, so a row lost or added in the generated arrays shows up
// here even if arrays and tables still agree with each other.
TEST(NodeDict, CountsAfterConstruction)
{
    QZYNffOTFNodeDict d(nullptr);
    EXPECT_EQ(d.baseTable().size(), 7);
    EXPECT_EQ(d.scriptTable().size(), 89);
    EXPECT_EQ(d.languageTable().size(), 391);
    EXPECT_EQ(d.lookupTable().size(), 45);
    EXPECT_EQ(d.namedescrTable().size(), 23);
    EXPECT_EQ(d.plat1langTable().size(), 118);
    EXPECT_EQ(d.plat3langTable().size(), 205);
    // 627 description rows, one key entered twice.
    EXPECT_EQ(int(std::size(DescrRows)), 627);
    EXPECT_EQ(d.descrTable().size(), 626);
    EXPECT_EQ(d.featureTable().size(), 232);
    // Each key once: as many rows as the table holds.
    EXPECT_EQ(int(std::size(ScriptRows)), d.scriptTable().size());
    // The array counts rows and the table counts distinct keys. The two are equal only while no
    // tag is entered twice; a double would leave the table one short of the array.
    EXPECT_EQ(int(std::size(LanguageRows)), d.languageTable().size());
    EXPECT_EQ(int(std::size(Plat3LangRows)), d.plat3langTable().size());
    // Without a translation a description is its source text, the key.
    EXPECT_EQ(d.description(QString("head/Struct/unitsPerEm")), "head/Struct/unitsPerEm");
    // The size is taken a second time after description() has run, since reading a text must leave
    // the table at its 626 entries.
    EXPECT_EQ(d.descrTable().size(), 626);
}

// Tags are four characters long, filled up with blanks, and must be given that way: "lao " is
// found and "lao" is not. Several rows ask for a near miss on purpose: other letter case, a
// missing blank, a lookup type one past the last, a format that does not exist, or a number with a
// leading zero.
TEST(NodeDict, TagSamples)
{
    QZYNffOTFNodeDict d(nullptr);
    // The dash lies outside Latin-1, so the expected text is decoded from UTF-8 and not taken from
    // a plain literal.
    const QString emApph = QString::fromUtf8("Phonetic transcription\u2014Americanist conventions");
    const QString emIpph = QString::fromUtf8("Phonetic transcription\u2014IPA conventions");
    struct Case {
        // A reference into the dictionary, not a copy of the table, so d has to be declared before
        // the cases and outlive them.
        const QZYNffOTFNodeDict::TagHash &table;
        const char *key;
        QString expected;
    } cases[] = {
        {d.scriptTable(), "kana", "Katakana"},
        {d.scriptTable(), "DFLT", "Default"},
        {d.scriptTable(), "dflt", "<none>"},
        {d.scriptTable(), "lao ", "Lao"},
        {d.scriptTable(), "lao", "<none>"},
        {d.scriptTable(), "yi  ", "Yi"},
        {d.scriptTable(), "yi ", "<none>"},
        {d.scriptTable(), "nko ", "N'Ko"},
        {d.scriptTable(), "phag", "Phags-pa"},
        {d.scriptTable(), "math", "Mathematical Alphanumeric Symbols"},
        {d.scriptTable(), "hang", "Hangul"},
        {d.scriptTable(), "", "<none>"},
        {d.scriptTable(), "arab", "Arabic"},
        {d.baseTable(), "math", "math"}, // no translation installed
        {d.baseTable(), "hang", "hang"},
        {d.languageTable(), "ENG ", "English"},
        {d.languageTable(), "ENG", "<none>"},
        {d.languageTable(), "eng ", "<none>"},
        {d.languageTable(), "HO  ", "Ho"},
        {d.languageTable(), "HO ", "<none>"},
        {d.languageTable(), "WA  ", "Wa"},
        {d.languageTable(), "APPH", emApph},
        {d.languageTable(), "IPPH", emIpph},
        {d.languageTable(), "DHV ", "Dhivehi (deprecated, use 'DIV ' instead)"},
        {d.languageTable(), "DIV ", "Dhivehi"},
        {d.languageTable(), "dflt", "<none>"},
        {d.languageTable(), "DFLT", "<none>"},
        {d.languageTable(), "JAN ", "Japanese"},
        {d.languageTable(), "RBU ", "Russian Buriat"},
        {d.languageTable(), "ABA ", "Abaza"},
        {d.languageTable(), "ZUL ", "Zulu"},
        {d.languageTable(), "GEZ ", "Ge'ez"},
        {d.languageTable(), "HBN ", "Hammer-Banna"},
        {d.lookupTable(), "GSUBLut8", "reverse chaining contextual single substitution"},
        {d.lookupTable(), "GSUBLut8Fmt1", "reversed chaining contextual substitution"},
        {d.lookupTable(), "GPOSLut4", "mark to base attachment"},
        {d.lookupTable(), "GPOSLut4Fmt1", "mark to base attachment"},
        {d.lookupTable(), "GPOSLut1", "single adjustment"},
        {d.lookupTable(), "GSUBLut8Fmt1", "reversed chaining contextual substitution"},
        {d.lookupTable(), "GPOSLut0", "<none>"},
        {d.lookupTable(), "GSUBLut0", "<none>"},
        {d.lookupTable(), "GPOSLut10", "<none>"},
        {d.lookupTable(), "GSUBLut9", "<none>"},
        {d.lookupTable(), "GPOSLut3Fmt2", "<none>"},
        {d.lookupTable(), "GSUBLut8Fmt2", "<none>"},
        {d.lookupTable(), "GSUBLut08", "<none>"},
        {d.lookupTable(), "gsubLut1", "<none>"},
        {d.lookupTable(), "GSUBlut1", "<none>"},
    };
    // The key is printed between quotes on failure, because "HO " and "HO  " would otherwise look
    // the same in the message.
    for (const Case &c : cases)
        EXPECT_EQ(text(c.table, c.key), c.expected) << '"' << c.key << '"';
    // Checks the expected text itself. Read as Latin-1, the three UTF-8 bytes of the dash would
    // become three characters, and the count of U+2014 would be 0 instead of 1.
    EXPECT_EQ(emApph.count(QChar(0x2014)), 1);
    // A wrongly decoded literal would bring in characters such as U+00E2, which are neither ASCII
    // nor the dash.
    for (QChar ch : emIpph)
        EXPECT_TRUE(ch.unicode() < 0x80 || ch.unicode() == 0x2014);
}

// Looks up the keys at both ends of the row arrays, where a fill loop that starts late or stops
// early would lose an entry. The second half reads the arrays directly, because a hash keeps no
// order and cannot show how the rows were laid out.
TEST(NodeDict, FirstAndLastRows)
{
    QZYNffOTFNodeDict d(nullptr);
    EXPECT_EQ(text(d.baseTable(), "hang"), "hang");
    EXPECT_EQ(text(d.baseTable(), "romn"), "romn");
    EXPECT_EQ(text(d.scriptTable(), "arab"), "Arabic");
    EXPECT_EQ(text(d.scriptTable(), "yi  "), "Yi");
    EXPECT_EQ(text(d.languageTable(), "ABA "), "Abaza");
    EXPECT_EQ(text(d.languageTable(), "ZUL "), "Zulu");
    EXPECT_EQ(text(d.lookupTable(), "GPOSLut1"), "single adjustment");
    EXPECT_EQ(text(d.lookupTable(), "GSUBLut8Fmt1"), "reversed chaining contextual substitution");
    EXPECT_EQ(text(d.namedescrTable(), 0), "Copyright notice");
    EXPECT_EQ(text(d.namedescrTable(), 22), "WWS (weight/width/slope) subfamily name");
    EXPECT_EQ(text(d.plat1langTable(), 0), "English");
    EXPECT_EQ(text(d.plat1langTable(), 150), "Azerbaijani (Roman script)");
    // Windows IDs are written in decimal here: 1078 is 0x0436, the key of the first row as checked
    // at the end of this test.
    EXPECT_EQ(text(d.plat3langTable(), 1078), "Afrikaans, South Africa");
    EXPECT_EQ(text(d.plat3langTable(), 1130), "Yoruba, Nigeria");
    // Row order as generated.
    EXPECT_STREQ(BaseRows[0].key, "hang");
    EXPECT_STREQ(BaseRows[6].key, "romn");
    // "JII " stands before "JAN ", so the rows keep an order of their own and are not sorted by
    // tag. Code that searches the array must not assume sorted keys.
    EXPECT_STREQ(LanguageRows[147].key, "JII ");
    EXPECT_STREQ(LanguageRows[148].key, "JAN ");
    // Up to row 94 the index and the key agree; then the key jumps to 128. The 95 keys from 0 to
    // 94 and the 23 keys from 128 to 150 make up the 118 entries, so a Macintosh language ID
    // cannot serve as an index into the array.
    EXPECT_EQ(Plat1LangRows[94].key, 94);
    EXPECT_EQ(Plat1LangRows[95].key, 128);
    EXPECT_EQ(Plat3LangRows[0].key, 0x0436);
}

// The IDs sit on both sides of each border: 22 has a text of its own and 23 is reserved, 255 is
// reserved and 256 belongs to the font, and a negative number is invalid.
TEST(NodeDict, NameDescription)
{
    QZYNffOTFNodeDict d(nullptr);
    struct Case {
        int id;
        const char *expected;
    } cases[] = {
        {0, "Copyright notice"}, {1, "Font Family name"}, {6, "Postscript name"}, {15, "Reserved"},
        {22, "WWS (weight/width/slope) subfamily name"}, {23, "Reserved"}, {255, "Reserved"},
        {256, "font-specific name"}, {300, "font-specific name"}, {65535, "font-specific name"},
        {-1, "invalid name ID"},
    };
    for (const Case &c : cases) {
        // The string is not empty beforehand, which shows that the printer appends and leaves what
        // is already there.
        QString out = "x:";
        d.printNameDescription(out, c.id);
        EXPECT_EQ(out, QString("x:") + c.expected) << c.id;
    }
    // Two calls in a row join their texts without a separator; a caller that wants one has to add
    // it.
    QString twice;
    d.printNameDescription(twice, 9);
    d.printNameDescription(twice, 9);
    EXPECT_EQ(twice, "DesignerDesigner");
}

// The platform chooses the table, then the ID is looked up in that table alone. ID 12 is Arabic on
// platform 1 and unknown on platform 3; 1033 is English, United States on platform 3 and unknown
// on platform 1. Platforms other than these two give "unknown language" even for IDs that one of
// the tables holds.
TEST(NodeDict, LanguageName)
{
    QZYNffOTFNodeDict d(nullptr);
    struct Case {
        int platform, id;
        const char *expected;
    } cases[] = {
        {3, 1033, "English, United States"},
        {3, 3082, "Spanish (Modern Sort), Spain"},
        {3, 1034, "Spanish (Traditional Sort), Spain"},
        {3, 9, "unknown language"},
        {3, 0, "unknown language"},
        {3, 1024, "unknown language"},
        {3, 12, "unknown language"},
        {1, 12, "Arabic"},
        {1, 0, "English"},
        {1, 94, "Esperanto"},
        {1, 95, "unknown language"},
        {1, 127, "unknown language"},
        {1, 128, "Welsh"},
        {1, 151, "unknown language"},
        {1, -1, "unknown language"},
        {1, 1033, "unknown language"},
        {0, 0, "unknown language"},
        {0, 1033, "unknown language"},
        {2, 12, "unknown language"},
        {4, 0, "unknown language"},
        {7, 1033, "unknown language"},
        {-1, 0, "unknown language"},
    };
    // A Windows ID is looked up whole: 1033 is 0x0409 and has an entry, while its low part 9 alone
    // has none. IDs in the gap of the Macintosh table, 95 to 127, and the negative one read like
    // any other missing key.
    for (const Case &c : cases) {
        QString out = "y;";
        d.printLanguageName(out, c.platform, c.id);
        EXPECT_EQ(out, QString("y;") + c.expected) << c.platform << "/" << c.id;
    }
}

// Entering a key again must leave one entry with the later text. This is checked first on the full
// tables, then on small hashes where the two texts differ and the winner can be seen.
TEST(NodeDict, LaterRowReplacesEarlier)
{
    RefillDict d;
    d.refill();
    // The sizes are those found after construction. If the second fill added entries beside the
    // old ones, the script table would hold 178 instead of 89.
    EXPECT_EQ(d.scriptTable().size(), 89);
    EXPECT_EQ(d.languageTable().size(), 391);
    EXPECT_EQ(d.plat3langTable().size(), 205);
    EXPECT_EQ(text(d.scriptTable(), "kana"), "Katakana");
    // A second text under one key replaces (and releases) the first.
    QZYNffOTFNodeDict::TagHash tags;
    // enter() is called on a hash outside a dictionary, so the strings it allocates belong to this
    // test.
    RefillDict::enter(tags, QString("kana"), QString("Hiragana"));
    RefillDict::enter(tags, QString("kana"), QString("Katakana"));
    EXPECT_EQ(tags.size(), 1);
    EXPECT_EQ(text(tags, "kana"), "Katakana");
    // A QHash of pointers does not delete what they point to, so the strings still held have to be
    // released before the hash goes out of scope.
    qDeleteAll(tags);
    QZYNffOTFNodeDict::IdHash ids;
    // A negative number is an ordinary key for enter(); the refusal of negative name IDs happens
    // in the printer.
    RefillDict::enter(ids, int32_t(-7), QString("a"));
    RefillDict::enter(ids, int32_t(-7), QString("b"));
    EXPECT_EQ(text(ids, -7), "b");
    qDeleteAll(ids);
}

// Compares the IDs in both language tables with the lists that fontTools carries, so an error
// shared by the generated rows and the fixed counts above can still be found. Only the IDs are
// compared, not the texts.
TEST(NodeDict, LanguageIdsAgainstFontTools)
{
    const std::string out = velmotest::tempDir() + "/name_languages.txt";
    // The script writes its list to the file named as its argument. A failure ends the test here,
    // since the comparisons below would otherwise only report a long list of missing IDs.
    ASSERT_EQ(velmotest::runCommand(velmotest::fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/name_languages.py' '" +
                                    out + "'"),
              0);
    // Sets make the comparison independent of the order in the file and of the arbitrary order in
    // which a QHash is walked.
    std::set<int> mac, win;
    std::istringstream in(velmotest::readFile(out));
    std::string kind;
    int id;
    // Each entry is a word and a number separated by white space. The word "mac" sends the number
    // to the Macintosh set and any other word to the Windows set; reading stops at the end or at
    // the first thing that does not fit.
    while (in >> kind >> id)
        (kind == "mac" ? mac : win).insert(id);
    QZYNffOTFNodeDict d(nullptr);
    std::set<int> ourMac, ourWin;
    for (auto it = d.plat1langTable().begin(); it != d.plat1langTable().end(); ++it)
        ourMac.insert(it.key());
    for (auto it = d.plat3langTable().begin(); it != d.plat3langTable().end(); ++it)
        ourWin.insert(it.key());
    // Equality works in both directions: an ID too many in the dictionary fails just as one too
    // few does.
    EXPECT_EQ(ourWin, win);
    // fontTools knows Macintosh language 151 (Inuktitut, Latin script) too;
    // the dictionary's table ends at 150.
    std::set<int> expectedMac = ourMac;
    // The known difference is added to a copy, so that every other ID must still match exactly.
    expectedMac.insert(151);
    EXPECT_EQ(expectedMac, mac);
    // Guards the insertion above. If the table gained 151 itself, inserting it would change
    // nothing and the comparison would still pass, leaving the stated exception out of date.
    EXPECT_EQ(ourMac.count(151), 0u);
}

TEST(NodeDict, TextsUnderEachTranslation)
{
    // The null entry is the run without a translation, named "none" in the failure messages.
    const char *resources[] = {nullptr, ":/velmo_en", ":/velmo_de", ":/velmo_jp"};
    // Built before any translation in this test, and kept as the reference for the dictionaries
    // built later.
    QZYNffOTFNodeDict plain(nullptr);
    for (const char *res : resources) {
        // The translation has to be in place before the dictionary is built, because the
        // constructor fills the tables. Both live for one round of the loop, the dictionary being
        // destroyed first.
        Translation t(res);
        QZYNffOTFNodeDict d(nullptr);
        const char *name = res ? res : "none";
        // Fixed English texts read the same.
        for (const auto &pair : {std::make_pair(&d.scriptTable(), &plain.scriptTable()),
                                 std::make_pair(&d.languageTable(), &plain.languageTable())})
            for (auto it = pair.second->begin(); it != pair.second->end(); ++it)
                EXPECT_EQ(*pair.first->value(it.key()), *it.value()) << name;
        // These tables need a loop of their own: an initializer list holds elements of one type,
        // and these pairs point to hashes keyed by number.
        for (const auto &pair : {std::make_pair(&d.plat1langTable(), &plain.plat1langTable()),
                                 std::make_pair(&d.plat3langTable(), &plain.plat3langTable()),
                                 std::make_pair(&d.namedescrTable(), &plain.namedescrTable())})
            for (auto it = pair.second->begin(); it != pair.second->end(); ++it)
                EXPECT_EQ(*pair.first->value(it.key()), *it.value()) << name;
        // Every lookup reads as its source text.
        for (const TextRow &r : LookupRows)
            EXPECT_EQ(text(d.lookupTable(), r.key), QString::fromUtf8(r.text)) << name << " " << r.key;
        // Six results are appended to one string, which is why the expected text runs together.
        // 0x0411 on platform 3 and 11 on platform 1 are both Japanese; platform 0 is unknown; then
        // follow name ID 1, the invalid -5 and the font-specific 400.
        QString s;
        d.printLanguageName(s, 3, 0x0411);
        d.printLanguageName(s, 1, 11);
        d.printLanguageName(s, 0, 11);
        d.printNameDescription(s, 1);
        d.printNameDescription(s, -5);
        d.printNameDescription(s, 400);
        EXPECT_EQ(s, "Japanese, JapanJapaneseunknown languageFont Family nameinvalid name IDfont-specific name") << name;
    }
    {
        // The source text of a baseline is its bare tag, so these names come from the translation.
        // The block ends its life before the next language is tried.
        Translation en(":/velmo_en");
        QZYNffOTFNodeDict d(nullptr);
        EXPECT_EQ(text(d.baseTable(), "romn"), "simple alphabetic script baseline");
        EXPECT_EQ(text(d.baseTable(), "math"), "mathematical character center line");
        EXPECT_EQ(text(d.baseTable(), "hang"), "hanging baseline");
        EXPECT_EQ(text(d.baseTable(), "icfb"), "ideographic character face bottom edge");
        EXPECT_EQ(text(d.baseTable(), "idtp"), "ideographic em-box top edge");
    }
    {
        // The German translation gives English wording for these baselines too; for "romn" it is
        // the same text as under the English one.
        Translation de(":/velmo_de");
        QZYNffOTFNodeDict d(nullptr);
        EXPECT_EQ(text(d.baseTable(), "romn"), "simple alphabetic script baseline");
        EXPECT_EQ(text(d.baseTable(), "ideo"), "ideographic em-box bottom edge");
    }
    {
        Translation jp(":/velmo_jp");
        QZYNffOTFNodeDict d(nullptr);
        // Requires only that there is a translation, since an untranslated entry would read as its
        // tag.
        EXPECT_NE(text(d.baseTable(), "romn"), "romn");
    }
    // The first dictionary still gives the tag after the others have come and gone: a table keeps
    // the texts from the time it was filled, so a change of language needs a new dictionary or a
    // new fill.
    EXPECT_EQ(text(plain.baseTable(), "romn"), "romn");
    // The baseline names are a translation of the dictionary's own context.
    EXPECT_EQ(QZYNffOTFNodeDict::tr("romn"), "romn");
    // A source text that is not in the context comes back unchanged, the usual fallback of tr().
    EXPECT_EQ(QZYNffOTFNodeDict::tr("no such source"), "no such source");
}

namespace {

// A markdown document holding the dictionary's rows as pipe tables, in the
// layouts the generator recognises.
std::string documentFromRows()
{
    // The baseline table takes its second column from the installed translation, so the caller
    // must have the English one active. Without it that column would repeat the tags.
    std::ostringstream md;
    // The quotes mark where a tag ends, so that the blank in "lao " is part of the cell's value
    // and not mere padding before the bar.
    auto q = [](const char *s) { return std::string("\"") + s + "\""; };
    md << "# Script tags\n\n| Tag | Script name |\n|---|---|\n";
    for (const TextRow &r : ScriptRows)
        md << "| " << q(r.key) << " | " << q(r.text) << " |\n";
    md << "\nText between tables.\n\n| No. | Tag | Name | No. | Tag | Name | No. | Tag | Name |\n"
          "|---|---|---|---|---|---|---|---|---|\n";
    const int n = int(std::size(LanguageRows));
    // Three entries share a line. With 391 rows, i runs from 0 to 390 and gives 131 lines; the
    // last one holds entry 391 and two empty groups, which keep the number of columns at nine.
    for (int i = 0; i < n; i += 3) {
        md << "|";
        for (int k = i; k < i + 3; ++k)
            if (k < n)
                md << " " << k + 1 << " | " << q(LanguageRows[k].key) << " | " << q(LanguageRows[k].text) << " |";
            else
                md << "  |  |  |";
        md << "\n";
    }
    // This table and the lookup table after it have the same heading, so a reader of the document
    // cannot tell them apart by the heading alone.
    md << "\n| Key | Source text |\n|---|---|\n| \"CFF \" | \"CFF\" |\n";
    md << "\n| Key | Source text |\n|---|---|\n";
    for (const TextRow &r : LookupRows)
        md << "| " << q(r.key) << " | " << q(r.text) << " |\n";
    md << "\n| Key and source text | English text |\n|---|---|\n";
    // The second column is the translated text, converted to UTF-8 like the rest of the document.
    for (const TextRow &r : BaseRows)
        md << "| " << q(r.key) << " | "
           << q(QCoreApplication::translate("QZYNffOTFNodeDict", r.key).toUtf8().constData()) << " |\n";
    md << "\n| Name ID | Text |\n|---|---|\n";
    for (const IdRow &r : NameDescrRows)
        md << "| " << r.key << " | " << q(r.text) << " |\n";
    md << "\n| ID | Text |\n|---|---|\n";
    for (const IdRow &r : Plat1LangRows)
        md << "| " << r.key << " | " << q(r.text) << " |\n";
    md << "\n| ID | Hex | Text |\n|---|---|---|\n";
    // Each ID is written twice, in decimal and as at least four hex digits: 1033 becomes 0x0409.
    // The generator can hold one against the other, which the "hex" case below makes use of.
    for (const IdRow &r : Plat3LangRows) {
        char hex[16];
        // The buffer has room to spare: "0x", at most eight digits for a 32-bit value and the
        // closing null take 11 of its 16 bytes.
        std::snprintf(hex, sizeof hex, "0x%04X", unsigned(r.key));
        md << "| " << r.key << " | " << hex << " | " << q(r.text) << " |\n";
    }
    return md.str();
}

// Paths relative to a root, so the same list serves for the scratch copy and for the repository it
// is compared with.
const char *const GeneratedFiles[] = {"model/generated/qzynffotfnodedictrows.h",
                                      "model/generated/qzynffotfnodedictrows.cpp", "resources/velmo_de.ts",
                                      "resources/velmo_en.ts", "resources/velmo_jp.ts"};

// A scratch repository with the committed .ts files; returns its root.
std::string scratchRoot()
{
    // The random number tells apart the roots made by successive calls.
    const std::string root = velmotest::tempDir() + "/gen" + std::to_string(rand());
    QDir().mkpath(QString::fromStdString(root + "/model/generated"));
    QDir().mkpath(QString::fromStdString(root + "/resources"));
    // Copies what the generator starts from: the translation files and two data tables. The
    // generated row files are left out, so finding one in the scratch root later means that the
    // generator wrote it.
    for (const char *f : {"resources/velmo_de.ts", "resources/velmo_en.ts", "resources/velmo_jp.ts",
                          "model/generated/nodedescr.tsv", "model/generated/opentype-features-1.6.tsv"})
        velmotest::writeFile(root + "/" + f, velmotest::readFile(repoRoot() + "/" + f));
    return root;
}

int generate(const std::string &doc, const std::string &root)
{
    // The script is the one in the repository, but it is told to work under the scratch root, so
    // the committed files are only read. Error output is joined to standard output, and a result
    // of 0 means success.
    return velmotest::runCommand(velmotest::fontToolsPython() + " '" + repoRoot() + "/model/generated/gen_nodedict.py' '" + doc +
                                 "' '" + root + "' 2>&1");
}

} // namespace

TEST(NodeDictGenerator, RoundTripIsByteIdentical)
{
    std::string md;
    {
        // The translation is needed only while the document is put together, for the English
        // column of the baselines.
        Translation en(":/velmo_en");
        md = documentFromRows();
    }
    const std::string doc = velmotest::tempDir() + "/rows.md";
    ASSERT_TRUE(velmotest::writeFile(doc, md));
    const std::string root = scratchRoot();
    // The second run works on the files that the first one has rewritten, so it also shows that
    // generating again changes nothing.
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(generate(doc, root), 0);
        for (const char *f : GeneratedFiles)
            EXPECT_EQ(velmotest::readFile(root + "/" + f), velmotest::readFile(repoRoot() + "/" + f))
                << f << " run " << run;
    }
}

// Each case spoils one thing in a document that is otherwise correct, and expects the generator to
// fail without having written the row source or changed the English translation file.
TEST(NodeDictGenerator, RefusesWrongCounts)
{
    std::string md;
    {
        Translation en(":/velmo_en");
        md = documentFromRows();
    }
    // The documents are made by lambdas called on the spot, each on its own copy of md, so no case
    // sees the change of another.
    struct Case {
        const char *what;
        std::string doc;
    } cases[] = {
        // One script row fewer.
        {"missing row", [&] {
             std::string s = md;
             const size_t p = s.find("| \"bali\" |");
             // Erases from the start of the row through its newline. The table stays well formed
             // and holds 88 script rows instead of 89.
             return s.erase(p, s.find('\n', p) - p + 1);
         }()},
        // A Windows ID whose Hex column disagrees.
        {"hex", [&] {
             std::string s = md;
             const size_t p = s.find("| 0x0409 |");
             // The decimal column still says 1033, which is 0x0409, so the row now contradicts
             // itself while the number of rows stays right.
             return s.replace(p, 10, "| 0x0408 |");
         }()},
        // A key entered twice.
        {"twice", [&] {
             std::string s = md;
             const size_t p = s.find("| \"bali\" |");
             // The table still has 89 rows, but "arab" now appears twice and only 88 tags are
             // distinct; counting rows alone would not notice it.
             return s.replace(p, 10, "| \"arab\" |");
         }()},
        // A three-letter tag without its blank.
        {"short tag", [&] {
             std::string s = md;
             const size_t p = s.find("\"lao \"");
             return s.replace(p, 6, "\"lao\"");
         }()},
    };
    for (const Case &c : cases) {
        const std::string doc = velmotest::tempDir() + "/bad.md";
        ASSERT_TRUE(velmotest::writeFile(doc, c.doc));
        // A fresh root for each case, so that no output left by an earlier one can be mistaken for
        // output of this one.
        const std::string root = scratchRoot();
        const std::string before = velmotest::readFile(root + "/resources/velmo_en.ts");
        EXPECT_NE(generate(doc, root), 0) << c.what;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(root + "/model/generated/qzynffotfnodedictrows.cpp")))
            << c.what;
        EXPECT_EQ(velmotest::readFile(root + "/resources/velmo_en.ts"), before) << c.what;
    }
    // The description rows: one fewer, or a Japanese kind the generator does not know.
    const std::string doc = velmotest::tempDir() + "/good.md";
    // From here on the document is the correct one, so a refusal can only come from the
    // description rows.
    ASSERT_TRUE(velmotest::writeFile(doc, md));
    const std::string tsv = velmotest::readFile(repoRoot() + "/model/generated/nodedescr.tsv");
    std::string fewer = tsv;
    // The tab after the key keeps the search from stopping at a longer key that begins with the
    // same words.
    const size_t p = fewer.find("TDHeader/numTables\t");
    fewer.erase(p, fewer.find('\n', p) - p + 1);
    std::string kind = tsv;
    // Changes the last column of the first row marked "en". Old and new text are both four
    // characters long, tab and newline included, so the number of rows and columns stays the same.
    kind.replace(kind.find("\ten\n"), 4, "\tde\n");
    for (const std::string &bad : {fewer, kind}) {
        const std::string root = scratchRoot();
        // Overwrites the good copy that scratchRoot() has just placed there.
        ASSERT_TRUE(velmotest::writeFile(root + "/model/generated/nodedescr.tsv", bad));
        EXPECT_NE(generate(doc, root), 0);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(root + "/model/generated/qzynffotfnodedictrows.cpp")));
    }
}

} // namespace test_nodedict
} // namespace
