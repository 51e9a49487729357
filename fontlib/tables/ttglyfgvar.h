// 'gvar' beside a 'glyf' written anew: the glyph variations hold one delta
// for every point of a glyph as 'glyf' stores it (and four phantom points),
// in the stored order, so a glyph written with other points than before
// scrambles or breaks its variations. ttGvarFollowGlyf keeps what can be
// kept: a changed simple glyph whose points only moved is written with its
// stored points (start point, on-curve midpoints and implied points as
// they were), and the variation data of a glyph whose points were added,
// removed or reordered is removed. ttGvarCheck tells whether a 'gvar' and
// a 'glyf' hold together.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One font's 'glyf' and 'loca' as bytes (locaFormat 0 short, 1 long).
struct TTGlyfBytes {
    const uint8_t *glyf = nullptr;
    uint32_t glyfLength = 0;
    const uint8_t *loca = nullptr;
    uint32_t locaLength = 0;
    int16_t locaFormat = 0;
};

struct TTGvarFollow {
    std::string glyf, loca; // the new tables, when glyfChanged, 'loca' of format locaFormat
    int16_t locaFormat = 0;
    bool glyfChanged = false;
    std::string gvar;       // the new 'gvar', when gvarChanged
    bool gvarChanged = false;
    std::vector<uint32_t> kept;    // glyphs written with their stored points
    std::vector<uint32_t> removed; // glyphs whose variation data was removed
    std::vector<uint32_t> added;   // glyphs appended (no variation data)
};

// Follows the old 'glyf' with the new one for a 'gvar' that numbers the
// glyphs as the new one does: origin[i] is the glyph of the old 'glyf' that
// glyph i of the new one was, -1 for one new there (origin null: the first
// min(old, new) glyphs keep their ids); glyphs beyond the glyph count of
// 'gvar' get no variation data. 0, 7006 when a table does not read.
int16_t ttGvarFollowGlyf(const TTGlyfBytes &before, const TTGlyfBytes &after, const uint8_t *gvar,
                         uint32_t gvarLength, TTGvarFollow *out, const int32_t *origin = nullptr);

// A 'gvar' of count glyphs, glyph i with the variation data of glyph from[i]
// of the given one (none where from[i] is -1 or beyond its glyphs), its
// axes and shared tuples kept. 0, 7006 when the table does not read.
int16_t ttGvarReorder(const uint8_t *gvar, uint32_t gvarLength, const int32_t *from, uint32_t count,
                      std::string *out);

// The outline maxima of 'maxp' over the glyphs of a 'glyf': points and
// contours of a simple glyph, of the simple glyphs a composite reaches. A
// glyph whose record the glyph reader (ttglyfInit) refuses, or a composite
// reaching one, counts for none: its header's counts claim what its bytes
// do not hold (a record of 256 contours and the end points of two). Such a
// glyph that would have raised a maximum is counted in unread (only those
// are decoded), the first of them in firstUnread (-1: none).
struct TTGlyfMaxima {
    uint32_t points = 0, contours = 0, compositePoints = 0, compositeContours = 0;
    uint32_t unread = 0;
    int32_t firstUnread = -1;
};
TTGlyfMaxima ttGlyfMaxima(const TTGlyfBytes &font);

// Whether 'gvar' holds together with 'glyf': its glyph count is the font's
// (glyphCount) and every glyph's variation data names points of the glyph
// (and its four phantom points) and holds a delta for each. Empty when it
// does, else what is wrong (the first glyph that does not).
std::string ttGvarCheck(const TTGlyfBytes &font, uint32_t glyphCount, const uint8_t *gvar, uint32_t gvarLength);
