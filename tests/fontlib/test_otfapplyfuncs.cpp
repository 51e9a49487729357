// The lookup preview engine (otfapplyfuncs.h): the glyph sequence and its
// checks, and the five subtable applications over flat lists built here.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "otfapplyfuncs.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otfapplyfuncs {

namespace {

// The caller owns the result and releases it with OTFApplySequenceFree. Positions are written
// explicitly because the apply functions add to them.
OTFApplySequence *sequenceOf(const std::vector<uint32_t> &gids)
{
    OTFApplySequence *s = OTFApplySequenceAlloc();
    EXPECT_EQ(OTFApplySequenceResize(s, uint32_t(gids.size())), gids.size());
    for (size_t i = 0; i < gids.size(); i++) {
        OTFApplySequenceSetGid(s, uint32_t(i), gids[i]);
        OTFApplySequenceSetPositioning(s, uint32_t(i), 0, 0, 0, 0);
    }
    return s;
}

// A sequence that fails its check reports size 0 and so yields an empty vector.
std::vector<uint32_t> gidsOf(const OTFApplySequence *s)
{
    std::vector<uint32_t> v;
    for (uint32_t i = 0; i < OTFApplySequenceSize(s); i++)
        v.push_back(OTFApplySequenceGetGid(s, i));
    return v;
}

// Owns the glyph ids and offers them as the flat list the engine takes. The list only borrows the
// vector's storage, so the Index must outlive each use of its list.
struct Index {
    std::vector<uint16_t> g;
    LayoutIndexList list{};
    explicit Index(std::vector<uint16_t> v) : g(std::move(v))
    {
        // The count is 16 bits wide, so an Index can describe at most 65535 glyphs. An empty one
        // has count 0 and a null pointer.
        list.count = uint16_t(g.size());
        list.pIndex = g.empty() ? nullptr : g.data();
    }
    // Builds the list anew over the copied vector. A member-wise copy would keep pointing into the
    // source's storage.
    Index(const Index &o) : Index(o.g) {}
};

// Members other than the four given ones are zeroed, so a record carries no stray data.
FullValueRecord value(int16_t xp, int16_t yp, int16_t xa, int16_t ya)
{
    FullValueRecord v{};
    v.XPlacement = xp;
    v.YPlacement = yp;
    v.XAdvance = xa;
    v.YAdvance = ya;
    return v;
}

} // namespace

TEST(OTFApply, SequenceBasics)
{
    OTFApplySequence *s = OTFApplySequenceAlloc();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(OTFApplySequenceSize(s), 0u);
    // A new sequence is empty but already has room for 256 records; size and capacity are separate
    // values throughout.
    EXPECT_EQ(s->isize, 256u);
    EXPECT_EQ(s->istart, 0u);
    EXPECT_EQ(OTFApplySequenceResize(s, 256), 256u);
    EXPECT_EQ(s->isize, 256u);
    // Marks the last record of the first capacity, to show that it survives both the growth to 300
    // and the later shrinking to 10.
    OTFApplySequenceSetGid(s, 255, 77);
    EXPECT_EQ(OTFApplySequenceResize(s, 300), 300u);
    // Past the capacity, the new capacity is exactly the requested size, with no reserve.
    EXPECT_EQ(s->isize, 300u);
    EXPECT_EQ(OTFApplySequenceGetGid(s, 299), 0u);
    // Index 300 is one past the end. The all-ones value means no glyph, which keeps it apart from
    // glyph 0, read just above.
    EXPECT_EQ(OTFApplySequenceGetGid(s, 300), 0xFFFFFFFFu);
    // Records brought back by growing keep what they held.
    EXPECT_EQ(OTFApplySequenceResize(s, 10), 10u);
    EXPECT_EQ(OTFApplySequenceResize(s, 256), 256u);
    EXPECT_EQ(OTFApplySequenceGetGid(s, 255), 77u);
    OTFApplySequenceSetPositioning(s, 3, 1, -2, 3, -4);
    OTFApplySequence *c = OTFApplySequenceCopy(s);
    ASSERT_NE(c, nullptr);
    // The copy takes over the capacity of 300 as well, although only 256 records are in use.
    EXPECT_EQ(c->isize, s->isize);
    EXPECT_EQ(OTFApplySequenceSize(c), 256u);
    int16_t v[4] = {9, 9, 9, 9};
    OTFApplySequenceGetPositioning(c, 3, &v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], -2);
    EXPECT_EQ(v[2], 3);
    EXPECT_EQ(v[3], -4);
    // Null outputs are skipped, so a caller may ask for a single value.
    OTFApplySequenceGetPositioning(c, 3, nullptr, nullptr, &v[2], nullptr);
    EXPECT_EQ(OTFApplySequenceGetGid(c, 255), 77u);
    OTFApplySequenceFree(&c);
    EXPECT_EQ(c, nullptr);
    // The first call cleared the pointer, so a second release does nothing. A null address is
    // accepted too.
    OTFApplySequenceFree(&c);
    OTFApplySequenceFree(nullptr);
    OTFApplySequenceFree(&s);
}

