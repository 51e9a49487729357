/*
 * Makes repeatable damaged copies of a byte string and hands each to a callback. All random draws
 * come from one generator in round order, so the bytes of a round depend on the draws of the
 * rounds before it.
 */
#include "mutate.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>

namespace velmotest {

void mutate(const std::string &bytes, const Mutation &how,
            const std::function<void(const uint8_t *p, uint32_t n, int round)> &check)
{
    std::mt19937 rng(how.seed);
    for (int round = 0; round < how.rounds; ++round) {
        std::string b = bytes;
        const int changes = 1 + (int)(rng() % (uint32_t)std::max(how.maxChanges, 1));
        const size_t span = how.front && round % 2 == 0 ? std::min(b.size(), how.front) : b.size();
        const int kind = how.fields ? round % 3 : 0;
        if (kind == 1) {
            const size_t words = span / 2;
            const uint32_t n = (uint32_t)b.size();
            const uint32_t values[] = {0, 1, 0x7FFF, 0x8000, 0xFFFF, n, n - 1, n + 1, n / 2};
            for (int k = 0; k < changes && words; ++k) {
                const size_t at = 2 * (rng() % words);
                const uint32_t v = values[rng() % (sizeof values / sizeof values[0])];
                // High byte first, as font tables store 16-bit words; a value above 0xFFFF loses
                // its upper bits.
                b[at] = (char)(v >> 8);
                b[at + 1] = (char)v;
            }
        } else if (kind == 2) {
            for (int k = 0; k < changes && span; ++k)
                b[rng() % span] ^= (char)(1u << (rng() % 8));
        } else {
            for (int k = 0; k < changes && span; ++k)
                b[rng() % span] = (char)(rng() & 0xFF);
        }
        // With cutEvery 4, rounds 3, 7 and 11 are cut, possibly to nothing.
        if (how.cutEvery > 0 && round % how.cutEvery == how.cutEvery - 1 && !b.empty())
            b.resize(rng() % b.size());
        // Skipping comes after the draws, which keeps the generator in step across shards.
        if (how.shards > 1 && round % how.shards != how.shard)
            continue;
        uint8_t *p = static_cast<uint8_t *>(malloc(b.empty() ? 1 : b.size()));
        memcpy(p, b.data(), b.size());
        check(p, (uint32_t)b.size(), round);
        free(p);
    }
}

} // namespace velmotest
