// Diagnostic dumps.
#include "ps_dump.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "ps_dispatch.h"
#include "ps_file.h"
#include "ps_gstate.h"
#include "tgf_bnds.h"
#include "tgf_dump.h"
#include "util_out.h"
#include "vm_util.h"

const char *const PS_Item_Type_NAMES[14] = {
    "PS_TYPE_INTEGER", "PS_TYPE_REAL", "PS_TYPE_BOOLEAN", "PS_TYPE_ARRAY", "PS_TYPE_STRING",
    "PS_TYPE_NAME",    "PS_TYPE_DICT", "PS_TYPE_OpCode",  "PS_TYPE_FILE",  "PS_TYPE_MARK",
    "PS_TYPE_NULL",    "PS_TYPE_SAVE", "PS_TYPE_STACK",   "PS_TYPE_PROC",
};

namespace {

void field(int32_t Offset, const std::string &Text)
{
    int w = Offset > 0 && Offset < 1000 ? static_cast<int>(Offset) : 0;
    utilOutput("%*s", w, Text.c_str());
}

// A float as a stream writes it by default (six significant digits).
std::string number(double V)
{
    std::ostringstream s;
    s << static_cast<float>(V);
    return s.str();
}

const char *typeName(PS_Item_Type Type)
{
    int t = static_cast<uint16_t>(Type);
    if (t <= 0)
        return "PS_TYPE_?";
    int index = static_cast<int>(std::lround(std::log2(static_cast<double>(t))));
    return index >= 0 && index < 14 ? PS_Item_Type_NAMES[index] : "PS_TYPE_?";
}

} // namespace

void PS_Dump_Item(PS_Item *Item, int32_t Offset)
{
    (void)Item;
    (void)Offset;
}

void Write_Char(char Ch, int &J)
{
    J += 1;
    if (J > 80) {
        utilOutputText("\n");
        J = 1;
    }
    char s[2] = {Ch, 0};
    if (Ch)
        utilOutputText(s);
    else
        utilOutput("%c", 0);
}

void PS_Dump_Buffer(const Varying &Buffer)
{
    int32_t n = Buffer.Length();
    if (n == 0) {
        utilOutputText("L\xe4nge 0 --> NIL\n");
        return;
    }
    const char *b = Buffer.Body();
    int32_t last = n - 1;
    while (last >= 0 && (b[last] == ' ' || b[last] == 0))
        last--;
    int j = 15;
    for (int32_t i = 0; i <= last; i++) {
        signed char c = static_cast<signed char>(b[i]);
        if (c >= 32 && c <= 126) {
            Write_Char(c, j);
        } else {
            char t[8];
            std::snprintf(t, sizeof t, "<%d>", static_cast<int>(c));
            for (char *p = t; *p; p++)
                Write_Char(*p, j);
        }
    }
}

void PS_Dump_String(PS_Item *Item)
{
    if (!Item || Item->Item_Type != PS_TYPE_STRING || !Item->UU.String_Val)
        return;
    PS_String *s = Item->UU.String_Val;
    utilOutput(" (%d,%d) ", static_cast<int>(s->Length), s->Body ? static_cast<int>(s->Body->Ref_Count) : 0);
    if (s->Body && s->Body->Varying_String.Length())
        PS_Dump_Buffer(PS_Get_String_Value(Item));
    else
        utilOutputText(" <NIL>");
    utilOutputText("\n");
}

