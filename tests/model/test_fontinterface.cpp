// Font interface defaults: layout-file encodings, glyph name lookups through
// the layout file, identity and reduced encodings, the not-implemented
// answers, and the caches of the font node; the glyph index a type of its
// own on the interface and the glyph store's node.
#include <gtest/gtest.h>
#include <QString>
#include <cstring>
#include <string>
#include <type_traits>

#include "qttesthelpers.h"
#include "../common/testfonts.h"
#include "chafun.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffuglnode.h"
#include "ttcmap.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_fontinterface {

namespace {
using velmotest::captureOut;

// A glyph index is made from a number and read as one only explicitly: no
// number, id or count passes for one, and it passes for no number.
static_assert(!std::is_convertible<unsigned, ZYNGlyphIndex>::value, "an unsigned is no glyph index");
// Literals such as 3 are int, so int gets a check of its own beside unsigned; otherwise a call
// like loadOutline(0, 3, ...) could slip through.
static_assert(!std::is_convertible<int, ZYNGlyphIndex>::value, "an int is no glyph index");
static_assert(!std::is_convertible<ZYNGlyphIndex, unsigned>::value, "a glyph index is no unsigned");
static_assert(!std::is_convertible<ZYNGlyphIndex, int>::value, "a glyph index is no int");
static_assert(!std::is_convertible<ZYNGlyphIndex, bool>::value, "a glyph index is no truth value");
// is_constructible also sees explicit conversion operators, which is_convertible ignores, so this
// rules out unsigned(index) as well as the silent conversion.
static_assert(!std::is_constructible<unsigned, ZYNGlyphIndex>::value, "value() is the only way to the number");
static_assert(!std::is_constructible<ZYNGlyphIndex, ZYNGid>::value, "an id becomes an index through gid2index");
static_assert(std::is_constructible<ZYNGlyphIndex, unsigned>::value, "explicitly from a number");
static_assert(std::is_trivially_copyable<ZYNGlyphIndex>::value && sizeof(ZYNGlyphIndex) == 4, "one 32-bit word");
// Both comparisons run at compile time, so the default constructor, value() and operator== have to
// stay constexpr. All ones also lies above any real glyph count, which lets a plain range check
// reject NoIndex.
static_assert(ZYNGlyphIndex().value() == 0xFFFFFFFFu && ZYNGlyphIndex() == ZYNGlyphIndex::NoIndex,
              "a default index is NoIndex, all ones");
static_assert(ZYNGlyphIndex(3) < ZYNGlyphIndex(4) && ZYNGlyphIndex(4) != ZYNGlyphIndex(3), "ordered as numbers");

// The per-glyph calls of the font interface and of the glyph store's node
// take a ZYNGlyphIndex and no plain number (Accepts<G> is true when the call
// compiles with a glyph of type G); the answers that are indexes are ones.
template <class G> G glyph();
// Defines a trait that is false by default and true when the call is well-formed for G: void_t
// drops the specialization if decltype(call) fails to compile. The call is never evaluated, so
// glyph() needs no definition and no font object exists. A comma in the call must stand inside
// parentheses, or the preprocessor takes it for a further macro argument.
#define VELMO_ACCEPTS(name, call)                                                                                  \
    template <class G, class = void> struct name : std::false_type                                                 \
    {                                                                                                              \
    };                                                                                                             \
    template <class G> struct name<G, std::void_t<decltype(call)>> : std::true_type                               \
    {                                                                                                              \
    };
VELMO_ACCEPTS(LoadsMetrics, std::declval<QZYNffFont &>().loadMetrics(0u, glyph<G>(), nullptr, nullptr, nullptr,
                                                                       nullptr, nullptr, nullptr, nullptr, nullptr))
VELMO_ACCEPTS(LoadsOutline, std::declval<QZYNffFont &>().loadOutline(0u, glyph<G>(), 0, 0, 1.0, 1.0, 0))
VELMO_ACCEPTS(SetsOutline, std::declval<QZYNffFont &>().setOutline(0u, glyph<G>(), std::declval<QZYNOutline &>()))
VELMO_ACCEPTS(RevertsGlyph, std::declval<QZYNffFont &>().revertGlyph(0u, glyph<G>()))
VELMO_ACCEPTS(NamesId, std::declval<QZYNffFont &>().index2zyngid(glyph<G>(), 0u))
VELMO_ACCEPTS(FindsPathIndex, std::declval<QZYNffFont &>().path2index("", std::declval<unsigned &>(), glyph<G &>()))
VELMO_ACCEPTS(StoresOutline, std::declval<QZYNffUGLNode &>().setOutline(glyph<G>(), std::declval<QZYNOutline &>()))
VELMO_ACCEPTS(FindsChanged, std::declval<QZYNffUGLNode &>().outlineChanged(glyph<G>(), 0))
#undef VELMO_ACCEPTS
static_assert(LoadsMetrics<ZYNGlyphIndex>::value && !LoadsMetrics<unsigned>::value && !LoadsMetrics<int>::value, "");
// The true half guards the false half: if the method were renamed or its parameter list changed,
// the trait would be false for every type and the check against unsigned alone would still pass.
static_assert(LoadsOutline<ZYNGlyphIndex>::value && !LoadsOutline<unsigned>::value, "");
static_assert(SetsOutline<ZYNGlyphIndex>::value && !SetsOutline<unsigned>::value, "");
static_assert(RevertsGlyph<ZYNGlyphIndex>::value && !RevertsGlyph<unsigned>::value, "");
static_assert(NamesId<ZYNGlyphIndex>::value && !NamesId<unsigned>::value, "");
// Here the index is an output parameter, so the trait passes glyph<G &>(), an lvalue. An unsigned
// lvalue cannot bind to a ZYNGlyphIndex reference, which makes the second half hold.
static_assert(FindsPathIndex<ZYNGlyphIndex>::value && !FindsPathIndex<unsigned>::value, "");
static_assert(StoresOutline<ZYNGlyphIndex>::value && !StoresOutline<unsigned>::value, "");
static_assert(FindsChanged<ZYNGlyphIndex>::value && !FindsChanged<int>::value, "");
// Compares the exact return types, since a method answering a plain unsigned would still compile
// in callers that use auto.
static_assert(std::is_same<decltype(std::declval<QZYNffFont &>().gid2index(zynGidNone(), 0u)), ZYNGlyphIndex>::value &&
                  std::is_same<decltype(std::declval<QZYNffFont &>().glyphChanged(0u, ZYNGlyphIndex(), 0)),
                               ZYNGlyphIndex>::value,
              "gid2index and glyphChanged answer indexes");

// A font of five glyphs with the number ids 0..4 (or ids given by a table),
// with an optional layout table.
class LayoutFont : public QZYNffFont
{
public:
    // The position in this vector is the glyph index and the entry is the glyph's id. Tests
    // replace it to get missing ids (zynGidNone()), repeated ids or a font without glyphs.
    std::vector<ZYNGid> ids = {zynGidNumber(0), zynGidNumber(1), zynGidNumber(2), zynGidNumber(3),
                               zynGidNumber(4)};
    CHALIST table;
    // Tells whether load() has run, not whether it succeeded. It decides if chaList() offers the
    // table and if the destructor closes it.
    bool open = false;