TEST(OTFApply, InsertAndRemove)
{
    struct Case {
        std::vector<uint32_t> before;
        uint32_t ipos;
        // A positive isize inserts that many records before ipos and a negative one removes that
        // many from ipos on. The result is the signed change, or 0 when the request is refused.
        // Inserting at the end is allowed, removing there is not. A removal that is too long is
        // refused as a whole: with four glyphs, -3 at position 2 has only two to take, so it
        // changes nothing.
        int32_t isize, result;
        std::vector<uint32_t> after;
    } cases[] = {
        {{10, 11, 12}, 1, 2, 2, {10, 0, 0, 11, 12}},
        {{10, 11, 12}, 3, 2, 2, {10, 11, 12, 0, 0}},
        {{10, 11, 12}, 0, 0, 0, {10, 11, 12}},
        {{10, 11, 12}, 4, 1, 0, {10, 11, 12}},
        {{10, 11, 12, 13}, 1, -2, -2, {10, 13}},
        {{10, 11, 12, 13}, 2, -3, 0, {10, 11, 12, 13}},
        {{10, 11, 12, 13}, 4, -1, 0, {10, 11, 12, 13}},
        {{10, 11, 12, 13}, 0, -4, -4, {}},
        {{10, 11, 12, 13}, 3, -1, -1, {10, 11, 12}},
    };
    for (const Case &c : cases) {
        OTFApplySequence *s = sequenceOf(c.before);
        OTFApplySequenceSetPositioning(s, 0, 5, 5, 5, 5);
        EXPECT_EQ(OTFApplySequenceInsert(s, c.ipos, c.isize), c.result) << c.ipos << " " << c.isize;
        EXPECT_EQ(gidsOf(s), c.after) << c.ipos << " " << c.isize;
        // Inserted records are cleared.
        if (c.isize > 0 && c.result > 0) {
            // Starts at 1 so that the 0 below must have come from the record.
            int16_t xa = 1;
            OTFApplySequenceGetPositioning(s, c.ipos, nullptr, nullptr, &xa, nullptr);
            EXPECT_EQ(xa, 0);
        }
        OTFApplySequenceFree(&s);
    }
    // Growing past the capacity of 256.
    OTFApplySequence *s = sequenceOf({1, 2});
    // 2 + 400 = 402 records do not fit into 256, so the insertion has to enlarge the storage
    // itself and still move the tail: glyph 2 goes from index 1 to 401.
    EXPECT_EQ(OTFApplySequenceInsert(s, 1, 400), 400);
    EXPECT_EQ(OTFApplySequenceSize(s), 402u);
    EXPECT_EQ(OTFApplySequenceGetGid(s, 401), 2u);
    OTFApplySequenceFree(&s);
}

