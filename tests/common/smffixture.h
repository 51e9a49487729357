// A small pair of SMF files (element file and stroke file) for the tests of
// the SMF data and of the navigator. Character numbers are glyph numbers of
// DejaVuSans (6253 glyphs), but for character 9000, which the font lacks.
#pragma once
#include <string>

namespace velmotest {

// Characters 100 (elements 10, 11), 200 (11, 12), 300 (12) and 50 (10), in
// that file order; element 10 is named "ten", 11 "eleven", 12 "flat".
extern const char *const kSmfElements;
extern const char *const kSmfStrokes;
// The four characters and 400 (10, 11), 250 (element 99, which the stroke
// file lacks: no character can be assembled) and 9000 (11).
extern const char *const kSmfNavigatorElements;

// The two files written into a folder of their own; the paths.
struct SmfFiles
{
    std::string element, stroke;
};
SmfFiles writeSmfFiles(const std::string &folder, const char *elements = kSmfElements);

} // namespace velmotest
