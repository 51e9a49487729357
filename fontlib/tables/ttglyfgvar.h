// 'gvar' beside a 'glyf' written anew: the glyph variations hold one delta
// for every point of a glyph as 'glyf' stores it (and four phantom points),
// in the stored order, so a glyph written with other points than before
// scrambles or breaks its variations. ttGvarFollowGlyf carries every
// glyph's deltas to where its points went: a changed simple glyph is
// matched point by point with its stored one (the implied on-curve points
// of both made explicit); where the edit only moved points the stored
// structure is kept (start point, on-curve midpoints, implied points),
// an implied point taken off its neighbours' middle is written explicit
// with the deltas its implied place had, and contours rotated (a new
// start point), reversed or reordered take their deltas along. Where no
// point of the new glyph is one of the stored glyph's (points added or
// removed, another glyph pasted over it) its point data is removed: the
// phantom points keep theirs (the advances vary as before), except for a
// glyph pasted over, whose metrics no longer vary. ttGvarCheck tells
// whether a 'gvar' and a 'glyf' hold together; ttGvarPhantoms reads the
// deltas of a glyph's phantom points for the advance check of 'HVAR' and
// 'VVAR' (ttglyphrenumber.h).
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

// What the glyph store knows of a glyph's edit (TTGvarEdit::told, bits).
enum : uint8_t {
    TT_GVAR_TOLD_ADDED = 1,   // a step of the edit added points
    TT_GVAR_TOLD_REMOVED = 2, // a step of the edit removed points
    TT_GVAR_TOLD_PASTED = 4,  // another glyph was pasted or copied over it
    // A step of the edit put points in another order (a start point, a
    // contour reversed or moved in the list): the new glyph is matched with
    // the stored one by where its points lie. Without it the store's
    // glyph has only moved points: its points are the stored ones in their
    // order.
    TT_GVAR_TOLD_PERMUTED = 8,
    TT_GVAR_TOLD_EMPTIED = 16, // a step left it without points (another outline put in after)
};

// Why a glyph's variation data was removed (TTGvarFollow::why).
enum : uint8_t {
    TT_GVAR_LOST_ADDED = 1,
    TT_GVAR_LOST_REMOVED = 2,
    TT_GVAR_LOST_ADDED_REMOVED = 3,
    TT_GVAR_LOST_PASTED = 4,
    TT_GVAR_LOST_OUTLINE = 5,   // a composite became an outline (or an outline a composite)
    TT_GVAR_LOST_UNMATCHED = 6, // as many points, but not the stored glyph's points
    TT_GVAR_LOST_UNFIT = 7,     // with its stored points the glyph does not fit a record
    TT_GVAR_LOST_COMPONENTS = 8, // a composite of other components
    TT_GVAR_LOST_REPLACED = 9,   // every point deleted, others put in
};

// The store's record of the edit of glyph i of the new 'glyf': what it was
// told, and the record it writes for the glyph unedited (its conversion of
// the stored record, which fixes where its contours start; null: the
// stored record).
struct TTGvarEdit {
    uint8_t told = 0;
    const uint8_t *source = nullptr;
    uint32_t sourceLength = 0;
};

struct TTGvarFollow {
    std::string glyf, loca; // the new tables, when glyfChanged, 'loca' of format locaFormat
    int16_t locaFormat = 0;
    bool glyfChanged = false;
    std::string gvar;       // the new 'gvar', when gvarChanged
    bool gvarChanged = false;
    std::vector<uint32_t> kept;     // changed glyphs whose deltas followed their points
    std::vector<uint32_t> removed;  // glyphs whose point data was removed
    std::vector<uint8_t> why;       // for each of removed, TT_GVAR_LOST_*
    std::vector<uint32_t> unvaried; // glyphs pasted over: no variation data, their metrics' to go too
    std::vector<uint32_t> added;    // glyphs appended (no variation data)
};

// Follows the old 'glyf' with the new one for a 'gvar' that numbers the
// glyphs as the new one does: origin[i] is the glyph of the old 'glyf' that
// glyph i of the new one was, -1 for one new there (origin null: the first
// min(old, new) glyphs keep their ids); edits[i] (null: nothing told) the
// store's record of glyph i; glyphs beyond the glyph count of 'gvar' get
// no variation data. 0, 7006 when a table does not read.
int16_t ttGvarFollowGlyf(const TTGlyfBytes &before, const TTGlyfBytes &after, const uint8_t *gvar,
                         uint32_t gvarLength, TTGvarFollow *out, const int32_t *origin = nullptr,
                         const TTGvarEdit *edits = nullptr);

// The points of a simple glyph record with its implied on-curve points
// made explicit (the same for every record of one outline, whichever
// on-curve midpoints it stores); -1 for a composite or a record that does
// not read, 0 for an empty one.
int32_t ttGlyfExplicitPoints(const uint8_t *record, uint32_t length);

// What one step of an edit did to a simple glyph, by its record before and
// after: TT_GVAR_TOLD_ADDED or _REMOVED where it has more or fewer points
// (implied on-curve points counted), _PERMUTED where points are in another
// order (a contour rotated, reversed or moved in the list: the points of a
// contour lie nearer other ones of the old glyph than their own), 0 where
// it only moved points (or a record is no simple glyph).
uint8_t ttGlyfEditStep(const uint8_t *before, uint32_t beforeLength, const uint8_t *after, uint32_t afterLength);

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

// The points of glyph g as 'gvar' counts them (a simple glyph's points, a
// composite's components); -1 when its record does not read.
int32_t ttGlyfVariedPoints(const TTGlyfBytes &font, uint32_t g);

// Whether 'gvar' holds together with 'glyf': its glyph count is the font's
// (glyphCount) and every glyph's variation data names points of the glyph
// (and its four phantom points) and holds a delta for each. Empty when it
// does, else what is wrong (the first glyph that does not).
std::string ttGvarCheck(const TTGlyfBytes &font, uint32_t glyphCount, const uint8_t *gvar, uint32_t gvarLength);

// One tuple of a glyph's variations: its region (F2Dot14 values as
// floats, for each axis) and the deltas of the glyph's four phantom points
// (0 where the tuple names none).
struct TTGvarPhantom {
    std::vector<float> start, peak, end;
    int32_t dx[4] = {0, 0, 0, 0}, dy[4] = {0, 0, 0, 0};
};
// Calls visit for every glyph of 'gvar' whose record (in font) and
// variation data read, with its tuples; gives the peaks of the shared
// tuples (the masters' locations) when peaks is not null, before the first
// visit. 0, 7006 when the table does not read.
using TTGvarPhantomVisit = void (*)(void *ctx, uint32_t glyph, const std::vector<TTGvarPhantom> &tuples);
int16_t ttGvarVisitPhantoms(const uint8_t *gvar, uint32_t gvarLength, const TTGlyfBytes &font,
                            TTGvarPhantomVisit visit, void *ctx, std::vector<std::vector<float>> *peaks = nullptr);

// The scalar of a region (start, peak, end for each axis, as 'gvar' and
// the item variation stores give them) at a location of normalized
// coordinates.
double ttVariationScalar(const std::vector<float> &start, const std::vector<float> &peak,
                         const std::vector<float> &end, const std::vector<float> &location);
