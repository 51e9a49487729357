// Input files: opening (with the import policy), container images, reading
// characters, eexec decryption.
#include "ps_file.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <sys/stat.h>

#include "lib_input.h"
#include "ps_error.h"
#include "util_par.h"

// Switches on the policy that PS_File_Access_Allowed enforces. Name is later compared whole with a
// completed file name, so it has to be given in that completed form; a relative spelling of the
// same file would not match.
void PS_Set_Import_File(PS_Environment *Environment, const Varying &Name)
{
    if (!Environment)
        return;
    Environment->PS_Import_Mode = true;
    Environment->PS_Import_File = Name;
}

// Keeps the folder in the one form PS_In_Font_Folder expects, so "/f//" is stored as "/f". The
// loop stops at length 1 and so never empties a name made of slashes only. The [] of a Varying
// counts from 1 here, while Body() counts from 0.
void PS_Set_Font_Folder(PS_Environment *Environment, const Varying &Folder)
{
    if (!Environment)
        return;
    Environment->PS_Font_Folder = Folder;
    // Without its final "/": files of the folder are the folder, "/", a name.
    while (Environment->PS_Font_Folder.Length() > 1 &&
           *Environment->PS_Font_Folder[Environment->PS_Font_Folder.Length()] == '/')
        Environment->PS_Font_Folder.Set_Length(static_cast<uint16_t>(Environment->PS_Font_Folder.Length() - 1));
}

// True only for a file directly in the folder. With "/f", the name "/f/a" passes, while "/fx",
// "/f/" and "/f/a/b" do not. An empty folder setting matches nothing. Environment is used without
// a null test, which PS_File_Access_Allowed makes first.
bool PS_In_Font_Folder(PS_Environment *Environment, const Varying &Completed_Name)
{
    const Varying &folder = Environment->PS_Font_Folder;
    int32_t n = folder.Length(), m = Completed_Name.Length();
    // The length test comes first: it guarantees that the n compared bytes and the separator at
    // index n exist, with at least one byte of name after them.
    if (n == 0 || m <= n + 1 || std::memcmp(Completed_Name.Body(), folder.Body(), static_cast<size_t>(n)) != 0 ||
        Completed_Name.Body()[n] != '/')
        return false;
    // A second "/" would lead into a subfolder, and a zero byte would make the name end earlier
    // for a C string function than its length says, so either one refuses the name.
    for (int32_t i = n + 1; i < m; i++)
        if (Completed_Name.Body()[i] == '/' || Completed_Name.Body()[i] == 0)
            return false;
    return true;
}

// Without an environment, or outside import mode, every name is allowed. In import mode only the
// import file itself and files directly in the font folder are. The name has to be completed
// first, since the comparison is by text.
bool PS_File_Access_Allowed(PS_Environment *Environment, const Varying &Completed_Name)
{
    if (!Environment || !Environment->PS_Import_Mode)
        return true;
    return Completed_Name == Environment->PS_Import_File || PS_In_Font_Folder(Environment, Completed_Name);
}

// ---------------------------------------------------------------------------
// Images

