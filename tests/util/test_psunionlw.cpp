// The union and line-width painting converters, installed by the tests:
// overlapping paths painted in one colour united, strokes replaced by their
// pen outlines (width from the current matrix, also rotated), width 0
// keeping the path; stroked paths rendered by FreeType against Ghostscript's
// rendering of the same program.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ftraster.h"
#include "ps_paint.h"
#include "ps_region.h"
#include "ps_to_be.h"
#include "ps_to_zq.h"
#include "tgf_insd.h"
#include "tgf_lclx.h"
#include "testfonts.h"
#include "tgfregion.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_psunionlw {

using namespace pstest;

namespace {

// The interpreter with stroke, fill and eofill replaced by one hook.
struct Hooked : Interp {
    explicit Hooked(PS_Function F)
    {
        for (const char *name : {"stroke", "fill", "eofill"}) {
            PS_Item *err = PS_Redefine_Function(E, Varying(name), F);
            PS_Deaccess_Item(E, err);
        }
        TGF_Inside_Reset_Seed();
    }
    ~Hooked() { clear(); }
    void clear()
    {
        TGF_Dispose_Sign(E->Postscript_Sign);
        TGF_Dispose_Sign_Chain(E->Postscript_Color_Signs, 0);
    }
    void paint(const std::string &Program)
    {
        clear();
        fresh("gsave " + Program + " grestore");
        PS_Clear_Oper(E);
    }
    int colours() const
    {
        int n = 0;
        for (TGF_Signet_Chain *c = E->Postscript_Color_Signs; c; c = c->Link)
            ++n;
        return n;
    }
    TGF_Signet *colour(int I = 0) const
    {
        TGF_Signet_Chain *c = E->Postscript_Color_Signs;
        for (; c && I > 0; --I)
            c = c->Link;
        return c ? c->Signet : nullptr;
    }
};

const char *Squares = "newpath 0 0 moveto 100 0 lineto 100 100 lineto 0 100 lineto closepath fill "
                      "newpath 50 50 moveto 150 50 lineto 150 150 lineto 50 150 lineto closepath fill";

TEST(PsUnionLW, OverlappingSquaresInOneColourBecomeOne)
{
    for (PS_Function f : {PS_To_BE_Color_Fill_Union, PS_To_ZQ_Color_Fill_Union, PS_To_BE_Color_Eofill_Union,
                          PS_To_ZQ_Color_Stroke_Union}) {
        Hooked h(f);
        h.paint(Squares);
        ASSERT_EQ(h.colours(), 1);
        TGF_Signet *s = h.colour();
        ASSERT_NE(s->Contours, nullptr);
        EXPECT_EQ(tgfregion::Count(s->Contours), 1);
        EXPECT_NEAR(std::fabs(tgfregion::Area(s->Contours)), 17500, 1e-2);
        EXPECT_EQ(s->Bounds.X_Max, 150);
        EXPECT_EQ(s->X_Rsb, 150);
        // Another colour: its own signet.
        h.paint(std::string(Squares) + " 1 0 0 setrgbcolor 300 0 moveto 310 0 lineto 310 10 lineto closepath fill");
        EXPECT_EQ(h.colours(), 2);
        EXPECT_EQ(h.E->Postscript_Sign, nullptr);
    }
    // The single signet: united and converted back to ZQ points.
    for (PS_Function f : {PS_To_BE_Fill_Union, PS_To_ZQ_Eofill_Union, PS_To_BE_Stroke_Union}) {
        Hooked h(f);
        h.paint(Squares);
        ASSERT_NE(h.E->Postscript_Sign, nullptr);
        const TGF_Contour *c = h.E->Postscript_Sign->Contours;
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Next_Contour[1], nullptr);
        EXPECT_EQ(c->Contour_Type, ZQ_Format);
        EXPECT_EQ(h.E->Postscript_Sign->Bounds.Y_Max, 150);
        EXPECT_EQ(h.E->Postscript_Color_Signs, nullptr);
    }
}

