/*
 * Steps list nodes through the flat arrays of a layout table, with one set of child nodes serving
 * whichever entry is loaded. setIntern binds a structure, resets the list to its entry count, or
 * to 0 when the array is missing, and makes the children. loadItem then fills the children from
 * one entry, and unloadItem stores their values back into the same array. The nodes keep only
 * pointers, so a bound structure must live until the node is rebound. The QZYNffLayout helpers
 * look up, make and save children by name and word the failure messages.
 */
#include "qzynfflayoutlists.h"
#include "ttmessage.h"

#include <cstring>

#include "qzynapplication.h"
#include "qzynffvalue.h"
#include "sfnt.h"

QZYNffValue *QZYNffLayout::val(QZYNffNode *n, const char *name)
{
    return n->getChildNode<QZYNffValue>(name);
}

void QZYNffLayout::makeValue(QZYNffNode *n, const char *name, int type, bool hex, int access)
{
    // Only the name is checked: a child of another class is left alone, and an existing value
    // keeps its number.
    if (!n->getChildNode(name))
        new QZYNffValue(n, type, 0, hex, name, access);
}

int QZYNffLayout::valueOr(QZYNffNode *n, const char *name, int keep)
{
    QZYNffValue *v = val(n, name);
    // Passing a field's current number as keep leaves that field unchanged when the child is
    // missing.
    return v ? v->inumber() : keep;
}

void QZYNffLayout::saveBuilt(QZYNffNode *parent, const char *name)
{
    QZYNffNode *c = parent->getChildNode(name);
    if (c && c->childrenBuilt())
        c->saveChildNodes();
}

void QZYNffLayout::allocFailed(const QString &text, int16_t status, bool parenthesized)
{
    // QString::arg fills the lowest numbered marker left, so the status has to come before the
    // reason.
    QZYNApplication::uWarning(text.arg(status).arg(allocReason(status, parenthesized)), true);
}

QString QZYNffLayout::allocReason(int status, bool parenthesized)
{
    // Every status carries its words ("(out of memory)" for 7002).
    if (status == 0)
        return QString();
    const QString words = QString::fromLatin1(ttStatusText(int16_t(status)));
    return parenthesized ? QStringLiteral("(%1)").arg(words) : words;
}

// ---------------------------------------------------------------- index list

const char *QZYNffLayoutIndexList::elementName(const QByteArray &name, const QByteArray &parentPath)
{
    for (const char *n : {"Alternate", "Sequence", "Coverage", "ClassGIDList", "MarkGlyphSet", "Component"})
        if (name == n)
            return "GID";
    // These names occur both in glyph and in class rules, so the path decides: "Input" below a
    // path with "ClassRules" in it holds classes, elsewhere glyphs.
    for (const char *n : {"Backtrack", "Input", "Lookahead"})
        if (name == n)
            return parentPath.contains("ClassRules") ? "Class" : "GID";
    if (name == "AttachPoint")
        return "PointIndex";
    return "Index";
}

QZYNffLayoutIndexList::QZYNffLayoutIndexList(LayoutIndexList *list, QZYNffNode *parent, const char *name, int access)
    : QZYNffOTFTabList(parent, name, access)
{
    // Has to be set before setIntern, which makes the child under this name. The pointer stays
    // valid because elementName returns string literals.
    m_element = elementName(QByteArray(name), parent ? *parent->nodepath() : QByteArray());
    m_childNames = {QZYNffPath(m_element)};
    setIntern(list);
}

void QZYNffLayoutIndexList::setIntern(void *list)
{
    m_list = static_cast<LayoutIndexList *>(list);
    reset(m_list && m_list->pIndex ? m_list->count : 0);
    buildChildNodes();
}

void QZYNffLayoutIndexList::buildChildNodes()
{
    if (!getChildNode(m_element))
        new QZYNffValue(this, 10, 0, false, m_element, 1);
}

bool QZYNffLayoutIndexList::loadItem(unsigned index)
{
    if (!m_list || !m_list->pIndex || index >= m_list->count)
        return false;
    getChildNode<QZYNffValue>(m_element)->setINumber(m_list->pIndex[index]);
    return true;
}

