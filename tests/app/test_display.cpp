// Display window base: activation and settings protocol, combo boxes,
// sliders, dock widgets and window titles.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardItemModel>

#include "qttesthelpers.h"
#include "qzyndisplay.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_display {

namespace {
// Counts settingsIO calls by mode while storing real window geometry, so tests can check how often
// the base class asks for settings and what it then restores. The key is fixed, so instances share
// one entry; the test that uses two of them therefore compares counts only.
class CountingDisplay : public QZYNDisplay
{
public:
    using QZYNDisplay::QZYNDisplay;
    int reads = 0, writes = 0;
    void settingsIO(QZYNSettings::IOMode mode) override
    {
        // Both branches must keep the geometry call: the restore test needs the size written by
        // one and read back by the other.
        if (mode == QZYNSettings::Read) {
            ++reads;
            uSet.windowGeometry("/display/testdisplay", *this, mode);
        } else {
            ++writes;
            uSet.windowGeometry("/display/testdisplay", *this, mode);
        }
    }
    // changeEvent is protected in QWidget, so a subclass has to make the call. Calling it directly
    // delivers the event at once, and QEvent holds no old or new state, so the handler must ask
    // the window whether it is active.
    void sendActivationChange()
    {
        QEvent e(QEvent::ActivationChange);
        changeEvent(&e);
    }
};
} // namespace

TEST(Display, BaseDefaults)
{
    QZYNDisplay d;
    EXPECT_EQ(d.direction(), QZYN::NoDirection);
    EXPECT_EQ(d.editor(), nullptr);
    EXPECT_EQ(d.wname(), "Display");
}

TEST(Display, BaseSettingsReachDescendants)
{
    velmotest::isolateSettings();
    QZYNDisplay top;
    // A plain widget sits between the displays, so a search of direct children alone would miss
    // the inner one. Counts of exactly 1 also rule out visiting a display twice.
    QWidget *mid = new QWidget(&top);
    CountingDisplay *inner = new CountingDisplay(mid);
    CountingDisplay *inner2 = new CountingDisplay(&top);
    top.readSettings();
    top.writeSettings();
    EXPECT_EQ(inner->reads, 1);
    EXPECT_EQ(inner->writes, 1);
    EXPECT_EQ(inner2->reads, 1);
    EXPECT_EQ(inner2->writes, 1);
}

TEST(Display, WritesOnDeactivationAndRestoresOnActivate)
{
    velmotest::isolateSettings();
    CountingDisplay d(nullptr, Qt::Window);
    d.setGeometry(50, 60, 300, 200);
    d.sendActivationChange(); // not the active window afterwards
    EXPECT_EQ(d.writes, 1);
    EXPECT_TRUE(uSet.contains("/display/testdisplay"));
    // Moves the live size away from the stored 300x200, so the last check can pass only if
    // activate reads the settings back.
    d.resize(120, 90);
    d.showMinimized();
    d.activate();
    EXPECT_EQ(d.reads, 1);
    EXPECT_TRUE(d.isVisible());
    // Tests the one bit, because the window system may set others, such as the active flag.
    EXPECT_FALSE(d.windowState() & Qt::WindowMinimized);
    EXPECT_EQ(d.size(), QSize(300, 200));
}

TEST(Display, WritingDirectionCombo)
{
    QComboBox box;
    // Connected before the first fill, because adding items to an empty combo box normally selects
    // entry 0 and emits this signal. A final count of 0 shows that filling and selecting both stay
    // silent.
    QSignalSpy spy(&box, SIGNAL(currentIndexChanged(int)));
    QZYNDisplay::initWritingDirectionCombo(&box, QZYN::NoDirection);
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.currentIndex(), -1);
    QZYNDisplay::initWritingDirectionCombo(&box, QZYN::TopToBottom);
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(box.currentText(), "top to bottom");
    EXPECT_EQ(box.itemText(0), "left to right");
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(QZYNDisplay::comboWritingDirection(&box), QZYN::TopToBottom);
    QZYNDisplay::initWritingDirectionCombo(nullptr, QZYN::LeftToRight);
    EXPECT_EQ(QZYNDisplay::comboWritingDirection(static_cast<const QComboBox *>(nullptr)), QZYN::NoDirection);
    // A literal 0 is an int, so this picks the index overload, not the pointer one. Indexes 0 and
    // 1 map to directions, while 3, one past the end, and -1, Qt's index for no selection, give
    // NoDirection.
    EXPECT_EQ(QZYNDisplay::comboWritingDirection(0), QZYN::LeftToRight);
    EXPECT_EQ(QZYNDisplay::comboWritingDirection(1), QZYN::RightToLeft);
    EXPECT_EQ(QZYNDisplay::comboWritingDirection(3), QZYN::NoDirection);
    EXPECT_EQ(QZYNDisplay::comboWritingDirection(-1), QZYN::NoDirection);
}

