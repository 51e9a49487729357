// Code lists (UCL): life cycle, attributes, entries, comparisons, searches,
// the fill protocol, sorting and filling from cmap subtables and character
// layout tables. The entries are a struct array.
#include "ucl.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "chafun.h"
#include "structedit.h"
#include "ttcmap.h"
#include "ttmessage.h"
#include "zynmalloc.h"

// ---------------------------------------------------------------------------
// Struct-array callbacks
// ---------------------------------------------------------------------------

static StructEditInfo *uclEntriesInfo(void *pstruct, size_t index, StructEditInfo *pinfo, int fl, ste_fcmp fcmp)
{
    // A list has a single nested array, at index 0; other indexes are answered with null.
    if (!pstruct || !pinfo || index != 0)
        return nullptr;
    UCL *pucl = static_cast<UCL *>(pstruct);
    // In set mode the array's new length and address flow back from pinfo into the list, so count
    // and entries change together. Otherwise the current array is described to the caller.
    if (fl == STE_FL_SET) {
        pucl->count = (UCLSize)pinfo->nstruct;
        pucl->entries = static_cast<UCLEntry *>(pinfo->pstruct);
        return pinfo;
    }
    // The null stands where uclView passes UCL_info: entries declare no nested arrays of their
    // own, so name strings they point to are not managed by the list.
    return ste_set(pucl->count, pucl->entries, sizeof(UCLEntry), nullptr, fcmp, UCLEntry_init, pinfo);
}

// Describes the entries with the order code, variation selector, glyph id. The searches by code
// that use bisection or stop early depend on this order.
StructEditInfo *UCL_info(void *pstruct, size_t index, StructEditInfo *pinfo, int fl)
{
    return uclEntriesInfo(pstruct, index, pinfo, fl, UCLEntry_comp);
}

// Same array, but ordered by glyph id first, as uclFindGidB needs it.
StructEditInfo *UCL_gid_info(void *pstruct, size_t index, StructEditInfo *pinfo, int fl)
{
    return uclEntriesInfo(pstruct, index, pinfo, fl, UCLEntry_gid_comp);
}

// Setting entries to null frees nothing, so a list that still owns an array has to go through
// uclExit instead.
void UCL_init(void *pstruct, int fl)
{
    if (!pstruct || fl != STE_FL_INI)
        return;
    UCL *pucl = static_cast<UCL *>(pstruct);
    pucl->flags = 0;
    pucl->ctype = UCLNoType;
    pucl->gtype = UCLNoType;
    pucl->csize = pucl->vsize = pucl->gsize = 0;
    pucl->index = 0;
    pucl->count = 0;
    pucl->entries = nullptr;
}

// A fresh entry has no type on either side, with code 0 and glyph id 0xFFFFFFFF.
void UCLEntry_init(void *pstruct, int fl)
{
    if (!pstruct || fl != STE_FL_INI)
        return;
    UCLEntry *pe = static_cast<UCLEntry *>(pstruct);
    uclCodeInit(&pe->code, UCLNoType);
    uclGidInit(&pe->gid, UCLNoType);
}

// The glyph id breaks ties, so two entries compare equal only if code, selector and glyph id all
// agree. Code 65 with glyph 3 sorts before code 65 with glyph 7.
int UCLEntry_comp(const void *p1, const void *p2)
{
    const UCLEntry *a = static_cast<const UCLEntry *>(p1), *b = static_cast<const UCLEntry *>(p2);
    int c = uclCodeVarselCompare(&a->code, &b->code);
    return c ? c : uclGidCompare(&a->gid, &b->gid);
}

int UCLEntry_gid_comp(const void *p1, const void *p2)
{
    const UCLEntry *a = static_cast<const UCLEntry *>(p1), *b = static_cast<const UCLEntry *>(p2);
    int c = uclGidCompare(&a->gid, &b->gid);
    return c ? c : uclCodeVarselCompare(&a->code, &b->code);
}

// The list as a one-record struct array.
static StructEditInfo *uclView(const UCL *pucl, StructEditInfo *pinfo)
{
    // Wrapping the list itself as a record lets initialising, freeing and copying reach the
    // entries through UCL_info. The const is cast away because readers and writers share this
    // description; uclCopy passes its source this way.
    return ste_set(1, const_cast<UCL *>(pucl), sizeof(UCL), UCL_info, nullptr, UCL_init, pinfo);
}

// ---------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------

UCL *uclInit(UCL *pucl)
{
    if (!pucl)
        return nullptr;
    StructEditInfo info;
    ste_init(uclView(pucl, &info));
    return pucl;
}

void uclExit(UCL *pucl)
{
    if (!pucl)
        return;
    StructEditInfo info;
    ste_free(uclView(pucl, &info), 0);
    // Starting over after the release leaves a usable empty list. It also resets flags, types and
    // sizes, so callers have to set attributes after this call, as uclChaFill does.
    uclInit(pucl);
}

UCL *uclAlloc()
{
    UCL *pucl = static_cast<UCL *>(zynmalloc(sizeof(UCL)));
    return pucl ? uclInit(pucl) : nullptr;
}

// Takes the address of the caller's pointer because the pointer is handed on to fifa, and the
// allocating functions below return that same variable after a failure.
void uclFree(UCL **ppucl)
{
    if (!ppucl || !*ppucl)
        return;
    uclExit(*ppucl);
    fifa(ppucl);
}

