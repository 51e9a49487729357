// Readers of the table converters on damaged copies of real tables: any
// status is fine, a read or write outside the buffers (the sanitizer build)
// or a crash is not. Whatever reads without error must write back, and what
// it writes must read again and write the very same bytes: a reader that
// accepts what its writer cannot reproduce fails here without sanitizers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "bebytes.h"
#include "ttcmap.h"
#include "fonttables.h"
#include "mutate.h"
#include "ttdevice.h"
#include "tthead.h"
#include "tthhea.h"
#include "ttkern.h"
#include "ttmaxp.h"
#include "ttmetrics.h"
#include "ttname.h"
#include "ttos2.h"
#include "ttpost.h"
#include "zynmalloc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tables_mutated {

namespace {

typedef std::function<void(const uint8_t *, uint32_t)> Reader;

int g_roundTrips = 0; // damaged copies that read, wrote and read again

// Reads, writes, reads the written bytes and writes again; the two writes
// must agree.
template <typename T, typename R, typename W, typename F>
Reader roundTrip(const char *what, R read, W write, F release)
{
    return [=](const uint8_t *p, uint32_t n) {
        T *t = nullptr;
        if (read(p, n, &t) == 0 && t) {
            uint8_t *out = nullptr, *again = nullptr;
            uint32_t len = 0, len2 = 0;
            int16_t st = write(t, &out, &len);
            EXPECT_EQ(st, 0) << what << ": a table that reads does not write";
            if (st == 0) {
                T *u = nullptr;
                st = read(out, len, &u);
                EXPECT_EQ(st, 0) << what << ": the written table does not read";
                if (st == 0 && u) {
                    g_roundTrips++;
                    EXPECT_EQ(write(u, &again, &len2), 0) << what;
                    EXPECT_EQ(velmotest::bytes(out, len), velmotest::bytes(again, len2))
                        << what << ": the re-read table writes other bytes";
                }
                release(&u);
            }
            fifa(&out);
            fifa(&again);
        }
        release(&t);
    };
}

void mutate(const std::string &table, const Reader &reader, uint32_t seed)
{
    velmotest::Mutation how;
    how.seed = seed;
    velmotest::mutate(table, how, [&](const uint8_t *p, uint32_t n, int) { reader(p, n); });
}

} // namespace

// Adapts a reader taking (table, model, length) to (table, length, model).
#define TML(READ) [](const uint8_t *p, uint32_t n, auto **t) { return READ(p, t, n); }

