// The cmap codec on installed fonts: decoded mappings against fontTools,
// encode-then-decode, and a rewritten cmap checked by ots-sanitize.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "testfonts.h"
#include "ttcmap.h"
#include "ucl.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_cmapfonts {

namespace {

// Big-endian read of four bytes, as sfnt files store numbers. The caller must make sure that at +
// 3 lies inside the string.
uint32_t be32(const std::string &s, size_t at)
{
    // Each char goes through uint8_t first: where char is signed, a byte such as 0xFF would
    // otherwise widen to 0xFFFFFFFF and spoil the higher bytes.
    return ((uint32_t)(uint8_t)s[at] << 24) | ((uint32_t)(uint8_t)s[at + 1] << 16) |
           ((uint32_t)(uint8_t)s[at + 2] << 8) | (uint8_t)s[at + 3];
}

uint16_t be16(const std::string &s, size_t at)
{
    return (uint16_t)(((uint8_t)s[at] << 8) | (uint8_t)s[at + 1]);
}

// One font held as loose tables, so that a test can swap one and write the rest back. The map
// keeps the tags sorted, which gives writeFont its directory order.
struct Font {
    uint32_t version = 0;
    std::map<std::string, std::string> tables;   // tag -> bytes
};

// Reads the table directory of one font of a file (a collection's font number).
bool readFont(const std::string &path, int number, Font *pf)
{
    std::string f = velmotest::readFile(path);
    if (f.size() < 12)
        return false;
    // A plain font has its directory at offset 0 and number is not looked at; only a collection
    // checks it against its font count.
    size_t dir = 0;
    if (f.compare(0, 4, "ttcf") == 0) {
        if ((size_t)number >= be32(f, 8))
            return false;
        // The collection's 32-bit directory offsets start at byte 12, so font 2 has its offset at
        // byte 20.
        dir = be32(f, 12 + 4 * number);
    }
    pf->version = be32(f, dir);
    uint16_t n = be16(f, dir + 4);
    for (uint16_t i = 0; i < n; ++i) {
        size_t r = dir + 12 + 16 * i;
        std::string tag = f.substr(r, 4);
        uint32_t off = be32(f, r + 8), len = be32(f, r + 12);
        // The sum is taken in 64 bits because two 32-bit values could wrap round and pass the size
        // test.
        if ((uint64_t)off + len > f.size())
            return false;
        // Offsets count from the start of the file, in a collection too, so dir is not added. The
        // bytes are copied, and the Font does not depend on the file buffer.
        pf->tables[tag] = f.substr(off, len);
    }
    return true;
}

// Sum of the table's big-endian 32-bit words, wrapping modulo 2^32.
uint32_t checksum(const std::string &t)
{
    std::string p = t;
    // Rounds the size up to a multiple of four with zero bytes: 5 becomes 8, while 8 stays 8.
    // Without it the last be32 could read past the end.
    p.resize((p.size() + 3) & ~size_t(3), '\0');
    uint32_t sum = 0;
    for (size_t i = 0; i < p.size(); i += 4)
        sum += be32(p, i);
    return sum;
}

// Overwrites four bytes in place, the inverse of be32; the string must already reach at + 3.
void put32(std::string &s, size_t at, uint32_t v)
{
    s[at] = (char)(v >> 24);
    s[at + 1] = (char)(v >> 16);
    s[at + 2] = (char)(v >> 8);
    s[at + 3] = (char)v;
}

// A whole sfnt file of the font's tables, in tag order, with checksums.
std::string writeFont(const Font &font)
{
    uint16_t n = (uint16_t)font.tables.size();
    uint16_t pow = 1, sel = 0;
    // Finds the largest power of two not above n, and its exponent. With 17 tables pow is 16 and
    // sel is 4, so the header fields below become 256, 4 and 272 - 256 = 16.
    while (pow * 2 <= n) {
        pow *= 2;
        ++sel;
    }
    std::string out(12 + 16 * n, '\0');
    put32(out, 0, font.version);
    out[4] = (char)(n >> 8);
    out[5] = (char)n;
    out[6] = (char)((pow * 16) >> 8);
    out[7] = (char)(pow * 16);
    out[8] = (char)(sel >> 8);
    out[9] = (char)sel;
    out[10] = (char)((n * 16 - pow * 16) >> 8);
    out[11] = (char)(n * 16 - pow * 16);
    size_t headAt = 0, i = 0;
    for (auto &t : font.tables) {
        std::string data = t.second;
        // The head table holds the whole-file checksum adjustment at byte 8. It must be zero while
        // the table and file sums are taken, and is filled in at the end.
        if (t.first == "head")
            put32(data, 8, 0);
        size_t r = 12 + 16 * i++;
        out.replace(r, 4, t.first);
        put32(out, r + 4, checksum(data));
        // The table is appended below, so the present size of out is its offset. It is a multiple
        // of four, since the directory and each padded table are.
        put32(out, r + 8, (uint32_t)out.size());
        put32(out, r + 12, (uint32_t)data.size());
        if (t.first == "head")
            headAt = out.size();
        // Padding comes after the length was stored, so the directory records the true length and
        // not the padded one.
        data.resize((data.size() + 3) & ~size_t(3), '\0');
        out += data;
    }
    // Zero can only mean that no head table was seen, because the directory takes up the first
    // bytes. The sum must run over the finished file, so this comes last.
    if (headAt)
        put32(out, headAt + 8, 0xB1B0AFBAu - checksum(out));
    return out;
}

// Code, variation selector and glyph, in that order.
typedef std::tuple<uint32_t, uint32_t, uint32_t> Mapping;

// Expected content of one subtable. A set makes the comparison independent of listing order and of
// repeated mappings.
struct RefSub {
    int plat, enc, format;
    std::set<Mapping> maps;
};

// The helper scripts lie in tests/tools beside this test's folder.
std::string toolPath(const std::string &name)
{
    return std::string(VELMO_TEST_TOOLS) + "/" + name;
}

// fontTools' view of every cmap subtable; glyph-0 mappings are dropped
// outside format 14 (the readers differ in whether they list them).
std::vector<RefSub> fontToolsSubtables(const std::string &path, int number)
{
    std::string out = velmotest::tempDir() + "/cmap.txt";
    std::string cmd = velmotest::fontToolsPython() + " '" + toolPath("cmap_mappings.py") + "' '" + path + "' " +
                      std::to_string(number) + " > '" + out + "'";
    // EXPECT and not ASSERT, since ASSERT can only be used in a function returning void. After a
    // failure the parsing still runs on whatever was written.
    EXPECT_EQ(velmotest::runCommand(cmd), 0) << cmd;
    std::vector<RefSub> subs;
    std::istringstream in(velmotest::readFile(out));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        // An S line opens a subtable, and the number triples after it belong to that one until the
        // next S line.
        if (line[0] == 'S') {
            RefSub s;
            sscanf(line.c_str(), "S %d %d %d", &s.plat, &s.enc, &s.format);
            subs.push_back(s);
            continue;
        }
        unsigned long c, v, g;
        if (sscanf(line.c_str(), "%lu %lu %lu", &c, &v, &g) == 3 && !subs.empty() &&
            (g != 0 || subs.back().format == 14))
            subs.back().maps.emplace((uint32_t)c, (uint32_t)v, (uint32_t)g);
    }
    return subs;
}

