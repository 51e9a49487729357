// Cell geometry and styles of the node table: metrics and fonts, value
// column widths measured from their samples, column placement, hit tests,
// cell rectangles and the text attributes of each kind of cell on real
// value nodes.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyleOptionHeader>

#include "testnodes.h"
#include "qzynffotf.h"
#include "qzynffsqueezeintree.h"
#include "qzynffvalue.h"
#include "qzynffwidget.h"
#include "qzynffxnode.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_widgetstyle {

using namespace velmotest;

namespace {

// The expected column width is the advance of the sample text plus the margin on both sides, so 10
// pixels more than the text with a margin of 5.
int sampleWidth(const QFont &font, const QString &sample, const QPaintDevice *device)
{
    return QFontMetrics(font, const_cast<QPaintDevice *>(device)).horizontalAdvance(sample) +
           2 * QZYNffWidget::LBXMargin;
}

// Sets the widths and nothing else; the x positions have to come from shiftXInfo() before hits or
// rectangles are asked for.
QList<QZYNffWidgetXInfo> columns(std::initializer_list<int> widths)
{
    QList<QZYNffWidgetXInfo> out;
    for (int w : widths) {
        QZYNffWidgetXInfo c;
        c.w = w;
        out << c;
    }
    return out;
}

// The painter's font as set (resolved against the device it paints on).
bool sameFont(const QFont &a, const QFont &b)
{
    return a.family() == b.family() && a.italic() == b.italic() && a.fixedPitch() == b.fixedPitch()
           && a.underline() == b.underline() && a.pointSizeF() == b.pointSizeF();
}

// The colour group is fixed to Active, so the result does not depend on whether the widget's
// window has the focus.
QColor textColor(const QPalette &p)
{
    return p.color(QPalette::Active, QPalette::WindowText);
}

} // namespace

TEST(WidgetStyle, MetricsFontsAndWidths)
{
    // The widget is built before the static metrics are read. It is also the device on which the
    // expected widths are measured, so both sides of a comparison use the same resolution.
    QZYNffWidget w;
    EXPECT_TRUE(QZYNffWidget::bStyleInited);
    EXPECT_EQ(QZYNffWidget::PadXY, 2);
    EXPECT_EQ(QZYNffWidget::LBXMargin, 5);
    EXPECT_EQ(QZYNffWidget::LBYMargin, 3);
    EXPECT_EQ(QZYNffWidget::LBHeight, QFontMetrics(QZYNffWidget::FLabel, &w).height());
    EXPECT_TRUE(QZYNffWidget::FNumber.fixedPitch());
    EXPECT_TRUE(QZYNffWidget::FComment.italic());
    EXPECT_TRUE(QZYNffWidget::FLink.underline());
    EXPECT_EQ(QZYNffWidget::NoValue, 0x7fffffff);
    EXPECT_STREQ(QZYNffWidget::HeaderID, "#h#");
    EXPECT_STREQ(QZYNffWidget::IndexID, "#i#");
    EXPECT_STREQ(QZYNffWidget::CommentID, "#c#");

    EXPECT_EQ(QZYNffWidget::wTypeAnyString,
              sampleWidth(QZYNffWidget::FLabel, " a reasonable length for any string value appearing in a line edit", &w));
    EXPECT_EQ(QZYNffWidget::wxTypeAnyString, QZYNffWidget::wTypeAnyString);
    EXPECT_EQ(QZYNffWidget::wxTypeFixedLengthString, QZYNffWidget::wTypeFixedLengthString);
    // The wx widths belong to the hexadecimal form, as the 0x samples show, and the w widths to
    // the decimal one. Strings, doubles and long dates have one width for both.
    EXPECT_EQ(QZYNffWidget::wTypeInt16, sampleWidth(QZYNffWidget::FNumber, " -00000", &w));
    EXPECT_EQ(QZYNffWidget::wxTypeInt16, sampleWidth(QZYNffWidget::FNumber, " 0x0000", &w));
    EXPECT_EQ(QZYNffWidget::wTypeUint24, sampleWidth(QZYNffWidget::FNumber, " 0000000", &w));
    EXPECT_EQ(QZYNffWidget::wxTypeUint32, sampleWidth(QZYNffWidget::FNumber, " 0x00000000", &w));
    EXPECT_EQ(QZYNffWidget::wTypeFixed, sampleWidth(QZYNffWidget::FNumber, " -00000.000", &w));
    EXPECT_EQ(QZYNffWidget::wxTypeDouble, QZYNffWidget::wTypeDouble);
    EXPECT_EQ(QZYNffWidget::wTypeLongDateTime, QZYNffWidget::wxTypeLongDateTime);
    // Type 1 is measured in the label font and types 2 to 19 in the number font. A type given the
    // wrong font would get a column that does not fit its text.
    for (int t = 1; t <= 19; ++t) {
        EXPECT_EQ(QZYNffWidget::typeWidth(t, false),
                  sampleWidth(t == 1 ? QZYNffWidget::FLabel : QZYNffWidget::FNumber, QZYNffWidget::typeSample(t, false), &w))
            << t;
        EXPECT_TRUE(QZYNffWidget::typeSample(t, true).startsWith(" ")) << t;
    }
    // The types on either side of the range 1 to 19 fall back to the long date width, whatever the
    // hexadecimal flag says.
    EXPECT_EQ(QZYNffWidget::typeWidth(0, false), QZYNffWidget::wxTypeLongDateTime);
    EXPECT_EQ(QZYNffWidget::typeWidth(20, true), QZYNffWidget::wxTypeLongDateTime);
}

