// The glyph tool bases: a simple tool's action, its selection-mode range,
// activation, executability and the right-button release that runs it; a
// parameter tool and its page kept in step both ways (echoes end, equal
// values are not written); the page's Execute button following the tool;
// tool box pages and own docks made and removed with the action; a page that
// is closed stays and cancels the tool.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "characterfixture.h"
#include "qttesthelpers.h"
#include "qzyneditor.h"
#include "qzyneditormainwindow.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharacterscene.h"
#include "qzynfffuncchardocktool.h"
#include "qzynfffunccharpardocktool.h"
#include "qzynfffunccharsimpletool.h"
#include "qzynfunctionwidget.h"
#include "qzynparameterwidget.h"
#include "qzyntoolbox.h"
#include "viewsapp.h"

// Runs two small tools, one with a parameter record and one without, against a real scene, item
// and main window, and checks what their bases do with them. A value typed into a page goes
// through tellParameter and the page's signal to the tool, which stores it and signals back to the
// page; the round trip stops because an equal value is not written again. Each test builds its own
// scene, and the undo stack of character 3 serves as the count of tool runs. Pages are looked up
// through the tool box or dock of the window, so a window has to exist before a page is asked for.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_glyphtools {

// Two 32-bit fields leave no padding between or after them, so comparing the record byte by byte
// gives the same answer as comparing its fields. There are no initialisers: a local record holds
// nothing defined until PClear or an assignment fills it.
struct MoveP
{
    int32_t dx;
    int32_t dy;
};

} // namespace test_glyphtools
} // namespace

// The meta type is declared at global scope, where Qt's templates are.
Q_DECLARE_METATYPE(test_glyphtools::MoveP)

