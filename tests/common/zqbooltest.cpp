#include "zqbooltest.h"

#include <sstream>

#include "kont.h"
#include "testfonts.h"

namespace velmotest {

std::vector<BoolGlyph> overlapGlyphs(const std::string &key, const std::string &args,
                                     const std::string &font)
{
    std::string script = std::string(VELMO_TEST_TOOLS) + "/overlap_glyphs.py";
    std::string cmd = "/usr/bin/python3 '" + script + "' " + args;
    std::string out;
    std::vector<BoolGlyph> v;
    if (!cachedCommandOutput(key, cmd, {font, script}, &out)) return v;
    std::istringstream is(out);
    std::string line;
    while (std::getline(is, line)) {
        std::istringstream ls(line);
        BoolGlyph g;
        int ov, n;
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

integer removeOverlapBe(const std::vector<shortint> &k, const std::vector<real> &x,
                        const std::vector<real> &y, std::vector<shortint> &ko,
                        std::vector<real> &xo, std::vector<real> &yo)
{
    std::vector<shortint> kb = k, kh(6000), khz(6000);
    std::vector<real> xb = x, yb = y;
    integer lk = 6000, n = (integer)kb.size(), st;
    fkhzq_(kb.data(), xb.data(), yb.data(), &n, kh.data(), &lk, &st);
    if (st != 0) return st;
    integer cap = 30000, npu = n, nko = 0, lkz = 6000, op = 3;
    std::vector<shortint> kk(cap), kz(cap);
    std::vector<real> xx(cap), yy(cap), xz(cap), yz(cap), c(cap), s(cap), g(cap), c0(cap),
        s0(cap), ds(cap);
    real eps = 10.f;
    hlbeziersub_(kh.data(), kb.data(), xb.data(), yb.data(), &npu, &nko, kk.data(), xx.data(),
                 yy.data(), &cap, khz.data(), &lkz, kz.data(), xz.data(), yz.data(), &cap,
                 c.data(), s.data(), g.data(), c0.data(), s0.data(), ds.data(), &eps, &op, &st);
    if (st != 0) return st;
    ko.assign(kk.begin(), kk.begin() + npu);
    xo.assign(xx.begin(), xx.begin() + npu);
    yo.assign(yy.begin(), yy.begin() + npu);
    return 0;
}

}  // namespace velmotest
