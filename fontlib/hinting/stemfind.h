// Stages of the stem finder over the stem analysis records (ttautoh.h): the
// contour helpers, the shape scan, straight, curve-extreme and line-curve
// stems, relations and rounding, the output lists and the pipeline drivers.
// Status 1007 is the negative answer of a test and never leaves a stage.
//
// Files: `stemfind.h` the stem finder's stages and entries (`lgestem1neu_`, `lgestem1neube`,
// `lgestem2`): `stemzql` contour helpers, `stemshape` shape scan, `stemstraight` straight stems,
// `stemrel` relations, rounding and the clean-up of straight lists, `stemrework` the relation
// rework and spreading of the adjusting codes, `stemfit` the point fitting after adjustment,
// `stemcurve` curve-extreme stems and their adjustment, `stemserif` serifs and their fitting,
// `stemspline` the spline tangents and two-arc geometry of ZQ curve runs, `stemgencurve` general
// curve stems (curve with curve or straight segment; their width and crossings `curvint_`,
// `intercust_`, `kontae_` in `mysrc/curvint`, repeated over one outline by `ZqCrossings` there,
// which cuts a join only with the contours near it), `stemecdiag` the diagonal stem widths
// (`ecdiag` and its `ecd_*` family, its two buffers the module's static state), `stemdiag` diagonal
// stems (their crossing count `linint_` in `mysrc/curvint`; the outline copy of both crossing
// tests, `StemFlatten`), `stemlincurv` line-curve stems, `stemout` output lists, `stempipe` the
// pipeline with its function codes and adjusting stages and its module state (`sProgram`, `fExCoX`,
// `fExCoY`), `stementry` the entry points; `stemexco` the scaling with kept stem widths
// (`stemexcos1_`, `stemexcosbe`) over the tools' shared recognition sub-pass `StemToolPass`,
// `stembal` the stem weight balancing (`stembalco1_`, `stembalcobe`, `splitunselcons`).
#pragma once
#include <functional>
#include <vector>

#include "ttautoh.h"
#include "util_status.h"

// Curve stems the autohinting driver collects: the point of an absolute
// curve edge's extreme and that of its one partner.
struct CurStemInfo {
    int32_t IndAbsExtr;
    int32_t IndRelExtr;
};
struct CurStems {
    int32_t numCurStems;
    CurStemInfo *csi; // heap, grown by one entry per stem
};
struct CurStemsStore {
    CurStems Hori; // y extremes
    CurStems Vert; // x extremes
};

// Module state of the running recognition: bit 1 always during a run, bit 2
// in expansion mode; the x and y factors of the current stage (0 = none).
extern int16_t sProgram;
extern float fExCoX, fExCoY;
void StemFinderReset(void);

// Appends one fresh edge to a list (grown by 30 when full): positions,
// relations, references and flags cleared, the relation array kept.
int16_t AppendSTD(STEMS *stm, STEMDATA **out);

// Contour and point helpers.
void ZqlGetStartEndOfCont(const INDEX *pContEnd, INDEX k, RANGE_IND *rng);
INDEX ZqlGetContNr(const CONT_HEAD *ct, INDEX point);
void ZqlGetXYMinMax(const XYTYPE *a, INDEX count, XYTYPE *mn, XYTYPE *mx);
void ZqlGetPointDist(XYTYPE x1, XYTYPE y1, XYTYPE x2, XYTYPE y2, XYTYPE *dist, XYTYPE *c, XYTYPE *s);
void vektozz(const XYTYPE *x1, const XYTYPE *y1, const XYTYPE *x2, const XYTYPE *y2, XYTYPE *dist, XYTYPE *c,
             XYTYPE *s);
void ZqlGetDistPointFromLine(XYTYPE x1, XYTYPE y1, XYTYPE x2, XYTYPE y2, XYTYPE x3, XYTYPE y3, XYTYPE *dist,
                             XYTYPE *c, XYTYPE *s);
int ZqlSearchPointType(const ZQCOORD *zq, INDEX first, INDEX last, INDEX *found, uint32_t mask);
void ZqlCopyZQPoints(INDEX to, INDEX from, ZQCOORD *zq);
void ZqlRotateZQPoints(INDEX first, INDEX last, INDEX newFirst, ZQCOORD *zq);
void ZqlRotateContour(ZQCOORD *zq, RANGE_IND rng, INDEX newStart);
void ZqlCopyBitsToStartPoint(RANGE_IND rng, ZQCOORD *zq);
INDEX ZqlChangeRotSense(INDEX first, INDEX last, uint32_t *info, XYTYPE *x, XYTYPE *y);
void ZqlCorrectAllStartPoints(ZQCOORD *zq, const CONT_HEAD *ct);
void ZqlExchangeXY(XYTYPE *a, XYTYPE *b);
// Sign of a contour: +1 when the black lies on the left of the travel.
int ZqlContSign(int16_t contInfo);

