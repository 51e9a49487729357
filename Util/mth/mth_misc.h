// Number routines: greatest common divisor, prime test and the random
// generator of the interpreter's rand and of the containment test's rays.
#pragma once

#include <cstdint>

#include "boolean.h"

// Greatest common divisor of the absolute values by remainders; one zero
// gives the other value, (0, 0) gives 1. A divisor of 2^31 (only from
// INT32_MIN with 0 or with itself) has no 32-bit value and gives 1 as well.
int32_t MTH_GGT(int32_t Value_1, int32_t Value_2);
// Trial division: 1, 0 and even values other than 2 are not prime, odd values
// up to 8 (negative ones too) are.
Boolean MTH_Check_Prime(int32_t I);
// Seed := (Seed * 69069 + 1) mod 2^32; returns Seed / 2^32 rounded to float.
float MTH_Random(uint32_t &Seed);
