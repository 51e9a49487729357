// SVG export and import of glyph outlines: the two SVG kinds line for line,
// the import's metrics and statuses, hand-written files as common editors
// write them, round trips of real glyphs and hostile documents.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "fonttables.h"
#include "outlinefonts.h"
#include "sfntbytes.h"
#include "statustable.h"
#include "ugl.h"
#include "rwbdata.h"
#include "rwbsvg.h"
#include "svg.h"
#include "testfonts.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbsvg {

using velmotest::FontGlyph;

namespace {

class RwbSvg : public ::testing::Test {
protected:
    void SetUp() override
    {
        zqkern_reset();
        svgimport_reset();
        dir = velmotest::tempDir();
    }
    std::string dir;
    std::string path(const char *name) const { return dir + "/" + name; }
};

struct Buffer {
    rwb_data *b = nullptr;
    Buffer() : b(rwb_alloc()) {}
    explicit Buffer(rwb_data *p) : b(p) {}
    ~Buffer() { rwb_free(&b); }
};

struct Pt {
    int k;
    float x, y;
};

void load(rwb_data *b, const std::vector<Pt> &pts, int32_t kind, int32_t kh, double tw = 600, double lsb = 0,
          double thig = 0, double tsb = 0)
{
    std::vector<int16_t> k;
    std::vector<float> x, y;
    for (const Pt &p : pts) {
        k.push_back((int16_t)p.k);
        x.push_back(p.x);
        y.push_back(p.y);
    }
    rwb_copy_flags(b, kind);
    rwb_copy_kh(b, kh);
    rwb_copy_kxy(b, (int32_t)k.size(), k.data(), x.data(), y.data());
    rwb_copy_header_hv(b, 1, tw, lsb, thig ? thig : kh, tsb);
    rwb_update_charheader(b, 0, 1);
}

void load(rwb_data *b, const FontGlyph &g, int32_t kind, int32_t kh)
{
    rwb_copy_flags(b, kind);
    rwb_copy_kh(b, kh);
    rwb_copy_kxy(b, (int32_t)g.k.size(), g.k.data(), g.x.data(), g.y.data());
    rwb_copy_header_hv(b, (int32_t)g.gid, g.tw, g.lsb, kh, 100);
    rwb_update_charheader(b, 0, 1);
}

std::string readFile(const std::string &p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::string &p, const std::string &text)
{
    std::ofstream out(p, std::ios::binary);
    out << text;
}

bool xmllintOk(const std::string &p)
{
    const std::string cmd = "xmllint --noout --nonet '" + p + "' 2>/dev/null";
    return system(cmd.c_str()) == 0;
}

std::vector<Pt> points(const rwb_data *b)
{
    std::vector<Pt> v;
    for (int32_t i = 0; i < b->zqtot; ++i)
        v.push_back({b->k[i], b->x[i], b->y[i]});
    return v;
}

std::string list(const std::vector<Pt> &v)
{
    std::string s;
    char buf[64];
    for (const Pt &p : v) {
        snprintf(buf, sizeof buf, "%d %g %g; ", p.k, p.x, p.y);
        s += buf;
    }
    return s;
}

const std::vector<Pt> kSquare = {{12, 100, 0}, {13, 100, 500}, {13, 600, 500}, {13, 600, 0}, {13, 100, 0}};

std::string svgDoc(const std::string &body, const std::string &svgAttrs = "")
{
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"" + svgAttrs + ">\n" + body +
           "\n</svg>\n";
}

} // namespace

TEST_F(RwbSvg, ExportKindsLineForLine)
{
    Buffer b;
    load(b.b, {{12, 10.5f, -10.5f}, {13, 40, 700}, {13, 500, 700}, {13, 10.5f, -10.5f}, {12, 100, 100},
               {13, 200, 100}, {13, 100, 200}, {13, 100, 100}},
         RWBS_KXY_BE, 1000, 600, 10.5, 1000, 50);
    ASSERT_EQ(rwb_export_svg(b.b, 1, 787.5, -212.4, "Fam", "A", path("k1.svg").c_str()), 0);
    const std::string k1 = readFile(path("k1.svg"));
    EXPECT_NE(k1.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                      "xmlns:xlink=\"http://www.w3.org/1999/xlink\"\n\tversion=\"1.2\" baseProfile=\"tiny\" "
                      "viewBox=\"0 0 1000 1000\">\n\t<!--glyph metrics info-->\n\t<defs>\n"),
              std::string::npos)
        << k1;
    EXPECT_NE(k1.find("\t<font horiz-origin-x=\"0\" horiz-adv-x=\"600\" id=\"A\">\n"), std::string::npos) << k1;
    EXPECT_NE(k1.find("\t\t<font-face font-family=\"Fam\" units-per-em=\"1000\" ascent=\"788\" descent=\"212\"/>\n"),
              std::string::npos);
    EXPECT_NE(k1.find("\t\t<glyph unicode=\"A\" glyph-name =\"A\" vert-origin-y=\"750\" vert-adv-y=\"1000\"\n"
                      "\t\td=\"M11 -11\n\t\tL40 700\n\t\tL500 700\n\t\tL11 -11\n\n\t\tM100 100\n\t\tL200 100\n"),
              std::string::npos)
        << k1;
    EXPECT_NE(k1.find("\t\tZ\"/>\n\t</font>\n\t</defs>\n\t<!--example glyph image-->\n"
                      "\t<text x=\"0\" y=\"788\" font-size=\"1000\" font-family=\"Fam\">A</text>\n</svg>\n"),
              std::string::npos)
        << k1;
    EXPECT_TRUE(xmllintOk(path("k1.svg")));

    ASSERT_EQ(rwb_export_svg(b.b, 2, 787.5, -212.4, nullptr, nullptr, path("k2.svg").c_str()), 0);
    const std::string k2 = readFile(path("k2.svg"));
    EXPECT_NE(k2.find("\t<font horiz-origin-x=\"0\" horiz-adv-x=\"1000\" id=\"UnknownGlyph\">\n"
                      "\t\t<font-face font-family=\"UnknownFamily\" units-per-em=\"1000\" ascent=\"788\" "
                      "descent=\"212\"/>\n"
                      "\t\t<glyph glyph-name =\"UnknownGlyph\" horiz-origin-x=\"0\" horiz-adv-x=\"600\" "
                      "vert-origin-y=\"750\" vert-adv-y=\"1000\"/>\n\t</font>\n\t<!--glyph points coordinates-->\n"
                      "\t<g transform=\"scale(1,-1) translate(0,-788)\">\n\t\t<path d=\"M11 -11\n"),
              std::string::npos)
        << k2;
    EXPECT_NE(k2.find("\t\tZ\"/>\n\t</g>\n</svg>\n"), std::string::npos);
    EXPECT_TRUE(xmllintOk(path("k2.svg")));

    // No points: the glyph element closed on its line; the empty group.
    Buffer e;
    load(e.b, std::vector<Pt>(), RWBS_KXY_QQ, 2048);
    ASSERT_EQ(rwb_export_svg(e.b, 1, 750, -250, "F", "g", path("e1.svg").c_str()), 0);
    EXPECT_NE(readFile(path("e1.svg")).find("vert-adv-y=\"2048\"/>\n\t</font>"), std::string::npos);
    ASSERT_EQ(rwb_export_svg(e.b, 2, 750, -250, "F", "g", path("e2.svg").c_str()), 0);
    EXPECT_NE(readFile(path("e2.svg")).find("translate(0,-750)\">\n\t</g>\n</svg>\n"), std::string::npos);
    EXPECT_TRUE(xmllintOk(path("e1.svg")) && xmllintOk(path("e2.svg")));
}

