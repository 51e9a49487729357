// Outlines made glyf records: a container character or the outline buffer
// autohinted (ttautoh.h) into a TrueType simple-glyph record, for the glyph
// store's 'glyf' writes.
#pragma once
#include <cstdint>

struct rwb_data;
struct ZZ_TABLES;
struct ZZ_FORMAT;

// A glyf record with autohinted instructions from a container character (the
// outputs may be null): 0 and a new record the caller frees, or the
// autohinter's status with no record.
int16_t ttglyfZZStructsExtGlyf(ZZ_TABLES *pTabs, ZZ_FORMAT *pChar, uint8_t **ppglyph, uint32_t *plength);
// The same from an outline buffer; 100 when the container structures cannot be made.
int16_t ttglyfRwbExtGlyf(rwb_data *prwb, uint8_t **ppglyph, uint32_t *plength);
