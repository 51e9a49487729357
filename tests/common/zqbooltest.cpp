/*
 * Supplies glyph outlines for the boolean tests and removes overlaps from outlines. overlapGlyphs
 * parses the script's cached text output into BoolGlyph records; removeOverlapBe has fkhzq_ fill
 * w.kh from the outline and then passes both to hlbeziersub_. The work arrays live in one static
 * BoolWork, so calls of removeOverlapBe must not run at the same time.
 */
#include "zqbooltest.h"

#include <sstream>

#include "kont.h"
#include "testfonts.h"

namespace velmotest {

std::vector<BoolGlyph> overlapGlyphs(const std::string &key, const std::string &args,
                                     const std::string &font)
{
    std::string script = std::string(VELMO_TEST_TOOLS) + "/overlap_glyphs.py";
    std::string cmd = velmotest::fontToolsPython() + " '" + script + "' " + args;
    std::string out;
    std::vector<BoolGlyph> v;
    // A failed command yields an empty list, so a loop over the result would check nothing.
    if (!cachedCommandOutput(key, cmd, {font, script}, &out)) return v;
    std::istringstream is(out);
    std::string line;
    while (std::getline(is, line)) {
        std::istringstream ls(line);
        BoolGlyph g;
        int ov, n;
        // Line layout: name, overlap flag, area, point count n, then n triples of label, x and y;
        // a count of 3 is followed by 9 numbers.
        ls >> g.name >> ov >> g.area >> n;
        g.overlap = ov != 0;
        for (int i = 0; i < n; ++i) {
            int l;
            float px, py;
            ls >> l >> px >> py;
            g.k.push_back((shortint)l);
            g.x.push_back(px);
            g.y.push_back(py);
        }
        v.push_back(g);
    }
    return v;
}

namespace {

// The work arrays of removeOverlapBe, kept from call to call (as the
// hidden-lines worker keeps its own): their contents are outputs and
// scratch of the engine, never read before it writes them.
struct BoolWork {
    std::vector<shortint> kb, kh, khz, kk, kz;
    std::vector<real> xb, yb, xx, yy, xz, yz, c, s, g, c0, s0, ds;
};

BoolWork &work()
{
    static BoolWork w;
    return w;
}

template <class T> T *sized(std::vector<T> &v, size_t n)
{
    // Only grows, so after a large outline the array keeps old values past the current result, and
    // its size says nothing about the point count.
    if (v.size() < n) v.resize(n);
    return v.data();
}

}  // namespace

integer removeOverlapBe(const std::vector<shortint> &k, const std::vector<real> &x,
                        const std::vector<real> &y, std::vector<shortint> &ko,
                        std::vector<real> &xo, std::vector<real> &yo)
{
    BoolWork &w = work();
    w.kb.assign(k.begin(), k.end());
    w.xb.assign(x.begin(), x.end());
    w.yb.assign(y.begin(), y.end());
    integer lk = 6000, n = (integer)w.kb.size(), st;
    fkhzq_(w.kb.data(), w.xb.data(), w.yb.data(), &n, sized(w.kh, 6000), &lk, &st);
    // On a non-zero status of either call the out arrays keep what the caller had in them.
    if (st != 0) return st;
    // npu goes in as the input's point count and comes back as the result's, which bounds the
    // copies at the end.
    integer cap = 30000, npu = n, nko = 0, lkz = 6000, op = 3;
    real eps = 4.f;
    hlbeziersub_(w.kh.data(), w.kb.data(), w.xb.data(), w.yb.data(), &npu, &nko, sized(w.kk, cap),
                 sized(w.xx, cap), sized(w.yy, cap), &cap, sized(w.khz, 6000), &lkz,
                 sized(w.kz, cap), sized(w.xz, cap), sized(w.yz, cap), &cap, sized(w.c, cap),
                 sized(w.s, cap), sized(w.g, cap), sized(w.c0, cap), sized(w.s0, cap),
                 sized(w.ds, cap), &eps, &op, &st);
    if (st != 0) return st;
    ko.assign(w.kk.begin(), w.kk.begin() + npu);
    xo.assign(w.xx.begin(), w.xx.begin() + npu);
    yo.assign(w.yy.begin(), w.yy.begin() + npu);
    return 0;
}

}  // namespace velmotest
