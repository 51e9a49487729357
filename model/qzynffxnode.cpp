/*
 * Turns a stored pair of file and path into a live node through a lazily filled cache. Retargeting
 * goes through bind() or moveIP(), which drop the cache when the target differs. The value and
 * list readers start at node(), which calls validate() when nothing is cached or a recheck is due.
 * updateTemporaries() then fills the node pointer with its typed views and connects to the node
 * and its parent, and dropCache() undoes both. A destroyed node or a moved parent only clears or
 * marks the cache, so the new lookup waits for the next read.
 */
#include "qzynffxnode.h"

#include "qzynfffile.h"
#include "qzynffnode.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"

const QZYNffXNode QZYNffXNode::null;

QZYNffXNode::QZYNffXNode() = default;

QZYNffXNode::QZYNffXNode(QZYNffNode *node)
{
    wrapNode(node);
}

// The cache is not copied, so the new handle does its own lookup on first use. bind() gives it its
// own relay connections.
QZYNffXNode::QZYNffXNode(const QZYNffXNode &other)
    : QObject(nullptr)
{
    bind(other.m_owner, other.m_path);
}

QZYNffXNode::~QZYNffXNode()
{
    dropCache();
}

void QZYNffXNode::dropCache()
{
    // The file node is skipped because the relays from bind() run between the same two objects; a
    // blanket disconnect here would silence them while the owner stays.
    if (m_node && m_node != static_cast<QZYNffNode *>(m_owner))
        disconnect(m_node, nullptr, this, nullptr);
    if (m_watched && m_watched != static_cast<QZYNffNode *>(m_owner))
        disconnect(m_watched, nullptr, this, nullptr);
    m_node = nullptr;
    m_watched = nullptr;
    m_value = nullptr;
    m_list = nullptr;
    m_recheck = false;
}

void QZYNffXNode::bind(QZYNffFile *owner, const QZYNffPath &path)
{
    // With the same file the relays stay, and an equal path keeps the cached node as well.
    if (owner == m_owner) {
        if (path != m_path) {
            invalidate();
            m_path = path;
        }
        return;
    }
    // Must run while m_owner still holds the old file, since dropCache() compares against it.
    dropCache();
    if (m_owner)
        disconnect(m_owner, nullptr, this, nullptr);
    m_owner = owner;
    m_path = path;
    if (m_owner) {
        // These connections are matched by signature text at run time, so a renamed signal or slot
        // still compiles and only the connection fails.
        connect(m_owner, SIGNAL(destroyed()), this, SLOT(dropOwner()));
        connect(m_owner, SIGNAL(formatChanged(const char *)), this, SIGNAL(formatChanged(const char *)));
        connect(m_owner, SIGNAL(formatChanged()), this, SIGNAL(formatChanged()));
        connect(m_owner, SIGNAL(changedFlagChanged()), this, SIGNAL(changedFlagChanged()));
        connect(m_owner, SIGNAL(attachmentChanged(const char *)), this, SIGNAL(attachmentChanged(const char *)));
        connect(m_owner, SIGNAL(attributesChanged()), this, SIGNAL(attributesChanged()));
    }
}

QZYNffXNode &QZYNffXNode::wrapNode(QZYNffNode *node)
{
    if (!node) {
        bind(nullptr, QZYNffPath());
        return *this;
    }
    // The result is dropped; the call has to stay ahead of listpath(), the same pairing as in
    // validate(). The node itself is not cached here, only its file and path.
    node->nodepath();
    bind(node->ownerDocument(), node->listpath());
    return *this;
}

QZYNffXNode &QZYNffXNode::copyXNode(const QZYNffXNode &other)
{
    if (&other != this)
        bind(other.m_owner, other.m_path);
    return *this;
}

QZYNffXNode &QZYNffXNode::moveOP(QZYNffFile *file, const char *path)
{
    QZYNffPath p(path);
    QZYNff::stripEndIndexP(p);
    bind(file, p);
    return *this;
}

// Takes the path as given, while moveOP() and moveIP() pass theirs through stripEndIndexP() first.
QZYNffXNode &QZYNffXNode::changeXNodeEssentials(QZYNffFile *file, const QZYNffPath &path)
{
    bind(file, path);
    return *this;
}

