// A ZQ, BE or QQ outline with its contour header, initial point numbers and
// mark arrays, as the improver's check routines take them, and the call of a
// check with the printed lines captured.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "outlinefonts.h"
#include "zqimprove.h"
#include "zqoutline.h"

struct ImproveRun {
    Outline o;
    std::vector<shortint> kh, od;
    std::vector<real> px, py;
    std::vector<integer> shape;
    integer total = 1000, index = 0, lkhead = 6000;
    // Tolerances by position: extremes, curves, double, channel/inflection,
    // peaks, loops.
    real tol[6] = {0, 0, 0, 0, 0, 0};

    explicit ImproveRun(const Outline &out) : o(out)
    {
        px.assign(total, 0);
        py.assign(total, 0);
        shape.assign(total, -1);
        header();
        od.resize(o.k.size() + 100);
        for (size_t i = 0; i < od.size(); ++i) od[i] = (shortint)(i + 1);
    }
    void header()
    {
        kh.assign(lkhead, 0);
        integer n = o.n(), st;
        fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &lkhead, &st);
    }
    // Room for insertions behind the points (the outline's capacity).
    integer reserve(integer extra)
    {
        size_t n = o.k.size();
        o.k.resize(n + extra);
        o.x.resize(n + extra);
        o.y.resize(n + extra);
        return (integer)(n + extra);
    }
    std::vector<integer> codes() const
    {
        return std::vector<integer>(shape.begin(), shape.begin() + index);
    }
    std::string zq2(integer g, integer num, integer mode)
    {
        integer n = o.n(), lk = n, inumb = 0;
        testing::internal::CaptureStdout();
        imzq2xx_(&inumb, &n, o.k.data(), o.x.data(), o.y.data(), &lk, kh.data(), &lkhead,
                 od.data(), &tol[0], &tol[1], &tol[2], &tol[3], &tol[4], &tol[5], px.data(),
                 py.data(), shape.data(), &total, &index, &g, &num, &mode);
        std::string s = testing::internal::GetCapturedStdout();
        resize(n);
        return s;
    }
    // Room for insertions of the checks that insert (0: the point count).
    integer cap = 0;
    // Arrays of at least the capacity, initial numbers for every slot.
    integer room()
    {
        integer lk = std::max(cap, o.n());
        size_t n = (size_t)o.n();
        o.k.resize(lk);
        o.x.resize(lk);
        o.y.resize(lk);
        for (size_t i = od.size(); i < (size_t)lk; ++i) od.push_back((shortint)(i + 1));
        (void)n;
        return lk;
    }
    std::string zq1(integer g, integer num, integer mode)
    {
        integer n = o.n(), inumb = 0, lk = room();
        testing::internal::CaptureStdout();
        imzq1xx_(&inumb, &n, o.k.data(), o.x.data(), o.y.data(), &lk, kh.data(), &lkhead,
                 od.data(), &tol[0], &tol[1], &tol[2], &tol[3], px.data(), py.data(),
                 shape.data(), &total, &index, &g, &num, &mode);
        std::string s = testing::internal::GetCapturedStdout();
        resize(n);
        return s;
    }
    // BE and QQ routines: 1 imbe1xx_pc, 2 imbe2xx_pc, 4 imqq2xx_pc.
    std::string be(int routine, integer g, integer num, integer mode)
    {
        integer n = o.n(), inumb = 0, lk = room();
        testing::internal::CaptureStdout();
        if (routine == 1)
            imbe1xx_pc(&inumb, &n, o.k.data(), o.x.data(), o.y.data(), kh.data(), &lkhead,
                       od.data(), &tol[0], &tol[1], &tol[2], &tol[3], px.data(), py.data(),
                       shape.data(), &total, &index, &g, &num, &mode, &lk);
        else
            (routine == 2 ? imbe2xx_pc : imqq2xx_pc)(
                &inumb, &n, o.k.data(), o.x.data(), o.y.data(), kh.data(), &lkhead, od.data(),
                &tol[0], &tol[1], &tol[2], &tol[3], &tol[4], &tol[5], px.data(), py.data(),
                shape.data(), &total, &index, &g, &num, &mode, &lk);
        std::string s = testing::internal::GetCapturedStdout();
        resize(n);
        return s;
    }
    void resize(integer n)
    {
        o.k.resize(n);
        o.x.resize(n);
        o.y.resize(n);
    }
};

// Lines of a captured output.
inline std::vector<std::string> lines(const std::string &s)
{
    std::vector<std::string> r;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) r.push_back(l);
    return r;
}

// An open or closed polygon contour from a list of corner points.
inline void polygon(Outline &o, std::initializer_list<std::pair<real, real>> pts, bool close = true)
{
    bool first = true;
    for (auto &p : pts) {
        o.add(first ? 12 : 13, p.first, p.second);
        first = false;
    }
    if (close) o.add(13, pts.begin()->first, pts.begin()->second);
}

// An outline from (label, x, y) triples.
inline Outline pts(std::initializer_list<std::tuple<shortint, real, real>> p)
{
    Outline o;
    for (auto &t : p) o.add(std::get<0>(t), std::get<1>(t), std::get<2>(t));
    return o;
}

// A font glyph's points as they are (BE or QQ).
inline Outline glyphOutline(const velmotest::FontGlyph &g)
{
    Outline o;
    for (size_t i = 0; i < g.k.size(); ++i) o.add(g.k[i], g.x[i], g.y[i]);
    return o;
}

// The ZQ form of a TrueType glyph as the outline store makes it; false when
// the conversion fails.
inline bool zqGlyph(const velmotest::FontGlyph &g, Outline &o)
{
    std::vector<int16_t> k(20000);
    std::vector<float> x(20000), y(20000);
    int32_t n;
    if (!velmotest::zqFromQuadratic(g, k, x, y, &n)) return false;
    o = Outline();
    for (int32_t i = 0; i < n; ++i) o.add(k[i], x[i], y[i]);
    return true;
}

// The ZQ form of a BE glyph (betozq_ with factor 1); false when the glyph is
// empty or the conversion fails.
inline bool zqFromBe(const velmotest::FontGlyph &g, Outline &z)
{
    Outline b = glyphOutline(g);
    if (b.n() == 0) return false;
    integer st, n = b.n(), lk = 6000, cap = 40 * n + 100, nz = 0;
    std::vector<shortint> kh(lk), kz(cap);
    std::vector<real> xz(cap), yz(cap);
    fkhzq_(b.k.data(), b.x.data(), b.y.data(), &n, kh.data(), &lk, &st);
    real one = 1;
    betozq_(kh.data(), &one, b.k.data(), b.x.data(), b.y.data(), kz.data(), xz.data(), yz.data(),
            &cap, &nz, &st);
    if (st) return false;
    z = Outline();
    for (integer i = 0; i < nz; ++i) z.add(kz[i], xz[i], yz[i]);
    return true;
}
