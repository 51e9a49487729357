// Opens NotoSansCJK-Regular.ttc into its node tree (every font node and its
// table nodes, no table converted) and saves it under a new name; then the
// peak memory of the process. Goals: open into the tree under 250 ms, open
// and save under 500 ms, memory near the file size (19.5 MB).
// Then the table nodes: expanding /TTC/OTF1/hmtx and loading 50 of its
// elements (under 100 ms, nodes independent of the glyph count), expanding
// /TTC/OTF1/cmap and loading 50 mappings of its largest subtable (under
// 100 ms), and forcing a save of every table node of all ten fonts and
// saving (under 10 s, 1 GB). The CFF nodes: expanding /TTC/OTF1/CFF  (its
// glyph store is read there) and loading 50 "GlyphInfo" elements (under
// 100 ms), loading all 65,535 one after another (under 1 s), the nodes below
// the CFF node against those of a small CFF font (FreeSerif).
#include <QApplication>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

#include "benchtime.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffnode.h"
#include "qzynffotftabnode.h"
#include "testfonts.h"

// Nodes below a node, itself included.
static int countNodes(QZYNffNode *n)
{
    int k = 1;
    for (QZYNffNode *c : n->childNodes(3))
        k += countNodes(c);
    return k;
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string font = velmotest::fontPath("NotoSansCJK-Regular.ttc");
    const QString out = QString::fromStdString(velmotest::tempDir()) + "/bench.ttc";
    using clock = std::chrono::steady_clock;
    for (int round = 0; round < velmobench::rounds(3); ++round) {
        const auto t0 = clock::now();
        QZYNffOTF f(QString::fromStdString(font), 0);
        int nodes = 0;
        for (int i = 0; i < f.fontCollectionCount(); ++i)
            nodes += f.mainNode(unsigned(i))->childNodes(3).size();
        const auto t1 = clock::now();
        f.blockSignals(true);
        const int status = f.saveAs(out);
        const auto t2 = clock::now();
        // A save that was refused, or a file without tables, is no measure.
        if (status != 1 || nodes <= 0)
            return velmobench::failed("round %d: the save gave status %d (%d table nodes)", round, status, nodes);
        std::printf("round %d: open+tree %.1f ms (%d table nodes), save %.1f ms, %lld bytes\n", round,
                    std::chrono::duration<double, std::milli>(t1 - t0).count(), nodes,
                    std::chrono::duration<double, std::milli>(t2 - t1).count(), (long long)QFile(out).size());
    }
    {
        // Table nodes print their conversion notes; they are not measured.
        std::fflush(stdout);
        FILE *saved = std::fopen("/dev/null", "w");
        const int keep = dup(fileno(stdout));
        dup2(fileno(saved), fileno(stdout));
        const auto t0 = clock::now();
        QZYNffOTF f(QString::fromStdString(font), 0);
        f.blockSignals(true);
        QZYNffList *list = qobject_cast<QZYNffList *>(f.findNode("/TTC/OTF1/hmtx/List"));
        for (unsigned i = 0; list && i < 50; ++i)
            list->load(i * 1000);
        const auto t1 = clock::now();
        const int hmtxNodes = countNodes(f.findNode("/TTC/OTF1/hmtx"));
        const auto c0 = clock::now();
        QZYNffList *subs = qobject_cast<QZYNffList *>(f.findNode("/TTC/OTF1/cmap/List"));
        unsigned largest = 0, most = 0;
        for (unsigned i = 0; subs && i < subs->count(); ++i) {
            subs->load(i);
            QZYNffList *m = qobject_cast<QZYNffList *>(subs->getChildNode("GlyphMapping"));
            if (m && m->count() > most)
                most = m->count(), largest = i;
        }
        unsigned mappings = 0;
        if (subs && subs->load(largest))
            if (QZYNffList *m = qobject_cast<QZYNffList *>(subs->getChildNode("GlyphMapping")))
                for (unsigned k = 0; k < 50 && k * 500 < m->count(); ++k)
                    mappings += m->load(k * 500) ? 1 : 0;
        const auto c1 = clock::now();
        // A file of its own: the hmtx list above has read the glyph store.
        QZYNffOTF g(QString::fromStdString(font), 0);
        g.blockSignals(true);
        g.findNode("/TTC/OTF1");
        const auto g0 = clock::now();
        QZYNffList *glyphs = qobject_cast<QZYNffList *>(g.findNode("/TTC/OTF1/CFF /GlyphInfo"));
        for (unsigned i = 0; glyphs && i < 50; ++i)
            glyphs->load(i * 1000);
        const auto g1 = clock::now();
        for (unsigned i = 0; glyphs && i < glyphs->count(); ++i)
            glyphs->load(i);
        const auto g2 = clock::now();
        const int cffNodes = countNodes(g.findNode("/TTC/OTF1/CFF "));
        int smallNodes = 0;
        {
            QZYNffOTF small(QString::fromStdString(velmotest::fontPath("FreeSerif.otf")), 0);
            QZYNffList *sg = qobject_cast<QZYNffList *>(small.findNode("/OTF/CFF /GlyphInfo"));
            if (sg)
                sg->load(sg->count() - 1);
            smallNodes = countNodes(small.findNode("/OTF/CFF "));
        }
        const auto t2 = clock::now();
        for (int i = 0; i < f.fontCollectionCount(); ++i)
            for (QZYNffNode *t : f.mainNode(unsigned(i))->childNodes(3))
                if (qobject_cast<QZYNffOTFTabNode *>(t))
                    t->forceSave();
        const int status = f.saveAs(out);
        const auto t3 = clock::now();
        std::fflush(stdout);
        dup2(keep, fileno(stdout));
        std::fclose(saved);
        if (!list || !subs || !glyphs || mappings == 0 || status != 1)
            return velmobench::failed("a list of font 1 does not load, or the forced save gave status %d", status);
        std::printf("hmtx: open, expand and load 50 elements %.1f ms, %d nodes below hmtx (%u glyphs)\n",
                    std::chrono::duration<double, std::milli>(t1 - t0).count(), hmtxNodes, list ? list->count() : 0);
        std::printf("cmap: expand and load %u mappings of subtable %u (%u mappings) %.1f ms\n", mappings, largest,
                    most, std::chrono::duration<double, std::milli>(c1 - c0).count());
        std::printf("CFF : expand and load 50 GlyphInfo elements %.1f ms, all %u one after another %.1f ms; %d "
                    "nodes below the CFF node (FreeSerif: %d)\n",
                    std::chrono::duration<double, std::milli>(g1 - g0).count(), glyphs ? glyphs->count() : 0,
                    std::chrono::duration<double, std::milli>(g2 - g1).count(), cffNodes, smallNodes);
        std::printf("forced save of every table node of %d fonts: %.1f ms\n", f.fontCollectionCount(),
                    std::chrono::duration<double, std::milli>(t3 - t2).count());
    }
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    std::printf("peak memory %.1f MB, file %.1f MB\n", ru.ru_maxrss / 1024.0,
                QFile(QString::fromStdString(font)).size() / 1048576.0);
    return 0;
}
