// Corner rounding of a ZQ outline in two passes: single corners become
// circular arcs, then double corners (two corners close together, as at a
// stroke end) one common arc each.  The result is built contour by contour
// in the caller's result buffer and moved back into the outline.
#include "zqround.h"

#include <cmath>
#include <vector>

namespace {

integer s_zqtot;

// Contour kind factor and the sense of its corners; 0 when the contour has
// no rotation sense.
integer contour_dreh(integer idreh, integer ilage, integer *fakt)
{
    *fakt = (ilage % 2 == 0) ? 1 : -1;
    // Zero has to be caught first, since the sign test below would turn it into a negative sense.
    // Otherwise ilage 2 with idreh -1 gives -1, and ilage 1 with idreh -1 gives 1.
    if (idreh == 0) return 0;
    return *fakt * (idreh >= 1 ? 1 : -1);
}

void store_extents(real *head, shortint *ke, real *x, real *y, integer n)
{
    // An empty outline gets zero extents, and weite4_ is not called for it.
    real xmin = 0.f, xmax = 0.f, ymin = 0.f, ymax = 0.f;
    if (n > 0) {
        weite4_(ke, x, &n, &xmin, &xmax);
        weite4_(ke, y, &n, &ymin, &ymax);
    }
    head[12] = xmin;
    head[13] = xmax;
    head[14] = ymin;
    head[15] = ymax;
    head[7] = (real)n;
}

}  // namespace

