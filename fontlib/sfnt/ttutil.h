// Big-endian fields, fixed-point numbers and tags; machine-order copies.
#pragma once
#include <cstdint>

#include "sfnt.h"

// No length is passed: the caller must own two bytes at buf, and SfntWrite checks a table's length
// with SfntNoteShortTable before it stores into one. Unsigned fields are cast to int16_t first;
// 0xFFFF goes in as -1 with the same bits.
void int16ToChar2(int16_t num, uint8_t *buf);
void int32ToChar4(int32_t num, uint8_t *buf);
int16_t char2ToInt16(const uint8_t *buf);
int32_t char4ToInt32(const uint8_t *buf);
char *int16ToStr(int16_t num, char *buf);
char *int32ToStr(int32_t num, char *buf);
int16_t strToInt16(const char *str);
// SfntWrite turns tags such as "hhea" into the number SfntGetTabPtr searches for with this.
int32_t strToInt32(const char *str);
int32_t int32TagToLower(int32_t num);
int32_t uint32TagCompare(uint32_t tag1, uint32_t tag2, int case_sensitive);
int int8Printable(int8_t num);
int int16Printable(int16_t num);
int int32Printable(int32_t num);

// F2Dot14 has 14 fraction bits: 0x4000 is 1.0 and 0xC000 is -1.0, with a range from -2 to just
// under 2.
double F2Dot14ToDouble(F2Dot14 num);
// Fixed has 16 fraction bits, so 0x00018000 is 1.5.
double FixedToDouble(Fixed num);
void fixed2double(Fixed fix, double *doub);
F2Dot14 DoubleToF2Dot14(double num);
Fixed DoubleToFixed(double num);

int32_t bitestc(int32_t wort, int32_t bitnummer);
void blkwegc(char *string);

int16_t TwoByteIntoShort(const uint8_t *achByteIn);
int32_t FourByteIntoLong(const uint8_t *achByteIn);
uint8_t *ShortIntoCharArray(int16_t sIn, uint8_t *pchArray);
uint8_t *LongIntoCharArray(int32_t lIn, uint8_t *pchArray);
uint8_t *FloatIntoCharArray(float fltIn, uint8_t *achArray);
const uint8_t *ShortOutOfCharArray(int16_t *psOut, const uint8_t *pchArray);
const uint8_t *LongOutOfCharArray(int32_t *plOut, const uint8_t *pchArray);
int16_t RoundFloatToShort(float fltIn);
int32_t RoundFloatToLong(float fltIn);
void ShortTimesFactToCharArray(const uint8_t *pchBufferIn, float fltFact, uint8_t *pchBufferOut);
uint8_t ShortToSignedChar(int16_t sIn);
void SortCharArray(int8_t *achArray1, int8_t *achArray2, int16_t sCount);
