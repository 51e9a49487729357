// Sectioned container files (.zz ZQ outlines, .zb Bezier outlines): a fixed
// header with a section directory, the font-level sections FDBL, FOHD, SCAL,
// FINF, FORT and FOGL, the character directory ZQDR and the character data
// ZQDT. A container keeps its byte order for life; every file integer goes
// through the four converters of its handle.
//
// Container files are outside input: opening checks every section against
// the file and font length, the directory against its section and the
// records of FINF, FORT and FOGL; reading a character checks its stored
// lengths (status 61) before anything is converted. Whole-font saves and the
// reorganisation at open write a new file beside the target and rename it
// over; single character writes and deletions in file mode stay in place.
//
// Files: Containers (`zzfile.h`: `zzfile` header, sections and byte order, `zztables` font
// sections, `zzformat` the character format, `zzinstr` hint instruction parts, `zzchar` characters
// in file and memory mode with an in-memory name index, `zzsave` saving and the packed rewrite,
// `zzopen` `rwszzc_` open/create/close/delete with the "<name>_LOCK" file; `zzi` conversions
// between the buffer and container characters) give `ZZ_*` statuses. Both check every stored
// offset, count and length against the file before use; whole-file saves write a mkstemp file
// beside the target, fsync and rename it over; single-character writes and deletions stay in place.
// The outline-file fuzz target covers both.
#pragma once
#include <cstdint>
#include <cstdio>

#include "zzformat.h"

// Status codes of the container family (0 success).
enum {
    ZZ_LOCKED = 1,
    ZZ_NOT_EXIST = 2,
    ZZ_READ_ERR = 3,
    ZZ_WRITE_ERR = 4,
    ZZ_OPEN_ERR = 5,
    ZZ_EXISTS = 6,
    ZZ_NOT_WRITABLE = 7,
    ZZ_NOT_READABLE = 8,
    ZZ_REMOVE_ERR = 9,
    ZZ_RENAME_ERR = 10,
    ZZ_FILE_MODE = 16,
    ZZ_NOT_FOUND = 18,
    ZZ_CHAR_EXISTS = 19,
    ZZ_REORG_ERR = 20,
    ZZ_EMPTY_NAME = 21,
    ZZ_READ_ONLY = 22,
    ZZ_SEEK_ERR = 23,
    ZZ_BAD_DIR = 24,
    ZZ_EMPTY_DATA = 50,
    ZZ_BAD_NAMESIZE = 60,
    ZZ_BAD_LENGTHS = 61,
    ZZ_NO_NAME = 62
};

// Converters between host integers and file bytes; each returns pch advanced.
typedef uint8_t *(*ZZLinFn)(uint32_t value, uint8_t *pch);
typedef const uint8_t *(*ZZLoutFn)(uint32_t *pValue, const uint8_t *pch);
typedef uint8_t *(*ZZSinFn)(uint16_t value, uint8_t *pch);
typedef const uint8_t *(*ZZSoutFn)(uint16_t *pValue, const uint8_t *pch);

struct ZZ_SECT {
    uint32_t ulSectAdr; // file address
    uint32_t ulSectLen; // bytes in use
    uint8_t *pchSect;   // file-order bytes, or null
    uint32_t ulSectMem; // capacity
    uint32_t ulSectOfs; // offset of the address field in the header (0 for CASE)
};

// The four file-form parts of one character.
struct ZZ_CHAR {
    uint8_t *pchCharHead, *pchContDir, *pchImage, *pchInstr;
    uint32_t ulCharHeadL, ulContDirL, ulImageL, ulInstrL;
    uint32_t ulCharHeadMem, ulContDirMem, ulImageMem, ulInstrMem;
};

struct ZZ_FDBL {
    uint16_t usVersion, usBytesCharName, usBytesIndex, usCharHeadL;
};

struct ZZDirIndex; // name -> directory record, kept in step with ZQDR

struct ZZ_FONT {
    uint32_t ulFontL;
    uint32_t ulNumOfChars;
    ZZ_SECT CASE, FDBL, FOHD, SCAL, FINF, FORT, FOGL, ZQDR, ZQDT;
    ZZ_CHAR ZZCharR, ZZCharW;
    ZZ_FDBL ZZFdbl;
    ZZLinFn pLinCh;
    ZZLoutFn pLoutCh;
    ZZSinFn pSinCh;
    ZZSoutFn pSoutCh;
    ZZDirIndex *pIndex;
};

