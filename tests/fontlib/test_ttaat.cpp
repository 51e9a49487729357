/*
 * Builds small font tables byte by byte, hands them to the SfntExtInt readers and compares the
 * returned models with the numbers that went in. The tests append big-endian fields to a byte
 * vector, read it, check the model and give it back to the matching SfntFreeInt function. Many
 * tables then go through everyCut, which repeats the read at each shorter length, and some are
 * patched into sizes or counts that the reader has to refuse. Offsets inside the tables are mostly
 * literal numbers, so inserting or removing a field means recomputing each offset behind it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "libmessages.h"
#include "fuzzseed.h"
#include "ttaat.h"
#include "sfntbytes.h"
#include "ttcursor.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttaat {

using velmotest::w16;
using velmotest::w32;
using velmotest::w8;

namespace {

typedef std::vector<uint8_t> Bytes;

// Overwrites two bytes that are already there, high byte first, where w16 appends. The vector does
// not grow and the position is not checked, so pos + 1 must lie inside it. Used for lengths known
// only once a body is written and for spoiling one field of a good table.
void set16(Bytes &b, size_t pos, int v)
{
    b[pos] = (uint8_t)((uint16_t)v >> 8);
    b[pos + 1] = (uint8_t)v;
}

// Lookup of format 6, unit size 4, with (glyph, value) units.
void lookup6(Bytes &b, const std::vector<std::pair<int, int>> &units)
{
    // Format word and binary search header take 12 bytes together: unit size at 2, unit count at
    // 4, then three search fields left at 0. The units start at 12, so callers work out later
    // offsets as 12 + 4 * units from the start of the lookup.
    w16(b, 6);
    w16(b, 4);
    w16(b, (int)units.size());
    w16(b, 0);
    w16(b, 0);
    w16(b, 0);
    for (auto u : units) {
        w16(b, u.first);
        w16(b, u.second);
    }
}

// Runs a reader on every cut of the bytes (on the heap, so that the sanitizer
// sees any read past them) and releases what it left; the full bytes read with 0.
template <typename T>
void everyCut(const Bytes &b, int16_t (*reader)(const uint8_t *, T **, uint32_t), void (*release)(T **))
{
    // Starts at 0 bytes and includes the full length, so the empty table and the good one are
    // covered as well.
    for (size_t n = 0; n <= b.size(); ++n) {
        // The block is exactly n bytes long, so that one byte too many already leaves it.
        // malloc(0) may return null, hence at least 1.
        uint8_t *heap = static_cast<uint8_t *>(malloc(n ? n : 1));
        if (n)
            memcpy(heap, b.data(), n);
        T *t = nullptr;
        velmotest::LibMessages quiet;
        int16_t st = reader(heap, &t, (uint32_t)n);
        if (n == b.size()) {
            EXPECT_EQ(st, 0);
        } else {
            // A cut can still read with 0, when the missing bytes are ones the reader does
            // without; another error code than TT_SYNTAX_ERR is a failure.
            EXPECT_TRUE(st == 0 || st == TT_SYNTAX_ERR) << n;
        }
        if (st) {
            EXPECT_EQ(t, nullptr) << "a failed read leaves no model, cut at " << n;
        }
        // Called after failed reads too, so a release function has to accept a pointer to null.
        release(&t);
        EXPECT_EQ(t, nullptr);
        free(heap);
    }
}

} // namespace

TEST(TtAat, Bsln)
{
    // Version in bytes 0 to 3, format at 4, default baseline at 6, then 32 deltas from 8 on: 72
    // bytes. Delta i holds i + 1, so a shift by one entry would show.
    Bytes b;
    w32(b, 0x00010000);
    w16(b, 0);
    w16(b, 3);
    for (int i = 1; i <= 32; ++i)
        w16(b, i);
    SfntBslnTable *t = nullptr;
    ASSERT_EQ(SfntExtIntBsln(b.data(), &t, (uint32_t)b.size()), 0);
    EXPECT_EQ(t->defaultBaseline, 3);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(t->deltas[i], i + 1);
    SfntFreeIntBsln(&t);
    // Offset 4 is the format. With format 2 the same bytes still read, but the deltas are expected
    // to stay 0 and not to take up the words that follow.
    set16(b, 4, 2);
    ASSERT_EQ(SfntExtIntBsln(b.data(), &t, (uint32_t)b.size()), 0);
    EXPECT_EQ(t->deltas[0], 0);
    EXPECT_EQ(t->deltas[31], 0);
    SfntFreeIntBsln(&t);
    // Back to format 0, so that the cuts run through the delta array.
    set16(b, 4, 0);
    everyCut<SfntBslnTable>(b, SfntExtIntBsln, SfntFreeIntBsln);
}

TEST(TtAat, CvarFdscGvar)
{
    // Published layout: two tuple variation headers (the first with an
    // embedded peak of one axis), then their serialized data.
    Bytes c;
    // The header is 8 bytes, the first tuple header 6 (size, index, peak) and the second 4 (size,
    // index), which puts the data at 8 + 6 + 4 = 18. Bit 0x8000 of a tuple index announces the
    // embedded peak; 0x4000 is 1.0 in 2.14 fixed point.
    w32(c, 0x00010000);
    w16(c, 2);
    w16(c, 18);
    w16(c, 3);
    w16(c, 0x8000);
    w16(c, 0x4000);
    w16(c, 1);
    w16(c, 2);
    c.insert(c.end(), {7, 8, 9, 10});
    SfntCvarTable *cv = nullptr;
    // The table does not store its axis count, so the caller passes it; it decides how many peak
    // words belong to a tuple header.
    ASSERT_EQ(SfntExtIntCvarAxes(c.data(), &cv, (uint32_t)c.size(), 1), 0);
    ASSERT_EQ(cv->variationCount, 2);
    EXPECT_EQ(cv->dataOffset, 18);
    EXPECT_EQ(cv->variation[0].tupleSize, 3);
    ASSERT_NE(cv->variation[0].coordinates, nullptr);
    EXPECT_EQ(cv->variation[0].coordinates[0], 0x4000);
    EXPECT_EQ(memcmp(cv->variation[0].packedData, "\x07\x08\x09", 3), 0);
    EXPECT_EQ(cv->variation[1].tupleIndex, 2);
    // The first tuple owns 3 data bytes (7, 8, 9), so the second one's data begins at the fourth
    // byte, 10.
    EXPECT_EQ(cv->variation[1].packedData[0], 10);
    SfntFreeIntCvar(&cv);
    // Data beyond the table.
    Bytes cut(c.begin(), c.end() - 1);
    // Without its last byte the table ends at 21, while the second tuple's single byte would lie
    // at 21 itself.
    EXPECT_EQ(SfntExtIntCvarAxes(cut.data(), &cv, (uint32_t)cut.size(), 1), TT_SYNTAX_ERR);
    SfntFreeIntCvar(&cv);
    // everyCut takes a reader of three arguments; the lambda fixes the axis count at 1, and the
    // plus turns it into a plain function pointer.
    everyCut<SfntCvarTable>(
        c, +[](const uint8_t *p, SfntCvarTable **pp, uint32_t n) { return SfntExtIntCvarAxes(p, pp, n, 1); },
        SfntFreeIntCvar);

    Bytes f;
    w32(f, 0x00010000);
    w32(f, 2);
    w32(f, 0x77647468); // wdth
    w32(f, 0x00010000);
    w32(f, 0x736C6E74); // slnt
    // Read as a signed 16.16 number this is -1.0, that is -65536, so the value must not be kept as
    // unsigned.
    w32(f, 0xFFFF0000);
    SfntFdscTable *fd = nullptr;
    ASSERT_EQ(SfntExtIntFdsc(f.data(), &fd, (uint32_t)f.size()), 0);
    EXPECT_EQ(fd->descriptorCount, 2u);
    EXPECT_EQ(fd->array[1].value, -65536);
    SfntFreeIntFdsc(&fd);
    everyCut<SfntFdscTable>(f, SfntExtIntFdsc, SfntFreeIntFdsc);
    // A huge count is refused before anything is allocated.
    Bytes huge = f;
    // Byte 4 is the high byte of the count, which turns 2 into 0x7F000002 descriptors in a table
    // of 24 bytes.
    huge[4] = 0x7F;
    EXPECT_EQ(SfntExtIntFdsc(huge.data(), &fd, (uint32_t)huge.size()), TT_SYNTAX_ERR);
    SfntFreeIntFdsc(&fd);

    Bytes g;
    // Published layout: one axis, one shared tuple, two glyphs with short
    // offsets (halves), the second glyph's data of one tuple.
    w32(g, 0x00010000);
    w16(g, 1);  // axisCount
    w16(g, 1);  // sharedTupleCount
    w32(g, 26); // sharedTuplesOffset
    w16(g, 2);  // glyphCount
    w16(g, 0);  // flags
    w32(g, 28); // glyphVariationDataArrayOffset
    // Two glyphs need three offsets, the last one marking the end. Stored as halves, 0, 0, 2 stand
    // for bytes 0, 0, 4 of the data array: glyph 0 is empty and glyph 1 owns the four bytes from
    // 28 to 31.
    w16(g, 0);
    w16(g, 0);
    w16(g, 2);
    w16(g, 0x4000); // 26: shared tuple
    w16(g, 1);      // 28: glyph 1's data
    w16(g, 4);
    SfntGvarTable *gv = nullptr;
    ASSERT_EQ(SfntExtIntGvar(g.data(), &gv, (uint32_t)g.size()), 0);
    EXPECT_EQ(gv->axisCount, 1);
    EXPECT_EQ(gv->glyphVariationDataArrayOffset, 28u);
    ASSERT_NE(gv->offsets, nullptr);
    // The model holds byte offsets, already doubled from the stored 2.
    EXPECT_EQ(gv->offsets[2], 4u);
    EXPECT_EQ(gv->sharedTuples[0], 0x4000);
    // An empty range has no tuple count to read, so glyph 0 must report 0 and not the count that
    // belongs to glyph 1.
    EXPECT_EQ(gv->tupleVariationCount[0], 0);
    EXPECT_EQ(gv->tupleVariationCount[1], 1);
    SfntFreeIntGvar(&gv);
    everyCut<SfntGvarTable>(g, SfntExtIntGvar, SfntFreeIntGvar);
}

TEST(TtAat, Feat)
{
    // One feature with two settings; two set records, the second one long.
    Bytes b;
    // The header takes 12 bytes and the one feature record 12 more, so its settings start at 24.
    // They end at 32, and padding brings the set records to 36.
    w32(b, 0x00010000);
    w16(b, 1);
    w16(b, 2);
    w32(b, 36);
    w16(b, 3); // feature
    w16(b, 2);
    w32(b, 24);
    w16(b, 0x8000);
    w16(b, 260);
    while (b.size() < 24)
        w8(b, 0);
    w16(b, 0);
    w16(b, 261);
    w16(b, 1);
    w16(b, 262);
    while (b.size() < 36)
        w8(b, 0);
    // Set records at 36: a short one (pairs at 64), then a long one (pairs at 68).
    w16(b, 1);
    w16(b, 300);
    w32(b, 64);
    w16(b, 1);
    w16(b, 301);
    // Taken as an offset this number would lie far outside the table, which is how the reader
    // tells the long record (12 bytes) from the short one (8 bytes).
    w32(b, 0x7FFFFFF0); // larger than the table: the offset follows
    w32(b, 68);
    while (b.size() < 64)
        w8(b, 0);
    w16(b, 3);
    w16(b, 1);
    w16(b, 3);
    w16(b, 0);
    SfntFeatTable *t = nullptr;
    ASSERT_EQ(SfntExtIntFeat(b.data(), &t, (uint32_t)b.size()), 0);
    EXPECT_EQ(t->pSfntFeatureNameArrays[0].nameIndex, 260);
    EXPECT_EQ(t->pSfntFeatureNameArrays[0].pSfntSettingNameArrays[1].nameIndex, 262);
    EXPECT_EQ(t->pSfntSetRecords[0].pairOffset, 64);
    EXPECT_EQ(t->pSfntSetRecords[0].pSfntSetPairs[0].featureSetting, 1);
    EXPECT_EQ(t->pSfntSetRecords[1].nameIndex, 301);
    EXPECT_EQ(t->pSfntSetRecords[1].pairOffset, 68);
    // Both pairs name feature 3 and differ in the setting, 1 at offset 64 and 0 at 68, so mixing
    // up the two offsets would be noticed.
    EXPECT_EQ(t->pSfntSetRecords[1].pSfntSetPairs[0].featureSetting, 0);
    SfntFreeIntFeat(&t);
    everyCut<SfntFeatTable>(b, SfntExtIntFeat, SfntFreeIntFeat);
}

// Features sharing one setting array read; thousands of features naming one
// array of thousands of settings are refused instead of copying it each time.
TEST(TtAat, FeatSharedSettingsWithinBounds)
{
    // Each feature record points to the same array, which starts right behind the records at 12 +
    // 12 * names; 4 names put it at 60.
    auto shared = [](unsigned names, unsigned settings) {
        Bytes b;
        w32(b, 0x00010000);
        w16(b, names);
        w16(b, 0);
        w32(b, 0);
        for (unsigned i = 0; i < names; i++) {
            w16(b, i);
            w16(b, settings);
            w32(b, 12 + 12 * names);
            w16(b, 0);
            w16(b, 256 + i);
        }
        for (unsigned k = 0; k < settings; k++) {
            w16(b, k);
            w16(b, 300);
        }
        return b;
    };
    // The second table is only 12 + 120000 + 80000 = 200012 bytes long, yet a copy for each
    // feature would come to 10000 * 20000 = 200 million settings. The first comes to 4000 and has
    // to read.
    Bytes few = shared(4, 1000), many = shared(10000, 20000);
    velmotest::fuzzTableSeed("feat_shared", "rFeat", 0, std::string(few.begin(), few.end()));
    // This size is only handed on as a seed; no result is expected of it here.
    Bytes cut = shared(200, 1000);
    velmotest::fuzzTableSeed("feat_shared_many", "rFeat", 0, std::string(cut.begin(), cut.end()));
    SfntFeatTable *t = nullptr;
    ASSERT_EQ(SfntExtIntFeat(few.data(), &t, (uint32_t)few.size()), 0);
    EXPECT_EQ(t->pSfntFeatureNameArrays[3].pSfntSettingNameArrays[999].setting, 999);
    SfntFreeIntFeat(&t);
    EXPECT_EQ(SfntExtIntFeat(many.data(), &t, (uint32_t)many.size()), TT_SYNTAX_ERR);
    SfntFreeIntFeat(&t);
}

// Glyphs sharing one caret list and tracks sharing one value array read;
// thousands of them naming one long array are refused instead of copying it
// thousands of times.
TEST(TtAat, LcarTrakSharedArraysWithinBounds)
{
    auto lcar = [](int glyphs, int partials) {
        Bytes b;
        w32(b, 0x00010000);
        w16(b, 0);
        // Version and format take 6 bytes, the lookup header 12 and each unit 4, so the shared
        // entry lies right behind the units: at 30 for 3 glyphs. The offset is stored in 16 bits,
        // so it must stay below 65536; 10000 glyphs give 40018.
        int entry = 6 + 12 + 4 * glyphs;
        std::vector<std::pair<int, int>> units;
        for (int g = 0; g < glyphs; g++)
            units.push_back({g, entry});
        lookup6(b, units);
        w16(b, partials);
        for (int k = 0; k < partials; k++)
            w16(b, k);
        return b;
    };
    auto trak = [](int tracks, int sizes) {
        Bytes b;
        w32(b, 0x00010000);
        w16(b, 0);
        w16(b, 12);
        w16(b, 0);
        w16(b, 0);
        // Tracks start at 20, behind the 12 byte header and the 8 bytes of track data header.
        // Every track names the same value array behind them, and the sizes follow that array. The
        // value offset has 16 bits, so the number of tracks is limited; 6000 tracks give 48020.
        int values = 12 + 8 + 8 * tracks;
        w16(b, tracks);
        w16(b, sizes);
        w32(b, values + 2 * sizes);
        for (int i = 0; i < tracks; i++) {
            w32(b, (uint32_t)i << 16);
            w16(b, 256);
            w16(b, values);
        }
        for (int k = 0; k < sizes; k++)
            w16(b, -k);
        for (int k = 0; k < sizes; k++)
            w32(b, (uint32_t)(k + 1) << 16);
        return b;
    };
    // The large table would unfold into 10000 * 30000 = 300 million partials.
    Bytes fewL = lcar(3, 2), manyL = lcar(10000, 30000);
    velmotest::fuzzTableSeed("lcar_shared", "rLcar", 0, std::string(fewL.begin(), fewL.end()));
    Bytes cutL = lcar(2000, 3000), seedT = trak(3, 4), cutT = trak(2000, 500);
    velmotest::fuzzTableSeed("lcar_shared_many", "rLcar", 0, std::string(cutL.begin(), cutL.end()));
    velmotest::fuzzTableSeed("trak_shared", "rTrak", 0, std::string(seedT.begin(), seedT.end()));
    velmotest::fuzzTableSeed("trak_shared_many", "rTrak", 0, std::string(cutT.begin(), cutT.end()));
    SfntLcarTable *lc = nullptr;
    ASSERT_EQ(SfntExtIntLcar(fewL.data(), &lc, (uint32_t)fewL.size()), 0);
    ASSERT_EQ(lc->numEntries, 3u);
    EXPECT_EQ(lc->entries[2].partials[1], 1);
    SfntFreeIntLcar(&lc);
    EXPECT_EQ(SfntExtIntLcar(manyL.data(), &lc, (uint32_t)manyL.size()), TT_SYNTAX_ERR);
    SfntFreeIntLcar(&lc);
    // 2 * 1000 values are within bounds, 6000 * 8000 = 48 million are not.
    Bytes fewT = trak(2, 1000), manyT = trak(6000, 8000);
    SfntTrakTable *tr = nullptr;
    ASSERT_EQ(SfntExtIntTrak(fewT.data(), &tr, (uint32_t)fewT.size()), 0);
    // The second track is checked on purpose: it must see the same shared array as the first, down
    // to its last value.
    EXPECT_EQ(tr->horizData.trackTable[1].trakValues[999], -999);
    SfntFreeIntTrak(&tr);
    EXPECT_EQ(SfntExtIntTrak(manyT.data(), &tr, (uint32_t)manyT.size()), TT_SYNTAX_ERR);
    SfntFreeIntTrak(&tr);
}

TEST(TtAat, Fvar)
{
    // Three pairs: two axes, one tuple of 2-byte coordinates, one instance.
    Bytes b;
    // The header of 8 bytes and three pairs of 4 puts the axes at 20. Two axes of 20 bytes end at
    // 60, the tuple takes 60 to 63 and the instance 64 to 73.
    w32(b, 0x00010000);
    w16(b, 20);
    w16(b, 3);
    w16(b, 2);
    w16(b, 20);
    w16(b, 1);
    w16(b, 4);
    w16(b, 1);
    w16(b, 10);
    for (int a = 0; a < 2; ++a) {
        w32(b, a ? 0x77676874 : 0x77647468);
        w32(b, 0);
        w32(b, 0x10000);
        w32(b, 0x20000);
        w16(b, 0);
        w16(b, 256 + a);
    }
    w16(b, 0x4000);
    w16(b, 0xC000);
    w16(b, 258); // instance: nameID, two 4-byte coordinates
    w32(b, 0x10000);
    w32(b, 0x18000);
    SfntFvarTable *t = nullptr;
    ASSERT_EQ(SfntExtIntFvar(b.data(), &t, (uint32_t)b.size()), 0);
    EXPECT_EQ(t->axis[1].nameID, 257);
    EXPECT_EQ(t->axis[0].maxValue, 0x20000);
    ASSERT_NE(t->tupleCoor, nullptr);
    uint16_t v[2];
    // memcpy reads the coordinates whatever element type the pointer has. The values are expected
    // in the byte order of the machine, already converted from the table's.
    memcpy(v, t->tupleCoor, 4);
    EXPECT_EQ(v[0], 0x4000);
    EXPECT_EQ(v[1], 0xC000);
    ASSERT_NE(t->instance, nullptr);
    EXPECT_EQ(t->instance[0].nameID, 258);
    uint32_t c[2];
    memcpy(c, t->instance[0].Coord, 8);
    EXPECT_EQ(c[1], 0x18000u);
    SfntFreeIntFvar(&t);
    everyCut<SfntFvarTable>(b, SfntExtIntFvar, SfntFreeIntFvar);

    // The published two-pair layout: axes, then instances with flags and Fixed coordinates.
    Bytes o;
    // Two pairs make the header 16 bytes, so the axis offset is 16 here. An instance is 8 bytes:
    // name, flags and one coordinate.
    w32(o, 0x00010000);
    w16(o, 16);
    w16(o, 2);
    w16(o, 1);
    w16(o, 20);
    w16(o, 2);
    w16(o, 8);
    w32(o, 0x77676874);
    w32(o, 0x640000);
    w32(o, 0x1900000);
    w32(o, 0x3840000);
    w16(o, 0);
    w16(o, 256);
    for (int i = 0; i < 2; ++i) {
        w16(o, 257 + i);
        w16(o, 0);
        w32(o, i ? 0x2BC0000 : 0x1900000);
    }
    ASSERT_EQ(SfntExtIntFvar(o.data(), &t, (uint32_t)o.size()), 0);
    ASSERT_EQ(t->instanceCount, 2);
    EXPECT_EQ(t->instance[1].nameID, 258);
    memcpy(c, t->instance[1].Coord, 4);
    // 0x2BC0000 is 700.0. Taking the coordinate directly behind the name, where the flags are,
    // would give 0x2BC instead.
    EXPECT_EQ(c[0], 0x2BC0000u);
    SfntFreeIntFvar(&t);
}

TEST(TtAat, LookupTables)
{
    Bytes b;
    lookup6(b, {{5, 100}, {9, 200}});
    TTCursor c(b.data(), (uint32_t)b.size());
    // The format is passed as an argument, so the cursor must already stand behind the format word
    // when the lookup is read.
    uint16_t format = c.u16();
    uint16_t *header = nullptr;
    uint8_t *units = nullptr;
    uint16_t unitSize, nUnits;
    ASSERT_EQ(SfntExtIntLookupTable(&c, format, 0, &header, &units, &unitSize, &nUnits), 0);
    EXPECT_EQ(unitSize, 4);
    EXPECT_EQ(nUnits, 2);
    uint32_t v = 0;
    // The first argument is the index of a unit and not a glyph: index 1 is the unit (9, 200).
    SfntGetLookupValue(1, 6, header, units, &v, unitSize, nUnits);
    EXPECT_EQ(v, 200u);
    // A marker value: where there is nothing to find, the call must leave v as it was.
    v = 7;
    SfntGetLookupValue(2, 6, header, units, &v, unitSize, nUnits); // past the units
    EXPECT_EQ(v, 7u);
    SfntGetLookupValue(0, 2, header, units, &v, unitSize, nUnits); // other formats give nothing
    EXPECT_EQ(v, 7u);
    // The header and unit arrays belong to the caller, who releases them with free.
    free(header);
    free(units);

    // Format 8 and format 0.
    Bytes e;
    w16(e, 10);
    w16(e, 3);
    w16(e, 1);
    w16(e, 2);
    w16(e, 3);
    TTCursor d(e.data(), (uint32_t)e.size());
    // Format 8 is first glyph 10, count 3 and the values 1, 2, 3. All five words end up in header,
    // which is why nUnits is 5 and header[4] is the last value.
    ASSERT_EQ(SfntExtIntLookupTable(&d, 8, 0, &header, &units, &unitSize, &nUnits), 0);
    EXPECT_EQ(header[0], 10);
    EXPECT_EQ(header[4], 3);
    EXPECT_EQ(nUnits, 5);
    free(header);
    TTCursor z(e.data(), (uint32_t)e.size());
    // Format 0 has no header, just one word per glyph. The third argument gives the glyph count,
    // so 4 words are taken from the same bytes and index 3 finds the 2.
    ASSERT_EQ(SfntExtIntLookupTable(&z, 0, 4, &header, &units, &unitSize, &nUnits), 0);
    SfntGetLookupValue(3, 0, header, units, &v, unitSize, nUnits);
    EXPECT_EQ(v, 2u);
    free(header);
    // 6 bytes hold three words where four glyphs need four.
    TTCursor shortC(e.data(), 6);
    // header still holds the pointer freed above, so the tests rely on the call setting it even
    // when it fails; otherwise the next free would release it twice.
    EXPECT_EQ(SfntExtIntLookupTable(&shortC, 0, 4, &header, &units, &unitSize, &nUnits), TT_SYNTAX_ERR);
    free(header);
    // Units past the end.
    Bytes f;
    lookup6(f, {{5, 100}, {9, 200}});
    // Offset 4 is the unit count: 1000 units of 4 bytes are announced and 8 bytes are there.
    set16(f, 4, 1000);
    // Skips the format word, as c.u16() did in the first case.
    TTCursor g(f.data() + 2, (uint32_t)f.size() - 2);
    EXPECT_EQ(SfntExtIntLookupTable(&g, 6, 0, &header, &units, &unitSize, &nUnits), TT_SYNTAX_ERR);
    free(header);
    free(units);
}

TEST(TtAat, PropOpbdLcarTrak)
{
    Bytes p;
    w32(p, 0x00010000);
    w16(p, 0);
    w16(p, 5);
    SfntPropTable *pr = nullptr;
    ASSERT_EQ(SfntExtIntProp(p.data(), &pr, (uint32_t)p.size()), 0);
    EXPECT_EQ(pr->defaultprops, 5);
    EXPECT_EQ(pr->lookup.lookupHeader, nullptr); // format 0: no lookup
    SfntFreeIntProp(&pr);
    // Changing the format to 1 makes the reader expect a lookup, which is appended right behind
    // the 8 byte header.
    set16(p, 4, 1);
    lookup6(p, {{3, 1}});
    ASSERT_EQ(SfntExtIntProp(p.data(), &pr, (uint32_t)p.size()), 0);
    EXPECT_EQ(pr->lookup.lookupFormat, 6);
    SfntFreeIntProp(&pr);
    everyCut<SfntPropTable>(p, SfntExtIntProp, SfntFreeIntProp);

    Bytes o;
    w32(o, 0x00010000);
    w16(o, 0);
    // The lookup values are offsets from the start of the table. The units end at 26, padding
    // leads to 30, and each entry is four words, so the second one is at 38.
    lookup6(o, {{3, 30}, {4, 38}});
    while (o.size() < 30)
        w8(o, 0);
    for (int v : {1, 2, 3, 4, -1, -2, -3, -4})
        w16(o, v);
    SfntOpbdTable *ob = nullptr;
    ASSERT_EQ(SfntExtIntOpbd(o.data(), &ob, (uint32_t)o.size()), 0);
    ASSERT_EQ(ob->numEntries, 2u);
    EXPECT_EQ(ob->entries[0].bottom, 4);
    EXPECT_EQ(ob->entries[1].left, -1);
    SfntFreeIntOpbd(&ob);
    everyCut<SfntOpbdTable>(o, SfntExtIntOpbd, SfntFreeIntOpbd);

    Bytes l;
    w32(l, 0x00010000);
    w16(l, 0);
    // The lookup starts at 6 and takes 16 bytes with its single unit, so the entry follows at 22.
    lookup6(l, {{3, 22}});
    w16(l, 2);
    w16(l, 100);
    w16(l, -100);
    SfntLcarTable *lc = nullptr;
    ASSERT_EQ(SfntExtIntLcar(l.data(), &lc, (uint32_t)l.size()), 0);
    ASSERT_EQ(lc->numEntries, 1u);
    EXPECT_EQ(lc->entries[0].count, 2);
    EXPECT_EQ(lc->entries[0].partials[1], -100);
    SfntFreeIntLcar(&lc);
    everyCut<SfntLcarTable>(l, SfntExtIntLcar, SfntFreeIntLcar);

    Bytes t;
    w32(t, 0x00010000);
    w16(t, 0);
    w16(t, 12);
    w16(t, 0);
    w16(t, 0);
    w16(t, 1); // nTracks
    w16(t, 2); // nSizes
    // The track entry fills 20 to 27, the two sizes 28 to 35 and the two values start at 36. The
    // offsets count from the start of the table and not from the track data at 12.
    w32(t, 28);
    w32(t, 0xFFFF0000);
    w16(t, 256);
    w16(t, 36);
    w32(t, 0x000C0000);
    w32(t, 0x00180000);
    w16(t, -5);
    w16(t, -10);
    SfntTrakTable *tr = nullptr;
    ASSERT_EQ(SfntExtIntTrak(t.data(), &tr, (uint32_t)t.size()), 0);
    ASSERT_EQ(tr->horizData.nTracks, 1);
    EXPECT_EQ(tr->horizData.trackTable[0].trakValues[1], -10);
    EXPECT_EQ(tr->horizData.sizeTable[1], 0x180000);
    // A vertical offset of 0 means there is no vertical data.
    EXPECT_EQ(tr->vertData.trackTable, nullptr);
    SfntFreeIntTrak(&tr);
    everyCut<SfntTrakTable>(t, SfntExtIntTrak, SfntFreeIntTrak);
}

TEST(TtAat, Just)
{
    Bytes b;
    w32(b, 0x00010000);
    w16(b, 0);
    w16(b, 10); // horizOffset
    w16(b, 0);
    // Header at 10: class table, wdc at 30, pc at 58, lookup format 2 is "empty" here (format 1).
    w16(b, 0);
    w16(b, 30);
    w16(b, 58);
    w16(b, 1); // a lookup format without data
    while (b.size() < 30)
        w8(b, 0);
    // One pair: the count, class 7, four Fixed limits of 1.0 to 4.0 and two flag words, 28 bytes
    // in all, which leads exactly to the next table at 58. The fourth limit is the 0x40000 checked
    // below.
    w32(b, 1);
    w32(b, 7);
    for (int i = 0; i < 4; ++i)
        w32(b, 0x10000 * (i + 1));
    w16(b, 1);
    w16(b, 2);
    // Post-compensation table at 58: lookup format 1, three subrecords of 12, 10 and 8 bytes.
    w16(b, 1);
    w32(b, 3);
    size_t first = b.size();
    w16(b, 1);
    w16(b, 1);
    w32(b, 12);
    w16(b, 77);
    w16(b, 0);
    // The length of 10 covers a single data word, but the reader takes three for type 2. The other
    // two come from the next subrecord, so the substglyph of 9 expected below is that record's
    // type word. The length alone decides where the next subrecord starts.
    w16(b, 2);
    w16(b, 2);
    w32(b, 10);
    w16(b, 5);
    w16(b, 3);
    w16(b, 9);
    w32(b, 8);
    ASSERT_EQ(b.size() - first, 30u);
    // Type 2 needs three words: the last subrecord type is 9 (no data).
    set16(b, first + 22 + 2, 9);
    SfntJustTable *t = nullptr;
    velmotest::LibMessages said;
    ASSERT_EQ(SfntExtIntJust(b.data(), &t, (uint32_t)b.size()), 0);
    // The reader prints while it works; the test pins the text, so a changed message fails here.
    EXPECT_EQ(said.take(), "pPCARecords->actionCount: 3\n");
    ASSERT_NE(t->horizTable.wdClusters, nullptr);
    EXPECT_EQ(t->horizTable.wdClusters->wdPairs[0].justClass, 7u);
    EXPECT_EQ(t->horizTable.wdClusters->wdPairs[0].wdRecord.afterShrinkLimit, 0x40000);
    ASSERT_NE(t->horizTable.pcTable, nullptr);
    const SfntPCARecord &r = t->horizTable.pcTable->pcaRecords;
    ASSERT_EQ(r.actionCount, 3u);
    EXPECT_EQ(r.pcaSRecord[0].Type1Data->glyph, 77);
    EXPECT_EQ(r.pcaSRecord[1].actionLength, 10);
    EXPECT_EQ(r.pcaSRecord[1].Type2Data->substTreshhold, 5);
    EXPECT_EQ(r.pcaSRecord[1].Type2Data->substglyph, 9);
    EXPECT_EQ(r.pcaSRecord[2].actionType, 9);
    SfntFreeIntJust(&t);
    everyCut<SfntJustTable>(b, SfntExtIntJust, SfntFreeIntJust);
    // A subrecord length of 0 would never move on.
    Bytes z = b;
    // The length is a 32-bit field at first + 4; its high word is 0 already, so clearing the low
    // word makes it 0.
    set16(z, first + 6, 0);
    EXPECT_EQ(SfntExtIntJust(z.data(), &t, (uint32_t)z.size()), TT_SYNTAX_ERR);
    SfntFreeIntJust(&t);
}

TEST(TtAat, MortAndStateTables)
{
    Bytes b;
    w32(b, 0x00010000);
    w32(b, 1);
    size_t chain = b.size();
    w32(b, 1);
    w32(b, 0); // chain length, patched
    w16(b, 1);
    w16(b, 3);
    w16(b, 1);
    w16(b, 0);
    w32(b, 1);
    w32(b, 0);
    // Subtable 1: format 2 (header only), 12 bytes.
    w16(b, 12);
    w16(b, 2);
    w32(b, 1);
    w32(b, 0);
    // Subtable 2: format 4, lookup.
    size_t s2 = b.size();
    w16(b, 0);
    w16(b, 4);
    w32(b, 1);
    lookup6(b, {{3, 4}});
    // The length is the first word of a subtable and is filled in once the body is complete: 8
    // header bytes and 16 of lookup give 24.
    set16(b, s2, (int)(b.size() - s2));
    // Subtable 3: format 1, a contextual state table.
    size_t s3 = b.size();
    w16(b, 0);
    w16(b, 1);
    w32(b, 1);
    size_t stt = b.size();
    // The offsets count from stt. Two states of 4 classes fill 16 to 23, two entries of 4 bytes
    // fill 24 to 31, and the four substitution words start at 32.
    w16(b, 4);  // stateSize
    w16(b, 10); // classTable
    w16(b, 16); // stateArray
    w16(b, 24); // entryTable
    w16(b, 32); // substitution table offset = state table length
    w16(b, 3);  // class table: firstGlyph 3, 2 glyphs
    w16(b, 2);
    w8(b, 1);
    w8(b, 2);
    for (int i = 0; i < 8; ++i)
        w8(b, i); // two states of 4 classes
    for (int i = 0; i < 2; ++i) {
        w16(b, i);
        w16(b, 0x8000);
    }
    while (b.size() < stt + 32)
        w8(b, 0);
    w16(b, 1);
    w16(b, 2);
    w16(b, 3);
    w16(b, 4);
    set16(b, s3, (int)(b.size() - s3));
    uint32_t clen = (uint32_t)(b.size() - chain);
    // The chain length is the 32-bit field at chain + 4. The high half stays 0, and the low half
    // is enough for this length of 108.
    b[chain + 6] = (uint8_t)(clen >> 8);
    b[chain + 7] = (uint8_t)clen;
    SfntMortTable *t = nullptr;
    velmotest::LibMessages said;
    ASSERT_EQ(SfntExtIntMort(b.data(), &t, (uint32_t)b.size()), 0);
    // Both numbers match the layout: (24 - 16) / 4 = 2 states, and 8 bytes left in the subtable
    // behind offset 32.
    EXPECT_EQ(said.take(), "numStates: 2\nTableLength: 8\n");
    ASSERT_EQ(t->nChains, 1u);
    const SfntMortChain &c = t->chain[0];
    EXPECT_EQ(c.mortFeat[0].featureType, 1);
    ASSERT_EQ(c.nSubtables, 3);
    EXPECT_EQ(c.subtable[0].format, 2);
    EXPECT_EQ(c.subtable[0].length, 12);
    // For format 2 only the header is kept, so neither a lookup nor a state table may appear.
    EXPECT_EQ(c.subtable[0].lookup.lookupHeader, nullptr);
    EXPECT_EQ(c.subtable[0].stateTable, nullptr);
    EXPECT_EQ(c.subtable[1].lookup.nUnits, 1);
    const SfntMortSubtable &m = c.subtable[2];
    EXPECT_EQ(m.substitutionTableOffset, 32);
    ASSERT_NE(m.stateTable, nullptr);
    EXPECT_EQ(m.stateTable->pClassSub->nGlyphs, 2);
    EXPECT_EQ(m.stateTable->pClassSub->classArray[1], 2);
    EXPECT_EQ(m.stateTable->numStates, 2u);
    EXPECT_EQ(m.stateTable->pStateArray->stateArray[7], 7);
    ASSERT_EQ(m.stateTable->numEntries, 2u);
    EXPECT_EQ(m.stateTable->pEntrySub[1].newState, 1);
    EXPECT_EQ(m.substTable.currentOffset, 4);
    SfntFreeIntMort(&t);
    everyCut<SfntMortTable>(b, SfntExtIntMort, SfntFreeIntMort);
    // A state size of 0 and a subtable length of 0.
    Bytes z = b;
    // With no row length the number of states cannot be worked out.
    set16(z, stt, 0);
    EXPECT_EQ(SfntExtIntMort(z.data(), &t, (uint32_t)z.size()), TT_SYNTAX_ERR);
    SfntFreeIntMort(&t);
    // Starts again from the good table, so that only the zero length can be the cause of the next
    // error.
    z = b;
    set16(z, s2, 0);
    EXPECT_EQ(SfntExtIntMort(z.data(), &t, (uint32_t)z.size()), TT_SYNTAX_ERR);
    SfntFreeIntMort(&t);
}

} // namespace test_ttaat
} // namespace
