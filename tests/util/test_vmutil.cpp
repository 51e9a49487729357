// Memory zones: accounting, zero fill, reallocation, typed forms and reports.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "utiltest.h"
#include "vm_util.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_vmutil {

namespace {

// Checks the memory functions against the global counters Memory_Size, Max_Memory_Size and
// Last_Memory_Size. Other tests move these counters too, so expectations are built from values
// saved or read at run time. The caller states a block's size again when freeing or reallocating
// it, and the accounting relies on that number matching the get. Printed reports are collected by
// an OutputCapture, whose take() returns the text since the previous take(). A failure armed with
// VM_Fail_Get acts on later gets, so the tests that use it end by disarming it.
class VMUtil : public VMBalanced
{
};

// A count of 0 or less is true without reading p, which the reallocation test relies on when
// nothing is left to be filled.
bool All(const void *p, int n, unsigned char v)
{
    for (int i = 0; i < n; ++i)
        if (static_cast<const unsigned char *>(p)[i] != v)
            return false;
    return true;
}

TEST_F(VMUtil, GetAndFreeAccountTheBytesAndThePeak)
{
    const int64_t size = Memory_Size, peak = Max_Memory_Size;
    void *p = VM_Get_VM(100, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(All(p, 100, 0));
    EXPECT_EQ(Memory_Size, size + 100);
    EXPECT_GE(Max_Memory_Size, size + 100);
    VM_Free_VM(100, p, 0);
    EXPECT_EQ(Memory_Size, size);
    // The peak moves only when this get went above an earlier one, so both outcomes are allowed
    // for.
    EXPECT_EQ(Max_Memory_Size, std::max(peak, size + 100));

    // Sizes of 0 or less: no block, no change.
    EXPECT_EQ(VM_Get_VM(0, 0), nullptr);
    EXPECT_EQ(VM_Get_VM(-5, 0), nullptr);
    // p is already freed here: with size 0 it must not be touched. The null block below must not
    // lower the counter despite its size of 8.
    VM_Free_VM(0, p, 0);
    VM_Free_VM(8, nullptr, 0);
    EXPECT_EQ(Memory_Size, size);
}

struct ReallocCase {
    int32_t oldSize, newSize;
    // Leading bytes that must survive, the smaller of the two sizes.
    int kept;
};

TEST_F(VMUtil, ReallocKeepsTheLeadingBytesAndZeroFills)
{
    // An old size of 0 goes in with a null pointer and acts as a plain get; a new size of 0 acts
    // as a free.
    const ReallocCase cases[] = {{8, 4, 4}, {4, 8, 4}, {0, 8, 0}, {8, 8, 8}, {8, 0, 0}};
    for (const ReallocCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.oldSize << " -> " << c.newSize);
        const int64_t size = Memory_Size;
        unsigned char *p = nullptr;
        if (c.oldSize > 0) {
            VM_Get(c.oldSize, p);
            // The values start at 1 so that a kept byte cannot be mistaken for zero fill.
            for (int i = 0; i < c.oldSize; ++i)
                p[i] = static_cast<unsigned char>(i + 1);
        }
        unsigned char *q = static_cast<unsigned char *>(VM_Realloc_VM(c.oldSize, c.newSize, p, 0));
        // size dates from before the first get, so the old block must have left the count: for 4
        // to 8 the sum is 8 more, not 12.
        EXPECT_EQ(Memory_Size, size + c.newSize);
        if (c.newSize <= 0) {
            EXPECT_EQ(q, nullptr);
            // The reallocation to 0 has already given the block back.
            continue;
        }
        ASSERT_NE(q, nullptr);
        for (int i = 0; i < c.kept; ++i)
            EXPECT_EQ(q[i], i + 1);
        EXPECT_TRUE(All(q + c.kept, c.newSize - c.kept, 0));
        VM_Free(c.newSize, q);
        EXPECT_EQ(q, nullptr);
    }
}

TEST_F(VMUtil, TypedFormsStoreAndClearThePointerAndRefuseSizesBeyond32Bits)
{
    double *d = nullptr;
    VM_Get(sizeof(double) * 4, d);
    ASSERT_NE(d, nullptr);
    d[3] = 1.5;
    // Four doubles become eight: d[3] is the last one kept, d[7] lies in the zero-filled part.
    VM_Realloc(sizeof(double) * 4, 8u * sizeof(double), d);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d[3], 1.5);
    EXPECT_EQ(d[7], 0.0);
    VM_Free(8L * static_cast<long>(sizeof(double)), d);
    EXPECT_EQ(d, nullptr);

