// The glyph cell widget: binding, the same GID, the fit with and without
// autozoom, contour picking by mouse, the reaction to changes of the file
// (glyph metrics of one glyph, font metrics of any font of a collection,
// the glyph's own node), outlines that do not come from a font, the node
// signals under /OTF and /TTC/OTFn, the show slots, the selected state and
// the title; the code widget base; and the clipboard window's preview.
#include <gtest/gtest.h>

#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>

#include "../editor/characterfixture.h"
#include "glyphcellfixture.h"
#include "qzynclipboard.h"
#include "qzynclipdisplay.h"
#include "qzynffcharwidget.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_charwidget {

using namespace velmotest;
using namespace glyphcelltest;
using charactertest::FakeFont;
using C = QZYNffCharacter;

namespace {

// A fake font whose glyph nodes have paths, counting metric loads.
class PathFont : public FakeFont
{
public:
    std::string index2path(unsigned font, ZYNGlyphIndex glyph) override
    {
        return "/OTF/glyf/List#" + std::to_string(glyph.value()) + (font ? "x" : "");
    }
};

bool stale(const C &c)
{
    return c.stateFlags & C::OutlineStale;
}

// Loads the outline so that a later reload shows as a stale outline.
void settle(QZYNffCharWidget &w)
{
    w.loadOutline();
    ASSERT_FALSE(stale(w));
}

QPointF pointOf(QZYNffCharWidget &w, int i)
{
    const rwb_data *b = w.glyphOutline->buffer();
    return w.trans.map(b->x[i], b->y[i]);
}

void press(QWidget &w, Qt::MouseButton b, QPointF p)
{
    QTest::mousePress(&w, b, Qt::NoModifier, p.toPoint());
    QTest::mouseRelease(&w, b, Qt::NoModifier, p.toPoint());
}

} // namespace

class CharWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override { isolateSettings(); }
};

TEST_F(CharWidgetTest, ANewWidgetHasNoFile)
{
    QZYNffCharWidget w;
    EXPECT_EQ(w.messageState, 1);
    EXPECT_EQ(w.gid, QZYNffCharacter::NoGlyph);
    EXPECT_EQ(w.windowTitle(), "no file (read only)");
    EXPECT_FALSE(w.contoursEnabled());
    EXPECT_FALSE(w.autozoomEnabled());
    EXPECT_EQ(w.zoomIndex(), 0);
    EXPECT_TRUE(w.autoFillBackground());
    EXPECT_EQ(w.backgroundRole(), QPalette::Window);
    int nodes = 0;
    QObject::connect(&w, &QZYNffCharWidget::selectNode, [&](QZYNffFile *, const char *) { ++nodes; });
    QObject::connect(&w, &QZYNffCharWidget::takeNode, [&](QZYNffFile *, const char *) { ++nodes; });
    w.selectCharWidget();
    w.takeCharWidget();
    EXPECT_EQ(nodes, 0);
}

TEST_F(CharWidgetTest, TheSameGidReloadsNothingAndResetsTheLabel)
{
    FakeFont f;
    QZYNffCharWidget w;
    w.resize(100, 100);
    QSignalSpy gids(&w, SIGNAL(gidChanged(int)));
    w.setFontInfo(&f, 0);
    w.setCharInfo(5);
    ASSERT_EQ(gids.count(), 1);
    EXPECT_EQ(gids.at(0).at(0).toInt(), 5);
    w.outline();
    EXPECT_EQ(f.outlineLoads, 1);
    const QString bare = w.label;
    w.setGlyphName("five");
    EXPECT_NE(w.label, bare);
    w.setCharInfo(5);
    w.outline();
    EXPECT_EQ(gids.count(), 1);
    EXPECT_EQ(f.outlineLoads, 1);
    EXPECT_EQ(w.label, bare);
    // A new binding clears the glyph and says so.
    w.setFontInfo(&f, 0);
    ASSERT_EQ(gids.count(), 2);
    EXPECT_EQ(gids.at(1).at(0).toInt(), -1);
    EXPECT_EQ(w.messageState, 2);
}

