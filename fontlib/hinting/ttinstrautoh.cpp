// The TrueType glyph program of an autohinted character: support flags set
// on the point labels, x then y hinted stage by stage (finders, then their
// emitters), untouched points interpolated, and every value the program
// consumes pushed at its start. Work areas hold 20 entries a point; counts
// beyond 32,767 give the area's full status.
#include <cstdlib>
#include <cstring>

#include "sfnt.h"
#include "ttinstrautoh.h"

namespace {

// A glyph program starts with its projection and freedom vectors on the x axis, so only the turn
// to y needs an opcode.
enum : uint8_t { SMD = 0x1A, SVTCA_Y = 0x00, IUP_X = 0x31, IUP_Y = 0x30 };
enum { PER_POINT = 20, COUNT_MAX = 32767 };

// The result sizes the value stack, the code and the finished program alike. The product is taken
// in 64 bits and then capped: 1,638 points give 32,760, while 1,639 would give 32,780 and get
// 32,767.
int32_t area(int32_t points)
{
    int64_t n = (int64_t)points * PER_POINT;
    return n > COUNT_MAX ? COUNT_MAX : (int32_t)n;
}

} // namespace

// Word j of list i starts at (5 * i + j) * cap within the one block. For 10 points cap is 50 and
// the block holds 2,750 words. After a failed call block is null, which the destructor's free
// accepts.
bool TTWork::alloc(int32_t points)
{
    // Not zero-filled: an entry is written whole (all five words) when the
    // list takes it, and only the entries below a list's count are read.
    cap = 5 * points;
    const size_t bytes = 11 * 5 * (size_t)cap * sizeof(int16_t);
    block = static_cast<int16_t *>(malloc(bytes ? bytes : 1));
    if (!block) return false;
    TTWorkList *ls[11] = {&inv, &abs, &rel, &before, &behind, &between, &anchor, &touch, &invex, &relex, &spare};
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 5; ++j) ls[i]->w[j] = block + ((size_t)i * 5 + (size_t)j) * (size_t)cap;
    return true;
}

TTWork::~TTWork()
{
    free(block);
}

int16_t SfntFillInstructionsAutoh(const uint8_t *pInstr, int32_t numInstr, uint8_t *pCode, int32_t MaxCode,
                                  int32_t *pNextCode)
{
    if (numInstr <= 0) return 0;
    // Checked before the copy, so instructions that do not fit leave the buffer and the position
    // as they were.
    if (*pNextCode + numInstr > MaxCode) return TTAH_CODEFULL;
    memcpy(pCode + *pNextCode, pInstr, (size_t)numInstr);
    *pNextCode += numInstr;
    return 0;
}

// Pushes the values last to first, so that pStack[0] ends on top of the stack and is consumed
// first. Neighbours of the same width share one push instruction, up to 255 of them: {5, 300, 7}
// becomes B0 07, B8 01 2C, B0 05. *pNextCode moves only on success.
int16_t SfntFillStackAutoh(const int16_t *pStack, int32_t numStack, uint8_t *pCode, int32_t MaxCode,
                           int32_t *pNextCode)
{
    int32_t i = numStack - 1, at = *pNextCode;
    while (i >= 0) {
        // Pushed bytes are zero-extended, so a negative value needs the word form just as one
        // above 255 does.
        bool word = pStack[i] < 0 || pStack[i] > 255;
        int32_t n = 0;
        while (i - n >= 0 && n < 255 && ((pStack[i - n] < 0 || pStack[i - n] > 255) == word)) ++n;
        // Up to 8 values fit a push whose opcode carries the count less one; a longer run needs a
        // separate count byte. Ten words take 2 + 20 = 22 bytes.
        int32_t bytes = (n > 8 ? 2 : 1) + n * (word ? 2 : 1);
        if (at + n + 1 > MaxCode) return TTAH_STACKFULL;
        if (at + bytes > MaxCode) return TTAH_CODEFULL;
        if (n > 8) {
            pCode[at++] = word ? 0x41 : 0x40;
            pCode[at++] = (uint8_t)n;
        } else {
            pCode[at++] = (uint8_t)((word ? 0xB8 : 0xB0) + n - 1);
        }
        for (int32_t j = 0; j < n; ++j) {
            int16_t v = pStack[i - j];
            if (word) {
                pCode[at++] = (uint8_t)((uint16_t)v >> 8);
                pCode[at++] = (uint8_t)(v & 0xFF);
            } else {
                pCode[at++] = (uint8_t)v;
            }
        }
        i -= n;
    }
    *pNextCode = at;
    return 0;
}

