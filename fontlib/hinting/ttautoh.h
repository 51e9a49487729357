// TrueType simple-glyph records from container characters, with autohinted
// instructions, and the per-glyph record the font writers collect.
//
// Files: `ttautoh.h` `ttinstrautoh` `ttsingleautoh` autohinting (`ttinstrautoh` the TrueType glyph
// program of a hinted character with the push packing; `ttfuncautoh` the font program functions
// that glyph programs call, and the compaction of a program into calls of them; `ttinstrautoh.h` its parts: `ttsupflags`
// support flags in the point labels, TrueType point numbering and the font reference values,
// `ttfindautoh` the finders from stem records to work lists, `ttmoveautoh` the move emitters;
// `ttvtttalk` the VTT talk program written instead on request; autohinted characters hold codes 1,
// 2, 4, 5, 9, 10 only, so their programs use no CVT entry or twilight point; stored characters with
// codes 3, 8, 14, 15 or standard widths would need a 'cvt ' and 'prep' holding the guide lines and
// widths, which nothing builds), `hintinstr` the hint instruction records of container characters
// (append, guarded insert, remapping, reversed-contour indices); `autohint` the Type 1 autohinting
// of a BE glyph (`autohint`, the `Autohint_T1_Hints` pair) and `autohintqq` the stem records and
// reference tables of a quadratic glyph, both over the shared steps of `autohintint.h`; `t1hints.h`
// the Type 1 conversion of stem records: `t1image` point image and knots, `t1hints` stems, ghosts,
// hint replacement categories and groups (`hintzz2hintt1_kyt`), `t1counter` counter bands
// (`WhiteStems`); `ttautoh.h` also declares the stem analysis records, `stemrecords` their
// allocation family, `stemsetup` the character set-up and stem-width tables.
#pragma once
#include <cstddef>
#include <cstdint>

#include "zzformat.h"

// The per-glyph record of the TrueType writers.
struct Ucode {
    uint32_t cnum, cvnum;
    int32_t maccode, unicode, twobcode, glyphind;
    char *pName;
    int16_t charlevel;
    int32_t ucindex;
    uint8_t *pLocation; // the glyph record (owned by the caller afterwards)
    uint32_t length;    // its length, even
    uint16_t width;
    int16_t lsb;
    int16_t xMin, yMin, xMax, yMax;
    uint16_t Points, Contours, StackElements, SizeOfInstructions, ComponentElements, ComponentDepth;
    uint16_t ttfontnum;
    char *pVttTalk;
    uint32_t vttLength;
    uint16_t vttGroup;
};

// Points of contour icnt (its repeated closing point counted), -1 when its
// last index is below its first.
int32_t number_of_points(const ZZ_FORMAT *pchar, uint32_t icnt);
// The glyph program of a character: *pInstr a new buffer or null, its length
// in SizeOfInstructions and the pushed values in StackElements.
int16_t SfntInstructionsAutoh(ZZ_TABLES *pZZTables, ZZ_FORMAT *pZZ, uint8_t **pInstr, Ucode *pUC);
// The VTT talk program of a character into pVttTalk/vttLength (CVT numbers
// chosen by vttGroup); 0, or 7002 without memory. Nothing without records.
int16_t SfntVttProgram(ZZ_TABLES *pZZTables, ZZ_FORMAT *pZZ, Ucode *pUC);
// The contours around cur that belong to its outline group.
int16_t contour_indices_to_be_checked(const ZZ_CONTDIR *ctdr, uint32_t cur, uint32_t *firstc, uint32_t *lastc);
// Builds the glyf record of a character into pUC (pLocation, length and the
// metrics); contours of fewer than 2 points are left out.
int16_t SfntSingleAutoh(ZZ_TABLES *ptables, ZZ_FORMAT *pchar, int16_t vtttalk, Ucode *pUC);