// Any failure of the resize, whatever its cause, is reported as out of memory. Entry pointers
// obtained earlier must be fetched again, since the array may move.
int uclResize(UCL *pucl, UCLSize size)
{
    if (!pucl)
        return UCL_DATA_ERROR;
    return ste_resize_sub(pucl, 0, UCL_info, size) == STE_OK ? UCL_OK : UCL_OUT_OF_MEMORY;
}

int uclCopy(UCL *puclTo, const UCL *puclFrom)
{
    if (!puclTo)
        return UCL_DATA_ERROR;
    // The target is emptied before the source is read, so the two must be different lists. A null
    // source then simply leaves an empty target and counts as success.
    uclExit(puclTo);
    if (!puclFrom)
        return UCL_OK;
    StructEditInfo ito, ifrom;
    int st = ste_copy(uclView(puclTo, &ito), uclView(puclFrom, &ifrom), 0);
    if (st == STE_OK)
        return UCL_OK;
    // After a failed copy the target goes back to the empty state, so it doesn't keep half-copied
    // attributes.
    uclInit(puclTo);
    return st == STE_OUT_OF_MEMORY ? UCL_OUT_OF_MEMORY : UCL_DATA_ERROR;
}

// ---------------------------------------------------------------------------
// Attributes
// ---------------------------------------------------------------------------

int uclAttrFlags(const UCL *pucl, int mask)
{
    return pucl ? pucl->flags & mask : 0;
}

UCLCodeType uclAttrCodeType(const UCL *pucl)
{
    return pucl ? pucl->ctype : UCLNoType;
}

UCLCodeType uclAttrGidType(const UCL *pucl)
{
    return pucl ? pucl->gtype : UCLNoType;
}

UCLSize uclAttrCodeSize(const UCL *pucl)
{
    return pucl ? pucl->csize : 0;
}

UCLSize uclAttrVarselSize(const UCL *pucl)
{
    return pucl ? pucl->vsize : 0;
}

UCLSize uclAttrGidSize(const UCL *pucl)
{
    return pucl ? pucl->gsize : 0;
}

// set chooses the operation: 0 clears the given bits, 1 adds them, and other values replace the
// whole word. From flags 1, adding 2 gives 3, and clearing 1 then gives 2.
void uclAttrSetFlags(UCL *pucl, int flags, int set)
{
    if (!pucl)
        return;
    if (set == 0)
        pucl->flags &= ~flags;
    else if (set == 1)
        pucl->flags |= flags;
    else
        pucl->flags = flags;
}

// Describes the list as a whole and leaves the entries alone. vsize is zeroed because plain codes
// carry no selector; uclAttrSetVarsel is the counterpart that sets one.
void uclAttrSetCode(UCL *pucl, UCLCodeType type, UCLSize size)
{
    if (!pucl)
        return;
    pucl->ctype = type;
    pucl->csize = size;
    pucl->vsize = 0;
}

void uclAttrSetVarsel(UCL *pucl, UCLSize csize, UCLSize vsize)
{
    if (!pucl)
        return;
    pucl->ctype = UCLVarType;
    pucl->csize = csize;
    pucl->vsize = vsize;
}

void uclAttrSetGid(UCL *pucl, UCLCodeType type, UCLSize size)
{
    if (!pucl)
        return;
    pucl->gtype = type;
    pucl->gsize = size;
}

// ---------------------------------------------------------------------------
// Entries, codes and glyph ids
// ---------------------------------------------------------------------------

UCLSize uclNumEntries(const UCL *pucl)
{
    return pucl ? pucl->count : 0;
}

// Returns null for a missing list or an index past the end. The accessors for code and glyph id
// pass that null on, so calls can be nested without a check in between.
UCLEntry *uclIndexEntry(const UCL *pucl, UCLSize index)
{
    if (!pucl || !pucl->entries || index >= pucl->count)
        return nullptr;
    return &pucl->entries[index];
}

UCLCode *uclIndexCode(const UCL *pucl, UCLSize index)
{
    return uclEntryCode(uclIndexEntry(pucl, index));
}

UCLGid *uclIndexGid(const UCL *pucl, UCLSize index)
{
    return uclEntryGid(uclIndexEntry(pucl, index));
}

UCLCode *uclEntryCode(UCLEntry *pentry)
{
    return pentry ? &pentry->code : nullptr;
}

UCLGid *uclEntryGid(UCLEntry *pentry)
{
    return pentry ? &pentry->gid : nullptr;
}

// Copies the whole code, type included. A null code leaves the entry as it is, and the entry is
// returned so that calls can be chained.
UCLEntry *uclEntrySetCode(UCLEntry *pentry, const UCLCode *pcode)
{
    if (pentry && pcode)
        pentry->code = *pcode;
    return pentry;
}

UCLEntry *uclEntrySetGid(UCLEntry *pentry, const UCLGid *pgid)
{
    if (pentry && pgid)
        pentry->gid = *pgid;
    return pentry;
}

UCLCodeType uclCodeType(const UCLCode *pcode)
{
    return pcode ? pcode->type : UCLNoType;
}

UCLCodeType uclGidType(const UCLGid *pgid)
{
    return pgid ? pgid->type : UCLNoType;
}

// Both types keep their code in value.nbvs.number; UCLVarType also uses the selector beside it.
bool uclTypeIsNum(UCLCodeType type)
{
    return type == UCLNumType || type == UCLVarType;
}

