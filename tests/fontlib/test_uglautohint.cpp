// Autohinting in the glyph store: hint groups sent with an outline,
// unhinted copies of DejaVuSans, DejaVuSerif and FreeSerif saved under the
// autohint write flag, checked with ots-sanitize, fontTools and FreeType, and
// the messages of a 'glyf' write against those of making its glyphs one by one.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cffrw.h"
#include "fonttables.h"
#include "libmessages.h"
#include "rwbdata.h"
#include "rwbtest.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttfuncautoh.h"
#include "ugl.h"
#include "ugltest.h"

#include <zlib.h>

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_uglautohint {

using namespace velmotest;

namespace {

struct Recorder {
    std::vector<std::string> ev;
};

Recorder *rec(abfGlyphCallbacks *cb)
{
    return static_cast<Recorder *>(cb->direct_ctx);
}

// The glyphs of the guide lines (setUp): kept in every copy.
const char *const kGuideText = "HOdbxoHO10p";

// A copy of an installed font made by fontTools' subsetter (same glyph
// order), without its hints when unhinted is set. In the plain build every
// glyph keeps its outline; under the sanitizers every sweepStep()-th glyph
// from the first, the glyphs of the guide lines and the components they use,
// the others are empty (the saves autohint and check every glyph of the
// copy). It is made once per build folder (the cases of this program run as
// processes of their own, and the subsetter takes seconds) and kept in the
// test cache.
std::string subsetCopy(const std::string &name, bool unhinted)
{
    const std::string dir = tempDir(), made = dir + "/subset-" + name,
                      out = dir + (unhinted ? "/unhinted-" : "/sample-") + name;
    std::string glyphs = "--glyphs='*'";
    if (sweepStep() > 1) {
        FT_Library lib;
        FT_Face face;
        long count = 0;
        if (FT_Init_FreeType(&lib) == 0) {
            if (FT_New_Face(lib, fontPath(name).c_str(), 0, &face) == 0) {
                count = face->num_glyphs;
                FT_Done_Face(face);
            }
            FT_Done_FreeType(lib);
        }
        std::string gids;
        for (long g = 0; g < count; g += (long)sweepStep())
            gids += std::to_string(g) + "\n";
        if (!writeFile(dir + "/gids.txt", gids) || count == 0)
            return std::string();
        glyphs = "--gids-file='" + dir + "/gids.txt' --text='" + kGuideText + "'";
    }
    const std::string cmd = fontToolsPython() + " -m fontTools.subset '" + fontPath(name) + "' " + glyphs +
                            " --retain-gids" + (unhinted ? " --no-hinting" : " --hinting") +
                            " --notdef-outline --name-IDs='*' --layout-features='*' --output-file='" + made +
                            "' > /dev/null 2>&1 && cat '" + made + "'";
    std::string bytes;
    if (!cachedCommandOutput(std::string(unhinted ? "unhinted-" : "sample-") + std::to_string(sweepStep()) + "-" +
                                 name,
                             cmd, {fontPath(name)}, &bytes) ||
        bytes.empty() || !writeFile(out, bytes))
        return std::string();
    return out;
}

// An unhinted copy of an installed font, as subsetCopy makes it.
std::string unhinted(const std::string &name)
{
    return subsetCopy(name, true);
}

// An installed font as a save autohints it whole: the font itself in the
// plain build, under the sanitizers its sample with its hints (subsetCopy;
// autohinting every glyph of DejaVu Sans took 10 s there).
std::string wholeOrSample(const std::string &name)
{
    return sweepStep() > 1 ? subsetCopy(name, false) : fontPath(name);
}

// Key glyphs of the guide lines through the cmap (-1 where missing).
std::vector<int32_t> keyGlyphs(const std::string &path)
{
    std::string r = fontToolsEval(path, "' '.join(str(f.getGlyphID(f.getBestCmap()[ord(c)])) if ord(c) in "
                                        "f.getBestCmap() else '-1' for c in '" +
                                        std::string(kGuideText) + "')");
    std::istringstream in(r);
    std::vector<int32_t> k;
    int32_t v;
    while (in >> v) k.push_back(v);
    return k;
}

void setUp(UGL *p, const std::string &path)
{
    std::vector<int32_t> keys = keyGlyphs(path);
    ASSERT_EQ(11u, keys.size());
    float heights[11];
    uglEvalAutohintingGuidelines(p, 15000, keys.data(), heights);
    uglSetSimpleAutohintingParameters(p, 15000, 3, 10, 500, 15000);
}

// A store of a 'glyf' font with its metrics and the guide lines (setUp).
void glyfStore(UGL **pp, const std::string &path)
{
    auto t = fontTables(path);
    std::string glyf = t["glyf"], loca = t["loca"], head = t["head"], hmtx = t["hmtx"];
    ASSERT_EQ(0, uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(),
                                   (int16_t)be16(head, 50), be16(head, 18), pp));
    ASSERT_EQ(0, uglLoadExtHVmtx(*pp, u8(hmtx), (uint32_t)hmtx.size(), nullptr, 0));
    setUp(*pp, path);
}

// A font copy with new tables (hex files named after the tags), checked by a script.
int32_t runScript(const std::string &script, const std::string &args, std::string *out)
{
    std::string py = tempDir() + "/check.py", res = tempDir() + "/check.txt";
    writeFile(py, script);
    int32_t r = runCommand(fontToolsPython() + " " + py + " " + args + " > " + res + " 2>&1");
    *out = readFile(res);
    return r;
}


// A gray PNG of w x h pixels (0 white .. 255 black).
void writePng(const std::string &path, const std::vector<uint8_t> &px, uint32_t w, uint32_t h)
{
    std::string raw;
    for (uint32_t y = 0; y < h; ++y) {
        raw += '\0';
        for (uint32_t x = 0; x < w; ++x) raw += (char)(255 - px[y * w + x]);
    }
    uLongf zl = compressBound((uLong)raw.size());
    std::string z(zl, '\0');
    compress((Bytef *)&z[0], &zl, (const Bytef *)raw.data(), (uLong)raw.size());
    z.resize(zl);
    auto chunk = [](const std::string &type, const std::string &data) {
        std::string c = bytes32((uint32_t)data.size()) + type + data;
        uLong crc = crc32(0, (const Bytef *)c.data() + 4, (uInt)(c.size() - 4));
        return c + bytes32((uint32_t)crc);
    };
    std::string ihdr = bytes32(w) + bytes32(h) + std::string("\x08\x00\x00\x00\x00", 5);
    writeFile(path, std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", z) + chunk("IEND", ""));
}

// A text line at 12 to 20 ppem, hinted font above the unhinted one.
void textLines(FT_Library lib, const std::string &hinted, const std::string &plain, const std::string &png)
{
    const char *text = "Hamburgefonstiv HOLD 0123";
    const uint32_t W = 640, rowH = 28;
    std::vector<uint8_t> px(W * rowH * 18, 0);
    int row = 0;
    for (int ppem = 12; ppem <= 20; ++ppem)
        for (const std::string *f : {&hinted, &plain}) {
            FT_Face face;
            if (FT_New_Face(lib, f->c_str(), 0, &face)) continue;
            FT_Set_Pixel_Sizes(face, 0, (FT_UInt)ppem);
            int pen = 4, base = row * (int)rowH + 22;
            for (const char *c = text; *c; ++c) {
                FT_UInt gi = FT_Get_Char_Index(face, (FT_ULong)(unsigned char)*c);
                if (FT_Load_Glyph(face, gi, FT_LOAD_NO_AUTOHINT | (f == &plain ? FT_LOAD_NO_HINTING : 0)) ||
                    FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL))
                    continue;
                const FT_Bitmap &b = face->glyph->bitmap;
                for (uint32_t y = 0; y < b.rows; ++y)
                    for (uint32_t x = 0; x < b.width; ++x) {
                        int X = pen + face->glyph->bitmap_left + (int)x, Y = base - face->glyph->bitmap_top + (int)y;
                        if (X >= 0 && X < (int)W && Y >= 0 && Y < (int)(rowH * 18))
                            px[(size_t)Y * W + (size_t)X] = std::max(px[(size_t)Y * W + (size_t)X], b.buffer[y * b.pitch + x]);
                    }
                pen += (int)(face->glyph->advance.x >> 6);
            }
            FT_Done_Face(face);
            ++row;
        }
    writePng(png, px, W, rowH * 18);
}

} // namespace