// The fit: without autozoom the zoom index; with it the smallest zoom that
// brings the glyph box inside the widget, never below the zoom index.
TEST_F(CharWidgetTest, AutozoomFitsTheWholeGlyph)
{
    struct Case
    {
        double metrics[8];
        int zoomIndex;
        int expected; // -1: computed from the glyph box at zoom 0
    } cases[] = {
        {{100, 100, 0, 0, 100, 0, 600, 500}, 0, 0},     // inside at zoom 0
        {{100, 100, 0, 0, 100, 0, 600, 500}, 10, 10},   // inside: the zoom index
        {{0, 0, 0, 0, -700, -900, 1700, 1500}, 0, 55},  // f = 0.5
        {{0, 0, 0, 0, -700, -900, 1700, 1500}, 70, 70},
        {{0, 0, 0, 0, -1000, -1200, 2000, 1800}, 0, 65}, // f = 0.4
        {{0, 0, 0, 0, -300, -500, 1300, 1400}, 3, -1},
    };
    for (const Case &c : cases) {
        FakeFont f;
        std::copy(c.metrics, c.metrics + 8, f.metrics);
        QZYNffCharWidget w;
        w.resize(240, 240);
        w.setFontInfo(&f, 0);
        w.setCharInfo(1);
        w.setZoomIndex(c.zoomIndex);
        EXPECT_EQ(w.fittedZoom(), c.zoomIndex);
        w.transformFB1ToRectF(QRectF(0, 0, 240, 240), 0);
        w.transformFB1ToCharacter();
        const QRectF g = w.CharacterRect(), r(0, 0, 240, 240);
        double fit = 1;
        const QPointF m = r.center();
        if (g.left() < 0)
            fit = std::min(fit, m.x() / (m.x() - g.left()));
        if (g.right() > 240)
            fit = std::min(fit, (240 - m.x()) / (g.right() - m.x()));
        if (g.top() < 0)
            fit = std::min(fit, m.y() / (m.y() - g.top()));
        if (g.bottom() > 240)
            fit = std::min(fit, (240 - m.y()) / (g.bottom() - m.y()));
        const int expected =
            c.expected >= 0 ? c.expected : std::max(c.zoomIndex, int(std::ceil((1 - fit) * 100)) + 5);
        w.setAutozoomEnabled(true);
        w.metricsChanged();
        EXPECT_EQ(w.fittedZoom(), expected) << "fit " << fit;
        const QRectF shown = w.CharacterRect();
        EXPECT_TRUE(r.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown)) << shown.x() << " " << shown.width();
        // Autozoom off again: the zoom index.
        w.setAutozoomEnabled(false);
        w.metricsChanged();
        EXPECT_EQ(w.fittedZoom(), c.zoomIndex);
    }
}

TEST_F(CharWidgetTest, ContourPickingByMouse)
{
    FakeFont f;
    QZYNffCharWidget w;
    w.resize(300, 300);
    w.show();
    w.setFontInfo(&f, 0);
    w.setCharInfo(3);
    w.loadOutline();
    ASSERT_NE(w.glyphOutline, nullptr);
    struct
    {
        int n = 0;
        int count() const { return n; }
    } contours;
    QObject::connect(&w, &QZYNffCharWidget::contoursChanged, [&](const QZYNOutlineSelection &) { ++contours.n; });
    QSignalSpy presses(&w, SIGNAL(mousePressed(double, double)));
    const QPointF onOuter = pointOf(w, 1), empty(2, 2);

    // Picking off: a left click selects nothing.
    press(w, Qt::LeftButton, onOuter);
    EXPECT_EQ(contours.count(), 0);
    EXPECT_EQ(presses.count(), 1);
    EXPECT_NEAR(presses.at(0).at(0).toDouble(), std::round(onOuter.x()), 0.01);

    w.setContoursEnabled(true);
    // A right click never picks but is still announced.
    press(w, Qt::RightButton, onOuter);
    EXPECT_EQ(contours.count(), 0);
    EXPECT_EQ(presses.count(), 2);

    // A left click on the outer contour selects it (contour mode).
    press(w, Qt::LeftButton, onOuter);
    ASSERT_EQ(contours.count(), 1);
    const QZYNOutlineSelection &sel = w.glyphOutline->selection;
    EXPECT_EQ(sel.mode, QZYNOutlineSelection::SelContour);
    EXPECT_TRUE(sel.is_selected(1));
    EXPECT_FALSE(sel.is_selected(15));

    // A left click on nothing clears it, once.
    press(w, Qt::LeftButton, empty);
    ASSERT_EQ(contours.count(), 2);
    EXPECT_TRUE(w.glyphOutline->selection.rangeArray().empty());
    EXPECT_EQ(w.glyphOutline->selection.mode, QZYNOutlineSelection::SelContour);
    press(w, Qt::LeftButton, empty);
    EXPECT_EQ(contours.count(), 2);

    // selectContours with the same ranges in contour mode changes nothing.
    w.selectContours(QZYNOutlineSelection(zynselection<uint32_t>(10, 19)));
    ASSERT_EQ(contours.count(), 3);
    w.selectContours(QZYNOutlineSelection(zynselection<uint32_t>(10, 19)));
    EXPECT_EQ(contours.count(), 3);

    // Switching off clears the selection first; switching on leaves it.
    w.setContoursEnabled(false);
    ASSERT_EQ(contours.count(), 4);
    EXPECT_TRUE(w.glyphOutline->selection.rangeArray().empty());
    w.glyphOutline->selection.select(0u, 9u);
    w.setContoursEnabled(true);
    EXPECT_TRUE(w.glyphOutline->selection.is_selected(4));
    EXPECT_EQ(contours.count(), 4);

    // No glyph: nothing is picked.
    w.setCharInfo(QZYNffCharacter::NoGlyph);
    w.selectContours(QZYNOutlineSelection(zynselection<uint32_t>(0, 9)));
    EXPECT_EQ(contours.count(), 4);
}

