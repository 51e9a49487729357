// The editable character map model: mapping lists, validation, searches, the
// choice of the Unicode subtables and the import of variation sequences.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lib_input.h"
#include "ttcmap.h"
#include "ucl.h"
#include "zynmalloc.h"

// Works on character maps held as lists of code, variation selector and glyph id. Lists can be
// copied, sorted, cleaned up for a subtable format and searched linearly, with UINT32_MAX as the
// answer for not found. On top of that come functions that choose a subtable by platform, encoding
// and format and look codes up in its list. The last part reads variation sequences from a text
// file in two passes: the first counts the usable lines through a callback, the second fills the
// list allocated in between.
const uint32_t var_sel_default = 0xE0100;

// ---------------------------------------------------------------------------
// Mapping lists
// ---------------------------------------------------------------------------

int16_t CodeGIDListCopy(CodeGIDList *pclTo, const CodeGIDList *pclFrom)
{
    if (!pclTo)
        return TT_OK;
    // The target is emptied first, so the two arguments must be different lists: copying a list
    // onto itself would leave it empty. An empty source or a failed allocation also leaves an
    // empty target.
    CodeGIDListFree(pclTo);
    if (!pclFrom || !pclFrom->numCodes || !pclFrom->pCode)
        return TT_OK;
    pclTo->pCode = static_cast<CodeGID *>(zynmalloc((size_t)pclFrom->numCodes * sizeof(CodeGID)));
    if (!pclTo->pCode)
        return TT_NO_MEM_AVAIL;
    memcpy(pclTo->pCode, pclFrom->pCode, (size_t)pclFrom->numCodes * sizeof(CodeGID));
    // The copy gets no spare room: maxCodes becomes the number of entries in use, not the source's
    // maxCodes.
    pclTo->numCodes = pclTo->maxCodes = pclFrom->numCodes;
    return TT_OK;
}

// Releases the entries but not the CodeGIDList itself. Both counts return to 0, which UvsCount
// needs as its starting point.
void CodeGIDListFree(CodeGIDList *pcl)
{
    if (!pcl)
        return;
    fifa(&pcl->pCode);
    pcl->numCodes = 0;
    pcl->maxCodes = 0;
}

// Orders by code, then selector, then glyph id. codeListValidate depends on this: duplicates
// become neighbours, and among entries with the same code and selector the lowest glyph id comes
// first. The fields are compared, not subtracted, because a difference of two uint32_t values need
// not fit an int.
int CodeGidCompare(const void *p1, const void *p2)
{
    const CodeGID *a = static_cast<const CodeGID *>(p1), *b = static_cast<const CodeGID *>(p2);
    if (a->code != b->code)
        return a->code < b->code ? -1 : 1;
    if (a->varsel != b->varsel)
        return a->varsel < b->varsel ? -1 : 1;
    if (a->gid != b->gid)
        return a->gid < b->gid ? -1 : 1;
    return 0;
}

// Largest code (and selector) a format can hold; 0xFFFFFFFF: no limit.
static uint32_t formatCodeLimit(uint16_t format)
{
    // The limits match the widths in ttcmapFormatCodeBytes: one byte for format 0, two for 2, 4
    // and 6, three for 14. Change both together.
    switch (format) {
    case 0: return 0xFF;
    case 2: case 4: case 6: return 0xFFFF;
    case 14: return 0xFFFFFF;
    default: return 0xFFFFFFFF;
    }
}

// True when the list is in the order of cmp already (decoded subtables are).
static bool codeListOrdered(const CodeGID *list, uint32_t n, int (*cmp)(const void *, const void *))
{
    // Equal neighbours count as ordered, and a list of zero or one entry passes without a
    // comparison.
    for (uint32_t i = 1; i < n; ++i)
        if (cmp(&list[i - 1], &list[i]) > 0)
            return false;
    return true;
}

