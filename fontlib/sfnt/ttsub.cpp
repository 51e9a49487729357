// Record-and-offset table builder: records back to back, offsets filled in at the end.
#include "ttsub.h"

#include <cstdlib>
#include <cstring>

#include "ttutil.h"
#include "zynmalloc.h"

namespace {

void setStatus(TTSubDirectory *pdir, int16_t st)
{
    if (pdir->status == 0)
        pdir->status = st;
}

// Makes sure record index exists (creating it and every missing record before
// it, empty, counters all ones). False and a status when that is not possible.
bool makeRecord(TTSubDirectory *pdir, uint32_t index)
{
    if (index == TTSUB_NONE) {
        setStatus(pdir, TT_SYNTAX_ERR);
        return false;
    }
    TTSubRecordList &l = pdir->sublist;
    if (index < l.nsubs)
        return true;
    uint64_t need = (uint64_t)index + 1;
    if (need > l.maxsubs) {
        uint64_t cap = l.maxsubs ? l.maxsubs : 8;
        while (cap < need)
            cap *= 2;
        if (cap > 0xFFFFFFFFu)
            cap = 0xFFFFFFFFu;
        if (cap * sizeof(TTSubRecord) > SIZE_MAX / 2) {
            setStatus(pdir, TT_NO_MEM_AVAIL);
            return false;
        }
        void *p = realloc(l.psubs, (size_t)cap * sizeof(TTSubRecord));
        if (!p) {
            setStatus(pdir, TT_NO_MEM_AVAIL);
            return false;
        }
        l.psubs = static_cast<TTSubRecord *>(p);
        l.maxsubs = (uint32_t)cap;
    }
    for (uint32_t i = l.nsubs; i <= index; ++i) {
        l.psubs[i].index = TTSUB_NONE;
        l.psubs[i].length = 0;
    }
    l.nsubs = index + 1;
    return true;
}

// Offset of a record: sum of the lengths before it (the total past the last).
// A cached offset makes the common case, appending to the last record, cheap.
uint64_t recordOffset(TTSubDirectory *pdir, uint32_t index)
{
    const TTSubRecordList &l = pdir->sublist;
    uint32_t stop = index < l.nsubs ? index : l.nsubs;
    uint32_t from = 0;
    uint64_t off = 0;
    if (pdir->cacheidx != TTSUB_NONE && pdir->cacheidx <= stop) {
        from = pdir->cacheidx;
        off = pdir->cacheoff;
    }
    for (uint32_t i = from; i < stop; ++i)
        off += l.psubs[i].length;
    pdir->cacheidx = stop;
    pdir->cacheoff = off;
    return off;
}

void addLength(TTSubDirectory *pdir, uint32_t index, uint32_t length)
{
    TTSubRecord &r = pdir->sublist.psubs[index];
    r.length += length;
    if (pdir->cacheidx != TTSUB_NONE && index < pdir->cacheidx)
        pdir->cacheidx = TTSUB_NONE;
}

// Capacity of the buffer for at least n bytes; new bytes are zero.
bool reserveData(TTSubDirectory *pdir, uint64_t n)
{
    if (n <= pdir->mdata)
        return true;
    if (n > 0xFFFFFFFFu)
        return false;
    uint64_t cap = pdir->mdata ? pdir->mdata : 64;
    while (cap < n)
        cap *= 2;
    if (cap > 0xFFFFFFFFu)
        cap = 0xFFFFFFFFu;
    void *p = realloc(pdir->pdata, (size_t)cap);
    if (!p)
        return false;
    memset(static_cast<uint8_t *>(p) + pdir->mdata, 0, (size_t)(cap - pdir->mdata));
    pdir->pdata = static_cast<uint8_t *>(p);
    pdir->mdata = (uint32_t)cap;
    return true;
}

// Inserts n zero bytes at pos (<= ldata).
bool insertZeros(TTSubDirectory *pdir, uint32_t pos, uint32_t n)
{
    if (!reserveData(pdir, (uint64_t)pdir->ldata + n))
        return false;
    uint8_t *p = pdir->pdata;
    if (pos < pdir->ldata)
        memmove(p + pos + n, p + pos, pdir->ldata - pos);
    memset(p + pos, 0, n);
    pdir->ldata += n;
    return true;
}

// Opens an area of len zero bytes at the end E of a record, as described for
// ttsub_open_input step 3. The record exists and no area is open.
uint8_t *openArea(TTSubDirectory *pdir, uint32_t index, uint32_t len)
{
    uint64_t e = recordOffset(pdir, index) + pdir->sublist.psubs[index].length;
    bool ok;
    if (e <= pdir->ldata) {
        ok = insertZeros(pdir, (uint32_t)e, len);
    } else {
        // Counted bytes not stored yet lie between the buffer's end and E:
        // they become zeros in place.
        uint64_t add = (uint64_t)len + (e - pdir->ldata);
        ok = add <= 0xFFFFFFFFu && insertZeros(pdir, pdir->ldata, (uint32_t)add);
    }
    if (!ok) {
        setStatus(pdir, TT_NO_MEM_AVAIL);
        return nullptr;
    }
    pdir->iin = index;
    pdir->lin = len;
    pdir->pin = pdir->pdata + e;
    return pdir->pin;
}

// Stores n values of size bytes each, big-endian, into a new area of a record.
template <typename T>
void appendValues(TTSubDirectory *pdir, uint32_t index, const T *pvalues, uint32_t nvalues)
{
    if (!pdir || index == TTSUB_NONE)
        return;
    uint64_t n = (uint64_t)nvalues * sizeof(T);
    if (n > 0xFFFFFFFFu) {
        setStatus(pdir, TT_NO_MEM_AVAIL);
        return;
    }
    uint8_t *p = ttsub_open_input(pdir, index, (uint32_t)n);
    if (!p)
        return;
    if (pvalues) {
        for (uint32_t i = 0; i < nvalues; ++i) {
            uint64_t v = (uint64_t)pvalues[i];
            for (size_t b = 0; b < sizeof(T); ++b)
                p[i * sizeof(T) + b] = (uint8_t)(v >> (8 * (sizeof(T) - 1 - b)));
        }
    } else if (n) {
        memset(p, 0, (size_t)n);
    }
    ttsub_count(pdir, index, (uint32_t)n);
}

template <typename T> void appendValue(TTSubDirectory *pdir, uint32_t index, T value)
{
    appendValues(pdir, index, &value, 1);
}

} // namespace

