// Glyph ids of tables after whole glyphs were removed from or inserted into
// a font: each table is read with its codec, its glyph ids are mapped and
// the table is written anew. Mappings of removed glyphs are dropped.
//
// Files: `ttglyphrenumber` the glyph ids of 'cmap', 'kern', 'VORG', 'COLR', 'hdmx', 'LTSH', 'GSUB',
// 'GPOS' and 'GDEF' mapped (mappings of removed glyphs dropped; coverage entries of removed glyphs
// go with the data they index) after whole glyphs were removed or inserted, 7022 for what the codec
// does not decode; `ttglyphrenumbervar` the glyph variations of 'gvar' and the metrics variations of
// 'HVAR' and 'VVAR' (a removed glyph's data goes, an inserted glyph gets none), the metrics of glyphs
// made to vary no more, and the check that 'HVAR' and 'VVAR' give the advances 'gvar' gives.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ttglyfgvar.h"

// map[old id] = new id, or -1 for a removed glyph; ids at or above count
// (the glyph count before) count as removed. newCount: the glyph count
// after. The map keeps the order of the glyphs it keeps.
struct TTGlyphMap {
    const int32_t *map;
    uint32_t count;
    uint32_t newCount;
};

// The new id of a glyph, -1 when it was removed.
int32_t ttGlyphMapId(const TTGlyphMap &m, uint32_t id);
// True when every glyph keeps its id and the count stays.
bool ttGlyphMapIsIdentity(const TTGlyphMap &m);
// For every new glyph id the old one, -1 for an inserted glyph.
std::vector<int32_t> ttGlyphMapOldIds(const TTGlyphMap &m);

// Every function reads bytes of length, gives new table bytes (ttNewTable,
// the caller frees them) and returns 0; 7006 for bad data, 7022 when the
// table holds parts whose glyph ids it cannot map (then nothing is given).
// 'cmap': every decoded subtable, variation sequences included; a subtable
// of a format the codec keeps undecoded gives 7022.
int16_t ttRenumberCmap(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength);
// 'kern': the pairs of format 0 subtables (versions 0 and 1); the class
// tables of other formats give 7022.
int16_t ttRenumberKern(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength);
// 'VORG': the vertical origins of single glyphs.
int16_t ttRenumberVorg(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength);
// 'COLR' (version 0): base glyphs and layer glyphs; a base glyph or a layer
// of a removed glyph is dropped.
int16_t ttRenumberColr(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength);
// 'hdmx': the widths of every device record, read for m.count glyphs; a new
// glyph gets its advance (advances: m.newCount widths in font units)
// rounded at the record's size. 7022 when advances or unitsPerEm are
// missing and glyphs were inserted.
int16_t ttRenumberHdmx(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, const uint16_t *advances,
                       uint16_t unitsPerEm, uint8_t **out, uint32_t *outLength);
// 'GSUB', 'GPOS': every lookup's coverages, class definitions and glyph ids
// (extension lookups too; the table is written with plain lookups, or with
// every lookup an extension lookup when an offset overflows). Coverage
// entries of removed glyphs go with the data they index; so do mappings whose
// output or component is removed (a single substitute, a sequence, a
// ligature, a pair's second glyph; removed alternates leave their set and an
// empty alternate, ligature or pair set drops its glyph). A delta single
// substitution whose delta no longer holds for every kept glyph becomes
// format 2. The feature variations of version 1.1 are written as read: they
// name features and lookups by index, and the lookups they substitute are
// renumbered with the others. 7022 for subtables the codec does not decode
// (context format 1 and 3 of 'GSUB', chaining context format 1, context
// positioning formats 1 and 3, unknown lookup types and formats, anchors of
// unknown formats).
int16_t ttRenumberGsub(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength);
int16_t ttRenumberGpos(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength);
// 'GDEF' (versions 1.0, 1.2 and 1.3): glyph and mark attachment classes,
// attachment points, ligature carets (entries of removed glyphs dropped) and
// mark glyph sets; the item variation store of version 1.3, which names no
// glyph, is written as read.
int16_t ttRenumberGdef(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength);
// 'LTSH': the linear threshold of every glyph; a new glyph gets 1. 7022 when
// the table's glyph count is not m.count.
int16_t ttRenumberLtsh(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength);
// 'gvar': every glyph keeps its variation data, a new glyph gets none (the
// table written with long offsets). 7006 when the table does not read or its
// glyph count is not m.count.
int16_t ttRenumberGvar(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength);
// 'HVAR' (vertical false) and 'VVAR' (true), version 1.0: every glyph keeps
// the items its delta-set index maps name (a glyph beyond a map's end the
// last entry's), a new glyph maps to an item without deltas (a row added to
// the first item variation data table, else a data table of no regions);
// the maps are written in format 0 with the least entry size. A table whose
// advances have no map, and that has no other map, keeps it so: the rows of
// the first data table, which the glyph ids index, follow the glyphs (a new
// glyph gets a row of zeros). Without an advance map but with another, an
// advance map is made. 7022 for another version, an item variation store of
// another format or a map of a format above 1; 7006 for bad data.
int16_t ttRenumberMetricsVariations(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, bool vertical,
                                    uint8_t **out, uint32_t *outLength);
