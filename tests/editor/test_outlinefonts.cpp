// Outline objects of real glyphs (DejaVuSans quadratic, FreeSerif Bezier,
// FreeSerif made ZQ, NotoSansCJK): contour ranges and nesting against
// fontTools, picking every point, block round trips, truncations and byte
// flips; edits stored into the font, saved, read back by fontTools and
// checked by ots-sanitize.
#include <gtest/gtest.h>

#include <QTransform>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "fonttables.h"
#include "outlinefixture.h"
#include "outlinefonts.h"
#include "qttesthelpers.h"
#include "qzynffcharacter.h"
#include "qzynffotf.h"
#include "qzynffotfglyfnode.h"
#include "qzynffselection.h"
#include "qzynoutline.h"
#include "rwbdata.h"
#include "zerozez.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_outlinefonts {

using namespace velmotest;
using namespace outlinetest;
using S = QZYNOutlineSelection;

namespace {

std::unique_ptr<QZYNOutline> load(QZYNffOTF &f, unsigned font, unsigned gid)
{
    QZYNOutline *o = nullptr;
    captureOut([&] { o = f.loadOutline(font, ZYNGlyphIndex(gid), 0, 0, 1.0, 1.0, 0); });
    return std::unique_ptr<QZYNOutline>(o);
}

// The outline as a ZQ outline (the store's conversion of a copy).
std::unique_ptr<QZYNOutline> asSorven(const QZYNOutline &o)
{
    rwb_data *b = rwb_dup(o.buffer());
    std::unique_ptr<QZYNOutline> z;
    captureOut([&] {
        if (rwb_convert(b, 0, RWBS_KXY_ZQ) == 0)
            z.reset(QZYNOutline::rwboutline(b));
    });
    rwb_free(&b);
    return z;
}

unsigned gidOf(const std::string &path, const std::string &name, int font = 0)
{
    return unsigned(std::atoi(
        fontToolsEval(path, "TTFont(sys.argv[1], fontNumber=" + std::to_string(font) + ").getGlyphID('" + name + "')")
            .c_str()));
}

// Picks every point at its view position: the last point with exactly its
// coordinates (a closing twin, a control point on its anchor); the number
// of points that did not find it.
int pickMisses(const QZYNOutline &o, const QZYNCharTrans &t)
{
    const rwb_data *b = o.buffer();
    const int n = rwb_zqtot(b);
    int misses = 0;
    for (int i = 0; i < n; ++i) {
        int expected = i;
        for (int j = n - 1; j > i; --j)
            if (b->x[j] == b->x[i] && b->y[j] == b->y[i]) {
                expected = j;
                break;
            }
        const QPointF v = t.map(b->x[i], b->y[i]);
        if (o.getPointIndexAt(v.x(), v.y(), t, 1e-3) != expected)
            ++misses;
    }
    return misses;
}

} // namespace

TEST(OutlineFonts, ContourRangesPicksAndBlocksOfRealGlyphs)
{
    struct Case {
        const char *file;
        int kind; // 0: as loaded, 1: made ZQ
        int step;
    } cases[] = {{"DejaVuSans.ttf", 0, 20}, {"FreeSerif.otf", 0, 20}, {"FreeSerif.otf", 1, 40}};
    const QZYNCharTrans t = unitTrans(0.37);
    for (const Case &c : cases) {
        const std::string path = fontPath(c.file);
        QZYNffOTF f(QString::fromStdString(path), 0);
        const std::vector<FontGlyph> tools = toolOutlines(path, 0, c.step);
        ASSERT_GT(tools.size(), 100u) << c.file;
        int checked = 0, rangeFailures = 0, pickFailures = 0, blockFailures = 0;
        for (const FontGlyph &g : tools) {
            std::unique_ptr<QZYNOutline> o = load(f, 0, g.gid);
            ASSERT_NE(o, nullptr) << g.gid;
            if (c.kind == 1) {
                if (rwb_zqtot(o->buffer()) == 0)
                    continue;
                o = asSorven(*o);
                ASSERT_NE(o, nullptr) << g.gid;
                EXPECT_EQ(o->format(), 3);
            } else {
                // contours start at the script's start points
                std::vector<std::pair<int, int>> expected;
                for (size_t i = 0; i < g.k.size(); ++i)
                    if (g.k[i] == 12)
                        expected.emplace_back(int(i), int(i));
                for (size_t i = 0; i < expected.size(); ++i)
                    expected[i].second = (i + 1 < expected.size() ? expected[i + 1].first : int(g.k.size())) - 1;
                bool same = o->numberOfContours() == int(expected.size());
                for (int i = 0; same && i < int(expected.size()); ++i) {
                    int a, e;
                    same = o->getContourRange(i, a, e) && a == expected[size_t(i)].first &&
                           e == expected[size_t(i)].second;
                }
                if (!same && ++rangeFailures <= 3)
                    ADD_FAILURE() << c.file << " glyph " << g.gid << ": contour ranges differ";
            }
            if (const int m = pickMisses(*o, t))
                if (++pickFailures <= 3)
                    ADD_FAILURE() << c.file << " glyph " << g.gid << ": " << m << " points not picked";
            o->setSelection(S(ZYNPointSet(1, 5), S::SelGroup, 2));
            const std::string b = block(*o);
            unsigned len = unsigned(b.size());
            std::unique_ptr<QZYNOutline> r(QZYNOutline::inflateoutline(b.data(), len));
            if ((!r || len != b.size() || block(*r) != b) && ++blockFailures <= 3)
                ADD_FAILURE() << c.file << " glyph " << g.gid << ": block round trip";
            ++checked;
        }
        EXPECT_EQ(rangeFailures, 0) << c.file;
        EXPECT_EQ(pickFailures, 0) << c.file;
        EXPECT_EQ(blockFailures, 0) << c.file;
        EXPECT_GT(checked, 50) << c.file;
    }
}

