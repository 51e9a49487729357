// What the glyph editor shows is what the font holds, what a glyph cell of
// the font shows and what a save writes: a table over the window's tools,
// each edit of DejaVuSans (quadratic) or FreeSerif (cubic) followed by an
// undo and a redo, with the shown outline compared after each step with a
// fresh load from the font, with a glyph cell bound to the glyph, and with
// the font saved and read back (our reader every step, fontTools where the
// row asks); redo brings back the outline of before the undo.
#include <gtest/gtest.h>

#include <QDockWidget>
#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <functional>
#include <sstream>

#include "glyphwindowfixture.h"
#include "outlinefonts.h"
#include "qzynffaffinewidget.h"
#include "qzynffcontoursequenceparamwidget.h"
#include "qzynffimproveparamwidget.h"
#include "qzynffcharmetricsparamwidget.h"
#include "qzynffcharwidget.h"
#include "qzynfffuncchannelize.h"
#include "qzynfffunccharaffinetransform.h"
#include "qzynfffunccharcn.h"
#include "qzynfffunccharconstruct.h"
#include "qzynfffunccharcontoursequence.h"
#include "qzynfffunccharcrop.h"
#include "qzynfffuncchardigitize.h"
#include "qzynfffunccharedit.h"
#include "qzynfffunccharfold.h"
#include "qzynfffunccharhl.h"
#include "qzynfffunccharimprove.h"
#include "qzynfffunccharitalic.h"
#include "qzynfffunccharmerge.h"
#include "qzynfffunccharmetrics.h"
#include "qzynfffunccharquickmode.h"
#include "qzynfffunccharrounding.h"
#include "qzynfffunccharsenseofrotation.h"
#include "qzynfffunccharshift.h"
#include "qzynfffunccharstemadjust.h"
#include "qzynffrotatewidget.h"
#include "qzynffscalewidget.h"
#include "qzynoutline.h"
#include "qzynstemadjustparamwidget.h"
#include "qzyntoolbox.h"
#include "viewsapp.h"

// Plays a table of edits against live editor windows, a new one for each row. runRows picks the
// rows of one font, opens a Table, lets the row's act work on it, then steps through undo and
// redo. After a step, expectHeld reduces the outlines to Shapes and compares them as text, so that
// a failure prints the points. Redo is held to a stricter measure: the raw buffer must come back
// point for point. Window, file and cell live in the Table and end with the row, so the
// application's file list is emptied before that.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_undoshown {

using namespace velmotest;
using glyphwindow::Window;
using S = QZYNOutlineSelection;

