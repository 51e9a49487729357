// File-name rule and wildcard matching.
#include "util_par.h"

#include <cstdlib>
#include <unistd.h>

// Splits file names into directory, name and extension, completes them from defaults, and matches
// wildcards. Util_Parse starts from the working directory and lets each default name overwrite the
// parts it has, the strongest last; Util_Parse_2 runs it twice and then picks parts by mask. The
// wildcard matcher stands apart from this.
void splitpath(const Varying &DName, Varying &Directory, Varying &Name, Varying &Extension)
{
    const int32_t n = DName.Length();
    const char *s = DName.Body();
    int32_t dot = -1, slash = -1;
    for (int32_t i = n - 1; i >= 0; --i) {
        if (s[i] == '/') {
            slash = i;
            break;
        }
        if (s[i] == '.' && dot < 0)
            dot = i;
    }
    const int32_t nameEnd = dot >= 0 ? dot : n;
    // For "/a/b.c", slash is 2 and dot is 4, giving "/a/", "b" and ".c". Without a slash, slash
    // stays -1 and the directory gets length 0.
    Directory = DName.Substr(1, slash + 1);
    Name = DName.Substr(slash + 2, nameEnd - slash - 1);
    Extension = dot >= 0 ? DName.Substr(dot + 1, n - dot) : Varying();
}

namespace {

// The whole working directory, however long.
Varying Working_Directory()
{
    Varying dir;
    if (char *cwd = getcwd(nullptr, 0)) {
        dir = cwd;
        std::free(cwd);
    }
    return dir;
}

void Replace_Parts(const Varying &Name, Varying &Dir, Varying &Base, Varying &Ext)
{
    Varying d, b, e;
    splitpath(Name, d, b, e);
    if (!d.Is_Empty())
        Dir = d;
    if (!b.Is_Empty())
        Base = b;
    if (!e.Is_Empty())
        Ext = e;
}

} // namespace

int32_t Util_Parse(Varying &Result_Filename, const Varying &Default_Name_1, const Varying &Default_Name_2)
{
    Varying dir = Working_Directory() + "/", base, ext;
    Replace_Parts(Default_Name_2, dir, base, ext);
    Replace_Parts(Default_Name_1, dir, base, ext);
    Varying result;
    result.Realloc(static_cast<int64_t>(dir.Length()) + base.Length() + ext.Length());
    result += dir;
    result += base;
    result += ext;
    // Assigned last, so Result_Filename may be the same object as one of the default names.
    Result_Filename = result;
    return 1;
}

int32_t Util_Parse_2(Varying &Result, const Varying &File_Name, const Varying &Default_Name_1,
                     const Varying &Default_Name_2, int32_t Mask)
{
    Varying defaults, full;
    int32_t status = Util_Parse(defaults, Default_Name_1, Default_Name_2);
    if (!(status & 1))
        return status;
    status = Util_Parse(full, File_Name, defaults);
    if (!(status & 1))
        return status;
    Varying dir, base, ext, result;
    splitpath(full, dir, base, ext);
    if (Mask & 4)
        result += dir;
    if (Mask & 8)
        result += base;
    if (Mask & 16)
        result += ext;
    Result = result;
    return 1;
}

int32_t STR_Match_Wild(const Varying &Candiate_String, const Varying &Pattern_String)
{
    return STR_Match_Wild(Candiate_String.Body(), 0, Candiate_String.Length(), Pattern_String.Body(), 0,
                          Pattern_String.Length());
}

int32_t STR_Match_Wild(const char *C, int32_t Cs, int32_t Cl, const char *P, int32_t Ps, int32_t Pl)
{
    if (Cl < Cs)
        Cl = Cs;
    if (Pl < Ps)
        Pl = Ps;
    // "abcbd" against "a*bd": after the "*", "b" matches but "c" fails against "d", so the run
    // grows until "bd" matches at the end.
    int32_t c = Cs, p = Ps;
    int32_t starP = -1, starC = -1; // the last "*" and where its run ends now
    while (c < Cl) {
        if (p < Pl && P[p] == '*') {
            starP = p++;
            starC = c;
        } else if (p < Pl && (P[p] == '%' || P[p] == C[c])) {
            ++p;
            ++c;
        } else if (starP >= 0) {
            // Let the last "*" take one more character and try the rest again.
            p = starP + 1;
            c = ++starC;
        } else {
            return 0;
        }
    }
    // The candidate is used up; only stars, which match an empty run, may remain in the pattern.
    while (p < Pl && P[p] == '*')
        ++p;
    return p == Pl ? 1 : 0;
}
