// Glyph store tests: a store released at the end of its scope, and table
// bytes as the store's byte pointers.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ugl.h"

namespace velmotest {

struct Store {
    UGL *p = nullptr;
    ~Store() { uglFree(&p); }
};

// The 'glyf' and 'loca' tables a store writes, released at the end of
// their scope.
struct WrittenGlyfTables {
    uint8_t *glyf = nullptr, *loca = nullptr;
    uint32_t gl = 0, ll = 0;
    int16_t format = -1;
    uint16_t upm = 0;
    ~WrittenGlyfTables()
    {
        free(glyf);
        free(loca);
    }
};

inline const uint8_t *u8(const std::string &s)
{
    return reinterpret_cast<const uint8_t *>(s.data());
}

} // namespace velmotest
