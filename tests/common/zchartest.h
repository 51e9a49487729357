// Container characters for hinting tests: closed contours of typed points
// made into a ZZ_FORMAT (the closing point added), with hint records.
#pragma once
#include <cstdint>
#include <vector>

#include "zzformat.h"

namespace velmotest {

// A point and its kind (12 move, 13 line, ...).
struct ZPoint {
    float x, y;
    int16_t k;
};

// A character from closed contours; each contour gets its first point again
// as closing point, typed 13 when lineClose, else with the first point's kind.
struct ClosedChar {
    ZZ_FORMAT *z = nullptr;
    explicit ClosedChar(const std::vector<std::vector<ZPoint>> &contours, bool lineClose = false);
    ~ClosedChar();
    ClosedChar(const ClosedChar &) = delete;
    ClosedChar &operator=(const ClosedChar &) = delete;
    // Adds a hint record (code, up to four indices; the rest 0xFFFF).
    void rec(uint16_t code, std::vector<uint16_t> w);
};

// The rectangle (x0,y0)-(x1,y1) as four line points.
std::vector<ZPoint> rect(float x0, float y0, float x1, float y1);

// The character box of a container character.
void setCharBox(ZZ_FORMAT *f, float xmin, float xmax, float ymin, float ymax);

} // namespace velmotest
