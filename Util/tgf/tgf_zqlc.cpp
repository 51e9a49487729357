// ZQ contours to LC chains.
#include "tgf_zqlc.h"

#include <cmath>

#include "tgf_bnds.h"
#include "tgf_ornt.h"
#include "tgf_walk.h"
#include "tgf_zqsp.h"
#include "vm_util.h"

namespace {

// Turns ZQ points into lines and pairs of arcs and chains them as LC records. A conversion appends
// the start point, gets the tangent arrays and calls TGF_ZQ_Runs, where TGF_ZQ_Spline fills the
// arrays for a run and TGF_ZQ_Biarc_Walk reads them. The walk sends its pieces through Span_Filter
// to a sink, here LC_Builder. The LC conversions share the file-level arrays, so each Get_Tangents
// needs its Free_Tangents before the next conversion begins.
struct Span {
    double D = 0, Cs = 1, Ss = 0; // chord length and unit direction
    double S1 = 0, S2 = 0, C1 = 1, C2 = 1;
    int32_t L = 0;
};

// Chord quantities of the span to point K and the bend test against its
// start and end tangents.
Span Make_Span(const ZQ_Format_Point *ZQ, int32_t K, double TPc, double TPs, double TQc, double TQs)
{
    Span s;
    const double dx = static_cast<double>(ZQ[K - 1].X) - ZQ[K - 2].X, dy = static_cast<double>(ZQ[K - 1].Y) - ZQ[K - 2].Y;
    s.D = std::sqrt(dx * dx + dy * dy);
    // A shorter chord keeps the default direction (1, 0), which avoids dividing by a length near
    // zero.
    if (s.D > 0.0001) {
        s.Cs = dx / s.D;
        s.Ss = dy / s.D;
    }
    TGF_DRAZQS_D(s.Cs, s.Ss, TPc, TPs, TQc, TQs, s.S1, s.S2, s.C1, s.C2, s.L);
    return s;
}

// The two arcs of the span to point K leaving point K - 1 along (TPc, TPs),
// or a line when the radii leave the window.
void Arcs(const ZQ_Format_Point *ZQ, int32_t K, const Span &s, double TPc, double TPs, TGF_Biarc_Sink &Sink)
{
    const ZQ_Format_Point &Q = ZQ[K - 1];
    if (s.L == 0) {
        Sink.Line(K, Q.X, Q.Y);
        return;
    }
    // Both arcs rise equally far from the chord, R1 (1 - C1) = R2 (1 - C2), and their parts along
    // it add up to D. With C1 = C2 = 0.8, S1 = S2 = 0.6 and D = 12, H is 1 and both radii are 12 /
    // 1.2 = 10.
    const double H = (1 - s.C2) / (1 - s.C1);
    double R2 = s.D / (s.S2 + s.S1 * H), R1 = H * R2;
    // Negating the whole range test also sends a NaN, as from C1 = C2 = 1, to the line.
    if (!(R2 >= 1e-5 && R2 <= 500000 && R1 >= 1e-5 && R1 <= 500000)) {
        Sink.Line(K, Q.X, Q.Y);
        return;
    }
    // The sign of a radius carries the turning direction; it is set after the window test, which
    // needs positive values.
    if (s.L < 0) {
        R1 = -R1;
        R2 = -R2;
    }
    const ZQ_Format_Point &P = ZQ[K - 2];
    // The junction is where the first circle's tangent equals the chord direction: from P = (0, 0)
    // with tangent (0.8, -0.6), chord direction (1, 0) and R1 = 10 it is (6, -2).
    const double xj = P.X + R1 * (s.Ss - TPs), yj = P.Y + R1 * (TPc - s.Cs);
    Sink.Circle(K, xj, yj, R1);
    Sink.Circle(K, Q.X, Q.Y, R2);
}

void Straight_Or_Arcs(const ZQ_Format_Point *ZQ, int32_t K, const Span &s, double TPc, double TPs,
                      TGF_Biarc_Sink &Sink)
{
    if (s.L == 0)
        Sink.Line(K, ZQ[K - 1].X, ZQ[K - 1].Y);
    else
        Arcs(ZQ, K, s, TPc, TPs, Sink);
}

// Tangent arrays of the LC conversion: N + 1 doubles each from zone 0,
// emptied on every return.
double *Cos_Array = nullptr, *Sin_Array = nullptr;
int64_t Tangent_Bytes = 0;

bool Get_Tangents(int32_t N)
{
    // Points count from 1, so element 0 is spare; N is widened before the addition so that N + 1
    // can't overflow.
    Tangent_Bytes = (static_cast<int64_t>(N) + 1) * static_cast<int64_t>(sizeof(double));
    VM_Get(Tangent_Bytes, Cos_Array, 0);
    VM_Get(Tangent_Bytes, Sin_Array, 0);
    return Cos_Array && Sin_Array;
}

// Needed after a failed Get_Tangents too, as one of the two arrays may have been got.
void Free_Tangents()
{
    if (Cos_Array)
        VM_Free(Tangent_Bytes, Cos_Array, 0);
    if (Sin_Array)
        VM_Free(Tangent_Bytes, Sin_Array, 0);
    Cos_Array = Sin_Array = nullptr;
}

// The LC chain under construction.
struct LC_Builder final : TGF_Biarc_Sink {
    uint32_t Zone = 0;
    int32_t LC_N = 0;
    LC_Format_Decl *LC_Data = nullptr, *LC_End = nullptr;

