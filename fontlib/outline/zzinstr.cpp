// Instruction tables of container characters: 26 slots, one per hint code.
#include <cstdlib>

#include "zzformat.h"
#include "zynmalloc.h"

// For codes 1 to 26 the size is twice the number of word positions InstrType knows, so the two
// switches must change together. The default of 1 lets callers divide by the result without a zero
// check.
uint16_t ByteSize(uint16_t usCode)
{
    switch (usCode) {
    case 1: case 2: case 6: case 7: case 13: case 20: case 21:
        return 2;
    case 3: case 8: case 14:
        return 4;
    case 4: case 5: case 9: case 10: case 11: case 12: case 16: case 17: case 18: case 19:
        return 6;
    case 15: case 22: case 23: case 24: case 25: case 26:
        return 8;
    default:
        return 1;
    }
}

ZZ_INSTRUCT *AllocINSTRUCT()
{
    ZZ_INSTRUCT *t = static_cast<ZZ_INSTRUCT *>(zynmalloc(sizeof(ZZ_INSTRUCT) * ZZ_NUM_INSTRUCT));
    if (!t)
        return nullptr;
    for (uint16_t k = 0; k < ZZ_NUM_INSTRUCT; ++k) {
        t[k].usCode = (uint16_t)(k + 1);
        // Only code and record size are set here. The other fields stay as zynmalloc delivers
        // them, and an empty slot needs them to be zero.
        t[k].usNumOfBytes = ByteSize((uint16_t)(k + 1));
    }
    return t;
}

void FreeINSTRUCT(ZZ_INSTRUCT **ppInstr)
{
    if (!ppInstr || !*ppInstr)
        return;
    for (int k = 0; k < ZZ_NUM_INSTRUCT; ++k)
        free((*ppInstr)[k].ausInstr);
    fifa(ppInstr);
}

// ---------------------------------------------------------------------------
// Instruction parts of container characters and the blob walker.

#include <cstdio>
#include <cstring>

#include "ttmessage.h"
#include "zzfile.h"

// k is the word's place within one record, from 0; places past the record give None, which ends a
// walk. ConvInstr counts on the same places: FortL and FortG at 2, FoglG at 1 and FoglSy at 3.
ZZInstrType InstrType(uint16_t code, uint32_t k)
{
    switch (code) {
    case 1: case 2: case 20: case 21:
        return k == 0 ? ZZInstrTypePointI : ZZInstrTypeNone;
    case 3: case 8:
        return k == 0 ? ZZInstrTypePointI : k == 1 ? ZZInstrTypeFoglG : ZZInstrTypeNone;
    case 4: case 5: case 9: case 10: case 11: case 12: case 18: case 19:
        return k == 0 ? ZZInstrTypePointI : k == 1 ? ZZInstrTypePointR : k == 2 ? ZZInstrTypeFortW : ZZInstrTypeNone;
    case 6: case 7:
        return k == 0 ? ZZInstrTypePointE : ZZInstrTypeNone;
    case 13:
        return k == 0 ? ZZInstrTypePointP : ZZInstrTypeNone;
    case 14:
        return k == 0 ? ZZInstrTypePointP : k == 1 ? ZZInstrTypeFoglG : ZZInstrTypeNone;
    case 15: {
        static const ZZInstrType t[4] = {ZZInstrTypePointSy, ZZInstrTypePointSx, ZZInstrTypeFortL, ZZInstrTypeFoglSy};
        return k < 4 ? t[k] : ZZInstrTypeNone;
    }
    case 16: {
        static const ZZInstrType t[3] = {ZZInstrTypePointSs, ZZInstrTypePointSe, ZZInstrTypeFortL};
        return k < 3 ? t[k] : ZZInstrTypeNone;
    }
    case 17: {
        static const ZZInstrType t[3] = {ZZInstrTypePointFs, ZZInstrTypePointFe, ZZInstrTypeFortG};
        return k < 3 ? t[k] : ZZInstrTypeNone;
    }
    case 22: case 23: case 24: case 25: case 26: {
        static const ZZInstrType t[4] = {ZZInstrTypePointDsr, ZZInstrTypePointDer, ZZInstrTypePointDsa,
                                         ZZInstrTypePointDea};
        return k < 4 ? t[k] : ZZInstrTypeNone;
    }
    default:
        return ZZInstrTypeValue;
    }
}

void InstrLoopInit(InstrLoopInfo *p, uint32_t linstr, uint16_t usVersion, void *ctx, ZZInstrFunc func)
{
    memset(p, 0, sizeof *p);
    p->l = linstr;
    p->type = ZZInstrTypeCode;
    p->usVersion = usVersion;
    p->ctx = ctx;
    p->func = func;
}

