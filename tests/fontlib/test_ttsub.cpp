/*
 * Checks a builder that puts a binary table together from numbered records. Data can be appended
 * to the records in any order, and the finished table holds them one after the other by number.
 * References between records are noted with ttsub_refer and filled in by ttsub_finalize, when the
 * offsets are settled. An error stays in the directory's status, so callers may append freely and
 * test once at the end. The tests read the result with ttsub_data or take the buffer over with
 * ttsub_detach.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "ttsub.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttsub {

namespace {

// Owns a directory for the length of a test. A buffer that has not been detached is left to
// ttsub_free.
struct Builder {
    TTSubDirectory *d = ttsub_new();
    ~Builder() { ttsub_free(&d); }
};

// Copies the given number of bytes, which may be more than the length in len: this is how tests
// see the zero padding up to a multiple of 4. The detached buffer belongs to the caller and is
// released with free.
std::vector<uint8_t> detach(TTSubDirectory *d, uint32_t *len, size_t bytes)
{
    uint8_t *p = nullptr;
    ttsub_detach(d, TTSUB_TABLE, &p, len);
    std::vector<uint8_t> v(p, p + bytes);
    free(p);
    return v;
}

} // namespace

TEST(TtSub, ShortReferenceAndPadding)
{
    Builder b;
    ttsub_usin(b.d, 0, 0x1234);
    ttsub_reserve(b.d, 0, 2);
    uint32_t r = ttsub_next_record(b.d);
    EXPECT_EQ(r, 1u);
    const uint8_t six[] = {1, 2, 3, 4, 5, 6};
    ttsub_aucin(b.d, r, six, 6);
    // The arguments after the directory are the record with the field, the target, the base, the
    // field's offset in its record, and its width. The value is the target's offset less the
    // base's: 4 - 0 = 4, written over the two reserved bytes.
    ttsub_refer(b.d, 0, 1, 0, 2, TTSUB_REF_SHORT);
    ASSERT_EQ(ttsub_status(b.d), 0);
    ASSERT_EQ(ttsub_finalize(b.d), 0);
    uint32_t len = 0;
    std::vector<uint8_t> v = detach(b.d, &len, 12);
    // The length is 10, without the two padding bytes compared below.
    EXPECT_EQ(len, 10u);
    std::vector<uint8_t> want = {0x12, 0x34, 0, 4, 1, 2, 3, 4, 5, 6, 0, 0};
    EXPECT_EQ(v, want);
    // The builder no longer owns a buffer.
    EXPECT_EQ(ttsub_data(b.d, TTSUB_TABLE), nullptr);
}

TEST(TtSub, ReferenceValues)
{
    struct Case {
        TTSubRefType type;
        uint32_t gap; // bytes of record 1 before the target record 2
        int16_t status;
    } cases[] = {
        {TTSUB_REF_SHORT, 65535 - 4, 0},
        {TTSUB_REF_SHORT, 65536 - 4, TT_SYNTAX_ERR},
        {TTSUB_REF_BYTE, 255 - 4, 0},
        {TTSUB_REF_BYTE, 256 - 4, TT_SYNTAX_ERR},
        {TTSUB_REF_LONG, 100000, 0},
        {(TTSubRefType)7, 4, TT_SYNTAX_ERR},
    };
    for (const Case &c : cases) {
        Builder b;
        // Four bytes leave room for the widest field.
        ttsub_reserve(b.d, 0, 4);
        // A null source appends zeros.
        ttsub_aucin(b.d, 1, nullptr, c.gap);
        ttsub_ucin(b.d, 2, 0xAB);
        ttsub_refer(b.d, 0, 2, 0, 0, c.type);
        EXPECT_EQ(ttsub_finalize(b.d), c.status) << c.type << " " << c.gap;
        if (c.status == 0) {
            uint8_t *p = ttsub_data(b.d, TTSUB_TABLE);
            uint32_t v = 4 + c.gap;
            if (c.type == TTSUB_REF_LONG)
                EXPECT_EQ(((uint32_t)p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]), v);
            else if (c.type == TTSUB_REF_SHORT)
                EXPECT_EQ((uint32_t)(p[0] << 8 | p[1]), v);
            else
                EXPECT_EQ(p[0], v);
            // Following the reference has to lead to the first byte of the target.
            EXPECT_EQ(p[v], 0xAB);
        }
    }
}

TEST(TtSub, EmptyTargetAndTargetBeforeBase)
{
    Builder b;
    // The field is filled with ones first, so that the zeros checked below must come from the
    // reference.
    ttsub_usin(b.d, 0, 0xFFFF);
    ttsub_ulin(b.d, 1, 7);
    // Record 2 is empty: the field gets 0.
    ttsub_length(b.d, 2);
    ttsub_refer(b.d, 0, 2, 0, 0, TTSUB_REF_SHORT);
    EXPECT_EQ(ttsub_finalize(b.d), 0);
    EXPECT_EQ(ttsub_data(b.d, TTSUB_TABLE)[0], 0);
    EXPECT_EQ(ttsub_data(b.d, TTSUB_TABLE)[1], 0);

    Builder c;
    ttsub_usin(c.d, 0, 1);
    ttsub_usin(c.d, 1, 2);
    ttsub_usin(c.d, 2, 3);
    // The base, record 2, is at offset 4 and the target at 0; the difference of -4 cannot be
    // stored.
    ttsub_refer(c.d, 1, 0, 2, 0, TTSUB_REF_SHORT);
    EXPECT_EQ(ttsub_finalize(c.d), TT_SYNTAX_ERR);
    // A field outside the table.
    Builder e;
    ttsub_usin(e.d, 0, 1);
    // The table has 2 bytes, and a two-byte field at offset 1 would end at 3.
    ttsub_refer(e.d, 0, 0, 0, 1, TTSUB_REF_SHORT);
    EXPECT_EQ(ttsub_finalize(e.d), TT_SYNTAX_ERR);
}

TEST(TtSub, AppendInTheMiddleMovesLaterRecords)
{
    Builder b;
    ttsub_reserve(b.d, 0, 2);
    ttsub_usin(b.d, 1, 0x0102);
    ttsub_usin(b.d, 2, 0x0304);
    // Record 2 is at offset 4 now and at 10 in the end. The field must hold 10, so the value
    // cannot be worked out before ttsub_finalize.
    ttsub_refer(b.d, 0, 2, 0, 0, TTSUB_REF_SHORT);
    // Record 0 grows after records 1 and 2 hold data.
    ttsub_ulin(b.d, 0, 0xA1A2A3A4);
    ttsub_usin(b.d, 1, 0x0506);
    // 2 reserved + 4 appended bytes in record 0, then 2 + 2 in record 1, which puts record 2 at
    // 10.
    EXPECT_EQ(ttsub_length(b.d, 0), 6u);
    EXPECT_EQ(ttsub_offset(b.d, 1), 6u);
    EXPECT_EQ(ttsub_offset(b.d, 2), 10u);
    EXPECT_EQ(ttsub_total(b.d), 12u);
    ASSERT_EQ(ttsub_finalize(b.d), 0);
    uint32_t len = 0;
    std::vector<uint8_t> v = detach(b.d, &len, 12);
    EXPECT_EQ(len, 12u);
    std::vector<uint8_t> want = {0, 10, 0xA1, 0xA2, 0xA3, 0xA4, 1, 2, 5, 6, 3, 4};
    EXPECT_EQ(v, want);
}

TEST(TtSub, ReservedBytesOnTheLastRecordAreZeros)
{
    Builder b;
    ttsub_usin(b.d, 0, 0x1111);
    ttsub_reserve(b.d, 0, 3);
    EXPECT_EQ(b.d->ldata, 2u); // not stored yet
    ASSERT_EQ(ttsub_finalize(b.d), 0);
    uint32_t len = 0;
    std::vector<uint8_t> v = detach(b.d, &len, 8);
    // The length includes the three reserved bytes, which ttsub_finalize has stored as zeros.
    EXPECT_EQ(len, 5u);
    std::vector<uint8_t> want = {0x11, 0x11, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(v, want);

    // Counted bytes in the middle become zeros when a later record gets data.
    Builder c;
    ttsub_reserve(c.d, 0, 2);
    ttsub_reserve(c.d, 1, 3);
    ttsub_ucin(c.d, 2, 9);
    ttsub_ucin(c.d, 1, 7); // after the 3 reserved bytes of record 1
    ASSERT_EQ(ttsub_finalize(c.d), 0);
    std::vector<uint8_t> w = detach(c.d, &len, 8);
    EXPECT_EQ(len, 7u);
    std::vector<uint8_t> want2 = {0, 0, 0, 0, 0, 7, 9, 0};
    EXPECT_EQ(w, want2);
}

TEST(TtSub, RecordCreationAndIndexMinusOne)
{
    Builder b;
    EXPECT_EQ(ttsub_status(b.d), 0);
    EXPECT_EQ(ttsub_status(nullptr), TT_SYNTAX_ERR);
    // Writing to record 2 creates records 0 and 1 as well, both empty.
    ttsub_ucin(b.d, 2, 1);
    EXPECT_EQ(ttsub_num_records(b.d), 3u);
    // A length query creates records too, here up to number 7, whereas ttsub_next_record only
    // reports the next free number.
    EXPECT_EQ(ttsub_length(b.d, 7), 0u);
    EXPECT_EQ(ttsub_next_record(b.d), 8u);
    // For a record beyond the last one the offset is the total length, 1 byte here.
    EXPECT_EQ(ttsub_offset(b.d, 100), 1u);
    EXPECT_EQ(ttsub_num_records(b.d), 8u); // offset does not create
    // An append to TTSUB_NONE is ignored without an error, but reserving bytes there is one.
    ttsub_sin(b.d, TTSUB_NONE, 5);
    EXPECT_EQ(ttsub_status(b.d), 0);
    EXPECT_EQ(ttsub_total(b.d), 1u);
    ttsub_reserve(b.d, TTSUB_NONE, 2);
    EXPECT_EQ(ttsub_status(b.d), TT_SYNTAX_ERR);
    ttsub_ucin(b.d, 0, 1);
    EXPECT_EQ(ttsub_status(b.d), TT_SYNTAX_ERR); // sticky
    EXPECT_EQ(ttsub_alloc(b.d, 0), TT_SYNTAX_ERR);
    EXPECT_EQ(ttsub_alloc(nullptr, TTSUB_TABLE), TT_SYNTAX_ERR);
    EXPECT_EQ(ttsub_finalize(nullptr), 0);
}

TEST(TtSub, DetachOtherIndexKeepsBuffer)
{
    Builder b;
    ttsub_ulin(b.d, 0, 1);
    // Values that are neither null nor 0 show that both outputs are cleared, even though index 0
    // hands nothing over.
    uint8_t *p = reinterpret_cast<uint8_t *>(1);
    uint32_t l = 99;
    ttsub_detach(b.d, 0, &p, &l);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(l, 0u);
    EXPECT_NE(ttsub_data(b.d, TTSUB_TABLE), nullptr);
    EXPECT_EQ(ttsub_data(b.d, 0), nullptr);
    // Null outputs: the buffer is handed over and released, not leaked.
    ttsub_detach(b.d, TTSUB_TABLE, nullptr, nullptr);
    EXPECT_EQ(ttsub_data(b.d, TTSUB_TABLE), nullptr);
}

TEST(TtSub, TypedAppendsAreBigEndian)
{
    Builder b;
    // Each call adds its width with the high byte first: 1 + 2 + 4 + 4 + 4 + 4 + 2 + 2 = 23 bytes.
    // The null arrays add zeros, 4 for one long and 2 for one short.
    ttsub_cin(b.d, 0, -2);
    ttsub_sin(b.d, 0, -2);
    ttsub_lin(b.d, 0, -2);
    const int16_t s[] = {0x0102, -1};
    ttsub_asin(b.d, 0, s, 2);
    const uint32_t l[] = {0x01020304};
    ttsub_aulin(b.d, 0, l, 1);
    ttsub_alin(b.d, 0, nullptr, 1);
    const int8_t c[] = {-1, 2};
    ttsub_acin(b.d, 0, c, 2);
    ttsub_ausin(b.d, 0, nullptr, 1);
    ASSERT_EQ(ttsub_finalize(b.d), 0);
    uint32_t len;
    std::vector<uint8_t> v = detach(b.d, &len, 24);
    std::vector<uint8_t> want = {0xFE, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFE, 1, 2, 0xFF, 0xFF,
                                 1,    2,    3,    4,    0,    0,    0,    0, 0xFF, 2, 0, 0, 0};
    EXPECT_EQ(len, 23u);
    EXPECT_EQ(v, want);
}

TEST(TtSub, OpenInputDirectly)
{
    Builder b;
    ttsub_usin(b.d, 0, 1);
    // Opens 4 bytes at the end of record 1 for direct writing. They belong to the record only as
    // far as ttsub_count counts them, so "cd" is dropped and record 2 follows right after "ab".
    uint8_t *p = ttsub_open_input(b.d, 1, 4);
    ASSERT_NE(p, nullptr);
    memcpy(p, "abcd", 4);
    ttsub_count(b.d, 1, 2); // only two of them used
    ttsub_close_input(b.d);
    ttsub_usin(b.d, 2, 0x4142);
    EXPECT_EQ(ttsub_total(b.d), 6u);
    ASSERT_EQ(ttsub_finalize(b.d), 0);
    EXPECT_EQ(memcmp(ttsub_data(b.d, TTSUB_TABLE), "\0\1abAB\0\0", 8), 0);
}

TEST(TtSub, MeasuringStyle)
{
    // Three records: a header of two counts, then items numbered by ttsub_next.
    Builder b;
    // The first pass only counts: 4 + 3 * 2 + 4 = 14 bytes. The buffer is allocated once the size
    // is known, and the second pass fills it.
    ttsub_count(b.d, 0, 4);
    for (int i = 0; i < 3; ++i) {
        ttsub_next(b.d, 1);
        ttsub_count(b.d, 1, 2);
    }
    ttsub_next(b.d, 2);
    ttsub_count(b.d, 2, 4);
    // Item numbers start at TTSUB_NONE and the first ttsub_next gives 0, so three calls end at 2.
    EXPECT_EQ(ttsub_index(b.d, 1), 2u);
    EXPECT_EQ(ttsub_total(b.d), 14u);
    ASSERT_EQ(ttsub_alloc(b.d, TTSUB_TABLE), 0);
    // Restarts the item numbers but keeps the lengths, so the offsets stay valid for the second
    // pass.
    ttsub_reset(b.d);
    EXPECT_EQ(ttsub_index(b.d, 1), TTSUB_NONE);
    uint8_t *p = ttsub_data(b.d, TTSUB_TABLE);
    for (int i = 0; i < 3; ++i) {
        ttsub_next(b.d, 1);
        // Record 1 starts at 4 and its items have 2 bytes; the low byte of item i is at 4 + 2 * i
        // + 1, that is 5, 7 and 9.
        p[ttsub_offset(b.d, 1) + 2 * ttsub_index(b.d, 1) + 1] = (uint8_t)(10 + i);
    }
    uint32_t len;
    std::vector<uint8_t> v = detach(b.d, &len, 14);
    EXPECT_EQ(len, 14u);
    std::vector<uint8_t> want = {0, 0, 0, 0, 0, 10, 0, 11, 0, 12, 0, 0, 0, 0};
    EXPECT_EQ(v, want);
}

TEST(TtSub, ManyRecordsStayConsistent)
{
    // Interleaved appends to many records, checked against a simple model.
    Builder b;
    const int n = 300;
    std::vector<std::vector<uint8_t>> model(n);
    // A fixed seed gives the same sequence on each run, so a failure can be repeated.
    unsigned seed = 12345;
    for (int k = 0; k < 4000; ++k) {
        seed = seed * 1103515245u + 12345u;
        // Two of three appends go to the last five records; the others hit a record anywhere and
        // move the data behind it.
        int r = (int)((seed >> 8) % n);
        if (k % 3)
            r = n - 1 - (int)((seed >> 20) % 5);
        uint8_t val = (uint8_t)(seed >> 16);
        ttsub_ucin(b.d, (uint32_t)r, val);
        model[r].push_back(val);
    }
    // The expected table is the model's records joined in order of their number; records without
    // data add nothing.
    std::vector<uint8_t> flat;
    for (auto &m : model)
        flat.insert(flat.end(), m.begin(), m.end());
    ASSERT_EQ(ttsub_status(b.d), 0);
    ASSERT_EQ(ttsub_total(b.d), flat.size());
    ASSERT_EQ(ttsub_finalize(b.d), 0);
    EXPECT_EQ(memcmp(ttsub_data(b.d, TTSUB_TABLE), flat.data(), flat.size()), 0);
}

} // namespace test_ttsub
} // namespace
