// Selections and point comparisons for the outline editing tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "rwbdata.h"
#include "rwbtest.h"

namespace rwbtest {

inline std::vector<Pt> pointsOf(const rwb_data *b)
{
    std::vector<Pt> v;
    for (int32_t i = 0; i < b->zqtot; ++i)
        v.push_back({b->x[i], b->y[i], b->k[i]});
    return v;
}

// The outline's points are want's (coordinates within tol).
inline void expectPoints(const rwb_data *b, const std::vector<Pt> &want, float tol = 0)
{
    ASSERT_EQ(b->zqtot, (int32_t)want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(b->k[i], want[i].k) << i;
        EXPECT_NEAR(b->x[i], want[i].x, tol) << i;
        EXPECT_NEAR(b->y[i], want[i].y, tol) << i;
    }
}

// A point selection of points from .. to (to -1: the last point).
inline void selectPoints(rwb_data *b, int32_t from, int32_t to = -1)
{
    rwb_set_seltype(b, RWBS_SEL_PNT);
    int32_t *s = rwb_sel(b, 3);
    for (int32_t i = from; i <= (to < 0 ? b->zqtot - 1 : to); ++i)
        s[i] = 1;
}

inline void selectContours(rwb_data *b, std::initializer_list<int32_t> cs)
{
    rwb_set_seltype(b, RWBS_SEL_CNT);
    int32_t *s = rwb_sel(b, 3);
    for (int32_t c : cs)
        s[c] = 1;
}

}  // namespace rwbtest
