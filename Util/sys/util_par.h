// The file-name rule: a name may give only some of directory, name and
// extension; the missing parts come from default names and finally from the
// working directory. A directory part always ends with "/". Also the
// wildcard matcher ("%" one character, "*" any run).
#pragma once

#include <cstdint>

#include "varying.h"

// Directory up to and including the last "/" (empty without one), extension
// from the last "." after it (dot included; empty without one), name between.
void splitpath(const Varying &DName, Varying &Directory, Varying &Name, Varying &Extension);
// Result := working directory + "/", then each non-empty part of
// Default_Name_2, then of Default_Name_1, replaces the one held; returns 1.
int32_t Util_Parse(Varying &Result_Filename, const Varying &Default_Name_1, const Varying &Default_Name_2);
// File_Name completed from Default_Name_1 completed from Default_Name_2,
// reduced to the parts of Mask: 4 directory, 8 name, 16 extension; returns 1.
int32_t Util_Parse_2(Varying &Result, const Varying &File_Name, const Varying &Default_Name_1,
                     const Varying &Default_Name_2, int32_t Mask);

// 1 when the whole candidate matches the whole pattern, else 0. "%" matches
// any one character, "*" any run (also an empty one, at the end too), every
// other character itself, case-sensitively. Time is bounded by the product
// of the lengths: one backtrack point, the last "*".
int32_t STR_Match_Wild(const Varying &Candiate_String, const Varying &Pattern_String);
// Candidate bytes Cs..Cl-1 against pattern bytes Ps..Pl-1.
int32_t STR_Match_Wild(const char *C, int32_t Cs, int32_t Cl, const char *P, int32_t Ps, int32_t Pl);
