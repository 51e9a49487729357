// Table graphs of the kit's writers: a table is a node of bytes with links
// (16- or 32-bit offsets) to the nodes it points to; equal nodes are kept
// once; a graph is laid out with every node after all nodes that point to it,
// so that every offset is forward. A layout whose 16-bit offset would
// overflow fails, and the writer then splits its subtable. Shared nodes
// (coverages and class definitions, which have no links) may be left out of
// a layout: the links to them are then handed back, for the lookup list to
// place one copy for many subtables.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace hot {

struct PackLink {
    uint32_t pos;
    int child;
    int width; // 2 or 4
};

struct PackNode {
    std::string d;
    std::vector<PackLink> links;
    bool shared = false;
};

// A link of a layout to a shared node left out of it: the offset's
// position, the start of the node that holds it (the offset counts from
// there), the shared node and the offset's width (2 or 4).
struct PackRef {
    uint32_t pos, base;
    int node, width;
};

inline void put16(std::string &s, uint32_t v)
{
    s.push_back((char)(v >> 8 & 0xFF));
    s.push_back((char)(v & 0xFF));
}
inline void put32(std::string &s, uint32_t v)
{
    put16(s, v >> 16);
    put16(s, v & 0xFFFF);
}
inline void set16(std::string &s, size_t at, uint32_t v)
{
    s[at] = (char)(v >> 8 & 0xFF);
    s[at + 1] = (char)(v & 0xFF);
}
inline void set32(std::string &s, size_t at, uint32_t v)
{
    set16(s, at, v >> 16);
    set16(s, at + 2, v & 0xFFFF);
}

class Pack {
public:
    // A node under construction: bytes and links at byte positions.
    struct Builder {
        PackNode n;
        void u16(uint32_t v) { put16(n.d, v); }
        void u32(uint32_t v) { put32(n.d, v); }
        void off16(int child)
        {
            n.links.push_back(PackLink{(uint32_t)n.d.size(), child, 2});
            put16(n.d, 0);
        }
        void off32(int child)
        {
            n.links.push_back(PackLink{(uint32_t)n.d.size(), child, 4});
            put32(n.d, 0);
        }
        size_t size() const { return n.d.size(); }
    };
    // Adds a node (a child of -1 is a null offset); equal nodes share one id.
    int add(Builder &&b);
    // Adds a node that no other node shares, equal or not.
    int addApart(Builder &&b);
    // Adds a node without links that a layout may leave out (refs of write).
    int addShared(Builder &&b);
    // Lays out the graph of root; false when a 16-bit offset overflows.
    // With refs, the shared nodes are left out and the links to them listed
    // there in layout order (their offsets left zero).
    bool write(int root, std::string *out, std::vector<PackRef> *refs = nullptr) const;
    const std::string &bytes(int node) const { return nodes_[(size_t)node].d; }
    size_t nodeCount() const { return nodes_.size(); }

private:
    std::vector<PackNode> nodes_;
    std::unordered_map<std::string, int> dedup_;
};

} // namespace hot