// 0 is returned for a missing or named code as well as for a real code 0, so the type has to be
// checked where the difference matters.
UCLNumber uclCodeNumber(const UCLCode *pcode)
{
    return pcode && uclTypeIsNum(pcode->type) ? pcode->value.nbvs.number : 0;
}

UCLNumber uclCodeVarsel(const UCLCode *pcode)
{
    return pcode && pcode->type == UCLVarType ? pcode->value.nbvs.varsel : 0;
}

UCLName uclCodeName(const UCLCode *pcode)
{
    return pcode && pcode->type == UCLNamType ? pcode->value.name : nullptr;
}

UCLName uclGidName(const UCLGid *pgid)
{
    return pgid && pgid->type == UCLNamType ? pgid->value.name : nullptr;
}

// Unlike codes, glyph ids report "no number" as 0xFFFFFFFF, the value uclGidInit stores, which
// leaves glyph 0 distinguishable.
UCLNumber uclGidNumber(const UCLGid *pgid)
{
    return pgid && pgid->type == UCLNumType ? pgid->value.number : 0xFFFFFFFFu;
}

UCLCode *uclCodeSetNumber(UCLCode *pcode, UCLNumber n)
{
    if (pcode) {
        pcode->type = UCLNumType;
        pcode->value.nbvs.number = n;
        pcode->value.nbvs.varsel = 0;
    }
    return pcode;
}

UCLCode *uclCodeSetNbvs(UCLCode *pcode, UCLNumber n, UCLNumber vs)
{
    if (pcode) {
        pcode->type = UCLVarType;
        pcode->value.nbvs.number = n;
        pcode->value.nbvs.varsel = vs;
    }
    return pcode;
}

// Stores the pointer, not a copy, so the string has to live as long as the code is used.
UCLCode *uclCodeSetName(UCLCode *pcode, UCLName name)
{
    if (pcode) {
        // The clearing has to stay ahead of the name store, because number and name are
        // alternatives within value, picked by type.
        pcode->value.nbvs.number = 0;
        pcode->value.nbvs.varsel = 0;
        pcode->type = UCLNamType;
        pcode->value.name = name;
    }
    return pcode;
}

// Puts the code into an empty state of the requested type. Types outside the three handled ones
// end up as UCLNoType, so the switch also acts as a check.
UCLCode *uclCodeInit(UCLCode *pcode, UCLCodeType type)
{
    if (!pcode)
        return nullptr;
    pcode->value.nbvs.number = 0;
    pcode->value.nbvs.varsel = 0;
    switch (type) {
    case UCLNumType:
    case UCLVarType:
        pcode->type = type;
        break;
    case UCLNamType:
        pcode->type = UCLNamType;
        pcode->value.name = nullptr;
        break;
    default:
        pcode->type = UCLNoType;
        break;
    }
    return pcode;
}

UCLGid *uclGidSetNumber(UCLGid *pgid, UCLNumber n)
{
    if (pgid) {
        pgid->value.name = nullptr;
        pgid->type = UCLNumType;
        pgid->value.number = n;
    }
    return pgid;
}

UCLGid *uclGidSetName(UCLGid *pgid, UCLName name)
{
    if (pgid) {
        pgid->type = UCLNamType;
        pgid->value.name = name;
    }
    return pgid;
}

// A request for UCLVarType ends as UCLNoType, since glyph ids have no variation selector.
UCLGid *uclGidInit(UCLGid *pgid, UCLCodeType type)
{
    if (!pgid)
        return nullptr;
    // The name is cleared first and the number written afterwards; the other order could overwrite
    // the 0xFFFFFFFF marker.
    pgid->value.name = nullptr;
    if (type == UCLNamType) {
        pgid->type = UCLNamType;
    } else {
        pgid->type = type == UCLNumType ? UCLNumType : UCLNoType;
        pgid->value.number = 0xFFFFFFFFu;
    }
    return pgid;
}

// Formats into the caller's buffer and returns it, cutting text that doesn't fit. Glyph 65 comes
// out as "   65 = 0x00000041". With size 0 the buffer is not touched, not even with a terminator.
char *uclGidPrint(char *str, size_t size, const UCLGid *pgid)
{
    if (!str || size == 0)
        return str;
    if (!pgid)
        snprintf(str, size, "invalid type %d", (int)UCLNoType);
    else if (pgid->type == UCLNumType)
        snprintf(str, size, "%5lu = 0x%08lx", (unsigned long)pgid->value.number, (unsigned long)pgid->value.number);
    else if (pgid->type == UCLNamType)
        snprintf(str, size, "%s", pgid->value.name ? pgid->value.name : "");
    else
        snprintf(str, size, "invalid type %d", (int)pgid->type);
    return str;
}

// Maps out-of-range integers to UCLNoType, so that uclTypeName can use the result as an array
// index.
UCLCodeType validateCodeType(int t)
{
    return t >= 0 && t <= 3 ? (UCLCodeType)t : UCLNoType;
}

// Stricter than the check for codes: UCLVarType is turned into UCLNoType here.
UCLCodeType validateGidType(int t)
{
    return t == UCLNumType || t == UCLNamType ? (UCLCodeType)t : UCLNoType;
}

// ---------------------------------------------------------------------------
// Comparisons
// ---------------------------------------------------------------------------