    void Append(LC_Kind Kind, double X, double Y, double R)
    {
        LC_Format_Decl *e = nullptr;
        VM_Get(sizeof(LC_Format_Decl), e, Zone);
        if (!e)
            return;
        // The first record is only the start point, stored as a line whatever Kind says.
        e->L_C = LC_Data ? Kind : LC_Line;
        e->UU.U1.Cx = static_cast<float>(X);
        e->UU.U1.Cy = static_cast<float>(Y);
        if (LC_Data && Kind == LC_Circle)
            e->UU.U1.R = static_cast<float>(R);
        (LC_End ? LC_End->Link : LC_Data) = e;
        LC_End = e;
        ++LC_N;
    }
    void Line(int32_t, double X, double Y) override { Append(LC_Line, X, Y, 0); }
    void Circle(int32_t, double X, double Y, double R) override { Append(LC_Circle, X, Y, R); }
};

} // namespace

void TGF_ZQ_Biarc_Walk(const ZQ_Format_Point *ZQ, int32_t I, int32_t J, const double *C, const double *S,
                       TGF_Biarc_Sink &Sink)
{
    // cur ends at point k and nxt at k + 1, so the tangent at k can still be turned before cur is
    // drawn. For I = 1 and J = 4 the loop draws the spans to points 2 and 3, the closing call the
    // one to 4.
    int32_t k = I + 1;
    double tPc = C[I], tPs = S[I], tQc = C[I + 1], tQs = S[I + 1];
    Span cur = Make_Span(ZQ, k, tPc, tPs, tQc, tQs);
    while (k < J) {
        double tNc = C[k + 1], tNs = S[k + 1];
        Span nxt = Make_Span(ZQ, k + 1, tQc, tQs, tNc, tNs);
        // The bend changes sides at k, so the tangent there is left as it is.
        if (cur.L * nxt.L < 0) {
            Arcs(ZQ, k, cur, tPc, tPs, Sink);
        } else if (cur.L == 0) {
            Sink.Line(k, ZQ[k - 1].X, ZQ[k - 1].Y);
        } else {
            bool turned = true;
            // A straight span follows: the tangents at both its ends are turned onto its chord, so
            // that cur can run into it without a kink.
            if (nxt.L == 0) {
                tQc = tNc = nxt.Cs;
                tQs = tNs = nxt.Ss;
                nxt = Make_Span(ZQ, k + 1, tQc, tQs, tNc, tNs);
            } else if (TGF_AUSGL_D(cur.L, cur.S1, cur.S2, nxt.S1, nxt.S2, tQc, tQs)) {
                nxt = Make_Span(ZQ, k + 1, tQc, tQs, tNc, tNs);
            } else {
                turned = false;
                Arcs(ZQ, k, cur, tPc, tPs, Sink);
            }
            if (turned) {
                // The tangent at k may have changed, so cur is measured again; its bend can now be
                // 0, hence the choice between line and arcs.
                cur = Make_Span(ZQ, k, tPc, tPs, tQc, tQs);
                Straight_Or_Arcs(ZQ, k, cur, tPc, tPs, Sink);
            }
        }
        // nxt was measured with the tangents now in force, so it is taken over as it is.
        cur = nxt;
        tPc = tQc;
        tPs = tQs;
        tQc = tNc;
        tQs = tNs;
        ++k;
    }
    Straight_Or_Arcs(ZQ, J, cur, tPc, tPs, Sink);
}

