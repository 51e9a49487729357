// Glyph names for the text formats the font exchange writes (glyphnames.h).
#include "glyphnames.h"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_set>

GlyphNameSubstitutes glyphNameSubstitutes(const char *const *names, uint32_t count, bool (*holds)(const char *),
                                          bool unique)
{
    GlyphNameSubstitutes out;
    out.names.resize(count);
    // Views of the names themselves: a CJK font's 65,535 names are hashed
    // without a copy each.
    std::unordered_set<std::string_view> kept;
    // Half as many buckets again as names, so that the set need not rehash while it fills.
    kept.reserve(size_t(count) + size_t(count) / 2);
    std::vector<uint32_t> made;
    for (uint32_t i = 0; i < count; ++i) {
        const char *n = names && names[i] ? names[i] : "";
        // An unwritable name is not entered in kept, so each glyph lands in at most one of the two
        // lists.
        if (holds ? !holds(n) : !*n) {
            out.unwritable.push_back(i);
            made.push_back(i);
        } else if (unique && !kept.insert(std::string_view(n)).second) {
            out.repeated.push_back(i);
            made.push_back(i);
        } else {
            out.names[i].assign(n);
        }
    }
    if (made.empty())
        return out;
    // A generated name takes no name of the list (any glyph's, kept or
    // not) nor one generated before it.
    std::unordered_set<std::string> taken;
    // Unlike kept, this set owns its strings, because generated names are added that have no
    // storage in names.
    taken.reserve(size_t(count) + made.size());
    for (uint32_t i = 0; i < count; ++i)
        if (names && names[i])
            taken.insert(names[i]);
    for (uint32_t i : made) {
        // Sixteen bytes just hold "glyph", the ten digits of the largest uint32_t and the
        // terminator.
        char base[16];
        snprintf(base, sizeof base, "glyph%05u", i);
        std::string name = base;
        // If glyph 7 needs a name and "glyph00007" is in the list, it becomes "glyph00007.1", or
        // ".2" if that is taken as well.
        for (int k = 1; taken.count(name); ++k)
            name = std::string(base) + "." + std::to_string(k);
        taken.insert(name);
        out.names[i] = name;
    }
    return out;
}

std::string glyphNameShown(const char *n)
{
    std::string out;
    // Read as unsigned char, so that bytes from 0x80 up print as two hex digits without sign
    // extension.
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(n ? n : ""); *p; ++p) {
        if (*p >= 32 && *p < 127 && *p != '"' && *p != '\\') {
            out += char(*p);
        } else {
            char hex[8];
            snprintf(hex, sizeof hex, "\\x%02X", unsigned(*p));
            out += hex;
        }
    }
    return out;
}

std::string glyphNameChanges(const std::vector<uint32_t> &glyphs, const char *const *oldNames,
                             const GlyphNameSubstitutes &made, size_t limit)
{
    std::string text;
    size_t n = 0;
    for (uint32_t g : glyphs) {
        if (n == limit)
            break;
        if (n++)
            text += ", ";
        text += std::to_string(g) + " \"" + glyphNameShown(oldNames ? oldNames[g] : nullptr) + "\" as \"" +
                (g < made.names.size() ? made.names[g] : std::string()) + "\"";
    }
    // n counts the glyphs written, so 27 glyphs with limit 20 end in ", and 7 more".
    if (glyphs.size() > n)
        text += ", and " + std::to_string(glyphs.size() - n) + " more";
    return text;
}
