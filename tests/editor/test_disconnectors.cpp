// The T-, X- and I-disconnectors of the glyph editor window on copies of
// FreeSerif (cubic, 1000 units), DejaVuSans (quadratic, 2048 units) and the
// ZQ test font: the overlap rescaled for 15000 units without drift and
// refused when unfit, the canvas presses the tools take and those they
// pass on, the cut choices, bad selections logged without a step, the pages,
// and a T cut saved and read back by fontTools and ots-sanitize.
#include <gtest/gtest.h>

#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <cmath>

#include "modalanswers.h"
#include "outlinefonts.h"
#include "qzynfffuncchardiscon.h"
#include "qzynguidelines.h"
#include "qzynsettings.h"
#include "rwbraster.h"
#include "zynguidelines.h"
#include "viewsapp.h"
#include "workertoolwindow.h"
#include "zqtestfont.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_disconnectors {

using namespace velmotest;
using namespace workertools;
using S = QZYNOutlineSelection;

namespace {

struct ToolWindow : ToolWindowBase
{
    using ToolWindowBase::ToolWindowBase;
    QZYNffTDisconParamWidget *tPage() const { return page<QZYNffTDisconParamWidget>(t); }
    QZYNffXDisconParamWidget *xPage() const { return page<QZYNffXDisconParamWidget>(x); }
    QZYNffIDisconParamWidget *iPage() const { return page<QZYNffIDisconParamWidget>(i); }
    // The index of the point at (px, py).
    int pointAt(float px, float py) const
    {
        const rwb_data *b = outline()->buffer();
        for (int k = 0; k < b->zqtot; ++k)
            if (std::fabs(b->x[k] - px) < 0.01f && std::fabs(b->y[k] - py) < 0.01f)
                return k;
        return -1;
    }

    // A right-button click at a glyph position; what it logged.
    std::string rightClick(double gx, double gy)
    {
        const QPoint at = viewPos(gx, gy);
        return velmotest::captureOut([&] {
            QTest::mousePress(port(), Qt::RightButton, Qt::NoModifier, at);
            QTest::mouseRelease(port(), Qt::RightButton, Qt::NoModifier, at);
            QApplication::processEvents();
        });
    }
    // A right-button drag between glyph positions; what it logged.
    std::string rightDrag(double fx, double fy, double tx, double ty)
    {
        const QPoint from = viewPos(fx, fy), to = viewPos(tx, ty);
        return velmotest::captureOut([&] {
            QTest::mousePress(port(), Qt::RightButton, Qt::NoModifier, from);
            QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton, Qt::NoModifier);
            QApplication::sendEvent(port(), &move);
            dragged = i->lineDragged();
            QTest::mouseRelease(port(), Qt::RightButton, Qt::NoModifier, to);
            QApplication::processEvents();
        });
    }

    bool dragged = false;
    QZYNffFuncCharTDiscon *t = tool<QZYNffFuncCharTDiscon>();
    QZYNffFuncCharXDiscon *x = tool<QZYNffFuncCharXDiscon>();
    QZYNffFuncCharIDiscon *i = tool<QZYNffFuncCharIDiscon>();
};

// A scene mouse event of the button at a scene position.
struct SceneMouse : QGraphicsSceneMouseEvent
{
    SceneMouse(QEvent::Type type, Qt::MouseButton b, const QPointF &scene) : QGraphicsSceneMouseEvent(type)
    {
        setButton(b);
        setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(b));
        setScenePos(scene);
        setAccepted(false);
    }
};


