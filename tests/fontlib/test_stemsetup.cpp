// Stem analysis records and the character set-up: allocation family, the
// live set-ups, stem-width tables and the set-up from an address list.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "stemtest.h"
#include "ttautoh.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_stemsetup {

namespace {

// The records of one run allocated for n points and released at the end.
struct Records : velmotest::StemRecords {
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed allocation is only
    // recorded here and the test body still runs on.
    explicit Records(INDEX n) : StemRecords(n) { EXPECT_TRUE(ok); }
};

// One closed contour of five points, the last repeating the first. Label 12 opens a contour and 13
// marks the points that follow. The nesting and colour lists hold one entry per contour, not per
// point.
struct Square {
    std::vector<int16_t> k{12, 13, 13, 13, 13};
    std::vector<float> x{0, 100, 100, 0, 0}, y{0, 0, 200, 200, 0};
    std::vector<int32_t> nest{0}, col{0};
};

TEST(StemSetup, BodySizeScalesTheParameters)
{
    struct Case {
        float body;
        double minLine, serif, guide, circle, lentol;
        int32_t em;
    } cases[] = {
        {0, 150, 1700, 340, 100, 250, 15000},
        {-5, 150, 1700, 340, 100, 250, 15000},
        {15000, 150, 1700, 340, 100, 250, 15000},
        {1000, 10, 1700.0 / 15, 340.0 / 15, 100.0 / 15, 250.0 / 15, 1000},
    };
    for (const Case &c : cases) {
        Square s;
        Records r(5);
        int32_t n = 5;
        inistchar1(&r.zq, &r.cu, &r.di, &r.ls, &r.st, &r.prm, &n, s.k.data(), s.x.data(), s.y.data(),
                   s.nest.data(), s.col.data(), &c.body);
        SCOPED_TRACE(c.body);
        EXPECT_DOUBLE_EQ(c.minLine, r.prm.xyMinStraightLineL);
        EXPECT_DOUBLE_EQ(c.serif, r.prm.xySerifHeight);
        EXPECT_DOUBLE_EQ(c.guide, r.prm.xyMaxDistToGuideline);
        EXPECT_DOUBLE_EQ(c.circle, r.prm.xyCircleTol);
        EXPECT_DOUBLE_EQ(c.lentol, r.cu.CTOL.lentol);
        EXPECT_DOUBLE_EQ(c.lentol, r.di.DTOL.lentol);
        EXPECT_EQ(c.em, r.prm.lTargetEmX);
        EXPECT_EQ(c.em, r.prm.lTargetEmY);
        // From here on the expected values are the same for every body size, except that the
        // target em above follows it: flags, borders, ttol and curtol are not scaled.
        EXPECT_EQ(0x14, r.prm.sProgramFunction);
        EXPECT_DOUBLE_EQ(0, r.prm.xyAxeParallelLineTol);
        EXPECT_DOUBLE_EQ(50, r.prm.xyXBorder);
        EXPECT_DOUBLE_EQ(100, r.prm.xyYBorder);
        EXPECT_DOUBLE_EQ(0.6, r.cu.CTOL.ttol);
        EXPECT_DOUBLE_EQ(1.666, r.cu.CTOL.curtol);
    }
}

// The stem tolerance lands in two records, the parameters and the curve tolerances, and the stem
// length replaces the default minimum line of 150. Body 15000 keeps the scale at 1, so both arrive
// as given.
TEST(StemSetup, AutohintSetUpTakesToleranceAndLength)
{
    Square s;
    Records r(5);
    int32_t n = 5;
    AutohintParams ahp = {};
    ahp.stemtol = 12;
    ahp.stemlen = 333;
    float body = 15000;
    inistchar2(&r.zq, &r.cu, &r.di, &r.ls, &r.st, &r.prm, &n, s.k.data(), s.x.data(), s.y.data(), s.nest.data(),
               s.col.data(), &ahp, &body);
    EXPECT_DOUBLE_EQ(12, r.prm.xyAxeParallelLineTol);
    EXPECT_DOUBLE_EQ(12, r.cu.CTOL.ftol);
    EXPECT_DOUBLE_EQ(333, r.prm.xyMinStraightLineL);
    EXPECT_DOUBLE_EQ(1700, r.prm.xySerifHeight);
}

// The nesting depth decides the contour bits: the even depths 0 and 2 give 2, the odd depths 1 and
// 3 give 1, and bit 4 is set in all four cases.
TEST(StemSetup, ContourAndPointBits)
{
    struct Case {
        int32_t nest;
        int16_t contInfo;
    } cases[] = {{0, 2 | 4}, {1, 1 | 4}, {2, 2 | 4}, {3, 1 | 4}};
    for (const Case &c : cases) {
        Records r(4);
        std::vector<int16_t> k{12, 13, 13, 13};
        std::vector<float> x{0, 10, 10, 0}, y{0, 0, 10, 10};
        int32_t nest = c.nest, col = 7, n = 4;
        float body = 0;
        inistchar1(&r.zq, &r.cu, &r.di, &r.ls, &r.st, &r.prm, &n, k.data(), x.data(), y.data(), &nest, &col,
                   &body);
        EXPECT_EQ(1, r.zq.CTDR.NumOfConts);
        // Contour ends are inclusive point indices, so four points end at 3.
        EXPECT_EQ(3, r.zq.CTDR.pContEnd[0]);
        EXPECT_EQ(c.contInfo, r.zq.CTDR.pContInfo[0]);
        EXPECT_EQ(c.nest, r.zq.CTDR.pContNesting[0]);
        EXPECT_EQ(7, r.zq.CTDR.pColor[0]);
        // Each label becomes one bit, 0x80 shifted left by the label less 12: 12 gives 0x80 and 13
        // gives 0x100.
        uint32_t bits[4] = {0x80, 0x100, 0x100, 0x100};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(bits[i], r.zq.ZQC.pPointInfo[i]);
        EXPECT_EQ(4, r.zq.CHHD.TotalDigs);
        EXPECT_DOUBLE_EQ(10, r.zq.CHHD.Width);
        EXPECT_DOUBLE_EQ(10, r.zq.CHHD.TotalWidth);
    }
}

// The second label 12, at index 3, closes the first contour at index 2; the last contour is closed
// by the point count. Labels 14 and 15 complete the row of point bits with 0x200 and 0x400.
TEST(StemSetup, TwoContoursAndLabels)
{
    Records r(7);
    std::vector<int16_t> k{12, 14, 15, 12, 13, 13, 13};
    std::vector<float> x{0, 1, 2, 3, 4, 5, 6}, y{0, -1, 2, 3, 4, 5, 9};
    // Nesting and colour need an entry for each label 12 in the outline, here two.
    int32_t nest[2] = {0, 1}, col[2] = {0, 0}, n = 7;
    float body = 0;
    inistchar1(&r.zq, &r.cu, &r.di, &r.ls, &r.st, &r.prm, &n, k.data(), x.data(), y.data(), nest, col, &body);
    EXPECT_EQ(2, r.zq.CTDR.NumOfConts);
    EXPECT_EQ(2, r.zq.CTDR.pContEnd[0]);
    EXPECT_EQ(6, r.zq.CTDR.pContEnd[1]);
    EXPECT_EQ(0x200u, r.zq.ZQC.pPointInfo[1]);
    EXPECT_EQ(0x400u, r.zq.ZQC.pPointInfo[2]);
    EXPECT_DOUBLE_EQ(-1, r.zq.CHHD.Ymin);
    EXPECT_DOUBLE_EQ(9, r.zq.CHHD.Ymax);
}

// A contour is counted only where label 12 stands. Without one the set-up must still get through
// the points and report zero contours.
TEST(StemSetup, OutlineWithoutContourStartWritesNoContour)
{
    Records r(3);
    std::vector<int16_t> k{13, 13, 13};
    std::vector<float> x{0, 1, 2}, y{0, 1, 0};
    int32_t nest = 0, col = 0, n = 3;
    float body = 0;
    inistchar1(&r.zq, &r.cu, &r.di, &r.ls, &r.st, &r.prm, &n, k.data(), x.data(), y.data(), &nest, &col, &body);
    EXPECT_EQ(0, r.zq.CTDR.NumOfConts);
}

// The average and tolerance describe a span that reaches both ends: 2050 - 1950 = 100 and 2050 +
// 1950 = 4000. A single value has tolerance 0.
TEST(StemSetup, AverageAndRanges)
{
    XYTYPE two[2] = {100, 4000}, one[1] = {77};
    XYTYPE a, t;
    GetAverageTol(two, 2, &a, &t);
    EXPECT_DOUBLE_EQ(2050, a);
    EXPECT_DOUBLE_EQ(1950, t);
    GetAverageTol(one, 1, &a, &t);
    EXPECT_DOUBLE_EQ(77, a);
    EXPECT_DOUBLE_EQ(0, t);
    // With a count of 0 the value in the array is ignored and both results are set to 0, so the 77
    // from the call before does not linger.
    GetAverageTol(one, 0, &a, &t);
    EXPECT_DOUBLE_EQ(0, a);
    EXPECT_DOUBLE_EQ(0, t);

    struct Case {
        int16_t f;
        double tol0;
    } cases[] = {{0, 0}, {0x4, 1950}, {0x8, 1950}, {0x10, 0}};
    // SetSTR also writes to the table it reads: flags 0x4 and 0x8 put the range's tolerance 1950
    // into both entries, while 0 and 0x10 leave them at 0. The range itself is the same in all
    // four cases.
    for (const Case &c : cases) {
        STEM_ADJUST adj;
        ASSERT_EQ(0, FilSTADJ(&adj, 100, 4000));
        EXPECT_EQ(2, adj.lNumOfValues);
        EXPECT_EQ(0, adj.alTargetPixel[1]);
        STEM_RANGE rg;
        SetSTR(&rg, &adj, c.f);
        EXPECT_DOUBLE_EQ(2050, rg.xyAverage);
        EXPECT_DOUBLE_EQ(1950, rg.xyTolerance);
        EXPECT_DOUBLE_EQ(c.tol0, adj.axyTolerance[0]);
        EXPECT_DOUBLE_EQ(c.tol0, adj.axyTolerance[1]);
        FreeSTADJ(&adj);
    }
    // The largest table tolerance widens the range.
    STEM_ADJUST adj;
    ASSERT_EQ(0, FilSTADJ(&adj, 100, 4000));
    adj.axyTolerance[0] = 10;
    adj.axyTolerance[1] = 30;
    STEM_RANGE rg;
    SetSTR(&rg, &adj, 0);
    // 1950 from the two widths plus the larger entry tolerance 30; the 10 of the other entry does
    // not count.
    EXPECT_DOUBLE_EQ(1980, rg.xyTolerance);
    FreeSTADJ(&adj);
}

TEST(StemRecords, StemListsAndEntries)
{
    STEMS s;
    // A list of length 0 is valid: the call succeeds with a null array, and the list can be
    // released like any other.
    EXPECT_EQ(0, AllocSTM(&s, 0));
    EXPECT_EQ(nullptr, s.aSTD);
    FreeSTM(&s);

    ASSERT_EQ(0, AllocSTM(&s, 3));
    for (int i = 0; i < 3; ++i) {
        // Every entry owns a relation array with room for five, empty at first. The counts are set
        // to 2 below so that the reset has something to clear.
        EXPECT_EQ(5, s.aSTD[i].sRelMem);
        EXPECT_EQ(0, s.aSTD[i].sNumOfRel);
        s.aSTD[i].sNumOfRel = 2;
    }
    INDEX *keep = s.aSTD[1].aindRel;
    IniSTM(&s);
    EXPECT_EQ(0, s.aSTD[1].sNumOfRel);
    // The reset clears the counts but keeps the arrays, so a list can be reused without allocating
    // again.
    EXPECT_EQ(keep, s.aSTD[1].aindRel);

    // The list grows only once the count exceeds the capacity: 3 of 3 leaves it alone, 4 of 3
    // raises it to 33. The caller raises the count first and checks before writing the new entry.
    s.indNumOfSTD = 3;
    EXPECT_EQ(0, CheckStemMem(&s));
    EXPECT_EQ(3, s.indArrayL);
    s.indNumOfSTD = 4;
    EXPECT_EQ(0, CheckStemMem(&s));
    EXPECT_EQ(33, s.indArrayL);
    // The last new entry has its relation array too, so added entries can be used at once.
    EXPECT_EQ(5, s.aSTD[32].sRelMem);

    // A copy keeps its own relation array, grown to the source's capacity.
    STEMDATA &a = s.aSTD[0];
    // The reference is taken after the growth above, since growing may move the entries. The array
    // is resized with realloc, so relation arrays must come from the malloc family.
    a.aindRel = static_cast<INDEX *>(realloc(a.aindRel, 12 * sizeof(INDEX)));
    a.sRelMem = 12;
    a.sNumOfRel = 7;
    for (int i = 0; i < 7; ++i) a.aindRel[i] = 100 + i;
    a.xyOldPos = 5;
    a.xyNewPos = 6;
    a.sInfo = 0x20;
    a.RNG_IND = {3, 4};
    // The target comes first. Entry 1 has room for five relations, so taking seven from entry 0
    // forces its own array to grow; sharing the pointer would release one array twice in FreeSTM.
    EXPECT_EQ(0, CopySTD(&s.aSTD[1], &a));
    EXPECT_NE(a.aindRel, s.aSTD[1].aindRel);
    EXPECT_EQ(12, s.aSTD[1].sRelMem);
    EXPECT_EQ(7, s.aSTD[1].sNumOfRel);
    EXPECT_EQ(106, s.aSTD[1].aindRel[6]);
    EXPECT_EQ(4, s.aSTD[1].RNG_IND.indEnd);

    s.aSTD[2].xyOldPos = 99;
    // The exchange carries the relations along with the positions: entry 2 had none, so entry 0
    // now has none and entry 2 has the seven.
    EXPECT_EQ(0, ExchangeSTD(&s.aSTD[0], &s.aSTD[2]));
    EXPECT_DOUBLE_EQ(99, s.aSTD[0].xyOldPos);
    EXPECT_EQ(0, s.aSTD[0].sNumOfRel);
    EXPECT_EQ(7, s.aSTD[2].sNumOfRel);
    EXPECT_EQ(103, s.aSTD[2].aindRel[3]);
    FreeSTM(&s);
    EXPECT_EQ(nullptr, s.aSTD);
}

// Halves round away from zero for both result types: -2.5 gives -3 and -0.5 gives -1, where adding
// 0.5 and taking the floor would give -2 and 0.
TEST(StemRecords, RoundingAndMemory)
{
    struct Case {
        double v;
        int s;
    } cases[] = {{2.5, 3}, {-2.5, -3}, {-2.4, -2}, {2.4, 2}, {0, 0}, {-0.5, -1}};
    for (const Case &c : cases) {
        EXPECT_EQ(c.s, RoundDoubleToShort(c.v)) << c.v;
        EXPECT_EQ(c.s, RoundDoubleToLong(c.v)) << c.v;
    }
    EXPECT_DOUBLE_EQ(1.25, DoubleToXY(1.25));
    EXPECT_DOUBLE_EQ(-3.5, ANGToXY(-3.5));
    unsigned char a[3] = {1, 2, 200}, b[3] = {1, 2, 3};
    // Bytes compare as unsigned: 200 is above 3, though as a signed char it would be negative and
    // the order would turn round.
    EXPECT_GT(CmpMem(a, b, 3), 0);
    EXPECT_LT(CmpMem(b, a, 3), 0);
    EXPECT_EQ(0, CmpMem(a, b, 2));
    unsigned char c[3];
    // The source comes first and the destination second, the reverse of memcpy; the destination is
    // returned.
    EXPECT_EQ(c, CopyMem(a, c, 3));
    EXPECT_EQ(200, c[2]);
}

TEST(StemRecords, WidthTableCopies)
{
    STEM_ADJUST from, to;
    ASSERT_EQ(0, AllocSTADJ(&from));
    EXPECT_EQ(50, from.lArrayL);
    from.lNumOfValues = 3;
    for (int i = 0; i < 3; ++i) {
        from.axyMetricUnits[i] = 10 * i;
        from.axyTolerance[i] = i;
        from.alTargetPixel[i] = 2 * i;
    }
    // The target gets a count of 2 against the source's 3, so that the two copy functions give
    // different results.
    ASSERT_EQ(0, FilSTADJ(&to, 1, 2));
    // CopySTADJ copies as many entries as the target says.
    CopySTADJ(&from, &to);
    EXPECT_DOUBLE_EQ(10, to.axyMetricUnits[1]);
    // The third source entry was left out and the target's count is unchanged.
    EXPECT_EQ(2, to.lNumOfValues);
    // This copy takes the source's count instead, making sure there is room, so the third entry
    // (20, target pixel 4) now arrives.
    EXPECT_EQ(0, CopyAllocSTADJ(&from, &to));
    EXPECT_EQ(3, to.lNumOfValues);
    EXPECT_GE(to.lArrayL, 3);
    EXPECT_DOUBLE_EQ(20, to.axyMetricUnits[2]);
    EXPECT_EQ(4, to.alTargetPixel[2]);
    FreeSTADJ(&from);
    FreeSTADJ(&to);
    EXPECT_EQ(nullptr, to.axyMetricUnits);

    STEM_STATISTIC st;
    IniSTST(&st);
    EXPECT_EQ(nullptr, st.axyStemWidth);
    ASSERT_EQ(0, AllocSTST(&st));
    EXPECT_EQ(50, st.lArrayL);
    FreeSTST(&st);
    EXPECT_EQ(nullptr, st.achnCharNum);

    // Releasing a record whose arrays are all null is allowed, and the stale length 9 is cleared
    // with it.
    ZQFORMAT1 z = {};
    z.ZQC.lArrayL = 9;
    FreeZQF1(&z);
    EXPECT_EQ(0, z.ZQC.lArrayL);

    UNIT_VEKT uv;
    IniUnVec(&uv);
    ASSERT_EQ(0, AllocUV(&uv, 4));
    EXPECT_EQ(4, uv.lArrayL);
    // The new vectors start at zero up to the last index.
    EXPECT_DOUBLE_EQ(0, uv.pDS[3]);
    FreeUVec(&uv);
    EXPECT_EQ(0, uv.lArrayL);
}

// ---------------------------------------------------------------------------
// Address-list set-up.

struct AddressList {
    std::vector<void *> a = std::vector<void *>(80, nullptr);
    int32_t ints[80] = {};
    float floats[80] = {};
    // Every slot starts out pointing at a zero of its own, so a test sets only the slots it needs.
    // The pointers lead into the object itself: a copy of it would still refer to the original's
    // numbers.
    AddressList()
    {
        for (int i = 0; i < 80; ++i) a[i] = &ints[i];
    }
    void setFloat(int i, float v)
    {
        floats[i] = v;
        // The slot now leads to the float, so a later change of ints[i] is no longer seen through
        // the list.
        a[i] = &floats[i];
    }
};

// Slots 8, 19, 6 and 74 together select the function bits. The casts are needed because 0x8000 and
// 0xC000 do not fit a signed 16-bit field and would be refused as narrowing in the braces.
TEST(StemAddressSetUp, ProgramFunctionAndParameters)
{
    struct Case {
        int32_t control, modus, ifli, sw;
        int16_t f;
    } cases[] = {
        {11, 0, 0, 0, 0x5},          {12, 0, 0, 0, 0x9},           {13, 0, 0, 0, 0x4001},
        {14, 0, 0, 0, 0x4009},       {21, 0, 0, 0, 0x20},          {23, 0, 0, 0, 0x4040},
        {24, 0, 0, 0, (int16_t)0x8000}, {26, 0, 0, 0, (int16_t)0xC000}, {0, 3, 0, 0, 0x100},
        {0, 0, 10, 0, 0x10},         {0, 0, 11, 0, 0x210},         {0, 0, 1, 1, 0x600},
    };
    for (const Case &c : cases) {
        AddressList l;
        l.ints[8] = c.control;
        l.ints[19] = c.modus;
        l.ints[6] = c.ifli;
        l.ints[74] = c.sw;
        PARAMETERS p = {};
        SetProgramFunction(&p, l.a.data());
        EXPECT_EQ(c.f, p.sProgramFunction) << c.control << " " << c.modus << " " << c.ifli;
    }
    AddressList l;
    l.ints[8] = 26;
    l.setFloat(16, 1000);
    l.setFloat(20, 500);
    l.setFloat(18, 40);
    l.setFloat(68, 2);
    l.setFloat(78, 1.0f);
    l.ints[33] = 50;
    l.ints[34] = 25;
    PARAMETERS p = {};
    EXPECT_EQ(0, FillPRM(&p, l.a.data()));
    EXPECT_EQ(1000, p.lTargetEmX);
    EXPECT_DOUBLE_EQ(1, p.xyPixelSizeY);
    EXPECT_DOUBLE_EQ(0, p.xyCircleTol);
    EXPECT_DOUBLE_EQ(100, p.xyMaxDistToGuideline);
    EXPECT_DOUBLE_EQ(220, p.xyYBorder);
    EXPECT_DOUBLE_EQ(300, p.xyGuideLineArea);
    // The same record is filled again without a reset, so values of the first call must be
    // overwritten. With slot 78 at zero the pixel sizes are no longer 1: 20 equals 1000 / 50 and
    // 40 equals 1000 / 25.
    l.ints[8] = 0;
    l.setFloat(78, 0);
    EXPECT_EQ(0, FillPRM(&p, l.a.data()));
    EXPECT_DOUBLE_EQ(20, p.xyPixelSizeX);
    EXPECT_DOUBLE_EQ(40, p.xyPixelSizeY);
    EXPECT_DOUBLE_EQ(100, p.xyCircleTol);
}

TEST(StemAddressSetUp, GuideLinesAndSerifLines)
{
    AddressList l;
    int16_t fh[80] = {};
    fh[59] = 700;
    fh[61] = 500;
    fh[62] = 200; // made negative
    l.a[3] = fh;
    float upper[2] = {705, 900}, lower[1] = {3};
    l.a[69] = upper;
    l.a[70] = lower;
    l.ints[71] = 2;
    l.ints[72] = 1;
    PARAMETERS p = {};
    p.xyPixelSizeY = 10;
    EXPECT_EQ(0, SetAllocGuideLines(&p, l.a.data(), nullptr));
    // A reference into the parameters, so it also shows the lines of the later set-ups after each
    // release.
    LINES &h = p.HGuideLines;
    // Four lines come from the font, the baseline and 700, 500 and -200, and two from the upper
    // list; the lower 3 is dropped as a repeat of the baseline.
    ASSERT_EQ(6, h.lNumOfLines);
    EXPECT_EQ(2, h.asLineType[0]);
    EXPECT_DOUBLE_EQ(900, h.aRNG[5].xyStart);
    EXPECT_EQ(1, h.asLineType[5]);
    EXPECT_DOUBLE_EQ(-200, h.aRNG[3].xyStart);
    EXPECT_EQ(2, h.asLineType[3]);
    // 705 rounds to 710 and matches nothing: 900 too; 3 rounds to 0, the baseline.
    EXPECT_DOUBLE_EQ(700, h.aRNG[1].xyEnd);
    EXPECT_EQ(1, h.asLineType[1]);
    EXPECT_DOUBLE_EQ(710, h.aRNG[4].xyEnd);
    EXPECT_EQ(0, p.VGuideLines.lNumOfLines);
    FreeGuideL(&p);

    // Untyped font lines; further lines from the font header with 0x40.
    l.ints[75] = 1;
    l.ints[71] = 0;
    l.ints[72] = 0;
    uint8_t hdr[160] = {};
    int16_t cnt = 2, h1 = 123, h2 = -40;
    // The header holds a 16-bit count at byte 148 and the 16-bit positions from byte 150 on;
    // memcpy writes them without relying on alignment.
    memcpy(hdr + 148, &cnt, 2);
    memcpy(hdr + 150, &h1, 2);
    memcpy(hdr + 152, &h2, 2);
    FONTDATA fd = {};
    fd.pchFontHeader = hdr;
    // 150 bytes up to the positions plus two positions of 2 bytes each.
    fd.FLD.lFontHeaderL = 154;
    p.sProgramFunction = 0x40;
    p.xyPixelSizeY = 1;
    EXPECT_EQ(0, SetAllocGuideLines(&p, l.a.data(), &fd));
    ASSERT_EQ(6, h.lNumOfLines);
    EXPECT_EQ(0, h.asLineType[1]);
    EXPECT_DOUBLE_EQ(123, h.aRNG[4].xyStart);
    EXPECT_DOUBLE_EQ(-40, h.aRNG[5].xyStart);
    FreeGuideL(&p);
    // A count beyond the header's length reads only what is there.
    fd.FLD.lFontHeaderL = 152;
    EXPECT_EQ(0, SetAllocGuideLines(&p, l.a.data(), &fd));
    // Length 152 leaves (152 - 150) / 2 = 1 position although the count says 2, so one line joins
    // the four of the font.
    EXPECT_EQ(5, h.lNumOfLines);
    FreeGuideL(&p);
}

TEST(StemAddressSetUp, WidthTablesAndOutline)
{
    AddressList l;
    float w[4] = {100, 200, 300, 400}, tol[4] = {1, 2, 3, 4};
    int32_t px[4] = {5, 6, 7, 8};
    l.a[21] = w; // vertical straight
    l.a[51] = tol;
    l.a[22] = px;
    l.ints[36] = 2;
    l.ints[35] = 3;
    STEM_ADJUST t = {};
    EXPECT_EQ(0, GetSTADJFromFortran(&t, l.a.data(), 2));
    // Slot 36 gives the number of values and slot 35 the table length. Three entries are copied
    // though only two count as values, and the caller's fourth, 400, is not taken over.
    EXPECT_EQ(2, t.lNumOfValues);
    EXPECT_EQ(3, t.lArrayL);
    EXPECT_DOUBLE_EQ(300, t.axyMetricUnits[2]);
    EXPECT_DOUBLE_EQ(0, t.axyMetricUnits[3]);
    EXPECT_EQ(7, t.alTargetPixel[2]);
    FreeSTADJ(&t);
    // A table kind that is not known returns status 0, not an error.
    EXPECT_EQ(0, GetSTADJFromFortran(&t, l.a.data(), 9));

    // One square contour through the address list and back out.
    std::vector<int16_t> k{12, 13, 13, 13, 13};
    std::vector<float> x{0, 100, 100, 0, 0}, y{0, 0, 50, 50, 0};
    int16_t kh[64] = {};
    float ch[20] = {};
    ch[2] = 3;
    ch[3] = 65;
    ch[7] = 5;
    ch[12] = 0;
    ch[13] = 100;
    ch[16] = 1;
    l.a[0] = k.data();
    l.a[1] = x.data();
    l.a[2] = y.data();
    l.a[4] = ch;
    l.a[5] = kh;
    l.ints[73] = 64;
    ZQFORMAT1 z = {};
    ASSERT_EQ(0, FillZQF1(&z, l.a.data()));
    EXPECT_EQ(65, z.CHHD.CharNum);
    EXPECT_EQ(5, z.ZQC.NumOfPoints);
    EXPECT_EQ(1, z.CTDR.NumOfConts);
    EXPECT_EQ(4, z.CTDR.pContEnd[0]);
    EXPECT_EQ(0x80u, z.ZQC.pPointInfo[0]);
    EXPECT_EQ(0x100u, z.ZQC.pPointInfo[4]);
    EXPECT_DOUBLE_EQ(100, z.CHHD.Xmax);

    // The output goes to fresh zeroed buffers, so the values checked below can only come from the
    // three writers.
    float out[20] = {};
    std::vector<int16_t> k2(5, 0);
    std::vector<float> x2(5), y2(5);
    int16_t kh2[64] = {};
    AddressList o;
    o.a[0] = k2.data();
    o.a[1] = x2.data();
    o.a[2] = y2.data();
    o.a[4] = out;
    o.a[5] = kh2;
    CharHeadOutput(&z.CHHD, o.a.data());
    ContHeadOutput(&z.CTDR, o.a.data());
    KXYOutput(&z.ZQC, o.a.data());
    EXPECT_FLOAT_EQ(65, out[3]);
    EXPECT_FLOAT_EQ(5, out[7]);
    EXPECT_FLOAT_EQ(100, out[13]);
    // The contour shows as 5 here, while pContEnd holds the index 4.
    EXPECT_EQ(5, kh2[7]);
    // The labels are rebuilt from the point bits, 0x80 back to 12 and 0x100 back to 13.
    EXPECT_EQ(k, k2);
    EXPECT_EQ(y, y2);
    FreeZQF1(&z);

    // A label outside 12 to 15 is refused.
    k[2] = 9;
    // Starting from an empty record keeps the release below valid wherever the refused call
    // stopped. Slot 0 still points at the changed labels, since the vector was not resized.
    ZQFORMAT1 z2 = {};
    EXPECT_EQ(1012, FillZQF1(&z2, l.a.data()));
    FreeZQF1(&z2);
}

} // namespace

} // namespace test_stemsetup
} // namespace