namespace {

// One point of a normalized contour: on or off the curve, rounded.
struct P
{
    bool on;
    // In quarter font units, as shapeOf fills them: 10.3 becomes lround(41.2) = 41, which text
    // prints as 10.25. Whole units would lose the half-unit midpoints of a quadratic outline.
    long x, y;
    bool operator==(const P &o) const { return on == o.on && x == o.x && y == o.y; }
};
using Contour = std::vector<P>;
using Shape = std::vector<Contour>;

// The contours of a buffer without their closing copies (an open contour
// is taken as closed: the font keeps every contour closed). With implied,
// on-curve points exactly between two control points of a quadratic
// outline are left out ('glyf' stores none) and every contour starts at
// its smallest point, so that a reader's choice of start does not count.
Shape shapeOf(const rwb_data *b, bool implied)
{
    // Kind 12 opens a contour, 14 is a control point, and other kinds count as on the curve. A
    // null buffer gives an empty shape.
    Shape out;
    const int n = b ? b->zqtot : 0;
    for (int i = 0; i < n; ++i) {
        // The test for an empty list gives a buffer whose first point is not of kind 12 a contour
        // too; without it, back() would be called on an empty vector.
        if (b->k[i] == 12 || out.empty())
            out.emplace_back();
        out.back().push_back({b->k[i] != 14, std::lround(b->x[i] * 4), std::lround(b->y[i] * 4)});
    }
    for (Contour &c : out) {
        // Only the position is compared, not the on flag. A contour of a single point keeps it,
        // since its first and last point are the same one.
        if (c.size() > 1 && c.back().x == c.front().x && c.back().y == c.front().y)
            c.pop_back();
        if (!implied)
            continue;
        // A point given twice in a row is a segment of no length, which a
        // CFF charstring leaves out.
        c.erase(std::unique(c.begin(), c.end()), c.end());
        // Applies to quadratic buffers only, so the type has to be set on a buffer before it comes
        // here. Cubic outlines have two control points in a segment and no implied points between
        // them.
        if (rwb_kxytype(b) == RWBS_KXY_QQ && c.size() > 2) {
            Contour kept;
            for (size_t i = 0; i < c.size(); ++i) {
                // Neighbours are taken from c, not from kept, so dropping one point does not
                // change the test of the next. Adding the size before subtracting 1 keeps the
                // unsigned index from wrapping at i = 0.
                const P &a = c[(i + c.size() - 1) % c.size()], &m = c[i], &z = c[(i + 1) % c.size()];
                // The sum is compared with the doubled middle to stay in integers. Control points
                // at x 3 and 6 are stored as 12 and 24, the point between them at 4.5 as 18, and
                // 12 + 24 == 2 * 18, so it is dropped if y agrees as well.
                if (m.on && !a.on && !z.on && a.x + z.x == 2 * m.x && a.y + z.y == 2 * m.y)
                    continue;
                kept.push_back(m);
            }
            c = kept;
        }
        if (!c.empty()) {
            // Smallest x, then smallest y; on a tie the earlier point stays. This has to follow
            // the removal of implied points: a start chosen earlier could itself be dropped, and
            // two readings of the same contour would then begin at different points.
            size_t s = 0;
            for (size_t i = 1; i < c.size(); ++i)
                if (std::make_pair(c[i].x, c[i].y) < std::make_pair(c[s].x, c[s].y))
                    s = i;
            std::rotate(c.begin(), c.begin() + long(s), c.end());
        }
    }
    return out;
}

// Two shapes equal within a tolerance in units (a glyph cell loads the
// font's own glyph at its pixel size).
bool near(const Shape &a, const Shape &b, double units)
{
    // Contours and points are matched by index, so their order and the starting point count. Only
    // the coordinates have a tolerance; the on flags must agree.
    if (a.size() != b.size())
        return false;
    for (size_t c = 0; c < a.size(); ++c) {
        if (a[c].size() != b[c].size())
            return false;
        // Shapes hold quarter units, hence the factor 4: with units = 1 a difference of 4 quarters
        // still passes and 5 does not.
        for (size_t i = 0; i < a[c].size(); ++i)
            if (a[c][i].on != b[c][i].on || std::abs(a[c][i].x - b[c][i].x) > units * 4 ||
                std::abs(a[c][i].y - b[c][i].y) > units * 4)
                return false;
    }
    return true;
}

// Contours stand in brackets, control points have a leading ~, and coordinates are divided back
// into font units. Comparing this text instead of the Shapes lets gtest print both outlines when
// they differ.
std::string text(const Shape &s)
{
    std::ostringstream os;
    for (const Contour &c : s) {
        os << "[";
        for (const P &p : c)
            os << (p.on ? "" : "~") << p.x / 4.0 << "," << p.y / 4.0 << " ";
        os << "] ";
    }
    return os.str();
}

// The points of a buffer as they are, closing copies and all.
std::string raw(const rwb_data *b)
{
    // Nothing is normalized here, so a changed start, kind or closing copy shows up. Numbers have
    // the stream's default six significant digits: 1234.567 is written as 1234.57. A null buffer
    // gives an empty string.
    std::ostringstream os;
    for (int i = 0; b && i < b->zqtot; ++i)
        os << b->k[i] << ":" << b->x[i] << "," << b->y[i] << " ";
    return os.str();
}

double upmOf(QZYNffFont *f)
{
    // loadFontData hands its results back through references, so each needs a variable, though
    // only upm is used.
    double upm = 0, x0, y0, x1, y1, a, d, ta, td, wa, wd;
    int flags = 0;
    f->loadFontData(0, upm, x0, y0, x1, y1, a, d, ta, td, wa, wd, flags);
    return upm;
}

// The glyph as a font gives it, loaded afresh.
std::unique_ptr<QZYNOutline> loaded(QZYNffFont *f, unsigned gid)
{
    // The units per em serve as the size in both directions, which puts the outline on the same
    // scale as the shown one. The caller owns the result and has to check it for null.
    const double upm = upmOf(f);
    return std::unique_ptr<QZYNOutline>(f->loadOutline(0, f->gid2index(zynGidNumber(gid), 0), int(upm), int(upm), 1, 1, 0));
}

// One row's working place: the fixture's window with the edit function, a glyph cell on the same
// file object, and helpers that act as a user would or make an edit directly.
struct Table : Window
{
    Table(const std::string &font, unsigned gid) : Window(font, gid, "undo-" + font)
    {
        edit = function<QZYNffFuncCharEdit>();
        // A glyph cell of the font beside the editor, as the browser's grid has.
        cell.reset(new QZYNffCharWidget);
        cell->resize(80, 80);
        // The cell is given the window's own file object, not a second copy of the font, so it can
        // follow edits that have not been saved.
        cell->setFontInfo(file.get(), 0);
        cell->setCharInfo(gid);
        cell->show();
        QApplication::processEvents();
    }
    // The cell works on the file that the Window base holds. The derived part is destroyed before
    // the base, so the cell is gone while the file still exists.
    ~Table() { cell.reset(); }
    QZYNffFont *font() const { return dynamic_cast<QZYNffFont *>(file.get()); }
    Shape shown() { return shapeOf(outline()->buffer(), false); }
    // Counts the steps under the glyph's own id; runRows compares the number from before the edit
    // with the one after it.
    int undoCount() const { return window->editor()->undoStack().count(item()->gid); }
    QZYNToolBox *box(QZYNEditorFunction *t) { return t->findMainWindowToolBox(window.get(), "Tools"); }
    template <class W> W *page(QZYNEditorFunction *t, QAction *a)
    {
        // Null comes back when there is no tool box and also when the action's widget is of
        // another class than W, so the rows assert the result before they use its fields.
        QZYNToolBox *b = box(t);
        return b ? qobject_cast<W *>(b->actionWidget(a)) : nullptr;
    }
    void run(QZYNffFuncCharSimpleTool *t, int mode = -1)
    {
        // The tool is switched on first, then the selection mode, then the points are selected, so
        // the selection is made under the mode the tool will find. A mode of -1 leaves the current
        // one alone.
        t->toolAction()->setChecked(true);
        QApplication::processEvents();
        if (mode >= 0)
            fn()->changeSelMode(S::SelMode(mode), true);
        fn()->selectAllPoints();
        QApplication::processEvents();
        captureOut([&] { t->execute(); });
        QApplication::processEvents();
    }
    void sceneMouse(QZYNGraphicsEditorFunction *t, QEvent::Type type, double gx, double gy,
                    Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // The handlers are called directly with an event filled in as Qt does it: a move names no
        // button but reports the held one in buttons(), while a release names its button and
        // reports none as held.
        QGraphicsSceneMouseEvent ev(type);
        ev.setScenePos(scenePos(gx, gy));
        ev.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
        ev.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
        ev.setModifiers(m);
        // The press position is kept for the move and release that follow, which report it as the
        // button's down position. A gesture therefore has to start with a press.
        if (type == QEvent::GraphicsSceneMousePress)
            down = scenePos(gx, gy);
        ev.setButtonDownScenePos(button, down);
        if (type == QEvent::GraphicsSceneMousePress)
            t->mousePressEvent(&ev);
        else if (type == QEvent::GraphicsSceneMouseMove)
            t->mouseMoveEvent(&ev);
        else
            t->mouseReleaseEvent(&ev);
        QApplication::processEvents();
    }
    // Moves point i by dx as an edit of its own (one undo step).
    void movePoint(int i, float dx)
    {
        // Two nested pairs: the outer one brackets the undo step, the inner one the change of the
        // points, and they close in reverse order. A failing ASSERT leaves only this method; the
        // calling row goes on until runRows looks for fatal failures.
        QZYNOutline *o = fn()->beginEditOutline("move");
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->beginEditXYKSel(-1, -1, false));
        o->buffer()->x[i] += dx;
        o->endEditXYKSel(0, -1, false);
        fn()->endEditOutline(o);
        QApplication::processEvents();
    }
    void clickAt(double gx, double gy, Qt::MouseButton b, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        captureOut([&] { click(viewPos(gx, gy), m, b); });
        QApplication::processEvents();
    }
    static void type(QLineEdit *e, const QString &value)
    {
        // setText alone does not emit editingFinished; the Return key does, and this is what makes
        // a form take the value.
        e->setFocus();
        e->setText(value);
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
    }

