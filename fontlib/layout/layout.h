// The layout tables and their feature writer: the room's entry header.
//
// Files: `ttlayout*` (script, feature and lookup lists, the context shared by
// GSUB and GPOS), `ttgsub*` `ttgpos*` `ttgdef*` `ttbase*` and their
// `ttei`/`ttie`/`ttfi` codecs, `ttglyphrenumber` (glyph ids of every table
// after glyphs were removed or inserted, and the check of compiled tables
// through the same walk), `ttlayoutjoin` (the GDEF that kept and imported
// tables share; the check of compiled tables), `otfapplyfuncs` (the lookup
// preview), `kerninfo` `get_kern_values_from_*` (kerning pairs of 'kern' and
// GPOS), `ttfeattag` (feature-tag names), and the feature file writer
// `featurewriter` `expandclassdef` `writefeaturefileheader` `scriptlist2fea`
// `filldetails` `gsub2fea` `gpos2fea` `gdef2fea` `base2fea` `name2fea`
// `line_buffer`, with `feaglyphname` (the glyph name characters the writers
// and the statement scanner share). Uses sfnt/, text/ and tables/.
#pragma once

#include "feaglyphname.h"
#include "featurewriter.h"
#include "kerninfo.h"
#include "otfapplyfuncs.h"
#include "ttbase.h"
#include "ttfeattag.h"
#include "ttgdef.h"
#include "ttglyphrenumber.h"
#include "ttgpos.h"
#include "ttgposlist.h"
#include "ttgsub.h"
#include "ttgsublist.h"
#include "ttlayout.h"
#include "ttlayoutctx.h"
#include "ttlayoutjoin.h"
#include "ttlayoutlist.h"
