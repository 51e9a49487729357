// The exports of NotoSansCJK-Regular.ttc's first font (65,535 glyphs): the
// preparation before the export dialog (the layout tables and the variation
// sequence question; goal under 0.5 s), the feature file, the character
// layout and ZFM (goals under 1 s each) and the outline font file as .zb at
// its 1000 units (goal within 20 % of bench_outlinestore's container write
// of the same glyphs). Best of three rounds, and the first. Then the .zb
// export and that container write in turn, five pairs, with the median of
// the pairs' ratios; "zb" as the argument runs only these pairs.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <memory>
#include <vector>

#include "benchcontainer.h"
#include "benchtime.h"
#include "outlinefonts.h"
#include "libmessages.h"
#include "qzynffotf.h"
#include "qzynffxnode.h"
#include "testfonts.h"
#include "zerozez.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    const std::string dir = velmotest::tempDir();
    const std::string copy = dir + "/cjk.ttc";
    velmotest::writeFile(copy, velmotest::readFile(velmotest::fontPath("NotoSansCJK-Regular.ttc")));
    QZYNffOTF f(QString::fromStdString(copy), 0);
    QZYNffXNode h(&f);
    std::vector<double> prepare, fea, cha, zfm, zb;
    QString error;
    const bool pairsOnly = argc > 1 && !std::strcmp(argv[1], "zb");
    for (int round = 0; round < (pairsOnly ? 0 : 3) && error.isEmpty(); ++round) {
        {
            SfntBaseTable *base = nullptr;
            SfntGdefTable *gdef = nullptr;
            SfntLayoutTable *gpos = nullptr, *gsub = nullptr;
            SfntNamingTab *name = nullptr;
            double t = velmobench::nowMs();
            ZEROzez::getExportLayoutTables(h, 0, 31, &base, &gdef, &gpos, &gsub, &name);
            ZEROzez::hasUvsCmapSubtable(h, 0);
            prepare.push_back(velmobench::nowMs() - t);
            QZYNffXNode main = QZYNffOTF::OTFMainXNode(h, 0);
            t = velmobench::nowMs();
            error = ZEROzez::ExportFeatures(main, base, gdef, gpos, gsub, name, QString::fromStdString(dir + "/cjk.fea"));
            fea.push_back(velmobench::nowMs() - t);
            t = velmobench::nowMs();
            if (error.isEmpty())
                error = ZEROzez::ExportCha(h, 0, QString::fromStdString(dir + "/cjk.cha"));
            cha.push_back(velmobench::nowMs() - t);
            t = velmobench::nowMs();
            if (error.isEmpty())
                error = ZEROzez::ExportZfm(h, 0, QString::fromStdString(dir + "/cjk.zfm"));
            zfm.push_back(velmobench::nowMs() - t);
            t = velmobench::nowMs();
            if (error.isEmpty())
                error = ZEROzez::ExportFont(h, 0, QString::fromStdString(dir + "/cjk.zb"));
            zb.push_back(velmobench::nowMs() - t);
        }
    }
    // The same glyphs as point arrays, read once before the pairs.
    const std::vector<velmotest::FontGlyph> glyphs = velmotest::cffGlyphs(velmotest::cjkFont0Otf(dir));
    // Wall and processor time (std::clock) of each, the latter less moved by
    // a loaded machine.
    std::vector<double> pairZb, pairContainer, ratio, cpuRatio;
    for (int pair = 0; pair < 5 && error.isEmpty(); ++pair) {
        double t = velmobench::nowMs();
        const std::clock_t u = std::clock();
        error = ZEROzez::ExportFont(h, 0, QString::fromStdString(dir + "/pair.zb"));
        pairZb.push_back(velmobench::nowMs() - t);
        const std::clock_t u2 = std::clock();
        std::remove((dir + "/container.zb").c_str());
        const double c = 1000 * velmobench::container(glyphs, dir + "/container.zb", 0);
        if (c < 0 && error.isEmpty())
            error = "container write failed";
        pairContainer.push_back(c);
        ratio.push_back(pairZb.back() / c);
        cpuRatio.push_back(double(u2 - u) / double(std::clock() - u2));
    }
    quiet.reset();
    if (!error.isEmpty()) {
        std::printf("failed: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    std::sort(ratio.begin(), ratio.end());
    std::sort(cpuRatio.begin(), cpuRatio.end());
    std::printf("%zu glyphs, .zb export against the container write (write + save + read back), 5 pairs: best %.1f ms "
                "against %.1f ms, ratio median %.3f (%.3f to %.3f), of processor time %.3f (%.3f to %.3f)\n",
                glyphs.size(), velmobench::best(pairZb), velmobench::best(pairContainer), ratio[2], ratio.front(),
                ratio.back(), cpuRatio[2], cpuRatio.front(), cpuRatio.back());
    if (pairsOnly)
        return 0;
    std::printf("NotoSansCJK font 0 exports (best of 3, first): preparation %.1f ms, %.1f ms; feature file %.1f ms, "
                "%.1f ms; CHA %.1f ms, %.1f ms; ZFM %.1f ms, %.1f ms; outline font file .zb %.1f ms, %.1f ms\n",
                velmobench::best(prepare), prepare.front(), velmobench::best(fea), fea.front(), velmobench::best(cha),
                cha.front(), velmobench::best(zfm), zfm.front(), velmobench::best(zb), zb.front());
    return 0;
}
