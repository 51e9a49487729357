// The walk of an assembled result contour from switch point to switch point
// over the segments of the operands, and the routines built on it: result
// boxes (utexvk_), a test point on a result contour (tespvk_), the point in
// result contour test (utiavk_); the tie-break of pieces on one segment or
// inside touching runs (gecovk_, ivolvk_).
#include "kont.h"

#include <cmath>

using namespace kont;

namespace {

// Indexed by code - 30: the end (1 or 2) at which the event of a switch point is picked up on the
// other operand. Code 32 gives kev[2] = 2, code 33 gives kev[3] = 1; pieceof rejects codes outside
// 30 to 34 before indexing.
const integer kev[5] = {1, 1, 2, 1, 2};

// Adds the box of the part from A to B (an arc when arc, with centre M and
// signed radius r) to the box.
void addpart(real ax, real ay, real bx, real by, bool arc, real mx, real my, real r, real &xmn,
             real &xmx, real &ymn, real &ymx)
{
    // The box can only grow here, so the caller has to start it inverted, as utexvk_ does with
    // 1e20 and -1e20.
    real pxn, pxx, pyn, pyx;
    partbox(ax, ay, bx, by, arc, mx, my, r, pxn, pxx, pyn, pyx);
    if (pxn < xmn) xmn = pxn;
    if (pxx > xmx) xmx = pxx;
    if (pyn < ymn) ymn = pyn;
    if (pyx > ymx) ymx = pyx;
}

// Calls f(A, B, segment, radius) for every part of the piece in walk order;
// a chord is passed with segment 0.
template <class F>
void parts(const piece &pc, F f)
{
    integer b = pc.b;
    real mx = XPC(pc.m, b), my = YPC(pc.m, b), nx = XPC(pc.n, b), ny = YPC(pc.n, b);
    // st is 1 or -1 and flips the sign of the radius when a segment is walked backwards, because
    // its ends are then swapped as well.
    real st = (real)pc.istep;
    if (pc.shape == PIECE_CHORD) {
        f(mx, my, nx, ny, 0, 0.f);
        return;
    }
    if (pc.shape == PIECE_DIRECT) {
        f(mx, my, nx, ny, pc.p1, RDI(pc.p1) * st);
        return;
    }
    // Each contour point passed closes one part and opens the next; the last part ends at n. With
    // p1 = 3, p2 = 5 and istep 1 the parts are m to the start of 4 on segment 3, on to the start
    // of 5 on segment 4, then to n on segment 5.
    real ax = mx, ay = my;
    integer sg = pc.p1;
    for (integer i = 0; i < pc.npass; ++i) {
        integer j = passseg(pc, i);
        f(ax, ay, XDI(j), YDI(j), sg, RDI(sg) * st);
        ax = XDI(j);
        ay = YDI(j);
        sg = partseg(pc, i);
    }
    f(ax, ay, nx, ny, sg, RDI(sg) * st);
}

integer gecov(integer m, integer n, integer b, integer isp)
{
    integer idr;
    gecovk_(&m, &n, &b, &isp, &idr);
    return idr;
}

}  // namespace

