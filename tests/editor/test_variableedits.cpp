// Glyph edits in a variable TrueType font (tests/tools/var_edit_fixture.py:
// varLib from two masters; curves with implied on-curve points, a contour
// starting off the curve, two four-point contours of one pattern with a
// delta for every point, a glyph of the same structure as another). Each
// edit through the glyph store and saved: fontTools' instancer at both ends
// of the axis gives the original instance with exactly what was done (a
// moved point moved at every instance, contours with their new start,
// direction and order), or, where the edit leaves no point of the glyph one
// of the stored glyph's, the glyph loses its point variations with a
// warning naming what was done (a glyph pasted over it: its metrics vary no
// more); ots-sanitize passes, and hb-shape --variations (which reads 'HVAR'
// and 'VVAR') and the instancer (the phantom points of 'gvar') give every
// glyph the same advance at both ends, after a glyph copy into the font
// too. The same edits through the glyph editor window save the same font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fonttables.h"
#include "glyphwindowfixture.h"
#include "qttesthelpers.h"
#include "qzynclipboard.h"
#include "qzynffcontoursequenceparamwidget.h"
#include "qzynfffunccharcontoursequence.h"
#include "qzynfffunccharedit.h"
#include "qzynfffunccharquickmode.h"
#include "qzynfffunccharsenseofrotation.h"
#include "qzynfffunccharshift.h"
#include "qzynffotf.h"
#include "qzynffotfglyfnode.h"
#include "qzynffselection.h"
#include "qzynoutline.h"
#include "qzyntoolbox.h"
#include "rwbdata.h"
#include "stateguard.h"
#include "testfonts.h"
#include "viewsapp.h"
#include "zerozez.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_variableedits {

using namespace velmotest;
using S = QZYNOutlineSelection;

