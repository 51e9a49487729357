// The line edit with its own value mediator on value nodes of a copy of
// DejaVuSans: unbound it shows "none" and is disabled; bound it shows the
// stored value and writes what is typed; an expected value is red and read
// only until a mouse press drops it (unchecked(false)) or the page applies
// it (unchecked(true)); a change of the node drops a pending value.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "qzynffotf.h"
#include "qzynffvalue.h"
#include "qzynffxlineedit.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_xlineedit {

using namespace velmotest;

namespace {

QColor textColor(QLineEdit *e)
{
    return e->palette().color(QPalette::Active, QPalette::Text);
}

} // namespace

class XLineEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        isolateSettings();
        file = std::make_unique<QZYNffOTF>(copyFont("DejaVuSans.ttf", "xlineedit.ttf"), 0);
        edit.resize(120, 30);
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    }
    void bind(const char *path)
    {
        QZYNffXNode h;
        h.moveOP(file.get(), path);
        edit.mediator.plugNode(h);
        edit.mediator.resetPlugs();
    }
    std::unique_ptr<QZYNffOTF> file;
    QZYNffXLineEdit edit{nullptr};
};

TEST_F(XLineEditTest, UnboundAndMissingNodesShowNone)
{
    EXPECT_EQ(edit.text(), "none");
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_EQ(edit.mediator.validator().type(), 1);
    EXPECT_EQ(edit.mediator.state(), 0u);
    // A press on an edit without a pending value emits nothing.
    QSignalSpy spy(&edit.mediator, SIGNAL(unchecked(bool)));
    QTest::mouseClick(&edit, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 0);
    bind("/OTF/vhea/Struct/advanceHeightMax");
    EXPECT_EQ(edit.text(), "none");
    EXPECT_FALSE(edit.isEnabled());
}

TEST_F(XLineEditTest, BoundEditShowsAndWritesTheValue)
{
    bind("/OTF/head/Struct/unitsPerEm");
    EXPECT_EQ(edit.text(), "2048");
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, "1000");
    EXPECT_EQ(textColor(&edit), QColor(Qt::red));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(file->findValue("/OTF/head/Struct/unitsPerEm"), "1000");
    EXPECT_EQ(textColor(&edit), QColor(Qt::black));
    EXPECT_TRUE(file->changed());
}

TEST_F(XLineEditTest, PressDropsTheExpectedValue)
{
    bind("/OTF/head/Struct/unitsPerEm");
    QSignalSpy spy(&edit.mediator, SIGNAL(unchecked(bool)));
    EXPECT_FALSE(edit.mediator.checkValue("2048"));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(edit.mediator.checkValue("1024"));
    EXPECT_EQ(edit.text(), "1024");
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_EQ(textColor(&edit), QColor(Qt::red));
    QTest::mouseClick(&edit, Qt::LeftButton);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FALSE(spy.at(0).at(0).toBool());
    EXPECT_EQ(edit.text(), "2048");
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_EQ(textColor(&edit), QColor(Qt::black));
    EXPECT_EQ(file->findValue("/OTF/head/Struct/unitsPerEm"), "2048");
    QTest::mouseClick(&edit, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);

    // Applying writes the pending value.
    EXPECT_TRUE(edit.mediator.checkValue("1024"));
    edit.mediator.uncheck(true);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(1).at(0).toBool());
    EXPECT_EQ(file->findValue("/OTF/head/Struct/unitsPerEm"), "1024");
    EXPECT_EQ(edit.text(), "1024");
}

TEST_F(XLineEditTest, NodeChangeDropsThePendingValue)
{
    bind("/OTF/head/Struct/unitsPerEm");
    EXPECT_TRUE(edit.mediator.checkValue("1000"));
    QSignalSpy spy(&edit.mediator, SIGNAL(unchecked(bool)));
    auto *v = qobject_cast<QZYNffValue *>(file->findNode("/OTF/head/Struct/unitsPerEm"));
    ASSERT_NE(v, nullptr);
    v->changeVal(QStringLiteral("512"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FALSE(spy.at(0).at(0).toBool());
    EXPECT_EQ(edit.text(), "512");
    EXPECT_FALSE(edit.isReadOnly());
}

} // namespace test_xlineedit
} // namespace
