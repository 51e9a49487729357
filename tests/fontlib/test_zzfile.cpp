// Sectioned container files: header and sections, characters, instruction
// parts, saving and reorganisation, the lock, the bridge to record arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "cff_funcs.h"
#include "mutate.h"
#include "outlinefonts.h"
#include "rwbzzc.h"
#include "testfonts.h"
#include "ttglyfbridge.h"
#include "zzfile.h"
#include "zzi.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_zzfile {

using velmotest::readFile;
using velmotest::tempDir;
using velmotest::writeFile;

namespace {

// The bytes go through uint8_t first because a plain char may be signed, and a byte such as 0x80
// would otherwise spread ones into the higher bits. The last byte is widened to uint32_t so that
// the shift by 24 cannot reach the sign bit of an int. Nothing checks the range, so the caller
// must have o + 4 <= b.size().
uint32_t le32(const std::string &b, size_t o)
{
    return (uint8_t)b[o] | (uint8_t)b[o + 1] << 8 | (uint8_t)b[o + 2] << 16 | (uint32_t)(uint8_t)b[o + 3] << 24;
}
uint16_t le16(const std::string &b, size_t o) { return (uint16_t)((uint8_t)b[o] | (uint8_t)b[o + 1] << 8); }

// Owns one container handle for a scope. The destructor closes it with code 6, so a test that
// reads the file or looks at the lock afterwards puts its Zz in an inner block.
struct Zz {
    ZZ_TYPE *t = nullptr;
    int32_t open(int32_t fun, const std::string &path, int32_t mem = 0)
    {
        // The status starts at -1, so an entry that left it untouched would not pass for success.
        // The handle goes by address because the open fills it in.
        int32_t st = -1;
        rwszzc_(&fun, &t, path.c_str(), &mem, &st);
        return st;
    }
    int32_t call(int32_t fun)
    {
        int32_t st = 0, mem = 0;
        rwszzc_(&fun, &t, "", &mem, &st);
        return st;
    }
    ~Zz()
    {
        // The handle is null after a failed open or after a code that closed it, and then there is
        // nothing left to release.
        if (t)
            call(6);
    }
};

// One outline in the record-array form of the bridge.
struct Arr {
    float head[100] = {};
    // Two leading entries and six per contour, so 6002 leaves room for 1000 contours. The
    // capacities lkh and cap are handed to the bridge with the arrays, so they must not exceed the
    // real sizes; a test may lower them to provoke status 30.
    std::vector<int16_t> kh = std::vector<int16_t>(6002), k;
    std::vector<float> x, y;
    int32_t lkh = 6002, cap = 20000;
    Arr()
    {
        k.resize((size_t)cap);
        x.resize((size_t)cap);
        y.resize((size_t)cap);
    }
    // Contours of the given point counts (labels 12 then 13), header box from the points.
    void set(const std::vector<std::vector<std::pair<float, float>>> &contours, float tw = 600, float lsb = 40)
    {
        // n runs on across the contours, so their points lie back to back in k, x and y, while c
        // counts the six-word entries in kh. Neither is checked against the capacities; the input
        // has to fit 20000 points and 1000 contours.
        int32_t n = 0, c = 0;
        for (auto &ct : contours) {
            for (size_t i = 0; i < ct.size(); ++i) {
                // Labels after the first point repeat as 14, 13, 13. A contour of five points gets
                // 12, 14, 13, 13, 14, so a stored outline contains all three labels.
                k[(size_t)n] = i == 0 ? 12 : (i % 3 == 1 ? 14 : 13);
                x[(size_t)n] = ct[i].first;
                y[(size_t)n] = ct[i].second;
                ++n;
            }
            int16_t *e = &kh[2 + 6 * (size_t)c];
            e[2] = 1;
            e[3] = 0;
            e[4] = 0;
            e[5] = (int16_t)ct.size();
            ++c;
        }
        kh[0] = 0;
        // The number of entries in use, including the first two. The two contours of shape() give
        // 6 * 2 + 2 = 14, which is why a capacity of 13 is too small in the bridge test.
        kh[1] = (int16_t)(6 * c + 2);
        memset(head, 0, sizeof head);
        head[2] = 3;
        head[5] = 12;
        head[6] = 1;
        // The total number of points over the contours; expectGlyph reads it back from the same
        // slot.
        head[7] = (float)n;
        head[8] = tw;
        head[9] = lsb;
        // The extremes start the wrong way round so that the first point replaces them whatever
        // its sign. With no points they would stay at 1e9 and -1e9, hence the reset to zero below.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (int32_t i = 0; i < n; ++i) {
            x0 = std::min(x0, x[(size_t)i]);
            x1 = std::max(x1, x[(size_t)i]);
            y0 = std::min(y0, y[(size_t)i]);
            y1 = std::max(y1, y[(size_t)i]);
        }
        if (n == 0)
            x0 = x1 = y0 = y1 = 0;
        head[12] = x0;
        head[13] = x1;
        head[14] = y0;
        head[15] = y1;
        head[16] = 1;
    }
    // The name is passed by address because some codes change it: 5 returns the name it gave the
    // new character and 2 the name it stepped to. The status starts at -7, so a call that does not
    // set it shows up as a failure.
    int32_t rw(ZZ_TYPE **t, int32_t code, uint32_t *name)
    {
        int32_t st = -7;
        rwbzzc_(&code, t, name, head, kh.data(), &lkh, k.data(), x.data(), y.data(), &cap, &st);
        return st;
    }
};

// A closed square of side s with a triangle inside, nine points in all. The third point is (s, s),
// so a test recognises a character read back by y[2]: shape(80) gives 80.
std::vector<std::vector<std::pair<float, float>>> shape(float s)
{
    return {{{0, 0}, {s, 0}, {s, s}, {0, s}, {0, 0}}, {{s / 4, s / 4}, {s / 2, s / 4}, {s / 4, s / 2}, {s / 4, s / 4}}};
}

class ZzFile : public ::testing::Test {};

} // namespace

TEST_F(ZzFile, EmptyContainerGoldenBytes)
{
    std::string path = tempDir() + "/empty.zz";
    {
        // The handle has to be closed before the checks below, since they expect the lock gone and
        // the file complete.
        Zz z;
        ASSERT_EQ(z.open(2, path), 0);
        struct stat sb;
        EXPECT_EQ(stat((path + "_LOCK").c_str(), &sb), 0);
        EXPECT_EQ(sb.st_mode & 0777, 0600u);
    }
    struct stat sb;
    EXPECT_NE(stat((path + "_LOCK").c_str(), &sb), 0);
    std::string b = readFile(path);
    // 16 bytes of header, eight directory entries of 12 and sections of 8 + 132 + 16 + 0 + 0 + 16
    // + 12 + 0 bytes: 16 + 96 + 184 = 296.
    ASSERT_EQ(b.size(), 296u);
    std::string want;
    auto p32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) want += (char)(v >> (8 * i)); };
    auto p16 = [&](uint16_t v) { want += (char)v; want += (char)(v >> 8); };
    want += "ZZ";
    p16(257);
    p32(0);
    p32(296);
    p32(96);
    const char *tags[] = {"FDBL", "FOHD", "SCAL", "FINF", "FORT", "FOGL", "ZQDR", "ZQDT"};
    // The sections follow one another without gaps from 112 on, so an address is the previous
    // address plus the previous length: 112 + 8 = 120, 120 + 132 = 252, 252 + 16 = 268. The empty
    // FINF and FORT therefore share 268 with FOGL.
    const uint32_t adr[] = {112, 120, 252, 268, 268, 268, 284, 296}, len[] = {8, 132, 16, 0, 0, 16, 12, 0};
    for (int i = 0; i < 8; ++i) {
        want += tags[i];
        p32(adr[i]);
        p32(len[i]);
    }
    p16(259), p16(4), p16(2), p16(28);
    want += std::string(80, ' ');
    // These bytes change from day to day, so they are copied from the file itself, 80 bytes into
    // FOHD at 120. The final comparison cannot fail on them, which is why the creation day gets
    // its own check at the end.
    want += b.substr(200, 12); // the two dates: today
    p32(15000), p32(10000), p32(7000), p32(3750);
    p16(0), p16(0);
    p32(0), p32(0), p32(0), p32(0), p32(0);
    // These 16 bytes make up SCAL. The FOHD part before it adds up to 80 + 12 + 16 + 4 + 20 = 132.
    p32(0), p16(15000), p16(15000), p32(0), p32(0);
    // FOGL holds four pairs of a guide value and a second word of 0. The guides are 10000, 7000, 0
    // and -3750, taken from the FOHD heights; the descender is stored positive there and negated
    // here.
    p16(10000), p16(0), p16(7000), p16(0), p16(0), p16(0), p16((uint16_t)-3750), p16(0);
    // Even without characters the directory section holds one zeroed record of 12 bytes.
    want += std::string(12, '\0');
    EXPECT_EQ(b, want);
    EXPECT_NE(le16(b, 200), 0); // creation day
}

