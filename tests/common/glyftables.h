// A TrueType font read through the container with its glyf table and loca
// model, for tests that walk its glyph records.
#pragma once
#include <cstdint>
#include <string>

#include "sfnt.h"
#include "ttglyf.h"

namespace velmotest {

struct GlyfTables {
    SfntDataPtr font = nullptr;
    SfntDirEntryPtr glyf = nullptr;
    SfntLocaTable loca = {};
    bool ok = false; // font, glyf and loca read
    explicit GlyfTables(const std::string &path);
    ~GlyfTables();
    GlyfTables(const GlyfTables &) = delete;
    GlyfTables &operator=(const GlyfTables &) = delete;
    uint32_t numGlyphs() const { return loca.numLocations ? loca.numLocations - 1 : 0; }
    // The glyph's record (null when absent) and its length.
    const uint8_t *glyph(uint32_t gid, uint32_t *len) const;
};

} // namespace velmotest
