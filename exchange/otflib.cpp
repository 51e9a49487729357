// The features-only feature compilation through the external compiler
// (otflib.h).
#include "otflib.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <cstring>
#include <new>
#include <stdexcept>
#include <set>
#include <string>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "feakit.h"
#include "hotfeat.h"
#include "name2gid.h"
#include "otflibfilter.h"
#include "qzynsavefile.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

const char kFeatureCompilerKey[] = "/tool/featurecompiler";
const char kFeatureCompilerDefault[] = "/usr/libexec/afdko/makeotfexe";
const char kFeatureCompilerMemoryKey[] = "/tool/featurecompilermemory";
const char kFeatureCompilerSecondsKey[] = "/tool/featurecompilerseconds";

namespace {

// The compiler's time grows with the square of the number of ligature rules
// in the text (for each rule it walks its default ligature and component
// classes, which every ligature rule lengthens, to their ends): about 1 s
// for 4,000, 20 to 50 s for 12,000 and over 2 minutes for 24,000 on a 2 GHz
// machine, so the limit is reached near 35,000. The other rules cost little
// (a megabyte of single or pair rules well under a second).
constexpr int kCompilerSeconds = 300;
constexpr qint64 kMaxOutput = 256 * 1024 * 1024;
// The compiler's messages kept (a run that prints without end is cut).
constexpr qint64 kMaxMessages = 16 * 1024 * 1024;

void say(HotMsgProc msgproc, const std::string &text)
{
    std::string t = text.size() > 255 ? text.substr(0, 255) : text;
    if (msgproc)
        msgproc(0, &t[0]);
    else
        fprintf(stderr, "%s\n", t.c_str());
}

void level(HotMsgProc msgproc, const std::string &prog, const char *lvl, const std::string &text)
{
    say(msgproc, prog + " [" + lvl + "] " + text);
}

bool writeBytes(const QString &path, const std::string &bytes)
{
    // Files of the compilation's private folder, removed when it ends: no
    // sync (a sync of files that are deleted costs tens of milliseconds).
    QZYNSaveFile f(path);
    f.setSync(false);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(bytes.data(), (qint64)bytes.size()) != (qint64)bytes.size())
        return false;
    return f.commit();
}

QString compilerProgram()
{
    QString program;
    uSet.textIO(kFeatureCompilerKey, program, QZYNSettings::Read);
    return program;
}

// The built-in compiler: the kit's features-only road (step 3 of the feature
// import's road, mapped in zerozez.cpp). 0, 1 after a fatal message, 2
// cancelled.
void outOfMemory(HotMsgProc msgproc, const std::string &prog)
{
    level(msgproc, prog, "FATAL",
          "out of memory: the feature file needs more memory than the program may take (its address space limit)");
}

int builtIn(const std::string &prog, const char *folder, const char *featureFile, const char *aliasFile,
            const char *listFile, HotMsgProc msgproc, HotProgressProc progress)
{
    ctlMemoryCallbacks mem{nullptr, cb_manage};
    cbConvRecord rec{};
    dnaCtx dna = nullptr;
    cbCtx cb = nullptr;
    init_name2gid_list();
    int result = 0;
    try {
        dna = dnaNew(&mem, DNA_VERSION);
        cb = cbNew(prog.c_str(), &rec, folder, folder, folder, dna);
        cbSetMessage(cb, msgproc);
        cbSetProgress(cb, progress);
        rec.features = featureFile;
        rec.macScript = rec.macLanguage = -1;
        if (aliasFile && *aliasFile)
            cbAliasDBRead(cb, aliasFile);
        cbFeatures(cb, 0, listFile, nullptr, featureFile, 0);
        rec.done = 1;
        rec.features = nullptr;
    } catch (const hotFatal &f) {
        result = f.code;
    } catch (const std::bad_alloc &) {
        // The budgets of the parser and the compiler keep a feature file
        // far below the memory a process has; past them the import fails
        // alone, the font untouched.
        outOfMemory(msgproc, prog);
        result = 1;
    } catch (const std::length_error &) {
        outOfMemory(msgproc, prog);
        result = 1;
    }
    cbFree(cb);
    dnaFree(dna);
    unload_name2gid_list();
    return result;
}

