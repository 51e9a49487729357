// Guideline sets of a glyph: font-wide horizontal lines, display and grid
// settings, and the character guidelines (horizontal, vertical, diagonal and
// parabolic) with distances, nearest lines, intersections and snapping.
#pragma once
#include <cstdint>

#include "structedit.h"

// The non-zero kinds are separate bits, so UCGL_HORI | UCGL_VERT is 3 and cannot be mistaken for
// UCGL_DIAG, 4. A further kind would have to take 16 to keep this property.
enum { UCGL_NONE = 0, UCGL_HORI = 1, UCGL_VERT = 2, UCGL_DIAG = 4, UCGL_PARA = 8 };

enum {
    ZYNGL_ADJUST_NONE = 0,
    ZYNGL_ADJUST_HORIZONTAL = 1,
    ZYNGL_ADJUST_VERTICAL = 2,
    ZYNGL_ADJUST_ORTHOGONAL = 3,
    ZYNGL_ADJUST_INTERSECTION = 4
};

// The largest int32_t value, which the integer fields hold exactly. A float cannot: the value
// rounds to 2147483648, one past the int32_t range, so it must not be converted back from a float.
#define ZYNGL_UNSET 2147483647
#define ZYNGL_MAX_INTERSECTIONS 500

struct DiagLine {
    float x, y; // a point of the line
    // Angles that differ by pi describe the same line, and so does any other x, y along it, so
    // equal lines need not have equal fields.
    double w;   // direction angle in radians
};

struct ParaLine {
    float x0, y0, s0, c0; // end point 0 with sine and cosine of its tangent
    float x1, y1, s1, c1; // end point 1 likewise
};

// The type says which union member is valid. The members share their storage, so writing one
// overwrites the others. Comparing two records bytewise would also compare padding and the bytes
// that the current kind does not use.
struct CharLine {
    int32_t type;
    union {
        float hori;
        float vert;
        DiagLine diag;
        ParaLine para;
    } line;
};

struct CharLineList {
    uint32_t count;
    CharLine *entries;
};

struct HorLines {
    int32_t horlines[8];
};

struct VertLines {
    int32_t DispLsb, DispRsb, DispXmin, DispXmax, DispCenter, DispCenterWidth;
    int32_t lines[8];
    int32_t DispEmsquare, DispFrame, EmsquareSize, EmsquareOffsetY, FrameSize;
    float ItalicAngle;
};

struct GridData {
    int32_t grid_method, x_dist, y_dist, x_num, y_num, origin_x, inside_em_only;
};
typedef GridData grid_data;

// A plain assignment copies the first three members by value but only the pointer of
// clines.entries, so both sets would then refer to the same array of lines.
struct ZynGuidelines {
    HorLines hlines;
    VertLines vlines;
    grid_data griddata;
    CharLineList clines;
};

struct ZynGlAdjustParam {
    int32_t flags;
    int32_t include_hor_font_guidelines;
    int32_t selection_mode;
    float x_mouse_click, y_mouse_click;
};

// The two coordinate arrays run in parallel: a point is the x and the y at the same index, so any
// reordering has to move both.
struct ZynGlSupInfo {
    int32_t num_gl_intersections;
    int32_t max_gl_intersections;
    float *x_gl_intersections;
    float *y_gl_intersections;
};

// The set.
void zynguidelines_init(ZynGuidelines *p);
void zynguidelines_exit(ZynGuidelines *p);
void zynguidelines_clearCharLines(ZynGuidelines *p);
int zynguidelines_copyCharLines(ZynGuidelines *pto, ZynGuidelines *pfrom);
uint32_t numofcharguidelines(const ZynGuidelines *p);
ZynGuidelines *CopyGuidelines(const ZynGuidelines *p);
void FreeGuidelines(ZynGuidelines *p);
void zynguidelines_dumpCharLines(const ZynGuidelines *p);

// Adding and removing.
int zynguidelines_addCharLine(ZynGuidelines *p, const CharLine *pcl);
int zynguidelines_addHCharLine(ZynGuidelines *p, float y);
int zynguidelines_addVCharLine(ZynGuidelines *p, float x);
// Takes two points, whereas DiagLine stores one point and an angle. The points (0, 0) and (10,
// 10), for example, correspond to a direction of pi/4.
int zynguidelines_addDCharLine(ZynGuidelines *p, float x1, float y1, float x2, float y2);
// The sine comes before the cosine for both end points, in the field order of ParaLine. All
// arguments are floats, so the compiler accepts swapped ones without a word.
int zynguidelines_addPCharLine(ZynGuidelines *p, float x1, float y1, float s1, float c1, float x2, float y2,
                               float s2, float c2);
int zynguidelines_removeCharLine(ZynGuidelines *p, float x, float y);
int zynguidelines_removeCharLineByIndex(ZynGuidelines *p, int32_t index);
int32_t copy_single_guideline(ZynGuidelines *p, float xold, float yold, float xnew, float ynew);
void charlineinit(CharLine *pcl);
ste_info *CharLineList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
int CharLine_comp(const void *a, const void *b);

// Geometry.
float CharLineDistance(const CharLine *pcl, float x, float y, int32_t measure_direction, float *x_on_gl,
                       float *y_on_gl);
float diagdist(const DiagLine *pdiag, float x1, float y1, float *pc, float *ps, float *xproj, float *yproj);
float paradist(const ParaLine *ppara, float xx, float yy, float *x_on_gl, float *y_on_gl);
int32_t zynguidelines_nearestCharLine(const ZynGuidelines *p, float x, float y, float *pdist);
int32_t zynguidelines_nearestCharLineOfType(const ZynGuidelines *p, const ZynGlAdjustParam *par, float x, float y,
                                            int32_t type, float *x_on_gl, float *y_on_gl, float *pdist);
int32_t two_points_on_nearest_guideline(const ZynGuidelines *p, float x, float y, float *x1_on_gl,
                                        float *y1_on_gl, float *x2_on_gl, float *y2_on_gl);
int guidelineintersections(const ZynGuidelines *p, float *xinter, float *yinter, int32_t maxinter,
                           int32_t *numinter);

// Snapping.
void zyngladjustparam_init(ZynGlAdjustParam *p);
ZynGlSupInfo *zynguidelines_calcSupInfo(ZynGuidelines *pgl, const ZynGlAdjustParam *par);
void zynguidelines_freeSupInfo(ZynGlSupInfo **ppsup);
int zynguidelines_adjust(float *px, float *py, const ZynGuidelines *pgl, const ZynGlAdjustParam *par,
                         ZynGlSupInfo *psup);
