// CFF writer: collects glyphs from the glyph callbacks as Type 2
// charstrings and builds a CFF (version 1) table: name-keyed with charset
// and encoding (predefined ones when they match) or CID-keyed with FDSelect
// and FDArray. Stems become hstem/vstem, or hstemhm/vstemhm with hintmask
// when the glyph has several hint sets. No subroutines are made.
#include "cfw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "ttpostlists.h"

namespace {

struct WStem {
    bool vert;
    double e0, e1;
    bool operator<(const WStem &o) const
    {
        if (e0 != o.e0) return e0 < o.e0;
        return e1 < o.e1;
    }
    bool operator==(const WStem &o) const { return vert == o.vert && e0 == o.e0 && e1 == o.e1; }
};

enum EvType { EvMove, EvLine, EvCurve, EvFlex, EvHints, EvCntr };

struct Event {
    EvType type;
    int set; // hint or counter set (EvHints, EvCntr)
    double v[13];
};

struct WGlyph {
    std::string name;
    bool cid = false;
    uint16_t cidv = 0;
    uint8_t fd = 0;
    std::vector<int> codes;
    double width = 0;
    std::string cs; // charstring without width
};

struct Builder {
    std::vector<Event> ev;
    std::vector<std::vector<WStem>> sets; // hint sets
    std::vector<std::vector<WStem>> cntr; // counter groups
    bool pathStarted = false;
};

} // namespace

struct cfwCtx_ {
    ctlMemoryCallbacks mem;
    ctlStreamCallbacks stm;
    int32_t flags = 0;
    int state = 0; // 0 idle, 1 set begun, 2 font begun, 3 font ended
    std::vector<WGlyph> glyphs;
    bool inGlyph = false;
    WGlyph cur;
    Builder b;
    std::string out; // the finished table
    int glyphError = 0;
};

static const char *const kTexts[cfwErrCount] = {
    "no error",
    "out of memory",
    "cannot write the destination stream",
    "cannot use the temporary stream",
    "writer call out of sequence",
    "too many glyphs (at most 65535)",
    "no glyphs were written",
    "bad top or font dictionary",
    "glyph refers to a missing font dictionary",
    "interface version mismatch",
};

const char *cfwErrStr(int err_code)
{
    if (err_code >= 0 && err_code < cfwErrCount)
        return kTexts[err_code];
    return "unknown CFF writer error";
}

cfwCtx cfwNew(ctlMemoryCallbacks *mem, ctlStreamCallbacks *stm, int32_t check)
{
    if (!stm || check != CFW_CHECK_ARGS)
        return nullptr;
    cfwCtx h = new (std::nothrow) cfwCtx_;
    if (!h)
        return nullptr;
    h->mem = mem ? *mem : ctlMemoryCallbacks{nullptr, nullptr};
    h->stm = *stm;
    return h;
}

void cfwFree(cfwCtx h)
{
    delete h;
}

int cfwBegSet(cfwCtx h, int32_t flags)
{
    if (!h)
        return cfwErrBadCall;
    h->flags = flags;
    h->state = 1;
    h->out.clear();
    return cfwSuccess;
}

int cfwBegFont(cfwCtx h, abfTopDict *)
{
    if (!h || h->state != 1)
        return cfwErrBadCall;
    h->glyphs.clear();
    h->inGlyph = false;
    h->glyphError = 0;
    h->state = 2;
    return cfwSuccess;
}

// ---- number encoding -----------------------------------------------------

// The one- and two-byte integer forms charstrings and DICTs share
// (-1131..1131); false, with nothing written, for other values.
static bool smallInt(std::string &s, int32_t v)
{
    if (v >= -107 && v <= 107) {
        s += (char)(v + 139);
    } else if (v >= 108 && v <= 1131) {
        v -= 108;
        s += (char)((v >> 8) + 247);
        s += (char)(v & 0xff);
    } else if (v >= -1131 && v <= -108) {
        v = -v - 108;
        s += (char)((v >> 8) + 251);
        s += (char)(v & 0xff);
    } else {
        return false;
    }
    return true;
}

// Operator 28 with a 16-bit value.
static void shortInt(std::string &s, int32_t v)
{
    s += (char)28;
    s += (char)((v >> 8) & 0xff);
    s += (char)(v & 0xff);
}

static void csInt(std::string &s, int32_t v)
{
    if (!smallInt(s, v))
        shortInt(s, v);
}

// Charstring number; returns the value the decoder will see.
static double csNum(std::string &s, double v)
{
    double r = std::nearbyint(v);
    if (r == v && r >= -32768 && r <= 32767) {
        csInt(s, (int32_t)r);
        return r;
    }
    double fx = std::nearbyint(v * 65536.0);
    if (fx > 2147483647.0) fx = 2147483647.0;
    if (fx < -2147483648.0) fx = -2147483648.0;
    int32_t f = (int32_t)fx;
    if ((f & 0xffff) == 0 && (f >> 16) >= -32768 && (f >> 16) <= 32767) {
        csInt(s, f >> 16);
        return (double)(f >> 16);
    }
    s += (char)255;
    s += (char)((uint32_t)f >> 24);
    s += (char)((uint32_t)f >> 16);
    s += (char)((uint32_t)f >> 8);
    s += (char)(uint32_t)f;
    return f / 65536.0;
}

static void dictInt5(std::string &s, int32_t v)
{
    s += (char)29;
    for (int sh = 24; sh >= 0; sh -= 8)
        s += (char)((uint32_t)v >> sh);
}

