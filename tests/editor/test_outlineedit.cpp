// Outline point editing: moving points (with the Bezier handle rules), the
// point operations at a position, removing and inserting the selection,
// and the transforms of the selected points with their metrics.
#include <gtest/gtest.h>

#include <QTransform>
#include <cmath>
#include <memory>

#include "outlinefixture.h"
#include "qttesthelpers.h"
#include "qzynoutline.h"
#include "rwbdata.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_outlineedit {

using namespace outlinetest;
using S = QZYNOutlineSelection;
using O = QZYNOutline;

namespace {

// A closed Bezier contour: a line, a curve into the smooth point 4, a
// curve out of it, then lines back to the start.
Points handles()
{
    Points p;
    p.add(12, 0, 0);
    p.add(13, 400, 0);
    p.add(14, 500, 0);
    p.add(14, 600, 100);
    p.add(15, 600, 200);
    p.add(14, 600, 300);
    p.add(14, 500, 400);
    p.add(13, 400, 400);
    p.add(13, 0, 400);
    p.add(13, 0, 0);
    return p;
}

void setSel(O &o, RangeList r, int mode)
{
    S s;
    for (auto &x : r)
        s.select(x.first, x.second);
    s.mode = mode;
    o.setSelection(s);
}

float X(const O &o, int i)
{
    return o.buffer()->x[i];
}
float Y(const O &o, int i)
{
    return o.buffer()->y[i];
}

} // namespace

TEST(OutlineTransform, IdentityAndTinyTranslations)
{
    const std::vector<char> instr = instructionBlob();
    for (int kind : Kinds) {
        std::unique_ptr<O> o(ring().make(kind, 1200, 100, 1000, 0, 1000, instr.data()));
        setSel(*o, {}, S::SelChar);
        const std::string before = block(*o);
        EXPECT_FALSE(o->transformSelectedPoints(QTransform::fromTranslate(5e-13, 0), 0));
        EXPECT_EQ(block(*o), before) << "nothing done, instructions kept";
        // 1e-11 opens and closes the bracket: no point moves, the instructions go
        EXPECT_FALSE(o->transformSelectedPoints(QTransform::fromTranslate(1e-11, 0), 0));
        EXPECT_EQ(rwb_zzi(o->buffer()), nullptr);
        EXPECT_EQ(std::memcmp(o->buffer()->x, ring().x.data(), 80), 0);
        // an empty point selection does nothing
        std::unique_ptr<O> p(ring().make(kind, 1200, 100, 1000, 0, 1000, instr.data()));
        EXPECT_FALSE(p->transformSelectedPoints(QTransform::fromTranslate(10, 0), 0));
        EXPECT_NE(rwb_zzi(p->buffer()), nullptr);
    }
}