TTSubDirectory *ttsub_new()
{
    TTSubDirectory *pdir = static_cast<TTSubDirectory *>(zynmalloc(sizeof(TTSubDirectory)));
    if (pdir)
        ttsub_init(pdir);
    return pdir;
}

void ttsub_init(TTSubDirectory *pdir)
{
    if (!pdir)
        return;
    memset(pdir, 0, sizeof(*pdir));
    pdir->iin = TTSUB_NONE;
    pdir->cacheidx = TTSUB_NONE;
}

void ttsub_exit(TTSubDirectory *pdir)
{
    if (!pdir)
        return;
    free(pdir->pdata);
    free(pdir->sublist.psubs);
    free(pdir->reflist.prefs);
    ttsub_init(pdir);
}

void ttsub_free(TTSubDirectory **ppdir)
{
    if (!ppdir || !*ppdir)
        return;
    ttsub_exit(*ppdir);
    fifa(ppdir);
}

int16_t ttsub_status(const TTSubDirectory *pdir)
{
    return pdir ? pdir->status : (int16_t)TT_SYNTAX_ERR;
}

void ttsub_cin(TTSubDirectory *pdir, uint32_t index, int8_t value) { appendValue<uint8_t>(pdir, index, (uint8_t)value); }
void ttsub_ucin(TTSubDirectory *pdir, uint32_t index, uint8_t value) { appendValue<uint8_t>(pdir, index, value); }
void ttsub_sin(TTSubDirectory *pdir, uint32_t index, int16_t value) { appendValue<uint16_t>(pdir, index, (uint16_t)value); }
void ttsub_usin(TTSubDirectory *pdir, uint32_t index, uint16_t value) { appendValue<uint16_t>(pdir, index, value); }
void ttsub_lin(TTSubDirectory *pdir, uint32_t index, int32_t value) { appendValue<uint32_t>(pdir, index, (uint32_t)value); }
void ttsub_ulin(TTSubDirectory *pdir, uint32_t index, uint32_t value) { appendValue<uint32_t>(pdir, index, value); }

