// The font program functions of the autohinted glyph programs: the font
// program that defines them and finding it again, the ids a font program
// defines, and glyph programs compacted into calls (a table of programs
// with what they become, and programs left as they are).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonttables.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttfuncautoh.h"
#include "ttinstrautoh.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttfuncautoh {

using namespace velmotest;

enum : uint8_t {
    SRP0 = 0x10, SRP1 = 0x11, SRP2 = 0x12, SZP0 = 0x13, SLOOP = 0x17, SMD = 0x1A, LOOPCALL = 0x2A, CALL = 0x2B,
    FDEF = 0x2C, ENDF = 0x2D, MDAP = 0x2E, MDAPR = 0x2F, IUP_Y = 0x30, IUP_X = 0x31, IP = 0x39, ALIGNRP = 0x3C,
    ADD = 0x60, MDRP = 0xC0, MDRP_MIN = 0xC4, MDRP_STEM = 0xD4, SVTCA_Y = 0x00
};

// A program as the autohinter writes it: the values (in the order the
// instructions take them) pushed first, then the instructions.
std::vector<uint8_t> program(const std::vector<int16_t> &values, const std::vector<uint8_t> &ops)
{
    std::vector<uint8_t> out(4 * values.size() + ops.size() + 8);
    int32_t len = 0;
    EXPECT_EQ(0, SfntFillStackAutoh(values.data(), (int32_t)values.size(), out.data(), (int32_t)out.size(), &len));
    EXPECT_EQ(0, SfntFillInstructionsAutoh(ops.data(), (int32_t)ops.size(), out.data(), (int32_t)out.size(), &len));
    out.resize((size_t)len);
    return out;
}

std::vector<uint8_t> compact(const std::vector<uint8_t> &in, int32_t base, int32_t points, bool *calls)
{
    std::vector<uint8_t> out(in.size());
    out.resize(SfntCompactAutohProgram(in.data(), (uint32_t)in.size(), base, points, out.data(), calls));
    return out;
}

std::vector<uint8_t> functions(int32_t base)
{
    std::vector<uint8_t> f(SfntAutohFunctions(base, nullptr));
    EXPECT_EQ(f.size(), SfntAutohFunctions(base, f.data()));
    return f;
}

struct Case {
    const char *what;
    std::vector<int16_t> values;
    std::vector<uint8_t> ops;
    int32_t base, points;
    std::vector<int16_t> wantValues;
    std::vector<uint8_t> wantOps;
    bool calls;
};

