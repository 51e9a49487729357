// The geometry model: create, dispose, header copies and closed tests.
#include "tgf_model.h"

#include <cmath>
#include <new>

#include "vm_util.h"

namespace {

// Creates, frees and tests the records of the geometry model. Memory comes from numbered zones and
// is given back with a size worked out from the stored counts, so each count must match its array
// and each record must be freed with the zone it came from. Freeing goes top down from typeface to
// signet, contour tree and contour data, and signets are shared by reference count. The closing
// tolerance is one value for the whole program and affects each later closed test on ZQ and LC
// contours.
const float Default_Closed_Eps = 1.0e-6f;
float Closed_Eps = Default_Closed_Eps;

// The product is formed in 64 bits; -1 stands for a size that does not fit. 600,000,000 floats
// would take 2,400,000,000 bytes and give -1.
template <typename T> int32_t Bytes(int32_t Count)
{
    const int64_t n = static_cast<int64_t>(Count) * static_cast<int64_t>(sizeof(T));
    return n > INT32_MAX || n < 0 ? -1 : static_cast<int32_t>(n);
}

// A count of zero or less gives null without asking for memory.
template <typename T> T *Get_Array(int32_t Count, uint32_t Zone)
{
    return Count > 0 ? static_cast<T *>(VM_Get_VM(Bytes<T>(Count), Zone)) : nullptr;
}

// Count must be the one the array was allocated with. The pointer is cleared, so a second call
// does nothing.
template <typename T> void Free_Array(T *&Array, int32_t Count, uint32_t Zone)
{
    if (Array)
        VM_Free_VM(Bytes<T>(Count), Array, Zone);
    Array = nullptr;
}

template <typename T> T *Get_Record(uint32_t Zone) { return static_cast<T *>(VM_Get_VM(sizeof(T), Zone)); }

template <typename T> void Free_Record(T *&Record, uint32_t Zone)
{
    if (Record)
        VM_Free_VM(sizeof(T), Record, Zone);
    Record = nullptr;
}

// Within the closing tolerance, relative to the second (last) point.
bool Close_Enough(float X0, float Y0, float X1, float Y1)
{
    // The tolerance grows with the coordinate: at 0 it is 1e-6, at 99 it is 1e-4. The added 1
    // keeps it from vanishing near the origin.
    return Closed_Eps * (std::fabs(X1) + 1.0f) > std::fabs(X0 - X1) &&
           Closed_Eps * (std::fabs(Y1) + 1.0f) > std::fabs(Y0 - Y1);
}

} // namespace

// The box starts inside out, so the first point that extends it sets both the minimum and the
// maximum.
void Init_Bounds(TGF_Bounds &Bounds)
{
    Bounds.X_Min = Bounds.Y_Min = 1.0e35f;
    Bounds.X_Max = Bounds.Y_Max = -1.0e35f;
}

void Init_Bounds(TGF_Bounds_D &Bounds)
{
    Bounds.X_Min = Bounds.Y_Min = 1.0e35;
    Bounds.X_Max = Bounds.Y_Max = -1.0e35;
}

void TGF_Create_Typeface(TGF_Typeface *&Typeface) { Typeface = Get_Record<TGF_Typeface>(0); }

// Builds the signet in zone 0 with the caller as holder of the first reference. The result is null
// when no memory is left.
void TGF_Create_Signet(TGF_Signet *&Sign, const Varying &Name)
{
    void *block = VM_Get_VM(sizeof(TGF_Signet), 0);
    if (!block) {
        Sign = nullptr;
        return;
    }
    // The signet has members with constructors, so it is constructed in place; TGF_Dispose_Sign
    // calls the matching destructor.
    Sign = new (block) TGF_Signet();
    Sign->VM_Zone = 0;
    Sign->Signet_Name.Set_VM_Zone(0);
    Sign->Signet_Name = Name;
    Sign->Copy_on_Ref = true;
    Sign->Ref_Count = 1;
    Sign->Contours = nullptr;
    Init_Bounds(Sign->Bounds);
    Init_Bounds(Sign->Bounding_Box);
    Sign->Sign_Color_Index = -1;
    // The side bearings start inside out like the bounds.
    Sign->X_Lsb = 1.0e35f;
    Sign->X_Rsb = -1.0e35f;
    Sign->L_Min = Sign->R_Max = Sign->X_Ref = Sign->Y_Ref = 0;
}

