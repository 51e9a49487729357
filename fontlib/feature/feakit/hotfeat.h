// The feature compiler of the kit: feature texts whose glyphs are all
// written as glyph ids ("\<gid>", the form the reductions of
// otflibfilter.h give) compiled into the layout tables 'GSUB',
// 'GPOS', 'GDEF', 'BASE' and 'name'. The texts are read by the statement
// parser (pedfeat.h): its blocks and statements give the structure, and the
// operands of each statement are read from the statement's text.
//
// What it compiles: languagesystem, script and language (exclude_dflt,
// include_dflt, required), named, anonymous and in-feature lookups and
// lookup references, lookupflag (names and numbers, MarkAttachmentType,
// UseMarkFilteringSet), subtable breaks, useExtension and extension lookups
// wherever a 16-bit lookup offset would overflow; GSUB single, multiple,
// alternate, ligature, contextual and chaining (lookup references, inline
// single, multiple and ligature replacements, ignore rules) and reverse
// chaining; GPOS single, pair (glyph pairs, class pairs, enum), cursive,
// mark to base, mark to ligature, mark to mark, contextual and chaining
// (lookup references, inline value records, mark and cursive attachment,
// ignore rules); markClass (a mark class name also where a glyph class
// stands), valueRecordDef, anchorDef; aalt, size, featureNames and
// cvParameters; the tables GDEF (synthesized as makeotfexe infers it when
// the text has none), BASE and name. Other table blocks are reported as not
// imported. What makeotfexe refuses it refuses, with makeotfexe's reason and
// the position (a language or script taken up again in a feature block,
// "language dflt" after other languages, a 'size' feature of other than 2
// or 4 parameters, a lookup on an unmarked glyph, a value record in the
// backtrack, a lookup flag changed after rules of a lookup block, names
// defined twice, lookups in 'aalt', ...), and a second required feature for
// a language system as feaLib does; a script 'dflt' and a language 'DFLT'
// are read as DFLT and dflt with makeotfexe's warnings. What a rule expands
// to (enum pairs, ligature and multiple sequences over classes, a class
// pair subtable's value records) is charged to the budget of the classes
// (pedfeat.h) before it is made; the progress is polled by the work done.
//
// Layout choices: lookups in the order the text defines them (the 'aalt'
// lookups first), features sorted by tag, scripts and languages by tag;
// contextual rules as chaining format 3, one subtable a rule; a subtable
// whose offsets would overflow is split.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct HotSource {
    std::string name; // the name its include statements use ("f<n>.fea"); file 0 the feature file
    std::string path; // the name the messages give
    std::string text;
};

struct HotTables {
    std::string GSUB, GPOS, GDEF, BASE, name; // empty: not compiled
    std::vector<std::vector<uint16_t>> markClasses; // the mark classes, glyphs in order
};

struct HotCompileOptions {
    // Messages: level 0 note, 1 warning, 2 error, 3 fatal; text without
    // prefix, with its position "[file line]" where it has one.
    std::function<void(int level, const std::string &text)> message;
    // The name of a glyph id for messages.
    std::function<std::string(uint32_t gid)> glyphName;
    // Polled now and then with the share done (0 to 1); true cancels.
    std::function<bool(double done)> progress;
    uint32_t glyphCount = 65536;
};

// 0 compiled; 1 errors were reported (nothing compiled); 2 cancelled.
int hotCompileFeatures(const std::vector<HotSource> &sources, const HotCompileOptions &opt, HotTables *out);

// The check of tables another compiler wrote, before the font takes them:
// "" when the library's readers take GSUB, GPOS and GDEF (and every DFLT
// script has its default language system), else the refusal of the first
// that fails ("the compiled GSUB table is refused: ...").
std::string hotReadBack(const HotTables &t);

// The sfnt file ('OTTO') of the non-empty tables of t, in tag order.
std::string hotSfntOf(const HotTables &t);
