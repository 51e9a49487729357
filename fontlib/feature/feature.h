// Feature files: the room's entry header.
//
// Files: `pedfeat*` `pedstmtlistfuncs` `pedglyphclass` `pedpairpos` (the
// statement parser: context, scanner, grammar, statement lists, selections,
// glyph class expansion, pair-positioning lists), `name2gid` `otflibfilter`
// (the feature compilation's glyph-name list, the reductions of a feature
// text to a font's glyphs over the parser's statements, the compiler's stub
// font, messages and stub file, afm2fea), `feareadback` (what an exported
// feature text registers, resolved from its statements without a
// compilation, against the font's tables), `feakit/` (the feature compiler
// kit: the statements of the reduced feature text compiled into GSUB, GPOS,
// GDEF, BASE and name; its features-only road, `feakit/hotcb.cpp`, runs the
// reductions). Uses sfnt/, text/, tables/, layout/ and cff/.
#pragma once

#include "feakit.h"
#include "feareadback.h"
#include "hotfeat.h"
#include "otflibfilter.h"
#include "pedfeat.h"