// The check costs one linear pass and saves the sort for lists already in order. qsort is not
// stable, so entries that cmp calls equal may change places.
void codeListSort(CodeGID *list, uint32_t n, int (*cmp)(const void *, const void *))
{
    if (list && n > 1 && !codeListOrdered(list, n, cmp))
        qsort(list, n, sizeof(CodeGID), cmp);
}

// Cleans the list in place and returns the new count through pNumCodes. For format 4 and ten
// glyphs, take code 0x41 with glyph 5, 0x41 with 3, 0x42 with 0 and 0x10041 with 7: the last
// exceeds the limit, sorting puts glyph 3 before 5, and glyph 0 is dropped, so 0x41 with glyph 3
// remains.
int16_t codeListValidate(CodeGID *pCodeList, uint32_t *pNumCodes, uint32_t numGlyphs, uint16_t format)
{
    if (!pCodeList || !pNumCodes) {
        if (pNumCodes)
            *pNumCodes = 0;
        return TT_OK;
    }
    // Format 0 stores a glyph id in one byte, so ids from 256 up are treated as outside the font.
    if (format == 0 && numGlyphs > 256)
        numGlyphs = 256;
    uint32_t limit = formatCodeLimit(format);
    uint32_t n = *pNumCodes;
    // Codes (and selectors) that the format cannot hold are left out rather
    // than reduced, which would map them onto other characters.
    uint32_t k = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const CodeGID &e = pCodeList[i];
        if (e.code > limit || (format == 14 && e.varsel > limit))
            continue;
        // k is at most i, so compacting in place does not overwrite an entry that is still to be
        // read.
        pCodeList[k++] = e;
    }
    n = k;
    codeListSort(pCodeList, n, CodeGidCompare);
    k = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const CodeGID e = pCodeList[i];
        bool keep;
        if (format == 14) {
            // A duplicate here is the same pair of code and selector, so one character may keep
            // several selectors. Glyph 0 is kept, and 0xFFFF passes although it may lie beyond the
            // glyph count.
            keep = (e.gid < numGlyphs || e.gid == 0xFFFF) &&
                   (k == 0 || e.code != pCodeList[k - 1].code || e.varsel != pCodeList[k - 1].varsel);
        } else {
            // The code is compared with the last entry kept, not the last one read. An entry
            // dropped for its glyph id thus does not hide a good one: 0x41 with glyph 0 followed
            // by 0x41 with glyph 5 keeps glyph 5.
            keep = e.gid != 0 && e.gid < numGlyphs && (k == 0 || e.code != pCodeList[k - 1].code);
        }
        if (keep)
            pCodeList[k++] = e;
    }
    *pNumCodes = k;
    return TT_OK;
}

// To walk through all codes of one glyph, pass the last hit plus one as istart. A not-found result
// passed on as it is gives not found again, but adding one to it would wrap to 0 and restart the
// search.
uint32_t codeListFindGID(uint16_t gid, uint32_t numCodes, const CodeGID *list, uint32_t istart)
{
    if (!list || istart == UINT32_MAX)
        return UINT32_MAX;
    for (uint32_t i = istart; i < numCodes; ++i)
        if (list[i].gid == gid)
            return i;
    return UINT32_MAX;
}

// A linear scan that needs no sorted list and returns the first match, whatever selector that
// entry has.
uint32_t codeListFindCode(uint32_t code, uint32_t numCodes, const CodeGID *list)
{
    for (uint32_t i = 0; list && i < numCodes; ++i)
        if (list[i].code == code)
            return i;
    return UINT32_MAX;
}

uint32_t codeListFindVarsel(uint32_t varsel, uint32_t numCodes, const CodeGID *list)
{
    for (uint32_t i = 0; list && i < numCodes; ++i)
        if (list[i].varsel == varsel)
            return i;
    return UINT32_MAX;
}

