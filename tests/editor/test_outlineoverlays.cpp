// Outline analysis overlays: inflection and flat-curve marks of the three
// kinds (at most 100), the stems the recogniser finds as the guide flags
// choose them (straight and diagonal edges with their widths, curve stems
// along the outline, the widths of curve extremes whatever the flags, no
// stem of width 0), on a ring of known stems, a sliver and real glyphs; pixel probes of the stem colours
// and a PNG of a FreeSerif glyph with points, control lines, selection,
// stems, inflections and flat curves, and of its ZQ form with direction marks.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "outlinefixture.h"
#include "qttesthelpers.h"
#include "qzyncharsettings.h"
#include "qzynffotf.h"
#include "qzynoutline.h"
#include "qzynoutlinepath.h"
#include "recordingdevice.h"
#include "rwbdata.h"
#include "stemfind.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_outlineoverlays {

using namespace outlinetest;

namespace {

enum { H = 0x40, V = 0x80, D = 0x100, C = 0x200 };

// 0.4 view units a unit, y down; glyph (0, 0) at view (50, 450).
QZYNCharTrans viewTrans(QPainter *painter = nullptr)
{
    QZYNCharTrans t;
    t.viewSizeX = 400;
    t.glyphSizeX = 1000;
    t.viewSizeY = -400;
    t.glyphSizeY = 1000;
    t.viewOriginX = 50;
    t.viewOriginY = 450;
    t.updateCoordinateDirections();
    t.painter = painter;
    t.updateLogSizes();
    return t;
}

// What one overlay hands to the painter (the transform attached to it).
template <class F> velmotest::Recording record(F f)
{
    velmotest::RecordingDevice dev(600, 600);
    QPainter p(&dev);
    QZYNCharTrans t = viewTrans(&p);
    p.setPen(QPen(Qt::black, 1));
    f(p, t);
    p.end();
    return dev.engine;
}

QZYNCharSettings flags(int f)
{
    QZYNCharSettings s;
    s.setGuideflags(f);
    return s;
}

std::unique_ptr<QZYNOutline> fontOutline(const std::string &file, const char *glyph)
{
    const std::string path = velmotest::fontPath(file);
    QZYNffOTF f(QString::fromStdString(path), 0);
    const unsigned gid =
        unsigned(std::atoi(velmotest::fontToolsEval(path, std::string("f.getGlyphID('") + glyph + "')").c_str()));
    QZYNOutline *raw = nullptr;
    velmotest::captureOut([&] { raw = f.loadOutline(0, ZYNGlyphIndex(gid), 0, 0, 1.0, 1.0, 0); });
    return std::unique_ptr<QZYNOutline>(raw);
}

// A Bezier contour of n S-shaped cubics along y = 0 (an inflection in each),
// closed below.
Points waves(int n)
{
    Points p;
    p.add(12, 0, 0);
    for (int i = 0; i < n; ++i) {
        const float x = 30.f * i;
        p.add(14, x + 10, 20);
        p.add(14, x + 20, -20);
        p.add(13, x + 30, 0);
    }
    p.add(13, 30.f * n, -500);
    p.add(13, 0, -500);
    p.add(13, 0, 0);
    return p;
}

bool near(const QPointF &a, const QPointF &b, double d)
{
    return std::fabs(a.x() - b.x()) <= d && std::fabs(a.y() - b.y()) <= d;
}

void saveShot(const QImage &img, const char *name)
{
    QDir().mkpath(QStringLiteral(VELMO_TEST_SHOTS));
    img.save(QStringLiteral(VELMO_TEST_SHOTS) + "/" + name + ".png");
}

int countColour(const QImage &img, QRgb c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == c;
    return n;
}

} // namespace

