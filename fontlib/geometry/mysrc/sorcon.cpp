// Contour order matching between two masters: both outlines are brought
// into one hierarchical order (outer contours first, each contour followed
// directly by the contours inside it), and the contours of the second
// outline are reordered level by level so that its contour i belongs to
// contour i of the first, as the weighted classifier finds.  Works on BE
// and ZQ point arrays alike; runs of label-14 points are taken as Bezier
// control points when containment is tested.
#include "elcom.h"
#include "zynmalloc.h"

#include <cmath>
#include <cstring>

namespace {

// sorcon_ drives the work: kochec_ first checks that both headers agree in contour and level
// counts, then consort_ puts the level 0 contours in front. After that, classify finds which
// contours correspond, rewrite moves the points of the second outline, and fkhbenew_ renews its
// header. The same steps repeat one level deeper per pass until every contour is placed. The help
// arrays and iass are shared statics that consort_, classify and rewrite fill in turn, so two
// calls must not overlap.
const integer LKH = 10000;  // points of the help arrays
shortint kh[LKH];
real xh[LKH], yh[LKH];
integer iass[1000];
char text[80];
const integer polycap = 100000;

// The first two header words form one number in base 2048, the header length: two words plus six
// per contour. Words 0 and 14 give 12 / 6 = 2 contours; words 1 and 0 give 2046 / 6 = 341.
integer ncont(const shortint *khead) { return ((integer)khead[0] * 2048 + khead[1] - 2) / 6; }

// a and e are the first and last point, 1-based and inclusive, hence the - 1 at each array access
// and e - a + 1 points per contour. A nonzero st means that the range could not be read.
struct crange {
    integer a, e, dreh, lev, st;
};

crange range(shortint *khead, integer c)
{
    crange r;
    zq4poi_(khead, &c, &r.dreh, &r.lev, &r.a, &r.e, &r.st);
    return r;
}

// Classifies contours a..b of both outlines (their points from a's first to
// b's last) with one retry without the axis direction; status of autosort_.
integer classify(shortint *khead, shortint *k, real *x, real *y, shortint *khhead, shortint *kk,
                 real *xx, real *yy, integer a, integer b, integer *klass)
{
    crange ra = range(khead, a), rb = range(khead, b), sa = range(khhead, a),
           sb = range(khhead, b);
    integer n1 = rb.e - ra.a + 1, n2 = sb.e - sa.a + 1, lc, st;
    autosort_(k + ra.a - 1, x + ra.a - 1, y + ra.a - 1, &n1, kk + sa.a - 1, xx + sa.a - 1,
              yy + sa.a - 1, &n2, klass, &lc, &st, text);
    if (st == 0) return 0;
    real z = 0.f, o1, o2, o3, o4, d;
    // The weights live outside this function, so the old ones are kept in o1 to o4 and put back
    // after the retry, whether or not it succeeds. Without that, later classifications would run
    // with zero weights.
    change_af_weight_(&z, &z, &z, &z, &o1, &o2, &o3, &o4);
    autosort_(k + ra.a - 1, x + ra.a - 1, y + ra.a - 1, &n1, kk + sa.a - 1, xx + sa.a - 1,
              yy + sa.a - 1, &n2, klass, &lc, &st, text);
    change_af_weight_(&o1, &o2, &o3, &o4, &d, &d, &d, &d);
    return st;
}

// Rewrites contours a..b of an outline so that its contour a + i - 1 is its
// former contour a + klass(i) - 1, placed from a's first point.
void rewrite(shortint *khead, shortint *k, real *x, real *y, integer a, integer b,
             const integer *klass)
{
    // With a = 3 and klass = 2, 1, contour 4 is copied first and then contour 3. The points go
    // through the help arrays because source and target overlap. There is no length check here;
    // sorcon_ has made sure that the outline fits into LKH points. The header is left as it was,
    // so the caller has to renew it.
    integer first = range(khead, a).a, n = 0;
    for (integer i = 1; i <= b - a + 1; ++i) {
        crange r = range(khead, a + klass[i - 1] - 1);
        for (integer p = r.a; p <= r.e; ++p, ++n) {
            kh[n] = k[p - 1];
            xh[n] = x[p - 1];
            yh[n] = y[p - 1];
        }
    }
    std::memcpy(k + first - 1, kh, sizeof(shortint) * n);
    std::memcpy(x + first - 1, xh, sizeof(real) * n);
    std::memcpy(y + first - 1, yh, sizeof(real) * n);
}

void boxof(const real *x, const real *y, integer a, integer e, real &x0, real &x1, real &y0,
           real &y1)
{
    // The start values bracket the coordinates expected, -20000 to 60000; points beyond them could
    // leave a start value standing as a box edge. An empty range gives an inverted box.
    x0 = y0 = 60000.f;
    x1 = y1 = -20000.f;
    for (integer p = a; p <= e; ++p) {
        if (x[p - 1] < x0) x0 = x[p - 1];
        if (x[p - 1] > x1) x1 = x[p - 1];
        if (y[p - 1] < y0) y0 = y[p - 1];
        if (y[p - 1] > y1) y1 = y[p - 1];
    }
}

}  // namespace

