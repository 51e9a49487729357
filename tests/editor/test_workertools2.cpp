// The second set of worker tools of the glyph editor window: Italization,
// Mirror and Fold, and Hidden Lines, on copies of DejaVuSans (quadratic,
// 2048 units), FreeSerif (cubic, 1000 units) and the ZQ test font. Their
// pages, settings and executable states, runs that change nothing leaving
// no undo step, the geometry of each against figures computed here, and
// edited glyphs saved and read back by fontTools and ots-sanitize.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QButtonGroup>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "workertoolwindow.h"
#include "modalanswers.h"
#include "outlinefonts.h"
#include "qzynfffunccharedit.h"
#include "qzynfffunccharfold.h"
#include "qzynfffunccharhl.h"
#include "qzynfffunccharitalic.h"
#include "qzynsettings.h"
#include "qzyntoolbox.h"
#include "scribbles.h"
#include "viewsapp.h"
#include "zqtestfont.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_workertools2 {

using namespace velmotest;
using namespace workertools;
using S = QZYNOutlineSelection;

namespace {

struct ToolWindow : ToolWindowBase
{
    using ToolWindowBase::ToolWindowBase;
    QZYNffItalicParamWidget *italicPage() const { return page<QZYNffItalicParamWidget>(italic); }
    QZYNffFoldParamWidget *foldPage() const { return page<QZYNffFoldParamWidget>(fold); }
    QZYNffHlParamWidget *hlPage() const { return page<QZYNffHlParamWidget>(hl); }
    std::vector<std::pair<float, float>> points(int contour = -1) const { return contourPoints(contour); }
    double area(int contour) const { return areas()[size_t(contour)]; }

    QZYNffFuncCharItalic *italic = tool<QZYNffFuncCharItalic>();
    QZYNffFuncCharFold *fold = tool<QZYNffFuncCharFold>();
    QZYNffFuncCharHl *hl = tool<QZYNffFuncCharHl>();
};

// Points of a glyph as fontTools reads them ("x y" per point).
std::vector<std::pair<int, int>> readPoints(const std::string &path, const char *glyph, bool cff)
{
    const std::string expr =
        cff ? std::string("(lambda gs, R: (gs['") + glyph +
                  "'].draw(R) or ' '.join('%d %d' % (round(p[0]), round(p[1])) for op, args in R.value for p in "
                  "args)))(f.getGlyphSet(), __import__('fontTools.pens.recordingPen', fromlist=['x']).RecordingPen())"
            : std::string("' '.join('%d %d' % tuple(p) for p in f['glyf']['") + glyph + "'].getCoordinates(f['glyf'])[0])";
    const std::string v = fontToolsEval(path, expr);
    std::vector<std::pair<int, int>> out;
    const char *s = v.c_str();
    int a = 0, b = 0, n = 0;
    while (std::sscanf(s, "%d %d%n", &a, &b, &n) == 2) {
        out.emplace_back(a, b);
        s += n;
    }
    return out;
}

int advanceOf(const std::string &path, const char *glyph)
{
    return std::atoi(fontToolsEval(path, std::string("f['hmtx']['") + glyph + "'][0]").c_str());
}

} // namespace

// ---------------------------------------------------------------- italic

TEST(ItalicTool, PageSettingsAndExecutableAngles)
{
    isolateSettings();
    uSet.setValue("/function/italic/angle", 20.0);
    {
        ToolWindow w([] { return new ZQTestFont("FreeSerif.otf"); }, 49);
        QZYNffItalicParamWidget *p = w.italicPage();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->ui.m_angle_edit->text(), "20") << "the stored angle at registration";
        EXPECT_EQ(p->ui.m_exec_button->text(), "Execute Italization");
        EXPECT_EQ(w.italic->toolAction()->text(), "Italization");
        w.check(w.italic);
        w.selectAll();
        EXPECT_TRUE(p->ui.m_exec_button->isEnabled());
        struct Case
        {
            const char *typed;
            bool executable;
        } const cases[] = {{"0", false},    {"11", true},    {"-11", true},  {"84", true},
                           {"84.28", true}, {"84.3", false}, {"90", false},  {"-89", false},
                           {"180", true},   {"270", false},  {"11.5", true}};
        for (const Case &c : cases) {
            SCOPED_TRACE(c.typed);
            typeInto(p->ui.m_angle_edit, c.typed);
            EXPECT_EQ(w.italic->parameter(), QString(c.typed).toDouble());
            EXPECT_EQ(w.italic->isExecutable() != 0, c.executable);
            EXPECT_EQ(p->ui.m_exec_button->isEnabled(), c.executable);
        }
        // A stored angle that is not a number is refused likewise.
        w.italic->setParameter(std::numeric_limits<double>::quiet_NaN());
        EXPECT_EQ(w.italic->isExecutable(), 0);
        w.italic->setParameter(std::numeric_limits<double>::infinity());
        EXPECT_EQ(w.italic->isExecutable(), 0);
        const int before = w.undoCount();
        w.italic->execute();
        EXPECT_EQ(w.undoCount(), before);
        w.italic->setParameter(-11.0);
    }
    EXPECT_EQ(uSet.value("/function/italic/angle").toDouble(), -11.0);
}