// Brings a decoded list into the form of RefSub::maps; dropGlyph0 applies the same glyph-0 filter
// as fontToolsSubtables.
std::set<Mapping> mappingSet(const CodeGIDList &l, bool dropGlyph0)
{
    std::set<Mapping> s;
    for (uint32_t i = 0; i < l.numCodes; ++i)
        if (!dropGlyph0 || l.pCode[i].gid != 0)
            s.emplace(l.pCode[i].code, l.pCode[i].varsel, l.pCode[i].gid);
    return s;
}

class CmapFonts : public ::testing::TestWithParam<velmotest::FontFace> {};

TEST_P(CmapFonts, DecodedMappingsMatchFontTools)
{
    Font font;
    std::string path = velmotest::fontPath(GetParam().file);
    ASSERT_TRUE(readFont(path, GetParam().number, &font));
    const std::string &cmap = font.tables["cmap"];
    ASSERT_FALSE(cmap.empty());
    std::vector<RefSub> ref = fontToolsSubtables(path, GetParam().number);

    SfntCmapTable *praw = nullptr;
    ASSERT_EQ(SfntExtIntCmapRaw(reinterpret_cast<const uint8_t *>(cmap.data()), &praw, (uint32_t)cmap.size()), 0);
    // Has to stop the test on a mismatch, because the loop indexes ref with the same i.
    ASSERT_EQ(praw->NumTables, ref.size());
    for (uint32_t i = 0; i < praw->NumTables; ++i) {
        const SfntCmapSubtbl &s = praw->pSubTables[i];
        SCOPED_TRACE(testing::Message() << "subtable " << i << " format " << s.format);
        EXPECT_EQ(s.platID, ref[i].plat);
        EXPECT_EQ(s.encoID, ref[i].enc);
        EXPECT_EQ(s.format, ref[i].format);
        CodeGIDList l = {0, 0, nullptr};
        int16_t st = CmapAllocCodeGIDList(&s, &l);
        // The glyph-limit warning counts as success here, and the decoded list is still compared.
        EXPECT_TRUE(st == 0 || st == TT_CMAP_MAXGID_WARNING) << st;
        // Guards against an empty pass: two empty sets would compare equal below.
        if (s.format == 4 || s.format == 12 || s.format == 14) {
            EXPECT_FALSE(ref[i].maps.empty());
        }
        // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not thousands of
        // mappings.
        EXPECT_TRUE(mappingSet(l, s.format != 14) == ref[i].maps)
            << "ours " << mappingSet(l, s.format != 14).size() << ", fontTools " << ref[i].maps.size();
        CodeGIDListFree(&l);
    }
    SfntFreeIntCmap(&praw);
}

