// Text showing.
#include "ps_show.h"

#include <cstring>

#include "ps_charstring.h"
#include "ps_dict.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_font.h"
#include "ps_glyph.h"
#include "ps_gstate.h"
#include "ps_matrix.h"
#include "ps_pathop.h"
#include "ps_stack.h"
#include "ps_stdenc.h"
#include "util_out.h"

namespace {

// Either numeric type is accepted for the offset operands. The character code of widthshow and
// awidthshow is checked against the integer type alone.
constexpr PS_Item_Type_Set Number = PS_TYPE_INTEGER | PS_TYPE_REAL;

// The kind steers showText in two ways: which offsets are added after a glyph, and what becomes of
// the outlines. Only Show keeps the glyph outlines in the current path and treats codes 10 and 13
// as pen moves.
enum Kind { Show, AShow, WidthShow, AWidthShow, KShow };

// The items and matrix PS_Font_Special_Items fills in for the current font. The caller must call
// release once the text is done. A missing Type item counts as type 0, which takes the Type 1
// route in drawGlyph and stringwidth.
struct Font {
    PS_Item *Type = nullptr, *Encoding = nullptr, *Metrics = nullptr, *Kerning = nullptr, *Chars = nullptr,
            *Build_Char = nullptr;
    MTH_3x3_Matrix Matrix;
    int32_t type() const { return Type ? Type->UU.Integer_Val : 0; }
    void release(PS_Environment *Environment)
    {
        PS_Release_Items(Environment, {Type, Encoding, Metrics, Kerning, Chars, Build_Char});
    }
};

bool readable(PS_Item *String)
{
    return String->Access == PS_Unlimited_Access || String->Access == PS_Read_Only_Access;
}

// True when a code has no usable glyph name: no encoding, a code outside the array, an entry that
// is not a name, or a name containing "notdef" anywhere, as ".notdef" does.
bool isNotdef(PS_Item *Encoding, int32_t Code)
{
    if (!Encoding || Code < 0 || Code >= PS_Array_Length(Encoding))
        return true;
    PS_Item *name = *PS_Array_Slot(Encoding, Code);
    Varying t = PS_Item_Text(name);
    return !name || name->Item_Type != PS_TYPE_NAME || STR_Index(t, Varying("notdef")) > 0;
}

PS_Path *lastRecord(PS_Path *P)
{
    while (P && P->Link)
        P = P->Link;
    return P;
}

// One glyph at the pen under the saved CTM; its width in user space.
void drawGlyph(PS_Environment *Environment, Font &F, int32_t Code, const MTH_3x3_Matrix &Saved, float Pen_X,
               float Pen_Y, float &Dx, float &Dy)
{
    // Overwrites the CTM and its inverse with the character's own matrix and leaves them so. Each
    // call builds from Saved, so glyphs do not compound, and showText puts the page's matrix back
    // after the loop.
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    PS_Create_Char_CTM(F.Matrix, Pen_X, Pen_Y, Saved, g->CTM);
    MTH_Matrix_Inverse_3(g->CTM, g->CTM_Inverse);
    float wx = 0, wy = 0;
    PS_Item *err = F.type() == 3 ? PS_User_Font_Char_Show(Environment, Code, g->Font, F.Build_Char, wx, wy)
                                 : PS_Type1_Font_Char_Show(Environment, Code, F.Encoding, F.Chars, F.Metrics, wx, wy);
    // A glyph that fails does not end the string: its error item is released and the pen advances
    // by whatever width was reported, zero if none was.
    PS_Deaccess_Item(Environment, err);
    // A width is a distance, so the matrix is applied without its translation. With a plain scale
    // of 0.012, a width of 500 becomes 6 user units.
    PS_Delta_Transform(wx, wy, F.Matrix);
    Dx = wx;
    Dy = wy;
}

PS_Item *showText(PS_Environment *Environment, Kind K, PS_Item *String, const float *Offsets, int32_t Char,
                  PS_Item *Proc)
{
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (!readable(String))
        return PS_Get_Error_Item(Environment, "invalidaccess");
    Font f;
    if (PS_Item *err = PS_Font_Special_Items(Environment, g->Font, f.Type, f.Matrix, f.Encoding, f.Metrics,
                                             f.Kerning, f.Chars, f.Build_Char))
        return err;
    Varying text = PS_Get_String_Value(String);
    // The page's CTM is copied because every drawGlyph call replaces the one in the graphics
    // state. The copy is also the base for each glyph's matrix.
    MTH_3x3_Matrix saved;
    std::memcpy(saved, g->CTM, sizeof saved);
    // The path as it was, with its last record and segment: put back after
    // the glyphs without a walk of its chain.
    PS_Path *savedPath = g->Path, *savedLast = g->Curr_Path;
    PS_Segment *savedSegment = g->Curr_Segment;
    // The stored tail is trusted only if nothing is linked after it. Otherwise the chain is walked
    // to find the real last record and its last segment, since new records are later attached
    // there.
    if (savedPath && (!savedLast || savedLast->Link)) {
        savedLast = lastRecord(savedPath);
        savedSegment = nullptr;
        for (PS_Segment *s = savedLast->Contour; s; s = s->Link)
            savedSegment = s;
    }
    // With the path emptied, whatever the glyphs add forms a separate chain, which can afterwards
    // be joined to the old path or deleted without touching it.
    g->Path = g->Curr_Path = nullptr;
    g->Curr_Segment = nullptr;
    float x = g->GState_User_Curr_X, y = g->GState_User_Curr_Y;
    // The line step is 1200 glyph units scaled by the matrix's vertical factor: a factor of 0.01
    // gives 12 user units.
    const float startX = x, lineDistance = f.Matrix[1][1] * 1200;
    int32_t previous = -1;
    int32_t n = static_cast<int32_t>(text.Length());
    // PS_Char_Decode may move pos itself: on an escape it leaves pos on the last digit and the
    // increment steps past it. A stop or spent work budget ends the loop early, but the restoring
    // steps below still run.
    for (int32_t pos = 1; pos <= n && !Environment->PS_Stop && PS_Spend_Work(Environment, 2); pos++) { // a glyph is work
        int32_t code = PS_Char_Decode(f.Encoding, text, pos);
        // Code 10 lowers the pen and keeps x, while code 13 returns x to the start, so the two
        // together begin a new line. The other kinds draw both codes as glyphs.
        if (K == Show && code == 10) {
            y -= lineDistance;
        } else if (K == Show && code == 13) {
            x = startX;
        } else {
            // Kerning needs a preceding character, hence the -1 at the start, and is skipped for
            // Type 3 fonts. The shift is applied before the glyph is drawn, so it moves this glyph
            // and all that follow.
            if (previous >= 0 && f.type() != 3) {
                float k = 0;
                PS_Get_Spacing_Value(Environment, previous, code, f.Encoding, f.Kerning, k);
                if (k != 0) {
                    float kx = k, ky = 0;
                    PS_Transform(kx, ky, f.Matrix);
                    x += kx;
                    y += ky;
                }
            }
            float dx = 0, dy = 0;
            drawGlyph(Environment, f, code, saved, x, y, dx, dy);
            // Drawing a Type 3 glyph involves the font's own procedure, which may leave another
            // graphics state current, so the pointer is fetched again.
            g = PS_Get_Current_GState(Environment);
            x += dx;
            y += dy;
            if (K == AShow || K == AWidthShow) {
                x += Offsets[0];
                y += Offsets[1];
            }
            // The comparison uses the decoded code, so a space written as \040 matches 32. This
            // offset comes on top of the one for every glyph when awidthshow is running.
            if ((K == WidthShow || K == AWidthShow) && code == Char) {
                x += Offsets[2];
                y += Offsets[3];
            }
            if (K == KShow && pos < n && Proc) {
                // Mended: the procedure runs between the characters with both
                // codes pushed, on the page's CTM at the pen.
                int32_t p2 = pos + 1;
                // Decoding works on a copy of the position, because looking ahead must not consume
                // the next character.
                int32_t next = PS_Char_Decode(f.Encoding, text, p2);
                std::memcpy(g->CTM, saved, sizeof saved);
                MTH_Matrix_Inverse_3(g->CTM, g->CTM_Inverse);
                float dvx = x, dvy = y;
                PS_Transform(dvx, dvy, g->CTM);
                g->GState_User_Curr_X = x;
                g->GState_User_Curr_Y = y;
                g->GState_Dev_Curr_X = dvx;
                g->GState_Dev_Curr_Y = dvy;
                g->GState_Position_Set = true;
                // The character just drawn goes below the one to come, so the procedure finds the
                // next code on top.
                PS_Push_Oper_Checked(Environment, PS_Create_Integer_Item(Environment, code));
                PS_Push_Oper_Checked(Environment, PS_Create_Integer_Item(Environment, next));
                if (PS_Push_Exec(Environment, Proc)) {
                    PS_Item *err = PS_Execute_Nested(Environment);
                    PS_Deaccess_Item(Environment, err);
                }
                g = PS_Get_Current_GState(Environment);
                // The pen is taken from the state again, so a move made by the procedure shifts
                // the remaining glyphs.
                if (g->GState_Position_Set) {
                    x = g->GState_User_Curr_X;
                    y = g->GState_User_Curr_Y;
                }
            }
        }
        previous = code;
    }
    // The CTM and its inverse are restored as a pair, before the final move, whose coordinates are
    // in user space.
    std::memcpy(g->CTM, saved, sizeof saved);
    MTH_Matrix_Inverse_3(g->CTM, g->CTM_Inverse);
    PS_Path *glyphs = g->Path;
    if (K == Show && glyphs) {
        // The glyphs' records join the path: work in proportion to what
        // they add.
        int64_t records = 0, segments = 0;
        PS_Path *last = glyphs;
        for (PS_Path *r = glyphs; r; r = r->Link, records++)
            last = r;
        PS_Segment *end = nullptr;
        for (PS_Segment *s = last->Contour; s; s = s->Link, segments++)
            end = s;
        PS_Spend_Work(Environment, PS_Work_Slots(records) + PS_Work_Segments(segments) / 2);
        if (savedLast)
            savedLast->Link = glyphs;
        else
            savedPath = glyphs;
        // Head, last record and last segment must agree, or the next segment added would land in
        // the wrong place. With no earlier path, the glyph chain itself becomes the path.
        g->Path = savedPath;
        g->Curr_Path = last;
        g->Curr_Segment = end;
    } else {
        PS_Delete_Path(Environment, glyphs);
        g->Path = savedPath;
        g->Curr_Path = savedLast;
        g->Curr_Segment = savedSegment;
    }
    f.release(Environment);
    // The current point ends at the pen, also for the kinds whose outlines were deleted, so a
    // following show continues there.
    if (!PS_Path_Move_To(Environment, x, y))
        return PS_VM_Error(Environment);
    return nullptr;
}

// The operands (popped in the order given, bottom first) and the string on
// top: the show run and, on failure, every operand back.
PS_Item *showOperator(PS_Environment *Environment, Kind K, int N)
{
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (!g)
        return nullptr;
    // Checked before anything is popped, so the operands are still on the stack when the error is
    // returned.
    if (!g->GState_Position_Set)
        return PS_Get_Error_Item(Environment, "nocurrentpoint");
    PS_Item *items[6] = {};
    // Popping runs from the top down, so items[0] is the deepest operand and the string is always
    // items[N - 1]. Six slots suffice for awidthshow, the largest.
    for (int i = N - 1; i >= 0; i--)
        items[i] = PS_Pop_Oper(Environment);
    // Slots 0 and 1 are added after every glyph, slots 2 and 3 only after the matching character.
    // A code of -1 matches nothing, since decoded codes are never negative.
    float offsets[4] = {};
    int32_t ch = -1;
    PS_Item *string = items[N - 1], *proc = nullptr;
    switch (K) {
    case AShow:
        offsets[0] = PS_Get_Number(items[0]);
        offsets[1] = PS_Get_Number(items[1]);
        break;
    case WidthShow:
        offsets[2] = PS_Get_Number(items[0]);
        offsets[3] = PS_Get_Number(items[1]);
        ch = items[2]->UU.Integer_Val;
        break;
    // For 3 0 32 1 0 (a b) awidthshow, slots 2 and 3 become 3 and 0, the code 32, slots 0 and 1
    // become 1 and 0. The letters then advance by their width plus 1, the space by its width plus
    // 4.
    case AWidthShow:
        offsets[2] = PS_Get_Number(items[0]);
        offsets[3] = PS_Get_Number(items[1]);
        ch = items[2]->UU.Integer_Val;
        offsets[0] = PS_Get_Number(items[3]);
        offsets[1] = PS_Get_Number(items[4]);
        break;
    case KShow:
        proc = items[0];
        break;
    default:
        break;
    }
    PS_Item *err = showText(Environment, K, string, offsets, ch, proc);
    // Pushing back from items[0] upwards restores the original stack order. On success the
    // operands are released here, as showText does not release them.
    for (int i = 0; i < N; i++) {
        if (err)
            PS_Push_Back_Oper(Environment, items[i]);
        else
            PS_Deaccess_Item(Environment, items[i]);
    }
    return err;
}

} // namespace