void QZYNffLayoutIndexList::unloadItem()
{
    const unsigned i = loadedIndex();
    // The cast keeps the low 16 bits, so an entered 70000 would be stored as 4464.
    if (m_list && m_list->pIndex && i < m_list->count)
        m_list->pIndex[i] = uint16_t(getChildNode<QZYNffValue>(m_element)->inumber());
}

// ---------------------------------------------------------------- list of lists

const char *QZYNffLayoutIndexListList::elementName(const QByteArray &name)
{
    for (const char *n : {"ClassDef1", "ClassDef2", "BacktrackClassDef", "InputClassDef", "LookaheadClassDef"})
        if (name == n)
            return "ClassGIDList";
    if (name == "MarkGlyphSetsDef")
        return "MarkGlyphSet";
    return "Coverage";
}

QZYNffLayoutIndexListList::QZYNffLayoutIndexListList(LayoutIndexListList *lists, QZYNffNode *parent,
                                                     const char *name, int access)
    : QZYNffOTFTabList(parent, name, access), m_element(elementName(QByteArray(name)))
{
    m_childNames = {QZYNffPath(m_element)};
    setIntern(lists);
}

void QZYNffLayoutIndexListList::setIntern(void *lists)
{
    m_lists = static_cast<LayoutIndexListList *>(lists);
    reset(m_lists && m_lists->pIndexList ? m_lists->count : 0);
    buildChildNodes();
}

void QZYNffLayoutIndexListList::buildChildNodes()
{
    QZYNffNode *c = getChildNode(m_element);
    // A node of another class under this name could not be bound in loadItem, so it is replaced.
    if (c && !qobject_cast<QZYNffLayoutIndexList *>(c)) {
        delete c;
        c = nullptr;
    }
    if (!c)
        new QZYNffLayoutIndexList(nullptr, this, m_element, 0);
}

bool QZYNffLayoutIndexListList::loadItem(unsigned index)
{
    if (!m_lists || !m_lists->pIndexList || index >= m_lists->count)
        return false;
    // Nothing is copied here: the single child is pointed at the entry, and its own loadItem and
    // unloadItem work on that entry's array.
    getChildNode<QZYNffLayoutIndexList>(m_element)->setIntern(&m_lists->pIndexList[index]);
    return true;
}

void QZYNffLayoutIndexListList::unloadItem()
{
    QZYNffLayoutIndexList *l = getChildNode<QZYNffLayoutIndexList>(m_element);
    // The child writes through its own pointer, so no index is needed at this level.
    if (l && l->childrenBuilt())
        l->saveChildNodes();
}

// ---------------------------------------------------------------- device table

QZYNffLayoutDeviceTable::QZYNffLayoutDeviceTable(LayoutDeviceTable *table, QZYNffNode *parent, const char *name,
                                                 int access)
    : QZYNffOTFTabList(parent, name, access)
{
    m_childNames = {QZYNffPath("Size"), QZYNffPath("DeltaValue")};
    setIntern(table);
}

void QZYNffLayoutDeviceTable::setIntern(void *table)
{
    m_table = static_cast<LayoutDeviceTable *>(table);
    // A table without entries shows as empty whatever numentries says.
    reset(m_table && m_table->entries ? m_table->numentries : 0);
    buildChildNodes();
}

void QZYNffLayoutDeviceTable::buildChildNodes()
{
    if (!getChildNode("Size"))
        new QZYNffValue(this, 10, 0, false, "Size", 1);
    if (!getChildNode("DeltaValue"))
        new QZYNffValue(this, 3, 0, false, "DeltaValue", 1);
}

bool QZYNffLayoutDeviceTable::loadItem(unsigned index)
{
    if (!m_table || !m_table->entries || index >= m_table->numentries)
        return false;
    getChildNode<QZYNffValue>("Size")->setINumber(m_table->entries[index].size);
    getChildNode<QZYNffValue>("DeltaValue")->setINumber(m_table->entries[index].delta);
    return true;
}

void QZYNffLayoutDeviceTable::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_table || !m_table->entries || i >= m_table->numentries)
        return;
    m_table->entries[i].size = uint16_t(getChildNode<QZYNffValue>("Size")->inumber());
    // The delta is stored as a signed byte, so only -128 to 127 survive the cast.
    m_table->entries[i].delta = int8_t(getChildNode<QZYNffValue>("DeltaValue")->inumber());
}
