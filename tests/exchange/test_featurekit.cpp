// The built-in feature compiler against its oracles (feakitoracle.h): the
// same feature files compiled by the kit and by makeotfexe (and fontTools
// feaLib), compared as compiled content and shaped. The test set here:
// hand-written files of every statement kind and the exports of the small
// fonts; the exports of the setup faces are compared in the round-trip
// sweep (FeatureRoundTripSweep), which exports them anyway. Also: the
// regular-file rule (a FIFO or folder as the feature file), the include of a
// featureNames block, and the cancel of a compilation through the progress
// callback.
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
#include "feakitoracle.h"
#include "featest.h"
#include "lib_save.h"
#include "otffeatimpdlg.h"
#include "qzynclipboard.h"
#include "testfonts.h"
#include "zerozez.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_featurekit {

using namespace velmotest;

namespace {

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
    // Includes inside feature, lookup and featureNames blocks.
    {"kit_include", {}},
    // Includes inside table blocks.
    {"kit_include_tables", {}},
    // Pairs with and without a second value record in one lookup.
    {"kit_pairv2", {}},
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

// The small fonts of tests/tools/fea_cases.py (one per fault the export
// once had).
std::string smallFont(const std::string &name)
{
    return feaCaseFont(name) + ".ttf";
}

struct SmallFont {
    const char *name;
    std::set<std::string> feaLibDiffers; // features feaLib compiles otherwise (and why)
    const char *exported = "";           // the export's result: "" success, or what it left out
};
void PrintTo(const SmallFont &c, std::ostream *os) { *os << c.name; }

const SmallFont kSmallFonts[] = {
    {"class0", {}}, {"order", {}}, {"classes10", {}}, {"twolookups", {}}, {"hyphen", {}}, {"extension", {}},
    {"onecomp", {}}, {"marktwo", {}}, {"markshared", {}},
    // A one-component ligature of a glyph its lookup puts out: left out.
    {"onecompclash", {}, "not everything was written: 1 rule left out (see the warnings)"}, {"markattach", {}},
    {"ssnames", {}}, {"postnames", {}}, {"contexts", {}}, {"devices", {}},
    // feaLib is given the reduced text, which leaves "required" to the
    // step after the compiler (the compilers take none): there the
    // features are ordinary ones.
    {"required", {"salt", "ss05"}},
    {"size", {}}, {"zerorow", {}},
    // A font without glyph names: exported as fontTools names them.
    {"post3", {}},
    // DFLT only in GPOS; a language system under DFLT.
    {"dfltgpos", {}}, {"dfltlang", {}},
    // feaLib puts a glyph's 'aalt' alternates in glyph id order.
    {"aaltorder", {"aalt"}},
    // Lookup records out of position order (the rule left out, as said); an
    // empty mark attachment class.
    {"ctxorder", {}, "not everything was written: 1 rule left out (see the warnings)"},
    {"markempty", {}},
    // A class pair subtable whose class-0 row kerns, after a glyph pair
    // subtable of one of its first glyphs.
    {"class0after", {}}};

class FeatureKitSmallFonts : public ::testing::TestWithParam<SmallFont> {};

} // namespace

// The exports of the small fonts compiled by the kit equal makeotfexe's
// compilations as compiled content and in shaping, and feaLib's.
TEST_P(FeatureKitSmallFonts, ExportCompilesAsTheOracles)
{
    isolateSettings();
    const SmallFont &c = GetParam();
    const std::string font = smallFont(c.name);
    std::string exported;
    const Oracle o = oracle(font, 0, exportOf(font, 0, tempDir(), &exported), c.name, kFeaLib | kShape);
    EXPECT_EQ(exported, c.exported) << c.name;
    EXPECT_EQ("same", o.makeotf) << c.name;
    EXPECT_EQ(o.shaped.compare(0, 5, "same "), 0) << c.name << ": " << o.shaped;
    EXPECT_FALSE(o.feaLib.empty()) << c.name << ": feaLib refuses the export";
    if (!o.feaLib.empty())
        EXPECT_EQ(c.feaLibDiffers, differingFeatures(o.feaLib)) << c.name << "\n" << o.feaLib;
}

INSTANTIATE_TEST_SUITE_P(Cases, FeatureKitSmallFonts, ::testing::ValuesIn(kSmallFonts),
                         [](const ::testing::TestParamInfo<SmallFont> &i) { return std::string(i.param.name); });

