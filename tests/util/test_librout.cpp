// File operations: presence, delete, rename, copy, folders, search, spawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "lib_rout.h"
#include "testfonts.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_librout {

namespace {

// The fixture adds nothing of its own; it puts each test below between the set-up and tear-down of
// the base class.
class LibRout : public VMBalanced
{
};

// The null test comes first because a std::string must not be built from a null body. The length
// is passed on, so the copy does not depend on a closing NUL.
std::string S(const Varying &v) { return v.Body() ? std::string(v.Body(), static_cast<size_t>(v.Length())) : ""; }
Varying V(const std::string &s) { return Varying(s.c_str()); }

TEST_F(LibRout, PresenceDeleteAndRename)
{
    const std::string dir = velmotest::tempDir();
    ASSERT_TRUE(velmotest::writeFile(dir + "/a.eps", "x"));
    Varying result;
    // The second name fills in what the first lacks: "a" with "/default.eps" in the folder gives
    // the folder, then "a", then ".eps".
    EXPECT_EQ(LIB_FilePresent(result, Varying("a"), V(dir + "/default.eps")), 1);
    EXPECT_EQ(S(result), dir + "/a.eps");
    // The full name is handed back even when no such file exists.
    EXPECT_EQ(LIB_FilePresent(result, Varying("b"), V(dir + "/default.eps")), 0);
    EXPECT_EQ(S(result), dir + "/b.eps");

    EXPECT_EQ(LIB_Rename_File(V(dir + "/a.eps"), V(dir + "/c.eps")), 1);
    EXPECT_EQ(access((dir + "/c.eps").c_str(), F_OK), 0);
    EXPECT_EQ(LIB_Rename_File(V(dir + "/missing"), V(dir + "/d")), 1); // failure is not reported
    EXPECT_EQ(LIB_Delete_File(Varying("c"), V(dir + "/x.eps")), 1);
    EXPECT_NE(access((dir + "/c.eps").c_str(), F_OK), 0);
    // Deleting a file already gone gives 1 as well, so only the access check above proves the
    // deletion.
    EXPECT_EQ(LIB_Delete_File(Varying("c"), V(dir + "/x.eps")), 1);
}

TEST_F(LibRout, CopyGivesIdenticalBytesAcrossChunks)
{
    const std::string dir = velmotest::tempDir();
    // The sizes lie on and around 1024; 3000 is two blocks of 1024 and a rest of 952. It must stay
    // last, since the size check after the failed copies counts on it.
    for (size_t size : {size_t(0), size_t(1), size_t(1023), size_t(1024), size_t(1025), size_t(3000)}) {
        std::string bytes(size, '\0');
        // As 131 is odd, the bytes take all 256 values, NUL among them, before they repeat: 7,
        // 138, 13 and so on.
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 131 + 7) & 255);
        ASSERT_TRUE(velmotest::writeFile(dir + "/src.bin", bytes));
        ASSERT_TRUE(velmotest::writeFile(dir + "/dst.bin", std::string(5000, 'z'))); // truncated by the copy
        EXPECT_EQ(LIB_Copy_File(Varying("src"), V(dir + "/x.bin"), Varying("dst"), V(dir + "/y.bin")), 1);
        EXPECT_EQ(velmotest::readFile(dir + "/dst.bin"), bytes) << size;
    }
    struct stat st;
    ASSERT_EQ(stat((dir + "/dst.bin").c_str(), &st), 0);
    // The mask can be read only by setting one, so it is put back at once. With a mask of 022 the
    // expected mode is 0644.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);
    // A missing source or an unwritable destination: 0, and the target stays.
    EXPECT_EQ(LIB_Copy_File(V(dir + "/none"), Varying(), V(dir + "/dst.bin"), Varying()), 0);
    EXPECT_EQ(LIB_Copy_File(V(dir + "/src.bin"), Varying(), V(dir + "/no/such/dir/f"), Varying()), 0);
    EXPECT_EQ(velmotest::readFile(dir + "/dst.bin").size(), 3000u);
    // No temporary file is left beside the target.
    int entries = 0;
    intptr_t context = 0;
    Varying found;
    // The low bit of the status means a name was found. The dot after "dst.bin" keeps the target
    // itself out of the count.
    while (LIB_Find_File(V(dir + "/*"), found, context, Varying()) & 1)
        if (S(found).find("dst.bin.") != std::string::npos)
            ++entries;
    EXPECT_EQ(entries, 0);
}

