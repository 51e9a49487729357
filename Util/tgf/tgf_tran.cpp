// Affine transforms of contours and signets.
#include "tgf_tran.h"

#include <cmath>

#include "tgf_bnds.h"
#include "tgf_zqlc.h"
#include "vm_util.h"

namespace {

// The results pass through locals so that neither coordinate is overwritten while the other may
// still be needed. The third component z is dropped, so the bottom row of M has no effect on
// points moved here.
void Apply(const float (*M)[3], float &X, float &Y)
{
    float x, y, z;
    MTH_Matrix_Value(M, X, Y, 1.0f, x, y, z);
    X = x;
    Y = y;
}

// Only the upper left 2 x 2 part counts, so a translation never changes the result. Its size is
// the area factor and a negative sign means that M mirrors: {1, 0} over {0, -1} gives -1.
double Determinant(const float (*M)[3]) { return static_cast<double>(M[0][0]) * M[1][1] - static_cast<double>(M[0][1]) * M[1][0]; }

// The radius rule: |R| sqrt(|det|), the sign kept, negated for a mirror.
double New_Radius(double R, const float (*M)[3])
{
    const double det = Determinant(M);
    // The square root turns the area factor into a length factor. Scaling by 4 in x and 1 in y
    // gives det 4, so a radius of 10 becomes 20; a plain flip has det -1 and turns -5 into 5.
    double r = std::fabs(R) * std::sqrt(std::fabs(det));
    if (R < 0)
        r = -r;
    return det < 0 ? -r : r;
}

// Both tests are strict, so a box without width or height counts as unset, just as an inverted one
// does.
bool Bounds_Set(const TGF_Bounds &B) { return B.X_Max > B.X_Min && B.Y_Max > B.Y_Min; }

} // namespace

void TGF_Transform_ZQ_Data(ZQ_Format_Point *Points, int32_t N, const float (*M)[3])
{
    if (!Points)
        return;
    for (int32_t i = 0; i < N; ++i)
        Apply(M, Points[i].X, Points[i].Y);
}

void TGF_Transform_L_Data(TGF_Contour *Contour, const float (*M)[3])
{
    if (!Contour || !Contour->UU.L_Data || !Contour->UU.L_Data->X || !Contour->UU.L_Data->Y)
        return;
    for (int32_t i = 0; i < Contour->N; ++i)
        Apply(M, Contour->UU.L_Data->X[i], Contour->UU.L_Data->Y[i]);
}

void TGF_Transform_LC_Data(LC_Format_Decl *LC, const float (*M)[3])
{
    for (LC_Format_Decl *e = LC; e; e = e->Link) {
        Apply(M, e->UU.U0.Dx, e->UU.U0.Dy);
        // The radius of the first record is left alone whatever its L_C says; its point has still
        // been moved above.
        if (e->L_C == LC_Circle && e != LC)
            e->UU.U1.R = static_cast<float>(New_Radius(e->UU.U1.R, M));
    }
}

void TGF_Transform_LCx_Data(LCx_Format_Decl *LCx, const float (*M)[3])
{
    // Points and centres move with the matrix; directions and radii follow.
    auto apply = [M](double &X, double &Y) {
        // Both results are computed before X is overwritten, because y needs the old X as well.
        const double x = M[0][0] * X + M[0][1] * Y + M[0][2], y = M[1][0] * X + M[1][1] * Y + M[1][2];
        X = x;
        Y = y;
    };
    LCx_Format_Decl *s = LCx;
    while (s) {
        apply(s->Xa, s->Ya);
        apply(s->Xe, s->Ye);
        // The swept angle needs no update under a rotation, a uniform scale or a mirror: its size
        // stays the same, and the reversed direction is carried by the sign of Rad.
        if (s->L_C == LC_Circle) {
            apply(s->UU.U1.Xm, s->UU.U1.Ym);
            s->UU.U1.Rad = New_Radius(s->UU.U1.Rad, M);
        } else {
            // Taken from the end points already moved above, so the translation cancels out of the
            // direction.
            s->UU.U0.Xn = s->Xe - s->Xa;
            s->UU.U0.Yn = s->Ye - s->Ya;
        }
        s = s->Link[0];
        // The list may be a ring or end in null. Without this test a ring would be walked, and
        // moved, without end.
        if (s == LCx)
            break;
    }
}

