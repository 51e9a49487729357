// Text dumps of signets and contours.
#include "tgf_dump.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

#include "tgf_ornt.h"
#include "util_out.h"

namespace {

// One output line: a label through a field width, then the values, one
// blank apart (and one blank after the label unless it ends in ": ").
class Line
{
public:
    // setw acts on the next output alone, here the label, which is set to the right: Line(5, "12")
    // starts with three blanks, and a label longer than the width is written whole. A label ending
    // in ": " already brings its blank, so pending_ stays false.
    explicit Line(int32_t Width = 0, const std::string &Label = std::string())
    {
        if (Width > 0)
            out_ << std::setw(Width);
        out_ << Label;
        pending_ = !Label.empty() && !(Label.size() >= 2 && Label.compare(Label.size() - 2, 2, ": ") == 0);
    }
    template <typename T> Line &operator<<(const T &V)
    {
        if (pending_)
            out_ << ' ';
        out_ << V;
        pending_ = true;
        return *this;
    }
    // Text appended as it is.
    Line &Raw(const std::string &Text)
    {
        out_ << Text;
        pending_ = false;
        return *this;
    }
    // The text goes out when the object dies. A temporary Line is therefore written at the end of
    // its statement, a named one at the end of its block, and Line() alone gives an empty line.
    ~Line()
    {
        out_ << '\n';
        utilOutputText(out_.str().c_str());
    }

private:
    std::ostringstream out_;
    bool pending_ = false;
};

// The leading blank makes both words five characters wide.
const char *Truth(Boolean B) { return B ? " TRUE" : "FALSE"; }

const char *Point_Name(ZQ_Type K)
{
    // Indexed by the point kind, with nine characters per name to keep the columns aligned; kinds
    // outside 0 to 8 get the first entry.
    static const char *const names[] = {"???????  ", "Start    ", "Corner   ", "Curve    ", "Tangent  ",
                                        "S-Start  ", "S-Corner ", "S-Curve  ", "S-Tangent"};
    return K >= 0 && K <= 8 ? names[K] : names[0];
}

const char *Orientation_Name(TGF_Orientation_Type O)
{
    switch (O) {
    case TGF_CW_Oriented:
        return "TGF_CW_ORIENTED";
    case TGF_CCW_Oriented:
        return "TGF_CCW_ORIENTED";
    default:
        return "TGF_UNKNOWN_ORIENTED";
    }
}

void Bounds_Line(const char *Label, float Min, float Max)
{
    // Equal limits count as not set, too: 0 and 0 give the text, not two zeros.
    if (Max > Min)
        Line(0, Label) << Min << Max;
    else
        Line(0, std::string(Label) + "*** nicht gesetzt ***");
}

void TGF_Dump_ZQ_Data(TGF_Contour *Contour, int32_t Offset, Boolean Full)
{
    const int32_t w = Offset + 1;
    Line(w, Contour->UU.LC_Repr ? "LC_Rpec <> NIL !" : "LC_Rpec == NIL !");
    const ZQ_Format_Point *p = Contour->UU.ZQ_Data;
    // A missing array counts as no points, whatever N says.
    const int32_t n = p ? Contour->N : 0;
    if (n <= 0)
        return;
    // distance asks for the length from the previous point and reads p[i - 1], so it must be false
    // for i = 0. From (0, 0) to (3, 4) it adds 5.
    auto point = [&](int32_t i, bool distance) {
        Line l(w, Point_Name(p[i].K));
        l << p[i].X << p[i].Y;
        if (distance)
            l << std::hypot(static_cast<double>(p[i].X) - p[i - 1].X, static_cast<double>(p[i].Y) - p[i - 1].Y);
    };
    if (Full) {
        for (int32_t i = 0; i < n; ++i)
            point(i, i > 0);
    } else {
        // With a single point only the last-point line is written, so the point does not appear
        // twice.
        if (n >= 2)
            point(0, false);
        point(n - 1, false);
    }
}

void TGF_Dump_LC_Data(TGF_Contour *Contour, int32_t Offset, Boolean Full)
{
    const int32_t w = Offset + 1;
    LC_Format_Decl *first = Contour->UU.LC_Data;
    if (!first)
        return;
    auto record = [&](LC_Format_Decl *e) {
        Line l(w, e->L_C == LC_Circle ? "Circle " : "Line   ");
        l << e->UU.U0.Dx << e->UU.U0.Dy;
        if (e->L_C == LC_Circle)
            l << e->UU.U1.R;
        if (Full) {
            // The angle is formatted apart and added raw, which puts five blanks before it where
            // << would put one.
            std::ostringstream a;
            a << TGF_LC_Data_Angle(first, e);
            l.Raw("     " + a.str());
        }
    };
    if (Full) {
        for (LC_Format_Decl *e = first; e; e = e->Link)
            record(e);
    } else {
        LC_Format_Decl *last = first;
        while (last->Link)
            last = last->Link;
        record(first);
        record(last);
    }
}

void TGF_Dump_L_Data(TGF_Contour *Contour, int32_t Offset, Boolean Full)
{
    const L_Format_Decl *d = Contour->UU.L_Data;
    if (!d || !d->X || !d->Y || Contour->N <= 0)
        return;
    // Numbers the points from 1, with the label set to Offset itself and not to Offset + 1 as in
    // the ZQ and LC dumps.
    auto point = [&](int32_t i) { Line(Offset, std::to_string(i + 1)) << d->X[i] << d->Y[i]; };
    if (Full) {
        for (int32_t i = 0; i < Contour->N; ++i)
            point(i);
        Line();
    } else {
        point(0);
        point(Contour->N - 1);
    }
}

// The unnamed last parameter has no effect: all coefficients are written in both the short and the
// full form.
void TGF_Dump_PP_Data(TGF_Contour *Contour, int32_t Offset, Boolean)
{
    for (const PP_Format_Decl *p = Contour->UU.PP_Data; p; p = p->Link) {
        Line(Offset, "   PA,PE,x,y,z,w ") << p->Pa << p->Pe << p->Xn << p->Yn << p->Zn << p->Wn;
        auto coefficients = [Offset](const char *Name, const float *A, int32_t Degree) {
            std::ostringstream text;
            for (int32_t i = 0; A && i <= Degree; ++i) {
                // Built as one string first, since setw pads only the next output; written piece
                // by piece, the width would be spent on the two leading blanks alone. Coefficients
                // 2.5 and 3 of degree 1 give X[0] = 2.5 and X[1] = 3 on one line.
                std::ostringstream item;
                item << "  " << Name << "[" << i << "] = " << A[i];
                if (i == 0)
                    text << std::setw(Offset);
                text << item.str();
            }
            Line().Raw(text.str());
        };
        coefficients("X", p->X, p->Xn);
        coefficients("Y", p->Y, p->Yn);
        coefficients("Z", p->Z, p->Zn);
        coefficients("W", p->W, p->Wn);
    }
}

// Full only adds a leading blank line; the segments with all their knots and points come in either
// form.
void TGF_Dump_NB_Data(TGF_Contour *Contour, int32_t Offset, Boolean Full)
{
    const int32_t w = Offset + 1;
    if (Full)
        Line();
    int32_t count = 0;
    for (const NB_Format_Decl *b = Contour->UU.NB_Data; b; b = b->Link) {
        Line(w, "Segment") << ++count;
        Line(w, "=======");
        Line(w, "Dimension ") << b->N;
        Line(w, "Order     ") << b->K;
        Line(w, "[Ta,Te]   ") << b->Ta << b->Te;
        Line(w, "Periodic  ") << Truth(b->Periodic);
        Line();
        // Added in 64 bits so that large N and K cannot overflow.
        const int64_t knots = static_cast<int64_t>(b->N) + b->K;
        for (int64_t i = 0; b->T && i < knots; ++i)
            Line(w, std::to_string(i + 1)) << b->T[i];
        Line(w, "de Boor points");
        for (int32_t i = 0; i < b->N; ++i) {
            Line l(w, std::to_string(i + 1));
            // Arrays that are null are left out, so a line then has fewer columns, not zeros.
            for (const float *a : {b->X, b->Y, b->Z, b->W})
                if (a)
                    l << a[i];
        }
    }
}

void TGF_Dump_LCx_Data(TGF_Contour *Contour, int32_t Offset, Boolean Full)
{
    LCx_Format_Decl *first = Contour->UU.LCx_Data;
    if (!first)
        return;
    auto brief = [Offset](const LCx_Format_Decl *s) {
        if (s->L_C == LC_Circle)
            Line(Offset, " - Circle ") << s->Xa << s->Ya << s->UU.U1.Xm << s->UU.U1.Ym << s->UU.U1.Rad;
        else
            Line(Offset, " - Line   ") << s->Xa << s->Ya << s->Xe << s->Ye;
    };
    if (!Full) {
        const LCx_Format_Decl *last = first;
        // The chain may end with null or close into a ring back to first, and either one stops the
        // walk.
        while (last->Link[0] && last->Link[0] != first)
            last = last->Link[0];
        brief(first);
        brief(last);
        return;
    }
    const LCx_Format_Decl *s = first;
    // The ring test has to follow the step, because s equals first at the start as well.
    do {
        if (s->L_C == LC_Circle)
            Line(Offset, "- Circle  ") << s->Xa << s->Ya << s->Xe << s->Ye << s->UU.U1.Xm << s->UU.U1.Ym
                                       << s->UU.U1.Rad;
        else
            Line(Offset, "- Line    ") << s->Xa << s->Ya << s->Xe << s->Ye;
        Line(Offset, "Farbe  ") << s->Color;
        Line(Offset, "Cusps  ") << Truth(s->Cusps);
        Line(Offset, "Bounds ") << s->Bounds.X_Min << s->Bounds.Y_Min << s->Bounds.X_Max << s->Bounds.Y_Max;
        Line(Offset, "Te     ") << s->Te;
        s = s->Link[0];
    } while (s && s != first);
}

} // namespace

