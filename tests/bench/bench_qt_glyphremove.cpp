// Removing glyphs in the middle of a font through its glyph list, with the
// renumbering of the composite components and of 'cmap', 'kern' and the
// other tables: ten glyphs of DejaVu Sans (6,253 glyphs, composites), 200
// single glyphs of it in one selection, and ten glyphs of the first font of
// Noto Sans CJK (65,535 CFF glyphs). Goal: each under 1 s.
#include <QApplication>
#include <cstdio>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "benchtime.h"
#include "qzynffotf.h"
#include "qzynffselection.h"
#include "testfonts.h"

namespace {

double removeOnce(const std::string &font, const char *list, const QZYNffSelection &selection, unsigned *left)
{
    const std::string copy = velmotest::copyToTemp(velmotest::fontPath(font), "bench-" + font);
    QZYNffOTF f(QString::fromStdString(copy), 0);
    QZYNffList *l = qobject_cast<QZYNffList *>(f.findNode(list));
    if (!l)
        return -1;
    const double t0 = velmobench::nowMs();
    l->removeSelection(selection, 1, true);
    const double ms = velmobench::nowMs() - t0;
    *left = l->count();
    return ms;
}

double best(const std::string &font, const char *list, const QZYNffSelection &selection, unsigned *left)
{
    std::vector<double> times;
    for (int round = 0; round < 3; ++round) {
        times.push_back(removeOnce(font, list, selection, left));
        if (times.back() < 0)
            return -1;
    }
    return velmobench::best(times);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char *glyf = "/OTF/glyf/List", *cff = "/TTC/OTF1/CFF /GlyphInfo";
    QZYNffSelection scattered(glyf);
    // Every 15th glyph from 3000 on but those that are components of others.
    const std::set<unsigned> used = {3705, 4950, 5160, 5310, 5655, 5685, 5925, 5940, 5985, 6015, 6120};
    for (unsigned i = 3000; scattered.ranges.count() < 200; i += 15)
        if (!used.count(i))
            scattered.ranges.rangeArray().push_back(ZYNIndexSelection::range(i, i));
    // Notes and warnings of the nodes are not measured.
    std::fflush(stdout);
    const int keep = dup(fileno(stdout));
    FILE *null = std::fopen("/dev/null", "w");
    dup2(fileno(null), fileno(stdout));
    unsigned a = 0, b = 0, c = 0;
    const double ten = best("DejaVuSans.ttf", glyf, QZYNffSelection(glyf, 1000, 1009), &a);
    const double many = best("DejaVuSans.ttf", glyf, scattered, &b);
    const double cjk = best("NotoSansCJK-Regular.ttc", cff, QZYNffSelection(cff, 30000, 30009), &c);
    std::fflush(stdout);
    dup2(keep, fileno(stdout));
    // A removal that found no list, or left another number of glyphs, failed.
    if (ten < 0 || many < 0 || cjk < 0 || a != 6243 || b != 6053 || c != 65525)
        return velmobench::failed("a removal failed: %u, %u and %u glyphs left (6243, 6053 and 65525 expected)", a,
                                  b, c);
    std::printf("DejaVu Sans, 10 glyphs: %.1f ms (%u left)\n", ten, a);
    std::printf("DejaVu Sans, 200 single glyphs: %.1f ms (%u left)\n", many, b);
    std::printf("Noto Sans CJK, 10 glyphs: %.1f ms (%u left)\n", cjk, c);
    std::printf("%s (goal: each under 1000 ms)\n", velmobench::goalMark(ten < 1000 && many < 1000 && cjk < 1000));
    return 0;
}
