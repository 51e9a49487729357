// Arithmetic operators and random numbers.
#include "ps_arith.h"

#include <cmath>
#include <cstdint>

#include "mth_misc.h"
#include "ps_error.h"
#include "ps_gstate.h"
#include "ps_stack.h"
#include "util_out.h"

namespace {

// Runs arithmetic on an interpreter's operand stack. An operator checks the types of its operands,
// pops them, computes, and hands them with the new item to result(), which releases them and
// pushes the item. Success is a null return; a failure returns an error item, and the operands
// popped so far go back in their old order first. Mathematical failures such as a zero divisor are
// reported through undefinedResult(). The random operators share one seed, held by
// PS_Random_Seed().
constexpr PS_Item_Type_Set Number = PS_TYPE_INTEGER | PS_TYPE_REAL;
constexpr double Pi = 3.141592654;
constexpr double TwoPi = 6.283185308;


// Pushes a result and releases the popped operands.
PS_Item *result(PS_Environment *Environment, PS_Item *Result, PS_Item *A, PS_Item *B = nullptr)
{
    // The callers create the item inside the call, so a failed creation arrives here as null while
    // the operands are still held. A goes back before B because A lay deeper on the stack.
    if (!Result) {
        PS_Push_Back_Oper(Environment, A);
        PS_Push_Back_Oper(Environment, B);
        return PS_VM_Error(Environment);
    }
    PS_Deaccess_Item(Environment, A);
    PS_Deaccess_Item(Environment, B);
    return PS_Push_Oper_Checked(Environment, Result); // two slots were freed
}

// Narrowing to float happens here, as the last step, so the callers' wider intermediate values are
// rounded once.
PS_Item *real(PS_Environment *Environment, long double V) { return PS_Create_Real_Item(Environment, static_cast<float>(V)); }

// Keeps all digits of an integer: 16777217 stays as it is, where a float would turn it into
// 16777216.
long double exact(PS_Item *It)
{
    return It->Item_Type == PS_TYPE_INTEGER ? static_cast<long double>(It->UU.Integer_Val) : It->UU.Real_Val;
}

PS_Item *undefinedResult(PS_Environment *Environment, PS_Item *A, PS_Item *B = nullptr)
{
    PS_Push_Back_Oper(Environment, A);
    PS_Push_Back_Oper(Environment, B);
    return PS_Get_Error_Item(Environment, "undefinedresult");
}

enum Op2 { Add, Sub, Mul };

PS_Item *basic(PS_Environment *Environment, Op2 Op)
{
    if (PS_Item *err = PS_Type_Check(Environment, Number, Number))
        return err;
    PS_Item *b = PS_Pop_Oper(Environment);
    PS_Item *a = PS_Pop_Oper(Environment);
    if (a->Item_Type == PS_TYPE_INTEGER && b->Item_Type == PS_TYPE_INTEGER) {
        // Exact in 64 bits; a result beyond the integers' range is a real.
        const int64_t x = a->UU.Integer_Val, y = b->UU.Integer_Val;
        // The largest product of two 32-bit integers is 2 to the power 62, so none of the three
        // operations can overflow here. For example 100000 times 100000 is computed exactly and
        // then leaves as the real 1e10.
        const int64_t r = Op == Add ? x + y : Op == Sub ? x - y : x * y;
        if (r >= INT32_MIN && r <= INT32_MAX)
            return result(Environment, PS_Create_Integer_Item(Environment, static_cast<int32_t>(r)), a, b);
        return result(Environment, real(Environment, static_cast<long double>(r)), a, b);
    }
    long double x = exact(a), y = exact(b);
    long double r = Op == Add ? x + y : Op == Sub ? x - y : x * y;
    // A real result beyond the reals' range is no number.
    if (!std::isfinite(static_cast<float>(r))) {
        // a has to go back first, since undefinedResult() then puts b on top of it.
        PS_Push_Back_Oper(Environment, a);
        return undefinedResult(Environment, b);
    }
    return result(Environment, real(Environment, r), a, b);
}

// Checks one number operand and pops it.
PS_Item *popNumber(PS_Environment *Environment, PS_Item *&X)
{
    // On an error X is not written and the operand stays on the stack, so callers return at once
    // without any push back.
    if (PS_Item *err = PS_Type_Check(Environment, Number))
        return err;
    X = PS_Pop_Oper(Environment);
    return nullptr;
}


enum Rounding { Ceiling, Floor, Truncate, Round };

PS_Item *rounding(PS_Environment *Environment, Rounding R)
{
    PS_Item *x = nullptr;
    if (PS_Item *err = popNumber(Environment, x))
        return err;
    // An integer is its own rounding, so the same item returns to the stack and keeps its integer
    // type.
    if (x->Item_Type == PS_TYPE_INTEGER) {
        PS_Push_Back_Oper(Environment, x);
        return nullptr;
    }
    float v = x->UU.Real_Val;
    // Round takes halves upwards: 2.5 gives 3 and -2.5 gives -2. The sum is made in double because
    // in float 0.49999997 + 0.5 would already round to 1.
    float r = R == Ceiling ? std::ceil(v) : R == Floor ? std::floor(v) : R == Truncate ? std::trunc(v)
                                                                                      : static_cast<float>(std::floor(static_cast<double>(v) + 0.5));
    // From 8388608, 2 to the power 23, a float has no bits left for a fraction.
    if (R == Round && std::fabs(v) >= 8388608.0f)
        r = v; // already integral; adding 0.5 would round there
    // Integral values inside 32 bits go through an integer as the
    // original; beyond it the float's own integral value stands.
    if (std::fabs(r) < 2147483648.0f)
        r = static_cast<float>(static_cast<int32_t>(r));
    // The result stays a real even though its value is integral. The trip through an integer also
    // turns a negative zero into 0, as for the ceiling of -0.5.
    return result(Environment, PS_Create_Real_Item(Environment, r), x);
}

} // namespace

