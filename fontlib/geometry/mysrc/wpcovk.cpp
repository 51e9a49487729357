// Switch points (where the result passes from one operand to the other),
// the result contours assembled by walking from switch point to switch point,
// and the contours without switch points that survive whole.
#include "kont.h"

using namespace kont;

namespace {

// Switch code of a pair of entries, indexed by own entry - 1 + 2 * (other entry - 1): own 2 with
// other 1 gives 23.
const integer kwep[4] = {21, 23, 22, 24};
// Inverse of kwep, indexed by code - 20: the entry to take on the other operand. 23 leads to entry
// 1, 22 and 24 lead to entry 2.
const integer kev[5] = {1, 1, 2, 1, 2};

// IVIND holds a position in contour order, which ptat turns into the index that KPCK and the other
// point tables use.
integer evpt(integer v, integer e, integer b) { return ptat(IVIND(v, e, b), b); }

integer iacov(integer a, integer b)
{
    integer ia;
    iacovk_(&a, &b, &ia);
    return ia;
}

// Marks a switch point as used: the magnitude leaves the range 20 to 24, while the sign, which
// gives the walking direction, stays. 21 becomes 31, -23 becomes -33.
void moveaway(integer n, integer b) { KPCK(n, b) += KPCK(n, b) < 0 ? -10 : 10; }

}  // namespace

