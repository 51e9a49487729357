// Abstract font records of the CFF kit: the top, font and private
// dictionaries, glyph information, the glyph callback record through which
// glyph outlines travel between reader and writer, and the glyph metrics
// callbacks. Reals are kept as double so that values such as BlueScale
// 0.039625 or FontMatrix 0.001 survive a read and write unchanged.
#pragma once
#include <cstdint>

// Marks a field whose dictionary entry is absent.
#define ABF_UNSET_INT (-2000000000)
#define ABF_UNSET_REAL (-2000000000.0)
#define ABF_UNSET_PTR nullptr

// String: a nul-terminated text (null when absent) and an implementation
// word (the kit's string id; -1 for strings the client owns).
struct abfString {
    char *ptr;
    int32_t impl;
};

enum { ABF_MAX_LONG_ARRAY = 16, ABF_MAX_FLOAT_ARRAY = 14 };

struct abfLongArray {
    int32_t cnt;
    int32_t array[ABF_MAX_LONG_ARRAY];
};

struct abfFloatArray {
    int32_t cnt;
    double array[ABF_MAX_FLOAT_ARRAY];
};

struct abfFontBBox {
    double left, bottom, right, top;
};

struct abfPrivateDict {
    abfFloatArray BlueValues;
    abfFloatArray OtherBlues;
    abfFloatArray FamilyBlues;
    abfFloatArray FamilyOtherBlues;
    double BlueScale;
    double BlueShift;
    double BlueFuzz;
    double StdHW;
    double StdVW;
    abfFloatArray StemSnapH;
    abfFloatArray StemSnapV;
    int32_t ForceBold;
    int32_t LanguageGroup;
    double ExpansionFactor;
    double initialRandomSeed;
    // Width defaults of the source font (information only; the writer
    // chooses its own).
    double defaultWidthX;
    double nominalWidthX;
};

struct abfFontDict {
    abfString FontName;
    int32_t PaintType;
    abfFloatArray FontMatrix;
    abfPrivateDict Private;
};

struct abfFDArray {
    int32_t cnt;
    abfFontDict *array;
};

enum {
    ABF_CID_FONT = 1 << 0 // top dictionary of a CID-keyed font
};

struct abfTopDict {
    abfString version;
    abfString Notice;
    abfString Copyright;
    abfString FullName;
    abfString FamilyName;
    abfString Weight;
    int32_t isFixedPitch;
    double ItalicAngle;
    double UnderlinePosition;
    double UnderlineThickness;
    int32_t UniqueID;
    abfFontBBox FontBBox;
    double StrokeWidth;
    abfLongArray XUID;
    int32_t FSType;
    abfString PostScript; // the PostScript entry without its /FSType part
    abfString BaseFontName;
    abfFloatArray BaseFontBlend;
    int32_t SyntheticBase;
    int32_t CharstringType;
    // CID-keyed fonts.
    abfString CIDFontName;
    abfString Registry;
    abfString Ordering;
    int32_t Supplement;
    double CIDFontVersion;
    int32_t CIDFontRevision;
    int32_t CIDFontType;
    int32_t CIDCount;
    int32_t UIDBase;
    abfFDArray FDArray;
    struct {
        int32_t flags; // ABF_CID_FONT
        int32_t nGlyphs;
        int32_t UnitsPerEm;
        int32_t srcOffset; // offset of the font in its table (0)
    } sup;
};

// Sets a top dictionary, its FDArray's font dictionaries and their private
// dictionaries to their defaults (absent entries, CFF default values).
void abfInitTopDict(abfTopDict *top);
void abfInitFontDict(abfFontDict *font);
void abfInitPrivateDict(abfPrivateDict *priv);
// Top dictionary and every font dictionary of its FDArray (which must be set).
void abfInitAllDicts(abfTopDict *top);

// One code of a glyph's encoding: a list of codes, -1 when unencoded.
struct abfEncoding {
    abfEncoding *next;
    int32_t code;
};
#define ABF_GLYPH_UNENC (-1)

