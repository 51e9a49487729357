// UTF-8 / UTF-16 / UTF-32 conversions.
#include "convertutf.h"

namespace {
// Stands in for a unit that cannot be converted where the conversion goes on instead of stopping;
// it fits one UTF-16 unit and takes three bytes in UTF-8 (EF BF BD).
const UTF32 kReplacement = 0xFFFD;
const UTF32 kMaxBmp = 0xFFFF;
const UTF32 kMaxLegal = 0x10FFFF;
// The high and low ranges touch (0xDBFF, 0xDC00), so isSurrogate can test both with one comparison
// from kSurHighStart to kSurLowEnd.
const UTF32 kSurHighStart = 0xD800, kSurHighEnd = 0xDBFF;
const UTF32 kSurLowStart = 0xDC00, kSurLowEnd = 0xDFFF;

bool isSurrogate(UTF32 c)
{
    return c >= kSurHighStart && c <= kSurLowEnd;
}

// Trailing bytes announced by a lead byte.
int trailingBytes(UTF8 b)
{
    // ASCII and the continuation bytes 0x80 to 0xBF both give 0; a stray continuation byte is
    // turned down later by isLegalUTF8. Leads from 0xF8 up give 4 or 5, which makes a length of 5
    // or 6 that isLegalUTF8 refuses.
    if (b < 0xC0)
        return 0;
    if (b < 0xE0)
        return 1;
    if (b < 0xF0)
        return 2;
    if (b < 0xF8)
        return 3;
    if (b < 0xFC)
        return 4;
    return 5;
}

// Decodes a sequence already checked with isLegalUTF8.
UTF32 decodeUTF8(const UTF8 *s, int n)
{
    // The mask strips the length bits of the lead byte, and each further byte adds its low six
    // bits. For E2 82 AC, n is 3: 0xE2 & 0x0F is 2, then 0x82, then 0x20AC.
    static const UTF8 leadMask[5] = {0x7F, 0x1F, 0x0F, 0x07, 0x03};
    UTF32 ch = s[0] & leadMask[n - 1 < 4 ? n - 1 : 4];
    for (int i = 1; i < n; ++i)
        ch = (ch << 6) | (s[i] & 0x3F);
    return ch;
}

int utf8Length(UTF32 ch)
{
    // The limits are the largest values that 7, 11 and 16 payload bits can hold, plus one. The
    // result of 4 assumes that ch is at most 0x10FFFF, so callers with wider input must replace
    // larger values first.
    if (ch < 0x80)
        return 1;
    if (ch < 0x800)
        return 2;
    if (ch < 0x10000)
        return 3;
    return 4;
}

// n must be utf8Length(ch), and t must have room for n bytes; callers check this beforehand. The
// bytes are filled from the last to the first, since the low six bits belong to the last byte. For
// 0x20AC with n 3: AC, then 82, and the remaining 2 with the mark 0xE0 gives E2.
void encodeUTF8(UTF32 ch, int n, UTF8 *t)
{
    // Indexed by the sequence length from 1 to 4; entry 0 is not used.
    static const UTF8 firstMark[5] = {0x00, 0x00, 0xC0, 0xE0, 0xF0};
    for (int i = n - 1; i > 0; --i) {
        t[i] = (UTF8)((ch & 0x3F) | 0x80);
        ch >>= 6;
    }
    t[0] = (UTF8)(ch | firstMark[n]);
}

// Reads one code point from UTF-16; returns false with the result set when
// the loop must stop (the source is then left on the unit).
bool readUTF16(const UTF16 *&source, const UTF16 *sourceEnd, ConversionFlags flags, UTF32 &ch,
               ConversionResult &result)
{
    // The unit is taken before it is judged, so each failing branch below steps back by one to
    // leave the source on it.
    ch = *source++;
    if (ch >= kSurHighStart && ch <= kSurHighEnd) {
        if (source < sourceEnd) {
            UTF32 ch2 = *source;
            if (ch2 >= kSurLowStart && ch2 <= kSurLowEnd) {
                // Ten bits come from each half, counted from 0x10000. D83D DE00 gives (0x3D << 10)
                // + 0x200 + 0x10000 = 0x1F600.
                ch = ((ch - kSurHighStart) << 10) + (ch2 - kSurLowStart) + 0x10000;
                ++source;
            } else if (flags == strictConversion) {
                // In lenient mode a high surrogate without its partner falls through, is returned
                // as it is, and the unit after it is read on its own next time.
                --source;
                result = sourceIllegal;
                return false;
            }
        } else {
            // A high surrogate as the last unit stops both modes, because its partner may come
            // with the next buffer. The caller can keep this unit and go on from it.
            --source;
            result = sourceExhausted;
            return false;
        }
    } else if (flags == strictConversion && ch >= kSurLowStart && ch <= kSurLowEnd) {
        --source;
        result = sourceIllegal;
        return false;
    }
    return true;
}
} // namespace

