/*
 * Shows a decoded 'kern' table as editable nodes and carries edits back into the same memory.
 * QZYNffKernNode owns the table, while the header, the subtable list and the pair list work
 * through borrowed pointers into it. The two lists show one item at a time: loadItem() copies a
 * record into the child values and unloadItem() copies edits back. An operation that moves or
 * replaces records therefore ends with reset(), which in the subtable list also detaches the pair
 * list. Replacement blocks are allocated before the old ones are freed, so running out of memory
 * leaves the old data in place.
 */
#include "qzynffotfkernnode.h"

#include <cstdlib>
#include <cstring>

#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"

static_assert(sizeof(SfntKernEntrys) == 6, "pairs are 6 bytes in the subtable data");

namespace {

const unsigned PairBytes = 6;

// Reads the index-th 16-bit word in host byte order, so index 3 is bytes 6 and 7. Copying the
// bytes avoids any demand on the alignment of data.
uint16_t word(const uint8_t *data, unsigned index)
{
    uint16_t v;
    std::memcpy(&v, data + 2 * index, 2);
    return v;
}

void setWord(uint8_t *data, unsigned index, uint16_t v)
{
    std::memcpy(data + 2 * index, &v, 2);
}

using QZYNffBlock::put16;
using QZYNffBlock::put32;
using QZYNffBlock::get16;
using QZYNffBlock::get32;

// Clipboard form of a pair: left, right and value at byte offsets 0, 2 and 4. readPair() must
// mirror it, including the cast that gives a negative value its sign back, as in -10 stored as
// 0xFFF6.
void writePair(char *to, const SfntKernEntrys &e)
{
    put16(to, e.left);
    put16(to + 2, e.right);
    put16(to + 4, uint16_t(e.value));
}

SfntKernEntrys readPair(const char *from)
{
    SfntKernEntrys e;
    e.left = get16(from);
    e.right = get16(from + 2);
    e.value = int16_t(get16(from + 4));
    return e;
}

// Size of the header in front of a subtable's data, which the stored subtable length includes. A
// format 0 subtable with 2 pairs has 8 + 12 data bytes, so its length is 26 in version 0 and 28 in
// version 1.
unsigned headerBytes(uint16_t tableVersion)
{
    return tableVersion == 0 ? 6 : 8;
}

} // namespace

// ---------------------------------------------------------------- header

QZYNffKernHeaderStruct::QZYNffKernHeaderStruct(SfntKernTable *table, QZYNffNode *parent, int access)
    : QZYNffOTFTabStruct(parent, "Header", access), m_table(table)
{
    invalidateChildNodes();
}

void QZYNffKernHeaderStruct::setIntern(void *table)
{
    m_table = static_cast<SfntKernTable *>(table);
    invalidateChildNodes();
}

void QZYNffKernHeaderStruct::updateChildNodes()
{
    prepareUpdate();
    if (m_table) {
        if (m_table->version == 0) {
            updateINumber("version", 10, 0, true, 1);
            updateINumber("nTables", 10, int(m_table->numTables), false, 1);
        } else if (m_table->version == 1) {
            // The structure keeps the two halves of the 32-bit version apart; with an extent of 0
            // the value shown is 0x00010000.
            updateINumber("version", 15, int(0x00010000u + m_table->version_1_extent), true, 1);
            updateINumber("nTables", 17, int(m_table->numTables), false, 1);
        } else {
            QZYNApplication::uWarning(tr("[NOTE] 'kern' table version %1 not supported.").arg(m_table->version), true);
        }
    }
    finishUpdate();
}

// ---------------------------------------------------------------- pair list

QZYNffKernPairList::QZYNffKernPairList(SfntKernSubTableHeader *subtable, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "KerningPairs", access)
{
    m_editFlags |= 1 | 2 | 4;
    m_childNames = {QZYNffPath("left"), QZYNffPath("right"), QZYNffPath("value")};
    // The value nodes must exist before setIntern() resets the list, since loadItem() uses them
    // without a null test.
    buildChildNodes();
    setIntern(subtable);
}

void QZYNffKernPairList::buildChildNodes()
{
    if (!getChildNode("left"))
        new QZYNffValue(this, 10, 0, false, "left", 2);
    if (!getChildNode("right"))
        new QZYNffValue(this, 10, 0, false, "right", 2);
    if (!getChildNode("value"))
        new QZYNffValue(this, 8, 0, false, "value", 2);
}

