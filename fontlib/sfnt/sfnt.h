// The sfnt table codec: one font in memory as a directory of raw tables,
// the codec's status codes and the container operations.
#pragma once
#include <cstdint>
#include <cstdio>

#include "util_status.h"

typedef int32_t Fixed;          // 16.16
typedef int16_t F2Dot14;        // 2.14
typedef int16_t FWord;
typedef uint16_t uFWord;
typedef uint32_t longDateTime;  // seconds since 1904-01-01, low 32 bits

// Status codes with their texts (ttStatusText): 0 success, 7000-7023
// errors, 8000-8002 warnings with a complete result.
#define TT_STATUS_LIST(X)                                                              \
    X(TT_OK, 0, "no error")                                                            \
    X(TT_TAB_NOT_FOUND, 7000, "table not found")                                       \
    X(TT_TAB_EXIST, 7001, "table already there")                                       \
    X(TT_NO_MEM_AVAIL, 7002, "out of memory")                                          \
    X(TT_OPEN_ERR, 7003, "cannot open the file")                                       \
    X(TT_READ_ERR, 7004, "cannot read the file")                                       \
    X(TT_WRITE_ERR, 7005, "cannot write the file")                                     \
    X(TT_SYNTAX_ERR, 7006, "bad table data")                                           \
    X(TT_BAD_INDEX_ERR, 7007, "index out of range")                                    \
    X(TT_NO_CMAP_ERR, 7008, "no 'cmap' table")                                         \
    X(TT_NO_GLYP_ERR, 7009, "no 'glyf' table")                                         \
    X(TT_NO_HEAD_ERR, 7010, "no 'head' table")                                         \
    X(TT_NO_HHEA_ERR, 7011, "no 'hhea' table")                                         \
    X(TT_NO_HMTX_ERR, 7012, "no 'hmtx' table")                                         \
    X(TT_NO_LOCA_ERR, 7013, "no 'loca' table")                                         \
    X(TT_NO_MAXP_ERR, 7014, "no 'maxp' table")                                         \
    X(TT_NO_NAME_ERR, 7015, "no 'name' table")                                         \
    X(TT_NO_POST_ERR, 7016, "no 'post' table")                                         \
    X(TT_NO_OS_2_ERR, 7017, "no 'OS/2' table")                                         \
    X(TT_CHECK_SUM, 7018, "checksum mismatch")                                         \
    X(TT_NO_MORT_ERR, 7019, "no 'mort' table")                                         \
    X(TT_NO_TSI_ERR, 7020, "no 'TSI' table")                                           \
    X(TT_NO_HFMX_ERR, 7021, "no 'hdmx' table")                                         \
    X(TT_UNSUPPORTED_FORMAT_ERR, 7022, "unsupported format")                           \
    X(TT_OFFSET_OVERFLOW_ERR, 7023, "offset too large for its field")                  \
    X(TT_WARNING, 8000, "warning")                                                     \
    X(TT_CMAP_MAXGID_WARNING, 8001, "'cmap' maps glyphs beyond the font (left out)")   \
    X(TT_LOCA_NUMGLYPHS_WARNING, 8002, "'loca' length disagrees with the glyph count")
enum { TT_STATUS_LIST(UTIL_STATUS_ENUMERATOR) };
inline constexpr UtilStatusEntry TT_STATUS_TABLE[] = {TT_STATUS_LIST(UTIL_STATUS_ENTRY)};

// Callers treat 1..7999 as failure, 0 and 8000.. as success.
inline bool TTFailed(int16_t status) { return status > 0 && status < 8000; }

// The failure rule of every table reader (SfntExtInt...): after a failure
// status the model pointer is null and nothing is held; what was built so far
// is released. A warning (8000 and above) keeps the model.
template <typename T> int16_t TTReadResult(int16_t status, T **pp, void (*release)(T **))
{
    if (TTFailed(status) && pp) {
        if (*pp)
            release(pp);
        *pp = nullptr;
    }
    return status;
}

struct SfntDirEntry {
    uint8_t *ExtTable;   // raw big-endian bytes, padded with zeros to a multiple of 4
    uint32_t tag;
    uint32_t checkSum;
    uint32_t offset;     // offset in the file read from; not updated on writing
    uint32_t length;     // unpadded length
};
typedef SfntDirEntry *SfntDirEntryPtr;

struct SfntDirHeader {
    SfntDirEntry *SDEntries;
    Fixed version;
    uint16_t numTables;
    uint16_t searchRange;
    uint16_t entrySelector;
    uint16_t rangeShift;
};
typedef SfntDirHeader *SfntDirHeaderPtr;

struct SfntGlobVal {
    longDateTime modified;
    uint16_t numberOfHMetrics;
    uint16_t numGlyphs;
};
typedef SfntGlobVal *SfntGlobValPtr;

struct SfntData {
    char *fname;
    FILE *file;
    SfntDirHeader *SDHead;
    SfntGlobVal *globals;
};
typedef SfntData *SfntDataPtr;

