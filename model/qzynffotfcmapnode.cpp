/*
 * Edits a font's 'cmap' table as a tree: a header, a list of subtables and, inside the loaded
 * subtable, a list of code-to-glyph entries. The table node parses the bytes into one
 * SfntFullCmapTable, and all lists below work in place on that structure through plain pointers.
 * Loading an element fills the value nodes and unloading writes them back, so pending edits must
 * be saved before the structure is measured, copied or written out. Whatever moves or replaces an
 * array has to reset its list, which also detaches the code list from the old subtable. Clipboard
 * data uses a fixed field-by-field layout instead of memory images.
 */
#include "qzynffotfcmapnode.h"

#include <QRegularExpression>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"
#include "zynmalloc.h"

static_assert(sizeof(CodeGID) == QZYNffCmapCodeList::EntryBytes, "the entry array is pasted in place");

namespace {

// The formats the codec builds from a code list.
bool buildable(uint16_t format)
{
    switch (format) {
    case 0: case 2: case 4: case 6: case 12: case 14: return true;
    // Another format gets access 1 instead of 2 in the code list, and a pasted subtable that has
    // it is refused.
    default: return false;
    }
}

using QZYNffBlock::put16;
using QZYNffBlock::put32;
using QZYNffBlock::get16;
using QZYNffBlock::get32;

typedef QZYNffOTFFieldStruct::Field Field;
// Each entry ties a node name to a structure member by its offset. The names are also parts of
// paths, such as cmap/Header/NumTables, which the subtable list uses to update the count.
const Field headerFields[] = {
    {"version", 10, true, 1, offsetof(SfntFullCmapTable, version), 2},
    {"NumTables", 10, false, 1, offsetof(SfntFullCmapTable, NumTables), 2},
};

} // namespace

// ---------------------------------------------------------------- header

QZYNffCmapHeaderStruct::QZYNffCmapHeaderStruct(SfntFullCmapTable *table, QZYNffNode *parent, int access)
    : QZYNffOTFFieldStruct(table, headerFields, 2, parent, access, "Header")
{
    invalidateChildNodes();
}

// ---------------------------------------------------------------- code list

QZYNffCmapCodeList::QZYNffCmapCodeList(SfntFullCmapSubtbl *subtable, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "GlyphMapping", access)
{
    m_editFlags |= 1 | 2 | 4;
    setIntern(subtable);
}

// Attaches the list to a subtable without taking ownership. The pointer goes into the subtable
// array, so it must be set again or cleared when that array is sorted or replaced. Null is allowed
// and gives an empty list.
void QZYNffCmapCodeList::setIntern(void *subtable)
{
    m_sub = static_cast<SfntFullCmapSubtbl *>(subtable);
    reset(m_sub ? m_sub->glyphMapping.numCodes : 0);
    // The nodes depend on the format, which can differ from one subtable to the next, so they are
    // adjusted at each attachment.
    buildChildNodes();
}

void QZYNffCmapCodeList::buildChildNodes()
{
    // 0xFFFF stands for no subtable; it is not a buildable format, so the nodes then get the
    // default types and access 1.
    const uint16_t format = m_sub ? m_sub->format : 0xFFFF;
    const bool known = buildable(format);
    int codeType = 17, gidType = 10;
    switch (format) {
    case 0: codeType = 5; gidType = 5; break;
    case 2: case 4: case 6: codeType = 10; break;
    case 12: codeType = 17; break;
    case 14: codeType = 12; break;
    default: break;
    }
    const int access = known ? 2 : 1;
    // The names are set afresh instead of appended, because this method runs once for each
    // subtable shown.
    m_childNames = {QZYNffPath("Code")};
    if (format == 14)
        m_childNames.push_back(QZYNffPath("varSelector"));
    m_childNames.push_back(QZYNffPath("GID"));
    if (QZYNffValue *c = getChildNode<QZYNffValue>("Code")) {
        c->setType(codeType);
        c->setAccess(access);
    } else {
        new QZYNffValue(this, codeType, 0, true, "Code", access);
    }
    // Only format 14 has a variation selector. Going from a format 14 subtable to a format 4 one
    // deletes the node, and loadItem and unloadItem skip the field when it is absent.
    QZYNffNode *vs = getChildNode("varSelector");
    if (format == 14 && !vs)
        new QZYNffValue(this, 12, 0, true, "varSelector", access);
    else if (format != 14 && vs)
        delete vs;
    if (QZYNffValue *g = getChildNode<QZYNffValue>("GID")) {
        g->setType(gidType);
        g->setAccess(access);
    } else {
        new QZYNffValue(this, gidType, 0, false, "GID", access);
    }
}