enum {
    ABF_GLYPH_CID = 1 << 0, // glyph of a CID-keyed font: use cid, iFD
    ABF_GLYPH_SEAC = 1 << 1, // glyph made by the endchar accent form
    ABF_GLYPH_UNICODE = 1 << 2
};

struct abfGlyphInfo {
    uint16_t flags;
    uint16_t tag; // glyph index
    abfString gname; // glyph name of a name-keyed font
    abfEncoding encoding;
    uint16_t cid;
    uint8_t iFD;
    int32_t sup_begin, sup_end; // charstring range in the source (reader's)
};

void abfInitGlyphInfo(abfGlyphInfo *info);

// Results of the begin callback.
enum {
    ABF_CONT_RET = 0, // continue with width, path and end
    ABF_WIDTH_RET = 1, // width and end only
    ABF_SKIP_RET = 2, // nothing more for this glyph
    ABF_QUIT_RET = 3, // stop: failure
    ABF_FAIL_RET = 4 // failure
};

// Stem flags.
enum {
    ABF_VERT_STEM = 1 << 0,
    ABF_CNTR_STEM = 1 << 1,
    ABF_STEM3_STEM = 1 << 2,
    ABF_NEW_HINTS = 1 << 3,
    ABF_NEW_GROUP = 1 << 4,
    // A stem of the glyph's charstring as it was declared, sent by the
    // reader, every one in its order, before the first hint set or counter
    // group of a glyph whose hints begin with a mask: it belongs to no hint
    // set, and tells a writer the stems to declare (also those no mask
    // selects) and their order. Callbacks that only collect hints skip
    // these.
    ABF_ORDER_STEM = 1 << 5,
    // No stem: a hint set without stems begins here (a hint mask of the
    // source that selects none); the edges are 0. Callbacks that only
    // collect hints skip it.
    ABF_EMPTY_HINTS = 1 << 6,
    // The flags of the calls that carry no hint of their own.
    ABF_NO_HINT_STEM = ABF_ORDER_STEM | ABF_EMPTY_HINTS
};

// Glyph callbacks. Coordinates are absolute. flex may be null: the reader
// then sends the flex as two curves; stem may be null.
struct abfGlyphCallbacks {
    void *direct_ctx;
    void *indirect_ctx;
    abfGlyphInfo *info;
    int (*beg)(abfGlyphCallbacks *cb, abfGlyphInfo *info);
    void (*width)(abfGlyphCallbacks *cb, float hAdv);
    void (*move)(abfGlyphCallbacks *cb, float x0, float y0);
    void (*line)(abfGlyphCallbacks *cb, float x1, float y1);
    void (*curve)(abfGlyphCallbacks *cb, float x1, float y1, float x2, float y2, float x3,
                  float y3);
    void (*stem)(abfGlyphCallbacks *cb, int flags, float edge0, float edge1);
    void (*flex)(abfGlyphCallbacks *cb, float depth, float x1, float y1, float x2, float y2,
                 float x3, float y3, float x4, float y4, float x5, float y5, float x6,
                 float y6);
    void (*genop)(abfGlyphCallbacks *cb, int cnt, float *args, int op);
    void (*seac)(abfGlyphCallbacks *cb, float adx, float ady, int bchar, int achar);
    void (*end)(abfGlyphCallbacks *cb);
};

struct abfBBox {
    float left, bottom, right, top;
};

// Glyph metrics: set direct_ctx of a copy of abfGlyphMetricsCallbacks to a
// record cleared with abfMetricsInit. After a glyph, real_mtx is the exact
// bounding box of its path (curve extrema included; a path operator before
// the first moveto starts at (0, 0), as FreeType draws it), int_mtx the same box
// with left/bottom floored and right/top ceiled, hAdv the advance width.
struct abfMetricsCtx {
    int32_t flags; // 1: the glyph has path points
    abfGlyphInfo *info;
    abfBBox real_mtx;
    abfBBox int_mtx;
    float hAdv;
    float x, y; // current point
};

void abfMetricsInit(abfMetricsCtx *ctx);
extern const abfGlyphCallbacks abfGlyphMetricsCallbacks;
