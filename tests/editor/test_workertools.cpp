// The worker tools of the glyph editor window: Contouring, Improve ...,
// Sequence of Points / Contours and Sense of Rotation, on copies of
// DejaVuSans (quadratic, 2048 units), FreeSerif (cubic, 1000 units) and the
// ZQ test font. Their records rescaled for 15000 units without drift, their
// pages and settings, the executable states, runs that change nothing
// leaving no undo step, the improver's marks, the contour orders and
// directions, and edited glyphs saved and read back by fontTools (areas,
// contour order, point order, a removed double point, untouched bytes).
#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "workertoolwindow.h"
#include "modalanswers.h"
#include "outlinefonts.h"
#include "qzynfffunccharcn.h"
#include "qzynfffunccharcontoursequence.h"
#include "qzynfffunccharimprove.h"
#include "qzynfffunccharsenseofrotation.h"
#include "qzynffcharacter.h"
#include "qzynsettings.h"
#include "qzyntoolbox.h"
#include "viewsapp.h"
#include "zqtestfont.h"

// Tests four worker tools of a glyph editor window: contouring, improving, contour sequence and
// sense of rotation. A test typically empties the settings, stores the values it wants, opens a
// window on a font copy, checks a tool, selects contours and presses the page's button. It then
// compares the outline buffer, the selection and the undo count with their state before the run.
// Settings must be stored before the window is made, since the tools and pages start from them.
// Several tests also save the font and read it back through fontTools, so that the written file is
// judged and not just the buffer.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_workertools {

using namespace velmotest;
using namespace workertools;
using S = QZYNOutlineSelection;

namespace {

// The window of the base class with typed access to the four tools and their parameter pages. The
// tool pointers are filled by member initialisers, which run after the base constructor, so the
// window already exists when the tools are looked up. The tests check a page for null before they
// use it.
struct ToolWindow : ToolWindowBase
{
    using ToolWindowBase::ToolWindowBase;
    QZYNffCnParamWidget *cnPage() const { return page<QZYNffCnParamWidget>(cn); }
    QZYNffImproveParamWidget *improvePage() const { return page<QZYNffImproveParamWidget>(improve); }
    QZYNffContourSequenceParamWidget *csqPage() const { return page<QZYNffContourSequenceParamWidget>(csq); }
    QZYNffSenseOfRotationParamWidget *sorPage() const { return page<QZYNffSenseOfRotationParamWidget>(sor); }
    // The selected contours' indices.
    std::vector<int> selectedContours() const
    {
        // Looks at the first point of a contour and takes it to stand for the whole. That holds
        // while whole contours are selected; with single points selected, a contour whose start
        // point is unselected would be left out.
        std::vector<int> out;
        QZYNOutline *o = outline();
        for (int c = 0; c < o->numberOfContours(); ++c) {
            int f = 0, l = 0;
            o->getContourRange(c, f, l);
            if (o->selection.is_selected(uint32_t(f)))
                out.push_back(c);
        }
        return out;
    }
    // Each contour's sorted points, to name contours whatever their start.
    std::vector<std::vector<std::pair<float, float>>> contours() const
    {
        // The index l is the contour's last entry, which repeats the start point to close it, so
        // the loop stops before l. Sorting then gives the same list for a contour that was
        // reversed or got another start point, and comparing two results shows a changed contour
        // order and nothing else. Point order has to be compared with points() instead.
        std::vector<std::vector<std::pair<float, float>>> out;
        QZYNOutline *o = outline();
        const rwb_data *b = o->buffer();
        for (int c = 0; c < o->numberOfContours(); ++c) {
            int f = 0, l = 0;
            o->getContourRange(c, f, l);
            std::vector<std::pair<float, float>> pts;
            for (int i = f; i < l; ++i)
                pts.emplace_back(b->x[i], b->y[i]);
            std::sort(pts.begin(), pts.end());
            out.push_back(pts);
        }
        return out;
    }
    std::vector<std::pair<float, float>> points() const { return contourPoints(); }

    QZYNffFuncCharCn *cn = tool<QZYNffFuncCharCn>();
    QZYNffFuncCharImprove *improve = tool<QZYNffFuncCharImprove>();
    QZYNffFuncCharContourSequence *csq = tool<QZYNffFuncCharContourSequence>();
    QZYNffFuncCharSenseOfRotation *sor = tool<QZYNffFuncCharSenseOfRotation>();
};

// The contours of a glyph as fontTools reads it, each a sorted point list,
// with the signed areas of their polygons.
struct ReadGlyph
{
    std::vector<std::vector<std::pair<float, float>>> contours;
    std::vector<double> areas;
};

// Splits the flat point list of a saved glyph into contours and computes a signed area for each.
// The sum runs over the control polygon and not over the curve, so the areas serve to compare sign
// and size between two readings of the same points. With y upwards a positive area is
// counterclockwise and a negative one clockwise. A glyph without points gives empty lists.
ReadGlyph readGlyph(const std::string &path, unsigned gid)
{
    const FontGlyph g = toolGlyph(path, gid);
    ReadGlyph r;
    size_t start = 0;
    // An entry of kind 12 starts a contour, so meeting one ends the contour before it. The loop
    // runs one past the last entry, where no kind is read, to finish the last contour too.
    for (size_t i = 1; i <= g.k.size(); ++i) {
        if (i < g.k.size() && g.k[i] != 12)
            continue;
        std::vector<std::pair<float, float>> pts;
        double a = 0;
        // The last entry of a contour repeats its first, so it is left out of the list but still
        // used as the end of the last edge. A square has five entries: j takes the four corners,
        // and the fourth edge runs to the repeated start.
        for (size_t j = start; j + 1 < i; ++j) {
            pts.emplace_back(g.x[j], g.y[j]);
            a += double(g.x[j]) * g.y[j + 1] - double(g.x[j + 1]) * g.y[j];
        }
        std::sort(pts.begin(), pts.end());
        r.contours.push_back(pts);
        r.areas.push_back(a / 2);
        start = i;
    }
    return r;
}

} // namespace

// ---------------------------------------------------------------- records

