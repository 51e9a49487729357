// Reading a file a user named (lib_input.h).
#include "lib_input.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Both members start null, so calls go to the system until hooks are set. This is one plain global
// without a lock: change it only while no other thread is using these functions.
LIB_Input_Hooks Hooks{};

// Only the open is replaceable here, while stat, fstat and read always reach the system. A faked
// open is therefore reached only for a path that already passed the real stat as a regular file
// within the limit.
int Open_File(const char *Path, int Flags)
{
    return Hooks.Open ? Hooks.Open(Path, Flags) : open(Path, Flags);
}

// Leaves the same code in Status and in errno, so a caller that passes null can still read the
// error. errno is written last because the string assignment may allocate and change it. A success
// sets it to 0.
void Set(LIB_Input_Status *Status, int Error, const std::string &Reason, uint64_t Size = 0)
{
    if (Status) {
        Status->Error = Error;
        Status->Reason = Reason;
        Status->Size = Size;
    }
    errno = Error;
}

// The kind of a file that is not regular, for the reason.
const char *Kind(mode_t Mode)
{
    if (S_ISDIR(Mode))
        return "a folder";
    if (S_ISFIFO(Mode))
        return "a FIFO (named pipe)";
    if (S_ISCHR(Mode))
        return "a character device";
    if (S_ISBLK(Mode))
        return "a block device";
    if (S_ISSOCK(Mode))
        return "a socket";
    return "a special file";
}

// True when St is a regular file within the limit; the reason otherwise.
bool Judge(const struct stat &St, uint64_t Limit, LIB_Input_Status *Status)
{
    if (!S_ISREG(St.st_mode)) {
        Set(Status, S_ISDIR(St.st_mode) ? EISDIR : EINVAL,
            std::string("it is ") + Kind(St.st_mode) + ", not a regular file");
        return false;
    }
    // st_size is signed: a negative value cast directly would become huge, so it counts as 0.
    const uint64_t Size = St.st_size > 0 ? uint64_t(St.st_size) : 0;
    // A file of exactly Limit bytes passes: with a limit of 10, size 10 is accepted and 11 is
    // refused.
    if (Size > Limit) {
        Set(Status, EFBIG,
            "it holds " + std::to_string(Size) + " bytes, more than the limit of " + std::to_string(Limit) +
                " bytes",
            Size);
        return false;
    }
    Set(Status, 0, std::string(), Size);
    return true;
}

} // namespace

LIB_Input_Hooks LIB_Input_Set_Hooks(const LIB_Input_Hooks &New)
{
    const LIB_Input_Hooks Old = Hooks;
    Hooks = New;
    return Old;
}

bool LIB_Input_Check(const char *Path, uint64_t Limit, LIB_Input_Status *Status)
{
    if (!Path || !*Path) {
        Set(Status, ENOENT, std::strerror(ENOENT));
        return false;
    }
    struct stat St;
    // stat follows symbolic links, so a link is judged by the file it leads to.
    if (stat(Path, &St) != 0) {
        const int Error = errno;
        Set(Status, Error, std::strerror(Error));
        return false;
    }
    return Judge(St, Limit, Status);
}

