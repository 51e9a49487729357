// CFF font export: FreeSerif written glyph by glyph into BE and ZQ record
// files and a ZZ container and read back against the CFF reader's outlines;
// the numbering (Unicode values, glyph indices, a CHA layout table with its
// made-up numbers), the CHA output, the new file's header and the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cff_funcs.h"
#include "chafun.h"
#include "libmessages.h"
#include "rwbdata.h"
#include "rwsdata.h"
#include "rwsfile.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_cff_export {

using namespace velmotest;

namespace {

std::vector<std::string> g_said;
// Runs inside the export at each message (a test's way to act mid-export).
std::function<void(const std::string &)> g_hook;

int32_t collect(int32_t code, const char *text)
{
    EXPECT_EQ(code, 0);
    g_said.push_back(text);
    if (g_hook)
        g_hook(text);
    return 0;
}

int countSaid(const std::string &prefix)
{
    int n = 0;
    for (const auto &m : g_said)
        if (m.compare(0, prefix.size(), prefix) == 0)
            ++n;
    return n;
}

bool said(const std::string &prefix)
{
    return countSaid(prefix) > 0;
}

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> v;
    size_t a = 0;
    for (size_t b; (b = text.find('\n', a)) != std::string::npos; a = b + 1)
        v.push_back(text.substr(a, b - a));
    return v;
}

struct Outline {
    std::vector<int16_t> k;
    std::vector<float> x, y;
    float width = 0;
};

// The loaded glyph's outline in the context's kind and body size.
Outline loaded(const cffuncCtx *pc)
{
    Outline o;
    o.k.assign(pc->pk, pc->pk + pc->zqtot);
    o.x.assign(pc->px, pc->px + pc->zqtot);
    o.y.assign(pc->py, pc->py + pc->zqtot);
    o.width = pc->head[8];
    return o;
}

// The characters of an outline font file by number.
std::map<int32_t, Outline> readBack(const std::string &path)
{
    std::map<int32_t, Outline> chars;
    rws_data *h = rws_alloc(31);
    EXPECT_EQ(rws_open(h, path.c_str(), nullptr, RWBS_OPEN_READONLY), 0) << path;
    rwb_data *b = rwb_alloc();
    for (int32_t st = rwbs_read(h, b, -1, 1); st == 0; st = rwbs_read(h, b, b->zynNum, 1)) {
        Outline &o = chars[b->zynNum];
        o.k.assign(b->k, b->k + b->zqtot);
        o.x.assign(b->x, b->x + b->zqtot);
        o.y.assign(b->y, b->y + b->zqtot);
        o.width = (float)b->twid;
    }
    rwb_free(&b);
    rws_close(h);
    rws_free(&h);
    return chars;
}

// Glyphs whose read-back outline differs from the reader's by more than
// tol (number of the glyph i: numberOf(i)); the first few reported. Every
// step-th glyph is compared, from the first.
template <typename NumberOf>
int differing(cffuncCtx *pc, const std::map<int32_t, Outline> &chars, float tol, NumberOf numberOf,
              uint32_t step = 1)
{
    int bad = 0;
    for (uint32_t g = 0; g < pc->pCFFF->nGlyphs; g += step) {
        EXPECT_NE(cff_get_ginf(pc, g), nullptr) << g;
        const Outline want = loaded(pc);
        auto it = chars.find(numberOf(g));
        std::string d;
        if (it == chars.end()) {
            d = "missing";
        } else if (it->second.k != want.k) {
            d = "labels (" + std::to_string(it->second.k.size()) + " vs " + std::to_string(want.k.size()) + ")";
        } else {
            for (size_t i = 0; i < want.k.size() && d.empty(); ++i)
                if (std::fabs(it->second.x[i] - want.x[i]) > tol || std::fabs(it->second.y[i] - want.y[i]) > tol)
                    d = "point " + std::to_string(i) + ": " + std::to_string(it->second.x[i]) + "," +
                        std::to_string(it->second.y[i]) + " vs " + std::to_string(want.x[i]) + "," +
                        std::to_string(want.y[i]);
        }
        if (!d.empty() && ++bad <= 5)
            ADD_FAILURE() << "glyph " << g << ": " << d;
    }
    return bad;
}