static int cmpU(uint32_t a, uint32_t b)
{
    // Compares instead of subtracting, because an unsigned difference loses the sign: 1 -
    // 0xFFFFFFFF wraps to 2, while this returns -1.
    return a < b ? -1 : (a > b ? 1 : 0);
}

static int cmpNames(const char *a, const char *b)
{
    // Covers two nulls as well as one shared string. A single null sorts ahead of every name,
    // which keeps strcmp from receiving it.
    if (a == b)
        return 0;
    if (!a)
        return -1;
    if (!b)
        return 1;
    return strcmp(a, b);
}

// A null code counts as UCLNoType. Values are compared only after the types match, so in a mixed
// list entries group by type.
int uclCodeTypeCompare(const UCLCode *p1, const UCLCode *p2)
{
    return (int)uclCodeType(p1) - (int)uclCodeType(p2);
}

int uclGidTypeCompare(const UCLGid *p1, const UCLGid *p2)
{
    return (int)uclGidType(p1) - (int)uclGidType(p2);
}

// Ignores the variation selector, so the pairs (65, 1) and (65, 2) are equal here.
// uclCodeVarselCompare tells them apart.
int uclCodeCompare(const UCLCode *p1, const UCLCode *p2)
{
    int c = uclCodeTypeCompare(p1, p2);
    // A null and an untyped code have equal types, so the null test is needed before p1 and p2 are
    // read; such a pair counts as equal.
    if (c || !p1 || !p2)
        return c;
    switch (p1->type) {
    case UCLNumType:
    case UCLVarType:
        return cmpU(p1->value.nbvs.number, p2->value.nbvs.number);
    case UCLNamType:
        return cmpNames(p1->value.name, p2->value.name);
    default:
        return 0;
    }
}

int uclVarselCompare(const UCLCode *p1, const UCLCode *p2)
{
    int c = uclCodeTypeCompare(p1, p2);
    if (c || !p1 || !p2)
        return c;
    // Looks at the selector alone, without the number. Two codes of the same type that have no
    // selector are equal here, whatever their values.
    return p1->type == UCLVarType ? cmpU(p1->value.nbvs.varsel, p2->value.nbvs.varsel) : 0;
}

int uclCodeVarselCompare(const UCLCode *p1, const UCLCode *p2)
{
    int c = uclCodeCompare(p1, p2);
    // The selector decides only between equal numbers: (65, 1) comes before (65, 2), and both come
    // before (66, 0).
    if (c || !p1 || !p2 || p1->type != UCLVarType)
        return c;
    return cmpU(p1->value.nbvs.varsel, p2->value.nbvs.varsel);
}

int uclGidCompare(const UCLGid *p1, const UCLGid *p2)
{
    int c = uclGidTypeCompare(p1, p2);
    if (c || !p1 || !p2)
        return c;
    switch (p1->type) {
    case UCLNumType:
    case UCLVarType:
        return cmpU(p1->value.number, p2->value.number);
    case UCLNamType:
        return cmpNames(p1->value.name, p2->value.name);
    default:
        return 0;
    }
}

// Compares codes alone, which suits bsearch: the search key carries no usable glyph id, and
// comparing it would make matches fail.
int uclEntryCodeCompare(const void *p1, const void *p2)
{
    return uclCodeCompare(&static_cast<const UCLEntry *>(p1)->code, &static_cast<const UCLEntry *>(p2)->code);
}

int uclEntryGidCompare(const void *p1, const void *p2)
{
    return uclGidCompare(&static_cast<const UCLEntry *>(p1)->gid, &static_cast<const UCLEntry *>(p2)->gid);
}

// ---------------------------------------------------------------------------
// Searches
// ---------------------------------------------------------------------------

static bool hasEntries(const UCL *pucl)
{
    return pucl && pucl->entries && pucl->count;
}

// Scans from the front and works in any order, returning the first match. A code whose type
// differs from the list's ctype is turned away before the scan, so ctype has to be set for this to
// find anything.
UCLSize uclFindCode(const UCL *pucl, const UCLCode *pcode)
{
    if (!hasEntries(pucl) || !pcode || pucl->ctype != pcode->type)
        return UCL_NOT_FOUND;
    for (UCLSize i = 0; i < pucl->count; ++i)
        if (uclCodeCompare(&pucl->entries[i].code, pcode) == 0)
            return i;
    return UCL_NOT_FOUND;
}

// Bisects, so the entries must already be sorted by code. The list's ctype is not consulted; a
// differing type shows up in the comparison.
UCLSize uclFindCodeB(const UCL *pucl, const UCLCode *pcode)
{
    if (!hasEntries(pucl) || !pcode)
        return UCL_NOT_FOUND;
    UCLEntry key;
    key.code = *pcode;
    uclGidInit(&key.gid, UCLNoType);
    const UCLEntry *found = static_cast<const UCLEntry *>(
        bsearch(&key, pucl->entries, pucl->count, sizeof(UCLEntry), uclEntryCodeCompare));
    if (!found)
        return UCL_NOT_FOUND;
    UCLSize i = (UCLSize)(found - pucl->entries);
    // bsearch may land on any of several equal entries, so this steps back to the first. For codes
    // 10, 20, 20, 20, 30 and key 20, a hit at index 2 moves to 1.
    while (i > 0 && uclEntryCodeCompare(&key, &pucl->entries[i - 1]) == 0)
        --i;
    return i;
}

