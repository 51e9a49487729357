// Benchmark: scanning and running a program of about 1 MB of numbers,
// names and procedures (stack and control operators, procedures defined in
// userdict and called, loops), through a file image as a document is run.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "benchtime.h"
#include "ps_dict.h"
#include "ps_exec.h"
#include "ps_file.h"
#include "ps_init.h"
#include "ps_stack.h"
#include "util_out.h"

using velmobench::best;
using velmobench::nowMs;

namespace {
void silent(void *, const char *) {}

// The text is run as a file, so the scanner builds the procedure and leaves it as the one operand,
// which is popped and returned. The caller owns that reference and must release it, as main does
// after defining swap3.
PS_Item *proc(PS_Environment *E, const char *Text)
{
    // A procedure made by scanning its text: "{...}" run leaves it on the stack.
    PS_Input_Stream *s = PS_Image_From_Bytes(E, reinterpret_cast<const unsigned char *>(Text), strlen(Text));
    PS_Push_Exec(E, PS_Create_Memory_File_Item(E, s, Varying("proc")));
    PS_Execute(E);
    return PS_Pop_Oper(E);
}
} // namespace

int main(int argc, char **argv)
{
    // Text that is not a number gives 0 from atoi and is raised to 1, so best() has at least one
    // time.
    int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::string program;
    // Each line must leave the operand stack as it found it, since the check after the run expects
    // 0 operands. For i = 5, "5 5.5 exch pop" leaves 5.5, then 1 and 2 join it; swap3 rolls the
    // three to 2 5.5 1 and back to 5.5 1 2, and three pops empty the stack.
    for (int i = 0; program.size() < 1000000; i++)
        program += std::to_string(i) + " " + std::to_string(i % 97) + ".5 exch pop /name" + std::to_string(i % 50) +
                   " pop 1 2 swap3 pop pop pop { 1 2 exch pop pop } exec true {7} if pop 3 { 1 pop } repeat (text" +
                   std::to_string(i % 13) + ") pop\n";
    UtilOutputSink old = utilSetOutputSink({silent, nullptr});
    std::vector<double> times;
    for (int r = 0; r < runs; r++) {
        // A new environment each round keeps definitions and stack contents from carrying over
        // into the next time.
        PS_Environment *e = nullptr;
        PS_Init(e, Varying("/nonexistent-velmo-bench/PS_SETUP.PS"), Varying(""));
        PS_Item *swap3 = proc(e, "{ 3 1 roll 3 -1 roll }");
        PS_Define_by_Name(e, e->PS_User_Dict, Varying("swap3"), swap3);
        PS_Deaccess_Item(e, swap3);
        double t0 = nowMs();
        PS_Input_Stream *s = PS_Image_From_Bytes(e, reinterpret_cast<const unsigned char *>(program.data()),
                                                 static_cast<int64_t>(program.size()));
        PS_Push_Exec(e, PS_Create_Memory_File_Item(e, s, Varying("bench")));
        PS_Execute(e);
        times.push_back(nowMs() - t0);
        if (PS_Stack_Length(e->PS_Oper_Stack) != 0 || e->PS_Last_Error.Length() || e->PS_Abort_Error.Length()) {
            utilSetOutputSink(old);
            const Varying &v = e->PS_Abort_Error.Length() ? e->PS_Abort_Error : e->PS_Last_Error;
            return velmobench::failed("the program left %d operands, error %s", PS_Stack_Length(e->PS_Oper_Stack),
                                      v.Length() ? v.Body() : "none");
        }
        PS_Delete(e);
    }
    utilSetOutputSink(old);
    // Bytes / 1000 / ms equals MB/s: 1,000,000 bytes in 50 ms give 20 MB/s.
    printf("psexec: %zu bytes, best of %d runs %.1f ms (%.1f MB/s)\n", program.size(), runs, best(times),
           program.size() / 1000.0 / best(times));
    return 0;
}
