// The whole feature file import into NotoSansCJK-Regular.ttc's first font
// (65,535 glyphs): a feature text of about 1 MB (featuretext.h; glyphs by
// CID, 1 to 65,535, of which only 65,535 is missing) through
// ZEROzez::ImportFeatures, GSUB and GPOS, with the built-in compiler (goal:
// under 1 s, and under 0.2 of feaLib's compile of the same reduced text):
// best of three rounds and the first; a text of half the size (the time
// should be about half); the text without its ligature lookups; texts
// of ligature rules only. Then the same import once with makeotfexe (the
// setting "/tool/featurecompiler"), whose time grows with the square of the
// ligature rules, and fontTools feaLib's whole job on the reduced text
// (glyph ids as CIDs) into the font, timed inside Python: addOpenTypeFeatures
// (which leaves the tables as objects) and the compile of GSUB and GPOS to
// bytes, both printed, beside the kit's compilation alone (reductions and
// compile to bytes, no font). With an argument "messages" the import's
// messages are shown; "kit" leaves out makeotfexe and feaLib. Last, the
// refusals of the parser's budgets, each timed once (goal: under 1 s): the
// class bomb (each of 28 classes twice the one before) and the include
// fan-out (a file including the next ten times, twelve deep); the
// expansions charged before they are made (goal: each refused within 2 s):
// enum pos of two classes doubled 18 times (262,144 glyphs as written),
// a contextual rule's ligature of two marked classes of 100,000 glyphs and
// a ligature substitution over two such classes. Last, a long compilation
// into DejaVu Sans (a thousand enum rules of a thousand pairs each): when
// its progress dialog shows, and how long the import takes to end after a
// Cancel clicked a little after (goal: both within a second). A step that
// fails ends the run with status 1. The smoke run (velmobench::smoke) takes
// texts of 40 KB and 20 KB, and 200 and 400 ligature rules, once each.
#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "benchtime.h"
#include "featest.h"
#include "featuretext.h"
#include "libmessages.h"
#include "hotfeat.h"
#include "name2gid.h"
#include "otflib.h"
#include "otflibfilter.h"
#include "qzynsettings.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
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
        // Taken, with the collection's other fonts sharing the replaced
        // tables named: the import ran.
        if (error.startsWith(QLatin1String("the tables are imported, but ")))
            error.clear();
        if (!error.isEmpty())
            return {};
        times.push_back(velmobench::nowMs() - t);
    }
    return times;
}

// The time of an import that must be refused (its refusal's text in
// refusal), or -1 with error set when it is not.
double refusalMs(const std::string &fea, QString &refusal, QString &error)
{
    const std::string copy = fea + ".ttc";
    velmotest::writeFile(copy, velmotest::readFile(velmotest::fontPath("NotoSansCJK-Regular.ttc")));
    QZYNffOTF f(QString::fromStdString(copy), 0);
    QZYNffXNode h(&f);
    const double t = velmobench::nowMs();
    refusal = ZEROzez::ImportFeatures(h, 0, QString::fromStdString(fea), 12);
    const double ms = velmobench::nowMs() - t;
    if (refusal.isEmpty()) {
        error = QString::fromStdString(fea) + " was not refused";
        return -1;
    }
    return ms;
}

std::string classBomb(int levels)
{
    std::string t = "@c0 = [\\1 \\2];\n";
    for (int k = 1; k <= levels; ++k)
        t += "@c" + std::to_string(k) + " = [@c" + std::to_string(k - 1) + " @c" + std::to_string(k - 1) + "];\n";
    return t + "feature liga { sub @c" + std::to_string(levels) + " by \\3; } liga;\n";
}

// Classes doubling from @c0 (\1) to @c18, and @big of 100,000 glyphs, then
// the rule.
std::string doublingClasses(const std::string &rule)
{
    std::string t = "@c0 = [\\1];\n";
    for (int k = 1; k <= 18; ++k)
        t += "@c" + std::to_string(k) + " = [@c" + std::to_string(k - 1) + " @c" + std::to_string(k - 1) + "];\n";
    return t + "@big = [@c16 @c15 @c10 @c9 @c7 @c5];\n" + rule + "\n";
}