// Which widgets a change at a path reloads: glyph metrics of the shown GID
// only, the glyph's own node exactly, font metrics and rebuilt fonts all.
TEST_F(CharWidgetTest, FormatChangesReloadTheWidgetsTheyConcern)
{
    QZYNffOTF &f = sharedFont("DejaVuSans.ttf");
    QZYNffCharWidget a, b;
    a.setFontInfo(&f, 0);
    a.setCharInfo(7);
    b.setFontInfo(&f, 0);
    b.setCharInfo(17);
    const std::string own = f.index2path(0, ZYNGlyphIndex(7));
    ASSERT_FALSE(own.empty());
    struct Case
    {
        std::string path;
        bool reloadsA, reloadsB;
    } cases[] = {
        {"/OTF/hmtx/List#7", true, false},
        {"/OTF/hmtx/List#7/advanceWidth", true, false},
        {"/OTF/vmtx/List#17", false, true},
        {"/OTF/hmtx/List#70", false, false},
        {"/OTF/hmtx/List#4294967303", false, false}, // beyond 32 bits: no glyph, not 7
        {own, true, false},
        {own + "/x", false, false},
        {"/OTF/head/Struct/unitsPerEm", true, true},
        {"/OTF/OS2/Struct/usWinDescent", true, true},
        {"/OTF", true, true},
        {"/OTF/glyf", true, true}, // a save wrote the outline table: every glyph loads anew
        {"/OTF/CFF ", true, true},
        {"/OTF/glyf/List", false, false},
        {"/OTF/name/List#7", false, false},
    };
    for (const Case &c : cases) {
        settle(a);
        settle(b);
        QSignalSpy gids(&a, SIGNAL(gidChanged(int)));
        emit f.formatChanged(c.path.c_str());
        EXPECT_EQ(stale(a), c.reloadsA) << c.path;
        EXPECT_EQ(stale(b), c.reloadsB) << c.path;
        EXPECT_EQ(a.gid, 7u);
        EXPECT_EQ(b.gid, 17u);
        // A font-data reload announces the cleared glyph, then puts it back silently.
        if (c.reloadsA && c.reloadsB) {
            ASSERT_EQ(gids.count(), 1) << c.path;
            EXPECT_EQ(gids.at(0).at(0).toInt(), -1);
        } else {
            EXPECT_EQ(gids.count(), 0) << c.path;
        }
    }
}

TEST_F(CharWidgetTest, AWinAscentChangeOfOneCollectionFontReloadsEveryWidgetOfTheFile)
{
    QZYNffOTF &ttc = sharedFont("NotoSansCJK-Regular.ttc");
    QZYNffOTF &other = sharedFont("DejaVuSans.ttf");
    QZYNffCharWidget w0, w1, w3, elsewhere;
    w0.setFontInfo(&ttc, 0);
    w1.setFontInfo(&ttc, 1);
    w3.setFontInfo(&ttc, 3);
    elsewhere.setFontInfo(&other, 0);
    for (QZYNffCharWidget *w : {&w0, &w1, &w3, &elsewhere})
        w->setCharInfo(100);
    for (QZYNffCharWidget *w : {&w0, &w1, &w3, &elsewhere})
        settle(*w);
    const double before = w1.winAscent;
    QZYNffNode *os2 = node<QZYNffNode>(ttc, "/TTC/OTF2/OS2/Struct");
    ASSERT_NE(os2, nullptr);
    captureOut([&] { os2->changeValue("usWinAscent", QString::number(int(before) + 111), true); });
    EXPECT_TRUE(stale(w0));
    EXPECT_TRUE(stale(w1));
    EXPECT_TRUE(stale(w3));
    EXPECT_FALSE(stale(elsewhere));
    EXPECT_EQ(w1.winAscent, before + 111) << w0.winAscent << " " << w3.winAscent;
    EXPECT_EQ(w1.gid, 100u);
    captureOut([&] { os2->changeValue("usWinAscent", QString::number(int(before)), true); });
    EXPECT_EQ(w1.winAscent, before);
}

