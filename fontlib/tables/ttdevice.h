// Hinting and device-metrics tables: 'gasp' and 'cvt ' (read and written),
// 'LTSH', 'hdmx' and 'VDMX' (read only).
#pragma once
#include <cstdint>

#include "sfnt.h"

struct GASPRANGE {
    uint16_t rangeMaxPPEM;
    uint16_t rangeGaspBehaviour;
};

struct SfntGaspTable {
    uint16_t version;
    uint16_t numRanges;
    GASPRANGE *gaspRange;
};
typedef SfntGaspTable *SfntGaspTablePtr;

struct SfntCvtTable {
    uint32_t NumEntries;
    FWord *value;
};
typedef SfntCvtTable *SfntCvtTablePtr;

struct SfntLTSHTable {
    uint16_t version;
    uint16_t numGlyphs;
    uint8_t *yPels;
};
typedef SfntLTSHTable *SfntLTSHTablePtr;

struct SfntDeviceRecord {
    uint8_t pixelsize;
    uint8_t maxwidth;
    uint8_t *width;  // numGlyphs bytes
};

struct SfntHdmxTable {
    uint16_t version;
    uint16_t numrec;
    uint16_t numGlyphs;  // given by the caller
    uint32_t size;       // byte size of one device record in the file
    SfntDeviceRecord *pDeviceRec;
};
typedef SfntHdmxTable *SfntHdmxTablePtr;

struct SfntRatios {
    uint8_t bCharSet;
    uint8_t xRatio;
    uint8_t yStartRatio;
    uint8_t yEndRatio;
};

struct SfntVtable {
    uint16_t yPelHeight;
    int16_t yMax;
    int16_t yMin;
};

struct SfntVdmxGroup {
    uint16_t recs;
    uint8_t startsz;
    uint8_t endsz;
    SfntVtable *pentry;
};

struct SfntVDMXTable {
    uint16_t version;
    uint16_t numRecs;
    uint16_t numRatios;
    SfntRatios *pratRange;
    uint16_t *poffset;
    SfntVdmxGroup *pgroups;  // one copy per ratio
};
typedef SfntVDMXTable *SfntVDMXTablePtr;

// Readers take the table's length and give 7006 for counts or offsets that
// run past it. On 7002 a partly filled structure is handed back for release.
int16_t SfntExtIntGasp(const uint8_t *pGaspTable, SfntGaspTable **ppGasp, uint32_t length);
int16_t SfntIntExtGasp(const SfntGaspTable *pGasp, uint8_t **ppGaspTable, uint32_t *pLen);
void SfntFreeIntGasp(SfntGaspTable **ppGasp);
int GaspCompare(const void *elem1, const void *elem2);

int16_t SfntExtIntCvt(const uint8_t *pCvtTable, SfntCvtTable **ppSfntCvt, uint32_t length);
int16_t SfntIntExtCvt(const SfntCvtTable *pSfntCvt, uint8_t **ppCvtTable, uint32_t *pLen);
void SfntFreeIntCvt(SfntCvtTable **ppSfntCvt);

int16_t SfntExtIntLTSH(const uint8_t *pLTSHTable, SfntLTSHTable **ppSfntLTSH, uint32_t length);
void SfntFreeIntLTSH(SfntLTSHTable **ppSfntLTSH);

int16_t SfntExtIntHdmx(const uint8_t *pHdmxTable, SfntHdmxTable **ppSfntHdmx, uint16_t NumGlyphs,
                       uint32_t length);
void SfntFreeIntHdmx(SfntHdmxTable **ppSfntHdmx);

int16_t SfntExtIntVDMX(const uint8_t *pVDMXTable, SfntVDMXTable **ppSfntVDMX, uint32_t length);
void SfntFreeIntVDMX(SfntVDMXTable **ppSfntVDMX);
