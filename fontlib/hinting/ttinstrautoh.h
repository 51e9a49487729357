// The TrueType instruction generator's parts: support flags in the point
// labels and point numbering (ttsupflags), the finders that turn stem
// records into work lists (ttfindautoh) and the emitters that turn work
// lists into instructions and stack values (ttmoveautoh).
#pragma once
#include <cstdint>

#include "ttautoh.h"

enum { TTAH_STACKFULL = 3000, TTAH_CODEFULL = 3010, TTAH_NOMEM = 7002 };

// Support flags of the point labels (the low 4 bits keep the label).
enum : uint16_t {
    SF_XEXTR = 0x0010, SF_YEXTR = 0x0020, SF_VPEAK = 0x0040, SF_HPEAK = 0x0080, SF_SERIFB = 0x0100,
    SF_SERIFA = 0x0200, SF_RELEXTR = 0x0400, SF_GUIDE = 0x0800, SF_RUNSTART = 0x1000, SF_RUNEND = 0x2000,
    SF_SMOOTH = 0x4000, SF_INSERIF = 0x8000
};

int16_t QQFillSupFlags(ZZ_FORMAT *pZZ);
int16_t QQClearSupFlags(ZZ_FORMAT *pZZ);
int16_t QQ2TTIndex(const ZZ_FORMAT *pZZ, int16_t QQIndex);
int16_t TT2QQIndex(const ZZ_FORMAT *pZZ, int16_t TTIndex);

// Font reference values of the tables: single widths and cut-ins (0 when
// the table has no room for them) and minimum distances (64 then).
struct TTRefValues {
    int16_t swidY, swciY, swidX, swciX, minwidh, minwidv;
};
TTRefValues SfntRefValues(const ZZ_TABLES *pZZTables);

// Coordinate of a character point in a direction (0 x, 1 y); whether the
// point lies on a stem at StemPos there (inline: the finders ask for every
// point of every stem).
inline float QQCoord(const ZZ_FORMAT *z, int16_t dir, int32_t p)
{
    return dir ? z->ZQC.pY[p] : z->ZQC.pX[p];
}
inline int16_t QQOnStem(const ZZ_FORMAT *z, int16_t dir, int32_t p, float pos)
{
    if (p < 0 || (uint32_t)p >= z->ZQC.ulNumOfPoints || QQCoord(z, dir, p) != pos) return 0;
    uint16_t l = (uint16_t)z->ZQC.psKenn[p];
    if (l == 14) return 0;
    uint16_t extr = dir ? SF_YEXTR : SF_XEXTR;
    if ((l & SF_SMOOTH) && !((l & extr) && !(l & SF_RELEXTR))) return 0;
    if (l & (dir ? (SF_SERIFB | SF_VPEAK) : (SF_SERIFA | SF_HPEAK))) return 0;
    if ((l & SF_INSERIF) && !(l & (dir ? SF_SERIFA : SF_SERIFB))) return 0;
    return 1;
}

