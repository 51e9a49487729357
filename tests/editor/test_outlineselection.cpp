// Outline selection and picking: modes widened to contours and groups,
// flag arrays, runs along closed contours, point hits, rubber bands and the
// selection tool's pointing sequence.
#include <gtest/gtest.h>

#include <memory>

#include "outlinefixture.h"
#include "qzynoutline.h"
#include "rwbdata.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_outlineselection {

using namespace outlinetest;
using S = QZYNOutlineSelection;
using O = QZYNOutline;

namespace {

S sel(RangeList r, int mode = S::SelPoint, uint32_t anchor = S::NoAnchor)
{
    S s;
    for (auto &x : r)
        s.select(x.first, x.second);
    s.mode = mode;
    s.anchor = anchor;
    return s;
}

} // namespace

TEST(OutlineSelection, LevelsRangesAndNesting)
{
    const int levels[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 0}};
    for (auto &l : levels)
        EXPECT_EQ(O::pdLevelBySelMode(l[0]), l[1]) << l[0];
    for (int kind : Kinds) {
        std::unique_ptr<O> o = ringOutline(kind);
        int f = 0, l = 0;
        EXPECT_TRUE(o->getContourRange(1, f, l));
        EXPECT_EQ(f, 10);
        EXPECT_EQ(l, 19);
        EXPECT_FALSE(o->getContourRange(2, f, l));
        EXPECT_EQ(f, -1);
        EXPECT_TRUE(o->getContourRangeOfPoint(13, f, l));
        EXPECT_EQ(f, 10);
        EXPECT_FALSE(o->getContourRangeOfPoint(20, f, l));
        EXPECT_EQ(o->getContourIndexOfPoint(9), 0);
        EXPECT_EQ(o->getContourIndexOfPoint(-1), -1);
        EXPECT_TRUE(o->isContourInside(1, 0)) << kind;
        EXPECT_FALSE(o->isContourInside(0, 1));
        EXPECT_FALSE(o->isContourInside(0, 5));
        EXPECT_EQ(o->groupIndex(1, ZYNPointSet(0, 1)), 0);
        EXPECT_EQ(o->groupIndex(1, ZYNPointSet(1, 1)), 1);
        EXPECT_EQ(o->groupIndex(0, ZYNPointSet(1, 1)), -1);

        struct Case {
            S s;
            RangeList contours, points;
        } cases[] = {
            {sel({}, S::SelChar), {}, {}},
            {sel({{3, 3}}, S::SelChar), {{0, 1}}, {{0, 19}}},
            {sel({{12, 12}}, S::SelContour), {{1, 1}}, {{10, 19}}},
            {sel({{2, 2}}, S::SelGroup), {{0, 1}}, {{0, 19}}},
            {sel({{12, 12}}, S::SelGroup), {{1, 1}}, {{10, 19}}},
            {sel({{2, 4}}, S::SelPoint), {{0, 0}}, {{2, 4}}}, // point mode: ranges as they are
        };
        for (const Case &c : cases) {
            EXPECT_EQ(ranges(o->contourSelection(c.s)), c.contours) << kind << " mode " << c.s.mode;
            EXPECT_EQ(ranges(o->pointSelection(c.s)), c.points) << kind << " mode " << c.s.mode;
        }
    }
}