TEST(OutlineTransform, ShiftsScalesAndMatrices)
{
    for (int kind : Kinds) {
        // one point in contour mode: the whole contour moves
        std::unique_ptr<O> o = ringOutline(kind);
        setSel(*o, {{12, 12}}, S::SelContour);
        // (the tangential and section shifts of a Bezier outline slide along
        // the tangents: other kinds take the plain shift)
        for (int flags : {0, int(O::TransformSmooth), int(O::TransformTangential), int(O::TransformSection)}) {
            if (kind == Bezier && flags >= O::TransformTangential)
                continue;
            std::unique_ptr<O> c(o->copy());
            EXPECT_TRUE(c->transformSelectedPoints(QTransform::fromTranslate(10, -5), flags)) << kind << flags;
            for (int i = 0; i < 20; ++i) {
                EXPECT_FLOAT_EQ(X(*c, i), ring().x[size_t(i)] + (i >= 10 ? 10 : 0)) << kind << " " << flags << " " << i;
                EXPECT_FLOAT_EQ(Y(*c, i), ring().y[size_t(i)] + (i >= 10 ? -5 : 0));
            }
            EXPECT_EQ(ranges(c->selection), (RangeList{{12, 12}})); // the selection is kept
        }
        // a shift-and-scale matrix without the stem flag scales plainly
        std::unique_ptr<O> s = ringOutline(kind);
        setSel(*s, {{10, 19}}, S::SelPoint);
        EXPECT_TRUE(s->transformSelectedPoints(QTransform(2, 0, 0, 0.5, -600, 250), 0));
        for (int i = 10; i < 20; ++i) {
            EXPECT_FLOAT_EQ(X(*s, i), 2 * ring().x[size_t(i)] - 600);
            EXPECT_FLOAT_EQ(Y(*s, i), 0.5f * ring().y[size_t(i)] + 250);
        }
        EXPECT_FLOAT_EQ(X(*s, 3), ring().x[3]);
        // a rotation of the selected points
        std::unique_ptr<O> r = ringOutline(kind);
        setSel(*r, {{0, 9}}, S::SelPoint);
        EXPECT_TRUE(r->transformSelectedPoints(QTransform(0, 1, -1, 0, 0, 0), 0));
        EXPECT_FLOAT_EQ(X(*r, 4), -1000); // (1100, 1000) turned by 90 degrees
        EXPECT_FLOAT_EQ(Y(*r, 4), 1100);
        EXPECT_FLOAT_EQ(X(*r, 14), ring().x[14]);
    }
}

TEST(OutlineTransform, WholeCharacterCarriesTheMetrics)
{
    for (int kind : Kinds) {
        for (double lsb : {100.0, -40.0}) {
            std::unique_ptr<O> o(ring().make(kind, 1000 + lsb + 80, lsb, 1000, 0, 1000));
            const double rsb = rwb_rsb(o->buffer());
            EXPECT_NEAR(rsb, 80, 1e-9);
            setSel(*o, {{0, 0}}, S::SelChar); // any range stands for every contour
            EXPECT_TRUE(o->transformSelectedPoints(QTransform::fromScale(2, 1), 0));
            EXPECT_NEAR(rwb_lsb(o->buffer()), 2 * lsb, 1e-6) << kind << " " << lsb;
            EXPECT_NEAR(rwb_rsb(o->buffer()), 2 * rsb, 1e-6);
            EXPECT_NEAR(rwb_twid(o->buffer()), 2 * 1000 + 2 * lsb + 2 * rsb, 1e-6);
            EXPECT_FLOAT_EQ(X(*o, 4), 2200);
        }
    }
}

TEST(OutlineTransform, StemKeepingScaleMovesTheScaledContoursFirst)
{
    for (int kind : {Sorven, Bezier}) {
        std::unique_ptr<O> o(twoRings().make(kind, 3200, 0, 1000, 0, 1000));
        rwb_copy_zynnum(o->buffer(), 5);
        setSel(*o, {{25, 25}}, S::SelGroup); // stands for contours 2 and 3
        std::string out;
        bool changed = false;
        out = velmotest::captureOut([&] {
            changed = o->transformSelectedPoints(QTransform(0.5, 0, 0, 1, 1250, 0),
                                                 O::TransformScaleIntelligent | O::TransformCurveStemControl);
        });
        EXPECT_NE(out.find("curve stem control is on\n"), std::string::npos) << out;
        EXPECT_TRUE(changed) << kind << out;
        ASSERT_EQ(rwb_number_of_contours(o->buffer()), 4);
        // contours 2 and 3 lead now, scaled about x 2500; 0 and 1 follow unchanged
        int f, l;
        ASSERT_TRUE(o->getContourRange(0, f, l));
        EXPECT_GE(X(*o, f), 2200) << kind;
        ASSERT_TRUE(o->getContourRange(2, f, l));
        EXPECT_FLOAT_EQ(X(*o, f), 0);
        EXPECT_EQ(l - f, 9);
        ASSERT_TRUE(o->getContourRange(1, f, l));
        EXPECT_EQ(ranges(o->selection), (RangeList{{0, uint32_t(l)}}));
        double x0 = 1e9, x1 = -1e9;
        for (int i = 0; i <= l; ++i) {
            x0 = std::min(x0, double(X(*o, i)));
            x1 = std::max(x1, double(X(*o, i)));
        }
        // half the width, within the old place (the stems keep their width)
        EXPECT_NEAR(x1 - x0, 500, 2) << kind;
        EXPECT_GE(x0, 2000) << kind;
        EXPECT_LE(x1, 3000) << kind;
    }
}

