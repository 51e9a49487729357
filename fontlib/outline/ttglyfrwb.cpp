// Glyf glyphs drawn into the outline buffer.
#include "rwbdata.h"
#include "ttglyf.h"
#include "ttglyfbridge.h"

// Turns the stored point deltas into absolute positions and sends them to the rwb_data buffer: a
// move for the first point of a contour, then a line or a control call by the on-curve flag, and a
// last call back to the first point. The result is 0 in all cases, null input included.
int16_t ttglyfRwbDrawSimpleGlyph(rwb_data *prwb, const SfntSimpleGlyph *pglyph)
{
    if (!prwb || !pglyph || !pglyph->Points.pPnt || !pglyph->Contours.pCnt)
        return 0;
    const SfntGlyphPoint *pt = pglyph->Points.pPnt;
    uint32_t npts = pglyph->Points.numberOfPoints;
    // The running position goes on from one contour into the next.
    float x = 0, y = 0;
    uint32_t next = 0; // next point whose delta is not yet added
    for (uint32_t ci = 0; ci < pglyph->Contours.numberOfContours; ++ci) {
        const SfntGlyphContour &c = pglyph->Contours.pCnt[ci];
        // Ends the whole loop, and contours drawn before it stay in the buffer.
        if (c.last < c.first || c.last >= npts)
            break;
        // With contours 0-3 and 6-9, points 4 and 5 still move x and y, undrawn.
        for (; next < c.first; ++next) {
            x += pt[next].xoff;
            y += pt[next].yoff;
        }
        float x0 = 0, y0 = 0;
        for (uint32_t i = c.first; i <= c.last; ++i, ++next) {
            x += pt[i].xoff;
            y += pt[i].yoff;
            if (i == c.first) {
                x0 = x;
                y0 = y;
                rwb_draw_moveto(prwb, x, y);
            } else if (pt[i].flags & GLYF_ON_CURVE) {
                rwb_draw_lineto(prwb, x, y);
            } else {
                rwb_draw_cntlto(prwb, x, y);
            }
        }
        if (pt[c.first].flags & GLYF_ON_CURVE)
            rwb_draw_lineto(prwb, x0, y0);
        else
            rwb_draw_cntlto(prwb, x0, y0);
    }
    return 0;
}
