// Benchmark: the CFF kit reading every glyph of NotoSansCJK-Regular.ttc
// (font 0: CID-keyed, 65,535 glyphs, 18 FDs) with the glyph metrics
// callbacks, and writing them all back: once straight from the reader, and
// once from a recording of the glyph calls so that the writer is timed alone.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "benchtime.h"
#include "cfr.h"
#include "cfw.h"
#include "cfftest.h"

using namespace velmotest;

// Reads a steady wall clock in seconds. Its zero point is arbitrary, so only the difference of two
// readings means anything.
static double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {

// Processor time in user and system mode and minor page faults so far.
struct Usage {
    double user, sys;
    long faults;
};

// The counters cover the whole process since it started, so a caller takes one reading before and
// one after the work and subtracts them.
Usage usage()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return {u.ru_utime.tv_sec + u.ru_utime.tv_usec * 1e-6, u.ru_stime.tv_sec + u.ru_stime.tv_usec * 1e-6,
            u.ru_minflt};
}

// Every glyph call with its arguments, replayed in order.
struct Tape {
    std::vector<char> kinds; // b w m l c s f e
    // Floats of all calls end to end, with no lengths stored. The kind alone tells how many belong
    // to a call: w 1, m 2, l 2, s 2, c 6, f 13, and none for b and e.
    std::vector<float> args;
    // One entry for each 's' in kinds, in the same order.
    std::vector<int> flags;
    // One entry for each 'b' in kinds, in the same order.
    std::vector<abfGlyphInfo> infos;
    // Its direct_ctx is the address of this Tape, so a copied or moved Tape would still record
    // into the object it came from.
    abfGlyphCallbacks cb;
    Tape();
    void replay(abfGlyphCallbacks *to) const;
};

Tape *tapeOf(abfGlyphCallbacks *cb)
{
    return static_cast<Tape *>(cb->direct_ctx);
}

// Appends one call to the tape: a move to (10, 20) adds 'm' to kinds and 10, 20 to args. The
// number of values must match what replay takes for that kind, or every later call reads shifted
// arguments.
void put(abfGlyphCallbacks *cb, char kind, std::initializer_list<float> v)
{
    Tape *t = tapeOf(cb);
    t->kinds.push_back(kind);
    t->args.insert(t->args.end(), v);
}

// Stores the glyph info by value, because the tape outlives this call. The two pointers cleared
// below are cleared in the stored copy only; the reader's own info is left as it was.
int tBeg(abfGlyphCallbacks *cb, abfGlyphInfo *info)
{
    Tape *t = tapeOf(cb);
    t->kinds.push_back('b');
    t->infos.push_back(*info);
    t->infos.back().gname.ptr = nullptr; // CID-keyed
    t->infos.back().encoding.next = nullptr;
    return ABF_CONT_RET;
}
void tWidth(abfGlyphCallbacks *cb, float w) { put(cb, 'w', {w}); }
void tMove(abfGlyphCallbacks *cb, float x, float y) { put(cb, 'm', {x, y}); }
void tLine(abfGlyphCallbacks *cb, float x, float y) { put(cb, 'l', {x, y}); }
void tCurve(abfGlyphCallbacks *cb, float x1, float y1, float x2, float y2, float x3, float y3)
{
    put(cb, 'c', {x1, y1, x2, y2, x3, y3});
}
// The flags are an int and go to their own vector, which replay walks with a separate cursor.
void tStem(abfGlyphCallbacks *cb, int flags, float e0, float e1)
{
    put(cb, 's', {e0, e1});
    tapeOf(cb)->flags.push_back(flags);
}
// The depth d comes first in the call but is stored last, after the twelve coordinates, so replay
// takes it from v[12].
void tFlex(abfGlyphCallbacks *cb, float d, float x1, float y1, float x2, float y2, float x3, float y3,
           float x4, float y4, float x5, float y5, float x6, float y6)
{
    put(cb, 'f', {x1, y1, x2, y2, x3, y3, x4, y4, x5, y5, x6, y6, d});
}
void tEnd(abfGlyphCallbacks *cb) { put(cb, 'e', {}); }

// The initialiser is positional and must follow the field order of abfGlyphCallbacks. The null
// entries are callbacks that the tape does not record.
Tape::Tape()
{
    cb = {this, nullptr, nullptr, tBeg, tWidth, tMove, tLine, tCurve, tStem, tFlex, nullptr, nullptr, tEnd};
}