// A matrix that is not finite, or a result with a point not finite or moved
// beyond the 16-bit coordinate range (what no font table holds), is refused
// with a message: the outline, its instructions and selection stay as they
// were, whatever road the transform takes.
TEST(OutlineTransform, ResultsNoFontHoldsAreRefused)
{
    const std::vector<char> instr = instructionBlob();
    const double nan = std::nan(""), inf = INFINITY;
    struct Case {
        const char *what;
        QTransform m;
        int flags, mode;
        const char *message;
    };
    const Case cases[] = {
        {"a matrix with NaN", QTransform(nan, 0, 0, 1, 0, 0), 0, S::SelChar, "its matrix is not finite"},
        {"an infinite shift", QTransform::fromTranslate(inf, 0), 0, S::SelPoint, "its matrix is not finite"},
        {"a shift by 40000", QTransform::fromTranslate(40000, 40000), 0, S::SelChar, "16-bit coordinate range"},
        {"a smooth shift by 40000", QTransform::fromTranslate(0, -40000), int(O::TransformSmooth), S::SelPoint,
         "16-bit coordinate range"},
        {"a shift by 1e39", QTransform::fromTranslate(1e39, 0), 0, S::SelPoint, "16-bit coordinate range"},
        {"a scale by 100", QTransform::fromScale(100, 100), 0, S::SelChar, "16-bit coordinate range"},
        {"a scale by 1e39", QTransform::fromScale(1e39, 1e39), 0, S::SelChar, "not finite"},
        {"a rotation and scale", QTransform(0, 50, -50, 0, 0, 0), 0, S::SelPoint, "16-bit coordinate range"},
        {"a stem-keeping scale by 100", QTransform(100, 0, 0, 100, 0, 0), int(O::TransformScaleIntelligent),
         S::SelContour, "Transformation refused"},
    };
    for (int kind : Kinds)
        for (const Case &c : cases) {
            if ((c.flags & O::TransformScaleIntelligent) && kind == Quadratic)
                continue;
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(kind);
            std::unique_ptr<O> o(ring().make(kind, 1200, 100, 1000, 0, 1000, instr.data()));
            setSel(*o, {{0, 9}}, c.mode);
            const std::string before = block(*o);
            const RangeList selected = ranges(o->selection);
            bool changed = true;
            const std::string out =
                velmotest::captureOut([&] { changed = o->transformSelectedPoints(c.m, c.flags); });
            EXPECT_FALSE(changed);
            EXPECT_NE(out.find("[ERROR] Transformation refused"), std::string::npos) << out;
            EXPECT_NE(out.find(c.message), std::string::npos) << out;
            EXPECT_EQ(block(*o), before);
            EXPECT_NE(rwb_zzi(o->buffer()), nullptr);
            EXPECT_EQ(ranges(o->selection), selected);
        }
    // To the range's edge the transform is done.
    std::unique_ptr<O> o = ringOutline(Sorven);
    setSel(*o, {{0, 9}}, S::SelPoint);
    EXPECT_TRUE(o->transformSelectedPoints(QTransform::fromTranslate(32767 - 1100, 0), 0));
    EXPECT_FLOAT_EQ(X(*o, 4), 32767);
}