TEST(OutlineSelection, SetSelectionFlagArraysAndAllPoints)
{
    std::unique_ptr<O> o = ringOutline(Bezier);
    o->setSelection(sel({{5, 1000}}, S::SelGroup, 7));
    EXPECT_EQ(ranges(o->selection), (RangeList{{5, 19}}));
    EXPECT_EQ(o->selection.mode, S::SelGroup);
    EXPECT_EQ(o->selection.anchor, 7u);
    o->setSelection(sel({{30, 40}}));
    EXPECT_TRUE(o->selection.isEmpty());

    // a contour flag array: exactly the points of contour 1, mode kept
    o->selection.mode = S::SelContour;
    const int32_t contourFlags[2] = {0, 1};
    o->setSelection(contourFlags, RWBS_SEL_CNT);
    EXPECT_EQ(ranges(o->selection), (RangeList{{10, 19}}));
    EXPECT_EQ(o->selection.mode, S::SelContour);
    EXPECT_EQ(o->selection.anchor, S::NoAnchor);
    std::vector<int32_t> pointFlags(20, 0);
    pointFlags[1] = pointFlags[2] = pointFlags[7] = 1;
    o->setSelection(pointFlags.data(), RWBS_SEL_PNT);
    EXPECT_EQ(ranges(o->selection), (RangeList{{1, 2}, {7, 7}}));
    o->selection.anchor = 3;
    o->setSelection(nullptr, RWBS_SEL_PNT);
    EXPECT_TRUE(o->selection.isEmpty());
    EXPECT_EQ(o->selection.anchor, S::NoAnchor);

    // flag arrays of the selection as the mode widens it
    o->setSelection(sel({{12, 12}}, S::SelContour));
    const int32_t *cf = o->contourSelArray();
    ASSERT_NE(cf, nullptr);
    EXPECT_EQ(cf[0], 0);
    EXPECT_EQ(cf[1], 1);
    const int32_t *pf = o->pointSelArray();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(pf[i], i >= 10 ? 1 : 0) << i;
    std::vector<int32_t> a;
    EXPECT_EQ(O::selectionArray(a, 0, ZYNPointSet(0, 3)), nullptr);
    EXPECT_NE(O::selectionArray(a, 5, ZYNPointSet(3, 9)), nullptr);
    EXPECT_EQ(a, (std::vector<int32_t>{0, 0, 0, 1, 1}));

    EXPECT_FALSE(std::unique_ptr<O>(Points().make(Bezier))->allPointsSelected());
    o->setSelection(sel({{0, 9}, {10, 19}}));
    EXPECT_TRUE(o->allPointsSelected());
    o->setSelection(sel({{0, 18}}));
    EXPECT_FALSE(o->allPointsSelected());

    // extending to the mode
    S g = sel({{2, 2}}, S::SelGroup);
    o->extendSelectionToMode(g);
    EXPECT_EQ(ranges(g), (RangeList{{0, 19}}));
    S p = sel({{2, 2}});
    o->extendSelectionToMode(p);
    EXPECT_EQ(ranges(p), (RangeList{{2, 2}}));
}

TEST(OutlineSelection, RunsAlongClosedContours)
{
    std::unique_ptr<O> o = ringOutline(Quadratic);
    struct Case {
        int a, b;
        RangeList expected;
    } cases[] = {
        {7, 3, {{0, 3}, {7, 9}}},
        {3, 7, {{3, 7}}},
        {0, 4, {{0, 4}, {9, 9}}},
        {4, 9, {{0, 0}, {4, 9}}},
        // across contours: each closed end contour forward in point order,
        // taking both twins where the run touches them
        {5, 15, {{0, 0}, {5, 15}, {19, 19}}},
        {15, 5, {{0, 5}, {9, 10}, {15, 19}}},
    };
    for (const Case &c : cases) {
        ZYNPointSet s;
        O::selectRwbRange(o->buffer(), s, c.a, c.b);
        EXPECT_EQ(ranges(s), c.expected) << c.a << " to " << c.b;
    }
    ZYNPointSet keep(30, 31);
    O::selectRwbRange(o->buffer(), keep, 3, 50);
    EXPECT_EQ(ranges(keep), (RangeList{{30, 31}}));
}

