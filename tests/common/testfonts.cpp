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
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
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
    // scripts/test's fork server (tests/tools/pyfork_server.py) runs it where
    // it is running; the client becomes /usr/bin/python3 where it is not.
    const char *server = getenv("VELMO_PYFORK");
    if (server && *server && access(VELMO_PYFORK_CLIENT, X_OK) == 0 && access("/usr/bin/python3", X_OK) == 0)
        return VELMO_PYFORK_CLIENT;
    return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

std::string tool(const std::string &script)
{
    return fontToolsPython() + " '" VELMO_TEST_TOOLS "/" + script + "'";
}

std::string copyToTemp(const std::string &source, const std::string &as)
{
    const std::string target = tempDir() + "/" + as;
    if (!writeFile(target, readFile(source)))
        ADD_FAILURE() << "cannot copy " << source << " to " << target;
    return target;
}

std::string exportFixture(const std::string &kind)
{
    const std::string path = tempDir() + "/" + kind + ".ttf";
    const std::string command =
        fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/export_fixture.py' '" + path + "' " + kind;
    EXPECT_EQ(runCommand(command), 0) << command;
    return path;
}

namespace {
// The process of tests/tools/fonttools_eval.py that answers this process's
// fontToolsEval questions: Python's start and fontTools' import were most of
// a question's cost (the 424 of a sanitizer run took 25 s of CPU as a
// process each). Started at the first question, talked to over a socket
// (no SIGPIPE when it has gone: the question fails), and ended when the
// process ends (end of its input). A child of a fork starts its own.
class EvalServer {
public:
    ~EvalServer() { stop(); }

    // The status and printed text of one question; false when the server
    // cannot be reached (started again at the next question).
    bool ask(const std::string &folder, const std::string &path, const std::string &expr, int *status,
             std::string *text)
    {
        if ((m_fd < 0 || m_owner != getpid()) && !start())
            return false;
        const std::string q = std::to_string(folder.size()) + " " + std::to_string(path.size()) + " " +
                              std::to_string(expr.size()) + "\n" + folder + path + expr;
        std::string head;
        if (!sendAll(q) || !readLine(&head)) {
            stop();
            return false;
        }
        size_t length = 0;
        if (std::sscanf(head.c_str(), "%d %zu", status, &length) != 2 || !readBytes(length, text)) {
            stop();
            return false;
        }
        return true;
    }

private:
    bool start()
    {
        m_fd = -1;
        m_buffer.clear();
        int sv[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0)
            return false;
        const std::string python = fontToolsPython(), script = std::string(VELMO_TEST_TOOLS) + "/fonttools_eval.py";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, sv[1], 0);
        posix_spawn_file_actions_adddup2(&actions, sv[1], 1);
        char *argv[] = {const_cast<char *>(python.c_str()), const_cast<char *>(script.c_str()), nullptr};
        pid_t pid = -1;
        const int rc = python.find('/') == std::string::npos
                           ? posix_spawnp(&pid, python.c_str(), &actions, nullptr, argv, environ)
                           : posix_spawn(&pid, python.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(sv[1]);
        if (rc != 0) {
            close(sv[0]);
            return false;
        }
        m_fd = sv[0];
        m_pid = pid;
        m_owner = getpid();
        return true;
    }

    void stop()
    {
        if (m_fd >= 0)
            close(m_fd);
        if (m_pid > 0 && m_owner == getpid()) {
            while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
        m_fd = -1;
        m_pid = -1;
        m_buffer.clear();
    }

    bool sendAll(const std::string &bytes)
    {
        for (size_t at = 0; at < bytes.size();) {
            const ssize_t n = send(m_fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            at += size_t(n);
        }
        return true;
    }

    bool fill()
    {
        char buf[65536];
        ssize_t n;
        do
            n = read(m_fd, buf, sizeof buf);
        while (n < 0 && errno == EINTR);
        if (n <= 0)
            return false;
        m_buffer.append(buf, size_t(n));
        return true;
    }

    bool readLine(std::string *line)
    {
        size_t end;
        while ((end = m_buffer.find('\n')) == std::string::npos)
            if (!fill())
                return false;
        *line = m_buffer.substr(0, end);
        m_buffer.erase(0, end + 1);
        return true;
    }

    bool readBytes(size_t length, std::string *bytes)
    {
        while (m_buffer.size() < length)
            if (!fill())
                return false;
        *bytes = m_buffer.substr(0, length);
        m_buffer.erase(0, length);
        return true;
    }

    int m_fd = -1;
    pid_t m_pid = -1, m_owner = -1;
    std::string m_buffer;
};
EvalServer g_eval;
} // namespace

namespace {
bool keptIsFresh(const std::string &kept, const std::vector<std::string> &inputs);

// A stable name of an expression (FNV-1a, 64 bits) for its kept answer.
std::string exprDigest(const std::string &expr)
{
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : expr)
        h = (h ^ c) * 1099511628211ull;
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", (unsigned long long)h);
    return buf;
}
} // namespace

std::string fontToolsEval(const std::string &path, const std::string &expr)
{
    // An installed font's answers are kept in the test cache (the file, the
    // expression and fontTools' version give them; the kept file starts with
    // the expression, which must match): many tests and the shards of a
    // sweep ask the same of DejaVuSans.ttf or FreeSerif.otf. Expressions
    // that may write (a save, say) are always run.
    static const std::string installed = "/usr/share/fonts/";
    const bool keep = path.compare(0, installed.size(), installed) == 0 && expr.find("save") == std::string::npos &&
                      expr.find("write") == std::string::npos && expr.find("open") == std::string::npos;
    std::string kept;
    if (keep) {
        kept = cachedOutputPath("eval-" + path.substr(path.find_last_of('/') + 1) + "-" + exprDigest(expr) + ".txt");
        if (keptIsFresh(kept, {path})) {
            const std::string text = readFile(kept);
            if (text.size() > expr.size() && text.compare(0, expr.size(), expr) == 0 && text[expr.size()] == '\n') {
                std::string v = text.substr(expr.size() + 1);
                while (!v.empty() && (v.back() == '\n' || v.back() == '\r'))
                    v.pop_back();
                return v;
            }
        }
    }
    char cwd[4096];
    const std::string folder = getcwd(cwd, sizeof cwd) ? cwd : ".";
    int status = -1;
    std::string v;
    const bool asked = g_eval.ask(folder, path, expr, &status, &v);
    if (!asked || status != 0)
        ADD_FAILURE() << "fontTools: f=TTFont('" << path << "'); print(" << expr << ") failed"
                      << (asked ? "" : " (tests/tools/fonttools_eval.py did not answer)");
    else if (keep) {
        // Written beside and renamed into place: a reader sees a whole
        // answer or none.
        std::string templ = kept + ".XXXXXX";
        std::vector<char> name(templ.begin(), templ.end());
        name.push_back('\0');
        const int fd = mkstemp(name.data());
        if (fd >= 0) {
            close(fd);
            if (!writeFile(name.data(), expr + "\n" + v) || rename(name.data(), kept.c_str()) != 0)
                unlink(name.data());
        }
    }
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