// Finds a code together with its neighbours, in a list sorted by code. With codes 10, 20, 20, 30,
// looking for 20 gives 1, previous 0 and next 3; looking for 25 gives no match, previous 2 and
// next 3.
UCLSize uclFindCodePN(const UCL *pucl, const UCLCode *pcode, UCLSize *piprev, UCLSize *pinext)
{
    UCLSize result = UCL_NOT_FOUND, prev = UCL_NOT_FOUND, next = UCL_NOT_FOUND;
    if (hasEntries(pucl) && pcode) {
        for (UCLSize i = 0; i < pucl->count; ++i) {
            int c = uclCodeCompare(&pucl->entries[i].code, pcode);
            // The first greater code is the next neighbour, and in sorted order nothing after it
            // can match.
            if (c > 0) {
                next = i;
                break;
            }
            if (c == 0) {
                // Keeps the first of several equal codes; the loop goes on past the rest to reach
                // the next neighbour.
                if (result == UCL_NOT_FOUND)
                    result = i;
            } else {
                prev = i;
            }
        }
    }
    // Both outputs are optional. They are written even if nothing matched, with UCL_NOT_FOUND for
    // a side that has no neighbour.
    if (piprev)
        *piprev = prev;
    if (pinext)
        *pinext = next;
    return result;
}

// Finds the first entry with the same selector, whatever its code number. Both the list and the
// key have to be of UCLVarType.
UCLSize uclFindVarsel(const UCL *pucl, const UCLCode *pcode)
{
    if (!hasEntries(pucl) || !pcode || pucl->ctype != UCLVarType || pcode->type != UCLVarType)
        return UCL_NOT_FOUND;
    for (UCLSize i = 0; i < pucl->count; ++i)
        if (uclVarselCompare(&pucl->entries[i].code, pcode) == 0)
            return i;
    return UCL_NOT_FOUND;
}

UCLSize uclFindCodeVarsel(const UCL *pucl, const UCLCode *pcode)
{
    if (!hasEntries(pucl) || !pcode || pucl->ctype != UCLVarType || pcode->type != UCLVarType)
        return UCL_NOT_FOUND;
    for (UCLSize i = 0; i < pucl->count; ++i)
        if (uclCodeVarselCompare(&pucl->entries[i].code, pcode) == 0)
            return i;
    return UCL_NOT_FOUND;
}

// istart lets a caller walk through every code of a glyph by passing the last result plus 1. A
// start at or past the end finds nothing.
UCLSize uclFindGid(const UCL *pucl, const UCLGid *pgid, UCLSize istart)
{
    if (!hasEntries(pucl) || !pgid || pucl->gtype != pgid->type)
        return UCL_NOT_FOUND;
    for (UCLSize i = istart; i < pucl->count; ++i)
        if (uclGidCompare(&pucl->entries[i].gid, pgid) == 0)
            return i;
    return UCL_NOT_FOUND;
}

// Bisects the part from istart on, which must be sorted by glyph id; uclSort with mode 2 gives
// that order.
UCLSize uclFindGidB(const UCL *pucl, const UCLGid *pgid, UCLSize istart)
{
    if (!hasEntries(pucl) || !pgid || istart >= pucl->count)
        return UCL_NOT_FOUND;
    UCLEntry key;
    uclCodeInit(&key.code, UCLNoType);
    key.gid = *pgid;
    const UCLEntry *found = static_cast<const UCLEntry *>(
        bsearch(&key, pucl->entries + istart, pucl->count - istart, sizeof(UCLEntry), uclEntryGidCompare));
    if (!found)
        return UCL_NOT_FOUND;
    // Measured from the start of the array, not from istart, so the result is an index into the
    // whole list.
    UCLSize i = (UCLSize)(found - pucl->entries);
    // Steps back to the first equal entry, but not beyond istart, so entries the caller has
    // excluded stay excluded.
    while (i > istart && uclEntryGidCompare(&key, &pucl->entries[i - 1]) == 0)
        --i;
    return i;
}

// Both sides have to match in the same entry. This matters because a code or a glyph id may occur
// more than once.
UCLSize uclFindCodeGid(const UCL *pucl, const UCLCode *pcode, const UCLGid *pgid)
{
    if (!hasEntries(pucl) || !pcode || !pgid || pucl->ctype != pcode->type || pucl->gtype != pgid->type)
        return UCL_NOT_FOUND;
    for (UCLSize i = 0; i < pucl->count; ++i)
        if (uclCodeCompare(&pucl->entries[i].code, pcode) == 0 && uclGidCompare(&pucl->entries[i].gid, pgid) == 0)
            return i;
    return UCL_NOT_FOUND;
}

UCLSize uclFindVarselGid(const UCL *pucl, const UCLCode *pcode, const UCLGid *pgid)
{
    if (!hasEntries(pucl) || !pcode || !pgid || pucl->ctype != UCLVarType || pcode->type != UCLVarType ||
        pucl->gtype != pgid->type)
        return UCL_NOT_FOUND;
    for (UCLSize i = 0; i < pucl->count; ++i)
        if (uclVarselCompare(&pucl->entries[i].code, pcode) == 0 && uclGidCompare(&pucl->entries[i].gid, pgid) == 0)
            return i;
    return UCL_NOT_FOUND;
}

