// The colour viewer, 'kern' viewer, table comparator and glyph copy tool on
// installed fonts (goal for each: a viewer lays out in under 20 ms):
// - the comparator rebuilding one tab over DejaVuSans.ttf, FreeSerif.otf
//   and the ten fonts of NotoSansCJK-Regular.ttc (12 font columns), every
//   tab in turn;
// - the 'kern' viewer binding FreeSerif's first subtable (10,527 pairs) and
//   drawing one selected pair (the subtable bound anew each time,
//   alternating with the second);
// - the colour viewer drawing colr_font.py's five-layer record;
// - the glyph copy tool refreshing a side on a CJK font of 65,535 glyphs
//   (its glyph-to-Unicode table built anew) and stepping one glyph.
// Best of five (the smoke run: each once, both subtables bound).
#include <QApplication>
#include <QScrollBar>
#include <QTabBar>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "benchtime.h"
#include "libmessages.h"
#include "otfcolrdisplay.h"
#include "otfcolrfunction.h"
#include "otfdiffdisplay.h"
#include "otfglyfcopytool.h"
#include "otfkerndisplay.h"
#include "qzynffapplication.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffwidget.h"
#include "testfonts.h"

namespace {

class BenchApplication : public QZYNffApplication
{
public:
    BenchApplication(int &argc, char **argv) : QZYNffApplication(argc, argv) {}
    QList<QZYNffFile *> fileNodes() override { return files; }
    QList<QZYNffFile *> files;
};

template <class F> double bestOf(int n, F f)
{
    std::vector<double> t;
    for (int i = 0; i < n; ++i) {
        const double t0 = velmobench::nowMs();
        f(i);
        t.push_back(velmobench::nowMs() - t0);
    }
    return velmobench::best(t);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    QZYNffOTF dejavu(QString::fromStdString(velmotest::fontPath("DejaVuSans.ttf")), 1);
    QZYNffOTF serif(QString::fromStdString(velmotest::fontPath("FreeSerif.otf")), 1);
    QZYNffOTF cjk(QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc")), 1);
    app.files = {&dejavu, &serif, &cjk};

    OTFDiffDisplay diff;
    diff.setFontinfo(&cjk, 1);
    for (int t = 0; t < 8; ++t)
        diff.compareTableAtIndex(t); // every table read once
    const double allTabs = bestOf(velmobench::rounds(5), [&](int) {
        for (int t = 0; t < 8; ++t)
            diff.m_table_tabbar->setCurrentIndex(t);
        diff.m_table_tabbar->setCurrentIndex(0);
    });
    diff.m_table_tabbar->setCurrentIndex(3);
    if (diff.diffModel().columnCount() <= 0 || diff.m_diff_table->model()->rowCount() <= 0)
        return velmobench::failed("the table comparator shows no table");
    std::printf("Table comparator, the eight tabs in turn over 12 fonts (%d columns; 'OS/2' %d rows): %.1f ms, "
                "%.1f ms a tab (goal 20 ms)\n",
                diff.diffModel().columnCount(), diff.m_diff_table->model()->rowCount(), allTabs, allTabs / 9);

    OTFKernDisplay kern;
    kern.setOTF(&serif, 0);
    const double bind = bestOf(std::max(2, velmobench::rounds(6)), [&](int i) { kern.setSubtableIndex(1 - i % 2); });
    const double draw = bestOf(velmobench::rounds(5), [&](int i) {
        kern.m_table_widget->setSelection(kern.m_table_widget->xnode.path().constData(), unsigned(100 + i),
                                          unsigned(100 + i));
    });
    if (kern.pairListHandle().listCount() <= 0)
        return velmobench::failed("the 'kern' viewer shows no pair of FreeSerif");
    std::printf("'kern' viewer, FreeSerif subtable 0 bound (%d pairs): %.1f ms (goal 20 ms)\n",
                kern.pairListHandle().listCount(), bind);
    std::printf("'kern' viewer, one pair selected and drawn: %.2f ms (goal 20 ms)\n", draw);

    const std::string colr = velmotest::tempDir() + "/bench-colr.ttf";
    if (velmotest::runCommand(velmotest::fontToolsPython() + " '" + VELMO_BENCH_SOURCE +
                              "/../tools/colr_font.py' make '" + colr + "' 2") != 0)
        return velmobench::failed("fontTools made no colour font");
    QZYNffOTF colour(QString::fromStdString(colr), 1);
    OTFColrDisplay cv;
    cv.setOTF(&colour, 0);
    cv.m_table_widget->setSelection(cv.m_table_widget->xnode.path().constData(), 4, 4);
    const double colrDraw = bestOf(velmobench::rounds(5), [&](int) { cv.colrFunction()->updateDisplay(); });
    std::printf("Colour viewer, a record of five layers drawn: %.2f ms (goal 20 ms)\n", colrDraw);

    OTFGlyfCopyTool tool;
    tool.m_target_font_combo->setCurrentIndex(2);
    const double side = bestOf(velmobench::rounds(5), [&](int) {
        cjk.mainNode(0)->clearUnicodes();
        tool.updateTargetScroll(0);
    });
    const double step = bestOf(velmobench::rounds(5), [&](int i) { tool.m_target_scroll->setValue(1000 + i); });
    std::printf("Glyph copy tool, a side refreshed on a font of %u glyphs: %.1f ms (goal 20 ms)\n", cjk.numGlyphs(0),
                side);
    std::printf("Glyph copy tool, one glyph step: %.2f ms (goal 20 ms)\n", step);
    return 0;
}
