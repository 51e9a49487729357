// libFuzzer harness for the font library's readers of outside input, built
// three ways: fuzz_tables (one table through its readers), fuzz_sfnt
// (-DFUZZ_WHOLE_FILE: whole sfnt and collection files) and fuzz_files
// (-DFUZZ_TEXT_FILES: the readers of CHA, Unihan text and binary, SMF, text-table, CFF font and
// variation sequence files); fuzz_outline (-DFUZZ_OUTLINE_FILES: Sorven record files and containers, outlinefiles.h);
// fuzz_svg (-DFUZZ_SVG_FILES: SVG documents through the SVG layer and the outline import). With -DVELMO_FUZZ=ON (clang) they are libFuzzer programs; in every
// build fuzz_replay_<target> runs the committed seeds of seeds/<target>/
// through the same entry point as a CTest test. See README.md here.
//
// Table input: byte 0 selects the reader (see kReaders), bytes 1-2 are a
// big-endian parameter (glyph count, loca format, metrics count), the rest is
// the table. Whole-file input: an sfnt or collection file; every table of
// every font goes through every reader that fits its tag. Text-file input:
// byte 0 selects the reader (CHA, Unihan text, SMF elements, SMF strokes, text
// table, CFF font through the glyph functions, Unihan binary, variation
// sequence file; % 8; 8 and 9 the glyph-name list and an AFM file, 10 a
// settings file, 11 an AFM text through the AFM export's check), the rest
// is the file.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "fuzz_scratch.h"
#include "abf.h"
#include "featurewriter.h"
#include "cffkitshare.h"
#include "cfr.h"
#include "kerninfo.h"
#include "lib_conf.h"
#include "afmcheck.h"
#include "otflibfilter.h"
#include "sfnt.h"
#include "ttaat.h"
#include "ttbytewatch.h"
#include "ttbase.h"
#include "ttcmap.h"
#include "ttcolr.h"
#include "ttcpal.h"
#include "ttdevice.h"
#include "ttdump.h"
#include "ttdumpglyf.h"
#include "ttdumpgx.h"
#include "tteblc.h"
#include "ttgdef.h"
#include "ttgeticode.h"
#include "ttautohglyf.h"
#include "ttglyf.h"
#include "ttglyfgvar.h"
#include "ttglyfbridge.h"
#include "ttglyphrenumber.h"
#include "ttgpos.h"
#include "ttgsub.h"
#include "ttlayoutjoin.h"
#include "tthead.h"
#include "tthhea.h"
#include "ttkern.h"
#include "ttmaxp.h"
#include "ttmetrics.h"
#include "ttname.h"
#include "ttos2.h"
#include "ttpost.h"
#include "ucl.h"
#include "zynmalloc.h"
#include "ugl.h"
#include "rwbdata.h"
#include "chafun.h"
#include "unihan.h"
#include "smf.h"
#include "tablefile.h"
#include "cff_funcs.h"

