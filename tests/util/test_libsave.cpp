// Whole-file writing beside the target: new files and replaced ones with
// their modes, the failures that leave the target as it was (a full disk, a
// read-only folder, a vanished folder, a failed sync or rename) with their
// reasons, the kept stream, the private folder and its partial files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "lib_save.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_libsave {

namespace {

// The names in a folder, sorted ("." and ".." left out).
std::vector<std::string> entries(const std::string &dir)
{
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (const dirent *e = readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

mode_t modeOf(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Writes text through a writer and commits; the writer's reason on failure.
bool save(LIB_Save_File &w, const std::string &text)
{
    if (!w.Open())
        return false;
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), w.File()) != text.size()) {
        w.Cancel();
        return false;
    }
    return w.Commit();
}

// Faked system calls: a disk that takes `room` bytes, a failing sync, a
// failing rename, a folder that refuses new names.
size_t g_room = 0;
ssize_t fullDisk(int fd, const void *bytes, size_t count)
{
    if (g_room == 0) {
        errno = ENOSPC;
        return -1;
    }
    const size_t n = count < g_room ? count : g_room;
    g_room -= n;
    return write(fd, bytes, n);
}
int failingSync(int)
{
    errno = EIO;
    return -1;
}
int failingRename(int, const char *, const char *)
{
    errno = EXDEV;
    return -1;
}
int readOnlyFolder(char *)
{
    errno = EROFS;
    return -1;
}
char *readOnlyFolderDir(char *)
{
    errno = EROFS;
    return nullptr;
}

class LibSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = velmotest::tempDir();
        target = dir + "/font.otf";
    }
    void TearDown() override { LIB_Save_Set_Hooks(LIB_Save_Hooks{}); }
    std::string dir, target;
};

TEST_F(LibSave, NewFileGetsTheMasksModeAndNothingIsLeftBeside)
{
    for (mode_t mask : {mode_t(022), mode_t(077), mode_t(002)}) {
        const mode_t old = umask(mask);
        const std::string t = dir + "/new" + std::to_string(mask) + ".txt";
        LIB_Save_File w(t);
        ASSERT_TRUE(save(w, "text\n")) << w.Failure();
        umask(old);
        EXPECT_EQ(velmotest::readFile(t), "text\n");
        EXPECT_EQ(modeOf(t), 0666 & ~mask) << mask;
        EXPECT_TRUE(w.Reason().empty());
    }
    EXPECT_EQ(entries(dir), (std::vector<std::string>{"new18.txt", "new2.txt", "new63.txt"}));
}

TEST_F(LibSave, ReplacedFileKeepsItsModeAndALinkStaysALink)
{
    for (mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0755), mode_t(0444)}) {
        ASSERT_TRUE(velmotest::writeFile(target, "old"));
        ASSERT_EQ(chmod(target.c_str(), mode), 0);
        LIB_Save_File w(target);
        ASSERT_TRUE(save(w, "new contents")) << w.Failure();
        EXPECT_EQ(velmotest::readFile(target), "new contents");
        EXPECT_EQ(modeOf(target), mode);
        ASSERT_EQ(chmod(target.c_str(), 0644), 0);
    }
    const std::string link = dir + "/link.otf";
    ASSERT_EQ(symlink("font.otf", link.c_str()), 0);
    LIB_Save_File w(link);
    ASSERT_TRUE(save(w, "through the link"));
    struct stat st;
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(velmotest::readFile(target), "through the link");
    EXPECT_EQ(entries(dir), (std::vector<std::string>{"font.otf", "link.otf"}));
}