TEST(WorkerToolRecords, RescalingWithoutDrift)
{
    CN_PARAM ref = QZYNffFuncCharCn::defaults();
    CN_PARAM cur = ref;
    // The defaults hold 300 for both offsets: 300 * 1000 / 15000 = 20. The factors are ratios and
    // stay as they are.
    PScale(cur, 15000, 1000);
    EXPECT_EQ(cur.contour1x, 20.0f);
    EXPECT_EQ(cur.contour1y, 20.0f);
    EXPECT_EQ(cur.factor_x, 1.0f);
    // A value typed on a 1000-unit font, then fonts of 2048 and 1000 units.
    cur.contour1x = 33.3f;
    // 33.3 * 15000 / 1000 = 499.5 goes into the stored record. The y offset was not typed, so its
    // 300 must stay.
    PNUpdate(ref, cur, 1000);
    EXPECT_EQ(ref.contour1x, 499.5f);
    EXPECT_EQ(ref.contour1y, 300.0f);
    for (int round = 0; round < 3; ++round) {
        CN_PARAM big = ref;
        PScale(big, 15000, 2048);
        // 499.5 * 2048 / 15000 = 68.198, shown as 68.2, and 300 * 2048 / 15000 = 40.96, shown as
        // 41. Converted back, these would be 499.51 and 300.29, so the unchanged 499.5 and 300
        // below prove that untouched values are not written.
        EXPECT_EQ(big.contour1x, 68.2f);
        EXPECT_EQ(big.contour1y, 41.0f);
        PNUpdate(ref, big, 2048);
        CN_PARAM small = ref;
        // A source size of 0 counts as the stored 15000 units: 499.5 / 15 = 33.3, the typed value
        // again.
        PScale(small, 0, 1000);
        EXPECT_EQ(small.contour1x, 33.3f);
        EXPECT_EQ(small.contour1y, 20.0f);
        PNUpdate(ref, small, 1000);
        EXPECT_EQ(ref.contour1x, 499.5f);
        EXPECT_EQ(ref.contour1y, 300.0f);
    }

    ImproveParam iref;
    ImproveParamInit(&iref);
    ImproveParam icur = iref;
    PScale(icur, 15000, 1000);
    EXPECT_EQ(icur.max_area_tiny_contours, 0.0f);  // 4 * (1/15)^2 rounded to 0 decimals
    // Lengths are scaled once: 30 * 1000 / 15000 = 2, and at 2048 units 30 * 2048 / 15000 = 4.096,
    // rounded to 4.1.
    EXPECT_EQ(icur.max_shift_extrem_pnt_corr, 2.0f);
    EXPECT_EQ(icur.max_dist_double_contours, 0.7f);
    for (int round = 0; round < 3; ++round) {
        PNUpdate(iref, icur, 1000);
        ImproveParam big = iref;
        PScale(big, 15000, 2048);
        // The area of 4 becomes 4 * (2048 / 15000)^2 = 0.07 and is shown as 0 here as well. It is
        // the strictest case for the drift check, because writing the shown 0 back would lose the
        // stored value altogether.
        EXPECT_EQ(big.max_area_tiny_contours, 0.0f);
        EXPECT_EQ(big.max_shift_extrem_pnt_corr, 4.1f);
        PNUpdate(iref, big, 2048);
        icur = iref;
        PScale(icur, 15000, 1000);
    }
    ImproveParam init;
    ImproveParamInit(&init);
    EXPECT_TRUE(PEqual(iref, init)) << "untouched tolerances keep their stored values";
    // An area typed at 2048 units: by the square of the scale.
    ImproveParam typed = init;
    PScale(typed, 15000, 2048);
    typed.max_area_tiny_contours = 100;
    PNUpdate(iref, typed, 2048);
    EXPECT_EQ(iref.max_area_tiny_contours, 5364.0f);  // 100 * (15000/2048)^2 = 5364.4
}

// ---------------------------------------------------------------- contouring

TEST(ContouringTool, PageSettingsAndExecutableState)
{
    // The flags and the state they should give to the page. 25 is 1 + 8 + 16 and checks all three
    // boxes; 2 asks for cut corners and 4 for round ones, and with neither the "no treatment"
    // button is checked.
    struct Case
    {
        int flags;
        bool original, overlaps, baseline, cut, round;
    } const cases[] = {{0, false, false, false, false, false},
                       {25, true, true, true, false, false},
                       {6, false, false, false, false, true},  // both corner bits: round wins
                       {2 | 64, false, false, false, true, false}};  // higher bits ignored
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flags);
        // The settings are emptied in each round before the flags are stored, so nothing left by
        // the window of the round before, such as its saved flags, can reach the next one.
        isolateSettings();
        uSet.setValue("/function/cn/flags", c.flags);
        ToolWindow w("FreeSerif.otf", 49);
        ASSERT_NE(w.cnPage(), nullptr);
        QZYNffCnParamWidget *p = w.cnPage();
        EXPECT_EQ(p->ui.m_contour1_x_edit->text(), "20");
        EXPECT_EQ(p->ui.m_contour1_y_edit->text(), "20");
        EXPECT_EQ(p->ui.m_contour2_x_edit->text(), "0");
        EXPECT_EQ(p->ui.m_factorx_edit->text(), "1");
        EXPECT_EQ(p->ui.m_keep_original_checkbox->isChecked(), c.original);
        EXPECT_EQ(p->ui.m_remove_overlaps_checkbox->isChecked(), c.overlaps);
        EXPECT_EQ(p->ui.m_keep_baseline_checkbox->isChecked(), c.baseline);
        EXPECT_EQ(p->ui.m_radio_corners_cut->isChecked(), c.cut);
        EXPECT_EQ(p->ui.m_radio_corners_round->isChecked(), c.round);
        EXPECT_EQ(p->ui.m_radio_corners_no_treatment->isChecked(), !c.cut && !c.round);
        EXPECT_EQ(w.cn->parameter().round_corners, c.round ? 1 : 0);
        EXPECT_EQ(w.cn->parameter().cut_corners, c.cut ? 1 : 0);
        // The record is read back from the page's widgets too, and must agree with the tool's own.
        EXPECT_EQ(p->formP().cut_corners, c.cut ? 1 : 0);
    }
    isolateSettings();
    {
        ToolWindow w("FreeSerif.otf", 49);
        QZYNffCnParamWidget *p = w.cnPage();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->ui.m_exec_button->text(), "Execute Contouring ");
        // Checking the tool selects contours.
        w.fn()->changeSelMode(S::SelPoint, true);
        // Starts from point mode on purpose, so that the change to contour mode can come from
        // nothing but checking the tool.
        w.check(w.cn);
        EXPECT_EQ(w.outline()->selection.mode, int(S::SelContour));
        EXPECT_FALSE(p->ui.m_exec_button->isEnabled()) << "nothing selected";
        w.selectAll();
        EXPECT_TRUE(p->ui.m_exec_button->isEnabled());
        // A factor of 0 disables the button at once.
        typeInto(p->ui.m_factory_edit, "0");
        EXPECT_EQ(w.cn->parameter().factor_y, 0.0f);
        EXPECT_FALSE(p->ui.m_exec_button->isEnabled());
        // A right click in the view is another way to run the tool. With a factor of 0 it must be
        // refused just like the button, so the undo count stays.
        const int before = w.undoCount();
        QTest::mouseClick(w.port(), Qt::RightButton, Qt::NoModifier, w.viewPos(300, 300));
        EXPECT_EQ(w.undoCount(), before);
        typeInto(p->ui.m_factory_edit, "x");
        EXPECT_EQ(w.cn->parameter().factor_y, 1.0f) << "not a number: 1";
        EXPECT_TRUE(p->ui.m_exec_button->isEnabled());
        typeInto(p->ui.m_contour1_x_edit, "33.3");
        EXPECT_EQ(w.cn->parameter().contour1x, 33.3f);
        // Point mode unchecks the tool at the next update of the glyph.
        w.fn()->changeSelMode(S::SelPoint, true);
        // The tool follows the selection mode during event processing, not inside changeSelMode,
        // so the state may be read after the events have run.
        QApplication::processEvents();
        EXPECT_FALSE(w.cn->toolAction()->isChecked());
    }
    // Read after the window's block has ended, when the page's values have reached the settings.
    // They are stored for 15000 units: 33.3 * 15 = 499.5, while the untouched y offset is still
    // exactly 300. The flags are the default 25.
    EXPECT_EQ(uSet.value("/function/cn/contour1x").toFloat(), 499.5f);
    EXPECT_EQ(uSet.value("/function/cn/contour1y").toFloat(), 300.0f);
    EXPECT_EQ(uSet.value("/function/cn/factor_y").toFloat(), 1.0f);
    EXPECT_EQ(uSet.value("/function/cn/flags").toInt(), 25);
}

