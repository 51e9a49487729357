// Glyph fixtures of the boolean operation tests and benchmark, and overlap
// removal of a cubic Bezier outline through the library's entry point.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "zqkern.h"

// Contours of an outline as point ranges [first, last]: a contour begins at
// each point labelled 12 (contour start).
template <class Label>
std::vector<std::pair<int, int>> contourRanges(const std::vector<Label> &k)
{
    std::vector<std::pair<int, int>> v;
    const int n = (int)k.size();
    for (int i = 0; i < n; ++i) {
        if (k[i] != 12) continue;
        int e = i + 1;
        while (e < n && k[e] != 12) ++e;
        v.push_back({i, e - 1});
    }
    return v;
}

namespace velmotest {

// A BE outline (12 start, 13 on-curve, 14 control) from
// tests/tools/overlap_glyphs.py: whether its parts overlap and the area of
// its nonzero fill.
struct BoolGlyph {
    std::string name;
    bool overlap = false;
    double area = 0;
    std::vector<shortint> k;
    std::vector<real> x, y;
};

// Runs overlap_glyphs.py with args (kept in the build folder under key,
// made again when font or the script changes).
std::vector<BoolGlyph> overlapGlyphs(const std::string &key, const std::string &args,
                                     const std::string &font);

// Union of the outline with itself (hlbeziersub_): the new outline in the
// out arrays; returns the status.
integer removeOverlapBe(const std::vector<shortint> &k, const std::vector<real> &x,
                        const std::vector<real> &y, std::vector<shortint> &ko,
                        std::vector<real> &xo, std::vector<real> &yo);

}  // namespace velmotest
