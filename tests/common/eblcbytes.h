// Embedded bitmap tables as bytes, for the bitmap reader and dump tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmotest {

// Big-endian 32-bit value written over b[pos..pos+3].
void setBe32(std::vector<uint8_t> &b, size_t pos, uint32_t v);
// The twelve bytes of line metrics (ascender, descender, the rest 0).
void eblcLineMetrics(std::vector<uint8_t> &b, int asc, int desc);
// The eight bytes of big glyph metrics (vertical fields 0).
void eblcBigMetrics(std::vector<uint8_t> &b, int h, int w, int bx, int by, int adv);

// An EBLC/EBDT pair with three strikes:
//  (12,12): index 1 / image 1 for glyphs 10-12 (11 missing); index 2 / image 5 for glyphs 5-7;
//  (10,11): index 5 / image 5 for glyphs 20 and 25;
//  (11,10): index 3 / image 6 for glyph 3.
struct EblcPair {
    std::vector<uint8_t> eblc, ebdt;
    EblcPair();
};

} // namespace velmotest