// Shape scan.
void ShtIniSCT(SHAPECOUNTER *sct);
void ShtSearchStraightLines(ZQFORMAT1 *z, SHAPECOUNTER *sct, const PARAMETERS *prm);
void ShtSearchCurveExtremes(ZQFORMAT1 *z, const PARAMETERS *prm, SHAPECOUNTER *sct);
void ShtSearchPeaks(ZQFORMAT1 *z, const PARAMETERS *prm, SHAPECOUNTER *sct);
int ShtCheckForPeak(ZQFORMAT1 *z, INDEX p1, INDEX p2, INDEX p3, INDEX cont, SHAPECOUNTER *sct,
                    const PARAMETERS *prm);
void ShtSetPeakSwitch(INDEX p1, INDEX p2, INDEX p3, ZQFORMAT1 *z, const PARAMETERS *prm, INDEX cont,
                      uint32_t type);
INDEX ShtNearestGl(XYTYPE coord, const LINES *lines, XYTYPE range, int16_t mask);
int ShtIsPointNearLine(INDEX line, XYTYPE coord, const LINES *lines, XYTYPE range);
int ShtAxeParallelStrLineOverlap(RANGE_XY *r1, RANGE_XY *r2, const PARAMETERS *prm);
int32_t RoundXYTYPToLong(XYTYPE coord, XYTYPE pixel);

// Straight stems.
int16_t StraightStems(ZQFORMAT1 *z, PARAMETERS *prm, STEM_STATISTIC *stv, STEM_STATISTIC *sth, STEM_ADJUST *adv,
                      STEM_ADJUST *adh, STEMS *vstm, STEMS *hstm, RANGE_IND conts, RANGE_IND points,
                      RANGE_XY vbox);
int16_t FillSTMStraightLines(ZQFORMAT1 *z, STEMS *vstm, STEMS *hstm, const PARAMETERS *prm, RANGE_IND conts);
void StemTol(const PARAMETERS *prm, ZQFORMAT1 *z, STEMS *stm, int vert);
int16_t SortSTM(STEMS *stm);
int16_t FindStraightStems(ZQFORMAT1 *z, STEMS *stm, STEM_STATISTIC *st, STEM_ADJUST *adj, PARAMETERS *prm,
                          RANGE_IND points, int vert);
int16_t CheckForStem(STEMS *stm, INDEX l1, INDEX l2, const STEM_RANGE *rng, const PARAMETERS *prm, XYTYPE *w,
                     const ZQCOORD *zq, RANGE_IND points, int vert);
int16_t MultiStems(ZQFORMAT1 *z, STEMS *stm, STEM_STATISTIC *st, STEM_ADJUST *adj, PARAMETERS *prm,
                   RANGE_IND points, int vert, XYTYPE pixel, XYTYPE border, const STEM_RANGE *rng, int adjust);
int16_t TestStem(XYTYPE x1, XYTYPE y1, XYTYPE x2, XYTYPE y2, RANGE_IND points, const ZQCOORD *zq, int kase);
int16_t GetSectPoint(XYTYPE x1, XYTYPE y1, XYTYPE x2, XYTYPE y2, XYTYPE x3, XYTYPE y3, XYTYPE x4, XYTYPE y4,
                     XYTYPE *xs, XYTYPE *ys);
void GetMinMaxOfRNG(const RANGE_XY *a, const RANGE_XY *b, RANGE_XY *out);
int16_t GetInnerPts(const RANGE_XY *a, const RANGE_XY *b, XYTYPE *start, XYTYPE *end);
int16_t SortSTMneu(STEMS *stm);

// Relations, rounding and statistics.
int16_t RelativSTD(ZQCOORD *zq, STEMS *stm, INDEX a, INDEX r, int32_t k, XYTYPE pixel, int pointRel);
int16_t InsertRel(INDEX r, INDEX a, STEMS *stm);
void DelRelative(INDEX r, STEMS *stm);
int16_t CopyRelInd(INDEX a1, INDEX a2, STEMS *stm);
int16_t GetStemWidthInPixel(const STEM_ADJUST *adj, XYTYPE w, XYTYPE pixel, int32_t *k, int16_t progFunc,
                            int vert);