TEST(ItalicTool, SlantsSelectedContoursOnly)
{
    isolateSettings();
    const unsigned gid = glyphId("FreeSerif.otf", "O");
    ToolWindow w([] { return new ZQTestFont("FreeSerif.otf"); }, gid);
    ASSERT_NE(w.italicPage(), nullptr);
    ASSERT_EQ(w.outline()->numberOfContours(), 2);
    w.check(w.italic);
    // Without a selection nothing runs and nothing is recorded.
    w.italic->execute();
    EXPECT_EQ(w.undoCount(), 0);
    for (double angle : {11.0, -11.0}) {
        SCOPED_TRACE(angle);
        w.italic->setParameter(angle);
        w.select({0});
        const auto before0 = w.points(0), before1 = w.points(1);
        const rwb_data *b = w.outline()->buffer();
        const double adv = rwb_twid(b), lsb = rwb_lsb(b), xmin = rwb_xmin(b);
        const int steps = w.undoCount();
        w.press(w.italicPage()->ui.m_exec_button);
        EXPECT_EQ(w.undoCount(), steps + 1);
        const double t = std::tan(angle * M_PI / 180);
        const auto after0 = w.points(0), after1 = w.points(1);
        ASSERT_EQ(after0.size(), before0.size());
        for (size_t i = 0; i < after0.size(); ++i) {
            // The glyph goes back into the font in whole units.
            EXPECT_NEAR(after0[i].first, before0[i].first + t * before0[i].second, 0.5 + 1e-3) << i;
            EXPECT_NEAR(after0[i].second, before0[i].second, 0.5 + 1e-3) << i;
        }
        // The unselected contour keeps its coordinates (as the font stores
        // them, in whole units).
        ASSERT_EQ(after1.size(), before1.size());
        for (size_t i = 0; i < after1.size(); ++i) {
            EXPECT_EQ(after1[i].first, std::round(before1[i].first)) << i;
            EXPECT_EQ(after1[i].second, std::round(before1[i].second)) << i;
        }
        b = w.outline()->buffer();
        EXPECT_EQ(rwb_twid(b), adv);
        EXPECT_NEAR(rwb_lsb(b) - lsb, rwb_xmin(b) - xmin, 0.01);
    }
    // 11 degrees move a point at height 1000 by 194.38.
    EXPECT_NEAR(1000 * std::tan(11 * M_PI / 180), 194.38, 0.005);
}

TEST(ItalicTool, SlantedGlyphSavedAsFontToolsReadsIt)
{
    isolateSettings();
    const std::string font = "DejaVuSans.ttf";
    ToolWindow w(font, glyphId(font, "H"));
    ASSERT_NE(w.italicPage(), nullptr);
    w.check(w.italic);
    w.selectAll();
    w.press(w.italicPage()->ui.m_exec_button);
    EXPECT_EQ(w.undoCount(), 1);
    const std::string target = saveCopy(w, ".ttf");
    const auto before = readPoints(fontPath(font), "H", false), after = readPoints(target, "H", false);
    ASSERT_EQ(after.size(), before.size());
    ASSERT_FALSE(before.empty());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].first, std::lround(before[i].first + 0.19438 * before[i].second), 1) << i;
        EXPECT_EQ(after[i].second, before[i].second) << i;
    }
    EXPECT_EQ(advanceOf(target, "H"), advanceOf(fontPath(font), "H"));
}

// ---------------------------------------------------------------- mirror and fold