// Links, N, Closed and the data pointer are not set here and rely on zeroed memory.
// TGF_Dispose_Contour later goes by Kind, so it must match the data that is attached.
void TGF_Create_Contour(TGF_Contour *&Contour, TGF_Contour_Type Kind, uint32_t VM_Zone)
{
    Contour = Get_Record<TGF_Contour>(VM_Zone);
    if (!Contour)
        return;
    Init_Bounds(Contour->Bounds);
    Contour->Color_Index = -1;
    Contour->Contour_Orientation = TGF_Unknown_Oriented;
    Contour->Contour_Type = Kind;
}

void TGF_Create_ZQ_Data(TGF_Signet *Sign, TGF_Contour *Contour, int32_t N)
{
    if (!Contour)
        return;
    const uint32_t zone = Sign ? Sign->VM_Zone : 0;
    Contour->UU.ZQ_Data = Get_Array<ZQ_Format_Point>(N, zone);
    // N stays in step with the array: without an array it is 0.
    Contour->N = Contour->UU.ZQ_Data ? N : 0;
}

void TGF_Create_L_Data(TGF_Contour *Contour, int32_t K, uint32_t VM_Zone)
{
    if (!Contour)
        return;
    L_Format_Decl *data = Get_Record<L_Format_Decl>(VM_Zone);
    Contour->UU.L_Data = data;
    // For K of zero or less the record exists without arrays, and N keeps its value.
    if (!data || K <= 0)
        return;
    data->X = Get_Array<float>(K, VM_Zone);
    data->Y = Get_Array<float>(K, VM_Zone);
    Contour->N = K;
}

void TGF_Create_PP_Data(TGF_Signet *Sign, PP_Format_Decl *&Piece, int32_t Xn, int32_t Yn, int32_t Zn, int32_t Wn)
{
    const uint32_t zone = Sign ? Sign->VM_Zone : 0;
    Piece = Get_Record<PP_Format_Decl>(zone);
    if (!Piece)
        return;
    Piece->Xn = Xn;
    Piece->Yn = Yn;
    Piece->Zn = Zn;
    Piece->Wn = Wn;
    // A degree whose array cannot be had counts as absent.
    auto coefficients = [zone](int32_t &Degree) -> float * {
        // A polynomial of degree 3 has 4 coefficients, hence the + 1. A negative degree marks an
        // absent coordinate, and disposal tests the same sign.
        if (Degree < 0 || Degree == INT32_MAX)
            return nullptr;
        float *a = Get_Array<float>(Degree + 1, zone);
        if (!a)
            Degree = -1;
        return a;
    };
    Piece->X = coefficients(Piece->Xn);
    Piece->Y = coefficients(Piece->Yn);
    Piece->Z = coefficients(Piece->Zn);
    Piece->W = coefficients(Piece->Wn);
}

void TGF_Create_NB_Segment(TGF_Signet *Sign, NB_Format_Decl *&Segment, int32_t NN, int32_t KK)
{
    const uint32_t zone = Sign ? Sign->VM_Zone : 0;
    Segment = Get_Record<NB_Format_Decl>(zone);
    if (!Segment)
        return;
    Segment->N = NN;
    Segment->K = KK;
    if (NN <= 0)
        return;
    // The knot array is longer than the others: N = 4 and K = 3 need 7 knots. The sum is formed in
    // 64 bits so that it cannot overflow before the range test.
    const int64_t knots = static_cast<int64_t>(NN) + KK;
    Segment->T = knots > 0 && knots <= INT32_MAX ? Get_Array<float>(static_cast<int32_t>(knots), zone) : nullptr;
    Segment->X = Get_Array<float>(NN, zone);
    Segment->Y = Get_Array<float>(NN, zone);
    Segment->Z = Get_Array<float>(NN, zone);
    Segment->W = Get_Array<float>(NN, zone);
}

