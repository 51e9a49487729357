// The glyph editor's canvas and windows: the scene rectangle that grows in
// whole units, the character item's placement, show flags and painting,
// the window's scene, view and editor, font and glyph binding, the fast
// display mode, the view reset on a glyph's em box, repainting blocked and
// released, the node table dock, closing every glyph editor window of a
// file before its own question, and the program's glyph editor window with
// its registration table, its menus, tool bars and tool boxes with a font
// open, and the options copied from a font display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsView>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>
#include <iterator>
#include <memory>

#include "characterfixture.h"
#include "modalanswers.h"
#include "qttesthelpers.h"
#include "qzynapplication.h"
#include "qzyneditor.h"
#include "qzynffcharacterfunction.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharactermainwindow.h"
#include "qzynffcharacterscene.h"
#include "qzynffcharacterview.h"
#include "qzynffcharset.h"
#include "qzynffdockwidget.h"
#include "qzynffgraphics.h"
#include "qzynffotf.h"
#include "qzynffwidget.h"
#include "qzynfuncview.h"
#include "qzyntoolbox.h"
#include "velmocharactermainwindow.h"
#include "viewsapp.h"

// Drives the glyph editor's item, scene, view and windows against small fake fonts, and the
// program's own window against real font files. A bound window reaches its font through the
// scene's character item, and close requests and updates reach the functions added to the scene,
// so a scripted function there can steer and count them. Closing runs through static calls that
// walk the windows of one file, which is why windows are followed by guarded pointers. The close
// counter and the fast display mode are shared between tests and have to be set to a known value
// before use.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_charactereditor {

using namespace velmotest;
using namespace charactertest;
using C = QZYNffCharacter;

namespace {

// A fake font that counts saves and gives glyph ids. Q_OBJECT in a source file needs the moc file
// included at the end.
class EditFont : public FakeFont
{
    Q_OBJECT
    Q_INTERFACES(QZYNffFont)

public:
    EditFont() : FakeFont(11, 0x31) {}
    // Stays 0 as long as no one calls saveChildNodes; the close tests read it to prove that No and
    // Cancel save nothing.
    int fileSaves = 0;
    void saveChildNodes() override { ++fileSaves; }
    ZYNGid index2zyngid(ZYNGlyphIndex glyph, unsigned) override
    {
        // Glyph index and glyph id are the same number here: index 3 gives id 3. An index at or
        // beyond the glyph count gives the none id instead of a number without a glyph.
        return glyph.value() < unsigned(glyphs) ? zynGidNumber(glyph.value()) : zynGidNone();
    }
};

// A function that answers close requests as told and counts item updates.
class AnswerFunction : public QZYNffCharacterFunction
{
public:
    // In the initializer the outer name is the member and the inner one the parameter, so
    // answer(answer) does store the argument.
    explicit AnswerFunction(QZYNffCharacterItem *item, int answer = 0)
        : QZYNffCharacterFunction(item), answer(answer)
    {
    }
    // The code given to each close request. In the tests below 0 means nothing to ask, 0x4000 and
    // 0x8000 let the window close, and 0x10000 keeps it open.
    int answer;
    // Counted per function and never reset, so tests compare it with a value read beforehand.
    int updates = 0;
    // Static, so that it sums over several windows and can still be read after they have closed.
    // It has to be set to 0 before a count.
    static int totalAsked;
    int closeRequest(QWidget *, bool) override
    {
        ++totalAsked;
        return answer;
    }
    void updateCharacterFunction() override { ++updates; }
};

int AnswerFunction::totalAsked = 0;

QRectF rectOf(const QGraphicsScene &s)
{
    return s.sceneRect();
}

// One shown editor window bound to glyph 3 of a file, with a scripted function in its scene. The
// file must outlive it, so tests declare the font first.
struct Window
{
    explicit Window(QZYNffFile *file, int answer = 0)
    {
        w = new QZYNffCharacterMainWindow(nullptr);
        // A closed window deletes itself, so from then on the raw pointer w may dangle and only
        // guard tells whether the window still exists.
        w->setAttribute(Qt::WA_DeleteOnClose);
        fn = new AnswerFunction(w->characterItem(), answer);
        // Added before the font and glyph are bound, so the function is in place for both.
        w->characterScene()->addFunction(fn);
        captureOut([&] {
            // The font comes before the glyph: binding a font without a glyph leaves the item at
            // NoGlyph, as the bindings test below checks.
            w->setFontInfo(file, 0);
            w->setCharInfo(3);
        });
        w->show();
        guard = w;
    }
    ~Window()
    {
        // A window that deleted itself has set guard to null, so it isn't deleted a second time;
        // one that refused to close is removed here.
        if (guard)
            delete guard.data();
    }
    // Valid only until the window closes; code that runs after a close request must go through
    // guard.
    QZYNffCharacterMainWindow *w;
    AnswerFunction *fn;
    QPointer<QZYNffCharacterMainWindow> guard;
};

bool closed(const Window &w)
{
    // Qt may hold a deferred delete back when processEvents is called outside a running event
    // loop, so these events are sent explicitly. Without this, a closed window could still be
    // found alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Gone or merely hidden both count as closed. The null test comes first, as isVisible would
    // otherwise be called on a deleted window.
    return w.guard.isNull() || !w.guard->isVisible();
}

} // namespace