    // The shown glyph against the font's, the cell's and the saved one;
    // fontTools reads the saved file where asked.
    void expectHeld(const std::string &when, bool save, bool withFontTools = false)
    {
        // The ASSERTs below end this check only, and runRows continues with its next step. The
        // trace adds the step's name to the row's name in the failure message.
        SCOPED_TRACE(when);
        QApplication::processEvents();
        const unsigned gid = item()->gid;
        const Shape s = shown();
        std::unique_ptr<QZYNOutline> held = loaded(font(), gid);
        ASSERT_NE(held, nullptr);
        // Compared without the implied normalization: the font in memory has to hold the same
        // points from the same start, down to a quarter unit.
        EXPECT_EQ(text(shapeOf(held->buffer(), false)), text(s)) << "the font holds another glyph";
        EXPECT_EQ(rwb_twid(held->buffer()), rwb_twid(outline()->buffer())) << "the font holds another advance";
        QZYNOutline *c = cell->outline();
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(near(shapeOf(c->buffer(), false), s, 1))
            << "the glyph cell shows another glyph: " << text(shapeOf(c->buffer(), false)) << "\n shown: " << text(s);
        if (!save)
            return;
        // Saved in place and read back.
        std::string log;
        // The output is caught so that an error written to the log fails the row even when saveAs
        // returns 1.
        log = captureOut([&] { EXPECT_EQ(file->saveAs(QString::fromStdString(path)), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_FALSE(file->changed());
        // A second font object is opened from the path, so the glyph comes from the written file
        // and not from what the edited font has in memory.
        std::unique_ptr<QZYNffOTF> back;
        captureOut([&] { back.reset(new QZYNffOTF(QString::fromStdString(path), 0)); });
        std::unique_ptr<QZYNOutline> saved = loaded(back.get(), gid);
        ASSERT_NE(saved, nullptr);
        // The shown outline is reduced again, this time with implied points left out, because the
        // file may store fewer points or another start. The shape s from above would not compare
        // with that.
        const std::string shownText = text(shapeOf(outline()->buffer(), true));
        EXPECT_EQ(text(shapeOf(saved->buffer(), true)), shownText) << "the save wrote another glyph";
        if (withFontTools) {
            const FontGlyph g = toolGlyph(path, gid);
            std::vector<int16_t> k(g.k.begin(), g.k.end());
            std::vector<float> x(g.x), y(g.y);
            rwb_data *b = rwb_alloc();
            ASSERT_EQ(rwb_copy_kxy(b, int32_t(k.size()), k.data(), x.data(), y.data()), 0);
            // The points from fontTools carry no curve type. It is taken from the shown outline
            // before shapeOf, which otherwise could not tell whether to drop the implied points.
            rwb_set_kxytype(b, rwb_kxytype(outline()->buffer()));
            EXPECT_EQ(text(shapeOf(b, true)), shownText) << "fontTools reads another glyph";
            rwb_free(&b);
        }
    }

    QZYNffFuncCharEdit *edit = nullptr;
    std::unique_ptr<QZYNffCharWidget> cell;
    QPointF down;
};

// A row is run only if its font is exactly one of the two names the tests pass to runRows; with
// another name no test would pick it up.
struct Row
{
    const char *name;
    const char *font;
    const char *glyph;
    // May make several edits. runRows takes back only the newest step, so the last edit has to
    // change the points by itself.
    std::function<void(Table &)> act;
    // Asks for the fontTools reading, which is done once, on the file saved after the first undo.
    bool fontTools = false;
    // Whether the shown glyph changes (a revert may bring back the glyph as
    // it was opened).
    bool changes = true;
};

unsigned gidOf(const std::string &font, const char *glyph)
{
    // Ids are kept for the whole program under font and glyph name, so fontTools is asked once for
    // a pair. A reply that does not start with a number becomes 0 through atoi.
    static std::map<std::string, unsigned> ids;
    const std::string key = font + "/" + glyph;
    auto it = ids.find(key);
    if (it != ids.end())
        return it->second;
    const unsigned id =
        unsigned(std::atoi(fontToolsEval(fontPath(font), std::string("f.getGlyphID('") + glyph + "')").c_str()));
    ids[key] = id;
    return id;
}

template <class F> F *tool(Table &t)
{
    // EXPECT and not ASSERT, because gtest's fatal assertions can only stand in functions that
    // return void.
    F *f = t.function<F>();
    EXPECT_NE(f, nullptr);
    return f;
}

void digitizeSquare(Table &t, bool close)
{
    // The corners run (1500,100), (1900,100), (1900,500), (1500,500): the first with the left
    // button, the others with the middle one. With close, a Control click repeats the last corner.
    tool<QZYNffFuncCharDigitize>(t)->toolAction()->trigger();
    t.clickAt(1500, 100, Qt::LeftButton);
    t.clickAt(1900, 100, Qt::MiddleButton);
    t.clickAt(1900, 500, Qt::MiddleButton);
    t.clickAt(1500, 500, Qt::MiddleButton);
    if (close)
        t.clickAt(1500, 500, Qt::MiddleButton, Qt::ControlModifier);
}

// An ASSERT inside one of these functions returns from that function only; runRows then sees the
// fatal failure and stops.
const Row rows[] = {
    {"Digitize, closed and undone once", "DejaVuSans.ttf", "A", [](Table &t) { digitizeSquare(t, true); }, true},
    {"Digitize, left open", "DejaVuSans.ttf", "A", [](Table &t) { digitizeSquare(t, false); }},
    {"Digitize on a cubic font", "FreeSerif.otf", "A",
     [](Table &t) {
         tool<QZYNffFuncCharDigitize>(t)->toolAction()->trigger();
         t.clickAt(800, 100, Qt::LeftButton);
         t.clickAt(950, 100, Qt::MiddleButton);
         t.clickAt(950, 300, Qt::RightButton);
         t.clickAt(800, 300, Qt::MiddleButton);
     }},
    {"Quick Mode drag", "DejaVuSans.ttf", "A",
     [](Table &t) {
         tool<QZYNffFuncCharQuickMode>(t)->quickAction()->trigger();
         const int a = t.lonePoints(1).at(0);
         const QPoint from = t.pointPos(a);
         // The offset is in view pixels, not font units, and y grows downwards there: -15 drags
         // the point up.
         t.drag(from, from + QPoint(25, -15));
     }},
    {"Quick Mode insert", "DejaVuSans.ttf", "A",
     [](Table &t) {
         tool<QZYNffFuncCharQuickMode>(t)->quickAction()->trigger();
         t.clickAt(700, 700, Qt::MiddleButton);
     }},
    {"Shift drag of the selection", "DejaVuSans.ttf", "A",
     [](Table &t) {
         tool<QZYNffFuncCharShift>(t)->shiftAction()->trigger();
         t.fn()->changeSelMode(S::SelContour, true);
         t.fn()->selectAllPoints();
         const int a = t.lonePoints(1).at(0);
         const QPoint from = t.pointPos(a);
         t.drag(from, from + QPoint(30, 20));
     }},
    {"Shift by the arrow key", "FreeSerif.otf", "A",
     [](Table &t) {
         tool<QZYNffFuncCharShift>(t)->shiftAction()->trigger();
         t.fn()->changeSelMode(S::SelPoint, true);
         t.fn()->selectAllPoints();
         t.key(Qt::Key_Right);
     }},
    {"Scale", "DejaVuSans.ttf", "A",
     [](Table &t) {
         auto *a = tool<QZYNffFuncCharAffineTransform>(t);
         t.fn()->changeSelMode(S::SelContour, true);
         t.fn()->selectAllPoints();
         a->scaleAction()->trigger();
         auto *page = t.page<QZYNffScaleWidget>(a, a->scaleAction());
         ASSERT_NE(page, nullptr);
         Table::type(page->ui.m_fx_edit, "1.5");
         QTest::mouseClick(page->ui.m_exec_button, Qt::LeftButton);
     }},
    {"Rotate", "FreeSerif.otf", "A",
     [](Table &t) {
         auto *a = tool<QZYNffFuncCharAffineTransform>(t);
         t.fn()->changeSelMode(S::SelContour, true);
         t.fn()->selectAllPoints();
         a->rotateAction()->trigger();
         auto *page = t.page<QZYNffRotateWidget>(a, a->rotateAction());
         ASSERT_NE(page, nullptr);
         Table::type(page->ui.m_angle_edit, "20");
         QTest::mouseClick(page->ui.m_exec_button, Qt::LeftButton);
     }},
    {"Affine Transformation", "DejaVuSans.ttf", "A",
     [](Table &t) {
         auto *a = tool<QZYNffFuncCharAffineTransform>(t);
         t.fn()->changeSelMode(S::SelContour, true);
         t.fn()->selectAllPoints();
         a->affineAction()->trigger();
         auto *page = t.page<QZYNffAffineWidget>(a, a->affineAction());
         ASSERT_NE(page, nullptr);
         Table::type(page->ui.m_m21_edit, "0.25");
         QTest::mouseClick(page->ui.m_exec_button, Qt::LeftButton);
     }},
    {"Delete a contour", "DejaVuSans.ttf", "A",
     [](Table &t) {
         t.fn()->changeSelMode(S::SelContour, true);
         // The selection is built by hand to hold one contour only, in the mode set just before,
         // and is put in between the item's beginEdit and endEdit.
         S s;
         s.mode = S::SelContour;
         s.select(0, 0);
         t.item()->beginEdit();
         t.outline()->setSelection(s);
         t.item()->endEdit();
         t.edit->deleteAction()->trigger();
     }},
    {"Cut and paste", "FreeSerif.otf", "A",
     [](Table &t) {
         t.fn()->changeSelMode(S::SelContour, true);
         t.fn()->selectAllPoints();
         // Three actions in one row: the undo in runRows is expected to take back the second paste
         // alone.
         t.edit->cutAction()->trigger();
         t.edit->pasteAction()->trigger();
         t.edit->pasteAction()->trigger();
     }},
    {"Italization", "DejaVuSans.ttf", "H", [](Table &t) { t.run(tool<QZYNffFuncCharItalic>(t), S::SelContour); }},
    {"Mirror and Fold", "FreeSerif.otf", "B", [](Table &t) { t.run(tool<QZYNffFuncCharFold>(t), S::SelContour); }},
    {"Contouring", "DejaVuSans.ttf", "O", [](Table &t) { t.run(tool<QZYNffFuncCharCn>(t), S::SelContour); }},
    {"Sense of Rotation", "FreeSerif.otf", "O",
     [](Table &t) { t.run(tool<QZYNffFuncCharSenseOfRotation>(t), S::SelContour); }},
    {"Sequence of Points / Contours", "DejaVuSans.ttf", "B",
     [](Table &t) {
         auto *c = tool<QZYNffFuncCharContourSequence>(t);
         c->toolAction()->setChecked(true);
         int f = 0, l = 0;
         ASSERT_TRUE(t.outline()->getContourRange(0, f, l));
         t.selectPoints({f}, S::SelContour, true);
         auto *page = t.page<QZYNffContourSequenceParamWidget>(c, c->toolAction());
         ASSERT_NE(page, nullptr);
         // 1 is the button's id within the group, not its position in the layout.
         page->buttonGroup()->button(1)->click();
         QTest::mouseClick(page->ui.m_exec_button, Qt::LeftButton);
     }},
    {"Improve", "FreeSerif.otf", "H",
     [](Table &t) {
         auto *c = tool<QZYNffFuncCharImprove>(t);
         c->toolAction()->setChecked(true);
         // A doubled on-curve point, which the check of double points removes.
         QZYNOutline *o = t.fn()->beginEditOutline("double");
         ASSERT_NE(o, nullptr);
         ASSERT_TRUE(o->beginEditXYKSel(-1, -1, false));
         rwb_data *b = o->buffer();
         int at = -1;
         // Looks for the first on-curve point followed by another and not preceded by a control
         // point. Starting at 1 keeps i - 1 valid, and i + 2 < zqtot keeps i + 1 off the last
         // point. For the kinds 12 13 13 13 it stops at 1, and the double goes in at 2.
         for (int i = 1; i + 2 < b->zqtot && at < 0; ++i)
             if (b->k[i] == 13 && b->k[i + 1] == 13 && b->k[i - 1] != 14)
                 at = i;
         ASSERT_GE(at, 0);
         // Makes room for one point behind the found one. Position and kind of the new place must
         // be filled in before the edit ends.
         ASSERT_EQ(rwb_resize_kxy(b, at + 1, 1), 0);
         b->x[at + 1] = b->x[at];
         b->y[at + 1] = b->y[at];
         b->k[at + 1] = 13;
         // The double is closed as an edit of its own, so that the step undone later is the tool's
         // and not this preparation.
         o->endEditXYKSel(0, -1, false);
         t.fn()->endEditOutline(o);
         auto *page = t.page<QZYNffImproveParamWidget>(c, c->toolAction());
         ASSERT_NE(page, nullptr);
         // A click toggles, so it is made only when the box is off. The given position aims at the
         // left end, where the mark is; by default QTest clicks the widget's centre, which may lie
         // beyond the label.
         if (!page->ui.m_check_double_points->isChecked())
             QTest::mouseClick(page->ui.m_check_double_points, Qt::LeftButton, {}, QPoint(4, 4));
         captureOut([&] { QTest::mouseClick(page->ui.m_exec_button, Qt::LeftButton); });
     }},
    {"Rounding", "DejaVuSans.ttf", "H", [](Table &t) { t.run(tool<QZYNffFuncCharRounding>(t), S::SelChar); }},
    {"Channelize", "FreeSerif.otf", "H",
     [](Table &t) {
         auto *c = tool<QZYNffFuncChannelize>(t);
         c->toolAction()->setChecked(true);
         // The two on-curve points of the left stem's outer edge, one moved by 3.
         const rwb_data *b = t.outline()->buffer();
         float xmin = 1e9f;
         for (int i = 0; i < b->zqtot; ++i)
             xmin = std::min(xmin, b->x[i]);
         std::vector<int> edge;
         // Testing floats for equality holds here, because xmin is one of the values itself. The
         // last point is left out: it may be the closing copy of the start and would enter the
         // same corner twice.
         for (int i = 0; i + 1 < b->zqtot; ++i)
             if (b->x[i] == xmin && b->k[i] != 14)
                 edge.push_back(i);
         ASSERT_GE(edge.size(), 2u);
         // The edge has to be uneven for the tool to have something to change. Moving a point adds
         // none, so the indices in edge still hold for the selection.
         t.movePoint(edge[0], 3);
         t.selectPoints({edge[0], edge[1]}, S::SelPoint, true);
         captureOut([&] { c->execute(); });
     }},
    {"Stem Adjustment", "FreeSerif.otf", "l",
     [](Table &t) {
         auto *c = tool<QZYNffFuncCharStemAdjust>(t);
         c->toolAction()->setChecked(true);
         QApplication::processEvents();
         auto *page = t.page<QZYNStemAdjustParamWidget>(c, c->toolAction());
         ASSERT_NE(page, nullptr);
         page->ui.m_absolute_radio->click();
         Table::type(page->ui.m_verstraight_edit, "20");
         captureOut([&] { QTest::mouseClick(page->ui.m_exec_button, Qt::LeftButton); });
     }},
    {"Hidden Lines", "DejaVuSans.ttf", "A",
     [](Table &t) {
         // A shifted copy of the glyph over itself first, then their union.
         t.fn()->changeSelMode(S::SelContour, true);
         t.fn()->selectAllPoints();
         t.edit->copyAction()->trigger();
         t.edit->pasteAction()->trigger();
         // run selects again, so the original and the pasted copy are both in the selection when
         // the tool starts.
         t.run(tool<QZYNffFuncCharHl>(t), S::SelContour);
     }},
    {"Merge", "DejaVuSans.ttf", "e",
     [](Table &t) {
         // The merge takes its second glyph from the same file, which is entered in the
         // application's list first. runRows empties the list before the Table goes.
         viewsApp()->setFiles({t.file.get()});
         QApplication::processEvents();
         auto *m = tool<QZYNffFuncCharMerge>(t);
         // The current parameter is read, changed and set back, so the fields not named here keep
         // their values.
         QZYNffFuncCharMergeParameter p = m->parameter();
         p.file = t.file.get();
         p.fontIndex = 0;
         p.gid = gidOf("DejaVuSans.ttf", "acute");
         p.adjustment = 4;
         m->setParameter(p);
         captureOut([&] { m->execute(); });
     }},
    {"Crop", "DejaVuSans.ttf", "o",
     [](Table &t) {
         auto *c = tool<QZYNffFuncCharCrop>(t);
         c->toolAction()->setChecked(true);
         t.fn()->changeSelMode(S::SelContour, true);
         // A rectangle around the inner contour.
         t.drag(t.viewPos(330, 180), t.viewPos(920, 920));
     }},
    {"Construction", "FreeSerif.otf", "A",
     [](Table &t) {
         auto *c = tool<QZYNffFuncCharConstruct>(t);
         c->toolAction()->setChecked(true);
         t.sceneMouse(c, QEvent::GraphicsSceneMousePress, 100, 100);
         t.sceneMouse(c, QEvent::GraphicsSceneMouseMove, 300, 400);
         t.sceneMouse(c, QEvent::GraphicsSceneMouseRelease, 300, 400);
     }},
    {"Character Metrics", "DejaVuSans.ttf", "A",
     [](Table &t) {
         auto *m = tool<QZYNffFuncCharMetrics>(t);
         // This form sits in the shared Properties dock and not on a tool box page, so it is
         // looked up as a child of the dock instead of through page().
         QDockWidget *dock = m->findMainWindowSharedDock(t.window.get(), "Properties");
         ASSERT_NE(dock, nullptr);
         auto *panel = dock->findChild<QZYNffCharMetricsParamWidget *>();
         ASSERT_NE(panel, nullptr);
         captureOut([&] { Table::type(panel->ui.m_adw_edit, "1500"); });
     }},
    {"Revert to saved", "DejaVuSans.ttf", "A",
     [](Table &t) {
         // The revert has to have something to take back, so a closed square is drawn first. With
         // changes off, runRows expects the shape from before and skips undo and redo.
         digitizeSquare(t, true);
         t.edit->revertAction()->trigger();
     },
     false, false},
};

} // namespace

// The rows of one font: each edit, an undo, a redo and an undo again,
// the shown glyph compared each time with the font's and the cell's, and
// saved and read back after the undo and the redo (the steps that restore
// snapshots; the edit's own store is the save path of the other tests).
void runRows(const std::string &font)
{
    isolateSettings();
    for (const Row &r : rows) {
        if (font != r.font)
            continue;
        SCOPED_TRACE(r.name);
        Table t(r.font, gidOf(r.font, r.glyph));
        ASSERT_NE(t.edit, nullptr);
        const Shape before = t.shown();
        const int steps = t.undoCount();
        r.act(t);
        // True for a fatal failure anywhere in this test so far, including one in expectHeld for
        // an earlier row. The return drops the remaining rows of the font as well.
        if (testing::Test::HasFatalFailure())
            return;
        QApplication::processEvents();
        const Shape after = t.shown();
        const std::string afterPoints = raw(t.outline()->buffer());
        // Saves at once only for a row without a change, which leaves the loop below before the
        // later saves are reached.
        t.expectHeld("after the edit", !r.changes);
        if (!r.changes) {
            EXPECT_EQ(text(after), text(before));
            viewsApp()->setFiles({});
            continue;
        }
        // Greater, not one more, since a row may make several edits.
        EXPECT_GT(t.undoCount(), steps) << "the edit left no undo step";
        t.edit->undoAction()->trigger();
        // The raw points must differ here; otherwise the redo check below would also pass for a
        // step that does nothing.
        EXPECT_NE(raw(t.outline()->buffer()), afterPoints) << "the undone step changed nothing";
        t.expectHeld("after an undo", true, r.fontTools);
        t.edit->redoAction()->trigger();
        EXPECT_EQ(raw(t.outline()->buffer()), afterPoints) << "redo brings back the edit";
        t.expectHeld("after a redo", true);
        t.edit->undoAction()->trigger();
        t.expectHeld("after a second undo", false);
        // The file belongs to this row's Table, which is destroyed at the end of the pass; the
        // application must not list it any longer by then.
        viewsApp()->setFiles({});
        QApplication::processEvents();
    }
}

TEST(UndoShown, EveryToolOnAQuadraticFontUndoneAndRedoneAsShownHeldAndSaved)
{
    velmotest::keepClipRing();
    runRows("DejaVuSans.ttf");
}

// Kept apart from the quadratic rows, so that a fatal failure, which ends runRows early, costs
// only the rows of one font.
TEST(UndoShown, EveryToolOnACubicFontUndoneAndRedoneAsShownHeldAndSaved)
{
    velmotest::keepClipRing();
    runRows("FreeSerif.otf");
}

} // namespace test_undoshown
} // namespace
