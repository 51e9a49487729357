// CFF writer: subroutinization of the glyphs' Type 2 charstrings (the
// writer's own output: stems declared before any hint mask, every operator
// with its operands, endchar last and alone). Sequences of operands and
// operators that repeat become global or local subroutines; a hint or counter mask
// stays with its operator, and a subroutine that takes a glyph's endchar
// ends with it (no return), so every glyph expands to exactly the
// charstring it had. Used by cfw.cpp under
// CFW_SUBRIZE.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct CfwSubrGlyph {
    const char *cs; // charstring without width, ending in endchar
    uint32_t len;
    uint8_t fd; // font dictionary (0 for a name-keyed font)
};

struct CfwSubrResult {
    std::vector<std::string> glyphs; // the new charstrings, glyph by glyph
    std::vector<std::string> gsubrs; // global subroutines
    std::vector<std::vector<std::string>> lsubrs; // local subroutines of each font dictionary
};

// Subroutine nesting kept to this depth (the Type 2 limit), and subroutines
// in one INDEX at most this many: below the count (33,900) from which the
// numbers take the bias 32768, which ots-sanitize refuses (it passes the
// same font with the sets below it).
enum { kCfwMaxSubrDepth = 10, kCfwMaxSubrs = 33899 };

// Fills out for the glyphs (nfd font dictionaries, 1 for a name-keyed
// font). False when a charstring is not of the form above; out is then
// empty and the glyphs are to be written as they are.
bool cfwSubroutinize(const std::vector<CfwSubrGlyph> &glyphs, int nfd, CfwSubrResult &out);
