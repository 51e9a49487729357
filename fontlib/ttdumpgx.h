// Text dumps of the AAT tables and their building blocks: lookup tables,
// state tables and feature names (into a dump file the caller holds open,
// unless a function says it opens the file itself).
#pragma once
#include <cstdint>
#include <cstdio>

#include "sfnt.h"

struct SfntStateTable;

// An AAT lookup table (format, header words, segments as the codec's lookup
// reader gives them). Writes into pDump when given, else appends to FullName
// and closes it: 0, or 10/40 for a file it opened itself. Format 0 lists
// numGlyphs values.
int16_t ttdumplookup(FILE *pDump, const char *FullName, uint16_t lookupFormat, const uint16_t *lookupHeader,
                     const uint8_t *lookupSegments, uint16_t numGlyphs);
// As ttdumplookup, and lists format 8; the entries of format 6 carry the
// character numbers of their glyph (ttnumconvlong).
int16_t ttdumplookupmort(SfntDataPtr pSfnt, FILE *pDump, const char *FullName, uint16_t lookupFormat,
                         const uint16_t *lookupHeader, const uint8_t *lookupSegments, uint16_t numGlyphs);
// A state table: header, class subtable, state array and entry subtable,
// which ends `length` bytes after the state table's start. Always 0.
int16_t ttdumpstat(FILE *pDump, const char *FullName, const SfntStateTable *pStateTable, uint32_t tag,
                   uint32_t length);
// The two lines naming a feature type and setting.
void ttdumpfeature(FILE *pDump, uint16_t type, uint16_t setting);

// 'mort' (glyph metamorphosis): 25 when the table is missing.
int16_t ttdumpmort(SfntDataPtr pSfnt, const char *FullName);

// The listing both lookup dumps share, into an open file; withNumbers gives
// the character-number variant of ttdumplookupmort (pSfnt its font).
void ttdumpLookupListing(FILE *fp, SfntDataPtr pSfnt, bool withNumbers, uint16_t lookupFormat,
                         const uint16_t *lookupHeader, const uint8_t *lookupSegments, uint16_t numGlyphs);
// A line of three blanks and n hyphens.
void ttdumpDashes(FILE *fp, int n);
