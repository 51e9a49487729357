// The font grid: the layout's geometry (cells, rows, scroll range, the cell
// under a point, show flags), cells made once and reused, pages filled and
// highlighted; the grid widget driven as a user drives it on DejaVuSans and
// NotoSansCJK (clicks with modifiers, the scroll bar, keys through the focus
// proxy, the wheel, node signals, the drag data), its reaction to glyph list
// changes; pictures of pages; and the font selector.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "glyphcellfixture.h"
#include "qzynffcharwidget.h"
#include "qzynfffontlayout.h"
#include "qzynfffontwidget.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_fontwidget {

using namespace velmotest;
using namespace glyphcelltest;

namespace {

// A grid that counts the cells it makes.
class CountingGrid : public QZYNffFontWidget
{
public:
    int made = 0;
    QZYNffCharWidget *createCharWidget(QWidget *parent, const QString &name) override
    {
        ++made;
        return QZYNffFontWidget::createCharWidget(parent, name);
    }
};

QZYNffCharWidget *cell(QZYNffFontWidget &w, int i)
{
    return w.cellContainer()->findChild<QZYNffCharWidget *>(QString::number(i));
}

QString hiliteText(const QZYNffFontWidget &w)
{
    ZYNIndexSelection copy(w.hilite());
    return QString::fromLatin1(copy.ranges(-1));
}

int visibleCells(QZYNffFontWidget &w)
{
    int n = 0;
    for (QZYNffCharWidget *c : w.cellContainer()->findChildren<QZYNffCharWidget *>())
        n += c->isVisibleTo(&w);
    return n;
}

// A grid of 8 columns on a font, shown at a size with whole cells.
void setUpGrid(QZYNffFontWidget &w, QZYNffFile *f, unsigned index = 0, int columns = 8, QSize size = QSize(420, 400))
{
    w.resize(size);
    w.setColumns(columns);
    w.changeFontInfo(f, index);
    w.show();
    QApplication::processEvents();
}

} // namespace

class FontWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<QZYNffFile *>("QZYNffFile*");
        isolateSettings();
        viewsApp()->setFiles({});
    }
    void TearDown() override { viewsApp()->setFiles({}); }
};

TEST_F(FontWidgetTest, SplitFontDisplay)
{
    struct Case
    {
        QRect rect;
        int columns, minWidth;
        double aspect;
        int cols, cellWidth, cellHeight, rows;
    } cases[] = {
        {QRect(0, 0, 400, 300), 10, 40, 1.2, 10, 40, 48, 7},
        {QRect(0, 0, 300, 300), 10, 40, 1.2, 7, 42, 50, 6},
        {QRect(0, 0, 1000, 100), 2, 40, 2.0, 2, 50, 100, 1},  // no cell wider than 50
        {QRect(0, 0, 1000, 100), 20, 40, 2.0, 20, 50, 100, 1},
        {QRect(10, 20, 400, 300), 0, 40, 1.0, 1, 300, 300, 1}, // columns below 1: one cell as wide as the rect
        {QRect(0, 0, 30, 300), 10, 40, 1.0, 0, 30, 30, 10},    // a cell wider than the rect: no column fits
        {QRect(0, 0, 0, 0), 10, 40, 1.0, 0, 0, 0, 0},
        {QRect(0, 0, 400, 1), 10, 40, 1.2, 0, 0, 0, 0},        // cells would be under a pixel high
    };
    for (const Case &c : cases) {
        QZYNffFontLayout l;
        l.columns = c.columns;
        l.cellAspect = c.aspect;
        l.splitFontDisplay(c.rect, c.minWidth);
        EXPECT_EQ(l.cols, c.cols) << c.rect.width() << " " << c.columns;
        EXPECT_EQ(l.cellWidth, c.cellWidth) << c.rect.width() << " " << c.columns;
        EXPECT_EQ(l.cellHeight, c.cellHeight) << c.rect.width() << " " << c.columns;
        EXPECT_EQ(l.rows, c.rows) << c.rect.width() << " " << c.columns;
        EXPECT_EQ(l.originX, c.rect.left());
        EXPECT_EQ(l.originY, c.rect.top());
    }
}

