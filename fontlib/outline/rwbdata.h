// Outline buffer: one glyph outline in memory.
//
// The buffer holds the points (16-bit labels, float x and y), a float
// character header with the metrics, a 16-bit contour header, the metrics that
// do not fit the character header, an optional hint instruction blob, an
// optional selection and a flag word whose low four bits name the outline
// kind.  Points are 0-based here; the numeric routines that receive the arrays
// index them from 1.
//
// Every operation takes the buffer first.  Operations that can fail store
// their status in the buffer's ista and return it (0 = success); accessors
// return a neutral value (0, -1 or null) for a null buffer.
//
// Files: `rwb*` outline buffer (`rwbconstruct` the shapes of the construct tool, `rwbpointedit` the
// single-point edits at a click, `rwbedit` contour and point editing: resizing with the selection
// in step, contour removal and appending, the paste of selected points, rotation senses, nesting
// order, start points; `rwbshift` the four shifts of selected points with the contour walking and
// BE section records; `rwbops.h` declares the buffer operations of the glyph tools: `rwbfold`
// mirror and fold of the selected points (the fold through `hlspieg_`, its work arrays sized by the
// selection and the boolean engine's operand limit), the guideline adjustment and the ZQ point
// markers, `rwbinterpol` the compatibility test, preparation and interpolation of two masters,
// `rwbstemadjust` the stem adjustment over the stem balancing, `rwbdigitize` the digitize tool's
// clicks).
#pragma once

#include <cstdint>

#include "util_status.h"
#include "zzi.h"

struct ZQDETAIL;

struct rwb_data {
    float *head;       // float character header, 100 entries
    int16_t *khead;    // contour header
    int32_t lkhead;    // capacity of khead in 16-bit words
    int16_t *k;        // point labels, capacity lkxy
    float *x;          // x coordinates, capacity lkxy
    float *y;          // y coordinates, capacity lkxy
    uint8_t *zzi;      // hint instruction blob or null
    int32_t *sel;      // selection (lkxy entries) or null
    int32_t lkxy;      // point capacity of k, x, y and sel
    int16_t *isc;      // scanline run transitions: the storage of x (not owned)
    int32_t lisc;      // capacity of isc, always 2 * lkxy
    int32_t *isczei;   // scanline line table: the storage of y (not owned)
    int32_t lis;       // capacity of isczei, always lkxy
    int32_t kh;        // body height; 0 or less means unset
    int32_t zynNum;    // character number; -1 means none
    int32_t zqtot;     // points in use
    double twid;       // total width (advance)
    double lsb;        // left side bearing
    double thig;       // total height
    double tsb;        // top side bearing
    double xorig;      // remembered x of the glyph origin
    double yorig;      // remembered y of the top of the total-height box
    int32_t icnt0;     // first point of the contour being drawn
    int32_t lflags;    // flag word
    int32_t ista;      // status of the last operation
};

// Outline kinds (low four bits of lflags).
constexpr int32_t RWBS_KXY_ZQ = 1;
constexpr int32_t RWBS_KXY_BE = 2;
constexpr int32_t RWBS_KXY_CN = 3;
constexpr int32_t RWBS_KXY_QQ = 4;
constexpr int32_t RWBS_KXY_SC = 5;
constexpr int32_t RWBS_KXY_FLAGS = 0x000F;
// Selection kinds.
constexpr int32_t RWBS_SEL_PNT = 0x0010;
constexpr int32_t RWBS_SEL_CNT = 0x0020;
constexpr int32_t RWBS_SEL_FLAGS = 0x00F0;
// Drawing state.
constexpr int32_t RWBS_DRAW_CHARACTER_STARTED = 0x0100;
constexpr int32_t RWBS_DRAW_CONTOUR_STARTED = 0x0200;
constexpr int32_t RWBS_DRAW_AUTOCLOSE = 0x0400;
constexpr int32_t RWBS_DRAW_FLAGS = 0x0F00;
// The outline is autohinted when it is written into a font.
constexpr int32_t RWBS_AUTOHINTING = 0x1000;