TEST(UglAutohint, HintGroupsBeforeTheirPoints)
{
    rwb_data *o = rwb_alloc();
    rwbtest::drawContours(o, {{{0, 0}, {0, 100}, {50, 100}, {50, 0}}, {{100, 0}, {100, 100}, {150, 100}, {150, 0}}});
    ASSERT_GE(rwb_zqtot(o), 10);
    Autohint_T1_Hints *h = autohint_alloc_t1_hints();
    h->hint_group_count = 2;
    h->istart[0] = 0;
    h->iend[0] = 5;
    h->istart[1] = 5;
    h->iend[1] = 9;
    h->hint_count = 3;
    const int32_t grp[3] = {0, 0, 1}, type[3] = {1, 2, 2}, a[3] = {0, 0, 100}, r[3] = {100, 50, 150};
    for (int i = 0; i < 3; ++i) {
        h->hintgroup[i] = grp[i];
        h->hinttype[i] = type[i];
        h->hintabs[i] = a[i];
        h->hintrel[i] = r[i];
    }
    Recorder rc;
    abfGlyphCallbacks cb;
    memset(&cb, 0, sizeof cb);
    cb.direct_ctx = &rc;
    cb.beg = [](abfGlyphCallbacks *, abfGlyphInfo *) { return (int)ABF_CONT_RET; };
    cb.move = [](abfGlyphCallbacks *c, float x, float y) {
        rec(c)->ev.push_back("m" + std::to_string((int)x) + "," + std::to_string((int)y));
    };
    cb.line = [](abfGlyphCallbacks *c, float x, float y) {
        rec(c)->ev.push_back("l" + std::to_string((int)x) + "," + std::to_string((int)y));
    };
    cb.stem = [](abfGlyphCallbacks *c, int flags, float e0, float e1) {
        rec(c)->ev.push_back("s" + std::to_string(flags) + ":" + std::to_string((int)e0) + "," +
                             std::to_string((int)e1));
    };
    abfGlyphInfo info;
    memset(&info, 0, sizeof info);
    ASSERT_EQ(0, uglGetRwbGlyph(o, &cb, &info, h));
    // Group 0 before the first move, group 1 (a new hint set) before point 5.
    ASSERT_GE(rc.ev.size(), 5u);
    EXPECT_EQ("s0:0,100", rc.ev[0]);
    EXPECT_EQ("s1:0,50", rc.ev[1]);
    EXPECT_EQ("m0,0", rc.ev[2]);
    auto at = std::find(rc.ev.begin(), rc.ev.end(), "s9:100,150");
    ASSERT_NE(rc.ev.end(), at);
    EXPECT_EQ("m100,0", *(at + 1));
    autohint_free_t1_hints(&h);
    rwb_free(&o);
}