cffuncCtx *open(const std::string &path)
{
    int32_t st = -1;
    cffuncCtx *pc = cff_ctx_new(path.c_str(), &st, collect, nullptr);
    EXPECT_EQ(st, 0);
    return pc;
}

int32_t headerWord(const std::string &path, int word)
{
    rws_data *h = rws_alloc(32);
    EXPECT_EQ(rws_open(h, path.c_str(), nullptr, RWBS_OPEN_READONLY), 0);
    int32_t vh = 0, kh = 0, mh = 0, abst = 0, zab = 0, sst = 0, pt = 0;
    double kw = 0;
    rws_font_header(h, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &vh, &kh, &mh,
                    &abst, &zab, &sst, &kw, &pt, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr);
    rws_close(h);
    rws_free(&h);
    switch (word) {
    case 60: return vh;
    case 61: return kh;
    case 62: return mh;
    case 63: return abst;
    case 64: return zab;
    case 65: return sst;
    case 66: return (int32_t)std::lround(kw * 10);
    default: return pt;
    }
}

} // namespace

// Every glyph of FreeSerif into each kind, numbered by glyph index (glyph 0
// as the number of glyphs), read back equal to the reader's outline: BE
// records keep the coordinates exactly; ZQ records and containers hold whole
// units in their own curve form (a few curve points of about ten glyphs come
// back up to 1.5 units off). A case per kind, so that they run side by side.
namespace {

struct ExportKind {
    const char *kind;
    const char *ext;
    float tol;
};

void PrintTo(const ExportKind &k, std::ostream *os) { *os << k.kind; }

class CffExportKind : public ::testing::TestWithParam<ExportKind> {};

}  // namespace

TEST_P(CffExportKind, FreeSerifIntoTheKindReadsBackAsTheReaderGives)
{
    const ExportKind &c = GetParam();
    const std::string font = fontPath("FreeSerif.otf");
    const std::string dir = tempDir();
    cffuncCtx *pc = open(font);
    ASSERT_TRUE(pc);
    const std::string out = dir + "/FreeSerif." + c.ext;
    g_said.clear();
    LibMessages stdoutLines;
    EXPECT_EQ(cff_save_as_bezq_font(pc, "", out.c_str(), c.kind, nullptr, 1000, 1), 0);
    const uint32_t n = pc->pCFFF->nGlyphs;
    EXPECT_EQ(countSaid("[NOTE] now writing character (glyph): "), (int)n);
    EXPECT_FALSE(said("[ERROR] character not written"));
    EXPECT_TRUE(said("[INFO] Storing GID 0 as char num " + std::to_string(n) + "\n"));
    const auto chars = readBack(out);
    EXPECT_EQ(chars.size(), n);
    EXPECT_EQ(differing(pc, chars, c.tol, [&](uint32_t g) { return g ? (int32_t)g : (int32_t)n; }), 0);
    cff_ctx_delete(pc);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CffExportKind,
                         ::testing::Values(ExportKind{"be", "be", 0.0f}, ExportKind{"zq", "zq", 1.5f},
                                           ExportKind{"zz", "zz", 1.5f}),
                         [](const ::testing::TestParamInfo<ExportKind> &i) { return std::string(i.param.kind); });

