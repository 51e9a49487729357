// The glyph data node as the font's outline interface: outlines loaded,
// stored and reverted, changed glyphs, stems, CID codes, a changed outline
// saved into FreeSerif's 'CFF ' and DejaVu's 'glyf' (read back by fontTools,
// ots-sanitize and FreeType), and FreeSerif's CFF
// glyphs pasted into a 'glyf' font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <vector>

#include <sys/wait.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "qttesthelpers.h"
#include "qttesthelpers.h"
#include "fonttables.h"
#include "qzynautohintsettings.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfglyfnode.h"
#include "qzynffotfmainnode.h"
#include "qzynffselection.h"
#include "qzynffuglnode.h"
#include "qzynoutline.h"
#include "rwbdata.h"
#include "sfntbytes.h"
#include "ttbytewatch.h"
#include "ttcmap.h"
#include "cffrw.h"
#include "ugl.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_uglnode {

using namespace velmotest;

namespace {

constexpr int Capacity = 30000;

QZYNffUGLNode *uglNode(QZYNffOTF &f, const char *path)
{
    QZYNffUGLNode *n = nullptr;
    captureOut([&] { n = qobject_cast<QZYNffUGLNode *>(f.findNode(path)); });
    return n;
}

int glyphId(const std::string &font, const char *name)
{
    return std::stoi(fontToolsEval(font, std::string("f.getGlyphID('") + name + "')"));
}

// A glyph's points as loadOutline gives them.
struct Points {
    std::vector<float> x, y;
    std::vector<int16_t> k;
    int16_t count = 0;
    int autohint = -1;
    bool ok = false;
};

Points load(QZYNffUGLNode *n, int32_t gid, int capacity = Capacity, int flags = 0)
{
    Points p;
    p.x.resize(Capacity);
    p.y.resize(Capacity);
    p.k.resize(Capacity);
    p.ok = n->loadOutline(ZYNGlyphIndex(gid), flags, capacity, p.count, p.x.data(), p.y.data(), p.k.data(), p.autohint);
    return p;
}

// The points of a glyph moved by dx, as an outline of the store's kind and
// body with the source's metrics.
std::unique_ptr<QZYNOutline> moved(QZYNffUGLNode *n, int32_t gid, float dx)
{
    UGL *store = n->glyphlist();
    rwb_data *o = uglIndexRwbDataAlloc(store, gid, 0);
    EXPECT_NE(o, nullptr);
    if (!o)
        return nullptr;
    const int32_t count = rwb_zqtot(o);
    std::vector<float> x(rwb_x(o), rwb_x(o) + count), y(rwb_y(o), rwb_y(o) + count);
    std::vector<short> k(rwb_k(o), rwb_k(o) + count);
    for (float &v : x)
        v += dx;
    std::unique_ptr<QZYNOutline> out(new QZYNOutline(count, x.data(), y.data(), k.data(), nullptr, rwb_twid(o),
                                                     rwb_lsb(o) + dx, rwb_thig(o), rwb_tsb(o),
                                                     rwb_kh(o, uglTargetBodysize(store)), rwb_kxytype(o)));
    uglIndexRwbDataCheckFree(store, gid, &o);
    return out;
}

double minOf(const Points &p, const std::vector<float> &v)
{
    double m = 1e9;
    for (int i = 0; i < p.count; ++i)
        m = std::min(m, double(v[size_t(i)]));
    return m;
}

// A run of tests/tools/cff_glyphs.py for a font, started (it takes seconds
// a font, so that a test can do its other work meanwhile).
struct CffGlyphsRun {
    FILE *p = nullptr;
    std::string out;
};

CffGlyphsRun startCffGlyphs(const std::string &path)
{
    CffGlyphsRun r;
    r.out = tempDir() + "/cff_glyphs.txt";
    r.p = popen((fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/cff_glyphs.py' '" + path + "' '" + r.out + "'").c_str(),
                "r");
    return r;
}

// The glyph lines of a run, when it has ended.
std::vector<std::string> cffGlyphLines(CffGlyphsRun r)
{
    EXPECT_NE(r.p, nullptr);
    const int rc = r.p ? pclose(r.p) : -1;
    EXPECT_TRUE(rc != -1 && WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << rc;
    const std::string &out = r.out;
    std::vector<std::string> l;
    std::istringstream s(readFile(out));
    for (std::string line; std::getline(s, line);)
        l.push_back(line);
    return l;
}

// The bytes of every glyph of a 'glyf' font, by its 'loca' (padding cut to
// the glyph's own length is not possible: the slices include it).
std::vector<std::string> glyphBytes(const std::string &path)
{
    const std::string glyf = fontTable(path, "glyf"), loca = fontTable(path, "loca");
    const bool longOffsets = be16(fontTable(path, "head"), 50) == 1;
    std::vector<uint32_t> o;
    for (size_t i = 0; i + (longOffsets ? 3 : 1) < loca.size(); i += longOffsets ? 4 : 2)
        o.push_back(longOffsets ? be32(loca, i) : 2u * be16(loca, i));
    std::vector<std::string> g;
    for (size_t i = 0; i + 1 < o.size(); ++i)
        g.push_back(o[i] <= o[i + 1] && o[i + 1] <= glyf.size() ? glyf.substr(o[i], o[i + 1] - o[i]) : "bad");
    return g;
}

// FreeType loads every glyph of the font (unscaled, unhinted, pedantic) and
// its advance equals the 'hmtx' value the file holds; the count of glyphs
// that fail either, the first few named.
int freeTypeDisagreements(const std::string &path)
{
    const std::string hhea = fontTable(path, "hhea"), hmtx = fontTable(path, "hmtx");
    const unsigned longMetrics = hhea.size() >= 36 ? be16(hhea, 34) : 0;
    FT_Library lib;
    if (FT_Init_FreeType(&lib))
        return -1;
    FT_Face face;
    if (FT_New_Face(lib, path.c_str(), 0, &face)) {
        FT_Done_FreeType(lib);
        return -1;
    }
    int bad = 0;
    for (FT_Long gid = 0; gid < face->num_glyphs; ++gid) {
        const size_t at = 4 * std::min<size_t>(size_t(gid), longMetrics ? longMetrics - 1 : 0);
        const long advance = at + 2 <= hmtx.size() ? long(be16(hmtx, at)) : -1;
        const FT_Error e = FT_Load_Glyph(face, FT_UInt(gid), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_PEDANTIC);
        if (e || face->glyph->metrics.horiAdvance != advance) {
            if (++bad <= 5)
                ADD_FAILURE() << path << " glyph " << gid << ": error " << e << ", advance "
                              << face->glyph->metrics.horiAdvance << ", 'hmtx' " << advance;
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return bad;
}

} // namespace

TEST(UglNode, LoadingOutlinesOfBothKinds)
{
    for (const char *font : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        SCOPED_TRACE(font);
        const std::string path = fontPath(font);
        QZYNffOTF f(QString::fromStdString(path), 0);
        QZYNffUGLNode *n = uglNode(f, std::string(path).find(".otf") != std::string::npos ? "/OTF/CFF " : "/OTF/glyf");
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(f.mainNode(0)->uglNode(), n);
        const int a = glyphId(path, "A");
        Points p = load(n, a);
        ASSERT_TRUE(p.ok);
        ASSERT_GT(p.count, 0);
        EXPECT_EQ(p.autohint, 0);
        // The outline's left edge is the glyph's xMin in fontTools (the
        // store may work at another body: compare as a share of the em).
        UGL *store = n->glyphlist();
        const double upem = std::stod(fontToolsEval(path, "f['head'].unitsPerEm"));
        const double xmin = std::stod(fontToolsEval(
            path, "(lambda bp: (f.getGlyphSet()['A'].draw(bp), bp.bounds[0])[1])"
                  "(__import__('fontTools.pens.boundsPen', fromlist=['x']).BoundsPen(f.getGlyphSet()))"));
        EXPECT_NEAR(minOf(p, p.x) / uglTargetBodysize(store), xmin / upem, 0.002);
        // Too small a capacity copies nothing.
        Points few = load(n, a, p.count - 1);
        EXPECT_FALSE(few.ok);
        EXPECT_EQ(few.count, 0);
        Points exact = load(n, a, p.count);
        EXPECT_TRUE(exact.ok);
        // The space has no points.
        Points space = load(n, glyphId(path, "space"));
        EXPECT_TRUE(space.ok);
        EXPECT_EQ(space.count, 0);
        // Nothing changed yet.
        EXPECT_EQ(n->outlineChanged(ZYNGlyphIndex::NoIndex, 1), ZYNGlyphIndex::NoIndex);
        EXPECT_EQ(f.glyphChanged(0, ZYNGlyphIndex(unsigned(a)), 0), ZYNGlyphIndex::NoIndex);
    }
}

// The store reads the font's 'CFF ' bytes in place; a table put in their
// place frees them, and the store goes on with a copy of its own, giving
// the same outlines (without the copy it would read freed memory).
TEST(UglNode, CffStoreOutlivesItsReplacedTable)
{
    const std::string path = fontPath("FreeSerif.otf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffUGLNode *n = uglNode(f, "/OTF/CFF ");
    ASSERT_NE(n, nullptr);
    const uint32_t watches = SfntBytesWatches();
    ASSERT_NE(n->glyphlist(), nullptr);
    EXPECT_EQ(SfntBytesWatches(), watches + 1);
    const int a = glyphId(path, "A");
    const Points before = load(n, a);
    ASSERT_TRUE(before.ok);
    SfntData *s = f.mainNode(0)->fontData();
    SfntDirEntryPtr e = nullptr;
    ASSERT_TRUE(SfntGetTabPtr(s, 0x43464620u, &e) && e);
    const uint32_t length = e->length;
    uint8_t *copy = static_cast<uint8_t *>(malloc(length));
    std::memcpy(copy, e->ExtTable, length);
    ASSERT_EQ(QZYNffOTFTabNode::putTable(s, 0x43464620u, copy, length, QZYNffOTF::collectionOf(n)), 0);
    EXPECT_EQ(SfntBytesWatches(), watches);
    const Points after = load(n, a);
    ASSERT_TRUE(after.ok);
    EXPECT_EQ(after.count, before.count);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
}

TEST(UglNode, StoringAndRevertingOutlines)
{
    const QString path = copyFont("DejaVuSans.ttf", "uglstore.ttf");
    QZYNffOTF f(path, 0);
    QZYNffUGLNode *n = uglNode(f, "/OTF/glyf");
    ASSERT_NE(n, nullptr);
    const int a = glyphId(path.toStdString(), "A");
    const Points before = load(n, a);
    std::unique_ptr<QZYNOutline> o = moved(n, a, 100);
    ASSERT_TRUE(o);
    std::string log;
    log = captureOut([&] { EXPECT_TRUE(n->setOutline(ZYNGlyphIndex(a), *o)); });
    EXPECT_NE(log.find("has been changed at \"/OTF/glyf/List#" + std::to_string(a) + "\""), std::string::npos) << log;
    EXPECT_TRUE(f.changed());
    EXPECT_EQ(n->outlineChanged(ZYNGlyphIndex(a), 0), ZYNGlyphIndex(a));
    EXPECT_EQ(n->outlineChanged(ZYNGlyphIndex::NoIndex, 1), ZYNGlyphIndex(a));
    EXPECT_EQ(n->outlineChanged(ZYNGlyphIndex::NoIndex, -1), ZYNGlyphIndex(a));
    EXPECT_EQ(n->outlineChanged(ZYNGlyphIndex(a), 1), ZYNGlyphIndex::NoIndex);
    // The held outline comes back; flag 2 asks for the source.
    Points held = load(n, a);
    ASSERT_EQ(held.count, before.count);
    EXPECT_NEAR(minOf(held, held.x), minOf(before, before.x) + 100, 0.01);
    Points source = load(n, a, Capacity, 2);
    EXPECT_NEAR(minOf(source, source.x), minOf(before, before.x), 0.01);
    // The same outline again reports nothing.
    log = captureOut([&] { EXPECT_TRUE(n->setOutline(ZYNGlyphIndex(a), *o)); });
    EXPECT_EQ(log.find("has been changed"), std::string::npos) << log;
    // A glyph index outside the font.
    log = captureOut([&] { EXPECT_FALSE(n->setOutline(ZYNGlyphIndex(70000), *o)); });
    EXPECT_NE(log.find("[ERROR] The outline of glyph 70000 cannot be stored, error code 1 (no such glyph in the store)."),
              std::string::npos)
        << log;
    // Reverting reports the glyph; a second revert has nothing to do.
    log = captureOut([&] { EXPECT_TRUE(n->revertOutline(ZYNGlyphIndex(a))); });
    EXPECT_NE(log.find("has been changed at \"/OTF/glyf/List#" + std::to_string(a) + "\""), std::string::npos) << log;
    EXPECT_EQ(n->outlineChanged(ZYNGlyphIndex(a), 0), ZYNGlyphIndex::NoIndex);
    Points back = load(n, a);
    EXPECT_NEAR(minOf(back, back.x), minOf(before, before.x), 0.01);
    log = captureOut([&] { EXPECT_TRUE(n->revertOutline(ZYNGlyphIndex(a))); });
    EXPECT_EQ(log, "");
    log = captureOut([&] { EXPECT_FALSE(n->revertOutline(ZYNGlyphIndex::NoIndex)); });
    EXPECT_NE(log.find("[ERROR] Glyph -1 cannot be reverted to its saved outline, error code 1 (no such glyph, or a store "
                       "that cannot revert)."),
              std::string::npos)
        << log;

    // Glyphs pasted behind the saved font's last glyph cannot be reverted,
    // edited or not.
    QZYNffUGLGlyfList *l = nullptr;
    captureOut([&] { l = qobject_cast<QZYNffUGLGlyfList *>(f.findNode("/OTF/glyf/List")); });
    ASSERT_NE(l, nullptr);
    const int count = int(l->count());
    QZYNClipboard cb;
    captureOut([&] { ASSERT_TRUE(n->glyphlistCopyRangeToClipboard(cb, a, a + 1)); });
    captureOut([&] { l->pasteClipboardToSelection(&cb, QZYNffSelection("/OTF/glyf/List"), 1, true); });
    ASSERT_EQ(int(l->count()), count + 2);
    for (int gid : {count, count + 1}) {
        log = captureOut([&] { EXPECT_FALSE(n->revertOutline(ZYNGlyphIndex(gid))); });
        EXPECT_EQ(log, "[ERROR] Failed to revert newly created glyph " + std::to_string(gid) +
                           " missing in saved file.\n");
    }
    std::unique_ptr<QZYNOutline> p = moved(n, count, 5);
    captureOut([&] { EXPECT_TRUE(n->setOutline(ZYNGlyphIndex(count), *p)); });
    log = captureOut([&] { EXPECT_FALSE(n->revertOutline(ZYNGlyphIndex(count))); });
    EXPECT_NE(log.find("newly created glyph " + std::to_string(count)), std::string::npos) << log;
    // After a save they are the font's own glyphs.
    captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
    log = captureOut([&] { EXPECT_TRUE(n->revertOutline(ZYNGlyphIndex(count))); });
    EXPECT_EQ(log.find("has been changed"), std::string::npos) << log;
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(n->outlineChanged(ZYNGlyphIndex::NoIndex, 1), ZYNGlyphIndex::NoIndex);
}

TEST(UglNode, StemsAndCidCodes)
{
    {
        const std::string path = fontPath("FreeSerif.otf");
        QZYNffOTF f(QString::fromStdString(path), 0);
        QZYNffUGLNode *n = uglNode(f, "/OTF/CFF ");
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->uglFontType(), 0u); // nothing read yet
        ASSERT_NE(n->glyphlist(), nullptr);
        EXPECT_EQ(n->uglFontType(), uint32_t(UGL_FONT_CFF));
        abfStem *s = n->loadStemInfo(ZYNGlyphIndex(glyphId(path, "H")));
        ASSERT_NE(s, nullptr);
        EXPECT_GT(abfHStemCount(s) + abfVStemCount(s), 0u);
        abfStemFree(&s);
        // A name-keyed font has no CID codes; a glyph id is its own code.
        uint32_t count = 7;
        CodeGID *codes = reinterpret_cast<CodeGID *>(1);
        int width = 0, kind = 0;
        EXPECT_FALSE(n->loadCIDCodeList(count, codes, width, kind));
        EXPECT_EQ(count, 0u);
        EXPECT_EQ(codes, nullptr);
        EXPECT_EQ(width, 2);
        EXPECT_EQ(kind, 2);
        EXPECT_EQ(n->gid2cid(12), 12);
    }
    {
        const std::string path = fontPath("NotoSansCJK-Regular.ttc");
        QZYNffOTF f(QString::fromStdString(path), 0);
        QZYNffUGLNode *n = uglNode(f, "/TTC/OTF1/CFF ");
        ASSERT_NE(n, nullptr);
        ASSERT_NE(n->glyphlist(), nullptr);
        EXPECT_EQ(n->uglFontType(), uint32_t(UGL_FONT_CFFCID));
        uint32_t count = 0;
        CodeGID *codes = nullptr;
        int width = 0, kind = 0;
        ASSERT_TRUE(n->loadCIDCodeList(count, codes, width, kind));
        std::unique_ptr<CodeGID[]> owned(codes);
        EXPECT_EQ(width, 2);
        EXPECT_EQ(kind, 2);
        // fontTools names CID-keyed glyphs "cid%05d" (glyph 0 ".notdef").
        const std::string out = tempDir() + "/cids.txt";
        ASSERT_EQ(runCommand(fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; "
                                                 "f = TTFont(sys.argv[1], fontNumber=0, lazy=True); print(' '.join("
                                                 "str(0 if n == '.notdef' else int(n[3:])) for n in "
                                                 "f.getGlyphOrder()), end='')\" '" +
                             path + "' > '" + out + "'"),
                  0);
        const std::string cids = readFile(out);
        std::ostringstream mine;
        for (uint32_t i = 0; i < count; ++i) {
            EXPECT_EQ(codes[i].gid, i);
            mine << (i ? " " : "") << codes[i].code;
        }
        EXPECT_EQ(count, uglNumberOfGlyphEntries(n->glyphlist()));
        EXPECT_TRUE(mine.str() == cids);
        EXPECT_EQ(n->gid2cid(1000), int32_t(codes[1000].code));
        // The CJK outlines load, with and without their stems.
        for (int32_t gid : {1000, 30000, 60000}) {
            Points p = load(n, gid);
            EXPECT_TRUE(p.ok) << gid;
            EXPECT_GT(p.count, 0) << gid;
        }
        abfStem *s = n->loadStemInfo(ZYNGlyphIndex(1000));
        abfStemFree(&s);
    }
}

TEST(UglNode, ChangedOutlineSavesIntoCff)
{
    const QString path = copyFont("FreeSerif.otf", "uglcff.otf");
    // The lines before the change are read from the installed font, of
    // which the copy is byte for byte the same, while the copy is changed,
    // saved and read (two processes at a time at most).
    ASSERT_EQ(readFile(path.toStdString()), readFile(fontPath("FreeSerif.otf")));
    CffGlyphsRun beforeRun = startCffGlyphs(fontPath("FreeSerif.otf"));
    const int a = glyphId(path.toStdString(), "A");
    {
        QZYNffOTF f(path, 0);
        QZYNffUGLNode *n = uglNode(f, "/OTF/CFF ");
        ASSERT_NE(n, nullptr);
        std::unique_ptr<QZYNOutline> o = moved(n, a, 50);
        ASSERT_TRUE(o);
        captureOut([&] { EXPECT_TRUE(n->setOutline(ZYNGlyphIndex(a), *o)); });
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    const std::vector<std::string> after = cffGlyphLines(startCffGlyphs(path.toStdString()));
    const std::vector<std::string> before = cffGlyphLines(beforeRun);
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i]) {
            ++changed;
            EXPECT_EQ(int(i), a) << after[i];
        }
    EXPECT_EQ(changed, 1);
    // The new points: the left edge moved by 50 units.
    std::istringstream b(before[size_t(a)]), c(after[size_t(a)]);
    std::string name1, name2;
    double w1, w2, x1, x2;
    b >> name1 >> w1 >> x1;
    c >> name2 >> w2 >> x2;
    EXPECT_EQ(name1, name2);
    EXPECT_NEAR(x2, x1 + 50, 0.5);
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
    EXPECT_EQ(freeTypeDisagreements(path.toStdString()), 0);
}

TEST(UglNode, ChangedOutlineSavesIntoGlyf)
{
    const QString path = copyFont("DejaVuSans.ttf", "uglglyf.ttf");
    const std::string glyfBefore = fontTable(path.toStdString(), "glyf");
    const int a = glyphId(path.toStdString(), "A");
    const std::string xmin = fontToolsEval(path.toStdString(), "f['glyf']['A'].xMin");
    {
        QZYNffOTF f(path, 0);
        QZYNffUGLNode *n = uglNode(f, "/OTF/glyf");
        ASSERT_NE(n, nullptr);
        std::unique_ptr<QZYNOutline> o = moved(n, a, 64);
        captureOut([&] { EXPECT_TRUE(n->setOutline(ZYNGlyphIndex(a), *o)); });
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f['glyf']['A'].xMin"), std::to_string(std::stoi(xmin) + 64));
    // Every other glyph keeps its bytes.
    const std::vector<std::string> old = glyphBytes(fontPath("DejaVuSans.ttf")), now = glyphBytes(path.toStdString());
    ASSERT_EQ(old.size(), now.size());
    int changed = 0;
    for (size_t i = 0; i < old.size(); ++i)
        if (old[i] != now[i]) {
            ++changed;
            EXPECT_EQ(int(i), a);
        }
    EXPECT_EQ(changed, 1);
    // The advance stays (the side bearing in 'hmtx' is the font file node's
    // to write).
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f['hmtx']['A'][0]"),
              fontToolsEval(fontPath("DejaVuSans.ttf"), "f['hmtx']['A'][0]"));
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
    EXPECT_EQ(freeTypeDisagreements(path.toStdString()), 0);
}

TEST(UglNode, CffGlyphsPasteIntoAGlyfFont)
{
    const std::string serif = fontPath("FreeSerif.otf");
    const int first = glyphId(serif, "A"), last = first + 2;
    const std::string range = std::to_string(first) + ":" + std::to_string(last + 1);
    QZYNClipboard cb;
    {
        QZYNffOTF src(QString::fromStdString(serif), 0);
        QZYNffUGLNode *n = uglNode(src, "/OTF/CFF ");
        ASSERT_NE(n, nullptr);
        captureOut([&] { ASSERT_NE(n->glyphlist(), nullptr); });
        captureOut([&] { ASSERT_TRUE(n->glyphlistCopyRangeToClipboard(cb, first, last)); });
        ASSERT_EQ(cb.count(), 3);
        EXPECT_EQ(std::string(cb.dataname()), "/OTF/CFF /GlyphInfo");
    }
    const QString target = copyFont("DejaVuSans.ttf", "uglpastecff.ttf");
    const int before = std::stoi(fontToolsEval(target.toStdString(), "f['maxp'].numGlyphs"));
    {
        QZYNffOTF t(target, 0);
        QZYNffUGLGlyfList *l = nullptr;
        captureOut([&] { l = qobject_cast<QZYNffUGLGlyfList *>(t.findNode("/OTF/glyf/List")); });
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->canPaste(&cb, QZYNffSelection("/OTF/glyf/List")));
        captureOut([&] { l->pasteClipboardToSelection(&cb, QZYNffSelection("/OTF/glyf/List"), 1, true); });
        EXPECT_EQ(int(l->count()), before + 3);
        const std::string log = captureOut([&] { EXPECT_EQ(t.saveAs(target), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    const std::string added = std::to_string(before) + ":" + std::to_string(before + 3);
    EXPECT_EQ(fontToolsEval(target.toStdString(), "[n.split('#')[0] for n in f.getGlyphOrder()[" + added + "]]"),
              fontToolsEval(serif, "f.getGlyphOrder()[" + range + "]"));
    // Widths scaled from 1000 to 2048 units per em.
    EXPECT_EQ(fontToolsEval(target.toStdString(), "[f['hmtx'][n][0] for n in f.getGlyphOrder()[" + added + "]]"),
              fontToolsEval(serif, "[int(f['hmtx'][n][0] * 2048 / 1000 + 0.5) for n in f.getGlyphOrder()[" + range +
                                       "]]"));
    EXPECT_EQ(fontToolsEval(target.toStdString(),
                            "[f['glyf'][n].numberOfContours > 0 for n in f.getGlyphOrder()[" + added + "]]"),
              "[True, True, True]");
    EXPECT_TRUE(otsSanitizes(target.toStdString()));
}

TEST(UglNode, AutohintSettingsReachTheStoreWithTheirGuidelines)
{
    isolateSettings();
    const std::string path = fontPath("DejaVuSans.ttf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffUGLNode *n = uglNode(f, "/OTF/glyf");
    ASSERT_NE(n, nullptr);
    UGL *store = nullptr;
    captureOut([&] { store = n->glyphlist(); });
    ASSERT_NE(store, nullptr);
    // Without autohinting on saving nothing reaches the store.
    captureOut([&] { EXPECT_EQ(QZYNffUGLNode::updatePrefs(n, ZYNGlyphIndex::NoIndex), 0u); });
    EXPECT_EQ(store->ahp.fogl[6], 0.0f);
    QZYNAutohintSettings ah;
    ah.bodysize = 0;
    ah.setDefaults(1000);
    ah.flags |= QZYNAutohintSettings::AutohintOnSave;
    ah.settingsIO("/tool/gedt/func", QZYNSettings::Write);
    std::string log = captureOut(
        [&] { EXPECT_EQ(QZYNffUGLNode::updatePrefs(n, ZYNGlyphIndex::NoIndex), uint32_t(UGL_WRITE_AUTOHINT)); });
    EXPECT_NE(log.find("uglEvalAutohintingGuidelines() was called"), std::string::npos) << log;
    EXPECT_FLOAT_EQ(store->ahp.bodysize, 15000.0f);
    // The default key characters: 'O' (entry 1, its bottom), 'x' (4), 'o'
    // (5), 'H' (6), 'O' (7, its top), '5', '0', 'p' (10, its bottom); entries
    // 0, 2 and 3 have no character.
    const double upem = 2048, body = 15000;
    const struct {
        int entry;
        const char *glyph;
        const char *edge;
    } keys[] = {{1, "O", "yMin"}, {4, "x", "yMax"}, {5, "o", "yMax"}, {6, "H", "yMax"},
                {7, "O", "yMax"}, {8, "five", "yMax"}, {9, "zero", "yMax"}, {10, "p", "yMin"}};
    for (const auto &k : keys) {
        const double v = std::stod(fontToolsEval(path, std::string("f['glyf']['") + k.glyph + "']." + k.edge));
        EXPECT_NEAR(store->ahp.fogl[k.entry], v * body / upem, 1.0) << k.entry;
    }
    for (int e : {0, 2, 3})
        EXPECT_EQ(store->ahp.fogl[e], 0.0f) << e;
    // Glyph indices go before characters; heights are handed out.
    int32_t unicode[11] = {0x48, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    int32_t gids[11] = {-1, glyphId(path, "H"), -1, -1, -1, -1, -1, -1, -1, -1, -1};
    float heights[11];
    captureOut([&] { EXPECT_TRUE(f.evalAutohintingGuidelines(0, 0, unicode, gids, heights)); });
    EXPECT_NEAR(heights[0], 0, 0.5);  // the bottom of 'H', by its character
    EXPECT_NEAR(heights[1], 0, 0.5);  // by its index
    EXPECT_EQ(heights[2], 0.0f);
    EXPECT_NEAR(heights[0], store->ahp.fogl[0], 1e-3);
}

} // namespace test_uglnode
} // namespace
