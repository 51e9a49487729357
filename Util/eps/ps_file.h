// Input files: a file item's record reads an in-memory image of the file,
// unpacked from its container, and carries the eexec decryption state.
#pragma once

#include "ps_item.h"

// The in-memory image a file item reads.
struct PS_Input_Stream {
    unsigned char *Data; // Size bytes, owned
    int32_t Size;
    int32_t Position;    // next byte to read
    Boolean Good;        // false once a read went past the end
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

// Discards the stream and its image; the record stays until the item goes.
// "ioerror" for a null item.
PS_Item *PS_Close_File_Item(PS_Environment *Environment, PS_Item *File_Item);