TEST(FoldTool, PageCaptionsAndModes)
{
    isolateSettings();
    uSet.setValue("/function/fold/mode", 12);
    {
        ToolWindow w([] { return new ZQTestFont("FreeSerif.otf"); }, 49);
        QZYNffFoldParamWidget *p = w.foldPage();
        ASSERT_NE(p, nullptr);
        // A mode without a button gives way to the page's checked one.
        EXPECT_EQ(w.fold->parameter(), 1);
        EXPECT_EQ(p->buttonGroup().checkedId(), 1);
        EXPECT_EQ(p->ui.m_exec_button->text(), "Execute Mirror / Fold");
        EXPECT_EQ(p->buttonGroup().buttons().size(), 11);
        // Without a button for it a mode gives way to the checked one; a
        // tool without page keeps it, not executable, under the tool's caption.
        w.fold->setParameter(0);
        EXPECT_EQ(w.fold->parameter(), 1);
        QZYNffFuncCharFold bare;
        for (int mode : {0, 12, 13}) {
            bare.setParameter(mode);
            EXPECT_EQ(bare.checkP(), 0) << mode;
            EXPECT_EQ(bare.undoCaption(), QString("Mirror and Fold")) << mode;
        }
        const char *captions[] = {"mirror left / right", "mirror top / bottom", "mirror top left / bottom right",
                                  "fold bottom to top", "fold left to right", "fold top to bottom",
                                  "fold right to left", "fold quadrant I", "fold quadrant II", "fold quadrant III",
                                  "fold quadrant IV"};
        for (int mode = 1; mode <= 11; ++mode) {
            w.fold->setParameter(mode);
            EXPECT_EQ(w.fold->checkP(), mode);
            EXPECT_EQ(w.fold->undoCaption(), QString(captions[mode - 1]));
            EXPECT_EQ(p->buttonGroup().checkedId(), mode);
        }
        w.press(p->ui.m_quadrant2_radio);
        EXPECT_EQ(w.fold->parameter(), 9);
    }
    EXPECT_EQ(uSet.value("/function/fold/mode").toInt(), 9);
}

TEST(FoldTool, MirrorsAndFoldsZQOutlines)
{
    isolateSettings();
    const unsigned gid = glyphId("FreeSerif.otf", "O");
    ToolWindow w([] { return new ZQTestFont("FreeSerif.otf"); }, gid);
    ASSERT_NE(w.foldPage(), nullptr);
    w.check(w.fold);
    // Nothing selected: no run.
    w.fold->execute();
    EXPECT_EQ(w.undoCount(), 0);
    w.select({0});
    auto box = [&](int c) {
        const auto p = w.points(c);
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const auto &q : p) {
            x0 = std::min(x0, q.first), x1 = std::max(x1, q.first);
            y0 = std::min(y0, q.second), y1 = std::max(y1, q.second);
        }
        return std::array<float, 4>{x0, y0, x1, y1};
    };
    const auto p0 = w.points(0), other = w.points(1);
    const auto b0 = box(0);
    // Mode 1: x mirrored about the centre of the selection's box.
    std::string trace = captureOut([&] { w.press(w.foldPage()->ui.m_exec_button); });
    EXPECT_NE(trace.find("calling rwb_mirror_or_fold(prwb,param=1)"), std::string::npos) << trace;
    EXPECT_EQ(w.undoCount(), 1);
    const auto m = w.points(0);
    ASSERT_EQ(m.size(), p0.size());
    for (size_t i = 0; i < m.size(); ++i) {
        // The glyph goes back into the font in whole units.
        EXPECT_NEAR(m[i].first, b0[0] + b0[2] - p0[i].first, 1.0) << i;
        EXPECT_NEAR(m[i].second, p0[i].second, 0.5 + 1e-3) << i;
    }
    const auto b1 = box(0);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(b1[i], b0[i], 0.5 + 1e-3) << i;
    EXPECT_EQ(w.points(1).size(), other.size());
    // Mode 3 twice gives back the start.
    w.fold->setParameter(3);
    w.select({0, 1});
    const auto all = w.points();
    captureOut([&] {
        w.fold->execute();
        w.fold->execute();
    });
    EXPECT_EQ(w.undoCount(), 3);
    const auto back = w.points();
    ASSERT_EQ(back.size(), all.size());
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_NEAR(back[i].first, all[i].first, 0.01) << i;
        EXPECT_NEAR(back[i].second, all[i].second, 0.01) << i;
    }
}

// The contours of the outline as lines of "x y" pairs.
std::string contourLines(const ToolWindow &w)
{
    std::string out;
    for (int c = 0; c < w.outline()->numberOfContours(); ++c) {
        for (const auto &p : w.points(c))
            out += std::to_string(p.first) + " " + std::to_string(p.second) + " ";
        out += "\n";
    }
    return out;
}