// Returns the subtable's own array, not a copy. The result is null exactly when count is 0, even
// if the subtable states a count but has no array.
CodeGID *QZYNffCmapCodeList::codeList(uint32_t &count) const
{
    count = m_sub ? m_sub->glyphMapping.numCodes : 0;
    if (count == 0 || !m_sub->glyphMapping.pCode) {
        count = 0;
        return nullptr;
    }
    return m_sub->glyphMapping.pCode;
}

bool QZYNffCmapCodeList::loadItem(unsigned index)
{
    if (!m_sub || index >= m_sub->glyphMapping.numCodes || !m_sub->glyphMapping.pCode)
        return false;
    const CodeGID &e = m_sub->glyphMapping.pCode[index];
    // Codes pass through the node as int and return through uint32_t, so 0xFFFFFFFF is shown as -1
    // and is stored unchanged.
    if (QZYNffValue *v = getChildNode<QZYNffValue>("Code"))
        v->setINumber(int(e.code));
    if (QZYNffValue *v = getChildNode<QZYNffValue>("varSelector"))
        v->setINumber(int(e.varsel));
    if (QZYNffValue *v = getChildNode<QZYNffValue>("GID"))
        v->setINumber(e.gid);
    return true;
}

void QZYNffCmapCodeList::unloadItem()
{
    const unsigned i = loadedIndex();
    // The count is tested again because the array may have shrunk since the element was loaded.
    if (!m_sub || i >= m_sub->glyphMapping.numCodes || !m_sub->glyphMapping.pCode)
        return;
    CodeGID &e = m_sub->glyphMapping.pCode[i];
    if (QZYNffValue *v = getChildNode<QZYNffValue>("Code"))
        e.code = uint32_t(v->inumber());
    if (QZYNffValue *v = getChildNode<QZYNffValue>("varSelector"))
        e.varsel = uint32_t(v->inumber());
    if (QZYNffValue *v = getChildNode<QZYNffValue>("GID"))
        e.gid = uint16_t(v->inumber());
}

// Records the size of an array that has already been changed; it neither allocates nor frees.
// Count and capacity are kept equal, and m_sub must not be null.
void QZYNffCmapCodeList::setCount(unsigned n)
{
    m_sub->glyphMapping.numCodes = n;
    m_sub->glyphMapping.maxCodes = n;
    reset(n);
}

void QZYNffCmapCodeList::removeRange(unsigned first, unsigned last)
{
    if (!m_sub)
        return;
    // The helper works on a local count and on the address of the array pointer, as the array may
    // move. The subtable's count changes only when the helper reports success.
    unsigned n = m_sub->glyphMapping.numCodes;
    if (memRemoveRange(&n, reinterpret_cast<void **>(&m_sub->glyphMapping.pCode), sizeof(CodeGID), 0, 0, 0, first,
                       last))
        setCount(n);
}

// Writes one entry at fixed offsets: code at 0, selector at 4, glyph at 8 and two zero bytes at
// 10. The subtable list uses the same layout for its mappings, so both must change together with
// readEntry.
void QZYNffCmapCodeList::writeEntry(char *to, const CodeGID &e)
{
    put32(to, e.code);
    put32(to + 4, e.varsel);
    put16(to + 8, e.gid);
    put16(to + 10, 0);
}

CodeGID QZYNffCmapCodeList::readEntry(const char *from)
{
    CodeGID e;
    // Clears padding as well, since the paste hands these structures on as raw bytes.
    std::memset(&e, 0, sizeof e);
    e.code = get32(from);
    e.varsel = get32(from + 4);
    e.gid = get16(from + 8);
    return e;
}

void QZYNffCmapCodeList::copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last)
{
    if (!m_sub)
        return;
    const unsigned n = m_sub->glyphMapping.numCodes;
    // An open-ended range is cut to the last entry: with 10 entries, 8 to 20 becomes 8 to 9. The
    // test of n keeps n - 1 from wrapping around for an empty list.
    if (n && last >= n)
        last = n - 1;
    if (!m_sub->glyphMapping.pCode || first >= n || last < first) {
        // The base operation reports the refusal.
        memCopyRangeToClipboard(clipboard, n, nullptr, sizeof(CodeGID), 0, first, last);
        return;
    }
    // Entry by entry in the block's layout, never as an image of the array.
    QByteArray block(int((last - first + 1) * EntryBytes), '\0');
    // Positions in the block count from first, so entry 8 of a range starting at 8 lands at byte
    // 0.
    for (unsigned i = first; i <= last; ++i)
        writeEntry(block.data() + (i - first) * EntryBytes, m_sub->glyphMapping.pCode[i]);
    clipboard.putdata(block.constData(), unsigned(block.size()), nodepath()->constData(), QZYNff::NoIndex);
}

