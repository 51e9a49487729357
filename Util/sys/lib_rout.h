// File operations on names completed by the file-name rule (util_par.h).
// Status values: 1 success, 0 failure (callers test the lowest bit).
//
// LIB_Spawn runs a program. Nothing in the system calls it, and no
// interpreter operator or import path may reach it: outside text must never
// name a program to run.
#pragma once

#include <cstdint>

#include "varying.h"

// Resultname := Filename completed from Defaultname; 1 when that file can be
// opened for reading.
int32_t LIB_FilePresent(Varying &Resultname, const Varying &Filename, const Varying &Defaultname);
// Removes the completed file; 1 whether or not the removal succeeded.
int32_t LIB_Delete_File(const Varying &Filename, const Varying &Default_Name);
// Renames the file as named (no completion); 1 whether or not it succeeded.
int32_t LIB_Rename_File(const Varying &Filename, const Varying &Newname);
// Copies the completed source to the completed destination in chunks of at
// most 1024 bytes; the copy is written beside the destination and renamed
// over it only when complete and synced (LIB_Save_File, lib_save.h; an
// existing destination keeps its mode). 1 on success, else 0.
int32_t LIB_Copy_File(const Varying &Source_Filename, const Varying &Source_Filename_Default,
                      const Varying &Destination_Filename, const Varying &Destination_Filename_Default);
// Creates a folder with mode 0777 reduced by the file-creation mask; 1 when
// it was created.
int32_t LIB_Create_Dir(const Varying &directory);
// The next file whose full name matches the completed (wildcard) name.
// Context is 0 at the start; the open folder is kept in it until the search
// returns 0 or LIB_Find_File_End ends it.
int32_t LIB_Find_File(const Varying &Filename, Varying &OutputFilename, intptr_t &Context,
                      const Varying &Default_Filename);
int32_t LIB_Find_File_End(intptr_t &Context);
// Runs the words of Command (split at blanks; no shell, no quoting) as a
// program found on the search path (posix_spawnp; a program that is not
// found is reported) and waits for it. Returns its exit status
// (128 + the signal number when a signal ended it); -1 when it could not be
// started, after "COM write Buffer Error : <reason>" on standard error.
int32_t LIB_Spawn(const Varying &Command);
// There are no symbols: Value becomes empty; 1.
int32_t LIB_Get_Symbol(const Varying &Symbol, Varying &Value);
