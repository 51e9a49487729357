#include "string2sid.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ttmessage.h"

const char siStringUndef[] = ".si.not.defined.";

namespace {

const size_t kPoolStep = 128;
const size_t kListStep = 16;
const size_t kMaxUnsorted = 256;

// The size of a block that must hold need, grown from cap: by half again
// as much (at least need).
size_t grownCapacity(size_t cap, size_t need)
{
    const size_t more = cap / 2;
    return need > cap + more ? need : cap + more;
}

// Grows the pool in 128-byte steps until it holds `need` bytes. The block
// moves only when the steps pass its room.
int growPool(SITable *ptab, size_t need)
{
    if (need <= ptab->lstrings)
        return 0;
    size_t steps = (need - ptab->lstrings + kPoolStep - 1) / kPoolStep;
    size_t newl = ptab->lstrings + steps * kPoolStep;
    if (newl > ptab->capstrings || !ptab->pstrings) {
        const size_t cap = grownCapacity(ptab->capstrings, newl);
        uintptr_t old = (uintptr_t)ptab->pstrings;
        char *p = static_cast<char *>(realloc(ptab->pstrings, cap));
        if (!p)
            return 1;
        memset(p + ptab->lstrings, 0, cap - ptab->lstrings);
        ptab->pstrings = p;
        ptab->capstrings = cap;
        ptab->lstrings = newl;
        update_SIList(ptab, old);
        return 0;
    }
    ptab->lstrings = newl;
    return 0;
}

// Slots of the tail's hash: twice the entries it takes, a power of two.
const size_t kTailSlots = 1024;
const size_t kTailHashed = kTailSlots / 2;

uint32_t hashOf(const char *s)
{
    uint32_t h = 2166136261u; // FNV-1a
    for (; *s; ++s)
        h = (h ^ uint8_t(*s)) * 16777619u;
    return h;
}

// Whether the tail's hash holds the whole tail.
bool tailIndexed(const SITable *ptab)
{
    return ptab->tailslots && ptab->nsorted <= ptab->ninfos && ptab->nsorted + ptab->tailhashed == ptab->ninfos;
}

// Puts entry index into the tail's hash (linear probing: of equal strings
// the one added first is found first, as the walk through the tail finds it).
void hashEntry(SITable *ptab, size_t index)
{
    size_t slot = hashOf(ptab->pSIList[index].pstring) & (kTailSlots - 1);
    while (ptab->tailslots[slot])
        slot = (slot + 1) & (kTailSlots - 1);
    ptab->tailslots[slot] = uint32_t(index + 1);
    ptab->tailhashed++;
}

// Empties the tail's hash and puts the tail into it when it fits.
void indexTail(SITable *ptab)
{
    if (!ptab->tailslots)
        ptab->tailslots = static_cast<uint32_t *>(calloc(kTailSlots, sizeof(uint32_t)));
    else
        memset(ptab->tailslots, 0, kTailSlots * sizeof(uint32_t));
    ptab->tailhashed = 0;
    if (!ptab->tailslots || ptab->nsorted > ptab->ninfos || ptab->ninfos - ptab->nsorted > kTailHashed ||
        ptab->ninfos > 0xFFFFFFFEu)
        return;
    for (size_t i = ptab->nsorted; i < ptab->ninfos; ++i)
        hashEntry(ptab, i);
}

// The whole table's hash (open addressing, linear probing: of equal
// strings the one added first is found first). False when it cannot be
// kept (no memory, or a pool beyond 32-bit offsets): it is dropped then.
bool hashInsert(SITable *ptab, uint32_t offset, SISid sid);

bool hashGrow(SITable *ptab, size_t need)
{
    size_t cap = ptab->hashcap ? ptab->hashcap : 1024;
    while (cap < need * 2)
        cap *= 2;
    if (cap == ptab->hashcap)
        return true;
    SITable::SIHashSlot *old = ptab->hashslots;
    const size_t oldcap = ptab->hashcap;
    SITable::SIHashSlot *slots = static_cast<SITable::SIHashSlot *>(malloc(cap * sizeof(SITable::SIHashSlot)));
    if (!slots)
        return false;
    for (size_t i = 0; i < cap; ++i)
        slots[i].sid = SI_NO_SID;
    ptab->hashslots = slots;
    ptab->hashcap = cap;
    for (size_t i = 0; i < oldcap; ++i)
        if (old[i].sid != SI_NO_SID)
            hashInsert(ptab, old[i].offset, old[i].sid);
    free(old);
    return true;
}

bool hashInsert(SITable *ptab, uint32_t offset, SISid sid)
{
    size_t slot = hashOf(ptab->pstrings + offset) & (ptab->hashcap - 1);
    while (ptab->hashslots[slot].sid != SI_NO_SID)
        slot = (slot + 1) & (ptab->hashcap - 1);
    ptab->hashslots[slot].offset = offset;
    ptab->hashslots[slot].sid = sid;
    return true;
}

void hashDrop(SITable *ptab)
{
    free(ptab->hashslots);
    ptab->hashslots = nullptr;
    ptab->hashcap = 0;
}

int compareKeyString(const void *key, const void *entry)
{
    return strcmp(static_cast<const char *>(key), static_cast<const SIInfo *>(entry)->pstring);
}

int compareKeySid(const void *key, const void *entry)
{
    SISid a = *static_cast<const SISid *>(key), b = static_cast<const SIInfo *>(entry)->sid;
    return a < b ? -1 : a > b;
}

} // namespace