TEST(CharacterScene, RectangleGrowsInWholeUnitsAndSettles)
{
    QZYNffCharacterScene s;
    EXPECT_EQ(s.item->zValue(), 2000);
    EXPECT_EQ(s.item->scene(), &s);
    // An explicit rectangle gives a known start; without one Qt derives the scene rectangle from
    // the items' bounds.
    s.setSceneRect(0, 0, 1, 1);
    s.fitSceneRect(QRectF());
    EXPECT_EQ(rectOf(s), QRectF(0, 0, 1, 1)) << "an empty area keeps the unit square";
    // United with the unit square the area runs from 0 to 10.7 and 0 to 3.6. Rounded outwards that
    // is 0 to 11 and 0 to 4, and one unit on each side gives -1 to 12 and -1 to 5, so 13 by 6.
    s.fitSceneRect(QRectF(0.5, 0.5, 10.2, 3.1));
    EXPECT_EQ(rectOf(s), QRectF(-1, -1, 13, 6));
    // The area already lies inside the rectangle, so nothing changes. If the margin were added
    // regardless, each report of the same item would enlarge the scene again.
    s.fitSceneRect(QRectF(0.5, 0.5, 10.2, 3.1));
    EXPECT_EQ(rectOf(s), QRectF(-1, -1, 13, 6)) << "no second widening";
    // Only the left edge is exceeded, yet all four sides move. The union runs from -3.5 to 12 and
    // -1 to 5, rounded to -4 to 12 and -1 to 5, and the margin makes it -5 to 13 and -2 to 6.
    s.fitSceneRect(QRectF(-3.5, 0, 1, 1));
    EXPECT_EQ(rectOf(s), QRectF(-5, -2, 18, 8)) << "only grows, with one unit of margin";
    // Through the item's reports.
    QZYNffCharacterScene t;
    t.setSceneRect(0, 0, 1, 1);
    // An item's report must end in the same rectangle as a direct call with the same area.
    t.itemUpdate(t.item, QRectF(0.5, 0.5, 10.2, 3.1), false);
    EXPECT_EQ(rectOf(t), QRectF(-1, -1, 13, 6));
}

TEST(CharacterItem, ShowFlagsPlacementAndBoundingBox)
{
    EditFont font;
    QZYNffCharacterItem item;
    // Pins the default flags of a new item as one value, so a change to any default bit shows up
    // here.
    EXPECT_EQ(item.settings.showflags(), 0xA6439F);
    captureOut([&] {
        item.setFontInfo(&font, 0);
        item.setCharInfo(3);
    });
    // Computes the expected placement independently: a plain character with the same font, glyph
    // and show flags is placed at the origin in the given direction. The item has to arrive at the
    // same transform by itself.
    auto placed = [&](int direction) {
        C c;
        captureOut([&] {
            c.setFontInfo(&font, 0);
            c.setCharInfo(3);
        });
        // The flags are taken from the item at the time of the call, so the reference follows the
        // flag changes made between the checks.
        c.changeShowFlags(item.settings.showflags());
        c.transformPosSizeF(0, 0, 1, -1, QZYN::WritingDirection(direction));
        return c.trans;
    };
    // Compares the view's origin and size exactly, without a tolerance; the glyph offsets are not
    // part of it.
    auto same = [](const QZYNCharTrans &a, const QZYNCharTrans &b) {
        return a.viewOriginX == b.viewOriginX && a.viewOriginY == b.viewOriginY && a.viewSizeX == b.viewSizeX &&
               a.viewSizeY == b.viewSizeY;
    };
    EXPECT_TRUE(same(item.trans, placed(QZYN::LeftToRight)));
    // The vertical box flag turns the item's placement from left-to-right to top-to-bottom. The
    // glyph is bound again before the placement is checked.
    item.changeShowFlags(true, C::ShowVerticalBox);
    captureOut([&] { item.setCharInfo(3); });
    EXPECT_TRUE(same(item.trans, placed(QZYN::TopToBottom)));
    // Shows that the two directions really differ for this glyph; otherwise the check before it
    // would prove nothing.
    EXPECT_FALSE(same(item.trans, placed(QZYN::LeftToRight)));
    item.changeShowFlags(false, C::ShowVerticalBox);
    captureOut([&] { item.setCharInfo(3); });
    EXPECT_TRUE(same(item.trans, placed(QZYN::LeftToRight)));
    EXPECT_EQ(item.boundingRect(), item.BoundingBox());
    // setOutline leaves the outline current.
    QZYNOutline *o = item.outline();
    ASSERT_NE(o, nullptr);
    item.setOutline(o);
    EXPECT_FALSE(item.stateFlags & C::OutlineStale);
}

