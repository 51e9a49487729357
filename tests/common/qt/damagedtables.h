// Damaged tables in a font's node tree: the table node of a table whose
// bytes do not convert shows no children, logs the failed conversion and is
// written back unchanged.
#pragma once
#include <string>

namespace velmotest {

// A copy of the font file at `source` (copied as `as`) whose table `tag`
// holds `bytes` instead: its node shows no children, logs the failed
// conversion, and a forced save writes the bytes unchanged.
void expectDamagedCopyStaysRaw(const std::string &source, const std::string &as, const char *tag,
                               const std::string &bytes);
// The same for the installed font `font`.
void expectDamagedTableStaysRaw(const std::string &font, const char *tag, const std::string &bytes);

} // namespace velmotest
