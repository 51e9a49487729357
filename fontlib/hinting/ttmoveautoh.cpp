// Move emitters of the TrueType instruction generator: each turns one work
// list into opcodes in the code area and, separately, the values they
// consume in the stack area in consumption order (the generator pushes
// them all before the code).
#include <vector>

#include "ttinstrautoh.h"

namespace {

// An R at the end marks the rounding form. MDAP, MDAPR and MIAPR also make their point rp0 and
// rp1, which lets an ALIGNRP follow without an SRP0.
enum : uint8_t {
    SRP0 = 0x10, SRP1 = 0x11, SRP2 = 0x12, SZP0 = 0x13, SZP1 = 0x14, SLOOP = 0x17, SSWCI = 0x1E, SSW = 0x1F,
    MDAP = 0x2E, MDAPR = 0x2F, IP = 0x39, ALIGNRP = 0x3C, MIAPR = 0x3F
};

// Writes through the shared area, so its cursors carry over from one emitter to the next. v and c
// check nothing: an emitter must ask stackOk and codeOk for its full need first.
struct Out {
    TTArea *a;
    void v(int32_t x) { a->pStack[a->NextStack++] = (int16_t)x; }
    void c(uint8_t x) { a->pCode[a->NextCode++] = x; }
    // Room checks: strict "<" or "<=" against the limits.
    bool stackOk(int32_t need, bool le = false) const
    {
        // The strict form keeps one entry spare: with 15 of 20 used, a need of 5 fails it but
        // passes with le.
        return le ? a->NextStack + need <= a->MaxStack : a->NextStack + need < a->MaxStack;
    }
    bool codeOk(int32_t need, bool le = false) const
    {
        return le ? a->NextCode + need <= a->MaxCode : a->NextCode + need < a->MaxCode;
    }
};

// The entries of each group (same key words), groups in order of their first entries.
std::vector<std::vector<int16_t>> groups(const TTWorkList &l, int k0, int k1 = -1)
{
    // The members are entry indices into the list, not point numbers. Keys 3, 5, 3 give {0, 2} and
    // {1}. No group is empty, so callers may read g[0], and the entries keep their list order.
    std::vector<std::vector<int16_t>> g;
    std::vector<bool> done((size_t)(l.num > 0 ? l.num : 0), false);
    for (int16_t i = 0; i < l.num; ++i) {
        if (done[(size_t)i]) continue;
        std::vector<int16_t> m;
        for (int16_t j = i; j < l.num; ++j)
            if (!done[(size_t)j] && l.w[k0][j] == l.w[k0][i] && (k1 < 0 || l.w[k1][j] == l.w[k1][i])) {
                done[(size_t)j] = true;
                m.push_back(j);
            }
        g.push_back(m);
    }
    return g;
}

// Point of the first entry of a stem: absolute, relative, then inverse stems.
bool stemPoint(const TTWork *wk, int16_t stem, int16_t *pt)
{
    // The stem number sits in word 1 of abs and inv entries but in word 2 of rel entries. The
    // first entry found is also the first of its group, the point its emitter moves and aligns the
    // others to. *pt is left unset when no list has the stem.
    const TTWorkList *ls[3] = {&wk->abs, &wk->rel, &wk->inv};
    const int word[3] = {1, 2, 1};
    for (int i = 0; i < 3; ++i)
        for (int16_t e = 0; e < ls[i]->num; ++e)
            if (ls[i]->w[word[i]][e] == stem) {
                *pt = ls[i]->w[0][e];
                return true;
            }
    return false;
}

// A reference: a guide line (twilight point) or a stem's point.
bool refPoint(const TTWork *wk, int16_t ref, int16_t *pt, bool *guide)
{
    *guide = ref < 0;
    if (ref < 0) {
        *pt = (int16_t)~ref;
        return true;
    }
    return stemPoint(wk, ref, pt);
}

// Builds MIRP (with a control value) or MDRP: 0x04 rounds, the low two bits give the distance
// type, type 1 also keeps the minimum distance (0x08), and 0x10 makes the moved point rp0. Without
// a control value, d 1 and setRp0 give 0xDD.
uint8_t moveOp(bool cvt, int16_t d, bool setRp0)
{
    uint8_t base = cvt ? 0xE0 : 0xC0;
    uint8_t bits = (uint8_t)(0x04 | (d & 3) | (d == 1 ? 0x08 : 0) | (setRp0 ? 0x10 : 0));
    return (uint8_t)(base | bits);
}

// Moves the points of a group from one common reference. A guide reference -1 with points 7
// (rounded) and 9 gives the values 0 0 7 9 1 for SZP0, SRP0, C4, C0, SZP0. That is the n + 3 the
// room checks allow for; a stem reference needs only n + 1 of each.
int16_t beforeBehind(const TTWork *wk, const TTWorkList &l, TTArea *a, bool le)
{
    Out o{a};
    for (auto &g : groups(l, 1)) {
        int32_t n = (int32_t)g.size();
        if (!o.stackOk(n + 3, le)) return TTAH_STACKFULL;
        if (!o.codeOk(n + 3, le)) return TTAH_CODEFULL;
        int16_t rp;
        bool guide;
        // A group whose reference stem has no point is dropped without a status.
        if (!refPoint(wk, l.w[1][g[0]], &rp, &guide)) continue;
        if (guide) {
            o.v(0);
            o.c(SZP0);
        }
        o.v(rp);
        o.c(SRP0);
        for (int16_t e : g) {
            o.v(l.w[0][e]);
            // Both are MDRP, with and without rounding. Neither changes rp0, so the next point is
            // measured from the same reference.
            o.c(l.w[2][e] == 1 ? 0xC4 : 0xC0);
        }
        // Back to the glyph zone; otherwise later instructions would look for their zp0 points in
        // the twilight zone.
        if (guide) {
            o.v(1);
            o.c(SZP0);
        }
    }
    return 0;
}

} // namespace

