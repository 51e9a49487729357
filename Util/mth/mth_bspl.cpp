// B-splines and piecewise polynomials.
#include "mth_bspl.h"

#include "vm_util.h"

namespace {

// Work array of Count values of T from the default zone, freed with it.
template <typename T> class Work
{
public:
    // A Count that is not positive, or whose byte size passes INT32_MAX, leaves count_ at 0 and
    // data_ null, so callers test ok() before they index.
    explicit Work(int64_t Count) : count_(Count > 0 && Count * static_cast<int64_t>(sizeof(T)) <= INT32_MAX ? Count : 0)
    {
        if (count_ > 0)
            VM_Get(count_ * static_cast<int64_t>(sizeof(T)), data_);
    }
    ~Work()
    {
        // VM_Free gets the byte size used for the allocation, which is why count_ must not change
        // during the object's life.
        if (data_)
            VM_Free(count_ * static_cast<int64_t>(sizeof(T)), data_);
    }
    // A copy would hold the same data_, and its destructor would free that block a second time.
    Work(const Work &) = delete;
    Work &operator=(const Work &) = delete;
    T *get() const { return data_; }
    T &operator[](int64_t i) const { return data_[i]; }
    bool ok() const { return data_ != nullptr; }

private:
    int64_t count_;
    T *data_ = nullptr;
};

// Doubles its step upwards from index 1 and then bisects, so an x near the start costs few
// comparisons. With repeated values it settles on an interval of positive length: in 0, 0, 1, 2, 2
// (lxt 4) x = 1.5 moves ilo to 2 and ihi to 4, and the bisection ends with left 2.
template <typename T> void Interv(const T *xt, int32_t lxt, T x, int32_t &left, int32_t &mflag)
{
    if (lxt < 1 || !xt) {
        left = 0;
        mflag = -1;
        return;
    }
    if (x < xt[1]) {
        if (x >= xt[0]) {
            left = 0;
            mflag = 0;
        } else {
            left = 1;
            mflag = -1;
        }
    } else if (x >= xt[lxt]) {
        left = lxt;
        mflag = 1;
    } else {
        // lxt >= 2 here: xt[1] <= x < xt[lxt]. Search upwards, then bisect.
        int32_t ilo = 1, ihi = 2, step = 1;
        // xt[ilo] <= x holds throughout. If the doubling runs past the end, ihi is cut back to
        // lxt, whose value is already known to exceed x.
        while (ihi < lxt && x >= xt[ihi]) {
            ilo = ihi;
            step *= 2;
            ihi = ilo + step;
        }
        if (ihi > lxt)
            ihi = lxt;
        for (;;) {
            const int32_t middle = (ilo + ihi) / 2;
            if (middle == ilo)
                break;
            if (xt[middle] <= x)
                ilo = middle;
            else
                ihi = middle;
        }
        left = ilo;
        mflag = 0;
    }
    // Callers read xt[left + 1] as the right end of the interval, so left must not exceed lxt - 1,
    // also for x at or beyond the last value.
    if (left >= lxt)
        left = lxt - 1;
}

// Here lxt is the number of values, while in Interv it is the last index. Among equal values the
// last one wins, and x equal to the final value still gives mflag 0, with no xt[left + 1] behind
// it: in 0, 1, 1, 2 x = 1 gives left 2 and x = 2 gives left 3.
template <typename T> void Interv_2(const T *xt, int32_t lxt, T x, int32_t &left, int32_t &mflag)
{
    if (lxt < 1 || !xt) {
        left = 0;
        mflag = -1;
        return;
    }
    if (x < xt[0]) {
        left = 1;
        mflag = -1;
        return;
    }
    if (x > xt[lxt - 1]) {
        left = lxt - 1;
        mflag = 1;
        return;
    }
    int32_t low = 0, high = lxt - 1;
    // Values before low are <= x and values after high are > x. When the two cross, low - 1 is the
    // last value <= x; it cannot be negative because x < xt[0] was handled above.
    while (low <= high) {
        const int32_t middle = low + (high - low) / 2;
        if (xt[middle] <= x)
            low = middle + 1;
        else
            high = middle - 1;
    }
    left = low - 1;
    mflag = 0;
}

// Evaluates the Taylor form of one piece by nested multiplication from the highest derivative
// down. With BreakP 0, 1, 2 and Coeff 1, 3, 2, -1 (L = 2, K = 2), X = 1.5 lies in piece 1 with h =
// 0.5: V becomes -1, then -1 / 1 * 0.5 + 3 = 2.5.
template <typename T> T PPValue(const T *BreakP, const T *Coeff, int32_t L, int32_t K, T X, int32_t JDERIV)
{
    if (K - JDERIV <= 0 || JDERIV < 0 || L < 1 || !BreakP || !Coeff)
        return 0;
    int32_t i, mflag;
    Interv(BreakP, L, X, i, mflag);
    const T h = X - BreakP[i];
    T V = 0, f = static_cast<T>(K - JDERIV);
    for (int32_t m = K - 1; m >= JDERIV; --m) {
        // The coefficients are plain derivatives, not divided by factorials; the falling divisor f
        // supplies the factorials. In the first pass V is 0, so the starting value of f has no
        // effect.
        V = (V / f) * h + Coeff[static_cast<int64_t>(m) * L + i];
        f = f - 1;
    }
    return V;
}

// Raises the order one step at a time, in place, from the single order 1 spline with value 1.
// Knots from Left - Jhigh + 2 to Left + Jhigh - 1 are read and must exist. For knots 0, 1, 2, 3,
// Left = 1, Jhigh = 2 and X = 1.25 the result is 0.75, 0.25; the values sum to 1.
template <typename T> void BSPLVB(const T *Knots, int32_t Jhigh, T X, int32_t Left, T *Biatx)
{
    if (Jhigh < 1 || !Knots || !Biatx)
        return;
    Work<T> deltal(static_cast<int64_t>(Jhigh) + 1), deltar(static_cast<int64_t>(Jhigh) + 1);
    if (!deltal.ok() || !deltar.ok())
        return;
    Biatx[0] = 1;
    for (int32_t j = 0; j <= Jhigh - 2; ++j) {
        deltar[j] = Knots[Left + j + 1] - X;
        deltal[j] = X - Knots[Left - j];
        T saved = 0;
        for (int32_t i = 0; i <= j; ++i) {
            // The divisor is the distance between two knots that enclose [Knots[Left], Knots[Left
            // + 1]], so it is positive as long as that interval is not empty.
            const T term = Biatx[i] / (deltar[i] + deltal[j - i]);
            Biatx[i] = saved + deltar[i] * term;
            saved = deltal[j - i] * term;
        }
        Biatx[j + 1] = saved;
    }
}

// Computes the value from the k coefficients that act on x's knot interval, first differencing
// them jderiv times and then blending neighbours until one is left. Knots 0, 0, 1, 2, 2 with
// coefficients 1, 3, 2 and k = 2 give at x = 1.5 (2 * 0.5 + 3 * 0.5) / 1 = 2.5, and for jderiv 1
// the slope (2 - 3) / 1 = -1.
template <typename T> T BValue(const T *Knots, const T *BCoeff, int32_t n, int32_t k, T x, int32_t jderiv)
{
    if (jderiv >= k || !Knots || !BCoeff || n < 1 || k < 1 || jderiv < 0)
        return 0;
    // Index of the last knot, not their number; Interv takes it as a 32-bit lxt.
    const int64_t last = static_cast<int64_t>(n) + k - 1;
    if (last > INT32_MAX)
        return 0;
    int32_t i, mflag;
    Interv(Knots, static_cast<int32_t>(last), x, i, mflag);
    if (mflag == -1)
        return BCoeff[0];
    if (mflag == 1)
        return BCoeff[n - 1];
    if (k == 1)
        return i < n ? BCoeff[i] : 0;
    Work<T> aj(k), dl(k), dr(k);
    if (!aj.ok() || !dl.ok() || !dr.ok())
        return 0;
    // Coefficients that do not exist count as 0, knots beyond the ends repeat
    // the end knots (the edge intervals of a sequence without k-fold ends).
    for (int32_t j = 0; j < k; ++j) {
        const int64_t c = static_cast<int64_t>(i) - k + 1 + j;
        aj[j] = c >= 0 && c < n ? BCoeff[c] : 0;
    }
    // dl[j] is the distance from x back to the j-th knot at or left of the interval, dr[j] the
    // distance forward to the j-th knot on its right. Their sums are the knot spans that both
    // loops below divide by.
    for (int32_t j = 0; j <= k - 2; ++j) {
        const int64_t lo = static_cast<int64_t>(i) - j, hi = static_cast<int64_t>(i) + 1 + j;
        dl[j] = x - Knots[lo < 0 ? 0 : lo];
        dr[j] = Knots[hi > last ? last : hi] - x;
    }
    // Each pass turns the coefficients into those of the derivative, one order lower, so k -
    // jderiv of them remain for the blending.
    for (int32_t j = 1; j <= jderiv; ++j) {
        const int32_t kmj = k - j;
        const T fkmj = static_cast<T>(kmj);
        for (int32_t jj = 0; jj < kmj; ++jj)
            aj[jj] = (aj[jj + 1] - aj[jj]) / (dl[kmj - 1 - jj] + dr[jj]) * fkmj;
    }
    // Works in place with rising jj: aj[jj + 1] still holds the value of the previous pass when it
    // is read.
    for (int32_t j = jderiv + 1; j <= k - 1; ++j) {
        const int32_t kmj = k - j;
        for (int32_t jj = 0; jj < kmj; ++jj)
            aj[jj] = (aj[jj + 1] * dl[kmj - 1 - jj] + aj[jj] * dr[jj]) / (dl[kmj - 1 - jj] + dr[jj]);
    }
    return aj[0];
}

// The pp conversion for Dims coefficient sets sharing the knots.
template <typename T, int Dims>
void BSPLPP(const T *Knots, const T *const (&BCoeff)[Dims], int32_t n, int32_t k, T *&BreakP, T *(&Coeff)[Dims],
            int32_t &l, uint32_t Zone)
{
    // The outputs are cleared before the argument checks, so that the early returns below leave
    // null pointers and l = 0.
    BreakP = nullptr;
    for (T *&c : Coeff)
        c = nullptr;
    l = 0;
    if (k < 1 || n < 1 || !Knots)
        return;
    for (const T *b : BCoeff)
        if (!b)
            return;
    // Counting first fixes the array sizes and the stride l. For n < k the loop does not run, and
    // the result is one breakpoint without coefficients.
    int32_t pieces = 0;
    for (int32_t i = k; i <= n; ++i)
        if (Knots[i] != Knots[i - 1])
            ++pieces;
    const int64_t coeffBytes = static_cast<int64_t>(k) * pieces * static_cast<int64_t>(sizeof(T));
    const int64_t breakBytes = (static_cast<int64_t>(pieces) + 1) * static_cast<int64_t>(sizeof(T));
    if (coeffBytes > INT32_MAX || breakBytes > INT32_MAX)
        return;
    Work<T> biatx(k), deltal(k), deltar(k);
    // With one dimension s1 is not used, but it still gets one element so that the common ok()
    // test passes.
    Work<T> s0(static_cast<int64_t>(k) * k), s1(Dims > 1 ? static_cast<int64_t>(k) * k : 1);
    if (!biatx.ok() || !deltal.ok() || !deltar.ok() || !s0.ok() || !s1.ok())
        return;
    T *tables[2] = {s0.get(), s1.get()};
    VM_Get(breakBytes, BreakP, Zone);
    if (!BreakP)
        return;
    if (pieces > 0) {
        for (T *&c : Coeff) {
            VM_Get(coeffBytes, c, Zone);
            if (!c) {
                VM_Free(breakBytes, BreakP, Zone);
                for (T *&d : Coeff)
                    if (d)
                        VM_Free(coeffBytes, d, Zone);
                return;
            }
        }
    }
    // l must be set before the loop, since it is the stride of the derivative rows in Coeff.
    l = pieces;
    BreakP[0] = Knots[k - 1];
    int32_t p = 0;
    for (int32_t i = k; i <= n; ++i) {
        // A repeated knot bounds no piece; p advances only for the intervals that are kept and so
        // matches the count made above.
        if (Knots[i] == Knots[i - 1])
            continue;
        BreakP[p + 1] = Knots[i];
        // Column c of the table holds the B-spline coefficients of the c-th derivative on this
        // interval, obtained by differencing column c - 1 over the knot spans.
        for (int d = 0; d < Dims; ++d) {
            T *S = tables[d];
            auto s = [S, k](int32_t r, int32_t c) -> T & { return S[static_cast<int64_t>(r) * k + c]; };
            for (int32_t j = 0; j < k; ++j)
                s(j, 0) = BCoeff[d][i - k + j];
            for (int32_t c = 1; c <= k - 1; ++c) {
                const int32_t kmj = k - c;
                for (int32_t j = 1; j <= kmj; ++j) {
                    const T diff = Knots[i + j - 1] - Knots[i + j - 1 - kmj];
                    if (diff > 0)
                        s(j - 1, c) = static_cast<T>(kmj) * (s(j, c - 1) - s(j - 1, c - 1)) / diff;
                }
            }
            // The highest derivative is constant on the piece, so its one remaining coefficient is
            // the value itself.
            Coeff[d][static_cast<int64_t>(k - 1) * l + p] = s(0, k - 1);
        }
        const T x = Knots[i - 1];
        // The basis values at the left breakpoint grow by one order per pass, as in BSPLVB. After
        // pass j they have order j + 1, which is the order of derivative k - 1 - j, so one sweep
        // serves all the lower derivatives.
        biatx[0] = 1;
        for (int32_t j = 1; j <= k - 1; ++j) {
            deltar[j - 1] = Knots[i + j - 1] - x;
            deltal[j - 1] = x - Knots[i - j];
            T saved = 0;
            for (int32_t m = 0; m <= j - 1; ++m) {
                const T term = biatx[m] / (deltal[j - 1 - m] + deltar[m]);
                biatx[m] = deltar[m] * term + saved;
                saved = deltal[j - 1 - m] * term;
            }
            biatx[j] = saved;
            for (int d = 0; d < Dims; ++d) {
                const T *S = tables[d];
                T sum = 0;
                for (int32_t m = 0; m <= j; ++m)
                    sum += S[static_cast<int64_t>(m) * k + (k - 1 - j)] * biatx[m];
                Coeff[d][static_cast<int64_t>(k - 1 - j) * l + p] = sum;
            }
        }
        ++p;
    }
}

} // namespace

