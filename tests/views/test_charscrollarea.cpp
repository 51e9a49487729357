// The one-glyph scroll area: its defaults, the GID and its signal, labels
// by name or code in either order, the pixel size keeping the view point,
// show flags given whole to the record, and reloads for the changes of the
// file that concern the glyph.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "glyphcellfixture.h"
#include "qzynffcharacter.h"
#include "qzynffcharscrollarea.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_charscrollarea {

using namespace velmotest;
using namespace glyphcelltest;

class CharScrollAreaTest : public ::testing::Test
{
protected:
    void SetUp() override { isolateSettings(); }
};

TEST_F(CharScrollAreaTest, GidAndLabels)
{
    QZYNffCharScrollArea a;
    QZYNffTextWidget *t = a.textWidget();
    EXPECT_EQ(t->centring, 3u);
    EXPECT_EQ(t->defaultOpacity, 255);
    EXPECT_EQ(t->defaultShowFlags, 0x204091);
    EXPECT_EQ(a.GID(), -1);
    EXPECT_EQ(a.pixelSize(), 0);
    QSignalSpy gids(&a, SIGNAL(gidChanged(int)));
    a.setCharInfo(QZYNff::NoIndex);
    EXPECT_EQ(gids.count(), 0);
    a.setGlyphName("x");
    a.setGlyphCode(1, 0, 2, 0, true);
    EXPECT_TRUE(t->chars.isEmpty());
    a.setCharInfo(5);
    ASSERT_EQ(gids.count(), 1);
    EXPECT_EQ(gids.at(0).at(0).toInt(), 5);
    EXPECT_EQ(a.GID(), 5);
    EXPECT_EQ(a.pixelSize(), 64);
    EXPECT_EQ(t->chars.first().opacity, 255);
    a.setCharInfo(5);
    EXPECT_EQ(gids.count(), 1);
    a.setCharInfo(QZYNff::NoIndex);
    ASSERT_EQ(gids.count(), 2);
    EXPECT_EQ(gids.at(1).at(0).toInt(), -1);
    EXPECT_EQ(t->chars.size(), 1);
    // Name then code: labelled by the code; code then name: by the name.
    a.setGlyphName("A");
    a.setGlyphCode(0x41, 0, 2, 0, true);
    EXPECT_EQ(t->chars.first().codeWidth, 2);
    EXPECT_EQ(t->chars.first().name, "A");
    a.setGlyphCode(0x41, 0, 2, 0, true);
    a.setGlyphName("B");
    EXPECT_EQ(t->chars.first().codeWidth, 0);
    EXPECT_EQ(t->chars.first().code, 0u);
    EXPECT_EQ(t->chars.first().name, "B");
}

TEST_F(CharScrollAreaTest, PixelSizeAndShowFlags)
{
    QZYNffCharScrollArea empty;
    empty.setPixelSize(100);
    EXPECT_EQ(empty.textWidget()->defaultSize, 100);
    EXPECT_EQ(empty.pixelSize(), 0);
    empty.setShowOutline(true);
    EXPECT_EQ(empty.textWidget()->defaultShowFlags, 0x204093);

    QZYNffCharScrollArea a;
    QZYNffTextWidget *t = a.textWidget();
    a.setFontInfo(&sharedFont("DejaVuSans.ttf"));
    a.setCharInfo(36);
    t->viewPointX = 30;
    t->viewPointY = -11;
    a.setPixelSize(128);
    EXPECT_EQ(t->viewPointX, 60);
    EXPECT_EQ(t->viewPointY, -22);
    EXPECT_EQ(a.pixelSize(), 128);
    EXPECT_EQ(t->chars.first().ySize, 128);
    // The record takes the new default flags whole.
    QZYNffTextCharInfo r = t->chars.first();
    r.showFlags = 0x204091 | 0x8 | 0x2;
    t->replaceTextChar(0, r);
    a.setShowOutline(false);
    EXPECT_EQ(t->defaultShowFlags, 0x204091);
    EXPECT_EQ(t->chars.first().showFlags, 0x204091);
    a.setShowFontBox(false);
    EXPECT_EQ(t->chars.first().showFlags, 0x200001);
    a.changeShowFlags(0x7);
    EXPECT_EQ(t->chars.first().showFlags, 0x7);
    QZYNCharSettings cs;
    a.setShowFlags(cs);
    EXPECT_EQ(t->chars.first().showFlags, cs.showflags());
}

TEST_F(CharScrollAreaTest, ReloadsForChangesThatConcernTheGlyph)
{
    QZYNffOTF &f = sharedFont("DejaVuSans.ttf");
    QZYNffCharScrollArea a;
    QZYNffTextWidget *t = a.textWidget();
    a.setFontInfo(&f);
    a.setCharInfo(7);
    const std::string own = f.index2path(0, ZYNGlyphIndex(7));
    struct Case
    {
        std::string path;
        bool reloads;
    } cases[] = {{"/OTF", true},
                 {"/TTC/OTF2", true},
                 {"/OTF/head/Struct/yMax", true},
                 {own, true},
                 {own + "/x", false},
                 {"/OTF/hmtx/List#7/lsb", true},
                 {"/OTF/vmtx/List#7", true},
                 {"/OTF/hmtx/List#8", false},
                 {"/OTF/hmtx/List#4294967303", false},
                 {"/OTF/name/List#7", false}};
    for (const Case &c : cases) {
        // A mark on the cached character model: a reload makes a new one.
        t->clearTextCharAnchors(7);
        t->addTextCharAnchor(7, 1, 2, 3, 4, 0);
        a.watchFormat(c.path.c_str());
        QZYNffCharacter *ch = t->getChar(7, false);
        ASSERT_NE(ch, nullptr);
        EXPECT_EQ(ch->anchors.empty(), c.reloads) << c.path;
        EXPECT_EQ(a.GID(), 7);
    }
    EXPECT_GT(inkPixels(*t), 100);
}

} // namespace test_charscrollarea
} // namespace
