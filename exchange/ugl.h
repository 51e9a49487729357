// The glyph store of a font's outline table: the ordered glyph entries of
// the table nodes of 'CFF ' and 'glyf'. For now its range helper, which the
// lists that follow the glyphs (the 'post' names) share with it.
#pragma once
#include <cstdint>

// For a non-empty list with first below count and last not below first:
// clamps last to count - 1 and returns the number of elements in the range;
// otherwise sets first to -1 and last to 0 and returns 0.
int32_t uglValidateRange(int32_t count, int32_t &first, int32_t &last);
