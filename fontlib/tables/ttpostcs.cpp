// The predefined CFF charsets ISOAdobe, Expert and ExpertSubset by glyph position.
#include <cstring>

#include "ttpost.h"

// Turns a glyph position into its name in each of three fixed charsets, going through a table of
// string ids into stdstrs, and reports as a bit mask which charsets have a given name at that
// position.
int ttpostNumISOAdobeNames() { return TTPOST_NUM_ISOADOBE; }
int ttpostNumExpertNames() { return TTPOST_NUM_EXPERT; }
int ttpostNumExpertSubsetNames() { return TTPOST_NUM_EXPERTSUBSET; }

const char *ttpostISOAdobeName(int32_t gid)
{
    return gid >= 0 && gid < TTPOST_NUM_ISOADOBE ? stdstrs[ttpost_isocs[gid]] : nullptr;
}

const char *ttpostExpertName(int32_t gid)
{
    return gid >= 0 && gid < TTPOST_NUM_EXPERT ? stdstrs[ttpost_excs[gid]] : nullptr;
}

const char *ttpostExpertSubsetName(int32_t gid)
{
    return gid >= 0 && gid < TTPOST_NUM_EXPERTSUBSET ? stdstrs[ttpost_exsubcs[gid]] : nullptr;
}

int ttpostCharSet(int32_t gid, const char *name)
{
    if (!name)
        return 0;
    const char *cs[3] = {ttpostISOAdobeName(gid), ttpostExpertName(gid), ttpostExpertSubsetName(gid)};
    int bits = 0;
    bool reached = false;
    // Bit i stands for cs[i], so a match in the first and third sets gives 1 | 4 = 5.
    for (int i = 0; i < 3; i++) {
        if (!cs[i])
            continue;
        reached = true;
        if (!strcmp(cs[i], name))
            bits |= 1 << i;
    }
    // 8 means some set covers gid but has another name there.
    if (!bits && reached)
        bits = 8;
    return bits;
}
