// Outline object: the kinds built from a buffer, copies, the edit bracket,
// the selection bytes, the outline block with its damaged forms, the
// clipboard entries and which clipboard kinds an outline takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

#include "outlinefixture.h"
#include "qttesthelpers.h"
#include "qzynclipboard.h"
#include "qzynoutline.h"
#include "rwbdata.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_outlineobject {

using namespace outlinetest;

namespace {

rwb_data *bufferOf(int kind, int body, int zynnum)
{
    const Points p = ring();
    rwb_data *b = rwb_alloc();
    rwb_copy_kxy(b, int32_t(p.k.size()), p.k.data(), p.x.data(), p.y.data());
    rwb_copy_header_hv(b, zynnum, 1200, 100, 1000, 0);
    rwb_copy_kh(b, body);
    rwb_set_kxytype(b, kind);
    rwb_set_autohinting(b, 1);
    return b;
}

} // namespace

TEST(OutlineKinds, FactoryKindsBodiesAndCharacterNumber)
{
    struct Case {
        int storeKind, format, defaultBody;
    } cases[] = {{RWBS_KXY_BE, 2, 1000}, {RWBS_KXY_QQ, 1, 2048}, {RWBS_KXY_ZQ, 3, 15000}};
    for (const Case &c : cases) {
        for (int body : {0, 777}) {
            rwb_data *b = bufferOf(c.storeKind, body, 42);
            std::unique_ptr<QZYNOutline> o(QZYNOutline::rwboutline(b));
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->format(), c.format);
            EXPECT_EQ(rwb_kxytype(o->buffer()), c.storeKind);
            EXPECT_EQ(rwb_kh(o->buffer(), 0), body ? body : c.defaultBody);
            EXPECT_EQ(rwb_zynnum(o->buffer()), 42);
            EXPECT_EQ(rwb_zqtot(o->buffer()), 20);
            EXPECT_EQ(rwb_autohinting(o->buffer()), 0); // other flags stay with the given buffer
            EXPECT_DOUBLE_EQ(rwb_twid(o->buffer()), 1200);
            EXPECT_DOUBLE_EQ(rwb_lsb(o->buffer()), 100);
            // the cubic copy: the buffer itself for the Bezier kind, a BE buffer else
            ASSERT_NE(o->bezierBuffer(), nullptr);
            EXPECT_EQ(o->bezierBuffer() == o->buffer(), c.storeKind == RWBS_KXY_BE);
            EXPECT_EQ(rwb_kxytype(o->bezierBuffer()), RWBS_KXY_BE);
            EXPECT_EQ(rwb_number_of_contours(o->bezierBuffer()), 2);
            rwb_free(&b);
        }
    }
    for (int kind : {0, RWBS_KXY_CN, RWBS_KXY_SC}) {
        rwb_data *b = bufferOf(kind, 0, 1);
        EXPECT_EQ(QZYNOutline::rwboutline(b), nullptr) << kind;
        rwb_free(&b);
    }
    EXPECT_EQ(QZYNOutline::rwboutline(nullptr), nullptr);
}

TEST(OutlineKinds, CopyKeepsKindFlagsNumberAndClippedSelection)
{
    for (int kind : Kinds) {
        const Points p = ring();
        std::unique_ptr<QZYNOutline> o(p.make(kind, 1200, 100, 1000, 0, 0));
        rwb_set_autohinting(o->buffer(), 1);
        rwb_copy_zynnum(o->buffer(), 17);
        QZYNOutlineSelection s;
        s.select(3, 5);
        s.select(18, 1000);
        s.mode = QZYNOutlineSelection::SelContour;
        s.anchor = 4;
        o->selection = s; // unclipped, as a caller may leave it
        std::unique_ptr<QZYNOutline> c(o->copy());
        EXPECT_EQ(c->format(), o->format());
        EXPECT_EQ(rwb_kh(c->buffer(), 0), 15000) << kind;
        EXPECT_NE(rwb_autohinting(c->buffer()), 0);
        EXPECT_EQ(rwb_zynnum(c->buffer()), 17);
        EXPECT_EQ(ranges(c->selection), (RangeList{{3, 5}, {18, 19}}));
        EXPECT_EQ(c->selection.mode, QZYNOutlineSelection::SelContour);
        EXPECT_EQ(c->selection.anchor, 4u);
        EXPECT_EQ(c->bezierBuffer() == c->buffer(), kind == Bezier);
        EXPECT_NE(c->buffer(), o->buffer());
    }
    // an empty outline copies with an empty selection
    Points none;
    std::unique_ptr<QZYNOutline> e(none.make(Bezier));
    e->selection.select(0, 3);
    std::unique_ptr<QZYNOutline> ce(e->copy());
    EXPECT_TRUE(ce->selection.isEmpty());
}

