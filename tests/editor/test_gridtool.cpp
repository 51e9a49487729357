// The grid tool in the program's glyph editor window on copies of FreeSerif
// (CFF, 1000 units) and DejaVuSans (TrueType, 2048 units): the distances
// stored for 15000 units and shown rescaled to the font, a value left alone
// written back unchanged, the switch word, the executability of a grid by
// distance without distances while the form still applies, the display
// flag switched on by a run and nothing changed by a second one, and the
// grid lines of a 10 x 10 grid on 'A' in a render.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "glyphwindowfixture.h"
#include "gridfunction.h"
#include "qzynguidelines.h"
#include "qzynsettings.h"
#include "qzyntoolbox.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_gridtool {

using namespace velmotest;
using glyphwindow::Window;

namespace {

struct GridWindow : Window
{
    GridWindow(const std::string &font, unsigned gid) : Window(font, gid)
    {
        grid = function<GridFunction>();
        QZYNToolBox *box = grid ? grid->findMainWindowToolBox(window.get(), "Tools") : nullptr;
        page = box ? qobject_cast<GridParamWidget *>(box->actionWidget(grid->toolAction())) : nullptr;
    }
    const grid_data &lines() const { return item()->supData->guideLines.guidelines().griddata; }
    bool gridShown() const { return item()->settings.guideflags() & QZYNffCharacter::GuideLineShowGrid; }
    void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    GridFunction *grid = nullptr;
    GridParamWidget *page = nullptr;
};

void storeGrid(int flags, int xdist, int ydist, int xnum = 10, int ynum = 10)
{
    isolateSettings();
    uSet.setValue("/function/grid/flags", flags);
    uSet.setValue("/function/grid/xdist", xdist);
    uSet.setValue("/function/grid/ydist", ydist);
    uSet.setValue("/function/grid/xnum", xnum);
    uSet.setValue("/function/grid/ynum", ynum);
}

} // namespace

TEST(GridTool, DistancesAreStoredFor15000UnitsAndShownForTheFont)
{
    struct Case
    {
        const char *font;
        unsigned gid;
        const char *shown;  // 150 stored, rescaled to the font
        const char *typed;  // typed into the x distance (null: left alone)
        int storedX;        // written back when the window closes
    } cases[] = {
        {"FreeSerif.otf", 35, "10", "7", 105},  // lround(7 * 15)
        {"DejaVuSans.ttf", 36, "20", nullptr, 150},  // not lround(20 * 15000 / 2048) = 146
        {"DejaVuSans.ttf", 36, "20", "21", 154},  // lround(21 * 15000 / 2048)
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.font) + (c.typed ? " typed " : " untouched"));
        storeGrid(0, 150, 150);
        {
            GridWindow w(c.font, c.gid);
            ASSERT_NE(w.page, nullptr);
            EXPECT_EQ(w.page->ui.m_xdist_edit->text(), c.shown);
            EXPECT_EQ(w.page->ui.m_ydist_edit->text(), c.shown);
            EXPECT_TRUE(w.page->ui.m_radio_grid_line_distance->isChecked());
            EXPECT_TRUE(w.page->ui.m_radio_grid_origin_lsb->isChecked());
            EXPECT_EQ(w.grid->reference().x_dist, 150);
            // The first glyph hands the rescaled grid to the guide lines, the
            // display flag stays as it was.
            EXPECT_EQ(w.lines().x_dist, QString(c.shown).toInt());
            EXPECT_FALSE(w.gridShown());
            if (c.typed) {
                w.type(w.page->ui.m_xdist_edit, c.typed);
                EXPECT_EQ(w.grid->parameter().x_dist, QString(c.typed).toInt());
                EXPECT_EQ(w.lines().x_dist, QString(c.typed).toInt());
                EXPECT_TRUE(w.gridShown());
            }
        }
        EXPECT_EQ(uSet.value("/function/grid/xdist").toInt(), c.storedX);
        EXPECT_EQ(uSet.value("/function/grid/ydist").toInt(), 150);
        EXPECT_EQ(uSet.value("/function/grid/flags").toInt(), 0);
    }
}

TEST(GridTool, SwitchWordAndDefaults)
{
    // 5: by count, origin on the left side bearing point, inside the em square only.
    storeGrid(5, 0, 0, 8, 12);
    {
        GridWindow w("FreeSerif.otf", 35);
        ASSERT_NE(w.page, nullptr);
        const grid_data &p = w.grid->parameter();
        EXPECT_EQ(p.grid_method, 2);
        EXPECT_EQ(p.origin_x, 1);
        EXPECT_EQ(p.inside_em_only, 1);
        EXPECT_TRUE(w.page->ui.m_radio_grid_number_of_lines->isChecked());
        EXPECT_TRUE(w.page->ui.m_radio_grid_origin_lsb->isChecked());
        EXPECT_TRUE(w.page->ui.m_checkBox_display_grid_in_em->isChecked());
        EXPECT_EQ(w.page->ui.m_xnum_edit->text(), "8");
        EXPECT_EQ(w.page->ui.m_ynum_edit->text(), "12");
        // The counts are never rescaled; the origin follows the radio button.
        QTest::mouseClick(w.page->ui.m_radio_grid_origin_xmin, Qt::LeftButton);
        EXPECT_EQ(w.grid->parameter().origin_x, 2);
        EXPECT_EQ(w.lines().origin_x, 2);
    }
    EXPECT_EQ(uSet.value("/function/grid/flags").toInt(), 7);
    EXPECT_EQ(uSet.value("/function/grid/xnum").toInt(), 8);
    // Nothing stored: the defaults of a new guideline set.
    isolateSettings();
    {
        GridWindow w("FreeSerif.otf", 35);
        const grid_data &p = w.grid->parameter();
        EXPECT_EQ(p.grid_method, 2);
        EXPECT_EQ(p.x_num, 10);
        EXPECT_EQ(p.y_num, 10);
        EXPECT_EQ(p.origin_x, 1);
        EXPECT_EQ(p.inside_em_only, 0);
        EXPECT_EQ(p.x_dist, 0);
    }
    EXPECT_EQ(uSet.value("/function/grid/flags").toInt(), 1);
}

