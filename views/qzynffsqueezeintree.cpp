/*
 * Records an expansion as the presence of a child object, so QObject parenthood supplies
 * ownership, order and recursive deletion. toggle() and isSqueezedIn() reduce a node path to the
 * key of a direct child, while grow() and getChild() build the same key from a name and a list
 * index. The sorted list indexes are cached, marked stale when children change and rebuilt on
 * demand by nextIListIndex().
 */
#include "qzynffsqueezeintree.h"

#include <QChildEvent>
#include <QRegularExpression>
#include <QtGlobal>
#include <algorithm>
#include <cstring>

#include "qzynffnode.h"

QZYNffSqueezeInTree::QZYNffSqueezeInTree(QObject *parent, const char *path, QZYNffSqueezeInTree *copyFrom)
    : QObject(parent), m_path(path ? path : "")
{
    setObjectName(QString::fromStdString(m_path));
    if (auto *p = qobject_cast<QZYNffSqueezeInTree *>(parent))
        p->m_iListValid = false;
    if (copyFrom)
        for (QZYNffSqueezeInTree *c : copyFrom->childTrees())
            new QZYNffSqueezeInTree(this, c->m_path.c_str(), c);
}

QZYNffSqueezeInTree::~QZYNffSqueezeInTree() = default;

void QZYNffSqueezeInTree::childEvent(QChildEvent *event)
{
    // Any child coming or going changes the expanded elements.
    if (event->added() || event->removed())
        m_iListValid = false;
    QObject::childEvent(event);
}

QList<QZYNffSqueezeInTree *> QZYNffSqueezeInTree::childTrees() const
{
    // A snapshot, so clear() can delete the trees while looping over it, which is not possible
    // over children() itself.
    QList<QZYNffSqueezeInTree *> out;
    for (QObject *o : children())
        if (auto *t = qobject_cast<QZYNffSqueezeInTree *>(o))
            out << t;
    return out;
}

QZYNffSqueezeInTree *QZYNffSqueezeInTree::childTree(const char *name) const
{
    if (!name)
        return nullptr;
    for (QObject *o : children()) {
        auto *t = qobject_cast<QZYNffSqueezeInTree *>(o);
        if (t && t->m_path == name)
            return t;
    }
    return nullptr;
}

QZYNffSqueezeInTree *QZYNffSqueezeInTree::getChild(const char *name, unsigned index, bool create)
{
    if (!name)
        return nullptr;
    const std::string p = index == NoIndex ? std::string(name) : "#" + std::to_string(index) + "/" + name;
    if (QZYNffSqueezeInTree *t = childTree(p.c_str()))
        return t;
    return create ? new QZYNffSqueezeInTree(this, p.c_str()) : nullptr;
}

void QZYNffSqueezeInTree::grow(QZYNffNode *node, unsigned depth, unsigned listCount, unsigned limit)
{
    if (!node || depth == 0 || QZYNff::isNodeValue(node))
        return;
    // One count covers the whole list, not each element: with limit 5 and two sub-nodes per
    // element, elements 0 and 1 are expanded fully and element 2 by its first name only.
    unsigned counter = 0;
    if (QZYNffList *list = qobject_cast<QZYNffList *>(node)) {
        const std::vector<QZYNffPath> names = list->childNames();
        for (unsigned i = 0; i < listCount; ++i) {
            // Has to precede findNode(), which looks the names up in the loaded element; the first
            // failure ends the loop.
            if (!list->load(i))
                break;
            for (const QZYNffPath &name : names) {
                if (counter >= limit)
                    continue;
                QZYNffNode *child = list->findNode(name, 3);
                if (!child || QZYNff::isNodeValue(child))
                    continue;
                if (QZYNffSqueezeInTree *t = getChild(name, i, true))
                    t->grow(child, depth - 1, listCount, limit);
                ++counter;
            }
        }
        return;
    }
    for (QZYNffNode *child : node->childNodes(3)) {
        if (counter >= limit)
            continue;
        if (QZYNff::isNodeValue(child))
            continue;
        if (QZYNffSqueezeInTree *t = getChild(child->name().constData(), NoIndex, true))
            t->grow(child, depth - 1, listCount, limit);
        ++counter;
    }
}

const char *QZYNffSqueezeInTree::buildSqueezeInPath(const char *path)
{
    if (!path)
        return nullptr;
    // The search goes back from the last slash over one step only: "A/#2/Sub" gives "#2/Sub", but
    // "#2/A/B" gives "B", as the slash before A stops it. The result points into path and lives no
    // longer than it.
    const char *last = std::strrchr(path, '/');
    if (!last)
        return path;
    for (const char *s = last; s > path;) {
        --s;
        if (*s == '/')
            break;
        if (*s == '#')
            return s;
    }
    return last + 1;
}

bool QZYNffSqueezeInTree::toggle(const char *path)
{
    const char *p = buildSqueezeInPath(path);
    if (!p)
        return false;
    if (QZYNffSqueezeInTree *t = childTree(p)) {
        delete t;
        m_iListValid = false;
        return false;
    }
    new QZYNffSqueezeInTree(this, p);
    return true;
}

bool QZYNffSqueezeInTree::isSqueezedIn(const char *path) const
{
    return childTree(buildSqueezeInPath(path)) != nullptr;
}

void QZYNffSqueezeInTree::makeIList()
{
    static const QRegularExpression index("^#([0-9]+)/");
    m_iList.clear();
    for (QZYNffSqueezeInTree *t : childTrees()) {
        const QRegularExpressionMatch m = index.match(QString::fromStdString(t->m_path));
        bool ok = false;
        const unsigned i = m.hasMatch() ? m.captured(1).toUInt(&ok) : 0;
        // Struct children have no index, and a number too large for unsigned fails to convert;
        // both are left out.
        if (ok)
            m_iList.push_back(i);
    }
    // unique() drops only neighbouring duplicates ("#3/A" and "#3/B" leave one 3), and
    // nextIListIndex() searches by halves; both need sorted input.
    std::sort(m_iList.begin(), m_iList.end());
    m_iList.erase(std::unique(m_iList.begin(), m_iList.end()), m_iList.end());
    m_iListValid = true;
}

unsigned QZYNffSqueezeInTree::nextIListIndex(unsigned i)
{
    if (!m_iListValid)
        makeIList();
    // With indexes 2, 5 and 9, asking for 3 or 5 gives 5, and asking for 10 gives NoIndex. To move
    // on, pass the last result plus one.
    const auto it = std::lower_bound(m_iList.begin(), m_iList.end(), i);
    return it == m_iList.end() ? NoIndex : *it;
}

void QZYNffSqueezeInTree::clear()
{
    for (QZYNffSqueezeInTree *t : childTrees())
        delete t;
    m_iListValid = false;
}

void QZYNffSqueezeInTree::dump(const char *prefix) const
{
    if (prefix)
        qWarning("%s/%s", prefix, m_path.c_str());
    else
        qWarning("%s", m_path.c_str());
    // The null prefix leaves nested trees with just their own relative path.
    for (QZYNffSqueezeInTree *t : childTrees())
        t->dump(nullptr);
}
