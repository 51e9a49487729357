// Reading 'cmap' tables: the byte-level container (validating reader and the
// older reader with decoded variation selectors) and the decoding of every
// subtable body into the editable model's mapping lists.
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "ttcmap.h"
#include "ttcursor.h"
#include "zynmalloc.h"

// ---------------------------------------------------------------------------
// Header sizes
// ---------------------------------------------------------------------------

uint32_t SfntCmapSubtabHeadBytes(uint16_t format)
{
    switch (format) {
    case 0: case 2: case 4: case 6: case 14:
        return 6;
    case 8: case 10: case 12:
        return 12;
    default:
        return 2;
    }
}

// Smallest size with every fixed field present, header included: format 0 is 6 + 256 glyph bytes,
// format 2 is 6 + 512 key bytes + one 8-byte subheader, format 12 is 12 + the 4-byte group count.
// No value here is below SfntCmapSubtabHeadBytes for the same format, so a length checked against
// this one can have the header subtracted without wrapping.
uint32_t SfntCmapSubtabMinBytes(uint16_t format)
{
    switch (format) {
    case 0: return 262;
    case 2: return 526;
    case 4: return 16;
    case 6: return 10;
    case 8: return 8208;
    case 10: return 20;
    case 12: return 16;
    case 14: return 10;
    default: return 2;
    }
}

// Space a subtable can occupy: from its offset to the nearest larger offset, or to the table end.
// Equal offsets are not a boundary, so records sharing a subtable get the same answer. With
// offsets 20, 20, 282 and a table of 600 bytes, index 0 gives 262 and index 2 gives 318. Zero
// means a bad index or an offset outside the table.
uint32_t MaxSubtblLength(uint32_t index, const uint32_t *offsets, uint32_t noffsets, uint32_t lCmapTable)
{
    if (!offsets || index >= noffsets || offsets[index] >= lCmapTable)
        return 0;
    uint32_t start = offsets[index];
    uint32_t end = lCmapTable;
    for (uint32_t i = 0; i < noffsets; ++i) {
        uint32_t o = offsets[i];
        if (o > start && o < lCmapTable && o < end)
            end = o;
    }
    return end - start;
}

// Body block of n bytes from the cursor, converted to host order in words of
// `word` bytes (1: unchanged). A trailing part shorter than a word is copied.
// Records may share a subtable, but thousands of records naming one large
// subtable would copy it thousands of times: the copies are spent from the
// read's budget (kTTBudgetCopies).
static int16_t readBody(TTCursor &c, uint32_t n, int word, uint8_t **ppcode, uint32_t *plcode)
{
    *ppcode = nullptr;
    *plcode = 0;
    // The bytes must exist and be paid for before the allocation, so a false length cannot ask for
    // memory the file does not back.
    const uint8_t *src = c.take(n);
    if (!src || !c.spend(n))
        return TT_SYNTAX_ERR;
    if (n == 0)
        return TT_OK;
    uint8_t *body = static_cast<uint8_t *>(zynmalloc(n));
    if (!body)
        return TT_NO_MEM_AVAIL;
    // i counts the bytes already converted and carries over to the final memcpy. With n = 7 and
    // 2-byte words the loop stops at i = 6 and one byte is left to copy; with word 1 no loop runs
    // and the memcpy moves the whole body.
    uint32_t i = 0;
    TTCursor words(src, n);
    if (word == 2) {
        uint16_t *w = reinterpret_cast<uint16_t *>(body);
        for (; i + 2 <= n; i += 2)
            w[i / 2] = words.u16at(i);
    } else if (word == 4) {
        uint32_t *w = reinterpret_cast<uint32_t *>(body);
        for (; i + 4 <= n; i += 4)
            w[i / 4] = words.u32at(i);
    }
    memcpy(body + i, src + i, n - i);
    *ppcode = body;
    *plcode = n;
    return TT_OK;
}

// Formats 2, 4 and 6 are walked as arrays of 16-bit words and format 12 as 32-bit words, so their
// bodies are swapped once here. Format 14 mixes 24-bit, 32-bit and 8-bit fields; it stays in file
// order and is read through a cursor.
static int bodyWordSize(uint16_t format)
{
    switch (format) {
    case 2: case 4: case 6: return 2;
    case 12: return 4;
    default: return 1;
    }
}

// Header and encoding records shared by both readers. On success the
// container holds NumTables zeroed subtables with platform and encoding ids,
// and *poffsets the subtable offsets (caller frees).
static int16_t readCmapHeader(TTCursor &c, SfntCmapTable **ppcmap, uint32_t **poffsets)
{
    *poffsets = nullptr;
    uint16_t version = c.u16();
    uint16_t n = c.u16();
    // Each encoding record takes 8 bytes: two 16-bit ids and a 32-bit offset. Checking all n now
    // keeps the allocations below in proportion to the input.
    if (!c.ok() || !c.fits(n, 8))
        return TT_SYNTAX_ERR;
    SfntCmapTable *pcmap = static_cast<SfntCmapTable *>(zynmalloc(sizeof(SfntCmapTable)));
    // The container is handed to the caller before anything else can fail, so the caller's failure
    // path also releases a half-built one.
    if (!pcmap)
        return TT_NO_MEM_AVAIL;
    *ppcmap = pcmap;
    pcmap->version = version;
    if (n == 0)
        return TT_OK;
    pcmap->pSubTables = static_cast<SfntCmapSubtbl *>(zynmalloc(n * sizeof(SfntCmapSubtbl)));
    uint32_t *offs = static_cast<uint32_t *>(zynmalloc(n * sizeof(uint32_t)));
    if (!pcmap->pSubTables || !offs) {
        free(offs);
        return TT_NO_MEM_AVAIL;
    }
    // Set only once both arrays exist; after a failed allocation the count stays zero and cleanup
    // has no entries to visit.
    pcmap->NumTables = n;
    for (uint32_t i = 0; i < n; ++i) {
        pcmap->pSubTables[i].platID = c.u16();
        pcmap->pSubTables[i].encoID = c.u16();
        offs[i] = c.u32();
    }
    *poffsets = offs;
    return c.status();
}

