// Stepping on a closed contour whose last point repeats its first.
#include "zqedit.h"

extern "C" {

int nextpkt_(integer *koanf, integer *koend, integer *irich, integer *ind, integer *next)
{
    const integer a = *koanf, e = *koend, i = *ind;
    const bool inside = a < i && i < e;
    if (*irich == 1) {
        *next = inside ? i + 1 : a + 1;
    } else if (*irich == -1) {
        if (inside)
            *next = i - 1 == a ? e : i - 1;
        else
            *next = e - 1;
    }
    return 0;
}

}  // extern "C"
