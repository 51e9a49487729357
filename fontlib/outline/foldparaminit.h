// Parameters of the mirror-and-fold and shape-construction tools.
#pragma once

#include <cstdint>

// Plain parameter records for two outline tools, each paired with an init function that writes
// defaults into the caller's storage; both enums are fixed at 32 bits.
enum FoldMode : int32_t {
    FoldModeNone = 0,
    FoldModeMirrorLeftRight = 1,
    FoldModeMirrorTopBottom = 2,
    FoldModeMirrorTopLeftBottomRight = 3,
    FoldModeFoldBottomToTop = 4,
    FoldModeFoldLeftToRight = 5,
    FoldModeFoldTopToBottom = 6,
    FoldModeFoldRightToLeft = 7,
    FoldModeFoldQuadrantI = 8,
    FoldModeFoldQuadrantII = 9,
    FoldModeFoldQuadrantIII = 10,
    FoldModeFoldQuadrantIV = 11
};

struct FoldParam {
    int32_t mode;  // a FoldMode
};

enum ConstructShape : int32_t {
    ConstructShapeNone = 0,
    ConstructShapeTriangle = 1,
    ConstructShapeRectangle = 2,
    ConstructShapePolygon = 3,
    ConstructShapeStar = 4,
    ConstructShapeCircle = 5,
    ConstructShapeEllipse = 6
};

struct ConstructParam {
    ConstructShape shape;
    int32_t npoly;
    int32_t nstar;
    float xstart, ystart;
    float xend, yend;
    int32_t x_equal_y;
};

// Null is ignored; otherwise the mode becomes FoldModeMirrorLeftRight, so a zero-filled record
// (FoldModeNone) is not the default.
void FoldParamInit(FoldParam *p);
// Null is ignored here too; start and end both become (0, 0), a rectangle without extent.
void ConstructParamInit(ConstructParam *p);
