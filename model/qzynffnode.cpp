/*
 * Implements a tree of named nodes in which each step of a path is looked up in a parent's entry
 * record. Children are built on demand: a prepare and finish pair brackets an update, and children
 * not announced in between are deleted. A list node shows one element at a time through the same
 * field nodes, so loading another index first writes the present one back. Paths are cached per
 * node and must be invalidated downwards whenever an index or a set of children changes. Path
 * lookup drives both, building nodes and loading list elements as it walks.
 */
#include "qzynffnode.h"

#include <QMetaObject>
#include <cstdlib>
#include <cstring>

#include "qzynapplication.h"
#include "qzynfffile.h"
#include "qzynffvalue.h"

unsigned findNode_count = 0;
unsigned checkpath_count = 0;
unsigned validate_count = 0;
// After three nodes are made and one is deleted, these three counters read 3, 2 and 3: created in
// total, alive now, and the highest number alive at once.
int new_node_count = 0;
int node_count = 0;
int max_node_count = 0;

const char *const QZYNff::FFName = "ZYNFFL";
QZYNffNodeDictionary *QZYNff::NodeDict = nullptr;
bool QZYNff::FastDisplayMode = false;

// qobject_cast accepts null and then gives null, so the three tests answer false for a null node.
bool QZYNff::isNodeFile(const QZYNffNode *node)
{
    return qobject_cast<const QZYNffFile *>(node) != nullptr;
}

bool QZYNff::isNodeList(const QZYNffNode *node)
{
    return qobject_cast<const QZYNffList *>(node) != nullptr;
}

bool QZYNff::isNodeValue(const QZYNffNode *node)
{
    return qobject_cast<const QZYNffValue *>(node) != nullptr;
}

void QZYNff::printNodeCounters(FILE *stream)
{
    std::fprintf(stream,
                 "*** total of findNode() calls = %u ***\n*** total of checkpath() calls = %u ***\n"
                 "*** total of validate() calls = %u ***\n*** total of new nodes = %d\n"
                 "*** total of nodes left = %d ***\n*** max number of nodes = %d ***\n",
                 findNode_count, checkpath_count, validate_count, new_node_count, node_count, max_node_count);
}

// ---------------------------------------------------------------- node

QZYNffNode::QZYNffNode(QZYNffNode *parent, const char *name, int access)
    : m_parent(parent), m_owner(parent ? parent->m_owner : nullptr), m_access(access)
{
    // A child needs a name and a parent that has a record. Without either it gets no record of its
    // own, so it has an empty name and path and cannot be found by name. A node with no parent
    // gets a root record instead.
    if (parent && name && parent->m_entry) {
        const QByteArray key(name);
        Entry *pe = parent->m_entry;
        // A node registered again under a taken name replaces the old node,
        // which is deleted with everything below it.
        if (Entry *old = pe->find(key)) {
            if (QZYNffNode *oldNode = old->value) {
                // Cutting the link first keeps the old node's destructor from deleting a record
                // that is still held by the parent. The descendants go through the record for the
                // same reason: the detached node can no longer reach them.
                oldNode->m_entry = nullptr;
                old->value = nullptr;
                QZYNffNode::deleteCoreValues(old);
                delete oldNode;
            }
        }
        m_entry = new Entry(this);
        if (pe->updating) {
            pe->updatechild(key, m_entry);
        } else {
            pe->clearauxiliarydata();
            pe->setchild(key, m_entry);
        }
    } else if (!parent) {
        m_entry = new Entry(nullptr);
    }
    ++new_node_count;
    ++node_count;
    if (node_count > max_node_count)
        max_node_count = node_count;
}

QZYNffNode::~QZYNffNode()
{
    // The children are released while the record still exists, because it is the way to reach
    // them.
    releaseChildNodes();
    if (m_entry) {
        if (!m_entry->parent || !m_entry->parent->updating) {
            delete m_entry;
        } else {
            // The parent's open transaction frees the record; it must not
            // point at this node any more.
            m_entry->value = nullptr;
        }
        m_entry = nullptr;
    }
    --node_count;
}

QByteArray QZYNffNode::name() const
{
    return m_entry ? m_entry->key : QByteArray();
}

QZYNffNode *QZYNffNode::parentNode() const
{
    return m_parent;
}

QZYNffFile *QZYNffNode::ownerDocument() const
{
    return m_owner;
}

int QZYNffNode::format() const
{
    return m_owner && m_owner != this ? m_owner->format() : 0;
}

// Access bits are narrowed by the ancestors: an own value of 3 under a parent with 1 gives 1. An
// own value of 0 means inherit, not deny, and yields 0 at the root.
int QZYNffNode::access() const
{
    const int a = m_access;
    if (a != 0)
        return m_parent ? (a & m_parent->access()) : a;
    return m_parent ? m_parent->access() : 0;
}

