// The layout tables of a font after some of them were replaced (the feature
// import): a GSUB or GPOS names parts of the GDEF it was made with, the mark
// glyph sets of its lookups' flag 0x0010, the mark attachment classes of
// the flags' high byte and, through device tables of format 0x8000, items
// of the GDEF's item variation store. Where a table of one origin (the
// font's, kept; or the import's) meets a GDEF of the other, the GDEF the
// font takes is joined from both: what the font's kept tables name stays
// where it was, what the imported tables name is added (their lookup flags
// renumbered where the numbers are taken), and a join that cannot keep
// everything is refused with what would be lost.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct SfntLayoutTable;

// What one GSUB or GPOS names in its GDEF.
struct LayoutGdefRefs {
    std::set<uint16_t> markSets;    // mark filtering sets
    std::set<uint16_t> markClasses; // mark attachment classes (1 to 255)
    uint32_t varDevices = 0;        // device tables of format 0x8000
    // False when only the lookup flags could be read: the table may name
    // anything else (every variation store item) too.
    bool complete = true;
    bool any() const { return !markSets.empty() || !markClasses.empty() || varDevices || !complete; }
};

struct SfntGdefTable;

// The device tables of format 0x8000 (variation indexes into GDEF's item
// variation store) of a GPOS model; items, when given, gets the outer and
// inner index of each (outer << 16 | inner).
uint32_t ttLayoutVariationDevices(const SfntLayoutTable *gpos, std::vector<uint32_t> *items);
// Those of a GDEF model's ligature carets.
uint32_t ttGdefVariationDevices(const SfntGdefTable *gdef);
// The records of a GSUB or GPOS model's feature variations (0 for none).
uint32_t ttLayoutFeatureVariations(const SfntLayoutTable *t);
// What variation data the bytes of a GSUB or GPOS hold: device tables of
// variation indexes (a GPOS read through its model) and feature variation
// records. False when the table does not read.
bool ttLayoutVariationData(const uint8_t *bytes, uint32_t length, bool gpos, uint32_t *devices,
                           uint32_t *featureVariations);

// What a table's model names (gpos: the table is a GPOS).
void ttLayoutGdefRefs(const SfntLayoutTable *t, bool gpos, LayoutGdefRefs *refs);
// What a table's bytes name: through its model, or, when the model does not
// read, the lookup flags alone (complete false). 0, or 7006 when not even
// the lookup list holds together.
int16_t ttLayoutGdefRefsOfBytes(const uint8_t *bytes, uint32_t length, bool gpos, LayoutGdefRefs *refs);

// The mark glyph set and mark attachment class of every lookup, read from
// the table's bytes: 0, or 7006 when the lookup list does not hold
// together. byLookup gets one pair (flag, set; set 0xFFFF without flag
// 0x0010) a lookup.
int16_t ttLayoutLookupFlags(const uint8_t *bytes, uint32_t length,
                            std::vector<std::pair<uint16_t, uint16_t>> *byLookup);

struct LayoutJoinTable {
    const char *tag = "";  // "GSUB" or "GPOS"
    bool present = false;  // the font holds the table after the import
    bool imported = false; // the import's table (bytes), else the font's own
    std::string bytes;     // the imported table; its lookup flags renumbered by the join
    LayoutGdefRefs refs;   // of the font's own table (the caller's); of the imported, the join's
};

struct LayoutJoin {
    const uint8_t *fontGdef = nullptr; // the font's GDEF (null: none)
    uint32_t fontGdefLength = 0;
    const uint8_t *importedGdef = nullptr; // the compiled GDEF (null: none)
    uint32_t importedGdefLength = 0;
    bool replaceGdef = false; // the compiled GDEF replaces the font's
    LayoutJoinTable tables[2]; // GSUB, GPOS

    // Results: the GDEF the font takes when gdefChanged (else the one the
    // import would give: the font's or the compiled one, unchanged); what
    // was joined, one text a note; the refusal, when not empty: the import
    // must not change the font.
    bool gdefChanged = false;
    std::string gdef;
    std::vector<std::string> notes;
    std::string refusal;
};

// The check of compiled layout tables before a font of glyphCount glyphs
// takes them (tables: tag and bytes each): GSUB, GPOS and GDEF through
// ttCheckLayoutGlyphs (ttglyphrenumber.h), BASE and 'name' through their
// readers, and every mark glyph set a lookup names held by the GDEF among
// them. Empty when they are sound, else the table and what is wrong.
std::string ttLayoutCheckCompiled(const std::vector<std::pair<uint32_t, std::string>> &tables, uint32_t glyphCount);

// The name ids from 256 on that a GSUB or GPOS model's feature parameters
// name (the UI names of 'ssNN' and 'cvNN', the subfamily name of 'size').
void ttLayoutFeatureNameIds(const SfntLayoutTable *t, std::set<uint16_t> *ids);
// The name ids from 256 on that the records of 'name' bytes hold (none
// when they do not read).
void ttNameTableIds(const uint8_t *bytes, uint32_t length, std::set<uint16_t> *ids);

// The imported 'name' replaces the font's records of each name id it holds.
// Where a table the font keeps names one of those ids (kept: the ids the
// font's kept GSUB and GPOS name; font: every id the font's 'name' holds),
// the imported records of that id move to an id no one uses, and the
// imported GSUB and GPOS (either may be null) name them there. 0 (notes:
// what moved; refusal: no free id is left), 7006 for imported tables that
// do not read.
int16_t ttLayoutJoinNames(std::string *importedName, std::string *importedGsub, std::string *importedGpos,
                          const std::set<uint16_t> &kept, const std::set<uint16_t> &font,
                          std::vector<std::string> *notes, std::string *refusal);

// Joins the GDEF for the tables of j. 0 (see refusal and notes), 7002
// without memory.
int16_t ttLayoutJoinGdef(LayoutJoin *j);
