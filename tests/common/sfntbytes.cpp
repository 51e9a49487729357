/*
 * Converts between big-endian sfnt bytes held in strings and RawFont records, in both directions.
 * Reading goes from parseCollection to parseFont, which copies the table bytes out, so a parsed
 * font no longer depends on the file string. Writing ends in makeFont, which joins header,
 * directory and padded data. The functions share no state.
 */
#include "sfntbytes.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace velmotest {

// With duplicate tags the first in directory order wins. The pointer leads into tables, so it is
// good until that vector changes.
const RawTable *RawFont::find(const std::string &tag) const
{
    uint32_t t = tagOf(tag);
    for (const RawTable &r : tables)
        if (r.tag == t)
            return &r;
    return nullptr;
}

// Short tags are filled with spaces and long ones cut at four characters: "cvt" gives 0x63767420.
uint32_t tagOf(const std::string &tag)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | (uint8_t)(i < tag.size() ? tag[i] : ' ');
    return v;
}

std::string tagText(uint32_t tag)
{
    return bytes32(tag);
}

uint32_t be32(const std::string &s, size_t pos)
{
    // The second comparison catches a pos so large that pos + 4 wraps round to a small number.
    if (pos + 4 > s.size() || pos + 4 < pos)
        return 0;
    return (uint32_t)(uint8_t)s[pos] << 24 | (uint32_t)(uint8_t)s[pos + 1] << 16 |
           (uint32_t)(uint8_t)s[pos + 2] << 8 | (uint8_t)s[pos + 3];
}

uint16_t be16(const std::string &s, size_t pos)
{
    if (pos + 2 > s.size() || pos + 2 < pos)
        return 0;
    return (uint16_t)((uint8_t)s[pos] << 8 | (uint8_t)s[pos + 1]);
}

// Overwrites in place and never grows the string, so the four bytes at pos must exist already.
void put32(std::string &s, size_t pos, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[pos + i] = (char)(v >> (24 - 8 * i));
}

void put16(std::string &s, size_t pos, uint16_t v)
{
    s[pos] = (char)(v >> 8);
    s[pos + 1] = (char)v;
}

std::string bytes32(uint32_t v)
{
    std::string s(4, '\0');
    put32(s, 0, v);
    return s;
}

std::string bytes16(uint16_t v)
{
    std::string s(2, '\0');
    put16(s, 0, v);
    return s;
}

uint32_t checksum(const std::string &s)
{
    // Whole words first, each read at once (the tables of a collection font
    // run to megabytes), then the last part word padded with zeros.
    const unsigned char *p = reinterpret_cast<const unsigned char *>(s.data());
    const size_t whole = s.size() / 4 * 4;
    uint32_t sum = 0;
    for (size_t i = 0; i < whole; i += 4) {
        uint32_t w;
        std::memcpy(&w, p + i, 4);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        w = __builtin_bswap32(w);
#endif
        sum += w;
    }
    if (whole < s.size()) {
        uint32_t w = 0;
        // A tail of the two bytes 41 42 becomes the word 0x41420000.
        for (size_t k = 0; k < 4; ++k)
            w = (w << 8) | (whole + k < s.size() ? p[whole + k] : 0u);
        sum += w;
    }
    return sum;
}

// A false return can leave font partly filled.
bool parseFont(const std::string &file, size_t pos, RawFont *font)
{
    if (pos + 12 > file.size())
        return false;
    font->version = be32(file, pos);
    font->numTables = be16(file, pos + 4);
    font->searchRange = be16(file, pos + 6);
    font->entrySelector = be16(file, pos + 8);
    font->rangeShift = be16(file, pos + 10);
    if (pos + 12 + 16ull * font->numTables > file.size())
        return false;
    font->tables.clear();
    for (size_t i = 0; i < font->numTables; ++i) {
        // The record's offset counts from the start of the file, not from pos, so fonts of a
        // collection can share tables.
        size_t r = pos + 12 + 16 * i;
        RawTable t;
        t.tag = be32(file, r);
        t.checkSum = be32(file, r + 4);
        t.offset = be32(file, r + 8);
        t.length = be32(file, r + 12);
        // Added in 64 bits: offset 0xFFFFFFF0 with length 0x20 would wrap to 0x10 in 32 bits and
        // pass.
        if ((uint64_t)t.offset + t.length > file.size())
            return false;
        t.bytes.assign(file, t.offset, t.length);
        font->tables.push_back(std::move(t));
    }
    return true;
}

bool parseCollection(const std::string &file, uint32_t *version, std::vector<RawFont> *fonts)
{
    if (file.size() < 12 || be32(file, 0) != tagOf("ttcf"))
        return false;
    *version = be32(file, 4);
    uint32_t n = be32(file, 8);
    if (12 + 4ull * n > file.size())
        return false;
    fonts->clear();
    for (uint32_t i = 0; i < n; ++i) {
        fonts->emplace_back();
        if (!parseFont(file, be32(file, 12 + 4 * i), &fonts->back()))
            return false;
    }
    return true;
}

std::string makeFont(const std::vector<std::pair<std::string, std::string>> &tables, uint32_t version)
{
    uint16_t n = (uint16_t)tables.size();
    uint16_t p = 1, e = 0;
    // Finds the largest power of two not above n and its exponent: five tables give p 4 and e 2,
    // hence search fields 64, 2 and 16.
    while (n && p * 2 <= n) {
        p *= 2;
        ++e;
    }
    std::string out = bytes32(version) + bytes16(n) + bytes16(n ? (uint16_t)(16 * p) : 0) + bytes16(n ? e : 0) +
                      bytes16(n ? (uint16_t)(16 * n - 16 * p) : 0);
    std::string data;
    // Padding keeps later tables on multiples of 4, while the recorded length stays unpadded: two
    // tables of 5 and 6 bytes land at 44 and 52.
    uint32_t off = 12 + 16 * (uint32_t)n;
    for (const auto &t : tables) {
        out += bytes32(tagOf(t.first)) + bytes32(checksum(t.second)) + bytes32(off + (uint32_t)data.size()) +
               bytes32((uint32_t)t.second.size());
        data += t.second;
        while (data.size() % 4)
            data += '\0';
    }
    return out + data;
}

uint8_t *tableBuffer(const std::string &bytes)
{
    // Rounds up to a multiple of 4, so 5 bytes take 8; empty input still gets 4. The caller
    // releases the buffer with free.
    size_t n = (bytes.size() + 3) & ~(size_t)3;
    uint8_t *p = static_cast<uint8_t *>(calloc(1, n ? n : 4));
    memcpy(p, bytes.data(), bytes.size());
    return p;
}

std::string headTable(uint32_t modified)
{
    std::string h(54, '\0');
    put32(h, 0, 0x00010000);
    put32(h, 12, 0x5F0F3CF5);
    put16(h, 18, 1000);
    // The low half of the 64-bit date that starts at 28; its high half stays zero.
    put32(h, 32, modified);
    return h;
}

std::string hheaTable(uint16_t numberOfHMetrics)
{
    std::string h(36, '\0');
    put32(h, 0, 0x00010000);
    put16(h, 34, numberOfHMetrics);
    return h;
}

std::string maxpTable(uint16_t numGlyphs)
{
    std::string m(6, '\0');
    put32(m, 0, 0x00005000);
    put16(m, 4, numGlyphs);
    return m;
}

} // namespace velmotest
