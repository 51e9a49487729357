// Conventions shared by the TrueType instruction generator: the support
// flags it keeps in the point labels while it works (record points,
// smooth runs, serifs), TrueType point numbering (every contour of a
// character repeats its first point at its end) and the font's reference
// values.
#include "ttinstrautoh.h"
#include "zqkern.h"

namespace {

void setFlag(ZZ_FORMAT *z, uint32_t p, uint16_t f)
{
    // Record point numbers beyond the outline are ignored. Bits are only added, so flags from
    // several records pile up on one point.
    if (p < z->ZQC.ulNumOfPoints) z->ZQC.psKenn[p] = (int16_t)((uint16_t)z->ZQC.psKenn[p] | f);
}

uint16_t lab(const ZZ_FORMAT *z, uint32_t p)
{
    // There is no range check here; callers pass indices already known to lie inside the outline.
    return (uint16_t)z->ZQC.psKenn[p];
}

// The first and the closing point of a contour get each other's flag bits.
void joinEnds(ZZ_FORMAT *z, uint32_t a, uint32_t e)
{
    // The low four bits hold the point type and stay each point's own; only the upper twelve are
    // merged. Labels 0x0011 and 0x0022 become 0x0031 and 0x0032.
    uint16_t f = (uint16_t)((lab(z, a) | lab(z, e)) & 0xFFF0);
    z->ZQC.psKenn[a] = (int16_t)((lab(z, a) & 0xF) | f);
    z->ZQC.psKenn[e] = (int16_t)((lab(z, e) & 0xF) | f);
}

// True if neighbour f is off-curve or already flagged, or if the segment from m to f is neither
// vertical nor horizontal.
bool farNeither(const ZZ_FORMAT *z, uint32_t m, uint32_t f)
{
    uint16_t l = lab(z, f);
    if ((l & 0xF) == 14 || (l & (SF_XEXTR | SF_YEXTR | SF_GUIDE))) return true;
    return z->ZQC.pX[m] != z->ZQC.pX[f] && z->ZQC.pY[m] != z->ZQC.pY[f];
}

} // namespace

// Works in a fixed order: flags from the records, then per contour the smooth points, serif
// stretches and smooth runs, each step reading flags set before it. The flags stay in the labels
// until QQClearSupFlags removes them.
int16_t QQFillSupFlags(ZZ_FORMAT *z)
{
    const ZZ_CONTDIR &d = z->CTDR;
    if (d.ulNumOfConts == 0 || d.pulContEnd[d.ulNumOfConts - 1] == 0) return 0;
    if (z->pINSTR) {
        for (int c = 0; c < ZZ_NUM_INSTRUCT; ++c) {
            const ZZ_INSTRUCT &s = z->pINSTR[c];
            // Slot c holds the records of code c + 1, each words 16-bit values long.
            uint16_t code = (uint16_t)(c + 1), words = s.usNumOfBytes / 2;
            if (!s.ausInstr || !words) continue;
            for (uint16_t r = 0; r < s.usNumOfInstr; ++r) {
                const uint16_t *w = s.ausInstr + (size_t)r * words;
                switch (code) {
                case 6: setFlag(z, w[0], SF_YEXTR); break;
                case 7: setFlag(z, w[0], SF_XEXTR); break;
                case 9: setFlag(z, w[0], SF_YEXTR | SF_RELEXTR); setFlag(z, w[1], SF_YEXTR | SF_RELEXTR); break;
                case 10: setFlag(z, w[0], SF_XEXTR | SF_RELEXTR); setFlag(z, w[1], SF_XEXTR | SF_RELEXTR); break;
                case 14: setFlag(z, w[0], SF_VPEAK); break;
                case 13: setFlag(z, w[0], SF_HPEAK); break;
                case 15: setFlag(z, w[0], SF_SERIFA); setFlag(z, w[1], SF_SERIFB); break;
                case 8: setFlag(z, w[0], SF_GUIDE); break;
                default: break;
                }
            }
        }
    }
    uint32_t np = z->ZQC.ulNumOfPoints;
    for (uint32_t c = 0; c < d.ulNumOfConts; ++c) {
        uint32_t a = c ? d.pulContEnd[c - 1] + 1 : 0, e = d.pulContEnd[c];
        // Skips contours with fewer than four entries, which have at most two distinct points
        // besides any repeat.
        if (e >= np || e <= a + 2) continue;
        joinEnds(z, a, e);
        // Smooth points: off-curve, extremes, guide-line points, and points
        // on a nearly straight course.
        for (uint32_t m = a; m < e; ++m) {
            // Entry e repeats a, so the neighbour before a is e - 1.
            uint32_t pa = m == a ? e - 1 : m - 1, pb = m + 1;
            uint16_t l = lab(z, m);
            bool smooth = (l & 0xF) == 14 || (l & (SF_XEXTR | SF_YEXTR | SF_GUIDE));
            if (!smooth && farNeither(z, m, pa) && farNeither(z, m, pb)) {
                real x1 = z->ZQC.pX[m], y1 = z->ZQC.pY[m], x2 = z->ZQC.pX[pa], y2 = z->ZQC.pY[pa];
                real x3 = z->ZQC.pX[pb], y3 = z->ZQC.pY[pb], dist = 0, cf = 0, sf = 0;
                absta_(&x1, &y1, &x2, &y2, &x3, &y3, &dist, &cf, &sf);
                // The distance is signed, hence the test on both sides of zero.
                smooth = dist < 1.5f && dist > -1.5f;
            }
            if (smooth) setFlag(z, m, SF_SMOOTH);
        }
        // The loop stopped before e, so the closing entry gets its smooth mark from a here; the
        // run search below starts from e.
        joinEnds(z, a, e);
        // Serifs: points from a serif point of one kind to the next of the other.
        int64_t remembered = -1;
        uint16_t kind = 0;
        for (uint32_t p = a; p <= e; ++p) {
            uint16_t f = lab(z, p) & (SF_SERIFA | SF_SERIFB);
            if (!f) continue;
            // A later point of the same kind replaces the remembered one: kind A at 3 and 5 and B
            // at 8 marks 5 to 8. The closing B does not start a new pair.
            if (remembered >= 0 && (f & ~kind)) {
                for (uint32_t q = (uint32_t)remembered; q <= p; ++q) setFlag(z, q, SF_INSERIF);
                remembered = -1;
                kind = 0;
            } else {
                remembered = p;
                kind = f;
            }
        }
        joinEnds(z, a, e);
        bool state = (lab(z, e) & SF_SMOOTH) != 0;
        for (uint32_t p = a + 1; p <= e; ++p) {
            bool s = (lab(z, p) & SF_SMOOTH) != 0;
            if (s && !state) {
                // Both marks sit on the non-smooth points around a run: with 4 and 5 smooth, 3
                // gets the start and 6 the end. A contour that is smooth throughout gets neither.
                setFlag(z, p - 1, SF_RUNSTART);
                state = true;
            } else if (!s && state) {
                setFlag(z, p, SF_RUNEND);
                state = false;
            }
        }
        joinEnds(z, a, e);
    }
    return 0;
}

