// The character metrics of the glyph editor: the panel's edits as a table
// (a new advance shared between the side bearings, the odd unit to the
// right or bottom one; side bearings moving the advance), the values the
// metric tables cannot hold refused, the rows and the title the record
// shows; in the glyph editor window on DejaVuSans 'A' a typed advance as one
// undo step "Character Metrics", on Noto Sans CJK a typed advance height
// shared between top and bottom side bearing and 'vmtx' following; and
// through the real save path a left
// side bearing typed 14 larger, read back by fontTools in DejaVuSans.ttf and
// FreeSerif.otf (that glyph's advance and outline moved, every other glyph
// the same) and checked by ots-sanitize.
#include <gtest/gtest.h>

#include <QDockWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <sstream>

#include "characterfixture.h"
#include "editorharness.h"
#include "outlinefonts.h"
#include "qttesthelpers.h"
#include "qzynapplication.h"
#include "qzyneditor.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharmetricsparamwidget.h"
#include "qzynfffunccharmetrics.h"
#include "qzynffotf.h"
#include "velmocharactermainwindow.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_charmetrics {

using namespace velmotest;
using namespace charactertest;
using P = QZYNffFuncCharMetricsParameter;

namespace {

// The fixture's font, found through the font interface as file nodes are.
class InterfaceFont : public FakeFont
{
    Q_OBJECT
    Q_INTERFACES(QZYNffFont)
};

// Advance width 500 = 50 + 410 + 40; advance height 1000 = 100 + 850 + 50.
P sample(bool vertical)
{
    P p;
    init_parameter(p);
    p.vertical = vertical;
    p.lsb = 50;
    p.advanceWidth = 500;
    p.rsb = 40;
    p.xMin = 0;
    p.xMax = 410;
    p.tsb = 100;
    p.advanceHeight = 1000;
    p.bsb = 50;
    p.yMin = -200;
    p.yMax = 650;
    p.points = 40;
    p.contours = 3;
    return p;
}

void type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

template <class T> T *function(VelmoCharacterMainWindow &w)
{
    return editorFunction<T>(w.editor());
}

struct Window
{
    Window(const QString &path, unsigned gid, int access = 3)
    {
        captureOut([&] { font.reset(new QZYNffOTF(path, access)); });
        w.reset(new VelmoCharacterMainWindow);
        captureOut([&] {
            w->setFontInfo(font.get(), 0);
            w->settingsIO(QZYNSettings::Read);
            w->show();
            w->setCharInfo(gid);
        });
        metrics = function<QZYNffFuncCharMetrics>(*w);
        if (QDockWidget *dock = metrics ? metrics->findMainWindowSharedDock(w.get(), "Properties") : nullptr)
            panel = dock->findChild<QZYNffCharMetricsParamWidget *>();
    }
    int undoSteps() const { return w->editor()->undoStack().count(w->characterItem()->gid); }
    void typeIn(QLineEdit *Ui_QZYNffCharMetricsSetup::*field, int value)
    {
        captureOut([&] { type(panel->ui.*field, QString::number(value)); });
    }

    std::unique_ptr<QZYNffOTF> font;
    std::unique_ptr<VelmoCharacterMainWindow> w;
    QZYNffFuncCharMetrics *metrics = nullptr;
    QZYNffCharMetricsParamWidget *panel = nullptr;
};

unsigned gidOf(const std::string &path, const std::string &name)
{
    return unsigned(std::atoi(fontToolsEval(path, "f.getGlyphID('" + name + "')").c_str()));
}

std::string hmtxOf(const std::string &path, const std::string &name)
{
    return fontToolsEval(path, "' '.join(map(str, f['hmtx']['" + name + "']))");
}

} // namespace

