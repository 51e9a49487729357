#include "testfonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <ostream>
#include <ftw.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velmotest {

void PrintTo(const FontFace &f, std::ostream *os)
{
    *os << f.file;
    if (f.number >= 0)
        *os << ' ' << f.number;
}

void PrintTo(const FontTable &t, std::ostream *os)
{
    *os << t.file << ' ' << t.table;
}

std::string fontPath(const std::string &fileName)
{
    static const char *const dirs[] = {
        "/usr/share/fonts/truetype/dejavu/",
        "/usr/share/fonts/opentype/freefont/",
        "/usr/share/fonts/opentype/noto/",
        "/usr/share/fonts/truetype/freefont/",
    };
    for (const char *d : dirs) {
        std::string p = std::string(d) + fileName;
        if (access(p.c_str(), R_OK) == 0)
            return p;
    }
    ADD_FAILURE() << "test font " << fileName
                  << " is not installed (scripts/setup installs it)";
    return std::string();
}

std::string dataPath(const std::string &fileName)
{
    return std::string(VELMO_TEST_DATA) + "/" + fileName;
}

namespace {
// The folders made by tempDir go at exit, removed in the process (a shell
// and an rm per folder cost more than many tests themselves).
int removeEntry(const char *path, const struct stat *, int, struct FTW *)
{
    (void)!remove(path);
    return 0;
}

struct TempDirs {
    std::vector<std::string> dirs;
    ~TempDirs()
    {
        for (const std::string &d : dirs)
            nftw(d.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
};
TempDirs g_temp;
} // namespace

std::string tempDir()
{
    const char *base = getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/velmotest.XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
        ADD_FAILURE() << "cannot create a temporary folder";
        return std::string();
    }
    g_temp.dirs.emplace_back(buf.data());
    return g_temp.dirs.back();
}

std::string readFile(const std::string &path)
{
    return readFileRange(path, 0, SIZE_MAX);
}

std::string readFileRange(const std::string &path, uint64_t offset, size_t length)
{
    // Straight into the string: no stream buffer copies.
    std::string bytes;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return bytes;
    struct stat st;
    if (fstat(fileno(f), &st) == 0 && offset < (uint64_t)st.st_size && fseeko(f, (off_t)offset, SEEK_SET) == 0) {
        bytes.resize((size_t)std::min<uint64_t>(length, (uint64_t)st.st_size - offset));
        bytes.resize(fread(&bytes[0], 1, bytes.size(), f));
    }
    fclose(f);
    return bytes;
}

bool writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

int runCommand(const std::string &command)
{
    int rc = system(command.c_str());
    if (rc == -1)
        return -1;
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : 128;
}

std::string commandOutput(const std::string &command)
{
    std::string out;
    FILE *p = popen(command.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    pclose(p);
    return out;
}

std::string fontToolsPython()
{
    return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

std::string copyToTemp(const std::string &source, const std::string &as)
{
    const std::string target = tempDir() + "/" + as;
    if (!writeFile(target, readFile(source)))
        ADD_FAILURE() << "cannot copy " << source << " to " << target;
    return target;
}

std::string fontToolsEval(const std::string &path, const std::string &expr)
{
    const std::string out = tempDir() + "/fonttools.txt";
    const std::string cmd = fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; f=TTFont(sys.argv[1]); print("
                            + expr + ")\" '" + path + "' > '" + out + "'";
    if (runCommand(cmd) != 0)
        ADD_FAILURE() << cmd;
    std::string v = readFile(out);
    while (!v.empty() && (v.back() == '\n' || v.back() == '\r'))
        v.pop_back();
    return v;
}

bool otsSanitizes(const std::string &path)
{
    return runCommand("ots-sanitize '" + path + "' > /dev/null 2>&1") == 0;
}

std::string fontToolsVersion()
{
    // The package's head file (its path found when the build was configured)
    // holds the line `version = __version__ = "X"`: reading it costs less than
    // starting Python in every test process, and sees an update made since.
    // Where it is not found, fontTools is asked.
    static const std::string version = [] {
        std::string v;
#ifdef VELMO_FONTTOOLS_INIT
        const std::string text = readFile(VELMO_FONTTOOLS_INIT), mark = "__version__ = \"";
        const size_t at = text.find(mark), end = at == std::string::npos ? at : text.find('"', at + mark.size());
        if (end != std::string::npos)
            v = text.substr(at + mark.size(), end - at - mark.size());
#endif
        if (v.empty()) {
            const std::string out = tempDir() + "/fonttools-version.txt";
            if (runCommand(fontToolsPython() + " -c 'import fontTools; print(fontTools.version)' > '" + out +
                           "' 2>/dev/null") == 0)
                v = readFile(out);
            while (!v.empty() && (v.back() == '\n' || v.back() == '\r'))
                v.pop_back();
        }
        // Only characters that are safe in a file name.
        for (char &c : v)
            if (!isalnum((unsigned char)c) && c != '.' && c != '-' && c != '+')
                c = '_';
        return v.empty() ? std::string("unknown") : v;
    }();
    return version;
}

std::string fontToolsCacheDir()
{
    const std::string top = testCacheDir();
    const std::string dir = top + "/fonttools-" + fontToolsVersion();
    mkdir(top.c_str(), 0755);
    mkdir(dir.c_str(), 0755);
    return dir;
}

std::string cachedOutputPath(const std::string &key)
{
    return fontToolsCacheDir() + "/" + key;
}

namespace {
// True when the kept output exists and is newer than every input.
bool keptIsFresh(const std::string &kept, const std::vector<std::string> &inputs)
{
    struct stat ks;
    if (stat(kept.c_str(), &ks) != 0)
        return false;
    for (const std::string &in : inputs) {
        struct stat is;
        if (stat(in.c_str(), &is) != 0 || is.st_mtime >= ks.st_mtime)
            return false;
    }
    return true;
}
} // namespace

bool cachedOutputIsFresh(const std::string &key, const std::vector<std::string> &inputs)
{
    return keptIsFresh(fontToolsCacheDir() + "/" + key, inputs);
}

bool keepCachedOutput(const std::string &key, const std::string &output)
{
    // Written beside and renamed into place, so a reader sees a whole
    // output or none.
    const std::string kept = fontToolsCacheDir() + "/" + key;
    std::string templ = kept + ".XXXXXX";
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0)
        return false;
    close(fd);
    const std::string tmp = name.data();
    const bool ok = writeFile(tmp, output) && rename(tmp.c_str(), kept.c_str()) == 0;
    if (!ok)
        unlink(tmp.c_str());
    return ok;
}

std::string testCacheDir()
{
    const char *dir = getenv("VELMO_TEST_CACHE");
    return dir && *dir ? dir : VELMO_TEST_CACHE;
}

bool cachedCommandOutput(const std::string &key, const std::string &command,
                         const std::vector<std::string> &inputs, std::string *output)
{
    const std::string dir = fontToolsCacheDir();
    const std::string kept = dir + "/" + key;
    if (keptIsFresh(kept, inputs)) {
        *output = readFile(kept);
        return true;
    }
    // The cases of a program run as processes of their own, side by side:
    // on a fresh build folder the first one to need the output runs the
    // command under a lock of its key while the others wait for it and then
    // read the kept file (each running it again cost up to tens of times the
    // work). The lock goes with the process, a crashed one included.
    const std::string lockName = kept + ".lock";
    const int lock = open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock >= 0) {
        while (flock(lock, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    struct Unlock {
        int fd;
        ~Unlock()
        {
            if (fd >= 0)
                close(fd);
        }
    } unlock{lock};
    if (keptIsFresh(kept, inputs)) {
        *output = readFile(kept);
        return true;
    }
    // Each writer writes its own file and renames it into place, so a reader
    // sees a whole output or none.
    std::string templ = kept + ".XXXXXX";
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) {
        ADD_FAILURE() << "cannot write into the test cache " << dir;
        return false;
    }
    close(fd);
    const std::string tmp = name.data();
    bool ok = runCommand(command + " > '" + tmp + "'") == 0;
    if (ok) {
        *output = readFile(tmp);
        ok = rename(tmp.c_str(), kept.c_str()) == 0;
    }
    if (!ok)
        unlink(tmp.c_str());
    return ok;
}

std::vector<std::string> fontToolsCffGlyphLines(const std::string &fontPath)
{
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/cff_glyphs.py";
    const std::string key = "cff_glyphs-" + fontPath.substr(fontPath.find_last_of('/') + 1) + ".txt";
    std::string text;
    std::vector<std::string> lines;
    if (!cachedCommandOutput(key, fontToolsPython() + " '" + script + "' '" + fontPath + "' /dev/stdout",
                             {fontPath, script}, &text)) {
        ADD_FAILURE() << script << " failed on " << fontPath;
        return lines;
    }
    size_t at = 0;
    for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    if (at < text.size())
        lines.push_back(text.substr(at));
    return lines;
}

} // namespace velmotest