TEST_F(ZzFile, OpenCreateLockStatuses)
{
    std::string path = tempDir() + "/lock.zz";
    Zz a;
    EXPECT_EQ(a.open(2, ""), 21);
    EXPECT_EQ(a.open(1, tempDir() + "/none.zz"), 2);
    ASSERT_EQ(a.open(2, path), 0);
    Zz b;
    // While a holds the lock, creating over the existing path gives 6 and opening for update gives
    // 1. The read-only open with code 4 succeeds beside the writer. The refused opens leave b.t
    // null, so b can be used again.
    EXPECT_EQ(b.open(2, path), 6);
    EXPECT_EQ(b.open(1, path), 1);
    EXPECT_EQ(b.t, nullptr);
    ASSERT_EQ(b.open(4, path), 0);
    b.call(6);
    a.call(6);
    ASSERT_EQ(b.open(1, path), 0); // the lock is gone after the close
    b.call(6);
    // The lock is never taken through a link.
    ASSERT_EQ(symlink((tempDir() + "/elsewhere").c_str(), (path + "_LOCK").c_str()), 0);
    EXPECT_EQ(b.open(1, path), 1);
    struct stat sb;
    // The link pointed at a name that did not exist. stat on that name shows that the refused open
    // did not create a file through the link.
    EXPECT_NE(stat((tempDir() + "/elsewhere").c_str(), &sb), 0);
    unlink((path + "_LOCK").c_str());
}

TEST_F(ZzFile, ReadOnlyRefusesWrites)
{
    std::string path = tempDir() + "/ro.zz";
    {
        Zz z;
        ASSERT_EQ(z.open(2, path, 300000), 0);
        Arr a;
        a.set(shape(500));
        uint32_t n = 5;
        ASSERT_EQ(a.rw(&z.t, 4, &n), 0);
        ASSERT_EQ(z.call(3), 0);
    }
    std::string before = readFile(path);
    Zz z;
    ASSERT_EQ(z.open(4, path), 0);
    Arr a;
    a.set(shape(100));
    uint32_t n = 6;
    // Code 8, which compares in the bridge test, is refused on a read-only handle just as the
    // write code 3 is.
    EXPECT_EQ(a.rw(&z.t, 3, &n), 22);
    EXPECT_EQ(a.rw(&z.t, 8, &n), 22);
    // Character 5 exists in the file, so the 22 for the delete comes from the read-only handle and
    // cannot be mixed up with the 18 for a name not found.
    n = 5;
    EXPECT_EQ(a.rw(&z.t, 6, &n), 22);
    EXPECT_EQ(z.call(3), 22);
    // Code 7 reports 22 here but still closes: the handle is null afterwards, so the destructor
    // has nothing to do.
    EXPECT_EQ(z.call(7), 22);
    EXPECT_EQ(z.t, nullptr);
    EXPECT_EQ(readFile(path), before);
}

TEST_F(ZzFile, NamesAndSteps)
{
    std::string path = tempDir() + "/names.zz";
    Zz z;
    ASSERT_EQ(z.open(2, path), 0);
    Arr a;
    a.set(shape(300));
    uint32_t n = 0;
    ASSERT_EQ(a.rw(&z.t, 5, &n), 0);
    EXPECT_EQ(n, 1u);
    // With character 1 the records are stored in the order 1, 3, 9, 8. Stepping must go by name
    // and not by position, which the 9 before the 8 brings out.
    for (uint32_t name : {3u, 9u, 8u}) {
        uint32_t m = name;
        a.set(shape((float)name * 10));
        ASSERT_EQ(a.rw(&z.t, 4, &m), 0);
    }
    uint32_t m = 9;
    // Code 4 adds a new character and gives 19 for a name already in use; code 3 would replace it.
    EXPECT_EQ(a.rw(&z.t, 4, &m), 19);
    ZZ_CHPO p;
    // The start need not exist: from 7 the next higher name is 8. At either end the step gives 18.
    uint32_t s = 7;
    ASSERT_EQ(GetNextZZChar(&z.t->ZZFont, &s, &p), 0);
    EXPECT_EQ(s, 8u);
    s = 9;
    ASSERT_EQ(GetPrevZZChar(&z.t->ZZFont, &s, &p), 0);
    EXPECT_EQ(s, 8u);
    s = 1;
    EXPECT_EQ(GetPrevZZChar(&z.t->ZZFont, &s, &p), 18);
    s = 4294967294u;
    EXPECT_EQ(GetNextZZChar(&z.t->ZZFont, &s, &p), 18);
    // Deleting a record other than the last moves the last into its place.
    ASSERT_EQ(DeleteZZChar(z.t, 3), 0);
    EXPECT_EQ(z.t->ZZFont.ulNumOfChars, 3u);
    // The records were 1, 3, 9, 8, so 8 moved into the slot of 3. Reading it with y[2] = 80 shows
    // that its record still leads to its own data.
    m = 8;
    ASSERT_EQ(a.rw(&z.t, 1, &m), 0);
    EXPECT_EQ(a.y[2], 80.f);
    m = 3;
    EXPECT_EQ(a.rw(&z.t, 1, &m), 18);
    // A new name after 4294967294 cannot be given.
    a.set(shape(10));
    m = 4294967294u;
    ASSERT_EQ(a.rw(&z.t, 4, &m), 0);
    m = 0;
    EXPECT_EQ(a.rw(&z.t, 5, &m), 62);
}

