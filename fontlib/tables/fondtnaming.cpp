// Font naming rules (see fondtnaming.h).
#include "fondtnaming.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Derives short names, base names and file names from a family or PostScript name and tests
// whether a name can be used. The Get functions for family and PostScript names cut a candidate
// from the end until its Check function passes, and the checks in turn build the file names to
// measure their length. The naming type and MKFfilePSName are shared by the whole program and read
// at each call, so both must be set before names are derived or checked. Only the value 1 selects
// the alternative rules; any other value acts like 0.
int16_t fondtNamingType = 0;

const size_t kMax = FONDT_NAME_SIZE - 1;

bool isWordStart(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || c == '-';
}

bool isForbidden(unsigned char c)
{
    // The test of c comes first because strchr also finds the terminating NUL, which would make
    // the end of a string count as forbidden.
    return c == 0xBC || c == 0xED || (c && std::strchr(" .()%[]{}</>;,:`'~^\\\"", c));
}

// Appends up to n characters of s, the result kept within kMax characters.
void append(char *out, const char *s, size_t n)
{
    size_t len = std::strlen(out);
    while (n-- && *s && len < kMax)
        out[len++] = *s++;
    out[len] = '\0';
}

void copy(char *out, const char *s)
{
    out[0] = '\0';
    append(out, s, kMax);
}

bool psFileOverride()
{
    return fondtNamingType == 1 && MKFfilePSName && *MKFfilePSName;
}

// Copies the name up to its first "." and appends the ending.
void withEnding(const char *name, const char *ending, char *out)
{
    // copy empties out before it reads name, so the two must be different buffers. Only the first
    // dot counts: "Marlen.Bold.afm" with ".T1" gives "Marlen.T1".
    copy(out, name);
    if (char *dot = std::strchr(out, '.'))
        *dot = '\0';
    append(out, ending, kMax);
}

} // namespace

const char *MKFfilePSName = nullptr;

int16_t SetNamingType(int16_t type)
{
    fondtNamingType = type;
    return type;
}

int16_t GetNamingType()
{
    return fondtNamingType;
}

void GetMacShortName(char *shortName, const char *longName)
{
    char out[FONDT_NAME_SIZE] = "";
    const char *p = longName;
    if (std::strncmp(p, "ITC-", 4) == 0)
        p += 4;
    // Each word runs from a word start to the next one after its first
    // character; the first word gives 5 characters, every further word 3.
    for (size_t take = 5; *p; take = 3) {
        // The search starts one character on, so the loop advances even when p itself is a word
        // start.
        const char *end = p + 1;
        while (*end && !isWordStart((unsigned char)*end))
            ++end;
        // A hyphen directly before a capital is a word of its own, but "-oblique" is one hyphen
        // word and drops out whole: "Marlen-oblique" gives "Marle".
        if (*p != '-')
            append(out, p, std::min<size_t>(take, end - p));
        p = end;
    }
    std::strcpy(shortName, out);
}

void GetBaseFull(const char *pFam, char *pFull)
{
    char out[FONDT_NAME_SIZE] = "";
    size_t len = 0;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(pFam);
    if (*p >= 'a' && *p <= 'z')
        out[len++] = char(*p++ - 'a' + 'A');
    else if (*p && !(*p >= 'A' && *p <= 'Z'))
        out[len++] = 'F';
    for (; *p && len < kMax; ++p)
        if (!isForbidden(*p))
            out[len++] = char(*p);
    out[len] = '\0';
    std::strcpy(pFull, out);
}

void GetBaseName(const char *famName, const char *epsName, char *basName)
{
    char full[FONDT_NAME_SIZE];
    GetBaseFull(fondtNamingType == 1 && epsName ? epsName : famName, full);
    if (fondtNamingType == 1) {
        if (char *hyphen = std::strchr(full, '-')) {
            *hyphen = '\0';
        } else {
            const size_t len = std::strlen(full);
            static const char *const endings[] = {"Ou1", "In1", "Re1", "Sh1", "Ro1"};
            for (const char *e : endings)
                if (len >= 4 && std::strcmp(full + len - 3, e) == 0) {
                    full[len - 3] = '\0';
                    break;
                }
        }
    } else {
        // A run of capitals or hyphens at the start belongs to the first word, so "ITCMarlenNeue"
        // gives "ITCMarlen".
        size_t i = 0;
        while (full[i] && isWordStart((unsigned char)full[i]))
            ++i;
        while (full[i] && !isWordStart((unsigned char)full[i]))
            ++i;
        full[i] = '\0';
    }
    std::strcpy(basName, full);
}

int16_t GetFamName(const char *name, char *famName)
{
    char fam[FONDT_NAME_SIZE];
    size_t len = 0;
    while (name[len] && len < kMax && !isForbidden((unsigned char)name[len]))
        ++len;
    if (len == 0)
        std::strcpy(fam, "F");
    else {
        std::memcpy(fam, name, len);
        fam[len] = '\0';
    }
    int16_t ok = CheckFamName(fam);
    // In naming type 0 the SCR name, ending included, must stay under 32 characters, so a long
    // family name loses characters here. One character is kept even if the check still fails, and
    // famName is written in either case.
    for (len = std::strlen(fam); !ok && len > 1;) {
        fam[--len] = '\0';
        ok = CheckFamName(fam);
    }
    std::strcpy(famName, fam);
    return ok;
}