UCLSize uclFindCodeVarselGid(const UCL *pucl, const UCLCode *pcode, const UCLGid *pgid)
{
    if (!hasEntries(pucl) || !pcode || !pgid || pucl->ctype != UCLVarType || pcode->type != UCLVarType ||
        pucl->gtype != pgid->type)
        return UCL_NOT_FOUND;
    for (UCLSize i = 0; i < pucl->count; ++i)
        if (uclCodeVarselCompare(&pucl->entries[i].code, pcode) == 0 &&
            uclGidCompare(&pucl->entries[i].gid, pgid) == 0)
            return i;
    return UCL_NOT_FOUND;
}

// ---------------------------------------------------------------------------
// Fill protocol and sorting
// ---------------------------------------------------------------------------

void uclFillBegin(UCL *pucl)
{
    // index is the write position shared by the fill functions. Filling runs as begin, repeated
    // next, then end.
    if (pucl)
        pucl->index = 0;
}

int uclFillBeginS(UCL *pucl, UCLSize size)
{
    // The write position is reset even if the resize fails, so the returned status has to be
    // checked before filling.
    int st = uclResize(pucl, size);
    uclFillBegin(pucl);
    return st;
}

// Hands out the next slot and counts it as filled at once, so a caller that takes a slot has to
// write it. Null means the size set beforehand is used up; the list doesn't grow here.
UCLEntry *uclFillNext(UCL *pucl)
{
    if (!pucl || !pucl->entries || pucl->index >= pucl->count)
        return nullptr;
    return &pucl->entries[pucl->index++];
}

UCL *uclFillEnd(UCL *pucl)
{
    if (!pucl)
        return nullptr;
    // Cuts off slots that were not handed out: of 10 entries with 7 taken, 7 remain. Ending a fill
    // without taking any slot therefore empties the list.
    if (pucl->index < pucl->count)
        uclResize(pucl, pucl->index);
    pucl->index = 0;
    return pucl;
}

void uclSort(UCL *pucl, int mode)
{
    if (!pucl || pucl->count < 2)
        return;
    // Bit 2 of mode picks the key and bit 1 the operation. Mode 0 sorts by code and mode 2 by
    // glyph id; modes 1 and 3 call ste_remove_multi_sub with the same two orders.
    ste_finf finfo = (mode & 2) ? UCL_gid_info : UCL_info;
    if (mode & 1)
        ste_remove_multi_sub(pucl, 0, finfo, nullptr);
    else
        ste_sort_sub(pucl, 0, finfo, nullptr);
}

// ---------------------------------------------------------------------------
// Filling from a cmap subtable's mapping list
// ---------------------------------------------------------------------------

int uclCmapFill(UCL *pucl, const CodeGIDList *pCodeGIDList, uint16_t format)
{
    if (!pucl)
        return UCL_DATA_ERROR;
    // A format with selector bytes makes this a UCLVarType list; otherwise codes are plain
    // numbers.
    UCLSize vsize = ttcmapFormatVarselBytes(format);
    if (vsize)
        uclAttrSetVarsel(pucl, ttcmapFormatCodeBytes(format), vsize);
    else
        uclAttrSetCode(pucl, UCLNumType, ttcmapFormatCodeBytes(format));
    uclAttrSetGid(pucl, UCLNumType, ttcmapFormatGidBytes(format));
    uclAttrSetFlags(pucl, 3, 1);
    // The attributes are set by now, so an empty or missing mapping list still leaves the list
    // describing its format, although the call returns an error.
    if (!pCodeGIDList || !pCodeGIDList->pCode || !pCodeGIDList->numCodes)
        return UCL_DATA_ERROR;
    if (uclResize(pucl, pCodeGIDList->numCodes))
        return UCL_OUT_OF_MEMORY;
    uclFillBegin(pucl);
    for (uint32_t i = 0; i < pCodeGIDList->numCodes; ++i) {
        UCLEntry *pe = uclFillNext(pucl);
        if (!pe)
            return UCL_OUT_OF_RANGE;
        const CodeGID &m = pCodeGIDList->pCode[i];
        // Has to agree with the vsize test above: the searches compare the key's type with ctype,
        // and entries of another type would not be found.
        if (format == 14)
            uclCodeSetNbvs(&pe->code, m.code, m.varsel);
        else
            uclCodeSetNumber(&pe->code, m.code);
        uclGidSetNumber(&pe->gid, m.gid);
    }
    uclFillEnd(pucl);
    return UCL_OK;
}

UCL *uclCmapAlloc(const CodeGIDList *pCodeGIDList, uint16_t format, int *pstatus)
{
    UCL *pucl = uclAlloc();
    int st = pucl ? uclCmapFill(pucl, pCodeGIDList, format) : UCL_OUT_OF_MEMORY;
    // An error, including the one for an empty mapping list, discards the new list, so the caller
    // gets null and finds the reason in pstatus.
    if (st)
        uclFree(&pucl);
    if (pstatus)
        *pstatus = st;
    return pucl;
}

// ---------------------------------------------------------------------------
// Filling from a character layout table
// ---------------------------------------------------------------------------

bool isHexPreferred(int32_t keyCode)
{
    // Membership is by exact key code: 3 and 5 are listed and 4 is not. uclChaFill stores the
    // answer as bit 2 of the flags.
    switch (keyCode) {
    case 3: case 5: case 6: case 7: case 8: case 9: case 10: case 11:
    case 15: case 16: case 17: case 18: case 20: case 21:
    case 30: case 31: case 32: case 33: case 35: case 39: case 40: case 41: case 65:
        return true;
    default:
        return false;
    }
}

