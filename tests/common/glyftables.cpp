/*
 * Opens a font, finds its glyf, loca and head tables and builds the loca model, by which glyph
 * looks up single records; callers check ok before they call glyph, which reads through the glyf
 * pointer.
 */
#include "glyftables.h"

#include "ttutil.h"

namespace velmotest {

GlyfTables::GlyfTables(const std::string &path)
{
    SfntDirEntryPtr l = nullptr, head = nullptr;
    if (path.empty() || SfntRead(&font, path.c_str()) || !SfntGetTabPtr(font, strToInt32("glyf"), &glyf) ||
        !SfntGetTabPtr(font, strToInt32("loca"), &l) || !SfntGetTabPtr(font, strToInt32("head"), &head) ||
        head->length < 54)
        return;
    // The loca format is the 16-bit value at byte 50 of head, hence the length check above.
    ok = ttlocaInit(&loca, l->ExtTable, l->length, char2ToInt16(head->ExtTable + 50)) == 0;
}

GlyfTables::~GlyfTables()
{
    ttlocaExit(&loca);
    SfntDispos(&font);
}

const uint8_t *GlyfTables::glyph(uint32_t gid, uint32_t *len) const
{
    return SfntGetExtGlyphByGid(glyf->ExtTable, glyf->length, loca.locations, loca.numLocations, gid, len);
}

} // namespace velmotest
