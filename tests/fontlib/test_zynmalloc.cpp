#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "testfonts.h"
#include "zynmalloc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_zynmalloc {

TEST(Zynmalloc, ZeroLengthGivesOneZeroByte)
{
    char *p = static_cast<char *>(zynmalloc(0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], 0);
    fifa(&p);
    EXPECT_EQ(p, nullptr);
    fifa(&p); // null stays null
    EXPECT_EQ(p, nullptr);
}

TEST(Memresize, InsertRemoveAndEmpty)
{
    // null block of size 0: offset clamped, five zero bytes
    char *p = static_cast<char *>(memresize(nullptr, 0, 7, 5));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p[i], 0);
    memcpy(p, "abcde", 5);
    p = static_cast<char *>(memresize(p, 5, 2, 2));
    EXPECT_EQ(std::string(p, 7), std::string("ab\0\0cde", 7));
    // remove more than is left after the offset: only the rest goes
    p = static_cast<char *>(memresize(p, 7, 4, -100));
    EXPECT_EQ(std::string(p, 4), std::string("ab\0\0", 4));
    // removing everything leaves a one-byte block
    p = static_cast<char *>(memresize(p, 4, 0, -4));
    ASSERT_NE(p, nullptr);
    // length 0 and size 0: one-byte block
    p = static_cast<char *>(memresize(p, 0, 0, 0));
    ASSERT_NE(p, nullptr);
    free(p);
    // length 0 and a non-zero size: untouched
    char *q = static_cast<char *>(zynmalloc(8));
    EXPECT_EQ(memresize(q, 8, 3, 0), q);
    EXPECT_EQ(memresize(q, 8, 8, -3), q); // removal at the end
    free(q);
    EXPECT_EQ(memresize(nullptr, 4, 0, 1), nullptr);
}

TEST(Fileintobuffer, EmptyMissingAndContent)
{
    std::string dir = velmotest::tempDir();
    std::string empty = dir + "/empty";
    ASSERT_TRUE(velmotest::writeFile(empty, ""));
    char *buf = nullptr;
    int32_t len = -1, status = -1;
    fileintobuffer(empty.c_str(), &buf, &len, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(len, 0);
    ASSERT_NE(buf, nullptr);
    free(buf);

    std::string big(10000, 'x');
    big[9999] = 'y';
    std::string f = dir + "/big";
    ASSERT_TRUE(velmotest::writeFile(f, big));
    buf = nullptr;
    fileintobuffer(f.c_str(), &buf, &len, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(len, 10000);
    EXPECT_EQ(std::string(buf, 10000), big);
    free(buf);

    testing::internal::CaptureStderr();
    fileintobuffer((dir + "/none").c_str(), &buf, &len, &status);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, ">>> ERROR: Cannot open " + dir + "/none: No such file or directory\n");
}

static std::vector<std::string> lines(const std::string &bytes, int n)
{
    FILE *f = fmemopen(const_cast<char *>(bytes.data()), bytes.size(), "rb");
    std::vector<std::string> out;
    std::vector<char> buf(n + 1);
    for (int i = 0; i < 10; ++i) {
        char *r = zynfgets(buf.data(), n, f);
        if (!r)
            break;
        out.emplace_back(r);
    }
    fclose(f);
    return out;
}

TEST(Zynfgets, LineEnds)
{
    struct Case {
        std::string in;
        int n;
        std::vector<std::string> out;
    } cases[] = {
        {"a\r\nb\rc\nd", 100, {"a\n", "b\n", "c\n", "d"}},
        {"a\n\rb", 100, {"a\n", "\n", "b"}},
        {"abc\n", 4, {"abc", "\n"}},
        {"x\r", 100, {"x\n"}},
        {"", 100, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lines(c.in, c.n), c.out) << "input " << c.in;
    // n = 1 reads nothing and gives an empty string
    std::string s = "abc";
    FILE *f = fmemopen(const_cast<char *>(s.data()), s.size(), "rb");
    char b[4] = "zzz";
    EXPECT_EQ(zynfgets(b, 1, f), b);
    EXPECT_STREQ(b, "");
    EXPECT_EQ(fgetc(f), 'a');
    fclose(f);
}

} // namespace test_zynmalloc
} // namespace
