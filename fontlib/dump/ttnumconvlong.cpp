// Glyph index to character numbers and back, for the AAT dumps.
#include "ttnumconvlong.h"

#include "chafun.h"
#include "ttcmap.h"

namespace
{

// The layout table's columns by name, and whether it can give ZYN numbers.
struct Columns {
    // Column ids as chakeyid returns them; lookup takes an id of 0 or less as a missing column.
    int32_t zyn, qd, uni, sjis, zynv;
    bool usable;
    Columns()
    {
        zyn = chakeyid(ChaList, "ZYNNum");
        qd = chakeyid(ChaList, "QDNum");
        uni = chakeyid(ChaList, "UNINum");
        sjis = chakeyid(ChaList, "SJISNum");
        zynv = chakeyid(ChaList, "ZYNVNum");
        // The ZYN column and at least one of the QD and Unicode columns must exist. A missing SJIS
        // or ZYNV column does not clear the flag, because lookup answers 0 for it.
        usable = ChaList.lNoOfEntries > 0 && zyn > 0 && (qd > 0 || uni > 0);
    }
};

// The value in column `to` of the first row whose column `from` holds
// value; 0 when no row matches or a column is missing. The one-byte code
// column holds 16-bit values, the others 32-bit values.
uint32_t lookup(int32_t from, int32_t to, uint32_t value)
{
    if (from <= 0 || to <= 0)
        return 0;
    // chaconvert gets untyped pointers, so the buffers at both ends must have the width of their
    // column: 16 bits for type 1, 32 bits for the other number types.
    const bool shortFrom = chavaltype(ChaList, from) == 1, shortTo = chavaltype(ChaList, to) == 1;
    if (chavaltype(ChaList, from) == 0 || chavaltype(ChaList, to) == 0)
        return 0;  // text columns hold no numbers
    const int16_t fromShort = int16_t(value);
    const int32_t fromLong = int32_t(value);
    int16_t found = 0;
    int16_t resultShort = 0;
    int32_t resultLong = 0;
    chaconvert(ChaList, from, to, shortFrom ? static_cast<const void *>(&fromShort) : &fromLong, &found,
               shortTo ? static_cast<void *>(&resultShort) : &resultLong, 1);
    if (found < 1)
        return 0;
    // The step through uint16_t stops sign extension: a stored 0x8140 is negative as int16_t and
    // would otherwise come back as 0xFFFF8140.
    return shortTo ? uint32_t(uint16_t(resultShort)) : uint32_t(resultLong);
}

} // namespace

int16_t ttnumconvlong(SfntDataPtr pSfnt, uint16_t *Index, uint32_t *lZYNNum, int16_t *QDNum, uint16_t *TwoByteNum,
                      uint32_t *UGLongNum, uint32_t *lZYNVNum)
{
    const Columns k;
    SfntDirEntryPtr e = nullptr;
    if (!pSfnt || !SfntGetTabPtr(pSfnt, 0x636D6170u /* 'cmap' */, &e))
        return 9;
    SfntCmapTable *cmap = nullptr;
    const int16_t st = SfntExtIntCmap(e->ExtTable, &cmap, e->length);
    if (st != 0) {
        // The pointer is handed back on the failure path too, so both exits after the conversion
        // release it.
        SfntFreeIntCmap(&cmap);
        return st;
    }
    // These are aliases of the caller's variables, so the branches below write straight into them.
    // That is why the cmap is read first.
    uint16_t &index = *Index;
    uint32_t &zyn = *lZYNNum, &uni = *UGLongNum;
    int16_t &qd = *QDNum;
    uint16_t &twoByte = *TwoByteNum;
    if (index != 0) {
        qd = int16_t(Index2QD(cmap, index));
        twoByte = Index2TwoByte(cmap, index);
        uni = Index2UGLong(cmap, index);
        // The ZYN number is sought by one-byte code, then by Unicode value, then by two-byte code;
        // a later key is tried while zyn is still 0.
        if (k.usable && qd > 0)
            zyn = lookup(k.qd, k.zyn, uint32_t(qd));
        if (k.usable && uni != 0 && zyn == 0)
            zyn = lookup(k.uni, k.zyn, uni);
        if (k.usable && twoByte != 0 && zyn == 0)
            zyn = lookup(k.sjis, k.zyn, twoByte);
        if (zyn != 0)
            *lZYNVNum = lookup(k.zyn, k.zynv, zyn);
        if (uni == 0)
            uni = lookup(k.sjis, k.uni, twoByte);
    } else if (zyn != 0) {
        // The layout table leads from the ZYN number to a one-byte code, or to a Unicode value
        // when that code is 0; the cmap then leads to the glyph.
        if (k.usable) {
            qd = int16_t(lookup(k.zyn, k.qd, zyn));
            if (qd == 0)
                uni = lookup(k.zyn, k.uni, zyn);
        }
        index = QD2Index(cmap, uint16_t(qd));
        if (index == 0 && uni != 0)
            index = UGLong2Index(cmap, int32_t(uni));
        // Once a glyph is found, the cmap's Unicode value replaces the one taken from the layout
        // table.
        if (index != 0) {
            twoByte = Index2TwoByte(cmap, index);
            uni = Index2UGLong(cmap, index);
        }
    } else if (qd != 0) {
        if (k.usable)
            zyn = lookup(k.qd, k.zyn, uint32_t(qd));
        index = QD2Index(cmap, uint16_t(qd));
        if (index != 0) {
            twoByte = Index2TwoByte(cmap, index);
            uni = Index2UGLong(cmap, index);
        }
    } else if (uni != 0) {
        index = UGLong2Index(cmap, int32_t(uni));
        if (index != 0) {
            twoByte = Index2TwoByte(cmap, index);
            qd = int16_t(Index2QD(cmap, index));
        }
        if (k.usable) {
            zyn = lookup(k.uni, k.zyn, uni);
            if (zyn == 0 && qd > 0)
                zyn = lookup(k.qd, k.zyn, uint32_t(qd));
        }
    } else if (twoByte != 0) {
        index = TwoByte2Index(cmap, twoByte);
        if (index != 0)
            qd = int16_t(Index2QD(cmap, index));
        if (k.usable)
            zyn = lookup(k.qd, k.zyn, uint32_t(qd));
        if (index != 0)
            uni = Index2UGLong(cmap, index);
    }
    SfntFreeIntCmap(&cmap);
    return 0;
}