void siInit(SITable *ptab)
{
    if (!ptab)
        return;
    memset(ptab, 0, sizeof *ptab);
    ptab->sidnext = 1;
}

void siExit(SITable *ptab)
{
    if (!ptab)
        return;
    free(ptab->pstrings);
    free(ptab->pSIList);
    free(ptab->pSIListR);
    free(ptab->tailslots);
    free(ptab->hashslots);
    siInit(ptab);
}

SITable *siAlloc()
{
    SITable *p = static_cast<SITable *>(calloc(1, sizeof(SITable)));
    siInit(p);
    return p;
}

void siFree(SITable **pptab)
{
    if (!pptab || !*pptab)
        return;
    siExit(*pptab);
    free(*pptab);
    *pptab = nullptr;
}

int increase_SIList(SITable *ptab)
{
    if (!ptab)
        return 2;
    size_t n = ptab->linfos + kListStep;
    if (n > ptab->capinfos || !ptab->pSIList) {
        const size_t cap = grownCapacity(ptab->capinfos, n);
        SIInfo *p = static_cast<SIInfo *>(realloc(ptab->pSIList, cap * sizeof(SIInfo)));
        if (!p)
            return 1;
        memset(p + ptab->linfos, 0, (cap - ptab->linfos) * sizeof(SIInfo));
        ptab->pSIList = p;
        ptab->capinfos = cap;
    }
    ptab->linfos = n;
    return 0;
}

int increase_strings(SITable *ptab)
{
    if (!ptab)
        return 2;
    return growPool(ptab, ptab->lstrings + kPoolStep);
}

void update_SIList(SITable *ptab, uintptr_t oldpool)
{
    uintptr_t base = (uintptr_t)ptab->pstrings;
    if (base == oldpool)
        return;
    for (size_t i = 0; i < ptab->ninfos; ++i)
        ptab->pSIList[i].pstring = reinterpret_cast<char *>(base + ((uintptr_t)ptab->pSIList[i].pstring - oldpool));
    if (ptab->pSIListR)
        for (size_t i = 0; i < ptab->nsorted; ++i)
            ptab->pSIListR[i].pstring =
                reinterpret_cast<char *>(base + ((uintptr_t)ptab->pSIListR[i].pstring - oldpool));
}

int add_to_string_list(SITable *ptab, const char *pstring, SISid sid)
{
    if (!ptab || !pstring)
        return 2;
    size_t len = strlen(pstring);
    if (growPool(ptab, ptab->nstrings + len + 1))
        return 1;
    while (ptab->linfos < ptab->ninfos + 1)
        if (increase_SIList(ptab))
            return 1;
    char *dst = ptab->pstrings + ptab->nstrings;
    memcpy(dst, pstring, len + 1);
    ptab->pSIList[ptab->ninfos].pstring = dst;
    ptab->pSIList[ptab->ninfos].sid = sid;
    const size_t offset = ptab->nstrings;
    ptab->nstrings += len + 1;
    ptab->ninfos++;
    // The whole table's hash, from the first string on (a table whose hash
    // once failed goes on without one).
    if (sid != SI_NO_SID && (ptab->hashslots || ptab->ninfos == 1)) {
        if (offset > 0xFFFFFFFFu || !hashGrow(ptab, ptab->ninfos))
            hashDrop(ptab);
        else
            hashInsert(ptab, uint32_t(offset), sid);
    }
    if (ptab->tailslots && ptab->nsorted + ptab->tailhashed + 1 == ptab->ninfos && ptab->tailhashed < kTailHashed &&
        ptab->ninfos <= 0xFFFFFFFEu)
        hashEntry(ptab, ptab->ninfos - 1);
    else if (!tailIndexed(ptab))
        indexTail(ptab);
    return 0;
}

