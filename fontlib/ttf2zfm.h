// ZFM font metrics export: a text file of keyword lines from
// "StartFontMetrics" to "EndFontMetrics" with the font's names, header,
// OS/2, hhea and post values and four measured characters, metrics scaled to
// a body size of 15000 units.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "sfnt.h"

struct SfntNamingTab;

// Writes the ZFM file of the font. is_otf_file 1 measures the glyphs from
// the CFF outlines of the font file szFileTT, any other value from 'glyf'.
// When pZFMName exists the file is written under the name with "_1"
// appended; when that exists too nothing is written. *pIsta: 0; 1 when the
// file cannot be made; a table converter's status when a table cannot be
// read (the file then holds its first and last line).
void ttf2zfm(int32_t is_otf_file, const char *szFileTT, SfntDataPtr pSfnt, const char *pZFMName, int16_t *pIsta);

// One line "afmtag text" for each name of the id (platform 3, encoding 1,
// language 0x409), bytes from 0x80 on as blanks.
void printout_name_entry(const SfntNamingTab *pSfntName, uint16_t Name_ID, const char *afmtag, FILE *fpzfm);
// The text of the last such name, cut to the buffer of size bytes; the
// buffer is left as it is when the font has none.
void get_name_entry(const SfntNamingTab *pSfntName, uint16_t Name_ID, const char *afmtag, char *name_entry,
                    size_t size);
