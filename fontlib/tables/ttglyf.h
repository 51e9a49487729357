// glyf and loca: a parsed model of one glyph record, accessors and in-place
// editors of raw big-endian glyph records, and the loca offsets model.
// Every function that reads raw bytes takes their length and never reads
// outside it; malformed data gives TT_SYNTAX_ERR (or null / 0 from accessors).
#pragma once
#include <cstdint>

#include "sfnt.h"

// Component flags.
#define ARG_1_AND_2_ARE_WORDS 0x0001
#define ARGS_ARE_XY_VALUES 0x0002
#define ROUND_XY_TO_GRID 0x0004
#define WE_HAVE_A_SCALE 0x0008
#define MORE_COMPONENTS 0x0020
#define WE_HAVE_AN_X_AND_Y_SCALE 0x0040
#define WE_HAVE_A_TWO_BY_TWO 0x0080
#define WE_HAVE_INSTRUCTIONS 0x0100
#define USE_MY_METRICS 0x0200
#define OVERLAP_COMPOUND 0x0400
#define SCALED_COMPONENT_OFFSET 0x0800
#define UNSCALED_COMPONENT_OFFSET 0x1000

// Point flags.
#define GLYF_ON_CURVE 0x01
#define GLYF_X_SHORT 0x02
#define GLYF_Y_SHORT 0x04
#define GLYF_REPEAT 0x08
#define GLYF_X_SAME_OR_POSITIVE 0x10
#define GLYF_Y_SAME_OR_POSITIVE 0x20

// Deepest composite nesting followed by the walkers.
#define TTGLYF_MAX_DEPTH 32

struct SfntGlyphHeader {
    int16_t numberOfContours; // negative: composite
    int16_t xMin, yMin, xMax, yMax;
};

struct SfntGlyphContour {
    uint16_t first, last; // point indices, inclusive
};

struct SfntGlyphContourList {
    uint16_t numberOfContours;
    SfntGlyphContour *pCnt;
};

struct SfntGlyphPoint {
    int16_t xoff, yoff; // stored deltas to the previous point
    uint8_t flags;      // flag byte as stored (REPEAT included)
};

struct SfntGlyphPointList {
    uint16_t numberOfPoints;
    SfntGlyphPoint *pPnt;
};

struct SfntInstructionList {
    uint16_t numberOfInstructions;
    uint8_t *pInstructions;
    char **pMnemonics; // one line per instruction byte (then a null entry), or null
};

struct SfntSimpleGlyph {
    SfntGlyphContourList Contours;
    SfntGlyphPointList Points;
    SfntInstructionList Instructions;
};

struct SfntGlyphPart {
    uint16_t flags;
    uint16_t glyphindex;
    int16_t argument1, argument2;
    int16_t xscale, scale01, scale10, yscale; // F2Dot14
};

struct SfntCompGlyph {
    uint16_t numberOfParts;
    SfntGlyphPart *pGlyphPart;
    SfntInstructionList Instructions;
};

struct SfntGlyph {
    SfntGlyphHeader glyphHeader;
    void *glyphData; // SfntSimpleGlyph (numberOfContours >= 0) or SfntCompGlyph; null when empty
};

struct SfntLocaTable {
    uint32_t numLocations; // numGlyphs + 1
    uint32_t *locations;   // byte offsets into glyf
    int16_t format;        // 0 short, 1 long
};

// Parsed glyphs.
int16_t SfntExtIntSingleGlyph(const uint8_t *pglyph, uint32_t length, SfntGlyph **ppGlyph);
void SfntFreeIntSingleGlyph(SfntGlyph **ppGlyph);
int16_t ttglyfInit(SfntGlyph *pGlyph, const uint8_t *pglyph, uint32_t length);
void ttglyfExit(SfntGlyph *pGlyph);
int16_t SfntExtIntSimpleGlyph(const uint8_t *pglyph, uint32_t length, SfntGlyph *pGlyph);
int16_t SfntExtIntCompositeGlyph(const uint8_t *pglyph, uint32_t length, SfntGlyph *pGlyph);
void SfntFreeIntSimpleGlyph(SfntGlyph *pGlyph);
void SfntFreeIntCompositeGlyph(SfntGlyph *pGlyph);
void SfntFreeIntGlyphInstrList(SfntInstructionList *pList);
int16_t SfntMakeInstructionMnemonics(SfntInstructionList *pList);
void SfntFreeInstructionMnemonics(SfntInstructionList *pList);
int16_t ttglyfGetPartMatrix(const SfntGlyphPart *pPart, float *m11, float *m12, float *m21, float *m22, float *dx,
                            float *dy);

