// Readers that read a table's bytes where the font directory keeps them,
// without a copy of their own. The directory's buffers are freed when a
// table is replaced, removed or shared again, or when the font goes; every
// place that frees one calls SfntBytesLeaving first, and each reader
// watching that buffer takes its own copy then (or stops reading it).
//
// A save that may fail keeps what the directory lets go of while it runs
// (a hold): the buffers a replaced, removed or shared-again table leaves
// stay allocated and watched until the hold ends, so that the directory
// can be put back as it was before the save.
#pragma once
#include <cstdint>
#include <vector>

// Called once when the watched buffer is about to be freed: the reader
// copies the bytes it still needs. The watch is gone by then.
typedef void (*SfntBytesDetach)(void *ctx, const uint8_t *bytes);

// Called instead when the owner hands the buffer over (SfntBytesHandOver):
// the reader takes the block as its own, to free with free() (also at once
// when it no longer reads it). The watch is gone by then.
typedef void (*SfntBytesAdopt)(void *ctx, uint8_t *bytes);

// Watches bytes for a reader; a nonzero token, 0 when out of memory (the
// reader must then copy at once). With adopt the reader can also take the
// buffer over instead of copying it.
uint32_t SfntBytesWatch(const uint8_t *bytes, SfntBytesDetach detach, void *ctx, SfntBytesAdopt adopt = nullptr);
// Ends a watch (0 and ended tokens allowed).
void SfntBytesUnwatch(uint32_t token);
// Tells the readers of bytes (null allowed) that it is about to be freed.
void SfntBytesLeaving(const uint8_t *bytes);
// The owner of a buffer from malloc that it is about to free: when a single
// reader watches it and can take it over, that reader gets the block
// instead of copying it, and true says the caller must not free it; else
// false, and nothing happened (the caller then calls SfntBytesLeaving and
// frees it).
bool SfntBytesHandOver(uint8_t *bytes);
// Number of live watches (for tests).
uint32_t SfntBytesWatches();

// Frees a buffer the directory lets go of: handed over to its single reader
// where that reader can take it (SfntBytesHandOver), else its readers are
// told, then it is freed; while a hold is open it is kept for the hold's end
// instead (null allowed).
void SfntBytesFree(uint8_t *bytes);
// Opens a hold (holds do not nest: a second open is refused, false).
bool SfntBytesHoldBegin();
// Ends the hold: the buffers let go of meanwhile, each once, which the
// caller now owns (SfntBytesFree frees them). *whole (may be null) is false
// when one could not be kept (no memory for the list) and was freed.
std::vector<uint8_t *> SfntBytesHoldEnd(bool *whole = nullptr);