// The request climbs the parents until a class overrides it. When none does, the root answers
// false, and exportFile works the same way.
bool QZYNffNode::importFile(const QString &path, const char *what)
{
    return m_parent ? m_parent->importFile(path, what) : false;
}

bool QZYNffNode::exportFile(const QString &path, const char *what)
{
    return m_parent ? m_parent->exportFile(path, what) : false;
}

// Flag 1 builds the children if needed, flag 2 lists them if the node is built, and flag 4 lists
// them even if it is not. Flag 1 alone therefore returns an empty list. Records without a node are
// left out.
QList<QZYNffNode *> QZYNffNode::childNodes(int flags)
{
    if ((flags & 1) && !m_built)
        updateChildNodes();
    QList<QZYNffNode *> out;
    if (!m_entry)
        return out;
    if ((flags & 4) || ((flags & 2) && m_built)) {
        const std::vector<Entry *> listed = m_entry->listing();
        out.reserve(int(listed.size()));
        for (Entry *r : listed)
            if (r->value)
                out.append(r->value);
    }
    return out;
}

QZYNffNode *QZYNffNode::getChildNode(const char *name) const
{
    if (!m_entry || !name)
        return nullptr;
    Entry *r = m_entry->find(QByteArray(name));
    return r ? r->value : nullptr;
}

void QZYNffNode::prepareUpdate()
{
    if (m_entry)
        m_entry->prepareupdate();
}

// Keeps an existing child through an open update. It must be called between prepareUpdate and
// finishUpdate, since a child that is not announced by then is deleted. The record is compared as
// well as the key, so a node whose name is now held by another record is ignored.
void QZYNffNode::updateChild(QZYNffNode *child)
{
    if (!child || !m_entry || !m_entry->updating || !child->m_entry)
        return;
    Entry *r = m_entry->find(child->m_entry->key);
    if (r && r == child->m_entry)
        m_entry->updatechild(r->key, r);
}

// Closes the update: children that were not announced are deleted with everything below them.
// Without an open update nothing is deleted as stale, and the errors are logged.
void QZYNffNode::finishUpdate()
{
    if (m_entry) {
        std::vector<Entry *> stale;
        if (m_entry->updating) {
            for (auto &c : m_entry->children)
                if (c.second && m_entry->announced.find(c.first) == m_entry->announced.end())
                    stale.push_back(c.second);
        } else {
            m_entry->error(" : update not prepared.");
            m_entry->error(" : obsolete value list request out of update.");
        }
        for (Entry *r : stale) {
            // Descendants go first, since a node detached from its record has no way left to
            // release them.
            deleteCoreValues(r);
            if (QZYNffNode *n = r->value) {
                n->m_entry = nullptr;
                r->value = nullptr;
                delete n;
            }
        }
        m_entry->finishupdate(true);
    }
    // The built flag must be set before the path is invalidated, because the invalidation descends
    // to the children of built nodes and would otherwise leave their cached paths stale.
    m_built = true;
    invalidateNodePath();
}

void QZYNffNode::updateChildNodes()
{
    prepareUpdate();
    finishUpdate();
}

void QZYNffNode::buildChildNodes()
{
}

// Children that were never built hold nothing to write, so the walk skips them and does not build
// them just to save.
void QZYNffNode::saveChildNodes()
{
    for (QZYNffNode *c : childNodes(2))
        if (c->m_built)
            c->saveChildNodes();
}

void QZYNffNode::save()
{
    if (m_built)
        saveChildNodes();
}

// Writes nothing itself: it makes sure that the node is built and marks it as modified.
void QZYNffNode::forceSave()
{
    if (!m_built)
        updateChildNodes();
    m_modified = true;
    m_saveState = 1;
}

// Deletes the nodes below a record, deepest first, but not the record's own node. Each node is
// unlinked in both directions before its deletion, so its destructor neither frees the record nor
// walks the children again.
void QZYNffNode::deleteCoreValues(Entry *record)
{
    if (!record)
        return;
    for (Entry *r : record->listing()) {
        deleteCoreValues(r);
        if (QZYNffNode *n = r->value) {
            n->m_entry = nullptr;
            r->value = nullptr;
            delete n;
        }
    }
    // Records not in the listing (no announcement) still must not keep nodes.
    for (auto &c : record->children) {
        if (c.second && c.second->value) {
            deleteCoreValues(c.second);
            QZYNffNode *n = c.second->value;
            n->m_entry = nullptr;
            c.second->value = nullptr;
            delete n;
        }
    }
}