TEST(UglAutohint, GlyfFontsSavedWithAutohinting)
{
    for (const char *name : {"DejaVuSans.ttf", "DejaVuSerif.ttf"}) {
        std::string src = unhinted(name);
        ASSERT_FALSE(src.empty()) << name;
        auto t = fontTables(src);
        std::string glyf = t["glyf"], loca = t["loca"], head = t["head"], hmtx = t["hmtx"];
        int16_t fmt = (int16_t)be16(head, 50);
        uint16_t upm = be16(head, 18);
        Store s;
        ASSERT_EQ(0, uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(), fmt, upm,
                                       &s.p));
        ASSERT_EQ(0, uglLoadExtHVmtx(s.p, u8(hmtx), (uint32_t)hmtx.size(), nullptr, 0));
        setUp(s.p, src);
        uint8_t *g = nullptr, *l = nullptr;
        uint32_t gl = 0, ll = 0;
        int16_t nf = 0;
        uint16_t nu = 0;
        testing::internal::CaptureStdout();
        int32_t st = uglWriteGlyfData(s.p, 0, nullptr, 2, &g, &gl, &l, &ll, &nf, &nu);
        std::string log = testing::internal::GetCapturedStdout();
        ASSERT_EQ(0, st) << name;
        EXPECT_NE(std::string::npos, log.find("autohintqq(")) << name;
        std::string dir = tempDir(), gp = dir + "/glyf.bin", lp = dir + "/loca.bin", out = dir + "/hinted-" + name;
        writeFile(gp, std::string((const char *)g, gl));
        writeFile(lp, std::string((const char *)l, ll));
        free(g);
        free(l);
        std::string res;
        ASSERT_EQ(0, runScript("import sys\n"
                               "from fontTools.ttLib import TTFont, newTable\n"
                               "f = TTFont(sys.argv[1]); ref = TTFont(sys.argv[1])\n"
                               "f['head'].indexToLocFormat = int(sys.argv[4])\n"
                               "loca = newTable('loca'); loca.decompile(open(sys.argv[3], 'rb').read(), f); f['loca'] = loca\n"
                               "glyf = newTable('glyf'); glyf.decompile(open(sys.argv[2], 'rb').read(), f); f['glyf'] = glyf\n"
                               "m = f['maxp']; bad = 0; progs = 0\n"
                               "for name in f.getGlyphOrder():\n"
                               "    g = glyf[name]; g.expand(glyf)\n"
                               "    if g.isComposite(): continue\n"
                               "    n = g.program.getBytecode() if hasattr(g, 'program') else b''\n"
                               "    progs += len(n) > 0\n"
                               "    m.maxSizeOfInstructions = max(m.maxSizeOfInstructions, len(n))\n"
                               "    if g.numberOfContours > 0:\n"
                               "        m.maxPoints = max(m.maxPoints, len(g.coordinates)); m.maxContours = max(m.maxContours, g.numberOfContours)\n"
                               "    r = ref['glyf'][name]; r.recalcBounds(ref['glyf']); g.recalcBounds(glyf)\n"
                               "    if g.numberOfContours > 0 and any(abs(a - b) > 1 for a, b in zip((g.xMin, g.yMin, g.xMax, g.yMax), (r.xMin, r.yMin, r.xMax, r.yMax))): bad += 1\n"
                               "m.maxStackElements = max(m.maxStackElements, 4000)\n"
                               "f.save(sys.argv[5]); print(bad, progs)\n",
                               "'" + src + "' " + gp + " " + lp + " " + std::to_string(nf) + " '" + out + "'", &res))
            << res;
        int bad = -1, progs = 0;
        ASSERT_EQ(2, sscanf(res.c_str(), "%d %d", &bad, &progs)) << res;
        EXPECT_EQ(0, bad) << name;
        EXPECT_GT(progs, 1000 / (int)sweepStep()) << name;
        EXPECT_EQ(0, runCommand("ots-sanitize '" + out + "' > /dev/null 2>&1")) << name;
        FT_Library lib;
        ASSERT_EQ(0, FT_Init_FreeType(&lib));
        for (FT_UInt version : {35u, 40u}) {
            FT_Property_Set(lib, "truetype", "interpreter-version", &version);
            FT_Face face;
            ASSERT_EQ(0, FT_New_Face(lib, out.c_str(), 0, &face));
            int32_t errors = 0;
            for (FT_Long gid = 0; gid < face->num_glyphs && errors < 5; gid += 2)
                for (int ppem : {9, 12, 16, 20, 24, 48}) {
                    FT_Set_Pixel_Sizes(face, 0, (FT_UInt)ppem);
                    FT_Error e = FT_Load_Glyph(face, (FT_UInt)gid, FT_LOAD_NO_AUTOHINT | FT_LOAD_PEDANTIC);
                    if (e && ++errors <= 5) ADD_FAILURE() << name << " gid " << gid << " ppem " << ppem << " e " << e;
                }
            FT_Done_Face(face);
        }
        // FreeType's own font tester, pedantic and without its autohinter (load flags 0x8080), under
        // the default interpreter: it loads every glyph and names each failure.
        for (int ppem : {9, 12, 16, 20, 24, 48}) {
            std::string lintFile = dir + "/ftlint.txt";
            runCommand("ftlint -q -f 8080 " + std::to_string(ppem) + " '" + out + "' > " + lintFile + " 2>&1");
            std::string lint = readFile(lintFile);
            EXPECT_NE(std::string::npos, lint.find(" OK.\n")) << name << " ppem " << ppem << "\n" << lint;
            EXPECT_EQ(std::string::npos, lint.find("error")) << name << " ppem " << ppem << "\n" << lint;
        }
        // For a person to look at: hinted above unhinted, 12 to 20 ppem.
        FT_UInt v35 = 35;
        FT_Property_Set(lib, "truetype", "interpreter-version", &v35);
        std::string shots = std::string(VELMO_TEST_SHOTS) + "/autohint";
        runCommand("mkdir -p '" + shots + "'");
        std::string png = shots + "/" + name + ".png";
        textLines(lib, out, src, png);
        EXPECT_GT(readFile(png).size(), 100u);
        FT_Done_FreeType(lib);
    }
}

namespace {

// A copy of src at out with the written 'glyf' and 'loca' and, when fpgm is
// not empty, that font program, 'maxp' raised for the programs (fontTools).
void assembleFont(const std::string &src, const WrittenGlyfTables &w, const std::string &fpgm,
                  const std::string &out)
{
    const std::string dir = tempDir(), gp = dir + "/a-glyf.bin", lp = dir + "/a-loca.bin", fp = dir + "/a-fpgm.bin";
    ASSERT_TRUE(writeFile(gp, std::string((const char *)w.glyf, w.gl)));
    ASSERT_TRUE(writeFile(lp, std::string((const char *)w.loca, w.ll)));
    ASSERT_TRUE(writeFile(fp, fpgm));
    std::string res;
    ASSERT_EQ(0, runScript("import sys\n"
                           "from fontTools.ttLib import TTFont, newTable\n"
                           "f = TTFont(sys.argv[1])\n"
                           "f['head'].indexToLocFormat = int(sys.argv[4])\n"
                           "loca = newTable('loca'); loca.decompile(open(sys.argv[3], 'rb').read(), f); f['loca'] = loca\n"
                           "glyf = newTable('glyf'); glyf.decompile(open(sys.argv[2], 'rb').read(), f); f['glyf'] = glyf\n"
                           "fpgm = open(sys.argv[5], 'rb').read(); m = f['maxp']\n"
                           "if fpgm:\n"
                           "    t = newTable('fpgm'); t.decompile(fpgm, f); f['fpgm'] = t\n"
                           "    m.maxFunctionDefs = max(m.maxFunctionDefs, int(sys.argv[7]))\n"
                           "m.maxStackElements = max(m.maxStackElements, 4000)\n"
                           "m.maxSizeOfInstructions = max(m.maxSizeOfInstructions, 4000)\n"
                           "f.save(sys.argv[6])\n",
                           "'" + src + "' " + gp + " " + lp + " " + std::to_string(w.format) + " " + fp + " '" + out +
                               "' " + std::to_string(kAutohFunctionCount),
                           &res))
        << res;
}

// A glyph as FreeType renders it hinted (its own instructions, pedantic).
struct Render {
    FT_Error error = 0;
    int left = 0, top = 0;
    long advance = 0;
    unsigned width = 0, rows = 0;
    std::vector<uint8_t> pixels;
    bool operator==(const Render &o) const
    {
        return error == o.error && left == o.left && top == o.top && advance == o.advance && width == o.width &&
               rows == o.rows && pixels == o.pixels;
    }
};

Render render(FT_Face face, FT_UInt gid, int ppem)
{
    Render r;
    FT_Set_Pixel_Sizes(face, 0, (FT_UInt)ppem);
    r.error = FT_Load_Glyph(face, gid, FT_LOAD_NO_AUTOHINT | FT_LOAD_PEDANTIC);
    if (!r.error)
        r.error = FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
    if (r.error)
        return r;
    const FT_Bitmap &b = face->glyph->bitmap;
    r.left = face->glyph->bitmap_left;
    r.top = face->glyph->bitmap_top;
    r.advance = face->glyph->advance.x;
    r.width = b.width;
    r.rows = b.rows;
    for (unsigned y = 0; y < b.rows; ++y)
        r.pixels.insert(r.pixels.end(), b.buffer + y * b.pitch, b.buffer + y * b.pitch + b.width);
    return r;
}

} // namespace