// The order of the stages matters: the relative, before, behind and between emitters look up their
// reference stems in the inv, abs and rel lists, and their instructions measure from points that
// earlier code has moved. snum runs through the three stem finders so that a number names one stem
// of this direction. The work lists last for one direction and are freed on every return.
int16_t SfntInstrXYAutoh(ZZ_TABLES *t, ZZ_FORMAT *z, int16_t dir, int16_t swid, int16_t swci, TTArea *a)
{
    int32_t P = (int32_t)z->ZQC.ulNumOfPoints;
    if (P <= 0) return 0;
    TTWork wk;
    if (!wk.alloc(P)) return TTAH_NOMEM;
    int16_t snum = 0, st = 0;
    // Each stage: its finder, then its emitter when it found something.
    SfntFindRelInvStems(t, z, dir, &snum, &wk);
    if (wk.inv.num > 0 && (st = SfntMoveRelInvStemsAutoh(&wk, a))) return st;
    SfntFindAbsStems(z, dir, &snum, &wk);
    if (wk.abs.num > 0 && (st = SfntMoveAbsStemsAutoh(&wk, a))) return st;
    SfntFindRelStems(t, z, dir, &snum, &wk);
    if (wk.rel.num > 0 && (st = SfntMoveRelStemsAutoh(&wk, swid, swci, a))) return st;
    SfntFindBeforeStems(z, dir, &wk);
    if (wk.before.num > 0 && (st = SfntMoveBeforeStemsAutoh(&wk, a))) return st;
    SfntFindBehindStems(z, dir, &wk);
    if (wk.behind.num > 0 && (st = SfntMoveBehindStemsAutoh(&wk, a))) return st;
    SfntFindBetweenStems(z, dir, &wk);
    if (wk.between.num > 0 && (st = SfntMoveBetweenStemsAutoh(&wk, a))) return st;
    SfntFindAnchor(z, dir, &wk);
    if (wk.anchor.num > 0 && (st = SfntMoveAnchorAutoh(&wk, a))) return st;
    SfntFindTouchable(z, dir, &wk);
    if (wk.touch.num > 0 && (st = SfntMoveTouchableAutoh(&wk, a))) return st;
    SfntFindInvExtrems(t, z, dir, &wk);
    if (wk.invex.num > 0 && (st = SfntMoveInvExtremsAutoh(&wk, a))) return st;
    SfntFindRelExtrems(t, z, dir, &wk);
    if (wk.relex.num > 0 && (st = SfntMoveRelExtremsAutoh(&wk, swid, swci, a))) return st;
    return 0;
}

int16_t SfntInstructionsAutoh(ZZ_TABLES *pZZTables, ZZ_FORMAT *pZZ, uint8_t **pInstr, Ucode *pUC)
{
    *pInstr = nullptr;
    pUC->StackElements = 0;
    pUC->SizeOfInstructions = 0;
    TTRefValues rv = SfntRefValues(pZZTables);
    int32_t P = (int32_t)pZZ->ZQC.ulNumOfPoints;
    if (!pZZ->pINSTR || P <= 0) return 0;
    // Point numbers travel as int16_t stack values, so a larger glyph cannot be expressed.
    if (P > COUNT_MAX) return TTAH_STACKFULL;
    // Set only after the early returns above; from here on the function runs through to
    // QQClearSupFlags, even on failure.
    QQFillSupFlags(pZZ);
    int32_t size = area(P);
    int16_t *stack = static_cast<int16_t *>(malloc((size_t)size * sizeof(int16_t)));
    uint8_t *code = static_cast<uint8_t *>(malloc((size_t)size));
    uint8_t *out = static_cast<uint8_t *>(malloc((size_t)size));
    int16_t st = 0;
    TTArea a = {code, size, 0, stack, size, 0};
    // Appends one value and the opcode that consumes it, through the same cursors the emitters
    // use, which keeps values and code in step.
    auto push = [&](int16_t v, uint8_t op) {
        if (a.NextStack + 1 > a.MaxStack) return (int16_t)TTAH_STACKFULL;
        if (a.NextCode + 1 > a.MaxCode) return (int16_t)TTAH_CODEFULL;
        a.pStack[a.NextStack++] = v;
        a.pCode[a.NextCode++] = op;
        return (int16_t)0;
    };
    if (!stack || !code || !out) st = TTAH_NOMEM;
    // 64, one pixel in 26.6 units, is the interpreter's default minimum distance and needs no
    // instruction.
    if (!st && rv.minwidv != 64) st = push(rv.minwidv, SMD);
    if (!st) st = SfntInstrXYAutoh(pZZTables, pZZ, 0, rv.swidX, rv.swciX, &a);
    if (!st) {
        if (a.NextCode + 1 > a.MaxCode) st = TTAH_CODEFULL;
        else a.pCode[a.NextCode++] = SVTCA_Y;
    }
    // The x pass may have changed the minimum distance, so a default minwidh must be set again:
    // with minwidv 80 and minwidh 64, SMD 64 is still emitted.
    if (!st && (rv.minwidv != 64 || rv.minwidh != 64)) st = push(rv.minwidh, SMD);
    if (!st) st = SfntInstrXYAutoh(pZZTables, pZZ, 1, rv.swidY, rv.swciY, &a);
    if (!st) {
        if (a.NextCode + 2 > a.MaxCode) st = TTAH_CODEFULL;
        else {
            a.pCode[a.NextCode++] = IUP_X;
            a.pCode[a.NextCode++] = IUP_Y;
        }
    }
    int32_t len = 0;
    if (!st) st = SfntFillStackAutoh(a.pStack, a.NextStack, out, size, &len);
    if (!st) st = SfntFillInstructionsAutoh(a.pCode, a.NextCode, out, size, &len);
    QQClearSupFlags(pZZ);
    free(stack);
    free(code);
    if (st || len < 4) {
        // Only SVTCA[y], IUP[x] and IUP[y]: no program.
        free(out);
        return st;
    }
    // A failed realloc leaves the old block allocated, hence the free below. On success the caller
    // owns the block.
    uint8_t *shrunk = static_cast<uint8_t *>(realloc(out, (size_t)len));
    if (!shrunk) {
        free(out);
        return TTAH_NOMEM;
    }
    *pInstr = shrunk;
    pUC->SizeOfInstructions = (uint16_t)len;
    // The values are pushed before the first instruction runs, so their number is the stack depth
    // to declare.
    pUC->StackElements = (uint16_t)a.NextStack;
    return 0;
}