namespace {

// The CHA output's rows by glyph name: number and Unicode text.
struct Row {
    int gid = -1, number = 0;
    std::string unicode, cid;
};

std::map<std::string, Row> chaRows(const std::string &text, std::vector<std::string> *all = nullptr)
{
    std::map<std::string, Row> rows;
    const std::vector<std::string> v = lines(text);
    for (size_t i = 3; i + 1 < v.size(); ++i) {
        std::vector<std::string> f;
        size_t a = 0;
        for (size_t b; (b = v[i].find(';', a)) != std::string::npos; a = b + 1)
            f.push_back(v[i].substr(a, b - a));
        if (f.size() != 5)
            continue;
        rows[f[4]] = Row{std::stoi(f[0]), std::stoi(f[1]), f[2], f[3]};
        if (all)
            all->push_back(v[i]);
    }
    return rows;
}

std::string fmtRow(const Row &r)
{
    return std::to_string(r.gid) + ";" + std::to_string(r.number) + ";" + r.unicode + ";" + r.cid + ";";
}

std::string fontTools(const std::string &path, const std::string &expr)
{
    return fontToolsEval(path, expr);
}

} // namespace

// Numbers from the Unicode values (glyphs without one above the largest),
// the CHA output, and the notes of a missing layout table.
TEST(CffExport, UnicodeNumbersAndTheChaOutput)
{
    const std::string font = fontPath("FreeSerif.otf");
    const std::string dir = tempDir();
    cffuncCtx *pc = open(font);
    ASSERT_TRUE(pc);
    const std::string out = dir + "/uni.be", cha = dir + "/uni.cha";
    g_said.clear();
    LibMessages stdoutLines;
    cff_save_as_bezq_font(pc, nullptr, out.c_str(), "be", cha.c_str(), 1000, 0);
    for (const char *m : {"[ERROR] the character layout file cannot be opened: no file name\n",
                          "[NOTE] No cha file used. Writing Unicodes .\n",
                          "[ERROR] \"ZYNNum\" key missing in CHA file\n", "[ERROR] \"PSName\" key missing in CHA file\n",
                          "[NOTE] Cha file not used. Writing Unicodes / GIDs .\n"})
        EXPECT_TRUE(said(m)) << m;
    EXPECT_TRUE(said("[NOTE] writing BE/ZQ data to \"" + out + "\n"));
    EXPECT_NE(stdoutLines.text.find("LFD 36: GID IS "), std::string::npos);
    const std::string text = readFile(cha);
    const std::vector<std::string> v = lines(text);
    ASSERT_GT(v.size(), 4u);
    EXPECT_EQ(v[0], "Version 002.000");
    EXPECT_EQ(v[1], "Starttable");
    EXPECT_EQ(v[2], "GlyInd;ZYNNum;UNINum;ZYN_CID_Num;PSName;");
    EXPECT_EQ(v.back(), "Endtable");
    std::vector<std::string> all;
    const auto rows = chaRows(text, &all);
    const uint32_t n = pc->pCFFF->nGlyphs;
    EXPECT_EQ(all.size(), n);
    // fontTools: the glyph of 'A', the largest Unicode value, the glyphs
    // without one.
    const std::vector<std::string> ft = lines(fontTools(
        font, "'\\n'.join([str(f.getGlyphID(f.getBestCmap()[0x41])), str(max(f.getBestCmap())), "
              "str(len(set(f.getGlyphOrder()) - set(f.getBestCmap().values())))])") + "\n");
    ASSERT_EQ(ft.size(), 3u);
    ASSERT_TRUE(rows.count("A"));
    EXPECT_EQ(fmtRow(rows.at("A")) + "A;", ft[0] + ";65;x0041;CID_65;A;");
    // Glyphs without a Unicode value count on above the largest one, each
    // with its error line; numbers past the record file's range (16 bits)
    // are not written, rather than overwriting another character.
    const int highest = std::stoi(ft[1]);
    const int unmapped = countSaid("[ERROR] no ZYN number for glyph index ");
    EXPECT_EQ(unmapped, std::stoi(ft[2]));
    EXPECT_TRUE(said("[ERROR] no ZYN number for glyph index 0 using " + std::to_string(highest + 1) + "\n"));
    EXPECT_TRUE(said("[WARNING] ZYN Number exceeds 65535 !"));
    int above = 0;
    for (const auto &kv : rows)
        above += kv.second.number > 65534;
    EXPECT_EQ(countSaid("[ERROR] character not written, error code 17 (the file is full)\n"), above);
    EXPECT_EQ(readBack(out).size(), n - above);
    // Supplementary-plane values get five hex digits.
    bool five = false;
    for (const auto &kv : rows)
        five |= kv.second.unicode.size() == 6 && kv.second.number > 0xFFFF && kv.second.number <= highest;
    EXPECT_TRUE(five);
    cff_ctx_delete(pc);
}

