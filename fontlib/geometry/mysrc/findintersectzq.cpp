// Crossings of ZQ outlines for the improver: contours that cross each other
// (bes221_c_) and contours that cross themselves (bes231_c_ with findsl_c_),
// from the exact crossings of their pieces (straight lines and the arcs of
// the two-arc construction, genau1_c_).  The finders work on a copy and only
// report and mark; the BE finders use the same searches.
#include "zqimprove.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "zqcontour.h"

namespace {

// Tolerances of the exact crossing, fixed by the two searches.
real tgsnit = 0.00001f, tgsni1 = 0.1f, tsnith = 0.1f, tbrsni = 0.1f;

// Loop indexes and the latest crossing, shared by bes221_c_ and findsl_c_ and handed to genau1_c_
// by address. Two searches must therefore not run at the same time or inside one another.
struct FindWork {
    integer a, b, i, j, i0, j0, st, nr;
    real xs, ys;
} fw;

// Fills bx with the smallest x, smallest y, largest x and largest y of the points a to e, both
// included and counted from 1.
void box(real *x, real *y, integer a, integer e, real *bx)
{
    bx[0] = bx[2] = x[a - 1];
    bx[1] = bx[3] = y[a - 1];
    for (integer i = a; i <= e; ++i) {
        bx[0] = std::fmin(bx[0], x[i - 1]);
        bx[2] = std::fmax(bx[2], x[i - 1]);
        bx[1] = std::fmin(bx[1], y[i - 1]);
        bx[3] = std::fmax(bx[3], y[i - 1]);
    }
}

// Gets the first and last point of a contour from the header and drops the other values that
// zq4poi_ returns.
void bounds(shortint *khead, integer icon, integer *a, integer *e)
{
    integer idr, il, st;
    zq4poi_(khead, &icon, &idr, &il, a, e, &st);
}

}  // namespace

