// Helpers of the font and text tests: a recording fill that writes the path
// in device space (as fontTools' pen calls would name it), the installed
// Type 1 fonts, and small fonts written in PostScript.
#pragma once

#include <cstdio>
#include <string>

#include "ps_gstate.h"
#include "ps_interp.h"
#include "ps_pathop.h"

namespace pstest {

inline std::string &fills()
{
    static std::string f;
    return f;
}

inline std::string g9(double V)
{
    char b[40];
    std::snprintf(b, sizeof b, "%.9g", V);
    return b;
}

// The path at fill time, one line per call: "m x y", "l x y",
// "c x1 y1 x2 y2 x3 y3", "z"; a move followed by another move or by nothing
// is left out, and segments after a closepath in the same record start with
// a move to the point reached. Then newpath.
inline PS_Item *recordingFill(PS_Environment *E)
{
    PS_Graphic_State *g = PS_Get_Current_GState(E);
    std::string s;
    for (PS_Path *p = g ? g->Path : nullptr; p; p = p->Link) {
        std::string rec;
        bool drawn = false, closed = false;
        float cx = 0, cy = 0;
        for (PS_Segment *t = p->Contour; t; t = t->Link) {
            if (closed && t->Segment_Type != PS_Move_Segment) {
                rec += "m " + g9(cx) + " " + g9(cy) + "\n";
                closed = false;
            }
            switch (t->Segment_Type) {
            case PS_Move_Segment:
                rec = "m " + g9(t->Xm) + " " + g9(t->Ym) + "\n";
                drawn = false;
                cx = t->Xm;
                cy = t->Ym;
                break;
            case PS_Line_Segment:
                rec += "l " + g9(t->UU.U4.Xl) + " " + g9(t->UU.U4.Yl) + "\n";
                cx = t->UU.U4.Xl;
                cy = t->UU.U4.Yl;
                drawn = true;
                break;
            case PS_Curve_Segment:
                rec += "c " + g9(t->UU.U3.X1) + " " + g9(t->UU.U3.Y1) + " " + g9(t->UU.U3.X2) + " " +
                       g9(t->UU.U3.Y2) + " " + g9(t->UU.U3.X3) + " " + g9(t->UU.U3.Y3) + "\n";
                cx = t->UU.U3.X3;
                cy = t->UU.U3.Y3;
                drawn = true;
                break;
            case PS_Closepath_Segment:
                rec += "z\n";
                closed = true;
                drawn = true;
                break;
            default:
                rec += "a\n";
                drawn = true;
                break;
            }
        }
        if (drawn)
            s += rec;
    }
    fills() += s;
    return PS_Function_newpath(E);
}

// An interpreter whose fill records.
struct FontInterp : Interp {
    FontInterp()
    {
        PS_Item *err = PS_Redefine_Function(E, Varying("fill"), recordingFill);
        PS_Deaccess_Item(E, err);
        fills().clear();
    }
};

inline std::string urwFont(const std::string &Name)
{
    return "/usr/share/fonts/type1/urw-base35/" + Name;
}

inline bool haveFile(const std::string &Path)
{
    FILE *f = std::fopen(Path.c_str(), "rb");
    if (f)
        std::fclose(f);
    return f != nullptr;
}

// A charstring font in PostScript: unencrypted charstrings (lenIV -1)
// written as hexadecimal strings. A: the triangle (0 0) (500 0) (500 700),
// advance 500; B: the same triangle twice as wide, advance 1000; space:
// advance 250. Entries Extra are added to the font dictionary.
inline std::string boxFont(const std::string &Name, const std::string &Extra = "")
{
    return "/" + Name +
           " 12 dict dup begin /FontType 1 def /FontMatrix [0.001 0 0 0.001 0 0] def "
           "/FontBBox [0 0 1000 1000] def /Encoding StandardEncoding def "
           "/Private 4 dict dup begin /lenIV -1 def end def "
           "/CharStrings 6 dict dup begin "
           "/A <8BF8880D8B8B15F8888B058BF9500509 0E> def "
           "/B <8BFA7C0D8B8B15FA7C8B058BF9500509 0E> def "
           "/space <8BF78E0D0E> def /.notdef <8B8B0D0E> def end def " +
           Extra + " end definefont pop ";
}

} // namespace pstest
