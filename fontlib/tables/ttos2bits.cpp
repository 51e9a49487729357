// Unicode-range and code-page bits of the OS/2 table.
#include "ttos2.h"

// Word and mask of range bit b (0-191); false for a bit out of range.
static bool rangeWord(const SfntOS2Table *t, int bit, const uint32_t **word, uint32_t *mask)
{
    // Checked before any indexing or shifting; 191 is the last of the 64 code-page bits that
    // follow the 128 Unicode ones.
    if (!t || bit < 0 || bit > 191)
        return false;
    *word = bit < 128 ? &t->ulUnicodeRange[bit / 32] : &t->ulCodePageRange[(bit - 128) / 32];
    *mask = 1u << (bit % 32);
    // Bit 165 gives ulCodePageRange[1], as 37 / 32 is 1, and mask 0x20, as 165 % 32 is 5. The mask
    // needs no subtraction because 128 is a multiple of 32.
    return true;
}

// A result of 0 means a clear bit, a null table or a bit out of range alike.
int os2RangeBit(const SfntOS2Table *t, int bit)
{
    const uint32_t *word;
    uint32_t mask;
    if (!rangeWord(t, bit, &word, &mask))
        return 0;
    return (*word & mask) ? 1 : 0;
}

// Returns 1 only if the stored word changed, so setting a bit that is already set gives 0.
int os2ChangeRangeBit(SfntOS2Table *t, int bit, int value)
{
    const uint32_t *word;
    uint32_t mask;
    if (!rangeWord(t, bit, &word, &mask))
        return 0;
    uint32_t *w = const_cast<uint32_t *>(word);
    uint32_t old = *w;
    if (value)
        *w |= mask;
    else
        *w &= ~mask;
    return old != *w ? 1 : 0;
}

int os2SetRangeBit(SfntOS2Table *t, int bit) { return os2ChangeRangeBit(t, bit, 1); }
int os2ClearRangeBit(SfntOS2Table *t, int bit) { return os2ChangeRangeBit(t, bit, 0); }

// Returns the bit's new state, unlike set and clear, which report a change. Out of range, the
// change does nothing and the final read gives 0.
int os2ToggleRangeBit(SfntOS2Table *t, int bit)
{
    int now = !os2RangeBit(t, bit);
    os2ChangeRangeBit(t, bit, now);
    return os2RangeBit(t, bit);
}

// The limit keeps 128 and up away from the code-page words; negative bits are refused in
// rangeWord.
int os2UnicodeBit(const SfntOS2Table *t, int bit) { return bit < 128 ? os2RangeBit(t, bit) : 0; }
int os2ChangeUnicodeBit(SfntOS2Table *t, int bit, int value)
{
    return bit < 128 ? os2ChangeRangeBit(t, bit, value) : 0;
}
int os2SetUnicodeBit(SfntOS2Table *t, int bit) { return os2ChangeUnicodeBit(t, bit, 1); }
int os2ClearUnicodeBit(SfntOS2Table *t, int bit) { return os2ChangeUnicodeBit(t, bit, 0); }
int os2ToggleUnicodeBit(SfntOS2Table *t, int bit) { return bit < 128 ? os2ToggleRangeBit(t, bit) : 0; }

// The sign check is needed because -1 + 128 is 127, a valid Unicode bit. Bits from 64 up become
// 192 or more and are refused in rangeWord.
int codePageBit(const SfntOS2Table *t, int bit) { return bit >= 0 ? os2RangeBit(t, bit + 128) : 0; }
int os2ChangeCodePageBit(SfntOS2Table *t, int bit, int value)
{
    return bit >= 0 ? os2ChangeRangeBit(t, bit + 128, value) : 0;
}
int os2SetCodePageBit(SfntOS2Table *t, int bit) { return os2ChangeCodePageBit(t, bit, 1); }
int os2ClearCodePageBit(SfntOS2Table *t, int bit) { return os2ChangeCodePageBit(t, bit, 0); }
int os2ToggleCodePageBit(SfntOS2Table *t, int bit)
{
    return bit >= 0 ? os2ToggleRangeBit(t, bit + 128) : 0;
}
