/*
 * Turns font glyphs and hand-made contours into StemGlyph outlines and runs the stem finder on
 * them. GlyfSource and CffSource read a glyph, cut the arrays to the point count and finish in
 * stemClockwise; outline builds a glyph straight from points. The result goes to stemsOfBe or
 * StemRecords::load. The contour header, nesting and colours describe the points as they stand, so
 * stemHeader must run again after points are reordered or turned.
 */
#include "stemtest.h"

#include <algorithm>
#include <cmath>

#include "cff_funcs.h"
#include "glyftables.h"
#include "stemfind.h"
#include "ttglyfbridge.h"
#include "zqkern.h"

namespace velmotest {

// Words 0 and 1 of kh hold its used length in base 2048, and six words per contour follow: 0 and
// 14 give (14 - 2) / 6 = 2 contours. For contour c, word 6c + 4 is the rotation sense, 6c + 5 the
// nesting, 6c + 6 the colour and 6c + 7 the point count.
bool stemHeader(StemGlyph *g)
{
    integer n = g->n(), cap = 6 * n + 8, st = 0;
    g->kh.assign((size_t)cap, 0);
    if (n == 0) return false;
    fkhzq_(g->k.data(), g->x.data(), g->y.data(), &n, g->kh.data(), &cap, &st);
    if (st) return false;
    int32_t nc = (g->kh[0] * 2048 + g->kh[1] - 2) / 6;
    g->nest.assign((size_t)(nc > 0 ? nc : 1), 0);
    g->col.assign((size_t)(nc > 0 ? nc : 1), 0);
    for (int32_t c = 0; c < nc; ++c) {
        g->nest[c] = g->kh[6 * c + 5];
        g->col[c] = g->kh[6 * c + 6];
    }
    return nc > 0;
}

// Contours reordered so that every outer contour is followed by the inner
// contours inside its box (the smallest such outer contour takes each).
static void outerFirst(StemGlyph *g)
{
    int32_t nc = (g->kh[0] * 2048 + g->kh[1] - 2) / 6;
    struct C {
        int32_t first, count, nest;
        float x0, x1, y0, y1;
    };
    std::vector<C> cs;
    int32_t first = 0;
    for (int32_t c = 0; c < nc; ++c) {
        C e = {first, g->kh[6 * c + 7], g->kh[6 * c + 5], 1e30f, -1e30f, 1e30f, -1e30f};
        for (int32_t i = first; i < first + e.count; ++i) {
            e.x0 = std::min(e.x0, g->x[i]);
            e.x1 = std::max(e.x1, g->x[i]);
            e.y0 = std::min(e.y0, g->y[i]);
            e.y1 = std::max(e.y1, g->y[i]);
        }
        cs.push_back(e);
        first += e.count;
    }
    // The outer contour chosen for each inner one, or -1. Odd nesting marks an inner contour; one
    // at depth 3 lies inside the boxes of depths 0 and 2, and the smaller area picks depth 2.
    std::vector<int32_t> owner(cs.size(), -1);
    for (size_t i = 0; i < cs.size(); ++i) {
        if (!(cs[i].nest & 1)) continue;
        float best = 1e38f;
        for (size_t j = 0; j < cs.size(); ++j) {
            if (cs[j].nest & 1) continue;
            const C &o = cs[j];
            float area = (o.x1 - o.x0) * (o.y1 - o.y0);
            if (o.x0 <= cs[i].x0 && o.x1 >= cs[i].x1 && o.y0 <= cs[i].y0 && o.y1 >= cs[i].y1 && area < best) {
                best = area;
                owner[i] = (int32_t)j;
            }
        }
    }
    StemGlyph r;
    auto put = [&](const C &c) {
        for (int32_t i = c.first; i < c.first + c.count; ++i) {
            r.k.push_back(g->k[i]);
            r.x.push_back(g->x[i]);
            r.y.push_back(g->y[i]);
        }
    };
    for (size_t j = 0; j < cs.size(); ++j) {
        // An inner contour with an owner is written right behind it; one without keeps its own
        // turn, so its points are not lost.
        if ((cs[j].nest & 1) && owner[j] >= 0) continue;
        put(cs[j]);
        for (size_t i = 0; i < cs.size(); ++i)
            if (owner[i] == (int32_t)j) put(cs[i]);
    }
    // The header, nesting and colours still describe the old order until the caller rebuilds them.
    g->k = r.k;
    g->x = r.x;
    g->y = r.y;
}

bool stemClockwise(StemGlyph *g)
{
    if (!stemHeader(g)) return false;
    outerFirst(g);
    if (!stemHeader(g)) return false;
    int32_t nc = (g->kh[0] * 2048 + g->kh[1] - 2) / 6;
    // The ranges are 1-based and inclusive: contours of 5 and 4 points are 1 to 5 and 6 to 9.
    integer first = 1;
    for (int32_t c = 0; c < nc; ++c) {
        integer last = first + g->kh[6 * c + 7] - 1;
        if (g->kh[6 * c + 4] > 0) umdre_(&first, &last, g->k.data(), g->x.data(), g->y.data());
        first = last + 1;
    }
    // Turning a contour makes its rotation word stale, so the header is built once more.
    return stemHeader(g);
}

bool stemToZq(const StemGlyph &be, float fact, StemGlyph *zq)
{
    integer n = be.n(), tot = 0, st = 0;
    zq->k.assign((size_t)n, 0);
    zq->x.assign((size_t)n, 0);
    zq->y.assign((size_t)n, 0);
    real f = fact;
    bezq121_(const_cast<shortint *>(be.kh.data()), &f, const_cast<shortint *>(be.k.data()),
             const_cast<real *>(be.x.data()), const_cast<real *>(be.y.data()), zq->k.data(), zq->x.data(),
             zq->y.data(), &n, &tot, &st);
    // Equal point counts are what allow the header, nesting and colours to be copied unchanged.
    if (st || tot != be.n()) return false;
    zq->kh = be.kh;
    zq->nest = be.nest;
    zq->col = be.col;
    return true;
}

struct GlyfSource::Impl {
    GlyfTables t;
    explicit Impl(const std::string &p) : t(p) {}
};

GlyfSource::GlyfSource(const std::string &path) : d(new Impl(path)) {}
GlyfSource::~GlyfSource() { delete d; }
uint32_t GlyfSource::numGlyphs() const { return d->t.ok ? d->t.numGlyphs() : 0; }

bool GlyfSource::glyph(uint32_t gid, StemGlyph *out) const
{
    uint32_t len = 0;
    const uint8_t *p = d->t.glyph(gid, &len);
    // A glyf entry starts with a 10-byte header, so anything shorter holds no outline.
    if (!p || len < 10) return false;
    int32_t cap = 4 * (int32_t)len + 16;
    std::vector<uint8_t> flag((size_t)cap);
    StemGlyph q;
    q.k.assign((size_t)cap, 0);
    q.x.assign((size_t)cap, 0);
    q.y.assign((size_t)cap, 0);
    int16_t st = 0;
    // The result is used as the index of the last point, hence last + 1 in the sizes below.
    int32_t last = getglyfdata(p, len, flag.data(), q.k.data(), q.x.data(), q.y.data(), cap, &st);
    if (last <= 0) return false;
    q.k.resize((size_t)last + 1);
    q.x.resize((size_t)last + 1);
    q.y.resize((size_t)last + 1);
    if (!stemHeader(&q)) return false;
    // The converted outline may differ in length: 30 quadratic points get room for 76, and tot
    // then cuts the arrays.
    integer bcap = 2 * (last + 1) + 16, tot = 0, ista = 0;
    out->k.assign((size_t)bcap, 0);
    out->x.assign((size_t)bcap, 0);
    out->y.assign((size_t)bcap, 0);
    qqtobe_(q.kh.data(), q.k.data(), q.x.data(), q.y.data(), out->k.data(), out->x.data(), out->y.data(), &bcap,
            &tot, &ista);
    if (ista || tot <= 0) return false;
    out->k.resize((size_t)tot);
    out->x.resize((size_t)tot);
    out->y.resize((size_t)tot);
    return stemClockwise(out);
}

struct CffSource::Impl {
    cffuncCtx *pc = nullptr;
    uint32_t n = 0;
};

CffSource::CffSource(const std::string &path) : d(new Impl)
{
    int32_t st = 0;
    d->pc = cff_ctx_new(path.c_str(), &st, nullptr, nullptr);
    // On an error n stays 0 even if a context came back; the destructor still deletes that
    // context.
    if (d->pc && st == 0) d->n = d->pc->pCFFF->nGlyphs;
}

CffSource::~CffSource()
{
    if (d->pc) cff_ctx_delete(d->pc);
    delete d;
}

uint32_t CffSource::numGlyphs() const { return d->n; }

bool CffSource::glyph(uint32_t gid, StemGlyph *out) const
{
    if (!d->pc) return false;
    int32_t cap = 20000, tot = 0, lsb, rsb, tw, x0, x1, y0, y1;
    out->k.assign((size_t)cap, 0);
    out->x.assign((size_t)cap, 0);
    out->y.assign((size_t)cap, 0);
    char name[128];
    // A nonzero return means failure. The metrics and the name are dropped.
    if (get_one_otf_glyph_fast(d->pc, gid, out->k.data(), out->x.data(), out->y.data(), cap, &tot, &lsb, &rsb, &tw,
                               &x0, &x1, &y0, &y1, name, sizeof name))
        return false;
    if (tot <= 0) return false;
    out->k.resize((size_t)tot);
    out->x.resize((size_t)tot);
    out->y.resize((size_t)tot);
    return stemClockwise(out);
}

StemOut::StemOut(int16_t sMax)
{
    // The default sMax of 500 gives 4000 stems: 32000 floats in xy, 16000 entries in ind, and 1000
    // each in indH and indV.
    size_t m = 8 * (size_t)sMax;
    xy.assign(8 * m, 0);
    width.assign(m, 0);
    kind.assign(m, 0);
    ind.assign(4 * m, 0);
    indH.assign(2 * (size_t)sMax, 0);
    indV.assign(2 * (size_t)sMax, 0);
}

void StemRecords::load(const StemGlyph &g, float body)
{
    // The glyph needs its nesting and colours from stemHeader first, and its points must fit the
    // count the records were allocated for.
    int32_t n = g.n();
    inistchar1(&zq, &cu, &di, &ls, &st, &prm, &n, g.k.data(), g.x.data(), g.y.data(), g.nest.data(), g.col.data(),
               &body);
}

StemOut stemsOfBe(const StemGlyph &g, int16_t code, int16_t sMax, float body)
{
    StemOut o(sMax);
    int32_t n = g.n();
    lgestem1neube(&code, g.kh.data(), &n, g.nest.data(), g.col.data(), g.k.data(), g.x.data(), g.y.data(), &o.num,
                  o.xy.data(), o.width.data(), o.kind.data(), o.ind.data(), &sMax, &o.status, &body, &o.numH,
                  o.indH.data(), &o.numV, o.indV.data());
    return o;
}


StemGlyph outline(const std::vector<std::vector<Pt>> &contours)
{
    StemGlyph g;
    for (const auto &c : contours) {
        for (size_t i = 0; i < c.size(); ++i) {
            // The first point is relabelled 12; the closing copy gets the given label, or 13 in
            // place of 12. A rectangle becomes 12, 13, 13, 13, 13. A contour needs at least one
            // point, as c[0] is read.
            g.k.push_back(i == 0 ? 12 : c[i].k);
            g.x.push_back(c[i].x);
            g.y.push_back(c[i].y);
        }
        g.k.push_back(c[0].k == 12 ? 13 : c[0].k);
        g.x.push_back(c[0].x);
        g.y.push_back(c[0].y);
    }
    stemHeader(&g);
    return g;
}

std::vector<Pt> rectCW(float x0, float y0, float x1, float y1)
{
    return {{13, x0, y0}, {13, x0, y1}, {13, x1, y1}, {13, x1, y0}};
}

std::vector<Pt> rectCCW(float x0, float y0, float x1, float y1)
{
    return {{13, x0, y0}, {13, x1, y0}, {13, x1, y1}, {13, x0, y1}};
}

std::vector<Pt> circle(float cx, float cy, float r, bool cw)
{
    std::vector<Pt> c;
    for (int i = 0; i < 8; ++i) {
        // Starts at 135 degrees and steps by 45, so the second point is an extreme: the top when
        // clockwise, otherwise the left.
        double a = (cw ? -1 : 1) * i * M_PI / 4 + M_PI * 3 / 4;
        c.push_back({14, (float)(cx + r * std::cos(a)), (float)(cy + r * std::sin(a))});
    }
    return c;
}


// Points are appended to k, x and y, so this expects a newly made object.
bool AutohintQQInput::load(const FontGlyph &g, float upm)
{
    float f = 15000 / upm;
    for (size_t i = 0; i < g.k.size(); ++i) {
        // Two neighbouring curve points imply one halfway: with upm 1000, f is 15, and x values 0
        // and 100 give 750.
        if (i > 0 && g.k[i] == 14 && g.k[i - 1] == 14) {
            k.push_back(13);
            x.push_back((g.x[i] + g.x[i - 1]) / 2 * f);
            y.push_back((g.y[i] + g.y[i - 1]) / 2 * f);
        }
        k.push_back(g.k[i]);
        x.push_back(g.x[i] * f);
        y.push_back(g.y[i] * f);
    }
    // Must come before min_element and max_element, whose results are dereferenced.
    if (k.empty()) return false;
    kh.assign(6 * 200 + 2, 0);
    integer tot = (integer)k.size(), l = (integer)kh.size(), st = 0;
    fkhzq_(k.data(), x.data(), y.data(), &tot, kh.data(), &l, &st);
    lk = l;
    head.assign(20, 0);
    head[3] = (float)g.gid;
    // The count includes the inserted points.
    head[7] = (float)k.size();
    head[8] = head[10] = g.tw * f;
    head[9] = g.lsb * f;
    head[12] = *std::min_element(x.begin(), x.end());
    head[13] = *std::max_element(x.begin(), x.end());
    head[14] = *std::min_element(y.begin(), y.end());
    head[15] = *std::max_element(y.begin(), y.end());
    return st == 0;
}

} // namespace velmotest
