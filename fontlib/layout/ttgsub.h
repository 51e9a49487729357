// 'GSUB' table: model of the substitution subtables, reader, writer, release.
#pragma once
#include <cstdint>

#include "ttlayout.h"
#include "ttlayoutctx.h"

// Models the GSUB substitution subtables in memory and declares the functions that read, write and
// release them. Most structs keep raw 16-bit table words next to pointers to the parsed tables, so
// one count often covers two parallel arrays. A subtable struct is reached through a
// SubTableStruct, whose SubstFormat, together with the lookup type, decides which struct pSubTable
// must be cast to. The three inline helpers hand out addresses of a context subtable's fields,
// which lets code shared with GPOS fill or walk them without knowing the struct.
enum {
    GSUB_LOOKUP_TYPE_SINGLE = 1,
    GSUB_LOOKUP_TYPE_MULTIPLE = 2,
    GSUB_LOOKUP_TYPE_ALTERNATE = 3,
    GSUB_LOOKUP_TYPE_LIGATURE = 4,
    GSUB_LOOKUP_TYPE_CONTEXT = 5,
    GSUB_LOOKUP_TYPE_CHAINING_CONTEXT = 6,
    GSUB_LOOKUP_TYPE_EXTENSION = 7
};

// Has no format field of its own: the SubstFormat of the owning SubTableStruct selects between
// this struct and the format 2 one.
struct SingleSubstFormat1SubTab {
    uint16_t Coverage;
    CoverageTable CoverTab;
    // Added to the covered glyph modulo 65536, so it may wrap: glyph 5 with delta -10 gives 65531.
    int16_t DeltaGlyphID;
};

// Substitute runs parallel to the coverage order: with coverage {10, 20} and Substitute {50, 7},
// glyph 10 becomes 50 and glyph 20 becomes 7.
struct SingleSubstFormat2SubTab {
    uint16_t Coverage;
    CoverageTable CoverTab;
    uint16_t GlyphCount;
    uint16_t *Substitute;
};

struct SequenceTable {
    uint16_t GlyphCount;
    uint16_t *Substitute; // null when GlyphCount is 0
};

// The coverage index of the glyph being replaced selects the sequence, so reordering either side
// alone changes which glyph expands to what.
struct MultipleSubstFormat1SubTable {
    uint16_t SubstFormat;
    uint16_t Coverage;
    CoverageTable CoverTab;
    uint16_t SequenceCount;
    uint16_t *Sequence;
    SequenceTable *pSequenceTable;
};

struct AlternateSetTable {
    uint16_t GlyphCount;
    uint16_t *Alternate;
};

// AlternateSet is indexed by coverage index. The coverage table is held by pointer here, whereas
// the single and multiple substitution structs embed theirs.
struct AlternateSubstFormat1SubTab {
    uint16_t Coverage;
    CoverageTable *CoverageTab;
    uint16_t AlternateSetCount;
    uint16_t *AlternateSetOffs;
    AlternateSetTable *AlternateSet;
};

// The first component is not stored; it is the covered glyph of the set that holds this ligature.
// With CompCount 3, Component is {second, third, 0}, and readers must take CompCount - 1 entries
// from it.
struct LigatureTable {
    uint16_t LigGlyph;
    uint16_t CompCount; // components including the first
    uint16_t *Component; // CompCount entries, the last one 0
};

// The order of the ligatures carries meaning: a shaper takes the first one that matches, so longer
// sequences have to stand before their own prefixes.
struct LigatureSetTable {
    uint16_t LigatureCount;
    uint16_t *LigatureTableOffs;
    LigatureTable *Ligature;
};

// LigatureSet[i] belongs to the glyph with coverage index i, which is also the first component of
// the ligatures in that set.
struct LigatureSubstFormat1SubTab {
    uint16_t Coverage;
    CoverageTable *CoverageTab;
    uint16_t LigSetCount;
    uint16_t *LigatureSetOffs;
    LigatureSetTable *LigatureSet;
};