PS_Item *PS_Function_add(PS_Environment *Environment) { return basic(Environment, Add); }
PS_Item *PS_Function_sub(PS_Environment *Environment) { return basic(Environment, Sub); }
PS_Item *PS_Function_mul(PS_Environment *Environment) { return basic(Environment, Mul); }

PS_Item *PS_Function_div(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, Number, Number))
        return err;
    PS_Item *b = PS_Pop_Oper(Environment);
    // Only the divisor has been popped at this point, and the dividend is read in place below. The
    // two error exits therefore push back b alone.
    if (PS_Get_Number(b) == 0.0f)
        return undefinedResult(Environment, b);
    const float q = PS_Get_Number(PS_Get_Oper(Environment, 1)) / PS_Get_Number(b);
    // Catches quotients too large for a float, such as 1e38 / 1e-5.
    if (!std::isfinite(q))
        return undefinedResult(Environment, b);
    PS_Item *a = PS_Pop_Oper(Environment);
    return result(Environment, PS_Create_Real_Item(Environment, q), a, b);
}

namespace {
PS_Item *integerDivision(PS_Environment *Environment, bool Remainder)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_INTEGER, PS_TYPE_INTEGER))
        return err;
    PS_Item *b = PS_Pop_Oper(Environment);
    // Tested before a is popped, so b is the only operand to restore.
    if (b->UU.Integer_Val == 0)
        return undefinedResult(Environment, b);
    PS_Item *a = PS_Pop_Oper(Environment);
    // Widened because -2147483648 divided by -1 overflows in 32 bits, and the remainder of that
    // pair is undefined there too. Division cuts towards zero and the remainder takes the sign of
    // x: -7 and 2 give -3 and -1.
    int64_t x = a->UU.Integer_Val, y = b->UU.Integer_Val;
    int64_t q = x / y, m = x % y;
    // The one quotient beyond the integers: -2147483648 -1 idiv.
    if (!Remainder && q > INT32_MAX) {
        PS_Push_Back_Oper(Environment, a);
        return undefinedResult(Environment, b);
    }
    int32_t r = static_cast<int32_t>(Remainder ? m : q);
    return result(Environment, PS_Create_Integer_Item(Environment, r), a, b);
}
} // namespace