// Status codes with their texts (rwb_status_text): the buffer's own (100 and
// up) and those of the font file layers below 100 that the buffer's
// operations pass up and name.
#define RWBS_STATUS_LIST(X)                                                         \
    X(RWBS_OK, 0, "no error")                                                       \
    X(RWBS_FAILED, 1, "the operation failed")                                       \
    X(RWBS_FILE_OPEN_ERR, 2, "the file does not exist or cannot be opened")         \
    X(RWBS_FILE_FULL_ERR, 17, "the file is full")                                   \
    X(RWBS_NOT_FOUND, 18, "the character is not in the file")                       \
    X(RWBS_READ_ONLY_ERR, 22, "the file is open for reading only")                  \
    X(RWBS_NO_MEMORY, 100, "out of memory")                                         \
    X(RWBS_INVAL_ARG, 101, "an argument is invalid")                                \
    X(RWBS_NO_RWS_DATA, 102, "no font file is open")                                \
    X(RWBS_NO_RWB_DATA, 103, "no outline")                                          \
    X(RWBS_LUN_ERR, 104, "no unit number is available")                             \
    X(RWBS_FMT_ERR, 105, "unknown file kind")                                       \
    X(RWBS_MAXKXY_ERR, 106, "the point capacity is too small and may not grow")     \
    X(RWBS_MAXKHEAD_ERR, 107, "the contour capacity is too small and may not grow") \
    X(RWBS_DRAW_ERR, 108, "a drawing call came out of sequence")                    \
    X(RWBS_DEFLATE_ERR, 109, "the target of a glyph blob is too small")             \
    X(RWBS_INFLATE_ERR, 110, "a glyph blob is invalid or truncated")                \
    X(RWBS_EMPTY_CONTOUR_ERR, 111, "an empty contour")                              \
    X(RWBS_IMPLEMENTATION_ERR, 112, "not implemented for this outline kind")
RWBS_STATUS_LIST(UTIL_STATUS_CONSTANT)
inline constexpr UtilStatusEntry RWBS_STATUS_TABLE[] = {RWBS_STATUS_LIST(UTIL_STATUS_ENTRY)};
// Statuses from here up are another library's (rwb_other_error).
constexpr int32_t RWBS_MAX_ERR = 1000;

// The capacities of a buffer's arrays. A buffer gets its arrays at the size
// the first operation that needs them asks for (a copy, a load, a drawing
// grow them to the points and contours they put in), or, when it asks for
// none, room for a small glyph (RWB_DEFAULT_*), which grows with what is
// put in. The numeric routines that fill the arrays up to a capacity they
// are given were written for the work room (RWB_WORK_*): their callers grow
// a buffer to it first (rwb_reserve_work).
constexpr int32_t RWB_HEAD_SIZE = 100;
constexpr int32_t RWB_DEFAULT_LKHEAD = 6 * 8 + 2; // 8 contours
constexpr int32_t RWB_DEFAULT_LKXY = 64;
constexpr int32_t RWB_WORK_LKHEAD = 6000; // 999 contours
constexpr int32_t RWB_WORK_LKXY = 30000;

// ---------------------------------------------------------------------------
// Life cycle and capacities

rwb_data *rwb_alloc();
void rwb_free(rwb_data **pprwb);
int32_t rwb_init(rwb_data *prwb);
// Releases the arrays.
int32_t rwb_exit(rwb_data *prwb);
// Makes a buffer with arrays (no selection, no instructions) the same as a
// new one after rwb_alloc_kxyhead, keeping its arrays and their capacities,
// for the next glyph of a loop: the character header cleared, the contour
// header cleared over the words its length word (words 0 and 1) counts, at
// least 8 (or its capacity), and every other field as rwb_init leaves it.
// For a buffer whose contour header was written since its last clearing
// only by header rebuilds (rwb_update_charheader, rwb_update_contourheader)
// none of them longer than the last, whose length word is then that of the
// longest; the caller sees to it. False (buffer untouched) for a buffer
// without arrays or with a selection or instructions.
bool rwb_recycle(rwb_data *prwb);
// Allocates the first arrays (RWB_DEFAULT_*) when the buffer has none;
// clears ista first (an operation on the buffer starts so). The point
// arrays are not zeroed.
// The accessors of arrays and counts (rwb_k, rwb_x, rwb_y, rwb_head,
// rwb_khead, rwb_lkhead, rwb_zqmax, rwb_max_scanlines, rwb_max_scanleaps)
// allocate the same way but never change the status: reading a refused
// buffer's points leaves its refusal.
int32_t rwb_alloc_kxyhead(rwb_data *prwb);
// ifun bit 1: may grow, bit 2: may shrink to exactly lkxy points. A buffer
// without arrays that may grow gets them with exactly lkxy points. Points
// past the old capacity are not zeroed (a selection's flags are).
int32_t rwb_check_lkxy(rwb_data *prwb, int ifun, int32_t lkxy);
// Room for ncont contours (6 * ncont + 2 words); ifun as above.
int32_t rwb_check_lkhead(rwb_data *prwb, int ifun, int32_t ncont);
// Grows the arrays to at least the work room (RWB_WORK_LKXY points, a
// contour header of RWB_WORK_LKHEAD words) for a numeric routine that fills
// them up to their capacities; never shrinks. 0, 100 or 103.
int32_t rwb_reserve_work(rwb_data *prwb);
// Shrinks the arrays to what the outline holds (its points, or the storage
// of its scanline data; its contour header's words), to no fewer than lkxy
// points and lkhead words; never grows. 0 or 100.
int32_t rwb_trim(rwb_data *prwb, int32_t lkxy, int32_t lkhead);
// The point capacity a copy of this outline needs.
int32_t rwb_sc_min_lkxy(const rwb_data *prwb);

