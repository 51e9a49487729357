// 'name' table model: record order, struct array callbacks, merging,
// searching and the lookup of a name string by name id.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ttname.h"
#include "zynmalloc.h"

// Orders, merges, measures and searches the records of a name table in memory. To the generic
// struct array code the table is a tree of records, each with its string bytes, and the info
// callbacks describe one level or store it back. Merging relies on those callbacks to deep copy
// records through a flat buffer. It matches records by name id alone, so it sorts by that id for a
// while and sorts both tables again at the end. The lookup by id reads a font's table in decoded
// form and frees it before returning.
int SfntNameRecord_comp(const void *a, const void *b)
{
    const SfntNameRecord *x = (const SfntNameRecord *)a, *y = (const SfntNameRecord *)b;
    if (x->platformId != y->platformId)
        return x->platformId < y->platformId ? -1 : 1;
    if (x->encodingId != y->encodingId)
        return x->encodingId < y->encodingId ? -1 : 1;
    if (x->languageId != y->languageId)
        return x->languageId < y->languageId ? -1 : 1;
    if (x->nameId != y->nameId)
        return x->nameId < y->nameId ? -1 : 1;
    return 0;
}

// Looks at the name id only, so records of different platforms or languages compare equal. The
// merge depends on this: a bsearch hit means that the source holds some record of that id.
int nameId_comp(const void *a, const void *b)
{
    uint16_t x = ((const SfntNameRecord *)a)->nameId, y = ((const SfntNameRecord *)b)->nameId;
    return x < y ? -1 : (x > y ? 1 : 0);
}

void SfntNameRecord_init(void *pstruct, int fl)
{
    if (!pstruct || fl != STE_FL_INI)
        return;
    SfntNameRecord *r = (SfntNameRecord *)pstruct;
    // Defaults to Windows, Unicode BMP, US English. The name id, length and string are left as
    // they are.
    r->platformId = 3;
    r->encodingId = 1;
    r->languageId = 0x0409;
}

ste_info *SfntNameRecord_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || !pinfo || index != 0)
        return nullptr;
    SfntNameRecord *r = (SfntNameRecord *)pstruct;
    // Gives the element layout with a count of 0, whatever length holds.
    if (fl & STE_FL_INV)
        return ste_set(0, r->nameString, 1, nullptr, nullptr, nullptr, pinfo);
    if (fl & STE_FL_SET) {
        // The length field has 16 bits, so 0x10000 bytes would be stored as 0. Refusing comes
        // before either field changes.
        if (pinfo->nstruct > 0xFFFF)
            return nullptr;
        r->length = (uint16_t)pinfo->nstruct;
        r->nameString = (uint8_t *)pinfo->pstruct;
        return pinfo;
    }
    // A null string counts as 0 bytes even when length is not 0.
    return ste_set(r->nameString ? r->length : 0, r->nameString, 1, nullptr, nullptr, nullptr, pinfo);
}

ste_info *SfntNamingTab_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || !pinfo || index != 0)
        return nullptr;
    SfntNamingTab *t = (SfntNamingTab *)pstruct;
    if (fl & STE_FL_INV)
        return ste_set(0, t->pSfntNameRecords, sizeof(SfntNameRecord), SfntNameRecord_info,
                       SfntNameRecord_comp, SfntNameRecord_init, pinfo);
    if (fl & STE_FL_SET) {
        if (pinfo->nstruct > 0xFFFF)
            return nullptr;
        t->numberOfRecords = (uint16_t)pinfo->nstruct;
        t->pSfntNameRecords = (SfntNameRecord *)pinfo->pstruct;
        return pinfo;
    }
    return ste_set(t->numberOfRecords, t->pSfntNameRecords, sizeof(SfntNameRecord),
                   SfntNameRecord_info, SfntNameRecord_comp, SfntNameRecord_init, pinfo);
}

static int16_t steStatus(int st)
{
    return st == STE_OK ? (int16_t)TT_OK : st == STE_OUT_OF_MEMORY ? (int16_t)TT_NO_MEM_AVAIL
                                                                  : (int16_t)TT_SYNTAX_ERR;
}

