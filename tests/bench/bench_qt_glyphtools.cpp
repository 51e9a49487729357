// The glyph editor's outline tools in the window, every point selected, on
// the glyph of font 0 of NotoSansCJK-Regular.ttc with the most points and
// on the FreeSerif glyph nearest 500 points: a move of a drag of the affine
// frame's corner (the frame's matrix and the forms updated, the view
// painted), "Execute Scale" (the scaling applied, the frame rebuilt,
// painted), a Quick Mode drag move (painted), each under 50 ms, and the
// undo of one step under 5 ms. Later tool benchmarks join this program.
// Best of five.
#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "benchglyphs.h"
#include "benchtime.h"
#include "libmessages.h"
#include "qzynaffinetemplate.h"
#include "qzynapplication.h"
#include "qzyneditor.h"
#include "qzynffcharacterfunction.h"
#include "qzynffcharacteritem.h"
#include "qzynfffunccharaffinetransform.h"
#include "qzynfffunccharquickmode.h"
#include "qzynffotf.h"
#include "qzynffscalewidget.h"
#include "qzyntoolbox.h"
#include "testfonts.h"
#include "velmocharactermainwindow.h"

namespace {

void send(QWidget *port, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, port->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(port, &e);
}

template <class F> F *functionOf(VelmoCharacterMainWindow &w)
{
    for (QZYNEditorFunction *f : w.editor()->functions())
        if (auto *x = qobject_cast<F *>(f))
            return x;
    return nullptr;
}

struct Figures
{
    std::vector<double> frame, execute, quick, undo;
};

// One font's rounds; false when something is missing.
bool run(QZYNffOTF &font, unsigned g, Figures &out)
{
    VelmoCharacterMainWindow w;
    w.resize(1000, 800);
    w.show();
    w.setFontInfo(&font, 0);
    w.setCharInfo(g);
    auto *view = qobject_cast<QGraphicsView *>(w.centralWidget());
    auto *fn = qobject_cast<QZYNffCharacterFunction *>(w.editor()->functions().at(1));
    auto *tool = functionOf<QZYNffFuncCharAffineTransform>(w);
    auto *quick = functionOf<QZYNffFuncCharQuickMode>(w);
    QZYNToolBox *box = tool ? tool->findMainWindowToolBox(&w, "Tools") : nullptr;
    auto *form = box ? qobject_cast<QZYNffScaleWidget *>(box->actionWidget(tool->scaleAction())) : nullptr;
    if (!view || !fn || !tool || !quick || !form)
        return false;
    QApplication::processEvents();
    QWidget *port = view->viewport();
    auto paint = [&] { port->grab(); };
    for (int round = 0; round < 5; ++round) {
        fn->loadCharacter(g);
        fn->selectAllPoints();
        tool->scaleAction()->setChecked(true);
        if (!tool->frame())
            return false;
        const QRectF r = tool->frame()->rectangle();
        const QPoint corner = view->mapFromScene(tool->frame()->transform().map(r.topRight() + QPointF(-r.width() / 40, r.height() / 40)));
        send(port, QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 5; ++i) {
            const double t0 = velmobench::nowMs();
            send(port, QEvent::MouseMove, corner + QPoint(4 * i, -3 * i), Qt::NoButton, Qt::LeftButton);
            paint();
            out.frame.push_back(velmobench::nowMs() - t0);
        }
        send(port, QEvent::MouseButtonRelease, corner + QPoint(20, -15), Qt::LeftButton, Qt::NoButton);
        double t0 = velmobench::nowMs();
        form->ui.m_exec_button->click();
        paint();
        out.execute.push_back(velmobench::nowMs() - t0);
        if (!fn->canUndo())
            return false;
        t0 = velmobench::nowMs();
        fn->undoChanges();
        out.undo.push_back(velmobench::nowMs() - t0);

        quick->quickAction()->setChecked(true);
        bool ok = false;
        const QPoint from = view->mapFromScene(fn->outlinePointScenePos(1, &ok));
        send(port, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 5; ++i) {
            t0 = velmobench::nowMs();
            send(port, QEvent::MouseMove, from + QPoint(3 * i, 2 * i), Qt::NoButton, Qt::LeftButton);
            paint();
            out.quick.push_back(velmobench::nowMs() - t0);
        }
        send(port, QEvent::MouseButtonRelease, from + QPoint(15, 10), Qt::LeftButton, Qt::NoButton);
        quick->quickAction()->setChecked(false);
        if (!fn->canUndo())
            return false;
        t0 = velmobench::nowMs();
        fn->undoChanges();
        out.undo.push_back(velmobench::nowMs() - t0);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QZYNApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    QZYNffOTF cjk(QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc")), 0);
    QZYNffOTF serif(QString::fromStdString(velmotest::fontPath("FreeSerif.otf")), 0);
    struct Font
    {
        const char *name;
        QZYNffOTF *font;
        int target;
    } const fonts[] = {{"NotoSansCJK font 0", &cjk, -1}, {"FreeSerif", &serif, 500}};
    for (const Font &f : fonts) {
        int points = 0;
        const unsigned g = velmobench::pickGlyph(*f.font, f.target, &points);
        Figures fig;
        if (!run(*f.font, g, fig)) {
            std::printf("%s: no window, tool or undo step\n", f.name);
            return 1;
        }
        std::printf("%s glyph %u (%d points, all selected) in the glyph editor window (1000 x 800): a frame corner "
                    "drag move %.3f ms, Execute Scale %.3f ms, a Quick Mode drag move %.3f ms (goals under 50 ms), "
                    "one undo %.3f ms (goal under 5 ms)\n",
                    f.name, g, points, velmobench::best(fig.frame), velmobench::best(fig.execute),
                    velmobench::best(fig.quick), velmobench::best(fig.undo));
    }
    return 0;
}