// FreeType's nonzero rendering of a cubic outline in the box of the glyph
// (a margin of a tenth around it) and the pixels where two renderings
// differ, as glyph coordinates.
struct Renders
{
    explicit Renders(const rwb_data *b)
    {
        const double w = rwb_xmax(b) - rwb_xmin(b), h = rwb_ymax(b) - rwb_ymin(b);
        span = std::max(w, h) * 1.2;
        x0 = (rwb_xmin(b) + rwb_xmax(b)) / 2 - span / 2;
        y0 = (rwb_ymin(b) + rwb_ymax(b)) / 2 - span / 2;
        before = velmotest::renderBuffer(b, true, x0, y0, span);
    }
    // The pixels inked in one rendering and not in the other.
    std::vector<QPointF> differing(const rwb_data *after) const
    {
        const ftraster::Raster a = velmotest::renderBuffer(after, true, x0, y0, span);
        std::vector<QPointF> out;
        for (int row = 0; row < before.h; ++row)
            for (int col = 0; col < before.w; ++col) {
                const size_t i = size_t(row * before.w + col);
                if ((before.px[i] >= 128) != (a.px[i] >= 128))
                    out.emplace_back(x0 + (col + 0.5) * span / before.w, y0 + (before.h - row - 0.5) * span / before.h);
            }
        return out;
    }
    // The differing pixels, each within reach of the cut from (ax, ay) to
    // (bx, by); their count under 1 % of the ink.
    void expectAlongCut(const rwb_data *after, double ax, double ay, double bx, double by, double reach) const
    {
        const std::vector<QPointF> d = differing(after);
        EXPECT_LT(double(d.size()), before.ink() * 0.01) << d.size() << " of " << before.ink();
        for (const QPointF &p : d) {
            // Distance to the segment.
            const double vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
            const double t = len2 > 0 ? std::clamp(((p.x() - ax) * vx + (p.y() - ay) * vy) / len2, 0.0, 1.0) : 0;
            const double dist = std::hypot(p.x() - ax - t * vx, p.y() - ay - t * vy);
            EXPECT_LT(dist, reach) << p.x() << " " << p.y();
        }
    }
    double x0 = 0, y0 = 0, span = 1;
    ftraster::Raster before;
};

// Whether the outline has a point within a unit of (px, py).
bool hasPointNear(const rwb_data *b, double px, double py, double tol = 1.0)
{
    for (int k = 0; k < b->zqtot; ++k)
        if (std::fabs(b->x[k] - px) <= tol && std::fabs(b->y[k] - py) <= tol)
            return true;
    return false;
}

} // namespace

TEST(Disconnectors, OverlapRescaledRoundedAndRefusedWhenUnfit)
{
    struct Case
    {
        float overlap;
        int32_t worker;
    } const truncations[] = {{300.9f, 300}, {-5.5f, -5}, {0.99f, 0}, {32767, 32767}, {1e9f, 0}, {NAN, 0}};
    for (const Case &c : truncations)
        EXPECT_EQ(QZYNDiscon::workerOverlap(c.overlap), c.worker) << c.overlap;
    tdisconnector_parameter ref{300, 0, 0};
    tdisconnector_parameter cur = ref;
    PScale(cur, 15000, 1000);
    EXPECT_EQ(cur.overlap, 20.0f);
    PScale(cur, 1000, 2048);
    EXPECT_EQ(cur.overlap, 41.0f) << "40.96 to one decimal";
    idisconnector_parameter iref{300, 1, 2, 3, 4};
    idisconnector_parameter icur = iref;
    PScale(icur, 0, 2048);
    EXPECT_EQ(icur.overlap, 41.0f);
    EXPECT_EQ(icur.x2, 3.0f) << "coordinates are not scaled";
    // Left alone, the stored 300 stays through both fonts.
    for (int round = 0; round < 3; ++round) {
        PNUpdate(iref, icur, 2048);
        EXPECT_EQ(iref.overlap, 300.0f);
        icur = iref;
        PScale(icur, 15000, 1000);
        EXPECT_EQ(icur.overlap, 20.0f);
        PNUpdate(iref, icur, 1000);
        icur = iref;
        PScale(icur, 15000, 2048);
    }
}

