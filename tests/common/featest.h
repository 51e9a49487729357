// Feature files written by the library's feature file writer for the tests:
// the export's calling order over a font's tables, fontTools' glyph order as
// the name list, and the round trip through fontTools feaLib
// (tests/tools/fea_roundtrip.py).
#pragma once
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "ttlayout.h"

struct SfntGdefTable;
struct SfntBaseTable;
struct SfntNamingTab;

namespace velmotest {

// fontTools' glyph order of a font (kept in the test cache).
std::vector<std::string> fontToolsGlyphOrder(const std::string &path, int fontNumber);
// Its key in the test cache (inputs: the font), for a run that reads the
// glyph order beside other things: one name a line.
std::string fontToolsGlyphOrderKey(const std::string &path, int fontNumber);

// The tables of the export, by tag: "GSUB", "GPOS", "GDEF", "BASE", "name"
// (raw bytes; missing tags are absent tables).
struct FeaExport {
    std::string text;     // the feature file
    std::string messages; // the library's notes and warnings while writing
    std::string errors;   // its error texts
    int readStatus = 0;   // the first failed table read (0 when all read)
    // What the writers report leaving out, by kind (feaOmitted).
    std::map<int, uint64_t> omitted;
};

// Writes the feature file of the given tables in the export's order
// (header, languagesystem lines, GPOS lookups and features, GSUB lookups
// and features, GDEF, BASE, name) with names as the glyph-name list.
FeaExport writeFeatureFile(const std::map<std::string, std::string> &tables, const std::vector<std::string> &names);
// The same for models (any may be null).
FeaExport writeFeatureFile(const SfntLayoutTable *gsub, const SfntLayoutTable *gpos,
                           const std::vector<std::string> &names, const SfntGdefTable *gdef = nullptr,
                           const SfntBaseTable *base = nullptr, const SfntNamingTab *name = nullptr);

// fea_roundtrip.py compare of a written file against the font's own tables
// (tables: a comma-separated subset of GSUB,GPOS,GDEF,BASE,name): its lines (differences by kind, then
// "compiled" or "compile-error: ...").
std::vector<std::string> feaRoundTrip(const std::string &fontPath, int fontNumber, const std::string &feaText,
                                      const std::string &tables);

// The kind of a round-trip line (the text before ':').
std::string feaKind(const std::string &line);

// The text a FILE* writer writes: write(f) on a memory stream.
template <typename F> std::string captured(F write)
{
    char *buf = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buf, &size);
    write(f);
    fclose(f);
    std::string s(buf, size);
    free(buf);
    return s;
}

// A face of the setup fonts with a GSUB or GPOS table: its file (under
// fontPath) and number; every one of them in layoutFaces().
struct LayoutFace {
    const char *file;
    int number;
};
void PrintTo(const LayoutFace &f, std::ostream *os);
std::vector<LayoutFace> layoutFaces();
// The face as a test name: the file name without its extension and
// hyphens, "_" and the number ("DejaVuSansBold_0").
std::string layoutFaceName(const LayoutFace &f);

// How often what occurs in text (overlapping occurrences counted).
size_t countOf(const std::string &text, const std::string &what);

// A long compilation of a sound feature file: a kern feature of a million
// glyph pairs of distinct values (a thousand enum rules, each of one of the
// glyphs 1 to 1,000 by a class of all of them), glyphs named by name.
std::string longKernFeature(const std::function<std::string(unsigned glyph)> &name);

} // namespace velmotest