// Raw glyph records (null or too short reads as "no glyph").
// Bytes of a component record with these flags (flags word and glyph index included).
uint32_t ttglyfPartLength(uint16_t flags);
int16_t SfntGetExtGlyphNumberOfContours(const uint8_t *pglyph, uint32_t length);
uint16_t SfntGetExtGlyphNumberOfPoints(const uint8_t *pglyph, uint32_t length);
void SfntGetExtGlyphBBox(const uint8_t *pglyph, uint32_t length, int32_t *xMin, int32_t *yMin, int32_t *xMax,
                         int32_t *yMax);
// First instruction byte and their count; null and 0 when there are none or
// they do not lie inside the record.
const uint8_t *SfntGetExtGlyphInstructions(const uint8_t *pglyph, uint32_t length, uint16_t *pcount);
// The n-th component record (from 0), null for a simple glyph, past the last
// component, or when a record does not lie inside the glyph.
const uint8_t *SfntGetExtGlyphPartPtr(const uint8_t *pglyph, uint32_t length, uint32_t n);
const uint8_t *SfntGetExtGlyphNextPart(const uint8_t *pglyph, uint32_t length, const uint8_t *ppart);
// Glyph index of a component record given by the accessors above.
uint16_t SfntGetExtGlyphPartGID(const uint8_t *ppart);
const uint8_t *SfntGetExtGlyphPartByGid(const uint8_t *pglyph, uint32_t length, uint16_t gid);
int16_t SfntSetExtGlyphPartGid(uint8_t *pglyph, uint32_t length, uint32_t n, uint16_t gid);
// Removes the instructions in place; *plength is updated (the buffer must hold
// one more byte when the new length is odd: it is padded with a zero byte).
int16_t SfntRemoveExtGlyphInstructions(uint8_t *pglyph, uint32_t *plength);
// Puts count instruction bytes (at most as many as the simple glyph has; they
// may lie inside its record) in place of its instructions; *plength as above.
int16_t SfntShrinkExtGlyphInstructions(uint8_t *pglyph, uint32_t *plength, const uint8_t *pinstr, uint16_t count);
// A glyph's record in the raw glyf bytes: from its offset to the next, inside
// glyf, offsets non-decreasing and the record longer than 10 bytes; else null.
const uint8_t *SfntGetExtGlyphByGid(const uint8_t *pglyf, uint32_t glyfLength, const uint32_t *locations,
                                    uint32_t numLocations, uint32_t gid, uint32_t *plength);

// Statistics of a glyph and its composite tree; every output is optional.
// prefcount (numLocations - 1 counters, or null) marks glyphs on the current
// path: counters left non-zero afterwards mark self-referencing glyphs.
struct SfntGlyphStat {
    int32_t xMin, yMin, xMax, yMax; // the glyph's header box
    int32_t numInstructions;        // increased by the glyph's instruction count
    int32_t numContours, numPoints; // summed over the simple glyphs of the tree
    int32_t numComponents;          // components of the top glyph
    int32_t recursion;              // composite glyphs of the tree, the top one included
};
const uint8_t *SfntGetExtGlyphStatInfo(const uint8_t *pglyf, uint32_t glyfLength, const uint32_t *locations,
                                       uint32_t numLocations, uint32_t gid, int32_t *prefcount,
                                       SfntGlyphStat *pstat);

// Loca.
int16_t SfntLocaVerifyExtOffsets(const uint8_t *ploca, uint32_t length, int16_t format, uint32_t *pnumGlyphs);
int16_t SfntLocaEvalExtFormat(const uint8_t *ploca, uint32_t length, uint32_t *pnumGlyphs, int16_t *pformat);
int16_t SfntLocaEvalIntFormat(const SfntLocaTable *pLoca);
int16_t ttlocaInit(SfntLocaTable *pLoca, const uint8_t *ploca, uint32_t length, int16_t format);
void ttlocaExit(SfntLocaTable *pLoca);
int16_t SfntExtIntLoca(const uint8_t *ploca, uint32_t length, int16_t format, SfntLocaTable **ppLoca);
void SfntFreeIntLoca(SfntLocaTable **ppLoca);
int16_t SfntIntExtLoca(SfntLocaTable *pLoca, uint8_t **pploca, uint32_t *plength);