// SequenceIndex counts input glyphs from 0, the first one included. The list-building templates
// read both members by name from this struct and from its GPOS counterpart, so the names must stay
// equal in the two.
struct SubstLookupRecord {
    uint16_t SequenceIndex;
    uint16_t LookupListIndex;
};

// The class of the first glyph is the index of the set holding the rule. In set 4, GlyphCount 2
// with Class {1} matches the classes 4, 1.
struct SubClassRuleTab {
    uint16_t GlyphCount; // input classes including the first
    uint16_t SubstCount;
    uint16_t *Class;     // GlyphCount - 1 classes
    SubstLookupRecord *pSubstLookupRecord;
};

// The position in the array of sets is a class number, so a class without rules still needs its
// slot; its pSubClassRuleTab may be null.
struct SubClassSetTab {
    uint16_t SubClassRuleCnt;
    uint16_t *SubClassRule;
    SubClassRuleTab *pSubClassRuleTab;
};

// Holds the SubRuleSet words without a pointer to parsed rules, unlike format 2.
struct ContextSubstFormat1SubTab {
    uint16_t SubstFormat;
    uint16_t Coverage;
    uint16_t SubRuleSetCount;
    uint16_t *SubRuleSet;
};

struct ContextSubstFormat2Subtable {
    uint16_t SubstFormat;
    uint16_t CoverageOff;
    CoverageTable *pCoverageTable;
    uint16_t ClassDef;
    uint16_t ClassDefTabFormat;
    // Untyped, because a class definition has more than one layout; ClassDefTabFormat has to be
    // kept in step with it.
    void *pClassDefTab;
    uint16_t SubClassSetCnt;
    uint16_t *SubClassSet;
    SubClassSetTab *pSubClassSetTab;
};

// Matches by one coverage table per input position, so GlyphCount is the length of Coverage and
// the first glyph is included.
struct ContextSubstFormat3SubTab {
    uint16_t SubstFormat;
    uint16_t GlyphCount;
    uint16_t SubstCount;
    uint16_t *Coverage;
    SubstLookupRecord *pSubstLookupRecord;
};

struct ChainSubClassRuleTable {
    uint16_t BacktrackGlyphCount;
    // Runs away from the input: entry 0 is the class right before the first input glyph. Text
    // classes 3, 4 ahead of the input are stored as {4, 3}.
    uint16_t *BackTrack;
    uint16_t InputGlyphCount; // including the first
    uint16_t *Input;          // InputGlyphCount - 1 classes
    uint16_t LookaheadGlyphCount;
    uint16_t *LookAhead;
    uint16_t SubstCount;
    SubstLookupRecord *pSubstLookupRecord;
};

// Indexed like the plain class sets, by the class of the first input glyph.
struct ChainSubClassSetSubTable {
    uint16_t ChainSubClassRuleCnt;
    uint16_t *pChainSubClassRuleOff;
    ChainSubClassRuleTable *pChainSubClassRuleSubTable;
};

struct ChainContextSubstFormat1SubTab {
    uint16_t SubstFormat;
    uint16_t *Coverage;
    uint16_t ChainSubRuleSetCount;
    uint16_t *ChainSubRuleSet;
};

// The three class definitions are independent, so one glyph can have a different class in each.
// The index into pChainSubClassSetTable is a class from InputClassDef.
struct ChainContextSubstFormat2SubTab {
    uint16_t SubstFormat;
    uint16_t CoverageOff;
    CoverageTable *pCoverageTable;
    uint16_t BacktrackClassDefOff;
    uint16_t FormatOfBacktrackClassDef;
    void *BacktrackClassDef;
    uint16_t InputClassDefOff;
    uint16_t FormatOfInputClassDef;
    void *InputClassDef;
    uint16_t LookaheadClassDefOff;
    uint16_t FormatOfLookaheadClassDef;
    void *LookaheadClassDef;
    uint16_t ChainSubClassSetCnt;
    uint16_t *ChainSubClassSet;
    ChainSubClassSetSubTable *pChainSubClassSetTable;
};

