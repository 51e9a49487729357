/*
 * Shows the glyphs and the built-in encoding of a CFF font as two lists, each with a single set of
 * value nodes that stands for whichever element is loaded. Loading copies one glyph's data from
 * the store into those nodes; unloading a GlyphInfo element writes its name and font dictionary
 * index back. Edits of whole ranges go to the parent glyph data node, and the list then resets
 * itself to the store's new count. The encoding list reads the same store by code and writes
 * nothing back.
 */
#include "qzynffotfcffglyphlists.h"


#include "qzynclipboard.h"
#include "qzynff.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffuglnode.h"
#include "qzynffvalue.h"
#include "ugl.h"

namespace {

// Left to Top must stay adjacent and in the order of the box arrays, because Left + i addresses
// coordinate i; columnNames follows the same order.
enum { Id, Fd, Adv, Left, Bottom, Right, Top, Columns };
const char *const columnNames[Columns] = {"id", "iFD", "hAdv", "left", "bottom", "right", "top"};

// Gives null for a null parent or one of another type, and the callers then do nothing.
QZYNffUGLNode *glyphDataNode(QZYNffNode *parent)
{
    return qobject_cast<QZYNffUGLNode *>(parent);
}

// Fits an open-ended last index into the signed type the glyph data node takes: 0xFFFFFFFF becomes
// 0x7FFFFFFF, where a plain cast would give -1.
int32_t lastIndex(unsigned last)
{
    return last > 0x7FFFFFFFu ? 0x7FFFFFFF : int32_t(last);
}

} // namespace

// ---------------------------------------------------------------- shared by the glyph lists

void QZYNffGlyphLists::removeRange(QZYNffNode *parent, unsigned first, unsigned last)
{
    if (QZYNffUGLNode *n = glyphDataNode(parent))
        n->glyphlistRemoveRange(int32_t(first), lastIndex(last));
}

void QZYNffGlyphLists::copyRange(QZYNffNode *parent, QZYNClipboard &clipboard, unsigned first, unsigned last)
{
    if (QZYNffUGLNode *n = glyphDataNode(parent))
        n->glyphlistCopyRangeToClipboard(clipboard, int32_t(first), lastIndex(last));
}

void QZYNffGlyphLists::paste(QZYNffNode *parent, const QZYNClipboard &clipboard, const QZYNffSelection &selection)
{
    if (QZYNffUGLNode *n = glyphDataNode(parent))
        n->glyphlistPasteClipboardToNode(clipboard, selection);
}

bool QZYNffGlyphLists::takesOther(const QZYNClipboard *clipboard, int access, const char *otherList)
{
    // Access must have bit 2 set, so 2 or 3 passes here and 1 is refused whatever the clipboard
    // holds.
    if (!clipboard || clipboard->count() < 1 || !(access & 2))
        return false;
    const char *name = clipboard->dataname();
    return QString::fromLatin1(name ? name : "").endsWith(QLatin1String(otherList));
}

// ---------------------------------------------------------------- glyph information

QZYNffCffGlyphInfoList::QZYNffCffGlyphInfoList(UGL *store, bool cid, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "GlyphInfo", access), m_cid(cid)
{
    // A name-keyed list gets six names, without iFD; m_values still has seven slots and keeps null
    // at Fd.
    for (int i = 0; i < Columns; ++i)
        if (i != Fd || m_cid)
            m_childNames.push_back(QZYNffPath(columnNames[i]));
    m_editFlags |= 1 | 2 | 4;
    setIntern(store);
}

void QZYNffCffGlyphInfoList::setIntern(void *store)
{
    m_store = static_cast<UGL *>(store);
    // The metrics are requested before the list is reset, so they precede any load of an element.
    if (QZYNffUGLNode *n = glyphDataNode(m_parent))
        n->glyphlistLoadMetrics();
    reset(uglNumberOfGlyphEntries(m_store));
    buildChildNodes();
}

void QZYNffCffGlyphInfoList::buildChildNodes()
{
    for (int i = 0; i < Columns; ++i) {
        if (i == Fd && !m_cid)
            continue;
        // A node that already exists is reused, so calling setIntern again adds no duplicates.
        m_values[i] = getChildNode<QZYNffValue>(columnNames[i]);
        if (m_values[i])
            continue;
        // The last argument is the node's access: 2 for id and iFD, 1 for the metrics, in line
        // with unloadItem, which writes back only the first two.
        if (i == Id)
            m_values[i] = new QZYNffValue(this, QString(), columnNames[i], 2);
        else if (i == Fd)
            m_values[i] = new QZYNffValue(this, 5, 0, false, columnNames[i], 2);
        else
            m_values[i] = new QZYNffValue(this, 13, 0, false, columnNames[i], 1);
    }
}

bool QZYNffCffGlyphInfoList::loadItem(unsigned index)
{
    QZYNffUGLNode::updatePrefs(this, ZYNGlyphIndex(index));
    const char *name = nullptr;
    int32_t fd = -1, adv = 0, box[4] = {0, 0, 0, 0};
    // A null pointer leaves that item out of the query; the font dictionary index is asked for
    // only in a CID-keyed list.
    uglLoadGlyphInfo(m_store, int32_t(index), nullptr, nullptr, &name, nullptr, m_cid ? &fd : nullptr, &adv, &box[0],
                     &box[1], &box[2], &box[3]);
    if (m_values[Id])
        m_values[Id]->setValue(name ? QString::fromLatin1(name) : QString());
    // The index is held to 0 to 255: -1 is shown as 0 and 300 as 255.
    if (m_cid && m_values[Fd])
        m_values[Fd]->setINumber(fd < 0 ? 0 : fd > 255 ? 255 : fd);
    if (m_values[Adv])
        m_values[Adv]->setINumber(adv);
    for (int i = 0; i < 4; ++i)
        if (m_values[Left + i])
            m_values[Left + i]->setINumber(box[i]);
    return true;
}

