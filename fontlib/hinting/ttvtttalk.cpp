// The VTT talk program of a hinted character: y anchors and links for the
// horizontal stems and extremes, x anchors, distances from the side-bearing
// points and links for the vertical ones, and a closing Smooth(); points are
// TrueType numbers, CVT numbers those of VTT's layout for the character
// group. Commands end with a carriage return; the text grows as needed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ttinstrautoh.h"

namespace {

// Collects the program text and holds the lookups that turn outline indices into point numbers and
// records into CVT numbers. The table pointer may be null; the lookups then return -1 and the
// commands are written without a CVT number.
struct Talk {
    const ZZ_TABLES *t;
    ZZ_FORMAT *z;
    uint16_t group;
    std::string text;

    // Formats may use fewer than three numbers; the surplus arguments are ignored.
    void say(const char *fmt, int a, int b = 0, int c = 0)
    {
        char buf[128];
        snprintf(buf, sizeof buf, fmt, a, b, c);
        text += buf;
    }
    int tt(int32_t p) const { return QQ2TTIndex(z, (int16_t)p); }
    // dir is 1 for y and 0 for x, here and in partners.
    float coord(int dir, int32_t p) const { return dir ? z->ZQC.pY[p] : z->ZQC.pX[p]; }
    bool valid(uint32_t p) const { return p < z->ZQC.ulNumOfPoints; }
    // Codes count from 1 while pINSTR counts from 0. An empty slot gives null.
    const ZZ_INSTRUCT *slot(int code) const
    {
        const ZZ_INSTRUCT *s = &z->pINSTR[code - 1];
        return s->ausInstr && s->usNumOfInstr ? s : nullptr;
    }
    uint32_t first(uint32_t c) const { return c ? z->CTDR.pulContEnd[c - 1] + 1 : 0; }
    uint32_t contourOf(uint32_t p) const
    {
        uint32_t c = 0;
        while (c + 1 < z->CTDR.ulNumOfConts && z->CTDR.pulContEnd[c] < p) ++c;
        return c;
    }
    // Segment partners of q in contour c: both ends at q's coordinate.
    template <class F> void partners(int dir, uint32_t q, uint32_t c, F f) const
    {
        uint32_t a = first(c), e = z->CTDR.pulContEnd[c];
        // q is the repeated first point here, so the contour's first segment touches it as well
        // and is passed over.
        if (q == e) ++a;
        float v = coord(dir, q);
        for (uint32_t k = a; k < e; ++k) {
            if (k == q || k + 1 == q) continue;
            if (coord(dir, k) != v || coord(dir, k + 1) != v) continue;
            if (z->ZQC.psKenn[k] == 14 || z->ZQC.psKenn[k + 1] == 14) continue;
            f(k);
        }
    }
    // Guide-line and width tables, a position the table does not hold matching nothing.
    bool foglVal(int k, float y) const
    {
        const ZZ_REFTAB &g = t->ZZFogl;
        return k < g.sNumOfValues && g.asVal && (float)g.asVal[k] == y;
    }
    bool foglTol(int k, int l) const
    {
        const ZZ_REFTAB &g = t->ZZFogl;
        return k < g.sNumOfValues && g.asTol && g.asTol[k] == l;
    }
    // Returns a CVT number or -1. Codes 1 and 3 look for the point's y among the guide-line
    // positions, code 1 at a single index fixed by the group, code 3 at the group's two indices
    // and then in the whole table. Other codes look for the line number in asTol.
    int heightCvt(int code, uint32_t q, int line) const
    {
        if (!t) return -1;
        float y = z->ZQC.pY[q];
        const ZZ_REFTAB &g = t->ZZFogl;
        if (code == 1) {
            int k = group == 2 ? 8 : group == 3 ? 10 : group == 4 ? 12 : 10;
            return foglVal(k, y) ? k : -1;
        }
        if (code == 3) {
            const int pairs[3][2] = {{2, 8}, {6, 10}, {4, 12}};
            if (group >= 2 && group <= 4)
                for (int k : pairs[group - 2])
                    if (foglVal(k, y)) return k;
            for (int k = 0; k < g.sNumOfValues; ++k)
                if (foglVal(k, y)) return k;
            return -1;
        }
        if (line < 0 || line >= g.sNumOfValues) return -1;
        // Each pair is the index to test and the number to return: for group 3, line found at
        // index 6 gives 7, and at index 10 gives 11. The fallback search follows the same rule of
        // index plus one.
        const int pairs[3][2][2] = {{{2, 3}, {8, 9}}, {{6, 7}, {10, 11}}, {{4, 5}, {12, 13}}};
        if (group >= 2 && group <= 4)
            for (auto &p : pairs[group - 2])
                if (foglTol(p[0], line)) return p[1];
        for (int k = 0; k < g.sNumOfValues; ++k)
            if (foglTol(k, line)) return k + 1;
        return -1;
    }
    // Finds an entry whose asTol names width sw and returns its index plus 65, or -1. The group's
    // two positions come first, then the entries from 92 on. For code 5 in group 3 a match at
    // position 16 gives 81.
    int widthCvt(int code, uint16_t sw) const
    {
        if (!t) return -1;
        const ZZ_REFTAB &f = t->ZZFort;
        int s = (int16_t)sw;
        if (s < 0 || s >= f.sNumOfValues || !f.asTol) return -1;
        static const int pos[4][4][2] = {
            {{7, 8}, {20, 21}, {36, 37}, {49, 50}},  // code 4
            {{3, 4}, {16, 17}, {32, 33}, {45, 46}},  // code 5
            {{9, 10}, {22, 23}, {38, 39}, {51, 52}}, // code 9
            {{5, 6}, {18, 19}, {34, 35}, {47, 48}}}; // code 10
        // Groups other than 2, 3 and 4 share the last column.
        int row = code == 4 ? 0 : code == 5 ? 1 : code == 9 ? 2 : 3, col = group >= 2 && group <= 4 ? group - 2 : 3;
        for (int k : pos[row][col])
            if (k < f.sNumOfValues && f.asTol[k] == s) return k + 65;
        for (int k = 92; k < f.sNumOfValues; ++k)
            if (f.asTol[k] == s) return k + 65;
        return -1;
    }
    void yAnchor(uint32_t q, int cvt)
    {
        if (cvt >= 0) say("YAnchor(%d,%d)\r", tt(q), cvt);
        else say("YAnchor(%d)\r", tt(q));
    }
};

} // namespace

