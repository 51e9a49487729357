// Glyph outlines for the stem finder tests and benchmark: BE outlines of
// installed fonts (TrueType glyphs converted from their quadratic points),
// with the contour header, nesting and colours the entry points take.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "outlinefonts.h"
#include "stemfind.h"
#include "ttautoh.h"

namespace velmotest {

struct StemGlyph {
    std::vector<int16_t> k, kh; // labels, contour header of the outline store
    std::vector<float> x, y;
    std::vector<int32_t> nest, col;
    int32_t n() const { return (int32_t)k.size(); }
};

// The BE outline of a TrueType glyph; false for an empty or composite glyph,
// or one whose quadratic points do not convert.
class GlyfSource {
public:
    explicit GlyfSource(const std::string &path);
    ~GlyfSource();
    uint32_t numGlyphs() const;
    bool glyph(uint32_t gid, StemGlyph *out) const;

private:
    struct Impl;
    Impl *d;
};

// The BE outline of a CFF glyph of an OpenType font (font units).
class CffSource {
public:
    explicit CffSource(const std::string &path);
    ~CffSource();
    uint32_t numGlyphs() const;
    bool glyph(uint32_t gid, StemGlyph *out) const;

private:
    struct Impl;
    Impl *d;
};

// Fills contour header, nesting and colours from the labels (fkhzq_).
bool stemHeader(StemGlyph *g);
// Orders the contours as the stem finder forms its runs (each outer contour
// followed by its inner contours) and turns every contour clockwise (rotation
// sense -1, the direction in which its set-up reads every contour).
bool stemClockwise(StemGlyph *g);

// ZQ copy of a BE outline, point for point (bezq121_), scaled by fact.
bool stemToZq(const StemGlyph &be, float fact, StemGlyph *zq);

// Output arrays of one entry-point run with room for 8 x sMax stems and sMax
// pairs of extremes.
struct StemOut {
    explicit StemOut(int16_t sMax = 500);
    int16_t status = -1, num = 0;
    std::vector<float> xy, width;
    std::vector<int32_t> kind, ind;
    int32_t numH = 0, numV = 0;
    std::vector<int32_t> indH, indV;
};

// The stem analysis records of one run allocated for n points (freed at the
// end); load() runs the display set-up on an outline.
struct StemRecords : StemRunRecords {
    bool ok = false;
    explicit StemRecords(int32_t n) { ok = alloc(n) == 0; }
    void load(const StemGlyph &g, float body);
};

// Synthetic ZQ outlines for the stage tests: points of one contour, closed
// on a copy of the first point; the first point is the contour start.
struct Pt {
    int16_t k;
    float x, y;
};
StemGlyph outline(const std::vector<std::vector<Pt>> &contours);
// Clockwise and counter-clockwise rectangles (clockwise: black on the right
// of the travel, as TrueType).
std::vector<Pt> rectCW(float x0, float y0, float x1, float y1);
std::vector<Pt> rectCCW(float x0, float y0, float x1, float y1);
// A circle of eight ZQ curve points starting between two extremes.
std::vector<Pt> circle(float cx, float cy, float r, bool cw);

// The records of one recognition run loaded with an outline (display set-up).
struct StemRun : StemRecords {
    explicit StemRun(const StemGlyph &g, float body = 0) : StemRecords(g.n())
    {
        if (ok) load(g, body);
    }
};

// One run of lgestem1neube on the outline with room for 8 x sMax stems.
StemOut stemsOfBe(const StemGlyph &g, int16_t code, int16_t sMax, float body);


// A TrueType glyph as the glyph store hands it to the quadratic autohinter:
// implied on-curve points made explicit, scaled from upm to body 15000,
// with its contour header and float header (character number, points,
// advance, lsb and box).
struct AutohintQQInput {
    std::vector<int16_t> k, kh;
    std::vector<float> x, y, head;
    int32_t lk = 0;
    int32_t contours() const { return (kh[0] * 2048 + kh[1] - 2) / 6; }
    bool load(const FontGlyph &g, float upm = 2048);
};

} // namespace velmotest
