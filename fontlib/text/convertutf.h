// Conversions between the Unicode encoding forms UTF-8, UTF-16 and UTF-32,
// following the conversion rules of the Unicode Standard.
#pragma once
#include <cstdint>

typedef uint32_t UTF32;
typedef uint16_t UTF16;
typedef uint8_t UTF8;

enum ConversionResult {
    conversionOK = 0,      // conversion successful
    sourceExhausted = 1,   // partial character in source, but hit end
    targetExhausted = 2,   // insufficient room in target for conversion
    sourceIllegal = 3      // source sequence is illegal or malformed
};

enum ConversionFlags { strictConversion = 0, lenientConversion = 1 };

// Each converts from *sourceStart up to sourceEnd into *targetStart up to
// targetEnd and advances both positions past what was converted.
ConversionResult ConvertUTF8toUTF16(const UTF8 **sourceStart, const UTF8 *sourceEnd, UTF16 **targetStart,
                                    UTF16 *targetEnd, ConversionFlags flags);
ConversionResult ConvertUTF8toUTF32(const UTF8 **sourceStart, const UTF8 *sourceEnd, UTF32 **targetStart,
                                    UTF32 *targetEnd, ConversionFlags flags);
ConversionResult ConvertUTF16toUTF8(const UTF16 **sourceStart, const UTF16 *sourceEnd, UTF8 **targetStart,
                                    UTF8 *targetEnd, ConversionFlags flags);
ConversionResult ConvertUTF16toUTF32(const UTF16 **sourceStart, const UTF16 *sourceEnd, UTF32 **targetStart,
                                     UTF32 *targetEnd, ConversionFlags flags);
ConversionResult ConvertUTF32toUTF8(const UTF32 **sourceStart, const UTF32 *sourceEnd, UTF8 **targetStart,
                                    UTF8 *targetEnd, ConversionFlags flags);
ConversionResult ConvertUTF32toUTF16(const UTF32 **sourceStart, const UTF32 *sourceEnd, UTF16 **targetStart,
                                     UTF16 *targetEnd, ConversionFlags flags);

// Whether the length bytes (1 to 4) at source form one well-formed sequence.
bool isLegalUTF8(const UTF8 *source, int length);
// Whether the sequence starting at source is well-formed and ends before sourceEnd.
bool isLegalUTF8Sequence(const UTF8 *source, const UTF8 *sourceEnd);
