// Double corners separated by a short, nearly straight run of curve points:
// the run goes and the two corners become a pair for the double-corner
// pass; the selection follows the points by position.
#include "zqround.h"
#include "zynmalloc.h"

#include <cmath>
#include <cstring>

extern "C" {

// Turns pairs of single corners into marked pairs and removes the points between them.
// makedoublecorners_ first saves the positions of the selected points, then lets twosingle2double_
// mark each contour in k, and only afterwards lets zombies_ shrink the arrays. If the count has
// changed, header and tangents are rebuilt and the selection is looked up again from the saved
// positions. Until that removal the indices stay fixed, which the contour loop relies on.
POSITION_LIST *poslist_init(void)
{
    return (POSITION_LIST *)zynmalloc(sizeof(POSITION_LIST));
}

// Grows the list by one entry through a fresh block. Returns 1 for a missing list or failed
// allocation, and the old entries then stay as they were.
integer append_position(POSITION_LIST *p, real x, real y)
{
    if (!p) return 1;
    COORD *n = (COORD *)zynmalloc(sizeof(COORD) * (size_t)(p->num_coords + 1));
    if (!n) return 1;
    if (p->num_coords > 0) std::memcpy(n, p->coord, sizeof(COORD) * (size_t)p->num_coords);
    fifa(&p->coord);
    p->coord = n;
    p->coord[p->num_coords].x = x;
    p->coord[p->num_coords].y = y;
    p->num_coords++;
    return 0;
}

// The coordinates go first because they are reached through p. Only the local copy of the pointer
// is passed on, so the caller must not use its own afterwards.
void poslist_free(POSITION_LIST *p)
{
    if (!p) return;
    fifa(&p->coord);
    fifa(&p);
}

// Compares exactly and ignores tol, so a point has to keep its very coordinates between saving and
// lookup. Points sharing one position all match.
integer is_pos_in_poslist(POSITION_LIST *p, real x, real y, real tol)
{
    (void)tol;
    if (!p) return 0;
    for (integer i = 0; i < p->num_coords; ++i)
        if (p->coord[i].x == x && p->coord[i].y == y) return 1;
    return 0;
}

int twosingle2double_(shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0,
                      real *s0, real *ds, shortint *keke, integer *koanf, integer *koend,
                      integer *ilage, integer *idreh, real *minabst, real *maxabst,
                      real *dphimin, real *dphimax, integer *ista)
{
    (void)ilage;
    (void)dphimax;
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    *ista = 0;
    const integer icurmin = 1, icurmax = 6;
    integer plus = 1;
    // Starting after koanf visits a corner at the closure once, through the closing point, when
    // the last point repeats the first.
    for (integer ipu = *koanf + 1; ipu <= *koend; ++ipu) {
        if (K(ipu) != 113) continue;
        integer p = ipu, ipu1 = 0, icur = 0;
        // Seven steps allow for six curve points and the corner after them. Any code other than 14
        // or 113 breaks the run and leaves ipu1 at 0.
        for (integer st = 0; st < 7; ++st) {
            integer q;
            nextind_(koanf, koend, &plus, &p, &q);
            if (K(q) == 113) {
                ipu1 = q;
                break;
            }
            if (K(q) != 14) break;
            ++icur;
            p = q;
        }
        // Corners that touch directly have no run to remove, and ipu1 equal to ipu means the walk
        // came back round to its own start.
        if (ipu1 == 0 || ipu1 == ipu || icur < icurmin || icur > icurmax) continue;
        real abst;
        pabst_(&X(ipu), &Y(ipu), &X(ipu1), &Y(ipu1), &abst);
        if (abst < *minabst || abst > *maxabst) continue;
        // The allowed bulge grows with the gap: corners 50 apart let run points lie up to 10 off
        // the line joining them.
        real tol = abst / 5.f, win1, win2;
        eckwin_c_(&ipu, koanf, koend, keke, x, y, c, s, g, c0, s0, ds, &win1);
        eckwin_c_(&ipu1, koanf, koend, keke, x, y, c, s, g, c0, s0, ds, &win2);
        // Multiplying by idreh makes the test independent of the contour's direction: with idreh
        // -1 and a minimum of 30, angles of -45 and -50 pass, while 45 fails.
        if (!(win1 * (real)*idreh > *dphimin && win2 * (real)*idreh > *dphimin &&
              std::fabs(win1 + win2) > 2.f * *dphimin))
            continue;
        // A run through the closing point would take the contour's closure.
        bool flat = true;
        p = ipu;
        for (integer st = 0; st < icur; ++st) {
            integer q;
            nextind_(koanf, koend, &plus, &p, &q);
            real ab, cf, sf;
            absta_(&X(q), &Y(q), &X(ipu), &Y(ipu), &X(ipu1), &Y(ipu1), &ab, &cf, &sf);
            if (std::fabs(ab) > tol || q == *koend) flat = false;
            p = q;
        }
        if (!flat) continue;
        p = ipu;
        // The run is cleared in a second walk, since one point off the line must leave all of them
        // untouched.
        for (integer st = 0; st < icur; ++st) {
            integer q;
            nextind_(koanf, koend, &plus, &p, &q);
            K(q) = 0;
            p = q;
        }
        // The marks keep the code modulo 100, so 113 becomes 1113 or 2113 and still reads as 13.
        // Being no longer 113, a marked corner cannot join a second pair.
        K(ipu) = (shortint)(K(ipu) + 1000);
        K(ipu1) = (shortint)(K(ipu1) + 2000);
    }
    return 0;
}

int makedoublecorners_(integer *zqtot, shortint *k, real *x, real *y, real *c, real *s, real *g,
                       real *c0, real *s0, real *ds, integer *selected, shortint *khead,
                       real *minabst, real *maxabst, real *mindegrees_outercon,
                       real *maxdegrees_outercon, real *mindegrees_innercon,
                       real *maxdegrees_innercon, integer *ista)
{
    *ista = 0;
    integer n0 = *zqtot;
    if (n0 <= 0) return 0;
    ZqA1<shortint> H{khead};
    // The header length is two words plus six per contour: words 0 and 14 give (14 - 2) / 6 = 2
    // contours.
    integer ncon = ((integer)H(1) * 2048 + H(2) - 2) / 6;
    POSITION_LIST *pl = poslist_init();
    shortint *keke = (shortint *)zynmalloc(sizeof(shortint) * (size_t)n0);
    // The corner angles need the chords of straight sides too, which the
    // tangent arrays hold only along curve runs: a private copy gets them.
    real *ch = (real *)zynmalloc(sizeof(real) * 3 * (size_t)n0);
    // Failure is reported through ista only; the return value is 0 here too.
    if (!pl || !keke || !ch) {
        poslist_free(pl);
        fifa(&keke);
        fifa(&ch);
        *ista = 1;
        return 0;
    }
    real *cc0 = ch, *cs0 = ch + n0, *cds = ch + 2 * n0;
    std::memcpy(cc0, c0, sizeof(real) * (size_t)n0);
    std::memcpy(cs0, s0, sizeof(real) * (size_t)n0);
    std::memcpy(cds, ds, sizeof(real) * (size_t)n0);
    for (integer i = 0; i < n0; ++i) keke[i] = (shortint)(k[i] % 100);
    // If a position cannot be saved, the whole edit is skipped, because the selection could not be
    // restored afterwards.
    for (integer i = 0; i < n0; ++i)
        if (selected[i] && append_position(pl, x[i], y[i]) != 0) *ista = 1;
    if (*ista == 0) {
        for (integer icon = 1; icon <= ncon; ++icon) {
            integer idreh, ilage, a, e, st;
            zq4poi_(khead, &icon, &idreh, &ilage, &a, &e, &st);
            if (st != 0 || e > n0) continue;
            bool outer = ilage % 2 == 0;
            real *mn = outer ? mindegrees_outercon : mindegrees_innercon;
            real *mx = outer ? maxdegrees_outercon : maxdegrees_innercon;
            // Only edges between two 14s are left out: for codes 13, 14, 14, 13 the first and
            // third edges are computed.
            for (integer p = a; p < e; ++p)
                if (keke[p - 1] != 14 || keke[p] != 14) {
                    integer pn = p + 1;
                    vekto4_(&p, &pn, &a, zqtot, keke, x, y, cc0, cs0, cds);
                }
            twosingle2double_(k, x, y, c, s, g, cc0, cs0, cds, keke, &a, &e, &ilage, &idreh, minabst,
                              maxabst, mn, mx, &st);
        }
        // Removal waits until all contours are done, as it would shift the indices read from
        // khead.
        zombies_(zqtot, k, x, y);
        if (*zqtot != n0) {
            // The codes must be taken again from the shortened k before the header is updated from
            // them.
            for (integer i = 0; i < *zqtot; ++i) keke[i] = (shortint)(k[i] % 100);
            khupd4_(keke, zqtot, khead);
            wank4_(zqtot, k, x, y, c, s, g, c0, s0, ds);
            // Clears the full old length, so no flag remains beyond the new count.
            for (integer i = 0; i < n0; ++i) selected[i] = 0;
            for (integer i = 0; i < *zqtot; ++i)
                selected[i] = is_pos_in_poslist(pl, x[i], y[i], 0.f);
        }
    }
    fifa(&keke);
    fifa(&ch);
    poslist_free(pl);
    return 0;
}

}  // extern "C"
