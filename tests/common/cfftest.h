// Test helpers of the CFF kit: raw 'CFF ' bytes of a font file, memory
// streams for the kit's stream callbacks, glyph recorders and the fontTools
// reference reader (tests/tools/cff_reference.py).
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "abf.h"
#include "cffkitshare.h"
#include "fonttables.h"

namespace velmotest {

// A CFF INDEX of the items (offset size 4), a DICT integer in its 5-byte
// form, and a name-keyed CFF (version 1, font "T", default charset and
// widths) with the given charstrings, global and local subroutines.
std::string cffIndex(const std::vector<std::string> &items);
std::string int5(int32_t v);
std::string makeCff(const std::vector<std::string> &glyphs, const std::vector<std::string> &gsubrs,
                    const std::vector<std::string> &lsubrs = {});

// Three memory streams (source 5, destination 11, temporary 12) behind a
// ctlStreamCallbacks record.
struct CffMemStreams {
    struct Stream {
        std::string data;
        size_t pos = 0;
        bool error = false;
    };
    Stream src, dst, tmp;
    ctlStreamCallbacks cb;
    ctlMemoryCallbacks mem;
    explicit CffMemStreams(const std::string &source = std::string());
};

// One glyph as recorded through the glyph callbacks.
struct RecGlyph {
    uint32_t gid = 0;
    std::string label; // name, or CID as decimal
    int fd = 0;
    double width = 0;
    bool hasBox = false;
    double box[4] = {0, 0, 0, 0};
    std::vector<char> ops; // 'M', 'L', 'C'
    std::vector<double> pts; // coordinates of the ops in order
    std::vector<int> codes; // encoding codes (name-keyed)
    std::vector<std::pair<int, std::pair<float, float>>> stems; // flags, edges
};

// Glyph callbacks that record every glyph into a map (only gids in
// `wanted` when it is not empty); flex is sent as two curves.
struct GlyphRecorder {
    abfGlyphCallbacks cb;
    std::map<uint32_t, RecGlyph> glyphs;
    std::vector<uint32_t> order; // gids in the order beg was called
    std::map<uint32_t, bool> wanted;
    RecGlyph cur;
    bool keep = false;
    abfMetricsCtx met;
    bool withFlex = false;
    GlyphRecorder();
};

// Runs the fontTools reference; glyphs by gid. Fails the test when it fails.
std::map<uint32_t, RecGlyph> cffReference(const std::string &fontPath, int fontNo, int step);
// fontTools' listing of a font's CFF dictionaries (tests/tools/cff_dicts.py);
// that of an installed font kept in the test cache. Fails the test when the
// script fails.
std::string cffDicts(const std::string &fontPath, int fontNo);

// Compares two glyphs: labels, FD, width, path within tol, bbox within
// boxTol. Empty when equal, else a description.
std::string compareGlyph(const RecGlyph &ref, const RecGlyph &got, double tol, double boxTol,
                         bool compareFD = true);

} // namespace velmotest
