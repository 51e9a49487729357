// Overlapping events of one contour pair: contact runs that follow each other
// or overlap along both contours are chained and each chain becomes one run
// with one entry and one exit per operand; a chain running along the whole
// contours marks the two contours as coincident.
#include "kont.h"

#include <cmath>

using namespace kont;

namespace {

// Whether the point at position pos on operand b was moved to its segment's
// start (entry codes 11..14) or end (exit codes 21..24).
bool movedstart(integer pt, integer b)
{
    integer u = iabs(KPCU(pt, b));
    return u >= 11 && u <= 14;
}
bool movedend(integer pt, integer b)
{
    integer u = iabs(KPCU(pt, b));
    return u >= 21 && u <= 24;
}

// Per event of the pair: entry and exit position on each operand.
integer pa_[KONT_MAXLIST][2], pe_[KONT_MAXLIST][2];
integer ev2k[KONT_MAXIV + 1];

// Short contacts of contours i1 and i2 that the pair's other events make
// needless, where the other contour passes one place twice within the
// snapping tolerance; each is taken out (its entry and exit kind 0 on both
// operands), in two passes:
// - a point contact (under 0.5 along both contours: a vertex on the other's
//   corner or edge) that two crossings of the pair overlap along one
//   operand without nesting, one over its entry and one over its exit
//   (entry, entry, exit, entry, exit, exit: no event list holds that),
//   the two crossings within 0.5 of each other along the other operand:
//   the other contour passes the touching point on both sides, crossing
//   beside it, and the sides of the pieces around the point are those the
//   crossings give;
// - a contact under 1 along both contours that touches without crossing
//   (its ends carry one side code on an operand) and lies within or over
//   another contact of the pair along one operand, apart from it along
//   the other (else they were chained): the other contour runs along this
//   one there and touches it once more at a point, and the touch changes
//   no side.
void droptouches(integer i1, integer i2)
{
    const real shortrun = .5f;
    integer ico[2] = {i1, i2};
    auto pairpt = [&](integer n) { return KPCC(n, 1) == i1 && KPCC(n, 2) == i2; };
    auto valid = [](integer v) { return v >= 1 && v <= KONT_MAXIV; };
    // length of event v along operand b
    auto length = [](integer v, integer b) {
        integer a = IVIND(v, 1, b), e = IVIND(v, 2, b);
        real d = 0.f;
        dicovk_(&a, &e, &b, &d);
        return d;
    };
    // distance along operand b between two events' stretches, the shorter
    // way round
    auto apart = [](integer x, integer y, integer b) {
        integer a1 = IVIND(x, 1, b), e1 = IVIND(y, 2, b), a2 = IVIND(y, 1, b), e2 = IVIND(x, 2, b);
        real d1 = 0.f, d2 = 0.f;
        dicovk_(&a1, &e1, &b, &d1);
        dicovk_(&a2, &e2, &b, &d2);
        return d1 < d2 ? d1 : d2;
    };
    for (integer pass = 1; pass <= 2; ++pass) {
        for (integer i = 1; i <= 2; ++i) {
            integer o = 3 - i;
            integer c = ico[i - 1];
            integer p1 = ISCO(c), p2 = ILCO(c);
            if (p1 < 1 || p2 < p1) continue;
            integer cnt = p2 - p1 + 1;
            auto onc = [&](integer q) { return q >= p1 && q <= p2; };
            // positions from `from` onwards along the contour
            auto rel = [&](integer q, integer from) { return ((q - from) % cnt + cnt) % cnt; };
            // the events of the pair whose entries have kind kd, with
            // their entry and exit positions
            auto each = [&](integer kd, auto f) {
                for (integer p = p1; p <= p2; ++p) {
                    integer n = ptat(p, i);
                    if (KPCK(n, i) != kd || !pairpt(n)) continue;
                    integer v = KPCI(n, i);
                    if (!valid(v)) continue;
                    integer a = IVIND(v, 1, i), e = IVIND(v, 2, i);
                    if ((kd == 15 && a != p) || !onc(a) || !onc(e)) continue;
                    f(v, a, e);
                }
            };
            each(15, [&](integer v, integer ca, integer ce) {
                const integer span = rel(ce, ca);
                bool drop = false;
                if (pass == 1) {
                    integer xin = 0, xout = 0, nx = 0;
                    each(10, [&](integer x, integer xa, integer xe) {
                        const bool ia = rel(xa, ca) < span, ie = rel(xe, ca) < span;
                        if (ia == ie) return;
                        ++nx;
                        (ie ? xin : xout) = x;
                    });
                    drop = nx == 2 && xin != 0 && xout != 0 && length(v, 1) < shortrun &&
                           length(v, 2) < shortrun && apart(xin, xout, o) < shortrun;
                } else {
                    bool touch = false, isshort = true;
                    for (integer b = 1; b <= 2 && isshort; ++b) {
                        // (side codes 1 and 2: left and right of the other contour)
                        integer ua = KPCU(ptat(IVIND(v, 1, b), b), b), ue = KPCU(ptat(IVIND(v, 2, b), b), b);
                        if ((ua == 1 || ua == 2) && ua == ue) touch = true;
                        isshort = length(v, b) < 2.f * shortrun;
                    }
                    bool within = false;
                    if (touch && isshort)
                        each(15, [&](integer w, integer da, integer de) {
                            const integer sw = rel(de, da);
                            if (w != v && !within) within = rel(ca, da) < sw || rel(ce, da) < sw;
                        });
                    drop = within;
                }
                if (!drop) return;
                for (integer b = 1; b <= 2; ++b) {
                    KPCK(ptat(IVIND(v, 1, b), b), b) = 0;
                    KPCK(ptat(IVIND(v, 2, b), b), b) = 0;
                }
            });
        }
    }
}

}  // namespace