bool QZYNffKernPairList::pairsHeld() const
{
    // The reader gives a format 0 subtable exactly 8 + 6 * nPairs data bytes,
    // and every operation here keeps it so.
    return m_sub && m_sub->format == 0 && m_sub->KSTdata;
}

// The count lives in the first word of the subtable data, with no copy elsewhere. Without usable
// pair data it is 0, so index tests against it refuse every index.
unsigned QZYNffKernPairList::numPairs() const
{
    return pairsHeld() ? word(m_sub->KSTdata, 0) : 0;
}

// Points straight into the subtable data, behind the four header words. The pointer goes stale
// once replacePairs() or createInitialItem() frees that block.
SfntKernEntrys *QZYNffKernPairList::pairs() const
{
    return pairsHeld() ? reinterpret_cast<SfntKernEntrys *>(m_sub->KSTdata + 8) : nullptr;
}

void QZYNffKernPairList::setIntern(void *subtable)
{
    m_sub = static_cast<SfntKernSubTableHeader *>(subtable);
    reset(numPairs());
}

// Rewrites the four words in front of the pairs; the pairs and the subtable length are left to the
// caller. The loop finds the largest power of two not above n. For n = 10 it ends with p = 8 and e
// = 3, so the words become 10, 48, 3 and 12. For n = 0 all four become 0.
void QZYNffKernPairList::setNumPairs(unsigned n)
{
    if (!pairsHeld())
        return;
    unsigned p = 0, e = 0;
    if (n) {
        p = 1;
        while (p * 2 <= n)
            p *= 2, ++e;
    }
    setWord(m_sub->KSTdata, 0, uint16_t(n));
    setWord(m_sub->KSTdata, 1, uint16_t(PairBytes * p));
    setWord(m_sub->KSTdata, 2, uint16_t(e));
    setWord(m_sub->KSTdata, 3, uint16_t(PairBytes * (n - p)));
}

SfntKernEntrys QZYNffKernPairList::readRecord(const char *record)
{
    return readPair(record);
}

// Swaps the data block for one with n pairs copied from first. The caller must have checked
// pairsHeld(), because the old header words are read. A false return means the old block, count
// and length are unchanged. The caller keeps ownership of first and has to reset the list
// afterwards.
bool QZYNffKernPairList::replacePairs(const SfntKernEntrys *first, unsigned n)
{
    uint8_t *data = static_cast<uint8_t *>(std::malloc(8 + size_t(PairBytes) * n));
    if (!data)
        return false;
    std::memcpy(data, m_sub->KSTdata, 8);
    if (n)
        std::memcpy(data + 8, first, size_t(PairBytes) * n);
    std::free(m_sub->KSTdata);
    m_sub->KSTdata = data;
    // The stored length follows the data (the pair list is shown in version
    // 0 tables only, with their 6-byte subtable header).
    m_sub->length = 14 + uint32_t(PairBytes) * n;
    // Must follow the pointer swap, as it writes through KSTdata.
    setNumPairs(n);
    return true;
}

bool QZYNffKernPairList::loadItem(unsigned index)
{
    SfntKernEntrys *p = pairs();
    if (!p || index >= numPairs())
        return false;
    getChildNode<QZYNffValue>("left")->setINumber(p[index].left);
    getChildNode<QZYNffValue>("right")->setINumber(p[index].right);
    getChildNode<QZYNffValue>("value")->setINumber(p[index].value);
    return true;
}

// Stores the edited values directly in the subtable data. The loaded index is checked against the
// current count, so an item that no longer exists is not written.
void QZYNffKernPairList::unloadItem()
{
    SfntKernEntrys *p = pairs();
    const unsigned i = loadedIndex();
    if (!p || i >= numPairs())
        return;
    p[i].left = uint16_t(getChildNode<QZYNffValue>("left")->inumber());
    p[i].right = uint16_t(getChildNode<QZYNffValue>("right")->inumber());
    p[i].value = int16_t(getChildNode<QZYNffValue>("value")->inumber());
}