// One subtable for the raw reader: header fields by format, the body copied.
static int16_t readRawSubtable(const TTCursor &c, const uint32_t *offs, uint32_t i, SfntCmapTable *pcmap,
                               uint32_t lCmapTable)
{
    SfntCmapSubtbl *psub = &pcmap->pSubTables[i];
    uint32_t avail = MaxSubtblLength(i, offs, pcmap->NumTables, lCmapTable);
    // Catches the zero returned for a bad offset as well as a subtable too short for its format
    // word.
    if (avail < 2)
        return TT_SYNTAX_ERR;
    TTCursor sc = c.sub(offs[i], avail);
    psub->format = sc.u16();
    if (avail < SfntCmapSubtabMinBytes(psub->format))
        return TT_SYNTAX_ERR;
    // The 16-bit length and language are also widened into the long_ fields, so later code can use
    // those for any format.
    switch (psub->format) {
    case 0: case 2: case 4: case 6:
        psub->length = sc.u16();
        psub->version = sc.u16();
        psub->long_length = psub->length;
        psub->long_language = psub->version;
        break;
    case 8: case 10: case 12:
        // Skips the reserved word between the format and the 32-bit length.
        sc.u16();
        psub->long_length = sc.u32();
        psub->long_language = sc.u32();
        break;
    case 14:
        psub->long_length = sc.u32();
        break;
    default:
        // An unknown format has no length field this reader can interpret, so the subtable is
        // taken to run to the next offset. When the caller passes UINT32_MAX as table length that
        // distance is not usable as a size, and the format is refused.
        if (lCmapTable == UINT32_MAX)
            return TT_UNSUPPORTED_FORMAT_ERR;
        psub->long_length = avail;
        break;
    }
    // The declared length must lie inside what is available and cover the
    // fixed part of the format.
    if (!sc.ok() || psub->long_length > avail || psub->long_length < SfntCmapSubtabMinBytes(psub->format))
        return TT_SYNTAX_ERR;
    // The body length cannot wrap, because the minimum just checked is at least hb. A format 4
    // subtable of 32 bytes leaves a body of 26 bytes, or 13 words; lcode counts bytes, not words.
    uint32_t hb = SfntCmapSubtabHeadBytes(psub->format);
    sc.seek(hb);
    return readBody(sc, psub->long_length - hb, bodyWordSize(psub->format), &psub->pcode, &psub->lcode);
}

// Strategy called once per encoding record by readCmapWith. It fills pcmap->pSubTables[i] in place
// and may leave it partly filled on error, since the walk then frees the container. The table
// length serves the raw reader; the older one bounds itself by the cursor.
typedef int16_t (*CmapSubtableReader)(const TTCursor &c, const uint32_t *offs, uint32_t i, SfntCmapTable *pcmap,
                                      uint32_t lCmapTable);

// The walk both readers share: header and encoding records, each subtable
// through the reader's own, and the failure rule (nothing handed out).
static int16_t readCmapWith(const uint8_t *pCmapTable, SfntCmapTable **ppSfntCmap, uint32_t lCmapTable,
                            CmapSubtableReader readSubtable)
{
    if (!ppSfntCmap)
        return TT_SYNTAX_ERR;
    *ppSfntCmap = nullptr;
    if (!pCmapTable)
        return TT_SYNTAX_ERR;
    // One cursor, and so one copy budget, covers all subtables of a read.
    TTTableCursor c(pCmapTable, lCmapTable, kTTBudgetCopies);
    SfntCmapTable *pcmap = nullptr;
    uint32_t *offs = nullptr;
    int16_t st = readCmapHeader(c, &pcmap, &offs);
    // The first failing subtable ends the walk, so one bad record rejects the table as a whole. An
    // empty directory skips the loop and gives a valid container with no subtables.
    for (uint32_t i = 0; st == TT_OK && i < (pcmap ? pcmap->NumTables : 0u); ++i)
        st = readSubtable(c, offs, i, pcmap, lCmapTable);
    free(offs);
    if (st != TT_OK) {
        SfntFreeIntCmap(&pcmap);
        return st;
    }
    *ppSfntCmap = pcmap;
    return TT_OK;
}

// Keeps every subtable as a body block behind its stripped header. This is the layout the
// CmapSubList loops expect: for format 12 the group count is the first word, for format 14 the
// record count is the first four bytes. The caller releases the container with SfntFreeIntCmap.
int16_t SfntExtIntCmapRaw(const uint8_t *pCmapTable, SfntCmapTable **ppSfntCmap, uint32_t lCmapTable)
{
    return readCmapWith(pCmapTable, ppSfntCmap, lCmapTable, readRawSubtable);
}