TEST_F(CharWidgetTest, OutlinesThatDoNotComeFromAFont)
{
    QZYNffCharWidget w;
    w.resize(120, 120);
    w.setOutline(nullptr);
    EXPECT_EQ(w.messageState, 1);
    EXPECT_EQ(w.unitsPerEm, 1000);
    EXPECT_EQ(w.fontYMax, 750);
    EXPECT_EQ(w.fontYMin, -250);
    EXPECT_EQ(w.winDescent, 200);
    ASSERT_NE(w.glyphOutline, nullptr); // the placeholder figure

    w.setOutline(outlinetest::ring().make(outlinetest::Bezier, 1200, 100, 1000, 0, 2048));
    EXPECT_EQ(w.messageState, 0);
    EXPECT_EQ(w.unitsPerEm, 2048);
    EXPECT_EQ(w.fontXMax, 2048);
    EXPECT_EQ(w.ascender, 1024);
    EXPECT_NEAR(w.descender, -409.6, 1e-9);
    EXPECT_EQ(w.winAscent, 1024);

    // Bound to a font: the message state follows the glyph, metrics stay the font's.
    FakeFont f;
    w.setFontInfo(&f, 0);
    w.setOutline(nullptr);
    EXPECT_EQ(w.messageState, 2);
    w.setCharInfo(900);
    w.setOutline(nullptr);
    EXPECT_EQ(w.messageState, 3);
    w.setOutline(outlinetest::ring().make(outlinetest::Bezier));
    EXPECT_EQ(w.messageState, 0);
    EXPECT_EQ(w.unitsPerEm, 1000);
    EXPECT_EQ(w.fontYMax, 900);
}

TEST_F(CharWidgetTest, NodeSignalsCarryTheGlyphPath)
{
    struct Case
    {
        const char *font;
        unsigned index;
        unsigned gid;
        QString expected;
    } cases[] = {
        {"DejaVuSans.ttf", 0, 36, "/OTF/glyf/List#36"},
        {"FreeSerif.otf", 0, 1000, "/OTF/CFF /GlyphInfo#1000"},
        {"NotoSansCJK-Regular.ttc", 0, 3000, "/TTC/OTF1/CFF /GlyphInfo#3000"},
        {"NotoSansCJK-Regular.ttc", 4, 65534, "/TTC/OTF5/CFF /GlyphInfo#65534"},
    };
    for (const Case &c : cases) {
        QZYNffOTF &f = sharedFont(c.font);
        QZYNffCharWidget w;
        w.setFontInfo(&f, c.index);
        w.setCharInfo(c.gid);
        QString selected, taken;
        int sel = 0, take = 0;
        QZYNffFile *from = nullptr;
        QObject::connect(&w, &QZYNffCharWidget::selectNode, [&](QZYNffFile *pff, const char *p) {
            ++sel;
            from = pff;
            selected = QString::fromLatin1(p);
        });
        QObject::connect(&w, &QZYNffCharWidget::takeNode, [&](QZYNffFile *, const char *p) {
            ++take;
            taken = QString::fromLatin1(p);
        });
        w.selectCharWidget();
        w.takeCharWidget();
        ASSERT_EQ(sel, 1);
        ASSERT_EQ(take, 1);
        EXPECT_EQ(from, &f);
        EXPECT_EQ(selected, c.expected);
        EXPECT_EQ(taken, c.expected);
        // A glyph outside the font: an empty path.
        w.setCharInfo(70000);
        w.selectCharWidget();
        EXPECT_EQ(selected, "");
    }
}

