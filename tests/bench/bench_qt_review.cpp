// The review of changes on font 0 of NotoSansCJK-Regular.ttc with 200 glyphs
// edited across the font (one point of each moved): the review's action
// flags after one more glyph change (goal under 5 ms; also with no undo
// history, when the walks visit every changed glyph) and Revert All of the
// 200 glyphs (goal under 1 s). Best of five for the flags, each of three
// rounds edits the glyphs again before it reverts them (the smoke run: one
// round, each once). No flags, or a glyph still changed after Revert All,
// fails the run.
#include <QAction>
#include <QApplication>
#include <cstdio>
#include <memory>

#include "benchtime.h"
#include "libmessages.h"
#include "qzynapplication.h"
#include "qzyneditor.h"
#include "qzynffcharacterfunction.h"
#include "qzynfffunccharreview.h"
#include "qzynffotf.h"
#include "testfonts.h"
#include "velmocharactermainwindow.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QZYNApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    QZYNffOTF cjk(QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc")), 0);
    VelmoCharacterMainWindow w;
    w.resize(1000, 800);
    w.show();
    w.setFontInfo(&cjk, 0);
    auto *fn = qobject_cast<QZYNffCharacterFunction *>(w.editor()->functions().at(1));
    QZYNffFuncCharReview *review = nullptr;
    for (QZYNEditorFunction *f : w.editor()->functions())
        if (auto *r = qobject_cast<QZYNffFuncCharReview *>(f))
            review = r;
    if (!fn || !review)
        return velmobench::failed("no function or review tool");
    const int n = cjk.numGlyphs(0);
    const int edits = 200, step = n / edits;
    // One point of a glyph moved: one undo step, the glyph changed in the font.
    // A glyph without points gives way to the next one.
    auto edit = [&](unsigned g) {
        for (; g < unsigned(n); ++g) {
            fn->loadCharacter(g);
            bool ok = false;
            const QPointF p = fn->outlinePointScenePos(0, &ok);
            if (ok) {
                fn->shiftOutlinePoint(p + QPointF(0.01, 0), 0);
                return;
            }
        }
    };
    std::vector<double> flags, walk, revert;
    int changed = 0;
    for (int round = 0; round < velmobench::rounds(3); ++round) {
        review->toolAction()->setChecked(false);
        for (int i = 0; i < edits; ++i)
            edit(unsigned(1 + i * step));
        changed = 0;
        for (ZYNGlyphIndex i = cjk.glyphChanged(0, ZYNGlyphIndex::NoIndex, 1); i != ZYNGlyphIndex::NoIndex;
             i = cjk.glyphChanged(0, i, 1))
            ++changed;
        if (changed < edits)
            return velmobench::failed("%d of %d edited glyphs changed in the font", changed, edits);
        review->toolAction()->setChecked(true);
        // The glyph in the middle of the font, changed once more: the flags
        // its page gets.
        const unsigned middle = unsigned(1 + (edits / 2) * step);
        for (int k = 0; k < velmobench::rounds(5) && round == 0; ++k) {
            edit(middle);
            const double t0 = velmobench::nowMs();
            const int f = review->actionFlags();
            flags.push_back(velmobench::nowMs() - t0);
            if (f == 0)
                return velmobench::failed("no flags");
        }
        // Without any history the walks visit every changed glyph.
        if (round == 0) {
            review->clearUndoAll();
            for (int k = 0; k < velmobench::rounds(5); ++k) {
                const double t1 = velmobench::nowMs();
                review->actionFlags();
                walk.push_back(velmobench::nowMs() - t1);
            }
        }
        const double t0 = velmobench::nowMs();
        review->revertAll();
        revert.push_back(velmobench::nowMs() - t0);
        if (cjk.glyphChanged(0, ZYNGlyphIndex::NoIndex, 1) != ZYNGlyphIndex::NoIndex)
            return velmobench::failed("a glyph is still changed after Revert All");
    }
    std::printf("NotoSansCJK font 0 (%d glyphs), %d glyphs changed: review flags after one glyph change %.3f ms "
                "(goal under 5 ms; %.3f ms walking every changed glyph without undo history), Revert All %.1f ms "
                "(goal under 1000 ms)\n",
                n, changed, velmobench::best(flags), velmobench::best(walk), velmobench::best(revert));
    return 0;
}