void QZYNffCmapCodeList::pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection)
{
    if (!m_sub)
        return;
    const char *bytes = nullptr;
    unsigned length = 0;
    clipboard.getdata(&bytes, &length);
    unsigned n = m_sub->glyphMapping.numCodes;
    void **data = reinterpret_cast<void **>(&m_sub->glyphMapping.pCode);
    // A length that is not a whole number of entries cannot be split into mappings.
    if (!bytes || length == 0 || length % EntryBytes != 0) {
        // Refused by the base operation with its message.
        memPasteDataToNode(&n, data, sizeof(CodeGID), 0, 0, 0, selection, bytes, length);
        return;
    }
    const unsigned k = length / EntryBytes;
    // The block is decoded into real structures first, because its byte layout is fixed while that
    // of CodeGID belongs to the platform.
    CodeGID *entries = static_cast<CodeGID *>(std::calloc(k, sizeof(CodeGID)));
    if (!entries) {
        // Passing no data lets the base operation report the failure and leaves the subtable as it
        // was.
        memPasteDataToNode(&n, data, sizeof(CodeGID), 0, 0, 0, selection, nullptr, 0);
        return;
    }
    for (unsigned i = 0; i < k; ++i)
        entries[i] = readEntry(bytes + i * EntryBytes);
    if (memPasteDataToNode(&n, data, sizeof(CodeGID), 0, 0, 0, selection, reinterpret_cast<const char *>(entries),
                           unsigned(k * sizeof(CodeGID))))
        setCount(n);
    // The decoded array stays owned here and is released whether or not the paste succeeded.
    std::free(entries);
}

void QZYNffCmapCodeList::createInitialItem()
{
    if (!m_sub)
        return;
    if (memCreateInitialItem(reinterpret_cast<void **>(&m_sub->glyphMapping.pCode), sizeof(CodeGID), 0, 0, 0))
        setCount(1);
}

void QZYNffCmapCodeList::fixupNode(int mode)
{
    if (!m_sub)
        return;
    // Mode 2 is raised to 4 and so validates. Mode 1 only resets the list, mode 3 sorts it, and
    // modes above 3 validate without the sort here.
    if (mode == 2)
        mode = 4;
    CodeGIDList &l = m_sub->glyphMapping;
    if (mode == 3 && l.numCodes > 1 && l.pCode)
        std::qsort(l.pCode, l.numCodes, sizeof(CodeGID), CodeGidCompare);
    if (mode > 3 && l.pCode) {
        uint32_t n = l.numCodes;
        const uint32_t glyphs = uint32_t(QZYNffOTF::findNumberOfGlyphs(this, nullptr, 0));
        // The count goes in and out through n, since validation may leave fewer entries; it is
        // stored back even when an error is reported.
        const int16_t st = codeListValidate(l.pCode, &n, glyphs, m_sub->format);
        if (st != 0)
            QZYNApplication::uWarning(tr("[ERROR] Fix up node \"%1\" failed with error code %2.")
                                          .arg(QString::fromLatin1(*nodepath()))
                                          .arg(QZYN::ttStatus(st)),
                                      true);
        l.numCodes = n;
    }
    // The loaded element may no longer match its index after sorting or dropping entries, so the
    // list starts over.
    if (mode >= 1)
        reset(l.numCodes);
}

// ---------------------------------------------------------------- subtable list

QZYNffCmapSubList::QZYNffCmapSubList(SfntFullCmapTable *table, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "List", access)
{
    m_editFlags |= 1 | 2 | 4;
    m_childNames = {QZYNffPath("platformID"), QZYNffPath("encodingID"), QZYNffPath("format"),
                    QZYNffPath("length"),     QZYNffPath("languageID"), QZYNffPath("GlyphMapping")};
    setIntern(table);
}

void QZYNffCmapSubList::setIntern(void *table)
{
    m_table = static_cast<SfntFullCmapTable *>(table);
    reset(m_table ? m_table->NumTables : 0);
    buildChildNodes();
}

// Also detaches the code list, which would otherwise keep pointing into a subtable array that a
// paste or removal has freed. loadItem attaches it again.
void QZYNffCmapSubList::reset(unsigned count)
{
    QZYNffOTFTabList::reset(count);
    if (QZYNffCmapCodeList *c = getChildNode<QZYNffCmapCodeList>("GlyphMapping"))
        c->setIntern(nullptr);
}