    const int64_t size = Memory_Size;
    // Starts out non-null, so a refused get has to store the null itself.
    void *p = reinterpret_cast<void *>(1);
    VM_Get(static_cast<unsigned long>(std::numeric_limits<uint32_t>::max()) + 17ul, p); // would be 16 narrowed
    EXPECT_EQ(p, nullptr);
    VM_Get(std::numeric_limits<unsigned int>::max(), p);
    EXPECT_EQ(p, nullptr);
    // Where long has 64 bits, this value cut to 32 would turn into the largest positive size.
    VM_Get(static_cast<long>(std::numeric_limits<int32_t>::min()) - 1, p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Memory_Size, size);
    EXPECT_EQ(VM_Fit_Size(std::numeric_limits<int32_t>::max()), std::numeric_limits<int32_t>::max());
    // The first size that does not fit becomes -1, which as a size yields no block.
    EXPECT_EQ(VM_Fit_Size(static_cast<int64_t>(1) << 31), -1);
}

TEST_F(VMUtil, AppendCopiesBehindTheOldEndAndLeavesTheSize)
{
    void *data = nullptr;
    int32_t size = 0;
    VM_Append("abc", 3, data, size, 0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 0);
    // VM_Append takes size as the old end but does not advance it. Without this step the next text
    // would again go to offset 0.
    size += 3;
    VM_Append("defg", 4, data, size, 0);
    EXPECT_EQ(size, 3);
    size += 4;
    EXPECT_EQ(std::memcmp(data, "abcdefg", 7), 0);
    // Adding 3 to this gives one more than an int32_t holds.
    int32_t huge = std::numeric_limits<int32_t>::max() - 2;
    void *before = data;
    VM_Append("xyz", 3, data, huge, 0); // the sum does not fit: nothing happens
    EXPECT_EQ(data, before);
    VM_Free(size, data);
}

TEST_F(VMUtil, BlockOperations)
{
    char a[8] = "abcdefg", b[8] = {0};
    VM_Move(3, a, b);
    EXPECT_STREQ(b, "abc");
    VM_Move(3, nullptr, b);
    VM_Init(2, b, 'x');
    EXPECT_STREQ(b, "xxc");
    VM_Init(0, b, 'y');
    VM_Clear(3, b);
    EXPECT_TRUE(All(b, 8, 0));
    VM_Clear(3, nullptr);

    char d[6];
    // Copies at most the destination length and fills what remains: 3 characters and 3 dashes
    // here, 6 of 9 characters below. No terminator is written, hence memcmp.
    OTS_Move5(3, "XYZ", '-', 6, d);
    EXPECT_EQ(std::memcmp(d, "XYZ---", 6), 0);
    OTS_Move5(9, "123456789", '-', 6, d);
    EXPECT_EQ(std::memcmp(d, "123456", 6), 0);
    // Overlapping: the source is read before the fill.
    char o[8] = "abcdef";
    // "cde" moves to the front and two dots follow; the f is outside the 5 bytes and stays.
    OTS_Move5(3, o + 2, '.', 5, o);
    EXPECT_EQ(std::memcmp(o, "cde..f", 6), 0);
    char o2[8] = "abcdef";
    // The destination starts one byte behind the source, so a plain forward copy would smear the a
    // over all three places.
    OTS_Move5(3, o2, '.', 5, o2 + 1);
    EXPECT_EQ(std::memcmp(o2, "aabc..", 6), 0);
}

TEST_F(VMUtil, ZonesAreNumbersOnly)
{
    OutputCapture out;
    uint32_t zone = 7;
    EXPECT_EQ(VM_Create_Zone(zone, 4096), 1);
    EXPECT_EQ(zone, 0u);
    zone = 3;
    // Deleting a zone other than 0 returns 0, yet the caller's number is still reset.
    EXPECT_EQ(VM_Delete_Zone(zone), 0);
    EXPECT_EQ(zone, 0u);
    EXPECT_EQ(LIB_Delete_VM_Zone(0), 1);
    EXPECT_EQ(LIB_Delete_VM_Zone(2), 0);
    VM_Verify_Zone(0);
    EXPECT_EQ(out.take(), " VM_Veriy_Zone not implemented \n");
    // The get in zone 5 prints nothing; the one message expected below comes from the free.
    void *p = VM_Get_VM(16, 5);
    VM_Free_VM(16, p, 5);
    EXPECT_EQ(out.take(), "Module VM_UTIL (VM_Free_VM) Zone != 0 not yet implemented \n");
}

TEST_F(VMUtil, ReportsPrintTheCountersAndTheChange)
{
    OutputCapture out;
    // The second figure of a report is the change since the previous report, so this one sets the
    // starting point and its text is thrown away.
    VM_Show_Memory_Size();
    out.take();
    void *p = VM_Get_VM(40, 0);
    VM_Show_Memory_Size();
    const std::string expect = "Used memory by VM_UTIL : " + std::to_string(Memory_Size) + " 40 (max: " +
                               std::to_string(Max_Memory_Size) + ")\n";
    EXPECT_EQ(out.take(), expect);
    VM_Show_Memory_Size();
    EXPECT_EQ(out.take(), "Used memory by VM_UTIL : " + std::to_string(Memory_Size) + " 0 (max: " +
                              std::to_string(Max_Memory_Size) + ")\n");
    VM_Free_VM(40, p, 0);
    LIB_Signal(0);
    LIB_Signal(44);
    EXPECT_EQ(out.take(), "LIB_Signal -> 0\nLIB_Signal -> 44\n");
}

