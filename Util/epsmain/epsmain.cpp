// The EPS import driver.
#include "epsmain.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "lib_input.h"
#include "ps_dict.h"
#include "ps_dispatch.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_file.h"
#include "ps_init.h"
#include "ps_region.h"
#include "ps_stack.h"
#include "ps_to_be.h"
#include "tgf_bnds.h"
#include "util_out.h"
#include "util_par.h"

char HomeDirectory[1024] = "";

namespace {

constexpr int32_t Work_Points = 30000;
// The largest coordinate (points) the outline store takes at some scale.
constexpr float Most_Coordinate = 1e30f / 35.27778f;
constexpr int32_t Level_Contours = 5000;

PS_Environment *Environment = nullptr;
std::string Error_Name, Error_Command;
int32_t Error_Line = 0, Error_Column = 0;
int64_t Operation_Budget = 0, VM_Budget = 0;
int64_t Operations_Spent = 0;
// The last import was stopped by its operation budget, of so many.
bool Budget_Spent = false;
int64_t Budget_Limit = 0;
bool (*Poll)(void *) = nullptr;
void *Poll_Context = nullptr;
std::string Missing_Fonts;
std::string Warnings;

struct Work {
    float *Header;
    int16_t *K;
    float *X, *Y;
};

int16_t label(ZQ_Type K)
{
    switch (K) {
    case Start_Point:
        return 12;
    case Corner_Point:
        return 13;
    case Curve_Point:
        return 14;
    case Tangent_Point:
        return 15;
    default:
        return 0;
    }
}

// Twice the signed area of a contour's polygon (its controls included):
// above 0 when it runs counter-clockwise.
double signedArea(const TGF_Contour *Contour)
{
    const int32_t n = Contour->UU.ZQ_Data ? Contour->N : 0;
    double a = 0;
    for (int32_t i = 0; i < n; i++) {
        const ZQ_Format_Point &p = Contour->UU.ZQ_Data[i], &q = Contour->UU.ZQ_Data[(i + 1) % n];
        a += static_cast<double>(p.X) * q.Y - static_cast<double>(q.X) * p.Y;
    }
    return a;
}

// The points of one contour appended to the work arrays, in reverse when
// Reverse is set (the start point stays the start; a closing copy of it
// stays last); 1 when they would bring the total to the work arrays' size.
int32_t AddZQPoint(Work &W, TGF_Contour *Contour, bool Reverse = false)
{
    const int32_t n = Contour->UU.ZQ_Data ? Contour->N : 0;
    const int32_t at = static_cast<int32_t>(W.Header[7]);
    if (static_cast<int64_t>(at) + n >= Work_Points)
        return 1;
    const ZQ_Format_Point *d = Contour->UU.ZQ_Data;
    const bool closed = n >= 2 && d[n - 1].X == d[0].X && d[n - 1].Y == d[0].Y;
    for (int32_t i = 0; i < n; i++) {
        const ZQ_Format_Point &p = d[Reverse ? n - 1 - i : i];
        int16_t l = label(p.K);
        if (Reverse && i == 0)
            l = label(Start_Point);
        else if (Reverse && i == n - 1)
            l = closed ? label(d[n - 1].K) : label(Corner_Point);
        // A point of no kind is left out as a zero entry (the work arrays
        // are not cleared beforehand).
        W.K[at + i] = l;
        W.X[at + i] = l ? p.X : 0.0f;
        W.Y[at + i] = l ? p.Y : 0.0f;
    }
    W.Header[7] = static_cast<float>(at + n);
    W.Header[1] += static_cast<float>(2 * n + 6);
    W.Header[18] += 6;
    return 0;
}

// A forest in pre-order (a contour, what is nested in it, its next sibling);
// 1 at a limit. The walk keeps its own stack: the depth is the file's.
// Every outermost contour comes out counter-clockwise, what is nested in it
// turned with it, so that holes (contours against their parent's way)
// stay holes.
int32_t AddContourTree(Work &W, TGF_Contour *Contour)
{
    bool turn = false;
    struct Level {
        TGF_Contour *At;
        int32_t Count;
    };
    std::vector<Level> levels;
    levels.push_back({Contour, 0});
    while (!levels.empty()) {
        TGF_Contour *c = levels.back().At;
        if (!c) {
            levels.pop_back();
            if (levels.empty())
                break;
            Level &parent = levels.back();
            if (++parent.Count >= Level_Contours)
                return 1;
            parent.At = parent.At->Next_Contour[1];
            continue;
        }
        if (levels.size() == 1)
            turn = signedArea(c) < 0;
        if (AddZQPoint(W, c, turn))
            return 1;
        levels.push_back({c->Next_Contour[0], 0});
    }
    return 0;
}

int32_t ConvertEPStoBE(Work &W)
{
    for (TGF_Signet_Chain *c = Environment->Postscript_Color_Signs; c; c = c->Link)
        if (c->Signet && AddContourTree(W, c->Signet->Contours))
            return 1;
    return 0;
}

void disposeSignets()
{
    TGF_Dispose_Sign(Environment->Postscript_Sign);
    TGF_Dispose_Sign_Chain(Environment->Postscript_Color_Signs, 0);
}

bool readable(const Varying &Name)
{
    FILE *f = Name.Length() ? LIB_Input_Fopen(Name.Body(), LIB_INPUT_NO_LIMIT, nullptr, "rb") : nullptr;
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

// The error handler of an import: an error the program does not catch
// ends the run (the file is damaged or hostile; nothing it painted is used).
bool Uncaught = false;
bool Level2 = false; // the error was "<<" or ">>"
PS_Item *stopOnError(PS_Environment *E)
{
    Uncaught = true;
    Level2 = E->PS_Level2_Syntax;
    // A token the file cut off has no command: its place is the token's.
    PS_Item *top = E->PS_Cut_Line > 0 ? nullptr : PS_Get_Oper(E, 1);
    Varying command(top && top->Item_Type == PS_TYPE_NAME && top->UU.Name_Val ? top->UU.Name_Val->Body
                    : top && top->Item_Type == PS_TYPE_OpCode ? Varying(PS_OpCode_Error_Name(top->UU.U9.OpCode_Val))
                                                              : Varying("-"));
    Varying name(E->PS_Error_Name);
    PS_Stop_Run(E, name.Body(), command);
    return nullptr;
}

void installErrorHandlers()
{
    for (int i = 0; i < PS_Error_Name_Count; i++) {
        PS_Item *op = PS_Create_OpCode_Item(Environment, PS_Op_User_Defined);
        if (!op)
            continue;
        op->UU.U9.Proc_Entry = stopOnError;
        PS_Item *err = PS_Define_by_Name(Environment, Environment->PS_Error_Dict, Varying(PS_Error_Names[i]), op);
        PS_Deaccess_Item(Environment, err);
    }
}

// Whether the colours' contours enclose any area (more than a millionth of
// their extent's square): hairlines and open paths of width 0 do not. (The
// contours' areas added until they pass it.)
bool enclosesArea(const TGF_Bounds &B)
{
    double area = 0;
    std::vector<TGF_Contour *> all;
    for (TGF_Signet_Chain *c = Environment->Postscript_Color_Signs; c; c = c->Link)
        if (c->Signet)
            PS_Region_Collect(c->Signet->Contours, all);
    const double span = static_cast<double>(B.X_Max - B.X_Min) + static_cast<double>(B.Y_Max - B.Y_Min);
    const double least = 1e-6 * span * span;
    for (TGF_Contour *c : all) {
        area += std::fabs(PS_Region_Area(c));
        if (area > least)
            return true;
    }
    return false;
}

std::string text(const Varying &V) { return V.Length() ? std::string(V.Body(), static_cast<size_t>(V.Length())) : ""; }

} // namespace

void SetDefaultZQHeader(float *pHeader)
{
    if (!pHeader)
        return;
    pHeader[1] = 21;
    pHeader[2] = 3;
    pHeader[3] = 32000;
    pHeader[4] = 0;
    pHeader[5] = 12;
    pHeader[6] = 1;
    pHeader[7] = 0;
    pHeader[16] = 1;
    pHeader[18] = 2;
}

void Read_Postscript_Data(const char *pFileName)
{
    if (!Environment)
        return;
    disposeSignets();
    Varying completed;
    Util_Parse(completed, Varying(pFileName ? pFileName : ""), Varying(""));
    Varying command("/tmpuser 200 dict def tmpuser begin (");
    for (int32_t i = 1; i <= completed.Length(); i++) {
        const char ch = *completed[i];
        if (ch == '\\' || ch == '(' || ch == ')')
            command += '\\';
        command += ch;
    }
    command += Varying(") run end");
    PS_Item *program = PS_Create_String_Const(Environment, command);
    if (program) {
        program->Attribute = PS_Attr_Executable;
        if (PS_Push_Exec(Environment, program))
            PS_Execute(Environment);
        else
            PS_Discard_Item(Environment, program);
    }
}

int32_t eps2be_test(const char *pFileName, float *pHeader, int16_t *k, float *x, float *y, int32_t lkxy)
{
    Error_Name.clear();
    Error_Command.clear();
    Error_Line = Error_Column = 0;
    Level2 = false;
    Missing_Fonts.clear();
    Warnings.clear();
    Operations_Spent = 0;
    Budget_Spent = false;
    // Not cleared: every entry up to the point count is written, and
    // clearing the 300 KB cost a small file's import an eighth of its time.
    int16_t *wk = new (std::nothrow) int16_t[Work_Points];
    float *wx = new (std::nothrow) float[Work_Points];
    float *wy = new (std::nothrow) float[Work_Points];
    if (!wk || !wx || !wy || !pHeader) {
        delete[] wk;
        delete[] wx;
        delete[] wy;
        utilOutput("Returning Converter status of %d\n", EPS2BE_FAILED);
        return EPS2BE_FAILED;
    }
    SetDefaultZQHeader(pHeader);
    Work w{pHeader, wk, wx, wy};
    int32_t status = EPS2BE_OK;
    Varying completed;
    Util_Parse(completed, Varying(pFileName ? pFileName : ""), Varying(""));
    if (!pFileName || !readable(completed)) {
        status = EPS2BE_UNREADABLE;
    } else {
        // No setup file: it would come from wherever the program was started.
        PS_Init(Environment, Varying(""), Varying(HomeDirectory));
        if (!Environment)
            status = EPS2BE_FAILED;
    }
    PS_Converter &converter = PS_BE_Converter();
    if (status == EPS2BE_OK) {
        PS_Set_Import_File(Environment, completed);
        // A font the file does not embed (no font folder is named) becomes
        // an empty one: its text is left out, the rest is imported.
        Environment->PS_Empty_Missing_Fonts = true;
        if (Operation_Budget > 0)
            Environment->Budget.Operation_Limit = Operation_Budget;
        if (VM_Budget > 0)
            Environment->Budget.VM_Limit = Environment->Budget.VM_Used + VM_Budget;
        Environment->Budget.Poll = Poll;
        Environment->Budget.Poll_Context = Poll_Context;
        PS_Converter_Set_Limit(converter, Work_Points - 1);
        Uncaught = false;
        installErrorHandlers();
        if (PS_Push_Dict(Environment, Environment->PS_System_Dict)) {
            const struct {
                const char *Name;
                PS_Function Hook;
            } hooks[] = {{"stroke", PS_To_BE_Color_Stroke_LW},
                         {"fill", PS_To_BE_Color_Fill},
                         {"eofill", PS_To_BE_Color_Eofill}};
            for (const auto &h : hooks) {
                PS_Item *err = PS_Redefine_Function(Environment, Varying(h.Name), h.Hook);
                PS_Deaccess_Item(Environment, err);
            }
            PS_Item *dict = PS_Pop_Dict(Environment);
            PS_Deaccess_Item(Environment, dict);
        }
        Read_Postscript_Data(completed.Body());
        Operations_Spent = Environment->Budget.Operations;
        Budget_Spent = Environment->PS_Budget_Spent;
        Budget_Limit = Environment->Budget.Operation_Limit;
        Environment->Budget.Poll = nullptr; // the run is over
        Missing_Fonts = text(Environment->PS_Missing_Fonts);
        // What was taken otherwise than painted.
        auto note = [](const std::string &What) { Warnings += (Warnings.empty() ? "" : "; ") + What; };
        if (const int32_t n = Environment->PS_Images_Left_Out)
            note("not everything was imported: " + std::to_string(n) + (n == 1 ? " image" : " images") +
                 " left out");
        if (const int32_t n = Environment->PS_Refused_Regions)
            note((n == 1 ? std::string("the region of one paint operation (") + Environment->PS_First_Refused_Region
                         : "the regions of " + std::to_string(n) + " paint operations (the first: " +
                               Environment->PS_First_Refused_Region) +
                 ") could not be built; " + (n == 1 ? "its subpaths are" : "their subpaths are") +
                 " imported as drawn");
        const bool limit = converter.Limit_Reached;
        // Vectors of absurd size met (their angles taken as none: points
        // merged that are none of a line): coordinates no outline holds.
        const bool absurd = converter.PS_Angle_Error;
        if (Environment->PS_Abort_Error == "interrupt") {
            status = EPS2BE_CANCELLED;
            Error_Name = "interrupt";
        } else if (!limit && Environment->PS_Abort_Error.Length() && !Uncaught &&
                   (Environment->PS_Abort_Error == "limitcheck" || Environment->PS_Abort_Error == "VMerror" ||
                    Environment->PS_Abort_Error == "invalidfileaccess")) {
            status = EPS2BE_STOPPED;
            Error_Name = text(Environment->PS_Abort_Error);
        } else if (!limit && (Environment->PS_Last_Error.Length() || Environment->PS_Abort_Error.Length())) {
            // An error no handler could be run for ends the run as one the
            // program did not catch.
            status = EPS2BE_PROGRAM_ERROR;
            Error_Name = text(Environment->PS_Last_Error.Length() ? Environment->PS_Last_Error
                                                                   : Environment->PS_Abort_Error);
        }
        if (status != EPS2BE_OK && status != EPS2BE_CANCELLED) {
            Error_Command = Environment->PS_Abort_Command;
            Error_Line = Environment->PS_Abort_Line;
            Error_Column = Environment->PS_Abort_Column;
        }
        PS_Reset(Environment);
        if (status == EPS2BE_OK) {
            // The colours' bounds as their regions stand (white paint may
            // have taken from them).
            for (TGF_Signet_Chain *c = Environment->Postscript_Color_Signs; c; c = c->Link)
                if (c->Signet)
                    TGF_MinMax_Signet_Contour_Tree(c->Signet, c->Signet->Contours);
            status = (ConvertEPStoBE(w) || limit) ? EPS2BE_LIMIT : EPS2BE_OK;
            // The extent of the colours that hold contours (white paint may
            // have emptied one).
            TGF_Bounds b;
            bool any = false;
            for (TGF_Signet_Chain *c = Environment->Postscript_Color_Signs; c; c = c->Link) {
                if (!c->Signet || !c->Signet->Contours)
                    continue;
                if (any)
                    TGF_MinMax_Bounds_Bounds(b, b, c->Signet->Bounds);
                else
                    b = c->Signet->Bounds;
                any = true;
            }
            if (!any)
                b.X_Min = b.X_Max = b.Y_Min = b.Y_Max = 0;
            const int32_t n = static_cast<int32_t>(pHeader[7]);
            // A scale or a point far enough out leaves infinite or undefined
            // coordinates: no outline can hold them.
            // So does one whose points the outline store cannot take in
            // hundredths of a millimetre (beyond 1e30 of them), whatever
            // the scale: the reason before any other.
            bool finite = n <= 0 || (std::isfinite(b.X_Min) && std::isfinite(b.X_Max) && std::isfinite(b.Y_Min) &&
                                     std::isfinite(b.Y_Max));
            for (int32_t i = 0; i < n && i < Work_Points && finite; i++)
                finite = std::fabs(wx[i]) <= Most_Coordinate && std::fabs(wy[i]) <= Most_Coordinate;
            if (!finite || (absurd && n > 0)) {
                status = EPS2BE_RANGE;
            } else if (n > 0 && !enclosesArea(b)) {
                status = EPS2BE_NO_AREA;
            } else if (n > lkxy || (n > 0 && (!k || !x || !y))) {
                status = EPS2BE_FAILED;
            } else {
                if (n > 0) {
                    std::memcpy(k, wk, sizeof(int16_t) * static_cast<size_t>(n));
                    std::memcpy(x, wx, sizeof(float) * static_cast<size_t>(n));
                    std::memcpy(y, wy, sizeof(float) * static_cast<size_t>(n));
                }
                pHeader[9] = b.X_Min;
                pHeader[10] = b.X_Max - b.X_Min;
                pHeader[11] = 0;
                pHeader[8] = pHeader[9] + pHeader[10] + pHeader[11];
                pHeader[12] = b.X_Min;
                pHeader[13] = b.X_Max;
                pHeader[14] = b.Y_Min;
                pHeader[15] = b.Y_Max;
            }
        }
        PS_Converter_Set_Limit(converter, 0);
    }
    if (Environment) {
        disposeSignets();
        PS_Delete(Environment);
    }
    delete[] wk;
    delete[] wx;
    delete[] wy;
    if (status != EPS2BE_OK)
        utilOutput("Returning Converter status of %d\n", status);
    return status;
}

void eps2be_set_poll(bool (*Procedure)(void *), void *Context)
{
    Poll = Procedure;
    Poll_Context = Context;
}

void eps2be_set_budget(int64_t Operation_Limit, int64_t VM_Limit)
{
    Operation_Budget = Operation_Limit;
    VM_Budget = VM_Limit;
}

const char *eps2be_error_name() { return Error_Name.c_str(); }
const char *eps2be_error_command() { return Error_Command.c_str(); }
int32_t eps2be_error_line() { return Error_Line; }
int32_t eps2be_error_column() { return Error_Column; }

bool eps2be_budget_spent() { return Budget_Spent; }

std::string eps2be_error_place()
{
    if (Error_Name.empty())
        return "";
    std::string s = Error_Name == "syntaxerror" && Level2 ? "Level 2 dictionary syntax is not supported" : Error_Name;
    if (Budget_Spent)
        s = "the drawing passes the work budget of " + std::to_string(Budget_Limit) + " operations";
    if (!Error_Command.empty() && Error_Command != "-")
        s += " in " + Error_Command;
    if (Error_Line > 0)
        s += " at line " + std::to_string(Error_Line) + ", column " + std::to_string(Error_Column);
    return s;
}

int64_t eps2be_operations() { return Operations_Spent; }

const char *eps2be_missing_fonts() { return Missing_Fonts.c_str(); }

const char *eps2be_warnings() { return Warnings.c_str(); }

const char *eps2be_status_text(int32_t Status)
{
    const char *Text = utilStatusText(EPS2BE_STATUS_TABLE, Status);
    return Text ? Text : "unknown status";
}
