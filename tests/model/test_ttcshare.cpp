// Collections whose fonts share a table: a glyph edited through one font
// reaches every font that shares the outline table, the table stays one
// table in the saved file (at one offset, its size changed by that glyph
// alone), and the first edit says so once; a shared table that another
// font reads with a table of its own ('loca' beside its own 'glyf', 'glyf'
// beside its own 'loca', 'hmtx' beside its own outlines) is split for the
// edited font, so that every font stays readable. Two-font collections
// built by fontTools ('CFF ', and 'glyf' with 'loca') and the CJK
// collection of the setup, read back by fontTools and ots-sanitize.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTransform>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "qzynoutline.h"
#include "rwbdata.h"
#include "sfnt.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttcshare {

using namespace velmotest;

namespace {

const uint32_t CffTag = 0x43464620u, GlyfTag = 0x676C7966u, LocaTag = 0x6C6F6361u;

std::string tool()
{
    return fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/ttc_shared.py'";
}

// Per font: the offsets of its outline tables and the boxes of the glyphs.
struct FontRead
{
    std::string offsets;
    std::vector<std::vector<double>> boxes;
};

std::vector<FontRead> readBack(const std::string &path, const std::vector<unsigned> &gids)
{
    std::string cmd = tool() + " read '" + path + "'";
    for (unsigned g : gids)
        cmd += " " + std::to_string(g);
    const std::string out = tempDir() + "/ttc_shared.txt";
    std::vector<FontRead> fonts;
    if (runCommand(cmd + " > '" + out + "'") != 0)
        return fonts;
    std::istringstream in(readFile(out));
    std::string line;
    while (std::getline(in, line)) {
        FontRead r;
        const size_t bar = line.find('|');
        r.offsets = line.substr(line.find(' ') + 1, bar - line.find(' ') - 2);
        std::istringstream rest(line.substr(bar));
        std::string tok;
        std::vector<double> box;
        while (rest >> tok) {
            if (tok == "|") {
                if (!box.empty())
                    r.boxes.push_back(box);
                box.clear();
            } else {
                box.push_back(std::stod(tok));
            }
        }
        r.boxes.push_back(box);
        fonts.push_back(r);
    }
    return fonts;
}

// The outline of a glyph of font `font` moved right by dx and stored.
bool moveGlyph(QZYNffOTF &f, unsigned font, unsigned gid, float dx)
{
    std::unique_ptr<QZYNOutline> o(f.loadOutline(font, ZYNGlyphIndex(gid), 0, 0, 1, 1, 0));
    if (!o || o->numberOfPoints() <= 0)
        return false;
    o->setSelection(QZYNOutlineSelection(ZYNPointSet(0, uint32_t(o->numberOfPoints() - 1))));
    return o->transformSelectedPoints(QTransform::fromTranslate(dx, 0), 0) &&
           f.setOutline(font, ZYNGlyphIndex(gid), *o);
}

// What fontTools draws of every glyph of every font (ttc_shared.py glyphs):
// (font, glyph) -> advance, side bearing and the drawing.
std::map<std::pair<int, int>, std::string> fontGlyphs(const std::string &path)
{
    const std::string out = tempDir() + "/ttc_glyphs.txt";
    std::map<std::pair<int, int>, std::string> glyphs;
    if (runCommand(tool() + " glyphs '" + path + "' > '" + out + "'") != 0)
        return glyphs;
    std::istringstream in(readFile(out));
    for (std::string line; std::getline(in, line);) {
        std::istringstream l(line);
        int font = -1, gid = -1;
        l >> font >> gid;
        std::string rest;
        std::getline(l, rest);
        glyphs[{font, gid}] = rest;
    }
    return glyphs;
}

// The leftmost top point of an outline dragged by dx, the origin kept (as
// the editor moves points).
bool dragTopLeftPoint(QZYNOutline &o, float dx)
{
    const rwb_data *b = o.buffer();
    int top = 0;
    for (int i = 1; i < o.numberOfPoints(); ++i)
        if (b->x[i] < b->x[top] || (b->x[i] == b->x[top] && b->y[i] > b->y[top]))
            top = i;
    o.setSelection(QZYNOutlineSelection(ZYNPointSet(uint32_t(top), uint32_t(top))));
    return o.transformSelectedPoints(QTransform::fromTranslate(dx, 0), 0);
}

// The same of a glyph of font `font`, stored.
bool dragTopLeftPoint(QZYNffOTF &f, unsigned font, unsigned gid, float dx)
{
    std::unique_ptr<QZYNOutline> o(f.loadOutline(font, ZYNGlyphIndex(gid), 0, 0, 1, 1, 0));
    return o && o->numberOfPoints() > 0 && dragTopLeftPoint(*o, dx) && f.setOutline(font, ZYNGlyphIndex(gid), *o);
}

size_t count(const std::string &text, const std::string &what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Whether the fonts' entries of the tag hold one buffer.
bool sharedInMemory(QZYNffOTF &f, uint32_t tag)
{
    const TTCHeader *h = f.collection()->ttcheader;
    SfntDirEntryPtr first = nullptr;
    for (uint32_t i = 0; i < h->DirCount; ++i) {
        SfntDirEntryPtr e = nullptr;
        if (!SfntGetTabPtr(h->sfntdata[i], tag, &e))
            return false;
        if (i == 0)
            first = e;
        else if (e->ExtTable != first->ExtTable)
            return false;
    }
    return true;
}

} // namespace

// A glyph edited through the second font of a two-font collection sharing
// its 'CFF ' table, or its 'glyf' and 'loca' tables (and 'head' and 'hmtx'):
// both fonts read the edited glyph, and the tables stay at one offset.
TEST(TTCShare, AnEditReachesEveryFontThatSharesTheTable)
{
    struct Case
    {
        const char *kind;
        std::vector<uint32_t> tags;
    };
    for (const Case &k : {Case{"cff", {CffTag}}, Case{"glyf", {GlyfTag, LocaTag}}}) {
        const std::string path = tempDir() + "/shared-" + k.kind + ".ttc";
        ASSERT_EQ(runCommand(tool() + " build '" + path + "' " + k.kind), 0);
        const std::vector<FontRead> before = readBack(path, {1, 2});
        ASSERT_EQ(before.size(), 2u) << k.kind;
        ASSERT_EQ(before[0].offsets, before[1].offsets) << k.kind;

        QZYNffOTF f(QString::fromStdString(path), 0);
        f.childNodes(3);
        // Showing the glyphs says nothing.
        std::string log = captureOut([&] {
            QZYNffNode *list = f.findNode(k.tags[0] == CffTag ? "/TTC/OTF2/CFF /GlyphInfo" : "/TTC/OTF2/glyf/List");
            ASSERT_NE(list, nullptr);
            list->childNodes(3);
        });
        EXPECT_EQ(log.find("is shared by"), std::string::npos) << log;
        bool moved = false;
        log = captureOut([&] { moved = moveGlyph(f, 1, 1, 30); });
        ASSERT_TRUE(moved) << k.kind << log;
        for (uint32_t tag : k.tags)
            EXPECT_TRUE(sharedInMemory(f, tag)) << k.kind;
        EXPECT_EQ(count(log, "is shared by 2 fonts of the collection (1, 2): this edit applies to every one of them."),
                  1u)
            << log;
        EXPECT_NE(log.find("table of font 2 is shared"), std::string::npos) << log;
        // The second edit says nothing more.
        log = captureOut([&] { moved = moveGlyph(f, 1, 2, -20); });
        ASSERT_TRUE(moved) << k.kind;
        EXPECT_EQ(log.find("is shared by"), std::string::npos) << log;
        log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_EQ(log.find("[WARNING]"), std::string::npos) << log;
        for (uint32_t tag : k.tags)
            EXPECT_TRUE(sharedInMemory(f, tag)) << k.kind;

        const std::vector<FontRead> after = readBack(path, {1, 2});
        ASSERT_EQ(after.size(), 2u) << k.kind;
        EXPECT_EQ(after[0].offsets, after[1].offsets) << k.kind;
        for (int font = 0; font < 2; ++font) {
            ASSERT_EQ(after[size_t(font)].boxes.size(), 2u);
            const std::vector<double> &a = after[size_t(font)].boxes[0], &b = after[size_t(font)].boxes[1];
            const std::vector<double> &a0 = before[size_t(font)].boxes[0], &b0 = before[size_t(font)].boxes[1];
            ASSERT_EQ(a.size(), 4u);
            ASSERT_EQ(b.size(), 4u);
            EXPECT_EQ(a[0], a0[0] + 30) << k.kind << " font " << font;
            EXPECT_EQ(a[2], a0[2] + 30) << k.kind << " font " << font;
            EXPECT_EQ(b[0], b0[0] - 20) << k.kind << " font " << font;
            EXPECT_EQ(a[1], a0[1]) << k.kind << " font " << font;
        }
        for (int font = 0; font < 2; ++font)
            EXPECT_EQ(runCommand("ots-sanitize '" + path + "' /dev/null " + std::to_string(font) + " >/dev/null 2>&1"),
                      0)
                << k.kind << " font " << font;
    }
}

// Two fonts that share one table their other tables read it with:
// 'loca' beside a 'glyf' of each, 'glyf' beside a 'loca' of each (short in
// one font, long in the other), 'hmtx' beside outlines of each, and 'glyf'
// with 'loca' beside an 'hmtx' of each (where the other font takes the
// edit, its side bearing following). Glyph "b" edited through each font
// and saved: ots-sanitize passes on every font, fontTools decodes
// every glyph of every font, the edited font draws "b" wider and its other
// glyphs as before, and the other font draws as before (but for the edit it
// takes).
//
// The edit drags the leftmost top point of "b" left by 300 units, as the
// editor moves points: the record grows (a step that was none becomes one
// of two bytes) and the side bearing follows, so that 'loca' and 'hmtx'
// change too.
TEST(TTCShare, AnEditThroughAnyFontKeepsEveryFontReadable)
{
    const struct
    {
        const char *kind;
        bool takes; // the other font takes the edit
    } shapes[] = {{"loca-shared", false}, {"glyf-two-loca", false}, {"hmtx-shared", false}, {"glyf-own-hmtx", true}};
    for (const auto &shape : shapes) {
        const std::string built = tempDir() + "/" + shape.kind + ".ttc";
        ASSERT_EQ(runCommand(tool() + " build '" + built + "' " + shape.kind), 0) << shape.kind;
        const auto before = fontGlyphs(built);
        ASSERT_EQ(before.size(), 8u) << shape.kind;
        const std::vector<FontRead> boxesBefore = readBack(built, {2});
        ASSERT_EQ(boxesBefore.size(), 2u);
        for (unsigned edited = 0; edited < 2; ++edited) {
            SCOPED_TRACE(std::string(shape.kind) + ", edited through font " + std::to_string(edited + 1));
            const std::string path = copyToTemp(built, std::string(shape.kind) + "-" + std::to_string(edited) + ".ttc");
            std::unique_ptr<QZYNffOTF> f;
            captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), 3)); });
            bool moved = false;
            std::string log = captureOut([&] { moved = dragTopLeftPoint(*f, edited, 2, -300); });
            ASSERT_TRUE(moved) << log;
            log = captureOut([&] { EXPECT_EQ(f->saveAs(QString::fromStdString(path)), 1); });
            EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
            for (int font = 0; font < 2; ++font)
                EXPECT_EQ(runCommand("ots-sanitize '" + path + "' /dev/null " + std::to_string(font) + " >/dev/null 2>&1"),
                          0)
                    << "font " << font;
            // A font fontTools cannot read at all gives no glyphs.
            const auto after = fontGlyphs(path);
            EXPECT_EQ(after.size(), before.size());
            const std::vector<FontRead> boxes = readBack(path, {2});
            if (after.size() != before.size() || boxes.size() != 2)
                continue;
            for (const auto &g : after) {
                const int font = g.first.first, gid = g.first.second;
                EXPECT_EQ(g.second.find("failed"), std::string::npos) << "font " << font << " glyph " << gid << g.second;
                const bool changed = gid == 2 && (unsigned(font) == edited || shape.takes);
                if (changed) {
                    ASSERT_EQ(boxes[size_t(font)].boxes[0].size(), 4u);
                    EXPECT_EQ(boxes[size_t(font)].boxes[0][0], boxesBefore[size_t(font)].boxes[0][0] - 300) << font;
                    EXPECT_EQ(boxes[size_t(font)].boxes[0][2], boxesBefore[size_t(font)].boxes[0][2]) << font;
                } else {
                    EXPECT_EQ(g.second, before.at(g.first)) << "font " << font << " glyph " << gid;
                }
            }
        }
    }
}