TEST(FoldTool, FoldsAreSymmetricAndOtherKindsUnchanged)
{
    isolateSettings();
    const unsigned gid = glyphId("FreeSerif.otf", "R");
    // The input and result of every mode for shapely (one run for all).
    std::string cases;
    for (int mode = 4; mode <= 11; ++mode) {
        SCOPED_TRACE(mode);
        ToolWindow w([] { return new ZQTestFont("FreeSerif.otf"); }, gid);
        ASSERT_NE(w.foldPage(), nullptr);
        w.check(w.fold);
        w.fold->setParameter(mode);
        w.selectAll();
        const auto p0 = w.points();
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const auto &q : p0) {
            x0 = std::min(x0, q.first), x1 = std::max(x1, q.first);
            y0 = std::min(y0, q.second), y1 = std::max(y1, q.second);
        }
        double cx = std::round((x0 + x1) / 2), cy = std::round((y0 + y1) / 2);
        cases += "case " + std::to_string(mode) + "\nin\n" + contourLines(w);
        captureOut([&] { w.fold->execute(); });
        ASSERT_EQ(w.undoCount(), 1);
        cases += "out\n" + contourLines(w);
        // The folded outline is its own mirror image about the centre line(s):
        // every point has a partner within a unit.
        const auto p = w.points();
        // The axes: the centre lines of the result's box (a quadrant fold
        // cuts its second half at the centre of the first fold's result).
        {
            float rx0 = 1e9f, rx1 = -1e9f, ry0 = 1e9f, ry1 = -1e9f;
            for (const auto &q : p) {
                rx0 = std::min(rx0, q.first), rx1 = std::max(rx1, q.first);
                ry0 = std::min(ry0, q.second), ry1 = std::max(ry1, q.second);
            }
            if (mode <= 7)
                EXPECT_NEAR((mode == 5 || mode == 7) ? (rx0 + rx1) / 2 : (ry0 + ry1) / 2,
                            (mode == 5 || mode == 7) ? cx : cy, 1.0);
            cx = (rx0 + rx1) / 2;
            cy = (ry0 + ry1) / 2;
        }
        const bool vertical = mode == 5 || mode == 7 || mode >= 8;
        const bool horizontal = mode == 4 || mode == 6 || mode >= 8;
        size_t lonely = 0;
        for (const auto &q : p) {
            const double mx = vertical ? 2 * cx - q.first : q.first;
            const double my = horizontal ? 2 * cy - q.second : q.second;
            bool found = false;
            for (const auto &r : p)
                if (std::fabs(r.first - mx) < 1.0 && std::fabs(r.second - my) < 1.0) {
                    found = true;
                    break;
                }
            lonely += found ? 0 : 1;
        }
        EXPECT_EQ(lonely, 0u) << p.size() << " points";
    }
    // The area of each result within 1 % of shapely's union of the kept part
    // and its mirror images.
    const std::string in = tempDir() + "/folds.txt", out = in + ".areas";
    ASSERT_TRUE(writeFile(in, cases));
    ASSERT_EQ(runCommand(velmotest::fontToolsPython() + " '" VELMO_TEST_TOOLS "/fold_areas.py' '" + in + "' > '" + out + "'"), 0);
    const std::string areas = readFile(out);
    int modes = 0;
    const char *line = areas.c_str();
    int mode = 0, n = 0;
    double expected = 0, result = 0;
    while (std::sscanf(line, "%d %lf %lf%n", &mode, &expected, &result, &n) == 3) {
        ++modes;
        line += n;
        EXPECT_GT(expected, 10000) << mode;
        EXPECT_NEAR(result, expected, expected * 0.01) << "mode " << mode;
    }
    EXPECT_EQ(modes, 8) << areas;
    // On CFF and TrueType glyphs the fold modes change nothing and leave no
    // step.
    for (const char *font : {"FreeSerif.otf", "DejaVuSans.ttf"}) {
        ToolWindow w(font, glyphId(font, "R"));
        w.check(w.fold);
        const auto before = w.points();
        for (int mode : {5, 8}) {
            w.fold->setParameter(mode);
            w.selectAll();
            captureOut([&] { w.fold->execute(); });
            EXPECT_EQ(w.undoCount(), 0) << font << " " << mode;
        }
        EXPECT_EQ(w.points(), before) << font;
    }
}

TEST(FoldTool, MirroredGlyphSavedAsFontToolsReadsIt)
{
    isolateSettings();
    const std::string font = "FreeSerif.otf";
    ToolWindow w(font, glyphId(font, "b"));
    ASSERT_NE(w.foldPage(), nullptr);
    w.check(w.fold);
    w.selectAll();
    const rwb_data *b = w.outline()->buffer();
    float x0 = 1e9f, x1 = -1e9f;
    for (int i = 0; i < b->zqtot; ++i)
        x0 = std::min(x0, b->x[i]), x1 = std::max(x1, b->x[i]);
    captureOut([&] { w.press(w.foldPage()->ui.m_exec_button); });
    EXPECT_EQ(w.undoCount(), 1);
    const std::string target = saveCopy(w, ".otf");
    const auto before = readPoints(fontPath(font), "b", true), after = readPoints(target, "b", true);
    ASSERT_FALSE(before.empty());
    // The mirrored contour's points as a set: each original at 2c - x.
    auto sorted = [](std::vector<std::pair<int, int>> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    std::vector<std::pair<int, int>> expected;
    for (const auto &q : before)
        expected.emplace_back(int(std::lround(x0 + x1 - q.first)), q.second);
    const auto e = sorted(expected), a = sorted(after);
    ASSERT_EQ(a.size(), e.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].first, e[i].first, 1) << i;
        EXPECT_EQ(a[i].second, e[i].second) << i;
    }
}

// ---------------------------------------------------------------- hidden lines