TEST(WidgetStyle, ValueWidths)
{
    QZYNffWidget w;
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 1);
    auto *upem = qobject_cast<QZYNffValue *>(f.findNode("/OTF/head/Struct/unitsPerEm"));
    auto *flags = qobject_cast<QZYNffValue *>(f.findNode("/OTF/head/Struct/flags"));
    ASSERT_TRUE(upem && flags);
    // The two nodes must differ in their display form, or the checks below would cover just one
    // value of the hexadecimal flag.
    ASSERT_FALSE(upem->isHex());
    ASSERT_TRUE(flags->isHex());
    EXPECT_EQ(w.valueTypeWidth(upem), QZYNffWidget::typeWidth(upem->type(), false));
    EXPECT_EQ(w.valueTypeWidth(flags), QZYNffWidget::typeWidth(flags->type(), true));
    EXPECT_EQ(w.valueTypeWidth(nullptr), QZYNffWidget::wxTypeLongDateTime);
    // A string value built without a file or parent node is enough here, since the width depends
    // on the kind of value.
    QZYNffValue text(nullptr, QString("abc"), "t", 0);
    EXPECT_EQ(w.valueTypeWidth(&text), QZYNffWidget::wTypeAnyString);
    w.setStringEditWidth("wide enough");
    // The 10 is the margin of 5 on both sides. Once set, this width replaces the default for
    // string values, while the number column of unitsPerEm keeps its own.
    EXPECT_EQ(w.stringEditWidth, QFontMetrics(QZYNffWidget::FLabel).horizontalAdvance("wide enough") + 10);
    EXPECT_EQ(w.valueTypeWidth(&text), w.stringEditWidth);
    EXPECT_EQ(w.valueTypeWidth(upem), QZYNffWidget::typeWidth(upem->type(), false));
}

