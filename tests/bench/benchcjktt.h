// The TrueType CJK font of the benchmarks.
#pragma once
#include <string>

#include "testfonts.h"

namespace velmobench {

// The number of glyphs of the TrueType CJK font: as many as a 'post' table
// of format 2 names (at most 65,277 names of its own) with room to spare,
// the size of a large TrueType CJK face.
constexpr int kCjkTrueTypeGlyphs = 44960;

// Font 0 of NotoSansCJK-Regular.ttc cut to its first kCjkTrueTypeGlyphs
// glyphs (its layout tables and code map kept for them) and made TrueType
// by fontTools (quadratic_copy.py: cu2qu within one unit, no hints, the
// glyph names in 'post' format 2), kept in the test cache: made once
// (about a minute of fontTools), again when the collection or the script is
// newer. Its path; empty when fontTools failed.
inline std::string cjkTrueTypeFont()
{
    const std::string script = std::string(VELMO_BENCH_SOURCE) + "/quadratic_copy.py";
    const std::string source = velmotest::fontPath("NotoSansCJK-Regular.ttc");
    const std::string key = "cjk-truetype-" + std::to_string(kCjkTrueTypeGlyphs) + ".ttf";
    std::string bytes;
    if (!velmotest::cachedCommandOutput(key,
                                        velmotest::fontToolsPython() + " '" + script + "' '" + source + "' - 0 --names" +
                                            " --glyphs=" + std::to_string(kCjkTrueTypeGlyphs),
                                        {source, script}, &bytes) ||
        bytes.size() < 12)
        return std::string();
    return velmotest::cachedOutputPath(key);
}

} // namespace velmobench
