// Path construction: the operators that build the current path of the
// graphics state in device space (every point goes through the CTM when it
// is stored; the state keeps the current point in user and in device
// space), the current point, reversepath, and the clipping operators, which
// only keep copies of paths. One PS_Path record per subpath: moveto and
// rmoveto open one, closepath ends its subpath with a segment back to the
// start and opens the next record there. flattenpath and strokepath leave
// the path as it is. A current point without a path (as restore leaves it)
// starts a new subpath there for lineto, rlineto, curveto, rcurveto and
// arcto.
#pragma once

#include "ps_item.h"

// The steps the path operators and the charstring interpreter share, for
// user-space points of the current graphics state: a new subpath; a line and
// a curve appended (a current point without a subpath starts one there);
// a subpath to append to. False when the budget refused a record.
// A moveto (Merge: one right after a moveto replaces its point, as the
// operator does; a charstring's keeps every move for the flex mechanism,
// which takes each rmoveto's subpath away again).
bool PS_Path_Move_To(PS_Environment *Environment, float X, float Y, bool Merge = true);
bool PS_Path_Line_To(PS_Environment *Environment, float X, float Y);
bool PS_Path_Curve_To(PS_Environment *Environment, float X1, float Y1, float X2, float Y2, float X3, float Y3);
bool PS_Path_Have_Record(PS_Environment *Environment);

// moveto, rmoveto, lineto, rlineto, curveto and rcurveto with their
// numbers given by value (the executor's numbers not yet on the operand
// stack): the count of numbers the operator takes (0 for any other
// operator item, or one run by a native procedure), and the operator's work
// on them. PS_Path_Values does nothing and gives false where the operator
// would do anything but take the numbers and build the path (no graphics
// state, no current point); true when done, Error then null or the
// "VMerror" of a refused record (the operator would have put its operands
// back).
int32_t PS_Path_Value_Count(const PS_Item *OpCode_Item);
bool PS_Path_Values(PS_Environment *Environment, const PS_Item *OpCode_Item, float *Values, PS_Item *&Error);

PS_Item *PS_Function_newpath(PS_Environment *Environment);
PS_Item *PS_Function_currentpoint(PS_Environment *Environment);
PS_Item *PS_Function_moveto(PS_Environment *Environment);
PS_Item *PS_Function_rmoveto(PS_Environment *Environment);
PS_Item *PS_Function_lineto(PS_Environment *Environment);
PS_Item *PS_Function_rlineto(PS_Environment *Environment);
PS_Item *PS_Function_curveto(PS_Environment *Environment);
PS_Item *PS_Function_rcurveto(PS_Environment *Environment);
PS_Item *PS_Function_closepath(PS_Environment *Environment);
PS_Item *PS_Function_arc(PS_Environment *Environment);
PS_Item *PS_Function_arcn(PS_Environment *Environment);
PS_Item *PS_Function_arcto(PS_Environment *Environment);
PS_Item *PS_Function_reversepath(PS_Environment *Environment);
PS_Item *PS_Function_flattenpath(PS_Environment *Environment);
PS_Item *PS_Function_strokepath(PS_Environment *Environment);
PS_Item *PS_Function_clip(PS_Environment *Environment);
PS_Item *PS_Function_eoclip(PS_Environment *Environment);
PS_Item *PS_Function_initclip(PS_Environment *Environment);
PS_Item *PS_Function_clippath(PS_Environment *Environment);
// charpath: show with fill doing nothing, so the outlines stay in the path.
PS_Item *PS_Function_charpath(PS_Environment *Environment);
