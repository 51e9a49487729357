// Start points of closed ZQ contours.
#include "tgf_zq_s.h"

namespace {

int32_t Gcd(int32_t A, int32_t B)
{
    while (B) {
        const int32_t t = A % B;
        A = B;
        B = t;
    }
    return A;
}

// Rotates the N points left by I - 1 places in place, cycle by cycle: the
// element moved into place i comes from place (i + I - 1) mod N.
void TGF_Rotate_ZQ_Data(ZQ_Format_Point *ZQ_Data, int32_t N, int32_t I)
{
    const int32_t k = I - 1;
    if (!ZQ_Data || k <= 0 || k >= N)
        return;
    const int32_t cycles = Gcd(N, k);
    for (int32_t start = 0; start < cycles; ++start) {
        const ZQ_Format_Point first = ZQ_Data[start];
        int32_t i = start;
        for (;;) {
            int32_t from = i + k;
            if (from >= N)
                from -= N;
            if (from == start)
                break;
            ZQ_Data[i] = ZQ_Data[from];
            i = from;
        }
        ZQ_Data[i] = first;
    }
}

} // namespace

void TGF_Startpkt_Modify_ZQ_Data(ZQ_Format_Point *&ZQ_Data, int32_t N, int32_t I)
{
    if (!ZQ_Data || I <= 1 || I >= N)
        return;
    // Points 2 .. I move down one place (the old point 1 goes); point I then
    // stands at places I - 1 and I, the second one becomes the start.
    for (int32_t p = 1; p < I; ++p)
        ZQ_Data[p - 1] = ZQ_Data[p];
    ZQ_Format_Point *P = ZQ_Data - 1; // P[i] is place i
    P[I].K = Start_Point;
    TGF_Rotate_ZQ_Data(ZQ_Data, N, I);
}

void TGF_Spkt_Modify_ZQ_Contour(TGF_Contour *ZQ_Contour)
{
    if (!ZQ_Contour || ZQ_Contour->Contour_Type != ZQ_Format || !ZQ_Contour->UU.ZQ_Data || ZQ_Contour->N <= 2 ||
        !ZQ_Contour->Closed)
        return;
    ZQ_Format_Point *p = ZQ_Contour->UU.ZQ_Data;
    const int32_t N = ZQ_Contour->N;
    if (p[N - 1].K != Curve_Point)
        return;
    int32_t index = 1;
    float xmin = 1.0e35f;
    bool found = false, tangent = false;
    for (int32_t i = 1; i <= N - 1; ++i) {
        const ZQ_Type k = p[i - 1].K;
        if (k == Corner_Point) {
            index = i;
            found = true;
            break;
        }
        if (k == Tangent_Point) {
            if (!tangent)
                index = i;
            tangent = found = true;
            continue;
        }
        if (!tangent && p[i - 1].X < xmin) {
            index = i;
            xmin = p[i - 1].X;
        }
    }
    if (found || index != 1)
        TGF_Startpkt_Modify_ZQ_Data(ZQ_Contour->UU.ZQ_Data, N, index);
}

void TGF_Spkt_Modify_ZQ_Contour_Tree(TGF_Contour *ZQ_Contour)
{
    for (; ZQ_Contour; ZQ_Contour = ZQ_Contour->Next_Contour[1]) {
        TGF_Spkt_Modify_ZQ_Contour(ZQ_Contour);
        TGF_Spkt_Modify_ZQ_Contour_Tree(ZQ_Contour->Next_Contour[0]);
    }
}

void TGF_Spkt_Modify_ZQ_Signet(TGF_Signet *ZQ_Signet)
{
    if (ZQ_Signet)
        TGF_Spkt_Modify_ZQ_Contour_Tree(ZQ_Signet->Contours);
}
