// The Merge tool's record: the source glyph (an open font file, the font
// index in it, the glyph's id number; no file and QZYNffCharacter::NoGlyph
// for none), the placement rule 0 to 6, whether the base keeps its advance
// box, and the vertical offset and numeric position in font units. Compared
// and copied field by field.
#pragma once
#include <cstdint>

#include "qzynfffunccharpardocktool.h"

class QZYNffFile;

struct QZYNffFuncCharMergeParameter
{
    QZYNffFile *file;
    uint32_t fontIndex;
    uint32_t gid;
    int32_t adjustment;
    int32_t keepWidth;
    int32_t yOffset;
    int32_t xNumeric;
    int32_t yNumeric;
};

template <>
inline bool PEqual<QZYNffFuncCharMergeParameter>(const QZYNffFuncCharMergeParameter &a,
                                                 const QZYNffFuncCharMergeParameter &b)
{
    return a.file == b.file && a.fontIndex == b.fontIndex && a.gid == b.gid && a.adjustment == b.adjustment &&
           a.keepWidth == b.keepWidth && a.yOffset == b.yOffset && a.xNumeric == b.xNumeric &&
           a.yNumeric == b.yNumeric;
}

template <>
inline void PAssign<QZYNffFuncCharMergeParameter>(QZYNffFuncCharMergeParameter &to,
                                                  const QZYNffFuncCharMergeParameter &from)
{
    to.file = from.file;
    to.fontIndex = from.fontIndex;
    to.gid = from.gid;
    to.adjustment = from.adjustment;
    to.keepWidth = from.keepWidth;
    to.yOffset = from.yOffset;
    to.xNumeric = from.xNumeric;
    to.yNumeric = from.yNumeric;
}

template <>
void PScale<QZYNffFuncCharMergeParameter>(QZYNffFuncCharMergeParameter &p, double fromBody, double toBody);
template <>
void PNUpdate<QZYNffFuncCharMergeParameter>(QZYNffFuncCharMergeParameter &reference,
                                            const QZYNffFuncCharMergeParameter &current, double currentBody);
