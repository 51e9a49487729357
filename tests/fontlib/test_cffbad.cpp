// CFF reader on malformed data: error statuses with texts, no hang, no read
// outside the data.
#include <gtest/gtest.h>

#include <cstring>

#include "cfr.h"
#include "cfftest.h"
#include "mutate.h"
#include "statustable.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_cffbad {

using namespace velmotest;

namespace {

int readAll(const std::string &bytes, std::string *text)
{
    CffMemStreams s(bytes);
    cfrCtx h = cfrNew(&s.mem, &s.cb, CFR_CHECK_ARGS);
    abfTopDict *top = nullptr;
    int st = cfrBegFont(h, 0, 0, &top);
    if (st == 0) {
        GlyphRecorder rec;
        rec.wanted[0xFFFFFFFF] = true; // record nothing
        st = cfrIterateGlyphs(h, &rec.cb);
    }
    if (text)
        *text = cfrLastErrStr(h);
    cfrEndFont(h);
    cfrFree(h);
    return st;
}

const std::string kEnd("\x0e", 1); // endchar

} // namespace

TEST(CffBad, SmallFontReads)
{
    // 100 50 rmoveto 10 0 rlineto endchar; and an empty glyph.
    std::string g = std::string("\xef\xbd\x15\x95\x8b\x05", 6) + kEnd;
    std::string t;
    EXPECT_EQ(readAll(makeCff({kEnd, g}, {}), &t), 0) << t;
}

TEST(CffBad, Cases)
{
    std::string serif = fontTable(fontPath("FreeSerif.otf"), "CFF ");
    ASSERT_FALSE(serif.empty());
    std::string offSize5 = serif;
    offSize5[serif[2] + 2] = 5; // the Name INDEX's offset size
    std::string selfCall = std::string("\x20\x1d", 2); // -107 callgsubr: calls itself
    std::string deep; // each level calls the next ten times
    std::vector<std::string> fan;
    for (int i = 0; i < 9; i++) {
        std::string s;
        for (int k = 0; k < 10; k++)
            s += std::string(1, (char)(139 - 107 + i + 1)) + "\x1d";
        fan.push_back(s + "\x0b");
    }
    fan.push_back("\x0b");
    std::string many;
    for (int i = 0; i < 49; i++)
        many += "\x8c";
    struct Case {
        const char *what;
        std::string bytes;
        int status;
    } cases[] = {
        {"empty", std::string(), cfrErrTruncated},
        {"header only", serif.substr(0, 4), cfrErrTruncated},
        {"truncated INDEX", serif.substr(0, 30), cfrErrTruncated},
        {"truncated CharStrings", serif.substr(0, serif.size() / 2), cfrErrTruncated},
        {"offset size 5", offSize5, cfrErrBadOffSize},
        {"version 2", std::string("\x02\x00\x05\x00\x00", 5), cfrErrNotCFF1},
        {"recursive subroutine", makeCff({selfCall + kEnd}, {selfCall}), cfrErrSubrDepth},
        {"subroutine fan-out", makeCff({std::string(1, (char)32) + "\x1d" + kEnd}, fan), cfrErrOpLimit},
        {"stack overflow", makeCff({many + kEnd}, {}), cfrErrStackOverflow},
        {"stack underflow", makeCff({std::string("\x8b\x05", 2) + kEnd}, {}), cfrErrBadCharstring},
        {"missing subroutine", makeCff({std::string("\x8b\x0a", 2) + kEnd}, {}), cfrErrSubrIndex},
        {"hintmask without stems", makeCff({std::string("\x13\xff", 2) + kEnd}, {}), cfrErrBadCharstring},
        {"reserved operator", makeCff({std::string("\x09", 1) + kEnd}, {}), cfrErrBadCharstring},
        {"truncated number", makeCff({std::string("\xff\x00", 2)}, {}), cfrErrBadCharstring},
    };
    for (const Case &c : cases) {
        std::string text;
        EXPECT_EQ(readAll(c.bytes, &text), c.status) << c.what << ": " << text;
        EXPECT_FALSE(text.empty()) << c.what;
        EXPECT_STRNE(cfrErrStr(c.status), "unknown CFF reader error");
    }
}

