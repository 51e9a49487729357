// Readers of the table converters on damaged copies of real tables: any
// status is fine, a read or write outside the buffers (the sanitizer build)
// or a crash is not. Whatever reads is written back and released.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "bebytes.h"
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

namespace {

typedef std::function<void(const uint8_t *, uint32_t)> Reader;

template <typename T, typename R, typename W, typename F>
Reader roundTrip(R read, W write, F release)
{
    return [=](const uint8_t *p, uint32_t n) {
        T *t = nullptr;
        if (read(p, n, &t) == 0 && t) {
            uint8_t *out = nullptr;
            uint32_t len = 0;
            if (write(t, &out, &len) == 0)
                fifa(&out);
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

TEST(TablesMutated, Readers)
{
    auto dv = velmotest::fontTables(velmotest::fontPath("DejaVuSans.ttf"));
    auto fs = velmotest::fontTables(velmotest::fontPath("FreeSerif.otf"));
    ASSERT_TRUE(dv.count("kern") && dv.count("post") && dv.count("name") && fs.count("kern"));
    uint16_t numGlyphs = (uint16_t)(((uint8_t)dv["maxp"][4] << 8) | (uint8_t)dv["maxp"][5]);
    uint16_t nh = (uint16_t)(((uint8_t)dv["hhea"][34] << 8) | (uint8_t)dv["hhea"][35]);
    auto kern = roundTrip<SfntKernTable>(
        [](const uint8_t *p, uint32_t n, SfntKernTable **t) { return SfntExtIntKern(p, t, n); },
        SfntIntExtKern, SfntFreeIntKern);
    auto post = roundTrip<SfntPostTable>(
        [](const uint8_t *p, uint32_t n, SfntPostTable **t) { return SfntExtIntPostSym(p, n, t); },
        SfntIntExtPostSym, SfntFreeIntPostSym);
    auto name = roundTrip<SfntNamingTab>(
        [](const uint8_t *p, uint32_t n, SfntNamingTab **t) { return SfntExtIntNameRaw(p, t, n); },
        SfntIntExtNameRaw, SfntFreeIntName);
    auto decoded = [](const uint8_t *p, uint32_t n) {
        SfntNamingTab *t = nullptr;
        SfntExtIntName(p, &t, n);
        SfntFreeIntName(&t);
    };
    auto os2 = roundTrip<SfntOS2Table>(
        [](const uint8_t *p, uint32_t n, SfntOS2Table **t) { return SfntExtIntOS2(p, t, n); },
        SfntIntExtOs2T, SfntFreeIntOS2);
    auto gasp = roundTrip<SfntGaspTable>(
        [](const uint8_t *p, uint32_t n, SfntGaspTable **t) { return SfntExtIntGasp(p, t, n); },
        SfntIntExtGasp, SfntFreeIntGasp);
    auto hmtx = [=](const uint8_t *p, uint32_t n) {
        LongHorMetric *m = nullptr;
        if (SfntExtIntHmtx(p, numGlyphs, nh, &m, n) == 0) {
            uint8_t *out;
            uint32_t len;
            if (SfntIntExtHmtx(m, numGlyphs, nh, &out, &len) == 0)
                fifa(&out);
        }
        SfntFreeIntHmtx(&m);
    };
    auto maxp = [](const uint8_t *p, uint32_t n) {
        SfntMaxProfile *m = nullptr;
        SfntExtIntMaxpNew(p, &m, n);
        SfntFreeIntMaxp(&m);
    };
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
    mutate(dv["kern"], kern, 1);
    mutate(fs["kern"].substr(0, 4000), kern, 2);
    mutate(dv["post"], post, 3);
    mutate(dv["name"], name, 4);
    mutate(dv["name"], decoded, 5);
    mutate(dv["OS/2"], os2, 6);
    mutate(dv["gasp"], gasp, 7);
    mutate(dv["hmtx"], hmtx, 8);
    mutate(dv["maxp"], maxp, 9);
    mutate(vdmx.s, vd, 10);
    mutate(hdmx.s, hd, 11);
    SUCCEED();
}
