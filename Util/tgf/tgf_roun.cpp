// Evaluation of LCx segments.
#include "tgf_roun.h"

#include <cmath>

#include "tgf_ornt.h"
#include "util_out.h"

namespace {
const double Pi = 3.141592654;

double Polar_Degrees(double X, double Y)
{
    if (X == 0 && Y == 0)
        return 0;
    double a = std::atan2(Y, X) * 180 / Pi;
    if (a < 0)
        a += 360;
    return a;
}
} // namespace

void TGF_LCx_Value(const LCx_Format_Decl *LCx, double T, double &XC, double &YC)
{
    if (!LCx)
        return;
    if (LCx->L_C == LC_Circle) {
        const double a = TGF_Sign_D(LCx->UU.U1.Rad) * T * LCx->Te * Pi / 180;
        const double dx = LCx->Xa - LCx->UU.U1.Xm, dy = LCx->Ya - LCx->UU.U1.Ym;
        const double c = std::cos(a), s = std::sin(a);
        XC = LCx->UU.U1.Xm + dx * c - dy * s;
        YC = LCx->UU.U1.Ym + dx * s + dy * c;
    } else {
        XC = LCx->Xa + T * LCx->UU.U0.Xn;
        YC = LCx->Ya + T * LCx->UU.U0.Yn;
    }
}

void TGF_LCx_Value_Dt(const LCx_Format_Decl *LCx, double T, double &Xd, double &Yd)
{
    if (!LCx)
        return;
    if (LCx->L_C == LC_Line) {
        Xd = LCx->UU.U0.Xn;
        Yd = LCx->UU.U0.Yn;
    } else if (LCx->L_C == LC_Circle) {
        const double rad = LCx->UU.U1.Rad;
        if (rad == 0) {
            Xd = Yd = 0;
            return;
        }
        double x, y;
        TGF_LCx_Value(LCx, T, x, y);
        Xd = (LCx->UU.U1.Ym - y) / rad;
        Yd = (x - LCx->UU.U1.Xm) / rad;
    } else {
        utilOutputText("LCx^.L_C : CIRCLE\n");
    }
}

double TGF_LL_Angle(double X1, double Y1, double X2, double Y2, double R)
{
    const double a1 = Polar_Degrees(X1, Y1), a2 = Polar_Degrees(X2, Y2);
    double d = R >= 0 ? a2 - a1 : a1 - a2;
    if (d < 0)
        d += 360;
    return d;
}
