// Instruction tables of container characters: 26 slots, one per hint code.
#include <cstdlib>

#include "zzformat.h"
#include "zynmalloc.h"

uint16_t ByteSize(uint16_t usCode)
{
    switch (usCode) {
    case 1:
    case 2:
    case 6:
    case 7:
    case 13:
    case 20:
    case 21:
        return 2;
    case 3:
    case 8:
    case 14:
        return 4;
    case 4:
    case 5:
    case 9:
    case 10:
    case 11:
    case 12:
    case 16:
    case 18:
    case 19:
        return 6;
    case 15:
        return 8;
    default:
        return 0;
    }
}

ZZ_INSTRUCT *AllocINSTRUCT()
{
    ZZ_INSTRUCT *t = static_cast<ZZ_INSTRUCT *>(zynmalloc(sizeof(ZZ_INSTRUCT) * ZZ_NUM_INSTRUCT));
    if (!t)
        return nullptr;
    for (uint16_t k = 0; k < ZZ_NUM_INSTRUCT; ++k) {
        t[k].usCode = (uint16_t)(k + 1);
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
