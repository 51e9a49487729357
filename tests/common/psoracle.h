// Ghostscript as the oracle of the PostScript interpreter's stack and
// control operators. A program runs in both as "{ program } stopped"; each
// side writes its operand stack bottom-up in one canonical form (integers,
// reals as cvs writes them, (strings), /literal and executable names,
// [arrays] and {procedures}, mark, null, -dict-, --operator--) and, when the
// program stopped on an error, " !" and the error's name. Ghostscript's
// answers are kept in the build folder like the other tools' output.
#pragma once

#include <string>

struct PS_Item;
struct PS_Environment;

namespace velmotest {

// Ghostscript's result for a program (gs -q -dNODISPLAY -dSAFER -dBATCH);
// false when Ghostscript is not installed or fails.
bool gsResult(const std::string &Program, std::string *Result);
// One item of our interpreter in the canonical form (also the interpreter's
// own stacks, files, save objects and procedure marks, which Ghostscript
// never prints here); arrays nested deeper than 100 levels end in "...".
std::string psCanonical(PS_Item *Item, int Depth = 0);
// Our interpreter's result for a program, in a fresh environment.
std::string psResult(const std::string &Program);

} // namespace velmotest