namespace {
namespace test_glyphtools {

using namespace velmotest;
using namespace charactertest;
using S = QZYNOutlineSelection;

namespace {

// Written by hand in the shape of a uic form: public widget pointers and a setupUi that fills
// them. The pointers are null until setupUi has run, and the widgets belong to the parent passed
// in.
struct UiMove
{
    QLineEdit *m_dx = nullptr;
    QPushButton *m_exec_button = nullptr;
    void setupUi(QWidget *w)
    {
        auto *l = new QVBoxLayout(w);
        m_dx = new QLineEdit(w);
        m_dx->setObjectName("m_dx");
        m_exec_button = new QPushButton("Execute", w);
        m_exec_button->setObjectName("m_exec_button");
        l->addWidget(m_dx);
        l->addWidget(m_exec_button);
    }
};

// A form without parameter fields and without an Execute button.
struct UiPlain
{
    QPushButton *m_go = nullptr;
    void setupUi(QWidget *w) { m_go = new QPushButton("Go", w); }
};

} // namespace

class MoveWidget : public QZYNParameterWidget<UiMove, MoveP>
{
    Q_OBJECT
public:
    explicit MoveWidget(QWidget *parent = nullptr) : QZYNParameterWidget(parent)
    {
        // QLineEdit emits editingFinished on Return or loss of focus, not on setText. So setP can
        // write the field without reporting it back, and the tests must call tellParameter
        // themselves after setText.
        connect(ui.m_dx, SIGNAL(editingFinished()), this, SLOT(tellParameter()));
        connect(ui.m_exec_button, SIGNAL(clicked()), this, SLOT(executeParameter()));
    }
    // Counts calls of setP, which lets a test tell a value written again from one left alone
    // because it was equal.
    int writes = 0;
    void tellP(const MoveP &p) override { emit parameterChanged(p); }
    // Fills dx only; dy stays as the caller's record has it. Text that is no number, an empty
    // field included, reads as 0, and checkP does not let the tool run with that.
    void getP(MoveP &p) override { p.dx = ui.m_dx->text().toInt(); }
    void setP(const MoveP &p) override
    {
        ++writes;
        ui.m_dx->setText(QString::number(p.dx));
    }

signals:
    void parameterChanged(const MoveP &p);

public slots:
    void setParameter(const MoveP &p) { setU(p); }
};

class PlainWidget : public QZYNFunctionWidget<UiPlain>
{
    Q_OBJECT
public:
    explicit PlainWidget(QWidget *parent = nullptr) : QZYNFunctionWidget(parent) {}
};

// Moves the selected points by its parameter; executable while dx is not 0.
class MoveTool : public QZYNffFuncCharParDockTool<MoveP, MoveWidget>
{
    Q_OBJECT
public:
    // An empty box name gives the tool a dock of its own instead of a page in a tool box. The
    // start value 10 is what a new page must show and how far the first run moves the points.
    MoveTool(QZYNffCharacterItem *item, const QString &box, int selMin, int selMax)
        : QZYNffFuncCharParDockTool(item, nullptr, nullptr)
    {
        current.dx = 10;
        setFunctionAttributes("&Move Test", QIcon(), 0, QStringList{"&Tools"}, box, "Transformation Actions",
                              S::SelMode(selMin), S::SelMode(selMax));
    }
    int updates = 0, cancels = 0, resets = 0;
    // Hands the outline back only if the transform reports success, and null otherwise.
    QZYNOutline *editOutline(QZYNOutline *o) override
    {
        return o->transformSelectedPoints(QTransform::fromTranslate(current.dx, current.dy), 0) ? o : nullptr;
    }
    // Uses the same values as isExecutable: -1 for may run, 0 for may not.
    int checkP() const override { return current.dx != 0 ? -1 : 0; }
    void updateP() override { ++updates; }
    void tellP(const MoveP &p) override { emit parameterChanged(p); }
    // Links both directions. The old-style macros match signatures as text, so signal and slot
    // must spell the parameter type alike.
    void connectW(MoveWidget *w) override
    {
        QZYN::updateConnection(w, SIGNAL(parameterChanged(const MoveP &)), this, SLOT(setParameter(const MoveP &)),
                               true);
        QZYN::updateConnection(this, SIGNAL(parameterChanged(const MoveP &)), w, SLOT(setParameter(const MoveP &)),
                               true);
    }
    void cancel() override { ++cancels; }
    void reset() override { ++resets; }

signals:
    void parameterChanged(const MoveP &p);

public slots:
    void setParameter(const MoveP &p) { setParameterValue(p); }
};

// Has no record, accepts every mode from SelNone to SelChar and names no tool box. With an empty
// text it gets no action at all.
class PlainTool : public QZYNffFuncCharDockTool<PlainWidget>
{
    Q_OBJECT
public:
    PlainTool(QZYNffCharacterItem *item, const QString &text) : QZYNffFuncCharDockTool(item, nullptr, nullptr)
    {
        setFunctionAttributes(text, QIcon(), 0, QStringList{"&Tools"}, QString(), "Transformation Actions",
                              S::SelNone, S::SelChar);
    }
    int connects = 0;
    void connectW(PlainWidget *) override { ++connects; }
};

namespace {

struct Rig
{
    explicit Rig(const QString &box = "Tools", int selMin = 1, int selMax = 4)
    {
        isolateSettings();
        item = scene.item;
        tool = new MoveTool(item, box, selMin, selMax);
        scene.addFunction(tool);
        // Loading is done after addFunction, so the tool is already in the scene when character 3
        // arrives. That index is also the one whose undo stack steps() counts.
        captureOut([&] {
            item->setFontInfo(&font, 0);
            item->setCharInfo(3);
        });
    }
    QZYNOutline *outline() { return tool->itemOutline(); }
    // Selects every point, from 0 to the last, or none, under the given mode; the outline needs at
    // least one point. The selection is set on the outline directly, so a test that wants the tool
    // to react calls itemUpdate afterwards.
    void select(int mode, bool points)
    {
        QZYNOutline *o = outline();
        o->setSelection(S(points ? ZYNPointSet(0, uint32_t(o->numberOfPoints() - 1)) : ZYNPointSet(), mode));
    }
    int steps() { return scene.editor()->undoStack().count(3); }
    // Sends the event to the scene, so it takes the same way to the tool as a real click and the
    // scene decides who gets it.
    void release(Qt::MouseButton button, bool *accepted = nullptr)
    {
        QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMouseRelease);
        e.setButton(button);
        e.setScenePos(QPointF(50, 50));
        QApplication::sendEvent(&scene, &e);
        if (accepted)
            *accepted = e.isAccepted();
    }

