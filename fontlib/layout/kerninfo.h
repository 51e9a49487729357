// Kerning pair collection: the horizontal kerning of a font as one flat list
// of (left glyph id, right glyph id, value in font units), from the 'kern'
// table (version 0, format 0 subtables) or from the pair adjustment lookups
// of GPOS. Files: kerninfo.cpp (the list), get_kern_values_from_kern.cpp,
// get_kern_values_from_gpos.cpp. Notes go through ttMessage.
#pragma once
#include <cstdint>

#include "sfnt.h"
#include "util_status.h"

struct SfntKernTable;
struct FeatureListTable;
struct FeatureTable;
struct LookupListTable;
struct LookupTable;
struct SubTableStruct;
struct ValueRecord;

// Entry i of the three arrays is pair i; the arrays hold at least
// currentPairs entries. An empty list has count 0 and three null arrays.
struct KernInfo {
    int32_t currentPairs;
    int32_t *ileft;
    int32_t *iright;
    int32_t *iwert;
};

// The most pairs the GPOS collection holds (result 3 beyond).
constexpr int32_t kKernInfoMaxPairs = 8388608;

void kerninfoInit(KernInfo *pki);
// 0; 1 for a null list; 2 when an array cannot be allocated (list empty).
int32_t kerninfoAlloc(KernInfo *pki, int32_t nki);
void kerninfoExit(KernInfo *pki);

// From 'kern': 0, or the status of kerninfoAlloc.
int32_t get_kern_values_from_kern(SfntKernTable *pkern, KernInfo *pki);
uint32_t countpairs(const SfntKernTable *pkern);
void fillpairs(const SfntKernTable *pkern, KernInfo *pki);

// The index of the GPOS walk: (left, right) -> first list position, and the
// room of the arrays. Internal to the walk; callers of the steps below pass
// the one get_kern_values_from_gpos made (or null for the plain search).
struct KernPairIndex;

// From GPOS, as shaping applies the pair adjustments: every lookup some
// feature references, once, in the order of the lookup list; in a lookup the
// first subtable that applies to a pair gives its value (format 1: the pairs
// it lists; format 2: every pair whose left glyph its coverage holds, a zero
// value too, so a later subtable's pair of such a glyph is left out); a
// pair's value is the sum of its lookups' XAdvances (any first value format
// that has one), pairs in the order they first get one; a pair the list
// held before keeps its value. 0 collected, else one of
// KERN_GPOS_STATUS_LIST: the maxp or GPOS error, GPOS missing (the list
// unchanged), or the list could not grow (out of memory, or it would pass
// kKernInfoMaxPairs: the pairs so far are kept).
#define KERN_GPOS_STATUS_LIST(X)                                                                   \
    X(KERN_GPOS_UNREADABLE, 1, "'maxp' or 'GPOS' cannot be read")                                  \
    X(KERN_GPOS_MISSING, 2, "no 'GPOS' table")                                                     \
    X(KERN_GPOS_LIST_FULL, 3, "the pair list cannot grow")
UTIL_STATUS_FAMILY(KERN_GPOS_STATUS_LIST, KERN_GPOS_STATUS_TABLE, kern_gpos_status_text, "unknown status")
int32_t get_kern_values_from_gpos(SfntDataPtr pSfnt, KernInfo *ki, char **psnames);
int32_t getFeature_and_Lookup_ListTables_GPOS(const FeatureListTable *pFeatureList,
                                              const LookupListTable *pLookupList, int32_t NumGlyphs,
                                              char **psnames, KernInfo *ki, KernPairIndex *idx = nullptr);
int32_t getFeature_and_Lookup_Table_GPOS(const FeatureTable *pFeature, const LookupListTable *pLookupList,
                                         int32_t NumGlyphs, char **psnames, uint8_t *lookupAlreadyProcessed,
                                         KernInfo *ki, KernPairIndex *idx = nullptr);
int32_t getLookupTableGPOS(const LookupTable *pLookup, int32_t NumGlyphs, char **psnames, KernInfo *ki,
                           KernPairIndex *idx = nullptr);
int32_t getPairAdjustmentPosSubTab(const SubTableStruct *pSTS, int32_t NumGlyphs, char **psnames, KernInfo *ki,
                                   KernPairIndex *idx = nullptr);
// status 0 and the XAdvance when the format announces it; status 1 otherwise.
void getValueRecord(uint16_t ValueFormat, const ValueRecord *pValue, int32_t *kerningwert, int32_t *status);
// Appends the pair unless the list holds that glyph pair (first value wins,
// with a note; the GPOS walk sums instead). 0 added or already held; 3 the
// list could not grow.
int32_t InsertKerningWert(KernInfo *ki, int32_t left, int32_t right, int32_t kerningwert, char **psnames,
                          KernPairIndex *idx = nullptr);
// "<XPlacement YPlacement XAdvance YAdvance>" to the message road.
void ListValueRecord2feaNew(uint16_t ValueFormat, const int16_t *Val);
