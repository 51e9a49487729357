// The one-byte truth value of the PostScript interpreter and the geometry
// library (0 false, 1 true). Records that hold it are written field by field,
// so its width matters only in memory.
#pragma once

typedef bool Boolean;
typedef Boolean boolean;
static_assert(sizeof(Boolean) == 1, "Boolean is one byte");
