// Accessors and in-place editors of raw glyf glyph records, and glyph statistics.
#include <cstring>

#include "ttcursor.h"
#include "ttglyf.h"
#include "ttutil.h"

namespace {

// Reads and edits glyf records in place, as raw bytes with an explicit length. The offset helpers
// walk the component list and locate the instruction count word, using 0 for "none", which is
// unambiguous because real offsets start at 10, after the glyph header. The public accessors and
// editors are built on these helpers, and the editors write the new record length back to the
// caller. The statistics walk finds glyphs through the location array and descends through
// components, guarding against cycles and excessive depth.
bool isComposite(const uint8_t *g, uint32_t len)
{
    return g && len >= 10 && char2ToInt16(g) < 0;
}

uint16_t getPartFlags(const uint8_t *ppart) { return (uint16_t)char2ToInt16(ppart); }
uint16_t getPartGID(const uint8_t *ppart) { return (uint16_t)char2ToInt16(ppart + 2); }

uint32_t getPartLength(uint16_t flags) { return ttglyfPartLength(flags); }

// Offset of the component after the one at off, or 0 after the last one or
// when a record does not fit into the glyph.
uint32_t nextPartOffset(const uint8_t *g, uint32_t len, uint32_t off)
{
    uint16_t flags = getPartFlags(g + off);
    uint32_t next = off + getPartLength(flags);
    // The four bytes tested here are the flags and glyph index; the flags must be readable before
    // the full length of the next record can be worked out and checked.
    if (!(flags & MORE_COMPONENTS) || next + 4 > len)
        return 0;
    if (next + getPartLength(getPartFlags(g + next)) > len)
        return 0;
    return next;
}

// Offset of the first component, 0 when there is none that fits.
uint32_t firstPartOffset(const uint8_t *g, uint32_t len)
{
    // 14 bytes are the 10-byte header plus the flags and glyph index of one component, the least
    // needed to read its flags.
    if (!isComposite(g, len) || len < 14 || 10 + getPartLength(getPartFlags(g + 10)) > len)
        return 0;
    return 10;
}

const uint8_t *getPartPtr(const uint8_t *g, uint32_t len, uint32_t n)
{
    uint32_t off = firstPartOffset(g, len);
    // Stops early when the list runs out, so an n past the last component yields null.
    for (; off && n; --n)
        off = nextPartOffset(g, len, off);
    return off ? g + off : nullptr;
}

// Position of the instruction count word, or 0 when the glyph has none.
uint32_t instructionCountOffset(const uint8_t *g, uint32_t len)
{
    if (!g || len < 10)
        return 0;
    int16_t nc = char2ToInt16(g);
    if (nc >= 0) {
        // The count word follows the contour end points: with 2 contours these fill bytes 10 to 13
        // and the word is at 14, which needs a length of at least 16.
        uint32_t off = 10 + 2 * (uint32_t)nc;
        return off + 2 <= len ? off : 0;
    }
    bool any = false;
    uint32_t last = 0;
    for (uint32_t off = firstPartOffset(g, len); off; off = nextPartOffset(g, len, off)) {
        if (getPartFlags(g + off) & WE_HAVE_INSTRUCTIONS)
            any = true;
        last = off;
    }
    // If the last component reached still announces another, the walk stopped on a record that
    // does not fit, so the position after it cannot be trusted as the count word.
    if (!any || !last || (getPartFlags(g + last) & MORE_COMPONENTS))
        return 0;
    uint32_t off = last + getPartLength(getPartFlags(g + last));
    return off + 2 <= len ? off : 0;
}

const uint8_t *getInstructions(const uint8_t *g, uint32_t len, uint16_t *pcount)
{
    uint32_t off = instructionCountOffset(g, len);
    uint16_t n = off ? (uint16_t)char2ToInt16(g + off) : 0;
    // A count that runs past the record is reported as no instructions rather than as a shortened
    // list.
    if (!off || n == 0 || off + 2 + (uint32_t)n > len) {
        if (pcount)
            *pcount = 0;
        return nullptr;
    }
    if (pcount)
        *pcount = n;
    return g + off + 2;
}

void getGlyphBBox(const uint8_t *g, uint32_t len, int32_t *xMin, int32_t *yMin, int32_t *xMax, int32_t *yMax)
{
    // With a missing or too short glyph the box is written as zeros, so the outputs are set in
    // either case; null outputs are skipped.
    bool ok = g && len >= 10;
    if (xMin)
        *xMin = ok ? char2ToInt16(g + 2) : 0;
    if (yMin)
        *yMin = ok ? char2ToInt16(g + 4) : 0;
    if (xMax)
        *xMax = ok ? char2ToInt16(g + 6) : 0;
    if (yMax)
        *yMax = ok ? char2ToInt16(g + 8) : 0;
}

} // namespace

