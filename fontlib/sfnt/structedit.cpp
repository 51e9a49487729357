/*
 * Edits, copies, serialises and releases arrays of fixed-size records that may own further arrays
 * to any depth, without knowing the record types. An ste_info describes one array, and its finfo
 * callback is asked for nested array k = 0, 1, ... of a record until it returns null; a flag
 * selects reading the nested descriptor (GET), storing it (SET) or describing its type for a
 * pointer that may not be followed (INV). Copying and inflating first take the raw record bytes,
 * then empty the foreign nested pointers, then build each nested array anew. The functions for
 * nested arrays fetch a descriptor, run the plain function on it and store it back where its
 * address or count may have changed. Sorting and searching share one global comparison context.
 */
#include "structedit.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "zynmalloc.h"

// Holds the context of the latest sort or search, because qsort and bsearch hand a comparator two
// records and nothing else. It stays set after the call, and a comparator that starts another sort
// or search replaces it.
const void *StructEditSortContext = nullptr;

namespace {

// n × l, false on overflow.
bool byteSize(size_t n, size_t l, size_t *out)
{
    // A record size of 0 skips the division and gives 0 bytes; on overflow *out is left untouched.
    if (l && n > SIZE_MAX / l)
        return false;
    *out = n * l;
    return true;
}

inline uint8_t *recAt(const ste_info *p, size_t i)
{
    return static_cast<uint8_t *>(p->pstruct) + i * p->lstruct;
}

// Empties every nested array of the records in pinfo without following the
// pointers they hold (the records were filled from a flat form or from a
// copy). When a store is refused the records are zeroed instead, so that a
// later release never follows a foreign pointer.
int clearNested(ste_info *pinfo)
{
    if (!pinfo->finfo || !pinfo->pstruct)
        return STE_OK;
    for (size_t i = 0; i < pinfo->nstruct; ++i) {
        void *rec = recAt(pinfo, i);
        for (size_t k = 0;; ++k) {
            ste_info d;
            ste_set_0(&d);
            // INV is used because the record still holds another array's address or bytes from a
            // flat form; GET could follow it, as ste_cstring_info does with strlen.
            if (!pinfo->finfo(rec, k, &d, STE_FL_INV))
                break;
            d.nstruct = 0;
            d.pstruct = nullptr;
            // Storing an empty descriptor overwrites the pointer without freeing it, since the
            // block belongs to the source or does not exist in this process.
            if (!pinfo->finfo(rec, k, &d, STE_FL_SET)) {
                size_t nb = 0;
                byteSize(pinfo->nstruct, pinfo->lstruct, &nb);
                memset(pinfo->pstruct, 0, nb);
                return STE_SET_INFO_ERR;
            }
        }
    }
    return STE_OK;
}

// Deep copy without the release on failure; the target is always left in a
// state that ste_free can walk.
int copyCore(ste_info *pto, const ste_info *pfrom, int fl)
{
    // With STE_FL_ALL the target gets the source's type and a new record array. Otherwise the
    // target's own array is filled and must match in count, record size and finfo. In that mode
    // the nested arrays the target held are not released, so the caller has to release them
    // before.
    if (!pto)
        return STE_OK;
    if (fl & STE_FL_ALL) {
        if (!pfrom) {
            ste_set_0(pto);
            return STE_OK;
        }
        ste_set(pfrom->nstruct, nullptr, pfrom->lstruct, pfrom->finfo, pfrom->fcomp, pfrom->finit, pto);
        int st = ste_alloc(pto);
        if (st)
            return st;
        if (!pfrom->pstruct)
            return STE_OK;
    } else {
        // Comes before the match test, so a refused copy also leaves initial records behind, with
        // no old nested pointers for the release to follow.
        ste_init(pto);
        if (!pfrom)
            return STE_OK;
        if (pto->nstruct != pfrom->nstruct || pto->lstruct != pfrom->lstruct || pto->finfo != pfrom->finfo)
            return STE_NO_MATCH_ERR;
        if (pfrom->pstruct && !pto->pstruct)
            return STE_NO_PSTRUCT_ERR;
        if (!pfrom->pstruct)
            return STE_OK;
    }
    size_t nb;
    if (!byteSize(pfrom->nstruct, pfrom->lstruct, &nb))
        return STE_OUT_OF_MEMORY;
    if (nb)
        memcpy(pto->pstruct, pfrom->pstruct, nb);
    if (!pto->finfo)
        return STE_OK;
    // After the memcpy the target's nested pointers are those of the source. Without this step a
    // failure further on would make ste_free release the source's arrays.
    int st = clearNested(pto);
    if (st)
        return st;
    for (size_t i = 0; i < pfrom->nstruct; ++i) {
        void *src = recAt(pfrom, i);
        void *dst = recAt(pto, i);
        for (size_t k = 0;; ++k) {
            ste_info s;
            ste_set_0(&s);
            if (!pfrom->finfo(src, k, &s, STE_FL_GET))
                break;
            ste_info t;
            ste_set_0(&t);
            // Each nested array is copied into a fresh descriptor of its own, which repeats the
            // whole procedure one level down.
            st = copyCore(&t, &s, STE_FL_ALL);
            // Stored also after a failure: the target record then owns what
            // was built so far and the release frees it.
            if (!pto->finfo(dst, k, &t, STE_FL_SET)) {
                ste_free(&t, STE_FL_ALL);
                return STE_SET_INFO_ERR;
            }
            if (st)
                return st;
        }
    }
    return STE_OK;
}

// Writes the raw records, then for each record and each nested array a 4-byte count followed by
// that array in the same form. Two 16-byte records with one string each, "ab" and null, take 32 +
// (4 + 3) + (4 + 0) = 43 bytes. Without a buffer the same walk runs with unlimited capacity and
// yields the size. *written is set on failure too.
int deflateCore(uint8_t *pto, size_t cap, const ste_info *pfrom, size_t *written)
{
    *written = 0;
    if (!pfrom)
        return STE_OK;
    if (pfrom->nstruct && !pfrom->pstruct)
        return STE_NO_PSTRUCT_ERR;
    size_t nb;
    if (!byteSize(pfrom->nstruct, pfrom->lstruct, &nb) || nb > cap)
        return STE_EOF_PTO_ERR;
    if (pto && nb)
        memcpy(pto, pfrom->pstruct, nb);
    size_t pos = nb;
    if (!pfrom->finfo || !pfrom->pstruct) {
        *written = pos;
        return STE_OK;
    }
    for (size_t i = 0; i < pfrom->nstruct; ++i) {
        void *rec = recAt(pfrom, i);
        for (size_t k = 0;; ++k) {
            ste_info d;
            ste_set_0(&d);
            if (!pfrom->finfo(rec, k, &d, STE_FL_GET))
                break;
            // The count field has 32 bits, so a larger array is refused before the cast could cut
            // its count.
            if (d.nstruct > UINT32_MAX) {
                *written = pos;
                return STE_EOF_PTO_ERR;
            }
            uint8_t *q = pto ? pto + pos : nullptr;
            // SIZE_MAX marks measuring for ste_deflate_size, which then leaves the remaining
            // length alone.
            size_t remain = pto ? cap - pos : SIZE_MAX;
            int st = ste_deflate_size(&q, &remain, (uint32_t)d.nstruct);
            if (st) {
                *written = pos;
                return st;
            }
            pos += 4;
            size_t w = 0;
            st = deflateCore(pto ? pto + pos : nullptr, pto ? cap - pos : SIZE_MAX, &d, &w);
            pos += w;
            if (st) {
                *written = pos;
                return st;
            }
        }
    }
    *written = pos;
    return STE_OK;
}

// Deserialisation without the release on failure (the caller releases once).
int inflateCore(ste_info *pto, const uint8_t *pfrom, size_t avail, size_t *consumed)
{
    *consumed = 0;
    // The record count is not in the input at this level: the caller sets nstruct and provides the
    // array, and only nested counts are read from the bytes.
    if (pto->nstruct && !pto->pstruct)
        return STE_NO_PSTRUCT_ERR;
    size_t nb;
    if (!byteSize(pto->nstruct, pto->lstruct, &nb) || avail < nb) {
        // Gives the records a defined initial state, so the release that follows a failure finds
        // no stray nested pointers in them.
        ste_init(pto);
        return STE_EOF_PFROM_ERR;
    }
    if (nb)
        memcpy(pto->pstruct, pfrom, nb);
    size_t pos = nb;
    if (!pto->finfo || !pto->pstruct) {
        *consumed = pos;
        return STE_OK;
    }
    // The record bytes just copied contain pointer values from the time of writing; they are
    // emptied before anything can follow them.
    int st = clearNested(pto);
    if (st) {
        *consumed = pos;
        return st;
    }
    for (size_t i = 0; i < pto->nstruct; ++i) {
        void *rec = recAt(pto, i);
        for (size_t k = 0;; ++k) {
            ste_info d;
            ste_set_0(&d);
            // Fetches the nested type, above all its record size and callbacks, which the flat
            // form does not contain.
            if (!pto->finfo(rec, k, &d, STE_FL_INV))
                break;
            d.nstruct = 0;
            d.pstruct = nullptr;
            const uint8_t *q = pfrom + pos;
            size_t remain = avail - pos;
            uint32_t cnt = 0;
            st = ste_inflate_size(&q, &remain, &cnt);
            if (!st) {
                pos += 4;
                size_t need;
                // A count whose records cannot be in the rest of the input is
                // refused before anything is allocated for it.
                if (!byteSize(cnt, d.lstruct, &need) || need > avail - pos)
                    st = STE_EOF_PFROM_ERR;
                else {
                    d.nstruct = cnt;
                    st = ste_alloc(&d);
                }
            }
            // Stored before its contents are read, and also after a failure with an empty
            // descriptor. From here on the parent record owns the array, so one release from the
            // top reaches everything built so far.
            if (!pto->finfo(rec, k, &d, STE_FL_SET)) {
                ste_free(&d, STE_FL_ALL);
                *consumed = pos;
                return STE_SET_INFO_ERR;
            }
            if (st) {
                *consumed = pos;
                return st;
            }
            size_t c = 0;
            // d still points at the array the parent now holds, so the nested records are filled
            // in place and need no second store.
            st = inflateCore(&d, pfrom + pos, avail - pos, &c);
            pos += c;
            if (st) {
                *consumed = pos;
                return st;
            }
        }
    }
    *consumed = pos;
    return STE_OK;
}

// Fills d with a copy of the nested array's descriptor. The records are shared with the parent,
// but a new address or count in d reaches the parent only through storeSub.
bool getSub(void *pstruct, size_t isub, ste_finf finfo, ste_info *d)
{
    ste_set_0(d);
    if (!pstruct || !finfo)
        return false;
    return finfo(pstruct, isub, d, STE_FL_GET) != nullptr;
}

int storeSub(void *pstruct, size_t isub, ste_finf finfo, ste_info *d)
{
    return finfo(pstruct, isub, d, STE_FL_SET) ? STE_OK : STE_SET_INFO_ERR;
}

// Stores an array that grew by `added` records at `index`. A parent whose count
// field cannot hold the new count refuses it and still points at the array it had,
// which the growth may have moved and freed: the added records are taken out again
// (released when `release` says they own what they point at) and the array is
// stored at its old count, which the parent holds, with its new address.
int storeGrownSub(void *pstruct, size_t isub, ste_finf finfo, ste_info *d, size_t index, size_t added,
                  bool release)
{
    // For example, a parent whose count field ends at 255 refuses an array grown from 255 to 256
    // records; the added one is taken out and the 255 are stored at their new address. The first
    // status is returned, so the caller still learns of the refusal.
    int st = storeSub(pstruct, isub, finfo, d);
    if (st == STE_OK || added == 0)
        return st;
    if (release)
        ste_free_range(d, index, added);
    ste_resize_range(d, index, -(ptrdiff_t)added);
    storeSub(pstruct, isub, finfo, d);
    return st;
}

} // namespace