TEST(ContouringTool, RoundOutwardContourSavedAndItsAreaAsTheOffsetCurve)
{
    isolateSettings();
    // 20 units at 1000 units per em, round corners, overlaps removed, no original.
    uSet.setValue("/function/cn/flags", 4 | 8);
    const std::string font = "FreeSerif.otf";
    const unsigned gid = glyphId(font, "O");
    ToolWindow w(font, gid);
    ASSERT_NE(w.cnPage(), nullptr);
    w.check(w.cn);
    w.selectAll();
    // The letter has an outer and an inner contour. Without the originals kept, the run replaces
    // them, so their number stays the same; with them kept it would grow.
    const int contours = w.outline()->numberOfContours();
    w.press(w.cnPage()->ui.m_exec_button);
    EXPECT_EQ(w.undoCount(), 1);
    EXPECT_EQ(w.outline()->numberOfContours(), contours);
    // A successful run leaves nothing selected, unlike a failed one, which keeps the selection.
    EXPECT_TRUE(w.outline()->selection.rangeArray().empty());
    EXPECT_FALSE(saveShot(*w.window, "glypheditor-contouring-O").isEmpty());
    const std::string target = saveCopy(w, ".otf");
    // The area of a ring whose two convex contours move 20 units apart:
    // the original's area plus 20 times both perimeters.
    const std::string expr =
        "(lambda gs, n: (lambda A, P: (gs[n].draw(A) or 0, gs[n].draw(P) or 0, abs(A.value), P.value))("
        "__import__('fontTools.pens.areaPen', fromlist=['x']).AreaPen(gs), "
        "__import__('fontTools.pens.perimeterPen', fromlist=['x']).PerimeterPen(gs)))(f.getGlyphSet(), 'O')";
    // Reads area and perimeter out of the printed tuple. The draw calls return None, which the
    // expression turns into 0, hence the two fixed zeros in the format. Should the text not match,
    // both figures stay 0 and the check on the original's area stops the test.
    auto figures = [&](const std::string &path) {
        const std::string v = fontToolsEval(path, expr);
        double a = 0, p = 0;
        std::sscanf(v.c_str(), "(0, 0, %lf, %lf)", &a, &p);
        return std::make_pair(a, p);
    };
    const auto before = figures(fontPath(font));
    const auto after = figures(target);
    ASSERT_GT(before.first, 0) << fontToolsEval(fontPath(font), expr);
    // With d = 20 the outer contour gains d * perimeter + pi * d^2, and the hole loses d *
    // perimeter - pi * d^2. In the ring's area the two pi * d^2 terms cancel, which leaves 20
    // times the sum of both perimeters. The 2 percent leave room for the approximated offset
    // curves.
    const double expected = before.first + 20 * before.second;
    EXPECT_NEAR(after.first, expected, expected * 0.02) << "before " << before.first << " perimeter " << before.second;
}

TEST(ContouringTool, ZQOutlineAndAFailingCopyLeaveNoStep)
{
    isolateSettings();
    ToolWindow w([] { return new ZQTestFont("FreeSerif.otf"); }, 49);
    ASSERT_NE(w.cnPage(), nullptr);
    w.check(w.cn);
    // Without a selection the button rests and a run changes nothing.
    EXPECT_FALSE(w.cnPage()->ui.m_exec_button->isEnabled());
    // Calls the tool directly, past the disabled button: execute() has to refuse an empty
    // selection by itself.
    w.cn->execute();
    EXPECT_EQ(w.undoCount(), 0);
    w.selectAll();
    // Absolute values are used, because the sign of an area tells just the direction of the
    // contour and the test is about size.
    const double area0 = std::fabs(w.areas()[0]);
    w.press(w.cnPage()->ui.m_exec_button);
    EXPECT_EQ(w.undoCount(), 1);
    // The original contours kept besides the new ones, larger.
    EXPECT_GT(w.outline()->numberOfContours(), 2);
    double largest = 0;
    for (double a : w.areas())
        largest = std::max(largest, std::fabs(a));
    EXPECT_GT(largest, area0);
}

// ---------------------------------------------------------------- improve

