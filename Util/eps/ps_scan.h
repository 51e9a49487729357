// The scanner: program text to objects, one token per call. Characters are
// ints (0 to 255, or PS_End_Of_Input); the pending character on entry is
// the first to look at, on return the first after the token.
#pragma once

#include "ps_item.h"

struct PS_Input_Stream;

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
// image. Ch is the pending character
// (the one after the last token). Gives false, with the stream untouched,
// for anything else and wherever the general scanner might read otherwise:
// the image ending first, comments, other tokens, a reading of 64
// characters or more (the general scanner charges those as work). On true
// nothing is read yet either: the caller moves the stream to End and takes
// Next as the pending character, as the general scanner leaves them.
struct PS_Quick_Token {
    bool Is_Name;     // else a number
    bool Is_Real;     // else an integer
    int32_t Integer;  // the integer's value, as the general scanner reads it
    float Real;       // the real's value, as the general scanner reads it
    const char *Text; // a name's characters, in the image
    int32_t Length;
    int32_t End;      // the stream position after the token's delimiter
    int Next;         // that delimiter, the next pending character
};
bool PS_Scan_Quick(const PS_Input_Stream *Stream, int Ch, PS_Quick_Token &Token);