// Reads the character at a position counted from 1 and resolves a backslash with three octal
// digits still present in the string. Position stays put for a plain character and moves by 3 for
// an escape; outside the text the result is 0.
int32_t PS_Char_Decode(PS_Item *Encoding, const Varying &Text, int32_t &Position)
{
    int32_t n = static_cast<int32_t>(Text.Length());
    if (Position < 1 || Position > n)
        return 0;
    const unsigned char *b = reinterpret_cast<const unsigned char *>(Text.Body());
    int32_t code = b[Position - 1];
    // A backslash with fewer than three characters after it, or with a non-octal one among them,
    // stands for itself as code 92.
    if (code != '\\' || Position + 3 > n)
        return code;
    int32_t value = 0;
    for (int k = 1; k <= 3; k++) {
        unsigned char d = b[Position - 1 + k];
        if (d < '0' || d > '7')
            return code;
        // For \101 the value runs 1, 8, 65. Three digits can reach 511, which is why 255 is tested
        // below.
        value = value * 8 + (d - '0');
    }
    // The digits are consumed even when the code is then replaced. \212 gives 138: if the encoding
    // has no glyph there, the table turns it into 228.
    Position += 3;
    if (value <= 255 && !isNotdef(Encoding, value))
        return value;
    // Macintosh umlauts to their standard codes; 0 stays, the rest is a space.
    static const int32_t mac[6][2] = {{128, 131}, {133, 214}, {134, 220}, {138, 228}, {154, 246}, {159, 252}};
    for (const auto &m : mac)
        if (value == m[0])
            return m[1];
    return value == 0 ? 0 : 32;
}