// With replace 1, each target record whose name id occurs in the source is dropped, whatever its
// platform or language, and copies of all source records are added. Target ids 1, 1, 2, 4 and
// source ids 1, 4 leave 2, then gain 1 and 4. The source keeps its own records but may be
// reordered. An empty source returns early, with the target not even sorted.
int16_t NameTableMergeIntInt(SfntNamingTab *src, SfntNamingTab *trg, int replace)
{
    if (!src || !trg || !src->numberOfRecords || !src->pSfntNameRecords)
        return TT_OK;
    int16_t st = TT_OK;
    if (replace == 0) {
        st = TT_SYNTAX_ERR;  // merging without replacing is not provided
    } else if (replace == 1) {
        // The bsearch below needs the source in the order of the same comparator.
        qsort(src->pSfntNameRecords, src->numberOfRecords, sizeof(SfntNameRecord), nameId_comp);
        if (trg->pSfntNameRecords) {
            qsort(trg->pSfntNameRecords, trg->numberOfRecords, sizeof(SfntNameRecord), nameId_comp);
            uint32_t kept = 0;
            for (uint32_t i = 0; i < trg->numberOfRecords; i++) {
                SfntNameRecord &r = trg->pSfntNameRecords[i];
                if (bsearch(&r, src->pSfntNameRecords, src->numberOfRecords, sizeof(SfntNameRecord),
                            nameId_comp)) {
                    // The record owns its string, and its slot may be overwritten by a later kept
                    // record.
                    fifa(&r.nameString);
                    continue;
                }
                // kept never passes i, so compacting in place overwrites only entries already
                // handled.
                trg->pSfntNameRecords[kept++] = r;
            }
            trg->numberOfRecords = (uint16_t)kept;
        }
        // Added in 32 bits because the record count has 16: 40000 kept and 30000 new records make
        // 70000 and are refused.
        if ((uint32_t)trg->numberOfRecords + src->numberOfRecords > 0xFFFF) {
            st = TT_SYNTAX_ERR;
        } else {
            // Deep copies of the source records through the flat form.
            size_t lflat = 0;
            // The first pass has no buffer and only finds the size for lflat; the second fills the
            // buffer allocated from it.
            int e = ste_deflate_range_sub(nullptr, &lflat, src, 0, SfntNamingTab_info, 0,
                                          src->numberOfRecords);
            void *flat = e ? nullptr : zynmalloc(lflat);
            if (!e && !flat)
                e = STE_OUT_OF_MEMORY;
            if (!e)
                e = ste_deflate_range_sub(flat, &lflat, src, 0, SfntNamingTab_info, 0,
                                          src->numberOfRecords);
            // The position is the current record count, so the copies go in behind the kept
            // records.
            if (!e)
                e = ste_inflate_range_sub(trg, 0, SfntNamingTab_info, flat, &lflat,
                                          trg->numberOfRecords);
            fifa(&flat);
            st = steStatus(e);
        }
    }
    // Reached on failures too, since both tables may be in name id order by now.
    ste_sort_sub(src, 0, SfntNamingTab_info, nullptr);
    ste_sort_sub(trg, 0, SfntNamingTab_info, nullptr);
    return st;
}

int16_t NameTableMergeExtInt(const uint8_t *pext, uint32_t lext, SfntNamingTab *trg, int replace)
{
    SfntNamingTab *src = nullptr;
    // The raw form is needed here: its length field counts the string bytes that the deep copy
    // carries over.
    int16_t st = SfntExtIntNameRaw(pext, &src, lext);
    if (!st)
        st = NameTableMergeIntInt(src, trg, replace);
    SfntFreeIntName(&src);
    return st;
}

