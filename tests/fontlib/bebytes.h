// Small big-endian byte builder for table fixtures.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

namespace velmotest {

struct BE {
    std::string s;
    BE &u8(unsigned v)
    {
        s.push_back((char)(v & 0xFF));
        return *this;
    }
    BE &u16(unsigned v) { return u8(v >> 8).u8(v); }
    BE &u32(uint32_t v) { return u16(v >> 16).u16(v & 0xFFFF); }
    BE &str(const std::string &t)
    {
        s += t;
        return *this;
    }
    BE &zeros(size_t n)
    {
        s.append(n, '\0');
        return *this;
    }
    const uint8_t *data() const { return (const uint8_t *)s.data(); }
    uint32_t size() const { return (uint32_t)s.size(); }
};

// Big-endian 16-bit words as bytes.
inline std::string be16(std::initializer_list<unsigned> words)
{
    BE b;
    for (unsigned w : words)
        b.u16(w);
    return b.s;
}

// Heap copy of exactly the bytes, so that the sanitizer sees a read past them.
struct HeapBytes {
    uint8_t *p;
    uint32_t n;
    explicit HeapBytes(const std::string &b, size_t len = std::string::npos)
    {
        n = (uint32_t)(len == std::string::npos ? b.size() : len);
        p = (uint8_t *)malloc(n ? n : 1);
        memcpy(p, b.data(), n);
    }
    ~HeapBytes() { free(p); }
    HeapBytes(const HeapBytes &) = delete;
    HeapBytes &operator=(const HeapBytes &) = delete;
};

inline std::string bytes(const uint8_t *p, uint32_t n) { return std::string((const char *)p, n); }

} // namespace velmotest