TEST(OutlineOverlays, InflectionsAndFlatCurvesAtMost100)
{
    const QZYNCharSettings s;
    // 150 inflections: the first 100 get circles of radius 3.6 marks.
    std::unique_ptr<QZYNOutline> w(waves(150).make(Bezier));
    velmotest::Recording e = record([&](QPainter &p, QZYNCharTrans &t) { w->drawInflections(&p, t, s); });
    ASSERT_EQ(e.ellipses.size(), 100u);
    velmotest::RecordingDevice dev(10, 10);
    QPainter probe(&dev);
    const QZYNCharTrans t = viewTrans(&probe);
    probe.end();
    for (size_t i = 0; i < e.ellipses.size(); ++i) {
        EXPECT_NEAR(e.ellipses[i].width(), 7.2 * t.markSize, 1e-9);
        EXPECT_NEAR(e.ellipses[i].height(), 7.2 * t.markSize, 1e-9);
        // On the wave's axis, in the middle of one of its cubics.
        const QPointF c = e.ellipses[i].center();
        EXPECT_NEAR(c.y(), 450, 0.5) << i;
    }
    // Three waves: three marks; and the other kinds find theirs.
    std::unique_ptr<QZYNOutline> few(waves(3).make(Bezier));
    EXPECT_EQ(record([&](QPainter &p, QZYNCharTrans &tr) { few->drawInflections(&p, tr, s); }).ellipses.size(), 3u);
    // A nearly straight cubic is a flat curve: squares of half side 2.8
    // marks on both of its ends.
    Points flat;
    flat.add(12, 0, 0);
    flat.add(14, 100, 1);
    flat.add(14, 200, 1);
    flat.add(13, 300, 0);
    flat.add(13, 300, -300);
    flat.add(13, 0, -300);
    flat.add(13, 0, 0);
    std::unique_ptr<QZYNOutline> f(flat.make(Bezier));
    e = record([&](QPainter &p, QZYNCharTrans &tr) { f->drawFlatcurves(&p, tr, s); });
    ASSERT_EQ(e.rects.size(), 2u);
    EXPECT_NEAR(e.rects[0].width(), 5.6 * t.markSize, 1e-9);
    EXPECT_TRUE(near(e.rects[0].center(), t.map(0, 0), 1e-6) || near(e.rects[0].center(), t.map(300, 0), 1e-6));
    // The base object and an outline without points draw nothing.
    Points none;
    std::unique_ptr<QZYNOutline> empty(none.make(Bezier));
    e = record([&](QPainter &p, QZYNCharTrans &tr) {
        empty->drawInflections(&p, tr, s);
        empty->drawFlatcurves(&p, tr, s);
        empty->drawStems(&p, tr, flags(H | V | D | C));
        w->QZYNOutline::drawInflections(&p, tr, s);
        w->QZYNOutline::drawFlatcurves(&p, tr, s);
        w->drawInflections(nullptr, tr, s);
    });
    EXPECT_TRUE(e.ellipses.empty());
    EXPECT_TRUE(e.rects.empty());
    EXPECT_TRUE(e.lines.empty());
    // Real glyphs of each kind: capped at 100, marks on the outline's points
    // or curves.
    for (auto glyph : {std::make_pair("FreeSerif.otf", "S"), std::make_pair("DejaVuSans.ttf", "S")}) {
        std::unique_ptr<QZYNOutline> o = fontOutline(glyph.first, glyph.second);
        ASSERT_NE(o, nullptr);
        e = record([&](QPainter &p, QZYNCharTrans &tr) {
            o->drawInflections(&p, tr, s);
            o->drawFlatcurves(&p, tr, s);
        });
        // (The quadratic collector finds only smooth joins of opposite
        // bending, which DejaVuSans' 'S' has none of.)
        if (o->format() == 2) {
            EXPECT_GE(e.ellipses.size(), 1u) << glyph.first;
        }
        EXPECT_LE(e.ellipses.size(), 100u);
        EXPECT_LE(e.rects.size(), 100u);
    }
}

