// The font and glyph viewers on font 0 of NotoSansCJK-Regular.ttc (65,535
// glyphs). Font viewer, 640 x 600, in the font's Unicode encoding: a page
// change by the grid's scroll bar, painted, without and with the code range
// 0x4E00-0x9FFF (goal under 20 ms each). Glyph viewer: a step of its scroll
// bar in glyph-id mode and in the (3,10) 'cmap' list, painted (goal under 20
// ms a step). The font's glyph loads (outlines, images, metrics) are counted
// per page and per step: a page loads only its visible cells and a step only
// its glyph, never the whole glyph set. Best of five.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <cstdio>

#include "benchqtviews.h"
#include "benchtime.h"
#include "otffontdisplay.h"
#include "otfglyfdisplay.h"
#include "qzynffcharscrollarea.h"
#include "qzynfffontwidget.h"
#include "qzynffotf.h"

namespace {

// A font file that counts what the views load from it.
class CountingOTF : public QZYNffOTF
{
public:
    using QZYNffOTF::QZYNffOTF;
    long loads = 0;
    QZYNOutline *loadOutline(unsigned font, ZYNGlyphIndex glyph, int pw, int ph, double xs, double ys,
                             int flags) override
    {
        ++loads;
        return QZYNffOTF::loadOutline(font, glyph, pw, ph, xs, ys, flags);
    }
    QZYNImage *loadImage(unsigned font, ZYNGlyphIndex glyph, int pw, int ph, int flags) override
    {
        ++loads;
        return QZYNffOTF::loadImage(font, glyph, pw, ph, flags);
    }
    bool loadMetrics(unsigned font, ZYNGlyphIndex glyph, double *lsb, double *rsb, double *tsb, double *bsb,
                     double *xMin, double *yMin, double *xMax, double *yMax) override
    {
        ++loads;
        return QZYNffOTF::loadMetrics(font, glyph, lsb, rsb, tsb, bsb, xMin, yMin, xMax, yMax);
    }
};

struct Figure
{
    std::vector<double> times;
    long loads = 0;
};

} // namespace

int main(int argc, char **argv)
{
    velmobench::QtViews views(argc, argv);
    CountingOTF cjk(velmobench::QtViews::fontFile("NotoSansCJK-Regular.ttc"), 1);
    const int unicode = cjk.encodingUnicodeIndex(0);
    Figure whole, ranged, gidStep, codeStep;
    int cells = 0;
    long ranges = 0;
    unsigned codes = 0;
    for (int round = 0; round < 5; ++round) {
        {
            OTFFontDisplay w;
            w.resize(640, 600);
            w.setOTF(&cjk, 0);
            w.m_code_combo->setCurrentIndex(unicode + 1);
            w.show();
            QApplication::processEvents();
            QZYNffFontWidget *g = w.fontWidget();
            cells = g->rows * g->cols;
            QScrollBar *bar = g->scrollBar();
            auto page = [&](Figure &f, int row) {
                const long before = cjk.loads;
                const double t0 = velmobench::nowMs();
                bar->setValue(row);
                w.repaint();
                f.times.push_back(velmobench::nowMs() - t0);
                f.loads = std::max(f.loads, cjk.loads - before);
            };
            page(whole, bar->maximum() / 2);
            w.m_coderange_combo->setEditText("0x4E00-0x9FFF");
            w.setCodeSelection("0x4E00-0x9FFF");
            ranges = long(g->charCount());
            page(ranged, bar->maximum() / 2);
        }
        {
            OTFGlyfDisplay w;
            w.setOTF(&cjk, 0);
            w.show();
            QApplication::processEvents();
            auto step = [&](Figure &f, int to) {
                const long before = cjk.loads;
                const double t0 = velmobench::nowMs();
                w.m_codeScroll->setValue(to);
                w.repaint();
                f.times.push_back(velmobench::nowMs() - t0);
                f.loads = std::max(f.loads, cjk.loads - before);
            };
            for (int i = 0; i < 3; ++i)
                step(gidStep, 30000 + i);
            // The (3,10) subtable: the last Unicode entry of the combo.
            int full = -1;
            for (int i = 0; i < w.m_code_combo->count(); ++i)
                if (w.m_code_combo->itemText(i).contains("full"))
                    full = i;
            w.m_code_combo->setCurrentIndex(full > 0 ? full : w.m_code_combo->count() - 1);
            codes = w.numCodes();
            for (int i = 0; i < 3; ++i)
                step(codeStep, int(codes / 2) + i);
        }
        if (cells <= 0 || ranges <= 0 || codes == 0)
            return velmobench::failed("round %d: the viewers show no cells, no range or no codes", round);
        std::fprintf(stderr,
                     "round %d: page %.2f ms, page in range %.2f ms, glyph-id step %.2f ms, code-list step %.2f ms\n",
                     round, whole.times.back(), ranged.times.back(), gidStep.times.back(), codeStep.times.back());
    }
    std::fprintf(stderr,
                 "font viewer: %d cells a page of %u glyphs (%ld in the range); glyph viewer: %u codes in (3,10)\n"
                 "best: page change %.2f ms (%ld glyph loads), in range %.2f ms (%ld loads) (goal 20); "
                 "glyph-id step %.2f ms (%ld loads), code-list step %.2f ms (%ld loads) (goal 20)\n",
                 cells, 65535u, ranges, codes, velmobench::best(whole.times), whole.loads,
                 velmobench::best(ranged.times), ranged.loads, velmobench::best(gidStep.times), gidStep.loads,
                 velmobench::best(codeStep.times), codeStep.loads);
    return 0;
}