// The 'maxp' glyph count of an sfnt in memory, or -1.
long maxpGlyphs(const QByteArray &b)
{
    auto u16 = [&](int p) { return (unsigned)(uint8_t)b[p] << 8 | (uint8_t)b[p + 1]; };
    auto u32 = [&](int p) { return (uint32_t)u16(p) << 16 | u16(p + 2); };
    if (b.size() < 12)
        return -1;
    const unsigned n = u16(4);
    if (12 + 16 * (qint64)n > b.size())
        return -1;
    for (unsigned i = 0; i < n; ++i) {
        const int e = 12 + 16 * (int)i;
        if (u32(e) != 0x6D617870u) // 'maxp'
            continue;
        const uint32_t off = u32(e + 8), len = u32(e + 12);
        if (len < 6 || off > (uint32_t)b.size() || len > (uint32_t)b.size() - off)
            return -1;
        return (long)u16((int)off + 4);
    }
    return -1;
}

// The GSUB, GPOS and GDEF of an sfnt file made by feaStubFile.
HotTables layoutTablesOf(const std::string &sfnt)
{
    HotTables t;
    auto u16 = [&](size_t p) { return p + 2 <= sfnt.size() ? (uint32_t)(uint8_t)sfnt[p] << 8 | (uint8_t)sfnt[p + 1] : 0u; };
    auto u32 = [&](size_t p) { return u16(p) << 16 | u16(p + 2); };
    const uint32_t n = u16(4);
    for (uint32_t i = 0; i < n; ++i) {
        const size_t e = 12 + 16 * (size_t)i;
        const uint32_t tag = u32(e), off = u32(e + 8), len = u32(e + 12);
        if (off > sfnt.size() || len > sfnt.size() - off)
            continue;
        std::string *into = tag == 0x47535542u ? &t.GSUB : tag == 0x47504F53u ? &t.GPOS : tag == 0x47444546u ? &t.GDEF
                                                                                                            : nullptr;
        if (into)
            into->assign(sfnt, off, len);
    }
    return t;
}

// The compiler's process: its address space limited in the child, between
// fork and exec, so that a compiler that grows without end fails by itself
// instead of taking the machine's memory (and the program with it). The
// program's watch ends it at its time limit; without the watch (the
// program killed) it ends with the program (a parent-death signal) and,
// whatever happens, at that limit of processor time.
class LimitedProcess : public QProcess
{
public:
    LimitedProcess(rlim_t bytes, rlim_t seconds) : m_bytes(bytes), m_seconds(seconds), m_parent(getpid()) {}

protected:
    void setupChildProcess() override
    {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The program ended before the signal was asked for.
        if (getppid() != m_parent)
            _exit(127);
        const struct rlimit limit = {m_bytes, m_bytes};
        setrlimit(RLIMIT_AS, &limit);
        const struct rlimit cpu = {m_seconds, m_seconds + 1};
        setrlimit(RLIMIT_CPU, &cpu);
    }

private:
    rlim_t m_bytes, m_seconds;
    pid_t m_parent;
};

