// Damaged copies of real GDEF and BASE tables and of built COLR and CPAL
// tables: every reader either refuses them or gives a model that the flat
// builds, writers and releases handle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "libmessages.h"
#include "fuzzseed.h"
#include "bebytes.h"
#include "fonttables.h"
#include "mutate.h"
#include "ttbase.h"
#include "ttcolr.h"
#include "ttcpal.h"
#include "ttgdef.h"
#include "ttutil.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttlayoutdamaged {

using velmotest::HeapBytes;

namespace {

// A few random bytes changed, half the time near the start, sometimes the
// table cut short.
template <typename F> void mutate(const std::string &orig, int rounds, F check)
{
    velmotest::Mutation how;
    how.seed = 12345;
    how.rounds = rounds;
    how.maxChanges = 4;
    how.front = 256;
    how.cutEvery = 5;
    velmotest::mutate(orig, how, [&](const uint8_t *p, uint32_t n, int) { check(p, n); });
}

TEST(LayoutDamaged, Gdef)
{
    std::string t = velmotest::fontTable(velmotest::fontPath("FreeSansBold.otf"), "GDEF");
    ASSERT_FALSE(t.empty());
    velmotest::LibMessages libOut1;
    int read = 0, refused = 0;
    mutate(t, 300, [&](const uint8_t *p, uint32_t n) {
        SfntGDEFData *d = nullptr;
        int16_t st = SfntExtIntGDEFSimple(p, n, &d);
        ++(st ? refused : read);
        EXPECT_TRUE(st == 0 || st == TT_SYNTAX_ERR || st == TT_NO_MEM_AVAIL) << st;
        EXPECT_EQ(st != 0, d == nullptr);
        SfntFreeIntGDEFSimple(&d);
    });
    libOut1.take();
    EXPECT_GT(read, 20);
    EXPECT_GT(refused, 20);
}

// Ligatures sharing one caret list read; thousands of ligatures naming one
// list of thousands of carets are refused instead of read again for each.
TEST(LayoutDamaged, GdefSharedCaretLists)
{
    auto shared = [](unsigned ligs, unsigned carets) {
        velmotest::BE b;
        b.u32(0x00010000).u16(0).u16(0).u16(12).u16(0);
        unsigned lg = 4 + 2 * ligs, cov = lg + 2 + 2 * carets + 4;
        b.u16(cov).u16(ligs);
        for (unsigned i = 0; i < ligs; i++)
            b.u16(lg);
        b.u16(carets);
        for (unsigned i = 0; i < carets; i++)
            b.u16(2 + 2 * carets); // all carets: the one value after the list
        b.u16(1).u16(100);
        b.u16(2).u16(1).u16(0).u16(ligs - 1).u16(0);
        return b;
    };
    velmotest::BE few = shared(3, 500), many = shared(16000, 8000);
    velmotest::fuzzTableSeed("gdef_shared_carets", "rGdef", 0, few.s);
    velmotest::fuzzTableSeed("gdef_shared_carets_many", "rGdef", 0, shared(2000, 500).s);
    velmotest::LibMessages libOut2;
    SfntGdefTable *g = nullptr;
    HeapBytes f(few.s, few.s.size()), m(many.s, many.s.size());
    EXPECT_EQ(SfntExtIntGdef(f.p, &g, f.n), 0);
    SfntFreeIntGdef(&g);
    EXPECT_EQ(SfntExtIntGdef(m.p, &g, m.n), TT_SYNTAX_ERR);
    SfntFreeIntGdef(&g);
    libOut2.take();
}

TEST(LayoutDamaged, Base)
{
    std::string ttc = velmotest::fontPath("NotoSansCJK-Regular.ttc");
    ASSERT_FALSE(ttc.empty());
    std::string t = velmotest::fontTable(ttc, "BASE");
    ASSERT_FALSE(t.empty());
    velmotest::LibMessages libOut3;
    int read = 0, refused = 0;
    mutate(t, 300, [&](const uint8_t *p, uint32_t n) {
        TTBaseTable *b = nullptr;
        int16_t st = SfntExtIntBaseFlat(p, &b, n);
        ++(st ? refused : read);
        EXPECT_TRUE(st == 0 || st == TT_SYNTAX_ERR) << st;
        if (b) {
            uint8_t *out = nullptr;
            uint32_t len = 0;
            int16_t w = SfntIntExtBaseFlat(b, &out, &len);
            if (!w) {
                // What is written reads back.
                TTBaseTable *again = nullptr;
                EXPECT_EQ(SfntExtIntBaseFlat(out, &again, len), 0);
                SfntFreeIntBaseFlat(&again);
            }
            free(out);
        }
        SfntFreeIntBaseFlat(&b);
    });
    libOut3.take();
    EXPECT_GT(read, 20);
    EXPECT_GT(refused, 20);
}

TEST(LayoutDamaged, ColrAndCpal)
{
    velmotest::BE c;
    c.u16(0).u16(3).u32(14).u32(32).u16(5);
    c.u16(1).u16(0).u16(2).u16(2).u16(2).u16(1).u16(3).u16(3).u16(2);
    for (int i = 0; i < 5; ++i)
        c.u16(10 + i).u16(i % 2);
    mutate(c.s, 300, [](const uint8_t *p, uint32_t n) {
        SfntColrTable2 *t = nullptr;
        if (SfntExtIntColr2(p, &t, n) == 0) {
            uint8_t *out = nullptr;
            uint32_t len = 0;
            EXPECT_EQ(SfntIntExtColr2(t, &out, &len), 0);
            free(out);
        }
        SfntFreeIntColr2(&t);
    });
    velmotest::BE p;
    p.u16(0).u16(2).u16(2).u16(4).u32(16).u16(0).u16(2);
    for (int i = 0; i < 4; ++i)
        p.u32(0x10203040u + i);
    mutate(p.s, 300, [](const uint8_t *q, uint32_t n) {
        SfntCpalTable2 *t = nullptr;
        if (SfntExtIntCpal2(q, &t, n) == 0) {
            uint8_t *out = nullptr;
            uint32_t len = 0;
            int16_t st = SfntIntExtCpal2(t, &out, &len);
            EXPECT_TRUE(st == 0 || st == TT_SYNTAX_ERR);
            free(out);
        }
        SfntFreeIntCpal2(&t);
    });
}

} // namespace

} // namespace test_ttlayoutdamaged
} // namespace