TEST(OutlineOverlays, StemsOfARingByTheGuideFlags)
{
    // The ring: vertical stems 250 wide (x 100 .. 350, 850 .. 1100) and
    // horizontal ones (y 0 .. 250, 750 .. 1000).
    const QZYNCharSettings s;
    const QColor straight = s.color(QZYNCharSettings::ColStemsL);
    for (int kind : {Bezier, Sorven, Quadratic}) {
        std::unique_ptr<QZYNOutline> o = ringOutline(kind);
        auto run = [&](int f) {
            return record([&](QPainter &p, QZYNCharTrans &t) { o->drawStems(&p, t, flags(f)); });
        };
        velmotest::Recording h = run(H);
        ASSERT_GE(h.colouredLines.size(), 4u) << kind;
        for (const auto &l : h.colouredLines) {
            EXPECT_EQ(l.colour, straight) << kind;
            EXPECT_NEAR(l.line.dy(), 0, 1e-3) << kind; // edges of horizontal stems
        }
        ASSERT_FALSE(h.texts.empty()) << kind;
        bool bottom = false;
        for (const auto &tx : h.texts) {
            // The recogniser's widths are signed; the number is written as it
            // comes.
            EXPECT_TRUE(tx.text == "250" || tx.text == "-250") << kind << " " << tx.text.toStdString();
            EXPECT_EQ(tx.colour, straight);
            // The left half of the bottom stem (its edges split at the
            // squares' middle points: x 100 .. 600 and 350 .. 600): the
            // middle of their overlap in x (475), halfway between them in y
            // (125); the text centred there.
            if (tx.text == "250") {
                const QPointF want = viewTrans().map(475, 125);
                const double w = QFontMetricsF(QFont()).horizontalAdvance(tx.text);
                bottom |= std::fabs(tx.pos.x() + w / 2 - want.x()) < 2 && std::fabs(tx.pos.y() - want.y()) < 12;
            }
        }
        EXPECT_TRUE(bottom) << kind;
        velmotest::Recording v = run(V);
        ASSERT_GE(v.colouredLines.size(), 4u) << kind;
        for (const auto &l : v.colouredLines)
            EXPECT_NEAR(l.line.dx(), 0, 1e-3) << kind;
        // "C-Stems" alone: no straight stem; no flag: nothing but extremes.
        EXPECT_TRUE(run(C).colouredLines.empty()) << kind;
        EXPECT_TRUE(run(0).colouredLines.empty()) << kind;
        EXPECT_EQ(run(H | V).colouredLines.size(), h.colouredLines.size() + v.colouredLines.size()) << kind;
    }
}

TEST(OutlineOverlays, CurveStemsAndCurveExtremes)
{
    const QZYNCharSettings s;
    const QColor curve = s.color(QZYNCharSettings::ColStemsG), straight = s.color(QZYNCharSettings::ColStemsL);
    // FreeSerif 'o' and 'O' (Bezier: curve stems by the Bezier pieces) and
    // 'o' made ZQ (pieces from the detail records).
    std::vector<std::unique_ptr<QZYNOutline>> outlines;
    outlines.push_back(fontOutline("FreeSerif.otf", "o"));
    outlines.push_back(fontOutline("FreeSerif.otf", "O"));
    ASSERT_NE(outlines[0], nullptr);
    rwb_data *zq = rwb_dup(outlines[0]->buffer());
    ASSERT_EQ(rwb_betozq(zq, 1000), 0);
    outlines.emplace_back(QZYNOutline::rwboutline(zq));
    rwb_free(&zq);
    for (size_t n = 0; n < outlines.size(); ++n) {
        const QZYNOutline &o = *outlines[n];
        const velmotest::Recording e = record([&](QPainter &p, QZYNCharTrans &t) { o.drawStems(&p, t, flags(C)); });
        // Curve stems along the outline: paths in the curve stem colour from
        // one outline point to another.
        ASSERT_FALSE(e.paths.empty()) << n;
        const QZYNCharTrans t = viewTrans();
        auto onPoint = [&](const QPointF &v) {
            for (int j = 0; j < o.numberOfPoints(); ++j)
                if (near(t.map(o.buffer()->x[j], o.buffer()->y[j]), v, 0.01))
                    return true;
            return false;
        };
        for (size_t i = 0; i < e.paths.size(); ++i) {
            EXPECT_EQ(e.pathColours[i], curve);
            const QPainterPath &p = e.paths[i];
            EXPECT_TRUE(onPoint(p.elementAt(0))) << n << " " << i;
            EXPECT_TRUE(onPoint(p.elementAt(p.elementCount() - 1))) << n << " " << i;
            EXPECT_GT(p.elementCount(), 2) << "along the curve";
        }
        // No straight stem and no number for the curve stems: every text is
        // a curve extreme, written in the curve colour.
        EXPECT_TRUE(e.colouredLines.empty()) << n;
        ASSERT_FALSE(e.texts.empty()) << n;
        for (const auto &tx : e.texts)
            EXPECT_EQ(tx.colour, curve) << n;
        // The extremes are written whatever the stem flags beside.
        for (int f : {C | H, C | V, C | H | V | D}) {
            const velmotest::Recording g =
                record([&](QPainter &p, QZYNCharTrans &tr) { o.drawStems(&p, tr, flags(f)); });
            int inCurve = 0;
            for (const auto &tx : g.texts) {
                inCurve += tx.colour == curve;
                EXPECT_TRUE(tx.colour == curve || tx.colour == straight);
            }
            EXPECT_EQ(inCurve, int(e.texts.size())) << n << " flags " << f;
        }
        // Without "C-Stems" no curve stem is drawn.
        EXPECT_TRUE(record([&](QPainter &p, QZYNCharTrans &tr) { o.drawStems(&p, tr, flags(H | V | D)); })
                        .paths.empty());
    }
    // A quadratic outline goes to the ZQ recogniser with its own points:
    // DejaVuSans 'H' gets its horizontal and vertical stems.
    std::unique_ptr<QZYNOutline> q = fontOutline("DejaVuSans.ttf", "H");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->format(), 1);
    const velmotest::Recording h = record([&](QPainter &p, QZYNCharTrans &t) { q->drawStems(&p, t, flags(H | V)); });
    EXPECT_GE(h.colouredLines.size(), 6u);
    for (const auto &l : h.colouredLines) {
        EXPECT_EQ(l.colour, straight);
        EXPECT_TRUE(std::fabs(l.line.dx()) < 1e-3 || std::fabs(l.line.dy()) < 1e-3);
    }
    EXPECT_FALSE(h.texts.empty());
}