TEST_F(ZzFile, CharacterFormat)
{
    ZZ_CHARHEAD h{};
    h.TotalWidth = 20000;
    h.Xmin = 0;
    h.Xmax = 18000;
    h.Ymin = -4000;
    h.Ymax = 16000;
    EXPECT_EQ(ZZUnit(&h), 1);
    h.TotalWidth = 70000;
    // The unit is the smallest divisor that brings the values into a signed 16-bit word. 70000 / 2
    // = 35000 is still above 32767, and 70000 / 3 = 23333 fits.
    EXPECT_EQ(ZZUnit(&h), 3);
    std::string path = tempDir() + "/fmt.zz";
    Zz z;
    ASSERT_EQ(z.open(2, path), 0);
    ZZ_FORMAT *f = AllocFORMAT(1, 6);
    ASSERT_TRUE(f);
    // The fractions test the rounding: halves go away from zero, so 203.5 becomes 204 and -3.5
    // becomes -4. The smallest x, 120, makes the shift to zero visible.
    const float px[] = {120, 200.4f, 3.5f + 200, 130, 120, 126}, py[] = {0, 0, 50, 50, 0, -3.5f};
    const int16_t pk[] = {12, 13, 14, 15, 13, 14};
    for (int i = 0; i < 6; ++i) {
        f->ZQC.psKenn[i] = pk[i];
        f->ZQC.pX[i] = px[i];
        f->ZQC.pY[i] = py[i];
    }
    f->ZQC.ulNumOfPoints = 6;
    f->CTDR.ulNumOfConts = 1;
    f->CTDR.pulContEnd[0] = 5;
    f->CTDR.psRotSense[0] = -1;
    f->CTDR.psContNesting[0] = 0;
    f->CTDR.psColor[0] = 0;
    f->CHHD.TotalWidth = 70000;
    f->CHHD.Leftsb = 120;
    f->CHHD.Xmin = 120; // a head box overlapping the points gives exactly their box
    f->CHHD.Xmax = 130;
    f->CHHD.Ymin = 0;
    f->CHHD.Ymax = 10;
    uint32_t name = 1;
    ASSERT_EQ(rwczz(4, z.t, f, &name), 0);
    EXPECT_EQ(f->ZQC.pX[0], 0.f);  // shifted by the smallest x, 120
    EXPECT_EQ(f->ZQC.pX[2], 84.f); // 203.5 -> 204
    EXPECT_EQ(f->ZQC.pY[5], -4.f); // -3.5 -> -4
    // The write buffer still holds the character just stored. The width lies at offset 14 of the
    // head and the unit at offset 26, the last of the seven words that toBigEndian swaps there.
    const ZZ_CHAR &w = z.t->ZZFont.ZZCharW;
    EXPECT_EQ(ZZGetS(&z.t->ZZFont, w.pchCharHead + 4 + 10), 23333); // 70000 / 3
    EXPECT_EQ(ZZGetS(&z.t->ZZFont, w.pchCharHead + 4 + 22), 3);
    // The format starts without room for contours or points; reading a character provides what it
    // needs.
    ZZ_FORMAT *g = AllocFORMAT(0, 0);
    ASSERT_EQ(rwczz(1, z.t, g, &name), 0);
    ASSERT_EQ(g->ZQC.ulNumOfPoints, 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g->ZQC.psKenn[i], pk[i]) << i;
    EXPECT_EQ(g->CHHD.Xmin, 0.f);
    EXPECT_EQ(g->CTDR.pulContEnd[0], 5u);
    EXPECT_EQ(g->CTDR.psRotSense[0], -1);
    // A character without contours or instructions: head + 4 + 4 x points + 4 + 4.
    f->CTDR.ulNumOfConts = 0;
    FreeINSTRUCT(&f->pINSTR);
    name = 2;
    ASSERT_EQ(rwczz(4, z.t, f, &name), 0);
    ZZ_CHPO p;
    ASSERT_EQ(GetActZZChar(&z.t->ZZFont, 2, &p), 0);
    // 28 + 4 + 24 + 4 + 4 = 64 bytes. The empty contour and instruction parts still take their
    // four-byte length words, and the lengths count those words themselves.
    EXPECT_EQ(p.ulCharLen, 28u + 4 + 4 * 6 + 4 + 4);
    FreeFORMAT(f);
    free(f);
    FreeFORMAT(g);
    free(g);
}

TEST_F(ZzFile, InstructionParts)
{
    // The two versions differ in what a block length counts. In 259 it includes the four bytes of
    // code and length, in 258 only the data behind them.
    for (uint16_t version : {259, 258}) {
        ZZ_TYPE *t = AllocTYPE();
        ASSERT_TRUE(t);
        ZZ_FONT *f = &t->ZZFont;
        f->ZZFdbl = {version, 4, 2, 28};
        ZZ_INSTRUCT *ins = AllocINSTRUCT();
        ins[3].ausInstr = static_cast<uint16_t *>(malloc(12));
        // Two instructions of three words: (1, 2, 0) and (3, 4, 65535). The counts below are
        // numbers of instructions, not of words, so the 12 bytes count as 2.
        const uint16_t four[6] = {1, 2, 0, 3, 4, 65535};
        memcpy(ins[3].ausInstr, four, 12);
        ins[3].usNumOfInstr = ins[3].usInstrMem = 2;
        ins[12].ausInstr = static_cast<uint16_t *>(malloc(2));
        ins[12].ausInstr[0] = 9;
        ins[12].usNumOfInstr = ins[12].usInstrMem = 1;
        ASSERT_EQ(ItoEInstruct(ins, 26, f), 0);
        const uint8_t *p = f->ZZCharW.pchInstr;
        // Four bytes of part length, a block of 4 + 12 and a block of 4 + 2 give 26 in both
        // versions. The code in the file is the array index plus one, so ins[3] is written as 4
        // and ins[12] as 13.
        EXPECT_EQ(ZZGetL(f, p), 26u);
        EXPECT_EQ(ZZGetS(f, p + 4), 4);
        EXPECT_EQ(ZZGetS(f, p + 6), version >= 259 ? 16 : 12);
        EXPECT_EQ(ZZGetS(f, p + 20), 13);
        EXPECT_EQ(ZZGetS(f, p + 22), version >= 259 ? 6 : 2);
        // A copy, because p points into the write buffer of t, while the variants below need bytes
        // of their own.
        std::vector<uint8_t> part(p, p + 26);
        // A stray word above 26 in front of the first block is skipped.
        std::vector<uint8_t> stray(part.begin(), part.begin() + 4);
        stray.push_back(99);
        stray.push_back(0);
        stray.insert(stray.end(), part.begin() + 4, part.end());
        // The part length must grow by the two bytes put in, from 26 to 28, or the last word would
        // fall outside the part.
        ZZPutL(f, stray.data(), 28);
        f->ZZCharR.pchInstr = stray.data();
        f->ZZCharR.ulInstrL = 28;
        ZZ_INSTRUCT *back = AllocINSTRUCT();
        ASSERT_EQ(EtoIInstruct(f, back), 0);
        EXPECT_EQ(back[3].usNumOfInstr, 2);
        EXPECT_EQ(back[3].ausInstr[5], 65535);
        EXPECT_EQ(back[12].usNumOfInstr, 1);
        EXPECT_EQ(back[12].ausInstr[0], 9);
        // A block running past the part stops the reading there.
        std::vector<uint8_t> cut(part.begin(), part.begin() + 20);
        ZZPutL(f, cut.data(), 20);
        ZZPutS(f, cut.data() + 6, 40);
        f->ZZCharR.pchInstr = cut.data();
        f->ZZCharR.ulInstrL = 20;
        ZZ_INSTRUCT *none = AllocINSTRUCT();
        ASSERT_EQ(EtoIInstruct(f, none), 0);
        EXPECT_EQ(none[3].usNumOfInstr, 0);
        // The read pointer refers to memory of a local vector. It is cleared so that t does not
        // carry it into FreeTYPE.
        f->ZZCharR.pchInstr = nullptr;
        // extint then intext gives back the file bytes.
        std::vector<uint8_t> blob = part;
        zzi_extint(f, blob.data());
        EXPECT_TRUE(zzi_valid(blob.data(), 26));
        // The converted words are in the byte order of the machine, so a plain memcpy reads them.
        // The internal form counts the four block bytes in either version: for 258 the stored 12
        // becomes 16, and zzi_intext has to turn it back into 12.
        uint16_t bl;
        memcpy(&bl, blob.data() + 6, 2);
        EXPECT_EQ(bl, 16);
        zzi_intext(f, blob.data());
        EXPECT_EQ(blob, part);
        FreeINSTRUCT(&ins);
        FreeINSTRUCT(&back);
        FreeINSTRUCT(&none);
        FreeTYPE(t);
        free(t);
    }
}