// Format 14 for the older reader: selector records with their tables.
static int16_t readOldCmap14(TTCursor sc, SfntCmapSubtbl *psub)
{
    // The record count follows the 2-byte format and 4-byte length; the records start at byte 10,
    // and each takes 3 + 4 + 4 = 11 bytes.
    uint32_t n = sc.u32at(6);
    if (!sc.ok())
        return TT_SYNTAX_ERR;
    TTCursor rc = sc.sub(10);
    if (!rc.fits(n, 11))
        return TT_SYNTAX_ERR;
    if (n == 0)
        return TT_OK;
    psub->pVarSelRec = static_cast<VariationSelectorRecord *>(zynmalloc(n * sizeof(VariationSelectorRecord)));
    if (!psub->pVarSelRec)
        return TT_NO_MEM_AVAIL;
    // The count is stored before the records are filled, so that cleanup after an error further
    // down reaches the tables already allocated.
    psub->numVarSelectorRecords = n;
    for (uint32_t r = 0; r < n; ++r) {
        VariationSelectorRecord *pr = &psub->pVarSelRec[r];
        pr->varSelector = rc.u24();
        pr->defaultUVSOffset = rc.u32();
        pr->nonDefaultUVSOffset = rc.u32();
        // A zero offset means the selector has no such table. Other offsets count from the
        // subtable start, hence sc and not the record cursor.
        if (pr->defaultUVSOffset) {
            TTCursor tc = sc.sub(pr->defaultUVSOffset);
            uint32_t cnt = tc.u32();
            // The count is kept in a signed 32-bit field, so larger values are refused. A default
            // range is 4 bytes: a 24-bit first code and the number of further codes after it.
            if (!tc.ok() || cnt > INT32_MAX || !tc.fits(cnt, 4))
                return TT_SYNTAX_ERR;
            if (cnt) {
                pr->defUVStab.pUniValRange =
                    static_cast<UnicodeValueRange *>(zynmalloc(cnt * sizeof(UnicodeValueRange)));
                if (!pr->defUVStab.pUniValRange)
                    return TT_NO_MEM_AVAIL;
            }
            pr->defUVStab.numUnicodeValueRanges = (int32_t)cnt;
            for (uint32_t k = 0; k < cnt; ++k) {
                pr->defUVStab.pUniValRange[k].startUnicodeValue = tc.u24();
                pr->defUVStab.pUniValRange[k].additionalCount = tc.u8();
            }
        }
        if (pr->nonDefaultUVSOffset) {
            TTCursor tc = sc.sub(pr->nonDefaultUVSOffset);
            uint32_t cnt = tc.u32();
            // A non-default mapping is 5 bytes: a 24-bit code and a 16-bit glyph id.
            if (!tc.ok() || cnt > INT32_MAX || !tc.fits(cnt, 5))
                return TT_SYNTAX_ERR;
            if (cnt) {
                pr->nondefUVStab.pUVSMapping = static_cast<UVSMapping *>(zynmalloc(cnt * sizeof(UVSMapping)));
                if (!pr->nondefUVStab.pUVSMapping)
                    return TT_NO_MEM_AVAIL;
            }
            pr->nondefUVStab.numUVSMappings = (int32_t)cnt;
            for (uint32_t k = 0; k < cnt; ++k) {
                pr->nondefUVStab.pUVSMapping[k].unicodeValue = tc.u24();
                pr->nondefUVStab.pUVSMapping[k].glyphID = tc.u16();
            }
        }
    }
    return rc.status();
}

// One subtable for the older reader: format 12 keeps its groups, format 14
// its selector records, formats 0 to 6 their bodies.
static int16_t readOldSubtable(const TTCursor &c, const uint32_t *offs, uint32_t i, SfntCmapTable *pcmap, uint32_t)
{
    SfntCmapSubtbl *psub = &pcmap->pSubTables[i];
    // This cursor runs to the end of the whole table rather than to the next subtable, so a
    // declared length may reach past a neighbour's offset and still be accepted.
    TTCursor rest = c.sub(offs[i]);
    psub->format = rest.u16();
    if (!rest.ok())
        return TT_SYNTAX_ERR;
    int16_t st = TT_OK;
    switch (psub->format) {
    case 14: {
        // Read at a fixed position behind the format word. The full length is charged to the
        // budget here because the selector records are built without readBody.
        psub->long_length = rest.u32at(2);
        if (!rest.ok() || psub->long_length < 10 || psub->long_length > rest.len ||
            !rest.spend(psub->long_length)) {
            st = TT_SYNTAX_ERR;
            break;
        }
        st = readOldCmap14(rest.sub(0, psub->long_length), psub);
        break;
    }
    case 8: case 10: case 12: case 13: {
        // 32-bit length and language; only format 12 keeps its groups.
        psub->long_length = rest.u32at(4);
        psub->long_language = rest.u32at(8);
        // Format 12 needs four more bytes because its group count at byte 12 is read next.
        uint32_t minlen = psub->format == 12 ? 16 : 12;
        if (!rest.ok() || psub->long_length < minlen || psub->long_length > rest.len) {
            st = TT_SYNTAX_ERR;
            break;
        }
        // Formats 8, 10 and 13 succeed with lengths and language filled in but no body.
        if (psub->format != 12)
            break;
        psub->long_nGroups = rest.u32at(12);
        // Groups take 12 bytes each and the product is formed in 64 bits so that a huge count
        // cannot wrap. A length of 40 leaves room for (40 - 16) / 12 = 2 groups.
        if ((uint64_t)psub->long_nGroups * 12 > psub->long_length - 16) {
            st = TT_SYNTAX_ERR;
            break;
        }
        // The body starts behind the group count, which lives in long_nGroups instead.
        // CmapSubList12Loop expects the count as the first word, so it works on the raw reader's
        // bodies and not on this one.
        rest.seek(16);
        st = readBody(rest, psub->long_length - 16, 4, &psub->pcode, &psub->lcode);
        break;
    }
    default: {
        psub->length = rest.u16();
        psub->version = rest.u16();
        psub->long_length = psub->length;
        psub->long_language = psub->version;
        // Six bytes is the header itself and the floor for unknown formats; it keeps length - 6
        // from wrapping below.
        uint32_t need = psub->format == 0 ? 262 : 6;
        if (psub->format == 2 || psub->format == 4 || psub->format == 6)
            need = SfntCmapSubtabMinBytes(psub->format);
        if (!rest.ok() || psub->length < need || psub->length > rest.len) {
            st = TT_SYNTAX_ERR;
            break;
        }
        uint32_t n = psub->length - 6u;
        if (psub->format == 0 || psub->format == 2 || psub->format == 4 || psub->format == 6) {
            st = readBody(rest, n, psub->format == 0 ? 1 : 2, &psub->pcode, &psub->lcode);
        } else if (!rest.spend(n)) {
            st = TT_SYNTAX_ERR;
        } else if (n) {
            // Bodies of other formats are not interpreted: a zeroed block.
            psub->pcode = static_cast<uint8_t *>(zynmalloc(n));
            if (!psub->pcode)
                st = TT_NO_MEM_AVAIL;
            else
                psub->lcode = n;
        }
        break;
    }
    }
    return st;
}