TEST(OutlineSelection, PointHitsRectanglesAndRelatedPoints)
{
    for (int kind : Kinds) {
        std::unique_ptr<O> o = ringOutline(kind);
        const QZYNCharTrans t = unitTrans(0.5);
        // every point at its view position finds itself, the start point its closing twin
        for (int i = 0; i < 20; ++i) {
            const QPointF v = viewOf(t, *o, i);
            const int expected = i == 0 ? 9 : i == 10 ? 19 : i;
            EXPECT_EQ(o->getPointIndexAt(v.x(), v.y(), t, 2), expected) << i;
        }
        ZYNPointSet r;
        o->getRelatedPointsAt(viewOf(t, *o, 0), t, r, 2);
        EXPECT_EQ(ranges(r), (RangeList{{0, 0}, {9, 9}}));
        o->getRelatedPoints(4, r);
        EXPECT_EQ(ranges(r), (RangeList{{4, 4}}));
        o->getRelatedPoints(-1, r);
        EXPECT_TRUE(r.isEmpty());
        // tolerance: 4 view units are 8 glyph units here
        const QPointF v = viewOf(t, *o, 4);
        EXPECT_EQ(o->getPointIndexAt(v.x() + 3.9, v.y(), t, 4), 4);
        EXPECT_EQ(o->getPointIndexAt(v.x() + 4.1, v.y(), t, 4), -1);
        QZYNCharTrans bad = t;
        bad.glyphSizeX = 0;
        EXPECT_EQ(o->getPointIndexAt(v.x(), v.y(), bad, 4), -1);
        EXPECT_EQ(std::unique_ptr<O>(Points().make(kind))->getPointIndexAt(0, 0, t, 100), -1);

        ZYNPointSet c;
        o->getContourAt(viewOf(t, *o, 13), t, c, 1);
        EXPECT_EQ(ranges(c), (RangeList{{10, 19}}));
        o->getContourOfPoint(2, c);
        EXPECT_EQ(ranges(c), (RangeList{{0, 19}}));

        // the inner square's upper half (points 12 .. 16), edges included
        ZYNPointSet in;
        const QPointF a = t.map(340, 760), b = t.map(860, 500);
        o->getPointsInRect(QRectF(a, b), t, in, 0);
        EXPECT_EQ(ranges(in), (RangeList{{12, 16}})) << kind;
        o->getPointsInRect(QRectF(a, QPointF(a.x(), b.y())), t, in, 0);
        EXPECT_TRUE(in.isEmpty()) << "no extent, no points";
        o->getPointsInRect(QRectF(t.map(1100, 1000), QSizeF(0, 0)), t, in, 1);
        EXPECT_EQ(ranges(in), (RangeList{{4, 4}})) << "an empty rectangle grown by the tolerance";
        o->getPointsInRect(QRectF(t.map(1099, 1001), t.map(1101, 999)), t, in, 0);
        EXPECT_EQ(ranges(in), (RangeList{{4, 4}}));
    }
}

TEST(OutlineSelection, SelectionToolSequenceAtPointLevel)
{
    std::unique_ptr<O> o = ringOutline(Bezier);
    const QZYNCharTrans t = unitTrans();
    auto click = [&](int point, int flags) {
        S result;
        const QPointF v = viewOf(t, *o, point);
        const bool changed = o->pointingDeviceSelection(result, flags, o->selection, v, v, 3, t);
        if (changed)
            o->setSelection(result);
        return std::make_pair(changed, flags);
    };
    const int plain = O::PdPick | O::PdReplace | O::PdLevelByMode;
    // a plain click on an unselected point selects only it
    auto r = click(3, plain);
    EXPECT_TRUE(r.first);
    EXPECT_EQ(r.second & (O::PdHit | O::PdHitSelected), O::PdHit | O::PdHitSelected);
    EXPECT_EQ(ranges(o->selection), (RangeList{{3, 3}}));
    EXPECT_EQ(o->selection.anchor, 3u);
    // Shift on a later point of the same contour: the run between them
    r = click(6, O::PdPick | O::PdExtend | O::PdLevelByMode);
    EXPECT_EQ(ranges(o->selection), (RangeList{{3, 6}}));
    EXPECT_EQ(o->selection.anchor, 6u);
    // a plain click on a selected point keeps the whole selection
    r = click(4, plain);
    EXPECT_EQ(r.second & O::PdHitSelected, O::PdHitSelected);
    EXPECT_EQ(ranges(o->selection), (RangeList{{3, 6}}));
    EXPECT_EQ(o->selection.anchor, 4u);
    // Shift on an earlier point: forward over the closing point
    click(7, plain);
    r = click(2, O::PdPick | O::PdExtend | O::PdLevelByMode);
    EXPECT_EQ(ranges(o->selection), (RangeList{{0, 2}, {7, 9}}));
    // Ctrl toggles one point
    r = click(8, O::PdPick | O::PdToggle | O::PdLevelByMode);
    EXPECT_EQ(ranges(o->selection), (RangeList{{0, 2}, {7, 7}, {9, 9}}));
    EXPECT_EQ(r.second & O::PdHitSelected, 0);
    r = click(8, O::PdPick | O::PdToggle | O::PdLevelByMode);
    EXPECT_EQ(ranges(o->selection), (RangeList{{0, 2}, {7, 9}}));
    // a click far from every point: nothing, anchor kept
    const S before = o->selection;
    S result;
    int flags = plain;
    EXPECT_FALSE(o->pointingDeviceSelection(result, flags, o->selection, QPointF(600, 500), QPointF(), 3, t));
    EXPECT_TRUE(result.sameAs(before));
    EXPECT_EQ(flags & O::PdHit, 0);
}

