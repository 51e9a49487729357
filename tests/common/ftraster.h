// FreeType renderings of outlines on 256 x 256 grey pixels, for the tests
// that compare a result with the area it should cover.
#pragma once

#include <vector>

namespace ftraster {

struct Raster {
    int w = 256, h = 256;
    std::vector<unsigned char> px = std::vector<unsigned char>(256 * 256, 0);
    // Pixels inked at least half.
    int ink() const;
};

// FreeType's point tags.
enum : char { TagConic = 0, TagOn = 1, TagCubic = 2 };

// An outline in FreeType's terms: tagged points and the last point of every
// contour (FreeType closes contours itself: no closing copies).
struct Outline {
    std::vector<double> x, y;
    std::vector<char> tags;
    std::vector<short> ends;
    void add(double px, double py, char tag);
    // Ends the contour begun after the last end; an empty one is dropped.
    void endContour();
};

// The outline in the box (x0, y0)-(x0 + span, y0 + span), nonzero or
// even-odd fill; an empty outline gives an empty raster.
Raster render(const Outline &o, bool evenodd, double x0, double y0, double span);

// Pixels inked in one raster and not in the other.
int differ(const Raster &a, const Raster &b);

}  // namespace ftraster
