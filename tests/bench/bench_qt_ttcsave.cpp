// Saving the CJK collection (ten fonts sharing one 'CFF ' table of 65,535
// glyphs) through the document model: unedited, and after one glyph of the
// first font was moved, five rounds of the two in turn. Goal: the edited
// save within 1.5 times the unedited one (the median of the rounds'
// ratios), the file's size within 4 KB of the original, and the shared
// table still written once: each marked met or missed; the exit status is
// not 0 only where a step failed. For comparison, once: the save after a
// FontInfo edit too, which writes the whole table anew.
// With an argument, one run of one road for paired timings of the whole
// process (farm-bench): "unedited" (the file opened, a glyph loaded, saved),
// "edited" (one glyph moved, saved) or "whole" (a FontInfo edit too).
#include <QApplication>
#include <QFileInfo>
#include <QTransform>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "benchtime.h"
#include "qzynffotf.h"
#include "qzynffvalue.h"
#include "qzynoutline.h"
#include "sfnt.h"
#include "testfonts.h"

namespace {

struct Run {
    double unedited = 0, edited = 0;
    qint64 size = 0;
    bool shared = false;
    // Every step done: the saves written (status 2 is a refused write), the
    // glyph loaded and stored.
    bool ok = true;
};

Run measure(const std::string &source, const std::string &copy, unsigned glyph, bool wholeTable = false,
            bool first = true, bool second = true)
{
    Run r;
    const QString path = QString::fromStdString(velmotest::copyToTemp(source, copy));
    QZYNffOTF f(path, 0);
    f.childNodes(3);
    double t0 = velmobench::nowMs();
    if (first)
        r.ok = f.saveAs(path) != 2;
    r.unedited = velmobench::nowMs() - t0;
    if (!second) {
        std::unique_ptr<QZYNOutline> o(f.loadOutline(0, ZYNGlyphIndex(glyph), 0, 0, 1, 1, 0));
        r.ok = r.ok && o;
        return r;
    }
    if (wholeTable) {
        QZYNffValue *v = qobject_cast<QZYNffValue *>(f.findNode("/TTC/OTF1/CFF /FontInfo/ItalicAngle"));
        if (!v) {
            std::fprintf(stderr, "no FontInfo value to edit\n");
            r.ok = false;
            return r;
        }
        v->changeFNum(-1);
    }
    std::unique_ptr<QZYNOutline> o(f.loadOutline(0, ZYNGlyphIndex(glyph), 0, 0, 1, 1, 0));
    if (!o || o->numberOfPoints() <= 0) {
        std::fprintf(stderr, "glyph %u has no outline\n", glyph);
        r.ok = false;
        return r;
    }
    o->setSelection(QZYNOutlineSelection(ZYNPointSet(0, uint32_t(o->numberOfPoints() - 1))));
    if (!o->transformSelectedPoints(QTransform::fromTranslate(10, 0), 0) ||
        !f.setOutline(0, ZYNGlyphIndex(glyph), *o)) {
        std::fprintf(stderr, "glyph %u cannot be stored\n", glyph);
        r.ok = false;
        return r;
    }
    t0 = velmobench::nowMs();
    r.ok = f.saveAs(path) != 2 && r.ok;
    r.edited = velmobench::nowMs() - t0;
    r.size = QFileInfo(path).size();
    const TTCHeader *h = f.collection()->ttcheader;
    SfntDirEntryPtr a = nullptr, b = nullptr;
    r.shared = SfntGetTabPtr(h->sfntdata[0], 0x43464620u, &a) && SfntGetTabPtr(h->sfntdata[9], 0x43464620u, &b) &&
               a->ExtTable == b->ExtTable;
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string source = velmotest::fontPath("NotoSansCJK-Regular.ttc");
    const qint64 original = QFileInfo(QString::fromStdString(source)).size();
    // Table nodes print their conversion notes; they are not measured.
    std::fflush(stdout);
    const int keep = dup(fileno(stdout));
    FILE *null = std::fopen("/dev/null", "w");
    dup2(fileno(null), fileno(stdout));
    if (argc > 1) {
        const std::string road = argv[1];
        const Run one = measure(source, "cjk.ttc", 1000u, road == "whole", road == "unedited", road != "unedited");
        std::fflush(stdout);
        dup2(keep, fileno(stdout));
        if (!one.ok)
            return velmobench::failed("%s: a save, or the glyph's load or store, failed", road.c_str());
        std::printf("%s: %.0f ms\n", road.c_str(), road == "unedited" ? one.unedited : one.edited);
        return 0;
    }
    // Each round saves unedited and then edited: a pair, whose ratio the
    // machine's drift between rounds leaves be.
    std::vector<double> unedited, edited, ratios;
    Run r;
    bool allOk = true;
    for (int round = 0; round < 5 && allOk; ++round) {
        r = measure(source, "cjk.ttc", 1000u + unsigned(round));
        allOk = r.ok;
        unedited.push_back(r.unedited);
        edited.push_back(r.edited);
        ratios.push_back(r.unedited > 0 ? r.edited / r.unedited : 0.0);
    }
    const Run whole = allOk ? measure(source, "cjk-whole.ttc", 1000u, true) : Run();
    std::fflush(stdout);
    dup2(keep, fileno(stdout));
    if (!allOk || !whole.ok)
        return velmobench::failed("a save, or the glyph's load or store, failed");
    const double u = velmobench::best(unedited), e = velmobench::best(edited);
    std::vector<double> sorted = ratios;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    // Every step ran: the goals are marked, the exit status says only that
    // (a loaded machine misses the ratio's goal by noise now and then).
    std::printf("NotoSansCJK-Regular.ttc saved unedited: best %.0f ms; after one glyph of font 1 was edited: best "
                "%.0f ms; %zu pairs: %s times (goal within 1.5 on the median: %s)\n",
                u, e, ratios.size(), velmobench::pairRatios(ratios).c_str(), velmobench::goalMark(median <= 1.5));
    std::printf("size %lld bytes, original %lld (%+lld; goal within 4096: %s); 'CFF ' of fonts 1 and 10 %s (goal "
                "shared: %s)\n",
                (long long)r.size, (long long)original, (long long)(r.size - original),
                velmobench::goalMark(std::llabs(r.size - original) <= 4096), r.shared ? "shared" : "NOT SHARED",
                velmobench::goalMark(r.shared));
    std::printf("with a FontInfo edit too (the whole table written): %.0f ms, size %+lld\n", whole.edited,
                (long long)(whole.size - original));
    return 0;
}
