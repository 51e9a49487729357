// The check of a settings file before the settings store reads it
// (lib_conf.h).
#include "lib_conf.h"

#include <cstdint>
#include <cstring>

namespace {

bool Is_Space(char C)
{
    return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\f' || C == '\v';
}

bool Is_Special(char C)
{
    return C == '=' || C == '\n' || C == '\r' || C == '\\' || C == '"' || C == ';';
}

// One line of the text as the store's reader takes it: leading white space
// and whole comment lines skipped, quotes and escaped line ends kept in the
// line. Pos moves past it (onto its line end); false at the end.
bool Read_Line(const char *D, size_t N, size_t &Pos, size_t &Start, size_t &Len, size_t &Equals)
{
    bool In_Quotes = false;
    Equals = std::string::npos;
    Start = Pos;
    while (Start < N && Is_Space(D[Start]))
        ++Start;
    size_t I = Start;
    while (I < N) {
        char C = D[I];
        while (!Is_Special(C)) {
            if (++I == N)
                goto done;
            C = D[I];
        }
        ++I;
        if (C == '=') {
            if (!In_Quotes && Equals == std::string::npos)
                Equals = I - 1;
        } else if (C == '\n' || C == '\r') {
            if (I == Start + 1) {
                ++Start;
            } else if (!In_Quotes) {
                --I;
                goto done;
            }
        } else if (C == '\\') {
            if (I < N) {
                const char E = D[I++];
                if (I < N) {
                    const char E2 = D[I];
                    if ((E == '\n' && E2 == '\r') || (E == '\r' && E2 == '\n'))
                        ++I;
                }
            }
        } else if (C == '"') {
            In_Quotes = !In_Quotes;
        } else { // ';'
            if (I == Start + 1) {
                while (I < N && D[I] != '\n' && D[I] != '\r')
                    ++I;
                while (I < N && Is_Space(D[I]))
                    ++I;
                Start = I;
            } else if (!In_Quotes) {
                --I;
                goto done;
            }
        }
    }
done:
    Pos = I;
    Len = I - Start;
    return Len > 0;
}

void Put_Utf8(std::string &Out, uint32_t C)
{
    if (C < 0x80) {
        Out += char(C);
    } else if (C < 0x800) {
        Out += char(0xC0 | (C >> 6));
        Out += char(0x80 | (C & 0x3F));
    } else {
        Out += char(0xE0 | (C >> 12));
        Out += char(0x80 | ((C >> 6) & 0x3F));
        Out += char(0x80 | (C & 0x3F));
    }
}

int Hex_Value(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    return -1;
}

// A key of the text as the program names it: "\" between the parts of a
// key stands for "/", "%XX" and "%UXXXX" for a character; shown in UTF-8
// with control characters as "?".
void Unescape_Key(const char *D, size_t From, size_t To, std::string &Out)
{
    size_t I = From;
    while (I < To) {
        const char C = D[I];
        if (C == '\\') {
            Out += '/';
            ++I;
            continue;
        }
        if (C == '%' && I + 1 < To) {
            const size_t First = D[I + 1] == 'U' ? I + 2 : I + 1;
            const size_t Digits = D[I + 1] == 'U' ? 4 : 2;
            uint32_t V = 0;
            bool Ok = First + Digits <= To;
            for (size_t K = 0; Ok && K < Digits; ++K) {
                const int H = Hex_Value(D[First + K]);
                Ok = H >= 0;
                V = V * 16 + uint32_t(H);
            }
            if (Ok) {
                Put_Utf8(Out, V < 0x20 || V == 0x7F ? '?' : V);
                I = First + Digits;
                continue;
            }
        }
        Out += (unsigned char)C < 0x20 || C == 0x7F ? '?' : C;
        ++I;
    }
}

// A value unescaped as the store's reader does: quotes, "\" escapes (octal
// and hexadecimal ones give one 16-bit character each), a comma outside
// quotes between the items of a list. The characters are 16-bit, as the
// store's.
typedef std::u16string Text;

void Chop_Spaces(Text &S, size_t Limit)
{
    while (S.size() > Limit && (S.back() == u' ' || S.back() == u'\t'))
        S.pop_back();
}

// Utf8: the text began with a byte order mark, and the store decodes the
// bytes between escapes as UTF-8 (where the stream values below, read a
// byte a character, would be other bytes than the store's): Raw_High marks
// the items that hold such a byte beyond ASCII.
void Unescape_Value(const char *D, size_t From, size_t To, bool Utf8, std::vector<Text> &Items,
                    std::vector<char> &Raw_High)
{
    Raw_High.assign(1, 0);
    static const char Codes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                    {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    Items.assign(1, Text());
    bool In_Quotes = false, Quoted = false;
    size_t I = From;
    auto Skip_Spaces = [&] {
        while (I < To && (D[I] == ' ' || D[I] == '\t'))
            ++I;
    };
    Skip_Spaces();
    size_t Chop = 0;
    while (I < To) {
        Text &S = Items.back();
        const char C = D[I];
        if (C == '\\') {
            if (++I >= To)
                break;
            const char E = D[I++];
            bool Plain = false;
            for (const auto &Code : Codes)
                if (E == Code[0]) {
                    S += char16_t((unsigned char)Code[1]);
                    Plain = true;
                    break;
                }
            if (Plain) {
                Chop = S.size();
                continue;
            }
            if (E == 'x' && I < To && Hex_Value(D[I]) >= 0) {
                uint32_t V = 0;
                while (I < To && Hex_Value(D[I]) >= 0)
                    V = (V << 4) + uint32_t(Hex_Value(D[I++]));
                S += char16_t(V & 0xFFFF);
            } else if (E >= '0' && E <= '7') {
                uint32_t V = uint32_t(E - '0');
                while (I < To && D[I] >= '0' && D[I] <= '7')
                    V = (V << 3) + uint32_t(D[I++] - '0');
                S += char16_t(V & 0xFFFF);
            } else if (E == '\n' || E == '\r') {
                if (I < To && (D[I] == '\n' || D[I] == '\r') && D[I] != E)
                    ++I;
            }
            Chop = S.size();
            continue;
        }
        if (C == '"') {
            ++I;
            Quoted = true;
            In_Quotes = !In_Quotes;
            if (!In_Quotes) {
                Skip_Spaces();
                Chop = S.size();
            }
            continue;
        }
        if (C == ',' && !In_Quotes) {
            if (!Quoted)
                Chop_Spaces(S, Chop);
            Items.emplace_back();
            Raw_High.push_back(0);
            Quoted = false;
            ++I;
            Skip_Spaces();
            Chop = 0;
            continue;
        }
        size_t J = I + 1;
        while (J < To && D[J] != '\\' && D[J] != '"' && D[J] != ',')
            ++J;
        for (size_t K = I; K < J; ++K) {
            S += char16_t((unsigned char)D[K]);
            if (Utf8 && (unsigned char)D[K] >= 0x80)
                Raw_High.back() = 1;
        }
        I = J;
    }
    if (!Quoted)
        Chop_Spaces(Items.back(), Chop);
}

bool Starts_With(const Text &S, const char *P)
{
    const size_t N = std::strlen(P);
    if (S.size() < N)
        return false;
    for (size_t I = 0; I < N; ++I)
        if (S[I] != char16_t(P[I]))
            return false;
    return true;
}

// A stream value's bytes checked against the layouts of the types the
// store may hold, big-endian as the stream writes them.
class Walker
{
public:
    Walker(const std::string &Bytes, int Max_Depth) : B(Bytes), Depth_Limit(Max_Depth) {}

    // A value of the text's stream (type numbers of the older stream
    // layout); Newer: the date-and-time form (newer numbers, a null flag).
    bool Value(bool Newer, std::string &Why)
    {
        const bool Ok = Newer ? Date_Time_Value() : Variant(0);
        if (!Ok)
            Why = Reason.empty() ? "a value cut short" : Reason;
        return Ok;
    }

private:
    size_t Left() const { return B.size() - At; }
    bool Skip(size_t N)
    {
        if (Left() < N)
            return Fail("a value cut short");
        At += N;
        return true;
    }
    bool U32(uint32_t &V)
    {
        if (Left() < 4)
            return Fail("a value cut short");
        V = 0;
        for (int I = 0; I < 4; ++I)
            V = V << 8 | (unsigned char)B[At++];
        return true;
    }
    bool Fail(const std::string &Why)
    {
        if (Reason.empty())
            Reason = Why;
        return false;
    }
    // Text of UTF-16 units (an even length; 0xFFFFFFFF is the null text).
    bool String(std::u16string *Out = nullptr)
    {
        uint32_t N = 0;
        if (!U32(N))
            return false;
        if (N == 0xFFFFFFFFu)
            return true;
        if (N & 1)
            return Fail("a text of an odd length");
        if (N > Left())
            return Fail("a text of " + std::to_string(N) + " bytes in " + std::to_string(Left()));
        if (Out)
            for (uint32_t I = 0; I < N; I += 2)
                *Out += char16_t((unsigned char)B[At + I] << 8 | (unsigned char)B[At + I + 1]);
        At += N;
        return true;
    }
    bool Bytes()
    {
        uint32_t N = 0;
        if (!U32(N))
            return false;
        if (N == 0xFFFFFFFFu)
            return true;
        if (N > Left())
            return Fail("a byte array of " + std::to_string(N) + " bytes in " + std::to_string(Left()));
        At += N;
        return true;
    }
    // A count of items of at least Least bytes each.
    bool Count(uint32_t &N, size_t Least, const char *What)
    {
        if (!U32(N))
            return false;
        if (N > Left() / Least)
            return Fail(std::string("a ") + What + " of " + std::to_string(N) + " items in " +
                        std::to_string(Left()) + " bytes");
        return true;
    }
    bool Variant(int Depth)
    {
        if (Depth > Depth_Limit)
            return Fail("lists nested deeper than " + std::to_string(Depth_Limit));
        uint32_t Type = 0;
        if (!U32(Type))
            return false;
        uint32_t N = 0;
        switch (Type) {
        case 0: // no value: a text follows
        case 10: // text
        case 18: // locale
            return String();
        case 1: // bool
        case 131: // char
        case 134: // unsigned char
        case 137: // signed char
            return Skip(1);
        case 7: // character
        case 130: // short
        case 133: // unsigned short
            return Skip(2);
        case 2: // int
        case 3: // unsigned int
        case 14: // date
        case 15: // time
        case 135: // float
            return Skip(4);
        case 4: // long long
        case 5: // unsigned long long
        case 6: // double
        case 21: // size
        case 25: // point
        case 129: // long
        case 132: // unsigned long
            return Skip(8);
        case 16: // date and time: date, time, kind of time
            return Skip(9);
        case 67: // colour: colour model, alpha, red, green, blue, pad
            return Skip(11);
        case 19: // rectangle
        case 22: // size of doubles
        case 23: // line
        case 26: // point of doubles
            return Skip(16);
        case 20: // rectangle of doubles
        case 24: // line of doubles
            return Skip(32);
        case 12: // byte array
        case 17: // URL (its encoded form)
            return Bytes();
        case 13: { // bit array: a count of bits
            if (!U32(N))
                return false;
            const size_t Need = (size_t(N) + 7) / 8;
            if (Need > Left())
                return Fail("a bit array of " + std::to_string(N) + " bits in " + std::to_string(Left()) + " bytes");
            At += Need;
            return true;
        }
        case 27: // regular expression: pattern, three flags
            return String() && Skip(3);
        case 76: { // key sequence: a count, at most four keys read
            if (!U32(N))
                return false;
            return Skip(4 * size_t(N < 4 ? N : 4));
        }
        case 11: // list of texts
            if (!Count(N, 4, "text list"))
                return false;
            for (uint32_t I = 0; I < N; ++I)
                if (!String())
                    return false;
            return true;
        case 9: // list of values
            if (!Count(N, 4, "list"))
                return false;
            for (uint32_t I = 0; I < N; ++I)
                if (!Variant(Depth + 1))
                    return false;
            return true;
        case 8: // map
        case 28: // hash: text keys and values
            if (!Count(N, 8, "map"))
                return false;
            for (uint32_t I = 0; I < N; ++I)
                if (!String() || !Variant(Depth + 1))
                    return false;
            return true;
        default:
            return Fail("a value of type " + std::to_string(Type) + ", which settings do not hold");
        }
    }
    // The date-and-time form: type 16 with a null flag, then the date
    // (a 64-bit day), the time, the kind of time (local, UTC, an offset or a
    // zone) and what that kind needs (a
    // zone of a fixed offset: its kind's name, then its name, offset, long
    // name, abbreviation, country and comment).
    bool Date_Time_Value()
    {
        uint32_t Type = 0;
        if (!U32(Type))
            return false;
        if (Type != 16)
            return Fail("a value of type " + std::to_string(Type) + ", which settings do not hold");
        if (!Skip(1 + 8 + 4) || Left() < 1)
            return Fail("a value cut short");
        const unsigned char Kind = (unsigned char)B[At++];
        if (Kind == 2)
            return Skip(4);
        if (Kind != 3)
            return true;
        std::u16string Zone;
        if (!String(&Zone))
            return false;
        if (Zone == u"OffsetFromUtc") {
            Zone.clear();
            if (!(String(&Zone) && Skip(4) && String() && String() && Skip(4) && String()))
                return false;
        }
        // The store opens the zone's file by its name below the system's
        // zone folder: a name that climbs out of it ("../../dev/stdin", a
        // FIFO) would have it read any file, or wait at every start.
        if (Zone.find(u"..") != std::u16string::npos)
            return Fail("a time zone named by a path out of the zone folder");
        return true;
    }

    const std::string &B;
    size_t At = 0;
    int Depth_Limit;
    std::string Reason;
};

// One item of a value as the store decodes it: "@Variant(...)" and
// "@DateTime(...)" are streams of the text's characters as bytes (those
// beyond one byte as "?"), from after the opening parenthesis on.
bool Item_Sound(const Text &Item, bool Raw_High, int Max_Depth, std::string &Why)
{
    const bool Stream = Starts_With(Item, "@Variant("), Newer = Starts_With(Item, "@DateTime(");
    if (!Stream && !Newer)
        return true;
    size_t End = Item.size();
    while (End > 0 && (Item[End - 1] == u' ' || Item[End - 1] == u'\t'))
        --End;
    if (End == 0 || Item[End - 1] != u')')
        return true; // a plain text to the store
    // (the store writes every byte of these beyond ASCII as an escape)
    if (Raw_High) {
        Why = "a stored value with unescaped bytes beyond ASCII in a UTF-8 file";
        return false;
    }
    std::string Bytes;
    for (size_t I = Newer ? 10 : 9; I < Item.size(); ++I)
        Bytes += Item[I] > 0xFF ? '?' : char(Item[I]);
    Walker W(Bytes, Max_Depth);
    return W.Value(Newer, Why);
}

} // namespace

std::string LIB_Conf_Result::Mended(const char *Data, size_t Size) const
{
    std::string Out;
    const size_t Stop = Cut < Size ? Cut : Size;
    size_t From = 0;
    for (const LIB_Conf_Refused &R : Refused) {
        if (R.Begin >= Stop)
            break;
        Out.append(Data + From, R.Begin - From);
        From = R.End < Stop ? R.End : Stop;
    }
    Out.append(Data + From, Stop - From);
    return Out;
}

LIB_Conf_Result LIB_Conf_Check(const char *Data, size_t Size, bool Truncated, const LIB_Conf_Limits &Limits)
{
    LIB_Conf_Result R;
    const char *D = Data;
    size_t Pos = 0, Start = 0, Len = 0, Equals = 0;
    if (Size >= 3 && (unsigned char)D[0] == 0xEF && (unsigned char)D[1] == 0xBB && (unsigned char)D[2] == 0xBF)
        Pos = 3;
    const bool Utf8 = Pos == 3;
    std::string Section;
    std::vector<Text> Items;
    std::vector<char> Raw_High;
    // Line numbers: the line ends counted up to Counted.
    size_t Counted = 0, Line = 1;
    auto Line_Of = [&](size_t At) {
        for (; Counted < At; ++Counted)
            if (D[Counted] == '\n' || (D[Counted] == '\r' && (Counted + 1 >= Size || D[Counted + 1] != '\n')))
                ++Line;
        return Line;
    };
    while (Read_Line(D, Size, Pos, Start, Len, Equals)) {
        // The line's bytes with its line end, for leaving it out.
        size_t End = Pos;
        if (End < Size && (D[End] == '\n' || D[End] == '\r'))
            ++End;
        if (Truncated && Pos >= Size) {
            // The last line of a file read in part: maybe cut.
            R.Cut = Start;
            break;
        }
        // Byte order marks the line begins with: left out, the line read as
        // the store reads it without them (white space after them skipped;
        // a comment line then, or none). A line left out whole takes them
        // along (Marked is taken back).
        const size_t Line_Start = Start;
        bool Marked = false;
        {
            size_t A = Start;
            const size_t Stop = Start + Len;
            while (Stop - A >= 3 && (unsigned char)D[A] == 0xEF && (unsigned char)D[A + 1] == 0xBB &&
                   (unsigned char)D[A + 2] == 0xBF)
                A += 3;
            if (A > Start) {
                const size_t Marks_End = A;
                while (A < Stop && Is_Space(D[A]))
                    ++A;
                if (A == Stop || D[A] == ';')
                    continue; // nothing but marks, or a comment, to the store
                std::string Key;
                const size_t Key_Stop = Equals != std::string::npos && D[A] != '[' ? Equals : Stop;
                size_t Key_End = Key_Stop;
                while (Key_End > A && (D[Key_End - 1] == ' ' || D[Key_End - 1] == '\t'))
                    --Key_End;
                if (D[A] == '[')
                    Unescape_Key(D, A, Key_End - A < 200 ? Key_End : A + 200, Key);
                else {
                    Key = "/" + Section;
                    Unescape_Key(D, A, Key_End - A < 200 ? Key_End : A + 200, Key);
                }
                LIB_Conf_Refused Mark{Key, Line_Start, Marks_End, "a byte order mark at the start of the line"};
                Mark.Kept = true;
                Mark.Line = Line_Of(Line_Start);
                R.Refused.push_back(Mark);
                Marked = true;
                Len -= A - Start;
                Start = A;
            }
        }
        // A line left out whole: from its first mark on.
        auto Leave_Out = [&](const std::string &Key, const std::string &Why) {
            if (Marked)
                R.Refused.pop_back();
            R.Refused.push_back({Key, Line_Start, End, Why});
            R.Refused.back().Line = Line_Of(Line_Start);
        };
        if (D[Start] == '[') {
            // A header without its "]" would have the reader search the
            // rest of the text for one at every such line: left out.
            const void *Close = std::memchr(D + Start, ']', Len);
            if (!Close) {
                std::string Key;
                Unescape_Key(D, Start, Start + (Len < 200 ? Len : 200), Key);
                Leave_Out(Key, "a section header without \"]\"");
                continue;
            }
            size_t A = Start + 1, B = size_t(static_cast<const char *>(Close) - D);
            while (A < B && Is_Space(D[A]))
                ++A;
            while (B > A && Is_Space(D[B - 1]))
                --B;
            const std::string Name(D + A, B - A);
            auto Same = [&](const char *P) {
                if (Name.size() != std::strlen(P))
                    return false;
                for (size_t I = 0; I < Name.size(); ++I)
                    if ((Name[I] | 0x20) != P[I])
                        return false;
                return true;
            };
            Section.clear();
            if (Same("%general"))
                Section = "general/";
            else if (!Same("general")) {
                Unescape_Key(D, A, B, Section);
                Section += '/';
            }
            continue;
        }
        if (Equals == std::string::npos)
            continue;
        size_t Key_End = Equals;
        while (Key_End > Start && (D[Key_End - 1] == ' ' || D[Key_End - 1] == '\t'))
            --Key_End;
        std::string Key = "/" + Section;
        Unescape_Key(D, Start, Key_End, Key);
        if (Key.size() > 200)
            Key = Key.substr(0, 200) + "...";
        if (R.Keys >= Limits.Max_Keys) {
            if (Marked)
                R.Refused.pop_back();
            R.Cut = Line_Start;
            R.Cut_Key = Key;
            break;
        }
        ++R.Keys;
        Unescape_Value(D, Equals + 1, Start + Len, Utf8, Items, Raw_High);
        for (size_t I = 0; I < Items.size(); ++I) {
            std::string Why;
            if (!Item_Sound(Items[I], Raw_High[I] != 0, Limits.Max_Depth, Why)) {
                Leave_Out(Key, Why);
                break;
            }
        }
    }
    return R;
}

LIB_Conf_Mended LIB_Conf_Mend(const char *Data, size_t Size, bool Truncated, const LIB_Conf_Limits &Limits)
{
    LIB_Conf_Mended M;
    LIB_Conf_Result R = LIB_Conf_Check(Data, Size, Truncated, Limits);
    M.Keys = R.Keys;
    M.Passes = 1;
    if (R.Cut != std::string::npos) {
        M.Cut = true;
        M.Cut_Key = R.Cut_Key;
    }
    if (R.Sound()) {
        M.Text.assign(Data, Size);
        return M;
    }
    M.Text = R.Mended(Data, Size);
    M.Refused = R.Refused;
    // The mended text is whole (no later pass cuts a last line); each pass
    // that is not sound leaves out a line of at least one byte or a rest.
    for (;;) {
        R = LIB_Conf_Check(M.Text.data(), M.Text.size(), false, Limits);
        ++M.Passes;
        if (R.Sound())
            return M;
        M.Refused.insert(M.Refused.end(), R.Refused.begin(), R.Refused.end());
        if (R.Cut != std::string::npos && !M.Cut) {
            M.Cut = true;
            M.Cut_Key = R.Cut_Key;
        }
        std::string Next = R.Mended(M.Text.data(), M.Text.size());
        if (Next.size() >= M.Text.size()) {
            // Nothing left out although the check refused: no text is
            // safer than one that does not check sound (an empty one does).
            M.Text.clear();
            return M;
        }
        M.Text.swap(Next);
    }
}