TEST(OutlineSelection, RubberBands)
{
    std::unique_ptr<O> o = ringOutline(Sorven);
    const QZYNCharTrans t = unitTrans();
    // the band over points 2 .. 4 (the outer square's right lower half)
    const QPointF a = t.map(1050, -50), b = t.map(1150, 1050);
    struct Case {
        RangeList current;
        int flags;
        RangeList expected;
    } cases[] = {
        {{{0, 1}}, O::PdReplace, {{2, 4}}},
        {{{2, 4}}, O::PdToggle, {}},                       // all selected: removed
        {{{3, 3}, {8, 8}}, O::PdToggle, {{2, 4}, {8, 8}}}, // a mix: all added
        {{{3, 3}}, O::PdToggle | O::PdExtend, {{2, 2}, {4, 4}}},
        {{{0, 0}}, O::PdExtend, {{0, 0}, {2, 4}}},         // none selected: added
        {{{3, 3}}, O::PdExtend, {}},                       // some selected: removed
        {{{3, 3}}, 0, {{3, 3}}},
    };
    for (const Case &c : cases) {
        S cur = sel(c.current, S::SelPoint, 3);
        S result;
        int flags = O::PdRect | c.flags;
        o->pointingDeviceSelection(result, flags, cur, a, b, 0, t);
        EXPECT_EQ(ranges(result), c.expected) << c.flags;
        EXPECT_EQ(result.anchor, S::NoAnchor);
    }
    // a band over no point with PdReplace empties the selection
    S result;
    int flags = O::PdRect | O::PdReplace;
    EXPECT_TRUE(o->pointingDeviceSelection(result, flags, sel({{1, 5}}), t.map(600, 600), t.map(700, 700), 0, t));
    EXPECT_TRUE(result.isEmpty());
    // a band without extent at tolerance 0 covers no point
    flags = O::PdRect | O::PdReplace;
    o->pointingDeviceSelection(result, flags, sel({}), t.map(1100, -10), t.map(1100, 1010), 0, t);
    EXPECT_TRUE(result.isEmpty());
}

