// Hint instruction records of container characters: appending records,
// the guarded insert of the autohinters, remapping a table onto another
// outline, index mapping out of reversed contours and a diagnostic listing.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ttautoh.h"
#include "ttmessage.h"
#include "zqkern.h"

namespace {

// Records are kept in a table with one entry per instruction code, found at code - 1, and each
// entry holds fixed-size records back to back in one growing array. AppInst is the plain append
// that creates table and arrays on demand; insinsbe_stripped checks indices and duplicates before
// calling it. reinstr builds a second table whose point words are translated through an index map,
// using pointWords to tell points from other words. correct_index works on a single index before
// insertion and touches no table.
const char *const INS_NAME[ZZ_NUM_INSTRUCT] = {
    "ABSHORIZLINE", "ABSVERTLINE", "RELLINEFOGL", "RELHORIZLINE", "RELVERTLINE", "HORCURVEXTR", "VERTCURVEXTR",
    "RELCURVFOGL",  "RELHORCURVE", "RELVERTCURVE", "RELHORPOINT", "RELVERTPOINT", "HORPEAK",     "VERTPEAK",
    "HORIZSERIF",   "SPUR",        "FLEX",         "HORCOUNTER",  "VERTCOUNTER",  "LEFTSPOT",    "RIGHTSPOT",
    "DIAGONAL",     "GENCUR",      "HORLGENCUR",   "VERTLGENCUR", "DIAGLGENCUR"};

bool twoPoints(uint16_t code)
{
    switch (code) {
    case 4: case 5: case 9: case 10: case 11: case 12: case 15: case 16: case 17: case 18: case 19: return true;
    default: return false;
    }
}

// Number of leading point words of a record of the code.
int pointWords(uint16_t code)
{
    // reinstr maps this many words of a record as point indices and copies the rest unchanged, so
    // a wrong count would corrupt remapped records.
    if (code >= 22) return 4;
    return twoPoints(code) ? 2 : 1;
}

} // namespace

int16_t AppInst(uint16_t usCode, const uint16_t *pusInd, ZZ_FORMAT *pZZForm)
{
    // An unknown code is ignored and still reports 0; 17 is the status for missing memory or a
    // full array.
    if (usCode < 1 || usCode > ZZ_NUM_INSTRUCT) return 0;
    if (!pZZForm->pINSTR && !(pZZForm->pINSTR = AllocINSTRUCT())) return 17;
    ZZ_INSTRUCT &s = pZZForm->pINSTR[usCode - 1];
    size_t words = s.usNumOfBytes / 2;
    if (!s.ausInstr || s.usInstrMem == 0) {
        uint16_t *a = static_cast<uint16_t *>(malloc(words * sizeof(uint16_t)));
        if (!a) return 17;
        free(s.ausInstr);
        s.ausInstr = a;
        s.usInstrMem = 1;
        s.usNumOfInstr = 0;
    } else if (s.usNumOfInstr >= s.usInstrMem) {
        // The capacity is a 16-bit count; one more step from 65535 would wrap it to 0.
        if (s.usInstrMem == 0xFFFF) return 17;
        uint16_t *a = static_cast<uint16_t *>(realloc(s.ausInstr, (s.usInstrMem + 1u) * words * sizeof(uint16_t)));
        // The old array remains valid and owned by the entry when realloc fails, so the pointer is
        // replaced only after this test.
        if (!a) return 17;
        s.ausInstr = a;
        ++s.usInstrMem;
    }
    // The source must hold a full record of this code, not just its point words.
    memcpy(s.ausInstr + (size_t)s.usNumOfInstr * words, pusInd, words * sizeof(uint16_t));
    ++s.usNumOfInstr;
    return 0;
}

void insinsbe_stripped(ZZ_FORMAT *pZZForm, const int32_t *plnPoints, const int16_t *psIndex, const int16_t *psCode,
                       int32_t *plStatus)
{
    uint16_t code = (uint16_t)*psCode;
    if (*psCode < 1 || *psCode > ZZ_NUM_INSTRUCT) {
        *plStatus = 999;
        return;
    }
    uint16_t count = (uint16_t)*plnPoints, w0 = (uint16_t)psIndex[0];
    // The cast to unsigned turns a negative index into a large one, so one comparison rejects both
    // ends of the range.
    bool ok = w0 < count;
    // The second point is checked for two-point codes except 15. The third word may be -1, the
    // value the stem records pass for an unused place.
    if (ok && code != 15 && twoPoints(code)) ok = (uint16_t)psIndex[1] < count && psIndex[2] >= -1;
    if (!ok) {
        *plStatus = 998;
        return;
    }
    if (pZZForm->pINSTR) {
        const ZZ_INSTRUCT &s = pZZForm->pINSTR[code - 1];
        size_t words = s.usNumOfBytes / 2;
        for (uint16_t r = 0; r < s.usNumOfInstr && s.ausInstr; ++r)
            if (s.ausInstr[r * words] == w0) {
                *plStatus = 998;
                return;
            }
    }
    uint16_t rec[4] = {0, 0, 0, 0};
    // Only as many words as the code's record size are taken; the others stay 0.
    for (int i = 0; i < 4 && i < ByteSize(code) / 2; ++i) rec[i] = (uint16_t)psIndex[i];
    *plStatus = AppInst(code, rec, pZZForm);
}

