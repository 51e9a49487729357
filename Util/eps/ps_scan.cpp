// The scanner: tokens of PostScript program text.
#include "ps_scan.h"

#include <cstdlib>
#include <string>

#include "ps_dict.h"
#include "ps_dsc.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_file.h"

bool PS_Is_Delimiter(int Ch)
{
    if (Ch == PS_End_Of_Input || Ch <= 32 || Ch >= 128)
        return true;
    switch (Ch) {
    case '(':
    case ')':
    case '<':
    case '>':
    case '{':
    case '}':
    case '[':
    case ']':
    case '/':
    case '%':
        return true;
    default:
        return false;
    }
}

namespace {

bool isWhite(int Ch) { return Ch != PS_End_Of_Input && (Ch <= 32 || Ch >= 128); }
bool isDigit(int Ch) { return Ch >= '0' && Ch <= '9'; }

Varying textOf(const std::string &S)
{
    Varying v;
    if (!S.empty())
        v.Append(S.data(), static_cast<int64_t>(S.size()));
    return v;
}

int digitValue(int C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'z')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'Z')
        return C - 'A' + 10;
    return 99;
}

// Digits in a base, wrapping modulo 2^32; false for a stray character or no
// digit.
bool readDigits(const char *P, const char *End, int Base, uint32_t &Value)
{
    Value = 0;
    if (P >= End)
        return false;
    for (; P < End; P++) {
        int d = digitValue(static_cast<unsigned char>(*P));
        if (d >= Base)
            return false;
        Value = Value * static_cast<uint32_t>(Base) + static_cast<uint32_t>(d);
    }
    return true;
}

// The decimal value of a sign and digits, clamped to 32 bits.
int32_t decimalValue(const std::string &T)
{
    size_t i = 0;
    bool negative = false;
    if (i < T.size() && (T[i] == '+' || T[i] == '-'))
        negative = T[i++] == '-';
    int64_t v = 0;
    for (; i < T.size() && isDigit(T[i]); i++) {
        v = v * 10 + (T[i] - '0');
        if (v > 2147483648LL)
            v = 2147483648LL;
    }
    if (negative)
        v = -v;
    if (v > INT32_MAX)
        v = INT32_MAX;
    return static_cast<int32_t>(v);
}

PS_Item *tooLong(PS_Environment *Environment, PS_Item *&Result)
{
    PS_Discard_Item(Environment, Result);
    Result = nullptr;
    return PS_Get_Error_Item(Environment, "limitcheck");
}

PS_Item *made(PS_Environment *Environment, PS_Item *Item, PS_Item *&Result)
{
    Result = Item;
    return Item ? nullptr : PS_VM_Error(Environment);
}

} // namespace