void TGF_Create_NB_Data(TGF_Signet *Sign, TGF_Contour *Contour, int32_t N, int32_t K)
{
    // The counts are stored in the segment; the contour's own N is not touched.
    if (Contour)
        TGF_Create_NB_Segment(Sign, Contour->UU.NB_Data, N, K);
}

// Resizes the point array of a contour. N must still be the old count on entry, because the old
// size is computed from it.
void TGF_Realloc_ZQ_Data(TGF_Signet *Sign, TGF_Contour *Contour, int32_t New_N)
{
    if (!Contour)
        return;
    if (New_N < 0)
        New_N = 0;
    const uint32_t zone = Sign ? Sign->VM_Zone : 0;
    const int32_t oldBytes = Contour->UU.ZQ_Data ? Bytes<ZQ_Format_Point>(Contour->N) : 0;
    Contour->UU.ZQ_Data =
        static_cast<ZQ_Format_Point *>(VM_Realloc_VM(oldBytes, Bytes<ZQ_Format_Point>(New_N), Contour->UU.ZQ_Data, zone));
    Contour->N = Contour->UU.ZQ_Data ? New_N : 0;
}

void TGF_Realloc_L_Data(TGF_Contour *Contour, int32_t NewSize, uint32_t VM_Zone)
{
    if (!Contour || !Contour->UU.L_Data)
        return;
    if (NewSize < 0)
        NewSize = 0;
    L_Format_Decl *data = Contour->UU.L_Data;
    const int32_t oldBytes = Bytes<float>(Contour->N);
    // An array that is null is passed with an old size of 0, whatever N says.
    data->X = static_cast<float *>(VM_Realloc_VM(data->X ? oldBytes : 0, Bytes<float>(NewSize), data->X, VM_Zone));
    data->Y = static_cast<float *>(VM_Realloc_VM(data->Y ? oldBytes : 0, Bytes<float>(NewSize), data->Y, VM_Zone));
    Contour->N = data->X && data->Y ? NewSize : 0;
}

void TGF_Dispose_ZQ_Data(ZQ_Format_Point *&Points, int32_t N, uint32_t VM_Zone) { Free_Array(Points, N, VM_Zone); }

void TGF_Dispose_LC_Data(LC_Format_Decl *&Chain, uint32_t VM_Zone)
{
    while (Chain) {
        // The successor is read before the record is freed. The chain must end in null, as there
        // is no test for a ring.
        LC_Format_Decl *next = Chain->Link;
        Free_Record(Chain, VM_Zone);
        Chain = next;
    }
}

void TGF_Dispose_L_Data(L_Format_Decl *&Data, int32_t N, uint32_t VM_Zone)
{
    if (!Data)
        return;
    // The arrays go first, since their addresses are stored in the record.
    Free_Array(Data->X, N, VM_Zone);
    Free_Array(Data->Y, N, VM_Zone);
    Free_Record(Data, VM_Zone);
}

// Frees one piece and leaves its successor alone, so a caller that walks a chain must read Link
// beforehand. The array sizes come from the degrees, which must not have changed since creation.
void TGF_Dispose_Single_PP_Data(PP_Format_Decl *&Piece, uint32_t VM_Zone)
{
    if (!Piece)
        return;
    if (Piece->Xn >= 0)
        Free_Array(Piece->X, Piece->Xn + 1, VM_Zone);
    if (Piece->Yn >= 0)
        Free_Array(Piece->Y, Piece->Yn + 1, VM_Zone);
    if (Piece->Zn >= 0)
        Free_Array(Piece->Z, Piece->Zn + 1, VM_Zone);
    if (Piece->Wn >= 0)
        Free_Array(Piece->W, Piece->Wn + 1, VM_Zone);
    Free_Record(Piece, VM_Zone);
}

void TGF_Dispose_PP_Data(PP_Format_Decl *&Piece, uint32_t VM_Zone)
{
    while (Piece) {
        PP_Format_Decl *next = Piece->Link;
        TGF_Dispose_Single_PP_Data(Piece, VM_Zone);
        Piece = next;
    }
}

