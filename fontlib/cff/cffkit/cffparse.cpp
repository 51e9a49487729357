// Bounds-checked CFF (version 1) parser: header, INDEXes, Top, Font and
// Private DICTs, charsets, encodings, FDSelect, and the glyph records (made
// on demand).
#include "cffparse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>
#include <unordered_map>

#include "cfr.h"
#include "ttpostlists.h"

namespace cffk {

// The kit's codes are the reader's (cfr.h), whose list holds their texts.
static_assert(int(ErrNoMemory) == cfrErrNoMemory && int(ErrTruncated) == cfrErrTruncated &&
                  int(ErrCount) == cfrErrNoFont,
              "the kit's error codes are the reader's");


// Gives the fixed text for an error code. A code outside 0 to ErrCount - 1 gets a generic text, so
// the table lookup below is made only with codes in range.
const char *errText(int code)
{
    if (code < 0 || code >= ErrCount)
        return "unknown CFF kit error";
    return utilStatusText(CFR_STATUS_TABLE, code);
}

// Builds the Error and throws it, so no caller continues past a failed check. The text is the
// code's own text, followed by a colon and what when that is not empty. need carries the data
// length that would satisfy a truncated read, or 0 when no length is reported.
[[noreturn]] static void fail(int code, const char *what, uint32_t need = 0)
{
    Error e;
    e.code = code;
    e.text = std::string(errText(code));
    if (what && *what) {
        e.text += ": ";
        e.text += what;
    }
    e.need = need;
    throw e;
}

// Checks that n bytes from pos lie inside the data, and is called before bytes are read. When the
// end fits in 32 bits the failure is ErrTruncated with that end as the length needed, so a caller
// holding only the front of a font can tell how much to supply. Otherwise the caller's own code is
// thrown.
void Font::need(uint32_t pos, uint32_t n, int code, const char *what) const
{
    // The sum is taken in 64 bits because in 32 bits it could wrap: 0xFFFFFFF0 + 0x20 would become
    // 0x10 and pass the check.
    uint64_t e = (uint64_t)pos + n;
    if (e > len) {
        if (e <= 0xFFFFFFFFu)
            fail(ErrTruncated, what, (uint32_t)e);
        fail(code, what);
    }
}

// Reads a big-endian number of size bytes, 1 to 4. It checks no bounds, so the caller must have
// checked the range first.
static uint32_t getOff(const uint8_t *p, uint32_t size)
{
    uint32_t v = 0;
    for (uint32_t i = 0; i < size; i++)
        v = (v << 8) | p[i];
    return v;
}

// Reads an INDEX header at pos and checks the extent of the whole INDEX, but of the offsets only
// the first and the last. Those between are checked by element when an entry is asked for. The end
// it returns is where the next structure starts when INDEXes follow each other.
Index Font::readIndex(uint32_t pos, const char *what)
{
    Index ix;
    need(pos, 2, ErrIndex, what);
    ix.count = (uint32_t)(data[pos] << 8 | data[pos + 1]);
    // An empty INDEX is the two count bytes alone, with no offset size or offset array, so it ends
    // at pos + 2.
    if (ix.count == 0) {
        ix.end = pos + 2;
        return ix;
    }
    need(pos, 3, ErrIndex, what);
    ix.offSize = data[pos + 2];
    if (ix.offSize < 1 || ix.offSize > 4)
        fail(ErrOffSize, what);
    ix.offArray = pos + 3;
    uint64_t offBytes = (uint64_t)(ix.count + 1) * ix.offSize;
    if (offBytes > 0xFFFFFFF0u)
        fail(ErrIndex, what);
    need(ix.offArray, (uint32_t)offBytes, ErrIndex, what);
    // Offsets in an INDEX count from 1, so dataBase is the byte before the data. With pos 100,
    // count 2, offSize 1 and offsets 1, 4, 6: offArray is 103, dataBase 105, the elements are 106
    // to 109 and 109 to 111 (end excluded), and end is 111.
    ix.dataBase = ix.offArray + (uint32_t)offBytes - 1;
    uint32_t first = getOff(data + ix.offArray, ix.offSize);
    uint32_t last = getOff(data + ix.offArray + ix.count * ix.offSize, ix.offSize);
    if (first != 1 || last < 1)
        fail(ErrIndex, what);
    uint64_t e = (uint64_t)ix.dataBase + last;
    if (e > 0xFFFFFFFFu)
        fail(ErrIndex, what);
    need(ix.dataBase + 1, last - 1, ErrIndex, what);
    ix.end = (uint32_t)e;
    return ix;
}

// Gives the byte range of element i, end excluded; an empty element has start equal to end.
// Because both offsets are checked against ix.end, which readIndex has checked against the data,
// the caller may read the range without another check.
void Font::element(const Index &ix, uint32_t i, uint32_t *start, uint32_t *end) const
{
    if (i >= ix.count)
        fail(ErrIndex, "element number");
    const uint8_t *p = data + ix.offArray + i * ix.offSize;
    uint32_t a = getOff(p, ix.offSize), b = getOff(p + ix.offSize, ix.offSize);
    if (a < 1 || b < a || (uint64_t)ix.dataBase + b > ix.end)
        fail(ErrIndex, "element offsets");
    *start = ix.dataBase + a;
    *end = ix.dataBase + b;
}

// Copies n bytes into the font's pool and returns the nul-terminated copy. The pointer goes into
// abfString records, so it must not be used after the next parse, which clears the pool.
char *Font::keep(const char *p, size_t n)
{
    pool.emplace_back(p, n);
    return &pool.back()[0];
}

// Text of a string id, or null when the id is past the table. This is the lenient lookup;
// sidString throws instead.
const char *Font::sid(uint32_t s) const
{
    return s < sidText.size() ? sidText[s] : nullptr;
}

// Turns a DICT operand into a string record. Operands are doubles, so a negative, fractional or
// too large value is refused before it is used as an index. The text stays owned by the font: the
// const_cast only fits the record's type and gives no right to change or free it. sidText must be
// filled before any DICT is parsed.
abfString Font::sidString(double v)
{
    abfString s{nullptr, -1};
    if (v < 0 || v >= sidText.size() || v != std::floor(v))
        fail(ErrDict, "string id out of range");
    s.ptr = const_cast<char *>(sidText[(size_t)v]);
    s.impl = (int32_t)v;
    return s;
}

// ---- DICT operands -------------------------------------------------------

namespace {
// Walks the bytes of one DICT. Operands come before their operator, so next collects numbers until
// it meets an operator and leaves both in args, nargs and op for the caller's switch. The bytes
// from s to e must already be known to lie inside the data.
struct DictReader {
    const uint8_t *p;
    uint32_t pos, end;
    double args[48] = {};
    int nargs = 0;
    DictReader(const uint8_t *d, uint32_t s, uint32_t e) : p(d), pos(s), end(e) {}
    int op = -1; // 0..21 or 1200 + escape byte

