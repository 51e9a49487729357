// Whole fonts written from the glyph store after every glyph was edited
// without change: fontTools reads each glyph where the source has it (CFF
// exactly, 'glyf' point by point within its rounding), ots-sanitize accepts
// the fonts. The sweeps run in the plain build only (their cost under the
// sanitizers would pass the test budget; the write roads they cover have
// their single-glyph cases under the sanitizers in test_ugl).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cfftest.h"
#include "fonttables.h"
#include "rwbdata.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ugl.h"
#include "ugltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_uglwrite {

using namespace velmotest;

namespace {

// A glyph without its contours of a lone start point (a moveto with nothing
// drawn), which the store does not write; its box then from its path.
RecGlyph withoutLoneMoves(const RecGlyph &g)
{
    RecGlyph r = g;
    r.ops.clear();
    r.pts.clear();
    size_t p = 0;
    bool dropped = false;
    for (size_t i = 0; i < g.ops.size(); i++) {
        const size_t n = g.ops[i] == 'C' ? 6 : 2;
        if (g.ops[i] == 'M' && (i + 1 == g.ops.size() || g.ops[i + 1] == 'M')) {
            dropped = true;
        } else {
            r.ops.push_back(g.ops[i]);
            r.pts.insert(r.pts.end(), g.pts.begin() + (long)p, g.pts.begin() + (long)(p + n));
        }
        p += n;
    }
    if (dropped && !r.pts.empty()) {
        // The curves of these glyphs have their extremes at their points.
        r.box[0] = r.box[2] = r.pts[0];
        r.box[1] = r.box[3] = r.pts[1];
        for (size_t i = 0; i + 1 < r.pts.size(); i += 2) {
            r.box[0] = std::min(r.box[0], r.pts[i]), r.box[2] = std::max(r.box[2], r.pts[i]);
            r.box[1] = std::min(r.box[1], r.pts[i + 1]), r.box[3] = std::max(r.box[3], r.pts[i + 1]);
        }
    }
    return r;
}

#ifdef VELMO_TEST_SANITIZED
#define SKIP_UNDER_SANITIZERS() GTEST_SKIP() << "whole-font sweep: plain build only"
#else
#define SKIP_UNDER_SANITIZERS() (void)0
#endif

// Glyph entry g loaded as the editor loads it and stored back unchanged.
void editWithoutChange(UGL *p, int32_t g)
{
    rwb_data *o = uglIndexRwbDataAlloc(p, g, 3);
    ASSERT_TRUE(o);
    const int32_t st = uglIndexSetRwb(p, g, o, 1);
    EXPECT_TRUE(st == 0 || st == -1) << "glyph " << g << " status " << st;
    uglIndexRwbDataCheckFree(p, g, &o);
}

// A store over the 'CFF ' table of a font with its 'hmtx' side bearings.
void cffStore(const std::string &path, Store *s)
{
    auto t = fontTables(path);
    ASSERT_EQ(uglExtIntCff(u8(t["CFF "]), (uint32_t)t["CFF "].size(), &s->p), 0);
    ASSERT_EQ(uglLoadExtHVmtx(s->p, u8(t["hmtx"]), (uint32_t)t["hmtx"].size(), nullptr, 0), 0);
}

// The written 'CFF ' in a copy of the font; its path.
std::string cffFont(const std::string &path, const uint8_t *cff, uint32_t len)
{
    std::string dir = tempDir();
    EXPECT_TRUE(writeFile(dir + "/new.cff", std::string((const char *)cff, len)));
    EXPECT_EQ(runCommand(velmotest::fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/cff_replace.py' '" + path +
                         "' 0 '" + dir + "/new.cff' '" + dir + "/new.otf'"),
              0);
    return dir + "/new.otf";
}

// A store over the 'glyf' data of a font, every glyph (or those listed)
// edited without change, written into a copy of the font; its path.
std::string glyfNoOpWrite(const std::string &path, const std::vector<std::string> &names = {})
{
    auto t = fontTables(path);
    const int16_t format = (int16_t)be16(t["head"], 50);
    Store s;
    EXPECT_EQ(uglExtIntGlyfData(u8(t["glyf"]), (uint32_t)t["glyf"].size(), u8(t["loca"]), (uint32_t)t["loca"].size(),
                                format, be16(t["head"], 18), &s.p),
              0);
    if (!s.p)
        return "";
    EXPECT_EQ(uglLoadExtHVmtx(s.p, u8(t["hmtx"]), (uint32_t)t["hmtx"].size(), nullptr, 0), 0);
    std::vector<int32_t> edit;
    if (names.empty()) {
        for (int32_t g = 0; g < (int32_t)uglNumberOfGlyphEntries(s.p); g++)
            edit.push_back(g);
    } else {
        std::string ids = fontToolsEval(path, "' '.join(str(f.getGlyphID(n)) for n in " + [&] {
            std::string l = "[";
            for (auto &n : names)
                l += "'" + n + "',";
            return l + "]";
        }() + ")");
        std::istringstream in(ids);
        int32_t g;
        while (in >> g)
            edit.push_back(g);
        EXPECT_EQ(edit.size(), names.size());
    }
    for (int32_t g : edit)
        editWithoutChange(s.p, g);
    WrittenGlyfTables w;
    testing::internal::CaptureStdout();
    const int32_t st = uglIntExtGlyfData(s.p, 0, &w.glyf, &w.gl, &w.loca, &w.ll, &w.format, &w.upm);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(st, 0);
    if (st)
        return "";
    t["glyf"] = std::string((const char *)w.glyf, w.gl);
    t["loca"] = std::string((const char *)w.loca, w.ll);
    put16(t["head"], 50, (uint16_t)w.format);
    std::vector<std::pair<std::string, std::string>> v(t.begin(), t.end());
    std::string out = tempDir() + "/glyf.ttf";
    EXPECT_TRUE(writeFile(out, makeFont(v)));
    return out;
}

// fontTools' comparison of two fonts' 'glyf' points: the differing glyphs
// (name and reason), and the count of glyphs compared.
int glyfDiffering(const std::string &orig, const std::string &written, double tol,
                  const std::vector<std::string> &names, std::string *report, int *compared)
{
    std::string file = tempDir() + "/cmp.txt", list;
    for (auto &n : names)
        list += " '" + n + "'";
    std::ostringstream cmd;
    cmd << velmotest::fontToolsPython() + " '" << VELMO_TEST_TOOLS << "/glyf_points_compare.py' '" << orig << "' '" << written
        << "' " << tol << list << " > '" << file << "'";
    EXPECT_EQ(runCommand(cmd.str()), 0);
    *report = readFile(file);
    size_t last = report->rfind('\n', report->size() >= 2 ? report->size() - 2 : 0);
    int n = -1, bad = -1;
    if (sscanf(report->c_str() + (last == std::string::npos ? 0 : last + 1), "%d %d", &n, &bad) != 2)
        ADD_FAILURE() << *report;
    *compared = n;
    return bad;
}

} // namespace