// Differs from SfntExtIntCmapRaw in what a subtable holds: format 14 arrives as pVarSelRec records
// without a body, and format 12 as bare groups. Failure rules and ownership are the same.
int16_t SfntExtIntCmap(const uint8_t *pCmapTable, SfntCmapTable **ppSfntCmap, uint32_t lCmapTable)
{
    return readCmapWith(pCmapTable, ppSfntCmap, lCmapTable, readOldSubtable);
}

// ---------------------------------------------------------------------------
// Subtable walks
// ---------------------------------------------------------------------------

int16_t CodeGidFuncCount(void *cntx, uint32_t, uint32_t, uint32_t)
{
    CodeGIDList *pl = static_cast<CodeGIDList *>(cntx);
    if (pl)
        pl->numCodes++;
    return TT_OK;
}

// Second-pass callback: appends at numCodes. Mappings beyond maxCodes are dropped without an
// error, so the list must have been sized by a counting walk over the same subtable. The glyph id
// is cut to 16 bits; the format 12 walk holds back larger ones beforehand.
int16_t CodeGidFuncAdd(void *cntx, uint32_t code, uint32_t varsel, uint32_t gid)
{
    CodeGIDList *pl = static_cast<CodeGIDList *>(cntx);
    if (pl && pl->pCode && pl->numCodes < pl->maxCodes) {
        CodeGID *e = &pl->pCode[pl->numCodes++];
        e->code = code;
        e->varsel = varsel;
        e->gid = (uint16_t)gid;
    }
    return TT_OK;
}

namespace {
// Counts the mappings a walk hands out and stops a walk that would exceed
// the limit of one subtable.
struct WalkLimit {
    uint32_t n = 0;
    // Call once before each mapping. The count goes up before the comparison, so exactly
    // TTCMAP_MAX_MAPPINGS calls succeed and the next one fails.
    bool more() { return ++n <= TTCMAP_MAX_MAPPINGS; }
};
} // namespace

// The body is 256 one-byte glyph ids indexed by code. All 256 codes are reported, those with glyph
// 0 included. As in the other walks, a nonzero result from func stops the loop and is returned
// unchanged.
int16_t CmapSubList0Loop(const SfntCmapSubtbl *psub, void *cntx, CmapCodeGidFunc func)
{
    if (!psub)
        return TT_SYNTAX_ERR;
    if (!func)
        return TT_OK;
    if (!psub->pcode || psub->lcode < 256)
        return TT_SYNTAX_ERR;
    for (uint32_t code = 0; code < 256; ++code) {
        int16_t st = func(cntx, code, var_sel_default, psub->pcode[code]);
        if (st)
            return st;
    }
    return TT_OK;
}

// The body holds 256 keys, then subheaders of four words, then glyph entries. Each high byte
// selects a subheader through its key, and the subheader says which low bytes are mapped. Unlike
// formats 0, 4 and 6, codes without a glyph are not reported. No WalkLimit is needed: 256 high
// bytes with at most 256 low bytes each bound the calls at 65536.
int16_t CmapSubList2Loop(const SfntCmapSubtbl *psub, void *cntx, CmapCodeGidFunc func)
{
    if (!psub)
        return TT_SYNTAX_ERR;
    if (!func)
        return TT_OK;
    const uint16_t *w = reinterpret_cast<const uint16_t *>(psub->pcode);
    uint32_t nw = psub->lcode / 2;
    if (!w || nw < 256 + 4)
        return TT_SYNTAX_ERR;
    for (uint32_t hb = 0; hb < 256; ++hb) {
        // Keys are byte offsets into the subheaders, 8 bytes each. A key of 16 gives k = 2 and the
        // subheader at word 256 + 8 = 264.
        uint32_t k = w[hb] / 8;
        uint32_t sh = 256 + 4 * k;
        if (sh + 4 > nw)
            return TT_SYNTAX_ERR;
        uint32_t first = w[sh], cnt = w[sh + 1];
        uint16_t delta = w[sh + 2], iro = w[sh + 3];
        // The low bytes must stay within one byte's range, and an odd byte offset could not be
        // turned into a word index.
        if (first + cnt > 256 || (iro & 1))
            return TT_SYNTAX_ERR;
        if (cnt == 0)
            continue;
        // The range offset counts bytes from its own position, word sh + 3. With sh = 256 and an
        // offset of 2 the entries begin at word 256 + 3 + 1 = 260, right behind a single
        // subheader.
        uint64_t base = (uint64_t)sh + 3 + iro / 2;
        if (base + cnt > nw)
            return TT_SYNTAX_ERR;
        uint32_t lo = first, hi = first + cnt;   // low bytes [lo, hi)
        // Subheader 0 marks hb as a complete one-byte code. The byte itself is then looked up in
        // the range, so the loop shrinks to that single entry, or is skipped if hb lies outside.
        if (k == 0) {
            if (hb < lo || hb >= hi)
                continue;
            lo = hb;
            hi = hb + 1;
        }
        for (uint32_t low = lo; low < hi; ++low) {
            uint16_t e = w[base + (low - first)];
            // A zero entry means no glyph and must be tested before delta is added, or it would
            // turn into a real glyph id.
            if (!e)
                continue;
            uint32_t code = k == 0 ? hb : (hb << 8) | low;
            int16_t st = func(cntx, code, var_sel_default, (uint16_t)(e + delta));
            if (st)
                return st;
        }
    }
    return TT_OK;
}

