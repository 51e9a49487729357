// The failure rule of the table readers, over every reader: each one reads
// every truncation of a real (or, for tables the installed fonts lack, a
// built) table. After a failure status the model pointer is null and nothing
// is held; whatever a reader returns is released (clean under the sanitizers).
// The AAT readers of the other kinds cut their own built tables in the AAT
// tests with the same check. The name table's 7015 (no bytes, or a format other than 0) is the one
// documented exception: the empty table stays with the caller.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bebytes.h"
#include "fonttables.h"
#include "libmessages.h"
#include "ttaat.h"
#include "ttbase.h"
#include "ttcmap.h"
#include "ttcolr.h"
#include "ttcpal.h"
#include "ttdevice.h"
#include "tteblc.h"
#include "ttgdef.h"
#include "ttglyf.h"
#include "ttgpos.h"
#include "ttgsub.h"
#include "tthead.h"
#include "tthhea.h"
#include "ttkern.h"
#include "ttmaxp.h"
#include "ttmetrics.h"
#include "ttname.h"
#include "ttos2.h"
#include "ttpost.h"

// Allocation failures on demand (the library allocates its models with
// calloc): the n-th call from now fails. Not under the sanitizers, which
// provide calloc themselves.
#if !defined(__SANITIZE_ADDRESS__)
#define VELMO_FAIL_CALLOC 1
extern "C" void *__libc_calloc(size_t, size_t);
static long g_callocCalls = 0, g_callocFailAt = 0;
extern "C" void *calloc(size_t n, size_t size)
{
    if (g_callocFailAt && ++g_callocCalls == g_callocFailAt)
        return nullptr;
    return __libc_calloc(n, size);
}
#endif

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_readers_truncated {

namespace {

// Status of a read and whether a model was left with the caller (released).
struct Outcome {
    int16_t st;
    bool held;
};
typedef std::function<Outcome(const uint8_t *, uint32_t)> Read;

template <typename T> Outcome keep(int16_t st, T *t, void (*release)(T **))
{
    bool held = t != nullptr;
    release(&t);
    return {st, held};
}

// Readers of the common shape (bytes, address of the model, length).
template <typename T> Read plain(int16_t (*read)(const uint8_t *, T **, uint32_t), void (*release)(T **))
{
    return [=](const uint8_t *p, uint32_t n) {
        T *t = nullptr;
        int16_t st = read(p, &t, n);
        return keep(st, t, release);
    };
}

struct Case {
    std::string name;
    std::string table;
    Read read;
    int16_t exception = 0; // a failure status that may hand out a model
};

// Every cut of short tables; of long ones the first 256, 256 spread over
// the rest and the last 32.
std::vector<size_t> cuts(size_t size)
{
    std::vector<size_t> c;
    for (size_t n = 0; n <= size; ++n)
        if (size <= 600 || n < 256 || n + 32 >= size || (n - 256) % ((size - 288) / 256 + 1) == 0)
            c.push_back(n);
    return c;
}

uint16_t be16at(const std::string &s, size_t o)
{
    return (uint16_t)(((uint8_t)s[o] << 8) | (uint8_t)s[o + 1]);
}

// Glyph record of glyph g from glyf and loca of a font with long or short offsets.
std::string glyph(std::map<std::string, std::string> &t, unsigned g)
{
    bool longLoca = be16at(t["head"], 50) != 0;
    uint32_t a, z;
    if (longLoca) {
        a = velmotest::be32(t["loca"], 4 * g);
        z = velmotest::be32(t["loca"], 4 * g + 4);
    } else {
        a = 2u * be16at(t["loca"], 2 * g);
        z = 2u * be16at(t["loca"], 2 * g + 2);
    }
    return t["glyf"].substr(a, z - a);
}

std::vector<Case> cases()
{
    auto dv = velmotest::fontTables(velmotest::fontPath("DejaVuSans.ttf"));
    auto fs = velmotest::fontTables(velmotest::fontPath("FreeSerif.otf"));
    auto cjk = velmotest::fontTables(velmotest::fontPath("NotoSansCJK-Regular.ttc"));
    uint16_t glyphs = be16at(dv["maxp"], 4), metrics = be16at(dv["hhea"], 34);
    uint16_t cjkGlyphs = be16at(cjk["maxp"], 4), cjkMetrics = be16at(cjk["vhea"], 34);
    int16_t locaFormat = (int16_t)be16at(dv["head"], 50);

    // Tables none of the installed fonts has, built small.
    velmotest::BE pclt;
    pclt.u32(0x00010000).u32(7).u16(500).u16(400).u16(0).u16(1).u16(0x1000).u16(1);
    pclt.str(std::string(16, 'T')).str(std::string(8, 'c')).str(std::string(6, 'f'));
    pclt.u8(0).u8(0).u8(0).u8(0);
    velmotest::BE ltsh;
    ltsh.u16(0).u16(4).u8(1).u8(2).u8(3).u8(4);
    velmotest::BE vdmx;
    vdmx.u16(1).u16(1).u16(2).u32(0x01010101).u32(0).u16(18).u16(18);
    vdmx.u16(2).u8(8).u8(9).u16(8).u16(7).u16(0xFFF6).u16(9).u16(8).u16(0xFFFE);
    velmotest::BE hdmx;
    hdmx.u16(0).u16(2).u32(6).u32(0x09100102).u16(0x0304).u32(0x0C0E0506).u16(0x0708);
    velmotest::BE colr; // two glyphs, three layers
    colr.u16(0).u16(2).u32(14).u32(26).u16(3);
    colr.u16(5).u16(0).u16(2).u16(6).u16(2).u16(1);
    colr.u16(7).u16(0).u16(8).u16(1).u16(9).u16(0);
    velmotest::BE cpal; // two palettes of two colours over three records
    cpal.u16(0).u16(2).u16(2).u16(3).u32(16).u16(0).u16(1);
    cpal.u32(0x102030FF).u32(0x405060FF).u32(0x708090FF);
    velmotest::BE eblc; // one strike, glyphs 3-4 in an index subtable of format 1
    eblc.u32(0x00020000).u32(1);
    eblc.u32(56).u32(32).u32(1).u32(0);
    for (int i = 0; i < 24; ++i)
        eblc.u8(i == 0 ? 9 : 0);
    eblc.u16(3).u16(4).u8(12).u8(12).u8(1).u8(1);
    eblc.u16(3).u16(4).u32(8);
    eblc.u16(1).u16(1).u32(4).u32(0).u32(6).u32(12);
    velmotest::BE ebdt;
    ebdt.u32(0x00020000).u8(1).u8(1).u8(0).u8(1).u8(2).u8(0x80).u8(2).u8(1).u8(0).u8(2).u8(2).u8(0xC0);

    velmotest::BE bsln; // format 0: 32 deltas
    bsln.u32(0x00010000).u16(0).u16(3);
    for (int i = 1; i <= 32; ++i)
        bsln.u16(i);
    velmotest::BE fdsc;
    fdsc.u32(0x00010000).u32(2).u32(0x77647468).u32(0x00010000).u32(0x736C6E74).u32(0xFFFF0000);
    velmotest::BE lcar; // lookup format 6: glyph 3 -> caret list at 22
    lcar.u32(0x00010000).u16(0).u16(6).u16(4).u16(1).u16(0).u16(0).u16(0).u16(3).u16(22);
    lcar.u16(2).u16(100).u16(0xFF9C);
    velmotest::BE trak; // one track of two sizes
    trak.u32(0x00010000).u16(0).u16(12).u16(0).u16(0);
    trak.u16(1).u16(2).u32(28).u32(0xFFFF0000).u16(256).u16(36);
    trak.u32(0x000C0000).u32(0x00180000).u16(0xFFFB).u16(0xFFF6);

    std::vector<Case> c = {
        {"bsln", bsln.s, plain<SfntBslnTable>(SfntExtIntBsln, SfntFreeIntBsln)},
        {"fdsc", fdsc.s, plain<SfntFdscTable>(SfntExtIntFdsc, SfntFreeIntFdsc)},
        {"lcar", lcar.s, plain<SfntLcarTable>(SfntExtIntLcar, SfntFreeIntLcar)},
        {"trak", trak.s, plain<SfntTrakTable>(SfntExtIntTrak, SfntFreeIntTrak)},
        {"head", dv["head"], plain<SfntFontHeader>(SfntExtIntHead, SfntFreeIntHead)},
        {"hhea", dv["hhea"], plain<SfntHorHeader>(SfntExtIntHhea, SfntFreeIntHhea)},
        {"vhea", cjk["vhea"], plain<SfntVheaTable>(SfntExtIntVhea, SfntFreeIntVhea)},
        {"maxp", dv["maxp"], plain<SfntMaxProfile>(SfntExtIntMaxpNew, SfntFreeIntMaxp)},
        {"maxp 0.5", fs["maxp"], plain<SfntMaxProfile>(SfntExtIntMaxpNew, SfntFreeIntMaxp)},
        {"OS/2", dv["OS/2"], plain<SfntOS2Table>(SfntExtIntOS2, SfntFreeIntOS2)},
        {"PCLT", pclt.s, plain<SfntPcltTable>(SfntExtIntPclt, SfntFreeIntPclt)},
        {"gasp", dv["gasp"], plain<SfntGaspTable>(SfntExtIntGasp, SfntFreeIntGasp)},
        {"cvt", dv["cvt "], plain<SfntCvtTable>(SfntExtIntCvt, SfntFreeIntCvt)},
        {"LTSH", ltsh.s, plain<SfntLTSHTable>(SfntExtIntLTSH, SfntFreeIntLTSH)},
        {"VDMX", vdmx.s, plain<SfntVDMXTable>(SfntExtIntVDMX, SfntFreeIntVDMX)},
        {"VORG", cjk["VORG"], plain<SfntVorgTable>(SfntExtIntVorg, SfntFreeIntVorg)},
        {"kern", dv["kern"], plain<SfntKernTable>(SfntExtIntKern, SfntFreeIntKern)},
        {"name raw", dv["name"], plain<SfntNamingTab>(SfntExtIntNameRaw, SfntFreeIntName), TT_NO_NAME_ERR},
        {"name", dv["name"], plain<SfntNamingTab>(SfntExtIntName, SfntFreeIntName), TT_NO_NAME_ERR},
        {"post", dv["post"], plain<SfntPostHeader>(SfntExtIntPost, SfntFreeIntPost)},
        {"cmap raw", dv["cmap"], plain<SfntCmapTable>(SfntExtIntCmapRaw, SfntFreeIntCmap)},
        {"cmap", dv["cmap"], plain<SfntCmapTable>(SfntExtIntCmap, SfntFreeIntCmap)},
        {"cmap full", dv["cmap"], plain<SfntFullCmapTable>(SfntExtIntCmapFull, SfntFreeIntCmapFull)},
        {"GDEF", fs["GDEF"], plain<SfntGdefTable>(SfntExtIntGdef, SfntFreeIntGdef)},
        {"BASE", cjk["BASE"], plain<SfntBaseTable>(SfntExtIntBase, SfntFreeIntBase)},
        {"BASE flat", cjk["BASE"], plain<TTBaseTable>(SfntExtIntBaseFlat, SfntFreeIntBaseFlat)},
        {"COLR 1", colr.s, plain<SfntColrTable1>(SfntExtIntColr1, SfntFreeIntColr1)},
        {"COLR 2", colr.s, plain<SfntColrTable2>(SfntExtIntColr2, SfntFreeIntColr2)},
        {"CPAL 1", cpal.s, plain<SfntCpalTable1>(SfntExtIntCpal1, SfntFreeIntCpal1)},
        {"CPAL 2", cpal.s, plain<SfntCpalTable2>(SfntExtIntCpal2, SfntFreeIntCpal2)},
        {"EBLC", eblc.s, plain<SfntEblcTable>(SfntExtIntEblc, SfntFreeIntEblc)},
        {"EBLC full", eblc.s, plain<SfntFullEblcTable>(SfntExtIntEblcFull, SfntFreeIntEblcFull)},
        {"EBDT", ebdt.s, plain<SfntEbdtTable>(SfntExtIntEbdt, SfntFreeIntEbdt)},
        {"GSUB", dv["GSUB"], plain<SfntGsubTable>(SfntExtIntGsub, SfntFreeIntGsub)},
        {"GPOS", dv["GPOS"], plain<SfntGposTable>(SfntExtIntGpos, SfntFreeIntGpos)},
    };
    c.push_back({"GDEF simple", fs["GDEF"], [](const uint8_t *p, uint32_t n) {
                     SfntGDEFData *d = nullptr;
                     int16_t st = SfntExtIntGDEFSimple(p, n, &d);
                     return keep(st, d, SfntFreeIntGDEFSimple);
                 }});
    c.push_back({"post symbols", dv["post"], [](const uint8_t *p, uint32_t n) {
                     SfntPostTable *t = nullptr;
                     int16_t st = SfntExtIntPostSym(p, n, &t);
                     return keep(st, t, SfntFreeIntPostSym);
                 }});
    c.push_back({"hmtx", dv["hmtx"], [=](const uint8_t *p, uint32_t n) {
                     LongHorMetric *m = nullptr;
                     int16_t st = SfntExtIntHmtx(p, glyphs, metrics, &m, n);
                     return keep(st, m, SfntFreeIntHmtx);
                 }});
    c.push_back({"vmtx", cjk["vmtx"], [=](const uint8_t *p, uint32_t n) {
                     SfntVmtxTable *t = nullptr;
                     int16_t st = SfntExtIntVmtx(p, &t, cjkGlyphs, cjkMetrics, n);
                     return keep(st, t, SfntFreeIntVmtx);
                 }});
    c.push_back({"hdmx", hdmx.s, [](const uint8_t *p, uint32_t n) {
                     SfntHdmxTable *t = nullptr;
                     int16_t st = SfntExtIntHdmx(p, &t, 4, n);
                     return keep(st, t, SfntFreeIntHdmx);
                 }});
    c.push_back({"loca", dv["loca"], [=](const uint8_t *p, uint32_t n) {
                     SfntLocaTable *t = nullptr;
                     int16_t st = SfntExtIntLoca(p, n, locaFormat, &t);
                     return keep(st, t, SfntFreeIntLoca);
                 }});
    auto single = [](const uint8_t *p, uint32_t n) {
        SfntGlyph *g = nullptr;
        int16_t st = SfntExtIntSingleGlyph(p, n, &g);
        return keep(st, g, SfntFreeIntSingleGlyph);
    };
    c.push_back({"simple glyph", glyph(dv, 36), single});
    unsigned composite = 0; // the first composite glyph
    for (unsigned g = 1; g < glyphs && !composite; ++g) {
        std::string r = glyph(dv, g);
        if (r.size() >= 10 && (int16_t)be16at(r, 0) < 0)
            composite = g;
    }
    c.push_back({"composite glyph", glyph(dv, composite), single});
    return c;
}

} // namespace

TEST(ReadersTruncated, FailureLeavesNothing)
{
    for (const Case &k : cases()) {
        SCOPED_TRACE(k.name);
        ASSERT_FALSE(k.table.empty());
        testing::internal::CaptureStdout();
        Outcome whole = k.read(velmotest::HeapBytes(k.table).p, (uint32_t)k.table.size());
        int failures = 0;
        std::vector<std::string> faults; // reported once stdout is back
        for (size_t n : cuts(k.table.size())) {
            velmotest::HeapBytes in(k.table, n);
            Outcome o = k.read(in.p, in.n);
            if (TTFailed(o.st)) {
                failures++;
                if ((o.st != k.exception || !k.exception) && o.held)
                    faults.push_back("cut at " + std::to_string(n) + " of " + std::to_string(k.table.size()) +
                                     ", status " + std::to_string(o.st));
            }
        }
        testing::internal::GetCapturedStdout();
        for (const std::string &f : faults)
            ADD_FAILURE() << "model left after a failure: " << f;
        EXPECT_FALSE(TTFailed(whole.st)) << whole.st;
        if (k.name != "cvt") { // every length of cvt is a table
            EXPECT_GT(failures, 0);
        }
    }
}

// Every read that fails on bad data says where: its cursor reports the
// offset of its first failed read (status 7006, empty text). Not yet for the
// readers that reject some data by checking values rather than by a failed
// read: 'cmap' (its subtables), 'kern' (its subtable headers) and 'loca'
// (offsets that go back); the list must only get shorter.
TEST(ReadersTruncated, EveryFailedReadReportsWhere)
{
    const std::set<std::string> valueChecks = {"cmap", "cmap raw", "cmap full", "kern", "loca"};
    for (const Case &k : cases()) {
        SCOPED_TRACE(k.name);
        if (valueChecks.count(k.name))
            continue;
        std::vector<size_t> silent;
        for (size_t n : cuts(k.table.size())) {
            velmotest::HeapBytes in(k.table, n);
            velmotest::LibMessages m;
            const Outcome o = k.read(in.p, in.n);
            if (o.st == TT_SYNTAX_ERR && m.failedAt.empty())
                silent.push_back(n);
        }
        EXPECT_TRUE(silent.empty()) << silent.size() << " cuts failed without an offset, the first at "
                                    << (silent.empty() ? 0 : silent[0]) << " of " << k.table.size();
    }
}

#ifdef VELMO_FAIL_CALLOC
// The same rule when memory runs out at the n-th allocation of a read.
TEST(ReadersTruncated, OutOfMemoryLeavesNothing)
{
    for (const Case &k : cases()) {
        SCOPED_TRACE(k.name);
        velmotest::HeapBytes in(k.table);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        // Allocations of a whole read: fail at the first one never reached.
        g_callocCalls = 0;
        g_callocFailAt = LONG_MAX;
        k.read(in.p, in.n);
        long total = g_callocCalls;
        int failures = 0;
        std::vector<std::string> faults; // reported once stdout is back
        for (long at = 1; at <= total; at += total / 150 + 1) {
            g_callocCalls = 0;
            g_callocFailAt = at;
            Outcome o = k.read(in.p, in.n);
            g_callocFailAt = 0;
            if (TTFailed(o.st)) {
                failures++;
                if (o.held)
                    faults.push_back("allocation " + std::to_string(at) + " of " + std::to_string(total) +
                                     ", status " + std::to_string(o.st));
            }
        }
        g_callocFailAt = 0;
        testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        for (const std::string &f : faults)
            ADD_FAILURE() << "model left after a failure: " << f;
        EXPECT_TRUE(total == 0 || failures > 0);
    }
}
#endif

} // namespace test_readers_truncated
} // namespace
