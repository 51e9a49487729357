// The record the SMF navigator and its page exchange: the edited glyph's
// number, its font and the font's index in its file. The record has padding
// and a pointer, so it is cleared, compared and copied field by field.
#pragma once
#include <cstdint>

#include "qzynparameterwidget.h"

class QZYNffFont;

struct QZYNffFuncSmfParameter
{
    int32_t gid = -1;
    QZYNffFont *font = nullptr;
    uint32_t fontIndex = 0xFFFFFFFFu;
};

// No glyph: -1, no font, all ones.
template <> inline void PClear<QZYNffFuncSmfParameter>(QZYNffFuncSmfParameter &p)
{
    p = QZYNffFuncSmfParameter();
}

template <> inline bool PEqual<QZYNffFuncSmfParameter>(const QZYNffFuncSmfParameter &a,
                                                       const QZYNffFuncSmfParameter &b)
{
    return a.gid == b.gid && a.font == b.font && a.fontIndex == b.fontIndex;
}

template <> inline void PAssign<QZYNffFuncSmfParameter>(QZYNffFuncSmfParameter &to,
                                                        const QZYNffFuncSmfParameter &from)
{
    to.gid = from.gid;
    to.font = from.font;
    to.fontIndex = from.fontIndex;
}