void MTH_Interv(const float *xt, int32_t lxt, float x, int32_t &left, int32_t &mflag) { Interv(xt, lxt, x, left, mflag); }
void MTH_Interv(const double *xt, int32_t lxt, double x, int32_t &left, int32_t &mflag)
{
    Interv(xt, lxt, x, left, mflag);
}
void MTH_Interv_2(const float *xt, int32_t lxt, float x, int32_t &left, int32_t &mflag)
{
    Interv_2(xt, lxt, x, left, mflag);
}
void MTH_Interv_2(const double *xt, int32_t lxt, double x, int32_t &left, int32_t &mflag)
{
    Interv_2(xt, lxt, x, left, mflag);
}

float MTH_PPValue(const float *BreakP, const float *Coeff, int32_t L, int32_t K, float X, int32_t JDERIV)
{
    return PPValue(BreakP, Coeff, L, K, X, JDERIV);
}
double MTH_PPValue(const double *BreakP, const double *Coeff, int32_t L, int32_t K, double X, int32_t JDERIV)
{
    return PPValue(BreakP, Coeff, L, K, X, JDERIV);
}

void MTH_BSPLVB(const float *T, int32_t Jhigh, int32_t Index, float X, int32_t Left, float *Biatx)
{
    (void)Index;
    BSPLVB(T, Jhigh, X, Left, Biatx);
}
void MTH_BSPLVB(const double *T, int32_t Jhigh, int32_t Index, double X, int32_t Left, double *Biatx)
{
    (void)Index;
    BSPLVB(T, Jhigh, X, Left, Biatx);
}

