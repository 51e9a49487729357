// Font naming rules: the names a font needs on the Macintosh and in
// PostScript font production, derived from a family name or a PostScript
// font name (short names of 5 + 3 + 3 ... letters, base names, PostScript
// names from a style, download, AFM and SCR file names), and the checks that a
// name can serve as a family or font name.
//
// Texts are NUL-terminated 8-bit strings. Every output buffer must hold
// FONDT_NAME_SIZE bytes: results are cut at FONDT_NAME_SIZE - 1 characters,
// and so are the inputs they are made from.
#pragma once
#include <cstdint>

enum { FONDT_NAME_SIZE = 256 };

// The naming type, 0 at start: 0 the default rules, 1 the alternative rules.
// Stores the type and returns it.
int16_t SetNamingType(int16_t type);
int16_t GetNamingType();
// A PostScript file name that replaces the derived short names in naming
// type 1 (null or empty: none). Null at start.
extern const char *MKFfilePSName;

// The Macintosh short name: 5 letters of the first word, 3 of each further
// word (a word starts at a capital or a hyphen; hyphen words add nothing);
// a leading "ITC-" is skipped. "Marlen-BoldOblique" gives "MarleBolObl".
void GetMacShortName(char *shortName, const char *longName);
// The family name without forbidden characters, its first letter a capital
// ("F" put before a first character that is no letter).
void GetBaseFull(const char *pFam, char *pFull);
// The base name of a family ("Marlen Neue" gives "Marlen"); epsName (may be
// null) stands for the family in naming type 1.
void GetBaseName(const char *famName, const char *epsName, char *basName);
// The family name: the name up to its first forbidden character ("F" when
// that leaves nothing), shortened until CheckFamName passes. The last check.
int16_t GetFamName(const char *name, char *famName);
// A PostScript font name of a family in a Macintosh style (bits 0x01 Bold,
// 0x02 Italic, 0x04 Underline, 0x08 Outline, 0x10 Shadow, 0x20 Condens,
// 0x40 Extend; 0 Normal), shortened until CheckFontName passes. The last
// check.
int16_t GetPSFName(const char *famName, char *epsName, int16_t style);
// File names: download (".psf" appended without a family), AFM (".afm"), SCR
// (".scr"; epsName may be null) and the SCR name with the Japanese suffix.
void GetDownloadName(char *fileName, const char *fontName, const char *famName);
void GetAFMName(const char *fontName, char *afmName);
void GetSCRName(const char *famName, const char *epsName, char *scrName);
void GetMarukanName(const char *scrName, char *marukanName);
// The name before its first "." with ".T1", ".AFM" or ".SC<size>" appended.
void MFGetPSFileName(const char *afmName, char *psName);
void MFGetAFMFileName(const char *name, char *afmName);
void MFGetSCFileName(const char *afmName, int16_t size, char *scName);
// 1 when the name is not empty and holds no forbidden character.
int16_t CheckPSName(const char *pName);
// 1 when the name can serve as a family name (not empty, no ":", and in
// naming type 0 an SCR file name under 32 characters).
int16_t CheckFamName(const char *pName);
// 1 when the name can serve as the PostScript name of a font of the family
// (famName may be null or empty: no family test).
int16_t CheckFontName(const char *pName, const char *famName);
