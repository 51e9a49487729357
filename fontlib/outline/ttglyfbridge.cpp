// Glyph outline bridges: point lists of glyf records and glyph boxes by Unicode value.
#include "ttglyfbridge.h"

#include "ttcmap.h"
#include "ttcursor.h"
#include "ttglyf.h"
#include "tthead.h"
#include "ttmaxp.h"
#include "ttmessage.h"
#include "ttutil.h"

// Reads glyph outlines and boxes from raw font tables. getglyfdata decodes one simple glyf record
// into the caller's parallel arrays, then spreads the points out in place to make room for the
// closing copies. The other entry points start from a Unicode value: mappedGlyph finds the glyph
// index through cmap and collects facts from maxp and head, and get_character_extrema uses both to
// locate the record through loca and read its box. mappedGlyph must succeed before the glyf and
// loca entries are used.
int32_t getglyfdata(const uint8_t *pglyph, uint32_t length, uint8_t *flag, int16_t *kenn, float *x, float *y,
                    int32_t capacity, int16_t *pstatus)
{
    if (pstatus)
        *pstatus = 0;
    auto fail = [&]() {
        if (pstatus)
            *pstatus = TT_SYNTAX_ERR;
        return (int32_t)-1;
    };
    TTTableCursor c(pglyph, pglyph ? length : 0);
    int16_t nc = c.s16();
    if (!c.ok())
        return fail();
    if (nc <= 0)
        return 0;
    // Skips the ten-byte glyph header: the contour count already read and four box values.
    c.seek(10);
    // End points (never going back), then skip the instructions.
    uint32_t ends[0x8000];
    uint32_t prev = 0;
    // nc is a signed 16-bit count, at most 32767, so i stays inside ends.
    for (int i = 0; i < nc; ++i) {
        ends[i] = c.u16();
        // prev is one past the previous end point. An equal end point, as in 3, 3, is accepted and
        // means a contour without points; a smaller one is refused.
        if (ends[i] + 1 < prev || ends[i] == 0xFFFF)
            return fail();
        prev = ends[i] + 1;
    }
    uint32_t npts = prev;
    c.skip(c.u16());
    // The capacity test comes before the first array write and counts one closing slot per
    // contour, empty ones included. The sum is 64-bit so that it cannot overflow.
    if (!c.ok() || !flag || !kenn || !x || !y || (int64_t)npts + nc > capacity)
        return fail();
    for (uint32_t i = 0; i < npts && c.ok();) {
        uint8_t f = c.u8();
        flag[i++] = f;
        // The count byte gives extra copies: a repeat of 3 covers four points in all. Copies
        // beyond npts are dropped, so the arrays are not overrun.
        if (f & GLYF_REPEAT)
            for (uint32_t r = c.u8(); r && i < npts; --r)
                flag[i++] = f;
    }
    float pos = 0;
    for (uint32_t i = 0; i < npts; ++i) {
        uint8_t f = flag[i];
        // For a short delta the second flag bit is the sign: byte 20 with the bit clear moves by
        // -20. For a long one the bit means no change and no bytes are read; otherwise a signed
        // word follows.
        int v = (f & GLYF_X_SHORT) ? ((f & GLYF_X_SAME_OR_POSITIVE) ? c.u8() : -(int)c.u8())
                                   : ((f & GLYF_X_SAME_OR_POSITIVE) ? 0 : c.s16());
        pos += (float)v;
        x[i] = pos;
        kenn[i] = (f & GLYF_ON_CURVE) ? TTGLYF_LABEL_ON : TTGLYF_LABEL_OFF;
    }
    // The y deltas are stored after the whole run of x deltas, hence a second loop with the
    // position restarted at 0.
    pos = 0;
    for (uint32_t i = 0; i < npts; ++i) {
        uint8_t f = flag[i];
        int v = (f & GLYF_Y_SHORT) ? ((f & GLYF_Y_SAME_OR_POSITIVE) ? c.u8() : -(int)c.u8())
                                   : ((f & GLYF_Y_SAME_OR_POSITIVE) ? 0 : c.s16());
        pos += (float)v;
        y[i] = pos;
    }
    if (!c.ok())
        return fail();
    // Close every contour with a copy of its first point, from the last contour
    // backwards so that each point moves once.
    int32_t total = (int32_t)npts + nc;
    // With end points 2 and 4 there are 5 points and 7 slots. Points 3 and 4 move to slots 4 and 5
    // with the copy in 6; points 0 to 2 stay, with their copy in 3. A point's target is never
    // below its source, so nothing unread is overwritten.
    int32_t dst = total - 1;
    for (int ci = nc - 1; ci >= 0; --ci) {
        int32_t first = ci ? (int32_t)ends[ci - 1] + 1 : 0, last = (int32_t)ends[ci];
        // A contour without points closes nothing: its copy slot is dropped below.
        if (last < first) {
            continue;
        }
        flag[dst] = flag[first];
        kenn[dst] = kenn[first];
        x[dst] = x[first];
        y[dst] = y[first];
        --dst;
        for (int32_t i = last; i >= first; --i, --dst) {
            flag[dst] = flag[i];
            kenn[dst] = kenn[i];
            x[dst] = x[i];
            y[dst] = y[i];
        }
        // Set after the copy was made, so the closing point keeps its on-curve or off-curve label.
        kenn[dst + 1] = TTGLYF_LABEL_FIRST;
    }
    // Empty contours left slots at the front: close the gap.
    int32_t gap = dst + 1;
    // End points 2, 2 reserve 5 slots but fill only 1 to 4. Shifting down by one leaves 4 entries,
    // and the result is 3.
    if (gap > 0) {
        for (int32_t i = gap; i < total; ++i) {
            flag[i - gap] = flag[i];
            kenn[i - gap] = kenn[i];
            x[i - gap] = x[i];
            y[i - gap] = y[i];
        }
        total -= gap;
    }
    return total - 1;
}

