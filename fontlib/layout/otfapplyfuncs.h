// Lookup preview engine: a glyph sequence with accumulated positioning, and
// the application of one subtable of GSUB single, multiple and ligature
// substitution and GPOS single and pair adjustment at one position, over
// the flat lists of the layout codec (ttgsublist.h, ttgposlist.h).
// Check codes: 0 valid, 1 null sequence, 2 iend past isize, 3 istart past
// iend, 4 (positions) istart + position not below iend.
#pragma once
#include <cstdint>

#include "ttgposlist.h"
#include "ttgsub.h"
#include "ttgsublist.h"
#include "ttlayoutlist.h"

struct OTFApplyGlyphInfo {
    uint32_t gid;
    int16_t XPlacement;
    int16_t YPlacement;
    int16_t XAdvance;
    int16_t YAdvance;
};

struct OTFApplySequence {
    uint32_t istart;
    uint32_t iend;
    uint32_t isize;
    OTFApplyGlyphInfo *buffer;
};

OTFApplySequence *OTFApplySequenceAlloc();
OTFApplySequence *OTFApplySequenceCopy(const OTFApplySequence *pSequence);
void OTFApplySequenceFree(OTFApplySequence **ppSequence);
uint32_t OTFApplySequenceSize(const OTFApplySequence *pSequence);
uint32_t OTFApplySequenceResize(OTFApplySequence *pSequence, uint32_t isize);
int32_t OTFApplySequenceInsert(OTFApplySequence *pSequence, uint32_t ipos, int32_t isize);
// 0xFFFFFFFFu when the position check fails.
uint32_t OTFApplySequenceGetGid(const OTFApplySequence *pSequence, uint32_t ipos);
void OTFApplySequenceSetGid(OTFApplySequence *pSequence, uint32_t ipos, uint32_t gid);
void OTFApplySequenceGetPositioning(const OTFApplySequence *pSequence, uint32_t ipos, int16_t *pXPlacement,
                                    int16_t *pYPlacement, int16_t *pXAdvance, int16_t *pYAdvance);
void OTFApplySequenceSetPositioning(OTFApplySequence *pSequence, uint32_t ipos, int16_t XPlacement,
                                    int16_t YPlacement, int16_t XAdvance, int16_t YAdvance);
// The codes of the sequence check and of the position check.
int32_t OTFApplySequenceCheck(const OTFApplySequence *pSequence);
int32_t OTFApplySequenceCheckPosition(const OTFApplySequence *pSequence, uint32_t ipos);

// Index of the first entry equal to gid (low 16 bits), 0xFFFFFFFFu for none.
uint32_t OTFApplyCoverageIndex(const LayoutIndexList *pCoverage, uint32_t gid);
// -1 when a coverage is given and lacks gid; else the first class 1..count-1
// holding gid, or 0.
int32_t OTFApplyGlyphClass(const LayoutIndexListList *pClass, const LayoutIndexList *pCoverage, uint32_t gid);

// 0 applied, -1 no match or null list, 1-4 the failed check, 5 the
// sequence could not change as needed.
int32_t OTFApplyGSUBLut1(const GSUBLut1GIDSUBList *pGIDSUBList, OTFApplySequence *pSequence, uint32_t ipos);
// SequenceCount: the number of sequence tables; a coverage index at or past
// it is no match.
int32_t OTFApplyGSUBLut2(const LayoutIndexList *pGIDList, const SequenceTable *pSequenceTable,
                         OTFApplySequence *pSequence, uint32_t ipos, uint32_t SequenceCount);
int32_t OTFApplyGSUBLut4(const GSUBLut4LigatureList *pLigatureList, OTFApplySequence *pSequence, uint32_t ipos);
int32_t OTFApplyGPOSLut1(const GPOSLut1GIDValueList *pGIDValueList, OTFApplySequence *pSequence, uint32_t ipos);
// 0 no pair applies (or null pair list), -1 a pair with two null records,
// -2 the first glyph adjusted, -3 the second, -4 both; 1-4 a failed check
// of ipos or ipos + 1.
int32_t OTFApplyGPOSLut2(const LayoutIndexList *pCoverage1, const LayoutIndexListList *pClass1,
                         const LayoutIndexListList *pClass2, const GPOSLut2PairList *pPairList,
                         OTFApplySequence *pSequence, uint32_t ipos);