namespace {

// The fixture's glyphs.
enum : unsigned { kO = 1, kC = 2, kSquare = 3, kBox = 4 };
const char *const kList = "/OTF/glyf/List";

std::string tool() { return fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/var_edit_fixture.py'"; }

// The fixture font, made once; mapped: its 'HVAR' and 'VVAR' with
// delta-set index maps.
const std::string &fixture(bool mapped = false)
{
    static std::string paths[2];
    std::string &path = paths[mapped ? 1 : 0];
    if (path.empty()) {
        const std::string p = tempDir() + (mapped ? "/var-edit-mapped.ttf" : "/var-edit.ttf");
        EXPECT_EQ(0, runCommand(tool() + " make '" + p + "'" + (mapped ? " mapped" : "")));
        path = p;
    }
    return path;
}

std::unique_ptr<QZYNOutline> load(QZYNffOTF &f, unsigned gid)
{
    QZYNOutline *o = nullptr;
    captureOut([&] { o = f.loadOutline(0, ZYNGlyphIndex(gid), 0, 0, 1.0, 1.0, 0); });
    return std::unique_ptr<QZYNOutline>(o);
}

// The index of the point of an outline at (x, y) (the first; -1 none).
int pointAt(const QZYNOutline &o, double x, double y)
{
    const rwb_data *b = o.buffer();
    for (int32_t i = 0; i < b->zqtot; ++i)
        if (b->x[i] == float(x) && b->y[i] == float(y))
            return i;
    return -1;
}

// The edits, each as the store gets it (an outline, or the glyph list's
// paste) and as a user makes it in the editor window (null where the
// window makes none of its own).
struct Window : glyphwindow::Window {
    Window(const std::string &copy, unsigned gid)
        : glyphwindow::Window([copy] { return new QZYNffOTF(QString::fromStdString(copy), 3); }, gid)
    {
        path = copy;
    }
    template <class F> F *tool() { return function<F>(); }
    template <class W> W *page(QZYNEditorFunction *t, QAction *a)
    {
        QZYNToolBox *b = t->findMainWindowToolBox(window.get(), "Tools");
        return b ? qobject_cast<W *>(b->actionWidget(a)) : nullptr;
    }
    void show(unsigned gid)
    {
        captureOut([&] { window->setCharInfo(gid); });
        QApplication::processEvents();
        fitGlyph();
    }
};

// Contour c of an outline selected in contour mode (the buffer's flags).
void selectContours(QZYNOutline &o, const std::vector<int32_t> &flags)
{
    rwb_copy_sel(o.buffer(), flags.data(), RWBS_SEL_CNT);
}

// Where the edit "a point added" inserts its point (the window's click,
// where that made the edit first).
QPointF &inserted()
{
    static QPointF at(150, 495);
    return at;
}

struct Edit {
    const char *name;
    unsigned glyph;
    // Through the store: false when it could not be made.
    std::function<bool(QZYNffOTF &)> store;
    // Through the window (null: none).
    std::function<void(Window &)> window;
    // What the instances of the saved glyph are (var_edit_fixture.py
    // compare), or the warning where its point data goes.
    const char *moved;
    const char *warning;
    // var_edit_fixture.py data and metrics of the glyph when the data goes.
    const char *data;
    const char *metrics;
    // The saved default outline (var_edit_fixture.py order), where the
    // edit fixes it.
    const char *order;
};

bool stored(QZYNffOTF &f, unsigned gid, const QZYNOutline &o)
{
    bool ok = false;
    captureOut([&] { ok = f.setOutline(0, ZYNGlyphIndex(gid), o); });
    return ok;
}

// The point of a glyph at (x, y) moved 10 units to the right, through the
// store; through the window, by the Shift tool's Shift+Right.
bool movedRight(QZYNffOTF &f, unsigned gid, double x, double y)
{
    std::unique_ptr<QZYNOutline> o = load(f, gid);
    const int i = o ? pointAt(*o, x, y) : -1;
    if (i < 0)
        return false;
    o->setSelection(S(ZYNPointSet(uint32_t(i), uint32_t(i))));
    return o->transformSelectedPoints(QTransform::fromTranslate(10, 0), 0) && stored(f, gid, *o);
}

void shiftRight(Window &w, double x, double y)
{
    w.selectPoints({pointAt(*w.outline(), x, y)}, S::SelPoint, true);
    w.tool<QZYNffFuncCharShift>()->shiftAction()->trigger();
    w.key(Qt::Key_Right, Qt::ShiftModifier);
}

// The contour sequence function's reorder of a buffer: the selected
// contours moved to the end.
bool moveToEnd(QZYNOutline &o, const std::vector<int32_t> &flags)
{
    rwb_data *b = o.buffer();
    rwb_data *t = rwb_alloc();
    bool ok = t && rwb_copy_sel(b, flags.data(), RWBS_SEL_CNT) == 0 && rwb_copy(t, b) == 0 &&
              o.beginEditXYKSel(rwb_zqtot(b), -1, false);
    if (ok) {
        ok = rwb_remove_selected_contours(b) == 0 && rwb_append_selected_contours(b, t) == 0;
        rwb_sel(b, 4);
        o.endEditXYKSel(0, -1, false);
    }
    rwb_free(&t);
    return ok;
}

const std::vector<Edit> &edits()
{
    static const std::vector<Edit> table = {
        {"an off-curve point beside an implied on-curve point moved", kO,
         [](QZYNffOTF &f) { return movedRight(f, kO, 504, 200); }, [](Window &w) { shiftRight(w, 504, 200); },
         "504,200,10,0", nullptr, nullptr, nullptr, nullptr},
        {"a point moved in a contour starting off the curve", kC,
         [](QZYNffOTF &f) { return movedRight(f, kC, 0, 200); }, [](Window &w) { shiftRight(w, 0, 200); },
         "0,200,10,0", nullptr, nullptr, nullptr,
         // The stored structure: the off-curve start, the on-curve midpoint.
         "0,0,0 200,0,1 400,0,0 400,200,1 400,400,0 200,400,0 0,400,0 10,200,1\n"},
        {"a start point moved", kSquare,
         [](QZYNffOTF &f) {
             std::unique_ptr<QZYNOutline> o = load(f, kSquare);
             const int i = o ? pointAt(*o, 304, 304) : -1;
             if (i < 0 || !o->beginEditXYKSel(-1, -1, false))
                 return false;
             const bool moved = rwb_set_startpoint(o->buffer(), i) >= 0;
             o->endEditXYKSel(-1, -1, false);
             return moved && stored(f, kSquare, *o);
         },
         [](Window &w) {
             auto *c = w.tool<QZYNffFuncCharContourSequence>();
             c->toolAction()->setChecked(true);
             w.selectPoints({pointAt(*w.outline(), 304, 304)}, S::SelPoint, true);
             auto *page = w.page<QZYNffContourSequenceParamWidget>(c, c->toolAction());
             ASSERT_NE(page, nullptr);
             QTest::mouseClick(page->ui.m_exec_button, Qt::LeftButton);
         },
         "", nullptr, nullptr, nullptr,
         "304,304,1 96,304,1 96,96,1 304,96,1\n400,96,1 600,96,1 600,304,1 400,304,1\n"},
        {"a contour reversed", kSquare,
         [](QZYNffOTF &f) {
             std::unique_ptr<QZYNOutline> o = load(f, kSquare);
             if (!o || !o->beginEditXYKSel(-1, RWBS_SEL_CNT, false))
                 return false;
             selectContours(*o, {0, 1});
             const bool turned = rwb_sense_of_rotation(o->buffer(), 0) == 0;
             o->endEditXYKSel(-1, 0, false);
             return turned && stored(f, kSquare, *o);
         },
         [](Window &w) {
             auto *t = w.tool<QZYNffFuncCharSenseOfRotation>();
             t->setParameter(0);
             t->toolAction()->setChecked(true);
             int first = 0, last = 0;
             ASSERT_TRUE(w.outline()->getContourRange(1, first, last));
             w.selectPoints({first}, S::SelContour, true);
             captureOut([&] { t->execute(); });
         },
         "", nullptr, nullptr, nullptr, nullptr},
        {"two contours swapped", kSquare,
         [](QZYNffOTF &f) {
             std::unique_ptr<QZYNOutline> o = load(f, kSquare);
             return o && moveToEnd(*o, {1, 0}) && stored(f, kSquare, *o);
         },
         [](Window &w) {
             auto *c = w.tool<QZYNffFuncCharContourSequence>();
             c->toolAction()->setChecked(true);
             w.selectPoints({0}, S::SelContour, true);
             auto *page = w.page<QZYNffContourSequenceParamWidget>(c, c->toolAction());
             ASSERT_NE(page, nullptr);
             page->buttonGroup()->button(1)->click();
             QTest::mouseClick(page->ui.m_exec_button, Qt::LeftButton);
         },
         "", nullptr, nullptr, nullptr,
         "400,96,1 600,96,1 600,304,1 400,304,1\n96,96,1 304,96,1 304,304,1 96,304,1\n"},
        {"a glyph pasted over one of the same structure", kSquare,
         [](QZYNffOTF &f) {
             QZYNffNode *l = f.findNode(kList);
             if (!l)
                 return false;
             QZYNClipboard clip;
             captureOut([&] {
                 l->copySelectionToClipboard(&clip, QZYNffSelection(kList, kBox, kBox));
                 l->pasteClipboardToSelection(&clip, QZYNffSelection(kList, kSquare, kSquare), 1, true);
             });
             return clip.count() == 5;
         },
         nullptr, nullptr, "another glyph was pasted or copied over it, so its variation data is removed from 'gvar'",
         "none\n", "0 0\n", nullptr},
        {"another outline pasted over the points", kSquare,
         [](QZYNffOTF &f) {
             std::unique_ptr<QZYNOutline> o = load(f, kSquare), box = load(f, kBox);
             if (!o || !box)
                 return false;
             o->setSelection(S(ZYNPointSet(0, uint32_t(o->numberOfPoints() - 1)), S::SelContour));
             if (!o->removeSelected() || !stored(f, kSquare, *o))
                 return false;
             box->setSelection(S(ZYNPointSet(0, uint32_t(box->numberOfPoints() - 1)), S::SelContour));
             return o->insertSelected(*box) && stored(f, kSquare, *o);
         },
         [](Window &w) {
             auto *e = w.tool<QZYNffFuncCharEdit>();
             w.show(kBox);
             w.fn()->changeSelMode(S::SelContour, true);
             w.fn()->selectAllPoints();
             e->copyAction()->trigger();
             w.show(kSquare);
             w.fn()->changeSelMode(S::SelContour, true);
             w.fn()->selectAllPoints();
             e->deleteAction()->trigger();
             e->pasteAction()->trigger();
         },
         // The glyph's metrics vary as they did.
         nullptr, "all its points were deleted and others put in",
         "tuples 1 points still [(0, 0), (180, 0), (0, 0), (0, -90)]\n", "0:180 0:90\n", nullptr},
        {"a point added", kO,
         [](QZYNffOTF &f) {
             std::unique_ptr<QZYNOutline> o = load(f, kO);
             return o && o->insertPoint(inserted(), 1) && stored(f, kO, *o);
         },
         [](Window &w) {
             // Quick Mode's Ctrl+middle click, on the curve near (150, 495);
             // the store's edit inserts where the click lands in the glyph.
             w.tool<QZYNffFuncCharQuickMode>()->quickAction()->trigger();
             const QPoint at = w.viewPos(150, 495);
             inserted() = w.fn()->characterPos(w.view()->mapToScene(at));
             w.click(at, Qt::ControlModifier, Qt::MiddleButton);
         },
         nullptr, "a point was added, so the variation data of its points is removed from 'gvar'",
         "tuples 1 points still [None, (140, 0), None, (0, -70)]\n", "0:140 0:70\n", nullptr},
    };
    return table;
}

// The fixture copied, the edit made through the store and saved: the saved
// path and the save's log.
std::string saveEdit(const Edit &e, const std::string &name, std::string *log)
{
    const std::string copy = tempDir() + "/var-edit-" + name + ".ttf";
    EXPECT_EQ(0, runCommand("cp '" + fixture() + "' '" + copy + "'"));
    QZYNffOTF f(QString::fromStdString(copy), 3);
    EXPECT_TRUE(e.store(f)) << e.name;
    *log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(copy)), 1); });
    return copy;
}

