// 'GPOS' table: model of the positioning subtables, reader, writer, release.
#pragma once
#include <cstdint>

#include "ttlayout.h"
#include "ttlayoutctx.h"

// Models the positioning lookups as plain structs that follow the binary subtables: an offset as
// stored in the table usually sits beside the decoded object it leads to. Fill functions read from
// a bounded cursor into these structs, the IntExt functions write them to a LayoutOut at a given
// position, and the free functions release them piece by piece. Arrays carry no length of their
// own; the count is in the same struct or in an enclosing one, and many arrays run parallel to a
// coverage table. Changing an entry count therefore means changing the coverage, the count and the
// parallel arrays together.
enum {
    GPOS_LOOKUP_TYPE_SINGLE_ADJUSTMENT = 1,
    GPOS_LOOKUP_TYPE_PAIR_ADJUSTMENT = 2,
    GPOS_LOOKUP_TYPE_CURSIVE_ATTACHMENT = 3,
    GPOS_LOOKUP_TYPE_MARK_TO_BASE_ATTACHMENT = 4,
    GPOS_LOOKUP_TYPE_MARK_TO_LIGATURE_ATTACHMENT = 5,
    GPOS_LOOKUP_TYPE_MARK_TO_MARK_ATTACHMENT = 6,
    GPOS_LOOKUP_TYPE_CONTEXT_POSITIONING = 7,
    GPOS_LOOKUP_TYPE_CHAINED_CONTEXT_POSITIONING = 8,
    GPOS_LOOKUP_TYPE_EXTENSION = 9
};

// Packed value record: one element of Val per bit set among 0x0001-0x0080 of
// the governing value format, in bit order. The device elements hold the
// offsets as read; the device tables they address are read into pDevice
// (XPlaDevice, YPlaDevice, XAdvDevice, YAdvDevice; null for offset 0), and
// the writer writes those tables and their new offsets.
struct ValueRecord {
    // The index is the rank of the bit among those set, not the bit number: format 0x0005 has
    // Val[0] for the X placement and Val[1] for the X advance. The record does not store its
    // format, so it can be read only with that of its subtable.
    int16_t *Val;
    // Unlike Val, this has a fixed slot for each kind: with format 0x0011, Val[1] holds the X
    // placement device offset and its table is pDevice[0].
    DeviceTable *pDevice[4];
};

// AnchorFormat decides which other fields count: AnchorPoint belongs to format 2, the device
// tables to format 3, while the coordinates serve all three.
struct AnchorTable {
    uint16_t AnchorFormat; // 1, 2, 3; 0 for an absent anchor
    int16_t XCoordinate;
    int16_t YCoordinate;
    uint16_t AnchorPoint;
    uint16_t XDeviceTable;
    uint16_t YDeviceTable;
    DeviceTable *pXDeviceTable; // both present for format 3
    DeviceTable *pYDeviceTable;
};

// One value applies to every covered glyph, so removing a glyph changes only the coverage.
struct SingleAdjustPos1SubTab {
    uint16_t Coverage;
    CoverageTable *CoverageTab;
    uint16_t ValueFormat;
    ValueRecord *Value;
};

// Value[i] belongs to the glyph with coverage index i. Removing the glyph at index 2 means taking
// out Value[2] as well, or later glyphs would get their neighbour's value.
struct SingleAdjustPos2SubTab {
    uint16_t Coverage;
    CoverageTable *CoverageTab;
    uint16_t ValueFormat;
    uint16_t ValueCount;
    ValueRecord *Value;
};

// Value1 moves the first glyph and Value2 the second; they are packed by the subtable's
// ValueFormat1 and ValueFormat2, which can differ.
struct PairValueRecord {
    uint16_t SecondGlyph;
    ValueRecord *Value1;
    ValueRecord *Value2;
};

// The format orders the records by SecondGlyph so that readers can search by halves; a change of
// glyph ids has to preserve that order.
struct PairSetTable {
    uint16_t PairValueCount;
    PairValueRecord *PairValueRec;
};

// PairSet[i] and PairSetTab[i] belong to coverage index i, the first glyph of the pair.
// PairSetCount therefore goes with the number of covered glyphs.
struct PairPositionFormat1Subtable {
    uint16_t Coverage;
    CoverageTable *CoverageTab;
    uint16_t ValueFormat1;
    uint16_t ValueFormat2;
    uint16_t PairSetCount;
    uint16_t *PairSet;
    PairSetTable *PairSetTab;
};

