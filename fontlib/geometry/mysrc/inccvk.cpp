// Nesting of the contours within each operand: enclosing contours, direct
// parent, orientation role and layer by depth.
#include "kont.h"

#include <cmath>

using namespace kont;

namespace {

// Whether contour j lies along the boundary of contour k over its whole
// length: every probe ends on k's boundary.  Returns 0 when a probe
// decided (*in set), 1 when j lies on k.
integer probe(integer j, integer k, integer *in)
{
    integer f = firstseg(j), l = LPCOI(j);
    for (integer s = f; s <= l; ++s) {
        iniavk_(&XDI(s), &YDI(s), &k, in);
        if (*in != 0) return 0;
    }
    integer best = f;
    real bl = -1.f;
    for (integer s = f; s <= l; ++s) {
        integer sn = nextseg(s, j);
        real dx = XDI(sn) - XDI(s), dy = YDI(sn) - YDI(s);
        real q = dx * dx + dy * dy;
        if (q >= bl) {
            bl = q;
            best = s;
        }
    }
    integer sn = nextseg(best, j);
    real qx = XDI(sn), qy = YDI(sn);
    // Each halving at least halves the chord: the bisection ends within the
    // float exponent range even when the ends coincide.
    for (integer it = 0; it < 300; ++it) {
        real tx, ty;
        pdhalb_(&XDI(best), &YDI(best), &qx, &qy, &RDI(best), &KDI(best), &tx, &ty);
        real dx = qx - tx, dy = qy - ty;
        if (dx * dx + dy * dy < 1.f) return 1;
        iniavk_(&tx, &ty, &k, in);
        if (*in != 0) return 0;
        qx = tx;
        qy = ty;
    }
    return 1;
}

// Removes contour c from the segment and contour tables of the loaded
// operands (boxes and areas move with their contours).
void dropcontour(integer c)
{
    integer f = firstseg(c), l = LPCOI(c), n = l - f + 1;
    integer last = LPCOI(LCOB(2));
    segmentschanged();
    for (integer j = l + 1; j <= last; ++j) {
        integer t = j - n;
        XDI(t) = XDI(j);
        YDI(t) = YDI(j);
        XMDI(t) = XMDI(j);
        YMDI(t) = YMDI(j);
        RDI(t) = RDI(j);
        KDI(t) = KDI(j);
        KZQ(t) = KZQ(j);
    }
    for (integer k = c; k < LCOB(2); ++k) {
        LPCOI(k) = LPCOI(k + 1) - n;
        XMXCO(k) = XMXCO(k + 1);
        XMNCO(k) = XMNCO(k + 1);
        YMXCO(k) = YMXCO(k + 1);
        YMNCO(k) = YMNCO(k + 1);
        DRACOI(k) = DRACOI(k + 1);
    }
    if (c <= LCOB(1)) --LCOB(1);
    --LCOB(2);
}

}  // namespace

extern "C" {

int inccvk_(integer *ista)
{
    *ista = 0;
    for (integer b = 1; b <= 2; ++b) {
        integer c1 = b == 1 ? 1 : LCOB(1) + 1, c2 = b == 1 ? LCOB(1) : LCOB(2);
        if (c2 < c1) continue;
        integer dup = 0;
        for (integer j = c1; j <= c2; ++j) {
            IENCOB(j) = 0;
            IENCOI(j) = 0;
        }
        for (integer j = c1; j <= c2; ++j) {
            real xmx = XMXCO(j) - 1.f, xmn = XMNCO(j) + 1.f;
            real ymx = YMXCO(j) - 1.f, ymn = YMNCO(j) + 1.f;
            integer s = LPCOI(j) - 1;
            if (s < firstseg(j)) s = firstseg(j);
            integer sn = nextseg(s, j);
            real px, py;
            pdhalb_(&XDI(s), &YDI(s), &XDI(sn), &YDI(sn), &RDI(s), &KDI(s), &px, &py);
            for (integer k = c1; k <= c2; ++k) {
                if (k == j) continue;
                if (!(XMXCO(k) >= xmx && XMNCO(k) <= xmn && YMXCO(k) >= ymx && YMNCO(k) <= ymn))
                    continue;
                integer in;
                iniavk_(&px, &py, &k, &in);
                if (in == 0 && probe(j, k, &in) != 0) {
                    // j lies on k along its whole length: two copies of one
                    // contour.  Neither encloses the other; the later copy
                    // is left out of the operand below.
                    in = 1;
                    if (j > k && dup == 0) dup = j;
                }
                if (in == -1) {
                    if (IENCOB(j) >= KONT_MAXENC) {
                        *ista = 1;
                        return 0;
                    }
                    ++IENCOB(j);
                    IAENC(IENCOB(j), j) = k;
                }
            }
        }
        if (dup != 0) {
            dropcontour(dup);
            --b;  // the same operand again, without the copy
            continue;
        }
        integer lay = kont_.ioutl > 0 ? kont_.ioutl : 1;
        for (integer j = c1; j <= c2; ++j) {
            IENCOI(j) = 0;
            for (integer e = 1; e <= IENCOB(j); ++e) {
                integer k = IAENC(e, j);
                if (IENCOB(k) >= IENCOB(j) - 1) {
                    IENCOI(j) = k;
                    break;
                }
            }
            IDPCOI(j) = ((IENCOB(j) / lay) % 2 == 0) ? 1 : -1;
            integer jd = (IENCOB(j) + 1) % lay;
            JDPCOI(j) = jd == 0 ? lay : jd;
        }
    }
    return 0;
}

}  // extern "C"