// A face whose lookup tables and extension records pass 64 KB when each
// subtable is written apart (300 lookups of 30 subtables in GSUB and in
// GPOS): the kit's import of its export gives tables that ots-sanitize and
// fontTools take and that shape as feaLib's compilation of the same file
// (makeotfexe may refuse it: offset overflow).
TEST(FeatureKit, LookupListsPast64KB)
{
    isolateSettings();
    const std::string font = smallFont("lookups300");
    const std::string dir = tempDir();
    const std::string fea = exportOf(font, 0, dir);
    // The kit's tables in the face: valid for ots-sanitize, read by fontTools
    // (R, A and the 300 context lookups of each table).
    const std::string kit = dir + "/kit.otf", merged = dir + "/merged.ttf";
    ASSERT_EQ(0, compileWith(QString(), dir, fea, listOf(font, 0, dir), kit)) << kitLog;
    ASSERT_EQ(0, runCommand(kitTool("fea_oracle.py") + " merge '" + font + "' 0 '" + kit + "' '" + merged + "'"));
    EXPECT_TRUE(otsSanitizes(merged));
    EXPECT_EQ("301 301 30", kitOutput(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\nt=TTFont('" +
                                      merged + "')\nl=t['GPOS'].table.LookupList.Lookup\nprint(len(t['GSUB'].table."
                                      "LookupList.Lookup), len(l), len(l[300].SubTable))\""));
    const Oracle o = oracle(font, 0, fea, "lookups300", kFeaLib | kShape | kMakeotfMayRefuse, kit);
    EXPECT_EQ("same", o.feaLib) << o.makeotf;
    EXPECT_EQ(o.shaped.compare(0, 5, "same "), 0) << o.shaped;
    if (o.makeotf.compare(0, 8, "refused:") != 0)
        EXPECT_EQ("same", o.makeotf);
}

// Only regular files are compiled: a FIFO or a folder as the feature file is
// refused at once with its reason (a FIFO blocked the open before).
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

namespace {
int syncs = 0;
int countedSync(int fd)
{
    ++syncs;
    return fsync(fd);
}
} // namespace

// The import's files (the glyph-name list, the filtered copies, the stub)
// live in its private folder and are removed with it: none is synced, on
// the built-in compiler's road and makeotfexe's.
TEST(FeatureKit, ImportSyncsNoTemporaryFile)
{
    isolateSettings();
    const QString copy = copyFont("DejaVuSans.ttf", "nosync.ttf");
    const std::string fea = tempDir() + "/kern.fea";
    writeFile(fea, "languagesystem DFLT dflt;\nfeature kern { pos A V -50; } kern;\n");
    // A program stored as anything but a text is left unread: the built-in compiler.
    for (const QVariant &program : {QVariant(QString()), QVariant(QString::fromLatin1(kFeatureCompilerDefault)),
                                    QVariant(QStringList{"/no/such/compiler", "x"})}) {
        uSet.setValue(kFeatureCompilerKey, program);
        QZYNffOTF f(copy, 0);
        QZYNffXNode h(&f);
        std::vector<QZYNClipboard> tables;
        const LIB_Save_Hooks old = LIB_Save_Set_Hooks(LIB_Save_Hooks{nullptr, nullptr, nullptr, countedSync, nullptr});
        syncs = 0;
        QString e;
        captureOut([&] { e = ZEROzez::getImportLayoutTables(h, 0, 31, QString::fromStdString(fea), tables); });
        LIB_Save_Set_Hooks(old);
        EXPECT_TRUE(e.isEmpty()) << e.toStdString();
        EXPECT_FALSE(tables.empty()) << program.toString().toStdString();
        EXPECT_EQ(0, syncs) << program.toString().toStdString();
    }
    uSet.setValue(kFeatureCompilerKey, QString());
}

// The import of a text whose compilation takes longer than half a second
// shows the progress dialog; its Cancel ends the import with the note, no
// table taken, no choice of tables asked and the font untouched.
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
    bool shown = false, choice = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "FeatureImportProgress" && w->isVisible()) {
                shown = true;
                if (auto *d = qobject_cast<QProgressDialog *>(w))
                    d->cancel();
            }
            // The choice of tables: nothing to answer after a Cancel.
            if (auto *d = qobject_cast<OTFFeatureImportDialog *>(w))
                if (d->isVisible()) {
                    choice = true;
                    d->reject();
                }
        }
    });
    timer.start(5);
    QZYNffXNode h(&f);
    QString r;
    // As the menu runs it: the choice of tables would follow the compilation.
    const std::string log = captureOut([&] { r = ZEROzez::ImportFeatures(h, 0, QString::fromStdString(path), -1); });
    timer.stop();
    EXPECT_TRUE(r.isEmpty()) << r.toStdString();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(choice);
    EXPECT_NE(log.find("[NOTE] Import feature file canceled by user."), std::string::npos) << log.substr(0, 2000);
    EXPECT_EQ(log.find("Adding imported version"), std::string::npos);
    EXPECT_EQ(log.find("Replacing"), std::string::npos);
    EXPECT_FALSE(f.changed());
}

} // namespace test_featurekit
} // namespace
