// The font interface's answers over whole fonts: the outline and the metrics
// of every glyph of DejaVuSans.ttf (about 6,000 glyphs; goal under 0.3 s in
// all, the glyph store read once before); of the first font of
// NotoSansCJK-Regular.ttc the glyph-to-Unicode table and the glyph-name table
// (goal under 1 s each) and the glyph of every code of its Unicode subtables
// (goal under 0.2 s). Best of three rounds; the first build, which also
// converts the tables it reads, is given apart. Besides, the stems of one
// FreeSerif glyph, unedited and as an edit marked for autohinting (which
// applies the autohint settings on every call).
#include <QApplication>
#include <cstdio>
#include <memory>
#include <vector>

#include "benchtime.h"
#include "cffrw.h"
#include "libmessages.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynoutline.h"
#include "rwbdata.h"
#include "testfonts.h"
#include "ttcmap.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Table conversions log notes (the library's message road); they are
    // collected, not printed or measured.
    auto quiet = std::make_unique<velmotest::LibMessages>();
    QZYNffOTF f(QString::fromStdString(velmotest::fontPath("DejaVuSans.ttf")), 0);
    const int n = f.mainNode(0)->findINumber("maxp/Struct/numGlyphs");
    f.mainNode(0)->glyphlist();
    std::vector<double> times;
    long points = 0;
    for (int round = 0; round < 3; ++round) {
        const double t0 = velmobench::nowMs();
        points = 0;
        for (int g = 0; g < n; ++g) {
            double lsb, rsb, tsb, bsb, x0, y0, x1, y1;
            f.loadMetrics(0, ZYNGlyphIndex(unsigned(g)), &lsb, &rsb, &tsb, &bsb, &x0, &y0, &x1, &y1);
            QZYNOutline *o = f.loadOutline(0, ZYNGlyphIndex(unsigned(g)), 0, 0, 1.0, 1.0, 0);
            if (!o)
                return velmobench::failed("DejaVuSans glyph %d: no outline", g);
            points += rwb_zqtot(o->buffer());
            delete o;
        }
        times.push_back(velmobench::nowMs() - t0);
    }
    if (n <= 0 || points <= 0)
        return velmobench::failed("DejaVuSans.ttf: no glyphs or no points read");

    QZYNffOTF cjk(QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc")), 0);
    QZYNffOTFMainNode *m = cjk.mainNode(0);
    std::vector<double> uniTimes, nameTimes, lookupTimes;
    for (int round = 0; round < 3; ++round) {
        double t0 = velmobench::nowMs();
        m->buildUnicodes();
        uniTimes.push_back(velmobench::nowMs() - t0);
        t0 = velmobench::nowMs();
        m->buildGlyphNames();
        nameTimes.push_back(velmobench::nowMs() - t0);
    }
    // Every code of the Unicode subtables the table was built from.
    std::vector<int32_t> codes;
    const SfntFullCmapTable *t = m->cmaptable();
    for (int idx : {m->unicode2ByteIndex(), m->unicode4ByteIndex()}) {
        if (!t || unsigned(idx) >= t->NumTables)
            continue;
        const CodeGIDList &l = t->pSfntFullCmapSubtbl[idx].glyphMapping;
        for (uint32_t i = 0; l.pCode && i < l.numCodes; ++i)
            codes.push_back(int32_t(l.pCode[i].code));
    }
    unsigned long found = 0;
    for (int round = 0; round < 3; ++round) {
        const double t0 = velmobench::nowMs();
        found = 0;
        for (int32_t c : codes)
            found += m->uniCode2GID(c) != QZYNff::NoIndex;
        lookupTimes.push_back(velmobench::nowMs() - t0);
        // Every code of the table maps to its glyph.
        if (codes.empty() || found != codes.size())
            return velmobench::failed("NotoSansCJK font 0: %lu of %zu cmap codes found", found, codes.size());
    }
    const int cjkGlyphs = cjk.numGlyphs(0);

    QZYNffOTF serif(QString::fromStdString(velmotest::copyToTemp(velmotest::fontPath("FreeSerif.otf"), "s.otf")), 3);
    const ZYNGid hId = serif.mainNode(0)->otfGlyphName2gid(QStringLiteral("H"));
    const unsigned h = unsigned(uclGidNumber(&hId));
    double stemPlain = 0, stemMarked = 0;
    constexpr int stemCalls = 100;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            QZYNOutline *o = serif.loadOutline(0, ZYNGlyphIndex(h), 0, 0, 1.0, 1.0, 0);
            if (o) {
                rwb_set_autohinting(o->buffer(), 1);
                serif.setOutline(0, ZYNGlyphIndex(h), *o);
            }
            delete o;
        }
        const double t0 = velmobench::nowMs();
        for (int i = 0; i < stemCalls; ++i) {
            abfStem *stem = serif.loadStemInfo(0, ZYNGlyphIndex(h));
            if (!stem)
                return velmobench::failed("FreeSerif 'H': no stems");
            abfStemFree(&stem);
        }
        (pass ? stemMarked : stemPlain) = (velmobench::nowMs() - t0) / stemCalls;
    }

    quiet.reset();
    std::printf("outline + metrics of %d DejaVuSans glyphs: %.1f ms (best of 3), %ld points\n", n,
                velmobench::best(times), points);
    std::printf("buildUnicodes of NotoSansCJK font 0 (%d glyphs): %.1f ms (best of 3), first %.1f ms\n", cjkGlyphs,
                velmobench::best(uniTimes), uniTimes[0]);
    std::printf("buildGlyphNames of NotoSansCJK font 0: %.1f ms (best of 3), first %.1f ms\n",
                velmobench::best(nameTimes), nameTimes[0]);
    std::printf("uniCode2GID of %zu cmap codes of NotoSansCJK font 0: %.1f ms (best of 3), %lu found\n", codes.size(),
                velmobench::best(lookupTimes), found);
    std::printf("loadStemInfo of a FreeSerif glyph: %.3f ms a call, %.3f ms as an edit marked for autohinting\n",
                stemPlain, stemMarked);
    return 0;
}