// A 'glyf' edit through the second font that makes the shared 'loca' long
// (glyph 1, a polygon of 599 points, copied into glyphs 2 to 11, 'glyf'
// beyond 128 KB): both fonts' 'head' give the new format, that of the first
// font saved before the edited one.
TEST(TTCShare, EveryFontSharingGlyfReadsTheNewLocaFormat)
{
    const std::string path = tempDir() + "/shared-near.ttc";
    ASSERT_EQ(runCommand(tool() + " build '" + path + "' glyf-near"), 0);
    const std::vector<FontRead> before = readBack(path, {1, 2});
    ASSERT_EQ(before.size(), 2u);
    ASSERT_EQ(before[0].offsets.substr(before[0].offsets.size() - 2), " 0");
    QZYNffOTF f(QString::fromStdString(path), 0);
    f.childNodes(3);
    std::string log = captureOut([&] {
        std::unique_ptr<QZYNOutline> polygon(f.loadOutline(1, ZYNGlyphIndex(1), 0, 0, 1, 1, 0));
        ASSERT_NE(polygon, nullptr);
        for (unsigned gid = 2; gid <= 11; ++gid)
            ASSERT_TRUE(f.setOutline(1, ZYNGlyphIndex(gid), *polygon));
        EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1);
    });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    const std::vector<FontRead> after = readBack(path, {1, 2});
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].offsets, after[1].offsets);
    EXPECT_EQ(after[0].offsets.substr(after[0].offsets.size() - 2), " 1") << after[0].offsets;
    for (size_t font = 0; font < 2; ++font) {
        ASSERT_EQ(after[font].boxes.size(), 2u);
        ASSERT_EQ(after[font].boxes[1].size(), 4u);
        EXPECT_EQ(after[font].boxes[1][2] - after[font].boxes[1][0],
                  before[font].boxes[0][2] - before[font].boxes[0][0])
            << font;
        EXPECT_EQ(runCommand("ots-sanitize '" + path + "' /dev/null " + std::to_string(font) + " >/dev/null 2>&1"), 0)
            << font;
    }
}