INDEX CompSTDWithYGuideLine(const STEMDATA *d, const PARAMETERS *prm);
void AdjustSTDToGuideLine(STEMDATA *d, const RANGE_XY *line);
int16_t RoundStrStem(STEMS *stm, ZQCOORD *zq, INDEX e1, INDEX e2, XYTYPE border, XYTYPE pixel, int32_t k);
void RoundSingleStem(STEMDATA *d, XYTYPE pixel, int vert, const PARAMETERS *prm);
int16_t RelStrLine(STEM_ADJUST *adj, STEMS *stm, STEM_STATISTIC *st, const PARAMETERS *prm, ZQFORMAT1 *z,
                   XYTYPE pixel, XYTYPE w, XYTYPE border, INDEX e1, INDEX e2, int adjust, int vert);
int16_t FillAllocSTST(STEM_STATISTIC *st, XYTYPE w, CHARNAME ch);
// Clean-up of a sorted straight list: collinear duplicates, lone edges and
// anchors rounded onto one position; removed entries leave every relation
// index valid.
int16_t DeleteStems(ZQFORMAT1 *z, STEMS *stm, PARAMETERS *prm, XYTYPE pixel, int vert);
void CorrOutlOfSTD(ZQFORMAT1 *z, const STEMDATA *d, XYTYPE coord, int vert);
int16_t TwoStems(STEMS *stm, ZQFORMAT1 *z, STEM_STATISTIC *st, STEM_ADJUST *adj, PARAMETERS *prm, int vert,
                 int adjust);
void AdjThreeStems(STEMS *stm, PARAMETERS *prm);
void AdjustOutlineToSTD(XYTYPE *coord, const STEMDATA *d, const INDEX *pContEnd, RANGE_IND conts, int straight);
// Width table from the statistics entries from first on (channels of 25
// units, neighbouring channels merged: status 2010).
int16_t PreAdjust(STEM_STATISTIC *st, STEM_ADJUST *adj, PARAMETERS *prm, int32_t first, int vert);
int16_t FillAllocSTADJ(STEM_ADJUST *adj, XYTYPE metric, XYTYPE tolerance, int32_t target);
int32_t CountChannelEntries(const int32_t *channels, int32_t count, int32_t from);
int CompareXYTYPE(const void *a, const void *b);
int CompareLong(const void *a, const void *b);
void GetNumPosOfStems(const STEM_STATISTIC *st, CHARNAME ch, int32_t *first, int32_t *count);

// Relation rework of the adjusting codes: re-centring, bounding-box edges,
// reversed relations and symmetric widening (chabrel, code c from -1 to
// -30), and the spreading of merged expansion lists by the factor (corrmul).
int16_t chabrel(int b, int16_t c, ZQCOORD *zq, STEMS *stm, XYTYPE p, XYTYPE lo, XYTYPE hi);
int16_t corrmul(STEMS *stm);

// Point fitting after the stem edges have their new positions.
void ShtFitInterval(const XYTYPE *axis, const XYTYPE *other, const STEMS *stm, XYTYPE *out, RANGE_IND points);
void ShtFitCurves(const ZQFORMAT1 *z, ZQCOORD *adj, int16_t sVertCase, RANGE_IND conts);
void ShtSearchEndOfCurve(int step, const uint32_t *info, RANGE_IND *run, RANGE_IND cont, int16_t sVertCase);
void ShtCorrectCurve(const ZQCOORD *zq, ZQCOORD *adj, RANGE_IND cont, RANGE_IND run, int16_t sVertCase);
int ShtIsCurvePointExtreme(uint32_t info, int16_t sVertCase);
int16_t ShtCheckCont(const ZQFORMAT1 *z, RANGE_IND cont);

// Curve-extreme stems.
struct CIRCLE {
    INDEX indUpperExtr, indLowerExtr, indLeftExtr, indRightExtr;
};
int16_t CurveStems(ZQFORMAT1 *z, STEMS *vstm, STEMS *hstm, PARAMETERS *prm, RANGE_IND conts, RANGE_IND points);
void FillSTMCurvExtr(ZQFORMAT1 *z, STEMS *vstm, STEMS *hstm, RANGE_IND conts);
int16_t FindCurveStems(ZQCOORD *zq, STEMS *stm, PARAMETERS *prm, int vert, RANGE_IND points);
int16_t CheckCurvStem(STEMS *stm, INDEX i, INDEX j, const STEM_RANGE *rng, const ZQCOORD *zq, XYTYPE *w, int vert,
                      RANGE_IND points);
void RelateCurvExtr(ZQCOORD *zq, STEMS *stm, INDEX a, INDEX b);
INDEX SetOverlap(ZQCOORD *zq, STEMS *stm, const LINES *lines, INDEX a, XYTYPE reach);
int16_t CheckForCircle(const ZQCOORD *zq, RANGE_IND points, CIRCLE *c);
// Adjustment: extremes rounded so that each stem keeps whole pixels (a dot
// keeps whole-pixel diameters), curves refitted, extreme marks re-checked.
// A negative list count asks for the positions of the adjusted points.
int16_t AdjCurves(STEMS *hstm, STEMS *vstm, STEM_STATISTIC *sth, STEM_STATISTIC *stv, STEM_ADJUST *adh,
                  STEM_ADJUST *adv, PARAMETERS *prm, ZQFORMAT1 *z, RANGE_IND conts, RANGE_IND points, ZQCOORD *adj);
