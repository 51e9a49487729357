// The private folders of the feature import's compilations, in the system's
// temporary folder: "velmo-fea-" and six letters or digits, as QTemporaryDir
// makes them from kFeatureFolderTemplate. A compilation holds a lock on its
// folder (FeatureFolderLock: flock on the folder itself) while it runs and
// removes the folder when it ends. A folder whose compilation did not end
// (the program killed during a compile, its compiler with it) is removed at
// the next start (removeLeftFeatureFolders), safely: only a real folder of
// the pattern (no link) of this user, whose lock no running compilation
// holds and that has not changed for some seconds, and its files are
// removed without following any link in it.
#pragma once
#include <QString>

extern const char kFeatureFolderTemplate[];

// The lock a running compilation holds on its folder; released when it goes.
class FeatureFolderLock
{
public:
    explicit FeatureFolderLock(const QString &folder);
    ~FeatureFolderLock();
    FeatureFolderLock(const FeatureFolderLock &) = delete;
    FeatureFolderLock &operator=(const FeatureFolderLock &) = delete;
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Removes the folders of compilations that did not end from temp (the
// system's temporary folder by default), those unchanged for quietSeconds
// at least; the number removed.
int removeLeftFeatureFolders(const QString &temp = QString(), int quietSeconds = 10);
