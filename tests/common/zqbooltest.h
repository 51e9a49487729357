// Glyph fixtures of the boolean operation tests and benchmark, and overlap
// removal of a cubic Bezier outline through the library's entry point.
#pragma once

#include <string>
#include <vector>

#include "zqkern.h"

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
