// Glyph blob: writing, reading, refusal of damaged blobs and blob arrays.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rwbdata.h"
#include "rwbtest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbblob {

using namespace rwbtest;

namespace {

// Ties the buffer's lifetime to the scope, so an ASSERT that returns early from a test still frees
// it. A Buf must not be copied, because both copies would free the same data.
struct Buf {
    rwb_data *p = rwb_alloc();
    ~Buf() { rwb_free(&p); }
};

// An instruction blob of one block (code 3, two records).
std::vector<uint8_t> instr()
{
    // Layout in bytes: 0 to 3 the total length, 4 to 5 the block code, 6 to 7 the block length, 8
    // to 11 the two records. The total counts its own word and the block length counts its code
    // and length fields, so 4 + 2 * 2 = 8 for the block and 4 + 8 = 12 for the whole.
    std::vector<uint8_t> z(12, 0);
    const uint32_t t = 12;
    const uint16_t code = 3, len = 8, r1 = 0x1234, r2 = 7;
    memcpy(&z[0], &t, 4);
    memcpy(&z[4], &code, 2);
    memcpy(&z[6], &len, 2);
    memcpy(&z[8], &r1, 2);
    memcpy(&z[10], &r2, 2);
    return z;
}

// Works in two passes: a null target only asks for the size, then the blob is written into a
// vector of exactly that size. The checks are EXPECT because ASSERT cannot be used in a function
// that returns a value.
std::vector<uint8_t> deflate(rwb_data *p, int binstr)
{
    uint32_t len = 0;
    EXPECT_EQ(rwb_deflate(p, binstr, nullptr, &len), 0);
    std::vector<uint8_t> out(len);
    uint32_t cap = len;
    EXPECT_EQ(rwb_deflate(p, binstr, out.data(), &cap), 0);
    EXPECT_EQ(cap, len);
    return out;
}

// The two squares come to ten points in two contours, so the points take 100 bytes of a blob. num
// goes into the body size as well (num 3 gives 1003), so fills with different numbers differ in
// more than one header field. 500.25 has an exact binary form, which lets a test compare it with
// ==.
void fill(rwb_data *p, int32_t kind, int32_t num)
{
    setPoints(p, square(10, 20, 300) + square(50, 60, 40));
    rwb_set_kxytype(p, kind);
    rwb_copy_header_hv(p, num, 500.25, 10.5, 1000., 80.);
    rwb_copy_kh(p, 1000 + num);
    rwb_set_autohinting(p, 1);
}

TEST(RwbBlob, EmptyOutlineIsTheHeaderAlone)
{
    Buf a, b;
    rwb_copy_header_hv(a.p, 12, 600., 20., 900., 50.);
    rwb_copy_kh(a.p, 2048);
    rwb_set_kxytype(a.p, RWBS_KXY_QQ);
    auto blob = deflate(a.p, 1);
    ASSERT_EQ(blob.size(), 52u);
    // The length argument goes both ways: the bytes available on entry, the bytes consumed on
    // return. It has to be set again before every call.
    uint32_t l = static_cast<uint32_t>(blob.size());
    ASSERT_EQ(rwb_inflate(b.p, blob.data(), &l), 0);
    EXPECT_EQ(l, 52u);
    EXPECT_EQ(rwb_zqtot(b.p), 0);
    EXPECT_EQ(rwb_zynnum(b.p), 12);
    EXPECT_EQ(rwb_kh(b.p, 0), 2048);
    EXPECT_EQ(rwb_kxytype(b.p), RWBS_KXY_QQ);
    EXPECT_EQ(rwb_tsb(b.p), 50.);
    EXPECT_EQ(rwb_compare(a.p, b.p, 1), 0);
}

TEST(RwbBlob, LengthsAndTooSmallTargets)
{
    Buf a;
    fill(a.p, RWBS_KXY_ZQ, 5);
    auto z = instr();
    rwb_copy_zzi(a.p, z.data());
    uint32_t len = 0;
    ASSERT_EQ(rwb_deflate(a.p, 1, nullptr, &len), 0);
    // A header of 52 bytes, ten points of 10 bytes each and 12 bytes of instructions make 164.
    // With binstr 0 the last part drops out and 152 remain.
    EXPECT_EQ(len, 52u + 10u * 10u + 12u);
    ASSERT_EQ(rwb_deflate(a.p, 0, nullptr, &len), 0);
    EXPECT_EQ(len, 52u + 10u * 10u);
    std::vector<uint8_t> out(200, 0xEE);
    // One byte short of the 164 needed. The refusal must set the capacity to 0, leave its code in
    // the buffer's status and not touch the 0xEE filler.
    uint32_t cap = 52 + 100 + 12 - 1;
    EXPECT_EQ(rwb_deflate(a.p, 1, out.data(), &cap), RWBS_DEFLATE_ERR);
    EXPECT_EQ(cap, 0u);
    EXPECT_EQ(rwb_ista(a.p), RWBS_DEFLATE_ERR);
    EXPECT_EQ(out[0], 0xEE);  // nothing written
    EXPECT_EQ(rwb_deflate(a.p, 1, out.data(), nullptr), RWBS_DEFLATE_ERR);
    cap = 200;
    EXPECT_EQ(rwb_deflate(a.p, 1, out.data(), &cap), 0);
    EXPECT_EQ(cap, 164u);
    // The first byte after the blob still holds the filler, so the writer stopped at 164 although
    // the capacity was 200.
    EXPECT_EQ(out[164], 0xEE);
    // len still holds 152 from the size query above, so the 0 expected afterwards shows that the
    // call clears it.
    EXPECT_EQ(rwb_deflate(nullptr, 1, nullptr, &len), RWBS_NO_RWB_DATA);
    EXPECT_EQ(len, 0u);
}

TEST(RwbBlob, EveryKindRoundTrips)
{
    for (int32_t kind : {0, 1, 2, 3, 4}) {
        Buf a, b;
        fill(a.p, kind, kind + 1);
        auto z = instr();
        rwb_copy_zzi(a.p, z.data());
        auto blob = deflate(a.p, 1);
        std::vector<uint8_t> more = blob;
        // 17 stray bytes follow the blob. The reader has to find the end from the header's own
        // counts, as it must when blobs lie one behind another in an array.
        more.resize(blob.size() + 17, 0x5A);
        uint32_t l = static_cast<uint32_t>(more.size());
        ASSERT_EQ(rwb_inflate(b.p, more.data(), &l), 0) << kind;
        EXPECT_EQ(l, blob.size());  // only the blob is consumed
        EXPECT_EQ(rwb_compare(a.p, b.p, 1), 0) << kind;
        EXPECT_EQ(rwb_flags(b.p), rwb_flags(a.p));
        EXPECT_EQ(rwb_number_of_contours(b.p), 2);
        // The right edge of the larger square, 10 + 300, so the extent is there after reading too.
        EXPECT_EQ(b.p->head[13], 310.f);
        EXPECT_EQ(zzi_compare(rwb_zzi(b.p), z.data()), 0);
        // A second inflation into the now typed buffer works as well.
        l = static_cast<uint32_t>(blob.size());
        EXPECT_EQ(rwb_inflate(b.p, blob.data(), &l), 0);
    }
    // Scanline data travels as storage.
    Buf a, b;
    // The arrays must exist before the raw copies into x and y below, and the total is computed
    // last because rwb_sc_min_lkxy takes it from the data just stored.
    rwb_alloc_kxyhead(a.p);
    rwb_set_kxytype(a.p, RWBS_KXY_SC);
    const int32_t table[4] = {2, 2, 1, 1};
    const int16_t leaps[2] = {3, 9};
    memcpy(a.p->y, table, sizeof table);
    memcpy(a.p->x, leaps, sizeof leaps);
    a.p->zqtot = rwb_sc_min_lkxy(a.p);
    auto blob = deflate(a.p, 1);
    uint32_t l = static_cast<uint32_t>(blob.size());
    ASSERT_EQ(rwb_inflate(b.p, blob.data(), &l), 0);
    EXPECT_EQ(rwb_compare(a.p, b.p, 1), 0);
    EXPECT_EQ(rwb_number_of_scanlines(b.p), 2);
    EXPECT_EQ(rwb_number_of_contours(b.p), 0);
}

TEST(RwbBlob, WithoutInstructionsTheTargetLosesItsOwn)
{
    Buf a, b;
    fill(a.p, RWBS_KXY_BE, 1);
    auto z = instr();
    rwb_copy_zzi(a.p, z.data());
    rwb_copy_zzi(b.p, z.data());
    auto blob = deflate(a.p, 0);
    // linstr starts at 99 so that the 0 expected below must have been written by the call. Null
    // may be passed for each header value that is not wanted, and l comes back as 52 because only
    // the header is consumed.
    uint32_t linstr = 99, l = static_cast<uint32_t>(blob.size());
    ASSERT_EQ(rwb_inflate_header(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, &linstr, blob.data(), &l),
              0);
    EXPECT_EQ(linstr, 0u);
    EXPECT_EQ(l, 52u);
    l = static_cast<uint32_t>(blob.size());
    ASSERT_EQ(rwb_inflate(b.p, blob.data(), &l), 0);
    EXPECT_EQ(rwb_zzi(b.p), nullptr);
}

TEST(RwbBlob, OtherKindIsRefused)
{
    Buf a, b;
    fill(a.p, RWBS_KXY_BE, 1);
    auto blob = deflate(a.p, 1);
    fill(b.p, RWBS_KXY_QQ, 2);
    Buf keep;
    // The target comes first. The copy is taken before the refused call, so the comparison
    // afterwards proves that b kept its outline, header and kind.
    rwb_copy(keep.p, b.p);
    uint32_t l = static_cast<uint32_t>(blob.size());
    EXPECT_EQ(rwb_inflate(b.p, blob.data(), &l), RWBS_INFLATE_ERR);
    EXPECT_EQ(l, 0u);
    EXPECT_EQ(rwb_compare(keep.p, b.p, 1), 0);
    // An unknown kind is refused even by an untyped buffer.
    int32_t flags = 9;
    // The word at offset 4 is the one the kind is read from.
    memcpy(&blob[4], &flags, 4);
    Buf c;
    l = static_cast<uint32_t>(blob.size());
    EXPECT_EQ(rwb_inflate(c.p, blob.data(), &l), RWBS_INFLATE_ERR);
}

TEST(RwbBlob, TruncatedBlobsAreRefusedAtEveryLength)
{
    Buf a, b;
    fill(a.p, RWBS_KXY_ZQ, 3);
    auto z = instr();
    rwb_copy_zzi(a.p, z.data());
    auto blob = deflate(a.p, 1);
    fill(b.p, RWBS_KXY_ZQ, 4);
    Buf keep;
    rwb_copy(keep.p, b.p);
    for (uint32_t n = 0; n < blob.size(); ++n) {
        // Each cut is a block of its own, so reading past it is caught.
        std::vector<uint8_t> cut(blob.begin(), blob.begin() + n);
        uint32_t l = n;
        // At n = 0 the vector's data() may be null, so the whole blob's pointer is passed with
        // length 0. That way the length is what gets refused, not a null pointer.
        ASSERT_EQ(rwb_inflate(b.p, n ? cut.data() : blob.data(), &l), RWBS_INFLATE_ERR) << n;
        EXPECT_EQ(l, 0u);
    }
    // b went through all 164 refused calls, so one comparison here covers them together.
    EXPECT_EQ(rwb_compare(keep.p, b.p, 1), 0);
    uint32_t l = 100;
    EXPECT_EQ(rwb_inflate(b.p, nullptr, &l), RWBS_INFLATE_ERR);
    EXPECT_EQ(rwb_inflate(b.p, blob.data(), nullptr), RWBS_INFLATE_ERR);
    l = static_cast<uint32_t>(blob.size());
    EXPECT_EQ(rwb_inflate(nullptr, blob.data(), &l), RWBS_NO_RWB_DATA);
}

TEST(RwbBlob, AlteredLengthsAreRefused)
{
    Buf a;
    fill(a.p, RWBS_KXY_ZQ, 3);
    auto z = instr();
    rwb_copy_zzi(a.p, z.data());
    const auto blob = deflate(a.p, 1);
    // The instructions start after the header and the ten points, at 152.
    const uint32_t zoff = 52 + 100;
    // Each case changes one field of a good blob of 164 bytes. Eleven points would need 52 + 110 +
    // 12 = 174 bytes, and 16 bytes of instructions would end at 168. A length word of 8
    // contradicts the 12 in the header, a block of 10 would end at 14 of 12, and a block of 2
    // cannot hold its own code and length. value is 64 bits wide to take both -1 and 0xFFFFFFF0;
    // the casts below cut it to the field's width.
    struct Case {
        const char *what;
        uint32_t off;
        int64_t value;
        int size;
    } cases[] = {
        {"negative point count", 0, -1, 4},
        {"point count too big", 0, 11, 4},
        {"huge point count", 0, 0x7FFFFFFF, 4},
        {"instruction length 3", 48, 3, 4},
        {"instruction length beyond the end", 48, 16, 4},
        {"instruction length huge", 48, 0xFFFFFFF0, 4},
        {"blob length word differs", zoff, 8, 4},
        {"block code 0", zoff + 4, 0, 2},
        {"block code 27", zoff + 4, 27, 2},
        {"block too long", zoff + 6, 10, 2},
        {"block too short", zoff + 6, 2, 2},
        {"odd block length", zoff + 6, 7, 2},
    };
    for (const Case &c : cases) {
        std::vector<uint8_t> bad = blob;
        if (c.size == 4) {
            uint32_t v = static_cast<uint32_t>(c.value);
            memcpy(&bad[c.off], &v, 4);
        } else {
            uint16_t v = static_cast<uint16_t>(c.value);
            memcpy(&bad[c.off], &v, 2);
        }
        Buf b;
        uint32_t l = static_cast<uint32_t>(bad.size());
        EXPECT_EQ(rwb_inflate(b.p, bad.data(), &l), RWBS_INFLATE_ERR) << c.what;
        EXPECT_EQ(l, 0u) << c.what;
        // The buffer is new for each case, so zero points means nothing of the bad blob was taken
        // over.
        EXPECT_EQ(rwb_zqtot(b.p), 0) << c.what;
        l = static_cast<uint32_t>(bad.size());
        EXPECT_EQ(rwb_inflate_header(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, bad.data(), &l),
                  RWBS_INFLATE_ERR)
            << c.what;
    }
    // The out arguments are written even when the check fails.
    std::vector<uint8_t> bad = blob;
    uint32_t three = 3;
    memcpy(&bad[48], &three, 4);
    int32_t n = 0, num = 0;
    uint32_t linstr = 0, l = static_cast<uint32_t>(bad.size());
    EXPECT_EQ(rwb_inflate_header(&n, nullptr, &num, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 &linstr, bad.data(), &l),
              RWBS_INFLATE_ERR);
    EXPECT_EQ(n, 10);
    EXPECT_EQ(num, 3);
    EXPECT_EQ(linstr, 3u);
    EXPECT_EQ(l, 0u);
}

// Blobs laid end to end with no padding or index between them; starts keeps each blob's offset for
// the checks. add may move the bytes, so pointers into them are to be taken after the last add.
struct Array {
    std::vector<uint8_t> bytes;
    std::vector<size_t> starts;
    void add(rwb_data *p)
    {
        auto b = deflate(p, 1);
        starts.push_back(bytes.size());
        bytes.insert(bytes.end(), b.begin(), b.end());
    }
    uint32_t size() const { return static_cast<uint32_t>(bytes.size()); }
};

TEST(RwbBlob, ArraysFindCountAndInflate)
{
    Array arr;
    const int32_t nums[3] = {7, 9, 12};
    for (int i = 0; i < 3; ++i) {
        Buf a;
        fill(a.p, RWBS_KXY_BE, nums[i]);
        // The point counts are 5, 10 and 10, the third being capped at the ten points that fill
        // supplies. With instructions in the middle blob alone, the sizes are 102, 164 and 152,
        // the starts 0, 102 and 266, and the total 418, so the blobs cannot be found by a fixed
        // stride.
        rwb_copy_zqtot(a.p, 5 * (i + 1) > 10 ? 10 : 5 * (i + 1));
        if (i == 1) {
            auto z = instr();
            rwb_copy_zzi(a.p, z.data());
        }
        arr.add(a.p);
    }
    const uint8_t *base = arr.bytes.data();
    EXPECT_EQ(rwb_array_count(base, arr.size()), 3);
    EXPECT_EQ(rwb_array_index_by_zynnum(12, base, arr.size()), 2);
    EXPECT_EQ(rwb_array_index_by_zynnum(7, base, arr.size()), 0);
    EXPECT_EQ(rwb_array_index_by_zynnum(8, base, arr.size()), -1);
    EXPECT_EQ(rwb_array_index_by_zynnum(-1, base, arr.size()), -1);
    EXPECT_EQ(rwb_array_zynnum_by_index(1, base, arr.size()), 9);
    EXPECT_EQ(rwb_array_zynnum_by_index(3, base, arr.size()), -1);
    EXPECT_EQ(rwb_array_zynnum_by_index(-1, base, arr.size()), -1);

    int32_t id = 2;
    const uint8_t *p = base;
    uint32_t l = arr.size();
    // With 0 as first argument id is an index, and on return it holds the number of the glyph
    // found: index 2 becomes 12. p moves to that blob and l becomes the bytes from there to the
    // end of the array, 418 - 266 = 152.
    ASSERT_EQ(rwb_array_find(0, &id, &p, &l), 0);
    EXPECT_EQ(id, 12);
    EXPECT_EQ(p, base + arr.starts[2]);
    EXPECT_EQ(l, arr.size() - arr.starts[2]);
    id = 5;
    p = base;
    l = arr.size();
    EXPECT_EQ(rwb_array_find(0, &id, &p, &l), RWBS_INFLATE_ERR);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(l, 0u);
    EXPECT_EQ(rwb_array_find(0, nullptr, &p, &l), RWBS_INFLATE_ERR);

    Buf b;
    l = arr.size();
    // With 1 instead of 0 the next argument is a glyph number. Here l is counted from the start of
    // the array, not of the blob, so it ends at 266.
    ASSERT_EQ(rwb_array_inflate(b.p, 1, 9, base, &l), 0);
    EXPECT_EQ(l, arr.starts[2]);  // just past the blob of 9
    EXPECT_EQ(rwb_zynnum(b.p), 9);
    EXPECT_EQ(rwb_zqtot(b.p), 10);
    EXPECT_NE(rwb_zzi(b.p), nullptr);
    l = arr.size();
    EXPECT_EQ(rwb_array_inflate(b.p, 1, 10, base, &l), RWBS_INFLATE_ERR);
    EXPECT_EQ(l, 0u);
    EXPECT_EQ(rwb_array_inflate(b.p, 1, 9, nullptr, &l), RWBS_INFLATE_ERR);

    int32_t n = 0, num = 0;
    double twid = 0;
    l = arr.size();
    // Mode 0 again, so the 1 is an index and picks glyph 9. l ends just past that blob's header,
    // 102 + 52 = 154 from the start of the array.
    ASSERT_EQ(rwb_array_inflate_header(&n, nullptr, &num, nullptr, &twid, nullptr, nullptr,
                                       nullptr, 0, 1, base, &l),
              0);
    EXPECT_EQ(n, 10);
    EXPECT_EQ(num, 9);
    EXPECT_EQ(twid, 500.25);
    EXPECT_EQ(l, arr.starts[1] + 52);

    // The third blob cut short: the array ends before it.
    std::vector<uint8_t> cut(arr.bytes.begin(), arr.bytes.end() - 1);
    // 417 bytes leave 151 for the third blob, which needs 152. It is not counted and its index
    // gives -1, while the two before it are still found.
    const uint32_t lc = static_cast<uint32_t>(cut.size());
    EXPECT_EQ(rwb_array_count(cut.data(), lc), 2);
    EXPECT_EQ(rwb_array_zynnum_by_index(2, cut.data(), lc), -1);
    EXPECT_EQ(rwb_array_zynnum_by_index(1, cut.data(), lc), 9);
    EXPECT_EQ(rwb_array_zynnum_by_index(0, cut.data(), lc), 7);
    EXPECT_EQ(rwb_array_count(nullptr, 100), 0);
    // 51 bytes are one too few for even a header.
    EXPECT_EQ(rwb_array_count(cut.data(), 51), 0);
}

}  // namespace

} // namespace test_rwbblob
} // namespace