// The EPS import's fills of one colour: a fill that meets the colour's
// region is united with what it met when the run ends, all the fills that
// met one another in one union, and the forest comes out as a union at
// each fill leaves it: the union where its last fill lies, the fills that
// met nothing where they were painted. White paint takes from the union.
TEST(PsUnionLW, FillsThatMeetComeOutAsAUnionAtEachFill)
{
    auto square = [](int X0, int X1) {
        return "newpath " + std::to_string(X0) + " 0 moveto " + std::to_string(X1) + " 0 lineto " + std::to_string(X1) +
               " 10 lineto " + std::to_string(X0) + " 10 lineto closepath fill ";
    };
    Hooked h(PS_To_BE_Color_Fill);
    // A, C (apart), B meeting A, E (apart), D meeting B, F meeting E.
    h.paint(square(0, 10) + square(100, 110) + square(5, 15) + square(200, 210) + square(12, 20) + square(205, 215));
    ASSERT_EQ(h.colours(), 1);
    std::vector<std::pair<float, float>> top;
    for (TGF_Contour *c = h.colour()->Contours; c; c = c->Next_Contour[1])
        top.push_back({c->Bounds.X_Min, c->Bounds.X_Max});
    const std::vector<std::pair<float, float>> want = {{100, 110}, {0, 20}, {200, 215}};
    EXPECT_EQ(top, want);
    double area = 0;
    for (TGF_Contour *c = h.colour()->Contours; c; c = c->Next_Contour[1])
        area += PS_Region_Area(c) / 2;
    // (Edges along one another are moved apart by a hair before the cut.)
    EXPECT_NEAR(area, 100 + 200 + 150, 0.1);
    EXPECT_EQ(h.colour()->Bounds.X_Max, 215);
    // White over the overlap of two fills that wait: taken from their union.
    h.paint(square(0, 10) + square(5, 15) + "1 setgray newpath 3 3 moveto 12 3 lineto 12 7 lineto 3 7 lineto "
                                            "closepath fill");
    ASSERT_EQ(h.colours(), 1);
    area = 0;
    int n = 0;
    std::vector<TGF_Contour *> all;
    PS_Region_Collect(h.colour()->Contours, all);
    for (TGF_Contour *c : all) {
        area += PS_Region_Area(c) / 2;
        ++n;
    }
    EXPECT_EQ(n, 2); // the union's outline and the white hole
    EXPECT_NEAR(std::fabs(area), 150 - 36, 0.1);
}

TEST(PsUnionLW, StrokeOutlines)
{
    struct Case {
        const char *what, *program;
        double area;
    };
    const Case cases[] = {
        {"plain", "10 setlinewidth 0 0 moveto 100 0 lineto stroke", 1000},
        // The half width scales with the matrix's determinant: rotated by 45
        // degrees it keeps its width.
        {"rotated", "45 rotate 10 setlinewidth 0 0 moveto 100 0 lineto stroke", 1000},
        {"rotated 30", "30 rotate 10 setlinewidth 0 0 moveto 100 0 lineto stroke", 1000},
        {"scaled", "2 2 scale 10 setlinewidth 0 0 moveto 100 0 lineto stroke", 4000},
        {"square caps", "2 setlinecap 10 setlinewidth 0 0 moveto 100 0 lineto stroke", 1100},
        {"round caps", "1 setlinecap 10 setlinewidth 0 0 moveto 100 0 lineto stroke", 1000 + 25 * M_PI},
    };
    for (PS_Function f : {PS_To_ZQ_Color_Stroke_LW, PS_To_BE_Color_Stroke_LW, PS_To_ZQ_Color_Stroke_Union_LW}) {
        Hooked h(f);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            h.paint(c.program);
            ASSERT_EQ(h.colours(), 1);
            TGF_Contour *o = h.colour()->Contours;
            ASSERT_NE(o, nullptr);
            if (f == PS_To_BE_Color_Stroke_LW) {
                // The Bezier member's outline is a region of Bezier points
                // (caps' arcs as cubic pieces).
                EXPECT_EQ(o->Contour_Type, ZQ_Format);
                double area = 0;
                for (TGF_Contour *k = o; k; k = k->Next_Contour[1])
                    area += PS_Region_Area(k) / 2;
                EXPECT_NEAR(area, c.area, 2e-3 * c.area);
                continue;
            }
            EXPECT_EQ(o->Contour_Type, LC_Format);
            EXPECT_NEAR(tgfregion::Total_Area(o), c.area, 1e-3 * c.area);
        }
        // The union line-width member creates the single signet and leaves
        // it empty.
        EXPECT_EQ(h.E->Postscript_Sign != nullptr, f == PS_To_ZQ_Color_Stroke_Union_LW);
        if (h.E->Postscript_Sign) {
            EXPECT_EQ(h.E->Postscript_Sign->Contours, nullptr);
        }
    }
    // Width 0 keeps the path itself.
    for (PS_Function f : {PS_To_BE_Color_Stroke_LW, PS_To_ZQ_Stroke_LW}) {
        Hooked h(f);
        h.paint("0 setlinewidth 0 0 moveto 100 0 lineto 100 100 lineto stroke");
        const TGF_Signet *s = h.E->Postscript_Sign ? h.E->Postscript_Sign : h.colour();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(signetText(s), "S0,0 K100,0 K100,100");
    }
    // The single signet: ZQ points of the outline with the packed colour,
    // the closed square's ring outer clockwise and inner counter-clockwise.
    Hooked h(PS_To_ZQ_Stroke_LW);
    h.paint("0 0 1 setrgbcolor 10 setlinewidth 0 0 moveto 100 0 lineto 100 100 lineto 0 100 lineto closepath stroke");
    const TGF_Signet *s = h.E->Postscript_Sign;
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->Contours, nullptr);
    EXPECT_EQ(s->Contours->Contour_Type, ZQ_Format);
    EXPECT_EQ(s->Contours->Color_Index, 255 * 65536);
    ASSERT_NE(s->Contours->Next_Contour[0], nullptr);
    EXPECT_EQ(s->Contours->Next_Contour[0]->Color_Index, 255 * 65536);
    EXPECT_NEAR(s->Bounds.X_Min, -5, 1e-3);
    EXPECT_NEAR(s->Bounds.Y_Max, 105, 1e-3);
}

