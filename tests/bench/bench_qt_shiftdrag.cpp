// The Shift tool in the glyph editor window on the glyph of font 0 of
// NotoSansCJK-Regular.ttc with the most points, every point selected: one
// move of a drag (the whole displacement applied to the drag's start and
// the view painted; goal under 50 ms), the undo of the drag's step (goal
// under 5 ms), and Next with every function of the window updating and the
// view painted (goal under 30 ms). Best of five.
#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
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
#include "qzynfffunccharshift.h"
#include "qzynffotf.h"
#include "testfonts.h"
#include "velmocharactermainwindow.h"

namespace {

void send(QWidget *port, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, port->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(port, &e);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QZYNApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    QZYNffOTF cjk(QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc")), 0);
    int points = 0;
    const unsigned g = velmobench::pickGlyph(cjk, velmotest::fontPath("NotoSansCJK-Regular.ttc"), -1, &points);

    VelmoCharacterMainWindow w;
    w.resize(1000, 800);
    w.show();
    w.setFontInfo(&cjk, 0);
    w.setCharInfo(g);
    auto *view = qobject_cast<QGraphicsView *>(w.centralWidget());
    auto *fn = qobject_cast<QZYNffCharacterFunction *>(w.editor()->functions().at(1));
    QZYNffFuncCharShift *shift = nullptr;
    for (QZYNEditorFunction *f : w.editor()->functions())
        shift = shift ? shift : qobject_cast<QZYNffFuncCharShift *>(f);
    if (!view || !fn || !shift)
        return velmobench::failed("no view or function");
    QApplication::processEvents();
    QWidget *port = view->viewport();
    auto paint = [&] { port->grab(); };
    std::vector<double> move, undo, next;
    for (int round = 0; round < velmobench::rounds(5); ++round) {
        fn->loadCharacter(g);
        fn->selectAllPoints();
        bool ok = false;
        const QPointF before = fn->outlinePointScenePos(1, &ok);
        if (!ok)
            return velmobench::failed("glyph %u: no outline point to drag", g);
        const QPoint from = view->mapFromScene(before);
        send(port, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // The first move opens the edit and copies the outline; the timed
        // ones are the moves of a drag under way.
        send(port, QEvent::MouseMove, from + QPoint(3, 2), Qt::NoButton, Qt::LeftButton);
        for (int i = 2; i <= 6; ++i) {
            const double t0 = velmobench::nowMs();
            send(port, QEvent::MouseMove, from + QPoint(3 * i, 2 * i), Qt::NoButton, Qt::LeftButton);
            paint();
            move.push_back(velmobench::nowMs() - t0);
        }
        send(port, QEvent::MouseButtonRelease, from + QPoint(18, 12), Qt::LeftButton, Qt::NoButton);
        if (!fn->canUndo())
            return velmobench::failed("the drag left no undo step");
        double t0 = velmobench::nowMs();
        fn->undoChanges();
        undo.push_back(velmobench::nowMs() - t0);
        if (fn->outlinePointScenePos(1, &ok) != before || !ok)
            return velmobench::failed("glyph %u: the drag's undo did not bring the point back", g);

        t0 = velmobench::nowMs();
        fn->loadNextCharacter(false, true);
        paint();
        next.push_back(velmobench::nowMs() - t0);
    }
    std::printf("NotoSansCJK font 0 glyph %u (%d points, all selected) in the glyph editor window (1000 x 800): one "
                "drag move applied and painted %.3f ms (goal under 50 ms), the drag's undo step %.3f ms (goal under "
                "5 ms), Next with every function updating and painted %.3f ms (goal under 30 ms)\n",
                g, points, velmobench::best(move), velmobench::best(undo), velmobench::best(next));
    return 0;
}