TEST(Display, Sliders)
{
    QSlider s;
    s.setMinimum(0);
    s.setMaximum(50);
    s.setValue(20);
    // The maximum is n - 1, so 5 entries give 0 to 4. With one entry, none or a negative count,
    // the range shrinks to 0 and the slider is disabled. The slider is shared, so the last case
    // also shows that it gets enabled again.
    struct { int n, max; bool enabled; } cases[] = {{1, 0, false}, {0, 0, false}, {-3, 0, false}, {5, 4, true}};
    for (auto &c : cases) {
        QZYNDisplay::initSlider(&s, c.n);
        EXPECT_EQ(s.maximum(), c.max) << c.n;
        EXPECT_EQ(s.value(), 0) << c.n;
        EXPECT_EQ(s.isEnabled(), c.enabled) << c.n;
    }
    QZYNDisplay::initSlider(nullptr, 3);
}

TEST(Display, ComboByText)
{
    QComboBox box;
    box.addItems({"a", "b", "a"});
    // The text "a" is at 0 and 2, and the last match wins. The third argument is a fallback index
    // for text that is not found; the result stays false even when the fallback is selected.
    EXPECT_TRUE(QZYNDisplay::matchCurrentComboBoxItem(&box, "a", -1));
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_FALSE(QZYNDisplay::matchCurrentComboBoxItem(&box, "c", 1));
    EXPECT_EQ(box.currentIndex(), 1);
    // Neither -1 nor 7 is a valid index here, so the box must keep the 1 chosen by the call
    // before. The calls build on each other, so their order matters.
    EXPECT_FALSE(QZYNDisplay::matchCurrentComboBoxItem(&box, "c", -1));
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_FALSE(QZYNDisplay::matchCurrentComboBoxItem(&box, "c", 7));
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_FALSE(QZYNDisplay::matchCurrentComboBoxItem(&box, "", 0));
    EXPECT_EQ(box.currentIndex(), 0);
}

TEST(Display, FrontIndexDockAndTitles)
{
    QStandardItemModel model(3, 1);
    QItemSelection sel;
    EXPECT_FALSE(QZYNDisplay::frontModelIndex(sel).isValid());
    // Selects rows 1 to 2, of which the upper one is expected; an empty selection gives an invalid
    // index.
    sel.select(model.index(1, 0), model.index(2, 0));
    EXPECT_EQ(QZYNDisplay::frontModelIndex(sel), model.index(1, 0));

    QMainWindow mw;
    QDockWidget *dock = new QDockWidget(&mw);
    QWidget *inside = new QWidget;
    dock->setWidget(inside);
    mw.addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->hide();
    EXPECT_TRUE(QZYNDisplay::ensureDockWidgetVisible(inside));
    // The main window is never shown, so isVisible would be false in any case. isHidden reports
    // only the dock's own state.
    EXPECT_FALSE(dock->isHidden());
    EXPECT_FALSE(QZYNDisplay::ensureDockWidgetVisible(dock));
    EXPECT_FALSE(QZYNDisplay::ensureDockWidgetVisible(nullptr));

    const QString app = QCoreApplication::applicationName();
    // The title joins the application name, a space and the window name, then " - " and the file
    // name without its path. Empty parts drop out with their separators: "/a/b/" has nothing after
    // the last slash, so only the application name is left.
    EXPECT_EQ(QZYNDisplay::fileWindowTitle("/a/b/font.otf", "Font Viewer"), app + " Font Viewer - font.otf");
    EXPECT_EQ(QZYNDisplay::fileWindowTitle("/a/b/", ""), app);
    EXPECT_EQ(QZYNDisplay::fileWindowTitle("font.otf", ""), app + " - font.otf");

    QWidget w;
    w.showMinimized();
    QZYNDisplay::activateDialogParent(&w);
    EXPECT_FALSE(w.windowState() & Qt::WindowMinimized);
    QZYNDisplay::activateDialogParent(nullptr);
}

} // namespace test_display
} // namespace
