// Reading a file a user named: a regular file within the limit is read; a
// folder, a FIFO without a writer, an endless device, a missing file and a
// file above the limit are refused at once, each with its reason, by the
// check, the open, the stream and the whole-file read alike.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "lib_input.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_libinput {

using namespace velmotest;

// A read that blocks would hold the test for ever: the alarm ends the
// program instead, which fails it.
struct HangGuard
{
    HangGuard() { alarm(20); }
    ~HangGuard() { alarm(0); }
};

struct Case
{
    const char *what;
    std::string path;
    int error;           // 0: read
    const char *reason;  // part of the reason
};

std::vector<Case> cases(const std::string &dir)
{
    writeFile(dir + "/ok.txt", "four");
    writeFile(dir + "/big.txt", std::string(100, 'x'));
    mkdir((dir + "/folder").c_str(), 0755);
    mkfifo((dir + "/fifo").c_str(), 0644);
    return {
        {"regular file", dir + "/ok.txt", 0, ""},
        {"missing file", dir + "/gone.txt", ENOENT, "No such file"},
        {"folder", dir + "/folder", EISDIR, "it is a folder, not a regular file"},
        {"FIFO", dir + "/fifo", EINVAL, "it is a FIFO (named pipe), not a regular file"},
        {"endless device", "/dev/zero", EINVAL, "it is a character device, not a regular file"},
        {"above the limit", dir + "/big.txt", EFBIG, "it holds 100 bytes, more than the limit of 64 bytes"},
    };
}

TEST(LibInput, EveryWayRefusesWhatIsNotARegularFileAtOnce)
{
    const std::string dir = tempDir();
    HangGuard guard;
    for (const Case &c : cases(dir)) {
        SCOPED_TRACE(c.what);
        const auto start = std::chrono::steady_clock::now();
        LIB_Input_Status st;
        EXPECT_EQ(LIB_Input_Check(c.path.c_str(), 64, &st), c.error == 0);
        EXPECT_EQ(st.Error, c.error);
        EXPECT_NE(st.Reason.find(c.reason), std::string::npos) << st.Reason;

        LIB_Input_Status so;
        const int fd = LIB_Input_Open(c.path.c_str(), 64, &so);
        EXPECT_EQ(fd >= 0, c.error == 0);
        EXPECT_EQ(so.Error, c.error);
        if (fd >= 0)
            close(fd);
        else
            EXPECT_EQ(errno, c.error);

        LIB_Input_Status sf;
        FILE *f = LIB_Input_Fopen(c.path.c_str(), 64, &sf, "r");
        EXPECT_EQ(f != nullptr, c.error == 0);
        EXPECT_EQ(sf.Error, c.error);
        if (f)
            fclose(f);

        LIB_Input_Status sr;
        std::string bytes = "left over";
        EXPECT_EQ(LIB_Input_Read(c.path.c_str(), 64, bytes, &sr), c.error == 0);
        EXPECT_EQ(sr.Error, c.error);
        EXPECT_EQ(bytes, c.error == 0 ? "four" : "");
        if (c.error) {
            EXPECT_EQ(LIB_Input_Failure(c.path.c_str(), sr), "file \"" + c.path + "\" not read: " + sr.Reason);
        } else {
            EXPECT_EQ(sr.Size, 4u);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 1.0);
    }
}

TEST(LibInput, NoLimitAndEmptyNames)
{
    const std::string dir = tempDir();
    writeFile(dir + "/empty", "");
    std::string bytes;
    LIB_Input_Status st;
    EXPECT_TRUE(LIB_Input_Read((dir + "/empty").c_str(), LIB_INPUT_NO_LIMIT, bytes, &st));
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(st.Size, 0u);
    EXPECT_FALSE(LIB_Input_Check("", LIB_INPUT_NO_LIMIT, &st));
    EXPECT_EQ(st.Error, ENOENT);
    EXPECT_FALSE(LIB_Input_Check(nullptr, LIB_INPUT_NO_LIMIT, nullptr));
    EXPECT_EQ(LIB_Input_Open(nullptr, LIB_INPUT_NO_LIMIT, nullptr), -1);
}

// The hooks stand for a file its user may not read and a folder that takes
// no file (the tests may run as root, whom neither refuses): the reason is
// the system's, and the hooks set back give the system's calls again.
TEST(LibInput, HooksFakeRefusalsAndWritableAsksTheFolder)
{
    const std::string dir = tempDir();
    writeFile(dir + "/file", "four");
    const LIB_Input_Hooks old = LIB_Input_Set_Hooks({[](const char *, int) {
                                                         errno = EACCES;
                                                         return -1;
                                                     },
                                                     [](const char *, int) {
                                                         errno = EROFS;
                                                         return -1;
                                                     }});
    LIB_Input_Status st;
    EXPECT_TRUE(LIB_Input_Check((dir + "/file").c_str(), 64, &st)); // stat alone
    EXPECT_EQ(LIB_Input_Open((dir + "/file").c_str(), 64, &st), -1);
    EXPECT_EQ(st.Error, EACCES);
    EXPECT_EQ(st.Reason, "Permission denied");
    EXPECT_FALSE(LIB_Input_Writable((dir + "/file").c_str(), &st));
    EXPECT_EQ(st.Reason, "Read-only file system");
    LIB_Input_Set_Hooks(old);
    const int fd = LIB_Input_Open((dir + "/file").c_str(), 64, &st);
    EXPECT_GE(fd, 0);
    if (fd >= 0)
        close(fd);
    EXPECT_TRUE(LIB_Input_Writable((dir + "/file").c_str(), &st));
    EXPECT_TRUE(LIB_Input_Writable((dir + "/not/yet/made").c_str(), &st)); // made on the first save
    EXPECT_TRUE(LIB_Input_Writable("relative", &st));
    EXPECT_FALSE(LIB_Input_Writable((dir + "/file/inside").c_str(), &st)); // a file as the folder
    EXPECT_EQ(st.Error, ENOTDIR);
}

} // namespace test_libinput
} // namespace
