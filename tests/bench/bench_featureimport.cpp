// Benchmark: the library side of a feature file import into a font of
// 65,535 glyphs (NotoSansCJK-Regular.ttc font 0, named as fontTools names a
// CID-keyed font): the glyph-name list read, a feature text of about 1 MB
// (classes, single, ligature, contextual and pair rules in lookups, one name
// in a hundred missing) reduced, and the CID-keyed stub font made (goal:
// the three together under 1 s).
#include <algorithm>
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
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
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
        const int read = n2gListRead(&l, list.data(), list.size());
        double t1 = velmobench::nowMs();
        FeaFilterOut o;
        const int reduced = read == 0 ? feaFilterText("bench.fea", fea.data(), fea.size(), &l, &o) : -1;
        double t2 = velmobench::nowMs();
        std::string s = feaStubCIDFont(glyphs);
        double t3 = velmobench::nowMs();
        // Each step checked: the list read, the text reduced into a file,
        // the stub font made.
        if (read != 0)
            return velmobench::failed("the glyph-name list does not read (status %d)", read);
        if (reduced != 0 || o.files.empty() || o.files[0].text.empty())
            return velmobench::failed("the feature text is not reduced (status %d): %s", reduced,
                                      o.error.empty() ? "no file" : o.error.c_str());
        if (s.empty())
            return velmobench::failed("no stub font made");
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
    const double together = best(tl) + best(tf) + best(ts);
    std::printf("together: %.0f ms (goal under 1000 ms: %s)\n", together, velmobench::goalMark(together < 1000));
    return 0;
}