// Walks kinds once with one cursor each into args, flags and infos, moving a cursor by exactly
// what the call used. The tape itself is not changed, so it can be replayed any number of times.
void Tape::replay(abfGlyphCallbacks *to) const
{
    const float *v = args.data();
    const int *f = flags.data();
    const abfGlyphInfo *in = infos.data();
    for (char k : kinds) {
        switch (k) {
        case 'b': {
            // The callback gets a pointer it may write through, so it is handed a copy and the
            // recorded info stays the same for the next replay.
            abfGlyphInfo info = *in++;
            to->beg(to, &info);
            break;
        }
        case 'w': to->width(to, v[0]); v += 1; break;
        case 'm': to->move(to, v[0], v[1]); v += 2; break;
        case 'l': to->line(to, v[0], v[1]); v += 2; break;
        case 'c': to->curve(to, v[0], v[1], v[2], v[3], v[4], v[5]); v += 6; break;
        case 's': to->stem(to, *f++, v[0], v[1]); v += 2; break;
        case 'f':
            to->flex(to, v[12], v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
            v += 13;
            break;
        case 'e': to->end(to); break;
        }
    }
}

int nBeg(abfGlyphCallbacks *, abfGlyphInfo *) { return ABF_CONT_RET; }
void nWidth(abfGlyphCallbacks *, float) {}
// Used for both move and line, which share a signature.
void nPoint(abfGlyphCallbacks *, float, float) {}
void nCurve(abfGlyphCallbacks *, float, float, float, float, float, float) {}
void nStem(abfGlyphCallbacks *, int, float, float) {}
void nFlex(abfGlyphCallbacks *, float, float, float, float, float, float, float, float, float, float, float,
           float, float)
{
}
void nEnd(abfGlyphCallbacks *) {}

// Times of one writer run over recorded glyphs; status the writer's first
// failure (0 none).
struct WriteTimes {
    // Seconds; total is the sum of the three phases that follow it.
    double total, glyphs, endFont, endSet;
    Usage use;
    int status;
};

// Writes the recorded glyphs with a new writer into out.
WriteTimes writeRecorded(const Tape &tape, abfTopDict *top, CffMemStreams &out)
{
    // Creating the writer and opening the set and font come before the first clock reading, so
    // total leaves them out. Once st is nonzero each later step is skipped.
    cfwCtx w = cfwNew(&out.mem, &out.cb, CFW_CHECK_ARGS);
    int st = w ? cfwBegSet(w, 0x70) : 1;
    if (!st)
        st = cfwBegFont(w, nullptr);
    abfGlyphCallbacks wcb = cfwGlyphCallbacks;
    // The callbacks are a local copy, so this writer can be set as their context without touching
    // the library's shared table.
    wcb.direct_ctx = w;
    Usage u0 = usage();
    double t0 = now();
    if (!st)
        tape.replay(&wcb);
    double t1 = now();
    if (!st)
        st = cfwEndFont(w, top);
    double t2 = now();
    if (!st)
        st = cfwEndSet(w);
    double t3 = now();
    Usage u1 = usage();
    cfwFree(w);
    return {t3 - t0, t1 - t0, t2 - t1, t3 - t2, {u1.user - u0.user, u1.sys - u0.sys, u1.faults - u0.faults}, st};
}

void printWrite(const char *what, const WriteTimes &t)
{
    printf("%-30s%8.1f ms  (glyphs %.1f, cfwEndFont %.1f, cfwEndSet %.1f)\n", what, t.total * 1e3,
           t.glyphs * 1e3, t.endFont * 1e3, t.endSet * 1e3);
    printf("  processor time:             %8.1f ms user, %.1f ms system, %ld page faults\n", t.use.user * 1e3,
           t.use.sys * 1e3, t.use.faults);
}

} // namespace