// Each of the three parts has a count, an offset array and a parsed coverage array of that length.
// InputGlyphCount matches the input arrays in full here, without the "minus one" of the class
// rules.
struct ChainContextSubstFormat3SubTab {
    uint16_t BacktrackGlyphCount;
    uint16_t *CoverageBack;
    CoverageTable *CoverageTabBack;
    uint16_t InputGlyphCount;
    uint16_t *CoverageInput;
    CoverageTable *CoverageTabInput;
    uint16_t LookaheadGlyphCount;
    uint16_t *CoverageLookahead;
    CoverageTable *CoverageTabLookahead;
    uint16_t SubstCount;
    SubstLookupRecord *pSubstLookupRecord;
};

// The context subtables' fields for the code shared with GPOS.
inline LayoutContextClassFields<SubClassSetTab> GsubContextFields(ContextSubstFormat2Subtable *p)
{
    // Filled by position, so the order must follow the members of LayoutContextClassFields;
    // several pointers share a type and a swap would still compile. The addresses point into *p
    // and are valid only while it lives.
    return {&p->CoverageOff,    &p->pCoverageTable, &p->ClassDef,       &p->ClassDefTabFormat,
            &p->pClassDefTab,   &p->SubClassSetCnt, &p->SubClassSet,    &p->pSubClassSetTab};
}

inline LayoutChainClassFields<ChainSubClassSetSubTable> GsubChainClassFields(ChainContextSubstFormat2SubTab *p)
{
    // In the three groups, index 0 is backtrack, 1 input and 2 lookahead. Offset, format and table
    // of one class definition must sit at the same index.
    return {&p->CoverageOff,
            &p->pCoverageTable,
            {&p->BacktrackClassDefOff, &p->InputClassDefOff, &p->LookaheadClassDefOff},
            {&p->FormatOfBacktrackClassDef, &p->FormatOfInputClassDef, &p->FormatOfLookaheadClassDef},
            {&p->BacktrackClassDef, &p->InputClassDef, &p->LookaheadClassDef},
            &p->ChainSubClassSetCnt,
            &p->ChainSubClassSet,
            &p->pChainSubClassSetTable};
}

inline LayoutChainCoverageFields<SubstLookupRecord> GsubChainCoverageFields(ChainContextSubstFormat3SubTab *p)
{
    // Uses the same backtrack, input, lookahead order, so that count, offsets and coverage tables
    // with one index describe one part.
    return {{&p->BacktrackGlyphCount, &p->InputGlyphCount, &p->LookaheadGlyphCount},
            {&p->CoverageBack, &p->CoverageInput, &p->CoverageLookahead},
            {&p->CoverageTabBack, &p->CoverageTabInput, &p->CoverageTabLookahead},
            &p->SubstCount,
            &p->pSubstLookupRecord};
}

// Reads a GSUB table of length bytes. 0, 7002, or 7006 when an offset or
// count leads outside the table (the model pointer is then null).
int16_t SfntExtIntGsub(const uint8_t *pGsubBuf, SfntGsubTable **ppSfntGsub, uint32_t length);
void SfntFreeIntGsub(SfntGsubTable **ppSfntGsub);
// *pLen: buffer size to start with (it grows when needed); on success the
// table length, a multiple of 4. On failure *ppGsubTable may hold a buffer
// the caller frees.
int16_t SfntIntExtGsubExtended(int32_t WriteExtended, SfntGsubTable *pSfntGsub, uint8_t **ppGsubTable,
                               uint32_t *pLen);