void QZYNffCmapSubList::buildChildNodes()
{
    if (!getChildNode("platformID"))
        new QZYNffValue(this, 10, 0, false, "platformID", 0);
    if (!getChildNode("encodingID"))
        new QZYNffValue(this, 10, 0, false, "encodingID", 0);
    if (!getChildNode("format"))
        new QZYNffValue(this, 10, 0, false, "format", 0);
    // The length has access 1 while its neighbours have 0, because updateFormat derives it from
    // the mappings.
    if (!getChildNode("length"))
        new QZYNffValue(this, 17, 0, false, "length", 1);
    if (!getChildNode("languageID"))
        new QZYNffValue(this, 17, 0, false, "languageID", 0);
    // Starts without a subtable; loadItem supplies the one that belongs to the loaded element.
    if (!getChildNode("GlyphMapping"))
        new QZYNffCmapCodeList(nullptr, this, 0);
}

// Finds a value node by name. loadItem and unloadItem use the result untested, which relies on
// setIntern having built the nodes.
QZYNffValue *QZYNffCmapSubList::child(const char *name) const
{
    return getChildNode<QZYNffValue>(name);
}

bool QZYNffCmapSubList::loadItem(unsigned index)
{
    if (!m_table || index >= m_table->NumTables || !m_table->pSfntFullCmapSubtbl)
        return false;
    SfntFullCmapSubtbl &s = m_table->pSfntFullCmapSubtbl[index];
    child("platformID")->setINumber(s.platID);
    child("encodingID")->setINumber(s.encoID);
    child("format")->setINumber(s.format);
    child("length")->setINumber(int(s.length));
    child("languageID")->setINumber(int(s.langID));
    // The code list receives the address of the element in the array, so its edits go straight
    // into the table.
    if (QZYNffCmapCodeList *c = getChildNode<QZYNffCmapCodeList>("GlyphMapping"))
        c->setIntern(&s);
    return true;
}

void QZYNffCmapSubList::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_table || i >= m_table->NumTables || !m_table->pSfntFullCmapSubtbl)
        return;
    SfntFullCmapSubtbl &s = m_table->pSfntFullCmapSubtbl[i];
    s.platID = uint16_t(child("platformID")->inumber());
    s.encoID = uint16_t(child("encodingID")->inumber());
    s.format = uint16_t(child("format")->inumber());
    s.length = uint32_t(child("length")->inumber());
    s.langID = uint32_t(child("languageID")->inumber());
    // An entry still being edited in the code list is saved with its subtable; otherwise it would
    // be missing from whatever is built from the structure next.
    QZYNffCmapCodeList *c = getChildNode<QZYNffCmapCodeList>("GlyphMapping");
    if (c && c->childrenBuilt())
        c->saveChildNodes();
}

void QZYNffCmapSubList::updateFormat(const char *path)
{
    const QByteArray held(path);
    path = path ? held.constData() : nullptr;
    // Picks the subtable index out of a changed path: cmap/List#2/format gives 2.
    static const QRegularExpression re("cmap/List#([0-9]+)");
    const char *last = path ? QZYNff::nodeName(path) : nullptr;
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(path ? path : ""));
    bool ok = false;
    const uint i = m.hasMatch() ? m.captured(1).toUInt(&ok, 10) : 0;
    // A change of the length itself is left out, as this branch is what sets the length.
    if (path && ok && (!last || std::strcmp(last, "length") != 0)) {
        // The length is computed from the structure, so edits that exist only in the nodes must
        // reach it first.
        if (m_built)
            saveChildNodes();
        if (m_table && i < m_table->NumTables) {
            // The glyph count is refreshed before the codec measures the subtable, because the
            // font may have gained or lost glyphs.
            m_table->numGlyphs = uint32_t(QZYNffOTF::findNumberOfGlyphs(this, nullptr, 0));
            uint32_t length = 0;
            const int16_t st = SfntCmapSubtblLength(m_table, uint16_t(i), &length);
            QZYNffValue *l = child("length");
            if (st == 0) {
                // The loaded subtable is changed through its node. Written to the structure alone,
                // the new length would be overwritten by the node's old value at the next unload.
                if (l && loadedIndex() == i)
                    l->changeINum(int(length));
                else
                    m_table->pSfntFullCmapSubtbl[i].length = length;
            } else {
                // A length that cannot be computed is set to 0, so that no outdated value stays in
                // place.
                if (l && loadedIndex() == i)
                    l->changeINum(0);
                else
                    m_table->pSfntFullCmapSubtbl[i].length = 0;
                QZYNApplication::uWarning(tr("[ERROR] The length of the 'cmap' subtable cannot be found, error code %1.").arg(QZYN::ttStatus(st)),
                                          true);
            }
        }
    } else if (path && *nodepath() == path) {
        if (QZYNffOTFMainNode *main = QZYNffOTF::OTFMainNode(this, 0))
            main->changeINumber("cmap/Header/NumTables", int(m_count), true);
    }
    QZYNffOTFTabList::updateFormat(path);
}