// Code and selector must match in the same entry. In a format 14 list a code can occur once per
// selector, and codeListFindCode would stop at the first of them.
uint32_t codeListFindCodeVarsel(uint32_t code, uint32_t varsel, uint32_t numCodes, const CodeGID *list)
{
    for (uint32_t i = 0; list && i < numCodes; ++i)
        if (list[i].code == code && list[i].varsel == varsel)
            return i;
    return UINT32_MAX;
}

uint32_t codeListFindCodeGID(uint32_t code, uint16_t gid, uint32_t numCodes, const CodeGID *list)
{
    for (uint32_t i = 0; list && i < numCodes; ++i)
        if (list[i].code == code && list[i].gid == gid)
            return i;
    return UINT32_MAX;
}

uint32_t codeListFindVarselGID(uint32_t varsel, uint16_t gid, uint32_t numCodes, const CodeGID *list)
{
    for (uint32_t i = 0; list && i < numCodes; ++i)
        if (list[i].varsel == varsel && list[i].gid == gid)
            return i;
    return UINT32_MAX;
}

uint32_t codeListFindCodeVarselGID(uint32_t code, uint32_t varsel, uint16_t gid, uint32_t numCodes,
                                   const CodeGID *list)
{
    for (uint32_t i = 0; list && i < numCodes; ++i)
        if (list[i].code == code && list[i].varsel == varsel && list[i].gid == gid)
            return i;
    return UINT32_MAX;
}

// ---------------------------------------------------------------------------
// Subtables
// ---------------------------------------------------------------------------

int SfntCmapFullSubtblCompare(const void *p1, const void *p2)
{
    const SfntFullCmapSubtbl *a = static_cast<const SfntFullCmapSubtbl *>(p1);
    const SfntFullCmapSubtbl *b = static_cast<const SfntFullCmapSubtbl *>(p2);
    // Platform, encoding, language is the order the 'cmap' table prescribes for its records. The
    // format is not compared, so two subtables that differ in it alone count as equal.
    if (a->platID != b->platID)
        return a->platID < b->platID ? -1 : 1;
    if (a->encoID != b->encoID)
        return a->encoID < b->encoID ? -1 : 1;
    if (a->langID != b->langID)
        return a->langID < b->langID ? -1 : 1;
    return 0;
}

// Stopping at encoding 4 on platform 0 keeps the variation sequence subtable 0/5 out of the
// ordinary choices; SfntCmapFindUvsSubtable looks for that one.
int SfntCmapIsUnicode(uint16_t platID, uint16_t encoID)
{
    return (platID == 0 && encoID <= 4) || (platID == 3 && (encoID == 1 || encoID == 10));
}

static bool hasSubtables(const SfntFullCmapTable *pcmap)
{
    return pcmap && pcmap->pSfntFullCmapSubtbl;
}

int SfntCmapSubtblIsUnicode(const SfntFullCmapTable *pcmap, uint32_t index)
{
    if (!hasSubtables(pcmap) || index >= pcmap->NumTables)
        return 0;
    const SfntFullCmapSubtbl &s = pcmap->pSfntFullCmapSubtbl[index];
    return SfntCmapIsUnicode(s.platID, s.encoID);
}

// Accepts 3/10 in format 12 alone. A format 12 subtable on platform 0 is passed over here, but
// SfntCmapFind2ByteUnicodeSubtable can still return it when nothing outranks it there.
uint32_t SfntCmapFind4ByteUnicodeSubtable(const SfntFullCmapTable *pcmap)
{
    if (!hasSubtables(pcmap))
        return UINT32_MAX;
    for (uint32_t i = 0; i < pcmap->NumTables; ++i) {
        const SfntFullCmapSubtbl &s = pcmap->pSfntFullCmapSubtbl[i];
        if (s.platID == 3 && s.encoID == 10 && s.format == 12)
            return i;
    }
    return UINT32_MAX;
}

