// Inner part of the CFF kit's readers: a bounds-checked parser of a CFF
// (version 1) font and the Type 2 charstring interpreter. Used by the cfr
// reader facade and by the older cff reader; not a public interface.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "abf.h"

struct cfrCtx_;

namespace cffk {

// Error raised inside the parser and interpreter; the facades turn it into
// their status codes. need > 0 marks data that lies past the bytes given
// (the offset up to which data is needed).
struct Error {
    int code;
    std::string text;
    uint32_t need;
};

enum ErrCode {
    ErrNone = 0,
    ErrNoMemory = 1,
    ErrSrcStream,
    ErrHeader,
    ErrIndex,
    ErrOffSize,
    ErrDict,
    ErrCharset,
    ErrEncoding,
    ErrFDSelect,
    ErrFDArray,
    ErrPrivate,
    ErrCharstring,
    ErrStackOverflow,
    ErrStackUnderflow,
    ErrSubrDepth,
    ErrSubrIndex,
    ErrHintCount,
    ErrOpLimit,
    ErrSeac,
    ErrNoGlyph,
    ErrGlyphCallback,
    ErrNotCFF1,
    ErrTruncated,
    ErrCount
};

const char *errText(int code);

struct Index {
    uint32_t count = 0;
    uint32_t offSize = 0;
    uint32_t offArray = 0; // position of the offset array
    uint32_t dataBase = 0; // position of the byte before the data
    uint32_t end = 0; // position after the INDEX
};

struct FDInfo {
    Index subrs;
    bool hasSubrs = false;
    int32_t bias = 0;
    double defaultWidthX = 0, nominalWidthX = 0;
};

struct Font {
    const uint8_t *data = nullptr;
    uint32_t len = 0;
    Index names, topdicts, strings, gsubrs, charstrings, fdarray;
    int32_t gbias = 0;
    bool cid = false;
    uint32_t nGlyphs = 0;
    abfTopDict top{};
    std::vector<abfFontDict> fds;
    std::vector<FDInfo> fdinfo;
    std::vector<uint16_t> charset; // SID or CID per glyph
    std::vector<uint8_t> fdselect; // FD per glyph (CID-keyed)
    std::vector<int16_t> codeOf; // first code per glyph, -1 unencoded
    std::deque<std::string> pool; // texts the records point into
    std::vector<char> stringText; // the String INDEX's texts, each ended by a zero
    std::vector<const char *> sidText; // text of every SID (standard + font)
    uint32_t charsetOffset = 0, encodingOffset = 0;
    int32_t encodingId = -1; // 0 Standard, 1 Expert, 2 custom
    std::vector<uint16_t> stdToGid; // Standard encoding name lookups

    // Parses the whole font; throws Error.
    void parse(const uint8_t *bytes, uint32_t length);
    // Range [start, end) of element i of an INDEX; throws on bad data.
    void element(const Index &ix, uint32_t i, uint32_t *start, uint32_t *end) const;
    // Text of a SID, null when out of range.
    const char *sid(uint32_t s) const;
    // Glyph whose name is the text, -1 when none.
    int32_t glyphByName(const char *name) const;
    // The record of glyph gid (tag, name or CID and font dictionary, codes),
    // made from the charset, FDSelect and encoding read by parse when a glyph
    // of its page is first asked for, so that reading a font of 65,535 glyphs
    // makes none. Valid until the next parse or the font's end; null for a
    // gid past the glyphs or without memory for the page.
    abfGlyphInfo *glyph(uint32_t gid);

  private:
    Index readIndex(uint32_t pos, const char *what);
    void parseTop(uint32_t start, uint32_t end);
    void parseFontDict(uint32_t start, uint32_t end, abfFontDict *fd, FDInfo *fi, bool inFDArray);
    void parsePrivate(uint32_t start, uint32_t end, abfPrivateDict *p, FDInfo *fi);
    void parseCharset();
    void parseEncoding();
    void parseFDSelect(uint32_t off);
    char *keep(const char *p, size_t n);
    abfString sidString(double v);
    void need(uint32_t pos, uint32_t n, int code, const char *what) const;
    void addCode(uint32_t gid, int32_t code);

    // Glyph records by pages of kGlyphPage glyphs, each made on demand.
    static constexpr uint32_t kGlyphPage = 256;
    std::vector<std::unique_ptr<abfGlyphInfo[]>> glyphPages;
    // Codes of a glyph after its first (codeOf), chained; rare.
    std::deque<abfEncoding> extraCodes;
    std::unordered_map<uint32_t, abfEncoding *> moreCodes;

    // Raw top-dictionary offsets.
    int64_t offCharset = 0, offEncoding = 0, offCharStrings = -1, offFDArray = -1,
            offFDSelect = -1, privSize = -1, privOff = -1;
    abfFloatArray topMatrix{};
};

// Runs the charstring of glyph gid through the callbacks (beg already
// called by the facade; width, path, stems; end not called). widthOnly stops
// after the width. Throws Error.
void runGlyph(const Font &font, uint32_t gid, abfGlyphCallbacks *cb, bool widthOnly,
              uint32_t flexMode = 0);

// The font a reader facade holds (null when none is begun).
const Font *readerFont(const cfrCtx_ *h);

} // namespace cffk