int16_t QQClearSupFlags(ZZ_FORMAT *z)
{
    // Needed before code that compares a whole label with 14.
    for (uint32_t i = 0; i < z->ZQC.ulNumOfPoints; ++i) z->ZQC.psKenn[i] = (int16_t)(z->ZQC.psKenn[i] & 0xF);
    return 0;
}

int16_t QQ2TTIndex(const ZZ_FORMAT *z, int16_t QQIndex)
{
    const ZZ_CONTDIR &d = z->CTDR;
    if (d.ulNumOfConts == 0) return QQIndex;
    uint32_t idx = (uint16_t)QQIndex, c = 0;
    while (c + 1 < d.ulNumOfConts && d.pulContEnd[c] < idx) ++c;
    // A closing entry becomes its contour's first point, then one is subtracted per earlier
    // contour for its dropped repeat. With ends {4, 9}, 4 gives 0, 7 gives 6, and both 5 and 9
    // give 4.
    if (idx == d.pulContEnd[c]) idx = c ? d.pulContEnd[c - 1] + 1 : 0;
    return (int16_t)(idx - c);
}

int16_t TT2QQIndex(const ZZ_FORMAT *z, int16_t TTIndex)
{
    uint32_t t = (uint16_t)TTIndex;
    // Adds one for each closing entry passed. With ends {4, 9}, 4 becomes 5, the start of the
    // second contour, and not the closing entry 4.
    for (uint32_t c = 0; c < z->CTDR.ulNumOfConts && z->CTDR.pulContEnd[c] <= t; ++c) ++t;
    return (int16_t)t;
}

TTRefValues SfntRefValues(const ZZ_TABLES *t)
{
    // These defaults are returned whole if the table is missing or too short.
    TTRefValues v = {0, 0, 0, 0, 64, 64};
    if (!t) return v;
    const ZZ_REFTAB &f = t->ZZFort;
    int32_t n = f.sNumOfValues;
    // The four values behind the widths count only where the table has room for them.
    if (n < 0 || !f.asVal || !f.asTol || f.sTableMem < n + 4) return v;
    // Index n is the first one behind the counted widths, and n + 3 the highest read.
    v.swidY = f.asVal[n];
    v.swciY = f.asTol[n];
    v.swidX = f.asVal[n + 1];
    v.swciX = f.asTol[n + 1];
    v.minwidh = f.asVal[n + 2];
    v.minwidv = f.asVal[n + 3];
    return v;
}