namespace {

typedef void (*ReaderFn)(const uint8_t *p, uint32_t n, uint16_t param);

// What reads and writes back must read again and write the same bytes; a
// writer may refuse a model (some limits hold only on writing).
template <typename T>
void done(int16_t st, T **t, int16_t (*read)(const uint8_t *, T **, uint32_t),
          int16_t (*write)(const T *, uint8_t **, uint32_t *), void (*release)(T **))
{
    if (st == 0 && *t && write) {
        uint8_t *out = nullptr;
        uint32_t len = 0;
        if (write(*t, &out, &len) == 0) {
            T *u = nullptr;
            if (read(out, &u, len) != 0 || !u)
                abort(); // the written table does not read
            uint8_t *again = nullptr;
            uint32_t len2 = 0;
            if (write(u, &again, &len2) != 0 || len2 != len || (len && memcmp(out, again, len) != 0))
                abort(); // the re-read table writes other bytes
            fifa(&again);
            release(&u);
        }
        fifa(&out); // some writers leave a buffer on failure too
    }
    release(t);
}

#define SIMPLE(NAME, T, READ, WRITE, FREE)                                     \
    void NAME(const uint8_t *p, uint32_t n, uint16_t)                          \
    {                                                                          \
        T *t = nullptr;                                                        \
        int16_t st = READ(p, &t, n);                                           \
        done<T>(st, &t, READ, WRITE, FREE);                                    \
    }

SIMPLE(rHead, SfntFontHeader, SfntExtIntHead, SfntIntExtHead, SfntFreeIntHead)
SIMPLE(rHhea, SfntHorHeader, SfntExtIntHhea, SfntIntExtHhea, SfntFreeIntHhea)
SIMPLE(rVhea, SfntVheaTable, SfntExtIntVhea, SfntIntExtVhea, SfntFreeIntVhea)
SIMPLE(rVorg, SfntVorgTable, SfntExtIntVorg, SfntIntExtVorg, SfntFreeIntVorg)
SIMPLE(rOS2, SfntOS2Table, SfntExtIntOS2, SfntIntExtOs2T, SfntFreeIntOS2)
SIMPLE(rPclt, SfntPcltTable, SfntExtIntPclt, SfntIntExtPclt, SfntFreeIntPclt)
SIMPLE(rGasp, SfntGaspTable, SfntExtIntGasp, SfntIntExtGasp, SfntFreeIntGasp)
SIMPLE(rCvt, SfntCvtTable, SfntExtIntCvt, SfntIntExtCvt, SfntFreeIntCvt)
SIMPLE(rLTSH, SfntLTSHTable, SfntExtIntLTSH, nullptr, SfntFreeIntLTSH)
SIMPLE(rVDMX, SfntVDMXTable, SfntExtIntVDMX, nullptr, SfntFreeIntVDMX)
SIMPLE(rKern, SfntKernTable, SfntExtIntKern, SfntIntExtKern, SfntFreeIntKern)
SIMPLE(rNameRaw, SfntNamingTab, SfntExtIntNameRaw, SfntIntExtNameRaw, SfntFreeIntName)
SIMPLE(rName, SfntNamingTab, SfntExtIntName, nullptr, SfntFreeIntName)
SIMPLE(rPost, SfntPostHeader, SfntExtIntPost, nullptr, SfntFreeIntPost)
SIMPLE(rCmapRaw, SfntCmapTable, SfntExtIntCmapRaw, SfntIntExtCmapRaw, SfntFreeIntCmap)
SIMPLE(rCmap, SfntCmapTable, SfntExtIntCmap, nullptr, SfntFreeIntCmap)
SIMPLE(rCmapFull, SfntFullCmapTable, SfntExtIntCmapFull, SfntIntExtCmapFull, SfntFreeIntCmapFull)
SIMPLE(rGdef, SfntGdefTable, SfntExtIntGdef, SfntIntExtGdef, SfntFreeIntGdef)
SIMPLE(rBase, SfntBaseTable, SfntExtIntBase, nullptr, SfntFreeIntBase)
SIMPLE(rBaseFlat, TTBaseTable, SfntExtIntBaseFlat, SfntIntExtBaseFlat, SfntFreeIntBaseFlat)
SIMPLE(rColr1, SfntColrTable1, SfntExtIntColr1, SfntIntExtColr1, SfntFreeIntColr1)
SIMPLE(rColr2, SfntColrTable2, SfntExtIntColr2, SfntIntExtColr2, SfntFreeIntColr2)
SIMPLE(rCpal1, SfntCpalTable1, SfntExtIntCpal1, SfntIntExtCpal1, SfntFreeIntCpal1)
SIMPLE(rCpal2, SfntCpalTable2, SfntExtIntCpal2, SfntIntExtCpal2, SfntFreeIntCpal2)
SIMPLE(rEblc, SfntEblcTable, SfntExtIntEblc, nullptr, SfntFreeIntEblc)
SIMPLE(rEbdt, SfntEbdtTable, SfntExtIntEbdt, nullptr, SfntFreeIntEbdt)
SIMPLE(rBsln, SfntBslnTable, SfntExtIntBsln, nullptr, SfntFreeIntBsln)
// 'cvar' with the parameter's low byte as the axis count of 'fvar'.
void rCvar(const uint8_t *p, uint32_t n, uint16_t param)
{
    SfntCvarTable *t = nullptr;
    SfntExtIntCvarAxes(p, &t, n, (uint16_t)(param & 0xFF));
    SfntFreeIntCvar(&t);
}
SIMPLE(rFdsc, SfntFdscTable, SfntExtIntFdsc, nullptr, SfntFreeIntFdsc)
SIMPLE(rFeat, SfntFeatTable, SfntExtIntFeat, nullptr, SfntFreeIntFeat)
SIMPLE(rFvar, SfntFvarTable, SfntExtIntFvar, nullptr, SfntFreeIntFvar)
SIMPLE(rGvar, SfntGvarTable, SfntExtIntGvar, nullptr, SfntFreeIntGvar)
SIMPLE(rJust, SfntJustTable, SfntExtIntJust, nullptr, SfntFreeIntJust)
SIMPLE(rLcar, SfntLcarTable, SfntExtIntLcar, nullptr, SfntFreeIntLcar)
SIMPLE(rMort, SfntMortTable, SfntExtIntMort, nullptr, SfntFreeIntMort)
SIMPLE(rOpbd, SfntOpbdTable, SfntExtIntOpbd, nullptr, SfntFreeIntOpbd)
SIMPLE(rProp, SfntPropTable, SfntExtIntProp, nullptr, SfntFreeIntProp)
SIMPLE(rTrak, SfntTrakTable, SfntExtIntTrak, nullptr, SfntFreeIntTrak)

void rMaxp(const uint8_t *p, uint32_t n, uint16_t param)
{
    SfntMaxProfile *t = nullptr;
    if (SfntExtIntMaxpNew(p, &t, n) == 0 && t) {
        uint8_t *out = nullptr;
        uint32_t len = 0;
        SfntIntExtMaxpNew(t, param, &out, &len);  // some writers leave a buffer on failure too
        fifa(&out);
    }
    SfntFreeIntMaxp(&t);
}

void rPostSym(const uint8_t *p, uint32_t n, uint16_t)
{
    SfntPostTable *t = nullptr;
    if (SfntExtIntPostSym(p, n, &t) == 0 && t) {
        uint8_t *out = nullptr;
        uint32_t len = 0;
        SfntIntExtPostSym(t, &out, &len);  // some writers leave a buffer on failure too
        fifa(&out);
    }
    SfntFreeIntPostSym(&t);
}

void rHmtx(const uint8_t *p, uint32_t n, uint16_t param)
{
    uint16_t glyphs = param, metrics = (uint16_t)(param / 3 + 1);
    LongHorMetric *m = nullptr;
    if (SfntExtIntHmtx(p, glyphs, metrics, &m, n) == 0) {
        uint8_t *out = nullptr;
        uint32_t len = 0;
        SfntIntExtHmtx(m, glyphs, metrics, &out, &len);  // some writers leave a buffer on failure too
        fifa(&out);
    }
    SfntFreeIntHmtx(&m);
}

void rVmtx(const uint8_t *p, uint32_t n, uint16_t param)
{
    uint16_t glyphs = param, metrics = (uint16_t)(param / 3 + 1);
    SfntVmtxTable *t = nullptr;
    if (SfntExtIntVmtx(p, &t, glyphs, metrics, n) == 0 && t) {
        uint8_t *out = nullptr;
        uint32_t len = 0;
        SfntIntExtVmtx(t, glyphs, metrics, &out, &len);  // some writers leave a buffer on failure too
        fifa(&out);
    }
    SfntFreeIntVmtx(&t);
}

void rVmtxLVM(const uint8_t *p, uint32_t n, uint16_t param)
{
    uint16_t glyphs = param, metrics = (uint16_t)(param / 3 + 1);
    LongVerMetric *a = nullptr;
    const int16_t st = SfntExtIntVmtxLVM(p, glyphs, metrics, &a, n);
    // One record read in place: the same outcome as the whole array's.
    for (uint32_t g : {0u, uint32_t(metrics), uint32_t(glyphs) - 1u, uint32_t(glyphs)}) {
        uint16_t adv = 0;
        int16_t bearing = 0;
        const int16_t one = SfntExtLongMetricEntry(p, glyphs, metrics, g, &adv, &bearing, n);
        if (g < glyphs && (one == 0) != (st == 0))
            abort();
        if (one == 0 && a && (adv != a[g].advanceHeight || bearing != a[g].topSideBearing))
            abort();
    }
    SfntFreeIntVmtxLVM(&a);
}

void rHdmx(const uint8_t *p, uint32_t n, uint16_t param)
{
    SfntHdmxTable *t = nullptr;
    SfntExtIntHdmx(p, &t, param, n);
    SfntFreeIntHdmx(&t);
}

void rLoca(const uint8_t *p, uint32_t n, uint16_t param)
{
    SfntLocaTable *t = nullptr;
    if (SfntExtIntLoca(p, n, (int16_t)(param & 1), &t) == 0 && t) {
        uint8_t *out = nullptr;
        uint32_t len = 0;
        SfntIntExtLoca(t, &out, &len);  // some writers leave a buffer on failure too
        fifa(&out);
    }
    SfntFreeIntLoca(&t);
}

void rGlyph(const uint8_t *p, uint32_t n, uint16_t)
{
    SfntGlyph *g = nullptr;
    SfntExtIntSingleGlyph(p, n, &g);
    SfntFreeIntSingleGlyph(&g);
    // The outline bridge into point arrays.
    const int32_t cap = 1024;
    static uint8_t flag[cap];
    static int16_t kenn[cap];
    static float x[cap], y[cap];
    int16_t st = 0;
    getglyfdata(p, n, flag, kenn, x, y, cap, &st);
    // The raw-record accessors.
    SfntGetExtGlyphNumberOfContours(p, n);
    SfntGetExtGlyphNumberOfPoints(p, n);
    int32_t b[4];
    SfntGetExtGlyphBBox(p, n, &b[0], &b[1], &b[2], &b[3]);
    uint16_t count = 0;
    const uint8_t *ins = SfntGetExtGlyphInstructions(p, n, &count);
    if (ins && (ins < p || ins + count > p + n))
        abort();
    int parts = 0;
    for (const uint8_t *q = SfntGetExtGlyphPartPtr(p, n, 0); q && parts < 70000;
         q = SfntGetExtGlyphNextPart(p, n, q), parts++)
        SfntGetExtGlyphPartGID(q);
    SfntGetExtGlyphPartByGid(p, n, 3);
}

void rGsub(const uint8_t *p, uint32_t n, uint16_t)
{
    SfntGsubTable *t = nullptr;
    if (SfntExtIntGsub(p, &t, n) == 0 && t) {
        uint8_t *out = nullptr;
        uint32_t len = 0;
        SfntIntExtGsubExtended(0, t, &out, &len);  // some writers leave a buffer on failure too
        fifa(&out);
    }
    SfntFreeIntGsub(&t);
}

void rGpos(const uint8_t *p, uint32_t n, uint16_t)
{
    SfntGposTable *t = nullptr;
    if (SfntExtIntGpos(p, &t, n) == 0 && t) {
        uint8_t *out = nullptr;
        uint32_t len = 0;
        SfntIntExtGposExtended(0, t, &out, &len);  // some writers leave a buffer on failure too
        fifa(&out);
    }
    SfntFreeIntGpos(&t);
}

void rGdefSimple(const uint8_t *p, uint32_t n, uint16_t)
{
    SfntGDEFData *d = nullptr;
    SfntExtIntGDEFSimple(p, n, &d);
    SfntFreeIntGDEFSimple(&d);
}

void rEblcFull(const uint8_t *p, uint32_t n, uint16_t)
{
    SfntFullEblcTable *t = nullptr;
    if (SfntExtIntEblcFull(p, &t, n) == 0 && t) {
        uint8_t *e = nullptr, *d = nullptr;
        uint32_t le = 0, ld = 0;
        SfntIntExtEblcdtFull(t, 0x00020000, &e, &le, &d, &ld);
        fifa(&e);
        fifa(&d);
    }
    SfntFreeIntEblcFull(&t);
}

void rInstructions(const uint8_t *p, uint32_t n, uint16_t)
{
    const uint8_t *q = p, *end = p + n;
    int32_t stack[64];
    while (q < end) {
        const uint8_t *before = q;
        int32_t count = 0;
        ttgeticode(&q, stack, &count, 64, end);
        if (q <= before || q > end)
            abort(); // no progress or past the end: a hang or an overread
    }
    FILE *fp = fopen("/dev/null", "w");
    if (fp) {
        ttdumpInstructions(fp, p, end);
        fclose(fp);
    }
}

// CFF through the memory stream callbacks.
struct MemStream {
    const char *data = nullptr;
    size_t size = 0, pos = 0;
    bool error = false;
    std::string out;
};
struct MemStreams {
    MemStream src, dst, tmp;
};
void *msOpen(ctlStreamCallbacks *cb, int id, size_t)
{
    auto *m = static_cast<MemStreams *>(cb->direct_ctx);
    MemStream *s = id == CTL_SRC_STREAM_ID ? &m->src : id == CTL_DST_STREAM_ID ? &m->dst
                   : id == CTL_TMP_STREAM_ID ? &m->tmp : nullptr;
    if (!s)
        return nullptr;
    s->pos = 0;
    s->error = false;
    return s;
}
int msSeek(ctlStreamCallbacks *, void *stream, long off)
{
    auto *s = static_cast<MemStream *>(stream);
    if (off < 0 || (size_t)off > s->size) {
        s->pos = s->size;
        s->error = true;
        return -1;
    }
    s->pos = (size_t)off;
    return 0;
}
long msTell(ctlStreamCallbacks *, void *stream) { return (long)static_cast<MemStream *>(stream)->pos; }
size_t msRead(ctlStreamCallbacks *, void *stream, char **ptr)
{
    auto *s = static_cast<MemStream *>(stream);
    if (s->pos >= s->size)
        return 0;
    *ptr = const_cast<char *>(s->data + s->pos);
    size_t n = s->size - s->pos;
    s->pos = s->size;
    return n;
}
size_t msWrite(ctlStreamCallbacks *, void *, size_t count, const char *) { return count; }
int msStatus(ctlStreamCallbacks *, void *stream)
{
    auto *s = static_cast<MemStream *>(stream);
    return s->error ? 1 : s->pos < s->size ? 0 : 2;
}
int msClose(ctlStreamCallbacks *, void *) { return 0; }
void *memManage(ctlMemoryCallbacks *, void *ptr, size_t size)
{
    if (size == 0) {
        free(ptr);
        return nullptr;
    }
    return ptr ? realloc(ptr, size) : calloc(1, size);
}
int gBeg(abfGlyphCallbacks *, abfGlyphInfo *) { return ABF_CONT_RET; }
void gWidth(abfGlyphCallbacks *, float) {}
void gMove(abfGlyphCallbacks *, float, float) {}
void gLine(abfGlyphCallbacks *, float, float) {}
void gCurve(abfGlyphCallbacks *, float, float, float, float, float, float) {}
void gStem(abfGlyphCallbacks *, int, float, float) {}
void gEnd(abfGlyphCallbacks *) {}

void rCff(const uint8_t *p, uint32_t n, uint16_t)
{
    MemStreams ms;
    ms.src.data = (const char *)p;
    ms.src.size = n;
    ctlStreamCallbacks cb = {&ms, nullptr, msOpen, msSeek, msTell, msRead, msWrite, msStatus, msClose};
    ctlMemoryCallbacks mem = {&ms, memManage};
    const int kind = cfrFontKind(p, n);
    cfrCtx h = cfrNew(&mem, &cb, CFR_CHECK_ARGS);
    if (!h)
        return;
    abfTopDict *top = nullptr;
    const int whole = cfrBegFont(h, 0, 0, &top);
    if (whole == 0) {
        // A font read whole has the kind its head tells, when it tells one.
        if (kind != 0 && (kind == 2) != ((top->sup.flags & ABF_CID_FONT) != 0))
            abort();
        for (uint32_t g = 0; g < 4; ++g)
            cfrGlyphInfoByTag(h, uint16_t(g));
        abfGlyphCallbacks g = {nullptr, nullptr, nullptr, gBeg, gWidth, gMove, gLine, gCurve, gStem,
                               nullptr, nullptr, nullptr, gEnd};
        cfrIterateGlyphs(h, &g);
    }
    // Read in place, the same status; the bytes announced as leaving, the
    // reader goes on with its copy.
    cfrEndFont(h);
    if (cfrBegFontInPlace(h, p, n, &top) != whole)
        abort();
    if (whole == 0) {
        SfntBytesLeaving(p);
        abfGlyphCallbacks g = {nullptr, nullptr, nullptr, gBeg, gWidth, gMove, gLine, gCurve, gStem,
                               nullptr, nullptr, nullptr, gEnd};
        cfrIterateGlyphs(h, &g);
    }
    cfrEndFont(h);
    cfrFree(h);
}

// The glyph store over a 'CFF ' table: glyph information and outlines of a
// sample of glyphs.
void uglSample(UGL *s)
{
    for (uint32_t g = 0; g < uglNumberOfGlyphEntries(s) && g < 64; ++g) {
        int32_t aw, x0, y0, x1, y1;
        const char *name = nullptr;
        uglLoadGlyphInfo(s, (int32_t)g, nullptr, nullptr, &name, nullptr, nullptr, &aw, &x0, &y0, &x1, &y1);
        rwb_data *o = uglIndexRwbDataAlloc(s, (int32_t)g, 1);
        uglIndexRwbDataCheckFree(s, (int32_t)g, &o);
    }
}

void rUglCff(const uint8_t *p, uint32_t n, uint16_t)
{
    UGL *s = nullptr;
    if (uglExtIntCff(p, n, &s) == 0) {
        uglSample(s);
        uglInsertCff(s, 1, p, n, nullptr, 0);
        uglSample(s);
        uint8_t *out = nullptr;
        uint32_t len = 0;
        if (uglNumberOfGlyphEntries(s) <= 64 && uglIntExtCff(s, 0, &out, &len) == 0)
            free(out);
        // Every glyph read as a copy reads it before it is copied.
        char why[160];
        for (int32_t i = 0; i < (int32_t)uglNumberOfGlyphEntries(s) && i < 64; i++)
            uglIndexDecodeFault(s, i, why, sizeof why);
    }
    uglFree(&s);
    // The save that keeps the bytes read: its first glyph edited, the
    // charstrings replaced in the bytes.
    if (uglExtIntCff(p, n, &s) == 0 && uglNumberOfGlyphEntries(s) > 0 && uglNumberOfGlyphEntries(s) <= 64) {
        rwb_data *o = uglIndexRwbDataAlloc(s, 0, 1);
        if (o && uglIndexSetRwb(s, 0, o, 1) == 0) {
            uint8_t *out = nullptr;
            uint32_t len = 0;
            if (uglIntExtCff(s, UGL_WRITE_DICTS_AS_READ, &out, &len) == 0)
                free(out);
        }
        uglIndexRwbDataCheckFree(s, 0, &o);
    }
    uglFree(&s);
}

// The glyph store over 'glyf' data: the input is param + 1 long 'loca'
// offsets (param capped at 64), then the 'glyf' bytes.
void rUglGlyf(const uint8_t *p, uint32_t n, uint16_t param)
{
    uint32_t glyphs = param > 64 ? 64 : param;
    uint32_t locaLen = (glyphs + 1) * 4;
    if (n < locaLen)
        return;
    UGL *s = nullptr;
    if (uglExtIntGlyfData(p + locaLen, n - locaLen, p, locaLen, 1, 1000, &s) == 0) {
        uglSample(s);
        uglLoadExtHVmtx(s, p, n & ~1u, p, n & ~1u);
        int32_t st[25], gi[25];
        uglStatistics(s, 0, st, gi);
        // The bytes inserted again after the last glyph with their
        // component ids kept (the glyph copy's paste), and every glyph's
        // component tree checked.
        uglInsertGlyfData(s, (int32_t)s->nglyphs, p + locaLen, n - locaLen, p, locaLen, 1, 1000, nullptr, 0, 1);
        char why[160];
        for (int32_t i = 0; i < (int32_t)s->nglyphs; i++) {
            uglCheckGlyfComponents(s, i);
            uglIndexDecodeFault(s, i, why, sizeof why);
        }
        for (uint32_t flags : {0u, 1u, 4u}) {
            uint8_t *g = nullptr, *l = nullptr;
            uglIntExtGlyfData(s, flags, &g, nullptr, &l, nullptr, nullptr, nullptr);
            free(g);
            free(l);
        }
    }
    uglFree(&s);
}

// The table dumps. A dump reads its table inside a font held in memory,
// with the tables it needs beside it made from the parameter (glyph count,
// loca format) unless they are the table itself, and lists to /dev/null.
struct DumpFont {
    uint8_t maxp[6] = {0, 0, 0x50, 0, 0, 0};
    uint8_t hhea[36] = {0, 1, 0, 0};
    uint8_t vhea[36] = {0, 1, 0, 0};
    uint8_t head[54] = {0, 1, 0, 0};
    uint8_t cmap[4] = {0, 0, 0, 0};
    std::vector<SfntDirEntry> entries;
    SfntDirHeader dir{};
    SfntData font{};