float MTH_BValue(const float *T, const float *BCoeff, int32_t n, int32_t k, float x, int32_t jderiv)
{
    return BValue(T, BCoeff, n, k, x, jderiv);
}
double MTH_BValue(const double *T, const double *BCoeff, int32_t n, int32_t k, double x, int32_t jderiv)
{
    return BValue(T, BCoeff, n, k, x, jderiv);
}

void MTH_BSPLPP(const float *T, const float *BCoeff, int32_t n, int32_t k, float *&BreakP, float *&Coeff,
                int32_t &l, uint32_t VM_Zone)
{
    const float *const b[1] = {BCoeff};
    float *c[1] = {nullptr};
    BSPLPP<float, 1>(T, b, n, k, BreakP, c, l, VM_Zone);
    Coeff = c[0];
}
void MTH_BSPLPP(const double *T, const double *BCoeff, int32_t n, int32_t k, double *&BreakP, double *&Coeff,
                int32_t &l, uint32_t VM_Zone)
{
    const double *const b[1] = {BCoeff};
    double *c[1] = {nullptr};
    BSPLPP<double, 1>(T, b, n, k, BreakP, c, l, VM_Zone);
    Coeff = c[0];
}
void MTH_BSPLPP_2D(const float *T, const float *BCoeffx, const float *BCoeffy, int32_t n, int32_t k,
                   float *&BreakP, float *&Coeffx, float *&Coeffy, int32_t &l, uint32_t VM_Zone)
{
    // Both coordinates go through one call, so they share the breakpoints and the basis values,
    // which are computed once per piece.
    const float *const b[2] = {BCoeffx, BCoeffy};
    float *c[2] = {nullptr, nullptr};
    BSPLPP<float, 2>(T, b, n, k, BreakP, c, l, VM_Zone);
    Coeffx = c[0];
    Coeffy = c[1];
}