TEST_F(CharWidgetTest, ShowSlotsSetAndClearTheirBits)
{
    struct Case
    {
        void (QZYNffCharWidget::*slot)(bool);
        int bits;
    } cases[] = {
        {&QZYNffCharWidget::setShowImage, 0x1},          {&QZYNffCharWidget::setShowOutline, 0x2},
        {&QZYNffCharWidget::setShowPoints, 0x4},         {&QZYNffCharWidget::setShowNumbers, 0x8},
        {&QZYNffCharWidget::setShowFontBox, 0xC090},     {&QZYNffCharWidget::setShowAscender, 0x100},
        {&QZYNffCharWidget::setShowDescender, 0x200},    {&QZYNffCharWidget::setShowTypoAscender, 0x400},
        {&QZYNffCharWidget::setShowTypoDescender, 0x800}, {&QZYNffCharWidget::setShowWinAscender, 0x1000},
        {&QZYNffCharWidget::setShowWinDescender, 0x2000},
    };
    for (const Case &c : cases) {
        QZYNffCharWidget w;
        w.changeShowFlags(0);
        (w.*c.slot)(true);
        EXPECT_EQ(w.settings.showflags(), c.bits);
        (w.*c.slot)(false);
        EXPECT_EQ(w.settings.showflags(), 0);
    }
    // The font box with one of its bits set already is still a change.
    QZYNffCharWidget w;
    w.changeShowFlags(0x10);
    EXPECT_TRUE(w.changeShowFlags(true, 0xC090));
    EXPECT_FALSE(w.changeShowFlags(true, 0xC090));
    // The metric lines bring side bearings and vertical metrics along.
    w.changeShowFlags(0x100);
    w.updateshowmetrics();
    EXPECT_EQ(w.settings.showflags(), 0xC100);
    w.changeShowFlags(0xC000);
    w.updateshowmetrics();
    EXPECT_EQ(w.settings.showflags(), 0);
}

TEST_F(CharWidgetTest, SelectedStateAndTitle)
{
    QZYNffCharWidget w;
    w.setSelected(true);
    EXPECT_TRUE(w.isSelected());
    EXPECT_EQ(w.backgroundRole(), QPalette::Highlight);
    w.toggleSelected();
    EXPECT_FALSE(w.isSelected());
    EXPECT_EQ(w.backgroundRole(), QPalette::Window);

    w.setFontInfo(&sharedFont("DejaVuSans.ttf"));
    EXPECT_EQ(w.windowTitle(), "DejaVuSans.ttf (read only)");
    QZYNffOTF *rw = nullptr;
    captureOut([&] { rw = new QZYNffOTF(copyFont("DejaVuSans.ttf", "font.ttf"), 0); });
    std::unique_ptr<QZYNffOTF> own(rw);
    w.setFontInfo(rw, 0);
    EXPECT_EQ(w.windowTitle(), "font.ttf");
    w.setCharInfo(36);
    // The file goes away: the widget binds to no file.
    own.reset();
    EXPECT_EQ(w.messageState, 1);
    EXPECT_EQ(w.windowTitle(), "no file (read only)");
}

TEST_F(CharWidgetTest, PicturesOfGlyphs)
{
    struct Case
    {
        const char *font;
        unsigned index, gid;
        const char *shot;
    } cases[] = {
        {"DejaVuSans.ttf", 0, 36, "charwidget_dejavusans_A"},
        {"FreeSerif.otf", 0, 60, "charwidget_freeserif_60"},
        {"NotoSansCJK-Regular.ttc", 0, 30000, "charwidget_notocjk_30000"},
    };
    for (const Case &c : cases) {
        QZYNffCharWidget w;
        w.resize(160, 160);
        w.setZoomIndex(5);
        w.setFontInfo(&sharedFont(c.font), c.index);
        w.setCharInfo(c.gid);
        w.changeShowFlags(0x20C093);
        EXPECT_EQ(w.messageState, 0);
        EXPECT_GT(inkPixels(w), 200) << c.font;
        EXPECT_FALSE(saveShot(w, c.shot).isEmpty());
    }
}

