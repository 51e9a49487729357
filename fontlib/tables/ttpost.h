// 'post' table: header, the glyph-name index of format 2.0 and the raw bytes
// of every other format; the predefined CFF charsets.
#pragma once
#include <cstdint>

#include "sfnt.h"
#include "ttpostlists.h"

struct SfntPostHeader {
    Fixed formatType;  // 0x10000, 0x20000, 0x25000, 0x30000 ...
    Fixed italicAngle;
    FWord underlinePosition;
    FWord underlineThickness;
    uint32_t isFixedPitch;
    uint32_t minMemType42;
    uint32_t maxMemType42;
    uint32_t minMemType1;
    uint32_t maxMemType1;
};
typedef SfntPostHeader *SfntPostHeaderPtr;

enum { SFNT_POST_HEADER_LENGTH = 32, TTPOST_FIRST_OWN_NAME = 258, TTPOST_MAX_OWN_NAMES = 65278 };

// Name index i: 0-257 the standard Macintosh names, 258 + k pNewNames[k].
struct SfntPostNameIndex {
    uint16_t numberOfGlyphs;
    uint16_t *pGlyphNameIndex;
    uint32_t lNewNames;
    char **pNewNames;  // zero-terminated copies
};

struct SfntPostTable {
    SfntPostHeader header;
    SfntPostNameIndex names;  // format 2.0 only
    uint32_t lRaw;            // bytes after the header, other formats
    uint8_t *pRaw;
};
typedef SfntPostTable *SfntPostTablePtr;

// Table.
int16_t SfntExtIntPostSym(const uint8_t *pExt, uint32_t lExt, SfntPostTable **ppSfntPost);
int16_t SfntIntExtPostSym(const SfntPostTable *pSfntPost, uint8_t **ppext, uint32_t *plext);
void SfntFreeIntPostSym(SfntPostTable **ppSfntPost);
Fixed ttpostVersion(const SfntPostTable *pSfntPost);
SfntPostNameIndex *ttpostNameIndex(SfntPostTable *pSfntPost);

// Header only (dumps, metrics export): the first 32 bytes; 7006 when shorter.
int16_t SfntExtIntPost(const uint8_t *pPostTable, SfntPostHeader **ppSfntPost, uint32_t length);
void SfntFreeIntPost(SfntPostHeader **ppSfntPost);
int16_t ttpostHeaderInit(SfntPostHeader *header, const uint8_t *ppost, uint32_t lpost);
void ttpostHeaderExit(SfntPostHeader *header);
int16_t ttpostRawDataInit(uint8_t **ppRaw, uint32_t *plRaw, const uint8_t *ppost, uint32_t lpost);
void ttpostRawDataExit(uint8_t **ppRaw, uint32_t *plRaw);

// Name index.
int16_t ttpostNameIndexInit(SfntPostNameIndex *names, const uint8_t *ppost, uint32_t lpost);
void ttpostNameIndexExit(SfntPostNameIndex *names);
uint16_t ttpostNameIndexCount(const SfntPostNameIndex *names);
uint16_t *ttpostNameIndexIndexList(SfntPostNameIndex *names);
int32_t ttpostNameIndexIndex(const SfntPostNameIndex *names, int32_t gid);
const char *ttpostNameIndexName(const SfntPostNameIndex *names, int32_t gid);
const char *ttpostNameByIndex(const SfntPostNameIndex *names, int32_t nid, const char *defname);
// The name of a standard index 0 to 257 as fonts, fontTools and FreeType
// spell it (ttpostNameByIndex spells 1, 2 and 172 uni0000, uni000D and
// uni00A0; this gives .null, nonmarkingreturn, nonbreakingspace); null for
// any other index.
const char *ttpostFontNameByIndex(int32_t nid);
int32_t ttpostIndexByName(SfntPostNameIndex *names, const char *pname, int32_t gid, int create);
int16_t ttpostNameIndexAppend(SfntPostNameIndex *names, const char *pname);
int16_t ttpostNameIndexSet(SfntPostNameIndex *names, int32_t gid, int32_t nid, const char *name);
int16_t ttpostNameIndexFill(SfntPostNameIndex *names, const char *const *pglyphnames,
                            uint32_t nglyphnames);
void ttpostNameIndexValidate(SfntPostNameIndex *names);
int16_t ttpostNameIndexReorg(SfntPostNameIndex *names);
int16_t ttpostNameIndexResize(SfntPostNameIndex *names, int32_t ipos, int32_t num);
uint32_t ttpostNameIndexExternSize(const SfntPostNameIndex *names, int32_t ifirst, int32_t ilast);
uint32_t ttpostNameIndexWriteExtern(const SfntPostNameIndex *names, int32_t ifirst, int32_t ilast,
                                    uint8_t *pout, uint32_t lout);
int16_t ttpostNameIndexExternInsert(SfntPostNameIndex *names, int32_t ipos, int32_t num,
                                    const uint8_t *pin, uint32_t lin);

// Predefined CFF charsets.
int ttpostNumISOAdobeNames();
int ttpostNumExpertNames();
int ttpostNumExpertSubsetNames();
const char *ttpostISOAdobeName(int32_t gid);
const char *ttpostExpertName(int32_t gid);
const char *ttpostExpertSubsetName(int32_t gid);
// 1 ISOAdobe, 2 Expert, 4 ExpertSubset name at gid equals name; 8 none equal
// but a charset reaches gid; 0 for a null name or when none reaches gid.
int ttpostCharSet(int32_t gid, const char *name);
