// Routines shared by the improver's checks: the contour order of a ZQ outline
// from its header, squeezing deleted points out together with their initial
// numbers, removing straight-line points, and the message output.
#include "zqimprove.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "ttmessage.h"
#include "zqcontour.h"

extern "C" {

// Holds the checks that run over an ImOutline and the helpers they share. A check reads contour
// ranges from the header, reports through improvemsg_ and flags places with mark. Where icorrect
// is set, it also changes the point arrays. Deletion has two stages: a point code is set to 0
// during the loops, and squeeze then closes the gaps and rebuilds the header. Until then the
// header still describes the old positions, which keeps the ranges of later contours valid.
void imzq2xx_reset(void);
void bes161_reset(void);
void dispoi_reset(void);
void konext_reset(void);
void imkont_reset(void);
void findzq_reset(void);
void fitconic_reset(void);

// The numeric routines keep working values in static storage that outlives a call; imkont_reset,
// for one, zeroes its whole work structure.
void improve_reset(void)
{
    imzq2xx_reset();
    bes161_reset();
    dispoi_reset();
    konext_reset();
    imkont_reset();
    findzq_reset();
    fitconic_reset();
}

integer imkoanz_(shortint *khead)
{
    // The first two words give the header length, high part times 2048. Two leading words and six
    // per contour make it up, so a length of 20 means (20 - 2) / 6 = 3 contours.
    integer n = ((integer)khead[0] * 2048 + khead[1] - 2) / 6;
    return n < 0 ? 0 : n;
}

// Text beyond 255 characters is cut off. A newline is added here, so a format that ends in its own
// newline leaves a blank line.
void improvemsg_(const char *fmt, ...)
{
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    ttMessage("%s\n", buf);
}

int konor_c_(real *x, real *y, shortint *khead, integer *koanz, integer *zqtot, integer *inmax,
             shortint *inout, integer *ivekt, shortint *korei, integer *ista)
{
    (void)zqtot;
    integer n = *koanz;
    *ista = 0;
    // The nesting order needs room for n * n entries; the product is formed in double so that a
    // large n cannot overflow the integer type.
    if (n < 0 || (double)*inmax < (double)n * n) {
        *ista = 1;
        return 0;
    }
    // The contours of a header follow each other without gaps: their starts
    // and the last point of the last one are what the nesting order needs.
    std::vector<integer> nk(n > 0 ? n : 1);
    integer last = 0;
    for (integer c = 1; c <= n; ++c) {
        integer idr, il, a, e, st;
        zq4poi_(khead, &c, &idr, &il, &a, &e, &st);
        nk[c - 1] = a;
        last = e;
    }
    return konor_(x, y, nk.data(), koanz, &last, inmax, inout, ivekt, korei, ista);
}

// Packs the arrays in one forward pass that keeps the order. j never runs ahead of i, so no unread
// point is overwritten. Codes 12, 0, 14, 13 become 12, 14, 13 with zqtot 3. korgdig moves along so
// that later messages still name the initial point numbers.
int zombies1_(integer *zqtot, shortint *k, real *x, real *y, shortint *korgdig)
{
    integer j = 0;
    for (integer i = 0; i < *zqtot; ++i) {
        if (k[i] == 0) continue;
        k[j] = k[i];
        korgdig[j] = korgdig[i];
        x[j] = x[i];
        y[j] = y[i];
        ++j;
    }
    *zqtot = j;
    return 0;
}

int fluchtweg_(integer *zqtot, shortint *k, real *x, real *y)
{
    integer i = 1;
    while (i <= *zqtot) {
        // koend is 1-based but k is indexed from 0, so k[koend] is the point after koend. Codes
        // 12, 13, 13, 12 give the first contour 1 to 3.
        integer koanf = i, koend = i;
        while (koend < *zqtot && k[koend] != 12) ++koend;
        fluger_(zqtot, &koanf, &koend, k, x, y);
        // Continues from koend as fluger_ leaves it, because the contour may have become shorter.
        i = koend + 1;
    }
    return 0;
}

int logstrout_(const char *string, integer *len)
{
    (void)len;
    // The length is ignored, so string must end in a null character. Unlike improvemsg_, this adds
    // no newline.
    ttMessage("%s", string);
    return 0;
}

}  // extern "C"

bool imselected(integer *ischa1, integer *ischa2, integer group, integer num)
{
    // A second selector of 0 picks every number of the group.
    return *ischa1 == group && (*ischa2 == num || *ischa2 == 0);
}

// Finds the next run with curve points between its ends, starting at *iend, which the caller must
// set to the contour start before the first call. Codes 12, 13, 14, 14, 13 with koend 5 give the
// run 2 to 5, and the next call returns false. Neighbouring runs share their end point. A caller
// that inserts or removes points must put the shifted end back into *iend, as imkont_ does.
bool imnextrun(shortint *ke, integer koend, integer *ianf, integer *iend)
{
    ZqA1<shortint> K{ke};
    while (*iend < koend) {
        *ianf = *iend;
        integer j = *ianf + 1;
        while (K(j) == 14 && j < koend) ++j;
        *iend = j;
        if (j > *ianf + 1) return true;  // else no curve point between: go on
    }
    return false;
}

