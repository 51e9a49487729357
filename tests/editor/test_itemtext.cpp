// The multi-glyph text item: elements made on demand and chained as child
// items, removal from the end, the walk, placement by the predecessor's
// advance in each writing direction, the edit brackets and the scene
// rectangle, and the hit tests of glyphs, files and anchors.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsView>
#include <QSignalSpy>
#include <memory>

#include "characterfixture.h"
#include "qttesthelpers.h"
#include "qzynffcharacteritem.h"
#include "qzynffitemtext.h"
#include "qzynfftextfunction.h"
#include "qzynfftextscene.h"
#include "qzynfftextview.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_itemtext {

using namespace velmotest;
using namespace charactertest;
using Index = QZYNffItemText::Index;

namespace {

// A text on the scene of a text view, and a font whose glyphs are 500 units
// wide on an em of 1000.
struct TextFixture
{
    TextFixture()
    {
        font.metrics[0] = font.metrics[1] = font.metrics[4] = 0;
        font.metrics[6] = 500;
    }
    QZYNffTextView view;
    QZYNffItemText &text = *view.itemText();
    FakeFont font;

    QZYNffCharacterItem *at(int l, int g, int m = -1) const { return text.glyphAccess(Index(l, g, m)); }
    // Glyph g of line l shows glyph gid of the font at an em of one unit.
    void edit(const Index &i, unsigned gid = 3, double xAdvance = 0)
    {
        captureOut([&] {
            text.editGlyph(i, &font, 0, gid, 1, 1, 0, 0, xAdvance, 0, 0xA6C091, Qt::black, 0);
        });
    }
    std::vector<Index> walk() const
    {
        std::vector<Index> out;
        for (QZYNffItemText::Iterator it(text); it.advance();)
            out.push_back(it.index());
        return out;
    }
};

bool same(const std::vector<Index> &a, const std::vector<Index> &b)
{
    return a == b;
}

} // namespace

TEST(ItemText, ValidateChainsGlyphsAndMarksAsChildItems)
{
    TextFixture t;
    ASSERT_EQ(t.text.scene, t.view.scene());
    EXPECT_EQ(t.view.textScene()->itemText(), &t.text);
    ASSERT_TRUE(t.text.validate(Index(0, 2)));
    EXPECT_EQ(t.text.length(Index()), 1u);
    EXPECT_EQ(t.text.length(Index(0)), 3u);
    EXPECT_EQ(t.at(0, 0)->parentItem(), nullptr);
    EXPECT_EQ(t.at(0, 0)->scene(), t.view.scene());
    EXPECT_EQ(t.at(0, 1)->parentItem(), t.at(0, 0));
    EXPECT_EQ(t.at(0, 2)->parentItem(), t.at(0, 1));
    // Marks are children of their glyph, at its origin.
    ASSERT_TRUE(t.text.validate(Index(0, 1, 1)));
    EXPECT_EQ(t.text.length(Index(0, 1)), 2u);
    EXPECT_EQ(t.at(0, 1, 0)->parentItem(), t.at(0, 1));
    EXPECT_EQ(t.at(0, 1, 1)->pos(), QPointF(0, 0));
    // Lines are made empty.
    ASSERT_TRUE(t.text.validate(Index(2)));
    EXPECT_EQ(t.text.length(Index()), 3u);
    EXPECT_EQ(t.text.length(Index(1)), 0u);

    struct Case
    {
        Index index;
        bool valid;
        unsigned length;
        bool item;
    };
    const Case cases[] = {
        {Index(), false, 3, false},      {Index(0), true, 3, false},     {Index(3), false, 0, false},
        {Index(0, 0), true, 0, true},    {Index(0, 1), true, 2, true},   {Index(0, 3), false, 0, false},
        {Index(0, 0, 0), false, 0, false}, {Index(0, 1, 1), true, 0, true}, {Index(0, 1, 2), false, 0, false},
        {Index(1, 0), false, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.index.line << "," << c.index.glyph << "," << c.index.mark);
        EXPECT_EQ(t.text.isValid(c.index), c.valid);
        EXPECT_EQ(t.text.length(c.index), c.length);
        // A mark number beyond the glyph's marks gives null, not an error.
        EXPECT_EQ(t.text.glyphAccess(c.index) != nullptr, c.item);
        EXPECT_EQ(t.text.glyphValid(c.index) != nullptr, c.item);
    }
    EXPECT_EQ(t.text.marks(t.at(0, 0)), nullptr);
    ASSERT_NE(t.text.marks(t.at(0, 1)), nullptr);
    EXPECT_EQ(t.text.marks(t.at(0, 1))->size(), 2u);
    // previous() on every level.
    EXPECT_TRUE(Index(2).previous() == Index(1));
    EXPECT_TRUE(Index(0).previous() == Index());
    EXPECT_TRUE(Index(0, 2).previous() == Index(0, 1));
    EXPECT_TRUE(Index(0, 0).previous() == Index());
    EXPECT_TRUE(Index(0, 1, 1).previous() == Index(0, 1, 0));
    EXPECT_TRUE(Index(0, 1, 0).previous() == Index());
}