// Every operation on a null sequence and on one whose iend is past isize.
TEST(OTFApply, BadSequences)
{
    OTFApplySequence *good = sequenceOf({5, 6});
    // Member-wise copies that share their records with good. They must not be freed themselves,
    // and a write through one of them would show up in good.
    OTFApplySequence broken = *good, reversed = *good;
    // The end becomes 257 with a capacity of 256, which the check reports as 2. In the other copy
    // the start, 3, lies behind the end, reported as 3.
    broken.iend = broken.isize + 1;
    reversed.istart = 3;
    struct Case {
        OTFApplySequence *s;
        int32_t code;
    } cases[] = {{nullptr, 1}, {&broken, 2}, {&reversed, 3}};
    // These operands would all match glyph 5 at position 0, with glyph 6 after it where a second
    // one is needed. A refusal can therefore only come from the check of the sequence.
    GSUBLut1GIDSUB sub = {5, 9};
    GSUBLut1GIDSUBList l1 = {1, &sub};
    Index cov({5});
    SequenceTable seq = {0, nullptr};
    uint16_t comp[2] = {5, 6};
    GSUBLut4Ligature lig = {7, {2, comp}};
    GSUBLut4LigatureList l4 = {1, &lig};
    GPOSLut1GIDValue gv = {5, value(1, 1, 1, 1)};
    GPOSLut1GIDValueList p1 = {1, 0x0F, 1, &gv};
    GPOSLut2ValuePair pair = {5, value(0, 0, -5, 0), 6, value(0, 0, 0, 0)};
    GPOSLut2PairList p2 = {1, 4, 0, &pair};
    for (const Case &c : cases) {
        EXPECT_EQ(OTFApplySequenceCheck(c.s), c.code);
        EXPECT_EQ(OTFApplySequenceCheckPosition(c.s, 0), c.code);
        EXPECT_EQ(OTFApplySequenceSize(c.s), 0u);
        EXPECT_EQ(OTFApplySequenceResize(c.s, 4), 0u);
        EXPECT_EQ(OTFApplySequenceInsert(c.s, 0, 2), 0);
        EXPECT_EQ(OTFApplySequenceInsert(c.s, 0, -1), 0);
        EXPECT_EQ(OTFApplySequenceGetGid(c.s, 0), 0xFFFFFFFFu);
        OTFApplySequenceSetGid(c.s, 0, 1);
        OTFApplySequenceSetPositioning(c.s, 0, 1, 1, 1, 1);
        // The 7s must be overwritten: the getter clears its outputs even when it cannot read a
        // record.
        int16_t v[4] = {7, 7, 7, 7};
        OTFApplySequenceGetPositioning(c.s, 0, &v[0], &v[1], &v[2], &v[3]);
        // The OR is zero only if all four values are.
        EXPECT_EQ(v[0] | v[1] | v[2] | v[3], 0);
        EXPECT_EQ(OTFApplyGSUBLut1(&l1, c.s, 0), c.code);
        EXPECT_EQ(OTFApplyGSUBLut2(&cov.list, &seq, c.s, 0, 1), c.code);
        EXPECT_EQ(OTFApplyGSUBLut4(&l4, c.s, 0), c.code);
        EXPECT_EQ(OTFApplyGPOSLut1(&p1, c.s, 0), c.code);
        EXPECT_EQ(OTFApplyGPOSLut2(nullptr, nullptr, nullptr, &p2, c.s, 0), c.code);
        OTFApplySequence *copy = OTFApplySequenceCopy(c.s);
        // Only the copy of a null sequence has a fixed expectation; for the damaged ones the
        // result is merely released.
        if (!c.s) {
            EXPECT_EQ(copy, nullptr);
        }
        OTFApplySequenceFree(&copy);
    }
    // Shows that the setters and apply calls above wrote nothing through the shared records.
    EXPECT_EQ(gidsOf(good), (std::vector<uint32_t>{5, 6}));
    // Position checks: at and past the end give 4.
    EXPECT_EQ(OTFApplyGSUBLut1(&l1, good, 2), 4);
    EXPECT_EQ(OTFApplyGPOSLut1(&p1, good, 9), 4);
    EXPECT_EQ(OTFApplyGSUBLut4(&l4, good, 2), 4);
    OTFApplySequenceFree(&good);
}