TEST_F(LibSave, UncommittedOrCancelledFileIsRemoved)
{
    ASSERT_TRUE(velmotest::writeFile(target, "old"));
    std::string temp;
    {
        LIB_Save_File w(target);
        ASSERT_TRUE(w.Open());
        temp = w.Temp_Name();
        EXPECT_EQ(temp.rfind(dir + "/.font.otf.velmo-", 0), 0u) << temp;
        std::fputs("half", w.File());
        std::fflush(w.File());
        EXPECT_EQ(access(temp.c_str(), F_OK), 0);
    }
    EXPECT_NE(access(temp.c_str(), F_OK), 0);
    LIB_Save_File c(target);
    ASSERT_TRUE(c.Open());
    std::fputs("half", c.File());
    c.Cancel();
    EXPECT_FALSE(c.Commit());
    EXPECT_EQ(velmotest::readFile(target), "old");
    EXPECT_EQ(entries(dir), std::vector<std::string>{"font.otf"});
    // A writer's own failure: the file goes, the reason is the writer's.
    LIB_Save_File f(target);
    ASSERT_TRUE(f.Open());
    std::fputs("bad", f.File());
    f.Fail(0, "glyph 3 out of range");
    EXPECT_FALSE(f.Commit());
    EXPECT_EQ(f.Failure(), "file \"" + target + "\" not written: glyph 3 out of range");
    EXPECT_EQ(velmotest::readFile(target), "old");
    EXPECT_EQ(entries(dir), std::vector<std::string>{"font.otf"});
}

// Every failure leaves the old file as it was, nothing beside it, and says
// why.
TEST_F(LibSave, FailuresLeaveTheTargetAndNameTheReason)
{
    const std::string big(200000, 'x');
    struct Case {
        const char *what;
        LIB_Save_Hooks hooks;
        const char *reason;
    } cases[] = {
        {"full disk", {nullptr, nullptr, fullDisk, nullptr, nullptr}, "No space left on device"},
        {"failed sync", {nullptr, nullptr, nullptr, failingSync, nullptr}, "Input/output error"},
        {"failed rename", {nullptr, nullptr, nullptr, nullptr, failingRename}, "Invalid cross-device link"},
        {"read-only folder", {readOnlyFolder, nullptr, nullptr, nullptr, nullptr}, "Read-only file system"},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(velmotest::writeFile(target, "old"));
        g_room = 70000;
        LIB_Save_Set_Hooks(c.hooks);
        LIB_Save_File w(target);
        EXPECT_FALSE(save(w, big)) << c.what;
        LIB_Save_Set_Hooks(LIB_Save_Hooks{});
        EXPECT_EQ(w.Reason(), c.reason) << c.what;
        EXPECT_EQ(w.Failure(), "file \"" + target + "\" not written: " + c.reason) << c.what;
        EXPECT_EQ(velmotest::readFile(target), "old") << c.what;
        EXPECT_EQ(entries(dir), std::vector<std::string>{"font.otf"}) << c.what;
    }
    // The target is a folder, or a special file: refused before anything is made.
    ASSERT_EQ(mkdir((dir + "/folder.otf").c_str(), 0755), 0);
    LIB_Save_File f(dir + "/folder.otf");
    EXPECT_FALSE(f.Open());
    EXPECT_EQ(f.Reason(), "Is a directory");
    LIB_Save_File n("/dev/null");
    EXPECT_FALSE(n.Open());
    EXPECT_EQ(n.Reason(), "not a regular file");
    EXPECT_EQ(entries(dir), (std::vector<std::string>{"folder.otf", "font.otf"}));
}

