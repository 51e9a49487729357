// Nesting of the result contours and their output order: every outermost
// contour followed by the contours inside it, outer shapes before the holes
// they directly contain.
#include "kont.h"

using namespace kont;

extern "C" {

// Collects for each contour the list of those enclosing it, whose length NDPCOR is its depth, then
// picks the direct parent IENCOR and writes the order to NRGW. ista becomes 1 when a list would
// exceed KONT_MAXENC, and no order is written then.
int utccvk_(integer *ista)
{
    *ista = 0;
    integer noc = kont_.noc, nrc = kont_.nrc;
    auto add = [&](integer i, integer &cnt, integer j) -> bool {
        if (cnt >= KONT_MAXENC) return false;
        IAENC(++cnt, i) = j;
        return true;
    };
    for (integer i = 1; i <= noc; ++i) {
        IENCOR(i) = 0;
        integer cnt = 0;
        // Shrinking the box by 1 on each side lets a contour whose box is equal or up to one unit
        // smaller still pass as a possible encloser.
        real xmx = XMXCR(i) - 1.f, xmn = XMNCR(i) + 1.f, ymx = YMXCR(i) - 1.f,
             ymn = YMNCR(i) + 1.f;
        real px, py;
        tespvk_(&i, &px, &py);
        for (integer j = 1; j <= noc; ++j) {
            // Pairs that both lie beyond nrc are left to the second pass, which takes their
            // nesting from stored links.
            if (j == i || (i > nrc && j > nrc)) continue;
            if (!(XMXCR(j) >= xmx && XMNCR(j) <= xmn && YMXCR(j) >= ymx && YMNCR(j) <= ymn))
                continue;
            integer in;
            if (j > nrc) {
                integer o = LPCOC(j);
                iniavk_(&px, &py, &o, &in);
            } else {
                utiavk_(&px, &py, &j, &in);
            }
            if (in == 1) continue;
            if (!add(i, cnt, j)) {
                *ista = 1;
                return 0;
            }
        }
        NDPCOR(i) = cnt;
    }
    for (integer i = nrc + 1; i <= noc; ++i) {
        integer o = LPCOC(i);
        integer cnt = NDPCOR(i);
        // The links start from IENCOI and from IENCOB and both go on through IENCOI. A linked
        // contour that no entry beyond nrc refers to is passed over, and the bound on g stops a
        // circular chain.
        for (integer chain = 0; chain < 2; ++chain) {
            integer t = chain == 0 ? IENCOI(o) : IENCOB(o);
            for (integer g = 0; t > 0 && g < KONT_MAXCO; ++g) {
                for (integer j = nrc + 1; j <= noc; ++j)
                    if (LPCOC(j) == t) {
                        if (!add(i, cnt, j)) {
                            *ista = 1;
                            return 0;
                        }
                        break;
                    }
                t = IENCOI(t);
            }
        }
        NDPCOR(i) = cnt;
    }
    for (integer i = 1; i <= noc; ++i) {
        if (NDPCOR(i) <= 0) continue;
        for (integer q = 1; q <= NDPCOR(i); ++q) {
            integer e = IAENC(q, i);
            // The direct parent is itself enclosed by all the others in the list, so its depth is
            // one less: at depth 3 the enclosers have depths 0, 1 and 2, and the last is taken.
            if (NDPCOR(e) >= NDPCOR(i) - 1) {
                IENCOR(i) = e;
                break;
            }
        }
    }
    integer nout = 0, start = 1;
    static integer grp[KONT_MAXCO];
    static bool placed[KONT_MAXCO + 1];
    // placed is static and keeps its values between calls, so it must be cleared here.
    for (integer c = 1; c <= noc; ++c) placed[c] = false;
    for (;;) {
        integer o = 0;
        for (integer c = start; c <= noc; ++c)
            if (NDPCOR(c) == 0) {
                o = c;
                break;
            }
        if (o == 0) break;
        start = o + 1;
        integer ng = 0;
        grp[ng++] = o;
        integer dmax = 0;
        for (integer i = 1; i <= noc; ++i) {
            if (i == o) continue;
            bool in = false;
            for (integer q = 1; q <= NDPCOR(i) && !in; ++q) in = IAENC(q, i) == o;
            if (!in) continue;
            grp[ng++] = i;
            if (NDPCOR(i) > dmax) dmax = NDPCOR(i);
        }
        auto put = [&](integer a) {
            // A contour can be offered more than once, as a member of a level and as a child; only
            // the first offer counts.
            if (placed[a] || nout >= KONT_MAXCO) return;
            placed[a] = true;
            NRGW(++nout) = a;
        };
        if (dmax > 1) {
            // Even depths are outer shapes and odd ones holes, so the levels run in steps of two
            // from the deepest even one. With dmax 3, depth 2 goes out with its depth 3 holes,
            // then depth 0 with its depth 1 holes.
            if (dmax % 2) --dmax;
            for (integer d = dmax; d >= 0; d -= 2)
                for (integer g = 0; g < ng; ++g) {
                    integer a = grp[g];
                    if (NDPCOR(a) != d) continue;
                    put(a);
                    for (integer h = 0; h < ng; ++h)
                        if (IENCOR(grp[h]) == a) put(grp[h]);
                }
        } else {
            for (integer g = 0; g < ng; ++g) put(grp[g]);
        }
    }
    // Improper nesting (a contour reached by no group) still writes every
    // contour once.
    for (integer c = 1; c <= noc; ++c)
        if (!placed[c] && nout < KONT_MAXCO) NRGW(++nout) = c;
    return 0;
}

}  // extern "C"
