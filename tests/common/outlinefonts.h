// Glyph outlines of the installed test fonts as point arrays with the outline
// library's labels (12 first point, 13 on-curve, 14 control), for the outline
// store and conversion tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmotest {

struct FontGlyph {
    uint32_t gid = 0;
    std::vector<int16_t> k;
    std::vector<float> x, y;
    float tw = 0, lsb = 0;
};

// Every glyph of an OpenType CFF font through the CFF glyph reader (BE, units
// of 1000), up to the first it cannot read; empty when the font cannot be opened.
std::vector<FontGlyph> cffGlyphs(const std::string &otfPath);
// Glyphs first, first + step, ... of an OpenType CFF font, read as cffGlyphs
// reads them (up to the first it cannot read), and the font's glyph count in
// *count (when given): a sample of a large font without reading the rest.
std::vector<FontGlyph> cffGlyphSample(const std::string &otfPath, size_t first, size_t step, size_t *count);
// cffGlyphSample of FreeSerif.otf.
std::vector<FontGlyph> freeSerifSample(size_t first, size_t step, size_t *count);
// The glyph count of an OpenType CFF font (0 when it cannot be opened).
size_t cffGlyphCount(const std::string &otfPath);
// cffGlyphs of FreeSerif.otf.
std::vector<FontGlyph> freeSerifGlyphs();
// Every simple glyph of DejaVuSans.ttf with contours (QQ, units of 2048) through
// the glyf point list: each contour starts at an on-curve point (labelled 12)
// and is closed by a copy of it; advance and lsb from hmtx. Contours without an
// on-curve point are left out.
std::vector<FontGlyph> dejaVuSimpleGlyphs();
// The same for any TrueType font.
std::vector<FontGlyph> ttfSimpleGlyphs(const std::string &ttfPath);
// The glyph names of a font in glyph order (through fontTools).
std::vector<std::string> glyphNames(const std::string &fontPath);
// The composite glyphs of DejaVuSans.ttf decomposed by fontTools (the fixture
// outlines/dejavusans_composites.txt), with advance and lsb from hmtx.
std::vector<FontGlyph> dejaVuCompositeGlyphs();
// Font 0 of NotoSansCJK-Regular.ttc as a one-table OpenType file ('CFF '
// only) in dir, for the CFF glyph reader; its path, empty on failure.
std::string cjkFont0Otf(const std::string &dir);
// The outlines of every step-th glyph of font fontNumber of a file as
// fontTools' pens draw them (tests/tools/outline_points.py, its output kept
// in the build folder): labels 12, 13, 14 and coordinates; the glyphs the
// script marks (composites FreeType places otherwise) are left out.
std::vector<FontGlyph> toolOutlines(const std::string &path, int fontNumber, int step);
// Glyph gid of font `face` of a file as toolOutlines gives it (the script
// run on that glyph alone); a test failure and an empty glyph when the
// script leaves it out.
FontGlyph toolGlyph(const std::string &path, unsigned gid, int face = 0);
// Advance and lsb of a glyph from the font's hhea and hmtx; false without them.
bool glyphMetrics(const std::string &fontPath, uint32_t gid, float *advance, float *lsb);

// Two prepared master outlines of one glyph (labels as the outline library
// gives them, every contour closed by a copy of its first point).
struct MasterPair {
    std::string name;
    std::vector<int16_t> k[2];
    std::vector<float> x[2], y[2];
};
// fontTools' varLib.interpolatable on two fonts built from the masters
// (tests/tools/interp_check.py; kind "be" cubic outlines as CFF, "zq" spline
// points as glyf): one "name type" line per problem, then "checked N".
std::vector<std::string> interpolatableProblems(const std::string &kind,
                                                const std::vector<MasterPair> &glyphs);
// The first contour-count, node-count or node-type problem of
// interpolatableProblems (or the failure of the check); empty when none.
std::string interpolatableIncompatibility(const std::string &kind,
                                          const std::vector<MasterPair> &glyphs);
// A TrueType glyph (from ttfSimpleGlyphs) as a ZQ outline, as the outline
// store makes one: quadratic to Bezier, Bezier to ZQ, points closer than
// 0.5 merged; false when a conversion fails.  k, x, y keep their size
// (the capacity); n is the point count.
bool zqFromQuadratic(const FontGlyph &g, std::vector<int16_t> &k, std::vector<float> &x,
                     std::vector<float> &y, int32_t *n);
// A cubic (BE) glyph, such as cffGlyphs gives, as a ZQ outline the same way.
bool zqFromCubic(const FontGlyph &g, std::vector<int16_t> &k, std::vector<float> &x, std::vector<float> &y,
                 int32_t *n);
// Two prepared masters (with contours(), count(c), n and labels k) agree in
// contour count, points per contour and the label at every position.
template <class M>
bool sameMasterStructure(const M &a, const M &b)
{
    if (a.contours() != b.contours() || a.n != b.n)
        return false;
    for (int32_t c = 1; c <= a.contours(); ++c)
        if (a.count(c) != b.count(c))
            return false;
    for (int32_t i = 0; i < a.n; ++i)
        if (a.k[i] != b.k[i])
            return false;
    return true;
}
// A pair from the first n points of each master.
MasterPair masterPair(const std::string &name, const int16_t *k0, const float *x0,
                      const float *y0, int32_t n0, const int16_t *k1, const float *x1,
                      const float *y1, int32_t n1);

// The glyphs of each other font whose outline (as fontTools' recording pen
// draws it) or 'hmtx' entry differs from the first's, by name, in glyph
// order (tests/tools/glyph_digests.py; an installed font's digests are kept
// in the build folder, and a glyph of another font whose bytes, and those
// its draw reads, are the first's, or those of a glyph drawn before in this
// build folder, takes that digest): one list per
// other font, {"glyph order differs"} where the glyph orders differ; empty
// when a font cannot be read.
std::vector<std::vector<std::string>> glyphDiff(const std::string &first, const std::vector<std::string> &others);
// The digests of an installed font's glyphs made and kept in the build
// folder ahead of the tests that compare with them; false when the script
// fails. glyphs: how many it gave.
bool keepGlyphDigests(const std::string &font, size_t *glyphs);

} // namespace velmotest
