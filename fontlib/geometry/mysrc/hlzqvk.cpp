// Result outline writer: the result contours as a ZQ outline in the output
// order, whole operand contours point by point, assembled contours by their
// pieces with corner points at the intersections, operand points too close
// to an intersection dropped and curve points added where an arc or a long
// stretch would lose its shape.  Coordinates are rounded to whole units.
#include "kont.h"

using namespace kont;

namespace {

// Sink for the output points. Once entko_ reports a full table, full stays set and each caller
// leaves its loops on the false result, so hlzqvk_ can turn it into ista = 1 at one place.
struct writer {
    integer ilim, *zqtot;
    shortint *ke;
    real *x, *y;
    integer lx = 0, ly = 0;
    bool full = false;

    // With rec false the point is stored but lx and ly stay at the last recorded point. The curve
    // points put in between are mostly written this way, so a following dapp still compares with
    // the recorded point before them.
    bool app(integer k, real px, real py, bool rec)
    {
        integer ix, iy, ista;
        entko_(&ilim, zqtot, ke, x, y, &k, &px, &py, &ix, &iy, &ista);
        if (ista != 0) {
            full = true;
            return false;
        }
        if (rec) {
            lx = ix;
            ly = iy;
        }
        return true;
    }
    // Drops a point that rounds to the last recorded one and counts this as success. After a
    // recorded (100, 200), a call with (100.3, 199.8) writes nothing.
    bool dapp(integer k, real px, real py)
    {
        if (i_nint(px) == lx && i_nint(py) == ly) return true;
        return app(k, px, py, true);
    }
};

// Squared distance, so the limits in this code are squares too: 625 is 25 units, 2500 is 50, 10000
// is 100 and 40000 is 200.
real d2(real ax, real ay, real bx, real by) { return (ax - bx) * (ax - bx) + (ay - by) * (ay - by); }

// Callers pass the signed radius when they start from the beginning of a stretch and its negative
// when they start from the end, which reverses the direction for the second helper point.
void peps(real px, real py, real r, integer sg, real &ox, real &oy)
{
    real e = 50.f;
    peps_(&px, &py, &r, &XMDI(sg), &YMDI(sg), &e, &ox, &oy);
}

void mid(real ax, real ay, real bx, real by, real r, integer kd, real &ox, real &oy)
{
    pdhalb_(&ax, &ay, &bx, &by, &r, &kd, &ox, &oy);
}

// The walk rules of one piece (walk or around shape) before its end vertex.
bool walkpiece(writer &w, const piece &pc)
{
    integer b = pc.b;
    real mx = XPC(pc.m, b), my = YPC(pc.m, b), nx = XPC(pc.n, b), ny = YPC(pc.n, b);
    real st = (real)pc.istep;
    integer np = pc.npass;
    integer A1 = passseg(pc, 0), A2 = passseg(pc, 1), A3 = passseg(pc, 2);
    integer Z1 = passseg(pc, np - 1), Z2 = passseg(pc, np - 2), Z3 = passseg(pc, np - 3);
    integer s1 = partseg(pc, 0), s2 = partseg(pc, np - 2);
    integer p1 = pc.p1, p2 = pc.p2;
    auto X = [](integer j) { return XDI(j); };
    auto Y = [](integer j) { return YDI(j); };
    auto line = [](integer j) { return !isarc(j); };
    // Changes the label in the segment table itself, so the later tests and writes of this piece,
    // those of the end side included, already see 13.
    auto promote = [](integer a, integer s) {
        if (KZQ(s) == 13 || KZQ(s) == 15) KZQ(a) = 13;
    };
    real ox, oy, ox2, oy2;
    // short pieces
    if (!pc.twice && KZQ(A1) != 13) {
        // One operand point lies between the two intersections. If it is more than 25 units from
        // both, the general rules below take over; otherwise it is kept as a corner or replaced by
        // curve points. On an arc, a point 20 units from m and 150 from n (dn = 22500) is dropped
        // for a single point from mid; beyond 200 units two points from peps are needed.
        if (np == 1) {
            real dm = d2(mx, my, X(A1), Y(A1)), dn = d2(nx, ny, X(A1), Y(A1));
            if (!(dm > 625.f && dn > 625.f)) {
                if (dn > 625.f) {
                    if (dn < 2500.f || line(p2)) return w.dapp(13, X(A1), Y(A1));
                    real r = RDI(p2) * st;
                    if (dn <= 40000.f) {
                        mid(X(A1), Y(A1), nx, ny, r, 1, ox, oy);
                        return w.app(14, ox, oy, false);
                    }
                    peps(X(A1), Y(A1), r, p2, ox, oy);
                    peps(nx, ny, -r, p2, ox2, oy2);
                    return w.app(14, ox, oy, false) && w.app(14, ox2, oy2, false);
                }
                if (dm < 2500.f || line(p1)) return w.dapp(13, X(A1), Y(A1));
                real r = RDI(p1) * st;
                if (dm > 40000.f) {
                    peps(mx, my, r, p1, ox, oy);
                    peps(X(A1), Y(A1), -r, p1, ox2, oy2);
                    return w.app(14, ox, oy, false) && w.app(14, ox2, oy2, false);
                }
                mid(mx, my, X(A1), Y(A1), r, 1, ox, oy);
                return w.app(14, ox, oy, false);
            }
        } else if (np == 2) {
            // Both operand points sit within 25 units of their intersections. On a line they stay
            // as corners. On an arc they are dropped, and the distance between them decides the
            // substitute: two curve points above 200 units, one from 50 to 200, none below 50.
            if (KZQ(A2) != 13 && !(KZQ(A1) == 15 && KZQ(A2) == 15) &&
                d2(mx, my, X(A1), Y(A1)) <= 625.f && d2(nx, ny, X(Z1), Y(Z1)) <= 625.f) {
                if (line(s1)) return w.dapp(13, X(A1), Y(A1)) && w.dapp(13, X(A2), Y(A2));
                real r = RDI(s1) * st;
                real d3 = d2(X(A1), Y(A1), X(Z1), Y(Z1));
                if (d3 > 40000.f) {
                    peps(X(A1), Y(A1), r, s1, ox, oy);
                    peps(X(Z1), Y(Z1), -r, s1, ox2, oy2);
                    return w.app(14, ox, oy, false) && w.app(14, ox2, oy2, false);
                }
                if (d3 >= 2500.f) {
                    mid(X(A1), Y(A1), X(Z1), Y(Z1), r, 1, ox, oy);
                    return w.app(14, ox, oy, false);
                }
                return true;
            }
        }
    }
    // start side
    bool handled = false;
    {
        // The order of this ladder matters, since each branch relies on the earlier ones having
        // failed. Take a first point labelled 14, 20 units from m, with the second 150 units
        // further on: e1 = 400 and e2 = 22500, so the point is dropped and a curve point goes into
        // the stretch between the two, halfway if it is straight.
        real e1 = d2(mx, my, X(A1), Y(A1)), e2 = d2(X(A1), Y(A1), X(A2), Y(A2)),
             e3 = d2(X(A2), Y(A2), X(A3), Y(A3));
        bool keep = true;
        if (KZQ(A1) == 13 && line(p1)) {
        } else if (e1 >= 10000.f && line(p1) && KZQ(A1) == 15) {
            promote(A1, A2);
        } else if (e1 >= 10000.f) {
            if (line(p1)) {
                ox = (mx + X(A1)) * .5f;
                oy = (my + Y(A1)) * .5f;
            } else {
                peps(mx, my, RDI(p1) * st, p1, ox, oy);
            }
            if (!w.app(14, ox, oy, true)) return false;
        } else if (KZQ(A1) == 13) {
        } else if (!line(p1) && KZQ(A1) == 15) {
            promote(A1, A2);
        } else if (e1 >= 625.f && KZQ(A1) == 15) {
            promote(A1, A2);
        } else if (e1 >= 625.f) {
            // hlsrvk_ gives label 0 to the joint between its two arcs, and such joints are not
            // written. Relabelling one as 14 brings it into the output, here because it has enough
            // distance on both sides.
            if (KZQ(A1) == 0 && e2 >= 625.f) KZQ(A1) = 14;
        } else if (KZQ(A1) == 15 && (KZQ(A2) == 13 || KZQ(A2) == 15)) {
            promote(A1, A2);
        } else if (e2 > 10000.f) {
            keep = false;
            if (line(s1)) {
                ox = (X(A1) + X(A2)) * .5f;
                oy = (Y(A1) + Y(A2)) * .5f;
            } else {
                peps(X(A1), Y(A1), RDI(s1) * st, s1, ox, oy);
            }
            if (!w.app(14, ox, oy, true)) return false;
        } else {
            keep = false;
            // The first point is dropped without a substitute, so the second must carry the curve.
            // The new label takes effect when the middle loop reaches that point.
            if (KZQ(A2) == 0 && e3 >= 625.f) KZQ(A2) = 14;
        }
        if (keep && KZQ(A1) != 0) {
            handled = true;
            if (!w.dapp(KZQ(A1), X(A1), Y(A1))) return false;
        }
    }
    // middle
    for (integer i = 1; i <= np - 2; ++i) {
        integer j = passseg(pc, i);
        if (KZQ(j) != 0 && !w.app(KZQ(j), X(j), Y(j), true)) return false;
    }
    // end side
    real e1 = d2(nx, ny, X(Z1), Y(Z1)), e2 = d2(X(Z1), Y(Z1), X(Z2), Y(Z2)),
         e3 = d2(X(Z2), Y(Z2), X(Z3), Y(Z3));
    // Mirrors the start side, but a helper point towards n has to follow Z1 in the output. The
    // branch therefore only clears last, and the point is made after Z1 has been written.
    bool last = true;
    if (KZQ(Z1) == 13 && line(p2)) {
    } else if (e1 >= 10000.f && line(p2) && KZQ(Z1) == 15) {
        promote(Z1, Z2);
    } else if (e1 >= 10000.f) {
        last = false;
    } else if (KZQ(Z1) == 13) {
    } else if (!line(p2) && KZQ(Z1) == 15) {
        promote(Z1, Z2);
    } else if (e1 >= 625.f && KZQ(Z1) == 15) {
        promote(Z1, Z2);
    } else if (e1 >= 625.f) {
        if (KZQ(Z1) == 0 && e2 >= 625.f) KZQ(Z1) = 14;
    } else if (KZQ(Z1) == 15 && (KZQ(Z2) == 13 || KZQ(Z2) == 15)) {
        promote(Z1, Z2);
    } else if (e2 <= 10000.f) {
        // The middle loop has already passed Z2 and skipped it for its label 0, so a new label
        // would come too late and the point is written directly. Returning here leaves Z1 out.
        if (KZQ(Z2) == 0 && e3 >= 625.f) return w.app(14, X(Z2), Y(Z2), false);
        return true;
    } else {
        if (line(s2)) {
            ox = (X(Z1) + X(Z2)) * .5f;
            oy = (Y(Z1) + Y(Z2)) * .5f;
        } else {
            peps(X(Z1), Y(Z1), -RDI(s2) * st, s2, ox, oy);
        }
        return w.app(14, ox, oy, false);
    }
    // With a single passed point Z1 and A1 are the same segment; handled keeps it from being
    // written twice.
    bool isa1 = Z1 == A1;
    if (KZQ(Z1) != 0 && !(isa1 && handled)) {
        if (!w.app(KZQ(Z1), X(Z1), Y(Z1), true)) return false;
    }
    if (!last) {
        if (line(p2)) {
            ox = (X(Z1) + nx) * .5f;
            oy = (Y(Z1) + ny) * .5f;
        } else {
            peps(nx, ny, -RDI(p2) * st, p2, ox, oy);
        }
        if (!w.app(14, ox, oy, true)) return false;
    }
    return true;
}

}  // namespace

