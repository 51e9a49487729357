// Glyph names in feature file text: one definition for the feature file
// writers, which write every glyph as a backslash and its name, and for the
// statement scanner, which reads them back (and names without a backslash).
#pragma once
#include <cstddef>

// The longest glyph name a feature file holds (the statement scanner cuts a
// longer token to this length).
constexpr size_t kFeaMaxGlyphName = 63;

// A character of a glyph name: the letters, the digits and "_.+*:^~!/-" (the
// characters of development glyph names that the compilers take).
inline bool feaGlyphNameChar(int c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '_':
    case '.':
    case '+':
    case '*':
    case ':':
    case '^':
    case '~':
    case '!':
    case '/':
    case '-':
        return true;
    default:
        return false;
    }
}

// A character that begins a glyph name written without a backslash: a name
// character but a digit (which begins a number), "-" (the range operator or
// a sign) and "/".
inline bool feaGlyphNameStart(int c)
{
    return feaGlyphNameChar(c) && !(c >= '0' && c <= '9') && c != '-' && c != '/';
}

// Whether the name is made of glyph name characters as a backslash may
// precede them: not empty, the first no digit (a backslash and digits is a
// CID).
inline bool feaGlyphNameChars(const char *n)
{
    if (!n || !*n || (*n >= '0' && *n <= '9'))
        return false;
    for (; *n; ++n)
        if (!feaGlyphNameChar((unsigned char)*n))
            return false;
    return true;
}

// Whether the name, written after a backslash, reads back as itself: its
// characters as above, at most 63 of them.
inline bool feaGlyphNameWritable(const char *n)
{
    if (!feaGlyphNameChars(n))
        return false;
    size_t len = 0;
    while (n[len] && len <= kFeaMaxGlyphName)
        ++len;
    return len <= kFeaMaxGlyphName;
}