// A layout table with "ZYNNum" and "PSName": listed glyphs get its numbers,
// the others the next ones above its largest, skipping the reserved
// numbers, and ".notdef" one above all that can be made up; into a ZZ
// container.
TEST(CffExport, LayoutTableNumbersIntoAContainer)
{
    const std::string font = fontPath("FreeSerif.otf");
    const std::string dir = tempDir();
    const std::string layout = dir + "/layout.cha", out = dir + "/layout.zz", cha = dir + "/layout-out.cha";
    ASSERT_TRUE(writeFile(layout, "Version 002.000\nStarttable\nZYNNum;PSName;\n501;A;\n502;B;\n600;C;\nEndtable\n"));
    cffuncCtx *pc = open(font);
    ASSERT_TRUE(pc);
    g_said.clear();
    LibMessages stdoutLines;
    EXPECT_EQ(cff_save_as_bezq_font(pc, layout.c_str(), out.c_str(), "zz", cha.c_str(), 1000, 0), 0);
    const int n = (int)pc->pCFFF->nGlyphs;
    EXPECT_TRUE(said("[NOTE] writing ZZ data \"" + out + "\n"));
    EXPECT_EQ(countSaid("character written in ZZ/ZB status = 0\n"), n);
    EXPECT_FALSE(said("[NOTE] No cha file used"));
    EXPECT_FALSE(said("[NOTE] Cha file not used"));
    std::vector<std::string> all;
    const auto rows = chaRows(readFile(cha), &all);
    ASSERT_EQ((int)all.size(), n);
    EXPECT_EQ(rows.at("A").number, 501);
    EXPECT_EQ(rows.at("B").number, 502);
    EXPECT_EQ(rows.at("C").number, 600);
    EXPECT_EQ(rows.at(".notdef").number, 601 + n + 11);
    // The made-up numbers in glyph order: 601 on, the reserved ones left out.
    std::vector<int> made;
    for (const std::string &r : all) {
        const int number = std::stoi(r.substr(r.find(';') + 1));
        if (number != 501 && number != 502 && number != 600 && number != 601 + n + 11)
            made.push_back(number);
    }
    std::vector<int> want;
    for (int k = 601; (int)want.size() < n - 4; ++k)
        if (k != 701 && k != 751 && k != 1154 && k != 1155 && k != 1426)
            want.push_back(k);
    EXPECT_EQ(made, want);
    EXPECT_EQ(countSaid("[WARNING] \""), n - 3);
    EXPECT_TRUE(said("[WARNING] \".notdef\" missing in layout list, ZYNNum " + std::to_string(601 + n + 11) +
                     " is made up\n"));
    // The container holds every glyph under its number, as the reader gives it
    // (every glyph compared; under the sanitizers every sweepStep()-th).
    const auto chars = readBack(out);
    EXPECT_EQ((int)chars.size(), n);
    std::map<uint32_t, int32_t> numberOf;
    for (const auto &kv : rows)
        numberOf[(uint32_t)kv.second.gid] = kv.second.number;
    EXPECT_EQ(differing(pc, chars, 1.5f, [&](uint32_t g) { return numberOf[g]; }, (uint32_t)sweepStep()), 0);
    // A layout table without the PSName column: status 17, Unicode numbers.
    ASSERT_TRUE(writeFile(layout, "Version 002.000\nStarttable\nZYNNum;UNINum;\n501;x0041;\nEndtable\n"));
    ASSERT_EQ(open_cha_file(pc, layout.c_str()), 0);
    EXPECT_EQ(pc->lMaxZYN, 502);
    g_said.clear();
    EXPECT_EQ(check_cha_keys(pc), 17);
    EXPECT_TRUE(said("[ERROR] \"PSName\" key missing in CHA file\n"));
    EXPECT_FALSE(said("[ERROR] \"ZYNNum\""));
    EXPECT_EQ(close_cha_file(pc), 0);
    EXPECT_EQ(pc->lNextZYN, 1);
    g_said.clear();
    EXPECT_EQ(open_cha_file(pc, (dir + "/none.cha").c_str()), 1);
    EXPECT_TRUE(said("[ERROR] can't open character layout file \""));
    EXPECT_EQ(pc->pChaList, nullptr);
    cff_ctx_delete(pc);
}

