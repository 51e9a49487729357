// Glyph store tests: a store released at the end of its scope, and table
// bytes as the store's byte pointers.
#pragma once
#include <cstdint>
#include <string>

#include "ugl.h"

namespace velmotest {

struct Store {
    UGL *p = nullptr;
    ~Store() { uglFree(&p); }
};

inline const uint8_t *u8(const std::string &s)
{
    return reinterpret_cast<const uint8_t *>(s.data());
}

} // namespace velmotest