extern "C" {

// Compares each piece of one contour with each piece of the other, for contours whose boxes meet.
// It appends to the lists and does not reset nrsnit, so the caller has to set it to 0 first.
int bes221_c_(shortint *ke, real *x, real *y, integer *zqtot, shortint *khead, real *c, real *s,
              real *g, real *c0, real *s0, real *ds, integer *koanz, real *xschnit,
              real *yschnit, integer *index1, integer *index2, integer *lsnit, integer *nrsnit,
              integer *ista)
{
    (void)zqtot;
    (void)c0;
    (void)s0;
    (void)ds;
    *ista = 0;
    // b starts behind a, so each pair of contours is tested once; a single contour gives no pair.
    for (fw.a = 1; fw.a < *koanz; ++fw.a) {
        integer a0, a1;
        bounds(khead, fw.a, &a0, &a1);
        real ba[4];
        box(x, y, a0, a1, ba);
        for (fw.b = fw.a + 1; fw.b <= *koanz; ++fw.b) {
            integer b0, b1;
            bounds(khead, fw.b, &b0, &b1);
            real bb[4];
            box(x, y, b0, b1, bb);
            // Boxes that lie apart cannot hold a common point of the two outlines' points, which
            // spares the piece loops. Boxes that only touch are still searched.
            if (ba[2] < bb[0] || bb[2] < ba[0] || ba[3] < bb[1] || bb[3] < ba[1]) continue;
            for (fw.i = a0 + 1; fw.i <= a1; ++fw.i)
                for (fw.j = b0 + 1; fw.j <= b1; ++fw.j) {
                    // A piece is named by its start point: it runs from i0 to i and from j0 to j.
                    // These start indexes are what the lists return.
                    integer i0 = fw.i - 1, j0 = fw.j - 1;
                    genau1_c_(ke, x, y, c, s, g, &i0, &fw.i, &j0, &fw.j, &tgsnit, &tgsni1,
                              &tsnith, &tbrsni, &fw.xs, &fw.ys, &fw.st);
                    if (fw.st != 0) continue;
                    // With full lists the search stops with ista -1, and the crossings stored so
                    // far stay valid.
                    if (*nrsnit + 1 > *lsnit) {
                        *ista = -1;
                        return 0;
                    }
                    ++*nrsnit;
                    index1[*nrsnit - 1] = i0;
                    index2[*nrsnit - 1] = j0;
                    xschnit[*nrsnit - 1] = fw.xs;
                    yschnit[*nrsnit - 1] = fw.ys;
                }
        }
    }
    return 0;
}

// Tests each pair of pieces of one contour once. Points 1 to 5 form pieces 1 to 4, which makes six
// pairs. Unlike bes221_c_ it sets the count to 0 itself.
int findsl_c_(shortint *ke, real *x, real *y, integer *koanf, integer *koend, real *c, real *s,
              real *g, real *tg, real *tg1, real *tsn, real *tbr, real *xschnit, real *yschnit,
              integer *index1, integer *index2, integer *lsnit, integer *nrsnit, integer *ista)
{
    ZqA1<real> X{x}, Y{y};
    *ista = 0;
    *nrsnit = 0;
    for (fw.i0 = *koanf; fw.i0 <= *koend - 2; ++fw.i0)
        for (fw.j0 = fw.i0 + 1; fw.j0 <= *koend - 1; ++fw.j0) {
            integer i1 = fw.i0 + 1, j1 = fw.j0 + 1;
            genau1_c_(ke, x, y, c, s, g, &fw.i0, &i1, &fw.j0, &j1, tg, tg1, tsn, tbr, &fw.xs,
                      &fw.ys, &fw.st);
            if (fw.st != 0) continue;
            // The common point of neighbouring pieces is no crossing.
            auto near = [&](integer p) {
                return std::fabs(fw.xs - X(p)) < 1.f && std::fabs(fw.ys - Y(p)) < 1.f;
            };
            // Neighbouring pieces always meet at point j0, so a hit less than 1 from it in x and y
            // is ignored. A hit farther away is a real crossing of the two and is kept.
            if (fw.j0 == fw.i0 + 1 && near(fw.j0)) continue;
            // In a closed contour the first and the last piece are neighbours too; they share the
            // start point.
            if (fw.i0 == *koanf && j1 == *koend && near(*koanf)) continue;
            if (*nrsnit >= *lsnit) {
                *ista = -1;
                return 0;
            }
            xschnit[*nrsnit] = fw.xs;
            yschnit[*nrsnit] = fw.ys;
            index1[*nrsnit] = fw.i0;
            index2[*nrsnit] = fw.j0;
            ++*nrsnit;
        }
    return 0;
}

// Runs findsl_c_ contour by contour into small local lists and appends the results to the caller's
// lists, because findsl_c_ starts its count anew in each call.
int bes231_c_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, real *c, real *s,
              real *g, integer *koanz, integer *index1, integer *index2, real *xsnit,
              real *ysnit, integer *lkxysnit, integer *nsnit, integer *ista)
{
    (void)zqtot;
    *ista = 0;
    *nsnit = 0;
    // One contour may have at most 100 crossings, whatever room the caller's lists offer.
    enum { per = 100 };
    real xs[per], ys[per];
    integer i1[per], i2[per], room = per;
    for (integer icon = 1; icon <= *koanz; ++icon) {
        integer a, e, n, st;
        bounds(khead, icon, &a, &e);
        findsl_c_(k, x, y, &a, &e, c, s, g, &tgsnit, &tgsni1, &tsnith, &tbrsni, xs, ys, i1, i2,
                  &room, &n, &st);
        // The -1 for full local lists becomes ista 1. The crossings of this contour are not
        // copied, while those of earlier contours remain in the lists.
        if (st == -1) {
            *ista = 1;
            return 0;
        }
        for (integer m = 0; m < n; ++m) {
            // The caller's lists are checked before each entry, so those already stored survive an
            // overflow.
            if (*nsnit >= *lkxysnit) {
                *ista = 1;
                return 0;
            }
            index1[*nsnit] = i1[m];
            index2[*nsnit] = i2[m];
            xsnit[*nsnit] = xs[m];
            ysnit[*nsnit] = ys[m];
            ++*nsnit;
        }
    }
    return 0;
}

}  // extern "C"

