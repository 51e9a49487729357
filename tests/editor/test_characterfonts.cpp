// The character view model on the installed fonts: metrics of every 50th
// glyph of DejaVuSans, FreeSerif and two faces of Noto Sans CJK against
// fontTools; painted lines and fills probed at their computed rows and
// pixels; pictures of glyphs with every overlay; edits, undo and restore
// through the real save path read back by fontTools and checked by
// ots-sanitize; damaged copies of the fonts.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "../common/sfntbytes.h"
#include "characterfixture.h"
#include "outlinefonts.h"
#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "viewsapp.h"

// Compares what a QZYNffCharacter reads from a font, and what it writes back, with values
// fontTools computes from the same files. The helpers run the external tools or set up a loaded
// character; the tests call setFontInfo, setCharInfo and loadOutline in that order. An edit goes
// from the outline through setOutline and saveOutline into the QZYNffOTF, and saveAs then writes
// it to a new file that fontTools reads. Edited fonts are copies in the temporary directory, and
// the undo test chains its blocks through the files they save there.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_characterfonts {

using namespace velmotest;
using namespace charactertest;
using C = QZYNffCharacter;
using S = QZYNOutlineSelection;

namespace {

struct Face
{
    const char *file;
    // Index of the face inside the file: 0 for a single font, while the .ttc collection is opened
    // at 0 and at 5.
    int number;
};

// One glyph line of the tool's output. The values are in the order lsb, rsb, tsb, bsb, xMin, yMin,
// xMax, yMax, and the got array of the metrics test has to keep the same order, because both are
// compared by position.
struct Metric
{
    unsigned gid = 0;
    double v[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};

// The font values (units per em, ascent, descent, Windows descent) and the
// metrics of every step-th glyph, as tests/tools/glyph_metrics.py writes them.
std::vector<Metric> toolMetrics(const std::string &path, int number, int step, double font[4])
{
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/glyph_metrics.py";
    // File name, face and step all enter the key, so two faces of one collection get separate
    // entries; DejaVuSans.ttf with face 0 and step 50 gives glyph_metrics-DejaVuSans.ttf-0-50.txt.
    // For a path without a slash rfind gives npos, and npos + 1 is 0, which takes the whole name.
    const std::string key = "glyph_metrics-" + path.substr(path.rfind('/') + 1) + "-" + std::to_string(number) + "-" +
                            std::to_string(step) + ".txt";
    std::string text;
    std::vector<Metric> out;
    EXPECT_TRUE(cachedCommandOutput(key,
                                    fontToolsPython() + " '" + script + "' '" + path + "' " + std::to_string(number) +
                                        " " + std::to_string(step),
                                    {path, script}, &text));
    // Four font values come first, then nine numbers per glyph until a read fails. A line that
    // breaks off early fails the whole chain and is not added. Without output the list stays
    // empty, which the size assertion of the caller reports.
    std::istringstream in(text);
    in >> font[0] >> font[1] >> font[2] >> font[3];
    Metric m;
    while (in >> m.gid >> m.v[0] >> m.v[1] >> m.v[2] >> m.v[3] >> m.v[4] >> m.v[5] >> m.v[6] >> m.v[7])
        out.push_back(m);
    return out;
}

// Finds the glyph by name through fontTools, so the tests need no fixed glyph numbers. Output that
// does not start with a number becomes 0 in atoi.
unsigned gidOf(const std::string &path, const std::string &name, int number = 0)
{
    return unsigned(std::atoi(fontToolsEval(path, "TTFont(sys.argv[1], fontNumber=" + std::to_string(number) +
                                                      ").getGlyphID('" + name + "')")
                                  .c_str()));
}

// The points of glyph gid of a font file as fontTools' pens draw them.
void expectPoints(const FontGlyph &g, const PointList &p, const char *what)
{
    // The loop indexes both lists by the size of p, so the sizes have to agree first. ASSERT_EQ
    // leaves this helper but not the test that called it.
    ASSERT_EQ(g.x.size(), p.x.size()) << what;
    for (size_t i = 0; i < p.x.size(); ++i) {
        // A difference of up to 1/64 unit passes; a point off by a whole font unit fails.
        EXPECT_NEAR(g.x[i], p.x[i], 1.0 / 64) << what << " " << i;
        EXPECT_NEAR(g.y[i], p.y[i], 1.0 / 64) << what << " " << i;
    }
}

// Font, glyph and outline are set in this order, since each step builds on the one before. The
// character keeps using f afterwards, as saveOutline stores into it without being given it again;
// f therefore has to outlive the result, and the tests declare it first.
std::unique_ptr<C> character(QZYNffOTF &f, unsigned font, unsigned gid)
{
    std::unique_ptr<C> c(new C);
    captureOut([&] {
        c->setFontInfo(&f, font);
        c->setCharInfo(gid);
        c->loadOutline();
    });
    return c;
}

void selectAll(QZYNOutline &o)
{
    // The range includes its last index, so 30 points give 0 to 29. The outline needs at least one
    // point: 0 - 1 would wrap to the largest uint32_t.
    o.setSelection(S(ZYNPointSet(0, uint32_t(o.numberOfPoints() - 1))));
}

} // namespace

TEST(CharacterFonts, MetricsOfEvery50thGlyphEqualFontTools)
{
    const Face faces[] = {{"DejaVuSans.ttf", 0}, {"FreeSerif.otf", 0}, {"NotoSansCJK-Regular.ttc", 0},
                          {"NotoSansCJK-Regular.ttc", 5}};
    for (const Face &face : faces) {
        const std::string path = fontPath(face.file);
        QZYNffOTF f(QString::fromStdString(path), 0);
        // One character walks through the sampled glyphs of a face, so a value left over from the
        // glyph before would show as a difference.
        C c;
        captureOut([&] { c.setFontInfo(&f, unsigned(face.number)); });
        double font[4] = {0, 0, 0, 0};
        const std::vector<Metric> expected = toolMetrics(path, face.number, 50, font);
        EXPECT_EQ(c.unitsPerEm, font[0]) << face.file;
        EXPECT_EQ(c.ascender, font[1]) << face.file;
        EXPECT_EQ(c.descender, font[2]) << face.file;
        EXPECT_EQ(c.winDescent, font[3]) << face.file;
        // More than 50 samples at a step of 50 mean a font of roughly 2500 glyphs or more. Without
        // this check an empty tool output would let the loop below pass without comparing
        // anything.
        ASSERT_GT(expected.size(), 50u) << face.file;
        int checked = 0;
        for (const Metric &m : expected) {
            captureOut([&] { c.setCharInfo(m.gid); });
            // State 0 means that the glyph itself is shown; in another state the metrics would not
            // be worth comparing.
            ASSERT_EQ(c.messageState, 0) << face.file << " " << m.gid;
            const double got[8] = {c.lsb, c.rsb, c.tsb, c.bsb, c.xMin, c.yMin, c.xMax, c.yMax};
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(got[i], m.v[i]) << face.file << " glyph " << m.gid << " value " << i;
            ++checked;
        }
        EXPECT_EQ(size_t(checked), expected.size());
    }
}

TEST(CharacterFonts, EditsStoredAndSavedReachTheFont)
{
    struct Case
    {
        const char *file;
        const char *glyph;
    };
    for (const Case &k : {Case{"DejaVuSans.ttf", "A"}, Case{"FreeSerif.otf", "H"}}) {
        // The edit works on a temporary copy and saves to a second file, so the copy still holds
        // the unedited glyph for the comparison further down.
        const std::string path = copyToTemp(fontPath(k.file), std::string("edit-") + k.file);
        const std::string saved = tempDir() + "/saved-" + k.file;
        const unsigned gid = gidOf(path, k.glyph);
        QZYNffOTF f(QString::fromStdString(path), 3);
        std::unique_ptr<C> c = character(f, 0, gid);
        QZYNOutline *o = c->outline();
        ASSERT_NE(o, nullptr);
        // Left bearing, box width and right bearing add up to the advance. With lsb 50, width 600
        // and rsb 70 it is 720; moved right by 10 the glyph has lsb 60 and rsb 60, and the sum has
        // to stay 720.
        const double advance = c->lsb + c->rsb + c->xMax - c->xMin;
        selectAll(*o);
        ASSERT_TRUE(o->transformSelectedPoints(QTransform::fromTranslate(10, 0), 0));
        // setOutline hands the edited outline back to the character, and saveOutline puts it into
        // the font. From then on glyphChanged answers with the glyph's own index, where an
        // unchanged glyph gives NoIndex.
        c->setOutline(o);
        captureOut([&] { c->saveOutline(); });
        EXPECT_EQ(f.glyphChanged(0, ZYNGlyphIndex(gid), 0), ZYNGlyphIndex(gid));
        // Read after saveOutline, so the list holds the points as they are after storing and can
        // be compared with the saved file.
        const PointList edited = pointsOf(c->outline());
        EXPECT_DOUBLE_EQ(c->lsb + c->rsb + c->xMax - c->xMin, advance);
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(saved)), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_TRUE(otsSanitizes(saved)) << saved;
        expectPoints(toolGlyph(saved, gid), edited, k.file);
        const FontGlyph before = toolGlyph(path, gid);
        ASSERT_EQ(before.x.size(), edited.x.size());
        for (size_t i = 0; i < before.x.size(); ++i)
            EXPECT_NEAR(edited.x[i], before.x[i] + 10, 1.0 / 64) << i;
        // fontTools keys hmtx by glyph name, so the index is translated first. Entry 0 is the
        // advance and entry 1 the left side bearing, both whole numbers, hence the rounding.
        const std::string name = fontToolsEval(saved, "f.getGlyphOrder()[" + std::to_string(gid) + "]");
        EXPECT_EQ(fontToolsEval(saved, "f['hmtx']['" + name + "'][0]"), std::to_string(int(std::lround(advance))));
        EXPECT_EQ(fontToolsEval(saved, "f['hmtx']['" + name + "'][1]"), std::to_string(int(std::lround(c->lsb))));
    }
}

