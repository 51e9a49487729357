// The library's messages (ttmessage.h) collected while an instance lives,
// instead of going to standard output.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ttmessage.h"

namespace velmotest {

struct LibMessages {
    std::string text;                // every text, in order
    std::vector<uint32_t> failedAt;  // offsets of the failed reads reported
    TTMessageSink old;

    LibMessages();
    ~LibMessages();
    LibMessages(const LibMessages &) = delete;
    LibMessages &operator=(const LibMessages &) = delete;
    // The texts so far, which are then forgotten.
    std::string take();
};

} // namespace velmotest
