#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "sfnt.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttglyf.h"
#include "ttglyfbridge.h"
#include "ttutil.h"

using namespace velmotest;

namespace {

typedef std::vector<uint8_t> Bytes;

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
    ASSERT_EQ(p.last, 3);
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
    ASSERT_EQ(q.last, 7);
    EXPECT_EQ(std::vector<int16_t>(q.kenn.begin(), q.kenn.begin() + 8),
              (std::vector<int16_t>{12, 13, 13, 13, 12, 13, 13, 14}));
    EXPECT_FLOAT_EQ(q.x[4], 100);
    EXPECT_FLOAT_EQ(q.y[4], 10); // not (100, 0)
    EXPECT_FLOAT_EQ(q.x[7], 100);
    EXPECT_FLOAT_EQ(q.y[7], 10);
    EXPECT_EQ(q.flag[7], 0x00);

    // Composite: 0 and nothing written; arrays too small and cut records: -1.
    Bytes comp = header(-1);
    w16(comp, 0);
    w16(comp, 1);
    w16(comp, 0);
    Points c(comp);
    EXPECT_EQ(c.last, 0);
    EXPECT_EQ(c.kenn[0], 0);
    Points small(t, 3);
    EXPECT_EQ(small.last, -1);
    EXPECT_EQ(small.status, TT_SYNTAX_ERR);
    for (size_t n = 0; n < t.size(); ++n) {
        Bytes cut(t.begin(), t.begin() + n);
        Points r(cut);
        if (n) {
            EXPECT_EQ(r.last, -1) << n;
        }
    }
}

TEST(TtGlyfBridge, DejaVuPointsAgreeWithFontTools)
{
    std::string path = fontPath("DejaVuSans.ttf");
    ASSERT_FALSE(path.empty());
    std::string here = __FILE__;
    std::string script = here.substr(0, here.rfind('/')) + "/../tools/glyf_dump.py";
    std::string dump = tempDir() + "/glyf.txt";
    ASSERT_EQ(runCommand("/usr/bin/python3 '" + script + "' '" + path + "' '" + dump + "'"), 0);
    std::istringstream in(readFile(dump));
    std::vector<std::string> want;
    for (std::string line; std::getline(in, line);)
        want.push_back(line);

    SfntDataPtr f = nullptr;
    ASSERT_EQ(SfntRead(&f, path.c_str()), 0);
    SfntDirEntryPtr glyf = nullptr, loca = nullptr, head = nullptr;
    ASSERT_TRUE(SfntGetTabPtr(f, tagOf("glyf"), &glyf));
    ASSERT_TRUE(SfntGetTabPtr(f, tagOf("loca"), &loca));
    ASSERT_TRUE(SfntGetTabPtr(f, tagOf("head"), &head));
    SfntLocaTable lt;
    ASSERT_EQ(ttlocaInit(&lt, loca->ExtTable, loca->length, char2ToInt16(head->ExtTable + 50)), 0);
    ASSERT_EQ(lt.numLocations, want.size() + 1);
    std::vector<uint8_t> flag(4096);
    std::vector<int16_t> kenn(4096);
    std::vector<float> x(4096), y(4096);
    int bad = 0, simple = 0;
    for (uint32_t gid = 0; gid < want.size() && bad < 5; ++gid) {
        if (want[gid].compare(0, 2, "S ") != 0)
            continue;
        uint32_t len = 0;
        const uint8_t *rec = SfntGetExtGlyphByGid(glyf->ExtTable, glyf->length, lt.locations, lt.numLocations, gid,
                                                  &len);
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
                if (x[k] != x[k - n] || y[k] != y[k - n])
                    ADD_FAILURE() << "glyph " << gid << ": contour not closed";
                ++k;
            }
            start = ends[ci] + 1;
        }
        EXPECT_EQ(last, k - 1) << gid;
        std::string theirs = want[gid].substr(want[gid].find('|') + 1);
        theirs = theirs.substr(0, theirs.find(" |"));
        if (ours.str() != theirs) {
            ADD_FAILURE() << "glyph " << gid << "\n ours:" << ours.str() << "\n fontTools:" << theirs;
            ++bad;
        }
        ++simple;
    }
    EXPECT_GT(simple, 3000);
    ttlocaExit(&lt);

    // Boxes by Unicode value: 'A' as fontTools reads it, an unmapped value gives glyph 0.
    int32_t x0 = -1, x1 = -1, y0 = -1, y1 = -1, status = -1;
    get_character_extrema(f, 'A', &x0, &x1, &y0, &y1, &status);
    EXPECT_EQ(status, 0);
    std::string box = tempDir() + "/box.txt";
    ASSERT_EQ(runCommand("/usr/bin/python3 -c \"import sys; from fontTools.ttLib import TTFont; f = TTFont(sys.argv[1]); "
                         "g = f['glyf'][f.getBestCmap()[65]]; h = f['glyf'][f.getGlyphOrder()[0]]; "
                         "print(g.xMin, g.xMax, g.yMin, g.yMax, h.xMin, h.xMax, h.yMin, h.yMax)\" '" +
                         path + "' > '" + box + "'"),
              0);
    std::istringstream bi(readFile(box));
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
    SfntDispos(&f);

    // A CFF font has no glyf: status 1, box 0, the warning printed.
    SfntDataPtr o = nullptr;
    ASSERT_EQ(SfntRead(&o, fontPath("FreeSerif.otf").c_str()), 0);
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
    w32(cmap, 12);
    w16(cmap, 6);
    w16(cmap, 12);
    w16(cmap, 0);
    w16(cmap, 65);
    w16(cmap, 1);
    w16(cmap, 1);
    Bytes glyph = header(0);
    w16(glyph, 0);
    std::string g((const char *)glyph.data(), glyph.size());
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
    SfntDispos(&f);
}