void QZYNffNode::releaseChildNodes()
{
    if (m_entry) {
        deleteCoreValues(m_entry);
        if (m_entry->updating) {
            // The open transaction stays open, but no record may keep
            // pointing at a deleted node: the records go too.
            m_entry->error(" : update not finished.");
            m_entry->clearauxiliarydata();
            m_entry->finishupdate(true);
            // Set again so that the caller who opened the update can still announce children and
            // finish it.
            m_entry->updating = true;
        } else {
            m_entry->clearauxiliarydata();
            m_entry->updating = true;
            m_entry->finishupdate(true);
        }
    }
    m_built = false;
}

// Marks the subtree for rebuilding without deleting a node. The flag is cleared last because
// childNodes(2) returns nothing for a node that is not built.
void QZYNffNode::invalidateChildNodes()
{
    if (!m_built)
        return;
    for (QZYNffNode *c : childNodes(2)) {
        c->invalidateNodePath();
        c->invalidateChildNodes();
    }
    m_built = false;
}

// Marks this node and then its ancestors as modified, as far as the overrides on the way pass the
// call on.
void QZYNffNode::updateFormat(const char *path)
{
    m_modified = true;
    if (m_parent)
        m_parent->updateFormat(path);
}

// The owner is excluded because asking itself would recurse without end. The two functions below
// and format() have the same guard.
QZYNffSelection *QZYNffNode::changedItems() const
{
    return m_owner && m_owner != static_cast<const QZYNffNode *>(this) ? m_owner->changedItems() : nullptr;
}

QZYNffSelection *QZYNffNode::createdItems() const
{
    return m_owner && m_owner != static_cast<const QZYNffNode *>(this) ? m_owner->createdItems() : nullptr;
}

QZYNffSelection *QZYNffNode::removedItems() const
{
    return m_owner && m_owner != static_cast<const QZYNffNode *>(this) ? m_owner->removedItems() : nullptr;
}

void QZYNffNode::removeChildNode(const char *path, int, bool)
{
    QZYNApplication::uWarning(tr("[ERROR] Don't know how to remove child node \"%1\".").arg(QString::fromUtf8(path ? path : "")), true);
}

// ---------------------------------------------------------------- paths

void QZYNffNode::updateNodePath()
{
    if (!m_parent) {
        m_pathCache = "/";
        return;
    }
    if (!m_entry) {
        m_pathCache.clear();
        return;
    }
    const QByteArray parentPath = *m_parent->nodepath();
    m_pathCache = parentPath;
    // The root path already ends in a slash: child "a" of the root becomes "/a", and its child "b"
    // becomes "/a/b".
    if (parentPath != "/")
        m_pathCache.append('/');
    m_pathCache.append(m_entry->key);
}

// Returns a pointer to the cache, whose text changes at the next call after an invalidation. The
// list path is derived in the same step, so both become valid together.
QByteArray *QZYNffNode::nodepath()
{
    if (!m_pathValid) {
        updateNodePath();
        m_pathValid = true;
        m_listPath = QZYNffPath(m_pathCache);
        QZYNff::stripEndIndexP(m_listPath);
    }
    return &m_pathCache;
}

const QZYNffPath &QZYNffNode::listpath()
{
    nodepath();
    return m_listPath;
}

void QZYNffNode::invalidateNodePath()
{
    m_pathValid = false;
    // The children as childNodes(2) gives them, without its copy into a
    // list: a list element's load invalidates every field below it.
    if (m_entry && m_built)
        for (Entry *r : m_entry->listing())
            if (r->value)
                r->value->invalidateNodePath();
    emit nodePathChanged();
}

