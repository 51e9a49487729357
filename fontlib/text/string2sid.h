// String-to-id tables: every distinct string gets a small number (its sid),
// handed out from 1 upwards in the order strings are first added.
#pragma once
#include <cstddef>
#include <cstdint>

typedef uint32_t SISid;
#define SI_NO_SID ((SISid)0xFFFFFFFFu)

struct SIInfo {
    char *pstring; // the string inside the table's pool
    SISid sid;
};

struct SITable {
    char *pstrings;   // pool: each string with its terminating zero, in the order added
    size_t lstrings;  // allocated bytes of the pool
    size_t nstrings;  // used bytes of the pool
    SIInfo *pSIList;  // one entry per string; the first nsorted sorted by string
    SIInfo *pSIListR; // the sorted entries again, sorted by sid; null until the first sort
    size_t linfos;    // allocated entries of pSIList
    size_t ninfos;    // used entries (number of strings)
    size_t nsorted;   // leading entries of pSIList that are sorted
    SISid sidnext;    // sid of the next new string
    // The room behind the pool and the list: lstrings and linfos grow in
    // their fixed steps, the blocks below them by half again as much as
    // they hold, so that adding n strings moves the pool about log n times
    // instead of once every 128 bytes (65,535 glyph names moved it 5,000
    // times, each a copy of the whole pool and a walk over every entry).
    size_t capstrings; // allocated bytes of the pool's block (>= lstrings)
    size_t capinfos;   // allocated entries of pSIList's block (>= linfos)
    // A hash of the unsorted tail, so that a lookup does not compare the
    // string with each of its up to 256 entries: slots of entry index + 1
    // (0 empty), null until the first entry is added. It holds the
    // entries nsorted to nsorted + tailhashed - 1; while that is not the
    // whole tail, the tail is searched entry by entry.
    uint32_t *tailslots;
    size_t tailhashed;
    // A hash of every string (the parser looks up a CJK font's 65,535 glyph
    // names hundreds of thousands of times): slots of pool offset and sid
    // (sid SI_NO_SID: empty), twice the strings and a power of two; null
    // until the first string is added, or when it cannot be grown (the
    // lookups then go by the sorted list and the tail).
    // With the hash the list stays in the order added until a client sorts
    // it (siSort).
    struct SIHashSlot {
        uint32_t offset;
        SISid sid;
    } *hashslots;
    size_t hashcap;
};

// Returned for sids the table does not know.
extern const char siStringUndef[];

void siInit(SITable *ptab);
void siExit(SITable *ptab);
SITable *siAlloc();
void siFree(SITable **pptab);
SISid siSid(const SITable *ptab, const char *pstring);
const char *siString(const SITable *ptab, SISid sid);
SISid siAssignSid(SITable *ptab, const char *pstring);
int siCompare(const SITable *ptab, SISid sid1, SISid sid2);
void siSort(SITable *ptab);
size_t siCount(const SITable *ptab);
void siDump(const SITable *ptab);

// Internal steps, exposed for the table's tests.
int increase_SIList(SITable *ptab);
int increase_strings(SITable *ptab);
void update_SIList(SITable *ptab, uintptr_t oldpool);
int add_to_string_list(SITable *ptab, const char *pstring, SISid sid);
int compare_by_string(const void *a, const void *b);
int compare_by_sid(const void *a, const void *b);
void sort_list_by_string(SITable *ptab);
void make_list_by_sid(SITable *ptab);