    // Next operator with its operands; false at the end of the data.
    bool next()
    {
        // The operands of the previous operator are dropped here, so a caller must use them before
        // calling next again.
        nargs = 0;
        while (pos < end) {
            uint8_t b0 = p[pos];
            // Bytes 0 to 21 are operators and the rest start a number or are reserved. 12 is the
            // escape for two-byte operators, stored as 1200 plus the second byte: 12 7
            // (FontMatrix) becomes 1207 and cannot collide with a one-byte operator.
            if (b0 <= 21) {
                pos++;
                if (b0 == 12) {
                    if (pos >= end)
                        fail(ErrDict, "escape at end");
                    op = 1200 + p[pos++];
                } else {
                    op = b0;
                }
                return true;
            }
            double v;
            if (b0 == 28) {
                if (end - pos < 3) fail(ErrDict, "short integer");
                // The cast to int16_t restores the sign: bytes FF 38 are 65336 unsigned and become
                // -200.
                v = (int16_t)(p[pos + 1] << 8 | p[pos + 2]);
                pos += 3;
            } else if (b0 == 29) {
                if (end - pos < 5) fail(ErrDict, "integer");
                v = (int32_t)((uint32_t)p[pos + 1] << 24 | (uint32_t)p[pos + 2] << 16 |
                              (uint32_t)p[pos + 3] << 8 | p[pos + 4]);
                pos += 5;
            } else if (b0 == 30) {
                v = real();
            } else if (b0 >= 32 && b0 <= 246) {
                // One-byte form, -107 to 107: byte 139 is 0, 32 is -107 and 246 is 107.
                v = (int)b0 - 139;
                pos++;
            } else if (b0 >= 247 && b0 <= 250) {
                if (end - pos < 2) fail(ErrDict, "integer");
                // Two-byte positive form, 108 to 1131: 247 0 gives 108, and 250 255 gives 768 +
                // 255 + 108 = 1131.
                v = ((int)b0 - 247) * 256 + p[pos + 1] + 108;
                pos += 2;
            } else if (b0 >= 251 && b0 <= 254) {
                if (end - pos < 2) fail(ErrDict, "integer");
                // The mirrored negative form, -108 to -1131: 251 0 gives -108 and 254 255 gives
                // -1131.
                v = -((int)b0 - 251) * 256 - p[pos + 1] - 108;
                pos += 2;
            } else {
                fail(ErrDict, "reserved byte");
            }
            if (nargs >= 48)
                fail(ErrDict, "too many operands");
            args[nargs++] = v;
        }
        // Numbers left over at the end belong to no operator, so the DICT is malformed or its
        // range is wrong.
        if (nargs)
            fail(ErrDict, "operands without operator");
        return false;
    }