uint32_t SfntCmapFind2ByteUnicodeSubtable(const SfntFullCmapTable *pcmap)
{
    if (!hasSubtables(pcmap))
        return UINT32_MAX;
    uint32_t choice = UINT32_MAX;
    for (uint32_t i = 0; i < pcmap->NumTables; ++i) {
        const SfntFullCmapSubtbl &s = pcmap->pSfntFullCmapSubtbl[i];
        if (!SfntCmapIsUnicode(s.platID, s.encoID))
            continue;
        if (choice == UINT32_MAX) {
            choice = i;
        } else {
            const SfntFullCmapSubtbl &c = pcmap->pSfntFullCmapSubtbl[choice];
            // Format 4 beats other formats; between two of format 4, platform 3 wins, and on
            // platform 3 encoding 1. Given 0/4 in format 12, then 0/3 and 3/1 in format 4, the
            // choice moves from index 0 to 1 to 2. Without any format 4, the first Unicode
            // subtable stays.
            if ((s.format == 4 && c.format != 4) || (s.format == 4 && c.format == 4 && s.platID == 3 && c.platID != 3) ||
                (s.format == 4 && c.format == 4 && s.platID == 3 && c.platID == 3 && s.encoID == 1 && c.encoID != 1))
                choice = i;
        }
        const SfntFullCmapSubtbl &c = pcmap->pSfntFullCmapSubtbl[choice];
        // 3/1 in format 4 meets every preference, so no later subtable could replace it.
        if (c.platID == 3 && c.encoID == 1 && c.format == 4)
            break;
    }
    return choice;
}

// Prefers the subtable that can hold codes above 0xFFFF. The fallback may return a Unicode
// subtable of any format, so callers should not assume 4 or 12.
uint32_t SfntCmapFindUnicodeSubtable(const SfntFullCmapTable *pcmap)
{
    uint32_t i = SfntCmapFind4ByteUnicodeSubtable(pcmap);
    return i != UINT32_MAX ? i : SfntCmapFind2ByteUnicodeSubtable(pcmap);
}

uint32_t SfntCmapFindUvsSubtable(const SfntFullCmapTable *pcmap)
{
    if (!hasSubtables(pcmap))
        return UINT32_MAX;
    for (uint32_t i = 0; i < pcmap->NumTables; ++i) {
        const SfntFullCmapSubtbl &s = pcmap->pSfntFullCmapSubtbl[i];
        if (s.platID == 0 && s.encoID == 5 && s.format == 14)
            return i;
    }
    return UINT32_MAX;
}

// Finds the ordinary Unicode subtable to pair with a format 14 one. The index given is checked for
// range and format and has no influence on the choice.
uint32_t SfntCmap14UnicodeMatch(const SfntFullCmapTable *pcmap, uint16_t subtableIndex14)
{
    if (!hasSubtables(pcmap) || subtableIndex14 >= pcmap->NumTables ||
        pcmap->pSfntFullCmapSubtbl[subtableIndex14].format != 14)
        return UINT32_MAX;
    uint32_t choice = UINT32_MAX;
    for (uint32_t i = 0; i < pcmap->NumTables; ++i) {
        const SfntFullCmapSubtbl &s = pcmap->pSfntFullCmapSubtbl[i];
        if ((s.format != 4 && s.format != 12) || !SfntCmapIsUnicode(s.platID, s.encoID))
            continue;
        if (choice == UINT32_MAX) {
            choice = i;
            continue;
        }
        const SfntFullCmapSubtbl &c = pcmap->pSfntFullCmapSubtbl[choice];
        // Format 12 beats 4; at equal format the lower platform wins, then the higher encoding.
        // Given 0/3 in format 4, then 3/10 and 0/4 in format 12, the choice moves from index 0 to
        // 1 to 2. Unlike the searches above, this one favours platform 0.
        if (s.format == 12 && c.format == 4)
            choice = i;
        else if (s.format == c.format &&
                 (s.platID < c.platID || (s.platID == c.platID && s.encoID > c.encoID)))
            choice = i;
    }
    return choice;
}

