#include "stringlist.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ttmessage.h"

namespace {

char *copyString(const char *s)
{
    return strdup(s ? s : "");
}

} // namespace

void init_string_list(STRING_LIST *p)
{
    if (!p)
        return;
    p->stringlist = nullptr;
    p->number_of_strings = 0;
}

void init_string_pair_list(STRING_PAIR_LIST *p)
{
    if (!p)
        return;
    p->string_pair = nullptr;
    p->number_of_string_pairs = 0;
}

int append_string(STRING_LIST *p, const char *sappend)
{
    if (!p)
        return 1;
    char **a = static_cast<char **>(realloc(p->stringlist, (p->number_of_strings + 1) * sizeof(char *)));
    char *s = copyString(sappend);
    if (!a || !s) {
        // Out of memory: the list stays as it was.
        if (a)
            p->stringlist = a;
        free(s);
        return 1;
    }
    p->stringlist = a;
    a[p->number_of_strings++] = s;
    return 0;
}

char *return_string(const STRING_LIST *p, int32_t index)
{
    if (!p || !p->stringlist || index < 0 || index >= p->number_of_strings)
        return nullptr;
    return copyString(p->stringlist[index]);
}

int append_string_pair(STRING_PAIR_LIST *p, const char *sappend_one, const char *sappend_two)
{
    if (!p)
        return 1;
    STRING_PAIR *a =
        static_cast<STRING_PAIR *>(realloc(p->string_pair, (p->number_of_string_pairs + 1) * sizeof(STRING_PAIR)));
    char *s1 = copyString(sappend_one);
    char *s2 = copyString(sappend_two);
    if (!a || !s1 || !s2) {
        if (a)
            p->string_pair = a;
        free(s1);
        free(s2);
        return 1;
    }
    p->string_pair = a;
    a[p->number_of_string_pairs].s_one = s1;
    a[p->number_of_string_pairs].s_two = s2;
    p->number_of_string_pairs++;
    return 0;
}

void free_string_list(STRING_LIST *p)
{
    if (!p || !p->stringlist)
        return;
    for (int32_t i = 0; i < p->number_of_strings; ++i)
        free(p->stringlist[i]);
    free(p->stringlist);
    p->stringlist = nullptr;
}

void free_string_pair_list(STRING_PAIR_LIST *p)
{
    if (!p || !p->string_pair)
        return;
    for (int32_t i = 0; i < p->number_of_string_pairs; ++i) {
        free(p->string_pair[i].s_one);
        free(p->string_pair[i].s_two);
    }
    free(p->string_pair);
    p->string_pair = nullptr;
}

void dump_string_pair_list(const STRING_PAIR_LIST *p)
{
    if (!p || !p->string_pair)
        return;
    for (int32_t i = 0; i < p->number_of_string_pairs; ++i)
        ttMessage("%s <-----> %s\n", p->string_pair[i].s_one, p->string_pair[i].s_two);
}

void *fmalloc(size_t ul)
{
    return malloc(ul);
}

void *fcalloc(size_t n, size_t size)
{
    return calloc(n, size);
}

void ffree(void **pp_buff)
{
    if (pp_buff && *pp_buff) {
        free(*pp_buff);
        *pp_buff = nullptr;
    }
}

int16_t nints(float floating_point)
{
    return (int16_t)(floating_point > 0 ? floating_point + 0.5f : floating_point - 0.5f);
}

int32_t zyn_nintl(float floating)
{
    return (int32_t)(floating > 0 ? floating + 0.5f : floating - 0.5f);
}

void weitet1(const float *values, int32_t count, float *minimum, float *maximum)
{
    if (count <= 0 || !values) {
        if (minimum)
            *minimum = 0;
        if (maximum)
            *maximum = 0;
        return;
    }
    float mn = values[0], mx = values[0];
    for (int32_t i = 1; i < count; ++i) {
        if (values[i] > mx)
            mx = values[i];
        if (values[i] < mn)
            mn = values[i];
    }
    if (minimum)
        *minimum = mn;
    if (maximum)
        *maximum = mx;
}

char *ltoa(int32_t value, char *string, int radix)
{
    if (radix != 10) {
        ttMessage(" not supported radix !");
        return string;
    }
    if (string)
        sprintf(string, "%ld", (long)value);
    return string;
}

char *itoa(int16_t value, char *string, int radix)
{
    return ltoa(value, string, radix);
}

int cvtonum_(const uint32_t *lclass, const uint32_t *lvers, uint32_t *lnumb)
{
    if (*lclass > 0xFFFF || *lvers > 0xFFFF)
        *lnumb = 0;
    else
        *lnumb = *lclass * 65536u + *lvers;
    return 0;
}

int numtocv_(const uint32_t *ulnumb, uint32_t *ulclass, uint32_t *ulvers)
{
    *ulclass = *ulnumb >> 16;
    *ulvers = *ulnumb & 0xFFFF;
    return 0;
}
