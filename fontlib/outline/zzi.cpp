// Instruction blob of an outline: length, comparison, copy and release.
#include "zzi.h"

#include <cstring>

#include "zynmalloc.h"

uint32_t zzi_len(const uint8_t *pinstr)
{
    if (!pinstr) return 0;
    uint32_t t;
    // The bytes are copied because pinstr need not be aligned for a 32-bit read.
    memcpy(&t, pinstr, sizeof t);
    return t > 3 ? t : 0;
}

int zzi_compare(const uint8_t *pinstr1, const uint8_t *pinstr2)
{
    uint32_t l1 = zzi_len(pinstr1), l2 = zzi_len(pinstr2);
    if (l1 != l2) return 1;
    // Two empty blobs are equal, and leaving here keeps null pointers out of memcmp.
    if (l1 == 0) return 0;
    return memcmp(pinstr1, pinstr2, l1) == 0 ? 0 : 1;
}

int zzi_copy(uint8_t **ppinstrTo, const uint8_t *pinstrFrom)
{
    if (!ppinstrTo) return 0;
    uint32_t l = zzi_len(pinstrFrom);
    uint8_t *copy = nullptr;
    if (l) {
        copy = static_cast<uint8_t *>(zynmalloc(l));
        if (!copy) return 1;
        memcpy(copy, pinstrFrom, l);
    }
    // The old blob goes only after the copy is complete, so a failed allocation leaves it in place
    // and pinstrFrom may even be the blob being replaced.
    fifa(ppinstrTo);
    *ppinstrTo = copy;
    return 0;
}

void zzi_free(uint8_t **ppinstr)
{
    if (ppinstr) fifa(ppinstr);
}

bool zzi_valid(const uint8_t *pinstr, uint32_t avail)
{
    if (!pinstr || avail < 4) return false;
    uint32_t t;
    memcpy(&t, pinstr, 4);
    if (t != avail) return false;
    uint32_t pos = 4;
    while (pos < t) {
        if (t - pos < 4) return false;
        uint16_t code, len;
        memcpy(&code, pinstr + pos, 2);
        memcpy(&len, pinstr + pos + 2, 2);
        // len is compared with the bytes left, so pos can never pass t. With T = 12, a code 3
        // block of length 8 moves pos from 4 to 12 and ends the walk; a length of 10 is refused.
        if (code < 1 || code > 26 || len < 4 || (len & 1) || len > t - pos) return false;
        pos += len;
    }
    return true;
}

// ---------------------------------------------------------------------------
// File form <-> blob.

#include "zzfile.h"

uint8_t *zzi_extint(ZZ_FONT *f, uint8_t *p)
{
    if (!p)
        return nullptr;
    uint32_t t = ZZGetL(f, p);
    memcpy(p, &t, 4);
    for (uint32_t o = 4; o + 2 <= t; o += 2) {
        uint16_t w = ZZGetS(f, p + o);
        memcpy(p + o, &w, 2);
    }
    // Before version 259 a stored block length leaves out the 4 bytes of code and length. The
    // words must already be in host order here: a stored 4 becomes 8, and a step of 8 reaches the
    // next block.
    if (f->ZZFdbl.usVersion < 259)
        for (uint32_t o = 4; o + 4 <= t;) {
            uint16_t l;
            memcpy(&l, p + o + 2, 2);
            l = (uint16_t)(l + 4);
            memcpy(p + o + 2, &l, 2);
            o += l;
        }
    return p;
}

uint8_t *zzi_intext(ZZ_FONT *f, uint8_t *p)
{
    if (!p)
        return nullptr;
    uint32_t t;
    memcpy(&t, p, 4);
    // Lengths are lowered before the words go to file order, because the walk needs them as host
    // numbers to find the next block.
    if (f->ZZFdbl.usVersion < 259)
        for (uint32_t o = 4; o + 4 <= t;) {
            uint16_t l;
            memcpy(&l, p + o + 2, 2);
            uint16_t nl = (uint16_t)(l - 4);
            memcpy(p + o + 2, &nl, 2);
            // The step uses the old length, which includes the block header, and is at least 4 so
            // that the walk moves on.
            o += l < 4 ? 4 : l;
        }
    for (uint32_t o = 4; o + 2 <= t; o += 2) {
        uint16_t w;
        memcpy(&w, p + o, 2);
        ZZPutS(f, p + o, w);
    }
    ZZPutL(f, p, t);
    return p;
}

int zzi_copy_extint(ZZ_FONT *f, const uint8_t *pch, uint8_t **pp)
{
    if (!pp)
        return 0;
    // Unlike in zzi_copy_intext the old blob is released first, so pch must not point into it.
    fifa(pp);
    if (!pch)
        return 0;
    uint32_t t = ZZGetL(f, pch);
    if (t < 4)
        return 0;
    uint8_t *c = static_cast<uint8_t *>(zynmalloc(t));
    if (!c)
        return 1;
    memcpy(c, pch, t);
    *pp = zzi_extint(f, c);
    return 0;
}

int zzi_copy_intext(ZZ_FONT *f, const uint8_t *pinstr, uint8_t **ppch)
{
    if (!ppch)
        return 0;
    uint32_t t = zzi_len(pinstr);
    uint8_t *c = nullptr;
    if (t) {
        c = static_cast<uint8_t *>(zynmalloc(t));
        if (!c)
            return 1;
        memcpy(c, pinstr, t);
        zzi_intext(f, c);
    }
    fifa(ppch);
    *ppch = c;
    return 0;
}

int zzi_loop_intern(const uint8_t *p, void *ctx, ZZInstrFunc func)
{
    uint32_t t = zzi_len(p);
    InstrLoopInfo li;
    InstrLoopInit(&li, t >= 4 ? (t - 4) / 2 : 0, 259, ctx, func);
    // Only InstrLoopNext advances li.i. At a block boundary it leaves li.i alone, so the same word
    // is handed over again and then taken as a code.
    while (li.i < li.l) {
        uint16_t w;
        memcpy(&w, p + 4 + 2 * li.i, 2);
        if (!InstrLoopNext(&li, &w))
            break;
    }
    return li.result;
}

int zzi_loop_extern(ZZ_FONT *f, const uint8_t *p, void *ctx, ZZInstrFunc func)
{
    if (!p)
        return 0;
    uint32_t t = ZZGetL(f, p);
    InstrLoopInfo li;
    InstrLoopInit(&li, t >= 4 ? (t - 4) / 2 : 0, f->ZZFdbl.usVersion, ctx, func);
    if (t > 5)
        while (li.i < li.l) {
            uint16_t w = ZZGetS(f, p + 4 + 2 * li.i);
            if (!InstrLoopNext(&li, &w))
                break;
        }
    return li.result;
}
