// Parsing one glyf glyph record into the editable model, and its instruction mnemonics.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ttcursor.h"
#include "ttgeticode.h"
#include "ttglyf.h"
#include "zynmalloc.h"

// Reads a uint16 count and that many instruction bytes into the list.
static int16_t readInstructions(TTCursor &c, SfntInstructionList *pList)
{
    uint16_t n = c.u16();
    const uint8_t *p = c.take(n);
    // One check covers both the count and the bytes, and it must come before p is read.
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // An empty list allocates nothing and leaves pInstructions as it was.
    if (n) {
        pList->pInstructions = static_cast<uint8_t *>(zynmalloc(n));
        if (!pList->pInstructions)
            return TT_NO_MEM_AVAIL;
        memcpy(pList->pInstructions, p, n);
    }
    // Set only after the copy, so an error return never leaves a new count without its buffer.
    pList->numberOfInstructions = n;
    return 0;
}

// One coordinate delta as the flag byte says.
static int16_t readDelta(TTCursor &c, uint8_t flags, uint8_t shortBit, uint8_t sameBit)
{
    // In the short form sameBit is the sign: byte 5 gives 5 when it is set and -5 when it is
    // clear. Without shortBit a set sameBit means a delta of 0 that takes no bytes from the
    // stream.
    if (flags & shortBit) {
        int16_t v = c.u8();
        return (flags & sameBit) ? v : (int16_t)-v;
    }
    if (flags & sameBit)
        return 0;
    return c.s16();
}

// Needs glyphHeader filled in already, as ttglyfInit does. Errors are gathered in st, so that
// everything after the first allocation leaves through the one cleanup at the end.
int16_t SfntExtIntSimpleGlyph(const uint8_t *pglyph, uint32_t length, SfntGlyph *pGlyph)
{
    if (!pGlyph || pGlyph->glyphHeader.numberOfContours < 0)
        return TT_SYNTAX_ERR;
    SfntSimpleGlyph *s = static_cast<SfntSimpleGlyph *>(zynmalloc(sizeof(SfntSimpleGlyph)));
    if (!s)
        return TT_NO_MEM_AVAIL;
    // Attached before anything is read, because the cleanup reaches the partial data through
    // pGlyph.
    pGlyph->glyphData = s;
    int16_t st = 0;
    // Starts at offset 10, behind the five 16-bit header fields.
    TTTableCursor c(pglyph, pglyph ? length : 0, kTTBudgetCopies, 10);
    uint16_t nc = (uint16_t)pGlyph->glyphHeader.numberOfContours;
    uint32_t numPoints = 0;
    if (nc) {
        s->Contours.pCnt = static_cast<SfntGlyphContour *>(zynmalloc(sizeof(SfntGlyphContour) * nc));
        if (!s->Contours.pCnt)
            st = TT_NO_MEM_AVAIL;
        s->Contours.numberOfContours = nc;
        for (uint32_t i = 0; !st && i < nc; ++i) {
            uint32_t end = c.u16();
            // End points never go back; an empty contour (end = previous end) is kept.
            if (!c.ok() || end + 1 < numPoints || end == 0xFFFF)
                st = TT_SYNTAX_ERR;
            // End points 3, 3, 7 give the contours 0..3, 4..3 (empty) and 4..7, and numPoints ends
            // as 8.
            s->Contours.pCnt[i].first = (uint16_t)numPoints;
            s->Contours.pCnt[i].last = (uint16_t)end;
            numPoints = end + 1;
        }
    }
    if (!st)
        st = readInstructions(c, &s->Instructions);
    if (!st && numPoints) {
        s->Points.pPnt = static_cast<SfntGlyphPoint *>(zynmalloc(sizeof(SfntGlyphPoint) * numPoints));
        if (!s->Points.pPnt)
            st = TT_NO_MEM_AVAIL;
        // Fits in 16 bits because an end point of 0xFFFF was refused above.
        s->Points.numberOfPoints = (uint16_t)numPoints;
    }
    if (!st && numPoints) {
        SfntGlyphPoint *pt = s->Points.pPnt;
        for (uint32_t i = 0; i < numPoints && c.ok();) {
            uint8_t f = c.u8();
            pt[i++].flags = f;
            // A repeated flag is followed by a count of extra points: a count of 3 fills four
            // points in all.
            if (f & GLYF_REPEAT) {
                uint32_t r = c.u8();
                // A run that goes past the last point is cut there, which keeps the writes inside
                // pPnt.
                for (; r && i < numPoints; --r)
                    pt[i++].flags = f;
            }
        }
        // All x deltas are stored before the first y delta, so the two loops can't be merged. The
        // values stay relative to the previous point; nothing is summed here.
        for (uint32_t i = 0; i < numPoints; ++i)
            pt[i].xoff = readDelta(c, pt[i].flags, GLYF_X_SHORT, GLYF_X_SAME_OR_POSITIVE);
        for (uint32_t i = 0; i < numPoints; ++i)
            pt[i].yoff = readDelta(c, pt[i].flags, GLYF_Y_SHORT, GLYF_Y_SAME_OR_POSITIVE);
        if (!c.ok())
            st = TT_SYNTAX_ERR;
    }
    if (st)
        SfntFreeIntSimpleGlyph(pGlyph);
    return st;
}