int16_t NameTableMergedSizes(const uint8_t *font, uint32_t lfont, const uint8_t *imported, uint32_t limported,
                             NameMergeSizes *sizes)
{
    *sizes = NameMergeSizes();
    SfntNamingTab *own = nullptr, *src = nullptr;
    int16_t st = SfntExtIntNameRaw(imported, &src, limported);
    if (!st && lfont)
        st = SfntExtIntNameRaw(font, &own, lfont);
    if (!st) {
        // One flag for each possible 16-bit name id, giving the same match by id as the merge.
        // Font ids 1 (10 bytes) and 2 (8 bytes) with an imported id 1 (12 bytes) give 1 kept
        // record of 8 bytes and 1 imported of 12.
        std::vector<bool> ids(65536, false);
        for (uint32_t i = 0; i < src->numberOfRecords; i++) {
            ids[src->pSfntNameRecords[i].nameId] = true;
            sizes->importedRecords++;
            sizes->importedBytes += src->pSfntNameRecords[i].length;
        }
        // own stays null when the font table is empty, and nothing is counted as kept.
        for (uint32_t i = 0; own && i < own->numberOfRecords; i++)
            if (!ids[own->pSfntNameRecords[i].nameId]) {
                sizes->keptRecords++;
                sizes->keptBytes += own->pSfntNameRecords[i].length;
            }
    }
    SfntFreeIntName(&own);
    SfntFreeIntName(&src);
    return st;
}

// An argument of -1 matches any value. The arguments are 32-bit, so -1 stays distinct from the id
// 0xFFFF.
static bool matches(const SfntNameRecord &r, int32_t platId, int32_t encoId, int32_t langId,
                    int32_t nameId)
{
    return (platId == -1 || r.platformId == platId) && (encoId == -1 || r.encodingId == encoId) &&
           (langId == -1 || r.languageId == langId) && (nameId == -1 || r.nameId == nameId);
}

int32_t NameTableFindRecordIndex(const SfntNamingTab *t, int32_t istart, int32_t platId,
                                 int32_t encoId, int32_t langId, int32_t nameId)
{
    if (!t || !t->pSfntNameRecords || istart < 0 || istart >= t->numberOfRecords)
        return -1;
    // The search includes istart, so a caller continues after a hit by passing that index plus
    // one.
    for (int32_t i = istart; i < t->numberOfRecords; i++)
        if (matches(t->pSfntNameRecords[i], platId, encoId, langId, nameId))
            return i;
    return -1;
}

// Returns one past the index of the last match, not the number of matches: hits at 2 and 5 give 6.
// The result can serve as the upper bound of a loop over the records.
int32_t NameTableCountRecords(const SfntNamingTab *t, int32_t platId, int32_t encoId,
                              int32_t langId, int32_t nameId)
{
    if (!t || !t->pSfntNameRecords)
        return 0;
    for (int32_t i = t->numberOfRecords - 1; i >= 0; i--)
        if (matches(t->pSfntNameRecords[i], platId, encoId, langId, nameId))
            return i + 1;
    return 0;
}

int16_t ttgetnamebyid(SfntDataPtr pSfnt, int32_t nameID, char *string, size_t size)
{
    // Emptied first, so a missing table, a failed read or an unknown id leaves an empty string. An
    // unknown id still returns the reader's 0.
    if (string && size)
        string[0] = 0;
    SfntDirEntryPtr e = nullptr;
    if (!pSfnt || !SfntGetTabPtr(pSfnt, 0x6E616D65 /* 'name' */, &e) || !e)
        return 11;
    SfntNamingTab *t = nullptr;
    int16_t st = SfntExtIntName(e->ExtTable, &t, e->length);
    if (!st && string && size)
        for (uint32_t i = 0; i < t->numberOfRecords; i++) {
            const SfntNameRecord &r = t->pSfntNameRecords[i];
            // A record without a string is passed over, so a later one with the same id can still
            // answer.
            if (r.nameId != nameID || !r.nameString)
                continue;
            size_t k = 0;
            // Stops at the terminator of the decoded text, not at length. The k + 1 keeps room for
            // the closing zero: size 4 copies at most 3 characters.
            for (; r.nameString[k] && k + 1 < size; k++)
                string[k] = r.nameString[k] >= 128 ? ' ' : (char)r.nameString[k];
            string[k] = 0;
            break;
        }
    SfntFreeIntName(&t);
    return st;
}
