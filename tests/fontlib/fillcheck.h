// The nonzero fill of outlines against shapely's for the union tests: glyph
// outlines and their fill as tests/tools/union_oracle.py writes them (kept
// in the test cache), outlines flattened into rings, the symmetric
// difference of two fills by scanlines, and the counters of a fill.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "testfonts.h"
#include "zqbooltest.h"

namespace fillcheck {

using Ring = std::vector<std::pair<double, double>>;

struct Pts {
    std::vector<int16_t> k;
    std::vector<float> x, y;
    void add(int16_t l, float px, float py)
    {
        k.push_back(l);
        x.push_back(px);
        y.push_back(py);
    }
    int n() const { return (int)k.size(); }
};

struct OracleGlyph {
    std::string name;
    bool composite = false;
    double area = 0;
    int counters = 0;
    Pts be, qq;
    std::vector<Ring> fill;
};

struct OracleFont {
    int upem = 0;
    size_t lines = 0;  // glyph lines the oracle wrote
    std::vector<OracleGlyph> glyphs;
};

// The oracle's glyphs of a font (of one shard of its glyph order, or one
// glyph), run once and kept in the build folder: the cases of a shard on
// every road share its output.
inline OracleFont oracle(const std::string &key, const std::string &font, const std::string &which)
{
    OracleFont f;
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/union_oracle.py";
    std::string out;
    if (!velmotest::cachedCommandOutput(key, velmotest::fontToolsPython() + " '" + script + "' '" + font + "' " + which,
                                        {font, script}, &out)) {
        ADD_FAILURE() << "oracle failed for " << font;
        return f;
    }
    // The numbers of a line, read in place (the files are MBs).
    const char *p = out.c_str(), *end = p + out.size();
    if (std::sscanf(p, "glyphs %zu upem %d", &f.lines, &f.upem) != 2 || f.upem <= 0) {
        ADD_FAILURE() << "no glyph count in the oracle of " << font;
        return f;
    }
    p = static_cast<const char *>(std::memchr(p, '\n', (size_t)(end - p)));
    p = p ? p + 1 : end;
    while (p < end) {
        const char *eol = static_cast<const char *>(std::memchr(p, '\n', (size_t)(end - p)));
        if (!eol) eol = end;
        const char *q = p;
        while (q < eol && *q != ' ') ++q;
        OracleGlyph g;
        g.name.assign(p, q);
        char *next = nullptr;
        bool ok = true;
        auto num = [&]() {
            const double v = std::strtod(q, &next);
            if (next == q || next > eol) ok = false;
            q = next;
            return v;
        };
        auto count = [&]() {
            const double v = num();
            if (!(v >= 0 && v < 1e7)) ok = false;
            return ok ? (int)v : 0;
        };
        g.composite = num() != 0;
        g.area = num();
        g.counters = (int)num();
        for (Pts *pts : {&g.be, &g.qq}) {
            const int n = count();
            for (int i = 0; ok && i < n; ++i) {
                const int l = (int)num();
                const float x = (float)num(), y = (float)num();
                pts->add((int16_t)l, x, y);
            }
        }
        const int rings = count();
        for (int r = 0; ok && r < rings; ++r) {
            Ring ring(count());
            for (auto &pt : ring) pt.first = num(), pt.second = num();
            g.fill.push_back(std::move(ring));
        }
        if (ok) f.glyphs.push_back(std::move(g));
        p = eol + 1;
    }
    return f;
}

// Contours of an outline (12 start) as point ranges [first, last].
inline std::vector<std::pair<int, int>> contours(const Pts &o)
{ return contourRanges(o.k); }

// A BE (cubic, 14 controls) or QQ (conic, 14 controls with implied on-curve
// points between two of them) outline as rings, 32 pieces per curve.
inline std::vector<Ring> flatten(const Pts &o, bool cubic)
{
    std::vector<Ring> out;
    for (auto [f, l] : contours(o)) {
        Ring r{{o.x[f], o.y[f]}};
        if (cubic) {
            for (int i = f + 1; i <= l; ++i) {
                if (o.k[i] == 14 && i + 2 <= l) {
                    const double ax = r.back().first, ay = r.back().second;
                    for (int s = 1; s <= 32; ++s) {
                        const double t = s / 32.0, u = 1 - t;
                        r.push_back({u * u * u * ax + 3 * u * u * t * o.x[i] + 3 * u * t * t * o.x[i + 1] +
                                         t * t * t * o.x[i + 2],
                                     u * u * u * ay + 3 * u * u * t * o.y[i] + 3 * u * t * t * o.y[i + 1] +
                                         t * t * t * o.y[i + 2]});
                    }
                    i += 2;
                } else {
                    r.push_back({o.x[i], o.y[i]});
                }
            }
        } else {
            for (int i = f + 1; i <= l; ++i) {
                if (o.k[i] != 14 || i == l) {
                    r.push_back({o.x[i], o.y[i]});
                    continue;
                }
                const double ax = r.back().first, ay = r.back().second;
                double ex = o.x[i + 1], ey = o.y[i + 1];
                if (o.k[i + 1] == 14) {
                    ex = (o.x[i] + o.x[i + 1]) / 2;
                    ey = (o.y[i] + o.y[i + 1]) / 2;
                }
                for (int s = 1; s <= 32; ++s) {
                    const double t = s / 32.0, u = 1 - t;
                    r.push_back({u * u * ax + 2 * u * t * o.x[i] + t * t * ex,
                                 u * u * ay + 2 * u * t * o.y[i] + t * t * ey});
                }
                if (o.k[i + 1] != 14) ++i;
            }
        }
        if (r.size() >= 3) out.push_back(r);
    }
    return out;
}

// Filled spans of a row: crossings with their directions.
struct Crossing {
    double x;
    int dir;
};

// Symmetric difference of the fill of a (nonzero) and of b (even-odd, or
// nonzero with bnonzero) over rows through their common box, and the area
// of b, by the midpoint rule.
inline void compare(const std::vector<Ring> &a, const std::vector<Ring> &b, double *symdiff, double *areab,
             bool bnonzero = false)
{
    double yn = 1e300, yx = -1e300;
    for (auto *s : {&a, &b})
        for (auto &r : *s)
            for (auto &p : r) {
                yn = std::min(yn, p.second);
                yx = std::max(yx, p.second);
            }
    *symdiff = *areab = 0;
    if (!(yx > yn)) return;
    const int rows = 1024;
    const double h = (yx - yn) / rows;
    std::vector<std::vector<Crossing>> ca(rows), cb(rows);
    auto edges = [&](const std::vector<Ring> &s, std::vector<std::vector<Crossing>> &c) {
        for (auto &r : s)
            for (size_t i = 0; i < r.size(); ++i) {
                auto p = r[i], q = r[(i + 1) % r.size()];
                if (p.second == q.second) continue;
                const int dir = q.second > p.second ? 1 : -1;
                if (dir < 0) std::swap(p, q);
                int r0 = (int)std::ceil((p.second - yn) / h - 0.5), r1 = (int)std::ceil((q.second - yn) / h - 0.5);
                r0 = std::max(r0, 0);
                r1 = std::min(r1, rows);
                for (int row = r0; row < r1; ++row) {
                    const double y = yn + (row + 0.5) * h;
                    if (y < p.second || y >= q.second) continue;
                    c[row].push_back({p.first + (q.first - p.first) * (y - p.second) / (q.second - p.second), dir});
                }
            }
    };
    edges(a, ca);
    edges(b, cb);
    for (int row = 0; row < rows; ++row) {
        struct Ev {
            double x;
            int which, dir;
        };
        std::vector<Ev> ev;
        for (auto &c : ca[row]) ev.push_back({c.x, 0, c.dir});
        for (auto &c : cb[row]) ev.push_back({c.x, 1, c.dir});
        std::sort(ev.begin(), ev.end(), [](const Ev &l, const Ev &r) { return l.x < r.x; });
        int wa = 0, nb = 0;
        for (size_t i = 0; i + 1 < ev.size(); ++i) {
            if (ev[i].which == 0) wa += ev[i].dir;
            else nb += bnonzero ? ev[i].dir : 1;
            const bool ina = wa != 0, inb = bnonzero ? nb != 0 : nb % 2 != 0;
            const double w = ev[i + 1].x - ev[i].x;
            if (ina != inb) *symdiff += w * h;
            if (inb) *areab += w * h;
        }
    }
}

// Winding number of the rings (closed polylines) around a point.
inline int winding(const std::vector<Ring> &rs, double px, double py)
{
    int w = 0;
    for (auto &r : rs)
        for (size_t i = 0; i < r.size(); ++i) {
            auto p = r[i], q = r[(i + 1) % r.size()];
            const double c = (q.first - p.first) * (py - p.second) - (px - p.first) * (q.second - p.second);
            if (p.second <= py && q.second > py && c > 0) ++w;
            if (p.second > py && q.second <= py && c < 0) --w;
        }
    return w;
}

// Whether ring a of a clean outline is a counter, a hole of its nonzero
// fill: its enclosed side is empty next to its longest piece while the
// other side is filled; a sliver of less than a hundredth of a square unit
// is none (as the oracle counts).
inline bool isCounter(const std::vector<Ring> &rs, size_t a)
{
    const Ring &r = rs[a];
    double ar = 0, best = 0;
    size_t at = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        auto p = r[i], q = r[(i + 1) % r.size()];
        ar += p.first * q.second - q.first * p.second;
        const double l = std::hypot(q.first - p.first, q.second - p.second);
        if (l > best) best = l, at = i;
    }
    if (std::fabs(ar) < 0.02 || best == 0) return false;
    auto p = r[at], q = r[(at + 1) % r.size()];
    const double mx = (p.first + q.first) / 2, my = (p.second + q.second) / 2;
    // the left normal, towards the enclosed side of a counter-clockwise ring
    const double e = std::min(0.01, best / 8), nx = -(q.second - p.second) / best * e,
                 ny = (q.first - p.first) / best * e, s = ar > 0 ? 1 : -1;
    return winding(rs, mx + s * nx, my + s * ny) == 0 && winding(rs, mx - s * nx, my - s * ny) != 0;
}

// Counters of a clean outline, as the holes of its nonzero fill.
inline int counters(const std::vector<Ring> &rs)
{
    int n = 0;
    for (size_t a = 0; a < rs.size(); ++a) n += isCounter(rs, a);
    return n;
}

// Counters of the rings that touch another ring at a point (within tol of
// one of its points).  Where a notch of a fill narrows to a neck below the
// resolution of the union (its points are whole units of the body of
// 15000) or of the flattened curves of shapely's fill, the fill has there
// a counter touching its outer contour or a notch, as the rounding falls:
// the same fill, counted otherwise.
inline int pinched(const std::vector<Ring> &rs, double tol)
{
    int n = 0;
    for (size_t a = 0; a < rs.size(); ++a) {
        if (!isCounter(rs, a)) continue;
        bool touch = false;
        for (size_t b = 0; b < rs.size() && !touch; ++b)
            for (size_t i = 0; b != a && i < rs[a].size() && !touch; ++i)
                for (const auto &q : rs[b])
                    if (std::hypot(rs[a][i].first - q.first, rs[a][i].second - q.second) <= tol) {
                        touch = true;
                        break;
                    }
        n += touch;
    }
    return n;
}

}  // namespace fillcheck
