// Glyph outline bridges: point lists of glyf records and glyph boxes by Unicode value.
#include "ttglyfbridge.h"

#include <cstdio>

#include "ttcmap.h"
#include "ttcursor.h"
#include "ttglyf.h"
#include "tthead.h"
#include "ttmaxp.h"
#include "ttutil.h"

// Turns raw glyf records into shapes in two independent ways. getglyfdata unpacks a simple glyph's
// end points, flags and coordinate deltas through one cursor, then rearranges the caller's arrays
// in place to close the contours. get_character_extrema goes from a character through cmap and
// loca to a glyf record and takes the box from its header, without unpacking points. The two share
// no state, and both accept a null status pointer.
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
    TTCursor c(pglyph, pglyph ? length : 0);
    int16_t nc = c.s16();
    if (!c.ok())
        return fail();
    if (nc <= 0)
        return 0;
    // The header is 10 bytes: the contour count just read and four 16-bit box values, which are
    // not needed here.
    c.seek(10);
    // End points (never going back), then skip the instructions.
    uint32_t ends[0x8000];
    uint32_t prev = 0;
    for (int i = 0; i < nc; ++i) {
        ends[i] = c.u16();
        // An end point may repeat the one before, which makes an empty contour: after 3, prev is
        // 4, so another 3 passes and 2 fails.
        if (ends[i] + 1 < prev || ends[i] == 0xFFFF)
            return fail();
        prev = ends[i] + 1;
    }
    uint32_t npts = prev;
    c.skip(c.u16());
    // The arrays are tested this late so that a glyph without contours can be queried with null
    // arrays. The 64-bit sum is compared before anything is stored.
    if (!c.ok() || !flag || !kenn || !x || !y || (int64_t)npts + nc > capacity)
        return fail();
    for (uint32_t i = 0; i < npts && c.ok();) {
        uint8_t f = c.u8();
        flag[i++] = f;
        // A repeat count that runs past the last point is cut off at npts, so it cannot write
        // beyond the arrays.
        if (f & GLYF_REPEAT)
            for (uint32_t r = c.u8(); r && i < npts; --r)
                flag[i++] = f;
    }
    float pos = 0;
    for (uint32_t i = 0; i < npts; ++i) {
        uint8_t f = flag[i];
        // The second flag bit has two meanings. With a one-byte delta it is the sign, so byte 20
        // gives +20 when set and -20 when clear; otherwise set means a delta of 0 with no bytes
        // stored, and clear means a signed 16-bit delta follows.
        int v = (f & GLYF_X_SHORT) ? ((f & GLYF_X_SAME_OR_POSITIVE) ? c.u8() : -(int)c.u8())
                                   : ((f & GLYF_X_SAME_OR_POSITIVE) ? 0 : c.s16());
        pos += (float)v;
        x[i] = pos;
        kenn[i] = (f & GLYF_ON_CURVE) ? TTGLYF_LABEL_ON : TTGLYF_LABEL_OFF;
    }
    // The y deltas follow the complete x list, so they need their own pass and a fresh start at 0.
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
    // With ends 2 and 5 there are 6 points and total is 8. Points 3 to 5 move to slots 4 to 6 with
    // a copy of point 3 in slot 7; points 0 to 2 stay, and slot 3 takes the copy of point 0.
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
        // Set after the copying, so the closing copy keeps the first point's on-curve or off-curve
        // label.
        kenn[dst + 1] = TTGLYF_LABEL_FIRST;
    }
    // Empty contours left slots at the front: close the gap.
    int32_t gap = dst + 1;
    // Ends 2 and 2 give 3 points and total 5, but just slots 1 to 4 get filled; shifting them down
    // by one leaves total 4 and a result of 3.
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

