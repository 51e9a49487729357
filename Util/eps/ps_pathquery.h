// Path queries: pathbbox, the box of the whole current path in user space
// (the four corners of its device-space box transformed back and bounded;
// curves by their control polygons, arcs by their extreme points), and
// pathforall, which walks the whole path in order and runs each procedure at
// once with its own operands (arcs as curveto pieces of at most 90 degrees;
// exit ends the walk). The move that closepath leaves at the start of the
// next record is reported only when the record goes on.
#pragma once

#include "ps_path.h"

// The sweep of an arc segment in degrees, from its start angle: towards
// increasing angles for a counterclockwise arc, the end angle raised by
// whole turns until it is not below the start (lowered for a clockwise one);
// at most one turn.
double PS_Arc_Sweep(const PS_Segment *Arc);
// The device point of an arc segment at an angle in degrees.
void PS_Arc_Point(const PS_Segment *Arc, double Degrees, double &X, double &Y);

PS_Item *PS_Function_pathbbox(PS_Environment *Environment);
PS_Item *PS_Function_pathforall(PS_Environment *Environment);
