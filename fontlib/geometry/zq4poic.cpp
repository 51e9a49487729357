// 0-based contour queries over the contour header.
#include "zqkern.h"

extern "C" {

integer zq4poic(shortint *khead, integer icon, integer *idreh, integer *ilage, integer *koanf,
                integer *koend)
{
    // Contour numbers and point positions are 1-based inside; *koanf and *koend stay unwritten on
    // a nonzero status.
    integer ic = icon + 1, a = 0, e = 0, st = 0;
    zq4poi_(khead, &ic, idreh, ilage, &a, &e, &st);
    if (st == 0) {
        *koanf = a - 1;
        *koend = e - 1;
    }
    return st;
}

integer kontur(integer p, integer *ikopu, integer koanz)
{
    // The end points must ascend, or the first hit is wrong.
    for (integer i = 0; i < koanz; ++i)
        if (ikopu[i] >= p) return i + 1;
    return 0;
}

}  // extern "C"
