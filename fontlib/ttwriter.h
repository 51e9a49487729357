// Bounded big-endian writing of table bytes, the counterpart of TTCursor.
// ttNewTable allocates the zero-filled output block of a table writer (its
// length rounded up to 4); TTWriter puts fields into it and never writes past
// its end: a write that does not fit marks the writer bad (sticky).
#pragma once
#include <cstdint>
#include <cstring>

#include "sfnt.h"
#include "zynmalloc.h"

// New zero-filled block for a table of len bytes, allocated rounded up to 4.
// Returns 0 or TT_NO_MEM_AVAIL (then *pbuf is null).
inline int16_t ttNewTable(uint32_t len, uint8_t **pbuf)
{
    uint64_t padded = ((uint64_t)len + 3) & ~(uint64_t)3;
    *pbuf = padded > UINT32_MAX ? nullptr : (uint8_t *)zynmalloc((size_t)padded);
    return *pbuf ? (int16_t)TT_OK : (int16_t)TT_NO_MEM_AVAIL;
}

struct TTWriter {
    uint8_t *base = nullptr;
    uint32_t len = 0;
    uint32_t pos = 0;
    bool bad = false;

    TTWriter() = default;
    TTWriter(uint8_t *data, uint32_t length, uint32_t start = 0)
        : base(data), len(data ? length : 0), pos(start)
    {
        if (start > len)
            bad = true;
    }

    bool ok() const { return !bad; }
    int16_t status() const { return bad ? (int16_t)TT_SYNTAX_ERR : (int16_t)0; }
    bool need(uint64_t n)
    {
        if (bad || pos > len || n > (uint64_t)(len - pos)) {
            bad = true;
            return false;
        }
        return true;
    }
    bool seek(uint64_t p)
    {
        if (bad || p > len) {
            bad = true;
            return false;
        }
        pos = (uint32_t)p;
        return true;
    }
    void u8(uint8_t v)
    {
        if (need(1))
            base[pos++] = v;
    }
    void u16(uint16_t v)
    {
        if (need(2)) {
            base[pos] = (uint8_t)(v >> 8);
            base[pos + 1] = (uint8_t)v;
            pos += 2;
        }
    }
    void s16(int16_t v) { u16((uint16_t)v); }
    void u32(uint32_t v)
    {
        if (need(4)) {
            base[pos] = (uint8_t)(v >> 24);
            base[pos + 1] = (uint8_t)(v >> 16);
            base[pos + 2] = (uint8_t)(v >> 8);
            base[pos + 3] = (uint8_t)v;
            pos += 4;
        }
    }
    void s32(int32_t v) { u32((uint32_t)v); }
    void bytes(const void *src, uint32_t n)
    {
        if (n && need(n)) {
            memcpy(base + pos, src, n);
            pos += n;
        }
    }
};
