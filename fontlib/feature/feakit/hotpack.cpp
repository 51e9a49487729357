// Table graphs of the kit's writers (hotpack.h).
#include "hotpack.h"

#include <algorithm>

namespace hot {

// Looks the node up by a key of its bytes and links, so a second equal node gets the first one's
// id. Children are added before their parents; as equal children already have one id, equal
// parents get equal keys too.
int Pack::add(Builder &&b)
{
    std::string key = b.n.d;
    key.push_back('\0');
    // The offsets in the bytes are still zero, so nodes that differ only in their children are
    // told apart by the links alone.
    for (const PackLink &l : b.n.links) {
        put32(key, l.pos);
        put32(key, (uint32_t)l.child);
        key.push_back((char)l.width);
    }
    auto it = dedup_.find(key);
    if (it != dedup_.end())
        return it->second;
    const int id = (int)nodes_.size();
    nodes_.push_back(std::move(b.n));
    dedup_.emplace(std::move(key), id);
    return id;
}

int Pack::addApart(Builder &&b)
{
    const int id = (int)nodes_.size();
    nodes_.push_back(std::move(b.n));
    return id;
}

int Pack::addShared(Builder &&b)
{
    // Read before add() moves the links away.
    const bool leaf = b.n.links.empty();
    const int id = add(std::move(b));
    if (leaf)
        nodes_[(size_t)id].shared = true;
    return id;
}

bool Pack::write(int root, std::string *out, std::vector<PackRef> *refs) const
{
    out->clear();
    if (refs)
        refs->clear();
    if (root < 0)
        return true;
    // Whether a link's child is left out of this layout.
    auto apart = [&](int child) { return refs && nodes_[(size_t)child].shared; };
    // The nodes reachable from root and how many parents point to each.
    std::vector<int> parents(nodes_.size(), 0);
    std::vector<char> seen(nodes_.size(), 0);
    std::vector<int> stack{root};
    seen[root] = 1;
    while (!stack.empty()) {
        int n = stack.back();
        stack.pop_back();
        for (const PackLink &l : nodes_[n].links) {
            if (l.child < 0 || apart(l.child))
                continue;
            // Counted per link, not per parent: a child linked twice by one node counts 2, and the
            // placing loop below also subtracts once per link.
            ++parents[l.child];
            if (!seen[l.child]) {
                seen[l.child] = 1;
                stack.push_back(l.child);
            }
        }
    }
    // Breadth first, a node once all its parents are placed.
    std::vector<int> order;
    std::vector<uint32_t> at(nodes_.size(), 0);
    order.push_back(root);
    uint32_t pos = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        const int n = order[k];
        at[n] = pos;
        pos += (uint32_t)nodes_[n].d.size();
        // A node of 5 bytes at 0 puts the next one at 6; the copying loop pads the same way.
        if (pos & 1)
            ++pos; // keep tables at even offsets
        for (const PackLink &l : nodes_[n].links)
            if (l.child >= 0 && !apart(l.child) && --parents[l.child] == 0)
                order.push_back(l.child);
    }
    out->reserve(pos);
    for (int n : order) {
        out->append(nodes_[n].d);
        if (out->size() & 1)
            out->push_back('\0');
    }
    for (int n : order)
        for (const PackLink &l : nodes_[n].links) {
            if (l.child < 0)
                continue;
            if (apart(l.child)) {
                refs->push_back(PackRef{at[n] + l.pos, at[n], l.child, l.width});
                continue;
            }
            // Never negative, since a child is placed only after its last parent.
            const uint32_t off = at[l.child] - at[n];
            if (l.width == 2) {
                // On failure out and refs are left half done and must not be used.
                if (off > 0xFFFF)
                    return false;
                set16(*out, at[n] + l.pos, off);
            } else {
                set32(*out, at[n] + l.pos, off);
            }
        }
    return true;
}

} // namespace hot