TEST(CharMetricsPanel, EditsAsTheFieldAsks)
{
    using E = QLineEdit *Ui_QZYNffCharMetricsSetup::*;
    struct Case
    {
        E field;
        int typed;
        double lsb, advanceWidth, rsb, tsb, advanceHeight, bsb;
    };
    using U = Ui_QZYNffCharMetricsSetup;
    const Case cases[] = {
        // The advance shared, the odd unit to the right side bearing.
        {&U::m_adw_edit, 505, 52, 505, 43, 100, 1000, 50},
        {&U::m_adw_edit, 495, 48, 495, 37, 100, 1000, 50},
        {&U::m_adw_edit, 501, 50, 501, 41, 100, 1000, 50},
        {&U::m_adw_edit, 499, 50, 499, 39, 100, 1000, 50},
        {&U::m_adw_edit, 500, 50, 500, 40, 100, 1000, 50},
        // A side bearing moves the advance, the other side bearing stays.
        {&U::m_lsb_edit, 64, 64, 514, 40, 100, 1000, 50},
        {&U::m_lsb_edit, -10, -10, 440, 40, 100, 1000, 50},
        {&U::m_rsb_edit, 30, 50, 490, 30, 100, 1000, 50},
        // The same vertically, the odd unit to the bottom side bearing.
        {&U::m_adh_edit, 1003, 50, 500, 40, 101, 1003, 52},
        {&U::m_adh_edit, 997, 50, 500, 40, 99, 997, 48},
        {&U::m_tsb_edit, 90, 50, 500, 40, 90, 990, 50},
        {&U::m_bsb_edit, 0, 50, 500, 40, 100, 950, 0},
    };
    QZYNffCharMetricsParamWidget w;
    w.show();
    for (const Case &c : cases) {
        w.setP(sample(true));
        QSignalSpy told(&w, SIGNAL(parameterChanged(const QZYNffFuncCharMetricsParameter &)));
        type(w.ui.*c.field, QString::number(c.typed));
        const P &p = w.shown();
        const std::string what = (w.ui.*c.field)->objectName().toStdString() + " " + std::to_string(c.typed);
        EXPECT_EQ(p.lsb, c.lsb) << what;
        EXPECT_EQ(p.advanceWidth, c.advanceWidth) << what;
        EXPECT_EQ(p.rsb, c.rsb) << what;
        EXPECT_EQ(p.tsb, c.tsb) << what;
        EXPECT_EQ(p.advanceHeight, c.advanceHeight) << what;
        EXPECT_EQ(p.bsb, c.bsb) << what;
        EXPECT_EQ(p.xMax, 410) << what;
        ASSERT_GE(told.count(), 1) << what;
        EXPECT_TRUE(PEqual(told.last().at(0).value<P>(), p)) << what;
        EXPECT_EQ(w.ui.m_lsb_edit->text(), QString::number(int(c.lsb))) << what;
        EXPECT_EQ(w.ui.m_adw_edit->text(), QString::number(int(c.advanceWidth))) << what;
        EXPECT_EQ(w.ui.m_bsb_edit->text(), QString::number(int(c.bsb))) << what;
    }
}

TEST(CharMetricsPanel, RefusesWhatTheMetricTablesCannotHold)
{
    using E = QLineEdit *Ui_QZYNffCharMetricsSetup::*;
    using U = Ui_QZYNffCharMetricsSetup;
    const struct
    {
        E field;
        int typed;
        bool applied;
    } cases[] = {
        {&U::m_adw_edit, 65535, true},   {&U::m_adw_edit, 65536, false}, {&U::m_adw_edit, 0, true},
        {&U::m_adw_edit, -1, false},     {&U::m_lsb_edit, 32767, true},  {&U::m_lsb_edit, 32768, false},
        {&U::m_lsb_edit, -460, false},   {&U::m_rsb_edit, -32769, false}, {&U::m_rsb_edit, 70000, false},
        {&U::m_adh_edit, 65536, false},  {&U::m_tsb_edit, -40000, false}, {&U::m_bsb_edit, 32767, true},
    };
    QZYNffCharMetricsParamWidget w;
    w.show();
    w.setENABLED(1);
    for (const auto &c : cases) {
        const P start = sample(true);
        w.setP(start);
        QSignalSpy told(&w, SIGNAL(parameterChanged(const QZYNffFuncCharMetricsParameter &)));
        QSignalSpy executed(&w, SIGNAL(executeFunction()));
        QLineEdit *edit = w.ui.*c.field;
        const QString shown = edit->text();
        type(edit, QString::number(c.typed));
        const std::string what = edit->objectName().toStdString() + " " + std::to_string(c.typed);
        EXPECT_EQ(PEqual(w.shown(), start), !c.applied) << what;
        EXPECT_EQ(executed.count(), c.applied ? 1 : 0) << what;
        if (!c.applied) {
            EXPECT_EQ(edit->text(), shown) << what << ": the current value shown again";
            EXPECT_EQ(told.count(), 0) << what;
        }
    }
}