// 'HVAR' ('VVAR') of a font of glyphCount glyphs in which the advance and
// side-bearing items of the count listed glyphs are an item without deltas
// (their metrics no longer vary, as a glyph whose variation data in 'gvar'
// went): the maps name it (an advance map made where the table has another
// map only); without maps the glyphs' rows of the first data table become
// rows of zeros. Statuses as ttRenumberMetricsVariations.
int16_t ttMetricsVariationsUnvary(const uint8_t *bytes, uint32_t length, bool vertical, const uint32_t *glyphs,
                                  uint32_t count, uint32_t glyphCount, uint8_t **out, uint32_t *outLength);

// A glyph whose advance at a master location varies otherwise through
// 'HVAR' (or 'VVAR') than through its phantom points in 'gvar': the
// location (normalized coordinates), the change of the advance each gives.
struct TTAdvanceDisagreement {
    uint32_t glyph = 0;
    bool vertical = false;
    std::vector<float> location;
    double metrics = 0, outline = 0;
};
// The glyphs of a font ('glyf' and 'loca' in font) whose advances read
// through 'HVAR' and 'VVAR' (either may be null) and through 'gvar' differ,
// rounded as readers round them, at a master location (the peak of a
// region of the tables or of a tuple of the glyph); the first location
// each. 0, else the status of a table that does not read.
int16_t ttMetricsVariationsDisagree(const TTGlyfBytes &font, const uint8_t *gvar, uint32_t gvarLength,
                                    const uint8_t *hvar, uint32_t hvarLength, const uint8_t *vvar,
                                    uint32_t vvarLength, std::vector<TTAdvanceDisagreement> *out);

// The check of a compiled 'GSUB', 'GPOS' or 'GDEF' (tag) before a font takes
// it, through the same walk: the model reads; every subtable, coverage,
// class definition, caret and anchor is of a format the table defines (the
// formats the codec keeps undecoded are taken as they are); coverages count
// what they index; every glyph id is below glyphCount. 0, else a status with
// why saying what is wrong (7006 for glyph ids beyond the font).
int16_t ttCheckLayoutGlyphs(const uint8_t *bytes, uint32_t length, uint32_t tag, uint32_t glyphCount,
                            std::string *why);

// The glyph ids a 'GSUB' or 'GPOS' names, through the same walk: every
// lookup's coverages, class definitions and glyph ids; those of the
// subtables the codec keeps undecoded (context formats 1 and 3, chaining
// context format 1, reverse chaining single substitution, behind extension
// lookups too) read from the table's own bytes: their coverages, the glyph
// sequences of the rules of format 1 and the substitutes of reverse
// chaining. Sorted, each once. 0, or the status of the walk (nothing
// given; 7006 for those subtables' parts outside the table or counts the
// data does not hold).
int16_t ttLayoutNamedGlyphs(const uint8_t *bytes, uint32_t length, bool gpos, std::vector<uint16_t> *glyphs);