void QZYNffKernPairList::updateFormat(const char *path)
{
    // Works on a private copy of the path, so the text stays valid whatever the calls below do to
    // the caller's buffer.
    const QByteArray held(path);
    path = path ? held.constData() : nullptr;
    // Only a change reported for the list itself touches the shown length, not one in a single
    // value. With 10 pairs the parent's "length" becomes 74 in version 0, from 6 + 8 header bytes
    // and 60 bytes of pairs.
    if (path && *nodepath() == path) {
        if (QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0)) {
            const int version = m->findINumber("kern/Header/version");
            changeINumber("../length", int(PairBytes * m_count + (version == 0 ? 14 : 16)), true);
        }
    }
    QZYNffOTFTabList::updateFormat(path);
}

// The modes build on each other: from 1 the list is reset, above 2 the pairs are sorted, above 3
// repeated pairs are dropped as well.
void QZYNffKernPairList::fixupNode(int mode)
{
    SfntKernEntrys *p = pairs();
    unsigned n = numPairs();
    if (p && mode > 2 && n > 1)
        std::qsort(p, n, PairBytes, KernCompare);
    // Relies on the sort above, since each pair is compared only with the last one kept. Pairs
    // with equal left and right count as repeats even if their values differ. Left/right keys
    // (1,2), (1,2), (3,4) leave 2 pairs and a length of 26.
    if (p && mode > 3 && n >= 2) {
        unsigned kept = 1;
        for (unsigned i = 1; i < n; ++i)
            if (p[i].left != p[kept - 1].left || p[i].right != p[kept - 1].right)
                p[kept++] = p[i];
        n = kept;
        setNumPairs(n);
        m_sub->length = 14 + uint32_t(PairBytes) * n;
    }
    if (mode >= 1)
        reset(numPairs());
}

void QZYNffKernPairList::pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection)
{
    if (!m_sub) {
        QZYNApplication::uWarning(tr("[ERROR] Invalid internal data when pasting clipboard data."), true);
        return;
    }
    // A subtable of another format keeps its data.
    if (!pairsHeld())
        return;
    const char *bytes = nullptr;
    unsigned length = 0;
    clipboard.getdata(&bytes, &length);
    const unsigned n = numPairs();
    // The block must be a whole number of 6-byte pairs, and the total must fit the 16-bit count in
    // the subtable data.
    if (!bytes || length == 0 || length % PairBytes != 0 || n + length / PairBytes > 0xFFFFu) {
        refuseBlock(clipboard);
        return;
    }
    const unsigned added = length / PairBytes;
    // Inserts before the first selected pair, or at the end without a selection. A selection
    // beyond the end is pulled back to the end, which keeps n - at from wrapping below.
    unsigned at = selection.ranges.isEmpty() ? n : selection.ranges.at(0).first;
    if (at > n)
        at = n;
    // The merged list is put together in a separate buffer. With 5 old pairs, at = 2 and 3 added,
    // old pairs 0-1 stay, the new ones take 2-4 and old pairs 2-4 move to 5-7.
    SfntKernEntrys *all = static_cast<SfntKernEntrys *>(std::malloc(size_t(PairBytes) * (n + added)));
    if (!all) {
        QZYNApplication::uWarning(tr("[ERROR] No memory to paste clipboard data."), true);
        return;
    }
    const SfntKernEntrys *old = pairs();
    std::memcpy(all, old, size_t(PairBytes) * at);
    for (unsigned i = 0; i < added; ++i)
        all[at + i] = readPair(bytes + size_t(i) * PairBytes);
    std::memcpy(all + at + added, old + at, size_t(PairBytes) * (n - at));
    if (!replacePairs(all, n + added))
        QZYNApplication::uWarning(tr("[ERROR] No memory to paste clipboard data."), true);
    std::free(all);
    reset(numPairs());
}

// Removes first to last, both included, and cuts a last beyond the end down to the final pair.
// With 10 pairs, removing 3 to 5 gives end = 6 and kept = 7.
void QZYNffKernPairList::removeRange(unsigned first, unsigned last)
{
    const unsigned n = numPairs();
    if (!pairsHeld() || first >= n || last < first) {
        QZYNApplication::uWarning(tr("[ERROR] Cannot remove kerning pair range [%1 - %2].").arg(first).arg(last), true);
        return;
    }
    const unsigned end = last < n ? last + 1 : n;
    const unsigned kept = n - (end - first);
    // At least one pair is requested, because malloc(0) may return null and would look like a
    // failure when the whole list is removed.
    SfntKernEntrys *rest = static_cast<SfntKernEntrys *>(std::malloc(size_t(PairBytes) * (kept ? kept : 1)));
    if (!rest) {
        QZYNApplication::uWarning(tr("[ERROR] No memory to remove kerning pairs."), true);
        return;
    }
    const SfntKernEntrys *old = pairs();
    std::memcpy(rest, old, size_t(PairBytes) * first);
    std::memcpy(rest + first, old + end, size_t(PairBytes) * (n - end));
    if (!replacePairs(rest, kept))
        QZYNApplication::uWarning(tr("[ERROR] No memory to remove kerning pairs."), true);
    std::free(rest);
    reset(numPairs());
}