TEST(TtFuncAutoh, ProgramsCompactedIntoCalls)
{
    // Function ids from the base: 0 MDAP, 1 MDRP, 2 SLOOP MDAPR ALIGNRP,
    // 3 SRP0 SLOOP MDRP[rp0,min,grey] ALIGNRP, 4 SRP1 SRP2 SLOOP IP,
    // 5 SRP0 MDRP, 6 MDAPR, 7 MDRP[min], 8 SRP0 MDRP[min].
    const std::vector<Case> cases = {
        {"a count of 1 is left out, without functions too",
         {1, 4, 5, 0},
         {SLOOP, MDAPR, ALIGNRP, SMD},
         -1,
         20,
         {4, 5, 0},
         {MDAPR, ALIGNRP, SMD},
         false},
        {"touched points in a row: one LOOPCALL",
         {3, 4, 5, 6, 7},
         {MDAP, MDAP, MDAP, MDAP, MDAP},
         0,
         20,
         {0, 5, 3, 4, 5, 6, 7},
         {LOOPCALL},
         true},
        {"ids from the base",
         {3, 4, 5, 6, 7},
         {MDAP, MDAP, MDAP, MDAP, MDAP},
         40,
         20,
         {40, 5, 3, 4, 5, 6, 7},
         {LOOPCALL},
         true},
        {"two touched points stay as they are",
         {3, 4},
         {MDAP, MDAP},
         0,
         20,
         {3, 4},
         {MDAP, MDAP},
         false},
        {"absolute stems, one without its count of 1, in one LOOPCALL",
         {2, 8, 9, 10, 1, 11, 12, 3, 13, 14, 15, 16},
         {SLOOP, MDAPR, ALIGNRP, SLOOP, MDAPR, ALIGNRP, SLOOP, MDAPR, ALIGNRP},
         0,
         20,
         {2, 3, 2, 8, 9, 10, 1, 11, 12, 3, 13, 14, 15, 16},
         {LOOPCALL},
         true},
        {"one relative stem: CALL",
         {7, 2, 8, 9, 10},
         {SRP0, SLOOP, MDRP_STEM, ALIGNRP},
         0,
         20,
         {3, 7, 2, 8, 9, 10},
         {CALL},
         true},
        {"interpolations between stems: CALL, its count pushed where the program had none",
         {1, 2, 3, 5, 6, 7, 1, 2, 4},
         {SRP1, SRP2, SLOOP, IP, SRP1, SRP2, IP, IUP_X, IUP_Y},
         0,
         20,
         {4, 2, 1, 2, 3, 5, 6, 7, 1, 2, 1, 4},
         {LOOPCALL, IUP_X, IUP_Y},
         true},
        {"points moved from one reference",
         {9, 1, 2, 3, 4, 5},
         {SRP0, MDRP, MDRP, MDRP, MDRP, MDRP},
         0,
         20,
         {9, 1, 5, 1, 2, 3, 4, 5},
         {SRP0, LOOPCALL},
         true},
        {"a count still to be taken is not replaced by one of 1",
         {3, 9, 4, 5, 6, 7},
         {SLOOP, SRP0, MDRP_STEM, ALIGNRP},
         0,
         20,
         {3, 9, 4, 5, 6, 7},
         {SLOOP, SRP0, MDRP_STEM, ALIGNRP},
         false},
        {"an absolute stem with its count: CALL",
         {3, 4, 5, 6, 7},
         {SLOOP, MDAPR, ALIGNRP},
         0,
         20,
         {2, 3, 4, 5, 6, 7},
         {CALL},
         true},
        {"a glyph of few points gets no LOOPCALL beyond FreeType's bound",
         std::vector<int16_t>(120, 3),
         std::vector<uint8_t>(120, MDAP),
         0,
         2,
         std::vector<int16_t>(120, 3),
         std::vector<uint8_t>(120, MDAP),
         false},
    };
    for (const Case &c : cases) {
        bool calls = !c.calls;
        EXPECT_EQ(program(c.wantValues, c.wantOps), compact(program(c.values, c.ops), c.base, c.points, &calls))
            << c.what;
        EXPECT_EQ(c.calls, calls) << c.what;
    }
}

TEST(TtFuncAutoh, ProgramsOfAnotherFormStayAsTheyAre)
{
    const std::vector<std::vector<uint8_t>> programs = {
        // An instruction the autohinter does not write.
        program({1, 2}, {ADD, MDAP}),
        // A push after the first instruction.
        {0xB0, 3, MDAP, 0xB0, 4, MDAP},
        // A push that runs past the end.
        {0xB2, 3, 4},
        // Values the instructions do not take, and instructions without values.
        program({1, 2, 3}, {MDAP, MDAP}),
        program({1}, {MDAP, MDAP}),
        // A negative loop count.
        program({-1, 4}, {SLOOP, MDAP}),
    };
    for (const std::vector<uint8_t> &p : programs) {
        bool calls = true;
        EXPECT_EQ(p, compact(p, 0, 20, &calls));
        EXPECT_FALSE(calls);
    }
    bool calls = true;
    EXPECT_EQ(0u, SfntCompactAutohProgram(nullptr, 0, 0, 20, nullptr, &calls));
    EXPECT_FALSE(calls);
}