    // The table is initialized even when no file is ever loaded, so its state is defined before
    // chaopen fills it.
    LayoutFont() { chainit(&table); }
    ~LayoutFont()
    {
        if (open)
            chaclose(&table);
    }
    // Returns true when chaopen reports status 0. No chaclose runs between two loads, so a
    // LayoutFont is meant to load one file in its lifetime.
    bool load(const std::string &path)
    {
        const int16_t st = chaopen(path.c_str(), &table);
        open = true;
        return st == 0;
    }
    int numGlyphs(unsigned) override { return int(ids.size()); }
    ZYNGid index2zyngid(ZYNGlyphIndex g, unsigned) override
    {
        // NoIndex is 0xFFFFFFFF and fails this range check like any index past the end, so it
        // needs no case of its own.
        return g.value() < ids.size() ? ids[g.value()] : zynGidNone();
    }
    ZYNGlyphIndex gid2index(ZYNGid id, unsigned) override
    {
        // The lowest index wins when an id occurs twice: with ids 3, none, 1, 3 the id 3 gives
        // index 0. The type test keeps an id of type UCLNoType from finding a glyph that has no
        // id.
        for (size_t i = 0; i < ids.size(); ++i)
            if (id.type != UCLNoType && uclGidCompare(&ids[i], &id) == 0)
                return ZYNGlyphIndex(unsigned(i));
        return ZYNGlyphIndex::NoIndex;
    }
    // Until load() is called the base class gets nullptr here, which is how the tests reach its
    // answers for a font without a layout file.
    CHALIST *chaList() override { return open ? &table : nullptr; }
};

// Adds the version line and the table frame, so rows must start with the column header and end
// each line with a newline. The files share one temporary directory, hence a different name in
// each test; the name also shows up in encodingName().
std::string writeCha(const std::string &name, const std::string &rows)
{
    const std::string path = velmotest::tempDir() + "/" + name;
    EXPECT_TRUE(velmotest::writeFile(path, "Version 002.000\nStarttable\n" + rows + "Endtable\n"));
    return path;
}

// The rows cover the special cases for a font with glyphs 0 to 4: codes out of order (x0042 before
// x0041), glyph 7 that the font lacks, and glyph 2 listed twice, as A and as D.
const char *const kTable = "GlyInd;UNINum;PSName\n"
                           "1;x0042;B\n"
                           "2;x0041;A\n"
                           "7;x0043;C\n"
                           "2;x0044;D\n";

UCLNumber codeNumber(const UCL &l, UCLSize i) { return uclCodeNumber(uclIndexCode(&l, i)); }
UCLNumber gidNumber(const UCL &l, UCLSize i) { return uclGidNumber(uclIndexGid(&l, i)); }
} // namespace