// The first point of a stem is moved, to control value k or, with k negative, to the grid; the
// others are aligned to it.
int16_t SfntMoveRelInvStemsAutoh(const TTWork *wk, TTArea *a)
{
    Out o{a};
    const TTWorkList &l = wk->inv;
    for (auto &g : groups(l, 1)) {
        int32_t n = (int32_t)g.size();
        int16_t k = l.w[2][g[0]];
        if (!o.stackOk(n + 2)) return TTAH_STACKFULL;
        // Three opcodes suffice for any group: up to 3 points use one move and at most two
        // ALIGNRP, and from 4 points on SLOOP folds the alignments into one.
        if (!o.codeOk(3)) return TTAH_CODEFULL;
        if (n >= 4) o.v(n - 1);
        // MIAP pops the control value number before the point, so k goes first.
        if (k >= 0) o.v(k);
        for (int16_t e : g) o.v(l.w[0][e]);
        if (n >= 4) o.c(SLOOP);
        o.c(k >= 0 ? MIAPR : MDAPR);
        if (n >= 4) o.c(ALIGNRP);
        else
            for (int32_t i = 1; i < n; ++i) o.c(ALIGNRP);
    }
    return 0;
}

int16_t SfntMoveAbsStemsAutoh(const TTWork *wk, TTArea *a)
{
    Out o{a};
    const TTWorkList &l = wk->abs;
    for (auto &g : groups(l, 1)) {
        int32_t n = (int32_t)g.size();
        if (!o.stackOk(n + 2)) return TTAH_STACKFULL;
        if (!o.codeOk(3)) return TTAH_CODEFULL;
        // The move takes the first point, so the loop covers the rest: 3 points give a count of 2.
        o.v(n - 1);
        for (int16_t e : g) o.v(l.w[0][e]);
        o.c(SLOOP);
        o.c(MDAPR);
        o.c(ALIGNRP);
    }
    return 0;
}