TEST(OutlineFonts, TruncatedAndFlippedBlocksOfRealGlyphs)
{
    const std::string dejavu = fontPath("DejaVuSans.ttf"), serif = fontPath("FreeSerif.otf");
    QZYNffOTF d(QString::fromStdString(dejavu), 0), s(QString::fromStdString(serif), 0);
    std::vector<std::unique_ptr<QZYNOutline>> glyphs;
    glyphs.push_back(load(d, 0, gidOf(dejavu, "ampersand")));
    glyphs.push_back(load(s, 0, gidOf(serif, "g")));
    ASSERT_TRUE(glyphs[0] && glyphs[1]);
    glyphs.push_back(asSorven(*glyphs[1]));
    ASSERT_TRUE(glyphs[2]);
    std::mt19937 rng(71);
    for (auto &o : glyphs) {
        o->setSelection(S(ZYNPointSet(0, 7), S::SelContour, 0));
        const std::string b = block(*o);
        std::unique_ptr<QZYNOutline> target(o->copy());
        const std::string before = block(*target);
        int wrong = 0;
        for (size_t n = 0; n < b.size(); ++n) {
            unsigned len = unsigned(n);
            std::unique_ptr<QZYNOutline> r(QZYNOutline::inflateoutline(b.data(), len));
            unsigned l2 = unsigned(n);
            target->inflate(b.data(), l2);
            if (len != 0 || l2 != 0 || block(*target) != before)
                ++wrong;
        }
        EXPECT_EQ(wrong, 0) << o->format();
        for (int round = 0; round < 1000; ++round) {
            std::string x = b;
            for (int f = 0, flips = 1 + int(rng() % 3); f < flips; ++f)
                x[rng() % x.size()] ^= char(1 << (rng() % 8));
            unsigned len = unsigned(x.size()), l2 = unsigned(x.size());
            std::unique_ptr<QZYNOutline> keep(target->copy());
            const std::string was = block(*target);
            captureOut([&] {
                std::unique_ptr<QZYNOutline> r(QZYNOutline::inflateoutline(x.data(), len));
                if (len) {
                    EXPECT_NE(r, nullptr);
                }
                target->inflate(x.data(), l2);
            });
            if (l2 == 0)
                EXPECT_EQ(block(*target), was) << round;
            else
                target.reset(o->copy()); // start again from the sound outline
        }
    }
}