    // Declared before the scene and so destroyed after it: the item is given a pointer to this
    // font.
    FakeFont font;
    QZYNffCharacterScene scene;
    QZYNffCharacterItem *item = nullptr;
    MoveTool *tool = nullptr;
};

} // namespace

TEST(GlyphTools, ActionNameCaptionAndEmptyText)
{
    Rig r;
    ASSERT_NE(r.tool->toolAction(), nullptr);
    EXPECT_TRUE(r.tool->toolAction()->isCheckable());
    EXPECT_FALSE(r.tool->toolAction()->isChecked());
    EXPECT_EQ(r.tool->toolName(), "Move Test");
    EXPECT_EQ(r.tool->undoCaption(), "Move Test");
    EXPECT_FALSE(r.tool->sharedDockName());
    // Only the action is renamed here; that alone makes sharedDockName true.
    r.tool->toolAction()->setText("&Other");
    EXPECT_TRUE(r.tool->sharedDockName());
    EXPECT_FALSE(r.tool->activity() & QZYNEditorFunction::MouseRelease);

    PlainTool *empty = new PlainTool(r.item, QString());
    r.scene.addFunction(empty);
    EXPECT_EQ(empty->toolAction(), nullptr);
    EXPECT_EQ(empty->toolName(), "Simple Tool");
    EXPECT_TRUE(empty->activity() & QZYNEditorFunction::MouseRelease) << "no action: always takes releases";
    QZYNEditorMainWindow window(r.scene.editor());
    EXPECT_EQ(empty->connects, 0) << "a tool without action places nothing";
}

TEST(GlyphTools, ActivationClampsTheSelectionMode)
{
    struct Case
    {
        int min, max, mode, after;
    };
    // Mode 1 is below 2-4 and is raised to 2, mode 3 is above 1-1 and is lowered to 1, and mode 3
    // within 1-4 stays.
    const Case cases[] = {{2, 4, 1, 2}, {1, 1, 3, 1}, {1, 4, 3, 3}};
    for (const Case &c : cases) {
        Rig r("Tools", c.min, c.max);
        r.select(c.mode, true);
        r.tool->toolAction()->setChecked(true);
        EXPECT_EQ(r.tool->selMode(), c.after) << c.min << "-" << c.max << " on " << c.mode;
        EXPECT_TRUE(r.tool->activity() & QZYNEditorFunction::MouseRelease);
        r.tool->toolAction()->setChecked(false);
        EXPECT_FALSE(r.tool->activity() & QZYNEditorFunction::MouseRelease);
    }
}

TEST(GlyphTools, ExecutabilityFollowsSelectionAndParameters)
{
    {
        Rig r("Tools", 0, 4);
        r.select(1, false);
        EXPECT_EQ(r.tool->isExecutable(), -1) << "selMin 0: an empty selection will do";
    }
    Rig r("Tools", 1, 4);
    // The mode fits the range 1-4, but no point is selected, and with a selMin of 1 that is enough
    // to refuse.
    r.select(1, false);
    EXPECT_EQ(r.tool->isExecutable(), 0);
    QZYNEditorMainWindow window(r.scene.editor());
    auto *box = r.tool->findMainWindowToolBox(&window, "Tools");
    ASSERT_NE(box, nullptr);
    auto *page = dynamic_cast<MoveWidget *>(box->actionWidget(r.tool->toolAction()));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->ui.m_exec_button->isEnabled());
    r.tool->toolAction()->setChecked(true);
    r.select(1, true);
    r.scene.itemUpdate(r.item, QRectF(), false);
    EXPECT_EQ(r.tool->isExecutable(), -1);
    EXPECT_TRUE(page->ui.m_exec_button->isEnabled());
    // A parameter that does not allow running disables it again.
    page->ui.m_dx->setText("0");
    // The 0 travels from getP through the signal into the tool, where checkP now answers 0, and
    // the button follows.
    page->tellParameter();
    EXPECT_EQ(r.tool->parameter().dx, 0);
    EXPECT_FALSE(page->ui.m_exec_button->isEnabled());
}