// Takes one word per call and keeps its place in p->type: code, block length, then record words.
// It returns 1 while there is more to do, and 0 at the end of the words, on a bad block length or
// once the callback returns non-zero.
int InstrLoopNext(InstrLoopInfo *p, const uint16_t *value)
{
    if (p->i >= p->l || p->type == ZZInstrTypeNone)
        return 0;
    uint16_t w = *value;
    if (p->type == ZZInstrTypeCode) {
        p->code = w;
        p->lcode = ByteSize(w);
        p->result = p->func(p->ctx, ZZInstrTypeCode, w);
        if (p->result) {
            ttMessage("InstrLoopNext: invalid instruction code %d\n", (int)w);
            p->type = ZZInstrTypeNone;
        } else {
            p->icode = p->i++;
            p->type = ZZInstrTypeBlen;
        }
    } else if (p->type == ZZInstrTypeBlen) {
        p->lblock = w;
        // The length counts its own 4 header bytes and the rest must be whole records: for code 3,
        // lengths 8 and 12 pass but 10 does not.
        bool bad = w < 4 || (p->lcode && (w - 4) % p->lcode);
        if (!bad)
            bad = (p->result = p->func(p->ctx, ZZInstrTypeBlen, w)) != 0;
        if (bad) {
            ttMessage("InstrLoopNext: instruction code block length mismatch\n");
            p->type = ZZInstrTypeNone;
        } else {
            ++p->i;
            p->type = InstrType(p->code, 0);
        }
    } else if (2 * (p->i - p->icode) < p->lblock) {
        p->result = p->func(p->ctx, p->type, w);
        if (p->result)
            p->type = ZZInstrTypeNone;
        else {
            ++p->i;
            // i - icode - 2 counts the record words done, and the remainder restarts the types at
            // each record: code 4, with 3 words, runs 0, 1, 2, 0. Codes of size 1 would divide by
            // zero, hence the fixed 0.
            uint32_t k = p->lcode < 2 ? 0 : (p->i - p->icode - 2) % (p->lcode / 2u);
            p->type = InstrType(p->code, k);
        }
    } else
        p->type = ZZInstrTypeCode; // the word starts the next block
    return p->i < p->l && p->type != ZZInstrTypeNone ? 1 : 0;
}

// Fills ins, which must have 26 slots, from the instruction part of ZZCharR. Slots whose code does
// not occur keep what they held, and a second block of one code replaces the first. A block that
// is cut short ends the reading with 0 and the earlier blocks stay.
int32_t EtoIInstruct(ZZ_FONT *f, ZZ_INSTRUCT *ins)
{
    const uint8_t *p = f->ZZCharR.pchInstr;
    const uint32_t L = f->ZZCharR.ulInstrL;
    const bool v259 = f->ZZFdbl.usVersion >= 259;
    if (!p || !ins)
        return 0;
    uint32_t pos = 4;
    while (pos + 2 <= L) {
        uint16_t code = ZZGetS(f, p + pos);
        if (code > ZZ_NUM_INSTRUCT) { // a stray word
            pos += 2;
            continue;
        }
        if (pos + 4 > L)
            break;
        uint16_t blen = ZZGetS(f, p + pos + 2);
        // A length below 4 would make the subtraction for d wrap to a huge value.
        if (v259 && blen < 4)
            break;
        // d counts record bytes only: a stored 8 for code 3 means one record from version 259 on
        // and two before it.
        uint32_t d = v259 ? blen - 4u : blen;
        if ((uint64_t)pos + 4 + d > L) // the block runs past the part
            break;
        // Code 0 has no slot, so its block is stepped over without being stored.
        if (code != 0) {
            ZZ_INSTRUCT &s = ins[code - 1];
            uint16_t rs = ByteSize(code);
            uint32_t cnt = d / rs;
            if (s.usInstrMem < cnt) {
                uint16_t *a = static_cast<uint16_t *>(malloc(d ? d : 1));
                if (!a)
                    return ZZ_NO_MEMORY;
                free(s.ausInstr);
                s.ausInstr = a;
                s.usInstrMem = (uint16_t)cnt;
            }
            for (uint32_t i = 0; i < cnt * rs / 2; ++i)
                s.ausInstr[i] = ZZGetS(f, p + pos + 4 + 2 * i);
            s.usNumOfInstr = (uint16_t)cnt;
        }
        pos += 4 + d;
    }
    return 0;
}

