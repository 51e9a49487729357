// Device, imaging and cache operators.
#include "ps_device.h"

#include <cstring>

#include "ps_control.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_gstate.h"
#include "ps_pathop.h"
#include "ps_stack.h"
#include "tgf_lczq.h"
#include "tgf_model.h"
#include "tgf_tran.h"
#include "util_out.h"

namespace {

constexpr PS_Item_Type_Set Number = PS_TYPE_INTEGER | PS_TYPE_REAL;

// Null means success to the caller, so an operator built on this does nothing and leaves the
// operand stack as it was.
PS_Item *nothing(PS_Environment *Environment, const char *Name)
{
    if (!Environment)
        utilOutput("(PS_Setup : %s) Environment NIL !!\n", Name);
    return nullptr;
}

// Shared by image and imagemask, which differ in the type of the third operand and in the notice.
// The types are listed from the top of the stack down: procedure, matrix, bits or polarity,
// height, width.
PS_Item *imageOp(PS_Environment *Environment, PS_Item_Type_Set Third, const char *Notice)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY, PS_TYPE_ARRAY, Third, PS_TYPE_INTEGER,
                                     PS_TYPE_INTEGER))
        return err;
    PS_Item *proc = PS_Pop_Oper(Environment);
    // An array that is not executable is data, not a procedure. Just this one operand has been
    // popped, so pushing it back restores the stack.
    if (proc->Attribute != PS_Attr_Executable)
        return PS_Fail_Push_Back(Environment, "typecheck", {proc});
    PS_Item *matrix = PS_Pop_Oper(Environment);
    PS_Item *bits = PS_Pop_Oper(Environment);
    PS_Item *height = PS_Pop_Oper(Environment);
    PS_Item *width = PS_Pop_Oper(Environment);
    utilOutputText(Notice);
    // Left out of what is collected: counted for the host to say so.
    Environment->PS_Images_Left_Out += 1;
    PS_Item *err = nullptr;
    // Mended: every row spends an operation, so a huge height ends with
    // "limitcheck" instead of running for ever.
    for (int32_t row = 0; row < height->UU.Integer_Val && !err && !Environment->PS_Aborting; row++) {
        err = PS_Run_Pass(Environment, proc, PS_Frame_Plain);
        // A pass that was cut short may have left no data, so nothing is popped after it.
        if (err || Environment->PS_Aborting || Environment->PS_Stop)
            break;
        PS_Item *data = PS_Pop_Oper(Environment);
        PS_Deaccess_Item(Environment, data);
    }
    // Reached on each way out of the loop, so the five operands are released after an error or a
    // stop as well.
    PS_Release_Items(Environment, {proc, matrix, bits, height, width});
    return err;
}

} // namespace

PS_Item *PS_Function_nulldevice(PS_Environment *Environment)
{
    if (PS_Graphic_State *g = PS_Get_Current_GState(Environment)) {
        // Both matrices are set together, because they have to stay inverse to each other.
        std::memcpy(g->CTM, MTH_3x3_Unit_Matrix, sizeof(MTH_3x3_Matrix));
        std::memcpy(g->CTM_Inverse, MTH_3x3_Unit_Matrix, sizeof(MTH_3x3_Matrix));
    }
    return nullptr;
}

PS_Item *PS_Function_showpage(PS_Environment *Environment)
{
    if (!Environment)
        return nothing(Environment, "showpage");
    // There is no page to put out; what remains of the operator is the reset of the graphics
    // state.
    return PS_Function_initgraphics(Environment);
}

PS_Item *PS_Function_copypage(PS_Environment *Environment) { return nothing(Environment, "copypage"); }
PS_Item *PS_Function_banddevice(PS_Environment *Environment) { return nothing(Environment, "banddevice"); }
PS_Item *PS_Function_framedevice(PS_Environment *Environment) { return nothing(Environment, "framedevice"); }
PS_Item *PS_Function_renderbands(PS_Environment *Environment) { return nothing(Environment, "renderbands"); }

PS_Item *PS_Function_erasepage(PS_Environment *Environment)
{
    if (!Environment)
        utilOutputText("(PS_Image_Operator PS_Function_erasepage) Envirnoment ist NIL\n");
    return nullptr;
}

PS_Item *PS_Function_image(PS_Environment *Environment)
{
    return imageOp(Environment, PS_TYPE_INTEGER, ">> PS_Op_image --> image-data ignored !!!\n");
}

