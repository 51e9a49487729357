// 'OS/2' (versions 0 to 5) and 'PCLT' tables, the Unicode-range and
// code-page bit operations and the code page reference table.
#pragma once
#include <cstdint>

#include "sfnt.h"

struct TT_PANOSE {
    int8_t bFamilyType;
    int8_t bSerifStyle;
    int8_t bWeight;
    int8_t bProportion;
    int8_t bContrast;
    int8_t bStrokeVariation;
    int8_t bArmStyle;
    int8_t bLetterform;
    int8_t bMidline;
    int8_t bXHeight;
};

struct SfntOS2Table {
    uint16_t version;
    int16_t xAvgCharWidth;
    uint16_t usWeightClass;
    uint16_t usWidthClass;
    int16_t fsType;
    int16_t ySubscriptXSize;
    int16_t ySubscriptYSize;
    int16_t ySubscriptXOffset;
    int16_t ySubscriptYOffset;
    int16_t ySuperscriptXSize;
    int16_t ySuperscriptYSize;
    int16_t ySuperscriptXOffset;
    int16_t ySuperscriptYOffset;
    int16_t yStrikeoutSize;
    int16_t yStrikeoutPosition;
    int16_t sFamilyClass;
    TT_PANOSE panose;
    uint32_t ulUnicodeRange[4];
    char achVendID[4];  // not terminated
    uint16_t fsSelection;
    uint16_t usFirstCharIndex;
    uint16_t usLastCharIndex;
    int16_t sTypoAscender;
    int16_t sTypoDescender;
    int16_t sTypoLineGap;
    uint16_t usWinAscent;
    uint16_t usWinDescent;
    uint32_t ulCodePageRange[2];  // version 1 and later
    int16_t sxHeight;             // version 2 and later
    int16_t sCapHeight;
    uint16_t usDefaultChar;
    uint16_t usBreakChar;
    uint16_t usMaxContext;
    uint16_t usLowerPointSize;  // version 5
    uint16_t usUpperPointSize;
};
typedef SfntOS2Table *SfntOS2TablePtr;

struct SfntPcltTable {
    Fixed Version;
    uint32_t FontNumber;
    uint16_t Pitch;
    uint16_t xHeight;
    uint16_t Style;
    uint16_t TypeFamily;
    uint16_t CapHeight;
    uint16_t SymbolSet;
    char Typeface[16];
    uint8_t CharacterComplement[8];
    char FileName[6];
    int8_t StrokeWeight;
    int8_t WidthType;
    uint8_t SerifStyle;
    uint8_t Reserved;
};
typedef SfntPcltTable *SfntPcltTablePtr;

enum { SFNT_PCLT_LENGTH = 54 };

// Length of the OS/2 layout of a version: 78, 86, 96 or 100.
uint32_t SfntOS2LengthOfVersion(uint16_t version);

// Reads the fields of the table's version that its length holds; 7006 when
// the table is shorter than its version needs (a version 0 table may have the
// 68 bytes of the original layout). A version above 5 reads the fields of the
// highest known layout its length holds.
int16_t SfntExtIntOS2(const uint8_t *pOS2Table, SfntOS2Table **ppSfntOS2, uint32_t length);
// Writes 78 (version 0), 86 (1), 96 (2-4) or 100 (5) bytes. A version above 5
// is written as version 5 with its 100 bytes.
int16_t SfntIntExtOs2T(const SfntOS2Table *pSfntOs2T, uint8_t **ppOs2Table, uint32_t *pLen);
void SfntFreeIntOS2(SfntOS2Table **ppOS2);

int16_t SfntExtIntPclt(const uint8_t *pPcltTable, SfntPcltTable **ppSfntPclt, uint32_t length);
int16_t SfntIntExtPclt(const SfntPcltTable *pSfntPclt, uint8_t **ppPcltTable, uint32_t *pLen);
void SfntFreeIntPclt(SfntPcltTable **ppPclt);

// Range bits: 0-127 Unicode ranges, 128-191 code pages 0-63.
int os2RangeBit(const SfntOS2Table *pSfntOS2, int bit);
int os2ChangeRangeBit(SfntOS2Table *pSfntOS2, int bit, int value);
int os2SetRangeBit(SfntOS2Table *pSfntOS2, int bit);
int os2ClearRangeBit(SfntOS2Table *pSfntOS2, int bit);
int os2ToggleRangeBit(SfntOS2Table *pSfntOS2, int bit);
int os2UnicodeBit(const SfntOS2Table *pSfntOS2, int bit);
int os2ChangeUnicodeBit(SfntOS2Table *pSfntOS2, int bit, int value);
int os2SetUnicodeBit(SfntOS2Table *pSfntOS2, int bit);
int os2ClearUnicodeBit(SfntOS2Table *pSfntOS2, int bit);
int os2ToggleUnicodeBit(SfntOS2Table *pSfntOS2, int bit);
int codePageBit(const SfntOS2Table *pSfntOS2, int bit);
int os2ChangeCodePageBit(SfntOS2Table *pSfntOS2, int bit, int value);
int os2SetCodePageBit(SfntOS2Table *pSfntOS2, int bit);
int os2ClearCodePageBit(SfntOS2Table *pSfntOS2, int bit);
int os2ToggleCodePageBit(SfntOS2Table *pSfntOS2, int bit);

// Code page reference table: entry i for code-page bit i.
struct CodePage {
    char *CodePageName;
    int32_t percentage_coverage;
    int32_t NumOfUnicodes;
    int32_t *Unicodes;  // ascending
};

struct CodePageRanges {
    int32_t NumOfCodePages;  // 64
    CodePage *codepage;
};

CodePageRanges *init_codepageranges();
// Ascending order of signed 32-bit values for sorting; reports equal
// non-zero values on standard output.
int longcompare(const void *a, const void *b);
// The same order for searches: an equal value is a hit there, not a duplicate,
// so it writes no note.
int longsearchcompare(const void *a, const void *b);
// Releases the table with every entry's name and list.
void free_codepageranges(CodePageRanges *cpr);
