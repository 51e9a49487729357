// Fuzz target "ps": the byte readers of the PostScript interpreter. Byte 0
// picks (% 4) what the rest is: 0 a program run as a file image (container
// rules, scanner, executor, DSC comments), 1 a file read through the
// container loader character by character, 2 a file whose first line ends
// before eexec (both eexec forms, told by the data), 3 one DSC comment line.
// Every input runs in a fresh interpreter with small budgets, in import mode
// for a file that does not exist, so no file is ever opened.
#include <cstdint>
#include <cstring>

#include "ps_dsc.h"
#include "ps_exec.h"
#include "ps_file.h"
#include "ps_init.h"
#include "ps_stack.h"
#include "util_out.h"

namespace {

void silent(void *, const char *) {}

const uint8_t *lineData;
size_t lineSize, lineAt;
int lineChar(PS_Environment *) { return lineAt < lineSize ? lineData[lineAt++] : PS_End_Of_Input; }

PS_Item *memoryFile(PS_Environment *E, const uint8_t *Data, size_t Size)
{
    PS_Input_Stream *s = PS_Image_From_Bytes(E, Data, static_cast<int64_t>(Size));
    return s ? PS_Create_Memory_File_Item(E, s, Varying("fuzz")) : nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > (1u << 20))
        return 0;
    UtilOutputSink old = utilSetOutputSink({silent, nullptr});
    PS_Environment *e = nullptr;
    PS_Init(e, Varying("/nonexistent-velmo-fuzz/PS_SETUP.PS"), Varying(""));
    if (e) {
        e->Budget.VM_Limit = e->Budget.VM_Used + 16 * 1024 * 1024;
        e->Budget.Operation_Limit = 200000;
        PS_Set_Import_File(e, Varying("/nonexistent-velmo-fuzz/import.eps"));
        const uint8_t *rest = data + 1;
        size_t n = size - 1;
        switch (data[0] % 4) {
        case 0: {
            PS_Item *f = memoryFile(e, rest, n);
            if (f && PS_Push_Exec(e, f))
                PS_Execute(e);
            else
                PS_Discard_Item(e, f);
            break;
        }
        case 1:
        case 2: {
            PS_Item *f = memoryFile(e, rest, n);
            if (f) {
                PS_Access_Item(f);
                int c;
                if (data[0] % 4 == 2) {
                    while ((c = PS_Get_Next_Char(e, f)) != PS_End_Of_Input && c != 13) {
                    }
                    PS_Start_Eexec(f);
                }
                for (int guard = 0; guard < (1 << 21) && (c = PS_Get_Next_Char(e, f)) != PS_End_Of_Input; guard++) {
                }
                PS_Deaccess_Item(e, f);
            }
            break;
        }
        default: {
            lineData = rest;
            lineSize = n;
            lineAt = 0;
            int ch = lineChar(e);
            PS_Item *err = PS_EPS_Comments(e, ch, lineChar);
            PS_Deaccess_Item(e, err);
            break;
        }
        }
        PS_Reset(e);
        PS_Delete(e);
    }
    utilSetOutputSink(old);
    return 0;
}