TEST_F(RwbSvg, ExportCurveKindsAndBadOutlines)
{
    // ZQ goes out as BE with "C"; QQ with "Q".
    Buffer z;
    std::vector<Pt> circle;
    for (int i = 0; i <= 8; ++i) {
        const float a = 2 * (float)M_PI * (float)(i % 8) / 8;
        circle.push_back({i == 0 ? 12 : 14, 7500 + 5000 * std::cos(a), 7500 + 5000 * std::sin(a)});
    }
    load(z.b, circle, RWBS_KXY_ZQ, 15000);
    ASSERT_EQ(rwb_export_svg(z.b, 2, 750, -250, "F", "o", path("zq.svg").c_str()), 0);
    const std::string zq = readFile(path("zq.svg"));
    EXPECT_NE(zq.find("\t\tC"), std::string::npos);
    EXPECT_EQ(zq.find("\t\tQ"), std::string::npos);
    EXPECT_EQ(rwb_kxytype(z.b), RWBS_KXY_ZQ); // the caller's outline stays
    Buffer q;
    load(q.b, {{12, 0, 0}, {14, 0, 100}, {13, 100, 100}, {14, 100, 0}, {13, 0, 0}}, RWBS_KXY_QQ, 1000);
    ASSERT_EQ(rwb_export_svg(q.b, 2, 750, -250, "F", "q", path("qq.svg").c_str()), 0);
    EXPECT_NE(readFile(path("qq.svg")).find("\t\t<path d=\"M0 0\n\t\tQ0 100 100 100\n\t\tQ100 0 0 0\n\t\tZ\"/>"),
              std::string::npos);
    // Two control points in a row: the implied on-curve point is written; a
    // contour starting on a control point starts at its first on-curve point.
    Buffer q2;
    load(q2.b, {{12, 0, 0}, {14, 0, 100}, {14, 100, 100}, {13, 100, 0}, {13, 0, 0}}, RWBS_KXY_QQ, 1000);
    ASSERT_EQ(rwb_export_svg(q2.b, 2, 750, -250, "F", "q", path("qq2.svg").c_str()), 0);
    EXPECT_NE(readFile(path("qq2.svg")).find("M0 0\n\t\tQ0 100 50 100\n\t\tQ100 100 100 0\n\t\tL0 0\n"),
              std::string::npos);
    Buffer q3;
    load(q3.b, {{12, 0, 0}, {13, 50, 0}, {14, 100, 0}, {13, 100, 50}, {14, 0, 0}}, RWBS_KXY_QQ, 1000);
    ASSERT_EQ(rwb_export_svg(q3.b, 2, 750, -250, "F", "q", path("qq3.svg").c_str()), 0);
    EXPECT_NE(readFile(path("qq3.svg")).find("M50 0\n\t\tQ100 0 100 50\n\t\tQ0 0 50 0\n"), std::string::npos)
        << readFile(path("qq3.svg"));

    // A label outside 12 to 15 ends with 1 and the message; the target stays as it was.
    writeFile(path("bad.svg"), "before");
    Buffer bad;
    load(bad.b, {{12, 0, 0}, {16, 10, 10}, {13, 20, 0}, {13, 0, 0}}, RWBS_KXY_QQ, 1000);
    testing::internal::CaptureStderr();
    EXPECT_EQ(rwb_export_svg(bad.b, 2, 750, -250, "F", "b", path("bad.svg").c_str()), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Bad label of dig: 16\n"), std::string::npos);
    EXPECT_EQ(readFile(path("bad.svg")), "before");
    // A cubic whose control points run past its contour.
    Buffer cut;
    load(cut.b, {{12, 0, 0}, {13, 10, 0}, {14, 10, 10}, {12, 50, 50}, {13, 60, 50}, {13, 50, 50}}, RWBS_KXY_BE,
         1000);
    EXPECT_EQ(rwb_export_svg(cut.b, 1, 750, -250, "F", "c", path("cut.svg").c_str()), 1);
    EXPECT_NE(access(path("cut.svg").c_str(), F_OK), 0);
    // A folder that cannot be written.
    EXPECT_EQ(rwb_export_svg(q.b, 1, 750, -250, "F", "c", "/nonexistent-dir/x.svg"), 1);
    EXPECT_EQ(rwb_export_svg(nullptr, 1, 750, -250, "F", "c", path("n.svg").c_str()), RWBS_NO_RWB_DATA);
    // An SC outline has no route to BE.
    Buffer sc;
    rwb_copy_flags(sc.b, RWBS_KXY_SC);
    EXPECT_EQ(rwb_export_svg(sc.b, 1, 750, -250, "F", "c", path("sc.svg").c_str()), RWBS_IMPLEMENTATION_ERR);
}

TEST_F(RwbSvg, ExportEscapesNames)
{
    Buffer b;
    load(b.b, kSquare, RWBS_KXY_BE, 1000);
    const std::string family = "Tom & Jerry <b>\"Sans\"</b> 'x' Grüße \x01\xff";
    for (int kind = 1; kind <= 2; ++kind) {
        const std::string p = path(kind == 1 ? "n1.svg" : "n2.svg");
        ASSERT_EQ(rwb_export_svg(b.b, kind, 750, -250, family.c_str(), "a&b<c\"é", p.c_str()), 0);
        EXPECT_TRUE(xmllintOk(p)) << readFile(p);
        const std::string t = readFile(p);
        EXPECT_NE(t.find("font-family=\"Tom &amp; Jerry &lt;b&gt;&quot;Sans&quot;&lt;/b&gt; &apos;x&apos; Grüße "
                         "\""),
                  std::string::npos)
            << t;
        EXPECT_NE(t.find("glyph-name =\"a&amp;b&lt;c&quot;é\""), std::string::npos);
    }
    // Cut to 99 bytes on a character boundary: 49 two-byte letters and a half.
    std::string longName;
    for (int i = 0; i < 60; ++i)
        longName += "ü";
    ASSERT_EQ(rwb_export_svg(b.b, 2, 750, -250, longName.c_str(), "g", path("l.svg").c_str()), 0);
    EXPECT_NE(readFile(path("l.svg")).find("font-family=\"" + longName.substr(0, 98) + "\""), std::string::npos);
    EXPECT_TRUE(xmllintOk(path("l.svg")));
}

TEST_F(RwbSvg, ParameterBlock)
{
    SVG_PARAM p;
    svg_param_init(&p);
    EXPECT_EQ(p.fontfamily, nullptr);
    Buffer b;
    load(b.b, kSquare, RWBS_KXY_QQ, 2048, 700, 100, 2048, 30);
    ASSERT_EQ(rwb_fill_svg_param(&p, b.b, 2, 800.5, -200.5, nullptr, "n"), 0);
    EXPECT_EQ(p.input_format, 1);
    EXPECT_STREQ(p.horizoriginx, "0");
    EXPECT_STREQ(p.horizadvx, "700");
    EXPECT_STREQ(p.unitsperem, "2048");
    EXPECT_STREQ(p.ascent, "801");
    EXPECT_STREQ(p.descent, "201");
    EXPECT_STREQ(p.fontfamily, "UnknownFamily");
    EXPECT_STREQ(p.vertoriginy, "530");
    EXPECT_STREQ(p.viewbox, "");
    svg_param_exit(&p);
    EXPECT_EQ(p.horizadvx, nullptr);
    svg_param_exit(nullptr);
}

TEST_F(RwbSvg, ImportMetricsAndBodyHeight)
{
    // units-per-em
    writeFile(path("u.svg"), svgDoc("<font-face units-per-em=\"2048\"/><path d=\"M0 0 L100 0 L100 100 Z\"/>"));
    Buffer u(rwb_import_svg(path("u.svg").c_str()));
    ASSERT_TRUE(u.b);
    EXPECT_EQ(rwb_ista(u.b), 0);
    EXPECT_EQ(rwb_kh(u.b, 0), 2048);
    EXPECT_EQ(rwb_kxytype(u.b), RWBS_KXY_BE); // straight paths are BE
    EXPECT_EQ(list(points(u.b)), "12 0 0; 13 100 0; 13 100 100; 13 0 0; ");
    EXPECT_EQ(rwb_twid(u.b), 2048);
    EXPECT_EQ(rwb_thig(u.b), 2048);
    // the view box's height; neither gives 1000
    writeFile(path("v.svg"), svgDoc("<path d=\"M0 0 L100 0 L100 100 Z\"/>", " viewBox=\"0 0 2048 2048\""));
    Buffer v(rwb_import_svg(path("v.svg").c_str()));
    EXPECT_EQ(rwb_kh(v.b, 0), 2048);
    writeFile(path("n.svg"), svgDoc("<path d=\"M0 0 L100 0 L100 100 Z\"/>"));
    Buffer n(rwb_import_svg(path("n.svg").c_str()));
    EXPECT_EQ(rwb_kh(n.b, 0), 1000);
    EXPECT_EQ(rwb_twid(n.b), 1000);
    EXPECT_EQ(rwb_thig(n.b), 1000);
    // Values without quotes, or whose closing quote lies too far away, are unset.
    writeFile(path("q.svg"),
              svgDoc("<font-face units-per-em='2048'/><glyph horiz-adv-x=\"                                       "
                     "          500\"/><path d=\"M0 0 L100 0 L100 100 Z\"/>"));
    Buffer q(rwb_import_svg(path("q.svg").c_str()));
    EXPECT_EQ(rwb_kh(q.b, 0), 1000);
    EXPECT_EQ(rwb_twid(q.b), 1000);
    // Missing and unreadable files.
    Buffer m(rwb_import_svg(path("missing.svg").c_str()));
    EXPECT_EQ(rwb_other_error(m.b), 11);
    EXPECT_EQ(m.b->zqtot, 0);
}

TEST_F(RwbSvg, ImportPathKindsArcsAndRects)
{
    writeFile(path("mix.svg"), svgDoc("<path d=\"M0 0 C10 10 20 10 30 0 Q40 10 50 0 Z\"/>"));
    Buffer mix(rwb_import_svg(path("mix.svg").c_str()));
    EXPECT_EQ(rwb_other_error(mix.b), RWBSIMP_MIXED_PATH_ERROR);
    EXPECT_EQ(mix.b->zqtot, 0);
    writeFile(path("arc.svg"), svgDoc("<path d=\"M0 0 L100 0 A50 50 0 0 1 100 100 L0 100 Z\"/>"));
    Buffer arc(rwb_import_svg(path("arc.svg").c_str()));
    EXPECT_EQ(rwb_other_error(arc.b), RWBSIMP_UNKNOWN_PATH_WARNING);
    EXPECT_EQ(list(points(arc.b)), "12 0 0; 13 100 0; 13 0 100; 13 0 0; ");
    writeFile(path("rect.svg"), svgDoc("<rect x=\"10\" y=\"20\" width=\"100\" height=\"50\" rx=\"5\" ry=\"5\"/>"));
    Buffer rect(rwb_import_svg(path("rect.svg").c_str()));
    EXPECT_EQ(rwb_ista(rect.b), 0);
    EXPECT_EQ(list(points(rect.b)), "12 10 20; 13 10 70; 13 110 70; 13 110 20; 13 10 20; ");
    // quadratic curves: QQ with control points 14
    writeFile(path("qq.svg"), svgDoc("<path d=\"M0 0 Q0 100 100 100 T200 0 Z\"/>"));
    Buffer qq(rwb_import_svg(path("qq.svg").c_str()));
    EXPECT_EQ(rwb_kxytype(qq.b), RWBS_KXY_QQ);
    EXPECT_EQ(list(points(qq.b)), "12 0 0; 14 0 100; 13 100 100; 14 200 100; 13 200 0; 13 0 0; ");
}

// Every error of the import has its own words.
TEST(RwbSvgStatus, StatusTexts)
{
    velmotest::expectStatusTable(RWBSIMP_STATUS_TABLE, rwb_svg_import_status_text, "unknown status");
    EXPECT_STREQ(rwb_svg_import_status_text(RWBSIMP_MIXED_PATH_ERROR), "cubic and quadratic curves mixed");
    EXPECT_STREQ(rwb_svg_import_status_text(103), "unknown status");
}

TEST_F(RwbSvg, ImportCreatorFiles)
{
    // A drawing with its surrounding rectangle: groups' translations apply,
    // the drawing is turned upright about the rectangle.
    const std::string body = "<!-- Generator: Adobe Illustrator 10.0 -->\n<g transform=\"translate(10,0)\">"
                             "<rect x=\"0\" y=\"0\" width=\"200\" height=\"100\"/>"
                             "<path d=\"M50 20 L150 20 L150 80 Z\"/></g>";
    writeFile(path("ai.svg"), svgDoc(body));
    Buffer ai(rwb_import_svg(path("ai.svg").c_str()));
    EXPECT_EQ(rwb_ista(ai.b), 0);
    EXPECT_EQ(list(points(ai.b)), "12 10 100; 13 10 0; 13 210 0; 13 210 100; 13 10 100; 12 60 80; 13 160 80; "
                                  "13 160 20; 13 60 80; ");
    // without the rectangle: empty, other error 1; with an arc: 101
    writeFile(path("ai2.svg"), svgDoc("<!-- Adobe Illustrator --><path d=\"M50 20 L150 20 L150 80 Z\"/>"));
    Buffer ai2(rwb_import_svg(path("ai2.svg").c_str()));
    EXPECT_EQ(rwb_other_error(ai2.b), 1);
    EXPECT_EQ(ai2.b->zqtot, 0);
    writeFile(path("ai3.svg"), svgDoc("<!-- Adobe Illustrator --><rect width=\"200\" height=\"100\"/>"
                                      "<path d=\"M50 20 L150 20 A5 5 0 0 0 150 80 Z\"/>"));
    Buffer ai3(rwb_import_svg(path("ai3.svg").c_str()));
    EXPECT_EQ(rwb_other_error(ai3.b), RWBSIMP_UNKNOWN_PATH_WARNING);

    // The engine alone: begin_group, transform(1, 0, 0, 1, 10, 0), move_to(0, 0).
    for (int creator = 0; creator < 2; ++creator) {
        svgimport_reset();
        Buffer b;
        SVG_IMPORT_STRUCT st = {};
        st.prwb = b.b;
        st.Creator_Adobe_Illustrator = creator;
        const svg_render_engine_t *e = svgimport_engine();
        rwb_draw_begin(b.b);
        e->begin_group(&st, 1);
        e->transform(&st, 1, 0, 0, 1, 10, 0);
        e->move_to(&st, 0, 0);
        ASSERT_GE(b.b->zqtot, 1);
        EXPECT_EQ(b.b->x[0], creator ? 10.f : 0.f);
        EXPECT_EQ(b.b->y[0], 0.f);
        e->end_group(&st, 1);
        testing::internal::CaptureStderr();
        e->end_group(&st, 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), creator ? "Group end without group start !\n" : "");
        rwb_draw_end(b.b);
    }
}

