// Big-endian writing of table bytes, the counterpart of TTCursor: the one way
// the library puts table fields into bytes.
//
// Which to use when:
// - A table whose length is known before writing (fixed records, counted
//   arrays): ttNewTable for the zero-filled block, then a TTWriter over it,
//   writing field after field (u16, u32, bytes ...) or at positions (the
//   (pos, value) forms, which return the position after the field). It never
//   writes past the block: a write that does not fit marks the writer bad.
// - A table whose length shows only while writing: TTWriter::growing(), which
//   owns its buffer and enlarges it (zero-filled) as the writes go; take the
//   bytes with release(). The layout writers (LayoutOut) are such a writer.
// - A table made of records linked by offsets whose positions are known only
//   when all records are there (cmap, COLR, EBLC, BASE ...): ttsub.h, which
//   assembles the records and fills the offset fields at the end.
// A failed write is sticky: status() gives TT_NO_MEM_AVAIL when growing ran
// out of memory, TT_SYNTAX_ERR for any other write that did not fit.
#pragma once
#include <cstdint>
#include <cstdlib>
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
    uint32_t len = 0; // bytes that may be written (the allocated size when growing)
    uint32_t pos = 0; // cursor of the field-after-field writes
    bool bad = false;
    bool grows = false;  // owns base and enlarges it on demand
    int16_t failure = 0; // TT_NO_MEM_AVAIL when growing failed

    TTWriter() = default;
    TTWriter(uint8_t *data, uint32_t length, uint32_t start = 0)
        : base(data), len(data ? length : 0), pos(start)
    {
        if (start > len)
            bad = true;
    }
    // A writer that owns a buffer growing as needed (at most 2 GB).
    static TTWriter growing()
    {
        TTWriter w;
        w.grows = true;
        return w;
    }

    bool ok() const { return !bad; }
    int16_t status() const { return bad ? (failure ? failure : (int16_t)TT_SYNTAX_ERR) : (int16_t)0; }

    // Room for the bytes up to end; a growing writer enlarges its buffer
    // (zero-filled, in steps that double).
    bool reserve(uint64_t end)
    {
        if (bad)
            return false;
        if (end <= len)
            return true;
        if (!grows) {
            bad = true;
            return false;
        }
        uint64_t n = len ? (uint64_t)len * 2 : 4096;
        if (n < end)
            n = end;
        n = (n + 3) & ~(uint64_t)3;
        uint8_t *p = n > 0x7FFFFFFCu ? nullptr : static_cast<uint8_t *>(realloc(base, (size_t)n));
        if (!p) {
            bad = true;
            failure = TT_NO_MEM_AVAIL;
            return false;
        }
        memset(p + len, 0, (size_t)(n - len));
        base = p;
        len = (uint32_t)n;
        return true;
    }
    // The buffer of a growing writer, handed to the caller (null when nothing
    // was written); the writer is empty afterwards.
    uint8_t *release()
    {
        uint8_t *p = base;
        base = nullptr;
        len = pos = 0;
        return p;
    }

    bool need(uint64_t n)
    {
        if (bad || pos > len) {
            bad = true;
            return false;
        }
        return reserve((uint64_t)pos + n);
    }
    bool seek(uint64_t p)
    {
        if (bad || (p > len && !reserve(p))) {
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
    void u16(uint16_t v) { pos = u16(pos, v); }
    void s16(int16_t v) { u16((uint16_t)v); }
    void u32(uint32_t v) { pos = u32(pos, v); }
    void s32(int32_t v) { u32((uint32_t)v); }
    void bytes(const void *src, uint32_t n) { pos = bytes(pos, src, n); }

    // Writes at a position (the cursor stays); each returns the position
    // after the field, also when the write failed.
    uint32_t u8(uint32_t at, uint8_t v)
    {
        if (reserve((uint64_t)at + 1))
            base[at] = v;
        return at + 1;
    }
    uint32_t u16(uint32_t at, uint16_t v)
    {
        if (reserve((uint64_t)at + 2)) {
            base[at] = (uint8_t)(v >> 8);
            base[at + 1] = (uint8_t)v;
        }
        return at + 2;
    }
    uint32_t u24(uint32_t at, uint32_t v)
    {
        if (reserve((uint64_t)at + 3)) {
            base[at] = (uint8_t)(v >> 16);
            base[at + 1] = (uint8_t)(v >> 8);
            base[at + 2] = (uint8_t)v;
        }
        return at + 3;
    }
    uint32_t u32(uint32_t at, uint32_t v)
    {
        if (reserve((uint64_t)at + 4)) {
            base[at] = (uint8_t)(v >> 24);
            base[at + 1] = (uint8_t)(v >> 16);
            base[at + 2] = (uint8_t)(v >> 8);
            base[at + 3] = (uint8_t)v;
        }
        return at + 4;
    }
    uint32_t bytes(uint32_t at, const void *src, uint32_t n)
    {
        if (n && reserve((uint64_t)at + n))
            memcpy(base + at, src, n);
        return at + n;
    }
};