// Autohinted glyph programs that call the autohinter's font program
// functions render, glyph for glyph under FreeType's two interpreters, as
// the programs that hold every instruction; the 'glyf' is smaller. The
// write keeps the composites whose components it hints (their records as
// the source has them) and draws them all under the flag 4.
TEST(UglAutohint, GlyphProgramsCallingFunctionsRenderAsTheWholePrograms)
{
    const std::string src = unhinted("DejaVuSans.ttf");
    ASSERT_FALSE(src.empty());
    const std::string dir = tempDir(), whole = dir + "/whole-programs.ttf", calling = dir + "/calling.ttf";
    Store s;
    ASSERT_NO_FATAL_FAILURE(glyfStore(&s.p, src));
    WrittenGlyfTables a, b;
    testing::internal::CaptureStdout();
    uglSetAutohintFunctions(s.p, -1);
    ASSERT_EQ(0, uglWriteGlyfData(s.p, 0, nullptr, UGL_WRITE_AUTOHINT, &a.glyf, &a.gl, &a.loca, &a.ll, &a.format,
                                  &a.upm));
    EXPECT_EQ(0, uglAutohintFunctionsCalled(s.p));
    uglSetAutohintFunctions(s.p, 0);
    ASSERT_EQ(0, uglWriteGlyfData(s.p, 0, nullptr, UGL_WRITE_AUTOHINT, &b.glyf, &b.gl, &b.loca, &b.ll, &b.format,
                                  &b.upm));
    EXPECT_EQ(1, uglAutohintFunctionsCalled(s.p));
    // A stand-alone copy holds every instruction itself.
    WrittenGlyfTables c;
    const int32_t H = std::atoi(fontToolsEval(src, "f.getGlyphID('H')").c_str());
    uglSetAutohintFunctions(s.p, 0);
    ASSERT_EQ(0, uglWriteGlyfData(s.p, 1, &H, UGL_WRITE_AUTOHINT | UGL_WRITE_STANDALONE, &c.glyf, &c.gl, &c.loca,
                                  &c.ll, &c.format, &c.upm));
    EXPECT_EQ(0, uglAutohintFunctionsCalled(s.p));
    // Under the flag 4 every composite is drawn.
    WrittenGlyfTables d;
    ASSERT_EQ(0, uglWriteGlyfData(s.p, 0, nullptr, UGL_WRITE_AUTOHINT | UGL_WRITE_NOCOMPOSITE, &d.glyf, &d.gl,
                                  &d.loca, &d.ll, &d.format, &d.upm));
    testing::internal::GetCapturedStdout();
    EXPECT_LT(b.gl, a.gl);
    std::string fpgm(SfntAutohFunctions(0, nullptr), '\0');
    SfntAutohFunctions(0, (uint8_t *)&fpgm[0]);
    ASSERT_NO_FATAL_FAILURE(assembleFont(src, a, "", whole));
    ASSERT_NO_FATAL_FAILURE(assembleFont(src, b, fpgm, calling));
    EXPECT_EQ(0, runCommand("ots-sanitize '" + calling + "' > /dev/null 2>&1"));

    // Composites: kept as the source has them, every one drawn under the flag 4.
    const auto t = fontTables(src);
    const std::string &sg = t.at("glyf"), &sl = t.at("loca");
    const bool longLoca = be16(t.at("head"), 50) != 0;
    const auto slice = [](const std::string &glyf, const std::string &loca, bool lng, uint32_t g) {
        const uint32_t o0 = lng ? be32(loca, 4 * g) : 2u * be16(loca, 2 * g),
                       o1 = lng ? be32(loca, 4 * g + 4) : 2u * be16(loca, 2 * g + 2);
        return glyf.substr(o0, o1 - o0);
    };
    const std::string bg((const char *)b.glyf, b.gl), bl((const char *)b.loca, b.ll), dg((const char *)d.glyf, d.gl),
        dl((const char *)d.loca, d.ll);
    const uint32_t glyphs = uglNumberOfGlyphEntries(s.p);
    int composites = 0, kept = 0, drawn = 0;
    for (uint32_t g = 0; g < glyphs; ++g) {
        const std::string source = slice(sg, sl, longLoca, g);
        if (source.size() < 10 || (int16_t)be16(source, 0) >= 0)
            continue;
        ++composites;
        const std::string written = slice(bg, bl, b.format != 0, g);
        kept += written == source;
        const std::string decomposed = slice(dg, dl, d.format != 0, g);
        drawn += decomposed.size() >= 10 && (int16_t)be16(decomposed, 0) > 0;
    }
    EXPECT_GT(composites, 500 / (int)sweepStep());
    EXPECT_GT(kept, composites * 9 / 10) << kept << " of " << composites;
    EXPECT_EQ(composites, drawn);

    FT_Library lib;
    ASSERT_EQ(0, FT_Init_FreeType(&lib));
    for (FT_UInt version : {35u, 40u}) {
        FT_Property_Set(lib, "truetype", "interpreter-version", &version);
        FT_Face fa, fb;
        ASSERT_EQ(0, FT_New_Face(lib, whole.c_str(), 0, &fa));
        ASSERT_EQ(0, FT_New_Face(lib, calling.c_str(), 0, &fb));
        int differ = 0, errors = 0;
        for (FT_Long gid = 0; gid < fa->num_glyphs; ++gid)
            for (int ppem : {9, 12, 13, 16, 20, 24, 48}) {
                const Render ra = render(fa, (FT_UInt)gid, ppem), rb = render(fb, (FT_UInt)gid, ppem);
                errors += rb.error != 0;
                if (!(ra == rb) && ++differ <= 5)
                    ADD_FAILURE() << "v" << version << " gid " << gid << " ppem " << ppem;
            }
        EXPECT_EQ(0, differ) << "v" << version;
        EXPECT_EQ(0, errors) << "v" << version;
        FT_Done_Face(fa);
        FT_Done_Face(fb);
    }
    FT_Done_FreeType(lib);
}