void PS_Dump_Items(PS_Item *Item, int32_t Offset)
{
    if (!Item) {
        utilOutputText("<NIL>\n");
        return;
    }
    field(Offset, "[");
    static const char *access[] = {"u,", "r,", "e,", "n,"};
    utilOutput("%s%s%d](%s)", Item->Attribute == PS_Attr_Executable ? "E," : "L,",
               access[static_cast<unsigned>(Item->Access) & 3], static_cast<int>(Item->Ref_Count),
               typeName(Item->Item_Type));
    switch (Item->Item_Type) {
    case PS_TYPE_INTEGER:
        utilOutput("%d", static_cast<int>(Item->UU.Integer_Val));
        break;
    case PS_TYPE_REAL:
        utilOutputText(number(Item->UU.Real_Val).c_str());
        break;
    case PS_TYPE_BOOLEAN:
        utilOutputText(Item->UU.Boolean_Val ? " TRUE" : "FALSE");
        break;
    case PS_TYPE_ARRAY:
        PS_Dump_Array(Item, Offset + 1);
        break;
    case PS_TYPE_STRING:
        PS_Dump_String(Item);
        break;
    case PS_TYPE_NAME:
        if (Item->UU.Name_Val)
            PS_Dump_Buffer(Item->UU.Name_Val->Body);
        break;
    case PS_TYPE_DICT:
        PS_Dump_Dict(Item, Offset + 1);
        break;
    case PS_TYPE_OpCode: {
        int32_t op = Item->UU.U9.OpCode_Val;
        utilOutputText(op >= 0 && op < PS_OpCode_Count ? PS_OpCode_NAMES[op] : "");
        break;
    }
    case PS_TYPE_FILE:
        if (Item->UU.PS_File_Val)
            PS_Dump_Buffer(Item->UU.PS_File_Val->File_Name);
        break;
    case PS_TYPE_MARK:
        utilOutputText("<MARK>");
        break;
    case PS_TYPE_NULL:
        utilOutputText("<NULL>");
        break;
    case PS_TYPE_SAVE:
        utilOutputText("<SAVE>");
        break;
    case PS_TYPE_PROC:
        utilOutputText("<PROC>");
        break;
    case PS_TYPE_STACK:
        utilOutputText("\n");
        PS_Dump_Stack(Item, Offset + 1);
        break;
    default:
        break;
    }
    utilOutputText("\n");
}

void PS_Dump_Stack(PS_Item *Stack, int32_t Offset)
{
    if (!Stack || Stack->Item_Type != PS_TYPE_STACK || !Stack->UU.Stack_Val)
        return;
    PS_Stack *s = Stack->UU.Stack_Val;
    for (int32_t i = 0; i < s->Max_Length; i++) {
        if (!s->Stack_Value[i])
            continue;
        field(Offset, std::to_string(i));
        PS_Dump_Item(s->Stack_Value[i], Offset);
    }
}

void PS_Dump_Dict(PS_Item *Dict, int32_t Offset)
{
    if (!Dict || Dict->Item_Type != PS_TYPE_DICT || !Dict->UU.Dict_Val)
        return;
    PS_Dict *d = Dict->UU.Dict_Val;
    for (int32_t i = 0; i < d->Max_Length; i++) {
        if (!d->Dict_Name[i])
            continue;
        field(Offset, std::to_string(i));
        PS_Dump_Item(d->Dict_Name[i], Offset);
        field(Offset, " ");
        PS_Dump_Item(d->Dict_Value[i], Offset);
    }
}

void PS_Dump_Array(PS_Item *Item, int32_t Offset)
{
    if (!Item || Item->Item_Type != PS_TYPE_ARRAY || !Item->UU.Array_Val)
        return;
    field(Offset, "(Addr :");
    utilOutput("%p\n", static_cast<void *>(Item));
    for (int32_t n = 1; n <= PS_Array_Length(Item); n++) {
        field(Offset, std::to_string(n));
        PS_Item **slot = PS_Array_Slot(Item, n - 1);
        PS_Dump_Item(slot ? *slot : nullptr, Offset);
    }
}

void PS_Dump_Path(PS_Path *PS_Path_)
{
    for (PS_Path *p = PS_Path_; p; p = p->Link)
        for (PS_Segment *s = p->Contour; s; s = s->Link) {
            std::string line;
            switch (s->Segment_Type) {
            case PS_Move_Segment:
                line = "moveto       " + number(s->Xm) + " " + number(s->Ym);
                break;
            case PS_Line_Segment:
                line = "lineto       " + number(s->UU.U4.Xl) + " " + number(s->UU.U4.Yl);
                break;
            case PS_Curve_Segment: {
                auto &u = s->UU.U3;
                line = "curveto      " + number(s->Xm) + " " + number(s->Ym) + " " + number(u.X1) + " " +
                       number(u.Y1) + " " + number(u.X2) + " " + number(u.Y2) + " " + number(u.X3) + " " +
                       number(u.Y3);
                break;
            }
            case PS_Arc_Segment: {
                auto &u = s->UU.U0;
                line = "arc          Xa " + number(u.Xa) + " Ya " + number(u.Ya) + " R1 " + number(u.R1) + " R2 " +
                       number(u.R2) + " R3 " + number(u.R3) + " R4 " + number(u.R4) + " P1 " + number(u.Phi1) +
                       " P2 " + number(u.Phi2) + " O  " + (u.CCW ? " TRUE" : "FALSE");
                break;
            }
            case PS_Closepath_Segment:
                line = "closepath";
                break;
            default:
                continue;
            }
            utilOutputText((line + "\n").c_str());
        }
}