// Hand-written files as common editors write them, point by point.
TEST_F(RwbSvg, HandWrittenFixtures)
{
    struct Case {
        const char *name, *body, *expect;
    } cases[] = {
        {"relative and H/V", "<path d=\"m10,10 h100 v50 H10 z\"/>",
         "12 10 10; 13 110 10; 13 110 60; 13 10 60; 13 10 10; "},
        {"implicit lines after M", "<path d=\"M0 0 100 0 100 100z\"/>", "12 0 0; 13 100 0; 13 100 100; 13 0 0; "},
        {"relative cubic and S", "<path d=\"M0 0 c0 50 50 100 100 100 s100 -50 100 -100 Z\"/>",
         "12 0 0; 14 0 50; 14 50 100; 13 100 100; 14 150 100; 14 200 50; 13 200 0; 13 0 0; "},
        {"Z inside a path", "<path d=\"M0 0 L10 0 L10 10 Z M20 20 l10 0 l0 10 z\"/>",
         "12 0 0; 13 10 0; 13 10 10; 13 0 0; 12 20 20; 13 30 20; 13 30 30; 13 20 20; "},
        {"relative after Z", "<path d=\"M10 10 L20 10 L20 20 Z l5 5 l5 0 z\"/>",
         "12 10 10; 13 20 10; 13 20 20; 13 10 10; 12 10 10; 13 15 15; 13 20 15; 13 10 10; "},
        {"polygon", "<polygon points=\"0,0 100,0 50,80\"/>", "12 0 0; 13 100 0; 13 50 80; 13 0 0; "},
        {"polyline", "<polyline points=\"0 0, 100 0, 50 80\"/>", "12 0 0; 13 100 0; 13 50 80; 13 0 0; "},
        {"compact numbers", "<path d=\"M0,0L1.5.5-2-3e1z\"/>", "12 0 0; 13 1.5 0.5; 13 -2 -30; 13 0 0; "},
        // group transforms are not applied (the coordinates stand as written)
        {"group transform", "<g transform=\"translate(100 0) scale(2)\"><path d=\"M0 0 L10 0 L10 10 Z\"/></g>",
         "12 0 0; 13 10 0; 13 10 10; 13 0 0; "},
        {"defs are not drawn", "<defs id=\"d\"><path id=\"p\" d=\"M5 5 L6 6 Z\"/></defs><use href=\"#p\"/>"
                               "<path d=\"M0 0 L10 0 L10 10 Z\"/>",
         "12 0 0; 13 10 0; 13 10 10; 13 0 0; "},
        // a literal <defs> (SVG fonts): the first path data after it is the glyph
        {"SVG font", "<defs><font><glyph d=\"M5 5 L6 6 Z\"/></font></defs><path d=\"M0 0 L10 0 L10 10 Z\"/>",
         "12 5 5; 13 6 6; 13 5 5; "},
        {"circle, line, text and image add nothing",
         "<circle cx=\"5\" cy=\"5\" r=\"5\"/><line x1=\"0\" y1=\"0\" x2=\"5\" y2=\"5\"/><text x=\"1\">t</text>"
         "<image href=\"file:///etc/passwd\" width=\"5\" height=\"5\"/><path d=\"M0 0 L10 0 L10 10 Z\"/>",
         "12 0 0; 13 10 0; 13 10 10; 13 0 0; "},
    };
    for (const Case &c : cases) {
        writeFile(path("h.svg"), svgDoc(c.body));
        Buffer b(rwb_import_svg(path("h.svg").c_str()));
        EXPECT_EQ(rwb_ista(b.b), 0) << c.name;
        EXPECT_EQ(list(points(b.b)), c.expect) << c.name;
    }
    // S and T after other commands reflect nothing: the current point.
    writeFile(path("t.svg"), svgDoc("<path d=\"M0 0 L10 0 T20 10 Z\"/>"));
    Buffer t(rwb_import_svg(path("t.svg").c_str()));
    EXPECT_EQ(list(points(t.b)), "12 0 0; 13 10 0; 14 10 0; 13 20 10; 13 0 0; ");
}

