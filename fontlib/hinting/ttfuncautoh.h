// Font program functions of the autohinted glyph programs: the instruction
// runs the emitters repeat in every glyph (touching points, aligning a
// stem's points, interpolating between two stems) defined once in 'fpgm'
// and called from the glyph programs, CALL for one run and LOOPCALL for
// runs in a row. A called program executes the same instructions in the
// same order on the same values as the program it replaces, so that a glyph
// renders as it did.
#pragma once
#include <cstdint>

// Functions defined: ids base .. base + kAutohFunctionCount - 1.
constexpr int32_t kAutohFunctionCount = 9;

// The font program that defines the functions at base (0 to 65535 -
// kAutohFunctionCount): its length, and its bytes into out when out is not
// null (room for the length).
uint32_t SfntAutohFunctions(int32_t base, uint8_t *out);

// The base of the functions where a font program defines them as
// SfntAutohFunctions writes them; -1 when it does not.
int32_t SfntAutohFunctionBase(const uint8_t *fpgm, uint32_t length);

// One above the highest id a font program defines a function at, 0 for one
// that defines none; -1 when that cannot be told without running it (an id
// it computes, an instruction between its definitions that is no push, a
// truncated instruction).
int32_t SfntFontProgramFunctionEnd(const uint8_t *fpgm, uint32_t length);

// An autohinted glyph program (its pushes first, then instructions that
// take their values from them) written shorter into out, which has room for
// length bytes: loop counts of 1 that change nothing are left out and, with
// a base of 0 or more, the functions at base are called. points is the
// glyph's number of points: the LOOPCALL iterations stay within what
// FreeType allows a glyph of that size. The new length (at most length);
// *calls tells whether the program calls a function. A program of another
// form is copied unchanged.
uint32_t SfntCompactAutohProgram(const uint8_t *in, uint32_t length, int32_t base, int32_t points, uint8_t *out,
                                 bool *calls);