PS_Item *PS_Dump_Environment(PS_Environment *Environment)
{
    if (!Environment) {
        utilOutputText("Environment ist NIL NIL NIL NIL !!!!!!!\n");
        return nullptr;
    }
    const std::string sep = " " + std::string(61, '-') + "\n";
    struct Part {
        PS_Item *Item;
        const char *Heading;
    } parts[] = {{Environment->PS_Error_Dict, " Dump Error_Dict "},
                 {Environment->PS_System_Dict, " Dump System_Dict "},
                 {Environment->PS_User_Dict, " Dump User_Dict "},
                 {Environment->PS_Font_Dict, " Dump Font_Dict "},
                 {Environment->PS_Procset_Dict, " Dump Procset_Dict "},
                 {Environment->PS_Procset_Loaded_Dict, " Dump Procset_Loaded_Dict "},
                 {Environment->PS_Oper_Stack, " Dump Oper_Stack "},
                 {Environment->PS_Type1_BuildChar_Oper_Stack, " Dump Type1_BuildChar_Oper_Stack "},
                 {Environment->PS_Dict_Stack, " Dump Dict_Stack "},
                 {Environment->PS_Exec_Stack, " Dump Exec_Stack "},
                 {Environment->PS_Graphic_Stack, " Dump Graphic_Stack "},
                 {Environment->PS_GState, " Dump PS_GState "}};
    for (const Part &p : parts) {
        utilOutputText(sep.c_str());
        utilOutputText((std::string(p.Heading) + "\n").c_str());
        utilOutputText(sep.c_str());
        PS_Dump_Items(p.Item, 0);
        utilOutputText(sep.c_str());
        utilOutputText("\n\n");
    }
    return nullptr;
}

namespace {

// The statistics block of one collected outline (ISO 8859-1 texts).
void statistics(TGF_Signet *Signet)
{
    int32_t contours = 0, inner = 0, outer = 0, points = 0, corners = 0, curves = 0, tangents = 0;
    TGF_Statistics(Signet, contours, inner, outer, points, corners, curves, tangents);
    utilOutput("\nStatistik : \n"
               "Anzahl Konturen        : %d\n"
               "Anzahl \xe4u\xdf" "ere          : %d\n"
               "Anzahl Punkte          : %d\n"
               "Anzahl Eckpunkte       : %d\n"
               "Anzahl Kurvenpunkte    : %d\n"
               "Anzahl Tangentenpunkte : %d\n",
               static_cast<int>(contours), static_cast<int>(outer), static_cast<int>(points),
               static_cast<int>(corners), static_cast<int>(curves), static_cast<int>(tangents));
}

} // namespace

PS_Item *PS_Pathdump(PS_Environment *Environment)
{
    if (!Environment)
        return nullptr;
    if (PS_Graphic_State *g = PS_Get_Current_GState(Environment))
        PS_Dump_Path(g->Path);
    for (TGF_Signet_Chain *c = Environment->Postscript_Color_Signs; c; c = c->Link)
        statistics(c->Signet);
    if (Environment->Postscript_Sign)
        statistics(Environment->Postscript_Sign);
    if (Environment->TGF_S) {
        TGF_Dump_Signet(Environment->TGF_S, true);
        statistics(Environment->TGF_S);
    }
    return nullptr;
}

PS_Item *PS_Show_Mem(PS_Environment *Environment)
{
    if (Environment)
        VM_Show_Memory_Size();
    return nullptr;
}
