// The TrueType instruction generator: push packing, emitters, the SMD rules,
// support flags and point numbering, and hinted DejaVuSans glyphs checked
// with FreeType, ots-sanitize and fontTools.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "outlinefonts.h"
#include "stemtest.h"
#include "testfonts.h"
#include "zchartest.h"
#include "ttinstrautoh.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttinstrautoh {

using namespace velmotest;

namespace {

// Returns just the bytes written. A value pushed alone as a word costs three bytes, so four per
// value plus 16 leaves room to spare. The last value is pushed first, which leaves v[0] on top of
// the interpreter's stack.
std::vector<uint8_t> pack(const std::vector<int16_t> &v)
{
    std::vector<uint8_t> out(4 * v.size() + 16);
    int32_t len = 0;
    EXPECT_EQ(0, SfntFillStackAutoh(v.data(), (int32_t)v.size(), out.data(), (int32_t)out.size(), &len));
    out.resize((size_t)len);
    return out;
}

// An output area with its own storage: 400 bytes of code and 400 stack values, both starting with
// nothing used. The vectors must stay declared before a, whose initialiser takes their addresses.
// A copied Area would still point into the buffers of its source.
struct Area {
    std::vector<uint8_t> code = std::vector<uint8_t>(400);
    std::vector<int16_t> stack = std::vector<int16_t>(400);
    TTArea a = {code.data(), 400, 0, stack.data(), 400, 0};
    // Just the part an emitter has filled; NextCode and NextStack are the fill counts.
    std::vector<uint8_t> codeBytes() const { return {code.begin(), code.begin() + a.NextCode}; }
    std::vector<int16_t> values() const { return {stack.begin(), stack.begin() + a.NextStack}; }
};

// Appends one entry. The list is stored by column, so field i of the entry goes to w[i][num];
// columns beyond the given fields are left alone.
void entry(TTWorkList &l, std::vector<int16_t> w)
{
    for (size_t i = 0; i < w.size(); ++i) l.w[i][l.num] = w[i];
    ++l.num;
}

typedef ZPoint P;
typedef ClosedChar ZChar;

// The opcodes of a program, pushes skipped.
std::vector<uint8_t> opcodes(const uint8_t *p, size_t n)
{
    // Push data has to be stepped over, since a pushed 0x1A or 0x00 would otherwise count as an
    // instruction. 0x40 and 0x41 carry a count byte before their bytes or words; the short forms
    // hold the count in the opcode, so 0xB4 is followed by five bytes and 0xB9 by two words. The
    // program must be well formed, as the length is not checked inside a push.
    std::vector<uint8_t> ops;
    for (size_t i = 0; i < n;) {
        uint8_t op = p[i];
        if (op == 0x40) i += 2 + p[i + 1];
        else if (op == 0x41) i += 2 + 2 * p[i + 1];
        else if (op >= 0xB0 && op <= 0xB7) i += 1 + (op - 0xAF);
        else if (op >= 0xB8 && op <= 0xBF) i += 1 + 2 * (op - 0xB7);
        else {
            ops.push_back(op);
            ++i;
        }
    }
    return ops;
}

// Reference tables with only the two minimum distances set, in 1/64 pixel: minh in slot 2, minv in
// slot 3. The caller releases the contents with FreeTABLES and then the struct itself with free.
ZZ_TABLES *tables(int16_t minh, int16_t minv)
{
    ZZ_TABLES *t = AllocTABLES();
    AllocRefTab(&t->ZZFort, 4);
    t->ZZFort.asVal[2] = minh;
    t->ZZFort.asVal[3] = minv;
    return t;
}

} // namespace

