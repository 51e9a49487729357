// One mouse move through a graphics editor scene of 35 functions that all
// take mouse moves, only the last one accepting, in a view with an item
// under the mouse (the base scene runs after the functions). Goal: under
// 50 microseconds a move.
#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <cstdio>
#include <vector>

#include "benchtime.h"
#include "qzyngraphicseditorfunction.h"
#include "qzyngraphicseditorscene.h"
#include "qzyngraphicseditorview.h"

namespace {

class Mover : public QZYNGraphicsEditorFunction
{
public:
    Mover(bool accepts) : m_accepts(accepts)
    {
        changeActivity(MouseMove | MousePress | MouseRelease);
        // Each function makes a few actions, as tools do; they are children
        // the walk passes over.
        for (int i = 0; i < 4; ++i)
            updateFunctionAction(this, QString("Action %1").arg(i), nullptr, 0);
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override
    {
        ++moves;
        event->setAccepted(m_accepts);
    }
    long moves = 0;

private:
    bool m_accepts;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QZYNGraphicsEditorScene scene;
    scene.addRect(-50, -50, 100, 100);
    QZYNGraphicsEditorView view(&scene);
    view.resize(400, 300);
    view.show();
    std::vector<Mover *> functions;
    for (int i = 0; i < 35; ++i) {
        functions.push_back(new Mover(i == 34));
        scene.addFunction(functions.back());
    }
    const int moves = 20000;
    std::vector<double> perMove;
    for (int round = 0; round < 5; ++round) {
        const double t0 = velmobench::nowMs();
        for (int i = 0; i < moves; ++i) {
            QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMouseMove);
            e.setWidget(view.viewport());
            e.setScenePos(QPointF(i % 40, i % 30));
            e.setScreenPos(QPoint(i % 40, i % 30));
            QApplication::sendEvent(&scene, &e);
        }
        perMove.push_back((velmobench::nowMs() - t0) * 1000.0 / moves);
    }
    // Every move reached the function that takes it, or the dispatch failed.
    if (functions.back()->moves != 5L * moves)
        return velmobench::failed("%ld of %ld moves reached the last function", functions.back()->moves, 5L * moves);
    std::printf("functions: %zu, the last accepting (%ld moves each reached it)\n", functions.size(),
                functions.back()->moves);
    std::printf("one mouse move through the scene: %.2f us (best of 5 x %d; goal < 50 us: %s)\n",
                velmobench::best(perMove), moves, velmobench::goalMark(velmobench::best(perMove) < 50));
    return 0;
}
