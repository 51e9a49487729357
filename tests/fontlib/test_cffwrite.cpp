// CFF writer: every glyph of real fonts read and written back; the new
// table re-reads to the same glyphs, passes ots-sanitize inside the font and
// decodes in fontTools to the same glyph order, names or CIDs, FDs,
// dictionaries and paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "cfr.h"
#include "cfw.h"
#include "cfftest.h"
#include "statustable.h"
#include "testfonts.h"
#include "ugl.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_cffwrite {

using namespace velmotest;

namespace {

// Glyph callbacks that pass each call on to the writer's and then to a
// recorder's, so that one read of the source serves the round trip and the
// comparison with the source (the writer's begin result counts). A call the
// writer takes no callback for (genop, seac) goes to neither.
struct Tee {
    abfGlyphCallbacks cb;
    abfGlyphCallbacks w, r;
    Tee(const abfGlyphCallbacks &writer, const abfGlyphCallbacks &recorder) : w(writer), r(recorder)
    {
        cb = abfGlyphCallbacks{};
        cb.direct_ctx = this;
        cb.beg = [](abfGlyphCallbacks *c, abfGlyphInfo *i) {
            Tee *t = of(c);
            const int res = t->w.beg(&t->w, i);
            t->r.beg(&t->r, i);
            return res;
        };
        cb.width = [](abfGlyphCallbacks *c, float a) { of(c)->both(&abfGlyphCallbacks::width, a); };
        cb.move = [](abfGlyphCallbacks *c, float x, float y) { of(c)->both(&abfGlyphCallbacks::move, x, y); };
        cb.line = [](abfGlyphCallbacks *c, float x, float y) { of(c)->both(&abfGlyphCallbacks::line, x, y); };
        cb.curve = [](abfGlyphCallbacks *c, float x1, float y1, float x2, float y2, float x3, float y3) {
            of(c)->both(&abfGlyphCallbacks::curve, x1, y1, x2, y2, x3, y3);
        };
        if (w.stem)
            cb.stem = [](abfGlyphCallbacks *c, int f, float e0, float e1) {
                of(c)->both(&abfGlyphCallbacks::stem, f, e0, e1);
            };
        if (w.flex)
            cb.flex = [](abfGlyphCallbacks *c, float d, float x1, float y1, float x2, float y2, float x3, float y3,
                         float x4, float y4, float x5, float y5, float x6, float y6) {
                of(c)->both(&abfGlyphCallbacks::flex, d, x1, y1, x2, y2, x3, y3, x4, y4, x5, y5, x6, y6);
            };
        if (w.genop)
            cb.genop = [](abfGlyphCallbacks *c, int n, float *args, int op) {
                of(c)->both(&abfGlyphCallbacks::genop, n, args, op);
            };
        if (w.seac)
            cb.seac = [](abfGlyphCallbacks *c, float x, float y, int b, int a) {
                of(c)->both(&abfGlyphCallbacks::seac, x, y, b, a);
            };
        cb.end = [](abfGlyphCallbacks *c) { of(c)->both(&abfGlyphCallbacks::end); };
    }
    static Tee *of(abfGlyphCallbacks *c) { return static_cast<Tee *>(c->direct_ctx); }
    template <typename F, typename... A> void both(F abfGlyphCallbacks::*f, A... a)
    {
        if (w.*f)
            (w.*f)(&w, a...);
        if (r.*f)
            (r.*f)(&r, a...);
    }
};

// The table read and written anew; the glyphs read go to source as well
// when it is given, and the source's Top DICT to *sourceTop.
std::string roundTrip(const std::string &cff, int32_t setFlags = 0x70, GlyphRecorder *source = nullptr,
                      abfTopDict *sourceTop = nullptr)
{
    CffMemStreams in(cff), out;
    cfrCtx r = cfrNew(&in.mem, &in.cb, CFR_CHECK_ARGS);
    cfwCtx w = cfwNew(&out.mem, &out.cb, CFW_CHECK_ARGS);
    abfTopDict *top = nullptr;
    EXPECT_EQ(cfrBegFont(r, 0, 0, &top), 0) << cfrLastErrStr(r);
    if (sourceTop && top)
        *sourceTop = *top;
    EXPECT_EQ(cfwBegSet(w, setFlags), 0);
    EXPECT_EQ(cfwBegFont(w, nullptr), 0);
    abfGlyphCallbacks cb = cfwGlyphCallbacks;
    cb.direct_ctx = w;
    Tee tee(cb, source ? source->cb : cb);
    EXPECT_EQ(cfrIterateGlyphs(r, source ? &tee.cb : &cb), 0) << cfrLastErrStr(r);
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

// Every glyph of font fontNo of an installed font read and written back;
// every step-th of them (under the sanitizers every sweepStep() of those)
// compared, by our reader and by fontTools.
void checkFont(const char *file, int fontNo, int step)
{
    step *= (int)sweepStep();
    std::string path = fontPath(file);
    std::string cff = fontTable(path, "CFF ", fontNo);
    ASSERT_FALSE(cff.empty());
    // Our own reader: the same glyphs, widths, names/CIDs, FDs, codes and
    // stems (the source's as read for the round trip).
    GlyphRecorder a, b;
    for (uint32_t g = 0; g < 65536; g += step) {
        a.wanted[g] = true;
        b.wanted[g] = true;
    }
    abfTopDict ta{}, tb{};
    std::string neu = roundTrip(cff, 0x70, &a, &ta);
    ASSERT_FALSE(neu.empty());
    recordAll(neu, &b, &tb);
    ASSERT_EQ(a.order.size(), b.order.size());
    EXPECT_EQ(ta.sup.nGlyphs, tb.sup.nGlyphs);
    int bad = 0;
    for (auto &kv : a.glyphs) {
        const RecGlyph &x = kv.second, &y = b.glyphs[kv.first];
        std::string d = compareGlyph(x, y, 1e-4, 1e-4);
        if (x.codes != y.codes)
            d += "codes differ; ";
        // The same stems with the same flags, hint set by hint set (the
        // writer may reorder stems inside a set; an empty set is its
        // marker).
        auto sets = [](const RecGlyph &r) {
            std::vector<std::vector<std::pair<int, std::pair<float, float>>>> v;
            for (const auto &st : r.stems) {
                bool cntr = (st.first & ABF_CNTR_STEM) != 0;
                if (v.empty() || (st.first & (ABF_NEW_HINTS | ABF_NEW_GROUP | ABF_EMPTY_HINTS)) ||
                    cntr != ((v.back().back().first & ABF_CNTR_STEM) != 0))
                    v.emplace_back();
                v.back().push_back({st.first & ~(ABF_NEW_HINTS | ABF_NEW_GROUP), st.second});
            }
            for (auto &set : v)
                std::sort(set.begin(), set.end());
            return v;
        };
        if (sets(x) != sets(y))
            d += "stems differ (" + std::to_string(x.stems.size()) + " vs " +
                 std::to_string(y.stems.size()) + "); ";
        if (!d.empty() && ++bad <= 5)
            ADD_FAILURE() << file << " glyph " << kv.first << ": " << d;
    }
    EXPECT_EQ(bad, 0);
    printf("%s: 'CFF ' %zu bytes read, %zu bytes written\n", file, cff.size(), neu.size());

    // Inside the font: ots-sanitize and fontTools.
    std::string dir = tempDir();
    ASSERT_TRUE(writeFile(dir + "/new.cff", neu));
    std::string tools = VELMO_TEST_TOOLS;
    ASSERT_EQ(runCommand(velmotest::fontToolsPython() + " '" + tools + "/cff_replace.py' '" + path + "' " +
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
    EXPECT_EQ(cffDicts(path, fontNo), cffDicts(dir + "/new.otf", 0));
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

namespace {

struct Made {
    std::string cff;
    GlyphRecorder rec;
    abfTopDict top{};
    uint32_t charsetOffset = 0, encodingOffset = 0;
};

struct GlyphDef {
    const char *name;
    std::vector<int> codes;
    float width;
};

// A small name-keyed font from glyph specs; every glyph gets a square with
// two hint sets.
// encoding: the predefined encoding asked for (cfwSetEncoding), -1 none.
void makeFont(const std::vector<GlyphDef> &defs, abfTopDict *top, Made *m, int32_t encoding = -1,
              size_t abandoned = SIZE_MAX)
{
    CffMemStreams out;
    cfwCtx w = cfwNew(&out.mem, &out.cb, CFW_CHECK_ARGS);
    ASSERT_TRUE(w);
    ASSERT_EQ(cfwBegSet(w, 0x71), 0); // subroutinization asked for: accepted
    ASSERT_EQ(cfwBegFont(w, nullptr), 0);
    if (encoding >= 0) {
        ASSERT_EQ(cfwSetEncoding(w, encoding), 0);
    }
    abfGlyphCallbacks cb = cfwGlyphCallbacks;
    cb.direct_ctx = w;
    std::vector<abfEncoding> extra(64);
    size_t used = 0;
    for (size_t g = 0; g < defs.size(); g++) {
        abfGlyphInfo info;
        abfInitGlyphInfo(&info);
        info.tag = (uint16_t)g;
        info.gname.ptr = const_cast<char *>(defs[g].name);
        abfEncoding *last = nullptr;
        for (int c : defs[g].codes) {
            abfEncoding *e = last ? &extra[used++] : &info.encoding;
            e->code = c;
            e->next = nullptr;
            if (last)
                last->next = e;
            last = e;
        }
        ASSERT_EQ(cb.beg(&cb, &info), ABF_CONT_RET);
        cb.width(&cb, defs[g].width);
        if (g == abandoned)
            continue; // begun, never ended
        if (g > 0) {
            cb.stem(&cb, 0, 0, 20);
            cb.stem(&cb, ABF_VERT_STEM, 10, 30.5f);
            cb.move(&cb, 10, 0);
            cb.line(&cb, 110, 0);
            cb.line(&cb, 110, 100);
            cb.stem(&cb, ABF_NEW_HINTS, 80, 100);
            cb.curve(&cb, 60, 150, 20.25f, 100, 10, 100);
        }
        cb.end(&cb);
    }
    ASSERT_EQ(cfwEndFont(w, top), 0);
    ASSERT_EQ(cfwEndSet(w), 0);
    cfwFree(w);
    m->cff = out.dst.data;
}

void readBack(Made *m)
{
    CffMemStreams s(m->cff);
    cfrCtx r = cfrNew(&s.mem, &s.cb, CFR_CHECK_ARGS);
    abfTopDict *top = nullptr;
    ASSERT_EQ(cfrBegFont(r, 0, 0, &top), 0) << cfrLastErrStr(r);
    m->top = *top;
    m->top.FDArray.cnt = 0;
    m->top.FDArray.array = nullptr;
    ASSERT_EQ(cfrIterateGlyphs(r, &m->rec.cb), 0) << cfrLastErrStr(r);
    // Dictionary values that the tests look at.
    m->top.UnderlinePosition = top->UnderlinePosition;
    m->charsetOffset = top->sup.srcOffset;
    abfFontDict &fd = top->FDArray.array[0];
    m->top.sup.UnitsPerEm = top->sup.UnitsPerEm;
    m->top.ItalicAngle = fd.FontMatrix.cnt == 6 ? fd.FontMatrix.array[0] : 0;
    m->top.StrokeWidth = fd.Private.BlueScale;
    cfrEndFont(r);
    cfrFree(r);
}


// Operators of the Top DICT of a CFF written by the writer, each with its
// last integer operand (0 for none).
void topDictOps(const std::string &c, std::vector<int> *ops, std::vector<int> *args)
{
    size_t pos = 4;
    uint32_t os = (uint8_t)c[pos + 2];
    uint32_t end = (uint8_t)c[pos + 3 + os * 2 - 1];
    pos = pos + 3 + os * 2 + end - 1; // Top DICT INDEX
    os = (uint8_t)c[pos + 2];
    uint32_t tlen = 0;
    for (uint32_t k = 0; k < os; k++)
        tlen = tlen << 8 | (uint8_t)c[pos + 3 + os + k];
    tlen -= 1;
    std::string dict = c.substr(pos + 3 + os * 2, tlen);
    int last = 0;
    for (size_t i = 0; i < dict.size();) {
        uint8_t b = (uint8_t)dict[i];
        if (b == 28) { last = (int16_t)((uint8_t)dict[i + 1] << 8 | (uint8_t)dict[i + 2]); i += 3; }
        else if (b == 29) { last = (int32_t)((uint32_t)(uint8_t)dict[i + 1] << 24 | (uint32_t)(uint8_t)dict[i + 2] << 16 | (uint32_t)(uint8_t)dict[i + 3] << 8 | (uint8_t)dict[i + 4]); i += 5; }
        else if (b == 30) {
            i++;
            while (i < dict.size() && ((uint8_t)dict[i] & 0x0f) != 0x0f && ((uint8_t)dict[i] >> 4) != 0x0f)
                i++;
            i++;
            last = 0;
        }
        else if (b >= 32 && b <= 246) { last = b - 139; i++; }
        else if (b >= 247 && b <= 250) { last = (b - 247) * 256 + (uint8_t)dict[i + 1] + 108; i += 2; }
        else if (b >= 251) { last = -(b - 251) * 256 - (uint8_t)dict[i + 1] - 108; i += 2; }
        else {
            ops->push_back(b == 12 ? 1200 + (uint8_t)dict[i + 1] : b);
            args->push_back(last);
            last = 0;
            i += b == 12 ? 2 : 1;
        }
    }
}

} // namespace

TEST(CffWrite, NameKeyedSmallFont)
{
    abfFontDict fd;
    abfTopDict top;
    top.FDArray.cnt = 1;
    top.FDArray.array = &fd;
    abfInitAllDicts(&top);
    fd.FontName.ptr = const_cast<char *>("UGLGlyphRepository");
    fd.FontMatrix.cnt = 6;
    double m[6] = {1.0 / 2048, 0, 0, 1.0 / 2048, 0, 0};
    memcpy(fd.FontMatrix.array, m, sizeof m);
    fd.Private.BlueScale = 0.0396;
    // Standard codes for space, A and B; a second code for A and a name
    // outside the standard strings.
    Made made;
    makeFont({{".notdef", {}, 1000}, {"space", {32}, 250}, {"A", {65, 200}, 600},
              {"B", {66}, 600}, {"my.alt", {}, 612.5f}},
             &top, &made);
    ASSERT_FALSE(made.cff.empty());
    readBack(&made);
    auto &g = made.rec.glyphs;
    ASSERT_EQ(g.size(), 5u);
    EXPECT_EQ(g[0].label, ".notdef");
    EXPECT_EQ(g[4].label, "my.alt");
    EXPECT_EQ(g[2].codes, (std::vector<int>{65, 200}));
    EXPECT_EQ(g[1].codes, (std::vector<int>{32}));
    EXPECT_TRUE(g[4].codes.empty());
    EXPECT_FLOAT_EQ(g[4].width, 612.5f);
    EXPECT_FLOAT_EQ(g[0].width, 1000);
    EXPECT_EQ(made.top.sup.UnitsPerEm, 2048);
    EXPECT_EQ(made.top.ItalicAngle, 1.0 / 2048); // FontMatrix[0] exactly
    EXPECT_EQ(made.top.StrokeWidth, 0.0396); // BlueScale exactly
    // Path and both hint sets, the second flagged as new.
    const RecGlyph &a = g[2];
    ASSERT_EQ(a.ops, (std::vector<char>{'M', 'L', 'L', 'C'}));
    EXPECT_FLOAT_EQ(a.pts[8], 20.25f);
    ASSERT_EQ(a.stems.size(), 3u);
    EXPECT_EQ(a.stems[0].first, 0);
    EXPECT_EQ(a.stems[1].first, ABF_VERT_STEM);
    EXPECT_FLOAT_EQ(a.stems[1].second.second, 30.5f);
    EXPECT_EQ(a.stems[2].first, ABF_NEW_HINTS);
    EXPECT_FLOAT_EQ(a.stems[2].second.first, 80);
}

TEST(CffWrite, PredefinedCharsetAndStandardEncoding)
{
    abfFontDict fd;
    abfTopDict top;
    top.FDArray.cnt = 1;
    top.FDArray.array = &fd;
    abfInitAllDicts(&top);
    // ISOAdobe order: .notdef space exclam quotedbl, encoded as in Standard.
    Made made;
    makeFont({{".notdef", {}, 500}, {"space", {32}, 250}, {"exclam", {33}, 300},
              {"quotedbl", {34}, 400}},
             &top, &made);
    readBack(&made);
    EXPECT_EQ(made.rec.glyphs[2].label, "exclam");
    EXPECT_EQ(made.rec.glyphs[3].codes, (std::vector<int>{34}));
    // The Top DICT has neither a charset (15) nor an Encoding (16) entry.
    std::vector<int> ops, args;
    topDictOps(made.cff, &ops, &args);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), 15), 0);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), 16), 0);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), 17), 1);
    // Read back, a code goes to the first glyph of its name (the writer
    // takes Standard only then); names Standard does not use take none. A
    // glyph begun and never ended (the fourth) leaves neither its name nor
    // its codes.
    Made more;
    makeFont({{".notdef", {}, 500}, {"CID1", {}, 300}, {"A", {65}, 300}, {"gone", {66, 67}, 300}, {"A", {}, 400},
              {"zcaron", {}, 300}, {"B", {66}, 300}},
             &top, &more, -1, 3);
    readBack(&more);
    std::vector<int> moreOps, moreArgs;
    topDictOps(more.cff, &moreOps, &moreArgs);
    EXPECT_EQ(std::count(moreOps.begin(), moreOps.end(), 16), 0);
    const std::vector<std::pair<std::string, std::vector<int>>> glyphs = {
        {".notdef", {}}, {"CID1", {}}, {"A", {65}}, {"A", {}}, {"zcaron", {}}, {"B", {66}}};
    ASSERT_EQ(more.rec.glyphs.size(), glyphs.size());
    for (uint32_t g = 0; g < glyphs.size(); ++g) {
        EXPECT_EQ(more.rec.glyphs[g].label, glyphs[g].first) << g;
        EXPECT_EQ(more.rec.glyphs[g].codes, glyphs[g].second) << g;
    }
}