TEST(OutlineMove, BezierHandlesAndPlainMoves)
{
    const QZYNCharTrans t = unitTrans();
    auto view = [&](double gx, double gy) { return t.map(gx, gy); };
    {
        // a control point next to a smooth point between two curves: the
        // opposite control stays on the line, at its old distance
        std::unique_ptr<O> o(handles().make(Bezier));
        const QPointF v = view(700, 300);
        o->movePointTo(5, v.x(), v.y(), t);
        EXPECT_FLOAT_EQ(X(*o, 5), 700);
        EXPECT_FLOAT_EQ(Y(*o, 5), 300);
        EXPECT_NEAR(X(*o, 3), 600 - 100 / std::sqrt(2.0), 1e-3);
        EXPECT_NEAR(Y(*o, 3), 200 - 100 / std::sqrt(2.0), 1e-3);
        EXPECT_FLOAT_EQ(X(*o, 4), 600);
    }
    {
        // the smooth point carries its handles
        std::unique_ptr<O> o(handles().make(Bezier));
        const QPointF v = view(650, 220);
        o->movePointTo(4, v.x(), v.y(), t);
        EXPECT_FLOAT_EQ(X(*o, 3), 650);
        EXPECT_FLOAT_EQ(Y(*o, 3), 120);
        EXPECT_FLOAT_EQ(X(*o, 5), 650);
        EXPECT_FLOAT_EQ(Y(*o, 5), 320);
    }
    {
        // a smooth point at f + 2: the order warning, only the point moves
        Points p = handles();
        p.k[2] = 15;
        p.k[3] = 13;
        std::unique_ptr<O> o(p.make(Bezier));
        rwb_copy_zynnum(o->buffer(), 66);
        const QPointF v = view(510, 20);
        const std::string out = velmotest::captureOut([&] { o->movePointTo(2, v.x(), v.y(), t); });
        EXPECT_EQ(out, "[WARNING] invalid bezier point order in character 66.\n");
        EXPECT_FLOAT_EQ(X(*o, 2), 510);
        EXPECT_FLOAT_EQ(X(*o, 1), 400);
        EXPECT_FLOAT_EQ(X(*o, 3), 600);
    }
    for (int kind : Kinds) {
        // the last point takes the first with it; the first moves alone
        std::unique_ptr<O> o = ringOutline(kind);
        QPointF v = view(90, -10);
        velmotest::captureOut([&] { o->movePointTo(9, v.x(), v.y(), t); });
        EXPECT_FLOAT_EQ(X(*o, 9), 90);
        EXPECT_FLOAT_EQ(X(*o, 0), 90);
        v = view(120, 10);
        velmotest::captureOut([&] { o->movePointTo(0, v.x(), v.y(), t); });
        EXPECT_FLOAT_EQ(X(*o, 0), 120);
        EXPECT_FLOAT_EQ(X(*o, 9), 90);
    }
}