int16_t AdjCurvExtr(STEMS *stm, STEM_STATISTIC *st, STEM_ADJUST *adj, PARAMETERS *prm, ZQFORMAT1 *z,
                    int16_t sVertCase);
void CorrectCurvExtr(const ZQCOORD *zq, STEMS *hstm, STEMS *vstm);
int16_t AdjCircle(STEMS *vstm, STEMS *hstm, ZQCOORD *zq, PARAMETERS *prm, CIRCLE *c);

// Line-curve stems.
int16_t LineCurv(STEMS *sstm, STEMS *cstm, ZQFORMAT1 *z, PARAMETERS *prm, int vert, RANGE_IND points, int adjust,
                 STEM_ADJUST *adj, STEM_STATISTIC *st);
int16_t CheckLinCurv(const STEMDATA *c, const STEMDATA *l, const PARAMETERS *prm, int vert, XYTYPE *w,
                     const ZQCOORD *zq, RANGE_IND points);
int16_t RelateLinCurv(const STEMDATA *c, STEMS *sstm, INDEX *line, XYTYPE border, XYTYPE pixel, ZQCOORD *zq,
                      int32_t k, const PARAMETERS *prm, int vert);
int16_t CopCurvToStrL(STEMS *sstm, const STEMDATA *c, INDEX *line, INDEX *copy);
void SetLineCurveStems(ZQCOORD *zq, STEMS *sstm, STEMS *cstm, XYTYPE border, int vert);

// Output lists.
void fillstm(ZQFORMAT1 *z, LSTFORMAT *lst, STEMS *hstm, STEMS *vstm);
void fstemrec(ZQFORMAT1 *z, CURFORMAT *cu, DIAFORMAT *di, LSTFORMAT *lst, STMFORMAT *st);

// Serifs at the horizontal guide lines (serif mode): X anchor where the
// serif meets its stem, Y anchor at its outer foot; lengths rounded to whole
// pixels and serifs moved with their stems and guide lines (2011: a doubled
// anchor in one contour).
int16_t ManageSerifs(ZQFORMAT1 *z, PARAMETERS *prm, STEM_STATISTIC *st, SHAPECOUNTER *sct);
int16_t LoopSerifs(ZQFORMAT1 *z, PARAMETERS *prm, STEM_STATISTIC *st, SHAPECOUNTER *sct, INDEX *pi, INDEX line,
                   RANGE_IND cont, XYTYPE v, INDEX k);
void FillRelPoint(INDEX *pRel, const PARAMETERS *prm, INDEX line);
int ShtSearchSerif(ZQCOORD *zq, RANGE_IND cont, INDEX k0, INDEX line, const PARAMETERS *prm, int d, XYTYPE *len,
                   INDEX *xa, INDEX *ya, SHAPECOUNTER *sct, XYTYPE *thick, int16_t contInfo, XYTYPE v);
void ShtMarkSerif(INDEX ya, INDEX xa, ZQCOORD *zq, RANGE_IND cont, SHAPECOUNTER *sct, int d);
int16_t RoundSerifsToGrid(ZQFORMAT1 *z, PARAMETERS *prm, STEM_STATISTIC *st, STEM_ADJUST *adj);
int16_t AdjustSerifs(ZQFORMAT1 *z, RANGE_IND cont, PARAMETERS *prm, int d, STEM_ADJUST *adj, INDEX ya, INDEX xa,
                     XYTYPE len, STEM_STATISTIC *st);
void FitSerifs(ZQCOORD *zq, RANGE_IND cont, INDEX ya, INDEX first, int d, XYTYPE change, INDEX xa);
int16_t ShtAddSerifsToChar(ZQFORMAT1 *z, ZQCOORD *adj, RANGE_IND conts, PARAMETERS *prm);
void ShtCorrectSerif(const ZQCOORD *zq, ZQCOORD *adj, INDEX ya, RANGE_IND cont, int d, XYTYPE dx, XYTYPE dy, INDEX xa,
                     int16_t pass);

// Spline evaluation on the double-precision points: tangents of a run a..e
// of its contour (pC, pS; chord data in pC0, pS0, pDS; a run ending at a
// corner keeps its incoming tangent in pG at e - 2 and e - 1), the two-arc
// test of a segment (1007 none, 2021 turning clockwise, 2022 the other way),
// the balancing rotation (2023 rotated, 2024 unchanged) and the two arcs.
void Splin4ZZ(const ZQCOORD *zq, const RANGE_IND *run, const RANGE_IND *cont, XYTYPE *pC, XYTYPE *pS, XYTYPE *pG,
              XYTYPE *pC0, XYTYPE *pS0, XYTYPE *pDS);
