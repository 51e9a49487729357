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

// What a GSUB or GPOS relies on in the glyph class definition of its GDEF:
// the class of each glyph it names, and, for the classes whose members the
// shaping tells apart wherever they stand, the class of every glyph: the
// marks always (their advances, the glyphs a lookup's flags or a mark
// attachment skip), the bases and ligatures where a lookup flag skips them.
struct LayoutClassUse {
    std::vector<uint16_t> glyphs; // the glyphs it names, sorted
    uint8_t classes = 0;          // bit c: class c (1 base, 2 ligature, 3 mark, 4 component)
    bool known = false;           // false: not looked at (taken as every class)
};

// What the bytes of a GSUB or GPOS rely on. 0; a table whose glyphs cannot
// be walked relies on every class (known stays true: that is what is
// known).
int16_t ttLayoutClassUse(const uint8_t *bytes, uint32_t length, bool gpos, LayoutClassUse *use);

struct LayoutJoinTable {
    const char *tag = "";  // "GSUB" or "GPOS"
    bool present = false;  // the font holds the table after the import
    bool imported = false; // the import's table (bytes), else the font's own
    std::string bytes;     // the imported table; its lookup flags renumbered by the join
    LayoutGdefRefs refs;   // of the font's own table (the caller's); of the imported, the join's
    // Of the font's own table (the caller's): what it relies on in the glyph
    // classes; a compiled GDEF that replaces the font's keeps the font's
    // class of those glyphs.
    LayoutClassUse use;
};

struct LayoutJoin {
    const uint8_t *fontGdef = nullptr; // the font's GDEF (null: none)
    uint32_t fontGdefLength = 0;
    const uint8_t *importedGdef = nullptr; // the compiled GDEF (null: none)
    uint32_t importedGdefLength = 0;
    bool replaceGdef = false; // the compiled GDEF replaces the font's
    // Its glyph classes are what the compiler inferred from the rules (the
    // feature file gives none): where it replaces the font's GDEF, the
    // glyphs that the font's kept tables rely on keep the font's classes.
    bool classesInferred = false;
    LayoutJoinTable tables[2]; // GSUB, GPOS

    // Results: the GDEF the font takes when gdefChanged (else the one the
    // import would give: the font's or the compiled one, unchanged); what
    // was joined, one text a note; the refusal, when not empty: the import
    // must not change the font.
    bool gdefChanged = false;
    std::string gdef;
    std::vector<std::string> notes;
    std::string refusal;
    // The glyphs whose class in the compiled GDEF gave way to the font's.
    uint32_t classesKept = 0;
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
// without memory. A compiled GDEF of inferred glyph classes that replaces
// the font's while the font keeps a GSUB or GPOS gives each glyph that a
// kept table relies on (its use) the font's glyph class (a font's GDEF
// that does not read has none to give).
int16_t ttLayoutJoinGdef(LayoutJoin *j);

// What a GDEF (after) changes of one (before), glyph by glyph, for the
// import dialog's line.
struct GdefChanges {
    uint32_t classes[5] = {};     // glyphs of each class (1 to 4) before
    uint32_t classLost[5] = {};   // of those, the glyphs of another class (or none) after
    uint32_t classGained = 0;     // glyphs of no class before with one after
    uint32_t attachClassed = 0;   // glyphs with a mark attachment class before
    uint32_t attachChanged = 0;   // of those, the glyphs of another class (or none) after
    uint32_t attachGained = 0;    // glyphs with a mark attachment class after only
    uint32_t carets = 0;          // ligatures with carets before
    uint32_t caretsLost = 0;      // of those, without carets after
    uint32_t caretsChanged = 0;   // of those, with other carets after
    uint32_t caretsGained = 0;    // ligatures with carets after only
    uint32_t points = 0, pointsLost = 0, pointsChanged = 0; // the same for attachment points
    uint32_t markSets = 0, markSetsAfter = 0, markSetsChanged = 0; // mark glyph sets (changed: by number)
    uint32_t caretVariations = 0; // device tables of variation indexes of the carets before, gone after
    bool hadClassDef = false, classDefAfter = false; // a glyph class definition at all
    bool any() const;
};
// 0, or the status of the table that does not read (7006). A missing table
// (null) holds nothing.
int16_t ttGdefCompare(const uint8_t *before, uint32_t beforeLength, const uint8_t *after, uint32_t afterLength,
                      GdefChanges *changes);