TEST(FontInterface, LayoutEncodingsAndNames)
{
    LayoutFont f;
    EXPECT_EQ(f.encodingCount(0), 0);
    EXPECT_EQ(f.encodingUnicodeIndex(0), -1);
    // Index 5 and NoIndex are told apart: the first is an error text, while NoIndex names the
    // access by glyph index and does so with or without a layout file.
    EXPECT_EQ(f.encodingName(0, 5), "invalid encoding at index 5");
    EXPECT_EQ(f.encodingName(0, QZYNff::NoIndex), "Glyph Index (GID)");
    EXPECT_TRUE(f.chaKeyIds("GlyInd").empty());

    ASSERT_TRUE(f.load(writeCha("t.cha", kTable)));
    // The GlyInd column holds the glyphs and is not counted, so three columns give two encodings:
    // UNINum at 0 and PSName at 1.
    EXPECT_EQ(f.encodingCount(0), 2);
    EXPECT_EQ(f.encodingUnicodeIndex(0), 0);
    EXPECT_EQ(f.encodingCidIndex(0), -1);
    EXPECT_EQ(f.encodingUvsIndex(0), -1);
    // The column named in the argument is left out of the list; nullptr leaves out none. With
    // GlyInd left out, a position in the list equals the encoding index, as chaCodeIndex("PSName")
    // answering 1 shows.
    EXPECT_EQ(f.chaKeyIds("GlyInd"), (std::vector<int32_t>{CHA_UNINum, CHA_PSName}));
    EXPECT_EQ(f.chaKeyIds(nullptr), (std::vector<int32_t>{CHA_GlyInd, CHA_UNINum, CHA_PSName}));
    EXPECT_EQ(f.chaCodeIndex("PSName"), 1);
    EXPECT_EQ(f.chaCodeIndex("CID"), -1);
    EXPECT_EQ(f.chaCodeIndex(nullptr), -1);
    EXPECT_EQ(f.encodingName(0, 0), "t.cha; UNINum");
    EXPECT_EQ(f.encodingName(0, 1), "t.cha; PSName");
    EXPECT_EQ(f.encodingName(0, 5), "t.cha; invalid key at index 5");
    EXPECT_EQ(f.encodingName(0, QZYNff::NoIndex), "Glyph Index (GID)");
}

