// The built-in feature compiler against its oracles: a feature file compiled
// by the kit and by makeotfexe (and fontTools feaLib, on the reduced text
// with glyph names) for a face, the stub files compared as compiled content
// (tests/tools/fea_oracle.py: per feature, script and language the same
// lookups with the same flags, per lookup the same mapping) and, on request,
// merged into copies of the face and shaped by HarfBuzz
// (tests/tools/fea_shape.py). makeotfexe's and feaLib's stub files are kept
// in the test cache under a hash of their input.
#pragma once
#include <QString>
#include <set>
#include <string>

#include "otflib.h"

namespace velmotest {

// The output of a command without its trailing blanks and newlines.
std::string kitOutput(const std::string &cmd);

// The messages of the last compileWith.
extern std::string kitLog;
// Compiles fea against list into stub with the built-in compiler (program
// empty) or the named one; the result of hatchFeatures.
int compileWith(const QString &program, const std::string &dir, const std::string &fea, const std::string &list,
                const std::string &stub, HotProgressProc progress = nullptr);

struct Oracle {
    std::string makeotf;  // fea_oracle.py compare makeotfexe kit
    std::string feaLib;   // the same against feaLib ("" when feaLib refuses the text)
    std::string shaped;   // fea_shape.py compare of the kit's font against makeotfexe's ("" unless shaped)
};

// What oracle() runs besides makeotfexe's compilation and its comparison.
enum OracleRuns {
    kFeaLib = 1,        // feaLib's compilation and its comparison
    kShape = 2,         // the kit's and makeotfexe's tables merged into copies of the face and shaped
    kShapeAsFeaLib = 4, // with kShape: feaLib's tables shaped instead of makeotfexe's
    // makeotfexe may refuse the text (makeotf is then "refused" and its
    // first error line; kShape shapes feaLib's tables instead)
    kMakeotfMayRefuse = 8,
};

// The compilations of fea for face of font and their comparisons as
// compiled content, read from the stub files against the face's glyph
// order (runs: OracleRuns). compiled names a file that already holds the
// kit's compilation of fea for the face (a stub, or a font its tables were
// imported into), taken instead of compiling fea again; "" compiles.
Oracle oracle(const std::string &font, int face, const std::string &fea, const std::string &name, int runs,
              const std::string &compiled = std::string());

// makeotfexe's stub of fea compiled against list in dir, from the test
// cache when it compiled the same input before (the oracle's stub); ""
// when makeotfexe refuses the text.
std::string makeotfCompiled(const std::string &dir, const std::string &fea, const std::string &list);

// The glyph-name list of face of font ("index; name" lines) in dir, its
// path: fontTools' glyph order.
std::string listOf(const std::string &font, int face, const std::string &dir);

// A small font of tests/tools/fea_cases.py: the path of its files without
// the extension (.ttf the font, .txt its strings), built when first asked
// for and kept in the test cache until the script changes (some take
// feaLib seconds to build).
std::string feaCaseFont(const std::string &name);

// The export of face of font as a feature file in dir (its path); the
// export's result in *result, else expected to be success.
std::string exportOf(const std::string &font, int face, const std::string &dir, std::string *result = nullptr);

// The features of a comparison's difference lines (their tags).
std::set<std::string> differingFeatures(const std::string &compared);
// The lookups of a comparison's difference lines: "<tag> lookup <n>" for
// a lookup of a feature, "<tag>" for a feature as a whole.
std::set<std::string> differingLookups(const std::string &compared);

} // namespace velmotest