void TGF_Dispose_Single_NB_Data(NB_Format_Decl *&Segment, uint32_t VM_Zone)
{
    if (!Segment)
        return;
    // The number of knots is worked out again as at creation, so N and K must still have their
    // original values.
    const int64_t knots = static_cast<int64_t>(Segment->N) + Segment->K;
    Free_Array(Segment->T, knots > 0 && knots <= INT32_MAX ? static_cast<int32_t>(knots) : 0, VM_Zone);
    Free_Array(Segment->X, Segment->N, VM_Zone);
    Free_Array(Segment->Y, Segment->N, VM_Zone);
    Free_Array(Segment->Z, Segment->N, VM_Zone);
    Free_Array(Segment->W, Segment->N, VM_Zone);
    Free_Record(Segment, VM_Zone);
}

void TGF_Dispose_NB_Data(NB_Format_Decl *&Segment, uint32_t VM_Zone)
{
    while (Segment) {
        NB_Format_Decl *next = Segment->Link;
        TGF_Dispose_Single_NB_Data(Segment, VM_Zone);
        Segment = next;
    }
}

void TGF_Dispose_LCx_Data(LCx_Format_Decl *&Segment, uint32_t VM_Zone)
{
    LCx_Format_Decl *first = Segment;
    while (Segment) {
        LCx_Format_Decl *next = Segment->Link[0];
        Free_Record(Segment, VM_Zone);
        // A ring leads back to the first record, which has been freed by then, so its address
        // alone ends the walk.
        Segment = next == first ? nullptr : next;
    }
}

// Frees the data and the contour itself, but neither inner nor following contours; whoever calls
// it must save those links first.
void TGF_Dispose_Contour(TGF_Contour *&Contour, uint32_t VM_Zone)
{
    if (!Contour)
        return;
    // The type selects the member of the union that is read, so changing it without replacing the
    // data would free the wrong kind of records.
    switch (Contour->Contour_Type) {
    case ZQ_Format:
        TGF_Dispose_ZQ_Data(Contour->UU.ZQ_Data, Contour->N, VM_Zone);
        // A ZQ contour can own an LC chain besides its points, and both go with it.
        TGF_Dispose_LC_Data(Contour->UU.LC_Repr, VM_Zone);
        break;
    case LC_Format:
        TGF_Dispose_LC_Data(Contour->UU.LC_Data, VM_Zone);
        break;
    case L_Format:
        TGF_Dispose_L_Data(Contour->UU.L_Data, Contour->N, VM_Zone);
        break;
    case PP_Format:
        TGF_Dispose_PP_Data(Contour->UU.PP_Data, VM_Zone);
        break;
    case NB_Format:
        TGF_Dispose_NB_Data(Contour->UU.NB_Data, VM_Zone);
        break;
    case LCx_Format:
        TGF_Dispose_LCx_Data(Contour->UU.LCx_Data, VM_Zone);
        break;
    }
    Free_Record(Contour, VM_Zone);
}

void TGF_Dispose_Tree(TGF_Contour *&Contour, uint32_t VM_Zone)
{
    // Siblings by iteration, children by recursion: the depth is the nesting
    // depth, not the number of contours.
    while (Contour) {
        // Both links are stored in the contour, so they have to be used before it is freed.
        TGF_Contour *next = Contour->Next_Contour[1];
        TGF_Dispose_Tree(Contour->Next_Contour[0], VM_Zone);
        TGF_Dispose_Contour(Contour, VM_Zone);
        Contour = next;
    }
}

// Frees the contour with all it contains but not its following siblings; the caller must have
// saved Next_Contour[1] to keep them reachable.
void TGF_Dispose_Subtree(TGF_Contour *&Contour, uint32_t VM_Zone)
{
    if (!Contour)
        return;
    TGF_Dispose_Tree(Contour->Next_Contour[0], VM_Zone);
    TGF_Dispose_Contour(Contour, VM_Zone);
}