void spcyclzz(INDEX a, INDEX e, const XYTYPE *x, const XYTYPE *y, XYTYPE *c, XYTYPE *s, XYTYPE *g, XYTYPE *ds);
void Vekto4ZZ(const ZQCOORD *zq, const RANGE_IND *run, const RANGE_IND *cont, XYTYPE *pC0, XYTYPE *pS0,
              XYTYPE *pDS);
void Kotta4ZZ(const ZQCOORD *zq, const RANGE_IND *run, XYTYPE *pC, XYTYPE *pS, XYTYPE *pG, XYTYPE *pC0,
              XYTYPE *pS0);
int16_t Drazq4ZZ(XYTYPE cs, XYTYPE ss, XYTYPE c1, XYTYPE s1, XYTYPE c2, XYTYPE s2, XYTYPE *sa1, XYTYPE *sa2,
                 XYTYPE *ca1, XYTYPE *ca2);
int16_t Ausgle4ZZ(int sense, XYTYPE sa1, XYTYPE sa2, XYTYPE sa1n, XYTYPE sa2n, XYTYPE *c, XYTYPE *s);
int16_t GetDreh(const ZQCOORD *zq, const UNIT_VEKT *uv, INDEX i1, INDEX i2);
int16_t HilfpZZ(const ZQCOORD *zq, const UNIT_VEKT *uv, INDEX i1, INDEX i2, XYTYPE *xh, XYTYPE *yh, XYTYPE *r1,
                XYTYPE *xm1, XYTYPE *ym1, XYTYPE *xm2, XYTYPE *ym2, XYTYPE *r2);
XYTYPE bdiff_C(XYTYPE b2, XYTYPE b1);

// General curve and line stems (codes 1 to 3 and the general edge lists):
// curves (curve runs cut at their extremes) paired with curves or straight
// segments of the same contour group that face each other across black.
// The crossing tests work on a single-precision 1-based copy of the
// outline sized to it (labels rebuilt from the point bits, chord data
// recomputed from the points).
struct StemFlatOutline {
    std::vector<int16_t> k;
    std::vector<float> x, y, t[6]; // c, s, g, c0, s0, ds
    std::vector<int32_t> ka, ke;
    int32_t n = 0, nc = 0;
};
void StemFlatten(const ZQFORMAT1 *z, const UNIT_VEKT *uv, StemFlatOutline *f);
void MarkCurve(ZQFORMAT1 *z, UNIT_VEKT *uv);
void SearchCurve(ZQFORMAT1 *z, UNIT_VEKT *uv, CURFORMAT *cu);
void SearchLine(ZQFORMAT1 *z, CURFORMAT *cu);
void GetExistStem(ZQFORMAT1 *z, CURFORMAT *cu);
int16_t CheckCurve(ZQFORMAT1 *z, UNIT_VEKT *uv, CURFORMAT *cu);
int16_t CheckLine(ZQFORMAT1 *z, CURFORMAT *cu);
int16_t CompareCurves(ZQFORMAT1 *z, UNIT_VEKT *uv, CURFORMAT *cu);
int16_t CompareCurvLin(ZQFORMAT1 *z, UNIT_VEKT *uv, CURFORMAT *cu);
// Width (rounded mean of 11 nearest-sample distances) and crossings of the
// lines between the samples; a pair that cannot be sampled (a piece of more
// than 100 segments) gets the crossing count -1.
int16_t CheckContSnit(ZQFORMAT1 *z, UNIT_VEKT *uv, const INDEX *a1, const INDEX *a2, const INDEX *r1,
                      const INDEX *r2, int32_t *width, int32_t *isnit);
int16_t GetGenCurLin(ZQFORMAT1 *z, UNIT_VEKT *uv, CURFORMAT *cu);
int16_t GetGenCurStem(ZQFORMAT1 *z, UNIT_VEKT *uv, CURFORMAT *cu);
int16_t GetGenLin(ZQFORMAT1 *z, UNIT_VEKT *uv, CURFORMAT *cu);

// Diagonal stems.
// The candidates are segments between two diagonal line points; pairs are
// recorded with their A edge's points related to the R edge's (pRelPoint).
int16_t GetDiaStem(ZQFORMAT1 *z, UNIT_VEKT *uv, DIAFORMAT *di);
void SearchDia(ZQFORMAT1 *z, DIAFORMAT *di);
int16_t CompareDia(ZQFORMAT1 *z, UNIT_VEKT *uv, DIAFORMAT *di);
int16_t CheckSnit(ZQFORMAT1 *z, UNIT_VEKT *uv, const INDEX *a1, const INDEX *a2, const INDEX *r1, const INDEX *r2,
                  int32_t *isnit);