ste_info *ste_set(size_t n, void *p, size_t l, ste_finf finf, ste_fcmp fcmp, ste_fini fini, ste_info *pinfo)
{
    if (!pinfo)
        return nullptr;
    pinfo->nstruct = n;
    pinfo->pstruct = p;
    pinfo->lstruct = l;
    pinfo->finfo = finf;
    pinfo->fcomp = fcmp;
    pinfo->finit = fini;
    return pinfo;
}

// Describes a type without records; ste_set_instance adds the count and address later and
// ste_set_edit exchanges the comparison and init callbacks.
ste_info *ste_set_type(size_t l, ste_finf finf, ste_fcmp fcmp, ste_fini fini, ste_info *pinfo)
{
    return ste_set(0, nullptr, l, finf, fcmp, fini, pinfo);
}

ste_info *ste_set_instance(size_t n, void *p, ste_info *pinfo)
{
    if (!pinfo)
        return nullptr;
    pinfo->nstruct = n;
    pinfo->pstruct = p;
    return pinfo;
}

ste_info *ste_set_edit(ste_fcmp fcmp, ste_fini fini, ste_info *pinfo)
{
    if (!pinfo)
        return nullptr;
    pinfo->fcomp = fcmp;
    pinfo->finit = fini;
    return pinfo;
}

