// Font info binding: binding to a file and font, notifications, fallbacks
// and the file going away.
#include <gtest/gtest.h>

#include "qttesthelpers.h"
#include "qzynfffontinfo.h"
#include "qzynffotf.h"
#include "testnodes.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_fontinfo {

namespace {
struct Counting : QZYNffFontInfo
{
    int info = 0, index = 0;
    void onFontInfoChanged() override { ++info; }
    void onFontIndexChanged() override { ++index; }
};
} // namespace

TEST(FontInfo, BindingAndNotifications)
{
    QZYNffOTF a(QString::fromStdString(velmotest::fontPath("DejaVuSans.ttf")), 0);
    QZYNffOTF b(QString::fromStdString(velmotest::fontPath("FreeSerif.otf")), 0);
    Counting c;
    EXPECT_EQ(c.fontIndex(), QZYNff::NoIndex);
    EXPECT_EQ(c.unitsPerEm(), 1000.0);
    EXPECT_EQ(c.gid2index(zynGidNumber(0)), ZYNGlyphIndex::NoIndex);
    EXPECT_FALSE(c.gidExists(zynGidNumber(0)));
    EXPECT_TRUE(c.changeFontInfo(&a, 0));
    EXPECT_EQ(c.info, 1);
    EXPECT_EQ(c.index, 0);
    EXPECT_EQ(c.fontInterface(), static_cast<QZYNffFont *>(&a));
    EXPECT_FALSE(c.changeFontInfo(&a, 0));
    EXPECT_TRUE(c.changeFontInfo(&a, 1));
    EXPECT_EQ(c.index, 1);
    EXPECT_EQ(c.info, 1);
    EXPECT_TRUE(c.changeFontInfo(&b, 1));
    EXPECT_EQ(c.info, 2);
    EXPECT_EQ(c.index, 1);
    EXPECT_EQ(c.file(), &b);
    // The upright font's 'post' header answers through the binding.
    bool ok = false;
    EXPECT_EQ(c.italicAngle(&ok), 0.0);
    EXPECT_TRUE(ok);
    // FreeSerif's 'CFF ' node shows its glyph information list.
    EXPECT_NE(c.glyphXList().owner(), nullptr);

    Counting copy;
    copy = c;
    EXPECT_EQ(copy.file(), &b);
    c.changeFontInfo(nullptr, QZYNff::NoIndex);
    EXPECT_EQ(c.file(), nullptr);
    EXPECT_EQ(copy.file(), &b);
}

TEST(FontInfo, FileGoingAwayAndOtherFormats)
{
    Counting c;
    {
        QZYNffOTF *f = new QZYNffOTF(QString::fromStdString(velmotest::fontPath("DejaVuSans.ttf")), 0);
        c.changeFontInfo(f, 0);
        ASSERT_NE(c.fontInterface(), nullptr);
        delete f;
    }
    EXPECT_EQ(c.fontInterface(), nullptr);
    bool ok = true;
    EXPECT_EQ(c.italicAngle(&ok), 0.0);
    EXPECT_FALSE(ok);
    // A file node of a format without font interface.
    velmotest::TestFile t;
    c.changeFontInfo(&t, 0);
    EXPECT_EQ(c.fontInterface(), nullptr);
    EXPECT_EQ(c.unitsPerEm(), 1000.0);
}

} // namespace test_fontinfo
} // namespace