TEST_P(CmapFonts, EncodeThenDecodeKeepsMappingsAndPassesSanitizer)
{
    Font font;
    std::string path = velmotest::fontPath(GetParam().file);
    ASSERT_TRUE(readFont(path, GetParam().number, &font));
    const std::string &cmap = font.tables["cmap"];
    uint32_t numGlyphs = be16(font.tables["maxp"], 4);

    SfntFullCmapTable *pc = nullptr;
    int16_t st = SfntExtIntCmapFull(reinterpret_cast<const uint8_t *>(cmap.data()), &pc, (uint32_t)cmap.size());
    ASSERT_TRUE(st == 0 || st == TT_CMAP_MAXGID_WARNING) << st;
    pc->numGlyphs = numGlyphs;
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(SfntIntExtCmapFull(pc, &out, &len), 0);
    SfntFullCmapTable *back = nullptr;
    st = SfntExtIntCmapFull(out, &back, len);
    ASSERT_TRUE(st == 0 || st == TT_CMAP_MAXGID_WARNING) << st;
    ASSERT_EQ(back->NumTables, pc->NumTables);
    for (uint32_t i = 0; i < pc->NumTables; ++i) {
        const SfntFullCmapSubtbl &s = pc->pSfntFullCmapSubtbl[i];
        SCOPED_TRACE(testing::Message() << "subtable " << i << " format " << s.format);
        // The expected side is a copy run through codeListValidate with the font's glyph count,
        // which leaves the decoded list in pc as it was.
        CodeGIDList v = {0, 0, nullptr};
        ASSERT_EQ(CodeGIDListCopy(&v, &s.glyphMapping), 0);
        codeListValidate(v.pCode, &v.numCodes, numGlyphs, s.format);
        const SfntFullCmapSubtbl &b = back->pSfntFullCmapSubtbl[i];
        EXPECT_EQ(b.platID, s.platID);
        EXPECT_EQ(b.encoID, s.encoID);
        EXPECT_EQ(b.format, s.format);
        EXPECT_EQ(b.langID, s.langID);
        // Glyph 0 is dropped only from the decoded side outside format 14, so the test also
        // requires that validation left no such mapping in v.
        EXPECT_TRUE(mappingSet(b.glyphMapping, s.format != 14) == mappingSet(v, false))
            << mappingSet(b.glyphMapping, s.format != 14).size() << " " << v.numCodes;
        CodeGIDListFree(&v);
    }
    // The older reader reads it too, and agrees on the Unicode lookups.
    SfntCmapTable *po = nullptr;
    ASSERT_EQ(SfntExtIntCmap(out, &po, len), 0);
    uint32_t iu = SfntCmapFindUnicodeSubtable(back);
    ASSERT_NE(iu, UINT32_MAX);
    const CodeGIDList &ul = back->pSfntFullCmapSubtbl[iu].glyphMapping;
    // Samples every seventh mapping: entries 0, 7, 14 and so on.
    for (uint32_t k = 0; k < ul.numCodes; k += 7)
        ASSERT_EQ(UGLong2Index(po, (int32_t)ul.pCode[k].code), ul.pCode[k].gid) << ul.pCode[k].code;
    SfntFreeIntCmap(&po);

    // Takes a copy of the encoded bytes, so out can be freed next. This also replaces the string
    // that cmap refers to, which is no longer read from here on.
    font.tables["cmap"] = std::string(reinterpret_cast<char *>(out), len);
    free(out);
    SfntFreeIntCmapFull(&back);
    SfntFreeIntCmapFull(&pc);
    std::string dir = velmotest::tempDir();
    std::string file = dir + "/font.otf";
    ASSERT_TRUE(velmotest::writeFile(file, writeFont(font)));
    // The sanitizer's exit status decides; its log is shown only on failure.
    EXPECT_EQ(velmotest::runCommand("ots-sanitize '" + file + "' '" + dir + "/clean.otf' > '" + dir + "/ots.log' 2>&1"),
              0)
        << velmotest::readFile(dir + "/ots.log");
}