TEST(HiddenLinesTool, PageCodesAndSettings)
{
    isolateSettings();
    uSet.setValue("/function/hl/mode", 4);
    {
        ToolWindow w([] { return new ZQTestFont("FreeSerif.otf"); }, 49);
        QZYNffHlParamWidget *p = w.hlPage();
        ASSERT_NE(p, nullptr);
        // The stored 4 is not executable; the page shows no button and reads -1.
        EXPECT_EQ(p->formP(), -1);
        EXPECT_EQ(w.hl->parameter(), -1);
        EXPECT_EQ(w.hl->checkP(), 0);
        EXPECT_EQ(p->ui.m_exec_button->text(), "Execute Hidden Lines");
        w.press(p->ui.m_union_radio);
        EXPECT_EQ(w.hl->parameter(), 3);
        EXPECT_EQ(w.hl->checkP(), 1);
        w.press(p->ui.m_2minus1_radio);
        EXPECT_EQ(w.hl->parameter(), 2);
        w.hl->setParameter(-1);
        EXPECT_FALSE(p->ui.m_intersect_radio->isChecked() || p->ui.m_1minus2_radio->isChecked() ||
                     p->ui.m_2minus1_radio->isChecked() || p->ui.m_union_radio->isChecked());
        EXPECT_EQ(w.hl->checkP(), 0);
        w.hl->setParameter(0);
        EXPECT_TRUE(p->ui.m_intersect_radio->isChecked());
    }
    EXPECT_EQ(uSet.value("/function/hl/mode").toInt(), 0);
}

// The area of the union of polygons, counted on a raster of 4 pixels a unit.
double unionArea(const std::vector<std::vector<std::pair<float, float>>> &polygons)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const auto &poly : polygons) {
        QPolygonF q;
        for (const auto &pt : poly)
            q << QPointF(pt.first, pt.second);
        // Every polygon counted as filled, whatever its direction.
        QPainterPath one;
        one.addPolygon(q);
        path = path.united(one.simplified());
    }
    const QRectF r = path.boundingRect();
    const double scale = 4;
    QImage img(int(r.width() * scale) + 4, int(r.height() * scale) + 4, QImage::Format_Grayscale8);
    img.fill(0);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(2, 2);
    painter.scale(scale, scale);
    painter.translate(-r.left(), -r.top());
    painter.fillPath(path, Qt::white);
    painter.end();
    size_t n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const uchar *line = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x)
            n += line[x] ? 1 : 0;
    }
    return double(n) / (scale * scale);
}

TEST(HiddenLinesTool, UnionOfAContourWithItsShiftedCopy)
{
    velmotest::keepClipRing();
    isolateSettings();
    // Paste && Shift by a tenth of the em to the right (1500 for 15000 units).
    uSet.setValue("/function/edit/shiftpastex", 1500.0);
    uSet.setValue("/function/edit/shiftpastey", 0.0);
    // Glyphs of FreeSerif (1000 units) and DejaVuSans (2048) as ZQ outlines.
    struct Case
    {
        std::string font;
        double units;
    } const cases[] = {{"FreeSerif.otf", 1000}, {"DejaVuSans.ttf", 2048}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.font);
        const std::string font = c.font;
        ToolWindow w([font] { return new ZQTestFont(font); }, glyphId(font, "o"));
        ASSERT_NE(w.hlPage(), nullptr);
        ASSERT_EQ(w.outline()->numberOfContours(), 2);
        w.check(w.hl);
        w.hl->execute();
        EXPECT_EQ(w.undoCount(), 0) << "nothing selected";
        const int outer = std::fabs(w.area(0)) > std::fabs(w.area(1)) ? 0 : 1, hole = 1 - outer;
        const auto outerPoints = w.points(outer), holePoints = w.points(hole);
        auto *edit = w.function<QZYNffFuncCharEdit>();
        ASSERT_NE(edit, nullptr);
        w.select({outer});
        ASSERT_TRUE(QMetaObject::invokeMethod(edit, "copyToClipboard"));
        ASSERT_TRUE(QMetaObject::invokeMethod(edit, "shiftPasteFromClipboard"));
        QApplication::processEvents();
        ASSERT_EQ(w.outline()->numberOfContours(), 3);
        auto shifted = outerPoints;
        for (auto &pt : shifted)
            pt.first += float(0.1 * c.units);
        EXPECT_EQ(w.points(2).size(), outerPoints.size());
        const int steps = w.undoCount();
        const rwb_data *b = w.outline()->buffer();
        const double adv = rwb_twid(b), origin = rwb_xmin(b) - rwb_lsb(b);
        w.select({outer, 2});
        w.press(w.hlPage()->ui.m_exec_button);
        ASSERT_EQ(w.undoCount(), steps + 1);
        ASSERT_EQ(w.outline()->numberOfContours(), 2);
        const double expected = unionArea({outerPoints, shifted});
        EXPECT_NEAR(std::fabs(w.area(0)), expected, expected * 0.01);
        // And shapely's union of the two.
        {
            auto line = [](const std::vector<std::pair<float, float>> &c) {
                std::string out;
                for (const auto &p : c)
                    out += std::to_string(p.first) + " " + std::to_string(p.second) + " ";
                return out + "\n";
            };
            const std::string in = tempDir() + "/union-" + c.font + ".txt", out = in + ".areas";
            ASSERT_TRUE(writeFile(in, "case 0\nin\n" + line(outerPoints) + line(shifted) + "out\n" + line(w.points(0))));
            ASSERT_EQ(runCommand(velmotest::fontToolsPython() + " '" VELMO_TEST_TOOLS "/fold_areas.py' '" + in + "' > '" + out + "'"), 0);
            double shapelyUnion = 0, result = 0;
            ASSERT_EQ(std::sscanf(readFile(out).c_str(), "0 %lf %lf", &shapelyUnion, &result), 2) << readFile(out);
            EXPECT_NEAR(result, shapelyUnion, shapelyUnion * 0.01);
            EXPECT_NEAR(std::fabs(w.area(0)), shapelyUnion, shapelyUnion * 0.01);
        }
        // The unselected hole follows unchanged (in the font's whole units).
        const auto after = w.points(1);
        ASSERT_EQ(after.size(), holePoints.size());
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].first, std::round(holePoints[i].first)) << i;
            EXPECT_EQ(after[i].second, std::round(holePoints[i].second)) << i;
        }
        EXPECT_TRUE(w.outline()->selection.rangeArray().empty());
        b = w.outline()->buffer();
        EXPECT_EQ(rwb_twid(b), adv) << "the advance stays";
        EXPECT_NEAR(rwb_xmin(b) - rwb_lsb(b), origin, 0.5) << "the lsb follows xMin";
    }
}