// Column of a key, or -1.
static int32_t chaColumnOf(const CHALIST *pChaList, int32_t key)
{
    if (!pChaList || key < 0 || !pChaList->pChaColomn)
        return -1;
    // The first column with this key wins if a key occurs twice.
    for (int32_t c = 0; c < pChaList->sNoOfKeys; ++c)
        if (pChaList->pChaColomn[c].lKeyID == key)
            return c;
    return -1;
}

// Address of a present value of a column, or null. Types: 0 text, 1 short, 2 long.
static const void *getCodePtrAtIndex(const void *entries, int32_t index, int type)
{
    // Decides whether a table cell holds a value: null or empty text and negative numbers count as
    // absent. For text the result is the address of the string pointer, so callers dereference
    // once more.
    if (!entries || index < 0)
        return nullptr;
    switch (type) {
    case 0: {
        const char *const *p = static_cast<const char *const *>(entries) + index;
        return (*p && **p) ? p : nullptr;
    }
    case 1: {
        const int16_t *p = static_cast<const int16_t *>(entries) + index;
        return *p >= 0 ? p : nullptr;
    }
    default: {
        const int32_t *p = static_cast<const int32_t *>(entries) + index;
        return *p >= 0 ? p : nullptr;
    }
    }
}

// Calls func for each row in which both columns have a value, in row order. A nonzero result from
// func ends the loop and is returned; a missing column gives 0 without any call.
int chakeyloop2(const CHALIST *pChaList, int32_t key1, int32_t key2, void *cntx, chakeyloopfunc func)
{
    int32_t c1 = chaColumnOf(pChaList, key1), c2 = chaColumnOf(pChaList, key2);
    if (c1 < 0 || c2 < 0)
        return 0;
    // The value types decide how the entries are stepped through, so each column is read with the
    // type of its own key.
    int t1 = chavaltype(*pChaList, key1), t2 = chavaltype(*pChaList, key2);
    const void *e1 = pChaList->pChaColomn[c1].pEntries, *e2 = pChaList->pChaColomn[c2].pEntries;
    for (int32_t row = 0; row < pChaList->lNoOfEntries; ++row) {
        const void *v1 = getCodePtrAtIndex(e1, row, t1), *v2 = getCodePtrAtIndex(e2, row, t2);
        if (!v1 || !v2)
            continue;
        if (func) {
            int st = func(cntx, t1, v1, t2, v2);
            if (st)
                return st;
        }
    }
    return 0;
}

static int chaCountFunc(void *cntx, int, const void *, int, const void *)
{
    ++*static_cast<int32_t *>(cntx);
    return 0;
}

// Uses the same loop as the fill, so rows skipped there are left out here too, and the count
// equals the number of slots the fill takes.
int32_t chakeycount2(const CHALIST *pChaList, int32_t key1, int32_t key2)
{
    int32_t n = 0;
    chakeyloop2(pChaList, key1, key2, &n, chaCountFunc);
    return n;
}

static void chaValueInto(int type, const void *value, UCLCode *pcode, UCLGid *pgid)
{
    if (type == 0) {
        // The string pointer itself goes into the entry, so the layout table must outlive the
        // filled list.
        const char *name = *static_cast<const char *const *>(value);
        if (pcode)
            uclCodeSetName(pcode, name);
        if (pgid)
            uclGidSetName(pgid, name);
        return;
    }
    // Shorts are widened before the conversion to UCLNumber. Negative cells were already skipped
    // by the loop.
    UCLNumber n = type == 1 ? (UCLNumber)(int32_t) * static_cast<const int16_t *>(value)
                            : (UCLNumber) * static_cast<const int32_t *>(value);
    if (pcode)
        uclCodeSetNumber(pcode, n);
    if (pgid)
        uclGidSetNumber(pgid, n);
}

static int uclchafill(void *cntx, int type1, const void *value1, int type2, const void *value2)
{
    // Each call takes one slot. Running out of slots returns a nonzero status, which makes
    // chakeyloop2 stop and hand it to uclChaFill.
    UCLEntry *pe = uclFillNext(static_cast<UCL *>(cntx));
    if (!pe)
        return UCL_OUT_OF_RANGE;
    chaValueInto(type1, value1, &pe->code, nullptr);
    chaValueInto(type2, value2, nullptr, &pe->gid);
    return 0;
}

static void chaTypeAndSize(const CHALIST *pChaList, int32_t key, UCLCodeType *ptype, UCLSize *psize)
{
    // Without a table there is no value type to ask for, so the side is marked untyped with size
    // 0.
    if (!pChaList) {
        *ptype = UCLNoType;
        *psize = 0;
        return;
    }
    switch (chavaltype(*pChaList, key)) {
    case 0:
        *ptype = UCLNamType;
        *psize = 0xFFFFFFFFu;
        break;
    case 1:
        *ptype = UCLNumType;
        *psize = 2;
        break;
    default:
        *ptype = UCLNumType;
        *psize = 4;
        break;
    }
}