namespace {

// Steps shared by the box functions (the CFF one, cff/cffpoints.cpp, through
// get_character_glyph): maxp and head (warnings when missing), then the glyph
// that the format 4 cmap subtable gives for the value.
// 1: no format 4 subtable (or a codec failure, reported); 0: *pgid set.
struct FontFacts {
    // These defaults stand when head or maxp is missing: short loca offsets, and a limit that any
    // 16-bit glyph index passes.
    int16_t indexToLocFormat = 0;
    uint32_t numGlyphs = 0x10000;
};

int mappedGlyph(SfntDataPtr pSfnt, uint16_t unicode, bool needGlyf, uint32_t *pgid, FontFacts *facts)
{
    SfntDirEntryPtr e = nullptr;
    SfntMaxProfile *maxp = nullptr;
    SfntFontHeader *head = nullptr;
    int16_t rc = 0;
    if (!SfntGetTabPtr(pSfnt, strToInt32("maxp"), &e))
        ttMessage("Warning: cannot get MAXP Table !!!\n");
    else
        rc = SfntExtIntMaxpNew(e->ExtTable, &maxp, e->length);
    if (!rc) {
        if (!SfntGetTabPtr(pSfnt, strToInt32("head"), &e))
            ttMessage("Warning: cannot get Font Header Table !!!\n");
        else
            rc = SfntExtIntHead(e->ExtTable, &head, e->length);
    }
    if (maxp)
        facts->numGlyphs = maxp->numGlyphs;
    if (head)
        facts->indexToLocFormat = head->indexToLocFormat;
    // The needed values are already copied into facts, so both tables are released before the
    // error return as well.
    SfntFreeIntMaxp(&maxp);
    SfntFreeIntHead(&head);
    if (rc) {
        ttMessage(">>> ERROR: during processing ! (%d) \n\n", (int)rc);
        return 1;
    }
    // Checks presence only. get_character_extrema looks the two entries up again and uses them
    // without a test, relying on this.
    if (needGlyf) {
        if (!SfntGetTabPtr(pSfnt, strToInt32("glyf"), &e)) {
            ttMessage("Warning: cannot get GLYPH_DATA_TABLE  !!!\n");
            return 1;
        }
        if (!SfntGetTabPtr(pSfnt, strToInt32("loca"), &e)) {
            ttMessage("Warning: cannot get LOCA Table !!!\n");
            return 1;
        }
    }
    SfntCmapTable *cmap = nullptr;
    if (!SfntGetTabPtr(pSfnt, strToInt32("cmap"), &e))
        return 1;
    rc = SfntExtIntCmap(e->ExtTable, &cmap, e->length);
    if (rc)
        ttMessage(">>> ERROR: during processing ! (%d) \n\n", (int)rc);
    bool format4 = false;
    for (uint32_t i = 0; cmap && i < cmap->NumTables; ++i)
        format4 = format4 || cmap->pSubTables[i].format == 4;
    if (!rc && format4)
        *pgid = UGL2Index(cmap, unicode);
    // The glyph index is a plain number taken before the release, so cmap is freed on success and
    // failure alike.
    SfntFreeIntCmap(&cmap);
    return !rc && format4 ? 0 : 1;
}

void storeBox(const int32_t box[4], int32_t st, int32_t *ixmin, int32_t *ixmax, int32_t *iymin, int32_t *iymax,
              int32_t *status)
{
    if (ixmin)
        *ixmin = box[0];
    if (ixmax)
        *ixmax = box[1];
    if (iymin)
        *iymin = box[2];
    if (iymax)
        *iymax = box[3];
    if (status)
        *status = st;
}

} // namespace

