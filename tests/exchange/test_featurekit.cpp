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

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "otflib.h"
#include "otflibfilter.h"
#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "qzynffxnode.h"
#include "qzynsettings.h"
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

// makeotfexe's stub for a text and list, from the test cache when it has
// compiled the same input before.
std::string makeotfStub(const std::string &dir, const std::string &fea, const std::string &list)
{
    // The input without the export's time line.
    std::string text = readFile(fea);
    const size_t at = text.find("# Generated on: ");
    if (at != std::string::npos)
        text.erase(at, text.find('\n', at) - at);
    const std::string key = std::to_string(std::hash<std::string>()(text + "\n--\n" + readFile(list)));
    const std::string cached = fontToolsCacheDir() + "/kit-makeotf-" + key + ".otf";
    if (QFileInfo::exists(QString::fromStdString(cached)))
        return cached;
    const std::string stub = dir + "/makeotf.otf";
    EXPECT_EQ(0, compileWith(QString::fromLatin1(kFeatureCompilerDefault), dir, fea, list, stub)) << kitLog;
    QFile::copy(QString::fromStdString(stub), QString::fromStdString(cached));
    return stub;
}

struct Oracle {
    std::string makeotf;  // fea_oracle.py compare makeotfexe kit
    std::string feaLib;   // the same against feaLib ("" when feaLib refuses the text)
    std::string shaped;   // fea_shape.py compare of the kit's font against makeotfexe's
};

// The three compilations of fea for face 0 of font and their comparisons
// (without all: makeotfexe's alone, no shaping).
Oracle oracle(const std::string &font, const std::string &fea, const std::string &name, bool all)
{
    Oracle o;
    const std::string dir = tempDir();
    const std::string list = dir + "/list.txt";
    EXPECT_EQ(0, runCommand(kitTool("fea_oracle.py") + " list '" + font + "' 0 '" + list + "'"));
    const std::string kit = dir + "/kit.otf";
    EXPECT_EQ(0, compileWith(QString(), dir, fea, list, kit)) << name << kitLog;
    const std::string mk = makeotfStub(dir, fea, list);
    const std::string ext = font.substr(font.size() - 4) == ".ttf" ? ".ttf" : ".otf";
    const std::string kf = dir + "/kit" + ext, mf = dir + "/makeotf" + ext, ff = dir + "/fealib" + ext;
    EXPECT_EQ(0, runCommand(kitTool("fea_oracle.py") + " merge '" + font + "' 0 '" + kit + "' '" + kf + "'"));
    EXPECT_EQ(0, runCommand(kitTool("fea_oracle.py") + " merge '" + font + "' 0 '" + mk + "' '" + mf + "'"));
    o.makeotf = kitOutput(kitTool("fea_oracle.py") + " compare '" + mf + "' '" + kf + "'");
    if (!all)
        return o;
    // feaLib on the reduced text, glyphs by name (one file: the tests'
    // files include nothing).
    N2GList l;
    n2gListLoad(&l, list.c_str());
    FeaFilterOut reduced;
    EXPECT_EQ(0, feaFilterRun(fea.c_str(), nullptr, &l, &reduced)) << reduced.error;
    if (!reduced.files.empty()) {
        const std::string r = dir + "/reduced.fea", n = dir + "/named.fea";
        writeFile(r, reduced.files[0].text);
        runCommand(kitTool("fea_oracle.py") + " named '" + list + "' '" + r + "' '" + n + "'");
        if (runCommand(kitTool("fea_oracle.py") + " fealib '" + font + "' '" + n + "' '" + ff + "' 2>/dev/null") == 0)
            o.feaLib = kitOutput(kitTool("fea_oracle.py") + " compare '" + ff + "' '" + kf + "' GSUB,GPOS");
    }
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

bool isSame(const std::string &r) { return r.size() >= 4 && r.compare(r.size() - 4, 4, "same") == 0; }

} // namespace

// The oracle table: each file compiled by the kit equals makeotfexe's
// compilation as compiled content and in shaping, and feaLib's where it
// takes the file, but for the differences listed with their reasons.
TEST(FeatureKit, OracleTable)
{
    isolateSettings();
    struct Case {
        const char *name;
        std::string font, fea;
        std::set<std::string> feaLibDiffers; // features feaLib compiles otherwise (and why)
        bool all = true; // also feaLib and shaping
    };
    const std::string dv = fontPath("DejaVuSans.ttf");
    const std::string dir = tempDir();
    std::vector<Case> cases = {
        {"import_kinds", dv, dataPath("fea/import_kinds.fea"), {}},
        // feaLib's aalt gathers the lookups the named features reference
        // too, makeotfexe's (and the kit's) only the rules written in them.
        {"kit_kinds", dv, dataPath("fea/kit_kinds.fea"), {"aalt"}},
        {"kit_nogdef", dv, dataPath("fea/kit_nogdef.fea"), {}},
        {"kit_missing", dv, dataPath("fea/kit_missing.fea"), {}},
    };
    for (const char *face :
         {"DejaVuSans.ttf", "DejaVuSerif-Bold.ttf", "FreeSerif.otf", "FreeSans.otf", "NotoSansCJK-Regular.ttc"}) {
        const std::string d = tempDir();
        // The collection font against makeotfexe alone: its shaping is the
        // sweep's (FeatureRoundTripSweep), feaLib takes half a minute.
        const bool cjk = std::string(face).find("CJK") != std::string::npos;
        cases.push_back(Case{face, fontPath(face), exportOf(fontPath(face), 0, d), {}, !cjk});
    }
    for (const Case &c : cases) {
        const Oracle o = oracle(c.font, c.fea, c.name, c.all);
        EXPECT_EQ("same", o.makeotf) << c.name;
        if (!c.all)
            continue;
        EXPECT_EQ(o.shaped.compare(0, 5, "same "), 0) << c.name << ": " << o.shaped;
        if (o.feaLib.empty())
            continue;
        std::istringstream lines(o.feaLib);
        std::set<std::string> kinds;
        for (std::string l; std::getline(lines, l);) {
            if (l == "same" || l == "differ")
                continue;
            const size_t at = l.find("feature ");
            const std::string f = at == std::string::npos ? l : l.substr(at + 8);
            const size_t slash = f.rfind('/');
            kinds.insert(slash == std::string::npos ? f : f.substr(slash + 1, 4));
        }
        EXPECT_EQ(c.feaLibDiffers, kinds) << c.name << "\n" << o.feaLib;
    }
    (void)dir;
}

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