TEST(OutlineKinds, InsertableClipboardKinds)
{
    struct Case {
        const char *name;
        bool intoKinds;
    } cases[] = {{"QuadraticSplineOutline", true}, {"BezierOutline", true}, {"SorvenOutline", true},
                 {"UnknownOutline", false}, {"Other", false}};
    for (int kind : Kinds) {
        std::unique_ptr<QZYNOutline> o = ringOutline(kind);
        EXPECT_FALSE(o->canInsertFromFmt(nullptr));
        for (const Case &c : cases)
            EXPECT_EQ(o->canInsertFromFmt(c.name), c.intoKinds) << kind << c.name;
    }
    const Points p = ring();
    QZYNOutline base(int(p.k.size()), p.x.data(), p.y.data(), p.k.data(), nullptr, 0, 0, 0, 0, 1000, 2);
    EXPECT_EQ(base.format(), 0);
    for (const Case &c : cases)
        EXPECT_EQ(base.canInsertFromFmt(c.name), std::strcmp(c.name, "UnknownOutline") == 0) << c.name;
}

TEST(OutlineBracket, CapacitySelectionHandOverAndInstructions)
{
    const std::vector<char> instr = instructionBlob();
    for (int kind : Kinds) {
        const Points p = ring();
        std::unique_ptr<QZYNOutline> o(p.make(kind, 1200, 100, 1000, 0, 1000, instr.data()));
        ASSERT_NE(rwb_zzi(o->buffer()), nullptr);
        o->selection.select(2, 3);
        // a capacity beyond the room an edit grows the buffer to: refused, the
        // buffer's selection untouched
        rwb_copy_sel(o->buffer(), nullptr, 0);
        EXPECT_FALSE(o->beginEditXYKSel(std::max(rwb_zqmax(o->buffer()), RWB_WORK_LKXY) + 1, RWBS_SEL_PNT, false));
        EXPECT_EQ(rwb_sel(o->buffer(), 0), nullptr);
        EXPECT_NE(rwb_zzi(o->buffer()), nullptr);
        // point flags handed over and taken back
        ASSERT_TRUE(o->beginEditXYKSel(20, RWBS_SEL_PNT, false));
        const int32_t *sel = rwb_sel(o->buffer(), 0);
        ASSERT_NE(sel, nullptr);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(sel[i] != 0, i == 2 || i == 3) << i;
        o->endEditXYKSel(0, 0, false);
        EXPECT_EQ(ranges(o->selection), (RangeList{{2, 3}}));
        EXPECT_EQ(rwb_sel(o->buffer(), 0), nullptr);
        EXPECT_EQ(rwb_zzi(o->buffer()), nullptr) << "a closed bracket drops the instructions";
        // contour flags: the selection stands for contour 0
        o->selection.mode = QZYNOutlineSelection::SelContour;
        ASSERT_TRUE(o->beginEditXYKSel(-1, RWBS_SEL_CNT, false));
        sel = rwb_sel(o->buffer(), 0);
        ASSERT_NE(sel, nullptr);
        EXPECT_EQ(sel[0], 1);
        EXPECT_EQ(sel[1], 0);
        o->endEditXYKSel(-1, 0, false);
        EXPECT_EQ(ranges(o->selection), (RangeList{{0, 9}}));
        EXPECT_EQ(o->selection.mode, QZYNOutlineSelection::SelContour);
        // any other kind drops the buffer's selection
        rwb_sel(o->buffer(), 5);
        ASSERT_TRUE(o->beginEditXYKSel(-1, 0, false));
        EXPECT_EQ(rwb_sel(o->buffer(), 0), nullptr);
        EXPECT_EQ(rwb_seltype(o->buffer()), 0);
        o->endEditXYKSel(-1, -1, false);
    }
}