uint16_t SfntCmapCodeToGID(const SfntFullCmapTable *pcmap, uint16_t subtableIndex, uint32_t code)
{
    if (!hasSubtables(pcmap) || subtableIndex >= pcmap->NumTables)
        return 0;
    const CodeGIDList &l = pcmap->pSfntFullCmapSubtbl[subtableIndex].glyphMapping;
    uint32_t i = codeListFindCode(code, l.numCodes, l.pCode);
    // 0 is returned for a code that is not mapped as well as for one mapped to glyph 0, so callers
    // cannot tell the two apart.
    return i == UINT32_MAX ? 0 : l.pCode[i].gid;
}

// Fills gaps and does not overwrite: an entry of pGid that is 0 or more stays, as does one whose
// code is 0. Codes that are not found keep their negative value, so a caller can preset -1 and see
// afterwards what is missing.
void ttcmapFillGidListByUnicode(const SfntFullCmapTable *pcmap, const int32_t *pUnicode, int32_t *pGid, uint32_t len)
{
    if (!hasSubtables(pcmap) || !pUnicode || !pGid || !len)
        return;
    uint32_t isub = SfntCmapFind4ByteUnicodeSubtable(pcmap);
    if (isub == UINT32_MAX)
        isub = SfntCmapFindUnicodeSubtable(pcmap);
    if (isub == UINT32_MAX)
        return;
    const CodeGIDList &l = pcmap->pSfntFullCmapSubtbl[isub].glyphMapping;
    for (uint32_t i = 0; i < len; ++i) {
        if (pGid[i] >= 0 || pUnicode[i] == 0)
            continue;
        uint32_t k = codeListFindCode((uint32_t)pUnicode[i], l.numCodes, l.pCode);
        if (k != UINT32_MAX)
            pGid[i] = l.pCode[k].gid;
    }
}

uint32_t ttcmapFormatCodeBytes(uint16_t format)
{
    switch (format) {
    case 0: return 1;
    case 2: case 4: case 6: return 2;
    case 14: return 3;
    default: return 4;
    }
}

uint32_t ttcmapFormatVarselBytes(uint16_t format)
{
    return format == 14 ? 3 : 0;
}

uint32_t ttcmapFormatGidBytes(uint16_t format)
{
    return format == 0 ? 1 : 2;
}

// ---------------------------------------------------------------------------
// Variation sequences from a text file
// ---------------------------------------------------------------------------

static bool isUvsSep(char c)
{
    // The cast matters because isspace is undefined for negative values other than EOF, which
    // bytes from 0x80 up yield where char is signed.
    return c == ';' || isspace((unsigned char)c);
}

static const char *skipUvsSep(const char *p)
{
    while (*p && isUvsSep(*p))
        ++p;
    return p;
}

// A hexadecimal field, optionally preceded by "x".
static bool readUvsHex(const char **pp, uint32_t *pv)
{
    const char *p = *pp;
    if (*p == 'x' || *p == 'X')
        ++p;
    // Has to come before strtoul, which would also skip white space and accept a sign, turning -1
    // into a huge value.
    if (!isxdigit((unsigned char)*p))
        return false;
    char *end = nullptr;
    unsigned long v = strtoul(p, &end, 16);
    // The range test matters where unsigned long is wider than 32 bits. On failure neither the
    // position nor the value of the caller is changed.
    if (end == p || v > 0xFFFFFFFFul)
        return false;
    *pv = (uint32_t)v;
    *pp = end;
    return true;
}

static bool isRosChar(char c)
{
    return isalnum((unsigned char)c) || c == '+' || c == '-' || c == '.' || c == '_';
}

static bool isGlyphNameChar(char c)
{
    return isalnum((unsigned char)c) || c == '.' || c == '_';
}