    // extra: further tables (kept by the caller) that replace a helper.
    DumpFont(const char *tag, const uint8_t *p, uint32_t n, uint16_t param,
             const std::vector<std::pair<const char *, std::string *>> &extra = {})
    {
        const uint16_t metrics = (uint16_t)(param / 3 + 1);
        maxp[4] = (uint8_t)(param >> 8), maxp[5] = (uint8_t)param;
        hhea[34] = vhea[34] = (uint8_t)(metrics >> 8), hhea[35] = vhea[35] = (uint8_t)metrics;
        head[51] = (uint8_t)(param & 1);
        const struct {
            const char *tag;
            uint8_t *bytes;
            uint32_t length;
        } helpers[] = {{"cmap", cmap, sizeof cmap}, {"head", head, sizeof head}, {"hhea", hhea, sizeof hhea},
                       {"maxp", maxp, sizeof maxp}, {"vhea", vhea, sizeof vhea}};
        entries.push_back(SfntDirEntry{const_cast<uint8_t *>(p), tagOf(tag), 0, 0, n});
        for (const auto &x : extra)
            entries.push_back(SfntDirEntry{(uint8_t *)x.second->data(), tagOf(x.first), 0, 0, (uint32_t)x.second->size()});
        for (const auto &h : helpers) {
            bool taken = false;
            for (const SfntDirEntry &e : entries)
                taken = taken || e.tag == tagOf(h.tag);
            if (!taken)
                entries.push_back(SfntDirEntry{h.bytes, tagOf(h.tag), 0, 0, h.length});
        }
        // The directory is in tag order.
        std::sort(entries.begin(), entries.end(),
                  [](const SfntDirEntry &x, const SfntDirEntry &y) { return x.tag < y.tag; });
        dir.SDEntries = entries.data();
        dir.version = 0x00010000;
        dir.numTables = (uint16_t)entries.size();
        font.fname = const_cast<char *>("/dev/null");
        font.SDHead = &dir;
    }
    static uint32_t tagOf(const char *t)
    {
        return (uint32_t)(uint8_t)t[0] << 24 | (uint32_t)(uint8_t)t[1] << 16 | (uint32_t)(uint8_t)t[2] << 8 |
               (uint8_t)t[3];
    }
};

#define DUMP(NAME, TAG, ...)                                                   \
    void NAME(const uint8_t *p, uint32_t n, uint16_t param)                    \
    {                                                                          \
        DumpFont d(TAG, p, n, param);                                          \
        SfntDataPtr s = &d.font;                                               \
        const char *f = "/dev/null";                                           \
        __VA_ARGS__;                                                           \
    }

DUMP(rDumpHead, "head", ttdumphead(s, f))
DUMP(rDumpHhea, "hhea", ttdumphhea(s, f))
DUMP(rDumpHmtx, "hmtx", ttdumphmtx(s, f))
DUMP(rDumpMaxp, "maxp", ttdumpmaxp(s, f))
DUMP(rDumpLoca, "loca", ttdumploca(s, f))
DUMP(rDumpVhea, "vhea", ttdumpvhea(s, f))
DUMP(rDumpVmtx, "vmtx", ttdumpvmtx(s, f))
DUMP(rDumpName, "name", ttdumpnameraw(s, f); ttdumpname(s, f))
DUMP(rDumpOS2, "OS/2", ttdumpos2(s, f))
DUMP(rDumpPost, "post", ttdumppost(s, f))
DUMP(rDumpHdmx, "hdmx", ttdumphdmx(s, f))
DUMP(rDumpLTSH, "LTSH", ttdumpltsh(s, f))
DUMP(rDumpVDMX, "VDMX", ttdumpvdmx(s, f))
DUMP(rDumpGasp, "gasp", ttdumpgasp(s, f))
DUMP(rDumpCvt, "cvt ", ttdumpcvt(s, f))
DUMP(rDumpCmap, "cmap", ttdumpcmap(s, f))
DUMP(rDumpKern, "kern", ttdumpkern(s, f))
DUMP(rDumpGsub, "GSUB", ttdumpGSUB(s, f))
DUMP(rDumpGpos, "GPOS", ttdumpGPOSOnly(s, f); ttdumpGPOS(s, f))
DUMP(rDumpVorg, "VORG", ttdumpVORG(s, f))
DUMP(rDumpFpgm, "fpgm", ttdumpfpgm(s, f))
DUMP(rDumpMort, "mort", ttdumpmort(s, f))
DUMP(rDumpGdef, "GDEF", ttdumpGDEF(s, f))
DUMP(rDumpBase, "BASE", ttdumpBASE(s, f))
DUMP(rDumpBsln, "bsln", ttdumpbsln(s, f))
DUMP(rDumpFdsc, "fdsc", ttdumpfdsc(s, f))
DUMP(rDumpFeat, "feat", ttdumpfeat(s, f))
DUMP(rDumpJust, "just", ttdumpjust(s, f))
DUMP(rDumpLcar, "lcar", ttdumplcar(s, f))
DUMP(rDumpOpbd, "opbd", ttdumpopbd(s, f))
DUMP(rDumpProp, "prop", ttdumpprop(s, f))
DUMP(rDumpTrak, "trak", ttdumptrak(s, f))
DUMP(rDumpFvar, "fvar", ttdumpfvar(s, f))
DUMP(rDumpGvar, "gvar", ttdumpgvar(s, f))
DUMP(rDumpCvar, "cvar", ttdumpcvar(s, f))

// The feature file writer over a GSUB or GPOS read from the input: the
// export's calls (details, header, languagesystem lines, lookup and feature
// blocks) to /dev/null with param glyph names "g<id>".
struct FeaNames {
    std::vector<std::string> names;
    std::vector<const char *> ps;
    explicit FeaNames(uint16_t n) : names(n), ps(n)
    {
        for (uint16_t i = 0; i < n; i++) {
            names[i] = "g" + std::to_string(i);
            ps[i] = names[i].c_str();
        }
    }
};

void dumpFeaLayout(const uint8_t *p, uint32_t n, uint16_t param, int kind)
{
    SfntLayoutTable *t = nullptr;
    if ((kind == 1 ? SfntExtIntGsub(p, &t, n) : SfntExtIntGpos(p, &t, n)) != 0 || !t)
        return;
    FeaNames names(param);
    // The bytes for the context subtables the model does not hold.
    FeaLayoutTableBytes raw(kind == 1, p, n);
    FILE *f = fopen("/dev/null", "w");
    if (f) {
        LANGUAGE_SYSTEM_TABLE ls = {0, nullptr};
        fill_language_system_table(&ls, &t->ScriLisTab);
        LookupDetails *ld = static_cast<LookupDetails *>(zynmalloc(sizeof(LookupDetails)));
        FeatureDetails *fd = static_cast<FeatureDetails *>(zynmalloc(sizeof(FeatureDetails)));
        if (ld && fd) {
            ld->gsub_or_gpos = fd->gsub_or_gpos = kind;
            FillDetails(&t->FeatLisTab, &t->LookLisTab, &t->ScriLisTab, ld);
            FillScriptDetails(fd, &t->ScriLisTab, &t->FeatLisTab, &ls, 4, nullptr);
            if (kind == 1)
                WriteFeatureFileHeader(f, nullptr, nullptr, ld, fd, "x", nullptr, nullptr, nullptr, nullptr);
            else
                WriteFeatureFileHeader(f, ld, fd, nullptr, nullptr, "x", nullptr, nullptr, nullptr, nullptr);
            print_language_system_table_to_file(f, &ls);
            update_language_system_flag(&ls, fd);
            if (kind == 1)
                gsub2fea(t, f, names.ps.data(), param, ld, 0);
            else
                gpos2fea(t, f, param, names.ps.data(), ld, 0);
            dumpFeatureDetails(fd, &t->LookLisTab, names.ps.data(), param, f);
        }
        FreeLookupDetails(&ld);
        freeFeatureDetails(&fd);
        free_plansys_table(&ls);
        fclose(f);
    }
    if (kind == 1)
        SfntFreeIntGsub(&t);
    else
        SfntFreeIntGpos(&t);
}

void rDumpFeaGsub(const uint8_t *p, uint32_t n, uint16_t param) { dumpFeaLayout(p, n, param, 1); }
void rDumpFeaGpos(const uint8_t *p, uint32_t n, uint16_t param) { dumpFeaLayout(p, n, param, 2); }

// The GDEF, BASE and name blocks of a table read from the input.
void rDumpFeaGdef(const uint8_t *p, uint32_t n, uint16_t param)
{
    SfntGdefTable *t = nullptr;
    if (SfntExtIntGdef(p, &t, n) != 0 || !t)
        return;
    FeaNames names(param);
    if (FILE *f = fopen("/dev/null", "w")) {
        gdef2fea(t, f, param, names.ps.data());
        fclose(f);
    }
    SfntFreeIntGdef(&t);
}

void rDumpFeaBase(const uint8_t *p, uint32_t n, uint16_t param)
{
    SfntBaseTable *t = nullptr;
    if (SfntExtIntBase(p, &t, n) != 0 || !t)
        return;
    FeaNames names(param);
    if (FILE *f = fopen("/dev/null", "w")) {
        base2fea(t, f, param, names.ps.data());
        fclose(f);
    }
    SfntFreeIntBase(&t);
}

void rDumpFeaName(const uint8_t *p, uint32_t n, uint16_t)
{
    SfntNamingTab *t = nullptr;
    if (SfntExtIntNameRaw(p, &t, n) == 0 && t)
        if (FILE *f = fopen("/dev/null", "w")) {
            name2fea(t, f);
            fclose(f);
        }
    SfntFreeIntName(&t);
}

// The bitmap listings: an EBLC table of the first param bytes (at most n)
// and an EBDT table of the rest, each in a heap copy of exactly its length.
void rDumpEblc(const uint8_t *p, uint32_t n, uint16_t param)
{
    const uint32_t k = param < n ? param : n;
    uint8_t *eblc = (uint8_t *)malloc(k ? k : 1), *ebdt = (uint8_t *)malloc(n - k ? n - k : 1);
    if (k)
        memcpy(eblc, p, k);
    if (n - k)
        memcpy(ebdt, p + k, n - k);
    std::string ebdtEntry(n - k, '\0');
    {
        DumpFont d("EBLC", eblc, k, 0, {{"EBDT", &ebdtEntry}});
        for (SfntDirEntry &e : d.entries)
            if (e.tag == DumpFont::tagOf("EBDT"))
                e.ExtTable = ebdt;
        ttdumpEBLC(&d.font, "/dev/null");
        ttdumprangeEBDT(&d.font, "/dev/null", 0, 64);
        ttdumpEBDT(&d.font, "/dev/null", param);
    }
    free(eblc);
    free(ebdt);
}

// A 'glyf' table split by a short 'loca' into (param % 64 + 1) glyphs of
// equal size (the last one takes the rest), with one long metric each, for
// the glyph listings.
void rDumpGlyf(const uint8_t *p, uint32_t n, uint16_t param)
{
    const uint32_t glyphs = param % 64 + 1, step = (n / glyphs) & ~1u;
    std::string loca, hmtx(4 * glyphs, '\0'), hhea(36, '\0');
    for (uint32_t g = 0; g <= glyphs; ++g) {
        const uint32_t at = (g == glyphs ? n & ~1u : g * step) / 2;
        loca.push_back(char(at >> 8)), loca.push_back(char(at));
    }
    std::string maxp = {0, 0, 0x50, 0, char(glyphs >> 8), char(glyphs)};
    hhea[1] = 1, hhea[34] = char(glyphs >> 8), hhea[35] = char(glyphs);
    DumpFont d("glyf", p, n, 0, {{"loca", &loca}, {"hmtx", &hmtx}, {"hhea", &hhea}, {"maxp", &maxp}});
    ttdumpshort(&d.font, "/dev/null");
    ttdumpallglyfs(&d.font, "/dev/null");
}

// Every dump of a whole font (the sfnt target), to /dev/null.
[[maybe_unused]] void allDumps(SfntDataPtr s)
{
    const char *f = "/dev/null";
    int16_t (*const dumps[])(SfntDataPtr, const char *) = {
        dumpfileheader, ttdumpdir,   ttdumphead,  ttdumphhea, ttdumphmtx, ttdumpmaxp,    ttdumploca,
        ttdumpvhea,     ttdumpvmtx,  ttdumpnameraw, ttdumpname, ttdumpos2, ttdumppost,   ttdumphdmx,
        ttdumpltsh,     ttdumpvdmx,  ttdumpgasp,  ttdumpcvt,  ttdumpcmap, ttdumpkern,    ttdumpGSUB,
        ttdumpGPOSOnly, ttdumpGPOS,  ttdumpVORG,  ttdumpfpgm, ttdumpprep, ttdumpmort, ttdumpGDEF, ttdumpshort, ttdumpBASE, ttdumpEBLC,
        ttdumpbsln, ttdumpfdsc, ttdumpfeat, ttdumpjust, ttdumplcar, ttdumpopbd, ttdumpprop, ttdumptrak,
        ttdumpfvar, ttdumpgvar, ttdumpcvar};
    for (auto dump : dumps)
        dump(s, f);
    // A sample of glyphs: the whole-file inputs may hold many.
    for (uint16_t g = 0; g < 64; ++g)
        ttdumpglyf(s, f, g);
    ttdumprangeEBDT(s, f, 0, 64);
    ttdumpEBDT(s, f, 1);
}

// A table written with status st reads again.
template <typename T>
void readsAgain(int16_t st, const uint8_t *out, uint32_t len, int16_t (*read)(const uint8_t *, T **, uint32_t),
                void (*release)(T **))
{
    if (st != 0)
        return;
    T *t = nullptr;
    if (read(out, &t, len) != 0)
        abort();
    release(&t);
}

std::vector<int32_t> identity(uint32_t count)
{
    std::vector<int32_t> map(count);
    for (uint32_t i = 0; i < count; i++)
        map[i] = int32_t(i);
    return map;
}

// A table renumbered with status st renumbers again (every glyph kept).
void renumbersAgain(int16_t st, const uint8_t *out, uint32_t len, uint32_t count,
                    int16_t (*renumber)(const uint8_t *, uint32_t, const TTGlyphMap &, uint8_t **, uint32_t *))
{
    if (st != 0)
        return;
    const std::vector<int32_t> same = identity(count);
    uint8_t *again = nullptr;
    uint32_t againLength = 0;
    if (renumber(out, len, {same.data(), count, count}, &again, &againLength) != 0)
        abort();
    free(again);
}

// Glyph renumbering over a table of param glyphs: every third glyph
// removed, one glyph inserted after glyph 0.
void renumber(int which, const uint8_t *p, uint32_t n, uint16_t param)
{
    std::vector<int32_t> map(param);
    int32_t next = 0;
    for (uint32_t i = 0; i < param; i++)
        map[i] = i % 3 == 2 ? -1 : next++ + (i > 0 ? 1 : 0);
    const TTGlyphMap m = {map.data(), param, uint32_t(next + (param ? 1 : 0))};
    std::vector<uint16_t> advances(m.newCount, 1000);
    uint8_t *out = nullptr;
    uint32_t len = 0;
    int16_t st = 0;
    switch (which) {
    case 0: ttRenumberCmap(p, n, m, &out, &len); break;
    case 1: ttRenumberKern(p, n, m, &out, &len); break;
    case 2: ttRenumberVorg(p, n, m, &out, &len); break;
    case 3: ttRenumberColr(p, n, m, &out, &len); break;
    case 4: ttRenumberHdmx(p, n, m, advances.data(), 2048, &out, &len); break;
    case 5: ttRenumberLtsh(p, n, m, &out, &len); break;
    // A renumbered layout table reads again.
    case 6: st = ttRenumberGsub(p, n, m, &out, &len); readsAgain(st, out, len, SfntExtIntGsub, SfntFreeIntGsub); break;
    case 7: st = ttRenumberGpos(p, n, m, &out, &len); readsAgain(st, out, len, SfntExtIntGpos, SfntFreeIntGpos); break;
    case 8: st = ttRenumberGdef(p, n, m, &out, &len); readsAgain(st, out, len, SfntExtIntGdef, SfntFreeIntGdef); break;
    // A renumbered variation table renumbers again.
    case 9: st = ttRenumberGvar(p, n, m, &out, &len); renumbersAgain(st, out, len, m.newCount, ttRenumberGvar); break;
    default: st = ttRenumberMetricsVariations(p, n, m, which == 11, &out, &len);
        if (st == 0) {
            uint8_t *again = nullptr;
            uint32_t againLength = 0;
            const std::vector<int32_t> same = identity(m.newCount);
            if (ttRenumberMetricsVariations(out, len, {same.data(), m.newCount, m.newCount}, which == 11, &again,
                                            &againLength) != 0)
                abort();
            free(again);
        }
        break;
    }
    free(out);
}
void rRenumberCmap(const uint8_t *p, uint32_t n, uint16_t param) { renumber(0, p, n, param); }
void rRenumberKern(const uint8_t *p, uint32_t n, uint16_t param) { renumber(1, p, n, param); }
void rRenumberVorg(const uint8_t *p, uint32_t n, uint16_t param) { renumber(2, p, n, param); }
void rRenumberColr(const uint8_t *p, uint32_t n, uint16_t param) { renumber(3, p, n, param); }
void rRenumberHdmx(const uint8_t *p, uint32_t n, uint16_t param) { renumber(4, p, n, param); }
void rRenumberLtsh(const uint8_t *p, uint32_t n, uint16_t param) { renumber(5, p, n, param); }
void rRenumberGsub(const uint8_t *p, uint32_t n, uint16_t param) { renumber(6, p, n, param); }
void rRenumberGpos(const uint8_t *p, uint32_t n, uint16_t param) { renumber(7, p, n, param); }
void rRenumberGdef(const uint8_t *p, uint32_t n, uint16_t param) { renumber(8, p, n, param); }
void rRenumberGvar(const uint8_t *p, uint32_t n, uint16_t param) { renumber(9, p, n, param); }
void rRenumberHvar(const uint8_t *p, uint32_t n, uint16_t param) { renumber(10, p, n, param); }
void rRenumberVvar(const uint8_t *p, uint32_t n, uint16_t param) { renumber(11, p, n, param); }

// The check of a compiled table for a font of param glyphs, and what a
// GSUB or GPOS names in its GDEF.
void checkCompiled(uint32_t tag, const uint8_t *p, uint32_t n, uint16_t param)
{
    std::string why;
    ttCheckLayoutGlyphs(p, n, tag, param, &why);
    if (tag != 0x47444546) {
        LayoutGdefRefs refs;
        ttLayoutGdefRefsOfBytes(p, n, tag == 0x47504F53, &refs);
    }
    ttLayoutCheckCompiled({{tag, std::string(reinterpret_cast<const char *>(p), n)}}, param);
}
void rCheckGsub(const uint8_t *p, uint32_t n, uint16_t param) { checkCompiled(0x47535542, p, n, param); }
void rCheckGpos(const uint8_t *p, uint32_t n, uint16_t param) { checkCompiled(0x47504F53, p, n, param); }
void rCheckGdef(const uint8_t *p, uint32_t n, uint16_t param) { checkCompiled(0x47444546, p, n, param); }

// The bytes as an imported 'name' and as the imported GSUB and GPOS whose
// name ids move past those of kept tables (256 to 260; the font's 'name'
// holds 256 and the ids of the bytes as a 'name').
void rJoinNames(const uint8_t *p, uint32_t n, uint16_t)
{
    std::string name(reinterpret_cast<const char *>(p), n), gsub = name, gpos = name;
    std::set<uint16_t> font = {256};
    ttNameTableIds(p, n, &font);
    std::vector<std::string> notes;
    std::string refusal;
    ttLayoutJoinNames(&name, &gsub, &gpos, {256, 257, 258, 259, 260}, font, &notes, &refusal);
    SfntLayoutTable *t = nullptr;
    if (SfntExtIntGsub(p, &t, n) == 0) {
        std::set<uint16_t> ids;
        ttLayoutFeatureNameIds(t, &ids);
    }
    SfntFreeIntGsub(&t);
}

// 'gvar' beside 'glyf': the bytes as the 'gvar' of a font of two glyphs
// (a square of four points, one off-curve, and an empty glyph) followed by a
// 'glyf' whose square starts at another point and lost its off-curve
// point, then checked against both; param: the glyph count checked.
void rGvarGlyf(const uint8_t *p, uint32_t n, uint16_t param)
{
    static const uint8_t glyfBefore[] = {0, 1, 0, 0, 0, 0, 0, 100, 0, 100, 0, 3, 0, 0, 49, 50, 53, 35, 100, 100, 100, 0},
                         glyfAfter[] = {0, 1, 0, 0, 0, 0, 0, 100, 0, 100, 0, 2, 0, 0, 55, 35, 21, 100, 100, 100, 100, 0};
    static const uint8_t locaBefore[] = {0, 0, 0, 11, 0, 11}, locaAfter[] = {0, 0, 0, 11, 0, 11};
    const TTGlyfBytes before{glyfBefore, sizeof glyfBefore, locaBefore, sizeof locaBefore, 0},
        after{glyfAfter, sizeof glyfAfter, locaAfter, sizeof locaAfter, 0};
    TTGvarFollow f;
    if (ttGvarFollowGlyf(before, after, p, n, &f) == 0 && f.gvarChanged) {
        const TTGlyfBytes now = f.glyfChanged ? TTGlyfBytes{reinterpret_cast<const uint8_t *>(f.glyf.data()),
                                                            (uint32_t)f.glyf.size(),
                                                            reinterpret_cast<const uint8_t *>(f.loca.data()),
                                                            (uint32_t)f.loca.size(), f.locaFormat}
                                              : after;
        ttGvarCheck(now, 2, reinterpret_cast<const uint8_t *>(f.gvar.data()), (uint32_t)f.gvar.size());
    }
    ttGvarCheck(before, param, p, n);
    ttGvarCheck(after, param, p, n);
    // The bytes as the one glyph record of a 'glyf', under a 'gvar' of one
    // tuple of one axis whose deltas cover every point.
    static const uint8_t oneGlyph[] = {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 24, 0, 0, 0, 7, 0, 1,
                                       0, 10, 0, 3, 0x80, 0, 0x40, 0, 0x00, 0xBF, 0xBF, 0};
    const uint8_t loca[8] = {0, 0, 0, 0, uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)};
    const TTGlyfBytes record{p, n, loca, sizeof loca, 1};
    ttGvarCheck(record, 1, oneGlyph, sizeof oneGlyph);
    ttGvarFollowGlyf(before, record, oneGlyph, sizeof oneGlyph, &f);
    ttGvarFollowGlyf(record, before, oneGlyph, sizeof oneGlyph, &f);
}

