// The coordinate grid of the glyph editor window (View, Coordinates, Grid)
// on FreeSerif 'A' in a window of 1000 x 800: a whole repaint of the canvas
// at the view's lowest zoom (a unit narrower than a pixel: every k-th line)
// and at a high zoom (a unit of about 4500 pixels, labels), each against the
// same repaint with the grid off. Goal: under 20 ms. Best of five.
#include <QApplication>
#include <QGraphicsView>
#include <cstdio>
#include <memory>

#include "benchtime.h"
#include "libmessages.h"
#include "qzynapplication.h"
#include "qzyneditor.h"
#include "qzynfffunccoordinates.h"
#include "qzynffotf.h"
#include "qzyngraphicseditorview.h"
#include "testfonts.h"
#include "velmocharactermainwindow.h"

namespace {

double repaint(QZYNGraphicsEditorView *v)
{
    std::vector<double> t;
    for (int i = 0; i < 5; ++i) {
        const double t0 = velmobench::nowMs();
        v->viewport()->repaint();
        t.push_back(velmobench::nowMs() - t0);
    }
    return velmobench::best(t);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QZYNApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    QZYNffOTF serif(QString::fromStdString(velmotest::fontPath("FreeSerif.otf")), 0);
    VelmoCharacterMainWindow w;
    w.resize(1000, 800);
    w.show();
    w.setFontInfo(&serif, 0);
    w.setCharInfo(35);
    QApplication::processEvents();
    QZYNffFuncCoordinates *coords = nullptr;
    for (QZYNEditorFunction *f : w.editor()->functions())
        if ((coords = qobject_cast<QZYNffFuncCoordinates *>(f)))
            break;
    auto *v = qobject_cast<QZYNGraphicsEditorView *>(w.centralWidget());
    if (!coords || !v) {
        std::printf("no window, view or coordinates function\n");
        return 1;
    }
    for (double zoom : {QZYNGraphicsEditorView::MinZoom, 8.0}) {
        v->setZoomFactor(zoom);
        v->centerOn(QPointF(0.5, -0.5));
        coords->showGrid(false);
        QApplication::processEvents();
        const double off = repaint(v);
        coords->showGrid(true);
        QApplication::processEvents();
        const double on = repaint(v);
        std::printf("FreeSerif 'A', zoom %g: a repaint of the canvas with the coordinate grid %.3f ms, without %.3f ms "
                    "(goal under 20 ms)\n",
                    zoom, on, off);
    }
    return 0;
}
