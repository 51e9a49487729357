// The library side of the features-only feature compilation (no Qt): the
// reductions of a feature text to the glyphs of the target font, done on the
// parsed statements before the compiler sees the text; the CID-keyed stub
// font that keeps the glyph ids; the compiler's messages in the program's
// form; the compiled tables gathered into the stub file; and afm2fea.
//
// Reductions (feaFilterRun): every glyph name is looked up in the glyph-name
// list and written as "\<index>"; glyph ranges become lists; a name the list
// lacks is noted ("Glyph \"%s\" not in font [file line]") and stands for an
// undefined glyph. Classes, rules, GDEF statements, lookups and features
// are reduced to the defined glyphs by the rules of removeUndefGlyphsCl and
// the fitUndefGlyphs* routines; what is left without glyphs becomes a lone
// ";" with the text's line breaks kept (the compiler refuses empty classes
// and blocks; a block that keeps a markClass statement stays, as both
// compilers take it), so every line of a filtered copy is the user's line.
// Included files are read by the statement parser's include helper (inside
// the root folder, depth and cycle checked) and filtered into copies of
// their own ("f<n>.fea", file 0 the feature file).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "name2gid.h"

struct PedStmtList;
struct SITable;

struct FeaNameRec {
    uint16_t platform, encoding, language, id;
};

struct FeaFilterFile {
    std::string path;     // the user's file
    std::string copyName; // "f<n>.fea"
    std::string text;     // the filtered text
};

// A feature that a language statement of the file makes the required
// feature of its language system ("language DEU required;"): the compiler
// takes no "required", so it is set in the compiled tables (tags padded
// with blanks to four characters; language "dflt" the script's default).
struct FeaRequired {
    std::string script, language, feature;
    std::string position; // "[file line]" of the statement
};

struct FeaFilterOut {
    std::vector<FeaFilterFile> files;   // file 0 the feature file
    std::vector<std::string> notes;     // notes of the reductions, complete texts without line end
    std::vector<std::string> warnings;  // warnings of the reductions (after the notes, as the compiler
                                        // gives them when it builds GDEF)
    std::vector<FeaNameRec> names;      // the nameid records of 'table name'
    std::vector<FeaRequired> required;  // the required features, in file order
    std::string error;                  // the failure's message
    size_t unknownGlyphs = 0;           // the glyph names the list lacks (each with its note)
    bool gdefBlock = false;             // the text (or a file it includes) holds a GDEF block
    bool glyphClassDef = false;         // and in it a GlyphClassDef statement
};

// Filters the feature file path (includes inside root; null root: the
// file's folder). 0 on success; 1 the file cannot be read; 2 the parser
// cannot read the text (syntax or include errors, budgets; error holds the
// parser's messages, one a line); 3 a glyph class expansion failed or the
// text is refused where the compiler refuses it (a glyph class that is not
// defined, a range of CIDs in a font whose list names no CIDs): error holds
// the first refusal ("file:line:column: text") and the count of the others,
// and no files are given. A mark class name stands for its glyphs so far
// wherever a glyph class may; an included file's statements are reduced
// where it is included (its classes known after the include). A text of
// comments only is taken as it is.
// progress, when given, is polled while the text is parsed and reduced
// (with 0: the share is not known ahead); nonzero cancels: 4 and no files.
int feaFilterRun(const char *path, const char *root, const N2GList *list, FeaFilterOut *out,
                 int (*progress)(double done) = nullptr);
// The same on a text held in memory (name the file name of the notes); no
// includes are read.
int feaFilterText(const char *name, const char *text, size_t size, const N2GList *list, FeaFilterOut *out);
// The same, handing the parsed statements and their strings to statements
// once the text parsed (before the reductions' result is returned).
int feaFilterText(const char *name, const char *text, size_t size, const N2GList *list, FeaFilterOut *out,
                  const std::function<void(const PedStmtList &, const SITable *)> &statements);

// The read-back of a text the feature export wrote, before it is put in
// place: the parse and its errors as feaFilterText gives them, every glyph
// name looked up in the list as the reductions look it up (a note and a
// count of each the list lacks), every glyph class reference defined
// before its use (3 and the refusal otherwise); no reduction, no files.
// statements as feaFilterText's. Results as feaFilterText's.
int feaCheckText(const char *name, const char *text, size_t size, const N2GList *list, FeaFilterOut *out,
                 const std::function<void(const PedStmtList &, const SITable *)> &statements = nullptr);