TEST(CffWrite, ErrorsAndSequence)
{
    CffMemStreams out;
    cfwCtx w = cfwNew(&out.mem, &out.cb, CFW_CHECK_ARGS);
    abfFontDict fd;
    abfTopDict top;
    top.FDArray.cnt = 1;
    top.FDArray.array = &fd;
    abfInitAllDicts(&top);
    EXPECT_EQ(cfwEndFont(w, &top), cfwErrBadCall);
    EXPECT_EQ(cfwBegSet(w, 0x70), 0);
    EXPECT_EQ(cfwBegFont(w, nullptr), 0);
    EXPECT_EQ(cfwEndFont(w, &top), cfwErrNoGlyphs);
    EXPECT_STREQ(cfwErrStr(cfwErrNoGlyphs), "no glyphs were written");
    velmotest::expectStatusTable(CFW_STATUS_TABLE, cfwErrStr, "unknown CFF writer error");
    EXPECT_EQ(cfwNew(&out.mem, &out.cb, 1), nullptr);
    cfwFree(w);
}

// Numbers that no charstring number holds: a point or stem edge that is not
// finite, a step between two points beyond the 16.16 range, a width that is
// not finite or lies too far from the nominal width. The font fails with the
// glyph's place told, nothing clamped is written, and the writer serves the
// next font; steps at the range's edge are written exactly.
TEST(CffWrite, NumbersNoCharstringHoldsAreRefused)
{
    const float nan = std::nanf(""), inf = INFINITY;
    struct Case {
        const char *what;
        float width, x0, x1, stem;
        bool ok;
    };
    const Case cases[] = {
        {"steps within the range", 500, -16000, 16000, 10, true},
        {"a step of 32767.5", 500, 0, 32767.5f, 10, true},
        {"a step of -32768", 500, 0, -32768, 10, true},
        {"a step of 40000", 500, -20000, 20000, 10, false},
        {"a step of 32768", 500, 0, 32768, 10, false},
        {"a point not finite", 500, 0, nan, 10, false},
        {"a point at infinity", 500, -inf, 100, 10, false},
        {"a stem edge not finite", 500, 0, 100, nan, false},
        {"a width not finite", nan, 0, 100, 10, false},
        {"a width 1e9 units from the nominal width", 1e9f, 0, 100, 10, false},
    };
    CffMemStreams out;
    cfwCtx w = cfwNew(&out.mem, &out.cb, CFW_CHECK_ARGS);
    ASSERT_TRUE(w);
    abfFontDict fd;
    abfTopDict top;
    top.FDArray.cnt = 1;
    top.FDArray.array = &fd;
    abfInitAllDicts(&top);
    fd.FontName.ptr = const_cast<char *>("T");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        out.dst.data.clear();
        ASSERT_EQ(cfwBegSet(w, 0x70), 0);
        ASSERT_EQ(cfwBegFont(w, nullptr), 0);
        abfGlyphCallbacks cb = cfwGlyphCallbacks;
        cb.direct_ctx = w;
        // Glyph 1 is the case; the widths make 500 the default and 600 the
        // nominal width.
        static const char *const names[] = {".notdef", "a", "b", "c"};
        for (int g = 0; g < 4; g++) {
            abfGlyphInfo info;
            abfInitGlyphInfo(&info);
            info.tag = (uint16_t)g;
            info.gname.ptr = const_cast<char *>(names[g]);
            ASSERT_EQ(cb.beg(&cb, &info), ABF_CONT_RET);
            cb.width(&cb, g == 1 ? c.width : g == 3 ? 600 : 500);
            const bool bad = g == 1;
            cb.stem(&cb, 0, bad ? c.stem : 10, (bad ? c.stem : 10) + 20);
            cb.move(&cb, bad ? c.x0 : 0, 0);
            cb.line(&cb, bad ? c.x1 : 100, 0);
            cb.line(&cb, bad ? c.x1 : 100, 100);
            cb.end(&cb);
        }
        const int e = cfwEndFont(w, &top);
        if (!c.ok) {
            EXPECT_EQ(e, cfwErrGlyphNumber);
            EXPECT_EQ(cfwFailedGlyph(w), 1);
            EXPECT_STREQ(cfwErrStr(e), "glyph width, point or stem not finite, or beyond the charstring number range");
            EXPECT_EQ(cfwEndSet(w), cfwErrBadCall);
            EXPECT_TRUE(out.dst.data.empty());
            continue;
        }
        ASSERT_EQ(e, 0);
        EXPECT_EQ(cfwFailedGlyph(w), -1);
        ASSERT_EQ(cfwEndSet(w), 0);
        GlyphRecorder rec;
        recordAll(out.dst.data, &rec, nullptr);
        ASSERT_EQ(rec.glyphs.size(), 4u);
        const RecGlyph &g = rec.glyphs[1];
        ASSERT_EQ(g.pts.size(), 6u);
        EXPECT_EQ(g.pts[0], c.x0);
        EXPECT_EQ(g.pts[2], c.x1);
        EXPECT_EQ(g.width, c.width);
    }
    cfwFree(w);
}