TEST(CharacterItem, PaintsTheSelectedBoxInTheHighlightColour)
{
    EditFont font;
    QZYNffCharacterScene s;
    captureOut([&] {
        s.item->setFontInfo(&font, 0);
        s.item->setCharInfo(3);
    });
    // With no flags set no image, outline or line should cover the box, so the centre pixel shows
    // just the background or the selection fill.
    s.item->changeShowFlags(0);
    const QRectF box = s.item->CharBoxRect();
    QImage image(200, 200, QImage::Format_ARGB32);
    auto render = [&] {
        image.fill(Qt::white);
        QPainter p(&image);
        QTransform t;
        // The box and a border of 0.1 on each side fill the 200 pixels. Qt applies the later
        // translate to points first, so the box's centre lands at (w / 2 + 0.1) * 200 / (w + 0.2)
        // = 100, the pixel read below.
        t.scale(200 / (box.width() + 0.2), 200 / (box.height() + 0.2));
        t.translate(-(box.left() - 0.1), -(box.top() - 0.1));
        p.setWorldTransform(t);
        // Painted directly, not through a view, with neither style option nor widget, so paint has
        // to work with both null.
        s.item->paint(&p, nullptr, nullptr);
    };
    render();
    EXPECT_EQ(image.pixel(100, 100), QColor(Qt::white).rgb());
    // Sets the state bit itself, so the second rendering differs from the first in nothing but the
    // selection.
    s.item->stateFlags |= C::Selected;
    render();
    EXPECT_EQ(QColor(image.pixel(100, 100)), QPalette().color(QPalette::Highlight));
}

TEST(CharacterItem, ReadingSettingsRunsInsideTheBracket)
{
    isolateSettings();
    EditFont font;
    QZYNffCharacterScene s;
    auto *fn = new AnswerFunction(s.item);
    s.addFunction(fn);
    // Adding the function may already have caused updates, so the checks measure the difference
    // only.
    const int before = fn->updates;
    s.item->settingsIO("/test/item", QZYNSettings::Write);
    EXPECT_EQ(fn->updates, before);
    // Reading ends in exactly one update, so the functions can follow the changed settings;
    // writing changes nothing in the item and causes none.
    s.item->settingsIO("/test/item", QZYNSettings::Read);
    EXPECT_EQ(fn->updates, before + 1);
}

TEST(CharacterMainWindow, SceneViewEditorAndBindings)
{
    EditFont font;
    Window win(&font);
    QZYNffCharacterMainWindow *w = win.w;
    auto *view = qobject_cast<QZYNffCharacterView *>(w->centralWidget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->scene(), w->characterScene());
    EXPECT_EQ(w->characterScene()->parent(), w);
    EXPECT_EQ(w->editor(), w->characterScene()->editor());
    EXPECT_EQ(w->settingsKey(), "/display/glyph/editor");
    double x0, y0, sx, sy;
    view->getMMUserCoordinateSystem(x0, y0, sx, sy);
    // The four output values are packed into a rectangle for a single comparison. QRectF keeps the
    // negative height as given.
    EXPECT_EQ(QRectF(x0, y0, sx, sy), QRectF(0, 0, 150, -150));
    EXPECT_EQ(w->FileNode(), &font);
    EXPECT_EQ(w->characterItem()->gid, 3u);
    // Binding the font without an index takes font 0 and drops the glyph shown so far, even though
    // the font is the same.
    w->setFontInfo(&font);
    EXPECT_EQ(w->characterItem()->fontIndex, 0u);
    EXPECT_EQ(w->characterItem()->gid, QZYNffCharacter::NoGlyph);
    // A window whose central view shows another scene: nothing.
    QZYNffCharacterMainWindow other;
    // Destroyed before the window, as it is declared after it; a QGraphicsScene detaches itself
    // from its views when it goes.
    QGraphicsScene plain;
    other.setCentralWidget(new QGraphicsView(&plain));
    EXPECT_EQ(other.FileNode(), nullptr);
    EXPECT_EQ(other.characterItem(), nullptr);
    // Both setters have to do nothing when the central view has no character scene, rather than
    // reach through the null item.
    other.setFontInfo(&font, 0);
    other.setCharInfo(1);
    EXPECT_EQ(other.FileNode(), nullptr);
}

TEST(CharacterMainWindow, FastDisplayModeRepaintsOnce)
{
    EditFont font;
    Window win(&font);
    QGraphicsScene *scene = win.w->characterScene();
    // Lets the changes from showing the window pass before the spy starts, so that it counts only
    // what the mode switch causes.
    QApplication::processEvents();
    QSignalSpy changed(scene, SIGNAL(changed(QList<QRectF>)));
    // The mode is global and may be left over from another test. It is set directly here, which
    // starts no repaint.
    QZYNff::FastDisplayMode = false;
    win.w->setFastDisplayMode(true);
    // The scene collects its changes and sends the signal from the event loop, so the count is
    // read only after the events have run.
    QApplication::processEvents();
    EXPECT_TRUE(QZYNff::FastDisplayMode);
    const int once = changed.count();
    EXPECT_EQ(once, 1);
    // Setting the mode it already has must not repaint again.
    win.w->setFastDisplayMode(true);
    QApplication::processEvents();
    EXPECT_EQ(changed.count(), once);
    // Also leaves the global mode off for the tests that follow.
    win.w->setFastDisplayMode(false);
    EXPECT_FALSE(QZYNff::FastDisplayMode);
}

