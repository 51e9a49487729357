// The standard encoding: ".StandardEncoding" builds a new array of 256
// literal names on every call (Adobe's StandardEncoding, with accented
// letters at 55 of its unused codes).
#include "ps_stdenc.h"

#include <cstring>

#include "ps_error.h"
#include "ps_stack.h"

// Supplies the 256 glyph names of the standard encoding and builds a PostScript array from them on
// request. The table index is the character code, so the operator can walk both in step and fill
// slot i from entry i. It makes the array and one shared .notdef item first, then stores either
// that item or a newly created name in each slot, counting one reference per slot. A failure at
// either stage gives up what was made so far and reports a VM error; otherwise the finished array
// goes onto the operand stack.
const char *const PS_Standard_Encoding_Names[256] = {
    ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", "space", "exclam", "quotedbl", "numbersign",
    "dollar", "percent", "ampersand", "quoteright", "parenleft", "parenright", "asterisk", "plus", "comma",
    "hyphen", "period", "slash", "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
    "colon", "semicolon", "less", "equal", "greater", "question", "at", "A", "B", "C", "D", "E", "F", "G", "H",
    "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "bracketleft",
    "backslash", "bracketright", "asciicircum", "underscore", "quoteleft", "a", "b", "c", "d", "e", "f", "g",
    "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "braceleft",
    "bar", "braceright", "asciitilde", ".notdef", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring",
    "Ccedilla", "Egrave", "Ecircumflex", "Edieresis", "Iacute", "Icircumflex", "Idieresis", "aacute", "atilde",
    "ntilde", "egrave", "eacute", "ecircumflex", "edieresis", "otilde", "ugrave", "uacute", "ucircumflex",
    "copyright", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    ".notdef", "exclamdown", "cent", "sterling", "fraction", "yen", "florin", "section", "currency",
    "quotesingle", "quotedblleft", "guillemotleft", "guilsinglleft", "guilsinglright", "fi", "fl", ".notdef",
    "endash", "dagger", "daggerdbl", "periodcentered", ".notdef", "paragraph", "bullet", "quotesinglbase",
    "quotedblbase", "quotedblright", "guillemotright", "ellipsis", "perthousand", ".notdef", "questiondown",
    "Agrave", "grave", "acute", "circumflex", "tilde", "macron", "breve", "dotaccent", "dieresis", "Eacute",
    "ring", "cedilla", "Igrave", "hungarumlaut", "ogonek", "caron", "emdash", "Ntilde", "Ograve", "Oacute",
    "Ocircumflex", "Otilde", "Odieresis", ".notdef", ".notdef", "Ugrave", "Uacute", "Ucircumflex", "Udieresis",
    "Ydieresis", ".notdef", ".notdef", "agrave", "AE", "acircumflex", "ordfeminine", "adieresis", "aring",
    ".notdef", "ccedilla", "Lslash", "Oslash", "OE", "ordmasculine", "igrave", "iacute", "icircumflex",
    "idieresis", "ae", "ae", "ograve", "oacute", "ocircumflex", "dotlessi", "odieresis", "lslash", "lslash",
    "oslash", "oe", "germandbls", "udieresis", "ydieresis", ".notdef", ".notdef",
};

PS_Item *PS_Function_standardencoding(PS_Environment *Environment)
{
    PS_Item *array = PS_Create_Array_Item(Environment, 256);
    PS_Item *notdef = PS_Create_Ident_Item(Environment, Varying(".notdef"));
    // The two items are tested together, so one of them may exist when the other could not be
    // made; both go to the discard call for that reason.
    if (!array || !notdef) {
        PS_Discard_Item(Environment, array);
        PS_Discard_Item(Environment, notdef);
        return PS_VM_Error(Environment);
    }
    // The shared .notdef item is held by the array's slots; one reference
    // of its own keeps it while the array is filled.
    PS_Access_Item(notdef);
    // Codes 0 to 31 all take the shared item, code 32 is the first to create a name of its own
    // ("space").
    for (int32_t i = 0; i < 256; i++) {
        PS_Item *name = nullptr;
        const char *text = PS_Standard_Encoding_Names[i];
        // Two characters are enough to recognise ".notdef", because no other entry of the table
        // starts with a dot. An added name that starts with ".n" would be replaced by the shared
        // item.
        if (text[0] == '.' && text[1] == 'n')
            name = notdef;
        else
            name = PS_Create_Name_Item(Environment, text, static_cast<int32_t>(std::strlen(text)), PS_Attr_Literal);
        // notdef was checked before the loop, so a null here means that a name could not be
        // created. The slots before i are already filled and go with the array; the loop's own
        // reference to notdef has to be dropped separately.
        if (!name) {
            PS_Deaccess_Item(Environment, notdef);
            PS_Discard_Item(Environment, array);
            return PS_VM_Error(Environment);
        }
        // Each slot counts as one holder, so the shared item is accessed once for every unnamed
        // code, not once for the array.
        PS_Access_Item(name);
        *PS_Array_Slot(array, i) = name;
    }
    // From here the slots alone keep the .notdef item.
    PS_Deaccess_Item(Environment, notdef);
    return PS_Push_Oper_Checked(Environment, array);
}