TEST_F(FontWidgetTest, ScrollRangeCellUnderAPointAndShowFlags)
{
    // 1000 cells in 10 columns with 7 rows: range 0 .. 94, page step 5; 50
    // cells: range 0; 3 rows: page step 1. The cells: a filter of DejaVuSans' glyphs.
    QZYNffFontLayout l;
    l.changeFontInfo(&sharedFont("DejaVuSans.ttf"), 0);
    ASSERT_GT(l.charCount(), 1000u);
    struct Case
    {
        unsigned cells;
        int cols, rows, scrollRows, pageStep;
    } cases[] = {{1000, 10, 7, 94, 5}, {50, 10, 7, 0, 5}, {1000, 10, 3, 98, 1}, {1001, 10, 7, 95, 5},
                 {64, 8, 8, 1, 6},     {0, 10, 7, 0, 5}};
    for (const Case &c : cases) {
        ASSERT_TRUE(l.selectFontEncoding(uint32_t(sharedFont("DejaVuSans.ttf").encodingUnicodeIndex(0))));
        ZYNCodeGidList list;
        uclInit(&list);
        uclCopy(&list, &l.codeList());
        list.count = std::min(list.count, c.cells);
        l.setCodeGidList(list);
        uclExit(&list);
        ASSERT_EQ(l.charCount(), c.cells);
        l.cols = c.cols;
        l.rows = c.rows;
        int scrollRows = -1, pageStep = -1;
        l.splitFontPages(scrollRows, pageStep);
        EXPECT_EQ(scrollRows, c.scrollRows) << c.cells;
        EXPECT_EQ(pageStep, c.pageStep) << c.cells;
    }
    l.cols = 0;
    int scrollRows = -1, pageStep = -1;
    l.splitFontPages(scrollRows, pageStep);
    EXPECT_EQ(scrollRows, 0);

    l.columns = 10;
    l.cellAspect = 1.2;
    l.splitFontDisplay(QRect(20, 10, 400, 300), 40);
    int row = 0, col = 0;
    EXPECT_TRUE(l.charRectAt(QPointF(15, 50), row, col).isEmpty()); // 5 pixels left of the grid
    EXPECT_EQ(row, -1);
    EXPECT_EQ(l.charRectAt(QPointF(20 + 3 * 40 + 1, 10 + 2 * 48 + 47.5), row, col), QRectF(140, 106, 40, 48));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 3);
    EXPECT_TRUE(l.charRectAt(QPointF(20 + 400 + 1, 50), row, col).isEmpty());
    EXPECT_EQ(col, 10);
    EXPECT_TRUE(l.charRectAt(QPointF(30, 10 + 7 * 48), row, col).isEmpty());
    QZYNffFontLayout empty;
    EXPECT_TRUE(empty.charRectAt(QPointF(0, 0), row, col).isEmpty());
    EXPECT_EQ(row, -1);

    QZYNffFontLayout f;
    EXPECT_EQ(f.showFlags, 0x20C091);
    f.changeShowFlags(0x10);
    EXPECT_TRUE(f.changeShowFlags(0xC090, true));
    EXPECT_EQ(f.showFlags, 0xC090);
    EXPECT_FALSE(f.changeShowFlags(0xC090, true));
    EXPECT_TRUE(f.changeShowFlags(0x8000, false));
    EXPECT_FALSE(f.changeShowFlags(0x8000, false));
    EXPECT_TRUE(f.changeShowFlags(0x1));
    EXPECT_FALSE(f.changeShowFlags(0x1));
}

TEST_F(FontWidgetTest, CellAspectFollowsTheFontBox)
{
    QZYNffFontLayout l;
    EXPECT_EQ(l.cellAspect, 1);
    EXPECT_EQ(l.charCount(), 0u);
    // fontTools: (yMax - yMin) / unitsPerEm of 'head'.
    QZYNffOTF &sans = sharedFont("DejaVuSans.ttf");
    const std::string expr = "(f['head'].yMax - f['head'].yMin) / f['head'].unitsPerEm";
    const double expected = std::stod(fontToolsEval(fontPath("DejaVuSans.ttf"), expr));
    l.changeFontInfo(&sans, 0);
    EXPECT_NEAR(l.cellAspect, expected, 1e-12);
    l.changeFontInfo(nullptr, 0);
    EXPECT_EQ(l.cellAspect, 1);
}

