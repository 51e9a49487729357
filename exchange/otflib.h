// The features-only feature compilation: a feature file compiled against a
// glyph-name list into a stub file of layout tables (features.otf in the
// output folder). By default the built-in compiler (the kit of
// fontlib/feature/feakit/feakit.h) compiles it in-process; the setting
// "/tool/featurecompiler" names an external compiler instead, makeotfexe of
// the Adobe FDK (kFeatureCompilerDefault is where the afdko-bin package puts
// it). The external compiler runs as a process with an argument list,
// no shell, inside the caller's private output folder, for at most 300 s
// (the setting "/tool/featurecompilerseconds") and within an address-space
// limit set in the child, by default a quarter of the machine's memory (the
// setting "/tool/featurecompilermemory", in MB): a compiler beyond either
// ends with "the feature compiler ran out of memory" or "the feature
// compiler took longer than N s", and nothing is taken. The
// feature text reaches it reduced to the glyphs of the list and with every
// glyph as a CID of a CID-keyed stub font of as many glyphs as the list
// (otflibfilter.h), so glyph ids are kept. Its messages reach the message
// callback as "HOT [LEVEL] text" lines at the user's file and line.
// One compilation at a time (the list is process-wide).
#pragma once
#include <QString>

// The message callback: flag 0 a complete message, 1 a piece of a line.
typedef int (*HotMsgProc)(int flag, char *text);
// The progress callback of either compiler: the share done (0 to 1; -1
// while the external compiler runs, whose share is not known); nonzero
// cancels the compilation.
typedef int (*HotProgressProc)(double done);

// The setting naming an external compiler program (empty or unset: the
// built-in compiler) and makeotfexe's usual place.
extern const char kFeatureCompilerKey[];
extern const char kFeatureCompilerDefault[];
// Its limits: address space in MB (16 to 1048576; default a quarter of the
// machine's memory) and time in seconds (1 to 86400; default 300), the
// ranges of qzynsettingskeys.h; a stored value beyond keeps the default
// with a warning naming the key. The two functions give them as a run of
// the compiler takes them (the memory in bytes).
extern const char kFeatureCompilerMemoryKey[];
extern const char kFeatureCompilerSecondsKey[];
qint64 featureCompilerMemoryBytes();
qint64 featureCompilerSeconds();

// Compiles featureFile with the glyph-name list listFile into
// outputFolder + "features.otf" (the folder ends with "/"). Program name and
// alias file may be null (the list names every glyph). 0 on success (also
// when the feature file is missing or not a regular file: no stub is then
// written), 1 on failure, 2 when progress cancelled the compilation.
int hatchFeatures(const char *programName, const char *outputFolder, const char *featureFile,
                  const char *aliasFile, const char *listFile, HotMsgProc msgproc,
                  HotProgressProc progress = nullptr);

// A whole-font conversion through the compiler: the Type 1 font fontFile
// (in outputFolder) with the feature file and CMaps into outputFile (in
// outputFolder); option bit 1 marks bold, bit 2 italic. 0, or 1.
int type1ToOtf(const char *programName, const char *outputFolder, const char *featureFile, const char *hCMap,
               const char *vCMap, const char *macCMap, const char *fontMenuDB, const char *aliasDB,
               const char *fontFile, const char *outputFile, int convFlags, int options, HotMsgProc msgproc);