// The processor time of the program's ended children, in seconds.
double childrenSeconds()
{
    struct rusage r {};
    getrusage(RUSAGE_CHILDREN, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// A setting of whole numbers within its range, or fallback.
qint64 limitSetting(const QZYNSettingsKeys::Range &range, qint64 fallback)
{
    qint64 v = fallback;
    uSet.numberIO(range.key, v, QZYNSettings::Read, double(range.low), double(range.high));
    return v;
}


// The peak address space of a running process (0 when unknown).
qint64 peakBytes(qint64 pid)
{
    QFile f(QString("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.read(8192).split('\n'))
        if (line.startsWith("VmPeak:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// Runs the compiler in folder with arguments, within its memory and time
// limits; its output lines in the program's form go to the callback. With
// progress, the wait calls it at every look (the caller's dialog processes
// the window's events there, so the windows paint and take a Cancel);
// nonzero ends the compiler at once. 0, 1 after a fatal message, 2 when
// progress cancelled it.
int runCompiler(const std::string &prog, const QString &folder, const QStringList &args, const FeaFilterOut &filter,
                HotMsgProc msgproc, HotProgressProc progress = nullptr)
{
    const QString program = compilerProgram();
    const QFileInfo pi(program);
    if (program.isEmpty() || !pi.isFile() || !pi.isExecutable()) {
        level(msgproc, prog, "FATAL", "feature compiler not found: " + std::string(QFile::encodeName(program)));
        return 1;
    }
    const qint64 memory = featureCompilerMemoryBytes();
    const qint64 seconds = featureCompilerSeconds();
    struct rusage children {};
    getrusage(RUSAGE_CHILDREN, &children);
    const long largestBefore = children.ru_maxrss;
    const double cpuBefore = childrenSeconds();
    LimitedProcess p{rlim_t(memory), rlim_t(seconds)};
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args, QIODevice::ReadOnly);
    if (!p.waitForStarted(30000)) {
        level(msgproc, prog, "FATAL", "feature compiler not found: " + std::string(QFile::encodeName(program)));
        return 1;
    }
    p.closeWriteChannel();
    // Watched every 20 ms: its messages taken as they come, its peak
    // address space read, the caller's progress polled. The limit in the
    // child is the bound; a compiler that comes within an eighth of it is
    // ended at once, and one that fails after passing half of it ran out of
    // memory.
    QElapsedTimer clock;
    clock.start();
    QByteArray out;
    qint64 peak = 0;
    bool overTime = false, overMemory = false, cancelled = false;
    const qint64 pid = p.processId();
    auto take = [&] {
        const QByteArray more = p.readAll();
        if (out.size() < kMaxMessages)
            out += more.left(int(kMaxMessages - out.size()));
    };
    while (!p.waitForFinished(20)) {
        take();
        if (p.state() == QProcess::NotRunning)
            break;
        peak = std::max(peak, peakBytes(pid));
        overMemory = peak >= memory - memory / 8;
        overTime = clock.elapsed() >= seconds * 1000;
        cancelled = progress && progress(-1) != 0;
        if (overMemory || overTime || cancelled) {
            p.kill();
            p.waitForFinished(5000);
            break;
        }
    }
    take();
    // The largest memory of the program's ended children, when this one
    // set it: what it held at its end, however fast it grew between looks.
    getrusage(RUSAGE_CHILDREN, &children);
    if (children.ru_maxrss > largestBefore)
        peak = std::max(peak, qint64(children.ru_maxrss) * 1024);
    if (cancelled)
        return 2;
    // Ended by its processor-time limit (a compiler of several threads
    // reaches it before the clock does).
    if (p.exitStatus() != QProcess::NormalExit && childrenSeconds() - cpuBefore >= double(seconds) - 0.5)
        overTime = true;
    const bool finished = !overTime && !overMemory;
    const bool failed = p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0;
    if (finished && failed && peak >= memory / 2)
        overMemory = true;
    bool fatal = false;
    for (const QByteArray &line : out.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        std::string m = feaCompilerMessage(line.toStdString(), filter, name2gid_list());
        if (m.empty())
            continue;
        // The compiler writes its own name for ours; other lines (syntax
        // diagnostics) are passed as they are.
        if (m.compare(0, 4, "HOT ") == 0 && prog != "HOT")
            m = prog + m.substr(3);
        fatal |= m.find("[FATAL]") != std::string::npos;
        say(msgproc, m);
    }
    if (overMemory) {
        level(msgproc, prog, "FATAL", "the feature compiler ran out of memory");
        return 1;
    }
    if (overTime) {
        level(msgproc, prog, "FATAL", "the feature compiler took longer than " + std::to_string(seconds) + " s");
        return 1;
    }
    if (p.exitStatus() != QProcess::NormalExit) {
        level(msgproc, prog, "FATAL", "feature compiler crashed");
        return 1;
    }
    if (p.exitCode() != 0) {
        if (!fatal)
            level(msgproc, prog, "FATAL",
                  "feature compiler failed with exit code " + std::to_string(p.exitCode()));
        return 1;
    }
    return 0;
}

} // namespace

namespace {

int hatchExternal(const std::string &prog, const std::string &folder, const std::string &fea, const char *listFile,
                  HotMsgProc msgproc, HotProgressProc progress);

} // namespace

// The address-space limit of the compiler: the setting in MB, by default a
// quarter of the machine's memory.
qint64 featureCompilerMemoryBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGESIZE);
    const qint64 quarter = pages > 0 && page > 0 ? qint64(pages) * page / 4 : qint64(1) << 31;
    return limitSetting(QZYNSettingsKeys::FeatureCompilerMemory, quarter >> 20) << 20;
}

qint64 featureCompilerSeconds()
{
    return limitSetting(QZYNSettingsKeys::FeatureCompilerSeconds, kCompilerSeconds);
}

int hatchFeatures(const char *programName, const char *outputFolder, const char *featureFile, const char *aliasFile,
                  const char *listFile, HotMsgProc msgproc, HotProgressProc progress)
{
    const std::string prog = programName && *programName ? programName : "HOT";
    const std::string folder = outputFolder ? outputFolder : "";
    const std::string fea = featureFile ? featureFile : "";
    if (fea.size() > 255 || folder.size() > 4096 || (listFile && strlen(listFile) > 255) ||
        (aliasFile && strlen(aliasFile) > 255) || prog.size() > 255)
        return 1;
    if (compilerProgram().isEmpty())
        return builtIn(prog, folder.c_str(), featureFile, aliasFile, listFile, msgproc, progress);
    try {
        return hatchExternal(prog, folder, fea, listFile, msgproc, progress);
    } catch (const std::bad_alloc &) {
        outOfMemory(msgproc, prog);
    } catch (const std::length_error &) {
        outOfMemory(msgproc, prog);
    }
    return 1;
}

namespace {

// The road of the external compiler: the reductions here, the compiler on
// their copies in the folder, its tables taken from its font.
int hatchExternal(const std::string &prog, const std::string &folder, const std::string &fea, const char *listFile,
                  HotMsgProc msgproc, HotProgressProc progress)
{
    init_name2gid_list();
    struct ListGo {
        ~ListGo() { unload_name2gid_list(); }
    } listGo;
    if (!listFile || load_name2gid_list(listFile) != 0) {
        level(msgproc, prog, "FATAL",
              "could not read name to gid info from file \"" + std::string(listFile ? listFile : "") + "\"");
        return 1;
    }
    const N2GList *list = name2gid_list();
    if (fea.empty() || !QFileInfo(QFile::decodeName(fea.c_str())).isReadable() || !fileExists(fea.c_str())) {
        level(msgproc, prog, "ERROR", "Specifed feature file not found: " + fea + " \n");
        return 0;
    }
    uint32_t count = 0;
    for (const N2GEntry &e : list->byGid)
        count = std::max<uint32_t>(count, (uint32_t)e.gid + 1u);
    if (count == 0) {
        level(msgproc, prog, "FATAL",
              "could not read name to gid info from file \"" + std::string(listFile) + "\"");
        return 1;
    }

    // The reductions, on the parsed statements.
    FeaFilterOut filter;
    const QString root = QFileInfo(QFile::decodeName(fea.c_str())).absolutePath();
    const int fst = feaFilterRun(fea.c_str(), QFile::encodeName(root).constData(), list, &filter, progress);
    if (fst == 4)
        return 2;
    for (const std::string &n : filter.notes)
        level(msgproc, prog, "NOTE", n);
    for (const std::string &w : filter.warnings)
        level(msgproc, prog, "WARNING", w);
    if (fst != 0) {
        for (const std::string &l : feaErrorLines(filter.error))
            level(msgproc, prog, "ERROR", l);
        level(msgproc, prog, "FATAL", "aborting because of errors");
        return 1;
    }

    // The private folder's files: filtered copies, the stub and its data.
    const QString dir = QFile::decodeName(folder.c_str());
    for (const FeaFilterFile &f : filter.files)
        if (!writeBytes(dir + QString::fromStdString(f.copyName), f.text)) {
            level(msgproc, prog, "FATAL", "file error <" + folder + f.copyName + "> [cannot write]");
            return 1;
        }
    const QString stubFont = dir + "stub.ps", cmap = dir + "stub.cmap", menu = dir + "stub.mdb",
                  compiled = dir + "compiled.otf", stub = dir + "features.otf";
    if (!writeBytes(stubFont, feaStubCIDFont(count)) || !writeBytes(cmap, feaStubCMap()) ||
        !writeBytes(menu, feaStubMenuDB())) {
        level(msgproc, prog, "FATAL", "file error <" + folder + "stub.ps> [cannot write]");
        return 1;
    }
    // The feature file by its name in the folder (the working folder), so
    // that the compiler's positions name the copy as the filter knows it.
    const QStringList args = {"-f", stubFont, "-ff", QString::fromStdString(filter.files[0].copyName),
                              "-o", compiled, "-ch", cmap, "-mf", menu, "-shw", "-overrideMenuNames"};
    if (const int r = runCompiler(prog, dir, args, filter, msgproc, progress))
        return r;

    QFile in(compiled);
    if (!in.open(QIODevice::ReadOnly) || in.size() > kMaxOutput) {
        level(msgproc, prog, "FATAL", "the feature compiler wrote no font");
        return 1;
    }
    const QByteArray bytes = in.readAll();
    in.close();
    const long glyphs = maxpGlyphs(bytes);
    if (glyphs != (long)count) {
        level(msgproc, prog, "FATAL",
              "the compiled font has " + std::to_string(glyphs) + " glyphs instead of " + std::to_string(count));
        return 1;
    }
    // The compiler sets name ids 1 to 6 from its stub font and ignores the
    // file's records of them (its warnings say so): the font keeps its own.
    std::vector<FeaNameRec> names;
    std::set<uint16_t> ignoredIds;
    for (const FeaNameRec &r : filter.names)
        if (r.id >= 1 && r.id <= 6)
            ignoredIds.insert(r.id);
        else
            names.push_back(r);
    std::string ignored;
    for (uint16_t id : ignoredIds)
        ignored += (ignored.empty() ? "" : ", ") + std::to_string(id);
    std::string tables;
    std::vector<std::string> requiredWarnings;
    if (feaStubFile(reinterpret_cast<const uint8_t *>(bytes.constData()), (size_t)bytes.size(), names, &tables,
                    filter.required, &requiredWarnings) != 0) {
        level(msgproc, prog, "FATAL", "the compiled font is damaged");
        return 1;
    }
    // Its tables as the library reads them, before the font takes them.
    const std::string refused = hotReadBack(layoutTablesOf(tables));
    if (!refused.empty()) {
        level(msgproc, prog, "FATAL", refused);
        return 1;
    }
    for (const std::string &w : requiredWarnings)
        level(msgproc, prog, "WARNING", w);
    if (!ignored.empty())
        level(msgproc, prog, "NOTE",
              std::string(ignoredIds.size() > 1 ? "name ids " : "name id ") + ignored +
                  " of the feature file not imported: the feature compiler sets name ids 1 to 6 itself; the font "
                  "keeps its own");
    if (!writeBytes(stub, tables)) {
        level(msgproc, prog, "FATAL", "file error <" + folder + "features.otf> [cannot write]");
        return 1;
    }
    level(msgproc, prog, "NOTE", "Wrote new feature stub file '" + folder + "features.otf'.");
    return 0;
}

} // namespace

int type1ToOtf(const char *programName, const char *outputFolder, const char *featureFile, const char *hCMap,
               const char *vCMap, const char *macCMap, const char *fontMenuDB, const char *aliasDB,
               const char *fontFile, const char *outputFile, int, int options, HotMsgProc msgproc)
{
    const std::string prog = programName && *programName ? programName : "HOT";
    const QString dir = QFile::decodeName(outputFolder ? outputFolder : "");
    if (!fontFile || !outputFile) {
        level(msgproc, prog, "FATAL", "no font file given");
        return 1;
    }
    QStringList args = {"-f", dir + QFile::decodeName(fontFile), "-o", dir + QFile::decodeName(outputFile)};
    auto opt = [&](const char *flag, const char *value) {
        if (value && *value)
            args << QString::fromLatin1(flag) << QFile::decodeName(value);
    };
    opt("-ff", featureFile);
    opt("-ch", hCMap);
    opt("-cv", vCMap);
    opt("-cm", macCMap);
    opt("-mf", fontMenuDB);
    opt("-gf", aliasDB);
    if (options & 1)
        args << "-b";
    if (options & 2)
        args << "-i";
    FeaFilterOut none;
    return runCompiler(prog, dir, args, none, msgproc);
}
