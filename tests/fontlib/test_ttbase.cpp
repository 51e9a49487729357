// BASE: the file-shaped reader, the flat model with its descriptions and
// fix-ups, and the writer's layout; NotoSansCJK's table agrees with
// fontTools and is written back into a table that ots-sanitize accepts and
// fontTools decodes to the same values.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "libmessages.h"
#include "fuzzseed.h"
#include "bebytes.h"
#include "testfonts.h"
#include "ttbase.h"
#include "ttutil.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttbase {

using velmotest::BE;
using velmotest::HeapBytes;

namespace {

// The cast to unsigned lets results be compared directly with the uint32_t tags held in both
// models.
uint32_t tag(const char *s) { return (uint32_t)strToInt32(s); }

// The bytes come out highest first, so the text reads as it does in the file. A tag of 0 gives an
// empty string, because the conversion to std::string stops at the first zero byte.
std::string tagStr(uint32_t t)
{
    char b[5] = {(char)(t >> 24), (char)(t >> 16), (char)(t >> 8), (char)t, 0};
    return b;
}

// A coordinate becomes "format:value", with glyph and point appended for format 2, so {2, 800, 12,
// 3} reads as 2:800:12:3. Any other format prints just its number and a colon, without touching
// pFormatStruct, which is null for the format 4 record in the sample table.
std::string coord(const BaselineFormat &b)
{
    // Presence is decided by the offset and not by the format, so a coordinate that the file
    // leaves out prints as a bare 0.
    if (!b.Offset)
        return "0";
    std::string s = std::to_string(b.BaseCoordFormat) + ":";
    if (b.BaseCoordFormat == 1)
        s += std::to_string(static_cast<BaseCoordFormat1 *>(b.pFormatStruct)->Coordinate);
    else if (b.BaseCoordFormat == 2) {
        BaseCoordFormat2 *f = static_cast<BaseCoordFormat2 *>(b.pFormatStruct);
        s += std::to_string(f->Coordinate) + ":" + std::to_string(f->ReferenceGlyph) + ":" +
             std::to_string(f->BaseCoordPoint);
    } else if (b.BaseCoordFormat == 3)
        s += std::to_string(static_cast<BaseCoordFormat3 *>(b.pFormatStruct)->Coordinate);
    return s;
}

// Appends one line for the table's own two coordinates, with "-" standing where a feature tag
// would be, then one line per feature record. The caller puts script and language into head, so
// the same code serves the default table and the language tables.
void minmax(std::string &out, const std::string &head, const MinMaxTable &m)
{
    out += "minmax " + head + " - " + coord(m.MinCoord) + " " + coord(m.MaxCoord) + "\n";
    for (uint16_t k = 0; k < m.FeatMinMaxCount; ++k)
        out += "minmax " + head + " " + tagStr(m.pFeatMMR[k].FeatureTableTag) + " " + coord(m.pFeatMMR[k].MinCoord) +
               " " + coord(m.pFeatMMR[k].MaxCoord) + "\n";
}

// The text of tests/tools/base_dump.py from the file-shaped model.
std::string dump(const SfntBaseTable *b)
{
    std::string out = "version " + std::to_string(b->version) + "\n";
    // Both axes go through the same loop. An axis with offset 0 is skipped entirely, while one
    // that is present but empty still gets its "axis" line, which is why the expected texts end in
    // "axis V tags".
    struct {
        const char *name;
        uint16_t off;
        const AxisTable *a;
    } axes[] = {{"H", b->HorizAxis, &b->HorAxisTable}, {"V", b->VertAxis, &b->VerAxisTable}};
    for (auto &ax : axes) {
        if (!ax.off)
            continue;
        out += std::string("axis ") + ax.name + " tags";
        const BaseTagListTable &tl = ax.a->BasTagLisTab;
        // An empty list still leaves one space after the word "tags". The expected strings in the
        // tests contain that trailing space, and the comparison with the Python tool's output is
        // made on the exact text.
        if (!tl.BaseTagCount)
            out += " ";
        for (uint16_t i = 0; i < tl.BaseTagCount; ++i)
            out += " " + tagStr(tl.BaselineTag[i]);
        out += "\n";
        const BaseScriptListTable &sl = ax.a->BasScriLisTab;
        for (uint16_t i = 0; i < sl.BaseScriptCount; ++i) {
            const BaseScriptTable &s = sl.BSR[i].BST;
            std::string head = std::string(ax.name) + " " + tagStr(sl.BSR[i].tag);
            out += "script " + head + " default " + std::to_string(s.BVT.DefaultIndex) + " values";
            if (!s.BVT.BaseCoordCount)
                out += " ";
            for (uint16_t k = 0; k < s.BVT.BaseCoordCount; ++k)
                out += " " + coord(s.BVT.pBLF[k]);
            out += "\n";
            // MMT is printed just when the script has a default MinMax offset. Language records
            // need no such test, since their number comes from BaseLangSysCount.
            if (s.DefaultMinMax)
                minmax(out, head + " -", s.MMT);
            for (uint16_t j = 0; j < s.BaseLangSysCount; ++j)
                minmax(out, head + " " + tagStr(s.BasLanSysRec[j].tag), s.BasLanSysRec[j].MMT);
        }
    }
    return out;
}

// Reads the bytes into the file-shaped model, prints it and frees it. A failed read is recorded by
// EXPECT_EQ and does not end the calling test; if no model came back, the result is an empty
// string.
std::string dumpBytes(const uint8_t *p, uint32_t n)
{
    SfntBaseTable *b = nullptr;
    EXPECT_EQ(SfntExtIntBase(p, &b, n), 0);
    std::string s = b ? dump(b) : "";
    SfntFreeIntBase(&b);
    return s;
}

// Writes the model and returns the bytes as a string, so that two tables can be compared with ==.
// The expected return code is passed in want, which lets the same helper check refusals; without
// output the result is an empty string.
std::string writeFlat(const TTBaseTable *t, int16_t want = 0)
{
    uint8_t *out = nullptr;
    uint32_t len = 0;
    EXPECT_EQ(SfntIntExtBaseFlat(t, &out, &len), want);
    std::string s = out ? velmotest::bytes(out, len) : "";
    // A refused write has to leave the output pointer null, so that a caller has nothing to free
    // after an error.
    if (want) {
        EXPECT_EQ(out, nullptr);
    }
    free(out);
    return s;
}

// A flat model: one horizontal script latn (default romn) and what the
// caller adds.
struct Flat {
    TTBaseTable t = {};
    // Sub-array 0 of TTBaseTable_info is the horizontal axis, which script() indexes. One entry is
    // made here, and a test that wants a second script resizes the same array to 2.
    Flat()
    {
        t.version = 0x00010000;
        EXPECT_EQ(ste_resize_sub(&t, 0, TTBaseTable_info, 1), 0);
    }
    // The destructor releases whatever a test has hung on the model, so anything attached by hand
    // must be memory that this free may release.
    ~Flat() { ttbaseBaseTableFree(&t); }
    TTBaseAxisEntry &script(size_t i = 0) { return t.HorizAxis.entries[i]; }
    // Grows sub-array 0 of the script's entry, its baseline values, by one and fills in the last
    // element. Finish with the returned reference before the next call that grows the same array,
    // because a resize can move the elements.
    TTBaseValueEntry &addValue(const char *tg, int16_t v, size_t s = 0)
    {
        EXPECT_EQ(ste_resize_sub(&script(s), 0, TTBaseAxisEntry_info, script(s).baseValues.count + 1), 0);
        TTBaseValueEntry &e = script(s).baseValues.entries[script(s).baseValues.count - 1];
        e.tag = tag(tg);
        e.val.value = v;
        return e;
    }
    // Works like addValue on sub-array 1, the extents. A langTag of 0 stands for the script's
    // default and a featTag of 0 for the table's own coordinates, so (0, 0) is the plain default
    // entry and (0, kern) a feature under it.
    TTBaseExtentsEntry &addExtents(uint32_t lang, uint32_t feat, size_t s = 0)
    {
        EXPECT_EQ(ste_resize_sub(&script(s), 1, TTBaseAxisEntry_info, script(s).baseExtents.count + 1), 0);
        TTBaseExtentsEntry &e = script(s).baseExtents.entries[script(s).baseExtents.count - 1];
        e.langTag = lang;
        e.featTag = feat;
        return e;
    }
};

TEST(BaseFlat, NewEntriesStartAsLatinRomanFormatOne)
{
    Flat f;
    EXPECT_EQ(f.script().scriptTag, tag("latn"));
    EXPECT_EQ(f.script().defaultTag, tag("romn"));
    TTBaseValueEntry &v = f.addValue("romn", 0);
    EXPECT_EQ(v.val.format, 1);
    // Clearing the first tag makes the last check meaningful: the romn found in entry 1 after the
    // resize must come from the initial values for new entries and not from a copy of entry 0.
    f.script().baseValues.entries[0].tag = 0;
    TTBaseExtentsEntry &e = f.addExtents(0, 0);
    EXPECT_EQ(e.min.format, 1);
    EXPECT_EQ(e.max.format, 1);
    ASSERT_EQ(ste_resize_sub(&f.script(), 0, TTBaseAxisEntry_info, 2), 0);
    EXPECT_EQ(f.script().baseValues.entries[1].tag, tag("romn"));
}

TEST(BaseFlat, FiftyByteTableByteForByte)
{
    Flat f;
    f.addValue("romn", 0);
    BE want;
    // The header takes bytes 0 to 7 and points to the horizontal axis at 8 and the vertical one at
    // 42.
    want.u32(0x00010000).u16(8).u16(42);
    // Offsets count from the start of the structure that holds them. From the axis at 8, 4 leads
    // to the tag list at 12 and 10 to the script list at 18.
    want.u16(4).u16(10);
    want.u16(1).str("romn");
    // The script list takes 2 + 4 + 2 bytes, so its offset 8 leads to the BaseScript at 26. From
    // there offset 6 gives the BaseValues at 32, whose own offset 6 gives the BaseCoord at 38.
    want.u16(1).str("latn").u16(8);
    want.u16(6).u16(0).u16(0);
    want.u16(0).u16(1).u16(6);
    want.u16(1).u16(0);
    // The vertical axis has no scripts and is written all the same: at 42, with an empty tag list
    // at 46 and an empty script list at 48, which brings the table to 50 bytes.
    want.u16(4).u16(6);
    want.u16(0);
    want.u16(0);
    ASSERT_EQ(want.size(), 50u);
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(SfntIntExtBaseFlat(&f.t, &out, &len), 0);
    EXPECT_EQ(len, 50u);
    // The length says 50, but 52 bytes are compared: the writer's buffer continues with zeros up
    // to the next multiple of four.
    EXPECT_EQ(velmotest::bytes(out, 52), want.s + std::string(2, '\0'));
    // Read back: the same flat model, written again to the same bytes.
    TTBaseTable *back = nullptr;
    ASSERT_EQ(SfntExtIntBaseFlat(out, &back, len), 0);
    ASSERT_EQ(back->HorizAxis.count, 1u);
    EXPECT_EQ(back->VertAxis.count, 0u);
    EXPECT_EQ(back->HorizAxis.entries[0].defaultTag, tag("romn"));
    EXPECT_EQ(writeFlat(back), want.s);
    free(out);
    SfntFreeIntBaseFlat(&back);
    EXPECT_EQ(back, nullptr);
}

TEST(BaseFlat, AxisTagListIsSortedWithoutRepeatsAndScriptsAreAligned)
{
    Flat f;
    // The second script starts with the same defaults as the first, so besides its scriptTag
    // nothing is set here; its default tag remains romn.
    ASSERT_EQ(ste_resize_sub(&f.t, 0, TTBaseTable_info, 2), 0);
    f.script(1).scriptTag = tag("hani");
    f.addValue("romn", 1, 0);
    f.addValue("ideo", 2, 0);
    f.addValue("romn", 3, 1);
    f.addValue("hang", 4, 1);
    BaseTagListTable tl;
    // The list is the sorted union over both scripts: {romn, ideo} and {romn, hang} give hang,
    // ideo, romn. The tag array belongs to the caller, hence the free below.
    ASSERT_EQ(ttbaseAxisTagList(&f.t.HorizAxis, &tl), 0);
    ASSERT_EQ(tl.BaseTagCount, 3);
    EXPECT_EQ(tl.BaselineTag[0], tag("hang"));
    EXPECT_EQ(tl.BaselineTag[1], tag("ideo"));
    EXPECT_EQ(tl.BaselineTag[2], tag("romn"));
    free(tl.BaselineTag);
    // The writer aligns a copy; the model stays as it is.
    std::string bytes = writeFlat(&f.t);
    EXPECT_EQ(f.script(0).baseValues.count, 2);
    // Aligned to that list, latn lacks hang and gets a format 1 coordinate of 0 in its place,
    // giving 0, 2, 1. The hani script lacks ideo and becomes 4, 0, 3. The default index is 2 in
    // both, the position of romn.
    EXPECT_EQ(dumpBytes((const uint8_t *)bytes.data(), (uint32_t)bytes.size()),
              "version 65536\naxis H tags hang ideo romn\n"
              "script H latn default 2 values 1:0 1:2 1:1\n"
              "script H hani default 2 values 1:4 1:0 1:3\n"
              "axis V tags \n");
    // Unlike the write above, this call aligns the model itself, so the hani script now really
    // holds three values.
    ASSERT_EQ(ttbaseFixupAxisBaseValues(&f.t.HorizAxis), 0);
    ASSERT_EQ(f.script(1).baseValues.count, 3);
    EXPECT_EQ(f.script(1).baseValues.entries[0].tag, tag("hang"));
    EXPECT_EQ(f.script(1).baseValues.entries[0].val.value, 4);
    EXPECT_EQ(f.script(1).baseValues.entries[1].val.format, 1);
    EXPECT_EQ(f.script(1).baseValues.entries[1].val.value, 0);
    // Aligning with an explicit tag list drops values whose tag is not in it.
    uint32_t only[] = {tag("romn")};
    BaseTagListTable one = {1, only};
    // With an explicit list the axis argument may be null. By now script 0 holds hang, ideo and
    // romn, and just romn with its value 1 stays. In the call after it, a null value list is
    // accepted and returns 0.
    ASSERT_EQ(ttbaseFixupBaseValues(&f.script(0).baseValues, nullptr, &one), 0);
    ASSERT_EQ(f.script(0).baseValues.count, 1);
    EXPECT_EQ(f.script(0).baseValues.entries[0].val.value, 1);
    EXPECT_EQ(ttbaseFixupBaseValues(nullptr, &f.t.HorizAxis, nullptr), 0);
    EXPECT_EQ(ttbaseFixupAxisBaseValues(nullptr), 0);
}

TEST(BaseFlat, DefaultTagOutsideTheListGivesIndexZeroAndNoExtentsNoMinMax)
{
    Flat f;
    f.script().defaultTag = tag("math");
    f.addValue("romn", 5);
    std::string bytes = writeFlat(&f.t);
    // The default tag enters the axis's tag list: math, romn.
    EXPECT_EQ(dumpBytes((const uint8_t *)bytes.data(), (uint32_t)bytes.size()),
              "version 65536\naxis H tags math romn\nscript H latn default 0 values 1:0 1:5\naxis V tags \n");
    // BaseScript: DefaultMinMax offset 0, no language records.
    size_t bs = 8 + 4 + 10 + 8;
    EXPECT_EQ((uint8_t)bytes[bs + 2], 0);
    EXPECT_EQ((uint8_t)bytes[bs + 3], 0);
    EXPECT_EQ((uint8_t)bytes[bs + 5], 0);
}

TEST(BaseFlat, ExtentsOfDefaultFeaturesAndLanguagesAreWrittenAndKept)
{
    Flat f;
    f.addValue("romn", 0);
    f.addValue("ideo", -120);
    // Entries in an order the writer has to sort.
    TTBaseExtentsEntry &lf = f.addExtents(tag("TRK "), tag("liga"));
    // The initializer order is format, value, glyph, point, device. Format 0 in an extents entry
    // means that this side has no coordinate, which the dump shows as 0.
    lf.min = {3, -5, 0, 0, {}};
    lf.max = {0, 0, 0, 0, {}};
    TTBaseExtentsEntry &k = f.addExtents(0, tag("liga"));
    k.min = {1, -7, 0, 0, {}};
    k.max = {1, 7, 0, 0, {}};
    TTBaseExtentsEntry &l = f.addExtents(tag("TRK "), 0);
    l.min = {1, -210, 0, 0, {}};
    l.max = {1, 810, 0, 0, {}};
    TTBaseExtentsEntry &kern = f.addExtents(0, tag("kern"));
    kern.min = {0, 0, 0, 0, {}};
    kern.max = {1, 900, 0, 0, {}};
    TTBaseExtentsEntry &d = f.addExtents(0, 0);
    d.min = {1, -200, 0, 0, {}};
    d.max = {2, 800, 12, 3, {}};
    // The default comes before the languages, and within each table its own coordinates come
    // before its features, sorted by tag. The double space after TRK is the tag's fourth character
    // followed by the separator.
    std::string want = "version 65536\naxis H tags ideo romn\n"
                       "script H latn default 1 values 1:-120 1:0\n"
                       "minmax H latn - - 1:-200 2:800:12:3\n"
                       "minmax H latn - kern 0 1:900\n"
                       "minmax H latn - liga 1:-7 1:7\n"
                       "minmax H latn TRK  - 1:-210 1:810\n"
                       "minmax H latn TRK  liga 3:-5 0\n"
                       "axis V tags \n";
    std::string bytes = writeFlat(&f.t);
    EXPECT_EQ(dumpBytes((const uint8_t *)bytes.data(), (uint32_t)bytes.size()), want);
    // The language's extents survive a read and a second write unchanged.
    TTBaseTable *back = nullptr;
    ASSERT_EQ(SfntExtIntBaseFlat((const uint8_t *)bytes.data(), &back, (uint32_t)bytes.size()), 0);
    // Five entries went in and five come back: the default, its two features, the language's own
    // extents and its liga feature.
    ASSERT_EQ(back->HorizAxis.entries[0].baseExtents.count, 5);
    EXPECT_EQ(writeFlat(back), bytes);
    SfntFreeIntBaseFlat(&back);
}

TEST(BaseFlat, FormatThreeGetsThePlaceholderDeviceTable)
{
    Flat f;
    TTBaseValueEntry &v = f.addValue("romn", -3);
    v.val.format = 3;
    std::string b = writeFlat(&f.t);
    // BaseCoord at 38: format 3, -3, device offset 6; device 0 0 3 0.
    BE want;
    // The device offset counts from the start of the BaseCoord, so 6 places the device table right
    // behind the three 16-bit fields. The value -3 is stored as 0xFFFD.
    want.u16(3).u16(0xFFFD).u16(6).u16(0).u16(0).u16(3).u16(0);
    EXPECT_EQ(b.substr(38, 14), want.s);
    EXPECT_EQ(dumpBytes((const uint8_t *)b.data(), (uint32_t)b.size()),
              "version 65536\naxis H tags romn\nscript H latn default 0 values 3:-3\naxis V tags \n");
}

TEST(BaseFlat, BadFormatsFailTheWrite)
{
    Flat f;
    TTBaseValueEntry &v = f.addValue("romn", 0);
    // A baseline value must have a coordinate, so format 0 is refused here, whereas further down
    // the same 0 is accepted in an extents entry, where it means the side is absent.
    v.val.format = 0;
    writeFlat(&f.t, TT_SYNTAX_ERR);
    f.script().baseValues.entries[0].val.format = 4;
    writeFlat(&f.t, TT_SYNTAX_ERR);
    f.script().baseValues.entries[0].val.format = 1;
    TTBaseExtentsEntry &e = f.addExtents(0, 0);
    e.max.format = 5;
    writeFlat(&f.t, TT_SYNTAX_ERR);
    e.max.format = 0;
    writeFlat(&f.t, 0);
    uint8_t *out = nullptr;
    uint32_t len = 0;
    EXPECT_EQ(SfntIntExtBaseFlat(nullptr, &out, &len), TT_SYNTAX_ERR);
}

TEST(BaseFlat, VersionOnePointOneIsWrittenAsOnePointZero)
{
    Flat f;
    f.t.version = 0x00010001;
    f.addValue("romn", 0);
    std::string b = writeFlat(&f.t);
    // The length is given explicitly because the expected bytes contain zeros; without it the
    // string would end before its first character.
    EXPECT_EQ(b.substr(0, 4), std::string("\0\1\0\0", 4));
}

TEST(BaseFlat, CopyDeflateAndInflate)
{
    Flat f;
    f.addValue("romn", 9);
    f.addExtents(tag("DEU "), 0).max.value = 77;
    TTBaseTable c = {};
    ASSERT_EQ(ttbaseBaseTableCopy(&c, &f.t), 0);
    // The copy must own its arrays, since both tables are freed separately at the end. Equality of
    // content is then checked through the written bytes and not field by field.
    EXPECT_NE(c.HorizAxis.entries, f.t.HorizAxis.entries);
    EXPECT_EQ(writeFlat(&c), writeFlat(&f.t));
    size_t n = 0;
    // Deflate is called twice: with a null buffer it reports the size needed, and then it fills a
    // buffer of that size. Inflate reports in m how many bytes it used, which has to be the whole
    // buffer.
    ASSERT_EQ(ttbaseBaseTableDeflate(nullptr, &n, &f.t), 0);
    std::string flat(n, '\0');
    ASSERT_EQ(ttbaseBaseTableDeflate(&flat[0], &n, &f.t), 0);
    TTBaseTable g = {};
    size_t m = flat.size();
    ASSERT_EQ(ttbaseBaseTableInflate(&g, flat.data(), &m), 0);
    EXPECT_EQ(m, flat.size());
    EXPECT_EQ(writeFlat(&g), writeFlat(&f.t));
    ttbaseBaseTableFree(&c);
    ttbaseBaseTableFree(&g);
}

// A BASE table read into the file-shaped model: horizontal axis only, a
// missing coordinate, formats 2, 3 and an unknown one, a language record.
BE sampleBase()
{
    BE b;
    // The number at the end of a line is the position where that line's bytes begin. Offsets are
    // relative to the enclosing structure, so a change in the length of one part means recomputing
    // those that lead past it.
    b.u32(0x00010000).u16(8).u16(0);                 // 0
    b.u16(4).u16(18);                                // 8 axis
    b.u16(3).str("hang").str("ideo").str("romn");    // 12 tags
    b.u16(1).str("latn").u16(8);                     // 26 script list
    // The BaseScript at 34 has its values at 34 + 12 = 46, no default MinMax and one language
    // record, whose MinMax offset also counts from 34.
    b.u16(12).u16(0).u16(1).str("TRK ").u16(0x30);   // 34 BaseScript
    // There are four values for three tags, so the last one has no tag of its own. Offset 0 for
    // the second value marks a missing coordinate, and the others lead to 46 + 12, 46 + 20 and 46
    // + 26.
    b.u16(2).u16(4).u16(12).u16(0).u16(20).u16(26); // 46 BaseValues, coords at 58, -, 66, 72
    b.u16(2).u16(5).u16(12).u16(3);                  // 58 format 2
    b.u16(3).u16(0xFFF0).u16(0);                     // 66 format 3
    b.u16(4).u16(1);                                 // 72 format 4
    b.zeros(82 - 76);
    b.u16(6).u16(0).u16(0);                          // 82 = 34 + 0x30 language MinMax
    b.u16(1).u16(-50 & 0xFFFF);                      // 88
    return b;
}

TEST(BaseRead, FileShapedModel)
{
    BE b = sampleBase();
    HeapBytes h(b.s);
    SfntBaseTable *t = nullptr;
    velmotest::LibMessages libOut1;
    ASSERT_EQ(SfntExtIntBase(h.p, &t, h.n), 0);
    std::string printed = libOut1.take();
    // A missing coordinate and an unknown format are reported as messages and do not fail the
    // read, which is why the call above still returns 0.
    EXPECT_NE(printed.find("missing baseline value at index 1"), std::string::npos) << printed;
    EXPECT_NE(printed.find("UNKNOWN FORMAT for BaseCoordFormat 4"), std::string::npos) << printed;
    EXPECT_EQ(t->VertAxis, 0);
    EXPECT_EQ(t->VerAxisTable.BasScriLisTab.BSR, nullptr);
    const BaseScriptTable &s = t->HorAxisTable.BasScriLisTab.BSR[0].BST;
    ASSERT_EQ(s.BVT.BaseCoordCount, 4);
    EXPECT_EQ(s.BVT.DefaultIndex, 2);
    EXPECT_EQ(s.BVT.pBLF[1].BaseCoordFormat, 0);
    EXPECT_EQ(static_cast<BaseCoordFormat3 *>(s.BVT.pBLF[2].pFormatStruct)->DeviceTableOff, 0);
    EXPECT_EQ(s.BVT.pBLF[3].BaseCoordFormat, 4);
    EXPECT_EQ(s.BVT.pBLF[3].pFormatStruct, nullptr);
    ASSERT_EQ(s.BaseLangSysCount, 1);
    // The file-shaped model keeps the offset as it stands in the file, relative to the BaseScript,
    // beside the decoded table.
    EXPECT_EQ(s.BasLanSysRec[0].MinMax, 0x30);
    EXPECT_EQ(coord(s.BasLanSysRec[0].MMT.MinCoord), "1:-50");
    SfntFreeIntBase(&t);
    EXPECT_EQ(t, nullptr);

    // The flat model: the missing coordinate has format 0, so the table
    // cannot be written back as it is; the language keeps its minimum.
    TTBaseTable *f = nullptr;
    velmotest::LibMessages libOut2;
    ASSERT_EQ(SfntExtIntBaseFlat(h.p, &f, h.n), 0);
    libOut2.take();
    const TTBaseAxisEntry &e = f->HorizAxis.entries[0];
    EXPECT_EQ(e.defaultTag, tag("romn"));
    ASSERT_EQ(e.baseValues.count, 4);
    EXPECT_EQ(e.baseValues.entries[0].val.gid, 12);
    EXPECT_EQ(e.baseValues.entries[0].val.point, 3);
    // The fourth value lies beyond the three tags of the list, so it is kept with tag 0.
    EXPECT_EQ(e.baseValues.entries[3].tag, 0u);
    ASSERT_EQ(e.baseExtents.count, 1);
    EXPECT_EQ(e.baseExtents.entries[0].langTag, tag("TRK "));
    EXPECT_EQ(e.baseExtents.entries[0].min.value, -50);
    EXPECT_EQ(f->VertAxis.count, 0);
    writeFlat(f, TT_SYNTAX_ERR);
    SfntFreeIntBaseFlat(&f);
}

TEST(BaseRead, EveryTruncationIsRefusedCleanly)
{
    BE b = sampleBase();
    velmotest::LibMessages libOut3;
    // The MinMax coordinate fills the last four of the table's 92 bytes, so even the loss of one
    // byte cuts into something the reader needs.
    for (size_t n = 0; n < b.size(); ++n) {
        HeapBytes h(b.s, n);
        // The pointer starts as a non-null dummy, so the check for null proves that the reader
        // resets it on failure and does not merely leave it alone.
        SfntBaseTable *t = (SfntBaseTable *)1;
        EXPECT_EQ(SfntExtIntBase(h.p, &t, h.n), TT_SYNTAX_ERR) << n;
        EXPECT_EQ(t, nullptr);
        TTBaseTable *f = (TTBaseTable *)1;
        EXPECT_EQ(SfntExtIntBaseFlat(h.p, &f, h.n), TT_SYNTAX_ERR) << n;
        EXPECT_EQ(f, nullptr);
    }
    // A script count far beyond the table.
    BE c = sampleBase();
    // Byte 26 is the high half of the script count, which turns 1 into 0xFF01 = 65281. The records
    // alone would need 6 * 65281 = 391686 bytes.
    c.s[26] = (char)0xFF;
    HeapBytes h(c.s);
    SfntBaseTable *t = nullptr;
    EXPECT_EQ(SfntExtIntBase(h.p, &t, h.n), TT_SYNTAX_ERR);
    libOut3.take();
}

TEST(BaseRead, ManyScriptsSharingOneBigScriptStayWithinTheBudget)
{
    // 2000 scripts whose records all point at one BaseScript with 3000 values.
    BE b;
    // There is no tag list and no vertical axis; the script list follows the axis at 12.
    b.u32(0x00010000).u16(8).u16(0).u16(0).u16(4);
    b.u16(2000);
    for (int i = 0; i < 2000; ++i)
        b.str("latn").u16(2 + 6 * 2000); // offsets from the script list (at 12)
    b.u16(6).u16(0).u16(0);
    b.u16(0).u16(3000);
    // Every value points at the same BaseCoord, just behind the 4 + 2 * 3000 bytes of the
    // BaseValues. The whole input has 18028 bytes, yet expanding it per script would give 2000 *
    // 3000 = 6000000 coordinates, so checking offsets against the length is not enough to bound
    // the work.
    for (int i = 0; i < 3000; ++i)
        b.u16(4 + 6000);
    b.u16(1).u16(0);
    velmotest::fuzzTableSeed("base_shared_script", "rBase", 0, b.s);
    velmotest::fuzzTableSeed("base_shared_script_flat", "rBaseFlat", 0, b.s);
    HeapBytes h(b.s);
    SfntBaseTable *t = nullptr;
    EXPECT_EQ(SfntExtIntBase(h.p, &t, h.n), TT_SYNTAX_ERR);
    EXPECT_EQ(t, nullptr);
    SfntFreeIntBase(&t);
}

// The tool's output goes to a fixed file name in the temporary directory, so each call overwrites
// the last one and the text is read back before returning.
std::string fontToolsDump(const std::string &font)
{
    std::string script = std::string(VELMO_TEST_TOOLS) + "/base_dump.py";
    std::string out = velmotest::tempDir() + "/base_dump.txt";
    std::string cmd = velmotest::fontToolsPython() + " '" + script + "' '" + font + "' 0 > '" + out + "'";
    EXPECT_EQ(velmotest::runCommand(cmd), 0) << cmd;
    return velmotest::readFile(out);
}

// Font with the given BASE bytes in place of its own, written to a file.
std::string fontWithBase(const std::string &src, const std::string &base, const std::string &name)
{
    SfntDataPtr f = nullptr;
    EXPECT_EQ(SfntRead(&f, src.c_str()), 0);
    if (!f)
        return "";
    uint32_t bt = tag("BASE");
    // The old table goes before the new one is added, so that the font does not end up with two
    // entries for BASE.
    SfntRemoveTable(f, bt);
    SfntDirEntry e = {};
    e.tag = bt;
    e.length = (uint32_t)base.size();
    // The buffer is rounded up to a multiple of four and zeroed, while length keeps the true size:
    // 50 bytes of table get 52 bytes of memory.
    e.ExtTable = (uint8_t *)calloc(1, (base.size() + 3) & ~(size_t)3);
    memcpy(e.ExtTable, base.data(), base.size());
    EXPECT_EQ(SfntAddTable(f, &e), 0);
    std::string path = velmotest::tempDir() + "/" + name;
    EXPECT_EQ(SfntWrite(f, path.c_str()), 0);
    SfntDispos(&f);
    return path;
}

TEST(BaseFonts, NotoSansCJKAgreesWithFontToolsAndWritesBack)
{
    std::string ttc = velmotest::fontPath("NotoSansCJK-Regular.ttc");
    ASSERT_FALSE(ttc.empty());
    // The first font of the collection, as a font file of its own.
    std::string dir = velmotest::tempDir();
    std::string one = dir + "/noto0.otf";
    ASSERT_EQ(velmotest::runCommand(velmotest::fontToolsPython() + " -c \"from fontTools.ttLib import TTFont; TTFont('" + ttc +
                                    "', fontNumber=0, lazy=True).save('" + one + "')\""),
              0);
    std::string theirs = fontToolsDump(one);
    // Makes sure the tool saw the vertical baselines before its text is used as the reference;
    // otherwise two equally poor dumps could agree.
    ASSERT_NE(theirs.find("axis V tags icfb icft ideo romn"), std::string::npos) << theirs;

    SfntDataPtr f = nullptr;
    ASSERT_EQ(SfntRead(&f, one.c_str()), 0);
    SfntDirEntryPtr be = nullptr;
    ASSERT_EQ(SfntGetTabPtr(f, tag("BASE"), &be), 1);
    // The bytes are copied out before SfntDispos, because the directory entry belongs to the font
    // that is released there.
    std::string orig = velmotest::bytes(be->ExtTable, be->length);
    SfntDispos(&f);
    EXPECT_EQ(dumpBytes((const uint8_t *)orig.data(), (uint32_t)orig.size()), theirs);

    TTBaseTable *flat = nullptr;
    ASSERT_EQ(SfntExtIntBaseFlat((const uint8_t *)orig.data(), &flat, (uint32_t)orig.size()), 0);
    EXPECT_EQ(flat->HorizAxis.count, 7);
    std::string written = writeFlat(flat);
    SfntFreeIntBaseFlat(&flat);
    ASSERT_FALSE(written.empty());
    std::string back = fontWithBase(one, written, "noto0_base.otf");
    EXPECT_EQ(velmotest::runCommand("ots-sanitize '" + back + "' '" + dir + "/ots.otf'"), 0);
    // The comparison is on decoded text and not on bytes, as the writer may arrange the subtables
    // differently from the font's original table.
    EXPECT_EQ(fontToolsDump(back), theirs);
}

TEST(BaseFonts, WrittenExtentsDecodeAlikeInFontTools)
{
    Flat f;
    f.addValue("romn", 0);
    f.addValue("ideo", -120);
    TTBaseExtentsEntry &d = f.addExtents(0, 0);
    d.min = {1, -200, 0, 0, {}};
    d.max = {2, 800, 12, 3, {}};
    TTBaseExtentsEntry &kern = f.addExtents(0, tag("kern"));
    kern.min = {0, 0, 0, 0, {}};
    kern.max = {1, 900, 0, 0, {}};
    TTBaseExtentsEntry &l = f.addExtents(tag("TRK "), 0);
    l.min = {1, -210, 0, 0, {}};
    l.max = {1, 810, 0, 0, {}};
    TTBaseExtentsEntry &lf = f.addExtents(tag("TRK "), tag("liga"));
    lf.min = {3, -5, 0, 0, {}};
    lf.max = {0, 0, 0, 0, {}};
    std::string bytes = writeFlat(&f.t);
    std::string font = fontWithBase(velmotest::fontPath("DejaVuSans.ttf"), bytes, "dejavu_base.ttf");
    std::string ours = dumpBytes((const uint8_t *)bytes.data(), (uint32_t)bytes.size());
    EXPECT_EQ(fontToolsDump(font), ours);
    // Guards against both sides agreeing on a text that lacks the extents: the language's feature
    // record with its one missing side must really be there.
    EXPECT_NE(ours.find("minmax H latn TRK  liga 3:-5 0"), std::string::npos) << ours;
    EXPECT_EQ(velmotest::runCommand("ots-sanitize '" + font + "' '" + velmotest::tempDir() + "/ots2.ttf'"), 0);
}

} // namespace

