// Merging a second glyph (the accent) into the current glyph (the base).
#include "velmotools.h"

#include <cmath>
#include <cstdio>

#include "ttmessage.h"
#include "zqgeometry.h"

extern "C" {

// Appends an accent's points to a base glyph and sets the joint side bearing and width, with a
// shear by the tangent of an angle in radians as helper. The accent is worked on as a duplicate
// converted to the base's format and size. Both outlines are set upright, the accent is shifted by
// the chosen adjustment, and the joined outline is slanted again.
int32_t italic(int32_t zqtot, float *x, float *y, double alpha)
{
    const double halfpi = 3.1415926535 / 2;
    // Written as a negated range, so a NaN angle is refused too. The points are then left alone.
    if (!(alpha > -halfpi && alpha < halfpi))
        return 1;
    const double t = std::tan(alpha);
    for (int32_t i = 0; i < zqtot; ++i)
        x[i] = (float)(x[i] + y[i] * t);
    return 0;
}

}  // extern "C"

namespace {

void xrange(const float *x, int32_t n, float *lo, float *hi)
{
    *lo = *hi = 0;
    // The first point replaces the zeros, which remain as the range of an empty outline.
    for (int32_t i = 0; i < n; ++i) {
        if (i == 0 || x[i] < *lo) *lo = x[i];
        if (i == 0 || x[i] > *hi) *hi = x[i];
    }
}

bool editableKind(int32_t kind)
{
    return kind == RWBS_KXY_ZQ || kind == RWBS_KXY_BE || kind == RWBS_KXY_QQ;
}

}  // namespace

extern "C" {

// The returns with 1 all come before any base point is written. An unknown adjustment prints a
// message and then merges with no shift and the base's width.
int32_t velmo_merge(rwb_data *prwb_bas, const rwb_data *prwb_acc, int32_t adjustment,
                    float x_numeric, float y_numeric, int32_t keepwidth_flag, float y_offset,
                    double italic_angle)
{
    if (!prwb_bas || !prwb_acc)
        return 1;
    const int32_t kind = rwb_kxytype(prwb_bas);
    if (!editableKind(kind) || !editableKind(rwb_kxytype(prwb_acc)))
        return 1;
    // This exact pair asks for placement by geoparams instead of by numbers.
    if (adjustment == 6 && x_numeric == -1234.0f && y_numeric == -1234.0f)
        adjustment = 7;
    rwb_data *acc = rwb_dup(prwb_acc);
    if (!acc)
        return 1;
    if (rwb_convert(acc, rwb_kh(prwb_bas, 15000), kind) != 0) {
        rwb_free(&acc);
        return 1;
    }
    const int32_t nb = rwb_zqtot(prwb_bas), na = rwb_zqtot(acc);
    if (rwb_zqmax(prwb_bas) < nb + na && rwb_check_lkxy(prwb_bas, 1, nb + na)) {
        rwb_free(&acc);
        return 1;
    }
    // Fetched after the conversion and the room check, so that the pointers still hold if either
    // replaced the arrays.
    int16_t *kb = rwb_k(prwb_bas), *ka = rwb_k(acc);
    float *xb = rwb_x(prwb_bas), *yb = rwb_y(prwb_bas), *xa = rwb_x(acc), *ya = rwb_y(acc);
    if (!kb || !xb || !yb || (na > 0 && (!ka || !xa || !ya))) {
        rwb_free(&acc);
        return 1;
    }

    // Origins and advance ends, measured before slanting back (the right
    // side bearing being the advance less the lsb and the extent).
    float lo, hi;
    xrange(xb, nb, &lo, &hi);
    // The origin lies one side bearing left of the leftmost point: lo 50, lsb 50 and width 600
    // give 0 and 600.
    const double borg = lo - rwb_lsb(prwb_bas), bend = borg + rwb_twid(prwb_bas);
    xrange(xa, na, &lo, &hi);
    const double alsb = rwb_lsb(acc);
    const double aorg = lo - alsb, aend = aorg + rwb_twid(acc), awid = aend - aorg;

    italic(nb, xb, yb, -italic_angle);
    italic(na, xa, ya, -italic_angle);
    float bxlo, bxhi, axlo, axhi;
    xrange(xb, nb, &bxlo, &bxhi);
    xrange(xa, na, &axlo, &axhi);
    const double bext = (bxlo + bxhi) / 2.0, aext = (axlo + axhi) / 2.0;
    const double badv = (borg + bend) / 2, aadv = (aorg + aend) / 2;

    // The accent rises by y_offset here, once.
    if (y_offset != 0)
        for (int32_t i = 0; i < na; ++i)
            ya[i] += y_offset;

    // norg and nend are the joint glyph's origin and advance end; with keep they remain the
    // base's.
    double dx = 0, dy = 0, norg = borg, nend = bend;
    const bool keep = keepwidth_flag != 0;
    switch (adjustment) {
    // With a base from 0 to 600 and an accent from 0 to 200, cases 0 to 3 give dx 0, 400, 600 and
    // -200. Case 2 without keep then ends the advance at 800.
    case 0:
        dx = borg - aorg;
        if (!keep) nend = borg + awid;
        break;
    case 1:
        dx = bend - aend;
        if (!keep) norg = bend - awid;
        break;
    case 2:
        dx = bend - aorg;
        if (!keep) nend = bend + awid;
        break;
    case 3:
        dx = borg - aend;
        if (!keep) norg = borg - awid;
        break;
    case 4:
    case 5:
    case 7:
        if (adjustment == 4) {
            dx = bext - aext;
        } else if (adjustment == 5) {
            dx = badv - aadv;
        } else {
            float a, bxc, byc, al, r1, r2, axc, ayc;
            geoparams(nb, kb, xb, yb, &a, &bxc, &byc, &al, &r1, &r2);
            geoparams(na, ka, xa, ya, &a, &axc, &ayc, &al, &r1, &r2);
            dx = (double)bxc - axc;
        }
        if (!keep) {
            norg = aorg + dx;
            nend = aend + dx;
        }
        break;
    case 6:
        // Puts the accent's left edge at borg + x_numeric + alsb, so x_numeric is the distance
        // between the origins. The advance stays the base's whatever keep says.
        dx = x_numeric - (axlo - borg) + alsb;
        dy = y_numeric;
        break;
    default:
        ttMessage("bad adjustment switch %ld\n", (long)adjustment);
        break;
    }

    for (int32_t i = 0; i < na; ++i) {
        kb[nb + i] = ka[i];
        xb[nb + i] = (float)(xa[i] + dx);
        yb[nb + i] = (float)(ya[i] + dy);
    }
    const int32_t n = nb + na;
    // Slanted as one outline, so a raised accent also shifts sideways with its height.
    italic(n, xb, yb, italic_angle);
    rwb_copy_kxy(prwb_bas, n, kb, xb, yb);  // the count, with the headers brought up to date
    xrange(xb, n, &lo, &hi);
    // Measured after the slant. The points are not moved to a new origin; lsb and width express
    // it.
    rwb_copy_lsb(prwb_bas, lo - norg);
    rwb_copy_twid(prwb_bas, nend - norg);
    rwb_free(&acc);
    return 0;
}

}  // extern "C"