// What var_edit_fixture.py check says of a saved edit.
struct Check {
    std::string compare, advances, data, metrics;
};

Check check(const std::string &saved, unsigned glyph, const char *moved, bool mapped = false)
{
    const std::string out = commandOutput(tool() + " check '" + fixture(mapped) + "' '" + saved + "' '#" +
                                          std::to_string(glyph) + "' " + (moved ? moved : ""));
    Check c;
    std::string *into = nullptr;
    size_t at = 0;
    while (at < out.size()) {
        const size_t end = out.find('\n', at);
        const std::string line = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? out.size() : end + 1;
        if (line == "compare:")
            into = &c.compare;
        else if (line == "advances:")
            into = &c.advances;
        else if (line == "data:")
            into = &c.data;
        else if (line == "metrics:")
            into = &c.metrics;
        else if (into)
            *into += line + "\n";
    }
    return c;
}

// The log on standard output, the settings and clipboards the test's own.
void prepare()
{
    captureOut([] { logToStdout(); });
    isolateSettings();
    keepClipRing();
}

} // namespace

TEST(VariableEdits, EveryEditThroughTheStoreKeepsEveryInstance)
{
    prepare();
    const std::vector<Edit> &table = edits();
    for (size_t k = 0; k < table.size(); ++k) {
        const Edit &e = table[k];
        SCOPED_TRACE(e.name);
        std::string log;
        const std::string saved = saveEdit(e, "store" + std::to_string(k), &log);
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_EQ(log.find("does not hold together"), std::string::npos) << log;
        EXPECT_EQ(log.find("Advances vary otherwise"), std::string::npos) << log;
        const Check c = check(saved, e.glyph, e.moved);
        EXPECT_EQ(c.advances, "agree\n");
        if (e.warning) {
            EXPECT_NE(log.find(e.warning), std::string::npos) << log;
            EXPECT_EQ(c.data, e.data);
            EXPECT_EQ(c.metrics, e.metrics);
        } else {
            EXPECT_EQ(log.find("variation data"), std::string::npos) << log;
            EXPECT_EQ(c.compare, "same\n");
        }
        if (e.order)
            EXPECT_EQ(commandOutput(tool() + " order '" + saved + "' " + (e.glyph == kC ? "c" : "square")), e.order);
        EXPECT_TRUE(otsSanitizes(saved));
    }
}