// A destination that refuses bytes: cfwEndSet says so, and the writer can be
// used again.
TEST(CffWrite, DestinationWriteFails)
{
    std::string cff = fontTable(fontPath("FreeSans.otf"), "CFF ", 0);
    ASSERT_FALSE(cff.empty());
    CffMemStreams in(cff), out;
    out.cb.write = [](ctlStreamCallbacks *, void *, size_t, const char *) -> size_t { return 0; };
    cfrCtx r = cfrNew(&in.mem, &in.cb, CFR_CHECK_ARGS);
    cfwCtx w = cfwNew(&out.mem, &out.cb, CFW_CHECK_ARGS);
    abfTopDict *top = nullptr;
    ASSERT_EQ(cfrBegFont(r, 0, 0, &top), 0);
    for (int round = 0; round < 2; round++) {
        ASSERT_EQ(cfwBegSet(w, 0x70), 0);
        ASSERT_EQ(cfwBegFont(w, nullptr), 0);
        abfGlyphCallbacks cb = cfwGlyphCallbacks;
        cb.direct_ctx = w;
        ASSERT_EQ(cfrIterateGlyphs(r, &cb), 0);
        ASSERT_EQ(cfwEndFont(w, top), 0);
        EXPECT_EQ(cfwEndSet(w), cfwErrDstStream);
        EXPECT_EQ(cfwEndSet(w), cfwErrBadCall);
    }
    cfrEndFont(r);
    cfrFree(r);
    cfwFree(w);
}