// ---------------------------------------------------------------------------
// Arrays and counts (the array accessors allocate the first arrays)

int16_t *rwb_k(rwb_data *prwb);
float *rwb_x(rwb_data *prwb);
float *rwb_y(rwb_data *prwb);
float *rwb_head(rwb_data *prwb);
int16_t *rwb_khead(rwb_data *prwb);
int32_t *rwb_lkhead(rwb_data *prwb);
uint8_t *rwb_zzi(rwb_data *prwb);
int32_t rwb_zqtot(const rwb_data *prwb);
int32_t rwb_zqmax(rwb_data *prwb);
int32_t rwb_kh(const rwb_data *prwb, int32_t kh_default);
int32_t rwb_zynnum(const rwb_data *prwb);

// ---------------------------------------------------------------------------
// Flags

int32_t rwb_flags(const rwb_data *prwb);
int32_t rwb_set_flags(rwb_data *prwb, int32_t lflags, int bset);
int32_t rwb_copy_flags(rwb_data *prwb, int32_t lflags);
int32_t rwb_set_kxytype(rwb_data *prwb, int32_t kxytype);
int32_t rwb_kxytype(const rwb_data *prwb);
int32_t rwb_set_seltype(rwb_data *prwb, int32_t seltype);
int32_t rwb_seltype(const rwb_data *prwb);
int32_t rwb_set_autohinting(rwb_data *prwb, int autohinting);
int32_t rwb_autohinting(const rwb_data *prwb);

// ---------------------------------------------------------------------------
// Status

int32_t rwb_ista(const rwb_data *prwb);
bool rwb_notfound(const rwb_data *prwb);
int32_t rwb_other_error(const rwb_data *prwb);
void rwb_set_other_error(rwb_data *prwb, int32_t other_error);
// A short text for a status of the outline buffer and its operations, such
// as "the point capacity is too small and may not grow" for 106; statuses
// below 100 are the font file layers' (18 a character not in the file), 1000
// and more another library's. Texts that show it add the code in
// parentheses.
const char *rwb_status_text(int32_t status);

// ---------------------------------------------------------------------------
// Scanline data (kind SC)

int32_t rwb_max_scanlines(rwb_data *prwb);
int32_t rwb_number_of_scanlines(const rwb_data *prwb);
int32_t *rwb_scanlines(rwb_data *prwb);
int32_t rwb_max_scanleaps(rwb_data *prwb);
int32_t rwb_number_of_scanleaps(const rwb_data *prwb);
int16_t *rwb_scanleaps(rwb_data *prwb);

// ---------------------------------------------------------------------------
// Character header and metrics

// Rebuilds head from the points; bxmin0 shifts the outline to minimum x 0,
// bcntup also rebuilds the contour header.
int32_t rwb_update_charheader(rwb_data *prwb, int bxmin0, int bcntup);
// The same without the contour header, for an outline whose head[12..15]
// hold its points' range already (a drawing's header, the points unchanged
// since): the range is kept, not found again.
int32_t rwb_update_charheader_kept_range(rwb_data *prwb, int bxmin0);
// ifun 0 reads, 1 writes (without number and point count), 2 writes all.
void rwb_char_header(rwb_data *prwb, int ifun, int32_t *zynnum, int32_t *folgnum, int32_t *art,
                     int32_t *zqtot, double *twid, double *lsb, double *wid, double *rsb,
                     double *xmin, double *xmax, double *ymin, double *ymax, int32_t *unit);

