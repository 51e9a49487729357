// Script, language and character-set reference data: the Unicode character
// names and the conversion of one character to the Windows Western code page.
#pragma once
#include <cstdint>

struct UNICODE_NAMES {
    int32_t unicode;
    const char *name;
};

// The names of every code point that Unicode 5.2.0 assigns, ascending.
const UNICODE_NAMES *UnicodeNamesTable(int32_t *count);
// Name of a code point, "UNKNOWN" when the table does not hold it.
const char *unicode2name(int32_t unicode);
int unicompare(const void *a, const void *b);

// One character in the Windows Western code page; "*" when it has none.
unsigned char UniToAnsi(unsigned short usUni);
