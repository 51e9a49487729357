// Diagonal stems: pairs of straight slanted segments that run nearly
// parallel, face each other across black with no outline between them and
// overlap along their length.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "stemfind.h"
#include "zqkern.h"

namespace {

// Only the last contour of each group is stored, so a group begins after the end of the one before
// it: with last contours 1 and 4, group 1 covers 2 to 4.
void groupConts(const CONT_HEAD &ct, INDEX g, INDEX *first, INDEX *last)
{
    *first = g > 0 ? ct.pLastContOfGroup[g - 1] + 1 : 0;
    *last = ct.pLastContOfGroup[g];
    if (*last >= ct.NumOfConts) *last = ct.NumOfConts - 1;
}

// Signed distance of a point from the line through (bx, by) with unit direction (c, s), positive
// to the left. For direction (1, 0) through the origin, the point (5, 3) gives 3.
XYTYPE sideOf(XYTYPE px, XYTYPE py, XYTYPE bx, XYTYPE by, XYTYPE c, XYTYPE s) { return (py - by) * c - (px - bx) * s; }

// The squared distance is enough, as it is only compared with others of its kind.
XYTYPE dist2(const ZQCOORD &zq, INDEX a, INDEX b)
{
    XYTYPE dx = zq.pX[a] - zq.pX[b], dy = zq.pY[a] - zq.pY[b];
    return dx * dx + dy * dy;
}

} // namespace

// Lists the straight slanted segments group after group and counts them per group. CompareDia
// relies on both: it finds a group's segments in the flat list by adding up these counts.
void SearchDia(ZQFORMAT1 *z, DIAFORMAT *di)
{
    const CONT_HEAD &ct = z->CTDR;
    const ZQCOORD &zq = z->ZQC;
    DIAIND &d = di->DIND;
    INDEX n = 0;
    for (INDEX g = 0; g < ct.NumOfContGroups; ++g) {
        di->DPAR.NumOfDiaCG[g] = 0;
        INDEX k0, k1;
        groupConts(ct, g, &k0, &k1);
        for (INDEX k = k0; k <= k1; ++k) {
            RANGE_IND r;
            ZqlGetStartEndOfCont(ct.pContEnd, k, &r);
            for (INDEX j = r.indStart; j < r.indEnd; ++j) {
                INDEX a = j == r.indStart ? r.indEnd : j; // the closing point carries the start's bits
                if (!(zq.pPointInfo[a] & PI_DLINE) || !(zq.pPointInfo[j + 1] & PI_DLINE)) continue;
                // Exactly horizontal or vertical segments are no diagonals; the slightest slant
                // qualifies.
                if (zq.pX[a] == zq.pX[j + 1] || zq.pY[a] == zq.pY[j + 1]) continue;
                if (n >= zq.NumOfPoints) return;
                d.IndAnfDia[n] = j;
                d.IndEndDia[n] = j + 1;
                d.Cont[n] = k;
                ++di->DPAR.NumOfDiaCG[g];
                ++n;
            }
        }
    }
}