double rwb_twid(const rwb_data *prwb);
double rwb_lsb(const rwb_data *prwb);
double rwb_thig(const rwb_data *prwb);
double rwb_tsb(const rwb_data *prwb);
float rwb_wid(const rwb_data *prwb);
float rwb_rsb(const rwb_data *prwb);
float rwb_xmin(const rwb_data *prwb);
float rwb_xmax(const rwb_data *prwb);
float rwb_ymin(const rwb_data *prwb);
float rwb_ymax(const rwb_data *prwb);
float rwb_hig(const rwb_data *prwb);
float rwb_bsb(const rwb_data *prwb);
void rwb_bbox(const rwb_data *prwb, double *xmin, double *xmax, double *ymin, double *ymax);
int32_t rwb_folgnum(const rwb_data *prwb);
int32_t rwb_art(const rwb_data *prwb);
int32_t rwb_unit(const rwb_data *prwb);
// "ZYN<number>" or "ZYNNONAME", in a static buffer the next call overwrites.
const char *rwb_pname(const rwb_data *prwb);

int32_t rwb_copy_kxy(rwb_data *prwb, int32_t zqtot, const int16_t *pk, const float *px,
                     const float *py);
int32_t rwb_copy_zqtot(rwb_data *prwb, int32_t zqtot);

// Shape construction (parameters in foldparaminit.h): appends one closed
// contour (label 12 first, a closing copy of the first point last; circles
// and ellipses only on ZQ and BE outlines) and rebuilds the headers: 0, the
// capacity growth's status, or 101 for a polygon or star of fewer than 3
// corners or points.
struct ConstructParam;
int32_t rwb_construct(rwb_data *prwb, const ConstructParam *param);
// Single-point edits at a clicked position, through the point workers on
// the buffer's arrays: a point inserted (on_contour_flag as the worker takes
// it), the kind of the nearest point changed, the nearest point deleted (1
// when none lies within about 31623 units; a closed contour's start and
// closing copy go together). The workers' statuses otherwise.
int32_t rwb_insert_point(rwb_data *prwb, float x, float y, int32_t on_contour_flag);
int32_t rwb_change_point_label(rwb_data *prwb, float x, float y);
int32_t rwb_delete_point(rwb_data *prwb, float x, float y);
// Drags the nearest point (and its twin) onto the click, or in a ZQ outline
// with on_contour_flag set onto the outline near the click (the clicked
// segment's arc or chord): 1 when no point is near enough or the position on
// the outline is ambiguous, else the shift worker's status.
int32_t rwb_shift_point(rwb_data *prwb, float xclick, float yclick, int32_t on_contour_flag);
int32_t rwb_copy_kh(rwb_data *prwb, int32_t kh);
int32_t rwb_copy_zynnum(rwb_data *prwb, int32_t zynnum);
int32_t rwb_copy_twid(rwb_data *prwb, double twid);
int32_t rwb_copy_lsb(rwb_data *prwb, double lsb);
int32_t rwb_copy_thig(rwb_data *prwb, double thig);
int32_t rwb_copy_tsb(rwb_data *prwb, double tsb);
int32_t rwb_copy_header(rwb_data *prwb, int32_t zynnum, double twid, double lsb);
int32_t rwb_copy_header_hv(rwb_data *prwb, int32_t zynnum, double twid, double lsb, double thig,
                           double tsb);
int32_t rwb_copy_zzi(rwb_data *prwb, const uint8_t *pinstr);

// ---------------------------------------------------------------------------
// Contour header and contours

int32_t rwb_update_contourheader(rwb_data *prwb);
int32_t rwb_number_of_start_points(const rwb_data *prwb);
int16_t *rwb_kontur(const rwb_data *prwb, int32_t icont, int32_t *pkoanf, int32_t *pcount);
int32_t rwb_number_of_contours(const rwb_data *prwb);
int16_t *rwb_contour_header(rwb_data *prwb, int32_t icont, int ifun, int16_t *idreh,
                            uint16_t *ilage, uint16_t *ifarbe, uint16_t *zqnum, int32_t *koanf);
