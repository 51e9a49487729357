// Input files: a file item's record reads an in-memory image of the file,
// unpacked from its container (binary EPS, segmented font file, record
// file, plain text), and carries the eexec decryption state.
//
// Characters are ints: a byte 0 to 255, or PS_End_Of_Input (so a decrypted
// byte 4 is a byte like any other). An EPS file is outside input: in import
// mode only the one file named by the host may be opened.
#pragma once

#include "ps_item.h"

constexpr int PS_End_Of_Input = -1;
// The execution context of a file on the execution stack: no character read
// ahead yet.
constexpr int32_t PS_No_Pending_Char = -2;

// The in-memory image a file item reads.
struct PS_Input_Stream {
    unsigned char *Data; // Size bytes, owned
    int32_t Size;
    int32_t Position;    // next byte to read
    Boolean Failed;      // a read went past the end
    // The lines counted before byte Counted_To (0 when none were): Counted_Line
    // is the line that holds it, starting at byte Counted_Start, so that
    // places further on are counted from there.
    int32_t Counted_To, Counted_Line, Counted_Start;
};

struct PS_File {
    Varying File_Name;   // as the opener passed it
    Varying File_Access;
    Varying File_Prompt;
    Varying Prev_Input_Filename; // put back when the item is deleted
    int32_t File_Size;   // bytes the stream delivers; 0 when closed
    Boolean File_Data_Encrypted;
    Boolean File_Data_Binary;
    uint16_t File_Data_Encryption_R;
    PS_Input_Stream *IStream;
    void *OStream;       // never opened: files are read only
};

// Import mode: from now on only the file whose completed name is Name may
// be opened; the file operators ask PS_File_Access_Allowed.
void PS_Set_Import_File(PS_Environment *Environment, const Varying &Name);
bool PS_File_Access_Allowed(PS_Environment *Environment, const Varying &Completed_Name);
// The folder font files are loaded from (the working directory while none
// is named); in import mode the files directly inside it may be opened too.
void PS_Set_Font_Folder(PS_Environment *Environment, const Varying &Folder);
bool PS_In_Font_Folder(PS_Environment *Environment, const Varying &Completed_Name);

// Opens a file for reading: null and the item, or the error item
// ("ioerror"; "invalidfileaccess" for a file import mode refuses) and null.
PS_Item *PS_Create_File_Item(PS_Environment *Environment, PS_Item *Filename_Item, PS_Item *File_Access_Item,
                             PS_Item *&File_Item);
// The image of a file, unpacked from its container; null when it cannot be
// read (File_Size 0 then).
PS_Input_Stream *LoadInputStream(PS_Environment *Environment, const Varying &Filename, PS_Item *File_Item);
// The image of file bytes already in memory (the container rules of
// LoadInputStream); null when refused by the budget.
PS_Input_Stream *PS_Image_From_Bytes(PS_Environment *Environment, const unsigned char *Bytes, int64_t Size);
// A file item reading an image (no file behind it): for strings run as
// files and for tests. Null when refused.
PS_Item *PS_Create_Memory_File_Item(PS_Environment *Environment, PS_Input_Stream *Stream, const Varying &Name);

// The next character: without decryption 32-126 and 129-255 as they are, a
// tab as a space, every other byte as a carriage return; with decryption the
// plain byte. PS_End_Of_Input at the end, when the stream is closed.
int PS_Get_Next_Char(PS_Environment *Environment, PS_Item *File_Item);
// A byte of a plain file as a character (see PS_Get_Next_Char).
constexpr int PS_Plain_Char(int Byte)
{
    if ((Byte >= 32 && Byte <= 126) || Byte >= 129)
        return Byte;
    return Byte == 9 ? 32 : 13;
}
// PS_Get_Next_Char with the common case inline (a plain file whose next
// byte is there): the scanner reads every character of a file through it.
inline int PS_Next_File_Char(PS_Environment *Environment, PS_Item *File_Item)
{
    PS_File *f = (File_Item && File_Item->Item_Type == PS_TYPE_FILE) ? File_Item->UU.PS_File_Val : nullptr;
    PS_Input_Stream *s = f && !f->File_Data_Encrypted ? f->IStream : nullptr;
    if (s && !s->Failed && s->Position < s->Size)
        return PS_Plain_Char(s->Data[s->Position++]);
    return PS_Get_Next_Char(Environment, File_Item);
}
// Discards the stream and its image; the record stays until the item goes.
// "ioerror" for a null item.
PS_Item *PS_Close_File_Item(PS_Environment *Environment, PS_Item *File_Item);
// Switches the file to eexec decryption (binary or hexadecimal, told by the
// first four bytes, which are consumed with the two random bytes after).
void PS_Start_Eexec(PS_Item *File_Item);
// One step of the Type 1 decryption: the plain byte; R advances.
unsigned char PS_Decryption(unsigned char Cipher, uint16_t &R);
// 16 * value(c1) + value(c2); digits outside 0-9, A-F, a-f count 0.
unsigned char Decode_Hex(int C1, int C2);
bool PS_Is_Hex_Digit(int C);
// One byte for PS_Start_Eexec, decrypted when decryption is on; false once
// the stream failed.
bool Get_Next_Byte(PS_Item *File_Item, unsigned char &Next_Byte);
