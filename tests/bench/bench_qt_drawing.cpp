// Outline drawing in a 1000-pixel view: the point marks, the selection of
// every point and all overlays (inflections, flat curves and the four stem
// flags) of the NotoSansCJK font 0 glyph with the most points and of the
// FreeSerif glyph nearest 500 points (goal under 30 ms a paint); a grid of
// distance 1 at 2048 units (goal under 5 ms); a 4000-ppem DejaVuSans image
// drawn twice (the second draw under 20 ms). Best of five.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "benchglyphs.h"
#include "benchtime.h"
#include "libmessages.h"
#include "qzyncharsettings.h"
#include "qzynchartrans.h"
#include "qzynffotf.h"
#include "qzynguidelines.h"
#include "qzynimage.h"
#include "qzynoutline.h"
#include "rwbdata.h"
#include "testfonts.h"

namespace {

// Best of five paints into a 1000-pixel image with the transform attached.
double bestPaint(QZYNCharTrans t, const std::function<void(QPainter &, QZYNCharTrans &)> &paint)
{
    QImage img(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    // Larger than any real time, so the first round replaces it.
    double b = 1e300;
    for (int round = 0; round < velmobench::rounds(5); ++round) {
        // The fill, the painter and the transform are set up before the clock starts, so the
        // figure covers the callback alone.
        img.fill(Qt::white);
        QPainter p(&img);
        // t is this function's own copy, so the caller's transform does not receive a pointer to a
        // painter that dies with the round.
        t.painter = &p;
        t.updateLogSizes();
        const double t0 = velmobench::nowMs();
        paint(p, t);
        b = std::min(b, velmobench::nowMs() - t0);
        p.end();
    }
    return b;
}

// Maps em font units onto the given number of pixels. The y size is negative because font y grows
// upwards and image y downwards. viewOf(1000, 600) gives 0.6 pixels a unit with the origin at
// (300, 900), so one em above the baseline reaches up to row 300.
QZYNCharTrans viewOf(double em, double pixels)
{
    QZYNCharTrans t;
    t.viewSizeX = pixels;
    t.glyphSizeX = em;
    t.viewSizeY = -pixels;
    t.glyphSizeY = em;
    t.viewOriginX = pixels / 2;
    t.viewOriginY = pixels * 1.5;
    t.updateCoordinateDirections();
    return t;
}

// Needs an outline with at least one point: with n at 0, n - 1 would turn into 4294967295 as the
// end of the selected range. main turns away outlines without points before it calls this.
void outline(const char *what, QZYNOutline &o)
{
    QZYNCharSettings s;
    s.setGuideflags(0x3F0);
    using S = QZYNOutlineSelection;
    const int n = rwb_zqtot(o.buffer());
    const S all(ZYNPointSet(0, uint32_t(n - 1)), S::SelPoint);
    const QZYNCharTrans t = viewOf(1000, 600);
    const double marks = bestPaint(t, [&](QPainter &p, QZYNCharTrans &tr) {
        p.setPen(QPen(Qt::black, 1));
        o.drawMarkers(&p, tr, s);
        // Clears the black marker pen so that it does not carry over into the selection.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 192, 0));
        o.drawSelection(all, &p, tr);
    });
    const double overlays = bestPaint(t, [&](QPainter &p, QZYNCharTrans &tr) {
        p.setPen(QPen(Qt::magenta, 1));
        o.drawInflections(&p, tr, s);
        o.drawFlatcurves(&p, tr, s);
        o.drawStems(&p, tr, s);
    });
    // The total adds two separate minima, which may come from different rounds; no single paint
    // with everything in it is timed.
    std::printf("%s (%d points): marks and selection %.3f ms, inflections, flat curves and stems %.3f ms, "
                "together %.3f ms (goal under 30 ms a paint)\n",
                what, n, marks, overlays, marks + overlays);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform name when the application object is constructed, so this must come
    // first; it lets the run do without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    {
        // The inner scope closes both fonts before the grid and image measurements. The outlines
        // are declared after the fonts and so are destroyed before them.
        QZYNffOTF cjk(QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc")), 0);
        QZYNffOTF serif(QString::fromStdString(velmotest::fontPath("FreeSerif.otf")), 0);
        int pc = 0, ps = 0;
        const unsigned gc = velmobench::pickGlyph(cjk, velmotest::fontPath("NotoSansCJK-Regular.ttc"), -1, &pc),
                       gs = velmobench::pickGlyph(serif, velmotest::fontPath("FreeSerif.otf"), 500, &ps);
        std::unique_ptr<QZYNOutline> oc(cjk.loadOutline(0, ZYNGlyphIndex(gc), 0, 0, 1.0, 1.0, 0));
        std::unique_ptr<QZYNOutline> os(serif.loadOutline(0, ZYNGlyphIndex(gs), 0, 0, 1.0, 1.0, 0));
        // The null tests stand first, so numberOfPoints is not called on an outline that failed to
        // load.
        if (!oc || !os || oc->numberOfPoints() <= 0 || os->numberOfPoints() <= 0)
            return velmobench::failed("the glyphs of NotoSansCJK font 0 or FreeSerif do not load");
        outline(("NotoSansCJK font 0 glyph " + std::to_string(gc)).c_str(), *oc);
        outline(("FreeSerif glyph " + std::to_string(gs)).c_str(), *os);
    }

    // A grid of one unit at 2048 units, the box (two ems) over 1000 pixels.
    QZYNGuideLines g;
    g.setGridData({1, 1, 1, 10, 10, 1, 0});
    // 480 pixels an em puts two ems on 960 of the 1000 pixels; one unit is then about 0.23 pixels,
    // so neighbouring grid lines lie closer than a pixel.
    const QZYNCharTrans gt = viewOf(2048, 480);
    const double grid = bestPaint(gt, [&](QPainter &p, QZYNCharTrans &tr) {
        // Width 0 is Qt's cosmetic pen, one pixel wide at any scale.
        p.setPen(QPen(QColor(0, 0, 255, 32), 0));
        g.drawGrid(&p, tr, 2048, 0, -430, 1556, 100, 1200, 0, 1300, -10, 1500, 1556, -430);
    });
    // The same grid again with only the pen's alpha changed, so the two figures set blended lines
    // against opaque ones.
    const double opaque = bestPaint(gt, [&](QPainter &p, QZYNCharTrans &tr) {
        p.setPen(QPen(QColor(0, 0, 255), 0));
        g.drawGrid(&p, tr, 2048, 0, -430, 1556, 100, 1200, 0, 1300, -10, 1500, 1556, -430);
    });
    std::printf("grid of distance 1 at 2048 units over 1000 pixels: %.3f ms in the grid colour (alpha 32), "
                "%.3f ms opaque (goal under 5 ms)\n",
                grid, opaque);

    // A 4000-ppem image.
    QZYNffOTF dejavu(QString::fromStdString(velmotest::fontPath("DejaVuSans.ttf")), 0);
    std::unique_ptr<QZYNImage> image(dejavu.loadImage(0, ZYNGlyphIndex(36), 4000, 4000, 0));
    if (!image || image->width() <= 0)
        return velmobench::failed("no image of DejaVuSans 'A' at 4000 ppem");
    // At 480 pixels an em the 4000-ppem image is shrunk to about an eighth.
    const QZYNCharTrans it = viewOf(2048, 480);
    QImage img(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    double first = 0, second = 1e300;
    for (int round = 0; round < velmobench::rounds(5); ++round) {
        // Cleared in each round, so that the second draw is always measured right after a first
        // one that began without a kept painter image.
        image->clearPainterImage();
        img.fill(Qt::white);
        QPainter p(&img);
        QZYNCharTrans tr = it;
        tr.painter = &p;
        tr.updateLogSizes();
        double t0 = velmobench::nowMs();
        image->draw(&p, nullptr, tr, Qt::black);
        // Later rounds still make this draw to prepare the second, but only round 0's time is
        // reported, whereas the second draw's is the minimum over the rounds.
        if (round == 0)
            first = velmobench::nowMs() - t0;
        t0 = velmobench::nowMs();
        image->draw(&p, nullptr, tr, Qt::black);
        second = std::min(second, velmobench::nowMs() - t0);
        p.end();
    }
    std::printf("4000-ppem image %dx%d: first draw %.3f ms, second draw %.3f ms (goal under 20 ms)\n",
                image->width(), image->height(), first, second);
    // The goals are only printed: a slow run still ends with status 0, and only a glyph or image
    // that does not load makes it fail.
    return 0;
}