uint32_t ttglyfPartLength(uint16_t flags)
{
    // Flags and glyph index take 4 bytes, the arguments 2 or 4, and the transform 0, 2, 4 or 8.
    // Word arguments with a single scale give 4 + 4 + 2 = 10. The scale flags are tested in order,
    // so only the first one set counts.
    uint32_t n = 4 + ((flags & ARG_1_AND_2_ARE_WORDS) ? 4 : 2);
    if (flags & WE_HAVE_A_SCALE)
        n += 2;
    else if (flags & WE_HAVE_AN_X_AND_Y_SCALE)
        n += 4;
    else if (flags & WE_HAVE_A_TWO_BY_TWO)
        n += 8;
    return n;
}

int16_t SfntGetExtGlyphNumberOfContours(const uint8_t *pglyph, uint32_t length)
{
    return pglyph && length >= 10 ? char2ToInt16(pglyph) : 0;
}

uint16_t SfntGetExtGlyphNumberOfPoints(const uint8_t *pglyph, uint32_t length)
{
    int16_t nc = SfntGetExtGlyphNumberOfContours(pglyph, length);
    if (nc <= 0 || 10 + 2 * (uint32_t)nc > length)
        return 0;
    // Points are numbered from 0 across contours, so the last end point plus one is the total: an
    // end point of 7 means 8 points. An end point of 65535 wraps to 0.
    return (uint16_t)((uint16_t)char2ToInt16(pglyph + 10 + 2 * (nc - 1)) + 1);
}

void SfntGetExtGlyphBBox(const uint8_t *pglyph, uint32_t length, int32_t *xMin, int32_t *yMin, int32_t *xMax,
                         int32_t *yMax)
{
    getGlyphBBox(pglyph, length, xMin, yMin, xMax, yMax);
}

const uint8_t *SfntGetExtGlyphInstructions(const uint8_t *pglyph, uint32_t length, uint16_t *pcount)
{
    return getInstructions(pglyph, length, pcount);
}

const uint8_t *SfntGetExtGlyphPartPtr(const uint8_t *pglyph, uint32_t length, uint32_t n)
{
    return getPartPtr(pglyph, length, n);
}

// ppart must be the start of a component in this glyph; the range test only checks that it lies
// after the header and inside the record.
const uint8_t *SfntGetExtGlyphNextPart(const uint8_t *pglyph, uint32_t length, const uint8_t *ppart)
{
    if (!pglyph || !ppart || ppart < pglyph + 10 || ppart >= pglyph + length)
        return nullptr;
    uint32_t off = nextPartOffset(pglyph, length, (uint32_t)(ppart - pglyph));
    return off ? pglyph + off : nullptr;
}

uint16_t SfntGetExtGlyphPartGID(const uint8_t *ppart)
{
    return ppart ? getPartGID(ppart) : 0;
}

const uint8_t *SfntGetExtGlyphPartByGid(const uint8_t *pglyph, uint32_t length, uint16_t gid)
{
    for (uint32_t off = firstPartOffset(pglyph, length); off; off = nextPartOffset(pglyph, length, off))
        if (getPartGID(pglyph + off) == gid)
            return pglyph + off;
    return nullptr;
}