TEST(CffWrite, ExpertCharsetAndEncoding)
{
    abfFontDict fd;
    abfTopDict top;
    top.FDArray.cnt = 1;
    top.FDArray.array = &fd;
    abfInitAllDicts(&top);
    Made made;
    makeFont({{".notdef", {}, 500}, {"space", {32}, 250}, {"exclamsmall", {33}, 300},
              {"Hungarumlautsmall", {34}, 400}},
             &top, &made);
    readBack(&made);
    EXPECT_EQ(made.rec.glyphs[2].label, "exclamsmall");
    EXPECT_EQ(made.rec.glyphs[2].codes, (std::vector<int>{33}));
    EXPECT_EQ(made.rec.glyphs[3].codes, (std::vector<int>{34}));
    std::vector<int> ops, args;
    topDictOps(made.cff, &ops, &args);
    auto at = [&](int o) {
        auto it = std::find(ops.begin(), ops.end(), o);
        return it == ops.end() ? -1 : args[it - ops.begin()];
    };
    EXPECT_EQ(at(15), 1); // Expert charset
    EXPECT_EQ(at(16), 1); // Expert encoding
}

// A custom encoding keeps every glyph's first code in its format 0 or 1
// table (a glyph without code inside it takes the next glyph's code, which
// that glyph takes back), supplements hold further codes only; a
// predefined encoding asked for is written whatever the codes.
TEST(CffWrite, EncodingTablesAndPredefinedEncodings)
{
    const struct Case {
        const char *what;
        std::vector<GlyphDef> defs;
        int32_t asked;
        int op16;           // operand of the Encoding entry, -1 none (Standard)
        std::string bytes;  // the custom encoding, when written
        std::map<int, int> codes; // code -> glyph, the later glyph winning
    } cases[] = {
        {"gaps and a second code",
         {{".notdef", {}, 500}, {"CR", {}, 0}, {"A", {65}, 600}, {"B", {66, 200}, 600}, {"C", {}, 600},
          {"D", {68}, 600}},
         -1, 0, std::string("\x80\x05\x41\x41\x42\x44\x44\x01\xc8\x00\x23", 11),
         {{65, 2}, {66, 3}, {68, 5}, {200, 3}}},
        {"ranges",
         {{".notdef", {}, 500}, {"a.alt", {97}, 500}, {"b.alt", {98}, 500}, {"c.alt", {99}, 500}},
         -1, 0, std::string("\x01\x01\x61\x02", 4), {{97, 1}, {98, 2}, {99, 3}}},
        {"Standard asked for, a glyph renamed",
         {{".notdef", {}, 500}, {"space", {32}, 250}, {"renamed", {33}, 300}}, 0, -1, "", {{32, 1}}},
        {"Expert asked for", {{".notdef", {}, 500}, {"space", {32}, 250}, {"A", {65}, 300}}, 1, 1, "", {{32, 1}}},
    };
    for (const Case &c : cases) {
        abfFontDict fd;
        abfTopDict top;
        top.FDArray.cnt = 1;
        top.FDArray.array = &fd;
        abfInitAllDicts(&top);
        Made made;
        makeFont(c.defs, &top, &made, c.asked);
        ASSERT_FALSE(made.cff.empty()) << c.what;
        std::vector<int> ops, args;
        topDictOps(made.cff, &ops, &args);
        auto it = std::find(ops.begin(), ops.end(), 16);
        const int op16 = it == ops.end() ? -1 : args[it - ops.begin()];
        if (c.op16 == 0) {
            ASSERT_GT(op16, 1) << c.what;
            EXPECT_EQ(made.cff.substr((size_t)op16, c.bytes.size()), c.bytes) << c.what;
        } else {
            EXPECT_EQ(op16, c.op16) << c.what;
        }
        readBack(&made);
        std::map<int, int> codes;
        for (auto &g : made.rec.glyphs)
            for (int code : g.second.codes)
                codes[code] = (int)g.first;
        if (c.asked == 1) { // the Expert encoding: space at 32, no A
            EXPECT_EQ(codes.count(65), 0u) << c.what;
            EXPECT_EQ(codes[32], 1) << c.what;
        } else {
            EXPECT_EQ(codes, c.codes) << c.what;
        }
    }
}