extern "C" {

// Puts switch codes into KPCK for intersections with INDCC(v) > 0 and counts them per contour in
// NWCO, which icobvk_ reads. It has to run before wpcovk_, which overwrites INDCC with its list of
// walked points.
int wpivvk_(void)
{
    for (integer v = 1; v <= kont_.nivm; ++v) {
        integer n = INDCC(v);
        if (n <= 0) continue;
        integer P1 = evpt(v, 1, 1), P2 = evpt(v, 1, 2);
        integer kcu1 = KPCU(P1, 1), kcu2 = KPCU(P2, 2);
        integer c1 = KPCC(P1, 1), c2 = KPCC(P2, 2);
        if (n == 2) {
            // Both entries switch here. Codes 21 and 24 pair entry 1 with 1 and 2 with 2; 22 and
            // 23 pair them crosswise, chosen when the product of the DRACOI and KPCU values is
            // positive.
            integer kcn[2] = {21, 24};
            if (DRACOI(c1) * DRACOI(c2) * (real)(kcu1 * kcu2) > 0.f) {
                kcn[0] = 22;
                kcn[1] = 23;
            }
            logical lsp = 0;
            kcanvk_(&v, kcn, &lsp);
            NWCO(c1) += 2;
            NWCO(c2) += 2;
            continue;
        }
        if (iabs(KPCK(P1, 1)) == 10) {
            integer x = P1 + 1;
            if (x <= kont_.npu)
                for (integer i = 1; i <= 2; ++i) KPCK(x, i) = KPCK(P1, i) < 0 ? -20 : 20;
        } else {
            integer ivb[2], pf[2], al[2];
            for (integer i = 1; i <= 2; ++i) {
                ivb[i - 1] = KPCK(evpt(v, 1, i), i) <= 0 ? 1 : 2;
                pf[i - 1] = ivb[i - 1];
                // n can carry preferred entries as digits, tens for operand 1 and hundreds for
                // operand 2: 120 asks for entry 2 on the first and entry 1 on the second. A zero
                // digit keeps the entry derived from the sign of KPCK.
                integer dig = i == 1 ? (n / 10) % 10 : (n / 100) % 10;
                if (n != 1 && dig != 0) pf[i - 1] = dig;
                al[i - 1] = 3 - pf[i - 1];
            }
            // The preferred pair comes first, then one side swapped, then both. The closest pair
            // wins, but a preferred pair less than 1 unit apart ends the search at once, and the
            // double swap is tried only if nothing lies that close.
            const integer tr[4][2] = {{pf[0], pf[1]}, {pf[0], al[1]}, {al[0], pf[1]}, {al[0], al[1]}};
            real best = 1e20f;
            integer e1 = 0, e2 = 0;
            for (integer t = 0; t < 4; ++t) {
                if (t == 3 && best < 1.f) break;
                integer a = tr[t][0], b = tr[t][1];
                if (a != ivb[0] && b != ivb[1]) continue;
                integer q1 = evpt(v, a, 1), q2 = evpt(v, b, 2);
                real dx = XPC(q1, 1) - XPC(q2, 2), dy = YPC(q1, 1) - YPC(q2, 2);
                real d = dx * dx + dy * dy;
                if (d <= best) {
                    best = d;
                    e1 = a;
                    e2 = b;
                }
                if (t == 0 && d < 1.f) break;
            }
            if (e1 != 0) {
                integer q1 = evpt(v, e1, 1), q2 = evpt(v, e2, 2);
                integer k1 = kwep[e1 - 1 + 2 * (e2 - 1)], k2 = kwep[e2 - 1 + 2 * (e1 - 1)];
                // The sign has to survive the new code, since wpcovk_ takes the walking direction
                // from it.
                KPCK(q1, 1) = KPCK(q1, 1) < 0 ? -k1 : k1;
                KPCK(q2, 2) = KPCK(q2, 2) < 0 ? -k2 : k2;
            }
        }
        ++NWCO(c1);
        ++NWCO(c2);
    }
    return 0;
}

// Links switch points into closed result contours. At each one the walk changes to the other
// operand, goes to the paired entry and follows that contour, in the direction of its KPCK sign,
// to the next unused code. LPCOC takes the length of the INDCC list at the end of each contour.
int wpcovk_(integer *ista)
{
    *ista = 0;
    integer nsp = 0, p = 1;
    integer npu = kont_.npu;
    for (;;) {
        integer p0 = 0;
        // p0 is the first unused code on operand 1, and walks only use codes up, so the next
        // search can start right behind it.
        for (integer q = p; q <= npu; ++q) {
            integer a = iabs(KPCK(ptat(q, 1), 1));
            if (a >= 20 && a <= 24) {
                p0 = q;
                break;
            }
        }
        if (p0 == 0) return 0;
        integer S = ptat(p0, 1), b = 1;
        // one walk closes at p0; every step consumes a switch point
        for (integer guard = 0;; ++guard) {
            if (nsp >= KONT_MAXPC || guard > 2 * npu) {
                *ista = 1;
                return 0;
            }
            INDCC(++nsp) = S;
            integer K = iabs(KPCK(S, b));
            integer v = KPCI(S, b);
            moveaway(S, b);
            b = 3 - b;
            if (K < 20 || K > 24 || v < 1 || v > KONT_MAXIV) {
                *ista = 1;
                return 0;
            }
            integer pp = IVIND(v, kev[K - 20], b);
            if (pp < 1 || pp > npu) {
                *ista = 1;
                return 0;
            }
            // The partner must still carry an unused code; otherwise its pairing was already
            // walked.
            integer partner = ptat(pp, b);
            integer pk = iabs(KPCK(partner, b));
            if (pk < 20 || pk > 24) {
                *ista = 1;  // the switch points do not pair up
                return 0;
            }
            moveaway(partner, b);
            integer c = KPCC(partner, b);
            integer dir = KPCK(partner, b) < 0 ? -1 : 1;
            integer f = ISCO(c), l = ILCO(c);
            integer q = pp;
            bool closed = false, next = false;
            for (integer s = 0; s <= l - f + 1; ++s) {
                q += dir;
                if (q > l) q = f;
                if (q < f) q = l;
                // p0 was marked as used when the walk began, so this test must come before the one
                // for a > 24, which would take the closing point for an error.
                if (b == 1 && q == p0) {
                    closed = true;
                    break;
                }
                integer n = ptat(q, b);
                integer a = iabs(KPCK(n, b));
                if (a >= 20 && a <= 24) {
                    S = n;
                    next = true;
                    break;
                }
                if (a > 24) {
                    *ista = 1;
                    return 0;
                }
            }
            if (closed) {
                if (kont_.nrc >= KONT_MAXCO) {
                    *ista = 1;
                    return 0;
                }
                LPCOC(++kont_.nrc) = nsp;
                p = p0 + 1;
                break;
            }
            if (!next) {
                *ista = 1;
                return 0;
            }
        }
    }
}

// Decides for each contour of both operands whether it survives whole. Contours with NWCO > 0 are
// dropped here because wpcovk_ assembles their pieces.
int icobvk_(integer *ista)
{
    *ista = 0;
    for (integer i = 1; i <= 2; ++i) {
        integer o = 3 - i;
        bool oempty = colast(o) < cofirst(o);
        for (integer c = cofirst(i); c <= colast(i); ++c) {
            bool keep = false;
            if (oempty) {
                keep = kont_.ibvis[i - 1] == 1;
            } else if (NWCO(c) > 0 || NWCO(c) < -1) {
                keep = false;
            } else if (NWCO(c) == -1) {
                keep = true;
            } else if (kont_.npu > 0 && NDPCOR(c) > 0) {
                bool decided = false;
                for (integer k = NDPCOR(c); k <= NRGW(c) && !decided; ++k) {
                    integer P = evpt(iabs(JIVC(k, i)), 1, i);
                    integer kd = KPCK(P, i);
                    // The first 15 or -15 settles the contour: 15 drops it, -15 keeps it. A kept
                    // one is entered as lying inside c2 if KPCU <= 0, otherwise under the same
                    // parent as c2.
                    if (kd == 15) {
                        decided = true;
                    } else if (kd == -15) {
                        decided = keep = true;
                        integer c2 = KPCC(P, o);
                        IENCOB(c) = KPCU(P, i) <= 0 ? c2 : IENCOI(c2);
                    }
                }
                if (!decided) {
                    integer ici = 0, icu = 0, ivi = 0, ivu = 0;
                    auto update = [&](bool inside, integer c1, integer val) {
                        if (inside) {
                            if (ici == 0 || iacov(c1, ici) == 2) {
                                ici = c1;
                                ivi = val;
                            }
                        } else if (icu == 0 || iacov(c1, icu) == 1) {
                            icu = c1;
                            ivu = val;
                        }
                    };
                    for (integer k = NDPCOR(c); k <= NRGW(c); ++k) {
                        integer P = evpt(iabs(JIVC(k, i)), 1, i);
                        integer c1 = KPCC(P, o);
                        if (k == NRGW(c) || PCDIV(k + 1, i)) {
                            update(KPCU(P, i) <= 0, c1, KPCK(P, i));
                            break;
                        }
                        integer Pn = evpt(iabs(JIVC(k + 1, i)), 1, i);
                        if (KPCC(Pn, o) != c1) {
                            update(KPCU(P, i) <= 0, c1, KPCK(P, i));
                            continue;
                        }
                        // Two successive entries on the same other contour are judged by cliavk_,
                        // and its answer ends the scan. ia = -1 with ibvis = 1 and IDPCOI = -1
                        // gives inside with the value -1, which means keep.
                        integer ib = i, kk = k, ia;
                        cliavk_(&ib, &kk, &ia);
                        update(ia < 0, c1, kont_.ibvis[i - 1] * (-ia) * IDPCOI(c1));
                        break;
                    }
                    // An inside candidate outranks an outside one. A value <= 0 keeps the contour,
                    // either within ici or as a sibling of icu.
                    if (ici != 0) {
                        keep = ivi <= 0;
                        if (keep) IENCOB(c) = ici;
                    } else if (icu != 0) {
                        keep = ivu <= 0;
                        if (keep) IENCOB(c) = IENCOI(icu);
                    }
                }
            } else {
                integer cont = 0;
                integer o1 = cofirst(o), o2 = colast(o);
                if (kont_.xmnbu[o - 1] <= XMNCO(c) && kont_.ymnbu[o - 1] <= YMNCO(c) &&
                    XMXCO(c) <= kont_.xmxbu[o - 1] && YMXCO(c) <= kont_.ymxbu[o - 1]) {
                    // The box test allows 1 unit of tolerance: if c spans 100 to 200 in x, a c2
                    // from 101 to 199 still passes. One point of c then goes through iniavk_.
                    real xmx = XMXCO(c) - 1.f, xmn = XMNCO(c) + 1.f, ymx = YMXCO(c) - 1.f,
                         ymn = YMNCO(c) + 1.f;
                    real tx = XDI(LPCOI(c)), ty = YDI(LPCOI(c));
                    // Descends the nesting of the other operand from the outermost level, one
                    // level per round, until no child of cont passes; 0 means that no contour
                    // encloses c.
                    for (integer g = 0; g < KONT_MAXCO; ++g) {
                        integer found = 0;
                        for (integer c2 = o1; c2 <= o2; ++c2) {
                            if (IENCOI(c2) != cont) continue;
                            if (!(XMXCO(c2) >= xmx && XMNCO(c2) <= xmn && YMXCO(c2) >= ymx &&
                                  YMNCO(c2) <= ymn))
                                continue;
                            integer in;
                            iniavk_(&tx, &ty, &c2, &in);
                            if (in != 1) {
                                found = c2;
                                break;
                            }
                        }
                        if (found == 0) break;
                        cont = found;
                    }
                }
                IENCOB(c) = cont;
                // The comparisons below flip ivr at most once, as eq and !eq exclude each other. A
                // product of -1 with ibvis drops the contour: ivr = -1 goes with ibvis = 1 and
                // stays with ibvis = -1.
                integer ivr = cont == 0 ? 1 : (IDPCOI(cont) == 1 ? -1 : 1);
                if (cont != 0) {
                    integer io = kont_.ioutl;
                    bool eq = IDPCOI(cont) == IDPCOI(c);
                    integer jc = JDPCOI(cont), jj = JDPCOI(c);
                    if (kont_.ifunct == 1 || kont_.ifunct == 2) {
                        if (eq && jc + jj < io + 1) ivr = -ivr;
                        if (!eq && jc < jj) ivr = -ivr;
                    } else {
                        if (eq && jc < jj) ivr = -ivr;
                        if (!eq && jc + jj < io + 1) ivr = -ivr;
                    }
                }
                keep = ivr * kont_.ibvis[i - 1] != -1;
            }
            if (keep) {
                if (kont_.noc >= KONT_MAXCO) {
                    *ista = 1;
                    return 0;
                }
                LPCOC(++kont_.noc) = c;
            }
        }
    }
    return 0;
}

}  // extern "C"
