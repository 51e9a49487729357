// Text dumps of TrueType glyph outlines: one glyph, every glyph, and the glyph
// body that both write (the short listing of all glyphs is ttdumpshort of
// ttdump.h).
#pragma once
#include <cstdint>
#include <cstdio>

#include "sfnt.h"

// The raw 'loca' and 'glyf' tables of a font and the loca format.
struct TTDumpGlyphData {
    const uint8_t *loca;
    uint32_t locaLength;
    int16_t format;  // 1 long offsets, anything else short
    const uint8_t *glyf;
    uint32_t glyfLength;
};

// The record of glyph g: false when its 'loca' entries or its bytes lie
// outside the tables; an empty glyph gives length 0.
bool ttdumpGlyphRecord(const TTDumpGlyphData &d, uint32_t g, const uint8_t **record, uint32_t *length);

// The body of one glyph record into an open file: contour ends and
// instructions, or the components, then every point with absolute
// coordinates (components placed by their offsets or matched points,
// resolved one level deep). Always 0.
int16_t dumpglyfdata(SfntDataPtr pSfnt, const TTDumpGlyphData &d, const uint8_t *pCurrentGlyph, uint32_t length,
                     FILE *pDump);
// One glyph: 10 first (the file is opened before the tables are looked up),
// 3 without 'head' (or its converter's status), 4 without 'loca', 8 without
// 'glyf'.
int16_t ttdumpglyf(SfntDataPtr pSfnt, const char *FullName, uint16_t i);
// A banner, then every glyph through ttdumpglyf: 10, 5 without 'maxp' or its
// converter's status, 40 when the banner cannot be closed.
int16_t ttdumpallglyfs(SfntDataPtr pSfnt, const char *FullName);
