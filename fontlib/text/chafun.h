// Character layout (CHA) tables: semicolon-separated text tables that list,
// per character or glyph, its numbers and names in many encodings, read
// column by column and queried by key.
#pragma once
#include <cstdint>
#include <cstdio>

#include "util_status.h"

// What chaopen gives, one list (util_status.h).
#define CHA_STATUS_LIST(X)                                                                                          \
    X(CHA_OK, 0, "read")                                                                                          \
    X(CHA_CANNOT_OPEN, 1, "the file cannot be opened")                                                            \
    X(CHA_NO_MEMORY, 2, "not enough memory")                                                                      \
    X(CHA_NO_TABLE, 3,                                                                                            \
      "no character layout table: a line \"Version 002.000\", a line \"Starttable\", a key line or a line "        \
      "\"Endtable\" is missing")
enum { CHA_STATUS_LIST(UTIL_STATUS_ENUMERATOR) };
inline constexpr UtilStatusEntry CHA_STATUS_TABLE[] = {CHA_STATUS_LIST(UTIL_STATUS_ENTRY)};
// The text of a status of chaopen; "unknown status" for another code.
const char *chaStatusText(int16_t status);
// The largest character layout file a font takes (a table for 65,535
// glyphs in all the columns of the key table stays well below it).
constexpr uint64_t CHA_MAX_FILE_BYTES = 64ull << 20;

// One column: key number (0..69), key name, one value per row. Values are
// int16_t for short keys, int32_t for long keys and char * (owned strings)
// for text keys, see chavaltype.
struct CHAKEY {
    int32_t lKeyID;
    char *pchKey;
    void *pEntries;
};

struct CHALIST {
    char *pchName;        // copy of the path given to chaopen
    FILE *pChaFile;       // open only while chaopen reads
    int16_t sNoOfKeys;    // number of columns
    int32_t lNoOfEntries; // number of rows
    CHAKEY *pChaColomn;   // the columns in file order
};

// Key numbers with a name of their own.
enum {
    CHA_INDEX = 0,
    CHA_PSName = 4,
    CHA_UNINum = 11,
    CHA_GlyInd = 19,
    CHA_CID = 36,
    CHA_UNKNOWN = 69,
    CHA_NUMKEYS = 70
};

// The key table: the key number is the position.
extern const char *const Keys[CHA_NUMKEYS];

// The process-wide layout table, emptied with chainit at start-up.
extern CHALIST ChaList;

void chainit(CHALIST *pChaList);
// 0 success, 1 cannot open, 2 out of memory, 3 not a CHA file. Call chaclose
// after any result.
int16_t chaopen(const char *pchChaName, CHALIST *pChaList);
void chaclose(CHALIST *pChaList);

int32_t chalines(CHALIST table);
int16_t chakeys(CHALIST table);
int32_t chakeyid(CHALIST table, const char *pchKeyWord);
int16_t chacolomn(CHALIST table, int32_t lKey);
int32_t chanumval(CHALIST table, int32_t lKey);
int32_t chamaxval(CHALIST table, int32_t lKey);
// Values are typed by their key: int16_t (short keys), char * (text keys,
// the from value is the string itself, results point into the table) or
// int32_t (long keys and row numbers for key 0).
int16_t chaconvert(CHALIST table, int32_t lKeyFrom, int32_t lKeyTo, const void *pcEntryFrom,
                   int16_t *psNumOfEntriesTo, void *pcEntriesTo, int16_t sMaxNoOfEntriesTo);
void *chapointer(CHALIST table, int32_t lKey);
int chadump(const char *fname, const char *text, CHALIST table);
int chavaltype(CHALIST table, int32_t lkey);
const char *chakeyat(CHALIST table, int16_t sIndex);
int32_t chakeyidat(CHALIST table, int16_t sIndex);
const char *chakeyword(CHALIST table, int32_t lkey);

int32_t chakeyid_ptr(const CHALIST *table, const char *pchKeyWord);
int32_t chanumval_ptr(const CHALIST *table, int32_t lKey);
int32_t chamaxval_ptr(const CHALIST *table, int32_t lKey);
int16_t chaconvert_ptr(const CHALIST *table, int32_t lKeyFrom, int32_t lKeyTo, const void *pcEntryFrom,
                       int16_t *psNumOfEntriesTo, void *pcEntriesTo, int16_t sMaxNoOfEntriesTo);