TEST(OutlineBracket, CancelGoesBackToTheBlockOfTheOpening)
{
    const std::vector<char> instr = instructionBlob();
    for (int kind : Kinds) {
        const Points p = ring();
        std::unique_ptr<QZYNOutline> o(p.make(kind, 1200, 100, 1000, 0, 1000, instr.data()));
        o->selection.select(4, 6);
        o->selection.anchor = 5;
        const std::string before = block(*o);
        ASSERT_TRUE(o->beginEditXYKSel(-1, RWBS_SEL_PNT, true));
        rwb_shift(o->buffer(), 0, 33, 44);
        rwb_copy_twid(o->buffer(), 5);
        o->selection.clear();
        o->cancelEditXYKSel();
        EXPECT_EQ(block(*o), before) << kind;
        EXPECT_EQ(o->selection.anchor, 5u);
    }
}

TEST(OutlineBracket, FixupForTheTargetFormats)
{
    for (int target : {0, 1, 2}) {
        std::unique_ptr<QZYNOutline> o = ringOutline(target == 2 ? Quadratic : Bezier);
        EXPECT_TRUE(o->fixupExtern(target)) << target;
        EXPECT_EQ(rwb_zqtot(o->buffer()), 20);
    }
}

TEST(OutlineSelectionBytes, SizesOrderAndMerging)
{
    QZYNOutlineSelection s;
    s.select(1, 2);
    s.select(5, 7);
    s.select(10, 12);
    s.mode = QZYNOutlineSelection::SelGroup;
    s.anchor = 6;
    unsigned n = 0;
    s.deflate(nullptr, n);
    EXPECT_EQ(n, 32u);
    std::vector<uint8_t> b(32);
    unsigned cap = 31;
    s.deflate(b.data(), cap);
    EXPECT_EQ(cap, 0u);
    cap = 32;
    s.deflate(b.data(), cap);
    EXPECT_EQ(cap, 32u);
    uint32_t words[8];
    std::memcpy(words, b.data(), 32);
    EXPECT_EQ(std::vector<uint32_t>(words, words + 8), (std::vector<uint32_t>{1, 2, 5, 7, 10, 12, 3, 6}));
    QZYNOutlineSelection r;
    unsigned len = 32;
    r.inflate(b.data(), len);
    EXPECT_EQ(len, 32u);
    EXPECT_TRUE(r.sameAs(s));

    struct Case {
        std::vector<uint32_t> words;
        RangeList expected;
    } cases[] = {
        {{5, 3, 1, 0xFFFFFFFF}, {{3, 5}}},                 // a reversed pair swapped
        {{1, 4, 3, 8, 9, 9, 1, 2}, {{1, 9}}},              // overlapping and adjacent merge
        {{1, 0xFFFFFFFF}, {}},                             // mode and anchor only
    };
    for (const Case &c : cases) {
        QZYNOutlineSelection x;
        unsigned l = unsigned(4 * c.words.size());
        x.inflate(c.words.data(), l);
        EXPECT_EQ(l, 4 * c.words.size());
        EXPECT_EQ(ranges(x), c.expected);
        EXPECT_EQ(uint32_t(x.mode), c.words[c.words.size() - 2]);
        EXPECT_EQ(x.anchor, c.words.back());
    }
    // fewer than 8 bytes: length 0, selection unchanged
    QZYNOutlineSelection keep = s;
    unsigned seven = 7;
    keep.inflate(b.data(), seven);
    EXPECT_EQ(seven, 0u);
    EXPECT_TRUE(keep.sameAs(s));

    // set operations keep mode and anchor of the left operand
    QZYNOutlineSelection t;
    t.select(6, 11);
    t.mode = QZYNOutlineSelection::SelChar;
    const QZYNOutlineSelection both = s & t;
    EXPECT_EQ(ranges(both), (RangeList{{6, 7}, {10, 11}}));
    EXPECT_EQ(both.mode, QZYNOutlineSelection::SelGroup);
    EXPECT_EQ(both.anchor, 6u);
    const QZYNOutlineSelection inv = ~s;
    EXPECT_EQ(ranges(inv), (RangeList{{0, 0}, {3, 4}, {8, 9}, {13, 0xFFFFFFFF}}));
    EXPECT_EQ(inv.mode, QZYNOutlineSelection::SelGroup);
    const QZYNOutlineSelection u = s.united<QZYNOutlineSelection>(t);
    EXPECT_EQ(ranges(u), (RangeList{{1, 2}, {5, 12}}));
    EXPECT_EQ(u.mode, QZYNOutlineSelection::SelPoint);
    EXPECT_EQ(u.anchor, QZYNOutlineSelection::NoAnchor);
}