void ttsub_acin(TTSubDirectory *pdir, uint32_t index, const int8_t *pvalues, uint32_t nvalues)
{
    appendValues(pdir, index, reinterpret_cast<const uint8_t *>(pvalues), nvalues);
}
void ttsub_aucin(TTSubDirectory *pdir, uint32_t index, const uint8_t *pvalues, uint32_t nvalues)
{
    appendValues(pdir, index, pvalues, nvalues);
}
void ttsub_asin(TTSubDirectory *pdir, uint32_t index, const int16_t *pvalues, uint32_t nvalues)
{
    appendValues(pdir, index, reinterpret_cast<const uint16_t *>(pvalues), nvalues);
}
void ttsub_ausin(TTSubDirectory *pdir, uint32_t index, const uint16_t *pvalues, uint32_t nvalues)
{
    appendValues(pdir, index, pvalues, nvalues);
}
void ttsub_alin(TTSubDirectory *pdir, uint32_t index, const int32_t *pvalues, uint32_t nvalues)
{
    appendValues(pdir, index, reinterpret_cast<const uint32_t *>(pvalues), nvalues);
}
void ttsub_aulin(TTSubDirectory *pdir, uint32_t index, const uint32_t *pvalues, uint32_t nvalues)
{
    appendValues(pdir, index, pvalues, nvalues);
}

void ttsub_reserve(TTSubDirectory *pdir, uint32_t index, uint32_t length)
{
    ttsub_count(pdir, index, length);
}

uint8_t *ttsub_open_input(TTSubDirectory *pdir, uint32_t index, uint32_t len)
{
    if (!pdir)
        return nullptr;
    if (pdir->iin != TTSUB_NONE) {
        if (pdir->iin == index && pdir->lin >= len)
            return pdir->pin;
        ttsub_close_input(pdir);
    }
    if (index == TTSUB_NONE)
        return nullptr;
    if (!makeRecord(pdir, index))
        return nullptr;
    if (len == 0) {
        uint64_t e = recordOffset(pdir, index) + pdir->sublist.psubs[index].length;
        if (!pdir->pdata || e > pdir->ldata)
            return pdir->pdata ? pdir->pdata + pdir->ldata : nullptr;
        return pdir->pdata + e;
    }
    return openArea(pdir, index, len);
}

void ttsub_count(TTSubDirectory *pdir, uint32_t index, uint32_t length)
{
    if (!pdir)
        return;
    if (!makeRecord(pdir, index))
        return;
    if (pdir->iin == index && pdir->lin >= length) {
        pdir->pin += length;
        pdir->lin -= length;
        addLength(pdir, index, length);
        return;
    }
    if (pdir->iin != TTSUB_NONE)
        ttsub_close_input(pdir);
    TTSubRecord &r = pdir->sublist.psubs[index];
    if ((uint64_t)r.length + length > 0xFFFFFFFFu) {
        setStatus(pdir, TT_NO_MEM_AVAIL);
        return;
    }
    bool last = index + 1 >= pdir->sublist.nsubs;
    if (pdir->ldata == 0 || last ||
        recordOffset(pdir, index) + r.length >= pdir->ldata) {
        addLength(pdir, index, length);
        return;
    }
    if (!openArea(pdir, index, length))
        return;
    pdir->pin += length;
    pdir->lin -= length;
    addLength(pdir, index, length);
}

void ttsub_close_input(TTSubDirectory *pdir)
{
    if (!pdir || pdir->iin == TTSUB_NONE)
        return;
    if (pdir->lin) {
        uint32_t pos = (uint32_t)(pdir->pin - pdir->pdata);
        uint32_t after = pdir->ldata - pos - pdir->lin;
        if (after)
            memmove(pdir->pdata + pos, pdir->pdata + pos + pdir->lin, after);
        pdir->ldata -= pdir->lin;
        memset(pdir->pdata + pdir->ldata, 0, pdir->lin);
    }
    pdir->iin = TTSUB_NONE;
    pdir->lin = 0;
    pdir->pin = nullptr;
}