TEST(OutlineFonts, GroupSelectionsFollowTheNesting)
{
    struct Case {
        const char *file;
        int font;
        std::vector<std::string> names;
    } cases[] = {
        {"DejaVuSans.ttf", 0, {"O", "B", "eight", "percent", "Theta"}},
        {"FreeSerif.otf", 0, {"O", "B", "eight", "percent", "Theta"}},
        {"NotoSansCJK-Regular.ttc", 0, {"cid13137", "cid13185", "cid42868", "cid12225", "cid47443"}},
    };
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/contour_nesting.py";
    for (const Case &c : cases) {
        const std::string path = fontPath(c.file);
        std::string cmd = fontToolsPython() + " '" + script + "' '" + path + "' " + std::to_string(c.font);
        for (const std::string &n : c.names)
            cmd += " " + n;
        std::string text;
        ASSERT_TRUE(cachedCommandOutput(std::string("contour_nesting-") + c.file, cmd, {path, script}, &text));
        QZYNffOTF f(QString::fromStdString(path), 0);
        std::istringstream in(text);
        std::string line;
        int glyphs = 0;
        while (std::getline(in, line)) {
            std::istringstream l(line);
            unsigned gid = 0;
            int n = 0;
            l >> gid >> n;
            std::unique_ptr<QZYNOutline> o = load(f, unsigned(c.font), gid);
            ASSERT_NE(o, nullptr);
            ASSERT_EQ(o->numberOfContours(), n) << c.file << " " << gid;
            for (int k = 0; k < n; ++k) {
                int count = 0;
                l >> count;
                ZYNPointSet expected{uint32_t(k), uint32_t(k)};
                for (int i = 0; i < count; ++i) {
                    uint32_t inner = 0;
                    l >> inner;
                    expected.select(inner, inner);
                }
                int first, last;
                ASSERT_TRUE(o->getContourRange(k, first, last));
                const S s(ZYNPointSet{uint32_t(first), uint32_t(first)}, S::SelGroup);
                EXPECT_EQ(ranges(o->contourSelection(s)), ranges(expected)) << c.file << " " << gid << " contour " << k;
            }
            ++glyphs;
        }
        EXPECT_EQ(glyphs, int(c.names.size())) << c.file;
    }
}

namespace {

struct Saved
{
    std::string original, saved;
    unsigned gid;
    std::vector<float> x, y;
    double advance, lsb;
};

// Edits one glyph of a copy of a font, fixes it up for the target, stores
// it and saves the font; the expected points and metrics.
Saved editAndSave(const char *file, const char *as, const std::string &glyph, int target,
                  const std::function<bool(QZYNOutline &)> &edit)
{
    Saved r;
    r.original = fontPath(file);
    const std::string path = copyToTemp(r.original, std::string("in-") + as);
    r.saved = tempDir() + "/" + as;
    r.gid = gidOf(path, glyph);
    QZYNffOTF f(QString::fromStdString(path), 3);
    std::unique_ptr<QZYNOutline> o = load(f, 0, r.gid);
    EXPECT_NE(o, nullptr);
    if (!o)
        return r;
    EXPECT_TRUE(edit(*o)) << glyph;
    EXPECT_TRUE(o->fixupExtern(target));
    bool ok = false;
    captureOut([&] { ok = f.setOutline(0, ZYNGlyphIndex(r.gid), *o); });
    EXPECT_TRUE(ok);
    const rwb_data *b = o->buffer();
    r.x.assign(b->x, b->x + b->zqtot);
    r.y.assign(b->y, b->y + b->zqtot);
    r.advance = rwb_twid(b);
    r.lsb = rwb_lsb(b);
    const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(r.saved)), 1); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    return r;
}

// The glyph ids of the 'glyf' composites that use a glyph, at any depth.
std::set<uint32_t> compositeUsers(const std::string &path, const std::string &name)
{
    // "name:gid:component,component..." for each composite, in one run.
    std::istringstream in(fontToolsEval(
        path, "' '.join(n + ':' + str(f.getGlyphID(n)) + ':' + ','.join(c.glyphName for c in "
              "f['glyf'][n].components) for n in f.getGlyphOrder() if 'glyf' in f and f['glyf'][n].isComposite())"));
    std::map<std::string, std::vector<std::string>> parts;
    std::map<std::string, uint32_t> gids;
    std::string item;
    while (in >> item) {
        const size_t colon = item.find(':'), second = item.find(':', colon + 1);
        const std::string composite = item.substr(0, colon);
        gids[composite] = uint32_t(std::stoul(item.substr(colon + 1, second - colon - 1)));
        std::istringstream comps(item.substr(second + 1));
        std::string c;
        while (std::getline(comps, c, ','))
            parts[composite].push_back(c);
    }
    std::set<std::string> users = {name};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto &p : parts)
            for (const std::string &c : p.second)
                if (users.count(c) && users.insert(p.first).second)
                    grew = true;
    }
    std::set<uint32_t> ids;
    for (const std::string &u : users)
        if (u != name)
            ids.insert(gids.at(u));
    return ids;
}