namespace {

// A sliver along a diagonal line: the line (0, 0) - (1000, 1000), a step
// of `end` units across at the top, a ZQ curve back that comes within `mid`
// of the line half way, and a step back. Its curve and line pair as a
// diagonal curve stem whose width is the mean distance of the curve's
// samples from the line's, rounded: 0 for a sliver under a unit wide.
Points sliver(float end, float mid)
{
    Points p;
    const float nx = float(1 / std::sqrt(2.0)), ny = -nx;
    p.add(12, 0, 0);
    p.add(13, 1000, 1000);
    for (int i = 0; i <= 8; ++i) {
        const float t = 1 - i / 8.f, d = end - (end - mid) * 4 * t * (1 - t);
        p.add(i == 0 || i == 8 ? 13 : 14, 1000 * t + d * nx, 1000 * t + d * ny);
    }
    p.add(13, 0, 0);
    return p;
}

// The stems the recogniser gives drawStems for a ZQ outline with "C-Stems"
// (mode 1, on the copy with every contour turned to sense -1).
std::vector<std::pair<int32_t, float>> recognisedStems(const QZYNOutline &o)
{
    rwb_data *c = rwb_dup(o.buffer());
    EXPECT_TRUE(c && rwb_sel(c, 5) && rwb_sense_of_rotation(c, 1) == 0);
    const int16_t mode = 1, limit = 500;
    const int32_t n = rwb_zqtot(c);
    const float body = float(rwb_kh(c, 15000));
    std::vector<int32_t> nest(8, 0), colour(8, 0), types(4000), indices(16000), h(1000), v(1000);
    std::vector<float> xy(32000), widths(4000);
    for (int32_t i = 0; i < rwb_number_of_contours(c) && i < 8; ++i) {
        uint16_t level = 0, word = 0;
        rwb_contour_header(c, i, 0, nullptr, &level, &word, nullptr, nullptr);
        nest[size_t(i)] = level;
        colour[size_t(i)] = word;
    }
    int16_t count = 0, status = 0;
    int32_t hn = 0, vn = 0;
    lgestem1neu_(&mode, &n, nest.data(), colour.data(), c->k, c->x, c->y, &count, xy.data(), widths.data(),
                 types.data(), indices.data(), &limit, &status, &body, &hn, h.data(), &vn, v.data());
    rwb_free(&c);
    std::vector<std::pair<int32_t, float>> out;
    for (int i = 0; status == 0 && i < count; ++i)
        out.push_back({types[size_t(i)], widths[size_t(i)]});
    return out;
}

} // namespace

