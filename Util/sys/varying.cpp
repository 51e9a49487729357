// Counted strings in memory zones.
#include "varying.h"

#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

#include "vm_util.h"

namespace {

// Implements the counted string on blocks taken from memory zones. Nearly every change of text
// ends in Append, which relies on Realloc for room and then writes the characters, the terminator
// and the length. A block goes back to the zone it came from with the size it was requested with,
// so VM_Zone, Max_Length and Value must always change together. The comparison, concatenation and
// search functions work on Body() and Length(), and new strings they return live in zone 0.
char Empty_Text[1] = {0};

// Brings a requested size into 0..65535 before it is narrowed: -5 becomes 0 and 70000 becomes
// 65535.
int32_t Clamp_Length(int64_t N)
{
    if (N < 0)
        return 0;
    return N > Varying::Limit ? Varying::Limit : static_cast<int32_t>(N);
}

int32_t Text_Length(const char *Text)
{
    if (!Text)
        return 0;
    // Searches one byte beyond Limit, so a text of exactly 65535 characters still finds its
    // terminator; a longer one counts as 65535.
    const void *end = std::memchr(Text, 0, static_cast<size_t>(Varying::Limit) + 1);
    return end ? static_cast<int32_t>(static_cast<const char *>(end) - Text) : Varying::Limit;
}

// strncmp over the common part, then the shorter text is the smaller.
int Compare_Texts(const char *A, int32_t LA, const char *B, int32_t LB)
{
    const int32_t n = LA < LB ? LA : LB;
    if (n > 0) {
        const int r = std::strncmp(A, B, static_cast<size_t>(n));
        if (r != 0)
            return r;
    }
    // Reached when the common part is equal: "ab" against "abc" compares two characters and then
    // gives -1.
    if (LA == LB)
        return 0;
    return LA < LB ? -1 : 1;
}

} // namespace

Varying::Varying() : VM_Zone(0), Max_Length(0), Value(nullptr) {}

Varying::Varying(const char *String_Value, uint32_t VM_Zone_ID) : VM_Zone(VM_Zone_ID), Max_Length(0), Value(nullptr)
{
    if (String_Value)
        Append(String_Value, Text_Length(String_Value));
}

// Also serves as the copy constructor: a plain copy goes to zone 0, whatever zone the source uses.
Varying::Varying(const Varying &Varying_Value, uint32_t VM_Zone_ID) : VM_Zone(VM_Zone_ID), Max_Length(0), Value(nullptr)
{
    Append(Varying_Value.Body(), Varying_Value.Length());
}

Varying::Varying(unsigned short Size, uint32_t VM_Zone_ID) : VM_Zone(VM_Zone_ID), Max_Length(0), Value(nullptr)
{
    Realloc(Size);
}

// Takes the zone over with the block, because the block must later be released to that zone. The
// source stays usable as an empty string.
Varying::Varying(Varying &&Other) noexcept : VM_Zone(Other.VM_Zone), Max_Length(Other.Max_Length), Value(Other.Value)
{
    Other.Max_Length = 0;
    Other.Value = nullptr;
}

Varying::~Varying() { Free_Value(); }

void Varying::Set_VM_Zone(uint32_t VM_Zone_ID)
{
    VM_Zone = VM_Zone_ID;
    Max_Length = 0;
    Value = nullptr;
}

// The characters start right after the two length bytes. Value must not be null here; Body() makes
// that check for callers.
char *Varying::Block_Body() const { return reinterpret_cast<char *>(Value) + sizeof(uint16_t); }

int32_t Varying::Length() const { return Value ? Value->Length : 0; }

char *Varying::Body() const { return Value ? Block_Body() : nullptr; }

Boolean Varying::Is_Empty() const { return !Value || Value->Length == 0; }

void Varying::Realloc(int64_t Size)
{
    const int32_t size = Clamp_Length(Size);
    if (size == 0 || (Value && Max_Length >= size))
        return;
    // The 3 extra bytes are the 16-bit length and the terminator. If no block comes back, the old
    // text and capacity stay as they are, so callers must check Max_Length afterwards.
    Varying_Value *block = static_cast<Varying_Value *>(VM_Get_VM(size + 3, VM_Zone));
    if (!block)
        return;
    if (Value) {
        // The old block is moved whole, length field included, and released with its old size;
        // Max_Length may therefore change only after both calls. Growing from 10 to 20 moves 13
        // bytes into a block of 23.
        OTS_Move5(Max_Length + 3, Value, 0, size + 3, block);
        VM_Free_VM(Max_Length + 3, Value, VM_Zone);
    }
    Value = block;
    Max_Length = static_cast<uint16_t>(size);
}

