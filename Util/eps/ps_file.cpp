// Input files: the record of a file item and its in-memory stream.
#include "ps_file.h"

#include "ps_error.h"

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