extern "C" {

// Replaces the corner at *i and its successor by one arc of radius rr that touches the line
// between them at (xt, yt). The arc is appended to kk, xx, yy behind *j1, and *i is moved to the
// last point used up, ready for the caller's loop increment.
int doppel1ng_(real *fak, shortint *ke, real *x, real *y, integer *i, integer *koanf,
               integer *koend, real *xt, real *yt, real *rr, shortint *kk, real *xx, real *yy,
               integer *j, integer *j1, integer *drehh, integer *iss, real *tdo, integer *lkxy)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y};
    *iss = 0;
    integer a = *koanf, e = *koend, ic = *i;
    // A negative radius reverses the turning sense, and quarter and full carry that sign into all
    // angles below.
    integer dreh = *drehh * (*rr < 0.f ? -1 : 1);
    real quarter = (real)dreh * 1.5708f, full = (real)dreh * 6.28318f;
    // The last point e repeats the start a, so the successor of e is a + 1, not a. With a = 1 and
    // e = 9, corner 8 gives 9 and 2, corner 9 gives 2 and 3.
    integer i11 = (ic >= e) ? a + 1 : ic + 1;
    integer i22 = (i11 == e) ? a + 1 : (i11 == a + 1 ? a + 2 : ic + 2);
    real c0, s0, d0, c1, s1, d1, c2, s2, d2;
    vekto_(&X(ic), &Y(ic), &X(i11), &Y(i11), &d0, &c0, &s0);
    integer ib = ic;
    // Walks back to the nearest point labelled 11 or more, stepping from a to e - 1 because e is
    // the same place as a. The step limit ends the walk on a contour without such a label.
    for (integer g = 0; g < e - a; ++g) {
        ib = (ib <= a) ? e - 1 : ib - 1;
        if (K(ib) >= 11) break;
    }
    vekto_(&X(ic), &Y(ic), &X(ib), &Y(ib), &d1, &c1, &s1);
    integer ia = i22;
    for (integer g = 0; g < e - a && K(ia) < 11; ++g) ia = (ia >= e) ? a + 1 : ia + 1;
    vekto_(&X(i11), &Y(i11), &X(ia), &Y(ia), &d2, &c2, &s2);
    // Half-angle formula for the axis midway between the two outer edges, with signs taken from
    // the first edge. Edges at 80 and 100 degrees give a cosine sum of -1, so c10 = 0 and s10 = 1,
    // an axis at 90 degrees. fmax keeps rounding errors from putting a negative value under the
    // root.
    real c10 = std::sqrt(std::fmax(0.f, (c1 * c2 - s1 * s2 + 1.f) / 2.f));
    c10 = std::copysign(c10, c1);
    real s10 = std::sqrt(std::fmax(0.f, 1.f - c10 * c10));
    s10 = std::copysign(s10, s1);
    real c00, s00;
    // Picks the normal of the connecting line that points away from the first outer edge. With the
    // line along (1, 0) and that edge along (0, -1) the product is 1 and the normal is (0, 1); a
    // radius of 10 then puts the centre 10 below the touching point.
    if (c1 * s0 - s1 * c0 > 0.f) {
        c00 = -s0;
        s00 = c0;
    } else {
        c00 = s0;
        s00 = -c0;
    }
    real r = *rr;
    real mx = *xt - r * c00, my = *yt - r * s00;
    // Each arc end lies a quarter turn from the direction of travel. Going up and coming back down
    // with dreh 1 gives 0 and -180 degrees; the full turn makes the end 180, so the arc runs the
    // right way round.
    real a0 = std::atan2(-s1, -c1) - quarter, a1 = std::atan2(s2, c2) - quarter;
    if ((real)dreh * (a1 - a0) < 0.f) a1 += full;
    real ax = mx + r * std::cos(a0), ay = my + r * std::sin(a0);
    real bx = mx + r * std::cos(a1), by = my + r * std::sin(a1);
    shortint k14 = 14, k1;
    integer is, ins;
    real ab, xt1, yt1, dd1, dd2;
    pabst_(&X(ic), &Y(ic), &ax, &ay, &ab);
    vtang_(ke, &ib, koend, &d1, &ab, &ax, &ay, &c1, &s1, &r, &xt1, &yt1, &dd1, &is);
    // A negative distance from vtang_ leaves the arc's end point out, and tang1_ can still decline
    // it through ins.
    if (dd1 >= 0.f) {
        tang1_(kk, xx, yy, j1, &ax, &ay, &dd1, tdo, &k1, &ins);
        if (ins) inset1_(kk, xx, yy, j1, &k1, &ax, &ay, lkxy);
    }
    // Five inner points at sixths of the angle, which with the two ends make the 7 points the
    // caller reserves for. From 0 to 180 degrees they lie at 30, 60, 90, 120 and 150.
    for (integer q = 1; q <= 5; ++q) {
        real an = a0 + (real)q * (a1 - a0) / 6.f;
        // Turns the point into the frame of the axis, scales the part along the axis by fak and
        // turns it back. With r = 10 and fak = 0.8 the tip lies 8 from the centre; with parallel
        // edges the arc ends have u = 0 and would not move, so the flattened arc still meets them.
        real u = r * (c10 * std::cos(an) + s10 * std::sin(an));
        real v = r * (c10 * std::sin(an) - s10 * std::cos(an));
        real px = mx + (c10 * u * *fak - s10 * v), py = my + (c10 * v + s10 * u * *fak);
        inset1_(kk, xx, yy, j1, &k14, &px, &py, lkxy);
    }
    pabst_(&X(i11), &Y(i11), &bx, &by, &ab);
    vtang_(ke, &ia, koend, &d2, &ab, &bx, &by, &c2, &s2, &r, &xt1, &yt1, &dd2, &is);
    if (dd2 >= 0.f) {
        tang2_(ke, x, y, koanf, &ic, &i22, koend, kk, xx, yy, j, j1, &bx, &by, &dd2, tdo, &k1,
               &ins);
        if (ins) inset1_(kk, xx, yy, j1, &k1, &bx, &by, lkxy);
    }
    // Stops just before the next point labelled 11 or more, so that the caller's increment lands
    // on it. With ic = 5 and such a label at 7, *i becomes 6; if the search wraps past the start,
    // *i becomes e and ends the contour.
    integer w = i22;
    for (integer g = 0; g < e - a && K(w) < 11; ++g) w = (w >= e) ? a + 1 : w + 1;
    *i = (w < ic) ? e : w - 1;
    return 0;
}