uint32_t ttsub_length(TTSubDirectory *pdir, uint32_t index)
{
    if (!pdir || !makeRecord(pdir, index))
        return 0;
    return pdir->sublist.psubs[index].length;
}

uint32_t ttsub_offset(TTSubDirectory *pdir, uint32_t index)
{
    if (!pdir)
        return 0;
    return (uint32_t)recordOffset(pdir, index);
}

uint32_t ttsub_total(TTSubDirectory *pdir)
{
    if (!pdir)
        return 0;
    return (uint32_t)recordOffset(pdir, TTSUB_NONE);
}

uint32_t ttsub_num_records(const TTSubDirectory *pdir) { return pdir ? pdir->sublist.nsubs : 0; }
uint32_t ttsub_next_record(const TTSubDirectory *pdir) { return pdir ? pdir->sublist.nsubs : 0; }
uint32_t ttsub_num_offsets(const TTSubDirectory *pdir) { return pdir ? pdir->reflist.nrefs : 0; }

void ttsub_next(TTSubDirectory *pdir, uint32_t index)
{
    if (!pdir || !makeRecord(pdir, index))
        return;
    TTSubRecord &r = pdir->sublist.psubs[index];
    r.index = r.index == TTSUB_NONE ? 0 : r.index + 1;
}

uint32_t ttsub_index(TTSubDirectory *pdir, uint32_t index)
{
    if (!pdir || !makeRecord(pdir, index))
        return TTSUB_NONE;
    return pdir->sublist.psubs[index].index;
}

void ttsub_reset(TTSubDirectory *pdir)
{
    if (!pdir)
        return;
    for (uint32_t i = 0; i < pdir->sublist.nsubs; ++i)
        pdir->sublist.psubs[i].index = TTSUB_NONE;
}

int16_t ttsub_refer(TTSubDirectory *pdir, uint32_t source, uint32_t target, uint32_t base,
                    uint32_t position, TTSubRefType type)
{
    if (!pdir)
        return TT_SYNTAX_ERR;
    TTSubReferenceList &l = pdir->reflist;
    if (l.nrefs == l.maxrefs) {
        uint64_t cap = l.maxrefs ? (uint64_t)l.maxrefs * 2 : 8;
        if (cap > 0xFFFFFFFFu || cap * sizeof(TTSubReference) > SIZE_MAX / 2) {
            setStatus(pdir, TT_NO_MEM_AVAIL);
            return TT_NO_MEM_AVAIL;
        }
        void *p = realloc(l.prefs, (size_t)cap * sizeof(TTSubReference));
        if (!p) {
            setStatus(pdir, TT_NO_MEM_AVAIL);
            return TT_NO_MEM_AVAIL;
        }
        l.prefs = static_cast<TTSubReference *>(p);
        l.maxrefs = (uint32_t)cap;
    }
    TTSubReference &r = l.prefs[l.nrefs++];
    r.source = source;
    r.target = target;
    r.base = base;
    r.position = position;
    r.type = type;
    return 0;
}

uint8_t *ttsub_data(TTSubDirectory *pdir, uint32_t index)
{
    if (!pdir || index != TTSUB_TABLE)
        return nullptr;
    return pdir->pdata;
}

int16_t ttsub_alloc(TTSubDirectory *pdir, uint32_t index)
{
    if (!pdir || index != TTSUB_TABLE)
        return TT_SYNTAX_ERR;
    ttsub_close_input(pdir);
    uint32_t total = ttsub_total(pdir);
    free(pdir->pdata);
    pdir->pdata = nullptr;
    pdir->ldata = 0;
    pdir->mdata = 0;
    // Zero-filled, with room for padding to 4.
    uint64_t cap = ((uint64_t)total + 3) & ~(uint64_t)3;
    if (cap == 0)
        cap = 4;
    if (cap > 0xFFFFFFFFu)
        return TT_NO_MEM_AVAIL;
    pdir->pdata = static_cast<uint8_t *>(calloc(1, (size_t)cap));
    if (!pdir->pdata)
        return TT_NO_MEM_AVAIL;
    pdir->mdata = (uint32_t)cap;
    pdir->ldata = total;
    return 0;
}

