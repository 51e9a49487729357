// The scanner: tokens of PostScript program text.
#include "ps_scan.h"

#include <cmath>

#include <cstdlib>
#include <cstring>
#include <string>

#include "ps_dict.h"
#include "ps_dsc.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_file.h"

namespace {

bool isDigit(int Ch) { return Ch >= '0' && Ch <= '9'; }

int digitValue(int C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'z')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'Z')
        return C - 'A' + 10;
    return 99;
}

// Digits in a base, wrapping modulo 2^32; false for a stray character or no
// digit.
bool readDigits(const char *P, const char *End, int Base, uint32_t &Value)
{
    Value = 0;
    if (P >= End)
        return false;
    for (; P < End; P++) {
        int d = digitValue(static_cast<unsigned char>(*P));
        if (d >= Base)
            return false;
        Value = Value * static_cast<uint32_t>(Base) + static_cast<uint32_t>(d);
    }
    return true;
}

PS_Item *tooLong(PS_Environment *Environment, PS_Item *&Result)
{
    PS_Discard_Item(Environment, Result);
    Result = nullptr;
    return PS_Get_Error_Item(Environment, "limitcheck");
}

// A token the input ends inside (a string, a hexadecimal string): a syntax
// error (placed at the token's first character when a file ended).
PS_Item *cutOff(PS_Environment *Environment, PS_Item *&Result)
{
    PS_Discard_Item(Environment, Result);
    Result = nullptr;
    return PS_Get_Error_Item(Environment, "syntaxerror");
}

// "<<" or ">>" (a dictionary of language level 2, which this interpreter
// does not read): a syntax error, said so, at the first of the two.
template <class Source> PS_Item *level2(PS_Environment *Environment, PS_Item *&Result, Source &Next, int32_t At)
{
    PS_Discard_Item(Environment, Result);
    Result = nullptr;
    if (Environment) {
        Environment->PS_Level2_Syntax = true;
        Next.notePlace(At);
    }
    return PS_Get_Error_Item(Environment, "syntaxerror");
}

PS_Item *made(PS_Environment *Environment, PS_Item *Item, PS_Item *&Result)
{
    Result = Item;
    return Item ? nullptr : PS_VM_Error(Environment);
}

} // namespace