INSTANTIATE_TEST_SUITE_P(Installed, CmapFonts,
                         ::testing::Values(velmotest::FontFace{"DejaVuSans.ttf", 0},
                                           velmotest::FontFace{"FreeSerif.otf", 0},
                                           velmotest::FontFace{"NotoSansCJK-Regular.ttc", 0}),
                         [](const ::testing::TestParamInfo<velmotest::FontFace> &i) {
                             // Test names may not hold hyphens or dots, so the name is cut at the
                             // first one: NotoSansCJK-Regular.ttc gives NotoSansCJK.
                             std::string n = i.param.file;
                             return n.substr(0, n.find_first_of("-."));
                         });

TEST(CmapFonts, UnicodeCodeListFromRealFont)
{
    Font font;
    ASSERT_TRUE(readFont(velmotest::fontPath("NotoSansCJK-Regular.ttc"), 0, &font));
    const std::string &cmap = font.tables["cmap"];
    SfntFullCmapTable *pc = nullptr;
    ASSERT_EQ(SfntExtIntCmapFull(reinterpret_cast<const uint8_t *>(cmap.data()), &pc, (uint32_t)cmap.size()), 0);
    uint32_t i14 = SfntCmapFindUvsSubtable(pc);
    ASSERT_NE(i14, UINT32_MAX);
    // Starts nonzero so that the check for 0 proves the call has set it.
    int st = -1;
    UCL *pucl = uclCmapAlloc(&pc->pSfntFullCmapSubtbl[i14].glyphMapping, 14, &st);
    ASSERT_EQ(st, 0);
    ASSERT_NE(pucl, nullptr);
    // Equal counts show that no variation mapping was lost or merged on the way into the list.
    EXPECT_EQ(uclNumEntries(pucl), pc->pSfntFullCmapSubtbl[i14].glyphMapping.numCodes);
    UCLCode key;
    // Looks up one ideograph, U+8FBB, with variation selector U+E0100. The selector lies above
    // 0xFFFF, so the key has to carry more than 16 bits for it.
    uclCodeSetNbvs(&key, 0x8FBB, 0xE0100);
    EXPECT_NE(uclFindCodeVarsel(pucl, &key), UCL_NOT_FOUND);
    uclFree(&pucl);
    SfntFreeIntCmapFull(&pc);
}

} // namespace

} // namespace test_cmapfonts
} // namespace