TEST(GlyphTools, RightReleaseRunsTheActiveToolOnce)
{
    Rig r;
    r.select(1, true);
    bool accepted = true;
    r.release(Qt::RightButton, &accepted);
    EXPECT_EQ(r.steps(), 0) << "inactive: the release is not the tool's";
    r.tool->toolAction()->setChecked(true);
    // Read before the release, since the run moves the point: with dx 10 it must end at x0 + 10.
    const float x0 = r.outline()->buffer()->x[0];
    r.release(Qt::RightButton, &accepted);
    EXPECT_EQ(r.steps(), 1);
    EXPECT_EQ(r.scene.editor()->undoStack().top(3).text, "Move Test");
    EXPECT_FLOAT_EQ(r.outline()->buffer()->x[0], x0 + 10);
    QGraphicsSceneMouseEvent right(QEvent::GraphicsSceneMouseRelease);
    right.setButton(Qt::RightButton);
    // Calls the tool without the scene in between, so the accepted flag shows the tool's own
    // answer.
    r.tool->mouseReleaseEvent(&right);
    EXPECT_TRUE(right.isAccepted());
    EXPECT_EQ(r.steps(), 2);
    QGraphicsSceneMouseEvent left(QEvent::GraphicsSceneMouseRelease);
    left.setButton(Qt::LeftButton);
    r.tool->mouseReleaseEvent(&left);
    // A new event starts out accepted, so false here means that the tool ignored it.
    EXPECT_FALSE(left.isAccepted());
    r.release(Qt::LeftButton);
    EXPECT_EQ(r.steps(), 2);
}

// Unlike at activation, where the mode is clamped into the range, a checked tool gives way: mode 3
// is above its maximum of 2, so its action is unchecked and it stops taking releases.
TEST(GlyphTools, AModeOutsideTheRangeUnchecksTheTool)
{
    Rig r("Tools", 1, 2);
    r.select(1, true);
    r.tool->toolAction()->setChecked(true);
    ASSERT_TRUE(r.tool->toolAction()->isChecked());
    r.select(3, true); // another function's change
    r.scene.itemUpdate(r.item, QRectF(), false);
    EXPECT_FALSE(r.tool->toolAction()->isChecked());
    EXPECT_FALSE(r.tool->activity() & QZYNEditorFunction::MouseRelease);
}

TEST(GlyphTools, ParameterValuesInStepBothWays)
{
    Rig r;
    QZYNEditorMainWindow window(r.scene.editor());
    auto *box = r.tool->findMainWindowToolBox(&window, "Tools");
    ASSERT_NE(box, nullptr);
    auto *page = dynamic_cast<MoveWidget *>(box->actionWidget(r.tool->toolAction()));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ui.m_dx->text(), "10") << "a new page gets the tool's value";
    EXPECT_EQ(page->writes, 1);
    // Made again over a page that shows the value: not written.
    r.tool->makeWidget(box, r.tool->toolAction(), false);
    EXPECT_EQ(box->actionWidget(r.tool->toolAction()), page);
    EXPECT_EQ(page->writes, 1);
    // A page showing another value gets the tool's.
    page->ui.m_dx->setText("7");
    r.tool->makeWidget(box, r.tool->toolAction(), false);
    EXPECT_EQ(page->ui.m_dx->text(), "10");
    EXPECT_EQ(page->writes, 2);
    // The tool told twice the same value updates once; the page follows.
    const int updates = r.tool->updates;
    MoveP p{25, 0};
    r.tool->setParameter(p);
    r.tool->setParameter(p);
    EXPECT_EQ(r.tool->updates, updates + 1);
    EXPECT_EQ(page->ui.m_dx->text(), "25");
    // Typed into the page: the tool takes it, the echo ends.
    page->ui.m_dx->setText("40");
    // The tool takes 40, updates once and signals back; the page already shows 40, so the exchange
    // ends there.
    page->tellParameter();
    EXPECT_EQ(r.tool->parameter().dx, 40);
    EXPECT_EQ(r.tool->updates, updates + 2);
    // Execute and Reset reach the tool.
    r.select(1, true);
    r.tool->toolAction()->setChecked(true);
    QTest::mouseClick(page->ui.m_exec_button, Qt::LeftButton);
    EXPECT_EQ(r.steps(), 1);
    // Reset leaves an undo step of its own, which takes the count from 1 to 2.
    page->executeReset();
    EXPECT_EQ(r.tool->resets, 1);
    EXPECT_EQ(r.steps(), 2);
    // Removed with the tool's parts.
    r.tool->makeWidget(box, r.tool->toolAction(), true);
    EXPECT_EQ(box->actionWidget(r.tool->toolAction()), nullptr);
    EXPECT_EQ(r.tool->makeWidget(nullptr, r.tool->toolAction(), false), nullptr);
}