TEST_F(LibRout, NewFolderHasNoSetIdOrStickyBits)
{
    const std::string dir = velmotest::tempDir();
    // With a mask of 022 the folder would show 0755 and hide which mode was asked for. The old
    // mask returns before the first ASSERT, which could leave the test early.
    const mode_t old = umask(0);
    EXPECT_EQ(LIB_Create_Dir(V(dir + "/new")), 1);
    umask(old);
    struct stat st;
    ASSERT_EQ(stat((dir + "/new").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07000, 0u);
    EXPECT_EQ(st.st_mode & 0777, 0777u);
    EXPECT_EQ(LIB_Create_Dir(V(dir + "/new")), 0); // exists
    // The parent "a" does not exist, and missing parents are not made.
    EXPECT_EQ(LIB_Create_Dir(V(dir + "/a/b")), 0);
}

TEST_F(LibRout, FindWalksMatchingNames)
{
    const std::string dir = velmotest::tempDir();
    // Four of these must not match "*.eps": another extension, a further suffix, a name without
    // the dot, and upper case.
    for (const char *n : {"a.eps", "b.eps", "c.ps", "d.eps.bak", "eps", "e.EPS"})
        ASSERT_TRUE(velmotest::writeFile(dir + "/" + n, "x"));
    std::set<std::string> found;
    intptr_t context = 0;
    Varying name;
    int calls = 0;
    // The context carries the search from call to call: it is nonzero while names come and zero
    // again after the call that finds none.
    while (LIB_Find_File(Varying("*.eps"), name, context, V(dir + "/")) & 1) {
        found.insert(S(name));
        EXPECT_NE(context, 0);
        ASSERT_LT(++calls, 10);
    }
    EXPECT_EQ(context, 0);
    EXPECT_EQ(found, (std::set<std::string>{dir + "/a.eps", dir + "/b.eps"}));

    // Ended early, and with no matching file at all.
    EXPECT_EQ(LIB_Find_File(Varying("%.ps"), name, context, V(dir + "/")), 1);
    EXPECT_EQ(S(name), dir + "/c.ps");
    // A search left before its last name still holds its context, so it has to be ended by hand.
    EXPECT_EQ(LIB_Find_File_End(context), 1);
    EXPECT_EQ(context, 0);
    const std::string empty = velmotest::tempDir();
    EXPECT_EQ(LIB_Find_File(Varying("*.eps"), name, context, V(empty + "/")), 0);
    EXPECT_EQ(context, 0);
    EXPECT_EQ(LIB_Find_File(V(empty + "/missing/*.eps"), name, context, Varying()), 0);
    EXPECT_EQ(context, 0);
}

TEST_F(LibRout, SpawnRunsWordsWithoutAShell)
{
    const std::string dir = velmotest::tempDir();
    EXPECT_EQ(LIB_Spawn(Varying("true")), 0);
    EXPECT_EQ(LIB_Spawn(Varying("false")), 1);
    EXPECT_EQ(LIB_Spawn(Varying("sh -c exit 3")), 0);  // $0 is 3, the script "exit"
    EXPECT_NE(LIB_Spawn(Varying("sh -c \"exit 3\"")), 3); // no quoting: the script is "\"exit"
    // Shell syntax is not interpreted: the ";" and "touch" are arguments of echo.
    EXPECT_EQ(LIB_Spawn(V("echo x ; touch " + dir + "/made")), 0);
    EXPECT_NE(access((dir + "/made").c_str(), F_OK), 0);
    // The two blanks part the words once; an empty word between them would make touch fail.
    EXPECT_EQ(LIB_Spawn(V("touch  " + dir + "/made2")), 0);
    EXPECT_EQ(access((dir + "/made2").c_str(), F_OK), 0);
    testing::internal::CaptureStderr();
    // A program that cannot be started gives -1, apart from the exit status of one that ran.
    EXPECT_EQ(LIB_Spawn(Varying("velmo-no-such-program-here")), -1);
    EXPECT_EQ(LIB_Spawn(Varying("   ")), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("COM write Buffer Error : ", 0), 0u) << err;
}

TEST_F(LibRout, NoSymbols)
{
    Varying value("old");
    // The call reports success yet empties the old value, even for a name that the environment
    // commonly holds.
    EXPECT_EQ(LIB_Get_Symbol(Varying("HOME"), value), 1);
    EXPECT_EQ(value.Length(), 0);
}

} // namespace

} // namespace test_librout
} // namespace