// The header of a new file: body-derived values, then the heights of 'H'
// and 'x' and the underscore's thickness at the body size (fontTools'
// bounds); an italic font's angle.
TEST(CffExport, NewFileHeader)
{
    const std::string font = fontPath("FreeSerif.otf");
    const std::string dir = tempDir();
    const std::vector<std::string> ft = lines(fontTools(
        font, "'\\n'.join(str(v) for n in ('H', 'x', 'underscore') for v in "
              "__import__('fontTools.pens.boundsPen', fromlist=['x']).BoundsPen(f.getGlyphSet()) and "
              "(lambda p: (f.getGlyphSet()[n].draw(p), p.bounds)[1])("
              "__import__('fontTools.pens.boundsPen', fromlist=['x']).BoundsPen(f.getGlyphSet()))[1::2])") + "\n");
    ASSERT_EQ(ft.size(), 6u);
    auto r = [](const std::string &v) { return (int32_t)std::lround(std::stod(v)); };
    cffuncCtx *pc = open(font);
    ASSERT_TRUE(pc);
    const std::string out = dir + "/head.be";
    g_said.clear();
    EXPECT_EQ(cff_save_as_bezq_font(pc, "", out.c_str(), "be", nullptr, 1000, 1), 0);
    EXPECT_TRUE(said("[NOTE] filling in some ZQ/BE font header entries\n"));
    EXPECT_EQ(headerWord(out, 60), r(ft[1]));
    EXPECT_EQ(headerWord(out, 61), 1000);
    EXPECT_EQ(headerWord(out, 62), r(ft[3]));
    EXPECT_EQ(headerWord(out, 63), 250);
    EXPECT_EQ(headerWord(out, 64), 1000);
    EXPECT_EQ(headerWord(out, 65), r(ft[5]) - r(ft[4]));
    EXPECT_EQ(headerWord(out, 66), 0);
    EXPECT_EQ(headerWord(out, 67), 12);
    EXPECT_TRUE(said("[NOTE] capheight = " + std::to_string(r(ft[1])) + ", ymax of glyph \"H\"\n"));
    // An existing file is written into; its header stays.
    g_said.clear();
    EXPECT_EQ(cff_save_as_bezq_font(pc, "", out.c_str(), "be", nullptr, 1000, 1), 0);
    EXPECT_FALSE(said("[NOTE] filling in some ZQ/BE font header entries"));
    EXPECT_EQ(readBack(out).size(), pc->pCFFF->nGlyphs);
    cff_ctx_delete(pc);

    // The italic font (2048 units, -12 degrees) has neither 'x' nor an
    // underscore: their words keep the body's values.
    const std::string italic = dir + "/italic.otf";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/cff_edge_fonts.py' zfm '" +
                         italic + "'"),
              0);
    pc = open(italic);
    ASSERT_TRUE(pc);
    const std::string zq = dir + "/italic.zq";
    EXPECT_EQ(cff_save_as_bezq_font(pc, "", zq.c_str(), "zq", nullptr, 1000, 1), 0);
    EXPECT_EQ(headerWord(zq, 66), 120);
    EXPECT_EQ(headerWord(zq, 62), 444);
    EXPECT_EQ(headerWord(zq, 65), 100);
    EXPECT_EQ(headerWord(zq, 63), 250);
    cff_ctx_delete(pc);

    // An italic angle of 4000 degrees (16.16 in the font) is held to the
    // header word's largest value, not wrapped to a negative one.
    pc = open(italic);
    ASSERT_TRUE(pc);
    ASSERT_TRUE(cff_get_finf(pc));
    pc->pCFFF->ItalicAngle = (int32_t)(4000u << 16);
    const std::string steep = dir + "/steep.zq";
    EXPECT_EQ(cff_save_as_bezq_font(pc, "", steep.c_str(), "zq", nullptr, 1000, 1), 0);
    EXPECT_EQ(headerWord(steep, 66), 32767);
    cff_ctx_delete(pc);
}