// A glyph of another font copied over one of the variable font, and one
// appended: the copy's advance is its own at every instance, through
// 'HVAR' and 'VVAR' (with delta-set index maps and without) as through
// 'gvar'.
TEST(VariableEdits, AGlyphCopiedIntoTheFontHasOneAdvance)
{
    prepare();
    const std::string source = fontPath("DejaVuSans.ttf");
    const unsigned a = unsigned(std::stoi(fontToolsEval(source, "f.getGlyphID('a')")));
    QZYNffOTF from(QString::fromStdString(source), 0);
    for (bool mapped : {false, true}) {
        SCOPED_TRACE(mapped ? "with maps" : "without maps");
        const std::string copy = tempDir() + "/var-edit-copied" + (mapped ? "-mapped" : "") + ".ttf";
        ASSERT_EQ(0, runCommand("cp '" + fixture(mapped) + "' '" + copy + "'"));
        std::string log;
        {
            QZYNffOTF to(QString::fromStdString(copy), 3);
            QZYNffXNode s(&from), t(&to);
            for (unsigned target : {unsigned(kO), 0xFFFFFFFFu})
                captureOut([&] {
                    EXPECT_TRUE(
                        ZEROzez::CopyGlyph(s, 0, t, 0, a, target, target == kO ? 0 : 0xE000, false, true).isEmpty());
                });
            log = captureOut([&] { EXPECT_EQ(to.saveAs(QString::fromStdString(copy)), 1); });
        }
        EXPECT_NE(log.find("[WARNING] Glyph 1 (\"o\"): another glyph was pasted or copied over it"), std::string::npos)
            << log;
        EXPECT_EQ(log.find("Advances vary otherwise"), std::string::npos) << log;
        const Check c = check(copy, kO, nullptr, mapped);
        EXPECT_EQ(c.advances, "agree\n");
        EXPECT_EQ(c.data, "none\n");
        EXPECT_EQ(c.metrics, "0 0\n");
        EXPECT_TRUE(otsSanitizes(copy));
    }
}