TEST(TtInstrAutoh, PushPacking)
{
    // Byte pushes are zero-extended, so they suit 0 to 255 only; 256 and -1 need a word, high byte
    // first. In the mixed case the reversed order is 8, 300, 7, and 300 (0x012C) splits the bytes
    // into two separate pushes.
    struct Case {
        std::vector<int16_t> v;
        std::vector<uint8_t> want;
    } cases[] = {
        {{1, 2, 3, 4, 5}, {0xB4, 5, 4, 3, 2, 1}},
        {{255}, {0xB0, 255}},
        {{256}, {0xB8, 1, 0}},
        {{-1}, {0xB8, 0xFF, 0xFF}},
        {{7, 300, 8}, {0xB0, 8, 0xB8, 0x01, 0x2C, 0xB0, 7}},
    };
    for (const Case &k : cases) EXPECT_EQ(k.want, pack(k.v));
    std::vector<int16_t> v(300);
    // The values stay below 200, so all of them fit byte pushes.
    for (int i = 0; i < 300; ++i) v[(size_t)i] = (int16_t)(i % 200);
    std::vector<uint8_t> p = pack(v);
    // One counted push holds at most 255 values. The first takes v[299] down to v[45], the second
    // the other 45, v[44] to v[0]; each has two bytes of header, giving 304 bytes.
    ASSERT_EQ(2u + 255 + 2 + 45, p.size());
    EXPECT_EQ(0x40, p[0]);
    EXPECT_EQ(255, p[1]);
    EXPECT_EQ(v[299], p[2]);
    EXPECT_EQ(v[45], p[256]);
    EXPECT_EQ(0x40, p[257]);
    EXPECT_EQ(45, p[258]);
    EXPECT_EQ(v[44], p[259]);
    EXPECT_EQ(v[0], p.back());
}

TEST(TtInstrAutoh, AbsoluteThenRelativeStem)
{
    TTWork wk;
    ASSERT_TRUE(wk.alloc(8));
    // Field 0 is the point to move. In the relative entries field 3 is the reference point and
    // field 4 the CVT index.
    entry(wk.abs, {0, 0});
    entry(wk.abs, {3, 0});
    entry(wk.rel, {1, 0, 1, 0, 5});
    entry(wk.rel, {2, 0, 1, 0, 5});
    Area ar;
    ASSERT_EQ(0, SfntMoveAbsStemsAutoh(&wk, &ar.a));
    ASSERT_EQ(0, SfntMoveRelStemsAutoh(&wk, 0, 0, &ar.a));
    // SLOOP, MDAP and ALIGNRP place point 0 and align 3 with it. SRP0 then returns to point 0, and
    // SLOOP, MIRP and ALIGNRP move point 1 by CVT 5 and align 2 with it. Both relative entries
    // share reference and CVT, so they form one group.
    EXPECT_EQ((std::vector<uint8_t>{0x17, 0x2F, 0x3C, 0x10, 0x17, 0xF4, 0x3C}), ar.codeBytes());
    // Listed in the order the instructions pop them: loop count 1, point 0, point 3, reference 0,
    // loop count 1, CVT 5 before point 1, then point 2.
    EXPECT_EQ((std::vector<int16_t>{1, 0, 3, 0, 1, 5, 1, 2}), ar.values());
    // Eight byte values just fit the largest short push, 0xB7.
    EXPECT_EQ((std::vector<uint8_t>{0xB7, 2, 1, 5, 1, 0, 3, 0, 1}), pack(ar.values()));
}