extern "C" {

int olivvk_(integer *inda, integer *indb, integer *ind1, integer *ind2, integer *ipco, real *dba,
            real *dbe, logical *uba, logical *ube, integer *ibu, integer *lfpa, integer *lfpe,
            logical *lov, logical *lpc, logical *lsc)
{
    const real eps01 = .1f;
    integer ra = *inda, rb = *indb, oa = *ind1, ob = *ind2, s = *ipco, b = *ibu;
    integer f = *lfpa, l = *lfpe;
    auto set = [&](bool a, bool c, bool d) {
        *lov = a;
        *lpc = c;
        *lsc = d;
    };
    set(false, true, false);
    if (oa < ra) {
        if (rb <= ob) return set(true, false, false), 0;
        if (ob > ra) return set(true, false, true), 0;
        integer po = ptat(ob, b);
        integer t = KPCA(po, b);
        if (t < s) {
            if (t == s - 1 && *uba && movedend(po, b)) return set(true, false, true), 0;
            if (t == f && s == l && *ube && movedstart(ptat(oa, b), b))
                return set(true, true, false), 0;
            return 0;
        }
        if (DBC(po, b) >= *dba - eps01) set(true, false, true);
        return 0;
    }
    if (ob <= rb) return set(true, true, true), 0;
    if (oa < rb) return set(true, true, false), 0;
    integer po = ptat(oa, b);
    integer t = KPCA(po, b);
    if (t > s) {
        if (t == s + 1 && *ube && movedstart(po, b)) return set(true, true, false), 0;
        if (t == l && s == f && *uba && movedend(ptat(ob, b), b)) return set(true, false, true), 0;
        return 0;
    }
    if (DBC(po, b) <= *dbe + eps01) set(true, true, false);
    return 0;
}

int dicovk_(integer *ind1, integer *ind2, integer *ib, real *dist)
{
    integer b = *ib;
    integer a = ptat(*ind1, b), e = ptat(*ind2, b);
    integer sa = KPCA(a, b), se = KPCA(e, b);
    auto root = [](real d2) { return d2 <= 1e-6f ? d2 : (real)std::sqrt((double)d2); };
    if (sa == se && *ind1 <= *ind2) {
        real dx = XPC(e, b) - XPC(a, b), dy = YPC(e, b) - YPC(a, b);
        *dist = root(dx * dx + dy * dy);
        return 0;
    }
    integer c = KPCC(a, b);
    integer j = nextseg(sa, c);
    real dx = XDI(j) - XPC(a, b), dy = YDI(j) - YPC(a, b);
    real d = root(dx * dx + dy * dy);
    integer guard = nsegs(c) + 1;
    while (j != se && guard-- > 0) {
        integer jn = nextseg(j, c);
        real ex = XDI(jn) - XDI(j), ey = YDI(jn) - YDI(j);
        d += (real)std::sqrt((double)(ex * ex + ey * ey));
        j = jn;
    }
    *dist = d + DBC(e, b);
    return 0;
}

int jokovk_(integer *i1, integer *i2, integer *ista)
{
    *ista = 0;
    integer ico[2] = {*i1, *i2};
    integer nfpc[2], nlpc[2];
    for (integer i = 0; i < 2; ++i) {
        nfpc[i] = firstseg(ico[i]);
        nlpc[i] = LPCOI(ico[i]);
    }
    // 2. the events of the pair in the order of their entries along i1
    integer miv = 0;
    bool any15 = false;
    for (integer p = ISCO(*i1); p <= ILCO(*i1); ++p) {
        integer n = ptat(p, 1);
        if (KPCC(n, 2) != *i2) continue;
        integer kd = KPCK(n, 1);
        if (kd != 10 && kd != 15) continue;
        if (miv >= KONT_MAXLIST) {
            *ista = 1;
            return 0;
        }
        ++miv;
        IVCO(miv) = KPCI(n, 1);
        IVKET(miv) = 0;
        PCDIV(miv, 1) = PCDIV(miv, 2) = SCCIV(miv, 1) = SCCIV(miv, 2) = 0;
        if (kd == 15) any15 = true;
    }
    kont_.miv = miv;
    if (!any15) return 0;
    for (integer k = 1; k <= miv; ++k) {
        integer v = IVCO(k);
        ev2k[v] = 0;
        for (integer i = 1; i <= 2; ++i) {
            pa_[k - 1][i - 1] = IVIND(v, 1, i);
            pe_[k - 1][i - 1] = IVIND(v, 2, i);
        }
    }
    for (integer k = 1; k <= miv; ++k) ev2k[IVCO(k)] = k;
    auto relabel = [&](integer from, integer to) {
        for (integer q = 1; q <= miv; ++q)
            if (IVKET(q) == from) IVKET(q) = to;
    };
    // 4. chaining
    for (integer k = 1; k <= miv; ++k) {
        integer inda[2], indo[2], ipa[2];
        real dba[2], dbo[2];
        logical aop[2], eop[2];
        for (integer i = 1; i <= 2; ++i) {
            inda[i - 1] = pa_[k - 1][i - 1];
            indo[i - 1] = pe_[k - 1][i - 1];
            integer na = ptat(inda[i - 1], i), no = ptat(indo[i - 1], i);
            ipa[i - 1] = KPCA(na, i);
            dba[i - 1] = DBC(na, i);
            dbo[i - 1] = DBC(no, i);
            aop[i - 1] = movedstart(na, i);
            eop[i - 1] = movedend(no, i);
        }
        if (IVKET(k) == 0) IVKET(k) = k;
        logical lov[2], lpc[2], lsc[2];
        for (integer m = k + 1; m <= miv; ++m) {
            integer i = 1;
            olivvk_(&inda[0], &indo[0], &pa_[m - 1][0], &pe_[m - 1][0], &ipa[0], &dba[0], &dbo[0],
                    &aop[0], &eop[0], &i, &nfpc[0], &nlpc[0], &lov[0], &lpc[0], &lsc[0]);
            if (!(lov[0] && lpc[0])) break;
            i = 2;
            olivvk_(&inda[1], &indo[1], &pa_[m - 1][1], &pe_[m - 1][1], &ipa[1], &dba[1], &dbo[1],
                    &aop[1], &eop[1], &i, &nfpc[1], &nlpc[1], &lov[1], &lpc[1], &lsc[1]);
            if (!lov[1]) continue;
            if (IVKET(m) == 0) {
                IVKET(m) = IVKET(k);
            } else if (IVKET(m) != IVKET(k)) {
                integer lo = IVKET(m) < IVKET(k) ? IVKET(m) : IVKET(k);
                integer hi = IVKET(m) < IVKET(k) ? IVKET(k) : IVKET(m);
                for (integer q = hi; q <= miv; ++q)
                    if (IVKET(q) == hi) IVKET(q) = lo;
            }
            for (integer b = 1; b <= 2; ++b) {
                if (lpc[b - 1]) PCDIV(m, b) = 1; else PCDIV(k, b) = 1;
                if (lsc[b - 1]) SCCIV(m, b) = 1; else SCCIV(k, b) = 1;
            }
        }
        // 4.4 wrap over the contour's start
        if (ipa[0] == nlpc[0] && eop[0]) {
            for (integer m = 1; m <= k; ++m) {
                integer nm = ptat(pa_[m - 1][0], 1);
                if (KPCA(nm, 1) != nfpc[0] || KPCU(nm, 1) < 10) break;
                integer i = 2;
                olivvk_(&inda[1], &indo[1], &pa_[m - 1][1], &pe_[m - 1][1], &ipa[1], &dba[1],
                        &dbo[1], &aop[1], &eop[1], &i, &nfpc[1], &nlpc[1], &lov[1], &lpc[1],
                        &lsc[1]);
                if (!lov[1]) continue;
                if (IVKET(m) != IVKET(k)) {
                    if (IVKET(m) > m && IVKET(m) <= IVKET(k)) relabel(IVKET(k), IVKET(m));
                    else relabel(IVKET(m), IVKET(k));
                }
                SCCIV(k, 1) = 1;
                PCDIV(m, 1) = 1;
                if (lpc[1]) PCDIV(m, 2) = 1; else PCDIV(k, 2) = 1;
                if (lsc[1]) SCCIV(m, 2) = 1; else SCCIV(k, 2) = 1;
            }
        }
    }
    // 5. chain sizes
    for (integer t = 1; t <= miv; ++t) {
        JIVC(t, 1) = JIVC(t, 2) = 0;
        INDCC(t) = 0;
    }
    for (integer k = 1; k <= miv; ++k) ++INDCC(IVKET(k));
    auto pairpt = [&](integer n) { return KPCC(n, 1) == *i1 && KPCC(n, 2) == *i2; };
    auto samechain = [&](integer n, integer b, integer t) {
        integer v = KPCI(n, b);
        if (v < 1 || v > KONT_MAXIV) return false;
        integer q = ev2k[v];
        return q >= 1 && q <= miv && IVCO(q) == v && IVKET(q) == t;
    };
    // 6. chain ends
    for (integer i = 1; i <= 2; ++i) {
        integer c = ico[i - 1];
        for (integer k = 1; k <= miv; ++k) {
            if (PCDIV(k, i)) continue;
            integer t = IVKET(k);
            if (INDCC(t) <= 1) continue;
            // A member of a chain whose end is counted already (on operand
            // 1 the chain's head counts) is not an end itself; but where it
            // lies inside the run of an earlier member (the runs of a unit's
            // steps along each other), its entry is no entry of the chain
            // either and is taken out below, else the chain enters twice.
            const bool counted = JIVC(t, i) >= 1 || (i == 1 && t != k);
            integer p0 = pa_[k - 1][i - 1];
            integer n0 = ptat(p0, i);
            integer u = KPCA(n0, i);
            real q = DBC(n0, i) - .1f;
            bool A = movedstart(n0, i), F = u == nfpc[i - 1];
            integer res = 0;  // 6 confirmed, 7 not the chain's entry
            bool wrap = false;
            for (integer p = p0 - 1;; --p) {
                if (p < ISCO(c)) {
                    if (A && F) wrap = true; else res = 6;
                    break;
                }
                integer n = ptat(p, i);
                integer sg = KPCA(n, i);
                if (sg < u) {
                    if (!A) { res = 6; break; }
                    if (F) { wrap = true; break; }
                    if (sg < u - 1) { res = 6; break; }
                    if (isexit(KPCK(n, i)) && pairpt(n)) {
                        if (KPCU(n, i) < 20) { res = 6; break; }
                        if (samechain(n, i, t)) { res = 7; break; }
                    }
                    continue;
                }
                if (sg == u && isentry(KPCK(n, i)) && pairpt(n)) {
                    integer v = KPCI(n, i);
                    if (v < 1 || v > KONT_MAXIV) continue;
                    integer qk = ev2k[v];
                    if (qk < 1 || qk > miv || IVCO(qk) != v) continue;
                    if (IVKET(qk) != t) continue;
                    integer pex = pe_[qk - 1][i - 1];
                    if (pex > p0 || DBC(ptat(pex, i), i) > q) { res = 7; break; }
                }
            }
            if (wrap) {
                res = 6;
                for (integer p = ILCO(c); p > p0; --p) {
                    integer n = ptat(p, i);
                    if (KPCA(n, i) < nlpc[i - 1]) { res = 6; break; }
                    if (isexit(KPCK(n, i)) && pairpt(n)) {
                        if (KPCU(n, i) < 20) { res = 6; break; }
                        if (samechain(n, i, t)) { res = 7; break; }
                    }
                }
            }
            if (res == 7) {
                PCDIV(k, i) = 1;
                continue;
            }
            if (counted) continue;
            ++JIVC(t, i);
            integer best = 0, bpos = 0;
            bool bafter = false;
            for (integer m = 1; m <= miv; ++m) {
                if (IVKET(m) != t || SCCIV(m, i)) continue;
                integer pex = pe_[m - 1][i - 1];
                bool after = pex > p0;
                bool better = best == 0 || (after && !bafter) || (after == bafter && pex > bpos);
                if (better) {
                    if (best != 0) SCCIV(best, i) = 1;
                    best = m;
                    bpos = pex;
                    bafter = after;
                } else {
                    SCCIV(m, i) = 1;
                }
            }
            if (best != 0) ++JIVC(t, i);
        }
    }
    // 7. check
    for (integer t = 1; t <= miv; ++t) {
        if (INDCC(t) <= 1) continue;
        if (JIVC(t, 1) == 2 && JIVC(t, 2) == 2) continue;
        if (JIVC(t, 1) > 1 || JIVC(t, 2) > 1) {
            *ista = 1;
            return 0;
        }
        // the contours coincide
        for (integer k = 1; k <= miv; ++k) {
            for (integer i = 1; i <= 2; ++i) {
                integer na = ptat(pa_[k - 1][i - 1], i), ne = ptat(pe_[k - 1][i - 1], i);
                KPCK(na, i) = 0;
                KPCK(ne, i) = 0;
                if (na < kont_.npu && KPCK(na + 1, i) == 1) KPCK(na + 1, i) = 5;
            }
        }
        NWCO(*i1) = NWCO(*i2) = -2;
        if (IDPCOI(*i1) * IDPCOI(*i2) * kont_.ibvis[0] * kont_.ibvis[1] == 1) {
            NWCO(*i1) = -1;
            IENCOB(*i1) = *i2;
        }
        return 0;
    }
    // 8. vertex recoding of chain ends
    for (integer k = 1; k <= miv; ++k) {
        integer t = IVKET(k);
        if (INDCC(t) <= 1) continue;
        for (integer i = 1; i <= 2; ++i) {
            integer o = 3 - i;
            for (integer e = 1; e <= 2; ++e) {
                if (e == 1 ? PCDIV(k, i) : SCCIV(k, i)) continue;
                integer pp = e == 1 ? pa_[k - 1][i - 1] : pe_[k - 1][i - 1];
                integer P = ptat(pp, i);
                integer kcu = KPCU(P, i), kcul = kcu % 10, kcuh = kcu / 10;
                if (kcul >= 3) continue;
                integer jpa = KPCA(P, o);
                bool found = false;
                for (integer m = 1; m <= miv && !found; ++m) {
                    if (m == k || IVKET(m) != t) continue;
                    integer qp = e == 1 ? pa_[m - 1][i - 1] : pe_[m - 1][i - 1];
                    integer Q = ptat(qp, i);
                    if (KPCA(Q, o) == jpa || KPCU(Q, i) % 10 == kcul) continue;
                    real d;
                    integer b = i;
                    if (e == 1) dicovk_(&pp, &qp, &b, &d); else dicovk_(&qp, &pp, &b, &d);
                    if (d < .05f) found = true;
                }
                if (!found) continue;
                integer co = KPCC(P, o);
                integer jn = nextseg(jpa, co);
                real px = XPC(P, i), py = YPC(P, i);
                real d1 = (XDI(jpa) - px) * (XDI(jpa) - px) + (YDI(jpa) - py) * (YDI(jpa) - py);
                real d2 = (XDI(jn) - px) * (XDI(jn) - px) + (YDI(jn) - py) * (YDI(jn) - py);
                real dn = d1;
                kcul = 3;
                if (d2 <= d1) {
                    kcul = 4;
                    dn = d2;
                }
                if (dn > .04f) kcul = 0;
                KPCU(P, i) = 10 * kcuh + kcul;
            }
        }
    }
    // 9. removal and 10. marking
    for (integer k = 1; k <= miv; ++k) {
        integer t = IVKET(k);
        if (INDCC(t) <= 1) continue;
        for (integer i = 1; i <= 2; ++i) {
            integer na = ptat(pa_[k - 1][i - 1], i), ne = ptat(pe_[k - 1][i - 1], i);
            if (na < kont_.npu && KPCK(na + 1, i) == 1) KPCK(na + 1, i) = 5;
            if (PCDIV(k, i)) KPCK(na, i) = 0;
            if (SCCIV(k, i)) KPCK(ne, i) = 0;
        }
    }
    for (integer k = 1; k <= miv; ++k) {
        integer t = IVKET(k);
        if (INDCC(t) <= 1) continue;
        integer v = IVCO(t);
        for (integer i = 1; i <= 2; ++i) {
            if (!PCDIV(k, i)) {
                integer pp = pa_[k - 1][i - 1];
                integer na = ptat(pp, i);
                KPCK(na, i) = 15;
                KPCI(na, i) = v;
                IVIND(v, 1, i) = pp;
            }
            if (!SCCIV(k, i)) {
                integer pp = pe_[k - 1][i - 1];
                integer ne = ptat(pp, i);
                KPCK(ne, i) = 16;
                KPCI(ne, i) = v;
                IVIND(v, 2, i) = pp;
            }
        }
    }
    droptouches(*i1, *i2);
    return 0;
}

}  // extern "C"