// fontTools reads exactly the edited points and advance; every other
// sampled glyph but the composites that use the edited one is as before;
// ots-sanitize passes.
void checkSaved(const Saved &s, int step)
{
    EXPECT_TRUE(otsSanitizes(s.saved)) << s.saved;
    // The saved font read where the checks look: the edited glyph and the
    // sampled ones.
    const std::vector<FontGlyph> after = toolOutlines(s.saved, 0, step);
    const std::vector<FontGlyph> before = toolOutlines(s.original, 0, step);
    std::map<uint32_t, const FontGlyph *> byGid;
    for (const FontGlyph &g : after)
        byGid[g.gid] = &g;
    const FontGlyph e = toolGlyph(s.saved, s.gid);
    ASSERT_EQ(e.x.size(), s.x.size());
    for (size_t i = 0; i < e.x.size(); ++i) {
        EXPECT_NEAR(e.x[i], s.x[i], 1.0 / 64) << i;
        EXPECT_NEAR(e.y[i], s.y[i], 1.0 / 64) << i;
    }
    // Its 'hmtx' entry: advance and lsb.
    std::istringstream metrics(fontToolsEval(
        s.saved, "' '.join(map(str, f['hmtx'][f.getGlyphOrder()[" + std::to_string(s.gid) + "]]))"));
    std::string advance, lsb;
    metrics >> advance >> lsb;
    EXPECT_EQ(advance, std::to_string(int(std::lround(s.advance))));
    EXPECT_EQ(lsb, std::to_string(int(std::floor(s.lsb))));
    const std::string name0 = fontToolsEval(s.original, "f.getGlyphOrder()[" + std::to_string(s.gid) + "]");
    const std::set<uint32_t> users = compositeUsers(s.original, name0);
    int others = 0;
    for (const FontGlyph &g : before) {
        if (g.gid == s.gid || !byGid.count(g.gid) || users.count(g.gid))
            continue;
        const FontGlyph &a = *byGid[g.gid];
        EXPECT_TRUE(a.k == g.k && a.x == g.x && a.y == g.y) << "glyph " << g.gid;
        ++others;
    }
    EXPECT_GT(others, 100);
}

} // namespace

// The glyph digests of the installed fonts that the saved-and-read-back
// tests of the editor's programs compare with (the ctest fixture
// installed_glyph_digests): one line a glyph of the font's 'maxp'.
namespace {

// Keeps the digests of every glyph of an installed font and checks that
// there is one for each glyph its 'maxp' counts.
void keepDigestsOfEveryGlyph(const char *font)
{
    const std::string path = fontPath(font);
    const std::string maxp = fontTable(path, "maxp");
    ASSERT_GE(maxp.size(), 6u);
    size_t glyphs = 0;
    EXPECT_TRUE(keepGlyphDigests(path, &glyphs));
    EXPECT_EQ(glyphs, size_t(uint8_t(maxp[4]) << 8 | uint8_t(maxp[5])));
}

} // namespace

TEST(GlyphDigests, OfDejaVuSans)
{
    keepDigestsOfEveryGlyph("DejaVuSans.ttf");
}

TEST(GlyphDigests, OfFreeSerif)
{
    keepDigestsOfEveryGlyph("FreeSerif.otf");
}

// The test cache behind the digests: kept under the installed fontTools'
// version, and a memo that runs side by side add to and read (two writer
// processes and a reader, tools/glyph_digests_memo_check.py) without a
// reader seeing a file cut short, every line kept, no temporary file left.
TEST(GlyphDigests, CacheOfTheFontToolsVersionAndWholeMemoFiles)
{
    const std::string dir = tempDir(), version = dir + "/version.txt", check = dir + "/check.txt";
    ASSERT_EQ(runCommand(fontToolsPython() + " -c 'import fontTools; print(fontTools.version, end=\"\")' > '" +
                         version + "'"),
              0);
    EXPECT_EQ(fontToolsVersion(), readFile(version));
    EXPECT_EQ(cachedOutputPath("key.txt"),
              testCacheDir() + "/fonttools-" + readFile(version) + "/key.txt");
    ASSERT_EQ(runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/glyph_digests_memo_check.py' '" + dir +
                         "/memo' > '" + check + "'"),
              0);
    EXPECT_EQ(readFile(check), "files 80 lines 160000 partial 0 left 0\n");
}

