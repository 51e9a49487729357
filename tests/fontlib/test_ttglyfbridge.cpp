/*
 * Checks the bridge from glyph records to labelled point lists and character boxes, for TrueType
 * and CFF outlines. Small records with known results come first, then whole fonts are compared
 * with what fontTools reads. For TrueType the points are taken along two routes, straight into
 * caller arrays with getglyfdata and through ttglyfInit into the outline buffer, and both must
 * yield the same labels and closing points. For CFF one open context serves all glyphs, and
 * parseCff builds the expected list from a line of text. The box functions look up the glyph by
 * Unicode value first and then measure it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "rwbdata.h"
#include "sfnt.h"
#include "glyftables.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttglyf.h"
#include "ttglyfbridge.h"
#include "ttutil.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttglyfbridge {

using namespace velmotest;

namespace {

typedef std::vector<uint8_t> Bytes;

// Runs getglyfdata on a record and keeps the filled arrays. last is the index of the last point
// written, not a count, and -1 after a failure. The vectors start out zeroed, so an entry the call
// did not touch reads as 0.
struct Points {
    std::vector<uint8_t> flag;
    std::vector<int16_t> kenn;
    std::vector<float> x, y;
    int32_t last = 0;
    int16_t status = 0;
    Points(const Bytes &g, int32_t capacity = 64)
        : flag(capacity), kenn(capacity), x(capacity), y(capacity)
    {
        last = getglyfdata(g.data(), (uint32_t)g.size(), flag.data(), kenn.data(), x.data(), y.data(), capacity,
                           &status);
    }
};

Bytes header(int contours)
{
    Bytes b;
    for (int v : {contours, 0, 0, 100, 100})
        w16(b, v);
    return b;
}

// A TrueType font with its loca model and fontTools' view of every glyph
// (tests/tools/glyf_dump.py).
struct GlyfFont : GlyfTables {
    std::vector<std::string> want;
    // The font is loaded by the base class before the body runs. Any failure here ends with ok
    // false, which a test must check before it uses want.
    explicit GlyfFont(const std::string &name) : GlyfTables(fontPath(name))
    {
        std::string script = std::string(VELMO_TEST_TOOLS) + "/glyf_dump.py";
        std::string dump = tempDir() + "/glyf.txt";
        if (!ok || runCommand(velmotest::fontToolsPython() + " '" + script + "' '" + fontPath(name) + "' '" + dump + "'") != 0) {
            ok = false;
            return;
        }
        std::istringstream in(readFile(dump));
        for (std::string line; std::getline(in, line);)
            want.push_back(line);
        // One line per glyph is what makes want[gid] the line of glyph gid. With any other number
        // of lines the comparisons would match the wrong glyphs.
        ok = numGlyphs() == want.size();
    }
};

} // namespace

TEST(TtGlyfBridge, TriangleAndContours)
{
    // Triangle: (0,0), (100,0), (50,80), all on-curve, long coordinates.
    Bytes t = header(1);
    w16(t, 2);
    w16(t, 0);
    t.insert(t.end(), {0x01, 0x01, 0x01});
    for (int v : {0, 100, -50})
        w16(t, v);
    for (int v : {0, 0, 80})
        w16(t, v);
    Points p(t);
    EXPECT_EQ(p.status, 0);
    // Three points and the closing copy of the first fill the entries 0 to 3. The x deltas 0, 100,
    // -50 add up to 0, 100, 50.
    ASSERT_EQ(p.last, 3);
    // Label 12 opens a contour, and 13 is an on-curve point, here also the closing one.
    EXPECT_EQ(std::vector<int16_t>(p.kenn.begin(), p.kenn.begin() + 4), (std::vector<int16_t>{12, 13, 13, 13}));
    EXPECT_FLOAT_EQ(p.x[2], 50);
    EXPECT_FLOAT_EQ(p.y[2], 80);
    EXPECT_FLOAT_EQ(p.x[3], 0);
    EXPECT_FLOAT_EQ(p.y[3], 0);

    // Two contours of three points; the running position goes on into the second
    // one, whose first point is off-curve.
    Bytes two = header(2);
    w16(two, 2);
    w16(two, 5);
    w16(two, 0);
    two.insert(two.end(), {0x01, 0x01, 0x01, 0x00, 0x01, 0x01});
    for (int v : {10, 0, -10, 100, 0, -10})
        w16(two, v);
    for (int v : {0, 10, 0, 0, 10, 0})
        w16(two, v);
    Points q(two);
    // Six points and two closing copies make 8 entries. The first contour ends at (0, 10), and the
    // closing copy must not move the running position: the delta (100, 0) leads to (100, 10).
    ASSERT_EQ(q.last, 7);
    EXPECT_EQ(std::vector<int16_t>(q.kenn.begin(), q.kenn.begin() + 8),
              (std::vector<int16_t>{12, 13, 13, 13, 12, 13, 13, 14}));
    EXPECT_FLOAT_EQ(q.x[4], 100);
    EXPECT_FLOAT_EQ(q.y[4], 10); // not (100, 0)
    EXPECT_FLOAT_EQ(q.x[7], 100);
    EXPECT_FLOAT_EQ(q.y[7], 10);
    // The closing copy carries the flag of the point it repeats, off-curve here, which is why its
    // label is 14. The same point has label 12 at the start of the contour, so there only the flag
    // tells that it is off-curve.
    EXPECT_EQ(q.flag[7], 0x00);

    // Composite: 0 and nothing written; arrays too small and cut records: -1.
    Bytes comp = header(-1);
    w16(comp, 0);
    w16(comp, 1);
    w16(comp, 0);
    Points c(comp);
    EXPECT_EQ(c.last, 0);
    EXPECT_EQ(c.kenn[0], 0);
    // The triangle has 3 points but needs 4 entries with its closing copy, so a capacity of 3 must
    // fail. Callers have to allow one extra entry per contour.
    Points small(t, 3);
    EXPECT_EQ(small.last, -1);
    EXPECT_EQ(small.status, TT_SYNTAX_ERR);
    for (size_t n = 0; n < t.size(); ++n) {
        Bytes cut(t.begin(), t.begin() + n);
        Points r(cut);
        // What an empty record returns is left open here; only a record cut after its first byte
        // has to fail.
        if (n) {
            EXPECT_EQ(r.last, -1) << n;
        }
    }
}

TEST(TtGlyfBridge, DejaVuPointsAgreeWithFontTools)
{
    GlyfFont gf("DejaVuSans.ttf");
    ASSERT_TRUE(gf.ok);
    const std::vector<std::string> &want = gf.want;
    std::string path = fontPath("DejaVuSans.ttf");
    // The arrays are shared by all glyphs and never cleared, so only the entries up to last belong
    // to the glyph at hand.
    std::vector<uint8_t> flag(4096);
    std::vector<int16_t> kenn(4096);
    std::vector<float> x(4096), y(4096);
    int bad = 0, simple = 0;
    for (uint32_t gid = 0; gid < want.size() && bad < 5; ++gid) {
        // Lines that begin otherwise stand for composites and empty glyphs, for which there is no
        // point list to compare.
        if (want[gid].compare(0, 2, "S ") != 0)
            continue;
        uint32_t len = 0;
        const uint8_t *rec = gf.glyph(gid, &len);
        ASSERT_NE(rec, nullptr);
        int16_t st = 0;
        int32_t last = getglyfdata(rec, len, flag.data(), kenn.data(), x.data(), y.data(), 4096, &st);
        ASSERT_EQ(st, 0) << gid;
        // The fontTools view: end points, then "x,y,on" per point.
        std::istringstream w(want[gid].substr(2));
        std::vector<int> ends;
        std::string tok;
        while (w >> tok && tok != "|")
            ends.push_back(std::stoi(tok));
        std::ostringstream ours;
        // k runs through the bridge's output and ends through the points of the font. They drift
        // apart by one entry per contour because of the closing copies: with ends 2 and 5 the
        // second contour starts at point 3 but at entry 4.
        int32_t k = 0;
        int start = 0;
        for (size_t ci = 0; ci < ends.size(); ++ci) {
            int n = ends[ci] - start + 1;
            for (int i = 0; i < n; ++i, ++k) {
                ours << " " << (int)x[k] << "," << (int)y[k] << "," << (flag[k] & 1);
                if (i > 0 && kenn[k] != ((flag[k] & 1) ? TTGLYF_LABEL_ON : TTGLYF_LABEL_OFF))
                    ADD_FAILURE() << "glyph " << gid << ": label";
                if (i == 0 && kenn[k] != TTGLYF_LABEL_FIRST)
                    ADD_FAILURE() << "glyph " << gid << ": first point not labelled 12";
            }
            // The closing copy of the first point.
            if (n > 0) {
                // After the loop k stands on the closing copy, so k - n is the contour's first
                // point.
                if (x[k] != x[k - n] || y[k] != y[k - n])
                    ADD_FAILURE() << "glyph " << gid << ": contour not closed";
                ++k;
            }
            start = ends[ci] + 1;
        }
        EXPECT_EQ(last, k - 1) << gid;
        // Cuts out the text between the two bars, which are the points without end points and
        // instructions. Both sides keep the blank before each point, so the strings can be
        // compared as they are.
        std::string theirs = want[gid].substr(want[gid].find('|') + 1);
        theirs = theirs.substr(0, theirs.find(" |"));
        if (ours.str() != theirs) {
            ADD_FAILURE() << "glyph " << gid << "\n ours:" << ours.str() << "\n fontTools:" << theirs;
            ++bad;
        }
        ++simple;
    }
    // Makes sure the loop did compare glyphs and did not pass because it skipped nearly all of
    // them.
    EXPECT_GT(simple, 3000);
    SfntDataPtr f = gf.font;

    // Boxes by Unicode value: 'A' as fontTools reads it, an unmapped value gives glyph 0.
    int32_t x0 = -1, x1 = -1, y0 = -1, y1 = -1, status = -1;
    get_character_extrema(f, 'A', &x0, &x1, &y0, &y1, &status);
    EXPECT_EQ(status, 0);
    std::string box = tempDir() + "/box.txt";
    ASSERT_EQ(runCommand(velmotest::fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; f = TTFont(sys.argv[1]); "
                         "g = f['glyf'][f.getBestCmap()[65]]; h = f['glyf'][f.getGlyphOrder()[0]]; "
                         "print(g.xMin, g.xMax, g.yMin, g.yMax, h.xMin, h.xMax, h.yMin, h.yMax)\" '" +
                         path + "' > '" + box + "'"),
              0);
    std::istringstream bi(readFile(box));
    // The first four numbers are the box of 'A', the last four that of glyph 0.
    int v[8];
    for (int &i : v)
        bi >> i;
    EXPECT_EQ(x0, v[0]);
    EXPECT_EQ(x1, v[1]);
    EXPECT_EQ(y0, v[2]);
    EXPECT_EQ(y1, v[3]);
    get_character_extrema(f, 0xE0FF, &x0, &x1, &y0, &y1, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(x0, v[4]);
    EXPECT_EQ(y1, v[7]);

    // A CFF font has no glyf: status 1, box 0, the warning printed.
    SfntDataPtr o = nullptr;
    ASSERT_EQ(SfntRead(&o, fontPath("FreeSerif.otf").c_str()), 0);
    // The warning is compared as a whole line, so the output must be captured before the call.
    testing::internal::CaptureStdout();
    get_character_extrema(o, 'A', &x0, &x1, &y0, &y1, &status);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning: cannot get GLYPH_DATA_TABLE  !!!\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(x1, 0);
    SfntDispos(&o);
}

TEST(TtGlyfBridge, ExtremaWithoutFormat4)
{
    // A font whose cmap has only a format 6 subtable.
    Bytes cmap;
    w16(cmap, 0);
    w16(cmap, 1);
    w16(cmap, 1);
    w16(cmap, 0);
    // Offset of the subtable from the start of cmap: 4 bytes of table header and 8 of the single
    // encoding record.
    w32(cmap, 12);
    w16(cmap, 6);
    w16(cmap, 12);
    w16(cmap, 0);
    // The subtable starts at code 65 with one entry that maps 'A' to glyph 1. The character is
    // thus in the font, and the failure below comes from the subtable's format and not from a gap
    // in the mapping.
    w16(cmap, 65);
    w16(cmap, 1);
    w16(cmap, 1);
    Bytes glyph = header(0);
    w16(glyph, 0);
    std::string g((const char *)glyph.data(), glyph.size());
    // Short offsets are halved: the 12-byte glyph gives 0, 6, 6. Glyph 0 has a record without
    // contours, and glyph 1 is empty.
    std::string loca = bytes16(0) + bytes16((uint16_t)(g.size() / 2)) + bytes16((uint16_t)(g.size() / 2));
    std::string font = makeFont({{"cmap", std::string((const char *)cmap.data(), cmap.size())},
                                 {"glyf", g + g},
                                 {"head", headTable()},
                                 {"hhea", hheaTable()},
                                 {"loca", loca},
                                 {"maxp", maxpTable(2)}});
    std::string path = tempDir() + "/nofmt4.ttf";
    writeFile(path, font);
    SfntDataPtr f = nullptr;
    ASSERT_EQ(SfntRead(&f, path.c_str()), 0);
    int32_t x0 = -1, x1 = -1, y0 = -1, y1 = -1, status = -1;
    get_character_extrema(f, 'A', &x0, &x1, &y0, &y1, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(y1, 0);
    // The lookup both box functions share finds no glyph either.
    uint32_t gid = 7;
    EXPECT_EQ(get_character_glyph(f, 'A', &gid), 1);
    // A failed lookup leaves the caller's number alone, so the returned status has to be checked
    // before gid is used.
    EXPECT_EQ(gid, 7u);
    SfntDispos(&f);
}

namespace {

// One glyph as fontTools reads it. The box is in the order xMin, yMin, xMax, yMax, unlike the
// argument order of the bridge functions.
struct CffGlyph {
    std::string name;
    int adv;
    double box[4];
    std::vector<int16_t> k;
    std::vector<double> x, y;
};

// The BE point list of a fontTools outline: labels 12, 13, 14/14/15; contours of
// fewer than 3 points dropped; each contour closed on its first point.
CffGlyph parseCff(const std::string &line)
{
    CffGlyph g;
    std::istringstream in(line);
    in >> g.name >> g.adv >> g.box[0] >> g.box[1] >> g.box[2] >> g.box[3];
    std::string tok;
    in >> tok; // |
    size_t start = 0;
    bool open = false;
    // Ends the contour that began at index start. The open flag makes a second call harmless: Z
    // closes the contour, and the M that follows or the end of the line calls this again.
    auto close = [&]() {
        if (!open)
            return;
        if (g.k.size() - start < 3) {
            g.k.resize(start);
            g.x.resize(start);
            g.y.resize(start);
        } else if (g.x.back() != g.x[start] || g.y.back() != g.y[start]) {
            // A closing point is added only when the outline does not already end where it began.
            // It is a straight line back, so it gets 13 even after a curve.
            g.k.push_back(13);
            g.x.push_back(g.x[start]);
            g.y.push_back(g.y[start]);
        }
        open = false;
    };
    while (in >> tok) {
        // A curve brings three coordinate pairs, Z none, and a move or line one.
        int n = tok == "C" ? 3 : tok == "Z" ? 0 : 1;
        if (tok == "M") {
            close();
            start = g.k.size();
            open = true;
        }
        if (tok == "Z")
            close();
        for (int i = 0; i < n; ++i) {
            double px, py;
            in >> px >> py;
            // The first two pairs of a curve are control points, 14, and the third is its end on
            // the curve, 15. One C therefore adds the labels 14, 14, 15.
            g.k.push_back(tok == "M" ? 12 : tok == "L" ? 13 : i < 2 ? 14 : 15);
            g.x.push_back(px);
            g.y.push_back(py);
        }
    }
    close();
    return g;
}

} // namespace

// Every glyph of FreeSerif through the CFF bridge: the points, advance, box and
// name of an independent reader.
TEST(TtGlyfBridge, FreeSerifCffGlyphsAgreeWithFontTools)
{
    std::string path = fontPath("FreeSerif.otf");
    ASSERT_FALSE(path.empty());
    std::vector<std::string> lines = fontToolsCffGlyphLines(path);
    // Stops early if the dump is short, as the loop runs over the lines and would otherwise pass
    // after a few glyphs.
    ASSERT_GT(lines.size(), 5000u);

    cffRecovery rec = {0, 0};
    int32_t st = -1;
    cffuncCtx *pc = cff_ctx_new(path.c_str(), &st, nullptr, &rec);
    ASSERT_NE(pc, nullptr);
    const int32_t cap = 20000;
    std::vector<int16_t> k(cap);
    std::vector<float> x(cap), y(cap);
    int bad = 0;
    for (uint32_t gid = 0; gid < lines.size() && bad < 5; ++gid) {
        CffGlyph want = parseCff(lines[gid]);
        int32_t n = -1, lsb, rsb, w, x0, x1, y0, y1;
        char name[128];
        ASSERT_EQ(get_one_otf_glyph_fast(pc, gid, k.data(), x.data(), y.data(), cap, &n, &lsb, &rsb, &w, &x0, &x1,
                                         &y0, &y1, name, sizeof name),
                  0)
            << gid;
        std::string d;
        if (name != want.name)
            d += " name " + std::string(name);
        // The side bearings have no column in the dump, so they are checked against the bridge's
        // own box: the left one is xMin, the right one the advance minus xMax.
        if (w != want.adv || rsb != w - x1 || lsb != x0)
            d += " metrics";
        // The bridge returns whole numbers and the reader fractions, so a difference of up to 1 is
        // rounding. For a glyph without points the box is not compared.
        if (n > 0 && (std::abs(x0 - want.box[0]) > 1 || std::abs(y0 - want.box[1]) > 1 ||
                      std::abs(x1 - want.box[2]) > 1 || std::abs(y1 - want.box[3]) > 1))
            d += " box " + std::to_string(x0) + " " + std::to_string(y0) + " " + std::to_string(x1) + " " +
                 std::to_string(y1);
        // The sizes come first, because the loop below indexes both lists by i. It ends at the
        // first point that differs, so one report holds one point.
        if ((size_t)n != want.k.size()) {
            d += " points " + std::to_string(n) + " vs " + std::to_string(want.k.size());
        } else {
            for (int32_t i = 0; i < n && d.empty(); ++i)
                if (k[i] != want.k[i] || std::abs(x[i] - want.x[i]) > 1e-3 || std::abs(y[i] - want.y[i]) > 1e-3)
                    d += " point " + std::to_string(i) + ": " + std::to_string(k[i]) + " " + std::to_string(x[i]) +
                         "," + std::to_string(y[i]) + " vs " + std::to_string(want.k[i]) + " " +
                         std::to_string(want.x[i]) + "," + std::to_string(want.y[i]);
        }
        if (!d.empty()) {
            ADD_FAILURE() << "glyph " << gid << ":" << d;
            ++bad;
        }
    }
    // A glyph index past the font is a failure, not an empty glyph.
    int32_t n = -1;
    // The metrics, the box and the name are passed as null, so a caller who wants only the points
    // need not supply them. The error leaves n at -1.
    EXPECT_NE(get_one_otf_glyph_fast(pc, 60000, k.data(), x.data(), y.data(), cap, &n, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, 0),
              0);
    EXPECT_EQ(n, -1);
    // Arrays too small.
    EXPECT_EQ(get_one_otf_glyph_fast(pc, 36, k.data(), x.data(), y.data(), 3, &n, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, 0),
              TT_SYNTAX_ERR);
    // The failed calls above are included: a bad glyph index or a small array must come back as a
    // plain status and not set fired.
    EXPECT_FALSE(rec.fired);
    cff_ctx_delete(pc);

    // The whole-file entry and the box by Unicode value.
    int32_t lsb, rsb, w, x0, x1, y0, y1;
    char name[64];
    ASSERT_EQ(get_one_otf_glyph(path.c_str(), 36, k.data(), x.data(), y.data(), cap, &n, &lsb, &rsb, &w, &x0, &x1,
                                &y0, &y1, name, sizeof name, nullptr),
              0);
    CffGlyph g36 = parseCff(lines[36]);
    EXPECT_EQ(name, g36.name);
    EXPECT_EQ((size_t)n, g36.k.size());
    // This font has TrueType outlines and no CFF data, so the call must report an error.
    EXPECT_NE(get_one_otf_glyph(fontPath("DejaVuSans.ttf").c_str(), 36, k.data(), x.data(), y.data(), cap, &n, &lsb,
                                &rsb, &w, &x0, &x1, &y0, &y1, name, sizeof name, nullptr),
              0);
    SfntDataPtr f = nullptr;
    ASSERT_EQ(SfntRead(&f, path.c_str()), 0);
    int32_t status = -1;
    get_character_extrema_otf(path.c_str(), f, 'A', &x0, &x1, &y0, &y1, &status);
    EXPECT_EQ(status, 0);
    CffGlyph a;
    // The start value is no valid glyph number, so the comparison below fails if no line matches.
    size_t aGid = lines.size();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].compare(0, 2, "A ") == 0) {
            a = parseCff(lines[i]);
            aGid = i;
        }
    // The glyph the box is measured on: the one fontTools names "A".
    uint32_t gid = 0;
    EXPECT_EQ(get_character_glyph(f, 'A', &gid), 0);
    EXPECT_EQ(gid, aGid);
    // Only xMin and yMax are compared, again with 1 unit for rounding.
    EXPECT_LE(std::abs(x0 - a.box[0]), 1);
    EXPECT_LE(std::abs(y1 - a.box[3]), 1);
    // Read through a file that is not the font: the glyph read fails, so does the box.
    get_character_extrema_otf(fontPath("DejaVuSans.ttf").c_str(), f, 'A', &x0, &x1, &y0, &y1, &status);
    // The lookup of 'A' in f still works; the path leads to a font without CFF outlines. The box
    // must be zeroed and not keep the values of the good call before.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(x1, 0);
    SfntDispos(&f);
}

namespace {

// A copy of the drawn points, so that draw can free the buffer before it returns.
struct Drawn {
    std::vector<int16_t> k;
    std::vector<float> x, y;
};

// Parses a record and draws it between rwb_draw_begin and rwb_draw_end; the points are read after
// the end call. The record must be a simple glyph, because glyphData is cast without a look at the
// contour count.
Drawn draw(const Bytes &rec)
{
    SfntGlyph g;
    EXPECT_EQ(ttglyfInit(&g, rec.data(), (uint32_t)rec.size()), 0);
    rwb_data *b = rwb_alloc();
    rwb_draw_begin(b);
    EXPECT_EQ(ttglyfRwbDrawSimpleGlyph(b, static_cast<SfntSimpleGlyph *>(g.glyphData)), 0);
    rwb_draw_end(b);
    Drawn d;
    for (int32_t i = 0; i < b->zqtot; ++i) {
        d.k.push_back(b->k[i]);
        d.x.push_back(b->x[i]);
        d.y.push_back(b->y[i]);
    }
    rwb_free(&b);
    ttglyfExit(&g);
    return d;
}

} // namespace

TEST(TtGlyfBridge, DrawingIntoTheOutlineBuffer)
{
    // Two contours of three points; the second starts at (100, 10) and its first
    // point is off-curve: it is closed with a control point.
    Bytes two = header(2);
    w16(two, 2);
    w16(two, 5);
    w16(two, 0);
    two.insert(two.end(), {0x01, 0x01, 0x01, 0x00, 0x01, 0x01});
    for (int v : {10, 0, -10, 100, 0, -10})
        w16(two, v);
    for (int v : {0, 10, 0, 0, 10, 0})
        w16(two, v);
    Drawn d = draw(two);
    // The outline matches the one in TriangleAndContours, and so do the labels: both routes must
    // treat an off-curve start in the same way.
    EXPECT_EQ(d.k, (std::vector<int16_t>{12, 13, 13, 13, 12, 13, 13, 14}));
    EXPECT_FLOAT_EQ(d.x[4], 100);
    EXPECT_FLOAT_EQ(d.y[4], 10);
    EXPECT_FLOAT_EQ(d.x[7], 100);
    EXPECT_FLOAT_EQ(d.y[7], 10);
    EXPECT_FLOAT_EQ(d.x[3], 10);
    EXPECT_FLOAT_EQ(d.y[3], 0);
    // Nothing without points, and a null glyph or buffer is accepted.
    EXPECT_EQ(ttglyfRwbDrawSimpleGlyph(nullptr, nullptr), 0);
    // A zeroed glyph has null arrays and zero counts, and drawing it leaves the buffer without
    // points.
    SfntSimpleGlyph empty = {};
    rwb_data *b = rwb_alloc();
    rwb_draw_begin(b);
    EXPECT_EQ(ttglyfRwbDrawSimpleGlyph(b, &empty), 0);
    rwb_draw_end(b);
    EXPECT_EQ(b->zqtot, 0);
    // A contour range outside the points stops the drawing.
    SfntGlyphPoint pts[2] = {{5, 5, 1}, {1, 0, 1}};
    SfntGlyphContour cnt[2] = {{0, 1}, {2, 4}};
    SfntSimpleGlyph bad = {};
    bad.Contours = {2, cnt};
    bad.Points = {2, pts};
    rwb_draw_begin(b);
    ttglyfRwbDrawSimpleGlyph(b, &bad);
    rwb_draw_end(b);
    // The first contour covers points 0 and 1 and gives 3 entries with its closing copy. The
    // second claims 2 to 4 while only 2 points exist, so it adds nothing.
    EXPECT_EQ(b->zqtot, 3);
    rwb_free(&b);
}

// Every simple glyph of DejaVuSans drawn through the bridge has fontTools' points,
// each contour closed on its first point.
TEST(TtGlyfBridge, DejaVuDrawnGlyphsAgreeWithFontTools)
{
    GlyfFont gf("DejaVuSans.ttf");
    ASSERT_TRUE(gf.ok);
    const std::vector<std::string> &want = gf.want;
    int bad = 0, drawn = 0;
    for (uint32_t gid = 0; gid < want.size() && bad < 5; ++gid) {
        if (want[gid].compare(0, 2, "S ") != 0)
            continue;
        uint32_t len = 0;
        const uint8_t *rec = gf.glyph(gid, &len);
        ASSERT_NE(rec, nullptr);
        Drawn d = draw(Bytes(rec, rec + len));
        // Expected from fontTools: per contour its points, then the first again.
        std::istringstream w(want[gid].substr(2));
        std::vector<int> ends;
        std::string tok;
        // The line has the end points up to the first bar and the points up to the second; the
        // instructions behind that are not read.
        while (w >> tok && tok != "|")
            ends.push_back(std::stoi(tok));
        std::vector<int> px, py, on;
        while (w >> tok && tok != "|") {
            int a, b, c;
            sscanf(tok.c_str(), "%d,%d,%d", &a, &b, &c);
            px.push_back(a);
            py.push_back(b);
            on.push_back(c);
        }
        Drawn e;
        int start = 0;
        for (int end : ends) {
            for (int i = start; i <= end; ++i) {
                // The start gets 12 whether or not it is on the curve. Its flag shows only in the
                // closing copy, which is labelled 13 or 14.
                e.k.push_back(i == start ? 12 : on[i] ? 13 : 14);
                e.x.push_back((float)px[i]);
                e.y.push_back((float)py[i]);
            }
            // A contour without points, whose end lies before its start, gets no closing copy.
            if (end >= start) {
                e.k.push_back(on[start] ? 13 : 14);
                e.x.push_back((float)px[start]);
                e.y.push_back((float)py[start]);
            }
            start = end + 1;
        }
        // Exact comparison of floats works here because the coordinates are whole numbers small
        // enough for a float to hold without rounding.
        if (d.k != e.k || d.x != e.x || d.y != e.y) {
            ADD_FAILURE() << "glyph " << gid << ": " << d.k.size() << " points drawn, " << e.k.size() << " expected";
            ++bad;
        }
        ++drawn;
    }
    EXPECT_GT(drawn, 3000);
}

} // namespace test_ttglyfbridge
} // namespace