TEST(CharacterFonts, UndoAndRestoreThroughTheSavePath)
{
    for (const char *file : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        const std::string path = copyToTemp(fontPath(file), std::string("undo-") + file);
        const std::string dir = tempDir();
        const unsigned gid = gidOf(path, "B");
        const FontGlyph original = toolGlyph(path, gid);
        // Shared by the three blocks below, so the later ones clear it first; otherwise a snapshot
        // of an earlier block could be the one restored.
        QZYNUndoStack<unsigned> stack;
        {
            // A snapshot of the unchanged glyph, an edit stored, the undo:
            // the glyph reverts to the saved one; saved, fontTools reads it.
            QZYNffOTF f(QString::fromStdString(path), 3);
            std::unique_ptr<C> c = character(f, 0, gid);
            const PointList snapshot = pointsOf(c->outline());
            ASSERT_TRUE(c->saveForUndo(stack, "Move"));
            selectAll(*c->outline());
            c->outline()->transformSelectedPoints(QTransform::fromTranslate(0, 30), 0);
            c->setOutline(c->glyphOutline);
            captureOut([&] { c->saveOutline(); });
            bool ok = false;
            const std::string out = captureOut([&] { ok = c->restoreForUndo(stack); });
            EXPECT_TRUE(ok);
            // The message marks the way taken: the restore reverted the glyph instead of storing
            // the snapshot as a new edit. The last block expects it to be absent.
            EXPECT_NE(out.find("restore original glyph, fontindex=0, charindex=" + std::to_string(gid)),
                      std::string::npos)
                << out;
            EXPECT_TRUE(pointsOf(c->outline()) == snapshot) << file;
            // A reverted glyph leaves no changed copy in the font.
            EXPECT_EQ(f.glyphChanged(0, ZYNGlyphIndex(gid), 0), ZYNGlyphIndex::NoIndex);
            captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(dir + "/a-" + file)), 1); });
            expectPoints(toolGlyph(dir + "/a-" + file, gid), snapshot, file);
            expectPoints(original, snapshot, file);
        }
        {
            // The unchanged glyph of a saved font: the restore reverts it and
            // keeps the selection.
            QZYNffOTF f(QString::fromStdString(dir + "/a-" + file), 3);
            std::unique_ptr<C> c = character(f, 0, gid);
            c->outline()->setSelection(S(ZYNPointSet(1, 5), S::SelContour, 4));
            stack.clear();
            ASSERT_TRUE(c->saveForUndo(stack, "Nothing"));
            bool ok = false;
            const std::string out = captureOut([&] { ok = c->restoreForUndo(stack); });
            EXPECT_TRUE(ok);
            EXPECT_NE(out.find("restore original glyph"), std::string::npos) << out;
            ASSERT_NE(c->outline(), nullptr);
            // The ranges and the mode have to come back. The anchor 4 set above is not asked for,
            // as the expected selection is built without one.
            EXPECT_TRUE(c->outline()->selection.sameAs(S(ZYNPointSet(1, 5), S::SelContour))) << file;
        }
        {
            // A snapshot, an edit and a save within one second, then the
            // undo: the snapshot comes back (it is no saved glyph now).
            QZYNffOTF f(QString::fromStdString(path), 3);
            std::unique_ptr<C> c = character(f, 0, gid);
            // Stored into the font, the snapshot gets the font's fix-up
            // (whole units, implied on-curve points of 'glyf' made explicit).
            std::unique_ptr<QZYNOutline> fixed(c->outline()->copy());
            ASSERT_TRUE(fixed->fixupExtern(f.fontFlags(0) & 1 ? 2 : 1));
            // Computed on a copy before the edit, so the character's own outline stays as loaded
            // and the snapshot pushed next is taken from the unfixed points.
            const PointList snapshot = pointsOf(fixed.get());
            stack.clear();
            ASSERT_TRUE(c->saveForUndo(stack, "Move"));
            selectAll(*c->outline());
            c->outline()->transformSelectedPoints(QTransform::fromTranslate(25, 0), 0);
            c->setOutline(c->glyphOutline);
            captureOut([&] { c->saveOutline(); });
            const PointList edited = pointsOf(c->outline());
            // After this save the edited glyph is the saved one. A revert would now bring back the
            // points moved by 25, so the undo has to store the snapshot as a new change, which
            // glyphChanged reports below.
            captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(dir + "/b-" + file)), 1); });
            expectPoints(toolGlyph(dir + "/b-" + file, gid), edited, file);
            bool ok = false;
            const std::string out = captureOut([&] { ok = c->restoreForUndo(stack); });
            EXPECT_TRUE(ok);
            EXPECT_EQ(out.find("restore original glyph"), std::string::npos) << out;
            EXPECT_TRUE(pointsOf(c->outline()) == snapshot) << file;
            EXPECT_EQ(f.glyphChanged(0, ZYNGlyphIndex(gid), 0), ZYNGlyphIndex(gid));
            captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(dir + "/c-" + file)), 1); });
            EXPECT_TRUE(otsSanitizes(dir + "/c-" + file));
            expectPoints(toolGlyph(dir + "/c-" + file, gid), snapshot, file);
        }
    }
    // A quadratic snapshot is not restored into a Bezier outline.
    QZYNffOTF tt(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    QZYNffOTF cff(QString::fromStdString(fontPath("FreeSerif.otf")), 0);
    // Both characters show glyph 36, so b finds an entry under its own number in the shared stack
    // and the refusal comes from the outline kind, not from a missing snapshot.
    std::unique_ptr<C> q = character(tt, 0, 36), b = character(cff, 0, 36);
    QZYNUndoStack<unsigned> stack;
    ASSERT_TRUE(q->saveForUndo(stack, "Edit"));
    const PointList before = pointsOf(b->outline());
    EXPECT_FALSE(b->restoreForUndo(stack));
    EXPECT_TRUE(pointsOf(b->outline()) == before);
    EXPECT_EQ(cff.glyphChanged(0, ZYNGlyphIndex(36), 0), ZYNGlyphIndex::NoIndex);
}

