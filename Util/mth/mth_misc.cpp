// Number routines.
#include "mth_misc.h"

#include <cmath>

int32_t MTH_GGT(int32_t Value_1, int32_t Value_2)
{
    // Euclid on the magnitudes: the subtraction scheme never ends for a zero
    // or a negative value.
    uint32_t a = Value_1 < 0 ? 0u - static_cast<uint32_t>(Value_1) : static_cast<uint32_t>(Value_1);
    // Negated as unsigned because the magnitude of INT32_MIN, 2^31, does not fit in int32_t.
    uint32_t b = Value_2 < 0 ? 0u - static_cast<uint32_t>(Value_2) : static_cast<uint32_t>(Value_2);
    while (b != 0) {
        const uint32_t r = a % b;
        a = b;
        b = r;
    }
    if (a == 0 || a > static_cast<uint32_t>(INT32_MAX))
        return 1;
    return static_cast<int32_t>(a);
}

Boolean MTH_Check_Prime(int32_t I)
{
    if (I == 1)
        return false;
    if (I == 2)
        return true;
    if (I % 2 == 0)
        return false;
    if (I <= 8)
        return true;
    if (I % 3 == 0 || I % 5 == 0)
        return false;
    // The loop's bound is exclusive, so the added 1 keeps the root itself in the test: 49 gives 8,
    // and 7 is still tried.
    const int32_t limit = static_cast<int32_t>(std::floor(std::sqrt(static_cast<double>(I)) + 1.0));
    int32_t step = 2;
    // Steps of 2 and 4 alternate, so d runs 5, 7, 11, 13, 17 and skips multiples of 2 and 3.
    for (int32_t d = 5; d < limit; d += step, step = 6 - step)
        if (I % d == 0)
            return false;
    return true;
}

// Seed is the whole state: the same start repeats the same sequence, and 0 is usable, since it
// steps to 1.
float MTH_Random(uint32_t &Seed)
{
    const uint64_t t = static_cast<uint64_t>(Seed) * 69069u + 1u;
    Seed = static_cast<uint32_t>(t & 0xffffffffu);
    return static_cast<float>(static_cast<double>(Seed) / 4294967296.0);
}