namespace {

// Each byte is widened to unsigned before the shift; as a plain int, a top byte of 0x80 or more
// would be shifted into the sign bit.
uint32_t le32(const unsigned char *P)
{
    return static_cast<uint32_t>(P[0]) | static_cast<uint32_t>(P[1]) << 8 | static_cast<uint32_t>(P[2]) << 16 |
           static_cast<uint32_t>(P[3]) << 24;
}

// The result is signed on purpose of its use as a record length: a stored value of 2^31 or more
// turns negative and is then caught by the lower limits in imagePieces.
int32_t be32(const unsigned char *P)
{
    uint32_t u = static_cast<uint32_t>(P[0]) << 24 | static_cast<uint32_t>(P[1]) << 16 |
                 static_cast<uint32_t>(P[2]) << 8 | static_cast<uint32_t>(P[3]);
    return static_cast<int32_t>(u);
}

// Where the image's bytes lie in the file: a list of (offset, length)
// pieces, each within the file.
struct Piece {
    int64_t Offset, Length;
};

// Keeps the rule that a piece is never empty and never leaves the file. With Size 100, offset 90
// and length 20 become length 10. Offset must not be negative; the callers pass unsigned fields or
// running positions.
void addPiece(std::vector<Piece> &Pieces, int64_t Offset, int64_t Length, int64_t Size)
{
    if (Offset >= Size || Length <= 0)
        return;
    if (Length > Size - Offset) // a short read at the end counts what is there
        Length = Size - Offset;
    Pieces.push_back({Offset, Length});
}

// Chooses the container by the first bytes and lists the data parts without their headers, in file
// order. An empty list is a valid result and gives an empty image. The tests run in a fixed order,
// which plainImage has to mirror.
std::vector<Piece> imagePieces(const unsigned char *B, int64_t Size)
{
    std::vector<Piece> pieces;
    // The offset and length of the one section used stand at bytes 4 and 8. A file of 6 to 11
    // bytes with this mark is too short to hold them and yields no pieces.
    if (Size >= 6 && B[0] == 0xC5 && B[1] == 0xD0) { // binary EPS
        if (Size >= 12)
            addPiece(pieces, le32(B + 4), le32(B + 8), Size);
        return pieces;
    }
    if (Size >= 6 && B[0] == 0x80) { // segments
        int64_t at = 0;
        // A header takes 6 bytes, with the length in its last four. A segment of length 10 at
        // position 0 covers bytes 6 to 15 and the next header is at 16. A tail shorter than a
        // header ends the list.
        while (Size - at >= 6) {
            int64_t len = le32(B + at + 2);
            addPiece(pieces, at + 6, len, Size);
            // The piece was already cut to what the file holds; stepping on by the full length
            // would put the position past the end.
            if (len > Size - at - 6)
                break;
            at += 6 + len;
        }
        return pieces;
    }
    // A file under 6 bytes has no kind field, so it gets a value that matches no record kind and
    // is taken whole. Text such as "%!PS-A" gives 0x412D from its "-A" and is taken whole too.
    uint32_t kind = Size >= 6 ? (static_cast<uint32_t>(B[4]) | static_cast<uint32_t>(B[5]) << 8) : 1000;
    if (kind == 0 || kind == 1 || kind == 2 || kind == 5 || kind == 256) { // records
        int64_t at = 0;
        // Every pass moves on by at least the 6 header bytes, so the loop ends whatever the
        // lengths say. A kind not handled below advances by the header alone.
        while (Size - at >= 6) {
            int64_t len = be32(B + at);
            uint32_t k = static_cast<uint32_t>(B[at + 4]) | static_cast<uint32_t>(B[at + 5]) << 8;
            at += 6;
            if (k == 5)
                break;
            if (k == 1 || k == 2) {
                // A data length below 2 or past the end ends the image.
                if (len < 2 || len - 2 > Size - at)
                    break;
                // The length field also counts the two bytes of the kind, so a length of 12 means
                // 10 bytes of data.
                addPiece(pieces, at, len - 2, Size);
                at += len - 2;
            } else if (k == 0 || k == 256) {
                // These records add nothing to the image. Their length is taken to include the
                // whole 6-byte header, so a length of 12 skips 6 more bytes.
                if (len < 6 || len - 6 > Size - at)
                    break;
                at += len - 6;
            }
        }
        return pieces;
    }
    // An empty file adds no piece here, because addPiece drops it.
    addPiece(pieces, 0, Size, Size);
    return pieces;
}

// Gives a stream with room for Size bytes, or null with nothing left allocated. The size is held
// in 32 bits, hence the upper limit. An empty stream gets no data block and is still a success.
PS_Input_Stream *newStream(PS_Environment *Environment, int64_t Size)
{
    if (Size < 0 || Size > INT32_MAX)
        return nullptr;
    PS_Input_Stream *s;
    PS_Get_VM(Environment, sizeof(PS_Input_Stream), s);
    if (!s)
        return nullptr;
    s->Size = static_cast<int32_t>(Size);
    if (Size > 0) {
        PS_Get_VM(Environment, s->Size, s->Data);
        if (!s->Data) {
            PS_Free_VM(Environment, sizeof(PS_Input_Stream), s);
            return nullptr;
        }
    }
    return s;
}

// The end is sticky: once Failed is set, each later call returns the end as well. cipherByte
// relies on this. A null stream reads as ended.
int readByte(PS_Input_Stream *S)
{
    if (!S || S->Failed || S->Position >= S->Size) {
        if (S)
            S->Failed = true;
        return PS_End_Of_Input;
    }
    return S->Data[S->Position++];
}

PS_File *fileOf(PS_Item *File_Item)
{
    return (File_Item && File_Item->Item_Type == PS_TYPE_FILE) ? File_Item->UU.PS_File_Val : nullptr;
}

// Items that are neither strings nor names give an empty text instead of an error.
Varying itemText(PS_Item *Item)
{
    if (!Item)
        return Varying();
    if (Item->Item_Type == PS_TYPE_STRING)
        return PS_Get_String_Value(Item);
    if (Item->Item_Type == PS_TYPE_NAME && Item->UU.Name_Val)
        return Item->UU.Name_Val->Body;
    return Varying();
}

// Builds the item and its PS_File together, or returns null with both given back.
PS_Item *newFileItem(PS_Environment *Environment)
{
    PS_Item *it;
    PS_Get_VM(Environment, sizeof(PS_Item), it);
    if (!it)
        return nullptr;
    it->Item_Type = PS_TYPE_FILE;
    PS_Get_VM(Environment, sizeof(PS_File), it->UU.PS_File_Val);
    if (!it->UU.PS_File_Val) {
        PS_Free_VM(Environment, sizeof(PS_Item), it);
        return nullptr;
    }
    PS_File *f = it->UU.PS_File_Val;
    // The block comes from PS_Get_VM, which runs no constructors, so the strings are constructed
    // in place before anything is assigned to them.
    for (Varying *v : {&f->File_Name, &f->File_Access, &f->File_Prompt, &f->Prev_Input_Filename})
        ::new (static_cast<void *>(v)) Varying();
    // Saved before PS_Create_File_Item changes the current name, so that deleting the item can
    // restore it.
    if (Environment)
        f->Prev_Input_Filename = Environment->PS_Input_Filename;
    PS_Track_Item(Environment, it);
    return it;
}

} // namespace