// The long compilation into a copy of DejaVu Sans, cancelled: when the
// progress dialog showed (ms from the start) and how long the import took
// after the Cancel; false with error set when it did not show or did not end
// as a cancel.
bool cancelledImport(const std::string &dir, double &shown, double &afterCancel, QString &error)
{
    const std::string copy = dir + "/long.ttf";
    velmotest::writeFile(copy, velmotest::readFile(velmotest::fontPath("DejaVuSans.ttf")));
    QZYNffOTF f(QString::fromStdString(copy), 0);
    QZYNffXNode h(&f);
    QZYNffOTFMainNode *main = QZYNffOTF::OTFMainNode(h, 0);
    if (!main) {
        error = "DejaVu Sans has no font node";
        return false;
    }
    const std::string fea = dir + "/long.fea";
    velmotest::writeFile(fea, velmotest::longKernFeature([main](unsigned g) { return main->fontGlyphName(g); }));
    const double start = velmobench::nowMs();
    double cancelAt = -1;
    shown = -1;
    int firedShown = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "FeatureImportProgress" && w->isVisible() && cancelAt < 0) {
                if (shown < 0)
                    shown = velmobench::nowMs() - start;
                if (++firedShown > 5)
                    if (auto *d = qobject_cast<QProgressDialog *>(w)) {
                        cancelAt = velmobench::nowMs();
                        d->cancel();
                    }
            }
    });
    timer.start(10);
    const QString r = ZEROzez::ImportFeatures(h, 0, QString::fromStdString(fea), 12);
    timer.stop();
    afterCancel = velmobench::nowMs() - cancelAt;
    if (cancelAt < 0 || !r.isEmpty() || f.changed()) {
        error = "the long import was not cancelled: " + r;
        return false;
    }
    return true;
}