namespace {
struct Walk {
    std::vector<int> types;
};
// Returning 0 lets the walk go on. The value of the word is ignored, since the tests compare the
// sequence of types.
int walkfn(void *ctx, ZZInstrType type, uint16_t)
{
    static_cast<Walk *>(ctx)->types.push_back((int)type);
    return 0;
}
} // namespace

TEST_F(ZzFile, InstructionWalker)
{
    // Two words for the part length, then code 15 with a block length of 20: four bytes of code
    // and length and eight data words. These form two records of four words, so the four field
    // types appear twice in the expected list.
    std::vector<uint16_t> w = {0, 0, 15, 20, 1, 2, 3, 4, 5, 6, 7, 8};
    uint32_t t = 4 + 2 * 10;
    memcpy(w.data(), &t, 4);
    Walk k;
    zzi_loop_intern(reinterpret_cast<uint8_t *>(w.data()), &k, walkfn);
    const std::vector<int> want = {ZZInstrTypeCode,   ZZInstrTypeBlen,    ZZInstrTypePointSy, ZZInstrTypePointSx,
                                   ZZInstrTypeFortL,  ZZInstrTypeFoglSy,  ZZInstrTypePointSy, ZZInstrTypePointSx,
                                   ZZInstrTypeFortL,  ZZInstrTypeFoglSy};
    EXPECT_EQ(k.types, want);
    // A block length of 7 leaves 3 bytes after code and length, which is not a whole number of
    // words. The callback sees the code word, then the walker prints its message and ends.
    std::vector<uint16_t> bad = {0, 0, 4, 7, 1, 2};
    t = 4 + 2 * 4;
    memcpy(bad.data(), &t, 4);
    Walk k2;
    testing::internal::CaptureStdout();
    zzi_loop_intern(reinterpret_cast<uint8_t *>(bad.data()), &k2, walkfn);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "InstrLoopNext: instruction code block length mismatch\n");
    EXPECT_EQ(k2.types, std::vector<int>{ZZInstrTypeCode});
}

TEST_F(ZzFile, ConvInstrMapsTables)
{
    ZZ_TABLES *src = AllocTABLES(), *dst = AllocTABLES();
    ASSERT_EQ(AllocRefTab(&src->ZZFogl, 8), 0);
    for (int16_t i = 0; i < 8; ++i) {
        src->ZZFogl.asVal[i] = (int16_t)(100 * i);
        src->ZZFogl.asTol[i] = 1;
    }
    src->ZZFogl.sNumOfValues = 8;
    // The target table starts full, with four values in room for four, so the first appended guide
    // forces it to grow.
    ASSERT_EQ(AllocRefTab(&dst->ZZFogl, 4), 0);
    dst->ZZFogl.sNumOfValues = 4;
    for (int16_t i = 0; i < 4; ++i)
        dst->ZZFogl.asVal[i] = dst->ZZFogl.asTol[i] = 0;
    ZZ_FORMAT fm;
    InitFORMAT(&fm);
    fm.pINSTR = AllocINSTRUCT();
    fm.pTABL = src;
    fm.pINSTR[2].ausInstr = static_cast<uint16_t *>(malloc(12));
    // Three pairs of point and guide: (1, 2), (5, 7) and (6, 9). The predefined guide 2 keeps its
    // number, 7 stands for the value 700 and gets a new number in the target, and the pair with 9
    // is dropped because the source has just eight values.
    const uint16_t rec3[6] = {1, 2, 5, 7, 6, 9}; // guide 2 (predefined), 7, 9 (out of range)
    memcpy(fm.pINSTR[2].ausInstr, rec3, 12);
    fm.pINSTR[2].usNumOfInstr = 3;
    fm.pINSTR[3].ausInstr = static_cast<uint16_t *>(malloc(6));
    const uint16_t rec4[3] = {1, 2, 65535};
    memcpy(fm.pINSTR[3].ausInstr, rec4, 6);
    fm.pINSTR[3].usNumOfInstr = 1;
    ZZ_INSTRUCT *out = AllocINSTRUCT();
    ASSERT_EQ(ConvInstr(&fm, out, dst), 0);
    ASSERT_EQ(out[2].usNumOfInstr, 2);
    EXPECT_EQ(out[2].ausInstr[1], 2);
    EXPECT_EQ(out[2].ausInstr[3], 4); // appended to the target guide lines
    EXPECT_EQ(dst->ZZFogl.asVal[4], 700);
    // The room went from 4 to 14 for a single new value, so the next few guides need no further
    // allocation.
    EXPECT_EQ(dst->ZZFogl.sTableMem, 14);
    // 65535 in the third word is carried over as it is and not looked up in a table.
    EXPECT_EQ(out[3].ausInstr[2], 65535);
    uint16_t ind;
    // The value is already in the target, so the lookup returns its place, 4, and the count stays
    // at 5 instead of a second 700 being added.
    int16_t v = 700, tol = 1;
    ASSERT_EQ(GetTablInd(&v, &tol, &dst->ZZFogl, &ind), 0);
    EXPECT_EQ(ind, 4);
    EXPECT_EQ(dst->ZZFogl.sNumOfValues, 5);
    FreeINSTRUCT(&out);
    FreeFORMAT(&fm);
    FreeTABLES(src);
    FreeTABLES(dst);
    free(src);
    free(dst);
}

TEST_F(ZzFile, FinfRecordsAndPredefs)
{
    EXPECT_EQ(FINFType(16), 0);
    EXPECT_EQ(FINFType(17), 1);
    EXPECT_EQ(FINFType(285), 2);
    EXPECT_EQ(FINFType(1), 3);
    ZZ_TYPE *t = AllocTYPE();
    ZZ_FONT *f = &t->ZZFont;
    ASSERT_EQ(AllocFinf(&t->ZZFinf, 308), 0);
    auto text = [&](uint16_t code, const char *s) {
        // Records sit at code - 1. The text is copied without a terminating zero, so usInfoMem
        // alone gives its length. The memory comes from malloc and passes to the table, which is
        // released with it.
        ZZ_INFO &in = t->ZZFinf.pInfo[code - 1];
        in.usCode = code;
        in.usType = FINFType(code);
        in.usInfoMem = (uint16_t)strlen(s);
        in.pchString = static_cast<uint8_t *>(malloc(in.usInfoMem));
        memcpy(in.pchString, s, in.usInfoMem);
    };
    text(17, "abcde");
    text(18, "abcdefgh");
    t->ZZFinf.pInfo[15] = ZZ_INFO{16, 0, 77, nullptr, 0, 4};
    ASSERT_EQ(ItoEFinf(&t->ZZFinf, f), 0);
    // A number record takes 4 + 4 = 8 bytes. Text is padded to a multiple of four: "abcde" takes 4
    // + 8 = 12 and "abcdefgh" also 4 + 8 = 12. The records therefore start at 0, 8 and 20, with
    // their lengths two bytes further on.
    ASSERT_EQ(f->FINF.ulSectLen, 8u + 12 + 12);
    EXPECT_EQ(ZZGetS(f, f->FINF.pchSect + 2), 8);
    EXPECT_EQ(ZZGetS(f, f->FINF.pchSect + 10), 12);
    EXPECT_EQ(ZZGetS(f, f->FINF.pchSect + 22), 12);
    std::vector<uint8_t> bytes(f->FINF.pchSect, f->FINF.pchSect + f->FINF.ulSectLen);
    ZZ_FINF again{nullptr, 0};
    ASSERT_EQ(EtoIFinf(f, &again), 0);
    // The records just read take the place of the originals, so the next ItoEFinf writes from them
    // and must give the same bytes. After the swap, again owns the originals and frees them below.
    std::swap(again, t->ZZFinf);
    ASSERT_EQ(ItoEFinf(&t->ZZFinf, f), 0);
    EXPECT_EQ(std::vector<uint8_t>(f->FINF.pchSect, f->FINF.pchSect + f->FINF.ulSectLen), bytes);
    FreeFINF(&again);
    t->ZZFohd.lCapHeight = 10000;
    t->ZZFohd.lxHeight = 7000;
    t->ZZFohd.lDescender = 3750;
    SetFoglPredefs(t);
    const ZZ_REFTAB &g = t->pZZTable->ZZFogl;
    ASSERT_EQ(g.sNumOfValues, 4);
    EXPECT_EQ(g.asVal[0], 10000);
    EXPECT_EQ(g.asVal[1], 7000);
    EXPECT_EQ(g.asVal[2], 0);
    EXPECT_EQ(g.asVal[3], -3750);
    FreeTYPE(t);
    free(t);
}

