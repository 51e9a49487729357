// The glyph data node on a 65,535-glyph 'glyf' font built with fontTools:
// expanding "glyf" when no glyph store exists yet (the store and its metrics
// are read there) and loading 50 elements of its glyph list, and the node
// count below the font, which must not grow with the glyph count. Goal:
// expanding and the 50 elements under 0.1 s.
#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "benchtime.h"
#include "qzynffotf.h"
#include "qzynffotfglyfnode.h"
#include "qzynffuglnode.h"
#include "testfonts.h"

namespace {

// A 'glyf' font of n glyphs (a square, a triangle or nothing in turn, and
// every 97th glyph a composite of the two before it).
bool buildFont(const std::string &path, int n)
{
    const std::string script = velmotest::tempDir() + "/build.py";
    velmotest::writeFile(script, R"(import sys
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib.tables._g_l_y_f import GlyphComponent
n = int(sys.argv[2])
names = ['.notdef'] + ['g%05d' % i for i in range(1, n)]
fb = FontBuilder(1000, isTTF=True)
fb.setupGlyphOrder(names)
fb.setupCharacterMap({0x4E00 + i: names[i] for i in range(1, min(n, 20000))})
glyphs = {}
for i, name in enumerate(names):
    p = TTGlyphPen(None)
    k = i % 3
    if i % 97 == 96:
        g = TTGlyphPen(None).glyph()
        a, b = GlyphComponent(), GlyphComponent()
        a.glyphName, a.x, a.y, a.flags = names[i - 1], 0, 0, 0x4
        b.glyphName, b.x, b.y, b.flags = names[i - 2], 300, 0, 0x4
        g.numberOfContours, g.components = -1, [a, b]
        glyphs[name] = g
        continue
    if k == 0:
        p.moveTo((100, 0)); p.lineTo((100, 700)); p.lineTo((600, 700)); p.lineTo((600, 0)); p.closePath()
    elif k == 1:
        p.moveTo((50, 0)); p.qCurveTo((300, 800), (550, 0)); p.closePath()
    glyphs[name] = p.glyph()
fb.setupGlyf(glyphs)
fb.setupHorizontalMetrics({name: (700, 50) for name in names})
fb.setupHorizontalHeader(ascent=880, descent=-120)
fb.setupNameTable({'familyName': 'Bench', 'styleName': 'Regular'})
fb.setupOS2()
fb.setupPost(keepGlyphNames=False)
fb.save(sys.argv[1])
)");
    return velmotest::runCommand(velmotest::fontToolsPython() + " '" + script + "' '" + path + "' " +
                                 std::to_string(n)) == 0;
}

int countNodes(QZYNffNode *n)
{
    int c = 1;
    for (QZYNffNode *k : n->childNodes(2))
        c += countNodes(k);
    return c;
}

struct Run {
    double ms = 0;
    int nodes = 0;
    unsigned elements = 0;
    bool ok = false; // the list found and every element loaded
};

Run measure(const QString &font)
{
    Run r;
    QZYNffOTF f(font, 1);
    QZYNffNode *main = f.findNode("/OTF");
    const double t0 = velmobench::nowMs();
    QZYNffUGLNode *g = qobject_cast<QZYNffUGLNode *>(f.findNode("/OTF/glyf"));
    QZYNffUGLGlyfList *l = g ? qobject_cast<QZYNffUGLGlyfList *>(g->findNode("List")) : nullptr;
    if (!l)
        return r;
    r.elements = l->count();
    r.ok = r.elements > 0;
    for (unsigned i = 0; i < 50 && r.ok; ++i)
        r.ok = l->load(i * (r.elements / 50));
    r.ms = velmobench::nowMs() - t0;
    r.nodes = countNodes(main);
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string dir = velmotest::tempDir();
    const std::string big = dir + "/big.ttf", small = dir + "/small.ttf";
    if (!buildFont(big, 65535) || !buildFont(small, 1000))
        return velmobench::failed("fontTools could not build the fonts");
    // Table nodes print their conversion notes; they are not measured.
    std::fflush(stdout);
    const int keep = dup(fileno(stdout));
    FILE *null = std::fopen("/dev/null", "w");
    dup2(fileno(null), fileno(stdout));
    std::vector<double> times;
    Run b, s;
    for (int round = 0; round < velmobench::rounds(5) && (round == 0 || b.ok); ++round) {
        b = measure(QString::fromStdString(big));
        times.push_back(b.ms);
    }
    if (b.ok)
        s = measure(QString::fromStdString(small));
    std::fflush(stdout);
    dup2(keep, fileno(stdout));
    if (!b.ok || !s.ok || b.elements != 65535 || s.elements != 1000)
        return velmobench::failed("the glyph list of a font built did not load (%u and %u elements)", b.elements,
                                  s.elements);
    std::printf("glyf font of %u glyphs: expanding \"glyf\" and loading 50 list elements %.1f ms (best of 5; goal "
                "100 ms: %s)\n",
                b.elements, velmobench::best(times), velmobench::goalMark(velmobench::best(times) < 100));
    std::printf("nodes below the font after it: %d (a font of %u glyphs: %d; goal as many: %s)\n", b.nodes,
                s.elements, s.nodes, velmobench::goalMark(b.nodes == s.nodes));
    return 0;
}