// Hint instruction records of a container character (codes 1-26). AppInst
// appends one record (0, or 17 without memory; a bad code appends nothing);
// insinsbe_stripped checks it first: status 998 for a point outside the
// outline or a first point that already starts a record of the code, 999 for
// a bad code. reinstr maps every point word into another outline (plIndZQ[j]
// the source point of target point j): 0, -1 when a record was dropped, 17.
// correct_index maps a point index of a reversed contour back.
int16_t AppInst(uint16_t usCode, const uint16_t *pusInd, ZZ_FORMAT *pZZForm);
void insinsbe_stripped(ZZ_FORMAT *pZZForm, const int32_t *plnPoints, const int16_t *psIndex, const int16_t *psCode,
                       int32_t *plStatus);
int16_t reinstr(const ZZ_INSTRUCT *pINSTR, ZZ_INSTRUCT **ppINSTN, int32_t nkxy, const int32_t *plIndZQ);
void correct_index(uint16_t *pointindex, const int32_t *contour_was_rotated, int16_t *khead);
void dumpinstructions(const ZZ_INSTRUCT *pInstr);

// ---------------------------------------------------------------------------
// Stem analysis records: one glyph outline under stem recognition, the run's
// parameters and everything the stages learn about the outline. Counts and
// indices are 0-based; coordinates are font units of the run's body size.

typedef double XYTYPE;
typedef double ANGLE;
typedef int32_t INDEX;
typedef int32_t CHARNAME;

struct DATATYPES {
    int iTypeIndex, iTypeXytype, iTypeCharName, iTypeAngle;
};

struct RANGE_XY {
    XYTYPE xyStart, xyEnd;
};
struct RANGE_IND {
    INDEX indStart, indEnd;
};
struct STEM_RANGE {
    XYTYPE xyAverage, xyTolerance;
};

struct CHAR_HEAD {
    CHARNAME CharNum;
    int16_t CharType;
    int16_t Unit;
    INDEX TotalDigs; // negative asks the pipeline for serif handling
    XYTYPE TotalWidth, Leftsb, Width, Rightsb, Xmin, Xmax, Ymin, Ymax;
};

// Contour information bits (pContInfo).
enum {
    CONT_INNER = 1,  // odd nesting depth
    CONT_OUTER = 2,  // even nesting depth
    CONT_ROTNEG = 4, // rotation sense -1
    CONT_ROTPOS = 8, // rotation sense +1
    CONT_ROT0 = 16   // rotation sense undetermined
};

struct CONT_HEAD {
    INDEX NumOfContGroups;
    INDEX *pLastContOfGroup;
    INDEX NumOfConts;
    INDEX *pContEnd; // last (closing) point of each contour
    int16_t *pContInfo;
    int16_t *pContNesting;
    int16_t *pColor;
};

struct ZQCOORD {
    INDEX NumOfPoints;
    uint32_t *pPointInfo;
    INDEX *pRelPoint;
    XYTYPE *pX, *pY;
    int32_t lArrayL;
    INDEX *pRelCount;
};

struct STEMLIST {
    int32_t lLengthOfStems;
    int32_t lArrayL;
    int16_t *pStems;
};
struct IS_STEMBL {
    int16_t sNoLines;
    STEMLIST Vert, Horiz;
};

struct ZQFORMAT1 {
    CHAR_HEAD CHHD;
    CONT_HEAD CTDR;
    ZQCOORD ZQC;
    IS_STEMBL STEMBL;
};