namespace {

TEST(BaseFlat, DeviceAdjustmentsOfFormatThreeSurviveTheRoundTrip)
{
    Flat f;
    TTBaseValueEntry &v = f.addValue("romn", -3);
    v.val.format = 3;
    LayoutDeviceEntry e[3] = {{11, -1}, {12, 1}, {13, -1}};
    // The entries are a heap copy of the local array, because the model is released through
    // ttbaseBaseTableFree when f goes out of scope.
    v.val.device.entries = (LayoutDeviceEntry *)malloc(sizeof e);
    memcpy(v.val.device.entries, e, sizeof e);
    v.val.device.numentries = 3;
    std::string b = writeFlat(&f.t);
    // Device table: 11 to 13, 2-bit deltas, -1 1 -1 packed as 0xD0 0x00... (format 1).
    BE dev;
    // In two bits -1 is 11 and 1 is 01, so sizes 11 to 13 give 11 01 11. Filled up with zeros on
    // the right, the 16-bit word is 0xDC00.
    dev.u16(11).u16(13).u16(1).u16(0xDC00);
    // The device table starts at 44, which is the BaseCoord at 38 plus its 6 bytes.
    EXPECT_EQ(b.substr(44, 8), dev.s);
    TTBaseTable *back = nullptr;
    ASSERT_EQ(SfntExtIntBaseFlat((const uint8_t *)b.data(), &back, (uint32_t)b.size()), 0);
    const TTBaseValue &r = back->HorizAxis.entries[0].baseValues.entries[0].val;
    ASSERT_EQ(r.device.numentries, 3);
    EXPECT_EQ(r.device.entries[2].size, 13);
    EXPECT_EQ(r.device.entries[2].delta, -1);
    EXPECT_EQ(writeFlat(back), b);
    SfntFreeIntBaseFlat(&back);
    std::string font = fontWithBase(velmotest::fontPath("DejaVuSans.ttf"), b, "dejavu_dev.ttf");
    EXPECT_EQ(velmotest::runCommand("ots-sanitize '" + font + "' '" + velmotest::tempDir() + "/ots3.ttf'"), 0);
}

} // namespace