// Container operations.
int16_t SfntRead(SfntDataPtr *ppSfnt, const char *fname);
int16_t SfntWrite(SfntDataPtr pSfnt, const char *fname);
// True when table e has its bytes and at least need of them; otherwise a note
// names the table and its length (the writers then leave its fields alone).
bool SfntNoteShortTable(SfntDirEntryPtr e, uint32_t need);
// 1 found (entry in *ppSDEntry), 0 not found (*ppSDEntry = insertion place).
int16_t SfntGetTabPtr(SfntDataPtr pSfnt, uint32_t tag, SfntDirEntryPtr *ppSDEntry);
int16_t SfntAddTable(SfntDataPtr pSfnt, SfntDirEntryPtr pSDEntry);
void SfntRemoveTable(SfntDataPtr pSfnt, uint32_t tag);
void SfntRemoveTableNoFreeExtTable(SfntDataPtr pSfnt, uint32_t tag);
uint32_t CalcTableChecksum(const uint8_t *buf, uint32_t bufLen);
// The entry of another tag whose bytes table e took (a damaged directory
// entry pointing at another table): e's bytes do not sum to e's checksum,
// and they overlap the other's (at its offset, inside it, around its
// start). Null when e's bytes are its own, and for an entry added or
// changed in memory (offset 0, checksum 0).
const SfntDirEntry *SfntEntryOfOthersBytes(const SfntDirHeader *pHead, const SfntDirEntry *e);
void SfntDispos(SfntDataPtr *ppSfnt);
void DumpExtAdresses(const char *msg, SfntDataPtr pSfnt);
uint8_t *HugeAlloc(int32_t buffsize);
int16_t readbuf(FILE *fp, void *buf, int32_t len);
int16_t writebuf(FILE *fp, const void *buf, int32_t len);
void LongAlign(uint32_t *bytes);

// Pieces shared by the font and collection readers and writers.
// Reads numTables (already in pHead) directory records at the stream's position
// and checks every entry against the file size: an entry outside the file or
// whose length rounded up to 4 overflows gives TT_READ_ERR. The entries are
// then put in tag order (stable), whatever order the file lists them in.
int16_t SfntReadDirEntries(FILE *fp, SfntDirHeaderPtr pHead, uint64_t fileSize);
// The first directory entry of the sfnt file fname whose table reaches past
// the end of the file: true with its tag, offset, length and the file's
// size; false when every entry fits or the directory cannot be read.
bool SfntFindEntryOutside(const char *fname, uint32_t *tag, uint32_t *offset, uint32_t *length, uint64_t *fileSize);
// Reads one font whose offset table starts at the stream's position into a new
// *ppSfnt (set at once, also on failure). A table with the same tag, offset and
// length as one of the nearlier fonts in earlier shares that font's buffer.
int16_t SfntReadFontAt(SfntDataPtr *ppSfnt, const char *fname, FILE *fp, SfntDataPtr const *earlier,
                       int32_t nearlier);
// Takes modified, numberOfHMetrics and numGlyphs from head, hhea and maxp:
// 7010/7011/7014 for a missing table, TT_SYNTAX_ERR for one too short.
int16_t SfntReadGlobals(SfntDataPtr pSfnt);
// Number of directory entries (0 without font, directory or entry array).
inline uint32_t SfntNumEntries(const SfntData *s)
{
    return s && s->SDHead && s->SDHead->SDEntries ? s->SDHead->numTables : 0;
}
// Computes and stores searchRange, entrySelector and rangeShift.
void SfntSearchFields(SfntDirHeaderPtr pHead);
// Computes the search fields and puts the 12-byte offset table into buf.
void SfntPutOffsetTable(SfntDirHeaderPtr pHead, uint8_t *buf);

// TrueType collections: up to MAXTTFS fonts whose directories may point to the
// same table buffers. A shared buffer belongs to the collection as a whole.
#define MAXTTFS 10
#define TTC_TAG 0x74746366u /* 'ttcf' */

struct TTCHeader {
    uint32_t tag;                  // 'ttcf'
    Fixed version;                 // 0x00010000 or 0x00020000, kept as read
    uint32_t DirCount;             // number of fonts
    uint32_t TabDirOffset[MAXTTFS];
    SfntDataPtr sfntdata[MAXTTFS]; // the fonts in file order; null after DirCount
};
typedef TTCHeader *TTCHeaderPtr;

struct TTCFont {
    char *fname;
    FILE *file;              // open only while TTCRead or TTCWrite runs
    TTCHeader *ttcheader;
    SfntGlobVal *globals;    // unused, null
};
typedef TTCFont *TTCFontPtr;

int16_t TTCRead(TTCFontPtr *ppTTC, const char *fname);
int16_t ttcttfread(TTCHeaderPtr pTTCHeader, int32_t fontnumber, SfntDataPtr *ppSfnt,
                   const char *fname, FILE *fp);
int16_t TTCUnShare(TTCFontPtr pTTC);
int16_t TTCShare(TTCFontPtr pTTC);
int16_t TTCWrite(TTCFontPtr pTTC, const char *fname);
int16_t ttcwriteheader(TTCFontPtr pTTC, FILE *fp);
int writeit(TTCFontPtr pTTC, int32_t fontnumber, SfntDirEntryPtr pSDEntry, uint32_t *off);
int16_t ttcwritetables(TTCHeaderPtr pTTCHeader, int32_t fontnumber, SfntDataPtr pSfnt, FILE *fp);
int16_t TTCDisposShared(TTCFontPtr pTTC);
// Number of directory entries of the collection's fonts that hold buf: a
// buffer held more than once is shared and is replaced, never changed or
// freed, for one font.
uint32_t TTCBufferHolders(const TTCFont *pTTC, const uint8_t *buf);
// A shared table edited through one font stays shared: every entry of the
// tag that holds old takes bytes (of length, checksum 0), except those of
// the fonts in keep (bit f: font f keeps old). The number of entries
// changed; old is not freed (it may still be held by the fonts kept).
uint32_t TTCReplaceShared(TTCFontPtr pTTC, uint32_t tag, const uint8_t *old, uint8_t *bytes, uint32_t length,
                          uint32_t keep);
void TTCDispos(TTCFontPtr *ppTTC);
