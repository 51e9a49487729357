// Measures of contour forests for the composition tests: counts, areas
// (arcs sampled finely) and the points of contours polygonised for shapely,
// with each contour's parent so that the oracle can build the region.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "testfonts.h"
#include "tgf_comp.h"
#include "tgf_insd.h"
#include "tgf_lclx.h"
#include "tgf_model.h"
#include "tgf_roun.h"
#include "tgf_zqlx.h"
#include "utiltest.h"

namespace tgfregion {

// The composition runs: nesting uses containment by random rays, so every
// test starts from the same seed, and a run leaves no crossing table (and,
// where ContourListEmpty, no contour list) behind.
template <bool ContourListEmpty = true> class CompositionTestT : public VMBalanced
{
protected:
    void SetUp() override
    {
        VMBalanced::SetUp();
        TGF_Inside_Reset_Seed();
    }
    void TearDown() override
    {
        EXPECT_EQ(TGF_Composition::Composition_Table, nullptr);
        if (ContourListEmpty) {
            EXPECT_EQ(TGF_Composition::Contour_List, nullptr);
        }
        VMBalanced::TearDown();
    }
};
using CompositionTest = CompositionTestT<>;

// Runs tests/tools/region_ops.py (shapely) over the blocks of In: one row of
// four words per block.
inline std::vector<std::vector<std::string>> RegionOracle(const std::string &In)
{
    const std::string dir = velmotest::tempDir();
    EXPECT_TRUE(velmotest::writeFile(dir + "/region_in.txt", In));
    const std::string cmd = velmotest::fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/region_ops.py' '" + dir +
                            "/region_in.txt' > '" + dir + "/region_out.txt'";
    EXPECT_EQ(velmotest::runCommand(cmd), 0);
    std::istringstream out(velmotest::readFile(dir + "/region_out.txt"));
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(out, line)) {
        std::istringstream w(line);
        std::vector<std::string> row;
        std::string v;
        while (w >> v)
            row.push_back(v);
        if (row.size() == 4)
            rows.push_back(row);
    }
    return rows;
}

// Signed area of an LC contour, arcs sampled finely.
inline double Area(TGF_Contour *C)
{
    TGF_Contour *x = C->Contour_Type == LCx_Format ? C : TGF_LC_Contour_to_LCx(C, 0);
    double a = 0;
    LCx_Format_Decl *first = x ? x->UU.LCx_Data : nullptr;
    for (LCx_Format_Decl *s = first; s;) {
        const int n = s->L_C == LC_Circle ? 256 : 1;
        double px = s->Xa, py = s->Ya;
        for (int i = 1; i <= n; ++i) {
            double qx, qy;
            TGF_LCx_Value(s, double(i) / n, qx, qy);
            a += px * qy - qx * py;
            px = qx;
            py = qy;
        }
        s = s->Link[0];
        if (s == first)
            break;
    }
    if (x != C)
        TGF_Dispose_Contour(x, 0);
    return a / 2;
}

inline int Count(TGF_Contour *C)
{
    int n = 0;
    for (; C; C = C->Next_Contour[1])
        n += 1 + Count(C->Next_Contour[0]);
    return n;
}

inline double Total_Area(TGF_Contour *C)
{
    double a = 0;
    for (; C; C = C->Next_Contour[1])
        a += std::fabs(Area(C)) + Total_Area(C->Next_Contour[0]);
    return a;
}

// The points of an LCx contour, arcs cut so that no chord strays more than
// 0.01 units from its arc.
inline void Polygonise(TGF_Contour *X, std::ostream &Out)
{
    LCx_Format_Decl *first = X ? X->UU.LCx_Data : nullptr;
    Out.precision(10);
    for (LCx_Format_Decl *s = first; s;) {
        Out << ' ' << s->Xa << ' ' << s->Ya;
        if (s->L_C == LC_Circle) {
            const double r = std::fabs(s->UU.U1.Rad);
            const double step = r > 0.01 ? 2 * std::acos(1 - 0.01 / r) : M_PI;
            const int n = std::min(100000, std::max(1, int(std::ceil(s->Te * M_PI / 180 / step))));
            for (int i = 1; i < n; ++i) {
                double x, y;
                TGF_LCx_Value(s, double(i) / n, x, y);
                Out << ' ' << x << ' ' << y;
            }
        }
        s = s->Link[0];
        if (s == first)
            break;
    }
    Out << '\n';
}

// Every contour of a forest (ZQ, LC or LCx) as "Tag ID PARENT points", IDs
// counted on from Next.
inline void Write_Region(TGF_Contour *C, char Tag, std::ostream &Out, int &Next, int Parent = -1)
{
    for (; C; C = C->Next_Contour[1]) {
        TGF_Contour *x = C->Contour_Type == LCx_Format ? C
                         : C->Contour_Type == ZQ_Format ? TGF_ZQ_Contour_to_LCx(C, 0)
                                                        : TGF_LC_Contour_to_LCx(C, 0);
        const int id = Next++;
        Out << Tag << ' ' << id << ' ' << Parent;
        Polygonise(x, Out);
        if (x != C)
            TGF_Dispose_Contour(x, 0);
        Write_Region(C->Next_Contour[0], Tag, Out, Next, id);
    }
}

} // namespace tgfregion
