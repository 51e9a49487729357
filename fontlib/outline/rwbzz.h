// Container character structures built from an outline buffer, for the glyf
// record writer and the autohinter.
#pragma once
#include <cstdint>

#include "rwbdata.h"
#include "zzformat.h"

// Fills the character from the buffer: head, outline and contour directory.
int32_t rwb_fill_zzchar(rwb_data *prwb, ZZ_FORMAT *pZZForm);
// Makes the structures asked for (each pointer address may be null): the table
// block with room for 4 values in its FORT table, and the character from the
// buffer without an instruction table. 0, or 100 with nothing left made.
int32_t rwb_alloc_zzstructs(rwb_data *prwb, ZZ_TABLES **ppTabs, ZZ_FORMAT **ppChar);
void rwb_free_zzstructs(ZZ_TABLES **ppTabs, ZZ_FORMAT **ppChar);