ste_info *ste_set_0(ste_info *pinfo)
{
    return ste_set(0, nullptr, 0, nullptr, nullptr, nullptr, pinfo);
}

// An index equal to the count gives null, so the result points at an existing record or nowhere.
void *ste_pstruct(const ste_info *pinfo, size_t index)
{
    if (!pinfo || !pinfo->pstruct || index >= pinfo->nstruct)
        return nullptr;
    return recAt(pinfo, index);
}

// The sign of *pcount selects the meaning. From 0 up it is an insertion, where only the index is
// limited, to the end of the array; below 0 it names existing records, and the part past the end
// is cut. With 10 records, index 12 and count 3 become 10 and 3, while index 8 and count -5 become
// 8 and -2.
void ste_check_range(const ste_info *pinfo, size_t *pindex, ptrdiff_t *pcount)
{
    if (!pindex || !pcount)
        return;
    if (!pinfo || pinfo->lstruct == 0 || (pinfo->nstruct && !pinfo->pstruct)) {
        *pindex = 0;
        *pcount = 0;
        return;
    }
    size_t n = pinfo->nstruct;
    if (*pcount >= 0) {
        if (*pindex > n)
            *pindex = n;
    } else if (*pindex >= n) {
        *pcount = 0;
    } else if ((size_t)(-*pcount) > n - *pindex) {
        *pcount = -(ptrdiff_t)(n - *pindex);
    }
}