void QZYNffKernPairList::copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last)
{
    const unsigned n = numPairs();
    // The test for n keeps n - 1 from wrapping to a huge index on an empty list.
    if (n && last >= n)
        last = n - 1;
    const SfntKernEntrys *p = pairs();
    if (!p || first >= n || last < first) {
        // The base operation reports the refusal.
        memCopyRangeToClipboard(clipboard, n, nullptr, PairBytes, 8, first, last);
        return;
    }
    // Pair by pair in the block's layout.
    QByteArray block(int((last - first + 1) * PairBytes), '\0');
    for (unsigned i = first; i <= last; ++i)
        writePair(block.data() + (i - first) * PairBytes, p[i]);
    clipboard.putdata(block.constData(), unsigned(block.size()), nodepath()->constData(), QZYNff::NoIndex);
}

// Replaces the whole data block by one zeroed pair, so pairs already present are lost. Unlike the
// other edits it accepts a subtable without data, but leaves formats other than 0 alone.
void QZYNffKernPairList::createInitialItem()
{
    if (!m_sub) {
        QZYNApplication::uWarning(tr("[ERROR] Invalid data pointer when creating initial kerning pair."), true);
        return;
    }
    if (m_sub->format != 0)
        return;
    uint8_t *data = static_cast<uint8_t *>(std::calloc(8 + PairBytes, 1));
    if (!data) {
        QZYNApplication::uWarning(tr("[ERROR] Not enough memory to create initial kerning pair."), true);
        return;
    }
    std::free(m_sub->KSTdata);
    m_sub->KSTdata = data;
    m_sub->length = 14 + PairBytes;
    // Works only now that KSTdata points to the new block, as setNumPairs() does nothing without
    // one. The header words become 1, 6, 0 and 0, and the length set above is 20.
    setNumPairs(1);
    reset(1);
}

// ---------------------------------------------------------------- subtable list

QZYNffKernSubList::QZYNffKernSubList(SfntKernTable *table, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "List", access)
{
    m_editFlags |= 1 | 2 | 4;
    setIntern(table);
}

void QZYNffKernSubList::setIntern(void *table)
{
    m_table = static_cast<SfntKernTable *>(table);
    // The table version decides which children an item has. -1 stands for no table and, like an
    // unsupported version, leads to an empty set of names.
    const int v = m_table ? m_table->version : -1;
    if (v == 0)
        m_childNames = {QZYNffPath("version"), QZYNffPath("length"), QZYNffPath("format"), QZYNffPath("coverage"),
                        QZYNffPath("KerningPairs")};
    else if (v == 1)
        m_childNames = {QZYNffPath("length"), QZYNffPath("format"), QZYNffPath("coverage"), QZYNffPath("tupleIndex")};
    else
        m_childNames.clear();
    // Runs before the children are rebuilt, so an existing pair list lets go of its old subtable
    // first.
    reset(m_table ? m_table->numTables : 0);
    buildChildNodes();
}

// The pair list holds a pointer to one element of the subtable array. Paste, removal and sorting
// free or reorder that array, so the pointer is dropped here and set again by loadItem().
void QZYNffKernSubList::reset(unsigned count)
{
    QZYNffOTFTabList::reset(count);
    if (QZYNffKernPairList *p = getChildNode<QZYNffKernPairList>("KerningPairs"))
        p->setIntern(nullptr);
}