struct ZZ_STATUS {
    int32_t lModus;  // 0 file mode, 1 memory mode
    int32_t lStatus; // 1 update, 2 create, 4 read-only
    char *pszFileName;
    FILE *pZZFile;
    char *pszLockName;
    int32_t lDefer; // 1: the bookkeeping writes of SaveZZChar wait for ZZDeferWrites(t, false)
};

struct ZZ_FOHD {
    int32_t lBodySize, lCapHeight, lxHeight, lDescender;
    int16_t sCapItal, sxItal;
    int32_t lMinX, lMaxX, lMinY, lMaxY;
};

struct ZZ_INFO {
    uint16_t usCode, usType;
    int32_t lInfo;
    uint8_t *pchString;
    uint16_t usNumLines;
    uint16_t usInfoMem; // data bytes; 0 marks a free slot
};

struct ZZ_FINF {
    ZZ_INFO *pInfo;
    uint16_t usFinfMem;
};

struct ZZ_TYPE {
    ZZ_STATUS ZZStat;
    ZZ_FONT ZZFont;
    ZZ_FORMAT ZZFormat;
    ZZ_TABLES *pZZTable;
    ZZ_FINF ZZFinf;
    ZZ_FOHD ZZFohd;
};

struct ZZ_CHPO {
    int32_t lCharInd;
    uint32_t ulCharOfs;
    uint32_t ulCharLen;
};

// --- File header, sections and byte order
int32_t SetConvFkt(uint16_t usByteOrder, ZZ_FONT *pZZFont);
uint8_t *LinCh(uint32_t v, uint8_t *p);
const uint8_t *LoutCh(uint32_t *pv, const uint8_t *p);
uint8_t *SinCh(uint16_t v, uint8_t *p);
const uint8_t *SoutCh(uint16_t *pv, const uint8_t *p);
uint8_t *LinChS(uint32_t v, uint8_t *p);
const uint8_t *LoutChS(uint32_t *pv, const uint8_t *p);
uint8_t *SinChS(uint16_t v, uint8_t *p);
const uint8_t *SoutChS(uint16_t *pv, const uint8_t *p);
// Host-order helpers over the converters.
uint32_t ZZGetL(const ZZ_FONT *f, const uint8_t *p);
uint16_t ZZGetS(const ZZ_FONT *f, const uint8_t *p);
void ZZPutL(const ZZ_FONT *f, uint8_t *p, uint32_t v);
void ZZPutS(const ZZ_FONT *f, uint8_t *p, uint16_t v);

int32_t FillZZFab(const uint8_t *pchCase, uint32_t ulCaseL, ZZ_FONT *pZZFont);
int32_t SetupCase(ZZ_FONT *pZZFont, const uint8_t *pchCTRL);
int32_t AllocFontParts(ZZ_FONT *pZZFont);
int32_t ReadFontParts(FILE *pZZFile, ZZ_FONT *pZZFont);
int32_t FileRead(uint8_t *pchBuffer, uint64_t ulNumber, FILE *pFile);
int32_t FileWrite(const uint8_t *pchBuffer, uint64_t ulNumber, FILE *pFile);
int32_t WriteSection(ZZ_SECT *pZZSect, FILE *pZZFile);
ZZ_SECT *SecttoOfs(ZZ_FONT *pZZFont, uint32_t ulOfs);
ZZ_SECT *SecttoAdr(ZZ_FONT *pZZFont, uint32_t ulAdr);
ZZ_SECT *SectNextAdr(ZZ_FONT *pZZFont, uint32_t ulAdr);
ZZ_SECT *SectPrevAdr(ZZ_FONT *pZZFont, uint32_t ulAdr);
int32_t FillFdbl(ZZ_FONT *pZZFont);
int32_t GetTim(uint8_t *pchTime, ZZ_FONT *pZZFont);
void InitSECT(ZZ_SECT *s);
void InitCHAR(ZZ_CHAR *c);
void FreeCHAR(ZZ_CHAR *c);