TEST(TablesMutated, Readers)
{
    auto dv = velmotest::fontTables(velmotest::fontPath("DejaVuSans.ttf"));
    auto fs = velmotest::fontTables(velmotest::fontPath("FreeSerif.otf"));
    auto cjk = velmotest::fontTables(velmotest::fontPath("NotoSansCJK-Regular.ttc"), 0);
    ASSERT_TRUE(dv.count("kern") && dv.count("post") && dv.count("name") && fs.count("kern"));
    ASSERT_TRUE(cjk.count("VORG") && cjk.count("vhea"));
    uint16_t numGlyphs = (uint16_t)(((uint8_t)dv["maxp"][4] << 8) | (uint8_t)dv["maxp"][5]);
    uint16_t nh = (uint16_t)(((uint8_t)dv["hhea"][34] << 8) | (uint8_t)dv["hhea"][35]);
    auto kern = roundTrip<SfntKernTable>("kern", TML(SfntExtIntKern), SfntIntExtKern, SfntFreeIntKern);
    auto post = roundTrip<SfntPostTable>("post", SfntExtIntPostSym, SfntIntExtPostSym, SfntFreeIntPostSym);
    auto name = roundTrip<SfntNamingTab>("name", TML(SfntExtIntNameRaw), SfntIntExtNameRaw, SfntFreeIntName);
    auto decoded = [](const uint8_t *p, uint32_t n) {
        SfntNamingTab *t = nullptr;
        SfntExtIntName(p, &t, n);
        SfntFreeIntName(&t);
    };
    auto os2 = roundTrip<SfntOS2Table>("OS/2", TML(SfntExtIntOS2), SfntIntExtOs2T, SfntFreeIntOS2);
    auto gasp = roundTrip<SfntGaspTable>("gasp", TML(SfntExtIntGasp), SfntIntExtGasp, SfntFreeIntGasp);
    auto head = roundTrip<SfntFontHeader>("head", TML(SfntExtIntHead), SfntIntExtHead, SfntFreeIntHead);
    auto hhea = roundTrip<SfntHorHeader>("hhea", TML(SfntExtIntHhea), SfntIntExtHhea, SfntFreeIntHhea);
    auto vhea = roundTrip<SfntVheaTable>("vhea", TML(SfntExtIntVhea), SfntIntExtVhea, SfntFreeIntVhea);
    auto vorg = roundTrip<SfntVorgTable>("VORG", TML(SfntExtIntVorg), SfntIntExtVorg, SfntFreeIntVorg);
    auto cvt = roundTrip<SfntCvtTable>("cvt", TML(SfntExtIntCvt), SfntIntExtCvt, SfntFreeIntCvt);
    auto cmap = roundTrip<SfntCmapTable>("cmap", TML(SfntExtIntCmapRaw), SfntIntExtCmapRaw, SfntFreeIntCmap);
    auto hmtx = roundTrip<LongHorMetric>(
        "hmtx",
        [=](const uint8_t *p, uint32_t n, LongHorMetric **m) { return SfntExtIntHmtx(p, numGlyphs, nh, m, n); },
        [=](const LongHorMetric *m, uint8_t **out, uint32_t *len) {
            return SfntIntExtHmtx(m, numGlyphs, nh, out, len);
        },
        SfntFreeIntHmtx);
    auto maxp = roundTrip<SfntMaxProfile>(
        "maxp", TML(SfntExtIntMaxpNew),
        [=](const SfntMaxProfile *m, uint8_t **out, uint32_t *len) {
            return SfntIntExtMaxpNew(m, numGlyphs, out, len);
        },
        SfntFreeIntMaxp);
    // Device tables the fonts lack, built small.
    velmotest::BE vdmx;
    vdmx.u16(1).u16(1).u16(2).u32(0x01010101).u32(0).u16(18).u16(18);
    vdmx.u16(2).u8(8).u8(9).u16(8).u16(7).u16(0xFFF6).u16(9).u16(8).u16(0xFFFE);
    auto vd = [](const uint8_t *p, uint32_t n) {
        SfntVDMXTable *t = nullptr;
        SfntExtIntVDMX(p, &t, n);
        SfntFreeIntVDMX(&t);
    };
    velmotest::BE hdmx;
    hdmx.u16(0).u16(2).u32(6).u32(0x09100102).u16(0x0304).u32(0x0C0E0506).u16(0x0708);
    auto hd = [](const uint8_t *p, uint32_t n) {
        SfntHdmxTable *t = nullptr;
        SfntExtIntHdmx(p, &t, 4, n);
        SfntFreeIntHdmx(&t);
    };
    struct Case {
        std::string table;
        Reader reader;
        bool writes; // a round trip: some damaged copies must read and write
    } cases[] = {
        {dv["kern"], kern, true},     {fs["kern"].substr(0, 4000), kern, false},
        {dv["post"], post, true},     {dv["name"], name, true},
        {dv["name"], decoded, false}, {dv["OS/2"], os2, true},
        {dv["gasp"], gasp, true},     {dv["hmtx"], hmtx, true},
        {dv["maxp"], maxp, true},     {vdmx.s, vd, false},
        {hdmx.s, hd, false},          {dv["head"], head, true},
        {dv["hhea"], hhea, true},     {cjk["vhea"], vhea, true},
        {cjk["VORG"], vorg, true},    {dv["cvt "], cvt, true},
        {dv["cmap"], cmap, true},
    };
    uint32_t seed = 1;
    for (const Case &c : cases) {
        int before = g_roundTrips;
        mutate(c.table, c.reader, seed);
        if (c.writes) {
            EXPECT_GT(g_roundTrips, before) << "case " << seed;
        }
        seed++;
    }
}

} // namespace test_tables_mutated
} // namespace