TEST(OutlinePointOps, MessagesResultsAndUnchangedBlocks)
{
    std::unique_ptr<O> e(Points().make(Bezier));
    bool ok = true;
    std::string out = velmotest::captureOut([&] { ok = e->deletePoint(QPointF(10, 10)); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(out, "[ERROR] Delete point failed with error code 1 (no point near the position).\n");

    for (int kind : Kinds) {
        const std::vector<char> instr = instructionBlob();
        std::unique_ptr<O> o(ring().make(kind, 1200, 100, 1000, 0, 1000, instr.data()));
        setSel(*o, {{3, 3}}, S::SelPoint);
        const std::string before = block(*o);
        // nothing near enough: refused, the block as it was
        out = velmotest::captureOut([&] { ok = o->deletePoint(QPointF(9e6, 9e6)); });
        EXPECT_FALSE(ok);
        EXPECT_EQ(out, "[ERROR] Delete point failed with error code 1 (no point near the position).\n");
        EXPECT_EQ(block(*o), before);
        out = velmotest::captureOut([&] { ok = o->deletePoint(QPointF(1100, 500)); });
        EXPECT_TRUE(ok) << kind << out;
        EXPECT_EQ(rwb_zqtot(o->buffer()), 19);
        EXPECT_DOUBLE_EQ(rwb_xmin(o->buffer()) - rwb_lsb(o->buffer()), 0); // the origin kept
        out = velmotest::captureOut([&] { ok = o->insertPoint(QPointF(600, 0), 1); });
        EXPECT_TRUE(ok) << kind << out;
        EXPECT_GE(rwb_zqtot(o->buffer()), 20);
        out = velmotest::captureOut([&] { ok = o->changePointLabel(QPointF(1100, 1000)); });
        EXPECT_TRUE(ok) << kind << out;
        out = velmotest::captureOut([&] { ok = o->shiftPoint(QPointF(1090, 990), 0); });
        EXPECT_TRUE(ok) << kind << out;
        EXPECT_EQ(rwb_zzi(o->buffer()), nullptr);
    }
}

TEST(OutlineRemoveInsert, ByModeAndAcrossKinds)
{
    for (int kind : Kinds) {
        std::unique_ptr<O> o(twoRings().make(kind));
        setSel(*o, {{22, 22}}, S::SelGroup);
        EXPECT_TRUE(o->removeSelected()) << kind;
        EXPECT_EQ(rwb_zqtot(o->buffer()), 20);
        EXPECT_EQ(rwb_number_of_contours(o->buffer()), 2);
        EXPECT_FLOAT_EQ(X(*o, 0), 0);
        EXPECT_TRUE(o->selection.isEmpty());
        // points
        std::unique_ptr<O> p(twoRings().make(kind));
        setSel(*p, {}, S::SelPoint);
        EXPECT_FALSE(p->removeSelected()) << "nothing selected, nothing changed";
        setSel(*p, {{31, 32}}, S::SelPoint);
        std::string out;
        bool changed = false;
        out = velmotest::captureOut([&] { changed = p->removeSelected(); });
        EXPECT_TRUE(changed) << kind << out;
        EXPECT_EQ(rwb_zqtot(p->buffer()), 38);
    }
    // contours of another kind come in converted, selected
    for (int kind : Kinds) {
        for (int from : Kinds) {
            std::unique_ptr<O> to(ring().make(kind, 1200, 100, 1000, 0, kind == Quadratic ? 2048 : 1000));
            Points q;
            q.square(0, 0, 300, 300);
            q.square(500, 0, 800, 300);
            std::unique_ptr<O> src(q.make(from, 900, 0, 1000, 0, 1000));
            setSel(*src, {{12, 12}}, S::SelContour);
            std::string out;
            bool changed = false;
            out = velmotest::captureOut([&] { changed = to->insertSelected(*src); });
            EXPECT_TRUE(changed) << kind << " from " << from << out;
            EXPECT_EQ(rwb_kxytype(to->buffer()), kind);
            EXPECT_EQ(rwb_number_of_contours(to->buffer()), 3);
            int f, l;
            ASSERT_TRUE(to->getContourRange(2, f, l));
            EXPECT_EQ(ranges(to->selection), (RangeList{{uint32_t(f), uint32_t(l)}}));
        }
    }
    // points of the same kind
    std::unique_ptr<O> to = ringOutline(Bezier);
    std::unique_ptr<O> src = ringOutline(Bezier);
    setSel(*src, {{10, 19}}, S::SelPoint);
    EXPECT_TRUE(to->insertSelected(*src));
    EXPECT_GT(rwb_zqtot(to->buffer()), 20);
    // into itself
    std::unique_ptr<O> self = ringOutline(Sorven);
    setSel(*self, {{0, 0}}, S::SelContour);
    EXPECT_TRUE(self->insertSelected(*self));
    EXPECT_EQ(rwb_number_of_contours(self->buffer()), 3);
}

TEST(OutlineShift, AllPointsAndHeaders)
{
    for (int kind : Kinds) {
        std::unique_ptr<O> o = ringOutline(kind);
        o->shiftPoints(10, -20);
        EXPECT_FLOAT_EQ(X(*o, 0), 110);
        EXPECT_FLOAT_EQ(Y(*o, 0), -20);
        EXPECT_FLOAT_EQ(rwb_xmin(o->buffer()), 110);
        EXPECT_FLOAT_EQ(rwb_ymax(o->buffer()), 980);
    }
}

} // namespace test_outlineedit
} // namespace
