// Raw tables of one font of a font file, for the table converter tests.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "sfnt.h"
#include "testfonts.h"
#include "ttutil.h"

namespace velmotest {

inline uint32_t be32(const std::string &b, size_t o)
{
    if (o + 4 > b.size())
        return 0;
    const unsigned char *p = (const unsigned char *)b.data() + o;
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

// Tag -> table bytes, read with the font container (a collection's font by
// number); empty when the file cannot be read.
inline std::map<std::string, std::string> fontTables(const std::string &path, int fontNumber = 0)
{
    std::map<std::string, std::string> tables;
    SfntDataPtr sfnt = nullptr;
    TTCFontPtr ttc = nullptr;
    char head[4] = {0};
    if (FILE *f = fopen(path.c_str(), "rb")) {
        if (fread(head, 1, 4, f) != 4)
            head[0] = 0;
        fclose(f);
    }
    if (!memcmp(head, "ttcf", 4)) {
        if (TTCRead(&ttc, path.c_str()) == 0 && (uint32_t)fontNumber < ttc->ttcheader->DirCount)
            sfnt = ttc->ttcheader->sfntdata[fontNumber];
    } else if (SfntRead(&sfnt, path.c_str()) != 0) {
        sfnt = nullptr;
    }
    if (sfnt && sfnt->SDHead)
        for (uint32_t i = 0; i < sfnt->SDHead->numTables; i++) {
            const SfntDirEntry &e = sfnt->SDHead->SDEntries[i];
            char tag[5];
            int32ToStr((int32_t)e.tag, tag);
            tables[std::string(tag, 4)] = std::string((const char *)e.ExtTable, e.length);
        }
    if (ttc)
        TTCDispos(&ttc);
    else
        SfntDispos(&sfnt);
    return tables;
}

} // namespace velmotest