namespace {

// Every point rounded with its label (15 read as 13), the body height, the
// advance, lsb and tsb come back.
void roundTrip(rwb_data *b, const std::string &file, int kind)
{
    ASSERT_EQ(rwb_export_svg(b, kind, 800, -200, "Fam", "g", file.c_str()), 0);
    Buffer r(rwb_import_svg(file.c_str()));
    ASSERT_EQ(rwb_ista(r.b), 0);
    ASSERT_EQ(r.b->zqtot, b->zqtot);
    for (int32_t i = 0; i < b->zqtot; ++i) {
        ASSERT_EQ(r.b->k[i], b->k[i] == 15 ? 13 : b->k[i]) << i;
        // Whole units, but a half of a quadratic outline keeps its half
        // (implied midpoints).
        const bool q = rwb_kxytype(b) == RWBS_KXY_QQ;
        auto written = [q](float v) { return q && std::round(2 * v) == 2 * v ? v : std::round(v); };
        ASSERT_EQ(r.b->x[i], written(b->x[i])) << i;
        ASSERT_EQ(r.b->y[i], written(b->y[i])) << i;
    }
    EXPECT_EQ(rwb_kh(r.b, 0), rwb_kh(b, 0));
    EXPECT_NEAR(rwb_twid(r.b), std::round(rwb_twid(b)), 1e-3);
    EXPECT_NEAR(rwb_lsb(r.b), rwb_xmin(r.b) - std::round(rwb_xmin(b) - rwb_lsb(b)), 1e-3);
    EXPECT_NEAR(rwb_tsb(r.b), std::round(rwb_ymax(b) + rwb_tsb(b)) - rwb_ymax(r.b), 1e-3);
}

} // namespace