TEST(Disconnectors, PagesSettingsAndBodySizes)
{
    isolateSettings();
    {
        ToolWindow w("FreeSerif.otf", glyphId("FreeSerif.otf", "H"));
        ASSERT_NE(w.tPage(), nullptr);
        ASSERT_NE(w.iPage(), nullptr);
        ASSERT_NE(w.xPage(), nullptr);
        EXPECT_EQ(w.tPage()->ui.m_overlap_edit->text(), "20");
        EXPECT_EQ(w.iPage()->ui.m_overlap_edit->text(), "20");
        EXPECT_EQ(w.tPage()->ui.m_exec_button->text(), "Execute T-Disconnector");
        EXPECT_EQ(w.xPage()->ui.m_exec_button->text(), "Execute X-Disconnector");
        EXPECT_EQ(w.iPage()->ui.m_exec_button->text(), "Execute I-Disconnector");
        EXPECT_TRUE(w.xPage()->ui.m_overlap_edit->isHidden());
        EXPECT_TRUE(w.xPage()->ui.m_overlap_label->isHidden());
        // Text that is no overlap fit for the cut keeps the last one.
        for (const char *bad : {"1e9", "40000", "-32768", "inf", "nan"}) {
            typeInto(w.tPage()->ui.m_overlap_edit, bad);
            EXPECT_EQ(w.t->parameter().overlap, 20.0f) << bad;
        }
        typeInto(w.tPage()->ui.m_overlap_edit, "20");
        typeInto(w.iPage()->ui.m_overlap_edit, "33.3");
        EXPECT_EQ(w.i->parameter().overlap, 33.3f);
        // The clicked positions survive the page.
        w.check(w.t);
        const QPointF scene = w.scenePos(300, 400);
        SceneMouse press(QEvent::GraphicsSceneMousePress, Qt::RightButton, scene);
        w.t->mousePressEvent(&press);
        EXPECT_TRUE(press.isAccepted());
        EXPECT_NEAR(w.t->parameter().xclick, 300, 2);
        EXPECT_NEAR(w.t->parameter().yclick, 400, 2);
        typeInto(w.tPage()->ui.m_overlap_edit, "25");
        EXPECT_NEAR(w.t->parameter().xclick, 300, 2);
        typeInto(w.tPage()->ui.m_overlap_edit, "20");
        // A left press is not the tool's.
        SceneMouse left(QEvent::GraphicsSceneMousePress, Qt::LeftButton, scene);
        w.t->mousePressEvent(&left);
        EXPECT_FALSE(left.isAccepted());
        SceneMouse ileft(QEvent::GraphicsSceneMousePress, Qt::LeftButton, scene);
        w.check(w.i);
        w.i->mousePressEvent(&ileft);
        EXPECT_FALSE(ileft.isAccepted());
        EXPECT_FALSE(w.i->lineDragged());
        // Contour selection unchecks a disconnector at the next update.
        w.check(w.x);
        EXPECT_EQ(w.outline()->selection.mode, int(S::SelPoint));
        w.fn()->changeSelMode(S::SelContour, true);
        QApplication::processEvents();
        EXPECT_FALSE(w.x->toolAction()->isChecked());
    }
    EXPECT_EQ(uSet.value("/function/tdiscon/overlap").toFloat(), 300.0f);
    EXPECT_EQ(uSet.value("/function/idiscon/overlap").toFloat(), 499.5f);
    EXPECT_FALSE(uSet.contains("/function/xdiscon/overlap"));
    {
        ToolWindow w("DejaVuSans.ttf", glyphId("DejaVuSans.ttf", "H"));
        ASSERT_NE(w.tPage(), nullptr);
        EXPECT_EQ(w.tPage()->ui.m_overlap_edit->text(), "41");
        EXPECT_EQ(w.iPage()->ui.m_overlap_edit->text(), "68.2");
    }
    // A stored overlap unfit for the cut is not taken.
    uSet.setValue("/function/tdiscon/overlap", 1e12);
    {
        ToolWindow w("FreeSerif.otf", glyphId("FreeSerif.otf", "H"));
        EXPECT_EQ(w.t->parameter().overlap, 20.0f);
    }
}

