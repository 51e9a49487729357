// The node table widget on the hmtx list of NotoSansCJK-Regular.ttc font 1
// (65,535 elements): binding and the first layout of the list, then page
// steps at the top, in the middle and at the end of the list. Goals:
// binding and first layout under 0.2 s, a page step anywhere under 20 ms.
#include <QApplication>
#include <QScrollBar>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

#include "benchtime.h"
#include "qzynffotf.h"
#include "qzynffotfnodedict.h"
#include "qzynffwidget.h"
#include "qzynffxnode.h"
#include "testfonts.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QZYNffOTFNodeDict dict(nullptr);
    QZYNff::NodeDict = &dict;
    const QString font = QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc"));
    // Table nodes print their conversion notes; they are not measured.
    std::fflush(stdout);
    const int keep = dup(fileno(stdout));
    FILE *null = std::fopen("/dev/null", "w");
    dup2(fileno(null), fileno(stdout));
    auto file = std::make_unique<QZYNffOTF>(font, 1);
    std::vector<double> bind, first, middle, last;
    int count = 0, shown = 0;
    for (int round = 0; round < 5; ++round) {
        QZYNffXNode h;
        h.moveOP(file.get(), "/TTC/OTF2/hmtx/List");
        QZYNffWidget w;
        w.resize(800, 900);
        const double t0 = velmobench::nowMs();
        w.setXNode(h, 0, 0u, 0u, 0u);
        w.show();
        QCoreApplication::processEvents();
        bind.push_back(velmobench::nowMs() - t0);
        count = h.listCount();
        shown = w.yInfo.size();
        auto step = [&](int from) {
            w.vScrollBar->setValue(from);
            const double s = velmobench::nowMs();
            w.vScrollBar->triggerAction(QScrollBar::SliderPageStepAdd);
            QCoreApplication::processEvents();
            return velmobench::nowMs() - s;
        };
        first.push_back(step(0));
        middle.push_back(step(w.vScrollBar->maximum() / 2));
        last.push_back(step(w.vScrollBar->maximum() - w.vScrollBar->pageStep()));
    }
    std::fflush(stdout);
    dup2(keep, fileno(stdout));
    close(keep);
    std::fclose(null);
    if (count <= 0 || shown <= 0)
        return velmobench::failed("the hmtx list of font 2 is not shown (%d elements, %d rows)", count, shown);
    std::printf("hmtx list of %d elements, %d rows shown\n", count, shown);
    std::printf("bind and first layout: best %.1f ms (goal 200 ms)\n", velmobench::best(bind));
    std::printf("page step at the top %.2f ms, in the middle %.2f ms, at the end %.2f ms (goal 20 ms)\n",
                velmobench::best(first), velmobench::best(middle), velmobench::best(last));
    QZYNff::NodeDict = nullptr;
    return 0;
}
