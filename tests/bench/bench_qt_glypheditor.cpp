// The glyph editor window on the glyph with the most points of a large
// TrueType CJK font (benchcjktt.h: 44,960 glyphs, the hmtx metrics and the
// glyph names of a TrueType face; BENCH_FONT names another font file, its
// first font): the glyph set and shown, and the window's view painted (goal
// under 30 ms); Next, the following glyph of the glyph set loaded and
// painted (goal under 30 ms); one undo step of a point shift on that glyph
// (goal 2 ms), the first and the best of the later ones, with a glyph
// selector of a tool page (as the background glyph's) on the same font and
// its preview, which follow the change. Then the same undo on the same
// glyph of a 100-glyph cut of the font (made by fontTools' subsetter): an
// undo must not grow with the font (goal: the two within 20 %, on the
// median of the pairs). Best of five; with BENCH_PAIRS=N, N rounds of the
// two in turn, each pair's ratio printed. Each goal is marked met or missed;
// the exit status says only whether every step ran.
#include <QApplication>
#include <QGraphicsView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "benchcjktt.h"
#include "benchglyphs.h"
#include "benchtime.h"
#include "libmessages.h"
#include "qzynapplication.h"
#include "qzyneditor.h"
#include "qzynffcharacterfunction.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharselector.h"
#include "qzynffcharwidget.h"
#include "qzynffotf.h"
#include "testfonts.h"
#include "velmocharactermainwindow.h"