void QZYNffCmapSubList::fixupNode(int mode)
{
    if (m_table && m_table->pSfntFullCmapSubtbl) {
        SfntFullCmapSubtbl *s = m_table->pSfntFullCmapSubtbl;
        // Modes above 2 sort and modes above 3 also drop duplicates. Sorting must come first,
        // since it puts equal subtables next to each other.
        if (mode > 2 && m_table->NumTables > 1)
            std::qsort(s, m_table->NumTables, sizeof(SfntFullCmapSubtbl), SfntCmapFullSubtblCompare);
        if (mode > 3 && m_table->NumTables > 1) {
            unsigned kept = 1;
            for (unsigned i = 1; i < m_table->NumTables; ++i) {
                // Each subtable is compared only with the last one kept. For A, A, B the second A
                // is freed, B moves to slot 1 and the count becomes 2. As qsort is not stable,
                // which of two equal subtables survives is not defined.
                if (SfntCmapFullSubtblCompare(&s[kept - 1], &s[i]) == 0) {
                    CodeGIDListFree(&s[i].glyphMapping);
                    std::free(s[i].pcode);
                    s[i].pcode = nullptr;
                } else {
                    // Moves the structure with its pointers. Slots behind the new count may still
                    // hold copies of them and must not be freed.
                    s[kept++] = s[i];
                }
            }
            m_table->NumTables = uint16_t(kept);
        }
    }
    // Sorting moves subtables within the array, so the code list's pointer has to be dropped even
    // when the count is unchanged.
    if (mode >= 1)
        reset(m_table ? m_table->NumTables : 0);
}

void QZYNffCmapSubList::copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last)
{
    if (!m_table || !m_table->pSfntFullCmapSubtbl || first >= m_table->NumTables)
        return;
    if (last >= m_table->NumTables)
        last = m_table->NumTables - 1u;
    if (last < first)
        return;
    const SfntFullCmapSubtbl *s = m_table->pSfntFullCmapSubtbl;
    const unsigned n = last - first + 1;
    size_t size = size_t(n) * RecordBytes;
    // The block has all records first and then all mappings. Two subtables with 3 and 5 codes need
    // 2 * RecordBytes + 8 * EntryBytes, and the second one's mappings begin at 2 * RecordBytes + 3
    // * EntryBytes.
    for (unsigned i = first; i <= last; ++i)
        size += size_t(s[i].glyphMapping.pCode ? s[i].glyphMapping.numCodes : 0) * QZYNffCmapCodeList::EntryBytes;
    // The zeroed memory gives the record bytes that are not written below a defined value. A block
    // beyond the range of a signed 32-bit size is treated like a failed allocation.
    char *block = size <= 0x7FFFFFFFu ? static_cast<char *>(std::calloc(size, 1)) : nullptr;
    if (!block) {
        QZYNApplication::uWarning(tr("[ERROR] Not enough memory to copy cmap subtables."), true);
        return;
    }
    // Field by field: the records, then the mappings of each in order.
    size_t at = size_t(n) * RecordBytes;
    for (unsigned i = first; i <= last; ++i) {
        char *r = block + size_t(i - first) * RecordBytes;
        const uint32_t codes = s[i].glyphMapping.pCode ? s[i].glyphMapping.numCodes : 0;
        put16(r, s[i].platID);
        put16(r + 2, s[i].encoID);
        put16(r + 4, s[i].format);
        put32(r + 8, s[i].langID);
        put32(r + 12, s[i].length);
        put32(r + 20, codes);
        put32(r + 24, codes);
        // The offset counts from the start of the block. In the first record it equals the size of
        // all records, from which the paste works out how many there are.
        put32(r + 28, uint32_t(at));
        for (uint32_t k = 0; k < codes; ++k, at += QZYNffCmapCodeList::EntryBytes)
            QZYNffCmapCodeList::writeEntry(block + at, s[i].glyphMapping.pCode[k]);
    }
    clipboard.putdata(block, unsigned(size), nodepath()->constData(), QZYNff::NoIndex);
    std::free(block);
}

