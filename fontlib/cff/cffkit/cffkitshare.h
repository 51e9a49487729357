// Callback records shared by the CFF kit's reader (cfr) and writer (cfw):
// memory management and byte streams supplied by the client.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

// Memory: manage(cb, ptr, size): size 0 frees ptr and returns null; with a
// pointer it resizes; otherwise it allocates (zero-filled). Null on failure.
struct ctlMemoryCallbacks {
    void *ctx;
    void *(*manage)(ctlMemoryCallbacks *cb, void *ptr, size_t size);
};

// Stream ids the kit opens.
enum {
    CTL_SRC_STREAM_ID = 5, // source font data (reader)
    CTL_DST_STREAM_ID = 11, // destination table bytes (writer)
    CTL_TMP_STREAM_ID = 12 // scratch stream (writer)
};

// Streams: open(cb, id, size) gives an opaque stream or null; seek to an
// absolute position (0 ok, -1 failure); tell; read hands out the next block
// of data through ptr and returns its length (0 at the end or on failure);
// write appends count bytes at the position and returns count (0 on
// failure); status 0 ok, 1 error, 2 end of data; close returns 0 on success.
struct ctlStreamCallbacks {
    void *direct_ctx;
    void *indirect_ctx;
    void *(*open)(ctlStreamCallbacks *cb, int id, size_t size);
    int (*seek)(ctlStreamCallbacks *cb, void *stream, long offset);
    long (*tell)(ctlStreamCallbacks *cb, void *stream);
    size_t (*read)(ctlStreamCallbacks *cb, void *stream, char **ptr);
    size_t (*write)(ctlStreamCallbacks *cb, void *stream, size_t count, const char *ptr);
    int (*status)(ctlStreamCallbacks *cb, void *stream);
    int (*close)(ctlStreamCallbacks *cb, void *stream);
};

// Interface check passed to cfrNew/cfwNew: the kit compares it with the
// version it was built with.
#define CFR_CHECK_ARGS 0x0103
#define CFW_CHECK_ARGS 0x0103

// A block of at least *cap bytes that free() releases; null when out of
// memory. A block of 2 MB or more is 2 MB aligned, its size rounded up to
// whole 2 MB (*cap gives the size had) and asked to be backed by huge pages
// where the system offers them: a CJK font's tables are over 15 MB and its
// glyph lists megabytes, and touching fresh memory page by page costs far
// more than filling it.
void *ctlLargeAlloc(size_t *cap);

// Allocator of std::vector over ctlLargeAlloc, for the lists that hold
// something for each of up to 65,535 glyphs.
template <class T>
struct ctlLargeAllocator {
    using value_type = T;
    ctlLargeAllocator() = default;
    template <class U>
    ctlLargeAllocator(const ctlLargeAllocator<U> &) {}
    T *allocate(size_t n)
    {
        size_t bytes = n * sizeof(T);
        if (n > (size_t)-1 / sizeof(T))
            throw std::bad_alloc();
        void *p = ctlLargeAlloc(&bytes);
        if (!p)
            throw std::bad_alloc();
        return static_cast<T *>(p);
    }
    void deallocate(T *p, size_t) { std::free(p); }
    template <class U>
    bool operator==(const ctlLargeAllocator<U> &) const { return true; }
    template <class U>
    bool operator!=(const ctlLargeAllocator<U> &) const { return false; }
};