// The result is a window on the same memory, not a copy, so it must not be released with
// STE_FL_ALL. Callers pass a negative count to have the window limited to existing records.
ste_info *ste_set_range(const ste_info *pinfo, size_t index, ptrdiff_t count, ste_info *presult)
{
    if (!presult)
        return nullptr;
    ste_check_range(pinfo, &index, &count);
    if (!pinfo)
        return ste_set_0(presult);
    size_t n = count < 0 ? (size_t)(-count) : (size_t)count;
    return ste_set(n, ste_pstruct(pinfo, index), pinfo->lstruct, pinfo->finfo, pinfo->fcomp, pinfo->finit,
                   presult);
}

// Inserts count records at index, or takes out -count records from there. Taking out only closes
// the gap in the bytes: nested arrays of those records must be released before, as
// ste_remove_range does. On failure pinfo is unchanged; on success the array may have moved, so
// older record pointers are void.
int ste_resize_range(ste_info *pinfo, size_t index, ptrdiff_t count)
{
    if (!pinfo)
        return STE_OK;
    ste_check_range(pinfo, &index, &count);
    if (count == 0)
        return STE_OK;
    size_t n = pinfo->nstruct, l = pinfo->lstruct;
    size_t mag = count < 0 ? (size_t)(-count) : (size_t)count;
    size_t size, delta;
    // memresize takes a signed 32-bit length change, which limits one step to INT32_MAX bytes
    // however large the array is.
    if (!byteSize(n, l, &size) || !byteSize(mag, l, &delta) || delta > (size_t)INT32_MAX
        || (count > 0 && size > SIZE_MAX - delta))
        return STE_OUT_OF_MEMORY;
    int32_t len = count < 0 ? -(int32_t)delta : (int32_t)delta;
    // Ten 8-byte records with index 3 and count -2 give size 80, offset 24 and length change -16,
    // leaving 8 records.
    void *p = memresize(pinfo->pstruct, size, index * l, len);
    if (!p)
        return STE_OUT_OF_MEMORY;
    size_t newn = count < 0 ? n - mag : n + mag;
    // An empty array is kept as a null pointer with count 0, so the block memresize returned is
    // given up here.
    if (newn == 0) {
        free(p);
        p = nullptr;
    }
    pinfo->nstruct = newn;
    pinfo->pstruct = p;
    // The new records lie between old ones, so a window covers just them and only they are
    // initialised.
    if (count > 0) {
        ste_info sub;
        ste_set_range(pinfo, index, -count, &sub);
        ste_init(&sub);
    }
    return STE_OK;
}

void ste_free_range(ste_info *pinfo, size_t index, size_t count)
{
    if (!pinfo || count == 0)
        return;
    // The records stay in the array with empty nested arrays, ready to be taken out or
    // overwritten.
    ste_info sub;
    ste_set_range(pinfo, index, -(ptrdiff_t)count, &sub);
    ste_free(&sub, 0);
}

int ste_remove_range(ste_info *pinfo, size_t index, size_t count)
{
    if (!pinfo || count == 0)
        return STE_OK;
    // The release has to come first: once the gap is closed, the pointers to the nested arrays are
    // lost. If the resize then fails, the records remain, but emptied.
    ste_free_range(pinfo, index, count);
    return ste_resize_range(pinfo, index, -(ptrdiff_t)count);
}

// Zeroes the records and then calls finit, so finit needs to set just the fields whose initial
// value is not zero. Nested pointers are dropped, not released, which makes this a step for new or
// already released records.
void ste_init(ste_info *pinfo)
{
    size_t nb;
    if (!pinfo || !pinfo->pstruct || !byteSize(pinfo->nstruct, pinfo->lstruct, &nb) || nb == 0)
        return;
    memset(pinfo->pstruct, 0, nb);
    if (pinfo->finit)
        for (size_t i = 0; i < pinfo->nstruct; ++i)
            pinfo->finit(recAt(pinfo, i), STE_FL_INI);
}

void ste_exit(ste_info *pinfo)
{
    if (!pinfo || !pinfo->pstruct || !pinfo->finit || pinfo->lstruct == 0)
        return;
    for (size_t i = 0; i < pinfo->nstruct; ++i)
        pinfo->finit(recAt(pinfo, i), STE_FL_EXI);
}

// The type fields must be set before. An array of no bytes, and a failure, both end as count 0
// with a null pointer; the status tells them apart.
int ste_alloc(ste_info *pinfo)
{
    if (!pinfo)
        return STE_OK;
    size_t nb;
    if (!byteSize(pinfo->nstruct, pinfo->lstruct, &nb)) {
        pinfo->nstruct = 0;
        pinfo->pstruct = nullptr;
        return STE_OUT_OF_MEMORY;
    }
    if (nb == 0) {
        pinfo->nstruct = 0;
        pinfo->pstruct = nullptr;
        return STE_OK;
    }
    void *p = calloc(1, nb);
    pinfo->pstruct = p;
    if (!p) {
        pinfo->nstruct = 0;
        return STE_OUT_OF_MEMORY;
    }
    ste_init(pinfo);
    return STE_OK;
}

