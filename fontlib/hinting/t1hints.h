// Type 1 hints from the stem instruction records of a container character:
// the point image and knot list in Type 1 charstring conventions
// (t1image), the conversion into sorted stems, hint replacement groups and
// counter entries (t1hints), and the counter bands between facing stems
// (t1counter). The autohinting entries are declared in ttautoh.h.
#pragma once
#include <cstdint>

#include "zzfile.h"
#include "zzformat.h"

// One outline point as a Type 1 knot; x measured from the outline's left edge.
struct T1KNOT {
    int16_t dx, dy;       // delta from the previous knot
    int16_t xreal, yreal; // position
    int16_t k;            // 12 contour start, 13 on-curve, 14 control point, -1 contour end
    int16_t horno, verno; // 1-based stem through the knot, 0 none
    uint16_t cflag;       // guide-line code of the point image, 0 none
    int16_t sflag;        // side information (never set by this encoder)
    int16_t subnoh, subnov; // 1-based hint replacement category, 0 none
};
typedef T1KNOT *P_T1KNOT;

// Guide-line codes of line pairs, index words and knots (one-byte forms 0xFE..0xFC too).
enum : uint16_t { T1GL_CAP = 0xFFFE, T1GL_XHEIGHT = 0xFFFD, T1GL_BASE = 0xFFFF, T1GL_DESC = 0xFFFC };
// Line pair lists: word 0 the pair count, then the pairs (room for 249).
enum { T1_LINELIST = 500, T1_MAXPAIRS = 249 };
// Stem lists: (lower edge, width) per stem, 250 per direction.
enum { T1_MAXSTEMS = 250, T1_MAXCATS = 200 };

// Point arrays, switch and index words and line pairs of a character (the
// lists stay empty unless sHints and the character has records).
void intzz2intbs(const ZZ_FORMAT *pZZ, int16_t *k, float *x, float *y, uint16_t *psSwitch, int32_t *plPointIndex,
                 int16_t sHints, uint16_t *horlin, uint16_t *verlin);
// Encodes the point image into pimage (room for 9 bytes a point plus 4);
// psX, psY receive the rounded coordinates, x from 0. Status 0, 11, 13, 15.
int16_t intbs2extbs(const float *pfltX, const float *pfltY, uint16_t *psSwitch, int32_t *plPointIndex,
                    int32_t lTotalDigs, uint8_t *pimage, uint16_t usInvisLinesIndex, int16_t sTwoBytes, int16_t *psX,
                    int16_t *psY);
uint8_t SetControlByte(uint16_t sSwitch, int16_t *psXcoord, int16_t *psYcoord);
uint8_t *TotalInfoIntoBuffer(uint16_t sControl, uint8_t chSwitch, int16_t sXcoord, int16_t sYcoord, uint16_t usIndex,
                             int16_t sTwoBytes, uint8_t *pchImageInfo, uint16_t usInvisLinesIndex, int16_t *psIsta);
// Decodes an image into one knot per outline point (pT1 has room for them).
int16_t calctype1coords(const uint8_t *imagedata, P_T1KNOT pT1, int32_t *istartptr, int32_t *iloopptr,
                        int32_t *startcharptr, int32_t *xstartptr, int32_t *ystartptr, int32_t *xlastptr,
                        int32_t *ylastptr, int32_t nodigs, int32_t noinv, int32_t limage);
int32_t enc_xy(const uint8_t *image, uint8_t b1, uint8_t b2, uint8_t b3, int32_t istart, int32_t *ioff);

// One hint replacement category: stems in ascending stem number order.
struct CATEGORY {
    int16_t *stemno; // 1-based
    int16_t n_of_values;
    int16_t *abs_value, *dif_value;
};

// Stems of the knots: line pairs resolved, ghost stems at the guide lines
// (unless sNoGl), lists sorted and knots numbered. stemh/stemv hold
// T1_MAXSTEMS pairs; *pOverflow (when given) is set when a list was full.
int16_t hints(P_T1KNOT p_T1Knot, const int16_t *pC, const int16_t *pF, int16_t sNoGl, const uint16_t *horlin,
              const uint16_t *verlin, int16_t *blueval, int16_t *stemh, int16_t *stemv, int16_t sRepl,
              int *pOverflow = nullptr);
int16_t sortincat(P_T1KNOT pT1, int32_t nodigs, const int16_t *stemh, const int16_t *stemv, CATEGORY *ch,
                  int16_t *nocath, CATEGORY *cv, int16_t *nocatv);
int16_t create_category(CATEGORY *c, int16_t i, int16_t abs_val, int16_t dif_val, int16_t n_val, int16_t no_is,
                        int16_t *sIsta);
int16_t value_in_cat(int16_t abs_val, int16_t dif_val, const CATEGORY *c);
void free_categories(CATEGORY *c, int16_t n);
int32_t intzz2intcch(const ZZ_FORMAT *pZZ, int32_t *hint_count_cc, int32_t *hint_group_count_cc,
                     int32_t *hinttype_cc, int32_t *countergroup, int32_t *hintabs_cc, int32_t *hintrel_cc);
int sort_stems(const void *sNum1, const void *sNum2);

// Type 1 hints of a character (arrays of 1000 entries). Points of no
// contour of two or more points (a lone start) are left out of the knots;
// the groups count all points. Status 0, or 1 when the work storage failed
// or the stems, hints or groups passed their tables (no hints then).
void hintzz2hintt1_kyt(ZZ_FORMAT *pZZForm, const ZZ_FOHD *pZZHead, int32_t *hint_count, int32_t *hint_group_count,
                       int32_t *hintgroup, int32_t *hinttype, int32_t *hintabs, int32_t *hintrel, int32_t *istart,
                       int32_t *iend, int32_t *hint_count_cc, int32_t *hint_group_count_cc, int32_t *hinttype_cc,
                       int32_t *countergroup, int32_t *hintabs_cc, int32_t *hintrel_cc, int16_t ignore_baselines,
                       int32_t *plStatus);

// Counter groups between facing stems (100 words into counter).
enum { T1_COUNTERWORDS = 100 };
int16_t WhiteStems(P_T1KNOT p_T1Knot, int32_t nodigs, int16_t *stemh, int16_t *stemv, int16_t *counter,
                   int32_t *lcounter);
int32_t getoverlap(P_T1KNOT p_T1Knot, int32_t nodigs, int32_t ind, int32_t ilast, const int16_t *horsec,
                   int32_t ylower, int32_t yupper);
int32_t getoverlapv(P_T1KNOT p_T1Knot, int32_t nodigs, int32_t ind, int32_t ilast, const int16_t *versec,
                    int32_t xlower, int32_t xupper);
void sortulongq(uint32_t *iarr, int32_t *ila);
