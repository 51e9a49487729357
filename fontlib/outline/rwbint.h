// Helpers shared by the outline buffer's source files (not a public interface).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "rwbdata.h"

// Nearest integer, halves away from zero, in single precision.
inline float rwb_nintf(float v)
{
    return std::round(v);
}

// The scanline views of the coordinate storage, read and written by bytes so
// that the storage may hold either floats or scanline words.
inline int32_t rwb_sc_get32(const rwb_data *prwb, int32_t i)
{
    int32_t v;
    memcpy(&v, reinterpret_cast<const unsigned char *>(prwb->y) + 4 * static_cast<size_t>(i), 4);
    return v;
}

inline bool rwb_is_sc(const rwb_data *prwb)
{
    return (prwb->lflags & RWBS_KXY_FLAGS) == RWBS_KXY_SC;
}
