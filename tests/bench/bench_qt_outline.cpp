// Outline object operations on two large glyphs: the glyph of font 0 of
// NotoSansCJK-Regular.ttc with the most points and the FreeSerif.otf glyph
// nearest 500 points. Per glyph: transformSelectedPoints plain (a rotation
// of every point), smooth (a shift with TransformSmooth) and stem-keeping
// (a scale with TransformScaleIntelligent), a rubber-band selection over the
// whole glyph and a block round trip (deflate, inflateoutline). Goal under
// 50 ms each; best of five rounds, each on a fresh copy (not timed).
#include <QApplication>
#include <QTransform>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "benchglyphs.h"
#include "benchtime.h"
#include "libmessages.h"
#include "qzynchartrans.h"
#include "qzynffotf.h"
#include "qzynoutline.h"
#include "rwbdata.h"
#include "testfonts.h"

namespace {

// Times run on a copy made before the clock starts, so copying costs nothing in the figure and no
// round sees the edits of the one before. The minimum starts at 1e300 so that the first measured
// time replaces it.
double best(const QZYNOutline &o, const std::function<void(QZYNOutline &)> &run)
{
    double b = 1e300;
    for (int round = 0; round < velmobench::rounds(5); ++round) {
        std::unique_ptr<QZYNOutline> c(o.copy());
        const double t0 = velmobench::nowMs();
        run(*c);
        b = std::min(b, velmobench::nowMs() - t0);
    }
    return b;
}

void measure(const char *what, const QZYNOutline &o)
{
    using S = QZYNOutlineSelection;
    const int n = rwb_zqtot(o.buffer());
    // Both ends of the range are inclusive. The count must be at least 1, since 0 - 1 would wrap
    // to 4294967295 as uint32_t.
    const S all(ZYNPointSet(0, uint32_t(n - 1)), S::SelPoint);
    const double c = std::cos(0.2), s = std::sin(0.2);
    const double plain = best(o, [&](QZYNOutline &x) {
        // Selecting happens inside the timed run, so its cost is part of the figure.
        x.setSelection(all);
        // Turns by 0.2 radians, then shifts by (10, 20): the point (100, 0) lands near (108.0,
        // 39.9).
        x.transformSelectedPoints(QTransform(c, s, -s, c, 10, 20), 0);
    });
    const double smooth = best(o, [&](QZYNOutline &x) {
        x.setSelection(all);
        x.transformSelectedPoints(QTransform::fromTranslate(7, 3), QZYNOutline::TransformSmooth);
    });
    bool stemsChanged = false;
    // Only x is scaled, to nine tenths. The flag keeps the result of the last round and is
    // printed, to show whether the call reported a change.
    const double stems = best(o, [&](QZYNOutline &x) {
        x.setSelection(S(ZYNPointSet(0, uint32_t(n - 1)), S::SelContour));
        stemsChanged =
            x.transformSelectedPoints(QTransform(0.9, 0, 0, 1, 0, 0), QZYNOutline::TransformScaleIntelligent);
    });
    QZYNCharTrans t;
    t.viewSizeX = 500;
    t.glyphSizeX = 1000;
    t.viewSizeY = -500;
    t.glyphSizeY = 1000;
    t.viewOriginY = 500;
    // Follows the size and origin assignments and must stay ahead of the first map call, as the
    // sizes have opposite signs in y.
    t.updateCoordinateDirections();
    // One unit of margin on each side keeps the outermost points inside the rectangle instead of
    // on its edge.
    const QPointF a = t.map(rwb_xmin(o.buffer()) - 1, rwb_ymin(o.buffer()) - 1);
    const QPointF b = t.map(rwb_xmax(o.buffer()) + 1, rwb_ymax(o.buffer()) + 1);
    size_t banded = 0;
    const double band = best(o, [&](QZYNOutline &x) {
        S result;
        int flags = QZYNOutline::PdRect | QZYNOutline::PdReplace | QZYNOutline::PdLevelByMode;
        // The selection is stored only when the call reports success; otherwise the count below is
        // that of the copy's own selection.
        if (x.pointingDeviceSelection(result, flags, x.selection, a, b, 0, t))
            x.setSelection(result);
        banded = x.selection.count();
    });
    const double blockTrip = best(o, [&](QZYNOutline &x) {
        // The first call, without a buffer, only obtains the length; the second fills a buffer of
        // that size. The rebuilt outline is freed within the run, so allocation and destruction
        // are timed too.
        unsigned len = 0;
        x.deflate(nullptr, len);
        std::vector<char> bytes(len);
        x.deflate(bytes.data(), len);
        std::unique_ptr<QZYNOutline> r(QZYNOutline::inflateoutline(bytes.data(), len));
    });
    std::printf("%s (%d points): transform plain %.3f ms, smooth %.3f ms, stem-keeping %.3f ms (%s); "
                "rubber band %.3f ms (%zu range); block round trip %.3f ms (goal under 50 ms each)\n",
                what, n, plain, smooth, stems, stemsChanged ? "changed" : "unchanged", band, banded, blockTrip);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    QZYNffOTF cjk(QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc")), 0);
    QZYNffOTF serif(QString::fromStdString(velmotest::fontPath("FreeSerif.otf")), 0);
    int pc = 0, ps = 0;
    const unsigned gc = velmobench::pickGlyph(cjk, velmotest::fontPath("NotoSansCJK-Regular.ttc"), -1, &pc),
                   gs = velmobench::pickGlyph(serif, velmotest::fontPath("FreeSerif.otf"), 500, &ps);
    std::unique_ptr<QZYNOutline> oc(cjk.loadOutline(0, ZYNGlyphIndex(gc), 0, 0, 1.0, 1.0, 0));
    std::unique_ptr<QZYNOutline> os(serif.loadOutline(0, ZYNGlyphIndex(gs), 0, 0, 1.0, 1.0, 0));
    // Stops before measure, which dereferences the outlines and subtracts one from a point count.
    if (!oc || !os || oc->numberOfPoints() <= 0 || os->numberOfPoints() <= 0)
        return velmobench::failed("the glyphs of NotoSansCJK font 0 or FreeSerif do not load");
    const std::string c = "NotoSansCJK font 0 glyph " + std::to_string(gc);
    const std::string s = "FreeSerif glyph " + std::to_string(gs);
    measure(c.c_str(), *oc);
    measure(s.c_str(), *os);
    return 0;
}