void TGF_Transform_PP_Data(TGF_Signet *Sign, PP_Format_Decl *PP, const float (*M)[3])
{
    const uint32_t zone = Sign ? Sign->VM_Zone : 0;
    for (PP_Format_Decl *p = PP; p; p = p->Link) {
        // M mixes the three coefficient rows, so all of them are raised to the highest degree
        // among them. Degrees 3, 2 and 0 give g = 3, that is four coefficients in each row.
        int32_t g = p->Xn;
        if (p->Yn > g)
            g = p->Yn;
        if (p->Wn > g)
            g = p->Wn;
        // A negative g means that no row has coefficients. INT32_MAX is excluded because the loop
        // counter below could not pass it.
        if (g < 0 || g == INT32_MAX)
            continue;
        const int64_t bytes = (static_cast<int64_t>(g) + 1) * static_cast<int64_t>(sizeof(float));
        if (bytes > INT32_MAX)
            continue;
        float *x = nullptr, *y = nullptr, *w = nullptr;
        VM_Get(bytes, x, zone);
        VM_Get(bytes, y, zone);
        VM_Get(bytes, w, zone);
        // All three arrays or none: a partial set is given back and this piece keeps its old
        // coefficients, while the loop goes on with the next one.
        if (!x || !y || !w) {
            if (x)
                VM_Free(bytes, x, zone);
            if (y)
                VM_Free(bytes, y, zone);
            if (w)
                VM_Free(bytes, w, zone);
            continue;
        }
        for (int32_t i = 0; i <= g; ++i) {
            // Coefficients above a row's own degree, or of a row that is null, read as 0.
            const float X = p->X && i <= p->Xn ? p->X[i] : 0, Y = p->Y && i <= p->Yn ? p->Y[i] : 0,
                        W = p->W && i <= p->Wn ? p->W[i] : 0;
            // The translation column is multiplied by W, not by 1. With a constant W of 1 it
            // therefore changes only coefficient 0.
            x[i] = M[0][0] * X + M[0][1] * Y + M[0][2] * W;
            y[i] = M[1][0] * X + M[1][1] * Y + M[1][2] * W;
            w[i] = M[2][0] * X + M[2][1] * Y + M[2][2] * W;
        }
        auto release = [zone](float *&A, int32_t Degree) {
            if (A && Degree >= 0)
                VM_Free((static_cast<int64_t>(Degree) + 1) * static_cast<int64_t>(sizeof(float)), A, zone);
            A = nullptr;
        };
        // Each size is derived from the old degree, so the rows must be released before Xn, Yn and
        // Wn are set to g, and only after the loop above has read them.
        release(p->X, p->Xn);
        release(p->Y, p->Yn);
        release(p->W, p->Wn);
        p->X = x;
        p->Y = y;
        p->W = w;
        p->Xn = p->Yn = p->Wn = g;
    }
}

void TGF_Transform_NB_Data(TGF_Contour *Contour, const float (*M)[3])
{
    if (!Contour)
        return;
    for (NB_Format_Decl *b = Contour->UU.NB_Data; b; b = b->Link) {
        if (b->K <= 0 || b->N < 2 || !b->X || !b->Y)
            continue;
        // Moving the control points is enough, since an affine map of a B-spline curve equals the
        // curve of the mapped control points.
        for (int32_t i = 0; i < b->N; ++i)
            Apply(M, b->X[i], b->Y[i]);
    }
}

