// The feature text of the feature import benchmarks: about 1 MB of
// classes, single, ligature, contextual and pair rules (extension lookups,
// used by one 'liga' and one 'kern' feature), naming
// glyphs by the printf form with a number from 1 to top (with top 66,200
// and a font of 65,535 glyphs about one name in a hundred is missing).
// Without ligatures the ligature lookups and their references are left out
// (the rest of the text as it is). bytes: the size of the text (about). ligatureText is a text of ligature rules
// only, 40 to an extension lookup, all used by one 'liga' feature: the
// compiler's time grows with the square of their count.
#pragma once

#include <cstdio>
#include <string>

namespace velmobench {

// The k-th glyph reference of the texts: the printf form with a number
// from 1 to top, scattered over the range.
inline std::string glyphRef(const char *form, unsigned top, unsigned k)
{
    char b[64];
    std::snprintf(b, sizeof b, form, 1 + (k * 7919u) % top);
    return std::string(b);
}

inline std::string featureText(const char *form, unsigned top, bool ligatures = true, size_t bytes = 1000000)
{
    auto name = [&](unsigned k) { return glyphRef(form, top, k); };
    std::string fea = "languagesystem DFLT dflt;\n", liga, kern;
    unsigned k = 0, lookup = 0;
    size_t skipped = 0;
    while (fea.size() + skipped < bytes) {
        fea += "@C" + std::to_string(lookup) + " = [";
        for (int i = 0; i < 20; ++i)
            fea += name(k++) + " ";
        fea += "];\nlookup L" + std::to_string(lookup) + " useExtension {\n";
        for (int i = 0; i < 40; ++i) {
            fea += "  sub " + name(k) + " by " + name(k + 1) + ";\n";
            k += 2;
        }
        fea += "} L" + std::to_string(lookup) + ";\n";
        // The ligature lookup counts towards the size either way, so that
        // without it the other lookups are the same.
        std::string g = "lookup G" + std::to_string(lookup) + " useExtension {\n";
        for (int i = 0; i < 40; ++i) {
            g += "  sub " + name(k) + " " + name(k + 1) + " by " + name(k + 2) + ";\n";
            k += 3;
        }
        g += "} G" + std::to_string(lookup) + ";\n";
        skipped += ligatures ? 0 : g.size();
        if (ligatures)
            fea += g;
        fea += "lookup P" + std::to_string(lookup) + " useExtension {\n";
        for (int i = 0; i < 40; ++i) {
            fea += "  pos " + name(k) + " @C" + std::to_string(lookup) + " -" + std::to_string(i + 1) + ";\n";
            ++k;
        }
        fea += "} P" + std::to_string(lookup) + ";\n";
        if (ligatures)
            liga += "  lookup G" + std::to_string(lookup) + ";\n";
        liga += "  sub " + name(k) + "' lookup L" + std::to_string(lookup) + " " + name(k + 1) + ";\n";
        kern += "  lookup P" + std::to_string(lookup) + ";\n";
        k += 2;
        ++lookup;
    }
    return fea + "feature liga {\n" + liga + "} liga;\nfeature kern {\n" + kern + "} kern;\n";
}

inline std::string ligatureText(const char *form, unsigned top, unsigned rules)
{
    auto name = [&](unsigned k) { return glyphRef(form, top, k); };
    std::string fea = "languagesystem DFLT dflt;\n", liga;
    unsigned k = 0;
    for (unsigned lookup = 0; lookup * 40 < rules; ++lookup) {
        const std::string n = "G" + std::to_string(lookup);
        fea += "lookup " + n + " useExtension {\n";
        for (unsigned i = lookup * 40; i < rules && i < lookup * 40 + 40; ++i) {
            fea += "  sub " + name(k) + " " + name(k + 1) + " by " + name(k + 2) + ";\n";
            k += 3;
        }
        fea += "} " + n + ";\n";
        liga += "  lookup " + n + ";\n";
    }
    return fea + "feature liga {\n" + liga + "} liga;\n";
}

} // namespace velmobench