int uclChaFill(UCL *pucl, const CHALIST *pChaList, int32_t keyCode, int32_t keyGid)
{
    if (!pucl)
        return UCL_DATA_ERROR;
    // Drops earlier entries and attributes, so the list can be refilled and its flags start at 0.
    uclExit(pucl);
    int st = UCL_OK;
    // If either column is missing, no rows are read and the status stays UCL_OK: the result is an
    // empty list with its attributes set.
    if (chaColumnOf(pChaList, keyCode) >= 0 && chaColumnOf(pChaList, keyGid) >= 0) {
        // Counting first allows a single resize to the exact size. If 100 rows have 80 complete
        // pairs, 80 entries are made.
        int32_t n = chakeycount2(pChaList, keyCode, keyGid);
        if (uclResize(pucl, (UCLSize)n))
            return UCL_OUT_OF_MEMORY;
        uclFillBegin(pucl);
        st = chakeyloop2(pChaList, keyCode, keyGid, pucl, uclchafill);
        uclFillEnd(pucl);
    }
    UCLCodeType ct, gt;
    UCLSize cs, gs;
    chaTypeAndSize(pChaList, keyCode, &ct, &cs);
    chaTypeAndSize(pChaList, keyGid, &gt, &gs);
    uclAttrSetCode(pucl, ct, cs);
    uclAttrSetGid(pucl, gt, gs);
    uclAttrSetFlags(pucl, 1, 1);
    // Passing 0 clears the bit and 1 sets it, so the flags end as 3 for a hex-preferred key and 1
    // otherwise.
    uclAttrSetFlags(pucl, 2, isHexPreferred(keyCode) ? 1 : 0);
    return st;
}

// A table without the wanted columns still gives a list, an empty one; null is returned only if a
// status other than UCL_OK came back.
UCL *uclChaAlloc(const CHALIST *pChaList, int32_t keyCode, int32_t keyGid, int *pstatus)
{
    UCL *pucl = uclAlloc();
    int st = pucl ? uclChaFill(pucl, pChaList, keyCode, keyGid) : UCL_OUT_OF_MEMORY;
    if (st)
        uclFree(&pucl);
    if (pstatus)
        *pstatus = st;
    return pucl;
}

// ---------------------------------------------------------------------------
// Dump
// ---------------------------------------------------------------------------

static const char *uclTypeName(UCLCodeType t)
{
    // The order of the names has to follow the enum values 0 to 3, because the checked type is the
    // index.
    static const char *const names[4] = {"UCLNumType", "UCLVarType", "UCLNamType", "UCLNoType"};
    return names[validateCodeType((int)t)];
}

void uclDump(const UCL *pucl)
{
    ttMessage("begin uclDump(pucl=0x%08" PRIxPTR ")\n", (uintptr_t)pucl);
    if (pucl) {
        ttMessage("pucl->flags = 0x%08x\n", (unsigned)pucl->flags);
        ttMessage("pucl->ctype = %s\n", uclTypeName(validateCodeType(pucl->ctype)));
        ttMessage("pucl->gtype = %s\n", uclTypeName(validateGidType(pucl->gtype)));
        ttMessage("pucl->csize = %lu\n", (unsigned long)pucl->csize);
        ttMessage("pucl->vsize = %lu\n", (unsigned long)pucl->vsize);
        ttMessage("pucl->gsize = %lu\n", (unsigned long)pucl->gsize);
        ttMessage("pucl->count = %lu\n", (unsigned long)pucl->count);
        ttMessage("\n     # |  Code Type   |       Code Value       |   Gid Type   |     Gid Value\n");
        ttMessage("%s\n", std::string(85, '-').c_str());
        for (UCLSize i = 0; pucl->entries && i < pucl->count; ++i) {
            const UCLEntry &e = pucl->entries[i];
            // Fixed buffers: snprintf cuts a code name after 63 characters and a glyph name after
            // 299, so a long name shortens the row's text but doesn't overrun.
            char cv[64], gv[300];
            switch (e.code.type) {
            // Chosen by each entry's own type, not by the list's ctype, so a mixed list prints
            // correctly. Code 65 appears as "0x00000041 =    65".
            case UCLNumType:
                snprintf(cv, sizeof cv, "0x%08lx = %5lu", (unsigned long)e.code.value.nbvs.number,
                         (unsigned long)e.code.value.nbvs.number);
                break;
            case UCLVarType:
                snprintf(cv, sizeof cv, "0x%08lx, 0x%08lx", (unsigned long)e.code.value.nbvs.number,
                         (unsigned long)e.code.value.nbvs.varsel);
                break;
            case UCLNamType:
                snprintf(cv, sizeof cv, "%s", e.code.value.name ? e.code.value.name : "");
                break;
            default:
                snprintf(cv, sizeof cv, "type %d unencoded", (int)e.code.type);
                break;
            }
            uclGidPrint(gv, sizeof gv, &e.gid);
            ttMessage("%6u | %12s | %22s | %12s | %20s\n", (unsigned)i, uclTypeName(validateCodeType(e.code.type)), cv,
                   uclTypeName(validateGidType(e.gid.type)), gv);
        }
    }
    ttMessage("end uclDump(pucl=0x%08" PRIxPTR ")\n\n", (uintptr_t)pucl);
}

const char *uclStatusText(int status)
{
    // A status that has no text in the table gets the fallback, so the result can be printed
    // directly.
    const char *text = utilStatusText(UCL_STATUS_TABLE, status);
    return text ? text : "unknown status";
}