// Places a stem at a distance from its reference stem's point. Reference 4, control value 12 and
// points 6, 8, 9 give the values 4 2 12 6 8 9 for SRP0, SLOOP, MIRP, ALIGNRP. Distance type,
// reference and control value are read from the group's first entry.
int16_t SfntMoveRelStemsAutoh(const TTWork *wk, int16_t swid, int16_t swci, TTArea *a)
{
    Out o{a};
    const TTWorkList &l = wk->rel;
    if (l.num <= 0) return 0;
    if (swid > 0) {
        if (!o.stackOk(2)) return TTAH_STACKFULL;
        if (!o.codeOk(2)) return TTAH_CODEFULL;
        o.v(swid);
        o.v(swci);
        o.c(SSW);
        o.c(SSWCI);
    }
    for (auto &g : groups(l, 2)) {
        int32_t n = (int32_t)g.size();
        if (!o.stackOk(n + 3)) return TTAH_STACKFULL;
        if (!o.codeOk(4)) return TTAH_CODEFULL;
        int16_t ref, d = l.w[1][g[0]], c = l.w[4][g[0]];
        if (!stemPoint(wk, l.w[3][g[0]], &ref)) continue;
        o.v(ref);
        if (n >= 2) o.v(n - 1);
        if (c >= 0) o.v(c);
        for (int16_t e : g) o.v(l.w[0][e]);
        o.c(SRP0);
        if (n >= 2) o.c(SLOOP);
        // rp0 must become the moved point here, since ALIGNRP aligns the remaining points to rp0.
        o.c(moveOp(c >= 0, d, true));
        if (n >= 2) o.c(ALIGNRP);
    }
    // Single width and cut-in return to 0, their default, so that they affect only this list's
    // moves.
    if (swid > 0) {
        if (!o.stackOk(2)) return TTAH_STACKFULL;
        if (!o.codeOk(2)) return TTAH_CODEFULL;
        o.v(0);
        o.v(0);
        o.c(SSW);
        o.c(SSWCI);
    }
    return 0;
}

int16_t SfntMoveBeforeStemsAutoh(const TTWork *wk, TTArea *a)
{
    return beforeBehind(wk, wk->before, a, false);
}

int16_t SfntMoveBehindStemsAutoh(const TTWork *wk, TTArea *a)
{
    return beforeBehind(wk, wk->behind, a, true);
}

// Interpolates points between two references, then rounds those flagged in word 3. Guide -1, stem
// point 12 and points 5 and 6, with 6 rounded, give the values 0 0 12 2 5 6 1 6 for SZP0, SRP1,
// SRP2, SLOOP, IP, SZP0, MDAPR.
int16_t SfntMoveBetweenStemsAutoh(const TTWork *wk, TTArea *a)
{
    Out o{a};
    const TTWorkList &l = wk->between;
    for (auto &g : groups(l, 1, 2)) {
        int32_t n = (int32_t)g.size(), r = 0;
        for (int16_t e : g) r += l.w[3][e] == 1;
        int16_t p0 = 0, p1 = 0;
        bool g0 = false, g1 = false;
        bool ok = refPoint(wk, l.w[1][g[0]], &p0, &g0) && refPoint(wk, l.w[2][g[0]], &p1, &g1);
        // A guide costs two values and two opcodes, one pair to enter the twilight zone and one to
        // leave it.
        int32_t z = ok ? (int32_t)g0 + (int32_t)g1 : 0;
        if (!o.stackOk(n + r + 2 * z + 3)) return TTAH_STACKFULL;
        if (!o.codeOk(r + 2 * z + 4)) return TTAH_CODEFULL;
        if (!ok) continue;
        if (g0) o.v(0);
        o.v(p0);
        if (g1) o.v(0);
        o.v(p1);
        if (n > 1) o.v(n);
        for (int16_t e : g) o.v(l.w[0][e]);
        if (g0) o.v(1);
        if (g1) o.v(1);
        for (int16_t e : g)
            if (l.w[3][e] == 1) o.v(l.w[0][e]);
        // IP looks up rp1 in zp0 and rp2 in zp1, so the two references can lie in different zones.
        // Both zones must be restored before MDAPR, which takes its point from zp0.
        if (g0) o.c(SZP0);
        o.c(SRP1);
        if (g1) o.c(SZP1);
        o.c(SRP2);
        if (n > 1) o.c(SLOOP);
        o.c(IP);
        if (g0) o.c(SZP0);
        if (g1) o.c(SZP1);
        for (int32_t i = 0; i < r; ++i) o.c(MDAPR);
    }
    return 0;
}