TEST(OutlineFonts, AShiftReachesTheTrueTypeFont)
{
    std::vector<float> x0;
    double lsb0 = 0, adv0 = 0;
    const Saved s = editAndSave("DejaVuSans.ttf", "shiftedA.ttf", "A", 2, [&](QZYNOutline &o) {
        x0.assign(o.buffer()->x, o.buffer()->x + o.buffer()->zqtot);
        lsb0 = rwb_lsb(o.buffer());
        adv0 = rwb_twid(o.buffer());
        o.setSelection(S(ZYNPointSet(0, uint32_t(rwb_zqtot(o.buffer()) - 1))));
        return o.transformSelectedPoints(QTransform::fromTranslate(10, 0), 0);
    });
    ASSERT_EQ(s.x.size(), x0.size());
    for (size_t i = 0; i < x0.size(); ++i)
        EXPECT_FLOAT_EQ(s.x[i], x0[i] + 10);
    EXPECT_DOUBLE_EQ(s.advance, adv0);
    EXPECT_DOUBLE_EQ(s.lsb, lsb0 + 10);
    checkSaved(s, 17);
}

TEST(OutlineFonts, AWholeCharacterScaleReachesTheCffFont)
{
    std::vector<float> x0;
    double adv0 = 0, lsb0 = 0;
    const Saved s = editAndSave("FreeSerif.otf", "scaledH.otf", "H", 1, [&](QZYNOutline &o) {
        x0.assign(o.buffer()->x, o.buffer()->x + o.buffer()->zqtot);
        adv0 = rwb_twid(o.buffer());
        lsb0 = rwb_lsb(o.buffer());
        o.setSelection(S(ZYNPointSet(0, 0), S::SelChar));
        return o.transformSelectedPoints(QTransform::fromScale(2, 1), 0);
    });
    ASSERT_EQ(s.x.size(), x0.size());
    for (size_t i = 0; i < x0.size(); ++i)
        EXPECT_FLOAT_EQ(s.x[i], 2 * x0[i]);
    EXPECT_NEAR(s.advance, 2 * adv0, 1e-3);
    EXPECT_NEAR(s.lsb, 2 * lsb0, 1e-3);
    checkSaved(s, 17);
}

TEST(OutlineFonts, ADeletedPointReachesTheCffFont)
{
    size_t n0 = 0;
    const Saved s = editAndSave("FreeSerif.otf", "deletedE.otf", "E", 1, [&](QZYNOutline &o) {
        n0 = size_t(rwb_zqtot(o.buffer()));
        bool ok = false;
        const std::string out =
            captureOut([&] { ok = o.deletePoint(QPointF(o.buffer()->x[2], o.buffer()->y[2])); });
        EXPECT_EQ(out, "");
        return ok;
    });
    EXPECT_EQ(s.x.size(), n0 - 1);
    checkSaved(s, 17);
}

