// OS/2 coverage check: the font's mapped characters against the Unicode
// blocks of the range bits and the character lists of the code page bits.
#pragma once
#include <cstdint>

#include "ttcmap.h"
#include "ttos2.h"

struct NEW_UNICODE_RANGES {
    int32_t bitnumber;
    int32_t firstunicode;
    int32_t lastunicode;
    int32_t numAssignedUnicodes;
    int32_t NumUnicodesMapped;
    const char *descriptor;
};

enum { NUM_NEW_UNICODE_RANGES = 174 };

// The block table of the OS/2 range bits (both counts 0); callers check a
// copy of it.
extern const NEW_UNICODE_RANGES NewUnicodeRanges[NUM_NEW_UNICODE_RANGES];
// Names of the 64 code-page bits as the OpenType OS/2 table gives them.
extern const char *const CodePageBitNames[64];

// 0 when the check ran, 1 when it could not (no memory, no bit-57 row).
// correct: 0 reports, 1 corrects, other values repair only the version and
// the reserved bits. numCodesExpected and numCodesFound (64 entries) may be
// null. A version 0 table is valid and has no code-page words: its version
// stays and its code-page words are neither judged nor changed. dumps 0
// leaves out every diagnostic line (the block table, the bit reports);
// callers that show the results themselves pass it.
int32_t CheckOS2Bits(const char *filename, SfntOS2Table *pSfntOS2,
                     const SfntFullCmapSubtbl *pSfntFullCmapSubtbl, int32_t correct,
                     int16_t *modified, int32_t *numCodesExpected, int32_t *numCodesFound,
                     NEW_UNICODE_RANGES *pnur, int32_t dumps = 1);
int32_t num_nonempty_unicodes_without_control(NEW_UNICODE_RANGES *pnur);
void dumpnur(const NEW_UNICODE_RANGES *pnur);
int is_unicode_in_font_fast(int32_t iuni, const int32_t *parray, int32_t lenarray);
int is_unicode_in_font(int32_t iuni, const SfntFullCmapSubtbl *pSfntFullCmapSubtbl);
int is_assigned_in_unicode(int32_t code);
void list_missing_chars(const CodePage *pc);
