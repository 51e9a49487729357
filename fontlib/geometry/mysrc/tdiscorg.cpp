// The T-cut between two located points P and Q: on one contour it is cut
// into two contours across P-Q, on two contours they are joined into one.
// Each side gets its own connection string (tdiscon).
#include "zqdisco.h"

namespace {

void setRefs(P_STEMCUT pstc)
{
    SEPPU &p = pstc->pseppu[0], &q = pstc->pseppu[1];
    const RICS u{pstc->prvek[0].fricos, pstc->prvek[0].frisin};
    const RICS pin{p.fzqic, p.fzqis}, qout{q.fzqc, q.fzqs};
    RICS r;
    sicodir(&pin, &u, &r);
    p.frefcos = r.fricos;
    p.frefsin = r.frisin;
    sicodir(&qout, &u, &r);
    q.frefcos = r.fricos;
    q.frefsin = r.frisin;
}

// The connection string into the output: its first point with label first
// (0: its own), then the others.
int32_t connectionToNew(P_ZQARP a, int16_t first)
{
    for (int32_t i = 0; i < a->licsnum; ++i) {
        const int32_t j = a->licsanf + i;
        ZQPOI p{a->pfx[j], a->pfy[j], a->psk[j]};
        const int32_t st = addtoneu(a, &p, i == 0 ? first : 0);
        if (st) return st;
    }
    return 0;
}

}  // namespace

extern "C" {

int32_t tdiscorg(P_STEMCUT pstc)
{
    P_ZQARP a = pstc->pzqarp;
    const ZQLOC &P = pstc->pzqloc[0], &Q = pstc->pzqloc[1];
    const bool same = P.likon == Q.likon;
    if (same) {
        if (P.lipkt == Q.lipkt || (P.lipkt == P.likoa && Q.lipkt == P.likoe)) return DISCO_SAME;
        if (Q.lipkt == P.lipkt + 1 || (P.lipkt == P.likoa && Q.lipkt == P.likoe - 1) ||
            (P.lipkt == P.likoa + 1 && Q.lipkt == P.likoe))
            return DISCO_NEIGHBOURS;
    }
    const int32_t dirQ = (same || pstc->snested != pstc->sequalrot) ? 1 : -1;
    // first connection, P to Q
    fzqenv(a, &P, &pstc->pseppu[0], 1);
    fzqenv(a, &Q, &pstc->pseppu[1], dirQ);
    RVEK &u = pstc->prvek[0];
    vekto_(&pstc->pseppu[0].fzqx, &pstc->pseppu[0].fzqy, &pstc->pseppu[1].fzqx,
           &pstc->pseppu[1].fzqy, &u.fdist, &u.fricos, &u.frisin);
    setRefs(pstc);
    int32_t st = tdiscon(pstc);
    if (st < 0) return st;
    if (a->licsnum < 1) return DISCO_FULL;
    const int32_t f = a->licsanf;
    const ZQPOI first1{a->pfx[f], a->pfy[f], a->psk[f]};
    if ((st = connectionToNew(a, 12))) return st;
    if (same) {
        if ((st = ccstoneu(a, &Q, P.lipkt, 1))) return st;
        if ((st = addtoneu(a, &first1, 0))) return st;
    } else if ((st = ccstoneu(a, &Q, Q.lipkt, pstc->snested == pstc->sequalrot ? -1 : 1)))
        return st;
    // second connection, Q to P
    fzqenv(a, &Q, &pstc->pseppu[0], dirQ);
    fzqenv(a, &P, &pstc->pseppu[1], 1);
    u.fricos = -u.fricos;
    u.frisin = -u.frisin;
    setRefs(pstc);
    st = tdiscon(pstc);
    if (st < 0) return st;
    if (a->licsnum < 1) return DISCO_FULL;
    if (same) {
        const int32_t f2 = a->licsanf;
        const ZQPOI first2{a->pfx[f2], a->pfy[f2], a->psk[f2]};
        if ((st = connectionToNew(a, 12))) return st;
        if ((st = ccstoneu(a, &P, Q.lipkt, 1))) return st;
        return addtoneu(a, &first2, 0);
    }
    if ((st = connectionToNew(a, 0))) return st;
    if ((st = ccstoneu(a, &P, P.lipkt, 1))) return st;
    return addtoneu(a, &first1, 0);
}

}  // extern "C"
