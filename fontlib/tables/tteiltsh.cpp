// Reader of the 'LTSH' table.
#include "ttdevice.h"
#include "ttcursor.h"
#include "zynmalloc.h"

static int16_t readLTSH(const uint8_t *pLTSHTable, SfntLTSHTable **ppSfntLTSH, uint32_t length)
{
    if (!ppSfntLTSH)
        return TT_SYNTAX_ERR;
    *ppSfntLTSH = nullptr;
    TTTableCursor c(pLTSHTable, length);
    uint16_t version = c.u16(), n = c.u16();
    if (!c.need(n))
        return TT_SYNTAX_ERR;
    SfntLTSHTable *t = (SfntLTSHTable *)zynmalloc(sizeof(SfntLTSHTable));
    if (!t)
        return TT_NO_MEM_AVAIL;
    t->version = version;
    t->numGlyphs = n;
    *ppSfntLTSH = t;
    if (n) {
        t->yPels = (uint8_t *)zynmalloc(n);
        if (!t->yPels)
            return TT_NO_MEM_AVAIL;
        c.bytes(t->yPels, n);
    }
    return TT_OK;
}

// On a failure nothing is handed out (what was read so far is released).
int16_t SfntExtIntLTSH(const uint8_t *pLTSHTable, SfntLTSHTable **ppSfntLTSH, uint32_t length)
{
    return TTReadResult(readLTSH(pLTSHTable, ppSfntLTSH, length), ppSfntLTSH, SfntFreeIntLTSH);
}