void Varying::Set_Length(int64_t New_Length)
{
    const int32_t n = Clamp_Length(New_Length);
    if (n > Length())
        Realloc(n);
    if (!Value)
        return;
    // If Realloc could not grow the block, the length stops at the capacity, which keeps the
    // terminator inside the block.
    const int32_t kept = n > Max_Length ? Max_Length : n;
    Value->Length = static_cast<uint16_t>(kept);
    Block_Body()[kept] = 0;
}

// New_Value must not point into this string's own block if the append has to grow it, because
// Realloc releases that block; the operators and Concat_Texts copy such operands first. A null
// New_Value appends zero bytes.
void Varying::Append(const char *New_Value, int64_t Size)
{
    const int32_t length = Length();
    int32_t size = Clamp_Length(Size);
    // At length 65530 an append of 10 is cut to 5 characters.
    if (size > Limit - length)
        size = Limit - length;
    if (size == 0)
        return;
    Realloc(length + size);
    // Without enough room nothing is appended, rather than a part of the text.
    if (!Value || Max_Length < length + size)
        return;
    char *body = Block_Body();
    if (New_Value)
        std::memmove(body + length, New_Value, static_cast<size_t>(size));
    else
        std::memset(body + length, 0, static_cast<size_t>(size));
    body[length + size] = 0;
    Value->Length = static_cast<uint16_t>(length + size);
}

void Varying::Free_Value()
{
    if (Value)
        VM_Free_VM(Max_Length + 3, Value, VM_Zone);
    Value = nullptr;
    Max_Length = 0;
}

Varying &Varying::operator=(const Varying &Source)
{
    if (this == &Source)
        return *this;
    // Keeps the block and its zone, so assigning a text that fits allocates nothing. The
    // self-assignment test must come first, since this would empty the source too.
    Set_Length(0);
    Append(Source.Body(), Source.Length());
    return *this;
}

Varying &Varying::operator=(Varying &&Source) noexcept
{
    if (this == &Source)
        return *this;
    // A block cannot change zones, so between different zones the text is copied and Source keeps
    // its own.
    if (Source.VM_Zone != VM_Zone)
        return *this = static_cast<const Varying &>(Source);
    Free_Value();
    Max_Length = Source.Max_Length;
    Value = Source.Value;
    Source.Max_Length = 0;
    Source.Value = nullptr;
    return *this;
}

Varying &Varying::operator=(const char *Source)
{
    // The source may lie inside this string's own block.
    if (Source && Value && Source >= Block_Body() && Source <= Block_Body() + Max_Length) {
        // Set_Length(0) below would put a zero over the first character of the text still to be
        // read.
        const Varying copy(Source);
        return *this = copy;
    }
    Set_Length(0);
    if (Source)
        Append(Source, Text_Length(Source));
    return *this;
}

Varying &Varying::operator+=(const Varying &Source)
{
    if (this == &Source) {
        // Doubling the string may release the block that Source.Body() points into, so the text is
        // copied first.
        const Varying copy(Source);
        Append(copy.Body(), copy.Length());
    } else {
        Append(Source.Body(), Source.Length());
    }
    return *this;
}

Varying &Varying::operator+=(char C)
{
    Append(&C, 1);
    return *this;
}

char *Varying::operator[](int I) const { return (*this)[static_cast<long>(I)]; }

char *Varying::operator[](long I) const
{
    if (!Value)
        return Empty_Text;
    // For "abc", position 3 gives offset 2, while positions 0 and 4 both give offset 3, the
    // terminator. The pointer holds only until the block is replaced or released.
    if (I <= 0 || I > Length())
        return Block_Body() + Length();
    return Block_Body() + (I - 1);
}

