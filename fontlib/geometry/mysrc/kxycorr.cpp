// Point compatibility of two BE masters, contour pair by contour pair: the
// same rotation sense, corresponding start points and, where the contours
// differ in structure, inserted points, so that both contours end with the
// same number of points and the same label at every position.  Pairs that
// stay incompatible are reported on standard output.
#include "elcom.h"
#include "ttmessage.h"
#include "zynmalloc.h"

#include <cstdio>

namespace {

// Contours from the header length in base 2048, two words and six for each contour: 0 and 14 give
// 2.
integer ncont(const shortint *khead) { return ((integer)khead[0] * 2048 + khead[1] - 2) / 6; }

// The ZQ work copies of one outline for the start-point correction.
struct zqwork {
    static const integer cap = 10000, hcap = 1000;
    shortint *k = nullptr, *head = nullptr;
    real *a[8] = {};
    bool alloc()
    {
        k = (shortint *)zynmalloc(sizeof(shortint) * cap);
        head = (shortint *)zynmalloc(sizeof(shortint) * hcap);
        bool ok = k && head;
        // Goes on after a failure, so each pointer has been assigned by the time release runs.
        for (auto &p : a) {
            p = (real *)zynmalloc(sizeof(real) * cap);
            ok = ok && p;
        }
        return ok;
    }
    // There is no destructor, so each way out of kxycorr_level_3_ after alloc has to call this.
    void release()
    {
        fifa(&k);
        fifa(&head);
        for (auto &p : a) fifa(&p);
    }
};

}  // namespace

