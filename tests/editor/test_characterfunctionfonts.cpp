// The character function's outline operations on glyphs of the installed
// fonts: a shifted point, an inserted point and a paste in 'A' of
// DejaVuSans (quadratic) and FreeSerif (cubic), saved with saveFont and read
// back by fontTools (exactly those changes, every other glyph the same) and
// checked by ots-sanitize; undone to the start and saved again, the font's
// glyphs are the original ones. A glyph of Noto Sans CJK goes through the
// same operations and back.
#include <gtest/gtest.h>

#include <QFile>
#include <memory>
#include <sstream>

#include "characterfixture.h"
#include "outlinefonts.h"
#include "qttesthelpers.h"
#include "qzynapplication.h"
#include "qzyneditor.h"
#include "qzynffcharacterfunction.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharacterscene.h"
#include "qzynffotf.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_characterfunctionfonts {

using namespace velmotest;
using namespace charactertest;
using S = QZYNOutlineSelection;

namespace {

unsigned gidOf(const std::string &path, const std::string &name, int number = 0)
{
    return unsigned(std::atoi(fontToolsEval(path, "TTFont(sys.argv[1], fontNumber=" + std::to_string(number) +
                                                      ").getGlyphID('" + name + "')")
                                  .c_str()));
}

void expectPoints(const FontGlyph &g, const PointList &p, const std::string &what)
{
    ASSERT_EQ(g.x.size(), p.x.size()) << what;
    for (size_t i = 0; i < p.x.size(); ++i) {
        EXPECT_NEAR(g.x[i], p.x[i], 1.0 / 64) << what << " " << i;
        EXPECT_NEAR(g.y[i], p.y[i], 1.0 / 64) << what << " " << i;
    }
}

struct Editor
{
    Editor(QZYNffFile *file, unsigned fontIndex, unsigned gid)
    {
        velmotest::logToStdout();
        fn = new QZYNffCharacterFunction(scene.item);
        scene.addFunction(fn);
        captureOut([&] {
            scene.item->setFontInfo(file, fontIndex);
            scene.item->setCharInfo(gid);
        });
    }
    QZYNOutline *outline() { return fn->itemOutline(); }
    void selectAll()
    {
        QZYNOutline *o = outline();
        o->setSelection(S(ZYNPointSet(0, uint32_t(o->numberOfPoints() - 1))));
    }
    QPointF scenePos(double gx, double gy) const { return scene.item->trans.map(gx, gy); }

