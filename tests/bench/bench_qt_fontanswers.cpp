// The font interface's answers over whole fonts: the outline and the metrics
// of every glyph of DejaVuSans.ttf (about 6,000 glyphs; goal under 0.3 s in
// all, the glyph store read once before). Best of three rounds.
#include <QApplication>
#include <cstdio>
#include <vector>

#include "benchtime.h"
#include "quietstdout.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynoutline.h"
#include "rwbdata.h"
#include "testfonts.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Table conversions print notes; they are not measured.
    velmotest::QuietStdout quiet;
    QZYNffOTF f(QString::fromStdString(velmotest::fontPath("DejaVuSans.ttf")), 0);
    const int n = f.mainNode(0)->findINumber("maxp/Struct/numGlyphs");
    f.mainNode(0)->glyphlist();
    std::vector<double> times;
    long points = 0;
    for (int round = 0; round < 3; ++round) {
        const double t0 = velmobench::nowMs();
        points = 0;
        for (int g = 0; g < n; ++g) {
            double lsb, rsb, tsb, bsb, x0, y0, x1, y1;
            f.loadMetrics(0, unsigned(g), &lsb, &rsb, &tsb, &bsb, &x0, &y0, &x1, &y1);
            QZYNOutline *o = f.loadOutline(0, unsigned(g), 0, 0, 1.0, 1.0, 0);
            if (o)
                points += rwb_zqtot(o->buffer());
            delete o;
        }
        times.push_back(velmobench::nowMs() - t0);
    }
    quiet.restore();
    std::printf("outline + metrics of %d DejaVuSans glyphs: %.1f ms (best of 3), %ld points\n", n,
                velmobench::best(times), points);
    return 0;
}
