// The outline buffer, its tools and its file formats: the room's entry header.
//
// Files: `rwb*` (the outline buffer and the glyph tools' buffer operations;
// `rwbcross` where contours cross; `rwbconv` `rwbzqbe` `rwbbeqq` the outline
// kind conversions of the buffer; `rwbeps` EPS export and import; `rwbsvg*`
// over `svgkit/`, the SVG layer over libxml2), `velmo_*` `hidden_lines`
// `velmotools.h` (tool workers), `improver` (the outline improver's driver
// over the checks of geometry/), `contouringneu` `wincnbe` (the Contouring
// tool), `removerect` `foldparaminit`, `zz*` `rwbzz` `rwbzzc` (sectioned
// containers .zz and .zb, container characters), `rwsdata` (outline font file
// handle), `ttglyfbridge` `ttglyfrwb` (glyf records into the buffer and as
// point lists, glyph boxes by Unicode value). Uses sfnt/, tables/ and
// geometry/.
#pragma once

#include "contouring.h"
#include "improver.h"
#include "rwbconvint.h"
#include "rwbcross.h"
#include "rwbdata.h"
#include "rwbeps.h"
#include "rwbops.h"
#include "rwbsvg.h"
#include "rwbzz.h"
#include "rwbzzc.h"
#include "rwsdata.h"
#include "svg.h"
#include "velmotools.h"
#include "zzfile.h"
#include "zzformat.h"
#include "zzi.h"