// irun 1 runs the single-corner pass alone, 2 the double-corner pass alone, other values both.
// Corners are coded in the hundreds above the plain label: 113 or 213 is a single corner with the
// sign of its radius, 1xxx the first and 2xxx the second of a pair; label % 100 restores the plain
// one. ista 2 means that some corners stayed unrounded for lack of room.
int lgron1ng_(integer *irun, real *aprfak, real *head, shortint *khead, shortint *ke, real *x,
              real *y, integer *lselect, integer *lkxy, shortint *keke, real *xx, real *yy,
              real *c, real *s, real *g, real *c0, real *s0, real *ds, real *raus, real *rin,
              real *cu, real *tdo, real *uebst, real *ug, real *og, real *faktx, integer *ista)
{
    (void)faktx;
    // Static and shared between calls, so it is cleared on each call and calls must not overlap.
    static integer iset[1000];
    ZqA1<shortint> K{ke}, KK{keke};
    ZqA1<real> X{x}, Y{y}, XX{xx}, YY{yy}, C{c}, S{s};
    ZqA1<integer> L{lselect};
    ZqA1<shortint> H{khead};
    *ista = 0;
    integer n = (integer)head[7];
    s_zqtot = n;
    for (integer q = 0; q < 1000; ++q) iset[q] = 0;
    if (n < 4) {
        *ista = 1;
        return 0;
    }
    // ug and og are squared lengths: ug = 400 gives mina = 20. ausek_ receives the squares,
    // makedoublecorners_ the roots.
    real mina = std::sqrt(*ug), maxa = std::sqrt(*og);
    // Room for one rounding: its arc points (at most 7) and six further points.
    const integer need = 13;
    // Runs anew before each pass, because the first one changes points and count and leaves the
    // directions in c and s out of date. Unselected corners lose their code before the pairs are
    // formed.
    auto mark = [&]() {
        wank4_(&n, ke, x, y, c, s, g, c0, s0, ds);
        ausek_(ke, x, y, &n, khead, raus, rin, cu, ug, og, iset);
        for (integer p = 1; p <= n; ++p)
            if (K(p) > 100 && L(p) == 0) K(p) = (shortint)(K(p) % 100);
        integer st;
        makedoublecorners_(&n, ke, x, y, c, s, g, c0, s0, ds, lselect, khead, &mina, &maxa, &cu[0],
                           &cu[1], &cu[2], &cu[3], &st);
    };
    auto copyout = [&](integer p, shortint lab, integer *j1) {
        real px = X(p), py = Y(p);
        inset1_(keke, xx, yy, j1, &lab, &px, &py, lkxy);
    };
    // The output back into the outline, contour by contour, points with
    // labels above 10 only; with merge, points closer than tdo merged.  A
    // contour left with fewer than 4 points (a small contour rounded away)
    // keeps its points from before the pass.
    auto moveback = [&](integer j1, bool selectmarks, bool merge) {
        // Copies of the old points are needed because writing from the front can overwrite a later
        // contour before its points have to be restored.
        std::vector<shortint> ki(ke, ke + n);
        std::vector<real> xi(x, x + n), yi(y, y + n);
        std::vector<shortint> tk;
        std::vector<real> tx, ty;
        std::vector<integer> tl;
        integer m = 0, icon = 0;
        for (integer q = 1; q <= j1;) {
            // A contour runs up to the next label that is 12 after removing the hundreds.
            integer qe = q + 1;
            while (qe <= j1 && !(KK(qe) > 10 && KK(qe) % 100 == 12)) ++qe;
            ++icon;
            tk.clear();
            tx.clear();
            ty.clear();
            tl.clear();
            for (integer r = q; r < qe; ++r) {
                if (KK(r) <= 10) continue;
                tk.push_back((shortint)(KK(r) % 100));
                tx.push_back(XX(r));
                ty.push_back(YY(r));
                // Pairs waiting for the second pass become the new selection, since the old flags
                // no longer match the point numbers.
                tl.push_back(selectmarks && KK(r) > 1000 ? 1 : 0);
            }
            integer tn = (integer)tk.size();
            if (merge && tn > 0) {
                dopp_(&tn, tk.data(), tx.data(), ty.data(), tdo);
                // dopp_ can change the count, so flags collected per point would no longer line
                // up.
                tl.assign((size_t)tn, 0);
            }
            integer idreh, ilage, a, e, st;
            // khead still describes the outline before the pass, which makes a and e valid in the
            // copies. khupd4_ must therefore run after moveback, not before.
            zq4poi_(khead, &icon, &idreh, &ilage, &a, &e, &st);
            if (tn < 4 && st == 0 && e <= (integer)ki.size()) {
                tk.assign(ki.begin() + (a - 1), ki.begin() + e);
                for (auto &l : tk) l = (shortint)(l % 100);
                tx.assign(xi.begin() + (a - 1), xi.begin() + e);
                ty.assign(yi.begin() + (a - 1), yi.begin() + e);
                tn = e - a + 1;
                tl.assign((size_t)tn, 0);
            }
            for (integer r = 0; r < tn; ++r) {
                ++m;
                K(m) = tk[r];
                X(m) = tx[r];
                Y(m) = ty[r];
                L(m) = tl[r];
            }
            q = qe;
        }
        n = m;
    };
    integer ncon = ((integer)H(1) * 2048 + H(2) - 2) / 6;
    // Range, kind factor and corner sense of a contour: 0, 1 to pass it
    // over, 2 when it has no rotation sense.
    auto contour = [&](integer icon, integer *a, integer *e, integer *fakt, integer *dreh) {
        integer idreh, ilage, st;
        zq4poi_(khead, &icon, &idreh, &ilage, a, e, &st);
        if (st != 0) return 1;
        *dreh = contour_dreh(idreh, ilage, fakt);
        return *dreh == 0 ? 2 : 0;
    };
    // A contour without rotation sense fails the rounding before anything
    // changes (the passes keep the senses of the header).
    for (integer icon = 1; icon <= ncon; ++icon) {
        integer a, e, fakt, dreh;
        if (contour(icon, &a, &e, &fakt, &dreh) == 2) {
            *ista = 1;
            return 0;
        }
    }

    if (*irun != 2) {
        mark();
        integer j1 = 0;
        for (integer icon = 1; icon <= ncon; ++icon) {
            integer a, e, fakt, dreh;
            if (contour(icon, &a, &e, &fakt, &dreh) != 0) continue;
            // Remembers where this contour starts in the result, so that its start point can be
            // set once the end is known.
            integer j = j1 + 1;
            shortint k12 = 12;
            copyout(a, k12, &j1);
            if (e - a + 1 < 4) {
                for (integer p = a + 1; p <= e; ++p) copyout(p, K(p), &j1);
                continue;
            }
            for (integer p = a + 1; p <= e; ++p) {
                integer lab = K(p);
                // Pair corners keep their full code here, so that moveback can turn it into
                // selection flags.
                if (lab <= 100 || lab > 1000) {
                    copyout(p, K(p), &j1);
                    continue;
                }
                // Label 213 on a contour with fakt 1 gives -rin[0], label 113 with fakt -1 gives
                // raus[1].
                real r = (lab > 200) ? -(fakt > 0 ? rin[0] : rin[1]) : (fakt > 0 ? raus[0] : raus[1]);
                // Starts as failed, so that a corner skipped for lack of room is still copied with
                // its plain label below.
                integer iss = 1;
                if (j1 + need < *lkxy) {
                    integer ip = p;
                    eineckng_(ke, x, y, &ip, &a, &e, &r, c, s, g, keke, xx, yy, &j, &j1, &dreh,
                              tdo, &iss, lkxy);
                    if (iss == 0) p = ip;
                } else {
                    *ista = 2;
                }
                if (iss != 0) copyout(p, (shortint)(lab % 100), &j1);
            }
            // The start repeats the last point written, because rounding the closing corner
            // removes its old position from the outline.
            KK(j) = 12;
            XX(j) = XX(j1);
            YY(j) = YY(j1);
        }
        moveback(j1, true, false);
        khupd4_(ke, &n, khead);
        if (*irun == 1) {
            store_extents(head, ke, x, y, n);
            return 0;
        }
    }

    // Double-corner pass.
    mark();
    // The header may have been updated by the first pass, so the contours are counted again.
    ncon = ((integer)H(1) * 2048 + H(2) - 2) / 6;
    for (integer icon = 1; icon <= ncon; ++icon) {
        integer idreh, ilage, a, e, st;
        zq4poi_(khead, &icon, &idreh, &ilage, &a, &e, &st);
        if (st != 0) continue;
        // Single corners left over go back to plain labels; this pass rounds pairs only.
        for (integer p = a; p <= e; ++p)
            if (K(p) > 100 && K(p) < 1000) K(p) = (shortint)(K(p) % 100);
        for (integer p = a + 1; p <= e; ++p) {
            integer q = (p >= e) ? a + 1 : p + 1;
            // A pair is dropped only if neither corner is selected; one selected corner is enough
            // to keep both.
            if (K(p) > 1000 && K(p) < 2000 && K(q) > 2000 && L(p) == 0 && L(q) == 0) {
                K(p) = (shortint)(K(p) % 100);
                K(q) = (shortint)(K(q) % 100);
            }
        }
    }
    integer j1 = 0;
    for (integer icon = 1; icon <= ncon; ++icon) {
        integer a, e, fakt, dreh;
        if (contour(icon, &a, &e, &fakt, &dreh) != 0) continue;
        integer j = j1 + 1;
        shortint k12 = 12;
        if (e - a + 1 >= 4 && K(e) > 1000 && K(e) < 2000 && K(a + 1) > 2000) {
            // The pair spans the contour start: start the contour at its second corner.
            K(a) = K(e);
            // The range without the closing point is turned by one place. With a = 1 and e = 9 the
            // old point 2 becomes the start and the old start moves to 8, so the pair lies at 8
            // and 9 and no longer wraps. The start took the label of e beforehand, so that no 12
            // ends up inside the contour.
            integer a1 = a + 1, em = e - 1;
            rotii2_(&a, &em, &a1, ke);
            rotir4_(&a, &em, &a1, x);
            rotir4_(&a, &em, &a1, y);
            rotir4_(&a, &em, &a1, c);
            rotir4_(&a, &em, &a1, s);
            rotir4_(&a, &em, &a1, g);
            // The closing point is made to repeat the new start before that start is given its
            // label 12.
            K(e) = K(a);
            X(e) = X(a);
            Y(e) = Y(a);
            C(e) = C(a);
            S(e) = S(a);
            K(a) = 12;
        }
        copyout(a, k12, &j1);
        if (e - a + 1 < 4) {
            for (integer p = a + 1; p <= e; ++p) copyout(p, K(p), &j1);
            continue;
        }
        for (integer p = a + 1; p <= e; ++p) {
            integer lab = K(p);
            if (lab < 100) {
                copyout(p, (shortint)(lab % 100), &j1);
                continue;
            }
            if (j1 + need >= *lkxy) {
                *ista = 2;
                copyout(p, (shortint)(lab % 100), &j1);
                continue;
            }
            real rr = 0.f, xt = 0.f, yt = 0.f;
            integer ieck = 0, iss = 0;
            prudop_(ke, x, y, &p, &a, &e, &rr, &xt, &yt, uebst, &ieck, &iss);
            if (iss != 0) {
                copyout(p, (shortint)(lab % 100), &j1);
                continue;
            }
            // A flattened arc is tested a second time with an allowance for the flattening: rr =
            // 20 and aprfak = 0.75 give over = 5. The corners are saved first and put back unless
            // the common arc is still chosen.
            if (*aprfak < 1.f) {
                integer q = (p >= e) ? a + 1 : p + 1;
                real px = X(p), py = Y(p), qx = X(q), qy = Y(q);
                real over = rr * (1.f - *aprfak);
                ieck = 0;
                prudop_(ke, x, y, &p, &a, &e, &rr, &xt, &yt, &over, &ieck, &iss);
                if (ieck != 1 || iss != 0) {
                    X(p) = px;
                    Y(p) = py;
                    X(q) = qx;
                    Y(q) = qy;
                }
                if (iss != 0) {
                    copyout(p, (shortint)(lab % 100), &j1);
                    continue;
                }
            }
            if (ieck == 1) {
                doppel1ng_(aprfak, ke, x, y, &p, &a, &e, &xt, &yt, &rr, keke, xx, yy, &j, &j1,
                           &dreh, &iss, tdo, lkxy);
                continue;
            }
            // The two corners one by one with the pair's radius.
            K(p) = (shortint)(K(p) - 1000);
            // With the 1000 removed, 113 takes the radius as it is and 213 takes it negated.
            real r = (K(p) < 201) ? rr : -rr;
            integer ip = p;
            eineckng_(ke, x, y, &ip, &a, &e, &r, c, s, g, keke, xx, yy, &j, &j1, &dreh, tdo, &iss,
                      lkxy);
            if (iss != 0) {
                copyout(p, (shortint)(K(p) % 100), &j1);
                continue;
            }
            // At the last point there is no following corner left in this loop to round.
            if (p >= e) {
                p = ip;
                continue;
            }
            integer q = p + 1;
            if (K(q) > 2000) K(q) = (shortint)(K(q) - 2000);
            // Room is checked again, since the first arc has already used some of it.
            if (K(q) > 100 && j1 + need < *lkxy) {
                real r2 = (K(q) < 201) ? rr : -rr;
                integer iq = q;
                eineckng_(ke, x, y, &iq, &a, &e, &r2, c, s, g, keke, xx, yy, &j, &j1, &dreh, tdo,
                          &iss, lkxy);
                if (iss != 0) {
                    copyout(q, (shortint)(K(q) % 100), &j1);
                    // Moves past the second corner, which has just been copied, so that it is not
                    // written twice.
                    p = q;
                } else {
                    p = iq;
                }
            } else {
                p = ip;
            }
        }
        KK(j) = 12;
        XX(j) = XX(j1);
        YY(j) = YY(j1);
    }
    // No pairs are left to select, and points closer than tdo are merged now that both passes are
    // done.
    moveback(j1, false, true);
    khupd4_(ke, &n, khead);
    store_extents(head, ke, x, y, n);
    s_zqtot = n;
    return 0;
}

}  // extern "C"