TEST(TtFuncAutoh, FontProgramDefinesTheFunctionsAndIsFoundAgain)
{
    for (int32_t base : {0, 8, 250, 300}) {
        const std::vector<uint8_t> f = functions(base);
        ASSERT_FALSE(f.empty()) << base;
        EXPECT_EQ(base, SfntAutohFunctionBase(f.data(), (uint32_t)f.size())) << base;
        EXPECT_EQ(base + kAutohFunctionCount, SfntFontProgramFunctionEnd(f.data(), (uint32_t)f.size())) << base;
        // After a font program of the font's own.
        std::vector<uint8_t> two = program({0}, {FDEF, MDAP, ENDF});
        two.insert(two.end(), f.begin(), f.end());
        EXPECT_EQ(base, SfntAutohFunctionBase(two.data(), (uint32_t)two.size())) << base;
        // A body changed: not ours.
        std::vector<uint8_t> other = f;
        other[other.size() - 2] = MDRP_MIN == other[other.size() - 2] ? MDRP : MDRP_MIN;
        EXPECT_EQ(-1, SfntAutohFunctionBase(other.data(), (uint32_t)other.size())) << base;
    }
    EXPECT_EQ(0u, SfntAutohFunctions(-1, nullptr));
    EXPECT_EQ(0u, SfntAutohFunctions(32767, nullptr));
    EXPECT_EQ(-1, SfntAutohFunctionBase(nullptr, 0));
    // The definitions in the order of the ids: FDEF takes the top value.
    const std::vector<uint8_t> f = functions(0);
    ASSERT_GE(f.size(), 2u + kAutohFunctionCount);
    EXPECT_EQ(0x40, f[0]);
    EXPECT_EQ(kAutohFunctionCount, f[1]);
    EXPECT_EQ(kAutohFunctionCount - 1, f[2]);
    EXPECT_EQ(0, f[1 + kAutohFunctionCount]);
    EXPECT_EQ(FDEF, f[2 + kAutohFunctionCount]);
}

TEST(TtFuncAutoh, IdsAFontProgramDefines)
{
    const struct {
        std::vector<uint8_t> fpgm;
        int32_t end;
    } cases[] = {
        {{}, 0},
        {program({0}, {FDEF, MDAP, ENDF}), 1},
        {program({2, 7, 4}, {FDEF, ENDF, FDEF, SVTCA_Y, ENDF, FDEF, ENDF}), 8},
        // A body with pushes of its own.
        {{0xB0, 5, FDEF, 0xB1, 1, 2, 0x40, 2, 3, 4, ADD, ENDF}, 6},
        // An id it computes, an instruction between definitions, a body
        // without its end, a push past the end, an FDEF without an id.
        {{0xB1, 1, 2, ADD, FDEF, ENDF}, -1},
        {{0xB0, 1, SVTCA_Y, FDEF, ENDF}, -1},
        {{0xB0, 1, FDEF, MDAP}, -1},
        {{0xB0, 1, FDEF, 0xB3, 1, ENDF}, -1},
        {{FDEF, ENDF}, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.end, SfntFontProgramFunctionEnd(c.fpgm.data(), (uint32_t)c.fpgm.size()))
            << ::testing::PrintToString(c.fpgm);
    // The installed fonts define their functions from 0, as many as 'maxp' counts.
    for (const char *name : {"DejaVuSans.ttf", "DejaVuSerif.ttf"}) {
        const std::string fpgm = fontTable(fontPath(name), "fpgm"), maxp = fontTable(fontPath(name), "maxp");
        ASSERT_GE(maxp.size(), 22u) << name;
        EXPECT_EQ((int32_t)be16(maxp, 20),
                  SfntFontProgramFunctionEnd((const uint8_t *)fpgm.data(), (uint32_t)fpgm.size()))
            << name;
        EXPECT_EQ(-1, SfntAutohFunctionBase((const uint8_t *)fpgm.data(), (uint32_t)fpgm.size())) << name;
    }
}

} // namespace test_ttfuncautoh
} // namespace