int32_t rwb_contour_range(const rwb_data *prwb, int32_t icont, int32_t *koanf, int32_t *koend,
                          int32_t *closed);
// The points of the glyph as a font holds them: every contour's points but
// the closing copy of its first point that a closed contour of more than one
// point ends with and, in a quadratic outline, the implied on-curve points
// that a 'glyf' write leaves out (deleteanchor's).
int32_t rwb_glyph_point_count(const rwb_data *prwb);
int32_t rwb_contour_index(const rwb_data *prwb, int32_t ipnt);
int32_t rwb_contour_inout(const rwb_data *prwb, int32_t i1, int32_t i2);
int32_t rwb_contour_bbox(const rwb_data *prwb, int32_t icont, float *pxmin, float *pxmax,
                         float *pymin, float *pymax);

// ---------------------------------------------------------------------------
// Contour and point editing (the headers are rebuilt unless said otherwise;
// removals and appends keep the glyph origin)

// Inserts (*pcount > 0, zero-filled, the capacity grown) or removes
// (*pcount < 0; on return the count removed, negative) elements of one of the
// buffer's arrays (*ppa, na in use, size bytes each) at index.  No header
// is touched.
int32_t rwb_resize(rwb_data *prwb, void **ppa, int32_t na, int32_t size, int32_t index, int32_t *pcount);
// The same on labels and coordinates together (zqtot follows), and on the
// point or contour selection.
int32_t rwb_resize_kxy(rwb_data *prwb, int32_t index, int32_t count);
int32_t rwb_resize_sel(rwb_data *prwb, int32_t index, int32_t count);
// Contour icont (0-based) removed with its selection flags.
int32_t rwb_remove_contour(rwb_data *prwb, int32_t icont);
int32_t rwb_remove_selected_contours(rwb_data *prwb);
// The selected contours of prwbFrom appended to prwbTo (a converted copy when
// the kind or body height differ), placed on prwbTo's origin and selected.
int32_t rwb_append_selected_contours(rwb_data *prwbTo, const rwb_data *prwbFrom);
int32_t rwb_remove_selected_points(rwb_data *prwb);
// Paste of selected points: BE control points take their segment; the last
// selected point of prwbTo (a closed contour's start for its closing point)
// takes the first open piece; the other pieces are appended as contours.
int32_t rwb_validate_segment_selection(rwb_data *prwb);
int32_t rwb_find_insert_index(rwb_data *prwb);
int32_t rwb_find_insert_segment(rwb_data *prwb, int32_t *koanf, int32_t *koend);
int32_t rwb_move_first_segment(rwb_data *prwbTo, rwb_data *prwbFrom);
int32_t rwb_append_selected_points(rwb_data *prwbTo, rwb_data *prwbFrom);
// Rotation senses of the selected contours (all without a selection): ifun 0
// inverted, 1 all -1, 2 all +1, 3 and 4 by nesting parity, 5 the kind's
// standard; 1 for another mode.
int32_t rwb_sense_of_rotation(rwb_data *prwb, int ifun);
// Turns every contour of prwbImported (its selection ignored) when its
// outermost contours run against the way prwbTarget's outermost contours
// run (most of them; for a target without contours the standard of its
// outline kind: counter-clockwise for BE, clockwise for the others), so
// that appended to the target they fill alike; nested contours turn with
// them and stay holes where they were. 0, or the status of the turn.
int32_t rwb_orient_like(rwb_data *prwbTarget, rwb_data *prwbImported);
// Contours ordered by nesting level, outermost first (ifun 0; others 112).
int32_t rwb_sort_contours(rwb_data *prwb, int ifun);
// Whether the point may start a contour (not a BE control or curve point).
int32_t rwb_startpoint_ok(rwb_data *prwb, int32_t ipnt);
// Makes the point (or the nearest one that may start, the backward one on a
// tie) the start of its closed contour: its index before the rotation, -1
// when there is none or the contour is open.
int32_t rwb_set_startpoint(rwb_data *prwb, int32_t ipnt);

// ---------------------------------------------------------------------------
// Shifting the selected points (a point selection; 101 without one)

