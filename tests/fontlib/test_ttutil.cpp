#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "libmessages.h"
#include "ttcmap.h"
#include "ttcursor.h"
#include "ttutil.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttutil {

TEST(TtUtil, Tags)
{
    char buf[5];
    EXPECT_STREQ(int32ToStr(0x4F532F32, buf), "OS/2");
    EXPECT_EQ((uint32_t)strToInt32("cvt"), 0x63767420u);
    EXPECT_EQ((uint32_t)strToInt32("kernel"), 0x6B65726Eu);
    EXPECT_EQ((uint32_t)strToInt32(nullptr), 0x20202020u);
    EXPECT_EQ((uint16_t)strToInt16("a"), 0x6120u);
    EXPECT_EQ((uint32_t)int32TagToLower(strToInt32("OS/2")), (uint32_t)strToInt32("os/2"));
    EXPECT_EQ(uint32TagCompare(strToInt32("Abcd"), strToInt32("abcd"), 0), 0x41 - 0x61);
    EXPECT_EQ(uint32TagCompare(strToInt32("Abcd"), strToInt32("abcd"), 1), 0x41 - 0x61);
    EXPECT_LT(uint32TagCompare(strToInt32("DFLT"), strToInt32("arab"), 1), 0);
    EXPECT_EQ(uint32TagCompare(5, 5, 1), 0);
    uint8_t b[4];
    int32ToChar4((int32_t)0x6B65726E, b);
    EXPECT_EQ(memcmp(b, "kern", 4), 0);
    EXPECT_EQ(char4ToInt32(b), 0x6B65726E);
    int16ToChar2(-2, b);
    EXPECT_EQ(char2ToInt16(b), -2);
    EXPECT_TRUE(int32Printable(strToInt32("OS/2")));
    EXPECT_FALSE(int32Printable(0x41414101));
}

TEST(TtUtil, FixedPoint)
{
    EXPECT_EQ(DoubleToF2Dot14(1.0), 16384);
    EXPECT_EQ(DoubleToF2Dot14(5.0), 32767);
    EXPECT_EQ(DoubleToF2Dot14(-3.0), -32768);
    EXPECT_EQ(DoubleToF2Dot14(-0.00001), 0);
    EXPECT_EQ(DoubleToFixed(1.5), 98304);
    EXPECT_EQ(DoubleToFixed(40000.0), 0x7FFFFFFF);
    EXPECT_EQ(DoubleToFixed(std::nan("")), 0);
    EXPECT_EQ(DoubleToF2Dot14(std::nan("")), 0);
    EXPECT_EQ(DoubleToF2Dot14(-1e300), -32768);
    EXPECT_EQ(DoubleToFixed(-40000.0), (Fixed)0x80000000);
    double d = 0;
    fixed2double(-1, &d);
    EXPECT_DOUBLE_EQ(d, -1.0 / 65536);
    EXPECT_DOUBLE_EQ(FixedToDouble(-98304), -1.5);
    EXPECT_DOUBLE_EQ(F2Dot14ToDouble(-8192), -0.5);
}