extern "C" {

int kochec_(shortint *khead, shortint *khhead, integer *ncon, integer *ista)
{
    *ista = 1;
    *ncon = 0;
    integer n1 = ncont(khead), n2 = ncont(khhead);
    shortint *big = n1 > n2 ? khead : khhead;
    integer m = n1 < n2 ? n1 : n2;
    // Contours that only the longer header has are accepted only if their last header word is 1.
    for (integer c = m + 1; c <= (n1 > n2 ? n1 : n2); ++c)
        if (big[6 * c + 1] != 1) return 0;
    integer nc = 0;
    for (integer c = 1; c <= m; ++c)
        if (!(khead[6 * c + 1] == 1 && khhead[6 * c + 1] == 1)) ++nc;
    if (nc == 0) return 0;
    *ncon = nc;
    // Only the first nc contours are compared, so the pairs left out of the count have to stand at
    // the end. Levels 0, 1, 1 against 0, 1, 2 fail at level 1 with two against one. The first
    // level empty in both ends the comparison.
    for (integer lev = 0; lev <= nc; ++lev) {
        integer ca = 0, cb = 0;
        for (integer c = 1; c <= nc; ++c) {
            if (khead[6 * c - 1] == lev) ++ca;
            if (khhead[6 * c - 1] == lev) ++cb;
        }
        if (ca != cb) return 0;
        if (ca == 0) break;
    }
    *ista = 0;
    return 0;
}

int inaus5benew_(integer *koanf, integer *koend, integer *koanf1, integer *koend1, shortint *ke,
                 real *x, real *y, integer *linside)
{
    *linside = 0;
    // A contour does not count as lying inside itself.
    if (*koanf == *koanf1 || *koend == *koend1) return 0;
    real a0, a1, b0, b1, c0, c1, d0, d1;
    boxof(x, y, *koanf, *koend, a0, a1, b0, b1);
    boxof(x, y, *koanf1, *koend1, c0, c1, d0, d1);
    // Only disjoint boxes are turned away here; overlapping ones still need the point test.
    if (c1 < a0 || c0 > a1 || d1 < b0 || d0 > b1) return 0;
    integer n1 = *koend - *koanf + 1, n2 = *koend1 - *koanf1 + 1, n = n1 + n2;
    if (n1 < 2 || n2 < 2) return 0;
    shortint *kc = (shortint *)zynmalloc(sizeof(shortint) * n);
    real *xc = (real *)zynmalloc(sizeof(real) * n), *yc = (real *)zynmalloc(sizeof(real) * n);
    real *xv = (real *)zynmalloc(sizeof(real) * polycap),
         *yv = (real *)zynmalloc(sizeof(real) * polycap),
         *x2 = (real *)zynmalloc(sizeof(real) * polycap),
         *y2 = (real *)zynmalloc(sizeof(real) * polycap);
    if (kc && xc && yc && xv && yv && x2 && y2) {
        real m = 0.f;
        for (integer i = 0; i < n; ++i) {
            integer p = i < n1 ? *koanf + i : *koanf1 + i - n1;
            kc[i] = ke[p - 1];
            xc[i] = x[p - 1];
            yc[i] = y[p - 1];
            if (xc[i] > m) m = xc[i];
            if (yc[i] > m) m = yc[i];
        }
        // Both contours are joined into one list, and label 12 at each start marks where a contour
        // begins. The labels are changed in the copy, not in ke.
        kc[0] = kc[n1] = 12;
        // One common factor brings the largest coordinate to 1000, for instance 0.25 for 4000, so
        // the position of the contours to each other is kept.
        real sc = m > 0.f ? 1000.f / m : 1.f;
        for (integer i = 0; i < n; ++i) {
            xc[i] *= sc;
            yc[i] *= sc;
        }
        integer kopu[3], kopu2[3], st = 0, cap = polycap, two = 2;
        beve_(&n, kc, xc, yc, kopu, xv, yv, &cap, &st);
        if (st == 0) {
            splitvec_(&two, kopu, xv, yv, kopu2, x2, y2, &cap, &st);
        }
        if (st == 0) {
            integer f1 = 1, e1 = kopu2[0], f2 = kopu2[0] + 1, e2 = kopu2[1];
            integer cnt = e2 - f2 + 1, ns = cnt - 1;
            if (ns > 100) ns = 100;
            if (ns >= 1 && e1 > f1) {
                *linside = 1;
                for (integer s = 1; s <= ns; ++s) {
                    // At most 100 points of the second polygon are tested, spread evenly and
                    // without its last point. With 251 points the spacing is 2.5, so the offsets
                    // run 0, 3, 5 up to 248.
                    integer p = f2 + (integer)std::lround((double)(s - 1) * (cnt - 1) / ns);
                    integer io;
                    inaus4_(x2, y2, &f1, &e1, &x2[p - 1], &y2[p - 1], &io);
                    // One sample without the code -1 is enough to deny containment. A failed
                    // allocation or conversion also leaves linside at 0.
                    if (io != -1) {
                        *linside = 0;
                        break;
                    }
                }
            }
        }
    }
    fifa(&kc);
    fifa(&xc);
    fifa(&yc);
    fifa(&xv);
    fifa(&yv);
    fifa(&x2);
    fifa(&y2);
    return 0;
}

int consort_(integer *ilasoll, integer *ncon, shortint *khead, integer *lkhead, shortint *k,
             real *x, real *y, shortint *kkh, real *xxh, real *yyh, integer *lkh,
             integer *icoout, integer *ipout)
{
    integer L = *ilasoll, n = *ncon;
    *icoout = -1;
    *ipout = 0;
    if (n < 1 || n > 1000) return 0;
    static crange r[1001];
    static integer taken[1001];
    for (integer c = 1; c <= n; ++c) {
        r[c] = range(khead, c);
        if (r[c].st != 0) return 0;
        taken[c] = 0;
    }
    integer np = 0, nc = 0;
    bool fits = true;
    // Appends contour c to the help arrays and counts how often it was taken. When lkh is reached,
    // fits turns false and the outline is later left alone.
    auto take = [&](integer c) {
        ++taken[c];
        ++nc;
        for (integer p = r[c].a; p <= r[c].e; ++p) {
            if (np >= *lkh) {
                fits = false;
                return;
            }
            kkh[np] = k[p - 1];
            xxh[np] = x[p - 1];
            yyh[np] = y[p - 1];
            ++np;
        }
    };
    for (integer c = 1; c <= n; ++c) {
        // L = -1 is the opening pass: level 0 goes first and all the rest follows.
        if (L == -1) {
            if (r[c].lev == 0) take(c);
            continue;
        }
        if (r[c].lev > L) continue;
        take(c);
        if (r[c].lev != L) continue;
        // Each contour of level L is followed by the level L + 1 contours inside it. With levels
        // 0, 0, 1, 1, contour 3 inside 2 and 4 inside 1, pass L = 0 gives the order 1, 4, 2, 3.
        for (integer d = 1; d <= n; ++d) {
            if (r[d].lev != L + 1) continue;
            integer in;
            inaus5benew_(&r[c].a, &r[c].e, &r[d].a, &r[d].e, k, x, y, &in);
            if (in) take(d);
        }
    }
    // The counts are taken before the deeper contours are appended, so icoout tells how many
    // contours have their place after this pass.
    integer co = nc, po = np;
    for (integer c = 1; c <= n; ++c)
        if (r[c].lev >= (L == -1 ? 1 : L + 2)) take(c);
    // a contour dropped or taken twice would lose or double points: the
    // outline stays as it is
    bool once = nc == n;
    for (integer c = 1; c <= n; ++c) once = once && taken[c] == 1;
    if (!fits || !once) return 0;
    // The block is written back from the first point of contour 1, which requires the contours to
    // lie together without gaps. Points before it stay untouched.
    integer first = r[1].a;
    std::memcpy(k + first - 1, kkh, sizeof(shortint) * np);
    std::memcpy(x + first - 1, xxh, sizeof(real) * np);
    std::memcpy(y + first - 1, yyh, sizeof(real) * np);
    integer tot = first - 1 + np, st;
    fkhbenew_(k, x, y, &tot, khead, lkhead, &st);
    *icoout = co;
    *ipout = po;
    return 0;
}

int relage_(integer *i, integer *j, shortint *khead, shortint *k, real *x, real *y, integer *kou,
            integer *krl)
{
    (void)k;
    integer a, e, b, f;
    zqanen_(i, khead, &a, &e);
    zqanen_(j, khead, &b, &f);
    real xi0, xi1, yi0, yi1, xj0, xj1, yj0, yj1;
    boxof(x, y, a, e, xi0, xi1, yi0, yi1);
    boxof(x, y, b, f, xj0, xj1, yj0, yj1);
    // Later tests override earlier ones. Code 1 means that i is shifted towards larger values, 2
    // that j is, 0 equal extents, 3 that one strictly encloses the other, 5 that i lies wholly
    // beyond j, and 6 the reverse. Extents 200 to 300 against 0 to 100 first get 1, then 5;
    // extents that merely touch keep 1 or 2.
    auto code = [](real mxi, real mni, real mxj, real mnj) {
        integer c = 0;
        if (mxi >= mxj && mni >= mnj) c = 1;
        if (mxj >= mxi && mnj >= mni) c = 2;
        if (mxi == mxj && mni == mnj) c = 0;
        if ((mxi > mxj && mni < mnj) || (mxj > mxi && mnj < mni)) c = 3;
        if (mni > mxj) c = 5;
        if (mnj > mxi) c = 6;
        return c;
    };
    *kou = code(yi1, yi0, yj1, yj0);
    *krl = code(xi1, xi0, xj1, xj0);
    return 0;
}

int kchec_(shortint *khead, shortint *k, real *x, real *y, shortint *khhead, shortint *kk,
           real *xx, real *yy, integer *ncon, integer *i, integer *j, integer *ista)
{
    *ista = 0;
    for (integer a = 1; a < *ncon; ++a)
        for (integer b = a + 1; b <= *ncon; ++b) {
            if (khead[6 * a - 1] != khead[6 * b - 1]) continue;
            integer ou1, rl1, ou2, rl2;
            relage_(&a, &b, khead, k, x, y, &ou1, &rl1);
            relage_(&a, &b, khhead, kk, xx, yy, &ou2, &rl2);
            integer po = ou1 * ou2, pr = rl1 * rl2;
            // A product of 30 can only be 5 * 6, so the pair has swapped sides between the
            // masters. A product of 2 is an opposite shift, which counts unless both masters
            // separate the pair on the other axis (25, 30 or 36). A sum of 7 is 1 + 6 or 2 + 5, a
            // shift one way against a full separation the other way.
            if (po == 30 || pr == 30 || (pr == 2 && po <= 24) || (po == 2 && pr <= 24) ||
                ou1 + ou2 == 7 || rl1 + rl2 == 7) {
                *i = a;
                *j = b;
                *ista = 1;
                return 0;
            }
        }
    return 0;
}

int sorcon_(shortint *khead, shortint *k, real *x, real *y, shortint *khhead, shortint *kk,
            real *xx, real *yy, integer *ista, integer *lkhead)
{
    *ista = 0;
    integer n, st;
    kochec_(khead, khhead, &n, &st);
    if (st != 0) {
        *ista = 1;
        return 0;
    }
    {
        // a flagged pair is not an error: the order matching goes on
        integer fi, fj, fs;
        kchec_(khead, k, x, y, khhead, kk, xx, yy, &n, &fi, &fj, &fs);
    }
    // These limits protect iass and the help arrays, which the later steps index without checks of
    // their own.
    if (n > 1000 || range(khead, n).e > LKH || range(khhead, n).e > LKH ||
        range(khead, 1).st || range(khhead, 1).st) {
        *ista = 1;
        return 0;
    }
    integer lkh = LKH, m1 = -1, c, pa, pb, cb;
    consort_(&m1, &n, khead, lkhead, k, x, y, kh, xh, yh, &lkh, &c, &pa);
    consort_(&m1, &n, khhead, lkhead, kk, xx, yy, kh, xh, yh, &lkh, &cb, &pb);
    // consort_ reports -1 when it left an outline as it was, so this catches that as well as
    // unequal numbers of level 0 contours.
    if (c < 1 || cb != c) {
        *ista = 1;
        return 0;
    }
    st = classify(khead, k, x, y, khhead, kk, xx, yy, 1, c, iass);
    if (st != 0) {
        *ista = st;
        return 0;
    }
    rewrite(khhead, kk, xx, yy, 1, c, iass);
    integer totb = range(khhead, n).e;
    // The points have moved, so the header must be renewed before the next consort_ reads contour
    // ranges from it.
    fkhbenew_(kk, xx, yy, &totb, khhead, lkhead, &st);
    if (st != 0) {
        *ista = st;
        return 0;
    }
    integer before = c;
    // Going from the outside in matters: consort_ lines up inner contours behind their parents,
    // and these already correspond from the pass before.
    for (integer L = 0;; ++L) {
        consort_(&L, &n, khead, lkhead, k, x, y, kh, xh, yh, &lkh, &c, &pa);
        consort_(&L, &n, khhead, lkhead, kk, xx, yy, kh, xh, yh, &lkh, &cb, &pb);
        if (c < 1 || cb < 1) {
            *ista = 1;
            return 0;
        }
        for (integer a = 1; a <= n; ++a) {
            if (khead[6 * a - 1] != L + 1) continue;
            integer b = a;
            while (b < n && khead[6 * (b + 1) - 1] == L + 1) ++b;
            // Parents with different numbers of children show up here: levels 0, 1, 1, 0, 1
            // against 0, 1, 0, 1, 1 differ at contour 3.
            for (integer p = a; p <= b; ++p)
                if (khhead[6 * p - 1] != khead[6 * p - 1]) {
                    *ista = 1;
                    return 0;
                }
            // A single child has only one possible partner and needs no classification.
            if (b > a) {
                st = classify(khead, k, x, y, khhead, kk, xx, yy, a, b, iass);
                if (st != 0) {
                    *ista = st;
                    return 0;
                }
                rewrite(khhead, kk, xx, yy, a, b, iass);
            }
            a = b;
        }
        // The header is still the one from before the rewrites, but each rewrite stays within the
        // points of its own run, so the end of contour n still holds.
        totb = range(khhead, n).e;
        fkhbenew_(kk, xx, yy, &totb, khhead, lkhead, &st);
        if (c == n) {
            *ista = st;
            return 0;
        }
        // a pass that places no new contour would never end
        if (c <= before) {
            *ista = 1;
            return 0;
        }
        before = c;
    }
}

}  // extern "C"