// Glyphs whose contours do not overlap, all of them selected: every run
// changes nothing, the glyph is not stored again (so it keeps its hints,
// its TrueType instructions in the saved font) and no undo step is left
// (the quadratic outline used to come back through the cubic one a little
// changed, stored without its instructions).
TEST(HiddenLinesTool, NothingOverlapsNothingChanges)
{
    isolateSettings();
    const std::string font = "DejaVuSans.ttf";
    auto program = [](const std::string &path, const char *glyph) {
        return fontToolsEval(path, std::string("f['glyf']['") + glyph + "'].program.getBytecode().hex()");
    };
    for (const char *name : {"O", "B", "g"}) {
        SCOPED_TRACE(name);
        const unsigned gid = glyphId(font, name);
        ToolWindow w(font, gid);
        ASSERT_NE(w.hlPage(), nullptr);
        const std::string hints = program(w.path, name);
        ASSERT_GT(hints.size(), 10u) << "the glyph's instructions";
        const int version = w.file->glyphVersionCurrent(0, ZYNGlyphIndex(gid));
        rwb_data *before = rwb_dup(w.outline()->buffer());
        ASSERT_NE(before, nullptr);
        w.check(w.hl);
        w.selectAll();
        const int steps = w.undoCount();
        for (const int code : {3, 0, 1, 2}) {
            w.hl->setParameter(code);
            w.press(w.hlPage()->ui.m_exec_button);
            EXPECT_EQ(w.undoCount(), steps) << code;
            EXPECT_EQ(rwb_compare(before, w.outline()->buffer(), 0), 0) << code;
            EXPECT_EQ(w.file->glyphVersionCurrent(0, ZYNGlyphIndex(gid)), version) << code;
        }
        rwb_free(&before);
        if (std::string(name) == "O")
            EXPECT_EQ(program(saveCopy(w, ".hl"), name), hints);
    }
}

// The glyph's outline replaced by the points (label, x, y each), which are
// also given as arrays.
void outlineOf(ToolWindow &w, const std::vector<std::array<float, 3>> &points, std::vector<int16_t> &k,
               std::vector<float> &x, std::vector<float> &y)
{
    for (const auto &p : points) {
        k.push_back(int16_t(p[0]));
        x.push_back(p[1]);
        y.push_back(p[2]);
    }
    w.item()->beginEdit();
    rwb_data *b = w.outline()->buffer();
    ASSERT_EQ(rwb_check_lkxy(b, 1, 2 * int32_t(k.size()) + 16), 0);
    ASSERT_EQ(rwb_copy_kxy(b, int32_t(k.size()), k.data(), x.data(), y.data()), 0);
    rwb_update_charheader(b, 0, 1);
    w.item()->endEdit();
}

