// Bounded big-endian reading of table bytes. Every reader of the codec reads
// through a TTCursor: a read past the end of the data yields 0, marks the
// cursor bad (sticky) and the reader then returns TT_SYNTAX_ERR. Bounds are
// checked here once, not by hand in every reader.
//
// Expansion budget. Offsets may lead many times to the same data, so what a
// reader builds or copies is not bounded by the table length. A read makes
// its top cursor as a TTTableCursor, which holds the budget of the whole read:
// factor x table length + floor bytes, by the table family's TTBudgetRule.
// Every cursor taken from it (sub(), copies) shares that budget; readers
// spend() the bytes they allocate or copy, and a read that overspends fails
// with TT_SYNTAX_ERR. A public helper called on a cursor without a budget
// (outside a whole-table read) gives it one of its own length (TTBudgetScope).
//
// The read state shared by the top cursor and its subs also keeps the offset
// (from the start of the table) of the first read that failed; the top cursor
// reports it through the library's message procedure (ttmessage.h) at its end.
#pragma once
#include <cstdint>
#include <cstring>

#include "sfnt.h"
#include "ttmessage.h"
#include "ttutil.h"

// Budget of one read: factor x table length + floor bytes.
struct TTBudgetRule {
    uint32_t factor;
    uint64_t floor;
};
// Bytes copied out of shared data (cmap subtables, name strings, AAT setting,
// caret and track arrays, COLR layers, CPAL colours): the default.
constexpr TTBudgetRule kTTBudgetCopies = {16, 65536};
// Model blocks of the layout tables (GSUB, GPOS, GDEF), 16 bytes added per block.
constexpr TTBudgetRule kTTBudgetLayout = {64, 64ull << 20};
// Model blocks of GDEF: a smaller floor, as its caret lists are also listed
// while read (thousands of ligatures naming one long list).
constexpr TTBudgetRule kTTBudgetGdef = {64, 1ull << 20};
// Model blocks of BASE (its device tables included).
constexpr TTBudgetRule kTTBudgetBase = {64, 65536};
// Glyph index arrays of the EBLC index subtables.
constexpr TTBudgetRule kTTBudgetBitmap = {2, 4096};

// A poll for long reads: while one is set, a read calls it each time
// another kTTPollBytes of its budget are spent, and a true answer stops the
// read as a failed one (the caller that set the poll knows why). One for
// the process, set around a read and put back after it (ttSetReadPoll
// gives the one it replaces).
struct TTReadPoll {
    bool (*poll)(void *ctx) = nullptr;
    void *ctx = nullptr;
};
constexpr uint64_t kTTPollBytes = 1ull << 20;
inline TTReadPoll &ttReadPoll()
{
    static TTReadPoll p;
    return p;
}
inline TTReadPoll ttSetReadPoll(TTReadPoll p)
{
    const TTReadPoll old = ttReadPoll();
    ttReadPoll() = p;
    return old;
}

// State shared by all cursors of one read.
struct TTReadState {
    uint64_t left = 0;       // budget bytes not yet spent
    uint64_t sincePoll = 0;  // budget bytes spent since the last poll
    uint32_t failAt = 0;     // table offset of the first failed read
    bool failed = false;
    bool overspent = false;

    void init(TTBudgetRule rule, uint32_t length)
    {
        left = (uint64_t)rule.factor * length + rule.floor;
        sincePoll = 0;
        failAt = 0;
        failed = overspent = false;
    }
};

struct TTCursor {
    const uint8_t *base = nullptr;
    uint32_t len = 0;
    uint32_t pos = 0;
    bool bad = false;
    uint32_t origin = 0;  // offset of base from the start of the table
    uint32_t badAt = 0;   // table offset of this cursor's first failed read
    TTReadState *state = nullptr; // budget and first failure of the read; null: none

    TTCursor() = default;
    TTCursor(const void *data, uint32_t length, uint32_t start = 0)
        : base(static_cast<const uint8_t *>(data)), len(data ? length : 0), pos(start)
    {
        if (start > len)
            fail(start);
    }