// Finds the range of contours that can hold a matching segment for cur. An even level stops short
// of the neighbouring contours of the same level; an odd one reaches out to the enclosing level
// and includes those contours. With levels 0, 1, 1, 0, contour 0 gets 0 to 2 and contour 1 gets 0
// to 3. A side without such a contour keeps cur as its bound.
int16_t contour_indices_to_be_checked(const ZZ_CONTDIR *ctdr, uint32_t cur, uint32_t *firstc, uint32_t *lastc)
{
    *firstc = *lastc = cur;
    int16_t level = ctdr->psContNesting[cur];
    bool odd = (level & 1) != 0;
    int16_t stop = odd ? (int16_t)(level - 1) : level;
    for (int64_t c = (int64_t)cur - 1; c >= 0; --c)
        if (ctdr->psContNesting[c] == stop) {
            *firstc = odd ? (uint32_t)c : (uint32_t)c + 1;
            break;
        }
    for (uint32_t c = cur + 1; c < ctdr->ulNumOfConts; ++c)
        if (ctdr->psContNesting[c] == stop) {
            *lastc = odd ? c : c - 1;
            break;
        }
    return 0;
}

// Builds the text in order: y anchors, y links, x anchors, x links, then the side-bearing
// distances not yet written. The stem extent has to be known before the x anchors, since it
// decides which of them become distances.
int16_t SfntVttProgram(ZZ_TABLES *pZZTables, ZZ_FORMAT *pZZ, Ucode *pUC)
{
    uint32_t P = pZZ->ZQC.ulNumOfPoints;
    if (!pZZ->pINSTR || P == 0 || pZZ->CTDR.ulNumOfConts == 0) return 0;
    pUC->StackElements = 0;
    pUC->SizeOfInstructions = 0;
    Talk k{pZZTables, pZZ, pUC->vttGroup, std::string()};
    // Entry P - 2 is the last point before the final closing entry, so Z and Y are the two numbers
    // after the outline's points. Ends {4, 9} with P = 10 give tt(8) = 7, Z = 8 and Y = 9.
    int Z = P >= 2 ? k.tt(P - 2) + 1 : 1, Y = Z + 1;
    // y anchors
    for (int code : {1, 3, 6, 8}) {
        const ZZ_INSTRUCT *s = k.slot(code);
        if (!s) continue;
        uint16_t words = s->usNumOfBytes / 2;
        for (uint16_t r = 0; r < s->usNumOfInstr; ++r) {
            const uint16_t *w = s->ausInstr + (size_t)r * words;
            uint32_t q = w[0];
            if (!k.valid(q)) continue;
            if (code == 6) {
                k.say("YAnchor(%d)\r", k.tt(q));
            } else if (code == 8) {
                // The second word of a code 8 record is a line number; a negative one finds no CVT
                // number.
                k.yAnchor(q, k.heightCvt(8, q, (int16_t)w[1]));
            } else {
                int cvt = k.heightCvt(code, q, -1);
                k.yAnchor(q, cvt);
                // The other segments at the same height in this contour get the same CVT number as
                // q.
                k.partners(1, q, k.contourOf(q), [&](uint32_t p) { k.yAnchor(p, cvt); });
            }
        }
    }
    // y links
    for (int code : {4, 9}) {
        ZZ_INSTRUCT *s = &pZZ->pINSTR[code - 1];
        if (!s->ausInstr || !s->usNumOfInstr) continue;
        // sortrel works on the character's own records, which is why the slot is taken here as
        // non-const.
        sortrel(s);
        for (uint16_t r = 0; r < s->usNumOfInstr; ++r) {
            // Link records are three words: the point, its reference point and the width number.
            const uint16_t *w = s->ausInstr + 3 * (size_t)r;
            uint32_t q = w[0], ref = w[1];
            if (!k.valid(q) || !k.valid(ref)) continue;
            int cvt = k.widthCvt(code, w[2]);
            if (cvt >= 0) k.say("YLink(%d,%d,%d,>=)\r", k.tt(ref), k.tt(q), cvt);
            else k.say("YDist(%d,%d,>=)\r", k.tt(ref), k.tt(q));
            // Code 9 writes the link alone; the search for further segments is for code 4.
            if (code == 9) continue;
            uint32_t c = k.contourOf(q), c0, c1;
            k.partners(1, q, c, [&](uint32_t p) { k.say("YDist(%d,%d) /* line in same contour */\r", k.tt(q), k.tt(p)); });
            contour_indices_to_be_checked(&pZZ->CTDR, c, &c0, &c1);
            for (uint32_t o = c0; o <= c1 && o < pZZ->CTDR.ulNumOfConts; ++o) {
                if (o == c) continue;
                // Looks in the neighbouring contours for segments at q's height, so that they
                // follow q as well.
                k.partners(1, q, o, [&](uint32_t p) {
                    if (cvt >= 0) k.say("YDist(%d,%d) /* found another line segment */ \r", k.tt(q), k.tt(p));
                    else k.say("YDist(%d,%d)   /* found another line segment */ \r", k.tt(q), k.tt(p));
                });
            }
        }
    }
    // Extent of the x stems.
    uint32_t left = 0, right = 0;
    bool lfix = false, rfix = false, any = false;
    // Finds the leftmost and rightmost stem points. lfix and rfix tell whether that point is the
    // reference of its record, which later decides if it is placed from the side-bearing point.
    for (int code : {5, 10}) {
        ZZ_INSTRUCT *s = &pZZ->pINSTR[code - 1];
        if (!s->ausInstr || !s->usNumOfInstr) continue;
        sortrel(s);
        for (uint16_t r = 0; r < s->usNumOfInstr; ++r) {
            const uint16_t *w = s->ausInstr + 3 * (size_t)r;
            uint32_t q = w[0], ref = w[1];
            if (!k.valid(q) || !k.valid(ref)) continue;
            // The first record sets both sides: q at 100 and ref at 180 give left = q with lfix
            // false, and right = ref with rfix true. At equal x both sides are ref.
            if (!any) {
                bool qLeft = pZZ->ZQC.pX[q] < pZZ->ZQC.pX[ref];
                left = qLeft ? q : ref;
                lfix = !qLeft;
                bool qRight = pZZ->ZQC.pX[q] > pZZ->ZQC.pX[ref];
                right = qRight ? q : ref;
                rfix = !qRight;
                any = true;
                continue;
            }
            for (uint32_t p : {q, ref}) {
                if (pZZ->ZQC.pX[p] < pZZ->ZQC.pX[left]) {
                    left = p;
                    lfix = p == ref;
                }
                if (pZZ->ZQC.pX[p] > pZZ->ZQC.pX[right]) {
                    right = p;
                    rfix = p == ref;
                }
            }
        }
    }
    // Without a usable stem extent the outline's own extreme points take over, and both are placed
    // from the side bearings.
    if (!any || left == right) {
        left = right = 0;
        for (uint32_t p = 1; p < P; ++p) {
            if (pZZ->ZQC.pX[p] < pZZ->ZQC.pX[left]) left = p;
            if (pZZ->ZQC.pX[p] > pZZ->ZQC.pX[right]) right = p;
        }
        lfix = rfix = true;
    }
    bool lhinted = false, rhinted = false;
    // Any point at the x of a fixed extreme gets a distance from its side-bearing point, the rest
    // a plain anchor. With mark set, the side is noted as done so that the closing step does not
    // write it again; partners pass false and leave that step in place.
    auto xAnchor = [&](uint32_t q, bool mark) {
        if (pZZ->ZQC.pX[q] == pZZ->ZQC.pX[left] && lfix) {
            k.say("XDist(%d,%d)\r", Z, k.tt(q));
            if (mark) lhinted = true;
        } else if (pZZ->ZQC.pX[q] == pZZ->ZQC.pX[right] && rfix) {
            k.say("XDist(%d,%d)\r", Y, k.tt(q));
            if (mark) rhinted = true;
        } else {
            k.say("XAnchor(%d)\r", k.tt(q));
        }
    };
    for (int code : {2, 7}) {
        const ZZ_INSTRUCT *s = k.slot(code);
        if (!s) continue;
        for (uint16_t r = 0; r < s->usNumOfInstr; ++r) {
            // Records of codes 2 and 7 are read as one word each.
            uint32_t q = s->ausInstr[r];
            if (!k.valid(q)) continue;
            xAnchor(q, true);
            if (code == 2) k.partners(0, q, k.contourOf(q), [&](uint32_t p) { xAnchor(p, false); });
        }
    }
    // x links
    for (int code : {5, 10}) {
        // The extent pass has already run sortrel on these two slots, so the links are written in
        // that order.
        const ZZ_INSTRUCT *s = k.slot(code);
        if (!s) continue;
        for (uint16_t r = 0; r < s->usNumOfInstr; ++r) {
            const uint16_t *w = s->ausInstr + 3 * (size_t)r;
            uint32_t q = w[0], ref = w[1];
            if (!k.valid(q) || !k.valid(ref)) continue;
            int cvt = k.widthCvt(code, w[2]);
            if (code == 10) {
                if (cvt >= 0) k.say("XLink(%d,%d,%d,>=)\r", k.tt(ref), k.tt(q), cvt);
                else k.say("XDist(%d,%d,>=)\r", k.tt(ref), k.tt(q));
                // Code 10 stops after its link, as code 9 does for y.
                continue;
            }
            if (cvt >= 0) k.say("XLink(%d,%d,%d,>=)/* RELVERTLINE */\r", k.tt(ref), k.tt(q), cvt);
            else k.say("XDist(%d,%d,>=)/* RELVERTLINE */\r", k.tt(ref), k.tt(q));
            uint32_t c = k.contourOf(q), c0, c1;
            k.partners(0, q, c, [&](uint32_t p) {
                if (cvt >= 0) k.say("XDist(%d,%d) /* line in same contour */\r", k.tt(q), k.tt(p));
                else k.say("XDist(%d,%d) /* align (same contour) */\r", k.tt(q), k.tt(p));
            });
            contour_indices_to_be_checked(&pZZ->CTDR, c, &c0, &c1);
            for (uint32_t o = c0; o <= c1 && o < pZZ->CTDR.ulNumOfConts; ++o)
                if (o != c)
                    k.partners(0, q, o, [&](uint32_t p) {
                        k.say("XDist(%d,%d) /* found another line segment */\r", k.tt(q), k.tt(p));
                    });
        }
    }
    // Each side still lacking a distance gets one now. A fixed extreme is placed from the
    // side-bearing point; otherwise the order is turned round and the side-bearing point is placed
    // from the extreme.
    if (!lhinted) {
        if (lfix) k.say("XDist(%d,%d)\r", Z, k.tt(left));
        else k.say("XDist(%d,%d)\r", k.tt(left), Z);
    }
    if (!rhinted) {
        if (rfix) k.say("XDist(%d,%d)\r", Y, k.tt(right));
        else k.say("XDist(%d,%d)\r", k.tt(right), Y);
    }
    pUC->pVttTalk = nullptr;
    pUC->vttLength = 0;
    if (k.text.empty()) return 0;
    k.text += "Smooth()\r";
    // An extra carriage return makes the length even.
    if (k.text.size() & 1) k.text += '\r';
    // The copy has no terminating zero, so vttLength is the only record of its size. It is handed
    // over through pUC->pVttTalk; if the allocation fails, that stays null with length 0 and the
    // error goes back to the caller.
    char *buf = static_cast<char *>(malloc(k.text.size()));
    if (!buf) return TTAH_NOMEM;
    memcpy(buf, k.text.data(), k.text.size());
    pUC->pVttTalk = buf;
    pUC->vttLength = (uint32_t)k.text.size();
    return 0;
}
