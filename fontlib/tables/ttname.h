// 'name' table (format 0) in its raw form (string bytes kept, UTF-16 strings
// as host-order units) and its decoded form (terminated 8-bit text).
#pragma once
#include <cstddef>
#include <cstdint>

#include "sfnt.h"
#include "structedit.h"

struct SfntNameRecord {
    uint16_t platformId;
    uint16_t encodingId;
    uint16_t languageId;
    uint16_t nameId;
    uint16_t length;      // bytes of nameString (raw form)
    uint8_t *nameString;  // owned
};

struct SfntNamingTab {
    uint16_t format;
    uint16_t numberOfRecords;
    SfntNameRecord *pSfntNameRecords;
};
typedef SfntNamingTab *SfntNamingTabPtr;

// Readers take the table's length: 7015 for no bytes or a format other than
// 0, 7006 for records or strings past the end.
int16_t SfntExtIntNameRaw(const uint8_t *pNameTable, SfntNamingTab **ppSfntName, uint32_t length);
int16_t SfntExtIntName(const uint8_t *pNameTable, SfntNamingTab **ppSfntName, uint32_t length);
// 7006 for strings beyond the 65,535 bytes that 16-bit offsets address (or
// so many records that the strings' offset is past them).
int16_t SfntIntExtNameRaw(const SfntNamingTab *pSfntName, uint8_t **ppNameTable, uint32_t *pLen);
void SfntFreeIntName(SfntNamingTab **ppSfntName);

bool isNameRecord2ByteSwap(uint16_t platId, uint16_t encoId, uint16_t langId);

int16_t NameTableMergeIntInt(SfntNamingTab *pSfntNameSrc, SfntNamingTab *pSfntNameTrg, int replace);
int16_t NameTableMergeExtInt(const uint8_t *pext, uint32_t lext, SfntNamingTab *pSfntNameTrg,
                             int replace);
// What the font's 'name' table (font) merged with an imported one holds,
// as NameTableMergeExtInt with replace merges them (the font's records of
// each name id the imported table holds give way to its records): the
// records and string bytes of the font's records that stay and of the
// imported ones. A table that does not read gives its reader's status; an
// empty font table stands for none.
struct NameMergeSizes {
    uint32_t keptRecords = 0, keptBytes = 0, importedRecords = 0, importedBytes = 0;
    // Whether the merged table can be written: its strings within the
    // 65,535 bytes that 16-bit offsets address, its records' end too.
    bool fits() const
    {
        const uint64_t records = (uint64_t)keptRecords + importedRecords;
        return (uint64_t)keptBytes + importedBytes <= 0xFFFF && 6 + 12 * records <= 0xFFFF;
    }
};
int16_t NameTableMergedSizes(const uint8_t *font, uint32_t lfont, const uint8_t *imported, uint32_t limported,
                             NameMergeSizes *sizes);
int32_t NameTableFindRecordIndex(const SfntNamingTab *pSfntName, int32_t istart, int32_t platId,
                                 int32_t encoId, int32_t langId, int32_t nameId);
int32_t NameTableCountRecords(const SfntNamingTab *pSfntName, int32_t platId, int32_t encoId,
                              int32_t langId, int32_t nameId);

// Generic struct array callbacks of the table and its records.
ste_info *SfntNamingTab_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *SfntNameRecord_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
int SfntNameRecord_comp(const void *a, const void *b);
void SfntNameRecord_init(void *pstruct, int fl);
int nameId_comp(const void *a, const void *b);

// Copies the decoded string of the first record with nameID into string
// (size bytes, always terminated; bytes of 128 and up become blanks).
// 11 when the font has no name table, else the reader's status.
int16_t ttgetnamebyid(SfntDataPtr pSfnt, int32_t nameID, char *string, size_t size);