namespace {

// The first font of the file cut to its glyphs 0 to 98 and glyph g (which
// becomes glyph 99), with its layout, names and code map, in the file's form
// (a collection of one font for a collection), so that only the glyph count
// differs; its path, empty when fontTools fails.
std::string cutFont(const std::string &dir, const std::string &font, unsigned g)
{
    const bool collection = font.size() > 4 && font.compare(font.size() - 4, 4, ".ttc") == 0;
    const std::string script = dir + "/cut.py", out = dir + (collection ? "/cut100.ttc" : "/cut100.ttf");
    velmotest::writeFile(script, R"(import sys
from fontTools.ttLib import TTFont, TTCollection
from fontTools import subset
f = TTFont(sys.argv[1], fontNumber=0)
o = subset.Options()
o.notdef_outline = True
o.layout_features = ['*']
o.name_IDs = ['*']
o.glyph_names = True
o.layout_closure = False
s = subset.Subsetter(o)
s.populate(gids=list(range(99)) + [int(sys.argv[3])])
s.subset(f)
if sys.argv[2].endswith('.ttc'):
    c = TTCollection()
    c.fonts = [f]
    c.save(sys.argv[2])
else:
    f.save(sys.argv[2])
)");
    const int st = velmotest::runCommand(velmotest::fontToolsPython() + " '" + script + "' '" + font + "' '" + out +
                                         "' " + std::to_string(g));
    return st == 0 ? out : std::string();
}

struct Times {
    std::vector<double> shown, next, undo, metricUndo;
};

// Five rounds on glyph g of font (two in the smoke run: the first and a later
// one): shown and painted, Next, and one undo of a point shift.
bool measure(QZYNffOTF &font, unsigned g, Times &t)
{
    VelmoCharacterMainWindow w;
    w.resize(1000, 800);
    w.show();
    w.setFontInfo(&font, 0);
    auto *view = qobject_cast<QGraphicsView *>(w.centralWidget());
    auto *fn = qobject_cast<QZYNffCharacterFunction *>(w.editor()->functions().at(1));
    if (!view || !fn) {
        velmobench::failed("no view or function");
        return false;
    }
    QZYNffCharWidget preview;
    QZYNffCharSelector selector(nullptr, nullptr, nullptr, nullptr, &preview, nullptr, nullptr, nullptr, nullptr,
                                nullptr);
    selector.setFontSel(&font, 0);
    selector.setGid(g);
    QApplication::processEvents();
    // The viewport rendered as the window system would have it painted.
    auto paint = [&] { view->viewport()->grab(); };
    for (int round = 0; round < std::max(2, velmobench::rounds(5)); ++round) {
        w.setCharInfo(0);
        paint();
        double t0 = velmobench::nowMs();
        w.setCharInfo(g);
        const double t1 = velmobench::nowMs();
        paint();
        t.shown.push_back(velmobench::nowMs() - t0);
        if (getenv("BENCH_DETAIL"))
            std::printf("set %.3f paint %.3f\n", t1 - t0, velmobench::nowMs() - t1);

        t0 = velmobench::nowMs();
        fn->loadNextCharacter(false, true);
        paint();
        t.next.push_back(velmobench::nowMs() - t0);

        // Each step is checked: the glyph loaded, the shift made (an undo
        // step to take back) and the undo having brought the point back.
        bool ok = fn->loadCharacter(g);
        const QPointF p = ok ? fn->outlinePointScenePos(1, &ok) : QPointF();
        if (!ok) {
            velmobench::failed("glyph %u: no outline point to shift", g);
            return false;
        }
        fn->shiftOutlinePoint(p + QPointF(0.004, 0), 0);
        if (!fn->canUndo()) {
            velmobench::failed("glyph %u: the point shift left no undo step", g);
            return false;
        }
        t0 = velmobench::nowMs();
        fn->undoChanges();
        t.undo.push_back(velmobench::nowMs() - t0);
        const QPointF back = fn->outlinePointScenePos(1, &ok);
        if (!ok || back != p) {
            velmobench::failed("glyph %u: the undo did not bring the point back", g);
            return false;
        }
        // The leftmost point moved left: the glyph's left side bearing
        // changes, and the undo brings back its metrics too.
        int left = -1;
        QPointF leftmost;
        for (int i = 0;; ++i) {
            const QPointF q = fn->outlinePointScenePos(i, &ok);
            if (!ok)
                break;
            if (left < 0 || q.x() < leftmost.x()) {
                left = i;
                leftmost = q;
            }
        }
        fn->shiftOutlinePoint(leftmost - QPointF(8, 0), 0);
        if (!fn->canUndo() || fn->outlinePointScenePos(left, &ok) == leftmost) {
            velmobench::failed("glyph %u: the leftmost point's shift left no undo step", g);
            return false;
        }
        t0 = velmobench::nowMs();
        fn->undoChanges();
        t.metricUndo.push_back(velmobench::nowMs() - t0);
        if (fn->outlinePointScenePos(left, &ok) != leftmost || !ok) {
            velmobench::failed("glyph %u: the undo did not bring the leftmost point back", g);
            return false;
        }
    }
    return true;
}

// The best of the measurements after the first.
double later(const std::vector<double> &v)
{
    return velmobench::best(std::vector<double>(v.begin() + 1, v.end()));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QZYNApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    const std::string path = getenv("BENCH_FONT") ? std::string(getenv("BENCH_FONT")) : velmobench::cjkTrueTypeFont();
    if (path.empty())
        return velmobench::failed("fontTools could not make the TrueType CJK font");
    QZYNffOTF cjk(QString::fromStdString(path), 0);
    int points = 0;
    // BENCH_GLYPH names the glyph (for profiling without the sweep).
    const unsigned g = getenv("BENCH_GLYPH") ? unsigned(atoi(getenv("BENCH_GLYPH")))
                                             : velmobench::pickGlyph(cjk, path, -1, &points);
    // BENCH_NO_CUT measures the full font alone (for profiling).
    const bool noCut = getenv("BENCH_NO_CUT") != nullptr;
    std::string cut;
    if (!noCut && (cut = cutFont(velmotest::tempDir(), path, g)).empty())
        return velmobench::failed("fontTools could not cut the font");
    std::unique_ptr<QZYNffOTF> hundred(noCut ? nullptr : new QZYNffOTF(QString::fromStdString(cut), 0));
    // Pairs: the full font's rounds, then the cut's, each giving the ratio
    // of their later undos (the machine's drift between pairs leaves them).
    const int pairs = velmobench::rounds(getenv("BENCH_PAIRS") ? std::max(1, atoi(getenv("BENCH_PAIRS"))) : 5);
    Times big, small;
    std::vector<double> ratios, metricRatios;
    const auto join = [](std::vector<double> &to, const std::vector<double> &from, bool first) {
        to.insert(to.end(), from.begin() + (first ? 0 : 1), from.end());
    };
    for (int pair = 0; pair < pairs; ++pair) {
        Times b, c;
        if (!measure(cjk, g, b) || (hundred && !measure(*hundred, 99, c)))
            return 1;
        join(big.shown, b.shown, true);
        join(big.next, b.next, true);
        join(big.undo, b.undo, pair == 0);
        join(big.metricUndo, b.metricUndo, pair == 0);
        if (!hundred)
            continue;
        join(small.undo, c.undo, pair == 0);
        join(small.metricUndo, c.metricUndo, pair == 0);
        ratios.push_back(later(b.undo) / later(c.undo));
        metricRatios.push_back(later(b.metricUndo) / later(c.metricUndo));
    }
    const double shown = velmobench::best(big.shown), next = velmobench::best(big.next);
    std::printf("%s (%d glyphs) glyph %u (%d points) in the glyph editor window (1000 x 800): shown and "
                "painted %.3f ms (goal under 30 ms: %s), Next loaded and painted %.3f ms (goal under 30 ms: %s), one "
                "undo step first %.3f ms, later %.3f ms (goal 2 ms: %s); the undo of a shift that changed the "
                "glyph's side bearing first %.3f ms, later %.3f ms\n",
                cjk.fontName(0, QZYNffFont::PostScriptName).toUtf8().constData(), cjk.numGlyphs(0), g, points,
                shown, velmobench::goalMark(shown < 30), next, velmobench::goalMark(next < 30), big.undo.front(),
                later(big.undo), velmobench::goalMark(later(big.undo) <= 2), big.metricUndo.front(),
                later(big.metricUndo));
    if (!hundred)
        return 0;
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("the same glyph in a %d-glyph cut of the font: one undo step first %.3f ms, later %.3f ms; the "
                "side bearing's undo first %.3f ms, later %.3f ms\n"
                "the full font against the cut, later undo, %zu pairs: %s times (goal within 1.20: %s)\n"
                "the full font against the cut, later undo of the side bearing, %zu pairs: %s times (goal within "
                "1.20: %s)\n",
                hundred->numGlyphs(0), small.undo.front(), later(small.undo), small.metricUndo.front(),
                later(small.metricUndo), ratios.size(), velmobench::pairRatios(ratios).c_str(),
                velmobench::goalMark(median(ratios) <= 1.2), metricRatios.size(),
                velmobench::pairRatios(metricRatios).c_str(), velmobench::goalMark(median(metricRatios) <= 1.2));
    return 0;
}
