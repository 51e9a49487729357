// Instruction blob of an outline: one owned byte block carrying the hint
// instructions of a character.  Layout (host byte order): a 32-bit total
// length T (these 4 bytes included), then one block per instruction code
// (16-bit code, 16-bit block length, 16-bit records).  A null pointer means
// no instructions; a blob whose length word is below 4 counts as empty.
#pragma once

#include <cstdint>

#include "zzformat.h"

// T when the length word is above 3; 0 for a null or empty blob.
uint32_t zzi_len(const uint8_t *pinstr);

// 0 when both blobs have the same length and, for a non-zero length, the
// same bytes; 1 otherwise.
int zzi_compare(const uint8_t *pinstr1, const uint8_t *pinstr2);

// Replaces *ppinstrTo by an owned copy of pinstrFrom (null when pinstrFrom is
// null or empty).  1 when the copy cannot be allocated (*ppinstrTo is then
// unchanged), else 0.  Nothing for a null ppinstrTo.
int zzi_copy(uint8_t **ppinstrTo, const uint8_t *pinstrFrom);

// Releases *ppinstr and clears it.
void zzi_free(uint8_t **ppinstr);

// True when the avail bytes at pinstr hold a well-formed blob: a length word
// of at least 4 that equals avail, and blocks (code 1 to 26, even length of at
// least 4) that fill the rest exactly.
bool zzi_valid(const uint8_t *pinstr, uint32_t avail);

// Conversions between a container character's instruction part (file byte
// order, block lengths by the file's format version) and a blob.
struct ZZ_FONT;
// In place; pchInstr holds its length word first. Null gives null.
uint8_t *zzi_extint(ZZ_FONT *pZZFont, uint8_t *pchInstr);
uint8_t *zzi_intext(ZZ_FONT *pZZFont, uint8_t *pinstr);
// *ppinstr replaced by a converted copy (null for a null or short part); 0 or 1.
int zzi_copy_extint(ZZ_FONT *pZZFont, const uint8_t *pchInstr, uint8_t **ppinstr);
// *ppchInstr replaced by a file-form copy once it exists; 0 or 1.
int zzi_copy_intext(ZZ_FONT *pZZFont, const uint8_t *pinstr, uint8_t **ppchInstr);
// Walk the words of a blob or of a file-form part; the callback's last result.
int zzi_loop_intern(const uint8_t *pinstr, void *ctx, ZZInstrFunc func);
int zzi_loop_extern(ZZ_FONT *pZZFont, const uint8_t *pchInstr, void *ctx, ZZInstrFunc func);