// The GDEF a join gives reads (the join's own failures aside).
void joinReads(LayoutJoin *j)
{
    if (ttLayoutJoinGdef(j) == 0 && j->gdefChanged) {
        SfntGdefTable *g = nullptr;
        if (SfntExtIntGdef(reinterpret_cast<const uint8_t *>(j->gdef.data()), &g, (uint32_t)j->gdef.size()) != 0)
            abort();
        SfntFreeIntGdef(&g);
    }
}

// A glyph of two contours of four on-curve points and an empty glyph; a
// 'gvar' of one axis for it, one tuple of deltas for every point.
const uint8_t kSquaresGlyf[] = {0, 2, 0, 0, 0, 0, 1, 44, 0, 100, 0, 3, 0, 7, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0,
                                0, 100, 0, 0, 255, 156, 0, 200, 0, 100, 0, 0, 255, 156, 0, 0, 0, 0, 0, 100, 0, 0, 255,
                                156, 0, 0, 0, 100, 0, 0};
const uint8_t kSquaresLoca[] = {0, 0, 0, 28, 0, 28};
const uint8_t kSquaresGvar[] = {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 26, 0, 2, 0, 0, 0, 0, 0, 26, 0, 0,
                                0, 13, 0, 13, 0, 1, 0, 10, 0, 15, 160, 0, 64, 0, 0, 11, 1, 2, 3, 4,
                                5, 6, 7, 8, 9, 10, 11, 12, 139, 0};