// Works in two passes: the first walks the records only to count and bound them, the second fills
// an array of exactly that size. Like the simple reader, it needs the header to be decoded first.
int16_t SfntExtIntCompositeGlyph(const uint8_t *pglyph, uint32_t length, SfntGlyph *pGlyph)
{
    if (!pGlyph || pGlyph->glyphHeader.numberOfContours >= 0)
        return TT_SYNTAX_ERR;
    // Count the components, checking that every record lies inside the glyph.
    TTTableCursor top(pglyph, pglyph ? length : 0, kTTBudgetCopies, 10);
    TTCursor c = top;
    uint32_t nparts = 0;
    bool more = true;
    while (more && c.ok()) {
        uint16_t flags = c.u16();
        // The part length includes the flag word just read, hence the 2 taken off. Word arguments
        // without a scale make an 8-byte record, so 6 are skipped.
        c.skip(ttglyfPartLength(flags) - 2);
        more = (flags & MORE_COMPONENTS) != 0;
        if (c.ok())
            ++nparts;
        // numberOfParts is a 16-bit field, so a larger count could not be stored.
        if (nparts > 0xFFFF)
            return TT_SYNTAX_ERR;
    }
    if (!c.ok())
        return TT_SYNTAX_ERR;
    SfntCompGlyph *g = static_cast<SfntCompGlyph *>(zynmalloc(sizeof(SfntCompGlyph)));
    if (!g)
        return TT_NO_MEM_AVAIL;
    pGlyph->glyphData = g;
    int16_t st = 0;
    if (nparts) {
        g->pGlyphPart = static_cast<SfntGlyphPart *>(zynmalloc(sizeof(SfntGlyphPart) * nparts));
        if (!g->pGlyphPart)
            st = TT_NO_MEM_AVAIL;
    }
    bool instructions = false;
    // Back to the first component for the second pass.
    c = top;
    for (uint32_t i = 0; !st && i < nparts; ++i) {
        SfntGlyphPart &p = g->pGlyphPart[i];
        p.flags = c.u16();
        p.glyphindex = c.u16();
        if (p.flags & ARG_1_AND_2_ARE_WORDS) {
            p.argument1 = c.s16();
            p.argument2 = c.s16();
        } else {
            p.argument1 = c.s8();
            p.argument2 = c.s8();
        }
        p.scale01 = p.scale10 = 0;
        if (p.flags & WE_HAVE_A_SCALE) {
            p.xscale = p.yscale = c.s16();
        } else if (p.flags & WE_HAVE_AN_X_AND_Y_SCALE) {
            p.xscale = c.s16();
            p.yscale = c.s16();
        } else if (p.flags & WE_HAVE_A_TWO_BY_TWO) {
            p.xscale = c.s16();
            p.scale01 = c.s16();
            p.scale10 = c.s16();
            p.yscale = c.s16();
        } else {
            // Scales are 2.14 fixed point, where 0x4000 is 1.0; a part without a scale gets the
            // identity.
            p.xscale = p.yscale = 0x4000;
        }
        // The flag on any part is enough: a single instruction block follows the last component.
        if (p.flags & WE_HAVE_INSTRUCTIONS)
            instructions = true;
        // Raised part by part, so it counts the records filled so far.
        g->numberOfParts = (uint16_t)(i + 1);
    }
    if (!st && instructions)
        st = readInstructions(c, &g->Instructions);
    if (!st && !c.ok())
        st = TT_SYNTAX_ERR;
    if (st)
        SfntFreeIntCompositeGlyph(pGlyph);
    return st;
}

// Overwrites *pGlyph without releasing it, so data the glyph already owns must be freed
// beforehand. The sign of the contour count then selects the parser.
int16_t ttglyfInit(SfntGlyph *pGlyph, const uint8_t *pglyph, uint32_t length)
{
    if (!pGlyph)
        return TT_SYNTAX_ERR;
    memset(pGlyph, 0, sizeof(*pGlyph));
    // A record without bytes is a valid empty glyph: it succeeds with every field zero.
    if (!pglyph || length == 0)
        return 0;
    TTTableCursor c(pglyph, length);
    SfntGlyphHeader &h = pGlyph->glyphHeader;
    h.numberOfContours = c.s16();
    h.xMin = c.s16();
    h.yMin = c.s16();
    h.xMax = c.s16();
    h.yMax = c.s16();
    int16_t st = c.status();
    if (!st)
        st = h.numberOfContours < 0 ? SfntExtIntCompositeGlyph(pglyph, length, pGlyph)
                                    : SfntExtIntSimpleGlyph(pglyph, length, pGlyph);
    // The parsers release their own data on failure; this clears the header too, so a failed call
    // leaves an all-zero glyph.
    if (st)
        memset(pGlyph, 0, sizeof(*pGlyph));
    return st;
}