// Point information bits (pPointInfo).
enum : uint32_t {
    PI_VLINE = 0x1, PI_HLINE = 0x2, PI_DLINE = 0x4,
    PI_XMIN = 0x8, PI_XMAX = 0x10, PI_YMIN = 0x20, PI_YMAX = 0x40,
    PI_START = 0x80, PI_CORNER = 0x100, PI_CURVE = 0x200, PI_TANGENT = 0x400,
    PI_SERIFX = 0x800, PI_SERIFY = 0x1000, PI_INSERIF = 0x2000,
    PI_PEAKLR = 0x4000, PI_PEAKUD = 0x8000,
    PI_RELATIVE = 0x10000, PI_LCRELCURVE = 0x20000, PI_VLINECURVE = 0x40000,
    PI_HLINECURVE = 0x80000, PI_GUIDELINE = 0x100000, PI_INNEREXTR = 0x400000,
    PI_TURNING = 0x4000000, PI_OUTEREXTR = 0x8000000,
    PI_BLACKLOWX = 0x10000000, PI_BLACKHIGHX = 0x20000000,
    PI_BLACKHIGHY = 0x40000000, PI_BLACKLOWY = 0x80000000u,
    PI_LABELS = 0x780, PI_EXTREMES = 0x78, PI_BLACKSIDES = 0xF0000000u
};

// Stem edge flags (STEMDATA sInfo).
enum {
    SI_BLACKLOWX = 0x1, SI_BLACKHIGHX = 0x2, SI_BLACKHIGHY = 0x4, SI_BLACKLOWY = 0x8,
    SI_RELATIVE = 0x10, SI_ABSOLUTE = 0x20, SI_HASREL = 0x40, SI_USED = 0x80,
    SI_DELETED = 0x100, SI_WORK = 0x400, SI_LCCURVE = 0x800, SI_LCLINE = 0x1000
};

struct LINES {
    int32_t lArrayL;
    int32_t lNumOfLines;
    RANGE_XY *aRNG;     // xyStart the height, xyEnd its grid-fitted height
    int16_t *asLineType; // 1 upper line, 2 lower line
};

struct PARAMETERS {
    int16_t sProgramFunction;
    int32_t lStatisticGroupWidth;
    XYTYPE xyAxeParallelLineTol;
    XYTYPE xyStrLineOverlap;
    XYTYPE xyGuideLineArea;
    XYTYPE xyXBorder, xyYBorder;
    XYTYPE xyMinStraightLineL;
    XYTYPE xySerifHeight;
    XYTYPE xyMaxDistToGuideline;
    XYTYPE xyCircleTol;
    XYTYPE xyPixelSizeX, xyPixelSizeY;
    XYTYPE xyBodySize;
    ANGLE angCosPeakAngle1, angCosPeakAngle2;
    LINES VGuideLines, HGuideLines;
    int32_t lTargetEmX, lTargetEmY;
    STEM_RANGE STR_VL, STR_HL, STR_VC, STR_HC, STR_SR, STR_HB, STR_VB;
};

struct UNIT_VEKT {
    XYTYPE *pC, *pS, *pG, *pC0, *pS0, *pDS;
    int32_t lArrayL;
};

