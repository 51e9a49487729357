// Glyph sets of a font view over real fonts: encodings filtered by code and
// selector ranges (compared with fontTools' cmap), glyph order, searches,
// stepping, highlighting with the keyboard modifiers, highlight texts and
// URLs, the SMF element orders and rebinding.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "qttesthelpers.h"
#include "fonttables.h"
#include "qzynffcharset.h"
#include "qzynffotf.h"
#include "qzynsmf.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_charset {

using namespace velmotest;

namespace {

QString font(const char *name)
{
    return QString::fromStdString(fontPath(name));
}

ZYNCode code(uint32_t n)
{
    ZYNCode c;
    uclCodeSetNumber(&c, n);
    return c;
}

ZYNCode codeVarsel(uint32_t n, uint32_t vs)
{
    ZYNCode c;
    uclCodeSetNbvs(&c, n, vs);
    return c;
}

// A code list of (code, glyph) pairs, loaded and with 4-byte numbers.
struct CodeList
{
    ZYNCodeGidList list;
    // Fills in a fixed sequence: begin with the final count, one uclFillNext per pair in the given
    // order, then end. Codes are not sorted and duplicates stay, which the search tests rely on.
    // Pass UCLVarType when the codes carry variation selectors; the default suits plain numbers.
    CodeList(const std::vector<std::pair<ZYNCode, uint32_t>> &pairs, UCLCodeType type = UCLNumType)
    {
        uclInit(&list);
        uclFillBeginS(&list, UCLSize(pairs.size()));
        for (const auto &p : pairs) {
            UCLEntry *e = uclFillNext(&list);
            ZYNGid g = zynGidNumber(p.second);
            uclEntrySetCode(e, &p.first);
            uclEntrySetGid(e, &g);
        }
        uclFillEnd(&list);
        uclAttrSetCode(&list, type, 4);
        uclAttrSetGid(&list, UCLNumType, 4);
        uclAttrSetFlags(&list, 1, 2);
    }
    ~CodeList() { uclExit(&list); }
};

// The Unicode subtable of a font as fontTools reads it, the full repertoire
// one before the BMP one: its mappings in code order.
std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> toolsUnicode(const std::string &path)
{
    // The outer loop runs over encodings, not subtables, so a 3/10 subtable wins over a 3/1 one
    // wherever they stand in the font. With neither present the result is empty, so the caller
    // asserts on that before indexing into it.
    const std::vector<ToolsCmapSubtable> tables = fontToolsCmap(path, 0);
    for (int enc : {10, 1})
        for (const ToolsCmapSubtable &s : tables)
            if (s.plat == 3 && s.enc == enc)
                return s.mappings;
    return {};
}

// SetUp runs before each test, so the settings that the SMF test writes start from an isolated
// state.
class Charset : public ::testing::Test
{
protected:
    void SetUp() override { isolateSettings(); }
};

} // namespace

