// The interpolation tool's record: two sources (an open font file, the font
// index in it, the glyph number, all ones for none, and the contour
// selection taking part, empty for all contours), the x and y factors in
// hundredths of a percent (0 source 1, 10000 source 2), the x and y offsets
// in font units, the units per em it was last brought up to date for and
// the flags (0x1 Complex, 0x2 In-Glyph, 0x4 y-factor follows x-factor, 0x8
// an interpolation pending). The selections own their ranges and names, so
// the record is compared (PCmp: ranges only, not limits or names) and copied
// field by field.
#pragma once
#include <cstdint>

#include "qzynparameterwidget.h"
#include "zynselection.h"

class QZYNffFile;

struct QZYNffInterpolParameter
{
    enum Flag { Complex = 0x1, InGlyph = 0x2, SameFactors = 0x4, Pending = 0x8 };

    QZYNffFile *file[2] = {nullptr, nullptr};
    uint32_t fontIndex[2] = {0, 0};
    uint32_t gid[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};
    zynselection<uint32_t> contours[2];
    int32_t fx = 0;
    int32_t fy = 0;
    int32_t dx = 0;
    int32_t dy = 0;
    int32_t bodysize = 0;
    int32_t flags = SameFactors;
};

bool PCmp(const QZYNffInterpolParameter &a, const QZYNffInterpolParameter &b);

template <>
inline bool PEqual<QZYNffInterpolParameter>(const QZYNffInterpolParameter &a, const QZYNffInterpolParameter &b)
{
    return PCmp(a, b);
}

template <>
inline void PAssign<QZYNffInterpolParameter>(QZYNffInterpolParameter &to, const QZYNffInterpolParameter &from)
{
    to = from;
}

// A new record holds the tool's defaults.
template <> inline void PClear<QZYNffInterpolParameter>(QZYNffInterpolParameter &p)
{
    p = QZYNffInterpolParameter();
}