TEST(WidgetStyle, ColumnsHitsAndRectangles)
{
    QList<QZYNffWidgetXInfo> c = columns({30, 40, 50});
    // A column starts where the one before it ends plus the gap of 2: 0, then 0 + 30 + 2 = 32,
    // then 32 + 40 + 2 = 74. The right end is 74 + 50 = 124.
    QZYNffWidget::shiftXInfo(c, 0, 2);
    EXPECT_EQ(c[0].x, 0);
    EXPECT_EQ(c[1].x, 32);
    EXPECT_EQ(c[2].x, 74);
    EXPECT_EQ(QZYNffWidget::maxXInfo(c), 124);
    // The second argument is the x of the first column, not an amount added to the old positions.
    // With -16 the third column starts at 74 - 16 = 58, and the later call with 0 puts it back at
    // 74.
    QZYNffWidget::shiftXInfo(c, -16, 2);
    EXPECT_EQ(c[2].x, 58);
    // A list that was not passed through shiftXInfo() and an empty list both give NoValue, a very
    // large number, so a caller has to test for it before using the result as a width.
    EXPECT_EQ(QZYNffWidget::maxXInfo(columns({30})), QZYNffWidget::NoValue);
    EXPECT_EQ(QZYNffWidget::maxXInfo({}), QZYNffWidget::NoValue);

    QZYNffWidget::shiftXInfo(c, 0, 2);
    // A hit needs x < position < x + w, with both ends excluded. Column 0 thus answers to 1 to 29
    // and column 1, at 32 with width 40, to 33 to 71.
    EXPECT_EQ(QZYNffWidget::xItemHit(c, 0), -1);  // left edge excluded
    EXPECT_EQ(QZYNffWidget::xItemHit(c, 1), 0);
    EXPECT_EQ(QZYNffWidget::xItemHit(c, 30), -1); // left edge + width excluded
    EXPECT_EQ(QZYNffWidget::xItemHit(c, 31), -1); // the gap
    EXPECT_EQ(QZYNffWidget::xItemHit(c, 33), 1);
    EXPECT_EQ(QZYNffWidget::xItemHit(c, 500), -1);

    QList<QZYNffWidgetYInfo> r;
    for (int i = 0; i < 3; ++i) {
        QZYNffWidgetYInfo y;
        // The rows start at -5, 15 and 35, the first one partly above the visible area as after
        // scrolling. They touch without a gap, yet position 15 hits none: it is the excluded end
        // of row 0 and the excluded start of row 1.
        y.y = -5 + i * 20;
        y.h = 20;
        r << y;
    }
    EXPECT_EQ(QZYNffWidget::yItemHit(r, 0), 0);
    EXPECT_EQ(QZYNffWidget::yItemHit(r, 15), -1);
    EXPECT_EQ(QZYNffWidget::yItemHit(r, 16), 1);

    QRect rect;
    // The return value is the last pixel inside the rectangle, 32 + 40 - 1 = 71, as with
    // QRect::right(). Header and index cells fill the whole cell.
    EXPECT_EQ(QZYNffWidget::HeaderRect(c, r, 1, 1, rect), 32 + 40 - 1);
    EXPECT_EQ(rect, QRect(32, 15, 40, 20));
    EXPECT_EQ(QZYNffWidget::IndexRect(c, r, 1, 1, rect), 71);
    // Label cells are inset by the margin of 5 at the left and right: x is 37, the width 40 - 10 =
    // 30 and the last pixel 66. The height stays that of the row.
    EXPECT_EQ(QZYNffWidget::LabelRect(c, r, 1, 1, rect), 32 + 5 + 30 - 1);
    EXPECT_EQ(rect, QRect(37, 15, 30, 20));
    QRect v, cm, s;
    QZYNffWidget::ValueRect(c, r, 1, 1, v);
    QZYNffWidget::CommentRect(c, r, 1, 1, cm);
    QZYNffWidget::SqueezeInRect(c, r, 1, 1, s);
    // The rectangle left by LabelRect() is the reference, so no other call may write to it before
    // these comparisons.
    EXPECT_EQ(v, rect);
    EXPECT_EQ(cm, rect);
    EXPECT_EQ(s, rect);
    // Both lists have three entries, so index 3 is the first one out of range, and the result is
    // -1 instead of a right edge.
    EXPECT_EQ(QZYNffWidget::LabelRect(c, r, 3, 0, rect), -1);
    EXPECT_EQ(QZYNffWidget::HeaderRect(c, r, 0, 3, rect), -1);
}