void QZYNffKernSubList::buildChildNodes()
{
    const int v = m_table ? m_table->version : -1;
    // The children must form the set of the table's version.
    bool fits = true;
    QList<QZYNffNode *> kids = childNodes(0);
    if (kids.size() != int(m_childNames.size()))
        fits = false;
    for (QZYNffNode *k : kids) {
        bool named = false;
        for (const QZYNffPath &n : m_childNames)
            named = named || k->name() == QByteArray(n);
        fits = fits && named;
    }
    // Both versions have a child called "length", but with type 10 in version 0 and 17 in version
    // 1. The names alone would not reveal a node left from the other version.
    QZYNffValue *len = getChildNode<QZYNffValue>("length");
    if (len && len->type() != (v == 0 ? 10 : 17))
        fits = false;
    // One mismatch discards the whole set, and the getChildNode() tests below then create what is
    // absent. If the set fits, the existing nodes are kept.
    if (!fits)
        for (QZYNffNode *k : kids)
            delete k;
    if (v == 0) {
        if (!getChildNode("version"))
            new QZYNffValue(this, 10, 0, true, "version", 1);
        if (!getChildNode("length"))
            new QZYNffValue(this, 10, 0, false, "length", 1);
        if (!getChildNode("format"))
            new QZYNffValue(this, 5, 0, false, "format", 1);
        if (!getChildNode("coverage"))
            new QZYNffValue(this, 10, 0, true, "coverage", 2);
        if (!getChildNode("KerningPairs"))
            new QZYNffKernPairList(nullptr, this, 0);
    } else if (v == 1) {
        if (!getChildNode("length"))
            new QZYNffValue(this, 17, 0, false, "length", 1);
        if (!getChildNode("format"))
            new QZYNffValue(this, 5, 0, false, "format", 1);
        if (!getChildNode("coverage"))
            new QZYNffValue(this, 10, 0, true, "coverage", 2);
        if (!getChildNode("tupleIndex"))
            new QZYNffValue(this, 10, 0, true, "tupleIndex", 1);
    }
}

bool QZYNffKernSubList::loadItem(unsigned index)
{
    if (!m_table || index >= m_table->numTables || !m_table->subTables)
        return false;
    const int v = m_table->version;
    // Unsupported versions have no child values, so the item counts as loaded with nothing to fill
    // in.
    if (v != 0 && v != 1)
        return true;
    SfntKernSubTableHeader &s = m_table->subTables[index];
    if (v == 0)
        getChildNode<QZYNffValue>("version")->setINumber(s.version);
    getChildNode<QZYNffValue>("length")->setINumber(int(s.length));
    getChildNode<QZYNffValue>("format")->setINumber(s.format & 0xFF);
    getChildNode<QZYNffValue>("coverage")->setINumber(s.coverage);
    if (v == 1)
        getChildNode<QZYNffValue>("tupleIndex")->setINumber(s.tupleIndex);
    // Passes the address of the array element itself, so pair edits reach the table without a copy
    // step here.
    if (v == 0)
        if (QZYNffKernPairList *p = getChildNode<QZYNffKernPairList>("KerningPairs"))
            p->setIntern(&s);
    return true;
}

void QZYNffKernSubList::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_table || i >= m_table->numTables || !m_table->subTables)
        return;
    if (m_table->version != 0 && m_table->version != 1)
        return;
    SfntKernSubTableHeader &s = m_table->subTables[i];
    // Coverage is the only plain value written back.
    s.coverage = uint16_t(getChildNode<QZYNffValue>("coverage")->inumber());
    // "length" is read-only and follows the data itself: the pair list keeps
    // the subtable's length, so a length beyond the 16-bit value (refused by
    // the value) never reaches the subtable shortened.
    QZYNffKernPairList *p = getChildNode<QZYNffKernPairList>("KerningPairs");
    // Pair edits may still sit in the child values of the pair list, so they are saved together
    // with the subtable.
    if (p && p->childrenBuilt())
        p->saveChildNodes();
}

void QZYNffKernSubList::updateFormat(const char *path)
{
    const QByteArray held(path);
    path = path ? held.constData() : nullptr;
    // A change of the list itself is passed on to the subtable count shown in the header node.
    if (path && *nodepath() == path)
        if (QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0))
            m->changeINumber("kern/Header/nTables", int(m_count), true);
    QZYNffOTFTabList::updateFormat(path);
}

