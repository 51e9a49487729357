// The header, metrics, OS/2, post, kern, gasp and cvt converters on real
// fonts: reading and writing back gives the original bytes, and the decoded
// values agree field by field with fontTools (tests/tools/dump_tables.py).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "fonttables.h"
#include "testfonts.h"
#include "ttdevice.h"
#include "tthead.h"
#include "tthhea.h"
#include "ttkern.h"
#include "ttmaxp.h"
#include "ttmetrics.h"
#include "ttos2.h"
#include "ttpost.h"
#include "zynmalloc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tables_fonts {

using velmotest::fontTables;

namespace {

// Expected lines by table tag. The tests look sections up as ft["head"], ft["cvt "] and so on,
// with the same four-character tags that key the raw tables.
typedef velmotest::DumpSections Sections;

// fontTools' view of the font, section by section.
Sections fontToolsDump(const std::string &path, int number)
{
    Sections s = velmotest::fontToolsTables(path, number);
    // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and so cannot
    // stand in a function that returns one. After an empty dump the test therefore goes on and
    // fails again in its comparisons.
    EXPECT_FALSE(s.empty()) << path;
    return s;
}

// Collects one table's decoded values as text, in the order and spelling of the fontTools dump.
// expectSame compares by position, so a line added, dropped or moved here shifts all that follow
// it.
struct Lines {
    std::vector<std::string> v;
    template <typename T> void kv(const char *k, T val)
    {
        // The number is printed by its own type, so the signedness of a member shows in the text:
        // the bits 0xFFFF give "-1" from an int16_t and "65535" from a uint16_t. A cast at the
        // call changes what is compared.
        v.push_back(std::string(k) + "=" + std::to_string(val));
    }
    void add(const std::string &s) { v.push_back(s); }
};

// The length is passed on, so zero bytes within a table are kept and comparing two such strings
// compares whole tables, length included.
std::string bytesOf(const uint8_t *p, uint32_t n) { return std::string((const char *)p, n); }

// First differing line, for a readable failure.
void expectSame(const std::vector<std::string> &ours, const std::vector<std::string> &theirs,
                const std::string &what)
{
    size_t n = std::min(ours.size(), theirs.size());
    // Stops at the first difference, since one missing line would make every later one differ as
    // well. The counts are compared only once the common part agrees: with 3 lines of ours equal
    // to the first 3 of 4, the failure is the count, 3 against 4.
    for (size_t i = 0; i < n; i++)
        if (ours[i] != theirs[i]) {
            ADD_FAILURE() << what << " line " << i << ": ours '" << ours[i] << "', fontTools '"
                          << theirs[i] << "'";
            return;
        }
    EXPECT_EQ(ours.size(), theirs.size()) << what;
}

// Each test runs once per font face in the list at the end of the file. SetUp loads the raw tables
// and the fontTools dump afresh for each run, so a test may use both without regard to the others.
class FontTables : public ::testing::TestWithParam<velmotest::FontFace> {
protected:
    void SetUp() override
    {
        path = velmotest::fontPath(GetParam().file);
        ASSERT_FALSE(path.empty());
        tables = fontTables(path, GetParam().number);
        // A fatal failure in SetUp keeps gtest from running the test body. Only these two tables
        // are demanded of each font here; tests for optional tables ask tables.count themselves.
        ASSERT_TRUE(tables.count("head") && tables.count("maxp"));
        ft = fontToolsDump(path, GetParam().number);
    }
    // The map's operator[] adds an empty string for a tag that is absent, and count() then reports
    // that tag as present. So test for an optional table before calling raw or len on it. The
    // pointer looks into the string held by the fixture, so it must not outlive the entry nor be
    // used after the entry changes.
    const uint8_t *raw(const char *tag) { return (const uint8_t *)tables[tag].data(); }
    uint32_t len(const char *tag) { return (uint32_t)tables[tag].size(); }
    std::string name(const char *tag) { return std::string(GetParam().file) + " " + tag; }

