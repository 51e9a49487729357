// Scratch folders of the fuzz targets in the temporary folder ($TMPDIR, else
// /tmp), each named <prefix>.<process id>.XXXXXX (mkdtemp): removed with
// their files when the input (or the process) is done with them. A folder
// that a crash left behind (libFuzzer ends the process at once) is removed by
// the next run of a target of the same prefix, once its process is gone.
#pragma once
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

#include <dirent.h>
#include <ftw.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fuzzscratch {

inline std::string tempBase()
{
    const char *base = std::getenv("TMPDIR");
    return base && *base ? base : "/tmp";
}

inline int removeEntry(const char *path, const struct stat *, int, struct FTW *)
{
    (void)!std::remove(path);
    return 0;
}

inline void removeTree(const std::string &dir)
{
    if (!dir.empty())
        nftw(dir.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// The folders of prefix whose process no longer runs, removed (once a
// process).
inline void removeOrphans(const char *prefix)
{
    static std::string done;
    if (done == prefix)
        return;
    done = prefix;
    const std::string base = tempBase(), head = std::string(prefix) + ".";
    DIR *d = opendir(base.c_str());
    if (!d)
        return;
    while (dirent *e = readdir(d)) {
        if (std::strncmp(e->d_name, head.c_str(), head.size()) != 0)
            continue;
        char *end = nullptr;
        const long pid = std::strtol(e->d_name + head.size(), &end, 10);
        if (end == e->d_name + head.size() || *end != '.' || pid <= 0 || pid == long(getpid()))
            continue;
        struct stat st;
        const std::string path = base + "/" + e->d_name;
        if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
            continue;
        if (kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            removeTree(path);
    }
    closedir(d);
}

// A new scratch folder of prefix; empty when it cannot be made.
inline std::string makeFolder(const char *prefix)
{
    removeOrphans(prefix);
    std::string dir = tempBase() + "/" + prefix + "." + std::to_string(long(getpid())) + ".XXXXXX";
    return mkdtemp(&dir[0]) ? dir : std::string();
}

// A scratch folder for the time it lives.
class Folder
{
public:
    explicit Folder(const char *prefix) : m_path(makeFolder(prefix)) {}
    ~Folder() { removeTree(m_path); }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace fuzzscratch