// The colour signets' LC outlines as a FreeType outline of fine chords.
ftraster::Outline Outline_Of(TGF_Contour *C, ftraster::Outline &O)
{
    for (; C; C = C->Next_Contour[1]) {
        TGF_Contour *x = TGF_LC_Contour_to_LCx(C, 0);
        LCx_Format_Decl *first = x ? x->UU.LCx_Data : nullptr;
        for (LCx_Format_Decl *s = first; s;) {
            const int n = s->L_C == LC_Circle ? 64 : 1;
            for (int i = 0; i < n; ++i) {
                double px, py;
                TGF_LCx_Value(s, double(i) / n, px, py);
                O.add(px, py, ftraster::TagOn);
            }
            s = s->Link[0];
            if (s == first)
                break;
        }
        O.endContour();
        TGF_Dispose_Contour(x, 0);
        Outline_Of(C->Next_Contour[0], O);
    }
    return O;
}

// Ghostscript's 256 x 256 rendering at 72 dpi (row 0 at the top), inked
// where darker than half; empty when it cannot run.
std::vector<bool> Gs_Render(const std::string &Name, const std::string &Program)
{
    const std::string dir = velmotest::tempDir();
    const std::string ps = dir + "/" + Name + ".ps", pgm = dir + "/" + Name + ".pgm";
    if (!velmotest::writeFile(ps, Program + "\nshowpage\n"))
        return {};
    if (velmotest::runCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -r72 -g256x256 -sOutputFile='" + pgm +
                              "' '" + ps + "' > /dev/null 2>&1") != 0)
        return {};
    const std::string img = velmotest::readFile(pgm);
    // A binary grey map (its header may hold a comment): the pixels are its
    // last 256 x 256 bytes.
    const size_t n = 256 * 256;
    if (img.size() < n + 11 || img.compare(0, 2, "P5") != 0 || img.find("256 256") == std::string::npos)
        return {};
    std::vector<bool> ink(n);
    for (size_t i = 0; i < n; ++i)
        ink[i] = static_cast<unsigned char>(img[img.size() - n + i]) < 128;
    return ink;
}

TEST(PsUnionLW, StrokesAgainstGhostscript)
{
#ifdef VELMO_TEST_SANITIZED
    GTEST_SKIP() << "Ghostscript renderings";
#endif
    const std::string path = "newpath -90 -50 moveto -10 40 lineto 40 -40 lineto 60 -35 lineto 80 50 lineto";
    Hooked h(PS_To_ZQ_Color_Stroke_LW);
    int n = 0;
    for (int cap = 0; cap < 3; ++cap)
        for (int join = 0; join < 3; ++join) {
            SCOPED_TRACE("cap " + std::to_string(cap) + " join " + std::to_string(join));
            const std::string program = "128 128 translate 30 rotate 20 setlinewidth " + std::to_string(cap) +
                                        " setlinecap " + std::to_string(join) + " setlinejoin 10 setmiterlimit " +
                                        path + " stroke";
            const std::vector<bool> gs = Gs_Render("stroke" + std::to_string(cap) + std::to_string(join), program);
            ASSERT_FALSE(gs.empty()) << "Ghostscript did not render";
            h.paint(program);
            ASSERT_EQ(h.colours(), 1);
            ftraster::Outline o;
            Outline_Of(h.colour()->Contours, o);
            const ftraster::Raster r = ftraster::render(o, false, 0, 0, 256);
            int ink = 0, far = 0, differ = 0;
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) {
                    const bool g = gs[y * 256 + x], f = r.px[y * 256 + x] >= 128;
                    ink += g;
                    if (g == f)
                        continue;
                    ++differ;
                    bool edge = false;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int xx = x + dx, yy = y + dy;
                            if (xx >= 0 && xx < 256 && yy >= 0 && yy < 256 && gs[yy * 256 + xx] != g)
                                edge = true;
                        }
                    far += !edge;
                }
            EXPECT_GT(ink, 5000);
            EXPECT_LT(far, ink / 100) << "ink " << ink;
            std::printf("cap %d join %d: %d pixels inked by Ghostscript, %d differ, %d of them off the edges\n", cap,
                        join, ink, differ, far);
            ++n;
        }
    EXPECT_EQ(n, 9);
}

} // namespace

} // namespace test_psunionlw
} // namespace
