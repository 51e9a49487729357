// CFF reading and writing: the room's entry header.
//
// Files: `cffkit/` (the CFF kit: whole-font reading `cfr*`, writing `cfw*`,
// the glyph builder `abf`, the older glyph reader `cffread` `cffparse`
// `t2interp`, the shared pieces `cffkitshare`), `cff_funcs` (single CFF
// glyphs as outlines, export to outline font files), `cffpoints` (single CFF
// glyphs as point lists, boxes by Unicode value). Uses sfnt/, text/,
// tables/, geometry/, outline/ and the standard glyph-name lists of
// generated/.
#pragma once

#include "cff_funcs.h"
#include "cfr.h"
#include "cfw.h"