struct CURIND {
    INDEX *IndAnfCurv, *IndEndCurv, *IndFirstCurveA, *IndSecCurveA, *IndFirstCurveR, *IndSecCurveR,
        *IndABS, *Cont;
};
struct CURPAR {
    INDEX NumOfCurves, NumOfStems;
    INDEX *NumOfCurvesCN, *NumOfCurvesCG;
    INDEX numABS;
    XYTYPE *cfmerk, *sfmerk, *tfmerk, *cmerkA, *cmerkE, *smerkA, *smerkE, *flen, *alphdif, *curvatur;
    XYTYPE *xFirstCurveA, *yFirstCurveA, *xFirstCurveR, *yFirstCurveR, *xSecCurveA, *ySecCurveA,
        *xSecCurveR, *ySecCurveR, *StemWidth;
};
struct CURCHK {
    int32_t *lNoCurve, *lCStemFound, *lNoLine, *lLStemFound;
};
struct CURTOL {
    XYTYPE lentol, difftol, curtol, disttol, laptol, ttol, ftol, wtol;
};
struct LININD {
    INDEX *IndAnfLin, *IndEndLin;
    INDEX *IndFirstHLinA, *IndSecHLinA, *IndFirstHLinR, *IndSecHLinR;
    INDEX *IndFirstVLinA, *IndSecVLinA, *IndFirstVLinR, *IndSecVLinR;
    INDEX *IndFirstDLinA, *IndSecDLinA, *IndFirstDLinR, *IndSecDLinR;
    INDEX *Cont;
};
struct LINPAR {
    INDEX *NumOfLinesCN, *NumOfLinesCG;
    INDEX NumOfLines, NumOfHStems, NumOfVStems, NumOfDStems;
    XYTYPE *cfmerk, *sfmerk, *tfmerk, *flen;
    XYTYPE *xHFirstCurveA, *yHFirstCurveA, *xHFirstCurveR, *yHFirstCurveR, *xHSecCurveA, *yHSecCurveA,
        *xHSecCurveR, *yHSecCurveR, *HStemWidth;
    XYTYPE *xVFirstCurveA, *yVFirstCurveA, *xVFirstCurveR, *yVFirstCurveR, *xVSecCurveA, *yVSecCurveA,
        *xVSecCurveR, *yVSecCurveR, *VStemWidth;
    XYTYPE *xDFirstCurveA, *yDFirstCurveA, *xDFirstCurveR, *yDFirstCurveR, *xDSecCurveA, *yDSecCurveA,
        *xDSecCurveR, *yDSecCurveR, *DStemWidth;
};
struct CURFORMAT {
    CURIND CIND;
    CURPAR CPAR;
    CURCHK CCHK;
    CURTOL CTOL;
    LININD LIND;
    LINPAR LPAR;
};

struct DIAIND {
    INDEX *IndAnfDia, *IndEndDia, *IndFirstDiaA, *IndSecDiaA, *IndFirstDiaR, *IndSecDiaR, *Cont;
};
struct DIAPAR {
    INDEX NumOfStems;
    INDEX *NumOfDiaCG;
    XYTYPE *xFirstDiaA, *yFirstDiaA, *xFirstDiaR, *yFirstDiaR, *xSecDiaA, *ySecDiaA, *xSecDiaR, *ySecDiaR;
};
struct DIACHK {
    int32_t *lDStemFound;
};
struct DIATOL {
    XYTYPE disttol, lentol, laptol, ttol;
};
struct DIAFORMAT {
    DIAIND DIND;
    DIAPAR DPAR;
    DIACHK DCHK;
    DIATOL DTOL;
};

struct LSTNUM {
    int32_t NumOfStHor, NumOfStVer;
};
struct LSTHDAT {
    INDEX *ABSInd1, *ABSInd2, *RELInd1, *RELInd2;
    XYTYPE *xFirstABS, *yFirstABS, *xSecondABS, *ySecondABS, *xFirstREL, *yFirstREL, *xSecondREL,
        *ySecondREL;
};
typedef LSTHDAT LSTVDAT;
struct LSTFORMAT {
    LSTNUM LSNUM;
    LSTHDAT HDAT;
    LSTVDAT VDAT;
};

struct STEMNUM {
    int32_t NumOfStHor, NumOfStVer, NumOfStDia, NumOfStHCu, NumOfStVCu, NumOfStGeC, NumOfStHCL,
        NumOfStVCL, NumOfStDCL, NumOfStHBo, NumOfStVBo, NumOfDiLin, NumOfHPeak, NumOfVPeak, NumOfHCuEx,
        NumOfVCuEx, NumOfTotSt;
};
struct STEMDAT {
    INDEX *ABSInd1, *ABSInd2, *RELInd1, *RELInd2;
    XYTYPE *xFirstABS, *yFirstABS, *xSecondABS, *ySecondABS, *xFirstREL, *yFirstREL, *xSecondREL,
        *ySecondREL;
    XYTYPE *StemWidth;
    int16_t *kFirstABS, *kSecondABS, *kFirstREL, *kSecondREL;
    int32_t *StemChar;
};
struct POINDAT {
    INDEX *DIAInd1, *DIAInd2, *CURHInd, *CURVInd, *PEAHInd, *PEAVInd;
    XYTYPE *xFirstDIA, *yFirstDIA, *xSecondDIA, *ySecondDIA, *xCURH, *yCURH, *xCURV, *yCURV, *xPEAH,
        *yPEAH, *xPEAV, *yPEAV;
};
struct STMFORMAT {
    STEMNUM STNUM;
    STEMDAT STDAT;
    POINDAT PODAT;
};

