// Code lists: counted lists of (character code, glyph id) pairs, the form in
// which encodings are passed around. Codes are numbers, numbers with a
// variation selector, or names; glyph ids are numbers or names. Names are
// never copied: a list holds the caller's pointers.
#pragma once
#include <cstddef>
#include <cstdint>

#include "util_status.h"

struct CodeGIDList;
struct CHALIST;
struct StructEditInfo;

typedef uint32_t UCLSize;
typedef uint32_t UCLNumber;
typedef const char *UCLName;

enum UCLCodeType { UCLNumType = 0, UCLVarType = 1, UCLNamType = 2, UCLNoType = 3 };

// Statuses with their texts (uclStatusText).
#define UCL_STATUS_LIST(X)                                            \
    X(UCL_OK, 0, "no error")                                          \
    X(UCL_OUT_OF_MEMORY, 1, "out of memory")                          \
    X(UCL_OUT_OF_RANGE, 2, "a code or glyph beyond the list's sizes") \
    X(UCL_DATA_ERROR, 3, "bad list data")
enum UCLStatus { UCL_STATUS_LIST(UTIL_STATUS_ENUMERATOR) };
inline constexpr UtilStatusEntry UCL_STATUS_TABLE[] = {UCL_STATUS_LIST(UTIL_STATUS_ENTRY)};
// A short text for a status above.
const char *uclStatusText(int status);

struct UCLCode {
    UCLCodeType type;
    union {
        struct {
            UCLNumber number;
            UCLNumber varsel;
        } nbvs;
        UCLName name;
    } value;
};

struct UCLGid {
    UCLCodeType type;
    union {
        UCLNumber number;
        UCLName name;
    } value;
};

struct UCLEntry {
    UCLCode code;
    UCLGid gid;
};

struct UCL {
    int flags;          // 1: filled from a source; 2: codes best shown in hexadecimal
    UCLCodeType ctype;
    UCLCodeType gtype;
    UCLSize csize;      // bytes of a code in the source; all ones for names
    UCLSize vsize;      // bytes of a variation selector; 0 without
    UCLSize gsize;      // bytes of a glyph id
    UCLSize index;      // fill position
    UCLSize count;
    UCLEntry *entries;
};

const UCLSize UCL_NOT_FOUND = 0xFFFFFFFFu;

// Struct-array callbacks.
StructEditInfo *UCL_info(void *pstruct, size_t index, StructEditInfo *pinfo, int fl);
StructEditInfo *UCL_gid_info(void *pstruct, size_t index, StructEditInfo *pinfo, int fl);
void UCL_init(void *pstruct, int fl);
void UCLEntry_init(void *pstruct, int fl);
int UCLEntry_comp(const void *p1, const void *p2);
int UCLEntry_gid_comp(const void *p1, const void *p2);

// Life cycle.
UCL *uclInit(UCL *pucl);
void uclExit(UCL *pucl);
UCL *uclAlloc();
void uclFree(UCL **ppucl);
int uclResize(UCL *pucl, UCLSize size);
int uclCopy(UCL *puclTo, const UCL *puclFrom);

// Attributes.
int uclAttrFlags(const UCL *pucl, int mask);
UCLCodeType uclAttrCodeType(const UCL *pucl);
UCLCodeType uclAttrGidType(const UCL *pucl);
UCLSize uclAttrCodeSize(const UCL *pucl);
UCLSize uclAttrVarselSize(const UCL *pucl);
UCLSize uclAttrGidSize(const UCL *pucl);
void uclAttrSetFlags(UCL *pucl, int flags, int set);
void uclAttrSetCode(UCL *pucl, UCLCodeType type, UCLSize size);
void uclAttrSetVarsel(UCL *pucl, UCLSize csize, UCLSize vsize);
void uclAttrSetGid(UCL *pucl, UCLCodeType type, UCLSize size);