// The unhinted FreeSerif copy that the CFF save and the grid test read, made
// first by a test of its own (ctest runs it before them, as their fixture), so
// that neither pays the subsetter on a fresh build folder.
TEST(UglAutohintCopies, UnhintedFreeSerif)
{
    EXPECT_FALSE(unhinted("FreeSerif.otf").empty());
}

TEST(UglAutohint, FreeSerifCffSavedWithTypeOneHints)
{
    std::string src = unhinted("FreeSerif.otf");
    ASSERT_FALSE(src.empty());
    std::string cff = fontTable(src, "CFF ");
    Store s;
    ASSERT_EQ(0, uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p));
    setUp(s.p, src);
    uint8_t *out = nullptr;
    uint32_t len = 0;
    testing::internal::CaptureStdout();
    int32_t st = uglWriteCff(s.p, 0, nullptr, 2, &out, &len);
    std::string log = testing::internal::GetCapturedStdout();
    ASSERT_EQ(0, st);
    EXPECT_NE(std::string::npos, log.find("autohint("));
    std::string dir = tempDir(), cp = dir + "/cff.bin", font = dir + "/hinted-FreeSerif.otf";
    writeFile(cp, std::string((const char *)out, len));
    free(out);
    std::string res;
    ASSERT_EQ(0, runScript("import sys\n"
                           "from fontTools.ttLib import TTFont, newTable\n"
                           "from fontTools.pens.boundsPen import BoundsPen\n"
                           "f = TTFont(sys.argv[1]); t = newTable('CFF '); t.decompile(open(sys.argv[2], 'rb').read(), f)\n"
                           "f['CFF '] = t; f.save(sys.argv[3]); f = TTFont(sys.argv[3])\n"
                           "top = f['CFF '].cff.topDictIndex[0]; cs = top.CharStrings; gs = f.getGlyphSet()\n"
                           "hinted = 0; bad = 0\n"
                           "for name in f.getGlyphOrder():\n"
                           "    c = cs[name]; c.decompile(); p = c.program\n"
                           "    bp = BoundsPen(gs); gs[name].draw(bp); box = bp.bounds\n"
                           "    args = []; any_stem = False\n"
                           "    for tok in p:\n"
                           "        if isinstance(tok, str):\n"
                           "            if tok in ('hstem', 'vstem', 'hstemhm', 'vstemhm') or (tok in ('hintmask', 'cntrmask') and args):\n"
                           "                vals = args[len(args) % 2:]; pos = 0; last = None\n"
                           "                for i in range(0, len(vals), 2):\n"
                           "                    lo = pos + vals[i]; hi = lo + vals[i + 1]; pos = hi\n"
                           "                    if last is not None and lo < last: bad += 1; print(name, 'order', lo, last)\n"
                           "                    last = lo; any_stem = True\n"
                           "                    v = tok.startswith('v') or (tok.endswith('mask'))\n"
                           "                    if box and not v and (lo < box[1] - 21 or hi > box[3] + 21): bad += 1; print(name, 'h', lo, hi, box)\n"
                           "                    if box and v and (lo < box[0] - 2 or hi > box[2] + 2): bad += 1; print(name, 'v', lo, hi, box)\n"
                           "            args = []\n"
                           "        else: args.append(tok)\n"
                           "    hinted += any_stem\n"
                           "print(bad, hinted)\n",
                           "'" + src + "' " + cp + " '" + font + "'", &res))
        << res;
    int bad = -1, hinted = 0;
    size_t lastLine = res.rfind('\n', res.size() - 2);
    ASSERT_EQ(2, sscanf(res.c_str() + (lastLine == std::string::npos ? 0 : lastLine + 1), "%d %d", &bad, &hinted))
        << res.substr(0, 3000);
    // Lcaron and tcaron have a contour of one point, which is not written.
    EXPECT_EQ(0, bad) << res.substr(0, 3000);
    EXPECT_GT(hinted, 3000 / (int)sweepStep());
    EXPECT_EQ(0, runCommand("ots-sanitize '" + font + "' > /dev/null 2>&1"));
}

TEST(UglAutohint, StemDisplayOfAnAutohintedEdit)
{
    std::string src = unhinted("FreeSerif.otf");
    ASSERT_FALSE(src.empty());
    std::string cff = fontTable(src, "CFF ");
    Store s;
    ASSERT_EQ(0, uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p));
    setUp(s.p, src);
    int32_t h = uglEncoding(s.p)[72]; // 'H'
    ASSERT_GE(h, 0);
    // Unedited, unhinted source: no stems to show.
    abfStem *st = nullptr;
    EXPECT_EQ(0, uglLoadStemInfo(s.p, h, &st));
    EXPECT_TRUE(!st || (st->hcnt == 0 && st->vcnt == 0));
    abfStemFree(&st);
    // An edit marked for autohinting shows the stems the autohinter gives it.
    rwb_data *o = uglIndexRwbDataAlloc(s.p, h, 1);
    ASSERT_TRUE(o);
    rwb_set_autohinting(o, 1);
    ASSERT_EQ(0, uglIndexSetRwb(s.p, h, o, 1));
    rwb_free(&o);
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, uglLoadStemInfo(s.p, h, &st));
    std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(st);
    EXPECT_NE(std::string::npos, log.find("single glyph or font autohinting for glyph"));
    // H: two vertical stems and at least its crossbar.
    EXPECT_GE(st->vcnt, 4u);
    EXPECT_GE(st->hcnt, 2u);
    for (uint32_t i = 0; i + 1 < st->vcnt; i += 2) EXPECT_LT(st->v[i], st->v[i + 1]);
    abfStemFree(&st);
}