TEST(FontInterface, LoadEncodingFromLayoutFile)
{
    LayoutFont f;
    ASSERT_TRUE(f.load(writeCha("e.cha", kTable)));
    ZYNCodeGidList list;
    uclInit(&list);
    ASSERT_TRUE(f.loadEncoding(0, 0, list));
    // Glyph 7 is not in the font; the rest is sorted by code.
    ASSERT_EQ(uclNumEntries(&list), 3u);
    // Row "2;x0041" is second in the file but comes first here, because 0x41 sorts before 0x42.
    EXPECT_EQ(codeNumber(list, 0), 0x41u);
    EXPECT_EQ(gidNumber(list, 0), 2u);
    EXPECT_EQ(codeNumber(list, 1), 0x42u);
    EXPECT_EQ(gidNumber(list, 1), 1u);
    EXPECT_EQ(codeNumber(list, 2), 0x44u);
    // Glyph 2 appears again under 0x44: two codes for one glyph both stay in the list.
    EXPECT_EQ(gidNumber(list, 2), 2u);
    EXPECT_EQ(uclAttrCodeType(&list), UCLNumType);
    EXPECT_EQ(uclAttrGidType(&list), UCLNumType);
    EXPECT_EQ(uclAttrFlags(&list, 3), 3); // filled, hexadecimal codes

    // The same list is filled again without being emptied first, so loading has to replace the
    // three UNINum entries and switch the code type from number to name.
    ASSERT_TRUE(f.loadEncoding(0, 1, list));
    ASSERT_EQ(uclNumEntries(&list), 3u);
    EXPECT_EQ(uclAttrCodeType(&list), UCLNamType);
    EXPECT_STREQ(uclCodeName(uclIndexCode(&list, 0)), "A");
    EXPECT_STREQ(uclCodeName(uclIndexCode(&list, 2)), "D");
    // The second argument selects the flag to read. Flag 2, set for the hexadecimal numbers above,
    // is clear for names.
    EXPECT_EQ(uclAttrFlags(&list, 2), 0);

    // On the first pass the list still holds the three PSName entries, so the zero count below
    // shows that a failed load empties it rather than leaving old data behind.
    for (unsigned bad : {5u, unsigned(QZYNff::NoIndex)}) {
        const std::string out = captureOut([&] { EXPECT_FALSE(f.loadEncoding(0, bad, list)); });
        EXPECT_EQ(out, "[ERROR] Failed to fill code to gid list by CHA file code index " + std::to_string(bad) +
                           ".\n");
        EXPECT_EQ(uclNumEntries(&list), 0u);
    }
    uclExit(&list);

    LayoutFont none;
    // Without a layout file even index 0 fails, and with the same message as an index that is out
    // of range.
    const std::string out = captureOut([&] { EXPECT_FALSE(none.loadEncoding(0, 0, list)); });
    EXPECT_EQ(out, "[ERROR] Failed to fill code to gid list by CHA file code index 0.\n");
}