// Every glyph of a CFF font edited without change comes back at exactly its
// coordinates: the outline is written where it is, whatever the 'hmtx' side
// bearing (the extreme of the curves) or a lone point (FreeMonoBold's
// coproduct, not written) says about its left edge.
namespace {
class UglWriteSweepCff : public testing::TestWithParam<const char *> {};
}  // namespace

TEST_P(UglWriteSweepCff, GlyphsEditedWithoutChangeStayPut)
{
    SKIP_UNDER_SANITIZERS();
    {
        const char *file = GetParam();
        const std::string path = fontPath(file);
        Store s;
        cffStore(path, &s);
        ASSERT_TRUE(s.p);
        for (int32_t g = 0; g < (int32_t)uglNumberOfGlyphEntries(s.p); g++)
            editWithoutChange(s.p, g);
        uint8_t *out = nullptr;
        uint32_t len = 0;
        testing::internal::CaptureStdout();
        const int32_t st = uglIntExtCff(s.p, UGL_WRITE_NOHINTS, &out, &len);
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(st, 0);
        const std::string font = cffFont(path, out, len);
        free(out);
        EXPECT_TRUE(otsSanitizes(font));
        auto ref = cffReference(path, 0, 1), got = cffReference(font, 0, 1);
        ASSERT_EQ(ref.size(), got.size());
        int bad = 0;
        for (auto &kv : ref) {
            RecGlyph want = withoutLoneMoves(kv.second);
            RecGlyph have = got[kv.first];
            // Outline and width only: the names and FD are not the subject.
            have.label = want.label;
            std::string d = compareGlyph(want, have, 1e-3, 1e-3);
            if (!d.empty() && ++bad <= 5)
                ADD_FAILURE() << file << " glyph " << kv.first << " " << want.label << ": " << d;
        }
        EXPECT_EQ(bad, 0) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, UglWriteSweepCff, testing::Values("FreeSerif.otf", "FreeMonoBold.otf"),
                         [](const testing::TestParamInfo<const char *> &i) {
                             std::string n = i.param;
                             return n.substr(0, n.find('.'));
                         });

// Every glyph of DejaVuSans edited without change: fontTools reads every
// point of the original (explicit on-curve points between two control
// points stay, unless they are their exact midpoint) at its place,
// composites written as outlines within the rounding of their scaled parts.
TEST(UglWriteSweep, GlyfGlyphsEditedWithoutChangeKeepTheirPoints)
{
    SKIP_UNDER_SANITIZERS();
    const std::string path = fontPath("DejaVuSans.ttf");
    const std::string font = glyfNoOpWrite(path);
    ASSERT_FALSE(font.empty());
    EXPECT_TRUE(otsSanitizes(font));
    std::string report;
    int compared = 0;
    EXPECT_EQ(glyfDiffering(path, font, 0.5, {}, &report, &compared), 0) << report.substr(0, 3000);
    EXPECT_GT(compared, 6000);
    // The glyphs found moved or thinned: each exactly.
    const std::vector<std::string> exact = {"uni0EB0", "nine", "parenleft", "uni0298"};
    EXPECT_EQ(glyfDiffering(path, font, 0, exact, &report, &compared), 0) << report;
}

// A composite written as an outline keeps every component where the
// composite places it.
TEST(UglWriteSweep, CompositeWrittenAsOutlineStaysPut)
{
    SKIP_UNDER_SANITIZERS();
    const std::string path = fontPath("DejaVuSansCondensed.ttf");
    const std::vector<std::string> names = {"onequarter", "onehalf", "threequarters", "Aacute", "uni01C4"};
    const std::string font = glyfNoOpWrite(path, names);
    ASSERT_FALSE(font.empty());
    EXPECT_TRUE(otsSanitizes(font));
    std::string report;
    int compared = 0;
    EXPECT_EQ(glyfDiffering(path, font, 0.5, names, &report, &compared), 0) << report;
    EXPECT_EQ(compared, (int)names.size());
}

// The 'loca' format follows the 'glyf' written: short offsets (half the
// byte offset in 16 bits) reach 128 KB, so DejaVu Serif Bold's 254 KB of
// outlines need the long form and DejaVu Sans ExtraLight's 100 KB take the
// short one. fontTools reads every glyph of both at its place.
TEST(UglWrite, LocaFormatFollowsTheGlyfWritten)
{
    const struct {
        const char *file;
        uint16_t format;
    } cases[] = {{"DejaVuSerif-Bold.ttf", 1}, {"DejaVuSans-ExtraLight.ttf", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = fontPath(c.file);
        const std::string font = glyfNoOpWrite(path, {"A", "g", "ampersand"});
        ASSERT_FALSE(font.empty());
        auto t = fontTables(font);
        const size_t glyf = t["glyf"].size();
        EXPECT_GT(glyf, c.format ? 131072u : 65536u);
        EXPECT_LT(glyf, c.format ? 262144u : 131072u);
        EXPECT_EQ(be16(t["head"], 50), c.format);
        EXPECT_EQ(t["loca"].size(), (be16(t["maxp"], 4) + 1u) * (c.format ? 4u : 2u));
        EXPECT_TRUE(otsSanitizes(font));
        std::string report;
        int compared = 0;
        EXPECT_EQ(glyfDiffering(path, font, 0.5, {}, &report, &compared), 0) << report.substr(0, 3000);
        EXPECT_GT(compared, 2000);
    }
}

} // namespace test_uglwrite
} // namespace