// The two records are held by value here, where PairValueRecord points to them.
struct Class2Record {
    ValueRecord Value1;
    ValueRecord Value2;
};

// The array length is the subtable's Class2Count, so this record cannot be walked or released
// without it.
struct Class1Record {
    Class2Record *pClass2Record;
};

// The values form a matrix, pClass1Record[c1].pClass2Record[c2]: class counts of 4 and 3 give 12
// cells. Both counts include class 0, the class of glyphs a definition does not list. Coverage
// still decides which first glyphs take part.
struct PairPositionFormat2Subtable {
    uint16_t PosFormat;
    uint16_t Coverage;
    CoverageTable *CoverageTab;
    uint16_t ValueFormat1;
    uint16_t ValueFormat2;
    uint16_t ClassDef1;
    uint16_t ClassDef2;
    uint16_t Class1Count;
    uint16_t Class2Count;
    Class1Record *pClass1Record;
    uint16_t ClassDefFormat1TabFormat;
    void *pClassDefFormat1Tab;
    uint16_t ClassDefFormat2TabFormat;
    void *pClassDefFormat2Tab;
};

// Both anchors are held by value; a missing one is an offset of 0 with AnchorFormat 0. The exit
// anchor of one glyph is joined to the entry anchor of the next.
struct EntryExitRecord {
    uint16_t EntryAnchorOff;
    uint16_t ExitAnchorOff;
    AnchorTable EntryAnchorTab;
    AnchorTable ExitAnchorTab;
};

struct CursivePosFormat1SubTable {
    uint16_t PosFormat;
    uint16_t CoverageOff;
    // Held by value, where the other subtables here point to their coverage: code shared between
    // them must release its contents but never the struct itself.
    CoverageTable CoverageTab;
    uint16_t EntryExitCount;
    EntryExitRecord *pEntryExitRecord;
};

// Class must be below the subtable's ClassCount, since it selects the anchor within a base,
// ligature component or second mark.
struct MarkRecord {
    uint16_t Class;
    uint16_t MarkAnchor;
    AnchorTable Anchor;
};

// pMarkRecord[i] belongs to index i of the mark coverage.
struct MarkArrayTable {
    uint16_t MarkCount;
    MarkRecord *pMarkRecord;
};

struct BaseAnchorStruct {
    uint16_t BaseAnchor; // 0: no anchor for this class
    AnchorTable Anchor;
};

// The length is not repeated here, which is why IntExtBaseArrayTable takes ClassCount as an
// argument.
struct BaseRecord {
    BaseAnchorStruct *pBaseAnchor; // ClassCount entries
};

// pBaseRecord[i] belongs to index i of the base coverage.
struct BaseArrayTable {
    uint16_t BaseCount;
    BaseRecord *pBaseRecord;
};

// Mark-to-base (type 4) and mark-to-mark (type 6: Mark1 in MarkCoverage,
// Mark2 in BaseCoverage and BAT).
struct MarkBasePosFormat1Subtable {
    // A mark with coverage index 3 takes its class and own anchor from MAT.pMarkRecord[3]. If that
    // class is 2 and the base has index 5, the point to attach to is
    // BAT.pBaseRecord[5].pBaseAnchor[2].
    uint16_t MarkCoverage;
    CoverageTable *pMarkCoverageTable;
    uint16_t BaseCoverage;
    CoverageTable *pBaseCoverageTable;
    uint16_t ClassCount;
    uint16_t MarkArray;
    uint16_t BaseArray;
    MarkArrayTable MAT;
    BaseArrayTable BAT;
};

// Two parallel arrays indexed by mark class. Ligature anchors keep offsets and anchors apart,
// where BaseAnchorStruct holds each pair together.
struct ComponentRecord {
    uint16_t *LigAnchorOff; // ClassCount entries
    AnchorTable *pAnchor;   // ClassCount entries
};

// One record for each component of the ligature, in writing order, so a mark can sit on the part
// it belongs to.
struct LigAttachTable {
    uint16_t ComponentCount;
    ComponentRecord *pComponentRecord;
};

