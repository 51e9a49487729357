// Whole-file writing beside the target (lib_save.h).
#include "lib_save.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

// When the running program started (near enough: when this file's
// statics were made, before main). A temporary file of a save older than
// that was left by an earlier run that ended during its save.
timespec Now()
{
    timespec T{};
    clock_gettime(CLOCK_REALTIME, &T);
    return T;
}
const timespec Program_Start = Now();

LIB_Save_Hooks Hooks = {nullptr, nullptr, nullptr, nullptr, nullptr};

int Make_Temp(char *Template)
{
    return Hooks.Make_Temp ? Hooks.Make_Temp(Template) : mkostemp(Template, O_CLOEXEC);
}

char *Make_Folder(char *Template)
{
    return Hooks.Make_Folder ? Hooks.Make_Folder(Template) : mkdtemp(Template);
}

ssize_t Write_Fd(int Fd, const void *Bytes, size_t Count)
{
    return Hooks.Write ? Hooks.Write(Fd, Bytes, Count) : write(Fd, Bytes, Count);
}

int Sync_Fd(int Fd)
{
    return Hooks.Sync ? Hooks.Sync(Fd) : fsync(Fd);
}

int Rename(int Dir_Fd, const char *From, const char *To)
{
    return Hooks.Rename ? Hooks.Rename(Dir_Fd, From, To) : renameat(Dir_Fd, From, Dir_Fd, To);
}

