// Varying: the counted byte string of the PostScript interpreter and the
// geometry library. At most 65535 characters, 1-based positions, storage from
// a memory zone. The block holds a 16-bit length, Max_Length characters and a
// terminating zero byte, so Body() is zero-terminated text when the string
// holds no zero bytes. Blocks only grow, exactly to the size asked for.
//
// An operation that would pass 65535 characters keeps the first 65535 and
// drops the rest; length and capacity never wrap and nothing is written past
// the block. Callers that build strings from outside input check lengths
// first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "boolean.h"

// The character block: Length, then Max_Length characters and a zero byte
// (Max_Length + 3 bytes in all). Only the first two bytes are declared.
struct Varying_Value {
    uint16_t Length;
};

class Varying
{
public:
    static const int32_t Limit = 65535;

    uint32_t VM_Zone;
    uint16_t Max_Length;
    Varying_Value *Value;

    Varying();
    Varying(const char *String_Value, uint32_t VM_Zone_ID = 0);
    Varying(const Varying &Varying_Value, uint32_t VM_Zone_ID = 0);
    Varying(unsigned short Size, uint32_t VM_Zone_ID);
    Varying(Varying &&Other) noexcept;
    ~Varying();

    // Empty without a block in the given zone; a block it may point to is not
    // released (for strings in freshly allocated zero-filled records).
    void Set_VM_Zone(uint32_t VM_Zone_ID);

    int32_t Length() const;
    char *Body() const;
    Boolean Is_Empty() const;

    // Capacity of at least Size characters (Size above 65535 counts as 65535).
    void Realloc(int64_t Size);
    // Grows the capacity when needed, then sets the length and the terminator.
    void Set_Length(int64_t New_Length);
    // Appends Size bytes of New_Value (as many as fit below 65535).
    void Append(const char *New_Value, int64_t Size);
    void Free_Value();

    Varying &operator=(const Varying &Source);
    Varying &operator=(Varying &&Source) noexcept;
    Varying &operator=(const char *Source);
    Varying &operator+=(const Varying &Source);
    Varying &operator+=(char C);

    // Character I (1-based); the terminating position for I = 0, I beyond the
    // length or I negative; an empty text for a string without a block.
    char *operator[](int I) const;
    char *operator[](long I) const;

    // Characters from Start (below 1 counts as 1), at most Len of them; a new
    // string in zone 0.
    Varying Substr(int32_t Start, int32_t Len) const;

    // A Varying object in a zone (null when the zone has no room); delete
    // releases its block, then the object to the zone it records.
    static void *operator new(size_t Size, uint32_t VM_Zone_ID) noexcept;
    static void operator delete(void *Object, uint32_t VM_Zone_ID);
    static void operator delete(void *Object, size_t Size);

private:
    char *Block_Body() const;
};

typedef Varying TGF_Name;

Varying Substr(const Varying &String, int32_t I, int32_t J);
int32_t Length(const Varying &String);

int Compare(const Varying &A, const Varying &B);
int Compare(const Varying &A, const char *B);
int Compare(const char *A, const Varying &B);
int Compare(const Varying &A, char B);
int Compare(char A, const Varying &B);

// Result gets room for both operands, then both are appended to what it holds.
void Concat(char Op1, const Varying &Op2, Varying &Result);
void Concat(const char *Op1, const Varying &Op2, Varying &Result);
void Concat(const Varying &Op1, char Op2, Varying &Result);
void Concat(const Varying &Op1, const char *Op2, Varying &Result);
void Concat(const Varying &Op1, const Varying &Op2, Varying &Result);

Varying operator+(char Op1, const Varying &Op2);
Varying operator+(const char *Op1, const Varying &Op2);
Varying operator+(const Varying &Op1, char Op2);
Varying operator+(const Varying &Op1, const char *Op2);
Varying operator+(const Varying &Op1, const Varying &Op2);

bool operator==(const Varying &A, const Varying &B);
bool operator==(const Varying &A, const char *B);
bool operator==(const char *A, const Varying &B);
bool operator!=(const Varying &A, const Varying &B);
bool operator!=(const Varying &A, const char *B);
bool operator!=(const char *A, const Varying &B);
bool operator<(const Varying &A, const Varying &B);
bool operator<=(const Varying &A, const Varying &B);
bool operator>(const Varying &A, const Varying &B);
bool operator>=(const Varying &A, const Varying &B);

// Writes the characters; reads up to (not including) the next line end.
std::ostream &operator<<(std::ostream &Stream, const Varying &String);
std::istream &operator>>(std::istream &Stream, Varying &String);

// 1-based position of the first String_2 in String_1; 0 when either is empty
// or there is none.
int32_t STR_Index(const Varying &String_1, const Varying &String_2);
// Without trailing blanks; without leading and trailing blanks (spaces only).
Varying STR_Trim(const Varying &String);
Varying STR_Trim_Full(const Varying &String);
// Every OldPattern replaced by NewPattern; replacements are not scanned again.
Varying STR_Substitute(const Varying &String, const Varying &OldPattern, const Varying &NewPattern);
