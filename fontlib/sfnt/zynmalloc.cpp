/*
 * Allocates, resizes and frees the library's blocks, loads whole files and reads text lines. The
 * blocks come from the C heap, so those from zynmalloc, memresize and fileintobuffer can be
 * released with fifa_void or free. zynmalloc and fileintobuffer print a message on failure, while
 * memresize and zynfgets just return null and leave the report to the caller. No state is kept
 * between calls.
 */
#include "zynmalloc.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lib_input.h"
#include "ttmessage.h"

void *zynmalloc(size_t length)
{
    // calloc may return null for a size of 0, so asking for one byte keeps null as the sign of
    // failure alone.
    size_t n = length ? length : 1;
    void *p = calloc(1, n);
    if (!p)
        ttErrorMessage("<zynmalloc> malloc failed for %d bytes\n", (int)n);
    return p;
}

void fifa_void(void **ptr)
{
    if (ptr && *ptr) {
        free(*ptr);
        *ptr = nullptr;
    }
}

void *memresize(void *ptr, size_t size, size_t offset, int32_t length)
{
    if (size != 0 && !ptr)
        return nullptr;
    if (length > 0) {
        if (offset > size)
            offset = size;
        char *p = static_cast<char *>(realloc(ptr, size + (size_t)length));
        if (!p)
            return nullptr;
        // With size 10, offset 4 and length 3, bytes 4 to 9 move to 7 to 12 and bytes 4 to 6 are
        // then cleared.
        if (offset < size)
            memmove(p + offset + length, p + offset, size - offset);
        memset(p + offset, 0, (size_t)length);
        return p;
    }
    if (length < 0 && offset < size) {
        size_t n = (size_t)(-(int64_t)length);
        if (n > size - offset)
            n = size - offset;
        char *p = static_cast<char *>(ptr);
        size_t after = size - offset - n;
        if (after)
            memmove(p + offset, p + offset + n, after);
        size_t newsize = size - n;
        // realloc with size 0 may free the block, so an emptied one keeps a byte.
        void *q = realloc(p, newsize ? newsize : 1);
        return q;
    }
    if (size == 0) {
        void *q = realloc(ptr, 1);
        if (q)
            *static_cast<char *>(q) = 0;
        return q;
    }
    return ptr;
}

void fileintobuffer(const char *name, char **buf, int32_t *lenbuffer, int32_t *status)
{
    *status = 0;
    // Only a regular file: a FIFO or device would block or never end.
    LIB_Input_Status in;
    int fd = LIB_Input_Open(name, (uint64_t)INT32_MAX - 100, &in);
    if (fd < 0) {
        ttErrorMessage(">>> ERROR: Cannot open %s: %s\n", name ? name : "", in.Reason.c_str());
        *status = in.Error == EFBIG ? 2 : 1;
        return;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_size > INT32_MAX - 100) {
        ttErrorMessage(">>> ERROR: Cannot stat %s\n", name);
        *status = 2;
        close(fd);
        return;
    }
    int32_t size = (int32_t)st.st_size;
    *lenbuffer = size;
    *buf = static_cast<char *>(malloc((size_t)size + 100));
    if (!*buf) {
        ttErrorMessage(">>> ERROR: Cannot malloc for %s\n", name);
        *status = 3;
        close(fd);
        return;
    }
    int32_t offset = 0;
    while (offset < size) {
        int32_t want = size - offset > 4096 ? 4096 : size - offset;
        // read may deliver less than asked, so offset advances by got; a file that ends before
        // size counts as a read error.
        ssize_t got = read(fd, *buf + offset, (size_t)want);
        if (got <= 0) {
            ttErrorMessage(">>> ERROR: read error on key file\n");
            ttErrorMessage(">>> INFO: offset = %d, remain = %d,readsize = %d\n",
                    (int)offset, (int)(size - offset), (int)want);
            free(*buf);
            *buf = nullptr;
            *status = 9;
            close(fd);
            return;
        }
        offset += (int32_t)got;
    }
    close(fd);
}

char *zynfgets(char *string, int n, FILE *stream)
{
    int stored = 0;
    for (;;) {
        // A line longer than n - 1 characters comes back in pieces, the earlier ones without a
        // '\n'.
        if (stored >= n - 1) {
            string[stored] = '\0';
            return string;
        }
        int c = getc(stream);
        if (c == EOF) {
            if (stored == 0)
                return nullptr;
            string[stored] = '\0';
            return string;
        }
        if (c == '\n' || c == '\r') {
            string[stored] = '\n';
            string[stored + 1] = '\0';
            if (c == '\r') {
                int d = getc(stream);
                // A lone '\r' also ends a line, so the byte after it is pushed back for the next
                // call.
                if (d != '\n' && d != EOF && ungetc(d, stream) == EOF)
                    return nullptr;
            }
            return string;
        }
        string[stored++] = (char)c;
    }
}
