// Bounded big-endian reading of table bytes. Every reader of the codec reads
// through a TTCursor: a read past the end of the data yields 0, marks the
// cursor bad (sticky) and the reader then returns TT_SYNTAX_ERR. Bounds are
// checked here once, not by hand in every reader.
#pragma once
#include <cstdint>
#include <cstring>

#include "sfnt.h"
#include "ttutil.h"

struct TTCursor {
    const uint8_t *base = nullptr;
    uint32_t len = 0;
    uint32_t pos = 0;
    bool bad = false;

    TTCursor() = default;
    TTCursor(const void *data, uint32_t length, uint32_t start = 0)
        : base(static_cast<const uint8_t *>(data)), len(data ? length : 0), pos(start)
    {
        if (start > len)
            bad = true;
    }

    bool ok() const { return !bad; }
    int16_t status() const { return bad ? (int16_t)TT_SYNTAX_ERR : (int16_t)0; }
    uint32_t remaining() const { return pos <= len ? len - pos : 0; }

    // True when n more bytes are there; otherwise marks the cursor bad.
    bool need(uint64_t n)
    {
        if (bad || n > remaining()) {
            bad = true;
            return false;
        }
        return true;
    }
    // True when count records of size bytes each fit behind the cursor (no overflow).
    bool fits(uint64_t count, uint64_t size) { return need(count * size); }
    // True when [offset, offset + n) lies inside the data (does not move the cursor).
    bool inside(uint64_t offset, uint64_t n)
    {
        if (bad || offset > len || n > len - offset) {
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
    bool skip(uint64_t n)
    {
        if (!need(n))
            return false;
        pos += (uint32_t)n;
        return true;
    }

    uint8_t u8()
    {
        if (!need(1))
            return 0;
        return base[pos++];
    }
    int8_t s8() { return (int8_t)u8(); }
    uint16_t u16()
    {
        if (!need(2))
            return 0;
        uint16_t v = (uint16_t)char2ToInt16(base + pos);
        pos += 2;
        return v;
    }
    int16_t s16() { return (int16_t)u16(); }
    uint32_t u24()
    {
        if (!need(3))
            return 0;
        uint32_t v = ((uint32_t)base[pos] << 16) | ((uint32_t)base[pos + 1] << 8) | base[pos + 2];
        pos += 3;
        return v;
    }
    uint32_t u32()
    {
        if (!need(4))
            return 0;
        uint32_t v = (uint32_t)char4ToInt32(base + pos);
        pos += 4;
        return v;
    }
    int32_t s32() { return (int32_t)u32(); }
    bool bytes(void *dst, uint32_t n)
    {
        if (!need(n))
            return false;
        if (n)
            memcpy(dst, base + pos, n);
        pos += n;
        return true;
    }
    // Pointer to n bytes at the cursor (advances); null and bad when they are not there.
    const uint8_t *take(uint32_t n)
    {
        if (!need(n))
            return nullptr;
        const uint8_t *p = base + pos;
        pos += n;
        return p;
    }

    // Cursor over [offset, offset + n) of this data (n = the rest when omitted),
    // positions relative to offset. Bad when the range is not inside the data.
    TTCursor sub(uint64_t offset, uint64_t n = UINT64_MAX) const
    {
        TTCursor c;
        if (bad || offset > len) {
            c.bad = true;
            return c;
        }
        uint64_t rest = len - offset;
        if (n == UINT64_MAX)
            n = rest;
        if (n > rest) {
            c.bad = true;
            return c;
        }
        c.base = base + offset;
        c.len = (uint32_t)n;
        return c;
    }

    // Absolute reads that do not move the cursor.
    uint16_t u16at(uint64_t offset)
    {
        if (!inside(offset, 2))
            return 0;
        return (uint16_t)char2ToInt16(base + offset);
    }
    uint32_t u32at(uint64_t offset)
    {
        if (!inside(offset, 4))
            return 0;
        return (uint32_t)char4ToInt32(base + offset);
    }
};
