// A union the boolean engine refuses with its fill check: two contours of
// corners scribbled across each other (at a body of 15000 units), whose
// union it cannot bring within 2 % of their nonzero fill, neither by the
// trees of its nesting plan nor by levels. For the tests of that refusal
// (a random outline found by trying many; a better engine may unite it).
#pragma once

#include <array>
#include <vector>

namespace velmotest {

// Label, x and y of each point (12 a contour's start, 13 a corner, each
// contour closed by a copy of its start), x and y divided by scale.
inline std::vector<std::array<float, 3>> scribbledContours(float scale = 1.f)
{
    static const float p[][3] = {
        {12, 11187, 13937}, {13, 2142, 14722}, {13, 2406, 10714}, {13, 9145, 11071}, {13, 6835, 1078},
        {13, 2815, 3316}, {13, 9316, 10796}, {13, 5737, 7802}, {13, 10355, 1576}, {13, 1231, 8844},
        {13, 14297, 2023}, {13, 3724, 10593}, {13, 10217, 6261}, {13, 1389, 11653}, {13, 12654, 1220},
        {13, 9377, 611}, {13, 2864, 10952}, {13, 427, 172}, {13, 5124, 1321}, {13, 307, 4688},
        {13, 12475, 14230}, {13, 4959, 8530}, {13, 10953, 8285}, {13, 13404, 10507}, {13, 11187, 13937},
        {12, 9356, 334}, {13, 12335, 4167}, {13, 10307, 12942}, {13, 12273, 4087}, {13, 141, 12026},
        {13, 992, 9817}, {13, 12119, 10415}, {13, 3842, 12806}, {13, 9562, 2937}, {13, 9113, 4482},
        {13, 4507, 7820}, {13, 6707, 296}, {13, 13792, 6031}, {13, 3415, 3274}, {13, 4968, 8780},
        {13, 3332, 10175}, {13, 9356, 334}};
    std::vector<std::array<float, 3>> v;
    for (const auto &q : p) v.push_back({q[0], q[1] / scale, q[2] / scale});
    return v;
}

}  // namespace velmotest