TEST_F(FontWidgetTest, CellsAreMadeOnceAndHiddenOnTheLastPage)
{
    CountingGrid w;
    EXPECT_EQ(w.windowTitle(), "no font file selected (read only)");
    setUpGrid(w, &sharedFont("DejaVuSans.ttf"));
    EXPECT_EQ(w.windowTitle(), QString::fromStdString(fontPath("DejaVuSans.ttf")) + " (read only)");
    const int cells = w.rows * w.cols, made = w.made;
    ASSERT_GT(cells, 0);
    EXPECT_GE(made, cells);
    EXPECT_EQ(w.cols, 8);
    EXPECT_EQ(visibleCells(w), cells);
    // Cell i sits at its place with the cell size and shows glyph i.
    QZYNffCharWidget *c9 = cell(w, 9);
    ASSERT_NE(c9, nullptr);
    EXPECT_EQ(c9->geometry(), QRect(w.cellWidth * 1, w.cellHeight * 1, w.cellWidth, w.cellHeight));
    EXPECT_EQ(c9->gid, 9u);
    EXPECT_EQ(c9->zoomIndex(), 5);
    EXPECT_EQ(c9->settings.showflags(), 0x20C091);

    // A resize that keeps the grid leaves cells and scroll bar alone.
    const int top = w.scrollBar()->maximum() / 2;
    w.setTopRow(top);
    w.resize(w.width() + 1, w.height());
    QApplication::processEvents();
    EXPECT_EQ(w.made, made);
    EXPECT_EQ(w.scrollBar()->value(), top);

    // The last page hides the cells past the glyph set.
    w.setTopRow(w.scrollBar()->maximum());
    const int shown = int(w.charCount() - uint32_t(w.scrollBar()->maximum() * w.cols));
    EXPECT_EQ(visibleCells(w), shown);
    EXPECT_LT(shown, cells);
    // A smaller grid hides and unbinds the cells it no longer needs; nothing is deleted.
    w.setColumns(4);
    EXPECT_EQ(w.made, made);
    QZYNffCharWidget *last = cell(w, cells - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(last->isVisibleTo(&w));
    EXPECT_EQ(last->fileNode.owner(), nullptr);
    // No file: no cells shown.
    w.forgetFileNode();
    EXPECT_EQ(visibleCells(w), 0);
    EXPECT_EQ(w.windowTitle(), "no font file selected (read only)");
}

TEST_F(FontWidgetTest, ScrollPositionKeepsItsPlaceInSixtyFourBits)
{
    QZYNffFontWidget w;
    setUpGrid(w, &sharedFont("NotoSansCJK-Regular.ttc"), 0, 8);
    // Range 0 .. 94 at 47; a relayout to range 0 .. 40 sets 20.
    QScrollBar *s = w.scrollBar();
    s->blockSignals(true);
    s->setRange(0, 94);
    s->setValue(47);
    s->blockSignals(false);
    w.rows = 7;
    w.cols = 1425; // ceil(65535 / 1425) = 46 rows: range 0 .. 40
    ASSERT_EQ(w.charCount(), 65535u);
    int scrollRows = 0, pageStep = 0;
    w.splitFontPages(scrollRows, pageStep);
    ASSERT_EQ(scrollRows, 40);
    w.updateFontBoxScroll();
    EXPECT_EQ(s->maximum(), 40);
    EXPECT_EQ(s->value(), 20);
    // One column over 65,535 glyphs: v * rows overflows 32 bits.
    w.cols = 1;
    w.rows = 1;
    w.updateFontBoxScroll();
    const int m = s->maximum();
    ASSERT_EQ(m, int(w.charCount()));
    s->setValue(m - 1);
    w.cols = 2;
    w.updateFontBoxScroll();
    EXPECT_EQ(s->value(), int(int64_t(m - 1) * s->maximum() / m));
    EXPECT_GT(s->value(), 0);
}

TEST_F(FontWidgetTest, ClicksSelectKeysWheelAndScrollBarMoveByRows)
{
    QZYNffFontWidget w;
    QZYNffOTF &sans = sharedFont("DejaVuSans.ttf");
    setUpGrid(w, &sans, 0, 8, QSize(420, 420));
    QObject::connect(&w, SIGNAL(charWidgetPressed(int)), &w, SLOT(updateHiliteSelection(int)));
    QSignalSpy pressed(&w, SIGNAL(charWidgetPressed(int)));
    QSignalSpy hilites(&w, SIGNAL(hiliteSelectionChanged()));
    QStringList selected, taken;
    QObject::connect(&w, &QZYNffFontWidget::selectNode,
                     [&](QZYNffFile *, const char *p) { selected << QString::fromLatin1(p); });
    QObject::connect(&w, &QZYNffFontWidget::takeNode,
                     [&](QZYNffFile *, const char *p) { taken << QString::fromLatin1(p); });
    ASSERT_GE(w.rows, 3);

    // setTopRow with the current value refreshes the page (its cells
    // reload); another value moves the scroll bar, which refreshes it.
    cell(w, 0)->loadOutline();
    ASSERT_FALSE(cell(w, 0)->stateFlags & QZYNffCharacter::OutlineStale);
    w.setTopRow(0);
    EXPECT_TRUE(cell(w, 0)->stateFlags & QZYNffCharacter::OutlineStale);
    QSignalSpy moved(w.scrollBar(), SIGNAL(valueChanged(int)));
    // Page row 2, column 3 from top row 10 in 8 columns: entry 99.
    w.setTopRow(10);
    EXPECT_EQ(w.scrollBar()->value(), 10);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(cell(w, 0)->gid, 80u);
    QZYNffCharWidget *c = cell(w, 2 * 8 + 3);
    ASSERT_EQ(c->gid, 99u);
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(c->width() / 2, c->height() / 2));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 99);
    EXPECT_EQ(selected, QStringList{"/OTF/glyf/List#99"});
    EXPECT_TRUE(c->isSelected());
    EXPECT_EQ(hilites.count(), 1);
    EXPECT_EQ(w.dragState(), 1);

    // Ctrl+click adds, Shift+click highlights the run from the lowest entry.
    QZYNffCharWidget *c2 = cell(w, 2 * 8 + 6), *c4 = cell(w, 0);
    QTest::mouseClick(c2, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    EXPECT_TRUE(c->isSelected());
    EXPECT_TRUE(c2->isSelected());
    EXPECT_EQ(hiliteText(w), "99, 102");
    QTest::mouseClick(cell(w, 4 * 8), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    EXPECT_EQ(hiliteText(w), "99 - 112");
    QTest::mouseClick(c2, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    EXPECT_FALSE(c2->isSelected());
    // A plain click makes one entry the highlight.
    QTest::mouseClick(c4, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(hiliteText(w), "80");
    EXPECT_FALSE(c->isSelected());
    EXPECT_EQ(hilites.count(), 5);
    // A right click counts; a middle click does not.
    QTest::mouseClick(c4, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(pressed.count(), 6);
    QTest::mouseClick(c4, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(pressed.count(), 6);
    // A double click opens the glyph's node.
    QTest::mouseDClick(c4, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(taken, QStringList{"/OTF/glyf/List#80"});

    // The highlight stays with its glyphs when the page moves.
    w.setTopRow(9);
    EXPECT_TRUE(cell(w, 8 * 1)->isSelected());
    EXPECT_EQ(cell(w, 8)->gid, 80u);

    // Keys go to the scroll bar through the focus proxies.
    w.setFocus();
    EXPECT_EQ(w.focusProxy(), w.scrollBar());
    EXPECT_EQ(c->focusProxy(), &w);
    QTest::keyClick(w.scrollBar(), Qt::Key_Down);
    EXPECT_EQ(w.scrollBar()->value(), 10);
    EXPECT_EQ(cell(w, 0)->gid, 80u);
    QTest::keyClick(w.scrollBar(), Qt::Key_PageDown);
    EXPECT_EQ(w.scrollBar()->value(), 10 + w.scrollBar()->pageStep());
    EXPECT_EQ(w.scrollBar()->pageStep(), w.rows < 4 ? 1 : w.rows - 2);
    QTest::keyClick(w.scrollBar(), Qt::Key_Up);
    EXPECT_EQ(cell(w, 0)->gid, unsigned((9 + w.scrollBar()->pageStep()) * 8));
    // The wheel on the scroll bar: three rows a notch.
    const int before = w.scrollBar()->value();
    QWheelEvent wheel(QPointF(5, 5), w.scrollBar()->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.scrollBar(), &wheel);
    EXPECT_EQ(w.scrollBar()->value(), before + 3);
    EXPECT_EQ(cell(w, 0)->gid, unsigned((before + 3) * 8));

    // A click left of the grid, or past the glyph set, is passed on.
    pressed.clear();
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(-5 + w.cellContainer()->x(), 20));
    w.setTopRow(w.scrollBar()->maximum());
    QZYNffCharWidget *hidden = cell(w, w.rows * w.cols - 1);
    if (!hidden->isVisibleTo(&w))
        QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier,
                          hidden->geometry().center() + w.cellContainer()->pos());
    EXPECT_EQ(pressed.count(), 0);
}

TEST_F(FontWidgetTest, DragDataNameTheHighlightedGlyphs)
{
    QZYNffFontWidget w;
    QZYNffOTF &ttc = sharedFont("NotoSansCJK-Regular.ttc");
    setUpGrid(w, &ttc, 2);
    w.setHiliteSelection(ZYNIndexSelection(5, 7));
    std::unique_ptr<QMimeData> data(w.hiliteMimeData());
    EXPECT_EQ(data->text(), "5 6 7");
    ASSERT_EQ(data->urls().size(), 1);
    QString path;
    unsigned font = 99;
    std::vector<ZYNGid> ids;
    QZYNffFont::fromUrl(data->urls().at(0), &path, &font, &ids);
    EXPECT_EQ(path, ttc.filePath());
    EXPECT_EQ(font, 2u);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0].value.number, 5u);
    EXPECT_EQ(ids[2].value.number, 7u);
    // A quick move after a press never starts a drag.
    QZYNffCharWidget *c = cell(w, 5);
    QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(w.dragState(), 1);
    QMouseEvent move(QEvent::MouseMove, QPointF(c->pos() + w.cellContainer()->pos() + QPoint(40, 40)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    EXPECT_EQ(w.dragState(), 1);
    QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

// The glyph set is rebuilt for a change at the glyph list, not for a change
// of one glyph's outline.
TEST_F(FontWidgetTest, GlyphListChangesRebuildTheSet)
{
    QZYNffOTF *f = nullptr;
    captureOut([&] { f = new QZYNffOTF(copyFont("DejaVuSans.ttf", "grid.ttf"), 0); });
    std::unique_ptr<QZYNffOTF> own(f);
    QZYNffFontWidget w;
    setUpGrid(w, f);
    const uint32_t count = w.charCount();
    const int maximum = w.scrollBar()->maximum();
    w.setHiliteSelection(ZYNIndexSelection(3, 4));
    // An outline change of glyph 36.
    QZYNffCharacter ch;
    ch.setFontInfo(f, 0);
    ch.setCharInfo(36);
    ASSERT_NE(ch.outline(), nullptr);
    QZYNOutline *o = ch.outline()->copy();
    o->shiftPoints(10, 0);
    captureOut([&] { f->setOutline(0, ZYNGlyphIndex(36), *o); });
    delete o;
    emit f->formatChanged();
    EXPECT_EQ(hiliteText(w), "3 - 4");
    EXPECT_EQ(w.charCount(), count);
    // A new glyph: a change at the list.
    bool made = false;
    captureOut([&] { made = f->newGlyph(0); });
    ASSERT_TRUE(made);
    EXPECT_EQ(w.charCount(), count + 1);
    EXPECT_TRUE(w.hilite().rangeArray().empty());
    EXPECT_GE(w.scrollBar()->maximum(), maximum);
}

TEST_F(FontWidgetTest, PicturesOfPages)
{
    {
        QZYNffFontWidget w;
        setUpGrid(w, &sharedFont("DejaVuSans.ttf"), 0, 10, QSize(640, 520));
        w.setTopRow(3);
        w.setHiliteSelection(ZYNIndexSelection(33, 37));
        EXPECT_GT(inkPixels(w), 2000);
        EXPECT_FALSE(saveShot(w, "fontwidget_dejavusans").isEmpty());
    }
    // The CJK font in its Unicode encoding at row 3000, with highlights;
    // the cells show the glyphs fontTools' cmap names.
    QZYNffOTF &ttc = sharedFont("NotoSansCJK-Regular.ttc");
    QZYNffFontWidget w;
    setUpGrid(w, &ttc, 0, 10, QSize(640, 520));
    const int unicode = ttc.encodingUnicodeIndex(0);
    ASSERT_GE(unicode, 0);
    w.setFontEncoding(unicode + 1);
    ASSERT_TRUE(w.isCodeListInUse());
    w.setTopRow(3000);
    EXPECT_EQ(w.scrollBar()->value(), 3000);
    w.setHiliteSelection(ZYNIndexSelection(30003, 30007));
    const std::map<unsigned, unsigned> cmap = toolCmap("NotoSansCJK-Regular.ttc", 0);
    for (int i : {0, 3, 7, 19}) {
        ZYNCode code;
        ZYNGid id;
        ASSERT_TRUE(w.charInfoAt(uint32_t(30000 + i), &code, &id));
        const auto it = cmap.find(uclCodeNumber(&code));
        ASSERT_NE(it, cmap.end());
        EXPECT_EQ(cell(w, i)->gid, it->second) << i;
        EXPECT_EQ(cell(w, i)->isSelected(), i >= 3 && i <= 7);
    }
    EXPECT_GT(inkPixels(w), 2000);
    EXPECT_FALSE(saveShot(w, "fontwidget_notocjk_row3000").isEmpty());
}

// ---------------------------------------------------------------- font selector

TEST_F(FontWidgetTest, FontSelectorAnnouncesEveryChangeOnce)
{
    QZYNffOTF &sans = sharedFont("DejaVuSans.ttf");
    QZYNffOTF &ttc = sharedFont("NotoSansCJK-Regular.ttc");
    viewsApp()->setFiles({&sans, &ttc});
    QComboBox files, fonts;
    QZYNffFontSelector s(nullptr, &files, &fonts, nullptr);
    EXPECT_EQ(files.count(), 2);
    EXPECT_EQ(files.itemText(1), ttc.filePath());
    EXPECT_EQ(s.getFile(), &sans);
    EXPECT_EQ(s.getFontindex(), 0u);
    EXPECT_TRUE(fonts.isHidden());
    QSignalSpy changes(&s, SIGNAL(selectionChanged(QZYNffFile *, uint)));
    files.setCurrentIndex(1);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(s.getFile(), &ttc);
    EXPECT_EQ(fonts.count(), 10);
    EXPECT_TRUE(fonts.isEnabled());
    fonts.setCurrentIndex(4);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(1).at(1).toUInt(), 4u);
    // The same selection emits nothing; another one once.
    s.setSelection(&ttc, 4);
    EXPECT_EQ(changes.count(), 2);
    s.setSelection(&sans, 0);
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(files.currentIndex(), 0);
    EXPECT_EQ(s.getFont(), static_cast<QZYNffFont *>(&sans));

    // Locked to another selector: follows at once and later; unlocked, free.
    QComboBox files2, fonts2;
    QZYNffFontSelector t(nullptr, &files2, &fonts2, nullptr);
    t.setSelection(&ttc, 3);
    QSignalSpy follows(&s, SIGNAL(selectionChanged(QZYNffFile *, uint)));
    s.lock(t, true);
    EXPECT_EQ(s.getFile(), &ttc);
    EXPECT_EQ(s.getFontindex(), 3u);
    EXPECT_EQ(follows.count(), 1);
    EXPECT_FALSE(files.isEnabled());
    EXPECT_FALSE(fonts.isEnabled());
    fonts2.setCurrentIndex(6);
    EXPECT_EQ(s.getFontindex(), 6u);
    EXPECT_EQ(fonts.currentIndex(), 6);
    EXPECT_FALSE(fonts.isEnabled());
    EXPECT_EQ(follows.count(), 2);
    s.lock(t, false);
    EXPECT_TRUE(files.isEnabled());
    EXPECT_TRUE(fonts.isEnabled());
    fonts2.setCurrentIndex(1);
    EXPECT_EQ(s.getFontindex(), 6u);
    EXPECT_EQ(follows.count(), 2);

    // The list of open files changes: the combo follows.
    viewsApp()->setFiles({&ttc});
    EXPECT_EQ(files.count(), 1);
    EXPECT_EQ(s.getFile(), &ttc);
}

TEST_F(FontWidgetTest, FontSelectorWithoutCombos)
{
    QZYNffFontSelector s(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(s.getFile(), nullptr);
    EXPECT_EQ(s.getFontindex(), QZYNff::NoIndex);
    QSignalSpy changes(&s, SIGNAL(selectionChanged(QZYNffFile *, uint)));
    QZYNffOTF &ttc = sharedFont("NotoSansCJK-Regular.ttc");
    s.setSelection(&ttc, 12);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(s.getFontindex(), 9u); // limited to the collection
    s.setSelection(&sharedFont("DejaVuSans.ttf"), 0);
    EXPECT_EQ(s.getFontindex(), 0u);
    s.setSelection(nullptr, 0);
    EXPECT_EQ(s.getFontindex(), QZYNff::NoIndex);
    EXPECT_EQ(changes.count(), 3);
}

} // namespace test_fontwidget
} // namespace