static void dictInt(std::string &s, int32_t v)
{
    if (smallInt(s, v))
        return;
    if (v >= -32768 && v <= 32767)
        shortInt(s, v);
    else
        dictInt5(s, v);
}

static void dictReal(std::string &s, double v)
{
    if (v == std::floor(v) && v >= -2147483648.0 && v <= 2147483647.0) {
        dictInt(s, (int32_t)v);
        return;
    }
    // Shortest decimal text that reads back as the same double.
    char buf[40];
    for (int p = 1; p <= 17; p++) {
        snprintf(buf, sizeof buf, "%.*g", p, v);
        if (strtod(buf, nullptr) == v)
            break;
    }
    std::vector<int> nib;
    for (const char *c = buf; *c; c++) {
        if (*c >= '0' && *c <= '9') {
            nib.push_back(*c - '0');
        } else if (*c == '.') {
            nib.push_back(10);
        } else if (*c == '-') {
            nib.push_back(14);
        } else if (*c == 'e' || *c == 'E') {
            if (c[1] == '-') {
                nib.push_back(12);
                c++;
            } else {
                nib.push_back(11);
                if (c[1] == '+')
                    c++;
            }
            while (c[1] == '0' && c[2]) // no leading exponent zeros
                c++;
        }
    }
    nib.push_back(15);
    if (nib.size() & 1)
        nib.push_back(15);
    s += (char)30;
    for (size_t i = 0; i < nib.size(); i += 2)
        s += (char)(nib[i] << 4 | nib[i + 1]);
}

static void op(std::string &s, int o)
{
    if (o >= 1200) {
        s += (char)12;
        s += (char)(o - 1200);
    } else {
        s += (char)o;
    }
}

// ---- glyph callbacks -----------------------------------------------------

static cfwCtx ctxOf(abfGlyphCallbacks *cb)
{
    return static_cast<cfwCtx>(cb->direct_ctx);
}

static int gBeg(abfGlyphCallbacks *cb, abfGlyphInfo *info)
{
    cfwCtx h = ctxOf(cb);
    if (!h || h->state != 2 || !info) {
        if (h)
            h->glyphError = cfwErrBadCall;
        return ABF_FAIL_RET;
    }
    if (h->glyphs.size() >= 65535) {
        h->glyphError = cfwErrTooManyGlyphs;
        return ABF_FAIL_RET;
    }
    h->cur = WGlyph();
    h->cur.cid = (info->flags & ABF_GLYPH_CID) != 0;
    h->cur.cidv = info->cid;
    h->cur.fd = info->iFD;
    if (!h->cur.cid && info->gname.ptr)
        h->cur.name = info->gname.ptr;
    if (!h->cur.cid)
        for (const abfEncoding *e = &info->encoding; e; e = e->next)
            if (e->code >= 0 && e->code <= 255 &&
                std::find(h->cur.codes.begin(), h->cur.codes.end(), e->code) == h->cur.codes.end())
                h->cur.codes.push_back(e->code);
    h->b = Builder();
    h->inGlyph = true;
    return ABF_CONT_RET;
}

static void gWidth(abfGlyphCallbacks *cb, float w)
{
    cfwCtx h = ctxOf(cb);
    if (h && h->inGlyph)
        h->cur.width = w;
}

static void addEvent(cfwCtx h, EvType t, std::initializer_list<double> v)
{
    Event e;
    e.type = t;
    e.set = -1;
    int i = 0;
    for (double d : v)
        e.v[i++] = d;
    h->b.ev.push_back(e);
    h->b.pathStarted = true;
}

static void gMove(abfGlyphCallbacks *cb, float x, float y)
{
    cfwCtx h = ctxOf(cb);
    if (h && h->inGlyph)
        addEvent(h, EvMove, {x, y});
}

static void gLine(abfGlyphCallbacks *cb, float x, float y)
{
    cfwCtx h = ctxOf(cb);
    if (h && h->inGlyph)
        addEvent(h, EvLine, {x, y});
}

static void gCurve(abfGlyphCallbacks *cb, float x1, float y1, float x2, float y2, float x3,
                   float y3)
{
    cfwCtx h = ctxOf(cb);
    if (h && h->inGlyph)
        addEvent(h, EvCurve, {x1, y1, x2, y2, x3, y3});
}

static void gFlex(abfGlyphCallbacks *cb, float depth, float x1, float y1, float x2, float y2,
                  float x3, float y3, float x4, float y4, float x5, float y5, float x6, float y6)
{
    cfwCtx h = ctxOf(cb);
    if (h && h->inGlyph)
        addEvent(h, EvFlex, {x1, y1, x2, y2, x3, y3, x4, y4, x5, y5, x6, y6, depth});
}

static void gStem(abfGlyphCallbacks *cb, int flags, float e0, float e1)
{
    cfwCtx h = ctxOf(cb);
    if (!h || !h->inGlyph)
        return;
    Builder &b = h->b;
    WStem s{(flags & ABF_VERT_STEM) != 0, e0, e1};
    if (flags & (ABF_CNTR_STEM | ABF_STEM3_STEM)) {
        if (b.cntr.empty() || (flags & ABF_NEW_GROUP)) {
            b.cntr.emplace_back();
            Event e{};
            e.type = EvCntr;
            e.set = (int)b.cntr.size() - 1;
            b.ev.push_back(e);
        }
        b.cntr.back().push_back(s);
        return;
    }
    if (b.sets.empty() || (flags & ABF_NEW_HINTS)) {
        b.sets.emplace_back();
        Event e{};
        e.type = EvHints;
        e.set = (int)b.sets.size() - 1;
        b.ev.push_back(e);
    }
    b.sets.back().push_back(s);
}