void imbounds(shortint *khead, integer icon, integer *koanf, integer *koend, integer *idreh,
              integer *ilage)
{
    integer idr, il, st;
    zq4poi_(khead, &icon, &idr, &il, koanf, koend, &st);
    // Callers that need only the point range may pass null for both of these.
    if (idreh) *idreh = idr;
    if (ilage) *ilage = il;
}

void ImOutline::mark(real fx, real fy, integer code) const
{
    MarkPoints(px, py, shape, total, index, fx, fy, code);
}

void ImOutline::rebuild() const
{
    integer st;
    fkhzq_(ke, x, y, zqtot, khead, lkhead, &st);
}

void ImOutline::squeeze() const
{
    // Packing has to come first, since the header is rebuilt from the points that remain.
    zombies1_(zqtot, ke, x, y, orgdig);
    rebuild();
}

void imsingle(const ImOutline &o, bool icorrect, bool nl)
{
    ZqA1<shortint> K{o.ke}, OD{o.orgdig};
    ZqA1<real> X{o.x}, Y{o.y};
    bool deleted = false;
    const integer koanz = imkoanz_(o.khead);
    for (integer icon = 1; icon <= koanz; ++icon) {
        integer koanf, koend;
        imbounds(o.khead, icon, &koanf, &koend);
        // Only a contour whose start is also its end is of interest here.
        if (koanf != koend) continue;
        improvemsg_("single startpoint at dig %d", (int)OD(koanf));
        if (icorrect) {
            K(koanf) = 0;
            improvemsg_(nl ? "corrected by deleting single start point\n"
                           : "corrected by deleting single start point");
            deleted = true;
        }
        o.mark(X(koanf), Y(koanf), icorrect ? 12 : 13);
    }
    if (deleted) o.squeeze();
}

// Compares contours pair by pair, point m with point m, so both must have the same point count and
// start at the same place. The later one of a pair is deleted. Three equal contours give the pairs
// 1-2, 1-3 and 2-3 when only reporting, but just 1-2 and 1-3 when correcting.
void imidentical(const ImOutline &o, bool icorrect, real tol)
{
    ZqA1<shortint> K{o.ke}, OD{o.orgdig};
    ZqA1<real> X{o.x}, Y{o.y};
    const real t2 = tol * tol;
    const integer koanz = imkoanz_(o.khead);
    bool deleted = false;
    for (integer a = 1; a < koanz; ++a) {
        integer a0, a1;
        imbounds(o.khead, a, &a0, &a1);
        if (K(a0) == 0) continue;
        for (integer b = a + 1; b <= koanz; ++b) {
            integer b0, b1;
            imbounds(o.khead, b, &b0, &b1);
            if (b1 - b0 != a1 - a0) continue;
            bool same = true;
            for (integer m = 0; m <= a1 - a0 && same; ++m) {
                real dx = X(a0 + m) - X(b0 + m), dy = Y(a0 + m) - Y(b0 + m);
                // The code test also rules out a contour b deleted earlier: its codes are 0, while
                // that of a0 is not.
                same = K(a0 + m) == K(b0 + m) && dx * dx + dy * dy <= t2;
            }
            if (!same) continue;
            improvemsg_("identical contours  dig %d thru %d and dig %d thru %d", (int)OD(a0),
                        (int)OD(a1), (int)OD(b0), (int)OD(b1));
            for (integer m = b0; m <= b1; ++m) {
                o.mark(X(m), Y(m), icorrect ? 16 : 17);
                if (icorrect) K(m) = 0;
            }
            if (icorrect) {
                improvemsg_("double contours corrected by deleting one contour");
                deleted = true;
            }
        }
    }
    if (deleted) o.squeeze();
}

// Looks at contours whose end differs from their start and reports each inner point within tol of
// the start. Nothing is changed. fmt must take exactly one int, the initial number of the start
// point plus add.
void imunclosed(const ImOutline &o, real tol, const char *fmt, int add)
{
    ZqA1<shortint> OD{o.orgdig};
    ZqA1<real> X{o.x}, Y{o.y};
    const real t2 = tol * tol;
    const integer koanz = imkoanz_(o.khead);
    for (integer icon = 1; icon <= koanz; ++icon) {
        integer koanf, koend;
        imbounds(o.khead, icon, &koanf, &koend);
        if (X(koend) == X(koanf) && Y(koend) == Y(koanf)) continue;
        for (integer j = koanf + 1; j <= koend - 1; ++j) {
            real dx = X(koanf) - X(j), dy = Y(koanf) - Y(j);
            if (dx * dx + dy * dy > t2) continue;
            improvemsg_(fmt, (int)(OD(koanf) + add));
            o.mark(X(koanf), Y(koanf), 31);
        }
    }
}