namespace kont {

// Resolves position q of INDCC into the piece that starts there; q1 and q2 bound the result
// contour. On entry b is the operand of the preceding piece and it is flipped here, so callers
// start with b = 1 and take q in order without gaps. False means an index or code out of range, or
// ends on different contours; pc is then incomplete and b may already be flipped.
bool pieceof(integer q, integer q1, integer q2, integer &b, piece &pc, bool geco2)
{
    integer npu = kont_.npu;
    integer l = INDCC(q);
    if (l < 1 || l > npu) return false;
    integer code = iabs(KPCK(l, b));
    if (code < 30 || code > 34) return false;
    integer e = kev[code - 30];
    integer v = KPCI(l, b);
    if (v < 1 || v > KONT_MAXIV) return false;
    pc.l = l;
    pc.code = code;
    pc.bprev = b;
    b = 3 - b;
    pc.b = b;
    integer s = IVIND(v, e, b);
    if (s < 1 || s > npu) return false;
    integer m = ptat(s, b);
    pc.m = m;
    pc.c = KPCC(m, b);
    pc.p1 = KPCA(m, b);
    // The sign of the code at m holds the walking direction along operand b.
    pc.istep = KPCK(m, b) < 0 ? -1 : 1;
    // After the last switch point comes the first again, which closes the contour.
    integer n = INDCC(q < q2 ? q + 1 : q1);
    if (n < 1 || n > npu) return false;
    pc.n = n;
    pc.p2 = KPCA(n, b);
    if (KPCC(n, b) != pc.c) return false;
    integer c2 = iabs(KPCK(n, b));
    integer ep = c2 > 32 ? 2 : 1;
    integer vn = KPCI(n, b);
    if (vn < 1 || vn > KONT_MAXIV) return false;
    integer t = IVIND(vn, ep, b);
    pc.twice = false;
    if (pc.p2 == pc.p1) {
        // Both ends lie on one segment, so the piece is the short stretch between them or the
        // whole way round. With NOLP(b) below 1 the list positions decide: s = 4 and t = 6 give a
        // direct piece for istep 1 and the way round for istep -1.
        if (NOLP(b) < 1) {
            pc.shape = (t - s) * pc.istep >= 0 ? PIECE_DIRECT : PIECE_AROUND;
        } else {
            integer g = gecov(m, n, b, 0);
            pc.shape = g == 0 ? PIECE_DIRECT : (g == 1 ? PIECE_CHORD : PIECE_AROUND);
        }
    } else {
        pc.shape = PIECE_WALK;
        if (NOLP(b) >= 1 && geco2) {
            integer g = gecov(m, n, b, 1);
            if (g == 1) pc.shape = PIECE_CHORD;
            else if (g == 2) pc.twice = true;
        }
    }
    integer N = nsegs(pc.c);
    integer d = 0;
    if (pc.shape == PIECE_WALK || pc.shape == PIECE_AROUND) {
        // Number of contour points passed. A negative remainder stays negative in C++, hence the
        // added N: p1 = 5, p2 = 2, N = 6, istep 1 turns -3 into 3. On the way round p1 equals p2,
        // so the resulting 0 is replaced by N.
        d = pc.istep > 0 ? pc.p2 - pc.p1 : pc.p1 - pc.p2;
        d = ((d % N) + N) % N;
        if (pc.shape == PIECE_AROUND) d = N;
        if (pc.twice) d += N;
    }
    pc.npass = d;
    return true;
}

// Segment whose start is the i-th point passed, i from 0. Forwards the first is the start of p1 +
// 1, backwards the start of p1 itself, hence i + 1 against -i.
integer passseg(const piece &pc, integer i)
{
    integer f = firstseg(pc.c), N = nsegs(pc.c);
    integer idx = pc.p1 - f + (pc.istep > 0 ? i + 1 : -i);
    return ((idx % N) + N) % N + f;
}

// Segment walked after pass i. Backwards it is the one that ends at the point just passed: from p1
// = 5, pass 0 is the start of 5 and the walk goes on along 4.
integer partseg(const piece &pc, integer i)
{
    if (pc.istep > 0) return passseg(pc, i);
    integer f = firstseg(pc.c), N = nsegs(pc.c);
    integer idx = pc.p1 - f - i - 1;
    return ((idx % N) + N) % N + f;
}

}  // namespace kont