// The body is segCountX2, three search fields, then four parallel arrays of seg words with one
// padding word after the end codes, and finally the glyph array. Codes with glyph 0 are reported
// too.
int16_t CmapSubList4Loop(const SfntCmapSubtbl *psub, void *cntx, CmapCodeGidFunc func)
{
    if (!psub)
        return TT_SYNTAX_ERR;
    if (!func)
        return TT_OK;
    const uint16_t *w = reinterpret_cast<const uint16_t *>(psub->pcode);
    uint32_t nw = psub->lcode / 2;
    if (!w || nw < 5)
        return TT_SYNTAX_ERR;
    uint32_t seg = w[0] / 2;
    // Five single words and four arrays must fit before the array pointers are formed.
    if (5 + 4 * (uint64_t)seg > nw)
        return TT_SYNTAX_ERR;
    const uint16_t *endc = w + 4, *startc = w + 5 + seg, *delta = w + 5 + 2 * seg, *iro = w + 5 + 3 * seg;
    // Segments may overlap and repeat codes, so the 16-bit code range alone does not bound the
    // walk.
    WalkLimit lim;
    for (uint32_t i = 0; i < seg; ++i) {
        uint32_t s = startc[i], e = endc[i];
        if (s == 0xFFFF || e == 0xFFFF || s > e)
            continue;
        uint64_t pos = 5 + 3 * (uint64_t)seg + i;   // this segment's idRangeOffset word
        // Tests the last glyph word the segment will read, so the inner loop needs no check of its
        // own. The offset counts bytes from its own word: with two segments, segment 0 has pos = 5
        // + 6 = 11, and an offset of 4 leads to word 13, the first one behind the arrays.
        if (iro[i] && ((iro[i] & 1) || pos + iro[i] / 2 + (e - s) >= nw))
            return TT_SYNTAX_ERR;
        for (uint32_t code = s; code <= e; ++code) {
            uint16_t gid;
            if (iro[i] == 0) {
                // Addition is modulo 65536, which lets delta act as a negative number: code 0x41
                // with delta 0xFFE0 gives glyph 0x21.
                gid = (uint16_t)(code + delta[i]);
            } else {
                uint16_t g = w[pos + iro[i] / 2 + (code - s)];
                // A zero entry stays glyph 0; delta applies to real glyphs only.
                gid = g ? (uint16_t)(g + delta[i]) : 0;
            }
            if (!lim.more())
                return TT_SYNTAX_ERR;
            int16_t st = func(cntx, code, var_sel_default, gid);
            if (st)
                return st;
        }
    }
    return TT_OK;
}

int16_t CmapSubList6Loop(const SfntCmapSubtbl *psub, void *cntx, CmapCodeGidFunc func)
{
    if (!psub)
        return TT_SYNTAX_ERR;
    if (!func)
        return TT_OK;
    const uint16_t *w = reinterpret_cast<const uint16_t *>(psub->pcode);
    uint32_t nw = psub->lcode / 2;
    if (!w || nw < 2)
        return TT_SYNTAX_ERR;
    uint32_t first = w[0], cnt = w[1];
    if (2 + cnt > nw || first + cnt > 0x10000)
        return TT_SYNTAX_ERR;
    uint32_t lo = first, hi = first + cnt;
    // A range lying wholly within the first 256 codes is widened to a full single-byte table, with
    // glyph 0 outside the range. First 32 and count 96 report codes 0 to 255, of which 32 to 127
    // take glyphs from the array; first 200 and count 100 end at 300 and report just 200 to 299.
    if (first + cnt <= 256) {
        lo = 0;
        hi = 256;
    }
    for (uint32_t code = lo; code < hi; ++code) {
        uint16_t gid = (code >= first && code < first + cnt) ? w[2 + code - first] : 0;
        int16_t st = func(cntx, code, var_sel_default, gid);
        if (st)
            return st;
    }
    return TT_OK;
}

