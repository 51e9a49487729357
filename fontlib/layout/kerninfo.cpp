// The kerning pair list: initialisation, allocation and release.
#include "kerninfo.h"

#include "zynmalloc.h"

void kerninfoInit(KernInfo *pki)
{
    if (!pki)
        return;
    pki->currentPairs = 0;
    pki->ileft = nullptr;
    pki->iright = nullptr;
    pki->iwert = nullptr;
}

int32_t kerninfoAlloc(KernInfo *pki, int32_t nki)
{
    if (!pki)
        return 1;
    kerninfoInit(pki);
    const size_t n = nki > 0 ? size_t(nki) : 0;
    pki->ileft = static_cast<int32_t *>(zynmalloc(n * sizeof(int32_t)));
    pki->iright = static_cast<int32_t *>(zynmalloc(n * sizeof(int32_t)));
    pki->iwert = static_cast<int32_t *>(zynmalloc(n * sizeof(int32_t)));
    if (!pki->ileft || !pki->iright || !pki->iwert) {
        kerninfoExit(pki);
        return 2;
    }
    return 0;
}

void kerninfoExit(KernInfo *pki)
{
    if (!pki)
        return;
    fifa(&pki->ileft);
    fifa(&pki->iright);
    fifa(&pki->iwert);
    kerninfoInit(pki);
}
