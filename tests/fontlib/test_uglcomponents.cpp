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

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_uglcomponents {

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

namespace {

// A 'glyf' and long 'loca' of n glyphs: glyph 0 empty, glyph i > 0 a
// composite of the one glyph parts[i - 1], moved by (10, 0).
struct GlyfBytes {
    std::vector<uint8_t> glyf, loca;
};

void put16(std::vector<uint8_t> &v, uint32_t x)
{
    v.push_back((uint8_t)(x >> 8));
    v.push_back((uint8_t)x);
}

void put32(std::vector<uint8_t> &v, uint32_t x)
{
    put16(v, x >> 16);
    put16(v, x & 0xFFFF);
}

GlyfBytes composites(const std::vector<uint16_t> &parts)
{
    GlyfBytes b;
    put32(b.loca, 0);
    put32(b.loca, 0);
    for (uint16_t part : parts) {
        put16(b.glyf, 0xFFFF); // numberOfContours -1
        for (int i = 0; i < 4; i++)
            put16(b.glyf, 0);
        put16(b.glyf, 0x0003); // ARG_1_AND_2_ARE_WORDS | ARGS_ARE_XY_VALUES
        put16(b.glyf, part);
        put16(b.glyf, 10);
        put16(b.glyf, 0);
        put16(b.glyf, 0); // padding to a multiple of four
        put32(b.loca, (uint32_t)b.glyf.size());
    }
    return b;
}

int32_t insert(UGL *p, int32_t position, const GlyfBytes &b, int keep)
{
    return uglInsertGlyfData(p, position, b.glyf.data(), (uint32_t)b.glyf.size(), b.loca.data(),
                             (uint32_t)b.loca.size(), 1, 2048, nullptr, 0, keep);
}

} // namespace

// Kept component ids name the store's glyphs after the insertion as they
// are; an id outside the store or naming an inserted glyph refuses the
// whole insertion.
TEST(UglComponents, KeptComponentIdsNameTheStoresGlyphs)
{
    Store s;
    s.p = dejaVu();
    ASSERT_TRUE(s.p);
    const int32_t n = (int32_t)s.p->nglyphs;
    const std::vector<int> aacute = components(s.p, 131);
    ASSERT_EQ(aacute.size(), 2u);
    // Aacute written stand-alone with its ids kept stays a composite.
    int32_t index = 131;
    uint8_t *g = nullptr, *loca = nullptr;
    uint32_t gl = 0, ll = 0;
    ASSERT_EQ(uglWriteGlyfData(s.p, 1, &index, UGL_WRITE_STANDALONE | UGL_WRITE_LONGLOCA | UGL_WRITE_KEEPCOMPONENTS,
                               &g, &gl, &loca, &ll, nullptr, nullptr),
              0);
    ASSERT_GE(gl, 10u);
    EXPECT_LT(SfntGetExtGlyphNumberOfContours(g, gl), 0);
    GlyfBytes copy{std::vector<uint8_t>(g, g + gl), std::vector<uint8_t>(loca, loca + ll)};
    free(g);
    free(loca);
    // Inserted at A's place, its first component would name itself.
    EXPECT_EQ(insert(s.p, 36, copy, 1), 1);
    EXPECT_EQ((int32_t)s.p->nglyphs, n);
    EXPECT_EQ(components(s.p, 131), aacute);
    // Appended, it uses A and the accent as they are.
    ASSERT_EQ(insert(s.p, n, copy, 1), 0);
    ASSERT_EQ((int32_t)s.p->nglyphs, n + 1);
    EXPECT_EQ(components(s.p, n), aacute);
    EXPECT_EQ(uglCheckGlyfComponents(s.p, n), 0);
    // Ids at and above the count after the insertion are refused.
    for (uint32_t id : {(uint32_t)n + 2, 0xFFFFu}) {
        GlyfBytes far = composites({(uint16_t)id});
        EXPECT_EQ(insert(s.p, n + 1, far, 1), 1) << id;
        EXPECT_EQ((int32_t)s.p->nglyphs, n + 1);
    }
    // Two glyphs inserted (the empty one, then the composite) make the
    // count n + 3, but glyphs n + 1 and n + 2 are the inserted ones.
    EXPECT_EQ(insert(s.p, n + 1, composites({(uint16_t)(n + 2)}), 1), 1);
    EXPECT_EQ(insert(s.p, n + 1, composites({(uint16_t)(n + 1)}), 1), 1);
    ASSERT_EQ(insert(s.p, n + 1, composites({(uint16_t)n}), 1), 0);
    EXPECT_EQ((int32_t)s.p->nglyphs, n + 3);
    EXPECT_EQ(components(s.p, n + 2), (std::vector<int>{n}));
    EXPECT_EQ(components(s.p, n), aacute);
}

// The component tree check: a finite tree up to TTGLYF_MAX_DEPTH levels,
// a cycle, a deeper chain.
TEST(UglComponents, ComponentTreeCheck)
{
    Store s;
    s.p = dejaVu();
    ASSERT_TRUE(s.p);
    const int32_t n = (int32_t)s.p->nglyphs;
    EXPECT_EQ(uglCheckGlyfComponents(s.p, 131), 0); // Aacute
    EXPECT_EQ(uglCheckGlyfComponents(s.p, 36), 0);  // A, simple
    EXPECT_EQ(uglCheckGlyfComponents(s.p, -1), 0);
    EXPECT_EQ(uglCheckGlyfComponents(s.p, n), 0);
    // Inserted ids name the inserted glyphs: a chain of composites, glyph
    // i of the bytes using glyph i - 1, down to the empty glyph 0.
    std::vector<uint16_t> chain;
    for (uint16_t i = 0; i < TTGLYF_MAX_DEPTH + 1; i++)
        chain.push_back(i);
    ASSERT_EQ(insert(s.p, n, composites(chain), 0), 0);
    // Glyph n + k is k composite levels deep.
    EXPECT_EQ(uglCheckGlyfComponents(s.p, n + TTGLYF_MAX_DEPTH), 0);
    EXPECT_EQ(uglCheckGlyfComponents(s.p, n + TTGLYF_MAX_DEPTH + 1), 2);
    EXPECT_EQ(uglCheckGlyfComponents(s.p, n + 1), 0);
    // The drawing follows the same limit.
    rwb_data *o = rwb_alloc();
    ASSERT_TRUE(o);
    EXPECT_EQ(uglIndexRwbDrawGlyph(s.p, n + TTGLYF_MAX_DEPTH, o), 0);
    EXPECT_NE(uglIndexRwbDrawGlyph(s.p, n + TTGLYF_MAX_DEPTH + 1, o), 0);
    rwb_free(&o);
    // Two composites using each other, and one using itself.
    const int32_t m = (int32_t)s.p->nglyphs;
    ASSERT_EQ(insert(s.p, m, composites({2, 1, 3}), 0), 0);
    EXPECT_EQ(uglCheckGlyfComponents(s.p, m + 1), 1);
    EXPECT_EQ(uglCheckGlyfComponents(s.p, m + 2), 1);
    EXPECT_EQ(uglCheckGlyfComponents(s.p, m + 3), 1);
    EXPECT_EQ(uglCheckGlyfComponents(s.p, m), 0);
    EXPECT_EQ(uglCheckGlyfComponents(s.p, 131), 0);
}

} // namespace test_uglcomponents
} // namespace