int16_t reinstr(const ZZ_INSTRUCT *pINSTR, ZZ_INSTRUCT **ppINSTN, int32_t nkxy, const int32_t *plIndZQ)
{
    *ppINSTN = AllocINSTRUCT();
    if (!*ppINSTN) return 17;
    if (!pINSTR) return 0;
    int16_t result = 0;
    // Searches the map backwards, from value to position, and the first match wins. With the map
    // {0, 3, 5}, index 3 becomes 1, and index 4 has no image.
    auto image = [&](uint16_t s, uint16_t *out) {
        for (int32_t j = 0; j < nkxy; ++j)
            if ((uint16_t)(plIndZQ[j] & 0xFFFF) == s) {
                *out = (uint16_t)j;
                return true;
            }
        return false;
    };
    for (int k = 0; k < ZZ_NUM_INSTRUCT; ++k) {
        const ZZ_INSTRUCT &s = pINSTR[k];
        if (!s.usNumOfInstr || !s.ausInstr) continue;
        ZZ_INSTRUCT &t = (*ppINSTN)[k];
        size_t words = t.usNumOfBytes / 2;
        // Room for the source count is enough, because records can be dropped but none are added.
        t.ausInstr = static_cast<uint16_t *>(malloc((size_t)s.usNumOfInstr * words * sizeof(uint16_t)));
        if (!t.ausInstr) return 17;
        t.usInstrMem = s.usNumOfInstr;
        int np = pointWords((uint16_t)(k + 1));
        for (uint16_t r = 0; r < s.usNumOfInstr; ++r) {
            const uint16_t *src = s.ausInstr + r * words;
            // The slot follows the number of records kept, so a record that failed to map is
            // overwritten by the next one.
            uint16_t *dst = t.ausInstr + (size_t)t.usNumOfInstr * words;
            bool all = true;
            for (size_t w = 0; w < words; ++w) {
                if ((int)w < np)
                    all = all && image(src[w], &dst[w]);
                else
                    dst[w] = src[w];
            }
            if (all) ++t.usNumOfInstr;
        }
        // -1 reports dropped records but the new table is still usable; autohintqq treats only
        // positive results as failure.
        if (t.usNumOfInstr != s.usNumOfInstr) result = -1;
    }
    return result;
}

void correct_index(uint16_t *pointindex, const int32_t *contour_was_rotated, int16_t *khead)
{
    integer nko = 0, tot = 0;
    contsdigs_(khead, &nko, &tot);
    for (integer c = 0; c < nko; ++c) {
        integer rot, nest, first, last;
        if (zq4poic(khead, c, &rot, &nest, &first, &last)) continue;
        // Reversal mirrors an index within its contour: with points 4 to 9, index 5 becomes 8. An
        // index in a contour that was not turned stays unchanged.
        if (*pointindex < first || *pointindex > last || !contour_was_rotated[c]) continue;
        *pointindex = (uint16_t)(first + last - *pointindex);
        return;
    }
}

void dumpinstructions(const ZZ_INSTRUCT *pInstr)
{
    if (!pInstr) return;
    for (int i = 0; i < ZZ_NUM_INSTRUCT; ++i) {
        const ZZ_INSTRUCT &s = pInstr[i];
        ttMessage("\nInstructionCode #%d ---> %d %s\n", i, (int)s.usCode, INS_NAME[i]);
        ttMessage("----------------------------------\n");
        ttMessage("    usNumOfInstr %d\n", (int)s.usNumOfInstr);
        ttMessage("    usNumOfBytes %d\n", (int)s.usNumOfBytes);
        if (!s.ausInstr) continue;
        // Prints the words of the records in sequence, without marking where one record ends.
        for (size_t w = 0; w < (size_t)s.usNumOfInstr * (s.usNumOfBytes / 2); ++w) ttMessage("--->%d \n", (int)s.ausInstr[w]);
    }
}
