// A CFF font written again with some of its charstrings replaced and every
// other byte kept: the CharStrings INDEX is made anew, the data before and
// after it is copied, and the offsets that point past it are moved. Saving
// one edited glyph of a 65,535-glyph font so costs a copy of its bytes, not
// a conversion of every glyph, and keeps the font's subroutines and layout.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "cffparse.h"
#include "cfr.h"

namespace {

struct NotApplicable {};

// One DICT token: an operand (its place, length and integer value, when it
// is one) or an operator (op, 1200 + second byte for escaped ones).
struct Token {
    uint32_t pos, len;
    bool isOp, isInt;
    int32_t op;
    int64_t value;
};

std::vector<Token> dictTokens(const uint8_t *d, uint32_t a, uint32_t b)
{
    std::vector<Token> out;
    uint32_t p = a;
    while (p < b) {
        Token t{p, 1, false, false, 0, 0};
        const uint8_t v = d[p];
        if (v <= 21) {
            t.isOp = true;
            t.op = v;
            if (v == 12) {
                if (p + 1 >= b)
                    throw NotApplicable();
                t.op = 1200 + d[p + 1];
                t.len = 2;
            }
        } else if (v == 28) {
            if (b - p < 3)
                throw NotApplicable();
            t.len = 3;
            t.isInt = true;
            t.value = (int16_t)(d[p + 1] << 8 | d[p + 2]);
        } else if (v == 29) {
            if (b - p < 5)
                throw NotApplicable();
            t.len = 5;
            t.isInt = true;
            t.value = (int32_t)((uint32_t)d[p + 1] << 24 | (uint32_t)d[p + 2] << 16 | (uint32_t)d[p + 3] << 8 |
                                d[p + 4]);
        } else if (v == 30) {
            // A real: nibbles up to one of value 15.
            uint32_t q = p + 1;
            bool end = false;
            while (q < b && !end) {
                end = (d[q] >> 4) == 0xF || (d[q] & 0xF) == 0xF;
                ++q;
            }
            if (!end)
                throw NotApplicable();
            t.len = q - p;
        } else if (v >= 32 && v <= 246) {
            t.isInt = true;
            t.value = (int)v - 139;
        } else if (v >= 247 && v <= 254) {
            if (p + 1 >= b)
                throw NotApplicable();
            t.len = 2;
            t.isInt = true;
            t.value = v <= 250 ? ((int)v - 247) * 256 + d[p + 1] + 108 : -((int)v - 251) * 256 - d[p + 1] - 108;
        } else {
            throw NotApplicable(); // reserved bytes
        }
        out.push_back(t);
        p += t.len;
    }
    return out;
}

void put32(std::vector<uint8_t> &o, int64_t v)
{
    o.push_back(29);
    for (int s = 24; s >= 0; s -= 8)
        o.push_back((uint8_t)((uint64_t)v >> s));
}

// An integer in the DICT field of a given length, false when it does not fit.
bool putInField(uint8_t *at, uint32_t len, int64_t v)
{
    if (len == 5 && v >= INT32_MIN && v <= INT32_MAX) {
        at[0] = 29;
        for (int i = 0; i < 4; i++)
            at[1 + i] = (uint8_t)((uint64_t)v >> (24 - 8 * i));
        return true;
    }
    if (len == 3 && v >= -32768 && v <= 32767) {
        at[0] = 28;
        at[1] = (uint8_t)((uint64_t)v >> 8);
        at[2] = (uint8_t)v;
        return true;
    }
    if (len == 2 && v >= 108 && v <= 1131) {
        at[0] = (uint8_t)((v - 108) / 256 + 247);
        at[1] = (uint8_t)((v - 108) % 256);
        return true;
    }
    if (len == 2 && v <= -108 && v >= -1131) {
        at[0] = (uint8_t)((-v - 108) / 256 + 251);
        at[1] = (uint8_t)((-v - 108) % 256);
        return true;
    }
    if (len == 1 && v >= -107 && v <= 107) {
        at[0] = (uint8_t)(v + 139);
        return true;
    }
    return false;
}

// A charstring number: an integer in the shortest form, else 16.16.
bool putCharstringNumber(std::vector<uint8_t> &o, double v)
{
    if (!std::isfinite(v))
        return false;
    if (v == std::floor(v) && v >= -32768 && v <= 32767) {
        const int32_t i = (int32_t)v;
        if (i >= -107 && i <= 107) {
            o.push_back((uint8_t)(i + 139));
        } else if (i >= 108 && i <= 1131) {
            o.push_back((uint8_t)((i - 108) / 256 + 247));
            o.push_back((uint8_t)((i - 108) % 256));
        } else if (i <= -108 && i >= -1131) {
            o.push_back((uint8_t)((-i - 108) / 256 + 251));
            o.push_back((uint8_t)((-i - 108) % 256));
        } else {
            o.push_back(28);
            o.push_back((uint8_t)((uint32_t)i >> 8));
            o.push_back((uint8_t)i);
        }
        return true;
    }
    const double f = std::round(v * 65536.0);
    if (f < (double)INT32_MIN || f > (double)INT32_MAX)
        return false;
    const uint32_t u = (uint32_t)(int32_t)f;
    o.push_back(255);
    for (int s = 24; s >= 0; s -= 8)
        o.push_back((uint8_t)(u >> s));
    return true;
}

// The width a charstring starts with, when it has one: its value and the
// place after it. Refuses a charstring whose first operator is a call (its
// width may lie in a subroutine).
bool charstringWidth(const uint8_t *cs, uint32_t a, uint32_t b, bool *has, double *width, uint32_t *after)
{
    uint32_t p = a;
    int k = 0;
    double first = 0;
    uint32_t firstEnd = a;
    while (p < b) {
        const uint8_t v = cs[p];
        double num;
        uint32_t len;
        if (v == 28) {
            if (b - p < 3)
                return false;
            num = (int16_t)(cs[p + 1] << 8 | cs[p + 2]);
            len = 3;
        } else if (v >= 32 && v <= 246) {
            num = (int)v - 139;
            len = 1;
        } else if (v >= 247 && v <= 254) {
            if (b - p < 2)
                return false;
            num = v <= 250 ? ((int)v - 247) * 256 + cs[p + 1] + 108 : -((int)v - 251) * 256 - cs[p + 1] - 108;
            len = 2;
        } else if (v == 255) {
            if (b - p < 5)
                return false;
            num = (int32_t)((uint32_t)cs[p + 1] << 24 | (uint32_t)cs[p + 2] << 16 | (uint32_t)cs[p + 3] << 8 |
                            cs[p + 4]) /
                  65536.0;
            len = 5;
        } else {
            bool w;
            switch (v) {
            case 1: case 3: case 18: case 23: case 19: case 20:
                w = k % 2 == 1;
                break;
            case 21:
                w = k == 3;
                break;
            case 22: case 4:
                w = k == 2;
                break;
            case 14:
                w = k == 1 || k == 5;
                break;
            default:
                return false;
            }
            *has = w;
            *width = first;
            *after = w ? firstEnd : a;
            return true;
        }
        if (k == 0) {
            first = num;
            firstEnd = p + len;
        }
        ++k;
        p += len;
    }
    return false;
}

uint32_t offSizeFor(uint64_t last)
{
    return last < 0x100 ? 1 : last < 0x10000 ? 2 : last < 0x1000000 ? 3 : 4;
}

void putIndexOffset(std::vector<uint8_t> &o, uint32_t v, uint32_t size)
{
    for (uint32_t i = size; i-- > 0;)
        o.push_back((uint8_t)(v >> (8 * i)));
}

uint32_t subrsOffset(const uint8_t *d, uint32_t a, uint32_t b, bool *has)
{
    std::vector<Token> t = dictTokens(d, a, b);
    *has = false;
    for (size_t i = 0; i < t.size(); i++)
        if (t[i].isOp && t[i].op == 19) {
            if (i == 0 || !t[i - 1].isInt)
                throw NotApplicable();
            *has = true;
            return (uint32_t)t[i - 1].value;
        }
    return 0;
}

} // namespace