// Entries, codes and glyph ids.
UCLSize uclNumEntries(const UCL *pucl);
UCLEntry *uclIndexEntry(const UCL *pucl, UCLSize index);
UCLCode *uclIndexCode(const UCL *pucl, UCLSize index);
UCLGid *uclIndexGid(const UCL *pucl, UCLSize index);
UCLCode *uclEntryCode(UCLEntry *pentry);
UCLGid *uclEntryGid(UCLEntry *pentry);
UCLEntry *uclEntrySetCode(UCLEntry *pentry, const UCLCode *pcode);
UCLEntry *uclEntrySetGid(UCLEntry *pentry, const UCLGid *pgid);
UCLCodeType uclCodeType(const UCLCode *pcode);
UCLCodeType uclGidType(const UCLGid *pgid);
UCLNumber uclCodeNumber(const UCLCode *pcode);
UCLNumber uclCodeVarsel(const UCLCode *pcode);
UCLName uclCodeName(const UCLCode *pcode);
UCLName uclGidName(const UCLGid *pgid);
UCLNumber uclGidNumber(const UCLGid *pgid);
bool uclTypeIsNum(UCLCodeType type);
UCLCode *uclCodeSetNumber(UCLCode *pcode, UCLNumber n);
UCLCode *uclCodeSetNbvs(UCLCode *pcode, UCLNumber n, UCLNumber vs);
UCLCode *uclCodeSetName(UCLCode *pcode, UCLName name);
UCLCode *uclCodeInit(UCLCode *pcode, UCLCodeType type);
UCLGid *uclGidSetNumber(UCLGid *pgid, UCLNumber n);
UCLGid *uclGidSetName(UCLGid *pgid, UCLName name);
UCLGid *uclGidInit(UCLGid *pgid, UCLCodeType type);
char *uclGidPrint(char *str, size_t size, const UCLGid *pgid);
UCLCodeType validateCodeType(int t);
UCLCodeType validateGidType(int t);

// Comparisons (below, equal to or above zero).
int uclCodeTypeCompare(const UCLCode *p1, const UCLCode *p2);
int uclGidTypeCompare(const UCLGid *p1, const UCLGid *p2);
int uclCodeCompare(const UCLCode *p1, const UCLCode *p2);
int uclVarselCompare(const UCLCode *p1, const UCLCode *p2);
int uclCodeVarselCompare(const UCLCode *p1, const UCLCode *p2);
int uclGidCompare(const UCLGid *p1, const UCLGid *p2);
int uclEntryCodeCompare(const void *p1, const void *p2);
int uclEntryGidCompare(const void *p1, const void *p2);

// Searches: an index, or UCL_NOT_FOUND.
UCLSize uclFindCode(const UCL *pucl, const UCLCode *pcode);
UCLSize uclFindCodeB(const UCL *pucl, const UCLCode *pcode);
UCLSize uclFindCodePN(const UCL *pucl, const UCLCode *pcode, UCLSize *piprev, UCLSize *pinext);
UCLSize uclFindVarsel(const UCL *pucl, const UCLCode *pcode);
UCLSize uclFindCodeVarsel(const UCL *pucl, const UCLCode *pcode);
UCLSize uclFindGid(const UCL *pucl, const UCLGid *pgid, UCLSize istart);
UCLSize uclFindGidB(const UCL *pucl, const UCLGid *pgid, UCLSize istart);
UCLSize uclFindCodeGid(const UCL *pucl, const UCLCode *pcode, const UCLGid *pgid);
UCLSize uclFindVarselGid(const UCL *pucl, const UCLCode *pcode, const UCLGid *pgid);
UCLSize uclFindCodeVarselGid(const UCL *pucl, const UCLCode *pcode, const UCLGid *pgid);

// Fill protocol.
void uclFillBegin(UCL *pucl);
int uclFillBeginS(UCL *pucl, UCLSize size);
UCLEntry *uclFillNext(UCL *pucl);
UCL *uclFillEnd(UCL *pucl);

// Sorting: mode 2 glyph-id order, otherwise code order; mode 1 also removes
// repeated entries.
void uclSort(UCL *pucl, int mode);

// Filling from a character layout table and from a cmap subtable's list.
int uclChaFill(UCL *pucl, const CHALIST *pChaList, int32_t keyCode, int32_t keyGid);
UCL *uclChaAlloc(const CHALIST *pChaList, int32_t keyCode, int32_t keyGid, int *pstatus);
int uclCmapFill(UCL *pucl, const CodeGIDList *pCodeGIDList, uint16_t format);
UCL *uclCmapAlloc(const CodeGIDList *pCodeGIDList, uint16_t format, int *pstatus);

typedef int (*chakeyloopfunc)(void *cntx, int type1, const void *value1, int type2, const void *value2);
int chakeyloop2(const CHALIST *pChaList, int32_t key1, int32_t key2, void *cntx, chakeyloopfunc func);
int32_t chakeycount2(const CHALIST *pChaList, int32_t key1, int32_t key2);
bool isHexPreferred(int32_t keyCode);

void uclDump(const UCL *pucl);