TEST(CharMetricsPanel, RowsTitleAndWholeNumbers)
{
    QZYNffCharMetricsParamWidget w;
    w.show();
    EXPECT_TRUE(w.ui.m_exec_button->isHidden());
    for (QLineEdit *e : {w.ui.m_xmin_edit, w.ui.m_ymin_edit, w.ui.m_xmax_edit, w.ui.m_ymax_edit})
        EXPECT_FALSE(e->isEnabled());
    P p = sample(false);
    p.lsb = 16.7;
    p.rsb = -3.9;
    w.setP(p);
    for (QWidget *v : {static_cast<QWidget *>(w.ui.m_tsb_label), static_cast<QWidget *>(w.ui.m_tsb_edit),
                       static_cast<QWidget *>(w.ui.m_adh_edit), static_cast<QWidget *>(w.ui.m_bsb_label)})
        EXPECT_TRUE(v->isHidden());
    EXPECT_EQ(w.ui.m_bbox_groupbox->title(), "Bounding Box (40 points, 3 contours)");
    EXPECT_EQ(w.ui.m_lsb_edit->text(), "16");
    EXPECT_EQ(w.ui.m_rsb_edit->text(), "-3");
    EXPECT_EQ(w.ui.m_xmax_edit->text(), "410");
    EXPECT_EQ(w.shown().lsb, 16) << "the record holds what is shown";
    EXPECT_EQ(w.shown().rsb, -3);
    EXPECT_EQ(w.shown().vertical, 0);
    w.setP(sample(true));
    EXPECT_FALSE(w.ui.m_bsb_edit->isHidden());
    EXPECT_EQ(w.shown().vertical, 1);
    EXPECT_EQ(w.ui.m_adh_edit->text(), "1000");
    // The execute request follows the function's executability.
    w.setENABLED(0);
    QSignalSpy executed(&w, SIGNAL(executeFunction()));
    type(w.ui.m_adw_edit, "510");
    EXPECT_EQ(executed.count(), 0);
    // Records differing only in the hole after vertical are equal.
    P a, b;
    std::memset(&a, 0x00, sizeof a);
    std::memset(&b, 0xFF, sizeof b);
    init_parameter(a);
    init_parameter(b);
    EXPECT_TRUE(PEqual(a, b));
    PAssign(b, sample(true));
    EXPECT_TRUE(PEqual(b, sample(true)));
    EXPECT_FALSE(PEqual(a, b));
}