// L must be 4 plus, for each slot in use, 4 and its record bytes: two records of code 3 alone need
// 4 + 4 + 8 = 16. Blocks are written in ascending code order.
int32_t ItoEInstruct(ZZ_INSTRUCT *ins, uint32_t L, ZZ_FONT *f)
{
    ZZ_CHAR &w = f->ZZCharW;
    if (ZZPartMem(&w.pchInstr, &w.ulInstrMem, L < 4 ? 4 : L))
        return ZZ_NO_MEMORY;
    w.ulInstrL = L;
    // Zeroing gives a defined value to bytes that no block fills, as when the loop stops at a
    // block that does not fit.
    memset(w.pchInstr, 0, L < 4 ? 4 : L);
    ZZPutL(f, w.pchInstr, L);
    if (L <= 4 || !ins)
        return 0;
    const bool v259 = f->ZZFdbl.usVersion >= 259;
    uint32_t pos = 4;
    for (int k = 0; k < ZZ_NUM_INSTRUCT; ++k) {
        const ZZ_INSTRUCT &s = ins[k];
        if (!s.usNumOfInstr)
            continue;
        uint32_t d = (uint32_t)s.usNumOfInstr * ByteSize((uint16_t)(k + 1));
        if (pos + 4 + d > L)
            break;
        ZZPutS(f, w.pchInstr + pos, (uint16_t)(k + 1));
        ZZPutS(f, w.pchInstr + pos + 2, (uint16_t)(d + (v259 ? 4 : 0)));
        for (uint32_t i = 0; i < d / 2; ++i)
            ZZPutS(f, w.pchInstr + pos + 4 + 2 * i, s.ausInstr[i]);
        pos += 4 + d;
    }
    return 0;
}

// Copies the records of fm into tgt and exchanges references into fm->pTABL for references into
// tt. tgt must not be fm's own table, since a slot's old records are freed before the source is
// read. Where the source slot is empty, the target slot is left as it was.
int32_t ConvInstr(ZZ_FORMAT *fm, ZZ_INSTRUCT *tgt, ZZ_TABLES *tt)
{
    if (!fm->pINSTR)
        return 0;
    const ZZ_TABLES *st = fm->pTABL;
    for (int k = 0; k < ZZ_NUM_INSTRUCT; ++k) {
        const ZZ_INSTRUCT &s = fm->pINSTR[k];
        if (!s.usNumOfInstr)
            continue;
        const uint16_t code = (uint16_t)(k + 1), rs = ByteSize(code), nw = rs / 2;
        ZZ_INSTRUCT &t = tgt[k];
        free(t.ausInstr);
        t.ausInstr = static_cast<uint16_t *>(malloc((size_t)s.usNumOfInstr * rs));
        t.usNumOfInstr = 0;
        if (!t.ausInstr) {
            t.usInstrMem = 0;
            return ZZ_NO_MEMORY;
        }
        // There is room for all source records although some may be dropped below, so appending
        // cannot run past the array.
        t.usInstrMem = s.usNumOfInstr;
        const bool plain = code == 1 || code == 2 || code == 6 || code == 7 || code == 13 || code == 20 ||
                           code == 21 || code >= 22;
        if (plain || ((code == 18 || code == 19) && st)) {
            memcpy(t.ausInstr, s.ausInstr, (size_t)s.usNumOfInstr * rs);
            t.usNumOfInstr = s.usNumOfInstr;
            continue;
        }
        if (!st || !tt)
            continue;
        int fortw = -1, foglw = -1;
        if (code == 4 || code == 5 || code == 9 || code == 10 || code == 11 || code == 12 || code == 16 || code == 17)
            fortw = 2;
        else if (code == 3 || code == 8 || code == 14)
            foglw = 1;
        else if (code == 15) {
            fortw = 2;
            foglw = 3;
        }
        for (uint16_t r = 0; r < s.usNumOfInstr; ++r) {
            uint16_t rec[4];
            memcpy(rec, s.ausInstr + (size_t)r * nw, rs);
            bool keep = true;
            if (fortw >= 0 && rec[fortw] != 65535) {
                if (rec[fortw] >= (uint16_t)st->ZZFort.sNumOfValues)
                    keep = false;
                else {
                    uint16_t ind;
                    int16_t v = st->ZZFort.asVal[rec[fortw]], tol = st->ZZFort.asTol[rec[fortw]];
                    // The source index becomes a value and tolerance, and GetTablInd supplies the
                    // index of that pair in the target table: if source entry 5 is entry 2 there,
                    // the word changes from 5 to 2.
                    if (GetTablInd(&v, &tol, &tt->ZZFort, &ind))
                        return ZZ_NO_MEMORY;
                    rec[fortw] = ind;
                }
            }
            // Guide line indexes 0 to 3 are carried over unchanged, so the first four entries of
            // both tables have to agree. As with stem widths, 65535 is never looked up.
            if (keep && foglw >= 0 && rec[foglw] != 65535 && rec[foglw] > 3) {
                if (rec[foglw] >= (uint16_t)st->ZZFogl.sNumOfValues)
                    keep = false;
                else {
                    uint16_t ind;
                    int16_t v = st->ZZFogl.asVal[rec[foglw]], tol = st->ZZFogl.asTol[rec[foglw]];
                    if (GetTablInd(&v, &tol, &tt->ZZFogl, &ind))
                        return ZZ_NO_MEMORY;
                    rec[foglw] = ind;
                }
            }
            // Kept records close up: when the second of three is dropped, the third lands in place
            // 1.
            if (keep)
                memcpy(t.ausInstr + (size_t)t.usNumOfInstr++ * nw, rec, rs);
        }
    }
    return 0;
}