TEST(Disconnectors, TCutBetweenTwoCornersSavedAndBadSelectionsLogged)
{
    isolateSettings();
    const std::string font = "FreeSerif.otf";
    ToolWindow w(font, glyphId(font, "H"));
    ASSERT_NE(w.tPage(), nullptr);
    w.check(w.t);
    ASSERT_EQ(w.outline()->numberOfContours(), 1);
    // The inner corners of the crossbar at the right stem (the contour's
    // start at the left one is no corner point), and one at the left.
    const int a = w.pointAt(508, 315), b = w.pointAt(508, 359), left = w.pointAt(205, 315);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ASSERT_GE(left, 0);
    velmotest::logToStdout();
    // One or three selected on-curve points, or a selected curve point.
    int curvePoint = -1;
    for (int k = 0; k < w.outline()->buffer()->zqtot && curvePoint < 0; ++k)
        if (w.outline()->buffer()->k[k] == 14)
            curvePoint = k;
    for (const std::vector<int> &bad : std::vector<std::vector<int>>{{a}, {a, b, left}, {a, curvePoint}}) {
        w.selectPoints(bad);
        ModalAnswers box(QMessageBox::Ok);
        const std::string log = captureOut([&] { w.press(w.tPage()->ui.m_exec_button); });
        EXPECT_NE(log.find("[ERROR] Bad point selection."), std::string::npos) << log;
        ASSERT_EQ(box.requests.size(), 1u);
        EXPECT_EQ(box.requests[0].text, "[ERROR] Bad point selection.");
        EXPECT_EQ(w.undoCount(), 0);
        EXPECT_EQ(w.outline()->numberOfContours(), 1);
    }
    // The contour's start point alone counts as no selection: the two points
    // nearest the last click are not cut apart here, and the failing worker
    // leaves no step, without a message.
    w.selectPoints({w.pointAt(205, 359)});
    const std::string quiet = captureOut([&] { w.press(w.tPage()->ui.m_exec_button); });
    EXPECT_EQ(quiet.find("[ERROR]"), std::string::npos) << quiet;
    EXPECT_EQ(w.undoCount(), 0);
    const Renders renders(w.outline()->buffer());
    w.selectPoints({a, b});
    const std::string log = captureOut([&] { w.press(w.tPage()->ui.m_exec_button); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    ASSERT_EQ(w.undoCount(), 1);
    EXPECT_EQ(w.outline()->numberOfContours(), 2);
    EXPECT_TRUE(w.outline()->selection.rangeArray().empty());
    // FreeType's nonzero filling is the same but along the cut.
    renders.expectAlongCut(w.outline()->buffer(), 508, 315, 508, 359, 12);
    const std::string target = saveCopy(w, ".otf");
    const std::string expr = "(lambda gs, A: (gs['H'].draw(A) or 0, round(abs(A.value))))(f.getGlyphSet(), "
                             "__import__('fontTools.pens.areaPen', fromlist=['x']).AreaPen(f.getGlyphSet()))";
    const std::string contours =
        "(lambda gs, R: (gs['H'].draw(R), sum(1 for op, a in R.value if op == 'closePath'))[1])(f.getGlyphSet(), "
        "__import__('fontTools.pens.recordingPen', fromlist=['x']).RecordingPen())";
    EXPECT_EQ(fontToolsEval(target, contours), "2");
    double before = 0, after = 0;
    std::sscanf(fontToolsEval(fontPath(font), expr).c_str(), "(0, %lf)", &before);
    std::sscanf(fontToolsEval(target, expr).c_str(), "(0, %lf)", &after);
    ASSERT_GT(before, 0);
    // The two parts overlap by 20 units along the 44-unit cut.
    EXPECT_NEAR(after, before, before * 0.02) << before << " " << after;
    // Without a selection a right click beside the two corners cuts between
    // the point nearest to it and the nearest one elsewhere: the same cut.
    w.fn()->undoChanges();
    QApplication::processEvents();
    ASSERT_EQ(w.outline()->numberOfContours(), 1);
    w.selectPoints({});
    const int steps = w.undoCount();
    const std::string clicked = w.rightClick(500, 330);
    EXPECT_EQ(clicked.find("[ERROR]"), std::string::npos) << clicked;
    EXPECT_NEAR(w.t->parameter().xclick, 500, 2);
    EXPECT_EQ(w.undoCount(), steps + 1);
    EXPECT_EQ(w.outline()->numberOfContours(), 2);
    renders.expectAlongCut(w.outline()->buffer(), 508, 315, 508, 359, 12);
}

TEST(Disconnectors, XCutAtTheCrossingByClickOrFourCorners)
{
    isolateSettings();
    const std::string font = "FreeSerif.otf";
    ToolWindow w(font, glyphId(font, "X"));
    ASSERT_NE(w.xPage(), nullptr);
    w.check(w.x);
    ASSERT_EQ(w.outline()->numberOfContours(), 1);
    const Renders renders(w.outline()->buffer());
    // The four inner corners of the crossing and their centre.
    const std::vector<std::pair<float, float>> corners = {{375, 404}, {312, 326}, {338, 288}, {401, 367}};
    std::vector<int> points;
    for (const auto &c : corners)
        points.push_back(w.pointAt(c.first, c.second));
    for (int p : points)
        ASSERT_GE(p, 0);
    const double cx = 356.5, cy = 346.25;
    velmotest::logToStdout();
    // A right click at the crossing: the strokes there are separated.
    std::string log = w.rightClick(cx, cy);
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_NEAR(w.x->parameter().xmit, cx, 2);
    EXPECT_NEAR(w.x->parameter().ymit, cy, 2);
    ASSERT_EQ(w.undoCount(), 1);
    EXPECT_EQ(w.outline()->numberOfContours(), 2);
    EXPECT_LE(renders.differing(w.outline()->buffer()).size(), size_t(std::max(12, renders.before.ink() / 60)));
    EXPECT_TRUE(w.outline()->selection.rangeArray().empty());
    // The four selected corners: the same separation, the click far away.
    w.fn()->undoChanges();
    QApplication::processEvents();
    ASSERT_EQ(w.outline()->numberOfContours(), 1);
    w.x->setParameter(midpoint{-500, -500});
    w.selectPoints(points);
    log = captureOut([&] { w.press(w.xPage()->ui.m_exec_button); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(w.outline()->numberOfContours(), 2);
    EXPECT_LE(renders.differing(w.outline()->buffer()).size(), size_t(std::max(12, renders.before.ink() / 60)));
    // Three selected corners: a bad selection, logged, no step.
    w.fn()->undoChanges();
    QApplication::processEvents();
    const int steps = w.undoCount();
    w.selectPoints({points[0], points[1], points[2]});
    ModalAnswers box(QMessageBox::Ok);
    log = captureOut([&] { w.press(w.xPage()->ui.m_exec_button); });
    EXPECT_EQ(box.requests.size(), 1u);
    EXPECT_NE(log.find("[ERROR] Bad point selection ."), std::string::npos) << log;
    EXPECT_EQ(w.undoCount(), steps);
    EXPECT_EQ(w.outline()->numberOfContours(), 1);
    const std::string target = saveCopy(w, ".otf");
    (void)target;
}

TEST(Disconnectors, ICutsAlongAGuidelineAndThroughTwoPoints)
{
    isolateSettings();
    const std::string font = "FreeSerif.otf";
    ToolWindow w(font, glyphId(font, "H"));
    ASSERT_NE(w.iPage(), nullptr);
    w.check(w.i);
    ASSERT_EQ(w.outline()->numberOfContours(), 1);
    const Renders renders(w.outline()->buffer());
    const rwb_data *b = w.outline()->buffer();
    // Guidelines are measured from the glyph's origin.
    const double shift = rwb_lsb(b) - rwb_xmin(b);
    ZynGuidelines &lines = w.fn()->itemGuideLines().guidelines();
    zynguidelines_addVCharLine(&lines, float(356.5 + shift));
    zynguidelines_addVCharLine(&lines, float(100 + shift));
    velmotest::logToStdout();
    // A right click on the crossbar beside the first line: the cut along it.
    std::string log = w.rightClick(360, 337);
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    ASSERT_EQ(w.undoCount(), 1) << log;
    EXPECT_EQ(w.outline()->numberOfContours(), 2);
    EXPECT_TRUE(hasPointNear(w.outline()->buffer(), 356.5, 315, 2)) << "the cut at the line";
    EXPECT_TRUE(hasPointNear(w.outline()->buffer(), 356.5, 359, 2));
    renders.expectAlongCut(w.outline()->buffer(), 356.5, 315, 356.5, 359, 30);
    // The guidelines stay the glyph's own.
    EXPECT_EQ(numofcharguidelines(&w.fn()->itemGuideLines().guidelines()), 2);
}

TEST(Disconnectors, ICutsThroughTwoSelectedPointsEvenAfterADrag)
{
    isolateSettings();
    const std::string font = "FreeSerif.otf";
    ToolWindow w(font, glyphId(font, "H"));
    ASSERT_NE(w.iPage(), nullptr);
    w.check(w.i);
    ASSERT_EQ(w.outline()->numberOfContours(), 1);
    velmotest::logToStdout();
    std::string log;
    // Without overlap (the parts cannot overlap beyond the corners).
    typeInto(w.iPage()->ui.m_overlap_edit, "0");
    const Renders renders(w.outline()->buffer());
    // (The contour starts at the crossbar's upper left corner.)
    const int a = w.pointAt(508, 359), c = w.pointAt(205, 315);
    ASSERT_GE(a, 0);
    ASSERT_GE(c, 0);
    w.selectPoints({a, c});
    // The line through them, even after a drag that would cut both stems at
    // height 100.
    const int steps = w.undoCount();
    log = w.rightDrag(-100, 100, 900, 100);
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_NEAR(w.i->parameter().y2, 100, 3);
    ASSERT_EQ(w.undoCount(), steps + 1) << log;
    EXPECT_EQ(w.outline()->numberOfContours(), 2);
    renders.expectAlongCut(w.outline()->buffer(), 508, 359, 205, 315, 12);
    for (int k = 0; k < w.outline()->buffer()->zqtot; ++k)
        EXPECT_GT(std::fabs(w.outline()->buffer()->y[k] - 100), 1.0f) << "no cut at the dragged line";
}

TEST(Disconnectors, ICutsAlongADraggedLineAndLeavesUnmetCutsAlone)
{
    isolateSettings();
    const std::string font = "FreeSerif.otf";
    ToolWindow w([font] { return new ZQTestFont(font); }, glyphId(font, "I"));
    ASSERT_NE(w.iPage(), nullptr);
    w.check(w.i);
    const int contours = w.outline()->numberOfContours();
    velmotest::logToStdout();
    // A click without drag and without a glyph guideline: nothing to cut.
    std::string log = w.rightClick(150, 300);
    EXPECT_EQ(w.undoCount(), 0) << log;
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_NE(log.find("x1 = "), std::string::npos) << log;
    // A line dragged across the stem cuts it.
    log = w.rightDrag(-100, 300, 500, 320);
    EXPECT_TRUE(w.dragged);
    EXPECT_FALSE(w.i->lineDragged());
    const idisconnector_parameter &p = w.i->parameter();
    EXPECT_NEAR(p.x1, -100, 3);
    EXPECT_NEAR(p.y2, 320, 3);
    // The trace: labels and values one after the other.
    const std::string trace = "x1 = " + QString::number(double(p.x1), 'g', 6).toStdString() + "y1 = ";
    EXPECT_NE(log.find(trace), std::string::npos) << log;
    ASSERT_EQ(w.undoCount(), 1) << log;
    EXPECT_EQ(w.outline()->numberOfContours(), contours + 1);
}

TEST(Disconnectors, PagesInGermanAndJapanese)
{
    struct Case
    {
        const char *file, *overlap, *texec, *bad;
    } const cases[] = {
        {":/velmo_de", "Überlappung", "T-Trenner ausführen", "[ERROR] Ungültige Punktauswahl."},
        {":/velmo_jp", "重なり幅", "T分離を実行", "[ERROR] 点の選択が不正です。"},
    };
    for (const Case &c : cases) {
        QTranslator tr;
        ASSERT_TRUE(tr.load(QString::fromLatin1(c.file)));
        QCoreApplication::installTranslator(&tr);
        {
            QZYNffTDisconParamWidget t;
            EXPECT_EQ(t.ui.m_overlap_label->text(), QString::fromUtf8(c.overlap)) << c.file;
            EXPECT_EQ(t.ui.m_exec_button->text(), QString::fromUtf8(c.texec)) << c.file;
            EXPECT_EQ(QCoreApplication::translate("QZYNffFuncCharTDiscon", "[ERROR] Bad point selection."),
                      QString::fromUtf8(c.bad))
                << c.file;
        }
        QCoreApplication::removeTranslator(&tr);
    }
    isolateSettings();
    ToolWindow w("FreeSerif.otf", 49);
    for (auto page : std::initializer_list<std::pair<QZYNffFuncCharSimpleTool *, const char *>>{
             {w.t, "glypheditor-tdiscon-page"}, {w.x, "glypheditor-xdiscon-page"}, {w.i, "glypheditor-idiscon-page"}}) {
        w.check(page.first);
        QWidget *p = w.box->actionWidget(page.first->toolAction());
        ASSERT_NE(p, nullptr) << page.second;
        EXPECT_FALSE(saveShot(*p, page.second).isEmpty()) << page.second;
    }
}

} // namespace test_disconnectors
} // namespace