// Two fonts that edit one shared table apart keep both edits: each font
// keeps the table its own edits were made on, and the save says so.
TEST(TTCShare, EditsOfTwoFontsOnOneSharedTableAreBothKept)
{
    const std::string path = tempDir() + "/apart.ttc";
    ASSERT_EQ(runCommand(tool() + " build '" + path + "' cff"), 0);
    const std::vector<FontRead> before = readBack(path, {1, 2});
    ASSERT_EQ(before.size(), 2u);
    QZYNffOTF f(QString::fromStdString(path), 0);
    f.childNodes(3);
    // Font 2 edits its table; font 1 edits the same table through its own node.
    const std::string log = captureOut([&] {
        ASSERT_TRUE(moveGlyph(f, 1, 1, 30));
        ASSERT_TRUE(moveGlyph(f, 0, 2, 40));
        EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1);
    });
    EXPECT_NE(log.find("[WARNING] The 'CFF' table that font 1 shares with fonts 2 was edited through each of them: "
                       "each keeps its own table with its own edits."),
              std::string::npos)
        << log;
    const std::vector<FontRead> after = readBack(path, {1, 2});
    ASSERT_EQ(after.size(), 2u);
    ASSERT_EQ(after[0].boxes.size(), 2u);
    ASSERT_EQ(after[1].boxes.size(), 2u);
    EXPECT_EQ(after[0].boxes[1][0], before[0].boxes[1][0] + 40);
    EXPECT_EQ(after[1].boxes[0][0], before[1].boxes[0][0] + 30);
}