TEST(CharacterGraphics, ResetCentresOnTheEmBoxAndBlockStopsRepainting)
{
    EditFont font;
    Window win(&font);
    win.w->resize(600, 500);
    auto *view = qobject_cast<QZYNGraphicsEditorView *>(win.w->centralWidget());
    QApplication::processEvents();
    QZYNffCharacterItem *item = win.w->characterItem();
    view->setZoomFactor(3);
    // The advance box goes before the em column in CharBoxRect, so with this flag on the reset
    // must set it aside for a while to find the em box, and then restore the flags.
    const int flags = item->settings.showflags() | C::ShowAdvanceBox;
    item->changeShowFlags(flags);
    QZYNffGraphics::resetGraphicsView(view, item);
    EXPECT_EQ(view->zoomFactor(), 1);
    EXPECT_EQ(item->settings.showflags(), flags) << "show flags as they were";
    C c;
    captureOut([&] {
        c.setFontInfo(&font, 0);
        c.setCharInfo(3);
    });
    // The reference character has the advance and vertical boxes off and the em box on, so its
    // CharBoxRect is the em column; with the item's transform it lies in scene coordinates.
    c.changeShowFlags((flags & ~(C::ShowAdvanceBox | C::ShowVerticalBox)) | C::ShowEmBox);
    c.trans = item->trans;
    const QPointF centre = c.CharBoxRect().center();
    const QPointF shown = view->mapToScene(view->viewport()->rect().center());
    // One viewport pixel in scene units. The view scrolls in whole pixels, so the centre can only
    // be met to within a pixel or two.
    const double pixel = 1.0 / std::fabs(view->transform().m11());
    EXPECT_NEAR(shown.x(), centre.x(), 2 * pixel);
    EXPECT_NEAR(shown.y(), centre.y(), 2 * pixel);

    QZYNffGraphics::blockGraphicsView(view, true);
    EXPECT_FALSE(view->viewport()->updatesEnabled());
    // Blocked through the view and released through the window: both calls have to act on the same
    // viewport.
    QZYNffCharacterFunction::blockGraphicsView(win.w, false);
    EXPECT_TRUE(view->viewport()->updatesEnabled());
    // Neither call may fail on a null view.
    QZYNffGraphics::blockGraphicsView(nullptr, true);
    QZYNffGraphics::resetGraphicsView(nullptr, item);
    view->setZoomFactor(2);
    win.fn->resetGraphicsView(win.w);
    EXPECT_EQ(view->zoomFactor(), 1);
}

TEST(CharacterDock, NodeTableWithoutCommentColumn)
{
    QMainWindow window;
    QZYNffDockWidget dock("Points", &window);
    // The table is created here, so the dock's widget is read only afterwards.
    dock.initWidget();
    auto *table = qobject_cast<QZYNffWidget *>(dock.widget());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->parent(), &dock);
    EXPECT_EQ(dock.allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    ASSERT_NE(table->excludedPaths, nullptr);
    ASSERT_EQ(table->excludedPaths->size(), 1u);
    // Wrapped in QByteArray to compare the characters and not the pointers.
    EXPECT_EQ(QByteArray(table->excludedPaths->at(0).constData()), QByteArray("#c#"));
    dock.setNode(nullptr);
    EXPECT_EQ(table->xnode.node(), nullptr);
}

