// Fuzz target "ps": the byte readers of the PostScript interpreter. Byte 0
// picks (% 6) what the rest is: 0 a program run as a file image (container
// rules, scanner, executor, DSC comments), 1 a file read through the
// container loader character by character, 2 a file whose first line ends
// before eexec (both eexec forms, told by the data), 3 one DSC comment line,
// 4 a Type 1 font program: run, then every charstring of the font it
// defined run, every code shown and the font read into a typeface.
// 5 an EPS file imported into an outline (written to a temporary file: the
// import, an export of what it read and a second import of that).
// Every input runs in a fresh interpreter with small budgets, in import mode
// for a file that does not exist (the EPS import: for its own file only), so
// no other file is ever opened.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "epsmain.h"
#include "fuzz_scratch.h"
#include "rwbeps.h"

#include "ps_charstring.h"
#include "ps_dict.h"
#include "ps_dsc.h"
#include "ps_exec.h"
#include "ps_file.h"
#include "ps_init.h"
#include "ps_gstate.h"
#include "ps_stack.h"
#include "ps_t1font.h"
#include "util_out.h"

namespace {

void silent(void *, const char *) {}

const uint8_t *lineData;
size_t lineSize, lineAt;
int lineChar(PS_Environment *) { return lineAt < lineSize ? lineData[lineAt++] : PS_End_Of_Input; }

// The EPS import of the bytes, an export of the outline read and its import.
void importEps(const uint8_t *Data, size_t Size)
{
    // Removed with its files at the end (after a crash by the next run).
    const fuzzscratch::Folder folder("velmo-fuzz-eps");
    const std::string &dir = folder.path();
    if (dir.empty())
        return;
    const std::string in = dir + "/in.eps", out = dir + "/out.eps";
    FILE *f = std::fopen(in.c_str(), "wb");
    if (f) {
        const bool ok = std::fwrite(Data, 1, Size, f) == Size;
        if (std::fclose(f) == 0 && ok) {
            eps2be_set_budget(200000, 16 * 1024 * 1024);
            rwb_data *b = rwb_import_eps(in.c_str(), 15000);
            if (b && rwb_ista(b) == 0 && rwb_export_eps(b, "fuzz", "fuzz", out.c_str()) == 0) {
                rwb_data *again = rwb_import_eps(out.c_str(), 15000);
                rwb_free(&again);
            }
            rwb_free(&b);
            eps2be_set_budget(0, 0);
        }
    }
}

PS_Item *memoryFile(PS_Environment *E, const uint8_t *Data, size_t Size)
{
    PS_Input_Stream *s = PS_Image_From_Bytes(E, Data, static_cast<int64_t>(Size));
    return s ? PS_Create_Memory_File_Item(E, s, Varying("fuzz")) : nullptr;
}

// The font the program defined last: every charstring, every code shown,
// the font reading.
void runFont(PS_Environment *E)
{
    PS_Graphic_State *g = PS_Get_Current_GState(E);
    PS_Item *font = PS_Lookup_Dict_by_Name(E->PS_Font_Dict, E->PS_Fontname);
    if (!g || !font || font->Item_Type != PS_TYPE_DICT) {
        PS_Deaccess_Item(E, font);
        return;
    }
    PS_Deaccess_Item(E, g->Font);
    g->Font = font;
    PS_Item *chars = PS_Lookup_Dict_by_Name(font, Varying("CharStrings"));
    if (chars && chars->Item_Type == PS_TYPE_DICT) {
        PS_Dict *d = chars->UU.Dict_Val;
        for (int32_t i = 0; i < d->Max_Length && !E->PS_Aborting; i++)
            if (d->Dict_Value[i]) {
                PS_Item *proc = nullptr;
                PS_Execute_Charstring(E, d->Dict_Value[i], proc);
            }
    }
    PS_Deaccess_Item(E, chars);
    std::string all = "/s 256 string def 0 1 255 {s exch dup put} for 0 0 moveto s show s stringwidth pop pop "
                      "0 0 moveto s true charpath newpath";
    PS_Item *s = PS_Create_String_Const(E, Varying(all.c_str()));
    if (s) {
        s->Attribute = PS_Attr_Executable;
        if (PS_Push_Exec(E, s))
            PS_Execute(E);
        else
            PS_Discard_Item(E, s);
    }
    Varying name;
    TGF_Typeface *face = nullptr;
    NCS_Spacing_Column *spacing = nullptr;
    PS_Item *err = PS_Get_Type_1_Font_Font(E, name, Varying(), face, spacing, true);
    PS_Deaccess_Item(E, err);
    TGF_Dispose_Typeface(face);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > (1u << 20))
        return 0;
    UtilOutputSink old = utilSetOutputSink({silent, nullptr});
    if (data[0] % 6 == 5) {
        importEps(data + 1, size - 1);
        utilSetOutputSink(old);
        return 0;
    }
    PS_Environment *e = nullptr;
    PS_Init(e, Varying("/nonexistent-velmo-fuzz/PS_SETUP.PS"), Varying(""));
    if (e) {
        e->Budget.VM_Limit = e->Budget.VM_Used + 16 * 1024 * 1024;
        e->Budget.Operation_Limit = 200000;
        PS_Set_Import_File(e, Varying("/nonexistent-velmo-fuzz/import.eps"));
        const uint8_t *rest = data + 1;
        size_t n = size - 1;
        switch (data[0] % 6) {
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
                if (data[0] % 6 == 2) {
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
        case 4: {
            PS_Item *f = memoryFile(e, rest, n);
            if (f && PS_Push_Exec(e, f))
                PS_Execute(e);
            else
                PS_Discard_Item(e, f);
            if (!e->PS_Aborting)
                runFont(e);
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
