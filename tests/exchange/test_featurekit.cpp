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
#include "fonttables.h"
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
    // The makeotfexe road's refusal of the export, where makeotfexe writes a
    // table readers refuse (the kit is then compared with feaLib alone).
    const char *makeotfRefusal = nullptr;
    const char *exported = "";           // the export's result: "" success, or what it left out
};
void PrintTo(const SmallFont &c, std::ostream *os) { *os << c.name; }

const SmallFont kSmallFonts[] = {
    {"class0", {}}, {"order", {}}, {"classes10", {}}, {"twolookups", {}}, {"hyphen", {}}, {"extension", {}},
    {"onecomp", {}}, {"marktwo", {}}, {"markshared", {}},
    // A one-component ligature of a glyph its lookup puts out: left out.
    {"onecompclash", {}, nullptr, "not everything was written: 1 rule left out (see the warnings)"}, {"markattach", {}},
    {"ssnames", {}}, {"postnames", {}}, {"contexts", {}}, {"devices", {}},
    // feaLib is given the reduced text, which leaves "required" to the
    // step after the compiler (the compilers take none): there the
    // features are ordinary ones.
    {"required", {"salt", "ss05"}},
    {"size", {}}, {"zerorow", {}},
    // A font without glyph names: exported as fontTools names them.
    {"post3", {}},
    // DFLT only in GPOS; a language system under DFLT (makeotfexe gives the
    // DFLT script of GSUB, where only DFLT SAN has a feature, no default
    // language system: the road refuses the table, the kit writes an empty
    // one).
    {"dfltgpos", {}},
    {"dfltlang", {}, "the compiled GSUB table is refused: its DFLT script has no default language system"},
    // feaLib puts a glyph's 'aalt' alternates in glyph id order.
    {"aaltorder", {"aalt"}},
    // Lookup records out of position order (the rule left out, as said); an
    // empty mark attachment class.
    {"ctxorder", {}, nullptr, "not everything was written: 1 rule left out (see the warnings)"},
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
    const Oracle o = oracle(font, 0, exportOf(font, 0, tempDir(), &exported), c.name,
                            kFeaLib | kShape | (c.makeotfRefusal ? kMakeotfMayRefuse : 0));
    EXPECT_EQ(exported, c.exported) << c.name;
    if (c.makeotfRefusal)
        EXPECT_NE(o.makeotf.find(c.makeotfRefusal), std::string::npos) << c.name << ": " << o.makeotf;
    else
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
    ASSERT_EQ(0, runCommand(tool("fea_oracle.py") + " merge '" + font + "' 0 '" + kit + "' '" + merged + "'"));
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

namespace {

// The bytes of a stub's GSUB and GPOS together.
size_t layoutBytes(const std::string &stub)
{
    return fontTable(stub, "GSUB").size() + fontTable(stub, "GPOS").size();
}

} // namespace

// Faces of many contextual lookups (tests/tools/fea_cases.py: rules of
// four classes each, written a subtable a rule, six distinct coverages in
// all), one with plain lookups, one whose export makes most of them
// extension lookups: the kit writes each coverage once for the subtables
// within its reach, and so its GSUB and GPOS are within 1.2 times
// makeotfexe's and under a bound (when each subtable had its own coverages:
// 65,354 and 337,690 bytes, 5.7 and 1.3 times makeotfexe's); the imports
// compile and shape as makeotfexe's.
TEST(FeatureKit, ContextualLookupsShareTheirCoverages)
{
    isolateSettings();
    const struct {
        const char *name;
        size_t bound;
    } cases[] = {{"contexts40", 12500}, {"contexts200", 70000}};
    for (const auto &c : cases) {
        const std::string font = smallFont(c.name), dir = tempDir(), list = listOf(font, 0, dir);
        const std::string fea = exportOf(font, 0, dir), kit = dir + "/kit.otf";
        ASSERT_EQ(0, compileWith(QString(), dir, fea, list, kit)) << c.name << kitLog;
        const std::string mk = makeotfCompiled(dir, fea, list);
        ASSERT_FALSE(mk.empty()) << c.name;
        const size_t k = layoutBytes(kit), m = layoutBytes(mk);
        EXPECT_LE(k * 5, m * 6) << c.name << ": " << k << " bytes, makeotfexe " << m;
        EXPECT_LE(k, c.bound) << c.name;
        const Oracle o = oracle(font, 0, fea, c.name, kShape, kit);
        EXPECT_EQ("same", o.makeotf) << c.name;
        EXPECT_EQ(o.shaped.compare(0, 5, "same "), 0) << c.name << ": " << o.shaped;
    }
}

// By hand (--gtest_also_run_disabled_tests): the size of the kit's GSUB and
// GPOS against makeotfexe's for the export of every setup face and of the
// small fonts with many contextual lookups, one line each ("face kit
// makeotfexe ratio"); VELMO_KIT_SIZES names the faces' files to take (a
// part of the name), all without it; VELMO_FEA_KEEP names a folder that
// keeps each face's export and both compilations.
TEST(FeatureKit, DISABLED_TableSizesAgainstMakeotfexe)
{
    isolateSettings();
    const char *only = getenv("VELMO_KIT_SIZES");
    std::vector<std::pair<std::string, int>> faces;
    for (const LayoutFace &f : layoutFaces())
        faces.push_back({fontPath(f.file), f.number});
    for (const char *c : {"contexts", "lookups300", "contexts200", "contexts40"})
        faces.push_back({smallFont(c), 0});
    for (const auto &f : faces) {
        if (only && f.first.find(only) == std::string::npos)
            continue;
        const std::string dir = tempDir(), list = listOf(f.first, f.second, dir);
        const std::string fea = exportOf(f.first, f.second, dir), kit = dir + "/kit.otf";
        EXPECT_EQ(0, compileWith(QString(), dir, fea, list, kit)) << f.first << kitLog;
        const std::string mk = makeotfCompiled(dir, fea, list);
        const size_t k = layoutBytes(kit), m = mk.empty() ? 0 : layoutBytes(mk);
        const std::string file = f.first.substr(f.first.find_last_of('/') + 1);
        std::cout << "sizes " << file << " " << f.second << " " << k << " " << m << " "
                  << (m ? (double)k / (double)m : 0.0) << std::endl;
        if (const char *keep = getenv("VELMO_FEA_KEEP"))
            runCommand("cp '" + fea + "' '" + kit + "' '" + mk + "' '" + keep + "/' 2>/dev/null; cd '" + keep +
                       "' && mv exported.fea '" + file + "-" + std::to_string(f.second) + ".fea' && mv kit.otf '" +
                       file + "-" + std::to_string(f.second) + ".kit.otf' && mv '" +
                       mk.substr(mk.find_last_of('/') + 1) + "' '" + file + "-" + std::to_string(f.second) +
                       ".makeotf.otf'");
    }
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
    ASSERT_EQ(0, runCommand(tool("fea_oracle.py") + " list '" + fontPath("DejaVuSans.ttf") + "' 0 '" + list + "'"));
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