int main(int argc, char **argv)
{
    const char *path = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    std::string cff = fontTable(path, "CFF ", 0);
    if (cff.empty())
        return velmobench::failed("no 'CFF ' table in %s", path);
    // "--profile N": the writer alone, N times, for a profiler.
    int profile = argc > 2 && std::string(argv[1]) == "--profile" ? atoi(argv[2]) : 0;
    const int rounds = velmobench::rounds(3);
    // Seconds, set far above any real run so that the first round replaces them.
    double best = 1e9, bestBeg = 1e9, bestWrite = 1e9, bestReplay = 1e9;
    WriteTimes alone{1e9, 0, 0, 0, {0, 0, 0}, 0};
    abfGlyphCallbacks nullCb = {nullptr, nullptr, nullptr, nBeg, nWidth, nPoint, nPoint, nCurve, nStem, nFlex,
                                nullptr, nullptr, nEnd};
    long glyphs = 0;
    size_t written = 0;
    // A nonzero profile count needs just one round, since the reading is only there to fill the
    // tape; with a count of 0 the normal rounds run.
    for (int r = 0; r < (profile ? 1 : rounds); r++) {
        CffMemStreams s(cff);
        double t0 = now();
        cfrCtx h = cfrNew(&s.mem, &s.cb, CFR_CHECK_ARGS);
        abfTopDict *top = nullptr;
        if (cfrBegFont(h, 0, 0, &top))
            return velmobench::failed("cfrBegFont: %s", cfrLastErrStr(h));
        double t1 = now();
        abfMetricsCtx met;
        abfMetricsInit(&met);
        abfGlyphCallbacks cb = abfGlyphMetricsCallbacks;
        cb.direct_ctx = &met;
        if (cfrIterateGlyphs(h, &cb))
            return velmobench::failed("cfrIterateGlyphs: %s", cfrLastErrStr(h));
        double t2 = now();
        // Write all glyphs back, straight from the reader.
        CffMemStreams out;
        // Unlike writeRecorded, this span (t2 to t3) also holds the writer's creation and a second
        // full read of the glyphs.
        cfwCtx w = cfwNew(&out.mem, &out.cb, CFW_CHECK_ARGS);
        int st = w ? cfwBegSet(w, 0x70) : 1;
        if (!st)
            st = cfwBegFont(w, nullptr);
        abfGlyphCallbacks wcb = cfwGlyphCallbacks;
        wcb.direct_ctx = w;
        if (!st && cfrIterateGlyphs(h, &wcb))
            return velmobench::failed("cfrIterateGlyphs into the writer: %s", cfrLastErrStr(h));
        if (!st)
            st = cfwEndFont(w, top);
        if (!st)
            st = cfwEndSet(w);
        double t3 = now();
        cfwFree(w);
        if (st)
            return velmobench::failed("the writer: %s", cfwErrStr(st));
        // The writer alone, from a recording; the replay into callbacks that
        // do nothing is its own overhead.
        Tape tape;
        if (cfrIterateGlyphs(h, &tape.cb))
            return velmobench::failed("cfrIterateGlyphs into the recording: %s", cfrLastErrStr(h));
        double t4 = now();
        tape.replay(&nullCb);
        double t5 = now();
        // Runs once in a normal round, where profile is 0, and N times under "--profile N".
        for (int k = 0; k < std::max(profile, 1); k++) {
            CffMemStreams out2;
            WriteTimes wt = writeRecorded(tape, top, out2);
            if (wt.status)
                return velmobench::failed("the writer of the recorded glyphs: %s", cfwErrStr(wt.status));
            // Equal bytes show that the tape lost nothing the writer depends on, so the time of
            // the writer alone is for the same work as the direct pass.
            if (out2.dst.data != out.dst.data)
                return velmobench::failed("the replayed glyphs wrote other bytes");
            if (profile)
                printWrite("write all (cfw alone):", wt);
            // The whole record is replaced, so the phase times and processor time printed later
            // come from the same run as the best total.
            if (wt.total < alone.total)
                alone = wt;
            written = out2.dst.data.size();
        }
        // Read while the font is still open, because top was handed out by the reader that is
        // closed next.
        glyphs = top->sup.nGlyphs;
        cfrEndFont(h);
        cfrFree(h);
        best = std::min(best, t2 - t1);
        bestBeg = std::min(bestBeg, t1 - t0);
        bestWrite = std::min(bestWrite, t3 - t2);
        bestReplay = std::min(bestReplay, t5 - t4);
    }
    printf("NotoSansCJK-Regular.ttc font 0: %ld glyphs, 'CFF ' %zu bytes, written %zu bytes\n", glyphs,
           cff.size(), written);
    printf("cfrBegFont (parse):           %8.1f ms\n", bestBeg * 1e3);
    // With 65,535 glyphs and a best time of 0.5 s this prints 500.0 ms and 131070 glyphs/s.
    printf("cfrIterateGlyphs (metrics):   %8.1f ms  (%.0f glyphs/s)\n", best * 1e3, glyphs / best);
    printf("read and write all (cfw):     %8.1f ms\n", bestWrite * 1e3);
    printWrite("write all (cfw alone):", alone);
    // The writer's figure above includes the cost of walking the tape; this line gives that share,
    // measured with the empty callbacks.
    printf("  the replay itself:          %8.1f ms\n", bestReplay * 1e3);
    return 0;
}
