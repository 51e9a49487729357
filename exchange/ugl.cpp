/*
 * Fits an inclusive index range to a list's length.
 */
#include "ugl.h"

int32_t uglValidateRange(int32_t count, int32_t &first, int32_t &last)
{
    if (count <= 0 || first < 0 || first >= count || last < first) {
        first = -1;
        last = 0;
        return 0;
    }
    // Count 5 with 3 to 9 gives last 4 and returns 2.
    if (last >= count)
        last = count - 1;
    return last - first + 1;
}
