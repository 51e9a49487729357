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
struct cffuncCtx;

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

// Prepared lines for cff_make_zfm: each field holds one complete ZFM line
// without its newline ("Weight Bold", say), or is empty.
struct MerkFontInfo {
    char Copyright[256], Version[256], FontName[256], FullName[256], Weight[256], IsFixedPitch[256],
        Descender[256], UnderlinePosition[256], UnderlineThickness[256], MacFileName[256], FondName[256],
        MacStyle[256], FondAscender[256], FondDescender[256], FondLeading[256], FaceName[256], PCWeight[256],
        PitchAndFamily[256], SubScript[256], SubScriptSize[256], SubscriptXSize[256], SuperScript[256],
        SuperScriptSize[256], SuperscriptXSize[256], StrikeOutOffset[256], StrikeOutWidth[256],
        InternalLeading[256], ExternalLeading[256], Slant[256], FontFamilyName[256], FamilyName[256],
        SubfamilyName[256], TrueTypeID[256], WidthClass[256], FamilyClass[256], Panose[256], VendID[256],
        TypoAscender[256], TypoDescender[256], TypoLineGap[256], AscenderHHEA[256], DescenderHHEA[256],
        LineGapHHEA[256], LowestRecPpem[256], XavgCharWidth[256], WinAscent[256], WinDescent[256], FsType[256];
};

// The short ZFM file of a CFF font from the font information of an open
// reader context: font name, the strings of the top dictionary (or the
// record's lines where the font has none), pitch, slant, body size, the
// underline values scaled to ibody, then the record's non-empty lines.
// Result: the context's status (9 a font string cannot be read), 999 no
// context or path, 6 no font information, 18 the file cannot be written.
// The file is written beside the target and renamed over it when complete.
int32_t cff_make_zfm(cffuncCtx *pc, const char *zfmpath, int32_t ibody, const MerkFontInfo *pMerkFontInfo);