namespace {

// The work copy of an outline with its header, tangent data and crossing lists.
struct Copy {
    std::vector<shortint> k, kh;
    std::vector<real> x, y, c, s, g, c0, s0, ds, xs, ys;
    std::vector<integer> i1, i2;
    // n is the point count of the copy and can change after the copy is made; found must begin at
    // 0 for bes221_c_.
    integer n = 0, lkh = 0, found = 0;
};

// Serves both as the size of the crossing lists and as the limit given to the searches, so the two
// cannot drift apart.
enum { lcross = 1000 };

// Sizes all arrays of the copy in one place and returns false if one allocation fails, so find_zq
// can report it and leave before any search.
bool make_copy(Copy &w, integer room, integer koanz)
{
    try {
        // One place more than room is allocated, so even an empty outline gets arrays with one
        // element.
        size_t m = room > 0 ? (size_t)room + 1 : 1;
        w.k.assign(m, 0);
        for (auto *v : {&w.x, &w.y, &w.c, &w.s, &w.g, &w.c0, &w.s0, &w.ds}) v->assign(m, 0.f);
        w.lkh = 6 * koanz + 12;
        w.kh.assign(w.lkh, 0);
        w.xs.assign(lcross, 0.f);
        w.ys.assign(lcross, 0.f);
        w.i1.assign(lcross, 0);
        w.i2.assign(lcross, 0);
    } catch (...) {
        return false;
    }
    return true;
}

// Does the work for both ZQ finders in a fixed order: copy the outline, build its header, compute
// the tangent data, search, then report and mark. The caller's outline is only read.
void find_zq(bool self, integer *icorrect, shortint *ke, real *x, real *y, integer *zqtot,
             shortint *khead, real *px, real *py, integer *pSharp, integer *iTotal,
             integer *iIndex)
{
    integer koanz = imkoanz_(khead);
    if (koanz <= 0) return;
    Copy w;
    if (!make_copy(w, *zqtot, koanz)) {
        improvemsg_("not enough memory !");
        return;
    }
    // The copy holds exactly zqtot points; the spare place behind them stays 0.
    w.n = *zqtot;
    std::memcpy(w.k.data(), ke, sizeof(shortint) * w.n);
    std::memcpy(w.x.data(), x, sizeof(real) * w.n);
    std::memcpy(w.y.data(), y, sizeof(real) * w.n);
    // The step works on the copy and its count, so the header and the number of contours are taken
    // from the copy afterwards.
    if (self) fluchtweg_(&w.n, w.k.data(), w.x.data(), w.y.data());
    integer st, lc = lcross;
    fkhzq_(w.k.data(), w.x.data(), w.y.data(), &w.n, w.kh.data(), &w.lkh, &st);
    integer nko = imkoanz_(w.kh.data());
    // Both searches read c, s and g, so these must be computed after the last change to the
    // points.
    wank4_(&w.n, w.k.data(), w.x.data(), w.y.data(), w.c.data(), w.s.data(), w.g.data(),
           w.c0.data(), w.s0.data(), w.ds.data());
    if (self)
        bes231_c_(w.k.data(), w.x.data(), w.y.data(), &w.n, w.kh.data(), w.c.data(), w.s.data(),
                  w.g.data(), &nko, w.i1.data(), w.i2.data(), w.xs.data(), w.ys.data(), &lc,
                  &w.found, &st);
    else
        bes221_c_(w.k.data(), w.x.data(), w.y.data(), &w.n, w.kh.data(), w.c.data(), w.s.data(),
                  w.g.data(), w.c0.data(), w.s0.data(), w.ds.data(), &nko, w.xs.data(),
                  w.ys.data(), w.i1.data(), w.i2.data(), &lc, &w.found, &st);
    // A search that stopped on a full list still leaves its crossings in w, and these are reported
    // like the others.
    for (integer m = 0; m < w.found; ++m) {
        improvemsg_(self ? "selfoverlapping contour at x %d y %d" : "two intersecting contours at x %d y %d",
                    (int)w.xs[m], (int)w.ys[m]);
        MarkPoints(px, py, pSharp, iTotal, iIndex, w.xs[m], w.ys[m], self ? 22 : 23);
    }
    // The extra message appears once per call, and only if the caller asked for correction and
    // something was found; icorrect itself is not changed.
    if (w.found > 0 && *icorrect)
        improvemsg_(self ? "seloverlapping contours could NOT be corrected automatically"
                         : "intersecting contours could NOT be corrected automatically");
}

}  // namespace

extern "C" {

// The unnamed parameters are accepted for the caller's sake and not used; no status is returned,
// so results show up as messages and marks.
void find_intersect_zq(integer *, integer *icorrect, shortint *ke, real *x, real *y,
                       integer *zqtot, shortint *khead, integer *, real *px, real *py,
                       integer *pSharp, integer *iTotal, integer *iIndex, integer *)
{
    find_zq(false, icorrect, ke, x, y, zqtot, khead, px, py, pSharp, iTotal, iIndex);
}

void find_selfoverlap_zq(integer *, integer *icorrect, shortint *ke, real *x, real *y,
                         integer *zqtot, shortint *khead, integer *, real *px, real *py,
                         integer *pSharp, integer *iTotal, integer *iIndex, integer *)
{
    find_zq(true, icorrect, ke, x, y, zqtot, khead, px, py, pSharp, iTotal, iIndex);
}

// Clears the indexes and the last crossing left in fw. The tolerances are separate variables and
// keep their values.
void findzq_reset(void) { std::memset(&fw, 0, sizeof fw); }

}  // extern "C"
