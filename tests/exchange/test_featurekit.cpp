// The built-in feature compiler against its oracles: the same feature files
// compiled by the kit and by makeotfexe (and fontTools feaLib, on the reduced
// text with glyph names), the tables merged into copies of the font and
// compared as compiled content (tests/tools/fea_oracle.py: per feature,
// script and language the same lookups with the same flags, per lookup the
// same mapping) and shaped by HarfBuzz (tests/tools/fea_shape.py). The test
// set: hand-written files of every statement kind, the exports of setup
// faces. makeotfexe's stub files are kept in the test cache under a hash of
// their input. Also: the regular-file rule (a FIFO or folder as the feature
// file), the include of a featureNames block, and the cancel of a
// compilation through the progress callback.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "otflib.h"
#include "otflibfilter.h"
#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "qzynffxnode.h"
#include "qzynsettings.h"
#include "featest.h"
#include "testfonts.h"
#include "zerozez.h"

using namespace velmotest;

namespace {

std::string kitTool(const std::string &script)
{
    return fontToolsPython() + " '" VELMO_TEST_TOOLS "/" + script + "'";
}

std::string kitOutput(const std::string &cmd)
{
    std::string out = commandOutput(cmd);
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

std::string kitLog;
int kitMessages(int flag, char *text)
{
    kitLog += text;
    if (flag == 0)
        kitLog += "\n";
    return 0;
}

// Compiles fea against list into stub with the built-in compiler (program
// empty) or the named one; the result of hatchFeatures.
int compileWith(const QString &program, const std::string &dir, const std::string &fea, const std::string &list,
                const std::string &stub, HotProgressProc progress = nullptr)
{
    uSet.setValue(kFeatureCompilerKey, program);
    kitLog.clear();
    const std::string folder = dir + "/";
    QFile::remove(QString::fromStdString(folder + "features.otf"));
    const int r = hatchFeatures(nullptr, folder.c_str(), fea.c_str(), nullptr, list.c_str(), kitMessages, progress);
    uSet.setValue(kFeatureCompilerKey, QString());
    if (r == 0 && !stub.empty())
        QFile::rename(QString::fromStdString(folder + "features.otf"), QString::fromStdString(stub));
    return r;
}

// The input's key in the test cache: the text without the export's time
// line, and the list.
std::string cacheKey(const std::string &text, const std::string &list)
{
    std::string t = text;
    const size_t at = t.find("# Generated on: ");
    if (at != std::string::npos)
        t.erase(at, t.find('\n', at) - at);
    return std::to_string(std::hash<std::string>()(t + "\n--\n" + list));
}

// makeotfexe's stub for a text and list, from the test cache when it has
// compiled the same input before.
std::string makeotfStub(const std::string &dir, const std::string &fea, const std::string &list)
{
    const std::string key = cacheKey(readFile(fea), readFile(list));
    const std::string cached = fontToolsCacheDir() + "/kit-makeotf-" + key + ".otf";
    if (QFileInfo::exists(QString::fromStdString(cached)))
        return cached;
    const std::string stub = dir + "/makeotf.otf";
    EXPECT_EQ(0, compileWith(QString::fromLatin1(kFeatureCompilerDefault), dir, fea, list, stub)) << kitLog;
    QFile::copy(QString::fromStdString(stub), QString::fromStdString(cached));
    return stub;
}

// The reduced text of fea with glyph names (what feaLib takes), in dir.
std::string namedText(const std::string &dir, const std::string &fea, const std::string &list)
{
    N2GList l;
    n2gListLoad(&l, list.c_str());
    FeaFilterOut reduced;
    EXPECT_EQ(0, feaFilterRun(fea.c_str(), nullptr, &l, &reduced)) << reduced.error;
    if (reduced.files.empty())
        return std::string();
    const std::string r = dir + "/reduced.fea", n = dir + "/named.fea";
    writeFile(r, reduced.files[0].text);
    runCommand(kitTool("fea_oracle.py") + " named '" + list + "' '" + r + "' '" + n + "'");
    return n;
}

// feaLib's stub for a text and list compiled for face of font: feaLib
// compiles the reduced text with glyph names (namedText); from the test
// cache when it has compiled the same input before (the cache keys
// makeotfexe's stubs alike); "" when feaLib refuses the text (kept as a
// refusal too).
std::string feaLibStub(const std::string &dir, const std::string &font, int face, const std::string &fea,
                       const std::string &list)
{
    const std::string key = cacheKey(readFile(fea), readFile(list) + "\n" + font + " " + std::to_string(face));
    const std::string cached = fontToolsCacheDir() + "/kit-fealib-" + key;
    if (QFileInfo::exists(QString::fromStdString(cached + ".otf")))
        return cached + ".otf";
    if (QFileInfo::exists(QString::fromStdString(cached + ".refused")))
        return std::string();
    const std::string named = namedText(dir, fea, list);
    const std::string made = cached + "." + std::to_string(getpid());
    if (named.empty() || runCommand(kitTool("fea_oracle.py") + " fealibstub '" + font + "' " +
                                    std::to_string(face) + " '" + named + "' '" + made + "' 2>/dev/null") != 0) {
        writeFile(cached + ".refused", std::string());
        QFile::remove(QString::fromStdString(made));
        return std::string();
    }
    QFile::rename(QString::fromStdString(made), QString::fromStdString(cached + ".otf"));
    return cached + ".otf";
}

// The glyph-name list of face of font ("index; name" lines) in dir:
// fontTools' glyph order, kept in the test cache.
std::string listOf(const std::string &font, int face, const std::string &dir)
{
    std::string l;
    const std::vector<std::string> names = fontToolsGlyphOrder(font, face);
    for (size_t i = 0; i < names.size(); ++i)
        l += std::to_string(i) + "; " + names[i] + "\n";
    const std::string path = dir + "/list.txt";
    writeFile(path, l);
    return path;
}

struct Oracle {
    std::string makeotf;  // fea_oracle.py compare makeotfexe kit
    std::string feaLib;   // the same against feaLib ("" when feaLib refuses the text)
    std::string shaped;   // fea_shape.py compare of the kit's font against makeotfexe's ("" unless shaped)
};

// What oracle() runs besides makeotfexe's compilation and its comparison.
enum OracleRuns {
    kFeaLib = 1,        // feaLib's compilation and its comparison
    kShape = 2,         // the kit's and makeotfexe's tables merged into copies of the face and shaped
    kShapeAsFeaLib = 4, // with kShape: feaLib's tables shaped instead of makeotfexe's
};

// The compilations of fea for face of font and their comparisons as
// compiled content, read from the stub files against the face's glyph
// order (runs: OracleRuns).
Oracle oracle(const std::string &font, int face, const std::string &fea, const std::string &name, int runs)
{
    Oracle o;
    const std::string dir = tempDir();
    const std::string list = listOf(font, face, dir);
    const std::string kit = dir + "/kit.otf";
    EXPECT_EQ(0, compileWith(QString(), dir, fea, list, kit)) << name << kitLog;
    const std::string mk = makeotfStub(dir, fea, list);
    const std::string stubs = kitTool("fea_oracle.py") + " stubs '" + font + "' " + std::to_string(face) + " ";
    o.makeotf = kitOutput(stubs + "'" + mk + "' '" + kit + "'");
    const std::string fl = (runs & kFeaLib) ? feaLibStub(dir, font, face, fea, list) : std::string();
    if (!fl.empty())
        o.feaLib = kitOutput(stubs + "'" + fl + "' '" + kit + "' GSUB,GPOS");
    if (!(runs & kShape))
        return o;
    const std::string ext = font.substr(font.size() - 4) == ".ttf" ? ".ttf" : ".otf";
    const std::string kf = dir + "/kit" + ext, mf = dir + "/makeotf" + ext;
    const std::string merge = kitTool("fea_oracle.py") + " merge '" + font + "' " + std::to_string(face) + " '";
    EXPECT_EQ(0, runCommand(merge + kit + "' '" + kf + "'"));
    EXPECT_EQ(0, runCommand(merge + ((runs & kShapeAsFeaLib) ? fl : mk) + "' '" + mf + "'"));
    const std::string ref = dir + "/makeotf.ref";
    runCommand(kitTool("fea_shape.py") + " reference '" + mf + "' 0 600 > '" + ref + "'");
    o.shaped = kitOutput(kitTool("fea_shape.py") + " compare '" + ref + "' '" + kf + "' 0");
    return o;
}

std::string exportOf(const std::string &font, int face, const std::string &dir)
{
    const std::string fea = dir + "/exported.fea";
    QZYNffOTF f(QString::fromStdString(font), 0);
    QZYNffXNode h(&f);
    QString e;
    captureOut([&] { e = ZEROzez::ExportFeatures(h, unsigned(face), QString::fromStdString(fea), 31); });
    EXPECT_TRUE(e.isEmpty()) << font << ": " << e.toStdString();
    return fea;
}

// The features of a comparison's difference lines (their tags).
std::set<std::string> differingFeatures(const std::string &compared)
{
    std::istringstream lines(compared);
    std::set<std::string> kinds;
    for (std::string l; std::getline(lines, l);) {
        if (l == "same" || l == "differ")
            continue;
        const size_t at = l.find("feature ");
        const std::string f = at == std::string::npos ? l : l.substr(at + 8);
        const size_t slash = f.rfind('/');
        kinds.insert(slash == std::string::npos ? f : f.substr(slash + 1, 4));
    }
    return kinds;
}

// The lookups of a comparison's difference lines: "<tag> lookup <n>" for
// a lookup of a feature, "<tag>" for a feature as a whole.
std::set<std::string> differingLookups(const std::string &compared)
{
    std::istringstream lines(compared);
    std::set<std::string> out;
    for (std::string l; std::getline(lines, l);) {
        if (l == "same" || l == "differ")
            continue;
        std::string tag = *differingFeatures(l).begin();
        const size_t at = l.find(" lookup ", l.find("feature "));
        if (at != std::string::npos)
            tag += " lookup " + l.substr(at + 8, l.find(' ', at + 8) - at - 8);
        out.insert(tag);
    }
    return out;
}

// Hand-written files of every statement kind and of the reductions'
// messages, each compiled for DejaVuSans.
struct FileCase {
    const char *name; // the file under tests/data/fea, without ".fea"
    std::set<std::string> feaLibDiffers; // features feaLib compiles otherwise (and why)
    // Lookups makeotfexe compiles otherwise (differingLookups; and why):
    // the file is then shaped against feaLib's compilation instead.
    std::set<std::string> makeotfDiffers = {};
};
void PrintTo(const FileCase &c, std::ostream *os) { *os << c.name; }

const FileCase kFileCases[] = {
    {"import_kinds", {}},
    // feaLib's aalt gathers the lookups the named features reference
    // too, makeotfexe's (and the kit's) only the rules written in them.
    {"kit_kinds", {"aalt"}},
    {"kit_nogdef", {}},
    {"kit_missing", {}},
    // aalt as in kit_kinds; kern: after "lookup PAIRS;" makeotfexe's (and
    // the kit's) lookup "inner" takes PAIRS's flag, feaLib's the
    // feature's. makeotfexe writes a class pair of a plain number in a
    // lookup whose value records are wider (<10 0 20 0> in PAIRS) with
    // other rules' values in its other fields (kit_values).
    {"rules", {"aalt", "kern"}, {"kern lookup 0"}},
    // MIX1 to MIX3 are that fault of makeotfexe's (pos @UC @LC -20 becomes
    // <-20 0 -40 0>, the next rule's value in the advance); RightToLeft
    // (RTL1) changes nothing in either compiler.
    {"kit_values", {}, {"kern lookup 0", "kern lookup 1", "kern lookup 2"}},
};

class FeatureKitFiles : public ::testing::TestWithParam<FileCase> {};

} // namespace

// The oracle table of the hand-written files: each file compiled by the
// kit equals makeotfexe's compilation as compiled content and in shaping,
// and feaLib's where it takes the file, but for the differences listed
// with their reasons.
TEST_P(FeatureKitFiles, CompilesAsTheOracles)
{
    isolateSettings();
    const FileCase &c = GetParam();
    const bool faulty = !c.makeotfDiffers.empty();
    const Oracle o = oracle(fontPath("DejaVuSans.ttf"), 0, dataPath(std::string("fea/") + c.name + ".fea"), c.name,
                            kFeaLib | kShape | (faulty ? kShapeAsFeaLib : 0));
    if (faulty)
        EXPECT_EQ(c.makeotfDiffers, differingLookups(o.makeotf)) << c.name << "\n" << o.makeotf;
    else
        EXPECT_EQ("same", o.makeotf) << c.name;
    EXPECT_EQ(o.shaped.compare(0, 5, "same "), 0) << c.name << ": " << o.shaped;
    EXPECT_FALSE(o.feaLib.empty()) << c.name << ": feaLib refuses the file";
    if (!o.feaLib.empty())
        EXPECT_EQ(c.feaLibDiffers, differingFeatures(o.feaLib)) << c.name << "\n" << o.feaLib;
}

INSTANTIATE_TEST_SUITE_P(Files, FeatureKitFiles, ::testing::ValuesIn(kFileCases),
                         [](const ::testing::TestParamInfo<FileCase> &i) { return std::string(i.param.name); });

namespace {

// Faces whose export feaLib compiles otherwise than makeotfexe, by the
// features that differ, with the reason.
struct FaceFeaLib {
    const char *file;
    const char *features; // tags, blank-separated
    const char *reason;
};
// (DejaVuMathTeXGyre's own 'aalt' has makeotfexe's order.)
const char kAaltOrder[] = "feaLib puts a glyph's 'aalt' alternates in glyph id order, makeotfexe in the order "
                          "the rules give them, and feaLib makes a glyph of one alternate a single substitution "
                          "where makeotfexe keeps an alternate rule's glyph an alternate; makeotfexe's 'aalt' "
                          "is the one followed";
const FaceFeaLib kFaceFeaLib[] = {
    {"DejaVuMathTeXGyre.ttf", "aalt", kAaltOrder},    {"NotoSansCJK-Regular.ttc", "aalt", kAaltOrder},
    {"NotoSansCJK-Bold.ttc", "aalt", kAaltOrder},     {"NotoSerifCJK-Regular.ttc", "aalt", kAaltOrder},
    {"NotoSerifCJK-Bold.ttc", "aalt", kAaltOrder},
};

class FeatureKitFaces : public ::testing::TestWithParam<LayoutFace> {};

#if defined(__SANITIZE_ADDRESS__)
constexpr int kOracleFaceRuns = 0;
#else
constexpr int kOracleFaceRuns = kFeaLib;
#endif

} // namespace

// The oracle table of the exports: every setup face with layout tables
// exported and compiled by the kit equals makeotfexe's compilation of the
// export as compiled content, and feaLib's where it takes the file (but for
// the features listed with their reasons). Their shaping is the round-trip
// sweep's (FeatureRoundTripSweep, through the kit). Under the sanitizers a
// sample of the faces against makeotfexe (oracleFaces).
TEST_P(FeatureKitFaces, ExportCompilesAsTheOracles)
{
    isolateSettings();
    const LayoutFace &face = GetParam();
    const std::string font = fontPath(face.file);
    const std::string name = layoutFaceName(face);
    const Oracle o = oracle(font, face.number, exportOf(font, face.number, tempDir()), name, kOracleFaceRuns);
    EXPECT_EQ("same", o.makeotf) << name;
    std::set<std::string> differs;
    std::string reasons;
    for (const FaceFeaLib &f : kFaceFeaLib)
        if (face.file == std::string(f.file)) {
            std::istringstream tags(f.features);
            for (std::string t; tags >> t;)
                differs.insert(t);
            reasons += std::string(f.reason) + "\n";
        }
    if (!o.feaLib.empty())
        EXPECT_EQ(differs, differingFeatures(o.feaLib)) << name << "\nlisted: " << reasons << o.feaLib;
    else if (kOracleFaceRuns & kFeaLib)
        std::cout << name << ": feaLib refuses the export\n";
}

namespace {
// Every face in the plain build; under the sanitizers (whose lane runs the
// round-trip sweep over every face through the kit) every sweepStep()-th,
// against makeotfexe alone (feaLib's run, seconds for a CJK face, tests
// no code of ours the kit's run does not).
std::vector<LayoutFace> oracleFaces()
{
    std::vector<LayoutFace> all = layoutFaces(), v;
    for (size_t k = 0; k < all.size(); k += sweepStep())
        v.push_back(all[k]);
    return v;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Faces, FeatureKitFaces, ::testing::ValuesIn(oracleFaces()),
                         [](const ::testing::TestParamInfo<LayoutFace> &i) { return layoutFaceName(i.param); });

namespace {

// The small fonts of tests/tools/fea_cases.py (one per fault the export
// once had), built once a process.
std::string smallFont(const std::string &name)
{
    static const std::string dir = [] {
        const std::string d = tempDir();
        EXPECT_EQ(0, runCommand(kitTool("fea_cases.py") + " '" + d + "'"));
        return d;
    }();
    return dir + "/fea-case-" + name + ".ttf";
}

struct SmallFont {
    const char *name;
    std::set<std::string> feaLibDiffers; // features feaLib compiles otherwise (and why)
};
void PrintTo(const SmallFont &c, std::ostream *os) { *os << c.name; }

const SmallFont kSmallFonts[] = {
    {"class0", {}}, {"order", {}}, {"classes10", {}}, {"twolookups", {}}, {"hyphen", {}}, {"extension", {}},
    {"onecomp", {}}, {"marktwo", {}}, {"markshared", {}}, {"onecompclash", {}}, {"markattach", {}},
    {"ssnames", {}}, {"postnames", {}}, {"contexts", {}}, {"devices", {}},
    // feaLib is given the reduced text, which leaves "required" to the
    // step after the compiler (the compilers take none): there the
    // features are ordinary ones.
    {"required", {"salt", "ss05"}},
    {"size", {}}, {"zerorow", {}}};

class FeatureKitSmallFonts : public ::testing::TestWithParam<SmallFont> {};

} // namespace

// The exports of the small fonts compiled by the kit equal makeotfexe's
// compilations as compiled content and in shaping, and feaLib's.
TEST_P(FeatureKitSmallFonts, ExportCompilesAsTheOracles)
{
    isolateSettings();
    const SmallFont &c = GetParam();
    const std::string font = smallFont(c.name);
    const Oracle o = oracle(font, 0, exportOf(font, 0, tempDir()), c.name, kFeaLib | kShape);
    EXPECT_EQ("same", o.makeotf) << c.name;
    EXPECT_EQ(o.shaped.compare(0, 5, "same "), 0) << c.name << ": " << o.shaped;
    EXPECT_FALSE(o.feaLib.empty()) << c.name << ": feaLib refuses the export";
    if (!o.feaLib.empty())
        EXPECT_EQ(c.feaLibDiffers, differingFeatures(o.feaLib)) << c.name << "\n" << o.feaLib;
}

INSTANTIATE_TEST_SUITE_P(Cases, FeatureKitSmallFonts, ::testing::ValuesIn(kSmallFonts),
                         [](const ::testing::TestParamInfo<SmallFont> &i) { return std::string(i.param.name); });

// Only regular files are compiled: a FIFO or a folder as the feature file is
// refused at once with the Part's message (a FIFO blocked the open before).
TEST(FeatureKit, OnlyRegularFiles)
{
    isolateSettings();
    const std::string dir = tempDir();
    const std::string list = dir + "/list.txt";
    writeFile(list, "0; .notdef\n1; a\n2; b\n");
    const std::string fifo = dir + "/pipe.fea";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    for (const std::string &p : {fifo, dir}) {
        EXPECT_EQ(0, compileWith(QString(), dir, p, list, std::string()));
        EXPECT_NE(kitLog.find("HOT [ERROR] Specifed feature file not found: " + p), std::string::npos) << kitLog;
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir + "/features.otf")));
    }
    // An include of a FIFO (inside a featureNames block too) is refused by
    // the statement parser's include rule, not opened.
    const std::string inc = dir + "/names.fea";
    writeFile(inc, "feature ss01 {\n featureNames {\n  include(pipe.fea);\n };\n sub a by b;\n} ss01;\n");
    EXPECT_EQ(1, compileWith(QString(), dir, inc, list, std::string()));
    EXPECT_NE(kitLog.find("pipe.fea"), std::string::npos) << kitLog;
    EXPECT_NE(kitLog.find("HOT [FATAL] aborting because of errors"), std::string::npos) << kitLog;
    // An include of a file outside the feature file's folder likewise.
    writeFile(inc, "feature ss01 {\n featureNames {\n  include(/etc/passwd);\n };\n sub a by b;\n} ss01;\n");
    EXPECT_EQ(1, compileWith(QString(), dir, inc, list, std::string()));
    EXPECT_EQ(kitLog.find("root:"), std::string::npos) << kitLog;
}

