// Whole-file writing that never destroys: every file the system writes whole
// (fonts, outline files, metrics, exports, copies) is written as a new file
// beside its target and put in its place by a rename only once it was
// written, flushed and synced. Until then, and whenever anything fails, the
// target stays as it was and the new file is removed; a failure keeps its
// reason (the system's error text) for the message that names the file.
//
// LIB_Save_File is a stream: Open makes the new file with mkstemp in the
// target's folder (mode: the target's, or 0666 less the file-creation mask
// for a new file), File gives its FILE handle, Commit flushes, syncs,
// closes, renames it over the target and syncs the folder. A symbolic link
// as target stays: the file it names gets the new contents.
//
// LIB_Save_Folder serves writers that make their file themselves under a
// name of their own choice (the outline file engine, whose file kind and
// header follow the name): a private folder beside the target (mkdtemp)
// takes the file under the target's name; Commit syncs and renames it over
// the target. Keep_Partial puts a file that holds only part of what was
// asked beside the target under a new name instead, leaving the target.
//
// A save that never reached its commit (the program killed, the machine
// down) leaves its new file or private folder beside the target, named
// ".<target>.velmo-" and six random letters and digits. Open removes those
// of the same target that are the user's own and older than the running
// program (a newer one may be another program's save going on); no other
// name is ever taken for one.
//
// Batches: Set_Sync(false) leaves out the file's and folder's sync on
// commit; the batch ends with one LIB_Save_Sync of the folder its files went
// to. No threads: the file-creation mask is read by setting it back.
#pragma once

#include <cstdio>
#include <string>
#include <sys/types.h>

// The system calls of the writers, replaceable by tests (faked failures:
// a full disk, a folder that refuses the file); a null member is the
// system's own call. Each returns as the system call does, errno set.
struct LIB_Save_Hooks {
    int (*Make_Temp)(char *Template);                        // mkostemp(Template, O_CLOEXEC)
    char *(*Make_Folder)(char *Template);                    // mkdtemp
    ssize_t (*Write)(int Fd, const void *Bytes, size_t Count); // write
    int (*Sync)(int Fd);                                      // fsync
    int (*Rename)(int Dir_Fd, const char *From, const char *To); // renameat in one folder
};
// Sets the hooks; returns the ones they replace.
LIB_Save_Hooks LIB_Save_Set_Hooks(const LIB_Save_Hooks &Hooks);

// What both writers share: the target, its folder (held open from Open on)
// and the first failure.
class LIB_Save_Target
{
public:
    LIB_Save_Target(const LIB_Save_Target &) = delete;
    LIB_Save_Target &operator=(const LIB_Save_Target &) = delete;

    const std::string &Target() const { return Target_Name; }
    // Whether the file and its folder are synced on commit (default true);
    // false for the files of a batch, which ends with LIB_Save_Sync.
    void Set_Sync(bool Sync) { Sync_On_Commit = Sync; }
    // The errno value of the first failure (0 when none, or when it has none).
    int Error() const { return Error_Number; }
    // The reason of the first failure ("No space left on device"), empty
    // while none.
    const std::string &Reason() const { return Reason_Text; }
    // "file \"<target>\" not written: <reason>".
    std::string Failure() const;

protected:
    explicit LIB_Save_Target(const std::string &Target);
    ~LIB_Save_Target();
    // Resolves a symbolic link, checks the target (a folder or a special
    // file is never replaced) and opens its folder; Mode is the new file's.
    bool Prepare(mode_t &Mode);
    // The check again at commit: the target may have changed meanwhile.
    bool Check(mode_t &Mode);
    void Set_Error(int Error, const char *Reason = nullptr);
    void Close_Folder();

    std::string Target_Name;
    std::string Real_Target; // the file replaced (a link followed)
    std::string Target_Base; // its name in its folder
    int Dir_Fd = -1;
    bool Sync_On_Commit = true;

private:
    int Error_Number = 0;
    std::string Reason_Text;
};

class LIB_Save_File : public LIB_Save_Target
{
public:
    explicit LIB_Save_File(const std::string &Target);
    // An uncommitted file is removed; the target stays.
    ~LIB_Save_File();

    // Makes the new file beside the target; false (with the reason) when the
    // folder does not take it or the target is a folder or not a regular
    // file.
    bool Open();
    // The handle to write (and read back) through; null when not open. Its
    // writes go straight to the file descriptor, so that a failed write
    // keeps its reason; it has no file number of its own (fileno is -1).
    FILE *File() const { return Stream; }
    // Commit refuses to replace a file that exists by then (false, "File
    // exists"); the default replaces it.
    void Set_No_Replace(bool No_Replace) { Keep_Existing = No_Replace; }
    // Marks the contents as failed (a writer's own error, errno value or 0
    // for none): Commit then removes the file instead.
    void Fail(int Error, const char *Reason = nullptr) { Set_Error(Error, Reason); }
    // Flushes, syncs and closes the file and renames it over the target,
    // then syncs the folder. False when anything failed: the file is removed
    // and the target is as it was.
    bool Commit();
    // Commit, keeping the stream open: a plain FILE on the file now at the
    // target, positioned at its end, which the caller owns; null on failure.
    FILE *Commit_Keep_Open();
    // Removes the new file; the target stays.
    void Cancel();

    // The file written, beside the target (empty when none).
    const std::string &Temp_Name() const { return Temp; }

    // For the stream's functions.
    ssize_t Write_Bytes(const char *Bytes, size_t Count);
    ssize_t Read_Bytes(char *Bytes, size_t Count);
    int Seek(off_t *Offset, int Whence);

private:
    bool Finish(bool Keep_Open);

    std::string Temp;      // the new file's path
    std::string Temp_Base; // its name in the folder
    FILE *Stream = nullptr;
    int Fd = -1;
    bool Keep_Existing = false;
};

class LIB_Save_Folder : public LIB_Save_Target
{
public:
    explicit LIB_Save_Folder(const std::string &Target);
    // Removes the folder with what it holds; the target stays.
    ~LIB_Save_Folder();

    // Makes the private folder beside the target; false with the reason.
    bool Open();
    // Where the writer makes its file: the folder and the target's own name
    // (before Open, or when it failed, a name in a folder that does not
    // exist, so that a writer given it fails on its own).
    const std::string &Path() const { return File_Name; }
    // Syncs the file at Path, gives it the target's mode (or the mask's for
    // a new target), renames it over the target and syncs the folder; false
    // with the reason (a missing file included), the target as it was.
    bool Commit();
    // A file that holds only part of what was asked: moved beside the
    // target under a new name made by mkstemps from the target's
    // ("font.be" -> "font-partial-Ab12Cd.be"), synced, into Kept; the target
    // as it was. False with the reason when it cannot be kept (Kept empty).
    bool Keep_Partial(std::string &Kept);

private:
    // The file's name relative to the target's folder; false when not open.
    bool Inside(std::string &Name);

    std::string Folder;      // the private folder's path
    std::string Folder_Base; // its name in the target's folder
    std::string File_Name;
};

// Syncs the file system the folder lies on and the folder itself (the end
// of a batch written with Set_Sync(false)); false with errno set.
bool LIB_Save_Sync(const char *Folder);
