// Benchmark: the largest GPOS pair adjustment subtable of the first
// NotoSansCJK-Regular.ttc font, expanded by its data node (pairs, coverage
// and class lists) and 50 pairs loaded through the pair list, as a viewer
// showing the subtable does. Goal: under 0.1 s.
#include <QApplication>
#include <cstdio>

#include "benchtime.h"
#include "qzynffgposnodes.h"
#include "qzynfflayouttablenode.h"
#include "qzynffotf.h"
#include "testfonts.h"

using namespace velmobench;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QZYNffOTF f(QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc")), 1);
    QZYNffLayoutLookupList *l = qobject_cast<QZYNffLayoutLookupList *>(f.findNode("/TTC/OTF1/GPOS/LookupList"));
    if (!l)
        return velmobench::failed("no GPOS lookup list in NotoSansCJK font 1");
    // The pair subtable with the most pairs.
    LookupListTable *lt = static_cast<LookupListTable *>(l->intern());
    int lookup = -1, sub = -1;
    uint32_t most = 0;
    for (unsigned i = 0; i < lt->LookupCount; ++i) {
        const LookupTable &t = lt->pLookupTable[i];
        if (t.LookupType != 2)
            continue;
        for (unsigned k = 0; k < t.SubTableCount; ++k) {
            const uint32_t n = GetNumberOfGPOSLut2Pairs(t.pSTS[k].pSubTable, t.pSTS[k].SubstFormat);
            if (n > most) {
                most = n;
                lookup = int(i);
                sub = int(k);
            }
        }
    }
    if (lookup < 0)
        return velmobench::failed("no GPOS pair subtable in NotoSansCJK font 1");
    const SubTableStruct &record = lt->pLookupTable[lookup].pSTS[sub];
    // Under the table node, so that the class lists take the font's glyph count.
    QZYNffNode *host = f.findNode("/TTC/OTF1/GPOS");
    std::vector<double> times;
    for (int round = 0; round < 10; ++round) {
        const double t0 = nowMs();
        QZYNffNode *s = nullptr;
        if (record.SubstFormat == 1)
            s = new QZYNffGPOSLut2Fmt1Struct(static_cast<PairPositionFormat1Subtable *>(record.pSubTable), host, 0);
        else
            s = new QZYNffGPOSLut2Fmt2Struct(static_cast<PairPositionFormat2Subtable *>(record.pSubTable), host, 0);
        s->childNodes(3);
        QZYNffList *pairs = qobject_cast<QZYNffList *>(
            s->getChildNode(record.SubstFormat == 1 ? "GIDPairValues" : "ClassPairValues"));
        const unsigned n = pairs ? pairs->count() : 0;
        bool loaded = n > 0;
        for (unsigned e = 0; e < 50 && loaded; ++e)
            loaded = pairs->load(e * (n / 50 ? n / 50 : 1) % n);
        times.push_back(nowMs() - t0);
        delete s;
        if (!loaded)
            return velmobench::failed("the pair subtable's list does not load (%u elements)", n);
    }
    std::printf("GPOS pair subtable (lookup %d, subtable %d, format %d, %u pairs): expansion and 50 loads best "
                "%.2f ms (goal: under 100 ms)\n",
                lookup, sub, record.SubstFormat, most, best(times));
    return 0;
}