namespace {
int polls = 0;
int cancelAtOnce(double)
{
    ++polls;
    return 1;
}
} // namespace

// A cancelled compilation writes no stub and returns 2; a compile with a
// progress callback that never cancels is polled and compiles.
TEST(FeatureKit, ProgressAndCancel)
{
    isolateSettings();
    const std::string dir = tempDir();
    const std::string list = dir + "/list.txt";
    std::string l, fea = "languagesystem DFLT dflt;\nfeature liga {\n";
    for (int i = 0; i < 300; ++i)
        l += std::to_string(i) + "; g" + std::to_string(i) + "\n";
    for (int i = 1; i < 299; ++i)
        fea += " sub g" + std::to_string(i) + " g" + std::to_string(i + 1) + " by g0;\n";
    fea += "} liga;\n";
    writeFile(list, l);
    writeFile(dir + "/many.fea", fea);
    polls = 0;
    EXPECT_EQ(2, compileWith(QString(), dir, dir + "/many.fea", list, std::string(), cancelAtOnce));
    EXPECT_GT(polls, 0);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir + "/features.otf")));
    EXPECT_EQ(0, compileWith(QString(), dir, dir + "/many.fea", list, dir + "/kit.otf",
                             [](double) { return 0; }));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(dir + "/kit.otf"))) << kitLog;
}