namespace {

// Round trip of the flat model: what reads writes, re-reads and writes the
// same bytes again.
void expectStableRoundTrip(const std::string &table)
{
    // The input itself need not match the first write, since the writer chooses its own layout;
    // stability is asked for from the first write on. A failing ASSERT leaves this helper but not
    // the test that called it.
    HeapBytes h(table);
    TTBaseTable *t = nullptr;
    ASSERT_EQ(SfntExtIntBaseFlat(h.p, &t, h.n), 0);
    std::string once = writeFlat(t);
    SfntFreeIntBaseFlat(&t);
    ASSERT_FALSE(once.empty());
    HeapBytes w(once);
    TTBaseTable *u = nullptr;
    ASSERT_EQ(SfntExtIntBaseFlat(w.p, &u, w.n), 0);
    EXPECT_EQ(writeFlat(u), once);
    SfntFreeIntBaseFlat(&u);
}

} // namespace

namespace {

// The BASE in which fuzzing found an unstable round trip.
std::string foundInput()
{
    const char *hex =
        "000100000008004a00040016000469636662696366746964656f726f6d6e000744464c54006e6379"
        "726c00746772656b007468616e67006e68616e69006e6b616e61006e6c61746e0074000400020000"
        "0000008b000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000c70000000000000000000000000000000000000000000000001800"
        "240001ffb6000103420001ff88000102000001000400000001000800010024000100080003000800"
        "10001600120003000700080011000200080010000200070001000000000000000000000000000000"
        "00000000000000002e000103ba00010078";
    std::string found;
    // Takes two hex digits per byte and stops when a full pair is no longer left. The caller
    // checks the resulting size of 257, which would reveal a digit lost while editing the literal.
    for (const char *q = hex; q[0] && q[1]; q += 2)
        found += (char)std::stoi(std::string(q, 2), nullptr, 16);
    return found;
}

} // namespace

