// Relation rework for the adjusting codes of the pipeline: stems whose width
// changed are re-centred, edges on the character's bounding box stay there,
// relations are reversed where a relative lies on another anchor's line,
// crossing stems are widened symmetrically, and merged expansion lists are
// spread by the factor with the positions propagated along shared edges.
#include <cmath>

#include "stemfind.h"

namespace {

XYTYPE grid(XYTYPE v, XYTYPE p) { return p * RoundDoubleToLong(v / p); }

// An anchor that is neither a relative nor a line-curve edge.
bool plainAnchor(const STEMDATA &d)
{
    return (d.sInfo & SI_ABSOLUTE) && !(d.sInfo & (SI_RELATIVE | SI_LCCURVE | SI_LCLINE));
}
// Exactly one relative is required, so callers may read aindRel[0] without a further test.
// SI_ABSOLUTE is not asked for.
bool singlePair(const STEMDATA &d)
{
    return !(d.sInfo & (SI_RELATIVE | SI_LCCURVE | SI_LCLINE)) && d.sNumOfRel == 1;
}

// Shares the change in width between both sides of a stem. With old edges at 100 and 180, new ones
// at 100 and 200 and p = 1, d is -10, so the anchor goes to 90 and the relative to 190. With
// several relatives the middle of the smallest and largest d is used.
void centre(int b, STEMS *stm, XYTYPE p, XYTYPE lo, XYTYPE hi)
{
    STEMDATA *e = stm->aSTD;
    for (INDEX i = 0; i < stm->indNumOfSTD; ++i) {
        STEMDATA &A = e[i];
        if (!plainAnchor(A) || A.sNumOfRel < 1) continue;
        XYTYPE a0 = A.xyNewPos;
        XYTYPE dmin = 999999, dmax = -999999;
        for (int16_t r = 0; r < A.sNumOfRel; ++r) {
            const STEMDATA &R = e[A.aindRel[r]];
            XYTYPE d = ((a0 - R.xyNewPos) - (A.xyOldPos - R.xyOldPos)) / 2;
            if (d < dmin) dmin = d;
            if (d > dmax) dmax = d;
        }
        A.xyNewPos = grid(A.xyOldPos + (dmin + dmax) / 2, p);
        if (b == 0 && A.xyOldPos == lo) A.xyNewPos = grid(lo, p);
        if (b == 0 && A.xyOldPos == hi) A.xyNewPos = grid(hi, p);
        for (int16_t r = 0; r < A.sNumOfRel; ++r) {
            const STEMDATA &R = e[A.aindRel[r]];
            // land is where the relative would end up. If it belongs on the box, the anchor shifts
            // by the miss: with hi = 180 and land = 190, an anchor at 90 moves to 80 and the stem
            // ends at 180.
            XYTYPE land = A.xyNewPos - grid(a0 - R.xyNewPos, p);
            if (b == 0 && (R.xyOldPos == lo || R.xyOldPos == hi))
                A.xyNewPos = grid(A.xyNewPos + ((R.xyOldPos == lo ? lo : hi) - land), p);
        }
        // Relatives are written last, because the loops above still need their distances from a0.
        for (int16_t r = 0; r < A.sNumOfRel; ++r) {
            STEMDATA &R = e[A.aindRel[r]];
            R.xyNewPos = A.xyNewPos - grid(a0 - R.xyNewPos, p);
        }
    }
}

// Turns a relation round when the single relative of anchor m lies on the line of another anchor
// i: the relative becomes the anchor and m follows it. The second pass repeats this for anchors
// with two or more relatives. The third, skipped for c = -1, aligns anchors whose relatives all
// lie on that line.
int16_t reverse(int16_t c, ZQCOORD *zq, STEMS *stm, XYTYPE p)
{
    STEMDATA *e = stm->aSTD;
    INDEX n = stm->indNumOfSTD;
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 2 && c == -1) break;
        for (INDEX i = 0; i < n; ++i) {
            if (!plainAnchor(e[i])) continue;
            if (pass == 1 && e[i].sNumOfRel < 2) continue;
            XYTYPE P = e[i].xyOldPos;
            if (pass < 2) {
                for (INDEX m = 0; m < n; ++m) {
                    if (m == i || !plainAnchor(e[m]) || e[m].sNumOfRel != 1) continue;
                    INDEX r = e[m].aindRel[0];
                    if (r < 0 || r >= n || e[r].xyOldPos != P) continue;
                    // k is measured before r moves and before the roles change. For c = -1 with a
                    // pixel other than 1 it comes from the old positions, otherwise from the new
                    // ones.
                    int32_t k = (c == -1 && p != 1.0) ? RoundDoubleToLong((e[m].xyOldPos - e[r].xyOldPos) / p)
                                                      : RoundDoubleToLong((e[m].xyNewPos - e[r].xyNewPos) / p);
                    e[m].sInfo &= ~SI_ABSOLUTE;
                    e[m].sNumOfRel = 0;
                    e[r].sInfo &= ~SI_RELATIVE;
                    if (c > -20) e[r].xyNewPos = grid(e[r].xyOldPos, p);
                    int16_t st = RelativSTD(zq, stm, r, m, k, p, 0);
                    if (st) return st;
                }
            } else {
                bool found = false;
                for (INDEX m = i + 1; m < n; ++m) {
                    if (!plainAnchor(e[m]) || e[m].sNumOfRel < 1) continue;
                    bool all = true;
                    for (int16_t r = 0; r < e[m].sNumOfRel && all; ++r) all = e[e[m].aindRel[r]].xyOldPos == P;
                    if (!all) continue;
                    // The distance is saved before the relatives jump to the line of i; m then
                    // moves by the same amount and the stem keeps its width.
                    XYTYPE keep = e[m].xyNewPos - e[e[m].aindRel[0]].xyNewPos;
                    for (int16_t r = 0; r < e[m].sNumOfRel; ++r) e[e[m].aindRel[r]].xyNewPos = e[i].xyNewPos;
                    e[m].xyNewPos = e[i].xyNewPos + keep;
                    found = true;
                }
                if (found) return 0;
            }
        }
    }
    return 0;
}

