// The font statistics update and the glyph copy between fonts on font 0 of
// the Noto Sans CJK collection (65,535 CID-keyed CFF glyphs): the statistics
// collected and applied (the first call reads the glyph store), and a copy
// of FreeSerif's 'A' replacing one of its glyphs with the statistics
// update that ends it. Goals: the update under 1 s, the copy under 1.5 s.
#include <QApplication>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "benchtime.h"
#include "qzynffnode.h"
#include "qzynffotf.h"
#include "qzynffxnode.h"
#include "testfonts.h"
#include "zerozez.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string cjk = velmotest::copyToTemp(velmotest::fontPath("NotoSansCJK-Regular.ttc"), "cjk.ttc");
    const std::string serif = velmotest::fontPath("FreeSerif.otf");
    if (cjk.empty() || serif.empty())
        return velmobench::failed("no copy of NotoSansCJK-Regular.ttc or no FreeSerif.otf");
    // Nodes and the statistics dump print; they are not measured.
    std::fflush(stdout);
    const int keep = dup(fileno(stdout));
    FILE *null = std::fopen("/dev/null", "w");
    dup2(fileno(null), fileno(stdout));
    std::vector<double> first, update, copy;
    QString error;
    int glyphs = 0;
    for (int round = 0; round < velmobench::rounds(3) && error.isEmpty(); ++round) {
        QZYNffOTF target(QString::fromStdString(cjk), 0), source(QString::fromStdString(serif), 0);
        QZYNffXNode th(&target), sh(&source);
        QZYNffXNode main = QZYNffOTF::OTFMainXNode(th, 0);
        if (QZYNffNode *n = main.validate())
            glyphs = n->findINumber("maxp/Struct/numGlyphs");
        if (glyphs != 65535) {
            error = QStringLiteral("font 0 holds %1 glyphs, not 65535").arg(glyphs);
            break;
        }
        double t0 = velmobench::nowMs();
        error = ZEROzez::UpdateStatistics(main);
        first.push_back(velmobench::nowMs() - t0);
        if (!error.isEmpty())
            break;
        t0 = velmobench::nowMs();
        error = ZEROzez::UpdateStatistics(main);
        update.push_back(velmobench::nowMs() - t0);
        if (!error.isEmpty())
            break;
        t0 = velmobench::nowMs();
        error = ZEROzez::CopyGlyph(sh, 0, th, 0, 34, 5000, 0, true, true);
        copy.push_back(velmobench::nowMs() - t0);
    }
    std::fflush(stdout);
    dup2(keep, fileno(stdout));
    if (!error.isEmpty())
        return velmobench::failed("%s", error.toLocal8Bit().constData());
    const double u = velmobench::best(update), c = velmobench::best(copy);
    std::printf("font 0 of NotoSansCJK-Regular.ttc, %d glyphs (best of %zu):\n", glyphs, first.size());
    std::printf("UpdateStatistics, first call (the glyph store read): %.0f ms\n", velmobench::best(first));
    std::printf("UpdateStatistics, store loaded: %.0f ms (goal 1000 ms: %s)\n", u, velmobench::goalMark(u < 1000));
    std::printf("CopyGlyph of FreeSerif 'A' onto glyph 5000 with the statistics: %.0f ms (goal 1500 ms: %s)\n", c,
                velmobench::goalMark(c < 1500));
    return 0;
}