// A MinMax table whose coordinate offsets lead to records of format 0: the
// flat model holds no coordinate there, so the default gets no extents entry
// (it would be written as an empty MinMax table that reads back as none).
TEST(BaseFlat, FormatZeroCoordinatesMakeNoDefaultExtents)
{
    BE b;
    b.u32(0x00010000).u16(8).u16(0);
    b.u16(0).u16(4);                                // axis: no tag list, script list at 12
    b.u16(1).str("latn").u16(8);                    // script list; BaseScript at 20
    b.u16(0).u16(6).u16(0);                         // no values, DefaultMinMax at 26
    // From the MinMax at 26, offsets 6 and 8 lead to 32 and 34, both inside the eight zero bytes
    // that follow. Both coordinates thus have a nonzero offset and yet format 0, so testing the
    // offset alone would take them for present.
    b.u16(6).u16(8).u16(0);                         // MinMax: both coordinates, no features
    b.u16(0).u16(0).u16(0).u16(0);                  // records of format 0
    velmotest::fuzzTableSeed("base_format0_minmax", "rBaseFlat", 0, b.s);
    HeapBytes h(b.s);
    velmotest::LibMessages messages;
    TTBaseTable *t = nullptr;
    ASSERT_EQ(SfntExtIntBaseFlat(h.p, &t, h.n), 0);
    ASSERT_EQ(t->HorizAxis.count, 1);
    EXPECT_EQ(t->HorizAxis.entries[0].baseExtents.count, 0);
    SfntFreeIntBaseFlat(&t);
    expectStableRoundTrip(b.s);
    // The input in which fuzzing found the unstable round trip.
    const std::string found = foundInput();
    ASSERT_EQ(found.size(), 257u);
    velmotest::fuzzTableSeed("base_format0_minmax_found", "rBaseFlat", 0x15, found);
    expectStableRoundTrip(found);
    messages.take();
}