const TTGlyfBytes kSquares{kSquaresGlyf, sizeof kSquaresGlyf, kSquaresLoca, sizeof kSquaresLoca, 0};

// The bytes as the record of an edit step after the first glyph of
// kSquares and before it, and as a record alone.
void rGlyfEditStep(const uint8_t *p, uint32_t n, uint16_t)
{
    ttGlyfEditStep(kSquaresGlyf, sizeof kSquaresGlyf, p, n);
    ttGlyfEditStep(p, n, kSquaresGlyf, sizeof kSquaresGlyf);
    ttGlyfExplicitPoints(p, n);
}

// The bytes as the 'gvar' of kSquares: its phantom points, the advances
// against an 'HVAR' of no variation; followed to the glyph with its
// contours swapped, told of the new order, pasted over, with points added.
void rGvarPhantoms(const uint8_t *p, uint32_t n, uint16_t param)
{
    ttGvarVisitPhantoms(p, n, kSquares, [](void *, uint32_t, const std::vector<TTGvarPhantom> &) {}, nullptr);
    static const uint8_t hvar[] = {0, 1, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    std::vector<TTAdvanceDisagreement> differ;
    ttMetricsVariationsDisagree(kSquares, p, n, hvar, sizeof hvar, hvar, sizeof hvar, &differ);
    static const uint8_t swapped[] = {0, 2, 0, 0, 0, 0, 1, 44, 0, 100, 0, 3, 0, 7, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0,
                                      200, 0, 100, 0, 0, 255, 156, 255, 56, 0, 100, 0, 0, 255, 156, 0, 0, 0, 0, 0, 100,
                                      0, 0, 255, 156, 0, 0, 0, 100, 0, 0};
    const TTGlyfBytes after{swapped, sizeof swapped, kSquaresLoca, sizeof kSquaresLoca, 0};
    for (uint8_t told : {uint8_t(TT_GVAR_TOLD_PERMUTED), uint8_t(TT_GVAR_TOLD_PASTED), uint8_t(param & 0xFF)}) {
        TTGvarEdit edits[2];
        edits[0].told = told;
        edits[0].source = kSquaresGlyf;
        edits[0].sourceLength = sizeof kSquaresGlyf;
        TTGvarFollow f;
        if (ttGvarFollowGlyf(kSquares, after, p, n, &f, nullptr, edits) == 0 && f.gvarChanged) {
            const TTGlyfBytes now = f.glyfChanged ? TTGlyfBytes{reinterpret_cast<const uint8_t *>(f.glyf.data()),
                                                                (uint32_t)f.glyf.size(),
                                                                reinterpret_cast<const uint8_t *>(f.loca.data()),
                                                                (uint32_t)f.loca.size(), f.locaFormat}
                                                  : after;
            // What is written holds together.
            if (!ttGvarCheck(now, 2, reinterpret_cast<const uint8_t *>(f.gvar.data()), (uint32_t)f.gvar.size())
                     .empty() &&
                ttGvarCheck(kSquares, 2, p, n).empty())
                abort();
        }
    }
}

// The bytes as an 'HVAR' (param bit 0: a 'VVAR') of a font of 8 glyphs:
// glyphs 0 and param >> 1 made to vary no more (what is written does so
// again), the advances against kSquares' 'gvar'.
void rMetricsVariations(const uint8_t *p, uint32_t n, uint16_t param)
{
    const bool vertical = param & 1;
    const uint32_t glyphs[] = {0, uint32_t(param >> 1)};
    uint8_t *out = nullptr;
    uint32_t length = 0;
    if (ttMetricsVariationsUnvary(p, n, vertical, glyphs, 2, 8, &out, &length) == 0) {
        uint8_t *again = nullptr;
        uint32_t againLength = 0;
        if (ttMetricsVariationsUnvary(out, length, vertical, glyphs, 2, 8, &again, &againLength) != 0)
            abort();
        free(again);
    }
    free(out);
    std::vector<TTAdvanceDisagreement> differ;
    ttMetricsVariationsDisagree(kSquares, kSquaresGvar, sizeof kSquaresGvar, vertical ? nullptr : p, n,
                                vertical ? p : nullptr, n, &differ);
}

// The bytes as the font's GDEF and as the imported one, joined both ways
// for a kept GPOS naming sets 0 and 1 and class 1 and an imported GSUB of
// one lookup with set 0 and class 2 (param's low bit: incomplete refs).
void rJoinGdef(const uint8_t *p, uint32_t n, uint16_t param)
{
    static const uint8_t gsub[] = {0, 1, 0, 0, 0, 10, 0, 12, 0, 14, 0, 0, 0, 0, 0, 1, 0, 4, 0, 1, 2, 16, 0, 0, 0, 0};
    for (int replace = 0; replace < 2; ++replace) {
        LayoutJoin j;
        j.fontGdef = p;
        j.fontGdefLength = n;
        j.importedGdef = p;
        j.importedGdefLength = n;
        j.replaceGdef = replace != 0;
        j.tables[0].tag = "GSUB";
        j.tables[0].present = j.tables[0].imported = true;
        j.tables[0].bytes.assign(reinterpret_cast<const char *>(gsub), sizeof gsub);
        j.tables[1].tag = "GPOS";
        j.tables[1].present = true;
        j.tables[1].refs.markSets = {0, 1};
        j.tables[1].refs.markClasses = {1};
        j.tables[1].refs.complete = (param & 1) == 0;
        joinReads(&j);
    }
}

// The bytes as a GSUB or GPOS the font keeps beside an imported GDEF: what
// it relies on in the glyph classes.
void rClassUseGsub(const uint8_t *p, uint32_t n, uint16_t)
{
    LayoutClassUse u;
    ttLayoutClassUse(p, n, false, &u);
}
void rClassUseGpos(const uint8_t *p, uint32_t n, uint16_t)
{
    LayoutClassUse u;
    ttLayoutClassUse(p, n, true, &u);
}

// The bytes as a GDEF compared with none and with itself, both ways; and
// as the font's GDEF that a compiled one of inferred glyph classes (glyphs
// 1 to 3 marks) replaces beside a kept GPOS that relies on the marks and
// names glyphs 1 to 4 (param's low bit: its use not known), and as that
// compiled GDEF over a font's of those classes: the joined GDEF reads.
void rCompareGdef(const uint8_t *p, uint32_t n, uint16_t param)
{
    GdefChanges c;
    ttGdefCompare(p, n, nullptr, 0, &c);
    ttGdefCompare(nullptr, 0, p, n, &c);
    ttGdefCompare(p, n, p, n, &c);
    (void)c.any();
    static const uint8_t marks[] = {0, 1, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 1, 0, 3, 0, 3};
    for (int font = 0; font < 2; ++font) {
        LayoutJoin j;
        j.fontGdef = font ? marks : p;
        j.fontGdefLength = font ? (uint32_t)sizeof marks : n;
        j.importedGdef = font ? p : marks;
        j.importedGdefLength = font ? n : (uint32_t)sizeof marks;
        j.replaceGdef = j.classesInferred = true;
        j.tables[0].tag = "GSUB";
        j.tables[1].tag = "GPOS";
        j.tables[1].present = true;
        j.tables[1].use.glyphs = {1, 2, 3, 4};
        j.tables[1].use.classes = 1u << 3;
        j.tables[1].use.known = (param & 1) == 0;
        joinReads(&j);
    }
}

struct Reader {
    const char *tag; // the table tag it reads
    ReaderFn fn;
    bool dump;       // a table dump (the sfnt target dumps the whole font instead)
};

const Reader kReaders[] = {
#define FUZZ_READER(tag, fn) {tag, fn, std::strncmp(#fn, "rDump", 5) == 0},
#include "fuzz_readers.h"
#undef FUZZ_READER
};
const size_t kNumReaders = sizeof(kReaders) / sizeof(kReaders[0]);

// A heap copy of exactly n bytes, so that any read past the end is caught.
[[maybe_unused]] void runOn(ReaderFn fn, const uint8_t *data, size_t n, uint16_t param)
{
    uint8_t *copy = (uint8_t *)malloc(n ? n : 1);
    if (n)
        memcpy(copy, data, n);
    fn(copy, (uint32_t)n, param);
    free(copy);
}

} // namespace

