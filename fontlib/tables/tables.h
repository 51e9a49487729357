// The table codecs other than the layout tables: the room's entry header.
//
// Files: `ttei<tbl>` reads a table's bytes into its model, `ttie<tbl>` writes
// the model back, `ttfi<tbl>` releases it, declared in `tt<tbl>.h` (head,
// hhea, maxp, OS/2, post, name, cmap, glyf and loca, kern, hmtx, vmtx, VORG,
// gasp, cvt, LTSH, hdmx, VDMX, EBLC, COLR, CPAL and the AAT tables);
// `ttcmap` `ttglyphcode` `ttindexarray` (cmap helpers), `ttglyf` (glyf
// outlines), `ttglyfgvar` ('gvar' beside a 'glyf' written anew), `ttos2bits` `os2check` `ttcodepage` (OS/2 bits and checks),
// `ttpostcs` `ttpostidx` (post names and the CFF charsets), `ttgeticode`
// (TrueType instructions), `ttlistinfo.h` (counted lists of the models),
// `ucl` (code lists), `sprachen` (languages and character sets),
// `fondtnaming` (Macintosh, PostScript and file names). Uses sfnt/, text/
// and the generated tables of generated/.
#pragma once

#include "fondtnaming.h"
#include "os2check.h"
#include "sprachen.h"
#include "ttaat.h"
#include "ttcmap.h"
#include "ttcolr.h"
#include "ttcpal.h"
#include "ttdevice.h"
#include "tteblc.h"
#include "ttgeticode.h"
#include "ttglyf.h"
#include "ttglyfgvar.h"
#include "tthead.h"
#include "tthhea.h"
#include "ttindexarray.h"
#include "ttkern.h"
#include "ttmaxp.h"
#include "ttmetrics.h"
#include "ttname.h"
#include "ttos2.h"
#include "ttpost.h"
#include "ucl.h"
