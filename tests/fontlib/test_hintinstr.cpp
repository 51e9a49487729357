// Hint instruction records of container characters: appending, the guarded
// insert, remapping onto another outline and reversed-contour indices.
#include <gtest/gtest.h>

#include <vector>

#include "ttautoh.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_hintinstr {

namespace {

struct Char {
    ZZ_FORMAT *z = AllocFORMAT(2, 20);
    ~Char()
    {
        FreeFORMAT(z);
        free(z);
    }
};

int32_t insert(ZZ_FORMAT *z, int16_t code, std::vector<int16_t> w, int32_t points = 20)
{
    w.resize(4, 0);
    int32_t st = -1;
    insinsbe_stripped(z, &points, w.data(), &code, &st);
    return st;
}

} // namespace

TEST(HintInstr, GuardedInsert)
{
    Char c;
    ASSERT_TRUE(c.z);
    struct Case {
        int16_t code;
        std::vector<int16_t> w;
        int32_t st;
    } cases[] = {
        {5, {3, 7, -1}, 0},    {5, {3, 8, -1}, 998},  // same first point: a duplicate
        {5, {4, -1, -1}, 998}, {5, {4, 20, -1}, 998}, // second point missing or outside
        {5, {4, 19, -2}, 998}, {5, {20, 1, 0}, 998},  {1, {19, -1}, 0}, // a one-point code ignores word 2
        {0, {1}, 999},         {27, {1}, 999},        {15, {2, -1, 0, 1}, 0},
    };
    for (const Case &k : cases) EXPECT_EQ(k.st, insert(c.z, k.code, k.w)) << k.code << " " << k.w[0];
    EXPECT_EQ(1, c.z->pINSTR[4].usNumOfInstr);
    EXPECT_EQ(7, c.z->pINSTR[4].ausInstr[1]); // the first one stays
    EXPECT_EQ(1, c.z->pINSTR[0].usNumOfInstr);
    EXPECT_EQ(1, c.z->pINSTR[14].usNumOfInstr);
}

TEST(HintInstr, AppendGrowsByOneRecord)
{
    ZZ_FORMAT z;
    InitFORMAT(&z);
    z.pINSTR = nullptr;
    for (uint16_t i = 0; i < 200; ++i) {
        uint16_t rec[3] = {i, (uint16_t)(i + 1), 0xFFFF};
        ASSERT_EQ(0, AppInst(9, rec, &z));
    }
    uint16_t bad[4] = {};
    EXPECT_EQ(0, AppInst(0, bad, &z));
    const ZZ_INSTRUCT &s = z.pINSTR[8];
    EXPECT_EQ(200, s.usNumOfInstr);
    EXPECT_EQ(200, s.usInstrMem);
    for (uint16_t i = 0; i < 200; ++i) {
        EXPECT_EQ(i, s.ausInstr[3 * i]);
        EXPECT_EQ(i + 1, s.ausInstr[3 * i + 1]);
    }
    FreeINSTRUCT(&z.pINSTR);
    EXPECT_EQ(nullptr, z.pINSTR);
}

TEST(HintInstr, RemapAndReversedContours)
{
    Char c;
    uint16_t a[3] = {2, 5, 0xFFFF}, b[3] = {6, 9, 0xFFFF}, d[3] = {1, 3, 0xFFFF}, g[4] = {2, 5, 6, 9};
    ASSERT_EQ(0, AppInst(4, a, c.z));
    ASSERT_EQ(0, AppInst(4, b, c.z));
    ASSERT_EQ(0, AppInst(4, d, c.z));
    ASSERT_EQ(0, AppInst(23, g, c.z));
    // Target point j comes from source point map[j]; source 9 has no image.
    std::vector<int32_t> map = {0, 1, 0x10002, 3, 5, 6, 5};
    ZZ_INSTRUCT *n = nullptr;
    EXPECT_EQ(-1, reinstr(c.z->pINSTR, &n, (int32_t)map.size(), map.data()));
    ASSERT_TRUE(n);
    ASSERT_EQ(2, n[3].usNumOfInstr);
    EXPECT_EQ(2, n[3].ausInstr[0]);
    EXPECT_EQ(4, n[3].ausInstr[1]); // the first target point of source 5
    EXPECT_EQ(0xFFFF, n[3].ausInstr[2]);
    EXPECT_EQ(1, n[3].ausInstr[3]);
    EXPECT_EQ(3, n[3].ausInstr[4]);
    EXPECT_EQ(0, n[22].usNumOfInstr);
    FreeINSTRUCT(&n);
    map.push_back(9);
    EXPECT_EQ(0, reinstr(c.z->pINSTR, &n, (int32_t)map.size(), map.data()));
    EXPECT_EQ(1, n[22].usNumOfInstr);
    FreeINSTRUCT(&n);

    // Contours 0..9 and 10..19, the second reversed.
    std::vector<int16_t> k(20, 13);
    std::vector<float> x(20), y(20);
    for (int i = 0; i < 20; ++i) {
        x[i] = (float)(i % 10 * 10);
        y[i] = (float)(i / 10 * 100);
    }
    k[0] = k[10] = 12;
    integer np = 20, cap = 32, st = 0;
    std::vector<int16_t> kh(32, 0);
    fkhzq_(k.data(), x.data(), y.data(), &np, kh.data(), &cap, &st);
    ASSERT_EQ(0, st);
    int32_t rotated[2] = {0, 1};
    struct Case {
        uint16_t in, out;
    } cases[] = {{12, 17}, {10, 19}, {19, 10}, {5, 5}, {25, 25}};
    for (const Case &q : cases) {
        uint16_t i = q.in;
        correct_index(&i, rotated, kh.data());
        EXPECT_EQ(q.out, i) << q.in;
    }
}

} // namespace test_hintinstr
} // namespace
