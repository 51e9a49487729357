// The work area of the boolean engine, its reset, the host's poll, the
// small libf2c helpers and the segment box shared by the box, grouping and
// intersection passes with its work area of boxes by segment.
#include "kont.h"

#include <cmath>
#include <cstring>

namespace {

bool (*pollfn)(void *) = nullptr;
void *pollcontext = nullptr;
bool stopped = false;

}  // namespace

extern "C" {

kont_block kont_;

void kont_reset(void)
{
    std::memset(&kont_, 0, sizeof kont_);
    std::memset(kont::segbx, 0, sizeof kont::segbx);
    kont::segmentschanged();
    kont::dropboxes();
    kont_set_poll(nullptr, nullptr);
}

void kont_set_poll(bool (*poll)(void *context), void *context)
{
    pollfn = poll;
    pollcontext = context;
    stopped = false;
}

bool kont_poll(void)
{
    if (!stopped && pollfn && pollfn(pollcontext)) stopped = true;
    return stopped;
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

namespace {

// The box of partbox as a value, made inline where many boxes are made.
inline segboxrec boxof(real xa, real ya, real xb, real yb, bool arc, real cx, real cy, real r)
{
    segboxrec b;
    b.xmn = xa < xb ? xa : xb;
    b.xmx = xa < xb ? xb : xa;
    b.ymn = ya < yb ? ya : yb;
    b.ymx = ya < yb ? yb : ya;
    if (!arc) return b;
    real ra = std::fabs(r);
    bool ccw = r > 0.f;
    if (xa >= cx && xb < cx) {
        if (ccw) b.ymx = cy + ra; else b.ymn = cy - ra;
    } else if (xa < cx && xb >= cx) {
        if (ccw) b.ymn = cy - ra; else b.ymx = cy + ra;
    }
    if (ya >= cy && yb < cy) {
        if (ccw) b.xmn = cx - ra; else b.xmx = cx + ra;
    } else if (ya < cy && yb >= cy) {
        if (ccw) b.xmx = cx + ra; else b.xmn = cx - ra;
    }
    return b;
}

}  // namespace

void partbox(real xa, real ya, real xb, real yb, bool arc, real cx, real cy, real r, real &xmn,
             real &xmx, real &ymn, real &ymx)
{
    const segboxrec b = boxof(xa, ya, xb, yb, arc, cx, cy, r);
    xmn = b.xmn;
    xmx = b.xmx;
    ymn = b.ymn;
    ymx = b.ymx;
}

void segbox(integer j, integer je, real &xmn, real &xmx, real &ymn, real &ymx)
{
    partbox(XDI(j), YDI(j), XDI(je), YDI(je), isarc(j), XMDI(j), YMDI(j), RDI(j), xmn, xmx, ymn,
            ymx);
}

segboxrec segbx[KONT_MAXSEG];
uint32_t seggen = 0;

namespace {

// The contours and the segment generation of the boxes kept (none for 0).
integer keptn = 0;
uint32_t keptgen = 0;

}  // namespace

void keepboxes(integer n)
{
    keptn = n;
    keptgen = seggen;
}

bool keptboxes(integer n)
{
    return n > 0 && keptn == n && keptgen == seggen;
}

void dropboxes()
{
    keptn = 0;
}

namespace {

// The segment generation in which no contour meets itself, when known.
bool selfcleanknown = false;
uint32_t selfcleangen = 0;

}  // namespace

void markselfclean()
{
    selfcleanknown = true;
    selfcleangen = seggen;
}

bool selfclean()
{
    return selfcleanknown && selfcleangen == seggen;
}

void boxcontour(integer c)
{
    boxcontour(c, segboxrec{0.f, 0.f, 0.f, 0.f});
}

segboxrec boxcontour(integer c, segboxrec from)
{
    const integer f = firstseg(c), l = LPCOI(c);
    for (integer j = f; j <= l; ++j) {
        const integer je = j < l ? j + 1 : f;
        const segboxrec s =
            boxof(XDI(j), YDI(j), XDI(je), YDI(je), isarc(j), XMDI(j), YMDI(j), RDI(j));
        segbx[j - 1] = s;
        if (s.xmn < from.xmn) from.xmn = s.xmn;
        if (s.xmx > from.xmx) from.xmx = s.xmx;
        if (s.ymn < from.ymn) from.ymn = s.ymn;
        if (s.ymx > from.ymx) from.ymx = s.ymx;
    }
    return from;
}

}  // namespace kont