// --- Font sections
void InitFOHD(ZZ_FOHD *pZZFohd);
void EtoIFohd(ZZ_TYPE *pZZTyp, ZZ_FOHD *pZZFohd);
void ItoEFohd(const ZZ_FOHD *pZZFohd, ZZ_FONT *pZZFont);
// Many characters written in a row into a container this handle created
// (status 2): with on, SaveZZChar writes each character's data into the file
// but leaves the directory, the font header section and the file header in
// memory; with off these are written once and the file flushed, which leaves
// the file as the writes one by one would have (their status is returned).
// Nothing is deferred in memory mode, or in a file opened for update or
// read-only, where every write keeps the file whole as it goes.
int32_t ZZDeferWrites(ZZ_TYPE *t, bool on);
void SetFoglPredefs(ZZ_TYPE *pZZTyp);
void UpdateFHBox(ZZ_FONT *pZZFont, const uint8_t *pchCharHead, ZZ_FOHD *pZZFohd);
uint16_t FINFType(uint16_t usCode);
int32_t AllocFinf(ZZ_FINF *pZZFinf, uint16_t usInfos);
void InitFINF(ZZ_INFO *pInfo, uint16_t usNumber);
// 24 when a record is malformed (R below 4 or beyond the section).
int32_t CheckFinf(const ZZ_FONT *pZZFont);
int32_t EtoIFinf(ZZ_FONT *pZZFont, ZZ_FINF *pZZFinf);
int32_t ItoEFinf(ZZ_FINF *pZZFinf, ZZ_FONT *pZZFont);
void FreeFINF(ZZ_FINF *pZZFinf);
int32_t EtoIRefTab(ZZ_SECT *pZZSect, ZZ_FONT *pZZFont, int32_t lRefUnit, ZZ_REFTAB *pRef);
int32_t EtoITables(ZZ_FONT *pZZFont, ZZ_TABLES *pZZTab);
int32_t ItoERefTab(ZZ_REFTAB *pRef, int32_t lRefUnit, ZZ_FONT *pZZFont, ZZ_SECT *pZZSect);
int32_t ItoETables(ZZ_TABLES *pZZTabs, ZZ_FONT *pZZFont);
int16_t GetTablInd(const int16_t *psVal, const int16_t *psTol, ZZ_REFTAB *pTabl, uint16_t *pusInd);

// --- Character format (memory form in zzformat.h)
int32_t EtoIChar(ZZ_TYPE *pZZTyp, ZZ_FORMAT *pZZForm);
int32_t EtoICharHead(ZZ_FONT *pZZFont, ZZ_CHARHEAD *pCharH);
int32_t EtoIContDir(ZZ_FONT *pZZFont, ZZ_CONTDIR *pCont);
int32_t EtoIImage(ZZ_FONT *pZZFont, ZZ_OUTLINE *pZQC);
int32_t ItoEChar(ZZ_FORMAT *pZZForm, ZZ_TYPE *pZZTyp);
int32_t ItoECharHead(ZZ_CHARHEAD *pCharH, uint32_t ulLength, ZZ_FONT *pZZFont);
int32_t ItoEContDir(ZZ_CONTDIR *pCont, ZZ_FONT *pZZFont);
int32_t ItoEImage(ZZ_FORMAT *pZZForm, ZZ_FONT *pZZFont);
// Makes a part buffer of ZZCharW (or ZZCharR) at least ulLen bytes; 0 or 17.
int32_t ZZPartMem(uint8_t **pp, uint32_t *pMem, uint32_t ulLen);

// --- Hint instruction blocks
int32_t EtoIInstruct(ZZ_FONT *pZZFont, ZZ_INSTRUCT *pInstr);
int32_t ItoEInstruct(ZZ_INSTRUCT *pInstr, uint32_t ulLength, ZZ_FONT *pZZFont);
int32_t ConvInstr(ZZ_FORMAT *pZZForm, ZZ_INSTRUCT *pInstrT, ZZ_TABLES *pTablesT);