PS_Item *PS_Function_show(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING))
        return err;
    return showOperator(Environment, Show, 1);
}

PS_Item *PS_Function_ashow(PS_Environment *Environment)
{
    // The types are listed from the top of the stack down, the reverse of the order in items. The
    // count passed to showOperator must match their number.
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING, Number, Number))
        return err;
    return showOperator(Environment, AShow, 3);
}

PS_Item *PS_Function_widthshow(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING, PS_TYPE_INTEGER, Number, Number))
        return err;
    return showOperator(Environment, WidthShow, 4);
}

PS_Item *PS_Function_awidthshow(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING, Number, Number, PS_TYPE_INTEGER, Number, Number))
        return err;
    return showOperator(Environment, AWidthShow, 6);
}

PS_Item *PS_Function_kshow(PS_Environment *Environment)
{
    if (!Environment) {
        utilOutputText("(PS_Image_Font : PS_Function_kshow) Environment NIL !!!\n");
        return nullptr;
    }
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING, PS_TYPE_ARRAY))
        return err;
    // A literal array passes the type check but cannot be run, so it is refused here while both
    // operands are still on the stack.
    if (PS_Get_Oper(Environment, 2)->Attribute != PS_Attr_Executable)
        return PS_Get_Error_Item(Environment, "typecheck");
    return showOperator(Environment, KShow, 2);
}

