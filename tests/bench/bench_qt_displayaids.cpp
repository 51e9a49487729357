// The glyph editor's display aids on DejaVuSans 'A' (2048 units) in a
// 1000 x 800 window: a repaint of the view with a grid of distance 1 in x
// and y (goal under 50 ms; the grid lines are thinned to one per device
// pixel by the guide lines) and Next with FreeSerif's glyph of the same
// Unicode value as background (goal under 30 ms; without the background
// for comparison). Best of ten.
#include <QApplication>
#include <QGraphicsView>
#include <cstdio>
#include <memory>

#include "benchtime.h"
#include "gridfunction.h"
#include "libmessages.h"
#include "qzynapplication.h"
#include "qzyneditor.h"
#include "qzynffcharacterfunction.h"
#include "qzynffcharacteritem.h"
#include "qzynfffunccharbkg.h"
#include "qzynffotf.h"
#include "testfonts.h"
#include "velmocharactermainwindow.h"

namespace {

template <class T> T *functionOf(VelmoCharacterMainWindow &w)
{
    for (QZYNEditorFunction *f : w.editor()->functions())
        if (auto *t = qobject_cast<T *>(f))
            return t;
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QZYNApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    QZYNffOTF sans(QString::fromStdString(velmotest::fontPath("DejaVuSans.ttf")), 0);
    QZYNffOTF serif(QString::fromStdString(velmotest::fontPath("FreeSerif.otf")), 0);
    VelmoCharacterMainWindow w;
    w.resize(1000, 800);
    w.show();
    w.setFontInfo(&sans, 0);
    w.setCharInfo(36);
    auto *fn = qobject_cast<QZYNffCharacterFunction *>(w.editor()->functions().at(1));
    auto *grid = functionOf<GridFunction>(w);
    auto *bkg = functionOf<QZYNffFuncCharBkg>(w);
    auto *view = qobject_cast<QGraphicsView *>(w.centralWidget());
    if (!fn || !grid || !bkg || !view) {
        std::printf("no function, grid, background tool or view\n");
        return 1;
    }
    QZYNffCharacterItem *item = w.characterItem();
    const QRectF box = item->mapRectToScene(item->CharacterRect());
    view->fitInView(box, Qt::KeepAspectRatio);
    grid_data g = grid->parameter();
    g.grid_method = 1;
    g.x_dist = 1;
    g.y_dist = 1;
    grid->setParameter(g);
    grid->execute();
    app.processEvents();
    std::vector<double> paint;
    for (int i = 0; i < 10; ++i) {
        const double t0 = velmobench::nowMs();
        view->viewport()->repaint();
        paint.push_back(velmobench::nowMs() - t0);
    }
    // Next and back again, without and with the matched background.
    auto nextTimes = [&] {
        std::vector<double> t;
        for (int i = 0; i < 10; ++i) {
            const double t0 = velmobench::nowMs();
            fn->loadNextCharacter(i % 2 == 1, false);
            t.push_back(velmobench::nowMs() - t0);
        }
        return velmobench::best(t);
    };
    const double plain = nextTimes();
    QZYNffFuncCharBkgParam p = bkg->parameter();
    p.file = &serif;
    p.fontIndex = 0;
    p.matchForeground = 1;
    p.showBackground = 1;
    update_units_per_em(p);
    bkg->setParameter(p);
    bkg->execute();
    const double matched = nextTimes();
    if (!bkg->backgroundItem() || bkg->backgroundItem()->gid == QZYNffCharacter::NoGlyph)
        return velmobench::failed("no background glyph matched");
    std::printf("DejaVuSans 'A' at %.0f pixels per em: repaint with a grid of distance 1 %.2f ms (goal under 50 ms); "
                "Next %.2f ms, with FreeSerif's matched glyph as background %.2f ms (goal under 30 ms)\n",
                view->transform().m11() * item->mapRectToScene(QRectF(0, 0, 1, 1)).width(), velmobench::best(paint),
                plain, matched);
    return 0;
}
