// The built-in feature compiler's oracles (feakitoracle.h).
#include "feakitoracle.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <sstream>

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
    const std::string r = dir + "/reduced.fea";
    writeFile(r, reduced.files[0].text);
    return r;
}

// A command run by the shell in the background, while the test goes on;
// wait() gives its exit status (128 when it did not end normally, -1 when
// it did not start).
class Background
{
public:
    explicit Background(const std::string &command)
    {
        const char *argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
        if (posix_spawn(&m_pid, "/bin/sh", nullptr, nullptr, const_cast<char **>(argv), environ) != 0)
            m_pid = -1;
    }
    Background(const Background &) = delete;
    Background &operator=(const Background &) = delete;
    ~Background() { wait(); }
    int wait()
    {
        if (m_pid < 0)
            return m_status;
        int st = 0;
        while (waitpid(m_pid, &st, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
        m_status = WIFEXITED(st) ? WEXITSTATUS(st) : 128;
        return m_status;
    }

private:
    pid_t m_pid = -1;
    int m_status = -1;
};

// feaLib's stub for a text and list compiled for face of font: feaLib
// compiles the reduced text with glyph names (reducedText); from the test
// cache when it has compiled the same input before (the cache keys
// makeotfexe's stubs alike); "" when feaLib refuses the text (kept as a
// refusal too). Started by startFeaLibStub, feaLib runs in the background
// (the kit and makeotfexe compile meanwhile: on a CJK face each takes
// seconds); finishFeaLibStub waits for it and gives the stub.
struct FeaLibStub {
    std::string stub;   // the answer once known
    std::string cached; // the cache's name for it, without the extension
    std::string made;   // the file feaLib writes
    std::unique_ptr<Background> run;
};

void startFeaLibStub(FeaLibStub *r, const std::string &dir, const std::string &font, int face, const std::string &fea,
                     const std::string &list)
{
    const std::string key = cacheKey(readFile(fea), readFile(list) + "\n" + font + " " + std::to_string(face));
    r->cached = fontToolsCacheDir() + "/kit-fealib-" + key;
    if (QFileInfo::exists(QString::fromStdString(r->cached + ".otf"))) {
        r->stub = r->cached + ".otf";
        return;
    }
    if (QFileInfo::exists(QString::fromStdString(r->cached + ".refused")))
        return;
    const std::string reduced = reducedText(dir, fea, list);
    if (reduced.empty()) {
        writeFile(r->cached + ".refused", std::string());
        return;
    }
    r->made = r->cached + "." + std::to_string(getpid());
    r->run.reset(new Background(kitTool("fea_oracle.py") + " fealibstub '" + font + "' " + std::to_string(face) + " '" +
                                reduced + "' '" + r->made + "' '" + list + "' 2>/dev/null"));
}

std::string finishFeaLibStub(FeaLibStub *r)
{
    if (!r->run)
        return r->stub;
    const int rc = r->run->wait();
    r->run.reset();
    if (rc != 0) {
        writeFile(r->cached + ".refused", std::string());
        QFile::remove(QString::fromStdString(r->made));
        return r->stub = std::string();
    }
    QFile::rename(QString::fromStdString(r->made), QString::fromStdString(r->cached + ".otf"));
    return r->stub = r->cached + ".otf";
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

} // namespace

// The compilations of fea for face of font and their comparisons as
// compiled content, read from the stub files against the face's glyph
// order (runs: OracleRuns).
Oracle oracle(const std::string &font, int face, const std::string &fea, const std::string &name, int runs)
{
    Oracle o;
    const std::string dir = tempDir();
    const std::string list = listOf(font, face, dir);
    const std::string kit = dir + "/kit.otf";
    FeaLibStub feaLib;
    if (runs & kFeaLib)
        startFeaLibStub(&feaLib, dir, font, face, fea, list);
    EXPECT_EQ(0, compileWith(QString(), dir, fea, list, kit)) << name << kitLog;
    const std::string mk = makeotfStub(dir, fea, list);
    const std::string fl = finishFeaLibStub(&feaLib);
    const std::string at = " '" + font + "' " + std::to_string(face) + " ";
    if (fl.empty()) {
        o.makeotf = kitOutput(kitTool("fea_oracle.py") + " stubs" + at + "'" + mk + "' '" + kit + "'");
    } else {
        // Both comparisons in one run: the face and the kit's stub read once.
        const std::string both = kitOutput(kitTool("fea_oracle.py") + " stubs2" + at + "'" + kit + "' '" + mk +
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

} // namespace velmotest