// Invalid input, files that cannot be opened or created, and a final write
// that fails (the record file's stream closed while the last glyph is
// written): 14.
TEST(CffExport, Failures)
{
    EXPECT_EQ(cff_save_as_bezq_font(nullptr, "", "x.be", "be", nullptr, 1000, 0), 999);
    EXPECT_EQ(save_as_bezq(nullptr, "", "x.be", nullptr), 999);
    EXPECT_EQ(open_bezq_font(nullptr, "x.be"), 999);
    EXPECT_EQ(init_bezq_fontheader(nullptr), 999);
    EXPECT_EQ(write_bezq_character(nullptr, 65), 999);
    EXPECT_EQ(close_bezq_font(nullptr), 999);
    EXPECT_EQ(open_cha_file(nullptr, ""), 999);
    EXPECT_EQ(check_cha_keys(nullptr), 999);
    EXPECT_EQ(get_zyn_number(nullptr, nullptr, 0), 0);
    EXPECT_EQ(close_cha_file(nullptr), 999);
    EXPECT_EQ(unicode_list_fill_by_cmap(nullptr), 999);
    EXPECT_EQ(unicode_list_dispos(nullptr), 999);
    EXPECT_EQ(cff_set_charnumconversionswitch(nullptr, 0), 999);

    const std::string dir = tempDir();
    const std::string italic = dir + "/small.otf";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/cff_edge_fonts.py' zfm '" +
                         italic + "'"),
              0);
    cffuncCtx *pc = open(italic);
    ASSERT_TRUE(pc);
    g_said.clear();
    EXPECT_EQ(cff_set_charnumconversionswitch(pc, 5), 0);
    EXPECT_TRUE(said("[WARNING] invalid CharNumConversionSwitch 5, using 0 instead\n"));
    EXPECT_EQ(pc->ChaNumberConversionSwitch, 0);
    EXPECT_EQ(open_bezq_font(pc, nullptr), 999);
    EXPECT_EQ(init_bezq_fontheader(pc), 999);
    EXPECT_TRUE(said("[ERROR] cannot fill BE/ZQ header without open BE/ZQ font\n"));
    ASSERT_NE(cff_get_ginf(pc, 1), nullptr);
    EXPECT_EQ(write_bezq_character(pc, 65), 999);
    EXPECT_TRUE(said("[ERROR] the character cannot be written: no outline or no open BE/ZQ font file\n"));
    // The failed write above leaves its status in the context; the export
    // starts afresh all the same.
    g_said.clear();
    EXPECT_EQ(cff_save_as_bezq_font(pc, "", "/nonexistent/dir/x.be", "be", nullptr, 1000, 1), 13);
    EXPECT_TRUE(said("[ERROR] unable to create new BE file \"/nonexistent/dir/x.be\"\n"));
    EXPECT_FALSE(said("[NOTE] now writing character"));
    EXPECT_EQ(cff_save_as_bezq_font(pc, "", "/nonexistent/dir/x.zz", "zz", nullptr, 1000, 1), 12);
    EXPECT_TRUE(said("[ERROR] unable to open ZZ/ZB file \"/nonexistent/dir/x.zz\", error code "));
    EXPECT_EQ(pc->lunzq, -1);
    EXPECT_EQ(pc->zz_is_open, 0);
    EXPECT_EQ(pc->iobuf, nullptr);

    // The last glyph's write and the final write find the stream gone.
    const std::string out = dir + "/lost.be";
    g_said.clear();
    int writes = 0;
    g_hook = [&](const std::string &m) {
        if (m.rfind("[NOTE] now writing character", 0) == 0 && ++writes == (int)pc->pCFFF->nGlyphs && fp_rwsrwb[67]) {
            std::fclose(fp_rwsrwb[67]);
            fp_rwsrwb[67] = nullptr;
        }
    };
    EXPECT_EQ(cff_save_as_bezq_font(pc, "", out.c_str(), "be", nullptr, 1000, 1), 14);
    g_hook = nullptr;
    EXPECT_TRUE(said("[ERROR] unable to write BE file\n"));
    EXPECT_EQ(pc->lunzq, -1);
    EXPECT_EQ(fp_rwsrwb[67], nullptr);
    cff_ctx_delete(pc);
}