QZYNffXNode &QZYNffXNode::moveIP(unsigned index, const char *rel)
{
    QZYNffPath p;
    if (rel && *rel && *rel != '/') {
        // At the root the slash is already there: path "/" with rel "a" gives "/a", and the index
        // is not used.
        if (QByteArray(m_path) == "/")
            p = QZYNffPath(QByteArray("/") + rel);
        else if (index == NoIndex)
            p = m_path + rel;
        else
            p = (m_path + index) + rel;
    } else {
        // Without an index, a rel that begins with a slash replaces the whole path. With an index
        // the path becomes empty, which validate() resolves to no node.
        p = index == NoIndex ? QZYNffPath(rel) : QZYNffPath();
    }
    QZYNff::stripEndIndexP(p);
    if (p != m_path) {
        dropCache();
        m_path = p;
    }
    return *this;
}

QZYNffXNode QZYNffXNode::movedP(const char *rel) const
{
    QZYNffXNode h(*this);
    h.moveIP(NoIndex, rel);
    return h;
}

QZYNffXNode QZYNffXNode::movedIP(unsigned index, const char *rel) const
{
    QZYNffXNode h(*this);
    h.moveIP(index, rel);
    return h;
}

bool QZYNffXNode::operator==(const QZYNffXNode &other) const
{
    return m_owner == other.m_owner && QByteArray(m_path) == QByteArray(other.m_path);
}

void QZYNffXNode::checkpath()
{
    ++checkpath_count;
    // Only marks the cache, so a burst of path changes costs one lookup at the next read instead
    // of one per signal.
    m_recheck = true;
}

void QZYNffXNode::invalidate()
{
    dropCache();
}

void QZYNffXNode::dropOwner()
{
    // Comes before m_owner is cleared, for the comparison in dropCache(). The signal goes out
    // last, so receivers find the handle already without owner and path.
    invalidate();
    if (m_owner)
        disconnect(m_owner, nullptr, this, nullptr);
    m_owner = nullptr;
    m_path = QZYNffPath();
    emit droppedOwner();
}

void QZYNffXNode::updateTemporaries(QZYNffNode *node)
{
    // Adds connections without removing earlier ones, so the old cache must have been dropped
    // first, as validate() does.
    m_node = node;
    m_value = qobject_cast<QZYNffValue *>(node);
    m_list = qobject_cast<QZYNffList *>(node);
    m_recheck = false;
    m_watched = nullptr;
    // The file node needs no connections here: its destroyed() already leads to dropOwner(), and
    // dropCache() would not remove them again.
    if (!node || node == static_cast<QZYNffNode *>(m_owner))
        return;
    m_watched = node->parentNode();
    connect(node, SIGNAL(destroyed()), this, SLOT(invalidate()));
    if (m_watched && m_watched != static_cast<QZYNffNode *>(m_owner))
        connect(m_watched, SIGNAL(nodePathChanged()), this, SLOT(checkpath()));
}

QZYNffNode *QZYNffXNode::validate()
{
    if (!m_owner) {
        dropCache();
        return nullptr;
    }
    if (m_node && !m_recheck)
        return m_node;
    if (m_node && m_recheck) {
        m_node->nodepath();
        // A moved parent need not change this path, so the node is kept if it still reports the
        // path and the file still finds it there. The handle follows the place, not the node: if
        // its node moves from entry 2 to entry 3, the next read yields whatever is now at 2.
        if (QByteArray(m_node->listpath()) == QByteArray(m_path) && m_owner->findNode(m_path, 3) == m_node) {
            m_recheck = false;
            return m_node;
        }
        dropCache();
    }
    ++validate_count;
    // A failed lookup leaves m_node null, so each later read searches again and finds a node that
    // has appeared since.
    QZYNffNode *n = m_path.isEmpty() ? nullptr : m_owner->findNode(m_path, 3);
    updateTemporaries(n);
    return n;
}

QZYNffNode *QZYNffXNode::node()
{
    if (!m_node || m_recheck)
        return validate();
    return m_node;
}

QZYNffList *QZYNffXNode::listNode()
{
    node();
    return m_list;
}

QZYNffList *QZYNffXNode::loadList(unsigned index)
{
    QZYNffList *l = listNode();
    return l && l->load(index) ? l : nullptr;
}