int32_t PS_Radix_Integer_Convert(const Varying &Radix, PS_Item_Type &PS_Type)
{
    PS_Type = PS_TYPE_NAME;
    const char *s = Radix.Body();
    int32_t n = Radix.Length();
    if (!s || n <= 0)
        return 0;
    const char *end = s + n;
    const char *hash = s;
    while (hash < end && *hash != '#')
        hash++;
    if (hash == end)
        return 0;
    // The base: optional sign, then digits (a leading 0 makes them octal).
    const char *p = s;
    bool negative = false;
    if (p < hash && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    uint32_t base;
    int baseRadix = (hash - p > 1 && *p == '0') ? 8 : 10;
    if (!readDigits(p, hash, baseRadix, base) || base > 36)
        return 0;
    int64_t b = negative ? -static_cast<int64_t>(base) : base;
    if (b != 0 && (b < 2 || b > 36))
        return 0;
    const char *digits = hash + 1;
    int rb = static_cast<int>(b);
    if (rb == 0) { // automatic notation
        if (end - digits > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
            rb = 16;
            digits += 2;
        } else if (end - digits > 1 && digits[0] == '0') {
            rb = 8;
            digits += 1;
        } else {
            rb = 10;
        }
    }
    uint32_t value;
    if (!readDigits(digits, end, rb, value))
        return 0;
    PS_Type = PS_TYPE_INTEGER;
    return static_cast<int32_t>(value);
}

namespace {

// Character classes of the scanner, by character + 1 (PS_End_Of_Input is
// -1): white space (and bytes 128 to 255), delimiters, decimal digits.
enum : unsigned char { White = 1, Delimiter = 2, Digit = 4 };
struct CharClasses {
    unsigned char Of[257];
    constexpr CharClasses() : Of()
    {
        Of[0] = Delimiter; // the end of the input
        for (int c = 0; c < 256; c++) {
            unsigned char k = 0;
            if (c <= 32 || c >= 128)
                k = White | Delimiter;
            if (c >= '0' && c <= '9')
                k = Digit;
            switch (c) {
            case '(':
            case ')':
            case '<':
            case '>':
            case '{':
            case '}':
            case '[':
            case ']':
            case '/':
            case '%':
                k = Delimiter;
                break;
            default:
                break;
            }
            Of[c + 1] = k;
        }
    }
};
constexpr CharClasses classes;

// Values outside the characters count as white space, as every value below 33.
inline unsigned char classOf(int Ch)
{
    const unsigned i = static_cast<unsigned>(Ch + 1);
    return i < sizeof classes.Of ? classes.Of[i] : static_cast<unsigned char>(White | Delimiter);
}
inline bool delimiter(int Ch) { return classOf(Ch) & Delimiter; }
inline bool white(int Ch) { return classOf(Ch) & White; }

// The text of the token being read: on the stack up to a size that holds
// nearly every token, in a string only for longer ones.
class TokenText {
public:
    void push(char C)
    {
        if (N < sizeof Small)
            Small[N++] = C;
        else
            spill(C);
    }
    size_t size() const { return N; }
    bool empty() const { return N == 0; }
    const char *data() const { return N <= sizeof Small ? Small : Big.data(); }
    int32_t length() const { return static_cast<int32_t>(N); }
    // Drops the characters after the first Size.
    void truncate(size_t Size)
    {
        if (Size >= N)
            return;
        if (N > sizeof Small) {
            if (Size <= sizeof Small)
                Big.copy(Small, Size);
            else
                Big.resize(Size);
        }
        N = Size;
    }

private:
    void spill(char C)
    {
        if (N == sizeof Small)
            Big.assign(Small, N);
        Big += C;
        N++;
    }
    char Small[256];
    std::string Big;
    size_t N = 0;
};

constexpr size_t Max_Token = static_cast<size_t>(PS_Max_Object_Size);

// The runs of the scanner, from the current character Ch on: white space
// skipped; the characters up to the next delimiter taken (at most one past
// the longest token: the rest is read and dropped); decimal digits taken.
template <class Source> struct Runs {
    static void skipWhite(Source &S, int &Ch)
    {
        while (white(Ch))
            Ch = S.next();
    }
    static void takeRegular(Source &S, int &Ch, TokenText &Buf)
    {
        while (!delimiter(Ch)) {
            if (Buf.size() <= Max_Token)
                Buf.push(static_cast<char>(Ch));
            Ch = S.next();
        }
    }
    static void takeDigits(Source &S, int &Ch, TokenText &Buf)
    {
        while (isDigit(Ch)) {
            Buf.push(static_cast<char>(Ch));
            Ch = S.next();
        }
    }
};

// A character source the host gives: one call a character.
struct CallbackSource : Runs<CallbackSource> {
    PS_Environment *E;
    PS_Char_Source Get;
    int64_t Count = 0;
    int64_t count() const { return Count; }
    int next()
    {
        Count++;
        return Get(E);
    }
    PS_Char_Source callback() const { return Get; }
    int32_t offset() const { return -1; }
    void arm(int32_t) {}
    void notePlace(int32_t) {}
    void sync() {}
    void refresh() {}
};

// A file item's image read in place: the characters PS_Next_File_Char
// gives, the read position kept here and written back to the stream before
// anything else may read it (sync); past the image's end, or on an
// encrypted file, PS_Get_Next_Char.
// PS_Plain_Char by byte.
struct PlainChars {
    unsigned char Of[256];
    constexpr PlainChars() : Of()
    {
        for (int b = 0; b < 256; b++)
            Of[b] = static_cast<unsigned char>(PS_Plain_Char(b));
    }
};
constexpr PlainChars plainChars;

struct FileSource : Runs<FileSource> {
    PS_Environment *E;
    PS_Item *File;
    PS_Input_Stream *Stream = nullptr;
    const unsigned char *Data = nullptr;
    int32_t Position = 0;
    int32_t Size = 0;
    // The characters read: Counted, and those of the image from Base on.
    int32_t Base = 0;
    int64_t Counted = 0;
    FileSource(PS_Environment *Environment, PS_Item *File_Item) : E(Environment), File(File_Item) { refresh(); }
    int64_t count() const { return Counted + (Position - Base); }
    void refresh()
    {
        Counted += Position - Base;
        PS_File *f = File && File->Item_Type == PS_TYPE_FILE ? File->UU.PS_File_Val : nullptr;
        Stream = f && !f->File_Data_Encrypted && f->IStream && !f->IStream->Failed ? f->IStream : nullptr;
        Data = Stream ? Stream->Data : nullptr;
        Position = Stream ? Stream->Position : 0;
        Size = Stream ? Stream->Size : 0;
        Base = Position;
    }
    void sync()
    {
        if (Stream)
            Stream->Position = Position;
    }
    // The start of the string being read (-1 none): the place of the
    // syntax error should the file end inside it.
    int32_t Armed = -1;
    void arm(int32_t Offset) { Armed = Offset; }
    int next()
    {
        if (Position < Size)
            return plainChars.Of[Data[Position++]];
        if (Data && Position >= Size)
            notePlaceAtEnd();
        sync();
        int c = PS_Get_Next_Char(E, File);
        refresh();
        Counted += 1;
        return c;
    }
    // The DSC reader reads the file of the scan through File_GetCh.
    PS_Char_Source callback() const { return File_GetCh; }
    // The offset in the file's data of the character read last; -1 unknown.
    int32_t offset() const { return Stream && Position > 0 ? Position - 1 : -1; }
    // The end is read next: the place of a string or procedure it cuts off.
    void notePlaceAtEnd() { notePlace(Armed >= 0 ? Armed : (E && E->PS_Array_Level > 0 ? E->PS_Proc_Offset : -1)); }
    // The line and column of the byte at At, the place of the syntax error
    // that follows.
    void notePlace(int32_t At)
    {
        const int32_t at = At;
        if (!E || !Data || at < 0 || at >= Size)
            return;
        int32_t line = 1, start = 0;
        for (int32_t i = 0; i < at; i++)
            if (Data[i] == '\n' || (Data[i] == '\r' && (i + 1 >= Size || Data[i + 1] != '\n'))) {
                line++;
                start = i + 1;
            }
        E->PS_Cut_Line = line;
        E->PS_Cut_Column = at - start + 1;
    }
};

Varying textOf(const TokenText &T)
{
    Varying v;
    if (!T.empty())
        v.Append(T.data(), static_cast<int64_t>(T.size()));
    return v;
}

// The decimal value of a sign and digits; false beyond 32 bits (the
// language makes such a number a real).
bool decimalValue(const char *T, size_t Length, int32_t &Value)
{
    size_t i = 0;
    bool negative = false;
    if (i < Length && (T[i] == '+' || T[i] == '-'))
        negative = T[i++] == '-';
    int64_t v = 0;
    for (; i < Length && isDigit(T[i]); i++) {
        v = v * 10 + (T[i] - '0');
        if (v > 2147483648LL)
            return false;
    }
    if (negative)
        v = -v;
    if (v > INT32_MAX)
        return false;
    Value = static_cast<int32_t>(v);
    return true;
}

// The value of a decimal real text (digits, point, exponent).
float realValue(const TokenText &T)
{
    char small[64];
    if (T.size() < sizeof small) {
        std::memcpy(small, T.data(), T.size());
        small[T.size()] = 0;
        return static_cast<float>(std::strtod(small, nullptr));
    }
    const std::string text(T.data(), T.size());
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

template <class Source>
PS_Item *scan(PS_Environment *Environment, int &Ch, PS_Item *&Postscript_Items, Source &Next, TokenText &Buf)
{
    for (;;) {
        Source::skipWhite(Next, Ch);
        if (Ch != '%')
            break;
        // Comments, consecutive lines in one call.
        Ch = Next.next();
        if (Environment && Environment->PS_Load_Module_Toggle && Ch == '%') {
            Next.sync();
            PS_Item *err = PS_EPS_Comments(Environment, Ch, Next.callback());
            Next.refresh();
            if (err)
                return err;
        } else {
            while (Ch != PS_End_Of_Input && Ch != 10 && Ch != 13)
                Ch = Next.next();
        }
        while (Ch == 10 || Ch == 13)
            Ch = Next.next();
        if (Ch != '%')
            return nullptr;
    }
    switch (Ch) {
    case PS_End_Of_Input:
        return nullptr;
    case '[':
        Ch = Next.next();
        return made(Environment, PS_Create_Mark_Item(Environment), Postscript_Items);
    case ']':
        Ch = Next.next();
        return made(Environment, PS_Create_OpCode_Item(Environment, PS_Op_bracketright), Postscript_Items);
    case '{':
        if (Environment)
            Environment->PS_Brace_Offset = Next.offset();
        Ch = Next.next();
        return made(Environment, PS_Create_Proc_Item(Environment), Postscript_Items);
    case '}':
        Ch = Next.next();
        return made(Environment, PS_Create_OpCode_Item(Environment, PS_Op_braceright), Postscript_Items);
    case '(': {
        Next.arm(Next.offset());
        int depth = 0;
        do {
            if (Ch == ')') {
                depth--;
                if (depth > 0)
                    Buf.push(')');
                Ch = Next.next();
            } else if (Ch == '(') {
                if (depth > 0)
                    Buf.push('(');
                depth++;
                Ch = Next.next();
            } else if (Ch == '\\') {
                int e = Next.next();
                const char *simple = "nrtbf";
                const char values[] = {10, 13, 9, 8, 12};
                bool done = false;
                for (int k = 0; k < 5; k++)
                    if (e == simple[k]) {
                        Buf.push(values[k]);
                        Ch = Next.next();
                        done = true;
                    }
                if (done)
                    continue;
                if (e == '\\' || e == '(' || e == ')') {
                    Buf.push(static_cast<char>(e));
                    Ch = Next.next();
                } else if (e >= '0' && e <= '7') {
                    int v = e - '0';
                    Ch = Next.next();
                    for (int k = 0; k < 2 && Ch >= '0' && Ch <= '7'; k++) {
                        v = v * 8 + (Ch - '0');
                        Ch = Next.next();
                    }
                    Buf.push(static_cast<char>(v & 0xff));
                } else {
                    Ch = e; // taken as an ordinary character next
                }
            } else {
                Buf.push(static_cast<char>(Ch));
                Ch = Next.next();
            }
            if (Buf.size() > Max_Token + 1)
                Buf.truncate(Max_Token + 1); // keep reading to the end
        } while (depth > 0 && Ch != PS_End_Of_Input);
        if (depth > 0)
            return cutOff(Environment, Postscript_Items);
        Next.arm(-1);
        if (Buf.size() > Max_Token)
            return tooLong(Environment, Postscript_Items);
        return made(Environment, PS_Create_String_Const(Environment, textOf(Buf)), Postscript_Items);
    }
    case '<': {
        const int32_t at = Next.offset();
        Next.arm(at);
        int c1 = Next.next();
        if (c1 == '<') {
            Ch = Next.next();
            return level2(Environment, Postscript_Items, Next, at);
        }
        for (;;) {
            while (c1 != '>' && c1 != PS_End_Of_Input && !PS_Is_Hex_Digit(c1))
                c1 = Next.next();
            if (c1 == '>' || c1 == PS_End_Of_Input) {
                Ch = c1;
                break;
            }
            int c2;
            do
                c2 = Next.next();
            while (c2 != '>' && c2 != PS_End_Of_Input && !PS_Is_Hex_Digit(c2));
            if (c2 == '>' || c2 == PS_End_Of_Input) {
                Ch = c2;
                break;
            }
            if (Buf.size() <= Max_Token)
                Buf.push(static_cast<char>(Decode_Hex(c1, c2)));
            c1 = Next.next();
        }
        if (Ch == PS_End_Of_Input)
            return cutOff(Environment, Postscript_Items);
        Next.arm(-1);
        Ch = Next.next();
        if (Buf.size() > Max_Token)
            return tooLong(Environment, Postscript_Items);
        return made(Environment, PS_Create_String_Const(Environment, textOf(Buf)), Postscript_Items);
    }
    case '/': {
        Ch = Next.next();
        bool immediate = false;
        if (Ch == '/') {
            immediate = true;
            Ch = Next.next();
        }
        Source::takeRegular(Next, Ch, Buf);
        if (Buf.size() > Max_Token)
            return tooLong(Environment, Postscript_Items);
        if (immediate) {
            PS_Item *value = nullptr;
            PS_Item *err = PS_Lookup_By_Name(Environment, textOf(Buf), value);
            if (!err) {
                // The object itself; the lookup's reference is given back.
                if (value)
                    value->Ref_Count -= 1;
                Postscript_Items = value;
                return nullptr;
            }
            PS_Deaccess_Item(Environment, err);
        }
        return made(Environment, PS_Create_Name_Item(Environment, Buf.data(), Buf.length(), PS_Attr_Literal),
                    Postscript_Items);
    }
    default:
        break;
    }
    if (Ch == '+' || Ch == '-' || Ch == '.' || isDigit(Ch)) {
        bool real = Ch == '.';
        bool radix = false;
        bool name = false;
        Buf.push(static_cast<char>(Ch));
        Ch = Next.next();
        Source::takeDigits(Next, Ch, Buf);
        if (Ch == '.' || Ch == 'E' || Ch == 'e' || Ch == '-' || Ch == '+') {
            real = true;
            while (Ch == '.' || Ch == 'E' || Ch == 'e' || Ch == '-' || Ch == '+' || isDigit(Ch)) {
                Buf.push(static_cast<char>(Ch));
                Ch = Next.next();
            }
        }
        if (Ch == '#' && !Buf.empty() && !real) {
            radix = true;
            while (!delimiter(Ch) && Buf.size() <= Max_Token) {
                Buf.push(static_cast<char>(Ch));
                Ch = Next.next();
            }
        }
        if (!delimiter(Ch)) {
            name = true;
            Source::takeRegular(Next, Ch, Buf);
        }
        if (Buf.size() > Max_Token)
            return tooLong(Environment, Postscript_Items);
        if (!name && !real) {
            int32_t v = 0;
            if (!radix && decimalValue(Buf.data(), Buf.size(), v))
                return made(Environment, PS_Create_Integer_Item(Environment, v), Postscript_Items);
            if (!radix)
                real = true;
            if (radix) {
                PS_Item_Type type;
                v = PS_Radix_Integer_Convert(textOf(Buf), type);
                if (type == PS_TYPE_INTEGER)
                    return made(Environment, PS_Create_Integer_Item(Environment, v), Postscript_Items);
                name = true;
            }
        }
        if (!name) {
            // A real beyond the reals' range is a limit of the scanner.
            const float v = realValue(Buf);
            if (!std::isfinite(v))
                return tooLong(Environment, Postscript_Items);
            return made(Environment, PS_Create_Real_Item(Environment, v), Postscript_Items);
        }
        return made(Environment, PS_Create_Name_Item(Environment, Buf.data(), Buf.length(), PS_Attr_Executable),
                    Postscript_Items);
    }
    // Any other character begins an executable name; ">>" ends a level 2
    // dictionary.
    const int32_t at = Next.offset();
    Buf.push(static_cast<char>(Ch));
    const bool greater = Ch == '>';
    Ch = Next.next();
    if (greater && Ch == '>') {
        Ch = Next.next();
        return level2(Environment, Postscript_Items, Next, at);
    }
    Source::takeRegular(Next, Ch, Buf);
    if (Buf.size() > Max_Token)
        return tooLong(Environment, Postscript_Items);
    return made(Environment, PS_Create_Name_Item(Environment, Buf.data(), Buf.length(), PS_Attr_Executable),
                Postscript_Items);
}

// One token; every character read is work: a long token, a run of blanks
// or of comments costs what it reads.
template <class Source>
PS_Item *scanCharged(PS_Environment *Environment, int &Ch, PS_Item *&Postscript_Items, Source &Next)
{
    Postscript_Items = nullptr;
    if (Environment && Environment->PS_Scan_Buffer.Length())
        Environment->PS_Scan_Buffer = "";
    TokenText buf;
    PS_Item *err = scan(Environment, Ch, Postscript_Items, Next, buf);
    Next.sync();
    const int64_t read = Next.count();
    if (read >= 64 && Environment)
        PS_Spend_Work(Environment, PS_Work_Bytes(8 * read));
    return err;
}

} // namespace

PS_Item *PS_Scanner(PS_Environment *Environment, int &Ch, PS_Item *&Postscript_Items, PS_Char_Source GetCh)
{
    CallbackSource next;
    next.E = Environment;
    next.Get = GetCh;
    return scanCharged(Environment, Ch, Postscript_Items, next);
}

PS_Item *PS_Scan_File_Token(PS_Environment *Environment, int &Ch, PS_Item *&Postscript_Items, PS_Item *File_Item)
{
    FileSource next(Environment, File_Item);
    return scanCharged(Environment, Ch, Postscript_Items, next);
}

bool PS_Is_Delimiter(int Ch) { return delimiter(Ch); }
