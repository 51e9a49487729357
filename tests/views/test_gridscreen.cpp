// The font grid and the copy panel on an X display (run by
// tests/tools/run_gridscreen.py under xvfb-run; skipped elsewhere): a slow
// drag of highlighted cells with the real pointer (xdotool) onto a drop
// target in the same window delivers the text and one URL that
// QZYNffFont::fromUrl turns back into the file, font index and glyph ids;
// the panel's geometry returns from its key.
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QProcess>
#include <QTest>

#include "glyphcellfixture.h"
#include "qzynffcharcopytool.h"
#include "qzynffcharwidget.h"
#include "qzynfffontwidget.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_gridscreen {

using namespace velmotest;
using namespace glyphcelltest;

namespace {

class DropTarget : public QWidget
{
public:
    QString text;
    QList<QUrl> urls;
    int drops = 0;
    DropTarget()
    {
        setAcceptDrops(true);
        setMinimumSize(200, 200);
    }

protected:
    void dragEnterEvent(QDragEnterEvent *e) override
    {
        if (e->mimeData()->hasUrls())
            e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent *e) override { e->acceptProposedAction(); }
    void dropEvent(QDropEvent *e) override
    {
        text = e->mimeData()->text();
        urls = e->mimeData()->urls();
        ++drops;
        e->acceptProposedAction();
    }
};

class RecordingCopyTool : public QZYNffCharCopyTool
{
public:
    void apply() override {}
};

class GridOnScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X display (tests/tools/run_gridscreen.py)";
        isolateSettings();
    }
};

QString at(const QPoint &p)
{
    return QString::number(p.x()) + " " + QString::number(p.y());
}

} // namespace

TEST_F(GridOnScreen, ASlowDragOfHighlightedCellsDeliversTextAndUrl)
{
    QZYNffOTF &ttc = sharedFont("NotoSansCJK-Regular.ttc");
    QWidget window;
    auto *box = new QHBoxLayout(&window);
    auto *grid = new QZYNffFontWidget;
    auto *target = new DropTarget;
    box->addWidget(grid, 1);
    box->addWidget(target);
    window.setGeometry(60, 60, 900, 500);
    grid->setColumns(8);
    grid->changeFontInfo(&ttc, 1);
    QObject::connect(grid, SIGNAL(charWidgetPressed(int)), grid, SLOT(updateHiliteSelection(int)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTest::qWait(200);
    grid->setTopRow(100);
    grid->setHiliteSelection(ZYNIndexSelection(803, 806));
    QZYNffCharWidget *cell = grid->cellContainer()->findChild<QZYNffCharWidget *>("3");
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->gid, 803u);
    const QPoint from = cell->mapToGlobal(cell->rect().center());
    const QPoint to = target->mapToGlobal(target->rect().center());
    // Press, hold past the start-drag time, move in steps, release.
    QString script = "xdotool mousemove " + at(from) + " sleep 0.3 mousedown 1 sleep " +
                     QString::number(QApplication::startDragTime() / 1000.0 + 0.6);
    for (int i = 1; i <= 10; ++i)
        script += " mousemove " + at(from + (to - from) * i / 10) + " sleep 0.1";
    script += " sleep 0.4 mouseup 1";
    ASSERT_TRUE(QProcess::startDetached("sh", {"-c", script}));
    for (int i = 0; i < 150 && target->drops == 0; ++i)
        QTest::qWait(50);
    ASSERT_EQ(target->drops, 1);
    EXPECT_EQ(target->text, "803 804 805 806");
    ASSERT_EQ(target->urls.size(), 1);
    QString path;
    unsigned font = 99;
    std::vector<ZYNGid> ids;
    QZYNffFont::fromUrl(target->urls.at(0), &path, &font, &ids);
    EXPECT_EQ(path, ttc.filePath());
    EXPECT_EQ(font, 1u);
    ASSERT_EQ(ids.size(), 4u);
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(ids[i].value.number, 803 + i);
    // The press on a highlighted cell keeps the highlight.
    EXPECT_TRUE(cell->isSelected());
    EXPECT_EQ(grid->dragState(), 0);
}

TEST_F(GridOnScreen, TheCopyPanelsGeometryReturnsFromItsKey)
{
    QRect stored;
    QSize given;
    {
        RecordingCopyTool t;
        given = fittingSize(t, 460, 660);
        t.setGeometry(QRect(QPoint(130, 110), given));
        t.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
        QTest::qWait(100);
        stored = t.geometry();
        t.settingsIO(QZYNSettings::Write);
    }
    ASSERT_TRUE(uSet.value("/tool/glyfcopy/geometry", QVariant()).isValid());
    RecordingCopyTool again;
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    QTest::qWait(100);
    EXPECT_EQ(again.geometry(), stored);
    EXPECT_EQ(again.size(), given);
}

} // namespace test_gridscreen
} // namespace