// Both arrays run parallel to the ligature coverage: pLigAttOff[i] and pLigAttTab[i] describe the
// glyph with index i.
struct LigArrayTable {
    uint16_t LigCount;
    uint16_t *pLigAttOff;
    LigAttachTable *pLigAttTab;
};

// The anchor for mark class k on component c of ligature i is
// LArrT.pLigAttTab[i].pComponentRecord[c].pAnchor[k].
struct MarkLigPosFormat1Subtable {
    uint16_t MarkCoverageOff;
    CoverageTable *pMarkCoverageTable;
    uint16_t LigCoverageOff;
    CoverageTable *pLigCoverageTable;
    uint16_t ClassCount;
    uint16_t MarkArrayOff;
    uint16_t LigArrayOff;
    MarkArrayTable MAT;
    LigArrayTable LArrT;
};

// Both fields are indexes, a zero-based position in the input sequence and a lookup in the lookup
// list. Neither is a glyph id, so glyph renumbering leaves them as they are.
struct PosLookupRecord {
    uint16_t SequenceIndex;
    uint16_t LookupListIndex;
};

// In the table format GlyphCount includes the first glyph, whose class is not listed because it
// already chose the rule set: a count of 3 goes with two stored classes.
struct PosClassRuleTab {
    uint16_t GlyphCount;
    uint16_t PosCount;
    uint16_t *Class;
    PosLookupRecord *pPosLookupRecord;
};

// Rules are tried in their stored order and the first match wins, so their order carries meaning.
struct PosClassSetTable {
    uint16_t PosClassRuleCnt;
    uint16_t *PosClassRule;
    PosClassRuleTab *pPosClassRuleTab;
};

// Coverage admits the first glyph, then its class indexes the rule sets. Changing class numbers
// would mean reordering the sets and rewriting the rules' class lists.
struct ContextPosFormat2Subtable {
    uint16_t PosFormat;
    uint16_t CoverageOff;
    CoverageTable *pCoverageTable;
    uint16_t ClassDef;
    uint16_t ClassDefTabFormat;
    // Untyped, because a class definition comes in two formats; ClassDefTabFormat tells which
    // struct it is and has to be consulted before a cast.
    void *pClassDefTab;
    uint16_t PosClassSetCnt;
    uint16_t *PosClassSet;
    PosClassSetTable *pPosClassSetTab;
};

// Backtrack runs away from the input, so Backtrack[0] is the glyph just before it. The input count
// includes the first glyph, whose class is not stored; the other two counts match their arrays.
struct ChainPosClassRuleSubTable {
    uint16_t BacktrackGlyphCount;
    uint16_t *Backtrack;
    uint16_t InputGlyphCount;
    uint16_t *Input;
    uint16_t LookaheadGlyphCount;
    uint16_t *Lookahead;
    uint16_t PosCount;
    PosLookupRecord *pPosLookupRecord;
};

// Offsets and rules are parallel arrays of ChainPosClassRuleCnt entries, indexed alike.
struct ChainPosClassSetTable {
    uint16_t ChainPosClassRuleCnt;
    uint16_t *ChainPosClassRuleOff;
    ChainPosClassRuleSubTable *pChainPosClassRuleSubTable;
};

// Backtrack, input and lookahead each have their own class definition, so the same class number
// can mean different glyphs in each. The class of the first input glyph picks the rule set.
struct ContextChainedPosFormat2Subtable {
    uint16_t PosFormat;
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
    uint16_t ChainPosClassSetCnt;
    uint16_t *ChainPosClassSet;
    ChainPosClassSetTable *pChainPosClassSetTable;
};

// Each position has its own coverage table in place of classes, and the subtable is a single rule.
// The input count covers every position here, the first one included.
struct ChainContextPosFormat3SubTab {
    uint16_t PosFormat;
    uint16_t BacktrackGlyphCount;
    uint16_t *CoverageBack;
    CoverageTable *CoverageTabBack;
    uint16_t InputGlyphCount;
    uint16_t *CoverageInput;
    CoverageTable *CoverageTabInput;
    uint16_t LookaheadGlyphCount;
    uint16_t *CoverageLookahead;
    CoverageTable *CoverageTabLookahead;
    uint16_t PosCount;
    PosLookupRecord *pPosLookupRecord;
};

