// The scanner: program text to objects, one token per call. Characters are
// ints (0 to 255, or PS_End_Of_Input); the pending character on entry is
// the first to look at, on return the first after the token.
#pragma once

#include "ps_file.h"
#include "ps_item.h"

typedef int (*PS_Char_Source)(PS_Environment *);

// Scans one token into Postscript_Items (null at the end of the text or
// after comments only); returns null or an error item ("limitcheck" for a
// token over 65,535 characters, "VMerror", or an error of the DSC reader's
// module loading). The object has no reference, except the value of an
// immediately evaluated name, which keeps those it has.
PS_Item *PS_Scanner(PS_Environment *Environment, int &Ch, PS_Item *&Postscript_Items, PS_Char_Source GetCh);
// The same from a file item, its image read in place (the characters
// PS_Next_File_Char gives). The file must be the environment's PS_Scan_File:
// a DSC comment reads on through File_GetCh.
PS_Item *PS_Scan_File_Token(PS_Environment *Environment, int &Ch, PS_Item *&Postscript_Items, PS_Item *File_Item);
// The value of a radix number text (base#digits, modulo 2^32); PS_Type is
// PS_TYPE_INTEGER for a valid text, PS_TYPE_NAME otherwise.
int32_t PS_Radix_Integer_Convert(const Varying &Radix, PS_Item_Type &PS_Type);
// Delimiters: every byte whose signed value is 32 or less (white space,
// control characters, 128 to 255) and ( ) < > { } [ ] / %.
bool PS_Is_Delimiter(int Ch);

// The commonest tokens of a file image, read where they stand: a decimal
// integer, a decimal real without exponent, or an executable name (regular
// characters only), after white space, ended by a delimiter inside the
// image. Ch is the pending character (the one after the last token). Gives
// false, with the stream untouched, for anything else and wherever the
// general scanner might read otherwise: the image ending first, comments,
// other tokens, a reading of 64 characters or more (the general scanner
// charges those as work). On true nothing is read yet either: the caller
// moves the stream to End and takes Next as the pending character, as the
// general scanner leaves them. Inline: the executor's loop over a file.
struct PS_Quick_Token {
    bool Is_Name;     // else a number
    bool Is_Real;     // else an integer
    int32_t Integer;  // the integer's value, as the general scanner reads it
    float Real;       // the real's value, as the general scanner reads it
    const char *Text; // a name's characters, in the image
    int32_t Length;
    uint32_t Hash;    // a name's: h = h * 31 + byte over its bytes, from 0
    int32_t End;      // the stream position after the token's delimiter
    int Next;         // that delimiter, the next pending character
};

// The scanner's classes of a file's bytes (after PS_Plain_Char): white
// space (every byte below 33 and from 127 on), the other delimiters,
// decimal digits; 0 for the other regular characters.
enum : unsigned char { PS_Quick_White = 1, PS_Quick_Delimiter = 2, PS_Quick_Digit = 4 };
struct PS_Quick_Classes {
    unsigned char Of[256];
    constexpr PS_Quick_Classes() : Of()
    {
        for (int b = 0; b < 256; b++) {
            const int c = PS_Plain_Char(b);
            unsigned char k = 0;
            if (c <= 32 || c >= 127)
                k = PS_Quick_White;
            else if (c >= '0' && c <= '9')
                k = PS_Quick_Digit;
            else if (c == '(' || c == ')' || c == '<' || c == '>' || c == '{' || c == '}' || c == '[' || c == ']' ||
                     c == '/' || c == '%')
                k = PS_Quick_Delimiter;
            Of[b] = k;
        }
    }
};
inline constexpr PS_Quick_Classes PS_Quick_Class;

inline bool PS_Scan_Quick(const PS_Input_Stream *Stream, int Ch, PS_Quick_Token &Token)
{
    const unsigned char *data = Stream->Data;
    const unsigned char *k = PS_Quick_Class.Of;
    int32_t p = Stream->Position;
    // At most 63 characters read: p stays below limit.
    const int32_t limit = Stream->Size - p > 63 ? p + 63 : Stream->Size;
    // The token's first character and where it stands in the image. A
    // pending character that came from elsewhere (an operator moved the
    // stream since) is no part of the image: the general scanner then.
    int32_t start;
    unsigned char b;
    if ((Ch <= 32 && Ch != PS_End_Of_Input) || Ch >= 128) { // white as the general scanner sees it
        do {
            if (p >= limit)
                return false;
            b = data[p++];
        } while (k[b] & PS_Quick_White);
        start = p - 1;
    } else {
        start = p - 1;
        if (start < 0 || data[start] != Ch || (k[data[start]] & PS_Quick_White))
            return false;
        b = data[start];
    }
    if (k[b] & PS_Quick_Delimiter)
        return false;
    if ((k[b] & PS_Quick_Digit) || b == '-' || b == '+' || b == '.') {
        // A sign, digits and at most one point (at least one digit), then
        // a delimiter. The integer's value as the general scanner reads it
        // (beyond 32 bits: the general scanner's real); a real's exactly as strtod rounds it when
        // the digits and the power of ten are exact doubles (at most 15
        // significant digits, 22 after the point), else the general way.
        const bool negative = b == '-';
        bool point = b == '.';
        int32_t digits = 0, significant = 0, fraction = 0;
        int64_t whole = 0;
        uint64_t mantissa = 0;
        if (k[b] & PS_Quick_Digit) {
            digits = 1;
            whole = b - '0';
            mantissa = static_cast<uint64_t>(whole);
            significant = whole != 0;
        }
        for (;;) {
            if (p >= limit)
                return false;
            b = data[p++];
            if (k[b] & PS_Quick_Digit) {
                const int d = b - '0';
                digits += 1;
                if (point)
                    fraction += 1;
                else if ((whole = whole * 10 + d) > 2147483648LL)
                    whole = 2147483648LL;
                if (significant || d != 0) {
                    significant += 1;
                    mantissa = mantissa * 10 + static_cast<uint64_t>(d);
                }
            } else if (b == '.' && !point) {
                point = true;
            } else {
                break;
            }
        }
        if (digits == 0 || significant > 15 || fraction > 22 || !(k[b] & (PS_Quick_White | PS_Quick_Delimiter)))
            return false;
        Token.Is_Name = false;
        Token.Is_Real = point;
        if (point) {
            static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
            const double v = static_cast<double>(mantissa) / powers[fraction];
            Token.Real = static_cast<float>(negative ? -v : v);
            Token.Integer = 0;
        } else {
            const int64_t v = negative ? -whole : whole;
            if (v > 2147483647LL || v < -2147483648LL)
                return false; // a real: the general scanner's
            Token.Integer = static_cast<int32_t>(v);
            Token.Real = 0;
        }
        Token.Text = nullptr;
        Token.Length = 0;
        Token.Hash = 0;
    } else {
        // A regular character is its own byte; the hash taken on the way.
        uint32_t h = b;
        for (;;) {
            if (p >= limit)
                return false;
            b = data[p++];
            if (k[b] & (PS_Quick_White | PS_Quick_Delimiter))
                break;
            h = h * 31 + b;
        }
        Token.Is_Name = true;
        Token.Is_Real = false;
        Token.Integer = 0;
        Token.Real = 0;
        Token.Text = reinterpret_cast<const char *>(data + start);
        Token.Length = p - 1 - start;
        Token.Hash = h;
    }
    Token.End = p;
    Token.Next = PS_Plain_Char(b);
    return true;
}
