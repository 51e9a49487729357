/*
 * Turns outlines into glyf records and checks the bytes, then parses them back and compares the
 * geometry. Hand-made contours go through character and record into SfntSingleAutoh, which pins
 * down the flag and delta encoding. The outline buffer is tested on its own, with its conversion
 * into the ZZ structures, and finally real font glyphs make the whole trip from record to buffer
 * and back. Throughout, outlines are closed by repeating their first point, while the glyf record
 * leaves that point out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "rwbdata.h"
#include "rwbtest.h"
#include "rwbzz.h"
#include "sfnt.h"
#include "glyftables.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttautoh.h"
#include "ttautohglyf.h"
#include "ttglyf.h"
#include "ttglyfbridge.h"
#include "ttutil.h"
#include "zchartest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttautoh {

using namespace velmotest;

namespace {

// Short name for the point initialisers below, which give x, y and k in that order.
typedef ZPoint Pt;

// A character of the given contours (each already closed on its first point).
ZZ_FORMAT *character(const std::vector<std::vector<Pt>> &contours, float xmin, float xmax, float ymin, float ymax,
                     float lsb)
{
    size_t n = 0;
    for (auto &c : contours)
        n += c.size();
    // The arrays are sized by these totals, so the counting pass has to come before the copy.
    ZZ_FORMAT *f = AllocFORMAT((uint32_t)contours.size(), (uint32_t)n);
    FreeINSTRUCT(&f->pINSTR); // no record lists: the record carries no program
    uint32_t i = 0;
    for (size_t c = 0; c < contours.size(); ++c) {
        for (const Pt &p : contours[c]) {
            f->ZQC.psKenn[i] = p.k;
            f->ZQC.pX[i] = p.x;
            f->ZQC.pY[i] = p.y;
            ++i;
        }
        // All contours share one point array, and each one is marked by the index of its last
        // point. The first contour must not be empty: i is unsigned and i - 1 would wrap.
        f->CTDR.pulContEnd[c] = i - 1;
    }
    f->CTDR.ulNumOfConts = (uint32_t)contours.size();
    f->ZQC.ulNumOfPoints = i;
    setCharBox(f, xmin, xmax, ymin, ymax);
    // Must agree with the box: the record is shifted so that xmin lands on this side bearing.
    f->CHHD.Leftsb = lsb;
    f->CHHD.TotalWidth = 120;
    return f;
}

// Takes over f and frees both its contents and the structure itself. The record bytes are copied
// out and then released, so afterwards uc->pLocation must not be used, while the counts and
// metrics in uc remain valid.
std::vector<uint8_t> record(ZZ_FORMAT *f, Ucode *uc)
{
    memset(uc, 0, sizeof *uc);
    EXPECT_EQ(SfntSingleAutoh(nullptr, f, 0, uc), 0);
    std::vector<uint8_t> r(uc->pLocation, uc->pLocation + uc->length);
    free(uc->pLocation);
    FreeFORMAT(f);
    free(f);
    return r;
}

} // namespace

TEST(TtAutoh, SquareRecord)
{
    Ucode uc;
    std::vector<uint8_t> r = record(
        character({{{0, 0, 12}, {0, 100, 13}, {100, 100, 13}, {100, 0, 13}, {0, 0, 13}}}, 0, 100, 0, 100, 0), &uc);
    // Ten header bytes, end point 3 and an instruction length of 0, then four flags. 0x31 is a
    // point without movement, 0x35 a short upward y, 0x33 a short x to the right and 0x15 a short
    // downward y. The deltas are one x byte and two y bytes of 100, 21 bytes so far, and a zero
    // byte makes the length even.
    std::vector<uint8_t> want = {0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x64, 0x00, 0x64, 0x00,
                                 0x03, 0x00, 0x00, 0x31, 0x35, 0x33, 0x15, 0x64, 0x64, 0x64, 0x00};
    EXPECT_EQ(r, want);
    EXPECT_EQ(uc.length, 22u);
    // Five points went in; the closing one is dropped.
    EXPECT_EQ(uc.Points, 4);
    EXPECT_EQ(uc.Contours, 1);
    EXPECT_EQ(uc.width, 120);
    EXPECT_EQ(uc.xMax, 100);
    // The record parses as the square.
    SfntGlyph g;
    ASSERT_EQ(ttglyfInit(&g, r.data(), (uint32_t)r.size()), 0);
    EXPECT_EQ(static_cast<SfntSimpleGlyph *>(g.glyphData)->Points.numberOfPoints, 4);
    ttglyfExit(&g);
}

TEST(TtAutoh, ContoursFlagsAndDeltas)
{
    // Contours of fewer than 2 points only: no record.
    Ucode uc;
    memset(&uc, 0, sizeof uc);
    ZZ_FORMAT *f = character({{{5, 5, 12}}}, 10, 60, 0, 50, 7);
    // Called directly, since record would treat the result as a written glyph and here there is
    // none.
    EXPECT_EQ(SfntSingleAutoh(nullptr, f, 0, &uc), 0);
    EXPECT_EQ(uc.pLocation, nullptr);
    EXPECT_EQ(uc.length, 0u);
    EXPECT_EQ(uc.Points, 0);
    EXPECT_EQ(uc.lsb, 0);
    // The box is still reported, moved to start at 0: 60 - 10 = 50. The side bearing of 7 is not
    // added.
    EXPECT_EQ(uc.xMax, 50);
    FreeFORMAT(f);
    free(f);

    // A contour of 2 points gives one point and one end point; a shifted box puts
    // the point at Xmin on the side bearing.
    std::vector<uint8_t> r = record(character({{{10, 0, 12}, {10, 0, 13}}}, 10, 10, 0, 0, 3), &uc);
    EXPECT_EQ(be16(std::string(r.begin(), r.end()), 0), 1);
    EXPECT_EQ(be16(std::string(r.begin(), r.end()), 10), 0);
    EXPECT_EQ(uc.Points, 1);
    SfntGlyph g;
    ASSERT_EQ(ttglyfInit(&g, r.data(), (uint32_t)r.size()), 0);
    // 10 - Xmin 10 + side bearing 3 = 3.
    EXPECT_EQ(static_cast<SfntSimpleGlyph *>(g.glyphData)->Points.pPnt[0].xoff, 3);
    ttglyfExit(&g);

    // 256 and 257 points with the same flag.
    for (int n : {256, 257}) {
        std::vector<Pt> c = {{0, 0, 12}};
        for (int i = 1; i <= n; ++i)
            c.push_back({(float)i, 0, 13});
        c.push_back({0, 0, 13});
        r = record(character({c}, 0, (float)n, 0, 0, 0), &uc);
        // Header, one end point and the instruction length come before the flags.
        size_t flags = 10 + 2 + 2;
        EXPECT_EQ(r[flags], 0x31);
        EXPECT_EQ(r[flags + 1], 0x33 | 0x08);
        EXPECT_EQ(r[flags + 2], 255);
        if (n == 257) {
            EXPECT_EQ(r[flags + 3], 0x33);
        }
        SfntGlyph h;
        ASSERT_EQ(ttglyfInit(&h, r.data(), (uint32_t)r.size()), 0);
        const SfntSimpleGlyph *s = static_cast<SfntSimpleGlyph *>(h.glyphData);
        // The start point comes on top of the n steps, and the closing point is gone.
        ASSERT_EQ(s->Points.numberOfPoints, n + 1);
        EXPECT_EQ(s->Points.pPnt[n].xoff, 1);
        ttglyfExit(&h);
    }
    // Two equal flags are two plain bytes; deltas of 255 take one byte, 256 two.
    r = record(character({{{0, 0, 12}, {255, 0, 13}, {510, 0, 13}, {766, 0, 13}, {0, 0, 13}}}, 0, 766, 0, 0, 0), &uc);
    size_t fl = 14;
    EXPECT_EQ(r[fl], 0x31);
    EXPECT_EQ(r[fl + 1], 0x33);
    EXPECT_EQ(r[fl + 2], 0x33);
    EXPECT_EQ(r[fl + 3], 0x21); // +256: a long x
    EXPECT_EQ(r[fl + 4], 0xFF);
    EXPECT_EQ(r[fl + 5], 0xFF);
    EXPECT_EQ(r[fl + 6], 0x01);
    EXPECT_EQ(r[fl + 7], 0x00);
    EXPECT_EQ(r.size() % 2, 0u);
    EXPECT_EQ(number_of_points(nullptr, 0), -1);
}

TEST(TtAutoh, ContainerStructures)
{
    rwb_data *b = rwb_alloc();
    // Both outputs are optional; without them the call still succeeds.
    EXPECT_EQ(rwb_alloc_zzstructs(b, nullptr, nullptr), 0);
    rwbtest::drawContours(b, {{{0, 0}, {0, 50}, {40, 50}}});
    ZZ_TABLES *t = nullptr;
    ZZ_FORMAT *c = nullptr;
    ASSERT_EQ(rwb_alloc_zzstructs(b, &t, &c), 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->ZZFort.sTableMem, 4);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->pINSTR, nullptr);
    EXPECT_EQ(c->CTDR.ulNumOfConts, 1u);
    EXPECT_EQ(c->ZQC.ulNumOfPoints, (uint32_t)b->zqtot);
    // Contour ends are indexes into the common point array, so the last one is the total minus 1.
    EXPECT_EQ(c->CTDR.pulContEnd[0], (uint32_t)b->zqtot - 1);
    rwb_free_zzstructs(&t, &c);
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(c, nullptr);
    rwb_free_zzstructs(nullptr, nullptr);
    // A second contour; then a contour header claiming more contours than it holds.
    rwbtest::drawContours(b, {{{0, 0}, {0, 50}, {40, 50}}, {{100, 0}, {100, 50}, {140, 50}}});
    // Drawing again replaced the first outline: there are 2 contours now and not 3.
    ASSERT_EQ(rwb_alloc_zzstructs(b, nullptr, &c), 0);
    ASSERT_EQ(c->CTDR.ulNumOfConts, 2u);
    EXPECT_EQ(c->CTDR.pulContEnd[1], (uint32_t)b->zqtot - 1);
    EXPECT_LT(c->CTDR.pulContEnd[0], c->CTDR.pulContEnd[1]);
    EXPECT_EQ(c->CTDR.psColor[1], 0);
    rwb_free_zzstructs(nullptr, &c);
    // The two header words are kept so that the buffer can be restored before it is freed.
    int16_t w0 = b->khead[0], w1 = b->khead[1];
    b->khead[0] = 0;
    b->khead[1] = (int16_t)(b->lkhead + 6);
    // An impossible contour header is no error: the structure is still allocated, with no contours
    // in it.
    ASSERT_EQ(rwb_alloc_zzstructs(b, nullptr, &c), 0);
    EXPECT_EQ(c->CTDR.ulNumOfConts, 0u);
    rwb_free_zzstructs(nullptr, &c);
    b->khead[0] = w0;
    b->khead[1] = w1;
    rwb_free(&b);
    ZZ_INSTRUCT *ins = AllocINSTRUCT();
    ASSERT_NE(ins, nullptr);
    EXPECT_EQ(ins[14].usCode, 15);
    EXPECT_EQ(ins[14].usNumOfBytes, 8);
    FreeINSTRUCT(&ins);
    EXPECT_EQ(ins, nullptr);
}

// Glyphs of DejaVuSans drawn into the outline buffer and written back as glyf
// records keep their points, contours and box.
TEST(TtAutoh, DejaVuGlyphsThroughTheOutlineBuffer)
{
    GlyfTables t(fontPath("DejaVuSans.ttf"));
    ASSERT_TRUE(t.ok);
    rwb_data *b = rwb_alloc();
    int checked = 0, bad = 0;
    // Every third glyph is tried, and five failures end the loop to keep the output short.
    for (uint32_t gid = 1; gid < t.numGlyphs() && bad < 5; gid += 3) {
        uint32_t len = 0;
        const uint8_t *rec = t.glyph(gid, &len);
        // A count of 0 is an empty glyph and a negative one a composite; neither has points of its
        // own to draw.
        if (!rec || SfntGetExtGlyphNumberOfContours(rec, len) <= 0)
            continue;
        SfntGlyph g;
        ASSERT_EQ(ttglyfInit(&g, rec, len), 0);
        rwb_draw_begin(b);
        ttglyfRwbDrawSimpleGlyph(b, static_cast<SfntSimpleGlyph *>(g.glyphData));
        rwb_draw_end(b);
        // The glyph store sets the metrics: the side bearing places the box.
        rwb_copy_twid(b, 1000);
        int minx = 99999, ax = 0;
        const SfntSimpleGlyph *sg = static_cast<SfntSimpleGlyph *>(g.glyphData);
        // The points are stored as differences, so ax sums them up to the absolute x before the
        // minimum is taken.
        for (uint32_t i = 0; i < sg->Points.numberOfPoints; ++i)
            minx = std::min(minx, ax += sg->Points.pPnt[i].xoff);
        // The writer moves the box to the side bearing, so the glyph returns to its old place only
        // if this is its real smallest x.
        rwb_copy_lsb(b, minx);
        uint8_t *out = nullptr;
        uint32_t olen = 0;
        ASSERT_EQ(ttglyfRwbExtGlyf(b, &out, &olen), 0) << gid;
        SfntGlyph h;
        ASSERT_EQ(ttglyfInit(&h, out, olen), 0) << gid;
        const SfntSimpleGlyph *s0 = static_cast<SfntSimpleGlyph *>(g.glyphData);
        const SfntSimpleGlyph *s1 = static_cast<SfntSimpleGlyph *>(h.glyphData);
        bool same = s0->Points.numberOfPoints == s1->Points.numberOfPoints &&
                    s0->Contours.numberOfContours == s1->Contours.numberOfContours;
        // The written box is the box of the points (a few stored boxes are not tight).
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0, bx0 = 99999, by0 = 99999, bx1 = -99999, by1 = -99999;
        for (uint32_t i = 0; same && i < s0->Points.numberOfPoints; ++i) {
            x0 += s0->Points.pPnt[i].xoff;
            y0 += s0->Points.pPnt[i].yoff;
            x1 += s1->Points.pPnt[i].xoff;
            y1 += s1->Points.pPnt[i].yoff;
            // Positions are compared as running sums. Of the flags only bit 0, on the curve or
            // not, is part of the shape; the others depend on how the deltas were packed. The loop
            // ends at the first difference, so the sums in the failure message show where it is.
            same = x0 == x1 && y0 == y1 && (s0->Points.pPnt[i].flags & 1) == (s1->Points.pPnt[i].flags & 1);
            bx0 = std::min(bx0, x0);
            by0 = std::min(by0, y0);
            bx1 = std::max(bx1, x0);
            by1 = std::max(by1, y0);
        }
        same = same && h.glyphHeader.yMin == by0 && h.glyphHeader.xMax == bx1 && h.glyphHeader.yMax == by1 &&
               h.glyphHeader.xMin == bx0;
        for (uint32_t c = 0; same && c < s0->Contours.numberOfContours; ++c)
            same = s0->Contours.pCnt[c].last == s1->Contours.pCnt[c].last;
        if (!same) {
            ADD_FAILURE() << "glyph " << gid << " changed: points " << s0->Points.numberOfPoints << "/"
                          << s1->Points.numberOfPoints << " contours " << s0->Contours.numberOfContours << "/"
                          << s1->Contours.numberOfContours << " box " << g.glyphHeader.xMin << "," << g.glyphHeader.yMin
                          << "," << g.glyphHeader.xMax << "," << g.glyphHeader.yMax << " / " << h.glyphHeader.xMin
                          << "," << h.glyphHeader.yMin << "," << h.glyphHeader.xMax << "," << h.glyphHeader.yMax
                          << " at point " << x0 << "," << y0 << " / " << x1 << "," << y1;
            ++bad;
        }
        ++checked;
        free(out);
        ttglyfExit(&g);
        ttglyfExit(&h);
    }
    // Guards against a run in which nearly all glyphs were skipped and nothing was compared.
    EXPECT_GT(checked, 1000);
    rwb_free(&b);
}

} // namespace test_ttautoh
} // namespace