// A glyph of a variable TrueType font (tests/tools/var_layout_fixture.py:
// fontTools.varLib from two fontBuilder masters) whose contour starts at an
// off-curve point, holds an on-curve midpoint and an implied point. One
// point moved and saved: the glyph keeps its stored points, fontTools
// reads every table, and its instancer at the axis ends gives the original
// instances with only that point moved. A point added: the saved 'gvar'
// holds no data for the glyph, fontTools reads every table, the warning
// names the glyph.
TEST(OutlineFonts, AVariableGlyphKeepsItsStoredPointsOrLosesItsVariations)
{
    const std::string dir = tempDir(), font = dir + "/var-edit.ttf";
    const std::string tool = fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/var_layout_fixture.py'";
    ASSERT_EQ(0, runCommand(tool + " '" + font + "'"));
    auto points = [&](const std::string &path, const char *wght) {
        return commandOutput(tool + " glyph '" + path + "' o" + (wght ? std::string(" ") + wght : std::string()));
    };
    auto readsWhole = [&](const std::string &path) {
        return commandOutput(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\nt=TTFont('" + path +
                             "')\nfor k in t.keys():\n  t[k]\nprint(len(t['gvar'].variations.get('o', [])))\"");
    };
    const unsigned o = 3;
    struct Case {
        const char *name;
        std::function<bool(QZYNOutline &)> edit;
    } cases[] = {
        {"moved", [](QZYNOutline &out) {
             const rwb_data *b = out.buffer();
             for (int32_t i = 0; i < b->zqtot; ++i)
                 if (b->x[i] == 200 && b->y[i] == 100) {
                     out.setSelection(S(ZYNPointSet(uint32_t(i), uint32_t(i))));
                     return out.transformSelectedPoints(QTransform::fromTranslate(10, 0), 0);
                 }
             return false;
         }},
        {"added", [](QZYNOutline &out) { return out.insertPoint(QPointF(200, 50), 1); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QZYNffOTF f(QString::fromStdString(font), 3);
        std::unique_ptr<QZYNOutline> out = load(f, 0, o);
        ASSERT_NE(out, nullptr);
        ASSERT_TRUE(c.edit(*out));
        bool ok = false;
        captureOut([&] { ok = f.setOutline(0, ZYNGlyphIndex(o), *out); });
        ASSERT_TRUE(ok);
        const std::string saved = dir + "/var-" + c.name + ".ttf";
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(saved)), 1); });
        EXPECT_EQ(log.find("does not hold together"), std::string::npos) << log;
        if (std::string(c.name) == "moved") {
            EXPECT_EQ(log.find("variation data is removed"), std::string::npos) << log;
            EXPECT_EQ("1\n", readsWhole(saved));
            EXPECT_TRUE(otsSanitizes(saved));
            for (const char *wght : {static_cast<const char *>(nullptr), "100", "900"}) {
                std::string want = points(font, wght);
                // Point 3 of the stored contour, (200, 100) at the default.
                const size_t at = want.find(' ', want.find(' ', want.find(' ') + 1) + 1) + 1;
                const size_t comma = want.find(',', at);
                want.replace(at, comma - at, std::to_string(std::stoi(want.substr(at, comma - at)) + 10));
                EXPECT_EQ(want, points(saved, wght)) << (wght ? wght : "default");
            }
        } else {
            EXPECT_NE(log.find("[WARNING] Glyph 3 (\"o\"): a point was added, so the variation data of its points is "
                               "removed from 'gvar' (its metrics vary as before)"),
                      std::string::npos)
                << log;
            // One tuple left, of the phantom points alone: the outline is
            // the same at every instance, its advance varies as before.
            EXPECT_EQ("1\n", readsWhole(saved));
            EXPECT_EQ("True [None, (250, 0), None, None]\n",
                      commandOutput(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\nt=TTFont('" + saved +
                                    "')\nv=t['gvar'].variations['o'][0].coordinates\nprint(all(c is None for c in "
                                    "v[:-4]), v[-4:])\""));
            EXPECT_TRUE(otsSanitizes(saved));
        }
    }
}