// Each cause of a refusal of the Hidden Lines tool: the log names the
// status with the words of its cause and the glyph, and the glyph keeps its
// outline with no undo step. Overlapping squares of the ZQ test font's
// glyph with a point of no number, without their closing points, and one
// contour of 12,001 points (a square of 3,000 corners a side), more than
// one run of the boolean engine holds, across another: the union names
// what it could not unite, the contour with its points and place.
TEST(HiddenLinesTool, EachRefusalNamesItsCause)
{
    isolateSettings();
    using Points = std::vector<std::array<float, 3>>;
    auto square = [](Points &p, float x0, float y0, float s, bool closed) {
        p.push_back({12, x0, y0});
        p.push_back({13, x0 + s, y0});
        p.push_back({13, x0 + s, y0 + s});
        p.push_back({13, x0, y0 + s});
        if (closed)
            p.push_back({13, x0, y0});
    };
    Points notFinite, open, big{{12, 0, 0}};
    square(notFinite, 0, 0, 100, true);
    square(notFinite, 50, 50, 100, true);
    notFinite[2][1] = std::numeric_limits<float>::quiet_NaN();
    square(open, 0, 0, 100, false);
    square(open, 50, 50, 100, false);
    for (int side = 0; side < 4; ++side)
        for (int i = 1; i <= 3000; ++i)
            big.push_back({13, side == 0 ? float(i) : side == 1 ? 3000.f : side == 2 ? 3000.f - i : 0.f,
                           side == 0 ? 0.f : side == 1 ? float(i) : side == 2 ? 3000.f : 3000.f - i});
    square(big, 2900, 2900, 200, true);
    const std::string name = fontToolsEval(fontPath("FreeSerif.otf"), "f.getGlyphOrder()[49]");
    struct Case
    {
        const char *cause;
        const Points &points;
        const char *words;
    } const cases[] = {{"a point of no number", notFinite, "121 (a selected point is not a finite number)"},
                       {"open contours", open, "122 (a selected contour is open)"},
                       {"a contour beyond the work area", big,
                        "123 (too many points for the outline): one contour more than the engine's work area "
                        "holds: 1 contour, 12001 points, 12000 pieces at x 0 to 3000, y 0 to 3000: more points "
                        "than the 10000 the work area holds"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cause);
        ToolWindow w([] { return new ZQTestFont("FreeSerif.otf"); }, 49);
        ASSERT_NE(w.hlPage(), nullptr);
        QZYNOutline *o = w.outline();
        ASSERT_NE(o, nullptr);
        std::vector<int16_t> k;
        std::vector<float> x, y;
        outlineOf(w, c.points, k, x, y);
        w.check(w.hl);
        w.hl->setParameter(3);
        w.selectAll();
        const int steps = w.undoCount();
        // (the user action shows what it logged in a message box)
        ModalAnswers answers(QMessageBox::Ok);
        std::string log = captureOut([&] { w.press(w.hlPage()->ui.m_exec_button); });
        for (const QZYNModal::Request &r : answers.requests)
            log += "\n" + r.text.toStdString();
        const std::string want = std::string("[ERROR] Hidden lines failed with error code ") + c.words + ", glyph \"" +
                                 name + "\" (49)";
        EXPECT_NE(log.find(want), std::string::npos) << log;
        EXPECT_EQ(w.undoCount(), steps);
        const rwb_data *a = w.outline()->buffer();
        ASSERT_EQ(rwb_zqtot(a), int32_t(k.size()));
        for (size_t i = 0; i < k.size(); ++i)
            EXPECT_TRUE(a->k[i] == k[i] && (a->x[i] == x[i] || (std::isnan(a->x[i]) && std::isnan(x[i]))) &&
                        a->y[i] == y[i])
                << i;
    }
}