// A cell that the window's edge cuts (the last row of a grid) shows the
// pixels of the same cell in a window that holds it whole: its box and lines
// drawn as spans are clipped to what the window shows, not stroked again.
TEST_F(CharWidgetTest, ACellCutByTheWindowsEdgeShowsWhatAWholeOneShows)
{
    FakeFont f;
    const int lines = C::ShowEmBox | C::ShowSideBearings | C::ShowAscender | C::ShowDescender |
                      C::ShowTypoAscender | C::ShowTypoDescender | C::ShowWinAscent | C::ShowWinDescent;
    auto shot = [&](int height) {
        QWidget window;
        window.resize(120, height);
        auto *w = new QZYNffCharWidget(&window);
        w->setGeometry(10, 60, 100, 200);
        w->setFontInfo(&f, 0);
        w->setCharInfo(3);
        w->settings.setShowflags(lines);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.repaint();
        QScreen *screen = window.screen();
        return screen ? screen->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32) : QImage();
    };
    const QImage cut = shot(150), whole = shot(300);
    ASSERT_EQ(cut.size(), QSize(120, 150));
    ASSERT_EQ(whole.size(), QSize(120, 300));
    int differ = 0, ink = 0;
    for (int y = 0; y < cut.height(); ++y)
        for (int x = 0; x < cut.width(); ++x) {
            differ += cut.pixel(x, y) != whole.pixel(x, y);
            ink += y >= 60 && cut.pixel(x, y) != cut.pixel(5, 5);
        }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(ink, 100);
}

namespace {

class RecordingCodeWidget : public QZYNffCodeWidget
{
public:
    std::vector<uint> indices;
    void setFontIndex(uint fontindex) override
    {
        indices.push_back(fontindex);
        QZYNffCodeWidget::setFontIndex(fontindex);
    }
};

} // namespace

TEST_F(CharWidgetTest, CodeWidgetBase)
{
    RecordingCodeWidget w;
    auto *box = qobject_cast<QVBoxLayout *>(w.layout());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->spacing(), 3);
    EXPECT_EQ(box->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(w.file(), nullptr);
    EXPECT_EQ(w.charIndex(), 0u);
    QZYNffOTF &f = sharedFont("DejaVuSans.ttf");
    w.setFontInfo(&f, 2);
    EXPECT_EQ(w.file(), &f);
    EXPECT_EQ(w.fontIndex(), 2u);
    EXPECT_EQ(w.indices, std::vector<uint>{2});
    w.setCharInfo(9);
    EXPECT_EQ(w.charIndex(), 9u);
    w.watchFormat("/OTF");
}

// The clipboard window's preview: a glyph outline put there with
// copyToClipboard, and the failure text for an empty clipboard.
TEST_F(CharWidgetTest, ClipboardWindowPreview)
{
    velmotest::keepClipRing();
    QZYNClipRing &r = QZYNApplication::instance()->clipRing();
    for (unsigned i = 0; i < r.size(); ++i)
        r.at(i).empty();
    r.icurrent = 0;
    QZYNClipDisplay d;
    d.resize(449, 389);
    d.show();
    QZYNffCharWidget &p = *d.m_charwidget;
    EXPECT_EQ(p.messageState, 1);
    EXPECT_EQ(p.messages[0], "outline contents not available");
    EXPECT_EQ(p.messages[1], "");
    EXPECT_TRUE(p.autozoomEnabled());
    EXPECT_EQ(p.settings.showflags(), 0x4864017);
    EXPECT_EQ(p.settings.color(1), QColor(Qt::lightGray));
    EXPECT_EQ(p.settings.color(4), QColor(Qt::gray));
    EXPECT_EQ(p.settings.color(7), QZYNCharSettings().color(7));
    EXPECT_EQ(p.frameShape(), QFrame::StyledPanel);
    EXPECT_FALSE(saveShot(d, "clipdisplay_empty").isEmpty());

    QZYNffCharacter ch;
    ch.setFontInfo(&sharedFont("DejaVuSans.ttf"), 0);
    ch.setCharInfo(36);
    ASSERT_NE(ch.outline(), nullptr);
    QZYNClipboard *c = QZYNApplication::instance()->beginClipboard(1);
    c->empty();
    ch.outline()->copyToClipboard(*c);
    emit r.clipboardDataChanged();
    EXPECT_EQ(p.messageState, 0);
    ASSERT_NE(p.glyphOutline, nullptr);
    EXPECT_EQ(p.glyphOutline->numberOfPoints(), ch.outline()->numberOfPoints());
    EXPECT_GT(inkPixels(p), 500);
    EXPECT_FALSE(saveShot(d, "clipdisplay_outline").isEmpty());

    // Highlighting an empty clipboard of the list shows the text again.
    d.updateGraphics(5);
    EXPECT_EQ(p.messageState, 1);
    d.updateGraphics(int(r.icurrent));
    EXPECT_EQ(p.messageState, 0);
    d.updateGraphics(-1);
    EXPECT_EQ(p.messageState, 1);
}

} // namespace test_charwidget
} // namespace
