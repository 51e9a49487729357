// Reference tables of container fonts: standard stem widths and guide lines.
#include <cstdlib>
#include <cstring>

#include "zzformat.h"
#include "zynmalloc.h"

void InitREFTAB(ZZ_REFTAB *p)
{
    if (p)
        memset(p, 0, sizeof(*p));
}

void InitTABLES(ZZ_TABLES *p)
{
    if (!p)
        return;
    InitREFTAB(&p->ZZFort);
    InitREFTAB(&p->ZZFogl);
}

ZZ_TABLES *AllocTABLES()
{
    ZZ_TABLES *t = static_cast<ZZ_TABLES *>(zynmalloc(sizeof(ZZ_TABLES)));
    InitTABLES(t);
    return t;
}

int16_t AllocRefTab(ZZ_REFTAB *p, int16_t sVals)
{
    if (!p || sVals <= p->sTableMem)
        return 0;
    void *v = realloc(p->asVal, sizeof(int16_t) * (size_t)sVals);
    if (!v)
        return ZZ_NO_MEMORY;
    p->asVal = static_cast<int16_t *>(v);
    void *t = realloc(p->asTol, sizeof(int16_t) * (size_t)sVals);
    if (!t)
        return ZZ_NO_MEMORY;
    p->asTol = static_cast<int16_t *>(t);
    p->sTableMem = sVals;
    return 0;
}

void FreeREFTAB(ZZ_REFTAB *p)
{
    if (!p || p->sTableMem == 0)
        return;
    free(p->asVal);
    free(p->asTol);
    InitREFTAB(p);
}

void FreeTABLES(ZZ_TABLES *p)
{
    if (!p)
        return;
    FreeREFTAB(&p->ZZFort);
    FreeREFTAB(&p->ZZFogl);
}
