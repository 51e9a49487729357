// Circle and ellipse contours of the shape constructor.
#include "zqgeometry.h"

extern "C" {

// Writes a circle or an ellipse as one closed cubic Bezier contour by scaling a fixed table of
// unit points about the centre. The caller's arrays need room for 13 points for the circle and 25
// for the ellipse; sizes are not checked.
int32_t lgbkre(float xcen, float ycen, float radius, int16_t *k, float *x, float *y,
               int32_t *zqtot)
{
    static const float cx[12] = {0, 0.5522f, 1, 1, 1, 0.5522f, 0, -0.5522f, -1, -1, -1, -0.5522f};
    static const float cy[12] = {1, 1, 0.5522f, 0, -0.5522f, -1, -1, -1, -0.5522f, 0, 0.5522f, 1};
    for (int32_t n = 0; n < 13; ++n) {
        // Point 12 wraps to entry 0, so the contour closes exactly: centre (100, 100) and radius
        // 50 put both at (100, 150).
        const int32_t m = n % 12;
        k[n] = n == 0 ? 12 : (n % 3 == 0 ? 15 : 14);
        x[n] = xcen + cx[m] * radius;
        y[n] = ycen + cy[m] * radius;
    }
    *zqtot = 13;
    return 0;
}

int32_t lgbell(float xcen, float ycen, float width, float height, int16_t *k, float *x, float *y,
               int32_t *zqtot)
{
    static const float ex[25] = {0,       0.3839f,  0.7173f,  0.8849f,  0.9584f,  1,       1,
                                 1,       0.9584f,  0.8849f,  0.7173f,  0.3785f,  0,       -0.3839f,
                                 -0.7173f, -0.8849f, -0.9584f, -1,       -1,       -1,       -0.9584f,
                                 -0.8849f, -0.7173f, -0.3839f, 0};
    static const float ey[25] = {1,       1,        0.7836f,  0.4662f,  0.327f,   0.1683f, 0,
                                 -0.1683f, -0.327f,  -0.4662f, -0.7836f, -1,       -1,      -1,
                                 -0.7836f, -0.4662f, -0.327f,  -0.1683f, 0,        0.1683f, 0.327f,
                                 0.4662f,  0.7836f,  1,        1};
    // The tables describe a wide shape; otherwise, equal sides included, x and y change roles.
    // width and height reach from the centre to the edge, so width 50 spans 100.
    const bool wide = width > height;
    for (int32_t n = 0; n < 25; ++n) {
        k[n] = n == 0 ? 12 : (n % 3 == 0 ? 15 : 14);
        x[n] = xcen + (wide ? ex[n] : ey[n]) * width;
        y[n] = ycen + (wide ? ey[n] : ex[n]) * height;
    }
    *zqtot = 25;
    return 0;
}

}  // extern "C"