int16_t GetPSFName(const char *famName, char *epsName, int16_t style)
{
    char name[FONDT_NAME_SIZE];
    if (fondtNamingType == 1) {
        // In this naming type the style is not used; the result is the base name alone.
        GetBaseName(famName, nullptr, name);
    } else {
        GetBaseFull(famName, name);
        static const struct {
            int bit;
            const char *word;
        } words[] = {{0, "Normal"},  {0x01, "Bold"},   {0x02, "Italic"},  {0x04, "Underline"},
                     {0x08, "Outline"}, {0x10, "Shadow"}, {0x20, "Condens"}, {0x40, "Extend"}};
        // The running length grows by every word the style asks for, also
        // by those that no longer fit.
        size_t run = std::strlen(name);
        for (const auto &w : words) {
            if (w.bit ? !(style & w.bit) : style != 0)
                continue;
            run += std::strlen(w.word);
            // A word is added whole or not at all. After a name of 250 characters "Bold" still
            // fits at 254; "Italic" brings the count to 260, which also shuts out every later
            // word.
            if (run <= 254)
                append(name, w.word, kMax);
        }
    }
    int16_t ok = CheckFontName(name, "");
    // Characters go from the end, so the style words are shortened before the family part.
    for (size_t len = std::strlen(name); !ok && len > 1;) {
        name[--len] = '\0';
        ok = CheckFontName(name, "");
    }
    std::strcpy(epsName, name);
    return ok;
}

void GetDownloadName(char *fileName, const char *fontName, const char *famName)
{
    char out[FONDT_NAME_SIZE];
    if (psFileOverride())
        copy(out, MKFfilePSName);
    else
        GetMacShortName(out, fontName);
    if (!famName || !*famName)
        append(out, ".psf", kMax);
    std::strcpy(fileName, out);
}

void GetAFMName(const char *fontName, char *afmName)
{
    char out[FONDT_NAME_SIZE];
    if (psFileOverride())
        copy(out, MKFfilePSName);
    else
        GetMacShortName(out, fontName);
    append(out, ".afm", kMax);
    std::strcpy(afmName, out);
}

void GetSCRName(const char *famName, const char *epsName, char *scrName)
{
    char out[FONDT_NAME_SIZE];
    if (psFileOverride()) {
        copy(out, MKFfilePSName);
    } else {
        char full[FONDT_NAME_SIZE];
        // Spaces are gone before the words are counted: "Marlen Neue" becomes "MarlenNeue" and
        // then "MarleNeu.scr".
        GetBaseFull(fondtNamingType == 1 && epsName ? epsName : famName, full);
        GetMacShortName(out, full);
    }
    append(out, ".scr", kMax);
    std::strcpy(scrName, out);
}

void GetMarukanName(const char *scrName, char *marukanName)
{
    char out[FONDT_NAME_SIZE];
    copy(out, scrName);
    append(out, " \x8A\xDB\x8A\xBF", kMax);
    std::strcpy(marukanName, out);
}

void MFGetPSFileName(const char *afmName, char *psName)
{
    withEnding(afmName, ".T1", psName);
}

void MFGetAFMFileName(const char *name, char *afmName)
{
    withEnding(name, ".AFM", afmName);
}

void MFGetSCFileName(const char *afmName, int16_t size, char *scName)
{
    // The longest ending, ".SC-32768", takes 10 bytes with its NUL.
    char ending[16];
    std::snprintf(ending, sizeof ending, ".SC%hd", size);
    withEnding(afmName, ending, scName);
}

int16_t CheckPSName(const char *pName)
{
    if (!*pName)
        return 0;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(pName); *p; ++p)
        if (isForbidden(*p))
            return 0;
    return 1;
}

int16_t CheckFamName(const char *pName)
{
    if (!*pName || std::strchr(pName, ':'))
        return 0;
    // In naming type 1 the SCR name comes from the PostScript name, so CheckFontName measures it
    // instead.
    if (fondtNamingType != 1) {
        char scr[FONDT_NAME_SIZE];
        GetSCRName(pName, nullptr, scr);
        if (std::strlen(scr) >= 32)
            return 0;
    }
    return 1;
}

int16_t CheckFontName(const char *pName, const char *famName)
{
    char buf[FONDT_NAME_SIZE];
    if (!CheckPSName(pName))
        return 0;
    GetDownloadName(buf, pName, famName);
    if (std::strlen(buf) >= 32)
        return 0;
    GetAFMName(pName, buf);
    if (std::strlen(buf) >= 32)
        return 0;
    if (fondtNamingType == 1) {
        GetSCRName(famName ? famName : "", pName, buf);
        if (std::strlen(buf) >= 32)
            return 0;
    }
    // This prefix alone passes the tests above, yet GetMacShortName would make an empty name of
    // it.
    if (std::strcmp(pName, "ITC-") == 0)
        return 0;
    if (!famName || !*famName)
        return 1;
    if (!CheckFamName(famName))
        return 0;
    GetBaseName(famName, pName, buf);
    const size_t len = std::strlen(buf);
    // The name must begin with the family's base name: for "Marlen Neue", "MarlenBold" passes and
    // "NeueBold" does not. An empty base is refused explicitly, since comparing zero characters
    // would match anything.
    return len && std::strncmp(pName, buf, len) == 0 ? 1 : 0;
}
