// The checker's coverage pages, Unicode, Code Page and Language, with their
// models: the range rows (reserved rows, empty code-page cells, bit 57,
// shared bits ticking together, red rows, the model tester across checks),
// the language levels and texts (20 and 21 missing, a language needing no
// code points, the script sentences, missing U+00E9 and U+20B9F); the
// pending words, counts and statistics of DejaVu Sans, FreeSerif and Noto
// Sans CJK font 0 against fontTools (tests/tools/checker_ranges.py); runs as
// a user (Check, a click on a red value, ticking a bit, Apply saved and read
// back by fontTools, ots-sanitize, Uncheck, the language filters and
// selections, a 'cmap' change, another font of a collection); the printed
// reports read back with pdftotext; fonts without 'OS/2' or a Unicode
// 'cmap', with damaged ones, and with a version 0 'OS/2'; PNG renders.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QSignalSpy>
#include <QAbstractItemModelTester>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "checkerfixture.h"
#include "modalanswers.h"
#include "modelcheck.h"
#include "os2check.h"
#include "otfcharacterrangesmodel.h"
#include "otfchecker.h"
#include "otfcheckercharacterranges.h"
#include "otfcheckerlanguage.h"
#include "pdftext.h"
#include "qzynapplication.h"
#include "qzynfffontwidget.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffxlineedit.h"
#include "qzynlogview.h"
#include "qzynsettings.h"
#include "qzynunicodelanguagemodel.h"
#include "sfntbytes.h"
#include "sprachen.h"
#include "testfonts.h"
#include "ttos2.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otfcheckercoverage {

using namespace velmotest;
using namespace checkerfixture;

namespace {

class CoverageTest : public ::testing::Test
{
protected:
    // The application's log (messages such as the failed calculation) on
    // standard output, where the tests read it.
    static void SetUpTestSuite() { velmotest::logToStdout(); }
    void SetUp() override { isolateSettings(); }
    NodeDictionary dict;
};

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

bool red(QLineEdit *e)
{
    return e->palette().color(QPalette::Active, QPalette::Text) == QColor(Qt::red);
}

int rowOfBit(const OTFCharacterRangesModel &m, int ibit, int from = 0)
{
    for (int r = from; r < m.rowCount(); ++r)
        if (m.ranges().ibitAt(r) == ibit)
            return r;
    return -1;
}

// What checker_ranges.py prints of one font.
struct FontToolsRanges {
    uint32_t stored[6] = {};
    bool hasCodePages = false;
    uint32_t pruned[4] = {};
    uint32_t mappings = 0, gids = 0, glyphs = 0;
    std::vector<uint32_t> codes;
};

FontToolsRanges fontToolsRanges(const std::string &path, unsigned number, const std::string &key)
{
    const std::string tools = VELMO_TEST_TOOLS;
    std::string out;
    EXPECT_TRUE(cachedCommandOutput("checker_ranges-" + key + ".txt",
                                    fontToolsPython() + " '" + tools + "/checker_ranges.py' '" + path + "' " +
                                        std::to_string(number),
                                    {path, tools + "/checker_ranges.py"}, &out));
    FontToolsRanges r;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string what;
        l >> what;
        if (what == "stored") {
            std::string v;
            for (int k = 0; k < 6 && l >> v; ++k) {
                if (v != "none") {
                    r.stored[k] = uint32_t(std::stoul(v));
                    r.hasCodePages |= k >= 4;
                }
            }
        } else if (what == "pruned") {
            for (uint32_t &w : r.pruned)
                l >> w;
        } else if (what == "stats") {
            l >> r.mappings >> r.gids >> r.glyphs;
        } else if (what == "codes") {
            std::string c;
            while (l >> c)
                r.codes.push_back(uint32_t(std::stoul(c, nullptr, 16)));
        }
    }
    return r;
}

// The table's Unicode block rows counted from fontTools' codes as the
// range check counts: each code in the first block that holds it, bit 57
// for codes beyond U+FFFF.
std::vector<int32_t> blockCounts(const std::vector<uint32_t> &codes)
{
    std::vector<int32_t> n(NUM_NEW_UNICODE_RANGES, 0);
    for (uint32_t c : codes)
        for (int i = 0; i < NUM_NEW_UNICODE_RANGES; ++i) {
            const NEW_UNICODE_RANGES &r = NewUnicodeRanges[i];
            if (r.bitnumber == 57) {
                if (c > 0xFFFF)
                    ++n[size_t(i)];
                continue;
            }
            if ((r.firstunicode || r.lastunicode) && int32_t(c) >= r.firstunicode && int32_t(c) <= r.lastunicode) {
                ++n[size_t(i)];
                break;
            }
        }
    return n;
}

QString statusOf(const OTFCharacterRangesModel &m, int row)
{
    return m.data(m.index(row, 2)).toString();
}

} // namespace

// ---------------------------------------------------------------- the range model