    // Reads a real, packed two nibbles to a byte, by spelling it out as text and converting that.
    // pos must be at the byte 30 and ends after the byte holding the end nibble 15. For example 30
    // E2 A2 5F spells "-", "2", ".", "2", "5" and gives -2.25.
    double real()
    {
        pos++;
        char buf[64];
        int n = 0;
        bool done = false;
        while (!done) {
            if (pos >= end)
                fail(ErrDict, "unterminated real");
            uint8_t b = p[pos++];
            // The high nibble comes first. When it is the end mark, the low nibble is padding and
            // is not looked at.
            for (int k = 0; k < 2 && !done; k++) {
                int nib = k == 0 ? b >> 4 : b & 15;
                const char *add = "";
                switch (nib) {
                case 10: add = "."; break;
                case 11: add = "E"; break;
                case 12: add = "E-"; break;
                case 13: fail(ErrDict, "reserved nibble in real");
                case 14: add = "-"; break;
                case 15: done = true; break;
                default: {
                    static const char *const digits[10] = {"0", "1", "2", "3", "4",
                                                           "5", "6", "7", "8", "9"};
                    add = digits[nib];
                }
                }
                for (const char *a = add; *a; a++) {
                    // Leaves room for the terminating zero; a text of more than 63 characters is
                    // refused rather than cut, which would change the value.
                    if (n >= (int)sizeof(buf) - 1)
                        fail(ErrDict, "real too long");
                    buf[n++] = *a;
                }
            }
        }
        buf[n] = 0;
        // A real holding nothing but the end nibble is taken as 0.
        if (n == 0)
            return 0;
        char *e = nullptr;
        double v = strtod(buf, &e);
        // The whole text must convert, so a spelling such as "1.2.3" or a lone "-" fails, as does
        // a value too large for a double.
        if (!e || *e || !std::isfinite(v))
            fail(ErrDict, "bad real");
        return v;
    }