// A rename that fails when the name is taken: renameat2 where the file
// system has it, else a hard link and the removal of the old name.
int Rename_No_Replace(int Dir_Fd, const char *From, const char *To)
{
    if (Hooks.Rename) {
        if (faccessat(Dir_Fd, To, F_OK, 0) == 0) {
            errno = EEXIST;
            return -1;
        }
        return Hooks.Rename(Dir_Fd, From, To);
    }
    if (renameat2(Dir_Fd, From, Dir_Fd, To, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    if (linkat(Dir_Fd, From, Dir_Fd, To, 0) != 0)
        return -1;
    unlinkat(Dir_Fd, From, 0);
    return 0;
}

// The folder of a file, held open for the renames in it.
int Open_Folder_Of(const std::string &Name)
{
    const size_t Slash = Name.rfind('/');
    const std::string Folder =
        Slash == std::string::npos ? std::string(".") : Slash == 0 ? std::string("/") : Name.substr(0, Slash);
    return open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

mode_t New_File_Mode()
{
    const mode_t Mask = umask(0);
    umask(Mask);
    return 0666 & ~Mask;
}

// The file a save replaces: a symbolic link is followed, so that the link
// stays and the file it names gets the new contents.
std::string Real_Name(const std::string &Target)
{
    char *Real = realpath(Target.c_str(), nullptr);
    std::string Name = Real ? std::string(Real) : Target;
    std::free(Real);
    return Name;
}

// Folder part ("" for a bare name, else ending in "/") and file part.
void Split(const std::string &Name, std::string &Folder, std::string &Base)
{
    const size_t Slash = Name.rfind('/');
    Folder = Slash == std::string::npos ? std::string() : Name.substr(0, Slash + 1);
    Base = Slash == std::string::npos ? Name : Name.substr(Slash + 1);
}

// The writers' mark in their temporary names: a name a user would not
// give a file, so that only what a writer made is ever taken for a
// leftover (".font.otf.Backup" stays the user's).
const char Temp_Mark[] = ".velmo-";

// ".<base>.velmo-XXXXXX" beside the file, the base cut so that the name fits.
std::string Temp_Template(const std::string &Real)
{
    std::string Folder, Base;
    Split(Real, Folder, Base);
    if (Base.size() > 200)
        Base.resize(200);
    return Folder + "." + Base + Temp_Mark + "XXXXXX";
}

std::string Base_Of(const std::string &Name)
{
    std::string Folder, Base;
    Split(Name, Folder, Base);
    return Base;
}

// Whether the six characters at Tail can be what mkstemp and mkdtemp put
// in place of the X's: letters and digits.
bool Random_Tail(const char *Tail)
{
    for (int I = 0; I < 6; ++I) {
        const char C = Tail[I];
        if (!((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9')))
            return false;
    }
    return true;
}

// Whether Name is one the writers make for a file of base Base:
// Temp_Template's ".<base>.velmo-" and the six characters of Random_Tail.
bool Is_Temp_Name_Of(const std::string &Name, const std::string &Base)
{
    const std::string Stem = Temp_Template(Base);
    return Name.size() == Stem.size() && Name.compare(0, Stem.size() - 6, Stem, 0, Stem.size() - 6) == 0 &&
           Random_Tail(Name.c_str() + Name.size() - 6);
}

bool Older_Than_Program(const struct stat &St)
{
    return St.st_mtim.tv_sec < Program_Start.tv_sec ||
           (St.st_mtim.tv_sec == Program_Start.tv_sec && St.st_mtim.tv_nsec < Program_Start.tv_nsec);
}

// A leftover: this user's regular file or folder, older than the program.
bool Stale(int Dir_Fd, const std::string &Name, struct stat &St)
{
    return fstatat(Dir_Fd, Name.c_str(), &St, AT_SYMLINK_NOFOLLOW) == 0 && St.st_uid == geteuid() &&
           (S_ISREG(St.st_mode) || S_ISDIR(St.st_mode)) && Older_Than_Program(St);
}

// The leftovers of the folders saved into in this run, by folder: anything
// older than the program was there when the first save into the folder
// listed it, so that each folder is listed once (a batch of thousands of
// files into one folder lists it once, not at every file).
struct Folder_Leftovers {
    dev_t Dev;
    ino_t Ino;
    std::vector<std::string> Names;
};
std::vector<Folder_Leftovers> Listed;

std::vector<std::string> &Leftovers_Of(int Dir_Fd)
{
    struct stat Dir;
    if (fstat(Dir_Fd, &Dir) != 0) {
        static std::vector<std::string> None;
        None.clear();
        return None;
    }
    for (Folder_Leftovers &F : Listed)
        if (F.Dev == Dir.st_dev && F.Ino == Dir.st_ino)
            return F.Names;
    Listed.push_back({Dir.st_dev, Dir.st_ino, {}});
    std::vector<std::string> &Names = Listed.back().Names;
    const int Fd = openat(Dir_Fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *D = Fd >= 0 ? fdopendir(Fd) : nullptr;
    if (!D) {
        if (Fd >= 0)
            close(Fd);
        return Names;
    }
    while (const dirent *E = readdir(D)) {
        const size_t N = std::strlen(E->d_name);
        struct stat St;
        // ".<base>.velmo-" and six characters.
        const size_t Mark = sizeof Temp_Mark - 1;
        if (N >= Mark + 8 && E->d_name[0] == '.' && std::strncmp(E->d_name + N - 6 - Mark, Temp_Mark, Mark) == 0 &&
            Random_Tail(E->d_name + N - 6) &&
            Stale(Dir_Fd, E->d_name, St))
            Names.push_back(E->d_name);
    }
    closedir(D);
    return Names;
}

// Removes what a save of the file Base that ended before its commit (the
// program killed, the machine down) left in the folder: the writers' own
// temporary files of that base, and their private folders with the file
// in them, when they are this user's and older than the running program.
// A newer one may be another program's save in progress; anything else
// (a link, a folder holding more than one file or anything but a stale
// file, another user's file, another name) stays.
void Remove_Stale(int Dir_Fd, const std::string &Base)
{
    std::vector<std::string> &Names = Leftovers_Of(Dir_Fd);
    for (size_t K = 0; K < Names.size();) {
        const std::string Name = Names[K];
        if (!Is_Temp_Name_Of(Name, Base)) {
            ++K;
            continue;
        }
        Names.erase(Names.begin() + long(K));
        struct stat St;
        if (!Stale(Dir_Fd, Name, St))
            continue;
        if (S_ISREG(St.st_mode)) {
            unlinkat(Dir_Fd, Name.c_str(), 0);
            continue;
        }
        // The folder writer's private folder holds one file at most: a
        // folder of that name holding more (a user's), or a file that is
        // not a stale regular one (a save going on into it), stays whole.
        const int Sub = openat(Dir_Fd, Name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        DIR *S = Sub >= 0 ? fdopendir(Sub) : nullptr;
        if (!S) {
            if (Sub >= 0)
                close(Sub);
            continue;
        }
        std::string File;
        int Count = 0;
        bool Leftover = true;
        while (const dirent *E = readdir(S)) {
            if (std::strcmp(E->d_name, ".") == 0 || std::strcmp(E->d_name, "..") == 0)
                continue;
            struct stat In;
            File = E->d_name;
            Leftover = Leftover && ++Count == 1 && Stale(Sub, File, In) && S_ISREG(In.st_mode);
        }
        if (Leftover && Count == 1)
            Leftover = unlinkat(Sub, File.c_str(), 0) == 0;
        closedir(S);
        if (Leftover)
            unlinkat(Dir_Fd, Name.c_str(), AT_REMOVEDIR);
    }
}

// Syncs a folder after a rename in it. A file system that cannot sync
// folders says so; the rename itself succeeded, so the result is not a
// failure of the save.
void Sync_Folder(int Dir_Fd)
{
    (void)Sync_Fd(Dir_Fd);
}

// The target checked before anything is made: a folder or a special file is
// never replaced. True when it may be written; Mode is the new file's.
bool Check_Target(const std::string &Real, mode_t &Mode, int &Error, const char *&Reason)
{
    struct stat St;
    if (stat(Real.c_str(), &St) != 0) {
        if (errno != ENOENT) {
            Error = errno;
            return false;
        }
        Mode = New_File_Mode();
        return true;
    }
    if (S_ISDIR(St.st_mode)) {
        Error = EISDIR;
        return false;
    }
    if (!S_ISREG(St.st_mode)) {
        Error = EINVAL;
        Reason = "not a regular file";
        return false;
    }
    Mode = St.st_mode & 07777;
    return true;
}

ssize_t Cookie_Read(void *Cookie, char *Bytes, size_t Count)
{
    return static_cast<LIB_Save_File *>(Cookie)->Read_Bytes(Bytes, Count);
}

ssize_t Cookie_Write(void *Cookie, const char *Bytes, size_t Count)
{
    return static_cast<LIB_Save_File *>(Cookie)->Write_Bytes(Bytes, Count);
}

int Cookie_Seek(void *Cookie, off64_t *Offset, int Whence)
{
    off_t At = static_cast<off_t>(*Offset);
    const int Result = static_cast<LIB_Save_File *>(Cookie)->Seek(&At, Whence);
    *Offset = At;
    return Result;
}

// The descriptor stays open: the writer closes it (or hands it on).
int Cookie_Close(void *)
{
    return 0;
}

} // namespace

LIB_Save_Hooks LIB_Save_Set_Hooks(const LIB_Save_Hooks &New_Hooks)
{
    const LIB_Save_Hooks Old = Hooks;
    Hooks = New_Hooks;
    return Old;
}

// ---------------------------------------------------------------- the target

LIB_Save_Target::LIB_Save_Target(const std::string &Target) : Target_Name(Target) {}

LIB_Save_Target::~LIB_Save_Target()
{
    Close_Folder();
}

void LIB_Save_Target::Close_Folder()
{
    if (Dir_Fd >= 0)
        close(Dir_Fd);
    Dir_Fd = -1;
}

void LIB_Save_Target::Set_Error(int Error, const char *Reason)
{
    if (!Reason_Text.empty())
        return;
    Error_Number = Error;
    Reason_Text = Reason ? Reason : Error ? std::strerror(Error) : "write error";
}

std::string LIB_Save_Target::Failure() const
{
    return "file \"" + Target_Name + "\" not written: " + (Reason_Text.empty() ? "write error" : Reason_Text);
}

bool LIB_Save_Target::Check(mode_t &Mode)
{
    int Error = 0;
    const char *Reason = nullptr;
    if (Check_Target(Real_Target, Mode, Error, Reason))
        return true;
    Set_Error(Error, Reason);
    return false;
}

bool LIB_Save_Target::Prepare(mode_t &Mode)
{
    if (Target_Name.empty()) {
        Set_Error(ENOENT);
        return false;
    }
    Real_Target = Real_Name(Target_Name);
    Target_Base = Base_Of(Real_Target);
    if (!Check(Mode))
        return false;
    if (Dir_Fd < 0) {
        if ((Dir_Fd = Open_Folder_Of(Real_Target)) < 0) {
            Set_Error(errno);
            return false;
        }
        Remove_Stale(Dir_Fd, Target_Base);
    }
    return true;
}

// ---------------------------------------------------------------- the stream

LIB_Save_File::LIB_Save_File(const std::string &Target) : LIB_Save_Target(Target) {}

LIB_Save_File::~LIB_Save_File()
{
    Cancel();
}

bool LIB_Save_File::Open()
{
    if (Stream)
        return true;
    mode_t Mode = 0;
    if (!Prepare(Mode))
        return false;
    std::string Name = Temp_Template(Real_Target);
    Fd = Make_Temp(&Name[0]);
    if (Fd < 0) {
        Set_Error(errno);
        Cancel();
        return false;
    }
    Temp = Name;
    Temp_Base = Base_Of(Name);
    if (fchmod(Fd, Mode) != 0) {
        Set_Error(errno);
        Cancel();
        return false;
    }
    const cookie_io_functions_t Functions = {Cookie_Read, Cookie_Write, Cookie_Seek, Cookie_Close};
    Stream = fopencookie(this, "w+", Functions);
    if (!Stream) {
        Set_Error(errno ? errno : ENOMEM);
        Cancel();
        return false;
    }
    // Fonts run to megabytes: fewer, larger writes.
    setvbuf(Stream, nullptr, _IOFBF, 1 << 16);
    return true;
}

ssize_t LIB_Save_File::Write_Bytes(const char *Bytes, size_t Count)
{
    size_t Done = 0;
    while (Done < Count) {
        const ssize_t N = Write_Fd(Fd, Bytes + Done, Count - Done);
        if (N < 0 && errno == EINTR)
            continue;
        if (N <= 0) {
            // A write that takes nothing and says nothing: the disk is full.
            Set_Error(N < 0 ? errno : ENOSPC);
            break;
        }
        Done += static_cast<size_t>(N);
    }
    return static_cast<ssize_t>(Done);
}

ssize_t LIB_Save_File::Read_Bytes(char *Bytes, size_t Count)
{
    for (;;) {
        const ssize_t N = read(Fd, Bytes, Count);
        if (N >= 0 || errno != EINTR)
            return N;
    }
}

int LIB_Save_File::Seek(off_t *Offset, int Whence)
{
    const off_t At = lseek(Fd, *Offset, Whence);
    if (At < 0)
        return -1;
    *Offset = At;
    return 0;
}

bool LIB_Save_File::Finish(bool Keep_Open)
{
    if (!Stream) {
        Set_Error(EBADF, "not open");
        Cancel();
        return false;
    }
    errno = 0;
    bool Ok = std::fflush(Stream) == 0 && !std::ferror(Stream);
    if (!Ok)
        Set_Error(errno ? errno : EIO);
    std::fclose(Stream); // the cookie's close leaves the descriptor
    Stream = nullptr;
    Ok = Ok && Reason().empty();
    if (Ok && Sync_On_Commit && Sync_Fd(Fd) != 0) {
        Set_Error(errno);
        Ok = false;
    }
    if (Ok && !Keep_Open) {
        const int Closed = close(Fd);
        Fd = -1;
        if (Closed != 0) {
            Set_Error(errno);
            Ok = false;
        }
    }
    if (Ok && (Keep_Existing ? Rename_No_Replace(Dir_Fd, Temp_Base.c_str(), Target_Base.c_str())
                             : Rename(Dir_Fd, Temp_Base.c_str(), Target_Base.c_str())) != 0) {
        Set_Error(errno);
        Ok = false;
    }
    if (!Ok) {
        Cancel();
        return false;
    }
    Temp.clear();
    Temp_Base.clear();
    if (Sync_On_Commit)
        Sync_Folder(Dir_Fd);
    Close_Folder();
    return true;
}

bool LIB_Save_File::Commit()
{
    return Finish(false);
}

FILE *LIB_Save_File::Commit_Keep_Open()
{
    if (!Finish(true))
        return nullptr;
    FILE *Plain = lseek(Fd, 0, SEEK_END) >= 0 ? fdopen(Fd, "r+b") : nullptr;
    if (!Plain) {
        // The file is in place; only the handle is missing.
        Set_Error(errno ? errno : EBADF);
        close(Fd);
    }
    Fd = -1;
    return Plain;
}

void LIB_Save_File::Cancel()
{
    if (Stream)
        std::fclose(Stream);
    Stream = nullptr;
    if (Fd >= 0)
        close(Fd);
    Fd = -1;
    if (!Temp_Base.empty() && Dir_Fd >= 0)
        unlinkat(Dir_Fd, Temp_Base.c_str(), 0);
    Temp.clear();
    Temp_Base.clear();
    Close_Folder();
}

// ---------------------------------------------------------------- the folder

LIB_Save_Folder::LIB_Save_Folder(const std::string &Target) : LIB_Save_Target(Target)
{
    std::string Dir, Base;
    Split(Target, Dir, Base);
    File_Name = Dir + ".velmo-no-folder/" + Base;
}

LIB_Save_Folder::~LIB_Save_Folder()
{
    if (Dir_Fd < 0 || Folder_Base.empty())
        return;
    const int Fd = openat(Dir_Fd, Folder_Base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (DIR *D = Fd >= 0 ? fdopendir(Fd) : nullptr) {
        while (const dirent *E = readdir(D))
            if (std::strcmp(E->d_name, ".") != 0 && std::strcmp(E->d_name, "..") != 0)
                unlinkat(Fd, E->d_name, 0);
        closedir(D);
    } else if (Fd >= 0) {
        close(Fd);
    }
    unlinkat(Dir_Fd, Folder_Base.c_str(), AT_REMOVEDIR);
}

bool LIB_Save_Folder::Open()
{
    if (!Folder.empty())
        return true;
    mode_t Mode = 0;
    if (!Prepare(Mode))
        return false;
    std::string Name = Temp_Template(Real_Target);
    if (!Make_Folder(&Name[0])) {
        Set_Error(errno);
        return false;
    }
    Folder = Name;
    Folder_Base = Base_Of(Name);
    File_Name = Folder + "/" + Base_Of(Target_Name);
    return true;
}

bool LIB_Save_Folder::Inside(std::string &Name)
{
    if (Folder.empty()) {
        Set_Error(EBADF, "not open");
        return false;
    }
    Name = Folder_Base + "/" + Base_Of(Target_Name);
    return true;
}

bool LIB_Save_Folder::Commit()
{
    std::string Name;
    mode_t Mode = 0;
    if (!Inside(Name) || !Check(Mode))
        return false;
    const int Fd = openat(Dir_Fd, Name.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) {
        Set_Error(errno);
        return false;
    }
    bool Ok = fchmod(Fd, Mode) == 0 && (!Sync_On_Commit || Sync_Fd(Fd) == 0);
    if (!Ok)
        Set_Error(errno);
    close(Fd);
    if (Ok && Rename(Dir_Fd, Name.c_str(), Target_Base.c_str()) != 0) {
        Set_Error(errno);
        Ok = false;
    }
    if (Ok && Sync_On_Commit)
        Sync_Folder(Dir_Fd);
    return Ok;
}

bool LIB_Save_Folder::Keep_Partial(std::string &Kept)
{
    Kept.clear();
    std::string Name;
    if (!Inside(Name))
        return false;
    std::string Dir, Base;
    Split(Real_Target, Dir, Base);
    const size_t Dot = Base.rfind('.');
    const std::string Extension = Dot == std::string::npos || Dot == 0 ? std::string() : Base.substr(Dot);
    std::string Stem = Base.substr(0, Base.size() - Extension.size());
    if (Stem.size() > 200)
        Stem.resize(200);
    std::string Place = Dir + Stem + "-partial-XXXXXX" + Extension;
    const int Made = mkstemps(&Place[0], static_cast<int>(Extension.size()));
    if (Made < 0) {
        Set_Error(errno);
        return false;
    }
    close(Made);
    const int Fd = openat(Dir_Fd, Name.c_str(), O_RDONLY | O_CLOEXEC);
    bool Ok = Fd >= 0 && (!Sync_On_Commit || Sync_Fd(Fd) == 0);
    if (!Ok)
        Set_Error(errno);
    if (Fd >= 0)
        close(Fd);
    // The rename takes the place mkstemps made.
    if (Ok && Rename(Dir_Fd, Name.c_str(), Base_Of(Place).c_str()) != 0) {
        Set_Error(errno);
        Ok = false;
    }
    if (!Ok) {
        unlinkat(Dir_Fd, Base_Of(Place).c_str(), 0);
        return false;
    }
    if (Sync_On_Commit)
        Sync_Folder(Dir_Fd);
    Kept = Place;
    return true;
}

bool LIB_Save_Sync(const char *Folder)
{
    if (!Folder) {
        errno = EINVAL;
        return false;
    }
    const int Fd = open(Folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd < 0)
        return false;
    // The whole file system (the files' data and names), then the folder.
    bool Ok = syncfs(Fd) == 0;
    Ok = Sync_Fd(Fd) == 0 && Ok;
    const int Saved = errno;
    close(Fd);
    errno = Saved;
    return Ok;
}
