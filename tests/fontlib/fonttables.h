// Raw tables of one font of a font file, found through the table directory
// (a collection's font by number), for the table converter tests.
#pragma once
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "testfonts.h"

namespace velmotest {

inline uint32_t be32(const std::string &b, size_t o)
{
    if (o + 4 > b.size())
        return 0;
    const unsigned char *p = (const unsigned char *)b.data() + o;
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

// Tag -> table bytes; empty when the file cannot be read.
inline std::map<std::string, std::string> fontTables(const std::string &path, int fontNumber = 0)
{
    std::map<std::string, std::string> tables;
    std::string file = readFile(path);
    size_t dir = 0;
    if (file.compare(0, 4, "ttcf") == 0)
        dir = be32(file, 12 + 4 * (size_t)fontNumber);
    uint32_t numTables = be32(file, dir + 4) >> 16;
    for (uint32_t i = 0; i < numTables; i++) {
        size_t rec = dir + 12 + 16 * (size_t)i;
        if (rec + 16 > file.size())
            break;
        std::string tag = file.substr(rec, 4);
        uint32_t off = be32(file, rec + 8), len = be32(file, rec + 12);
        if ((uint64_t)off + len <= file.size())
            tables[tag] = file.substr(off, len);
    }
    return tables;
}

} // namespace velmotest