int compare_by_string(const void *a, const void *b)
{
    return strcmp(static_cast<const SIInfo *>(a)->pstring, static_cast<const SIInfo *>(b)->pstring);
}

int compare_by_sid(const void *a, const void *b)
{
    SISid x = static_cast<const SIInfo *>(a)->sid, y = static_cast<const SIInfo *>(b)->sid;
    return x < y ? -1 : x > y;
}

void sort_list_by_string(SITable *ptab)
{
    // The leading nsorted entries are in order already: the tail is sorted
    // on its own and merged in. Both steps are stable, so the result is
    // that of a stable sort of the whole list.
    const auto less = [](const SIInfo &a, const SIInfo &b) { return strcmp(a.pstring, b.pstring) < 0; };
    const size_t head = ptab->nsorted <= ptab->ninfos ? ptab->nsorted : 0;
    if (ptab->ninfos > 1) {
        SIInfo *begin = ptab->pSIList, *middle = begin + head, *end = begin + ptab->ninfos;
        std::stable_sort(middle, end, less);
        std::inplace_merge(begin, middle, end, less);
    }
    ptab->nsorted = ptab->ninfos;
    if (ptab->tailslots && ptab->tailhashed > 0) {
        memset(ptab->tailslots, 0, kTailSlots * sizeof(uint32_t));
        ptab->tailhashed = 0;
    }
}

void make_list_by_sid(SITable *ptab)
{
    free(ptab->pSIListR);
    ptab->pSIListR = nullptr;
    if (!ptab->linfos)
        return;
    SIInfo *r = static_cast<SIInfo *>(calloc(ptab->linfos, sizeof(SIInfo)));
    if (!r)
        return;
    memcpy(r, ptab->pSIList, ptab->nsorted * sizeof(SIInfo));
    if (ptab->nsorted > 1)
        qsort(r, ptab->nsorted, sizeof(SIInfo), compare_by_sid);
    ptab->pSIListR = r;
}

namespace {

// The sid-ordered copy after a sort, when the entries added since the last
// sort carry sids that rise in the order they were added and lie above
// every sid of the copy (as siAssignSid hands them out): they are appended
// to the copy, which then equals a rebuilt one. Returns false, changing
// nothing, when that does not hold.
bool appendToSidList(SITable *ptab, const SIInfo *added, size_t count, size_t before)
{
    if (!ptab->pSIListR || before == 0 || before + count != ptab->ninfos)
        return false;
    SISid last = ptab->pSIListR[before - 1].sid;
    for (size_t i = 0; i < count; ++i) {
        if (added[i].sid <= last)
            return false;
        last = added[i].sid;
    }
    SIInfo *r = static_cast<SIInfo *>(calloc(ptab->linfos, sizeof(SIInfo)));
    if (!r)
        return false;
    memcpy(r, ptab->pSIListR, before * sizeof(SIInfo));
    memcpy(r + before, added, count * sizeof(SIInfo));
    free(ptab->pSIListR);
    ptab->pSIListR = r;
    return true;
}

} // namespace

void siSort(SITable *ptab)
{
    if (!ptab)
        return;
    const size_t before = ptab->nsorted <= ptab->ninfos ? ptab->nsorted : 0;
    SIInfo *added = nullptr;
    const size_t count = ptab->ninfos - before;
    if (ptab->pSIListR && count > 0) {
        added = static_cast<SIInfo *>(malloc(count * sizeof(SIInfo)));
        if (added)
            memcpy(added, ptab->pSIList + before, count * sizeof(SIInfo));
    }
    if (ptab->nsorted != ptab->ninfos)
        sort_list_by_string(ptab);
    if (!added || !appendToSidList(ptab, added, count, before))
        make_list_by_sid(ptab);
    free(added);
}

SISid siSid(const SITable *ptab, const char *pstring)
{
    if (!ptab || !pstring || !ptab->pSIList)
        return SI_NO_SID;
    if (ptab->hashslots) {
        for (size_t slot = hashOf(pstring) & (ptab->hashcap - 1); ptab->hashslots[slot].sid != SI_NO_SID;
             slot = (slot + 1) & (ptab->hashcap - 1))
            if (strcmp(ptab->pstrings + ptab->hashslots[slot].offset, pstring) == 0)
                return ptab->hashslots[slot].sid;
        return SI_NO_SID;
    }
    const SIInfo *e = static_cast<const SIInfo *>(
        bsearch(pstring, ptab->pSIList, ptab->nsorted, sizeof(SIInfo), compareKeyString));
    if (e)
        return e->sid;
    if (tailIndexed(ptab)) {
        for (size_t slot = hashOf(pstring) & (kTailSlots - 1); ptab->tailslots[slot];
             slot = (slot + 1) & (kTailSlots - 1)) {
            const SIInfo &entry = ptab->pSIList[ptab->tailslots[slot] - 1];
            if (strcmp(entry.pstring, pstring) == 0)
                return entry.sid;
        }
        return SI_NO_SID;
    }
    for (size_t i = ptab->nsorted; i < ptab->ninfos; ++i)
        if (strcmp(ptab->pSIList[i].pstring, pstring) == 0)
            return ptab->pSIList[i].sid;
    return SI_NO_SID;
}

