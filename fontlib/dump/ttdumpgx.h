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
// The value of a lookup unit (formats 2 and 4: at byte 4, format 6: at byte
// 2) by unit size; a unit size without a value keeps the previous value.
int32_t ttdumpLookupUnitValue(uint16_t format, uint16_t unitSize, const uint8_t *unit, int32_t previous);
// A line of three blanks and n hyphens.
void ttdumpDashes(FILE *fp, int n);

// 'bsln' (27 when missing), 'fdsc' (28), 'feat' (29), 'just' (41).
int16_t ttdumpbsln(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpfdsc(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpfeat(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpjust(SfntDataPtr pSfnt, const char *FullName);
// 'lcar' (39), 'opbd' (38), 'prop' (34), 'trak' (33, the code of a missing
// 'fvar').
int16_t ttdumplcar(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpopbd(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpprop(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumptrak(SfntDataPtr pSfnt, const char *FullName);
// 'fvar' (33), 'gvar' (33, the code of a missing 'fvar'), 'cvar' (31), in
// the published layout; the cvar listing reads its tuples with the axis
// count of 'fvar'.
int16_t ttdumpfvar(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpgvar(SfntDataPtr pSfnt, const char *FullName);
int16_t ttdumpcvar(SfntDataPtr pSfnt, const char *FullName);
// The file header, then the dumps of bsln, cvar, fdsc, feat, fvar, gvar,
// just, lcar, opbd, prop, trak, vhea and vmtx; a dump that fails is reported
// as a message and the driver goes on. The header's status, else 0.
int16_t ttdumpgx(SfntDataPtr pSfnt, const char *FullName);
