// GSUB and context rule flat lists: single and ligature substitutions, and
// the class-based (format 2) and coverage-based chained (format 3) context
// rules of GSUB lookup types 5 and 6 and GPOS lookup types 7 and 8.
#pragma once
#include <cstdint>

#include "ttgpos.h"
#include "ttgsub.h"
#include "ttlayoutlist.h"

// Declares flat array copies of glyph substitutions and contextual layout rules, with the walks,
// callbacks, builders and releases that handle them. A walk goes over the font's nested tables and
// reports entries through a callback with a void context. The count and fill functions have those
// callback signatures, so the same walk can first size an array and then fill it. GSUB and GPOS
// class rules end up in the same record types, so a LookupListIndex has meaning only together with
// the table it came from.
struct GSUBLut1GIDSUB {
    uint16_t gid;
    uint16_t sub;
};

// The count is 32 bits wide because glyph ids run from 0 to 65535: a substitution for each of them
// makes 65536 entries, one more than uint16_t holds.
struct GSUBLut1GIDSUBList {
    uint32_t numsubs;
    GSUBLut1GIDSUB *subs;
};

struct GSUBLut4Ligature {
    uint16_t gid;
    LayoutIndexList components; // all components, the first included
};

struct GSUBLut4LigatureList {
    uint32_t numligs;
    GSUBLut4Ligature *ligs;
};

// SequenceIndex is the zero-based position in the input sequence, LookupListIndex the lookup to
// apply there. With input A B C, the pair (1, 5) applies lookup 5 at B.
struct LayoutContextLookup {
    uint16_t SequenceIndex;
    uint16_t LookupListIndex;
};

// The records take effect in array order, and an earlier lookup can change the glyphs a later one
// sees, so the entries must not be sorted or merged.
struct LayoutContextLookupList {
    uint16_t count;
    LayoutContextLookup *pLayoutContextLookup;
};

struct LayoutContextRule {
    LayoutIndexList Input;
    LayoutContextLookupList Lookup;
};

// Rules of separate class sets are joined here: two sets of 40000 rules make 80000, beyond the 16
// bits that are enough for one set.
struct LayoutContextRuleList {
    uint32_t numrules;
    LayoutContextRule *rules;
};

// Input is the part the lookups act on; Backtrack and Lookahead must match but stay unchanged.
// Sequence indices in Lookup therefore count from the start of Input.
struct LayoutChainContextRule {
    LayoutIndexList Backtrack;
    LayoutIndexList Input;
    LayoutIndexList Lookahead;
    LayoutContextLookupList Lookup;
};

struct LayoutChainContextRuleList {
    uint32_t numrules;
    LayoutChainContextRule *rules;
};

// Each position is a list of alternative glyphs, hence lists of lists: Input {{1, 2}, {7}} matches
// both 1 7 and 2 7.
struct LayoutCoverageChainContextRule {
    LayoutIndexListList Backtrack;
    LayoutIndexListList Input;
    LayoutIndexListList Lookahead;
    LayoutContextLookupList Lookup;
};

struct LayoutCoverageChainContextRuleList {
    uint32_t numrules;
    LayoutCoverageChainContextRule *rules;
};

// Single substitution.
typedef void (*GSUBLut1Callback)(void *context, uint16_t gid, uint16_t sub);
uint32_t GetNumberOfGSUBLut1GIDSUBs(const SubTableStruct *pSTS);
// The callback returns nothing, so it cannot stop the walk or report a failure of its own.
int16_t GSUBLut1GIDSUBLoop(const SubTableStruct *pSTS, void *context, GSUBLut1Callback callback);
void GSUBLut1GIDSUBCount(void *context, uint16_t gid, uint16_t sub);
void GSUBLut1GIDSUBFill(void *context, uint16_t gid, uint16_t sub);
int16_t GSUBLut1GIDSUBListAlloc(const SubTableStruct *pSTS, GSUBLut1GIDSUBList **ppList);
// Takes the address of the list pointer because the list record was allocated too; the context
// releases below take a record that belongs to the caller.
void GSUBLut1GIDSUBListFree(GSUBLut1GIDSUBList **ppList);

// Ligature substitution.
typedef int16_t (*GSUBLut4Callback)(void *context, uint16_t lig, uint16_t comp0, uint16_t ncomp1,
                                    const uint16_t *pcomp1);
uint32_t GetNumberOfGSUBLut4Ligatures(const LigatureSubstFormat1SubTab *p);
int16_t GSUBLut4LigatureLoop(const LigatureSubstFormat1SubTab *p, void *context, GSUBLut4Callback callback);
// The font format takes a ligature's first component from the coverage table and stores just the
// rest with the ligature, which is why comp0 arrives apart from pcomp1.
int16_t GSUBLut4LigatureCount(void *context, uint16_t lig, uint16_t comp0, uint16_t ncomp1, const uint16_t *pcomp1);
int16_t GSUBLut4LigatureFill(void *context, uint16_t lig, uint16_t comp0, uint16_t ncomp1, const uint16_t *pcomp1);
int16_t GSUBLut4LigatureListAlloc(const LigatureSubstFormat1SubTab *p, GSUBLut4LigatureList **ppList);
void GSUBLut4LigatureListFree(GSUBLut4LigatureList **ppList);

