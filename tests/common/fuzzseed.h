// Fuzz seeds from the cases the tests build. With VELMO_FUZZ_SEEDS=DIR in the
// environment, each call writes its input as DIR/<target>/<name> (the layout
// of tests/fuzz/seeds/); without it, the calls do nothing. Inputs over 64 KB
// are left out: committed seeds stay small.
#pragma once
#include <cstdint>
#include <string>

namespace velmotest {

// An input of target "tables", "sfnt" or "files" as it is.
void fuzzSeed(const std::string &target, const std::string &name, const std::string &bytes);

// A table for the reader `reader` of the table target (a function name of
// tests/fuzz/fuzz_readers.h, such as "rFeat"), with its parameter (glyph
// count, loca format).
void fuzzTableSeed(const std::string &name, const char *reader, uint16_t param, const std::string &table);

} // namespace velmotest