void TGF_Dump_Contour(TGF_Contour *Contour, Boolean Outside, int32_t Offset, Boolean Full)
{
    if (!Contour) {
        Line(0, "!! Ptr_to_TGF_Contour = Nil !!");
        return;
    }
    Line();
    // Offsets outside 0 to 80 fall back to no padding. From TGF_Dump_Signet the offset is 2 plus 4
    // per level, so level 19 gets 78 and level 20, with 82, gets none.
    const int32_t w = Offset > 80 || Offset < 0 ? 0 : Offset;
    Line(w, Outside ? "Outer Contour" : "Inner Contour");
    Line(w, "Color_Index  : ") << Contour->Color_Index;
    Line(w, "XMin,XMax    : ") << Contour->Bounds.X_Min << Contour->Bounds.X_Max;
    Line(w, "YMin,YMax    : ") << Contour->Bounds.Y_Min << Contour->Bounds.Y_Max;
    Line(w, "Orientierung : ") << Orientation_Name(TGF_Get_Orientation_Contour(Contour));
    Line(w, "Closed       : ") << (Contour->Closed ? "TRUE" : "FALSE");
    Line(w, "N            : ") << Contour->N;
    switch (Contour->Contour_Type) {
    case ZQ_Format:
        TGF_Dump_ZQ_Data(Contour, w, Full);
        break;
    case LC_Format:
        TGF_Dump_LC_Data(Contour, w, Full);
        break;
    case L_Format:
        TGF_Dump_L_Data(Contour, w, Full);
        break;
    case PP_Format:
        TGF_Dump_PP_Data(Contour, w, Full);
        break;
    case NB_Format:
        TGF_Dump_NB_Data(Contour, w, Full);
        break;
    case LCx_Format:
        TGF_Dump_LCx_Data(Contour, w, Full);
        break;
    }
}