TEST(FontInterface, PatternsAndPostScriptNames)
{
    LayoutFont f;
    EXPECT_EQ(f.pattern2gid("uni0041", 0).type, UCLNoType); // no layout table
    EXPECT_EQ(f.gid2psname(zynGidNumber(1), 0), "");
    EXPECT_EQ(f.name2gid("A", 0).type, UCLNoType);
    ASSERT_TRUE(f.load(writeCha("p.cha", kTable)));

    // The hexadecimal digits are looked up as a code in the UNINum column: uni0041 is 0x41, found
    // in row "2;x0041;A", which gives id 2.
    ZYNGid g = f.pattern2gid("uni0041", 0);
    EXPECT_EQ(g.type, UCLNumType);
    EXPECT_EQ(g.value.number, 2u);
    EXPECT_EQ(f.pattern2gid("uni0043", 0).type, UCLNoType); // its glyph 7 is not in the font
    EXPECT_EQ(f.pattern2gid("CID12", 0).type, UCLNoType);   // no CID column
    // A GID pattern carries its id in the name and is not checked against the font: 7 comes back
    // although the font ends at glyph 4, while uni0043, which leads to the same glyph, finds
    // nothing.
    g = f.pattern2gid("GID7", 0);
    EXPECT_EQ(g.type, UCLNumType);
    EXPECT_EQ(g.value.number, 7u);
    // Aring has none of the pattern forms, so it gives no id.
    EXPECT_EQ(f.pattern2gid("Aring", 0).type, UCLNoType);

    g = f.name2gid("B", 0);
    EXPECT_EQ(g.type, UCLNumType);
    EXPECT_EQ(g.value.number, 1u);
    // C and Z fail for different reasons: C is in the table but belongs to glyph 7, which the font
    // lacks, and Z has no row.
    EXPECT_EQ(f.name2gid("C", 0).type, UCLNoType);
    EXPECT_EQ(f.name2gid("Z", 0).type, UCLNoType);

    // Glyph 2 has two rows, A and D; the answer is A, which comes first in the file.
    EXPECT_EQ(f.gid2psname(zynGidNumber(2), 0), "A");
    EXPECT_EQ(f.gid2psname(zynGidNumber(9), 0), "");
    // An id of name type finds nothing here, even though B is a name in the PSName column; the
    // lookup needs a glyph number.
    EXPECT_EQ(f.gid2psname(zynGidName("B"), 0), "");

    LayoutFont c;
    ASSERT_TRUE(c.load(writeCha("c.cha", "GlyInd;CID\n3;12\n4;13\n")));
    // CID is the first column after GlyInd and therefore encoding 0, just as UNINum was in the
    // other table.
    EXPECT_EQ(c.encodingCidIndex(0), 0);
    g = c.pattern2gid("CID12", 0);
    EXPECT_EQ(g.type, UCLNumType);
    EXPECT_EQ(g.value.number, 3u);
    // This table has no UNINum column, so the pattern that worked above now finds nothing.
    EXPECT_EQ(c.pattern2gid("uni0041", 0).type, UCLNoType);
}

TEST(FontInterface, IdentityAndReducedEncodings)
{
    LayoutFont f;
    // Four glyphs give two entries: the glyph without id is skipped, the second 3 is merged with
    // the first, and the result is sorted to 1, 3 with each id serving as its own code.
    f.ids = {zynGidNumber(3), zynGidNone(), zynGidNumber(1), zynGidNumber(3)};
    ZYNCodeGidList list;
    uclInit(&list);
    ASSERT_TRUE(f.fillGidIdentEncoding(0, list));
    ASSERT_EQ(uclNumEntries(&list), 2u);
    EXPECT_EQ(codeNumber(list, 0), 1u);
    EXPECT_EQ(gidNumber(list, 0), 1u);
    EXPECT_EQ(codeNumber(list, 1), 3u);
    // ~0 reads all flags at once, so this also shows that the hexadecimal flag is not set for
    // identity codes.
    EXPECT_EQ(uclAttrFlags(&list, ~0), 1);
    EXPECT_EQ(uclAttrCodeSize(&list), 4u);
    EXPECT_EQ(uclAttrGidSize(&list), 4u);

    // Glyph ids 1, 9 and 3 and an entry without glyph: 9 and the last go.
    ASSERT_EQ(uclResize(&list, 4), UCL_OK);
    // The last 0 is never used: the loop gives entry 3 the type UCLNoType instead of a number.
    const UCLNumber gids[4] = {1, 9, 3, 0};
    for (UCLSize i = 0; i < 4; ++i) {
        // Codes 100 to 103 differ from the glyph ids, so the codes left after the reduction tell
        // which entries survived.
        uclCodeSetNumber(uclCodeInit(uclIndexCode(&list, i), UCLNumType), 100 + i);
        if (i < 3)
            uclGidSetNumber(uclGidInit(uclIndexGid(&list, i), UCLNumType), gids[i]);
        else
            uclGidInit(uclIndexGid(&list, i), UCLNoType);
    }
    f.reduceEncoding(0, list);
    ASSERT_EQ(uclNumEntries(&list), 2u);
    // Ids 1 and 3 are in the font, so entries 0 and 2 remain, with their codes 100 and 102 and in
    // their old order.
    EXPECT_EQ(codeNumber(list, 0), 100u);
    EXPECT_EQ(codeNumber(list, 1), 102u);
    EXPECT_EQ(gidNumber(list, 1), 3u);

    f.ids.clear();
    // A font without glyphs makes the call fail, and the two entries left from the reduction must
    // be gone afterwards.
    EXPECT_FALSE(f.fillGidIdentEncoding(0, list));
    EXPECT_EQ(uclNumEntries(&list), 0u);
    uclExit(&list);
}

