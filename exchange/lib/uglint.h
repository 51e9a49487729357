// Glyph store internals shared by its source files.
#pragma once
#include <cstdint>

#include "ugl.h"

// Brings an outline to a body height and outline kind.
int32_t uglConvertOutline(rwb_data *prwb, int32_t kh, int32_t kxytype);
// Removes the implied on-curve points of a quadratic outline.
int32_t uglDeleteQQAnchors(rwb_data *prwb);
// The number of a name "CID<digits>", else -1.
int32_t uglCidOfName(const char *name);
// Bytes of one glyph as they are written (writing intent) or as the source
// holds them: pointer (valid until the next call), length and the offset in
// the source 'glyf' data. Status 0, 1 bad glyph id, 2-5 conversion steps, or
// 7006 for bytes outside their 'glyf' data.
int32_t uglIndexGlyfData(UGL *pugl, int32_t index, int writing, const uint8_t **ppbytes, uint32_t *plength,
                         uint32_t *poffset);
// Raw bytes of a glyph of 'glyf' font data: 0 and the slice (null, 0 for an
// empty glyph), 1 when the id is not below the glyph count, 7006 when the
// offsets leave the data or decrease.
int32_t uglGlyfFontSlice(const UGLGlyfFont *g, int32_t gid, const uint8_t **ppbytes, uint32_t *plength,
                         uint32_t *poffset);
