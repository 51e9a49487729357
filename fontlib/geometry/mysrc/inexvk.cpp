// Contour and operand boxes of the loaded operands, with the marks of the
// operand-2 segments that come near operand 1; the segment boxes they are
// made of stay in the work area of segment boxes.
#include "kont.h"

using namespace kont;

extern "C" {

int inexvk_(void)
{
    for (integer b = 1; b <= 2; ++b) {
        integer c1 = b == 1 ? 1 : LCOB(1) + 1, c2 = b == 1 ? LCOB(1) : LCOB(2);
        if (c2 < c1) continue;
        real bxmn = 1e20f, bxmx = -1e20f, bymn = 1e20f, bymx = -1e20f;
        for (integer c = c1; c <= c2; ++c) {
            const segboxrec cb = boxcontour(c, segboxrec{1e20f, -1e20f, 1e20f, -1e20f});
            const real cxmn = cb.xmn, cxmx = cb.xmx, cymn = cb.ymn, cymx = cb.ymx;
            XMNCO(c) = cxmn;
            XMXCO(c) = cxmx;
            YMNCO(c) = cymn;
            YMXCO(c) = cymx;
            if (cxmn < bxmn) bxmn = cxmn;
            if (cxmx > bxmx) bxmx = cxmx;
            if (cymn < bymn) bymn = cymn;
            if (cymx > bymx) bymx = cymx;
        }
        if (b == 2 && kont_.iblank != 1) {
            for (integer c = c1; c <= c2; ++c)
                for (integer j = firstseg(c); j <= LPCOI(c); ++j) {
                    const segboxrec &s = sbox(j);
                    integer kind = KDI(j) % 10;
                    KDI(j) = boxmeet(s.xmn, s.xmx, kont_.xmnbu[0], kont_.xmxbu[0], s.ymn, s.ymx,
                                     kont_.ymnbu[0], kont_.ymxbu[0])
                                 ? kind + 10
                                 : kind;
                }
        }
        kont_.xmnbu[b - 1] = bxmn - 1.f;
        kont_.xmxbu[b - 1] = bxmx + 1.f;
        kont_.ymnbu[b - 1] = bymn - 1.f;
        kont_.ymxbu[b - 1] = bymx + 1.f;
    }
    return 0;
}

}  // extern "C"
