// CFF writer: every glyph of real fonts read and written back; the new
// table re-reads to the same glyphs, passes ots-sanitize inside the font and
// decodes in fontTools to the same glyph order, names or CIDs, FDs,
// dictionaries and paths.
#include <gtest/gtest.h>

#include <algorithm>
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
    std::string cff = fontTable(path, "CFF ", fontNo);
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
        // The same stems with the same flags, hint set by hint set (the
        // writer may reorder stems inside a set; an empty first set is not
        // kept).
        auto sets = [](const RecGlyph &r) {
            std::vector<std::vector<std::pair<int, std::pair<float, float>>>> v;
            for (const auto &st : r.stems) {
                bool cntr = (st.first & ABF_CNTR_STEM) != 0;
                if (v.empty() || (st.first & (ABF_NEW_HINTS | ABF_NEW_GROUP)) ||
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
void makeFont(const std::vector<GlyphDef> &defs, abfTopDict *top, Made *m)
{
    CffMemStreams out;
    cfwCtx w = cfwNew(&out.mem, &out.cb, CFW_CHECK_ARGS);
    ASSERT_TRUE(w);
    ASSERT_EQ(cfwBegSet(w, 0x71), 0); // subroutinization asked for: accepted
    ASSERT_EQ(cfwBegFont(w, nullptr), 0);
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
    EXPECT_EQ(cfwNew(&out.mem, &out.cb, 1), nullptr);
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
