// Generic growable arrays of fixed-length records.
//
// A descriptor (ste_info) is a view of an array whose count and data pointer
// live in an owner; three callbacks of the record type tell which nested
// arrays a record holds (describe), how records order (compare) and how a
// fresh record is set up and torn down (init). On these the operations below
// build allocation, deep release, deep copy, range insertion and removal, a
// flat byte form, sorting, searching and duplicate removal, also on nested
// arrays reached through their owning record.
#pragma once
#include <cstddef>
#include <cstdint>

#include "util_status.h"

struct StructEditInfo;
typedef StructEditInfo ste_info;

// Describe callback: fills or stores the nested array number `index` of the
// record; returns pinfo, or null when the record has no such nested array.
typedef ste_info *(*ste_finf)(void *pstruct, size_t index, ste_info *pinfo, int fl);
// Compare callback (qsort/bsearch convention; in a search the key comes first).
typedef int (*ste_fcmp)(const void *a, const void *b);
// Init callback: STE_FL_INI on a freshly zeroed record, STE_FL_EXI before release.
typedef void (*ste_fini)(void *pstruct, int fl);

struct StructEditInfo {
    size_t nstruct;   // number of records
    void *pstruct;    // first record, null without storage
    size_t lstruct;   // bytes per record
    ste_finf finfo;   // describe callback or null
    ste_fcmp fcomp;   // compare callback or null
    ste_fini finit;   // init callback or null
};

enum {
    STE_FL_SUB = 0,
    STE_FL_GET = 0,
    STE_FL_INI = 0,
    STE_FL_EXI = 1,
    STE_FL_SET = 1,
    STE_FL_ALL = 2,
    STE_FL_INV = 4
};

// Statuses with their texts (ste_status_text).
#define STE_STATUS_LIST(X)                                      \
    X(STE_OK, 0, "no error")                                    \
    X(STE_END_SUB, 1, "no more nested arrays")                  \
    X(STE_NO_PLTO_ERR, 2, "no target")                          \
    X(STE_NO_PLFROM_ERR, 3, "no source")                        \
    X(STE_NO_PSTRUCT_ERR, 4, "no records")                      \
    X(STE_NO_SUB_ERR, 5, "no such nested array")                \
    X(STE_NO_MATCH_ERR, 6, "no matching record")                \
    X(STE_EOF_PTO_ERR, 7, "the target is too small")            \
    X(STE_EOF_PFROM_ERR, 8, "the packed records end too early") \
    X(STE_SET_INFO_ERR, 9, "a record cannot be set up")         \
    X(STE_OUT_OF_RANGE, 10, "index out of range")               \
    X(STE_OUT_OF_MEMORY, 11, "out of memory")
enum { STE_STATUS_LIST(UTIL_STATUS_ENUMERATOR) };
inline constexpr UtilStatusEntry STE_STATUS_TABLE[] = {STE_STATUS_LIST(UTIL_STATUS_ENTRY)};

// A short text for a status above ("out of memory" for 11).
const char *ste_status_text(int status);

// Comparison context published by the last sort or search.
extern const void *StructEditSortContext;

// Descriptor setters; each returns pinfo (null for null).
ste_info *ste_set(size_t n, void *p, size_t l, ste_finf finf, ste_fcmp fcmp, ste_fini fini, ste_info *pinfo);
ste_info *ste_set_type(size_t l, ste_finf finf, ste_fcmp fcmp, ste_fini fini, ste_info *pinfo);
ste_info *ste_set_instance(size_t n, void *p, ste_info *pinfo);
ste_info *ste_set_edit(ste_fcmp fcmp, ste_fini fini, ste_info *pinfo);
ste_info *ste_set_0(ste_info *pinfo);

// Records and ranges. A count >= 0 means "insert that many at index", a
// negative count names -count existing records from index.
void *ste_pstruct(const ste_info *pinfo, size_t index);
void ste_check_range(const ste_info *pinfo, size_t *pindex, ptrdiff_t *pcount);
ste_info *ste_set_range(const ste_info *pinfo, size_t index, ptrdiff_t count, ste_info *presult);
int ste_resize_range(ste_info *pinfo, size_t index, ptrdiff_t count);
void ste_free_range(ste_info *pinfo, size_t index, size_t count);
int ste_remove_range(ste_info *pinfo, size_t index, size_t count);

// Whole arrays.
void ste_init(ste_info *pinfo);
void ste_exit(ste_info *pinfo);
int ste_alloc(ste_info *pinfo);
void ste_free(ste_info *pinfo, int fl);
int ste_copy(ste_info *pto, const ste_info *pfrom, int fl);

// Flat form: records as they lie in memory, then per record and nested array
// a 4-byte host-order count followed by the nested array's flat form.
int ste_deflate(void *pto, size_t *plto, const ste_info *pfrom);
int ste_inflate(ste_info *pto, const void *pfrom, size_t *plfrom);
int ste_deflate_range(void *pto, size_t *plto, const ste_info *pfrom, size_t index, size_t count);
int ste_inflate_range(ste_info *pto, const void *pfrom, size_t *plfrom, size_t index);
// One count word: *ppos null counts only; *plremain is the space left.
int ste_deflate_size(uint8_t **ppos, size_t *plremain, uint32_t count);
int ste_inflate_size(const uint8_t **ppos, size_t *plremain, uint32_t *pcount);

// Sorting and searching; each publishes ctx as the comparison context first.
int ste_sort(ste_info *pinfo, const void *ctx);
void *ste_lsearch(const ste_info *pinfo, size_t istart, const void *key, const void *ctx);
void *ste_bsearch(const ste_info *pinfo, const void *key, const void *ctx);
int ste_remove_multi(ste_info *pinfo, const void *ctx);
void ste_set_comp_ctx(const void *ctx);
const void *ste_comp_ctx();

// Nested arrays through their owning record and its describe callback.
size_t ste_nstruct_sub(void *pstruct, size_t isub, ste_finf finfo);
int ste_remove_range_sub(void *pstruct, size_t isub, ste_finf finfo, size_t index, size_t count);
int ste_deflate_range_sub(void *pto, size_t *plto, void *pstruct, size_t isub, ste_finf finfo, size_t index,
                          size_t count);
int ste_inflate_range_sub(void *pstruct, size_t isub, ste_finf finfo, const void *pfrom, size_t *plfrom,
                          size_t index);
int ste_sort_sub(void *pstruct, size_t isub, ste_finf finfo, const void *ctx);
void *ste_lsearch_sub(void *pstruct, size_t isub, ste_finf finfo, size_t istart, const void *key, const void *ctx);
void *ste_bsearch_sub(void *pstruct, size_t isub, ste_finf finfo, const void *key, const void *ctx);
int ste_remove_multi_sub(void *pstruct, size_t isub, ste_finf finfo, const void *ctx);
int ste_create_initial_sub(void *pstruct, size_t isub, ste_finf finfo);
int ste_resize_sub(void *pstruct, size_t isub, ste_finf finfo, size_t size);
int ste_push_sub(void *pstruct, size_t isub, ste_finf finfo, const void *psub);
int ste_pop_sub(void *pstruct, size_t isub, ste_finf finfo);

// A record that is one `char *` field, its string a nested array of chars
// (terminating zero included).
void ste_char_init(void *pstruct, int fl);
ste_info *ste_cstring_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
int ste_cstring_comp(const void *a, const void *b);