// Work lists of one direction: up to cap entries each.
struct TTWorkList {
    int16_t num = 0;
    int16_t *w[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
};
struct TTWork {
    int32_t cap = 0;
    int16_t *block = nullptr;
    TTWorkList inv, abs, rel, before, behind, between, anchor, touch, invex, relex, spare;
    // One block of 11 lists of 5 words per entry (entries are written whole
    // before they are read); false without memory.
    bool alloc(int32_t points);
    ~TTWork();
};

// Finders (status 0). Stem numbers run on in *pSNum.
int16_t SfntFindRelInvStems(const ZZ_TABLES *pZZTables, ZZ_FORMAT *pZZ, int16_t dir, int16_t *pSNum, TTWork *wk);
int16_t SfntFindAbsStems(ZZ_FORMAT *pZZ, int16_t dir, int16_t *pSNum, TTWork *wk);
int16_t SfntFindRelStems(const ZZ_TABLES *pZZTables, ZZ_FORMAT *pZZ, int16_t dir, int16_t *pSNum, TTWork *wk);
int16_t SfntFindBeforeStems(ZZ_FORMAT *pZZ, int16_t dir, TTWork *wk);
int16_t SfntFindBehindStems(ZZ_FORMAT *pZZ, int16_t dir, TTWork *wk);
int16_t SfntFindBetweenStems(ZZ_FORMAT *pZZ, int16_t dir, TTWork *wk);
int16_t SfntFindAnchor(ZZ_FORMAT *pZZ, int16_t dir, TTWork *wk);
int16_t SfntFindTouchable(ZZ_FORMAT *pZZ, int16_t dir, TTWork *wk);
int16_t SfntFindInvExtrems(const ZZ_TABLES *pZZTables, ZZ_FORMAT *pZZ, int16_t dir, TTWork *wk);
int16_t SfntFindRelExtrems(const ZZ_TABLES *pZZTables, ZZ_FORMAT *pZZ, int16_t dir, TTWork *wk);
int16_t SfntFindAbsExtrems(ZZ_FORMAT *pZZ, int16_t dir, int16_t *pNum, int16_t *pIndex);
int16_t SfntFindPeaks(ZZ_FORMAT *pZZ, int16_t dir, int16_t *pNum, int16_t *pIndex, int16_t *pDir);
// Lowest, highest and next stem above pPosStem0: the stem number (the
// complement of a guide-line index), -1 when none; position and the
// character index of its point.
int16_t SfntFindMinStem(const ZZ_FORMAT *pZZ, int16_t dir, const TTWork *wk, float *pPosStem, int32_t *pRefIndex,
                        int16_t *pRefStem);
int16_t SfntFindMaxStem(const ZZ_FORMAT *pZZ, int16_t dir, const TTWork *wk, float *pPosStem, int32_t *pRefIndex,
                        int16_t *pRefStem);
int16_t SfntFindNextStem(const ZZ_FORMAT *pZZ, int16_t dir, const TTWork *wk, float PosStem0, float *pPosStem,
                         int32_t *pRefIndex, int16_t *pRefStem);
int16_t sortrel(ZZ_INSTRUCT *pInstr);
int HintsCompare(const uint16_t *p1, const uint16_t *p2);

// The code and stack areas of one program.
struct TTArea {
    uint8_t *pCode;
    int32_t MaxCode, NextCode;
    int16_t *pStack;
    int32_t MaxStack, NextStack;
};

// Emitters (0, 3000 or 3010).
int16_t SfntMoveRelInvStemsAutoh(const TTWork *wk, TTArea *a);
int16_t SfntMoveAbsStemsAutoh(const TTWork *wk, TTArea *a);
int16_t SfntMoveRelStemsAutoh(const TTWork *wk, int16_t swid, int16_t swci, TTArea *a);
int16_t SfntMoveBeforeStemsAutoh(const TTWork *wk, TTArea *a);
int16_t SfntMoveBehindStemsAutoh(const TTWork *wk, TTArea *a);
int16_t SfntMoveBetweenStemsAutoh(const TTWork *wk, TTArea *a);
int16_t SfntMoveAnchorAutoh(const TTWork *wk, TTArea *a);
int16_t SfntMoveTouchableAutoh(const TTWork *wk, TTArea *a);
int16_t SfntMoveInvExtremsAutoh(const TTWork *wk, TTArea *a);
int16_t SfntMoveRelExtremsAutoh(const TTWork *wk, int16_t swid, int16_t swci, TTArea *a);
int16_t SfntMoveAbsExtremsAutoh(int16_t num, const int16_t *pIndex, TTArea *a);
int16_t SfntMovePeaksAutoh(int16_t num, const int16_t *pIndex, const int16_t *pDir, TTArea *a);

// Generator pieces.
int16_t SfntInstrXYAutoh(ZZ_TABLES *pZZTables, ZZ_FORMAT *pZZ, int16_t dir, int16_t swid, int16_t swci, TTArea *a);
int16_t SfntFillStackAutoh(const int16_t *pStack, int32_t numStack, uint8_t *pCode, int32_t MaxCode,
                           int32_t *pNextCode);
int16_t SfntFillInstructionsAutoh(const uint8_t *pInstr, int32_t numInstr, uint8_t *pCode, int32_t MaxCode,
                                  int32_t *pNextCode);