TEST(OutlineOverlays, StemOfWidthZeroIsNotDrawn)
{
    const QColor curve = QZYNCharSettings().color(QZYNCharSettings::ColStemsG);
    struct Case {
        float end, mid, width;
    } cases[] = {{0.6f, 0.35f, 0}, {6, 3.5f, 5}};
    for (const Case &c : cases) {
        std::unique_ptr<QZYNOutline> o(sliver(c.end, c.mid).make(Sorven));
        const auto stems = recognisedStems(*o);
        ASSERT_EQ(stems.size(), 1u) << c.end;
        EXPECT_EQ(stems[0].first, 11) << "a diagonal curve stem";
        EXPECT_EQ(stems[0].second, c.width);
        for (int f : {int(C), C | H | V | D}) {
            const velmotest::Recording r =
                record([&](QPainter &p, QZYNCharTrans &t) { o->drawStems(&p, t, flags(f)); });
            EXPECT_TRUE(r.colouredLines.empty());
            EXPECT_TRUE(r.texts.empty()) << "a curve stem gets no number";
            // Both edges along the outline, unless the width is 0.
            EXPECT_EQ(r.paths.size(), c.width == 0 ? 0u : 2u) << c.end << " flags " << f;
            for (const QColor &pc : r.pathColours)
                EXPECT_EQ(pc, curve);
        }
    }
}

TEST(OutlineOverlays, StemColoursProbedAndPictures)
{
    const QZYNCharSettings s;
    std::unique_ptr<QZYNOutline> o = fontOutline("FreeSerif.otf", "N");
    ASSERT_NE(o, nullptr);
    QImage img(600, 600, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        QZYNCharTrans t = viewTrans(&p);
        QZYNOutlinePath path;
        o->getOutlinePath(path, t);
        path.draw(&p, QPen(s.color(QZYNCharSettings::ColOutline), 0), QBrush(QColor(230, 230, 230)));
        p.setPen(QPen(Qt::black, 1));
        o->drawMarkers(&p, t, s);
        QZYNOutlineSelection sel;
        sel.select(2, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(s.color(QZYNCharSettings::ColSelection));
        o->drawSelection(sel, &p, t);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(s.color(QZYNCharSettings::ColInflection), 1));
        o->drawInflections(&p, t, s);
        p.setPen(QPen(s.color(QZYNCharSettings::ColFlatCurve), 1));
        o->drawFlatcurves(&p, t, s);
        p.setPen(QPen(Qt::black, 2));
        o->drawStems(&p, t, flags(H | V | D | C));
    }
    saveShot(img, "overlays_freeserif_N");
    EXPECT_GT(countColour(img, s.color(QZYNCharSettings::ColStemsL).rgb()), 100);
    EXPECT_GT(countColour(img, s.color(QZYNCharSettings::ColStemsD).rgb()), 100);

    // Its ZQ form with direction marks.
    rwb_data *zq = rwb_dup(o->buffer());
    ASSERT_NE(zq, nullptr);
    ASSERT_EQ(rwb_betozq(zq, 1000), 0);
    std::unique_ptr<QZYNOutline> z(QZYNOutline::rwboutline(zq));
    rwb_free(&zq);
    ASSERT_NE(z, nullptr);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        QZYNCharTrans t = viewTrans(&p);
        QZYNOutlinePath path;
        z->getOutlinePath(path, t);
        path.draw(&p, QPen(s.color(QZYNCharSettings::ColOutline), 0), QBrush(QColor(230, 230, 230)));
        p.setPen(QPen(Qt::black, 1));
        z->drawMarkers(&p, t, s);
        p.setPen(QPen(Qt::black, 2));
        z->drawStems(&p, t, flags(H | V | D | C));
    }
    saveShot(img, "overlays_freeserif_N_zq");
    EXPECT_GT(countColour(img, s.color(QZYNCharSettings::ColPntStart).rgb()), 5);
}

} // namespace test_outlineoverlays
} // namespace