// h is half the growth and is negative for a stem that shrinks. Old edges 100 and 180 with a new
// width of 100 give h = 10, hence 90 and 190 before rounding.
void widenPair(STEMDATA &i, STEMDATA &r, XYTYPE p)
{
    XYTYPE a = i.xyOldPos, q = r.xyOldPos;
    XYTYPE h = (std::fabs(i.xyNewPos - r.xyNewPos) - std::fabs(a - q)) / 2;
    if (a < q) {
        i.xyNewPos = grid(a - h, p);
        r.xyNewPos = grid(q + h, p);
    } else {
        i.xyNewPos = grid(a + h, p);
        r.xyNewPos = grid(q - h, p);
    }
}

void widen(STEMS *stm, XYTYPE p)
{
    STEMDATA *e = stm->aSTD;
    INDEX n = stm->indNumOfSTD;
    for (INDEX i = 0; i < n; ++i) {
        if (!singlePair(e[i])) continue;
        INDEX r = e[i].aindRel[0];
        XYTYPE a = e[i].xyOldPos, q = e[r].xyOldPos;
        bool first = true;
        for (INDEX m = i + 1; m < n; ++m) {
            if (!singlePair(e[m])) continue;
            INDEX s = e[m].aindRel[0];
            XYTYPE om = e[m].xyOldPos, os = e[s].xyOldPos;
            // Only pairs running in opposite directions go on. The next two tests drop pairs that
            // lie wholly above or below: 100 to 180 and 150 to 120 cross, so both are widened.
            if ((a - q) * (om - os) >= 0) continue;
            if (om > a && om > q && os > a && os > q) continue;
            if (om < a && om < q && os < a && os < q) continue;
            if (first) widenPair(e[i], e[r], p);
            first = false;
            widenPair(e[m], e[s], p);
        }
    }
}

} // namespace

// Acts on codes from -30 to -1 only. Centring has to precede the reversal, which for those codes
// measures and keeps the new positions that centring sets; widening comes last and works on the
// final relations.
int16_t chabrel(int b, int16_t c, ZQCOORD *zq, STEMS *stm, XYTYPE p, XYTYPE lo, XYTYPE hi)
{
    if (stm->indNumOfSTD <= 0 || c >= 0 || c < -30) return 0;
    if (c >= -30 && c <= -20 && p == 1.0) centre(b, stm, p, lo, hi);
    int16_t st = reverse(c, zq, stm, p);
    if (st) return st;
    if (c == -10) widen(stm, p);
    return 0;
}

