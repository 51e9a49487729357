// Describe callback body shared by the counted lists of the table models:
// one nested array (number 0) whose count and data pointer live in the list.
#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>

#include "structedit.h"

// Describes (or, with STE_FL_SET, stores back) the array count/entries of
// elements of type E. A count too large for the count field is refused.
template <typename C, typename E>
ste_info *ttListInfo(C *count, E **entries, ste_finf finf, ste_fcmp fcmp, ste_fini fini, ste_info *pinfo, int fl)
{
    if (!pinfo)
        return nullptr;
    if (fl & STE_FL_INV)
        return ste_set(0, *entries, sizeof(E), finf, fcmp, fini, pinfo);
    if (fl & STE_FL_SET) {
        if ((unsigned long long)pinfo->nstruct > (unsigned long long)std::numeric_limits<C>::max())
            return nullptr;
        *count = (C)pinfo->nstruct;
        *entries = static_cast<E *>(pinfo->pstruct);
        return pinfo;
    }
    return ste_set((size_t)*count, *entries, sizeof(E), finf, fcmp, fini, pinfo);
}

// Converts a struct array status to a codec status.
inline int16_t ttSteStatus(int st)
{
    return st == STE_OK ? (int16_t)0 : st == STE_OUT_OF_MEMORY ? (int16_t)7002 : (int16_t)7006;
}