namespace {

// A big-endian copy of a little-endian container, field by field.
std::string toBigEndian(const std::string &le)
{
    std::string b = le;
    auto s16 = [&](size_t o) { std::swap(b[o], b[o + 1]); };
    auto s32 = [&](size_t o) {
        std::swap(b[o], b[o + 3]);
        std::swap(b[o + 1], b[o + 2]);
    };
    // The order mark is set to zero instead of swapped: 257 has two equal bytes, so swapping would
    // not change it. Addresses, lengths and counts are read from le throughout, because b is
    // already partly swapped.
    b[2] = 0;
    b[3] = 0;
    s32(4), s32(8), s32(12);
    uint32_t adr[8], len[8];
    for (int i = 0; i < 8; ++i) {
        adr[i] = le32(le, 20 + 12 * i);
        len[i] = le32(le, 24 + 12 * i);
        s32(20 + 12 * i), s32(24 + 12 * i);
    }
    for (int i = 0; i < 4; ++i)
        s16(adr[0] + 2 * i);
    size_t h = adr[1];
    for (int i = 0; i < 6; ++i)
        s16(h + 80 + 2 * i);
    for (int i = 0; i < 4; ++i)
        s32(h + 92 + 4 * i);
    s16(h + 108), s16(h + 110);
    for (int i = 0; i < 4; ++i)
        s32(h + 112 + 4 * i);
    for (uint32_t o = 0; o + 2 <= len[2]; o += 2)
        s16(adr[2] + o);
    // The walk moves on by the record length, so it needs a valid section with no zero lengths.
    // Besides code and length, a number record has a 32-bit value to swap; text is a run of bytes
    // and stays as it is.
    for (uint32_t o = 0; o + 4 <= len[3];) {
        uint16_t code = le16(le, adr[3] + o), r = le16(le, adr[3] + o + 2);
        s16(adr[3] + o), s16(adr[3] + o + 2);
        if (FINFType(code) == 0 && r >= 8)
            s32(adr[3] + o + 4);
        o += r;
    }
    for (int s : {4, 5})
        for (uint32_t o = 0; o + 2 <= len[s]; o += 2)
            s16(adr[s] + o);
    const uint32_t n = le32(le, h + 128);
    s32(h + 128);
    for (uint32_t c = 0; c < n; ++c) {
        size_t r = adr[6] + 12 * c;
        // The offset counts from the start of the ZQDT section, not from the start of the file.
        uint32_t ofs = le32(le, r + 4);
        s32(r), s32(r + 4), s32(r + 8);
        size_t p = adr[7] + ofs;
        s32(p), s32(p + 4), s16(p + 8), s32(p + 10);
        for (int i = 0; i < 7; ++i)
            s16(p + 14 + 2 * i);
        p += 28;
        // The contour, instruction and last parts each begin with a 32-bit length that includes
        // itself. A length of 4 is an empty part, and adding the length leads to the next part.
        // Contour entries are 12 bytes, one long and four words; the other two parts are plain
        // words.
        uint32_t cl = le32(le, p);
        s32(p);
        for (size_t q = p + 4; q < p + cl; q += 12) {
            s32(q);
            for (int i = 0; i < 4; ++i)
                s16(q + 4 + 2 * i);
        }
        p += cl;
        uint32_t il = le32(le, p);
        s32(p);
        for (size_t q = p + 4; q < p + il; q += 2)
            s16(q);
        p += il;
        uint32_t nl = le32(le, p);
        s32(p);
        for (size_t q = p + 4; q < p + nl; q += 2)
            s16(q);
    }
    return b;
}

// Arrays from a BE glyph: one contour per start point.
void fill(Arr &a, const int16_t *k, const float *x, const float *y, int32_t n, float tw, float lsb)
{
    std::vector<std::vector<std::pair<float, float>>> cs;
    std::vector<std::vector<int16_t>> ks;
    for (int32_t i = 0; i < n; ++i) {
        // Label 12 opens a contour. The empty() test covers a glyph whose first label is something
        // else, since back() needs an element.
        if (k[i] == 12 || cs.empty()) {
            cs.emplace_back();
            ks.emplace_back();
        }
        cs.back().push_back({x[i], y[i]});
        ks.back().push_back(k[i]);
    }
    a.set(cs, tw, lsb);
    // set() has written labels of its own pattern, so the real ones must be put over them
    // afterwards, in the same running order.
    int32_t j = 0;
    for (auto &kk : ks)
        for (int16_t v : kk)
            a.k[(size_t)j++] = v;
}

using Glyph = velmotest::FontGlyph;

void expectGlyph(Arr &b, const Glyph &g, uint32_t name)
{
    ASSERT_EQ(b.head[7], (float)g.k.size()) << name;
    EXPECT_EQ(b.head[8], std::round(g.tw)) << name;
    EXPECT_EQ(b.head[9], std::round(g.lsb)) << name;
    // Writing moves the outline so that its smallest x is 0. The shift has to come before the
    // rounding, as in the stored values. A glyph without points has no minimum, so 0 is used to
    // keep from dereferencing an end iterator.
    float xmin = g.k.empty() ? 0 : *std::min_element(g.x.begin(), g.x.end());
    for (size_t i = 0; i < g.k.size(); ++i) {
        ASSERT_EQ(b.k[i], g.k[i]) << name << " " << i;
        ASSERT_EQ(b.x[i], std::round(g.x[i] - xmin)) << name << " " << i;
        ASSERT_EQ(b.y[i], std::round(g.y[i])) << name << " " << i;
    }
}

} // namespace