TEST(FontInterface, DefaultsOfOutlinesImagesAndCodeLists)
{
    LayoutFont f;
    EXPECT_EQ(f.loadOutline(0, ZYNGlyphIndex(1), 64, 64, 1.0, 1.0, 0), nullptr);
    EXPECT_EQ(f.loadImage(0, ZYNGlyphIndex(1), 64, 64, 0), nullptr);
    EXPECT_EQ(f.loadStemInfo(0, ZYNGlyphIndex(1)), nullptr);
    EXPECT_EQ(f.pointList(0, ZYNGlyphIndex(1)), nullptr);
    // Neither answer looks at the outline or image it is given.
    alignas(16) char dummy[64] = {0};
    // The message counts fonts from one but gives the glyph index as it is: font 1 and glyph 2
    // read "Glyph 2 of font 2".
    std::string out = captureOut(
        [&] { EXPECT_FALSE(f.setOutline(1, ZYNGlyphIndex(2), *reinterpret_cast<const QZYNOutline *>(dummy))); });
    EXPECT_EQ(out, "[ERROR] Glyph 2 of font 2 not changed: this kind of file does not support outline edits.\n");
    out = captureOut([&] { EXPECT_FALSE(f.setImage(0, ZYNGlyphIndex(3), *reinterpret_cast<const QZYNImage *>(dummy))); });
    EXPECT_EQ(out, "[ERROR] Glyph 3 of font 1 not changed: this kind of file does not support image edits.\n");

    // Each output starts with a value other than the expected one (count 9, codes not null, vb 9,
    // chars false), so the checks below prove that the call writes them all even though it returns
    // false.
    unsigned count = 9;
    CodeGID *codes = reinterpret_cast<CodeGID *>(dummy);
    int cb = 0, vb = 9, gb = 0;
    bool chars = false;
    EXPECT_FALSE(f.loadCodeGIDList(0, 0, count, codes, cb, vb, gb, chars));
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(codes, nullptr);
    EXPECT_EQ(cb, 4);
    EXPECT_EQ(vb, 0);
    EXPECT_EQ(gb, 2);
    EXPECT_TRUE(chars);
}

TEST(FontInterface, FontNodeCaches)
{
    QZYNffOTF f(QString::fromStdString(velmotest::fontPath("DejaVuSans.ttf")), 0);
    QZYNffOTFMainNode *m = f.mainNode(0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->pointCount(), 0);
    ASSERT_NE(m->pointLabels(), nullptr);
    ASSERT_NE(m->pointX(), nullptr);
    ASSERT_NE(m->pointY(), nullptr);
    // Writing the last element exercises the full PointBufferSize length of the buffers, although
    // pointCount() is still 0.
    m->pointLabels()[QZYNffOTFMainNode::PointBufferSize - 1] = 13;
    m->pointY()[QZYNffOTFMainNode::PointBufferSize - 1] = 1.5f;
    EXPECT_EQ(m->face(), nullptr);
    EXPECT_EQ(unsigned(m->unicode2ByteIndex()), QZYNff::NoIndex);
    EXPECT_EQ(unsigned(m->unicode4ByteIndex()), QZYNff::NoIndex);
    EXPECT_EQ(m->glyphNameCount(), 0);
    EXPECT_EQ(m->unicodeCount(), 0);
    EXPECT_EQ(m->outlineTypeFlags(), 0);
    EXPECT_FALSE(m->modificationTimeMark());

    // calloc leaves names[1] null, so the count of 2 below is the number of slots and not of names
    // filled in. The test hands over this array and the code table and does not free them itself.
    char **names = static_cast<char **>(calloc(2, sizeof(char *)));
    names[0] = strdup(".notdef");
    m->setGlyphNameTable(names, 2);
    EXPECT_EQ(m->glyphNameCount(), 2);
    uint32_t *codes = static_cast<uint32_t *>(calloc(2, sizeof(uint32_t)));
    m->setUnicodeTable(codes, 2);
    // Sets both subtable indices so that the clear that follows has something to reset; it must
    // drop the table and put the index back to NoIndex.
    m->setUnicodeSubtableIndices(1, 3);
    m->clearUnicodeTable();
    EXPECT_EQ(m->unicodeTable(), nullptr);
    EXPECT_EQ(unsigned(m->unicode4ByteIndex()), QZYNff::NoIndex);

    // A face opened on the file is closed when the file node rebuilds its fonts.
    FT_Library lib = nullptr;
    // The library has to outlive the face. FT_Done_FreeType also destroys faces still open in it,
    // so it runs last, after the node has let go of its face.
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(lib, velmotest::fontPath("DejaVuSans.ttf").c_str(), 0, &face), 0);
    // From here on the node closes the face; the test never calls FT_Done_Face.
    m->setFace(face);
    m->setOutlineTypeFlags(1);
    EXPECT_EQ(m->face(), face);
    // The rebuild keeps the node object itself, so m stays valid, but resets what depends on the
    // opened face: the face pointer and the outline type flags.
    f.updateChildNodes();
    EXPECT_EQ(f.mainNode(0), m);
    EXPECT_EQ(m->face(), nullptr);
    EXPECT_EQ(m->outlineTypeFlags(), 0);
    EXPECT_EQ(m->glyphNameCount(), 2); // names stay until rebuilt by their owner
    // The face is already null at this point, so this covers closing a node that has none.
    m->closeFace();
    FT_Done_FreeType(lib);
}

