// Small geometric services of outlines: circle and ellipse contours for the
// shape constructor, area moments of a whole outline (the merge centres an
// accent with them), the outline point nearest to a position, and the used
// ends of the disconnectors' string list.  0-based unless marked.
//
// Files: `zqgeometry.h`: circle and ellipse shapes (`lgbkre`), area moments of an outline
// (`geoparams`, numeric `mysrc/lgkgeo`), the nearest outline point and the disconnectors' used
// string ends (`lgeloc`).
#pragma once

#include <cstdint>

extern "C" {

// The circle of 13 points (four cubic quarters from the top, clockwise;
// labels 12, then 14 14 15) of the radius around the centre; *zqtot = 13.
int32_t lgbkre(float xcen, float ycen, float radius, int16_t *k, float *x, float *y,
               int32_t *zqtot);
// The ellipse of 25 points (eight cubics) with the horizontal and vertical
// radii; starting at the top when width > height, else transposed (starting
// at its right end).  *zqtot = 25.
int32_t lgbell(float xcen, float ycen, float width, float height, int16_t *k, float *x, float *y,
               int32_t *zqtot);

// Area a, centroid (xc, yc), principal axis angle alpha (radians) and the
// larger (riy) and smaller (rix) principal second moments of the outline's
// filled polygon (every point a vertex; holes by nesting).  0 always; when
// they cannot be computed (no rotation sense, zero area, no memory) xc, yc
// are the bounding-box centre and the rest 0.
int32_t geoparams(int32_t zqtot, int16_t *k, float *x, float *y, float *a, float *xc, float *yc,
                  float *alpha, float *riy, float *rix);
// The same with every argument by address.
int geoparams_(int32_t *zqtot, int16_t *k, float *x, float *y, float *a, float *xc, float *yc,
               float *alpha, float *riy, float *rix);
// The computation behind geoparams (1-based; head the 17-float character
// header with the point count in head(8) and the extents in head(13..16),
// kk, xx, yy work arrays of 2 * count points); ista 1 for a contour without
// rotation sense or a polygon of zero area (no results then).
int lgkgeo_(int16_t *k, float *x, float *y, int16_t *khead, float *head, int16_t *kk, float *xx,
            float *yy, float *a, float *xc, float *yc, float *alpha, float *riy, float *rix,
            int32_t *ista);

// The outline point nearest to (xpu, ypu) over all contours of the header:
// *point and *contour (0-based), 0; 1 when there is none.  On equal
// distances the later contour wins.
int32_t lgeloc_c(int16_t *khead, float *x, float *y, float xpu, float ypu, int32_t *point,
                 int32_t *contour);
// The nearest of the points from..to (the first of equal ones), its distance;
// from > to prints a line and gives -1 and 100000.
int32_t locnex_c(int32_t from, int32_t to, float *x, float *y, float xpu, float ypu, float *delta,
                 int32_t *ipu);

// Strings of the disconnectors' cross finder: start and end point of each,
// and a flag (0: both ends are used together).  A negative end is used.
enum { STRING_LISTE_MAX = 10000 };
typedef struct {
    int32_t anf[STRING_LISTE_MAX];
    int32_t end[STRING_LISTE_MAX];
    int32_t flag[STRING_LISTE_MAX];
} string_liste;
// Marks the end e of string i as used.
void fl_update(string_liste *sl, int32_t i, int32_t e);

}  // extern "C"
