// The consistency checker's coverage pages on font 0 of
// NotoSansCJK-Regular.ttc (44,810 mapped codes): Check on the Unicode, Code
// Page and Language pages, each first after binding the font (the range
// check or the language marking runs) and then again (the kept results are
// shown again), goal under 1 s each. Best of five.
#include <cstdio>
#include <functional>

#include "benchqtviews.h"
#include "benchtime.h"
#include "otfchecker.h"
#include "otfcheckercharacterranges.h"
#include "otfcheckerlanguage.h"
#include "qzynffotf.h"

int main(int argc, char **argv)
{
    velmobench::QtViews views(argc, argv);
    QZYNffOTF cjk(velmobench::QtViews::fontFile("NotoSansCJK-Regular.ttc"), 1);
    OTFChecker w(nullptr, Qt::Window);
    std::vector<double> times[6];
    for (int round = 0; round < velmobench::rounds(5); ++round) {
        w.setOTF(&cjk, 0);
        OTFCheckerCharacterRanges *uni = w.m_checkunicode, *cp = w.m_checkcodepage;
        OTFCheckerLanguage *lang = w.m_checklanguage;
        auto time = [&](std::vector<double> &v, const std::function<void()> &f) {
            const double t0 = velmobench::nowMs();
            f();
            v.push_back(velmobench::nowMs() - t0);
        };
        for (int again = 0; again < 2; ++again) {
            time(times[0 + again], [&] { uni->checkRanges(); });
            time(times[2 + again], [&] { cp->checkRanges(); });
            time(times[4 + again], [&] { lang->checkLanguages(); });
        }
        std::fprintf(stderr, "round %d: Unicode %.1f / %.1f ms, Code Page %.1f / %.1f ms, Language %.1f / %.1f ms\n",
                     round, times[0].back(), times[1].back(), times[2].back(), times[3].back(), times[4].back(),
                     times[5].back());
    }
    std::fprintf(stderr,
                 "best: Check on Unicode %.1f ms (again %.1f ms), Code Page %.1f ms (again %.1f ms), Language %.1f ms "
                 "(again %.1f ms); goal 1000 each\n",
                 velmobench::best(times[0]), velmobench::best(times[1]), velmobench::best(times[2]),
                 velmobench::best(times[3]), velmobench::best(times[4]), velmobench::best(times[5]));
    return 0;
}