// Plain (BE: a far handle behind an unselected tangent point stays in line)
// and smooth (tangent continuity kept) shifts: the workers' statuses.
int32_t rwb_shift_selected_points(rwb_data *prwb, float dx, float dy);
int32_t rwb_shift_smooth_selected_points(rwb_data *prwb, float dx, float dy);
// BE: each selected point slides along its tangent line; a BE control point
// along the tangent at its near end, the opposite handle growing by as much.
// Other kinds: the plain shift.
int32_t rwb_shift_tangential_selected_points(rwb_data *prwb, float dx, float dy);
int32_t rwb_shift_section_selected_points(rwb_data *prwb, float dx, float dy);
// Contour walking: in a closed contour index koanf stands for koend and steps
// cycle over koanf+1 .. koend; in an open one a step out gives -1 (label 0).
int16_t get_point_label(int32_t koanf, int32_t koend, int closed, const int16_t *pk, int32_t index);
int32_t advance_point_index(int32_t koanf, int32_t koend, int closed, int32_t index, int32_t incr);
void get_next_and_previous_points(int32_t koanf, int32_t koend, int closed, int32_t index, int32_t *im2,
                                  int32_t *im1, int32_t *ip1, int32_t *ip2);
void get_tangential_shift_dx_dy(const float *px, const float *py, const int16_t *pk, int32_t koanf, int32_t koend,
                                int closed, int32_t im2, int32_t im1, int32_t ipnt, int32_t ip1, int32_t ip2,
                                float dxin, float dyin, float *dxout, float *dyout);
float get_distance(float x1, float y1, float x2, float y2);
// The section around a selected control point: beyond the near end (near end
// a tangent point), near end, the control, the other control, far end,
// beyond the far end (a tangent point); -1 when absent. 1 when usable.
int32_t get_section_points(const int16_t *pk, const int32_t *psel, int32_t koanf, int32_t koend, int closed,
                           int32_t index, int32_t rec[6]);
void shift_section_points(float *px, float *py, const int16_t *pk, int32_t koanf, int32_t koend, int closed,
                          const int32_t rec[6], float dx, float dy);

// ---------------------------------------------------------------------------
// Points

int32_t rwb_last_and_next_point(rwb_data *prwb, int32_t ipnt, int32_t *piprev, int32_t *pinext);
int32_t rwb_directions_at_point(rwb_data *prwb, int32_t ipnt, float *pcin, float *psin,
                                float *pcout, float *psout);
// Detail records (zqdetail.h) of the whole outline, one per point; null for an
// outline without points or contours, for scanline data and on failure.  The
// caller releases them with freedetail_.
ZQDETAIL *rwb_zqdetail(rwb_data *prwb);
// The same for contour icont alone (records 0..count-1 for points
// koanf..koend).  *pzqtot = its point count, 0 when there is no such contour
// (the range is then 0, -1).  Each out pointer may be null.
ZQDETAIL *rwb_zqdetail_contour(rwb_data *prwb, int32_t icont, int32_t *pzqtot, int32_t *pkoanf,
                               int32_t *pkoend);

// ---------------------------------------------------------------------------
// Selection, origin, copy, compare, fix-ups

// ifun 0 get, 1 allocate, 2 release when nothing is set, 3 clear, 4 release,
// 5 select every entry.
int32_t *rwb_sel(rwb_data *prwb, int ifun);
int32_t rwb_copy_sel(rwb_data *prwb, const int32_t *sel, int32_t seltype);
int32_t rwb_invert_sel(rwb_data *prwb);
int32_t rwb_sel_size(const rwb_data *prwb);
int32_t rwb_selection_bbox(const rwb_data *prwb, float *pxmin, float *pxmax, float *pymin,
                           float *pymax);

int32_t rwb_save_origin(rwb_data *prwb);
void rwb_copy_origin(rwb_data *prwbTo, const rwb_data *prwbFrom);
int32_t rwb_restore_origin(rwb_data *prwb);

int32_t rwb_clear(rwb_data *prwb);
int32_t rwb_copy(rwb_data *prwbTo, const rwb_data *prwbFrom);
rwb_data *rwb_dup(const rwb_data *prwb);
// 0 when both outlines are equal, else 1. Bits of imode: 0x1 the
// character numbers must be equal too; 0x2 the instruction blobs are left
// out (an outline edit drops them, so an edited outline that came back to
// its points still counts as unchanged).
enum { RWB_COMPARE_ZYNNUM = 0x1, RWB_COMPARE_NO_INSTR = 0x2 };
int rwb_compare(const rwb_data *prwb1, const rwb_data *prwb2, int imode);