TEST_F(LibSave, VanishedFolder)
{
    // Gone before the save begins.
    LIB_Save_File before(dir + "/gone/font.otf");
    EXPECT_FALSE(before.Open());
    EXPECT_EQ(before.Reason(), "No such file or directory");
    // Removed while the file is written: nothing is renamed into it and
    // nothing appears elsewhere.
    const std::string sub = dir + "/sub";
    ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
    ASSERT_TRUE(velmotest::writeFile(sub + "/font.otf", "old"));
    LIB_Save_File w(sub + "/font.otf");
    ASSERT_TRUE(w.Open());
    std::fputs("new", w.File());
    ASSERT_EQ(unlink(w.Temp_Name().c_str()), 0);
    ASSERT_EQ(unlink((sub + "/font.otf").c_str()), 0);
    ASSERT_EQ(rmdir(sub.c_str()), 0);
    EXPECT_FALSE(w.Commit());
    EXPECT_EQ(w.Reason(), "No such file or directory");
    EXPECT_TRUE(entries(dir).empty());
    // Moved while the file is written: the file follows its folder, nothing
    // is left where it was.
    ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
    ASSERT_TRUE(velmotest::writeFile(sub + "/font.otf", "old"));
    LIB_Save_File m(sub + "/font.otf");
    ASSERT_TRUE(m.Open());
    std::fputs("new", m.File());
    ASSERT_EQ(rename(sub.c_str(), (dir + "/moved").c_str()), 0);
    EXPECT_TRUE(m.Commit()) << m.Failure();
    EXPECT_EQ(entries(dir), std::vector<std::string>{"moved"});
    EXPECT_EQ(entries(dir + "/moved"), std::vector<std::string>{"font.otf"});
    EXPECT_EQ(velmotest::readFile(dir + "/moved/font.otf"), "new");
}

// Runs body in a child process; its exit status (77: could not be set up).
template <typename Body> int inChild(Body body)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// A real read-only folder: as root, the folder's permissions hold for a
// file-system user id other than 0.
TEST_F(LibSave, RealReadOnlyFolder)
{
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    const std::string ro = dir + "/ro";
    ASSERT_EQ(mkdir(ro.c_str(), 0755), 0);
    ASSERT_TRUE(velmotest::writeFile(ro + "/font.otf", "old"));
    ASSERT_EQ(chmod((ro + "/font.otf").c_str(), 0666), 0);
    ASSERT_EQ(chmod(ro.c_str(), 0555), 0);
    const int status = inChild([&] {
        if (geteuid() == 0) {
            setfsgid(65534);
            setfsuid(65534);
            if (setfsuid(65534) != 65534)
                return 77;
        }
        LIB_Save_File w(ro + "/font.otf");
        if (save(w, "new"))
            return 1;
        return w.Reason() == "Permission denied" ? 0 : 2;
    });
    chmod(ro.c_str(), 0755);
    if (status == 77)
        GTEST_SKIP() << "no other file-system user";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(velmotest::readFile(ro + "/font.otf"), "old");
    EXPECT_EQ(entries(ro), std::vector<std::string>{"font.otf"});
    // The private folder of the writers that make their own file.
    ASSERT_EQ(chmod(ro.c_str(), 0555), 0);
    const int folderStatus = inChild([&] {
        if (geteuid() == 0) {
            setfsgid(65534);
            setfsuid(65534);
        }
        LIB_Save_Folder f(ro + "/font.otf");
        if (f.Open())
            return 1;
        return f.Reason() == "Permission denied" ? 0 : 2;
    });
    chmod(ro.c_str(), 0755);
    EXPECT_EQ(folderStatus, 0);
    EXPECT_EQ(entries(ro), std::vector<std::string>{"font.otf"});
}

// A real full disk: a 64 KB file system of its own (a mount namespace; a
// user namespace when not root), where a 200 KB file does not fit.
TEST_F(LibSave, RealFullDisk)
{
    const std::string small = dir + "/small";
    ASSERT_EQ(mkdir(small.c_str(), 0755), 0);
    const int status = inChild([&] {
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (uid != 0) {
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return 77;
            auto put = [](const char *file, const std::string &text) {
                const int fd = open(file, O_WRONLY);
                const bool ok = fd >= 0 && write(fd, text.data(), text.size()) == ssize_t(text.size());
                if (fd >= 0)
                    close(fd);
                return ok;
            };
            put("/proc/self/setgroups", "deny");
            if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                return 77;
        } else if (unshare(CLONE_NEWNS) != 0) {
            return 77;
        }
        // Nothing mounted here reaches the other mount namespaces.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("velmotest", small.c_str(), "tmpfs", 0, "size=64k") != 0)
            return 77;
        const std::string t = small + "/font.otf";
        {
            LIB_Save_File first(t);
            if (!save(first, "old"))
                return 3;
        }
        LIB_Save_File w(t);
        if (save(w, std::string(200000, 'x')))
            return 1;
        if (w.Reason() != "No space left on device")
            return 2;
        if (velmotest::readFile(t) != "old")
            return 4;
        return entries(small) == std::vector<std::string>{"font.otf"} ? 0 : 5;
    });
    if (status == 77)
        GTEST_SKIP() << "no file system of its own here";
    EXPECT_EQ(status, 0);
}

