// Memory shared by the CFF kit's reader and writer and their clients.
#include "cffkitshare.h"

#include <cstdlib>
#ifdef __linux__
#include <sys/mman.h>
#endif

void *ctlLargeAlloc(size_t *cap)
{
#ifdef __linux__
    const size_t huge = size_t(2) << 20;
    if (*cap >= huge) {
        const size_t m = (*cap + huge - 1) & ~(huge - 1);
        if (void *q = std::aligned_alloc(huge, m)) {
            madvise(q, m, MADV_HUGEPAGE);
            *cap = m;
            return q;
        }
    }
#endif
    return std::malloc(*cap ? *cap : 1);
}
