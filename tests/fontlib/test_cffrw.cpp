// CFF memory context: streams, body sizes of font matrices, the top
// dictionary copy, glyph information and the stem passes.
#include <gtest/gtest.h>

#include <cstring>

#include "cffrw.h"
#include "cfftest.h"
#include "fonttables.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_cffrw {

using namespace velmotest;

namespace {

// Points into the string's own storage without copying, so the result holds only while the string
// lives unchanged. The tests therefore keep the table in a local that outlasts the context opened
// on it.
const uint8_t *u8(const std::string &s)
{
    return reinterpret_cast<const uint8_t *>(s.data());
}

} // namespace

TEST(CffrwContext, FontMatrixBodySizes)
{
    // The size is the reciprocal of the first matrix entry, so 0.0005 gives 1 / 0.0005 = 2000. The
    // same 0.0005 in a matrix of four entries is not used and gives 1000, as does an empty matrix.
    // A full matrix whose fourth entry is 0 gives 0.
    struct {
        int cnt;
        double m[6];
        int32_t want;
    } cases[] = {{6, {0.001, 0, 0, 0.001, 0, 0}, 1000},
                 {6, {0.0005, 0, 0, 0.0005, 0, 0}, 2000},
                 {6, {1.0 / 2048, 0, 0, 1.0 / 2048, 0, 0}, 2048},
                 {4, {0.0005, 0, 0, 0.0005}, 1000},
                 {6, {0.001, 0, 0, 0, 0, 0}, 0},
                 {0, {}, 1000}};
    for (auto &c : cases) {
        abfFloatArray a{};
        a.cnt = c.cnt;
        for (int i = 0; i < c.cnt; i++)
            a.array[i] = c.m[i];
        EXPECT_EQ(cffrwFontMatrixBodysize(&a), c.want) << c.m[0];
    }
}

TEST(CffrwContext, Streams)
{
    std::string bytes = "0123456789";
    cffrwMemoryContext *c = nullptr;
    // Not a CFF: the context is refused with status 4 and nothing is left.
    EXPECT_EQ(cffrwMemoryContextNew(u8(bytes), (uint32_t)bytes.size(), &c), 4);
    EXPECT_EQ(c, nullptr);
    // One glyph whose charstring is the single byte 14, the Type 2 endchar operator.
    std::string cff = makeCff({std::string("\x0e", 1)}, {});
    ASSERT_EQ(cffrwMemoryContextNew(u8(cff), (uint32_t)cff.size(), &c), 0);
    ctlStreamCallbacks *cb = &c->stm;
    void *src = cb->open(cb, CTL_SRC_STREAM_ID, 0);
    ASSERT_TRUE(src);
    char *p = nullptr;
    // One read hands over the whole table. The next returns 0 bytes, and only then does the status
    // become 2, the end of the stream.
    EXPECT_EQ(cb->read(cb, src, &p), cff.size());
    EXPECT_EQ(memcmp(p, cff.data(), cff.size()), 0);
    EXPECT_EQ(cb->read(cb, src, &p), 0u);
    EXPECT_EQ(cb->status(cb, src), 2);
    // A seek one byte past the end is refused and turns the status to 1, while the position stays
    // at the table's end.
    EXPECT_EQ(cb->seek(cb, src, (long)cff.size() + 1), -1);
    EXPECT_EQ(cb->status(cb, src), 1);
    EXPECT_EQ(cb->tell(cb, src), (long)cff.size());
    EXPECT_EQ(cb->close(cb, src), 0);
    // Three bytes at position 10 of an empty destination.
    void *dst = cb->open(cb, CTL_DST_STREAM_ID, 0);
    ASSERT_TRUE(dst);
    EXPECT_EQ(cffrwMemoryStreamLength(cffrwWriteStream(c)), 0u);
    // The position is set directly, past the end of the empty buffer. Writing three bytes there
    // makes the length 10 + 3 = 13, with the gap filled with zeros.
    cffrwWriteStream(c)->pos = 10;
    EXPECT_EQ(cb->write(cb, dst, 3, "abc"), 3u);
    ASSERT_EQ(cffrwMemoryStreamLength(cffrwWriteStream(c)), 13u);
    // The length is given explicitly because a C string would stop at the first zero of the gap.
    EXPECT_EQ(std::string((const char *)cffrwWriteStream(c)->own, 13), std::string(10, '\0') + "abc");
    EXPECT_EQ(cb->open(cb, 7, 0), nullptr);
    cffrwMemoryContextFree(&c);
    EXPECT_EQ(c, nullptr);
    cffrwMemoryContextFree(&c); // null allowed
}

