// Glyph outlines of the installed test fonts as point arrays with the outline
// library's labels (12 first point, 13 on-curve, 14 control), for the outline
// store and conversion tests.
#pragma once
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
// cffGlyphs of FreeSerif.otf.
std::vector<FontGlyph> freeSerifGlyphs();
// Every simple glyph of DejaVuSans.ttf with contours (QQ, units of 2048) through
// the glyf point list: each contour starts at an on-curve point (labelled 12)
// and is closed by a copy of it; advance and lsb from hmtx. Contours without an
// on-curve point are left out.
std::vector<FontGlyph> dejaVuSimpleGlyphs();
// The composite glyphs of DejaVuSans.ttf decomposed by fontTools (the fixture
// outlines/dejavusans_composites.txt), with advance and lsb from hmtx.
std::vector<FontGlyph> dejaVuCompositeGlyphs();
// Font 0 of NotoSansCJK-Regular.ttc as a one-table OpenType file ('CFF '
// only) in dir, for the CFF glyph reader; its path, empty on failure.
std::string cjkFont0Otf(const std::string &dir);
// Advance and lsb of a glyph from the font's hhea and hmtx; false without them.
bool glyphMetrics(const std::string &fontPath, uint32_t gid, float *advance, float *lsb);

} // namespace velmotest
