// Test helpers that build and take apart sfnt and collection files as bytes,
// independently of the library's reader and writer.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velmotest {

struct RawTable {
    uint32_t tag = 0;
    uint32_t checkSum = 0;
    uint32_t offset = 0;
    uint32_t length = 0;
    std::string bytes; // the table's length bytes
};

struct RawFont {
    uint32_t version = 0;
    uint16_t numTables = 0, searchRange = 0, entrySelector = 0, rangeShift = 0;
    std::vector<RawTable> tables; // directory order
    const RawTable *find(const std::string &tag) const;
};

uint32_t tagOf(const std::string &tag);
std::string tagText(uint32_t tag);
// Big-endian reads; 0 past the end.
uint32_t be32(const std::string &s, size_t pos);
uint16_t be16(const std::string &s, size_t pos);
void put32(std::string &s, size_t pos, uint32_t v);
void put16(std::string &s, size_t pos, uint16_t v);
std::string bytes32(uint32_t v);
std::string bytes16(uint16_t v);

// Sum of big-endian 32-bit words, the bytes past the end counting as zeros.
uint32_t checksum(const std::string &s);

// Parses the font whose offset table starts at pos; false when it does not fit.
bool parseFont(const std::string &file, size_t pos, RawFont *font);
// Parses a collection into its fonts; false when it does not fit.
bool parseCollection(const std::string &file, uint32_t *version, std::vector<RawFont> *fonts);

// A font file with the given tables in the given order (offsets ascending,
// padded to 4; search fields from the count; checksums not computed).
std::string makeFont(const std::vector<std::pair<std::string, std::string>> &tables,
                     uint32_t version = 0x00010000);

// Big-endian appends to a byte vector, for building test tables.
inline void w8(std::vector<uint8_t> &b, int v) { b.push_back((uint8_t)v); }
inline void w16(std::vector<uint8_t> &b, int v)
{
    b.push_back((uint8_t)((uint16_t)v >> 8));
    b.push_back((uint8_t)v);
}
inline void w32(std::vector<uint8_t> &b, uint32_t v)
{
    w16(b, (int)(v >> 16));
    w16(b, (int)(v & 0xFFFF));
}

// A table buffer as the codec wants it (malloc'ed, zero-padded to 4 bytes).
uint8_t *tableBuffer(const std::string &bytes);

// Minimal valid-length head (54 bytes), hhea (36) and maxp (6) tables.
std::string headTable(uint32_t modified = 0);
std::string hheaTable(uint16_t numberOfHMetrics = 0);
std::string maxpTable(uint16_t numGlyphs = 0);

} // namespace velmotest
