// The font grid on font 0 of NotoSansCJK-Regular.ttc (65,535 glyphs) in a
// 1000 x 800 grid of 10 columns: binding the font with the layout and the
// scroll range (goal under 20 ms), the paint of the visible cells after it,
// a page change to row 3000 with its cells rebound and painted (goal under
// 20 ms), and a highlight change (goal under 5 ms). The cells the grid makes
// are counted: a page change must make none and rebind only the visible ones.
// The first view of the font in the process, its bind (which reads the
// font's glyph store; goal under 10 ms) and its first paint (which opens the
// font's outlines) together until the user sees the grid (goal under
// 12 ms), and the best of the four after it; the best of five of the others.
// Before them a label is shown, as the main window shows its texts before
// any font is viewed: Qt reads the system's font list at the first text of
// the process, which is no part of a font's view (timed apart). The memory
// the outline buffers of the first view's glyphs hold is printed.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <cstdio>
#include <memory>
#include <vector>

#include "benchtime.h"
#include "libmessages.h"
#include "qzynffcharwidget.h"
#include "qzynfffontwidget.h"
#include "qzynffotf.h"
#include "qzynoutline.h"
#include "rwbdata.h"
#include "testfonts.h"

namespace {

// The memory an outline buffer holds: the record and its arrays at their
// capacities.
size_t bufferBytes(const rwb_data *b)
{
    if (!b)
        return 0;
    size_t n = sizeof(rwb_data);
    if (b->head)
        n += RWB_HEAD_SIZE * sizeof(float) + size_t(b->lkhead) * sizeof(int16_t) +
             size_t(b->lkxy) * (sizeof(int16_t) + 2 * sizeof(float) + (b->sel ? sizeof(int32_t) : 0));
    return n;
}

// The outline a cell shows, its buffer and its Bezier copy where it has one
// of its own, into the glyph count and bytes.
void outlineBytes(QZYNffCharWidget *cell, int *glyphs, size_t *bytes)
{
    const QZYNOutline *o = cell ? cell->outline() : nullptr;
    if (!o)
        return;
    ++*glyphs;
    *bytes += bufferBytes(o->buffer());
    if (o->bezierBuffer() != o->buffer())
        *bytes += bufferBytes(o->bezierBuffer());
}

class CountingGrid : public QZYNffFontWidget
{
public:
    int made = 0;
    QZYNffCharWidget *createCharWidget(QWidget *parent, const QString &name) override
    {
        ++made;
        return QZYNffFontWidget::createCharWidget(parent, name);
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    QZYNffOTF cjk(QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc")), 1);
    double firstText = 0;
    {
        const double t = velmobench::nowMs();
        QLabel label(QStringLiteral("Velmo"));
        label.show();
        label.repaint();
        firstText = velmobench::nowMs() - t;
    }
    std::vector<double> bind, paint, view, page, hilite;
    int made = 0, cells = 0, rebound = 0, glyphs = 0;
    size_t bytes = 0;
    for (int round = 0; round < 5; ++round) {
        CountingGrid w;
        w.setColumns(10);
        w.show();
        w.resize(1000 + w.scrollBar()->sizeHint().width() + 2 * w.layout()->contentsMargins().left() + 6, 800);
        QApplication::processEvents();
        const double t0 = velmobench::nowMs();
        w.changeFontInfo(&cjk, 0);
        w.updateFontBoxLayout();
        const double t1 = velmobench::nowMs();
        w.repaint();
        const double t1p = velmobench::nowMs();
        made = w.made;
        cells = w.rows * w.cols;
        if (round == 0)
            for (int i = 0; i < cells; ++i)
                outlineBytes(w.cellContainer()->findChild<QZYNffCharWidget *>(QString::number(i)), &glyphs, &bytes);
        std::vector<unsigned> before;
        for (int i = 0; i < cells; ++i)
            before.push_back(w.cellContainer()->findChild<QZYNffCharWidget *>(QString::number(i))->gid);
        const double t2 = velmobench::nowMs();
        w.setTopRow(3000);
        w.repaint();
        const double t3 = velmobench::nowMs();
        rebound = 0;
        for (int i = 0; i < cells; ++i)
            rebound += w.cellContainer()->findChild<QZYNffCharWidget *>(QString::number(i))->gid != before[size_t(i)];
        const double t4 = velmobench::nowMs();
        w.setHiliteSelection(ZYNIndexSelection(30005, 30012));
        const double t5 = velmobench::nowMs();
        bind.push_back(t1 - t0);
        paint.push_back(t1p - t1);
        view.push_back(t1p - t0);
        page.push_back(t3 - t2);
        hilite.push_back(t5 - t4);
        if (w.made != made)
            return velmobench::failed("a page change made cells");
        if (cells <= 0 || rebound <= 0)
            return velmobench::failed("the grid shows no cells, or the page change bound none anew");
        std::fprintf(stderr,
                     "round %d: bind and layout %.2f ms, paint %.2f ms, both %.2f ms, page to row 3000 %.2f ms, "
                     "highlight %.3f ms\n",
                     round, t1 - t0, t1p - t1, t1p - t0, t3 - t2, t5 - t4);
    }
    const auto later = [](const std::vector<double> &v) {
        return velmobench::best(std::vector<double>(v.begin() + 1, v.end()));
    };
    std::fprintf(stderr,
                 "Qt's first text of the process (before the rounds) %.2f ms\n"
                 "grid %d cells (%d made, %d rebound by the page change) of %d glyphs\n"
                 "first view: bind, layout and scroll range %.2f ms (goal 10), first paint %.2f ms, both %.2f ms "
                 "(goal 12)\n"
                 "later views: bind, layout and scroll range %.2f ms (goal 20), paint %.2f ms, both %.2f ms (goal "
                 "12)\n"
                 "best: page change with painting %.2f ms (goal 20), highlight change %.3f ms (goal 5)\n"
                 "outline buffers of the first view's %d glyphs: %.1f KB, %.2f KB a glyph\n",
                 firstText, cells, made, rebound, cjk.numGlyphs(0), bind.front(), paint.front(), view.front(), later(bind), later(paint),
                 later(view), velmobench::best(page), velmobench::best(hilite), glyphs, double(bytes) / 1024,
                 glyphs ? double(bytes) / 1024 / glyphs : 0.0);
    return 0;
}
