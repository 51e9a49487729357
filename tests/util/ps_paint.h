// A started interpreter whose painting operators are replaced by one of the
// painting converters, and the collected contours written as text: per
// contour its points as kind letter (S start, K corner, C curve, T tangent,
// ? other) and coordinates rounded to 0.001, contours in pre-order joined by
// " | ", colour signets by " || ".
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "ps_interp.h"
#include "ps_to_be.h"
#include "ps_to_zq.h"
#include "tgf_model.h"

namespace pstest {

inline std::string num(double v)
{
    double r = std::round(v * 1000) / 1000;
    if (r == 0)
        r = 0;
    char b[64];
    std::snprintf(b, sizeof b, "%.3f", r);
    std::string s = b;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

inline char kindLetter(ZQ_Type K)
{
    switch (K) {
    case Start_Point:
        return 'S';
    case Corner_Point:
        return 'K';
    case Curve_Point:
        return 'C';
    case Tangent_Point:
        return 'T';
    default:
        return '?';
    }
}

inline std::string contourText(const TGF_Contour *c, bool Coordinates = true)
{
    std::string s;
    for (int32_t i = 0; i < c->N; i++) {
        const ZQ_Format_Point &p = c->UU.ZQ_Data[i];
        if (!s.empty())
            s += ' ';
        s += kindLetter(p.K);
        if (Coordinates)
            s += num(p.X) + "," + num(p.Y);
    }
    return s;
}

inline void forestText(const TGF_Contour *c, std::string &s, bool Coordinates)
{
    for (; c; c = c->Next_Contour[1]) {
        if (!s.empty())
            s += " | ";
        s += contourText(c, Coordinates);
        std::string inner;
        forestText(c->Next_Contour[0], inner, Coordinates);
        if (!inner.empty())
            s += " | " + inner;
    }
}

inline std::string signetText(const TGF_Signet *Sign, bool Coordinates = true)
{
    std::string s;
    if (Sign)
        forestText(Sign->Contours, s, Coordinates);
    return s;
}

inline std::string chainText(const TGF_Signet_Chain *Chain, bool Coordinates = true)
{
    std::string s;
    for (; Chain; Chain = Chain->Link) {
        if (!s.empty())
            s += " || ";
        s += signetText(Chain->Signet, Coordinates);
    }
    return s;
}

// The interpreter with stroke, fill and eofill hooked; the collected
// signets are disposed before the interpreter goes.
struct Painter : Interp {
    explicit Painter(bool ZQ = false, bool ByColor = true)
    {
        PS_Function f = ZQ ? (ByColor ? PS_To_ZQ_Color_Stroke : PS_To_ZQ_Stroke)
                           : (ByColor ? PS_To_BE_Color_Stroke : PS_To_BE_Stroke);
        for (const char *name : {"stroke", "fill", "eofill"}) {
            PS_Item *err = PS_Redefine_Function(E, Varying(name), f);
            PS_Deaccess_Item(E, err);
        }
    }
    ~Painter() { clear(); }
    void clear()
    {
        TGF_Dispose_Sign(E->Postscript_Sign);
        TGF_Dispose_Sign_Chain(E->Postscript_Color_Signs, 0);
    }
    // The program run afresh; what it collected as text.
    std::string paint(const std::string &Program, bool Coordinates = true)
    {
        clear();
        fresh(Program);
        PS_Clear_Oper(E);
        return E->Postscript_Sign ? signetText(E->Postscript_Sign, Coordinates)
                                  : chainText(E->Postscript_Color_Signs, Coordinates);
    }
};

} // namespace pstest