bool isLegalUTF8(const UTF8 *source, int length)
{
    // Lengths 5 and 6, which trailingBytes can announce, end here before any byte is read.
    if (length < 1 || length > 4)
        return false;
    const UTF8 lead = source[0];
    // Trailing bytes from the last one back to the second.
    for (int i = length - 1; i >= 1; --i) {
        UTF8 a = source[i];
        if (a < 0x80 || a > 0xBF)
            return false;
        if (i == 1) {
            // The second byte has a narrower range after four leads: E0 and F0 would otherwise
            // allow overlong forms, ED the surrogates from U+D800, and F4 values above U+10FFFF.
            // ED A0 80, for example, is refused.
            switch (lead) {
            case 0xE0: if (a < 0xA0) return false; break;
            case 0xED: if (a > 0x9F) return false; break;
            case 0xF0: if (a < 0x90) return false; break;
            case 0xF4: if (a > 0x8F) return false; break;
            default: break;
            }
        }
    }
    // This covers continuation bytes used as a lead, and C0 and C1, which could only start
    // overlong forms of ASCII.
    if (lead >= 0x80 && lead < 0xC2)
        return false;
    if (lead > 0xF4)
        return false;
    // The lead byte must announce exactly this length.
    return trailingBytes(lead) + 1 == length;
}

bool isLegalUTF8Sequence(const UTF8 *source, const UTF8 *sourceEnd)
{
    if (source >= sourceEnd)
        return false;
    int length = trailingBytes(*source) + 1;
    // The length must be checked against the end first, since isLegalUTF8 reads all length bytes
    // without knowing where the buffer stops.
    if (length > sourceEnd - source)
        return false;
    return isLegalUTF8(source, length);
}

ConversionResult ConvertUTF32toUTF16(const UTF32 **sourceStart, const UTF32 *sourceEnd, UTF16 **targetStart,
                                     UTF16 *targetEnd, ConversionFlags flags)
{
    ConversionResult result = conversionOK;
    const UTF32 *source = *sourceStart;
    UTF16 *target = *targetStart;
    while (source < sourceEnd) {
        // Room for one unit is checked before the source moves, so nothing has to be stepped back
        // here; the pair below needs a check of its own.
        if (target >= targetEnd) {
            result = targetExhausted;
            break;
        }
        UTF32 ch = *source++;
        if (ch <= kMaxBmp) {
            if (isSurrogate(ch)) {
                if (flags == strictConversion) {
                    --source;
                    result = sourceIllegal;
                    break;
                }
                *target++ = (UTF16)kReplacement;
            } else {
                *target++ = (UTF16)ch;
            }
        } else if (ch > kMaxLegal) {
            if (flags == strictConversion)
                result = sourceIllegal;
            else
                *target++ = (UTF16)kReplacement;
        } else {
            // A pair is written whole or not at all. With one free unit left the source goes back
            // to the code point, so that the next call can write both halves.
            if (target + 1 >= targetEnd) {
                --source;
                result = targetExhausted;
                break;
            }
            // The inverse of the sum in readUTF16: 0x1F600 leaves 0xF600, whose upper ten bits
            // 0x3D give D83D and whose lower ten bits 0x200 give DE00.
            ch -= 0x10000;
            *target++ = (UTF16)((ch >> 10) + kSurHighStart);
            *target++ = (UTF16)((ch & 0x3FF) + kSurLowStart);
        }
    }
    *sourceStart = source;
    *targetStart = target;
    return result;
}

ConversionResult ConvertUTF16toUTF32(const UTF16 **sourceStart, const UTF16 *sourceEnd, UTF32 **targetStart,
                                     UTF32 *targetEnd, ConversionFlags flags)
{
    ConversionResult result = conversionOK;
    const UTF16 *source = *sourceStart;
    UTF32 *target = *targetStart;
    while (source < sourceEnd) {
        // readUTF16 may take one or two units, so the start is remembered for stepping back when
        // the target is full.
        const UTF16 *oldSource = source;
        UTF32 ch;
        if (!readUTF16(source, sourceEnd, flags, ch, result))
            break;
        if (target >= targetEnd) {
            source = oldSource;
            result = targetExhausted;
            break;
        }
        *target++ = ch;
    }
    *sourceStart = source;
    *targetStart = target;
    return result;
}

ConversionResult ConvertUTF16toUTF8(const UTF16 **sourceStart, const UTF16 *sourceEnd, UTF8 **targetStart,
                                    UTF8 *targetEnd, ConversionFlags flags)
{
    ConversionResult result = conversionOK;
    const UTF16 *source = *sourceStart;
    UTF8 *target = *targetStart;
    while (source < sourceEnd) {
        const UTF16 *oldSource = source;
        UTF32 ch;
        if (!readUTF16(source, sourceEnd, flags, ch, result))
            break;
        // In lenient mode a lone surrogate arrives here unchanged and is encoded as three bytes
        // like other values below 0x10000.
        int n = utf8Length(ch);
        if (n > targetEnd - target) {
            source = oldSource;
            result = targetExhausted;
            break;
        }
        encodeUTF8(ch, n, target);
        target += n;
    }
    *sourceStart = source;
    *targetStart = target;
    return result;
}

