// The glyph editor window on the glyph of font 0 of NotoSansCJK-Regular.ttc
// with the most points: the glyph set and shown, and the window's view
// painted (goal under 30 ms); Next, the following glyph of the glyph set
// loaded and painted (goal under 30 ms); one undo step of a point shift on
// that glyph (goal under 5 ms). Best of five.
#include <QApplication>
#include <QGraphicsView>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "benchglyphs.h"
#include "benchtime.h"
#include "libmessages.h"
#include "qzynapplication.h"
#include "qzyneditor.h"
#include "qzynffcharacterfunction.h"
#include "qzynffcharacteritem.h"
#include "qzynffotf.h"
#include "testfonts.h"
#include "velmocharactermainwindow.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QZYNApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    QZYNffOTF cjk(QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc")), 0);
    int points = 0;
    // BENCH_GLYPH names the glyph (for profiling without the sweep).
    const unsigned g = getenv("BENCH_GLYPH") ? unsigned(atoi(getenv("BENCH_GLYPH")))
                                             : velmobench::pickGlyph(cjk, -1, &points);

    VelmoCharacterMainWindow w;
    w.resize(1000, 800);
    w.show();
    w.setFontInfo(&cjk, 0);
    auto *view = qobject_cast<QGraphicsView *>(w.centralWidget());
    auto *fn = qobject_cast<QZYNffCharacterFunction *>(w.editor()->functions().at(1));
    if (!view || !fn) {
        std::printf("no view or function\n");
        return 1;
    }
    QApplication::processEvents();
    // The viewport rendered as the window system would have it painted.
    auto paint = [&] { view->viewport()->grab(); };
    std::vector<double> shown, next, undo;
    for (int round = 0; round < 5; ++round) {
        w.setCharInfo(0);
        paint();
        double t0 = velmobench::nowMs();
        w.setCharInfo(g);
        const double t1 = velmobench::nowMs();
        paint();
        shown.push_back(velmobench::nowMs() - t0);
        if (getenv("BENCH_DETAIL"))
            std::printf("set %.3f paint %.3f\n", t1 - t0, velmobench::nowMs() - t1);

        t0 = velmobench::nowMs();
        fn->loadNextCharacter(false, true);
        paint();
        next.push_back(velmobench::nowMs() - t0);

        fn->loadCharacter(g);
        bool ok = false;
        const QPointF p = fn->outlinePointScenePos(1, &ok);
        fn->shiftOutlinePoint(p + QPointF(0.004, 0), 0);
        t0 = velmobench::nowMs();
        fn->undoChanges();
        undo.push_back(velmobench::nowMs() - t0);
    }
    std::printf("NotoSansCJK font 0 glyph %u (%d points) in the glyph editor window (1000 x 800): shown and painted "
                "%.3f ms (goal under 30 ms), Next loaded and painted %.3f ms (goal under 30 ms), one undo step "
                "%.3f ms (goal under 5 ms)\n",
                g, points, velmobench::best(shown), velmobench::best(next), velmobench::best(undo));
    return 0;
}