void TGF_Dispose_Sign(TGF_Signet *&Sign)
{
    if (!Sign)
        return;
    // With other holders left, only the count changes and the caller's pointer is not cleared: a
    // count of 2 drops to 1 and the signet stays.
    if (--Sign->Ref_Count >= 1)
        return;
    // A signet with a zone of its own gives back its contours together with the zone, so the tree
    // is not walked.
    if (Sign->VM_Zone != 0) {
        LIB_Delete_VM_Zone(Sign->VM_Zone);
    } else {
        TGF_Dispose_Tree(Sign->Contours, Sign->VM_Zone);
        Sign->~TGF_Signet();
        VM_Free_VM(sizeof(TGF_Signet), Sign, 0);
    }
    Sign = nullptr;
}

// Each entry gives up one reference to its signet, which lives on if it is held elsewhere.
void TGF_Dispose_Sign_Chain(TGF_Signet_Chain *&Chain, uint32_t VM_Zone)
{
    while (Chain) {
        TGF_Signet_Chain *next = Chain->Link;
        TGF_Dispose_Sign(Chain->Signet);
        Chain->~TGF_Signet_Chain();
        VM_Free_VM(sizeof(TGF_Signet_Chain), Chain, VM_Zone);
        Chain = next;
    }
}

void TGF_Dispose_Typeface(TGF_Typeface *&Typeface)
{
    if (!Typeface)
        return;
    // The map and the list each give up a reference, so a signet entered in both must have been
    // counted for both.
    for (TGF_Signet *&sign : Typeface->NCS_Map)
        TGF_Dispose_Sign(sign);
    TGF_Dispose_Sign_Chain(Typeface->Char_List, 0);
    Free_Record(Typeface->Spacing, 0);
    Free_Record(Typeface, 0);
}

// Name, zone, reference count and contours are left out: they belong to the target itself, and
// copying them would mix up ownership.
void TGF_Copy_Sign_Header_Data(const TGF_Signet *Source, TGF_Signet *Target)
{
    if (!Source || !Target)
        return;
    Target->Copy_on_Ref = Source->Copy_on_Ref;
    Target->Bounds = Source->Bounds;
    Target->Bounding_Box = Source->Bounding_Box;
    Target->Sign_Color_Index = Source->Sign_Color_Index;
    Target->X_Lsb = Source->X_Lsb;
    Target->X_Rsb = Source->X_Rsb;
    Target->L_Min = Source->L_Min;
    Target->R_Max = Source->R_Max;
    Target->X_Ref = Source->X_Ref;
    Target->Y_Ref = Source->Y_Ref;
}

// Type, N, data and links are not copied, so a converter has to set them for its own format. The
// bounds are those of the source.
void TGF_Copy_Contour_Header_Data(const TGF_Contour *Source, TGF_Contour *Target)
{
    if (!Source || !Target)
        return;
    Target->Closed = Source->Closed;
    Target->Bounds = Source->Bounds;
    Target->Color_Index = Source->Color_Index;
    Target->Contour_Orientation = Source->Contour_Orientation;
    Target->Arc_Length = Source->Arc_Length;
    Target->User_Info = Source->User_Info;
}

// Applies to later tests everywhere until it is reset. The comparison is strict, so with 0 even
// identical end points do not count as closed.
void TGF_Contour_Closed_Set_Eps(float New_Eps) { Closed_Eps = std::fabs(New_Eps); }

float TGF_Contour_Closed_Eps() { return Closed_Eps; }

void TGF_Contour_Closed_Reset() { Closed_Eps = Default_Closed_Eps; }

Boolean TGF_Contour_Closed_ZQ_Data(ZQ_Format_Point *Points, int32_t N)
{
    // Two points or fewer enclose nothing and count as open, even when they coincide.
    if (!Points || N <= 2)
        return false;
    ZQ_Format_Point &first = Points[0], &last = Points[N - 1];
    if (!Close_Enough(first.X, first.Y, last.X, last.Y))
        return false;
    // The test changes the data: both ends move to their mean, so a closed contour meets exactly.
    // Ends at 0 and 0.0000004 both become 0.0000002.
    first.X = last.X = (first.X + last.X) * 0.5f;
    first.Y = last.Y = (first.Y + last.Y) * 0.5f;
    return true;
}