// The CJK collection: one glyph of the first font edited and saved. Every
// font reads it moved, and only it; the file keeps its size but for that
// glyph, and its 'CFF ' table is stored once.
TEST(TTCShare, OneGlyphOfTheCjkCollection)
{
    const std::string source = fontPath("NotoSansCJK-Regular.ttc");
    const std::string path = copyToTemp(source, "cjk-shared.ttc");
    const unsigned gid = 1234, other = 1235;
    QZYNffOTF f(QString::fromStdString(path), 0);
    f.childNodes(3);
    bool moved = false;
    std::string log = captureOut([&] { moved = moveGlyph(f, 0, gid, 10); });
    ASSERT_TRUE(moved) << log;
    EXPECT_EQ(count(log, "[NOTE] The 'CFF' table of font 1 is shared by 10 fonts of the collection "
                         "(1, 2, 3, 4, 5, 6, 7, 8, 9, 10): this edit applies to every one of them."),
              1u)
        << log;
    log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[WARNING]"), std::string::npos) << log;
    EXPECT_TRUE(sharedInMemory(f, CffTag));
    const qint64 was = QFileInfo(QString::fromStdString(source)).size(), is = QFileInfo(QString::fromStdString(path)).size();
    EXPECT_LE(std::llabs(is - was), 4096) << was << " " << is;

    const std::vector<FontRead> a = readBack(source, {gid, other}), b = readBack(path, {gid, other});
    ASSERT_EQ(a.size(), 10u);
    ASSERT_EQ(b.size(), 10u);
    for (size_t font = 0; font < 10; ++font) {
        EXPECT_EQ(b[font].offsets, b[0].offsets) << font;
        ASSERT_EQ(a[font].boxes.size(), 2u);
        ASSERT_EQ(b[font].boxes.size(), 2u);
        ASSERT_EQ(b[font].boxes[0].size(), 4u);
        EXPECT_EQ(b[font].boxes[0][0], a[font].boxes[0][0] + 10) << font;
        EXPECT_EQ(b[font].boxes[0][2], a[font].boxes[0][2] + 10) << font;
        EXPECT_EQ(b[font].boxes[0][1], a[font].boxes[0][1]) << font;
        EXPECT_EQ(b[font].boxes[1], a[font].boxes[1]) << font;
    }
    EXPECT_EQ(runCommand("ots-sanitize '" + path + "' /dev/null 1 >/dev/null 2>&1"), 0);
}