TEST(TtUtil, RoundingBitsAndBytes)
{
    EXPECT_EQ(RoundFloatToShort(2.5f), 3);
    EXPECT_EQ(RoundFloatToShort(-2.5f), -3);
    EXPECT_EQ(RoundFloatToShort(-0.4f), 0);
    EXPECT_EQ(RoundFloatToLong(100000.5f), 100001);
    EXPECT_EQ(bitestc(0x8000, 15), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(bitestc(1, 16), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "btest : Bad bitnumber : 16\n");
    char s[] = "  a b  c ";
    blkwegc(s);
    EXPECT_STREQ(s, "abc");
    EXPECT_EQ(ShortToSignedChar(-1), 0xFF);
    EXPECT_EQ(ShortToSignedChar(-200), 0xB8);
    EXPECT_EQ(ShortToSignedChar(200), 0xC8);

    uint8_t buf[8];
    uint8_t *p = ShortIntoCharArray(-300, buf);
    p = FloatIntoCharArray(1.25f, p);
    EXPECT_EQ(p, buf + 6);
    EXPECT_EQ(TwoByteIntoShort(buf), -300);
    ShortTimesFactToCharArray(buf, 1.5f, buf);
    EXPECT_EQ(TwoByteIntoShort(buf), -450);
    int32_t l;
    LongIntoCharArray(123456789, buf);
    LongOutOfCharArray(&l, buf);
    EXPECT_EQ(l, 123456789);

    int8_t k[] = {3, -1, 3, 0};
    int8_t v[] = {'a', 'b', 'c', 'd'};
    SortCharArray(k, v, 4);
    EXPECT_EQ(std::string((char *)v, 4), "bdac"); // stable: a before c
}

TEST(TtCursor, BoundsAreSticky)
{
    const uint8_t data[] = {0x00, 0x01, 0xFF, 0xFE, 0x12, 0x34, 0x56};
    TTCursor c(data, sizeof data);
    EXPECT_EQ(c.u16(), 1);
    EXPECT_EQ(c.s16(), -2);
    EXPECT_EQ(c.u24(), 0x123456u);
    EXPECT_TRUE(c.ok());
    EXPECT_EQ(c.u8(), 0); // past the end
    EXPECT_FALSE(c.ok());
    EXPECT_EQ(c.status(), TT_SYNTAX_ERR);

    TTCursor d(data, sizeof data);
    EXPECT_FALSE(d.fits(0x80000000u, 0x10)); // no overflow
    TTCursor e(data, sizeof data);
    TTCursor s = e.sub(4, 2);
    EXPECT_EQ(s.u16(), 0x1234);
    EXPECT_EQ(s.u8(), 0);
    EXPECT_FALSE(s.ok());
    EXPECT_FALSE(e.sub(6, 2).ok());
    EXPECT_EQ(e.u32at(3), 0xFE123456u);
    EXPECT_TRUE(e.ok());
    EXPECT_EQ(e.u32at(4), 0u);
    EXPECT_FALSE(e.ok());
}

// Fields whose size the table gives are stored in host order.
TEST(TtCursor, HostOrderFields)
{
    const uint8_t data[] = {0xAB, 0x12, 0x34, 0xDE, 0xAD, 0xBE, 0xEF, 0x01};
    TTCursor c(data, sizeof data);
    uint8_t b = 0;
    uint16_t h = 0;
    uint32_t w = 0;
    EXPECT_TRUE(c.hostField(&b, 1));
    EXPECT_TRUE(c.hostField(&h, 2));
    EXPECT_TRUE(c.hostField(&w, 4));
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(h, 0x1234);
    EXPECT_EQ(w, 0xDEADBEEFu);
    h = 7;
    EXPECT_FALSE(c.hostField(&h, 2)); // one byte left: 0 stored
    EXPECT_EQ(h, 0);
    TTCursor d(data, sizeof data);
    uint8_t three[3] = {};
    EXPECT_FALSE(d.hostField(three, 3));
    EXPECT_EQ(d.badAt, 0u);
}

// One budget per read: set by the top cursor from the table length, shared by
// every sub cursor and copy; a cursor without one gets its own in a scope.
TEST(TtCursor, BudgetIsSharedBySubCursors)
{
    uint8_t data[100] = {};
    TTTableCursor top(data, sizeof data, TTBudgetRule{2, 50}); // 250 bytes
    TTCursor a = top.sub(10), b = a.sub(20);
    EXPECT_TRUE(a.spend(100));
    EXPECT_TRUE(b.spend(100));
    TTCursor copy = top;
    EXPECT_TRUE(copy.spend(50));
    EXPECT_EQ(top.state->left, 0u);
    EXPECT_FALSE(top.spend(1));
    EXPECT_FALSE(a.spend(0)); // overspent stays overspent

    TTCursor plain(data, sizeof data);
    EXPECT_FALSE(plain.spend(1)); // no budget: nothing may be spent
    {
        TTBudgetScope scope(plain, TTBudgetRule{1, 0});
        EXPECT_TRUE(plain.sub(50).spend(60));
        EXPECT_FALSE(plain.spend(41));
    }
    EXPECT_EQ(plain.state, nullptr);
}

// The read state keeps the table offset of the first read that failed, also
// when it failed in a sub cursor.
TEST(TtCursor, FirstFailedReadOffset)
{
    uint8_t data[40] = {};
    TTTableCursor top(data, sizeof data);
    TTCursor s = top.sub(30);
    EXPECT_EQ(s.origin, 30u);
    s.skip(8);
    s.u32(); // needs 4 bytes at 38
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.badAt, 38u);
    EXPECT_TRUE(top.ok());
    EXPECT_TRUE(top.own.failed);
    EXPECT_EQ(top.own.failAt, 38u);
    top.u16at(39); // a later failure does not replace the first
    EXPECT_EQ(top.badAt, 39u);
    EXPECT_EQ(top.own.failAt, 38u);
    EXPECT_FALSE(top.sub(41).ok());
}

// Every message goes to one procedure: routine notes with no offset, a failed
// read with the table offset of its first failed read and an empty text.
TEST(TtMessages, OneProcedureWithTheOffsetOfTheFirstFailedRead)
{
    velmotest::LibMessages m;
    ttMessage("note %d\n", 7);
    std::string longer(2000, 'x');
    ttMessage("%s\n", longer.c_str());
    EXPECT_EQ(m.take(), "note 7\n" + longer + "\n");
    EXPECT_TRUE(m.failedAt.empty());
    {
        const uint8_t data[6] = {0, 1, 2, 3, 4, 5};
        TTTableCursor c(data, sizeof data);
        TTCursor s = c.sub(2);
        s.u16();
        s.u32(); // 4 bytes at 4: past the end
        c.u16();
    }
    ASSERT_EQ(m.failedAt.size(), 1u);
    EXPECT_EQ(m.failedAt[0], 4u);
    EXPECT_EQ(m.take(), "");
    // A real reader: a cmap whose second encoding record is cut off.
    const uint8_t cmap[] = {0, 0, 0, 2, 0, 3, 0, 1, 0, 0, 0, 20, 0, 3};
    SfntCmapTable *t = nullptr;
    EXPECT_EQ(SfntExtIntCmapRaw(cmap, &t, sizeof cmap), TT_SYNTAX_ERR);
    EXPECT_EQ(t, nullptr);
    ASSERT_EQ(m.failedAt.size(), 2u);
    EXPECT_EQ(m.failedAt[1], 4u); // the records do not fit behind the header
}

} // namespace test_ttutil
} // namespace