extern "C" {

// The count goes up before the limit is tested, so on overflow zqtot ends at ilim + 1 and nothing
// is stored for that point.
int entko_(integer *ilim, integer *zqtot, shortint *ke, real *x, real *y, integer *ki, real *xi,
           real *yi, integer *ix, integer *iy, integer *ista)
{
    *ista = 0;
    ++*zqtot;
    if (*zqtot > *ilim) {
        *ista = 1;
        return 0;
    }
    *ix = i_nint(*xi);
    *iy = i_nint(*yi);
    ke[*zqtot - 1] = (shortint)*ki;
    x[*zqtot - 1] = (real)*ix;
    y[*zqtot - 1] = (real)*iy;
    return 0;
}

int hlzqvk_(integer *ilim, integer *zqtot, shortint *ke, real *x, real *y, integer *ista)
{
    *ista = 0;
    *zqtot = 0;
    writer w{*ilim, zqtot, ke, x, y};
    for (integer l = 1; l <= kont_.noc; ++l) {
        integer r = NRGW(l);
        // The order entry is used as an index into LPCOC, so it is checked against 1 to noc first.
        if (r < 1 || r > kont_.noc) {
            *ista = 1;
            return 0;
        }
        // Numbers above nrc stand for whole operand contours, for which LPCOC gives the operand
        // contour. For the others LPCOC gives the last entry of the contour's run of pieces, the
        // run starting after that of the contour before.
        if (r > kont_.nrc) {
            integer o = LPCOC(r);
            integer f = firstseg(o), g = LPCOI(o);
            // The walk that fills the table stores the label of a contour's closing point in its
            // first segment. It is saved as the label of the closing point written below, while 12
            // stands in to open the contour. A full table only breaks the loop, so the label is
            // put back in that case as well.
            integer kend = KZQ(f);
            KZQ(f) = 12;
            for (integer p = f; p <= g; ++p)
                if (KZQ(p) != 0 && !w.app(KZQ(p), XDI(p), YDI(p), true)) break;
            if (!w.full) w.app(kend, XDI(f), YDI(f), true);
            KZQ(f) = kend;
        } else {
            integer q1 = r > 1 ? LPCOC(r - 1) + 1 : 1, q2 = LPCOC(r);
            integer k = INDCC(q1);
            if (!w.app(12, XPC(k, 1), YPC(k, 1), true)) break;
            integer b = 1;
            for (integer q = q1; q <= q2 && !w.full; ++q) {
                piece pc;
                if (!pieceof(q, q1, q2, b, pc, true)) {
                    *ista = 1;
                    return 0;
                }
                real mx = XPC(pc.m, b), my = YPC(pc.m, b), nx = XPC(pc.n, b),
                     ny = YPC(pc.n, b);
                // The piece before has normally ended on this same corner, and the first piece
                // starts on the point just written with 12. dapp recognises both cases and avoids
                // a double point.
                if (pc.code != 30 && !w.dapp(13, mx, my)) break;
                if (pc.shape == PIECE_DIRECT) {
                    // No operand point lies on this stretch, so an arc would turn into its chord.
                    // From 50 units on it gets one curve point, above 200 units two.
                    real dd = d2(mx, my, nx, ny);
                    if (isarc(pc.p1) && dd >= 2500.f) {
                        real rr = RDI(pc.p1) * (real)pc.istep;
                        real ox, oy, ox2, oy2;
                        if (dd > 40000.f) {
                            peps(mx, my, rr, pc.p1, ox, oy);
                            peps(nx, ny, -rr, pc.p1, ox2, oy2);
                            if (!w.app(14, ox, oy, false) || !w.app(14, ox2, oy2, false)) break;
                        } else {
                            mid(mx, my, nx, ny, rr, 1, ox, oy);
                            if (!w.app(14, ox, oy, false)) break;
                        }
                    }
                } else if (pc.shape == PIECE_WALK || pc.shape == PIECE_AROUND) {
                    if (!walkpiece(w, pc)) break;
                }
                // The last piece brings the walk back to the opening intersection, so this corner
                // also closes the contour.
                if (!w.dapp(13, nx, ny)) break;
            }
        }
        if (w.full) break;
    }
    if (w.full) *ista = 1;
    return 0;
}

}  // extern "C"