TEST(CharacterRangesModel, RowsTextsAndSharedBits)
{
    OTFCharacterRangesModel m;
    auto tester = checkModel(&m);
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Code Page");
    EXPECT_FALSE(m.headerData(4, Qt::Horizontal).isValid());
    EXPECT_FALSE(m.headerData(0, Qt::Vertical).isValid());

    m.setRangeSupport(0x0F);
    ASSERT_EQ(m.rowCount(), 174);
    EXPECT_EQ(m.columnCount(), 4);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Range");
    EXPECT_EQ(m.data(m.index(0, 0)).toString(), "Unicode Bit 0");
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), "0x0000-0x007f");
    EXPECT_EQ(m.data(m.index(0, 3)).toString(), "Basic Latin");
    // Reserved bits 123-127: an empty range, not available.
    for (int bit = 123; bit <= 127; ++bit) {
        const int r = rowOfBit(m, bit);
        ASSERT_GE(r, 0) << bit;
        EXPECT_EQ(m.data(m.index(r, 1)).toString(), "0x0000-0x0000");
        EXPECT_EQ(m.data(m.index(r, 3)).toString(), "Reserved");
        EXPECT_EQ(statusOf(m, r), "not available");
    }
    // Bit 57 counts codes only; a range beyond the BMP has five digits.
    const int r57 = rowOfBit(m, 57);
    EXPECT_EQ(statusOf(m, r57), "0 codes mapped");
    bool fiveDigits = false;
    for (int r = 0; r < m.rowCount(); ++r)
        fiveDigits |= m.data(m.index(r, 1)).toString() == "0x20000-0x2a6df";
    EXPECT_TRUE(fiveDigits);
    // Shared bits: 4 rows of bit 9, 7 of bit 59, ticking one ticks all.
    SfntOS2Table file;
    std::memset(&file, 0, sizeof(file));
    m.setFileRanges(&file);
    m.resetModel(true);
    QSignalSpy edited(&m, SIGNAL(rangesEdited()));
    for (const int bit : {9, 59}) {
        std::vector<int> rows;
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.ranges().ibitAt(r) == bit)
                rows.push_back(r);
        EXPECT_EQ(rows.size(), bit == 9 ? 4u : 7u);
        EXPECT_TRUE(m.setData(m.index(rows[1], 0), Qt::Checked, Qt::CheckStateRole));
        for (int r : rows) {
            EXPECT_EQ(m.data(m.index(r, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked)) << bit;
            EXPECT_EQ(m.data(m.index(r, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        }
        EXPECT_TRUE(m.setData(m.index(rows[0], 0), Qt::Unchecked, Qt::CheckStateRole));
        for (int r : rows)
            EXPECT_EQ(m.data(m.index(r, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
    }
    EXPECT_EQ(edited.count(), 4);
    // Setting a bit to its state, another role or column: no edit.
    EXPECT_TRUE(m.setData(m.index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(m.setData(m.index(0, 1), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(m.setData(m.index(0, 0), Qt::Checked, Qt::EditRole));
    EXPECT_EQ(edited.count(), 4);
    EXPECT_EQ(m.flags(m.index(0, 0)), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    EXPECT_EQ(m.flags(m.index(0, 2)), Qt::NoItemFlags);
    // Without a file table nothing is red and a reset zeroes the copy.
    m.setData(m.index(0, 0), Qt::Checked, Qt::CheckStateRole);
    m.setFileRanges(nullptr);
    EXPECT_FALSE(m.checkedAt(0));
    m.resetModel(true);
    EXPECT_EQ(m.modelRanges.ulUnicodeRange[0], 0u);

    // The code-page rows alone: bare numbers, empty reserved cells.
    OTFCharacterRangesModel c;
    auto tester2 = checkModel(&c);
    c.setRangeSupport(0x30);
    ASSERT_EQ(c.rowCount(), 64);
    EXPECT_EQ(c.headerData(1, Qt::Horizontal).toString(), "Code Page");
    EXPECT_EQ(c.data(c.index(0, 0)).toString(), "Code Page Bit 0");
    EXPECT_EQ(c.data(c.index(0, 1)).toString(), "1252");
    EXPECT_EQ(c.data(c.index(63, 1)).toString(), " 437");
    EXPECT_EQ(c.data(c.index(63, 3)).toString(), "US");
    for (int b = 9; b <= 47; ++b) {
        if (b >= 16 && b <= 21)
            continue;
        EXPECT_EQ(c.data(c.index(b, 1)).toString(), "") << b;
    }
    EXPECT_EQ(c.data(c.index(29, 3)).toString(), "Macintosh Character Set (US Roman)");
    EXPECT_EQ(statusOf(c, 0), "not available");
    c.numCodesExpected[0] = 215;
    c.numCodesFound[0] = 95;
    c.updateModel();
    EXPECT_EQ(statusOf(c, 0), "95 of 215 codes mapped");
    // Unicode rows first: the code-page rows name the page.
    OTFCharacterRangesModel both;
    both.setRangeSupport(0x11);
    EXPECT_EQ(both.data(both.index(both.ranges().numUnicodeEntries, 1)).toString(), "Code Page 1252");
    EXPECT_EQ(both.ranges().ibitAt(both.ranges().numUnicodeEntries), 128);
}

// A check only clears Unicode bits of ranges without a mapped code; bit 57
// follows the codes beyond U+FFFF; a dropped pending word returns to the file.
TEST(CharacterRangesModel, UpdateModelClearsAndBit57)
{
    OTFCharacterRangesModel m;
    auto tester = checkModel(&m);
    m.setRangeSupport(0x0F);
    SfntOS2Table file;
    std::memset(&file, 0, sizeof(file));
    file.ulUnicodeRange[0] = 0x3;         // Basic Latin, Latin-1
    file.ulUnicodeRange[1] = 1u << 25;    // bit 57
    m.setFileRanges(&file);
    m.resetModel(true);
    QSignalSpy column(&m, SIGNAL(columnChanged(int)));
    struct Case {
        int32_t basicLatin, beyond;
        uint32_t word0, word1;
    };
    const Case cases[] = {{10, 0, 0x1, 0}, {0, 3, 0x0, 1u << 25}, {5, 2, 0x1, 1u << 25}};
    for (const Case &k : cases) {
        for (NEW_UNICODE_RANGES &r : m.unicodeRanges) {
            r.NumUnicodesMapped = 0;
            if (!std::strcmp(r.descriptor, "Basic Latin"))
                r.NumUnicodesMapped = k.basicLatin;
            if (r.bitnumber == 57)
                r.NumUnicodesMapped = k.beyond;
        }
        m.updateModel();
        EXPECT_EQ(m.modelRanges.ulUnicodeRange[0], k.word0) << k.basicLatin;
        EXPECT_EQ(m.modelRanges.ulUnicodeRange[1], k.word1) << k.beyond;
        EXPECT_EQ(statusOf(m, rowOfBit(m, 57)), QString("%1 codes mapped").arg(k.beyond));
    }
    EXPECT_EQ(column.count(), 3);
    m.resetU1(true);
    EXPECT_EQ(m.modelRanges.ulUnicodeRange[1], 1u << 25);
    m.resetU0(false);
    EXPECT_EQ(m.modelRanges.ulUnicodeRange[0], 0x3u);
}

// ---------------------------------------------------------------- the language model

namespace {

// The index of a language in the model's tree, invalid when hidden.
QModelIndex languageIndex(const QZYNUnicodeLanguageModel &m, const char *script, const char *language)
{
    for (int s = 0; s < m.rowCount(); ++s) {
        const QModelIndex si = m.index(s, 0);
        if (m.data(si).toString() != script)
            continue;
        for (int l = 0; l < m.rowCount(si); ++l)
            if (m.data(m.index(l, 0, si)).toString() == language)
                return m.index(l, 0, si);
    }
    return QModelIndex();
}

QModelIndex scriptIndex(const QZYNUnicodeLanguageModel &m, const QString &script)
{
    for (int s = 0; s < m.rowCount(); ++s)
        if (m.data(m.index(s, 0)).toString() == script)
            return m.index(s, 0);
    return QModelIndex();
}

std::vector<int32_t> codesOf(const LANGUAGE_TABLE &l)
{
    return std::vector<int32_t>(l.unicodes, l.unicodes + l.number_of_unicodes);
}

QItemSelection selectionOf(const QModelIndex &i)
{
    return i.isValid() ? QItemSelection(i, i) : QItemSelection();
}

} // namespace

TEST(UnicodeLanguageModel, LevelsTextsAndSelections)
{
    QZYNUnicodeLanguageModel m;
    auto tester = checkModel(&m);
    ASSERT_NE(m.table(), nullptr);
    // The needed code points from a table of our own: the model rebuilds its
    // table at every check.
    std::unique_ptr<ScriptIndexTable, void (*)(ScriptIndexTable *)> reference(
        init_sprachen(), [](ScriptIndexTable *p) { free_ScriptIndexTable(&p); });
    ASSERT_NE(reference, nullptr);
    const ScriptIndexTable &t = *reference;
    // Unchecked: every script with languages and every language, gray.
    int withLanguages = 0;
    for (int32_t s = 0; s < t.number_of_scripts; ++s)
        withLanguages += t.ScriLangTab[s].number_of_languages > 0;
    EXPECT_EQ(m.rowCount(), withLanguages);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "Script / Language");
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Status");
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), "not available");
    EXPECT_EQ(m.data(m.index(0, 0), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::gray));
    EXPECT_EQ(m.existingUnicodesText(QItemSelection()), "Unicode Glyph Mapping: .../...");
    EXPECT_TRUE(m.existingUnicodes(selectionOf(m.index(0, 0))).isEmpty());
    m.showSupportLevels(false, false, false, false);
    EXPECT_EQ(m.rowCount(), withLanguages);

    // A Latin language checked with all its codes but 20, 21 and 0.
    const ScriptLanguageTable &latin = t.ScriLangTab[0];
    ASSERT_STREQ(latin.script_name, "Latin");
    const LANGUAGE_TABLE *big = nullptr;
    for (int32_t l = 0; l < latin.number_of_languages && !big; ++l)
        if (latin.langtab[l].number_of_unicodes > 60)
            big = &latin.langtab[l];
    ASSERT_NE(big, nullptr);
    const std::string name = big->language;
    m.showSupportLevels(true, true, true, true);
    struct Level {
        int drop;
        QColor colour;
    };
    for (const Level &k : {Level{20, Qt::yellow}, Level{21, Qt::red}, Level{0, Qt::green}}) {
        std::vector<int32_t> codes = codesOf(*big);
        codes.erase(codes.begin(), codes.begin() + k.drop);
        m.checkLanguageSupport(codes.data(), int32_t(codes.size()));
        const QModelIndex li = languageIndex(m, "Latin", name.c_str());
        ASSERT_TRUE(li.isValid()) << k.drop;
        const int n = big->number_of_unicodes;
        EXPECT_EQ(m.data(li.sibling(li.row(), 1)).toString(),
                  QString("%1 of %2 unicodes mapped (%3%)").arg(n - k.drop).arg(n).arg(100.0 * (n - k.drop) / n, 0, 'f', 1));
        EXPECT_EQ(m.data(li, Qt::BackgroundRole).value<QBrush>().color(), k.colour) << k.drop;
        const QString missing = m.missingUnicodesText(selectionOf(li));
        EXPECT_TRUE(missing.startsWith(QString("Unicode Glyph Mapping: Latin/%1\n").arg(QString::fromStdString(name))));
        if (k.drop == 0)
            EXPECT_TRUE(missing.endsWith("\nAll unicodes mapped, this language is fully supported."));
        else
            EXPECT_EQ(missing.count('\n'), k.drop + 1) << missing.toStdString();
        // The grid's codes: exactly the mapped ones of the language.
        const zynselection<uint32_t> set = m.existingUnicodes(selectionOf(li));
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(set.is_selected(uint32_t(big->unicodes[i])), i >= k.drop);
    }
    // The script sentences: Latin has a complete language; with Latin codes
    // only, Cyrillic misses everything.
    std::vector<int32_t> codes = codesOf(*big);
    m.checkLanguageSupport(codes.data(), int32_t(codes.size()));
    const QModelIndex latinRow = scriptIndex(m, "Latin");
    EXPECT_TRUE(m.data(latinRow.sibling(latinRow.row(), 1)).toString().contains(QRegularExpression("^[1-9][0-9]* of [0-9]+ languages complete$")));
    EXPECT_EQ(m.data(latinRow, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::green));
    int32_t complete = 0, missingCount = 0, total = 0;
    ASSERT_TRUE(m.checked(&complete, &missingCount, &total));
    int32_t all = 0;
    for (int32_t s = 0; s < t.number_of_scripts; ++s)
        all += t.ScriLangTab[s].number_of_languages;
    EXPECT_EQ(total, all);
    const QModelIndex cyr = scriptIndex(m, "Cyrillic");
    ASSERT_TRUE(cyr.isValid());
    const ScriptLanguageTable *cyrillic = nullptr;
    for (int32_t s = 0; s < t.number_of_scripts; ++s)
        if (!std::strcmp(t.ScriLangTab[s].script_name, "Cyrillic"))
            cyrillic = &t.ScriLangTab[s];
    ASSERT_NE(cyrillic, nullptr);
    EXPECT_EQ(m.data(cyr.sibling(cyr.row(), 1)).toString(),
              QString("all of %1 languages missing").arg(cyrillic->number_of_languages));
    EXPECT_EQ(m.data(cyr, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::red));
    // Hide missing languages: the missing script stays without children;
    // hide missing scripts too: it goes.
    m.showSupportLevels(true, false, true, true);
    ASSERT_TRUE(scriptIndex(m, "Cyrillic").isValid());
    EXPECT_EQ(m.rowCount(scriptIndex(m, "Cyrillic")), 0);
    m.showSupportLevels(false, true, true, true);
    EXPECT_FALSE(scriptIndex(m, "Cyrillic").isValid());
    // Hiding complete languages removes them; the script row keeps others.
    m.showSupportLevels(true, true, true, false);
    EXPECT_FALSE(languageIndex(m, "Latin", name.c_str()).isValid());
    m.showSupportLevels(true, true, true, true);

    // A faulty script: every Cyrillic language misses one code they share.
    std::set<int32_t> shared(cyrillic->langtab[0].unicodes,
                             cyrillic->langtab[0].unicodes + cyrillic->langtab[0].number_of_unicodes);
    std::set<int32_t> unionCodes;
    for (int32_t l = 0; l < cyrillic->number_of_languages; ++l) {
        const LANGUAGE_TABLE &lt = cyrillic->langtab[l];
        std::set<int32_t> mine(lt.unicodes, lt.unicodes + lt.number_of_unicodes), keep;
        for (int32_t c : shared)
            if (mine.count(c))
                keep.insert(c);
        shared.swap(keep);
        unionCodes.insert(mine.begin(), mine.end());
    }
    ASSERT_FALSE(shared.empty());
    unionCodes.erase(*shared.begin());
    std::vector<int32_t> faulty(unionCodes.begin(), unionCodes.end());
    m.checkLanguageSupport(faulty.data(), int32_t(faulty.size()));
    const QModelIndex cyr2 = scriptIndex(m, "Cyrillic");
    EXPECT_EQ(m.data(cyr2.sibling(cyr2.row(), 1)).toString(),
              QString("%1 of %1 languages faulty").arg(cyrillic->number_of_languages));
    EXPECT_EQ(m.data(cyr2, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
    // The union of a script row: the mapped codes of its shown languages.
    const zynselection<uint32_t> scriptSet = m.existingUnicodes(selectionOf(cyr2));
    EXPECT_FALSE(scriptSet.is_selected(uint32_t(*shared.begin())));
    EXPECT_TRUE(scriptSet.is_selected(uint32_t(faulty.front())));
    EXPECT_EQ(m.missingUnicodesText(selectionOf(cyr2)), "Unicode Glyph Mapping: Cyrillic/...");

    // A language that needs no code points: 0 of 0, 100.0 %, complete.
    LANGUAGE_TABLE none = {};
    none.language = const_cast<char *>("none");
    EXPECT_EQ(m.languageData(none, 1, Qt::DisplayRole).toString(), "0 of 0 unicodes mapped (100.0%)");
    EXPECT_EQ(m.supportLevel(none), 3);

    // The missing lines of U+00E9 and U+20B9F (beyond the BMP), from a
    // language needing each: the reference table has languages needing
    // both, and one without them fails here rather than passing unchecked.
    for (const int32_t code : {0xE9, 0x20B9F}) {
        QString script, language;
        for (int32_t s = 0; s < t.number_of_scripts && language.isEmpty(); ++s)
            for (int32_t l = 0; l < t.ScriLangTab[s].number_of_languages && language.isEmpty(); ++l) {
                const LANGUAGE_TABLE &lt = t.ScriLangTab[s].langtab[l];
                if (std::binary_search(lt.unicodes, lt.unicodes + lt.number_of_unicodes, code)) {
                    script = t.ScriLangTab[s].script_name;
                    language = lt.language;
                }
            }
        ASSERT_FALSE(language.isEmpty()) << "no language of the reference table needs 0x" << std::hex << code;
        const int32_t other = 0x41;
        m.checkLanguageSupport(&other, 1);
        const QModelIndex li = languageIndex(m, script.toLatin1().constData(), language.toLatin1().constData());
        ASSERT_TRUE(li.isValid());
        const QString text = m.missingUnicodesText(selectionOf(li));
        const char32_t c = char32_t(code);
        const QString line = QString("\n0x%1 '%2' (%3)")
                                 .arg(code == 0xE9 ? "00e9" : "20b9f", QString::fromUcs4(&c, 1),
                                      QString::fromLatin1(unicode2name(code)));
        EXPECT_TRUE(text.contains(line + "\n") || text.endsWith(line)) << line.toStdString();
        if (code == 0xE9)
            EXPECT_TRUE(line.contains(QString::fromUtf8("'é'")));
    }
    // Back to unchecked.
    m.checkLanguageSupport(nullptr, 0);
    EXPECT_FALSE(m.checked());
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), "not available");
}

// ---------------------------------------------------------------- real fonts

namespace {

struct RealFont {
    const char *file;
    unsigned number;
};
const RealFont RealFonts[] = {{"DejaVuSans.ttf", 0}, {"FreeSerif.otf", 0}, {"NotoSansCJK-Regular.ttc", 0}};

uint32_t wordOf(QZYNffXLineEdit *e)
{
    bool ok = false;
    const QString t = e->text();
    const uint32_t v = t.startsWith("0x") ? t.mid(2).toUInt(&ok, 16) : t.toUInt(&ok);
    EXPECT_TRUE(ok) << t.toStdString();
    return v;
}

} // namespace

// The pending Unicode words are the stored ones less the bits fontTools'
// pruning clears, bit 57 from the cmap; every row's count is fontTools'
// cmap counted by the table's blocks; the statistics line is fontTools'.
// The code-page words follow the shares the page shows.
TEST_F(CoverageTest, RangesOfRealFontsMatchFontTools)
{
    for (const RealFont &rf : RealFonts) {
        SCOPED_TRACE(rf.file);
        const FontToolsRanges ft = fontToolsRanges(fontPath(rf.file), rf.number, rf.file);
        ASSERT_FALSE(ft.codes.empty());
        std::unique_ptr<QZYNffOTF> f = openInstalled(rf.file);
        std::unique_ptr<OTFChecker> w = checkerOn(f.get(), rf.number);
        OTFCheckerCharacterRanges *uni = w->m_checkunicode, *cp = w->m_checkcodepage;
        // Bound words: the stored ones.
        for (int k = 0; k < 6; ++k) {
            const OTFCheckerCharacterRanges *page = k < 4 ? uni : cp;
            EXPECT_EQ(wordOf(page->rows()[size_t(k)].edit), ft.stored[k]) << k;
        }
        const std::string out = captureOut([&] {
            click(uni->m_check_button);
            click(cp->m_check_button);
        });
        EXPECT_EQ(out, "");
        bool beyond = false;
        for (uint32_t c : ft.codes)
            beyond |= c > 0xFFFF;
        for (int k = 0; k < 4; ++k) {
            uint32_t expected = ft.pruned[k];
            if (k == 1)
                expected = beyond ? expected | (1u << 25) : expected & ~(1u << 25);
            QZYNffXLineEdit *e = uni->rows()[size_t(k)].edit;
            EXPECT_EQ(wordOf(e), expected) << k;
            EXPECT_EQ(e->mediator.isChecked(), expected != ft.stored[k]) << k;
        }
        // Every Unicode row's count from fontTools' codes.
        const std::vector<int32_t> counts = blockCounts(ft.codes);
        const OTFCharacterRangesModel &um = *uni->rangesModel();
        for (int r = 0; r < um.rowCount(); ++r) {
            const OTFCharacterRangesModel::RangeInfo &e = um.ranges().entryAt(r);
            const NEW_UNICODE_RANGES &row = um.unicodeRanges[size_t(e.tableRow)];
            EXPECT_EQ(row.NumUnicodesMapped, counts[size_t(e.tableRow)]) << row.descriptor;
            if (row.bitnumber == 57)
                EXPECT_EQ(statusOf(um, r), QString("%1 codes mapped").arg(counts[size_t(e.tableRow)]));
            else if (row.numAssignedUnicodes > 0)
                EXPECT_EQ(statusOf(um, r), QString("%1 of %2 codes mapped")
                                               .arg(counts[size_t(e.tableRow)])
                                               .arg(row.numAssignedUnicodes));
        }
        EXPECT_EQ(uni->m_statistics_label->text(),
                  QString("Unicode Statistics: %1 unicodes mapped to %2 of %3 glyphs, %4 glyphs unmapped.")
                      .arg(ft.mappings)
                      .arg(ft.gids)
                      .arg(ft.glyphs)
                      .arg(ft.glyphs - ft.gids));
        // Code pages: the found counts from fontTools' codes, and each
        // offered bit of word 1 follows its share.
        CodePageRanges *cpr = init_codepageranges();
        ASSERT_NE(cpr, nullptr);
        const std::set<uint32_t> have(ft.codes.begin(), ft.codes.end());
        const OTFCharacterRangesModel &cm = *cp->rangesModel();
        const uint32_t offered = wordOf(cp->rows()[4].edit);
        for (int b = 0; b < 64; ++b) {
            const CodePage &page = cpr->codepage[b];
            int32_t found = 0;
            for (int32_t i = 0; page.Unicodes && i < page.NumOfUnicodes; ++i)
                found += have.count(uint32_t(page.Unicodes[i])) ? 1 : 0;
            EXPECT_EQ(cm.numCodesFound[b], found) << b;
            EXPECT_EQ(cm.numCodesExpected[b], page.NumOfUnicodes) << b;
            if (page.NumOfUnicodes > 0)
                EXPECT_EQ(statusOf(cm, b), QString("%1 of %2 codes mapped").arg(found).arg(page.NumOfUnicodes));
            if (b < 32 && page.Unicodes && page.NumOfUnicodes > 0 && b != 0) {
                const int32_t threshold = int32_t(std::lround(double(page.NumOfUnicodes) * page.percentage_coverage / 100.0));
                EXPECT_EQ((offered >> b) & 1, found >= threshold ? 1u : 0u) << "code page bit " << b;
            }
        }
        free_codepageranges(cpr);
        EXPECT_EQ(wordOf(cp->rows()[5].edit), 0u);
        w->m_checker_tab->setCurrentWidget(uni->parentWidget());
        saveShot(*w, QString("checker_unicode_%1").arg(QString(rf.file).section('.', 0, 0)));
        w->m_checker_tab->setCurrentWidget(cp->parentWidget());
        saveShot(*w, QString("checker_codepage_%1").arg(QString(rf.file).section('.', 0, 0)));
    }
}

// As a user on a copy of DejaVu Sans whose OS/2 claims a range in which it
// maps no code: Check offers the word without that bit and the row turns
// red; a click on the value drops it; unticking the row's box offers it
// again; ticking an uncovered bit offers that; Uncheck, Check, Apply; the
// saved file holds exactly the applied words.
TEST_F(CoverageTest, UnicodeAndCodePagePagesAsAUser)
{
    const std::string path = copyToTemp(fontPath("DejaVuSans.ttf"), "ranges-user.ttf");
    std::unique_ptr<QZYNffOTF> f = openFont(path, 0);
    QZYNffNode *font = QZYNffOTF::OTFMainNode(f.get(), 0);
    const FontToolsRanges ft = fontToolsRanges(fontPath("DejaVuSans.ttf"), 0, "DejaVuSans.ttf");
    // The lowest bit of words 3 and 4 that DejaVu neither sets nor covers.
    const std::vector<int32_t> counts = blockCounts(ft.codes);
    int32_t mapped[128] = {0};
    for (int i = 0; i < NUM_NEW_UNICODE_RANGES; ++i)
        mapped[NewUnicodeRanges[i].bitnumber] += counts[size_t(i)];
    int claimBit = -1;
    for (int b = 64; b < 123 && claimBit < 0; ++b)
        if (!mapped[b] && !((ft.stored[b / 32] >> (b % 32)) & 1))
            claimBit = b;
    ASSERT_GE(claimBit, 0);
    const int k = claimBit / 32;
    const uint32_t claimed = ft.stored[k] | (1u << (claimBit % 32));
    const std::string field = "OS2/Struct/ulUnicodeRange" + std::to_string(k + 1);
    captureOut([&] { font->changeINumber(field.c_str(), int(claimed), true); });
    std::unique_ptr<OTFChecker> w = checkerOn(f.get());
    OTFCheckerCharacterRanges *uni = w->m_checkunicode;
    w->m_checker_tab->setCurrentWidget(uni->parentWidget());
    OTFCharacterRangesModel &m = *uni->rangesModel();
    auto tester = checkModel(&m);
    QZYNffXLineEdit *ucr4 = uni->rows()[size_t(k)].edit;
    EXPECT_EQ(wordOf(ucr4), claimed);
    // The statistics line waits for a check; code-page tab has none.
    EXPECT_EQ(uni->m_statistics_label->text(), "Unicode Statistics: not available.");
    EXPECT_TRUE(w->m_checkcodepage->m_statistics_label->isHidden());
    EXPECT_FALSE(uni->m_statistics_label->isHidden());
    EXPECT_TRUE(w->m_checkcodepage->m_ucr1_edit->isHidden());
    EXPECT_TRUE(uni->m_cpr1_edit->isHidden());

    EXPECT_EQ(captureOut([&] { click(uni->m_check_button); }), "");
    EXPECT_TRUE(uni->isCalculated());
    EXPECT_EQ(uni->m_message_label->text(), "Click on values you don't want to apply.");
    EXPECT_TRUE(ucr4->mediator.isChecked());
    EXPECT_TRUE(red(ucr4));
    EXPECT_TRUE(ucr4->isReadOnly());
    EXPECT_EQ(wordOf(ucr4), ft.stored[k]);
    const int r122 = rowOfBit(m, claimBit);
    EXPECT_EQ(m.data(m.index(r122, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(m.data(m.index(r122, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_EQ(statusOf(m, r122), QString("0 of %1 codes mapped").arg(m.unicodeRanges[size_t(m.ranges().entryAt(r122).tableRow)].numAssignedUnicodes));
    saveShot(*w, "checker_unicode_checked");
    // A click on the red value: the stored word and bit come back.
    click(ucr4);
    EXPECT_FALSE(ucr4->mediator.isChecked());
    EXPECT_EQ(wordOf(ucr4), claimed);
    EXPECT_EQ(m.data(m.index(r122, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(m.data(m.index(r122, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
    // Unticking the box through the table offers the word again.
    QTableView *table = uni->m_ranges_table;
    table->scrollTo(m.index(r122, 0));
    const QRect cell = table->visualRect(m.index(r122, 0));
    QStyleOptionViewItem option;
    option.initFrom(table);
    option.rect = cell;
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    EXPECT_EQ(m.data(m.index(r122, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_TRUE(ucr4->mediator.isChecked());
    EXPECT_EQ(wordOf(ucr4), ft.stored[k]);
    // Ticking a bit of a covered range the file lacks: the word offers it.
    int rUncovered = -1;
    for (int r = 0; r < m.ranges().numUnicodeEntries && rUncovered < 0; ++r)
        if (m.ranges().ibitAt(r) < 32 && !os2RangeBit(m.fileTable(), m.ranges().ibitAt(r)))
            rUncovered = r;
    ASSERT_GE(rUncovered, 0);
    const int bit = m.ranges().ibitAt(rUncovered);
    m.setData(m.index(rUncovered, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(wordOf(uni->m_ucr1_edit), ft.stored[0] | (1u << bit));
    EXPECT_TRUE(uni->m_ucr1_edit->mediator.isChecked());
    // Uncheck drops all; Check again reuses the calculation.
    uni->uncheckRanges();
    EXPECT_TRUE(uni->m_message_label->text().isEmpty());
    EXPECT_FALSE(ucr4->mediator.isChecked());
    EXPECT_FALSE(uni->m_ucr1_edit->mediator.isChecked());
    for (int r = 0; r < m.rowCount(); ++r)
        ASSERT_FALSE(m.checkedAt(r)) << r;
    click(uni->m_check_button);
    EXPECT_TRUE(ucr4->mediator.isChecked());
    // The code-page page: the library's corrections as pending words.
    OTFCheckerCharacterRanges *cp = w->m_checkcodepage;
    EXPECT_EQ(captureOut([&] { click(cp->m_check_button); }), "");
    const bool cpPending = cp->m_cpr1_edit->mediator.isChecked() || cp->m_cpr2_edit->mediator.isChecked();
    EXPECT_EQ(cp->m_message_label->text(), cpPending ? "Click on values you don't want to apply." : "All values match.");
    const uint32_t cp1 = wordOf(cp->m_cpr1_edit), cp2 = wordOf(cp->m_cpr2_edit);
    // Apply both; the other page's words follow the file.
    captureOut([&] {
        click(uni->m_apply_button);
        click(cp->m_apply_button);
    });
    EXPECT_TRUE(uni->m_message_label->text().isEmpty());
    EXPECT_FALSE(ucr4->mediator.isChecked());
    EXPECT_EQ(wordOf(ucr4), ft.stored[k]);
    for (int r = 0; r < m.rowCount(); ++r)
        ASSERT_FALSE(m.checkedAt(r)) << r;
    EXPECT_FALSE(uni->isCalculated());
    // Saved through the real save path.
    const std::string saved = tempDir() + "/ranges-saved.ttf";
    captureOut([&] { EXPECT_EQ(f->saveAs(QString::fromStdString(saved)), 1); });
    EXPECT_EQ(fontToolsEval(saved, "' '.join(str(getattr(f['OS/2'], n)) for n in ('ulUnicodeRange1', 'ulUnicodeRange2', "
                                   "'ulUnicodeRange3', 'ulUnicodeRange4', 'ulCodePageRange1', 'ulCodePageRange2'))"),
              std::to_string(ft.stored[0]) + " " + std::to_string(ft.stored[1]) + " " + std::to_string(ft.stored[2]) +
                  " " + std::to_string(ft.stored[3]) + " " + std::to_string(cp1) + " " + std::to_string(cp2));
    EXPECT_TRUE(otsSanitizes(saved));

    // The printed report: headings, the words and the rows with their counts.
    const QString pdf = pdfPath("checker-unicode-report");
    {
        ModalAnswers answers([&](const QZYNModal::Request &r) { return printAnswer(r, pdf); });
        click(uni->m_check_button);
        click(uni->m_print_button);
        ASSERT_EQ(answers.requests.size(), 1u);
        EXPECT_EQ(answers.requests[0].printOptions, QAbstractPrintDialog::PrintToFile);
    }
    // Cells wrap in the printed table: the text is read with its blanks
    // and line ends taken together.
    const QString text = pdfText(pdf).simplified();
    EXPECT_TRUE(text.contains("'OS/2' Table Character Ranges, entrywise")) << text.toStdString();
    EXPECT_TRUE(text.contains("'OS/2' Table Character Ranges, bitwise"));
    EXPECT_TRUE(text.contains("Unicode - Unicode") || text.contains("- Unicode"));
    EXPECT_TRUE(text.contains("ulUnicodeRange4"));
    EXPECT_TRUE(text.contains("[x] Unicode Bit 0")) << text.left(3000).toStdString();
    EXPECT_TRUE(text.contains(statusOf(m, 0).section(' ', 0, 2))) << statusOf(m, 0).toStdString();
    renderShot(pdf, "checker_unicode_report");
    // A cancelled dialog prints nothing.
    {
        ModalAnswers answers(QMessageBox::Cancel);
        click(cp->m_print_button);
        EXPECT_EQ(answers.requests.size(), 1u);
    }
    const QString cpPdf = pdfPath("checker-codepage-report");
    {
        ModalAnswers answers([&](const QZYNModal::Request &r) { return printAnswer(r, cpPdf); });
        click(cp->m_print_button);
    }
    const QString cpText = pdfText(cpPdf).simplified();
    EXPECT_TRUE(cpText.contains("ulCodePageRange1")) << cpText.left(2000).toStdString();
    EXPECT_TRUE(cpText.contains("IBM Cyrillic; primarily"));
    EXPECT_EQ(cpText.count("Code Page Bit"), 64);
    EXPECT_TRUE(cpText.contains(statusOf(*cp->rangesModel(), 0).section(' ', 0, 2)));
}

// A version 0 'OS/2' (no code-page words): the code-page edits show "none"
// and are never offered, the version stays, the Unicode page works.
TEST_F(CoverageTest, VersionZeroOS2)
{
    const std::string path = tempDir() + "/os2-v0.ttf";
    ASSERT_EQ(runCommand(fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; f=TTFont(sys.argv[1]); "
                                             "f['OS/2'].version=0; f.save(sys.argv[2])\" '" +
                         fontPath("DejaVuSans.ttf") + "' '" + path + "'"),
              0);
    std::unique_ptr<QZYNffOTF> f = openFont(path, 0);
    std::unique_ptr<OTFChecker> w = checkerOn(f.get());
    OTFCheckerCharacterRanges *cp = w->m_checkcodepage, *uni = w->m_checkunicode;
    for (QZYNffXLineEdit *e : {cp->m_cpr1_edit, cp->m_cpr2_edit}) {
        EXPECT_EQ(e->text(), "none");
        EXPECT_FALSE(e->isEnabled());
    }
    std::string out = captureOut([&] {
        click(cp->m_check_button);
        click(uni->m_check_button);
    });
    EXPECT_EQ(out, "");
    EXPECT_FALSE(cp->m_cpr1_edit->mediator.isChecked());
    EXPECT_EQ(cp->m_message_label->text(), "All values match.");
    for (int r = 0; r < cp->rangesModel()->rowCount(); ++r)
        ASSERT_FALSE(cp->rangesModel()->checkedAt(r)) << r;
    EXPECT_TRUE(uni->m_statistics_label->text().startsWith("Unicode Statistics: 5918 unicodes"));
    captureOut([&] {
        click(uni->m_apply_button);
        click(cp->m_apply_button);
    });
    const std::string saved = tempDir() + "/os2-v0-saved.ttf";
    captureOut([&] { EXPECT_EQ(f->saveAs(QString::fromStdString(saved)), 1); });
    EXPECT_EQ(fontToolsEval(saved, "f['OS/2'].version"), "0");
    EXPECT_TRUE(otsSanitizes(saved));
    w->m_checker_tab->setCurrentWidget(cp->parentWidget());
    saveShot(*w, "checker_codepage_os2v0");
}

// No 'OS/2', a damaged one, no Unicode 'cmap' subtable, a damaged 'cmap':
// the message, "none" edits, the failure text naming the table.
TEST_F(CoverageTest, MissingAndDamagedTables)
{
    const std::string shortOS2 = dejaVuTable("OS/2").substr(0, 12);
    const std::string cmap = dejaVuTable("cmap");
    std::string badCmap = cmap.substr(0, 16);
    // A cmap whose only subtable is Macintosh Roman: no Unicode mapping.
    std::string macCmap;
    {
        const std::string cmd = fontToolsPython() +
                                " -c \"import sys; from fontTools.ttLib import TTFont; f=TTFont(sys.argv[1]); "
                                "c=f['cmap']; c.tables=[t for t in c.tables if t.platformID==1]; f.save(sys.argv[2])\" '" +
                                fontPath("DejaVuSans.ttf") + "' '" + tempDir() + "/mac-cmap.ttf'";
        ASSERT_EQ(runCommand(cmd), 0);
    }
    struct Case {
        std::string path;
        bool os2Edits;
        const char *failedTable;
    };
    const Case cases[] = {
        {dejaVuVariant("OS/2", nullptr, "no-os2.ttf"), false, nullptr},
        {dejaVuVariant("OS/2", &shortOS2, "bad-os2.ttf"), false, "'OS2'"},
        {tempDir() + "/mac-cmap.ttf", true, nullptr},
        {dejaVuVariant("cmap", &badCmap, "bad-cmap.ttf"), true, "'cmap'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        std::unique_ptr<QZYNffOTF> f = openFont(c.path);
        std::unique_ptr<OTFChecker> w = checkerOn(f.get());
        OTFCheckerCharacterRanges *uni = w->m_checkunicode;
        if (!c.os2Edits)
            for (QZYNffXLineEdit *e : {uni->m_ucr1_edit, uni->m_ucr4_edit, w->m_checkcodepage->m_cpr1_edit}) {
                EXPECT_EQ(e->text(), "none");
                EXPECT_FALSE(e->isEnabled());
            }
        std::string out = captureOut([&] { click(uni->m_check_button); });
        EXPECT_EQ(out.rfind("[ERROR] Calculation of character ranges failed.\n", 0), 0u) << out;
        EXPECT_FALSE(uni->m_ucr1_edit->mediator.isChecked());
        if (c.failedTable)
            EXPECT_TRUE(uni->m_message_label->text().contains(c.failedTable)) << uni->m_message_label->text().toStdString();
        else
            EXPECT_TRUE(uni->m_message_label->text().isEmpty());
        const bool noUnicode = c.path.find("cmap") != std::string::npos;
        if (noUnicode)
            EXPECT_EQ(uni->m_statistics_label->text(), "Uniocde Statistics: not available.");
        // The Language page: no Unicode encoding, no status.
        OTFCheckerLanguage *lang = w->m_checklanguage;
        out = captureOut([&] { click(lang->m_check_button); });
        if (noUnicode) {
            EXPECT_TRUE(lang->m_message_label->text().startsWith("Status information not available."));
            if (c.failedTable)
                EXPECT_TRUE(lang->m_message_label->text().contains("'cmap'"));
        } else {
            EXPECT_TRUE(lang->m_message_label->text().contains(" languages, "));
        }
        if (!c.failedTable)
            EXPECT_EQ(out.find("[ERROR]"), std::string::npos) << out;
    }
}

// The Language page as a user on DejaVu Sans: Check, the summary, the
// filters, selections (heading, grid, missing list), the three prints, a
// change in 'cmap' unchecking the page, a change elsewhere keeping it.
TEST_F(CoverageTest, LanguagePageAsAUser)
{
    const std::string path = copyToTemp(fontPath("DejaVuSans.ttf"), "language-user.ttf");
    std::unique_ptr<QZYNffOTF> f = openFont(path, 0);
    std::unique_ptr<OTFChecker> w = checkerOn(f.get());
    w->show();
    EXPECT_EQ(w->m_checker_tab->currentIndex(), w->m_checker_tab->count() - 1);
    OTFCheckerLanguage *page = w->m_checklanguage;
    QZYNUnicodeLanguageModel &m = *page->languageModel();
    auto tester = checkModel(&m);
    EXPECT_EQ(page->m_message_label->text(), "Please press the check button.");
    EXPECT_TRUE(page->m_fontwidget_label->text().startsWith("Glyph Set: "));
    QTreeView *tree = page->m_language_tree;
    // Before a check a selection empties the grid.
    tree->setCurrentIndex(m.index(0, 0));
    EXPECT_EQ(page->m_fontwidget->codeRanges().count(), 1u);
    EXPECT_TRUE(page->m_fontwidget->codeRanges().is_selected(0xFFFFFFFFu));

    EXPECT_EQ(captureOut([&] { click(page->m_check_button); }), "");
    int32_t complete = 0, missing = 0, total = 0;
    ASSERT_TRUE(m.checked(&complete, &missing, &total));
    EXPECT_EQ(page->m_message_label->text(), QString("%1 languages, %2 complete, %3 faulty, %4 missing")
                                                 .arg(total).arg(complete).arg(total - complete - missing).arg(missing));
    EXPECT_GT(complete, 20);
    // The selected language: the heading, its mapped codes in the grid and
    // its missing list, the file path first.
    const QModelIndex latin = m.index(0, 0);
    ASSERT_EQ(m.data(latin).toString(), "Latin");
    const QModelIndex first = m.index(0, 0, latin);
    tree->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QString language = m.data(first).toString();
    EXPECT_EQ(page->m_fontwidget_label->text(), "Unicode Glyph Mapping: Latin/" + language);
    EXPECT_EQ(page->m_missing_view->lines().value(0), QString::fromStdString(path));
    EXPECT_EQ(page->m_missing_view->lines().value(1), "Unicode Glyph Mapping: Latin/" + language);
    const zynselection<uint32_t> codes = m.existingUnicodes(QItemSelection(first, first));
    EXPECT_EQ(page->m_fontwidget->codeRanges().rangeArray(), codes.rangeArray());
    saveShot(*w, "checker_language_selected");
    // A script row: the union of its shown languages, the heading only.
    tree->selectionModel()->select(latin, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(page->m_fontwidget_label->text(), "Unicode Glyph Mapping: Latin/...");
    EXPECT_EQ(page->m_missing_view->lines(), (QStringList{QString::fromStdString(path), "Unicode Glyph Mapping: Latin/..."}));
    // Hide complete: complete languages go, at once.
    const int latinShown = m.rowCount(m.index(0, 0));
    clickCheckBox(page->m_complete_checkbox);
    EXPECT_LT(m.rowCount(scriptIndex(m, "Latin")), latinShown);
    for (int s = 0; s < m.rowCount(); ++s)
        for (int l = 0; l < m.rowCount(m.index(s, 0)); ++l)
            ASSERT_NE(m.data(m.index(l, 0, m.index(s, 0)), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::green));
    saveShot(*w, "checker_language_hide_complete");
    // The settings keep the boxes.
    w->settingsIO(QZYNSettings::Write);
    EXPECT_TRUE(uSet.value("/display/checker/language/complete", false).toBool());
    EXPECT_FALSE(uSet.value("/display/checker/language/faulty", true).toBool());
    {
        std::unique_ptr<OTFChecker> again = checkerOn(f.get());
        EXPECT_TRUE(again->m_checklanguage->m_complete_checkbox->isChecked());
        EXPECT_FALSE(again->m_checklanguage->m_misscri_checkbox->isChecked());
    }
    // A box stored as anything but a switch is left unread (as the window
    // had it); "1" and "0", as typed by hand, are read.
    uSet.setValue("/display/checker/language/complete", "maybe");
    uSet.setValue("/display/checker/language/misscri", "1");
    {
        std::unique_ptr<OTFChecker> again = checkerOn(f.get());
        EXPECT_FALSE(again->m_checklanguage->m_complete_checkbox->isChecked());
        EXPECT_TRUE(again->m_checklanguage->m_misscri_checkbox->isChecked());
    }
    uSet.setValue("/display/checker/language/misscri", false);
    clickCheckBox(page->m_complete_checkbox);

    // Prints: the status table, the grid, the missing list.
    tree->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QString status = pdfPath("checker-language-status"), glyphs = pdfPath("checker-language-glyphs"),
                  missingPdf = pdfPath("checker-language-missing");
    {
        ModalAnswers answers([&](const QZYNModal::Request &r) {
            return printAnswer(r, answers.requests.size() == 1 ? status : answers.requests.size() == 2 ? glyphs : missingPdf);
        });
        captureOut([&] {
            click(page->m_printstatus_button);
            click(page->m_printglyphs_button);
            click(page->m_printmissing_button);
        });
        EXPECT_EQ(answers.requests.size(), 3u);
    }
    const QString statusText = pdfText(status);
    EXPECT_TRUE(statusText.contains("Script / Language")) << statusText.left(400).toStdString();
    EXPECT_TRUE(statusText.contains("- Language"));
    // Every script and language name, the language rows repeating their script.
    EXPECT_TRUE(statusText.contains(language));
    EXPECT_GT(statusText.count("Latin"), m.rowCount(latin));
    renderShot(status, "checker_language_status");
    const QString glyphText = pdfText(glyphs);
    EXPECT_TRUE(glyphText.contains("Unicode Glyph Mapping: Latin/" + language)) << glyphText.left(400).toStdString();
    renderShot(glyphs, "checker_language_glyphs");
    EXPECT_TRUE(pdfText(missingPdf).contains("Unicode Glyph Mapping: Latin/" + language));

    // Check twice recomputes nothing; a change elsewhere keeps the check;
    // one in 'cmap' unchecks.
    QSignalSpy resets(&m, SIGNAL(modelReset()));
    click(page->m_check_button);
    EXPECT_EQ(resets.count(), 0);
    QZYNffNode *font = QZYNffOTF::OTFMainNode(f.get(), 0);
    captureOut([&] { font->changeINumber("OS2/Struct/usWeightClass", 500, true); });
    EXPECT_TRUE(m.checked());
    std::string changed = captureOut([&] { font->changeINumber("cmap/List#0/GlyphMapping#0/GID", 3, true); });
    EXPECT_FALSE(m.checked()) << changed;
    EXPECT_EQ(page->m_message_label->text(), "Please press the check button.");
    page->uncheckLanguages();
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), "not available");
}

// Another font of a collection rebinds every coverage page and drops the check.
TEST_F(CoverageTest, AnotherFontOfACollectionRebinds)
{
    std::unique_ptr<QZYNffOTF> f = openInstalled("NotoSansCJK-Regular.ttc");
    std::unique_ptr<OTFChecker> w = checkerOn(f.get(), 0);
    OTFCheckerCharacterRanges *uni = w->m_checkunicode;
    OTFCheckerLanguage *lang = w->m_checklanguage;
    captureOut([&] {
        click(uni->m_check_button);
        click(lang->m_check_button);
    });
    EXPECT_TRUE(uni->isCalculated());
    EXPECT_TRUE(lang->languageModel()->checked());
    w->m_ttc_combo->setCurrentIndex(2);
    captureOut([&] { emit w->m_ttc_combo->activated(2); });
    EXPECT_FALSE(uni->isCalculated());
    EXPECT_FALSE(lang->languageModel()->checked());
    EXPECT_TRUE(uni->m_message_label->text().isEmpty());
    const QByteArray font2 = QZYNffOTF::OTFMainNodePath(f.get(), 2);
    for (const auto &row : uni->rows())
        EXPECT_TRUE(QByteArray(row.edit->mediator.xnode().path()).startsWith(font2 + "/"));
    EXPECT_EQ(QByteArray(lang->xnode().path()), font2 + "/cmap");
    EXPECT_EQ(lang->m_fontwidget->fontIndex(), 2u);
    captureOut([&] { click(uni->m_check_button); });
    EXPECT_TRUE(uni->m_statistics_label->text().startsWith("Unicode Statistics: "));
    saveShot(*w, "checker_language_cjk");
}

} // namespace test_otfcheckercoverage
} // namespace