// Lines and curves of a glyph as compact charstring operators.
struct PathWriter {
    std::string &s;
    double cx = 0, cy = 0;
    explicit PathWriter(std::string &out) : s(out) {}

    double num(double v) { return csNum(s, v); }
};

static const int kMaxArgs = 46; // leaves room for a width in front

static void writeLines(PathWriter &w, const std::vector<const Event *> &run)
{
    size_t i = 0;
    while (i < run.size()) {
        double dx = run[i]->v[0] - w.cx, dy = run[i]->v[1] - w.cy;
        if (dx == 0 || dy == 0) {
            // Alternating horizontal and vertical lines.
            bool horiz = dy == 0;
            int o = horiz ? 6 : 7;
            int n = 0;
            while (i < run.size() && n < kMaxArgs) {
                double ex = run[i]->v[0] - w.cx, ey = run[i]->v[1] - w.cy;
                if (horiz ? ey != 0 : ex != 0)
                    break;
                if (horiz)
                    w.cx += w.num(ex);
                else
                    w.cy += w.num(ey);
                horiz = !horiz;
                n++;
                i++;
            }
            op(w.s, o);
        } else {
            int n = 0;
            while (i < run.size() && n + 2 <= kMaxArgs) {
                double ex = run[i]->v[0] - w.cx, ey = run[i]->v[1] - w.cy;
                if (n > 0 && (ex == 0 || ey == 0))
                    break;
                w.cx += w.num(ex);
                w.cy += w.num(ey);
                n += 2;
                i++;
            }
            op(w.s, 5);
        }
    }
}

struct Deltas {
    double d[6];
};

static void writeCurves(PathWriter &w, const std::vector<const Event *> &run)
{
    // Deltas computed against the exact points; the decoder's position is
    // tracked as numbers are written.
    size_t i = 0;
    auto deltas = [&](size_t k, double px, double py) {
        const double *v = run[k]->v;
        Deltas r;
        r.d[0] = v[0] - px;
        r.d[1] = v[1] - py;
        r.d[2] = v[2] - v[0];
        r.d[3] = v[3] - v[1];
        r.d[4] = v[4] - v[2];
        r.d[5] = v[5] - v[3];
        return r;
    };
    while (i < run.size()) {
        Deltas d = deltas(i, w.cx, w.cy);
        // Alternating hv / vh chain: each curve starts along one axis and ends
        // along the other; the last may end freely.
        bool hStart = d.d[1] == 0, vStart = d.d[0] == 0;
        bool hEnd = d.d[5] == 0, vEnd = d.d[4] == 0;
        if ((hStart && vEnd) || (vStart && hEnd) || ((hStart || vStart) && i + 1 == run.size())) {
            bool horiz = hStart && (vEnd || !vStart);
            int o = horiz ? 31 : 30;
            int n = 0;
            double px = w.cx, py = w.cy;
            std::vector<double> args;
            while (i < run.size() && n + 5 <= kMaxArgs) {
                Deltas e = deltas(i, px, py);
                bool okStart = horiz ? e.d[1] == 0 : e.d[0] == 0;
                if (!okStart)
                    break;
                bool okEnd = horiz ? e.d[4] == 0 : e.d[5] == 0;
                if (horiz) {
                    args.insert(args.end(), {e.d[0], e.d[2], e.d[3], e.d[5]});
                } else {
                    args.insert(args.end(), {e.d[1], e.d[2], e.d[3], e.d[4]});
                }
                n += 4;
                px = run[i]->v[4];
                py = run[i]->v[5];
                i++;
                if (!okEnd) {
                    args.push_back(horiz ? e.d[4] : e.d[5]);
                    break;
                }
                horiz = !horiz;
            }
            // Write with exact tracking of the decoder's position.
            bool hz = o == 31;
            size_t k = 0;
            while (k + 4 <= args.size()) {
                bool last = args.size() - k == 5;
                double a0 = w.num(args[k]);
                double a1 = w.num(args[k + 1]);
                double a2 = w.num(args[k + 2]);
                double a3 = w.num(args[k + 3]);
                double a4 = last ? w.num(args[k + 4]) : 0;
                if (hz) {
                    w.cx += a0 + a1 + a4;
                    w.cy += a2 + a3;
                } else {
                    w.cy += a0 + a2 + a4;
                    w.cx += a1 + a3;
                }
                hz = !hz;
                k += last ? 5 : 4;
            }
            op(w.s, o);
            continue;
        }
        if (d.d[1] == 0 || d.d[5] == 0 || d.d[0] == 0 || d.d[4] == 0) {
            bool hh = d.d[5] == 0; // hhcurveto: ends horizontal; first may start sloped
            bool vv = !hh && d.d[4] == 0;
            if (hh || vv) {
                int n = 0;
                bool first = true;
                while (i < run.size() && n + 5 <= kMaxArgs) {
                    Deltas e = deltas(i, w.cx, w.cy);
                    if (hh ? (e.d[5] != 0 || (!first && e.d[1] != 0))
                           : (e.d[4] != 0 || (!first && e.d[0] != 0)))
                        break;
                    if (hh) {
                        double a = 0;
                        if (first && e.d[1] != 0) {
                            a = w.num(e.d[1]);
                            n++;
                        }
                        double dx1 = w.num(e.d[0]);
                        double dx2 = w.num(e.d[2]), dy2 = w.num(e.d[3]);
                        double dx3 = w.num(e.d[4]);
                        w.cx += dx1 + dx2 + dx3;
                        w.cy += a + dy2;
                    } else {
                        double a = 0;
                        if (first && e.d[0] != 0) {
                            a = w.num(e.d[0]);
                            n++;
                        }
                        double dy1 = w.num(e.d[1]);
                        double dx2 = w.num(e.d[2]), dy2 = w.num(e.d[3]);
                        double dy3 = w.num(e.d[5]);
                        w.cx += a + dx2;
                        w.cy += dy1 + dy2 + dy3;
                    }
                    n += 4;
                    first = false;
                    i++;
                }
                op(w.s, hh ? 27 : 26);
                continue;
            }
        }
        // General curves.
        int n = 0;
        while (i < run.size() && n + 6 <= kMaxArgs) {
            Deltas e = deltas(i, w.cx, w.cy);
            double a0 = w.num(e.d[0]), a1 = w.num(e.d[1]);
            double a2 = w.num(e.d[2]), a3 = w.num(e.d[3]);
            double a4 = w.num(e.d[4]), a5 = w.num(e.d[5]);
            w.cx += a0 + a2 + a4;
            w.cy += a1 + a3 + a5;
            n += 6;
            i++;
        }
        op(w.s, 8);
    }
}