TEST(GlyphTools, ClosingThePageKeepsItAndCancels)
{
    Rig r;
    QZYNEditorMainWindow window(r.scene.editor());
    auto *box = r.tool->findMainWindowToolBox(&window, "Tools");
    auto *page = dynamic_cast<MoveWidget *>(box->actionWidget(r.tool->toolAction()));
    ASSERT_NE(page, nullptr);
    page->setObjectName("movepage");
    // A QPointer turns null when its object is deleted, so it can show that the page outlives the
    // close.
    QPointer<MoveWidget> guard(page);
    const std::string out = captureOut([&] { page->close(); });
    EXPECT_EQ(out, "close event for movepage\n");
    EXPECT_FALSE(guard.isNull());
    EXPECT_EQ(r.tool->cancels, 1);
    EXPECT_EQ(page->sizeHint(), page->layout()->minimumSize());
}

TEST(GlyphTools, OwnDockOnlyWhileChecked)
{
    Rig r{QString()};
    QZYNEditorMainWindow window(r.scene.editor());
    // Finds the dock by its title, which is the action's text without the ampersand. The cast on
    // the final null gives both returns the same type, as the lambda's deduced return type
    // requires.
    auto dockOf = [&]() {
        for (QDockWidget *d : window.findChildren<QDockWidget *>())
            if (d->windowTitle() == "Move Test")
                return d;
        return static_cast<QDockWidget *>(nullptr);
    };
    EXPECT_EQ(dockOf(), nullptr);
    r.tool->toolAction()->setChecked(true);
    QDockWidget *dock = dockOf();
    ASSERT_NE(dock, nullptr);
    auto *page = dynamic_cast<MoveWidget *>(static_cast<QZYNDockWidgetBase *>(dock)->contentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ui.m_dx->text(), "10");
    r.tool->toolAction()->setChecked(false);
    // Objects given to deleteLater go only when the event loop handles the request. No loop runs
    // here, so the pending deletions are delivered by hand before looking again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dockOf(), nullptr);

    // A page tool without record: its own dock, wired through connectW.
    auto *plain = new PlainTool(r.item, "&Plain");
    r.scene.addFunction(plain);
    // This tool joined after the window was made; checking its action must still build its dock
    // and call connectW.
    plain->toolAction()->setChecked(true);
    EXPECT_TRUE(r.tool->toolAction() && !r.tool->toolAction()->isChecked());
    EXPECT_GE(plain->connects, 1);
}

// Both tools name the same action group, "Transformation Actions", so checking the second unchecks
// the first.
TEST(GlyphTools, OneToolOfTheGroupChecked)
{
    Rig r;
    auto *other = new MoveTool(r.item, "Tools", 1, 4);
    r.scene.addFunction(other);
    r.tool->toolAction()->setChecked(true);
    other->toolAction()->setChecked(true);
    EXPECT_FALSE(r.tool->toolAction()->isChecked());
    EXPECT_TRUE(other->toolAction()->isChecked());
}

TEST(GlyphTools, RecordsCompareAndCopyByteForByte)
{
    MoveP a, b;
    // Both records are cleared first so that the comparison starts from defined, equal bytes.
    // PAssign takes the destination first: b receives the 3 from a.
    PClear(a);
    PClear(b);
    EXPECT_TRUE(PEqual(a, b));
    a.dx = 3;
    EXPECT_FALSE(PEqual(a, b));
    PAssign(b, a);
    EXPECT_TRUE(PEqual(a, b));
    PRelease(a);
}

} // namespace test_glyphtools
} // namespace

#include "test_glyphtools.moc"
