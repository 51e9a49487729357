// The glyph editor window on the glyph of font 0 of NotoSansCJK-Regular.ttc
// with the most points: the glyph set and shown, and the window's view
// painted (goal under 30 ms); Next, the following glyph of the glyph set
// loaded and painted (goal under 30 ms); one undo step of a point shift on
// that glyph (goal 2 ms), the first and the best of the later ones, with a
// glyph selector of a tool page (as the background glyph's) on the same
// font and its preview, which follow the change. Then the
// same undo on the same glyph of a 100-glyph cut of the font (made by
// fontTools' subsetter): an undo must not grow with the font (goal: the two
// within 20 %). Best of five.
#include <QApplication>
#include <QGraphicsView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

// Font 0 of the collection cut to its glyphs 0 to 98 and glyph g (which
// becomes glyph 99), with its layout, names and code map, as a collection of
// one font (the full font's form, so that only the glyph count differs); its
// path, empty when fontTools fails.
std::string cutFont(const std::string &dir, unsigned g)
{
    const std::string script = dir + "/cut.py", out = dir + "/cut100.ttc";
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
c = TTCollection()
c.fonts = [f]
c.save(sys.argv[2])
)");
    const int st = velmotest::runCommand(velmotest::fontToolsPython() + " '" + script + "' '" +
                                         velmotest::fontPath("NotoSansCJK-Regular.ttc") + "' '" + out + "' " +
                                         std::to_string(g));
    return st == 0 ? out : std::string();
}

struct Times {
    std::vector<double> shown, next, undo;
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
        std::printf("no view or function\n");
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
            std::printf("glyph %u: no outline point to shift\n", g);
            return false;
        }
        fn->shiftOutlinePoint(p + QPointF(0.004, 0), 0);
        if (!fn->canUndo()) {
            std::printf("glyph %u: the point shift left no undo step\n", g);
            return false;
        }
        t0 = velmobench::nowMs();
        fn->undoChanges();
        t.undo.push_back(velmobench::nowMs() - t0);
        const QPointF back = fn->outlinePointScenePos(1, &ok);
        if (!ok || back != p) {
            std::printf("glyph %u: the undo did not bring the point back\n", g);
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
    QZYNffOTF cjk(QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc")), 0);
    int points = 0;
    // BENCH_GLYPH names the glyph (for profiling without the sweep).
    const unsigned g = getenv("BENCH_GLYPH")
                           ? unsigned(atoi(getenv("BENCH_GLYPH")))
                           : velmobench::pickGlyph(cjk, velmotest::fontPath("NotoSansCJK-Regular.ttc"), -1, &points);
    Times big, small;
    // BENCH_ONLY_CUT measures the cut alone and BENCH_NO_CUT the full font
    // alone (for profiling one of them).
    if (getenv("BENCH_ONLY_CUT"))
        big.undo.assign(2, 0);
    else if (!measure(cjk, g, big))
        return 1;
    if (!getenv("BENCH_ONLY_CUT"))
        std::printf("%s (%d glyphs) glyph %u (%d points) in the glyph editor window (1000 x 800): shown and "
                    "painted %.3f ms (goal under 30 ms), Next loaded and painted %.3f ms (goal under 30 ms), one "
                    "undo step first %.3f ms, later %.3f ms (goal 2 ms)\n",
                    cjk.fontName(0, QZYNffFont::PostScriptName).toUtf8().constData(), cjk.numGlyphs(0), g, points,
                    velmobench::best(big.shown), velmobench::best(big.next), big.undo.front(),
                    later(big.undo));
    if (getenv("BENCH_NO_CUT"))
        return 0;
    const std::string cut = cutFont(velmotest::tempDir(), g);
    if (cut.empty()) {
        std::printf("fontTools could not cut the font\n");
        return 1;
    }
    QZYNffOTF hundred(QString::fromStdString(cut), 0);
    if (!measure(hundred, 99, small))
        return 1;
    std::printf("the same glyph in a %d-glyph cut of the font: one undo step first %.3f ms, later %.3f ms; "
                "the full font against the cut, later undo %.2f times (goal within 1.20)\n",
                hundred.numGlyphs(0), small.undo.front(), later(small.undo), later(big.undo) / later(small.undo));
    return 0;
}