void QZYNffCmapSubList::pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection)
{
    // A missing array is fine for an empty table, but not together with a nonzero count.
    if (!m_table || (!m_table->pSfntFullCmapSubtbl && m_table->NumTables != 0)) {
        QZYNApplication::uWarning(tr("[ERROR] Invalid internal data when pasting clipboard data."), true);
        return;
    }
    const char *bytes = nullptr;
    unsigned length = 0;
    clipboard.getdata(&bytes, &length);
    auto refuse = [&]() { refuseBlock(clipboard); };
    // The record count is not stored. The first record's mapping offset must be a nonzero multiple
    // of RecordBytes, as the mappings start right after the last record.
    if (!bytes || length < RecordBytes || get32(bytes + 28) % RecordBytes != 0 || get32(bytes + 28) == 0) {
        refuse();
        return;
    }
    // An offset of 3 * RecordBytes in the first record therefore means three subtables.
    const uint32_t n = get32(bytes + 28) / RecordBytes;
    // Every record and its mappings must lie in the block, in order, and be
    // of a format that can be written from its mappings.
    if (uint64_t(n) * RecordBytes > length || n + m_table->NumTables > 0xFFFFu) {
        refuse();
        return;
    }
    uint64_t end = uint64_t(n) * RecordBytes;
    for (uint32_t i = 0; i < n; ++i) {
        const char *r = bytes + size_t(i) * RecordBytes;
        // The arithmetic is done in 64 bits, so a huge code count cannot wrap around and appear to
        // fit the block.
        const uint64_t off = get32(r + 28), codes = get32(r + 20);
        // Mappings may not begin before the previous ones end, so records cannot share or overlap
        // them; gaps are accepted.
        if (off < end || off + codes * QZYNffCmapCodeList::EntryBytes > length || !buildable(get16(r + 4))) {
            refuse();
            return;
        }
        end = off + codes * QZYNffCmapCodeList::EntryBytes;
    }
    const unsigned count = m_table->NumTables;
    // New subtables go in front of the first selected one, or at the end without a selection.
    unsigned at = selection.ranges.isEmpty() ? count : selection.ranges.at(0).first;
    if (at > count)
        at = count;
    // The new array is filled completely before the old one is touched, so a failure leaves the
    // table unchanged. Zeroed memory also makes each unused mapping pointer null, which the
    // cleanup relies on.
    SfntFullCmapSubtbl *table =
        static_cast<SfntFullCmapSubtbl *>(std::calloc(size_t(count) + n, sizeof(SfntFullCmapSubtbl)));
    bool failed = !table;
    for (uint32_t i = 0; !failed && i < n; ++i) {
        const char *r = bytes + size_t(i) * RecordBytes;
        SfntFullCmapSubtbl &s = table[at + i];
        s.platID = get16(r);
        s.encoID = get16(r + 2);
        s.format = get16(r + 4);
        s.langID = get32(r + 8);
        s.length = get32(r + 12);
        const uint32_t codes = get32(r + 20);
        if (codes) {
            s.glyphMapping.pCode = static_cast<CodeGID *>(std::calloc(codes, sizeof(CodeGID)));
            if (!s.glyphMapping.pCode) {
                failed = true;
                break;
            }
            const char *e = bytes + get32(r + 28);
            for (uint32_t k = 0; k < codes; ++k)
                s.glyphMapping.pCode[k] = QZYNffCmapCodeList::readEntry(e + size_t(k) * QZYNffCmapCodeList::EntryBytes);
        }
        s.glyphMapping.numCodes = s.glyphMapping.maxCodes = codes;
    }
    if (failed) {
        // Only the inserted slots are released; the old subtables have not been copied in yet.
        if (table)
            for (uint32_t i = 0; i < n; ++i)
                std::free(table[at + i].glyphMapping.pCode);
        std::free(table);
        QZYNApplication::uWarning(tr("[ERROR] Not enough memory to paste cmap subtables."), true);
        return;
    }
    SfntFullCmapSubtbl *old = m_table->pSfntFullCmapSubtbl;
    // The old subtables are placed around the new ones. With 5 subtables, 3 new ones and at 2, the
    // old 0 and 1 stay, the new take 2 to 4, and the old 2 to 4 move to 5 to 7.
    if (old) {
        std::memcpy(table, old, size_t(at) * sizeof(SfntFullCmapSubtbl));
        std::memcpy(table + at + n, old + at, size_t(count - at) * sizeof(SfntFullCmapSubtbl));
    }
    // Only the array is freed, because the mappings now belong to the copies in the new one.
    std::free(old);
    m_table->pSfntFullCmapSubtbl = table;
    // The sum fits in 16 bits, as a larger one was refused above.
    m_table->NumTables = uint16_t(count + n);
    reset(m_table->NumTables);
}

