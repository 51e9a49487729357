// Glyph names for the text formats the font exchange writes (glyphnames.h).
#include "glyphnames.h"

#include <cstdio>
#include <cstring>
#include <unordered_set>

GlyphNameSubstitutes glyphNameSubstitutes(const char *const *names, uint32_t count, bool (*holds)(const char *),
                                          bool unique)
{
    GlyphNameSubstitutes out;
    out.names.reserve(count);
    std::unordered_set<std::string> taken, kept;
    taken.reserve(size_t(count) * 2);
    for (uint32_t i = 0; i < count; ++i)
        if (names && names[i])
            taken.insert(names[i]);
    std::vector<uint32_t> made;
    for (uint32_t i = 0; i < count; ++i) {
        const char *n = names && names[i] ? names[i] : "";
        if (holds ? !holds(n) : !*n) {
            out.unwritable.push_back(i);
            made.push_back(i);
            out.names.emplace_back();
        } else if (unique && !kept.insert(n).second) {
            out.repeated.push_back(i);
            made.push_back(i);
            out.names.emplace_back();
        } else {
            out.names.emplace_back(n);
        }
    }
    for (uint32_t i : made) {
        char base[16];
        snprintf(base, sizeof base, "glyph%05u", i);
        std::string name = base;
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
    if (glyphs.size() > n)
        text += ", and " + std::to_string(glyphs.size() - n) + " more";
    return text;
}