// The context subtables' fields for the code shared with GSUB.
inline LayoutContextClassFields<PosClassSetTable> GposContextFields(ContextPosFormat2Subtable *p)
{
    // Hands out addresses of p's own fields, so shared code reads and writes the subtable in place
    // and the result is usable only while p lives. The order has to match the members of
    // LayoutContextClassFields.
    return {&p->CoverageOff,    &p->pCoverageTable, &p->ClassDef,    &p->ClassDefTabFormat,
            &p->pClassDefTab,   &p->PosClassSetCnt, &p->PosClassSet, &p->pPosClassSetTab};
}

inline LayoutChainClassFields<ChainPosClassSetTable> GposChainClassFields(ContextChainedPosFormat2Subtable *p)
{
    // The three-element groups all run backtrack, input, lookahead; a group in another order would
    // pair a class definition with the wrong format.
    return {&p->CoverageOff,
            &p->pCoverageTable,
            {&p->BacktrackClassDefOff, &p->InputClassDefOff, &p->LookaheadClassDefOff},
            {&p->FormatOfBacktrackClassDef, &p->FormatOfInputClassDef, &p->FormatOfLookaheadClassDef},
            {&p->BacktrackClassDef, &p->InputClassDef, &p->LookaheadClassDef},
            &p->ChainPosClassSetCnt,
            &p->ChainPosClassSet,
            &p->pChainPosClassSetTable};
}

inline LayoutChainCoverageFields<PosLookupRecord> GposChainCoverageFields(ChainContextPosFormat3SubTab *p)
{
    // There is no coverage field to pass for the subtable as a whole: the first input coverage
    // plays that part.
    return {{&p->BacktrackGlyphCount, &p->InputGlyphCount, &p->LookaheadGlyphCount},
            {&p->CoverageBack, &p->CoverageInput, &p->CoverageLookahead},
            {&p->CoverageTabBack, &p->CoverageTabInput, &p->CoverageTabLookahead},
            &p->PosCount,
            &p->pPosLookupRecord};
}

// Reads a GPOS table of length bytes: 0, 7002, or 7006 when an offset or
// count leads outside the table (the model pointer is then null).
int16_t SfntExtIntGpos(const uint8_t *pGposBuf, SfntGposTable **ppSfntGpos, uint32_t length);
void SfntFreeIntGpos(SfntGposTable **ppSfntGpos);
// The writer frame with extension type 9 (see SfntIntExtGsubExtended).
int16_t SfntIntExtGposExtended(int32_t WriteExtended, SfntGposTable *pSfntGpos, uint8_t **ppGposTable,
                               uint32_t *pLen);

// Readers.
int16_t fillLookupListTableGpos(TTCursor c, LookupListTable *pLLT);
int16_t fillLookupTableGpos(TTCursor c, LookupTable *pLT);
int16_t fillSubTableGpos(TTCursor c, uint16_t LookupType, SubTableStruct *pSTS);
int16_t fillSingleAdjPosSubTab(TTCursor c, SubTableStruct *pSTS);
int16_t fillPairAdjPosSubTab(TTCursor c, SubTableStruct *pSTS);
int16_t ExtIntGposCursivePosFormat1Subtable(TTCursor c, SubTableStruct *pSTS);
int16_t fillMarkToBaseSubTab(TTCursor c, SubTableStruct *pSTS);
int16_t fillMarkToLigatureSubTab(TTCursor c, SubTableStruct *pSTS);
int16_t fillContextualPositioningSubtable(TTCursor c, SubTableStruct *pSTS);
int16_t fillChainedContextualPositioningSubtable(TTCursor c, SubTableStruct *pSTS);
// An extension subtable only names another lookup type and a 32-bit offset to the real subtable,
// which lets it lie beyond the reach of 16-bit offsets.
int16_t fillPosTableExtension(TTCursor c, SubTableStruct *pSTS);
// One anchor at c: 0, 7022 for an unknown format (kept with zero
// coordinates), or a fatal status.
int16_t get_anchor_table_values_new(TTCursor c, AnchorTable *pA);
// One value record at c (moved past it); device tables from sub, the
// subtable that holds the record.
int16_t fillValueRecord(TTCursor &c, const TTCursor &sub, uint16_t ValueFormat, ValueRecord *pV);
int32_t NumOfValsInValueRecord(uint16_t ValueFormat);
void ListValueRecord(const char *prefix, uint16_t ValueFormat, const ValueRecord *pV);