TEST_F(LibSave, KeptStreamFollowsTheNewFile)
{
    ASSERT_TRUE(velmotest::writeFile(target, "old"));
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    LIB_Save_File w(target);
    ASSERT_TRUE(w.Open());
    std::fputs("0123456789", w.File());
    ASSERT_EQ(std::fseek(w.File(), 2, SEEK_SET), 0);
    std::fputs("ab", w.File());
    ASSERT_EQ(std::fseek(w.File(), 0, SEEK_SET), 0);
    char back[5] = {};
    ASSERT_EQ(std::fread(back, 1, 4, w.File()), 4u);
    EXPECT_STREQ(back, "01ab");
    FILE *kept = w.Commit_Keep_Open();
    ASSERT_NE(kept, nullptr) << w.Failure();
    EXPECT_EQ(std::ftell(kept), 10);
    std::fputs("!", kept);
    ASSERT_EQ(std::fclose(kept), 0);
    EXPECT_EQ(velmotest::readFile(target), "01ab456789!");
    EXPECT_EQ(modeOf(target), 0640u);
    EXPECT_EQ(entries(dir), std::vector<std::string>{"font.otf"});
}

TEST_F(LibSave, NoReplaceRefusesATakenName)
{
    LIB_Save_File w(target);
    w.Set_No_Replace(true);
    ASSERT_TRUE(w.Open());
    ASSERT_TRUE(velmotest::writeFile(target, "taken meanwhile"));
    std::fputs("new", w.File());
    EXPECT_FALSE(w.Commit());
    EXPECT_EQ(w.Reason(), "File exists");
    EXPECT_EQ(velmotest::readFile(target), "taken meanwhile");
    EXPECT_EQ(entries(dir), std::vector<std::string>{"font.otf"});
    ASSERT_EQ(unlink(target.c_str()), 0);
    LIB_Save_File n(target);
    n.Set_No_Replace(true);
    EXPECT_TRUE(save(n, "new"));
    EXPECT_EQ(velmotest::readFile(target), "new");
}

