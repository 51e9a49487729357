// The L-cut at a corner point P: the incoming edge continued to S and the
// outgoing edge continued backwards to T cut the contour into the two
// strokes and the corner piece between the cut lines; with an overlap the
// strokes share strips of the corner piece.  nearcpv finds the nearest
// contour crossing along a ray.
#include <cmath>

#include "zqdisco.h"

namespace {

float dist(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1); }

// The contour points strictly between the places l1 and l2 going forward.
int32_t copyBetween(P_ZQARP a, const ZQLOC *l1, const ZQLOC *l2)
{
    if (np_locloc(l1, l2) <= 0) return 0;
    // The end index is itself left out. A place inside a segment (negative smark) has its lipkt
    // before it, so the limit moves one on to include that point, and from the closing point back
    // to the start.
    int32_t lsuc = l2->lipkt;
    if (l2->smark < 0) lsuc = l2->lipkt + 1 >= l2->likoe ? l2->likoa : l2->lipkt + 1;
    return ccstoneu(a, l1, lsuc, 1);
}

// The place as seen walking backwards: a place inside a segment stands on
// the segment's end point, so that its predecessor is the segment's start.
ZQLOC backwardsFrom(const ZQLOC *l)
{
    ZQLOC b = *l;
    if (l->smark < 0) b.lipkt = l->lipkt + 1;
    return b;
}

int32_t putXY(P_ZQARP a, float x, float y, int16_t lab)
{
    // The label is handed over both in the point and as an argument.
    ZQPOI p{x, y, lab};
    return addtoneu(a, &p, lab);
}

int32_t putLoc(P_ZQARP a, const ZQLOC *l, int16_t lab)
{
    return putXY(a, l->fpktx, l->fpkty, lab);
}

// Copies output point i to the end of the output.
int32_t copyOut(P_ZQARP a, int32_t i)
{
    ZQPOI p{a->pfxneu[i], a->pfyneu[i], a->pskneu[i]};
    return addtoneu(a, &p, 0);
}

}  // namespace