// The size checks come before the test for func, so a null func still validates the group count.
// The body is that count followed by triples of start code, end code and start glyph.
int16_t CmapSubList12Loop(const SfntCmapSubtbl *psub, void *cntx, CmapCodeGidFunc func)
{
    if (!psub)
        return TT_SYNTAX_ERR;
    const uint32_t *u = reinterpret_cast<const uint32_t *>(psub->pcode);
    if (!u || psub->lcode < 4)
        return TT_SYNTAX_ERR;
    uint32_t ng = u[0];
    // long_length includes the 12-byte header and lcode does not, hence 16 against 4 in front of
    // the groups.
    if ((uint64_t)psub->long_length < 16 + 12 * (uint64_t)ng || (uint64_t)psub->lcode < 4 + 12 * (uint64_t)ng)
        return TT_SYNTAX_ERR;
    if (!func)
        return TT_OK;
    bool leftOut = false;
    WalkLimit lim;
    for (uint32_t g = 0; g < ng; ++g) {
        uint32_t s = u[1 + 3 * g], e = u[2 + 3 * g], sg = u[3 + 3 * g];
        if (s > e)
            return TT_SYNTAX_ERR;
        // Glyph ids are stored in 16 bits and 0xFFFF is the default marker in format 14 lists, so
        // 0xFFFE is the largest one passed on. Groups starting above it are left out, and the walk
        // reports that through its return value.
        if (sg > 0xFFFE) {
            leftOut = true;
            continue;
        }
        // For start 0x10000 and start glyph 0xFFF0, last is 0x10000 + 14 = 0x1000E. A group
        // reaching to 0x1001F is cut there and the rest counts as left out.
        uint64_t last = (uint64_t)s + (0xFFFE - sg);   // last code whose glyph id fits
        if (last < e)
            leftOut = true;
        else
            last = e;
        // The 64-bit counter lets the loop end even when the group reaches code 0xFFFFFFFF.
        for (uint64_t code = s; code <= last; ++code) {
            if (!lim.more())
                return TT_SYNTAX_ERR;
            int16_t st = func(cntx, (uint32_t)code, var_sel_default, (uint32_t)(sg + (code - s)));
            if (st)
                return st;
        }
    }
    return leftOut ? (int16_t)TT_CMAP_MAXGID_WARNING : (int16_t)TT_OK;
}

// Format 14 bodies are the file bytes after the 6-byte header; offsets in the
// records count from the subtable start.
static bool uvsTableInside(uint32_t offset, uint32_t itemSize, TTCursor &body, uint32_t *pcount)
{
    // Translates a subtable offset to a body offset and checks that the count and all its items
    // fit. With one selector record the first table can sit at offset 10 + 11 = 21, which is body
    // byte 15. *pcount is written on success only.
    if (offset < 6)
        return false;
    uint64_t bo = (uint64_t)offset - 6;
    if (bo + 4 > body.len)
        return false;
    uint32_t cnt = body.u32at(bo);
    if (bo + 4 + (uint64_t)cnt * itemSize > body.len)
        return false;
    *pcount = cnt;
    return true;
}

// Two passes over the selector records: the first validates all tables, the second reports
// mappings. For each selector the default ranges come before the explicit mappings, so the output
// is not in code order; Cmap14MakeVariationRuns sorts it later.
int16_t CmapSubList14Loop(const SfntCmapSubtbl *psub, void *cntx, CmapCodeGidFunc func)
{
    if (!psub)
        return TT_SYNTAX_ERR;
    const uint8_t *b = psub->pcode;
    uint32_t lb = psub->lcode;
    if (psub->long_length < 10 || !b || lb < 4)
        return TT_SYNTAX_ERR;
    TTCursor c(b, lb);
    uint32_t nrec = c.u32at(0);
    if (4 + 11 * (uint64_t)nrec > lb)
        return TT_SYNTAX_ERR;
    // Check every table before handing out anything.
    for (uint32_t r = 0; r < nrec; ++r) {
        // Within a record the selector is at byte 0, the default table offset at 3 and the
        // non-default one at 7. The bound on nrec keeps 11 * r within 32 bits.
        uint32_t rec = 4 + 11 * r;
        uint32_t dof = c.u32at(rec + 3), nof = c.u32at(rec + 7), cnt;
        if (dof && !uvsTableInside(dof, 4, c, &cnt))
            return TT_SYNTAX_ERR;
        if (nof && !uvsTableInside(nof, 5, c, &cnt))
            return TT_SYNTAX_ERR;
    }
    // Placed after the checks so that a call without a callback works as a validation.
    if (!func)
        return TT_OK;
    WalkLimit lim;
    for (uint32_t r = 0; r < nrec; ++r) {
        uint32_t rec = 4 + 11 * r;
        uint32_t vs = c.u24at(rec), dof = c.u32at(rec + 3), nof = c.u32at(rec + 7), cnt = 0;
        if (dof && uvsTableInside(dof, 4, c, &cnt)) {
            uint64_t t = (uint64_t)(dof - 6) + 4;
            for (uint32_t k = 0; k < cnt; ++k, t += 4) {
                // The range includes both ends, so add = 0 still gives one code.
                uint32_t start = c.u24at(t), add = c.u8at(t + 3);
                for (uint32_t code = start; code <= start + add; ++code) {
                    if (!lim.more())
                        return TT_SYNTAX_ERR;
                    // 0xFFFF stands for the glyph the Unicode subtable assigns to this code;
                    // Cmap14SetDefaultGIDs replaces it once that subtable is decoded.
                    int16_t st = func(cntx, code, vs, 0xFFFF);
                    if (st)
                        return st;
                }
            }
        }
        if (nof && uvsTableInside(nof, 5, c, &cnt)) {
            uint64_t t = (uint64_t)(nof - 6) + 4;
            for (uint32_t k = 0; k < cnt; ++k, t += 5) {
                if (!lim.more())
                    return TT_SYNTAX_ERR;
                int16_t st = func(cntx, c.u24at(t), vs, c.u16at(t + 3));
                if (st)
                    return st;
            }
        }
    }
    return TT_OK;
}

