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

#include "outlinefonts.h"
#include "qzynfffuncchardiscon.h"
#include "qzynsettings.h"
#include "viewsapp.h"
#include "workertoolwindow.h"
#include "zqtestfont.h"

VELMO_VIEWS_APPLICATION

using namespace velmotest;
using namespace workertools;
using S = QZYNOutlineSelection;

namespace {

struct ToolWindow : ToolWindowBase
{
    ToolWindow(const std::string &font, unsigned gid) : ToolWindowBase(font, gid) { init(); }
    ToolWindow(const std::function<QZYNffOTF *()> &make, unsigned gid) : ToolWindowBase(make, gid) { init(); }
    void init()
    {
        t = function<QZYNffFuncCharTDiscon>();
        x = function<QZYNffFuncCharXDiscon>();
        i = function<QZYNffFuncCharIDiscon>();
        findBox(t);
    }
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
    void selectPoints(const std::vector<int> &points)
    {
        S s;
        s.mode = S::SelPoint;
        for (int p : points)
            s.select(uint32_t(p), uint32_t(p));
        item()->beginEdit();
        outline()->setSelection(s);
        item()->endEdit();
        QApplication::processEvents();
    }

    QZYNffFuncCharTDiscon *t = nullptr;
    QZYNffFuncCharXDiscon *x = nullptr;
    QZYNffFuncCharIDiscon *i = nullptr;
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
    QZYNApplication::instance()->openLog(stdout);
    // One or three selected on-curve points, or a selected curve point.
    int curvePoint = -1;
    for (int k = 0; k < w.outline()->buffer()->zqtot && curvePoint < 0; ++k)
        if (w.outline()->buffer()->k[k] == 14)
            curvePoint = k;
    for (const std::vector<int> &bad : std::vector<std::vector<int>>{{a}, {a, b, left}, {a, curvePoint}}) {
        w.selectPoints(bad);
        const std::string log = captureOut([&] { w.press(w.tPage()->ui.m_exec_button); });
        EXPECT_NE(log.find("[ERROR] Bad point selection."), std::string::npos) << log;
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
    w.selectPoints({a, b});
    const std::string log = captureOut([&] { w.press(w.tPage()->ui.m_exec_button); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    ASSERT_EQ(w.undoCount(), 1);
    EXPECT_EQ(w.outline()->numberOfContours(), 2);
    EXPECT_TRUE(w.outline()->selection.rangeArray().empty());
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
}

TEST(Disconnectors, ICutsAlongADraggedLineAndLeavesUnmetCutsAlone)
{
    isolateSettings();
    const std::string font = "FreeSerif.otf";
    ToolWindow w([font] { return new ZQTestFont(font); }, glyphId(font, "I"));
    ASSERT_NE(w.iPage(), nullptr);
    w.check(w.i);
    const int contours = w.outline()->numberOfContours();
    QZYNApplication::instance()->openLog(stdout);
    // A click without drag and without a glyph guideline: nothing to cut.
    const QPoint at = w.viewPos(150, 300);
    std::string log = captureOut([&] {
        QTest::mousePress(w.port(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(w.port(), Qt::RightButton, Qt::NoModifier, at);
        QApplication::processEvents();
    });
    EXPECT_EQ(w.undoCount(), 0) << log;
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_NE(log.find("x1 = "), std::string::npos) << log;
    // A line dragged across the stem cuts it.
    const QPoint from = w.viewPos(-100, 300), to = w.viewPos(500, 320);
    log = captureOut([&] {
        QTest::mousePress(w.port(), Qt::RightButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(w.port(), &move);
        EXPECT_TRUE(w.i->lineDragged());
        QTest::mouseRelease(w.port(), Qt::RightButton, Qt::NoModifier, to);
        QApplication::processEvents();
    });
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