void TGF_Dump_Contour_Tree(TGF_Contour *Contour, Boolean Outside, int32_t Offset, Boolean Full)
{
    // Siblings go by this loop and only inner contours by recursion, so the call depth follows the
    // nesting depth.
    for (; Contour; Contour = Contour->Next_Contour[1])
        TGF_Dump_SubTree(Contour, Outside, Offset, Full);
}

void TGF_Dump_SubTree(TGF_Contour *Subtree, Boolean Outside, int32_t Offset, Boolean Full)
{
    if (!Subtree)
        return;
    TGF_Dump_Contour(Subtree, Outside, Offset, Full);
    // Outside flips at each level: with true at the top, the contours one level down are inner and
    // those inside them outer again.
    TGF_Dump_Contour_Tree(Subtree->Next_Contour[0], !Outside, Offset + 4, Full);
}

void TGF_Dump_Signet(TGF_Signet *Signet, Boolean Full)
{
    if (!Signet) {
        Line(0, "!? Signet is nich !?");
        return;
    }
    {
        // The name is turned into text by its stream operator, because Raw takes a finished
        // string.
        std::ostringstream name;
        name << Signet->Signet_Name;
        Line().Raw("Signet : " + name.str());
    }
    Bounds_Line(" EE XMin,XMax : ", Signet->Bounds.X_Min, Signet->Bounds.X_Max);
    Bounds_Line(" EE YMin,YMax : ", Signet->Bounds.Y_Min, Signet->Bounds.Y_Max);
    Bounds_Line(" BB XMin,XMax : ", Signet->Bounding_Box.X_Min, Signet->Bounding_Box.X_Max);
    Bounds_Line(" BB YMin,YMax : ", Signet->Bounding_Box.Y_Min, Signet->Bounding_Box.Y_Max);
    Bounds_Line(" LSB, RSB     : ", Signet->X_Lsb, Signet->X_Rsb);
    Line(0, " LMin,RMax    : ") << Signet->L_Min << Signet->R_Max;
    Line(0, " REF Count    : ") << Signet->Ref_Count;
    Line(0, " Copy on REF  : ") << Truth(Signet->Copy_on_Ref);
    TGF_Dump_Contour_Tree(Signet->Contours, true, 2, Full);
    Line().Raw("        --<< Ende >>--");
}