int cfrPatchCharstrings(cfrCtx h, const uint8_t *donor, uint32_t donorLength, uint32_t count, const uint32_t *gids,
                        const uint32_t *donorGlyphs, uint8_t **out, uint32_t *outLength)
{
    if (!out || !outLength)
        return cfrErrCheckArgs;
    *out = nullptr;
    *outLength = 0;
    const cffk::Font *fp = cffk::readerFont(h);
    if (!fp || !donor || (count && (!gids || !donorGlyphs)))
        return cfrErrNoFont;
    const cffk::Font &f = *fp;
    try {
        cffk::Font d;
        if (count) {
            d.parse(donor, donorLength);
            // The new charstrings go in as they are: they may call no
            // subroutine of the font they come from.
            bool subrs = d.gsubrs.count > 0;
            for (const cffk::FDInfo &i : d.fdinfo)
                subrs = subrs || i.hasSubrs;
            if (subrs)
                throw NotApplicable();
        }
        if (f.topdicts.count != 1 || f.charstrings.count == 0 || f.charstrings.count != f.nGlyphs)
            throw NotApplicable();
        const uint8_t *src = f.data;
        const uint32_t len = f.len;
        // The new charstring of each replaced glyph, its width written
        // against the private dictionary of the glyph's own font dictionary.
        std::vector<int32_t> replaced(f.nGlyphs, -1);
        std::vector<std::vector<uint8_t>> fresh(count);
        for (uint32_t i = 0; i < count; i++) {
            if (gids[i] >= f.nGlyphs || donorGlyphs[i] >= d.nGlyphs || replaced[gids[i]] >= 0)
                throw NotApplicable();
            uint32_t a, b;
            d.element(d.charstrings, donorGlyphs[i], &a, &b);
            bool has = false;
            double w = 0;
            uint32_t body = a;
            if (!charstringWidth(donor, a, b, &has, &w, &body))
                throw NotApplicable();
            const uint32_t dfd = d.cid && donorGlyphs[i] < d.fdselect.size() ? d.fdselect[donorGlyphs[i]] : 0;
            const uint32_t tfd = f.cid && gids[i] < f.fdselect.size() ? f.fdselect[gids[i]] : 0;
            if (dfd >= d.fdinfo.size() || tfd >= f.fdinfo.size())
                throw NotApplicable();
            const double width = has ? d.fdinfo[dfd].nominalWidthX + w : d.fdinfo[dfd].defaultWidthX;
            std::vector<uint8_t> &cs = fresh[i];
            if (width != f.fdinfo[tfd].defaultWidthX && !putCharstringNumber(cs, width - f.fdinfo[tfd].nominalWidthX))
                throw NotApplicable();
            cs.insert(cs.end(), donor + body, donor + b);
            replaced[gids[i]] = (int32_t)i;
        }
        // The new CharStrings INDEX.
        uint64_t total = 0;
        std::vector<uint32_t> starts(f.nGlyphs), ends(f.nGlyphs);
        for (uint32_t g = 0; g < f.nGlyphs; g++) {
            if (replaced[g] >= 0) {
                total += fresh[(uint32_t)replaced[g]].size();
            } else {
                f.element(f.charstrings, g, &starts[g], &ends[g]);
                total += ends[g] - starts[g];
            }
        }
        if (total + 1 > 0xFFFFFFF0u)
            throw NotApplicable();
        const uint32_t csOffSize = std::max(offSizeFor(total + 1), f.charstrings.offSize);
        const uint64_t csSize = 3 + (uint64_t)(f.nGlyphs + 1) * csOffSize + total;
        const uint32_t csStart = f.charstrings.offArray - 3, csEnd = f.charstrings.end;
        const uint32_t topStart = f.names.end, topEnd = f.topdicts.end;
        if (csStart < f.gsubrs.end || csEnd > len)
            throw NotApplicable();
        const int64_t dCS = (int64_t)csSize - (int64_t)(csEnd - csStart);
        // Where the data after the Top DICT goes: dTop is the change of the
        // Top DICT INDEX's size, dCS that of the CharStrings INDEX.
        uint32_t ta, tb;
        f.element(f.topdicts, 0, &ta, &tb);
        const std::vector<Token> top = dictTokens(src, ta, tb);
        int64_t dTop = 0;
        auto moved = [&](int64_t p) -> int64_t {
            if (p < (int64_t)topEnd || p > (int64_t)len)
                throw NotApplicable();
            if (p <= (int64_t)csStart)
                return p + dTop;
            if (p >= (int64_t)csEnd)
                return p + dTop + dCS;
            throw NotApplicable();
        };
        // A private dictionary moves with its subroutines.
        auto checkPrivate = [&](int64_t size, int64_t off) {
            if (off < (int64_t)topEnd || size < 0 || off + size > (int64_t)len)
                throw NotApplicable();
            bool has = false;
            const uint32_t s = subrsOffset(src, (uint32_t)off, (uint32_t)(off + size), &has);
            if (has && moved(off + (int64_t)s) - moved(off) != (int64_t)s)
                throw NotApplicable();
        };
        // The Top DICT's offsets: in their own fields when the moved values
        // fit them (the Top DICT keeps its bytes but for those values),
        // else all in 5-byte form, so that its size does not depend on them.
        struct Moved {
            size_t token;
            int64_t privateSize; // of a Private operator's offset, else -1
        };
        std::vector<Moved> offsets;
        {
            size_t first = 0; // first operand of the current operator
            for (size_t i = 0; i < top.size(); i++) {
                const Token &t = top[i];
                if (!t.isOp)
                    continue;
                const size_t nargs = i - first;
                switch (t.op) {
                case 15: // charset: 0 to 2 name predefined ones
                    if (nargs == 1 && top[first].isInt && top[first].value > 2)
                        offsets.push_back({first, -1});
                    break;
                case 16: // Encoding: 0 and 1 name predefined ones
                    if (nargs == 1 && top[first].isInt && top[first].value > 1)
                        offsets.push_back({first, -1});
                    break;
                case 17:
                case 1236: // FDArray
                case 1237: // FDSelect
                    if (nargs != 1 || !top[first].isInt)
                        throw NotApplicable();
                    offsets.push_back({first, -1});
                    break;
                case 18: // Private: size, offset
                    if (nargs != 2 || !top[first].isInt || !top[first + 1].isInt)
                        throw NotApplicable();
                    offsets.push_back({first + 1, top[first].value});
                    break;
                default:
                    break;
                }
                first = i + 1;
            }
            if (first != top.size())
                throw NotApplicable(); // operands without an operator
        }
        std::vector<uint8_t> topIndex(src + topStart, src + topEnd);
        bool inPlace = true;
        for (const Moved &m : offsets) {
            const Token &t = top[m.token];
            inPlace = inPlace && putInField(topIndex.data() + (t.pos - topStart), t.len, moved(t.value));
        }
        if (!inPlace) {
            std::vector<uint8_t> topBytes;
            for (int pass = 0; pass < 2; pass++) {
                topBytes.clear();
                size_t next = 0;
                for (size_t k = 0; k < top.size(); k++) {
                    if (next < offsets.size() && offsets[next].token == k) {
                        put32(topBytes, moved(top[k].value));
                        ++next;
                    } else {
                        topBytes.insert(topBytes.end(), src + top[k].pos, src + top[k].pos + top[k].len);
                    }
                }
                const uint32_t topOffSize = offSizeFor(topBytes.size() + 1);
                const int64_t topSize = 3 + 2 * (int64_t)topOffSize + (int64_t)topBytes.size();
                dTop = topSize - (int64_t)(topEnd - topStart);
            }
            const uint32_t topOffSize = offSizeFor(topBytes.size() + 1);
            topIndex.clear();
            topIndex.push_back(0);
            topIndex.push_back(1);
            topIndex.push_back((uint8_t)topOffSize);
            putIndexOffset(topIndex, 1, topOffSize);
            putIndexOffset(topIndex, (uint32_t)topBytes.size() + 1, topOffSize);
            topIndex.insert(topIndex.end(), topBytes.begin(), topBytes.end());
        }
        for (const Moved &m : offsets)
            if (m.privateSize >= 0)
                checkPrivate(m.privateSize, top[m.token].value);
        // The font dictionaries' private offsets, changed in their fields.
        struct FieldPatch {
            int64_t at, value;
            uint32_t len;
        };
        std::vector<FieldPatch> patches;
        if (f.cid) {
            const uint32_t fdStart = f.fdarray.count ? f.fdarray.offArray - 3 : 0;
            if (f.fdarray.count && !(f.fdarray.end <= csStart || fdStart >= csEnd))
                throw NotApplicable();
            for (uint32_t i = 0; i < f.fdarray.count; i++) {
                uint32_t a, b;
                f.element(f.fdarray, i, &a, &b);
                const std::vector<Token> fd = dictTokens(src, a, b);
                for (size_t k = 0; k < fd.size(); k++) {
                    if (!fd[k].isOp || fd[k].op != 18)
                        continue;
                    if (k < 2 || !fd[k - 1].isInt || !fd[k - 2].isInt || fd[k - 2].isOp)
                        throw NotApplicable();
                    checkPrivate(fd[k - 2].value, fd[k - 1].value);
                    patches.push_back({moved(fd[k - 1].pos), moved(fd[k - 1].value), fd[k - 1].len});
                }
            }
        }
        // The font: header and names, the Top DICT, the data up to the
        // charstrings, the charstrings, the data after them.
        const uint64_t newLen = (uint64_t)len + dTop + dCS;
        if (newLen > 0xFFFFFFF0u)
            throw NotApplicable();
        // Written straight into the caller's buffer (one copy of megabytes),
        // in huge pages where it is that large.
        const uint32_t padded = (uint32_t)((newLen + 3) & ~3ull);
        size_t room = padded ? padded : 4;
        struct Owned {
            uint8_t *p;
            ~Owned() { free(p); }
        } bytes{static_cast<uint8_t *>(ctlLargeAlloc(&room))};
        if (!bytes.p)
            return cfrErrNoMemory;
        uint8_t *w = bytes.p;
        auto put = [&](const uint8_t *from, size_t n) {
            if (n)
                memcpy(w, from, n);
            w += n;
        };
        auto putOffset = [&](uint32_t v) {
            for (uint32_t i = csOffSize; i-- > 0;)
                *w++ = (uint8_t)(v >> (8 * i));
        };
        put(src, topStart);
        put(topIndex.data(), topIndex.size());
        put(src + topEnd, csStart - topEnd);
        *w++ = (uint8_t)(f.nGlyphs >> 8);
        *w++ = (uint8_t)f.nGlyphs;
        *w++ = (uint8_t)csOffSize;
        uint32_t at = 1;
        putOffset(at);
        for (uint32_t g = 0; g < f.nGlyphs; g++) {
            at += replaced[g] >= 0 ? (uint32_t)fresh[(uint32_t)replaced[g]].size() : ends[g] - starts[g];
            putOffset(at);
        }
        // The kept charstrings a run at a time: those of glyphs that follow
        // each other mostly lie back to back in the source.
        for (uint32_t g = 0; g < f.nGlyphs;) {
            if (replaced[g] >= 0) {
                const std::vector<uint8_t> &cs = fresh[(uint32_t)replaced[g]];
                put(cs.data(), cs.size());
                g++;
                continue;
            }
            uint32_t last = g;
            while (last + 1 < f.nGlyphs && replaced[last + 1] < 0 && starts[last + 1] == ends[last])
                last++;
            put(src + starts[g], ends[last] - starts[g]);
            g = last + 1;
        }
        put(src + csEnd, len - csEnd);
        if ((uint64_t)(w - bytes.p) != newLen)
            throw NotApplicable();
        memset(w, 0, padded - newLen);
        for (const FieldPatch &p : patches)
            if (p.at < 0 || (uint64_t)(p.at + p.len) > newLen || !putInField(bytes.p + p.at, p.len, p.value))
                throw NotApplicable();
        // The result must read as a font of the same glyphs.
        cffk::Font check;
        check.parse(bytes.p, (uint32_t)newLen);
        if (check.nGlyphs != f.nGlyphs || check.cid != f.cid)
            throw NotApplicable();
        *out = bytes.p;
        *outLength = padded;
        bytes.p = nullptr;
        return cfrSuccess;
    } catch (NotApplicable &) {
        return cfrPatchNotApplicable;
    } catch (cffk::Error &e) {
        return e.code;
    } catch (std::bad_alloc &) {
        return cfrErrNoMemory;
    }
}