TEST_F(LibSave, FolderCommitKeepPartialAndFailures)
{
    const std::string be = dir + "/font.be";
    ASSERT_TRUE(velmotest::writeFile(be, "old"));
    ASSERT_EQ(chmod(be.c_str(), 0604), 0);
    {
        LIB_Save_Folder f(be);
        ASSERT_TRUE(f.Open());
        EXPECT_EQ(f.Path().substr(f.Path().size() - 8), "/font.be");
        ASSERT_TRUE(velmotest::writeFile(f.Path(), "whole"));
        ASSERT_TRUE(velmotest::writeFile(f.Path() + ".lock", "side file"));
        EXPECT_TRUE(f.Commit()) << f.Failure();
    }
    EXPECT_EQ(velmotest::readFile(be), "whole");
    EXPECT_EQ(modeOf(be), 0604u);
    EXPECT_EQ(entries(dir), std::vector<std::string>{"font.be"});
    // A partial file goes beside the target under a new name of the same kind.
    std::string kept;
    {
        LIB_Save_Folder f(be);
        ASSERT_TRUE(f.Open());
        ASSERT_TRUE(velmotest::writeFile(f.Path(), "part"));
        ASSERT_TRUE(f.Keep_Partial(kept)) << f.Failure();
    }
    EXPECT_EQ(velmotest::readFile(be), "whole");
    ASSERT_EQ(kept.rfind(dir + "/font-partial-", 0), 0u) << kept;
    EXPECT_EQ(kept.substr(kept.size() - 3), ".be");
    EXPECT_EQ(velmotest::readFile(kept), "part");
    EXPECT_EQ(entries(dir).size(), 2u);
    ASSERT_EQ(unlink(kept.c_str()), 0);
    // Nothing written, a failed sync, a folder that refuses: the target stays.
    {
        LIB_Save_Folder f(be);
        ASSERT_TRUE(f.Open());
        EXPECT_FALSE(f.Commit());
        EXPECT_EQ(f.Failure(), "file \"" + be + "\" not written: No such file or directory");
    }
    {
        LIB_Save_Folder f(be);
        ASSERT_TRUE(f.Open());
        ASSERT_TRUE(velmotest::writeFile(f.Path(), "new"));
        LIB_Save_Set_Hooks({nullptr, nullptr, nullptr, failingSync, nullptr});
        EXPECT_FALSE(f.Commit());
        LIB_Save_Set_Hooks(LIB_Save_Hooks{});
        EXPECT_EQ(f.Reason(), "Input/output error");
    }
    {
        LIB_Save_Set_Hooks({nullptr, readOnlyFolderDir, nullptr, nullptr, nullptr});
        LIB_Save_Folder f(be);
        EXPECT_FALSE(f.Open());
        LIB_Save_Set_Hooks(LIB_Save_Hooks{});
        EXPECT_EQ(f.Reason(), "Read-only file system");
        // A writer given the path fails on its own.
        EXPECT_FALSE(velmotest::writeFile(f.Path(), "x"));
    }
    EXPECT_EQ(velmotest::readFile(be), "whole");
    EXPECT_EQ(entries(dir), std::vector<std::string>{"font.be"});
}

