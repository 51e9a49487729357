// Text dumps of signets and contours: a small signet (an outer contour with
// two holes, one contour of every kind) in full and short form against the
// reference text tests/data/tgf/dump_signet.txt, line by line; and what the
// dumps write for a missing signet, contour or subtree, for an empty signet
// (every unset box and side bearing), and for a one-point contour whose
// offset is past the line width or deeper than the labels.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tgf_dump.h"
#include "tgf_ornt.h"
#include "tgfbuild.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfdump {

namespace {

class Dump : public VMBalanced
{
};

std::vector<std::string> Lines(const std::string &Text)
{
    std::vector<std::string> v;
    std::istringstream in(Text);
    std::string l;
    while (std::getline(in, l))
        v.push_back(l);
    return v;
}

// The signet of the reference text.
TGF_Signet *Small_Signet()
{
    TGF_Contour *outer = MakeLC(nullptr, 0, 0, {{500, 0, 0}, {500, 500, 250}, {0, 500, 0}, {0, 0, 0}});
    TGF_Contour *hole1 = MakeZQ(nullptr, {{100, 100}, {100, 200}, {200, 200}, {200, 100}});
    hole1->UU.ZQ_Data[2].K = Curve_Point;
    hole1->UU.ZQ_Data[3].K = Tangent_Point;
    TGF_Contour *hole2 = MakeL(nullptr, {{300, 100}, {300, 200}, {400, 200}, {300, 100}});
    // An island in the first hole, LCx.
    TGF_Contour *island = MakeLCx(nullptr, 120, 120, {{180, 120, 0, 0, 0}, {120, 120, 150, 120, 30}});
    outer->Next_Contour[0] = hole1;
    hole1->Next_Contour[1] = hole2;
    hole1->Next_Contour[0] = island;
    // A PP and an NB contour beside it.
    TGF_Contour *pp = nullptr;
    TGF_Create_Contour(pp, PP_Format, 0);
    TGF_Create_PP_Data(nullptr, pp->UU.PP_Data, 1, 2, -1, 0);
    PP_Format_Decl *p = pp->UU.PP_Data;
    p->Pa = 0;
    p->Pe = 1;
    p->X[0] = 600;
    p->X[1] = 100;
    p->Y[0] = 0;
    p->Y[1] = 50;
    p->Y[2] = -2.5f;
    p->W[0] = 1;
    pp->N = 1;
    TGF_Contour *nb = nullptr;
    TGF_Create_Contour(nb, NB_Format, 0);
    TGF_Create_NB_Data(nullptr, nb, 3, 2);
    NB_Format_Decl *b = nb->UU.NB_Data;
    b->Ta = 0;
    b->Te = 2;
    const float t[5] = {0, 0, 1, 2, 2};
    for (int i = 0; i < 5; ++i)
        b->T[i] = t[i];
    for (int i = 0; i < 3; ++i) {
        b->X[i] = 800.0f + 50 * i;
        b->Y[i] = i == 1 ? 100.0f : 0.0f;
        b->W[i] = 1;
    }
    nb->N = 1;
    outer->Next_Contour[1] = pp;
    pp->Next_Contour[1] = nb;
    TGF_Signet *s = MakeSignet({});
    s->Contours = outer;
    s->Signet_Name = "dump";
    s->Bounds = {0, 900, 0, 500};
    s->X_Lsb = 0;
    s->X_Rsb = 950;
    s->L_Min = 0;
    s->R_Max = 950;
    return s;
}

TEST_F(Dump, SmallSignetAgainstReference)
{
    TGF_Signet *s = Small_Signet();
    OutputCapture out;
    TGF_Dump_Signet(s, true);
    const std::string full = out.take();
    TGF_Dump_Signet(s, false);
    const std::string brief = out.take();
    TGF_Dispose_Sign(s);
    const std::string got = "=== full\n" + full + "=== short\n" + brief;
    const std::string path = std::string(VELMO_TEST_DATA) + "/tgf/dump_signet.txt";
    if (const char *w = std::getenv("VELMO_WRITE_REFERENCE"))
        if (std::string(w) == "1")
            velmotest::writeFile(path, got);
    const std::vector<std::string> expect = Lines(velmotest::readFile(path)), have = Lines(got);
    ASSERT_FALSE(expect.empty()) << path;
    for (size_t i = 0; i < std::max(expect.size(), have.size()); ++i)
        EXPECT_EQ(i < have.size() ? have[i] : "<none>", i < expect.size() ? expect[i] : "<none>") << "line " << i + 1;
}

TEST_F(Dump, EdgeCases)
{
    OutputCapture out;
    TGF_Dump_Signet(nullptr, true);
    EXPECT_EQ(out.take(), "!? Signet is nich !?\n");
    TGF_Dump_Contour(nullptr, true, 2, true);
    EXPECT_EQ(out.take(), "!! Ptr_to_TGF_Contour = Nil !!\n");
    TGF_Dump_SubTree(nullptr, true, 2, true);
    EXPECT_EQ(out.take(), "");
    // An empty signet: the four unset boxes and unset side bearings.
    TGF_Signet *s = nullptr;
    TGF_Create_Signet(s, Varying("Leer"));
    TGF_Dump_Signet(s, false);
    EXPECT_EQ(out.take(), "Signet : Leer\n"
                          " EE XMin,XMax : *** nicht gesetzt ***\n"
                          " EE YMin,YMax : *** nicht gesetzt ***\n"
                          " BB XMin,XMax : *** nicht gesetzt ***\n"
                          " BB YMin,YMax : *** nicht gesetzt ***\n"
                          " LSB, RSB     : *** nicht gesetzt ***\n"
                          " LMin,RMax    : 0 0\n"
                          " REF Count    : 1\n"
                          " Copy on REF  :  TRUE\n"
                          "        --<< Ende >>--\n");
    TGF_Dispose_Sign(s);
    // A ZQ contour of one point shows only that point in the short form;
    // an offset above 80 starts again at width 0; depth pads the labels.
    TGF_Contour *one = nullptr;
    TGF_Create_Contour(one, ZQ_Format, 0);
    TGF_Create_ZQ_Data(nullptr, one, 1);
    one->UU.ZQ_Data[0] = {Start_Point, 3, 4};
    TGF_Dump_Contour(one, false, 81, false);
    const std::vector<std::string> l = Lines(out.take());
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "Inner Contour");
    EXPECT_EQ(l[8], "LC_Rpec == NIL !");
    EXPECT_EQ(l[9], "Start     3 4");
    TGF_Dump_Contour(one, true, 20, false);
    const std::vector<std::string> m = Lines(out.take());
    EXPECT_EQ(m[1], "       Outer Contour");
    EXPECT_EQ(m[9], "            Start     3 4");
    TGF_Dispose_Contour(one, 0);
}

} // namespace

} // namespace test_tgfdump
} // namespace
