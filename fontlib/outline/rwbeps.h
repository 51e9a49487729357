// EPS export and import of one glyph outline: a single-page Encapsulated
// PostScript file that fills the glyph's contours in black (a body height
// of 150 mm, 1/100 mm per unit of a 15000-unit body), and an EPS file read
// back into a new cubic Bezier (BE) outline buffer through the EPS import
// driver.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "lib_save.h"
#include "rwbdata.h"

extern "C" {

// The writer operations eps_export drives, in this order.
struct EPSCallBacks {
    int (*begin)(void *ctx, rwb_data *prwb, const char *creator, const char *title, const char *fname);
    int (*move)(void *ctx, double x, double y);
    int (*line)(void *ctx, double x, double y);
    int (*curve)(void *ctx, double x1, double y1, double x2, double y2, double x3, double y3);
    int (*end)(void *ctx);
};

// The context of the file writers: the open output file, written beside the
// target and renamed over it when it is complete (LIB_Save_File).
struct EPSFile {
    FILE *fp = nullptr;
    std::unique_ptr<LIB_Save_File> out;
};

// The file writers (eps_begin, eps_move, eps_line, eps_curve, eps_end), their
// context an EPSFile.
extern EPSCallBacks epsFileCallBacks;

enum {
    RWBSEXP_EPS_OPEN_ERR = 100,  // the file cannot be opened for writing
    RWBSEXP_EPS_CLOSE_ERR = 101, // closing (or putting the file in place) failed
    RWBSEXP_EPS_PATH_ERR = 102,  // written, but an off-curve point did not start a cubic
    RWBSEXP_EPS_RANGE_ERR = 103  // not written: a coordinate is not finite
};

// Writes the outline, converted to BE, oriented and ordered by nesting and
// scaled to a 150 mm body with the glyph origin at the PostScript origin:
// 0, 100, 101, 102, 103 (a coordinate that is not finite, before anything
// is written) or the status of a failed conversion step. The caller's
// outline is not changed.
int rwb_export_eps(rwb_data *prwb, const char *creator, const char *title, const char *fname);
// Walks the points (12 move, 13 and 15 line, 14 14 13|15 curve) through the
// operations: begin's status, else end's, else 102 after a lone control
// point (written as a line), else 0.
int eps_export(void *ctx, EPSCallBacks *pcb, rwb_data *prwb, const char *creator, const char *title,
               const char *fname);
int eps_begin(void *ctx, rwb_data *prwb, const char *creator, const char *title, const char *fname);
int eps_move(void *ctx, double x, double y);
int eps_line(void *ctx, double x, double y);
int eps_curve(void *ctx, double x1, double y1, double x2, double y2, double x3, double y3);
int eps_end(void *ctx);

// A new BE buffer holding the file's painted paths (each contour closed by
// a copy of its start point, the box moved to start at 0, 0, both side
// bearings 0, points scaled by 2540 / 72), body and total height kh. Its
// status (rwb_ista) tells success; a failure of the import driver is an
// other error (rwb_other_error gives the driver's status: 1, 17, 18, 19,
// 20 or 21; 21 also when a scaled coordinate lies beyond 32,767 units).
// Null only when the buffer cannot be allocated.
rwb_data *rwb_import_eps(const char *fname, double kh);
// The two steps of rwb_import_eps, for a caller that offers a scale between
// them. rwb_read_eps runs the file and leaves the outline in 1/100 mm
// whatever its extent (refused only when not finite); rwb_eps_reach is the
// largest coordinate it holds (0 for a refused or empty buffer), in font
// units at scale 1; rwb_fit_eps scales it by factor (about the origin) when
// every coordinate then lies within 32,767 units, else refuses it (status
// 1021, no points). Its status (that of a buffer already refused stays).
rwb_data *rwb_read_eps(const char *fname, double kh);
double rwb_eps_reach(const rwb_data *b);
int32_t rwb_fit_eps(rwb_data *b, double factor);

} // extern "C"
