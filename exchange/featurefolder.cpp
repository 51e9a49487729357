// The private folders of the feature import's compilations (featurefolder.h).
#include "featurefolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

const char kFeatureFolderTemplate[] = "velmo-fea-XXXXXX";

FeatureFolderLock::FeatureFolderLock(const QString &folder)
{
    if (folder.isEmpty())
        return;
    m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

FeatureFolderLock::~FeatureFolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

namespace {

// The entries of the folder open as fd removed, none followed: a link goes
// as a link, a folder in it (of this user) with what it holds, at most depth
// levels down. True when it is empty then.
bool emptyFolder(int fd, int depth)
{
    const int scan = ::dup(fd);
    DIR *d = scan >= 0 ? ::fdopendir(scan) : nullptr;
    if (!d) {
        if (scan >= 0)
            ::close(scan);
        return false;
    }
    std::vector<std::string> names;
    while (const dirent *e = ::readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
            names.emplace_back(e->d_name);
    ::closedir(d);
    bool empty = true;
    for (const std::string &name : names) {
        struct stat st;
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            empty = false;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            const int sub = depth > 0 && st.st_uid == ::getuid()
                                ? ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                                : -1;
            const bool gone = sub >= 0 && emptyFolder(sub, depth - 1);
            if (sub >= 0)
                ::close(sub);
            empty = gone && ::unlinkat(fd, name.c_str(), AT_REMOVEDIR) == 0 && empty;
        } else {
            empty = ::unlinkat(fd, name.c_str(), 0) == 0 && empty;
        }
    }
    return empty;
}

} // namespace

int removeLeftFeatureFolders(const QString &temp, int quietSeconds)
{
    const QByteArray base = QFile::encodeName(temp.isEmpty() ? QDir::tempPath() : temp);
    const int top = ::open(base.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (top < 0)
        return 0;
    // The names QTemporaryDir makes of the template: its X's letters or digits.
    static const QRegularExpression pattern(QStringLiteral("^velmo-fea-[A-Za-z0-9]{6}$"));
    std::vector<std::string> names;
    const int scan = ::dup(top);
    if (DIR *d = scan >= 0 ? ::fdopendir(scan) : nullptr) {
        while (const dirent *e = ::readdir(d))
            if (pattern.match(QString::fromLatin1(e->d_name)).hasMatch())
                names.emplace_back(e->d_name);
        ::closedir(d);
    } else if (scan >= 0) {
        ::close(scan);
    }
    int removed = 0;
    for (const std::string &name : names) {
        // The folder itself, never a link to one; of this user; its lock
        // free (no running compilation); unchanged for a while.
        const int fd = ::openat(top, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        const bool ours = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
        const bool quiet = ours && std::time(nullptr) - st.st_mtime >= quietSeconds;
        if (quiet && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && emptyFolder(fd, 8) &&
            ::unlinkat(top, name.c_str(), AT_REMOVEDIR) == 0)
            ++removed;
        ::close(fd);
    }
    ::close(top);
    return removed;
}