// Works in two passes: the lengths are added up to get one block of the exact size, then the
// pieces are copied end to end. The caller keeps its own buffer. Null Bytes count as size 0 and
// give an empty stream; null comes back only when the stream could not be allocated.
PS_Input_Stream *PS_Image_From_Bytes(PS_Environment *Environment, const unsigned char *Bytes, int64_t Size)
{
    std::vector<Piece> pieces = imagePieces(Bytes, Bytes ? Size : 0);
    int64_t total = 0;
    for (const Piece &p : pieces)
        total += p.Length;
    PS_Input_Stream *s = newStream(Environment, total);
    if (!s)
        return nullptr;
    int64_t at = 0;
    for (const Piece &p : pieces) {
        std::memcpy(s->Data + at, Bytes + p.Offset, static_cast<size_t>(p.Length));
        at += p.Length;
    }
    return s;
}

namespace {

// Whether a file beginning with these bytes is its own image (no binary
// EPS, segments or records: the last case of imagePieces).
bool plainImage(const unsigned char *B, int64_t Size)
{
    if (Size < 6)
        return true;
    if ((B[0] == 0xC5 && B[1] == 0xD0) || B[0] == 0x80)
        return false;
    // The same kinds as in imagePieces: a kind added there but not here would be loaded with its
    // headers still in the data.
    const uint32_t kind = static_cast<uint32_t>(B[4]) | static_cast<uint32_t>(B[5]) << 8;
    return !(kind == 0 || kind == 1 || kind == 2 || kind == 5 || kind == 256);
}

// The image of a plain file of Size bytes whose first bytes (a full First
// buffer) were read: the rest read straight into the stream's block. Null
// when the file has not exactly Size bytes any more (the stream is given
// back), or when the budget refused the block (Refused).
PS_Input_Stream *readWhole(PS_Environment *Environment, std::FILE *Fp, const unsigned char (&First)[65536], size_t Size,
                           bool &Refused)
{
    PS_Input_Stream *s = newStream(Environment, static_cast<int64_t>(Size));
    Refused = !s;
    if (!s)
        return nullptr;
    // Size must be at least the size of First; otherwise this copy overruns the block and the
    // subtraction below wraps round. LoadInputStream checks it before the call.
    std::memcpy(s->Data, First, sizeof First);
    const size_t rest = Size - sizeof First;
    // The extra fgetc detects a file that grew, the short count one that shrank. A file of exactly
    // 65536 bytes has a rest of 0 and passes when the end follows at once.
    if (std::fread(s->Data + sizeof First, 1, rest, Fp) == rest && std::fgetc(Fp) == EOF)
        return s;
    // The data goes first, because its size and pointer are stored in the stream block.
    PS_Free_VM(Environment, s->Size, s->Data);
    PS_Free_VM(Environment, sizeof(PS_Input_Stream), s);
    return nullptr;
}

} // namespace