    QZYNffCharacterScene scene;
    QZYNffCharacterFunction *fn = nullptr;
};

void resetClipRing()
{
    QZYNClipRing &r = QZYNApplication::instance()->clipRing();
    for (unsigned i = 0; i < r.size(); ++i)
        r.items[i].empty();
    r.icurrent = r.ilast = 0;
}

// The first point whose successor in the same contour is an on-curve point
// too, so that the middle between them lies on a line of the outline.
int lineStart(QZYNOutline &o)
{
    const rwb_data *b = o.buffer();
    for (int i = 0; i + 1 < o.numberOfPoints(); ++i)
        if (b->k[i] == 13 && b->k[i + 1] == 13 && o.getContourIndexOfPoint(i) == o.getContourIndexOfPoint(i + 1) &&
            (b->x[i] != b->x[i + 1] || b->y[i] != b->y[i + 1]))
            return i;
    return -1;
}

void editSaveAndUndo(const char *file)
{
    const std::string original = fontPath(file);
    const std::string path = copyToTemp(original, std::string("fn-") + file);
    const unsigned gidA = gidOf(path, "A"), gidPeriod = gidOf(path, "period");
    QZYNffOTF f(QString::fromStdString(path), 3);
    Editor e(&f, 0, gidPeriod);
    resetClipRing();
    ASSERT_NE(e.outline(), nullptr) << file;
    e.selectAll();
    const int periodPoints = e.outline()->numberOfPoints();
    e.fn->copyToClipboard();
    ASSERT_TRUE(e.fn->loadCharacter(gidA));
    const PointList start = pointsOf(e.outline());
    const int n = int(start.x.size());
    ASSERT_GT(n, 4) << file;

    // A shifted point: point 1 moved by 5 units to the right.
    const QPointF to = e.scenePos(start.x[1] + 5, start.y[1]);
    captureOut([&] { e.fn->shiftOutlinePoint(to, 0); });
    const PointList shifted = pointsOf(e.outline());
    ASSERT_EQ(shifted.x.size(), start.x.size()) << file;
    EXPECT_NEAR(shifted.x[1], start.x[1] + 5, 1.0 / 64) << file;
    EXPECT_NEAR(shifted.y[1], start.y[1], 1.0 / 64) << file;
    for (int i = 0; i < n; ++i)
        if (i != 1 && !(start.x[size_t(i)] == start.x[1] && start.y[size_t(i)] == start.y[1])) {
            EXPECT_TRUE(shifted.x[size_t(i)] == start.x[size_t(i)] && shifted.y[size_t(i)] == start.y[size_t(i)])
                << file << " " << i;
        }

    // An inserted point in the middle of a line.
    const int a = lineStart(*e.outline());
    ASSERT_GE(a, 0) << file;
    const PointList p = pointsOf(e.outline());
    const double mx = (p.x[size_t(a)] + p.x[size_t(a + 1)]) / 2, my = (p.y[size_t(a)] + p.y[size_t(a + 1)]) / 2;
    captureOut([&] { e.fn->insertOutlinePoint(e.scenePos(mx, my), 1); });
    const PointList inserted = pointsOf(e.outline());
    ASSERT_GT(inserted.x.size(), size_t(n)) << file;
    bool found = false;
    for (size_t i = 0; i < inserted.x.size(); ++i)
        found = found || (std::fabs(inserted.x[i] - mx) <= 1 && std::fabs(inserted.y[i] - my) <= 1);
    std::string points;
    for (size_t i = 0; i < inserted.x.size(); ++i)
        points += std::to_string(inserted.k[i]) + ":" + std::to_string(int(inserted.x[i])) + "," +
                  std::to_string(int(inserted.y[i])) + " ";
    // On a quadratic outline the new point is the middle of the line; the
    // cubic store turns the line into a curve through new control points.
    if (e.outline()->format() == 1) {
        EXPECT_TRUE(found) << file << " " << mx << " " << my << " a " << a << " " << points;
    }

    // The period pasted.
    EXPECT_TRUE(e.fn->canPasteFromClipboard()) << file;
    EXPECT_TRUE(e.fn->pasteFromClipboard()) << file;
    const PointList edited = pointsOf(e.outline());
    EXPECT_EQ(edited.x.size(), inserted.x.size() + size_t(periodPoints)) << file;
    ASSERT_EQ(e.scene.editor()->undoStack().count(gidA), 3) << file;

    EXPECT_TRUE(f.changed()) << file;
    std::string log = captureOut([&] { e.fn->saveFont(); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    const std::string kept = copyToTemp(path, std::string("fn-edited-") + file);
    EXPECT_TRUE(otsSanitizes(kept)) << kept;
    expectPoints(toolGlyph(kept, gidA), edited, std::string(file) + " edited");

    // Undone to the start: the glyph's points as they were.
    for (int i = 0; i < 3; ++i)
        captureOut([&] { e.fn->undoChanges(); });
    EXPECT_TRUE(pointsOf(e.outline()) == start) << file;
    EXPECT_FALSE(e.fn->canUndo());
    EXPECT_EQ(e.scene.editor()->redoStack().count(gidA), 3) << file;
    EXPECT_TRUE(f.changed()) << file;
    log = captureOut([&] { e.fn->saveFont(); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_TRUE(otsSanitizes(path)) << path;

    const std::vector<std::vector<std::string>> diff = glyphDiff(original, {kept});
    ASSERT_EQ(diff.size(), 1u) << file;
    EXPECT_EQ(diff[0], std::vector<std::string>{"A"}) << file;
    expectPoints(toolGlyph(path, gidA), start, std::string(file) + " undone");
}

} // namespace

TEST(CharacterFunctionFonts, DejaVuSansEditsSavedAndUndone)
{
    velmotest::keepClipRing();
    editSaveAndUndo("DejaVuSans.ttf");
}

TEST(CharacterFunctionFonts, FreeSerifEditsSavedAndUndone)
{
    velmotest::keepClipRing();
    editSaveAndUndo("FreeSerif.otf");
}

TEST(CharacterFunctionFonts, NotoSansCJKGlyphThroughTheOperationsAndBack)
{
    velmotest::keepClipRing();
    const std::string path = fontPath("NotoSansCJK-Regular.ttc");
    std::unique_ptr<QZYNffOTF> f;
    captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), 0)); });
    // The glyph of most points among glyphs 30000 to 30099 of the first font.
    Editor e(f.get(), 0, 30000);
    unsigned g = 30000;
    int most = 0;
    for (unsigned i = 30000; i < 30100; ++i) {
        ASSERT_TRUE(e.fn->loadCharacter(i));
        if (e.outline() && e.outline()->numberOfPoints() > most) {
            most = e.outline()->numberOfPoints();
            g = i;
        }
    }
    ASSERT_TRUE(e.fn->loadCharacter(g));
    ASSERT_NE(e.outline(), nullptr);
    const PointList start = pointsOf(e.outline());
    ASSERT_GT(start.x.size(), 50u);
    e.outline()->setSelection(S(ZYNPointSet(0, 0), S::SelContour));
    resetClipRing();
    e.fn->copyToClipboard();
    EXPECT_TRUE(e.fn->pasteFromClipboard());
    captureOut([&] { e.fn->shiftOutlinePoint(e.scenePos(start.x[2] + 3, start.y[2]), 0); });
    const int a = lineStart(*e.outline());
    ASSERT_GE(a, 0);
    const PointList p = pointsOf(e.outline());
    captureOut([&] {
        e.fn->insertOutlinePoint(e.scenePos((p.x[size_t(a)] + p.x[size_t(a + 1)]) / 2,
                                            (p.y[size_t(a)] + p.y[size_t(a + 1)]) / 2),
                                 1);
    });
    e.outline()->setSelection(S(ZYNPointSet(0, 0), S::SelContour));
    e.fn->removeSelected();
    const int steps = e.scene.editor()->undoStack().count(g);
    EXPECT_EQ(steps, 4);
    for (int i = 0; i < steps; ++i)
        captureOut([&] { e.fn->undoChanges(); });
    EXPECT_TRUE(pointsOf(e.outline()) == start);
    expectPoints(toolGlyph(path, g), start, "NotoSansCJK");
}

} // namespace test_characterfunctionfonts
} // namespace
