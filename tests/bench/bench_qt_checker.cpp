// The consistency checker on font 0 of NotoSansCJK-Regular.ttc (65,535
// glyphs): opening the window on the font (binding the Header page, building
// and checking the Name page's rows), each of the Header page's three checks
// with every choice of reference, the Name page's full re-check of every
// record, the Version page's scan and binding of the version values, and
// the Statistics page's Check: the first computing the statistics over
// every glyph, the second reusing them (goal under 1 s each). Best of five.
#include <cstdio>

#include "benchqtviews.h"
#include "benchtime.h"
#include "otfchecker.h"
#include "otfcheckerhead.h"
#include "otfcheckername.h"
#include "otfcheckerstatistics.h"
#include "otfcheckerversion.h"
#include "qzynffotf.h"

int main(int argc, char **argv)
{
    velmobench::QtViews views(argc, argv);
    QZYNffOTF cjk(velmobench::QtViews::fontFile("NotoSansCJK-Regular.ttc"), 1);
    std::vector<double> open, ws, fm, it, names, version, stats, again;
    int rows = 0;
    for (int round = 0; round < velmobench::rounds(5); ++round) {
        double t0 = velmobench::nowMs();
        OTFChecker w(nullptr, Qt::Window);
        w.setOTF(&cjk, 0);
        open.push_back(velmobench::nowMs() - t0);
        OTFCheckerHead *head = w.m_checkhead;
        auto time = [&](std::vector<double> &v, int choices, void (OTFCheckerHead::*set)(int),
                        void (OTFCheckerHead::*check)()) {
            double worst = 0;
            for (int k = 0; k < choices; ++k) {
                (head->*set)(k);
                const double s = velmobench::nowMs();
                (head->*check)();
                worst = std::max(worst, velmobench::nowMs() - s);
            }
            v.push_back(worst);
        };
        time(ws, 3, &OTFCheckerHead::setWsUse, &OTFCheckerHead::checkWs);
        time(fm, 6, &OTFCheckerHead::setFmUse, &OTFCheckerHead::checkFm);
        time(it, 2, &OTFCheckerHead::setItUse, &OTFCheckerHead::checkIt);
        OTFNameModel &model = w.m_checkname->model();
        rows = model.rowCount();
        if (rows <= 0)
            return velmobench::failed("the Name page shows no record of the font");
        t0 = velmobench::nowMs();
        model.checkNames();
        names.push_back(velmobench::nowMs() - t0);
        t0 = velmobench::nowMs();
        w.m_checkversion->setOTF(&cjk, 0);
        version.push_back(velmobench::nowMs() - t0);
        OTFCheckerStatistics *statistics = w.m_checkstatistics;
        t0 = velmobench::nowMs();
        statistics->checkStatistics();
        stats.push_back(velmobench::nowMs() - t0);
        t0 = velmobench::nowMs();
        statistics->checkStatistics();
        again.push_back(velmobench::nowMs() - t0);
        std::fprintf(stderr,
                     "round %d: open %.2f ms, checks %.2f / %.2f / %.2f ms, names %.2f ms, version %.2f ms, "
                     "statistics %.2f ms, again %.2f ms\n",
                     round, open.back(), ws.back(), fm.back(), it.back(), names.back(), version.back(), stats.back(),
                     again.back());
    }
    std::fprintf(stderr,
                 "best: window on the font %.2f ms; Weight and Style %.2f ms, Font Metrics %.2f ms, Italic Angle "
                 "%.2f ms (slowest choice); Name page re-check of %d records %.2f ms; Version page %.2f ms; "
                 "Statistics Check %.2f ms, again %.2f ms (goal 1000 each)\n",
                 velmobench::best(open), velmobench::best(ws), velmobench::best(fm), velmobench::best(it), rows,
                 velmobench::best(names), velmobench::best(version), velmobench::best(stats),
                 velmobench::best(again));
    return 0;
}
