// Paths of the installed test fonts and of the test data folder.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace velmotest {

// A face of an installed font file as the parameter of a value-parameterised
// test (number -1 where a test tells a single font from a collection's
// first): GoogleTest prints it, in its test list and so in the ctest names,
// as "file number" ("file" for -1).
struct FontFace {
    const char *file;
    int number;
};
void PrintTo(const FontFace &f, std::ostream *os);
// A table of an installed font file as a test parameter, printed "file tag".
struct FontTable {
    const char *file;
    const char *table;
};
void PrintTo(const FontTable &t, std::ostream *os);

// Full path of an installed font file (DejaVuSans.ttf, FreeSerif.otf,
// NotoSansCJK-Regular.ttc, ...). Fails the running test loudly and returns
// an empty string when the font is not installed.
std::string fontPath(const std::string &fileName);

// Full path of a file below tests/data.
std::string dataPath(const std::string &fileName);

// A new private temporary folder, removed when the program ends.
std::string tempDir();

// Whole file as bytes; empty when it cannot be read.
std::string readFile(const std::string &path);
// At most length bytes of a file from offset (fewer at its end; empty when
// it cannot be read).
std::string readFileRange(const std::string &path, uint64_t offset, size_t length);
bool writeFile(const std::string &path, const std::string &bytes);

// Exit status of a shell command (used for independent checkers such as
// ots-sanitize and the fontTools scripts); output goes to the test log.
int runCommand(const std::string &command);
// What a shell command writes on its standard output (empty if it cannot
// start).
std::string commandOutput(const std::string &command);

// The Python interpreter that has fontTools (the system's), as a command:
// under scripts/test the client of its fork server (VELMO_PYFORK), which
// runs "SCRIPT ARGS..." as the system's Python does (and "-c CODE ARGS..."
// by becoming it).
std::string fontToolsPython();
// The command that runs tests/tools/<script> with fontToolsPython(), the
// script's path quoted; its arguments follow.
std::string tool(const std::string &script);
// A writable copy of a file (an installed font by fontPath, say) under the
// name `as` in a new temporary folder; its path.
std::string copyToTemp(const std::string &source, const std::string &as);
// A font of tests/tools/export_fixture.py, of the kind (its KIND words), made
// as "<kind>.ttf" in a new temporary folder; its path.
std::string exportFixture(const std::string &kind);
// The printed value of a Python expression over the font file at path,
// opened by fontTools as f; the last line ends are cut. A failed
// evaluation (its traceback in the test log) fails the running test. One
// Python process a test process answers them (tests/tools/fonttools_eval.py),
// the font opened anew for each question, in the caller's working folder.
// The answers about an installed font (under /usr/share/fonts) are kept in
// the test cache (fontToolsCacheDir()), but for expressions that may write.
std::string fontToolsEval(const std::string &path, const std::string &expr);
// True when ots-sanitize accepts the file.
bool otsSanitizes(const std::string &path);

// The step of a sweep over every glyph of an installed font: 1 in the plain
// build, which runs the sweeps whole; under the sanitizers (about six times
// slower) every sweepStep()-th glyph of every face, from the first. Only the
// sweeps of installed fonts take it: damaged-input, mutation and fuzz-seed
// tests run whole in both builds.
constexpr size_t sweepStep()
{
#if defined(__SANITIZE_ADDRESS__)
    return 4;
#else
    return 1;
#endif
}

// The folder of the test cache: the build folder's (VELMO_TEST_CACHE), or the
// one the environment's VELMO_TEST_CACHE names (scripts/test gives the
// sanitizer lane the plain lane's, so that the peers' outputs, which do not
// depend on the build, are made once a run).
std::string testCacheDir();
// The version of the fontTools that fontToolsPython() imports ("4.38.0"),
// read once a process from its package ("unknown" when it cannot be found).
std::string fontToolsVersion();
// The folder of the kept command outputs in the test cache (testCacheDir()),
// named after fontToolsVersion(): most of them are fontTools' readings, and
// those of another fontTools are never taken. Made when missing.
std::string fontToolsCacheDir();
// Standard output of a shell command, kept in the test cache between test
// programs and runs under the name key in fontToolsCacheDir() (the file
// cachedOutputPath(key)); the command runs again when a file of inputs is
// newer than the kept output. False when the command fails.
bool cachedCommandOutput(const std::string &key, const std::string &command,
                         const std::vector<std::string> &inputs, std::string *output);
std::string cachedOutputPath(const std::string &key);
// Whether the test cache holds key's output, newer than every input (what
// cachedCommandOutput takes without running its command).
bool cachedOutputIsFresh(const std::string &key, const std::vector<std::string> &inputs);
// Keeps output under key, as cachedCommandOutput keeps its command's: for a
// run that made the outputs of several keys at once. False when it cannot.
bool keepCachedOutput(const std::string &key, const std::string &output);
// The lines of tests/tools/cff_glyphs.py for a font (fontTools' reading of
// its CFF outlines, one line a glyph in glyph order), kept in the test cache
// under the font's file name: the programs that compare with it run fontTools
// once a build folder. Empty (and a test failure) when the script fails.
std::vector<std::string> fontToolsCffGlyphLines(const std::string &fontPath);

} // namespace velmotest
