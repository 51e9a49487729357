// Memory and line-reading primitives of the font library.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

// Zero-filled block of length bytes (1 byte for 0); null when out of memory.
void *zynmalloc(size_t length);

// Releases the block a pointer variable holds and clears the variable.
template <typename T> inline void fifa(T **ptr);
void fifa_void(void **ptr);

// Inserts length zero bytes at offset (length > 0) or removes -length bytes
// there (length < 0). Returns the (possibly moved) block, or null when it
// cannot be resized; the old block then still belongs to the caller.
void *memresize(void *ptr, size_t size, size_t offset, int32_t length);

// Reads a whole file into a new buffer of size + 100 bytes.
// status: 0 ok, 1 open, 2 stat, 3 malloc, 9 read error.
void fileintobuffer(const char *name, char **buf, int32_t *lenbuffer, int32_t *status);

// Reads one line, ending it with a single '\n' whatever line end the file used.
char *zynfgets(char *string, int n, FILE *stream);

template <typename T> inline void fifa(T **ptr)
{
    fifa_void(reinterpret_cast<void **>(ptr));
}