TEST(ImproveTool, MarksStayUntilClearedAndOnlyChangesLeaveSteps)
{
    isolateSettings();
    const std::string font = "FreeSerif.otf";
    const unsigned gid = glyphId(font, "H");
    ToolWindow w(font, gid);
    QZYNffImproveParamWidget *p = w.improvePage();
    ASSERT_NE(p, nullptr);
    w.check(w.improve);
    // A doubled point: an on-curve point between on-curve points given
    // again after itself.
    int at = -1;
    {
        // The edit is made of two nested pairs: the outline is opened first, then its point
        // arrays, and they are closed in the reverse order. The buffer may be changed between the
        // inner calls.
        QZYNOutline *o = w.fn()->beginEditOutline("double");
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->beginEditXYKSel(-1, -1, false));
        rwb_data *b = o->buffer();
        // Kind 13 is an on-curve point. The search stops at the first one that is followed by
        // another and does not come after an entry of kind 14. The bound i + 2 keeps the last
        // entry of the buffer out of the search.
        for (int i = 1; i + 2 < b->zqtot && at < 0; ++i)
            if (b->k[i] == 13 && b->k[i + 1] == 13 && b->k[i - 1] != 14)
                at = i;
        ASSERT_GE(at, 0);
        // Opens a gap of one entry behind the found point, 0 meaning success. The gap is then
        // filled with the same coordinates, so the glyph keeps its shape and has one point more.
        ASSERT_EQ(rwb_resize_kxy(b, at + 1, 1), 0);
        b->x[at + 1] = b->x[at];
        b->y[at + 1] = b->y[at];
        b->k[at + 1] = 13;
        o->endEditXYKSel(0, -1, false);
        w.fn()->endEditOutline(o);
    }
    // Counted after the preparing edit, so the later checks see just the steps left by the tool.
    const int steps = w.undoCount();
    const auto doubled = w.points();
    // A reference to the tool's own marks, so each later read shows their current state without
    // fetching them again.
    const IdMarks &marks = w.improve->marks();
    clickCheckBox(p->ui.m_check_double_points);
    EXPECT_EQ(w.improve->parameter().double_points, 1);
    // "Display only": marks, no change, no step; they stay over redraws and
    // another glyph.
    w.press(p->ui.m_button_display_only);
    EXPECT_EQ(w.improve->parameter().func_exec_displayonly_clear, 1);
    EXPECT_GT(marks.numMarks, 0);
    EXPECT_EQ(w.points(), doubled);
    EXPECT_EQ(w.undoCount(), steps);
    const int found = marks.numMarks;
    // The first mark stands exactly on the doubled point, which ties the marks to this defect and
    // not to something else found in the glyph.
    EXPECT_EQ(marks.px[0], doubled[at].first);
    EXPECT_EQ(marks.py[0], doubled[at].second);
    w.item()->update();
    QApplication::processEvents();
    EXPECT_EQ(marks.numMarks, found);
    EXPECT_FALSE(saveShot(*w.window, "glypheditor-improve-marks").isEmpty());
    // The marks belong to the tool and not to the glyph, so loading another glyph and returning
    // leaves their number as it was.
    ASSERT_TRUE(w.fn()->loadCharacter(glyphId(font, "O")));
    EXPECT_EQ(marks.numMarks, found);
    ASSERT_TRUE(w.fn()->loadCharacter(gid));
    // "Clear marks": none, no step.
    w.press(p->ui.m_button_clear_marks);
    EXPECT_EQ(marks.numMarks, 0);
    EXPECT_EQ(w.undoCount(), steps);
    // A right click repeats the last way (clear) at its position.
    const QPoint clickAt = w.viewPos(100, 200);
    QTest::mouseClick(w.port(), Qt::RightButton, Qt::NoModifier, clickAt);
    EXPECT_EQ(w.undoCount(), steps);
    // The expected position is computed from the whole-pixel click and not from 100, 200, since
    // rounding to a pixel moves it. The last check below allows 3 units for that rounding.
    const QPointF glyphAt = w.fn()->characterPos(w.view()->mapToScene(clickAt));
    EXPECT_FLOAT_EQ(w.improve->parameter().x_click, float(glyphAt.x()));
    EXPECT_FLOAT_EQ(w.improve->parameter().y_click, float(glyphAt.y()));
    EXPECT_NEAR(w.improve->parameter().x_click, 100, 3);
    // "Execute": corrected, no marks, one step; again: nothing found, no step.
    w.press(p->ui.m_button_display_only);
    EXPECT_GT(marks.numMarks, 0);
    w.press(p->ui.m_exec_button);
    EXPECT_EQ(marks.numMarks, 0);
    EXPECT_EQ(w.undoCount(), steps + 1);
    // One point fewer than with the doubled one, so the run removed the added point and no other.
    // The second run then finds nothing and leaves no step.
    EXPECT_EQ(w.points().size() + 1, doubled.size());
    w.press(p->ui.m_exec_button);
    EXPECT_EQ(w.undoCount(), steps + 1);
    const std::string target = saveCopy(w, ".otf");
    // The saved glyph has as many points as in the original font, so the correction has reached
    // the file.
    EXPECT_EQ(toolGlyph(target, gid).x.size(), toolGlyph(fontPath(font), gid).x.size());
}

TEST(ImproveTool, PageSettingsAndPresses)
{
    isolateSettings();
    // 8194 is 8192 + 2, which turns on tiny contours and tangent continuity. 0x10000 belongs to no
    // choice of the page and is gone when the flags are written back.
    uSet.setValue("/function/improve/flags", 8194 | 0x10000);
    uSet.setValue("/function/improve/maxareatiny", 4.0f);
    uSet.setValue("/function/improve/maxshiftext", 30.0f);
    {
        ToolWindow w("FreeSerif.otf", 49);
        QZYNffImproveParamWidget *p = w.improvePage();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(w.improve->parameter().tiny_contours, 1);
        EXPECT_EQ(w.improve->parameter().tangent_continuity, 1);
        EXPECT_EQ(w.improve->parameter().extrem_pnt_corr, 0);
        EXPECT_TRUE(p->ui.m_check_tiny_contours->isChecked());
        EXPECT_TRUE(p->ui.m_check_tangent_continuity->isChecked());
        // Shown for 1000 units: the stored area 4 / 15^2 = 0.02 is rounded to 0 and the stored
        // shift 30 / 15 is 2. The settings must still hold 4 and 30 afterwards, as neither field
        // was typed into.
        EXPECT_EQ(p->ui.m_edit_single_start_tiny_contours->text(), "0");
        EXPECT_EQ(p->ui.m_edit_extr_pnt_correction->text(), "2");
        // The two boxes of the ZQ and BE formats are hidden without font flag 4.
        w.check(w.improve);
        // Asks whether the box would be visible within its page, which does not depend on the page
        // itself being on the screen. The parameter behind the hidden box keeps its stored 1.
        EXPECT_FALSE(p->ui.m_check_tangent_continuity->isVisibleTo(p));
        EXPECT_FALSE(p->ui.m_check_single_tangent_points->isVisibleTo(p));
        EXPECT_TRUE(p->ui.m_check_overlaps->isVisibleTo(p));
        EXPECT_EQ(w.improve->activity() & (QZYNEditorFunction::MousePress | QZYNEditorFunction::MouseRelease),
                  QZYNEditorFunction::MousePress | QZYNEditorFunction::MouseRelease);
        typeInto(p->ui.m_edit_double_points, "0.5");
        EXPECT_EQ(w.improve->parameter().max_dist_double_points, 0.5f);
    }
    EXPECT_EQ(uSet.value("/function/improve/flags").toInt(), 8194);
    EXPECT_EQ(uSet.value("/function/improve/maxareatiny").toFloat(), 4.0f);
    EXPECT_EQ(uSet.value("/function/improve/maxshiftext").toFloat(), 30.0f);
    // The one value typed on the page: 0.5 * 15000 / 1000 = 7.5.
    EXPECT_EQ(uSet.value("/function/improve/maxdistdblp").toFloat(), 7.5f);
    {
        ToolWindow w([] { return new ZQTestFont("FreeSerif.otf"); }, 49);
        QZYNffImproveParamWidget *p = w.improvePage();
        ASSERT_NE(p, nullptr);
        w.check(w.improve);
        EXPECT_TRUE(p->ui.m_check_tangent_continuity->isVisibleTo(p));
        EXPECT_TRUE(p->ui.m_check_single_tangent_points->isVisibleTo(p));
    }
    // Without a glyph item: a right press stores the scene position, a left
    // press passes on.
    QZYNffFuncCharImprove bare(nullptr);
    QGraphicsSceneMouseEvent right(QEvent::GraphicsSceneMousePress);
    right.setButton(Qt::RightButton);
    right.setScenePos(QPointF(12.5, -7.25));
    // The accepted flag is set to the opposite of the expected result before each call, so the
    // outcome can come from the handler alone.
    right.setAccepted(false);
    bare.mousePressEvent(&right);
    EXPECT_TRUE(right.isAccepted());
    EXPECT_EQ(bare.parameter().x_click, 12.5f);
    EXPECT_EQ(bare.parameter().y_click, -7.25f);
    QGraphicsSceneMouseEvent left(QEvent::GraphicsSceneMousePress);
    left.setButton(Qt::LeftButton);
    left.setAccepted(true);
    bare.mousePressEvent(&left);
    EXPECT_FALSE(left.isAccepted());
    EXPECT_EQ(bare.checkP(), 0) << "no font";
}