TEST(CharMetrics, FakeFontRecordAndVerticalFlag)
{
    InterfaceFont font;
    QZYNffCharacter c;
    captureOut([&] {
        c.setFontInfo(&font, 0);
        c.setCharInfo(3);
    });
    P p;
    QZYNffFuncCharMetrics::getCharMetrics(&c, p);
    EXPECT_EQ(p.vertical, 1);
    EXPECT_EQ(p.lsb, 100);
    EXPECT_EQ(p.advanceWidth, 100 + 100 + 1000);
    EXPECT_EQ(p.advanceHeight, 1000);
    ASSERT_NE(c.outline(), nullptr);
    EXPECT_EQ(p.points, c.outline()->numberOfGlyphPoints());
    EXPECT_EQ(p.contours, c.outline()->numberOfContours());
    P q;
    QZYNffFuncCharMetrics::getCharMetrics(&font, 0, zynGidNumber(3), q);
    EXPECT_TRUE(PEqual(p, q)) << p.points << " " << q.points << " " << p.contours << " " << q.contours << " "
                              << p.vertical << q.vertical << " " << p.lsb << " " << q.lsb;
    font.flags = 0x21;
    QZYNffFuncCharMetrics::getCharMetrics(&font, 0, zynGidNumber(3), q);
    EXPECT_EQ(q.vertical, 0);
    // No glyph, no font index, no font: all zero.
    P zero;
    init_parameter(zero);
    QZYNffFuncCharMetrics::getCharMetrics(&font, 0, zynGidNumber(500), q);
    EXPECT_TRUE(PEqual(q, zero));
    QZYNffFuncCharMetrics::getCharMetrics(&font, QZYNff::NoIndex, zynGidNumber(3), q);
    EXPECT_TRUE(PEqual(q, zero));
    QZYNffFuncCharMetrics::getCharMetrics(static_cast<QZYNffCharacter *>(nullptr), q);
    EXPECT_TRUE(PEqual(q, zero));
}

// The panel's point count is the glyph's as a 'glyf' write holds it: the
// outline's closing copies of contour starts not counted, nor on-curve points
// at the exact midpoint of two off-curve ones (implied points, which the
// write leaves out; DejaVuSans 'o' has one written out).
TEST(CharMetrics, PointCountsAreTheFontsOwn)
{
    isolateSettings();
    const std::string path = fontPath("DejaVuSans.ttf");
    for (const char *glyph : {"A", "o", "period", "B"}) {
        const unsigned gid = unsigned(std::atoi(fontToolsEval(path, std::string("f.getGlyphID('") + glyph + "')").c_str()));
        Window w(QString::fromStdString(path), gid, 1);
        ASSERT_NE(w.metrics, nullptr);
        const std::string g = std::string("f['glyf']['") + glyph + "']";
        // Per point i of contour s..e: its neighbours' indices.
        const std::string prev = "s + (i - s - 1) % (e - s + 1)", next = "s + (i - s + 1) % (e - s + 1)";
        const std::string implied =
            "sum(1 for s, e in zip([0] + [x + 1 for x in g.endPtsOfContours[:-1]], g.endPtsOfContours) "
            "for i in range(s, e + 1) if g.flags[i] & 1 and not g.flags[" + prev + "] & 1 and not g.flags[" + next +
            "] & 1 and all(2 * g.coordinates[i][k] == g.coordinates[" + prev + "][k] + g.coordinates[" + next +
            "][k] for k in (0, 1)))";
        const int expect =
            std::atoi(fontToolsEval(path, "(lambda g: len(g.coordinates) - " + implied + ")(" + g + ")").c_str());
        const int all = std::atoi(fontToolsEval(path, "len(" + g + ".coordinates)").c_str());
        EXPECT_EQ(all - expect, std::string(glyph) == "o" ? 1 : 0) << glyph;
        const P p = w.metrics->parameter();
        EXPECT_EQ(p.points, expect) << glyph;
        ASSERT_NE(w.panel, nullptr);
        EXPECT_TRUE(w.panel->ui.m_bbox_groupbox->title().startsWith(QString("Bounding Box (%1 points, ").arg(expect)))
            << w.panel->ui.m_bbox_groupbox->title().toStdString();
    }
}

