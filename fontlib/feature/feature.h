// Feature files: the room's entry header.
//
// Files: `pedfeat*` `pedstmtlistfuncs` `pedglyphclass` `pedpairpos` (the
// statement parser: context, scanner, grammar, statement lists, selections,
// glyph class expansion, pair-positioning lists), `feakit/` (the feature
// compiler kit: the statements of the reduced feature text compiled into
// GSUB, GPOS, GDEF, BASE and name). Uses sfnt/, text/, tables/, layout/ and
// cff/; the kit's callbacks (`feakit/hotcb.cpp`) take the glyph-name list
// and the reductions of exchange/lib/, which include the parser.
#pragma once

#include "feakit.h"
#include "hotfeat.h"
#include "pedfeat.h"
