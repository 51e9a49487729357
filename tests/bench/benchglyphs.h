// Glyphs of the benchmark fonts chosen by their point count.
#pragma once
#include <cstdlib>
#include <memory>

#include "qzynffotf.h"
#include "qzynoutline.h"
#include "rwbdata.h"

namespace velmobench {

// The glyph of font 0 whose point count is nearest the target (the most
// points for a negative target); its point count in points.
inline unsigned pickGlyph(QZYNffOTF &f, int target, int *points)
{
    const int n = f.numGlyphs(0);
    unsigned best = 0;
    int bestPoints = -1;
    for (int g = 0; g < n; ++g) {
        std::unique_ptr<QZYNOutline> o(f.loadOutline(0, unsigned(g), 0, 0, 1.0, 1.0, 0));
        if (!o)
            continue;
        const int p = rwb_zqtot(o->buffer());
        const bool better = target < 0 ? p > bestPoints : std::abs(p - target) < std::abs(bestPoints - target);
        if (bestPoints < 0 || better) {
            best = unsigned(g);
            bestPoints = p;
        }
    }
    *points = bestPoints;
    return best;
}

} // namespace velmobench
