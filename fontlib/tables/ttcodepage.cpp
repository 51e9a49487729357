// The code page reference table of the OS/2 coverage check.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ttcodepages.h"
#include "ttmessage.h"
#include "ttos2.h"
#include "zynmalloc.h"

int longcompare(const void *a, const void *b)
{
    int32_t x = *(const int32_t *)a, y = *(const int32_t *)b;
    if (x == y && x != 0)
        ttMessage("longcompare: Double value dec %d hex %x\n", (int)x, (unsigned)x);
    return x > y ? 1 : (x < y ? -1 : 0);
}

int longsearchcompare(const void *a, const void *b)
{
    int32_t x = *(const int32_t *)a, y = *(const int32_t *)b;
    return x > y ? 1 : (x < y ? -1 : 0);
}

CodePageRanges *init_codepageranges()
{
    CodePageRanges *cpr = (CodePageRanges *)zynmalloc(sizeof(CodePageRanges));
    if (!cpr)
        return nullptr;
    cpr->codepage = (CodePage *)zynmalloc(64 * sizeof(CodePage));
    if (!cpr->codepage) {
        fifa(&cpr);
        return nullptr;
    }
    cpr->NumOfCodePages = 64;
    for (int i = 0; i < TT_NUM_CODEPAGE_DATA; i++) {
        const TTCodePageData &d = ttcodepage_data[i];
        CodePage &e = cpr->codepage[d.bit];
        e.Unicodes = (int32_t *)zynmalloc(sizeof(int32_t) * (size_t)d.count);
        e.CodePageName = (char *)zynmalloc(strlen(d.name) + 1);
        if (!e.Unicodes || !e.CodePageName) {
            fifa(&e.Unicodes);
            fifa(&e.CodePageName);
            break;  // hand back the entries filled so far
        }
        memcpy(e.Unicodes, d.codes, sizeof(int32_t) * (size_t)d.count);
        qsort(e.Unicodes, (size_t)d.count, sizeof(int32_t), longcompare);
        strcpy(e.CodePageName, d.name);
        e.NumOfUnicodes = d.count;
        e.percentage_coverage = d.threshold;
    }
    return cpr;
}

// Releases the whole table: every entry's name and list, the entries and the
// table itself (the coverage check builds and frees one per call).
void free_codepageranges(CodePageRanges *cpr)
{
    if (!cpr)
        return;
    if (cpr->codepage) {
        for (int32_t i = 0; i < cpr->NumOfCodePages && i < 64; i++) {
            fifa(&cpr->codepage[i].Unicodes);
            fifa(&cpr->codepage[i].CodePageName);
            cpr->codepage[i].NumOfUnicodes = 0;
        }
        fifa(&cpr->codepage);
    }
    free(cpr);
}
