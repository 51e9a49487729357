// The per-glyph snapshot history of the glyph editor: for every key (the
// glyph number) a sequence of clipboards, the last one the most recent, and
// one spare clipboard that receives a removed snapshot and stands in for a
// glyph without history. The editor holds two of them, undo and redo.
#pragma once
#include <QList>
#include <QMap>
#include <utility>

#include "qzynclipboard.h"

template <class K> class QZYNUndoStack
{
public:
    QZYNUndoStack() = default;
    QZYNUndoStack(const QZYNUndoStack &) = delete;
    QZYNUndoStack &operator=(const QZYNUndoStack &) = delete;

    // Appends a new empty snapshot for the key (its sequence made when
    // missing) for the caller to fill. The reference holds until the next
    // change of this key's sequence.
    QZYNClipboard &push(const K &key)
    {
        QList<QZYNClipboard> &list = m_entries[key];
        list.append(QZYNClipboard());
        return list.last();
    }

    // The most recent snapshot of the key; for a key without snapshots the
    // spare clipboard, emptied first.
    QZYNClipboard &top(const K &key)
    {
        auto it = m_entries.find(key);
        if (it == m_entries.end() || it->isEmpty()) {
            clearSpare();
            return m_spare;
        }
        return it->last();
    }

    // Takes the most recent snapshot of the key out of its sequence into the
    // spare clipboard (names, blocks and text); empties the spare clipboard
    // when the key has none.
    void pop(const K &key)
    {
        auto it = m_entries.find(key);
        if (it == m_entries.end() || it->isEmpty()) {
            clearSpare();
            return;
        }
        m_spare = std::move(it->last());
        it->removeLast();
    }

    // Takes back the snapshot just appended for the key (one that could not
    // be filled): it leaves the sequence without touching the spare
    // clipboard, and a sequence left empty leaves the map.
    void drop(const K &key)
    {
        auto it = m_entries.find(key);
        if (it == m_entries.end())
            return;
        if (!it->isEmpty())
            it->removeLast();
        if (it->isEmpty())
            m_entries.erase(it);
    }

    // Forgets every snapshot of the key.
    void remove(const K &key) { m_entries.remove(key); }
    void clear()
    {
        m_entries.clear();
        clearSpare();
    }

    // Number of snapshots of the key, and whether it has one.
    int count(const K &key) const
    {
        auto it = m_entries.constFind(key);
        return it == m_entries.constEnd() ? 0 : it->size();
    }
    bool hasSnapshot(const K &key) const { return count(key) > 0; }
    // A snapshot holds data when it has at least one block.
    static bool holdsData(const QZYNClipboard &snapshot) { return snapshot.count() > 0; }

    // The keys with a map entry, ascending (an entry may have been emptied by
    // pop; count() tells).
    QList<K> keys() const { return m_entries.keys(); }
    // The nearest key above (or, backward, below) key with a map entry,
    // emptied or not; false when there is none.
    bool nextKey(const K &key, bool backward, K *next) const
    {
        auto it = m_entries.upperBound(key);
        if (backward) {
            it = m_entries.lowerBound(key);
            if (it == m_entries.constBegin())
                return false;
            --it;
        } else if (it == m_entries.constEnd()) {
            return false;
        }
        if (next)
            *next = it.key();
        return true;
    }
    const QMap<K, QList<QZYNClipboard>> &entries() const { return m_entries; }
    const QZYNClipboard &spare() const { return m_spare; }

private:
    void clearSpare() { m_spare.empty(); }

    QMap<K, QList<QZYNClipboard>> m_entries;
    QZYNClipboard m_spare;
};