// A glyph of a CFF2 font (tests/tools/cff2_font.py) opened as the glyph
// editor opens it: shown (its outline through FreeType), with the note
// that CFF2 outlines are not edited; the edit the character writes back
// is refused and the glyph shows as the font holds it.
TEST(OutlineFonts, ACff2GlyphOpensReadOnlyInTheEditor)
{
    const std::string font = tempDir() + "/editor-cff2.otf";
    ASSERT_EQ(0, runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/cff2_font.py' '" + font + "'"));
    QZYNffOTF f(QString::fromStdString(font), 3);
    QZYNffCharacter c;
    // The outline loads when it is first asked for.
    QZYNOutline *shown = nullptr;
    std::string log = captureOut([&] {
        c.setFontInfo(&f, 0);
        c.setCharInfo(2);
        shown = c.outline();
    });
    EXPECT_EQ(c.messageState, int(QZYNffCharacter::MessageNone));
    ASSERT_NE(shown, nullptr);
    const int points = c.outline()->numberOfPoints();
    EXPECT_GT(points, 0);
    EXPECT_NE(log.find("[NOTE] Glyph 2 of font 1 is a CFF2 outline, which is not edited: it opens read-only."),
              std::string::npos)
        << log;
    c.outline()->setSelection(S(ZYNPointSet(0, 0)));
    ASSERT_TRUE(c.outline()->transformSelectedPoints(QTransform::fromTranslate(10, 0), 0));
    log = captureOut([&] { c.saveOutline(); });
    EXPECT_NE(log.find("[ERROR] Glyph 2 of font 1 not changed: CFF2 outlines are not edited."), std::string::npos)
        << log;
    ASSERT_NE(c.outline(), nullptr);
    EXPECT_EQ(points, c.outline()->numberOfPoints());
    EXPECT_FALSE(f.changed());
}

// A glyph of a variable font (tests/tools/var_glyphs_fixture.py) moved down
// by the removal of a glyph before it, then one point moved: it keeps its
// stored points and its variations, and so does the composite that uses
// it. The font statistics taken between (the store's 'maxp', which counts
// the glyph's points as the store writes them: fewer than stored) are
// raised by the save to the glyphs written, as fontTools computes them.
TEST(OutlineFonts, AVariableGlyphMovedByARemovalKeepsItsVariations)
{
    const std::string dir = tempDir(), font = dir + "/var-glyphs.ttf", saved = dir + "/var-glyphs-saved.ttf";
    const std::string tool = fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/var_glyphs_fixture.py'";
    ASSERT_EQ(0, runCommand(tool + " '" + font + "'"));
    const char *const list = "/OTF/glyf/List";
    {
        QZYNffOTF f(QString::fromStdString(font), 3);
        QZYNffUGLGlyfList *l = node<QZYNffUGLGlyfList>(f, list);
        ASSERT_NE(l, nullptr);
        captureOut([&] { l->removeSelection(QZYNffSelection(list, 2, 2), 1, true); });
        // "o" is glyph 2 now; its point (200, 100) moves right.
        std::unique_ptr<QZYNOutline> out = load(f, 0, 2);
        ASSERT_NE(out, nullptr);
        const rwb_data *b = out->buffer();
        int32_t at = -1;
        for (int32_t i = 0; i < b->zqtot; ++i)
            if (b->x[i] == 200 && b->y[i] == 100)
                at = i;
        ASSERT_GE(at, 0);
        out->setSelection(S(ZYNPointSet(uint32_t(at), uint32_t(at))));
        ASSERT_TRUE(out->transformSelectedPoints(QTransform::fromTranslate(10, 0), 0));
        bool ok = false;
        captureOut([&] { ok = f.setOutline(0, ZYNGlyphIndex(2), *out); });
        ASSERT_TRUE(ok);
        QZYNffXNode main = QZYNffOTF::OTFMainXNode(QZYNffXNode(&f), 0);
        captureOut([&] { EXPECT_TRUE(ZEROzez::UpdateStatistics(main).isEmpty()); });
        EXPECT_LT(f.findINumber("/OTF/maxp/Struct/maxPoints"), 7);
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(saved)), 1); });
        EXPECT_EQ(log.find("variation data is removed"), std::string::npos) << log;
        EXPECT_EQ(log.find("does not hold together"), std::string::npos) << log;
    }
    // Every glyph as before at wght 100, 500 and 900 but the moved point
    // (point 3 of "o" and of "ring").
    std::string want = commandOutput(tool + " instances '" + font + "' b");
    for (size_t line = 0; (line = want.find('\n', line)) != std::string::npos && line + 1 < want.size();) {
        const size_t start = line + 1, end = want.find('\n', start);
        const std::string name = want.substr(start, want.find(' ', start) - start);
        line = start;
        if (name != "o" && name != "ring")
            continue;
        // Fields: name wght advance lsb vadvance tsb, then the points.
        size_t p = start;
        for (int k = 0; k < 9; ++k)
            p = want.find(' ', p) + 1;
        const size_t comma = want.find(',', p);
        ASSERT_LT(comma, end);
        want.replace(p, comma - p, std::to_string(std::stoi(want.substr(p, comma - p)) + 10));
    }
    EXPECT_NE(want.find("\no 900 "), std::string::npos);
    EXPECT_EQ(want, commandOutput(tool + " instances '" + saved + "'"));
    // 'maxp' as fontTools computes it from the glyphs.
    EXPECT_EQ(fontToolsEval(saved, "(lambda m: [(m.maxPoints, m.maxContours, m.maxCompositePoints, "
                                   "m.maxCompositeContours), m.recalc(f), (m.maxPoints, m.maxContours, "
                                   "m.maxCompositePoints, m.maxCompositeContours)])(f['maxp'])"),
              "[(7, 1, 7, 1), None, (7, 1, 7, 1)]");
    EXPECT_EQ(commandOutput("ots-sanitize '" + saved + "' /dev/null 2>&1"), "File sanitized successfully!\n");
}

} // namespace test_outlinefonts
} // namespace
