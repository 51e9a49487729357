// The AFM syntax check of the AFM export: an AFM metrics text read as the
// AFM readers take it (Adobe's format, the stricter patterns of fontTools'
// afmLib among them), before the export puts the file in place. No Qt.
//
// Outside input: the text is at most kAfmCheckMaxText bytes; nothing is
// allocated beyond the names it lists.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kAfmCheckMaxText = 64u * 1024u * 1024u;

struct AfmRead {
    std::vector<std::string> glyphs; // the names of the character metrics lines, in order
    size_t kernPairs = 0;            // the KPX lines
    std::string error;               // the first fault, "line 12: ..." (empty when sound)
};

// Reads an AFM text: printable ASCII lines (tabs allowed) ended by LF, CR
// LF or CR, each beginning with a key of letters; "StartFontMetrics" and a
// version first, "EndFontMetrics" last; a "StartCharMetrics" count followed
// by as many "C" lines (code ; WX width ; N name ; B four numbers ;), then
// "EndCharMetrics"; kerning "StartKernData", "StartKernPairs" count, as
// many "KPX" lines of two names the metrics list and a number, then
// "EndKernPairs" and "EndKernData"; a glyph name is one or more of the
// letters, digits, "." and "_", and names no two metrics lines alike;
// "FontBBox" holds four numbers. True when sound; out (when given) holds
// what was read, and the fault.
bool afmCheck(const char *text, size_t size, AfmRead *out);