// Stem kinds (StemChar).
enum {
    STEM_HOR = 1, STEM_VER = 2, STEM_DIA = 5, STEM_GENCURVE = 8, STEM_CLHOR = 9, STEM_CLVER = 10,
    STEM_CLDIA = 11
};

struct STEMDATA {
    XYTYPE xyOldPos;
    XYTYPE xyNewPos;
    int16_t sNumOfRel;
    int16_t sRelMem;
    INDEX *aindRel;
    INDEX indAbs;
    INDEX indGuideL;
    INDEX indCurveEdge;
    RANGE_IND RNG_IND;
    RANGE_XY RNG_XY;
    int16_t sInfo;
};
struct STEMS {
    INDEX indArrayL;
    INDEX indNumOfSTD;
    STEMDATA *aSTD;
};

struct STEM_ADJUST {
    int32_t lArrayL;
    int32_t lNumOfValues;
    XYTYPE *axyMetricUnits;
    XYTYPE *axyTolerance;
    int32_t *alTargetPixel;
};
struct STEM_STATISTIC {
    int32_t lArrayL;
    int32_t lNumOfStems;
    XYTYPE *axyStemWidth;
    CHARNAME *achnCharNum;
};

struct SHAPECOUNTER {
    INDEX indNumOfVertStrLines, indNumOfHorizStrLines, indNumOfDiagonals, indNumOfXCurvExtr,
        indNumOfYCurvExtr, indNumOfCurves, indNumOfXPeaks, indNumOfYPeaks, indNumOfXAnchors,
        indNumOfYAnchors;
};

struct FONTLDATA {
    int32_t lFontL, lFontHeaderL, lCharDirL, lNumOfCharsInFont;
};
struct FONTDATA {
    FONTLDATA FLD;
    uint8_t *pchFontHeader;
    uint8_t *pchCharDir;
};

// Autohinting parameters the glyph store passes to the autohinters.
enum AutohintFlags {
    AutohintFlagStraightStems = 1,
    AutohintFlagCurveStems = 2,
    AutohintFlagDiagonalStems = 4,
    AutohintFlagIgnoreBaselines = 8,
    AutohintFlagAutohintAllUnhinted = 16
};
enum AutohintKeys {
    AutohintKeyBaseline = 0,
    AutohintKeyBaselineOvershoot = 1,
    AutohintKeyAscender = 2,
    AutohintKeyAscenderOvershoot = 3,
    AutohintKeyXHeight = 4,
    AutohintKeyXHeightOvershoot = 5,
    AutohintKeyCapHeight = 6,
    AutohintKeyCapHeightOvershoot = 7,
    AutohintKeyFigureHeight = 8,
    AutohintKeyFigureHeightOvershoot = 9,
    AutohintKeyDescender = 10,
    AutohintKeyCount = 11
};
struct AutohintParams {
    int32_t flags;
    float stemtol;
    float stemlen;
    float bodysize;
    float fogl[AutohintKeyCount];
};