void QZYNffCmapSubList::removeRange(unsigned first, unsigned last)
{
    if (!m_table || !m_table->pSfntFullCmapSubtbl || first >= m_table->NumTables || last < first) {
        QZYNApplication::uWarning(tr("[ERROR] Cannot remove cmap subtable range [%1 - %2].").arg(first).arg(last), true);
        return;
    }
    const unsigned count = m_table->NumTables;
    // End is exclusive and cut to the count, which also avoids last + 1 for an open-ended range.
    // With 6 subtables, 2 to 9 gives end 6 and leaves 2.
    const unsigned end = last < count ? last + 1 : count;
    const unsigned kept = count - (end - first);
    SfntFullCmapSubtbl *old = m_table->pSfntFullCmapSubtbl;
    // At least one slot is allocated, so null means failure only, and an emptied list still has an
    // array.
    SfntFullCmapSubtbl *table =
        static_cast<SfntFullCmapSubtbl *>(std::calloc(kept ? kept : 1, sizeof(SfntFullCmapSubtbl)));
    if (!table) {
        QZYNApplication::uWarning(tr("[ERROR] Not enough memory to remove cmap subtables."), true);
        return;
    }
    // The kept subtables move with their mappings; the removed ones are freed.
    std::memcpy(table, old, size_t(first) * sizeof(SfntFullCmapSubtbl));
    std::memcpy(table + first, old + end, size_t(count - end) * sizeof(SfntFullCmapSubtbl));
    // Both buffers of a removed subtable belong to it alone and go with it.
    for (unsigned i = first; i < end; ++i) {
        CodeGIDListFree(&old[i].glyphMapping);
        std::free(old[i].pcode);
    }
    std::free(old);
    m_table->pSfntFullCmapSubtbl = table;
    m_table->NumTables = uint16_t(kept);
    reset(kept);
}

void QZYNffCmapSubList::createInitialItem()
{
    if (!m_table) {
        QZYNApplication::uWarning(tr("[ERROR] Invalid data pointer when creating initial cmap subtable."), true);
        return;
    }
    SfntFullCmapSubtbl *s = static_cast<SfntFullCmapSubtbl *>(std::calloc(1, sizeof(SfntFullCmapSubtbl)));
    if (!s) {
        QZYNApplication::uWarning(tr("[ERROR] Not enough memory to create initial cmap subtable."), true);
        return;
    }
    // Platform 3, encoding 1 and format 4 are the usual Windows subtable for the Unicode Basic
    // Multilingual Plane; it starts without mappings.
    s->platID = 3;
    s->encoID = 1;
    s->format = 4;
    // The old subtables are released only after the new one has been allocated, so running out of
    // memory loses nothing.
    SfntFreeFullCmapSubTables(m_table);
    m_table->pSfntFullCmapSubtbl = s;
    m_table->NumTables = 1;
    reset(1);
}

// Makes a separate copy that the caller has to free. An empty list gives an empty copy and is not
// a failure. The flag is only ever set, not cleared, so one flag can cover several calls and must
// start as false.
CodeGIDList QZYNffCmapSubList::codeCopy(const CodeGIDList &list, bool &failed)
{
    CodeGIDList out = {0, 0, nullptr};
    if (!list.pCode || list.numCodes == 0)
        return out;
    out.pCode = static_cast<CodeGID *>(std::malloc(size_t(list.numCodes) * sizeof(CodeGID)));
    if (!out.pCode) {
        failed = true;
        return out;
    }
    std::memcpy(out.pCode, list.pCode, size_t(list.numCodes) * sizeof(CodeGID));
    out.numCodes = out.maxCodes = list.numCodes;
    return out;
}

unsigned QZYNffCmapSubList::codeBytes()
{
    // The format is read from the node, so a change not yet saved to the structure counts. Without
    // a loaded subtable the answer is 4 bytes.
    return loaded() ? ttcmapFormatCodeBytes(uint16_t(child("format")->inumber())) : 4;
}

unsigned QZYNffCmapSubList::varselBytes()
{
    return loaded() ? ttcmapFormatVarselBytes(uint16_t(child("format")->inumber())) : 0;
}

