// Reader of the 'cvt ' table: length / 2 values, a last odd byte ignored.
#include "ttdevice.h"
#include "ttcursor.h"
#include "zynmalloc.h"

static int16_t readCvt(const uint8_t *pCvtTable, SfntCvtTable **ppSfntCvt, uint32_t length)
{
    if (!ppSfntCvt)
        return TT_SYNTAX_ERR;
    *ppSfntCvt = nullptr;
    TTTableCursor c(pCvtTable, length);
    if (!c.need(length))
        return TT_SYNTAX_ERR;
    SfntCvtTable *t = (SfntCvtTable *)zynmalloc(sizeof(SfntCvtTable));
    if (!t)
        return TT_NO_MEM_AVAIL;
    *ppSfntCvt = t;
    t->NumEntries = length / 2;
    if (t->NumEntries) {
        t->value = (FWord *)zynmalloc(sizeof(FWord) * t->NumEntries);
        if (!t->value)
            return TT_NO_MEM_AVAIL;
        for (uint32_t i = 0; i < t->NumEntries; i++)
            t->value[i] = c.s16();
    }
    return TT_OK;
}

// On a failure nothing is handed out (what was read so far is released).
int16_t SfntExtIntCvt(const uint8_t *pCvtTable, SfntCvtTable **ppSfntCvt, uint32_t length)
{
    return TTReadResult(readCvt(pCvtTable, ppSfntCvt, length), ppSfntCvt, SfntFreeIntCvt);
}
