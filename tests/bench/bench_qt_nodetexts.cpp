// Benchmark: label, description and comment of 1,000 rows as a table view
// asks them on a repaint, with the English translation installed: rows of
// FreeSerif's per-glyph list (glyph names with their charset remark; the
// glyph list of 'CFF ' has no node yet, so 'hmtx' stands in, through the
// same comment rule) and of its GPOS lookup list, each element loaded in
// turn. Goal: under 50 ms for each.
#include <QApplication>
#include <QTranslator>
#include <cstdio>

#include "benchtime.h"
#include "qzynffotf.h"
#include "qzynffotfnodedict.h"
#include "testfonts.h"

using namespace velmobench;

namespace {

// The best time of a few rounds over 1,000 rows of a list.
double rows(QZYNffOTFNodeDict &dict, QZYNffList *list, int &chars)
{
    std::vector<double> times;
    for (int round = 0; round < 5; ++round) {
        const double t0 = nowMs();
        for (unsigned i = 0; i < 1000; ++i) {
            list->load(i % list->count());
            chars += dict.label(list).size() + dict.description(list).size() + dict.comment(list).size();
        }
        times.push_back(nowMs() - t0);
    }
    return best(times);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTranslator en;
    if (en.load(":/velmo_en"))
        QCoreApplication::installTranslator(&en);
    QZYNffOTFNodeDict dict(nullptr);
    QZYNff::NodeDict = &dict;
    QZYNffOTF f(QString::fromStdString(velmotest::fontPath("FreeSerif.otf")), 1);
    QZYNffList *glyphs = qobject_cast<QZYNffList *>(f.findNode("/OTF/hmtx/List"));
    QZYNffList *lookups = qobject_cast<QZYNffList *>(f.findNode("/OTF/GPOS/LookupList"));
    if (!glyphs || !lookups || glyphs->count() < 1000 || lookups->count() == 0)
        return 1;
    int chars = 0;
    const double g = rows(dict, glyphs, chars);
    const double l = rows(dict, lookups, chars);
    std::printf("node texts of 1,000 FreeSerif glyph rows: best %.3f ms; of 1,000 GPOS lookup rows (%u lookups): "
                "best %.3f ms (goal: under 50 ms each; %d characters)\n",
                g, lookups->count(), l, chars);
    QZYNff::NodeDict = nullptr;
    return 0;
}