Boolean TGF_Contour_Closed_LC_Data(LC_Format_Decl *L1)
{
    if (!L1)
        return false;
    LC_Format_Decl *last = L1;
    while (last->Link)
        last = last->Link;
    float &x0 = L1->UU.U0.Dx, &y0 = L1->UU.U0.Dy, &x1 = last->UU.U0.Dx, &y1 = last->UU.U0.Dy;
    if (!Close_Enough(x0, y0, x1, y1))
        return false;
    // As with ZQ points, a successful test moves both ends to their mean. The new values go
    // through references into the records.
    x0 = x1 = (x0 + x1) * 0.5f;
    y0 = y1 = (y0 + y1) * 0.5f;
    return true;
}

// Returns the result without storing it in Closed; for ZQ and LC contours it may move the end
// points.
Boolean TGF_Contour_Closed(TGF_Contour *Contour)
{
    if (!Contour)
        return false;
    switch (Contour->Contour_Type) {
    case ZQ_Format:
        return TGF_Contour_Closed_ZQ_Data(Contour->UU.ZQ_Data, Contour->N);
    case LC_Format:
        return TGF_Contour_Closed_LC_Data(Contour->UU.LC_Data);
    case LCx_Format:
        // A ring of segments is closed.
        return Contour->UU.LCx_Data && Contour->UU.LCx_Data->Link[1];
    default:
        // L, PP and NB contours are reported as open without a look at their points.
        return false;
    }
}

namespace {
// Visits a contour before its inner ones and goes on to its following siblings. Action must not
// free the contour or change its links, because they are read afterwards.
template <typename F> void For_Tree(TGF_Contour *Contour, F &&Action)
{
    for (; Contour; Contour = Contour->Next_Contour[1]) {
        Action(Contour);
        For_Tree(Contour->Next_Contour[0], Action);
    }
}
} // namespace

void TGF_Contour_Tree_Closed(TGF_Contour *Contour)
{
    // Replaces a flag that was set by hand with the measured result.
    For_Tree(Contour, [](TGF_Contour *C) { C->Closed = TGF_Contour_Closed(C); });
}

void TGF_Signet_Closed(TGF_Signet *Sign)
{
    if (Sign)
        TGF_Contour_Tree_Closed(Sign->Contours);
}

void TGF_Set_Contour_Closed(TGF_Contour *Contour, Boolean Closed)
{
    if (Contour)
        Contour->Closed = Closed;
}

// Sets the flag alone, without comparing or moving any points.
void TGF_Set_Contour_Tree_Closed(TGF_Contour *Contour, Boolean Closed)
{
    For_Tree(Contour, [Closed](TGF_Contour *C) { C->Closed = Closed; });
}

void TGF_Set_Signet_Closed(TGF_Signet *Sign, Boolean Closed)
{
    if (Sign)
        TGF_Set_Contour_Tree_Closed(Sign->Contours, Closed);
}

// Signets can be reached through the map or the list, so both are walked; one found in both is
// just set twice to the same value.
void TGF_Typeface_Copy_on_Ref(TGF_Typeface *Typeface, Boolean Copy_on_Ref_Val)
{
    if (!Typeface)
        return;
    for (TGF_Signet *sign : Typeface->NCS_Map)
        if (sign)
            sign->Copy_on_Ref = Copy_on_Ref_Val;
    for (TGF_Signet_Chain *c = Typeface->Char_List; c; c = c->Link)
        if (c->Signet)
            c->Signet->Copy_on_Ref = Copy_on_Ref_Val;
}

void TGF_Typeface_Set_Closed(TGF_Typeface *Typeface, Boolean Closed)
{
    if (!Typeface)
        return;
    // Empty entries need no test here, as TGF_Set_Signet_Closed accepts null.
    for (TGF_Signet_Chain *c = Typeface->Char_List; c; c = c->Link)
        TGF_Set_Signet_Closed(c->Signet, Closed);
    for (TGF_Signet *sign : Typeface->NCS_Map)
        TGF_Set_Signet_Closed(sign, Closed);
}