// A CID-keyed font without a layout table: each glyph's number is its CID,
// CID 0 gets the last CID + 1, the names are "CID%d"; the header takes 'H',
// 'x' and the underscore by their Unicode values.
TEST(CffExport, CidKeyedFont)
{
    const std::string dir = tempDir();
    const std::string cid = dir + "/cid.otf";
    ASSERT_EQ(runCommand(fontToolsPython() + " -c \"from fontTools.ttLib import TTCollection; from fontTools import "
                         "subset; f = TTCollection('" + fontPath("NotoSansCJK-Regular.ttc") + "').fonts[0]; "
                         "s = subset.Subsetter(subset.Options()); s.populate(unicodes=[0x41, 0x48, 0x5f, 0x78, "
                         "0x4e00]); s.subset(f); f.save('" + cid + "')\""),
              0);
    const std::vector<std::string> names =
        lines(fontTools(cid, "'\\n'.join(f.getGlyphOrder())") + "\n");
    ASSERT_EQ(names.size(), 6u);
    cffuncCtx *pc = open(cid);
    ASSERT_TRUE(pc);
    ASSERT_EQ(cff_is_cid(pc), 1);
    const std::string out = dir + "/cid.zq", cha = dir + "/cid.cha";
    g_said.clear();
    EXPECT_EQ(cff_save_as_bezq_font(pc, "", out.c_str(), "zq", cha.c_str(), 1000, 0), 0);
    EXPECT_TRUE(said("[WARNING] \"ZYNNum\" key missing in CHA file\n"));
    EXPECT_TRUE(said("[WARNING] \"CID\" key missing in CHA file\n"));
    EXPECT_TRUE(said("[NOTE] capheight = "));
    EXPECT_TRUE(said("[NOTE] x-height = "));
    EXPECT_TRUE(said("[NOTE] stem width = "));
    const auto rows = chaRows(readFile(cha));
    ASSERT_EQ(rows.size(), 6u);
    const int lastCid = std::stoi(names.back().substr(3));
    EXPECT_EQ(rows.at("CID0").number, lastCid + 1);
    for (size_t i = 1; i < names.size(); ++i) {
        const int c = std::stoi(names[i].substr(3));
        ASSERT_TRUE(rows.count("CID" + std::to_string(c))) << names[i];
        EXPECT_EQ(rows.at("CID" + std::to_string(c)).number, c);
    }
    const auto chars = readBack(out);
    EXPECT_EQ(chars.size(), 6u);
    cff_ctx_delete(pc);
}

} // namespace test_cff_export
} // namespace