// With STE_FL_ALL the record array goes as well; without it the records remain in place, which
// ste_free_range needs for a window inside a larger block. The type fields survive both ways.
void ste_free(ste_info *pinfo, int fl)
{
    if (!pinfo)
        return;
    if (pinfo->finfo && pinfo->pstruct && pinfo->lstruct) {
        for (size_t i = 0; i < pinfo->nstruct; ++i) {
            void *rec = recAt(pinfo, i);
            for (size_t k = 0;; ++k) {
                ste_info d;
                ste_set_0(&d);
                if (!pinfo->finfo(rec, k, &d, STE_FL_GET))
                    break;
                ste_free(&d, STE_FL_ALL);
                // The records outlive this call, so the emptied descriptor is written back;
                // otherwise they would keep the address of a freed array and a second release
                // would free it again.
                if (!(fl & STE_FL_ALL))
                    pinfo->finfo(rec, k, &d, STE_FL_SET);
            }
        }
    }
    // Runs after the nested arrays are gone, so finit with STE_FL_EXI must not rely on their
    // contents.
    ste_exit(pinfo);
    if (fl & STE_FL_ALL) {
        free(pinfo->pstruct);
        pinfo->pstruct = nullptr;
        pinfo->nstruct = 0;
    }
}

int ste_copy(ste_info *pto, const ste_info *pfrom, int fl)
{
    if (!pto)
        return STE_OK;
    int st = copyCore(pto, pfrom, fl);
    // Releases the partly built nested arrays once, for the whole tree. The record array itself
    // stays with pto, also when the copy allocated it.
    if (st)
        ste_free(pto, 0);
    return st;
}

// Writes one count in the machine's own byte order and moves the position and remaining length on
// by 4. With a null position nothing is written; the length is then still checked and reduced,
// unless it is SIZE_MAX.
int ste_deflate_size(uint8_t **ppos, size_t *plremain, uint32_t count)
{
    if (!ppos || !plremain)
        return STE_NO_PLTO_ERR;
    if (*ppos) {
        if (*plremain < 4)
            return STE_EOF_PTO_ERR;
        memcpy(*ppos, &count, 4);
        *ppos += 4;
        *plremain -= 4;
    } else if (*plremain != SIZE_MAX) {
        if (*plremain < 4)
            return STE_EOF_PTO_ERR;
        *plremain -= 4;
    }
    return STE_OK;
}

// The counterpart of ste_deflate_size. On failure the position and the remaining length are
// unchanged.
int ste_inflate_size(const uint8_t **ppos, size_t *plremain, uint32_t *pcount)
{
    if (!ppos || !plremain)
        return STE_NO_PLFROM_ERR;
    if (!*ppos || *plremain < 4)
        return STE_EOF_PFROM_ERR;
    uint32_t c;
    memcpy(&c, *ppos, 4);
    if (pcount)
        *pcount = c;
    *ppos += 4;
    *plremain -= 4;
    return STE_OK;
}

// With pto null, *plto receives the size needed; a second call with a buffer and *plto as its
// capacity then writes the bytes. The number of top-level records is not written, so the reader
// has to know it.
int ste_deflate(void *pto, size_t *plto, const ste_info *pfrom)
{
    if (!pfrom) {
        if (plto)
            *plto = 0;
        return STE_OK;
    }
    if (pfrom->nstruct && !pfrom->pstruct) {
        if (plto)
            *plto = 0;
        return STE_NO_PSTRUCT_ERR;
    }
    if (!plto)
        return STE_NO_PLTO_ERR;
    size_t cap = pto ? *plto : SIZE_MAX;
    size_t w = 0;
    int st = deflateCore(static_cast<uint8_t *>(pto), cap, pfrom, &w);
    *plto = w;
    return st;
}

// pto must already describe its type and hold an array of the expected count. *plfrom is the
// available length on entry and the length consumed on return. After a failure the nested arrays
// are released, while the record array stays.
int ste_inflate(ste_info *pto, const void *pfrom, size_t *plfrom)
{
    if (!pto) {
        if (plfrom)
            *plfrom = 0;
        return STE_OK;
    }
    if (pto->nstruct && !pto->pstruct)
        return STE_NO_PSTRUCT_ERR;
    if (!plfrom)
        return STE_NO_PLFROM_ERR;
    size_t avail = pfrom ? *plfrom : 0;
    size_t c = 0;
    // Gives the reader a valid address to compute positions from when there is no input; with
    // avail = 0 no byte of it is read.
    static const uint8_t none = 0;
    int st = inflateCore(pto, pfrom ? static_cast<const uint8_t *>(pfrom) : &none, avail, &c);
    *plfrom = c;
    if (st)
        ste_free(pto, 0);
    return st;
}

