// The tables of one font of an installed font file, read straight from the
// file's directory (not through the library's container reader): the one
// table loader of the tests.
#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "sfntbytes.h"
#include "testfonts.h"

namespace velmotest {

// Tag -> table bytes of a font (a collection's font by number); empty when
// the file cannot be read or has no such font.
std::map<std::string, std::string> fontTables(const std::string &path, int fontNumber = 0);

// One table of a font; empty when the file, the font or the table is missing.
std::string fontTable(const std::string &path, const std::string &tag, int fontNumber = 0);

// fontTools' decoded header, metrics, OS/2, post, kern, gasp and cvt values
// of a font (tests/tools/dump_tables.py): section name ("head", "OS/2", ...)
// -> its lines. Made once per font and kept in the build folder.
typedef std::map<std::string, std::vector<std::string>> DumpSections;
DumpSections fontToolsTables(const std::string &path, int fontNumber);

// fontTools' 'cmap' subtables of a font (tests/tools/cmap_mappings.py), in
// the order fontTools lists them: platform, encoding, format and every
// mapping (code, selector, glyph) in code order.
struct ToolsCmapSubtable {
    int plat = 0, enc = 0, format = 0;
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> mappings;
};
std::vector<ToolsCmapSubtable> fontToolsCmap(const std::string &path, int fontNumber);
// The same for a font that does not change between runs (an installed one):
// the listing is kept in the test cache under the name key.
std::vector<ToolsCmapSubtable> fontToolsCmapCached(const std::string &path, int fontNumber, const std::string &key);

} // namespace velmotest
