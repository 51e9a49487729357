// COLR and CPAL: both models, readers on short and damaged tables, the
// writers' layouts, palette fix-ups, and a colour font built by fontTools
// that reads and writes back to the same layers and colours.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzzseed.h"
#include "bebytes.h"
#include "testfonts.h"
#include "ttcolr.h"
#include "ttcpal.h"
#include "ttutil.h"
#include "zynmalloc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttcolr {

using velmotest::BE;
using velmotest::HeapBytes;

namespace {

// A COLR table with base glyph 7 (2 layers) and 9 (1 layer).
BE colrSample(uint16_t version = 0)
{
    // The header takes 14 bytes and the two base records 2 * 6, so layers start at 26; three
    // layers of 4 bytes end the table at 38. Glyph 7 uses layers 0 and 1, glyph 9 layer 2.
    BE b;
    b.u16(version).u16(2).u32(14).u32(26).u16(3);
    b.u16(7).u16(0).u16(2).u16(9).u16(2).u16(1);
    b.u16(20).u16(0).u16(21).u16(1).u16(30).u16(2);
    return b;
}

// Prints one line per base glyph, each layer as glyph/palette index. The round-trip test compares
// this text with the dump of the fontTools script, so the format has to match that script exactly.
std::string describe(const SfntColrTable2 *t)
{
    std::string s;
    for (size_t i = 0; i < t->BaseGlyphRecords.count; ++i) {
        const SfntColrBaseGlyphRecord2 &r = t->BaseGlyphRecords.entries[i];
        s += "base " + std::to_string(r.gid) + ":";
        for (size_t k = 0; k < r.LayerRecords.count; ++k)
            s += " " + std::to_string(r.LayerRecords.entries[k].gid) + "/" +
                 std::to_string(r.LayerRecords.entries[k].paletteIndex);
        s += "\n";
    }
    return s;
}

// Colours are printed in the order of the file record: blue, green, red, alpha. The fontTools dump
// must use the same order and spacing.
std::string describe(const SfntCpalTable2 *t)
{
    std::string s;
    for (size_t i = 0; i < t->palettes.count; ++i) {
        const SfntCpalColorRecordList &p = t->palettes.entries[i];
        s += "palette " + std::to_string(i) + ":";
        for (size_t k = 0; k < p.count; ++k) {
            const SfntCpalColorRecord &c = p.entries[k];
            s += " " + std::to_string(c.blue) + "," + std::to_string(c.green) + "," + std::to_string(c.red) +
                 "," + std::to_string(c.alpha);
        }
        s += "\n";
    }
    return s;
}

TEST(Colr, ReadsBothModels)
{
    BE b = colrSample();
    HeapBytes h(b.s);
    SfntColrTable1 *t1 = nullptr;
    // The first model keeps the file's shape: base records with a first layer index, and one flat
    // layer list for the whole table.
    ASSERT_EQ(SfntExtIntColr1(h.p, &t1, h.n), 0);
    ASSERT_EQ(t1->BaseGlyphRecords.count, 2u);
    EXPECT_EQ(t1->BaseGlyphRecords.entries[1].gid, 9);
    EXPECT_EQ(t1->BaseGlyphRecords.entries[1].firstLayerIndex, 2);
    ASSERT_EQ(t1->LayerRecords.count, 3u);
    EXPECT_EQ(t1->LayerRecords.entries[2].gid, 30);
    SfntFreeIntColr1(&t1);
    EXPECT_EQ(t1, nullptr);

    SfntColrTable2 *t2 = nullptr;
    // The second model gives each base glyph its own layers, so no indices into a common list
    // remain.
    ASSERT_EQ(SfntExtIntColr2(h.p, &t2, h.n), 0);
    EXPECT_EQ(describe(t2), "base 7: 20/0 21/1\nbase 9: 30/2\n");
    EXPECT_EQ(countLayerRecords(&t2->BaseGlyphRecords), 3u);
    SfntFreeIntColr2(&t2);
    EXPECT_EQ(t2, nullptr);
    // The pointer is already null here; a second call must do no harm.
    SfntFreeIntColr2(&t2);
}

TEST(Colr, ShortAndDamagedTablesAreRefused)
{
    BE b = colrSample();
    // Each length is one byte short of a boundary in the 38-byte sample: the header ends at 14,
    // the base records at 26 and the layers at 38.
    struct {
        size_t len;
        const char *what;
    } cuts[] = {{0, "empty"}, {13, "short header"}, {25, "base records cut"}, {37, "layer records cut"}};
    for (auto &c : cuts) {
        HeapBytes h(b.s, c.len);
        // A non-null start value shows that the reader itself sets the result to null when it
        // fails.
        SfntColrTable1 *t1 = (SfntColrTable1 *)1;
        EXPECT_EQ(SfntExtIntColr1(h.p, &t1, h.n), TT_SYNTAX_ERR) << c.what;
        EXPECT_EQ(t1, nullptr);
        SfntColrTable2 *t2 = (SfntColrTable2 *)1;
        EXPECT_EQ(SfntExtIntColr2(h.p, &t2, h.n), TT_SYNTAX_ERR) << c.what;
        EXPECT_EQ(t2, nullptr);
    }
    SfntColrTable1 *t1 = nullptr;
    EXPECT_EQ(SfntExtIntColr1(nullptr, &t1, 100), TT_SYNTAX_ERR);
    // An offset far outside the table.
    BE far;
    // The layer count is zero and the layer offset valid, so the base record offset is the one
    // thing wrong.
    far.u16(0).u16(1).u32(0xFFFFFFF0u).u32(14).u16(0);
    HeapBytes hf(far.s);
    EXPECT_EQ(SfntExtIntColr1(hf.p, &t1, hf.n), TT_SYNTAX_ERR);
    // A layer range past the shared layer list: the per-glyph reader refuses it.
    BE over;
    // Glyph 5 asks for two layers from index 0 but the list has one. The 14 + 6 + 4 bytes are
    // complete in themselves, so the flat reader accepts them: it stores the range without
    // following it.
    over.u16(0).u16(1).u32(14).u32(20).u16(1).u16(5).u16(0).u16(2).u16(8).u16(0);
    HeapBytes ho(over.s);
    ASSERT_EQ(SfntExtIntColr1(ho.p, &t1, ho.n), 0);
    SfntFreeIntColr1(&t1);
    SfntColrTable2 *t2 = nullptr;
    EXPECT_EQ(SfntExtIntColr2(ho.p, &t2, ho.n), TT_SYNTAX_ERR);
    EXPECT_EQ(t2, nullptr);
}

// Glyphs sharing one layer range read; thousands of glyphs each naming the
// whole layer list are refused instead of copying it thousands of times.
TEST(Colr, SharedLayerRangesWithinBounds)
{
    // Every base glyph names layers 0 up to the full count, so the file stays small while the
    // per-glyph model multiplies the list by the number of glyphs.
    auto shared = [](unsigned glyphs, unsigned layers) {
        BE b;
        b.u16(0).u16(glyphs).u32(14).u32(14 + 6 * glyphs).u16(layers);
        for (unsigned i = 0; i < glyphs; i++)
            b.u16(i).u16(0).u16(layers);
        for (unsigned i = 0; i < layers; i++)
            b.u16(1).u16(0);
        return b;
    };
    // The first table expands to 3 * 1000 layers. The second has 14 + 12000 + 262140 = 274154
    // bytes but would expand to 2000 * 65535 = 131070000 layers.
    BE few = shared(3, 1000), many = shared(2000, 65535);
    velmotest::fuzzTableSeed("colr_shared", "rColr2", 0, few.s);
    // The second seed has 1000 layers per glyph, which keeps it at 16014 bytes and still gives
    // many glyphs one range.
    velmotest::fuzzTableSeed("colr_shared_many", "rColr1", 0, shared(2000, 1000).s);
    SfntColrTable2 *t2 = nullptr;
    HeapBytes f(few.s, few.s.size()), m(many.s, many.s.size());
    ASSERT_EQ(SfntExtIntColr2(f.p, &t2, f.n), TT_OK);
    EXPECT_EQ(t2->BaseGlyphRecords.entries[2].LayerRecords.count, 1000u);
    SfntFreeIntColr2(&t2);
    EXPECT_EQ(SfntExtIntColr2(m.p, &t2, m.n), TT_SYNTAX_ERR);
    EXPECT_EQ(t2, nullptr);
}

TEST(Colr, EmptyTableWritesSixteenBytes)
{
    BE b;
    // With no records both offsets point to the end of the 14-byte header.
    b.u16(0).u16(0).u32(14).u32(14).u16(0);
    HeapBytes h(b.s);
    SfntColrTable2 *t2 = nullptr;
    ASSERT_EQ(SfntExtIntColr2(h.p, &t2, h.n), 0);
    EXPECT_EQ(t2->BaseGlyphRecords.count, 0u);
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(SfntIntExtColr2(t2, &out, &len), 0);
    EXPECT_EQ(len, 14u);
    // Reads two bytes beyond the reported length: the writer's buffer must be zero-padded to a
    // multiple of four, while len stays at the unpadded 14.
    EXPECT_EQ(velmotest::bytes(out, 16), b.s + std::string(2, '\0'));
    free(out);
    SfntColrTable1 *t1 = nullptr;
    ASSERT_EQ(SfntExtIntColr1(h.p, &t1, h.n), 0);
    ASSERT_EQ(SfntIntExtColr1(t1, &out, &len), 0);
    EXPECT_EQ(velmotest::bytes(out, len), b.s);
    free(out);
    SfntFreeIntColr1(&t1);
    SfntFreeIntColr2(&t2);
}

TEST(Colr, PerGlyphWriterComputesLayerIndices)
{
    SfntColrTable2 t = {};
    // The table must start zeroed, since resizing works on the arrays already in it. Index 0 picks
    // the first sub-container, here the base glyph records and, in the calls below, the layers of
    // one glyph.
    ASSERT_EQ(ste_resize_sub(&t, 0, SfntColrTable2_info, 2), 0);
    t.BaseGlyphRecords.entries[0].gid = 3;
    t.BaseGlyphRecords.entries[1].gid = 5;
    ASSERT_EQ(ste_resize_sub(&t.BaseGlyphRecords.entries[0], 0, SfntColrBaseGlyphRecord2_info, 2), 0);
    ASSERT_EQ(ste_resize_sub(&t.BaseGlyphRecords.entries[1], 0, SfntColrBaseGlyphRecord2_info, 3), 0);
    for (int i = 0; i < 2; ++i)
        t.BaseGlyphRecords.entries[0].LayerRecords.entries[i] = {(uint16_t)(10 + i), (uint16_t)i};
    for (int i = 0; i < 3; ++i)
        t.BaseGlyphRecords.entries[1].LayerRecords.entries[i] = {(uint16_t)(20 + i), (uint16_t)(5 - i)};
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(SfntIntExtColr2(&t, &out, &len), 0);
    // The per-glyph model has no layer indices, so the writer adds up the counts: glyph 3 starts
    // at 0 with 2 layers, glyph 5 at 2 with 3. The total is 5, and layers begin at 14 + 2 * 6 =
    // 26.
    BE want;
    want.u16(0).u16(2).u32(14).u32(26).u16(5);
    want.u16(3).u16(0).u16(2).u16(5).u16(2).u16(3);
    want.u16(10).u16(0).u16(11).u16(1).u16(20).u16(5).u16(21).u16(4).u16(22).u16(3);
    EXPECT_EQ(velmotest::bytes(out, len), want.s);
    free(out);
    // Sorting by glyph id through the container.
    std::swap(t.BaseGlyphRecords.entries[0], t.BaseGlyphRecords.entries[1]);
    // The swap put glyph 5 before glyph 3, so the sort has work to do; its expected result is 1,
    // unlike the 0 of the resize calls.
    ASSERT_EQ(ste_sort_sub(&t, 0, SfntColrTable2_info, nullptr), 1);
    EXPECT_EQ(t.BaseGlyphRecords.entries[0].gid, 3);
    ste_info v;
    // The table is a local variable, so the arrays inside it are released through a container view
    // and the struct itself is not freed.
    ste_set(1, &t, sizeof t, SfntColrTable2_info, nullptr, nullptr, &v);
    ste_free(&v, 0);
    EXPECT_EQ(t.BaseGlyphRecords.entries, nullptr);
}

TEST(Colr, LaterVersionIsWrittenAsVersionZero)
{
    BE b = colrSample(1);
    HeapBytes h(b.s);
    SfntColrTable2 *t2 = nullptr;
    ASSERT_EQ(SfntExtIntColr2(h.p, &t2, h.n), 0);
    // The reader keeps the version it found; the change to 0 happens on writing.
    EXPECT_EQ(t2->version, 1);
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(SfntIntExtColr2(t2, &out, &len), 0);
    EXPECT_EQ(velmotest::bytes(out, len), colrSample(0).s);
    free(out);
    SfntFreeIntColr2(&t2);
    // out still holds the pointer freed above, so the null check after this proves that the writer
    // clears it even when it refuses the table.
    EXPECT_EQ(SfntIntExtColr2(nullptr, &out, &len), TT_SYNTAX_ERR);
    EXPECT_EQ(out, nullptr);
}

// Two palettes of 3 colours in the file.
BE cpalSample(uint16_t version = 0)
{
    // The header takes 12 bytes and the two palette indices 4, so colours start at 16; six records
    // of 4 bytes end the table at 40. The palettes start at records 0 and 3.
    BE b;
    b.u16(version).u16(3).u16(2).u16(6).u32(16).u16(0).u16(3);
    for (int i = 0; i < 6; ++i)
        b.u8(i).u8(10 + i).u8(20 + i).u8(255 - i);
    return b;
}

TEST(Cpal, ReadsBothModels)
{
    BE b = cpalSample();
    HeapBytes h(b.s);
    SfntCpalTable1 *t1 = nullptr;
    ASSERT_EQ(SfntExtIntCpal1(h.p, &t1, h.n), 0);
    EXPECT_EQ(t1->numPaletteEntries, 3);
    ASSERT_EQ(t1->colorRecordIndices.count, 2u);
    // The flat model keeps the index of each palette's first colour, so palettes that overlap in
    // the file can be written back as they were.
    EXPECT_EQ(t1->colorRecordIndices.entries[1], 3);
    ASSERT_EQ(t1->colorRecords.count, 6u);
    EXPECT_EQ(t1->colorRecords.entries[5].red, 25);
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(SfntIntExtCpal1(t1, &out, &len), 0);
    EXPECT_EQ(velmotest::bytes(out, len), b.s);
    free(out);
    SfntFreeIntCpal1(&t1);

    SfntCpalTable2 *t2 = nullptr;
    ASSERT_EQ(SfntExtIntCpal2(h.p, &t2, h.n), 0);
    EXPECT_EQ(describe(t2), "palette 0: 0,10,20,255 1,11,21,254 2,12,22,253\n"
                            "palette 1: 3,13,23,252 4,14,24,251 5,15,25,250\n");
    // The palettes here do not overlap, so writing them one after another gives the same bytes as
    // the file that was read.
    ASSERT_EQ(SfntIntExtCpal2(t2, &out, &len), 0);
    EXPECT_EQ(velmotest::bytes(out, len), b.s);
    free(out);
    SfntFreeIntCpal2(&t2);
    EXPECT_EQ(t2, nullptr);
}

TEST(Cpal, ShortAndDamagedTablesAreRefused)
{
    BE b = cpalSample();
    // Each length falls just short of a boundary: empty input, the header at 12, the palette
    // indices at 16 and the colours at 40.
    for (size_t n : {0, 11, 15, 39}) {
        HeapBytes h(b.s, n);
        SfntCpalTable1 *t1 = (SfntCpalTable1 *)1;
        EXPECT_EQ(SfntExtIntCpal1(h.p, &t1, h.n), TT_SYNTAX_ERR) << n;
        EXPECT_EQ(t1, nullptr);
        SfntCpalTable2 *t2 = (SfntCpalTable2 *)1;
        EXPECT_EQ(SfntExtIntCpal2(h.p, &t2, h.n), TT_SYNTAX_ERR) << n;
        EXPECT_EQ(t2, nullptr);
    }
    // A palette whose first index leaves too few colours behind it.
    BE bad;
    // One palette of 3 entries starts at index 1 and needs records 1 to 3, but the file has 0 to
    // 2. The flat reader keeps the index as it is; the per-palette reader has to follow it and
    // refuses.
    bad.u16(0).u16(3).u16(1).u16(3).u32(14).u16(1);
    for (int i = 0; i < 3; ++i)
        bad.u32(0x01020304);
    HeapBytes h(bad.s);
    SfntCpalTable1 *t1 = nullptr;
    ASSERT_EQ(SfntExtIntCpal1(h.p, &t1, h.n), 0);
    SfntFreeIntCpal1(&t1);
    SfntCpalTable2 *t2 = nullptr;
    EXPECT_EQ(SfntExtIntCpal2(h.p, &t2, h.n), TT_SYNTAX_ERR);
    EXPECT_EQ(t2, nullptr);
}

// Palettes sharing colour records read; thousands of palettes of 65535
// shared entries are refused instead of expanding into gigabytes.
TEST(Cpal, SharedColourRecordsWithinBounds)
{
    // Each palette starts at record 0, so one set of colours serves them all and an extra palette
    // costs two bytes in the file.
    auto shared = [](unsigned palettes, unsigned entries) {
        BE b;
        b.u16(0).u16(entries).u16(palettes).u16(entries).u32(12 + 2 * palettes);
        for (unsigned i = 0; i < palettes; i++)
            b.u16(0);
        for (unsigned i = 0; i < entries; i++)
            b.u32(0x102030FFu);
        return b;
    };
    // The small table yields 4 * 1000 colours. The large one has 12 + 4000 + 262140 = 266152 bytes
    // but would expand to 131070000 colour records.
    BE few = shared(4, 1000), many = shared(2000, 65535);
    velmotest::fuzzTableSeed("cpal_shared", "rCpal2", 0, few.s);
    velmotest::fuzzTableSeed("cpal_shared_many", "rCpal1", 0, shared(2000, 1000).s);
    SfntCpalTable2 *t2 = nullptr;
    HeapBytes f(few.s, few.s.size()), m(many.s, many.s.size());
    ASSERT_EQ(SfntExtIntCpal2(f.p, &t2, f.n), TT_OK);
    EXPECT_EQ(t2->palettes.count, 4u);
    SfntFreeIntCpal2(&t2);
    EXPECT_EQ(SfntExtIntCpal2(m.p, &t2, m.n), TT_SYNTAX_ERR);
    EXPECT_EQ(t2, nullptr);
}

TEST(Cpal, PalettesOfThreeAndOneColourWriteFortyBytes)
{
    SfntCpalTable2 t = {};
    t.version = 1; // written as version 0
    ASSERT_EQ(ste_resize_sub(&t, 0, SfntCpalTable2_info, 2), 0);
    // Both palettes start empty, so the fix-up call also serves to allocate them, with 3 entries
    // and 1 entry.
    ASSERT_EQ(ttcpalFixupPalette(&t.palettes.entries[0], 3), 0);
    ASSERT_EQ(ttcpalFixupPalette(&t.palettes.entries[1], 1), 0);
    for (int i = 0; i < 3; ++i)
        t.palettes.entries[0].entries[i] = {(uint8_t)i, (uint8_t)i, (uint8_t)i, 200};
    t.palettes.entries[1].entries[0] = {9, 8, 7, 6};
    // The size of a set of palettes is that of its longest one, which the writer uses as the
    // common entry count.
    EXPECT_EQ(ttcpalPaletteSize(&t.palettes), 3u);
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(SfntIntExtCpal2(&t, &out, &len), 0);
    // The file needs equal palettes, so the second is filled up with two opaque greys of 127. Its
    // first index is 3, and 16 + 6 * 4 gives the 40 bytes.
    BE want;
    want.u16(0).u16(3).u16(2).u16(6).u32(16).u16(0).u16(3);
    for (int i = 0; i < 3; ++i)
        want.u8(i).u8(i).u8(i).u8(200);
    want.u8(9).u8(8).u8(7).u8(6);
    for (int i = 0; i < 2; ++i)
        want.u8(127).u8(127).u8(127).u8(255);
    EXPECT_EQ(len, 40u);
    EXPECT_EQ(velmotest::bytes(out, len), want.s);
    free(out);

    // Fix-ups: the short palette grows grey, the longest stays as it is.
    ASSERT_EQ(ttcpalFixupPalettes(&t.palettes), 0);
    ASSERT_EQ(t.palettes.entries[1].count, 3u);
    EXPECT_EQ(t.palettes.entries[1].entries[0].blue, 9);
    EXPECT_EQ(t.palettes.entries[1].entries[2].red, 127);
    EXPECT_EQ(t.palettes.entries[1].entries[2].alpha, 255);
    EXPECT_EQ(t.palettes.entries[0].entries[2].alpha, 200);
    // The same call also shortens a palette; a null palette or list, as below, counts as success.
    ASSERT_EQ(ttcpalFixupPalette(&t.palettes.entries[0], 1), 0);
    EXPECT_EQ(t.palettes.entries[0].count, 1u);
    EXPECT_EQ(ttcpalFixupPalette(nullptr, 3), 0);
    EXPECT_EQ(ttcpalFixupPalettes(nullptr), 0);
    ste_info v;
    ste_set(1, &t, sizeof t, SfntCpalTable2_info, nullptr, nullptr, &v);
    ste_free(&v, 0);
}

TEST(Cpal, NoPalettesWriteTheHeaderOnly)
{
    // A zeroed table has no palettes and no entries. The colour offset in the result is 12, the
    // end of the header.
    SfntCpalTable2 t = {};
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(SfntIntExtCpal2(&t, &out, &len), 0);
    BE want;
    want.u16(0).u16(0).u16(0).u16(0).u32(12);
    EXPECT_EQ(velmotest::bytes(out, len), want.s);
    free(out);
    // A null output pointer is refused, and the length left from the successful write must be
    // reset to 0.
    EXPECT_EQ(SfntIntExtCpal2(&t, nullptr, &len), TT_SYNTAX_ERR);
    EXPECT_EQ(len, 0u);
}

std::string script()
{
    // VELMO_TEST_TOOLS is a macro the build has to define as a string. The script is called with
    // make to create the font and with dump to print its layers and colours.
    return std::string(VELMO_TEST_TOOLS) + "/colr_font.py";
}

std::string fontToolsDump(const std::string &font)
{
    // Every call writes to the same file, so the text is returned as a string before a later dump
    // replaces it. If the command fails the test is marked failed but goes on, which is why the
    // caller checks for an empty result.
    std::string out = velmotest::tempDir() + "/colr_dump.txt";
    std::string cmd = velmotest::fontToolsPython() + " '" + script() + "' dump '" + font + "' > '" + out + "'";
    EXPECT_EQ(velmotest::runCommand(cmd), 0) << cmd;
    return velmotest::readFile(out);
}

// The old entry goes first so that the font does not end up with two tables of one tag. The buffer
// is handed over to the font: the caller does not free it after this call.
void replaceTable(SfntDataPtr f, uint32_t tag, uint8_t *bytes, uint32_t len)
{
    SfntRemoveTable(f, tag);
    SfntDirEntry e = {};
    e.tag = tag;
    e.ExtTable = bytes;
    e.length = len;
    ASSERT_EQ(SfntAddTable(f, &e), 0);
}

TEST(ColrCpal, FontBuiltByFontToolsReadsAndWritesBack)
{
    std::string dir = velmotest::tempDir();
    std::string font = dir + "/colour.ttf", back = dir + "/colour_back.ttf";
    ASSERT_EQ(velmotest::runCommand(velmotest::fontToolsPython() + " '" + script() + "' make '" + font + "'"), 0);
    std::string theirs = fontToolsDump(font);
    ASSERT_FALSE(theirs.empty());

    SfntDataPtr f = nullptr;
    ASSERT_EQ(SfntRead(&f, font.c_str()), 0);
    SfntDirEntryPtr ce = nullptr, pe = nullptr;
    ASSERT_EQ(SfntGetTabPtr(f, (uint32_t)strToInt32("COLR"), &ce), 1);
    ASSERT_EQ(SfntGetTabPtr(f, (uint32_t)strToInt32("CPAL"), &pe), 1);
    SfntColrTable2 *colr = nullptr;
    SfntCpalTable2 *cpal = nullptr;
    ASSERT_EQ(SfntExtIntColr2(ce->ExtTable, &colr, ce->length), 0);
    ASSERT_EQ(SfntExtIntCpal2(pe->ExtTable, &cpal, pe->length), 0);
    // The script prints layers before palettes, so the two descriptions are joined in that order.
    EXPECT_EQ(describe(colr) + describe(cpal), theirs);

    uint8_t *cb = nullptr, *pb = nullptr;
    uint32_t cl = 0, pl = 0;
    ASSERT_EQ(SfntIntExtColr2(colr, &cb, &cl), 0);
    ASSERT_EQ(SfntIntExtCpal2(cpal, &pb, &pl), 0);
    // The models can go as soon as both writers have run, because cb and pb are separate buffers
    // that hold the finished tables.
    SfntFreeIntColr2(&colr);
    SfntFreeIntCpal2(&cpal);
    replaceTable(f, (uint32_t)strToInt32("COLR"), cb, cl);
    replaceTable(f, (uint32_t)strToInt32("CPAL"), pb, pl);
    ASSERT_EQ(SfntWrite(f, back.c_str()), 0);
    SfntDispos(&f);
    // Compares what fontTools sees and not the raw files, which may differ in layout without
    // changing a layer or a colour.
    EXPECT_EQ(fontToolsDump(back), theirs);
}

} // namespace

} // namespace test_ttcolr
} // namespace