TEST(CharMetrics, DejaVuSansAdvanceTypedIsOneUndoStep)
{
    isolateSettings();
    const QString path = copyFont("DejaVuSans.ttf", "metrics-DejaVuSans.ttf");
    Window w(path, 36);
    ASSERT_NE(w.panel, nullptr);
    using U = Ui_QZYNffCharMetricsSetup;
    EXPECT_EQ(w.metrics->toolName(), "Character Metrics");
    EXPECT_TRUE(w.metrics->toolAction()->isChecked());
    EXPECT_EQ(w.metrics->activity(), 0);
    EXPECT_EQ(w.panel->objectName(),
              QZYNEditorFunction::idString("Character Metrics", w.metrics->editorId(), w.metrics->number()));
    const P start = w.metrics->parameter();
    EXPECT_EQ(start.advanceWidth, 1401);
    EXPECT_EQ(start.lsb, 16);
    EXPECT_EQ(start.vertical, 0);
    // The glyph's own points, as 'glyf' holds them (the outline repeats
    // the first point of each closed contour at its end).
    EXPECT_EQ(start.points,
              std::atoi(fontToolsEval(path.toStdString(), "len(f['glyf'][f.getGlyphName(36)].coordinates)").c_str()));
    EXPECT_EQ(w.metrics->itemOutline()->numberOfPoints(), start.points + 2);
    EXPECT_EQ(start.contours, 2);
    EXPECT_EQ(w.panel->ui.m_adw_edit->text(), "1401");
    EXPECT_TRUE(w.panel->ui.m_tsb_edit->isHidden());
    EXPECT_EQ(w.metrics->isExecutable(), 0);
    EXPECT_FALSE(w.panel->ui.m_exec_button->isEnabled());
    EXPECT_EQ(w.panel->ui.m_bbox_groupbox->title(),
              QString("Bounding Box (%1 points, 2 contours)").arg(start.points));

    // Unchanged values and values the tables cannot hold change nothing.
    w.typeIn(&U::m_adw_edit, 1401);
    w.typeIn(&U::m_lsb_edit, 16);
    w.typeIn(&U::m_adw_edit, 70000);
    EXPECT_EQ(w.undoSteps(), 0);
    EXPECT_EQ(w.panel->ui.m_adw_edit->text(), "1401");
    EXPECT_FALSE(w.font->changed());

    // 1402: the odd unit to the right side bearing, one undo step.
    w.typeIn(&U::m_adw_edit, 1402);
    EXPECT_EQ(w.undoSteps(), 1);
    EXPECT_EQ(w.metrics->undoTitle("Undo %1"), "Undo Character Metrics");
    const P now = w.metrics->parameter();
    EXPECT_EQ(now.advanceWidth, 1402);
    EXPECT_EQ(now.lsb, 16);
    EXPECT_EQ(now.rsb, start.rsb + 1);
    EXPECT_EQ(now.xMin, start.xMin);
    EXPECT_EQ(w.metrics->isExecutable(), 0) << "applied";
    double lsb = 0, rsb = 0;
    w.font->loadMetrics(0, ZYNGlyphIndex(36), &lsb, &rsb, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(lsb, 16);
    EXPECT_EQ(rsb, start.rsb + 1);
    EXPECT_EQ(w.panel->ui.m_rsb_edit->text(), QString::number(int(start.rsb) + 1));

    // Undone: the panel shows the glyph's metrics again.
    captureOut([&] { w.metrics->undoChanges(); });
    EXPECT_TRUE(PEqual(w.metrics->parameter(), start));
    EXPECT_EQ(w.panel->ui.m_adw_edit->text(), "1401");
    // Another glyph: the panel follows it.
    captureOut([&] { w.w->setCharInfo(37); });
    EXPECT_NE(w.metrics->parameter().advanceWidth, 1401);
    EXPECT_EQ(w.panel->ui.m_adw_edit->text(), QString::number(int(w.metrics->parameter().advanceWidth)));
}

TEST(CharMetrics, NotoSansCJKVerticalMetrics)
{
    isolateSettings();
    // The installed collection, read only: the edit stays in memory.
    const std::string path = fontPath("NotoSansCJK-Regular.ttc");
    // The glyph of U+4E00 and its 'vmtx' entry, from fontTools.
    const std::string out = tempDir() + "/metrics-cjk.txt";
    ASSERT_EQ(runCommand(fontToolsPython() +
                         " -c \"import sys; from fontTools.ttLib import TTFont; f=TTFont(sys.argv[1], fontNumber=0); "
                         "n=f.getBestCmap()[0x4E00]; print(f.getGlyphID(n), *f['vmtx'][n])\" '" +
                         path + "' > '" + out + "'"),
              0);
    std::istringstream v(readFile(out));
    unsigned gid = 0;
    int adh = 0, tsb = 0;
    v >> gid >> adh >> tsb;
    ASSERT_GT(adh, 0);
    Window w(QString::fromStdString(path), gid, 0);
    ASSERT_NE(w.panel, nullptr);
    const P start = w.metrics->parameter();
    EXPECT_EQ(start.vertical, 1);
    EXPECT_EQ(start.advanceHeight, adh);
    EXPECT_EQ(start.tsb, tsb);
    EXPECT_FALSE(w.panel->ui.m_tsb_edit->isHidden());
    EXPECT_EQ(w.panel->ui.m_adh_edit->text(), QString::number(adh));
    // Two units more height: one to each side.
    w.typeIn(&Ui_QZYNffCharMetricsSetup::m_adh_edit, adh + 2);
    EXPECT_EQ(w.undoSteps(), 1);
    const P now = w.metrics->parameter();
    EXPECT_EQ(now.advanceHeight, adh + 2);
    EXPECT_EQ(now.tsb, tsb + 1);
    EXPECT_EQ(now.bsb, start.bsb + 1);
    EXPECT_EQ(now.advanceWidth, start.advanceWidth);
    double t = 0, b = 0;
    w.font->loadMetrics(0, ZYNGlyphIndex(gid), nullptr, nullptr, &t, &b, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(t, tsb + 1) << "'vmtx' follows";
    EXPECT_EQ(b, start.bsb + 1);
}

TEST(CharMetrics, LsbTypedAndSavedReadByFontTools)
{
    for (const char *file : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        isolateSettings();
        const std::string original = fontPath(file);
        const QString path = copyFont(file, std::string("lsb-") + file);
        const std::string p = path.toStdString();
        const unsigned gid = gidOf(p, "B");
        std::istringstream h(hmtxOf(original, "B"));
        int aw = 0, lsb = 0;
        h >> aw >> lsb;
        ASSERT_GT(aw, 0) << file;
        PointList before;
        {
            Window w(path, gid);
            before = pointsOf(w.metrics->itemOutline());
            ASSERT_NE(w.panel, nullptr) << file;
            ASSERT_EQ(w.metrics->parameter().lsb, lsb) << file;
            ASSERT_EQ(w.metrics->parameter().advanceWidth, aw) << file;
            w.typeIn(&Ui_QZYNffCharMetricsSetup::m_lsb_edit, lsb + 14);
            EXPECT_EQ(w.undoSteps(), 1) << file;
            EXPECT_EQ(w.metrics->parameter().lsb, lsb + 14) << file;
            EXPECT_EQ(w.metrics->parameter().advanceWidth, aw + 14) << file;
            const std::string log = captureOut([&] { w.metrics->saveFont(); });
            EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        }
        EXPECT_TRUE(otsSanitizes(p)) << file;
        EXPECT_EQ(hmtxOf(p, "B"), std::to_string(aw + 14) + " " + std::to_string(lsb + 14)) << file;
        const FontGlyph after = toolGlyph(p, gid);
        ASSERT_EQ(after.x.size(), before.x.size()) << file;
        // Exactly the glyph's points, 14 units further right.
        for (size_t i = 0; i < before.x.size(); ++i) {
            EXPECT_NEAR(after.x[i], before.x[i] + 14, 1.0 / 64) << file << " " << i;
            EXPECT_NEAR(after.y[i], before.y[i], 1.0 / 64) << file << " " << i;
        }
        EXPECT_EQ(glyphDiff(original, {p}), std::vector<std::vector<std::string>>{{"B"}}) << file;
    }
}

} // namespace test_charmetrics
} // namespace

#include "test_charmetrics.moc"