// ---- written bytes pinned --------------------------------------------------

namespace {

uint64_t fnv1a(const std::string &s)
{
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

// A written table's size and hash, pinned.
struct PinnedBytes {
    const char *label;
    size_t size;
    uint64_t hash;
};

// Prints the table's pin line (indented as the table of pins it belongs
// to, for renewing it) and checks the table against the pin.
void expectPinned(const PinnedBytes &pin, const std::string &bytes, const char *indent)
{
    printf("%s{\"%s\", %zu, 0x%016llxull},\n", indent, pin.label, bytes.size(), (unsigned long long)fnv1a(bytes));
    EXPECT_EQ(bytes.size(), pin.size) << pin.label;
    EXPECT_EQ(fnv1a(bytes), pin.hash) << pin.label;
}

// Deterministic glyph soup that reaches every writer path: moves along and
// off the axes, long runs of lines and curves of every slant (past the
// argument limit), flex, fractional and far coordinates (steps of the five-byte
// 16.16 form near its limit; beyond it a glyph is refused), hint
// replacement, counter groups, more than 96 stems, several widths, codes and
// names, and for CID-keyed fonts three FDs.
struct Soup {
    uint32_t state;
    explicit Soup(uint32_t seed) : state(seed) {}
    uint32_t next()
    {
        state = state * 1103515245u + 12345u;
        return state >> 8;
    }
    int pick(int n) { return (int)(next() % (uint32_t)n); }
    float coord(float base)
    {
        switch (pick(8)) {
        case 0: return base; // same as before: axis-aligned
        case 1: return base + (float)(pick(200) - 100) / 4.0f;
        case 2: return base + (float)(pick(2000) - 1000) / 3.0f;
        case 3: return pick(40) == 0 ? 30000.5f : base + 1200;
        default: return base + (float)(pick(300) - 150);
        }
    }
};

std::string soupFont(bool cid, uint32_t seed, int nGlyphs, int32_t setFlags = 0x70)
{
    Soup r(seed);
    CffMemStreams out;
    cfwCtx w = cfwNew(&out.mem, &out.cb, CFW_CHECK_ARGS);
    EXPECT_EQ(cfwBegSet(w, setFlags), 0);
    EXPECT_EQ(cfwBegFont(w, nullptr), 0);
    abfGlyphCallbacks cb = cfwGlyphCallbacks;
    cb.direct_ctx = w;
    static const char *const names[] = {"space", "A", "B", "exclam", "alpha", "uni4E00", "a.alt"};
    std::vector<std::string> gnames;
    abfEncoding extra;
    for (int g = 0; g < nGlyphs; g++) {
        abfGlyphInfo info;
        abfInitGlyphInfo(&info);
        info.tag = (uint16_t)g;
        if (cid) {
            info.flags |= ABF_GLYPH_CID;
            info.cid = (uint16_t)(g == 0 ? 0 : g * 3 + r.pick(3));
            info.iFD = (uint8_t)(g < nGlyphs / 2 ? 0 : r.pick(3));
        } else {
            gnames.push_back(g == 0 ? ".notdef"
                             : g < 8 ? names[g - 1]
                                     : "glyph" + std::to_string(g));
            info.gname.ptr = const_cast<char *>(gnames.back().c_str());
            if (g > 0 && g < 40) {
                info.encoding.code = 30 + g;
                if (g % 7 == 0) {
                    extra.code = 200 + g;
                    extra.next = nullptr;
                    info.encoding.next = &extra;
                }
            }
        }
        EXPECT_EQ(cb.beg(&cb, &info), ABF_CONT_RET);
        static const float widths[] = {500, 1000, 612.5f, 250, 1000};
        cb.width(&cb, widths[r.pick(5)]);
        int nstems = g % 11 == 5 ? 120 : r.pick(7);
        for (int s = 0; s < nstems; s++) {
            int flags = r.pick(2) ? ABF_VERT_STEM : 0;
            if (g % 13 == 3)
                flags |= r.pick(2) ? ABF_CNTR_STEM : ABF_STEM3_STEM;
            if (s > 0 && r.pick(4) == 0)
                flags |= (flags & (ABF_CNTR_STEM | ABF_STEM3_STEM)) ? ABF_NEW_GROUP : ABF_NEW_HINTS;
            float e0 = (float)r.pick(800) + (r.pick(3) == 0 ? 0.5f : 0.0f);
            cb.stem(&cb, flags, e0, e0 + (float)(r.pick(3) == 0 ? -21 : 20 + r.pick(80)));
        }
        float x = 0, y = 0;
        int nops = g == 0 ? 0 : 1 + r.pick(g % 17 == 1 ? 120 : 30);
        for (int k = 0; k < nops; k++) {
            int kind = k == 0 ? 0 : r.pick(12);
            if (kind == 0) {
                x = r.coord(x);
                y = r.coord(y);
                cb.move(&cb, x, y);
            } else if (kind <= 4) {
                if (r.pick(2))
                    x = r.coord(x);
                else
                    y = r.coord(y);
                if (kind == 4)
                    x = r.coord(x);
                cb.line(&cb, x, y);
            } else if (kind <= 9) {
                float x1 = r.coord(x), y1 = kind <= 6 ? y : r.coord(y);
                float x2 = r.coord(x1), y2 = r.coord(y1);
                float x3 = kind == 5 || kind == 8 ? x2 : r.coord(x2);
                float y3 = kind == 6 ? y2 : r.coord(y2);
                cb.curve(&cb, x1, y1, x2, y2, x3, y3);
                x = x3;
                y = y3;
            } else if (kind == 10) {
                float p[12];
                for (int i = 0; i < 12; i += 2) {
                    p[i] = x = r.coord(x);
                    p[i + 1] = y = r.coord(y);
                }
                cb.flex(&cb, 50, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9],
                        p[10], p[11]);
            } else {
                int flags = r.pick(2) ? ABF_VERT_STEM : 0;
                float e0 = (float)r.pick(800);
                cb.stem(&cb, flags | ABF_NEW_HINTS, e0, e0 + 30);
            }
        }
        cb.end(&cb);
    }
    abfFontDict fds[3];
    abfTopDict top;
    top.FDArray.cnt = cid ? 3 : 1;
    top.FDArray.array = fds;
    abfInitAllDicts(&top);
    top.FontBBox = {-100.5, -250, 1200, 950};
    top.version.ptr = const_cast<char *>("1.002");
    top.Notice.ptr = const_cast<char *>("Soup");
    top.ItalicAngle = -12.5;
    top.FSType = 8;
    if (cid) {
        top.sup.flags |= ABF_CID_FONT;
        top.CIDFontName.ptr = const_cast<char *>("Soup-CID");
        top.Registry.ptr = const_cast<char *>("Adobe");
        top.Ordering.ptr = const_cast<char *>("Identity");
        top.CIDFontVersion = 1.5;
    }
    for (int i = 0; i < top.FDArray.cnt; i++) {
        static const char *const fdn[] = {"Soup-A", "Soup-B", "Soup-C"};
        fds[i].FontName.ptr = const_cast<char *>(fdn[i]);
        fds[i].Private.BlueValues.cnt = 4;
        double bv[4] = {-12, 0, 500.0 + i, 512.25};
        memcpy(fds[i].Private.BlueValues.array, bv, sizeof bv);
        fds[i].Private.BlueScale = 0.0375 + i * 0.001;
        fds[i].Private.StdHW = 40 + i;
        fds[i].Private.LanguageGroup = i;
    }
    int e = cfwEndFont(w, &top);
    EXPECT_EQ(e, 0) << cfwErrStr(e);
    EXPECT_EQ(cfwEndSet(w), 0);
    cfwFree(w);
    return out.dst.data;
}

} // namespace