namespace {

// Replaces glyph h's outline by 600 separate bars, each at its own height:
// more horizontal stems than the stem recognition keeps, so autohinting the
// glyph fails. The edit is marked for autohinting.
void barsOutline(UGL *p, int32_t h, int drawFlags, float bar)
{
    rwb_data *o = uglIndexRwbDataAlloc(p, h, drawFlags);
    ASSERT_TRUE(o);
    rwb_draw_begin(o);
    for (int c = 0; c < 20; ++c)
        for (int r = 0; r < 30; ++r) {
            const float x = c * bar * 1.1f, y = r * bar * 0.4f + c;
            rwb_draw_moveto(o, x, y);
            rwb_draw_lineto(o, x, y + bar * 0.2f);
            rwb_draw_lineto(o, x + bar, y + bar * 0.2f);
            rwb_draw_lineto(o, x + bar, y);
        }
    rwb_draw_end(o);
    EXPECT_EQ(3000, rwb_zqtot(o)); // each bar closed by a fifth point
    rwb_set_autohinting(o, 1);
    ASSERT_EQ(0, uglIndexSetRwb(p, h, o, 1));
    uglIndexRwbDataCheckFree(p, h, &o);
}

// The warning lines of a save: standard output and the library's messages.
struct SaveLog {
    LibMessages msgs;
    void start() { testing::internal::CaptureStdout(); }
    std::string stop() { return testing::internal::GetCapturedStdout() + msgs.take() + msgs.errors; }
};

} // namespace

TEST(UglAutohint, GlyfGlyphTheAutohinterRefusesIsSavedUnhinted)
{
    std::string src = wholeOrSample("DejaVuSans.ttf");
    ASSERT_FALSE(src.empty());
    Store s;
    ASSERT_NO_FATAL_FAILURE(glyfStore(&s.p, src));
    const int32_t h = keyGlyphs(src)[0]; // 'H'
    barsOutline(s.p, h, 3, 80);
    uint8_t *g = nullptr, *l = nullptr;
    uint32_t gl = 0, ll = 0;
    int16_t nf = 0;
    uint16_t nu = 0;
    SaveLog log;
    log.start();
    int32_t st = uglWriteGlyfData(s.p, 0, nullptr, 2, &g, &gl, &l, &ll, &nf, &nu);
    std::string text = log.stop();
    ASSERT_EQ(0, st);
    EXPECT_NE(std::string::npos, text.find("autohintqq(" + std::to_string(h) + ")")) << text.substr(0, 2000);
    EXPECT_NE(std::string::npos, text.find("stem rcognition overflow")) << text.substr(0, 2000);
    EXPECT_NE(std::string::npos,
              text.find("[WARNING] Glyph " + std::to_string(h) +
                        " is written without hints: the autohinting failed, error code 4 (the autohinter found no "
                        "hints).\n"))
        << text.substr(0, 2000);
    // The glyph is there with its 600 contours and no instructions.
    std::string G((const char *)g, gl), L((const char *)l, ll);
    free(g);
    free(l);
    auto at = [&](int32_t i) { return nf ? be32(L, (size_t)i * 4) : 2u * be16(L, (size_t)i * 2); };
    const uint32_t a = at(h), b = at(h + 1);
    ASSERT_LE(a, b);
    ASSERT_LE(b, G.size());
    ASSERT_GE(b - a, 12u + 2 * 600);
    EXPECT_EQ(600, (int16_t)be16(G, a));
    EXPECT_EQ(0, be16(G, a + 10 + 2 * 600)); // instruction length
}

TEST(UglAutohint, CffGlyphTheAutohinterRefusesIsSavedWithoutHints)
{
    std::string src = fontPath("FreeSerif.otf");
    std::string cff = fontTable(src, "CFF ");
    Store s;
    ASSERT_EQ(0, uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p));
    setUp(s.p, src);
    const int32_t h = uglEncoding(s.p)[72]; // 'H'
    ASSERT_GE(h, 0);
    barsOutline(s.p, h, 1, 40);
    uint8_t *out = nullptr;
    uint32_t len = 0;
    SaveLog log;
    log.start();
    int32_t st = uglWriteCff(s.p, 0, nullptr, 2, &out, &len);
    std::string text = log.stop();
    ASSERT_EQ(0, st);
    EXPECT_NE(std::string::npos, text.find("autohint(" + std::to_string(h) + ") was called"))
        << text.substr(0, 2000);
    EXPECT_NE(std::string::npos, text.find("stem rcognition overflow")) << text.substr(0, 2000);
    EXPECT_NE(std::string::npos,
              text.find("[WARNING] The hints of glyph " + std::to_string(h) +
                        " cannot be made, error code 4 (the autohinter found no hints).\n"))
        << text.substr(0, 2000);
    std::string dir = tempDir(), cp = dir + "/refused.cff";
    writeFile(cp, std::string((const char *)out, len));
    free(out);
    // H has its 600 bars and no stems; the other glyphs keep theirs.
    std::string res;
    ASSERT_EQ(0, runScript("import sys\n"
                           "from fontTools.cffLib import CFFFontSet\n"
                           "c = CFFFontSet(); c.decompile(open(sys.argv[1], 'rb'), None)\n"
                           "top = c.topDictIndex[0]; cs = top.CharStrings\n"
                           "name = top.charset[int(sys.argv[2])]; p = cs[name]; p.decompile()\n"
                           "ops = [t for t in p.program if isinstance(t, str)]\n"
                           "stems = sum(t in ('hstem', 'vstem', 'hstemhm', 'vstemhm', 'hintmask', 'cntrmask') for t in ops)\n"
                           "moves = sum(t in ('rmoveto', 'hmoveto', 'vmoveto') for t in ops)\n"
                           "o = cs['O']; o.decompile()\n"
                           "ostems = sum(t in ('hstem', 'vstem', 'hstemhm', 'vstemhm') for t in o.program if isinstance(t, str))\n"
                           "print(name, moves, stems, ostems)\n",
                           cp + " " + std::to_string(h), &res))
        << res;
    char name[64] = {0};
    int moves = -1, stems = -1, ostems = -1;
    ASSERT_EQ(4, sscanf(res.c_str(), "%63s %d %d %d", name, &moves, &stems, &ostems)) << res;
    EXPECT_STREQ("H", name);
    EXPECT_EQ(600, moves);
    EXPECT_EQ(0, stems);
    EXPECT_GT(ostems, 0);
}

