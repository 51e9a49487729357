// Damaged copies of table bytes for the robustness tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace velmotest {

// Round r of `rounds` changes 1 to maxChanges random bytes of a copy; when
// front is set, the changes of every other round fall within the first front
// bytes (most structure lies near the start of a table); when cutEvery is
// set, every cutEvery-th round also cuts the copy to a random shorter length.
// When fields is set, every third round instead sets 1 to maxChanges 16-bit
// words at even positions (within front, as above) to a count or offset a
// reader must refuse or bound (0, 1, 0x7FFF, 0x8000, 0xFFFF, the length
// and its neighbours), and every third round flips single bits.
// When shards is above 1, only the rounds r with r % shards == shard are
// checked: the damaged copies are the same whatever the split, so that the
// shards of one test together check every round (each in a ctest case of
// its own, side by side).
struct Mutation {
    uint32_t seed = 1;
    int rounds = 200;
    int maxChanges = 8;
    size_t front = 0;
    int cutEvery = 4;
    bool fields = false;
    int shard = 0;
    int shards = 1;
};

// Calls check with each damaged copy, in a heap buffer of exactly its length
// (so that a read past the end shows under the sanitizers), and the round.
void mutate(const std::string &bytes, const Mutation &how,
            const std::function<void(const uint8_t *p, uint32_t n, int round)> &check);

} // namespace velmotest