// The writer's output, byte for byte, for the installed CFF fonts and for
// glyph soups reaching its every path. A change in how the writer encodes
// shows here first; a deliberate one updates the figures.
TEST(CffWrite, WrittenBytesPinned)
{
    static const PinnedBytes cases[] = {
#include "cffwrite_pinned.inc"
    };
    for (const PinnedBytes &c : cases) {
        std::string neu;
        size_t soup = !strcmp(c.label, "soup-name") ? 300 : !strcmp(c.label, "soup-cid") ? 400 : 0;
        if (soup) {
            neu = soupFont(soup == 400, soup == 400 ? 11 : 7, (int)soup);
            GlyphRecorder rec;
            recordAll(neu, &rec, nullptr);
            EXPECT_EQ(rec.order.size(), soup) << c.label;
        } else {
            neu = roundTrip(fontTable(fontPath(c.label), "CFF ", 0));
        }
        expectPinned(c, neu, "    ");
    }
}

namespace {

// Glyphs 0, step, 2 step ... of a CFF table written anew with the set flags.
std::string writeEvery(const std::string &cff, uint32_t step, int32_t setFlags)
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
    for (uint32_t g = 0; g < (uint32_t)top->sup.nGlyphs; g += step)
        EXPECT_EQ(cfrGetGlyphByTag(r, (uint16_t)g, &cb), 0) << g;
    int e = cfwEndFont(w, top);
    EXPECT_EQ(e, 0) << cfwErrStr(e);
    e = cfwEndSet(w);
    EXPECT_EQ(e, 0) << cfwErrStr(e);
    cfrEndFont(r);
    cfrFree(r);
    cfwFree(w);
    return out.dst.data;
}

FT_Library ftLibrary()
{
    static FT_Library lib = nullptr;
    if (!lib)
        FT_Init_FreeType(&lib);
    return lib;
}