TEST(ImproveTool, DisplayOnlyAndClearMarksKeepTheGlyphBytes)
{
    isolateSettings();
    const std::string font = "DejaVuSans.ttf";
    const unsigned gid = glyphId(font, "A");
    ToolWindow w(font, gid);
    QZYNffImproveParamWidget *p = w.improvePage();
    ASSERT_NE(p, nullptr);
    w.check(w.improve);
    // Turns on several checks at once, so that a display-only run has much to look at while the
    // glyph must stay untouched.
    for (QCheckBox *b : {p->ui.m_check_extr_pnt_correction, p->ui.m_check_aligned_lines, p->ui.m_check_double_points,
                         p->ui.m_check_overlaps, p->ui.m_check_open_contours, p->ui.m_check_start_point_corection})
        clickCheckBox(b);
    w.press(p->ui.m_button_display_only);
    w.press(p->ui.m_button_clear_marks);
    EXPECT_EQ(w.undoCount(), 0);
    const std::string target = saveCopy(w, ".ttf");
    // Compares the compiled glyph record as hex text. This is stricter than comparing points,
    // since it would also show a changed encoding of the same outline.
    const std::string bytes = "f['glyf']['A'].compile(f['glyf']).hex()";
    EXPECT_EQ(fontToolsEval(target, bytes), fontToolsEval(fontPath(font), bytes));
}

// ---------------------------------------------------------------- contour sequence

TEST(ContourSequenceTool, ContoursMovedToEndAndStart)
{
    isolateSettings();
    const unsigned gid = 2875;  // U+2058, four dots
    ToolWindow w("DejaVuSans.ttf", gid);
    QZYNffContourSequenceParamWidget *p = w.csqPage();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(w.outline()->numberOfContours(), 4);
    w.check(w.csq);
    // The contours in their first order, by which the later orders are named.
    const auto c = w.contours();
    EXPECT_EQ(p->buttonGroup()->checkedId(), 1);
    EXPECT_TRUE(p->ui.m_click_checkbox->isChecked());
    // order[i] is the old index of the contour that now stands at i. With 1 and 3 selected, button
    // 1 moves them to the end, giving 0, 2, 1, 3, and button 0 to the start, giving 1, 3, 0, 2.
    // The moved contours keep their order among themselves and stay selected at their new places.
    struct Case
    {
        int button;
        std::vector<int> order, selected;
    } const cases[] = {{1, {0, 2, 1, 3}, {2, 3}}, {0, {1, 3, 0, 2}, {0, 1}}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.button);
        w.select({1, 3});
        p->buttonGroup()->button(k.button)->click();
        // The parameter holds the chosen button in its low bits and adds 4 while the click box is
        // checked.
        EXPECT_EQ(w.csq->parameter(), k.button + 4);
        EXPECT_EQ(p->ui.m_exec_button->text(), "Move Contours");
        const int steps = w.undoCount();
        w.press(p->ui.m_exec_button);
        EXPECT_EQ(w.undoCount(), steps + 1);
        const auto now = w.contours();
        ASSERT_EQ(now.size(), 4u);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(now[i], c[k.order[i]]) << i;
        EXPECT_EQ(w.selectedContours(), k.selected);
        // The moved contours again: the order stays, no step.
        w.press(p->ui.m_exec_button);
        EXPECT_EQ(w.undoCount(), steps + 1);
        // Takes the move back, so the next case starts from the first order again.
        w.fn()->restoreForUndo();
        EXPECT_EQ(w.contours(), c);
    }
    // Automatic: executable without a selection, no click subscription.
    w.select({});
    p->buttonGroup()->button(2)->click();
    EXPECT_EQ(w.csq->parameter(), 6);
    EXPECT_TRUE(p->ui.m_exec_button->isEnabled());
    EXPECT_FALSE(p->ui.m_click_checkbox->isEnabled());
    // The automatic mode gives up mouse presses, as it has no contour to be clicked, but still
    // takes releases.
    EXPECT_EQ(w.csq->activity() & QZYNEditorFunction::MousePress, 0);
    EXPECT_TRUE(w.csq->activity() & QZYNEditorFunction::MouseRelease);
    w.press(p->ui.m_exec_button);
    EXPECT_TRUE(w.outline()->selection.rangeArray().empty());
    // In point mode clicks set start points even in mode 6.
    w.fn()->changeSelMode(S::SelPoint, true);
    QApplication::processEvents();
    // The selection mode decides what the page offers: in point mode the button's text changes and
    // the automatic choice is disabled, although it is still the stored one.
    EXPECT_EQ(p->ui.m_exec_button->text(), "Move Start Point");
    EXPECT_FALSE(p->buttonGroup()->button(2)->isEnabled());
    EXPECT_TRUE(w.csq->activity() & QZYNEditorFunction::MousePress);
}