// Type 1 hints of one glyph; every array has AUTOHINT_T1_MAX elements.
enum { AUTOHINT_T1_MAX = 1000 };
struct Autohint_T1_Hints {
    int32_t hint_count, hint_group_count, hint_group_count_cc;
    int32_t *hintgroup; // 0-based group of each hint
    int32_t *hinttype;  // 1 horizontal (y edges), 2 vertical (x edges, from the outline's smallest x)
    int32_t *hintabs, *hintrel; // lower and upper edge, 1/1000 em
    int32_t *istart, *iend;     // points istart <= p < iend of each group
    int32_t npairs;
    int32_t *hinttype_cc, *countergroup, *hintabs_cc, *hintrel_cc;
};
Autohint_T1_Hints *autohint_alloc_t1_hints(void);
void autohint_free_t1_hints(Autohint_T1_Hints **pphints);
// Type 1 hints of a BE outline at *bodysize (15000 from the glyph store):
// the contours are reordered in place (the groups refer to the new order);
// 0, or 1 when the work storage, the stem recognition or the conversion
// failed.
int32_t autohint(float *head, int16_t *khead, int32_t *lkhead, int16_t *kbe, float *xbe, float *ybe, float *bodysize,
                 const AutohintParams *pAHP, Autohint_T1_Hints *ah);
// The hinted quadratic character: stem records on the QQ points (codes 1,
// 2, 4, 5, 9, 10) and the font's reference tables (no widths, the four
// guide lines unless baselines are ignored). The QQ arrays change in place
// (contour order, start points, tangent points to 13). 0, 1, or 17 when the
// last record ran out of memory.
int32_t autohintqq(float *headqq, int16_t *kheadqq, int32_t *lkheadqq, int16_t *kqq, float *xqq, float *yqq,
                   float *bodysizeqq, const AutohintParams *pAHP, ZZ_TABLES **ppzztabs, ZZ_FORMAT **ppzzchar);

// Allocation family of the records (n points). The record allocators return
// 1 at the first failure, the others 1004; free operations skip null arrays.
int16_t allocdat(ZQFORMAT1 *p, INDEX n);
void freedat(ZQFORMAT1 *p);
int16_t alloccurv(CURFORMAT *p, INDEX n);
void freecurv(CURFORMAT *p);
int16_t allocdia(DIAFORMAT *p, INDEX n);
void freedia(DIAFORMAT *p);
int16_t allocstems(STMFORMAT *p, INDEX n);
void freestems(STMFORMAT *p);
int16_t alloclst(LSTFORMAT *p, INDEX n);
void freelst(LSTFORMAT *p);
void IniUnVec(UNIT_VEKT *p);
int16_t AllocUV(UNIT_VEKT *p, INDEX n);
void FreeUVec(UNIT_VEKT *p);
void FreeZQF1(ZQFORMAT1 *p);
int16_t AllocSTM(STEMS *p, INDEX n);
void FreeSTM(STEMS *p);
void IniSTM(STEMS *p);
int16_t CheckStemMem(STEMS *p);
int16_t CopySTD(STEMDATA *to, const STEMDATA *from);
int16_t ExchangeSTD(STEMDATA *one, STEMDATA *two);
int16_t AllocAllSTM(const SHAPECOUNTER *sct, STEMS *vstr, STEMS *hstr, STEMS *vcurv, STEMS *hcurv,
                    const PARAMETERS *prm);
int16_t AllocSTST(STEM_STATISTIC *p);
void FreeSTST(STEM_STATISTIC *p);
void IniSTST(STEM_STATISTIC *p);
int16_t AllocAllSTST(STEM_STATISTIC *vstr, STEM_STATISTIC *hstr, STEM_STATISTIC *vcurv,
                     STEM_STATISTIC *hcurv, STEM_STATISTIC *serif, STEM_STATISTIC *hbod,
                     STEM_STATISTIC *vbod);
int16_t AllocSTBL(STEMLIST *p);
void FreeSTBL(STEMLIST *p);
int16_t AllocSTADJ(STEM_ADJUST *p);
void FreeSTADJ(STEM_ADJUST *p);
void IniSTADJ(STEM_ADJUST *p);
void CopySTADJ(const STEM_ADJUST *from, STEM_ADJUST *to);
int16_t CopyAllocSTADJ(const STEM_ADJUST *from, STEM_ADJUST *to);
int16_t ReallocSTADJ(STEM_ADJUST *p, int32_t newLength);
void *MemAlloc(size_t count);
void *CopyMem(const void *from, void *to, size_t count);
int CmpMem(const void *one, const void *two, size_t count);
XYTYPE DoubleToXY(double value);
XYTYPE ANGToXY(ANGLE angle);
int16_t RoundDoubleToShort(double value);
int32_t RoundDoubleToLong(double value);