// FreeType's outline of every glyph of a bare CFF table, unscaled and
// hinted at 17 pixels an em, as text (FreeType takes the glyph numbers of
// a bare CID-keyed table as CIDs: the numbers that are not give errors).
// loaded counts the glyphs that load both ways.
std::vector<std::string> ftOutlines(const std::string &cff, size_t *loaded)
{
    std::vector<std::string> out;
    *loaded = 0;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(ftLibrary(), (const FT_Byte *)cff.data(), (FT_Long)cff.size(), 0, &face))
        return out;
    FT_Set_Pixel_Sizes(face, 0, 17);
    for (FT_Long g = 0; g < face->num_glyphs; g++) {
        std::string t;
        int fine = 0;
        for (FT_Int32 load : {(FT_Int32)FT_LOAD_NO_SCALE, (FT_Int32)FT_LOAD_DEFAULT}) {
            if (FT_Error fe = FT_Load_Glyph(face, (FT_UInt)g, load)) {
                t += "error " + std::to_string(fe) + "|";
                continue;
            }
            fine++;
            const FT_Outline &o = face->glyph->outline;
            t += std::to_string(face->glyph->advance.x) + ":";
            for (int i = 0; i < o.n_points; i++)
                t += std::to_string(o.points[i].x) + "," + std::to_string(o.points[i].y) + "," +
                     std::to_string(o.tags[i] & 3) + " ";
            for (int c = 0; c < o.n_contours; c++)
                t += "/" + std::to_string(o.contours[c]);
            t += "|";
        }
        *loaded += fine == 2;
        out.push_back(t);
    }
    FT_Done_Face(face);
    return out;
}

// A subroutinized table against the table written without subroutines:
// fontTools expands every glyph to the same charstring program (nesting and
// INDEX counts within the limits), FreeType draws the same outlines, hinted
// too, and our reader gives the same glyphs and stems.
void checkSubroutinized(const std::string &label, const std::string &plain, const std::string &subr)
{
    std::string dir = tempDir();
    ASSERT_TRUE(writeFile(dir + "/plain.cff", plain));
    ASSERT_TRUE(writeFile(dir + "/subr.cff", subr));
    std::string tools = VELMO_TEST_TOOLS;
    EXPECT_EQ(runCommand(velmotest::fontToolsPython() + " '" + tools + "/cff_subr_check.py' '" + dir + "/plain.cff' '" + dir +
                         "/subr.cff'"),
              0)
        << label;
    size_t n1 = 0, n2 = 0;
    std::vector<std::string> a = ftOutlines(plain, &n1), b = ftOutlines(subr, &n2);
    ASSERT_EQ(a.size(), b.size()) << label;
    int bad = 0;
    for (size_t g = 0; g < a.size(); g++)
        if (a[g] != b[g] && ++bad <= 3)
            ADD_FAILURE() << label << ": FreeType draws glyph " << g << " differently";
    GlyphRecorder x, y;
    recordAll(plain, &x, nullptr);
    recordAll(subr, &y, nullptr);
    ASSERT_EQ(x.order, y.order) << label;
    EXPECT_EQ(n1, x.order.size()) << label;
    EXPECT_EQ(n2, x.order.size()) << label;
    bad = 0;
    for (auto &kv : x.glyphs) {
        const RecGlyph &p = kv.second, &q = y.glyphs[kv.first];
        std::string d = compareGlyph(p, q, 0, 0);
        if (p.stems != q.stems)
            d += "stems differ; ";
        if (!d.empty() && ++bad <= 3)
            ADD_FAILURE() << label << " glyph " << kv.first << ": " << d;
    }
    printf("%s: %zu bytes without subroutines, %zu with\n", label.c_str(), plain.size(), subr.size());
}

} // namespace

// Subroutinization (set flag 1) on a few hundred glyphs of a name-keyed and
// of a CID-keyed font with several font dictionaries, and on the glyph
// soups (flex, hint and counter masks, sloped and odd numbers).
TEST(CffWrite, SubroutinizedTablesExpandToThePlainOnes)
{
    struct Case {
        const char *file;
        uint32_t step;
    };
    static const Case cases[] = {{"FreeSerif.otf", 31}, {"NotoSansCJK-Regular.ttc", 199}};
    for (const Case &c : cases) {
        const std::string cff = fontTable(fontPath(c.file), "CFF ", 0);
        ASSERT_FALSE(cff.empty()) << c.file;
        const std::string plain = writeEvery(cff, c.step, 0x70), subr = writeEvery(cff, c.step, 0x71);
        EXPECT_LT(subr.size(), plain.size()) << c.file;
        checkSubroutinized(c.file, plain, subr);
    }
    for (bool cid : {false, true}) {
        const std::string plain = soupFont(cid, cid ? 11 : 7, 300, 0x70);
        const std::string subr = soupFont(cid, cid ? 11 : 7, 300, 0x71);
        EXPECT_LE(subr.size(), plain.size());
        checkSubroutinized(cid ? "soup-cid" : "soup-name", plain, subr);
    }
}

namespace {

// A name-keyed font whose glyph k (1..12) draws the sequence S(k) of line
// and curve pairs, S(1) one pair, S(k + 1) = S(k) S(k) and one more pair:
// the repeats nest twelve deep.
std::string nestedFont(int32_t setFlags)
{
    CffMemStreams out;
    cfwCtx w = cfwNew(&out.mem, &out.cb, CFW_CHECK_ARGS);
    EXPECT_EQ(cfwBegSet(w, setFlags), 0);
    EXPECT_EQ(cfwBegFont(w, nullptr), 0);
    abfGlyphCallbacks cb = cfwGlyphCallbacks;
    cb.direct_ctx = w;
    std::vector<int> seq{1};
    static char names[13][8];
    for (int k = 0; k <= 12; k++) {
        abfGlyphInfo info;
        abfInitGlyphInfo(&info);
        info.tag = (uint16_t)k;
        snprintf(names[k], sizeof names[k], k ? "g%d" : ".notdef", k);
        info.gname.ptr = names[k];
        EXPECT_EQ(cb.beg(&cb, &info), ABF_CONT_RET);
        cb.width(&cb, 500);
        if (k == 0) {
            cb.move(&cb, 0, 0);
            cb.line(&cb, 100, 0);
            cb.line(&cb, 0, 100);
        } else {
            float x = 0, y = 0;
            cb.move(&cb, x, y);
            for (int d : seq) {
                x += (float)d;
                y += 3;
                cb.line(&cb, x, y);
                cb.curve(&cb, x + 5, y + (float)d, x + 9, y - 2, x + 11, y - (float)d);
                x += 11;
                y -= (float)d;
            }
            std::vector<int> next = seq;
            next.insert(next.end(), seq.begin(), seq.end());
            next.push_back(k + 1);
            seq.swap(next);
        }
        cb.end(&cb);
    }
    abfFontDict fd;
    abfTopDict top;
    top.FDArray.cnt = 1;
    top.FDArray.array = &fd;
    abfInitAllDicts(&top);
    fd.FontName.ptr = const_cast<char *>("Nested");
    EXPECT_EQ(cfwEndFont(w, &top), 0);
    EXPECT_EQ(cfwEndSet(w), 0);
    cfwFree(w);
    return out.dst.data;
}

} // namespace