extern "C" {

// Finds niv1 as a negative entry in the event list of operand b and looks whether niv2 is its
// neighbour: 1 when niv1 has PCDIV set and niv2 follows without it, 2 when niv1 has it clear and
// niv2 stands just before, otherwise 0.
int ivolvk_(integer *niv1, integer *niv2, integer *ib, integer *iov)
{
    integer b = *ib;
    *iov = 0;
    integer j = 0;
    for (integer q = 1; q <= kont_.miv; ++q)
        if (JIVC(q, b) == -*niv1) {
            j = q;
            break;
        }
    if (j == 0) return 0;
    if (!PCDIV(j, b)) {
        if (j > 1 && JIVC(j - 1, b) == -*niv2) *iov = 2;
    } else if (j < kont_.miv && JIVC(j + 1, b) == -*niv2 && !PCDIV(j + 1, b)) {
        *iov = 1;
    }
    return 0;
}

// pieceof reads the result as 0 for no change, 1 for a chord, 2 for a further turn round the
// contour. isp 0 is for two points on one segment, isp 1 for points on different ones.
int gecovk_(integer *ind1, integer *ind2, integer *ib, integer *isp, integer *idr)
{
    integer b = *ib, r1 = *ind1, r2 = *ind2;
    *idr = 0;
    integer c1 = KPCK(r1, b), istep = 1;
    if (c1 < 1) {
        istep = -1;
        c1 = -c1;
    }
    integer c2 = iabs(KPCK(r2, b));
    integer e1 = c1 > 32 ? 2 : 1, e2 = c2 > 32 ? 2 : 1;
    real ddb = DBC(r2, b) - DBC(r1, b);
    if (*isp == 0) {
        integer ev1 = KPCI(r1, b) - (c1 == 30 ? 1 : 0);
        integer ev2 = KPCI(r2, b) - (c2 == 30 ? 1 : 0);
        bool step2 = false;
        if (ev1 != ev2) {
            integer iv;
            ivolvk_(&ev1, &ev2, &b, &iv);
            if (iv == 0) {
                if ((real)istep * ddb < 0.f) *idr = 2;
                return 0;
            }
            if (c1 != 30 && c2 != 30) step2 = true;
        }
        if (!step2) {
            integer s1 = IVIND(KPCI(r1, b), e1, b), s2 = IVIND(KPCI(r2, b), e2, b);
            if ((s2 - s1) * istep > 0) {
                // The list puts r2 ahead in walking direction; a DBC difference of the opposite
                // sign contradicts it and yields the chord. With istep 1, s1 = 4, s2 = 5, a ddb of
                // -0.01 gives 1 and 0.01 gives 0.
                if ((real)istep * ddb < 0.f) *idr = 1;
            } else {
                *idr = 2;
            }
            return 0;
        }
    }
    if (c1 == 30 || c2 == 30) return 0;
    integer w[2] = {KPCI(r1, b), KPCI(r2, b)};
    if (w[0] == w[1]) return 0;
    integer S[2][2], G[2][2];
    bool wr[2];
    for (integer i = 0; i < 2; ++i) {
        for (integer k = 0; k < 2; ++k) {
            S[k][i] = IVIND(w[i], k + 1, b);
            if (S[k][i] < 1 || S[k][i] > kont_.npu) return 0;
            G[k][i] = KPCA(ptat(S[k][i], b), b);
        }
        // An event wraps past the contour start when its end 2 is on a lower segment than its end
        // 1, or on the same one with DBC smaller by at least .05. Wrapped numbers are raised below
        // so that plain differences can be compared.
        wr[i] = G[1][i] < G[0][i] ||
                (G[1][i] == G[0][i] &&
                 DBC(ptat(S[1][i], b), b) <= DBC(ptat(S[0][i], b), b) - .05f);
    }
    if (wr[0] && wr[1]) {
        integer g = G[0][0] > G[0][1] ? G[0][0] : G[0][1];
        G[1][0] += g;
        G[1][1] += g;
        if (S[1][1] > S[1][0]) {
            S[0][0] += S[1][1];
            S[1][0] += S[1][1];
        } else {
            S[0][1] += S[1][0];
            S[1][1] += S[1][0];
        }
    } else {
        integer sv = wr[1] ? 1 : 0, cv = 1 - sv;
        integer iv;
        ivolvk_(&w[sv], &w[cv], &b, &iv);
        if (iv == 0) return 0;
        if (wr[0] || wr[1]) {
            if (iv == 1) {
                // A wrapping event on segments 5 and 2 becomes 5 and 7, and its companion on 1 and
                // 2 becomes 6 and 7.
                integer g = G[0][sv];
                G[1][sv] += g;
                G[0][cv] += g;
                G[1][cv] += g;
                integer h = S[0][0] > S[0][1] ? S[0][0] : S[0][1];
                for (integer k = 0; k < 2; ++k)
                    for (integer i = 0; i < 2; ++i)
                        if (S[k][i] < h) S[k][i] += h;
            } else if (iv == 2) {
                G[1][sv] += G[1][cv];
                if (S[0][0] < S[0][1]) S[1][1] += S[0][1];
                else S[1][0] += S[0][0];
            }
        }
    }
    integer dp = G[e2 - 1][1] - G[e1 - 1][0], di = S[e2 - 1][1] - S[e1 - 1][0];
    // Segment order and list order agree if the product is positive, and nothing needs breaking.
    // With istep 1, dp = -1 and di = 2 give 1, while dp = 0 and di = -2 give 2.
    if (dp * di >= 1) return 0;
    if (istep * di > 0) *idr = 1;
    else if (istep * di < 0) *idr = 2;
    return 0;
}

int utexvk_(void)
{
    for (integer r = 1; r <= kont_.nrc; ++r) {
        real xmn = 1e20f, xmx = -1e20f, ymn = 1e20f, ymx = -1e20f;
        integer q1 = r > 1 ? LPCOC(r - 1) + 1 : 1, q2 = LPCOC(r);
        integer b = 1;
        for (integer q = q1; q <= q2; ++q) {
            piece pc;
            if (!pieceof(q, q1, q2, b, pc, true)) break;
            parts(pc, [&](real ax, real ay, real bx, real by, integer sg, real rr) {
                bool arc = sg != 0 && isarc(sg);
                addpart(ax, ay, bx, by, arc, arc ? XMDI(sg) : 0.f, arc ? YMDI(sg) : 0.f, rr, xmn,
                        xmx, ymn, ymx);
            });
        }
        XMXCR(r) = xmx;
        XMNCR(r) = xmn;
        YMXCR(r) = ymx;
        YMNCR(r) = ymn;
    }
    // Contours after nrc are operand contours taken over whole: LPCOC holds the operand contour
    // number here, not a list end.
    for (integer r = kont_.nrc + 1; r <= kont_.noc; ++r) {
        integer o = LPCOC(r);
        XMXCR(r) = XMXCO(o);
        XMNCR(r) = XMNCO(o);
        YMXCR(r) = YMXCO(o);
        YMNCR(r) = YMNCO(o);
    }
    return 0;
}

int tespvk_(integer *i__, real *xt, real *yt)
{
    integer r = *i__;
    if (r > kont_.nrc) {
        integer o = LPCOC(r);
        integer j = LPCOI(o) - 1, je = LPCOI(o);
        integer kd = KDI(j);
        pdhalb_(&XDI(j), &YDI(j), &XDI(je), &YDI(je), &RDI(j), &kd, xt, yt);
        return 0;
    }
    integer q1 = r > 1 ? LPCOC(r - 1) + 1 : 1, q2 = LPCOC(r);
    integer b = 1;
    piece pc;
    // One piece is enough for a test point. If it cannot be resolved, the switch point itself,
    // read from operand 1, is returned.
    if (!pieceof(q1, q1, q2, b, pc, false)) {
        integer l = INDCC(q1);
        *xt = XPC(l, 1);
        *yt = YPC(l, 1);
        return 0;
    }
    real mx = XPC(pc.m, b), my = YPC(pc.m, b), qx, qy;
    integer kd = KDI(pc.p1);
    if (pc.shape == PIECE_DIRECT || pc.shape == PIECE_CHORD) {
        qx = XPC(pc.n, b);
        qy = YPC(pc.n, b);
        if (pc.shape == PIECE_CHORD) kd = 0;
    } else {
        // The first part ends at the first contour point reached: backwards the start of p1
        // itself, forwards the start of the following segment.
        integer j = pc.istep < 0 ? pc.p1 : nextseg(pc.p1, pc.c);
        qx = XDI(j);
        qy = YDI(j);
    }
    real rr = RDI(pc.p1) * (real)pc.istep;
    pdhalb_(&mx, &my, &qx, &qy, &rr, &kd, xt, yt);
    return 0;
}

int utiavk_(real *x, real *y, integer *k, integer *in)
{
    integer r = *k;
    double ang = 0.;
    integer q1 = r > 1 ? LPCOC(r - 1) + 1 : 1, q2 = LPCOC(r);
    integer b = 1;
    real big = 1e10f, zero = 0.f;
    for (integer q = q1; q <= q2; ++q) {
        piece pc;
        if (!pieceof(q, q1, q2, b, pc, true)) break;
        real dw;
        integer k0 = 0;
        // A switch point has its own coordinates in each operand. This straight bridge between the
        // two keeps the path closed, without which the angles would not add up to whole turns.
        wgk_(&XPC(pc.l, pc.bprev), &YPC(pc.l, pc.bprev), &XPC(pc.m, b), &YPC(pc.m, b), &big,
             &zero, &zero, &k0, x, y, &dw);
        ang += dw;
        parts(pc, [&](real ax, real ay, real bx, real by, integer sg, real rr) {
            integer kd = sg != 0 ? KDI(sg) : 0;
            real mx = sg != 0 ? XMDI(sg) : 0.f, my = sg != 0 ? YMDI(sg) : 0.f;
            real d;
            wgk_(&ax, &ay, &bx, &by, &rr, &mx, &my, &kd, x, y, &d);
            ang += d;
        });
    }
    *in = std::fabs((real)ang) > 3.1415927f ? -1 : 1;
    return 0;
}

}  // extern "C"