// The outputs are written on both exits through done, so a failure yields a zero box with status
// 1. A missing maxp or head table is merely warned about, while one that cannot be read ends the
// call.
void get_character_extrema(SfntDataPtr pSfnt, uint16_t unicode, int32_t *ixmin, int32_t *ixmax, int32_t *iymin,
                           int32_t *iymax, int32_t *status)
{
    int32_t box[4] = {0, 0, 0, 0};
    int32_t st = 1;
    auto done = [&]() {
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
    };
    SfntDirEntryPtr e = nullptr;
    SfntMaxProfile *maxp = nullptr;
    SfntFontHeader *head = nullptr;
    int16_t rc = 0;
    if (!SfntGetTabPtr(pSfnt, strToInt32("maxp"), &e))
        printf("Warning: cannot get MAXP Table !!!\n");
    else
        rc = SfntExtIntMaxpNew(e->ExtTable, &maxp, e->length);
    if (!rc) {
        if (!SfntGetTabPtr(pSfnt, strToInt32("head"), &e))
            printf("Warning: cannot get Font Header Table !!!\n");
        else
            rc = SfntExtIntHead(e->ExtTable, &head, e->length);
    }
    if (rc) {
        printf(">>> ERROR: during processing ! (%d) \n\n", (int)rc);
        SfntFreeIntMaxp(&maxp);
        SfntFreeIntHead(&head);
        done();
        return;
    }
    SfntDirEntryPtr glyf = nullptr, loca = nullptr;
    if (!SfntGetTabPtr(pSfnt, strToInt32("glyf"), &glyf)) {
        printf("Warning: cannot get GLYPH_DATA_TABLE  !!!\n");
    } else if (!SfntGetTabPtr(pSfnt, strToInt32("loca"), &loca)) {
        printf("Warning: cannot get LOCA Table !!!\n");
    } else {
        SfntCmapTable *cmap = nullptr;
        SfntDirEntryPtr ce = nullptr;
        rc = SfntGetTabPtr(pSfnt, strToInt32("cmap"), &ce) ? SfntExtIntCmap(ce->ExtTable, &cmap, ce->length)
                                                          : (int16_t)TT_TAB_NOT_FOUND;
        if (rc && rc != TT_TAB_NOT_FOUND)
            printf(">>> ERROR: during processing ! (%d) \n\n", (int)rc);
        bool format4 = false;
        for (uint32_t i = 0; cmap && i < cmap->NumTables; ++i)
            format4 = format4 || cmap->pSubTables[i].format == 4;
        if (!rc && format4) {
            uint32_t gid = UGL2Index(cmap, unicode);
            // Without a head table the short loca form is assumed.
            bool longLoca = head && head->indexToLocFormat == 1;
            uint32_t size = longLoca ? 4 : 2;
            TTCursor lc(loca->ExtTable, loca->length);
            // Short loca entries hold half the byte offset. For glyph 5 the words at bytes 10 and
            // 12 are read; values 100 and 130 mean the record spans bytes 200 to 260 of glyf.
            uint32_t start = longLoca ? lc.u32at((uint64_t)gid * size) : 2u * lc.u16at((uint64_t)gid * size);
            uint32_t end = longLoca ? lc.u32at((uint64_t)(gid + 1) * size)
                                    : 2u * lc.u16at((uint64_t)(gid + 1) * size);
            // Without maxp the glyph count is unknown, and the loca bounds alone limit the id.
            bool inGlyphs = !maxp || gid < maxp->numGlyphs;
            if (lc.ok() && inGlyphs && start <= end && end <= glyf->length) {
                // A record too short for a header, such as an empty glyph with start equal to end,
                // keeps the zero box and still counts as success.
                if (end - start >= 10) {
                    // box is ordered xmin, xmax, ymin, ymax, hence the crossed indices.
                    SfntGetExtGlyphBBox(glyf->ExtTable + start, end - start, &box[0], &box[2], &box[1], &box[3]);
                }
                st = 0;
            }
        }
        SfntFreeIntCmap(&cmap);
    }
    SfntFreeIntMaxp(&maxp);
    SfntFreeIntHead(&head);
    done();
}
