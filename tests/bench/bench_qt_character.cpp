// The character view model on large glyphs: selecting the glyph of font 0
// of NotoSansCJK-Regular.ttc with the most points and its first paint with
// points and point numbers at an 800-pixel em (goal under 20 ms together),
// and an undo snapshot taken and restored on the FreeSerif.otf glyph
// nearest 500 points, for a glyph changed since the last save (stored back)
// and for an unchanged one (reverted) (goal under 5 ms). Best of five.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "benchglyphs.h"
#include "benchtime.h"
#include "libmessages.h"
#include "qzynffcharacter.h"
#include "qzynffotf.h"
#include "qzynoutline.h"
#include "rwbdata.h"
#include "testfonts.h"

// Two measurements share this function: the paint loop makes a new character each round, while the
// undo loops keep one character and one stack, the unchanged glyph first and the edited one after.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    QZYNffOTF cjk(QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc")), 0);
    QZYNffOTF serif(QString::fromStdString(velmotest::fontPath("FreeSerif.otf")), 0);
    int pc = 0, ps = 0;
    // The third argument selects by point count, -1 for the most points and 500 for the nearest to
    // it; the count found comes back through the last one.
    const unsigned gc = velmobench::pickGlyph(cjk, velmotest::fontPath("NotoSansCJK-Regular.ttc"), -1, &pc),
                   gs = velmobench::pickGlyph(serif, velmotest::fontPath("FreeSerif.otf"), 500, &ps);

    QImage image(1000, 1200, QImage::Format_ARGB32);
    // 3780 dots per metre is about 96 dots per inch (3780 x 0.0254).
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    // The huge start value lets the first round's time replace it in std::min.
    double paint = 1e300;
    for (int round = 0; round < velmobench::rounds(5); ++round) {
        // A character kept from the round before could already hold the outline, and the time
        // would no longer be that of a first selection and paint.
        QZYNffCharacter c;
        c.setFontInfo(&cjk, 0);
        c.settings.setShowflags(QZYNffCharacter::ShowImage | QZYNffCharacter::ShowFilled |
                                QZYNffCharacter::ShowPoints | QZYNffCharacter::ShowPointNumbers |
                                QZYNffCharacter::ShowEmBox);
        c.transformPosSizeF(100, 1000, 800, 800, QZYN::LeftToRight);
        image.fill(Qt::white);
        // The painter ends with the round, so the next round's fill finds the image free of an
        // active painter.
        QPainter p(&image);
        const double t0 = velmobench::nowMs();
        c.setCharInfo(gc);
        c.DrawChar(&p, QPalette(), nullptr);
        paint = std::min(paint, velmobench::nowMs() - t0);
        // Checked after the clock stops: a glyph without points would paint quickly and pass for a
        // good result.
        if (!c.outline() || c.outline()->numberOfPoints() <= 0)
            return velmobench::failed("NotoSansCJK font 0 glyph %u: no outline shown", gc);
    }
    std::printf("NotoSansCJK font 0 glyph %u (%d points): setCharInfo and first DrawChar with points and numbers at "
                "an 800-pixel em %.3f ms (goal under 20 ms: %s)\n",
                gc, pc, paint, velmobench::goalMark(paint < 20));

    QZYNffCharacter c;
    c.setFontInfo(&serif, 0);
    c.setCharInfo(gs);
    if (!c.outline())
        return velmobench::failed("FreeSerif glyph %u: no outline", gs);
    QZYNUndoStack<unsigned> stack;
    double unchanged = 1e300, changed = 1e300;
    for (int round = 0; round < velmobench::rounds(5); ++round) {
        const double t0 = velmobench::nowMs();
        // The restore runs only if the save succeeded, and a failure of either ends the benchmark.
        const bool ok = c.saveForUndo(stack, "Edit") && c.restoreForUndo(stack);
        unchanged = std::min(unchanged, velmobench::nowMs() - t0);
        if (!ok)
            return velmobench::failed("FreeSerif glyph %u: the undo step of the unchanged glyph failed", gs);
    }
    // The edit has to come after the unchanged rounds, because the glyph counts as changed from
    // here on. The points are moved first, then the outline is set and saved, so that the save
    // stores the moved points.
    c.outline()->shiftPoints(3, 0);
    c.setOutline(c.glyphOutline);
    c.saveOutline();
    // One edit serves all these rounds; nothing is edited again between them.
    for (int round = 0; round < velmobench::rounds(5); ++round) {
        const double t0 = velmobench::nowMs();
        const bool ok = c.saveForUndo(stack, "Edit") && c.restoreForUndo(stack);
        changed = std::min(changed, velmobench::nowMs() - t0);
        if (!ok)
            return velmobench::failed("FreeSerif glyph %u: the undo step of the changed glyph failed", gs);
    }
    // One mark covers both times, so 3 ms and 6 ms together miss the goal. A missed goal shows
    // only in this text and the exit code stays 0.
    std::printf("FreeSerif glyph %u (%d points): saveForUndo and restoreForUndo of a changed glyph %.3f ms, of an "
                "unchanged glyph (reverted) %.3f ms (goal under 5 ms: %s)\n",
                gs, ps, changed, unchanged, velmobench::goalMark(changed < 5 && unchanged < 5));
    return 0;
}
