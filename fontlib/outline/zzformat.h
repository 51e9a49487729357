// Container character structures in memory: one character (ZZ_FORMAT) with
// its head, contour directory, outline and hint instruction table, and the
// reference tables (ZZ_TABLES: standard stem widths and guide lines) that its
// instruction records refer to, and the copies of an outline store outline
// into a character. Allocation failures give status 17.
#pragma once
#include <cstdint>

enum { ZZ_NO_MEMORY = 17, ZZ_NUM_INSTRUCT = 26 };

struct ZZ_CHARHEAD {
    uint32_t ulCharNum;   // character name
    uint32_t ulUnit;      // 1 after reading
    uint32_t ulTotalDigs; // number of points
    float TotalWidth, Leftsb, Width, Rightsb, Xmin, Xmax, Ymin, Ymax;
};

struct ZZ_CONTDIR {
    uint32_t ulNumOfConts;
    uint32_t *pulContEnd;  // 0-based index of each contour's last point
    int16_t *psRotSense;
    int16_t *psContNesting;
    int16_t *psColor;
    uint32_t ulContMem;    // capacity in contours
};

struct ZZ_OUTLINE {
    uint32_t ulNumOfPoints;
    int16_t *psKenn; // point labels 12, 13, 14, 15
    float *pX, *pY;
    uint32_t ulImageMem; // capacity in points
};

// One slot of the instruction table: records of one code (1-26).
struct ZZ_INSTRUCT {
    uint16_t usCode;
    uint16_t usNumOfBytes; // record size in bytes
    uint16_t usNumOfInstr; // records in use
    uint16_t *ausInstr;    // usNumOfBytes / 2 words per record
    uint16_t usInstrMem;   // capacity in records
};

struct ZZ_REFTAB {
    int16_t sTableMem;    // capacity in values
    int16_t sNumOfValues; // values in use
    int16_t *asVal, *asTol;
};

struct ZZ_TABLES {
    ZZ_REFTAB ZZFort; // standard stem widths
    ZZ_REFTAB ZZFogl; // guide lines
};

struct ZZ_FORMAT {
    ZZ_CHARHEAD CHHD;
    ZZ_CONTDIR CTDR;
    ZZ_OUTLINE ZQC;
    ZZ_INSTRUCT *pINSTR; // ZZ_NUM_INSTRUCT slots, or null
    ZZ_TABLES *pTABL;    // the tables the instruction records refer to, or null
};

// Record size in bytes of an instruction code (1 for code 0 and codes above 26).
uint16_t ByteSize(uint16_t usCode);

// A new character: head zero, room for ulConts contours and ulPoints points
// (counts 0), an instruction table of 26 empty slots, no tables; null on failure.
ZZ_FORMAT *AllocFORMAT(uint32_t ulConts, uint32_t ulPoints);
// Releases the arrays and the instruction table, not the tables nor the structure.
void FreeFORMAT(ZZ_FORMAT *pZZForm);
// Room for ulConts contours / ulPoints points (counts unchanged); 0 or 17.
// A failed fresh allocation leaves the structure empty; a failed growth keeps
// the old capacity.
int32_t AllocContDir(ZZ_CONTDIR *pCont, uint32_t ulConts);
int32_t AllocImage(ZZ_OUTLINE *pZQC, uint32_t ulPoints);
void InitFORMAT(ZZ_FORMAT *pZZForm);
void InitCHARHEAD(ZZ_CHARHEAD *pChar);
void InitCONTDIR(ZZ_CONTDIR *pCont);
void InitOUTLINE(ZZ_OUTLINE *pZQC);
void FreeCONTDIR(ZZ_CONTDIR *pCont);
void FreeOUTLINE(ZZ_OUTLINE *pZQC);
// Smallest whole factor that keeps the head values and the image in 16 bits.
uint16_t ZZUnit(const ZZ_CHARHEAD *pCharH);
// 1 when the character has at least one instruction record.
int IsHinted(const ZZ_FORMAT *pZZForm);

// Copies of an outline store outline into a container character: the float
// header, zqtot points (the outline must have room) and the contour header.
int32_t zqhead2zzhead(const float *head, ZZ_CHARHEAD *pzzhead);
int32_t zqdigs2zzdigs(int32_t zqtot, const int16_t *k, const float *x, const float *y, ZZ_OUTLINE *pzzoutline);
int32_t zqkhead2zzcontdir(int16_t *khead, ZZ_CONTDIR *pzzcontdir);

// An instruction table of 26 empty slots (codes 1-26), or null.
ZZ_INSTRUCT *AllocINSTRUCT();
// Releases every slot's records and the table; clears the pointer.
void FreeINSTRUCT(ZZ_INSTRUCT **ppInstr);

// Word types of instruction records (a blob walker reports each word's type).
enum ZZInstrType {
    ZZInstrTypeNone = 0,
    ZZInstrTypeCode,
    ZZInstrTypeBlen,
    ZZInstrTypePointI,
    ZZInstrTypePointR,
    ZZInstrTypePointE,
    ZZInstrTypePointP,
    ZZInstrTypePointSx,
    ZZInstrTypePointSy,
    ZZInstrTypePointSs,
    ZZInstrTypePointSe,
    ZZInstrTypePointFs,
    ZZInstrTypePointFe,
    ZZInstrTypePointDsa,
    ZZInstrTypePointDea,
    ZZInstrTypePointDsr,
    ZZInstrTypePointDer,
    ZZInstrTypeFoglG,
    ZZInstrTypeFoglSy,
    ZZInstrTypeFortW,
    ZZInstrTypeFortL,
    ZZInstrTypeFortG,
    ZZInstrTypeValue
};
ZZInstrType InstrType(uint16_t code, uint32_t position);

typedef int (*ZZInstrFunc)(void *ctx, ZZInstrType type, uint16_t value);
struct InstrLoopInfo {
    uint16_t code, lcode, lblock, usVersion;
    uint32_t icode, i, l;
    ZZInstrType type;
    void *ctx;
    ZZInstrFunc func;
    int result;
};
void InstrLoopInit(InstrLoopInfo *p, uint32_t linstr, uint16_t usVersion, void *ctx, ZZInstrFunc func);
int InstrLoopNext(InstrLoopInfo *p, const uint16_t *value);

void InitREFTAB(ZZ_REFTAB *pRefTab);
void InitTABLES(ZZ_TABLES *pTables);
ZZ_TABLES *AllocTABLES();
// Room for sVals values (sNumOfValues unchanged); 0 or 17.
int16_t AllocRefTab(ZZ_REFTAB *pRef, int16_t sVals);
void FreeREFTAB(ZZ_REFTAB *pRefTab);
// Releases both tables; the block itself belongs to its owner.
void FreeTABLES(ZZ_TABLES *pTables);
