// Watches of readers over the font directory's table buffers.
#include "ttbytewatch.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

struct Watch {
    const uint8_t *bytes;
    SfntBytesDetach detach;
    void *ctx;
    uint32_t token;
    SfntBytesAdopt adopt;
};

// Few at a time (one per glyph store read in place): a plain list. It is
// never destroyed: fonts released at program exit, after the static objects
// go, still end their watches.
std::vector<Watch> &watches()
{
    static std::vector<Watch> *w = new std::vector<Watch>;
    return *w;
}

uint32_t lastToken = 0;

// The buffers of the open hold; null without one.
std::vector<uint8_t *> *held = nullptr;
bool heldWhole = true;

} // namespace

uint32_t SfntBytesWatch(const uint8_t *bytes, SfntBytesDetach detach, void *ctx, SfntBytesAdopt adopt)
{
    if (!bytes || !detach)
        return 0;
    if (++lastToken == 0)
        lastToken = 1;
    try {
        watches().push_back({bytes, detach, ctx, lastToken, adopt});
    } catch (std::bad_alloc &) {
        return 0;
    }
    return lastToken;
}

void SfntBytesUnwatch(uint32_t token)
{
    if (!token)
        return;
    std::vector<Watch> &w = watches();
    for (size_t i = 0; i < w.size(); ++i)
        if (w[i].token == token) {
            w.erase(w.begin() + (std::ptrdiff_t)i);
            return;
        }
}

void SfntBytesLeaving(const uint8_t *bytes)
{
    if (!bytes)
        return;
    std::vector<Watch> &w = watches();
    // Each watch is taken off the list before its reader is told, so that
    // a reader ending its watch from the callback finds nothing to erase.
    for (size_t i = 0; i < w.size();) {
        if (w[i].bytes != bytes) {
            ++i;
            continue;
        }
        const Watch one = w[i];
        w.erase(w.begin() + (std::ptrdiff_t)i);
        one.detach(one.ctx, bytes);
    }
}

bool SfntBytesHandOver(uint8_t *bytes)
{
    if (!bytes)
        return false;
    std::vector<Watch> &w = watches();
    size_t at = w.size(), count = 0;
    for (size_t i = 0; i < w.size(); ++i)
        if (w[i].bytes == bytes) {
            at = i;
            ++count;
        }
    if (count != 1 || !w[at].adopt)
        return false;
    const Watch one = w[at];
    w.erase(w.begin() + (std::ptrdiff_t)at);
    one.adopt(one.ctx, bytes);
    return true;
}

uint32_t SfntBytesWatches()
{
    return (uint32_t)watches().size();
}

void SfntBytesFree(uint8_t *bytes)
{
    if (!bytes)
        return;
    if (held) {
        if (std::find(held->begin(), held->end(), bytes) != held->end())
            return;
        try {
            held->push_back(bytes);
            return;
        } catch (std::bad_alloc &) {
            // Without room to keep it the buffer goes now: the save that
            // held it can no longer be undone, which its end finds out.
            heldWhole = false;
        }
    }
    // Its single reader may take the block as it is instead of a copy.
    if (SfntBytesHandOver(bytes))
        return;
    SfntBytesLeaving(bytes);
    free(bytes);
}

bool SfntBytesHoldBegin()
{
    if (held)
        return false;
    held = new (std::nothrow) std::vector<uint8_t *>;
    heldWhole = true;
    return held != nullptr;
}

std::vector<uint8_t *> SfntBytesHoldEnd(bool *whole)
{
    if (whole)
        *whole = heldWhole;
    heldWhole = true;
    std::vector<uint8_t *> out;
    if (held) {
        out.swap(*held);
        delete held;
        held = nullptr;
    }
    return out;
}
