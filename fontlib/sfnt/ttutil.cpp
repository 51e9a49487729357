#include "ttutil.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "ttmessage.h"

void int16ToChar2(int16_t num, uint8_t *buf)
{
    buf[0] = (uint8_t)((uint16_t)num >> 8);
    buf[1] = (uint8_t)num;
}

void int32ToChar4(int32_t num, uint8_t *buf)
{
    uint32_t u = (uint32_t)num;
    buf[0] = (uint8_t)(u >> 24);
    buf[1] = (uint8_t)(u >> 16);
    buf[2] = (uint8_t)(u >> 8);
    buf[3] = (uint8_t)u;
}

int16_t char2ToInt16(const uint8_t *buf)
{
    return (int16_t)(((uint16_t)buf[0] << 8) | buf[1]);
}

int32_t char4ToInt32(const uint8_t *buf)
{
    return (int32_t)(((uint32_t)buf[0] << 24) | ((uint32_t)buf[1] << 16) | ((uint32_t)buf[2] << 8) | buf[3]);
}

char *int16ToStr(int16_t num, char *buf)
{
    int16ToChar2(num, reinterpret_cast<uint8_t *>(buf));
    buf[2] = '\0';
    return buf;
}

char *int32ToStr(int32_t num, char *buf)
{
    int32ToChar4(num, reinterpret_cast<uint8_t *>(buf));
    buf[4] = '\0';
    return buf;
}

static uint32_t packChars(const char *str, int n)
{
    uint32_t v = 0;
    bool ended = !str;
    for (int i = 0; i < n; ++i) {
        uint8_t c = 0x20;
        if (!ended) {
            if (str[i] == '\0')
                ended = true;
            else
                c = (uint8_t)str[i];
        }
        v = (v << 8) | c;
    }
    return v;
}

int16_t strToInt16(const char *str) { return (int16_t)packChars(str, 2); }
int32_t strToInt32(const char *str) { return (int32_t)packChars(str, 4); }

int32_t int32TagToLower(int32_t num)
{
    uint32_t u = (uint32_t)num, r = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        uint8_t c = (uint8_t)(u >> shift);
        if (c >= 'A' && c <= 'Z')
            c = (uint8_t)(c - 'A' + 'a');
        r |= (uint32_t)c << shift;
    }
    return (int32_t)r;
}

int32_t uint32TagCompare(uint32_t tag1, uint32_t tag2, int /*case_sensitive*/)
{
    if (tag1 == tag2)
        return 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        int a = (int)((tag1 >> shift) & 0xFF), b = (int)((tag2 >> shift) & 0xFF);
        if (a != b)
            return a - b;
    }
    return 0;
}

int int8Printable(int8_t num) { return isprint((unsigned char)num) ? 1 : 0; }
int int16Printable(int16_t num)
{
    return int8Printable((int8_t)((uint16_t)num >> 8)) && int8Printable((int8_t)num);
}
int int32Printable(int32_t num)
{
    uint32_t u = (uint32_t)num;
    return int16Printable((int16_t)(u >> 16)) && int16Printable((int16_t)u);
}

double F2Dot14ToDouble(F2Dot14 num) { return (double)num / 16384.0; }
double FixedToDouble(Fixed num) { return (double)num / 65536.0; }

void fixed2double(Fixed fix, double *doub)
{
    *doub = (double)(fix >> 16) + (double)(fix & 0xFFFF) / 65536.0;
}

F2Dot14 DoubleToF2Dot14(double num)
{
    if (num != num) // NaN has no fixed-point value; converting it would be undefined
        return 0;
    if (num < -2.0)
        num = -2.0;
    if (num > 0x7FFF / 16384.0)
        num = 0x7FFF / 16384.0;
    return (F2Dot14)(int32_t)(num * 16384.0);
}

Fixed DoubleToFixed(double num)
{
    if (num != num)
        return 0;
    if (num < -32768.0)
        num = -32768.0;
    if (num > 0x7FFFFFFF / 65536.0)
        num = 0x7FFFFFFF / 65536.0;
    return (Fixed)(int64_t)(num * 65536.0);
}

int32_t bitestc(int32_t wort, int32_t bitnummer)
{
    if (bitnummer < 0 || bitnummer > 15) {
        ttErrorMessage("btest : Bad bitnumber : %ld\n", (long)bitnummer);
        return 0;
    }
    return (wort >> bitnummer) & 1;
}

void blkwegc(char *string)
{
    char *w = string;
    for (char *r = string; *r; ++r)
        if (*r != ' ')
            *w++ = *r;
    *w = '\0';
}

int16_t TwoByteIntoShort(const uint8_t *achByteIn)
{
    int16_t v;
    memcpy(&v, achByteIn, 2);
    return v;
}

int32_t FourByteIntoLong(const uint8_t *achByteIn)
{
    int32_t v;
    memcpy(&v, achByteIn, 4);
    return v;
}

uint8_t *ShortIntoCharArray(int16_t sIn, uint8_t *pchArray)
{
    memcpy(pchArray, &sIn, 2);
    return pchArray + 2;
}

uint8_t *LongIntoCharArray(int32_t lIn, uint8_t *pchArray)
{
    memcpy(pchArray, &lIn, 4);
    return pchArray + 4;
}

uint8_t *FloatIntoCharArray(float fltIn, uint8_t *achArray)
{
    memcpy(achArray, &fltIn, 4);
    return achArray + 4;
}

const uint8_t *ShortOutOfCharArray(int16_t *psOut, const uint8_t *pchArray)
{
    memcpy(psOut, pchArray, 2);
    return pchArray + 2;
}

const uint8_t *LongOutOfCharArray(int32_t *plOut, const uint8_t *pchArray)
{
    memcpy(plOut, pchArray, 4);
    return pchArray + 4;
}

// Half away from zero in single precision; the cast truncates toward zero.
// Values beyond the target range wrap as the 32-bit machines did, without UB.
static int64_t roundHalfAway(float fltIn)
{
    float r = fltIn < 0.0f ? fltIn - 0.5f : fltIn + 0.5f;
    if (!(r > -9.2e18f && r < 9.2e18f))
        return 0;
    return (int64_t)r;
}

int16_t RoundFloatToShort(float fltIn) { return (int16_t)(uint16_t)(uint64_t)roundHalfAway(fltIn); }
int32_t RoundFloatToLong(float fltIn) { return (int32_t)(uint32_t)(uint64_t)roundHalfAway(fltIn); }

void ShortTimesFactToCharArray(const uint8_t *pchBufferIn, float fltFact, uint8_t *pchBufferOut)
{
    int16_t v = TwoByteIntoShort(pchBufferIn);
    ShortIntoCharArray(RoundFloatToShort((float)v * fltFact), pchBufferOut);
}

uint8_t ShortToSignedChar(int16_t sIn)
{
    uint8_t c = (uint8_t)sIn;
    if (sIn < 0)
        c |= 0x80;
    return c;
}

void SortCharArray(int8_t *achArray1, int8_t *achArray2, int16_t sCount)
{
    for (int i = 1; i < sCount; ++i) {
        int8_t k1 = achArray1[i], k2 = achArray2[i];
        int j = i - 1;
        while (j >= 0 && achArray1[j] > k1) {
            achArray1[j + 1] = achArray1[j];
            achArray2[j + 1] = achArray2[j];
            --j;
        }
        achArray1[j + 1] = k1;
        achArray2[j + 1] = k2;
    }
}