// Font data of an OpenType file: head, hhea and OS/2 values of each font of
// a collection, and the defaults for a font without tables.
TEST(FontInterface, LoadFontDataFromTheTables)
{
    struct Case
    {
        const char *file;
        // Index of the font within the file: 0 for the single fonts, 4 for the fifth font of the
        // collection.
        unsigned font;
    };
    for (const Case &c : {Case{"DejaVuSans.ttf", 0}, Case{"FreeSerif.otf", 0}, Case{"NotoSansCJK-Regular.ttc", 4}}) {
        QZYNffOTF f(QString::fromStdString(velmotest::fontPath(c.file)), 1);
        // Apart from u and flags the outputs start uninitialized, so they may be read only once
        // loadFontData has returned true; the ASSERT ends the test otherwise.
        double u = 0, x0, y0, x1, y1, a, d, ta, td, wa, wd;
        int flags = 0;
        ASSERT_TRUE(f.loadFontData(c.font, u, x0, y0, x1, y1, a, d, ta, td, wa, wd, flags)) << c.file;
        QZYNffOTFMainNode *m = f.mainNode(c.font);
        ASSERT_NE(m, nullptr);
        // The expected values are read from the font's own tables through the node tree, not
        // written down as constants, so the test holds for whichever release of the fonts is
        // installed.
        EXPECT_EQ(u, m->findINumber("head/Struct/unitsPerEm")) << c.file;
        EXPECT_EQ(x0, m->findINumber("head/Struct/xMin"));
        EXPECT_EQ(y0, m->findINumber("head/Struct/yMin"));
        EXPECT_EQ(x1, m->findINumber("head/Struct/xMax"));
        EXPECT_EQ(y1, m->findINumber("head/Struct/yMax"));
        EXPECT_EQ(a, m->findINumber("hhea/Struct/ascender"));
        EXPECT_EQ(d, m->findINumber("hhea/Struct/descender"));
        EXPECT_EQ(ta, m->findINumber("OS2/Struct/sTypoAscender"));
        EXPECT_EQ(td, m->findINumber("OS2/Struct/sTypoDescender"));
        EXPECT_EQ(wa, m->findINumber("OS2/Struct/usWinAscent"));
        EXPECT_EQ(wd, m->findINumber("OS2/Struct/usWinDescent"));
    }
    LayoutFont none;
    double u = 0, x0, y0, x1, y1, a, d, ta, td, wa, wd;
    int flags = 0;
    // A LayoutFont has no tables, yet the call succeeds with default values. They fit together:
    // from -250 to 750 is 1000, the units per em.
    ASSERT_TRUE(none.loadFontData(0, u, x0, y0, x1, y1, a, d, ta, td, wa, wd, flags));
    EXPECT_EQ(u, 1000);
    EXPECT_EQ(y0, -250);
    EXPECT_EQ(y1, 750);
}

} // namespace test_fontinterface
} // namespace
