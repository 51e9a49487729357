// TrueType instruction decoder: one instruction's mnemonic, its inline data
// skipped and the values a push instruction carries collected.
#pragma once
#include <cstdint>
#include <cstdio>

// Decodes the instruction at *p0 and returns its text (a static buffer that
// the next call overwrites; at most 12 characters). *p0 moves past the
// instruction and its inline data, never beyond pend. When *count is below
// stacklength on entry, the values a push instruction carries are appended to
// stack in data order (bytes unsigned, words sign-extended), never more than
// stacklength in all; values whose bytes are not before pend are not there.
char *ttgeticode(const uint8_t **p0, int32_t *stack, int32_t *count, int32_t stacklength, const uint8_t *pend);

// Writes the instruction listing of [start, end) to fp: fields of 14
// characters, five to a line, each line beginning with three blanks; a push
// lists its values after its text, the last pushed first. No final line end.
void ttdumpInstructions(FILE *fp, const uint8_t *start, const uint8_t *end);