TEST(TtInstrAutoh, EmitterGroups)
{
    // A CVT field of -1 means no CVT value: MDAP replaces MIAP, and MDRP replaces MIRP. Two
    // aligned points get an ALIGNRP each, while three share one under SLOOP 3. In the relative
    // entries field 1 shows in the low two bits of the opcode: 1 gives 0xDD, 2 gives 0xD6.
    struct Case {
        const char *what;
        int list; // 0 inverse, 1 absolute, 2 relative with swid, 3 relative single
        std::vector<std::vector<int16_t>> entries;
        std::vector<uint8_t> code;
        std::vector<int16_t> values;
    } cases[] = {
        {"inverse of three", 0, {{4, 0, 2}, {5, 0, 2}, {6, 0, 2}}, {0x3F, 0x3C, 0x3C}, {2, 4, 5, 6}},
        {"inverse of four", 0, {{4, 0, -1}, {5, 0, -1}, {6, 0, -1}, {7, 0, -1}}, {0x17, 0x2F, 0x3C}, {3, 4, 5, 6, 7}},
        {"absolute of one", 1, {{9, 0}}, {0x17, 0x2F, 0x3C}, {0, 9}},
        {"relative, single width", 2, {{1, 1, 1, 0, -1}}, {0x1F, 0x1E, 0x10, 0xDD, 0x1F, 0x1E}, {40, 9, 0, 1, 0, 0}},
        {"relative of one", 3, {{1, 2, 1, 0, -1}}, {0x10, 0xD6}, {0, 1}},
    };
    for (const Case &k : cases) {
        TTWork wk;
        ASSERT_TRUE(wk.alloc(8));
        TTWorkList &l = k.list == 0 ? wk.inv : k.list == 1 ? wk.abs : wk.rel;
        for (auto &e : k.entries) entry(l, e);
        // The relative entries measure from point 0, so it is listed as an already placed absolute
        // stem.
        if (k.list >= 2) entry(wk.abs, {0, 0});
        Area ar;
        // Only case 2 passes a single width. It is set with SSW 40 and SSWCI 9 before the move,
        // and both are put back to 0 afterwards. With width 0 the 9 has no effect and neither
        // instruction is written.
        int16_t st = k.list == 0 ? SfntMoveRelInvStemsAutoh(&wk, &ar.a)
                     : k.list == 1 ? SfntMoveAbsStemsAutoh(&wk, &ar.a)
                                   : SfntMoveRelStemsAutoh(&wk, k.list == 2 ? 40 : 0, 9, &ar.a);
        EXPECT_EQ(0, st);
        EXPECT_EQ(k.code, ar.codeBytes()) << k.what;
        EXPECT_EQ(k.values, ar.values()) << k.what;
    }
}

TEST(TtInstrAutoh, BetweenAGuideLineAndAStem)
{
    TTWork wk;
    ASSERT_TRUE(wk.alloc(8));
    entry(wk.abs, {7, 0});
    entry(wk.between, {2, (int16_t)~1, 0, 1});
    entry(wk.between, {3, (int16_t)~1, 0, 0});
    Area ar;
    ASSERT_EQ(0, SfntMoveBetweenStemsAutoh(&wk, &ar.a));
    // SZP0 0 selects the twilight zone for SRP1, then SRP2 takes point 7 and IP moves points 2 and
    // 3 together. SZP0 1 must come before MDAP, or point 2 would be looked up in the twilight
    // zone. Point 3 has no rounding flag and gets no MDAP.
    EXPECT_EQ((std::vector<uint8_t>{0x13, 0x11, 0x12, 0x17, 0x39, 0x13, 0x2F}), ar.codeBytes());
    EXPECT_EQ((std::vector<int16_t>{0, 1, 7, 2, 2, 3, 1, 2}), ar.values());
    // Full areas.
    Area small;
    // The group needs eight stack values and seven code bytes, so either limit is too small. A
    // full stack returns 3000, full code 3010.
    small.a.MaxStack = 5;
    EXPECT_EQ(3000, SfntMoveBetweenStemsAutoh(&wk, &small.a));
    Area tiny;
    tiny.a.MaxCode = 3;
    EXPECT_EQ(3010, SfntMoveBetweenStemsAutoh(&wk, &tiny.a));
}