TEST(ContourSequenceTool, ClicksSetStartPoints)
{
    isolateSettings();
    // 5 is mode 1 plus 4 for "Move by Mouse Click", so clicks work as soon as the tool is checked.
    uSet.setValue("/function/csq/mode", 5);
    ToolWindow w("DejaVuSans.ttf", 50);  // 'O'
    ASSERT_NE(w.csqPage(), nullptr);
    w.fn()->changeSelMode(S::SelPoint, true);
    w.check(w.csq);
    EXPECT_TRUE(w.csq->toolAction()->isChecked());
    // A point of whole coordinates (a start point between two control
    // points is stored rounded).
    int i = -1;
    for (int j : w.lonePoints(20))
        if (i < 0 && w.outline()->buffer()->x[j] == std::round(w.outline()->buffer()->x[j]) &&
            w.outline()->buffer()->y[j] == std::round(w.outline()->buffer()->y[j]))
            i = j;
    ASSERT_GE(i, 0);
    const std::pair<float, float> at(w.outline()->buffer()->x[i], w.outline()->buffer()->y[i]);
    // The contour is remembered by its index, because the point's own index changes once it
    // becomes the start point.
    const int contour = w.outline()->getContourIndexOfPoint(i);
    // Shift- and Ctrl-clicks are taken and do nothing.
    const auto before = w.points();
    // (taken: the selection function after the tool does not see them).
    const S selection = w.outline()->selection;
    for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier}) {
        w.click(w.pointPos(i), m);
        EXPECT_EQ(w.points(), before);
        EXPECT_EQ(w.undoCount(), 0);
        EXPECT_TRUE(w.outline()->selection.sameAs(selection));
    }
    w.click(w.pointPos(i));
    EXPECT_EQ(w.undoCount(), 1);
    int first = 0, last = 0;
    ASSERT_TRUE(w.outline()->getContourRange(contour, first, last));
    const rwb_data *b = w.outline()->buffer();
    // A contour stores its start point twice, as first and as last entry. Both must move and both
    // must be selected, otherwise the contour would no longer be closed at its new start.
    EXPECT_EQ(std::make_pair(b->x[first], b->y[first]), at);
    EXPECT_EQ(std::make_pair(b->x[last], b->y[last]), at);
    EXPECT_TRUE(w.outline()->selection.is_selected(uint32_t(first)));
    EXPECT_TRUE(w.outline()->selection.is_selected(uint32_t(last)));
    velmotest::logToStdout();
    // The start point (with its closing twin) again: the note, no step
    // (after the double-click time: the press is no double click).
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    std::string log = captureOut([&] { w.click(w.pointPos(first)); });
    EXPECT_NE(log.find("[NOTE] Refused to move start point at index " + std::to_string(first) + " to itself."),
              std::string::npos)
        << log;
    EXPECT_EQ(w.undoCount(), 1);
    // Without "Move by Mouse Click" no clicks are taken.
    clickCheckBox(w.csqPage()->ui.m_click_checkbox);
    // 5 - 4 = 1: unchecking the box removes its bit and leaves the mode.
    EXPECT_EQ(w.csq->parameter(), 1);
    EXPECT_EQ(w.csq->activity() & QZYNEditorFunction::MousePress, 0);
}

TEST(ContourSequenceTool, SavedOrderAndReversedContours)
{
    isolateSettings();
    const std::string font = "DejaVuSans.ttf";
    const unsigned b = glyphId(font, "B"), o = glyphId(font, "O");
    ToolWindow w(font, b);
    ASSERT_NE(w.csqPage(), nullptr);
    w.check(w.csq);
    w.select({0});
    // The default mode moves the selected contour to the end, so contours 0, 1, 2 become 1, 2, 0
    // in the saved file.
    w.press(w.csqPage()->ui.m_exec_button);
    EXPECT_EQ(w.undoCount(), 1);
    ASSERT_TRUE(w.fn()->loadCharacter(o));
    w.check(w.sor);
    w.selectAll();
    w.press(w.sorPage()->ui.m_exec_button);
    // One step again and not two: the count is that of the glyph now loaded. The reordered first
    // glyph is still saved below, so loading another glyph does not drop its edit.
    EXPECT_EQ(w.undoCount(), 1);
    const std::string target = saveCopy(w, ".ttf");
    const ReadGlyph b0 = readGlyph(fontPath(font), b), b1 = readGlyph(target, b);
    ASSERT_EQ(b0.contours.size(), 3u);
    ASSERT_EQ(b1.contours.size(), 3u);
    EXPECT_EQ(b1.contours[0], b0.contours[1]);
    EXPECT_EQ(b1.contours[1], b0.contours[2]);
    EXPECT_EQ(b1.contours[2], b0.contours[0]);
    const ReadGlyph o0 = readGlyph(fontPath(font), o), o1 = readGlyph(target, o);
    ASSERT_EQ(o1.contours.size(), o0.contours.size());
    // Reversing keeps each contour's place and its points and turns the sign of its area. The
    // tolerance is relative to the area, so it suits large and small contours alike.
    for (size_t i = 0; i < o0.contours.size(); ++i) {
        EXPECT_EQ(o1.contours[i], o0.contours[i]);
        EXPECT_NEAR(o1.areas[i], -o0.areas[i], std::fabs(o0.areas[i]) * 1e-6) << i;
    }
}

// ---------------------------------------------------------------- sense of rotation