int16_t corrmul(STEMS *stm)
{
    XYTYPE f = fExCoY != 0 ? fExCoY : fExCoX;
    INDEX n = stm->indNumOfSTD;
    if (f == 0 || n <= 0) return 0;
    STEMDATA *e = stm->aSTD;
    // In these lists indAbs holds the partner's position, not an index, and is compared with the
    // position cut to a whole number.
    auto partner = [](const STEMDATA &d, XYTYPE pos) { return d.indAbs == (INDEX)pos; };

    // Each pair grows to f times its width, equally on both sides.
    for (INDEX i = 0; i < n; ++i) {
        e[i].sInfo &= ~(SI_USED | SI_DELETED);
        if (i == 0 || e[i].xyOldPos != e[i - 1].xyOldPos) {
            for (INDEX j = 0; j < n; ++j) {
                if (!partner(e[j], e[i].xyOldPos)) continue;
                // With f = 1.5 and edges at 200 and 100, d is 100 and x is 25, so they go to 225
                // and 75.
                XYTYPE d = e[i].xyOldPos - e[j].xyOldPos, x = (f * d - d) / 2;
                e[i].xyNewPos = e[i].xyOldPos + x;
                e[j].xyNewPos = e[j].xyOldPos - x;
            }
        } else {
            e[i].xyNewPos = e[i - 1].xyNewPos;
        }
    }
    // Propagation along edges shared by several stems.
    bool forward = true, firstPass = true;
    // Each pass takes one position whose partners are still open, sets them at f times their
    // distance and fixes both ends. SI_WORK and SI_USED mark placed edges, and SI_DELETED here
    // means waiting to pass its position on. With none waiting the scan direction flips. The bound
    // on passes ends the loop even if some edges are never reached.
    for (INDEX pass = 0; pass < n + 1; ++pass) {
        bool done = true, pending = false;
        for (INDEX i = 0; i < n; ++i) {
            done = done && (e[i].sInfo & SI_WORK);
            pending = pending || (e[i].sInfo & SI_DELETED);
        }
        if (done) break;
        if (!firstPass && !pending) forward = !forward;
        firstPass = false;
        for (INDEX s = 0; s < n; ++s) {
            INDEX c = forward ? s : n - 1 - s;
            if (pending && !(e[c].sInfo & SI_DELETED)) continue;
            INDEX prev = forward ? c - 1 : c + 1;
            if (s > 0 && e[c].xyOldPos == e[prev].xyOldPos) {
                e[c].sInfo &= ~SI_DELETED;
                continue;
            }
            e[c].sInfo &= ~SI_DELETED;
            XYTYPE oc = e[c].xyOldPos, nc = e[c].xyNewPos;
            bool placed = false;
            for (INDEX t = 0; t < n; ++t) {
                INDEX x = forward ? t : n - 1 - t;
                if ((e[x].sInfo & SI_USED) || !partner(e[x], oc)) continue;
                // With f = 2, an edge moved from 100 to 50 puts its partner at 200 on 50 + 2 * 100
                // = 250.
                XYTYPE ox = e[x].xyOldPos, nx = nc + f * (ox - oc);
                for (INDEX m = 0; m < n; ++m) {
                    if (e[m].sInfo & SI_USED) continue;
                    if (e[m].xyOldPos == ox) {
                        e[m].sInfo |= SI_WORK | SI_USED | SI_DELETED;
                        e[m].xyNewPos = nx;
                    }
                }
                placed = true;
            }
            if (placed) {
                for (INDEX m = 0; m < n; ++m)
                    if (!(e[m].sInfo & SI_USED) && e[m].xyOldPos == oc) {
                        e[m].sInfo |= SI_WORK | SI_USED;
                        e[m].sInfo &= ~SI_DELETED;
                        e[m].xyNewPos = nc;
                    }
                break;
            }
        }
    }
    for (INDEX i = 0; i < n; ++i) {
        e[i].sInfo &= ~(SI_DELETED | SI_WORK | SI_USED);
        // SI_DELETED now has its usual meaning: repeated positions go and the first of each run
        // stays.
        if (i > 0 && e[i].xyOldPos == e[i - 1].xyOldPos) e[i].sInfo |= SI_DELETED;
    }
    INDEX w = 0;
    for (INDEX i = 0; i < n; ++i) {
        if (e[i].sInfo & SI_DELETED) continue;
        if (w != i) {
            int16_t st = CopySTD(&e[w], &e[i]);
            if (st) return st;
        }
        ++w;
    }
    stm->indNumOfSTD = w;
    return 0;
}