PS_Item *PS_Function_stringwidth(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING))
        return err;
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (!g)
        return nullptr;
    PS_Item *string = PS_Pop_Oper(Environment);
    // The string is already popped, so this failure and the font failure below must each push it
    // back.
    if (!readable(string))
        return PS_Fail_Push_Back(Environment, "invalidaccess", {string});
    Font f;
    if (PS_Item *err = PS_Font_Special_Items(Environment, g->Font, f.Type, f.Matrix, f.Encoding, f.Metrics,
                                             f.Kerning, f.Chars, f.Build_Char)) {
        PS_Push_Back_Oper(Environment, string);
        return err;
    }
    Varying text = PS_Get_String_Value(string);
    int32_t lenIV = PS_Charstring_LenIV(Environment);
    float x = 0, y = 1000;
    int32_t n = static_cast<int32_t>(text.Length());
    // Widths are summed in glyph units and nothing is drawn. Codes 10 and 13 are measured like
    // other characters, and no kerning is added.
    for (int32_t pos = 1; pos <= n && PS_Spend_Work(Environment, 1); pos++) {
        int32_t code = PS_Char_Decode(f.Encoding, text, pos);
        PS_Item *name = code < PS_Array_Length(f.Encoding) ? *PS_Array_Slot(f.Encoding, code) : nullptr;
        bool found = false;
        // The font's Metrics entry takes precedence. Without one, a Type 3 font is asked through
        // its build procedure and other fonts through the glyph's charstring.
        float w = PS_Metrics_Width(Environment, f.Metrics, name, false, found);
        if (!found) {
            if (f.type() == 3) {
                PS_Get_User_Font_Charwidth(Environment, code, f.Matrix, f.Build_Char, w);
            } else {
                PS_Item *cs = nullptr;
                PS_Item *err = name && f.Chars ? PS_Lookup_Item(Environment, f.Chars, name, cs)
                                               : PS_Get_Error_Item(Environment, "undefined");
                // This width stands when the glyph has no name, the font has no character
                // dictionary, or the lookup fails; a successful lookup replaces it.
                w = 278;
                if (!err) {
                    int32_t iw = 0;
                    PS_Get_Type1_Font_Charwidth(cs, iw, lenIV);
                    w = static_cast<float>(iw);
                }
                PS_Deaccess_Item(Environment, err);
                PS_Deaccess_Item(Environment, cs);
            }
        }
        x += w;
    }
    // One transform of the sum is enough because the matrix is linear: widths 500 and 278 at a
    // plain scale of 0.01 give 7.78.
    PS_Delta_Transform(x, y, f.Matrix);
    f.release(Environment);
    PS_Deaccess_Item(Environment, string);
    // The horizontal value is pushed first and so lies below the vertical one, which is pushed
    // only if the first push succeeded.
    PS_Item *err = PS_Push_Oper_Checked(Environment, PS_Create_Real_Item(Environment, x));
    if (!err)
        err = PS_Push_Oper_Checked(Environment, PS_Create_Real_Item(Environment, y));
    return err;
}