TEST_F(Charset, UnicodeEncodingFilteredByCodeRanges)
{
    const std::string path = fontPath("DejaVuSans.ttf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffCharset cs;
    cs.changeFontInfo(&f, 0);
    const int uni = f.encodingUnicodeIndex(0);
    // Checked before the cast below: a negative index turned into uint32_t would become a huge
    // encoding number.
    ASSERT_GE(uni, 0);
    bool inUse = false;
    // The lambda captures by reference, so the result of the selection comes back through inUse.
    captureOut([&] { inUse = cs.selectFontEncoding(uint32_t(uni)); });
    ASSERT_TRUE(inUse);
    EXPECT_EQ(cs.encodingIndex(), uint32_t(uni));
    const auto tools = toolsUnicode(path);
    ASSERT_FALSE(tools.empty());
    // Fatal on a mismatch, because the loop below uses the same index for both lists. The loop
    // then samples cells 0, 97, 194 and so on, while this line covers the total.
    ASSERT_EQ(cs.charCount(), uint32_t(tools.size()));
    for (uint32_t i = 0; i < cs.charCount(); i += 97) {
        ZYNCode c;
        ZYNGid g;
        ASSERT_TRUE(cs.charInfoAt(i, &c, &g));
        EXPECT_EQ(uclCodeNumber(&c), std::get<0>(tools[i]));
        EXPECT_EQ(uclGidNumber(&g), std::get<2>(tools[i]));
    }

    // Highlights a cell first, so that the isEmpty check after the next call shows that selecting
    // code ranges drops the highlight.
    cs.changeHiliteSelection(ZYNIndexSelection(5));
    cs.selectCodeRanges(ZYNIndexSelection(0x41, 0x5A));
    EXPECT_TRUE(cs.hilite().isEmpty());
    ASSERT_NE(cs.shownCells(), nullptr);
    ASSERT_EQ(cs.charCount(), 26u);
    // Marks where 0x41 stands in the full mapping. The checks below read a[0] to a[25] as A to Z,
    // which holds because the mappings are in code order and the font maps these letters without a
    // gap.
    const auto a = std::find_if(tools.begin(), tools.end(), [](const auto &m) { return std::get<0>(m) == 0x41; });
    ASSERT_NE(a, tools.end());
    for (uint32_t i = 0; i < 26; ++i) {
        ZYNCode c;
        ZYNGid g;
        // The outputs start with the opposite of the expected values, so a call that leaves them
        // untouched fails the test.
        bool list = false, hl = true;
        uint32_t li = 0;
        ASSERT_TRUE(cs.charInfoAt(i, &c, &g, &list, &hl, &li));
        EXPECT_EQ(uclCodeNumber(&c), 0x41 + i);
        EXPECT_EQ(uclGidNumber(&g), std::get<2>(a[i]));
        EXPECT_TRUE(list);
        EXPECT_FALSE(hl);
        // Two indices are in play: i counts the shown cells, li is the position in the unfiltered
        // list. For B, i is 1 and li is the position of A plus 1.
        EXPECT_EQ(li, uint32_t(a - tools.begin()) + i);
    }
    EXPECT_FALSE(cs.charInfoAt(26));
    uint32_t li = 0;
    // Outputs that aren't wanted may be null. The list index is written even when the call fails:
    // it changes from 0 to NoIndex.
    EXPECT_FALSE(cs.charInfoAt(26, nullptr, nullptr, nullptr, nullptr, &li));
    EXPECT_EQ(li, QZYNff::NoIndex);

    // Searches see the shown cells only.
    EXPECT_EQ(cs.findCode(code(0x42), 0), 1u);
    // The full encoding has 0x61, but the range 0x41 to 0x5A hides it.
    EXPECT_EQ(cs.findCode(code(0x61), 0), QZYNff::NoIndex);
    const ZYNGid gidOfC = zynGidNumber(std::get<2>(a[2]));
    EXPECT_EQ(cs.findGid(gidOfC, 0), 2u);
    // The search starts at the given cell and doesn't wrap: from cell 3 the match in cell 2 is not
    // found.
    EXPECT_EQ(cs.findGid(gidOfC, 3), QZYNff::NoIndex);
    EXPECT_EQ(cs.findGid(zynGidNone(), 0), QZYNff::NoIndex);
    // Unlike findGid, moveGid also stores the cell it finds as the current one.
    EXPECT_EQ(cs.moveGid(gidOfC), 2u);
    EXPECT_EQ(cs.currentIndex, 2u);

    // Selecting the encoding again clears the ranges: all cells come back.
    captureOut([&] { cs.selectFontEncoding(uint32_t(uni)); });
    EXPECT_TRUE(cs.codeRanges().isEmpty());
    EXPECT_EQ(cs.shownCells(), nullptr);
    EXPECT_EQ(cs.charCount(), uint32_t(tools.size()));
    // Rebinding selects glyph order.
    cs.changeFontIndex(1);
    EXPECT_EQ(cs.encodingIndex(), QZYNff::NoIndex);
    EXPECT_FALSE(cs.isCodeListInUse());
    EXPECT_EQ(cs.charCount(), uint32_t(f.numGlyphs(0)));
}

TEST_F(Charset, GlyphOrderAndSelectorRanges)
{
    QZYNffOTF f(font("DejaVuSans.ttf"), 0);
    QZYNffCharset cs;
    // Before a font is bound the set is empty, and even cell 0 is refused.
    EXPECT_EQ(cs.charCount(), 0u);
    EXPECT_FALSE(cs.charInfoAt(0));
    cs.changeFontInfo(&f, 0);
    const uint32_t n = uint32_t(f.numGlyphs(0));
    // Keeps the ranges used below, 10 to 19 and the last two glyphs, apart and inside the font.
    ASSERT_GT(n, 100u);
    EXPECT_EQ(cs.charCount(), n);
    ZYNCode c;
    ZYNGid g;
    bool list = true;
    ASSERT_TRUE(cs.charInfoAt(n - 1, &c, &g, &list));
    // In glyph order the code of a cell is the glyph number itself.
    EXPECT_EQ(uclCodeNumber(&c), n - 1);
    EXPECT_EQ(uclGidNumber(&g), n - 1);
    EXPECT_FALSE(list);
    // Code ranges over glyph numbers.
    ZYNIndexSelection r(10, 19);
    // Runs past the end on purpose. Of n - 2 to n + 5 just two glyphs exist, so the total is 10 +
    // 2 = 12 cells, and cell 11 is glyph n - 1.
    r.select(n - 2, n + 5);
    cs.selectCodeRanges(r);
    ASSERT_EQ(cs.charCount(), 12u);
    uint32_t li = 0;
    ASSERT_TRUE(cs.charInfoAt(11, nullptr, &g, nullptr, nullptr, &li));
    EXPECT_EQ(li, n - 1);
    // Selector ranges alone do not filter glyph order.
    cs.selectCodeVarselRanges(ZYNIndexSelection(), ZYNIndexSelection(0xFE00));
    EXPECT_EQ(cs.shownCells(), nullptr);
    EXPECT_EQ(cs.charCount(), n);

    // A code list of numbers with selectors: the selector ranges filter it.
    CodeList l({{codeVarsel(0x845B, 0xE0100), 1}, {codeVarsel(0x845B, 0xE0101), 2}, {code(0x845B), 3},
                {codeVarsel(0x9089, 0xE0100), 4}},
               UCLVarType);
    cs.setCodeGidList(l.list);
    EXPECT_TRUE(cs.isCodeListInUse());
    // Entries without a selector pass a selector filter, so glyphs 1, 3 and 4 stay and glyph 2,
    // with 0xE0101, goes.
    cs.selectVarselRanges(ZYNIndexSelection(0xE0100));
    ASSERT_EQ(cs.charCount(), 3u);
    ASSERT_TRUE(cs.charInfoAt(2, nullptr, &g));
    EXPECT_EQ(uclGidNumber(&g), 4u);
    // Both conditions must hold: glyph 4 now fails on its code and glyph 1 on its selector, which
    // leaves 2 and 3.
    cs.selectCodeVarselRanges(ZYNIndexSelection(0x845B), ZYNIndexSelection(0xE0101));
    ASSERT_EQ(cs.charCount(), 2u);
    ASSERT_TRUE(cs.charInfoAt(0, nullptr, &g));
    EXPECT_EQ(uclGidNumber(&g), 2u);
    ASSERT_TRUE(cs.charInfoAt(1, nullptr, &g));
    EXPECT_EQ(uclGidNumber(&g), 3u);

    // The filter: code ranges over numbers, selector ranges over selectors.
    ZYNCode named;
    uclCodeSetName(&named, "A");
    // Judged against the ranges set last, code 0x845B and selector 0xE0101. A matching selector
    // doesn't rescue a code outside the ranges, and a name, having no number to compare, passes.
    const struct {
        ZYNCode c;
        bool passes;
    } cases[] = {{code(0x845B), true},          {codeVarsel(0x845B, 0xE0101), true},
                 {codeVarsel(0x845B, 0xE0100), false}, {code(0x41), false},
                 {codeVarsel(0x41, 0xE0101), false}, {named, true}};
    for (const auto &k : cases)
        EXPECT_EQ(cs.isCodeVarselSelected(k.c), k.passes) << uclCodeNumber(&k.c) << " " << uclCodeVarsel(&k.c);

    // Without a font there are no cells and nothing to step to.
    cs.changeFontInfo(nullptr, QZYNff::NoIndex);
    EXPECT_EQ(cs.charCount(), 0u);
    // Wrapping would normally give cell 0, but with no cells it must give NoIndex.
    EXPECT_EQ(cs.findNext(false, true), QZYNff::NoIndex);
    EXPECT_EQ(cs.findNext(true, true), QZYNff::NoIndex);
}

TEST_F(Charset, FindCodesAndStepping)
{
    QZYNffOTF f(font("DejaVuSans.ttf"), 0);
    QZYNffCharset cs;
    cs.changeFontInfo(&f, 0);
    // Out of code order and with 0x41 twice, so that list positions and code order differ: 0x42
    // stands last, at position 3, after 0x43.
    CodeList l({{code(0x41), 36}, {code(0x41), 36}, {code(0x43), 38}, {code(0x42), 37}});
    cs.setCodeGidList(l.list);
    ASSERT_EQ(cs.charCount(), 4u);
    // below and above hold the positions of the nearest smaller and larger code, with duplicates.
    // For 0x42 these are 0x41 at 0 and 1, and 0x43 at 2.
    ZYNCodeFindResult r = cs.findCodes(code(0x42));
    EXPECT_EQ(r.below, std::vector<unsigned>({0, 1}));
    EXPECT_EQ(r.equal, std::vector<unsigned>({3}));
    EXPECT_EQ(r.above, std::vector<unsigned>({2}));
    r = cs.findCodes(code(0x40));
    EXPECT_TRUE(r.below.empty());
    EXPECT_TRUE(r.equal.empty());
    // Just the nearest code counts: 0x42 and 0x43 are larger than 0x40 too but are not reported.
    EXPECT_EQ(r.above, std::vector<unsigned>({0, 1}));
    ZYNCode none;
    uclCodeInit(&none, UCLNoType);
    r = cs.findCodes(none);
    EXPECT_TRUE(r.below.empty() && r.equal.empty() && r.above.empty());
    // The start cell itself is searched, so starting at 1 finds the second 0x41.
    EXPECT_EQ(cs.findCode(code(0x41), 1), 1u);

    const uint32_t N = QZYNff::NoIndex;
    // N as current means no current cell, and 7 lies beyond the four cells. From either, a step
    // finds nothing without wrap; with wrap, forwards gives 0, and backwards from N gives the last
    // cell, 3.
    const struct {
        uint32_t current;
        bool backwards, wrap;
        uint32_t next;
    } steps[] = {{N, false, false, N}, {N, false, true, 0}, {N, true, false, N}, {N, true, true, 3},
                 {0, false, false, 1}, {0, true, false, N},  {0, true, true, 3},  {3, false, false, N},
                 {3, false, true, 0},  {3, true, false, 2},  {7, false, true, 0}, {7, true, false, N}};
    for (const auto &s : steps) {
        cs.currentIndex = s.current;
        EXPECT_EQ(cs.findNext(s.backwards, s.wrap), s.next) << s.current << " " << s.backwards << s.wrap;
    }
    // moveGid keeps a current cell that holds the glyph, else finds the first.
    cs.currentIndex = 1;
    EXPECT_EQ(cs.moveGid(zynGidNumber(36)), 1u);
    EXPECT_EQ(cs.moveGid(zynGidNumber(37)), 3u);
    EXPECT_EQ(cs.moveGid(zynGidNumber(99)), N);
}

TEST_F(Charset, HighlightByClicksWithModifiers)
{
    QZYNffOTF f(font("DejaVuSans.ttf"), 0);
    QZYNffCharset cs;
    cs.changeFontInfo(&f, 0);
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier,
                                both = Qt::ControlModifier | Qt::ShiftModifier;
    // The rows form one sequence: each starts from the highlight the previous one left, so their
    // order matters. Shift spans from the cell clicked first, so after 3, shift on 10 gives 3 - 10
    // and shift on 1 gives 1 - 3. A plain click on a highlighted cell changes nothing. Mode 0
    // ignores clicks, and in mode 1 ctrl removes a cell but never adds a second.
    const struct {
        int mode;
        uint32_t index;
        Qt::KeyboardModifiers modifiers;
        bool changed;
        const char *hilite;
    } clicks[] = {
        {2, 3, none, true, "3"},      {2, 3, none, false, "3"},       {2, 4, shift, true, "3 - 4"},
        {2, 10, shift, true, "3 - 10"}, {2, 1, shift, true, "1 - 3"},   {2, 5, none, true, "5"},
        {2, 2, ctrl, true, "2, 5"},   {2, 5, ctrl, true, "2"},        {2, 5, ctrl, true, "2, 5"},
        {2, 2, none, false, "2, 5"},  {2, 7, both, false, "2, 5"},    {0, 9, none, false, "2, 5"},
        {1, 2, ctrl, true, "5"},      {1, 2, ctrl, false, "5"},       {1, 8, shift, false, "5"},
        {1, 8, none, true, "8"},      {2, 8, ctrl, true, ""},         {2, 6, shift, true, "6"},
        {2, 4, Qt::ControlModifier | Qt::KeypadModifier, true, "4, 6"},
    };
    for (const auto &k : clicks) {
        cs.hiliteMode = k.mode;
        EXPECT_EQ(cs.hiliteSelect(k.index, k.modifiers), k.changed) << k.mode << " " << k.index;
        ZYNIndexSelection h = cs.hilite();
        EXPECT_STREQ(h.ranges(-1), k.hilite) << k.mode << " " << k.index;
    }
    // Setting the highlight it already has reports no change.
    EXPECT_FALSE(cs.changeHiliteSelection(cs.hilite()));

    // Highlighted glyphs 3 and 7: text, ids and the URL read back.
    ZYNIndexSelection s(3);
    s.select(7, 7);
    EXPECT_TRUE(cs.changeHiliteSelection(s));
    EXPECT_EQ(cs.hilitetext(), QStringLiteral("3 7"));
    const std::vector<ZYNGid> ids = cs.hilitegids();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(uclGidNumber(&ids[1]), 7u);
    QString path;
    // Starts at 9 so that the 0 expected below has to come from the URL.
    unsigned fontIndex = 9;
    std::vector<ZYNGid> back;
    QZYNffFont::fromUrl(cs.hiliteurl(), &path, &fontIndex, &back);
    EXPECT_EQ(path, f.filePath());
    EXPECT_EQ(fontIndex, 0u);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(uclGidNumber(&back[0]), 3u);
    EXPECT_EQ(uclGidNumber(&back[1]), 7u);
    // Highlighted list indices beyond the cells name nothing.
    cs.changeHiliteSelection(ZYNIndexSelection(uint32_t(f.numGlyphs(0)), uint32_t(f.numGlyphs(0)) + 3));
    EXPECT_EQ(cs.hilitetext(), QString());
    cs.changeHiliteSelection(ZYNIndexSelection());
    EXPECT_EQ(cs.hilitetext(), QString());
    EXPECT_TRUE(cs.hilitegids().empty());
}

TEST_F(Charset, SmfElementOrders)
{
    QZYNffOTF f(font("DejaVuSans.ttf"), 0);
    QZYNffCharset cs;
    cs.changeFontInfo(&f, 0);
    // The two SMF orders take the indices right after the font's own encodings: n and n + 1.
    const uint32_t n = uint32_t(f.encodingCount(0));
    const uint32_t glyphs = uint32_t(f.numGlyphs(0));
    // Inactive: glyph order.
    EXPECT_FALSE(cs.selectFontEncoding(n));
    EXPECT_EQ(cs.encodingIndex(), QZYNff::NoIndex);
    EXPECT_EQ(cs.charCount(), glyphs);

    // Characters 40 (elements 7, 3), 20 (3), 99999 (7; not a glyph of the
    // font) and 30 (5), in that file order.
    const std::string dir = tempDir();
    const std::string e = dir + "/e.smf", s = dir + "/s.smf";
    ASSERT_TRUE(writeFile(e, "40,2,7,0,0,100,50,3,0,50,100,100\n"
                             "20,1,3,0,0,100,100\n"
                             "99999,1,7,0,0,100,100\n"
                             "30,1,5,0,0,100,100\n"));
    // Defines the three elements, 3, 5 and 7, that the character file refers to.
    ASSERT_TRUE(writeFile(s, "3,three,1\n"
                             "3,2,5,5,20,20\n"
                             "5,five,1\n"
                             "3,2,5,5,20,20\n"
                             "7,seven,1\n"
                             "3,2,5,5,20,20\n"));
    uSet.setValue("/tool/gedt/func/smf/flags", 1);
    uSet.setValue("/tool/gedt/func/smf/element", QByteArray(e.c_str()));
    uSet.setValue("/tool/gedt/func/smf/stroke", QByteArray(s.c_str()));
    // uSmf is shared state outside the fixture, so it is closed here, after the settings are
    // written, and again at the end of the test.
    captureOut([] { uSmf.close(); });
    uSmf.setRequestedElement(-1);

    // Each pair is (element, character). Order n sorts by element, then character; order n + 1 by
    // character, then element, so 40 gives 3 before 7 although its line has 7 first. Both have
    // four entries, not five, since 99999 is dropped.
    const struct {
        uint32_t encoding;
        std::vector<std::pair<uint32_t, uint32_t>> entries;
    } orders[] = {{n, {{3, 20}, {3, 40}, {5, 30}, {7, 40}}}, {n + 1, {{3, 20}, {5, 30}, {3, 40}, {7, 40}}}};
    for (const auto &o : orders) {
        bool inUse = false;
        captureOut([&] { inUse = cs.selectFontEncoding(o.encoding); });
        ASSERT_TRUE(inUse);
        EXPECT_EQ(cs.encodingIndex(), o.encoding);
        ASSERT_EQ(cs.charCount(), uint32_t(o.entries.size()));
        for (uint32_t i = 0; i < cs.charCount(); ++i) {
            ZYNCode c;
            ZYNGid g;
            ASSERT_TRUE(cs.charInfoAt(i, &c, &g));
            // In these orders the code of a cell holds the element and its glyph id the character.
            EXPECT_EQ(std::make_pair(uclCodeNumber(&c), uclGidNumber(&g)), o.entries[i]) << o.encoding << " " << i;
        }
        // A click asks the glyph editor for the element of the cell.
        cs.hiliteSelect(3, Qt::NoModifier);
        // Cell 3 is (7, 40) in both orders.
        EXPECT_EQ(uSmf.requestedElement(), 7);
        cs.saveSmfElementNumber(1);
        EXPECT_EQ(uSmf.requestedElement(), int32_t(o.entries[1].first));
        // Cell 9 is beyond the four cells, so the request from the call before stays: 3 in order
        // n, 5 in order n + 1.
        cs.saveSmfElementNumber(9);
        EXPECT_EQ(uSmf.requestedElement(), int32_t(o.entries[1].first));
    }
    // Past the last SMF order the selection is refused, and the set falls back to glyph order
    // instead of keeping the previous encoding.
    EXPECT_FALSE(cs.selectFontEncoding(n + 2));
    EXPECT_EQ(cs.encodingIndex(), QZYNff::NoIndex);
    // In a font encoding a click leaves the request alone.
    uSmf.setRequestedElement(-1);
    captureOut([&] { cs.selectFontEncoding(uint32_t(f.encodingUnicodeIndex(0))); });
    cs.hiliteSelect(0, Qt::NoModifier);
    EXPECT_EQ(uSmf.requestedElement(), -1);
    captureOut([] { uSmf.close(); });
}

} // namespace test_charset
} // namespace