PS_Item *PS_Function_imagemask(PS_Environment *Environment)
{
    return imageOp(Environment, PS_TYPE_BOOLEAN, ">>> PS_Op_imagemask --> imagemask-data ignored !!!\n");
}

PS_Item *PS_Function_stroke(PS_Environment *Environment) { return PS_Function_newpath(Environment); }
PS_Item *PS_Function_fill(PS_Environment *Environment) { return PS_Function_newpath(Environment); }
PS_Item *PS_Function_eofill(PS_Environment *Environment) { return PS_Function_newpath(Environment); }

PS_Item *PS_Function_cachestatus(PS_Environment *Environment)
{
    // Tested for all seven values beforehand, so that an overflow leaves no part of them on the
    // stack.
    if (PS_Oper_Room(Environment) < 7)
        return PS_Get_Error_Item(Environment, "stackoverflow");
    // Pushed in the order listed, which leaves 12500 on top. Each creation can still fail for want
    // of memory, hence the test on every push.
    for (int32_t v : {89572, 243216, 35, 242, 857, 3038, 12500})
        if (PS_Item *err = PS_Push_Oper_Checked(Environment, PS_Create_Integer_Item(Environment, v)))
            return err;
    return nullptr;
}

PS_Item *PS_Function_setcachedevice(PS_Environment *Environment)
{
    const PS_Item_Type_Set N = Number;
    if (PS_Item *err = PS_Type_Check(Environment, N, N, N, N, N, N))
        return err;
    // The last operand lies on top, so the array is filled from the back: for "wx wy llx lly urx
    // ury" the first pop stores ury at 5 and the last stores wx at 0. The type check has already
    // made sure that six numbers are there.
    for (int i = 5; i >= 0; i--) {
        PS_Item *it = PS_Pop_Oper(Environment);
        Environment->PS_Cache_Device[i] = PS_Get_Number(it);
        PS_Deaccess_Item(Environment, it);
    }
    return nullptr;
}

PS_Item *PS_Function_setcharwidth(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, Number, Number))
        return err;
    // Writes the two widths at 0 and 1 and leaves the box at 2 to 5 as an earlier setcachedevice
    // set it.
    for (int i = 1; i >= 0; i--) {
        PS_Item *it = PS_Pop_Oper(Environment);
        Environment->PS_Cache_Device[i] = PS_Get_Number(it);
        PS_Deaccess_Item(Environment, it);
    }
    return nullptr;
}

PS_Item *PS_Function_setcachelimit(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_INTEGER))
        return err;
    // The limit is consumed and has no effect.
    PS_Item *it = PS_Pop_Oper(Environment);
    PS_Deaccess_Item(Environment, it);
    return nullptr;
}

PS_Item *PS_Function_Library(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING, PS_TYPE_STRING))
        return err;
    PS_Item *signet = PS_Pop_Oper(Environment);
    PS_Item *library = PS_Pop_Oper(Environment);
    // Both strings must have text. They go back in the order they were pushed, with signet on top
    // again.
    if (PS_String_Length(signet) <= 0 || PS_String_Length(library) <= 0)
        return PS_Fail_Push_Back(Environment, "rangecheck", {library, signet});
    if (!Environment->Postscript_Sign) {
        utilOutputText(">>> Postscript Sign ist NIL\n");
    } else {
        TGF_Signet *sign = Environment->Postscript_Sign;
        if (sign->Contours && sign->Contours->Contour_Type == LC_Format) {
            TGF_Contour *lc = sign->Contours;
            // The new tree is built from the old one, so the old contours are disposed of after
            // the conversion.
            sign->Contours = TGF_LC_To_ZQ_Tree(sign, lc, 0.5f, 0.1f, 'A');
            TGF_Dispose_Tree(lc, sign->VM_Zone);
        }
        // With a side bearing of 50, a point at x 120 moves to 70.
        TGF_Signet_Translate(sign, -sign->X_Lsb, 0);
        TGF_Dispose_Sign(Environment->Postscript_Sign);
        // Cleared so that a further call finds no outline and prints the notice instead of using a
        // disposed one.
        Environment->Postscript_Sign = nullptr;
        TGF_Dispose_Sign_Chain(Environment->Postscript_Color_Signs, 0);
    }
    PS_Release_Items(Environment, {library, signet});
    return nullptr;
}
