// The Unihan database: tagged properties of CJK code points, read from the
// published tab-separated text form or from the binary "UHDB" form.
#pragma once
#include <cstdint>
#include <cstdio>

#include "stringlist.h"

struct FIELD {
    char *field_tag;
    char *field_value;
};

struct UNICODE_INFO {
    int32_t unicode;
    int32_t num_fields;
    FIELD *field;
};

// One database. Zero-fill a new one; unihan_free releases what it holds, the
// record itself belongs to its owner (unihan_readbinary allocates it with
// malloc, so the owner frees it with free).
struct UNIHAN_INFO {
    int32_t num_unicodes;
    UNICODE_INFO *ui;
    void *index; // lookup index of the text reader; owned, rebuilt on demand
};

struct UNIHAN_KEYWORDS {
    int32_t numeric_val;
    const char *unihan_keyword;
    const char *status;
    const char *category;
    const char *delimiter;
    const char *syntax;
    const char *short_description;
};

struct TAG_STAT {
    const char *tag;
    int32_t how_often;
};

#define UNIHAN_NUM_KEYWORDS 91
#define UNIHAN_MAGIC 0x55484442u
#define UNIHAN_VERSION 1
extern const UNIHAN_KEYWORDS ukw[UNIHAN_NUM_KEYWORDS];

UNIHAN_INFO *unihan_readbinary(const char *filename);
UNIHAN_INFO *unihanreadbinary_(const char *filename);
int unihan_read_ascii(const char *filename, UNIHAN_INFO *unihan);
int unihan_insert(UNIHAN_INFO *unihan, int32_t unicode, const char *fieldtag, const char *value);
void unihan_free(UNIHAN_INFO *unihan);

int unihan_binarize(UNIHAN_INFO *unihan, const char *filename);
int print_unihan(UNIHAN_INFO *unihan, const char *filename);

STRING_PAIR_LIST *unihan_list(UNIHAN_INFO *unihan, int32_t unicode);
int unihan_irg(UNIHAN_INFO *unihan, int32_t unicode, int32_t *GSource, int32_t *HSource, int32_t *JSource,
               int32_t *KPSource, int32_t *KSource, int32_t *TSource, int32_t *USource, int32_t *VSource);
// Listing of one code point for the numeric routines.
int unihanlist_(UNIHAN_INFO **ppunihan, int32_t *unicode);
const char *list_unicode_tag_pair(UNIHAN_INFO *unihan, int32_t unicode, const char *tag);
int list_unicode_with_tag(UNIHAN_INFO *unihan, const char *tag, int32_t *codes, int32_t maxvals, int32_t *num_found);
int list_unicode_with_radical(UNIHAN_INFO *unihan, int32_t iradical, int32_t *codes, int32_t *num_add_strokes,
                              int32_t maxvals, int32_t *num_found);
void list_all_tags(UNIHAN_INFO *unihan);
void list_all_tags_detailed(UNIHAN_INFO *unihan);
void unihan_sort(UNIHAN_INFO *unihan);

int32_t keyword2numval(const char *keyword);
const char *numval2keyword(unsigned short numval);
int numval2rest(unsigned short numval, const char **keyword, const char **status, const char **category,
                const char **delimiter, const char **syntax, const char **short_description);

int writebuffer(FILE *fp, const unsigned char *buf, int32_t len);
int uicompare(const void *a, const void *b);
int tagstat_compare(const void *a, const void *b);
int charcompare(const void *a, const void *b);