// The target formats of rwb_fixup_extern: own font files, 'CFF ', 'glyf'.
enum { RWB_FIXUP_OWN = 0, RWB_FIXUP_CFF = 1, RWB_FIXUP_GLYF = 2 };
// iformat: one of the RWB_FIXUP_ targets; any other value fixes the
// header only.
int32_t rwb_fixup_extern(rwb_data *prwb, int iformat);
int32_t rwb_fixup_zyn_format(rwb_data *prwb);
int32_t rwb_fixup_glyf_format(rwb_data *prwb);
int32_t rwb_fixup_cff_format(rwb_data *prwb);

// ---------------------------------------------------------------------------
// Glyph blob: 52 header bytes, 10 bytes per point, then the instruction blob.

constexpr uint32_t rwb_serial_head_size = 52;
constexpr uint32_t rwb_serial_kxy_size = 10;

int32_t rwb_deflate(rwb_data *prwb, int binstr, uint8_t *pto, uint32_t *plto);
int32_t rwb_inflate(rwb_data *prwb, const uint8_t *pfrom, uint32_t *plfrom);
int32_t rwb_inflate_header(int32_t *pzqtot, int32_t *plflags, int32_t *pzynnum, int32_t *pkh,
                           double *ptwid, double *plsb, double *pthig, double *ptsb,
                           uint32_t *plinstr, const uint8_t *pfrom, uint32_t *plfrom);
// ifun 0 by index, 1 by character number.
int32_t rwb_array_find(int ifun, int32_t *pid, const uint8_t **ppfrom, uint32_t *plfrom);
int32_t rwb_array_inflate(rwb_data *prwb, int ifun, int32_t id, const uint8_t *pfrom,
                          uint32_t *plfrom);
int32_t rwb_array_inflate_header(int32_t *pzqtot, int32_t *plflags, int32_t *pzynnum,
                                 int32_t *pkh, double *ptwid, double *plsb, double *pthig,
                                 double *ptsb, int ifun, int32_t id, const uint8_t *pfrom,
                                 uint32_t *plfrom);
int32_t rwb_array_count(const uint8_t *pfrom, uint32_t lfrom);
int32_t rwb_array_zynnum_by_index(int32_t index, const uint8_t *pfrom, uint32_t lfrom);
int32_t rwb_array_index_by_zynnum(int32_t zynnum, const uint8_t *pfrom, uint32_t lfrom);

// ---------------------------------------------------------------------------
// Drawing: begin, move, lines, control points, curves, close, end.

int32_t rwb_draw_check(rwb_data *prwb, int32_t nnew, int32_t lflags);
void rwb_draw_begin(rwb_data *prwb);
void rwb_draw_resume(rwb_data *prwb, int autoclose);
void rwb_draw_kto(rwb_data *prwb, float x, float y, int16_t k);
void rwb_draw_kxyto(rwb_data *prwb, float x, float y, const int16_t *pk, const float *px,
                    const float *py, int32_t zqtot);
void rwb_draw_moveto(rwb_data *prwb, float x, float y);
void rwb_draw_lineto(rwb_data *prwb, float x, float y);
void rwb_draw_cntlto(rwb_data *prwb, float x, float y);
void rwb_draw_curveto(rwb_data *prwb, float x1, float y1, float x2, float y2, float x3,
                      float y3);
int rwb_draw_beto(rwb_data *prwb, float x, float y, int16_t k);
void rwb_draw_closepath(rwb_data *prwb);
void rwb_draw_closetol2(rwb_data *prwb, float tol2);
void rwb_draw_end(rwb_data *prwb);

// ---------------------------------------------------------------------------
// Transforms: x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.

void rwb_transform_range(rwb_data *prwb, int32_t ifirst, int32_t ilast, int iupdate, float m11,
                         float m12, float m21, float m22, float dx, float dy);
void rwb_transform(rwb_data *prwb, int iupdate, float m11, float m12, float m21, float m22,
                   float dx, float dy);
void rwb_shift_range(rwb_data *prwb, int32_t ifirst, int32_t ilast, int iupdate, float dx,
                     float dy);