TEST(ItemText, SetLengthRemovesFromTheEnd)
{
    TextFixture t;
    ASSERT_TRUE(t.text.validate(Index(0, 2)));
    ASSERT_TRUE(t.text.validate(Index(0, 1, 1)));
    ASSERT_TRUE(t.text.validate(Index(0, 0, 0)));
    QZYNffCharacterItem *first = t.at(0, 0);
    EXPECT_EQ(t.view.scene()->items().size(), 6);
    // A mark index: nothing changes.
    EXPECT_FALSE(t.text.setLength(Index(0, 1, 3), 5));
    EXPECT_EQ(t.text.length(Index(0, 1)), 2u);
    // Glyphs 2 and 1 go with the marks of 1; glyph 0 keeps its mark.
    EXPECT_TRUE(t.text.setLength(Index(0), 1));
    EXPECT_EQ(t.text.length(Index(0)), 1u);
    EXPECT_EQ(t.at(0, 0), first);
    EXPECT_EQ(t.view.scene()->items().size(), 2);
    EXPECT_EQ(t.text.markLists.size(), 1u);
    EXPECT_EQ(first->childItems().size(), 1);
    // Growing makes the missing ones again; marks shrink on their own.
    EXPECT_TRUE(t.text.setLength(Index(0, 0), 3));
    EXPECT_EQ(t.text.length(Index(0, 0)), 3u);
    EXPECT_TRUE(t.text.setLength(Index(0, 0), 0));
    EXPECT_EQ(t.text.length(Index(0, 0)), 0u);
    EXPECT_TRUE(t.text.setLength(Index(), 4));
    EXPECT_EQ(t.text.length(Index()), 4u);
    EXPECT_TRUE(t.text.setLength(Index(), 0));
    EXPECT_EQ(t.text.length(Index()), 0u);
    EXPECT_TRUE(t.view.scene()->items().isEmpty());
    EXPECT_TRUE(t.text.markLists.empty());
    // Removing what is not there succeeds.
    EXPECT_TRUE(t.text.invalidate(Index(5, 3)));
}

TEST(ItemText, WalksMarksBeforeTheirGlyph)
{
    TextFixture t;
    EXPECT_TRUE(t.walk().empty());
    ASSERT_TRUE(t.text.validate(Index(0, 1)));
    ASSERT_TRUE(t.text.validate(Index(0, 0, 1)));
    EXPECT_TRUE(same(t.walk(), {Index(0, 0, 0), Index(0, 0, 1), Index(0, 0), Index(0, 1)}));
    // Empty lines are skipped, and an empty mark list counts as none.
    ASSERT_TRUE(t.text.validate(Index(2, 0)));
    t.text.markLists[t.at(0, 1)];
    EXPECT_TRUE(same(t.walk(), {Index(0, 0, 0), Index(0, 0, 1), Index(0, 0), Index(0, 1), Index(2, 0)}));
    QZYNffItemText::Iterator it(t.text);
    EXPECT_TRUE(it.atEnd());
    EXPECT_EQ(it.item(), nullptr);
    ASSERT_TRUE(it.advance());
    EXPECT_EQ(it.item(), t.at(0, 0, 0));
}