Varying Varying::Substr(int32_t Start, int32_t Len) const
{
    Varying result;
    if (Start < 1)
        Start = 1;
    const int32_t length = Length();
    if (Start > length || Len <= 0)
        return result;
    // Comparing with the characters left avoids adding Start and Len, which could overflow. From
    // "abcdef", Start 3 and Len 10 leave 4 characters, "cdef".
    const int32_t n = Len < length - Start + 1 ? Len : length - Start + 1;
    result.Append(Block_Body() + (Start - 1), n);
    return result;
}

// Being noexcept, a null result makes the new expression skip the constructor and yield null.
void *Varying::operator new(size_t Size, uint32_t VM_Zone_ID) noexcept
{
    return VM_Get_VM(VM_Fit_Size(Size), VM_Zone_ID);
}

// Counterpart of the operator new above; the language calls it when a constructor throws during
// such a new expression.
void Varying::operator delete(void *Object, uint32_t VM_Zone_ID)
{
    VM_Free_VM(static_cast<int32_t>(sizeof(Varying)), Object, VM_Zone_ID);
}

void Varying::operator delete(void *Object, size_t Size)
{
    if (!Object)
        return;
    // The destructor has released the block; the zone field stays readable
    // in the storage until it is freed here.
    uint32_t zone = 0;
    std::memcpy(&zone, static_cast<char *>(Object) + offsetof(Varying, VM_Zone), sizeof zone);
    VM_Free_VM(VM_Fit_Size(Size), Object, zone);
}

Varying Substr(const Varying &String, int32_t I, int32_t J) { return String.Substr(I, J); }

int32_t Length(const Varying &String) { return String.Length(); }

int Compare(const Varying &A, const Varying &B) { return Compare_Texts(A.Body(), A.Length(), B.Body(), B.Length()); }
int Compare(const Varying &A, const char *B) { return Compare_Texts(A.Body(), A.Length(), B, Text_Length(B)); }
int Compare(const char *A, const Varying &B) { return Compare_Texts(A, Text_Length(A), B.Body(), B.Length()); }
int Compare(const Varying &A, char B) { return Compare_Texts(A.Body(), A.Length(), &B, 1); }
int Compare(char A, const Varying &B) { return Compare_Texts(&A, 1, B.Body(), B.Length()); }

namespace {
// Appends to Result without clearing it: with Result holding "a" and also passed as A, and B "b",
// the outcome is "aab".
void Concat_Texts(const char *A, int32_t LA, const char *B, int32_t LB, Varying &Result)
{
    // Operands may be Result itself: copy them before Result grows.
    Varying copyA, copyB;
    if (A && LA > 0 && Result.Value && A >= Result.Body() && A <= Result.Body() + Result.Max_Length) {
        copyA.Append(A, LA);
        A = copyA.Body();
    }
    if (B && LB > 0 && Result.Value && B >= Result.Body() && B <= Result.Body() + Result.Max_Length) {
        copyB.Append(B, LB);
        B = copyB.Body();
    }
    // Counts the operands only. For an empty Result, as in the operator+ forms, both appends then
    // fit in one block; otherwise Append grows it further.
    Result.Realloc(static_cast<int64_t>(LA) + LB);
    Result.Append(A, LA);
    Result.Append(B, LB);
}
} // namespace

void Concat(char Op1, const Varying &Op2, Varying &Result) { Concat_Texts(&Op1, 1, Op2.Body(), Op2.Length(), Result); }
void Concat(const char *Op1, const Varying &Op2, Varying &Result)
{
    Concat_Texts(Op1, Text_Length(Op1), Op2.Body(), Op2.Length(), Result);
}
void Concat(const Varying &Op1, char Op2, Varying &Result) { Concat_Texts(Op1.Body(), Op1.Length(), &Op2, 1, Result); }
void Concat(const Varying &Op1, const char *Op2, Varying &Result)
{
    Concat_Texts(Op1.Body(), Op1.Length(), Op2, Text_Length(Op2), Result);
}
void Concat(const Varying &Op1, const Varying &Op2, Varying &Result)
{
    Concat_Texts(Op1.Body(), Op1.Length(), Op2.Body(), Op2.Length(), Result);
}

Varying operator+(char Op1, const Varying &Op2)
{
    Varying r;
    Concat(Op1, Op2, r);
    return r;
}
Varying operator+(const char *Op1, const Varying &Op2)
{
    Varying r;
    Concat(Op1, Op2, r);
    return r;
}
Varying operator+(const Varying &Op1, char Op2)
{
    Varying r;
    Concat(Op1, Op2, r);
    return r;
}
Varying operator+(const Varying &Op1, const char *Op2)
{
    Varying r;
    Concat(Op1, Op2, r);
    return r;
}
Varying operator+(const Varying &Op1, const Varying &Op2)
{
    Varying r;
    Concat(Op1, Op2, r);
    return r;
}