int QZYNffXNode::listCount()
{
    QZYNffList *l = listNode();
    return l ? int(l->count()) : 0;
}

int QZYNffXNode::inumber(bool *ok)
{
    node();
    // node() must run first because it refreshes m_value. The test has to fail for a null m_value,
    // which is dereferenced below when it passes.
    const bool good = QZYNff::isValueINumber(m_value);
    if (ok)
        *ok = good;
    return good ? m_value->inumber() : 0;
}

QString QZYNffXNode::value(bool *ok)
{
    QZYNffNode *n = node();
    if (ok)
        *ok = m_value != nullptr;
    if (m_value)
        return m_value->value();
    // "noval" means a node that holds no value, "none" no node at all. A real value could read the
    // same, so callers tell them apart by ok.
    return n ? QStringLiteral("noval") : QStringLiteral("none");
}

QString QZYNffXNode::listValue(unsigned index, const char *path, bool *ok)
{
    if (QZYNffList *l = loadList(index))
        return l->findValue(path, ok, 3);
    if (ok)
        *ok = false;
    return QStringLiteral("none");
}

int QZYNffXNode::listINumber(unsigned index, const char *path, bool *ok)
{
    if (QZYNffList *l = loadList(index))
        return l->findINumber(path, ok, 3);
    if (ok)
        *ok = false;
    return 0;
}

void QZYNffXNode::changeListINumber(unsigned index, const char *path, int number, bool notify)
{
    if (QZYNffList *l = loadList(index))
        l->changeINumber(path, number, notify);
}

void QZYNffXNode::changeListValue(unsigned index, const char *path, const QString &text, bool notify)
{
    if (QZYNffList *l = loadList(index))
        l->changeValue(path, text, notify);
}

std::vector<QZYNffPath> QZYNffXNode::childNames()
{
    QZYNffNode *n = node();
    if (!n)
        return {};
    if (m_list)
        return m_list->childNames();
    std::vector<QZYNffPath> out;
    for (QZYNffNode *c : n->childNodes(3))
        out.push_back(QZYNffPath(c->name()));
    return out;
}

// Gives the first match in childNames() order, or -1. The name list is built anew on each call,
// which adds up inside a loop.
int QZYNffXNode::childIndex(const QZYNffPath &name)
{
    const std::vector<QZYNffPath> names = childNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return int(i);
    return -1;
}

bool QZYNffXNode::canGrow(const QZYNffSelection &selection)
{
    if (!m_owner || selection.path.isEmpty())
        return false;
    // The selection's path is looked up in the file, independent of this handle's own path. If no
    // node exists there, the parent node decides.
    if (QZYNffNode *n = m_owner->findNode(selection.path.constData(), 3))
        return n->canGrow(selection);
    const QZYNffPath parent = QZYNff::parentPathP(selection.path.constData(), true);
    if (QZYNffNode *p = parent.isEmpty() ? nullptr : m_owner->findNode(parent, 3))
        return p->canGrow(selection);
    return false;
}

// Cuts all connections from node to this handle, whichever signal they carry; the cached pointers
// and the path stay as they are.
void QZYNffXNode::detachNode(QZYNffNode *node)
{
    if (node)
        disconnect(node, nullptr, this, nullptr);
}

int QZYNffXNode::childCount()
{
    QZYNffNode *n = node();
    if (!n)
        return 0;
    if (m_list)
        return int(m_list->childNames().size());
    return n->childNodes(3).size();
}

QZYNffXNode::NameIterator QZYNffXNode::beginChildNames()
{
    const int c = childCount();
    // Three children give position 0 and count 3; none gives position -1, as in the end iterator,
    // though the handle field still differs. The count is taken once and does not follow later
    // changes.
    return NameIterator{this, c > 0 ? 0 : -1, c, QZYNffPath()};
}

QZYNffXNode::NameIterator QZYNffXNode::endChildNames() const
{
    return NameIterator{nullptr, -1, 0, QZYNffPath()};
}

QZYNffXNode::NodeIterator QZYNffXNode::beginChildNodes()
{
    const int c = childCount();
    return NodeIterator{this, c > 0 ? 0 : -1, c, nullptr};
}

QZYNffXNode::NodeIterator QZYNffXNode::endChildNodes() const
{
    return NodeIterator{nullptr, -1, 0, nullptr};
}