// What a save killed before its commit left beside the target (a new file
// of the writer's pattern, a private folder with its file) goes at the
// next save of that target; files of another target, newer ones, a
// user's own names (anything without the writers' ".velmo-" mark, random
// letters too), a folder holding a folder or more than one file, and one
// whose file is newer stay. A failed save leaves nothing either.
TEST_F(LibSave, AnInterruptedSavesLeftoversGoAtTheNextSave)
{
    const std::string second = dir + "/second.otf", third = dir + "/third.be";
    for (const std::string &t : {target, second, third})
        ASSERT_TRUE(velmotest::writeFile(t, "old"));
    auto age = [](const std::string &path, time_t by) {
        const timespec when[2] = {{time(nullptr) + by, 0}, {time(nullptr) + by, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), when, AT_SYMLINK_NOFOLLOW), 0) << path;
    };
    const std::vector<std::string> files = {".font.otf.velmo-Ab12Cd", ".second.otf.velmo-x9Y8z7",
                                            ".third.be.velmo-QQ77rr",  ".other.otf.velmo-Ab12Cd",
                                            ".font.otf.backup",        ".font.otf.velmo-backup",
                                            ".font.otf.Ab12Cd",        ".font.otf.velmo-Zz9Yy8"};
    for (const std::string &f : files)
        ASSERT_TRUE(velmotest::writeFile(dir + "/" + f, std::string(100000, 'p')));
    const std::string folder = dir + "/.font.otf.velmo-Qw3Er5", nested = dir + "/.font.otf.velmo-Nn0Mm1";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_TRUE(velmotest::writeFile(folder + "/font.otf", "partial"));
    ASSERT_EQ(mkdir(nested.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((nested + "/inner").c_str(), 0700), 0);
    // A user's folder of that name with their files in it, and a private
    // folder whose file is being written (newer than the program).
    const std::string users = dir + "/.font.otf.velmo-Assets", writing = dir + "/.font.otf.velmo-Wr1te5";
    ASSERT_EQ(mkdir(users.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(writing.c_str(), 0700), 0);
    for (const std::string &f : {users + "/sketch.png", users + "/notes.txt", writing + "/font.otf"})
        ASSERT_TRUE(velmotest::writeFile(f, "mine"));
    for (const std::string &f : files)
        age(dir + "/" + f, -3600);
    for (const std::string &p : {folder + "/font.otf", folder, nested, users + "/sketch.png",
                                 users + "/notes.txt", users, writing})
        age(p, -3600);
    age(writing + "/font.otf", 60);
    // Written since the program started: a save in progress elsewhere
    // (a minute ahead: file times lag the clock by a few milliseconds).
    age(dir + "/.font.otf.velmo-Zz9Yy8", 60);
    LIB_Save_File w(target);
    ASSERT_TRUE(save(w, "whole new font")) << w.Failure();
    EXPECT_EQ(velmotest::readFile(target), "whole new font");
    EXPECT_EQ(entries(users), (std::vector<std::string>{"notes.txt", "sketch.png"}));
    EXPECT_EQ(entries(writing), std::vector<std::string>{"font.otf"});
    const std::vector<std::string> after = {
        ".font.otf.Ab12Cd",
        ".font.otf.backup",
        ".font.otf.velmo-Assets",
        ".font.otf.velmo-Nn0Mm1",
        ".font.otf.velmo-Wr1te5",
        ".font.otf.velmo-Zz9Yy8",
        ".other.otf.velmo-Ab12Cd",
        ".second.otf.velmo-x9Y8z7",
        ".third.be.velmo-QQ77rr",
        "font.otf",
        "second.otf",
        "third.be"};
    EXPECT_EQ(entries(dir), after);
    // A save of another target onto a disk that fills up: its leftover
    // goes, and its own new file too.
    g_room = 1000;
    LIB_Save_Set_Hooks({nullptr, nullptr, fullDisk, nullptr, nullptr});
    LIB_Save_File f(second);
    EXPECT_FALSE(save(f, std::string(200000, 'x')));
    LIB_Save_Set_Hooks(LIB_Save_Hooks{});
    EXPECT_EQ(f.Reason(), "No space left on device");
    EXPECT_EQ(velmotest::readFile(second), "old");
    std::vector<std::string> left = after;
    left.erase(std::find(left.begin(), left.end(), ".second.otf.velmo-x9Y8z7"));
    EXPECT_EQ(entries(dir), left);
    // The folder writer clears them too.
    {
        LIB_Save_Folder d(third);
        ASSERT_TRUE(d.Open());
        ASSERT_TRUE(velmotest::writeFile(d.Path(), "from the folder"));
        EXPECT_TRUE(d.Commit()) << d.Failure();
    }
    EXPECT_EQ(velmotest::readFile(third), "from the folder");
    left.erase(std::find(left.begin(), left.end(), ".third.be.velmo-QQ77rr"));
    EXPECT_EQ(entries(dir), left);
}

// A batch: files committed without syncing, left to one sync of the folder
// at its end (LIB_Save_Sync; its run on a real folder costs a sync of the
// whole file system, which the SVG batch export's test pays).
TEST_F(LibSave, BatchCommitsWithoutSyncing)
{
    static int syncs;
    syncs = 0;
    LIB_Save_Set_Hooks({nullptr, nullptr, nullptr, [](int fd) {
                            ++syncs;
                            return fsync(fd);
                        },
                        nullptr});
    for (int i = 0; i < 5; ++i) {
        LIB_Save_File w(dir + "/g" + std::to_string(i) + ".svg");
        w.Set_Sync(false);
        ASSERT_TRUE(save(w, "glyph"));
    }
    EXPECT_EQ(syncs, 0);
    LIB_Save_File w(dir + "/single.svg");
    ASSERT_TRUE(save(w, "glyph"));
    EXPECT_EQ(syncs, 2); // the file and its folder
    LIB_Save_Set_Hooks(LIB_Save_Hooks{});
    EXPECT_EQ(entries(dir).size(), 6u);
    EXPECT_FALSE(LIB_Save_Sync((dir + "/none").c_str()));
    EXPECT_FALSE(LIB_Save_Sync(nullptr));
}

} // namespace

} // namespace test_libsave
} // namespace