// Unlike ste_deflate, puts a count in front of the records, so that ste_inflate_range can tell how
// many to insert. Three 8-byte records without nested arrays give 4 + 24 = 28 bytes.
int ste_deflate_range(void *pto, size_t *plto, const ste_info *pfrom, size_t index, size_t count)
{
    if (!plto)
        return STE_NO_PLTO_ERR;
    uint8_t *q = static_cast<uint8_t *>(pto);
    size_t remain = pto ? *plto : SIZE_MAX;
    int st = ste_deflate_size(&q, &remain, (uint32_t)count);
    if (st) {
        *plto = 0;
        return st;
    }
    ste_info sub;
    ste_set_range(pfrom, index, -(ptrdiff_t)count, &sub);
    size_t w = 0;
    if (pfrom)
        st = deflateCore(q, remain, &sub, &w);
    *plto = 4 + w;
    return st;
}

int ste_inflate_range(ste_info *pto, const void *pfrom, size_t *plfrom, size_t index)
{
    if (!pto) {
        if (plfrom)
            *plfrom = 0;
        return STE_OK;
    }
    if (pto->nstruct && !pto->pstruct)
        return STE_NO_PSTRUCT_ERR;
    if (!plfrom)
        return STE_NO_PLFROM_ERR;
    const uint8_t *q = static_cast<const uint8_t *>(pfrom);
    size_t remain = pfrom ? *plfrom : 0;
    uint32_t cnt = 0;
    int st = ste_inflate_size(&q, &remain, &cnt);
    if (st) {
        *plfrom = 0;
        return st;
    }
    size_t need;
    // Compares the count with the bytes present before the array grows, so a count of 1000 for
    // 8-byte records with 100 bytes left is refused without an allocation.
    if (!byteSize(cnt, pto->lstruct, &need) || need > remain) {
        *plfrom = 4;
        return STE_EOF_PFROM_ERR;
    }
    // Limited here and not only inside ste_resize_range, because the same index is used again for
    // the window and for taking the records out.
    if (index > pto->nstruct)
        index = pto->nstruct;
    st = ste_resize_range(pto, index, (ptrdiff_t)cnt);
    if (st) {
        *plfrom = 4;
        return st;
    }
    ste_info sub;
    ste_set_range(pto, index, -(ptrdiff_t)cnt, &sub);
    size_t c = 0;
    st = inflateCore(&sub, q, remain, &c);
    *plfrom = 4 + c;
    if (st) {
        // The inserted records are released and taken out again, so that a
        // failed paste leaves the array as it was.
        ste_free(&sub, 0);
        ste_resize_range(pto, index, -(ptrdiff_t)cnt);
    }
    return st;
}

void ste_set_comp_ctx(const void *ctx)
{
    StructEditSortContext = ctx;
}

const void *ste_comp_ctx()
{
    return StructEditSortContext;
}

// Returns 1 only when the records were really sorted; fewer than two records or no comparator give
// 0. The context is set in either case. qsort does not promise to keep equal records in their
// order.
int ste_sort(ste_info *pinfo, const void *ctx)
{
    ste_set_comp_ctx(ctx);
    if (!pinfo || !pinfo->fcomp || !pinfo->pstruct || pinfo->lstruct == 0 || pinfo->nstruct < 2)
        return 0;
    qsort(pinfo->pstruct, pinfo->nstruct, pinfo->lstruct, pinfo->fcomp);
    return 1;
}

// The comparator gets the key first and the record second, so the key must have the form of a
// record as far as the comparator reads it. The array need not be sorted.
void *ste_lsearch(const ste_info *pinfo, size_t istart, const void *key, const void *ctx)
{
    ste_set_comp_ctx(ctx);
    if (!pinfo || !pinfo->fcomp || !pinfo->pstruct || pinfo->lstruct == 0 || pinfo->nstruct == 0)
        return nullptr;
    for (size_t i = istart; i < pinfo->nstruct; ++i) {
        void *rec = recAt(pinfo, i);
        if (pinfo->fcomp(key, rec) == 0)
            return rec;
    }
    return nullptr;
}

// Needs an array sorted with the same comparator and an equivalent context. Among several equal
// records, which one is returned is not defined.
void *ste_bsearch(const ste_info *pinfo, const void *key, const void *ctx)
{
    ste_set_comp_ctx(ctx);
    if (!pinfo || !pinfo->fcomp || !pinfo->pstruct || pinfo->lstruct == 0 || pinfo->nstruct == 0)
        return nullptr;
    return bsearch(key, pinfo->pstruct, pinfo->nstruct, pinfo->lstruct, pinfo->fcomp);
}

