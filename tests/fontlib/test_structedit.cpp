/*
 * Exercises the generic editor for arrays of records that own nested arrays: flat forms, ranges,
 * sorting, searching, copying and freeing. A descriptor holds the count, data pointer and element
 * type, and info callbacks lead from a record to its nested arrays, so one set of functions
 * handles any depth. The helper records below supply such callbacks, and the tests build arrays
 * with them, change them and compare counts, values and pointers. Element type and count must be
 * set before allocation, and the test that owns an array releases it at the end. The callback
 * counters are shared by the tests, so each test that reads one resets it first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "statustable.h"
#include "structedit.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_structedit {

namespace {

// A record with one nested array of 16-bit values.
struct Outer {
    int32_t key;
    uint32_t nval;
    uint16_t *pval;
};

// Tells the editor where the nested array of an Outer is. A get call fills pinfo from the two
// fields, and a set call writes a changed count and address back, which is needed after any
// operation that moves or resizes the block.
ste_info *outer_info(void *p, size_t index, ste_info *pinfo, int fl)
{
    Outer *o = static_cast<Outer *>(p);
    // Null means that there is no nested array with this index, which ends a walk over them.
    if (index != 0)
        return nullptr;
    if (fl == STE_FL_SET) {
        o->nval = (uint32_t)pinfo->nstruct;
        o->pval = static_cast<uint16_t *>(pinfo->pstruct);
        return pinfo;
    }
    // Plain 16-bit values own nothing, so no callbacks are given and the walk stops at this depth.
    return ste_set(o->nval, o->pval, sizeof(uint16_t), nullptr, nullptr, nullptr, pinfo);
}

int exitCalls = 0;
int initCalls = 0;

// Counts calls only and leaves the record as it is; a flag other than STE_FL_EXI counts as
// initialisation.
void outer_init(void *p, int fl)
{
    if (fl == STE_FL_EXI)
        ++exitCalls;
    else
        ++initCalls;
    (void)p;
}

int outer_comp(const void *a, const void *b)
{
    int32_t x = static_cast<const Outer *>(a)->key, y = static_cast<const Outer *>(b)->key;
    // Comparing instead of subtracting avoids overflow for keys far apart, such as -2147483648 and
    // 1.
    return x < y ? -1 : x > y;
}

// Sets the element type only. The callers below put the count into the returned descriptor and
// then allocate.
ste_info *outerType(ste_info *d)
{
    return ste_set_type(sizeof(Outer), outer_info, outer_comp, outer_init, d);
}

// A record with two nested arrays: a list of Outer and a name string.
struct Two {
    size_t nouter;
    Outer *pouter;
    char *name;
};

// The index order here fixes the order of the nested arrays in the flat form: the Outer list
// first, then the name. Changing it changes the layout that the tests below expect.
ste_info *two_info(void *p, size_t index, ste_info *pinfo, int fl)
{
    Two *t = static_cast<Two *>(p);
    if (index == 0) {
        if (fl == STE_FL_SET) {
            t->nouter = pinfo->nstruct;
            t->pouter = static_cast<Outer *>(pinfo->pstruct);
            return pinfo;
        }
        // Passing outer_info on lets copying, flattening and freeing reach the values inside each
        // nested Outer.
        return ste_set(t->nouter, t->pouter, sizeof(Outer), outer_info, outer_comp, outer_init, pinfo);
    }
    // The name is treated as an array of characters whose count includes the closing zero.
    if (index == 1)
        return ste_cstring_info(&t->name, 0, pinfo, fl);
    return nullptr;
}

// Replaces the values of a record: fetch the old array, free it, allocate the new size, fill it
// and store it back. The old block is freed first, so the record must be initialised, with either
// a valid block or an empty array.
void setValues(Outer *o, std::vector<uint16_t> v)
{
    ste_info d;
    outer_info(o, 0, &d, STE_FL_GET);
    ste_free(&d, STE_FL_ALL);
    d.nstruct = v.size();
    // On failure this leaves only the helper, not the calling test.
    ASSERT_EQ(ste_alloc(&d), STE_OK);
    // An empty vector may have a null data pointer, which memcpy must not be given even for 0
    // bytes.
    if (!v.empty())
        memcpy(d.pstruct, v.data(), v.size() * 2);
    // Without this step the record would keep the old count and the address of the freed block.
    outer_info(o, 0, &d, STE_FL_SET);
}

std::vector<uint16_t> values(const Outer *o)
{
    return std::vector<uint16_t>(o->pval, o->pval + o->nval);
}

// Uses malloc so that the copy can be given to a record or released with free.
char *dupString(const char *s)
{
    char *p = static_cast<char *>(malloc(strlen(s) + 1));
    strcpy(p, s);
    return p;
}

} // namespace

TEST(StructEdit, FlatFormSizeOfTheExampleAndRoundTrip)
{
    ste_info a;
    outerType(&a)->nstruct = 2;
    ASSERT_EQ(ste_alloc(&a), STE_OK);
    Outer *o = static_cast<Outer *>(a.pstruct);
    o[0].key = 5;
    o[1].key = 9;
    // Only the first record gets values; the second covers a nested count of 0.
    setValues(&o[0], {1, 2, 3});

    size_t need = 0;
    // With a null target only the size is worked out.
    EXPECT_EQ(ste_deflate(nullptr, &need, &a), STE_OK);
    // The 14 bytes are a 4-byte count and three 2-byte values for the first record, then a 4-byte
    // count of 0 for the second.
    EXPECT_EQ(need, 2 * sizeof(Outer) + 14);

    std::vector<uint8_t> buf(need);
    size_t l = need - 1;
    // One byte too few must be refused rather than written past the end.
    EXPECT_EQ(ste_deflate(buf.data(), &l, &a), STE_EOF_PTO_ERR);
    l = need;
    ASSERT_EQ(ste_deflate(buf.data(), &l, &a), STE_OK);
    EXPECT_EQ(l, need);
    uint32_t c;
    // The records of an array lie together and their nested arrays follow, so the first nested
    // count comes after both Outer records. It is copied out because this position need not be
    // aligned.
    memcpy(&c, &buf[2 * sizeof(Outer)], 4);
    EXPECT_EQ(c, 3u);

    ste_info b;
    outerType(&b)->nstruct = 2;
    ASSERT_EQ(ste_alloc(&b), STE_OK);
    size_t lf = buf.size() + 10; // more available than needed
    ASSERT_EQ(ste_inflate(&b, buf.data(), &lf), STE_OK);
    // The length comes back as the bytes used, so a caller can go on reading behind them.
    EXPECT_EQ(lf, need);
    Outer *ob = static_cast<Outer *>(b.pstruct);
    EXPECT_EQ(ob[0].key, 5);
    EXPECT_EQ(ob[1].key, 9);
    EXPECT_EQ(values(&ob[0]), (std::vector<uint16_t>{1, 2, 3}));
    // Both arrays are freed below, so a shared block would be released twice.
    EXPECT_NE(ob[0].pval, o[0].pval);
    EXPECT_EQ(ob[1].nval, 0u);
    EXPECT_EQ(ob[1].pval, nullptr);
    ste_free(&a, STE_FL_ALL);
    ste_free(&b, STE_FL_ALL);
    EXPECT_EQ(a.pstruct, nullptr);
    EXPECT_EQ(a.nstruct, 0u);
}

TEST(StructEdit, EmptyArrayFlatAndRangeForms)
{
    ste_info a;
    outerType(&a);
    size_t l = 0;
    // The plain form does not store its top-level count and takes 0 bytes when empty. The range
    // form starts with a 4-byte count, so an empty range still takes 4.
    EXPECT_EQ(ste_deflate(nullptr, &l, &a), STE_OK);
    EXPECT_EQ(l, 0u);
    EXPECT_EQ(ste_deflate_range(nullptr, &l, &a, 0, 0), STE_OK);
    EXPECT_EQ(l, 4u);
    EXPECT_EQ(ste_deflate(nullptr, nullptr, &a), STE_NO_PLTO_ERR);
    EXPECT_EQ(ste_inflate(&a, "", nullptr), STE_NO_PLFROM_ERR);
    ste_info bad = a;
    bad.nstruct = 3; // count but no data
    EXPECT_EQ(ste_deflate(nullptr, &l, &bad), STE_NO_PSTRUCT_ERR);
}

TEST(StructEdit, TwoNestedArraysSerialiseInFieldOrder)
{
    ste_info a;
    ste_set_type(sizeof(Two), two_info, nullptr, nullptr, &a)->nstruct = 1;
    ASSERT_EQ(ste_alloc(&a), STE_OK);
    Two *t = static_cast<Two *>(a.pstruct);
    // The list is grown through its owner, so that two_info stores the new address in pouter
    // before the next line uses it.
    ASSERT_EQ(ste_resize_sub(t, 0, two_info, 1), STE_OK);
    t->pouter[0].key = 77;
    setValues(&t->pouter[0], {0xABCD});
    t->name = dupString("xy");

    size_t need = 0;
    ASSERT_EQ(ste_deflate(nullptr, &need, &a), STE_OK);
    // Two, count 1, Outer, count 1, 2 bytes, count 3, "xy\0"
    EXPECT_EQ(need, sizeof(Two) + 4 + sizeof(Outer) + 4 + 2 + 4 + 3);
    std::vector<uint8_t> buf(need);
    ASSERT_EQ(ste_deflate(buf.data(), &need, &a), STE_OK);
    // The position walks over the layout: past Two to the count of the Outer list, past that
    // record to the count of its values, then past one 2-byte value to the count of the name.
    // Nested data of the Outer comes before the name, so the order is depth first.
    size_t pos = sizeof(Two);
    uint32_t c;
    memcpy(&c, &buf[pos], 4);
    EXPECT_EQ(c, 1u);
    pos += 4 + sizeof(Outer);
    memcpy(&c, &buf[pos], 4);
    EXPECT_EQ(c, 1u);
    pos += 4 + 2;
    memcpy(&c, &buf[pos], 4);
    EXPECT_EQ(c, 3u);
    EXPECT_EQ(std::string((char *)&buf[pos + 4]), "xy");

    // paste it twice at the end of a second array through the range form
    size_t lr = 0;
    ASSERT_EQ(ste_deflate_range(nullptr, &lr, &a, 0, 1), STE_OK);
    std::vector<uint8_t> range(lr);
    ASSERT_EQ(ste_deflate_range(range.data(), &lr, &a, 0, 1), STE_OK);
    ste_info b;
    ste_set_type(sizeof(Two), two_info, nullptr, nullptr, &b);
    for (int i = 0; i < 2; ++i) {
        // Set anew in each round, because the call overwrites it with the bytes used.
        size_t lf = range.size();
        // The largest index lies past the end and is cut to the current count, so each round
        // appends one record.
        ASSERT_EQ(ste_inflate_range(&b, range.data(), &lf, (size_t)-1), STE_OK);
        EXPECT_EQ(lf, range.size());
    }
    ASSERT_EQ(b.nstruct, 2u);
    // Fetched only after both pastes, since growing the array may move it.
    Two *tb = static_cast<Two *>(b.pstruct);
    EXPECT_STREQ(tb[1].name, "xy");
    EXPECT_EQ(tb[1].pouter[0].key, 77);
    EXPECT_EQ(values(&tb[1].pouter[0]), (std::vector<uint16_t>{0xABCD}));
    EXPECT_NE(tb[0].name, tb[1].name);
    ste_free(&a, STE_FL_ALL);
    ste_free(&b, STE_FL_ALL);
}

TEST(StructEdit, DamagedFlatFormsAreRefusedWithoutLeaksOrForeignPointers)
{
    ste_info a;
    ste_set_type(sizeof(Two), two_info, nullptr, nullptr, &a)->nstruct = 1;
    ASSERT_EQ(ste_alloc(&a), STE_OK);
    Two *t = static_cast<Two *>(a.pstruct);
    ASSERT_EQ(ste_resize_sub(t, 0, two_info, 2), STE_OK);
    setValues(&t->pouter[1], {1, 2, 3, 4});
    t->name = dupString("name");
    size_t need = 0;
    // The range form is used because it stores the top-level count, which is damaged further down.
    ASSERT_EQ(ste_deflate_range(nullptr, &need, &a, 0, 1), STE_OK);
    std::vector<uint8_t> buf(need);
    ASSERT_EQ(ste_deflate_range(buf.data(), &need, &a, 0, 1), STE_OK);

    ste_info b;
    ste_set_type(sizeof(Two), two_info, nullptr, nullptr, &b);
    // every truncation fails with 8 and leaves the target empty
    for (size_t cut = 0; cut < buf.size(); ++cut) {
        // The buffer keeps its full size; only the stated length is shortened, and the reader must
        // respect it.
        size_t lf = cut;
        EXPECT_EQ(ste_inflate_range(&b, buf.data(), &lf, 0), STE_EOF_PFROM_ERR) << cut;
        EXPECT_EQ(b.nstruct, 0u);
    }
    // a nested count far beyond the input
    std::vector<uint8_t> bad = buf;
    uint32_t huge = 0x7FFFFFFF;
    // The first nested count lies behind the 4-byte top-level count and the single Two record. The
    // reader must compare it with the bytes left before it relies on it.
    memcpy(&bad[4 + sizeof(Two)], &huge, 4);
    size_t lf = bad.size();
    EXPECT_EQ(ste_inflate_range(&b, bad.data(), &lf, 0), STE_EOF_PFROM_ERR);
    EXPECT_EQ(b.nstruct, 0u);
    // a top-level count beyond the input
    memcpy(&bad[0], &huge, 4);
    // The failed call may have changed the length, so it is set again.
    lf = bad.size();
    EXPECT_EQ(ste_inflate_range(&b, bad.data(), &lf, 0), STE_EOF_PFROM_ERR);
    EXPECT_EQ(b.nstruct, 0u);
    // fewer than 4 bytes: 8, nothing changes
    lf = 3;
    EXPECT_EQ(ste_inflate_range(&b, buf.data(), &lf, 0), STE_EOF_PFROM_ERR);
    ste_free(&a, STE_FL_ALL);
    ste_free(&b, STE_FL_ALL);
}

// Every status has words of its own; the messages show them with the code.
TEST(StructEdit, StatusTexts)
{
    velmotest::expectStatusTable(STE_STATUS_TABLE, ste_status_text, "unknown status");
    EXPECT_STREQ(ste_status_text(STE_OUT_OF_MEMORY), "out of memory");
    EXPECT_STREQ(ste_status_text(12), "unknown status");
}

TEST(StructEdit, RangesInsertRemoveAndClamp)
{
    ste_info a;
    ste_set_type(sizeof(int32_t), nullptr, nullptr, nullptr, &a);
    EXPECT_EQ(ste_resize_range(&a, 100, 3), STE_OK); // past the end appends
    ASSERT_EQ(a.nstruct, 3u);
    // The pointer is fetched again after each growth, because the block may have moved.
    int32_t *v = static_cast<int32_t *>(a.pstruct);
    v[0] = 1, v[1] = 2, v[2] = 3;
    // Inserting one element at index 1 turns 1, 2, 3 into 1, 0, 2, 3; new elements start as zero.
    EXPECT_EQ(ste_resize_range(&a, 1, 1), STE_OK);
    v = static_cast<int32_t *>(a.pstruct);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(v[2], 2);
    EXPECT_EQ(ste_remove_range(&a, 4, 2), STE_OK); // starts at the end: nothing
    EXPECT_EQ(a.nstruct, 4u);
    EXPECT_EQ(ste_remove_range(&a, 2, 99), STE_OK); // cut to what is there
    EXPECT_EQ(a.nstruct, 2u);

    size_t idx = 1;
    // A negative count reaches back from the index. Only one element lies before index 1, so -5 is
    // cut to -1.
    ptrdiff_t cnt = -5;
    ste_check_range(&a, &idx, &cnt);
    EXPECT_EQ(cnt, -1);
    // An index past the end becomes the count, here 2, which is the place for appending. The
    // positive count stays, as an insertion may go beyond the present end.
    idx = 9;
    cnt = 2;
    ste_check_range(&a, &idx, &cnt);
    EXPECT_EQ(idx, 2u);
    EXPECT_EQ(cnt, 2);
    EXPECT_EQ(ste_pstruct(&a, 2), nullptr);

    EXPECT_EQ(ste_remove_range(&a, 0, 2), STE_OK);
    EXPECT_EQ(a.nstruct, 0u);
    // Removing the last element also releases the block, so an empty array has a null pointer.
    EXPECT_EQ(a.pstruct, nullptr);
}

TEST(StructEdit, SortSearchAndRemoveDuplicates)
{
    ste_info a;
    outerType(&a)->nstruct = 1;
    ASSERT_EQ(ste_alloc(&a), STE_OK);
    exitCalls = 0;
    // Both calls return 0 when nothing changed, which holds for a single record.
    EXPECT_EQ(ste_sort(&a, nullptr), 0);
    EXPECT_EQ(ste_remove_multi(&a, nullptr), 0);
    EXPECT_EQ(exitCalls, 0);
    ste_free(&a, STE_FL_ALL);

    // [P, P, Q, Q, Q, R] shuffled, each with a nested array
    int keys[] = {2, 1, 3, 2, 1, 2};
    outerType(&a)->nstruct = 6;
    ASSERT_EQ(ste_alloc(&a), STE_OK);
    Outer *o = static_cast<Outer *>(a.pstruct);
    for (int i = 0; i < 6; ++i) {
        o[i].key = keys[i];
        // The value is the original position, so every record owns a block of its own that must
        // move or be freed with it.
        setValues(&o[i], {(uint16_t)i});
    }
    int sentinel = 1234;
    exitCalls = 0;
    // Sorts first and then drops equal neighbours: 2, 1, 3, 2, 1, 2 becomes 1, 1, 2, 2, 2, 3 and
    // then 1, 2, 3. The three dropped records each get an exit call.
    EXPECT_EQ(ste_remove_multi(&a, &sentinel), 1);
    // The context of the last call stays readable, and comparison callbacks get at their data this
    // way.
    EXPECT_EQ(ste_comp_ctx(), &sentinel);
    ASSERT_EQ(a.nstruct, 3u);
    EXPECT_EQ(exitCalls, 3);
    for (int i = 0; i < 3; ++i) {
        // The pointer o was fetched before the removal, so these reads rely on the array shrinking
        // in place.
        EXPECT_EQ(o[i].key, i + 1);
        EXPECT_EQ(o[i].nval, 1u);
    }
    Outer key{};
    key.key = 3;
    // Binary search needs the sorted order that the removal of duplicates has left.
    EXPECT_EQ(ste_bsearch(&a, &key, nullptr), &o[2]);
    EXPECT_EQ(ste_lsearch(&a, 0, &key, nullptr), &o[2]);
    key.key = 1;
    // The search starts at index 1, so the match at index 0 is not seen.
    EXPECT_EQ(ste_lsearch(&a, 1, &key, nullptr), nullptr);
    key.key = 7;
    EXPECT_EQ(ste_bsearch(&a, &key, nullptr), nullptr);
    exitCalls = 0;
    ste_free(&a, STE_FL_ALL);
    EXPECT_EQ(exitCalls, 3);
}

TEST(StructEdit, NestedOperationsThroughTheOwner)
{
    Two t{};
    // An empty nested array and an index without one give the same status for a pop, while a push
    // tells the missing array apart.
    EXPECT_EQ(ste_pop_sub(&t, 0, two_info), STE_OUT_OF_RANGE);
    EXPECT_EQ(ste_pop_sub(&t, 5, two_info), STE_OUT_OF_RANGE);
    EXPECT_EQ(ste_push_sub(nullptr, 0, two_info, nullptr), STE_NO_PSTRUCT_ERR);
    EXPECT_EQ(ste_push_sub(&t, 7, two_info, nullptr), STE_NO_SUB_ERR);
    EXPECT_EQ(ste_resize_sub(&t, 0, nullptr, 1), STE_NO_SUB_ERR);

    Outer rec{};
    rec.key = 3;
    ASSERT_EQ(ste_push_sub(&t, 0, two_info, &rec), STE_OK);
    rec.key = 1;
    // The earlier push has copied the contents of rec, so rec can be reused with another key.
    ASSERT_EQ(ste_push_sub(&t, 0, two_info, &rec), STE_OK);
    EXPECT_EQ(ste_nstruct_sub(&t, 0, two_info), 2u);
    // Returns 1 because the order changed, from 3, 1 to 1, 3.
    EXPECT_EQ(ste_sort_sub(&t, 0, two_info, nullptr), 1);
    EXPECT_EQ(t.pouter[0].key, 1);
    rec.key = 3;
    EXPECT_EQ(ste_bsearch_sub(&t, 0, two_info, &rec, nullptr), &t.pouter[1]);
    EXPECT_EQ(ste_lsearch_sub(&t, 0, two_info, 0, &rec, nullptr), &t.pouter[1]);

    // copy one element out and paste it in front through the owner
    size_t l = 0;
    ASSERT_EQ(ste_deflate_range_sub(nullptr, &l, &t, 0, two_info, 1, 1), STE_OK);
    std::vector<uint8_t> buf(l);
    ASSERT_EQ(ste_deflate_range_sub(buf.data(), &l, &t, 0, two_info, 1, 1), STE_OK);
    size_t lf = l;
    // Pasting the copied record at index 0 gives the keys 3, 1, 3. Removing duplicates leaves 1,
    // 3, and removing the first record leaves 3.
    ASSERT_EQ(ste_inflate_range_sub(&t, 0, two_info, buf.data(), &lf, 0), STE_OK);
    EXPECT_EQ(t.nouter, 3u);
    EXPECT_EQ(t.pouter[0].key, 3);
    EXPECT_EQ(ste_remove_multi_sub(&t, 0, two_info, nullptr), 1);
    EXPECT_EQ(t.nouter, 2u);
    EXPECT_EQ(ste_remove_range_sub(&t, 0, two_info, 0, 1), STE_OK);
    EXPECT_EQ(t.nouter, 1u);
    EXPECT_EQ(t.pouter[0].key, 3);

    // Replaces what was there by one fresh zeroed record, so the key 3 is gone.
    EXPECT_EQ(ste_create_initial_sub(&t, 0, two_info), STE_OK);
    EXPECT_EQ(t.nouter, 1u);
    EXPECT_EQ(t.pouter[0].key, 0);
    EXPECT_EQ(ste_pop_sub(&t, 0, two_info), STE_OK);
    EXPECT_EQ(t.nouter, 0u);
    EXPECT_EQ(t.pouter, nullptr);
    EXPECT_EQ(ste_pop_sub(&t, 0, two_info), STE_OUT_OF_RANGE);

    ste_info one;
    ste_set(1, &t, sizeof(Two), two_info, nullptr, nullptr, &one);
    // The owner t is a local variable, so it is wrapped as a one-record array and freed with flag
    // 0. That releases its nested blocks but not the record itself, which did not come from the
    // heap.
    ste_free(&one, 0);
}

// An owner whose count is a 16-bit field, as in the font tables: a count beyond
// 65,535 is refused by its info function.
namespace {

struct Short {
    uint16_t nouter;
    Outer *pouter;
};

ste_info *short_info(void *p, size_t index, ste_info *pinfo, int fl)
{
    Short *t = static_cast<Short *>(p);
    if (index != 0)
        return nullptr;
    if (fl == STE_FL_SET) {
        // The check comes before either field is written, so a refusal leaves the owner unchanged.
        // Without it a count of 0x10005 would be stored as 5.
        if (pinfo->nstruct > 0xFFFF)
            return nullptr;
        t->nouter = (uint16_t)pinfo->nstruct;
        t->pouter = static_cast<Outer *>(pinfo->pstruct);
        return pinfo;
    }
    return ste_set(t->nouter, t->pouter, sizeof(Outer), outer_info, outer_comp, outer_init, pinfo);
}

}  // namespace

// Growing an owner's array past what its count field holds is refused, and the
// owner keeps a valid array of its old records (it used to keep the address the
// growth had freed).
TEST(StructEdit, GrowthPastTheOwnersCountFieldKeepsTheRecords)
{
    Short t{};
    // 0xFFFF is the largest count the field can hold, so one more record must fail.
    ASSERT_EQ(ste_resize_sub(&t, 0, short_info, 0xFFFF), STE_OK);
    ASSERT_EQ(t.nouter, 0xFFFF);
    for (uint32_t i = 0; i < 0xFFFF; ++i)
        t.pouter[i].key = (int32_t)i;
    // One record gets a nested array, so that a refusal which frees or loses nested data is
    // noticed as well.
    setValues(&t.pouter[7], {1, 2, 3});

    // Samples the keys in steps of 4097, plus the last record, which that step does not reach, and
    // the nested values of record 7. It runs after each refused operation.
    auto intact = [&](const char *what) {
        SCOPED_TRACE(what);
        ASSERT_EQ(t.nouter, 0xFFFF);
        for (uint32_t i = 0; i < 0xFFFF; i += 4097)
            EXPECT_EQ(t.pouter[i].key, (int32_t)i);
        EXPECT_EQ(t.pouter[0xFFFE].key, 0xFFFE);
        ASSERT_EQ(t.pouter[7].nval, 3u);
        EXPECT_EQ(t.pouter[7].pval[2], 3);
    };

    Outer rec{};
    rec.key = -1;
    // The caller's record has a block of its own, to show that a refused push neither takes nor
    // frees it.
    setValues(&rec, {9});
    EXPECT_EQ(ste_push_sub(&t, 0, short_info, &rec), STE_SET_INFO_ERR);
    intact("push of a caller's record");
    EXPECT_EQ(rec.pval[0], 9) << "the refused record still owns its values";
    EXPECT_EQ(ste_push_sub(&t, 0, short_info, nullptr), STE_SET_INFO_ERR);
    intact("push of a new record");
    EXPECT_EQ(ste_resize_sub(&t, 0, short_info, 0x10005), STE_SET_INFO_ERR);
    intact("resize");

    size_t l = 0;
    // Records 5 to 7 are copied, so the pasted data includes the one with nested values.
    ASSERT_EQ(ste_deflate_range_sub(nullptr, &l, &t, 0, short_info, 5, 3), STE_OK);
    std::vector<uint8_t> buf(l);
    ASSERT_EQ(ste_deflate_range_sub(buf.data(), &l, &t, 0, short_info, 5, 3), STE_OK);
    size_t lf = l;
    // Three more records would make 65538. Pasting at index 2 would shift the records behind it,
    // so the refusal must also leave their order as it was.
    EXPECT_EQ(ste_inflate_range_sub(&t, 0, short_info, buf.data(), &lf, 2), STE_SET_INFO_ERR);
    intact("paste");

    // Taking one record away makes room, and the push refused before now succeeds at the last
    // index, 0xFFFE.
    EXPECT_EQ(ste_pop_sub(&t, 0, short_info), STE_OK);
    EXPECT_EQ(ste_push_sub(&t, 0, short_info, &rec), STE_OK);
    EXPECT_EQ(t.pouter[0xFFFE].key, -1);

    ste_info all;
    ste_set(1, &t, sizeof(Short), short_info, nullptr, nullptr, &all);
    ste_free(&all, 0);
}

TEST(StructEdit, CStringRecords)
{
    char *s = dupString("abc");
    ste_info d;
    ASSERT_NE(ste_cstring_info(&s, 0, &d, STE_FL_GET), nullptr);
    // Three letters and the closing zero make 4.
    EXPECT_EQ(d.nstruct, 4u);
    EXPECT_EQ(d.pstruct, s);
    EXPECT_EQ(ste_cstring_info(&s, 1, &d, STE_FL_GET), nullptr);
    s[3] = 'x';
    s[1] = 0;
    // The count of 4 from the get call gives the length, since the string now has a zero inside
    // and none at its end. Storing it closes the string again and turns the inner zero into a
    // space.
    ste_cstring_info(&s, 0, &d, STE_FL_SET);
    EXPECT_EQ(s[3], 0);
    EXPECT_STREQ(s, "a c");

    char *n = nullptr;
    ste_cstring_info(&n, 0, &d, STE_FL_GET);
    // A null string is an empty array, and it sorts before an existing string.
    EXPECT_EQ(d.nstruct, 0u);
    // The comparison gets the addresses of the char pointers, as it would for records in an array.
    EXPECT_LT(ste_cstring_comp(&n, &s), 0);
    EXPECT_GT(ste_cstring_comp(&s, &n), 0);
    EXPECT_EQ(ste_cstring_comp(&s, &s), 0);
    char *t = dupString("a d");
    EXPECT_LT(ste_cstring_comp(&s, &t), 0);
    free(s);
    free(t);
}

TEST(StructEdit, DeepCopyGivesSeparateNestedBlocks)
{
    ste_info a;
    outerType(&a)->nstruct = 2;
    ASSERT_EQ(ste_alloc(&a), STE_OK);
    Outer *o = static_cast<Outer *>(a.pstruct);
    setValues(&o[0], {4, 5});
    setValues(&o[1], {6});

    ste_info b;
    // With STE_FL_ALL the target needs no setup: element type, count and block all come from the
    // copy.
    ASSERT_EQ(ste_copy(&b, &a, STE_FL_ALL), STE_OK);
    Outer *ob = static_cast<Outer *>(b.pstruct);
    ASSERT_EQ(b.nstruct, 2u);
    EXPECT_NE(ob[0].pval, o[0].pval);
    EXPECT_EQ(values(&ob[0]), values(&o[0]));
    EXPECT_EQ(values(&ob[1]), values(&o[1]));

    // into an existing array of the same shape, then a mismatch
    ste_free(&b, 0);
    // Flag 0 fills the array that b kept when it was freed with flag 0. The counts must match, so
    // the one-record target below is refused for a source of two.
    ASSERT_EQ(ste_copy(&b, &a, 0), STE_OK);
    EXPECT_EQ(values(&static_cast<Outer *>(b.pstruct)[1]), (std::vector<uint16_t>{6}));
    ste_info c;
    outerType(&c)->nstruct = 1;
    ASSERT_EQ(ste_alloc(&c), STE_OK);
    EXPECT_EQ(ste_copy(&c, &a, 0), STE_NO_MATCH_ERR);

    ste_info z;
    // A null source is no error; it leaves a cleared descriptor with element size 0.
    EXPECT_EQ(ste_copy(&z, nullptr, STE_FL_ALL), STE_OK);
    EXPECT_EQ(z.lstruct, 0u);
    ste_free(&a, STE_FL_ALL);
    ste_free(&b, STE_FL_ALL);
    ste_free(&c, STE_FL_ALL);
}

TEST(StructEdit, OneRecordObjects)
{
    // an object is a one-record array: alloc, init callback, free
    initCalls = exitCalls = 0;
    ste_info d;
    outerType(&d)->nstruct = 1;
    ASSERT_EQ(ste_alloc(&d), STE_OK);
    // Allocation runs the init callback for the single record, and freeing runs its exit call.
    EXPECT_EQ(initCalls, 1);
    Outer *o = static_cast<Outer *>(d.pstruct);
    setValues(o, {1, 2});
    ste_free(&d, STE_FL_ALL);
    EXPECT_EQ(exitCalls, 1);
    EXPECT_EQ(d.pstruct, nullptr);
}

} // namespace test_structedit
} // namespace