int16_t SfntSetExtGlyphPartGid(uint8_t *pglyph, uint32_t length, uint32_t n, uint16_t gid)
{
    const uint8_t *p = getPartPtr(pglyph, length, n);
    if (!p)
        return TT_SYNTAX_ERR;
    // The lookup returns a const pointer, so its offset is applied to the writable pglyph; the
    // extra 2 skips the flags word.
    int16ToChar2((int16_t)gid, pglyph + (p - pglyph) + 2);
    return 0;
}

int16_t SfntRemoveExtGlyphInstructions(uint8_t *pglyph, uint32_t *plength)
{
    if (!pglyph || !plength || *plength == 0)
        return 0;
    uint32_t len = *plength;
    // Must be found before any flag is cleared, since for composites the search depends on
    // WE_HAVE_INSTRUCTIONS.
    uint32_t cw = instructionCountOffset(pglyph, len);
    if (!cw)
        return 0;
    uint32_t n = (uint16_t)char2ToInt16(pglyph + cw);
    if (n == 0)
        return 0;
    uint32_t end = cw + 2 + n;
    // Checked before the first write, so a failing call leaves the glyph and its length unchanged.
    if (end > len)
        return TT_SYNTAX_ERR;
    if (char2ToInt16(pglyph) >= 0) {
        // A simple glyph keeps its count word, set to 0, because flags and coordinates follow it.
        // With the word at 14, 5 instruction bytes and a length of 30, 9 bytes move from 21 to 16
        // and the length becomes 25, then 26 after padding.
        memmove(pglyph + cw + 2, pglyph + end, len - end);
        int16ToChar2(0, pglyph + cw);
        len -= n;
    } else {
        // The count word goes too, and no component announces instructions.
        for (uint32_t off = firstPartOffset(pglyph, len); off; off = nextPartOffset(pglyph, len, off))
            int16ToChar2((int16_t)(getPartFlags(pglyph + off) & ~WE_HAVE_INSTRUCTIONS), pglyph + off);
        memmove(pglyph + cw, pglyph + end, len - end);
        len -= n + 2;
    }
    if (len & 1)
        pglyph[len++] = 0; // inside the old record: it lost at least one byte
    *plength = len;
    return 0;
}

// Replaces a simple glyph's instructions with a list that is no longer than the old one;
// composites are refused. All checks come before the first write, so an error leaves the record as
// it was.
int16_t SfntShrinkExtGlyphInstructions(uint8_t *pglyph, uint32_t *plength, const uint8_t *pinstr, uint16_t count)
{
    if (!pglyph || !plength || *plength < 10 || char2ToInt16(pglyph) < 0)
        return TT_SYNTAX_ERR;
    uint32_t len = *plength;
    uint32_t cw = instructionCountOffset(pglyph, len);
    if (!cw)
        return TT_SYNTAX_ERR;
    uint32_t n = (uint16_t)char2ToInt16(pglyph + cw);
    uint32_t end = cw + 2 + n;
    if (end > len || count > n || (count && !pinstr))
        return TT_SYNTAX_ERR;
    // The new bytes fit in the old instruction area because count <= n, so they cannot overwrite
    // the tail that is moved next. Going from 10 bytes to 4 with the count word at 14, the tail
    // moves from 26 to 20.
    memmove(pglyph + cw + 2, pinstr, count);
    memmove(pglyph + cw + 2 + count, pglyph + end, len - end);
    int16ToChar2((int16_t)count, pglyph + cw);
    len -= n - count;
    if (len & 1)
        pglyph[len++] = 0; // inside the old record: it lost at least one byte
    *plength = len;
    return 0;
}