void ccind(ZQFORMAT1 *z, DIAFORMAT *di);

// Diagonal stem widths (codes -40 to -42): the stems of kinds 5 and 11 of a
// finished stem record get a new width, mode ecfunc & 3: 0 the factor
// scales the width, 1 it is the target width, 2 it is added, 3 nothing
// moves. ecstat 0 success (or nothing to do), 2 failure (its text printed),
// 3 the buffers could not be released. Internal statuses: 1 success, 10
// nothing to do, 1000 reported, 1001 to 1012 failures.
typedef uint16_t XEC_INDEX;
typedef int16_t XEC_INT2;
typedef int32_t XEC_INT;
typedef float XEC_REAL;
typedef double XEC_COORD;
struct XECS_POINT {
    XEC_INDEX flags; // contour number; 0x1000 front, 0x2000 back, 0x4000 seen before, 0x100 moved
    XEC_INDEX ZQtype;
    XEC_COORD xval, yval;
};
struct XECS_VECTOR {
    XEC_INDEX flags; // 1 classified, 2 absolute, 4 relative, 0x100 shared
    XEC_INDEX pred;
    XEC_REAL delta;
    XEC_COORD distance, dx, dy;
    XEC_INDEX front_idx, back_idx, cont_idx, cont_anf, cont_end;
    XEC_INT2 cont_nest, cont_glrot, cont_lcrot, cont_zank;
};
struct XECS_STEM {
    XEC_INDEX flags; // 1 kind 5, 2 kind 11
    XEC_REAL width;
    XECS_VECTOR absolute, relative;
};
struct XECS_BUFFCONST {
    XEC_INDEX elemLength, minBuffSize, incrBuffSize, maxBuffSize;
    XEC_INT error;
};
struct XECS_BUFFADM_STEM {
    XECS_STEM *puadr;
    XEC_INDEX maxSize, currSize;
};
struct XECS_BUFFADM_POINT {
    XECS_POINT *puadr;
    XEC_INDEX maxSize, currSize;
};
void ecdiag(XEC_INT *ecfunc, XEC_REAL *ecfact, ZQFORMAT1 *zqf1, STMFORMAT *stem, XEC_INT *ecstat);
int16_t ecd_plaus(XEC_INDEX ecflag, XEC_REAL ecfact);
int16_t ecd_initSt(const STMFORMAT *stem, const ZQFORMAT1 *zqf1);
int16_t ecd_stemGet(const STMFORMAT *stem, const ZQFORMAT1 *zqf1);
int16_t ecd_stemGetPoints(const XEC_INDEX *index1, const XEC_INDEX *index2, const ZQFORMAT1 *zqf1);
int16_t ecd_stemGetVector(XEC_INDEX swit, XEC_INDEX *index1, XEC_INDEX *index2, const ZQFORMAT1 *zqf1,
                          XECS_VECTOR *vector);
int16_t ecd_prepar(XEC_INDEX ecflag, XEC_REAL ecfact, const ZQFORMAT1 *zqf1, XECS_STEM *diag);
int16_t ecd_exco(const ZQFORMAT1 *zqf1, XECS_VECTOR *vector);
int16_t ecd_exit(ZQFORMAT1 *zqf1, XEC_INDEX ndst);
int16_t ecd_buffSt_release(void);
int16_t ecd_toolsVector(XEC_COORD x1, XEC_COORD y1, XEC_COORD x2, XEC_COORD y2, XEC_COORD *length, XEC_COORD *dx,
                        XEC_COORD *dy);
