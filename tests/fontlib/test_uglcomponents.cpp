// Component ids of a 'glyf' store's composite glyphs while glyphs are taken
// out, put back and inserted, and what an edited glyph reverts to after its
// index moved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonttables.h"
#include "rwbdata.h"
#include "testfonts.h"
#include "ttglyf.h"
#include "ugl.h"
#include "ugltest.h"

using namespace velmotest;

namespace {

UGL *dejaVu()
{
    auto t = fontTables(fontPath("DejaVuSans.ttf"));
    const std::string &glyf = t["glyf"], &loca = t["loca"], &head = t["head"];
    UGL *p = nullptr;
    EXPECT_EQ(uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(),
                                (int16_t)be16(head, 50), be16(head, 18), &p),
              0);
    return p;
}

// The component ids of the glyph at index as the store writes it.
std::vector<int> components(UGL *p, int32_t index)
{
    const uint8_t *b = nullptr;
    uint32_t l = 0, n = 0;
    uint8_t *g = nullptr, *loca = nullptr;
    std::vector<int> ids;
    if (uglWriteGlyfData(p, 1, &index, 0, &g, &l, &loca, &n, nullptr, nullptr) == 0 && g && l >= 10) {
        b = g;
        for (const uint8_t *pp = SfntGetExtGlyphPartPtr(b, l, 0); pp; pp = SfntGetExtGlyphNextPart(b, l, pp))
            ids.push_back(SfntGetExtGlyphPartGID(pp));
    }
    free(g);
    free(loca);
    return ids;
}

} // namespace

// Aacute (131) is A (36) and Acute; uni01C1 (387) is uni01C0 (386) twice.
TEST(UglComponents, TakenOutPutBackAndInserted)
{
    Store s;
    s.p = dejaVu();
    ASSERT_TRUE(s.p);
    const std::vector<int> aacute = components(s.p, 131);
    ASSERT_EQ(aacute.size(), 2u);
    EXPECT_EQ(aacute[0], 36);
    // Ten glyphs before A's accent go: the later ids move down by ten.
    UGLHeldGlyphs held;
    ASSERT_EQ(uglRangeDetach(s.p, 40, 49, &held), 0);
    EXPECT_EQ(held.entries.size(), 10u);
    EXPECT_EQ(components(s.p, 121), (std::vector<int>{36, aacute[1] - 10}));
    EXPECT_EQ(components(s.p, 377), (std::vector<int>{376, 376}));
    // Put back, everything is as it was.
    ASSERT_EQ(uglRangeAttach(s.p, 40, &held), 0);
    EXPECT_TRUE(held.entries.empty());
    EXPECT_EQ(components(s.p, 131), aacute);
    // A taken out: Aacute's first component names no glyph until A is back.
    ASSERT_EQ(uglRangeDetach(s.p, 36, 36, &held), 0);
    EXPECT_EQ(components(s.p, 130)[0], UGL_NO_COMPONENT);
    ASSERT_EQ(held.refs.empty(), false);
    ASSERT_EQ(uglRangeAttach(s.p, 36, &held), 0);
    EXPECT_EQ(components(s.p, 131), aacute);
    // Glyphs of another font inserted before: A's id moves up; the inserted
    // composite names the inserted glyph it was copied with.
    auto t = fontTables(fontPath("DejaVuSans.ttf"));
    std::vector<int32_t> list = {386, 387};
    uint8_t *g = nullptr, *loca = nullptr;
    uint32_t gl = 0, ll = 0;
    ASSERT_EQ(uglWriteGlyfData(s.p, 2, list.data(), UGL_WRITE_STANDALONE | UGL_WRITE_LONGLOCA, &g, &gl, &loca, &ll,
                               nullptr, nullptr),
              0);
    ASSERT_EQ(uglInsertGlyfData(s.p, 10, g, gl, loca, ll, 1, 2048, nullptr, 0), 0);
    free(g);
    free(loca);
    EXPECT_EQ(components(s.p, 133), (std::vector<int>{38, aacute[1] + 2}));
    EXPECT_EQ(components(s.p, 11), (std::vector<int>{10, 10}));
    EXPECT_EQ(components(s.p, 389), (std::vector<int>{388, 388}));
    uglHeldFree(&held);
}

// A stand-alone copy keeps a composite only with its components.
TEST(UglComponents, StandAloneCopiesWriteLoneCompositesAsOutlines)
{
    Store s;
    s.p = dejaVu();
    ASSERT_TRUE(s.p);
    int32_t aacute = 131;
    uint8_t *g = nullptr, *loca = nullptr;
    uint32_t gl = 0, ll = 0;
    ASSERT_EQ(uglWriteGlyfData(s.p, 1, &aacute, UGL_WRITE_STANDALONE | UGL_WRITE_LONGLOCA, &g, &gl, &loca, &ll,
                               nullptr, nullptr),
              0);
    ASSERT_GE(gl, 10u);
    EXPECT_GT(SfntGetExtGlyphNumberOfContours(g, gl), 0);
    free(g);
    free(loca);
}

// An edit of a glyph whose index moved reverts to the glyph itself.
TEST(UglComponents, RevertAfterAnEarlierRemoval)
{
    Store s;
    s.p = dejaVu();
    ASSERT_TRUE(s.p);
    ASSERT_EQ(uglRangeRemove(s.p, 1000, 1009), 0);
    rwb_data *o = uglIndexRwbDataAlloc(s.p, 2000, 0);
    ASSERT_TRUE(o);
    ASSERT_GT(rwb_zqtot(o), 0);
    rwb_y(o)[0] += 50;
    ASSERT_EQ(uglIndexSetRwb(s.p, 2000, o, 1), 0);
    rwb_free(&o);
    EXPECT_EQ(uglIndexGlyphChanged(s.p, 2000, 0), 2000);
    EXPECT_EQ(uglIndexRevertGlyph(s.p, 2000), 0);
    EXPECT_EQ(s.p->glyphs[2000].gid, 2010);
    EXPECT_EQ(uglIndexGlyphChanged(s.p, 2000, 0), -1);
}