bool QZYNffCffGlyphInfoList::peekBox(unsigned index, int box[4])
{
    if (!m_store || index >= m_count)
        return false;
    // Without four integer value nodes a load could not deliver the box either, so there is
    // nothing to report.
    for (int i = 0; i < 4; ++i)
        if (!QZYNff::isValueINumber(m_values[Left + i]) || m_values[Left + i]->type() == 16)
            return false;
    // For the loaded element the nodes count, since they may differ from what the store holds.
    if (m_built && loadedIndex() == index) {
        for (int i = 0; i < 4; ++i)
            box[i] = m_values[Left + i]->inumber();
        return true;
    }
    // As loadItem reads it.
    QZYNffUGLNode::updatePrefs(this, ZYNGlyphIndex(index));
    int32_t b[4] = {0, 0, 0, 0};
    uglLoadGlyphInfo(m_store, int32_t(index), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &b[0], &b[1], &b[2],
                     &b[3]);
    for (int i = 0; i < 4; ++i) {
        // A coordinate outside its node's range fails the whole call. Earlier entries of box may
        // be written by then, so the caller may use box only on true.
        if (!m_values[Left + i]->validator()->isInRange(int(b[i])))
            return false;
        box[i] = b[i];
    }
    return true;
}

void QZYNffCffGlyphInfoList::unloadItem()
{
    const unsigned i = loadedIndex();
    // The index is checked against the store's present count, not m_count, because glyphs may have
    // been removed from the store since the load.
    if (!m_store || i >= uglNumberOfGlyphEntries(m_store) || !m_values[Id])
        return;
    const QByteArray name = m_values[Id]->value().toLatin1();
    // A name-keyed list passes -1, as it has no font dictionary index to write.
    const int32_t fd = m_cid && m_values[Fd] ? int32_t(m_values[Fd]->inumber()) : -1;
    uglUnloadGlyphInfo(m_store, int32_t(i), name.constData(), fd);
}

void QZYNffCffGlyphInfoList::updateFormat(const char *path)
{
    // The path is copied because its text may belong to something that changes during the update;
    // null is kept apart, since constData() of an empty array is not null.
    const QByteArray held(path);
    path = path ? held.constData() : nullptr;
    if (path && std::strcmp(QZYNff::nodeName(path), "id") == 0) {
        // The store has the new name before anything reads it.
        if (childrenBuilt())
            saveChildNodes();
        if (QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0))
            m->setGlyphNamesBuilt(false);
        // Encoding elements show glyph names from this store, so a renamed glyph is announced
        // under the Encoding path too.
        if (!m_cid && m_parent) {
            const QByteArray encoding = *m_parent->nodepath() + "/Encoding";
            QZYNffOTFTabList::updateFormat(encoding.constData());
        }
    }
    QZYNffOTFTabList::updateFormat(path);
}

void QZYNffCffGlyphInfoList::removeRange(unsigned first, unsigned last)
{
    QZYNffGlyphLists::removeRange(m_parent, first, last);
    // Indices behind the removed range have shifted, so the list starts over with the store's
    // count.
    reset(uglNumberOfGlyphEntries(m_store));
}

void QZYNffCffGlyphInfoList::copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last)
{
    QZYNffGlyphLists::copyRange(m_parent, clipboard, first, last);
}

void QZYNffCffGlyphInfoList::pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection)
{
    QZYNffGlyphLists::paste(m_parent, clipboard, selection);
    reset(uglNumberOfGlyphEntries(m_store));
}

bool QZYNffCffGlyphInfoList::canPaste(const QZYNClipboard *clipboard, const QZYNffSelection &selection)
{
    return QZYNffOTFTabList::canPaste(clipboard, selection) ||
           QZYNffGlyphLists::takesOther(clipboard, access(), "glyf/List");
}

void QZYNffCffGlyphInfoList::fixupNode(int level)
{
    if (level >= 1)
        reset(uglNumberOfGlyphEntries(m_store));
}

// ---------------------------------------------------------------- encoding

QZYNffCffEncodingList::QZYNffCffEncodingList(UGL *store, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "Encoding", access)
{
    m_childNames.push_back(QZYNffPath("id"));
    setIntern(store);
}

void QZYNffCffEncodingList::setIntern(void *store)
{
    m_store = static_cast<UGL *>(store);
    // The list has one element for each of the 256 codes, or none without a store.
    reset(m_store ? 256u : 0u);
    buildChildNodes();
}

void QZYNffCffEncodingList::buildChildNodes()
{
    if (!getChildNode<QZYNffValue>("id"))
        new QZYNffValue(this, QString(), "id", 1);
}

bool QZYNffCffEncodingList::loadItem(unsigned index)
{
    const int32_t *codes = uglEncoding(m_store);
    // The element index is the code: if codes[65] is 34, element 65 shows the name of glyph 34. A
    // missing encoding array gives -1 for each code, and so .notdef.
    const int32_t gid = codes && index < 256 ? codes[index] : -1;
    const char *name = nullptr;
    if (gid != -1)
        uglLoadGlyphInfo(m_store, gid, nullptr, nullptr, &name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr);
    if (QZYNffValue *v = getChildNode<QZYNffValue>("id"))
        v->setValue(gid == -1 ? QStringLiteral(".notdef") : QString::fromLatin1(name ? name : ""));
    return true;
}