TEST(OutlineSelection, ContourAndGroupLevels)
{
    std::unique_ptr<O> o(twoRings().make(Bezier));
    const QZYNCharTrans t = unitTrans();
    auto pointAt = [&](int i) { return viewOf(t, *o, i); };
    // contour level on a point-mode selection: whole contours as points, mode kept
    S result;
    int flags = O::PdPick | O::PdToggle | O::PdLevelContour;
    EXPECT_TRUE(o->pointingDeviceSelection(result, flags, sel({}), pointAt(13), QPointF(), 2, t));
    EXPECT_EQ(ranges(result), (RangeList{{10, 19}}));
    EXPECT_EQ(result.mode, S::SelPoint);
    EXPECT_EQ(result.anchor, 10u);
    EXPECT_EQ(flags & O::PdHitSelected, O::PdHitSelected);

    // group mode: a click selects the outer contour with its counter
    flags = O::PdPick | O::PdReplace | O::PdLevelByMode;
    EXPECT_TRUE(o->pointingDeviceSelection(result, flags, sel({}, S::SelGroup), pointAt(21), QPointF(), 2, t));
    EXPECT_EQ(ranges(result), (RangeList{{20, 39}}));
    EXPECT_EQ(result.mode, S::SelGroup);
    EXPECT_EQ(result.anchor, 20u);
    // a Ctrl click on the counter of a selected group acts on the outer contour
    S current = result;
    flags = O::PdPick | O::PdToggle | O::PdLevelByMode;
    o->pointingDeviceSelection(result, flags, current, pointAt(33), QPointF(), 2, t);
    EXPECT_TRUE(result.isEmpty());
    // Shift at contour level: the contours from the anchor's to the clicked one
    flags = O::PdPick | O::PdExtend | O::PdLevelContour;
    o->pointingDeviceSelection(result, flags, sel({{0, 9}}, S::SelContour, 0), pointAt(25), QPointF(), 2, t);
    EXPECT_EQ(ranges(result), (RangeList{{0, 29}}));
    EXPECT_EQ(result.anchor, 20u);
    // character level: everything
    flags = O::PdPick | O::PdReplace | O::PdLevelByMode;
    o->pointingDeviceSelection(result, flags, sel({}, S::SelChar), pointAt(5), QPointF(), 2, t);
    EXPECT_EQ(ranges(result), (RangeList{{0, 39}}));
    // an empty contour-level click clears the anchor only
    flags = O::PdPick | O::PdReplace | O::PdLevelContour;
    EXPECT_TRUE(o->pointingDeviceSelection(result, flags, sel({{0, 9}}, S::SelContour, 0), QPointF(1500, 500),
                                           QPointF(), 2, t));
    EXPECT_EQ(ranges(result), (RangeList{{0, 9}}));
    EXPECT_EQ(result.anchor, S::NoAnchor);
    // rubber band at group level over the right counter's points
    flags = O::PdRect | O::PdReplace | O::PdLevelGroup;
    o->pointingDeviceSelection(result, flags, sel({}, S::SelGroup), t.map(2200, 800), t.map(2800, 200), 0, t);
    EXPECT_EQ(ranges(result), (RangeList{{30, 39}}));
}

TEST(OutlineSelection, BoundingBoxOfTheSelection)
{
    for (int kind : Kinds) {
        std::unique_ptr<O> o(ring().make(kind, 1400, 100, 1200, 150, 1000));
        double x0, x1, y0, y1;
        o->setSelection(sel({{12, 13}}));
        o->selection_bbox(&x0, &x1, &y0, &y1);
        EXPECT_DOUBLE_EQ(x0, 350);
        EXPECT_DOUBLE_EQ(x1, 350);
        EXPECT_DOUBLE_EQ(y0, 500);
        EXPECT_DOUBLE_EQ(y1, 750);
        o->setSelection(sel({}));
        o->selection_bbox(&x0, &x1, &y0, &y1);
        EXPECT_EQ(x0, 0);
        EXPECT_EQ(y1, 0);
        // SelChar without points: origin to advance, bottom to top side bearing
        o->setSelection(sel({}, S::SelChar));
        o->selection_bbox(&x0, &x1, &y0, &y1);
        EXPECT_DOUBLE_EQ(x0, 0);
        EXPECT_DOUBLE_EQ(x1, 1400);
        EXPECT_DOUBLE_EQ(y1, 1000 + 150);
        EXPECT_DOUBLE_EQ(y0, 1000 + 150 - 1200);
        o->setSelection(sel({{3, 3}}, S::SelChar));
        o->selection_bbox(&x0, nullptr, nullptr, &y1);
        EXPECT_DOUBLE_EQ(x0, 0);
        EXPECT_DOUBLE_EQ(y1, 1150);
    }
}

} // namespace test_outlineselection
} // namespace