// Hands out a copy of the loaded subtable's mappings, which the caller must release with free.
// Pending edits are saved first so that the copy includes them.
CodeGID *QZYNffCmapSubList::loadCodeList(uint32_t &count)
{
    count = 0;
    if (m_built)
        saveChildNodes();
    const unsigned i = loadedIndex();
    if (!m_table || !m_table->pSfntFullCmapSubtbl || i >= m_table->NumTables)
        return nullptr;
    const CodeGIDList &l = m_table->pSfntFullCmapSubtbl[i].glyphMapping;
    const uint32_t n = l.pCode ? l.numCodes : 0;
    // One entry is allocated even for an empty list, so null means failure, while a valid pointer
    // with count 0 means no mappings.
    CodeGID *copy = static_cast<CodeGID *>(std::malloc((n ? n : 1) * sizeof(CodeGID)));
    if (!copy)
        return nullptr;
    if (n)
        std::memcpy(copy, l.pCode, size_t(n) * sizeof(CodeGID));
    count = n;
    return copy;
}

// ---------------------------------------------------------------- table node

QZYNffCmapNode::QZYNffCmapNode(QZYNffNode *parent, int access) : QZYNffOTFTabNode(parent, "cmap", access)
{
    // The four bytes 63 6D 61 70 are the ASCII letters of cmap.
    m_tag = 0x636D6170u;
    m_editFlags |= 1;
}

QZYNffCmapNode::~QZYNffCmapNode()
{
    clearSfntCmapTable();
    releaseIntern();
}

// Replaces the parsed table, so child nodes that point into the old one need updateChildNodes
// afterwards.
int16_t QZYNffCmapNode::ExtInt(const uint8_t *bytes, uint32_t length)
{
    releaseIntern();
    int16_t st = SfntExtIntCmapFull(bytes, &m_cmap, length);
    // Leaving out entries with too large glyph indices is only a warning: the rest of the table is
    // kept and 0 is returned.
    if (st == TT_CMAP_MAXGID_WARNING) {
        QZYNApplication::uWarning(tr("[WARNING] Left out some 'cmap' table entries with GIDs > 65534."), true);
        st = 0;
    } else if (st != 0) {
        SfntFreeIntCmapFull(&m_cmap);
    }
    return st;
}

int16_t QZYNffCmapNode::IntExt(uint8_t **bytes, uint32_t *length)
{
    *bytes = nullptr;
    *length = 0;
    // Without a parsed table the result is success with no bytes, so callers have to test the
    // pointer too.
    if (!m_cmap)
        return 0;
    // The glyph count is taken from the font as it is now, not from the time the table was parsed.
    m_cmap->numGlyphs = uint32_t(QZYNffOTF::findNumberOfGlyphs(this, nullptr, 0));
    return SfntIntExtCmapFull(m_cmap, bytes, length);
}

void QZYNffCmapNode::releaseIntern()
{
    SfntFreeIntCmapFull(&m_cmap);
    m_cmap = nullptr;
}

void QZYNffCmapNode::updateFormat(const char *path)
{
    QZYNffOTFTabNode::updateFormat(path);
    m_saveState = 1;
}

void QZYNffCmapNode::updateChildNodes()
{
    // Parsing is put off until the nodes are first needed.
    if (!m_cmap)
        loadIntern();
    prepareUpdate();
    if (m_cmap) {
        if (QZYNffCmapHeaderStruct *h = getChildNode<QZYNffCmapHeaderStruct>("Header")) {
            // An existing child is given the current table, as its old pointer may refer to one
            // that has been released.
            h->setIntern(m_cmap);
            updateChild(h);
        } else {
            new QZYNffCmapHeaderStruct(m_cmap, this, 0);
        }
        if (QZYNffCmapSubList *l = getChildNode<QZYNffCmapSubList>("List")) {
            l->setIntern(m_cmap);
            updateChild(l);
        } else {
            new QZYNffCmapSubList(m_cmap, this, 0);
        }
    }
    finishUpdate();
}

// Builds the other table form, SfntCmapTable, by writing the edited table to bytes and parsing
// those. The result stays owned by this node and is valid until the next call or until the node is
// destroyed; it is null when either step fails.
SfntCmapTable *QZYNffCmapNode::getSfntCmapTable()
{
    clearSfntCmapTable();
    // Saving the nodes first makes the bytes contain the latest edits.
    if (m_built)
        saveChildNodes();
    if (!m_built)
        updateChildNodes();
    uint8_t *bytes = nullptr;
    uint32_t length = 0;
    if (ExtIntExt(&bytes, &length) == 0 && bytes) {
        if (SfntExtIntCmap(bytes, &m_raw, length) != 0)
            clearSfntCmapTable();
    }
    // The bytes are released on both paths, and only the parsed form is kept.
    FreeIntExt(&bytes);
    return m_raw;
}

// Can be called repeatedly, since the pointer is null after the first call.
void QZYNffCmapNode::clearSfntCmapTable()
{
    if (m_raw)
        SfntFreeIntCmap(&m_raw);
    m_raw = nullptr;
}