// pgid must not be null; it is left unchanged when the result is 1. glyf and loca are not required
// here.
int32_t get_character_glyph(SfntDataPtr pSfnt, uint16_t unicode, uint32_t *pgid)
{
    FontFacts facts;
    return mappedGlyph(pSfnt, unicode, false, pgid, &facts);
}

void get_character_extrema(SfntDataPtr pSfnt, uint16_t unicode, int32_t *ixmin, int32_t *ixmax, int32_t *iymin,
                           int32_t *iymax, int32_t *status)
{
    // Order is xmin, xmax, ymin, ymax, as storeBox expects. The zeros are what a caller gets on
    // failure, with status 1.
    int32_t box[4] = {0, 0, 0, 0};
    int32_t st = 1;
    uint32_t gid = 0;
    FontFacts facts;
    if (mappedGlyph(pSfnt, unicode, true, &gid, &facts) == 0) {
        SfntDirEntryPtr glyf = nullptr, loca = nullptr;
        SfntGetTabPtr(pSfnt, strToInt32("glyf"), &glyf);
        SfntGetTabPtr(pSfnt, strToInt32("loca"), &loca);
        bool longLoca = facts.indexToLocFormat == 1;
        uint32_t size = longLoca ? 4 : 2;
        TTCursor lc(loca->ExtTable, loca->length);
        // Entry gid is the record's start and entry gid + 1 its end. Short entries hold half the
        // offset: for glyph 5 the words at bytes 10 and 12 are read, and a stored 100 means byte
        // 200.
        uint32_t start = longLoca ? lc.u32at((uint64_t)gid * size) : 2u * lc.u16at((uint64_t)gid * size);
        uint32_t end = longLoca ? lc.u32at((uint64_t)(gid + 1) * size) : 2u * lc.u16at((uint64_t)(gid + 1) * size);
        // The glyph must be one of the font's, inside glyf.
        if (lc.ok() && gid < facts.numGlyphs && start <= end && end <= glyf->length) {
            // A record shorter than the header, such as the empty one of a space, keeps the zero
            // box and still counts as success. The indices run 0, 2, 1, 3 because this call takes
            // both minimums first.
            if (end - start >= 10)
                SfntGetExtGlyphBBox(glyf->ExtTable + start, end - start, &box[0], &box[2], &box[1], &box[3]);
            st = 0;
        }
    }
    storeBox(box, st, ixmin, ixmax, iymin, iymax, status);
}