namespace {

// Glyph g written as character name with the bridge.
int32_t writeGlyph(ZZ_TYPE **t, const Glyph &g, uint32_t name)
{
    Arr a;
    fill(a, g.k.data(), g.x.data(), g.y.data(), (int32_t)g.k.size(), g.tw, g.lsb);
    // Code 3 writes the character whether or not the name exists, so the same helper serves for
    // adding and for replacing.
    return a.rw(t, 3, &name);
}

// Every glyph written with the bridge into a new container (memory mode that
// overflows into file mode, and file mode), saved, reopened read-only and read
// back, also from a big-endian copy; the big-endian file stays big-endian when
// written.
void containerRoundTrip(const std::vector<Glyph> &glyphs, const std::string &stem)
{
    for (int32_t mem : {300000, 0}) {
        std::string path = tempDir() + "/" + stem + std::to_string(mem) + ".zb";
        {
            Zz z;
            ASSERT_EQ(z.open(2, path, mem), 0);
            EXPECT_EQ(z.t->ZZStat.lModus, mem ? 1 : 0);
            for (size_t i = 0; i < glyphs.size(); ++i)
                ASSERT_EQ(writeGlyph(&z.t, glyphs[i], (uint32_t)i + 1), 0) << i;
            EXPECT_EQ(z.t->ZZStat.lModus, 0); // memory mode overflowed into file mode
            ASSERT_EQ(z.call(3), 0);
        }
        std::string be = tempDir() + "/" + stem + std::to_string(mem) + "be.zb";
        ASSERT_TRUE(writeFile(be, toBigEndian(readFile(path))));
        for (const std::string &p : {path, be}) {
            Zz z;
            ASSERT_EQ(z.open(4, p), 0);
            // Starting from 0, code 2 delivers the next higher name and its outline. Names were
            // given as index + 1, hence glyphs[name - 1]. The loop ends at whatever status is not
            // 0, so the count must be compared to notice an early stop.
            uint32_t name = 0;
            size_t count = 0;
            Arr b;
            testing::internal::CaptureStdout();
            while (b.rw(&z.t, 2, &name) == 0) {
                expectGlyph(b, glyphs[name - 1], name);
                ++count;
            }
            // Reading prints a message when it repairs a stored header box, so empty output means
            // the boxes matched the points.
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
            EXPECT_EQ(count, glyphs.size());
        }
        // The big-endian file stays big-endian when it is written.
        {
            Zz z;
            ASSERT_EQ(z.open(1, be, 300000), 0);
            Arr a;
            a.set(shape(444));
            uint32_t name = 0;
            ASSERT_EQ(a.rw(&z.t, 5, &name), 0);
            ASSERT_EQ(z.call(3), 0);
        }
        std::string bytes = readFile(be);
        EXPECT_EQ(bytes[2], 0);
        Zz z;
        ASSERT_EQ(z.open(4, be), 0);
        Arr b;
        // Code 5 gave the added character the first free name after the glyphs. Reading it and the
        // old character 17 shows that both new and existing data are still in the right byte
        // order.
        uint32_t name = (uint32_t)glyphs.size() + 1;
        ASSERT_EQ(b.rw(&z.t, 1, &name), 0);
        EXPECT_EQ(b.y[2], 444.f);
        name = 17;
        ASSERT_EQ(b.rw(&z.t, 1, &name), 0);
        expectGlyph(b, glyphs[16], 17);
    }
}

} // namespace

TEST_F(ZzFile, FreeSerifEveryGlyphBothModesBothOrders)
{
    std::vector<Glyph> glyphs = velmotest::freeSerifGlyphs();
    ASSERT_GT(glyphs.size(), 4000u);
    containerRoundTrip(glyphs, "FreeSerif");
}

TEST_F(ZzFile, DejaVuSansEveryGlyphBothModesBothOrders)
{
    std::vector<Glyph> glyphs = velmotest::dejaVuSimpleGlyphs();
    ASSERT_GT(glyphs.size(), 2000u);
    std::vector<Glyph> comp = velmotest::dejaVuCompositeGlyphs();
    ASSERT_GE(comp.size(), 100u);
    glyphs.insert(glyphs.end(), comp.begin(), comp.end());
    containerRoundTrip(glyphs, "DejaVuSans");
}

// Characters written with the bookkeeping writes deferred (a new container,
// memory mode that overflows into file mode, and file mode; characters
// replaced by longer and shorter ones on the way, enough characters for the
// directory to push the data back many times) leave the file as the writes
// one by one do, before and after the save; characters read back during the
// run come from the data as written. A file opened for update defers nothing.
TEST_F(ZzFile, DeferredWritesLeaveTheFileAsOneByOne)
{
    std::vector<Glyph> glyphs = velmotest::freeSerifGlyphs();
    ASSERT_GT(glyphs.size(), 1500u);
    glyphs.resize(1500);
    // A copy and not a reference; it is written over other characters later, and its size makes it
    // longer than what it replaces.
    const Glyph big = *std::max_element(glyphs.begin(), glyphs.end(),
                                        [](const Glyph &a, const Glyph &b) { return a.k.size() < b.k.size(); });
    ASSERT_GT(big.k.size(), 100u);
    for (int32_t mem : {20000, 0}) {
        std::string files[2];
        for (int defer = 0; defer < 2; ++defer) {
            files[defer] = tempDir() + "/defer" + std::to_string(mem) + "_" + std::to_string(defer) + ".zb";
            Zz z;
            ASSERT_EQ(z.open(2, files[defer], mem), 0);
            if (defer) {
                ASSERT_EQ(ZZDeferWrites(z.t, true), 0);
            }
            for (size_t i = 0; i < glyphs.size(); ++i) {
                ASSERT_EQ(writeGlyph(&z.t, glyphs[i], (uint32_t)i + 1), 0) << i;
                if (i == 700 || i == 1100) {
                    // One character replaced by the longest glyph (its data
                    // moves to the end), another by a triangle (in place).
                    uint32_t longer = i == 700 ? 7 : 9, shorter = i == 700 ? 9 : 7;
                    ASSERT_EQ(writeGlyph(&z.t, big, longer), 0);
                    Arr b;
                    b.set({{{0, 0}, {300, 0}, {300, 300}, {0, 0}}});
                    ASSERT_EQ(b.rw(&z.t, 3, &shorter), 0);
                    Arr r;
                    uint32_t n = 5;
                    ASSERT_EQ(r.rw(&z.t, 1, &n), 0);
                    expectGlyph(r, glyphs[4], 5);
                    n = longer;
                    ASSERT_EQ(r.rw(&z.t, 1, &n), 0);
                    expectGlyph(r, big, longer);
                }
            }
            EXPECT_EQ(z.t->ZZStat.lModus, 0);
            if (defer) {
                // Deferral has to end before the file is read, so that the pending bookkeeping is
                // in it. The result is compared with the working file of the first run, kept under
                // a name of its own because the save changes the original.
                ASSERT_EQ(ZZDeferWrites(z.t, false), 0);
            }
            const std::string working = readFile(files[defer]);
            if (defer) {
                EXPECT_EQ(working, readFile(files[0] + ".working")) << mem;
            } else {
                ASSERT_TRUE(writeFile(files[0] + ".working", working));
            }
            ASSERT_EQ(z.call(3), 0);
        }
        const std::string saved = readFile(files[0]);
        ASSERT_GT(saved.size(), 100000u);
        EXPECT_EQ(readFile(files[1]), saved) << mem;
        Zz u;
        ASSERT_EQ(u.open(1, files[1]), 0);
        ASSERT_EQ(ZZDeferWrites(u.t, true), 0);
        EXPECT_EQ(u.t->ZZStat.lDefer, 0);
    }
}