// A union that runs past half a second shows the progress dialog (its
// label naming the glyph, a busy bar, Cancel) and keeps the windows
// painted; Cancel ends it: the glyph keeps its outline, no undo step is
// left and the log notes the stop, no error. The glyph of the ZQ test font
// made 3,800 circles that touch their neighbours (64,600 points, a union
// of seconds, cut into parts and joined again).
TEST(HiddenLinesTool, CancelEndsALongUnion)
{
    isolateSettings();
    using Points = std::vector<std::array<float, 3>>;
    Points circles;
    for (int i = 0; i < 3800; ++i) {
        const float cx = 20.f + 20.f * float(i % 60), cy = 20.f + 20.f * float(i / 60);
        for (int j = 0; j <= 16; ++j) {
            const double a = 2 * M_PI * j / 16;
            circles.push_back({float(j == 0 ? 12 : j % 4 == 0 ? 13 : 14), float(cx + 10 * std::cos(a)),
                               float(cy + 10 * std::sin(a))});
        }
    }
    ToolWindow w([] { return new ZQTestFont("FreeSerif.otf"); }, 49);
    ASSERT_NE(w.hlPage(), nullptr);
    std::vector<int16_t> k;
    std::vector<float> x, y;
    outlineOf(w, circles, k, x, y);
    w.check(w.hl);
    w.hl->setParameter(3);
    w.selectAll();
    const int steps = w.undoCount();
    const std::string name = fontToolsEval(fontPath("FreeSerif.otf"), "f.getGlyphOrder()[49]");
    // Every event loop pass while the union runs: Cancel clicked at the
    // second pass the dialog is shown.
    QString label;
    int shown = 0;
    bool clicked = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QProgressDialog *p = nullptr;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->objectName() == "HiddenLinesProgress" && t->isVisible())
                p = qobject_cast<QProgressDialog *>(t);
        if (!p || clicked)
            return;
        label = p->labelText();
        EXPECT_EQ(p->windowTitle(), "Hidden Lines");
        EXPECT_EQ(p->maximum(), 0) << "a busy bar";
        if (++shown == 1)
            EXPECT_FALSE(saveShot(*p, "hiddenlinesprogress").isEmpty());
        if (shown == 2) {
            clicked = true;
            QPushButton *cancel = p->findChild<QPushButton *>();
            ASSERT_NE(cancel, nullptr);
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
    });
    watch.start();
    logToStdout();
    ModalAnswers answers(QMessageBox::Ok);
    std::string log = captureOut([&] { w.press(w.hlPage()->ui.m_exec_button); });
    watch.stop();
    for (const QZYNModal::Request &r : answers.requests)
        log += "\n" + r.text.toStdString();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(label.toStdString(), "Combining the selected contours of glyph \"" + name + "\" (49) ...");
    EXPECT_NE(log.find("[NOTE] Hidden lines of glyph \"" + name + "\" (49) canceled by user: the glyph is unchanged."),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(w.undoCount(), steps);
    const rwb_data *a = w.outline()->buffer();
    ASSERT_EQ(rwb_zqtot(a), int32_t(k.size()));
    bool same = true;
    for (size_t i = 0; i < k.size() && same; ++i)
        same = a->k[i] == k[i] && a->x[i] == x[i] && a->y[i] == y[i];
    EXPECT_TRUE(same);
    for (QWidget *t : QApplication::topLevelWidgets())
        EXPECT_FALSE(t->objectName() == "HiddenLinesProgress" && t->isVisible()) << "the dialog goes with the run";
}

// ---------------------------------------------------------------- pages

TEST(WorkerTools2, PagesShownAndTranslated)
{
    isolateSettings();
    {
        ToolWindow w([] { return new ZQTestFont("FreeSerif.otf"); }, 49);
        ASSERT_NE(w.italicPage(), nullptr);
        for (auto page : std::initializer_list<std::pair<QZYNffFuncCharSimpleTool *, const char *>>{
                 {w.italic, "glypheditor-italic-page"},
                 {w.fold, "glypheditor-fold-page"},
                 {w.hl, "glypheditor-hiddenlines-page"}}) {
            w.check(page.first);
            QWidget *p = w.box->actionWidget(page.first->toolAction());
            ASSERT_NE(p, nullptr) << page.second;
            p->resize(p->sizeHint().expandedTo(QSize(220, 200)));
            EXPECT_FALSE(saveShot(*p, page.second).isEmpty()) << page.second;
        }
    }
    struct Case
    {
        const char *file, *italic, *quadrant, *hl, *caption;
    } const cases[] = {
        {":/velmo_de", "Kursivierung ausführen", "Quadrant I falten (rechts oben)", "Vereinigung", "Quadrant I falten"},
        {":/velmo_jp", "斜体化を実行", "第1象限を折り返す (右上)", "和", "第1象限を折り返す"},
    };
    for (const Case &c : cases) {
        QTranslator t;
        ASSERT_TRUE(t.load(QString::fromLatin1(c.file)));
        QCoreApplication::installTranslator(&t);
        {
            QZYNffItalicParamWidget italic;
            QZYNffFoldParamWidget fold;
            QZYNffHlParamWidget hl;
            EXPECT_EQ(italic.ui.m_exec_button->text(), QString::fromUtf8(c.italic)) << c.file;
            EXPECT_EQ(fold.ui.m_quadrant1_radio->text(), QString::fromUtf8(c.quadrant)) << c.file;
            EXPECT_EQ(hl.ui.m_union_radio->text(), QString::fromUtf8(c.hl)) << c.file;
            EXPECT_EQ(QZYNffFuncCharFold::modeCaption(8), QString::fromUtf8(c.caption)) << c.file;
            EXPECT_NE(QCoreApplication::translate("QZYNffFuncCharHl", "[ERROR] Hidden lines failed with error code %1"),
                      "[ERROR] Hidden lines failed with error code %1")
                << c.file;
        }
        QCoreApplication::removeTranslator(&t);
    }
}

} // namespace test_workertools2
} // namespace
