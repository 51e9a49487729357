// The child table of a tree node: the node's own entry in its parent's
// table (key, parent record, value) and the ordered table of its children,
// with an update transaction that keeps the announced children, drops the
// rest and remembers the announcement order.
#pragma once
#include <cstdio>
#include <list>
#include <map>
#include <vector>

template <class K, class T> class zynnode
{
public:
    explicit zynnode(T v) : value(v) {}
    zynnode(const zynnode &) = delete;
    zynnode &operator=(const zynnode &) = delete;

    ~zynnode()
    {
        if (updating) {
            error(" : update not finished.");
            error(" : destructor called within update.");
            finishupdate(true);
        }
        if (parent && !parent->updating)
            parent->leave(key, this);
        // Destroy the own children: each child sees this record updating and
        // leaves the map alone.
        clearauxiliarydata();
        updating = true;
        finishupdate(true);
    }

    // Enters child under key (inserting or overwriting the pointer).
    void makechild(const K &k, zynnode *child)
    {
        children[k] = child;
        if (child) {
            child->key = k;
            child->parent = this;
        }
    }

    // As makechild, but a different record already under key is destroyed first.
    void setchild(const K &k, zynnode *child)
    {
        auto it = children.find(k);
        if (it != children.end() && it->second) {
            if (it->second == child)
                return;
            zynnode *old = it->second;
            it->second = nullptr;
            delete old;
        }
        makechild(k, child);
    }

    // Announces a child inside a transaction.
    void updatechild(const K &k, zynnode *child)
    {
        if (!updating) {
            error(" : update not prepared.");
            error(" : update child request out of update.");
            return;
        }
        setchild(k, child);
        // A key announced twice keeps its first place in the order.
        if (announced.find(k) != announced.end())
            return;
        announced[k] = int(announced.size());
        unames.push_back(k);
    }

    void finishupdate(bool deleteStale)
    {
        if (!updating) {
            error(" : update not prepared.");
            error(" : finish update request out of update.");
            return;
        }
        std::vector<K> stale;
        for (auto &c : children)
            if (announced.find(c.first) == announced.end())
                stale.push_back(c.first);
        for (const K &k : stale) {
            auto it = children.find(k);
            zynnode *r = it->second;
            children.erase(it);
            if (deleteStale)
                delete r;
        }
        updating = false;
    }

    bool updateok(bool expected)
    {
        if (updating == expected)
            return true;
        error(updating ? " : update not finished." : " : update not prepared.");
        return false;
    }

    void clearauxiliarydata()
    {
        unames.clear();
        announced.clear();
    }

    // Starts a transaction; false (with the diagnostic pair) when one is open.
    bool prepareupdate()
    {
        if (updating) {
            error(" : update not finished.");
            error(" : prepare update request within update.");
            return false;
        }
        clearauxiliarydata();
        updating = true;
        return true;
    }

    // Child records in listing order: the order of the last transaction, or
    // key order when there is none. Entries without record are skipped.
    std::vector<zynnode *> listing() const
    {
        std::vector<zynnode *> out;
        out.reserve(unames.empty() ? children.size() : unames.size());
        if (!unames.empty()) {
            for (const K &k : unames) {
                auto it = children.find(k);
                if (it != children.end() && it->second)
                    out.push_back(it->second);
            }
        } else {
            for (auto &c : children)
                if (c.second)
                    out.push_back(c.second);
        }
        return out;
    }

    zynnode *find(const K &k) const
    {
        auto it = children.find(k);
        return it == children.end() ? nullptr : it->second;
    }

    void error(const char *text) const
    {
        std::fprintf(stderr, "[zynnode error] %.*s%s\n", int(key.size()), key.constData(), text);
        std::fflush(stderr);
    }

    K key;
    zynnode *parent = nullptr;
    T value;
    std::list<K> unames;          // announcement order of the last transaction
    std::map<K, zynnode *> children;
    std::map<K, int> announced;
    bool updating = false;

private:
    // A child record leaves this (not updating) table, keeping the order of the rest.
    void leave(const K &k, zynnode *child)
    {
        auto it = children.find(k);
        if (it == children.end() || it->second != child)
            return;
        children.erase(it);
        if (!unames.empty()) {
            unames.remove(k);
            announced.erase(k);
            int i = 0;
            for (const K &n : unames)
                announced[n] = i++;
        }
    }
};