TEST(CharacterMainWindow, ClosingAllWindowsOfAFileAsksOnce)
{
    velmotest::isolateSettings();
    struct Case
    {
        const char *what;
        bool changed;
        QMessageBox::StandardButton answer;
        bool result;
        int saves;
    };
    // No question is expected for the unchanged file, so it has no button. With Cancel the result
    // is false, although the windows have closed by then.
    const Case cases[] = {{"unchanged", false, QMessageBox::NoButton, true, 0},
                          {"changed, No", true, QMessageBox::No, true, 0},
                          {"changed, Cancel", true, QMessageBox::Cancel, false, 0}};
    for (const Case &c : cases) {
        // New fonts for each case, so the change flag and the save counter start afresh. They are
        // declared before the windows and so outlive them.
        EditFont font, other;
        if (c.changed)
            font.setChangedFlag();
        Window a(&font), b(&font), elsewhere(&other);
        AnswerFunction::totalAsked = 0;
        // Has to exist before the call, as closeRequestAll does not return until its question is
        // answered.
        ModalAnswers answers(c.answer);
        EXPECT_EQ(QZYNffCharacterMainWindow::closeRequestAll(&font, nullptr), c.result) << c.what;
        QApplication::processEvents();
        // One question for the file, however many windows show it, and none if it is unchanged.
        EXPECT_EQ(answers.requests.size(), c.changed ? 1u : 0u) << c.what;
        if (c.changed) {
            EXPECT_EQ(answers.requests[0].title, "File Close") << c.what;
            EXPECT_EQ(answers.requests[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        }
        EXPECT_EQ(font.fileSaves, c.saves) << c.what;
        // Holds for Cancel too: the windows go first and the file's question comes last, so Cancel
        // no longer keeps them open.
        EXPECT_TRUE(closed(a) && closed(b)) << c.what;
        // Two and not three: the window of the other font is neither asked nor closed.
        EXPECT_EQ(AnswerFunction::totalAsked, 2) << "each window asked once";
        ASSERT_FALSE(elsewhere.guard.isNull());
        EXPECT_TRUE(elsewhere.guard->isVisible()) << c.what;
    }
}

TEST(CharacterMainWindow, ARefusingWindowStopsTheWalk)
{
    velmotest::isolateSettings();
    {
        // Yes to all, nothing to ask, Yes: all closed, then the file's question.
        EditFont font;
        font.setChangedFlag();
        // Three answers that all let the walk go on, so all three windows close and the file's
        // question follows once.
        Window a(&font, 0x8000), b(&font, 0), c(&font, 0x4000);
        ModalAnswers answers(QMessageBox::No);
        EXPECT_TRUE(QZYNffCharacterMainWindow::closeRequestAll(&font, nullptr));
        QApplication::processEvents();
        EXPECT_TRUE(closed(a) && closed(b) && closed(c));
        EXPECT_EQ(answers.requests.size(), 1u);
    }
    {
        // A refusal: that window stays, its stored answer cleared, no question.
        EditFont font;
        font.setChangedFlag();
        // The file is changed, so a question would be due; the refusal has to end the request
        // before it.
        Window a(&font, 0x10000);
        ModalAnswers answers(QMessageBox::No);
        EXPECT_FALSE(QZYNffCharacterMainWindow::closeRequestAll(&font, nullptr));
        QApplication::processEvents();
        ASSERT_FALSE(a.guard.isNull());
        EXPECT_TRUE(a.guard->isVisible());
        EXPECT_EQ(a.guard->lastCloseAnswer(), 0);
        EXPECT_TRUE(answers.requests.empty());
    }
    {
        // Beside a window with nothing to ask: false, the refusing one stays.
        EditFont font;
        // This file is unchanged, so the false result comes from the refusing window alone. What
        // becomes of d is not checked.
        Window d(&font, 0), e(&font, 0x10000);
        ModalAnswers answers(QMessageBox::No);
        EXPECT_FALSE(QZYNffCharacterMainWindow::closeRequestAll(&font, nullptr));
        QApplication::processEvents();
        ASSERT_FALSE(e.guard.isNull());
        EXPECT_TRUE(e.guard->isVisible());
        EXPECT_TRUE(answers.requests.empty());
    }
}

// ---------------------------------------------------------------- the program's glyph editor window

TEST(VelmoCharacterMainWindow, RegistersTheFilledRowsInOrder)
{
    velmotest::isolateSettings();
    isolateSettings();
    VelmoCharacterMainWindow w;
    EXPECT_EQ(QZYNEditorFunction::docksMenuPath, (QStringList{"&View", "Dock Widgets"}));
    EXPECT_EQ(QZYNEditorFunction::toolsMenuPath, (QStringList{"&View", "Tool Bars"}));
    QStringList expected, got;
    const char *names[] = {"QZYNFuncMenuSetup", "QZYNffFuncCoordinates", "QZYNFuncCrossHairs", "QZYNffFuncDockView",
                           "QZYNffFuncPointList", "QZYNffFuncCharsetUpdate", "QZYNffFuncImport",
                           "QZYNffFuncExport", "QZYNffFuncPrint", "QZYNffFuncMainWindowTitleSetup",
                           "QZYNffFuncCharEdit", "QZYNffFuncCharNew", "QZYNffFuncCharSetup", "QZYNFuncView",
                           "QZYNffFuncCharEncoding", "QZYNffFuncCharFitInView", "QZYNffFuncCharMeasure",
                           "GridFunction", "QZYNffFuncGuidelines", "QZYNffFuncCharAffineTransform",
                           "QZYNffFuncCharItalic", "QZYNffFuncCharFold", "QZYNffFuncCharHl", "QZYNffFuncCharCn",
                           "QZYNffFuncCharTDiscon", "QZYNffFuncCharXDiscon", "QZYNffFuncCharIDiscon",
                           "QZYNffFuncCharImprove", "QZYNffFuncCharSenseOfRotation",
                           "QZYNffFuncCharContourSequence", "QZYNffFuncCharMerge", "QZYNffFuncCharHinting",
                           "QZYNffFuncCharReview", "QZYNffFuncCharQuickMode", "QZYNffFuncCharDigitize", "QZYNffFuncSmf",
                           "QZYNffFuncCharDup",
                           "QZYNffFuncCharRounding", "QZYNffFuncCharStemAdjust", "QZYNffFuncCharCrop",
                           "QZYNffFuncCharConstruct", "QZYNffFuncChannelize", "QZYNffFuncGlAdjust", "QZYNffFuncCharInterpol", "QZYNffFuncCharSelect", "QZYNffFuncCharShift", "QZYNffFuncCharMetrics",
                           "QZYNffFuncCharBkg"};
    // The observers of the mouse after the menu setup (row 1), the further
    // tools after the digitizer (row 31) and before the selection function
    // (row 32); without them the 35 rows in their order.
    const QStringList observers = {"QZYNffFuncCoordinates", "QZYNFuncCrossHairs", "QZYNffFuncDockView",
                                   "QZYNffFuncPointList", "QZYNffFuncSmf", "QZYNffFuncCharDup"};
    const QStringList further = observers + QStringList{"QZYNffFuncCharRounding", "QZYNffFuncCharStemAdjust",
                                 "QZYNffFuncCharCrop", "QZYNffFuncCharConstruct", "QZYNffFuncChannelize",
                                 "QZYNffFuncGlAdjust", "QZYNffFuncCharInterpol"};
    // An assertion that stops the test, since the loop below indexes names up to FunctionCount and
    // would read past its end if the array were shorter.
    ASSERT_EQ(int(std::size(names)), VelmoCharacterMainWindow::FunctionCount);
    QStringList own;
    for (const char *n : names)
        if (!further.contains(n))
            own << n;
    ASSERT_EQ(own.size(), 35);
    // The list counts from 0 and the rows from 1, so index 30 is row 31.
    EXPECT_EQ(own.at(30), "QZYNffFuncCharDigitize");
    EXPECT_EQ(own.at(31), "QZYNffFuncCharSelect");
    // Checks that each row has its class name in the right place and a maker. Only rows with a
    // maker go into expected, so the later comparison still makes sense if one is empty.
    for (int i = 0; i < VelmoCharacterMainWindow::FunctionCount; ++i) {
        EXPECT_STREQ(VelmoCharacterMainWindow::functionTable[i].className, names[i]) << i;
        EXPECT_NE(VelmoCharacterMainWindow::functionTable[i].make, nullptr) << "row " << i + 1 << " empty: " << names[i];
        if (VelmoCharacterMainWindow::functionTable[i].make)
            expected << names[i];
    }
    const QList<QZYNEditorFunction *> fns = w.editor()->functions();
    for (int i = 0; i < fns.size(); ++i) {
        // The name comes from the object actually built, so a row whose name and maker don't
        // belong together is found too.
        got << fns[i]->metaObject()->className();
        // Functions are numbered from 1 in the order of registration.
        EXPECT_EQ(fns[i]->number(), i + 1);
        EXPECT_EQ(fns[i]->editor(), w.editor());
    }
    EXPECT_EQ(got, expected);
    // The rows built so far are registered.
    for (const char *built : {"QZYNFuncMenuSetup", "QZYNffFuncCharsetUpdate", "QZYNFuncView"})
        EXPECT_TRUE(expected.contains(built)) << built;
    for (const char *built : {"QZYNffFuncCharEdit", "QZYNffFuncCharNew", "QZYNffFuncCharEncoding",
                              "QZYNffFuncCharFitInView", "QZYNffFuncCharSelect", "QZYNffFuncCharShift"})
        EXPECT_TRUE(expected.contains(built)) << built;
    for (const char *built : {"QZYNffFuncPrint", "QZYNffFuncMainWindowTitleSetup", "QZYNffFuncCharSetup",
                              "QZYNffFuncCharMetrics"})
        EXPECT_TRUE(expected.contains(built)) << built;
    for (const char *built : {"QZYNffFuncImport", "QZYNffFuncExport", "QZYNffFuncCharHinting", "QZYNffFuncCharReview"})
        EXPECT_TRUE(expected.contains(built)) << built;
    // Character functions are bound to the scene's item.
    auto *update = qobject_cast<QZYNffCharacterFunction *>(fns[1]);
    // Index 1 is the second row, QZYNffFuncCoordinates; the cast is null if it isn't a character
    // function.
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->characterItem(), w.characterItem());
    // The scene rectangle and the coordinate grid behind, the cross hairs in front.
    EXPECT_EQ(w.characterScene()->backgroundItems().size(), 2);
    EXPECT_EQ(w.characterScene()->foregroundItems().size(), 1);
    // The menu-setup function's menus.
    QStringList menus;
    for (QAction *a : w.menuBar()->actions())
        menus << a->text();
    EXPECT_TRUE(menus.contains("&File") && menus.contains("&Edit") && menus.contains("&View")) << menus.join(",").toStdString();
}

namespace {

// One line an entry: its text, shortcut, state and, indented below it, a
// submenu's entries; a widget in a tool bar by its class.
QString entryLine(QAction *a, const QString &indent)
{
    // A separator has neither text nor state, so it ends here as a plain dashed line.
    if (a->isSeparator())
        return indent + "----";
    QString s = indent;
    // A widget action without a default widget falls through to its text. The page number field of
    // the edit bar, for one, appears as <QLineEdit>.
    if (auto *wa = qobject_cast<QWidgetAction *>(a); wa && wa->defaultWidget())
        s += QString("<%1>").arg(wa->defaultWidget()->metaObject()->className());
    else
        s += a->text();
    // The portable form doesn't depend on platform or language. A sequence of keys is joined by
    // commas, as in [H, L].
    if (!a->shortcut().isEmpty())
        s += " [" + a->shortcut().toString(QKeySequence::PortableText) + "]";
    if (!a->isEnabled())
        s += " disabled";
    // Only checkable entries get on or off, so an entry without either is a plain command. The
    // order is fixed: disabled, on or off, hidden.
    if (a->isCheckable())
        s += a->isChecked() ? " on" : " off";
    if (!a->isVisible())
        s += " hidden";
    return s;
}

// Goes depth first, with two more spaces for each level: &View has two, C&oordinates four and
// &Mouse Meter six. The lines are appended to out, so several lists can share it.
void listEntries(QStringList &out, const QList<QAction *> &actions, const QString &indent)
{
    for (QAction *a : actions) {
        out << entryLine(a, indent);
        if (a->menu())
            listEntries(out, a->menu()->actions(), indent + "  ");
    }
}

// The menu bar, every tool bar and every tool box of the window, in order.
QString windowEntries(QMainWindow &w)
{
    QStringList out;
    out << "menu bar";
    listEntries(out, w.menuBar()->actions(), "  ");
    // Only the window's direct children, so a tool bar nested inside another widget is not listed
    // as one of the window's.
    for (QToolBar *bar : w.findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        out << "tool bar " + bar->windowTitle();
        listEntries(out, bar->actions(), "  ");
    }
    // Searched at any depth, unlike the tool bars. A box is named by its parent's window title, so
    // each box needs a parent widget.
    for (QZYNToolBox *box : w.findChildren<QZYNToolBox *>()) {
        out << "tool box " + box->parentWidget()->windowTitle();
        listEntries(out, box->actions(), "  ");
    }
    return out.join('\n');
}

// The glyph editor's entries with a font open: every menu, tool bar and
// tool box with its texts, order, shortcuts and states; the glyph set
// menu's entries are the font's (the test program has no node dictionary
// to name its encodings).
const char *const editorEntries = R"(menu bar
  &File
    &Import ... [Ctrl+Alt+Shift+O]
    E&xport ... [Ctrl+Alt+Shift+S]
    &Print ... [Ctrl+P]
    &Save [Ctrl+S]
    Pre&ferences ... [Ctrl+,]
    &Messages ... [Ctrl+L]
    Clipboar&d ... [Ctrl+Alt+V]
  &Edit
    Revert to Saved [Ctrl+Alt+Z] disabled
    Undo [Ctrl+Z] disabled
    Redo [Ctrl+Y] disabled
    &Delete [Backspace] disabled
    Cu&t [Ctrl+X] disabled
    &Copy [Ctrl+C] disabled
    P&aste [Ctrl+V] disabled
    Paste && Shift [Ctrl+Shift+V] disabled
    &Previous [Ctrl+Left]
    &Next [Ctrl+Right]
    N&ew [Ctrl+N]
    Duplicate [Ctrl+Shift+C]
    Select All [Ctrl+A]
    Select Points [1] on
    Select Contours [2] off
    Select Contour Groups [3] off
    Select Character [4] off
    Swap Background [/] disabled
  &View
    C&oordinates
      &Mouse Meter off
      &Grid off
      Cross Hairs off
    Tool Bars
      View on
      File on
      Edit on
      Selection on
    Dock Widgets
      Magnifying View on
      Point List on
      Properties on
      Tools on
    Display Options
      Image [,, I] on
      Outline [,, O] on
      Points [,, P] on
      Point Indices [,, N] off
      Contour Indices [,, M] off
      Baseline [,, 0] on
      hhea asc/dsc [,, 1] on
      typo asc/dsc [,, 2] off
      win asc/dsc [,, 3] off
      Hints [,, E] off
      Winding Fill [,, F] off
      Inflections [,, S] off
      Flat Curves [,, L] off
      V-Stems [,, V] off
      H-Stems [,, H] off
      D-Stems [,, D] off
      C-Stems [,, C] off
      V-Guidelines [,, Y] off
      H-Guidelines [,, X] off
      Grid [,, G] off
      G-Guidelines [,, Z] off
      Background [,, B] off
      2nd Options [+] off
    Glyph Set
@glyph set@
    Character Number disabled hidden
      &Decimal [0, D] on
      &Hexadecimal [0, X] off
      &Composite [0, C] off
    &Reset [F5]
  &Tools
    &Zoom [Ctrl+U] off
    &Scroll by Hand [Ctrl+Space] off
    Measure [=] off
    Grid [#] off
    Guidelines [|] off
    &Scale [S] off
    &Rotate [R] off
    &Affine Transformation [A] off
    Italization [Ctrl+I] off
    Mirror and Fold [F] off
    Hidden Lines [H, L] off
    Contouring [C, N] off
    T-Disconnector [T] off
    X-Disconnector [X] off
    I-Disconnector [I] off
    Improve ... [$] off
    Sense of &Rotation [.] off
    Sequence of Points / Contours [:] off
    Merge [M] off
    Character Hinting [!] off
    Review Changes [?] off
    Quick Mode [Q] off
    Digitize [^] off
    Rounding [O] off
    Stem Adjustment [Ctrl+B] off
    Crop [C, R] off
    Construction [K] off
    Channelize [C, H] off
    Adjust to Guidelines [G] off
    Interpolation [%] off
    Shift [<] on
    Shift Smooth [>] off
    Background Glyph [B] off
tool bar View
  &Mouse Meter off
  &Grid off
  Cross Hairs off
tool bar File
  &Import ... [Ctrl+Alt+Shift+O]
  E&xport ... [Ctrl+Alt+Shift+S]
  &Print ... [Ctrl+P]
  &Save [Ctrl+S]
  Pre&ferences ... [Ctrl+,]
  &Messages ... [Ctrl+L]
  Clipboar&d ... [Ctrl+Alt+V]
tool bar Edit
  Revert to Saved [Ctrl+Alt+Z] disabled
  Undo [Ctrl+Z] disabled
  Redo [Ctrl+Y] disabled
  Cu&t [Ctrl+X] disabled
  &Copy [Ctrl+C] disabled
  P&aste [Ctrl+V] disabled
  Paste && Shift [Ctrl+Shift+V] disabled
  &Previous [Ctrl+Left]
  <QLineEdit>
  &Next [Ctrl+Right]
  N&ew [Ctrl+N]
  Duplicate [Ctrl+Shift+C]
  Swap Background [/] disabled
tool bar Selection
  Select Points [1] on
  Select Contours [2] off
  Select Contour Groups [3] off
  Select Character [4] off
tool box Tools
  &Zoom [Ctrl+U] off
  &Scroll by Hand [Ctrl+Space] off
  Measure [=] off
  Grid [#] off
  Guidelines [|] off
  &Scale [S] off
  &Rotate [R] off
  &Affine Transformation [A] off
  Italization [Ctrl+I] off
  Mirror and Fold [F] off
  Hidden Lines [H, L] off
  Contouring [C, N] off
  T-Disconnector [T] off
  X-Disconnector [X] off
  I-Disconnector [I] off
  Improve ... [$] off
  Sense of &Rotation [.] off
  Sequence of Points / Contours [:] off
  Merge [M] off
  Character Hinting [!] off
  Review Changes [?] off
  Quick Mode [Q] off
  Digitize [^] off
  Rounding [O] off
  Stem Adjustment [Ctrl+B] off
  Crop [C, R] off
  Construction [K] off
  Channelize [C, H] off
  Adjust to Guidelines [G] off
  Interpolation [%] off
  Shift [<] on
  Shift Smooth [>] off
  Background Glyph [B] off)";

// What a window keeps once every function has taken its entries out: the
// tool bars, emptied, and their toggles.
const char *const editorEntriesTakenOut = R"(menu bar
  &View
    Tool Bars
      View on
      File on
      Edit on
      Selection on
tool bar View
tool bar File
tool bar Edit
tool bar Selection)";

} // namespace

TEST(VelmoCharacterMainWindow, MenusToolBarsAndToolBoxesWithAFontOpen)
{
    // Six spaces, as the entry stands in a submenu of &View. Fonts repeat the line once for each
    // encoding without a name.
    const QString unnamed = "      node dictionary is empty off";
    struct Case
    {
        const char *font;
        // The complete lines, indentation included, that take the place of the glyph set mark in
        // the expected text.
        QStringList glyphSet;
    };
    const Case cases[] = {
        {"DejaVuSans.ttf", QStringList{"      Glyph Index (GID) on"} + QVector<QString>(5, unnamed).toList()},
        {"FreeSerif.otf", QStringList{"      Glyph Index (GID) on"} + QVector<QString>(5, unnamed).toList()},
        {"NotoSansCJK-Regular.ttc",
         QStringList{"      Glyph Index (GID) on", "      Character Identifier (CID) off"} +
             QVector<QString>(6, unnamed).toList()},
    };
    for (const Case &c : cases) {
        isolateSettings();
        // Declared before the window, so the font is still there when the window is destroyed.
        std::unique_ptr<QZYNffOTF> font;
        captureOut([&] { font.reset(new QZYNffOTF(QString::fromStdString(fontPath(c.font)), 1)); });
        VelmoCharacterMainWindow w;
        captureOut([&] {
            w.setFontInfo(font.get(), 0);
            w.setCharInfo(36);
        });
        w.show();
        // The listing depends on the window being shown: a tool bar's toggle is on only while the
        // bar is visible.
        QApplication::processEvents();
        const QString expected = QString(editorEntries).replace("@glyph set@", c.glyphSet.join('\n'));
        EXPECT_EQ(windowEntries(w).toStdString(), expected.toStdString()) << c.font;
        // With true the functions take their entries out again. The tool bars and their toggles
        // remain, while the tool box and the other menus are gone from the listing.
        w.editor()->updateMainWindow(&w, true);
        QApplication::processEvents();
        EXPECT_EQ(windowEntries(w).toStdString(), editorEntriesTakenOut) << c.font;
    }
}

TEST(VelmoCharacterMainWindow, CopyOptionsOfAFontDisplay)
{
    isolateSettings();
    std::unique_ptr<QZYNffOTF> font;
    captureOut([&] { font.reset(new QZYNffOTF(QString::fromStdString(fontPath("DejaVuSans.ttf")), 1)); });
    VelmoCharacterMainWindow w;
    captureOut([&] {
        w.setFontInfo(font.get(), 0);
        w.setCharInfo(36);
    });
    auto *update = qobject_cast<QZYNffCharacterFunction *>(w.editor()->functions().at(1));
    ASSERT_NE(update, nullptr);
    // The spy keeps signal arguments as QVariant values, so the pointer type has to be registered
    // before the spy is made.
    qRegisterMetaType<QZYNffCharacterItem *>();
    QSignalSpy edits(update, SIGNAL(characterChanged(QZYNffCharacterItem *)));
    const int flags = w.characterItem()->settings.showflags();
    // The two switches at the end choose what is copied: the third argument the show flags, the
    // fourth the encoding. With both off the values given before them have no effect and no edit
    // is signalled.
    w.copyOptions(0x3, 0, false, false);
    EXPECT_EQ(edits.count(), 0) << "no edit started";
    EXPECT_EQ(w.characterItem()->settings.showflags(), flags);
    w.copyOptions(0x3, 0, false, true);
    EXPECT_EQ(edits.count(), 1);
    EXPECT_EQ(w.characterItem()->settings.showflags(), flags) << "only the encoding";
    EXPECT_EQ(update->itemCharset().encodingIndex(), 0u);
    // Both switches on: the flags become exactly 0x3, replacing the old ones rather than adding to
    // them, and the encoding -1 arrives as NoIndex.
    w.copyOptions(0x3, -1, true, true);
    EXPECT_EQ(w.characterItem()->settings.showflags(), 0x3);
    EXPECT_EQ(update->itemCharset().encodingIndex(), QZYNff::NoIndex);
}

} // namespace test_charactereditor
} // namespace

#include "test_charactereditor.moc"