int16_t SfntExtIntSingleGlyph(const uint8_t *pglyph, uint32_t length, SfntGlyph **ppGlyph)
{
    if (!ppGlyph)
        return TT_SYNTAX_ERR;
    *ppGlyph = static_cast<SfntGlyph *>(zynmalloc(sizeof(SfntGlyph)));
    if (!*ppGlyph)
        return TT_NO_MEM_AVAIL;
    return TTReadResult(ttglyfInit(*ppGlyph, pglyph, length), ppGlyph, SfntFreeIntSingleGlyph);
}

// Builds one text line per instruction byte, so that line k describes byte k. Lines from an
// earlier call are released first, and an empty program succeeds without any.
int16_t SfntMakeInstructionMnemonics(SfntInstructionList *pList)
{
    if (!pList)
        return TT_SYNTAX_ERR;
    SfntFreeInstructionMnemonics(pList);
    uint32_t n = pList->numberOfInstructions;
    if (n == 0 || !pList->pInstructions)
        return 0;
    // One line per byte and a null after the last, so that releasing does not
    // depend on the count staying what it was.
    char **lines = static_cast<char **>(zynmalloc(sizeof(char *) * ((size_t)n + 1)));
    // Nothing below writes lines[n], so the closing null must already be there when zynmalloc
    // returns.
    if (!lines)
        return TT_NO_MEM_AVAIL;
    pList->pMnemonics = lines;
    static int32_t values[2048];
    const uint8_t *base = pList->pInstructions;
    char text[64];
    // Stores a copy of s as line k. When the allocation fails, the null left in lines[k] marks the
    // end of the list.
    auto set = [&](uint32_t k, const char *s) {
        lines[k] = static_cast<char *>(zynmalloc(strlen(s) + 1));
        if (!lines[k])
            return false;
        strcpy(lines[k], s);
        return true;
    };
    bool ok = true;
    for (uint32_t i = 0; ok && i < n;) {
        const uint8_t *p = base + i;
        uint8_t op = *p;
        int32_t count = 0;
        const char *code = ttgeticode(&p, values, &count, 2048, base + n);
        // ttgeticode advances p past the instruction, so the bytes i to j - 1 belong to it.
        uint32_t j = (uint32_t)(p - base);
        if (j > n)
            j = n;
        // At least one byte is consumed each round, otherwise the loop could stay on the same i.
        if (j <= i)
            j = i + 1;
        snprintf(text, sizeof text, "instruction %s", code);
        ok = set(i, text);
        uint32_t k = i + 1;
        if (count > 0) {
            // These two opcodes carry a count byte before their data, and it needs a line of its
            // own. For 0x40 with count 2 and data 5, 9 the lines are the instruction, "push count
            // parameter 2", "data byte 5" and "data byte 9".
            bool npush = op == 0x40 || op == 0x41;
            bool bytes = op == 0x40 || (op >= 0xB0 && op <= 0xB7);
            if (npush && k < j) {
                snprintf(text, sizeof text, "push count parameter %d", (int)count);
                ok = ok && set(k++, text);
            }
            for (int32_t v = 0; ok && v < count && k < j; ++v) {
                if (bytes) {
                    snprintf(text, sizeof text, "data byte %d", (int)values[v]);
                    ok = set(k++, text);
                } else {
                    snprintf(text, sizeof text, "high byte of data word %d", (int)values[v]);
                    ok = set(k++, text);
                    // An instruction cut off after the high byte has no low byte to describe.
                    if (ok && k < j) {
                        snprintf(text, sizeof text, "low byte of data word %d", (int)values[v]);
                        ok = set(k++, text);
                    }
                }
            }
            // Bytes that the decoded values don't account for still get a line, which keeps lines
            // and bytes in step.
            for (; ok && k < j; ++k)
                ok = set(k, "unidentified data byte");
        } else {
            for (; ok && k < j; ++k)
                ok = set(k, "unidentified instruction byte");
        }
        i = j;
    }
    if (!ok) {
        SfntFreeInstructionMnemonics(pList);
        return TT_NO_MEM_AVAIL;
    }
    return 0;
}

// Gives the part's transform as floats. A null part yields the identity, and each output pointer
// may be null if that value isn't wanted.
int16_t ttglyfGetPartMatrix(const SfntGlyphPart *pPart, float *m11, float *m12, float *m21, float *m22, float *dx,
                            float *dy)
{
    float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
    if (pPart) {
        // Converts 2.14 fixed point: 0x4000 becomes 1.0 and 0x2000 becomes 0.5.
        a = pPart->xscale / 16384.0f;
        b = pPart->scale01 / 16384.0f;
        c = pPart->scale10 / 16384.0f;
        d = pPart->yscale / 16384.0f;
        // Without this flag the arguments are point numbers to be matched, not distances, so the
        // offset stays 0.
        if (pPart->flags & ARGS_ARE_XY_VALUES) {
            x = pPart->argument1;
            y = pPart->argument2;
        }
    }
    if (m11)
        *m11 = a;
    if (m12)
        *m12 = b;
    if (m21)
        *m21 = c;
    if (m22)
        *m22 = d;
    if (dx)
        *dx = x;
    if (dy)
        *dy = y;
    return 0;
}