TEST(CffrwContext, RewriteAndQueries)
{
    std::string path = fontPath("FreeSerif.otf");
    std::string cff = fontTable(path, "CFF ");
    cffrwMemoryContext *c = nullptr;
    ASSERT_EQ(cffrwMemoryContextNew(u8(cff), (uint32_t)cff.size(), &c), 0);
    EXPECT_EQ(cffrwIsCID(c), 0);
    EXPECT_EQ(cffrwNumberOfFontDicts(c), 1);
    EXPECT_EQ(cffrwBodysize(c, 0), 1000);
    // Index 1 is past the only font dictionary and gives 0, not the 1000 of a missing matrix.
    EXPECT_EQ(cffrwBodysize(c, 1), 0);
    ASSERT_TRUE(cffrwTopDict(c));
    // The context's top dictionary has its own copy of the string: another address, the same text.
    EXPECT_NE(cffrwTopDict(c)->FullName.ptr, c->readTop->FullName.ptr);
    EXPECT_STREQ(cffrwTopDict(c)->FullName.ptr, c->readTop->FullName.ptr);
    EXPECT_EQ(cffrwTopDict(c)->FullName.impl, -1);
    EXPECT_EQ(cffrwLoadGlyphInfo(c, 36), 0);
    EXPECT_STREQ(cffrwGlyphInfoName(c), cffrwTag2Name(c, 36));
    EXPECT_GT(cffrwGlyphInfoMetrics(c)->hAdv, 0);
    EXPECT_EQ(cffrwTag2CID(c, 36), -1);
    EXPECT_STREQ(cffrwCharsetName(c, 36), cffrwTag2Name(c, 36));
    // 70000 does not fit a 16-bit glyph number; cut to 16 bits it would be 4464 and might name a
    // real glyph.
    EXPECT_EQ(cffrwCharsetName(c, 70000), nullptr);
    EXPECT_NE(cffrwLoadGlyphInfo(c, 70000), 0);
    // The failed load leaves the placeholder name, not that of glyph 36 loaded before.
    EXPECT_STREQ(cffrwGlyphInfoName(c), "void");
    // The whole font through the writer: the same glyphs.
    uint8_t *out = nullptr;
    uint32_t len = 0;
    testing::internal::CaptureStdout();
    ASSERT_EQ(cffrwMemoryContextWrite(c, &out, &len, nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(len % 4, 0u);
    cffrwMemoryContext *d = nullptr;
    ASSERT_EQ(cffrwMemoryContextNew(out, len, &d), 0);
    EXPECT_EQ(cffrwNumberOfGlyphs(d), cffrwNumberOfGlyphs(c));
    // Stems: a FreeSerif letter has stems, the count and collect passes agree.
    abfStem *st = nullptr;
    ASSERT_EQ(cffrwStemAlloc(c, 36, &st), 0);
    ASSERT_TRUE(st);
    EXPECT_GT(abfHStemCount(st) + abfVStemCount(st), 0u);
    // The counts are of edges, two for each stem, so an odd one would mean half a stem.
    EXPECT_EQ(abfHStemCount(st) % 2, 0u);
    EXPECT_EQ(cffrwStemCheck(c, 36), 1);
    abfStem *st2 = nullptr;
    ASSERT_EQ(cffrwStemAlloc(d, 36, &st2), 0);
    EXPECT_EQ(abfHStemCount(st2), abfHStemCount(st));
    cffrwStemFree(&st);
    cffrwStemFree(&st2);
    EXPECT_EQ(st, nullptr);
    cffrwMemoryContextFree(&d);
    cffrwMemoryContextFree(&c);
    // The caller owns the written buffer. It is released after d, which was opened on these bytes.
    free(out);
}

TEST(CffrwContext, CidFontAndNames)
{
    std::string cff = fontTable(fontPath("NotoSansCJK-Regular.ttc"), "CFF ", 0);
    cffrwMemoryContext *c = nullptr;
    ASSERT_EQ(cffrwMemoryContextNew(u8(cff), (uint32_t)cff.size(), &c), 0);
    EXPECT_EQ(cffrwIsCID(c), 1);
    EXPECT_EQ(cffrwNumberOfFontDicts(c), 18);
    EXPECT_EQ(cffrwNumberOfGlyphs(c), 65535u);
    // The charset's CIDs and names leave the loaded glyph as it was.
    ASSERT_EQ(cffrwLoadGlyphInfo(c, 5), 0);
    EXPECT_EQ(cffrwTag2CID(c, 100), 100);
    EXPECT_STREQ(cffrwCharsetName(c, 100), "CID100");
    EXPECT_EQ(cffrwGlyphInfo(c)->tag, 5);
    // With 65535 glyphs the last tag is 65534, so 65535 is the first one out of range.
    EXPECT_EQ(cffrwTag2CID(c, 65535), -1);
    EXPECT_EQ(cffrwCharsetName(c, -1), nullptr);
    EXPECT_STREQ(cffrwTag2Name(c, 100), "CID100");
    cffrwUnloadGlyphInfo(c);
    // Unloading clears the metrics but keeps the glyph marked as CID-keyed.
    EXPECT_TRUE(cffrwGlyphInfo(c)->flags & ABF_GLYPH_CID);
    EXPECT_EQ(cffrwGlyphInfoMetrics(c)->hAdv, 0);
    cffrwMemoryContextFree(&c);
}

TEST(CffrwStems, CounterAndStem3StemsDoNotCount)
{
    abfStem s;
    abfStemInit(&s);
    abfGlyphCallbacks cb;
    // Pass 1 only counts edges; pass 2, prepared below on the same stem record, collects their
    // values from the same calls.
    ASSERT_EQ(cffrwPrepareStemInfoCallbacks(&cb, &s, 1), 0);
    cb.stem(&cb, ABF_CNTR_STEM, 1, 2);
    cb.stem(&cb, ABF_STEM3_STEM | ABF_VERT_STEM, 1, 2);
    EXPECT_EQ(s.hcnt + s.vcnt, 0u);
    cb.stem(&cb, ABF_VERT_STEM, 10, 20);
    cb.stem(&cb, 0, 30, 40);
    EXPECT_EQ(s.vcnt, 2u);
    EXPECT_EQ(s.hcnt, 2u);
    ASSERT_EQ(cffrwPrepareStemInfoCallbacks(&cb, &s, 2), 0);
    cb.stem(&cb, ABF_CNTR_STEM, 1, 2);
    cb.stem(&cb, ABF_VERT_STEM, 10, 20);
    cb.stem(&cb, 0, 30, 40);
    testing::internal::CaptureStdout();
    abfStemDump(&s);
    // Each count is still 2, so the second pass does not add to the first. Horizontal edges are
    // printed first although the vertical stem came first.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "h[2] = 30.000 40.000\nv[2] = 10.000 20.000\n");
    abfStemExit(&s);
    // Name of a name-keyed glyph without name, and a CID name.
    cffrwMemoryContext *none = nullptr;
    EXPECT_EQ(cffrwIsCID(none), 0);
    EXPECT_EQ(cffrwNumberOfGlyphs(none), 0u);
    EXPECT_EQ(cffrwBodysize(none, 0), 0);
    abfStem *e = nullptr;
    // Without a context the allocation still succeeds and gives an empty record, which the caller
    // must free.
    EXPECT_EQ(cffrwStemAlloc(none, 3, &e), 0);
    ASSERT_TRUE(e);
    EXPECT_EQ(abfHStemCount(e), 0u);
    abfStemFree(&e);
    EXPECT_EQ(abfHStems(nullptr), nullptr);
}

TEST(CffrwGlyphInfo, NullAndCidNames)
{
    std::string cff = makeCff({std::string("\x0e", 1), std::string("\x0e", 1)}, {});
    cffrwMemoryContext *c = nullptr;
    ASSERT_EQ(cffrwMemoryContextNew(u8(cff), (uint32_t)cff.size(), &c), 0);
    ASSERT_EQ(cffrwLoadGlyphInfo(c, 1), 0);
    abfGlyphInfo *gi = const_cast<abfGlyphInfo *>(cffrwGlyphInfo(c));
    // The name is swapped inside the context's own record, so the old pointer is kept and put back
    // before the context is freed.
    char *old = gi->gname.ptr;
    gi->gname.ptr = nullptr;
    EXPECT_STREQ(cffrwGlyphInfoName(c), "null");
    gi->gname.ptr = const_cast<char *>("CID123");
    // Only the name was changed, so the 123 is read from the digits after "CID".
    EXPECT_EQ(cffrwGlyphInfoCID(c), 123);
    gi->gname.ptr = old;
    cffrwMemoryContextFree(&c);
}

} // namespace test_cffrw
} // namespace