extern "C" {

// Returns the distance to the nearest crossing, 0 if there is none and -1 if the intersection
// fails. On entry a valid likon limits the search to that contour; another value searches all of
// them. Without a hit only smark changes, so the other fields of l keep their input.
float nearcpv(P_ZQARP a, const XYPOI *start, const RICS *dir, P_ZQLOC l)
{
    real x1 = start->fpoix, y1 = start->fpoiy;
    real x2 = x1 + 15100.f * dir->fricos, y2 = y1 + 15100.f * dir->frisin;
    // Larger than the ray is long, so the first valid hit wins.
    float best = 30200.f;
    bool found = false;
    const int32_t want = l->likon;
    l->smark = 0;
    int32_t c0 = 0, c1 = a->lnkont - 1;
    if (want >= 0 && want < a->lnkont) c0 = c1 = want;
    integer is[100];
    real xs[100], ys[100];
    for (int32_t c = c0; c <= c1; ++c) {
        // lksnit_ counts from 1, the ZQLOC fields from 0. With contour ends 5 and 9, the second
        // contour runs from 6 to 9 here and is stored as 5 to 8.
        integer koanf = c ? a->plkonte[c - 1] + 1 : 1, koend = a->plkonte[c], lix = 100, n, st;
        lksnit_(a->psk, a->pfx, a->pfy, a->pfc, a->pfs, a->pfg, &koanf, &koend, &x1, &y1, &x2, &y2,
                is, xs, ys, &lix, &n, &st);
        if (st == 2) return -1.f;
        if (st) continue;
        for (integer i = 0; i < n; ++i) {
            const float d = dist(x1, y1, xs[i], ys[i]);
            const float cs = dir->fricos * (xs[i] - x1) + dir->frisin * (ys[i] - y1);
            // The 0.1 limit drops the crossing at the starting point itself, which usually lies on
            // the contour.
            if (d < best && d > 0.1f && cs > 0) {
                best = d;
                found = true;
                l->lipkt = is[i] - 1;
                l->likon = c;
                l->likoa = koanf - 1;
                l->likoe = koend - 1;
                l->fpktx = xs[i];
                l->fpkty = ys[i];
            }
        }
    }
    if (!found) {
        l->smark = 0;
        return 0.f;
    }
    // A negative smark means a place inside the segment that starts at lipkt, a positive one a
    // place on the point lipkt. A hit within 0.1 of the segment's end is moved onto that point,
    // and the closing point is replaced by the start it repeats.
    int16_t sign = -1;
    if (l->lipkt + 1 <= l->likoe &&
        dist(l->fpktx, l->fpkty, a->pfx[l->lipkt + 1], a->pfy[l->lipkt + 1]) < 0.1f) {
        ++l->lipkt;
        sign = 1;
        if (l->lipkt == l->likoe) l->lipkt = l->likoa;
    }
    // The start point has no segment label of its own, so it is taken from the closing point.
    const int16_t lab = l->lipkt == l->likoa ? a->psk[l->likoe] : a->psk[l->lipkt];
    l->smark = (int16_t)(sign * lab);
    return best;
}

// Counts the points passed going forward from l1 to l2, without l2's own point if it stands on
// one. On a contour 0 to 8, from 6 to 2 gives 2 - 6 + 8 = 4, or 3 if l2 is on point 2.
int32_t np_locloc(const ZQLOC *l1, const ZQLOC *l2)
{
    int32_t n = l2->lipkt - l1->lipkt;
    if (l2->lipkt < l1->lipkt) n += l1->likoe - l1->likoa;
    if (l2->smark > 0) --n;
    return n;
}

// Tells whether the two overlap rays cross before they reach the contour: 1 if so, -1 if they end
// first, 0 if they meet there or are parallel. It relies on the first two scratch points being the
// starts of T1 and S1, in this order.
int32_t ovl_cross(P_ZQARP a, P_SEPPU sepP, float fdistS1, float fdistT1)
{
    // A and B: the overlap start points of T1 and of S1 in the scratch
    const int32_t ia = a->licsanf, ib = a->licsanf + 1;
    const RICS d{a->pfx[ia] - a->pfx[ib], a->pfy[ia] - a->pfy[ib]};
    const RICS u{sepP->fzqic, sepP->fzqis}, v{sepP->frefcos, sepP->frefsin};
    const float f = sireldir(&u, &v);
    if (f == 0.f) return 0;
    // ft and fs are the distances from the two starts to the crossing, along the rays of T1 and
    // S1.
    const float ft = sireldir(&v, &d) / f, fs = sireldir(&u, &d) / f;
    if (ft > fdistT1 + 0.1f || fs > fdistS1 + 0.1f) return -1;
    if (fs < fdistS1 - 0.1f || ft < fdistT1 - 0.1f) return 1;
    return 0;
}

// Starts a ray foverl along one cut line, parallel to the other, and finds where it meets the
// contour. The start is stored in the scratch even if the ray then fails; a hit on another contour
// counts as none.
int32_t ldiscon(P_ZQARP a, P_SEPPU sep, P_ZQLOC l, float foverl, float *pfdist)
{
    ZQPOI pn{sep->fzqx + foverl * sep->fzqic, sep->fzqy + foverl * sep->fzqis, 13};
    int32_t st = addtocon(a, &pn, 13);
    if (st) return st;
    const int32_t want = l->likon;
    XYPOI start{pn.fzqx, pn.fzqy};
    RICS dir{sep->frefcos, sep->frefsin};
    *pfdist = nearcpv(a, &start, &dir, l);
    if (*pfdist < 0) return DISCO_RAYFAIL;
    if (*pfdist > 0 && l->likon == want) return 0;
    return DISCO_NOHIT;
}

// pzqloc[0] is the corner on input; S and T are written to the next two places. The output is
// built in the order corner piece, T side, S side, and the piece is removed last because the
// strokes copy from it. An error on the way leaves the points added so far in the output.
int32_t ldiscorg(P_STEMCUT pstc)
{
    P_ZQARP a = pstc->pzqarp;
    ZQLOC &P = pstc->pzqloc[0], &S = pstc->pzqloc[1], &T = pstc->pzqloc[2];
    SEPPU &E = pstc->pseppu[0];
    // The scratch contour begins right behind the input points.
    a->licsanf = a->lzqtot;
    a->licsnum = 0;
    fzqenv(a, &P, &E, 1);
    if (E.szqk != 13) return DISCO_NOCORNER;
    const RICS in{E.fzqic, E.fzqis}, out{E.fzqc, E.fzqs}, back{-E.fzqc, -E.fzqs};
    RICS cs;
    sicodir(&out, &in, &cs);
    // The edges differ by less than about 0.4 degrees, so there is no corner to cut.
    if (cs.fricos >= 0.9999755f) return DISCO_NOCORNER;
    E.frefcos = back.fricos;
    E.frefsin = back.frisin;
    XYPOI p0{E.fzqx, E.fzqy};
    S = P;
    T = P;
    const float dS = nearcpv(a, &p0, &in, &S);
    const float dT = nearcpv(a, &p0, &back, &T);
    if (dS < 0 || dT < 0) return DISCO_RAYFAIL;
    if (dS == 0 || dT == 0) return DISCO_NOHIT;
    // overlap offsets along the two cut lines
    const float ovl = (float)pstc->loverlap;
    float oT, oS;
    // Without bit 4 the overlap is a width square to the cut line: 20 at a sine of 0.5 gives 40
    // along it. With the bit it is a percentage of the cut: 10 of 200 units gives 20.
    if (!(pstc->lmode & 4)) {
        const float sn = cs.frisin;
        oT = oS = sn != 0.f ? std::fabs(ovl / sn) : 0.f;
    } else {
        oT = ovl * dS / 100.f;
        oS = ovl * dT / 100.f;
    }
    ZQLOC T1 = P, S1 = P;
    float dT1 = 0, dS1 = 0;
    bool haveT1 = false, haveS1 = false;
    int32_t st;
    float t1sx = 0, t1sy = 0, s1sx = 0, s1sy = 0;
    // An overlap that reaches the end of its cut line gets no ray; the side then takes the whole
    // corner piece.
    if (oT > 0.1f && oT < dS - 0.1f) {
        t1sx = E.fzqx + oT * in.fricos;
        t1sy = E.fzqy + oT * in.frisin;
        if ((st = ldiscon(a, &E, &T1, oT, &dT1))) return st;
        haveT1 = true;
    }
    if (oS > 0.1f && oS < dT - 0.1f) {
        // For the S side the two cut directions swap roles: the start moves along back, the ray
        // runs along in.
        SEPPU E2 = E;
        E2.frefcos = in.fricos;
        E2.frefsin = in.frisin;
        E2.fzqic = back.fricos;
        E2.fzqis = back.frisin;
        s1sx = E.fzqx + oS * back.fricos;
        s1sy = E.fzqy + oS * back.frisin;
        if (!haveT1) {
            // keep the scratch order of ovl_cross: T1's start first
            ZQPOI dummy{t1sx, t1sy, 13};
            if ((st = addtocon(a, &dummy, 13))) return st;
        }
        if ((st = ldiscon(a, &E2, &S1, oS, &dS1))) return st;
        haveS1 = true;
        // ovl_cross reads the ray directions of T1 and S1 from these fields. E refers to the
        // caller's pseppu[0], so the change remains after the return; below, only the position is
        // still used.
        E.fzqic = back.fricos;
        E.fzqis = back.frisin;
        E.frefcos = in.fricos;
        E.frefsin = in.frisin;
    }
    const ZQLOC *hits[2] = {nullptr, nullptr};
    int32_t nh = 0;
    if (haveT1 && haveS1) {
        const int32_t o = ovl_cross(a, &E, dS1, dT1);
        // Crossing rays reach the contour in swapped order, so S1 comes before T1 on the way from
        // S to T.
        if (o == 1) {
            hits[nh++] = &S1;
            hits[nh++] = &T1;
        } else if (o == -1) {
            hits[nh++] = &T1;
            hits[nh++] = &S1;
        } else
            hits[nh++] = &S1;
    } else if (haveT1)
        hits[nh++] = &T1;
    else if (haveS1)
        hits[nh++] = &S1;
    // the corner piece P, S, .., T, P
    const int32_t pieceStart = a->lzqneu;
    // Slots of the hits in the output, needed to copy the strips; -1 means not stored.
    int32_t pieceEnd = pieceStart, posHit[2] = {-1, -1};
    // With S and T at nearly the same place there is no piece, and the overlaps are dropped too.
    const bool piece = dist(S.fpktx, S.fpkty, T.fpktx, T.fpkty) > 0.2f;
    const int16_t labS = locatyp(a, &S), labT = locatyp(a, &T);
    if (piece) {
        if ((st = putXY(a, E.fzqx, E.fzqy, 12)) || (st = putLoc(a, &S, 13))) return st;
        if (nh == 0) {
            const int32_t before = a->lzqneu;
            if ((st = copyBetween(a, &S, &T))) return st;
            // No contour point lies between S and T, so both stand on one curve, and the part
            // between them has to be added explicitly.
            if (a->lzqneu == before && (labS == 14 || labT == 14) &&
                (st = curtoneu(a, &S, dist(S.fpktx, S.fpkty, T.fpktx, T.fpkty), 1)))
                return st;
        } else {
            const ZQLOC *from = &S;
            for (int32_t h = 0; h < nh; ++h) {
                if (h > 0 && dist(hits[h]->fpktx, hits[h]->fpkty, hits[0]->fpktx, hits[0]->fpkty) < 0.1f)
                    continue;
                if ((st = copyBetween(a, from, hits[h]))) return st;
                posHit[h] = a->lzqneu;
                if ((st = putLoc(a, hits[h], locatyp(a, hits[h])))) return st;
                from = hits[h];
            }
            if ((st = copyBetween(a, from, &T))) return st;
        }
        if ((st = putLoc(a, &T, 13)) || (st = putXY(a, E.fzqx, E.fzqy, 13))) return st;
        // The layout is now fixed: P at pieceStart, S behind it, T at pieceEnd - 2 and P again at
        // pieceEnd - 1. The copy loops below use these positions; for P, S, Q, T, P starting at 0,
        // T is slot 3.
        pieceEnd = a->lzqneu;
    } else
        oT = oS = 0;
    const SEPPU &E0 = pstc->pseppu[0];
    // which output slot of the piece holds a hit
    auto slotOf = [&](const ZQLOC *hl) {
        for (int32_t h = 0; h < nh; ++h)
            if (hits[h] == hl) return posHit[h];
        return -1;
    };
    SEPPU envP;
    fzqenv(a, &P, &envP, 1);
    // T-side contour
    if ((st = putXY(a, E0.fzqx, E0.fzqy, 12))) return st;
    if (oT < 0.1f) {
        if ((st = putLoc(a, &T, 13))) return st;
        if (labT == 14 && (st = curtoneu(a, &T, 0, 1))) return st;
    } else {
        // The strip for the T side runs from T1's slot up to, but not including, T.
        const int32_t hs = slotOf(&T1);
        if (oT < dS - 0.1f && haveT1 && hs >= 0) {
            if ((st = putXY(a, t1sx, t1sy, 13)) || (st = putLoc(a, &T1, 13))) return st;
            const int32_t nx = hs + 1;
            // If the next slot is already T, there is no stored point to draw the curve part
            // towards.
            if (nx < pieceEnd - 2) {
                const bool curved = a->pskneu[hs] == 14 || a->pskneu[nx] == 14;
                if (curved &&
                    (st = curtoneu(a, &T1, dist(T1.fpktx, T1.fpkty, a->pfxneu[nx], a->pfyneu[nx]), 1)))
                    return st;
            }
            for (int32_t i = hs + 1; i < pieceEnd - 2; ++i)
                if ((st = copyOut(a, i))) return st;
        } else if (piece) {
            for (int32_t i = pieceStart + 1; i < pieceEnd - 2; ++i)
                if ((st = copyOut(a, i))) return st;
        }
        if ((st = putLoc(a, &T, labT))) return st;
    }
    if ((st = copyBetween(a, &T, &P))) return st;
    if ((st = putXY(a, E0.fzqx, E0.fzqy, envP.sconto ? 15 : 13))) return st;
    // S-side contour, built against the input's direction of travel
    const int32_t sStart = a->lzqneu;
    if ((st = putXY(a, E0.fzqx, E0.fzqy, 12))) return st;
    if (oS < 0.1f) {
        if ((st = putLoc(a, &S, 13))) return st;
        const int32_t before = S.lipkt;
        if ((labS == 14 || a->psk[before] == 14) && (st = curtoneu(a, &S, 0, -1))) return st;
    } else {
        const int32_t hs = slotOf(&S1);
        if (oS < dT - 0.1f && haveS1 && hs >= 0) {
            if ((st = putXY(a, s1sx, s1sy, 13)) || (st = putLoc(a, &S1, 13))) return st;
            const int32_t pv = hs - 1;
            // Mirrors the T side: the walk goes from S1 back towards S in slot pieceStart + 1.
            if (pv > pieceStart + 1) {
                const bool curved = a->pskneu[hs] == 14 || a->pskneu[pv] == 14;
                if (curved &&
                    (st = curtoneu(a, &S1, dist(S1.fpktx, S1.fpkty, a->pfxneu[pv], a->pfyneu[pv]), -1)))
                    return st;
            }
            for (int32_t i = hs - 1; i > pieceStart + 1; --i)
                if ((st = copyOut(a, i))) return st;
        } else if (piece) {
            for (int32_t i = pieceEnd - 2; i > pieceStart + 1; --i)
                if ((st = copyOut(a, i))) return st;
        }
        if ((st = putLoc(a, &S, labS))) return st;
    }
    {
        ZQLOC b = backwardsFrom(&S);
        if (np_locloc(&P, &S) > 0 && (st = ccstoneu(a, &b, P.lipkt, -1))) return st;
    }
    if ((st = putXY(a, E0.fzqx, E0.fzqy, envP.sconof ? 15 : 13))) return st;
    // and turned round, so that both strokes keep the input's direction
    // (filled nonzero, opposite contours would cancel where they overlap)
    integer ra = sStart + 1, re = a->lzqneu;
    umdre_(&ra, &re, a->pskneu, a->pfxneu, a->pfyneu);
    // drop the corner piece unless it is kept as a contour
    if (piece && (pstc->lmode & 3) != 1) {
        const int32_t n = pieceEnd - pieceStart;
        // Moving upwards through the slots is needed here, as each target lies below its source
        // and the ranges may overlap. The slot numbers kept above are invalid afterwards.
        for (int32_t i = pieceEnd; i < a->lzqneu; ++i) {
            a->pskneu[i - n] = a->pskneu[i];
            a->pfxneu[i - n] = a->pfxneu[i];
            a->pfyneu[i - n] = a->pfyneu[i];
        }
        a->lzqneu -= n;
    }
    return 0;
}

}  // extern "C"