TEST(ItemText, PlacesEachGlyphByItsPredecessorsAdvance)
{
    struct Case
    {
        int direction;
        double xAdvance;
        QPointF pos;
    };
    // 500 units on an em of 1000 units per item unit.
    const Case cases[] = {
        {2, 0, QPointF(-0.5, 0)}, {1, 0, QPointF(0.5, 0)}, {0, 0, QPointF(0.5, 0)},
        {1, 100, QPointF(0.6, 0)}, {2, 100, QPointF(-0.6, 0)}, {3, 0, QPointF(0, 1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << ", xAdvance " << c.xAdvance);
        TextFixture t;
        t.text.direction = c.direction;
        t.edit(Index(0, 0), 3, c.xAdvance);
        ASSERT_TRUE(t.text.validate(Index(0, 1)));
        EXPECT_NEAR(t.at(0, 1)->pos().x(), c.pos.x(), 1e-12);
        EXPECT_NEAR(t.at(0, 1)->pos().y(), c.pos.y(), 1e-12);
        // The first glyph stays until the line is placed.
        EXPECT_EQ(t.at(0, 0)->pos(), QPointF(0, 0));
    }
    // Editing a glyph moves the next one after its new advance; the line
    // follows its first glyph.
    TextFixture t;
    t.text.direction = 1;
    t.edit(Index(0, 0));
    t.edit(Index(0, 1));
    EXPECT_NEAR(t.at(0, 1)->pos().x(), 0.5, 1e-12);
    t.edit(Index(0, 0), 3, 250);
    EXPECT_NEAR(t.at(0, 1)->pos().x(), 0.75, 1e-12);
    t.text.setStringPosition(0, 10, 20);
    EXPECT_EQ(t.at(0, 0)->pos(), QPointF(10, 20));
    EXPECT_NEAR(t.at(0, 1)->scenePos().x(), 10.75, 1e-12);
    t.text.setStringPosition(3, 1, 1);
    // A zero glyph size places at the predecessor's origin.
    t.at(0, 0)->trans.glyphSizeX = 0;
    t.text.placeAfter(t.at(0, 0), t.at(0, 1));
    EXPECT_EQ(t.at(0, 1)->pos(), QPointF(0, 0));
    // The edited glyph carries the arguments.
    QZYNffCharacterItem *g = t.at(0, 0);
    EXPECT_EQ(g->gid, 3u);
    EXPECT_EQ(g->xAdvance, 250);
    EXPECT_EQ(g->settings.showflags(), 0xA6C091);
    EXPECT_EQ(g->imagecolor(), QColor(Qt::black));
    EXPECT_EQ(g->fileNode.owner(), &t.font);
}

TEST(ItemText, BracketsRepaintOnceAndSetTheSceneRectangleOnce)
{
    TextFixture t;
    t.view.show();
    QSignalSpy rects(t.view.scene(), SIGNAL(sceneRectChanged(const QRectF &)));
    ASSERT_TRUE(t.text.beginEditText());
    EXPECT_TRUE(t.text.editing);
    EXPECT_FALSE(t.view.viewport()->updatesEnabled());
    // Brackets do not nest.
    EXPECT_TRUE(t.text.beginEditText());
    for (int g = 0; g < 3; ++g) {
        EXPECT_TRUE(t.text.beginEditGlyph(Index(0, g)));
        t.edit(Index(0, g));
        t.text.endEditGlyph(Index(0, g));
    }
    EXPECT_EQ(rects.count(), 0);
    t.text.endEditText();
    EXPECT_FALSE(t.text.editing);
    EXPECT_TRUE(t.view.viewport()->updatesEnabled());
    EXPECT_EQ(rects.count(), 1);
    // The union of the visible glyphs' boxes.
    QRectF want;
    for (int g = 0; g < 3; ++g)
        want = want.isNull() ? t.at(0, g)->mapRectToScene(t.at(0, g)->BoundingBox())
                             : want.united(t.at(0, g)->mapRectToScene(t.at(0, g)->BoundingBox()));
    EXPECT_EQ(t.view.scene()->sceneRect(), want);
    // Outside a bracket each glyph edit sets it; a hidden glyph does not count.
    t.at(0, 2)->hide();
    EXPECT_TRUE(t.text.beginEditGlyph(Index(0, 0)));
    t.text.endEditGlyph(Index(0, 0));
    const QRectF two = t.at(0, 0)->mapRectToScene(t.at(0, 0)->BoundingBox())
                           .united(t.at(0, 1)->mapRectToScene(t.at(0, 1)->BoundingBox()));
    EXPECT_EQ(t.view.scene()->sceneRect(), two);
    // A glyph bracket needs a glyph index.
    EXPECT_FALSE(t.text.beginEditGlyph(Index(0)));
    EXPECT_FALSE(t.text.beginEditGlyph(Index()));
    // clearText inside an open bracket also closes it.
    t.text.beginEditText();
    t.text.clearText();
    EXPECT_FALSE(t.text.editing);
    EXPECT_TRUE(t.view.viewport()->updatesEnabled());
    EXPECT_EQ(t.text.length(Index()), 0u);
    EXPECT_EQ(t.view.scene()->sceneRect(), QRectF(0, 0, 0, 0));
}

TEST(ItemText, HitTestsOfGlyphsFilesAndAnchors)
{
    TextFixture t;
    FakeFont other;
    std::copy(std::begin(t.font.metrics), std::end(t.font.metrics), std::begin(other.metrics));
    t.text.direction = 1;
    t.edit(Index(0, 0));
    t.edit(Index(0, 1));
    captureOut([&] { t.text.editGlyph(Index(0, 0, 0), &other, 0, 4, 1, 1, 0, 0, 0, 0, 0xA6C091, Qt::black, 0); });
    // Inside glyph 1's character rectangle only (y up: the glyph lies above 0).
    const QPointF inOne = t.at(0, 1)->mapToScene(t.at(0, 1)->CharacterRect().center());
    EXPECT_TRUE(same(t.text.glyphs(inOne), {Index(0, 1)}));
    // Character boxes are an em wide: glyph 0's reaches into glyph 1.
    EXPECT_TRUE(same(t.text.glyphsFB(inOne), {Index(0, 0, 0), Index(0, 0), Index(0, 1)}));
    const QRectF boxOne = t.at(0, 1)->CharBoxRect();
    const QPointF rightInOne = t.at(0, 1)->mapToScene(QPointF(boxOne.right() - 0.01, boxOne.center().y()));
    EXPECT_TRUE(same(t.text.glyphsFB(rightInOne), {Index(0, 1)}));
    // The mark sits on glyph 0: both are hit, the mark first.
    const QPointF inZero = t.at(0, 0)->mapToScene(t.at(0, 0)->CharacterRect().center());
    EXPECT_TRUE(same(t.text.glyphs(inZero), {Index(0, 0, 0), Index(0, 0)}));
    EXPECT_TRUE(t.text.glyphs(QPointF(100, 100)).empty());
    // Below the glyphs but inside the character box.
    const QRectF box = t.at(0, 0)->CharBoxRect();
    const QPointF lowInBox = t.at(0, 0)->mapToScene(QPointF(box.center().x(), box.bottom() - 0.01));
    EXPECT_TRUE(t.text.glyphs(lowInBox).empty());
    EXPECT_FALSE(t.text.glyphsFB(lowInBox).empty());
    EXPECT_TRUE(same(t.text.glyphs(&t.font), {Index(0, 0), Index(0, 1)}));
    EXPECT_TRUE(same(t.text.glyphs(&other), {Index(0, 0, 0)}));
    EXPECT_TRUE(t.text.glyphs(static_cast<const QZYNffFile *>(nullptr)).empty());

    // Anchors: the identity transform at scene (10, 20).
    QZYNffCharacterItem *g = t.at(0, 1);
    g->trans = QZYNCharTrans();
    t.text.setStringPosition(0, 10, 20);
    g->setPos(0, 0);
    const QPointF origin = g->scenePos();
    const auto entry = g->entryAnchor(QZYN::LeftToRight), exit = g->exitAnchor(QZYN::LeftToRight);
    EXPECT_EQ(t.text.anchorHit(g, origin + QPointF(entry.x, entry.y), 0.1), -1);
    EXPECT_EQ(t.text.anchorHit(g, origin + QPointF(exit.x + 1, exit.y - 1), 1), -2);
    g->addAnchorPoint(100, 200, 0, 0);
    g->addAnchorPoint(300, 400, 0, 0);
    struct Case
    {
        QPointF offset;
        int hit;
    };
    const Case cases[] = {
        {QPointF(101.5, 201.5), 0}, {QPointF(98.5, 198.5), 0}, {QPointF(302, 398), 1},
        {QPointF(102.5, 200), -3},  {QPointF(100, 197.5), -3},
        // The entry anchor a glyph without anchor points would have: no hit now.
        {QPointF(entry.x, entry.y), -3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x() << "," << c.offset.y());
        EXPECT_EQ(t.text.anchorHit(g, origin + c.offset, 2), c.hit);
    }
    // The text's form: the first element of the walk with a hit.
    EXPECT_TRUE(t.text.anchorHit(origin + QPointF(301, 401), 2) == Index(0, 1));
    EXPECT_TRUE(t.text.anchorHit(origin + QPointF(5000, 5000), 2) == Index());
    EXPECT_EQ(t.text.anchorHit(nullptr, origin, 2), -3);
}

TEST(ItemText, TextFunctionRegistersOnItsScene)
{
    QZYNffTextView view;
    auto *f = new QZYNffTextFunction(view.itemText(), view.textScene());
    EXPECT_EQ(f->itemText(), view.itemText());
    EXPECT_EQ(f->editorScene(), view.textScene());
    EXPECT_EQ(view.textScene()->graphicsFunctions().size(), 1);
    QZYNffTextFunction loose(view.itemText());
    EXPECT_EQ(loose.editorScene(), nullptr);
}

TEST(ItemText, ATextWithoutSceneBuildsItsItemsUnshown)
{
    QZYNffItemText text(nullptr);
    ASSERT_TRUE(text.validate(Index(1, 1, 0)));
    EXPECT_EQ(text.glyphAccess(Index(1, 0))->scene(), nullptr);
    text.beginEditText();
    text.endEditText();
    text.resetSceneRect();
    EXPECT_EQ(text.length(Index(1)), 2u);
}

} // namespace test_itemtext
} // namespace