// Damaged copies of that input (one byte changed each) whose first write
// read back as another table (a language or feature record of tag 0 taken
// for the default's own extents): each writes, reads and writes the same
// bytes.
TEST(BaseFlat, DamagedInputsWriteWhatTheyRead)
{
    const struct
    {
        size_t at;
        // Each row overwrites one byte, at the given position, in a fresh copy of the input, so
        // the changes do not add up.
        char value;
    } changes[] = {{83, 2}, {145, 2}, {220, 3}, {236, 1}};
    velmotest::LibMessages messages;
    int k = 0;
    for (const auto &c : changes) {
        std::string input = foundInput();
        ASSERT_LT(c.at, input.size());
        input[c.at] = c.value;
        SCOPED_TRACE(c.at);
        velmotest::fuzzTableSeed("base_damaged_" + std::to_string(k++), "rBaseFlat", 0x15, input);
        HeapBytes h(input);
        TTBaseTable *t = nullptr;
        ASSERT_EQ(SfntExtIntBaseFlat(h.p, &t, h.n), 0);
        const std::string once = writeFlat(t);
        SfntFreeIntBaseFlat(&t);
        HeapBytes w(once);
        ASSERT_EQ(SfntExtIntBaseFlat(w.p, &t, w.n), 0);
        const std::string again = writeFlat(t);
        SfntFreeIntBaseFlat(&t);
        // As in expectStableRoundTrip, the comparison starts from the first write. On a mismatch
        // both tables are printed decoded, which shows the record that changed more readily than
        // raw bytes.
        EXPECT_EQ(again, once) << dumpBytes((const uint8_t *)once.data(), (uint32_t)once.size()) << "----\n"
                               << dumpBytes((const uint8_t *)again.data(), (uint32_t)again.size());
    }
    messages.take();
}

