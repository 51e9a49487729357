// Crossings of BE outlines for the improver: the outline is converted to ZQ
// and searched for contours crossing each other or themselves with the ZQ
// searches.  Each crossing is printed with the type text and character
// number and marked (23 intersecting, 22 self-overlap); nothing is changed.
#include "ttmessage.h"
#include "zqimprove.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Does the work for both BE finders; self selects the search for contours crossing themselves.
// With no contours, or without memory, it returns before ista is written.
void find_be(bool self, const char *typ, integer *inumb, shortint *ke, real *x, real *y,
             integer *zqtot, shortint *khead, integer *ista, real *px, real *py, integer *pSharp,
             integer *iTotal, integer *iIndex)
{
    char buf[256];
    integer koanz = imkoanz_(khead);
    if (koanz <= 0) return;
    // The converted outline may need more points than the BE one, so the work arrays get ten
    // places per input point and ten more.
    const integer room = 10 * *zqtot + 10;
    std::vector<shortint> k, kh;
    std::vector<real> zx, zy, c, s, g, c0, s0, ds, xs, ys;
    std::vector<integer> i1, i2;
    integer lkh = 6 * koanz + 12;
    // A failed allocation ends in a message here, so the exception does not leave through the C
    // interface.
    try {
        k.assign(room, 0);
        for (auto *v : {&zx, &zy, &c, &s, &g, &c0, &s0, &ds}) v->assign(room, 0.f);
        kh.assign(lkh, 0);
        xs.assign(1000, 0.f);
        ys.assign(1000, 0.f);
        i1.assign(1000, 0);
        i2.assign(1000, 0);
    } catch (...) {
        std::snprintf(buf, sizeof buf, "typ %s char %d not enough memory !\n ", typ, (int)*inumb);
        logstrout_(buf, nullptr);
        return;
    }
    // The conversion snaps short handles in its input: it reads a copy.
    std::vector<shortint> bk(ke, ke + *zqtot);
    std::vector<real> bx(x, x + *zqtot), by(y, y + *zqtot);
    bk.push_back(0), bx.push_back(0), by.push_back(0);
    real one = 1.f;
    // lc must equal the size of the four crossing lists, as the searches use it as their limit.
    // found has to start at 0 because bes221_c_ adds to it.
    integer n = 0, lc = 1000, found = 0, lroom = room;
    betozq_(khead, &one, bk.data(), bx.data(), by.data(), k.data(), zx.data(), zy.data(), &lroom,
            &n, ista);
    // A bad status is only printed; the search still goes on with what the conversion delivered.
    if (*ista != 0 && !self) ttMessage("BAD STATUS ISTA= %d\n", (int)*ista);
    // This step gets the points and their count to work on, so it has to come before the header is
    // built from them.
    if (self) fluchtweg_(&n, k.data(), zx.data(), zy.data());
    fkhzq_(k.data(), zx.data(), zy.data(), &n, kh.data(), &lkh, ista);
    if (*ista != 0 && !self) ttMessage("BAD STATUS ISTA= %d\n", (int)*ista);
    // The contours are counted from the new header, since the searches index that one and not the
    // caller's khead.
    integer nko = imkoanz_(kh.data());
    if (self) {
        wank4_(&n, k.data(), zx.data(), zy.data(), c.data(), s.data(), g.data(), c0.data(),
               s0.data(), ds.data());
        bes231_c_(k.data(), zx.data(), zy.data(), &n, kh.data(), c.data(), s.data(), g.data(),
                  &nko, i1.data(), i2.data(), xs.data(), ys.data(), &lc, &found, ista);
    } else {
        // The tangent data c, s and g must be filled before the search reads them; here this is
        // done contour by contour, above for the whole outline at once.
        for (integer icon = 1; icon <= nko; ++icon) {
            integer a, e, d, l, st;
            zq4poi_(kh.data(), &icon, &d, &l, &a, &e, &st);
            wankko_(&a, &e, k.data(), zx.data(), zy.data(), c.data(), s.data(), g.data(),
                    c0.data(), s0.data(), ds.data());
        }
        bes221_c_(k.data(), zx.data(), zy.data(), &n, kh.data(), c.data(), s.data(), g.data(),
                  c0.data(), s0.data(), ds.data(), &nko, xs.data(), ys.data(), i1.data(),
                  i2.data(), &lc, &found, ista);
        if (*ista != 0) ttMessage("BAD STATUS bes221 ISTA= %d\n", (int)*ista);
    }
    // Crossings found before a search stopped on a full list are still reported. The message cuts
    // the coordinates to whole numbers, so 10.7 prints as 10, while MarkPoints gets the full
    // values.
    for (integer m = 0; m < found; ++m) {
        std::snprintf(buf, sizeof buf,
                      self ? "typ %s char %d: selfoverlapping contour at x %d y %d \n "
                           : "typ %s char %d: two intersecting contours at x %d y %d \n ",
                      typ, (int)*inumb, (int)xs[m], (int)ys[m]);
        logstrout_(buf, nullptr);
        MarkPoints(px, py, pSharp, iTotal, iIndex, xs[m], ys[m], self ? 22 : 23);
    }
}

}  // namespace

extern "C" {

// ista returns the status of the last step that set it: conversion, header or search.
void find_intersect_be(const char *typ, integer *inumb, shortint *ke, real *x, real *y,
                       integer *zqtot, shortint *khead, integer *lkhead, integer *ista, real *px,
                       real *py, integer *pSharp, integer *iTotal, integer *iIndex)
{
    (void)lkhead;
    find_be(false, typ, inumb, ke, x, y, zqtot, khead, ista, px, py, pSharp, iTotal, iIndex);
}

void find_selfoverlap_be(const char *typ, integer *inumb, shortint *ke, real *x, real *y,
                         integer *zqtot, shortint *khead, integer *lkhead, integer *ista,
                         real *px, real *py, integer *pSharp, integer *iTotal, integer *iIndex)
{
    (void)lkhead;
    find_be(true, typ, inumb, ke, x, y, zqtot, khead, ista, px, py, pSharp, iTotal, iIndex);
}

}  // extern "C"
