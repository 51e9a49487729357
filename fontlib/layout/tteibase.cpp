// BASE reader into the file-shaped model. Every offset and count is checked
// against the table length (7006). Offsets may lead many times to the same
// data, so the model's allocations (device tables included) are spent from
// the read's budget (kTTBudgetBase): a small table cannot make the model grow
// without bound.
#include <cstdio>
#include <cstdlib>

#include "ttbase.h"
#include "ttcursor.h"
#include "ttlayout.h"
#include "zynmalloc.h"
#include "ttmessage.h"

namespace {

struct BaseReader {
    TTCursor c; // shares the read state of the top cursor
    int16_t st = 0;

    // Zeroed block of n elements, or null with the status set.
    template <typename T> T *alloc(size_t n)
    {
        if (st)
            return nullptr;
        uint64_t bytes = (uint64_t)n * sizeof(T);
        if (!c.spend(bytes)) {
            st = TT_SYNTAX_ERR;
            return nullptr;
        }
        T *p = static_cast<T *>(zynmalloc(bytes ? (size_t)bytes : 1));
        if (!p)
            st = TT_NO_MEM_AVAIL;
        return p;
    }
    uint16_t u16(uint64_t at)
    {
        uint16_t v = c.u16at(at);
        if (!c.ok() && !st)
            st = TT_SYNTAX_ERR;
        return v;
    }
    uint32_t u32(uint64_t at)
    {
        uint32_t v = c.u32at(at);
        if (!c.ok() && !st)
            st = TT_SYNTAX_ERR;
        return v;
    }
    // count records of size bytes at `at` must lie inside the table.
    bool fits(uint64_t at, uint64_t count, uint64_t size)
    {
        if (!st && !c.inside(at, count * size))
            st = TT_SYNTAX_ERR;
        return st == 0;
    }
};

int16_t fillBaseCoordFormatx(BaseReader &r, uint64_t at, BaselineFormat *pBF)
{
    pBF->BaseCoordFormat = r.u16(at);
    int16_t coord = (int16_t)r.u16(at + 2);
    if (r.st)
        return r.st;
    switch (pBF->BaseCoordFormat) {
    case 1: {
        BaseCoordFormat1 *f = r.alloc<BaseCoordFormat1>(1);
        if (f) {
            f->Coordinate = coord;
            pBF->pFormatStruct = f;
        }
        break;
    }
    case 2: {
        uint16_t g = r.u16(at + 4), p = r.u16(at + 6);
        BaseCoordFormat2 *f = r.alloc<BaseCoordFormat2>(1);
        if (f) {
            f->Coordinate = coord;
            f->ReferenceGlyph = g;
            f->BaseCoordPoint = p;
            pBF->pFormatStruct = f;
        }
        break;
    }
    case 3: {
        uint16_t d = r.u16(at + 4);
        BaseCoordFormat3 *f = r.alloc<BaseCoordFormat3>(1);
        if (f) {
            f->Coordinate = coord;
            f->DeviceTableOff = d;
            pBF->pFormatStruct = f;
        }
        // The device table is kept as flat adjustments so that writing the
        // table back does not lose it. Variation indices (delta format
        // 0x8000) have no place in the model and are left out.
        if (f && d) {
            uint64_t dev = at + d;
            uint16_t fmt = r.u16(dev + 4);
            if (!r.st && fmt >= 1 && fmt <= 3) {
                DeviceTable dt = {};
                int16_t s = (int16_t)ExtIntDeviceTable(r.c.sub(dev), &dt);
                if (!s)
                    s = LayoutDeviceTableAlloc(&dt, &f->device);
                freeDeviceTable(&dt);
                // Only zero deltas (the writer's placeholder among them):
                // no adjustments.
                bool any = false;
                for (uint16_t i = 0; i < f->device.numentries; ++i)
                    any = any || f->device.entries[i].delta != 0;
                if (!any)
                    LayoutDeviceTableFree(&f->device);
                if (s && !r.st)
                    r.st = s;
            }
        }
        break;
    }
    default:
        ttMessage("fillBaseCoordFormatx: UNKNOWN FORMAT for BaseCoordFormat %d\n", pBF->BaseCoordFormat);
        break;
    }
    return r.st;
}

// A coordinate at `table` + offset; offset 0 leaves it absent.
int16_t readCoord(BaseReader &r, uint64_t table, uint16_t offset, BaselineFormat *pBF)
{
    pBF->Offset = offset;
    if (!offset)
        return r.st;
    return fillBaseCoordFormatx(r, table + offset, pBF);
}

int16_t fillMinMaxTable(BaseReader &r, uint64_t at, MinMaxTable *pMM)
{
    uint16_t minOff = r.u16(at), maxOff = r.u16(at + 2);
    pMM->FeatMinMaxCount = r.u16(at + 4);
    if (r.st)
        return r.st;
    readCoord(r, at, minOff, &pMM->MinCoord);
    readCoord(r, at, maxOff, &pMM->MaxCoord);
    uint16_t n = pMM->FeatMinMaxCount;
    if (!r.fits(at + 6, n, 8))
        return r.st;
    pMM->pFeatMMR = r.alloc<FeatMinMaxRecord>(n);
    for (uint16_t k = 0; !r.st && k < n; ++k) {
        FeatMinMaxRecord &f = pMM->pFeatMMR[k];
        uint64_t rec = at + 6 + 8ull * k;
        f.FeatureTableTag = r.u32(rec);
        uint16_t mi = r.u16(rec + 4), ma = r.u16(rec + 6);
        readCoord(r, at, mi, &f.MinCoord);
        readCoord(r, at, ma, &f.MaxCoord);
    }
    return r.st;
}

int16_t fillBaseScriptTable(BaseReader &r, uint64_t at, BaseScriptTable *pBST)
{
    pBST->BaseValues = r.u16(at);
    pBST->DefaultMinMax = r.u16(at + 2);
    pBST->BaseLangSysCount = r.u16(at + 4);
    uint16_t nl = pBST->BaseLangSysCount;
    if (!r.fits(at + 6, nl, 6))
        return r.st;
    pBST->BasLanSysRec = r.alloc<BaseLangSysRecord>(nl);
    for (uint16_t j = 0; !r.st && j < nl; ++j) {
        pBST->BasLanSysRec[j].tag = r.u32(at + 6 + 6ull * j);
        pBST->BasLanSysRec[j].MinMax = r.u16(at + 10 + 6ull * j);
    }
    if (!r.st && pBST->BaseValues) {
        uint64_t bv = at + pBST->BaseValues;
        BaseValuesTable &v = pBST->BVT;
        v.DefaultIndex = r.u16(bv);
        v.BaseCoordCount = r.u16(bv + 2);
        if (r.fits(bv + 4, v.BaseCoordCount, 2))
            v.pBLF = r.alloc<BaselineFormat>(v.BaseCoordCount);
        for (uint16_t i = 0; !r.st && i < v.BaseCoordCount; ++i) {
            uint16_t off = r.u16(bv + 4 + 2ull * i);
            if (!off)
                ttMessage("fillBaseScriptTable: missing baseline value at index %u (i.e. offset is 0)\n", (unsigned)i);
            readCoord(r, bv, off, &v.pBLF[i]);
        }
    }
    if (!r.st && pBST->DefaultMinMax)
        fillMinMaxTable(r, at + pBST->DefaultMinMax, &pBST->MMT);
    // The language systems' own extents are kept too, so that writing the
    // table back does not drop them.
    for (uint16_t j = 0; !r.st && j < nl; ++j)
        if (pBST->BasLanSysRec[j].MinMax)
            fillMinMaxTable(r, at + pBST->BasLanSysRec[j].MinMax, &pBST->BasLanSysRec[j].MMT);
    return r.st;
}

int16_t fillAxisTable(BaseReader &r, uint64_t at, AxisTable *pAT)
{
    pAT->BaseTagListOffset = r.u16(at);
    pAT->BaseScriptListOffset = r.u16(at + 2);
    if (!r.st && pAT->BaseTagListOffset) {
        uint64_t tl = at + pAT->BaseTagListOffset;
        BaseTagListTable &t = pAT->BasTagLisTab;
        t.BaseTagCount = r.u16(tl);
        if (r.fits(tl + 2, t.BaseTagCount, 4))
            t.BaselineTag = r.alloc<uint32_t>(t.BaseTagCount);
        for (uint16_t i = 0; !r.st && i < t.BaseTagCount; ++i)
            t.BaselineTag[i] = r.u32(tl + 2 + 4ull * i);
    }
    if (!r.st && pAT->BaseScriptListOffset) {
        uint64_t sl = at + pAT->BaseScriptListOffset;
        BaseScriptListTable &s = pAT->BasScriLisTab;
        s.BaseScriptCount = r.u16(sl);
        if (r.fits(sl + 2, s.BaseScriptCount, 6))
            s.BSR = r.alloc<BaseScriptRecord>(s.BaseScriptCount);
        for (uint16_t i = 0; !r.st && i < s.BaseScriptCount; ++i) {
            s.BSR[i].tag = r.u32(sl + 2 + 6ull * i);
            s.BSR[i].BaseScript = r.u16(sl + 6 + 6ull * i);
        }
        for (uint16_t i = 0; !r.st && i < s.BaseScriptCount; ++i)
            if (s.BSR[i].BaseScript)
                fillBaseScriptTable(r, sl + s.BSR[i].BaseScript, &s.BSR[i].BST);
    }
    return r.st;
}

} // namespace

int16_t SfntExtIntBase(const uint8_t *base, SfntBaseTable **ppSfntBase, uint32_t length)
{
    if (!ppSfntBase)
        return TT_SYNTAX_ERR;
    *ppSfntBase = nullptr;
    TTTableCursor top(base, length, kTTBudgetBase);
    if (!top.need(8))
        return TT_SYNTAX_ERR;
    BaseReader r{top};
    SfntBaseTable *t = r.alloc<SfntBaseTable>(1);
    if (!t)
        return r.st;
    t->version = (Fixed)r.u32(0);
    t->HorizAxis = r.u16(4);
    t->VertAxis = r.u16(6);
    if (!r.st && t->HorizAxis)
        fillAxisTable(r, t->HorizAxis, &t->HorAxisTable);
    if (!r.st && t->VertAxis)
        fillAxisTable(r, t->VertAxis, &t->VerAxisTable);
    if (r.st) {
        SfntFreeIntBase(&t);
        return r.st;
    }
    *ppSfntBase = t;
    return TT_OK;
}