TEST(TtInstrAutoh, SmdRulesAndDiscardedPrograms)
{
    // minv is in force before SVTCA[y] (0x00) and minh after it. SMD (0x1A) is written only when
    // the distance changes, starting from the interpreter's default of 64, one pixel. With minh 64
    // and minv 32 that takes two: one to set 32, one to go back to 64.
    struct Case {
        int16_t minh, minv;
        std::vector<uint8_t> head; // opcodes up to the first IUP or MDAP
    } cases[] = {
        {64, 64, {}},
        {96, 64, {0x00, 0x1A}},
        {64, 32, {0x1A, 0x00, 0x1A}},
    };
    for (const Case &k : cases) {
        ZChar c({rect(0, 0, 100, 100)});
        ZZ_TABLES *t = tables(k.minh, k.minv);
        uint8_t *ins = nullptr;
        Ucode uc = {};
        ASSERT_EQ(0, SfntInstructionsAutoh(t, c.z, &ins, &uc));
        ASSERT_TRUE(ins);
        std::vector<uint8_t> ops = opcodes(ins, uc.SizeOfInstructions);
        // Only SMD and SVTCA[y] are kept, so the comparison is about their order and not about the
        // stem moves between them.
        std::vector<uint8_t> smds;
        for (uint8_t o : ops)
            if (o == 0x1A || o == 0x00) smds.push_back(o);
        std::vector<uint8_t> want = k.head;
        // The first case has no SMD, but its program still contains the one SVTCA[y].
        if (std::find(want.begin(), want.end(), 0x00) == want.end()) want.push_back(0x00);
        EXPECT_EQ(want, smds) << k.minh << " " << k.minv;
        // IUP[x] and IUP[y] must end the program, because they shift the untouched points to
        // follow those already moved.
        EXPECT_EQ(0x31, ops[ops.size() - 2]);
        EXPECT_EQ(0x30, ops.back());
        free(ins);
        FreeTABLES(t);
        free(t);
    }
    // All points smooth: SVTCA[y], IUP[x], IUP[y] only, discarded.
    ZChar s({{{50, 0, 12}, {100, 0, 14}, {100, 100, 14}, {0, 100, 14}, {0, 0, 14}}});
    // Starts as a non-null dummy with a size of 9, so the checks below show that the call itself
    // resets both.
    uint8_t *ins = (uint8_t *)1;
    Ucode uc = {};
    uc.SizeOfInstructions = 9;
    ASSERT_EQ(0, SfntInstructionsAutoh(nullptr, s.z, &ins, &uc));
    EXPECT_EQ(nullptr, ins);
    EXPECT_EQ(0, uc.SizeOfInstructions);
    // No record lists: no program.
    FreeINSTRUCT(&s.z->pINSTR);
    ASSERT_EQ(0, SfntInstructionsAutoh(nullptr, s.z, &ins, &uc));
    EXPECT_EQ(nullptr, ins);
}

TEST(TtInstrAutoh, SupportFlagsAndNumbering)
{
    // Each contour is closed by repeating its first point: the rectangle takes indices 0 to 4, the
    // second contour 5 to 10.
    ZChar c({rect(0, 0, 100, 100), {{200, 0, 13}, {300, 0, 13}, {300, 100, 14}, {250, 150, 14}, {200, 100, 13}}});
    c.rec(9, {7, 5, 0xFFFF});
    c.rec(15, {6, 8, 0, 0});
    // The support flags share psKenn with the point labels, so the labels are saved to check that
    // clearing the flags brings them back exactly.
    std::vector<int16_t> before(c.z->ZQC.psKenn, c.z->ZQC.psKenn + c.z->ZQC.ulNumOfPoints);
    QQFillSupFlags(c.z);
    EXPECT_TRUE(c.z->ZQC.psKenn[7] & SF_SMOOTH);
    EXPECT_TRUE(c.z->ZQC.psKenn[7] & SF_RELEXTR);
    EXPECT_TRUE(c.z->ZQC.psKenn[7] & SF_INSERIF); // between serif points A (6) and B (8)
    // The labels, such as 12 to 14, fit in the low four bits; the mask leaves only the flags.
    EXPECT_EQ(0, c.z->ZQC.psKenn[1] & 0xFFF0);     // rectangle corners are not smooth
    QQClearSupFlags(c.z);
    EXPECT_EQ(before, std::vector<int16_t>(c.z->ZQC.psKenn, c.z->ZQC.psKenn + c.z->ZQC.ulNumOfPoints));
    // A closing point has the TrueType number of its contour's start. The rectangle therefore uses
    // 0 to 3 and the second contour 4 to 8, so index 5 maps to 4, and 8 maps back to 9.
    EXPECT_EQ(QQ2TTIndex(c.z, 0), QQ2TTIndex(c.z, 4));
    EXPECT_EQ(QQ2TTIndex(c.z, 5), QQ2TTIndex(c.z, 10));
    EXPECT_EQ(4, QQ2TTIndex(c.z, 5));
    EXPECT_EQ(5, TT2QQIndex(c.z, 4));
    EXPECT_EQ(9, TT2QQIndex(c.z, 8));
    // A full program restores the labels too.
    uint8_t *ins = nullptr;
    Ucode uc = {};
    ASSERT_EQ(0, SfntInstructionsAutoh(nullptr, c.z, &ins, &uc));
    free(ins);
    EXPECT_EQ(before, std::vector<int16_t>(c.z->ZQC.psKenn, c.z->ZQC.psKenn + c.z->ZQC.ulNumOfPoints));
}

