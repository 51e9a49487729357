// Value and comment mediators on real value nodes of a copy of DejaVuSans:
// what a bound line edit shows, typing (red, rejected keys undone with the
// cursor kept), Return applying the value, proposals that stay read-only
// until applied or dropped, format changes, read-only files and closing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "qzynffmediator.h"
#include "qzynffotf.h"
#include "qzynffvalue.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_mediator {

using namespace velmotest;

namespace {

QColor textColor(QLineEdit *e)
{
    return e->palette().color(QPalette::Active, QPalette::Text);
}

// A window with one line edit bound to path of file.
struct Bound
{
    Bound(QZYNffFile *file, const char *path)
    {
        edit = new QLineEdit(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        mediator = new QZYNffValueMediator(&window);
        QZYNffXNode h;
        h.moveOP(file, path);
        mediator->plugNode(h);
        mediator->plugWidget(edit);
        mediator->resetPlugs();
    }
    void show()
    {
        window.resize(240, 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        edit->setFocus();
    }
    QWidget window;
    QLineEdit *edit;
    QZYNffValueMediator *mediator;
};

} // namespace

class MediatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        isolateSettings();
        file = std::make_unique<QZYNffOTF>(copyFont("DejaVuSans.ttf", "mediator.ttf"), 0);
        upem = qobject_cast<QZYNffValue *>(file->findNode("/OTF/head/Struct/unitsPerEm"));
        ASSERT_NE(upem, nullptr);
    }
    std::unique_ptr<QZYNffOTF> file;
    QZYNffValue *upem = nullptr;
};

TEST_F(MediatorTest, BindingShowsTheValue)
{
    Bound b(file.get(), "/OTF/head/Struct/unitsPerEm");
    EXPECT_EQ(b.edit->text(), "2048");
    EXPECT_TRUE(b.edit->isEnabled());
    EXPECT_FALSE(b.edit->isReadOnly());
    EXPECT_EQ(b.mediator->state(), 0u);
    EXPECT_EQ(b.edit->cursorPosition(), 4);
    EXPECT_TRUE(b.edit->alignment() & Qt::AlignRight);
    EXPECT_EQ(b.mediator->validator().type(), upem->type());

    Bound none(file.get(), "/OTF/head/Struct/noSuchField");
    EXPECT_EQ(none.edit->text(), "none");
    EXPECT_FALSE(none.edit->isEnabled());
    Bound noval(file.get(), "/OTF/head/Struct");
    EXPECT_EQ(noval.edit->text(), "noval");
    EXPECT_TRUE(noval.edit->alignment() & Qt::AlignLeft);
}

TEST_F(MediatorTest, TypingReturnAndRejectedKeys)
{
    Bound b(file.get(), "/OTF/head/Struct/unitsPerEm");
    b.show();
    int changes = 0;
    QObject::connect(file.get(), QOverload<const char *>::of(&QZYNffFile::formatChanged), [&] { ++changes; });
    b.edit->setCursorPosition(2);
    QTest::keyClick(b.edit, Qt::Key_X);
    EXPECT_EQ(b.edit->text(), "2048");
    EXPECT_EQ(b.edit->cursorPosition(), 2); // same distance from the end
    EXPECT_TRUE(b.mediator->isChanged());
    EXPECT_EQ(textColor(b.edit), QColor(Qt::red));

    QTest::keyClick(b.edit, Qt::Key_End);
    QTest::keyClick(b.edit, Qt::Key_Backspace);
    QTest::keyClick(b.edit, Qt::Key_Backspace);
    QTest::keyClicks(b.edit, "00");
    EXPECT_EQ(b.edit->text(), "2000");
    EXPECT_EQ(upem->inumber(), 2048); // nothing applied yet
    EXPECT_FALSE(file->changed());
    QTest::keyClick(b.edit, Qt::Key_Return);
    EXPECT_EQ(upem->inumber(), 2000);
    EXPECT_TRUE(file->changed());
    EXPECT_GE(changes, 1);
    EXPECT_EQ(b.edit->text(), "2000");
    EXPECT_FALSE(b.mediator->isChanged());
    EXPECT_EQ(textColor(b.edit), QColor(Qt::black));
    saveShot(b.window, "mediator_applied");
}