void imrotation(const ImOutline &o, bool icorrect)
{
    ZqA1<real> X{o.x}, Y{o.y};
    const integer koanz = imkoanz_(o.khead);
    bool reversed = false;
    for (integer icon = 1; icon <= koanz; ++icon) {
        integer koanf, koend, idreh, ilage;
        imbounds(o.khead, icon, &koanf, &koend, &idreh, &ilage);
        if (koend - koanf <= 1) idreh = 0;
        // An even ilage calls for idreh 1 and an odd one for -1. So idreh -1 gives 1 (proper) at
        // ilage 1, but -1 (improper) at ilage 0. An idreh of 0 stays 0 and is reported as
        // undefined.
        const integer r = idreh * (ilage % 2 == 0 ? 1 : -1);
        if (r == 1) continue;
        if (r == -1) {
            improvemsg_("improper sense of rotation, contour # %d", (int)icon);
            if (icorrect) {
                umdre_(&koanf, &koend, o.ke, o.x, o.y);
                improvemsg_("corrected sense of rotation, contour # %d", (int)icon);
                reversed = true;
            }
            o.mark(X(koanf), Y(koanf), icorrect ? 20 : 21);
            continue;
        }
        improvemsg_(koanf == koend ? "undefined sense of rotation for single start point contour # %d"
                                   : "undefined sense of rotation for possibly open contour # %d",
                    (int)icon);
        if (icorrect) improvemsg_("undefined sense of rotation could NOT be corrected automatically");
        o.mark(X(koanf), Y(koanf), 21);
    }
    if (reversed) o.rebuild();
}

// The order is worked out on the outline zx, zy, kh2 but applied to o, so both must number their
// contours alike. All buffers are allocated before anything is written, so running out of memory
// leaves o as it was.
void imsequence(const ImOutline &o, bool icorrect, bool nl, real *zx, real *zy, shortint *kh2,
                integer *nz)
{
    ZqA1<shortint> K{o.ke};
    ZqA1<real> X{o.x}, Y{o.y};
    const integer n = imkoanz_(o.khead), tot = *o.zqtot;
    std::vector<shortint> inout, korei, fifth, wk;
    std::vector<integer> ivekt;
    std::vector<real> wx, wy;
    try {
        const size_t nn = (size_t)n * n;
        inout.assign(nn + 2 * n + 1, 0);
        ivekt.assign(nn + n + 10, 0);
        korei.assign(nn + n + 10, 0);
        fifth.assign(n + 1, 0);
        wk.assign((size_t)tot + 1, 0);
        wx.assign((size_t)tot + 1, 0.f);
        wy.assign((size_t)tot + 1, 0.f);
    } catch (...) {
        improvemsg_("not enough memory to sort contours !");
        return;
    }
    integer nn = n, inmax = n * n, st;
    konor_c_(zx, zy, kh2, &nn, nz, &inmax, inout.data(), ivekt.data(), korei.data(), &st);
    // Status 4 means the order was determined and differs from the present one; 0 means nothing
    // has to move.
    if (st != 0 && st != 4) {
        improvemsg_("error during sort contours");
        return;
    }
    if (st == 0) return;
    improvemsg_("improper sequence of contours !");
    for (integer i = 1; i <= n; ++i)
        improvemsg_(nl ? "new contour # %d should be old contour # %d\n"
                       : "new contour # %d should be old contour # %d",
                    (int)i, (int)korei[i - 1]);
    if (!icorrect) return;
    integer w = 0;
    for (integer i = 1; i <= n; ++i) {
        integer old = korei[i - 1], a, e;
        // The rebuild makes the header anew from the points, so the fifth word of each contour
        // entry is saved under its old number and put back under the new one. With korei 2, 1, 3,
        // new contour 1 receives the word of old contour 2.
        fifth[old] = o.khead[6 * old];
        imbounds(o.khead, old, &a, &e);
        for (integer m = a; m <= e && w < tot; ++m, ++w) wk[w] = K(m), wx[w] = X(m), wy[w] = Y(m);
    }
    // The points were gathered in separate buffers because contours of different length cannot
    // simply trade places. The header ranges must together cover all tot points, as tot entries
    // are copied back.
    std::memcpy(o.ke, wk.data(), sizeof(shortint) * tot);
    std::memcpy(o.x, wx.data(), sizeof(real) * tot);
    std::memcpy(o.y, wy.data(), sizeof(real) * tot);
    o.rebuild();
    for (integer i = 1; i <= n; ++i) o.khead[6 * i] = fifth[korei[i - 1]];
    improvemsg_(nl ? "sequence of contours corrected\n" : "sequence of contours corrected");
}