static void putMask(std::string &s, const std::vector<WStem> &all, const std::vector<WStem> &set)
{
    size_t nb = (all.size() + 7) / 8;
    std::vector<uint8_t> m(nb, 0);
    for (const WStem &t : set) {
        auto it = std::find(all.begin(), all.end(), t);
        if (it != all.end()) {
            size_t k = (size_t)(it - all.begin());
            m[k >> 3] |= (uint8_t)(0x80 >> (k & 7));
        }
    }
    for (uint8_t c : m)
        s += (char)c;
}

static void finishGlyph(cfwCtx h)
{
    Builder &b = h->b;
    std::string &s = h->cur.cs;
    s.clear();
    // Every distinct stem, horizontal ones first, each side sorted.
    std::vector<WStem> hs, vs;
    for (auto *groups : {&b.sets, &b.cntr})
        for (auto &set : *groups)
            for (const WStem &t : set) {
                auto &side = t.vert ? vs : hs;
                if (std::find(side.begin(), side.end(), t) == side.end())
                    side.push_back(t);
            }
    std::sort(hs.begin(), hs.end());
    std::sort(vs.begin(), vs.end());
    if (hs.size() > 96)
        hs.resize(96);
    if (vs.size() + hs.size() > 96)
        vs.resize(96 - hs.size());
    std::vector<WStem> all = hs;
    all.insert(all.end(), vs.begin(), vs.end());
    bool masks = b.sets.size() > 1 || !b.cntr.empty();
    for (int side = 0; side < 2; side++) {
        const auto &list = side ? vs : hs;
        size_t k = 0;
        while (k < list.size()) {
            double e = 0;
            int n = 0;
            while (k < list.size() && n + 2 <= 44) {
                e += csNum(s, list[k].e0 - e);
                e += csNum(s, list[k].e1 - e);
                n += 2;
                k++;
            }
            op(s, side ? (masks ? 23 : 3) : (masks ? 18 : 1));
        }
    }
    PathWriter w(s);
    size_t i = 0;
    const auto &ev = b.ev;
    bool hintSeen = false;
    while (i < ev.size()) {
        const Event &e = ev[i];
        if (masks && !hintSeen && e.type != EvHints && e.type != EvCntr && !all.empty()) {
            // Counters only: an empty mask keeps the stems from all being
            // active by default.
            op(s, 19);
            putMask(s, all, {});
            hintSeen = true;
        }
        switch (e.type) {
        case EvHints:
            hintSeen = true;
            if (masks && !all.empty()) {
                op(s, 19);
                putMask(s, all, b.sets[e.set]);
            }
            i++;
            break;
        case EvCntr:
            if (!all.empty()) {
                op(s, 20);
                putMask(s, all, b.cntr[e.set]);
            }
            i++;
            break;
        case EvMove: {
            double dx = e.v[0] - w.cx, dy = e.v[1] - w.cy;
            if (dy == 0 && dx != 0) {
                w.cx += w.num(dx);
                op(s, 22);
            } else if (dx == 0) {
                w.cy += w.num(dy);
                op(s, 4);
            } else {
                w.cx += w.num(dx);
                w.cy += w.num(dy);
                op(s, 21);
            }
            i++;
            break;
        }
        case EvFlex: {
            double px = w.cx, py = w.cy;
            for (int k = 0; k < 12; k += 2) {
                double dx = w.num(e.v[k] - px), dy = w.num(e.v[k + 1] - py);
                w.cx += dx;
                w.cy += dy;
                px = e.v[k];
                py = e.v[k + 1];
            }
            w.num(e.v[12]);
            op(s, 1235);
            i++;
            break;
        }
        case EvLine:
        case EvCurve: {
            std::vector<const Event *> run;
            EvType t = e.type;
            while (i < ev.size() && ev[i].type == t)
                run.push_back(&ev[i++]);
            if (t == EvLine)
                writeLines(w, run);
            else
                writeCurves(w, run);
            break;
        }
        }
    }
    op(s, 14);
}

