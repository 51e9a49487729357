// Memory zones over the one heap, with usage accounting.
#include "vm_util.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>

#include "util_out.h"

int64_t Memory_Size = 0;
int64_t Max_Memory_Size = 0;
int64_t Last_Memory_Size = 0;

namespace {
int32_t Gets_Until_Failure = -1;

// Freed small blocks are kept for the next gets, by the room the heap gave
// them (their usable size, whatever size the caller names when it frees),
// in classes of Small_Grain bytes: an import builds and drops thousands of
// contours and point arrays a second, in patterns that the heap's own
// small caches miss. At most Small_Kept a class; none under the address
// sanitizer, which must see every free.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Keep_Small_Blocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Keep_Small_Blocks = false;
#else
constexpr bool Keep_Small_Blocks = true;
#endif
#else
constexpr bool Keep_Small_Blocks = true;
#endif
constexpr int32_t Small_Grain = 16;
constexpr int32_t Small_Classes = 32; // up to 512 bytes
constexpr int32_t Small_Kept = 32;
void *Small_Blocks[Small_Classes][Small_Kept];
int32_t Small_Count[Small_Classes];

// The block of VM_Get_VM and VM_Get_VM_Uncleared, counted and charged alike.
void *getBlock(int32_t Size, bool Cleared)
{
    if (Size <= 0)
        return nullptr;
    const bool failing = Gets_Until_Failure == 0;
    if (Gets_Until_Failure >= 0)
        Gets_Until_Failure--;
    void *block = nullptr;
    const int32_t c = (Size - 1) / Small_Grain;
    if (!failing && Keep_Small_Blocks && Size <= Small_Grain * Small_Classes && Small_Count[c] > 0) {
        block = Small_Blocks[c][--Small_Count[c]];
        if (Cleared)
            std::memset(block, 0, static_cast<size_t>(Size));
    } else if (!failing) {
        block = Cleared ? std::calloc(1, static_cast<size_t>(Size)) : std::malloc(static_cast<size_t>(Size));
    }
    if (!block) {
        VM_Show_Memory_Size();
        LIB_Signal(0);
        return nullptr;
    }
    Memory_Size += Size;
    if (Memory_Size > Max_Memory_Size)
        Max_Memory_Size = Memory_Size;
    return block;
}
} // namespace

void VM_Fail_Get(int32_t Count) { Gets_Until_Failure = Count < 0 ? -1 : Count; }

void *VM_Get_VM(int32_t Size, uint32_t Zone_ID)
{
    (void)Zone_ID;
    return getBlock(Size, true);
}

void *VM_Get_VM_Uncleared(int32_t Size, uint32_t Zone_ID)
{
    (void)Zone_ID;
    return getBlock(Size, false);
}

void VM_Free_VM(int32_t Size, void *VM, uint32_t Zone_ID)
{
    if (Size <= 0 || !VM)
        return;
    const size_t room = Keep_Small_Blocks ? malloc_usable_size(VM) : 0;
    const size_t c = room / Small_Grain - 1; // (a class whose blocks all have its room)
    if (room >= static_cast<size_t>(Small_Grain) && c < static_cast<size_t>(Small_Classes) &&
        Small_Count[c] < Small_Kept)
        Small_Blocks[c][Small_Count[c]++] = VM;
    else
        std::free(VM);
    if (Zone_ID != 0)
        utilOutputText("Module VM_UTIL (VM_Free_VM) Zone != 0 not yet implemented \n");
    Memory_Size -= Size;
}

void *VM_Realloc_VM(int32_t OldSize, int32_t NewSize, void *VM, uint32_t Zone_ID)
{
    void *block = VM_Get_VM(NewSize, Zone_ID);
    if (block && VM && OldSize > 0)
        OTS_Move5(OldSize, VM, 0, NewSize, block);
    if (OldSize > 0)
        VM_Free_VM(OldSize, VM, Zone_ID);
    return block;
}

void VM_Append(const void *New_Data, int32_t New_Size, void *&Data, int32_t &Size, uint32_t Zone_ID)
{
    if (New_Size <= 0)
        return;
    if (!Data) {
        Data = VM_Get_VM(New_Size, Zone_ID);
        if (Data && New_Data)
            std::memcpy(Data, New_Data, static_cast<size_t>(New_Size));
        return;
    }
    const int64_t total = static_cast<int64_t>(Size < 0 ? 0 : Size) + New_Size;
    if (total > std::numeric_limits<int32_t>::max())
        return;
    Data = VM_Realloc_VM(Size, static_cast<int32_t>(total), Data, Zone_ID);
    if (Data && New_Data)
        std::memcpy(static_cast<char *>(Data) + (Size < 0 ? 0 : Size), New_Data, static_cast<size_t>(New_Size));
}

void VM_Move(int32_t Size, const void *Source, void *Dest)
{
    if (Size > 0 && Source && Dest)
        std::memmove(Dest, Source, static_cast<size_t>(Size));
}

void VM_Init(int32_t Size, void *VM, unsigned char Initial)
{
    if (Size > 0 && VM)
        std::memset(VM, Initial, static_cast<size_t>(Size));
}

void VM_Clear(int32_t Size, void *VM) { VM_Init(Size, VM, 0); }

void OTS_Move5(int32_t Longword_Int_Source_Length, const void *Source_Array, unsigned char Fill_Value,
               int32_t Longword_Int_Dest_Length, void *Destination_Array)
{
    if (Longword_Int_Dest_Length <= 0 || !Destination_Array)
        return;
    // Copy before filling the rest: an overlapping source must be read before
    // the fill overwrites it.
    const int32_t n = Longword_Int_Source_Length < Longword_Int_Dest_Length ? Longword_Int_Source_Length
                                                                            : Longword_Int_Dest_Length;
    if (n > 0 && Source_Array) {
        std::memmove(Destination_Array, Source_Array, static_cast<size_t>(n));
        std::memset(static_cast<char *>(Destination_Array) + n, Fill_Value,
                    static_cast<size_t>(Longword_Int_Dest_Length - n));
    } else {
        std::memset(Destination_Array, Fill_Value, static_cast<size_t>(Longword_Int_Dest_Length));
    }
}

int32_t VM_Create_Zone(uint32_t &Zone, int32_t Initial_Size)
{
    (void)Initial_Size;
    Zone = 0;
    return 1;
}

int32_t VM_Delete_Zone(uint32_t &Zone)
{
    Zone = 0;
    return 0;
}

void VM_Verify_Zone(uint32_t Zone)
{
    (void)Zone;
    utilOutputText(" VM_Veriy_Zone not implemented \n");
}

int32_t LIB_Delete_VM_Zone(uint32_t Zone_ID) { return Zone_ID == 0 ? 1 : 0; }

void VM_Show_Memory_Size()
{
    utilOutput("Used memory by VM_UTIL : %lld %lld (max: %lld)\n", static_cast<long long>(Memory_Size),
               static_cast<long long>(Memory_Size - Last_Memory_Size), static_cast<long long>(Max_Memory_Size));
    Last_Memory_Size = Memory_Size;
}

void LIB_Signal(int32_t IO_Status) { utilOutput("LIB_Signal -> %d\n", static_cast<int>(IO_Status)); }
