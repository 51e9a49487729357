// The straight cut of a ZQ outline: two places where a line crosses the
// outline, or two outline points, split their contour into two or join
// their two contours into one; the overlap moves one new edge across.
#include <cstring>

#include "paraguide.h"
#include "zqdisco.h"

namespace {

enum { kMaxCuts = 30, kMaxSplit = 10000, kMaxContours = 1000 };

// One static set of work arrays shared by idiscon_c and csubneu_: the contents last only until the
// next call, and two calls must not overlap. The contour arrays have spare entries because a split
// adds a contour.
struct IdisconState {
    integer is[kMaxCuts];
    real xs[kMaxCuts], ys[kMaxCuts];
    integer ikopualt[kMaxContours + 2], ikopuneu[kMaxContours + 2];
    integer idrekoalt[kMaxContours + 2], idrekoneu[kMaxContours + 2];
};
IdisconState ids;

}  // namespace

extern "C" {

void uelapi_reset(void);
void kreuza_reset(void);

void disco_reset(void)
{
    ids = IdisconState{};
    uelapi_reset();
    kreuza_reset();
}

// Splits the contour holding both points. The first part runs up to p1, jumps to p2 and goes on to
// the old end; the second runs from p1 to p2 and back to p1. For points 1 to 6 with p1 = 2 and p2
// = 4 this gives 1 2 4 5 6 and 2 3 4 2, nine points, hence the fixed growth of three. The new
// arrays must already hold a copy of the old outline, since nothing before p1 is written here.
int ein_kontur(integer *ibukoalt, integer *ibukoneu, integer *ikopualt, integer *ikopuneu,
               integer *idrekoalt, integer *idrekoneu, shortint *kalt, shortint *kneu, real *xalt,
               real *xneu, real *yalt, real *yneu, integer *n, integer *n1, integer *zqtot)
{
    ZqA1<shortint> KO{kalt}, KN{kneu};
    ZqA1<real> XO{xalt}, XN{xneu}, YO{yalt}, YN{yneu};
    integer p1 = *n < *n1 ? *n : *n1, p2 = *n < *n1 ? *n1 : *n;
    const integer nk = *ibukoalt;
    // These returns leave zqtot unchanged, and idiscon_c takes an unchanged count as the sign that
    // nothing was cut.
    if (p1 == p2 || p1 > 9995 || p2 > 9996 || *zqtot + 3 > kMaxSplit) return 0;
    const integer kc = kontur(p1, ikopualt, nk);
    if (kc < 1) return 0;
    const integer e = ikopualt[kc - 1];
    for (integer c = nk; c > kc; --c) {
        // Contours behind the split one move up by one place in the list and by three points in
        // the arrays.
        ikopuneu[c] = ikopualt[c - 1] + 3;
        idrekoneu[c] = idrekoalt[c - 1];
    }
    for (integer c = 0; c < kc; ++c) {
        ikopuneu[c] = ikopualt[c];
        idrekoneu[c] = idrekoalt[c];
    }
    idrekoneu[kc] = idrekoalt[kc - 1];
    integer pos = p1;
    auto put = [&](shortint lab, real px, real py) {
        ++pos;
        KN(pos) = lab;
        XN(pos) = px;
        YN(pos) = py;
    };
    // If p1 opens the contour, its label 12 must stay. The mark 113 then goes to the last point of
    // the first part, where the contour closes.
    const bool startCut = KO(p1) == 12;
    if (!startCut) KN(p1) = 113;
    put(113, XO(p2), YO(p2));
    for (integer i = p2 + 1; i <= e; ++i) put(KO(i), XO(i), YO(i));
    if (startCut) KN(pos) = 113;
    ikopuneu[kc - 1] = pos;
    put(12, XO(p1), YO(p1));
    for (integer i = p1 + 1; i <= p2 - 1; ++i) put(KO(i), XO(i), YO(i));
    put(113, XO(p2), YO(p2));
    put(113, XO(p1), YO(p1));
    ikopuneu[kc] = pos;
    for (integer i = e + 1; i <= *zqtot && pos < kMaxSplit; ++i) put(KO(i), XO(i), YO(i));
    *ibukoneu = nk + 1;
    *zqtot += 3;
    return 0;
}

int csubneu_(integer *ifunk, shortint *kalt, shortint *kneu, real *xalt, real *xneu, real *yalt,
             real *yneu, integer *n, integer *n1, integer *zqtot)
{
    integer nbuc, nkalt, nkneu;
    bukopu_(zqtot, kalt, &nbuc, &nkalt, ids.ikopualt);
    bukopu_(zqtot, kneu, &nbuc, &nkneu, ids.ikopuneu);
    if (nkalt > kMaxContours) return 0;
    for (integer c = 0; c < nkalt; ++c) {
        integer a = c ? ids.ikopualt[c - 1] + 1 : 1, e = ids.ikopualt[c], st;
        real dreh = 1;
        drsinn_(kalt, xalt, yalt, &a, &e, &dreh, &st);
        // The cast truncates towards zero, so the half is added to the magnitude: -1.2 becomes -1
        // and -1.7 becomes -2.
        ids.idrekoalt[c] = ids.idrekoneu[c] = dreh >= 0 ? (integer)(dreh + 0.5f) : -(integer)(-dreh + 0.5f);
    }
    if (*ifunk == 1)
        ein_kontur(&nkalt, &nkneu, ids.ikopualt, ids.ikopuneu, ids.idrekoalt, ids.idrekoneu, kalt,
                   kneu, xalt, xneu, yalt, yneu, n, n1, zqtot);
    else if (*ifunk == 2)
        zwei_kontur(&nkalt, &nkneu, ids.ikopualt, ids.ikopuneu, ids.idrekoalt, ids.idrekoneu, kalt,
                    kneu, xalt, xneu, yalt, yneu, n, n1, zqtot);
    return 0;
}

// Modes 1 and 2 cut where the line crosses the outline, mode 3 between two outline points found by
// zqlocind_. Crossings are inserted into the old arrays for the cut and removed afterwards. On
// success npu counts the points of the new outline, no longer those of the old arrays.
int idiscon_c(integer *mode, integer *filter_mode, real *x1, real *y1, real *x2, real *y2,
              integer *ioverl, integer *npu, integer *maxpkt, shortint *kalt, real *xalt,
              real *yalt, integer *nko, integer *ikopu, integer *lviskalt, shortint *kneu,
              real *xneu, real *yneu, real *c, real *s, real *g, real *c0, real *s0, real *ds,
              integer *istat)
{
    ZqA1<shortint> KO{kalt};
    ZqA1<real> XO{xalt}, YO{yalt};
    if (*mode < 1 || *mode > 3) {
        *istat = 1;
        return 0;
    }
    if (*nko < 1 || *npu <= 2) {
        *istat = 2;
        return 0;
    }
    // room for two inserted crossings, the three points of a split and the
    // two of the overlap; the split itself stops at 10,000 points
    if (*npu + 7 > *maxpkt || *npu + 5 > kMaxSplit || *nko > kMaxContours) {
        *istat = 3;
        return 0;
    }
    real d, c12, s12;
    real ax = *x1, ay = *y1, bx = *x2, by = *y2;
    vekto_(&ax, &ay, &bx, &by, &d, &c12, &s12);
    // Mode 1 lengthens the line by one unit at each end, so a line from (0, 0) to (100, 0) is cut
    // as (-1, 0) to (101, 0). This also catches outlines that the given ends only just reach.
    if (*mode == 1) {
        ax -= c12;
        ay -= s12;
        bx += c12;
        by += s12;
    }
    integer ip1 = 0, ip2 = 0, kc1 = 0, kc2 = 0;
    bool ins1 = false, ins2 = false;
    const integer nold = *npu;
    auto contourOf = [&](integer p) { return kontur(p, ikopu, *nko); };
    if (*mode == 3) {
        integer st;
        zqlocind_(x1, y1, xalt, yalt, nko, ikopu, lviskalt, &ip1, &kc1, &st);
        if (st) {
            *istat = 4;
            return 0;
        }
        zqlocind_(x2, y2, xalt, yalt, nko, ikopu, lviskalt, &ip2, &kc2, &st);
        if (st) {
            *istat = 4;
            return 0;
        }
        if (kc1 == kc2) {
            const integer jp1 = ip1 < ip2 ? ip1 : ip2, jp2 = ip1 < ip2 ? ip2 : ip1;
            const integer a = kc1 > 1 ? ikopu[kc1 - 2] + 1 : 1, e = ikopu[kc1 - 1];
            KO(*npu + 1) = 12;
            if (ip1 == ip2 || (jp1 == a && jp2 == e)) {
                *istat = 5;
                return 0;
            }
            // Neighbouring points would split off a part without area. The closing point repeats
            // the first, so with a = 1 and e = 5 the pairs 1 and 4 and 2 and 5 are neighbours too.
            if (jp2 == jp1 + 1 || (jp1 == a && jp2 == e - 1) || (jp1 == a + 1 && jp2 == e)) {
                *istat = 6;
                return 0;
            }
        }
    } else {
        integer cnt = 0;
        real lxmin = ax < bx ? ax : bx, lxmax = ax < bx ? bx : ax;
        real lymin = ay < by ? ay : by, lymax = ay < by ? by : ay;
        for (integer cn = 1; cn <= *nko && cnt < kMaxCuts; ++cn) {
            if (!lviskalt[cn - 1]) continue;
            integer a = cn > 1 ? ikopu[cn - 2] + 1 : 1, e = ikopu[cn - 1], m = e - a + 1;
            real cxmin, cxmax, cymin, cymax;
            weite_(&XO(a), &m, &cxmin, &cxmax);
            weite_(&YO(a), &m, &cymin, &cymax);
            if (cxmax < lxmin || cxmin > lxmax || cymax < lymin || cymin > lymax) continue;
            // Crossings from all contours share one table, so each call gets only the remaining
            // room and writes behind those already found.
            integer room = kMaxCuts - cnt, got = 0, st = 0;
            lksnit_(kalt, xalt, yalt, c, s, g, &a, &e, &ax, &ay, &bx, &by, &ids.is[cnt], &ids.xs[cnt],
                    &ids.ys[cnt], &room, &got, &st);
            if (st == 2) {
                *istat = 7;
                return 0;
            }
            if (st == 0) cnt += got;
        }
        // With filter_mode 1 any number of crossings from two up is accepted and the first two
        // entries left by pusortc are used. Otherwise more than two after pufil_ is an error.
        if (*filter_mode == 1) {
            real mx = (ax + bx) / 2, my = (ay + by) / 2;
            pusortc(&mx, &my, ids.is, ids.xs, ids.ys, &cnt);
        } else {
            pufil_(&ax, &ay, &bx, &by, ids.is, ids.xs, ids.ys, &cnt);
            if (cnt > 2) {
                *istat = 9;
                return 0;
            }
        }
        if (cnt < 2) {
            *istat = 8;
            return 0;
        }
        if (ids.is[0] == ids.is[1]) {
            *istat = 10;
            return 0;
        }
        int f = ids.is[0] < ids.is[1] ? 0 : 1, l = 1 - f;
        integer s1 = ids.is[f], s2 = ids.is[l];
        // The contours are looked up before any insertion, while the point numbers still match
        // ikopu.
        kc1 = contourOf(s1);
        kc2 = contourOf(s2);
        // the second crossing first, so the first one's index stays
        integer lab = 13;
        ins2 = !(ids.xs[l] == XO(s2) && ids.ys[l] == YO(s2));
        if (ins2) inpunkt_(kalt, xalt, yalt, &lab, &ids.xs[l], &ids.ys[l], &s2, npu);
        ins1 = !(ids.xs[f] == XO(s1) && ids.ys[f] == YO(s1));
        if (ins1) inpunkt_(kalt, xalt, yalt, &lab, &ids.xs[f], &ids.ys[f], &s1, npu);
        // Without an insertion the crossing is the outline point itself. With s1 = 3 and s2 = 7
        // both inserted, the second crossing goes to 8 and the first to 4, which pushes the second
        // on to 9.
        ip1 = ins1 ? s1 + 1 : s1;
        ip2 = (ins2 ? s2 + 1 : s2) + (ins1 ? 1 : 0);
    }
    // the new outline: a copy, then split or join
    std::memcpy(kneu, kalt, sizeof(shortint) * *npu);
    std::memcpy(xneu, xalt, sizeof(real) * *npu);
    std::memcpy(yneu, yalt, sizeof(real) * *npu);
    integer ifunk = kc1 == kc2 ? 1 : 2, nnew = *npu;
    // Kept because the removal below lowers npu, while nnew has to be compared with the count that
    // went into the cut.
    const integer nins = *npu;
    csubneu_(&ifunk, kalt, kneu, xalt, xneu, yalt, yneu, &ip1, &ip2, &nnew);
    // take the inserted crossings out again
    if (*mode != 3) {
        auto drop = [&](integer at) {
            for (integer i = at; i < *npu; ++i) {
                KO(i) = KO(i + 1);
                XO(i) = XO(i + 1);
                YO(i) = YO(i + 1);
            }
            --*npu;
        };
        // The higher index goes first; removing ip1 before it would shift the point that ip2
        // refers to.
        if (ins2) drop(ip2);
        if (ins1) drop(ip1);
    }
    if (nnew <= nins) {
        *istat = 3;  // nothing was cut: beyond the split's limits
        *npu = nold;
        return 0;
    }
    if (*ioverl != 0) {
        real dover = (real)*ioverl;
        integer st = 0;
        uelapi_(&nnew, kneu, xneu, yneu, c, s, g, c0, s0, ds, &c12, &s12, &dover, &st);
        if (st != 0) {
            *istat = 11;
            *npu = nold;
            return 0;
        }
    }
    xdcor_(&nnew, kneu, xneu, yneu);
    // The label 113 marks the cut points through uelapi_ and xdcor_ and becomes an ordinary 13
    // only here, ahead of corstp_.
    for (integer i = 0; i < nnew; ++i)
        if (kneu[i] == 113) kneu[i] = 13;
    corstp_(&nnew, kneu, xneu, yneu);
    *npu = nnew;
    *istat = 0;
    return 0;
}

}  // extern "C"
