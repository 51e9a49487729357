// The work area of the boolean engine, its reset, the small libf2c helpers
// and the segment box shared by the box, grouping and intersection passes
// with its work area of boxes by segment.
#include "kont.h"

#include <cmath>
#include <cstring>

extern "C" {

kont_block kont_;

void kont_reset(void)
{
    std::memset(&kont_, 0, sizeof kont_);
    std::memset(kont::segbx, 0, sizeof kont::segbx);
    kont::segbxready = 0;
}

real r_sign(real a, real b)
{
    real x = a >= 0.f ? a : -a;
    return b >= 0.f ? x : -x;
}

double d_sign(double a, double b)
{
    double x = a >= 0. ? a : -a;
    return b >= 0. ? x : -x;
}

integer i_nint(real x)
{
    return (integer)(x >= 0.f ? std::floor(x + .5f) : -std::floor(.5f - x));
}

}  // extern "C"

namespace kont {

void partbox(real xa, real ya, real xb, real yb, bool arc, real cx, real cy, real r, real &xmn,
             real &xmx, real &ymn, real &ymx)
{
    xmn = xa < xb ? xa : xb;
    xmx = xa < xb ? xb : xa;
    ymn = ya < yb ? ya : yb;
    ymx = ya < yb ? yb : ya;
    if (!arc) return;
    real ra = std::fabs(r);
    bool ccw = r > 0.f;
    if (xa >= cx && xb < cx) {
        if (ccw) ymx = cy + ra; else ymn = cy - ra;
    } else if (xa < cx && xb >= cx) {
        if (ccw) ymn = cy - ra; else ymx = cy + ra;
    }
    if (ya >= cy && yb < cy) {
        if (ccw) xmn = cx - ra; else xmx = cx + ra;
    } else if (ya < cy && yb >= cy) {
        if (ccw) xmx = cx + ra; else xmn = cx - ra;
    }
}

void segbox(integer j, integer je, real &xmn, real &xmx, real &ymn, real &ymx)
{
    partbox(XDI(j), YDI(j), XDI(je), YDI(je), isarc(j), XMDI(j), YMDI(j), RDI(j), xmn, xmx, ymn,
            ymx);
}

segboxrec segbx[KONT_MAXSEG];
integer segbxready = 0;

void boxcontour(integer c)
{
    for (integer j = firstseg(c); j <= LPCOI(c); ++j) {
        segboxrec &b = segbx[j - 1];
        segbox(j, nextseg(j, c), b.xmn, b.xmx, b.ymn, b.ymx);
    }
}

}  // namespace kont