void QZYNffKernSubList::fixupNode(int mode)
{
    if (m_table && m_table->subTables && (m_table->version == 0 || m_table->version == 1)) {
        SfntKernSubTableHeader *s = m_table->subTables;
        const bool v0 = m_table->version == 0;
        const unsigned n = m_table->numTables;
        // Copies the format into the coverage word, which has it in the high byte in version 0 and
        // in the low byte in version 1. With format 2, coverage 0x0001 becomes 0x0201 in version
        // 0, and 0x8000 becomes 0x8002 in version 1.
        if (mode >= 2)
            for (unsigned i = 0; i < n; ++i)
                s[i].coverage = v0 ? uint16_t((s[i].coverage & 0x00FF) | ((s[i].format & 0xFF) << 8))
                                   : uint16_t((s[i].coverage & 0xFF00) | (s[i].format & 0xFF));
        if (mode > 2 && n > 1)
            std::qsort(s, n, sizeof(SfntKernSubTableHeader), v0 ? Kern0SubtblCompare : Kern1SubtblCompare);
        // Compares each subtable with the last one kept, which finds repeats only because the
        // array was just sorted with the same function.
        if (mode > 3 && n > 1) {
            int (*cmp)(const void *, const void *) = v0 ? Kern0SubtblCompare : Kern1SubtblCompare;
            unsigned kept = 1;
            for (unsigned i = 1; i < n; ++i) {
                if (cmp(&s[kept - 1], &s[i]) == 0) {
                    // A dropped subtable owns its data block, and nothing would refer to it after
                    // the array is closed up.
                    std::free(s[i].KSTdata);
                    s[i].KSTdata = nullptr;
                } else {
                    // The data pointer moves along with the record. Slots past the new count can
                    // still hold copies of moved pointers, so they must not be freed.
                    s[kept++] = s[i];
                }
            }
            m_table->numTables = kept;
        }
    }
    if (mode >= 1)
        reset(m_table ? m_table->numTables : 0);
}

uint32_t QZYNffKernSubList::dataLength(const SfntKernSubTableHeader &s, uint16_t version)
{
    if (!s.KSTdata)
        return 0;
    // A format 0 subtable holds exactly its pairs, whatever its length says.
    if (s.format == 0)
        return 8 + PairBytes * word(s.KSTdata, 0);
    return KernKSTdataLength(&s, version);
}

// Block layout: the table version in 2 bytes, then one record of RecordBytes per subtable, then
// the data blocks one after another. Paste depends on this order. The range is clamped at its end,
// and an invalid one copies nothing.
void QZYNffKernSubList::copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last)
{
    if (!m_table || !m_table->subTables || first >= m_table->numTables)
        return;
    if (last >= m_table->numTables)
        last = m_table->numTables - 1;
    if (last < first)
        return;
    const SfntKernSubTableHeader *s = m_table->subTables;
    const unsigned n = last - first + 1;
    size_t size = 2 + size_t(n) * RecordBytes;
    for (unsigned i = first; i <= last; ++i)
        size += dataLength(s[i], m_table->version);
    // The size is capped at 0x7FFFFFFF before allocation. The zeroed block gives the record bytes
    // that are not written below a fixed content.
    char *block = size <= 0x7FFFFFFFu ? static_cast<char *>(std::calloc(size, 1)) : nullptr;
    if (!block) {
        QZYNApplication::uWarning(tr("[ERROR] Not enough memory to copy kern subtables."), true);
        return;
    }
    put16(block, m_table->version);
    size_t at = 2 + size_t(n) * RecordBytes;
    for (unsigned i = first; i <= last; ++i) {
        char *r = block + 2 + size_t(i - first) * RecordBytes;
        put16(r, s[i].version);
        put32(r + 4, s[i].length);
        put16(r + 8, s[i].format);
        put16(r + 10, s[i].coverage);
        put16(r + 12, s[i].tupleIndex);
        // Offsets count from the start of the block. The first one equals 2 + n * RecordBytes,
        // from which paste works out the number of records.
        put32(r + 16, uint32_t(at));
        const uint32_t l = dataLength(s[i], m_table->version);
        if (l)
            std::memcpy(block + at, s[i].KSTdata, l);
        at += l;
    }
    clipboard.putdata(block, unsigned(size), nodepath()->constData(), QZYNff::NoIndex);
    std::free(block);
}