// Copies the outline into plain float arrays for the crossing test. Contour bounds become
// one-based, and all arrays get their defaults first, so an empty outline still leaves f
// consistent.
void StemFlatten(const ZQFORMAT1 *z, const UNIT_VEKT *uv, StemFlatOutline *f)
{
    const ZQCOORD &zq = z->ZQC;
    const CONT_HEAD &ct = z->CTDR;
    INDEX n = zq.NumOfPoints, nc = ct.NumOfConts;
    f->n = n > 0 ? n : 0;
    f->nc = nc > 0 ? nc : 0;
    f->k.assign(f->n, 13);
    f->x.assign(f->n, 0.f);
    f->y.assign(f->n, 0.f);
    for (int i = 0; i < 6; ++i) f->t[i].assign(f->n, 0.f);
    f->ka.assign(f->nc, 0);
    f->ke.assign(f->nc, 0);
    if (f->n == 0 || f->nc == 0) return;
    const XYTYPE *src[3] = {uv ? uv->pC : nullptr, uv ? uv->pS : nullptr, uv ? uv->pG : nullptr};
    // Tangent data is taken only if the arrays cover every point; otherwise those columns stay
    // zero.
    bool tangents = uv && uv->lArrayL >= n;
    for (INDEX j = 0; j < n; ++j) {
        uint32_t pi = zq.pPointInfo[j];
        // The order of the tests decides for points with several bits: a start point is 12 even if
        // it is also a corner. A point with none of the bits counts as 13.
        f->k[j] = (pi & PI_START) ? 12 : (pi & PI_CORNER) ? 13 : (pi & PI_CURVE) ? 14 : (pi & PI_TANGENT) ? 15 : 13;
        f->x[j] = (float)zq.pX[j];
        f->y[j] = (float)zq.pY[j];
        if (tangents)
            for (int i = 0; i < 3; ++i)
                if (src[i]) f->t[i][j] = (float)src[i][j];
    }
    // Chord data of every segment, as the spline evaluation keeps it for its runs.
    for (INDEX c = 0; c < nc; ++c) {
        INDEX first = c > 0 ? ct.pContEnd[c - 1] + 1 : 0, last = ct.pContEnd[c];
        f->ka[c] = first + 1;
        f->ke[c] = last + 1;
        // Entry j describes the chord from j to j + 1, so the last point of a contour has none and
        // keeps its zeros.
        for (INDEX j = first; j < last && j + 1 < n; ++j) {
            XYTYPE d, cc, ss;
            ZqlGetPointDist(zq.pX[j], zq.pY[j], zq.pX[j + 1], zq.pY[j + 1], &d, &cc, &ss);
            f->t[3][j] = (float)cc;
            f->t[4][j] = (float)ss;
            f->t[5][j] = (float)d;
        }
    }
}

namespace {

// The crossing counts of segment pairs of one outline that stays unchanged
// meanwhile: its flat copy and the crossing tests' contour boxes are made at
// the first count and serve every further one.
class SnitCounter {
public:
    SnitCounter(ZQFORMAT1 *z, UNIT_VEKT *uv) : z_(z), uv_(uv) {}
    // With any, a count above 0 tells only that there are crossings.
    int32_t count(INDEX a1, INDEX a2, INDEX r1, INDEX r2, bool any = false)
    {
        // The flag is set even when the outline is empty, so the copy is not tried again; cross_
        // then stays without a value and the count is 0.
        if (!made_) {
            made_ = true;
            StemFlatten(z_, uv_, &f_);
            if (f_.n != 0 && f_.nc != 0)
                cross_.emplace(f_.k.data(), f_.x.data(), f_.y.data(), f_.t[0].data(), f_.t[1].data(), f_.t[2].data(),
                               f_.t[3].data(), f_.t[4].data(), f_.t[5].data(), f_.n, f_.nc, f_.ka.data(), f_.ke.data());
        }
        if (!cross_) return 0;
        int32_t n = 0, st = 0;
        // Callers use zero-based point indices, while the flat outline is addressed from one.
        cross_->linint(a1 + 1, a2 + 1, r1 + 1, r2 + 1, &n, &st, any);
        return n;
    }

private:
    ZQFORMAT1 *z_;
    UNIT_VEKT *uv_;
    bool made_ = false;
    // cross_ is built on pointers into these vectors, so f_ is declared before it and therefore
    // destroyed after it.
    StemFlatOutline f_;
    std::optional<ZqCrossings> cross_;
};

} // namespace

// Flattens the whole outline for a single pair. Loops over many pairs should share one
// SnitCounter, as CompareDia does.
int16_t CheckSnit(ZQFORMAT1 *z, UNIT_VEKT *uv, const INDEX *a1, const INDEX *a2, const INDEX *r1, const INDEX *r2,
                  int32_t *isnit)
{
    *isnit = SnitCounter(z, uv).count(*a1, *a2, *r1, *r2);
    return 0;
}