// Character set-up (one recognition run) and the stem-width tables.
void inistchar1(ZQFORMAT1 *pZQF1, CURFORMAT *pCURV, DIAFORMAT *pDIA, LSTFORMAT *pLSTM, STMFORMAT *pSTEM,
                PARAMETERS *pPRM, const int32_t *plzqtot, const int16_t *psken, const float *pfxv,
                const float *pfyv, const int32_t *plnest, const int32_t *plcol, const float *bodysize);
void inistchar2(ZQFORMAT1 *pZQF1, CURFORMAT *pCURV, DIAFORMAT *pDIA, LSTFORMAT *pLSTM, STMFORMAT *pSTEM,
                PARAMETERS *pPRM, const int32_t *plzqtot, const int16_t *psken, const float *pfxv,
                const float *pfyv, const int32_t *plnest, const int32_t *plcol, const AutohintParams *pAHP,
                const float *bodysize);
int16_t FilSTADJ(STEM_ADJUST *p, XYTYPE xyLowValue, XYTYPE xyHighValue);
void SetSTR(STEM_RANGE *range, STEM_ADJUST *table, int16_t sFunction);
void GetAverageTol(const XYTYPE *axyArray, int32_t lNumToAverage, XYTYPE *pxyAverage, XYTYPE *pxyTolerance);
void IniGuideL(PARAMETERS *pPRM);
void FreeGuideL(PARAMETERS *pPRM);

// The set-up from a list of parameter addresses and its output converters
// (each entry the address of a value or an array; 64-bit addresses, so the
// list is one of pointers rather than of 32-bit words).
typedef void *const *STEMADRLIST;
int16_t FillPRM(PARAMETERS *pPRM, STEMADRLIST alAdres);
void SetProgramFunction(PARAMETERS *pPRM, STEMADRLIST alAdres);
int16_t SetAllocGuideLines(PARAMETERS *pPRM, STEMADRLIST alAdres, const FONTDATA *pFD);
int16_t FillAllStructs(PARAMETERS *pPRM, STEM_ADJUST *hstr, STEM_ADJUST *vstr, STEM_ADJUST *hcurv,
                       STEM_ADJUST *vcurv, STEM_ADJUST *serif, STEM_ADJUST *hbod, STEM_ADJUST *vbod,
                       STEMADRLIST alAdres);
int16_t SetSTADJ(STEM_ADJUST *hstr, STEM_ADJUST *vstr, STEM_ADJUST *hcurv, STEM_ADJUST *vcurv,
                 STEM_ADJUST *serif, STEM_ADJUST *hbod, STEM_ADJUST *vbod, STEMADRLIST alAdres);
int16_t GetSTADJFromFortran(STEM_ADJUST *p, STEMADRLIST alAdres, int iWhichStem);
int16_t FillZQF1(ZQFORMAT1 *pZQF1, STEMADRLIST alAdres);
void FillCharHead(ZQFORMAT1 *pZQF1, const float *pfltCharHead);
int16_t SetAllocCTDR(CONT_HEAD *pCTDR, const int16_t *psContHead);
int16_t SetAllocPointInfo(ZQFORMAT1 *pZQF1, const int16_t *psKenn);
void CharHeadOutput(const CHAR_HEAD *pCHHD, STEMADRLIST alAdres);
void ContHeadOutput(const CONT_HEAD *pCTDR, STEMADRLIST alAdres);
void KXYOutput(const ZQCOORD *pZQC, STEMADRLIST alAdres);
