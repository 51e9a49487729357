// velmo_test_run PROGRAM --gtest_filter=A:B:C [ARGS...]: runs a GoogleTest
// program of the build for CTest and passes only when every test that the
// filter names reported its result. The program's test main writes one line
// per test that ended ("passed NAME", "failed NAME" or "skipped NAME") to
// the file named by VELMO_TEST_REPORT (tests/common/testreport.h); a process
// that ended before all its tests reported (std::exit(0) in a test, a crash,
// a filter that matches no test any more) fails, with the names of the tests
// that did not report. What the program prints decides nothing: a test that
// prints GoogleTest's "[  PASSED  ]" and then fails still fails.
//
// The program gets a temporary folder of its own (TMPDIR, below the one the
// runner was given; and a runtime folder, XDG_RUNTIME_DIR, where none is
// set): a test that leaves anything in the temporary folder fails, and the
// runner removes both, also after a crash.
//
// Exit status: 0 when every test reported, none failed, nothing was left in
// the temporary folder and the program ended with status 0; 77 (CTest's
// SKIP_RETURN_CODE of the discovered tests) when all of them skipped;
// otherwise the program's status, 128 plus the signal that ended it, or 1.
//
// Small and built without the sanitizers (tests/CMakeLists.txt): it starts
// once a ctest test.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <ftw.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

pid_t child = -1;

// CTest stops a test that ran out of time with a signal: the program gets it
// too.
void forward(int sig)
{
    if (child > 0)
        kill(child, sig);
}

std::vector<std::string> split(const std::string &text, char sep)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(sep, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return parts;
}

std::string readAll(int fd)
{
    std::string text;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buf, size_t(n));
    }
    return text;
}

int removeEntry(const char *path, const struct stat *, int, struct FTW *)
{
    (void)!std::remove(path);
    return 0;
}

// The names in a folder, each on a line of its own ("\n  name").
std::string entries(const std::string &dir)
{
    std::string names;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, ".."))
                names += std::string("\n  ") + e->d_name;
        closedir(d);
    }
    return names;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> names;
    for (int i = 2; i < argc; ++i)
        if (!std::strncmp(argv[i], "--gtest_filter=", 15))
            names = split(argv[i] + 15, ':');
    if (argc < 2 || names.empty()) {
        std::fprintf(stderr, "usage: velmo_test_run PROGRAM --gtest_filter=TEST[:TEST...] [ARGUMENTS...]\n");
        return 2;
    }

    const char *base = std::getenv("TMPDIR");
    std::string path = std::string(base && *base ? base : "/tmp") + "/velmo-report.XXXXXX";
    const int fd = mkstemp(&path[0]);
    if (fd < 0) {
        std::fprintf(stderr, "velmo_test_run: cannot create the report file %s: %s\n", path.c_str(),
                     std::strerror(errno));
        return 2;
    }
    setenv("VELMO_TEST_REPORT", path.c_str(), 1);
    // The program's folder holds its temporary folder and, where the shell
    // has set none, the runtime folder Qt would otherwise make in it.
    std::string root = std::string(base && *base ? base : "/tmp") + "/velmo-test.XXXXXX";
    if (!mkdtemp(&root[0]) || mkdir((root + "/tmp").c_str(), 0700) != 0) {
        std::fprintf(stderr, "velmo_test_run: cannot create a temporary folder %s: %s\n", root.c_str(),
                     std::strerror(errno));
        unlink(path.c_str());
        return 2;
    }
    setenv("TMPDIR", (root + "/tmp").c_str(), 1);
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if ((!runtime || !*runtime) && mkdir((root + "/run").c_str(), 0700) == 0)
        setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);

    std::fflush(nullptr);
    child = fork();
    if (child < 0) {
        std::fprintf(stderr, "velmo_test_run: fork: %s\n", std::strerror(errno));
        unlink(path.c_str());
        nftw(root.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
        return 2;
    }
    if (child == 0) {
        close(fd);
        // The program ends with this process, should it be killed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execv(argv[1], argv + 1);
        std::fprintf(stderr, "velmo_test_run: cannot run %s: %s\n", argv[1], std::strerror(errno));
        _exit(127);
    }
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        std::signal(sig, forward);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const std::string report = readAll(fd);
    close(fd);
    unlink(path.c_str());
    const std::string left = entries(root + "/tmp");
    nftw(root.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);

    // The result of each named test; a test named twice keeps its last.
    std::vector<std::string> results(names.size());
    for (const std::string &line : split(report, '\n')) {
        const size_t space = line.find(' ');
        if (space == std::string::npos)
            continue;
        const std::string result = line.substr(0, space), name = line.substr(space + 1);
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                results[i] = result;
    }
    std::string how;
    int code = 0;
    if (WIFSIGNALED(status)) {
        how = std::string("signal ") + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
        code = 128 + WTERMSIG(status);
    } else {
        how = "exit status " + std::to_string(WEXITSTATUS(status));
        code = WEXITSTATUS(status);
    }
    std::string missing, failed;
    size_t skipped = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        if (results[i].empty())
            missing += "\n  " + names[i];
        else if (results[i] == "failed")
            failed += "\n  " + names[i];
        else if (results[i] == "skipped")
            ++skipped;
    }
    if (!missing.empty()) {
        std::printf("velmo_test_run: the program ended (%s) before these tests reported their result:%s\n",
                    how.c_str(), missing.c_str());
        return code && code != 77 ? code : 1;
    }
    if (!left.empty() && failed.empty() && !code) {
        std::printf("velmo_test_run: the tests left these in the temporary folder:%s\n", left.c_str());
        return 1;
    }
    if (!failed.empty() || code) {
        if (!failed.empty())
            std::printf("velmo_test_run: failed (%s):%s\n", how.c_str(), failed.c_str());
        else
            std::printf("velmo_test_run: every test reported, but the program ended with %s\n", how.c_str());
        return code && code != 77 ? code : 1;
    }
    return skipped == names.size() ? 77 : 0;
}