// Dispatches on the format and expects bodies laid out by the raw reader. The unsupported status
// is not only an error: SfntExtIntCmapFull uses it to keep the body undecoded.
int16_t CmapSubListLoop(const SfntCmapSubtbl *psub, void *cntx, CmapCodeGidFunc func)
{
    if (!psub)
        return TT_SYNTAX_ERR;
    switch (psub->format) {
    case 0: return CmapSubList0Loop(psub, cntx, func);
    case 2: return CmapSubList2Loop(psub, cntx, func);
    case 4: return CmapSubList4Loop(psub, cntx, func);
    case 6: return CmapSubList6Loop(psub, cntx, func);
    case 12: return CmapSubList12Loop(psub, cntx, func);
    case 14: return CmapSubList14Loop(psub, cntx, func);
    default: return TT_UNSUPPORTED_FORMAT_ERR;
    }
}

// Runs the same walk twice, first to count and then to store, so the list is allocated at its
// exact size. Any previous contents are freed first, which means the list must be initialised on
// entry. After a failure it is left empty.
int16_t CmapAllocCodeGIDList(const SfntCmapSubtbl *psub, CodeGIDList *pCodeGIDList)
{
    if (!psub || !pCodeGIDList)
        return TT_OK;
    CodeGIDListFree(pCodeGIDList);
    CodeGIDList counter = {0, 0, nullptr};
    int16_t st = CmapSubListLoop(psub, &counter, CodeGidFuncCount);
    // Tested with TTFailed and not for nonzero, because a format 12 walk can return the glyph id
    // warning along with a usable list.
    if (!TTFailed(st)) {
        if (counter.numCodes) {
            pCodeGIDList->pCode = static_cast<CodeGID *>(zynmalloc((size_t)counter.numCodes * sizeof(CodeGID)));
            if (!pCodeGIDList->pCode)
                return TT_NO_MEM_AVAIL;
        }
        pCodeGIDList->maxCodes = counter.numCodes;
        // CodeGidFuncAdd appends at numCodes, so it has to start from zero here.
        pCodeGIDList->numCodes = 0;
        st = CmapSubListLoop(psub, pCodeGIDList, CodeGidFuncAdd);
    }
    if (TTFailed(st))
        CodeGIDListFree(pCodeGIDList);
    return st;
}

// ---------------------------------------------------------------------------
// The editable model
// ---------------------------------------------------------------------------

static bool listSortedByCode(const CodeGIDList *pl)
{
    for (uint32_t i = 1; i < pl->numCodes; ++i)
        if (pl->pCode[i].code < pl->pCode[i - 1].code)
            return false;
    return true;
}

// Replaces each 0xFFFF marker in the format 14 list by the glyph the Unicode list gives for the
// same code. Both lists are passed through once, so pCodeGIDList14 must already ascend by code;
// the Unicode list may be in any order and is not modified.
int16_t Cmap14SetDefaultGIDs(CodeGIDList *pCodeGIDList14, const CodeGIDList *pCodeGIDListU)
{
    if (!pCodeGIDList14 || !pCodeGIDListU)
        return TT_SYNTAX_ERR;
    // The merge needs the Unicode list ascending by code; a list decoded
    // from a subtable with segments or groups out of order is sorted first.
    CodeGIDList sorted = {0, 0, nullptr};
    const CodeGIDList *pu = pCodeGIDListU;
    if (!listSortedByCode(pCodeGIDListU)) {
        if (CodeGIDListCopy(&sorted, pCodeGIDListU))
            return TT_NO_MEM_AVAIL;
        qsort(sorted.pCode, sorted.numCodes, sizeof(CodeGID), CodeGidCompare);
        pu = &sorted;
    }
    // j carries over from one entry to the next. It stops at the first code not below the wanted
    // one, so several selectors on the same code all find the match.
    uint32_t j = 0;
    for (uint32_t i = 0; i < pCodeGIDList14->numCodes; ++i) {
        CodeGID *e = &pCodeGIDList14->pCode[i];
        if (e->gid != 0xFFFF)
            continue;
        while (j < pu->numCodes && pu->pCode[j].code < e->code)
            ++j;
        // A code the Unicode list lacks gets glyph 0. If that list maps 0x4E08 to 1200, a marked
        // entry for 0x4E08 becomes 1200.
        e->gid = (j < pu->numCodes && pu->pCode[j].code == e->code) ? pu->pCode[j].gid : 0;
    }
    CodeGIDListFree(&sorted);
    return TT_OK;
}

// Sorts every format 14 list and resolves its default glyphs. All lists must be complete when this
// runs, since a format 14 subtable may be paired with any other record.
int16_t Cmap14MakeVariationRuns(SfntFullCmapTable *pcmap)
{
    if (!pcmap || !pcmap->pSfntFullCmapSubtbl)
        return TT_OK;
    for (uint32_t i = 0; i < pcmap->NumTables; ++i) {
        SfntFullCmapSubtbl *psub = &pcmap->pSfntFullCmapSubtbl[i];
        if (psub->format != 14)
            continue;
        // UINT32_MAX means no matching Unicode subtable; the list is still sorted, but its 0xFFFF
        // markers remain.
        uint32_t pair = SfntCmap14UnicodeMatch(pcmap, (uint16_t)i);
        if (psub->glyphMapping.numCodes > 1)
            qsort(psub->glyphMapping.pCode, psub->glyphMapping.numCodes, sizeof(CodeGID), CodeGidCompare);
        if (pair != UINT32_MAX) {
            int16_t st = Cmap14SetDefaultGIDs(&psub->glyphMapping, &pcmap->pSfntFullCmapSubtbl[pair].glyphMapping);
            if (st)
                return st;
        }
    }
    return TT_OK;
}