// A two-font collection sharing 'glyf' and 'loca' with an 'hmtx' of its own
// per font: the leftmost top point of "a" and of "b" dragged left through
// font 2, as the editor moves points (the origin kept): both fonts draw
// each glyph as font 2's editor showed it, each by its own side bearing
// ("b" stands 20 units further right in font 2). The whole of "c" moved
// right by 800 would take font 1's side bearing of 32000 beyond 16 bits:
// the edit is refused, naming font 1, and nothing changes.
TEST(TTCShare, EverySharingFontsSideBearingFollowsTheEdit)
{
    const std::string path = tempDir() + "/own-hmtx.ttc", saved = tempDir() + "/own-hmtx-saved.ttc";
    ASSERT_EQ(runCommand(tool() + " build '" + path + "' glyf-own-hmtx"), 0);
    const std::vector<FontRead> before = readBack(path, {1, 2, 3});
    ASSERT_EQ(before.size(), 2u);
    std::unique_ptr<QZYNffOTF> f;
    captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), 3)); });
    std::vector<std::vector<double>> shown;
    for (unsigned gid : {1u, 2u}) {
        std::unique_ptr<QZYNOutline> o;
        captureOut([&] { o.reset(f->loadOutline(1, ZYNGlyphIndex(gid), 0, 0, 1, 1, 0)); });
        ASSERT_TRUE(o && o->numberOfPoints() > 0);
        ASSERT_TRUE(dragTopLeftPoint(*o, -30));
        double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        rwb_bbox(o->buffer(), &x0, &x1, &y0, &y1);
        shown.push_back({x0, y0, x1, y1});
        std::string log;
        bool ok = false;
        log = captureOut([&] { ok = f->setOutline(1, ZYNGlyphIndex(gid), *o); });
        EXPECT_TRUE(ok) << log;
    }
    bool moved = true;
    const std::string refused = captureOut([&] { moved = moveGlyph(*f, 1, 3, 800); });
    EXPECT_FALSE(moved);
    EXPECT_NE(refused.find("[ERROR] Glyph 3 of font 2 not changed: font 1 of the collection shares its outline, and "
                           "its 'hmtx' side bearing cannot follow the edit."),
              std::string::npos)
        << refused;
    EXPECT_EQ(f->glyphChanged(1, ZYNGlyphIndex(3), 0), ZYNGlyphIndex::NoIndex);
    const std::string log = captureOut([&] { EXPECT_EQ(f->saveAs(QString::fromStdString(saved)), 1); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    const std::vector<FontRead> after = readBack(saved, {1, 2, 3});
    ASSERT_EQ(after.size(), 2u);
    // The outline tables stay shared.
    EXPECT_EQ(after[0].offsets, after[1].offsets);
    for (size_t g = 0; g < 2; ++g) {
        SCOPED_TRACE(g + 1);
        ASSERT_EQ(after[1].boxes[g].size(), 4u);
        ASSERT_EQ(after[0].boxes[g].size(), 4u);
        // Font 1 places the glyph where it did against font 2 before.
        const double apart = before[0].boxes[g][0] - before[1].boxes[g][0];
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(after[1].boxes[g][size_t(i)], shown[g][size_t(i)], 0.5) << i;
            EXPECT_NEAR(after[0].boxes[g][size_t(i)], shown[g][size_t(i)] + (i % 2 == 0 ? apart : 0), 0.5) << i;
        }
    }
    EXPECT_EQ(after[0].boxes[2], before[0].boxes[2]);
    EXPECT_EQ(after[1].boxes[2], before[1].boxes[2]);
}

} // namespace test_ttcshare
} // namespace
