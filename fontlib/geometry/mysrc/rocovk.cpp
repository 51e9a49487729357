// Signed areas of the operand contours (twice the area, positive
// counter-clockwise), arcs counted with the segment between chord and arc.
#include "kont.h"

#include <cmath>

using namespace kont;

extern "C" {

int rocovk_(void)
{
    for (integer i = 1; i <= LCOB(2); ++i) {
        real gx = (XMXCO(i) + XMNCO(i)) * .5f, gy = (YMXCO(i) + YMNCO(i)) * .5f;
        real area = 0.f;
        integer f = firstseg(i), l = LPCOI(i);
        integer j = l;
        for (integer step = 0; step <= l - f; ++step) {
            integer jn = nextseg(j, i);
            real ax = XDI(j), ay = YDI(j), bx = XDI(jn), by = YDI(jn);
            real dara = (ax - gx) * (by - gy) - (ay - gy) * (bx - gx);
            if (isarc(j)) {
                real mx = XMDI(j), my = YMDI(j);
                real adk = (ax - mx) * (by - my) - (ay - my) * (bx - mx);
                real rq = RDI(j) * RDI(j);
                // The sine of the arc's angle can round beyond 1.
                double q = rq > 0.f ? (double)adk / (double)rq : 0.;
                if (q > 1.) q = 1.;
                if (q < -1.) q = -1.;
                dara = dara + rq * (real)std::asin(q) - adk;
            }
            area += dara;
            j = jn;
        }
        DRACOI(i) = area;
    }
    return 0;
}

}  // extern "C"