// Writers.
uint32_t IntExtGposLookupTypeSingleAdjustment(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *sStatus);
uint32_t IntExtGposLookupTypePairAdjustment(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *sStatus);
uint32_t IntExtGposCursivePosFormat1Subtable(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *sStatus);
uint32_t IntExtGposLookupTypeMarkToBase(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *sStatus);
uint32_t IntExtGposLookupTypeMarkToLigature(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *sStatus);
// This and the next two writers take the struct of one format instead of a SubTableStruct, so the
// caller must have settled the format first.
uint32_t IntExtContextPosFormat2Subtable(LayoutOut &o, uint32_t pos, ContextPosFormat2Subtable *p, int16_t *sStatus);
uint32_t IntExtContextChainedPosFormat2Subtable(LayoutOut &o, uint32_t pos, ContextChainedPosFormat2Subtable *p,
                                                int16_t *sStatus);
uint32_t IntExtChainContextPosFormat3SubTab(LayoutOut &o, uint32_t pos, ChainContextPosFormat3SubTab *p,
                                            int16_t *sStatus);
uint32_t IntExtAnchorTable(LayoutOut &o, uint32_t pos, AnchorTable *pA, int16_t *sStatus);
uint32_t IntExtPosLookupRecord(LayoutOut &o, uint32_t pos, const PosLookupRecord *pPLR);
uint32_t IntExtMarkArrayTable(LayoutOut &o, uint32_t pos, MarkArrayTable *pM, int16_t *sStatus);
// ClassCount comes from the enclosing subtable, since the base records do not hold it; a different
// value would misread the anchor arrays. The same holds for the ligature array writer below.
uint32_t IntExtBaseArrayTable(LayoutOut &o, uint32_t pos, BaseArrayTable *pB, uint16_t ClassCount, int16_t *sStatus);
uint32_t IntExtLigArrayTable(LayoutOut &o, uint32_t pos, LigArrayTable *pL, uint16_t ClassCount, int16_t *sStatus);
uint32_t IntExtPosClassSetTable(LayoutOut &o, uint32_t pos, PosClassSetTable *p, int16_t *sStatus);
uint32_t IntExtPosClassRuleTable(LayoutOut &o, uint32_t pos, PosClassRuleTab *p, int16_t *sStatus);
uint32_t IntExtChainPosClassSetTable(LayoutOut &o, uint32_t pos, ChainPosClassSetTable *p, int16_t *sStatus);
uint32_t IntExtChainPosClassRuleSubTable(LayoutOut &o, uint32_t pos, ChainPosClassRuleSubTable *p,
                                         int16_t *sStatus);

// Release.
int16_t freeLookupListTableGpos(LookupListTable *pLLT);
int16_t freeLookupTableGpos(LookupTable *pLT);
int16_t freeSubTableStructGpos(SubTableStruct *pSTS, uint16_t LookupType);
int16_t freeSubTableSingleAdjustment(SubTableStruct *pSTS);
int16_t freeSubTablePairAdjustment(SubTableStruct *pSTS);
int16_t freeSubTableCursiveAttachment(SubTableStruct *pSTS);
int16_t freeSubTableMarkToBase(SubTableStruct *pSTS);
int16_t freeSubTableMarkToLigature(SubTableStruct *pSTS);
int16_t freeSubTableContextPositioning(SubTableStruct *pSTS);
int16_t freeSubTableChainContextPositioning(SubTableStruct *pSTS);
int16_t freeSubTableExtensionGpos(SubTableStruct *pSTS);
int16_t freeAnchorTable(AnchorTable *pA);
int16_t freeEntryExitRecord(EntryExitRecord *pR);
int16_t freePosClassRuleTab(PosClassRuleTab *pR);
int16_t freePosClassSetTab(PosClassSetTable *pS);
int16_t freeContextPosFormat2SubTab(ContextPosFormat2Subtable *p);
int16_t freeChainPosClassRuleSubTable(ChainPosClassRuleSubTable *pR);
int16_t freeChainPosClassSetTable(ChainPosClassSetTable *pS);
int16_t freeContextChainedPosFormat2Subtable(ContextChainedPosFormat2Subtable *p);
int16_t freeChainContextPosFormat3SubTab(ChainContextPosFormat3SubTab *p);
int16_t freeValueRecord(ValueRecord *pV);
