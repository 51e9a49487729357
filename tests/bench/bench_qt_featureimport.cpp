// The whole feature file import into NotoSansCJK-Regular.ttc's first font
// (65,535 glyphs): a feature text of about 1 MB (featuretext.h; glyphs by
// CID, 1 to 65,535, of which only 65,535 is missing) through
// ZEROzez::ImportFeatures, GSUB and GPOS, with the built-in compiler (goal:
// under 1 s, and under 0.2 of feaLib's compile of the same reduced text):
// best of three rounds and the first; a text of half the size (the time
// should be about half); the text without its ligature lookups; texts
// of ligature rules only. Then the same import once with makeotfexe (the
// setting "/tool/featurecompiler"), whose time grows with the square of the
// ligature rules, and fontTools feaLib's addOpenTypeFeatures on the reduced
// text (glyph ids as CIDs) into the font, timed inside Python, beside the
// kit's compilation alone (reductions and compile, no font). With an
// argument "messages" the import's messages are shown; "kit" leaves out
// makeotfexe and feaLib.
#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "benchtime.h"
#include "featuretext.h"
#include "libmessages.h"
#include "hotfeat.h"
#include "name2gid.h"
#include "otflib.h"
#include "otflibfilter.h"
#include "qzynsettings.h"
#include "qzynffotf.h"
#include "qzynffxnode.h"
#include "testfonts.h"
#include "zerozez.h"

namespace {

// Imports text into rounds fresh copies of the font; the times in ms, or
// an empty list with error set.
std::vector<double> importTimes(const std::string &dir, const std::string &text, int rounds, QString &error)
{
    const std::string fea = dir + "/bench.fea";
    velmotest::writeFile(fea, text);
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const std::string copy = dir + "/cjk" + std::to_string(round) + ".ttc";
        velmotest::writeFile(copy, velmotest::readFile(velmotest::fontPath("NotoSansCJK-Regular.ttc")));
        QZYNffOTF f(QString::fromStdString(copy), 0);
        QZYNffXNode h(&f);
        const double t = velmobench::nowMs();
        error = ZEROzez::ImportFeatures(h, 0, QString::fromStdString(fea), 12);
        if (!error.isEmpty())
            return {};
        times.push_back(velmobench::nowMs() - t);
    }
    return times;
}