int16_t ttsub_finalize(TTSubDirectory *pdir)
{
    if (!pdir)
        return 0;
    ttsub_close_input(pdir);
    uint64_t total = recordOffset(pdir, TTSUB_NONE);
    uint64_t padded = (total + 3) & ~(uint64_t)3;
    if (padded == 0)
        padded = 4;
    if (padded > 0xFFFFFFFFu || !reserveData(pdir, padded))
        return TT_NO_MEM_AVAIL;
    // Bytes between the stored prefix and the padded end are zero.
    if (pdir->ldata < padded)
        memset(pdir->pdata + pdir->ldata, 0, (size_t)(padded - pdir->ldata));
    pdir->ldata = (uint32_t)total;

    const TTSubRecordList &sl = pdir->sublist;
    uint64_t *offs = static_cast<uint64_t *>(malloc(((size_t)sl.nsubs + 1) * sizeof(uint64_t)));
    if (!offs)
        return TT_NO_MEM_AVAIL;
    offs[0] = 0;
    for (uint32_t i = 0; i < sl.nsubs; ++i)
        offs[i + 1] = offs[i] + sl.psubs[i].length;
    auto offsetOf = [&](uint32_t i) { return i < sl.nsubs ? offs[i] : offs[sl.nsubs]; };
    auto lengthOf = [&](uint32_t i) { return i < sl.nsubs ? sl.psubs[i].length : 0u; };

    int16_t st = 0;
    for (uint32_t k = 0; k < pdir->reflist.nrefs && st == 0; ++k) {
        const TTSubReference &r = pdir->reflist.prefs[k];
        uint64_t b = offsetOf(r.base);
        uint64_t s = offsetOf(r.source) + r.position;
        uint64_t v = offsetOf(r.target);
        if (v < b) {
            st = TT_SYNTAX_ERR;
            break;
        }
        uint64_t value = lengthOf(r.target) == 0 ? 0 : v - b;
        uint8_t *p = pdir->pdata;
        switch (r.type) {
        case TTSUB_REF_SHORT:
            if (s + 2 > pdir->ldata || value > 0xFFFF)
                st = TT_SYNTAX_ERR;
            else
                int16ToChar2((int16_t)(uint16_t)value, p + s);
            break;
        case TTSUB_REF_BYTE:
            if (s + 1 > pdir->ldata || value > 0xFF)
                st = TT_SYNTAX_ERR;
            else
                p[s] = (uint8_t)value;
            break;
        case TTSUB_REF_LONG:
            if (s + 4 > pdir->ldata || value > 0xFFFFFFFFu)
                st = TT_SYNTAX_ERR;
            else
                int32ToChar4((int32_t)(uint32_t)value, p + s);
            break;
        default:
            st = TT_SYNTAX_ERR;
            break;
        }
    }
    free(offs);
    return st;
}

int16_t ttsub_finish(TTSubDirectory **ppdir, int16_t st, uint8_t **ppdata, uint32_t *pldata)
{
    if (!st)
        st = ttsub_status(*ppdir);
    if (!st)
        st = ttsub_finalize(*ppdir);
    if (!st)
        ttsub_detach(*ppdir, TTSUB_TABLE, ppdata, pldata);
    ttsub_free(ppdir);
    return st;
}

void ttsub_detach(TTSubDirectory *pdir, uint32_t index, uint8_t **ppdata, uint32_t *pldata)
{
    if (!pdir || index != TTSUB_TABLE) {
        if (ppdata)
            *ppdata = nullptr;
        if (pldata)
            *pldata = 0;
        return;
    }
    ttsub_close_input(pdir);
    if (ppdata)
        *ppdata = pdir->pdata;
    else
        free(pdir->pdata);
    if (pldata)
        *pldata = pdir->ldata;
    pdir->pdata = nullptr;
    pdir->ldata = 0;
    pdir->mdata = 0;
}
