// Container character bridge: reads and writes characters of an open .zz or
// .zb container as record-file arrays (float character header, contour
// header, labels, x, y), and copies the font-wide header values between a
// record-file header block and a container.
#pragma once
#include <cstdint>

#include "zzfile.h"
#include "zzi.h"

// plRW 1 read, 2 next, 7 previous, 3 write unless unchanged, 4 write new,
// 5 append under the next free number, 6 delete, 8 compare (0 or 9999);
// 0 and 9 and above leave the status alone. 30: arrays too small to read.
int32_t rwbzzc_(int32_t *plRW, ZZ_TYPE **ppZZTyp, uint32_t *pulCharName, float *pfCharHead, int16_t *psContHead,
                int32_t *plContL, int16_t *psKenn, float *pfX, float *pfY, int32_t *plArrayL, int32_t *plStatus);
// Arrays into the container's write buffers, the instruction part from the
// blob pinstr (an empty part for a null or empty blob); 0, 30 for bad counts,
// or the container's status.
int32_t ZQtoZZ_with_instructions(ZZ_TYPE *pZZTyp, float *pfCharHead, const int16_t *psContHead, int32_t lContL,
                                 const int16_t *psKenn, float *pfX, const float *pfY, int32_t lArrayL,
                                 const uint8_t *pinstr);
// Writes (replaces or adds) character ulCharName with its instruction blob;
// 22 for a container opened read-only.
int32_t rwbzzc_write_with_instructions(ZZ_TYPE *pZZTyp, uint32_t ulCharName, float *pfCharHead, int16_t *psContHead,
                                       int32_t lContL, int16_t *psKenn, float *pfX, float *pfY, int32_t lArrayL,
                                       const uint8_t *pinstr, int32_t *plStatus);
// 0 when the arrays just converted into the write buffers equal the stored character, else 1.
int32_t WrchZZ(ZZ_TYPE *pZZTyp, uint32_t ulCharName);
// Record-file header block (words) -> container, and the reverse.
int32_t cpythzqzz_(int16_t *iobuf, ZZ_TYPE **ppZZTyp);
int32_t cpythzzzq_(ZZ_TYPE **ppZZTyp, int16_t *iobuf);
// The body height word of the record-file header block cpythzzzq_ makes of
// the container.
int16_t zzBodySizeWord(const ZZ_TYPE *pZZTyp);