void TGF_Transform_Contour(TGF_Signet *Sign, TGF_Contour *Contour, const float (*M)[3])
{
    if (!Contour)
        return;
    switch (Contour->Contour_Type) {
    case ZQ_Format:
        TGF_Transform_ZQ_Data(Contour->UU.ZQ_Data, Contour->N, M);
        // The exact arc form is built again from the moved points.
        if (Contour->UU.LC_Repr) {
            // The points have been moved by now, which the rebuild relies on. The old list is
            // released to the zone of Sign, or zone 0 without one.
            TGF_Dispose_LC_Data(Contour->UU.LC_Repr, Sign ? Sign->VM_Zone : 0);
            int32_t n = 0;
            Contour->UU.LC_Repr = TGF_ZQ_Data_to_LC_Data(Sign, Contour->UU.ZQ_Data, Contour->N, n);
        }
        break;
    case LC_Format:
        TGF_Transform_LC_Data(Contour->UU.LC_Data, M);
        break;
    case L_Format:
        TGF_Transform_L_Data(Contour, M);
        break;
    case PP_Format:
        TGF_Transform_PP_Data(Sign, Contour->UU.PP_Data, M);
        break;
    case NB_Format:
        TGF_Transform_NB_Data(Contour, M);
        break;
    case LCx_Format:
        TGF_Transform_LCx_Data(Contour->UU.LCx_Data, M);
        break;
    }
    TGF_MinMax_Contour(Contour);
}

void TGF_Transform_Contour_Tree(TGF_Signet *Sign, TGF_Contour *Contour, const float (*M)[3])
{
    // Next_Contour[1] is followed by the loop and Next_Contour[0] by recursion, so the call depth
    // grows with the nesting and not with the number of neighbours.
    for (; Contour; Contour = Contour->Next_Contour[1]) {
        TGF_Transform_Contour(Sign, Contour, M);
        TGF_Transform_Contour_Tree(Sign, Contour->Next_Contour[0], M);
    }
}

// Unlike the tree form, this does not follow Next_Contour[1] of the starting contour, so its
// neighbours stay where they are.
void TGF_Transform_Subtree(TGF_Signet *Sign, TGF_Contour *Contour, const float (*M)[3])
{
    if (!Contour)
        return;
    TGF_Transform_Contour(Sign, Contour, M);
    TGF_Transform_Contour_Tree(Sign, Contour->Next_Contour[0], M);
}

void TGF_Transform_Signet(TGF_Signet *Sign, const float (*M)[3])
{
    if (!Sign)
        return;
    TGF_Transform_Contour_Tree(Sign, Sign->Contours, M);
    // Must follow the contours and precede L_Min and R_Max, which are taken from the new Bounds.
    TGF_MinMax_Signet_Contour_Tree(Sign, Sign->Contours);
    // A bearing is moved as the point (X_Lsb, 0) and only its x is kept, so a slant that leaves
    // the base line fixed does not shift it. The exact value 1.0e35f stays untouched.
    if (Sign->X_Lsb != 1.0e35f) {
        float y = 0;
        Apply(M, Sign->X_Lsb, y);
    }
    if (Sign->X_Rsb != -1.0e35f) {
        float y = 0;
        Apply(M, Sign->X_Rsb, y);
    }
    Sign->L_Min = Sign->X_Lsb < Sign->Bounds.X_Min ? Sign->X_Lsb : Sign->Bounds.X_Min;
    Sign->R_Max = Sign->X_Rsb > Sign->Bounds.X_Max ? Sign->X_Rsb : Sign->Bounds.X_Max;
    if (Bounds_Set(Sign->Bounding_Box)) {
        const TGF_Bounds b = Sign->Bounding_Box;
        TGF_Bounds r;
        Init_Bounds(r);
        // All four corners are needed, since a rotation can make any of them the extreme one. With
        // x' = -y and y' = x, a box of 0..10 by 0..20 becomes -20..0 by 0..10. Turning by odd
        // angles can enlarge the box each time.
        const float corners[4][2] = {{b.X_Min, b.Y_Min}, {b.X_Max, b.Y_Min}, {b.X_Max, b.Y_Max}, {b.X_Min, b.Y_Max}};
        for (const auto &c : corners) {
            float x = c[0], y = c[1];
            Apply(M, x, y);
            TGF_MinMax_Bounds(r, x, y);
        }
        Sign->Bounding_Box = r;
    }
}

// Moves this one contour and refreshes its own bounds; inner contours, and the bounds and bearings
// of Sign, are not updated. The same holds for the three contour functions that follow.
void TGF_Contour_Italic(TGF_Signet *Sign, TGF_Contour *Contour, float Angle)
{
    MTH_3x3_Matrix m;
    MTH_Matrix_Set_Italic(m, Angle);
    TGF_Transform_Contour(Sign, Contour, m);
}