// Builds the editable model in stages: read raw bodies, decode each distinct subtable, copy lists
// for records that share one, then resolve variation defaults. The result belongs to the caller
// and is released with SfntFreeIntCmapFull. TT_CMAP_MAXGID_WARNING comes with a filled table, so
// callers must not take every nonzero status as a failure.
int16_t SfntExtIntCmapFull(const uint8_t *pext, SfntFullCmapTable **ppSfntFullCmapTable, uint32_t lext)
{
    if (!ppSfntFullCmapTable)
        return TT_SYNTAX_ERR;
    *ppSfntFullCmapTable = nullptr;
    SfntCmapTable *praw = nullptr;
    int16_t st = SfntExtIntCmapRaw(pext, &praw, lext);
    if (st)
        return st;
    SfntFullCmapTable *pcmap = static_cast<SfntFullCmapTable *>(zynmalloc(sizeof(SfntFullCmapTable)));
    if (!pcmap) {
        SfntFreeIntCmap(&praw);
        return TT_NO_MEM_AVAIL;
    }
    pcmap->version = praw->version;
    pcmap->numGlyphs = UINT32_MAX;
    if (praw->NumTables) {
        pcmap->pSfntFullCmapSubtbl =
            static_cast<SfntFullCmapSubtbl *>(zynmalloc(praw->NumTables * sizeof(SfntFullCmapSubtbl)));
        // NumTables stays zero if this allocation fails, so the loops below and the cleanup see no
        // entries.
        if (!pcmap->pSfntFullCmapSubtbl)
            st = TT_NO_MEM_AVAIL;
        else
            pcmap->NumTables = praw->NumTables;
    }
    bool warned = false;
    // Each subtable's list is bounded; so is their sum, which records sharing
    // one subtable would otherwise multiply.
    uint64_t mappings = 0;
    // Records that point at one subtable (the raw reader checked the
    // directory): it is decoded once, the later records take a copy of its
    // list.  The copies are made only after every record has been counted
    // against the bound, so that a table refused for its sum never holds
    // more than its distinct lists.
    std::unordered_map<uint32_t, uint32_t> decodedAt;
    // UINT32_MAX marks a record that is not a copy; otherwise the entry is the index of the record
    // that holds the decoded list.
    std::vector<uint32_t> copyOf(pcmap->NumTables, UINT32_MAX);
    for (uint32_t i = 0; st == TT_OK && i < pcmap->NumTables; ++i) {
        SfntCmapSubtbl *pr = &praw->pSubTables[i];
        SfntFullCmapSubtbl *ps = &pcmap->pSfntFullCmapSubtbl[i];
        ps->platID = pr->platID;
        ps->encoID = pr->encoID;
        ps->format = pr->format;
        ps->length = pr->long_length;
        ps->langID = pr->long_language;
        // The offset is read again from the file bytes, since the raw container does not keep it.
        // The directory starts at byte 4 and the offset follows two 16-bit ids, so record i has it
        // at 4 + 8 * i + 4.
        const uint32_t off = (uint32_t)pext[8 + 8 * i] << 24 | (uint32_t)pext[9 + 8 * i] << 16 |
                             (uint32_t)pext[10 + 8 * i] << 8 | pext[11 + 8 * i];
        auto seen = decodedAt.find(off);
        if (seen != decodedAt.end()) {
            copyOf[i] = seen->second;
            // The pending copy is charged at its full size although nothing has been allocated for
            // it yet.
            mappings += pcmap->pSfntFullCmapSubtbl[seen->second].glyphMapping.numCodes;
            if (mappings > 4ull * TTCMAP_MAX_MAPPINGS) {
                st = TT_SYNTAX_ERR;
                break;
            }
            continue;
        }
        int16_t sst = CmapAllocCodeGIDList(pr, &ps->glyphMapping);
        // Undecoded formats are not entered, so every record naming such a subtable keeps its own
        // body instead of a copied list.
        if (sst == TT_OK || sst == TT_CMAP_MAXGID_WARNING)
            decodedAt.emplace(off, i);
        mappings += ps->glyphMapping.numCodes;
        if (mappings > 4ull * TTCMAP_MAX_MAPPINGS) {
            st = TT_SYNTAX_ERR;
            break;
        }
        if (sst == TT_UNSUPPORTED_FORMAT_ERR) {
            // Ownership of the body moves to the model; clearing the raw pointer keeps
            // SfntFreeIntCmap from releasing it. Its size is not stored separately: it is
            // ps->length less SfntCmapSubtabHeadBytes of the format.
            ps->pcode = pr->pcode;
            pr->pcode = nullptr;
            pr->lcode = 0;
        } else if (TTFailed(sst)) {
            st = sst;
        } else if (sst == TT_CMAP_MAXGID_WARNING) {
            warned = true;
        }
    }
    for (uint32_t i = 0; st == TT_OK && i < pcmap->NumTables; ++i)
        if (copyOf[i] != UINT32_MAX &&
            CodeGIDListCopy(&pcmap->pSfntFullCmapSubtbl[i].glyphMapping,
                            &pcmap->pSfntFullCmapSubtbl[copyOf[i]].glyphMapping))
            st = TT_NO_MEM_AVAIL;
    // Has to follow the copies: the Unicode partner of a format 14 subtable may itself be a copied
    // record, whose list was empty until now.
    if (st == TT_OK)
        st = Cmap14MakeVariationRuns(pcmap);
    // The raw container is released on success and failure alike; the model holds its own lists
    // and the bodies moved to it.
    SfntFreeIntCmap(&praw);
    if (st) {
        SfntFreeIntCmapFull(&pcmap);
        return st;
    }
    *ppSfntFullCmapTable = pcmap;
    return warned ? (int16_t)TT_CMAP_MAXGID_WARNING : (int16_t)TT_OK;
}