void QZYNffKernSubList::pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection)
{
    if (!m_table || (!m_table->subTables && m_table->numTables != 0)) {
        QZYNApplication::uWarning(tr("[ERROR] Invalid internal data when pasting clipboard data."), true);
        return;
    }
    const char *bytes = nullptr;
    unsigned length = 0;
    clipboard.getdata(&bytes, &length);
    auto refuse = [&]() { refuseBlock(clipboard); };
    if (!bytes || length <= 2 + RecordBytes) {
        refuse();
        return;
    }
    // The first data offset is also the end of the record area, so it must lie a whole number of
    // records behind the version. That gives n of at least 1 and keeps every record inside the
    // block.
    const uint32_t firstOffset = get32(bytes + 2 + 16);
    if (firstOffset < 2 + RecordBytes || (firstOffset - 2) % RecordBytes != 0 || firstOffset > length) {
        refuse();
        return;
    }
    const uint32_t n = (firstOffset - 2) / RecordBytes;
    const uint16_t version = get16(bytes);
    if (version != m_table->version) {
        QZYNApplication::uWarning(tr("[ERROR] Cannot copy version %1 subtables to version %2 kern table")
                                      .arg(version)
                                      .arg(m_table->version),
                                  true);
        return;
    }
    // Every record's data lies in the block, in order; a format 0 subtable
    // holds at least its pairs.
    const unsigned hdr = headerBytes(version);
    std::vector<uint32_t> sizes(n);
    for (uint32_t i = 0; i < n; ++i) {
        const char *r = bytes + 2 + size_t(i) * RecordBytes;
        const uint32_t off = get32(r + 16);
        // A record's data ends where the next record's data starts; the last one runs to the end
        // of the block.
        const uint32_t next = i + 1 < n ? get32(r + RecordBytes + 16) : length;
        if (off < firstOffset || next < off || next > length) {
            refuse();
            return;
        }
        sizes[i] = next - off;
        if (get16(r + 8) == 0) {
            // The test for 8 bytes comes first so that the pair count is read only if it is there.
            // The size is then cut to the pairs: 24 bytes with a count of 2 become 20.
            if (sizes[i] < 8 || sizes[i] < 8 + size_t(PairBytes) * get16(bytes + off)) {
                refuse();
                return;
            }
            sizes[i] = 8 + PairBytes * get16(bytes + off);
        }
    }
    const unsigned count = m_table->numTables;
    unsigned at = selection.ranges.isEmpty() ? count : selection.ranges.at(0).first;
    if (at > count)
        at = count;
    // The new array has room for old and new records, and the pasted ones go directly to their
    // final place from index at. The old array stays untouched until all data blocks have been
    // copied.
    SfntKernSubTableHeader *table =
        static_cast<SfntKernSubTableHeader *>(std::calloc(size_t(count) + n, sizeof(SfntKernSubTableHeader)));
    bool failed = !table;
    for (uint32_t i = 0; !failed && i < n; ++i) {
        const char *r = bytes + 2 + size_t(i) * RecordBytes;
        SfntKernSubTableHeader &s = table[at + i];
        s.version = get16(r);
        s.format = get16(r + 8);
        s.coverage = get16(r + 10);
        s.tupleIndex = get16(r + 12);
        // The length is worked out from the data actually kept; the length stored in the block is
        // not used.
        s.length = hdr + sizes[i];
        if (sizes[i]) {
            s.KSTdata = static_cast<uint8_t *>(std::malloc(sizes[i]));
            if (!s.KSTdata) {
                failed = true;
                break;
            }
            std::memcpy(s.KSTdata, bytes + get32(r + 16), sizes[i]);
        }
    }
    if (failed) {
        // The array started zeroed, so records not reached have a null KSTdata, which free()
        // ignores.
        if (table)
            for (uint32_t i = 0; i < n; ++i)
                std::free(table[at + i].KSTdata);
        std::free(table);
        QZYNApplication::uWarning(tr("[ERROR] Not enough memory to paste kern subtables."), true);
        return;
    }
    SfntKernSubTableHeader *old = m_table->subTables;
    if (old) {
        std::memcpy(table, old, size_t(at) * sizeof(SfntKernSubTableHeader));
        std::memcpy(table + at + n, old + at, size_t(count - at) * sizeof(SfntKernSubTableHeader));
    }
    // Frees only the array. The data blocks of the old subtables now belong to the copied records.
    std::free(old);
    m_table->subTables = table;
    m_table->numTables = count + n;
    reset(m_table->numTables);
}