namespace {

// The CFF of an unhinted copy written by the store with flags; the font
// with it, saved by fontTools.
std::string cffWritten(UGL *p, const std::string &src, uint32_t flags, const std::string &as, size_t *length)
{
    uint8_t *out = nullptr;
    uint32_t len = 0;
    testing::internal::CaptureStdout();
    const int32_t st = uglWriteCff(p, 0, nullptr, flags, &out, &len);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(0, st);
    if (st)
        return "";
    std::string dir = tempDir(), cp = dir + "/cff.bin", font = dir + "/" + as;
    writeFile(cp, std::string((const char *)out, len));
    free(out);
    *length = len;
    EXPECT_EQ(0, runCommand(velmotest::fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/cff_replace.py' '" + src +
                            "' 0 '" + cp + "' '" + font + "'"));
    return font;
}

class UglAutohintCffGrid : public testing::TestWithParam<const char *> {};

} // namespace

// Autohinted at body 15000 and written: every operand on the integer grid
// (coordinates, stem edges, widths equal to the 'hmtx' advances), the table
// no larger than the unhinted one plus its hints (within 10 %), and the
// font accepted by ots-sanitize and loaded by FreeType glyph by glyph.
TEST_P(UglAutohintCffGrid, HintedGlyphsStayOnTheGrid)
{
#ifdef VELMO_TEST_SANITIZED
    GTEST_SKIP() << "whole-font sweep: plain build only";
#endif
    const std::string name = GetParam();
    std::string src = unhinted(name);
    ASSERT_FALSE(src.empty());
    std::string cff = fontTable(src, "CFF ");
    Store s;
    ASSERT_EQ(0, uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p));
    std::string hmtx = fontTable(src, "hmtx");
    ASSERT_EQ(0, uglLoadExtHVmtx(s.p, u8(hmtx), (uint32_t)hmtx.size(), nullptr, 0));
    setUp(s.p, src);
    size_t plainLen = 0, hintedLen = 0;
    const std::string plain = cffWritten(s.p, src, UGL_WRITE_NOHINTS, "plain-" + name, &plainLen);
    const std::string hinted = cffWritten(s.p, src, UGL_WRITE_AUTOHINT, "hinted-" + name, &hintedLen);
    ASSERT_FALSE(plain.empty());
    ASSERT_FALSE(hinted.empty());
    std::string res;
    ASSERT_EQ(0, runScript("import sys\n"
                           "from fontTools.ttLib import TTFont\n"
                           "from fontTools.misc.psCharStrings import T2CharString\n"
                           "f = TTFont(sys.argv[1]); top = f['CFF '].cff.topDictIndex[0]; cs = top.CharStrings\n"
                           "hm = f['hmtx']; frac = 0; widths = 0; hintbytes = 0; hinted = 0\n"
                           "stems = ('hstem', 'vstem', 'hstemhm', 'vstemhm')\n"
                           "for name in f.getGlyphOrder():\n"
                           "    c = cs[name]; full = len(c.bytecode); c.decompile(); p = c.program\n"
                           "    out = []; args = []; first = True; skip = False; any_hint = False\n"
                           "    for tok in p:\n"
                           "        if skip: skip = False; continue\n"
                           "        if isinstance(tok, str):\n"
                           "            if tok in stems or tok in ('hintmask', 'cntrmask'):\n"
                           "                any_hint = True\n"
                           "                if first and len(args) % 2: out.append(args[0])\n"
                           "                if tok in ('hintmask', 'cntrmask'): skip = True\n"
                           "            else:\n"
                           "                out += args + [tok]\n"
                           "            first = False; args = []\n"
                           "        else:\n"
                           "            args.append(tok)\n"
                           "            if isinstance(tok, float) and tok != int(tok): frac += 1\n"
                           "    c.draw(__import__('fontTools.pens.basePen', fromlist=['NullPen']).NullPen())\n"
                           "    if c.width != hm[name][0]: widths += 1; print(name, 'width', c.width, hm[name][0])\n"
                           "    s = T2CharString(program=out, private=c.private, globalSubrs=c.globalSubrs); s.compile()\n"
                           "    hintbytes += full - len(s.bytecode); hinted += any_hint\n"
                           "print(frac, widths, hintbytes, hinted)\n",
                           "'" + hinted + "'", &res))
        << res.substr(0, 3000);
    int frac = -1, widths = -1, hinted_glyphs = 0;
    long hintBytes = 0;
    size_t lastLine = res.rfind('\n', res.size() - 2);
    ASSERT_EQ(4, sscanf(res.c_str() + (lastLine == std::string::npos ? 0 : lastLine + 1), "%d %d %ld %d", &frac,
                        &widths, &hintBytes, &hinted_glyphs))
        << res.substr(0, 3000);
    EXPECT_EQ(0, frac) << name;
    EXPECT_EQ(0, widths) << name << "\n" << res.substr(0, 3000);
    EXPECT_GT(hinted_glyphs, 3000) << name;
    EXPECT_LE((double)hintedLen, 1.1 * (double)(plainLen + (size_t)hintBytes))
        << name << ": hinted " << hintedLen << ", unhinted " << plainLen << ", hints " << hintBytes;
    EXPECT_TRUE(otsSanitizes(hinted)) << name;
    FT_Library lib;
    ASSERT_EQ(0, FT_Init_FreeType(&lib));
    FT_Face face;
    ASSERT_EQ(0, FT_New_Face(lib, hinted.c_str(), 0, &face));
    int errors = 0;
    for (int ppem : {12, 20})
        for (FT_Long gid = 0; gid < face->num_glyphs; gid++) {
            FT_Set_Pixel_Sizes(face, 0, (FT_UInt)ppem);
            FT_Error e = FT_Load_Glyph(face, (FT_UInt)gid, FT_LOAD_NO_AUTOHINT | FT_LOAD_PEDANTIC);
            if (e && ++errors <= 5)
                ADD_FAILURE() << name << " gid " << gid << " ppem " << ppem << " error " << e;
        }
    EXPECT_EQ(0, errors);
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
}