#if defined(FUZZ_TEXT_FILES) || defined(FUZZ_WHOLE_FILE) || defined(FUZZ_OUTLINE_FILES) || defined(FUZZ_SVG_FILES)
namespace {
// The one temporary file the file readers read from, in a scratch folder
// of the process removed at exit (after a crash by the next run,
// fuzz_scratch.h).
std::string g_tempFolder, g_tempPath;
void removeTemp() { fuzzscratch::removeTree(g_tempFolder); }
const char *fuzzTempPath()
{
    if (g_tempPath.empty()) {
        g_tempFolder = fuzzscratch::makeFolder("velmo_fuzz");
        if (g_tempFolder.empty())
            abort();
        g_tempPath = g_tempFolder + "/input";
        atexit(removeTemp);
    }
    return g_tempPath.c_str();
}

// The temporary file holding size bytes of data; null when it cannot be written.
const char *fuzzTempFile(const uint8_t *data, size_t size)
{
    const char *path = fuzzTempPath();
    FILE *fp = fopen(path, "wb");
    if (!fp)
        return nullptr;
    fwrite(data, 1, size, fp);
    fclose(fp);
    return path;
}

} // namespace
#endif

#if defined(FUZZ_SVG_FILES)

#include "rwbsvg.h"

// An SVG document: the layer from memory through the import's engine, then
// the import of the same bytes as a file and an export of what it read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    svgimport_reset();
    rwb_data *b = rwb_alloc();
    if (!b)
        return 0;
    SVG_IMPORT_STRUCT st = {};
    st.prwb = b;
    svgimport_buffer(reinterpret_cast<const char *>(data), (int32_t)size, &st);
    rwb_free(&b);
    const char *path = fuzzTempFile(data, size);
    if (!path)
        return 0;
    rwb_data *r = rwb_import_svg(path);
    if (r && rwb_ista(r) == 0) {
        std::string out = std::string(path) + ".out.svg";
        rwb_export_svg(r, 2, 800, -200, "F", "g", out.c_str());
        unlink(out.c_str());
        // The imported outline as a 'glyf' glyph (the road of an imported
        // glyph saved into a TrueType font): out-of-range coordinates refused.
        if (rwb_convert(r, rwb_kh(r, 1000), RWBS_KXY_QQ) == 0) {
            uint8_t *g = nullptr;
            uint32_t gl = 0;
            ttglyfRwbExtGlyf(r, &g, &gl);
            free(g);
        }
    }
    rwb_free(&r);
    return 0;
}

