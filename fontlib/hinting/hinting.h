// Autohinting and stems: the room's entry header.
//
// Files: `ttautoh` `ttinstrautoh` `ttfindautoh` `ttmoveautoh`
// `ttsingleautoh` `ttsupflags` `ttvtttalk` `hintinstr` `ttfuncautoh`
// (TrueType autohinting), `ttautohglyf` (outlines made autohinted glyf
// records), `autohint*` `t1image` `t1hints` `t1counter` (Type 1 autohinting
// and hints), `stem*` (stem finder, scaling with kept stems, stem
// balancing), `rwbstemadjust` (the stem adjustment of the glyph tools). Uses
// sfnt/, geometry/ and outline/.
#pragma once

#include "autohintint.h"
#include "stemfind.h"
#include "t1hints.h"
#include "ttautoh.h"
#include "ttautohglyf.h"
#include "ttfuncautoh.h"
#include "ttinstrautoh.h"
