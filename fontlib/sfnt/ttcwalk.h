// Walking the directory entries of a collection's fonts.
#pragma once
#include <cstdint>

#include "sfnt.h"

// The one walk over the directory entries of a collection's fonts from..to-1
// (in font, then entry order): fn(font, entry index, entry) for each; a true
// result of fn stops the walk, which then returns true.
template <typename Header, typename Fn> bool ttcEachEntry(Header *h, uint32_t from, uint32_t to, Fn fn)
{
    for (uint32_t f = from; f < to && f < MAXTTFS; ++f)
        for (uint32_t i = 0; i < SfntNumEntries(h->sfntdata[f]); ++i)
            if (fn(f, i, h->sfntdata[f]->SDHead->SDEntries[i]))
                return true;
    return false;
}
