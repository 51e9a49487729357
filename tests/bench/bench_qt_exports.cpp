// The exports of NotoSansCJK-Regular.ttc's first font (65,535 glyphs): the
// preparation before the export dialog (the layout tables and the variation
// sequence question; goal under 0.5 s), the feature file, the character
// layout and ZFM (goals under 1 s each) and the outline font file as .zb at
// its 1000 units (goal within 20 % of bench_outlinestore's container write
// of the same glyphs). Best of three rounds, and the first. Then the .zb
// export and that container write in turn, five pairs, with the median of
// the pairs' ratios; "zb" as the argument runs only these pairs, "fea" only
// the preparations and feature files. The first
// feature file (which builds the glyph names) is set against fontTools'
// load of the font's GSUB and GPOS in the same run (goal: first under
// 0.15 s and at most as long as fontTools' load). The same for a large
// TrueType CJK face (benchcjktt.h: 44,960 glyphs, its names in 'post'), and
// again for the CFF face: each first export (read-back included) in a
// font opened anew and fontTools' load in turn, five pairs with each pair's
// ratio (goal at most 1.0); BENCH_FONT names another font file to export
// instead (its first font; no pairs).
#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <memory>
#include <vector>

#include "benchcjktt.h"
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
    // BENCH_FONT names another font file to export (its first font).
    const char *other = getenv("BENCH_FONT");
    velmotest::writeFile(copy, velmotest::readFile(other ? std::string(other)
                                                         : velmotest::fontPath("NotoSansCJK-Regular.ttc")));
    QZYNffOTF f(QString::fromStdString(copy), 0);
    QZYNffXNode h(&f);
    // The font's own name and glyph count, for the lines printed.
    const QByteArray fontLabel = f.fontName(0, QZYNffFont::PostScriptName).toUtf8();
    const int glyphCount = f.numGlyphs(0);
    std::vector<double> prepare, fea, cha, zfm, zb;
    QString error;
    const bool pairsOnly = argc > 1 && !std::strcmp(argv[1], "zb");
    const bool feaOnly = argc > 1 && !std::strcmp(argv[1], "fea");
    for (int round = 0; round < (pairsOnly ? 0 : velmobench::rounds(3)) && error.isEmpty(); ++round) {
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
            if (feaOnly)
                continue;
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
    // fontTools' load of a font's GSUB and GPOS, its best of three inside
    // one interpreter (the start of Python and the import apart); the smoke
    // run's once.
    const std::string script = dir + "/load.py", out = dir + "/load.txt";
    velmotest::writeFile(script, R"(import sys, time
from fontTools.ttLib import TTFont
best = None
for _ in range(int(sys.argv[3])):
    t = time.perf_counter()
    f = TTFont(sys.argv[1], fontNumber=0, lazy=False)
    f['GSUB']
    f['GPOS']
    t = time.perf_counter() - t
    best = t if best is None else min(best, t)
open(sys.argv[2], 'w').write('%.6f' % (best * 1000))
)");
    // The peer's time is taken only from a script that ended well and
    // printed one: a failed load is no figure to compare with (-1).
    const auto fontToolsLoad = [&](const std::string &font) {
        std::remove(out.c_str());
        if (velmotest::runCommand(velmotest::fontToolsPython() + " '" + script + "' '" + font + "' '" + out + "' " +
                                  std::to_string(velmobench::rounds(3))) != 0)
            return -1.0;
        const std::string text = velmotest::readFile(out);
        char *end = nullptr;
        const double ms = std::strtod(text.c_str(), &end);
        return end == text.c_str() || ms <= 0 ? -1.0 : ms;
    };
    double fontTools = -1;
    if (!pairsOnly && error.isEmpty() && (fontTools = fontToolsLoad(copy)) < 0)
        error = "fontTools' load of GSUB and GPOS failed";
    if (!pairsOnly && error.isEmpty())
        std::printf("%s, %d glyphs: first feature file %.1f ms (goal 150) against fontTools' GSUB and GPOS load "
                    "%.1f ms: %.2f times (goal at most 1.0); later ones %.1f ms\n",
                    fontLabel.constData(), glyphCount, fea.front(), fontTools, fea.front() / fontTools,
                    velmobench::best(std::vector<double>(fea.begin() + 1, fea.end())));
    // Each face's first export in a font opened anew (its glyph names not
    // built yet), then fontTools' load, in turn: the TrueType face and the
    // CFF one (the collection's first font, where no other font is named).
    const auto firstPairs = [&](const std::string &font, const char *kind) {
        std::vector<double> first, peers, ratios;
        std::string label;
        int glyphs = 0;
        for (int pair = 0; pair < velmobench::rounds(5) && error.isEmpty(); ++pair) {
            QZYNffOTF t(QString::fromStdString(font), 0);
            QZYNffXNode th(&t);
            label = t.fontName(0, QZYNffFont::PostScriptName).toStdString();
            glyphs = t.numGlyphs(0);
            SfntBaseTable *base = nullptr;
            SfntGdefTable *gdef = nullptr;
            SfntLayoutTable *gpos = nullptr, *gsub = nullptr;
            SfntNamingTab *name = nullptr;
            ZEROzez::getExportLayoutTables(th, 0, 31, &base, &gdef, &gpos, &gsub, &name);
            QZYNffXNode main = QZYNffOTF::OTFMainXNode(th, 0);
            const double t0 = velmobench::nowMs();
            error = ZEROzez::ExportFeatures(main, base, gdef, gpos, gsub, name, QString::fromStdString(dir + "/first.fea"));
            first.push_back(velmobench::nowMs() - t0);
            const double peer = error.isEmpty() ? fontToolsLoad(font) : -1;
            if (error.isEmpty() && peer < 0)
                error = QString::fromLatin1("fontTools' load of the %1 face's GSUB and GPOS failed").arg(kind);
            peers.push_back(peer);
            ratios.push_back(first.back() / peer);
        }
        if (!ratios.empty() && error.isEmpty())
            std::printf("%s, %d glyphs (%s): first feature file best %.1f ms against fontTools' GSUB and GPOS "
                        "load best %.1f ms; %zu pairs: %s times (goal at most 1.0)\n",
                        label.c_str(), glyphs, kind, velmobench::best(first), velmobench::best(peers), ratios.size(),
                        velmobench::pairRatios(ratios).c_str());
    };
    const std::string tt = pairsOnly || other || !error.isEmpty() ? std::string() : velmobench::cjkTrueTypeFont();
    if (!pairsOnly && !other && error.isEmpty() && tt.empty())
        error = "fontTools could not make the TrueType CJK font";
    if (!tt.empty() && error.isEmpty())
        firstPairs(tt, "TrueType");
    // (The smoke run's one round made the CFF face's first export already.)
    if (!pairsOnly && !other && error.isEmpty() && !velmobench::smoke())
        firstPairs(copy, "CFF");
    if (feaOnly || !error.isEmpty()) {
        quiet.reset();
        if (!error.isEmpty())
            std::printf("failed: %s\n", error.toLocal8Bit().constData());
        return error.isEmpty() ? 0 : 1;
    }
    // The same glyphs as point arrays, read once before the pairs; the smoke
    // run's container write takes every 40th (the same write, saved and read
    // back, on fewer glyphs: the whole font's took 3.8 s under the sanitizers).
    const std::vector<velmotest::FontGlyph> glyphs =
        velmotest::cffGlyphSample(velmotest::cjkFont0Otf(dir), 0, velmobench::glyphStep(), nullptr);
    // Wall and processor time (std::clock) of each, the latter less moved by
    // a loaded machine.
    std::vector<double> pairZb, pairContainer, ratio, cpuRatio;
    for (int pair = 0; pair < velmobench::rounds(5) && error.isEmpty(); ++pair) {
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
    std::printf("%zu glyphs, .zb export against the container write (write + save + read back), %zu pairs: best "
                "%.1f ms against %.1f ms, ratio median %.3f (%.3f to %.3f), of processor time %.3f (%.3f to %.3f)\n",
                glyphs.size(), ratio.size(), velmobench::best(pairZb), velmobench::best(pairContainer),
                ratio[ratio.size() / 2], ratio.front(), ratio.back(), cpuRatio[cpuRatio.size() / 2], cpuRatio.front(),
                cpuRatio.back());
    if (pairsOnly)
        return 0;
    std::printf("%s exports (best of %zu, first): preparation %.1f ms, %.1f ms; feature file %.1f ms, "
                "%.1f ms; CHA %.1f ms, %.1f ms; ZFM %.1f ms, %.1f ms; outline font file .zb %.1f ms, %.1f ms\n",
                fontLabel.constData(), prepare.size(), velmobench::best(prepare), prepare.front(), velmobench::best(fea), fea.front(), velmobench::best(cha),
                cha.front(), velmobench::best(zfm), zfm.front(), velmobench::best(zb), zb.front());
    return 0;
}
