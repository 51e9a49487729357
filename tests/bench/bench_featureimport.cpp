// Benchmark: the library side of a feature file import into a font of
// 65,535 glyphs (NotoSansCJK-Regular.ttc font 0, named as fontTools names a
// CID-keyed font): the glyph-name list read, a feature text of about 1 MB
// (classes, single, ligature, contextual and pair rules in lookups, one name
// in a hundred missing) reduced, and the CID-keyed stub font made (goal:
// the three together under 1 s).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchtime.h"
#include "featuretext.h"
#include "otflibfilter.h"

using velmobench::best;

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? atoi(argv[1]) : 3;
    const unsigned glyphs = 65535;
    std::string list;
    char b[64];
    for (unsigned i = 0; i < glyphs; ++i) {
        std::snprintf(b, sizeof b, "%u; cid%05u\n", i, i);
        list += b;
    }
    const std::string fea = velmobench::featureText("\\cid%05u", 66200);
    std::vector<double> tl, tf, ts;
    size_t notes = 0, out = 0, stub = 0;
    for (int r = 0; r < runs; ++r) {
        double t0 = velmobench::nowMs();
        N2GList l;
        n2gListRead(&l, list.data(), list.size());
        double t1 = velmobench::nowMs();
        FeaFilterOut o;
        feaFilterText("bench.fea", fea.data(), fea.size(), &l, &o);
        double t2 = velmobench::nowMs();
        std::string s = feaStubCIDFont(glyphs);
        double t3 = velmobench::nowMs();
        tl.push_back(t1 - t0);
        tf.push_back(t2 - t1);
        ts.push_back(t3 - t2);
        notes = o.notes.size();
        out = o.files.empty() ? 0 : o.files[0].text.size();
        stub = s.size();
    }
    std::printf("glyph-name list of %u glyphs: best %.0f ms of %d runs\n", glyphs, best(tl), runs);
    std::printf("reductions of a %zu-byte feature text: best %.0f ms (%zu notes, %zu bytes out)\n", fea.size(),
                best(tf), notes, out);
    std::printf("stub font of %u glyphs: best %.0f ms (%zu bytes)\n", glyphs, best(ts), stub);
    std::printf("together: %.0f ms\n", best(tl) + best(tf) + best(ts));
    return 0;
}