void QZYNffKernSubList::removeRange(unsigned first, unsigned last)
{
    if (!m_table || !m_table->subTables || first >= m_table->numTables || last < first) {
        QZYNApplication::uWarning(tr("[ERROR] Cannot remove kern subtable range [%1 - %2].").arg(first).arg(last), true);
        return;
    }
    const unsigned count = m_table->numTables;
    // With 5 subtables, removing 1 to 2 gives end = 3 and kept = 3. A last beyond the end removes
    // everything from first on.
    const unsigned end = last < count ? last + 1 : count;
    const unsigned kept = count - (end - first);
    SfntKernSubTableHeader *old = m_table->subTables;
    SfntKernSubTableHeader *table =
        static_cast<SfntKernSubTableHeader *>(std::calloc(kept ? kept : 1, sizeof(SfntKernSubTableHeader)));
    if (!table) {
        QZYNApplication::uWarning(tr("[ERROR] Not enough memory to remove kern subtables."), true);
        return;
    }
    std::memcpy(table, old, size_t(first) * sizeof(SfntKernSubTableHeader));
    std::memcpy(table + first, old + end, size_t(count - end) * sizeof(SfntKernSubTableHeader));
    // Only the removed subtables lose their data; the others had their pointers copied to the new
    // array.
    for (unsigned i = first; i < end; ++i)
        std::free(old[i].KSTdata);
    std::free(old);
    m_table->subTables = table;
    m_table->numTables = kept;
    reset(kept);
}

// Replaces all subtables by a single format 0 subtable without pairs. Both allocations are checked
// before anything old is freed.
void QZYNffKernSubList::createInitialItem()
{
    if (!m_table) {
        QZYNApplication::uWarning(tr("[ERROR] Invalid data pointer when creating initial kern subtable."), true);
        return;
    }
    SfntKernSubTableHeader *s = static_cast<SfntKernSubTableHeader *>(std::calloc(1, sizeof(SfntKernSubTableHeader)));
    uint8_t *data = static_cast<uint8_t *>(std::calloc(8, 1));
    if (!s || !data) {
        std::free(s);
        std::free(data);
        QZYNApplication::uWarning(tr("[ERROR] Not enough memory to create initial kern subtable."), true);
        return;
    }
    const bool v0 = m_table->version == 0;
    s->KSTdata = data;
    // The 8 header words' bytes plus the subtable header of 6 or 8 bytes, with no pairs yet.
    s->length = v0 ? 14 : 16;
    s->coverage = v0 ? 0x0001 : 0;
    // Each old data block has to go before the array that holds its pointer.
    for (unsigned i = 0; i < m_table->numTables && m_table->subTables; ++i)
        std::free(m_table->subTables[i].KSTdata);
    std::free(m_table->subTables);
    m_table->subTables = s;
    m_table->numTables = 1;
    reset(1);
}

// ---------------------------------------------------------------- table node

QZYNffKernNode::QZYNffKernNode(QZYNffNode *parent, int access) : QZYNffOTFTabNode(parent, "kern", access)
{
    m_tag = 0x6B65726Eu;
    m_editFlags |= 1;
}

QZYNffKernNode::~QZYNffKernNode()
{
    releaseIntern();
}

typedef QZYNffOTFCodecOf<SfntKernTable, SfntExtIntKern, SfntIntExtKern, SfntFreeIntKern, QZYNffKernHeaderStruct>
    KernCodec;

int16_t QZYNffKernNode::ExtInt(const uint8_t *bytes, uint32_t length)
{
    // The old table is released before reading, so a new read does not leak it. Child nodes keep
    // their old pointers until updateChildNodes() passes them the new table.
    releaseIntern();
    void *t = nullptr;
    const int16_t st = KernCodec::read(bytes, length, &t);
    m_kern = static_cast<SfntKernTable *>(t);
    return st;
}

int16_t QZYNffKernNode::IntExt(uint8_t **bytes, uint32_t *length)
{
    *bytes = nullptr;
    *length = 0;
    // Without a table the result is 0 with null bytes and zero length, so callers must look at the
    // length as well as the status.
    return m_kern ? KernCodec::write(m_kern, bytes, length) : int16_t(0);
}

// Clears m_kern after the release, so a later call, such as the one from the destructor, does not
// free the table twice.
void QZYNffKernNode::releaseIntern()
{
    void *t = m_kern;
    KernCodec::release(&t);
    m_kern = nullptr;
}

void QZYNffKernNode::updateChildNodes()
{
    // The table is read on first use. If m_kern is still null afterwards, neither child is kept or
    // created.
    if (!m_kern)
        loadIntern();
    prepareUpdate();
    if (m_kern) {
        keepChild<QZYNffKernHeaderStruct>("Header", m_kern);
        keepChild<QZYNffKernSubList>("List", m_kern);
    }
    finishUpdate();
}