TEST(TtInstrAutoh, SortrelAndMissingReference)
{
    ZChar c({rect(0, 0, 100, 100)});
    // Point 1 is measured from point 2, which is itself measured from point 0. Point 2 must be
    // placed first, so sortrel has to swap the records.
    c.rec(4, {1, 2, 0xFFFF});
    c.rec(4, {2, 0, 0xFFFF});
    EXPECT_EQ(0, sortrel(&c.z->pINSTR[3]));
    EXPECT_EQ(2, c.z->pINSTR[3].ausInstr[0]); // the record whose point is the other's reference first
    // The list for code 1 has no records here, and sortrel returns 1 for it.
    EXPECT_EQ(1, sortrel(&c.z->pINSTR[0]));
    TTWork wk;
    ASSERT_TRUE(wk.alloc(5));
    int16_t snum = 0;
    testing::internal::CaptureStderr();
    // The work lists are empty, so no reference stem has been placed. The records are dropped with
    // a message, and neither the stem count nor the relative list grows.
    SfntFindRelStems(nullptr, c.z, 1, &snum, &wk);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(0, snum);
    EXPECT_EQ(0, wk.rel.num);
    EXPECT_NE(std::string::npos, err.find(">>> ERROR: absolute reference stem not found !\n"));
}

namespace {

// Back to font units: the character's points and header scaled by 2048/15000.
void toFontUnits(ZZ_FORMAT *z)
{
    // The autohinter works on a body of 15000, the font on 2048 units per em.
    float f = 2048.0f / 15000.0f;
    for (uint32_t i = 0; i < z->ZQC.ulNumOfPoints; ++i) {
        z->ZQC.pX[i] *= f;
        z->ZQC.pY[i] *= f;
    }
    // The metrics must be scaled together with the points, or the glyph's box and side bearings
    // would be in other units than its outline.
    ZZ_CHARHEAD &h = z->CHHD;
    for (float *p : {&h.TotalWidth, &h.Leftsb, &h.Width, &h.Rightsb, &h.Xmin, &h.Xmax, &h.Ymin, &h.Ymax}) *p *= f;
}

} // namespace

