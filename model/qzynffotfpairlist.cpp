/*
 * Edits an array of two-word records in place: loadItem() copies one record into two value
 * children shared by all records, unloadItem() writes them back, and the range methods change the
 * array's size. They reach the table through records(), which hands out the addresses of the array
 * pointer and the count so that both can be replaced. After a resize the table's count is stored
 * first, then reset() gives the list the same number; updateFormat() carries the list's count to
 * the header.
 */
#include "qzynffotfpairlist.h"

#include <cstdlib>
#include <cstring>

#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"

namespace {

const size_t RecordSize = 4;

// A word of record i as its value type shows it (signed types sign-extended).
int word(const void *array, unsigned i, int k, int type)
{
    // Copying bytes puts no alignment demand on the array; word 1 of record 3 lies at byte 4 * 3 +
    // 2 * 1 = 14.
    uint16_t w;
    std::memcpy(&w, static_cast<const char *>(array) + RecordSize * i + 2 * k, 2);
    // The bits 0xFFFE come out as -2 for type 6 and as 65534 for type 10.
    const bool isSigned = type == 6 || type == 8 || type == 9;
    return isSigned ? int(int16_t(w)) : int(w);
}

void setWord(void *array, unsigned i, int k, int value)
{
    // Only the low 16 bits are kept: -2 is stored as 0xFFFE, which word() turns back into -2 for a
    // signed type.
    const uint16_t w = uint16_t(value);
    std::memcpy(static_cast<char *>(array) + RecordSize * i + 2 * k, &w, 2);
}

} // namespace

// The word names and countPath are kept as pointers, so their text must outlive the list.
QZYNffOTFWordPairList::QZYNffOTFWordPairList(QZYNffNode *parent, const char *name, int access, const Word &first,
                                             const Word &second, const char *countPath, uint16_t initialFirst)
    : QZYNffOTFTabList(parent, name, access), m_first(first), m_second(second), m_countPath(countPath),
      m_initialFirst(initialFirst)
{
    m_childNames = {QZYNffPath(first.name), QZYNffPath(second.name)};
    m_editFlags |= 1 | 2 | 4;
}

void QZYNffOTFWordPairList::resetToTable()
{
    void **array = nullptr;
    uint16_t *count = nullptr;
    reset(records(&array, &count) && *array ? *count : 0);
}

void QZYNffOTFWordPairList::buildChildNodes()
{
    // A child that exists is reused, so a repeated call adds no second pair.
    if (!getChildNode(m_first.name))
        new QZYNffValue(this, m_first.type, 0, m_first.hex, m_first.name, 2);
    if (!getChildNode(m_second.name))
        new QZYNffValue(this, m_second.type, 0, m_second.hex, m_second.name, 2);
    m_firstValue = getChildNode<QZYNffValue>(m_first.name);
    m_secondValue = getChildNode<QZYNffValue>(m_second.name);
}

bool QZYNffOTFWordPairList::loadItem(unsigned index)
{
    void **array = nullptr;
    uint16_t *count = nullptr;
    // The index must be below both the list's count and the table's, as the two are set in
    // separate steps.
    if (!records(&array, &count) || !*array || index >= m_count || index >= *count || !m_firstValue
        || !m_secondValue)
        return false;
    m_firstValue->setINumber(word(*array, index, 0, m_first.type));
    m_secondValue->setINumber(word(*array, index, 1, m_second.type));
    return true;
}

void QZYNffOTFWordPairList::unloadItem()
{
    void **array = nullptr;
    uint16_t *count = nullptr;
    const unsigned i = loadedIndex();
    if (!records(&array, &count) || !*array || i >= m_count || i >= *count || !m_firstValue || !m_secondValue)
        return;
    setWord(*array, i, 0, m_firstValue->inumber());
    setWord(*array, i, 1, m_secondValue->inumber());
}

void QZYNffOTFWordPairList::removeRange(unsigned first, unsigned last)
{
    void **array = nullptr;
    uint16_t *count = nullptr;
    if (!records(&array, &count))
        return;
    unsigned n = *count;
    if (memRemoveRange(&n, array, RecordSize, 0, 0, 0, first, last)) {
        *count = uint16_t(n);
        reset(n);
    }
}

void QZYNffOTFWordPairList::copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last)
{
    void **array = nullptr;
    uint16_t *count = nullptr;
    if (records(&array, &count))
        memCopyRangeToClipboard(clipboard, *count, *array, RecordSize, 0, first, last);
}

void QZYNffOTFWordPairList::pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection)
{
    void **array = nullptr;
    uint16_t *count = nullptr;
    if (!records(&array, &count))
        return;
    // With an empty clipboard these stay null and 0, so the size check below adds nothing to the
    // count.
    const char *bytes = nullptr;
    unsigned length = 0;
    if (clipboard.count() > 0)
        clipboard.getdata(&bytes, &length, 0);
    // The count is 16-bit: a paste that would pass it is refused.
    if (length / RecordSize + *count > 0xFFFFu) {
        // With 65530 records present, a block of 20 bytes (5 records) still fits at 65535, while
        // 24 bytes (6 records) ends here.
        refuseBlock(clipboard);
        return;
    }
    unsigned n = *count;
    if (memPasteDataToNode(&n, array, RecordSize, 0, 0, 0, selection, bytes, length)) {
        *count = uint16_t(n);
        reset(n);
    }
}

void QZYNffOTFWordPairList::createInitialItem()
{
    void **array = nullptr;
    uint16_t *count = nullptr;
    if (!records(&array, &count))
        return;
    if (memCreateInitialItem(array, RecordSize, 0, 0, 0)) {
        setWord(*array, 0, 0, m_initialFirst);
        setWord(*array, 0, 1, 0);
        *count = 1;
        reset(1);
    }
}

void QZYNffOTFWordPairList::sortAndReset(int level, int (*compare)(const void *, const void *))
{
    void **array = nullptr;
    uint16_t *count = nullptr;
    const bool held = records(&array, &count) && *array;
    // Equal records may change places, since qsort keeps no order among them.
    if (held && level >= 3 && *count > 1)
        std::qsort(*array, *count, RecordSize, compare);
    if (level >= 1)
        reset(held ? *count : 0);
}

void QZYNffOTFWordPairList::updateFormat(const char *path)
{
    // The copy keeps the path readable while the header's count is changed. A null path would
    // become an empty array, so the next line restores the null.
    const QByteArray held(path);
    path = path ? held.constData() : nullptr;
    const QByteArray own = *nodepath();
    // Holds when the change concerns this list itself, not one of its values; a null path matches
    // only an empty own path.
    if ((path && own == path) || (!path && own.isEmpty()))
        if (QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0))
            m->changeINumber(m_countPath, int(m_count), true);
    QZYNffOTFTabList::updateFormat(path);
}