void TGF_Contour_Rotate(TGF_Signet *Sign, TGF_Contour *Contour, float Angle)
{
    MTH_3x3_Matrix m;
    MTH_Matrix_Rotate(m, Angle);
    TGF_Transform_Contour(Sign, Contour, m);
}

void TGF_Contour_Translate(TGF_Signet *Sign, TGF_Contour *Contour, float Tx, float Ty)
{
    MTH_3x3_Matrix m;
    MTH_Matrix_Set_Translate(m, Tx, Ty);
    TGF_Transform_Contour(Sign, Contour, m);
}

void TGF_Contour_Scale(TGF_Signet *Sign, TGF_Contour *Contour, float Fx, float Fy)
{
    MTH_3x3_Matrix m;
    MTH_Matrix_Set_Scale(m, Fx, Fy);
    TGF_Transform_Contour(Sign, Contour, m);
}

void TGF_Signet_Italic(TGF_Signet *Signet, float Angle)
{
    MTH_3x3_Matrix m;
    MTH_Matrix_Set_Italic(m, Angle);
    TGF_Transform_Signet(Signet, m);
}

void TGF_Signet_Rotate(TGF_Signet *Signet, float Angle)
{
    MTH_3x3_Matrix m;
    MTH_Matrix_Rotate(m, Angle);
    TGF_Transform_Signet(Signet, m);
}

void TGF_Signet_Translate(TGF_Signet *Signet, float Tx, float Ty)
{
    MTH_3x3_Matrix m;
    MTH_Matrix_Set_Translate(m, Tx, Ty);
    TGF_Transform_Signet(Signet, m);
}

void TGF_Signet_Scale(TGF_Signet *Signet, float Fx, float Fy)
{
    MTH_3x3_Matrix m;
    MTH_Matrix_Set_Scale(m, Fx, Fy);
    TGF_Transform_Signet(Signet, m);
}

namespace {
void Flip_About(TGF_Signet *Signet, const TGF_Bounds &B)
{
    // Read before the transform, because B may be the signet's own Bounds, which the transform
    // recomputes.
    const float c = static_cast<float>((static_cast<double>(B.Y_Min) + B.Y_Max) * 0.5);
    // Maps y to 2c - y. For a box from -200 to 800, c is 300 and 800 goes to -200, so the box
    // keeps its place.
    const MTH_3x3_Matrix m = {{1, 0, 0}, {0, -1, 2 * c}, {0, 0, 1}};
    TGF_Transform_Signet(Signet, m);
}

void Mirror_About(TGF_Signet *Signet, const TGF_Bounds &B)
{
    const float c = static_cast<float>((static_cast<double>(B.X_Min) + B.X_Max) * 0.5);
    const MTH_3x3_Matrix m = {{-1, 0, 2 * c}, {0, 1, 0}, {0, 0, 1}};
    TGF_Transform_Signet(Signet, m);
}
} // namespace

void TGF_Flip(TGF_Signet *Signet)
{
    if (Signet)
        Flip_About(Signet, Signet->Bounds);
}

void TGF_Mirror(TGF_Signet *Signet)
{
    if (Signet)
        Mirror_About(Signet, Signet->Bounds);
}

namespace {
// Every signet of the chain about the middle of the chain's united box.
void Chain_About(TGF_Signet_Chain *Chain, void (*Each)(TGF_Signet *, const TGF_Bounds &))
{
    if (!Chain)
        return;
    TGF_Bounds b;
    // Taken once, before anything moves, so that all signets share one axis and keep their
    // spacing. Boxes at 0..10 and 20..40 mirror about 20 into 30..40 and 0..20.
    TGF_MinMax_Sign_Chain(Chain, b);
    for (; Chain; Chain = Chain->Link)
        if (Chain->Signet)
            Each(Chain->Signet, b);
}
} // namespace

void TGF_Flip(TGF_Signet_Chain *Chain) { Chain_About(Chain, Flip_About); }

void TGF_Mirror(TGF_Signet_Chain *Chain) { Chain_About(Chain, Mirror_About); }