static void gEnd(abfGlyphCallbacks *cb)
{
    cfwCtx h = ctxOf(cb);
    if (!h || !h->inGlyph)
        return;
    try {
        finishGlyph(h);
        h->glyphs.push_back(std::move(h->cur));
    } catch (std::bad_alloc &) {
        h->glyphError = cfwErrNoMemory;
    }
    h->inGlyph = false;
}

static void gGenop(abfGlyphCallbacks *, int, float *, int) {}
static void gSeac(abfGlyphCallbacks *, float, float, int, int) {}

const abfGlyphCallbacks cfwGlyphCallbacks = {nullptr, nullptr, nullptr, gBeg,  gWidth,
                                             gMove,   gLine,   gCurve,  gStem, gFlex,
                                             gGenop,  gSeac,   gEnd};

// ---- font assembly -------------------------------------------------------

namespace {

struct Strings {
    std::unordered_map<std::string, int> std, added;
    std::vector<std::string> list;
    Strings()
    {
        for (int i = 0; i < TTPOST_NUM_STDSTRS; i++)
            std.emplace(stdstrs[i], i);
    }
    int sid(const std::string &t)
    {
        auto it = std.find(t);
        if (it != std.end())
            return it->second;
        auto jt = added.find(t);
        if (jt != added.end())
            return jt->second;
        int s = TTPOST_NUM_STDSTRS + (int)list.size();
        added.emplace(t, s);
        list.push_back(t);
        return s;
    }
};

std::string indexOf(const std::vector<std::string> &items)
{
    std::string out;
    out += (char)(items.size() >> 8);
    out += (char)items.size();
    if (items.empty())
        return out;
    uint64_t total = 1;
    for (const auto &i : items)
        total += i.size();
    int os = total <= 0xff ? 1 : total <= 0xffff ? 2 : total <= 0xffffff ? 3 : 4;
    out += (char)os;
    uint32_t off = 1;
    auto put = [&](uint32_t v) {
        for (int sh = (os - 1) * 8; sh >= 0; sh -= 8)
            out += (char)(v >> sh);
    };
    put(off);
    for (const auto &i : items) {
        off += (uint32_t)i.size();
        put(off);
    }
    for (const auto &i : items)
        out += i;
    return out;
}

bool isDefaultMatrix(const abfFloatArray &m)
{
    static const double d[6] = {0.001, 0, 0, 0.001, 0, 0};
    if (m.cnt != 6)
        return true;
    for (int i = 0; i < 6; i++)
        if (m.array[i] != d[i])
            return false;
    return true;
}

void putString(std::string &d, Strings &st, const abfString &s, int o)
{
    if (!s.ptr)
        return;
    dictInt(d, st.sid(s.ptr));
    op(d, o);
}

void putArray(std::string &d, const abfFloatArray &a, int o, bool delta)
{
    if (a.cnt <= 0)
        return;
    double prev = 0;
    for (int i = 0; i < a.cnt && i < ABF_MAX_FLOAT_ARRAY; i++) {
        dictReal(d, delta ? a.array[i] - prev : a.array[i]);
        prev = a.array[i];
    }
    op(d, o);
}

std::string privateDict(const abfPrivateDict &p, double dflt, double nominal)
{
    std::string d;
    putArray(d, p.BlueValues, 6, true);
    putArray(d, p.OtherBlues, 7, true);
    putArray(d, p.FamilyBlues, 8, true);
    putArray(d, p.FamilyOtherBlues, 9, true);
    if (p.BlueScale != 0.039625) { dictReal(d, p.BlueScale); op(d, 1209); }
    if (p.BlueShift != 7) { dictReal(d, p.BlueShift); op(d, 1210); }
    if (p.BlueFuzz != 1) { dictReal(d, p.BlueFuzz); op(d, 1211); }
    if (p.StdHW != ABF_UNSET_REAL) { dictReal(d, p.StdHW); op(d, 10); }
    if (p.StdVW != ABF_UNSET_REAL) { dictReal(d, p.StdVW); op(d, 11); }
    putArray(d, p.StemSnapH, 1212, true);
    putArray(d, p.StemSnapV, 1213, true);
    if (p.ForceBold != 0 && p.ForceBold != ABF_UNSET_INT) { dictInt(d, 1); op(d, 1214); }
    if (p.LanguageGroup != 0 && p.LanguageGroup != ABF_UNSET_INT) { dictInt(d, p.LanguageGroup); op(d, 1217); }
    if (p.ExpansionFactor != 0.06) { dictReal(d, p.ExpansionFactor); op(d, 1218); }
    if (p.initialRandomSeed != 0) { dictReal(d, p.initialRandomSeed); op(d, 1219); }
    if (dflt != 0) { dictReal(d, dflt); op(d, 20); }
    if (nominal != 0) { dictReal(d, nominal); op(d, 21); }
    return d;
}

// Charset body (format byte included) of a list of SIDs or CIDs for glyphs
// 1..n-1: the smallest of formats 0, 1 and 2.
std::string charsetOf(const std::vector<uint16_t> &ids)
{
    std::string f0(1, (char)0);
    for (size_t i = 1; i < ids.size(); i++) {
        f0 += (char)(ids[i] >> 8);
        f0 += (char)ids[i];
    }
    std::string f1(1, (char)1), f2(1, (char)2);
    bool f1ok = true;
    size_t i = 1;
    while (i < ids.size()) {
        size_t j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1 && j + 1 - i < 0xffff)
            j++;
        uint32_t left = (uint32_t)(j - i);
        f2 += (char)(ids[i] >> 8);
        f2 += (char)ids[i];
        f2 += (char)(left >> 8);
        f2 += (char)left;
        // Format 1 needs ranges of at most 256 glyphs.
        size_t k = i;
        while (k <= j) {
            uint32_t l1 = (uint32_t)std::min<size_t>(j - k, 255);
            f1 += (char)(ids[k] >> 8);
            f1 += (char)ids[k];
            f1 += (char)l1;
            k += l1 + 1;
        }
        i = j + 1;
    }
    (void)f1ok;
    const std::string *best = &f0;
    if (f1.size() < best->size()) best = &f1;
    if (f2.size() < best->size()) best = &f2;
    return *best;
}

} // namespace