    bool ok() const { return !bad; }
    // Marks the cursor bad, keeping the table offset of the first failure
    // (here and in the read state).
    void fail(uint64_t at)
    {
        uint64_t abs = origin + at;
        uint32_t a = abs > UINT32_MAX ? UINT32_MAX : (uint32_t)abs;
        if (!bad)
            badAt = a;
        bad = true;
        if (state && !state->failed) {
            state->failed = true;
            state->failAt = a;
        }
    }
    // Marks damage the reader steps over without failing (a subtable format
    // no table defines, an anchor it cannot read, left out of the model): the
    // read state keeps it as the read's first failure, which the top cursor
    // reports at its end, while this cursor reads on.
    void damage(uint64_t at) const
    {
        if (state && !state->failed) {
            const uint64_t abs = origin + at;
            state->failed = true;
            state->failAt = abs > UINT32_MAX ? UINT32_MAX : (uint32_t)abs;
        }
    }
    // Takes bytes from the budget of the read; false (and nothing taken) when
    // they exceed what is left, the cursor has no budget or the read's poll
    // stops it.
    bool spend(uint64_t bytes) const
    {
        bool stop = false;
        if (state && ttReadPoll().poll && (state->sincePoll += bytes) >= kTTPollBytes) {
            state->sincePoll = 0;
            stop = ttReadPoll().poll(ttReadPoll().ctx);
        }
        if (!state || stop || state->overspent || bytes > state->left) {
            if (state) {
                state->overspent = true;
                if (!state->failed) {
                    state->failed = true;
                    state->failAt = origin + (pos <= len ? pos : len);
                }
            }
            return false;
        }
        state->left -= bytes;
        return true;
    }
    int16_t status() const { return bad ? (int16_t)TT_SYNTAX_ERR : (int16_t)0; }
    uint32_t remaining() const { return pos <= len ? len - pos : 0; }

    // True when n more bytes are there; otherwise marks the cursor bad.
    bool need(uint64_t n)
    {
        if (bad || n > remaining()) {
            fail(pos);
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
            fail(offset);
            return false;
        }
        return true;
    }

    bool seek(uint64_t p)
    {
        if (bad || p > len) {
            fail(p);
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
    // A field of size 1, 2 or 4 bytes stored at dst in host order, for models
    // that keep fields whose size the table gives (AAT lookup units, fvar and
    // gvar coordinates). Any other size marks the cursor bad. A failed read
    // stores 0.
    bool hostField(void *dst, uint32_t size)
    {
        if (size == 1) {
            uint8_t v = u8();
            memcpy(dst, &v, 1);
        } else if (size == 2) {
            uint16_t v = u16();
            memcpy(dst, &v, 2);
        } else if (size == 4) {
            uint32_t v = u32();
            memcpy(dst, &v, 4);
        } else
            fail(pos);
        return !bad;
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
    // The sub cursor shares the read state (budget) of this one.
    TTCursor sub(uint64_t offset, uint64_t n = UINT64_MAX) const
    {
        TTCursor c;
        c.state = state;
        c.origin = origin;
        if (bad) {
            c.bad = true;
            c.badAt = badAt;
            return c;
        }
        if (offset > len) {
            c.fail(offset);
            return c;
        }
        uint64_t rest = len - offset;
        if (n == UINT64_MAX)
            n = rest;
        if (n > rest) {
            c.fail(offset + rest);
            return c;
        }
        c.base = base + offset;
        c.len = (uint32_t)n;
        c.origin = origin + (uint32_t)offset;
        return c;
    }

    // Absolute reads that do not move the cursor.
    uint8_t u8at(uint64_t offset)
    {
        if (!inside(offset, 1))
            return 0;
        return base[offset];
    }
    uint16_t u16at(uint64_t offset)
    {
        if (!inside(offset, 2))
            return 0;
        return (uint16_t)char2ToInt16(base + offset);
    }
    uint32_t u24at(uint64_t offset)
    {
        if (!inside(offset, 3))
            return 0;
        return ((uint32_t)base[offset] << 16) | ((uint32_t)base[offset + 1] << 8) | base[offset + 2];
    }
    uint32_t u32at(uint64_t offset)
    {
        if (!inside(offset, 4))
            return 0;
        return (uint32_t)char4ToInt32(base + offset);
    }
};

// The top cursor of a read: holds the read state (budget and first failure)
// that it and every cursor taken from it share. Not copyable: a copy as a
// TTCursor (by value, sub()) shares the state, which lives as long as this.
struct TTTableCursor : TTCursor {
    TTReadState own;

    TTTableCursor(const void *data, uint32_t length, TTBudgetRule rule = kTTBudgetCopies, uint32_t start = 0)
        : TTCursor(data, length, start)
    {
        own.init(rule, len);
        own.failed = bad;
        own.failAt = badAt;
        state = &own;
    }
    // A read that failed reports where (ttMessageAt, empty text).
    ~TTTableCursor()
    {
        if (own.failed)
            ttMessageAt(TT_SYNTAX_ERR, own.failAt, "");
    }
    TTTableCursor(const TTTableCursor &) = delete;
    TTTableCursor &operator=(const TTTableCursor &) = delete;
};

// Gives a cursor without a read state (a public helper called on its own,
// outside a whole-table read) a budget of its own length for the scope's
// life; a cursor that has one keeps it.
struct TTBudgetScope {
    TTCursor &c;
    TTReadState own;
    bool attached = false;

    TTBudgetScope(TTCursor &cursor, TTBudgetRule rule) : c(cursor)
    {
        if (!c.state) {
            own.init(rule, c.len);
            c.state = &own;
            attached = true;
        }
    }
    ~TTBudgetScope()
    {
        if (attached)
            c.state = nullptr;
    }
    TTBudgetScope(const TTBudgetScope &) = delete;
    TTBudgetScope &operator=(const TTBudgetScope &) = delete;
};
