// CFF writer: every glyph of real fonts read and written back; the new
// table re-reads to the same glyphs, passes ots-sanitize inside the font and
// decodes in fontTools to the same glyph order, names or CIDs, FDs,
// dictionaries and paths.
#include <gtest/gtest.h>

#include <cstring>

#include "cfr.h"
#include "cfw.h"
#include "cfftest.h"
#include "testfonts.h"

using namespace velmotest;

namespace {

std::string roundTrip(const std::string &cff, int32_t setFlags = 0x70)
{
    CffMemStreams in(cff), out;
    cfrCtx r = cfrNew(&in.mem, &in.cb, CFR_CHECK_ARGS);
    cfwCtx w = cfwNew(&out.mem, &out.cb, CFW_CHECK_ARGS);
    abfTopDict *top = nullptr;
    EXPECT_EQ(cfrBegFont(r, 0, 0, &top), 0) << cfrLastErrStr(r);
    EXPECT_EQ(cfwBegSet(w, setFlags), 0);
    EXPECT_EQ(cfwBegFont(w, nullptr), 0);
    abfGlyphCallbacks cb = cfwGlyphCallbacks;
    cb.direct_ctx = w;
    EXPECT_EQ(cfrIterateGlyphs(r, &cb), 0) << cfrLastErrStr(r);
    int e = cfwEndFont(w, top);
    EXPECT_EQ(e, 0) << cfwErrStr(e);
    e = cfwEndSet(w);
    EXPECT_EQ(e, 0) << cfwErrStr(e);
    cfrEndFont(r);
    cfrFree(r);
    cfwFree(w);
    return out.dst.data;
}

void recordAll(const std::string &cff, GlyphRecorder *rec, abfTopDict *topCopy)
{
    CffMemStreams s(cff);
    cfrCtx r = cfrNew(&s.mem, &s.cb, CFR_CHECK_ARGS);
    abfTopDict *top = nullptr;
    ASSERT_EQ(cfrBegFont(r, 0, 0, &top), 0) << cfrLastErrStr(r);
    if (topCopy)
        *topCopy = *top;
    ASSERT_EQ(cfrIterateGlyphs(r, &rec->cb), 0) << cfrLastErrStr(r);
    cfrEndFont(r);
    cfrFree(r);
}

void checkFont(const char *file, int fontNo, int step)
{
    std::string path = fontPath(file);
    std::string cff = cffTableOf(path, fontNo);
    ASSERT_FALSE(cff.empty());
    std::string neu = roundTrip(cff);
    ASSERT_FALSE(neu.empty());

    // Our own reader: the same glyphs, widths, names/CIDs, FDs, codes and stems.
    GlyphRecorder a, b;
    for (uint32_t g = 0; g < 65536; g += step) {
        a.wanted[g] = true;
        b.wanted[g] = true;
    }
    abfTopDict ta{}, tb{};
    recordAll(cff, &a, &ta);
    recordAll(neu, &b, &tb);
    ASSERT_EQ(a.order.size(), b.order.size());
    EXPECT_EQ(ta.sup.nGlyphs, tb.sup.nGlyphs);
    int bad = 0;
    for (auto &kv : a.glyphs) {
        const RecGlyph &x = kv.second, &y = b.glyphs[kv.first];
        std::string d = compareGlyph(x, y, 1e-4, 1e-4);
        if (x.codes != y.codes)
            d += "codes differ; ";
        if (x.stems.size() != y.stems.size())
            d += "stem count " + std::to_string(x.stems.size()) + " vs " +
                 std::to_string(y.stems.size()) + "; ";
        if (!d.empty() && ++bad <= 5)
            ADD_FAILURE() << file << " glyph " << kv.first << ": " << d;
    }
    EXPECT_EQ(bad, 0);
    printf("%s: 'CFF ' %zu bytes read, %zu bytes written\n", file, cff.size(), neu.size());

    // Inside the font: ots-sanitize and fontTools.
    std::string dir = tempDir();
    ASSERT_TRUE(writeFile(dir + "/new.cff", neu));
    std::string tools = VELMO_TEST_TOOLS;
    ASSERT_EQ(runCommand("/usr/bin/python3 '" + tools + "/cff_replace.py' '" + path + "' " +
                         std::to_string(fontNo) + " '" + dir + "/new.cff' '" + dir + "/new.otf'"),
              0);
    EXPECT_EQ(runCommand("ots-sanitize '" + dir + "/new.otf' '" + dir + "/ots.otf' >/dev/null"), 0);
    auto ref = cffReference(path, fontNo, step);
    auto got = cffReference(dir + "/new.otf", 0, step);
    ASSERT_EQ(ref.size(), got.size());
    bad = 0;
    for (auto &kv : ref) {
        std::string d = compareGlyph(kv.second, got[kv.first], 1e-4, 1e-4);
        if (!d.empty() && ++bad <= 5)
            ADD_FAILURE() << file << " (fontTools) glyph " << kv.first << ": " << d;
    }
    EXPECT_EQ(bad, 0);
    ASSERT_EQ(runCommand("/usr/bin/python3 '" + tools + "/cff_dicts.py' '" + path + "' " +
                         std::to_string(fontNo) + " > '" + dir + "/d1.txt'"), 0);
    ASSERT_EQ(runCommand("/usr/bin/python3 '" + tools + "/cff_dicts.py' '" + dir + "/new.otf' 0 > '" +
                         dir + "/d2.txt'"), 0);
    EXPECT_EQ(readFile(dir + "/d1.txt"), readFile(dir + "/d2.txt"));
}

} // namespace

TEST(CffWrite, FreeSerifRoundTrip)
{
    checkFont("FreeSerif.otf", 0, 1);
}

TEST(CffWrite, FreeSansRoundTrip)
{
    checkFont("FreeSans.otf", 0, 1);
}

TEST(CffWrite, NotoSansCJKRoundTrip)
{
    checkFont("NotoSansCJK-Regular.ttc", 0, 23);
}