// What the text of the last run of feaFilterRun or feaFilterText held of
// GDEF (FeaFilterOut::gdefBlock and glyphClassDef; false before any run and
// after one that could not start): without a GDEF block the GDEF a
// compiler writes is what it infers from the rules, without GlyphClassDef
// its glyph classes are. Both compilers' roads filter the text, one
// compilation at a time (as the glyph-name list).
void feaFilterLastGdef(bool *block, bool *glyphClasses);

// An expansion charged to the rules' budget (kPedMaxClassVisits) before it
// is made: n items (pairs, sequences, value records) of cost glyphs each
// added to *used. False when the budget is passed, with the refusal in why:
// what (the rule and its sizes, "enum pos of 262144 by 262144 glyphs"),
// the items made and the budget.
bool feaChargeExpansion(size_t *used, uint64_t n, uint64_t cost, const std::string &what, const char *items,
                        std::string *why);
// The product of counts, saturating at the largest uint64_t.
uint64_t feaExpansionCount(const std::vector<size_t> &counts);

// The bytes of a name string of the feature text (the text between its
// quotes) in the record's encoding, as makeotfexe encodes it: platform 3
// (and 0) UTF-16BE of UTF-8 text, "\XXXX" a code unit of up to four hex
// digits (a character beyond the BMP as its two surrogates); platform 1
// bytes, "\XX" a byte of up to two hex digits, other characters ASCII.
// False with the reason in why for a string those cannot hold: text that is
// not UTF-8, a Macintosh string of characters beyond ASCII ("Bad string",
// makeotfexe's refusal).
bool feaNameBytes(const std::string &text, uint16_t platform, std::string *bytes, std::string *why);

// Whether a feature text holds a statement: a line whose first character
// after blanks is neither a line end nor the "#" of a comment. A text of
// comments alone (the export of a font without layout tables) compiles to
// nothing.
bool feaTextHoldsStatement(const char *text, size_t size);

// The lines of a failure's message (FeaFilterOut::error), without their
// line ends.
std::vector<std::string> feaErrorLines(const std::string &error);

// The stub font of the compiler: a CIDFont resource with CIDs 0 to count-1
// (empty charstrings), its one-entry UTF-32 CMap and its font menu name
// database, as bytes.
std::string feaStubCIDFont(uint32_t count);
std::string feaStubCMap();
std::string feaStubMenuDB();
constexpr const char *kFeaStubFontName = "VelmoStub";

// One line of the compiler's diagnostics in the program's form: "makeotfexe
// [LEVEL] <font> text" becomes "HOT [LEVEL] text", positions "[f<n>.fea
// line]" of a filtered copy the user's file and line, glyph references
// "\<index>" the list's names; lines about the stub (its Macintosh
// encoding and CMap, the variation sequence file, internal leading) give an
// empty text. Cut to 255 characters.
std::string feaCompilerMessage(const std::string &line, const FeaFilterOut &filter, const N2GList *list);

// The sfnt file of the compiled tables: 'OTTO', the compiler output's
// BASE, GDEF, GPOS and GSUB, and of its 'name' table only the records the
// feature text defines (ids from 256, and the platform, encoding, language
// and id of each nameid statement), with the required features set in its
// GSUB and GPOS (a warning for each that neither table holds the feature
// of). 0, or 7006 for damaged output (an sfnt
// directory or 'name' table that does not hold together), 7002 for memory.
int feaStubFile(const uint8_t *output, size_t size, const std::vector<FeaNameRec> &names, std::string *stub,
                const std::vector<FeaRequired> &required = {}, std::vector<std::string> *warnings = nullptr);
// Makes each required feature the required feature of its language system
// in a compiled GSUB or GPOS (table): the language system's feature of that
// tag becomes its required feature index and leaves its feature list. The
// table is changed in place; a damaged table is left as it is. set[k] is
// made true for each required[k] set here (set holds one flag each).
void feaSetRequiredFeatures(std::string *table, const std::vector<FeaRequired> &required, std::vector<bool> *set);

// AFM kerning pairs as a kern feature (result 0; 1 the AFM file cannot be
// read; 2 the feature file cannot be written).
int afm2fea(const char *afmFile, const char *feaFile, int unitsPerEm);
// The same over texts (afmPath gives the units by its extension).
std::string afm2feaText(const char *afmPath, const std::string *afm, int unitsPerEm);
