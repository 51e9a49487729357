// Frame rectangle removal and byte-string search for the SVG import.
#include "removerect.h"

#include <cstring>

#include "zqkern.h"
#include "zynmalloc.h"

// Serves the SVG import with two independent routines that share no state. searchstring tries one
// start position after another, and gives null for null input or for a lenstring2 that is negative
// or longer than string1. remove_rect counts the contours, lets the kernel build a contour header
// from the outline, then walks that header for a contour whose box equals the box of the whole
// outline.
const char *searchstring(const char *string1, int32_t lenstring1, const char *string2,
                         int32_t lenstring2)
{
    if (!string1 || !string2 || lenstring2 < 0 || lenstring1 < lenstring2)
        return nullptr;
    for (int32_t p = 0; p <= lenstring1 - lenstring2; ++p) {
        int32_t i = 0;
        for (; i < lenstring2; ++i) {
            if (string1[p + i] != string2[i])
                break;
            if (string2[i] == 0)
                return string1 + p; // both end here
        }
        // With lenstring2 0 the inner loop does not run, so an empty pattern matches at string1
        // itself.
        if (i == lenstring2)
            return string1 + p;
    }
    return nullptr;
}

int remove_rect(int32_t *zqtot, int16_t *k, float *x, float *y, int remove_flag, float *xminbox,
                float *xmaxbox, float *yminbox, float *ymaxbox)
{
    *xminbox = *xmaxbox = *yminbox = *ymaxbox = 0.f;
    if (!zqtot || *zqtot <= 0 || !k || !x || !y)
        return 1;
    int32_t ncont = 0;
    for (int32_t i = 0; i < *zqtot; ++i)
        if (k[i] == 12)
            ++ncont;
    integer lkhead = 6 * ncont + 2;
    shortint *khead = static_cast<shortint *>(zynmalloc(sizeof(shortint) * (size_t)lkhead));
    if (!khead)
        return 1;
    int result = 1;
    integer n = *zqtot, ista = 0;
    fkhzqnormal_(k, x, y, &n, khead, &lkhead, &ista);
    if (ista == 0) {
        real xmin, xmax, ymin, ymax;
        weite_(x, &n, &xmin, &xmax);
        weite_(y, &n, &ymin, &ymax);
        for (integer c = 1; c <= ncont; ++c) {
            integer idreh, ilage, koanf, koend, st = 0;
            zq4poi_(khead, &c, &idreh, &ilage, &koanf, &koend, &st);
            if (st || koend - koanf + 1 != 5 || koanf < 1 || koend > n)
                continue;
            integer cnt = 5;
            real cxmin, cxmax, cymin, cymax;
            // koanf counts from 1 and the arrays from 0, hence the - 1.
            weite_(x + koanf - 1, &cnt, &cxmin, &cxmax);
            weite_(y + koanf - 1, &cnt, &cymin, &cymax);
            // Exact comparison is enough: both boxes are taken from the same stored coordinates.
            if (cxmin != xmin || cxmax != xmax || cymin != ymin || cymax != ymax)
                continue;
            if (remove_flag) {
                // Label 0 marks the points for zombies_ to drop. The extents reported below were
                // measured before, so they still include the frame.
                for (integer i = koanf; i <= koend; ++i)
                    k[i - 1] = 0;
                zombies_(&n, k, x, y);
                *zqtot = n;
            }
            *xminbox = xmin;
            *xmaxbox = xmax;
            *yminbox = ymin;
            *ymaxbox = ymax;
            result = 0;
            break;
        }
    }
    fifa(&khead);
    return result;
}