static int build(cfwCtx h, abfTopDict *top)
{
    std::vector<WGlyph> &gl = h->glyphs;
    if (gl.empty())
        return cfwErrNoGlyphs;
    if (gl.size() > 65535)
        return cfwErrTooManyGlyphs;
    bool cid = (top->sup.flags & ABF_CID_FONT) != 0;
    int nfd = cid ? top->FDArray.cnt : 1;
    if (nfd < 1 || nfd > 256 || !top->FDArray.array)
        return cfwErrBadDict;
    for (const WGlyph &g : gl)
        if (cid && g.fd >= nfd)
            return cfwErrBadFD;
    Strings st;
    uint32_t n = (uint32_t)gl.size();

    // Width defaults per FD: the most frequent width; the nominal width the
    // most frequent of the others.
    std::vector<double> dfl(nfd, 0), nom(nfd, 0);
    for (int fd = 0; fd < nfd; fd++) {
        std::map<double, int> count;
        for (const WGlyph &g : gl)
            if (!cid || g.fd == fd)
                count[g.width]++;
        int best = -1, second = -1;
        for (auto &kv : count) {
            if (kv.second > best) {
                second = best;
                nom[fd] = dfl[fd];
                best = kv.second;
                dfl[fd] = kv.first;
            } else if (kv.second > second) {
                second = kv.second;
                nom[fd] = kv.first;
            }
        }
        if (second < 0)
            nom[fd] = dfl[fd];
        // Keep the nominal width an integer so deltas stay short.
        nom[fd] = std::nearbyint(nom[fd]);
    }

    // Charset.
    std::vector<uint16_t> ids(n, 0);
    for (uint32_t i = 0; i < n; i++)
        ids[i] = cid ? gl[i].cidv : (uint16_t)(i == 0 ? 0 : st.sid(gl[i].name.empty() ? ".notdef" : gl[i].name));
    int predefined = -1;
    if (!cid) {
        const uint16_t *tabs[3] = {ttpost_isocs, ttpost_excs, ttpost_exsubcs};
        uint32_t sizes[3] = {TTPOST_NUM_ISOADOBE, TTPOST_NUM_EXPERT, TTPOST_NUM_EXPERTSUBSET};
        for (int t = 0; t < 3 && predefined < 0; t++) {
            if (n > sizes[t])
                continue;
            bool same = true;
            for (uint32_t i = 1; i < n && same; i++)
                same = ids[i] == tabs[t][i];
            if (same)
                predefined = t;
        }
    }
    std::string charset = predefined >= 0 ? std::string() : charsetOf(ids);

    // Encoding (name-keyed).
    std::string encoding;
    bool stdEncoding = false, expertEncoding = false;
    if (!cid) {
        std::map<int, uint32_t> given; // code -> glyph
        for (uint32_t i = 1; i < n; i++)
            for (int c : gl[i].codes)
                if (!given.count(c))
                    given[c] = i;
        std::unordered_map<std::string, uint32_t> byName;
        for (uint32_t i = 1; i < n; i++)
            byName.emplace(gl[i].name, i);
        auto mapOf = [&](const char *const *names) {
            std::map<int, uint32_t> m;
            for (int c = 0; c < 256; c++)
                if (names[c]) {
                    auto it = byName.find(names[c]);
                    if (it != byName.end())
                        m[c] = it->second;
                }
            return m;
        };
        stdEncoding = given == mapOf(ttpost_stdenc);
        expertEncoding = !stdEncoding && given == mapOf(ttpost_expenc);
        if (!stdEncoding && !expertEncoding) {
            // Glyphs 1..k with codes go into the main table, every other
            // (code, glyph) pair into supplements.
            uint32_t k = 0;
            while (k + 1 < n && k < 255 && !gl[k + 1].codes.empty())
                k++;
            std::vector<std::pair<int, uint16_t>> sup;
            for (const auto &kv : given) {
                uint32_t g = kv.second;
                if (g <= k && gl[g].codes[0] == kv.first)
                    continue;
                // Only codes that reach the glyph through this map.
                sup.push_back({kv.first, ids[g]});
            }
            if (sup.size() > 255)
                sup.resize(255);
            std::string f0, f1;
            f0 += (char)k;
            for (uint32_t g = 1; g <= k; g++)
                f0 += (char)gl[g].codes[0];
            int nr = 0;
            std::string r1;
            for (uint32_t g = 1; g <= k;) {
                uint32_t j = g;
                while (j + 1 <= k && gl[j + 1].codes[0] == gl[j].codes[0] + 1 && j - g < 255)
                    j++;
                r1 += (char)gl[g].codes[0];
                r1 += (char)(j - g);
                nr++;
                g = j + 1;
            }
            f1 += (char)nr;
            f1 += r1;
            bool use1 = f1.size() < f0.size() && nr <= 255;
            encoding += (char)((use1 ? 1 : 0) | (sup.empty() ? 0 : 0x80));
            encoding += use1 ? f1 : f0;
            if (!sup.empty()) {
                encoding += (char)sup.size();
                for (auto &s2 : sup) {
                    encoding += (char)s2.first;
                    encoding += (char)(s2.second >> 8);
                    encoding += (char)s2.second;
                }
            }
        }
    }

    // FDSelect (CID-keyed).
    std::string fdselect;
    if (cid) {
        std::string f0(1, (char)0);
        for (const WGlyph &g : gl)
            f0 += (char)g.fd;
        std::string f3(1, (char)3), ranges;
        int nr = 0;
        for (uint32_t i = 0; i < n; i++)
            if (i == 0 || gl[i].fd != gl[i - 1].fd) {
                ranges += (char)(i >> 8);
                ranges += (char)i;
                ranges += (char)gl[i].fd;
                nr++;
            }
        f3 += (char)(nr >> 8);
        f3 += (char)nr;
        f3 += ranges;
        f3 += (char)(n >> 8);
        f3 += (char)n;
        fdselect = f3.size() < f0.size() ? f3 : f0;
    }

    // CharStrings with widths in front.
    std::vector<std::string> cs(n);
    for (uint32_t i = 0; i < n; i++) {
        int fd = cid ? gl[i].fd : 0;
        std::string &c = cs[i];
        if (gl[i].width != dfl[fd])
            csNum(c, gl[i].width - nom[fd]);
        c += gl[i].cs;
    }
    std::string charstrings = indexOf(cs);

    // Private DICTs.
    std::vector<std::string> privs(nfd);
    for (int fd = 0; fd < nfd; fd++)
        privs[fd] = privateDict(top->FDArray.array[fd].Private, dfl[fd], nom[fd]);

    // Top DICT with fixed-size offsets, laid out twice.
    const abfFontDict &fd0 = top->FDArray.array[0];
    std::string fontName;
    if (cid)
        fontName = top->CIDFontName.ptr ? top->CIDFontName.ptr
                   : fd0.FontName.ptr   ? fd0.FontName.ptr
                                        : "Untitled";
    else
        fontName = fd0.FontName.ptr ? fd0.FontName.ptr : "Untitled";

    auto topDict = [&](uint32_t oCharset, uint32_t oEnc, uint32_t oCS, uint32_t oPriv,
                       uint32_t oFDSel, uint32_t oFDArr) {
        std::string d;
        if (cid) {
            dictInt(d, st.sid(top->Registry.ptr ? top->Registry.ptr : "Adobe"));
            dictInt(d, st.sid(top->Ordering.ptr ? top->Ordering.ptr : "Identity"));
            dictInt(d, top->Supplement == ABF_UNSET_INT ? 0 : top->Supplement);
            op(d, 1230);
        }
        putString(d, st, top->version, 0);
        putString(d, st, top->Notice, 1);
        putString(d, st, top->Copyright, 1200);
        putString(d, st, top->FullName, 2);
        putString(d, st, top->FamilyName, 3);
        putString(d, st, top->Weight, 4);
        if (top->isFixedPitch != 0 && top->isFixedPitch != ABF_UNSET_INT) { dictInt(d, top->isFixedPitch); op(d, 1201); }
        if (top->ItalicAngle != 0) { dictReal(d, top->ItalicAngle); op(d, 1202); }
        if (top->UnderlinePosition != -100) { dictReal(d, top->UnderlinePosition); op(d, 1203); }
        if (top->UnderlineThickness != 50) { dictReal(d, top->UnderlineThickness); op(d, 1204); }
        if (!cid && fd0.PaintType != 0) { dictInt(d, fd0.PaintType); op(d, 1205); }
        if (!cid && !isDefaultMatrix(fd0.FontMatrix)) {
            for (int i = 0; i < 6; i++)
                dictReal(d, fd0.FontMatrix.array[i]);
            op(d, 1207);
        }
        if (top->UniqueID != ABF_UNSET_INT) { dictInt(d, top->UniqueID); op(d, 13); }
        dictReal(d, top->FontBBox.left);
        dictReal(d, top->FontBBox.bottom);
        dictReal(d, top->FontBBox.right);
        dictReal(d, top->FontBBox.top);
        op(d, 5);
        if (top->StrokeWidth != 0) { dictReal(d, top->StrokeWidth); op(d, 1208); }
        if (top->XUID.cnt > 0) {
            for (int i = 0; i < top->XUID.cnt && i < ABF_MAX_LONG_ARRAY; i++)
                dictInt(d, top->XUID.array[i]);
            op(d, 14);
        }
        std::string ps = top->PostScript.ptr ? top->PostScript.ptr : "";
        if (top->FSType != ABF_UNSET_INT) {
            if (!ps.empty())
                ps += " ";
            ps += "/FSType " + std::to_string(top->FSType) + " def";
        }
        if (!ps.empty()) {
            dictInt(d, st.sid(ps));
            op(d, 1221);
        }
        putString(d, st, top->BaseFontName, 1222);
        putArray(d, top->BaseFontBlend, 1223, true);
        if (cid) {
            if (top->CIDFontVersion != 0) { dictReal(d, top->CIDFontVersion); op(d, 1231); }
            if (top->CIDFontRevision != 0) { dictInt(d, top->CIDFontRevision); op(d, 1232); }
            if (top->CIDFontType != 0) { dictInt(d, top->CIDFontType); op(d, 1233); }
            int32_t cc = top->CIDCount;
            uint32_t maxCid = 0;
            for (const WGlyph &g : gl)
                maxCid = std::max<uint32_t>(maxCid, g.cidv);
            if (cc == ABF_UNSET_INT || (uint32_t)cc <= maxCid)
                cc = (int32_t)maxCid + 1;
            if (cc != 8720) { dictInt(d, cc); op(d, 1234); }
            if (top->UIDBase != ABF_UNSET_INT) { dictInt(d, top->UIDBase); op(d, 1235); }
        }
        if (predefined != 0) {
            dictInt5(d, predefined > 0 ? predefined : (int32_t)oCharset);
            op(d, 15);
        }
        if (!cid && expertEncoding) {
            dictInt(d, 1);
            op(d, 16);
        } else if (!cid && !stdEncoding) {
            dictInt5(d, (int32_t)oEnc);
            op(d, 16);
        }
        dictInt5(d, (int32_t)oCS);
        op(d, 17);
        if (cid) {
            dictInt5(d, (int32_t)oFDArr);
            op(d, 1236);
            dictInt5(d, (int32_t)oFDSel);
            op(d, 1237);
        } else {
            dictInt5(d, (int32_t)privs[0].size());
            dictInt5(d, (int32_t)oPriv);
            op(d, 18);
        }
        return d;
    };
    auto fdDicts = [&](const std::vector<uint32_t> &privOff) {
        std::vector<std::string> v;
        for (int fd = 0; fd < nfd; fd++) {
            const abfFontDict &f = top->FDArray.array[fd];
            std::string d;
            if (f.FontName.ptr) {
                dictInt(d, st.sid(f.FontName.ptr));
                op(d, 1238);
            }
            if (f.PaintType != 0) { dictInt(d, f.PaintType); op(d, 1205); }
            if (!isDefaultMatrix(f.FontMatrix)) {
                for (int i = 0; i < 6; i++)
                    dictReal(d, f.FontMatrix.array[i]);
                op(d, 1207);
            }
            dictInt5(d, (int32_t)privs[fd].size());
            dictInt5(d, (int32_t)privOff[fd]);
            op(d, 18);
            v.push_back(d);
        }
        return v;
    };
    // First pass fixes every string (sizes do not depend on offsets).
    std::string t0 = topDict(0, 0, 0, 0, 0, 0);
    std::vector<uint32_t> zeros(nfd, 0);
    std::string fdarr0 = cid ? indexOf(fdDicts(zeros)) : std::string();
    std::string header("\x01\x00\x04\x04", 4);
    std::string names = indexOf({fontName});
    std::string topIndex = indexOf({t0});
    std::string strings = indexOf(st.list);
    std::string gsubrs = indexOf({});
    uint64_t pos = header.size() + names.size() + topIndex.size() + strings.size() + gsubrs.size();
    uint64_t oCharset = pos;
    pos += charset.size();
    uint64_t oEnc = pos;
    pos += encoding.size();
    uint64_t oFDSel = pos;
    pos += fdselect.size();
    uint64_t oCS = pos;
    pos += charstrings.size();
    uint64_t oFDArr = pos;
    pos += fdarr0.size();
    std::vector<uint32_t> privOff(nfd);
    for (int fd = 0; fd < nfd; fd++) {
        privOff[fd] = (uint32_t)pos;
        pos += privs[fd].size();
    }
    if (pos > 0x7fffffff)
        return cfwErrBadDict;
    std::string t1 = topDict((uint32_t)oCharset, (uint32_t)oEnc, (uint32_t)oCS, privOff[0],
                             (uint32_t)oFDSel, (uint32_t)oFDArr);
    std::string fdarr = cid ? indexOf(fdDicts(privOff)) : std::string();
    if (t1.size() != t0.size() || fdarr.size() != fdarr0.size() || indexOf(st.list) != strings)
        return cfwErrBadDict;
    std::string &o = h->out;
    o.clear();
    o.reserve((size_t)pos);
    o += header;
    o += names;
    o += indexOf({t1});
    o += strings;
    o += gsubrs;
    o += charset;
    o += encoding;
    o += fdselect;
    o += charstrings;
    o += fdarr;
    for (auto &p : privs)
        o += p;
    return cfwSuccess;
}

int cfwEndFont(cfwCtx h, abfTopDict *top)
{
    if (!h || h->state != 2 || !top)
        return cfwErrBadCall;
    if (h->glyphError) {
        int e = h->glyphError;
        h->state = 1;
        return e;
    }
    int r;
    try {
        r = build(h, top);
    } catch (std::bad_alloc &) {
        r = cfwErrNoMemory;
    }
    h->glyphs.clear();
    h->state = r == 0 ? 3 : 1;
    return r;
}

int cfwEndSet(cfwCtx h)
{
    if (!h || h->state != 3)
        return cfwErrBadCall;
    h->state = 0;
    void *dst = h->stm.open ? h->stm.open(&h->stm, CTL_DST_STREAM_ID, h->out.size()) : nullptr;
    if (!dst)
        return cfwErrDstStream;
    size_t done = 0;
    while (done < h->out.size()) {
        size_t chunk = std::min<size_t>(h->out.size() - done, 1 << 20);
        if (h->stm.write(&h->stm, dst, chunk, h->out.data() + done) != chunk)
            return cfwErrDstStream;
        done += chunk;
    }
    std::string().swap(h->out);
    return cfwSuccess;
}