const uint8_t *SfntGetExtGlyphByGid(const uint8_t *pglyf, uint32_t glyfLength, const uint32_t *locations,
                                    uint32_t numLocations, uint32_t gid, uint32_t *plength)
{
    if (plength)
        *plength = 0;
    // Glyph gid lies between entries gid and gid + 1, so the last location only marks an end and
    // numLocations is one more than the number of glyphs.
    if (!pglyf || !locations || numLocations < 2 || gid >= numLocations - 1)
        return nullptr;
    uint32_t start = locations[gid], end = locations[gid + 1];
    // A record no longer than its 10-byte header counts as empty, so null can mean an empty glyph
    // as well as bad offsets; *plength is 0 in both cases.
    if (end > glyfLength || end < start || end - start <= 10)
        return nullptr;
    if (plength)
        *plength = end - start;
    return pglyf + start;
}

namespace {

struct StatWalk {
    const uint8_t *glyf;
    uint32_t glyfLength;
    const uint32_t *loc;
    uint32_t numLoc;
    int32_t *refcount;
    // Glyph indices from the root to the current depth; the extra slot is for the root at depth 0.
    uint32_t path[TTGLYF_MAX_DEPTH + 1];
};

// Adds the contours and points of gid and its descendants to the shared totals. top is passed only
// for the root, so the box and the instruction count describe that glyph alone.
void statTree(StatWalk &w, uint32_t gid, int depth, SfntGlyphStat *top, int32_t *contours, int32_t *points,
              int32_t *recursion)
{
    // Marks gid as being on the current path; the matching decrement at the end lets the same
    // glyph be reached again through another branch.
    if (w.refcount && gid < w.numLoc - 1)
        w.refcount[gid]++;
    w.path[depth] = gid;
    uint32_t len = 0;
    const uint8_t *g = SfntGetExtGlyphByGid(w.glyf, w.glyfLength, w.loc, w.numLoc, gid, &len);
    if (top) {
        getGlyphBBox(g, len, &top->xMin, &top->yMin, &top->xMax, &top->yMax);
        uint16_t n = 0;
        getInstructions(g, len, &n);
        top->numInstructions += n;
    }
    if (g && !isComposite(g, len)) {
        if (contours)
            *contours += char2ToInt16(g);
        if (points)
            *points += SfntGetExtGlyphNumberOfPoints(g, len);
    } else if (g) {
        if (top)
            top->numComponents = 0;
        if (recursion)
            ++*recursion;
        for (uint32_t off = firstPartOffset(g, len); off; off = nextPartOffset(g, len, off)) {
            uint32_t sub = getPartGID(g + off);
            bool onPath = false;
            for (int k = 0; k <= depth; ++k)
                onPath = onPath || w.path[k] == sub;
            // With counters, a nonzero entry means the glyph is being walked further up, so the
            // caller's array should start at zero. This increment is not undone, so a repeated
            // glyph stays marked after the walk.
            if (w.refcount && sub < w.numLoc - 1 && w.refcount[sub]) {
                w.refcount[sub]++; // already on the current path
                continue;
            }
            // A cycle (also without counters) or a tree deeper than the limit is not followed.
            if (!onPath && depth < TTGLYF_MAX_DEPTH)
                statTree(w, sub, depth + 1, nullptr, contours, points, recursion);
            if (top)
                top->numComponents++;
        }
    }
    if (w.refcount && gid < w.numLoc - 1)
        w.refcount[gid]--;
}

} // namespace

const uint8_t *SfntGetExtGlyphStatInfo(const uint8_t *pglyf, uint32_t glyfLength, const uint32_t *locations,
                                       uint32_t numLocations, uint32_t gid, int32_t *prefcount,
                                       SfntGlyphStat *pstat)
{
    // Without locations the counters are dropped, because numLoc - 1 would wrap to the largest
    // unsigned value and let any index through the bounds tests.
    StatWalk w = {pglyf, glyfLength, locations, numLocations, numLocations ? prefcount : nullptr, {}};
    SfntGlyphStat dummy = {};
    SfntGlyphStat *s = pstat ? pstat : &dummy;
    // The totals are added to what *pstat already holds, so the caller has to clear it first to
    // get figures for this glyph alone.
    statTree(w, gid, 0, s, &s->numContours, &s->numPoints, &s->recursion);
    uint32_t len;
    return SfntGetExtGlyphByGid(pglyf, glyfLength, locations, numLocations, gid, &len);
}