TEST(OutlineBlock, LayoutEmptyOutlineAndShortCapacity)
{
    Points none;
    std::unique_ptr<QZYNOutline> e(none.make(Bezier));
    EXPECT_EQ(block(*e).size(), 68u);
    const std::vector<char> instr = instructionBlob();
    std::unique_ptr<QZYNOutline> ei(none.make(Quadratic, 0, 0, 0, 0, 2048, instr.data()));
    EXPECT_EQ(block(*ei).size(), 68u + instr.size());

    std::unique_ptr<QZYNOutline> o = ringOutline(Sorven);
    o->selection.select(2, 4);
    o->selection.anchor = 2;
    const std::string b = block(*o);
    uint32_t l1, l2;
    std::memcpy(&l1, b.data(), 4);
    EXPECT_EQ(l1, 52u + 10 * 20);
    std::memcpy(&l2, b.data() + 4 + l1, 4);
    EXPECT_EQ(l2, 16u);
    EXPECT_EQ(b.size(), l1 + l2 + 8);
    std::vector<char> dest(b.size());
    unsigned cap = unsigned(b.size() - 1);
    o->deflate(dest.data(), cap);
    EXPECT_EQ(cap, 0u);
}

TEST(OutlineBlock, RoundTripsAndDamagedFrames)
{
    for (int kind : Kinds) {
        std::unique_ptr<QZYNOutline> o = ringOutline(kind);
        rwb_copy_zynnum(o->buffer(), 9);
        o->selection.select(10, 19);
        o->selection.mode = QZYNOutlineSelection::SelGroup;
        o->selection.anchor = 10;
        const std::string b = block(*o);
        unsigned len = unsigned(b.size());
        std::unique_ptr<QZYNOutline> r(QZYNOutline::inflateoutline(b.data(), len));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(len, b.size());
        EXPECT_EQ(block(*r), b);
        EXPECT_EQ(r->format(), o->format());

        uint32_t l1;
        std::memcpy(&l1, b.data(), 4);
        // the second length field claims more than there is
        std::string big = b;
        const uint32_t huge = 1000;
        std::memcpy(&big[4 + l1], &huge, 4);
        len = unsigned(big.size());
        EXPECT_EQ(QZYNOutline::inflateoutline(big.data(), len), nullptr);
        EXPECT_EQ(len, 0u);
        // a selection part of 1 to 7 bytes: the outline, an empty selection, length 0
        for (uint32_t l2 = 1; l2 < 8; ++l2) {
            std::string s = b.substr(0, 4 + l1);
            s.append(reinterpret_cast<const char *>(&l2), 4);
            s.append(l2, '\x01');
            len = unsigned(s.size());
            std::unique_ptr<QZYNOutline> d(QZYNOutline::inflateoutline(s.data(), len));
            ASSERT_NE(d, nullptr) << l2;
            EXPECT_TRUE(d->selection.isEmpty());
            EXPECT_EQ(len, 0u);
        }
        // a selection part of length 0: empty selection, the full length
        std::string z = b.substr(0, 4 + l1);
        z.append(4, '\0');
        len = unsigned(z.size());
        std::unique_ptr<QZYNOutline> d(QZYNOutline::inflateoutline(z.data(), len));
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->selection.isEmpty());
        EXPECT_EQ(len, z.size());
    }
    unsigned three = 3;
    EXPECT_EQ(QZYNOutline::inflateoutline("abc", three), nullptr);
    EXPECT_EQ(three, 0u);
    unsigned any = 100;
    EXPECT_EQ(QZYNOutline::inflateoutline(nullptr, any), nullptr);
    EXPECT_EQ(any, 0u);
}

