// The improver's mark list: the positions and shapes its checks found, each
// stored once.  The checks (mysrc/zqimprove.h) append to it; the driver
// (outline/improver.h) hands it to the glyph tool.  No Qt.
#pragma once

#include <cstdint>

extern "C" {

// Appends the mark (fx, fy, sharp) at position *pIndex (0-based) of px, py,
// pSharp unless the arrays are full (*pIndex >= *lTotal) or an equal mark
// (same position and shape) is already there.
void MarkPoints(float *px, float *py, int32_t *pSharp, int32_t *lTotal, int32_t *pIndex,
                float fx, float fy, int32_t sharp);

}  // extern "C"
