// Memory zones: every record, array and string block of the geometry library
// and the PostScript interpreter is got and freed here with its size and a
// zone number, so that the bytes in use and their peak are known. Zones are
// numbers only: every block comes from the one heap and zone 0 is the only
// zone in use. Blocks are zero-filled (but those of VM_Get_VM_Uncleared);
// small freed ones are kept for the next gets. Sizes are 32-bit; a size that
// does not fit in 32 bits is refused (no block), never narrowed.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "boolean.h"

struct ZQ_Format_Point;

// Bytes allocated now, their peak, and the figure at the last report. Kept in
// 64 bits so that they never wrap; tests compare them before and after.
extern int64_t Memory_Size;
extern int64_t Max_Memory_Size;
extern int64_t Last_Memory_Size;

// A new zero-filled block of Size bytes; null for Size <= 0 or when the heap
// is exhausted (then the usage report and "LIB_Signal -> 0" are written).
void *VM_Get_VM(int32_t Size, uint32_t Zone_ID);
// The same, counted and charged as VM_Get_VM, but not cleared: for a block
// the caller fills whole at once.
void *VM_Get_VM_Uncleared(int32_t Size, uint32_t Zone_ID);
// For tests of exhausted memory: the Count-th VM_Get_VM from now (0 the next
// one) fails as an exhausted heap would, once; a negative Count (the
// default) makes none fail.
void VM_Fail_Get(int32_t Count);
// Releases a block got with Size; nothing for Size <= 0 or a null block. A
// small one is kept for the next gets (by the room the heap gave it).
void VM_Free_VM(int32_t Size, void *VM, uint32_t Zone_ID);
// A zero-filled block of NewSize bytes (null for NewSize <= 0) holding the
// first min(OldSize, NewSize) bytes of VM; VM is released when OldSize > 0.
void *VM_Realloc_VM(int32_t OldSize, int32_t NewSize, void *VM, uint32_t Zone_ID);
// Appends New_Size bytes to the block Data of Size bytes (a new block when Data
// is null). Size is left as it is: the caller adds New_Size. A combined size
// beyond 32 bits changes nothing.
void VM_Append(const void *New_Data, int32_t New_Size, void *&Data, int32_t &Size, uint32_t Zone_ID);

// Block operations.
void VM_Move(int32_t Size, const void *Source, void *Dest);
void VM_Init(int32_t Size, void *VM, unsigned char Initial);
void VM_Clear(int32_t Size, void *VM);
// Fills the destination's Dest_Length bytes with Fill_Value, then copies
// min(Source_Length, Dest_Length) bytes of the source (areas may overlap).
void OTS_Move5(int32_t Longword_Int_Source_Length, const void *Source_Array, unsigned char Fill_Value,
               int32_t Longword_Int_Dest_Length, void *Destination_Array);

// Zone administration: zones exist as numbers only.
int32_t VM_Create_Zone(uint32_t &Zone, int32_t Initial_Size);
int32_t VM_Delete_Zone(uint32_t &Zone);
void VM_Verify_Zone(uint32_t Zone);
int32_t LIB_Delete_VM_Zone(uint32_t Zone_ID);

// "Used memory by VM_UTIL : <now> <change since last report> (max: <peak>)".
void VM_Show_Memory_Size();
// "LIB_Signal -> <status>".
void LIB_Signal(int32_t IO_Status);

// A size of any integer type as a block size: -1 when it does not fit.
template <typename S> inline int32_t VM_Fit_Size(S Size)
{
    static_assert(std::is_integral<S>::value, "block sizes are integers");
    if (std::is_signed<S>::value) {
        if (static_cast<int64_t>(Size) > std::numeric_limits<int32_t>::max() ||
            static_cast<int64_t>(Size) < std::numeric_limits<int32_t>::min())
            return -1;
    } else if (static_cast<uint64_t>(Size) > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
        return -1;
    }
    return static_cast<int32_t>(Size);
}

// Typed forms: they store into, or clear, the caller's pointer.
template <typename S, typename T> inline void VM_Get(S Size, T *&VM, uint32_t Zone_ID = 0)
{
    VM = static_cast<T *>(VM_Get_VM(VM_Fit_Size(Size), Zone_ID));
}
template <typename S, typename T> inline void VM_Free(S Size, T *&VM, uint32_t Zone_ID = 0)
{
    VM_Free_VM(VM_Fit_Size(Size), const_cast<void *>(static_cast<const void *>(VM)), Zone_ID);
    VM = nullptr;
}
// Reallocation; a new size that does not fit releases the block and leaves
// the pointer null, as a size of 0 does.
template <typename S1, typename S2, typename T>
inline void VM_Realloc(S1 OldSize, S2 NewSize, T *&VM, uint32_t Zone_ID = 0)
{
    VM = static_cast<T *>(VM_Realloc_VM(VM_Fit_Size(OldSize), VM_Fit_Size(NewSize), VM, Zone_ID));
}
