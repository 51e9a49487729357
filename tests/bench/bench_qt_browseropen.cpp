// Opens NotoSansCJK-Regular.ttc in the browser main window, as File, Open
// does, until its file tree is shown (the tree's collection and font items
// made, the window painted once). Goal: under 0.5 s. The file node's own
// opening is measured alone for comparison.
#include <QApplication>
#include <QTreeWidget>
#include <cstdio>

#include "benchtime.h"
#include "qzynffbrowserwidget.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "testfonts.h"
#include "velmoapplication.h"
#include "velmomainwindow.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", QByteArray::fromStdString(velmotest::tempDir()));
    int count = 1;
    VelmoApplication app(count, argv);
    (void)argc;
    auto *w = qobject_cast<VelmoMainWindow *>(app.mainWindow);
    const QString font = QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc"));
    std::vector<double> browser, model;
    std::fflush(stdout);
    for (int round = 0; round < 5; ++round) {
        const double t0 = velmobench::nowMs();
        w->fileOpenPath(font);
        QZYNffFile *f = w->fileNodes().value(0);
        QZYNffEditor *s = f ? w->browserWidget()->findSelector(f) : nullptr;
        auto *tree = s ? qobject_cast<QTreeWidget *>(s->widget()) : nullptr;
        w->repaint();
        QCoreApplication::processEvents();
        const double t1 = velmobench::nowMs();
        browser.push_back(t1 - t0);
        const int items = tree && tree->topLevelItemCount() && tree->topLevelItem(0)->child(0)
                              ? tree->topLevelItem(0)->child(0)->childCount()
                              : -1;
        // The file opened and its tree shown, or the round failed.
        if (items <= 0)
            return velmobench::failed("round %d: %s not shown in the browser", round, font.toLocal8Bit().constData());
        std::fprintf(stderr, "round %d: browser %.1f ms (%d collection items)\n", round, t1 - t0, items);
        w->fileClose();
        QCoreApplication::processEvents();
        if (!w->fileNodes().isEmpty())
            return velmobench::failed("the file did not close");
        const double m0 = velmobench::nowMs();
        {
            QZYNffOTF alone(font, 0);
            for (int i = 0; i < alone.fontCollectionCount(); ++i)
                alone.mainNode(unsigned(i))->childNodes(3);
        }
        model.push_back(velmobench::nowMs() - m0);
    }
    std::fprintf(stderr, "best: browser open until the tree is shown %.1f ms (goal 500: %s), file node alone %.1f ms\n",
                 velmobench::best(browser), velmobench::goalMark(velmobench::best(browser) < 500),
                 velmobench::best(model));
    return 0;
}