// The import of a text whose compilation takes longer than half a second
// shows the progress dialog; its Cancel ends the import with the note, no
// table taken and the font untouched.
TEST(FeatureKit, ImportCancelLeavesTheFontUntouched)
{
    isolateSettings();
    const QString copy = copyFont("DejaVuSans.ttf", "cancel.ttf");
    const std::string dir = QFileInfo(copy).absolutePath().toStdString();
    const std::string list = dir + "/list.txt";
    ASSERT_EQ(0, runCommand(kitTool("fea_oracle.py") + " list '" + fontPath("DejaVuSans.ttf") + "' 0 '" + list + "'"));
    std::vector<std::string> names;
    {
        std::istringstream in(readFile(list));
        for (std::string l; std::getline(in, l);) {
            const std::string n = l.substr(l.find(' ') + 1);
            if (n.find('.') == std::string::npos && n.find('-') == std::string::npos)
                names.push_back(n);
        }
    }
    ASSERT_GT(names.size(), 1000u);
    // Ligatures of distinct pairs, a few MB of them.
    std::string fea = "languagesystem DFLT dflt;\n";
    size_t rule = 0;
    for (size_t i = 1; fea.size() < 4000000; ++i) {
        fea += "lookup L" + std::to_string(i) + " {\n";
        for (int k = 0; k < 100; ++k, ++rule)
            fea += " sub " + names[rule % 1000] + " " + names[1 + rule / 1000] + " by " + names[0] + ";\n";
        fea += "} L" + std::to_string(i) + ";\n";
    }
    fea += "feature liga {\n lookup L1;\n} liga;\n";
    const std::string path = dir + "/large.fea";
    writeFile(path, fea);
    QZYNffOTF f(copy, 0);
    bool shown = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "FeatureImportProgress" && w->isVisible()) {
                shown = true;
                if (auto *d = qobject_cast<QProgressDialog *>(w))
                    d->cancel();
            }
    });
    timer.start(5);
    QZYNffXNode h(&f);
    QString r;
    const std::string log = captureOut([&] { r = ZEROzez::ImportFeatures(h, 0, QString::fromStdString(path), 12); });
    timer.stop();
    EXPECT_TRUE(r.isEmpty()) << r.toStdString();
    EXPECT_TRUE(shown);
    EXPECT_NE(log.find("[NOTE] Import feature file canceled by user."), std::string::npos) << log.substr(0, 2000);
    EXPECT_EQ(log.find("Adding imported version"), std::string::npos);
    EXPECT_EQ(log.find("Replacing"), std::string::npos);
    EXPECT_FALSE(f.changed());
}
