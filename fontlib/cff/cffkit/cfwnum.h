// The integer forms of the CFF writer's charstrings and DICTs, shared by the
// writer (cfw) and its subroutinizer (cfwsubr).
#pragma once
#include <cstdint>

// The number writers serve charstrings (Bytes) and DICTs (std::string).
// They run some ten million times for a large CJK font, so they are kept
// inline.
#define CFW_INLINE inline __attribute__((always_inline))

// The one- and two-byte integer forms charstrings and DICTs share
// (-1131..1131); false, with nothing written, for other values.
template <class Out>
CFW_INLINE bool smallInt(Out &s, int32_t v)
{
    if (v >= -107 && v <= 107) {
        s += (char)(v + 139);
    } else if (v >= 108 && v <= 1131) {
        v -= 108;
        s += (char)((v >> 8) + 247);
        s += (char)(v & 0xff);
    } else if (v >= -1131 && v <= -108) {
        v = -v - 108;
        s += (char)((v >> 8) + 251);
        s += (char)(v & 0xff);
    } else {
        return false;
    }
    return true;
}

// Operator 28 with a 16-bit value.
template <class Out>
inline void shortInt(Out &s, int32_t v)
{
    s += (char)28;
    s += (char)((v >> 8) & 0xff);
    s += (char)(v & 0xff);
}

template <class Out>
CFW_INLINE void csInt(Out &s, int32_t v)
{
    if (!smallInt(s, v))
        shortInt(s, v);
}
