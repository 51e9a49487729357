// Timing helpers of the benchmark programs.
#pragma once
#include <algorithm>
#include <chrono>
#include <vector>

namespace velmobench {

// Milliseconds on the steady clock.
inline double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Best (smallest) of the measured times.
inline double best(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

} // namespace velmobench