TEST(OutlineBlock, InflateKeepsBodyAndRefusesAnotherKind)
{
    // a snapshot made at body 1000 read into an outline of body 2048 keeps 2048
    const Points p = ring();
    std::unique_ptr<QZYNOutline> small(p.make(Quadratic, 1200, 100, 1000, 0, 1000));
    small->selection.select(1, 1);
    const std::string snap = block(*small);
    std::unique_ptr<QZYNOutline> o(p.make(Quadratic, 600, 50, 1000, 0, 2048));
    unsigned len = unsigned(snap.size());
    o->inflate(snap.data(), len);
    EXPECT_EQ(len, snap.size());
    EXPECT_EQ(rwb_kh(o->buffer(), 0), 2048);
    EXPECT_DOUBLE_EQ(rwb_twid(o->buffer()), 1200);
    EXPECT_EQ(ranges(o->selection), (RangeList{{1, 1}}));

    // a block of another store kind is refused: length 0, outline unchanged
    for (int kind : Kinds) {
        for (int other : Kinds) {
            if (other == kind)
                continue;
            std::unique_ptr<QZYNOutline> a = ringOutline(kind);
            std::unique_ptr<QZYNOutline> b(Points().make(other));
            const std::string before = block(*a);
            const std::string foreign = block(*b);
            unsigned l = unsigned(foreign.size());
            a->inflate(foreign.data(), l);
            EXPECT_EQ(l, 0u) << kind << " from " << other;
            EXPECT_EQ(block(*a), before);
        }
    }
}

TEST(OutlineBlock, EveryTruncationAndRandomFlips)
{
    std::mt19937 rng(70);
    for (int kind : Kinds) {
        std::unique_ptr<QZYNOutline> o = ringOutline(kind);
        o->selection.select(3, 12);
        o->selection.anchor = 3;
        const std::string b = block(*o);
        for (size_t n = 0; n < b.size(); ++n) {
            unsigned len = unsigned(n);
            std::unique_ptr<QZYNOutline> r(QZYNOutline::inflateoutline(b.data(), len));
            EXPECT_EQ(len, 0u) << n;
            std::unique_ptr<QZYNOutline> target = ringOutline(kind);
            const std::string before = block(*target);
            len = unsigned(n);
            target->inflate(b.data(), len);
            EXPECT_EQ(len, 0u) << n;
            EXPECT_EQ(block(*target), before) << n;
        }
        std::unique_ptr<QZYNOutline> target = ringOutline(kind);
        for (int round = 0; round < 1500; ++round) {
            std::string d = b;
            const int flips = 1 + int(rng() % 4);
            for (int f = 0; f < flips; ++f)
                d[rng() % d.size()] ^= char(1 << (rng() % 8));
            unsigned len = unsigned(d.size()), l2 = unsigned(d.size());
            bool made = false;
            std::string before, after;
            velmotest::captureOut([&] {
                std::unique_ptr<QZYNOutline> r(QZYNOutline::inflateoutline(d.data(), len));
                made = r != nullptr;
                before = block(*target);
                target->inflate(d.data(), l2);
                after = block(*target);
            });
            // a whole outline with the length its fields announce (a flip
            // of a length may announce less than there is), or length 0
            if (len != 0) {
                EXPECT_TRUE(made) << round;
                EXPECT_LE(len, d.size()) << round;
            }
            if (l2 == 0)
                EXPECT_EQ(after, before) << round;
            else
                EXPECT_EQ(l2, len) << round;
        }
    }
}

TEST(OutlineClipboard, RoundTripAndForeignEntries)
{
    for (int kind : Kinds) {
        std::unique_ptr<QZYNOutline> o = ringOutline(kind);
        rwb_copy_zynnum(o->buffer(), 321);
        o->selection.select(0, 4);
        o->selection.mode = QZYNOutlineSelection::SelContour;
        o->selection.anchor = 0;
        QZYNClipboard cb;
        cb.putdata("x", 1, "Other");
        o->copyToClipboard(cb);
        ASSERT_EQ(cb.count(), 1);
        EXPECT_STREQ(cb.dataname(), QZYNOutline::FmtNames[o->format()]);
        std::unique_ptr<QZYNOutline> r(QZYNOutline::clipboardoutline(cb));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->format(), o->format());
        EXPECT_EQ(rwb_zynnum(r->buffer()), 321);
        EXPECT_EQ(rwb_zqtot(r->buffer()), 20);
        EXPECT_EQ(std::memcmp(r->buffer()->x, o->buffer()->x, 80), 0);
        EXPECT_DOUBLE_EQ(rwb_twid(r->buffer()), 1200);
        EXPECT_DOUBLE_EQ(rwb_lsb(r->buffer()), 100);
        EXPECT_TRUE(r->selection.sameAs(o->selection));
    }
    QZYNClipboard other;
    other.putdata("abcd", 4, "UnknownOutline");
    EXPECT_EQ(QZYNOutline::clipboardoutline(other), nullptr);
    QZYNClipboard empty;
    EXPECT_EQ(QZYNOutline::clipboardoutline(empty), nullptr);
}

} // namespace test_outlineobject
} // namespace