// Tests every pair of segments within a group, cheap geometric conditions first and the crossing
// count last. Each surviving pair becomes a stem with an absolute and a relative side. The segment
// list must come from SearchDia.
int16_t CompareDia(ZQFORMAT1 *z, UNIT_VEKT *uv, DIAFORMAT *di)
{
    const CONT_HEAD &ct = z->CTDR;
    ZQCOORD &zq = z->ZQC;
    DIAIND &d = di->DIND;
    DIAPAR &p = di->DPAR;
    DIATOL &tol = di->DTOL;
    int32_t *found = di->DCHK.lDStemFound;
    p.NumOfStems = 0;
    auto inaus = [&](INDEX k) { return (ct.pContInfo[k] & CONT_OUTER) ? 1 : -1; };
    // The pairs change no point: one counter serves them all, and a pair
    // is dropped at its first crossing.
    SnitCounter snits(z, uv);
    INDEX base = 0;
    for (INDEX g = 0; g < ct.NumOfContGroups; ++g) {
        INDEX end = base + p.NumOfDiaCG[g];
        for (INDEX i = base; i < end; ++i) {
            INDEX P1 = d.IndAnfDia[i], P2 = d.IndEndDia[i], K1 = d.Cont[i];
            XYTYPE l1, c1, s1;
            vektozz(&zq.pX[P1], &zq.pY[P1], &zq.pX[P2], &zq.pY[P2], &l1, &c1, &s1);
            if (l1 < tol.lentol) continue;
            for (INDEX j = i + 1; j < end; ++j) {
                INDEX Q1 = d.IndAnfDia[j], Q2 = d.IndEndDia[j], K2 = d.Cont[j];
                XYTYPE l2, c2, s2;
                vektozz(&zq.pX[Q1], &zq.pY[Q1], &zq.pX[Q2], &zq.pY[Q2], &l2, &c2, &s2);
                if (l2 < tol.lentol) continue;
                // Cosine and sine of the angle between the segments. Their absolute values let
                // opposite directions count as parallel; the sign of direct is needed further
                // down.
                XYTYPE direct = c1 * c2 + s1 * s2, ortho = c1 * s2 - s1 * c2;
                if (std::atan2(std::fabs(ortho), std::fabs(direct)) > tol.ttol) continue;
                tol.disttol = 0.66 * (l1 + l2);
                // Distances of each segment's ends from the line of the other. Both ends must lie
                // on the same side, so a product of zero or less drops pairs whose lines cut or
                // touch the other segment.
                XYTYPE d1 = sideOf(zq.pX[P1], zq.pY[P1], zq.pX[Q1], zq.pY[Q1], c2, s2);
                XYTYPE d2 = sideOf(zq.pX[P2], zq.pY[P2], zq.pX[Q1], zq.pY[Q1], c2, s2);
                XYTYPE d3 = sideOf(zq.pX[Q1], zq.pY[Q1], zq.pX[P1], zq.pY[P1], c1, s1);
                XYTYPE d4 = sideOf(zq.pX[Q2], zq.pY[Q2], zq.pX[P1], zq.pY[P1], c1, s1);
                if (d1 * d2 <= 0 || d3 * d4 <= 0) continue;
                if (std::fabs(d1) < 0.5 || std::fabs(d2) < 0.5) continue;
                XYTYPE dt = tol.disttol;
                // The limit grows with the lengths: segments of 300 and 200 allow 330. One end
                // within it is enough to keep the pair.
                if (std::fabs(d1) > dt && std::fabs(d2) > dt && std::fabs(d3) > dt && std::fabs(d4) > dt) continue;
                // Makes sure that black lies between the segments. On one contour they must run in
                // opposite directions, with the second to the right of the first on an outer
                // contour and to the left on an inner one. An outer and an inner contour must run
                // the same way, two inner ones opposite ways, and two different outer contours
                // form no stem.
                int o1 = inaus(K1), o2 = inaus(K2);
                if (K1 == K2) {
                    if (direct >= 0) continue;
                    if ((o1 == 1 && d3 > 0) || (o1 == -1 && d3 < 0)) continue;
                } else {
                    if (o1 == 1 && o2 == 1) continue;
                    if (o1 == -1 && o2 == -1 && (direct >= 0 || d3 < 0)) continue;
                    if (o1 != o2 && (direct <= 0 || (o1 == 1 && d3 > 0) || (o1 == -1 && d3 < 0))) continue;
                }
                // Projects the shorter segment onto the longer one and asks for an overlap of a
                // third of the projection. On a length of 500, a projection from -100 to 200
                // passes with a limit of 100, while one from -250 to 50 fails.
                XYTYPE t1, t2, longer;
                if (l2 < l1) {
                    t1 = (zq.pX[Q1] - zq.pX[P1]) * c1 + (zq.pY[Q1] - zq.pY[P1]) * s1;
                    t2 = (zq.pX[Q2] - zq.pX[P1]) * c1 + (zq.pY[Q2] - zq.pY[P1]) * s1;
                    longer = l1;
                } else {
                    t1 = (zq.pX[P1] - zq.pX[Q1]) * c2 + (zq.pY[P1] - zq.pY[Q1]) * s2;
                    t2 = (zq.pX[P2] - zq.pX[Q1]) * c2 + (zq.pY[P2] - zq.pY[Q1]) * s2;
                    longer = l2;
                }
                XYTYPE dmin = std::fmin(t1, t2), dmax = std::fmax(t1, t2);
                tol.laptol = (dmax - dmin) / 3;
                if (dmax < tol.laptol || longer - dmin < tol.laptol) continue;
                INDEX Qa = Q1, Qb = Q2;
                // Matches the ends so that P1 faces Qa and P2 faces Qb; opposite directions
                // usually need the swap.
                if (dist2(zq, P1, Q2) < dist2(zq, P1, Q1) || dist2(zq, P2, Q1) < dist2(zq, P2, Q2)) {
                    Qa = Q2;
                    Qb = Q1;
                }
                if (snits.count(P1, P2, Qa, Qb, true) != 0) continue;
                // The stem list holds one stem per point of the character.
                if (p.NumOfStems >= zq.NumOfPoints) return 0;
                INDEX n = p.NumOfStems++;
                INDEX a1 = P1, a2 = P2, r1 = Qa, r2 = Qb;
                // A segment marked 1 has served as the absolute side, one marked 2 as the relative
                // side. If i was relative or j absolute before, the roles are exchanged so that
                // chained stems agree where possible.
                if (found[i] == 2 || found[j] == 1) {
                    a1 = Qa;
                    a2 = Qb;
                    r1 = P1;
                    r2 = P2;
                    found[i] = 2;
                    found[j] = 1;
                } else {
                    found[i] = 1;
                    found[j] = 2;
                }
                d.IndFirstDiaA[n] = a1;
                d.IndSecDiaA[n] = a2;
                d.IndFirstDiaR[n] = r1;
                d.IndSecDiaR[n] = r2;
                p.xFirstDiaA[n] = zq.pX[a1];
                p.yFirstDiaA[n] = zq.pY[a1];
                p.xSecDiaA[n] = zq.pX[a2];
                p.ySecDiaA[n] = zq.pY[a2];
                p.xFirstDiaR[n] = zq.pX[r1];
                p.yFirstDiaR[n] = zq.pY[r1];
                p.xSecDiaR[n] = zq.pX[r2];
                p.ySecDiaR[n] = zq.pY[r2];
                // A point that is the absolute end of several stems keeps the partner of the last
                // one.
                zq.pRelPoint[a1] = r1;
                zq.pRelPoint[a2] = r2;
            }
        }
        base = end;
    }
    return 0;
}

