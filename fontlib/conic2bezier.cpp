// Quadratic and cubic outlines driven by their labels: neighbours on closed
// contours.
#include "conic2bezier.h"

#include <cstdio>

#include "zqkern.h"

extern "C" {

int32_t nextindc(int32_t koanf_c, int32_t koend_c, int32_t irich, int32_t ind)
{
    if (ind < koanf_c || ind > koend_c) {
        printf("nextind bad index %d %d %d\n", ind, koanf_c, koend_c);
        return koend_c;
    }
    if (koanf_c == koend_c) return koanf_c;
    if (irich != 1 && irich != -1) {
        printf("nextind bad function switch %d\n", irich);
        return koend_c;
    }
    // The stepping rule itself is the one of the numeric routines.
    integer a = koanf_c, e = koend_c, r = irich, i = ind, next = koend_c;
    nextind_(&a, &e, &r, &i, &next);
    return next;
}

}  // extern "C"