int16_t ecd_memAlloc(void **pointer, size_t size);
int16_t ecd_memFree(void **pointer);
int16_t ecd_memRealloc(void **pointer, size_t size);
int16_t ecd_memBuffExtend(void **pt_char, XEC_INDEX *elemNumber, const XECS_BUFFCONST *pt_buffc);
int16_t ecd_err(int16_t code);
int32_t ecd_status(int16_t code);
// The failures of the diagonal stem widths (1001 to 1012) with their texts
// (ecd_errstr; another code gives " ecd error: %4u ").
#define ECD_STATUS_LIST(X)                                                                        \
    X(ECD_ALLOC_ERR, 1001, " Memory allocation failed ")                                          \
    X(ECD_FREE_ERR, 1002, " Release of memory failed ")                                           \
    X(ECD_REALLOC_ERR, 1003, " Memory reallocation failed ")                                      \
    X(ECD_STEM_BUFFER_ERR, 1004, " Buffer overflow by memory allocation for XECS_STEM-buffer ")   \
    X(ECD_STEM_FREE_ERR, 1005, " Release of memory for XECS_STEM-buffer failed ")                 \
    X(ECD_STEM_ADMIN_ERR, 1006, " Failure in stem-administration ")                               \
    X(ECD_NO_DIAGONAL_STEMS, 1007, " There are no diagonal stems in the current character ")      \
    X(ECD_DIAGONAL_DATA_ERR, 1008, " Wrong data in diagonalstem-administration ")                 \
    X(ECD_ABSOLUTE_LINE_ERR, 1009, " Wrong data in absolute line-administration ")                \
    X(ECD_RELATIVE_LINE_ERR, 1010, " Wrong data in relative line-administration ")                \
    X(ECD_POINT_BUFFER_ERR, 1011, " Buffer overflow by memory allocation for XECS_POINT-buffer ") \
    X(ECD_POINT_FREE_ERR, 1012, " Release of memory for XECS_POINT-buffer failed ")
enum { ECD_STATUS_LIST(UTIL_STATUS_ENUMERATOR) };
inline constexpr UtilStatusEntry ECD_STATUS_TABLE[] = {ECD_STATUS_LIST(UTIL_STATUS_ENTRY)};
const char *ecd_errstr(int16_t code);

// Pipeline drivers (function code in *psifun).
int16_t GetStem(int16_t *psifun, ZQFORMAT1 *z, DIAFORMAT *di, CURFORMAT *cu, LSTFORMAT *lst, STMFORMAT *st,
                PARAMETERS *prm, UNIT_VEKT *uv, const float *pfguid, const int32_t *nguid);
int16_t GetStem_kyt(int16_t *psifun, ZQFORMAT1 *z, DIAFORMAT *di, CURFORMAT *cu, LSTFORMAT *lst, STMFORMAT *st,
                    PARAMETERS *prm, UNIT_VEKT *uv, const float *pfguid, const int32_t *nguid,
                    CurStemsStore *pCSS);

// Entry points: one recognition on one outline, stems handed out as flat
// arrays (8 coordinates, 4 point indices, a width and a kind per stem).
// Status 0, 1 or 2 (memory), 5 (recognition failed, or an outline without a
// contour start), 6 (a category above sMax); outputs untouched unless 0.
void lgestem1neu_(const int16_t *psifun, const int32_t *plzqtot, const int32_t *plnest, const int32_t *plcol,
                  const int16_t *psken, const float *pfxv, const float *pfyv, int16_t *psNumTot, float *pfxyStem,
                  float *pfWidth, int32_t *plstchar, int32_t *plIndStm, const int16_t *sMax, int16_t *psistat,
                  const float *bodysize, int32_t *numHCExtr, int32_t *indHCExtr, int32_t *numVCExtr,
                  int32_t *indVCExtr);
void lgestem1neube(const int16_t *psifun, const int16_t *kheadbe, const int32_t *plbetot, const int32_t *plnest,
                   const int32_t *plcol, const int16_t *kbe, const float *xbe, const float *ybe, int16_t *psNumTot,
                   float *pfxyStem, float *pfWidth, int32_t *plstchar, int32_t *plIndStm, const int16_t *sMax,
                   int16_t *psistat, const float *bodysize, int32_t *numHCExtr, int32_t *indHCExtr,
                   int32_t *numVCExtr, int32_t *indVCExtr);
void lgestem2(const int16_t *psifun, const int32_t *plzqtot, const int32_t *plnest, const int32_t *plcol,
              const int16_t *psken, const float *pfxv, const float *pfyv, int16_t *psNumTot, float *pfxyStem,
              float *pfWidth, int32_t *plstchar, int32_t *plIndStm, const int16_t *sMax, int16_t *psistat,
              const float *bodysize, const AutohintParams *pAHP, CurStemsStore *pCSS);

// The arrays of one recognition run's records (n points each, zero-filled)
// carved out of one block instead of allocated one by one: false without
// memory. FreeRunRecords gives the block back; one block of moderate size
// is kept for the next run.
struct RunRecordsBlock {
    char *p = nullptr;
    size_t cap = 0;
};
bool AllocRunRecords(RunRecordsBlock *b, ZQFORMAT1 *zq, CURFORMAT *cu, DIAFORMAT *di, STMFORMAT *st, LSTFORMAT *ls,
                     UNIT_VEKT *uv, INDEX n);
void FreeRunRecords(RunRecordsBlock *b);