// The two-handle entry copies characters between files: read from the source
// into a format, write that format into the target, step and delete.
TEST_F(ZzFile, TwoHandleEntryCopiesBetweenFiles)
{
    const std::string src = tempDir() + "/two-src.zz", dst = tempDir() + "/two-dst.zb";
    Zz s, t;
    ASSERT_EQ(s.open(2, src), 0);
    ASSERT_EQ(t.open(2, dst, 300000), 0);
    for (uint32_t name : {4u, 2u, 9u}) {
        Arr a;
        a.set(shape((float)name * 20), 500 + (float)name, (float)name);
        ASSERT_EQ(a.rw(&s.t, 4, &name), 0);
    }
    // Codes 1 then 2 walk the source by name; each character is written to the target.
    int32_t code = 1;
    uint32_t name = 2;
    // With the same handle in both places the character lands in that handle's own format. The
    // write that follows takes the format of the first handle and stores it in the second.
    ASSERT_EQ(rwczzf_(&code, &name, &s.t, &s.t), 0);
    code = 4;
    ASSERT_EQ(rwczzf_(&code, &name, &s.t, &t.t), 0);
    // Character 2 was copied before the loop, so it starts the list. The loop must set the code
    // back to 2 after each write with 3, or it would stop stepping.
    std::vector<uint32_t> copied = {name};
    for (code = 2;; code = 2) {
        int32_t st = rwczzf_(&code, &name, &s.t, &s.t);
        if (st) {
            EXPECT_EQ(st, 18);
            break;
        }
        code = 3;
        ASSERT_EQ(rwczzf_(&code, &name, &s.t, &t.t), 0);
        copied.push_back(name);
    }
    EXPECT_EQ(copied, (std::vector<uint32_t>{2, 4, 9}));
    // Code 7 steps back; code 5 appends under the target's next free name.
    code = 7;
    name = 9;
    ASSERT_EQ(rwczzf_(&code, &name, &s.t, &s.t), 0);
    EXPECT_EQ(name, 4u);
    code = 5;
    uint32_t fresh = 0;
    // The step back has just loaded character 4 into the source's format, so that is what gets
    // stored. The target holds 2, 4 and 9, which makes the new name 10. The checks further down
    // expect the size and width of 4 under 10 for this reason.
    ASSERT_EQ(rwczzf_(&code, &fresh, &s.t, &t.t), 0);
    EXPECT_EQ(fresh, 10u);
    // Code 1 reads from the first handle into the second's format.
    code = 1;
    name = 9;
    ASSERT_EQ(rwczzf_(&code, &name, &s.t, &t.t), 0);
    EXPECT_EQ(t.t->ZZFormat.CHHD.ulCharNum, 9u);
    EXPECT_EQ(t.t->ZZFormat.CHHD.TotalWidth, 509.f);
    // Other codes do nothing.
    for (int32_t other : {0, 8, 9, -1}) {
        code = other;
        EXPECT_EQ(rwczzf_(&code, &name, &s.t, &t.t), 0);
    }
    // Code 6 deletes from the first handle.
    code = 6;
    name = 4;
    ASSERT_EQ(rwczzf_(&code, &name, &s.t, &t.t), 0);
    EXPECT_EQ(s.t->ZZFont.ulNumOfChars, 2u);
    EXPECT_EQ(t.t->ZZFont.ulNumOfChars, 4u);
    code = 6;
    EXPECT_EQ(rwczzf_(&code, &name, &s.t, &t.t), 18);
    ASSERT_EQ(t.call(3), 0);
    // The copies read back as written to the source.
    Zz r;
    ASSERT_EQ(r.open(4, dst), 0);
    for (uint32_t n : {2u, 4u, 9u, 10u}) {
        Arr b;
        uint32_t m = n;
        ASSERT_EQ(b.rw(&r.t, 1, &m), 0) << n;
        const float size = (n == 10 ? 4 : n) * 20.f;
        EXPECT_EQ(b.y[2], size) << n;
        EXPECT_EQ(b.head[8], 500 + (n == 10 ? 4 : n)) << n;
    }
    // A read-only target refuses the write.
    code = 1;
    name = 2;
    // Character 2 is loaded first so that the format has something valid to write; the 22 then
    // comes from the read-only target.
    ASSERT_EQ(rwczzf_(&code, &name, &s.t, &s.t), 0);
    code = 3;
    EXPECT_EQ(rwczzf_(&code, &name, &s.t, &r.t), 22);
}

// Deleting the character whose data comes first moves the last record into its
// place; the save then keeps the data from the new first character on, with
// the directory's offsets counted from there.
TEST_F(ZzFile, DeleteFirstStoredThenSave)
{
    for (int32_t mem : {300000, 0}) {
        const std::string path = tempDir() + "/delfirst" + std::to_string(mem) + ".zb";
        {
            Zz z;
            ASSERT_EQ(z.open(2, path, mem), 0);
            // 900 is written first and so has the first record and the first data. Once it is
            // deleted, the record of 4 takes its slot, and the directory order 4, 1, 2, 3 no
            // longer matches the order of the data.
            for (uint32_t name : {900u, 1u, 2u, 3u, 4u}) {
                Arr a;
                a.set(shape((float)name));
                ASSERT_EQ(a.rw(&z.t, 4, &name), 0);
            }
            uint32_t first = 900;
            Arr a;
            ASSERT_EQ(a.rw(&z.t, 6, &first), 0);
            ASSERT_EQ(z.call(3), 0);
        }
        Zz z;
        ASSERT_EQ(z.open(4, path), 0);
        EXPECT_EQ(z.t->ZZFont.ulNumOfChars, 4u);
        for (uint32_t name : {1u, 2u, 3u, 4u}) {
            Arr b;
            ASSERT_EQ(b.rw(&z.t, 1, &name), 0) << mem << " " << name;
            EXPECT_EQ(b.y[2], (float)name);
        }
    }
}