// The write says which glyphs' advances two readers would give apart: a
// font whose 'HVAR' varies the advance of "bar" otherwise than its phantom
// points, saved after an edit of another glyph.
TEST(VariableEdits, AdvancesThatDisagreeAreNamed)
{
    prepare();
    const std::string copy = tempDir() + "/var-edit-disagree.ttf";
    ASSERT_EQ(0, runCommand(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\nf=TTFont('" + fixture() +
                            "')\nt=f['HVAR'].table\nd=t.VarStore.VarData[0]\nd.Item[5]=[v+50 for v in d.Item[5]]\n"
                            "f.save('" + copy + "')\""));
    QZYNffOTF f(QString::fromStdString(copy), 3);
    ASSERT_TRUE(edits().front().store(f));
    const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(copy)), 1); });
    EXPECT_NE(log.find("[WARNING] Advances vary otherwise through 'HVAR' or 'VVAR' than through the phantom points "
                       "of 'gvar', so renderers and instances give these glyphs other widths: glyph 5 (\"bar\"), "
                       "whose advance width changes by 270 through 'HVAR' and by 220 through 'gvar' at (1)."),
              std::string::npos)
        << log;
}

TEST(VariableEdits, TheEditorWindowSavesWhatTheStoreSaves)
{
    prepare();
    const std::vector<Edit> &table = edits();
    for (size_t k = 0; k < table.size(); ++k) {
        const Edit &e = table[k];
        if (!e.window)
            continue;
        SCOPED_TRACE(e.name);
        const std::string byWindow = tempDir() + "/var-edit-bywindow" + std::to_string(k) + ".ttf";
        ASSERT_EQ(0, runCommand("cp '" + fixture() + "' '" + byWindow + "'"));
        std::string windowLog, storeLog;
        {
            Window w(byWindow, e.glyph);
            captureOut([&] { e.window(w); });
            QApplication::processEvents();
            windowLog = captureOut([&] { EXPECT_EQ(w.file->saveAs(QString::fromStdString(byWindow)), 1); });
            EXPECT_EQ(windowLog.find("[ERROR]"), std::string::npos) << windowLog;
        }
        const std::string byStore = saveEdit(e, "bystore" + std::to_string(k), &storeLog);
        if (e.warning)
            EXPECT_NE(windowLog.find(e.warning), std::string::npos) << windowLog;
        else
            EXPECT_EQ(windowLog.find("variation data"), std::string::npos) << windowLog;
        for (const char *tag : {"glyf", "loca", "gvar", "HVAR", "VVAR", "hmtx", "vmtx", "maxp"})
            EXPECT_TRUE(fontTable(byWindow, tag) == fontTable(byStore, tag)) << tag;
    }
}