bool operator==(const Varying &A, const Varying &B) { return Compare(A, B) == 0; }
bool operator==(const Varying &A, const char *B) { return Compare(A, B) == 0; }
bool operator==(const char *A, const Varying &B) { return Compare(A, B) == 0; }
bool operator!=(const Varying &A, const Varying &B) { return Compare(A, B) != 0; }
bool operator!=(const Varying &A, const char *B) { return Compare(A, B) != 0; }
bool operator!=(const char *A, const Varying &B) { return Compare(A, B) != 0; }
bool operator<(const Varying &A, const Varying &B) { return Compare(A, B) < 0; }
bool operator<=(const Varying &A, const Varying &B) { return Compare(A, B) <= 0; }
bool operator>(const Varying &A, const Varying &B) { return Compare(A, B) > 0; }
bool operator>=(const Varying &A, const Varying &B) { return Compare(A, B) >= 0; }

std::ostream &operator<<(std::ostream &Stream, const Varying &String)
{
    if (String.Value)
        Stream.write(String.Body(), String.Length());
    return Stream;
}

// The line end is taken from the stream but not stored. At the end of input get fails, which
// leaves the stream in a failed state while String keeps what was read.
std::istream &operator>>(std::istream &Stream, Varying &String)
{
    String.Set_Length(0);
    char c;
    while (Stream.get(c) && c != '\n')
        String += c;
    return Stream;
}

int32_t STR_Index(const Varying &String_1, const Varying &String_2)
{
    const int32_t l1 = String_1.Length(), l2 = String_2.Length();
    if (l1 == 0 || l2 == 0)
        return 0;
    const char *s1 = String_1.Body(), *s2 = String_2.Body();
    // The loop does not run when String_2 is the longer one. Searching "abcabc" for "ca" matches
    // at i = 2 and returns 3.
    for (int32_t i = 0; l1 - l2 - i >= 0; ++i)
        if (s1[i] == s2[0] && std::memcmp(s1 + i + 1, s2 + 1, static_cast<size_t>(l2 - 1)) == 0)
            return i + 1;
    return 0;
}

Varying STR_Trim(const Varying &String)
{
    int32_t n = String.Length();
    const char *s = String.Body();
    while (n > 0 && s[n - 1] == ' ')
        --n;
    return String.Substr(1, n);
}

Varying STR_Trim_Full(const Varying &String)
{
    const int32_t n = String.Length();
    const char *s = String.Body();
    int32_t i = 0;
    while (i < n && s[i] == ' ')
        ++i;
    return STR_Trim(String.Substr(i + 1, n - i));
}

Varying STR_Substitute(const Varying &String, const Varying &OldPattern, const Varying &NewPattern)
{
    // Left to right, replacements not scanned again; an empty pattern
    // replaces nothing. The matches are found once and the result gets its
    // whole capacity before it is filled, so a long text costs one pass.
    const int32_t l = String.Length(), k = OldPattern.Length(), r = NewPattern.Length();
    const char *s = String.Body(), *p = OldPattern.Body();
    std::vector<int32_t> at;
    if (k > 0)
        for (int32_t i = 0; i + k <= l;) {
            if (s[i] == p[0] && std::memcmp(s + i, p, static_cast<size_t>(k)) == 0) {
                at.push_back(i);
                // Skipping the whole match keeps matches from overlapping: "aaa" holds "aa" once.
                i += k;
            } else {
                ++i;
            }
        }
    Varying result;
    // "aXbX" with "X" replaced by "yz" has matches at 1 and 3, so 4 + 2 * (2 - 1) = 6 characters
    // are reserved for "ayzbyz".
    result.Realloc(static_cast<int64_t>(l) + static_cast<int64_t>(at.size()) * (r - k));
    int32_t from = 0;
    for (int32_t m : at) {
        result.Append(s + from, m - from);
        result += NewPattern;
        from = m + k;
    }
    if (l > from)
        result.Append(s + from, l - from);
    return result;
}