// The 120 damaged copies of FreeSerif's table (each read whole, every glyph)
// in three shards of 40 that ctest runs side by side: shard k takes the
// rounds r with r % 3 == k of the same sequence (an odd number of shards
// shares out alike the rounds that change the whole table, which are read
// to the end, and those that change its front).
constexpr int kMutationShards = 3;

namespace {
class CffBadMutated : public ::testing::TestWithParam<int> {};
}  // namespace

TEST_P(CffBadMutated, MutatedFontsNeverCrash)
{
    std::string serif = fontTable(fontPath("FreeSerif.otf"), "CFF ");
    ASSERT_FALSE(serif.empty());
    // Every other round changes only the front part (header, INDEXes,
    // dicts, charset and the first glyphs), where most structure lies.
    Mutation how;
    how.seed = 12345;
    how.rounds = 120;
    how.maxChanges = 4;
    how.front = 2000;
    how.cutEvery = 7;
    how.shard = GetParam();
    how.shards = kMutationShards;
    int failures = 0, rounds = 0;
    mutate(serif, how, [&](const uint8_t *p, uint32_t n, int) {
        rounds++;
        if (readAll(std::string((const char *)p, n), nullptr) != 0)
            failures++;
    });
    EXPECT_EQ(rounds, how.rounds / kMutationShards);
    EXPECT_GT(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, CffBadMutated, ::testing::Range(0, kMutationShards));

namespace {

std::vector<std::string> seacFont()
{
    // ISOAdobe charset: glyph 34 is "A", glyph 125 "acute"; glyph 1 puts
    // acute (code 194) over A (code 65) at (100, 200).
    std::vector<std::string> g(130, kEnd);
    g[34] = std::string("\x95\x9f\x15\xa9\x8b\x05", 6) + kEnd; // 10 20 rmoveto 30 0 rlineto
    g[125] = std::string("\x90\x90\x15\x8c\x8c\x05", 6) + kEnd; // 5 5 rmoveto 1 1 rlineto
    g[1] = std::string("\xef\xf7\x5c\xcc\xf7\x56", 6) + kEnd; // 100 200 65 194 endchar
    return g;
}

// A reader over the bytes with the font begun (begun: its status), ended
// and freed at the end of the scope.
struct BegunCff {
    CffMemStreams s;
    cfrCtx h;
    int begun;
    explicit BegunCff(const std::string &cff) : s(cff), h(cfrNew(&s.mem, &s.cb, CFR_CHECK_ARGS))
    {
        abfTopDict *top = nullptr;
        begun = cfrBegFont(h, 0, 0, &top);
    }
    ~BegunCff()
    {
        cfrEndFont(h);
        cfrFree(h);
    }
};

struct BegProbe {
    abfGlyphCallbacks cb;
    int result = 0;
    int begs = 0, widths = 0, moves = 0, ends = 0;
};

BegProbe *probe(abfGlyphCallbacks *cb)
{
    return static_cast<BegProbe *>(cb->direct_ctx);
}

} // namespace

TEST(CffBad, SeacAccentIsComposed)
{
    BegunCff c(makeCff(seacFont(), {}));
    ASSERT_EQ(c.begun, 0) << cfrLastErrStr(c.h);
    GlyphRecorder rec;
    ASSERT_EQ(cfrGetGlyphByTag(c.h, 1, &rec.cb), 0) << cfrLastErrStr(c.h);
    const RecGlyph &g = rec.glyphs[1];
    EXPECT_EQ(g.label, "space");
    EXPECT_EQ(g.ops, (std::vector<char>{'M', 'L', 'M', 'L'}));
    EXPECT_EQ(g.pts, (std::vector<double>{10, 20, 40, 20, 105, 205, 106, 206}));
    EXPECT_EQ(cfrGetGlyphByTag(c.h, 130, &rec.cb), cfrErrNoGlyph);
}

TEST(CffBad, BeginResults)
{
    std::string cff = makeCff(seacFont(), {});
    CffMemStreams s(cff);
    cfrCtx h = cfrNew(&s.mem, &s.cb, CFR_CHECK_ARGS);
    abfTopDict *top;
    ASSERT_EQ(cfrBegFont(h, 0, 0, &top), 0);
    BegProbe p;
    p.cb = {&p, nullptr, nullptr,
            [](abfGlyphCallbacks *cb, abfGlyphInfo *) { probe(cb)->begs++; return probe(cb)->result; },
            [](abfGlyphCallbacks *cb, float) { probe(cb)->widths++; },
            [](abfGlyphCallbacks *cb, float, float) { probe(cb)->moves++; },
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            [](abfGlyphCallbacks *cb) { probe(cb)->ends++; }};
    struct {
        int result, status, widths, moves, ends;
    } cases[] = {{ABF_CONT_RET, 0, 1, 1, 1},
                 {ABF_WIDTH_RET, 0, 1, 0, 1},
                 {ABF_SKIP_RET, 0, 0, 0, 0},
                 {ABF_QUIT_RET, cfrErrGlyphFail, 0, 0, 0},
                 {ABF_FAIL_RET, cfrErrGlyphFail, 0, 0, 0}};
    for (auto &c : cases) {
        p.result = c.result;
        p.begs = p.widths = p.moves = p.ends = 0;
        EXPECT_EQ(cfrGetGlyphByTag(h, 34, &p.cb), c.status) << c.result;
        EXPECT_EQ(p.begs, 1);
        EXPECT_EQ(p.widths, c.widths) << c.result;
        EXPECT_EQ(p.moves, c.moves) << c.result;
        EXPECT_EQ(p.ends, c.ends) << c.result;
    }
    EXPECT_EQ(cfrResetGlyphs(h), 0);
    cfrEndFont(h);
    EXPECT_EQ(cfrIterateGlyphs(h, &p.cb), cfrErrNoFont);
    cfrFree(h);
}

TEST(CffBad, BeginRefusesUnknownFlags)
{
    std::string cff = makeCff(seacFont(), {});
    CffMemStreams s(cff);
    cfrCtx h = cfrNew(&s.mem, &s.cb, CFR_CHECK_ARGS);
    abfTopDict *top = nullptr;
    for (int32_t flags : {1, 0x40, (int32_t)0x80000000}) {
        EXPECT_EQ(cfrBegFont(h, flags, 0, &top), cfrErrBadFlags) << flags;
        EXPECT_EQ(top, nullptr);
        EXPECT_STREQ(cfrLastErrStr(h), "unknown begin-font flags");
        EXPECT_EQ(cfrIterateGlyphs(h, nullptr), cfrErrNoFont);
    }
    EXPECT_STREQ(cfrErrStr(cfrErrBadFlags), "unknown begin-font flags");
    velmotest::expectStatusTable(CFR_STATUS_TABLE, cfrErrStr, "unknown CFF reader error");
    ASSERT_EQ(cfrBegFont(h, 0, 0, &top), 0) << cfrLastErrStr(h);
    EXPECT_NE(top, nullptr);
    cfrEndFont(h);
    cfrFree(h);
}

// A flex is measured as its two curves: the flex depth decides how a
// renderer draws it at a device size, not where the outline lies.
TEST(CffBad, FlexBoxIsTheBoxOfItsCurvesAtAnyDepth)
{
    auto box = [](bool asFlex, float depth) {
        abfMetricsCtx met;
        abfMetricsInit(&met);
        abfGlyphCallbacks m = abfGlyphMetricsCallbacks;
        m.direct_ctx = &met;
        abfGlyphInfo info;
        abfInitGlyphInfo(&info);
        m.beg(&m, &info);
        m.move(&m, 0, 0);
        // A shallow bump whose control points lie below the ends: the
        // curves' extrema reach under y = 0.
        const float p[12] = {10, -3, 20, -3, 30, 0.25f, 40, -3, 50, -3, 60, 0};
        if (asFlex)
            m.flex(&m, depth, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10],
                   p[11]);
        else {
            m.curve(&m, p[0], p[1], p[2], p[3], p[4], p[5]);
            m.curve(&m, p[6], p[7], p[8], p[9], p[10], p[11]);
        }
        m.end(&m);
        return met;
    };
    const abfMetricsCtx curves = box(false, 0);
    EXPECT_LT(curves.real_mtx.bottom, -2.0f);
    EXPECT_GT(curves.real_mtx.bottom, -2.5f);
    EXPECT_EQ(curves.int_mtx.bottom, -3);
    EXPECT_EQ(curves.int_mtx.top, 1);
    for (float depth : {0.0f, 50.0f, 1e6f}) {
        const abfMetricsCtx f = box(true, depth);
        EXPECT_EQ(f.real_mtx.left, curves.real_mtx.left) << depth;
        EXPECT_EQ(f.real_mtx.bottom, curves.real_mtx.bottom) << depth;
        EXPECT_EQ(f.real_mtx.right, curves.real_mtx.right) << depth;
        EXPECT_EQ(f.real_mtx.top, curves.real_mtx.top) << depth;
        EXPECT_EQ(f.int_mtx.bottom, curves.int_mtx.bottom) << depth;
    }
}