PS_Item *PS_Function_idiv(PS_Environment *Environment) { return integerDivision(Environment, false); }
PS_Item *PS_Function_mod(PS_Environment *Environment) { return integerDivision(Environment, true); }

PS_Item *PS_Function_neg(PS_Environment *Environment)
{
    PS_Item *x = nullptr;
    if (PS_Item *err = popNumber(Environment, x))
        return err;
    // -(-2147483648) is beyond the integers: a real.
    PS_Item *r = x->Item_Type == PS_TYPE_INTEGER && x->UU.Integer_Val != INT32_MIN
                     ? PS_Create_Integer_Item(Environment, -x->UU.Integer_Val)
                     : PS_Create_Real_Item(Environment, -PS_Get_Number(x));
    return result(Environment, r, x);
}

PS_Item *PS_Function_abs(PS_Environment *Environment)
{
    PS_Item *x = nullptr;
    if (PS_Item *err = popNumber(Environment, x))
        return err;
    PS_Item *r;
    // The smallest integer has no positive counterpart in 32 bits, so it takes the real branch and
    // gives 2147483648.0.
    if (x->Item_Type == PS_TYPE_INTEGER && x->UU.Integer_Val != INT32_MIN)
        r = PS_Create_Integer_Item(Environment, x->UU.Integer_Val < 0 ? -x->UU.Integer_Val : x->UU.Integer_Val);
    else
        r = PS_Create_Real_Item(Environment, std::fabs(PS_Get_Number(x)));
    return result(Environment, r, x);
}

PS_Item *PS_Function_ceiling(PS_Environment *Environment) { return rounding(Environment, Ceiling); }
PS_Item *PS_Function_floor(PS_Environment *Environment) { return rounding(Environment, Floor); }
PS_Item *PS_Function_truncate(PS_Environment *Environment) { return rounding(Environment, Truncate); }
PS_Item *PS_Function_round(PS_Environment *Environment) { return rounding(Environment, Round); }

PS_Item *PS_Function_sqrt(PS_Environment *Environment)
{
    PS_Item *x = nullptr;
    if (PS_Item *err = popNumber(Environment, x))
        return err;
    double v = PS_Get_Number(x);
    if (v < 0)
        return undefinedResult(Environment, x);
    return result(Environment, real(Environment, std::sqrt(v)), x);
}

namespace {
PS_Item *logarithm(PS_Environment *Environment, bool Decimal)
{
    PS_Item *x = nullptr;
    if (PS_Item *err = popNumber(Environment, x))
        return err;
    double v = PS_Get_Number(x);
    // The negated test rejects zero, negative numbers and NaN together, before the logarithm is
    // taken.
    if (!(v > 0))
        return undefinedResult(Environment, x);
    double r = std::log(v);
    // Divides by the natural logarithm of ten to change the base: 1000 gives about 6.9078 / 2.3026
    // = 3.
    if (Decimal)
        r /= 2.302585092994046;
    return result(Environment, real(Environment, r), x);
}

PS_Item *trigonometric(PS_Environment *Environment, bool Sine)
{
    PS_Item *x = nullptr;
    if (PS_Item *err = popNumber(Environment, x))
        return err;
    // Operands are in degrees: 30 becomes about 0.5236 radians, whose sine is 0.5.
    double radians = static_cast<double>(exact(x)) * (Pi / 180.0);
    return result(Environment, real(Environment, Sine ? std::sin(radians) : std::cos(radians)), x);
}
} // namespace