TEST_F(MediatorTest, ProposalsAreReadOnlyUntilApplied)
{
    Bound b(file.get(), "/OTF/head/Struct/unitsPerEm");
    b.show();
    QSignalSpy unchecked(b.mediator, SIGNAL(unchecked(bool)));

    // The node's own value is no proposal.
    EXPECT_FALSE(b.mediator->checkValue("2048"));
    EXPECT_EQ(unchecked.count(), 0);
    EXPECT_EQ(textColor(b.edit), QColor(Qt::black));

    EXPECT_TRUE(b.mediator->checkValue("1000"));
    EXPECT_TRUE(b.mediator->isChecked());
    EXPECT_TRUE(b.edit->isReadOnly());
    EXPECT_EQ(b.edit->text(), "1000");
    EXPECT_EQ(textColor(b.edit), QColor(Qt::red));
    saveShot(b.window, "mediator_proposal");
    QTest::keyClick(b.edit, Qt::Key_Return);
    EXPECT_EQ(upem->inumber(), 2048);
    EXPECT_FALSE(file->changed());

    b.mediator->uncheck(true);
    EXPECT_EQ(upem->inumber(), 1000);
    EXPECT_TRUE(file->changed());
    EXPECT_FALSE(b.edit->isReadOnly());
    EXPECT_EQ(b.mediator->state(), 0u);
    EXPECT_EQ(textColor(b.edit), QColor(Qt::black));
    ASSERT_EQ(unchecked.count(), 1);
    EXPECT_EQ(unchecked.at(0).at(0).toBool(), true);

    // A proposal dropped shows the node's value again.
    EXPECT_TRUE(b.mediator->checkValue("1500"));
    b.mediator->uncheck(false);
    EXPECT_EQ(b.edit->text(), "1000");
    EXPECT_EQ(upem->inumber(), 1000);
    ASSERT_EQ(unchecked.count(), 2);
    EXPECT_EQ(unchecked.at(1).at(0).toBool(), false);
    // Equal text after a proposal ends it.
    EXPECT_TRUE(b.mediator->checkValue("1500"));
    EXPECT_FALSE(b.mediator->checkValue("1000"));
    EXPECT_EQ(unchecked.count(), 3);
    // Without a value node there is nothing to propose.
    Bound noval(file.get(), "/OTF/head/Struct");
    EXPECT_FALSE(noval.mediator->checkValue("1"));
}

TEST_F(MediatorTest, FormatChanges)
{
    Bound b(file.get(), "/OTF/head/Struct/unitsPerEm");
    b.show();
    QTest::keyClicks(b.edit, "7");
    EXPECT_TRUE(b.mediator->isChanged());
    // An unrelated path leaves the edit alone.
    file->findNode("/OTF/hhea/Struct")->changeValue("ascender", "1900", true);
    EXPECT_EQ(b.edit->text(), "20487");
    EXPECT_TRUE(b.mediator->isChanged());
    // A change of the node itself shows the new value.
    upem->changeVal("1024");
    EXPECT_EQ(b.edit->text(), "1024");
    EXPECT_FALSE(b.mediator->isChanged());
    // A change above the node while a proposal is shown drops the proposal.
    QSignalSpy unchecked(b.mediator, SIGNAL(unchecked(bool)));
    EXPECT_TRUE(b.mediator->checkValue("512"));
    emit file->formatChanged("/OTF/head");
    EXPECT_EQ(unchecked.count(), 1);
    EXPECT_EQ(b.edit->text(), "1024");
    EXPECT_FALSE(b.edit->isReadOnly());
}

TEST_F(MediatorTest, ReadOnlyFileAndClosing)
{
    QZYNffOTF ro(QString::fromStdString(fontPath("DejaVuSans.ttf")), 1);
    Bound b(&ro, "/OTF/head/Struct/unitsPerEm");
    EXPECT_EQ(b.edit->text(), "2048");
    EXPECT_FALSE(b.edit->isEnabled());
    EXPECT_EQ(textColor(b.edit), QColor(Qt::black));

    Bound c(file.get(), "/OTF/head/Struct/unitsPerEm");
    file.reset();
    c.mediator->resetPlugs();
    EXPECT_EQ(c.edit->text(), "none");
    EXPECT_FALSE(c.edit->isEnabled());
}

TEST_F(MediatorTest, EditDestroyedBeforeTheMediator)
{
    Bound b(file.get(), "/OTF/head/Struct/unitsPerEm");
    delete b.edit;
    upem->changeVal("1000");
    EXPECT_EQ(b.mediator->edit(), nullptr);
}

TEST_F(MediatorTest, CommentMediatorShowsTheDescription)
{
    NodeDictionary dict;
    QWidget w;
    auto *label = new QLabel(&w);
    auto *m = new QZYNffCommentMediator(&w);
    QZYNffXNode h;
    h.moveOP(file.get(), "/OTF/head/Struct/unitsPerEm");
    m->plugNode(h);
    m->plugWidget(label);
    m->resetPlugs();
    const QString d = QZYNff::nodeDescription(upem);
    EXPECT_FALSE(d.isEmpty());
    EXPECT_EQ(label->text(), d);
    label->setText("x");
    upem->changeVal("1000");
    EXPECT_EQ(label->text(), d);
    label->setText("x");
    file->findNode("/OTF/hhea/Struct")->changeValue("ascender", "1900", true);
    EXPECT_EQ(label->text(), "x");
}

} // namespace test_mediator
} // namespace