#elif defined(FUZZ_OUTLINE_FILES)

#include "outlinefiles.h"

// Sorven outline font files: byte 0 selects the reader (outlinefiles.h), the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const char *path = fuzzTempFile(data + 1, size - 1);
    if (!path)
        return 0;
    velmofuzz::outlineFile(path, data[0]);
    return 0;
}

#elif defined(FUZZ_TEXT_FILES)

// Readers of files by name: byte 0 selects the reader, the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // Selector 10: a settings file, mended in memory as the settings store
    // mends it before reading (LIB_Conf_Mend): the text it gives checks
    // sound, and so does the text of one check's Mended checked until sound.
    if (data[0] == 10) {
        LIB_Conf_Limits limits;
        limits.Max_Keys = 64;
        const char *text = reinterpret_cast<const char *>(data + 1);
        const LIB_Conf_Mended m = LIB_Conf_Mend(text, size - 1, false, limits);
        if (!LIB_Conf_Check(m.Text.data(), m.Text.size(), false, limits).Sound())
            abort();
        const LIB_Conf_Result r = LIB_Conf_Check(text, size - 1, false, limits);
        if (r.Sound() != !m.Changed() || (r.Sound() && m.Text != std::string(text, size - 1)))
            abort();
        return 0;
    }
    // Selector 11: an AFM text through the check of the AFM export, in
    // memory; what it reads of a sound text is a name a metrics line holds.
    if (data[0] == 11) {
        AfmRead read;
        if (afmCheck(reinterpret_cast<const char *>(data + 1), size - 1, &read))
            for (const std::string &n : read.glyphs)
                if (n.empty())
                    abort();
        return 0;
    }
    const char *path = fuzzTempFile(data + 1, size - 1);
    if (!path)
        return 0;
    // Selectors 8 and 9: the glyph-name list of the feature compilation, and
    // an AFM file turned into a kern feature.
    if (data[0] == 8) {
        N2GList list;
        if (n2gListLoad(&list, path) == 0 && list.count()) {
            list.find(list.nameAt(list.byName[0]));
            list.nameOf(list.byGid.back().gid);
        }
        return 0;
    }
    if (data[0] == 9) {
        std::string out = std::string(path) + ".fea";
        afm2fea(path, out.c_str(), 2048);
        remove(out.c_str());
        return 0;
    }
    switch (data[0] % 8) {
    case 0: {
        CHALIST t;
        chainit(&t);
        if (chaopen(path, &t) == 0) {
            chakeys(t);
            chalines(t);
        }
        chaclose(&t);
        break;
    }
    case 1: {
        UNIHAN_INFO u{};
        unihan_read_ascii(path, &u);
        unihan_free(&u);
        break;
    }
    case 2:
    case 3: {
        SMF_data *p = getsmfdataptr_(nullptr);
        if (p) {
            if (data[0] % 8 == 2)
                openelementsmf(p, path);
            else
                openstrokesmf(p, path);
            freeelementstrokesmf_(&p);
        }
        break;
    }
    case 4: {
        TABELLE *t = nullptr;
        readtable(&t, path, ";,");
        freetable(&t);
        break;
    }
    case 5: {
        cffRecovery jmp{};
        int32_t st = 0;
        cffuncCtx *pc = cff_ctx_new(path, &st, nullptr, &jmp);
        if (pc) {
            uint32_t n = pc->pCFFF ? pc->pCFFF->nGlyphs : 0;
            for (uint32_t g = 0; g < n && g < 64; g++) {
                cff_save_as_bezq_font_tl(pc, g);
                cff_get_name(pc, g);
            }
            cff_ctx_delete(pc);
        }
        break;
    }
    case 6: {
        // The binary Unihan database that ships beside the program.
        if (UNIHAN_INFO *u = unihan_readbinary(path)) {
            for (int32_t code : {0x4E00, 0x3400, 0x20000, u->num_unicodes > 0 ? u->ui[0].unicode : 0}) {
                STRING_PAIR_LIST *l = unihan_list(u, code);
                if (l) {
                    free_string_pair_list(l);
                    free(l);
                }
            }
            unihan_free(u);
            free(u);
        }
        break;
    }
    case 7: {
        // A variation sequence file, its glyphs looked up in a CID list
        // and a name list.
        UCL *cids = uclAlloc(), *names = uclAlloc();
        if (cids && names && uclResize(cids, 3) == 0 && uclResize(names, 2) == 0) {
            const uint32_t cid[3] = {1, 13698, 65535};
            for (UCLSize i = 0; i < 3; ++i) {
                uclCodeSetNumber(uclIndexCode(cids, i), cid[i]);
                uclGidSetNumber(uclIndexGid(cids, i), i + 1);
            }
            uclCodeSetName(uclIndexCode(names, 0), "A");
            uclGidSetNumber(uclIndexGid(names, 0), 4);
            uclCodeSetName(uclIndexCode(names, 1), "uni4E00.alt");
            uclGidSetNumber(uclIndexGid(names, 1), 5);
            CodeGIDList records = {0, 0, nullptr};
            uint32_t rejected = 0;
            ttcmapUvsAllocCodeGidList(path, cids, names, &records, &rejected);
            CodeGIDListFree(&records);
        }
        uclFree(&cids);
        uclFree(&names);
        break;
    }
    }
    return 0;
}