bool ttcmapIsUnicodeScalar(uint32_t code)
{
    return code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

bool ttcmapIsVariationSelector(uint32_t code)
{
    // 0x180E lies between the Mongolian selectors but is the vowel separator, so the range is
    // split around it.
    return (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0xE0100 && code <= 0xE01EF) ||
           (code >= 0x180B && code <= 0x180D) || code == 0x180F;
}

// Parses one line; true with the values when it is usable. *pbad is set
// when the line is refused for its base character (no Unicode scalar value)
// or its selector (no variation selector).
static bool parseUvsLine(const char *line, const UCL *pcidlist, const UCL *pnamlist, uint32_t *punicode,
                         uint32_t *pvarsel, char *ros, size_t lros, uint16_t *pgid, bool *pbad)
{
    *pbad = false;
    // The fields are the base character, the selector, a word for ros and the glyph. The line
    // "4E00 E0100; Abc-Def-1; CID+20" yields 0x4E00, 0xE0100, "Abc-Def-1" and the glyph that
    // pcidlist holds for number 20. Text after the last field is ignored.
    const char *p = skipUvsSep(line);
    if (!readUvsHex(&p, punicode))
        return false;
    p = skipUvsSep(p);
    if (!readUvsHex(&p, pvarsel))
        return false;
    // A format 14 subtable holds a sequence of a character and a selector
    // only: anything else there makes readers refuse the whole 'cmap'.
    if (!ttcmapIsUnicodeScalar(*punicode) || !ttcmapIsVariationSelector(*pvarsel)) {
        *pbad = true;
        return false;
    }
    p = skipUvsSep(p);
    size_t n = 0;
    while (isRosChar(p[n]))
        ++n;
    // The word needs room for its terminator: with lros 256 it can have 255 characters. Longer
    // ones reject the line and are not cut.
    if (n == 0 || n >= lros)
        return false;
    memcpy(ros, p, n);
    ros[n] = '\0';
    p = skipUvsSep(p + n);
    UCLCode code;
    const UCL *plist;
    char name[256];
    // A plus sign is not accepted in glyph names below, so this prefix cannot be mistaken for a
    // name.
    if (strncmp(p, "CID+", 4) == 0) {
        p += 4;
        if (!isdigit((unsigned char)*p))
            return false;
        unsigned long cid = 0;
        while (isdigit((unsigned char)*p)) {
            cid = cid * 10 + (unsigned long)(*p++ - '0');
            // Tested after each digit, so cid cannot overflow however long the number is. 65535
            // passes and 65536 is refused.
            if (cid > 0xFFFF)
                return false;
        }
        uclCodeSetNumber(&code, (UCLNumber)cid);
        plist = pcidlist;
    } else {
        size_t m = 0;
        while (isGlyphNameChar(p[m]) && m + 1 < sizeof name) {
            name[m] = p[m];
            ++m;
        }
        if (m == 0)
            return false;
        name[m] = '\0';
        uclCodeSetName(&code, name);
        plist = pnamlist;
    }
    UCLSize idx = uclFindCodeB(plist, &code);
    // A well-formed line whose glyph is not in the list is rejected too, with *pbad left false
    // because its code points were acceptable.
    if (idx == UCL_NOT_FOUND)
        return false;
    *pgid = (uint16_t)uclGidNumber(uclIndexGid(plist, idx));
    return true;
}

// The loop over a file's records; counts the rejected lines when asked.
static int16_t uvsLoop(const char *fname, const UCL *pcidlist, const UCL *pnamlist, void *cntx, ttcmapUvsFunc func,
                       uint32_t *prejected, uint32_t *pbadcodes = nullptr)
{
    if (!fname || !func)
        return TT_OK;
    // Only a regular file: a FIFO or device would block or never end.
    FILE *fp = LIB_Input_Fopen(fname, kUvsMaxFileBytes, nullptr, "r");
    if (!fp)
        return TT_OPEN_ERR;
    int16_t status = TT_OK;
    char line[256];
    while (zynfgets(line, sizeof line, fp)) {
        const char *p = skipUvsSep(line);
        // Skipped before parsing, so that blank lines and comments do not count as rejected.
        if (*p == '\0' || *p == '#')
            continue;
        uint32_t unicode = 0, varsel = 0;
        uint16_t gid = 0;
        char ros[256];
        bool bad = false;
        if (!parseUvsLine(p, pcidlist, pnamlist, &unicode, &varsel, ros, sizeof ros, &gid, &bad)) {
            // One rejected line marks the whole run, but reading goes on and the good lines after
            // it still reach func. A line refused for its code points raises both counters.
            status = TT_SYNTAX_ERR;
            if (prejected)
                ++*prejected;
            if (bad && pbadcodes)
                ++*pbadcodes;
            continue;
        }
        // A non-zero result from func ends the reading early without being an error; status keeps
        // what the lines so far gave it.
        if (func(cntx, unicode, varsel, ros, gid))
            break;
    }
    fclose(fp);
    return status;
}

int16_t ttcmapUvsLoop(const char *fname, const UCL *pcidlist, const UCL *pnamlist, void *cntx, ttcmapUvsFunc func)
{
    return uvsLoop(fname, pcidlist, pnamlist, cntx, func, nullptr);
}

// Callback of the first pass. It uses maxCodes as its counter, so that field must be 0 at the
// start, and returns 0 to keep the loop going.
int16_t UvsCount(void *cntx, uint32_t, uint32_t, const char *, uint16_t)
{
    CodeGIDList *pl = static_cast<CodeGIDList *>(cntx);
    if (pl)
        pl->maxCodes++;
    return 0;
}

int16_t UvsFill(void *cntx, uint32_t unicode, uint32_t varsel, const char *, uint16_t gid)
{
    CodeGIDList *pl = static_cast<CodeGIDList *>(cntx);
    // numCodes is the next free slot. Once maxCodes is reached, further records are dropped
    // without a report, which keeps the writes inside the block allocated from the first count.
    if (pl && pl->pCode && pl->numCodes < pl->maxCodes) {
        CodeGID *e = &pl->pCode[pl->numCodes++];
        e->code = unicode;
        e->varsel = varsel;
        e->gid = gid;
    }
    return 0;
}

// Delivers the records in file order, unsorted and with repeats. TT_SYNTAX_ERR does not mean an
// empty list: the accepted lines are in it, so the caller has to look at numCodes and release the
// list in that case as well.
int16_t ttcmapUvsAllocCodeGidList(const char *fname, const UCL *pcidlist, const UCL *pnamlist,
                                  CodeGIDList *pCodeGIDList, uint32_t *prejected, uint32_t *pbadcodes)
{
    if (prejected)
        *prejected = 0;
    if (pbadcodes)
        *pbadcodes = 0;
    if (!pCodeGIDList)
        return TT_OK;
    CodeGIDListFree(pCodeGIDList);
    if (!fname)
        return TT_OK;
    // An unreadable file and rejected lines are told; the records of the
    // lines accepted are kept either way.
    const int16_t status = uvsLoop(fname, pcidlist, pnamlist, pCodeGIDList, UvsCount, prejected, pbadcodes);
    if (status == TT_OPEN_ERR || pCodeGIDList->maxCodes == 0) {
        pCodeGIDList->maxCodes = 0;
        return status;
    }
    pCodeGIDList->pCode = static_cast<CodeGID *>(zynmalloc((size_t)pCodeGIDList->maxCodes * sizeof(CodeGID)));
    if (!pCodeGIDList->pCode) {
        CodeGIDListFree(pCodeGIDList);
        return TT_NO_MEM_AVAIL;
    }
    pCodeGIDList->numCodes = 0;
    // The file may have changed between the two readings: the second one
    // fills at most the records counted.
    const int16_t again = ttcmapUvsLoop(fname, pcidlist, pnamlist, pCodeGIDList, UvsFill);
    // The second pass ran without counters, so rejected lines are not counted twice, and its
    // syntax errors are left aside in favour of the first status. A failed reopening is what
    // replaces that status; the list then has its block but numCodes 0.
    return again == TT_OPEN_ERR ? again : status;
}