PS_Item *PS_Function_ln(PS_Environment *Environment) { return logarithm(Environment, false); }
PS_Item *PS_Function_log(PS_Environment *Environment) { return logarithm(Environment, true); }
PS_Item *PS_Function_sin(PS_Environment *Environment) { return trigonometric(Environment, true); }
PS_Item *PS_Function_cos(PS_Environment *Environment) { return trigonometric(Environment, false); }

PS_Item *PS_Function_exp(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, Number, Number))
        return err;
    PS_Item *e = PS_Pop_Oper(Environment);
    PS_Item *b = PS_Pop_Oper(Environment);
    double base = PS_Get_Number(b), ex = PS_Get_Number(e);
    double r;
    if (base >= 0) {
        r = std::pow(base, ex);
    } else {
        double t = std::trunc(ex);
        // A negative base needs an integral exponent. The bound on t also keeps the cast to
        // int64_t below within range.
        if (ex - t != 0 || !(std::fabs(t) < 2147483648.0))
            return undefinedResult(Environment, b, e);
        // The power is taken of the positive base and the sign follows from the exponent's parity:
        // -2 to the 3 gives 8, then -8, while -2 to the 2 stays 4.
        r = std::pow(-base, ex);
        if (static_cast<int64_t>(t) % 2 != 0)
            r = -r;
    }
    // 0 to a negative power, and results beyond the reals' range.
    if (!std::isfinite(static_cast<float>(r)))
        return undefinedResult(Environment, b, e);
    return result(Environment, real(Environment, r), b, e);
}

PS_Item *PS_Function_atan(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, Number, Number))
        return err;
    PS_Item *den = PS_Pop_Oper(Environment);
    PS_Item *num = PS_Pop_Oper(Environment);
    double n = PS_Get_Number(num), d = PS_Get_Number(den);
    // With both operands zero there is no direction, so no angle is returned.
    if (n == 0 && d == 0)
        return undefinedResult(Environment, num, den);
    double a = std::atan2(n, d);
    // atan2 gives -pi to pi; lifting the negative half brings the result to 0..360 degrees. With
    // num = -1 and den = 0, -90 becomes 270.
    if (a < 0)
        a += TwoPi;
    return result(Environment, real(Environment, a * 180.0 / Pi), num, den);
}

uint32_t &PS_Random_Seed()
{
    static uint32_t seek = 0;
    return seek;
}

PS_Item *PS_Function_rand(PS_Environment *Environment)
{
    float v = MTH_Random(PS_Random_Seed());
    // Scaled in double, which holds 2147483647 exactly. In float that factor would round to
    // 2147483648, and a v of 1 would no longer fit an int32_t.
    int32_t r = static_cast<int32_t>(static_cast<double>(v) * 2147483647.0);
    return PS_Push_Oper_Checked(Environment, PS_Create_Integer_Item(Environment, r));
}

PS_Item *PS_Function_srand(PS_Environment *Environment)
{
    if (!Environment) {
        utilOutputText("(PS_Arith_Operator : srand) Fatal Environment NIL!!\n");
        return nullptr;
    }
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_INTEGER))
        return err;
    PS_Item *x = PS_Pop_Oper(Environment);
    // The bits are kept, not the sign: -1 is stored as 4294967295, and rrand casts it back to -1.
    PS_Random_Seed() = static_cast<uint32_t>(x->UU.Integer_Val);
    PS_Deaccess_Item(Environment, x);
    return nullptr;
}

PS_Item *PS_Function_rrand(PS_Environment *Environment)
{
    if (!Environment) {
        utilOutputText("(PS_Arith_Operator : rrand) Fatal Environment NIL!!\n");
        return nullptr;
    }
    return PS_Push_Oper_Checked(Environment,
                                PS_Create_Integer_Item(Environment, static_cast<int32_t>(PS_Random_Seed())));
}