TEST_F(ZzFile, BridgeUnitCompareRepair)
{
    std::string path = tempDir() + "/bridge.zz";
    Zz z;
    ASSERT_EQ(z.open(2, path), 0);
    Arr a;
    // -40000 does not fit a signed 16-bit word, while -40000 / 2 = -20000 does, so the unit read
    // from offset 26 below is 2.
    a.set({{{0, -40000}, {100, -40000}, {100, 0}, {0, -40000}}});
    uint32_t n = 1;
    ASSERT_EQ(a.rw(&z.t, 3, &n), 0);
    ZZ_CHPO p;
    ASSERT_EQ(GetActZZChar(&z.t->ZZFont, 1, &p), 0);
    ASSERT_EQ(GetZZChar(z.t, &p), 0);
    EXPECT_EQ(ZZGetS(&z.t->ZZFont, z.t->ZZFont.ZZCharR.pchCharHead + 26), 2);
    // Unchanged: nothing written, compare gives 0; changed: 9999.
    a.set({{{0, -40000}, {100, -40000}, {100, 0}, {0, -40000}}});
    uint32_t before = z.t->ZZFont.ZQDT.ulSectLen;
    ASSERT_EQ(a.rw(&z.t, 3, &n), 0);
    EXPECT_EQ(z.t->ZZFont.ZQDT.ulSectLen, before);
    EXPECT_EQ(a.rw(&z.t, 8, &n), 0);
    a.x[1] = 102;
    EXPECT_EQ(a.rw(&z.t, 8, &n), 9999);
    EXPECT_EQ(a.rw(&z.t, 4, &n), 19);
    // A stored box off the points is repaired on reading.
    a.set(shape(300));
    // head[15] is the upper edge of the box. The points reach just 300, so 900 is wrong on
    // purpose; the write accepts it and the first read puts it right.
    a.head[15] = 900;
    n = 2;
    ASSERT_EQ(a.rw(&z.t, 3, &n), 0);
    Arr b;
    testing::internal::CaptureStdout();
    ASSERT_EQ(b.rw(&z.t, 1, &n), 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Updating character header data of character 2:\n"), std::string::npos);
    EXPECT_NE(out.find("    Ymax old 900.000000 new 300.000000\n"), std::string::npos);
    EXPECT_EQ(b.head[15], 300.f);
    testing::internal::CaptureStdout();
    // The second read prints nothing, so the repair went into the container and not just into the
    // arrays of the first read.
    ASSERT_EQ(b.rw(&z.t, 1, &n), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Arrays too small: 30.
    b.lkh = 6 * 2 + 1;
    EXPECT_EQ(b.rw(&z.t, 1, &n), 30);
    // Codes 0 and 9 leave the status alone.
    int32_t st = 1234, zero = 0, nine = 9;
    rwbzzc_(&zero, &z.t, &n, b.head, b.kh.data(), &b.lkh, b.k.data(), b.x.data(), b.y.data(), &b.cap, &st);
    rwbzzc_(&nine, &z.t, &n, b.head, b.kh.data(), &b.lkh, b.k.data(), b.x.data(), b.y.data(), &b.cap, &st);
    EXPECT_EQ(st, 1234);
    // Header values to a record-file header block and back.
    int16_t blk[100] = {};
    z.t->ZZFohd.lCapHeight = 700;
    z.t->ZZFohd.lDescender = 200;
    z.t->ZZFohd.sCapItal = 120;
    cpythzzzq_(&z.t, blk);
    EXPECT_EQ(blk[0], 72);
    EXPECT_EQ(blk[59], 700);
    EXPECT_EQ(blk[60], 15000);
    EXPECT_EQ(blk[62], 200);
    EXPECT_EQ(blk[65], 120);
    // The way back takes the descender without its sign, so -250 becomes 250, and a body size of 0
    // leaves the 15000 in place. The predefined guide 3 follows with -250.
    blk[62] = -250;
    blk[60] = 0;
    cpythzqzz_(blk, &z.t);
    EXPECT_EQ(z.t->ZZFohd.lDescender, 250);
    EXPECT_EQ(z.t->ZZFohd.lBodySize, 15000);
    EXPECT_EQ(z.t->pZZTable->ZZFogl.asVal[3], -250);
}

TEST_F(ZzFile, ReorganisationAtOpen)
{
    std::string path = tempDir() + "/reo.zz";
    {
        Zz z;
        ASSERT_EQ(z.open(2, path, 300000), 0);
        for (uint32_t i = 1; i <= 6; ++i) {
            Arr a;
            a.set(shape(100.f * i));
            uint32_t n = i;
            ASSERT_EQ(a.rw(&z.t, 3, &n), 0);
        }
        ASSERT_EQ(z.call(3), 0);
    }
    std::string b = readFile(path);
    // FOGL moved behind the data, inside the font length.
    uint32_t fogl = le32(b, 80), flen = le32(b, 8);
    std::string moved = b + b.substr(fogl, 16);
    auto put32 = [&](size_t o, uint32_t v) { for (int i = 0; i < 4; ++i) moved[o + i] = (char)(v >> (8 * i)); };
    // The copy begins where the file ended, so its address is the old font length, and the length
    // grows by the same 16 bytes.
    put32(80, flen);
    put32(8, flen + 16);
    ASSERT_TRUE(writeFile(path, moved));
    {
        Zz z;
        // The open for update does the reordering by itself. The handle is closed with 6 and no
        // save, yet the file below is in the normal order.
        ASSERT_EQ(z.open(1, path), 0);
        z.call(6);
    }
    std::string after = readFile(path);
    EXPECT_LT(le32(after, 80), le32(after, 92)); // FOGL before the directory again
    EXPECT_EQ(le32(after, 104), le32(after, 92) + le32(after, 96));
    Zz z;
    ASSERT_EQ(z.open(4, path), 0);
    for (uint32_t i = 1; i <= 6; ++i) {
        Arr a;
        uint32_t n = i;
        ASSERT_EQ(a.rw(&z.t, 1, &n), 0);
        EXPECT_EQ(a.y[2], 100.f * i);
    }
    std::vector<std::string> left;
    std::string cmd = "ls " + tempDir() + " | grep -c 'reo\\.zz\\.' > /dev/null";
    // grep ends with a status other than 0 when nothing matches. The pattern asks for a further
    // dot after the file name, so a lock file, which ends in _LOCK, would not count.
    EXPECT_NE(velmotest::runCommand(cmd), 0); // no temporary file left behind
}

TEST_F(ZzFile, DamagedFilesGiveStatuses)
{
    std::string path = tempDir() + "/seed.zz";
    {
        Zz z;
        ASSERT_EQ(z.open(2, path, 300000), 0);
        // Room for one contour and five points is less than the two contours and nine points read
        // into it below, so the read has to enlarge the format.
        ZZ_FORMAT *f = AllocFORMAT(1, 5);
        for (uint32_t i = 1; i <= 5; ++i) {
            Arr a;
            a.set(shape(40.f * i));
            uint32_t n = i;
            ASSERT_EQ(a.rw(&z.t, 3, &n), 0);
        }
        uint32_t n = 3;
        // Character 3 is read, given one instruction and written back, and a FINF number record is
        // added after it. The seed then has instruction and FINF contents for the mutations to
        // hit.
        ASSERT_EQ(rwczz(1, z.t, f, &n), 0);
        f->pINSTR[3].ausInstr = static_cast<uint16_t *>(malloc(6));
        const uint16_t r[3] = {0, 1, 65535};
        memcpy(f->pINSTR[3].ausInstr, r, 6);
        f->pINSTR[3].usNumOfInstr = f->pINSTR[3].usInstrMem = 1;
        n = 3;
        ASSERT_EQ(rwczz(3, z.t, f, &n), 0);
        FreeFORMAT(f);
        free(f);
        ASSERT_EQ(AllocFinf(&z.t->ZZFinf, 20), 0);
        z.t->ZZFinf.pInfo[15] = ZZ_INFO{16, 0, 5, nullptr, 0, 4};
        ASSERT_EQ(z.call(3), 0);
    }
    std::string bytes = readFile(path);
    ASSERT_TRUE(writeFile(tempDir() + "/seed_keep.zz", bytes));
    std::string damaged = tempDir() + "/damaged.zz";
    velmotest::Mutation how;
    how.rounds = 400;
    how.front = 420;
    int opened = 0;
    velmotest::mutate(bytes, how, [&](const uint8_t *p, uint32_t len, int round) {
        std::string copy(reinterpret_cast<const char *>(p), len);
        // The damaged copy is written anew for each kind of open, because the update run may have
        // changed the file. The round number switches between memory mode and file mode.
        for (int32_t fun : {4, 1}) {
            ASSERT_TRUE(writeFile(damaged, copy));
            Zz z;
            int32_t st = z.open(fun, damaged, round % 2 ? 300000 : 0);
            if (st) {
                EXPECT_EQ(readFile(damaged), copy) << round; // a failed open changes nothing
                continue;
            }
            ++opened;
            Arr a;
            uint32_t name = 0;
            // Statuses other than 18 do not end the walk, and a damaged directory may not lead to
            // its end, so the guard limits it to 50 steps. The results of this and the calls below
            // are ignored; the point is that they return.
            for (int guard = 0; guard < 50 && a.rw(&z.t, 2, &name) != 18; ++guard) {
            }
            ZZ_FORMAT *f = AllocFORMAT(0, 0);
            for (uint32_t i = 1; i <= 5; ++i)
                rwczz(1, z.t, f, &i);
            FreeFORMAT(f);
            free(f);
            if (fun == 1) {
                a.set(shape(10));
                name = 99;
                a.rw(&z.t, 3, &name);
                z.call(3);
            }
        }
    });
    // Enough damaged copies must get past the open, or the reading and writing above would hardly
    // be exercised. One round can count twice, once for each kind of open.
    EXPECT_GT(opened, 50);
    // Cut at every length.
    for (size_t n = 0; n < bytes.size(); n += 7) {
        ASSERT_TRUE(writeFile(damaged, bytes.substr(0, n)));
        Zz z;
        if (z.open(4, damaged) == 0) {
            Arr a;
            uint32_t name = 0;
            while (a.rw(&z.t, 2, &name) == 0) {
            }
        }
    }
}

} // namespace test_zzfile
} // namespace