TEST(OTFApply, GlyphLists)
{
    // Glyph 4 occurs twice, and the first index, 0, must be returned.
    Index cov({4, 9, 4, 12});
    EXPECT_EQ(OTFApplyCoverageIndex(&cov.list, 4), 0u);
    EXPECT_EQ(OTFApplyCoverageIndex(&cov.list, 12), 3u);
    EXPECT_EQ(OTFApplyCoverageIndex(&cov.list, 5), 0xFFFFFFFFu);
    // 0x10009 is cut to 16 bits, giving 9, which stands at index 1.
    EXPECT_EQ(OTFApplyCoverageIndex(&cov.list, 0x10009), 1u); // low 16 bits
    EXPECT_EQ(OTFApplyCoverageIndex(nullptr, 4), 0xFFFFFFFFu);
    Index none({}), c1({4, 5}), c2({9, 4});
    // List 0 holds both glyphs on purpose: if it were searched, 4 and 9 would come out as class 0.
    // As the search starts at list 1, glyph 4 is found there although list 2 has it as well, and 9
    // is found in list 2.
    LayoutIndexList lists[3] = {c2.list, c1.list, c2.list}; // list 0 never searched
    LayoutIndexListList classes = {3, lists};
    EXPECT_EQ(OTFApplyGlyphClass(&classes, nullptr, 4), 1);
    EXPECT_EQ(OTFApplyGlyphClass(&classes, nullptr, 9), 2);
    // A glyph in no list belongs to class 0, which is a valid class and not an error.
    EXPECT_EQ(OTFApplyGlyphClass(&classes, nullptr, 33), 0);
    // Glyph 5 has class 1, but the coverage lacks it, and that takes precedence: -1 says the
    // subtable does not apply at all.
    EXPECT_EQ(OTFApplyGlyphClass(&classes, &cov.list, 5), -1);
    EXPECT_EQ(OTFApplyGlyphClass(&classes, &cov.list, 9), 2);
    EXPECT_EQ(OTFApplyGlyphClass(nullptr, &cov.list, 9), 0);
    EXPECT_EQ(OTFApplyGlyphClass(nullptr, nullptr, 9), 0);
}

TEST(OTFApply, Substitutions)
{
    // Two entries for the same glyph: the first one wins, so 11 becomes 31.
    GSUBLut1GIDSUB subs[2] = {{11, 31}, {11, 32}};
    GSUBLut1GIDSUBList l1 = {2, subs};
    OTFApplySequence *s = sequenceOf({10, 11, 12});
    OTFApplySequenceSetPositioning(s, 1, 3, 0, 7, 0);
    EXPECT_EQ(OTFApplyGSUBLut1(&l1, s, 0), -1);
    EXPECT_EQ(OTFApplyGSUBLut1(nullptr, s, 1), -1);
    EXPECT_EQ(OTFApplyGSUBLut1(&l1, s, 1), 0);
    EXPECT_EQ(gidsOf(s), (std::vector<uint32_t>{10, 31, 12}));
    int16_t xa = 0;
    OTFApplySequenceGetPositioning(s, 1, nullptr, nullptr, &xa, nullptr);
    // Substitution changes the glyph id and leaves the positioning as it was.
    EXPECT_EQ(xa, 7);
    OTFApplySequenceFree(&s);

    // Multiple substitution: 11 by 20 21 22, 12 by nothing; a coverage
    // longer than its sequences matches nothing past them.
    Index cov({11, 12, 13});
    uint16_t three[3] = {20, 21, 22};
    // The coverage index selects the sequence: 11 is index 0 and becomes three glyphs, 12 is index
    // 1 and disappears. 13 has index 2, and with a count of 2 passed in the call that must be no
    // match, not a read past the array.
    SequenceTable seqs[2] = {{3, three}, {0, nullptr}};
    struct Case {
        std::vector<uint32_t> before;
        uint32_t ipos;
        int32_t result;
        std::vector<uint32_t> after;
    } cases[] = {{{10, 11, 12}, 1, 0, {10, 20, 21, 22, 12}},
                 {{10, 12, 11}, 1, 0, {10, 11}},
                 {{10, 13, 12}, 1, -1, {10, 13, 12}},
                 {{10, 14}, 1, -1, {10, 14}},
                 {{10}, 1, 4, {10}}};
    for (const Case &c : cases) {
        s = sequenceOf(c.before);
        // The last case asks for a position past its only glyph, so the marker goes to record 0
        // there.
        OTFApplySequenceSetPositioning(s, c.ipos < c.before.size() ? c.ipos : 0, 0, 0, 55, 0);
        EXPECT_EQ(OTFApplyGSUBLut2(&cov.list, seqs, s, c.ipos, 2), c.result);
        EXPECT_EQ(gidsOf(s), c.after);
        // Only the first case ends with five glyphs. Its replacements stand at 1 to 3, so the old
        // advance, 55, is expected at 3 and zero at 1.
        if (c.after.size() == 5) {
            // The last glyph of the sequence keeps the replaced glyph's values.
            OTFApplySequenceGetPositioning(s, 3, nullptr, nullptr, &xa, nullptr);
            EXPECT_EQ(xa, 55);
            OTFApplySequenceGetPositioning(s, 1, nullptr, nullptr, &xa, nullptr);
            EXPECT_EQ(xa, 0);
        }
        OTFApplySequenceFree(&s);
    }
    s = sequenceOf({11});
    EXPECT_EQ(OTFApplyGSUBLut2(nullptr, seqs, s, 0, 2), -1);
    EXPECT_EQ(OTFApplyGSUBLut2(&cov.list, nullptr, s, 0, 2), -1);
    OTFApplySequenceFree(&s);

    // Ligatures f f -> 101, then 101 i -> 102: one ligature per call.
    const uint16_t f = 70, i = 71;
    uint16_t ff[2] = {f, f}, fi101[2] = {101, i}, fff[3] = {f, f, f};
    // Order matters, because the first ligature that fits is used. The three-f entry comes first
    // but fails at the i, so the two-f entry gives 101. The entry for 101 and i would fit
    // afterwards, but a call forms only one ligature.
    GSUBLut4Ligature ligs[3] = {{103, {3, fff}}, {101, {2, ff}}, {102, {2, fi101}}};
    GSUBLut4LigatureList l4 = {3, ligs};
    s = sequenceOf({f, f, i});
    // Marks the second component, the last one that the ligature consumes.
    OTFApplySequenceSetPositioning(s, 1, 0, 0, 9, 0);
    EXPECT_EQ(OTFApplyGSUBLut4(&l4, s, 0), 0);
    EXPECT_EQ(gidsOf(s), (std::vector<uint32_t>{101, i}));
    // The ligature carries the last component's values.
    OTFApplySequenceGetPositioning(s, 0, nullptr, nullptr, &xa, nullptr);
    EXPECT_EQ(xa, 9);
    // Position 1 holds i, and no ligature starts with it.
    EXPECT_EQ(OTFApplyGSUBLut4(&l4, s, 1), -1);
    OTFApplySequenceFree(&s);
    // Components running past the end do not match.
    s = sequenceOf({i, f});
    // The f is the last glyph, so both ligatures beginning with f lack a further component.
    EXPECT_EQ(OTFApplyGSUBLut4(&l4, s, 1), -1);
    EXPECT_EQ(OTFApplyGSUBLut4(nullptr, s, 1), -1);
    EXPECT_EQ(gidsOf(s), (std::vector<uint32_t>{i, f}));
    OTFApplySequenceFree(&s);
}