int32_t PS_Radix_Integer_Convert(const Varying &Radix, PS_Item_Type &PS_Type)
{
    PS_Type = PS_TYPE_NAME;
    const char *s = Radix.Body();
    int32_t n = Radix.Length();
    if (!s || n <= 0)
        return 0;
    const char *end = s + n;
    const char *hash = s;
    while (hash < end && *hash != '#')
        hash++;
    if (hash == end)
        return 0;
    // The base: optional sign, then digits (a leading 0 makes them octal).
    const char *p = s;
    bool negative = false;
    if (p < hash && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    uint32_t base;
    int baseRadix = (hash - p > 1 && *p == '0') ? 8 : 10;
    if (!readDigits(p, hash, baseRadix, base) || base > 36)
        return 0;
    int64_t b = negative ? -static_cast<int64_t>(base) : base;
    if (b != 0 && (b < 2 || b > 36))
        return 0;
    const char *digits = hash + 1;
    int rb = static_cast<int>(b);
    if (rb == 0) { // automatic notation
        if (end - digits > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
            rb = 16;
            digits += 2;
        } else if (end - digits > 1 && digits[0] == '0') {
            rb = 8;
            digits += 1;
        } else {
            rb = 10;
        }
    }
    uint32_t value;
    if (!readDigits(digits, end, rb, value))
        return 0;
    PS_Type = PS_TYPE_INTEGER;
    return static_cast<int32_t>(value);
}

PS_Item *PS_Scanner(PS_Environment *Environment, int &Ch, PS_Item *&Postscript_Items, PS_Char_Source GetCh)
{
    Postscript_Items = nullptr;
    if (Environment && Environment->PS_Scan_Buffer.Length())
        Environment->PS_Scan_Buffer = "";
    // Every character read is work: a long token, a run of blanks or of
    // comments costs what it reads.
    struct Reader {
        PS_Environment *E;
        PS_Char_Source Source;
        int64_t Count = 0;
        int operator()()
        {
            Count++;
            return Source(E);
        }
        ~Reader()
        {
            if (Count >= 64 && E)
                PS_Spend_Work(E, PS_Work_Bytes(8 * Count));
        }
    } next{Environment, GetCh};
    std::string buf;
    for (;;) {
        while (isWhite(Ch))
            Ch = next();
        if (Ch != '%')
            break;
        // Comments, consecutive lines in one call.
        Ch = next();
        if (Environment && Environment->PS_Load_Module_Toggle && Ch == '%') {
            if (PS_Item *err = PS_EPS_Comments(Environment, Ch, GetCh))
                return err;
        } else {
            while (Ch != PS_End_Of_Input && Ch != 10 && Ch != 13)
                Ch = next();
        }
        while (Ch == 10 || Ch == 13)
            Ch = next();
        if (Ch != '%')
            return nullptr;
    }
    switch (Ch) {
    case PS_End_Of_Input:
        return nullptr;
    case '[':
        Ch = next();
        return made(Environment, PS_Create_Mark_Item(Environment), Postscript_Items);
    case ']':
        Ch = next();
        return made(Environment, PS_Create_OpCode_Item(Environment, PS_Op_bracketright), Postscript_Items);
    case '{':
        Ch = next();
        return made(Environment, PS_Create_Proc_Item(Environment), Postscript_Items);
    case '}':
        Ch = next();
        return made(Environment, PS_Create_OpCode_Item(Environment, PS_Op_braceright), Postscript_Items);
    case '(': {
        int depth = 0;
        do {
            if (Ch == ')') {
                depth--;
                if (depth > 0)
                    buf += ')';
                Ch = next();
            } else if (Ch == '(') {
                if (depth > 0)
                    buf += '(';
                depth++;
                Ch = next();
            } else if (Ch == '\\') {
                int e = next();
                const char *simple = "nrtbf";
                const char values[] = {10, 13, 9, 8, 12};
                bool done = false;
                for (int k = 0; k < 5; k++)
                    if (e == simple[k]) {
                        buf += values[k];
                        Ch = next();
                        done = true;
                    }
                if (done)
                    continue;
                if (e == '\\' || e == '(' || e == ')') {
                    buf += static_cast<char>(e);
                    Ch = next();
                } else if (e >= '0' && e <= '7') {
                    int v = e - '0';
                    Ch = next();
                    for (int k = 0; k < 2 && Ch >= '0' && Ch <= '7'; k++) {
                        v = v * 8 + (Ch - '0');
                        Ch = next();
                    }
                    buf += static_cast<char>(v & 0xff);
                } else {
                    Ch = e; // taken as an ordinary character next
                }
            } else {
                buf += static_cast<char>(Ch);
                Ch = next();
            }
            if (buf.size() > static_cast<size_t>(PS_Max_Object_Size) + 1)
                buf.resize(static_cast<size_t>(PS_Max_Object_Size) + 1); // keep reading to the end
        } while (depth > 0 && Ch != PS_End_Of_Input);
        if (buf.size() > static_cast<size_t>(PS_Max_Object_Size))
            return tooLong(Environment, Postscript_Items);
        return made(Environment, PS_Create_String_Const(Environment, textOf(buf)), Postscript_Items);
    }
    case '<': {
        for (;;) {
            int c1;
            do
                c1 = next();
            while (c1 != '>' && c1 != PS_End_Of_Input && !PS_Is_Hex_Digit(c1));
            if (c1 == '>' || c1 == PS_End_Of_Input) {
                Ch = c1;
                break;
            }
            int c2;
            do
                c2 = next();
            while (c2 != '>' && c2 != PS_End_Of_Input && !PS_Is_Hex_Digit(c2));
            if (c2 == '>' || c2 == PS_End_Of_Input) {
                Ch = c2;
                break;
            }
            if (buf.size() <= static_cast<size_t>(PS_Max_Object_Size))
                buf += static_cast<char>(Decode_Hex(c1, c2));
        }
        if (Ch != PS_End_Of_Input)
            Ch = next();
        if (buf.size() > static_cast<size_t>(PS_Max_Object_Size))
            return tooLong(Environment, Postscript_Items);
        return made(Environment, PS_Create_String_Const(Environment, textOf(buf)), Postscript_Items);
    }
    case '/': {
        Ch = next();
        bool immediate = false;
        if (Ch == '/') {
            immediate = true;
            Ch = next();
        }
        while (!PS_Is_Delimiter(Ch)) {
            if (buf.size() <= static_cast<size_t>(PS_Max_Object_Size))
                buf += static_cast<char>(Ch);
            Ch = next();
        }
        if (buf.size() > static_cast<size_t>(PS_Max_Object_Size))
            return tooLong(Environment, Postscript_Items);
        if (immediate) {
            PS_Item *value = nullptr;
            PS_Item *err = PS_Lookup_By_Name(Environment, textOf(buf), value);
            if (!err) {
                // The object itself; the lookup's reference is given back.
                if (value)
                    value->Ref_Count -= 1;
                Postscript_Items = value;
                return nullptr;
            }
            PS_Deaccess_Item(Environment, err);
        }
        return made(Environment,
                    PS_Create_Name_Item(Environment, buf.data(), static_cast<int32_t>(buf.size()), PS_Attr_Literal),
                    Postscript_Items);
    }
    default:
        break;
    }
    if (Ch == '+' || Ch == '-' || Ch == '.' || isDigit(Ch)) {
        bool real = Ch == '.';
        bool radix = false;
        bool name = false;
        buf += static_cast<char>(Ch);
        Ch = next();
        while (isDigit(Ch)) {
            buf += static_cast<char>(Ch);
            Ch = next();
        }
        if (Ch == '.' || Ch == 'E' || Ch == 'e' || Ch == '-' || Ch == '+') {
            real = true;
            while (Ch == '.' || Ch == 'E' || Ch == 'e' || Ch == '-' || Ch == '+' || isDigit(Ch)) {
                buf += static_cast<char>(Ch);
                Ch = next();
            }
        }
        if (Ch == '#' && !buf.empty() && !real) {
            radix = true;
            while (!PS_Is_Delimiter(Ch) && buf.size() <= static_cast<size_t>(PS_Max_Object_Size)) {
                buf += static_cast<char>(Ch);
                Ch = next();
            }
        }
        if (!PS_Is_Delimiter(Ch)) {
            name = true;
            while (!PS_Is_Delimiter(Ch)) {
                if (buf.size() <= static_cast<size_t>(PS_Max_Object_Size))
                    buf += static_cast<char>(Ch);
                Ch = next();
            }
        }
        if (buf.size() > static_cast<size_t>(PS_Max_Object_Size))
            return tooLong(Environment, Postscript_Items);
        if (!name && !real) {
            if (!radix)
                return made(Environment, PS_Create_Integer_Item(Environment, decimalValue(buf)), Postscript_Items);
            PS_Item_Type type;
            int32_t v = PS_Radix_Integer_Convert(textOf(buf), type);
            if (type == PS_TYPE_INTEGER)
                return made(Environment, PS_Create_Integer_Item(Environment, v), Postscript_Items);
            name = true;
        }
        if (!name) {
            float v = static_cast<float>(std::strtod(buf.c_str(), nullptr));
            return made(Environment, PS_Create_Real_Item(Environment, v), Postscript_Items);
        }
        return made(Environment,
                    PS_Create_Name_Item(Environment, buf.data(), static_cast<int32_t>(buf.size()), PS_Attr_Executable),
                    Postscript_Items);
    }
    // Any other character begins an executable name.
    buf += static_cast<char>(Ch);
    Ch = next();
    while (!PS_Is_Delimiter(Ch)) {
        if (buf.size() <= static_cast<size_t>(PS_Max_Object_Size))
            buf += static_cast<char>(Ch);
        Ch = next();
    }
    if (buf.size() > static_cast<size_t>(PS_Max_Object_Size))
        return tooLong(Environment, Postscript_Items);
    return made(Environment,
                PS_Create_Name_Item(Environment, buf.data(), static_cast<int32_t>(buf.size()), PS_Attr_Executable),
                Postscript_Items);
}