ConversionResult ConvertUTF32toUTF8(const UTF32 **sourceStart, const UTF32 *sourceEnd, UTF8 **targetStart,
                                    UTF8 *targetEnd, ConversionFlags flags)
{
    ConversionResult result = conversionOK;
    const UTF32 *source = *sourceStart;
    UTF8 *target = *targetStart;
    while (source < sourceEnd) {
        UTF32 ch = *source++;
        // A surrogate stops the strict conversion with the source on it; in lenient mode it is
        // encoded in three bytes, not replaced.
        if (flags == strictConversion && isSurrogate(ch)) {
            --source;
            result = sourceIllegal;
            break;
        }
        // The replacement must come before utf8Length, which knows no more than four bytes. The
        // loop goes on after it, while sourceIllegal stays as the result unless a full target ends
        // the loop later.
        if (ch > kMaxLegal) {
            ch = kReplacement;
            result = sourceIllegal;
        }
        int n = utf8Length(ch);
        if (n > targetEnd - target) {
            --source;
            result = targetExhausted;
            break;
        }
        encodeUTF8(ch, n, target);
        target += n;
    }
    *sourceStart = source;
    *targetStart = target;
    return result;
}

// Takes one sequence and sets n to its length, which callers use to step back when the target is
// full. The source moves on success alone. The caller must ensure at least one byte is left.
static ConversionResult readUTF8(const UTF8 *&source, const UTF8 *sourceEnd, UTF32 &ch, int &n)
{
    n = trailingBytes(*source) + 1;
    // Tested before the bytes are judged, so a sequence cut off by the end gives sourceExhausted
    // whatever its bytes are.
    if (n > sourceEnd - source)
        return sourceExhausted;
    if (!isLegalUTF8(source, n))
        return sourceIllegal;
    ch = decodeUTF8(source, n);
    source += n;
    return conversionOK;
}

ConversionResult ConvertUTF8toUTF16(const UTF8 **sourceStart, const UTF8 *sourceEnd, UTF16 **targetStart,
                                    UTF16 *targetEnd, ConversionFlags flags)
{
    ConversionResult result = conversionOK;
    const UTF8 *source = *sourceStart;
    UTF16 *target = *targetStart;
    while (source < sourceEnd) {
        UTF32 ch = 0;
        int n = 0;
        // Malformed or cut-off input ends the loop in lenient mode too, with the source on the
        // lead byte.
        if ((result = readUTF8(source, sourceEnd, ch, n)) != conversionOK)
            break;
        if (target >= targetEnd) {
            source -= n;
            result = targetExhausted;
            break;
        }
        if (ch <= kMaxBmp) {
            if (isSurrogate(ch)) {
                if (flags == strictConversion) {
                    source -= n;
                    result = sourceIllegal;
                    break;
                }
                *target++ = (UTF16)kReplacement;
            } else {
                *target++ = (UTF16)ch;
            }
        } else if (ch > kMaxLegal) {
            if (flags == strictConversion) {
                source -= n;
                result = sourceIllegal;
                break;
            }
            *target++ = (UTF16)kReplacement;
        } else {
            if (target + 1 >= targetEnd) {
                source -= n;
                result = targetExhausted;
                break;
            }
            ch -= 0x10000;
            *target++ = (UTF16)((ch >> 10) + kSurHighStart);
            *target++ = (UTF16)((ch & 0x3FF) + kSurLowStart);
        }
    }
    *sourceStart = source;
    *targetStart = target;
    return result;
}

ConversionResult ConvertUTF8toUTF32(const UTF8 **sourceStart, const UTF8 *sourceEnd, UTF32 **targetStart,
                                    UTF32 *targetEnd, ConversionFlags flags)
{
    ConversionResult result = conversionOK;
    const UTF8 *source = *sourceStart;
    UTF32 *target = *targetStart;
    while (source < sourceEnd) {
        UTF32 ch = 0;
        int n = 0;
        if ((result = readUTF8(source, sourceEnd, ch, n)) != conversionOK)
            break;
        // Tested after reading, so a bad sequence is reported ahead of a full target.
        if (target >= targetEnd) {
            source -= n;
            result = targetExhausted;
            break;
        }
        if (ch <= kMaxLegal) {
            if (isSurrogate(ch)) {
                if (flags == strictConversion) {
                    source -= n;
                    result = sourceIllegal;
                    break;
                }
                *target++ = kReplacement;
            } else {
                *target++ = ch;
            }
        } else {
            result = sourceIllegal;
            *target++ = kReplacement;
        }
    }
    *sourceStart = source;
    *targetStart = target;
    return result;
}