// Hint and counter masks send the stems of their set bits in the stems'
// order, with the flags of their place (the first mask before the path
// without flags, a later one with ABF_NEW_HINTS on its first stem, a
// counter mask as a new group); bits past the last stem are ignored. A
// metrics pass without a stem callback reads the same glyph to the same box.
TEST(CffBad, HintMasksSendTheirStemsInOrder)
{
    std::string pairs; // 10 20 five times: edges 10-30, 40-60, 70-90, 100-120, 130-150
    for (int i = 0; i < 5; i++)
        pairs += "\x95\x9f";
    const std::string g = pairs + "\x12" + pairs + "\x17" // hstemhm, vstemhm: stems 0-4 and 5-9
                          + std::string("\x13\xff\xff", 3) // hintmask: every stem, six bits past them
                          + std::string("\x8b\x8b\x15", 3) // 0 0 rmoveto
                          + std::string("\x13\xa5\x40", 3) // hintmask: stems 0 2 5 7 9
                          + std::string("\x14\x03\xc0", 3) // cntrmask: stems 6 7 8 9
                          + std::string("\x95\x8b\x05", 3) + kEnd; // 10 0 rlineto
    BegunCff c(makeCff({kEnd, g}, {}));
    ASSERT_EQ(c.begun, 0) << cfrLastErrStr(c.h);
    GlyphRecorder rec;
    ASSERT_EQ(cfrGetGlyphByTag(c.h, 1, &rec.cb), 0) << cfrLastErrStr(c.h);
    using Stem = std::pair<int, std::pair<float, float>>;
    const int V = ABF_VERT_STEM, C = ABF_CNTR_STEM;
    std::vector<Stem> want;
    for (int side = 0; side < 2; side++)
        for (int k = 0; k < 5; k++)
            want.push_back({side ? V : 0, {10.0f + 30 * k, 30.0f + 30 * k}});
    const std::vector<Stem> later = {{ABF_NEW_HINTS, {10, 30}}, {0, {70, 90}},          {V, {10, 30}},
                                     {V, {70, 90}},             {V, {130, 150}},        {C | ABF_NEW_GROUP | V, {40, 60}},
                                     {C | V, {70, 90}},         {C | V, {100, 120}},    {C | V, {130, 150}}};
    want.insert(want.end(), later.begin(), later.end());
    EXPECT_EQ(rec.glyphs[1].stems, want);
    EXPECT_EQ(rec.glyphs[1].ops, (std::vector<char>{'M', 'L'}));
    abfMetricsCtx met;
    abfMetricsInit(&met);
    abfGlyphCallbacks m = abfGlyphMetricsCallbacks;
    m.direct_ctx = &met;
    ASSERT_EQ(cfrGetGlyphByTag(c.h, 1, &m), 0) << cfrLastErrStr(c.h);
    EXPECT_EQ(met.int_mtx.left, 0);
    EXPECT_EQ(met.int_mtx.right, 10);
}

} // namespace test_cffbad
} // namespace
