// Text dumps, statistics and metrics export: the room's entry header.
//
// Files: `ttdump` `ttdumpglyf` `ttdumpgx` `ttdumplookupmort` (text dumps of
// the tables, glyph outlines and AAT tables), `ttnumconvlong` (number
// conversions of the dumps), `ttstat` (statistics), `ttf2zfm` (ZFM metrics
// export). Uses sfnt/, text/, tables/, layout/, outline/ and cff/.
#pragma once

#include "ttdump.h"
#include "ttdumpglyf.h"
#include "ttdumpgx.h"
#include "ttf2zfm.h"
#include "ttnumconvlong.h"
#include "ttstat.h"