TEST(OTFApply, Positionings)
{
    // Two records for glyph 5: only the first is applied, so no 9 may show up in the result.
    GPOSLut1GIDValue vals[2] = {{5, value(1, 2, 30000, -4)}, {5, value(9, 9, 9, 9)}};
    GPOSLut1GIDValueList p1 = {2, 0x0F, 2, vals};
    OTFApplySequence *s = sequenceOf({5, 6});
    OTFApplySequenceSetPositioning(s, 0, 0, 0, 10000, 0);
    EXPECT_EQ(OTFApplyGPOSLut1(&p1, s, 0), 0);
    int16_t v[4];
    OTFApplySequenceGetPositioning(s, 0, &v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    // Values are 16-bit and wrap without being clamped: 40000 - 65536 = -25536.
    EXPECT_EQ(v[2], -25536); // 10000 + 30000 wraps
    EXPECT_EQ(v[3], -4);
    EXPECT_EQ(OTFApplyGPOSLut1(&p1, s, 1), -1);
    EXPECT_EQ(OTFApplyGPOSLut1(nullptr, s, 0), -1);
    OTFApplySequenceFree(&s);

    // Pairs by glyph id.
    GPOSLut2ValuePair pairs[4] = {{5, value(0, 0, -50, 0), 6, value(0, 0, 0, 0)},
                                  {6, value(0, 0, 0, 0), 7, value(3, 0, 0, 0)},
                                  {7, value(0, 0, 0, 0), 8, value(0, 0, 0, 0)},
                                  {8, value(0, 0, -1, 0), 9, value(0, 2, 0, 0)}};
    GPOSLut2PairList p2 = {4, 4, 1, pairs};
    struct Case {
        std::vector<uint32_t> seq;
        uint32_t ipos;
        // Results of the pair function: 0 when no pair matches, -1 for a pair whose values are all
        // zero, -2 when only the first glyph's value is non-zero, -3 when only the second's is, -4
        // when both are. A positive number is an error code. The four pairs above give one of each
        // negative result.
        int32_t result;
        int16_t xa0, xp1, ya1;
    } cases[] = {{{5, 6}, 0, -2, -50, 0, 0}, {{6, 7}, 0, -3, 0, 3, 0}, {{7, 8}, 0, -1, 0, 0, 0},
                 {{8, 9}, 0, -4, -1, 0, 0}, {{5, 9}, 0, 0, 0, 0, 0},   {{5, 6}, 1, 4, 0, 0, 0}};
    for (const Case &c : cases) {
        s = sequenceOf(c.seq);
        // The last case starts at the final glyph: that position exists, but the pair has no
        // second glyph, so the answer is 4 as for a position past the end.
        EXPECT_EQ(OTFApplyGPOSLut2(nullptr, nullptr, nullptr, &p2, s, c.ipos), c.result);
        int16_t xa0 = 0, xp1 = 0, yp1 = 0;
        OTFApplySequenceGetPositioning(s, 0, nullptr, nullptr, &xa0, nullptr);
        OTFApplySequenceGetPositioning(s, 1, &xp1, &yp1, nullptr, nullptr);
        EXPECT_EQ(xa0, c.xa0);
        EXPECT_EQ(xp1, c.xp1);
        // Only this pair carries a vertical value for its second glyph, so it is checked apart
        // from the table.
        if (c.result == -4) {
            EXPECT_EQ(yp1, 2);
        }
        OTFApplySequenceFree(&s);
    }
    s = sequenceOf({5, 6});
    // A missing pair list counts as no pair found and gives 0, whereas the single adjustment above
    // answers -1 for a missing list.
    EXPECT_EQ(OTFApplyGPOSLut2(nullptr, nullptr, nullptr, nullptr, s, 0), 0);
    OTFApplySequenceFree(&s);

    // Pairs by class: a first glyph outside the coverage gives 0; a second
    // glyph in no class is class 0.
    Index cov({5, 6}), a({5}), b({20});
    // List 0 may stay empty, since class 0 means membership in none of the others.
    LayoutIndexList l1[2] = {{0, nullptr}, a.list};
    LayoutIndexList l2[2] = {{0, nullptr}, b.list};
    LayoutIndexListList class1 = {2, l1}, class2 = {2, l2};
    // With class lists given, the two key members hold classes, not glyph ids: (1, 1) moves by -30
    // and (1, 0) by -7.
    GPOSLut2ValuePair cp[2] = {{1, value(0, 0, -30, 0), 1, value(0, 0, 0, 0)},
                               {1, value(0, 0, -7, 0), 0, value(0, 0, 0, 0)}};
    GPOSLut2PairList pc = {2, 4, 0, cp};
    struct CCase {
        std::vector<uint32_t> seq;
        int32_t result;
        int16_t xa0;
    } ccases[] = {{{5, 20}, -2, -30}, {{5, 21}, -2, -7}, {{7, 20}, 0, 0}, {{6, 20}, 0, 0}};
    for (const CCase &c : ccases) {
        s = sequenceOf(c.seq);
        // Glyph 5 is class 1; 20 is class 1 on the second side and 21 is class 0, which selects
        // -30 and -7. Glyph 7 fails at the coverage. Glyph 6 is covered but has class 0, and there
        // is no pair (0, 1), so it gives 0 as well.
        EXPECT_EQ(OTFApplyGPOSLut2(&cov.list, &class1, &class2, &pc, s, 0), c.result) << c.seq[0] << " " << c.seq[1];
        int16_t xa0 = 0;
        OTFApplySequenceGetPositioning(s, 0, nullptr, nullptr, &xa0, nullptr);
        EXPECT_EQ(xa0, c.xa0);
        OTFApplySequenceFree(&s);
    }
}

} // namespace test_otfapplyfuncs
} // namespace