TEST(WidgetStyle, CellAttributes)
{
    QZYNffWidget w;
    QImage image(10, 10, QImage::Format_ARGB32);
    // The painter is declared after the image and so is destroyed first; a paint device must
    // outlive the painter that is active on it.
    QPainter painter(&image);
    int align = 0;
    QPalette pal;

    // The painter's font, the alignment and the palette are outputs that the next call overwrites,
    // so the checks have to follow directly after their call.
    QZYNffWidget::LabelTextAttributes(&w, painter, align, pal);
    EXPECT_TRUE(sameFont(painter.font(), QZYNffWidget::FLabel));
    EXPECT_EQ(align, int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(textColor(pal), QColor("#000080"));
    QZYNffWidget::CommentTextAttributes(&w, painter, align, pal);
    EXPECT_TRUE(sameFont(painter.font(), QZYNffWidget::FComment));
    EXPECT_EQ(textColor(pal), QColor("#008000"));
    QString mark;
    // The flag picks both mark and colour: true gives a plus in the widget's normal text colour,
    // false a minus in grey.
    QZYNffWidget::SqueezeInTextAttributes(&w, painter, true, align, pal, mark);
    EXPECT_EQ(mark, "+");
    EXPECT_EQ(align, int(Qt::AlignCenter));
    EXPECT_EQ(textColor(pal), textColor(w.palette()));
    QZYNffWidget::SqueezeInTextAttributes(&w, painter, false, align, pal, mark);
    EXPECT_EQ(mark, "-");
    EXPECT_EQ(textColor(pal), QColor("#a0a0a4"));

    QStyleOptionHeader option;
    QZYNffWidget::HeaderAttributes(&w, painter, false, option);
    EXPECT_EQ(option.textAlignment, Qt::AlignCenter);
    EXPECT_EQ(option.palette.color(QPalette::Button), w.palette().color(QPalette::Button));
    QZYNffWidget::IndexAttributes(&w, painter, true, option);
    // The highlight has to be set in the three colour groups, or the marked index cell would lose
    // its yellow when the window is inactive or the widget disabled.
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(option.palette.color(g, QPalette::Button), QColor("#ffff00"));

    // Values: numbers right in the number font, grey when read only or missing.
    QZYNffOTF ro(QString::fromStdString(fontPath("DejaVuSans.ttf")), 1);
    QZYNffXNode h;
    h.moveOP(&ro, "/OTF/head/Struct/unitsPerEm");
    QZYNffWidget::ValueTextAttributes(h, &w, painter, align, pal);
    EXPECT_TRUE(sameFont(painter.font(), QZYNffWidget::FNumber));
    EXPECT_EQ(align, int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(textColor(pal), QColor("#a0a0a4"));
    // The same node handle is moved to a path that does not exist. The attributes must cope with a
    // handle without a node and paint it grey like a read only value.
    h.moveOP(&ro, "/OTF/nothing");
    QZYNffWidget::ValueTextAttributes(h, &w, painter, align, pal);
    EXPECT_EQ(textColor(pal), QColor("#a0a0a4"));
    // The same value is now read from a file opened with access 0 instead of 1 and gets the normal
    // text colour. A copy is used so that the installed font is not the file opened this way.
    const QString copy = QString::fromStdString(tempDir()) + "/w.ttf";
    writeFile(copy.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
    QZYNffOTF f(copy, 0);
    h.moveOP(&f, "/OTF/head/Struct/unitsPerEm");
    QZYNffWidget::ValueTextAttributes(h, &w, painter, align, pal);
    EXPECT_EQ(textColor(pal), textColor(w.palette()));

    QString t;
    // Indexes 0 to 3 are the four column titles; index 4 lies past them and gives "void".
    const char *expected[] = {"Type", "Name", "Value", "Comment", "void"};
    for (unsigned i = 0; i < 5; ++i) {
        QZYNffWidget::StructHeaderItemText(i, t);
        EXPECT_EQ(t, expected[i]);
    }
}

TEST(WidgetStyle, FullHeightWithExpansions)
{
    TestFile f;
    f.names = {"s", "L"};
    f.lists["L"] = 6;
    f.childNodes(3);
    auto *s = static_cast<NamedStruct *>(f.findNode("/s"));
    s->names = {"a", "b", "c"};
    const int h = 10;
    // The header row counts even without a node. The file with its two children has 1 + 2 = 3 rows
    // and the list with six records 1 + 6 = 7.
    EXPECT_EQ(QZYNffWidget::fullHeight(nullptr, nullptr, h), h);
    EXPECT_EQ(QZYNffWidget::fullHeight(&f, nullptr, h), 3 * h);
    EXPECT_EQ(QZYNffWidget::fullHeight(f.findNode("/L"), nullptr, h), 7 * h);
    QZYNffSqueezeInTree tree(nullptr, "/");
    // Passing true makes getChild() add the entry when it is missing, so the chained call expands
    // s and, inside it, b. The rows of an expansion are added to the row its node already has in
    // the parent.
    tree.getChild("s", QZYNff::NoIndex, true)->getChild("b", QZYNff::NoIndex, true);
    tree.getChild("L", QZYNff::NoIndex, true);
    // 3 rows, s: 4 rows with b (1 row, no children), L: 7 rows.
    EXPECT_EQ(QZYNffWidget::fullHeight(&f, &tree, h), (3 + 4 + 1 + 7) * h);
    // An expansion naming nothing counts one row.
    tree.getChild("gone", QZYNff::NoIndex, true);
    EXPECT_EQ(QZYNffWidget::fullHeight(&f, &tree, h), (3 + 4 + 1 + 7 + 1) * h);

    EXPECT_EQ(QZYNffWidget::findSqueezeInNode(&f, "s"), s);
    EXPECT_EQ(QZYNffWidget::findSqueezeInNode(&f, "s/b"), s->findNode("b"));
    EXPECT_EQ(QZYNffWidget::findSqueezeInNode(nullptr, "s"), nullptr);
    EXPECT_EQ(QZYNffWidget::findSqueezeInNode(&f, ""), nullptr);

    auto *list = static_cast<RecordList *>(f.findNode("/L"));
    // "#4" selects a record by index. The list is moved to record 4 and returns its own field
    // node, so the lookup changes the list's loaded record, as the next line checks.
    EXPECT_EQ(QZYNffWidget::findSqueezeInNode(list, "#4/a"), list->fa);
    EXPECT_EQ(list->loadedIndex(), 4u);
    // The failing paths in turn: index 9 in a list of six records, a field without a record index,
    // an index that is not a number, and an unknown field of a valid record.
    EXPECT_EQ(QZYNffWidget::findSqueezeInNode(list, "#9/a"), nullptr);
    EXPECT_EQ(QZYNffWidget::findSqueezeInNode(list, "a"), nullptr);
    EXPECT_EQ(QZYNffWidget::findSqueezeInNode(list, "#x/a"), nullptr);
    EXPECT_EQ(QZYNffWidget::findSqueezeInNode(list, "#2/nothing"), nullptr);

    // A real table: the hmtx list of DejaVuSans is one row per glyph.
    QZYNffOTF font(QString::fromStdString(fontPath("DejaVuSans.ttf")), 1);
    auto *hmtx = qobject_cast<QZYNffList *>(font.findNode("/OTF/hmtx/List"));
    ASSERT_NE(hmtx, nullptr);
    // One header row comes on top of the records, so an empty list would still be one row high.
    EXPECT_EQ(QZYNffWidget::fullHeight(hmtx, nullptr, 20), 20 * (1 + int(hmtx->count())));
}

} // namespace test_widgetstyle
} // namespace