// An edited default entry without either coordinate: no MinMax table is
// written for it, and the bytes read and write back alike.
TEST(BaseFlat, DefaultExtentsWithoutCoordinatesWriteNoMinMax)
{
    Flat f;
    f.addValue("romn", 0);
    TTBaseExtentsEntry &d = f.addExtents(0, 0);
    d.min.format = 0;
    d.max.format = 0;
    const std::string bytes = writeFlat(&f.t);
    // BaseScript after header 8, axis 4, tag list 6, script list 8:
    // DefaultMinMax offset 0.
    const size_t bs = 8 + 4 + 6 + 8;
    // Stops the test before the string is indexed if the write produced too little.
    ASSERT_GT(bytes.size(), bs + 4);
    EXPECT_EQ((uint8_t)bytes[bs + 2], 0);
    EXPECT_EQ((uint8_t)bytes[bs + 3], 0);
    expectStableRoundTrip(bytes);
    // With a feature's extents beside it the table is written as before.
    TTBaseExtentsEntry &k = f.addExtents(0, tag("kern"));
    // Feature records of the default live inside the default MinMax table, so this one entry is
    // reason enough to write it, although the default's own two coordinates are still absent.
    k.min = {1, -7, 0, 0, {}};
    k.max = {0, 0, 0, 0, {}};
    const std::string withFeature = writeFlat(&f.t);
    EXPECT_NE(dumpBytes((const uint8_t *)withFeature.data(), (uint32_t)withFeature.size())
                  .find("minmax H latn - kern 1:-7 0\n"),
              std::string::npos);
    expectStableRoundTrip(withFeature);
}

} // namespace test_ttbase
} // namespace