    // Operand i as an integer, any fraction cut off. The range is tested first because converting
    // a double that does not fit is undefined in C++. The caller must have made sure with want or
    // nargs that operand i exists.
    int32_t ival(int i) const
    {
        double v = args[i];
        if (!(v >= -2147483648.0 && v <= 2147483647.0))
            fail(ErrDict, "integer out of range");
        return (int32_t)v;
    }
    void want(int n) const
    {
        if (nargs < n)
            fail(ErrDict, "missing operands");
    }
};
} // namespace

// Stores the operands in a, ignoring those beyond its 14 places. With delta set each operand is
// the difference from the value before it, and the running sums are stored: -15 15 400 15 becomes
// -15 0 400 415.
static void readArray(const DictReader &d, abfFloatArray *a, bool delta)
{
    int n = d.nargs < ABF_MAX_FLOAT_ARRAY ? d.nargs : ABF_MAX_FLOAT_ARRAY;
    double acc = 0;
    for (int i = 0; i < n; i++) {
        acc = delta ? acc + d.args[i] : d.args[i];
        a->array[i] = acc;
    }
    a->cnt = n;
}

// Reads the Top DICT into top, and keeps the offsets of the other structures for parse to follow
// once the whole DICT is known, since operators may come in any order. An operator given twice
// takes its last value. fds must already hold one entry, which receives PaintType.
void Font::parseTop(uint32_t start, uint32_t end)
{
    DictReader d(data, start, end);
    abfFontDict &fd0 = fds[0];
    while (d.next()) {
        switch (d.op) {
        case 0: d.want(1); top.version = sidString(d.args[0]); break;
        case 1: d.want(1); top.Notice = sidString(d.args[0]); break;
        case 1200: d.want(1); top.Copyright = sidString(d.args[0]); break;
        case 2: d.want(1); top.FullName = sidString(d.args[0]); break;
        case 3: d.want(1); top.FamilyName = sidString(d.args[0]); break;
        case 4: d.want(1); top.Weight = sidString(d.args[0]); break;
        case 1201: d.want(1); top.isFixedPitch = d.ival(0); break;
        case 1202: d.want(1); top.ItalicAngle = d.args[0]; break;
        case 1203: d.want(1); top.UnderlinePosition = d.args[0]; break;
        case 1204: d.want(1); top.UnderlineThickness = d.args[0]; break;
        case 1205: d.want(1); fd0.PaintType = d.ival(0); break;
        case 1206: d.want(1); top.CharstringType = d.ival(0); break;
        // want guarantees six operands; should more be given, the count is set back to the six of
        // a matrix.
        case 1207: d.want(6); readArray(d, &topMatrix, false); topMatrix.cnt = 6; break;
        case 13: d.want(1); top.UniqueID = d.ival(0); break;
        case 5:
            d.want(4);
            top.FontBBox = {d.args[0], d.args[1], d.args[2], d.args[3]};
            break;
        case 1208: d.want(1); top.StrokeWidth = d.args[0]; break;
        case 14: {
            int n = d.nargs < ABF_MAX_LONG_ARRAY ? d.nargs : ABF_MAX_LONG_ARRAY;
            for (int i = 0; i < n; i++)
                top.XUID.array[i] = d.ival(i);
            top.XUID.cnt = n;
            break;
        }
        case 15: d.want(1); offCharset = d.ival(0); break;
        case 16: d.want(1); offEncoding = d.ival(0); break;
        case 17: d.want(1); offCharStrings = d.ival(0); break;
        case 18: d.want(2); privSize = d.ival(0); privOff = d.ival(1); break;
        case 1220: d.want(1); top.SyntheticBase = d.ival(0); break;
        case 1221: {
            d.want(1);
            abfString s = sidString(d.args[0]);
            // Split "/FSType n def" out of the PostScript text.
            std::string t = s.ptr ? s.ptr : "";
            // Only a complete "/FSType", number, "def" is taken out; anything else leaves the text
            // as it was. For "/FSType 8 def" alone, FSType becomes 8 and the remaining text is
            // empty, so the PostScript entry ends up null. The remainder is a changed copy, hence
            // keep and the id -1 instead of a string id.
            size_t k = t.find("/FSType");
            if (k != std::string::npos) {
                const char *q = t.c_str() + k + 7;
                char *e = nullptr;
                long v = strtol(q, &e, 10);
                if (e != q) {
                    const char *r = e;
                    while (*r == ' ' || *r == '\t' || *r == '\n' || *r == '\r') r++;
                    if (!strncmp(r, "def", 3)) {
                        top.FSType = (int32_t)v;
                        size_t stop = (size_t)(r + 3 - t.c_str());
                        while (stop < t.size() && (t[stop] == ' ' || t[stop] == '\n' || t[stop] == '\r'))
                            stop++;
                        t.erase(k, stop - k);
                        while (!t.empty() && (t.back() == ' ' || t.back() == '\n')) t.pop_back();
                    }
                }
            }
            top.PostScript.ptr = t.empty() ? nullptr : keep(t.data(), t.size());
            top.PostScript.impl = -1;
            break;
        }
        case 1222: d.want(1); top.BaseFontName = sidString(d.args[0]); break;
        case 1223: readArray(d, &top.BaseFontBlend, true); break;
        // This operator (ROS) is what marks a font as CID-keyed. cid then decides how parse, the
        // charset, the encoding and the glyph records are handled.
        case 1230:
            d.want(3);
            top.Registry = sidString(d.args[0]);
            top.Ordering = sidString(d.args[1]);
            top.Supplement = d.ival(2);
            cid = true;
            break;
        case 1231: d.want(1); top.CIDFontVersion = d.args[0]; break;
        case 1232: d.want(1); top.CIDFontRevision = d.ival(0); break;
        case 1233: d.want(1); top.CIDFontType = d.ival(0); break;
        case 1234: d.want(1); top.CIDCount = d.ival(0); break;
        case 1235: d.want(1); top.UIDBase = d.ival(0); break;
        case 1236: d.want(1); offFDArray = d.ival(0); break;
        case 1237: d.want(1); offFDSelect = d.ival(0); break;
        case 1238: break; // FontName in a Top DICT: the Name INDEX holds it
        default: break; // unknown operators are skipped
        }
    }
}

// Reads a Private DICT into p, which must already hold the defaults, as absent entries are left
// alone. The width defaults also go to fi, together with the local subroutines.
void Font::parsePrivate(uint32_t start, uint32_t end, abfPrivateDict *p, FDInfo *fi)
{
    DictReader d(data, start, end);
    int64_t subrsOff = -1;
    while (d.next()) {
        switch (d.op) {
        case 6: readArray(d, &p->BlueValues, true); break;
        case 7: readArray(d, &p->OtherBlues, true); break;
        case 8: readArray(d, &p->FamilyBlues, true); break;
        case 9: readArray(d, &p->FamilyOtherBlues, true); break;
        case 1209: d.want(1); p->BlueScale = d.args[0]; break;
        case 1210: d.want(1); p->BlueShift = d.args[0]; break;
        case 1211: d.want(1); p->BlueFuzz = d.args[0]; break;
        case 10: d.want(1); p->StdHW = d.args[0]; break;
        case 11: d.want(1); p->StdVW = d.args[0]; break;
        case 1212: readArray(d, &p->StemSnapH, true); break;
        case 1213: readArray(d, &p->StemSnapV, true); break;
        case 1214: d.want(1); p->ForceBold = d.ival(0); break;
        case 1217: d.want(1); p->LanguageGroup = d.ival(0); break;
        case 1218: d.want(1); p->ExpansionFactor = d.args[0]; break;
        case 1219: d.want(1); p->initialRandomSeed = d.args[0]; break;
        case 19: d.want(1); subrsOff = d.ival(0); break;
        case 20: d.want(1); p->defaultWidthX = d.args[0]; break;
        case 21: d.want(1); p->nominalWidthX = d.args[0]; break;
        default: break;
        }
    }
    fi->defaultWidthX = p->defaultWidthX;
    fi->nominalWidthX = p->nominalWidthX;
    if (subrsOff >= 0) {
        // The Subrs offset counts from the start of this Private DICT, not from the start of the
        // font. An offset of 0 would point back at the DICT itself and is refused.
        uint64_t at = (uint64_t)start + (uint64_t)subrsOff;
        if (subrsOff == 0 || at > 0xFFFFFFFFu)
            fail(ErrPrivate, "Subrs offset");
        fi->subrs = readIndex((uint32_t)at, "local Subrs");
        fi->hasSubrs = true;
        uint32_t n = fi->subrs.count;
        // Charstrings store subroutine numbers less a bias that depends on the count, so that
        // small counts get short operands. With 1239 subroutines the bias is 107 and operand -107
        // calls number 0; with 1240 it is 1131.
        fi->bias = n < 1240 ? 107 : n < 33900 ? 1131 : 32768;
    }
}

// Reads one font dictionary of a CID-keyed font and then the Private DICT it points to. The size
// and offset are collected first and followed after the loop; without both of them the dictionary
// is refused.
void Font::parseFontDict(uint32_t start, uint32_t end, abfFontDict *fd, FDInfo *fi, bool)
{
    DictReader d(data, start, end);
    int64_t ps = -1, po = -1;
    while (d.next()) {
        switch (d.op) {
        case 1238: d.want(1); fd->FontName = sidString(d.args[0]); break;
        case 1205: d.want(1); fd->PaintType = d.ival(0); break;
        case 1207: d.want(6); readArray(d, &fd->FontMatrix, false); fd->FontMatrix.cnt = 6; break;
        case 18: d.want(2); ps = d.ival(0); po = d.ival(1); break;
        default: break;
        }
    }
    if (ps < 0 || po < 0)
        fail(ErrFDArray, "font dictionary without Private DICT");
    if ((uint64_t)po + (uint64_t)ps > len)
        fail(po + ps <= 0xFFFFFFFFll ? ErrTruncated : ErrPrivate, "Private DICT range",
             (uint32_t)(po + ps <= 0xFFFFFFFFll ? po + ps : 0));
    parsePrivate((uint32_t)po, (uint32_t)(po + ps), &fd->Private, fi);
}

// Fills charset with one entry per glyph: a string id in a name-keyed font, a CID in a CID-keyed
// one. Glyph 0 is not stored in the font's own charset data and keeps the 0 assigned here. nGlyphs
// must be known and at least 1.
void Font::parseCharset()
{
    charset.assign(nGlyphs, 0);
    // In a name-keyed font the offsets 0, 1 and 2 are not positions but stand for the predefined
    // ISOAdobe, Expert and ExpertSubset charsets.
    if (!cid && offCharset >= 0 && offCharset <= 2) {
        const uint16_t *tab = offCharset == 0 ? ttpost_isocs
                              : offCharset == 1 ? ttpost_excs
                                                : ttpost_exsubcs;
        uint32_t n = offCharset == 0 ? TTPOST_NUM_ISOADOBE
                     : offCharset == 1 ? TTPOST_NUM_EXPERT
                                       : TTPOST_NUM_EXPERTSUBSET;
        if (nGlyphs > n)
            fail(ErrCharset, "more glyphs than the predefined charset has names");
        for (uint32_t i = 0; i < nGlyphs; i++)
            charset[i] = tab[i];
        return;
    }
    // A CID-keyed font at offset 0 gets the identity, with each glyph's CID equal to its index.
    if (cid && offCharset == 0) {
        for (uint32_t i = 0; i < nGlyphs; i++)
            charset[i] = (uint16_t)i;
        return;
    }
    if (offCharset < 0 || offCharset > 0xFFFFFFF0ll)
        fail(ErrCharset, "offset");
    uint32_t pos = (uint32_t)offCharset;
    need(pos, 1, ErrCharset, "format");
    uint8_t fmt = data[pos++];
    uint32_t gid = 1;
    if (fmt == 0) {
        need(pos, (nGlyphs - 1) * 2, ErrCharset, "format 0");
        for (; gid < nGlyphs; gid++, pos += 2)
            charset[gid] = (uint16_t)(data[pos] << 8 | data[pos + 1]);
    } else if (fmt == 1 || fmt == 2) {
        uint32_t rs = fmt == 1 ? 3 : 4;
        while (gid < nGlyphs) {
            need(pos, rs, ErrCharset, "range");
            uint32_t first = (uint32_t)(data[pos] << 8 | data[pos + 1]);
            uint32_t nLeft = fmt == 1 ? data[pos + 2] : (uint32_t)(data[pos + 2] << 8 | data[pos + 3]);
            pos += rs;
            // A range covers first and the nLeft values after it: first 34 with nLeft 25 gives 26
            // glyphs the ids 34 to 59. A range reaching past the last glyph is cut there.
            for (uint32_t k = 0; k <= nLeft && gid < nGlyphs; k++, gid++) {
                if (first + k > 0xFFFF)
                    fail(ErrCharset, "range past 65535");
                charset[gid] = (uint16_t)(first + k);
            }
        }
    } else {
        fail(ErrCharset, "unknown format");
    }
    // glyphByName, glyph and parseEncoding index sidText with these ids without a check of their
    // own, so a bad id has to be refused here. CIDs are not string ids and are left unchecked.
    if (!cid)
        for (uint32_t i = 1; i < nGlyphs; i++)
            if (charset[i] >= sidText.size())
                fail(ErrCharset, "string id out of range");
}

// Searches the glyphs in order, so with a repeated name the lowest index wins. Gives -1 for a null
// or unknown name, and for a CID-keyed font, whose charset holds no names.
int32_t Font::glyphByName(const char *name) const
{
    if (!name)
        return -1;
    if (cid)
        return -1;
    for (uint32_t i = 0; i < nGlyphs; i++)
        if (!strcmp(sidText[charset[i]], name))
            return (int32_t)i;
    return -1;
}

// A code of the glyph: its first in codeOf, the others chained after it.
void Font::addCode(uint32_t gid, int32_t code)
{
    // The first code goes into codeOf; only glyphs with several codes cost a list node. A code the
    // glyph already has is ignored.
    if (codeOf[gid] == ABF_GLYPH_UNENC) {
        codeOf[gid] = (int16_t)code;
        return;
    }
    if (codeOf[gid] == code)
        return;
    // Walks to the end of the glyph's chain, so codes keep the order in which they were added. The
    // links point at elements of extraCodes, which must therefore stay where they are as more are
    // added.
    abfEncoding **link = &moreCodes[gid];
    for (; *link; link = &(*link)->next)
        if ((*link)->code == code)
            return;
    extraCodes.push_back({nullptr, code});
    *link = &extraCodes.back();
}

// Returns the record of a glyph, filling its whole page on first use. parse must have finished,
// since charset, fdselect and the codes are read here. Null means an index out of range or no
// memory. The pointer is good until the next parse, which drops the pages.
abfGlyphInfo *Font::glyph(uint32_t gid)
{
    // The second test covers a font whose last parse failed: the pages were cleared while nGlyphs
    // may still hold a count.
    if (gid >= nGlyphs || gid / kGlyphPage >= glyphPages.size())
        return nullptr;
    std::unique_ptr<abfGlyphInfo[]> &page = glyphPages[gid / kGlyphPage];
    if (!page) {
        // The last page holds only the glyphs that remain. If allocation fails the page stays
        // empty, and a later call tries again.
        const uint32_t first = gid - gid % kGlyphPage, n = std::min(kGlyphPage, nGlyphs - first);
        page.reset(new (std::nothrow) abfGlyphInfo[n]);
        if (!page)
            return nullptr;
        for (uint32_t k = 0; k < n; k++) {
            const uint32_t g = first + k;
            abfGlyphInfo &gi = page[k];
            abfInitGlyphInfo(&gi);
            gi.tag = (uint16_t)g;
            if (cid) {
                gi.flags |= ABF_GLYPH_CID;
                gi.cid = charset[g];
                gi.iFD = fdselect[g];
            } else {
                gi.gname.ptr = const_cast<char *>(sidText[charset[g]]);
                gi.gname.impl = charset[g];
            }
            gi.encoding.code = codeOf[g];
            if (!moreCodes.empty()) {
                auto it = moreCodes.find(g);
                if (it != moreCodes.end())
                    gi.encoding.next = it->second;
            }
        }
    }
    return &page[gid % kGlyphPage];
}

// Collects the codes of each glyph through addCode. It needs charset, and it must run before any
// glyph record is made, because glyph copies the codes. CID-keyed fonts have no encoding, so all
// their glyphs stay at -1.
void Font::parseEncoding()
{
    codeOf.assign(nGlyphs, -1);
    if (cid)
        return;
    // Offsets 0 and 1 stand for the predefined Standard and Expert encodings, which map codes to
    // names and so are matched with the glyph names.
    if (offEncoding == 0 || offEncoding == 1) {
        encodingId = (int32_t)offEncoding;
        const char *const *names = offEncoding == 0 ? ttpost_stdenc : ttpost_expenc;
        // Each code goes to the first glyph (after .notdef) of its name: only
        // the encoding's own names are looked for, so a large font's glyph
        // names are looked up, not each copied into a table.
        std::unordered_map<std::string_view, uint32_t> firstOf; // 0: no glyph yet
        firstOf.reserve(512);
        for (int c = 0; c < 256; c++)
            if (names[c])
                firstOf.emplace(names[c], 0);
        for (uint32_t g = 1; g < nGlyphs; g++) {
            auto it = firstOf.find(std::string_view(sidText[charset[g]]));
            if (it != firstOf.end() && it->second == 0)
                it->second = g;
        }
        // Going through the codes in rising order gives a glyph whose name appears at several
        // codes the lowest one first. The find always succeeds, as every name was entered above.
        for (int c = 0; c < 256; c++) {
            if (!names[c])
                continue;
            auto it = firstOf.find(names[c]);
            if (it->second != 0)
                addCode(it->second, c);
        }
        return;
    }
    encodingId = 2;
    if (offEncoding < 0 || offEncoding > 0xFFFFFFF0ll)
        fail(ErrEncoding, "offset");
    uint32_t pos = (uint32_t)offEncoding;
    need(pos, 2, ErrEncoding, "format");
    uint8_t fmt = data[pos];
    uint32_t n = data[pos + 1];
    pos += 2;
    // The low seven bits are the format; the top bit announces the supplement read at the end.
    if ((fmt & 0x7f) == 0) {
        need(pos, n, ErrEncoding, "codes");
        // Codes start with glyph 1, since .notdef has none: entry i belongs to glyph i + 1.
        // Entries beyond the last glyph are ignored.
        for (uint32_t i = 0; i < n; i++)
            if (i + 1 < nGlyphs)
                addCode(i + 1, data[pos + i]);
        pos += n;
    } else if ((fmt & 0x7f) == 1) {
        need(pos, n * 2, ErrEncoding, "ranges");
        uint32_t gid = 1;
        for (uint32_t i = 0; i < n; i++) {
            uint32_t first = data[pos + 2 * i], nLeft = data[pos + 2 * i + 1];
            // gid advances even when a code is skipped, so that later ranges still meet their own
            // glyphs.
            for (uint32_t k = 0; k <= nLeft; k++, gid++)
                if (gid < nGlyphs && first + k < 256)
                    addCode(gid, (int32_t)(first + k));
        }
        pos += n * 2;
    } else {
        fail(ErrEncoding, "unknown format");
    }
    if (fmt & 0x80) {
        need(pos, 1, ErrEncoding, "supplements");
        uint32_t ns = data[pos++];
        need(pos, ns * 3, ErrEncoding, "supplements");
        // Supplements give further codes to glyphs named by string id, three bytes each. The first
        // glyph with that id gets the code, and an id no glyph has is ignored.
        for (uint32_t i = 0; i < ns; i++, pos += 3) {
            uint8_t code = data[pos];
            uint32_t s = (uint32_t)(data[pos + 1] << 8 | data[pos + 2]);
            for (uint32_t g = 0; g < nGlyphs; g++)
                if (charset[g] == s) {
                    addCode(g, code);
                    break;
                }
        }
    }
}

// Fills fdselect with the font dictionary number of each glyph. fds must already have its final
// size, because each number is checked against it; afterwards fdselect can index the dictionaries
// directly.
void Font::parseFDSelect(uint32_t off)
{
    fdselect.assign(nGlyphs, 0);
    uint32_t nfd = (uint32_t)fds.size();
    need(off, 1, ErrFDSelect, "format");
    uint8_t fmt = data[off];
    uint32_t pos = off + 1;
    if (fmt == 0) {
        need(pos, nGlyphs, ErrFDSelect, "format 0");
        for (uint32_t g = 0; g < nGlyphs; g++) {
            if (data[pos + g] >= nfd)
                fail(ErrFDSelect, "FD index out of range");
            fdselect[g] = data[pos + g];
        }
    } else if (fmt == 3) {
        need(pos, 2, ErrFDSelect, "ranges");
        uint32_t nr = (uint32_t)(data[pos] << 8 | data[pos + 1]);
        pos += 2;
        // Each range takes three bytes, and two more hold the sentinel, so two ranges need 8
        // bytes. This also lets the loop read q[3] and q[4] of the last range, where they are the
        // sentinel.
        need(pos, nr * 3 + 2, ErrFDSelect, "ranges");
        if (nr == 0)
            fail(ErrFDSelect, "no ranges");
        for (uint32_t r = 0; r < nr; r++) {
            const uint8_t *q = data + pos + r * 3;
            uint32_t first = (uint32_t)(q[0] << 8 | q[1]);
            uint8_t fd = q[2];
            uint32_t next = (uint32_t)(q[3] << 8 | q[4]);
            // A range runs up to the start of the next one. Starting at 0, rising strictly and
            // ending at a sentinel not below nGlyphs, the ranges leave no glyph without a
            // dictionary.
            if ((r == 0 && first != 0) || next <= first)
                fail(ErrFDSelect, "ranges out of order");
            if (fd >= nfd)
                fail(ErrFDSelect, "FD index out of range");
            for (uint32_t g = first; g < next && g < nGlyphs; g++)
                fdselect[g] = fd;
        }
        uint32_t sentinel = (uint32_t)(data[pos + nr * 3] << 8 | data[pos + nr * 3 + 1]);
        if (sentinel < nGlyphs)
            fail(ErrFDSelect, "sentinel before the last glyph");
    } else {
        fail(ErrFDSelect, "unknown format");
    }
}

// Parses the first font of the data, replacing all earlier results, and throws Error on bad input.
// Only the pointer to bytes is kept, so they must remain in place while the Font reads from them.
// The order is fixed by dependence: strings before DICTs, CharStrings for the glyph count, then
// dictionaries, FDSelect, charset and last the encoding.
void Font::parse(const uint8_t *bytes, uint32_t length)
{
    data = bytes;
    len = length;
    pool.clear();
    glyphPages.clear();
    extraCodes.clear();
    moreCodes.clear();
    // What a DICT may omit needs a value from here, or one from the previous font would remain.
    // Charset and encoding default to 0, the predefined ones; -1 marks offsets that were not
    // given.
    cid = false;
    offCharset = 0;
    offEncoding = 0;
    offCharStrings = offFDArray = offFDSelect = privSize = privOff = -1;
    topMatrix.cnt = 0;
    encodingId = -1;
    need(0, 4, ErrHeader, "header");
    if (data[0] != 1)
        fail(ErrNotCFF1, "major version");
    uint8_t hdrSize = data[2], offSize = data[3];
    if (hdrSize < 4 || offSize < 1 || offSize > 4)
        fail(ErrHeader, "header size or offset size");
    // The header gives only its own size. Each of the four INDEXes is found where the one before
    // it ends.
    names = readIndex(hdrSize, "Name INDEX");
    topdicts = readIndex(names.end, "Top DICT INDEX");
    strings = readIndex(topdicts.end, "String INDEX");
    gsubrs = readIndex(strings.end, "Global Subrs INDEX");
    uint32_t ng = gsubrs.count;
    gbias = ng < 1240 ? 107 : ng < 33900 ? 1131 : 32768;
    if (names.count < 1 || topdicts.count < 1)
        fail(ErrIndex, "no font in the Name or Top DICT INDEX");

    // Every SID's text: standard strings, then the String INDEX.
    sidText.clear();
    sidText.reserve(TTPOST_NUM_STDSTRS + strings.count);
    for (int i = 0; i < TTPOST_NUM_STDSTRS; i++)
        sidText.push_back(stdstrs[i]);
    // The String INDEX's texts, each with a zero after it, in one block
    // (element checks each one's offsets).
    size_t room = 0;
    // A first pass adds up the sizes so that the block is allocated once. sidText holds pointers
    // into it, which growing it during the copy would break.
    for (uint32_t i = 0; i < strings.count; i++) {
        uint32_t a, b;
        element(strings, i, &a, &b);
        room += (size_t)(b - a) + 1;
    }
    stringText.assign(room, '\0');
    char *text = stringText.data();
    for (uint32_t i = 0; i < strings.count; i++) {
        uint32_t a, b;
        element(strings, i, &a, &b);
        memcpy(text, data + a, b - a);
        sidText.push_back(text);
        text += b - a + 1;
    }

    abfInitTopDict(&top);
    // parseTop writes to fds[0], so one entry has to exist before the Top DICT is read.
    fds.assign(1, abfFontDict{});
    abfInitFontDict(&fds[0]);
    fdinfo.assign(1, FDInfo{});
    uint32_t ta, tb;
    element(topdicts, 0, &ta, &tb);
    parseTop(ta, tb);
    if (top.CharstringType != 2)
        fail(ErrDict, "charstring type other than 2");
    uint32_t na, nb;
    element(names, 0, &na, &nb);
    char *fontName = keep((const char *)data + na, nb - na);

    if (offCharStrings <= 0 || offCharStrings > 0xFFFFFFF0ll)
        fail(ErrDict, "no CharStrings");
    charstrings = readIndex((uint32_t)offCharStrings, "CharStrings INDEX");
    nGlyphs = charstrings.count;
    if (nGlyphs < 1)
        fail(ErrIndex, "no glyphs");

    if (cid) {
        top.CIDFontName.ptr = fontName;
        top.CIDFontName.impl = -1;
        if (offFDArray <= 0 || offFDSelect <= 0 || offFDArray > 0xFFFFFFF0ll ||
            offFDSelect > 0xFFFFFFF0ll)
            fail(ErrFDArray, "CID-keyed font without FDArray or FDSelect");
        fdarray = readIndex((uint32_t)offFDArray, "FDArray INDEX");
        if (fdarray.count < 1 || fdarray.count > 256)
            fail(ErrFDArray, "FD count");
        // Now that the font is known to be CID-keyed, the single entry gives way to one per
        // element of the FDArray. The limit of 256 keeps every index within the one byte FDSelect
        // and iFD have for it.
        fds.assign(fdarray.count, abfFontDict{});
        fdinfo.assign(fdarray.count, FDInfo{});
        for (uint32_t i = 0; i < fdarray.count; i++) {
            abfInitFontDict(&fds[i]);
            uint32_t a, b;
            element(fdarray, i, &a, &b);
            parseFontDict(a, b, &fds[i], &fdinfo[i], true);
        }
        parseFDSelect((uint32_t)offFDSelect);
        // A font dictionary without its own matrix takes the one from the Top DICT. If neither has
        // one, the count stays other than 6, which means absent.
        for (auto &fd : fds)
            if (fd.FontMatrix.cnt != 6 && topMatrix.cnt == 6)
                fd.FontMatrix = topMatrix;
    } else {
        fds[0].FontMatrix = topMatrix;
        fds[0].FontName.ptr = fontName;
        fds[0].FontName.impl = -1;
        if (privSize < 0 || privOff < 0)
            fail(ErrPrivate, "no Private DICT");
        if ((uint64_t)privOff + (uint64_t)privSize > len)
            fail(privOff + privSize <= 0xFFFFFFFFll ? ErrTruncated : ErrPrivate,
                 "Private DICT range", (uint32_t)(privOff + privSize <= 0xFFFFFFFFll ? privOff + privSize : 0));
        parsePrivate((uint32_t)privOff, (uint32_t)(privOff + privSize), &fds[0].Private, &fdinfo[0]);
        // A name-keyed font has one dictionary, so every glyph gets number 0.
        fdselect.assign(nGlyphs, 0);
    }
    parseCharset();

    // The glyph records come later, page by page (glyph()).
    glyphPages.clear();
    // Rounds up, so a partly filled last page is counted too. The pages start empty.
    glyphPages.resize((nGlyphs + kGlyphPage - 1) / kGlyphPage);
    extraCodes.clear();
    moreCodes.clear();
    parseEncoding();

    top.FDArray.cnt = (int32_t)fds.size();
    // top points into the storage of fds, so fds must not change size from here until the next
    // parse.
    top.FDArray.array = fds.data();
    top.sup.flags = cid ? ABF_CID_FONT : 0;
    top.sup.nGlyphs = (int32_t)nGlyphs;
    const abfFloatArray &m = fds[0].FontMatrix;
    double a = m.cnt == 6 ? m.array[0] : 0.001;
    // The em is the inverse of the matrix's horizontal scale: 0.001 gives 1000. Rounding absorbs
    // shortened decimals, as 0.000488281 gives about 2048.001 and so 2048. A missing matrix counts
    // as 0.001 and a scale of 0 gives 1000, which avoids dividing by zero.
    top.sup.UnitsPerEm = a != 0 ? (int32_t)std::lround(1.0 / std::fabs(a)) : 1000;
    charsetOffset = (uint32_t)offCharset;
    encodingOffset = (uint32_t)offEncoding;
}

} // namespace cffk