namespace {
// Passes on only the spans ending at points in (From, To].
struct Span_Filter final : TGF_Biarc_Sink {
    TGF_Biarc_Sink &To_Sink;
    int32_t From, To;
    Span_Filter(TGF_Biarc_Sink &S, int32_t F, int32_t T) : To_Sink(S), From(F), To(T) {}
    // From is excluded because the chain already starts there. Both arcs of a span carry the same
    // K and are kept or dropped together.
    bool Keep(int32_t K) const { return K > From && K <= To; }
    void Line(int32_t K, double X, double Y) override
    {
        if (Keep(K))
            To_Sink.Line(K, X, Y);
    }
    void Circle(int32_t K, double X, double Y, double R) override
    {
        if (Keep(K))
            To_Sink.Circle(K, X, Y, R);
    }
};
} // namespace

void TGF_ZQ_Runs(const ZQ_Format_Point *ZQ, int32_t N, int32_t FirstIndex, int32_t End, int32_t Scan_End,
                 int32_t Emit_From, int32_t Emit_To, double *C, double *S, TGF_Biarc_Sink &Sink)
{
    Span_Filter filter(Sink, Emit_From, Emit_To);
    int32_t I = FirstIndex;
    // Neighbouring runs share their border point: with 6 points, a corner at 4 and curve points at
    // 2, 3 and 5, the runs are 1..4 and 4..6. A run may pass End when Scan_End is larger.
    while (I + 1 <= End) {
        int32_t J = I + 1;
        while (J < Scan_End && ZQ[J - 1].K == Curve_Point)
            ++J;
        // TGF_ZQ_Spline writes no tangents for a run of two points.
        if (J - I < 2) {
            filter.Line(J, ZQ[J - 1].X, ZQ[J - 1].Y);
        } else {
            TGF_ZQ_Spline(ZQ, I, J, N, C, S);
            TGF_ZQ_Biarc_Walk(ZQ, I, J, C, S, filter);
        }
        I = J;
    }
}

LC_Format_Decl *TGF_ZQ_Data_to_LC_Data_Part(TGF_Signet *LC_Signet, ZQ_Format_Point *&ZQ_Data, int32_t N,
                                            int32_t FirstIndex, int32_t LastIndex, int32_t &LC_N)
{
    LC_N = 0;
    if (!ZQ_Data || FirstIndex <= 0 || FirstIndex > LastIndex || LastIndex > N)
        return nullptr;
    LC_Builder b;
    b.Zone = LC_Signet ? LC_Signet->VM_Zone : 0;
    b.Append(LC_Line, ZQ_Data[FirstIndex - 1].X, ZQ_Data[FirstIndex - 1].Y, 0);
    // Scanning stops at LastIndex, so a run cut there is splined as if it ended there. Without the
    // arrays the chain is just the start record.
    if (Get_Tangents(N))
        TGF_ZQ_Runs(ZQ_Data, N, FirstIndex, LastIndex, LastIndex, FirstIndex, LastIndex, Cos_Array, Sin_Array, b);
    Free_Tangents();
    LC_N = b.LC_N;
    return b.LC_Data;
}