// Sorts, then keeps one record of each group of equals: 1 1 2 3 3 becomes 1 2 3. The block is not
// made smaller, only the count is. The result 0 means that nothing was sorted or changed.
int ste_remove_multi(ste_info *pinfo, const void *ctx)
{
    if (!ste_sort(pinfo, ctx))
        return 0;
    size_t n = pinfo->nstruct, l = pinfo->lstruct;
    size_t keep = 0;
    size_t runStart = 0, runLen = 0;
    for (size_t i = 1; i < n; ++i) {
        uint8_t *last = recAt(pinfo, keep);
        uint8_t *rec = recAt(pinfo, i);
        // Compares with the last record kept, not with the direct neighbour, whose slot may hold a
        // record that was already moved forward.
        if (pinfo->fcomp(last, rec) == 0) {
            if (runLen == 0)
                runStart = i;
            ++runLen;
            continue;
        }
        if (runLen) {
            // The duplicates are released before the move, since the move may overwrite their
            // slots: in 1 1 2 the record 2 lands in the slot of the second 1.
            ste_free_range(pinfo, runStart, runLen);
            runLen = 0;
        }
        ++keep;
        if (keep != i)
            memmove(recAt(pinfo, keep), rec, l);
    }
    if (runLen)
        ste_free_range(pinfo, runStart, runLen);
    pinfo->nstruct = keep + 1;
    return 1;
}

size_t ste_nstruct_sub(void *pstruct, size_t isub, ste_finf finfo)
{
    ste_info d;
    return getSub(pstruct, isub, finfo, &d) ? d.nstruct : 0;
}

int ste_remove_range_sub(void *pstruct, size_t isub, ste_finf finfo, size_t index, size_t count)
{
    ste_info d;
    if (!getSub(pstruct, isub, finfo, &d))
        return STE_OK;
    int st = ste_remove_range(&d, index, count);
    // Stored even after a failure, because the descriptor stays valid then; the first error is the
    // one reported.
    int st2 = storeSub(pstruct, isub, finfo, &d);
    return st ? st : st2;
}

int ste_deflate_range_sub(void *pto, size_t *plto, void *pstruct, size_t isub, ste_finf finfo, size_t index,
                          size_t count)
{
    ste_info d;
    if (!getSub(pstruct, isub, finfo, &d)) {
        if (plto)
            *plto = 0;
        return STE_OK;
    }
    return ste_deflate_range(pto, plto, &d, index, count);
}

int ste_inflate_range_sub(void *pstruct, size_t isub, ste_finf finfo, const void *pfrom, size_t *plfrom,
                          size_t index)
{
    ste_info d;
    if (!getSub(pstruct, isub, finfo, &d)) {
        if (plfrom)
            *plfrom = 0;
        return STE_OK;
    }
    size_t before = d.nstruct;
    // Limited as in ste_inflate_range, so that storeGrownSub takes out the records that were
    // really added. After a failed paste the growth is 0 and nothing is taken out.
    if (index > before)
        index = before;
    int st = ste_inflate_range(&d, pfrom, plfrom, index);
    int st2 = storeGrownSub(pstruct, isub, finfo, &d, index, d.nstruct - before, true);
    return st ? st : st2;
}

int ste_sort_sub(void *pstruct, size_t isub, ste_finf finfo, const void *ctx)
{
    ste_info d;
    if (!getSub(pstruct, isub, finfo, &d))
        return 0;
    // Sorting works in place and changes neither address nor count, so no store is needed.
    return ste_sort(&d, ctx);
}

void *ste_lsearch_sub(void *pstruct, size_t isub, ste_finf finfo, size_t istart, const void *key, const void *ctx)
{
    ste_info d;
    if (!getSub(pstruct, isub, finfo, &d))
        return nullptr;
    return ste_lsearch(&d, istart, key, ctx);
}

void *ste_bsearch_sub(void *pstruct, size_t isub, ste_finf finfo, const void *key, const void *ctx)
{
    ste_info d;
    if (!getSub(pstruct, isub, finfo, &d))
        return nullptr;
    return ste_bsearch(&d, key, ctx);
}

int ste_remove_multi_sub(void *pstruct, size_t isub, ste_finf finfo, const void *ctx)
{
    ste_info d;
    if (!getSub(pstruct, isub, finfo, &d))
        return 0;
    int r = ste_remove_multi(&d, ctx);
    // The array did not move, but its count may have dropped, and the parent has to learn of it.
    if (r == 1)
        storeSub(pstruct, isub, finfo, &d);
    return r;
}

// Replaces the nested array, whatever it held, by a single initial record. The old array is
// released last, so a failed allocation or a refused store leaves the parent with what it had.
int ste_create_initial_sub(void *pstruct, size_t isub, ste_finf finfo)
{
    ste_info old;
    if (!getSub(pstruct, isub, finfo, &old))
        return STE_OK;
    ste_info d = old;
    d.nstruct = 1;
    d.pstruct = nullptr;
    int st = ste_alloc(&d);
    if (st)
        return st;
    if (storeSub(pstruct, isub, finfo, &d)) {
        ste_free(&d, STE_FL_ALL);
        return STE_SET_INFO_ERR;
    }
    ste_free(&old, STE_FL_ALL);
    return STE_OK;
}