// Mirrors the stem indices within contours marked CONT_ROTPOS: in a contour from 10 to 14, point
// 11 becomes 13. A second call would undo the first.
void ccind(ZQFORMAT1 *z, DIAFORMAT *di)
{
    const CONT_HEAD &ct = z->CTDR;
    bool reversed = false;
    for (INDEX k = 0; k < ct.NumOfConts; ++k) reversed = reversed || (ct.pContInfo[k] & CONT_ROTPOS);
    if (!reversed || di->DPAR.NumOfStems <= 0) return;
    DIAIND &d = di->DIND;
    INDEX *lists[4] = {d.IndFirstDiaA, d.IndSecDiaA, d.IndFirstDiaR, d.IndSecDiaR};
    for (INDEX s = 0; s < di->DPAR.NumOfStems; ++s)
        for (INDEX *l : lists) {
            INDEX k = ZqlGetContNr(&ct, l[s]);
            if (k < 0 || !(ct.pContInfo[k] & CONT_ROTPOS)) continue;
            INDEX first = k > 0 ? ct.pContEnd[k - 1] + 1 : 0;
            l[s] = first + ct.pContEnd[k] - l[s];
        }
}

// The order is fixed: CompareDia needs the segments and counts of SearchDia, and it reads
// coordinates through the indices, so ccind may change them only afterwards.
int16_t GetDiaStem(ZQFORMAT1 *z, UNIT_VEKT *uv, DIAFORMAT *di)
{
    SearchDia(z, di);
    int16_t s = CompareDia(z, uv, di);
    ccind(z, di);
    return s;
}