TEST(TtInstrAutoh, DejaVuSansHintedGlyphs)
{
    std::vector<FontGlyph> gs = dejaVuSimpleGlyphs();
    ASSERT_GT(gs.size(), 1000u);
    std::string dir = tempDir(), list = dir + "/glyphs.hex";
    std::ofstream out(list);
    int32_t programs = 0, maxStack = 0, maxIns = 0;
    // Takes every third glyph; those that do not load or that the autohinter rejects are left out.
    for (size_t gi = 0; gi < gs.size(); gi += 3) {
        AutohintQQInput q;
        if (!q.load(gs[gi])) continue;
        AutohintParams p = {};
        p.flags = 3;
        p.stemtol = 3;
        p.stemlen = 500;
        p.bodysize = 15000;
        // Font units to body units in integer arithmetic: 1493 becomes 10935, and the descender
        // -483 becomes -3537, cut toward zero.
        p.fogl[AutohintKeyCapHeight] = 1493 * 15000 / 2048;
        p.fogl[AutohintKeyXHeight] = 1120 * 15000 / 2048;
        p.fogl[AutohintKeyDescender] = -483 * 15000 / 2048;
        float body = 15000;
        ZZ_TABLES *t = nullptr;
        ZZ_FORMAT *z = nullptr;
        if (autohintqq(q.head.data(), q.kh.data(), &q.lk, q.k.data(), q.x.data(), q.y.data(), &body, &p, &t, &z))
            continue;
        // Must come before SfntSingleAutoh, which builds the glyph record from these coordinates.
        toFontUnits(z);
        Ucode uc = {};
        ASSERT_EQ(0, SfntSingleAutoh(t, z, 0, &uc)) << gi;
        programs += uc.SizeOfInstructions > 0;
        // The largest stack and program sizes are kept for the maxp limits of the font copy.
        maxStack = std::max<int32_t>(maxStack, uc.StackElements);
        maxIns = std::max<int32_t>(maxIns, uc.SizeOfInstructions);
        // One line per glyph with five fields separated by spaces: glyph index, contour count,
        // record in hex, y edges, x edges. The Python script reads the first three, the FreeType
        // loop all five.
        out << gs[gi].gid << " " << q.contours() << " ";
        char hx[3];
        for (uint32_t i = 0; i < uc.length; ++i) {
            snprintf(hx, sizeof hx, "%02x", uc.pLocation[i]);
            out << hx;
        }
        // The TrueType points of the straight stem edges, y then x.
        for (int code : {4, 5}) {
            // Lists are indexed by code less one. Each record takes three slots, of which the
            // first two are the edge's points.
            const ZZ_INSTRUCT &sl = z->pINSTR[code - 1];
            out << " ";
            for (uint16_t r = 0; r < sl.usNumOfInstr; ++r)
                out << QQ2TTIndex(z, (int16_t)sl.ausInstr[3 * r]) << "," << QQ2TTIndex(z, (int16_t)sl.ausInstr[3 * r + 1])
                    << ",";
            // The dash ends the list and keeps the field from being empty; without it a glyph with
            // no stems would shift the fields read after it.
            out << "-";
        }
        out << "\n";
        free(uc.pLocation);
        FreeTABLES(t);
        free(t);
        FreeFORMAT(z);
        free(z);
    }
    // Closing flushes the list before another process reads it.
    out.close();
    EXPECT_GT(programs, 500);
    // The records replace the glyphs of a font copy (maxp raised), which
    // must pass ots-sanitize and decompile in fontTools with the same outline.
    std::string font = dir + "/hinted.ttf", script = dir + "/put.py";
    std::ofstream py(script);
    // Bounding boxes may differ by one unit, because the coordinates went to body units and back
    // with rounding. A mismatch prints its own line before the final count, so output of exactly
    // "0" means that none was found.
    py << "import sys\nfrom fontTools.ttLib import TTFont\nfrom fontTools.ttLib.tables._g_l_y_f import Glyph\n"
          "f = TTFont(sys.argv[1]); g = f['glyf']; order = f.getGlyphOrder(); bad = 0\n"
          "for line in open(sys.argv[2]):\n"
          "    gid, conts, hexdata = line.split()[:3]\n"
          "    name = order[int(gid)]\n"
          "    old = g[name]; old.recalcBounds(g)\n"
          "    box0 = (old.xMin, old.yMin, old.xMax, old.yMax, old.numberOfContours)\n"
          "    new = Glyph(bytes.fromhex(hexdata)); new.expand(g); new.recalcBounds(g)\n"
          "    box1 = (new.xMin, new.yMin, new.xMax, new.yMax, new.numberOfContours)\n"
          "    # (the test outlines leave out contours without on-curve points)\n"
          "    if box0[4] == int(conts) and any(abs(a - b) > 1 for a, b in zip(box0, box1)): bad += 1; print(name, box0, box1)\n"
          "    g[name] = new\n"
          "m = f['maxp']; m.maxSizeOfInstructions = max(m.maxSizeOfInstructions, " << maxIns << ")\n"
          "m.maxStackElements = max(m.maxStackElements, " << maxStack << ")\n"
          "f.save(sys.argv[3]); print(bad)\n";
    py.close();
    std::string bad = dir + "/bad.txt";
    ASSERT_EQ(0, runCommand(fontToolsPython() + " " + script + " '" + fontPath("DejaVuSans.ttf") + "' " + list + " " +
                            font + " > " + bad));
    EXPECT_EQ("0\n", readFile(bad));
    EXPECT_EQ(0, runCommand("ots-sanitize '" + font + "' > /dev/null 2>&1"));
    // FreeType runs every program under both interpreters without an error.
    FT_Library lib;
    ASSERT_EQ(0, FT_Init_FreeType(&lib));
    for (FT_UInt version : {35u, 40u}) {
        FT_Property_Set(lib, "truetype", "interpreter-version", &version);
        FT_Face face;
        ASSERT_EQ(0, FT_New_Face(lib, font.c_str(), 0, &face));
        std::ifstream in(list);
        uint32_t gid, conts;
        std::string hexdata, ys, xs;
        int32_t errors = 0, loaded = 0, edges = 0, off = 0;
        // Reads a list such as "12,5,-" into 12 and 5; a lone "-" gives an empty vector.
        auto numbers = [](const std::string &l) {
            std::vector<int> v;
            size_t at = 0;
            while (at < l.size() && l[at] != '-') {
                size_t comma = l.find(',', at);
                v.push_back(std::stoi(l.substr(at, comma - at)));
                at = comma + 1;
            }
            return v;
        };
        while (in >> gid >> conts >> hexdata >> ys >> xs) {
            std::vector<int> yp = numbers(ys), xp = numbers(xs);
            for (int ppem = 9; ppem <= 48; ++ppem) {
                // Leaves sizes 9 to 24 and 48, which is 17 loads per glyph.
                if (ppem > 24 && ppem != 48) continue;
                FT_Set_Pixel_Sizes(face, 0, (FT_UInt)ppem);
                // Pedantic loading makes FreeType return interpreter errors it would otherwise
                // pass over, and switching off the autohinter keeps the glyph's own program in
                // use.
                FT_Error e = FT_Load_Glyph(face, gid, FT_LOAD_NO_AUTOHINT | FT_LOAD_PEDANTIC | FT_LOAD_NO_BITMAP);
                errors += e != 0;
                ++loaded;
                if (e) ADD_FAILURE() << "gid " << gid << " ppem " << ppem << " v" << version << " error " << e;
                // Leaves only the size loop. The count stays above five, so later glyphs are
                // loaded once, at size 9.
                if (errors > 5) break;
                if (e || ppem < 12 || ppem > 20) continue;
                // Straight stem edges on whole pixels: y under both interpreters, x under 35.
                const FT_Outline &o = face->glyph->outline;
                for (int p : yp)
                    if (p < o.n_points) {
                        ++edges;
                        // Outline coordinates are in 1/64 pixel: 128 is on a pixel boundary, 130
                        // is not.
                        off += o.points[p].y % 64 != 0;
                    }
                // Version 40 ignores most horizontal moves, so x edges need not land on whole
                // pixels there.
                if (version == 35)
                    for (int p : xp)
                        if (p < o.n_points) {
                            ++edges;
                            off += o.points[p].x % 64 != 0;
                        }
            }
        }
        EXPECT_GT(loaded, 1000);
        // Without a minimum number of edges, a count of zero misplaced ones could come from having
        // checked nothing.
        EXPECT_GT(edges, 10000);
        EXPECT_EQ(0, off) << "of " << edges << " stem edges, v" << version;
        FT_Done_Face(face);
    }
    FT_Done_FreeType(lib);
}

} // namespace test_ttinstrautoh
} // namespace