size_t count(const std::string &text, const std::string &what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The glyph-name list of the font as the import writes it (names as
// fontTools gives them, the CIDs as aliases).
void cjkList(N2GList *l)
{
    std::string list;
    char b[64];
    for (unsigned i = 0; i < 65535; ++i) {
        std::snprintf(b, sizeof b, "%u; cid%05u; CID%u\n", i, i, i);
        list += b;
    }
    n2gListRead(l, list.data(), list.size());
}

// The compilation alone (reductions and the kit, no font): best of three
// (ms).
double kitCompileMs(const std::string &text)
{
    N2GList l;
    cjkList(&l);
    std::vector<double> t;
    for (int r = 0; r < 3; ++r) {
        const double t0 = velmobench::nowMs();
        FeaFilterOut o;
        feaFilterText("bench.fea", text.data(), text.size(), &l, &o);
        std::vector<HotSource> src;
        for (const FeaFilterFile &f : o.files)
            src.push_back(HotSource{f.copyName, f.path, f.text});
        HotTables tables;
        hotCompileFeatures(src, HotCompileOptions(), &tables);
        t.push_back(velmobench::nowMs() - t0);
        if (tables.GSUB.empty() || tables.GPOS.empty())
            return -1;
    }
    return velmobench::best(t);
}

// feaLib's compile of the reduced text into the font, timed inside Python
// (ms), or -1.
double feaLibMs(const std::string &dir, const std::string &text)
{
    N2GList l;
    cjkList(&l);
    FeaFilterOut o;
    if (feaFilterText("bench.fea", text.data(), text.size(), &l, &o) != 0 || o.files.empty())
        return -1;
    const std::string reduced = dir + "/reduced.fea";
    velmotest::writeFile(reduced, o.files[0].text);
    const std::string py = dir + "/fealib.py";
    velmotest::writeFile(py, "import sys, time\nfrom fontTools.ttLib import TTFont\n"
                             "from fontTools.feaLib.builder import addOpenTypeFeatures\n"
                             "f = TTFont(sys.argv[1], fontNumber=0)\n"
                             "for t in ('GSUB', 'GPOS'):\n    del f[t]\n"
                             "t = time.perf_counter()\n"
                             "addOpenTypeFeatures(f, sys.argv[2], tables=['GSUB', 'GPOS'])\n"
                             "print((time.perf_counter() - t) * 1000)\n");
    const std::string cmd = velmotest::fontToolsPython() + " '" + py + "' '" +
                            velmotest::fontPath("NotoSansCJK-Regular.ttc") + "' '" + reduced + "'";
    FILE *p = popen(cmd.c_str(), "r");
    if (!p)
        return -1;
    double ms = -1;
    if (std::fscanf(p, "%lf", &ms) != 1)
        ms = -1;
    pclose(p);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string arg = argc > 1 ? argv[1] : "";
    auto quiet = arg == "messages" ? nullptr : std::make_unique<velmotest::LibMessages>();
    const std::string dir = velmotest::tempDir();
    QString error;
    uSet.setValue(kFeatureCompilerKey, QString());
    const std::string text = velmobench::featureText("\\%u", 65535);
    const std::vector<double> whole = importTimes(dir, text, 3, error);
    std::vector<double> half, rest, series, makeotf;
    if (error.isEmpty())
        half = importTimes(dir, velmobench::featureText("\\%u", 65535, true, 500000), 3, error);
    if (error.isEmpty())
        rest = importTimes(dir, velmobench::featureText("\\%u", 65535, false), 3, error);
    static const unsigned ligatures[] = {2000, 4000, 8000, 12000};
    for (unsigned n : ligatures)
        if (error.isEmpty()) {
            const std::vector<double> t = importTimes(dir, velmobench::ligatureText("\\%u", 65535, n), 1, error);
            series.push_back(t.empty() ? 0 : t[0]);
        }
    const double compileWhole = kitCompileMs(text),
                 compileHalf = kitCompileMs(velmobench::featureText("\\%u", 65535, true, 500000));
    double feaLib = -1;
    if (error.isEmpty() && arg != "kit") {
        uSet.setValue(kFeatureCompilerKey, QString::fromLatin1(kFeatureCompilerDefault));
        makeotf = importTimes(dir, text, 1, error);
        uSet.setValue(kFeatureCompilerKey, QString());
        feaLib = feaLibMs(dir, text);
    }
    quiet.reset();
    if (!error.isEmpty()) {
        std::printf("failed: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    std::printf("feature import of a 1 MB feature file into NotoSansCJK font 0, GSUB and GPOS, built-in compiler "
                "(best of 3, first): %.0f ms, %.0f ms\n",
                velmobench::best(whole), whole.front());
    std::printf("a text of half the size (best of 3): %.0f ms\n", velmobench::best(half));
    std::printf("the same without its %zu ligature rules (best of 3): %.0f ms\n", count(text, "\nlookup G") * 40,
                velmobench::best(rest));
    std::printf("ligature rules only:");
    for (size_t i = 0; i < series.size(); ++i)
        std::printf(" %u: %.0f ms%s", ligatures[i], series[i], i + 1 < series.size() ? "," : "\n");
    std::printf("the compilation alone (reductions and the kit, best of 3): %.0f ms, the half-size text %.0f ms\n",
                compileWhole, compileHalf);
    if (!makeotf.empty())
        std::printf("the 1 MB import with makeotfexe (once): %.0f ms\n", makeotf.front());
    if (arg != "kit")
        std::printf("fontTools feaLib addOpenTypeFeatures of the reduced text (once): %.0f ms\n", feaLib);
    return 0;
}
