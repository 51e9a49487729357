// The built-in feature compiler's oracles (feakitoracle.h).
#include "feakitoracle.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <sstream>

#include "featurewriter.h"
#include "otflibfilter.h"
#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "qzynffxnode.h"
#include "qzynsettings.h"
#include "featest.h"
#include "testfonts.h"
#include "zerozez.h"

namespace velmotest {

std::string kitLog;

namespace {

int kitMessages(int flag, char *text)
{
    kitLog += text;
    if (flag == 0)
        kitLog += "\n";
    return 0;
}

} // namespace

std::string kitOutput(const std::string &cmd)
{
    std::string out = commandOutput(cmd);
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

// Compiles fea against list into stub with the built-in compiler (program
// empty) or the named one; the result of hatchFeatures.
int compileWith(const QString &program, const std::string &dir, const std::string &fea, const std::string &list,
                const std::string &stub, HotProgressProc progress)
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

namespace {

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

// The reduced text of fea, in dir ("" when the reduction leaves none):
// what feaLib takes once its glyph ids are named by list (fea_oracle.py
// fealibstub does that itself).
std::string reducedText(const std::string &dir, const std::string &fea, const std::string &list)
{
    N2GList l;
    n2gListLoad(&l, list.c_str());
    FeaFilterOut reduced;
    EXPECT_EQ(0, feaFilterRun(fea.c_str(), nullptr, &l, &reduced)) << reduced.error;
    if (reduced.files.empty())
        return std::string();
    // The included files' copies beside it, by the names its includes give.
    const std::string folder = dir + "/reduced";
    QDir().mkpath(QString::fromStdString(folder));
    for (const FeaFilterFile &f : reduced.files)
        writeFile(folder + "/" + f.copyName, f.text);
    return folder + "/" + reduced.files[0].copyName;
}

// The text of fea for the caches' keys: with the (reduced) texts of the
// files it includes, so that a change of an included file alone compiles
// again.
std::string keyText(const std::string &fea, const std::string &list)
{
    std::string text = readFile(fea);
    if (text.find("include") == std::string::npos)
        return text;
    N2GList l;
    n2gListLoad(&l, list.c_str());
    FeaFilterOut reduced;
    if (feaFilterRun(fea.c_str(), nullptr, &l, &reduced) == 0)
        for (size_t k = 1; k < reduced.files.size(); ++k)
            text += "\n--\n" + reduced.files[k].text;
    return text;
}

// keyText of fea from the copies the feature compiler layer left in folder
// when it compiled fea against list: the reduction's copy of fea
// ("f0.fea") and those of the files it includes ("f1.fea" and on, in the
// reduction's order), whose texts keyText takes; keyText itself (a
// reduction of its own) when the layer left none. raw: fea's text.
std::string keyTextAfter(const std::string &raw, const std::string &folder, const std::string &fea,
                         const std::string &list)
{
    if (raw.find("include") == std::string::npos)
        return raw;
    if (!QFileInfo::exists(QString::fromStdString(folder + "/f0.fea")))
        return keyText(fea, list);
    std::string text = raw;
    for (int k = 1;; ++k) {
        const std::string copy = folder + "/f" + std::to_string(k) + ".fea";
        if (!QFileInfo::exists(QString::fromStdString(copy)))
            return text;
        text += "\n--\n" + readFile(copy);
    }
}

// makeotfexe's stub for a text and list, from the test cache when it has
// compiled the same input before (key: the cacheKey of *text, fea's
// keyText, and names, the list's text). makeotfexe compiles in a folder of
// its own, where the feature compiler layer leaves the reduced text it gave
// makeotfexe ("f0.fea", the feature file's copy): *reduced names it (""
// when the stub came from the cache or the layer left none). *text empty:
// the cache holds no stub of fea's text and list whatever the files it
// includes (none was kept with the mark of the text and list, ".seen"), so
// the stub is compiled and *text taken from the layer's copies
// (keyTextAfter) instead of a reduction of its own before.
std::string makeotfStub(const std::string &dir, const std::string &fea, const std::string &list,
                        const std::string &raw, const std::string &names, std::string *text, std::string *reduced,
                        std::string *refusal)
{
    reduced->clear();
    // (The name holds the road's version: a stub the road once took but its
    // read-back of the compiled tables now refuses must not come back.)
    const std::string base = fontToolsCacheDir() + "/kit-makeotf2-";
    if (!text->empty()) {
        const std::string cached = base + cacheKey(*text, names) + ".otf";
        if (QFileInfo::exists(QString::fromStdString(cached)))
            return cached;
        if (refusal && QFileInfo::exists(QString::fromStdString(cached + ".refused"))) {
            *refusal = readFile(cached + ".refused");
            return std::string();
        }
    }
    const std::string folder = dir + "/makeotf";
    const std::string stub = dir + "/makeotf.otf";
    EXPECT_TRUE(QDir().mkpath(QString::fromStdString(folder))) << folder;
    const int r = compileWith(QString::fromLatin1(kFeatureCompilerDefault), folder, fea, list, stub);
    if (text->empty())
        *text = keyTextAfter(raw, folder, fea, list);
    const std::string cached = base + cacheKey(*text, names) + ".otf";
    // Marked before the stub is kept: a mark without a stub costs a lookup,
    // a stub without its mark a compilation.
    writeFile(base + cacheKey(raw, names) + ".seen", std::string());
    if (r != 0 && refusal) {
        // The first error line of the log is the reason.
        std::istringstream lines(kitLog);
        for (std::string l; std::getline(lines, l);)
            if (l.find("[ERROR]") != std::string::npos || l.find("[FATAL]") != std::string::npos) {
                *refusal = l;
                break;
            }
        if (refusal->empty())
            *refusal = "refused";
        writeFile(cached + ".refused", *refusal);
        return std::string();
    }
    EXPECT_EQ(0, r) << kitLog;
    QFile::copy(QString::fromStdString(stub), QString::fromStdString(cached));
    if (QFileInfo::exists(QString::fromStdString(folder + "/f0.fea")))
        *reduced = folder + "/f0.fea";
    return stub;
}

// The text of fea for makeotfexe's stub in the test cache (raw and names:
// the texts of fea and list): raw where it includes nothing, keyText where
// the cache may hold a stub of it (its mark), else "" (the compilation's
// own reduction gives the texts of the files it includes).
std::string keyTextIfKept(const std::string &raw, const std::string &fea, const std::string &list,
                          const std::string &names)
{
    if (raw.find("include") == std::string::npos)
        return raw;
    if (QFileInfo::exists(
            QString::fromStdString(fontToolsCacheDir() + "/kit-makeotf2-" + cacheKey(raw, names) + ".seen")))
        return keyText(fea, list);
    return std::string();
}

// feaLib's stub for a text and list compiled for face of font, kept in the
// test cache (key: the text's and list's cacheKey; the cache keeps
// makeotfexe's stubs alike): its path in *stub, "" when feaLib refused the
// text (kept as a refusal too); false when the cache has neither.
bool cachedFeaLibStub(const std::string &key, std::string *stub)
{
    const std::string cached = fontToolsCacheDir() + "/kit-fealib-" + key;
    stub->clear();
    if (QFileInfo::exists(QString::fromStdString(cached + ".otf"))) {
        *stub = cached + ".otf";
        return true;
    }
    return QFileInfo::exists(QString::fromStdString(cached + ".refused"));
}

// The file feaLib's stub for key is written to before it is kept: beside
// the cache's name, renamed once complete (keepFeaLibStub), so that a
// program run beside this one never reads half a stub.
std::string feaLibStubMade(const std::string &key)
{
    return fontToolsCacheDir() + "/kit-fealib-" + key + "." + std::to_string(getpid());
}

// Keeps made as feaLib's stub for key (compiled: feaLib took the text) or
// its refusal; the stub's path ("" refused).
std::string keepFeaLibStub(const std::string &key, const std::string &made, bool compiled)
{
    const std::string cached = fontToolsCacheDir() + "/kit-fealib-" + key;
    if (!compiled) {
        writeFile(cached + ".refused", std::string());
        QFile::remove(QString::fromStdString(made));
        return std::string();
    }
    QFile::rename(QString::fromStdString(made), QString::fromStdString(cached + ".otf"));
    return cached + ".otf";
}

// feaLib's stub for a text and list compiled for face of font: feaLib
// compiles the reduced text with glyph names (reduced: the one makeotfexe
// compiled, or "" to reduce fea here with reducedText); from the test cache
// when it has compiled the same input before; "" when feaLib refuses the
// text.
std::string feaLibStub(const std::string &dir, const std::string &font, int face, const std::string &fea,
                       const std::string &list, const std::string &key, std::string reduced)
{
    std::string stub;
    if (cachedFeaLibStub(key, &stub))
        return stub;
    if (reduced.empty())
        reduced = reducedText(dir, fea, list);
    const std::string made = feaLibStubMade(key);
    const bool compiled = !reduced.empty() &&
                          runCommand(tool("fea_oracle.py") + " fealibstub '" + font + "' " + std::to_string(face) +
                                     " '" + reduced + "' '" + made + "' '" + list + "' 2>/dev/null") == 0;
    return keepFeaLibStub(key, made, compiled);
}

} // namespace

std::string listOf(const std::string &font, int face, const std::string &dir)
{
    std::string l;
    const std::vector<std::string> names = fontToolsGlyphOrder(font, face);
    // Each glyph also by the name the feature export writes where that
    // differs (a name the syntax cannot hold, a repeated one), as the
    // import's list has it.
    std::vector<const char *> own(names.size());
    for (size_t i = 0; i < names.size(); ++i)
        own[i] = names[i].c_str();
    const GlyphNameSubstitutes written = feaGlyphNameSubstitutes(own.data(), int32_t(own.size()));
    for (size_t i = 0; i < names.size(); ++i)
        l += std::to_string(i) + "; " + names[i] + (written.names[i] != names[i] ? "; " + written.names[i] : "") + "\n";
    const std::string path = dir + "/list.txt";
    writeFile(path, l);
    return path;
}

// The compilations of fea for face of font and their comparisons as
// compiled content, read from the stub files against the face's glyph
// order (runs: OracleRuns); the kit's side from compiled when given.
Oracle oracle(const std::string &font, int face, const std::string &fea, const std::string &name, int runs,
              const std::string &compiled)
{
    Oracle o;
    const std::string dir = tempDir();
    const std::string list = listOf(font, face, dir);
    const std::string kit = compiled.empty() ? dir + "/kit.otf" : compiled;
    if (compiled.empty()) {
        EXPECT_EQ(0, compileWith(QString(), dir, fea, list, kit)) << name << kitLog;
    }
    // The text and the list read once for both caches' keys; feaLib takes
    // the reduced text makeotfexe compiled (a reduction of a CJK face's
    // export costs as much as a compilation). keyText reduces the text only
    // where the cache may hold a stub of it (its mark): else the
    // compilation's own reduction gives the texts of the files it includes.
    const std::string raw = readFile(fea), names = readFile(list);
    std::string text = keyTextIfKept(raw, fea, list, names);
    std::string reduced, refusal;
    const std::string mk =
        makeotfStub(dir, fea, list, raw, names, &text, &reduced, (runs & kMakeotfMayRefuse) ? &refusal : nullptr);
    std::string fl;
    const std::string at = " '" + font + "' " + std::to_string(face) + " ";
    if (runs & kFeaLib) {
        const std::string key = cacheKey(text, names + "\n" + font + " " + std::to_string(face));
        if (!mk.empty() && !reduced.empty() && !cachedFeaLibStub(key, &fl)) {
            // feaLib's compilation and both comparisons in one run: the face
            // read once for the three.
            const std::string made = feaLibStubMade(key);
            const std::string all =
                kitOutput(tool("fea_oracle.py") + " fealibstubs2" + at + "'" + reduced + "' '" + made + "' '" +
                          list + "' '" + kit + "' '" + mk + "' GSUB,GPOS,GDEF GSUB,GPOS 2>/dev/null");
            const std::string tookLine = "fealib: compiled\n", refused = "fealib: refused\n";
            const bool took = all.compare(0, tookLine.size(), tookLine) == 0;
            EXPECT_TRUE(took || all.compare(0, refused.size(), refused) == 0) << all;
            fl = keepFeaLibStub(key, made, took);
            const std::string both = all.substr(std::min(all.size(), all.find('\n') + 1));
            const size_t cut = both.find("\n--\n");
            EXPECT_EQ(cut != std::string::npos, took) << both;
            o.makeotf = both.substr(0, cut);
            if (cut != std::string::npos)
                o.feaLib = both.substr(cut + 4);
        } else {
            fl = feaLibStub(dir, font, face, fea, list, key, reduced);
        }
    }
    if (!o.makeotf.empty()) {
        // Compared above, with feaLib's compilation.
    } else if (mk.empty()) {
        // makeotfexe refused the text: the kit against feaLib alone.
        o.makeotf = "refused: " + refusal;
        if (!fl.empty())
            o.feaLib = kitOutput(tool("fea_oracle.py") + " stubs" + at + "'" + fl + "' '" + kit + "' GSUB,GPOS");
        runs |= kShapeAsFeaLib;
        if (fl.empty())
            runs &= ~kShape;
    } else if (fl.empty()) {
        o.makeotf = kitOutput(tool("fea_oracle.py") + " stubs" + at + "'" + mk + "' '" + kit + "'");
    } else {
        // Both comparisons in one run: the face and the kit's stub read once.
        const std::string both = kitOutput(tool("fea_oracle.py") + " stubs2" + at + "'" + kit + "' '" + mk +
                                           "' GSUB,GPOS,GDEF '" + fl + "' GSUB,GPOS");
        const size_t cut = both.find("\n--\n");
        EXPECT_NE(cut, std::string::npos) << both;
        o.makeotf = both.substr(0, cut);
        o.feaLib = cut == std::string::npos ? both : both.substr(cut + 4);
    }
    if (!(runs & kShape))
        return o;
    const std::string ext = font.substr(font.size() - 4) == ".ttf" ? ".ttf" : ".otf";
    const std::string kf = dir + "/kit" + ext, mf = dir + "/makeotf" + ext;
    // Both merged into copies of the face, the other's shaped and the
    // kit's compared with it, in one run.
    const std::string ref = dir + "/makeotf.ref", shaped = dir + "/shaped.txt";
    EXPECT_EQ(0, runCommand(tool("fea_oracle.py") + " mergeshape" + at + "'" + kit + "' '" + kf + "' '" +
                            ((runs & kShapeAsFeaLib) ? fl : mk) + "' '" + mf + "' 600 '" + ref + "' > '" + shaped +
                            "'"));
    o.shaped = readFile(shaped);
    while (!o.shaped.empty() && (o.shaped.back() == '\n' || o.shaped.back() == ' '))
        o.shaped.pop_back();
    return o;
}

std::string makeotfCompiled(const std::string &dir, const std::string &fea, const std::string &list)
{
    const std::string raw = readFile(fea), names = readFile(list);
    std::string text = keyTextIfKept(raw, fea, list, names), reduced, refusal;
    return makeotfStub(dir, fea, list, raw, names, &text, &reduced, &refusal);
}

std::string feaCaseFont(const std::string &name)
{
    const std::string stem = fontToolsCacheDir() + "/fea-case-" + name;
    const std::string script = VELMO_TEST_TOOLS "/fea_cases.py";
    struct stat made, source;
    if (stat((stem + ".txt").c_str(), &made) == 0 && stat(script.c_str(), &source) == 0 &&
        made.st_mtime > source.st_mtime)
        return stem;
    // Built apart and renamed complete (the font first, the strings last),
    // for test programs run beside this one.
    const std::string dir = tempDir();
    EXPECT_EQ(0, runCommand(tool("fea_cases.py") + " '" + dir + "' " + name));
    for (const char *ext : {".ttf", ".txt"}) {
        QFile::remove(QString::fromStdString(stem + ext));
        EXPECT_TRUE(QFile::rename(QString::fromStdString(dir + "/fea-case-" + name + ext),
                                  QString::fromStdString(stem + ext)));
    }
    return stem;
}

std::string exportOf(const std::string &font, int face, const std::string &dir, std::string *result)
{
    const std::string fea = dir + "/exported.fea";
    QZYNffOTF f(QString::fromStdString(font), 0);
    QZYNffXNode h(&f);
    QString e;
    captureOut([&] { e = ZEROzez::ExportFeatures(h, unsigned(face), QString::fromStdString(fea), 31); });
    if (result)
        *result = e.toStdString();
    else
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

} // namespace velmotest