// The fan-out in dir; its first file.
std::string includeFanOut(const std::string &dir)
{
    for (int k = 0; k <= 12; ++k) {
        std::string t;
        for (int i = 0; i < 10 && k < 12; ++i)
            t += "include(l" + std::to_string(k + 1) + ".fea);\n";
        velmotest::writeFile(dir + "/l" + std::to_string(k) + ".fea", k < 12 ? t : "@L = [\\1 \\2];\n");
    }
    return dir + "/l0.fea";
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
// (ms), or -1.
double kitCompileMs(const std::string &text)
{
    N2GList l;
    cjkList(&l);
    std::vector<double> t;
    for (int r = 0; r < velmobench::rounds(3); ++r) {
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

// feaLib's compile of the reduced text into the font, timed inside Python:
// addOpenTypeFeatures alone and with the compile of the two tables to bytes
// (ms), or false.
bool feaLibMs(const std::string &dir, const std::string &text, double &build, double &whole)
{
    N2GList l;
    cjkList(&l);
    FeaFilterOut o;
    if (feaFilterText("bench.fea", text.data(), text.size(), &l, &o) != 0 || o.files.empty())
        return false;
    const std::string reduced = dir + "/reduced.fea";
    velmotest::writeFile(reduced, o.files[0].text);
    const std::string py = dir + "/fealib.py";
    velmotest::writeFile(py, "import sys, time\nfrom fontTools.ttLib import TTFont\n"
                             "from fontTools.feaLib.builder import addOpenTypeFeatures\n"
                             "f = TTFont(sys.argv[1], fontNumber=0)\n"
                             "for t in ('GSUB', 'GPOS'):\n    del f[t]\n"
                             "t = time.perf_counter()\n"
                             "addOpenTypeFeatures(f, sys.argv[2], tables=['GSUB', 'GPOS'])\n"
                             "b = time.perf_counter()\n"
                             "n = sum(len(f[t].compile(f)) for t in ('GSUB', 'GPOS'))\n"
                             "e = time.perf_counter()\n"
                             "print((b - t) * 1000, (e - t) * 1000, n)\n");
    const std::string cmd = velmotest::fontToolsPython() + " '" + py + "' '" +
                            velmotest::fontPath("NotoSansCJK-Regular.ttc") + "' '" + reduced + "'";
    FILE *p = popen(cmd.c_str(), "r");
    if (!p)
        return false;
    long bytes = 0;
    const bool read = std::fscanf(p, "%lf %lf %ld", &build, &whole, &bytes) == 3;
    return pclose(p) == 0 && read && bytes > 0;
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
    const size_t bytes = velmobench::smoke() ? 40000 : 1000000;
    const int rounds = velmobench::rounds(3);
    const std::string text = velmobench::featureText("\\%u", 65535, true, bytes);
    const std::vector<double> whole = importTimes(dir, text, rounds, error);
    std::vector<double> half, rest, series, makeotf;
    if (error.isEmpty())
        half = importTimes(dir, velmobench::featureText("\\%u", 65535, true, bytes / 2), rounds, error);
    if (error.isEmpty())
        rest = importTimes(dir, velmobench::featureText("\\%u", 65535, false, bytes), rounds, error);
    std::vector<unsigned> ligatures = {2000, 4000, 8000, 12000};
    if (velmobench::smoke())
        ligatures = {200, 400};
    for (unsigned n : ligatures)
        if (error.isEmpty()) {
            const std::vector<double> t = importTimes(dir, velmobench::ligatureText("\\%u", 65535, n), 1, error);
            series.push_back(t.empty() ? 0 : t[0]);
        }
    const double compileWhole = kitCompileMs(text),
                 compileHalf = kitCompileMs(velmobench::featureText("\\%u", 65535, true, bytes / 2));
    if (error.isEmpty() && (compileWhole < 0 || compileHalf < 0))
        error = "the kit's compilation alone made no GSUB or no GPOS";
    double feaLibBuild = -1, feaLib = -1;
    if (error.isEmpty() && arg != "kit") {
        uSet.setValue(kFeatureCompilerKey, QString::fromLatin1(kFeatureCompilerDefault));
        makeotf = importTimes(dir, text, 1, error);
        uSet.setValue(kFeatureCompilerKey, QString());
        if (error.isEmpty() && !feaLibMs(dir, text, feaLibBuild, feaLib))
            error = "fontTools feaLib failed on the reduced text";
    }
    double bombMs = -1, fanMs = -1;
    QString bombRefusal, fanRefusal;
    if (error.isEmpty()) {
        const std::string bomb = dir + "/bomb.fea";
        velmotest::writeFile(bomb, classBomb(28));
        bombMs = refusalMs(bomb, bombRefusal, error);
    }
    if (error.isEmpty())
        fanMs = refusalMs(includeFanOut(velmotest::tempDir()), fanRefusal, error);
    const char *const expansions[] = {"feature kern { enum pos @c18 @c18 -10; } kern;",
                                      "feature calt { sub @big' @big' by \\3; } calt;",
                                      "feature liga { sub @big @big by \\3; } liga;"};
    double expansionMs[3] = {-1, -1, -1};
    for (int k = 0; k < 3 && error.isEmpty(); ++k) {
        const std::string fea = dir + "/expansion" + std::to_string(k) + ".fea";
        velmotest::writeFile(fea, doublingClasses(expansions[k]));
        QString refusal;
        expansionMs[k] = refusalMs(fea, refusal, error);
    }
    double shownMs = -1, cancelMs = -1;
    if (error.isEmpty())
        cancelledImport(velmotest::tempDir(), shownMs, cancelMs, error);
    quiet.reset();
    if (!error.isEmpty())
        return velmobench::failed("%s", error.toLocal8Bit().constData());
    std::printf("feature import of a %zu-byte feature file into NotoSansCJK font 0, GSUB and GPOS, built-in compiler "
                "(best of %d, first): %.0f ms, %.0f ms\n",
                text.size(), rounds, velmobench::best(whole), whole.front());
    std::printf("a text of half the size (best of %d): %.0f ms\n", rounds, velmobench::best(half));
    std::printf("the same without its %zu ligature rules (best of %d): %.0f ms\n", count(text, "\nlookup G") * 40,
                rounds, velmobench::best(rest));
    std::printf("ligature rules only:");
    for (size_t i = 0; i < series.size(); ++i)
        std::printf(" %u: %.0f ms%s", ligatures[i], series[i], i + 1 < series.size() ? "," : "\n");
    std::printf("the compilation alone (reductions and the kit, best of %d): %.0f ms, the half-size text %.0f ms\n",
                rounds, compileWhole, compileHalf);
    if (!makeotf.empty())
        std::printf("the same import with makeotfexe (once): %.0f ms\n", makeotf.front());
    if (arg != "kit")
        std::printf("fontTools feaLib on the reduced text into the font (once): %.0f ms in all, of which "
                    "addOpenTypeFeatures %.0f ms and the compile of GSUB and GPOS to bytes %.0f ms; the built-in "
                    "import's best is %.2f of feaLib's whole job\n",
                    feaLib, feaLibBuild, feaLib - feaLibBuild, velmobench::best(whole) / feaLib);
    std::printf("refused (once): the class bomb of 28 levels in %.0f ms, the include fan-out in %.0f ms\n", bombMs,
                fanMs);
    std::printf("expansions refused before they are made (once): enum pos of 262144 by 262144 glyphs in %.0f ms, a "
                "contextual ligature of two marked classes of 100000 glyphs in %.0f ms, a ligature substitution of "
                "100000 by 100000 glyphs in %.0f ms\n",
                expansionMs[0], expansionMs[1], expansionMs[2]);
    std::printf("a long compilation into DejaVu Sans (a million pairs): the progress dialog shown after %.0f ms, the "
                "import ended %.0f ms after its Cancel\n",
                shownMs, cancelMs);
    return 0;
}
