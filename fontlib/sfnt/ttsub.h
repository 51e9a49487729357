// Record-and-offset table builder.
//
// A big-endian table is assembled out of numbered records (0, 1, 2 ...) that
// lie back to back in index order. Values are appended to any record in any
// order; offset fields between records are declared with ttsub_refer and
// filled in by ttsub_finalize, which also pads the table to a multiple of 4.
//
// Stream style:   ttsub_new; append to record 0 (header, ttsub_reserve for
//                 offset fields); ttsub_next_record for each subtable and
//                 append its data; ttsub_refer; check ttsub_status;
//                 ttsub_finalize; ttsub_detach(pdir, TTSUB_TABLE, ...); ttsub_free.
// Measuring style: ttsub_count/ttsub_next for every record (nothing stored);
//                 ttsub_alloc(pdir, TTSUB_TABLE); ttsub_reset; write through
//                 ttsub_data at ttsub_offset positions; ttsub_detach. Not padded.
#pragma once
#include <cstdint>

#include "sfnt.h"

// The index all ones names the whole table (ttsub_data, ttsub_alloc, ttsub_detach).
#define TTSUB_TABLE ((uint32_t)0xFFFFFFFFu)
#define TTSUB_NONE ((uint32_t)0xFFFFFFFFu)

// Fixed underlying type: a bad value passed in is still a value (finalize rejects it).
enum TTSubRefType : int32_t {
    TTSUB_REF_LONG = 0,  // 32-bit offset field
    TTSUB_REF_SHORT = 1, // 16-bit
    TTSUB_REF_BYTE = 2   // 8-bit
};

struct TTSubRecord {
    uint32_t index;  // item counter of the measuring style; all ones = not started
    uint32_t length; // bytes the record holds
};
typedef TTSubRecord tts_rec;

struct TTSubRecordList {
    uint32_t nsubs;
    TTSubRecord *psubs;
    uint32_t maxsubs; // capacity of psubs
};

struct TTSubReference {
    uint32_t source;   // record holding the field
    uint32_t target;   // record whose position the field receives
    uint32_t base;     // record from whose start the offset is measured
    uint32_t position; // byte position of the field inside source
    TTSubRefType type;
};
typedef TTSubReference tts_ref;

struct TTSubReferenceList {
    uint32_t nrefs;
    TTSubReference *prefs; // in declaration order
    uint32_t maxrefs;      // capacity of prefs
};

struct TTSubDirectory {
    int16_t status;  // 0 or the first failure (7002, 7006); sticky
    uint32_t ldata;  // bytes held in pdata
    uint8_t *pdata;  // the table under construction (a prefix of it)
    uint32_t iin;    // record with the open input area, all ones when none
    uint32_t lin;    // bytes left in the open input area
    uint8_t *pin;    // next free byte of the open input area
    TTSubRecordList sublist;
    TTSubReferenceList reflist;
    // Private bookkeeping.
    uint32_t mdata;     // allocated bytes of pdata (>= ldata)
    uint32_t cacheidx;  // record whose offset is cached, all ones when none
    uint64_t cacheoff;  // its offset
};
typedef TTSubDirectory tts_dir;

// Life cycle.
TTSubDirectory *ttsub_new();
void ttsub_init(TTSubDirectory *pdir);
void ttsub_exit(TTSubDirectory *pdir);
void ttsub_free(TTSubDirectory **ppdir);
int16_t ttsub_status(const TTSubDirectory *pdir);

// Appending, big-endian, at the end of the record (created when needed).
void ttsub_cin(TTSubDirectory *pdir, uint32_t index, int8_t value);
void ttsub_ucin(TTSubDirectory *pdir, uint32_t index, uint8_t value);
void ttsub_sin(TTSubDirectory *pdir, uint32_t index, int16_t value);
void ttsub_usin(TTSubDirectory *pdir, uint32_t index, uint16_t value);
void ttsub_lin(TTSubDirectory *pdir, uint32_t index, int32_t value);
void ttsub_ulin(TTSubDirectory *pdir, uint32_t index, uint32_t value);
// Arrays; a null pvalues appends nvalues zero values.
void ttsub_acin(TTSubDirectory *pdir, uint32_t index, const int8_t *pvalues, uint32_t nvalues);
void ttsub_aucin(TTSubDirectory *pdir, uint32_t index, const uint8_t *pvalues, uint32_t nvalues);
void ttsub_asin(TTSubDirectory *pdir, uint32_t index, const int16_t *pvalues, uint32_t nvalues);
void ttsub_ausin(TTSubDirectory *pdir, uint32_t index, const uint16_t *pvalues, uint32_t nvalues);
void ttsub_alin(TTSubDirectory *pdir, uint32_t index, const int32_t *pvalues, uint32_t nvalues);
void ttsub_aulin(TTSubDirectory *pdir, uint32_t index, const uint32_t *pvalues, uint32_t nvalues);
// length zero bytes (room for offset fields).
void ttsub_reserve(TTSubDirectory *pdir, uint32_t index, uint32_t length);

// Lower level.
uint8_t *ttsub_open_input(TTSubDirectory *pdir, uint32_t index, uint32_t len);
void ttsub_count(TTSubDirectory *pdir, uint32_t index, uint32_t length);
void ttsub_close_input(TTSubDirectory *pdir);
uint32_t ttsub_length(TTSubDirectory *pdir, uint32_t index);
uint32_t ttsub_offset(TTSubDirectory *pdir, uint32_t index);
uint32_t ttsub_total(TTSubDirectory *pdir);
uint32_t ttsub_num_records(const TTSubDirectory *pdir);
uint32_t ttsub_next_record(const TTSubDirectory *pdir);
uint32_t ttsub_num_offsets(const TTSubDirectory *pdir);
void ttsub_next(TTSubDirectory *pdir, uint32_t index);
uint32_t ttsub_index(TTSubDirectory *pdir, uint32_t index);
void ttsub_reset(TTSubDirectory *pdir);
int16_t ttsub_refer(TTSubDirectory *pdir, uint32_t source, uint32_t target, uint32_t base,
                    uint32_t position, TTSubRefType type);
uint8_t *ttsub_data(TTSubDirectory *pdir, uint32_t index);
int16_t ttsub_alloc(TTSubDirectory *pdir, uint32_t index);
int16_t ttsub_finalize(TTSubDirectory *pdir);
void ttsub_detach(TTSubDirectory *pdir, uint32_t index, uint8_t **ppdata, uint32_t *pldata);
// End of a stream-style table: with st 0 checks the status, finalizes and
// detaches the table into *ppdata / *pldata; frees the directory always.
// Returns the first failure (st when it was not 0).
int16_t ttsub_finish(TTSubDirectory **ppdir, int16_t st, uint8_t **ppdata, uint32_t *pldata);
