// Ghostscript as the oracle of the PostScript interpreter's stack and
// control operators. A program runs in both as "{ program } stopped"; each
// side writes its operand stack bottom-up in one canonical form (integers,
// reals as cvs writes them, (strings), /literal and executable names,
// [arrays] and {procedures}, mark, null, -dict-, --operator--) and, when the
// program stopped on an error, " !" and the error's name. Ghostscript's
// answers are kept in the build folder like the other tools' output.
#pragma once

#include <string>
#include <vector>

struct PS_Item;
struct PS_Environment;

namespace velmotest {

// Ghostscript's result for a program (gs -q -dNODISPLAY -dSAFER -dBATCH);
// false when Ghostscript is not installed or fails. Ghostscript may read
// the files named in Reads (and no others); a change of one of them
// runs it again.
bool gsResult(const std::string &Program, std::string *Result, const std::vector<std::string> &Reads = {});
// What Ghostscript writes on standard output while it runs
// "{ program } stopped pop flush".
bool gsOutput(const std::string &Program, std::string *Output);
// gsResult and gsOutput of many programs in one Ghostscript run (a start of
// Ghostscript costs about 0.4 s): each program runs between save and
// restore, its operand and dictionary stacks emptied and its error state
// reset after it, so that each finds the state a run of its own starts
// with. One answer per program, in order; false when Ghostscript is not
// installed or does not reach the end of every program.
bool gsResults(const std::vector<std::string> &Programs, std::vector<std::string> *Results,
               const std::vector<std::string> &Reads = {});
bool gsOutputs(const std::vector<std::string> &Programs, std::vector<std::string> *Outputs);
// One item of our interpreter in the canonical form (also the interpreter's
// own stacks, files, save objects and procedure marks, which Ghostscript
// never prints here); arrays nested deeper than 100 levels end in "...".
std::string psCanonical(PS_Item *Item, int Depth = 0);
// Our interpreter's result for a program, in a fresh environment.
std::string psResult(const std::string &Program);
// What our interpreter writes through the output sink while it runs
// "{ program } stopped pop", in a fresh environment.
std::string psOutput(const std::string &Program);
// A file of the given bytes under the build folder's cache, kept in place
// (and its time) while the bytes stay the same, so that Ghostscript's
// answers about it stay cached; its full name.
std::string psOracleFile(const std::string &Name, const std::string &Bytes);

} // namespace velmotest
