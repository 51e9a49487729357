// The library's messages (ttmessage.h) collected while an instance lives,
// instead of going to standard output and standard error.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ttmessage.h"

namespace velmotest {

struct LibMessages {
    std::string text;                // the notes, in order (standard output by default)
    std::string errors;              // the error texts (kTTErrorText; standard error by default)
    std::vector<uint32_t> failedAt;  // offsets of the failed reads reported
    // The status and offset of each text sent with a status of its own
    // (neither 0 nor kTTErrorText; the feature writers' omissions, say).
    std::vector<std::pair<int16_t, uint32_t>> marked;
    TTMessageSink old;

    LibMessages();
    ~LibMessages();
    LibMessages(const LibMessages &) = delete;
    LibMessages &operator=(const LibMessages &) = delete;
    // The texts so far, which are then forgotten.
    std::string take();
};

} // namespace velmotest
