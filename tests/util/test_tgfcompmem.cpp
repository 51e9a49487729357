// The composition operations (unions, decomposition, composite, offsets,
// line width) and the corner rounding with the memory zones running out at
// every block they take in turn: none crashes, none leaves the crossing table
// or the working list behind, and once its result is disposed zone 0 holds
// what it held before, the inputs included.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tgf_comp.h"
#include "tgf_insd.h"
#include "tgf_nest.h"
#include "tgf_roun.h"
#include "tgfbuild.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfcompmem {

using namespace TGF_Composition;

namespace {

// Inputs that take every path of the operations: two overlapping squares
// and, inside the first, a clockwise counter that the second crosses; a
// contour of lines and arcs; an open polyline.
TGF_Signet *Squares()
{
    TGF_Signet *s = MakeSignet(
        {MakeSquare(nullptr, 0, 0, 100), MakeSquare(nullptr, 50, 50, 100), MakeSquare(nullptr, 20, 20, 40, false)});
    TGF_Order_Contours(s);
    return s;
}

TGF_Contour *Rounded()
{
    return MakeLCx(nullptr, 0, 0,
                   {{80, 0, 0, 0, 0}, {100, 20, 80, 20, 20}, {100, 100, 0, 0, 0}, {0, 100, 0, 0, 0}, {0, 0, 0, 0, 0}});
}

TGF_Contour *OpenPath()
{
    return MakeLCx(nullptr, 0, 0, {{100, 0, 0, 0, 0}, {100, 60, 0, 0, 0}, {40, 30, 0, 0, 0}, {140, 30, 0, 0, 0}},
                   false);
}

// Makes the Count-th block from on() fail, until off().
struct Armer {
    int32_t Count;
    void on() const { VM_Fail_Get(Count); }
    void off() const { VM_Fail_Get(-1); }
};

struct Operation {
    const char *name;
    // Builds its inputs, runs the operation armed and disposes everything.
    std::function<void(const Armer &)> run;
};

void Dispose(TGF_Signet *&S)
{
    TGF_Dispose_Sign(S);
}

const std::vector<Operation> &Operations()
{
    static const std::vector<Operation> ops = {
        {"TGF_Union_Sign",
         [](const Armer &Arm) {
             TGF_Signet *s = Squares(), *r = nullptr;
             Arm.on();
             TGF_Union_Sign(s, r);
             Arm.off();
             Dispose(r);
             Dispose(s);
         }},
        {"TGF_Union__Sign",
         [](const Armer &Arm) {
             TGF_Signet *s = Squares(), *r = nullptr;
             Arm.on();
             TGF_Union__Sign(s, r);
             Arm.off();
             Dispose(r);
             Dispose(s);
         }},
        {"TGF_Union_Complemented_Sign",
         [](const Armer &Arm) {
             TGF_Signet *s = Squares(), *r = nullptr;
             Arm.on();
             TGF_Union_Complemented_Sign(s, r);
             Arm.off();
             Dispose(r);
             Dispose(s);
         }},
        {"TGF_Decompose_Sign",
         [](const Armer &Arm) {
             TGF_Signet *a = Squares(), *b = MakeSignet({MakeSquare(nullptr, -10, 40, 60)}), *r = nullptr;
             Arm.on();
             TGF_Decompose_Sign(a, b, r);
             Arm.off();
             Dispose(r);
             Dispose(a);
             Dispose(b);
         }},
        {"TGF_Composite_Sign",
         [](const Armer &Arm) {
             TGF_Signet *a = Squares(), *b = MakeSignet({MakeSquare(nullptr, -10, 40, 60)}), *r = nullptr;
             Arm.on();
             TGF_Composite_Sign(a, b, TGF_CCW_Oriented, r);
             Arm.off();
             Dispose(r);
             Dispose(a);
             Dispose(b);
         }},
        {"TGF_Union_Tree_Tree",
         [](const Armer &Arm) {
             TGF_Signet *a = Squares(), *b = MakeSignet({Rounded()});
             TGF_Contour *r = nullptr;
             Arm.on();
             TGF_Union_Tree_Tree(a->Contours, b->Contours, r, 0);
             Arm.off();
             TGF_Dispose_Tree(r, 0);
             Dispose(a);
             Dispose(b);
         }},
        {"TGF_Offset_Sign",
         [](const Armer &Arm) {
             TGF_Signet *s = Squares(), *r = nullptr;
             Arm.on();
             TGF_Offset_Sign(s, r, 6);
             Arm.off();
             Dispose(r);
             Dispose(s);
         }},
        {"TGF_Offset_Tree",
         [](const Armer &Arm) {
             TGF_Signet *s = MakeSignet({Rounded(), MakeSquare(nullptr, 90, 90, 30)});
             TGF_Order_Contours(s);
             TGF_Contour *r = nullptr;
             Arm.on();
             TGF_Offset_Tree(s->Contours, r, -8, 0);
             Arm.off();
             TGF_Dispose_Tree(r, 0);
             Dispose(s);
         }},
        {"TGF_Offset_SubTree",
         [](const Armer &Arm) {
             TGF_Signet *s = Squares();
             TGF_Contour *r = nullptr;
             Arm.on();
             TGF_Offset_SubTree(s->Contours, r, 30, 0);
             Arm.off();
             TGF_Dispose_Tree(r, 0);
             Dispose(s);
         }},
        {"TGF_Offset_Sign_Contour",
         [](const Armer &Arm) {
             TGF_Signet *s = MakeSignet({Rounded()});
             TGF_Contour *r = nullptr;
             Arm.on();
             TGF_Offset_Sign_Contour(s, s->Contours, r, 25);
             Arm.off();
             TGF_Dispose_Tree(r, 0);
             Dispose(s);
         }},
        {"TGF_Linewidth_Contour open, round caps and joins",
         [](const Armer &Arm) {
             TGF_Contour *c = OpenPath();
             Arm.on();
             TGF_Contour *r = TGF_Linewidth_Contour(c, 10, 1, 1, 10, 0);
             Arm.off();
             TGF_Dispose_Tree(r, 0);
             TGF_Dispose_Contour(c, 0);
         }},
        {"TGF_Linewidth_Contour closed, mitre joins",
         [](const Armer &Arm) {
             TGF_Contour *c = Rounded();
             Arm.on();
             TGF_Contour *r = TGF_Linewidth_Contour(c, 10, 2, 0, 10, 0);
             Arm.off();
             TGF_Dispose_Tree(r, 0);
             TGF_Dispose_Contour(c, 0);
         }},
        {"TGF_Round_Sign",
         [](const Armer &Arm) {
             TGF_Signet *s = MakeSignet({Rounded()});
             Arm.on();
             TGF_Signet *r = TGF_Round_Sign(s, 5, 10);
             Arm.off();
             Dispose(r);
             Dispose(s);
         }},
    };
    return ops;
}

using CompositionMemory = VMBalanced;

TEST_F(CompositionMemory, EveryBlockFailingInTurn)
{
    for (const Operation &op : Operations()) {
        SCOPED_TRACE(op.name);
        int failures = 0;
        for (int32_t count = 0;; ++count) {
            SCOPED_TRACE(count);
            TGF_Inside_Reset_Seed();
            const int64_t before = Memory_Size;
            OutputCapture out;
            op.run(Armer{count});
            const bool failed = out.take().find("LIB_Signal -> 0") != std::string::npos;
            const bool left = Memory_Size != before || Composition_Table || Contour_List;
            EXPECT_EQ(Memory_Size, before) << "blocks left in zone 0";
            EXPECT_EQ(Composition_Table, nullptr);
            EXPECT_EQ(Contour_List, nullptr);
            if (!failed || left)
                break;
            ++failures;
        }
        // The runs came to the end of the operation's blocks.
        EXPECT_GT(failures, 20);
    }
}

} // namespace

} // namespace test_tgfcompmem
} // namespace