// Class set walks.
typedef int16_t (*ClassRuleCallback)(void *context, uint16_t glyphCount, uint16_t firstClass, const uint16_t *classes,
                                     uint16_t lookupCount);
// A class rule does not store its first input class, which is the index of the class set it lies
// in; firstClass supplies it.
typedef int16_t (*ChainClassRuleCallback)(void *context, uint16_t backtrackCount, const uint16_t *backtrack,
                                          uint16_t inputCount, uint16_t firstClass, const uint16_t *input,
                                          uint16_t lookaheadCount, const uint16_t *lookahead, uint16_t lookupCount);
typedef int16_t (*ContextLookupCallback)(void *context, uint16_t SequenceIndex, uint16_t LookupListIndex);
int16_t SubstClassSetTableLoop(uint16_t count, const SubClassSetTab *sets, void *context, ClassRuleCallback rule,
                               ContextLookupCallback lookup);
int16_t PosClassSetTableLoop(uint16_t count, const PosClassSetTable *sets, void *context, ClassRuleCallback rule,
                             ContextLookupCallback lookup);
int16_t ChainSubstClassSetTableLoop(uint16_t count, const ChainSubClassSetSubTable *sets, void *context,
                                    ChainClassRuleCallback rule, ContextLookupCallback lookup);
int16_t ChainPosClassSetTableLoop(uint16_t count, const ChainPosClassSetTable *sets, void *context,
                                  ChainClassRuleCallback rule, ContextLookupCallback lookup);
int16_t ClassSetTableCountRules(void *context, uint16_t glyphCount, uint16_t firstClass, const uint16_t *classes,
                                uint16_t lookupCount);
int16_t ChainClassSetTableCountRules(void *context, uint16_t backtrackCount, const uint16_t *backtrack,
                                     uint16_t inputCount, uint16_t firstClass, const uint16_t *input,
                                     uint16_t lookaheadCount, const uint16_t *lookahead, uint16_t lookupCount);
int16_t ClassSetTableFillRules(void *context, uint16_t glyphCount, uint16_t firstClass, const uint16_t *classes,
                               uint16_t lookupCount);
int16_t ChainClassSetTableFillRules(void *context, uint16_t backtrackCount, const uint16_t *backtrack,
                                    uint16_t inputCount, uint16_t firstClass, const uint16_t *input,
                                    uint16_t lookaheadCount, const uint16_t *lookahead, uint16_t lookupCount);
// Plain and chained rules share one lookup callback type and a void context, so the compiler does
// not catch this function being paired with a chained walk.
int16_t LayoutContextLookupListFill(void *context, uint16_t SequenceIndex, uint16_t LookupListIndex);
int16_t LayoutChainContextLookupListFill(void *context, uint16_t SequenceIndex, uint16_t LookupListIndex);

// Builders: the caller owns the result record.
int16_t GSUBLut5Fmt2ContextRuleListAlloc(const ContextSubstFormat2Subtable *p, LayoutContextRuleList *pList);
int16_t GPOSLut7Fmt2ContextRuleListAlloc(const ContextPosFormat2Subtable *p, LayoutContextRuleList *pList);
int16_t GSUBLut6Fmt2ChainContextRuleListAlloc(const ChainContextSubstFormat2SubTab *p,
                                              LayoutChainContextRuleList *pList);
int16_t GPOSLut8Fmt2ChainContextRuleListAlloc(const ContextChainedPosFormat2Subtable *p,
                                              LayoutChainContextRuleList *pList);
// A format 3 subtable is a single rule, so the result is one record and not a list.
int16_t GSUBLut6Fmt3ChainContextAlloc(const ChainContextSubstFormat3SubTab *p, LayoutCoverageChainContextRule *pRule);
int16_t GPOSLut8Fmt3ChainContextAlloc(const ChainContextPosFormat3SubTab *p, LayoutCoverageChainContextRule *pRule);

// Releases.
void LayoutContextLookupListFree(LayoutContextLookupList *p);
void LayoutContextRuleFree(LayoutContextRule *p);
void LayoutContextRuleListFree(LayoutContextRuleList *p);
void LayoutChainContextRuleFree(LayoutChainContextRule *p);
void LayoutChainContextRuleListFree(LayoutChainContextRuleList *p);
void LayoutCoverageChainContextRuleFree(LayoutCoverageChainContextRule *p);
void LayoutCoverageChainContextRuleListFree(LayoutCoverageChainContextRuleList *p);
