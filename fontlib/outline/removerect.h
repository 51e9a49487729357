// Helpers of the SVG import: byte-string search in raw file text and removal
// of the frame rectangle that drawing programs put around a whole drawing.
#pragma once
#include <cstdint>

// First position p (0 <= p <= lenstring1 - lenstring2) in string1 where the
// lenstring2 bytes of string2 match; a zero byte that both strings have at
// the same place ends the match early, as a match. Null when there is none.
const char *searchstring(const char *string1, int32_t lenstring1, const char *string2,
                         int32_t lenstring2);

// Finds the first contour of exactly five points (a closed rectangle) whose
// extents equal the extents of the whole ZQ outline (0-based arrays, contours
// starting at label 12). Found: the box outputs get the outline's extents,
// the contour is removed when remove_flag is set (*zqtot lowered), result 0.
// Otherwise the box outputs stay 0 and the result is 1.
int remove_rect(int32_t *zqtot, int16_t *k, float *x, float *y, int remove_flag, float *xminbox,
                float *xmaxbox, float *yminbox, float *ymaxbox);