const char *siString(const SITable *ptab, SISid sid)
{
    if (!ptab || !ptab->pSIList)
        return siStringUndef;
    size_t from = ptab->nsorted;
    // The sids siAssignSid hands out run from 1 without a gap: sid k is
    // entry k - 1 of the list as added (before a sort) or of the sid-ordered
    // copy (after one).
    if (sid >= 1 && sid <= ptab->ninfos && ptab->nsorted == 0 && ptab->pSIList[sid - 1].sid == sid)
        return ptab->pSIList[sid - 1].pstring;
    if (ptab->pSIListR && sid >= 1 && sid <= ptab->nsorted && ptab->pSIListR[sid - 1].sid == sid)
        return ptab->pSIListR[sid - 1].pstring;
    if (ptab->pSIListR) {
        const SIInfo *e =
            static_cast<const SIInfo *>(bsearch(&sid, ptab->pSIListR, ptab->nsorted, sizeof(SIInfo), compareKeySid));
        if (e)
            return e->pstring;
    } else {
        from = 0; // no sid-ordered copy: look through everything
    }
    for (size_t i = from; i < ptab->ninfos; ++i)
        if (ptab->pSIList[i].sid == sid)
            return ptab->pSIList[i].pstring;
    return siStringUndef;
}

SISid siAssignSid(SITable *ptab, const char *pstring)
{
    if (!ptab || !pstring)
        return SI_NO_SID;
    SISid sid = siSid(ptab, pstring);
    if (sid != SI_NO_SID)
        return sid;
    if (ptab->sidnext == SI_NO_SID)
        return SI_NO_SID; // sids exhausted
    if (add_to_string_list(ptab, pstring, ptab->sidnext))
        return SI_NO_SID;
    // The hash finds every string: the list is sorted only for a table
    // without one (and when a client asks, siSort).
    if (!ptab->hashslots && ptab->ninfos - ptab->nsorted > kMaxUnsorted)
        siSort(ptab);
    return ptab->sidnext++;
}

int siCompare(const SITable *ptab, SISid sid1, SISid sid2)
{
    return strcmp(siString(ptab, sid1), siString(ptab, sid2));
}

size_t siCount(const SITable *ptab)
{
    return ptab ? ptab->ninfos : 0;
}

void siDump(const SITable *ptab)
{
    ttMessage("Begin string to sid lookup table dump:\n");
    if (ptab) {
        ttMessage("pstrings = 0x%08lx\n", (unsigned long)(uintptr_t)ptab->pstrings);
        ttMessage("lstrings = %u\n", (unsigned)ptab->lstrings);
        ttMessage("nstrings = %u\n", (unsigned)ptab->nstrings);
        ttMessage("pSIList = 0x%08lx\n", (unsigned long)(uintptr_t)ptab->pSIList);
        ttMessage("pSIListR = 0x%08lx\n", (unsigned long)(uintptr_t)ptab->pSIListR);
        ttMessage("linfos = %u\n", (unsigned)ptab->linfos);
        ttMessage("ninfos = %u\n", (unsigned)ptab->ninfos);
        ttMessage("nsorted = %u\n", (unsigned)ptab->nsorted);
        ttMessage("sidnext = %lu\n", (unsigned long)ptab->sidnext);
        ttMessage("Begin normal string to sid lookup list:\n");
        for (size_t i = 0; i < ptab->ninfos; ++i)
            ttMessage("#%u, sid = %lu, string = \"%s\"\n", (unsigned)i, (unsigned long)ptab->pSIList[i].sid,
                   ptab->pSIList[i].pstring);
        ttMessage("End normal string to sid lookup list.\n");
        ttMessage("Begin reverse string to sid lookup list:\n");
        if (ptab->pSIListR)
            for (size_t i = 0; i < ptab->nsorted; ++i)
                ttMessage("#%u, sid = %lu, string = \"%s\"\n", (unsigned)i, (unsigned long)ptab->pSIListR[i].sid,
                       ptab->pSIListR[i].pstring);
        ttMessage("End reverse string to sid lookup list.\n");
    }
    ttMessage("End string to sid lookup table dump.\n");
}