void rwb_shift(rwb_data *prwb, int iupdate, float dx, float dy);
void rwb_scale(rwb_data *prwb, int iupdate, float xfact, float yfact);
// Snaps every coordinate to the grid of lgrid units per body; returns 0.
int32_t scale_down_up(rwb_data *prwb, int32_t lgrid);

// ---------------------------------------------------------------------------
// Kind conversion (kh and kxytype of the target; 0 keeps the body height). A
// conversion installs its result only on success: on failure the buffer keeps
// its outline, kind and metrics and holds the status (112 for a kind pair
// without a route: CN or SC on either side; 101 for header words or metrics
// that are not finite).

int32_t rwb_convert(rwb_data *prwb, int32_t kh, int32_t kxytype);
// Grid previews: the result snapped to lgrid units per body (lflags unused).
int32_t rwb_zqtobe_sim(rwb_data *prwb, int32_t lgrid, int32_t lflags, float tol);
int32_t rwb_zqtoqq_sim(rwb_data *prwb, int32_t lgrid, int32_t lflags, float tol);
int32_t rwb_betobe_sim(rwb_data *prwb, int32_t lgrid, int32_t lflags, float tol);
int32_t rwb_betoqq_sim(rwb_data *prwb, int32_t lgrid, int32_t lflags, float tol);
int32_t rwb_qqtoqq_sim(rwb_data *prwb, int32_t lgrid, int32_t lflags, float tol);
int32_t rwb_qqtobe_sim(rwb_data *prwb, int32_t lgrid, int32_t lflags, float tol);
// Implied on-curve points of a QQ outline made explicit or removed; BE
// on-curve points next to control points labelled smooth (15) or corner (13).
int32_t rwb_reinsert_qq_anchor(rwb_data *prwb);
int32_t rwb_delete_qq_anchor(rwb_data *prwb);
int32_t rwb_set_be_smooth_anchor(rwb_data *prwb);

// ZQ to BE: through conics at the working body of 15000 (bodysize: the
// buffer's units; tdo double-point, tol extreme-point (percent of a chord),
// eps conic fit tolerance), snapped to a target grid (dyn), or as the two
// cubic arcs of each ZQ segment (fast).
int32_t rwb_zqtobe(rwb_data *prwb, int32_t bodysize);
int32_t rwb_zqtobe_uni(rwb_data *prwb, int32_t bodysize, int32_t lflags, float tdo, float tol, float eps);
int32_t rwb_zqtobe_dyn(rwb_data *prwb, int32_t targetgrid, int32_t lflags, float tdo, float tol, float eps);
int32_t rwb_zqtobe_fast(rwb_data *prwb);
// Curve runs of a ZQ outline refined (1-based arrays, mode ischal, extreme
// tolerance tol), the origin and advance kept in head; 0.
int32_t be1111_keep_xmin(float *x, float *y, int16_t *ke, float *c, float *s, float *g, float *c0, float *s0,
                         float *ds, float *head, int16_t *khead, int32_t *zqmax, int32_t *ischal, int32_t *zqtot,
                         float *tol);
// Header words 8 to 11 rounded (halves away from zero) so that the side
// bearings and the width add up to the rounded total width.
void rwb_metric_rounding(float *head);
// Conic form (CN) to BE: each apex with its shape factor becomes two control
// points; the kind becomes BE.
int32_t rwb_cntobe(rwb_data *prwb);
void cntobe(int16_t *k, float *x, float *y, int32_t i);

// BE to QQ (bodysize assumed when the buffer has none; 106 when the capacity
// is below ten times the points), BE to ZQ, QQ to BE (bodysize: QQ units per
// em as a 16-bit value, 0 for 2048), QQ to ZQ, ZQ to QQ at the buffer's own
// grid or a target grid (a negative eps chooses the second construction).
int32_t rwb_betoqq(rwb_data *prwb, int32_t bodysize);
int32_t rwb_betozq(rwb_data *prwb, int32_t bodysize);
int32_t rwb_qqtobe(rwb_data *prwb, int32_t bodysize);
int32_t rwb_qqtozq(rwb_data *prwb, int32_t bodysize);
int32_t rwb_zqtoqq(rwb_data *prwb);
int32_t rwb_zqtoqq_dyn(rwb_data *prwb, int32_t targetgrid, int32_t lflags, float tdo, float tol, float eps);
