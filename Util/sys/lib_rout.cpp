// File operations.
#include "lib_rout.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "lib_save.h"
#include "util_par.h"

// Carries out file and folder operations on Varying names through the C library and POSIX, and
// runs a child program. The presence test, delete, copy and search complete their names with
// Util_Parse first; rename and folder creation take them as given. Copying writes through
// LIB_Save_File, so the destination changes only at its commit. A folder search keeps its open DIR
// in the caller's Context between calls, so the caller must carry that value unchanged from one
// call to the next.
extern char **environ;

namespace {
// The length is passed explicitly because a Varying carries its own; a null body becomes an empty
// string.
std::string Text(const Varying &V) { return V.Body() ? std::string(V.Body(), static_cast<size_t>(V.Length())) : ""; }
} // namespace

int32_t LIB_FilePresent(Varying &Resultname, const Varying &Filename, const Varying &Defaultname)
{
    // Resultname is filled before the test, so the caller gets the completed name even when the
    // result is 0.
    Util_Parse(Resultname, Filename, Defaultname);
    FILE *f = std::fopen(Text(Resultname).c_str(), "r");
    if (!f)
        return 0;
    std::fclose(f);
    return 1;
}

int32_t LIB_Delete_File(const Varying &Filename, const Varying &Default_Name)
{
    Varying name;
    Util_Parse(name, Filename, Default_Name);
    std::remove(Text(name).c_str());
    return 1;
}

int32_t LIB_Rename_File(const Varying &Filename, const Varying &Newname)
{
    std::rename(Text(Filename).c_str(), Text(Newname).c_str());
    return 1;
}

int32_t LIB_Copy_File(const Varying &Source_Filename, const Varying &Source_Filename_Default,
                      const Varying &Destination_Filename, const Varying &Destination_Filename_Default)
{
    Varying source, destination;
    Util_Parse(source, Source_Filename, Source_Filename_Default);
    Util_Parse(destination, Destination_Filename, Destination_Filename_Default);
    FILE *in = std::fopen(Text(source).c_str(), "rb");
    if (!in)
        return 0;
    // The source is already open here, and the output goes to a separate new file, so copying a
    // file onto itself still reads the old contents.
    LIB_Save_File out(Text(destination));
    if (!out.Open()) {
        std::fclose(in);
        return 0;
    }
    // The size is measured up front, so a source that cannot seek fails the copy.
    bool ok = std::fseek(in, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(in) : -1;
    ok = ok && size >= 0 && std::fseek(in, 0, SEEK_SET) == 0;
    char buffer[1024];
    while (ok && size > 0) {
        // A 2500-byte source is read as 1024, 1024 and 452 bytes.
        const size_t chunk = size > static_cast<long>(sizeof buffer) ? sizeof buffer : static_cast<size_t>(size);
        const size_t got = std::fread(buffer, 1, chunk, in);
        // Reading nothing while bytes are still due means an error or a source that shrank;
        // stopping here also keeps the loop from running forever. A short read is fine, since size
        // drops by what was got.
        if (got == 0 || std::fwrite(buffer, 1, got, out.File()) != got)
            ok = false;
        size -= static_cast<long>(got);
    }
    std::fclose(in);
    // Fail records this reason only if there is none yet, so an earlier write error keeps its own
    // text. Any recorded reason makes Commit drop the new file and return false.
    if (!ok)
        out.Fail(0, "read error");
    return out.Commit() ? 1 : 0;
}

int32_t LIB_Create_Dir(const Varying &directory)
{
    // 0777: no set-id or sticky bits on a new folder.
    return mkdir(Text(directory).c_str(), 0777) == 0 ? 1 : 0;
}

int32_t LIB_Find_File(const Varying &Filename, Varying &OutputFilename, intptr_t &Context,
                      const Varying &Default_Filename)
{
    // Both names are worked out again on each call, so a continued search needs the same Filename
    // and Default_Filename as the call that opened the folder.
    Varying pattern, directory;
    Util_Parse(pattern, Filename, Default_Filename);
    Util_Parse_2(directory, pattern, Varying(), Varying(), 4);
    if (Context == 0) {
        DIR *dir = opendir(Text(directory).c_str());
        // A failed opendir leaves Context at 0, so there is nothing to close.
        Context = reinterpret_cast<intptr_t>(dir);
        if (!dir)
            return 0;
    }
    DIR *dir = reinterpret_cast<DIR *>(Context);
    while (const dirent *entry = readdir(dir)) {
        // The entry name is appended with no separator, so directory has to end in its own slash.
        Varying candidate = directory;
        candidate += Varying(entry->d_name);
        if (STR_Match_Wild(candidate, pattern) & 1) {
            OutputFilename = candidate;
            return 1;
        }
    }
    // Ending the search sets Context back to 0; another call would start again from the first
    // entry. A caller that stops before this point must call LIB_Find_File_End itself, or the
    // folder stays open.
    LIB_Find_File_End(Context);
    return 0;
}

int32_t LIB_Find_File_End(intptr_t &Context)
{
    if (Context != 0)
        closedir(reinterpret_cast<DIR *>(Context));
    Context = 0;
    return 1;
}

namespace {
// The program file a command word names: itself when it holds a "/", else
// the first executable of that name on the search path; empty when none.
std::string Find_Program(const std::string &Word)
{
    if (Word.find('/') != std::string::npos)
        return access(Word.c_str(), X_OK) == 0 ? Word : std::string();
    const char *path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    // The test is <= so that an empty last entry counts: "/bin:" gives "/bin" and then "", which
    // is searched as the current folder.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        const std::string file = (dir.empty() ? std::string(".") : dir) + "/" + Word;
        struct stat st;
        // Folders can pass the X_OK test too, hence the check for a regular file.
        if (stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(file.c_str(), X_OK) == 0)
            return file;
        start = end + 1;
    }
    return std::string();
}
} // namespace

int32_t LIB_Spawn(const Varying &Command)
{
    std::vector<std::string> words;
    const std::string text = Text(Command);
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\t')
            ++j;
        // Trailing blanks leave j equal to i, so no empty word is added: " ls  -l " gives "ls" and
        // "-l".
        if (j > i)
            words.push_back(text.substr(i, j - i));
        i = j;
    }
    // Stays EINVAL when Command is empty or all blanks, which is then reported like any failed
    // start.
    int error = EINVAL;
    pid_t pid = -1;
    if (!words.empty()) {
        // The pointers refer into the strings of words, which must not change until the program
        // has been started.
        std::vector<char *> argv;
        for (std::string &w : words)
            argv.push_back(&w[0]);
        argv.push_back(nullptr);
        // The program is looked up first, so that a missing one is reported
        // rather than seen as a child's exit status.
        error = Find_Program(words[0]).empty() ? ENOENT
                                               : posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    }
    if (error != 0) {
        std::fprintf(stderr, "COM write Buffer Error : %s\n", std::strerror(error));
        return -1;
    }
    int status = 0;
    // A signal arriving in this process can interrupt the wait; it is then repeated, so the child
    // is still collected.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // A child ended by signal 9 gives 137, the same value as a child that exits with status 137.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

int32_t LIB_Get_Symbol(const Varying &Symbol, Varying &Value)
{
    (void)Symbol;
    Value.Set_Length(0);
    return 1;
}