TEST_F(VMUtil, AFailureForTestsComesOnceAtTheCountedGet)
{
    OutputCapture out;
    const int64_t before = Memory_Size;
    // Two gets pass, the third fails, and the fourth works again.
    VM_Fail_Get(2);
    void *a = VM_Get_VM(8, 0), *b = VM_Get_VM(8, 0), *c = VM_Get_VM(8, 0), *d = VM_Get_VM(8, 0);
    EXPECT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(c, nullptr) << "the third get fails";
    EXPECT_NE(d, nullptr) << "once";
    EXPECT_NE(out.take().find("LIB_Signal -> 0\n"), std::string::npos) << "reported as an exhausted heap";
    // Three blocks of 8 bytes; the failed get is not counted.
    EXPECT_EQ(Memory_Size, before + 24);
    for (void *p : {a, b, d})
        VM_Free_VM(8, p, 0);
    VM_Fail_Get(-1);
    void *e = VM_Get_VM(8, 0);
    EXPECT_NE(e, nullptr);
    VM_Free_VM(8, e, 0);
    EXPECT_EQ(Memory_Size, before);
}

// Freed small blocks come back for later gets: each get of a size up to
// and past the kept ones is cleared, holds its size, and is counted; a
// kept block does not stand in for a get that is to fail.
TEST_F(VMUtil, KeptBlocksComeBackClearedAndCounted)
{
    OutputCapture out;
    const int64_t before = Memory_Size;
    for (int size = 1; size <= 600; size += 7) {
        std::vector<void *> dirty;
        for (int k = 0; k < 40; ++k) { // (more than a class keeps)
            void *p = VM_Get_VM(size + k % 3, 0);
            ASSERT_NE(p, nullptr);
            std::memset(p, 0xAB, static_cast<size_t>(size + k % 3));
            dirty.push_back(p);
        }
        for (int k = 0; k < 40; ++k)
            VM_Free_VM(size + k % 3, dirty[static_cast<size_t>(k)], 0);
        EXPECT_EQ(Memory_Size, before);
        for (int k = 0; k < 40; ++k) {
            // Sizes run from size to size + 16, while the freed blocks had at most size + 2 bytes.
            // A kept block may thus be too small for the get and must not be handed out then.
            const int want = size + (k * 5) % 17;
            void *p = VM_Get_VM(want, 0);
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(All(p, want, 0)) << "a get of " << want << " bytes after frees of " << size;
            std::memset(p, 0xCD, static_cast<size_t>(want)); // (the sanitizers see a block too small)
            dirty[static_cast<size_t>(k)] = p;
            // One block is held at a time, so the count is exact.
            EXPECT_EQ(Memory_Size, before + want);
            VM_Free_VM(want, p, 0);
        }
        // The contents of an uncleared block are left open; only its room and its accounting are
        // checked.
        void *u = VM_Get_VM_Uncleared(size, 0);
        ASSERT_NE(u, nullptr);
        std::memset(u, 0x11, static_cast<size_t>(size));
        EXPECT_EQ(Memory_Size, before + size);
        VM_Free_VM(size, u, 0);
    }
    // Leaves a freed block of the very size the failing get asks for.
    void *kept = VM_Get_VM(32, 0);
    VM_Free_VM(32, kept, 0);
    VM_Fail_Get(0);
    EXPECT_EQ(VM_Get_VM(32, 0), nullptr) << "the counted get fails with a block at hand";
    VM_Fail_Get(-1);
    EXPECT_EQ(Memory_Size, before);
    out.take();
}

TEST_F(VMUtil, CountersAreWideEnoughNotToWrap)
{
    // The counters are 64-bit: a figure beyond 2^31 prints as it is.
    OutputCapture out;
    // The counters are overwritten by hand below. They must be put back, and no get or free may
    // come in between, or the accounting would be off afterwards.
    const int64_t size = Memory_Size, peak = Max_Memory_Size, last = Last_Memory_Size;
    Memory_Size = Max_Memory_Size = 3000000000LL;
    Last_Memory_Size = 0;
    VM_Show_Memory_Size();
    // In 32 bits the figure would print as -1294967296.
    EXPECT_EQ(out.take(), "Used memory by VM_UTIL : 3000000000 3000000000 (max: 3000000000)\n");
    Memory_Size = size;
    Max_Memory_Size = peak;
    Last_Memory_Size = last;
}

} // namespace

} // namespace test_vmutil
} // namespace