// --- Characters
int32_t GetActZZChar(ZZ_FONT *pZZFont, uint32_t ulCharName, ZZ_CHPO *pChPos);
int32_t GetNextZZChar(ZZ_FONT *pZZFont, uint32_t *pulCharName, ZZ_CHPO *pChPos);
int32_t GetPrevZZChar(ZZ_FONT *pZZFont, uint32_t *pulCharName, ZZ_CHPO *pChPos);
void MaxCharName(ZZ_FONT *pZZFont, uint32_t *pulCharName);
int32_t MinCharAdr(ZZ_FONT *pZZFont, ZZ_CHPO *pChPos);
int32_t NextCharAdr(ZZ_FONT *pZZFont, ZZ_CHPO *pChPos);
void ResetCharAdr(ZZ_FONT *pZZFont, uint32_t ulOffset);
int32_t GetZZChar(ZZ_TYPE *pZZTyp, ZZ_CHPO *pChPos);
int32_t ReadZZChar(ZZ_FONT *pZZFont, uint32_t ulCharAdr, uint32_t ulCharL, FILE *pZZFile);
int32_t SetZZChar(ZZ_FONT *pZZFont, uint8_t *pchCharHead, uint32_t ulCharL);
int32_t GetNamPos(ZZ_FONT *pZZFont, int32_t lFun, uint32_t *pulCharName, ZZ_CHPO *pChPos);
int32_t SaveZZChar(ZZ_TYPE *pZZTyp, int32_t lFun, uint32_t *pulCharName);
int32_t WriteZZChar(ZZ_TYPE *pZZTyp, ZZ_CHPO *pChPos, ZZ_STATUS *pZZStat);
int32_t DeleteZZChar(ZZ_TYPE *pZZTyp, uint32_t ulCharName);
int32_t ShiftZZChar(ZZ_FONT *pZZFont, ZZ_CHPO *pChPos, uint32_t ulTarget, FILE *pZZFile);
int32_t ShiftFileDat(FILE *pZZFile, uint64_t ulSource, uint64_t ulLength, uint64_t ulTarget);
int32_t GetZQDT(FILE *pZZFile, int32_t *plMem, ZZ_SECT *pZQDT);
int32_t SetCharMode(ZZ_TYPE *pZZTyp);
void ResetZQDT(ZZ_SECT *pZQDT, uint32_t ulOfs);
int32_t rwczz(int32_t lRW, ZZ_TYPE *pZZTyp, ZZ_FORMAT *pZZForm, uint32_t *pulCharName);
int32_t rwczzf_(int32_t *plRW, uint32_t *pulCharName, ZZ_TYPE **ppZZTypS, ZZ_TYPE **ppZZTypT);
// Name of directory record index (0-based, below ulNumOfChars).
uint32_t ZZDirName(ZZ_FONT *pZZFont, uint32_t ulIndex);
// Rebuilds the name index from the directory (after the directory changed wholesale).
void ZZIndexRebuild(ZZ_FONT *pZZFont);
void ZZIndexFree(ZZ_FONT *pZZFont);

// --- Saving and reorganisation
int32_t WriteZZFont(ZZ_TYPE *pZZTyp);
int32_t SortSect(ZZ_STATUS *pZZStat, ZZ_FONT *pZZFont);
// Writes the packed layout into a new file beside the font and renames it
// over the font; the stream is reopened on it. 0 or a status; on failure the
// file and the handle are unchanged.
int32_t RewriteZZFile(ZZ_STATUS *pZZStat, ZZ_FONT *pZZFont);

// --- Open, create, close, delete
int32_t rwszzc_(int32_t *plFun, ZZ_TYPE **ppZZTyp, const char *pszFileName, int32_t *plMemAlloc,
                int32_t *plStatus);
int32_t OpenZZFile(int32_t lFun, const char *pszFileName, ZZ_TYPE *pZZTyp);
int32_t GetZZFont(ZZ_TYPE *pZZTyp, int32_t lFun, int32_t lMemAlloc, const char *pszFileName);
int32_t GetFontParts(ZZ_TYPE *pZZTyp, int32_t lFun, const char *pszFileName);
int32_t InitZZFont(ZZ_TYPE *pZZTyp, const char *pszFileName, int32_t lMem);
int32_t CloseZZFile(ZZ_TYPE *pZZTyp);
int32_t DeleteZZFile(ZZ_TYPE *pZZTyp);
ZZ_TYPE *AllocTYPE();
void InitTYPE(ZZ_TYPE *pZZTyp);
void FreeTYPE(ZZ_TYPE *pZZTyp);