// The records of one recognition run, their arrays in one block; alloc
// gives 1 (or 2 with charIs2: the stem tools' status) without memory; all
// released at the end.
struct StemRunRecords {
    ZQFORMAT1 zq = {};
    CURFORMAT cu = {};
    DIAFORMAT di = {};
    LSTFORMAT ls = {};
    STMFORMAT st = {};
    PARAMETERS prm = {};
    UNIT_VEKT uv;
    RunRecordsBlock block;
    StemRunRecords() { IniUnVec(&uv); }
    ~StemRunRecords() { FreeRunRecords(&block); }
    StemRunRecords(const StemRunRecords &) = delete;
    StemRunRecords &operator=(const StemRunRecords &) = delete;
    int16_t alloc(INDEX n, bool charIs2 = false)
    {
        if (!AllocRunRecords(&block, &zq, &cu, &di, &st, &ls, &uv, n)) return charIs2 ? 2 : 1;
        return 0;
    }
};

// Stem tools: scaling with kept stem widths (stemexcos1_, stemexcosbe) and
// stem weight balancing (stembalco1_, stembalcobe, splitunselcons). One
// recognition sub-pass on an outline in arrays: records allocated, the
// character set up and turned to one rotation sense, prm adjusted, GetStem
// run with the code, the outline copied back with its labels; 0, 1 or 2
// (memory), 3 (recognition), 4 (more than 500 stems of a kind).
struct StemToolPrep {
    std::function<void(PARAMETERS &, ZQFORMAT1 &)> prm;
    std::function<void(const STMFORMAT &)> stems;
};
// The statuses of a pass with their texts (stem_tool_status_text): out of
// memory (1; 2 for the run records of a pass), the stems not recognised,
// more than 500 stems of a kind.
#define STEM_TOOL_STATUS_LIST(X)                                        \
    X(STEM_TOOL_OK, 0, "no error")                                      \
    X(STEM_TOOL_NO_MEMORY, 1, "out of memory")                          \
    X(STEM_TOOL_NO_RECORDS, 2, "out of memory")                         \
    X(STEM_TOOL_NOT_RECOGNISED, 3, "the stems could not be recognised") \
    X(STEM_TOOL_TOO_MANY_STEMS, 4, "more than 500 stems of a kind")
enum { STEM_TOOL_STATUS_LIST(UTIL_STATUS_ENUMERATOR) };
inline constexpr UtilStatusEntry STEM_TOOL_STATUS_TABLE[] = {STEM_TOOL_STATUS_LIST(UTIL_STATUS_ENTRY)};
// A short text for a status of the stem tools.
const char *stem_tool_status_text(int32_t status);
int32_t StemToolPass(int16_t code, int16_t *k, float *x, float *y, int32_t n, const int32_t *rot, const int32_t *nest,
                     float body, const StemToolPrep &prep, const float *guid, int32_t nguid);
void StemToolBox(const float *x, const float *y, int32_t n, float *x0, float *x1, float *y0, float *y1);
void StemToolRound(float *x, float *y, int32_t n);
void stemexcos1_(int32_t *lfun, int16_t *psken, float *pfxv, float *pfyv, int32_t *plzqtot, float *plsb, float *prsb,
                 int32_t *plrot, int32_t *plnest, float *fECx, float *fECy, float *pfSerHgt, float *pfguid,
                 int32_t *nguid, float *pxd, float *pyd, int32_t *lcur, int32_t *llswit, int32_t *lhw,
                 int32_t *plistat, float *bodysize);
int32_t stemexcosbe(int32_t *ifun, int16_t *kheadbe, int16_t *kbe, float *xbe, float *ybe, int32_t *betot,
                    int32_t *lkxybe, float *xlsb, float *xrsb, float *fx, float *fy, float *xd, float *yd, float *body);
void stembalco1_(int32_t *lfun, int16_t *psken, float *pfxv, float *pfyv, int32_t *plzqtot, int32_t *plrot,
                 int32_t *plnest, float *fECxy, int32_t *lcur, int32_t *lswit, int32_t *lhw, float *flsb, float *frsb,
                 float *fbaldx, float *fbaldy, int32_t *plistat, float *bodysize);
void stembalcobe(int32_t *lfun, int16_t *kheadbe, int16_t *kbe, float *xbe, float *ybe, int32_t *betot,
                 int32_t *lkxybe, int32_t *plrot, int32_t *plnest, float *fECxy, int32_t *lcur, int32_t *lswit,
                 int32_t *lhw, float *flsb, float *frsb, float *fbaldx, float *fbaldy, int32_t *plistat,
                 float *bodysize);
int32_t splitunselcons(const int32_t *psel, int16_t *khead, int32_t *lkhead, int16_t *k, float *x, float *y,
                       int16_t *kunsel, float *xunsel, float *yunsel, int32_t *zqtotunsel, int32_t *lkxyunsel);