TEST(SenseOfRotationTool, RingsByNestingAndAutomatic)
{
    // The direction that "Automatic" gives to the outer contour depends on the kind of font:
    // clockwise for the quadratic font and the ZQ font, counterclockwise for the cubic one. The
    // same cubic file is used twice, which shows that the wrapping font class makes the
    // difference.
    struct Font
    {
        const char *name;
        bool zq;
        double outerAutomatic;  // sign of the outer contour after "Automatic"
    } const fonts[] = {{"DejaVuSans.ttf", false, -1}, {"FreeSerif.otf", false, +1}, {"FreeSerif.otf", true, -1}};
    for (const Font &f : fonts) {
        SCOPED_TRACE(std::string(f.name) + (f.zq ? " ZQ" : ""));
        isolateSettings();
        const unsigned gid = glyphId(f.name, "O");
        const std::string name = f.name;
        std::unique_ptr<ToolWindow> pw(f.zq ? new ToolWindow([name] { return new ZQTestFont(name); }, gid)
                                            : new ToolWindow(name, gid));
        ToolWindow &w = *pw;
        QZYNffSenseOfRotationParamWidget *p = w.sorPage();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(w.outline()->numberOfContours(), 2);
        w.check(w.sor);
        EXPECT_TRUE(p->ui.m_reverse_radio->isChecked());
        // Find the outer contour.
        const std::vector<double> a0 = w.areas();
        // The order of the two contours differs between fonts, so the outer one is found by its
        // larger area and not by its index.
        const int outer = std::fabs(a0[0]) > std::fabs(a0[1]) ? 0 : 1, inner = 1 - outer;
        // Reads the areas anew at each call, so it can be used after every run. -1 means
        // clockwise.
        auto sign = [&](int c) { return w.areas()[c] > 0 ? 1 : -1; };
        // Both clockwise first.
        w.selectAll();
        p->ui.m_clockwise_radio->click();
        EXPECT_EQ(w.sor->parameter(), 1);
        w.press(p->ui.m_exec_button);
        ASSERT_EQ(sign(outer), -1);
        ASSERT_EQ(sign(inner), -1);
        // Both contours are clockwise from here on. This is the common starting state for the
        // modes below, and each of them has to turn at least one contour, so each must leave
        // exactly one step.
        const int steps = w.undoCount();
        const auto clockwise = w.points();
        // Already as asked: the point order stays, no step.
        w.press(p->ui.m_exec_button);
        EXPECT_EQ(w.undoCount(), steps);
        EXPECT_EQ(w.points(), clockwise);
        // The expected signs after running from the clockwise state. The two "black" modes give
        // the inner contour the opposite sense of the outer one, while reversing turns both alike.
        struct Mode
        {
            QRadioButton *button;
            int outerSign, innerSign;
        } const modes[] = {{p->ui.m_right_black_radio, -1, +1},
                           {p->ui.m_left_black_radio, +1, -1},
                           {p->ui.m_reverse_radio, +1, +1}};
        for (const Mode &m : modes) {
            SCOPED_TRACE(m.button->text().toStdString());
            m.button->click();
            w.press(p->ui.m_exec_button);
            EXPECT_EQ(sign(outer), m.outerSign);
            EXPECT_EQ(sign(inner), m.innerSign);
            EXPECT_EQ(w.undoCount(), steps + 1);
            EXPECT_EQ(w.selectedContours(), (std::vector<int>{0, 1}));
            // Back to both clockwise, with the point order compared as well, so no mode builds on
            // the result of the one before.
            w.fn()->restoreForUndo();
            EXPECT_EQ(w.points(), clockwise);
        }
        p->ui.m_automatic_radio->click();
        EXPECT_EQ(w.sor->parameter(), 5);
        w.press(p->ui.m_exec_button);
        EXPECT_EQ(sign(outer), int(f.outerAutomatic));
        EXPECT_EQ(sign(inner), -int(f.outerAutomatic));
        w.fn()->restoreForUndo();
        // Unselected contours are never touched.
        w.select({inner});
        p->ui.m_reverse_radio->click();
        w.press(p->ui.m_exec_button);
        EXPECT_EQ(sign(outer), -1);
        EXPECT_EQ(sign(inner), +1);
        // Without a selection: not executable, nothing done.
        w.select({});
        EXPECT_FALSE(p->ui.m_exec_button->isEnabled());
        const int n = w.undoCount();
        w.sor->execute();
        EXPECT_EQ(w.undoCount(), n);
        // Point mode unchecks the tool.
        w.fn()->changeSelMode(S::SelPoint, true);
        QApplication::processEvents();
        EXPECT_FALSE(w.sor->toolAction()->isChecked());
    }
}

// An unknown stored mode must not be taken for a valid one: no button is checked and the tool
// cannot run, even with contours selected. Choosing a button repairs the state, and the new mode
// replaces the stored 7.
TEST(SenseOfRotationTool, AStoredModeOutsideTheRangeChecksNoButton)
{
    isolateSettings();
    uSet.setValue("/function/sor/mode", 7);
    {
        ToolWindow w("DejaVuSans.ttf", 50);
        QZYNffSenseOfRotationParamWidget *p = w.sorPage();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(w.sor->checkP(), 0);
        for (QRadioButton *b : p->modeButtons())
            EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
        w.check(w.sor);
        // Everything is selected, so the disabled button can be due to the mode alone.
        w.selectAll();
        EXPECT_EQ(w.sor->isExecutable(), 0);
        EXPECT_FALSE(p->ui.m_exec_button->isEnabled());
        p->ui.m_left_black_radio->click();
        EXPECT_EQ(w.sor->parameter(), 4);
        EXPECT_TRUE(p->ui.m_exec_button->isEnabled());
    }
    EXPECT_EQ(uSet.value("/function/sor/mode").toInt(), 4);
}

// ---------------------------------------------------------------- pages

TEST(WorkerTools, PagesPictured)
{
    isolateSettings();
    ToolWindow w("FreeSerif.otf", 49);
    // Pairs each tool with its page, the name of its picture and the object name the page must
    // carry.
    struct Page
    {
        QZYNffFuncCharSimpleTool *tool;
        QWidget *page;
        const char *name, *objectName;
    } const pages[] = {{w.cn, w.cnPage(), "contouring", "QZYNffCnSetup"},
                       {w.improve, w.improvePage(), "improve", "QZYNffImproveSetup"},
                       {w.csq, w.csqPage(), "sequence", "QZYNffContourSequenceSetup"},
                       {w.sor, w.sorPage(), "senseofrotation", "QZYNffSenseOfRotationSetup"}};
    for (const Page &p : pages) {
        ASSERT_NE(p.page, nullptr) << p.name;
        EXPECT_EQ(p.page->objectName(), p.objectName);
        EXPECT_FALSE(p.tool->toolAction()->icon().isNull()) << p.name;
        w.check(p.tool);
        // The page is shown and fitted to its contents before the picture is taken, so it is not
        // cut to the size it had in the window.
        p.page->show();
        p.page->adjustSize();
        EXPECT_FALSE(saveShot(*p.page, QString("glypheditor-%1-page").arg(p.name)).isEmpty());
    }
    EXPECT_EQ(w.cn->toolName(), "Contouring");
    EXPECT_EQ(w.improve->toolName(), "Improve ...");
    EXPECT_EQ(w.csq->toolName(), "Sequence of Points / Contours");
    EXPECT_EQ(w.sor->toolName(), "Sense of Rotation");
    EXPECT_EQ(w.sor->toolAction()->text(), "Sense of &Rotation");
}