TEST(GridTool, ExecutabilityAndRuns)
{
    // By distance with a distance of 0: not executable, the form still applies.
    storeGrid(0, 0, 150);
    GridWindow w("FreeSerif.otf", 35);
    ASSERT_NE(w.page, nullptr);
    w.grid->toolAction()->trigger();
    ASSERT_TRUE(w.grid->toolAction()->isChecked());
    EXPECT_EQ(w.grid->isExecutable(), 0);
    EXPECT_FALSE(w.page->ui.m_exec_button->isEnabled());
    w.click(w.viewPos(300, 300), Qt::NoModifier, Qt::RightButton);
    EXPECT_FALSE(w.gridShown());
    w.type(w.page->ui.m_ydist_edit, "20");
    EXPECT_TRUE(w.gridShown());
    EXPECT_EQ(w.lines().y_dist, 20);
    EXPECT_EQ(w.lines().x_dist, 0);
    EXPECT_FALSE(w.page->ui.m_exec_button->isEnabled());
    w.type(w.page->ui.m_xdist_edit, "30");
    EXPECT_EQ(w.grid->isExecutable(), 1);
    EXPECT_TRUE(w.page->ui.m_exec_button->isEnabled());
    // By count: counts of 0 still pass.
    QTest::mouseClick(w.page->ui.m_radio_grid_number_of_lines, Qt::LeftButton);
    w.type(w.page->ui.m_xnum_edit, "0");
    EXPECT_EQ(w.grid->parameter().x_num, 0);
    EXPECT_EQ(w.grid->isExecutable(), 1);
    // A right release runs it; a second run changes nothing and no run
    // leaves an undo step.
    const QZYNCharSettings before = w.item()->settings;
    w.click(w.viewPos(300, 300), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(w.item()->settings, before);
    w.grid->execute();
    EXPECT_EQ(w.item()->settings, before);
    EXPECT_FALSE(w.fn()->canUndo());
    // OK runs it as well.
    QZYNCharSettings off = w.item()->settings;
    off.setGuideflags(off.guideflags() & ~QZYNffCharacter::GuideLineShowGrid);
    w.item()->changeSettings(off);
    QTest::mouseClick(w.page->ui.m_exec_button, Qt::LeftButton);
    EXPECT_TRUE(w.gridShown());
}

TEST(GridTool, RenderOfA10By10Grid)
{
    isolateSettings();
    GridWindow w("DejaVuSans.ttf", 36);
    ASSERT_NE(w.grid, nullptr);
    w.grid->execute();
    ASSERT_TRUE(w.gridShown());
    // The glyph and two grid rows below its baseline in the view, however
    // tall the window is.
    const double x0 = w.item()->originX();
    w.view()->fitInView(QRectF(w.scenePos(x0 - 200, 1600), w.scenePos(x0 + 1600, -700)).normalized(),
                        Qt::KeepAspectRatio);
    QApplication::processEvents();
    const QImage shot = w.port()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    saveShot(*w.window, "gridtool-dejavu-A");
    // The grid's translucent pen laid over the white canvas.
    const QColor pen = w.item()->getPen(QZYNffCharacter::RoleGrid).color();
    const double a = pen.alphaF();
    auto over = [a](int c) { return int(std::lround(c * a + 255 * (1 - a))); };
    auto isGrid = [&](QRgb p) {
        return std::abs(qRed(p) - over(pen.red())) <= 2 && std::abs(qGreen(p) - over(pen.green())) <= 2 &&
               std::abs(qBlue(p) - over(pen.blue())) <= 2;
    };
    const double unit = 2048 / 10.0, ox = w.item()->originX();
    // A pixel of the grid's colour at the point or one beside it.
    auto gridAt = [&](double gx, double gy) {
        const QPoint p = w.viewPos(gx, gy);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (shot.rect().contains(p + QPoint(dx, dy)) && isGrid(shot.pixel(p + QPoint(dx, dy))))
                    return true;
        return false;
    };
    // Vertical lines below the baseline, horizontal ones below it left of
    // the glyph's ink; between the lines no grid colour.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(gridAt(ox + k * unit, -300)) << "vertical line " << k;
        EXPECT_FALSE(gridAt(ox + (k + 0.5) * unit, -300)) << "between vertical lines " << k;
    }
    for (int j = 1; j <= 2; ++j) {
        EXPECT_TRUE(gridAt(ox + 1.5 * unit, -j * unit)) << "horizontal line " << -j;
        EXPECT_FALSE(gridAt(ox + 1.5 * unit, -(j - 0.5) * unit)) << "between horizontal lines " << -j;
    }
}

} // namespace test_gridtool
} // namespace
