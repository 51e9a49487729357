// Container characters in memory: allocation and release.
#include "zzformat.h"

#include <cstdlib>
#include <cstring>

#include "zynmalloc.h"

ZZ_FORMAT *AllocFORMAT(uint32_t ulConts, uint32_t ulPoints)
{
    ZZ_FORMAT *f = static_cast<ZZ_FORMAT *>(zynmalloc(sizeof(ZZ_FORMAT)));
    if (!f)
        return nullptr;
    size_t nc = ulConts ? ulConts : 1, np = ulPoints ? ulPoints : 1;
    f->CTDR.pulContEnd = static_cast<uint32_t *>(zynmalloc(sizeof(uint32_t) * nc));
    f->CTDR.psRotSense = static_cast<int16_t *>(zynmalloc(sizeof(int16_t) * nc));
    f->CTDR.psContNesting = static_cast<int16_t *>(zynmalloc(sizeof(int16_t) * nc));
    f->CTDR.psColor = static_cast<int16_t *>(zynmalloc(sizeof(int16_t) * nc));
    f->CTDR.ulContMem = ulConts;
    f->ZQC.psKenn = static_cast<int16_t *>(zynmalloc(sizeof(int16_t) * np));
    f->ZQC.pX = static_cast<float *>(zynmalloc(sizeof(float) * np));
    f->ZQC.pY = static_cast<float *>(zynmalloc(sizeof(float) * np));
    f->ZQC.ulImageMem = ulPoints;
    f->pINSTR = AllocINSTRUCT();
    if (!f->CTDR.pulContEnd || !f->CTDR.psRotSense || !f->CTDR.psContNesting || !f->CTDR.psColor ||
        !f->ZQC.psKenn || !f->ZQC.pX || !f->ZQC.pY || !f->pINSTR) {
        FreeFORMAT(f);
        free(f);
        return nullptr;
    }
    return f;
}

void FreeFORMAT(ZZ_FORMAT *f)
{
    if (!f)
        return;
    fifa(&f->CTDR.pulContEnd);
    fifa(&f->CTDR.psRotSense);
    fifa(&f->CTDR.psContNesting);
    fifa(&f->CTDR.psColor);
    f->CTDR.ulNumOfConts = f->CTDR.ulContMem = 0;
    fifa(&f->ZQC.psKenn);
    fifa(&f->ZQC.pX);
    fifa(&f->ZQC.pY);
    f->ZQC.ulNumOfPoints = f->ZQC.ulImageMem = 0;
    FreeINSTRUCT(&f->pINSTR);
}
