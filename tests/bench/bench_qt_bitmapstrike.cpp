// The embedded bitmap viewer's New Strike with the fill on a copy of
// DejaVuSans.ttf: a 16 ppem strike made and filled with FreeType's
// monochrome renderings of all its glyphs (goal under 2 s), and an import of
// one glyph beyond the font into the filled strike (the strike copied and
// extended, the failed rendering ending it: the cost of the copy). Best of
// three, each on a freshly opened copy.
#include <QApplication>
#include <cstdio>
#include <memory>

#include "benchtime.h"
#include "libmessages.h"
#include "otfbitmapdisplay2.h"
#include "otfbitmapfunction.h"
#include "qzynffapplication.h"
#include "qzynffotf.h"
#include "testfonts.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QZYNffApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    const std::string copy = velmotest::tempDir() + "/bench-bitmapstrike.ttf";
    velmotest::writeFile(copy, velmotest::readFile(velmotest::fontPath("DejaVuSans.ttf")));
    std::vector<double> fill, one;
    int glyphs = 0, stored = 0;
    for (int round = 0; round < 3; ++round) {
        QZYNffOTF f(QString::fromStdString(copy), 2);
        OTFBitmapDisplay2 w;
        w.setOTF(&f, 0);
        OTFBitmapFunction *fn = w.function();
        glyphs = f.numGlyphs(0);
        std::vector<ZYNGid> gids;
        for (int g = 0; g < glyphs; ++g)
            gids.push_back(zynGidNumber(unsigned(g)));
        double t0 = velmobench::nowMs();
        const QString error = fn->createNewStrike(&f, 0, 16, 16, &gids);
        fill.push_back(velmobench::nowMs() - t0);
        stored = fn->strikeHandle().listCount();
        if (!error.isEmpty() || stored <= 0)
            return velmobench::failed("New Strike with fill: %s", error.isEmpty() ? "nothing stored"
                                                                                   : error.toLocal8Bit().constData());
        t0 = velmobench::nowMs();
        fn->importFreeTypeBitmaps(&f, 0, 16, 16, {zynGidNumber(unsigned(glyphs + 1))});
        one.push_back(velmobench::nowMs() - t0);
    }
    std::printf("New Strike with fill, 16 ppem, DejaVuSans.ttf (%d glyphs, %d stored): %.0f ms (goal 2000 ms: %s)\n",
                glyphs, stored, velmobench::best(fill), velmobench::goalMark(velmobench::best(fill) < 2000));
    std::printf("An import of one glyph that cannot be rendered, into the filled strike: %.1f ms\n", velmobench::best(one));
    return 0;
}