// Word 1 is already a point number, so no stem is looked up. 0xC0 is MDRP without rounding or
// minimum distance: the point keeps its original distance from the reference.
int16_t SfntMoveAnchorAutoh(const TTWork *wk, TTArea *a)
{
    Out o{a};
    const TTWorkList &l = wk->anchor;
    if (l.num <= 0) return 0;
    if (!o.stackOk(2 * l.num, true)) return TTAH_STACKFULL;
    if (!o.codeOk(2 * l.num, true)) return TTAH_CODEFULL;
    for (int16_t e = 0; e < l.num; ++e) {
        o.v(l.w[1][e]);
        o.v(l.w[0][e]);
        o.c(SRP0);
        o.c(0xC0);
    }
    return 0;
}

int16_t SfntMoveTouchableAutoh(const TTWork *wk, TTArea *a)
{
    Out o{a};
    const TTWorkList &l = wk->touch;
    if (l.num <= 0) return 0;
    if (!o.stackOk(l.num, true)) return TTAH_STACKFULL;
    if (!o.codeOk(l.num, true)) return TTAH_CODEFULL;
    for (int16_t e = 0; e < l.num; ++e) {
        o.v(l.w[0][e]);
        // Plain MDAP leaves the point where it is but marks it touched, so that the closing IUP
        // does not move it.
        o.c(l.w[1][e] == 1 ? MDAPR : MDAP);
    }
    return 0;
}

int16_t SfntMoveInvExtremsAutoh(const TTWork *wk, TTArea *a)
{
    Out o{a};
    const TTWorkList &l = wk->invex;
    if (l.num <= 0) return 0;
    if (!o.stackOk(2 * l.num, true)) return TTAH_STACKFULL;
    if (!o.codeOk(l.num, true)) return TTAH_CODEFULL;
    for (int16_t e = 0; e < l.num; ++e) {
        // The control value number precedes the point, in the order MIAP pops them.
        o.v(l.w[1][e]);
        o.v(l.w[0][e]);
        o.c(MIAPR);
    }
    return 0;
}

int16_t SfntMoveRelExtremsAutoh(const TTWork *wk, int16_t swid, int16_t swci, TTArea *a)
{
    Out o{a};
    const TTWorkList &l = wk->relex;
    if (l.num <= 0) return 0;
    int32_t withCvt = 0;
    // Only entries with a control value take a third stack value. Three entries, two of them with
    // one, and a single width need 6 + 2 + 4 = 12 values and 6 + 4 = 10 opcodes.
    for (int16_t e = 0; e < l.num; ++e) withCvt += l.w[3][e] >= 0;
    int32_t extra = swid > 0 ? 4 : 0;
    if (!o.stackOk(2 * l.num + withCvt + extra, true)) return TTAH_STACKFULL;
    if (!o.codeOk(2 * l.num + extra, true)) return TTAH_CODEFULL;
    if (swid > 0) {
        o.v(swid);
        o.v(swci);
        o.c(SSW);
        o.c(SSWCI);
    }
    for (int16_t e = 0; e < l.num; ++e) {
        int16_t d = l.w[1][e], c = l.w[3][e];
        o.v(l.w[2][e]);
        if (c >= 0) o.v(c);
        o.v(l.w[0][e]);
        o.c(SRP0);
        // rp0 need not follow the moved point, because the next entry sets its own reference.
        o.c(moveOp(c >= 0, d, false));
    }
    if (swid > 0) {
        o.v(0);
        o.v(0);
        o.c(SSW);
        o.c(SSWCI);
    }
    return 0;
}

int16_t SfntMoveAbsExtremsAutoh(int16_t num, const int16_t *pIndex, TTArea *a)
{
    Out o{a};
    if (num <= 0) return 0;
    if (!o.stackOk(num, true)) return TTAH_STACKFULL;
    if (!o.codeOk(num, true)) return TTAH_CODEFULL;
    for (int16_t e = 0; e < num; ++e) {
        o.v(pIndex[e]);
        o.c(MDAPR);
    }
    return 0;
}

int16_t SfntMovePeaksAutoh(int16_t num, const int16_t *pIndex, const int16_t *pDir, TTArea *a)
{
    Out o{a};
    if (num <= 0) return 0;
    // num is an upper bound: entries whose direction is not 1 emit nothing.
    if (!o.stackOk(num, true)) return TTAH_STACKFULL;
    if (!o.codeOk(num, true)) return TTAH_CODEFULL;
    for (int16_t e = 0; e < num; ++e)
        if (pDir[e] == 1) {
            o.v(pIndex[e]);
            o.c(MDAPR);
        }
    return 0;
}