// Returns the finished image, or null. File_Size of the item is set to 0 at the start and gets a
// value only on success; it is the image's size, which is below the size on disk when container
// headers were removed.
PS_Input_Stream *LoadInputStream(PS_Environment *Environment, const Varying &Filename, PS_Item *File_Item)
{
    PS_File *f = fileOf(File_Item);
    if (f)
        f->File_Size = 0;
    if (!Filename.Length())
        return nullptr;
    // Only a regular file: a FIFO or device would block or never end.
    std::FILE *fp = LIB_Input_Fopen(Filename.Body(), LIB_INPUT_NO_LIMIT, nullptr, "rb");
    if (!fp)
        return nullptr;
    // A small file in one read; a larger plain one straight into its
    // image's block; any other larger one into one block of the file's
    // size (one more byte to see the end), grown only when the file grew
    // meanwhile, its image taken from there.
    unsigned char first[65536];
    // A count below the full buffer means the whole file is already here, and the block below is
    // skipped.
    size_t size = std::fread(first, 1, sizeof first, fp);
    std::unique_ptr<unsigned char[]> bytes;
    bool failed = false;
    if (size == sizeof first) {
        struct stat st;
        size_t capacity = 2 * sizeof first;
        // The reported size is used only when it agrees with the 65536 bytes already read and
        // leaves room for one more byte within the 32-bit limit.
        const bool known = fstat(fileno(fp), &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
                           st.st_size < INT32_MAX && static_cast<size_t>(st.st_size) >= sizeof first;
        if (known && plainImage(first, static_cast<int64_t>(size))) {
            // A plain file is its own image: read straight into it.
            bool refused = false;
            if (PS_Input_Stream *s = readWhole(Environment, fp, first, static_cast<size_t>(st.st_size), refused)) {
                std::fclose(fp);
                if (f)
                    f->File_Size = s->Size;
                return s;
            }
            // A refusal by the budget is final, unlike a changed file: reading again would need a
            // stream block from the same budget.
            if (refused) {
                std::fclose(fp);
                return nullptr;
            }
            // It changed meanwhile: read it again as any other file.
            std::rewind(fp);
            size = std::fread(first, 1, sizeof first, fp);
        }
        // The starting capacity is 131072. A file of 100000 bytes keeps it; one of 200000 gets
        // 200001, so the end shows up as a read of 0 bytes while there is still room, and no
        // doubling takes place.
        if (known && static_cast<size_t>(st.st_size) >= capacity)
            capacity = static_cast<size_t>(st.st_size) + 1;
        bytes.reset(new (std::nothrow) unsigned char[capacity]);
        failed = !bytes;
        if (bytes)
            std::memcpy(bytes.get(), first, size);
        while (!failed) {
            // A full block cannot show whether the file ends here, so it is doubled before reading
            // on. The limit is tested before doubling, and the final size once more after the
            // loop.
            if (size == capacity) {
                if (capacity > static_cast<size_t>(INT32_MAX)) {
                    failed = true; // too big
                    break;
                }
                const size_t bigger = 2 * capacity;
                std::unique_ptr<unsigned char[]> more(new (std::nothrow) unsigned char[bigger]);
                if (!more) {
                    failed = true;
                    break;
                }
                std::memcpy(more.get(), bytes.get(), size);
                bytes.swap(more);
                capacity = bigger;
            }
            const size_t n = std::fread(bytes.get() + size, 1, capacity - size, fp);
            if (n == 0)
                break;
            size += n;
        }
    }
    std::fclose(fp);
    if (failed || size > static_cast<size_t>(INT32_MAX))
        return nullptr;
    PS_Input_Stream *s =
        PS_Image_From_Bytes(Environment, bytes ? bytes.get() : first, static_cast<int64_t>(size));
    if (s && f)
        f->File_Size = s->Size;
    return s;
}

// Wraps a stream that is already in memory, so no name is completed and no access policy applies.
// On success the item holds the stream itself, and PS_Close_File_Item frees it; on null it remains
// with the caller. A null Stream makes a file that reads as ended.
PS_Item *PS_Create_Memory_File_Item(PS_Environment *Environment, PS_Input_Stream *Stream, const Varying &Name)
{
    PS_Item *it = newFileItem(Environment);
    if (!it)
        return nullptr;
    PS_File *f = it->UU.PS_File_Val;
    f->File_Name = Name;
    f->File_Access = "r";
    f->IStream = Stream;
    f->File_Size = Stream ? Stream->Size : 0;
    return it;
}

// Returns null on success with the new item in File_Item; on an error File_Item stays null and the
// half-built item is deleted.
PS_Item *PS_Create_File_Item(PS_Environment *Environment, PS_Item *Filename_Item, PS_Item *File_Access_Item,
                             PS_Item *&File_Item)
{
    File_Item = nullptr;
    PS_Item *it = newFileItem(Environment);
    if (!it)
        return PS_VM_Error(Environment);
    PS_File *f = it->UU.PS_File_Val;
    f->File_Name = itemText(Filename_Item);
    f->File_Access = itemText(File_Access_Item);
    Varying completed;
    int32_t status = Util_Parse(completed, f->File_Name, Environment ? Environment->PS_Input_Filename : Varying());
    // Tested before the file is opened and before the parse status is looked at, so a forbidden
    // name reports "invalidfileaccess" whether or not it could be completed.
    if (!PS_File_Access_Allowed(Environment, completed)) {
        PS_Delete_Item(Environment, it);
        return PS_Get_Error_Item(Environment, "invalidfileaccess");
    }
    // An odd status means the name was completed. It becomes the current input name, against which
    // names opened later are completed.
    if (status & 1) {
        if (Environment)
            Environment->PS_Input_Filename = completed;
        f->IStream = LoadInputStream(Environment, completed, it);
    }
    if (!f->IStream || !(status & 1)) {
        // Separates the two reasons for a missing stream: a block refused by the budget is a
        // memory error, anything else an "ioerror".
        bool refused = Environment && Environment->Budget.VM_Refused;
        PS_Delete_Item(Environment, it); // puts PS_Input_Filename back
        return refused ? PS_VM_Error(Environment) : PS_Get_Error_Item(Environment, "ioerror");
    }
    File_Item = it;
    return nullptr;
}

// Frees the data and the stream but keeps the item and its PS_File. Null means closed, also for a
// file item that has no PS_File; an item of another type gives "ioerror".
PS_Item *PS_Close_File_Item(PS_Environment *Environment, PS_Item *File_Item)
{
    if (!File_Item || File_Item->Item_Type != PS_TYPE_FILE)
        return PS_Get_Error_Item(Environment, "ioerror");
    PS_File *f = File_Item->UU.PS_File_Val;
    if (!f)
        return nullptr;
    if (PS_Input_Stream *s = f->IStream) {
        PS_Free_VM(Environment, s->Size, s->Data);
        PS_Free_VM(Environment, sizeof(PS_Input_Stream), f->IStream);
    }
    f->File_Size = 0;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Reading and decryption

unsigned char PS_Decryption(unsigned char Cipher, uint16_t &R)
{
    // The next key is made from the cipher byte, not the plain one, so each byte must pass through
    // once and in order, even when its result is dropped. With R 55665 (0xD971), cipher byte 0
    // gives 0xD9 and R becomes 56284.
    unsigned char plain = static_cast<unsigned char>(Cipher ^ (R >> 8));
    R = static_cast<uint16_t>((Cipher + R) * 52845u + 22719u);
    return plain;
}

bool PS_Is_Hex_Digit(int C)
{
    return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f');
}

// Two digits to one byte: "4" and "f" give 16 * 4 + 15 = 79. A character that is no digit counts
// as 0, so callers check with PS_Is_Hex_Digit first.
unsigned char Decode_Hex(int C1, int C2)
{
    auto value = [](int c) -> int {
        if (c >= '1' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return 0;
    };
    return static_cast<unsigned char>(16 * value(C1) + value(C2));
}

namespace {
// The next cipher byte: binary, or two hexadecimal digits (other bytes
// skipped); PS_End_Of_Input once the stream failed.
int cipherByte(PS_File *F)
{
    PS_Input_Stream *s = F->IStream;
    if (F->File_Data_Binary)
        return readByte(s);
    int c1, c2;
    do
        c1 = readByte(s);
    while (c1 != PS_End_Of_Input && !PS_Is_Hex_Digit(c1));
    do
        c2 = readByte(s);
    while (c2 != PS_End_Of_Input && !PS_Is_Hex_Digit(c2));
    // Testing the second digit is enough: if the first search hit the end, the sticky end of
    // readByte makes the second one hit it too. A single digit left at the end is dropped.
    if (c2 == PS_End_Of_Input)
        return PS_End_Of_Input;
    return Decode_Hex(c1, c2);
}
} // namespace

// The scanner's way to read: plain bytes go through PS_Plain_Char, decrypted ones are returned
// unchanged. Reaching the end also closes the file, and the item that closing may return is
// released here.
int PS_Get_Next_Char(PS_Environment *Environment, PS_Item *File_Item)
{
    PS_File *f = fileOf(File_Item);
    if (!f || !f->IStream)
        return PS_End_Of_Input;
    if (!f->File_Data_Encrypted) {
        int b = readByte(f->IStream);
        if (b == PS_End_Of_Input) {
            PS_Item *err = PS_Close_File_Item(Environment, File_Item);
            PS_Deaccess_Item(Environment, err);
            return PS_End_Of_Input;
        }
        return PS_Plain_Char(b);
    }
    int c = cipherByte(f);
    if (c == PS_End_Of_Input) {
        PS_Item *err = PS_Close_File_Item(Environment, File_Item);
        PS_Deaccess_Item(Environment, err);
        return PS_End_Of_Input;
    }
    return PS_Decryption(static_cast<unsigned char>(c), f->File_Data_Encryption_R);
}

// Reads the same data as PS_Get_Next_Char, but without PS_Plain_Char and without closing the file
// at the end. Next_Byte is left untouched on false.
bool Get_Next_Byte(PS_Item *File_Item, unsigned char &Next_Byte)
{
    PS_File *f = fileOf(File_Item);
    if (!f || !f->IStream)
        return false;
    int c = f->File_Data_Encrypted ? cipherByte(f) : readByte(f->IStream);
    if (c == PS_End_Of_Input)
        return false;
    Next_Byte = static_cast<unsigned char>(
        f->File_Data_Encrypted ? PS_Decryption(static_cast<unsigned char>(c), f->File_Data_Encryption_R) : c);
    return true;
}

// Switches the file to decrypted reading from the current position. Tabs, line feeds and carriage
// returns in front are skipped, then four bytes decide between hexadecimal and binary. If the file
// ends before that, its mode is unchanged.
void PS_Start_Eexec(PS_Item *File_Item)
{
    PS_File *f = fileOf(File_Item);
    if (!f || !f->IStream)
        return;
    unsigned char b[4];
    do {
        if (!Get_Next_Byte(File_Item, b[0]))
            return;
    } while (b[0] == 9 || b[0] == 10 || b[0] == 13);
    for (int i = 1; i < 4; i++)
        if (!Get_Next_Byte(File_Item, b[i]))
            return;
    // The key must be set before the bytes already taken are passed through PS_Decryption below,
    // since each of them moves it on.
    f->File_Data_Encryption_R = 55665;
    if (PS_Is_Hex_Digit(b[0]) && PS_Is_Hex_Digit(b[1]) && PS_Is_Hex_Digit(b[2]) && PS_Is_Hex_Digit(b[3])) {
        // Four digits are only two cipher bytes. They are decrypted just to advance the key; the
        // two reads below then drop two more, so four plain bytes are discarded, as in the binary
        // case.
        PS_Decryption(Decode_Hex(b[0], b[1]), f->File_Data_Encryption_R);
        PS_Decryption(Decode_Hex(b[2], b[3]), f->File_Data_Encryption_R);
        // Both flags must be set before the reads below, which would otherwise take single raw
        // characters instead of digit pairs.
        f->File_Data_Binary = false;
        f->File_Data_Encrypted = true;
        unsigned char drop;
        Get_Next_Byte(File_Item, drop);
        Get_Next_Byte(File_Item, drop);
        return;
    }
    f->File_Data_Encrypted = true;
    f->File_Data_Binary = true;
    // Here the four bytes are themselves the four cipher bytes to discard, so only the key has to
    // follow them.
    for (unsigned char c : b)
        PS_Decryption(c, f->File_Data_Encryption_R);
}
