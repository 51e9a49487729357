// The glyph set of a font view over NotoSansCJK-Regular.ttc's first font:
// selecting its Unicode encoding, code ranges over the whole BMP, the
// shown-cell list and every cell read back (goal under 0.2 s together).
// The file is opened, its 'cmap' converted and its Unicode encoding found
// before (each timed on its own).
// Best of three rounds, and the first.
#include <QApplication>
#include <cstdio>
#include <memory>
#include <vector>

#include "benchtime.h"
#include "libmessages.h"
#include "qzynffcharset.h"
#include "qzynffotf.h"
#include "testfonts.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Table conversions log notes (the library's message road); they are
    // collected, not printed or measured.
    auto quiet = std::make_unique<velmotest::LibMessages>();
    QZYNffOTF f(QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc")), 0);
    const double c0 = velmobench::nowMs();
    f.cmaptable(0);
    const double cmapMs = velmobench::nowMs() - c0;
    const double u0 = velmobench::nowMs();
    const uint32_t unicode = uint32_t(f.encodingUnicodeIndex(0));
    const double unicodeMs = velmobench::nowMs() - u0;
    QZYNffCharset cs;
    cs.changeFontInfo(&f, 0);
    std::vector<double> times;
    uint32_t cells = 0, read = 0;
    for (int round = 0; round < 3; ++round) {
        const double t0 = velmobench::nowMs();
        cs.selectFontEncoding(unicode);
        cs.selectCodeRanges(ZYNIndexSelection(0, 0xFFFF));
        cs.updateSelectionList();
        cells = cs.charCount();
        read = 0;
        for (uint32_t i = 0; i < cells; ++i) {
            ZYNCode c;
            ZYNGid g;
            bool list = false, hilited = false;
            uint32_t li = 0;
            if (cs.charInfoAt(i, &c, &g, &list, &hilited, &li))
                ++read;
        }
        times.push_back(velmobench::nowMs() - t0);
        // The encoding found and every cell of it read, or the round failed.
        if (unicode == QZYNff::NoIndex || cells == 0 || read != cells) {
            quiet.reset();
            return velmobench::failed("NotoSansCJK font 0: %u of %u cells of its Unicode encoding read", read, cells);
        }
    }
    quiet.reset();
    std::printf("NotoSansCJK font 0, Unicode encoding over the BMP: %u cells (%u read), %.1f ms (best of 3), "
                "first round %.1f ms; the 'cmap' conversion before %.1f ms, "
                "finding the Unicode encoding %.1f ms\n",
                cells, read, velmobench::best(times), times.front(), cmapMs, unicodeMs);
    return 0;
}
