// The rooms' entry headers (fontlib/README.md): each gives its room's
// interface, and all of them compile together in one source and link
// against the library.
#include <gtest/gtest.h>

#include "cff.h"
#include "dump.h"
#include "feature.h"
#include "geometry.h"
#include "hinting.h"
#include "layout.h"
#include "outline.h"
#include "sfnt.h"
#include "tables.h"
#include "text.h"

namespace test_rooms {

TEST(Rooms, EntryHeadersTogetherReachEachRoom)
{
    // One function of every room, taken through the entry headers alone.
    const void *functions[] = {
        reinterpret_cast<const void *>(&SfntRead),          // sfnt
        reinterpret_cast<const void *>(&siSid),             // text
        reinterpret_cast<const void *>(&uclStatusText),     // tables
        reinterpret_cast<const void *>(&tag2friendly_name), // layout
        reinterpret_cast<const void *>(&conic2bezier_char), // geometry
        reinterpret_cast<const void *>(&rwb_status_text),   // outline
        reinterpret_cast<const void *>(&stem_tool_status_text), // hinting
        reinterpret_cast<const void *>(&cfrBegFont),        // cff
        reinterpret_cast<const void *>(&ped_init),          // feature
        reinterpret_cast<const void *>(&ttstatName),        // dump
    };
    for (const void *f : functions)
        EXPECT_NE(f, nullptr);
    EXPECT_STREQ(ttStatusText(TT_SYNTAX_ERR), "bad table data");
}

} // namespace test_rooms
