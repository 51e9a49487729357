/*
 * Exercises the TrueType glyf and loca code, first on records built byte by byte and then on real
 * fonts. The helpers assemble big-endian glyph records; Glyph parses one and releases it again, so
 * a typical test builds bytes, parses them and compares the fields of the model. Other tests call
 * the raw accessors on such bytes, or cut and damage records held in heap blocks of the exact
 * size. The loca test goes from bytes to offsets, through the choice of format, and back to bytes.
 * The font comparison turns each parsed glyph into a line of text and checks it against the line
 * fontTools gives.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "sfnt.h"
#include "glyftables.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttglyf.h"
#include "ttutil.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttglyf {

using namespace velmotest;

namespace {

typedef std::vector<uint8_t> Bytes;


// Builds the 10 bytes a glyph record starts with: contour count, xMin, yMin, xMax, yMax as 16-bit
// words. A count of 0 or more makes the record a simple glyph and a negative one a composite, so
// the first argument decides how the parser reads whatever the caller appends.
Bytes header(int contours, int xmin = 0, int ymin = 0, int xmax = 100, int ymax = 100)
{
    Bytes b;
    for (int v : {contours, xmin, ymin, xmax, ymax})
        w16(b, v);
    return b;
}

// Simple glyph: one contour of n points, flag bytes, x bytes, y bytes.
Bytes simple(int n, const Bytes &flags, const Bytes &xs, const Bytes &ys, const Bytes &instr = {})
{
    Bytes b = header(1);
    // The record stores the index of a contour's last point, not a number of points, so n points
    // give the single end point n - 1.
    w16(b, n - 1);
    // The length word is needed even when instr is empty, because the flags are found by skipping
    // it and the bytes it counts. The record is therefore 14 bytes plus instructions, flags and
    // coordinates.
    w16(b, (int)instr.size());
    b.insert(b.end(), instr.begin(), instr.end());
    b.insert(b.end(), flags.begin(), flags.end());
    b.insert(b.end(), xs.begin(), xs.end());
    b.insert(b.end(), ys.begin(), ys.end());
    return b;
}

// Keeps one parsed record alive for a test and releases it when the test leaves, also when an
// ASSERT returns early. Several tests pass a temporary Bytes, so the model is read after the
// record's own bytes are gone. A failed parse still reaches ttglyfExit through the destructor.
struct Glyph {
    SfntGlyph g;
    int16_t status;
    explicit Glyph(const Bytes &b) { status = ttglyfInit(&g, b.data(), (uint32_t)b.size()); }
    ~Glyph() { ttglyfExit(&g); }
    // Neither cast is checked. Use s() for a record whose contour count is 0 or more and c() for a
    // negative one, and only after status was found to be 0: a failed parse leaves glyphData null.
    SfntSimpleGlyph *s() const { return static_cast<SfntSimpleGlyph *>(g.glyphData); }
    SfntCompGlyph *c() const { return static_cast<SfntCompGlyph *>(g.glyphData); }
};

// A component record.
void part(Bytes &b, int flags, int gid, const Bytes &args)
{
    // The flags must agree with args, since the parser learns from them how many bytes belong to
    // the component: 2 for byte arguments or 4 for words, then 2 more for one scale, 4 for an x
    // and y scale, 8 for a two-by-two. MORE_COMPONENTS goes on each part except the last.
    w16(b, flags);
    w16(b, gid);
    b.insert(b.end(), args.begin(), args.end());
}

} // namespace

// The record holds the flags of all points, then all x deltas, then all y deltas. A flag decides
// how many bytes its point takes in the later two runs, so one flag misread shifts everything
// behind it, and the checks on the last point catch that.
TEST(TtGlyf, FlagRepeatAndDeltas)
{
    // ON_CURVE | X_SHORT | REPEAT, repeat 2: three points, x bytes 5 -> -5.
    Bytes b = simple(3, {0x0B, 2}, {5, 5, 5}, {0, 1, 0, 2, 0xFF, 0xFF});
    Glyph g(b);
    ASSERT_EQ(g.status, 0);
    ASSERT_EQ(g.s()->Points.numberOfPoints, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.s()->Points.pPnt[i].flags, 0x0B);
        EXPECT_EQ(g.s()->Points.pPnt[i].xoff, -5);
    }
    // The y deltas have neither the short nor the same bit, so each is a signed word: 00 01, 00 02
    // and FF FF give 1, 2 and -1.
    EXPECT_EQ(g.s()->Points.pPnt[2].yoff, -1);
    EXPECT_EQ(g.s()->Contours.numberOfContours, 1);
    EXPECT_EQ(g.s()->Contours.pCnt[0].first, 0);
    EXPECT_EQ(g.s()->Contours.pCnt[0].last, 2);
    // With X_SAME_OR_POSITIVE the bytes are positive.
    Glyph p(simple(3, {0x1B, 2}, {5, 5, 5}, {0, 1, 0, 2, 0, 3}));
    ASSERT_EQ(p.status, 0);
    // 0x1B is 0x0B with bit 0x10 added. For a one-byte delta that bit is the sign, so the same
    // byte 5 now reads as +5.
    EXPECT_EQ(p.s()->Points.pPnt[1].xoff, 5);
    // X_SAME_OR_POSITIVE without X_SHORT: delta 0, no byte.
    Glyph z(simple(2, {0x11, 0x01}, {0x01, 0x00}, {0, 7, 0, 8}));
    ASSERT_EQ(z.status, 0);
    EXPECT_EQ(z.s()->Points.pPnt[0].xoff, 0);
    // The first point used no x byte, so the bytes 01 00 belong to the second one, whose flag 0x01
    // asks for a word: 256.
    EXPECT_EQ(z.s()->Points.pPnt[1].xoff, 256);
    EXPECT_EQ(z.s()->Points.pPnt[1].yoff, 8);
    // A repeat count running past the point count fills only to the last point.
    Glyph r(simple(2, {0x09, 10}, {0, 1, 0, 2}, {0, 3, 0, 4}));
    ASSERT_EQ(r.status, 0);
    // Flag 0x09 with count 10 describes 11 flags for 2 points. The x words follow right after the
    // count byte, so the second point must read 2 and 4; filling all 11 would write past the two
    // points.
    EXPECT_EQ(r.s()->Points.pPnt[1].flags, 0x09);
    EXPECT_EQ(r.s()->Points.pPnt[1].xoff, 2);
    EXPECT_EQ(r.s()->Points.pPnt[1].yoff, 4);
}

TEST(TtGlyf, ZeroContoursKeepInstructions)
{
    // With no contours there are no end points, and the instruction length comes straight after
    // the 10-byte header. The parser must still read it rather than treat the glyph as empty.
    Bytes b = header(0);
    w16(b, 2);
    b.push_back(0xB0);
    b.push_back(0x07);
    Glyph g(b);
    ASSERT_EQ(g.status, 0);
    EXPECT_EQ(g.s()->Points.numberOfPoints, 0);
    ASSERT_EQ(g.s()->Instructions.numberOfInstructions, 2);
    EXPECT_EQ(g.s()->Instructions.pInstructions[1], 0x07);
}

TEST(TtGlyf, Composites)
{
    // One component with WE_HAVE_A_SCALE 0x2000.
    Bytes a = header(-1);
    // The argument bytes are signed: 0xFF is -1 and 0x02 is 2. The scale is a 2.14 fixed-point
    // number, so 0x2000 is 8192 / 16384 = 0.5, and the one value serves for both xscale and
    // yscale.
    part(a, WE_HAVE_A_SCALE | ARGS_ARE_XY_VALUES, 7, {0xFF, 0x02, 0x20, 0x00});
    Glyph g(a);
    ASSERT_EQ(g.status, 0);
    ASSERT_EQ(g.c()->numberOfParts, 1);
    const SfntGlyphPart &p = g.c()->pGlyphPart[0];
    EXPECT_EQ(p.glyphindex, 7);
    EXPECT_EQ(p.xscale, 0x2000);
    EXPECT_EQ(p.yscale, 0x2000);
    EXPECT_EQ(p.scale01, 0);
    EXPECT_EQ(p.scale10, 0);
    float m11, m12, m21, m22, dx, dy;
    EXPECT_EQ(ttglyfGetPartMatrix(&p, &m11, &m12, &m21, &m22, &dx, &dy), 0);
    EXPECT_FLOAT_EQ(m11, 0.5f);
    EXPECT_FLOAT_EQ(m12, 0);
    EXPECT_FLOAT_EQ(m21, 0);
    EXPECT_FLOAT_EQ(m22, 0.5f);
    EXPECT_FLOAT_EQ(dx, -1);
    EXPECT_FLOAT_EQ(dy, 2);
    // Without ARGS_ARE_XY_VALUES the two arguments are point numbers to be matched, not a
    // distance, so they must not come out as an offset. The four null pointers show that a caller
    // may ask for the offset alone.
    SfntGlyphPart q = p;
    q.flags &= ~ARGS_ARE_XY_VALUES;
    ttglyfGetPartMatrix(&q, nullptr, nullptr, nullptr, nullptr, &dx, &dy);
    EXPECT_FLOAT_EQ(dx, 0);
    EXPECT_FLOAT_EQ(dy, 0);
    // A null part yields the identity matrix, so m11 and m22 turn from 0.5 to 1.
    ttglyfGetPartMatrix(nullptr, &m11, &m12, &m21, &m22, &dx, &dy);
    EXPECT_FLOAT_EQ(m11, 1);
    EXPECT_FLOAT_EQ(m22, 1);

    // Three components; WE_HAVE_INSTRUCTIONS on the middle one only; count 3.
    Bytes b = header(-1);
    part(b, MORE_COMPONENTS | ARG_1_AND_2_ARE_WORDS | ARGS_ARE_XY_VALUES, 1, {0x01, 0x00, 0xFF, 0x00});
    part(b, MORE_COMPONENTS | WE_HAVE_INSTRUCTIONS | WE_HAVE_AN_X_AND_Y_SCALE, 2, {3, 4, 0x40, 0, 0x20, 0});
    // The two-by-two follows the argument bytes in the order xscale, scale01, scale10, yscale;
    // 0xC000 is negative as a signed word, -0x4000 or -1.0. This last part lacks
    // WE_HAVE_INSTRUCTIONS, so the parser has to remember the flag from the middle part to find
    // the instructions after it.
    part(b, WE_HAVE_A_TWO_BY_TWO, 3, {0, 0, 0x40, 0, 0x10, 0, 0x08, 0, 0xC0, 0});
    w16(b, 3);
    // Three instruction bytes match the count; the fourth byte is padding that brings the record
    // to 48 bytes and must not be counted.
    b.insert(b.end(), {0x20, 0x21, 0x22, 0});
    Glyph c(b);
    ASSERT_EQ(c.status, 0);
    ASSERT_EQ(c.c()->numberOfParts, 3);
    EXPECT_EQ(c.c()->pGlyphPart[0].argument1, 256);
    EXPECT_EQ(c.c()->pGlyphPart[0].argument2, -256);
    // This part has no scale flag, and the model fills in 0x4000, which is 1.0, so that readers
    // need no special case for a missing scale.
    EXPECT_EQ(c.c()->pGlyphPart[0].xscale, 0x4000);
    EXPECT_EQ(c.c()->pGlyphPart[1].xscale, 0x4000);
    EXPECT_EQ(c.c()->pGlyphPart[1].yscale, 0x2000);
    EXPECT_EQ(c.c()->pGlyphPart[2].scale01, 0x1000);
    EXPECT_EQ(c.c()->pGlyphPart[2].scale10, 0x0800);
    EXPECT_EQ(c.c()->pGlyphPart[2].yscale, -0x4000);
    ASSERT_EQ(c.c()->Instructions.numberOfInstructions, 3);
    EXPECT_EQ(memcmp(c.c()->Instructions.pInstructions, "\x20\x21\x22", 3), 0);

    // Raw accessors on the same record.
    uint32_t len = (uint32_t)b.size();
    EXPECT_EQ(SfntGetExtGlyphNumberOfContours(b.data(), len), -1);
    EXPECT_EQ(SfntGetExtGlyphNumberOfPoints(b.data(), len), 0);
    uint16_t n = 0;
    const uint8_t *ins = SfntGetExtGlyphInstructions(b.data(), len, &n);
    EXPECT_EQ(n, 3);
    // The instructions sit 4 bytes before the end: three of their own and the padding byte. The
    // accessor returns a pointer into the caller's record, not a copy.
    EXPECT_EQ(ins, b.data() + len - 4);
    const uint8_t *p0 = SfntGetExtGlyphPartPtr(b.data(), len, 0);
    const uint8_t *p2 = SfntGetExtGlyphPartPtr(b.data(), len, 2);
    EXPECT_EQ(SfntGetExtGlyphPartGID(p0), 1);
    EXPECT_EQ(SfntGetExtGlyphPartGID(p2), 3);
    EXPECT_EQ(SfntGetExtGlyphNextPart(b.data(), len, p0), SfntGetExtGlyphPartPtr(b.data(), len, 1));
    // The walk ends at the part without MORE_COMPONENTS. The count and instruction bytes behind it
    // must not be taken for another part.
    EXPECT_EQ(SfntGetExtGlyphNextPart(b.data(), len, p2), nullptr);
    EXPECT_EQ(SfntGetExtGlyphPartPtr(b.data(), len, 3), nullptr);
    EXPECT_EQ(SfntGetExtGlyphPartByGid(b.data(), len, 2), SfntGetExtGlyphPartPtr(b.data(), len, 1));
    EXPECT_EQ(SfntGetExtGlyphPartByGid(b.data(), len, 9), nullptr);
    // The glyph number is overwritten in the record itself and keeps its width, so the length and
    // the part pointers fetched before stay valid.
    EXPECT_EQ(SfntSetExtGlyphPartGid(b.data(), len, 1, 44), 0);
    EXPECT_EQ(SfntGetExtGlyphPartGID(SfntGetExtGlyphPartPtr(b.data(), len, 1)), 44);
    EXPECT_EQ(SfntSetExtGlyphPartGid(b.data(), len, 5, 44), TT_SYNTAX_ERR);
    // A simple glyph has no parts, so even index 0 is refused.
    Bytes s = simple(1, {1}, {0, 0}, {0, 0});
    EXPECT_EQ(SfntSetExtGlyphPartGid(s.data(), (uint32_t)s.size(), 0, 1), TT_SYNTAX_ERR);
    int32_t x0, y0, x1, y1;
    SfntGetExtGlyphBBox(b.data(), len, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x1, 100);
    // A null record gives a zero box instead of leaving the 100 of the call before in x1.
    SfntGetExtGlyphBBox(nullptr, 0, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x1, 0);
}

TEST(TtGlyf, RemovingInstructions)
{
    // A composite of length 30 whose 4 instruction bytes end at byte 30.
    Bytes b = header(-1);
    part(b, MORE_COMPONENTS | WE_HAVE_INSTRUCTIONS | ARG_1_AND_2_ARE_WORDS, 1, {0, 0, 0, 0});
    part(b, WE_HAVE_INSTRUCTIONS, 2, {0, 0});
    w16(b, 4);
    b.insert(b.end(), {1, 2, 3, 4});
    // The size is 10 for the header, 8 for the first part with its word arguments, 6 for the
    // second, 2 for the count and 4 for the instructions.
    ASSERT_EQ(b.size(), 30u);
    uint32_t len = 30;
    EXPECT_EQ(SfntRemoveExtGlyphInstructions(b.data(), &len), 0);
    // The count word goes together with the 4 bytes it counts: 30 - 2 - 4 = 24. In a composite the
    // flags say whether a count exists at all, whereas a simple glyph keeps its count word.
    EXPECT_EQ(len, 24u);
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(SfntGetExtGlyphPartPtr(b.data(), len, i)[1] & WE_HAVE_INSTRUCTIONS);
    // Only the first 24 bytes are parsed again, so the shortened record has to stand on its own
    // without the old tail.
    Glyph g(Bytes(b.begin(), b.begin() + len));
    ASSERT_EQ(g.status, 0);
    EXPECT_EQ(g.c()->Instructions.numberOfInstructions, 0);

    // Simple glyph: 3 instruction bytes go, the count word becomes 0, padded to even.
    Bytes s = simple(1, {0x01}, {0, 5}, {0, 6}, {0xB0, 1, 0x20});
    uint32_t sl = (uint32_t)s.size();
    ASSERT_EQ(sl, 22u);
    EXPECT_EQ(SfntRemoveExtGlyphInstructions(s.data(), &sl), 0);
    EXPECT_EQ(sl, 20u); // 19 bytes plus one zero byte
    EXPECT_EQ(s[19], 0);
    Glyph h(Bytes(s.begin(), s.begin() + sl));
    ASSERT_EQ(h.status, 0);
    // Flags and coordinates moved up by 3 bytes. Reading the delta 5 again shows that they landed
    // right behind the zeroed count word.
    EXPECT_EQ(h.s()->Points.pPnt[0].xoff, 5);
    EXPECT_EQ(h.s()->Instructions.numberOfInstructions, 0);

    // Instructions reaching past the length: 7006, nothing changes.
    Bytes t = simple(1, {0x01}, {0, 5}, {0, 6}, {0xB0, 1, 0x20});
    Bytes copy = t;
    // 14 bytes end just after the count word, which still promises 3 instruction bytes. The
    // refusal must come before anything is moved, so that the caller keeps a usable record and its
    // old length.
    uint32_t tl = 14;
    EXPECT_EQ(SfntRemoveExtGlyphInstructions(t.data(), &tl), TT_SYNTAX_ERR);
    EXPECT_EQ(tl, 14u);
    EXPECT_EQ(t, copy);
    // Length 0 and a null record count as nothing to remove and return 0, not an error.
    uint32_t zero = 0;
    EXPECT_EQ(SfntRemoveExtGlyphInstructions(t.data(), &zero), 0);
    EXPECT_EQ(SfntRemoveExtGlyphInstructions(nullptr, &tl), 0);
}

TEST(TtGlyf, Mnemonics)
{
    SfntInstructionList l = {};
    uint8_t bytes[] = {0x40, 0x02, 0x0A, 0x14, 0xB8, 0x01, 0x02, 0x20, 0x41, 0x01, 0xFF, 0xFE, 0x28};
    l.numberOfInstructions = sizeof bytes;
    // The bytes are put on the heap because SfntFreeIntGlyphInstrList takes the list over at the
    // end and clears both pointers.
    l.pInstructions = static_cast<uint8_t *>(malloc(sizeof bytes));
    memcpy(l.pInstructions, bytes, sizeof bytes);
    ASSERT_EQ(SfntMakeInstructionMnemonics(&l), 0);
    // There is one line per byte, so that a line's index is the byte's offset. Data bytes are not
    // opcodes: 0x0A after NPUSHB is the value 10. Both bytes of a word show the whole value, 0x01
    // 0x02 as 258 and 0xFF 0xFE as -2. The texts are compared character for character, so a change
    // of wording in the library has to be made here too.
    std::vector<std::string> want = {"instruction NPUSHB[2]",
                                     "push count parameter 2",
                                     "data byte 10",
                                     "data byte 20",
                                     "instruction PUSHW[000]",
                                     "high byte of data word 258",
                                     "low byte of data word 258",
                                     "instruction DUP[]",
                                     "instruction NPUSHW[1]",
                                     "push count parameter 1",
                                     "high byte of data word -2",
                                     "low byte of data word -2",
                                     "instruction UNKOWN: 0x28"};
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(l.pMnemonics[i], want[i]) << i;
    // Rebuilding replaces the lines; a truncated push labels what is there.
    l.numberOfInstructions = 3;
    // The first 3 bytes are NPUSHB, its count 2 and a single data byte. The second data byte lies
    // past the list and must not be labelled.
    ASSERT_EQ(SfntMakeInstructionMnemonics(&l), 0);
    EXPECT_STREQ(l.pMnemonics[2], "data byte 10");
    l.pInstructions[1] = 0x00; // NPUSHB[0]: the count byte is an instruction byte nobody names
    ASSERT_EQ(SfntMakeInstructionMnemonics(&l), 0);
    EXPECT_STREQ(l.pMnemonics[1], "unidentified instruction byte");
    // A push count of 0 leaves no data, so the byte 0x0A, labelled as data 10 a moment ago, is now
    // read as an opcode.
    EXPECT_STREQ(l.pMnemonics[2], "instruction SPVFS[]");
    SfntFreeIntGlyphInstrList(&l);
    EXPECT_EQ(l.pMnemonics, nullptr);
    EXPECT_EQ(l.pInstructions, nullptr);
    SfntInstructionList empty = {};
    EXPECT_EQ(SfntMakeInstructionMnemonics(&empty), 0);
    EXPECT_EQ(empty.pMnemonics, nullptr);
}

TEST(TtGlyf, MalformedRecords)
{
    // Every cut of valid records fails cleanly or parses; none reads outside.
    Bytes s = simple(3, {0x0B, 2}, {5, 5, 5}, {0, 1, 0, 2, 0xFF, 0xFF}, {0xB0, 1});
    Bytes c = header(-1);
    part(c, MORE_COMPONENTS | WE_HAVE_INSTRUCTIONS | WE_HAVE_A_TWO_BY_TWO, 1, {0, 0, 1, 0, 2, 0, 3, 0, 4, 0});
    part(c, ARG_1_AND_2_ARE_WORDS, 2, {0, 0, 0, 0});
    // The count stands after the second part although the first one carries the flag. The whole
    // record is 36 bytes, and a cut at any point loses something the parser needs.
    w16(c, 2);
    c.insert(c.end(), {0x20, 0x21});
    for (const Bytes *full : {&s, &c}) {
        for (size_t n = 0; n < full->size(); ++n) {
            Bytes cut(full->begin(), full->begin() + n);
            // A block of exactly n bytes lets a memory checker report a read of even one byte too
            // many. For n = 0 one byte is requested, because malloc(0) may return null and the
            // case wanted is a valid pointer with length 0.
            uint8_t *heap = static_cast<uint8_t *>(malloc(n ? n : 1));
            if (n)
                memcpy(heap, cut.data(), n);
            SfntGlyph *g = nullptr;
            int16_t st = SfntExtIntSingleGlyph(heap, (uint32_t)n, &g);
            if (n == 0) {
                // An empty record is a legal glyph without an outline, so it is the one cut that
                // succeeds.
                EXPECT_EQ(st, 0);
            } else {
                EXPECT_EQ(st, TT_SYNTAX_ERR) << n;
                EXPECT_EQ(g, nullptr);
            }
            // After a failed parse g is null, so this call also shows that freeing nothing is
            // accepted.
            SfntFreeIntSingleGlyph(&g);
            uint16_t k;
            // The results of the raw accessors are not compared; the calls only have to stay
            // inside the block. The loop asks for a third part, which neither record has. The
            // removal comes last because it may rewrite the bytes.
            SfntGetExtGlyphInstructions(heap, (uint32_t)n, &k);
            SfntGetExtGlyphNumberOfPoints(heap, (uint32_t)n);
            for (uint32_t i = 0; i < 3; ++i)
                SfntGetExtGlyphPartPtr(heap, (uint32_t)n, i);
            uint32_t l = (uint32_t)n;
            SfntRemoveExtGlyphInstructions(heap, &l);
            free(heap);
        }
        SfntGlyph *g = nullptr;
        EXPECT_EQ(SfntExtIntSingleGlyph(full->data(), (uint32_t)full->size(), &g), 0);
        SfntFreeIntSingleGlyph(&g);
    }
    // End points that go back.
    Bytes back = header(2);
    // End points 3 and 1 are out of order. The 20 filler bytes 0x31 are flags that need no
    // coordinate bytes, so the record is long enough for four points and only the order can be the
    // cause of the failure.
    w16(back, 3);
    w16(back, 1);
    w16(back, 0);
    back.insert(back.end(), 20, 0x31);
    Glyph g(back);
    EXPECT_EQ(g.status, TT_SYNTAX_ERR);
    EXPECT_EQ(g.g.glyphData, nullptr);
    EXPECT_EQ(SfntExtIntSingleGlyph(s.data(), (uint32_t)s.size(), nullptr), TT_SYNTAX_ERR);
    EXPECT_EQ(ttglyfInit(nullptr, s.data(), 4), TT_SYNTAX_ERR);
}

TEST(TtGlyf, StatisticsAndSelfReference)
{
    // glyf: 0 simple (2 contours, 5 points), 1 composite of 0 and 0,
    // 2 composite of 1 and itself, 3 empty.
    Bytes g0 = header(2, -10, -20, 30, 40);
    w16(g0, 1);
    w16(g0, 4);
    w16(g0, 0);
    g0.insert(g0.end(), {0x31, 0x31, 0x31, 0x31, 0x31});
    Bytes g1 = header(-1);
    part(g1, MORE_COMPONENTS, 0, {0, 0});
    part(g1, WE_HAVE_INSTRUCTIONS, 0, {0, 0});
    w16(g1, 2);
    g1.insert(g1.end(), {0x20, 0x21});
    Bytes g2 = header(-1, 1, 2, 3, 4);
    part(g2, MORE_COMPONENTS, 1, {0, 0});
    part(g2, 0, 2, {0, 0});
    Bytes glyf;
    std::vector<uint32_t> loca;
    for (const Bytes *b : {&g0, &g1, &g2}) {
        loca.push_back((uint32_t)glyf.size());
        glyf.insert(glyf.end(), b->begin(), b->end());
    }
    // The table needs one more offset than there are glyphs. The offsets are 0, 21, 47, 69, 69:
    // glyph 3 begins and ends at 69 and is therefore empty.
    loca.push_back((uint32_t)glyf.size());
    loca.push_back((uint32_t)glyf.size());
    uint32_t nloc = (uint32_t)loca.size();

    SfntGlyphStat st = {};
    EXPECT_NE(SfntGetExtGlyphStatInfo(glyf.data(), (uint32_t)glyf.size(), loca.data(), nloc, 1, nullptr, &st),
              nullptr);
    // Glyph 1 uses glyph 0 twice, and each use counts: 2 * 2 contours and 2 * 5 points. The level
    // below the top glyph makes recursion 1.
    EXPECT_EQ(st.numContours, 4);
    EXPECT_EQ(st.numPoints, 10);
    EXPECT_EQ(st.numComponents, 2);
    EXPECT_EQ(st.recursion, 1);
    EXPECT_EQ(st.numInstructions, 2);

    // One counter per glyph, and there is one glyph less than there are offsets.
    std::vector<int32_t> ref(nloc - 1, 0);
    st = {};
    SfntGetExtGlyphStatInfo(glyf.data(), (uint32_t)glyf.size(), loca.data(), nloc, 2, ref.data(), &st);
    // The box is that of glyph 2's own header, not a union over its components; glyph 0 would
    // bring an xMax of 30.
    EXPECT_EQ(st.xMax, 3);
    EXPECT_EQ(st.recursion, 2);
    EXPECT_EQ(st.numComponents, 1); // the self reference is not counted
    // Contours are summed down to glyph 0, 2 + 2, while the component count above covers glyph 2's
    // own list and leaves out the two parts of glyph 1.
    EXPECT_EQ(st.numContours, 4);
    EXPECT_EQ(ref[2], 1); // glyph 2 references itself
    EXPECT_EQ(ref[0], 0);
    EXPECT_EQ(ref[1], 0);
    // Without counters the cycle is cut as well.
    st = {};
    SfntGetExtGlyphStatInfo(glyf.data(), (uint32_t)glyf.size(), loca.data(), nloc, 2, nullptr, &st);
    EXPECT_EQ(st.recursion, 2);
    // Absent glyphs.
    st = {};
    EXPECT_EQ(SfntGetExtGlyphStatInfo(glyf.data(), (uint32_t)glyf.size(), loca.data(), nloc, 3, nullptr, &st),
              nullptr);
    EXPECT_EQ(st.xMax, 0);
    uint32_t len;
    EXPECT_EQ(SfntGetExtGlyphByGid(glyf.data(), (uint32_t)glyf.size(), loca.data(), nloc, 9, &len), nullptr);
    std::vector<uint32_t> bad = loca;
    bad[1] = (uint32_t)glyf.size() + 4; // past glyf
    EXPECT_EQ(SfntGetExtGlyphByGid(glyf.data(), (uint32_t)glyf.size(), bad.data(), nloc, 0, &len), nullptr);
    bad = loca;
    // Glyph 1 would run from 21 to 0. Subtracting the unsigned offsets would give a huge length,
    // so the order has to be checked first.
    bad[2] = 0; // glyph 1 reversed
    EXPECT_EQ(SfntGetExtGlyphByGid(glyf.data(), (uint32_t)glyf.size(), bad.data(), nloc, 1, &len), nullptr);
    EXPECT_EQ(SfntGetExtGlyphByGid(glyf.data(), (uint32_t)glyf.size(), loca.data(), nloc, 1, &len),
              glyf.data() + g0.size());
    EXPECT_EQ(len, g1.size());
}

namespace {

Bytes be16s(const std::vector<uint32_t> &v)
{
    // Keeps the low 16 bits of each value, so callers pass short loca entries, which are half the
    // byte offset.
    Bytes b;
    for (uint32_t x : v)
        w16(b, (int)x);
    return b;
}

Bytes be32s(const std::vector<uint32_t> &v)
{
    Bytes b;
    // The shifts 24, 16, 8, 0 put the highest byte first: 0x10000 becomes 00 01 00 00.
    for (uint32_t x : v)
        for (int s = 24; s >= 0; s -= 8)
            b.push_back((uint8_t)(x >> s));
    return b;
}

} // namespace

TEST(TtLoca, VerifyDetectReadWrite)
{
    uint32_t n = 99;
    Bytes s8 = be16s({0, 5, 10, 0});
    EXPECT_EQ(SfntLocaVerifyExtOffsets(s8.data(), 8, 0, &n), 0);
    // The last 0 of this 8-byte table is taken as padding, which leaves the offsets 0, 5, 10 and
    // so 2 glyphs. In the 6-byte table below a closing 0 is an error, and the count is reset to 0
    // instead of keeping the old 2.
    EXPECT_EQ(n, 2u);
    Bytes s6 = be16s({0, 5, 0});
    EXPECT_EQ(SfntLocaVerifyExtOffsets(s6.data(), 6, 0, &n), TT_SYNTAX_ERR);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(SfntLocaVerifyExtOffsets(s6.data(), 5, 0, &n), TT_SYNTAX_ERR);
    // Two bytes hold one short offset, and a glyph needs two, a start and an end.
    EXPECT_EQ(SfntLocaVerifyExtOffsets(s6.data(), 2, 0, &n), TT_SYNTAX_ERR);
    EXPECT_EQ(SfntLocaVerifyExtOffsets(s6.data(), 6, 2, &n), TT_SYNTAX_ERR);
    EXPECT_EQ(SfntLocaVerifyExtOffsets(nullptr, 6, 0, &n), TT_SYNTAX_ERR);

    // Long 0, 40, 80, 0: accepted with the last glyph empty; the raw bytes stay.
    Bytes l = be32s({0, 40, 80, 0});
    Bytes copy = l;
    EXPECT_EQ(SfntLocaVerifyExtOffsets(l.data(), 16, 1, &n), 0);
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(l, copy);
    SfntLocaTable t;
    EXPECT_EQ(ttlocaInit(&t, l.data(), 16, 1), 0);
    EXPECT_EQ(t.numLocations, 4u);
    // The offset that falls back to 0 is raised to the one before it, 80, in the model only. The
    // table bytes belong to the caller and are compared again afterwards.
    EXPECT_EQ(t.locations[3], 80u);
    EXPECT_EQ(l, copy);
    ttlocaExit(&t);
    EXPECT_EQ(t.locations, nullptr);

    // Detection: short unless the short reading fails.
    int16_t fmt = 9;
    EXPECT_EQ(SfntLocaEvalExtFormat(s8.data(), 8, &n, &fmt), 0);
    EXPECT_EQ(fmt, 0);
    Bytes l2 = be32s({0, 0x10000, 0x20000});
    // Read as shorts these bytes are 0, 0, 1, 0, 2, 0, which falls from 1 to 0, so the short
    // reading fails and the long one gives 2 glyphs.
    EXPECT_EQ(SfntLocaEvalExtFormat(l2.data(), 12, &n, &fmt), 0);
    EXPECT_EQ(fmt, 1);
    EXPECT_EQ(n, 2u);
    // More than 65,536 short entries: the long reading decides.
    std::vector<uint32_t> many;
    for (uint32_t i = 0; i < 40000; ++i)
        many.push_back(4 * i);
    Bytes big = be32s(many); // 80,000 short entries, not ascending as shorts
    EXPECT_EQ(SfntLocaEvalExtFormat(big.data(), (uint32_t)big.size(), &n, &fmt), 0);
    EXPECT_EQ(fmt, 1);
    EXPECT_EQ(n, 39999u);
    Bytes zeros(2 * 70000, 0);
    EXPECT_EQ(SfntLocaVerifyExtOffsets(zeros.data(), (uint32_t)zeros.size(), 0, &n), TT_LOCA_NUMGLYPHS_WARNING);
    // 70,000 short entries are more than a font can use, as a glyph number has 16 bits. The result
    // is cut to 65,535 glyphs with 65,536 offsets and reported as a warning, and SfntExtIntLoca
    // still returns a model with it.
    EXPECT_EQ(n, 65535u);
    SfntLocaTable *pt = nullptr;
    EXPECT_EQ(SfntExtIntLoca(zeros.data(), (uint32_t)zeros.size(), 0, &pt), TT_LOCA_NUMGLYPHS_WARNING);
    ASSERT_NE(pt, nullptr);
    EXPECT_EQ(pt->numLocations, 65536u);
    SfntFreeIntLoca(&pt);
    EXPECT_EQ(SfntExtIntLoca(s6.data(), 6, 0, &pt), TT_SYNTAX_ERR);
    EXPECT_EQ(pt, nullptr);
    EXPECT_EQ(SfntExtIntLoca(s6.data(), 6, 0, nullptr), TT_SYNTAX_ERR);

    // Choice of format for writing.
    uint32_t a[] = {0, 2, 131070}, b[] = {0, 3}, c[] = {0, 131072};
    // The short format stores half the offset in 16 bits. 131070 / 2 = 65535 just fits, 3 is odd
    // and cannot be halved, and 131072 / 2 = 65536 is one too large, so the last two need the long
    // format.
    SfntLocaTable m = {3, a, 0};
    EXPECT_EQ(SfntLocaEvalIntFormat(&m), 0);
    m = {2, b, 0};
    EXPECT_EQ(SfntLocaEvalIntFormat(&m), 1);
    m = {2, c, 0};
    EXPECT_EQ(SfntLocaEvalIntFormat(&m), 1);

    uint32_t w[] = {0, 10, 20};
    m = {3, w, 0};
    uint8_t *out = nullptr;
    uint32_t olen = 0;
    ASSERT_EQ(SfntIntExtLoca(&m, &out, &olen), 0);
    EXPECT_EQ(olen, 6u);
    // The reported length is 6, but 8 bytes are compared: the buffer is filled up with zeros to a
    // multiple of 4. The offsets 10 and 20 appear halved as 5 and 0x0A.
    EXPECT_EQ(memcmp(out, "\x00\x00\x00\x05\x00\x0A\x00\x00", 8), 0);
    free(out);
    m.format = 1; // a long model stays long
    ASSERT_EQ(SfntIntExtLoca(&m, &out, &olen), 0);
    EXPECT_EQ(olen, 12u);
    EXPECT_EQ(memcmp(out, "\0\0\0\0\0\0\0\x0A\0\0\0\x14", 12), 0);
    free(out);
}

namespace {

// The library's view of every glyph in the layout of tests/tools/glyf_dump.py.
std::vector<std::string> describe(SfntDataPtr f, const SfntLocaTable &loca)
{
    SfntDirEntryPtr glyf = nullptr;
    EXPECT_TRUE(SfntGetTabPtr(f, tagOf("glyf"), &glyf));
    std::vector<std::string> lines;
    // Adding 1 on the left keeps the test right for an empty table, where numLocations - 1 would
    // wrap round to a huge unsigned number.
    for (uint32_t gid = 0; gid + 1 < loca.numLocations; ++gid) {
        uint32_t len = 0;
        const uint8_t *rec =
            SfntGetExtGlyphByGid(glyf->ExtTable, glyf->length, loca.locations, loca.numLocations, gid, &len);
        if (!rec) {
            lines.push_back("E");
            continue;
        }
        SfntGlyph g;
        EXPECT_EQ(ttglyfInit(&g, rec, len), 0) << gid;
        std::ostringstream o;
        const SfntInstructionList *il;
        if (g.glyphHeader.numberOfContours >= 0) {
            const SfntSimpleGlyph *s = static_cast<const SfntSimpleGlyph *>(g.glyphData);
            o << "S";
            for (uint32_t i = 0; i < s->Contours.numberOfContours; ++i)
                o << " " << s->Contours.pCnt[i].last;
            o << " |";
            // The model keeps deltas, while the dump has absolute positions. The sums run on
            // across contours and are not reset at an end point.
            int x = 0, y = 0;
            for (uint32_t i = 0; i < s->Points.numberOfPoints; ++i) {
                x += s->Points.pPnt[i].xoff;
                y += s->Points.pPnt[i].yoff;
                o << " " << x << "," << y << "," << (s->Points.pPnt[i].flags & 1);
            }
            il = &s->Instructions;
        } else {
            const SfntCompGlyph *c = static_cast<const SfntCompGlyph *>(g.glyphData);
            o << "C";
            for (uint32_t i = 0; i < c->numberOfParts; ++i) {
                const SfntGlyphPart &p = c->pGlyphPart[i];
                bool xy = p.flags & ARGS_ARE_XY_VALUES;
                bool words = p.flags & ARG_1_AND_2_ARE_WORDS;
                // Offsets are signed, but point numbers are not, and the model holds both in the
                // same signed fields. A point number 200 given as a byte may be stored as -56; the
                // cast to uint8_t turns it back into 200.
                int a1 = xy ? p.argument1 : words ? (uint16_t)p.argument1 : (uint8_t)p.argument1;
                int a2 = xy ? p.argument2 : words ? (uint16_t)p.argument2 : (uint8_t)p.argument2;
                o << " " << p.glyphindex << "," << (p.flags & 0x1E14) << "," << (xy ? 1 : 0) << "," << a1 << ","
                  << a2 << "," << p.xscale << "," << p.scale01 << "," << p.scale10 << "," << p.yscale;
            }
            il = &c->Instructions;
        }
        o << " | ";
        static const char hex[] = "0123456789abcdef";
        for (uint32_t i = 0; i < il->numberOfInstructions; ++i)
            o << hex[il->pInstructions[i] >> 4] << hex[il->pInstructions[i] & 15];
        lines.push_back(o.str());
        ttglyfExit(&g);
    }
    return lines;
}

} // namespace

// Every glyph parses as fontTools reads it, and loca is written back unchanged.
TEST(TtGlyf, RealFontsAgreeWithFontTools)
{
    std::string dir = tempDir();
    for (const char *name : {"DejaVuSans.ttf", "DejaVuSans-ExtraLight.ttf", "DejaVuSerif-BoldItalic.ttf"}) {
        SCOPED_TRACE(name);
        std::string path = fontPath(name);
        ASSERT_FALSE(path.empty());
        std::string dump = dir + "/" + name + ".txt";
        std::string script = std::string(VELMO_TEST_TOOLS) + "/glyf_dump.py";
        ASSERT_EQ(runCommand(velmotest::fontToolsPython() + " '" + script + "' '" + path + "' '" + dump + "'"), 0);
        std::vector<std::string> want;
        std::istringstream in(readFile(dump));
        for (std::string line; std::getline(in, line);)
            want.push_back(line);

        SfntDataPtr f = nullptr;
        ASSERT_EQ(SfntRead(&f, path.c_str()), 0);
        SfntDirEntryPtr head = nullptr, loca = nullptr;
        ASSERT_TRUE(SfntGetTabPtr(f, tagOf("head"), &head));
        ASSERT_TRUE(SfntGetTabPtr(f, tagOf("loca"), &loca));
        // Offset 50 of the head table is indexToLocFormat: 0 for short offsets, 1 for long ones.
        // The loca table itself does not say which it uses.
        int16_t format = char2ToInt16(head->ExtTable + 50);
        SfntLocaTable model;
        ASSERT_EQ(ttlocaInit(&model, loca->ExtTable, loca->length, format), 0);
        EXPECT_EQ(model.numLocations, f->globals->numGlyphs + 1u);
        int16_t detected = -1;
        uint32_t n = 0;
        EXPECT_EQ(SfntLocaEvalExtFormat(loca->ExtTable, loca->length, &n, &detected), 0);
        // Only the short case is compared. Detection tries the short reading first, so a long
        // table could also pass as short, for example when all its offsets are 0.
        if (format == 0) {
            EXPECT_EQ(detected, 0);
        }
        std::vector<std::string> got = describe(f, model);
        // The sizes must agree before the loop, which indexes want by the positions of got. It
        // stops after five differences to keep the output readable.
        ASSERT_EQ(got.size(), want.size());
        int bad = 0;
        for (size_t i = 0; i < got.size() && bad < 5; ++i)
            if (got[i] != want[i]) {
                ADD_FAILURE() << "glyph " << i << "\n ours: " << got[i] << "\n fontTools: " << want[i];
                ++bad;
            }

        uint8_t *out = nullptr;
        uint32_t olen = 0;
        ASSERT_EQ(SfntIntExtLoca(&model, &out, &olen), 0);
        // Writing must not switch the format, or loca would no longer match the format word in the
        // font's head table.
        EXPECT_EQ(model.format, format);
        ASSERT_EQ(olen, loca->length);
        EXPECT_EQ(memcmp(out, loca->ExtTable, olen), 0);
        free(out);
        ttlocaExit(&model);
        SfntDispos(&f);
    }
}

// Real glyph records with random bytes overwritten parse with a status and
// no read outside the record.
TEST(TtGlyf, DamagedRealGlyphs)
{
    GlyfTables tabs(fontPath("DejaVuSans.ttf"));
    ASSERT_TRUE(tabs.ok);
    // A fixed start value gives the same damage in each run, so a failure can be repeated.
    unsigned seed = 99;
    int errors = 0;
    for (uint32_t gid = 0; gid < tabs.numGlyphs(); gid += 7) {
        uint32_t len = 0;
        const uint8_t *rec = tabs.glyph(gid, &len);
        if (!rec)
            continue;
        uint8_t *copy = static_cast<uint8_t *>(malloc(len));
        memcpy(copy, rec, len);
        for (int k = 0; k < 3; ++k) {
            seed = seed * 1103515245u + 12345u;
            // The position comes from the bits above the lowest 8, because the low bits of such a
            // generator repeat after few steps; the new value is the top byte. One position may be
            // hit twice.
            copy[(seed >> 8) % len] = (uint8_t)(seed >> 24);
        }
        SfntGlyph *g = nullptr;
        if (SfntExtIntSingleGlyph(copy, len, &g))
            ++errors;
        // The sign of the contour count tells which type glyphData points to. A damaged count byte
        // can turn a simple glyph into a composite, so the parsed header is asked, not the
        // original record.
        if (g && g->glyphHeader.numberOfContours < 0) {
            SfntCompGlyph *c = static_cast<SfntCompGlyph *>(g->glyphData);
            SfntMakeInstructionMnemonics(&c->Instructions);
        } else if (g && g->glyphData) {
            SfntMakeInstructionMnemonics(&static_cast<SfntSimpleGlyph *>(g->glyphData)->Instructions);
        }
        SfntFreeIntSingleGlyph(&g);
        uint16_t n;
        SfntGetExtGlyphInstructions(copy, len, &n);
        uint32_t l2 = len;
        SfntRemoveExtGlyphInstructions(copy, &l2);
        free(copy);
    }
    // Guards the test itself: if nearly all damaged records still parsed, the error paths would
    // not have been reached.
    EXPECT_GT(errors, 10);
}

} // namespace test_ttglyf
} // namespace