int ste_resize_sub(void *pstruct, size_t isub, ste_finf finfo, size_t size)
{
    if (!pstruct)
        return STE_NO_PSTRUCT_ERR;
    ste_info d;
    if (!getSub(pstruct, isub, finfo, &d))
        return STE_NO_SUB_ERR;
    if (d.nstruct && !d.pstruct)
        return STE_NO_PSTRUCT_ERR;
    if (size > d.nstruct) {
        size_t before = d.nstruct;
        int st = ste_resize_range(&d, before, (ptrdiff_t)(size - before));
        if (st)
            return st;
        // The new records were made here with initial values, so they are released if the parent
        // refuses the larger count.
        return storeGrownSub(pstruct, isub, finfo, &d, before, d.nstruct - before, true);
    }
    int st = STE_OK;
    if (size < d.nstruct)
        st = ste_remove_range(&d, size, d.nstruct - size);
    int st2 = storeSub(pstruct, isub, finfo, &d);
    return st ? st : st2;
}

// Appends a byte copy of *psub, or an initial record when psub is null. After success the nested
// arrays *psub points at belong to the array, so the caller must not release them as well.
int ste_push_sub(void *pstruct, size_t isub, ste_finf finfo, const void *psub)
{
    if (!pstruct)
        return STE_NO_PSTRUCT_ERR;
    ste_info d;
    if (!getSub(pstruct, isub, finfo, &d))
        return STE_NO_SUB_ERR;
    if (d.nstruct && !d.pstruct)
        return STE_NO_PSTRUCT_ERR;
    int st = ste_resize_range(&d, d.nstruct, 1);
    if (st)
        return st;
    if (psub)
        memcpy(ste_pstruct(&d, d.nstruct - 1), psub, d.lstruct);
    // A refused record stays the caller's: only a record made here is released.
    return storeGrownSub(pstruct, isub, finfo, &d, d.nstruct - 1, 1, psub == nullptr);
}

// An empty array and a missing nested array both give STE_OUT_OF_RANGE; the last record is
// released together with what it owns.
int ste_pop_sub(void *pstruct, size_t isub, ste_finf finfo)
{
    ste_info d;
    if (!getSub(pstruct, isub, finfo, &d) || d.nstruct == 0 || !d.pstruct)
        return STE_OUT_OF_RANGE;
    int st = ste_remove_range(&d, d.nstruct - 1, 1);
    int st2 = storeSub(pstruct, isub, finfo, &d);
    return st ? st : st2;
}

// Fills with a space because a zero would end the string early. The flag is ignored, so the exit
// call writes a space too.
void ste_char_init(void *pstruct, int)
{
    if (pstruct)
        *static_cast<char *>(pstruct) = ' ';
}

// Presents a char pointer as one nested array whose records are characters, the terminator
// included: "ab" has 3 and a null pointer has 0.
ste_info *ste_cstring_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || !pinfo || index != 0)
        return nullptr;
    char **pp = static_cast<char **>(pstruct);
    if (fl & STE_FL_INV) {
        // The count is reported as 0 and strlen is not called, since the pointer may be foreign.
        ste_set(0, *pp, 1, nullptr, nullptr, ste_char_init, pinfo);
        return pinfo;
    }
    if (fl & STE_FL_SET) {
        char *s = static_cast<char *>(pinfo->pstruct);
        *pp = s;
        if (s && pinfo->nstruct) {
            size_t n = pinfo->nstruct;
            // Makes the last character the terminator and turns earlier zeros into spaces, so the
            // next strlen finds the same count. Growing "ab" from 3 to 6 characters moves the
            // terminator from index 2 to 5 and leaves "ab" with three spaces.
            s[n - 1] = 0;
            for (size_t j = 0; j + 1 < n; ++j)
                if (s[j] == 0)
                    s[j] = ' ';
        }
        return pinfo;
    }
    char *s = *pp;
    ste_set(s ? strlen(s) + 1 : 0, s, 1, nullptr, nullptr, ste_char_init, pinfo);
    return pinfo;
}

// The arguments are addresses of char pointers, as qsort passes them for an array of strings. Null
// sorts before every string, and two nulls are equal.
int ste_cstring_comp(const void *a, const void *b)
{
    const char *sa = *static_cast<char *const *>(a);
    const char *sb = *static_cast<char *const *>(b);
    if (sa == sb)
        return 0;
    if (!sa)
        return -1;
    if (!sb)
        return 1;
    return strcmp(sa, sb);
}

// A code missing from the table gives a fixed text, so the result can be printed without a null
// test.
const char *ste_status_text(int status)
{
    const char *text = utilStatusText(STE_STATUS_TABLE, status);
    return text ? text : "unknown status";
}