#elif !defined(FUZZ_WHOLE_FILE)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const Reader &r = kReaders[data[0] % kNumReaders];
    runOn(r.fn, data + 3, size - 3, (uint16_t)((data[1] << 8) | data[2]));
    return 0;
}

// Helper for making seeds: prints the selector byte(s) of a tag.
extern "C" int fuzzSelectorsOf(const char *tag, uint8_t *out, int max)
{
    int k = 0;
    for (size_t i = 0; i < kNumReaders && k < max; i++)
        if (memcmp(kReaders[i].tag, tag, 4) == 0)
            out[k++] = (uint8_t)i;
    return k;
}

#else

namespace {
uint16_t be16(const uint8_t *p) { return (uint16_t)((p[0] << 8) | p[1]); }

void allTables(SfntDataPtr s)
{
    if (!s || !s->SDHead)
        return;
    uint16_t glyphs = 0;
    for (uint32_t i = 0; i < SfntNumEntries(s); i++) {
        const SfntDirEntry &e = s->SDHead->SDEntries[i];
        if (e.tag == 0x6D617870u && e.length >= 6 && e.ExtTable)
            glyphs = be16(e.ExtTable + 4);
    }
    for (uint32_t i = 0; i < SfntNumEntries(s); i++) {
        const SfntDirEntry &e = s->SDHead->SDEntries[i];
        if (!e.ExtTable)
            continue;
        char tag[4] = {(char)(e.tag >> 24), (char)(e.tag >> 16), (char)(e.tag >> 8), (char)e.tag};
        for (size_t k = 0; k < kNumReaders; k++)
            if (!kReaders[k].dump && (memcmp(kReaders[k].tag, tag, 4) == 0 ||
                                      (memcmp(tag, "prep", 4) == 0 && kReaders[k].fn == rInstructions)))
                runOn(kReaders[k].fn, e.ExtTable, e.length, glyphs);
    }
    allDumps(s);
    // The kerning pairs of 'kern' and of GPOS, as the AFM export takes them.
    for (uint32_t i = 0; i < SfntNumEntries(s); i++) {
        const SfntDirEntry &e = s->SDHead->SDEntries[i];
        SfntKernTable *kern = nullptr;
        if (e.tag == 0x6B65726Eu && e.ExtTable && SfntExtIntKern(e.ExtTable, &kern, e.length) == 0) {
            KernInfo ki;
            kerninfoInit(&ki);
            get_kern_values_from_kern(kern, &ki);
            kerninfoExit(&ki);
        }
        SfntFreeIntKern(&kern);
    }
    KernInfo kg;
    kerninfoInit(&kg);
    get_kern_values_from_gpos(s, &kg, nullptr);
    kerninfoExit(&kg);
    // Glyph boxes by Unicode value, names by ID, composite trees through loca.
    const SfntDirEntry *head = nullptr, *loca = nullptr, *glyf = nullptr;
    for (uint32_t i = 0; i < SfntNumEntries(s); i++) {
        const SfntDirEntry *e = &s->SDHead->SDEntries[i];
        if (e->tag == 0x68656164u)
            head = e;
        else if (e->tag == 0x6C6F6361u)
            loca = e;
        else if (e->tag == 0x676C7966u)
            glyf = e;
    }
    int32_t b[4], st = 0;
    for (uint16_t u : {0x41, 0x61, 0x4E00})
        get_character_extrema(s, u, &b[0], &b[1], &b[2], &b[3], &st);
    char name[256];
    for (int32_t id = 0; id < 8; id++)
        ttgetnamebyid(s, id, name, sizeof name);
    if (head && loca && glyf && head->ExtTable && loca->ExtTable && glyf->ExtTable && head->length >= 54) {
        SfntLocaTable *l = nullptr;
        if (SfntExtIntLoca(loca->ExtTable, loca->length, (int16_t)be16(head->ExtTable + 50), &l) == 0 && l &&
            l->numLocations > 1) {
            uint32_t n = l->numLocations - 1;
            int32_t *ref = (int32_t *)calloc(n, sizeof(int32_t));
            for (uint32_t g = 0; g < n && g < 400; g++) {
                SfntGlyphStat stat{};
                SfntGetExtGlyphStatInfo(glyf->ExtTable, glyf->length, l->locations, l->numLocations, g, ref, &stat);
                memset(ref, 0, n * sizeof(int32_t));
            }
            free(ref);
        }
        SfntFreeIntLoca(&l);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *path = fuzzTempFile(data, size);
    if (!path)
        return 0;
    if (size >= 4 && memcmp(data, "ttcf", 4) == 0) {
        TTCFontPtr t = nullptr;
        if (TTCRead(&t, path) == 0 && t && t->ttcheader)
            for (uint32_t i = 0; i < t->ttcheader->DirCount && i < MAXTTFS; i++)
                allTables(t->ttcheader->sfntdata[i]);
        TTCDispos(&t);
    } else {
        SfntDataPtr s = nullptr;
        if (SfntRead(&s, path) == 0)
            allTables(s);
        SfntDispos(&s);
        uint32_t tag = 0, at = 0, len = 0;
        uint64_t total = 0;
        SfntFindEntryOutside(path, &tag, &at, &len, &total);
    }
    return 0;
}

#endif
