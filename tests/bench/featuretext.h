// The feature text of the feature import benchmarks: about 1 MB of
// classes, single, ligature, contextual and pair rules (extension lookups,
// used by one 'liga' and one 'kern' feature), naming
// glyphs by the printf form with a number from 1 to top (with top 66,200
// and a font of 65,535 glyphs about one name in a hundred is missing).
#pragma once

#include <cstdio>
#include <string>

namespace velmobench {

inline std::string featureText(const char *form, unsigned top)
{
    char b[64];
    auto name = [&](unsigned k) {
        std::snprintf(b, sizeof b, form, 1 + (k * 7919u) % top);
        return std::string(b);
    };
    std::string fea = "languagesystem DFLT dflt;\n", liga, kern;
    unsigned k = 0, lookup = 0;
    while (fea.size() < 1000000) {
        fea += "@C" + std::to_string(lookup) + " = [";
        for (int i = 0; i < 20; ++i)
            fea += name(k++) + " ";
        fea += "];\nlookup L" + std::to_string(lookup) + " useExtension {\n";
        for (int i = 0; i < 40; ++i) {
            fea += "  sub " + name(k) + " by " + name(k + 1) + ";\n";
            k += 2;
        }
        fea += "} L" + std::to_string(lookup) + ";\nlookup G" + std::to_string(lookup) + " useExtension {\n";
        for (int i = 0; i < 40; ++i) {
            fea += "  sub " + name(k) + " " + name(k + 1) + " by " + name(k + 2) + ";\n";
            k += 3;
        }
        fea += "} G" + std::to_string(lookup) + ";\nlookup P" + std::to_string(lookup) + " useExtension {\n";
        for (int i = 0; i < 40; ++i) {
            fea += "  pos " + name(k) + " @C" + std::to_string(lookup) + " -" + std::to_string(i + 1) + ";\n";
            ++k;
        }
        fea += "} P" + std::to_string(lookup) + ";\n";
        liga += "  lookup G" + std::to_string(lookup) + ";\n  sub " + name(k) + "' lookup L" +
                std::to_string(lookup) + " " + name(k + 1) + ";\n";
        kern += "  lookup P" + std::to_string(lookup) + ";\n";
        k += 2;
        ++lookup;
    }
    return fea + "feature liga {\n" + liga + "} liga;\nfeature kern {\n" + kern + "} kern;\n";
}

} // namespace velmobench
