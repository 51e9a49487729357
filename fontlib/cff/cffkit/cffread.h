// Older CFF reader interface of the kit: the client supplies the data
// through seek and refill callbacks; glyph paths come back through path
// callbacks in 16.16 fixed point. Fatal errors (data the kit cannot use)
// are reported as a message of type 3, after which the kit releases its
// context and calls the client's fatal callback.
#pragma once
#include <cstddef>
#include <cstdint>

typedef int32_t Fixed; // 16.16

typedef struct cffCtx_ *cffCtx;

struct cffStdCallbacks {
    void *ctx;
    void (*fatal)(void *ctx);
    void (*message)(void *ctx, int type, char *text); // 1 warning, 2 error, 3 fatal
    void *(*malloc)(void *ctx, size_t size);
    void (*free)(void *ctx, void *ptr);
    // Data from offset (relative to the CFF data): the buffer and its count.
    char *(*cffSeek)(void *ctx, long offset, long *count);
    // The next data after the last block.
    char *(*cffRefill)(void *ctx, long *count);
};

struct cffPathCallbacks {
    void (*newpath)(void *ctx);
    void (*moveto)(void *ctx, Fixed x, Fixed y);
    void (*lineto)(void *ctx, Fixed x, Fixed y);
    void (*curveto)(void *ctx, int flex, Fixed x1, Fixed y1, Fixed x2, Fixed y2, Fixed x3,
                    Fixed y3);
    void (*closepath)(void *ctx);
    void (*endchar)(void *ctx);
    void (*hintstem)(void *ctx, int vert, Fixed edge0, Fixed edge1);
    void (*hintmask)(void *ctx, int cntr, int n, unsigned char *mask);
};

struct cffBBox {
    int16_t left, bottom, right, top;
};

struct cffFontInfo {
    struct {
        uint16_t length;
        int32_t offset; // within the CFF data
    } FontName;
    uint16_t version, Notice, Copyright, FamilyName, FullName; // SIDs, 0xFFFF absent
    uint16_t unitsPerEm;
    int16_t isFixedPitch;
    Fixed ItalicAngle;
    int16_t UnderlinePosition;
    int16_t UnderlineThickness;
    cffBBox FontBBox;
    struct {
        int16_t nMasters;
    } mm;
    struct {
        uint16_t registry, ordering; // SIDs, 0xFFFF for a name-keyed font
        uint16_t supplement;
    } cid;
    uint16_t nGlyphs;
};

struct cffGlyphInfo {
    uint16_t id; // SID or CID
    int16_t code; // first code, -1 unencoded
    int16_t hAdv;
    cffBBox bbox;
};

#define CFF_SID_UNDEF 0xFFFF

// New context over the data callbacks (flags 0); the whole table is read
// here. Null when the data cannot be used (after message and fatal).
cffCtx cffNew(cffStdCallbacks *cb, long flags);
void cffFree(cffCtx h);
cffFontInfo *cffGetFontInfo(cffCtx h);
// Runs glyph gid through the path callbacks (their ctx is the one of the
// standard callbacks); null when the glyph cannot be read.
cffGlyphInfo *cffGetGlyphInfo(cffCtx h, uint16_t gid, cffPathCallbacks *cb);
// The glyph's SID or CID, its first code and the number of further codes.
void cffGetGlyphOrg(cffCtx h, uint16_t gid, uint16_t *id, int16_t *code, int16_t *nSupp);
// 1 for a standard string (text and length set), 0 for a string of the
// font (length and offset in the CFF data set; length 0 when unknown), -1
// for a string id past the font's string list (bad data).
int cffGetString(cffCtx h, uint16_t sid, unsigned short *length, char **ptr, long *offset);