int LIB_Input_Open(const char *Path, uint64_t Limit, LIB_Input_Status *Status)
{
    // The check by name first: it refuses a folder or device with its own
    // words and opens nothing.
    if (!LIB_Input_Check(Path, Limit, Status))
        return -1;
    // Without blocking: should the name have become a FIFO meanwhile, the
    // open returns at once and the check on the descriptor refuses it.
    const int Fd = Open_File(Path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (Fd < 0) {
        const int Error = errno;
        Set(Status, Error, std::strerror(Error));
        return -1;
    }
    struct stat St;
    if (fstat(Fd, &St) != 0) {
        const int Error = errno;
        close(Fd);
        Set(Status, Error, std::strerror(Error));
        return -1;
    }
    if (!Judge(St, Limit, Status)) {
        // Judge has left its code in errno, and close may overwrite it.
        const int Error = errno;
        close(Fd);
        errno = Error;
        return -1;
    }
    const int Flags = fcntl(Fd, F_GETFL);
    if (Flags >= 0)
        fcntl(Fd, F_SETFL, Flags & ~O_NONBLOCK);
    return Fd;
}

FILE *LIB_Input_Fopen(const char *Path, uint64_t Limit, LIB_Input_Status *Status, const char *Mode)
{
    const int Fd = LIB_Input_Open(Path, Limit, Status);
    if (Fd < 0)
        return nullptr;
    // On success the stream owns the descriptor, and fclose closes both. On failure the descriptor
    // still belongs to this function.
    FILE *Stream = fdopen(Fd, Mode && *Mode ? Mode : "rb");
    if (!Stream) {
        const int Error = errno;
        close(Fd);
        Set(Status, Error, std::strerror(Error));
    }
    return Stream;
}

bool LIB_Input_Read(const char *Path, uint64_t Limit, std::string &Bytes, LIB_Input_Status *Status)
{
    Bytes.clear();
    LIB_Input_Status Local;
    // The size found at the open is needed below even when the caller wants no status.
    LIB_Input_Status *S = Status ? Status : &Local;
    const int Fd = LIB_Input_Open(Path, Limit, S);
    if (Fd < 0)
        return false;
    const uint64_t Size = S->Size;
    try {
        // Only a head start: the loop reads until the end of the file, so a file that reports size
        // 0 but has content is still read.
        Bytes.reserve(size_t(Size));
    } catch (...) {
        close(Fd);
        Set(S, ENOMEM, std::strerror(ENOMEM), Size);
        return false;
    }
    char Block[65536];
    for (;;) {
        const ssize_t Got = read(Fd, Block, sizeof Block);
        if (Got < 0 && errno == EINTR)
            continue;
        if (Got < 0) {
            const int Error = errno;
            close(Fd);
            Bytes.clear();
            Set(S, Error, std::strerror(Error), Size);
            return false;
        }
        if (Got == 0)
            break;
        // Bytes never exceeds Limit, so the subtraction cannot wrap, while a sum could with
        // LIB_INPUT_NO_LIMIT. With a limit of 100000 and 65536 bytes held, 34464 more fit and a
        // block of 34465 is refused.
        if (uint64_t(Got) > Limit - Bytes.size()) {
            close(Fd);
            Bytes.clear();
            Set(S, EFBIG, "it grew beyond the limit of " + std::to_string(Limit) + " bytes while it was read",
                Size);
            return false;
        }
        Bytes.append(Block, size_t(Got));
    }
    close(Fd);
    // Replaces the size seen at the open with the count actually read.
    Set(S, 0, std::string(), Bytes.size());
    return true;
}

bool LIB_Input_Writable(const char *Path, LIB_Input_Status *Status)
{
    std::string Folder = Path ? Path : "";
    // "/etc/app.conf" becomes "/etc/.", "app.conf" becomes "./." and "/app.conf" becomes "/.".
    const size_t Slash = Folder.rfind('/');
    // "/." after the folder: a file in its place answers ENOTDIR.
    Folder = (Slash == std::string::npos ? std::string(".") : Folder.substr(0, Slash)) + "/.";
    const int Got = Hooks.Access ? Hooks.Access(Folder.c_str(), W_OK | X_OK) : access(Folder.c_str(), W_OK | X_OK);
    if (Got != 0 && errno != ENOENT) {
        const int Error = errno;
        Set(Status, Error, std::strerror(Error));
        return false;
    }
    // Also clears the ENOENT that an accepted missing folder left in errno.
    Set(Status, 0, std::string());
    return true;
}

std::string LIB_Input_Failure(const char *Path, const LIB_Input_Status &Status)
{
    // Without a reason the text comes from Error, and with Error 0 as well from EIO, so the
    // message never ends in a success text.
    return std::string("file \"") + (Path ? Path : "") + "\" not read: " +
           (Status.Reason.empty() ? std::string(std::strerror(Status.Error ? Status.Error : EIO)) : Status.Reason);
}
