// VTT talk programs: the commands of small characters, CVT numbers by
// character group, and the talk of every DejaVuSans glyph parsed with a
// grammar of the command formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "outlinefonts.h"
#include "stemtest.h"
#include "testfonts.h"
#include "zchartest.h"
#include "ttinstrautoh.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttvtttalk {

using namespace velmotest;

namespace {

typedef ZPoint P;

// A closed character whose VTT talk can be read.
struct ZChar : ClosedChar {
    using ClosedChar::ClosedChar;
    std::string talk(ZZ_TABLES *t = nullptr, uint16_t group = 0)
    {
        Ucode uc = {};
        uc.vttGroup = group;
        EXPECT_EQ(0, SfntVttProgram(t, z, &uc));
        std::string s(uc.pVttTalk ? uc.pVttTalk : "", uc.vttLength);
        free(uc.pVttTalk);
        return s;
    }
};

} // namespace

TEST(VttTalk, SmallCharacters)
{
    {
        // No code 5 or 10: distances from Z and Y to the outermost points.
        ZChar c({rect(10, 0, 110, 100)});
        c.rec(1, {1});
        EXPECT_EQ("YAnchor(1)\rXDist(4,0)\rXDist(5,2)\rSmooth()\r", c.talk());
    }
    {
        // An odd text gets one more carriage return.
        ZChar c({rect(10, 0, 110, 100)});
        c.rec(1, {10 - 9});
        c.rec(6, {3});
        std::string s = c.talk();
        EXPECT_EQ(0u, s.size() % 2);
        EXPECT_EQ("YAnchor(1)\rYAnchor(3)\rXDist(4,0)\rXDist(5,2)\rSmooth()\r\r", s);
    }
    {
        // A code 2 point at the fixed leftmost x is a distance from Z.
        ZChar c({rect(10, 0, 110, 100)});
        c.rec(2, {0});
        EXPECT_EQ("XDist(4,0)\rXDist(5,2)\rSmooth()\r\r", c.talk());
    }
    {
        // A stem with its reference anchored; the anchor's partner segment in the contour.
        ZChar c({rect(10, 0, 110, 100)});
        c.rec(1, {0});
        c.rec(4, {1, 0, 0xFFFF});
        EXPECT_EQ("YAnchor(0)\rYAnchor(3)\rYDist(0,1,>=)\rXDist(4,0)\rXDist(5,2)\rSmooth()\r\r", c.talk());
    }
    {
        // No records at all: no talk.
        ZChar c({rect(10, 0, 110, 100)});
        FreeINSTRUCT(&c.z->pINSTR);
        EXPECT_EQ("", c.talk());
    }
}

TEST(VttTalk, CvtNumbersByGroup)
{
    ZZ_TABLES *t = AllocTABLES();
    ASSERT_EQ(0, AllocRefTab(&t->ZZFogl, 14));
    t->ZZFogl.sNumOfValues = 14;
    t->ZZFogl.asVal[8] = 100;
    t->ZZFogl.asVal[10] = 100;
    ASSERT_EQ(0, AllocRefTab(&t->ZZFort, 100));
    t->ZZFort.sNumOfValues = 96;
    for (int i = 0; i < 96; ++i) t->ZZFort.asTol[i] = -5;
    t->ZZFort.asTol[7] = 0;  // group 2, code 4
    t->ZZFort.asTol[93] = 1; // beyond the group positions
    struct Case {
        uint16_t group;
        uint16_t width;
        std::string link, anchor;
    } cases[] = {
        {2, 0, "YLink(0,1,72,>=)", "YAnchor(1,8)"},
        {3, 0, "YDist(0,1,>=)", "YAnchor(1,10)"},
        {7, 1, "YLink(0,1,158,>=)", "YAnchor(1,10)"},
        {4, 200, "YDist(0,1,>=)", "YAnchor(1)"},
    };
    for (const Case &k : cases) {
        ZChar c({rect(10, 0, 110, 100)});
        c.rec(1, {1});
        c.rec(4, {1, 0, k.width});
        std::string s = c.talk(t, k.group);
        EXPECT_NE(std::string::npos, s.find(k.link + "\r")) << k.group << " " << s;
        EXPECT_NE(std::string::npos, s.find(k.anchor + "\r")) << k.group << " " << s;
    }
    FreeTABLES(t);
    free(t);
}