extern "C" {

// First and last point number of a contour from its six header words: the address in base 2048 in
// the first two, the point count in the last. For contour 1, words 0 and 3 and a count of 5 give
// points 1 to 5.
int zqanen_(integer *icon, shortint *khead, integer *koanf, integer *koend)
{
    integer w = 6 * *icon - 3;
    integer adr = (integer)khead[w - 1] * 2048 + khead[w];
    *koanf = (adr - 1) / 2;
    *koend = *koanf + khead[w + 4] - 1;
    return 0;
}

// Turns the contours of B whose rotation sense differs from that of A; A stays as it is. A
// differing number of contours gives pista 1 and no change.
int adjsenserot(shortint *pkheadA, shortint *pkA, real *pxA, real *pyA, shortint *pkheadB,
                shortint *pkB, real *pxB, real *pyB, integer *pista)
{
    (void)pkA, (void)pxA, (void)pyA;
    *pista = 0;
    integer n = ncont(pkheadA);
    if (n != ncont(pkheadB)) {
        *pista = 1;
        return 0;
    }
    for (integer i = 1; i <= n; ++i) {
        integer da, db, la, lb, a1, e1, a2, e2, s1, s2;
        zq4poi_(pkheadA, &i, &da, &la, &a1, &e1, &s1);
        zq4poi_(pkheadB, &i, &db, &lb, &a2, &e2, &s2);
        if (s1 || s2 || da == db) continue;
        // Reverses the points from both ends inwards. The labels of the first and last point stay
        // in place, so the contour still begins with 12: 12 13 14 15 13 becomes 12 15 14 13 13.
        for (integer f = a2, t = e2; f < t; ++f, --t) {
            real tx = pxB[f - 1], ty = pyB[f - 1];
            pxB[f - 1] = pxB[t - 1];
            pyB[f - 1] = pyB[t - 1];
            pxB[t - 1] = tx;
            pyB[t - 1] = ty;
            if (f != a2) {
                shortint tk = pkB[f - 1];
                pkB[f - 1] = pkB[t - 1];
                pkB[t - 1] = tk;
            }
        }
        // The header must follow the new order of the points, or a later reader would take the
        // contour for the old sense.
        pkheadB[6 * i - 2] = (shortint)da;
    }
    return 0;
}

int zqpcorr_(integer *icon, integer *koanf1, integer *koend1, integer *zqtot1, integer *koanf2,
             integer *koend2, integer *zqtot2, integer *ipa1, integer *ipe1, integer *ipa2,
             integer *ipe2, integer *ista)
{
    (void)icon, (void)koanf1, (void)koend1, (void)zqtot1, (void)koanf2, (void)koend2,
        (void)zqtot2;
    *ista = 0;
    // Clears the assignments of both lists in one run, which needs the second list to follow
    // directly on the first. Values above 999 are kept.
    auto clean = [&] {
        for (integer l = *ipa1; l <= *ipe2; ++l)
            if (elcom9_.iass[l - 1] <= 999) elcom9_.iass[l - 1] = 0;
    };
    integer zero = 0;
    for (integer l = *ipa1; l <= *ipe1; ++l)
        if (elcom3_.kart[l - 1] == 1) {
            updmerk_(ipa1, ipe1, ipa2, ipe2, &zero);
            // The element is taken out of state 1 before zombel_ runs, so zombel_ already finds it
            // as handled.
            elcom3_.kart[l - 1] = -1;
            zombel_(ipa1, ipe1, ipa2, ipe2);
        }
    for (integer l = *ipa2; l <= *ipe2; ++l)
        if (elcom3_.kart[l - 1] == 1) {
            updmerk_(ipa1, ipe1, ipa2, ipe2, &l);
            elcom3_.kart[l - 1] = -1;
            zombel_(ipa1, ipe1, ipa2, ipe2);
        }
    clean();
    // the ZQ point pass between the two clean-ups has no outline to work on
    clean();
    return 0;
}

int kxycorr_level_3_(shortint *pkheadA, shortint *pkA, real *pxA, real *pyA, shortint *pkheadB,
                     shortint *pkB, real *pxB, real *pyB, integer *pzqtotA, integer *pzqtotB,
                     real *body, shortint *bStartpointCorrection, integer *pista, integer *lkxy)
{
    (void)body;
    zqwork w1, w2;
    // Both are allocated before either is tested, so the failure path can release the two alike.
    bool ok1 = w1.alloc(), ok2 = w2.alloc();
    if (!ok1 || !ok2) {
        ttMessage("kxycor: malloc failed\n");
        *pista = 1;
        w1.release();
        w2.release();
        return 0;
    }
    *pista = 0;
    integer n = ncont(pkheadA);
    if (n != ncont(pkheadB)) {
        *pista = 10;
        w1.release();
        w2.release();
        return 0;
    }
    integer st;
    // The status needs no test: it reports differing contour counts, which have just been ruled
    // out.
    adjsenserot(pkheadA, pkA, pxA, pyA, pkheadB, pkB, pxB, pyB, &st);
    integer lkhead = 6000, cap = zqwork::cap, hcap = zqwork::hcap;
    for (integer i = 1; i <= n; ++i) {
        if (*bStartpointCorrection != 0) {
            integer high;
            startpoint_(&i, pkA, pxA, pyA, pkheadA, &lkhead, pkB, pxB, pyB, pkheadB, &lkhead,
                        w1.k, w1.a[0], w1.a[1], &cap, w1.head, &hcap, w1.a[2], w1.a[3],
                        w1.a[4], w1.a[5], w1.a[6], w1.a[7], w2.k, w2.a[0], w2.a[1], &cap,
                        w2.head, &hcap, w2.a[2], w2.a[3], w2.a[4], w2.a[5], w2.a[6], w2.a[7],
                        &high, &st);
            if (st != 0) {
                ttMessage("error in startpoint correction %d!\n", (int)st);
                // A failed contour is left out and the next ones are still worked on; pista does
                // not show it.
                continue;
            }
        }
        integer a1, e1, a2, e2;
        // Read afresh for each contour, because points inserted into an earlier one move the
        // ranges behind it.
        zqanen_(&i, pkheadA, &a1, &e1);
        zqanen_(&i, pkheadB, &a2, &e2);
        // Compares point count and labels, not coordinates; a pair that agrees needs no element
        // lists.
        auto same = [&] {
            if (e1 - a1 != e2 - a2) return false;
            for (integer j = 0; j <= e1 - a1; ++j)
                if (pkA[a1 - 1 + j] != pkB[a2 - 1 + j]) return false;
            return true;
        };
        if (same()) continue;
        clrelc_();
        integer ipa1 = 1, ipe1, ipa2, ipe2, z = 0;
        real elr1, elr2;
        elemerbe_(pkA, pxA, pyA, &a1, &e1, &ipa1, &ipe1, &st);
        // Status 2 means the list did not fit, which gives up this pair alone, while status 1 ends
        // the whole run with pista 1.
        bool full = st == 2;
        if (st == 1) {
            *pista = 1;
            break;
        }
        if (!full) {
            lage_(&a1, &e1, pxA, pyA, &ipa1, &ipe1, &z, &z, &elr1);
            // Both lists share one table, the second directly behind the first, and together they
            // must end by entry 999.
            ipa2 = ipe1 + 1;
            elemerbe_(pkB, pxB, pyB, &a2, &e2, &ipa2, &ipe2, &st);
            if (st == 1) {
                *pista = 1;
                break;
            }
            full = st == 2 || ipe2 > 999;
        }
        if (!full) {
            // z is passed by address, so it is set to 0 again before the second call.
            z = 0;
            lage_(&a2, &e2, pxB, pyB, &ipa2, &ipe2, &z, &z, &elr2);
            lisine_(&i, &ipa1, &ipe1, &ipa2, &ipe2);
            elh_(&ipa1, &ipe1, &ipa2, &ipe2, &elr1, &elr2);
            zqpcorr_(&i, &a1, &e1, pzqtotA, &a2, &e2, pzqtotB, &ipa1, &ipe1, &ipa2, &ipe2, &st);
            integer hs = 0;
            equalize_(&i, pzqtotA, pkA, pxA, pyA, &a1, &e1, pkheadA, &lkhead, pzqtotB, pkB, pxB,
                      pyB, &a2, &e2, pkheadB, &lkhead, &ipa1, &ipe1, &ipa2, &ipe2, &hs, lkxy);
            // equalize_ may have inserted points, so the ranges are read again before the final
            // comparison.
            zqanen_(&i, pkheadA, &a1, &e1);
            zqanen_(&i, pkheadB, &a2, &e2);
        }
        // a pair whose lists do not fit the table is left as it was
        if (e1 - a1 != e2 - a2) {
            // A remaining difference is reported but does not change pista, so the caller cannot
            // tell it from the status.
            ttMessage("different number of digs %d/%d in contour %d\n", (int)(e1 - a1 + 1),
                        (int)(e2 - a2 + 1), (int)i);
            ttMessage("could not prepare contour %d successfully\n", (int)i);
        } else {
            // Equal counts can still hide differing labels; the first difference is reported and
            // ends the check of this contour.
            for (integer j = 0; j <= e1 - a1; ++j)
                if (pkA[a1 - 1 + j] != pkB[a2 - 1 + j]) {
                    ttMessage("different type of digs (digs # %d/%d) in contour %d \n",
                                (int)(a1 + j), (int)(a2 + j), (int)i);
                    ttMessage("could not prepare contour %d successfully\n", (int)i);
                    break;
                }
        }
    }
    w1.release();
    w2.release();
    return 0;
}

}  // extern "C"
