// Growable lists of strings and string pairs, and small helpers for the
// numeric routines: allocation wrappers, rounding, ranges, integer to text and
// packed class/version numbers.
#pragma once
#include <cstddef>
#include <cstdint>

struct STRING_LIST {
    char **stringlist;
    int32_t number_of_strings;
};

struct STRING_PAIR {
    char *s_one;
    char *s_two;
};

struct STRING_PAIR_LIST {
    STRING_PAIR *string_pair;
    int32_t number_of_string_pairs;
};

void init_string_list(STRING_LIST *p);
void init_string_pair_list(STRING_PAIR_LIST *p);
int append_string(STRING_LIST *p, const char *sappend);
char *return_string(const STRING_LIST *p, int32_t index);
int append_string_pair(STRING_PAIR_LIST *p, const char *sappend_one, const char *sappend_two);
void free_string_list(STRING_LIST *p);
void free_string_pair_list(STRING_PAIR_LIST *p);
void dump_string_pair_list(const STRING_PAIR_LIST *p);

void *fmalloc(size_t ul);
void *fcalloc(size_t n, size_t size);
void ffree(void **pp_buff);
int16_t nints(float floating_point);
int32_t zyn_nintl(float floating);
void weitet1(const float *values, int32_t count, float *minimum, float *maximum);

char *ltoa(int32_t value, char *string, int radix);
char *itoa(int16_t value, char *string, int radix);

// *lnumb = class << 16 | version; 0 when either does not fit in 16 bits.
int cvtonum_(const uint32_t *lclass, const uint32_t *lvers, uint32_t *lnumb);
int numtocv_(const uint32_t *ulnumb, uint32_t *ulclass, uint32_t *ulvers);