LC_Format_Decl *TGF_ZQ_Data_to_LC_Data_Sgmnt(TGF_Signet *LC_Signet, ZQ_Format_Point *&ZQ_Data, int32_t N,
                                             int32_t FirstIndex, int32_t LastIndex, int32_t &LC_N_)
{
    LC_N_ = 0;
    if (!ZQ_Data || FirstIndex <= 0 || FirstIndex > N)
        return nullptr;
    if (LastIndex > N)
        LastIndex = N;
    LC_Builder b;
    b.Zone = LC_Signet ? LC_Signet->VM_Zone : 0;
    b.Append(LC_Line, ZQ_Data[FirstIndex - 1].X, ZQ_Data[FirstIndex - 1].Y, 0);
    if (FirstIndex < LastIndex) {
        // Runs are built from point 1 and scanned to N so that the tangents are those of the whole
        // contour; for FirstIndex = 3 and LastIndex = 5 only the spans to points 4 and 5 are
        // appended.
        if (Get_Tangents(N))
            TGF_ZQ_Runs(ZQ_Data, N, 1, LastIndex, N, FirstIndex, LastIndex, Cos_Array, Sin_Array, b);
        Free_Tangents();
    }
    LC_N_ = b.LC_N;
    return b.LC_Data;
}

LC_Format_Decl *TGF_ZQ_Data_to_LC_Data(TGF_Signet *LC_Signet, ZQ_Format_Point *ZQ_Data, int32_t N, int32_t &LC_N)
{
    return TGF_ZQ_Data_to_LC_Data_Part(LC_Signet, ZQ_Data, N, 1, N, LC_N);
}

TGF_Contour *TGF_ZQ_Contour_to_LC(TGF_Signet *LC_Signet, TGF_Contour *ZQ_Contour)
{
    if (!ZQ_Contour)
        return nullptr;
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, LC_Format, LC_Signet ? LC_Signet->VM_Zone : 0);
    if (!c)
        return nullptr;
    TGF_Copy_Contour_Header_Data(ZQ_Contour, c);
    int32_t n = 0;
    // A contour of another type gives an empty LC contour, not null, and so keeps its place in the
    // forest.
    c->UU.LC_Data = ZQ_Contour->Contour_Type == ZQ_Format
                        ? TGF_ZQ_Data_to_LC_Data(LC_Signet, ZQ_Contour->UU.ZQ_Data, ZQ_Contour->N, n)
                        : nullptr;
    c->N = n;
    TGF_MinMax_LC_Data(c->Bounds, c->UU.LC_Data);
    return c;
}

TGF_Contour *TGF_ZQ_Tree_to_LC(TGF_Signet *LC_Signet, TGF_Contour *ZQ_Contour)
{
    return TGF_Convert_Forest(ZQ_Contour, [LC_Signet](TGF_Contour *C) { return TGF_ZQ_Contour_to_LC(LC_Signet, C); });
}

TGF_Contour *TGF_ZQ_Subtree_to_LC(TGF_Signet *LC_Signet, TGF_Contour *ZQ_Contour)
{
    return TGF_Convert_Subtree(ZQ_Contour, [LC_Signet](TGF_Contour *C) { return TGF_ZQ_Contour_to_LC(LC_Signet, C); });
}

TGF_Signet *TGF_ZQ_Signet_to_LC(TGF_Signet *ZQ_Signet)
{
    TGF_Signet *s = TGF_Convert_Signet(ZQ_Signet, [ZQ_Signet](TGF_Signet *S) { return TGF_ZQ_Tree_to_LC(S, ZQ_Signet->Contours); });
    if (s)
        TGF_MinMax_Signet_Contour_Tree(s, s->Contours);
    return s;
}