// Readers (cursor at the structure's start, ending at the table's end).
int16_t fillLookupListTable(TTCursor c, LookupListTable *pLLT);
int16_t fillLookupTable(TTCursor c, LookupTable *pLT);
int16_t fillSubTableGsub(TTCursor c, uint16_t LookupType, SubTableStruct *pSTS);
int16_t fillSubTableSingle(TTCursor c, SubTableStruct *pSTS);
int16_t fillSubTableMultiple(TTCursor c, SubTableStruct *pSTS);
int16_t ExtIntSequenceTable(TTCursor c, SequenceTable *pST);
int16_t fillSubTableAlternate(TTCursor c, SubTableStruct *pSTS);
int16_t fillSubTableLigature(TTCursor c, SubTableStruct *pSTS);
int16_t fillSubTableContext(TTCursor c, SubTableStruct *pSTS);
int16_t ExtIntSubClassSetTable(TTCursor c, SubClassSetTab *pSCS);
int16_t ExtIntSubClassRuleTab(TTCursor c, SubClassRuleTab *pSCR);
int16_t fillSubTableChainingContext(TTCursor c, SubTableStruct *pSTS);
int16_t ExtIntChainSubClassSetTable(TTCursor c, ChainSubClassSetSubTable *pCSCS);
int16_t ExtIntChainSubClassRuleSubTable(TTCursor c, ChainSubClassRuleTable *pCSCR);
int16_t fillSubTableExtension(TTCursor c, SubTableStruct *pSTS);

// Subtable writers: position, slot, status; return the end position.
uint32_t IntExtGsubLookupTypeSingle(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *sStatus);
uint32_t IntExtGsubLookupTypeMultiple(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *sStatus);
uint32_t IntExtGsubLookupTypeAlternate(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *sStatus);
uint32_t IntExtGsubLookupTypeLigature(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *sStatus);
uint32_t IntExtGsubLookupTypeContext(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *sStatus);
uint32_t IntExtGsubLookupTypeChainingContext(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS,
                                             int16_t *sStatus);
uint32_t IntExtSubstLookupRecord(LayoutOut &o, uint32_t pos, const SubstLookupRecord *pSLR);
uint32_t IntExtSequenceTable(LayoutOut &o, uint32_t pos, const SequenceTable *pST);
uint32_t IntExtAlternateSetTable(LayoutOut &o, uint32_t pos, const AlternateSetTable *pAST);
uint32_t IntExtLigatureSet(LayoutOut &o, uint32_t pos, LigatureSetTable *pLST, int16_t *sStatus);
uint32_t IntExtLigatureTable(LayoutOut &o, uint32_t pos, const LigatureTable *pLT);
uint32_t IntExtSubClassSetTable(LayoutOut &o, uint32_t pos, SubClassSetTab *pSCS, int16_t *sStatus);
uint32_t IntExtSubClassRuleTab(LayoutOut &o, uint32_t pos, const SubClassRuleTab *pSCR);
uint32_t IntExtChainSubClassSetTable(LayoutOut &o, uint32_t pos, ChainSubClassSetSubTable *pCSCS,
                                     int16_t *sStatus);
uint32_t IntExtChainSubClassRuleSubTable(LayoutOut &o, uint32_t pos, const ChainSubClassRuleTable *pCSCR,
                                         int16_t *sStatus);

// Release.
int16_t freeLookupListTable(LookupListTable *pLLT);
int16_t freeLookupTable(LookupTable *pLT);
// LookupType must be the type the slot was filled with, since the slot's untyped pointer does not
// tell which struct it holds.
int16_t freeSubTableStruct(SubTableStruct *pSTS, uint16_t LookupType);
int16_t freeSubTableSingle(SubTableStruct *pSTS);
int16_t freeSubTableMultiple(SubTableStruct *pSTS);
int16_t freeSubTableAlternate(SubTableStruct *pSTS);
int16_t freeSubTableLigature(SubTableStruct *pSTS);
int16_t freeSubTableContext(SubTableStruct *pSTS);
int16_t freeSubTableChainContext(SubTableStruct *pSTS);
int16_t freeSubTableExtension(SubTableStruct *pSTS);