// Curve edits in a variable font of a real font's outlines (DejaVu Sans',
// its bold master made by moving every point: var_edit_fixture.py
// fromfont): in every tenth of its simple glyphs that hold one, an
// off-curve point beside an implied on-curve point moved 7 units. Saved,
// every instance at both ends is the original with that point moved, no
// glyph loses its variations, and the two readers of the advances agree.
TEST(VariableEdits, CurveEditsOfARealFontKeepEveryInstance)
{
    prepare();
    const std::string dir = tempDir(), vf = dir + "/var-dejavu.ttf", list = dir + "/var-dejavu.txt",
                      saved = dir + "/var-dejavu-edited.ttf";
    ASSERT_EQ(0, runCommand(tool() + " fromfont '" + fontPath("DejaVuSans.ttf") + "' '" + vf + "' 10 > '" + list +
                            "'"));
    std::ifstream in(list);
    QZYNffOTF f(QString::fromStdString(vf), 3);
    int edits = 0;
    for (std::string line; std::getline(in, line);) {
        unsigned gid = 0;
        int x = 0, y = 0;
        if (std::sscanf(line.c_str(), "%u %d,%d", &gid, &x, &y) != 3)
            continue;
        std::unique_ptr<QZYNOutline> o = load(f, gid);
        ASSERT_NE(o, nullptr) << line;
        const rwb_data *b = o->buffer();
        int at = -1;
        for (int32_t i = 0; i < b->zqtot && at < 0; ++i)
            if (b->k[i] == 14 && b->x[i] == float(x) && b->y[i] == float(y))
                at = i;
        ASSERT_GE(at, 0) << line;
        o->setSelection(S(ZYNPointSet(uint32_t(at), uint32_t(at))));
        ASSERT_TRUE(o->transformSelectedPoints(QTransform::fromTranslate(7, 0), 0)) << line;
        ASSERT_TRUE(stored(f, gid, *o)) << line;
        ++edits;
    }
    ASSERT_GT(edits, 100);
    const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(saved)), 1); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(log.find("variation data"), std::string::npos) << log;
    EXPECT_EQ(log.find("Advances vary otherwise"), std::string::npos) << log;
    EXPECT_EQ(commandOutput(tool() + " sweep '" + vf + "' '" + saved + "' 7 '" + list + "'"),
              "glyphs " + std::to_string(edits) + " differ 0\n");
    EXPECT_EQ(commandOutput(tool() + " advances '" + saved + "'"), "agree\n");
    EXPECT_TRUE(otsSanitizes(saved));
}

// Steps undone: an edit that added a point and was undone leaves the glyph
// as the steps before it made it, its variations kept; a point moved again
// after the undo moves at every instance too.
TEST(VariableEdits, AnUndoneAdditionKeepsTheVariations)
{
    prepare();
    const std::string copy = tempDir() + "/var-edit-undone.ttf";
    ASSERT_EQ(0, runCommand("cp '" + fixture() + "' '" + copy + "'"));
    std::string log;
    {
        Window w(copy, kO);
        auto *e = w.tool<QZYNffFuncCharEdit>();
        captureOut([&] {
            w.selectPoints({pointAt(*w.outline(), 504, 200)}, S::SelPoint, true);
            w.tool<QZYNffFuncCharShift>()->shiftAction()->trigger();
            w.key(Qt::Key_Right, Qt::ShiftModifier);
            w.tool<QZYNffFuncCharQuickMode>()->quickAction()->trigger();
            w.click(w.viewPos(150, 495), Qt::ControlModifier, Qt::MiddleButton);
        });
        EXPECT_GT(w.outline()->numberOfPoints(), 17);
        captureOut([&] { e->undoAction()->trigger(); });
        QApplication::processEvents();
        EXPECT_EQ(w.outline()->numberOfPoints(), 17);
        // Quick Mode keeps no selection: the Shift tool first.
        captureOut([&] {
            w.tool<QZYNffFuncCharShift>()->shiftAction()->trigger();
            w.selectPoints({pointAt(*w.outline(), 0, 104)}, S::SelPoint, true);
            w.key(Qt::Key_Up, Qt::ShiftModifier);
        });
        EXPECT_GE(pointAt(*w.outline(), 0, 114), 0);
        log = captureOut([&] { EXPECT_EQ(w.file->saveAs(QString::fromStdString(copy)), 1); });
    }
    EXPECT_EQ(log.find("variation data"), std::string::npos) << log;
    const Check c = check(copy, kO, "504,200,10,0 0,104,0,10");
    EXPECT_EQ(c.compare, "same\n");
    EXPECT_EQ(c.advances, "agree\n");
}

} // namespace test_variableedits
} // namespace