TEST(CharacterFonts, DamagedCopiesGiveMessageStates)
{
    struct Case
    {
        const char *font;
        const char *tag;
        // Share of the table's bytes that is kept, rounded down: 1001 bytes at 0.5 leave 500, and
        // 0.0 leaves an empty table that is still listed.
        double keep;
        // The font reads the records beyond a cut 'glyf' as empty glyphs:
        // shown (state 0) without points.
        bool emptyGlyphs;
    };
    const Case cases[] = {{"DejaVuSans.ttf", "glyf", 0.5, true},
                          {"DejaVuSans.ttf", "loca", 0.01, false},
                          {"DejaVuSans.ttf", "hmtx", 0.02, false},
                          {"FreeSerif.otf", "CFF ", 0.5, false},
                          {"FreeSerif.otf", "hmtx", 0.0, false}};
    for (const Case &k : cases) {
        const std::string file = readFile(fontPath(k.font));
        RawFont raw;
        ASSERT_TRUE(parseFont(file, 0, &raw));
        std::vector<std::pair<std::string, std::string>> tables;
        for (const RawTable &t : raw.tables) {
            std::string bytes = t.bytes;
            if (tagText(t.tag) == k.tag)
                bytes.resize(size_t(bytes.size() * k.keep));
            tables.emplace_back(tagText(t.tag), bytes);
        }
        const std::string path = tempDir() + "/damaged-" + std::string(k.tag).substr(0, 4) + "-" + k.font;
        ASSERT_TRUE(writeFile(path, makeFont(tables, raw.version)));
        // Held by pointer because the font is constructed inside the capturing lambda but has to
        // live on after it.
        std::unique_ptr<QZYNffOTF> f;
        captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), 0)); });
        C c;
        captureOut([&] { c.setFontInfo(f.get(), 0); });
        int n = 0;
        captureOut([&] { n = f->numGlyphs(0); });
        std::map<int, int> states;
        int empty = 0;
        // The bound lets a sample fall a little past the last glyph: with n = 96 the ids are 0 and
        // 97, and 97 is no glyph. It also gives one pass with id 0 when the damaged font reports
        // no glyphs.
        for (int g = 0; g < n + 3; g += 97) {
            captureOut([&] {
                c.setCharInfo(unsigned(g));
                c.loadOutline();
            });
            ++states[c.messageState];
            EXPECT_TRUE(c.messageState == 0 || c.messageState == 3 || c.messageState == 4) << k.tag << " " << g;
            if (c.messageState) {
                // In the states 3 and 4 glyphOutline holds an outline of 142 points, whichever
                // glyph was asked for.
                EXPECT_EQ(c.glyphOutline->numberOfPoints(), 142);
            } else {
                ASSERT_NE(c.outline(), nullptr);
                empty += c.outline()->numberOfPoints() == 0;
            }
        }
        if (k.emptyGlyphs) {
            // The cut has to show on both sides: more than 10 samples without points from the part
            // cut off, and more than 10 with points from the half that was kept.
            EXPECT_GT(empty, 10) << k.font << " " << k.tag;
            EXPECT_GT(states[0] - empty, 10) << k.font << " " << k.tag;
        } else {
            // A state that did not occur counts as 0 here, since operator[] of the map inserts it
            // with that value.
            EXPECT_GT(states[3] + states[4], 0) << k.font << " " << k.tag << " states 0: " << states[0];
        }
    }
}

} // namespace test_characterfonts
} // namespace
