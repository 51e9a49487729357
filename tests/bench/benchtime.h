// Timing helpers of the benchmark programs.
#pragma once
#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace velmobench {

// Milliseconds on the steady clock.
inline double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A timed step that failed, ours or a peer's: says so on standard output
// (printf's format), and gives the run's exit status, 1. A benchmark prints
// no time and no ratio of a step that failed, and ends with that status.
#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
inline int failed(const char *format, ...)
{
    std::fputs("FAILED: ", stdout);
    va_list a;
    va_start(a, format);
    std::vprintf(format, a);
    va_end(a);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    return 1;
}

// The mark printed after a figure and its goal: a goal is a measure of the
// machine as much as of the program (a loaded machine misses one by noise),
// so a missed goal is marked in the output, never in the exit status, which
// says only whether every step ran.
inline const char *goalMark(bool met)
{
    return met ? "goal met" : "GOAL MISSED";
}

// Best (smallest) of the measured times.
inline double best(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

// The smoke run of the benchmarks (VELMO_BENCH_SMOKE set; CTest's label
// bench_smoke): every step once, on small inputs where a benchmark has them,
// so that each benchmark is seen to end and to succeed; its figures are no
// measure.
inline bool smoke()
{
    static const bool on = [] {
        const char *v = std::getenv("VELMO_BENCH_SMOKE");
        return v && *v && *v != '0';
    }();
    return on;
}

// The number of rounds of a timed step: n, once in the smoke run.
inline int rounds(int n)
{
    return smoke() ? 1 : n;
}

// The step of a sweep over a font's glyphs: every glyph, every 40th in the
// smoke run.
inline unsigned glyphStep()
{
    return smoke() ? 40 : 1;
}

// The items of a sweep: all of them, every 40th in the smoke run.
template <class V> V sampled(V all)
{
    if (!smoke())
        return all;
    V some;
    for (size_t i = 0; i < all.size(); i += glyphStep())
        some.push_back(all[i]);
    return some;
}

// The ratios of pairs as printed: each with three decimals, then
// "; median M" (two decimals; the upper one of an even count).
inline std::string pairRatios(const std::vector<double> &r)
{
    std::string listed;
    char b[32];
    for (double v : r) {
        std::snprintf(b, sizeof b, "%s%.3f", listed.empty() ? "" : " ", v);
        listed += b;
    }
    if (r.empty())
        return listed;
    std::vector<double> sorted = r;
    std::sort(sorted.begin(), sorted.end());
    std::snprintf(b, sizeof b, "; median %.2f", sorted[sorted.size() / 2]);
    return listed + b;
}

} // namespace velmobench