// Repeats inside repeats nest subroutines no deeper than ten (fontTools
// counts the depth), and the glyphs still expand to the plain programs.
TEST(CffWrite, SubroutineNestingStaysWithinTen)
{
    const std::string plain = nestedFont(0x70), subr = nestedFont(0x71);
    EXPECT_LT(subr.size() * 4, plain.size());
    checkSubroutinized("nested", plain, subr);
}

// The subroutinized bytes of the tables above are pinned: the ways the
// subroutinizer saves time (covers done again only where something
// changed, covers shared by bodies with one end) keep every choice it
// makes, so a change of these bytes is a change of its results.
TEST(CffWrite, SubroutinizedBytesPinned)
{
    static const PinnedBytes cases[] = {
        {"FreeSerif.otf", 56210, 0x59da8bf001d74a3aull},
        {"NotoSansCJK-Regular.ttc", 91422, 0x8b904ee577b9baecull},
        {"soup-name", 65099, 0x5c679c8ec4168e50ull},
        {"soup-cid", 63847, 0x22356751dd1651e2ull},
        {"nested", 891, 0x8568e0f7445f9b1bull},
    };
    for (const PinnedBytes &c : cases) {
        std::string subr;
        if (!strcmp(c.label, "FreeSerif.otf"))
            subr = writeEvery(fontTable(fontPath(c.label), "CFF ", 0), 31, 0x71);
        else if (!strcmp(c.label, "NotoSansCJK-Regular.ttc"))
            subr = writeEvery(fontTable(fontPath(c.label), "CFF ", 0), 199, 0x71);
        else if (!strcmp(c.label, "nested"))
            subr = nestedFont(0x71);
        else
            subr = !strcmp(c.label, "soup-cid") ? soupFont(true, 11, 300, 0x71) : soupFont(false, 7, 300, 0x71);
        expectPinned(c, subr, "        ");
    }
}

namespace {

// The glyphs whose FreeType outlines (unscaled; hinted at 12, 17 and 24
// pixels an em) differ between two bare CFF tables, each as "glyph G
// (how)": every step-th glyph and the listed ones.
std::vector<std::string> renderingDifferences(const std::string &a, const std::string &b, size_t step,
                                              const std::vector<long> &also)
{
    std::vector<std::string> out;
    FT_Face fa = nullptr, fb = nullptr;
    if (FT_New_Memory_Face(ftLibrary(), (const FT_Byte *)a.data(), (FT_Long)a.size(), 0, &fa) ||
        FT_New_Memory_Face(ftLibrary(), (const FT_Byte *)b.data(), (FT_Long)b.size(), 0, &fb)) {
        out.push_back("FreeType does not open a table");
        return out;
    }
    auto outline = [](FT_Face f, FT_Long g, FT_Int32 load) {
        if (FT_Error e = FT_Load_Glyph(f, (FT_UInt)g, load))
            return "error " + std::to_string(e);
        const FT_Outline &o = f->glyph->outline;
        std::string t = std::to_string(f->glyph->advance.x) + ":";
        for (int i = 0; i < o.n_points; i++)
            t += std::to_string(o.points[i].x) + "," + std::to_string(o.points[i].y) + "," +
                 std::to_string(o.tags[i] & 3) + " ";
        for (int c = 0; c < o.n_contours; c++)
            t += "/" + std::to_string(o.contours[c]);
        return t;
    };
    if (fa->num_glyphs != fb->num_glyphs)
        out.push_back("glyph counts differ");
    for (int px : {0, 12, 17, 24}) {
        if (px) {
            FT_Set_Pixel_Sizes(fa, 0, (FT_UInt)px);
            FT_Set_Pixel_Sizes(fb, 0, (FT_UInt)px);
        }
        const FT_Int32 load = px ? FT_LOAD_DEFAULT : FT_LOAD_NO_SCALE;
        std::vector<long> glyphs = also;
        for (long g = 0; g < fa->num_glyphs; g += (long)step)
            glyphs.push_back(g);
        for (long g : glyphs)
            if (outline(fa, g, load) != outline(fb, g, load))
                out.push_back("glyph " + std::to_string(g) + (px ? " (" + std::to_string(px) + " px hinted)" : " (unscaled)"));
    }
    FT_Done_Face(fa);
    FT_Done_Face(fb);
    return out;
}

} // namespace

// A CFF font read and written unedited, by the kit (with and without
// subroutines) and by the glyph store, renders as the source: FreeType's
// hinted outlines too. FreeSerif's glyphs below show what a hinting
// renderer reads beyond the hint sets: uni02AA (619) declares overlapping
// stems in an order not by position, which no mask selects together;
// uni037d (828) turns every hint off with an empty mask after its first
// contour, tevirhebrew (1344) with one before any; uni0356 (791) declares four
// stems and selects two for the whole glyph.
TEST(CffWrite, UneditedRenderingEqualsTheSource)
{
    const std::string source = fontTable(fontPath("FreeSerif.otf"), "CFF ", 0);
    ASSERT_FALSE(source.empty());
    const std::vector<long> shown = {619, 791, 828, 1344};
    struct Road {
        const char *label;
        std::string table;
    };
    std::vector<Road> roads = {{"kit", writeEvery(source, 1, 0x70)}, {"kit, subroutinized", writeEvery(source, 1, 0x71)}};
    UGL *store = nullptr;
    ASSERT_EQ(uglExtIntCff((const uint8_t *)source.data(), (uint32_t)source.size(), &store), 0);
    uint8_t *bytes = nullptr;
    uint32_t length = 0;
    EXPECT_EQ(uglWriteCff(store, 0, nullptr, 0, &bytes, &length), 0);
    roads.push_back({"glyph store", std::string((const char *)bytes, length)});
    free(bytes);
    uglFree(&store);
    for (const Road &r : roads) {
        const std::vector<std::string> d = renderingDifferences(source, r.table, sweepStep(), shown);
        std::string listed;
        for (size_t i = 0; i < d.size() && i < 20; i++)
            listed += " " + d[i] + ";";
        EXPECT_TRUE(d.empty()) << r.label << ": " << d.size() << " differences:" << listed;
    }
}

} // namespace test_cffwrite
} // namespace
