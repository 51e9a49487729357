// Outline geometry and the numeric routines: the room's entry header.
//
// Files: `mysrc/` (the numeric routines, translated Fortran: kernels,
// boolean engine, interpolation, contouring, improver, disconnection, record
// files; each header's head comment maps its files), `zq*` (outline
// geometry, display aids, details), `conic2bezier` `backtoqq` `deletepoints`
// `qqtozq` `findindexqq` `bbe*` (conversions between the outline kinds and
// the back-fit onto a Bezier outline), `inflections` `tanparac` `lgbkre`
// `lgeloc` `geoparams` (display aids, shapes, nearest points, moments),
// `zynguidelines` (guide lines), `*disconnector` `disconnect.h` (the
// disconnectors), `markpoints` (the improver's mark list; its driver is
// outline/'s `improver`). Uses sfnt/.
#pragma once

#include "backtoqq.h"
#include "bbe.h"
#include "conic2bezier.h"
#include "deletepoints.h"
#include "disconnect.h"
#include "markpoints.h"
#include "zqdetail.h"
#include "zqdisplay.h"
#include "zqgeometry.h"
#include "zynguidelines.h"