TEST(WorkerTools, PagesAndMessagesInGermanAndJapanese)
{
    struct Case
    {
        const char *file, *contouring, *displayOnly, *automatic, *moveContours, *leftBlack, *note;
    } const cases[] = {
        {":/velmo_de", "Konturierung ausführen ", "Nur anzeigen", "Automatisch", "Konturen verschieben",
         "Links schwarz", "[NOTE] Startpunkt an Index %1 nicht auf sich selbst verschoben."},
        {":/velmo_jp", "輪郭付けを実行 ", "表示のみ", "自動", "輪郭を移動", "左側が黒",
         "[NOTE] インデックス %1 の始点をそれ自身へは移動しません。"},
    };
    for (const Case &c : cases) {
        QTranslator t;
        ASSERT_TRUE(t.load(QString::fromLatin1(c.file)));
        // Installed before the pages are made, because they take their texts at that time. The
        // inner block ends their life before the translator is removed, so no page outlives its
        // language.
        QCoreApplication::installTranslator(&t);
        {
            QZYNffCnParamWidget cn;
            QZYNffImproveParamWidget improve;
            QZYNffContourSequenceParamWidget csq;
            QZYNffSenseOfRotationParamWidget sor;
            csq.setENABLED(1);
            EXPECT_EQ(cn.ui.m_exec_button->text(), QString::fromUtf8(c.contouring)) << c.file;
            EXPECT_EQ(improve.ui.m_button_display_only->text(), QString::fromUtf8(c.displayOnly)) << c.file;
            EXPECT_EQ(csq.ui.m_automatic_radio->text(), QString::fromUtf8(c.automatic)) << c.file;
            EXPECT_EQ(csq.ui.m_exec_button->text(), QString::fromUtf8(c.moveContours)) << c.file;
            EXPECT_EQ(sor.ui.m_left_black_radio->text(), QString::fromUtf8(c.leftBlack)) << c.file;
            EXPECT_EQ(QCoreApplication::translate("QZYNffFuncCharContourSequence",
                                                  "[NOTE] Refused to move start point at index %1 to itself."),
                      QString::fromUtf8(c.note))
                << c.file;
            // A text without a translation is returned unchanged, so being different from the
            // source is enough to show that the catalogue has an entry for this context and text.
            EXPECT_NE(QCoreApplication::translate("QObject", "[ERROR] Sense of Rotation failed with error code %1."),
                      "[ERROR] Sense of Rotation failed with error code %1.")
                << c.file;
            EXPECT_NE(QCoreApplication::translate("FN", "Sense of &Rotation"), "Sense of &Rotation") << c.file;
        }
        QCoreApplication::removeTranslator(&t);
    }
}

TEST(ContouringTool, AFailingWorkerLeavesTheGlyphAndNoStep)
{
    isolateSettings();
    ToolWindow w("FreeSerif.otf", 49);
    QZYNffCnParamWidget *p = w.cnPage();
    ASSERT_NE(p, nullptr);
    w.check(w.cn);
    w.selectAll();
    // No offset at all: the worker refuses.
    for (QLineEdit *e : {p->ui.m_contour1_x_edit, p->ui.m_contour1_y_edit})
        typeInto(e, "0");
    const auto before = w.points();
    velmotest::logToStdout();
    // Stands ready before the button is pressed, as it has to answer the message box that opens
    // during the press; without an answer the modal box would hold up the test.
    ModalAnswers box(QMessageBox::Ok);
    const std::string log = captureOut([&] { w.press(p->ui.m_exec_button); });
    const std::string line = "[ERROR] Contouring failed with error code 1 (the offset contours could not be made)";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    ASSERT_EQ(box.requests.size(), 1u);
    EXPECT_EQ(box.requests[0].kind, QZYNModal::Request::Warning);
    EXPECT_EQ(box.requests[0].text.toStdString(), line);
    // Points, undo count and selection are all as before, so the user can correct the values and
    // press again at once.
    EXPECT_EQ(w.points(), before);
    EXPECT_EQ(w.undoCount(), 0);
    EXPECT_EQ(w.selectedContours(), (std::vector<int>{0, 1})) << "the selection stays";
}

TEST(ContourSequenceTool, StoredModesOutsideTheChoicesRunNothing)
{
    // The stored value is judged as a whole and not by its low bits: 8 & 3 is 0, which would name
    // the first button, yet no button is checked. 3, 7 and -1 all have low bits of 3, for which
    // there is no button.
    for (int stored : {3, 7, 8, -1}) {
        SCOPED_TRACE(stored);
        isolateSettings();
        uSet.setValue("/function/csq/mode", stored);
        ToolWindow w("DejaVuSans.ttf", 2875);
        QZYNffContourSequenceParamWidget *p = w.csqPage();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->buttonGroup()->checkedId(), -1);
        w.check(w.csq);
        // Selects everything, so a missing selection cannot be the reason for the refusal.
        w.selectAll();
        EXPECT_EQ(w.csq->checkP(), 0);
        EXPECT_FALSE(p->ui.m_exec_button->isEnabled());
        w.csq->execute();
        EXPECT_EQ(w.undoCount(), 0);
        p->buttonGroup()->button(1)->click();
        // The other bits of the parameter are masked out, as they may differ with the stored
        // value; the chosen mode alone matters.
        EXPECT_EQ(w.csq->parameter() & 3, 1);
        EXPECT_TRUE(p->ui.m_exec_button->isEnabled());
    }
}

// The automatic mode enables the button without looking at the outline, so an empty glyph is
// noticed when the tool runs. It must then report the invalid input once and leave no step.
TEST(ContourSequenceTool, AGlyphWithoutContoursIsInvalidInput)
{
    isolateSettings();
    uSet.setValue("/function/csq/mode", 2);
    ToolWindow w("DejaVuSans.ttf", 3);  // space
    ASSERT_NE(w.csqPage(), nullptr);
    w.check(w.csq);
    w.fn()->changeSelMode(S::SelContour, true);
    QApplication::processEvents();
    EXPECT_TRUE(w.csqPage()->ui.m_exec_button->isEnabled()) << "automatic needs no selection";
    velmotest::logToStdout();
    ModalAnswers box(QMessageBox::Ok);
    const std::string log = captureOut([&] { w.press(w.csqPage()->ui.m_exec_button); });
    EXPECT_EQ(box.requests.size(), 1u);
    EXPECT_NE(log.find("[ERROR] Invalid input data for function \"Sequence of Points / Contours\"."), std::string::npos)
        << log;
    EXPECT_EQ(w.undoCount(), 0);
}

TEST(ImproveTool, AnOutlineWithoutRoomForTwiceItsPointsRunsNoCheck)
{
    isolateSettings();
    ToolWindow w("FreeSerif.otf", glyphId("FreeSerif.otf", "H"));
    QZYNffImproveParamWidget *p = w.improvePage();
    ASSERT_NE(p, nullptr);
    w.check(w.improve);
    // The contours doubled nine times: over 15000 points in arrays of 30000.
    w.outgrowRoomForTwice();
    // A fatal check inside a helper function ends the helper but not the test that called it, so
    // the failure is asked for here before the outline is used.
    if (HasFatalFailure())
        return;
    const int steps = w.undoCount();
    const auto before = w.points();
    // A number set by hand as a tell-tale: the glyph was prepared without marks, so finding the 1
    // unchanged after the run shows that the improver did not touch them.
    w.improve->marks().numMarks = 1;
    clickCheckBox(p->ui.m_check_double_points);
    w.press(p->ui.m_exec_button);
    EXPECT_EQ(w.undoCount(), steps);
    EXPECT_EQ(w.improve->marks().numMarks, 1) << "no check ran";
    EXPECT_EQ(w.points(), before);
    // Takes the number set by hand back, since no real mark belongs to it.
    w.improve->marks().numMarks = 0;
}

} // namespace test_workertools
} // namespace