// Resolves a path relative to this node, or from the owner when it starts with a slash. For
// "a#2/b" it finds child a, loads its element 2, builds a if needed and then finds b. The lookup
// thus has side effects: loading an element writes the previous one back. An empty path gives this
// node, and an unknown name gives null.
QZYNffNode *QZYNffNode::findNode(const char *path, int mode)
{
    ++findNode_count;
    if (!path || !*path)
        return this;
    if (*path == '/') {
        if (!m_owner)
            return nullptr;
        return m_owner->findNode(path + 1, mode);
    }
    const size_t len = std::strlen(path);
    if (len > 1023) {
        QZYNApplication::uWarning(tr("[ERROR] Node path overflow with \"%1\".").arg(QString::fromUtf8(path)), true);
        return nullptr;
    }
    if (!m_built)
        updateChildNodes();
    char buffer[1024];
    // The copy is cut up in place at each '/' and '#'. With the length limited to 1023 the
    // terminating zero still fits.
    std::memcpy(buffer, path, len + 1);
    if (len > 1 && buffer[len - 1] == '/')
        buffer[len - 1] = '\0';

    QZYNffNode *current = this;
    char *step = buffer;
    while (step) {
        char *next = std::strchr(step, '/');
        if (next)
            *next++ = '\0';
        char *indexText = std::strchr(step, '#');
        if (indexText)
            *indexText++ = '\0';
        const char *name = step;

        if (!*name || std::strcmp(name, ".") == 0) {
            // stays
        } else if (std::strcmp(name, "..") == 0) {
            current = current->parentNode();
        } else {
            current = current->getChildNode(name);
        }
        if (!current)
            return nullptr;

        if (indexText) {
            if (QZYNff::isNodeList(current)) {
                char *end = nullptr;
                const long v = std::strtol(indexText, &end, 10);
                if (end == indexText || v < 0 || v > long(0xFFFFFFFEu))
                    return nullptr;
                if (!static_cast<QZYNffList *>(current)->load(unsigned(v)))
                    return nullptr;
            } else {
                if (*name)
                    QZYNApplication::uWarning(
                        tr("[WARNING] Element index given for none list node \"%1\".").arg(QString::fromUtf8(name)), true);
                return nullptr;
            }
        } else if (QZYNff::isNodeList(current)) {
            QZYNffList *list = static_cast<QZYNffList *>(current);
            if (!next) {
                // A list named last without an index stands for the whole list, so its present
                // element is saved and unloaded. "a" and "a/" behave alike, as the trailing slash
                // was removed above.
                list->load(NoIndex);
                return list;
            }
            // Stepping back up with ".." needs no element, so it is allowed from an unloaded list,
            // while any other step needs one.
            const bool nextIsParent = next[0] == '.' && next[1] == '.' && (next[2] == '/' || next[2] == '\0');
            if (!nextIsParent && !list->loaded()) {
                QZYNApplication::uWarning(
                    tr("[WARNING] No index given for unloaded intermediate list node \"%1\".").arg(QString::fromUtf8(name)),
                    true);
                return nullptr;
            }
        }
        if (!next)
            return current;
        if (!current->m_built)
            current->updateChildNodes();
        step = next;
    }
    return current;
}

// ---------------------------------------------------------------- list

QZYNffList::QZYNffList(QZYNffNode *parent, const char *name, int access)
    : QZYNffNode(parent, name, access)
{
}

// Both conditions count: invalidateChildNodes clears the built flag but keeps the index, so that
// the same element can be read again later.
bool QZYNffList::loaded()
{
    return m_built && m_loadedIndex != NoIndex;
}

const std::vector<QZYNffPath> &QZYNffList::childNames() const
{
    return m_childNames;
}

// Forgets the element without writing it back. A caller that wants to keep edits must save first,
// as load does.
void QZYNffList::reset(unsigned count)
{
    if (m_loadedIndex != NoIndex) {
        m_loadedIndex = NoIndex;
        invalidateNodePath();
    }
    m_count = count;
}

bool QZYNffList::loadItem(unsigned)
{
    return false;
}

void QZYNffList::unloadItem()
{
}

// Moving from element 2 to 3 saves 2, loads 3 and then changes the index. NoIndex, an index not
// below the count or a failed loadItem leaves the list unloaded. The result tells whether an
// element is loaded afterwards.
bool QZYNffList::load(unsigned index)
{
    if (index != NoIndex && index == m_loadedIndex && m_built)
        return loaded();
    bool saved = false;
    if (index != NoIndex && index < m_count) {
        // The save must come before loadItem, while the field nodes and m_loadedIndex still belong
        // to the old element.
        if (m_built)
            saveChildNodes();
        saved = true;
        if (loadItem(index)) {
            m_loadedIndex = index;
            m_built = true;
            // Done after the index and the built flag are set, since the path's "#index" suffix
            // depends on both and the fields below carry it too.
            invalidateNodePath();
            return loaded();
        }
    }
    // Unload. After a failed load the old element was already written back;
    // the field nodes may hold partial data and must not be written again.
    if (m_built && !saved)
        saveChildNodes();
    reset(m_count);
    invalidateChildNodes();
    invalidateNodePath();
    return loaded();
}

void QZYNffList::updateNodePath()
{
    QZYNffNode::updateNodePath();
    if (loaded()) {
        m_pathCache.append('#');
        m_pathCache.append(QByteArray::number(m_loadedIndex));
    }
}

// Reads the kept index again when the list was invalidated. With no index kept it takes the unload
// path, and the list stays without an element.
void QZYNffList::updateChildNodes()
{
    load(m_loadedIndex);
}

// Writes back through unloadItem instead of walking the children, and does nothing when no element
// is loaded.
void QZYNffList::saveChildNodes()
{
    if (m_loadedIndex != NoIndex && m_loadedIndex < m_count && m_built)
        unloadItem();
}