TEST_F(RwbSvg, RoundTripsOfRealGlyphs)
{
    std::vector<FontGlyph> serif = velmotest::freeSerifGlyphs();
    ASSERT_GT(serif.size(), 3000u);
    int done = 0;
    for (size_t i = 0; i < serif.size(); i += 211) {
        if (serif[i].k.empty())
            continue;
        Buffer b;
        load(b.b, serif[i], RWBS_KXY_BE, 1000);
        for (int kind = 1; kind <= 2; ++kind) {
            SCOPED_TRACE(serif[i].gid);
            roundTrip(b.b, path("rt.svg"), kind);
            ASSERT_TRUE(xmllintOk(path("rt.svg")));
        }
        ++done;
    }
    std::vector<FontGlyph> dejavu = velmotest::dejaVuSimpleGlyphs();
    ASSERT_GT(dejavu.size(), 2000u);
    for (size_t i = 0; i < dejavu.size(); i += 157) {
        Buffer b;
        load(b.b, dejavu[i], RWBS_KXY_QQ, 2048);
        // The export writes the implied on-curve points: compare with that form.
        ASSERT_EQ(rwb_reinsert_qq_anchor(b.b), 0);
        for (int kind = 1; kind <= 2; ++kind) {
            SCOPED_TRACE(dejavu[i].gid);
            roundTrip(b.b, path("rq.svg"), kind);
            ASSERT_TRUE(xmllintOk(path("rq.svg")));
        }
        ++done;
    }
    EXPECT_GT(done, 50);
}