TEST(VttTalk, OutlineGroupRange)
{
    ZZ_FORMAT *z = AllocFORMAT(5, 10);
    const int16_t nest[5] = {0, 1, 1, 0, 1};
    for (int i = 0; i < 5; ++i) z->CTDR.psContNesting[i] = nest[i];
    z->CTDR.ulNumOfConts = 5;
    struct Case {
        uint32_t cur, first, last;
    } cases[] = {{0, 0, 2}, {1, 0, 3}, {2, 0, 3}, {3, 1, 3}, {4, 3, 4}};
    for (const Case &k : cases) {
        uint32_t a = 99, b = 99;
        contour_indices_to_be_checked(&z->CTDR, k.cur, &a, &b);
        EXPECT_EQ(k.first, a) << k.cur;
        EXPECT_EQ(k.last, b) << k.cur;
    }
    FreeFORMAT(z);
    free(z);
}

TEST(VttTalk, DejaVuSansGrammar)
{
    std::vector<FontGlyph> gs = dejaVuSimpleGlyphs();
    ASSERT_GT(gs.size(), 1000u);
    const std::string n = "(\\d+)";
    const std::regex cmd("YAnchor\\(" + n + "(,(\\d+))?\\)\r|YDist\\(" + n + "," + n + ",>=\\)\r|YLink\\(" + n + "," +
                         n + "," + n + ",>=\\)\r|YDist\\(" + n + "," + n +
                         "\\)( /\\* line in same contour \\*/|   /\\* found another line segment \\*/ | /\\* found "
                         "another line segment \\*/ )\r|XAnchor\\(" + n + "\\)\r|XDist\\(" + n + "," + n +
                         "\\)( /\\* align \\(same contour\\) \\*/| /\\* line in same contour \\*/| /\\* found another "
                         "line segment \\*/)?\r|XDist\\(" + n + "," + n + ",>=\\)(/\\* RELVERTLINE \\*/)?\r|XLink\\(" +
                         n + "," + n + "," + n + ",>=\\)(/\\* RELVERTLINE \\*/)?\r");
    const std::regex num("\\d+");  // compiled once: compiling it for each command was most of the time
    int32_t talks = 0;
    for (size_t gi = 0; gi < gs.size(); ++gi) {
        const FontGlyph &g = gs[gi];
        AutohintQQInput q;
        if (!q.load(g)) continue;
        AutohintParams p = {};
        p.flags = 3;
        p.stemlen = 500;
        p.fogl[AutohintKeyCapHeight] = 1493 * 15000 / 2048;
        float body = 15000;
        ZZ_TABLES *t = nullptr;
        ZZ_FORMAT *z = nullptr;
        if (autohintqq(q.head.data(), q.kh.data(), &q.lk, q.k.data(), q.x.data(), q.y.data(), &body, &p, &t, &z))
            continue;
        Ucode uc = {};
        uc.vttGroup = (uint16_t)(gi % 5);
        ASSERT_EQ(0, SfntSingleAutoh(t, z, 1, &uc));
        EXPECT_EQ(0, uc.SizeOfInstructions);
        std::string s(uc.pVttTalk ? uc.pVttTalk : "", uc.vttLength);
        int32_t points = uc.Points;
        free(uc.pVttTalk);
        free(uc.pLocation);
        FreeTABLES(t);
        free(t);
        FreeFORMAT(z);
        free(z);
        if (s.empty()) continue;
        ++talks;
        ASSERT_EQ(0u, s.size() % 2) << gi;
        EXPECT_EQ(std::string::npos, s.find('\n'));
        std::string body1 = s;
        if (body1.size() >= 2 && body1[body1.size() - 1] == '\r' && body1[body1.size() - 2] == '\r')
            body1.pop_back();
        ASSERT_GE(body1.size(), 9u);
        EXPECT_EQ("Smooth()\r", body1.substr(body1.size() - 9)) << gi;
        body1.resize(body1.size() - 9);
        auto it = std::sregex_iterator(body1.begin(), body1.end(), cmd);
        size_t covered = 0;
        for (; it != std::sregex_iterator(); ++it) {
            ASSERT_EQ(covered, (size_t)it->position()) << gi << ": " << body1.substr(covered, 40);
            covered += (size_t)it->length();
            // Point numbers below the point count plus the two side-bearing points;
            // the tables of autohinted glyphs give no CVT numbers.
            std::string c = it->str();
            std::smatch m;
            std::string rest = c;
            int count = 0;
            while (std::regex_search(rest, m, num)) {
                EXPECT_LT(std::stoi(m.str()), points + 2) << c;
                rest = m.suffix();
                ++count;
            }
            EXPECT_LE(count, c[1] == 'A' ? 1 : 2) << c;
        }
        EXPECT_EQ(covered, body1.size()) << gi;
    }
    EXPECT_GT(talks, 3000);
}

} // namespace test_ttvtttalk
} // namespace
