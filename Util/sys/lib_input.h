// Reading a file a user named: every reader of such a file (feature files,
// SVG and EPS outlines, variation sequence lists, character layouts, the
// Unihan database, files taken into the settings) opens it here. Only a
// regular file within the reader's size limit is read: a folder, a FIFO, a
// device or a socket is refused at once with its reason, before a byte is
// read (a FIFO without a writer or /dev/zero would block or never end), and
// so is a file above the limit. The file is opened without blocking and
// checked on the descriptor it is read through, so that a name changed
// between the check and the open cannot bring a FIFO in.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The system calls of the check, replaceable by tests (a file its user may
// not read or a folder that takes no file, faked where the tests run as
// root); a null member is the system's own. Each returns as the system call
// does, errno set.
struct LIB_Input_Hooks {
    int (*Open)(const char *Path, int Flags);  // open
    int (*Access)(const char *Path, int Mode); // access
};
// Sets the hooks; returns the ones they replace.
LIB_Input_Hooks LIB_Input_Set_Hooks(const LIB_Input_Hooks &Hooks);

// What the check found. Error is an errno value (ENOENT for a missing
// file, EISDIR for a folder, EINVAL for a FIFO, device or socket, EFBIG for a
// file above the limit, the system's own for the rest), 0 when the file can
// be read; Reason the text for a message ("it is a FIFO (named pipe), not a
// regular file"); Size the file's size when it was found.
struct LIB_Input_Status {
    int Error = 0;
    std::string Reason;
    uint64_t Size = 0;
};

// No limit beyond the readers' own (what fits in memory is their concern).
constexpr uint64_t LIB_INPUT_NO_LIMIT = UINT64_MAX;

// Checks the path without opening it: true when it names a regular file
// of at most Limit bytes. Status (may be null) takes the reason otherwise.
bool LIB_Input_Check(const char *Path, uint64_t Limit, LIB_Input_Status *Status);

// Opens the file for reading (descriptor with close-on-exec, blocking mode
// restored) after the check on its descriptor; -1 with Status filled (and
// errno set to Status->Error) when refused.
int LIB_Input_Open(const char *Path, uint64_t Limit, LIB_Input_Status *Status);

// The same as a stream ("r" or "rb"); null when refused.
FILE *LIB_Input_Fopen(const char *Path, uint64_t Limit, LIB_Input_Status *Status, const char *Mode = "rb");

// Reads the whole file into Bytes; a file that grows beyond the limit while
// it is read is refused too (EFBIG). False with Status filled, Bytes empty.
bool LIB_Input_Read(const char *Path, uint64_t Limit, std::string &Bytes, LIB_Input_Status *Status);

// Whether a file can be written where it is as the settings store and the
// beside-file writer write: a new file made in its folder and renamed over
// it, so the folder must take files (write and search access). A folder
// that does not exist yet counts as writable (it is made on the first
// save). False with Status (may be null) filled: the system's reason.
bool LIB_Input_Writable(const char *Path, LIB_Input_Status *Status);

// "file \"<path>\" not read: <reason>".
std::string LIB_Input_Failure(const char *Path, const LIB_Input_Status &Status);