TEST_F(RwbSvg, HostileDocumentsAreRefused)
{
    // A sentinel file whose path data must never reach the outline.
    writeFile(path("sentinel.txt"), "M0 0 L777 0 L777 777 Z");
    const std::string sentinel = path("sentinel.txt");
    std::string laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n<!ENTITY a \"aaaaaaaaaa\">\n";
    for (int i = 1; i < 10; ++i)
        laughs += "<!ENTITY " + std::string(1, (char)('a' + i)) + " \"&" + std::string(1, (char)('a' + i - 1)) +
                  ";&" + std::string(1, (char)('a' + i - 1)) + ";&" + std::string(1, (char)('a' + i - 1)) + ";\">\n";
    laughs += "]>\n<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"&j;\"/></svg>\n";
    std::string deep = "<svg xmlns=\"http://www.w3.org/2000/svg\">";
    for (int i = 0; i < 10000; ++i)
        deep += "<g>";
    deep += "<path d=\"M0 0 L1 0 L1 1 Z\"/>";
    for (int i = 0; i < 10000; ++i)
        deep += "</g>";
    deep += "</svg>";
    const std::string docs[] = {
        laughs,
        "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [<!ENTITY x SYSTEM \"file://" + sentinel +
            "\">]>\n<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"&x;\"/></svg>",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [<!ENTITY x SYSTEM \"http://127.0.0.1:9/x\">]>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"&x;\"/></svg>",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE svg SYSTEM \"" + sentinel +
            "\">\n<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"&x;\"/></svg>",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [<!ENTITY % p SYSTEM \"" + sentinel +
            "\"> %p;]>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xi=\"http://www.w3.org/2001/XInclude\">"
        "<xi:include href=\"" + sentinel + "\" parse=\"text\"/></svg>",
        deep,
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0 0 L10 0 L10 10 Z\"/></sv",
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR garbage \xff\xfe", 28),
        "",
    };
    int idx = 0;
    for (const std::string &d : docs) {
        writeFile(path("h.svg"), d);
        testing::internal::CaptureStderr();
        Buffer b(rwb_import_svg(path("h.svg").c_str()));
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(b.b);
        EXPECT_EQ(rwb_other_error(b.b), 14) << idx;
        EXPECT_EQ(b.b->zqtot, 0) << idx;
        ++idx;
    }
    // An external DTD that is only named (the usual SVG 1.1 doctype) is never
    // loaded; the drawing imports.
    writeFile(path("dtd.svg"), "<?xml version=\"1.0\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                               "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n" +
                                   svgDoc("<path d=\"M0 0 L10 0 L10 10 Z\"/>").substr(22));
    Buffer dtd(rwb_import_svg(path("dtd.svg").c_str()));
    EXPECT_EQ(rwb_ista(dtd.b), 0);
    EXPECT_EQ(dtd.b->zqtot, 4);
    // Files over 64 MB are refused before they are read (a sparse file).
    {
        FILE *fp = fopen(path("big.svg").c_str(), "wb");
        ASSERT_TRUE(fp);
        ASSERT_EQ(ftruncate(fileno(fp), 100L * 1024 * 1024), 0);
        fclose(fp);
        Buffer big(rwb_import_svg(path("big.svg").c_str()));
        EXPECT_EQ(rwb_other_error(big.b), 10);
        unlink(path("big.svg").c_str());
    }
    // The layer itself, from memory.
    svg_t *s = nullptr;
    ASSERT_EQ(svg_create(&s), SVG_STATUS_SUCCESS);
    EXPECT_EQ(svg_parse_buffer(s, laughs.data(), laughs.size()), SVG_STATUS_REFUSED);
    EXPECT_NE(svg_parse_buffer(s, deep.data(), deep.size()), SVG_STATUS_SUCCESS);
    EXPECT_NE(svg_parse_buffer(s, docs[7].data(), docs[7].size()), SVG_STATUS_SUCCESS);
    svg_destroy(s);
}

TEST_F(RwbSvg, QuoteSearch)
{
    const unsigned char t[] = "name=\"value\" rest";
    int32_t n = 0;
    const unsigned char *v = gaensefuesschen(t, t + sizeof t - 1, &n);
    ASSERT_TRUE(v);
    EXPECT_EQ(std::string((const char *)v, (size_t)n), "value");
    EXPECT_EQ(gaensefuesschen(t, t + 8, &n), nullptr); // the closing quote lies beyond
    EXPECT_EQ(gaensefuesschen(t, t, &n), nullptr);
}

namespace {

// Signed area of every contour of a QQ or BE outline (implied midpoints
// explicit): lines, quadratics and cubics integrated exactly.
std::vector<double> contourAreas(const rwb_data *b, bool cubic)
{
    std::vector<double> out;
    for (int32_t c = 0, n = rwb_number_of_contours(b); c < n; ++c) {
        int32_t a, e, closed;
        if (rwb_contour_range(b, c, &a, &e, &closed))
            continue;
        // The contour without its closing copy, cyclic; its start is a
        // control point when its closing copy is one.
        std::vector<double> X, Y;
        std::vector<bool> on;
        for (int32_t i = a; i < e; ++i) {
            X.push_back(b->x[i]);
            Y.push_back(b->y[i]);
            on.push_back(i == a ? b->k[e] != 14 : b->k[i] != 14);
        }
        const size_t m = X.size();
        size_t s0 = 0;
        while (s0 < m && !on[s0])
            ++s0;
        double s = 0;
        if (m >= 2 && s0 < m) {
            auto cr = [&](size_t p, size_t q) { return X[p] * Y[q] - X[q] * Y[p]; };
            for (size_t k = 0; k < m;) {
                const size_t p0 = (s0 + k) % m, p1 = (s0 + k + 1) % m;
                if (on[p1]) {
                    s += cr(p0, p1);
                    k += 1;
                } else if (!cubic) {
                    const size_t p2 = (s0 + k + 2) % m;
                    s += (2.0 * cr(p0, p1) + 2.0 * cr(p1, p2) + cr(p0, p2)) / 3.0;
                    k += 2;
                } else {
                    const size_t p2 = (s0 + k + 2) % m, p3 = (s0 + k + 3) % m;
                    s += (6 * cr(p0, p1) + 3 * cr(p0, p2) + cr(p0, p3) + 3 * cr(p1, p2) + 3 * cr(p1, p3) +
                          6 * cr(p2, p3)) / 10.0;
                    k += 3;
                }
            }
        }
        out.push_back(s / 2);
    }
    return out;
}

} // namespace

// Every glyph of DejaVuSans (simple and composite) exported and imported
// again has its fill: each contour's area within 0.1 % (its implied
// midpoints keep their halves; rounded to whole units they changed about
// half of the glyphs by more, thin ones by up to 5 %).
TEST_F(RwbSvg, EveryDejaVuGlyphComesBackWithItsFill)
{
#ifdef VELMO_TEST_SANITIZED
    GTEST_SKIP() << "whole-font sweep: plain build only";
#endif
    // Every glyph as the glyph store draws it (composites with their parts).
    auto t = velmotest::fontTables(velmotest::fontPath("DejaVuSans.ttf"));
    UGL *store = nullptr;
    ASSERT_EQ(uglExtIntGlyfData(reinterpret_cast<const uint8_t *>(t["glyf"].data()), (uint32_t)t["glyf"].size(),
                                reinterpret_cast<const uint8_t *>(t["loca"].data()), (uint32_t)t["loca"].size(),
                                (int16_t)velmotest::be16(t["head"], 50), velmotest::be16(t["head"], 18), &store),
              0);
    // The files in memory where there is a memory file system: every export
    // is synced to its disk.
    char shm[] = "/dev/shm/velmo-svg-XXXXXX";
    const bool inMemory = mkdtemp(shm) != nullptr;
    const std::string file = inMemory ? std::string(shm) + "/all.svg" : path("all.svg");
    int checked = 0, bad = 0;
    for (uint32_t gid = 0; gid < uglNumberOfGlyphEntries(store); ++gid) {
        Buffer b(uglIndexRwbDataAlloc(store, (int32_t)gid, 2));
        ASSERT_TRUE(b.b);
        if (b.b->zqtot == 0)
            continue;
        const uint32_t g = gid;
        ASSERT_EQ(rwb_export_svg(b.b, 2, 1638, -410, "DejaVu", "g", file.c_str()), 0) << g;
        Buffer r(rwb_import_svg(file.c_str()));
        ASSERT_EQ(rwb_ista(r.b), 0) << g;
        // The source with its implied midpoints explicit.
        Buffer e(rwb_dup(b.b));
        ASSERT_EQ(rwb_reinsert_qq_anchor(e.b), 0);
        rwb_update_charheader(e.b, 0, 1);
        const std::vector<double> want = contourAreas(e.b, false), got = contourAreas(r.b, false);
        bool ok = want.size() == got.size();
        for (size_t c = 0; ok && c < want.size(); ++c)
            ok = std::fabs(got[c] - want[c]) <= 1e-3 * std::fabs(want[c]) + 1e-9;
        if (!ok && ++bad <= 5)
            ADD_FAILURE() << "glyph " << g << ": " << want.size() << " contours, read back " << got.size()
                          << (want.size() && got.size() ? ", first area " + std::to_string(want[0]) + " read back " +
                                                              std::to_string(got[0])
                                                        : std::string());
        ++checked;
    }
    uglFree(&store);
    if (inMemory) {
        unlink(file.c_str());
        rmdir(shm);
    }
    EXPECT_EQ(bad, 0);
    EXPECT_GT(checked, 5000);
}

// Coordinates that are finite in the text but not as floats after relative
// addition or conversion are an import error, not infinite points, and
// finite ones beyond the 16-bit range are refused; the export refuses a NaN
// it is handed.
TEST_F(RwbSvg, NonFiniteCoordinatesAreAnImportError)
{
    const char *paths[] = {
        "M 1e308 1e308 l 1e308 1e308 l 1e308 0 Z",
        "M 3.5e38 0 L 3.5e38 10 L 0 0 Z",
        "M 0 0 L 10 0 Q 1e39 5 10 10 Z",
        "M 0 0 C 0 3.4e38 1e308 1e308 -1e308 1e308 Z",
    };
    for (const char *d : paths) {
        SCOPED_TRACE(d);
        writeFile(path("inf.svg"), svgDoc(std::string("<path d=\"") + d + "\"/>"));
        testing::internal::CaptureStderr();
        Buffer b(rwb_import_svg(path("inf.svg").c_str()));
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(b.b);
        EXPECT_EQ(rwb_other_error(b.b), 14);
        EXPECT_EQ(b.b->zqtot, 0);
    }
    // Finite coordinates that no font table holds (beyond -32767 to 32767)
    // are refused whole with their own status; those at the limits import.
    struct Range {
        const char *d;
        bool ok;
    };
    const Range ranges[] = {
        {"M 3e38 0 L 3e38 10 L 0 0 Z", false},
        {"M 1e30 1e30 l 1e30 0 l 0 1e30 z", false},
        {"M 0 0 L 32768 0 L 0 10 Z", false},
        {"M 0 0 L 0 -32768 L 10 0 Z", false},
        {"M -32767 -32767 L 32767 -32767 L 32767 32767 Z", true},
    };
    for (const Range &r : ranges) {
        SCOPED_TRACE(r.d);
        writeFile(path("big.svg"), svgDoc(std::string("<path d=\"") + r.d + "\"/>"));
        Buffer big(rwb_import_svg(path("big.svg").c_str()));
        ASSERT_TRUE(big.b);
        EXPECT_EQ(rwb_other_error(big.b), r.ok ? 0 : RWBSIMP_RANGE_ERROR);
        EXPECT_EQ(rwb_ista(big.b), r.ok ? 0 : 1000 + RWBSIMP_RANGE_ERROR);
        EXPECT_EQ(big.b->zqtot, r.ok ? 4 : 0);
    }
    // The export: NaN points and metrics are refused.
    Buffer n;
    load(n.b, {{12, 0, 0}, {13, NAN, 10}, {13, 10, 10}, {13, 0, 0}}, RWBS_KXY_BE, 1000);
    EXPECT_NE(rwb_export_svg(n.b, 2, 800, -200, "F", "g", path("nan.svg").c_str()), 0);
    Buffer m;
    load(m.b, kSquare, RWBS_KXY_BE, 1000, NAN);
    EXPECT_NE(rwb_export_svg(m.b, 2, 800, -200, "F", "g", path("nan2.svg").c_str()), 0);
    EXPECT_NE(rwb_export_svg(m.b, 1, 800, -200, "F", "g", path("nan3.svg").c_str()), 0);
}

// A document with more contours or points than a glyph holds is refused
// while it is drawn; many disjoint contours below the bound import with
// their nesting (an island in a counter) found without comparing every pair.
TEST_F(RwbSvg, ContourAndPointBounds)
{
    auto triangles = [](int n) {
        std::string d;
        char buf[64];
        for (int i = 0; i < n; ++i) {
            snprintf(buf, sizeof buf, "M%d %d h9 l-9 9 z ", (i % 150) * 10, (i / 150) * 10 + 100);
            d += buf;
        }
        return d;
    };
    // 16,000 triangles (64,000 points) and a square with a counter holding an
    // island, below them.
    const std::string nested = "M-500 -500 L-500 -100 L-100 -100 L-100 -500 Z M-400 -400 L-200 -400 L-200 -200 "
                               "L-400 -200 Z M-350 -350 L-350 -250 L-250 -250 L-250 -350 Z ";
    writeFile(path("many.svg"), svgDoc("<path d=\"" + nested + triangles(15990) + "\"/>"));
    Buffer b(rwb_import_svg(path("many.svg").c_str()));
    ASSERT_EQ(rwb_ista(b.b), 0);
    ASSERT_EQ(rwb_number_of_contours(b.b), 15993);
    const int16_t want[3] = {0, 1, 2};
    for (int32_t c = 0; c < 3; ++c)
        EXPECT_EQ(rwb_kontur(b.b, c, nullptr, nullptr)[3], want[c]) << c;
    int nestedTriangles = 0;
    for (int32_t c = 3; c < 15993; ++c)
        nestedTriangles += rwb_kontur(b.b, c, nullptr, nullptr)[3] != 0;
    EXPECT_EQ(nestedTriangles, 0);
    // Over the point bound (20,000 triangles) and over the contour bound.
    writeFile(path("over.svg"), svgDoc("<path d=\"" + triangles(20000) + "\"/>"));
    testing::internal::CaptureStderr();
    Buffer o(rwb_import_svg(path("over.svg").c_str()));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(rwb_other_error(o.b), 14);
    EXPECT_EQ(o.b->zqtot, 0);
    std::string moves;
    for (int i = 0; i < 33000; ++i)
        moves += "M1 1 ";
    writeFile(path("moves.svg"), svgDoc("<path d=\"" + moves + "\"/>"));
    testing::internal::CaptureStderr();
    Buffer mv(rwb_import_svg(path("moves.svg").c_str()));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(rwb_other_error(mv.b), 14);
}

// The export of many glyphs writes the same files as the single export,
// each through its own temporary file (none is left, a failed one leaves
// its target as it was), and syncs once at the end.
TEST_F(RwbSvg, ManyGlyphsExportSyncedOnceAtTheEnd)
{
    Buffer q;
    load(q.b, {{12, 0, 0}, {14, 0, 100}, {13, 100, 100}, {14, 100, 0}, {13, 0, 0}}, RWBS_KXY_QQ, 1000);
    Buffer z;
    load(z.b, {{12, 0, 0}, {13, 300, 0}, {13, 300, 200}, {13, 0, 0}}, RWBS_KXY_ZQ, 2048);
    const std::string many = dir + "/many";
    ASSERT_EQ(mkdir(many.c_str(), 0700), 0);
    struct Case {
        rwb_data *b;
        int kind;
        const char *name;
    };
    const Case cases[] = {{q.b, 1, "q1"}, {q.b, 2, "q2"}, {z.b, 1, "z1"}, {z.b, 2, "z2"}};
    for (const Case &c : cases) {
        const std::string one = path((std::string(c.name) + ".svg").c_str());
        const std::string batch = many + "/" + c.name + ".svg";
        ASSERT_EQ(rwb_export_svg(c.b, c.kind, 750, -250, "F", c.name, one.c_str()), 0);
        ASSERT_EQ(rwb_export_svg_unsynced(c.b, c.kind, 750, -250, "F", c.name, batch.c_str()), 0);
        EXPECT_EQ(readFile(batch), readFile(one)) << c.name;
    }
    writeFile(many + "/bad.svg", "before");
    Buffer bad;
    load(bad.b, {{12, 0, 0}, {16, 10, 10}, {13, 20, 0}, {13, 0, 0}}, RWBS_KXY_QQ, 1000);
    testing::internal::CaptureStderr();
    EXPECT_EQ(rwb_export_svg_unsynced(bad.b, 2, 750, -250, "F", "b", (many + "/bad.svg").c_str()), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(readFile(many + "/bad.svg"), "before");
    EXPECT_EQ(rwb_export_svg_sync(many.c_str()), 0);
    // Only the five targets are in the folder: no temporary file stays. Each
    // new file has the mode the file-creation mask gives (not mkstemp's 0600).
    const mode_t mask = umask(0);
    umask(mask);
    int files = 0;
    if (DIR *d = opendir(many.c_str())) {
        while (dirent *e = readdir(d)) {
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                continue;
            ++files;
            struct stat st;
            ASSERT_EQ(stat((many + "/" + e->d_name).c_str(), &st), 0);
            if (std::strcmp(e->d_name, "bad.svg") != 0) {
                EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask) << e->d_name;
            }
        }
        closedir(d);
    }
    EXPECT_EQ(files, 5);
    EXPECT_EQ(rwb_export_svg_sync("/nonexistent-dir"), 1);
    EXPECT_EQ(rwb_export_svg_sync(nullptr), 1);
}

} // namespace test_rwbsvg
} // namespace