INSTANTIATE_TEST_SUITE_P(FreeSerif, UglAutohintCffGrid, testing::Values("FreeSerif.otf", "FreeSerifItalic.otf"),
                         [](const testing::TestParamInfo<const char *> &i) {
                             std::string n = i.param;
                             return n.substr(0, n.find('.'));
                         });

namespace {

// Every message of the library in order, each with its status and offset.
struct MessageStream {
    std::string text;
    TTMessageSink old;
    static void add(void *ctx, int16_t status, uint32_t offset, const char *t)
    {
        static_cast<MessageStream *>(ctx)->text +=
            "[" + std::to_string(status) + " " + std::to_string(offset) + "]" + std::string(t);
    }
    MessageStream() { old = ttSetMessageSink({add, this}); }
    ~MessageStream() { ttSetMessageSink(old); }
    std::string take()
    {
        std::string t;
        t.swap(text);
        return t;
    }
};

// The messages with the numbers of the autohinter's running count raised
// by: the count lines' numbers (each line is "autohintqq(<index>) was called
// <number> times.").
std::string raiseCounts(const std::string &s, int by, std::vector<int> *numbers)
{
    const std::string mark = ") was called ";
    std::string r;
    size_t at = 0;
    for (size_t p; (p = s.find(mark, at)) != std::string::npos;) {
        p += mark.size();
        size_t end = s.find(' ', p);
        if (end == std::string::npos)
            break;
        const int n = std::stoi(s.substr(p, end - p));
        numbers->push_back(n);
        r += s.substr(at, p - at) + std::to_string(n + by);
        at = end;
    }
    return r + s.substr(at);
}

} // namespace

// A write autohints each glyph once, yet its messages are those of making
// every glyph in the sizing pass and again in the copying pass, glyph by
// glyph, the running count included; the bytes are those of writing each
// glyph on its own. Among the glyphs: edited ones to be autohinted, one the
// autohinter refuses (its warning), an empty one, unchanged ones copied, and
// a composite written as an outline (flag 4) whose edited component is
// autohinted while it is drawn.
TEST(UglAutohint, WriteMessagesAreThoseOfMakingEachGlyphInBothPasses)
{
    const std::string src = fontPath("DejaVuSans.ttf");
    Store s;
    ASSERT_NO_FATAL_FAILURE(glyfStore(&s.p, src));
    // A, Aacute (A and Acute), H, O, o, x, space, b.
    std::istringstream ids(fontToolsEval(src, "' '.join(str(f.getGlyphID(f.getBestCmap()[u])) for u in "
                                              "(65, 193, 72, 79, 111, 120, 32, 98))"));
    int32_t A, Aacute, H, O, o, x, space, b;
    ASSERT_TRUE(ids >> A >> Aacute >> H >> O >> o >> x >> space >> b);
    for (int32_t g : {A, H, O, o}) {
        rwb_data *r = uglIndexRwbDataAlloc(s.p, g, 3);
        ASSERT_TRUE(r);
        rwb_set_autohinting(r, 1);
        ASSERT_EQ(0, uglIndexSetRwb(s.p, g, r, 1));
        uglIndexRwbDataCheckFree(s.p, g, &r);
    }
    barsOutline(s.p, x, 3, 80);
    const std::vector<int32_t> list = {H, b, Aacute, O, x, space, A, o, H};
    const uint32_t flags = UGL_WRITE_NOCOMPOSITE | UGL_WRITE_LONGLOCA;

    // Glyph by glyph as the two passes make them (the write's flags are the
    // store's operation flags while it runs).
    MessageStream m;
    std::vector<uint32_t> lengths;
    s.p->opflags = flags;
    for (int pass = 0; pass < 2; pass++)
        for (int32_t g : list) {
            uint32_t off = 0, len = 0;
            ASSERT_EQ(0, uglLoadGlyfLocation(s.p, g, &off, &len));
            if (pass == 0)
                lengths.push_back(len);
        }
    s.p->opflags = 0;
    const std::string oneByOne = m.take();
    std::vector<int> counts;
    raiseCounts(oneByOne, 0, &counts);
    // Per pass: H twice, A, O, the refused x, o and the A in Aacute.
    ASSERT_EQ(14u, counts.size()) << oneByOne.substr(0, 3000);
    for (size_t i = 1; i < counts.size(); i++)
        EXPECT_EQ(counts[0] + (int)i, counts[i]);
    EXPECT_NE(std::string::npos, oneByOne.find("the autohinting failed, error code 4 (")) << oneByOne.substr(0, 3000);

    WrittenGlyfTables w;
    ASSERT_EQ(0, uglWriteGlyfData(s.p, (uint32_t)list.size(), list.data(), flags, &w.glyf, &w.gl, &w.loca, &w.ll,
                                  &w.format, &w.upm));
    const std::string written = m.take();
    std::vector<int> again;
    EXPECT_EQ(raiseCounts(oneByOne, (int)counts.size(), &again), written);
    EXPECT_EQ(0u, s.p->opflags);
    EXPECT_EQ(nullptr, s.p->keep);

    // The bytes: each glyph where its length says, as a write of it alone gives them.
    ASSERT_EQ(1, w.format);
    ASSERT_EQ(4 * (list.size() + 1), (size_t)w.ll);
    const std::string G((const char *)w.glyf, w.gl), L((const char *)w.loca, w.ll);
    for (size_t i = 0; i < list.size(); i++) {
        const uint32_t a = be32(L, 4 * i), e = be32(L, 4 * (i + 1));
        ASSERT_EQ(lengths[i], e - a) << i;
        WrittenGlyfTables one;
        ASSERT_EQ(0, uglWriteGlyfData(s.p, 1, &list[i], flags, &one.glyf, &one.gl, &one.loca, &one.ll, &one.format,
                                      &one.upm));
        EXPECT_EQ(G.substr(a, e - a), std::string((const char *)one.glyf, one.gl)) << i;
    }
    m.take();
    EXPECT_GT((int16_t)be16(G, be32(L, 4 * 2)), 0); // Aacute as an outline
    EXPECT_GT(lengths[4], 12u + 2 * 600);           // the refused x, unhinted
    EXPECT_EQ(0u, lengths[5]);                      // space
}

} // namespace test_uglautohint
} // namespace