    std::string path;
    std::map<std::string, std::string> tables;
    Sections ft;
};

// These tables share one test because the metrics cannot be read alone: hmtx needs the glyph count
// of maxp and the long metric count of hhea, and vmtx needs the counts of maxp and vhea. The maxp
// and hhea models therefore stay alive until the end.
TEST_P(FontTables, HeadHheaMaxp)
{
    SfntFontHeader *h = nullptr;
    ASSERT_EQ(SfntExtIntHead(raw("head"), &h, len("head")), 0);
    Lines l;
    // The 16.16 fixed numbers are compared as their raw 32 bits, unsigned: version 1.0 is
    // 0x00010000 and prints as 65536.
    l.kv("version", (uint32_t)h->version);
    l.kv("fontRevision", (uint32_t)h->fontRevision);
    l.kv("checkSumAdjustment", h->checkSumAdjustment);
    l.kv("magicNumber", h->magicNumber);
    l.kv("flags", h->flags);
    l.kv("unitsPerEm", h->unitsPerEm);
    l.kv("created", h->created);
    l.kv("modified", h->modified);
    l.kv("xMin", h->xMin);
    l.kv("yMin", h->yMin);
    l.kv("xMax", h->xMax);
    l.kv("yMax", h->yMax);
    l.kv("macStyle", h->macStyle);
    l.kv("lowestRecPPEM", h->lowestRecPPEM);
    l.kv("fontDirectionHint", h->fontDirectionHint);
    l.kv("indexToLocFormat", h->indexToLocFormat);
    l.kv("glyphDataFormat", h->glyphDataFormat);
    expectSame(l.v, ft["head"], name("head"));
    // out and olen are used again for each table below, so a written buffer has to be compared and
    // given to fifa before the next writer overwrites the pointer.
    uint8_t *out;
    uint32_t olen;
    ASSERT_EQ(SfntIntExtHead(h, &out, &olen), 0);
    EXPECT_EQ(bytesOf(out, olen), tables["head"]) << name("head");
    fifa(&out);
    SfntFreeIntHead(&h);
    // The release function must also clear the caller's pointer, not just free the model.
    EXPECT_EQ(h, nullptr);

    SfntHorHeader *hh = nullptr;
    ASSERT_EQ(SfntExtIntHhea(raw("hhea"), &hh, len("hhea")), 0);
    Lines m;
    m.kv("version", (uint32_t)hh->version);
    for (int16_t v : {hh->ascender, hh->descender, hh->lineGap})
        m.add(std::to_string(v));
    m.v[1] = "ascent=" + m.v[1];
    m.v[2] = "descent=" + m.v[2];
    m.v[3] = "lineGap=" + m.v[3];
    m.kv("advanceWidthMax", hh->advanceWidthMax);
    m.kv("minLeftSideBearing", hh->minLeftSideBearing);
    m.kv("minRightSideBearing", hh->minRightSideBearing);
    m.kv("xMaxExtent", hh->xMaxExtent);
    m.kv("caretSlopeRise", hh->caretSlopeRise);
    m.kv("caretSlopeRun", hh->caretSlopeRun);
    // From here to reserved3 the struct's member names differ from fontTools' keys. The values are
    // paired by their place in the table, not by what the names say.
    m.kv("caretOffset", hh->maxInterCharExpansion);
    m.kv("reserved0", hh->maxInterCharCompression);
    m.kv("reserved1", hh->spaceCharMax);
    m.kv("reserved2", hh->spaceCharMin);
    // The cast makes the word print as a signed 16-bit number, like the reserved words before it.
    m.kv("reserved3", (int16_t)hh->slopRatio);
    m.kv("metricDataFormat", hh->metricDataFormat);
    m.kv("numberOfHMetrics", hh->numberLongMetrics);
    expectSame(m.v, ft["hhea"], name("hhea"));
    ASSERT_EQ(SfntIntExtHhea(hh, &out, &olen), 0);
    EXPECT_EQ(bytesOf(out, olen), tables["hhea"]) << name("hhea");
    fifa(&out);

    SfntMaxProfile *mp = nullptr;
    ASSERT_EQ(SfntExtIntMaxpNew(raw("maxp"), &mp, len("maxp")), 0);
    Lines p;
    p.kv("version", (uint32_t)mp->version);
    p.kv("numGlyphs", mp->numGlyphs);
    // A maxp of 6 bytes holds just the version (4) and the glyph count (2), as in fonts with CFF
    // outlines. The longer form adds 13 words, 6 + 13 * 2 = 32 bytes, and the dump then has 13
    // more lines.
    if (mp->length != 6) {
        // Walks the struct as an array: maxPoints and the 12 members after it must stay uint16_t,
        // adjacent and in the order of the names below.
        const uint16_t *f = &mp->maxPoints;
        const char *names[] = {"maxPoints", "maxContours", "maxCompositePoints",
                               "maxCompositeContours", "maxZones", "maxTwilightPoints",
                               "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                               "maxStackElements", "maxSizeOfInstructions",
                               "maxComponentElements", "maxComponentDepth"};
        for (int i = 0; i < 13; i++)
            p.kv(names[i], f[i]);
    }
    expectSame(p.v, ft["maxp"], name("maxp"));
    ASSERT_EQ(SfntIntExtMaxpNew(mp, mp->numGlyphs, &out, &olen), 0);
    EXPECT_EQ(bytesOf(out, olen), tables["maxp"]) << name("maxp");
    fifa(&out);

    // hmtx with the counts of maxp and hhea.
    LongHorMetric *hm = nullptr;
    ASSERT_EQ(SfntExtIntHmtx(raw("hmtx"), mp->numGlyphs, hh->numberLongMetrics, &hm, len("hmtx")), 0);
    Lines x;
    // The model has an advance for every glyph, also for those past numberLongMetrics, where the
    // file stores a side bearing only.
    for (uint32_t i = 0; i < mp->numGlyphs; i++)
        x.add(std::to_string(i) + " " + std::to_string(hm[i].advanceWidth) + " " +
              std::to_string(hm[i].leftSideBearing));
    expectSame(x.v, ft["hmtx"], name("hmtx"));
    // The long metric count is passed again because the model has one full entry per glyph and
    // does not show where the file's long records end. Another count would change the written
    // length.
    ASSERT_EQ(SfntIntExtHmtx(hm, mp->numGlyphs, hh->numberLongMetrics, &out, &olen), 0);
    EXPECT_EQ(bytesOf(out, olen), tables["hmtx"]) << name("hmtx");
    fifa(&out);
    SfntFreeIntHmtx(&hm);

    if (tables.count("vhea")) {
        SfntVheaTable *vh = nullptr;
        ASSERT_EQ(SfntExtIntVhea(raw("vhea"), &vh, len("vhea")), 0);
        Lines v;
        v.kv("version", (uint32_t)vh->version);
        // The same walk as for maxp, over 15 adjacent int16_t members from ascender to
        // metricDataFormat. The count after them is printed by its own member, outside the loop.
        const int16_t *f = &vh->ascender;
        const char *names[] = {"ascent", "descent", "lineGap", "advanceHeightMax",
                               "minTopSideBearing", "minBottomSideBearing", "yMaxExtent",
                               "caretSlopeRise", "caretSlopeRun", "caretOffset", "reserved1",
                               "reserved2", "reserved3", "reserved4", "metricDataFormat"};
        for (int i = 0; i < 15; i++)
            v.kv(names[i], f[i]);
        v.kv("numberOfVMetrics", vh->numberOfLongVerMetrics);
        expectSame(v.v, ft["vhea"], name("vhea"));
        ASSERT_EQ(SfntIntExtVhea(vh, &out, &olen), 0);
        EXPECT_EQ(bytesOf(out, olen), tables["vhea"]) << name("vhea");
        fifa(&out);

        SfntVmtxTable *vm = nullptr;
        uint16_t nlong = vh->numberOfLongVerMetrics;
        ASSERT_EQ(SfntExtIntVmtx(raw("vmtx"), &vm, mp->numGlyphs, nlong, len("vmtx")), 0);
        Lines y;
        for (uint32_t i = 0; i < mp->numGlyphs; i++) {
            // Unlike hmtx, this model keeps the file's two parts apart. Glyphs from nlong on share
            // the last advance and take their bearing from the second array, counted from 0: with
            // nlong 3, glyph 4 uses advanceHeight[2] and topsidebearing[1]. This needs nlong to be
            // at least 1.
            uint16_t adv = i < nlong ? vm->advanceHeight[i] : vm->advanceHeight[nlong - 1];
            int16_t tsb = i < nlong ? vm->topSideBearing[i] : vm->topsidebearing[i - nlong];
            y.add(std::to_string(i) + " " + std::to_string(adv) + " " + std::to_string(tsb));
        }
        expectSame(y.v, ft["vmtx"], name("vmtx"));
        ASSERT_EQ(SfntIntExtVmtx(vm, mp->numGlyphs, nlong, &out, &olen), 0);
        EXPECT_EQ(bytesOf(out, olen), tables["vmtx"]) << name("vmtx");
        fifa(&out);
        SfntFreeIntVmtx(&vm);
        SfntFreeIntVhea(&vh);
    }
    SfntFreeIntMaxp(&mp);
    SfntFreeIntHhea(&hh);
}

TEST_P(FontTables, Vorg)
{
    if (!tables.count("VORG"))
        GTEST_SKIP() << "no VORG";
    SfntVorgTable *v = nullptr;
    ASSERT_EQ(SfntExtIntVorg(raw("VORG"), &v, len("VORG")), 0);
    Lines l;
    l.kv("majorVersion", v->majorVersion);
    l.kv("minorVersion", v->minorVersion);
    l.kv("defaultVertOriginY", v->defaultVertOriginY);
    l.kv("numVertOriginYMetrics", v->numVertOriginYMetrics);
    // Only glyphs with an origin of their own are listed, in file order; the format gives the
    // others defaultVertOriginY.
    for (uint32_t i = 0; i < v->numVertOriginYMetrics; i++)
        l.add(std::to_string(v->pvertOriginYMetricsArray[i].glyphIndex) + " " +
              std::to_string(v->pvertOriginYMetricsArray[i].vertOriginY));
    expectSame(l.v, ft["VORG"], name("VORG"));
    uint8_t *out;
    uint32_t olen;
    ASSERT_EQ(SfntIntExtVorg(v, &out, &olen), 0);
    EXPECT_EQ(bytesOf(out, olen), tables["VORG"]);
    fifa(&out);
    SfntFreeIntVorg(&v);
}

TEST_P(FontTables, OS2)
{
    SfntOS2Table *t = nullptr;
    ASSERT_EQ(SfntExtIntOS2(raw("OS/2"), &t, len("OS/2")), 0);
    Lines l;
    l.kv("version", t->version);
    l.kv("xAvgCharWidth", t->xAvgCharWidth);
    l.kv("usWeightClass", t->usWeightClass);
    l.kv("usWidthClass", t->usWidthClass);
    l.kv("fsType", t->fsType);
    // Eleven adjacent int16_t members, ySubscriptXSize to sFamilyClass, read as an array.
    // Reordering the struct or changing a type among them breaks the pairing with the names.
    const int16_t *f = &t->ySubscriptXSize;
    const char *names[] = {"ySubscriptXSize", "ySubscriptYSize", "ySubscriptXOffset",
                           "ySubscriptYOffset", "ySuperscriptXSize", "ySuperscriptYSize",
                           "ySuperscriptXOffset", "ySuperscriptYOffset", "yStrikeoutSize",
                           "yStrikeoutPosition", "sFamilyClass"};
    for (int i = 0; i < 11; i++)
        l.kv(names[i], f[i]);
    std::string pan;
    // Panose is ten single bytes, taken in storage order and joined by spaces into one line; the
    // separator is left out before the first.
    const uint8_t *pb = (const uint8_t *)&t->panose;
    for (int i = 0; i < 10; i++)
        pan += (i ? " " : "") + std::to_string(pb[i]);
    l.add("panose=" + pan);
    for (int i = 0; i < 4; i++)
        l.add("ulUnicodeRange" + std::to_string(i + 1) + "=" + std::to_string(t->ulUnicodeRange[i]));
    // The vendor tag is four characters with no terminating zero, so its length must be given.
    l.add("achVendID=" + std::string(t->achVendID, 4));
    l.kv("fsSelection", t->fsSelection);
    l.kv("usFirstCharIndex", t->usFirstCharIndex);
    l.kv("usLastCharIndex", t->usLastCharIndex);
    l.kv("sTypoAscender", t->sTypoAscender);
    l.kv("sTypoDescender", t->sTypoDescender);
    l.kv("sTypoLineGap", t->sTypoLineGap);
    l.kv("usWinAscent", t->usWinAscent);
    l.kv("usWinDescent", t->usWinDescent);
    // Later versions only append fields, and the dump lists just those the version has. A version
    // 1 table ends with the code page ranges, versions 2 to 4 end with usMaxContext, and version 5
    // adds the two point sizes. Printing a field too early would add a line the dump lacks.
    if (t->version >= 1) {
        l.kv("ulCodePageRange1", t->ulCodePageRange[0]);
        l.kv("ulCodePageRange2", t->ulCodePageRange[1]);
    }
    if (t->version >= 2) {
        l.kv("sxHeight", t->sxHeight);
        l.kv("sCapHeight", t->sCapHeight);
        l.kv("usDefaultChar", t->usDefaultChar);
        l.kv("usBreakChar", t->usBreakChar);
        l.kv("usMaxContext", t->usMaxContext);
    }
    if (t->version >= 5) {
        l.kv("usLowerOpticalPointSize", t->usLowerPointSize);
        l.kv("usUpperOpticalPointSize", t->usUpperPointSize);
    }
    expectSame(l.v, ft["OS/2"], name("OS/2"));
    uint8_t *out;
    uint32_t olen;
    ASSERT_EQ(SfntIntExtOs2T(t, &out, &olen), 0);
    EXPECT_EQ(bytesOf(out, olen), tables["OS/2"]) << name("OS/2");
    fifa(&out);
    SfntFreeIntOS2(&t);
}

TEST_P(FontTables, Post)
{
    SfntPostTable *t = nullptr;
    ASSERT_EQ(SfntExtIntPostSym(raw("post"), len("post"), &t), 0);
    // A reference into the model, so it is valid only until SfntFreeIntPostSym below.
    const SfntPostHeader &h = t->header;
    Lines l;
    l.kv("formatType", (uint32_t)h.formatType);
    // The angle is compared as raw unsigned bits too: -1.0 degree is -65536 in 16.16 and prints as
    // 4294901760.
    l.kv("italicAngle", (uint32_t)h.italicAngle);
    l.kv("underlinePosition", h.underlinePosition);
    l.kv("underlineThickness", h.underlineThickness);
    l.kv("isFixedPitch", h.isFixedPitch);
    l.kv("minMemType42", h.minMemType42);
    l.kv("maxMemType42", h.maxMemType42);
    l.kv("minMemType1", h.minMemType1);
    l.kv("maxMemType1", h.maxMemType1);
    // Format 2.0 is the one checked glyph by glyph. For any other format the comparison covers the
    // header lines, and the bytes written back cover the rest.
    if (h.formatType == 0x20000) {
        const SfntPostNameIndex *n = ttpostNameIndex(t);
        ASSERT_GT(ttpostNameIndexCount(n), 0);
        for (int32_t g = 0; g < ttpostNameIndexCount(n); g++) {
            // This library names the standard glyphs 1, 2 and 172 uni0000,
            // uni000D and uni00A0; fontTools keeps the Macintosh names.
            int32_t nid = ttpostNameIndexIndex(n, g);
            const char *s = ttpostNameIndexName(n, g);
            // The three exceptions are chosen by name index, not by text, so a glyph that has one
            // of those names as a custom string is still compared as it is. A null name becomes
            // "?", which keeps std::string from being built on a null pointer and shows up as a
            // differing line.
            std::string nm = nid == 1 ? ".null" : nid == 2 ? "nonmarkingreturn"
                           : nid == 172 ? "nonbreakingspace" : (s ? s : "?");
            l.add(std::to_string(g) + " " + nm);
        }
    }
    expectSame(l.v, ft["post"], name("post"));
    uint8_t *out;
    uint32_t olen;
    ASSERT_EQ(SfntIntExtPostSym(t, &out, &olen), 0);
    EXPECT_EQ(bytesOf(out, olen), tables["post"]) << name("post");
    fifa(&out);

    SfntPostHeader *ph = nullptr;
    ASSERT_EQ(SfntExtIntPost(raw("post"), &ph, len("post")), 0);
    // The reader of the header alone must fill the struct exactly as the reader of the whole table
    // does.
    EXPECT_EQ(memcmp(ph, &t->header, sizeof(*ph)), 0);
    SfntFreeIntPost(&ph);
    SfntFreeIntPostSym(&t);
    EXPECT_EQ(t, nullptr);
}

TEST_P(FontTables, GaspCvt)
{
    if (!tables.count("gasp") && !tables.count("cvt "))
        GTEST_SKIP() << "no gasp, no cvt";
    uint8_t *out;
    uint32_t olen;
    SfntGaspTable *g = nullptr;
    ASSERT_EQ(SfntExtIntGasp(raw("gasp"), &g, len("gasp")), 0);
    Lines l;
    l.kv("version", g->version);
    // The ranges are compared in table order, each as its upper ppem and its behaviour flags.
    for (uint32_t i = 0; i < g->numRanges; i++)
        l.add(std::to_string(g->gaspRange[i].rangeMaxPPEM) + " " +
              std::to_string(g->gaspRange[i].rangeGaspBehaviour));
    expectSame(l.v, ft["gasp"], name("gasp"));
    ASSERT_EQ(SfntIntExtGasp(g, &out, &olen), 0);
    EXPECT_EQ(bytesOf(out, olen), tables["gasp"]);
    fifa(&out);
    SfntFreeIntGasp(&g);

    SfntCvtTable *c = nullptr;
    ASSERT_EQ(SfntExtIntCvt(raw("cvt "), &c, len("cvt ")), 0);
    Lines v;
    // One bare number per line without a key, so the line number in a failure is the cvt index.
    for (uint32_t i = 0; i < c->NumEntries; i++)
        v.add(std::to_string(c->value[i]));
    expectSame(v.v, ft["cvt "], name("cvt "));
    ASSERT_EQ(SfntIntExtCvt(c, &out, &olen), 0);
    EXPECT_EQ(bytesOf(out, olen), tables["cvt "]);
    fifa(&out);
    SfntFreeIntCvt(&c);
}

TEST_P(FontTables, Kern)
{
    if (!tables.count("kern"))
        GTEST_SKIP() << "no kern";
    SfntKernTable *k = nullptr;
    ASSERT_EQ(SfntExtIntKern(raw("kern"), &k, len("kern")), 0);
    Lines l;
    l.kv("version", k->version);
    for (uint32_t i = 0; i < k->numTables; i++) {
        const SfntKernSubTableHeader &s = k->subTables[i];
        // The coverage flags lie in different halves of the word. Version 0 has them in the low
        // byte with the format above, so 0x0001 gives 1; the other layout has them in the high
        // byte, so 0x8000 gives 128.
        uint16_t cov = k->version == 0 ? (s.coverage & 0xFF) : (s.coverage >> 8);
        l.add("subtable=format " + std::to_string(s.format) + " coverage " + std::to_string(cov));
        // The pair reading below fits format 0 only, where the data starts with four words, the
        // pair count and three search values, and the pairs follow at byte 8.
        ASSERT_EQ(s.format, 0);
        uint16_t n = KernDataWord(s.KSTdata, 0);
        std::vector<SfntKernEntrys> pairs((const SfntKernEntrys *)(s.KSTdata + 8),
                                          (const SfntKernEntrys *)(s.KSTdata + 8) + n);
        // Sorts a copy, to bring the pairs into one fixed order for the comparison. The model's
        // own data must keep the file's order, or the bytes written back below would differ.
        qsort(pairs.data(), pairs.size(), sizeof(SfntKernEntrys), KernCompare);
        for (const SfntKernEntrys &e : pairs)
            l.add(std::to_string(e.left) + " " + std::to_string(e.right) + " " +
                  std::to_string(e.value));
    }
    expectSame(l.v, ft["kern"], name("kern"));
    uint8_t *out;
    uint32_t olen;
    ASSERT_EQ(SfntIntExtKern(k, &out, &olen), 0);
    EXPECT_EQ(bytesOf(out, olen), tables["kern"]) << name("kern");
    fifa(&out);
    SfntFreeIntKern(&k);
}

// Every table cut short gives 7006 from its reader, never a read past the end.
TEST_P(FontTables, TruncatedTables)
{
    // Big-endian glyph count at offset 4 of maxp. The casts matter where char is signed: bytes 01
    // FF give 511, but without the cast on the second byte it would extend to -1 and the result
    // would be 65535.
    uint16_t numGlyphs = (uint16_t)(((uint8_t)tables["maxp"][4] << 8) | (uint8_t)tables["maxp"][5]);
    // The long metric count is the last word of the 36-byte hhea, at offset 34.
    uint16_t nh = (uint16_t)(((uint8_t)tables["hhea"][34] << 8) | (uint8_t)tables["hhea"][35]);
    // Gives the readers one signature, as they take the length and the model in different orders
    // and hmtx needs two counts besides. Each lambda saves the status before it releases the
    // model, and releases it after a failed read too.
    struct Case {
        const char *tag;
        std::function<int16_t(const uint8_t *, uint32_t)> read;
    };
    std::vector<Case> cases = {
        {"head", [](const uint8_t *p, uint32_t n) { SfntFontHeader *h; int16_t s = SfntExtIntHead(p, &h, n); SfntFreeIntHead(&h); return s; }},
        {"hhea", [](const uint8_t *p, uint32_t n) { SfntHorHeader *h; int16_t s = SfntExtIntHhea(p, &h, n); SfntFreeIntHhea(&h); return s; }},
        {"vhea", [](const uint8_t *p, uint32_t n) { SfntVheaTable *h; int16_t s = SfntExtIntVhea(p, &h, n); SfntFreeIntVhea(&h); return s; }},
        {"maxp", [](const uint8_t *p, uint32_t n) { SfntMaxProfile *h; int16_t s = SfntExtIntMaxpNew(p, &h, n); SfntFreeIntMaxp(&h); return s; }},
        {"hmtx", [=](const uint8_t *p, uint32_t n) { LongHorMetric *h; int16_t s = SfntExtIntHmtx(p, numGlyphs, nh, &h, n); SfntFreeIntHmtx(&h); return s; }},
        {"VORG", [](const uint8_t *p, uint32_t n) { SfntVorgTable *h; int16_t s = SfntExtIntVorg(p, &h, n); SfntFreeIntVorg(&h); return s; }},
        {"OS/2", [](const uint8_t *p, uint32_t n) { SfntOS2Table *h; int16_t s = SfntExtIntOS2(p, &h, n); SfntFreeIntOS2(&h); return s; }},
        {"post", [](const uint8_t *p, uint32_t n) { SfntPostTable *h; int16_t s = SfntExtIntPostSym(p, n, &h); SfntFreeIntPostSym(&h); return s; }},
        {"gasp", [](const uint8_t *p, uint32_t n) { SfntGaspTable *h; int16_t s = SfntExtIntGasp(p, &h, n); SfntFreeIntGasp(&h); return s; }},
        {"kern", [](const uint8_t *p, uint32_t n) { SfntKernTable *h; int16_t s = SfntExtIntKern(p, &h, n); SfntFreeIntKern(&h); return s; }},
    };
    for (const Case &c : cases) {
        if (!tables.count(c.tag))
            continue;
        const std::string &t = tables[c.tag];
        // A heap copy of exactly the cut length, so that the sanitizer sees any overread.
        for (uint32_t cut : {0u, 1u, 5u, 31u, (uint32_t)t.size() / 2, (uint32_t)t.size() - 1}) {
            // Drops cuts that would not shorten the table. A 6-byte maxp is tried at 0, 1, 5, 3
            // and 5 bytes but not at 31. For an empty table size - 1 wraps to the largest
            // uint32_t, and this test drops that as well.
            if (cut >= t.size())
                continue;
            // The post header is 32 bytes, so a cut at 31 or less must fail in any format; past
            // that only format 2.0 has a structure that a cut can break.
            if (!strcmp(c.tag, "post") && cut >= 32 && velmotest::be32(t, 0) != 0x20000)
                continue;  // other formats are raw bytes after the header
            // Byte 1 is the low byte of the version. A version 0 table may end after 68 bytes, so
            // a longer cut of one can still be a complete table.
            if (!strcmp(c.tag, "OS/2") && cut >= 68 && t[1] == 0)
                continue;
            // At least one byte, because malloc(0) may return null and the reader should be tested
            // on its length of 0, not on a null pointer.
            uint8_t *copy = (uint8_t *)malloc(cut ? cut : 1);
            memcpy(copy, t.data(), cut);
            // Not fatal, so the copy is freed and the remaining cuts and tables are still tried
            // after a failure.
            EXPECT_EQ(c.read(copy, cut), TT_SYNTAX_ERR) << c.tag << " cut to " << cut;
            free(copy);
        }
    }
}

// The number picks the face within a file; 0 is the first face of the .ttc collection.
INSTANTIATE_TEST_SUITE_P(Fonts, FontTables,
                         ::testing::Values(velmotest::FontFace{"DejaVuSans.ttf", 0},
                                           velmotest::FontFace{"DejaVuSerif.ttf", 0},
                                           velmotest::FontFace{"FreeSerif.otf", 0},
                                           velmotest::FontFace{"NotoSansCJK-Regular.ttc", 0}),
                         [](const ::testing::TestParamInfo<velmotest::FontFace> &i) {
                             // gtest takes only letters, digits and underscores in these names, so
                             // "NotoSansCJK-Regular.ttc" becomes "NotoSansCJKRegular". The names
                             // must also be unique and the face number is not part of them, so a
                             // second face of the same file would need it added here.
                             std::string s;
                             for (const char *c = i.param.file; *c && *c != '.'; c++)
                                 if (isalnum((unsigned char)*c))
                                     s += *c;
                             return s;
                         });

} // namespace

} // namespace test_tables_fonts
} // namespace
