/*
 * Presents a font's 'name' table as an editable node tree and turns edits back into table bytes.
 * The table node parses raw bytes into one SfntNamingTab, which it owns, and hands the same
 * pointer to a header child and a record list. Loading a record fills five value children, with
 * the string decoded by the codec of its platform and encoding; unloading copies them back and
 * re-encodes the text if it or its codec changed. Paste, removal and the initial item build a new
 * record array before freeing the old one, then reset the list to the new count.
 */
#include "qzynffotfnamenode.h"

#include <QTextCodec>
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

namespace {

using QZYNffBlock::put16;
using QZYNffBlock::put32;
using QZYNffBlock::get16;
using QZYNffBlock::get32;

typedef QZYNffOTFFieldStruct::Field Field;
const Field headerFields[] = {
    {"format", 10, false, 1, offsetof(SfntNamingTab, format), 2},
    {"numberOfRecords", 10, false, 1, offsetof(SfntNamingTab, numberOfRecords), 2},
};

// The largest value a record's uint16_t length can hold; longer data is cut to it before the cast,
// which would otherwise wrap: 65536 would become 0.
const unsigned MaxStringBytes = 0xFFFF;

// Frees the strings first, because the pointers to them live in the array that goes last. A null
// array is accepted with any count, and a record without a string is fine since free() ignores
// null.
void freeRecords(SfntNameRecord *records, unsigned count)
{
    for (unsigned i = 0; records && i < count; ++i)
        std::free(records[i].nameString);
    std::free(records);
}

} // namespace

// ---------------------------------------------------------------- header

QZYNffNameHeaderStruct::QZYNffNameHeaderStruct(SfntNamingTab *table, QZYNffNode *parent, int access)
    : QZYNffOTFFieldStruct(table, headerFields, 2, parent, access, "Header")
{
    invalidateChildNodes();
}

// ---------------------------------------------------------------- record list

QZYNffNameRecordList::QZYNffNameRecordList(SfntNamingTab *table, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "List", access)
{
    m_editFlags |= 1 | 2 | 4;
    m_childNames = {QZYNffPath("platformID"), QZYNffPath("encodingID"), QZYNffPath("languageID"),
                    QZYNffPath("nameID"), QZYNffPath("nameString")};
    // The children come before the records: loadItem() uses the value nodes without a null check,
    // so they must exist once the list has something to load.
    buildChildNodes();
    setIntern(table);
}

void QZYNffNameRecordList::setIntern(void *table)
{
    m_table = static_cast<SfntNamingTab *>(table);
    reset(m_table ? m_table->numberOfRecords : 0);
}

void QZYNffNameRecordList::buildChildNodes()
{
    for (const char *n : {"platformID", "encodingID", "languageID", "nameID"})
        if (!getChildNode(n))
            new QZYNffValue(this, 10, 0, false, n, 2);
    if (!getChildNode("nameString"))
        new QZYNffValue(this, QString(), "nameString", 2);
}

// The choice rests on platform and encoding; the language is accepted but ignored, which is why
// updateFormat() does no re-encoding when only languageID changes. Platform 3 with encoding 1
// gives UTF-16, for instance, while platform 2 matches no branch and yields null. Null also
// results when Qt has no codec of the chosen name, so callers must test for it.
QTextCodec *QZYNffNameRecordList::codecForNameRecord(int platform, int encoding, int)
{
    const char *name = nullptr;
    if (platform == 0) {
        name = "UTF-16";
    } else if (platform == 1) {
        if (encoding == 0)
            name = "Apple Roman";
        else if (encoding == 1) {
            if (QTextCodec *c = QTextCodec::codecForName("Shift-JIS"))
                return c;
            name = "Shift_JIS";
        } else if (encoding == 2 || encoding == 25)
            name = "GB18030";
    } else if (platform == 3) {
        if (encoding == 1 || encoding == 10)
            name = "UTF-16";
        else if (encoding == 3)
            name = "GB18030";
        else if (encoding == 4)
            name = "Big5";
    }
    return name ? QTextCodec::codecForName(name) : nullptr;
}

int QZYNffNameRecordList::nameAccessMode(int platform, int encoding, int language)
{
    return codecForNameRecord(platform, encoding, language) ? 0 : 1;
}

// Decodes the stored bytes, or falls back to Latin-1 after a warning when the record has no codec.
// Null bytes count as length 0 in both branches. The codec branch converts the full length, while
// the fallback stops at the first zero byte, so the bytes 41 42 00 43 show as "AB".
QString QZYNffNameRecordList::nameString2QString(const uint8_t *bytes, unsigned length, int platform, int encoding,
                                                 int language)
{
    if (QTextCodec *c = codecForNameRecord(platform, encoding, language)) {
        // Without a byte-order mark, in host order (the model's form of
        // two-byte strings); a leading U+FEFF stays a character.
        QTextDecoder *d = c->makeDecoder(QTextCodec::IgnoreHeader);
        const QString s = d->toUnicode(reinterpret_cast<const char *>(bytes), int(bytes ? length : 0));
        delete d;
        return s;
    }
    QZYNApplication::uWarning(
        tr("[WARNING] No text codec for platform %1, encoding %2, language %3. Using undecoded data instead.")
            .arg(platform)
            .arg(encoding)
            .arg(language),
        true);
    unsigned n = 0;
    while (bytes && n < length && bytes[n])
        ++n;
    return QString::fromLatin1(reinterpret_cast<const char *>(bytes), int(n));
}

// The caller owns the result and releases it with free(). Characters the codec cannot express
// cause a warning, not a failure: whatever the encoder produced is stored.
uint8_t *QZYNffNameRecordList::QString2nameString(const QString &text, int platform, int encoding, int language,
                                                  uint16_t &length)
{
    QByteArray encoded;
    if (QTextCodec *c = codecForNameRecord(platform, encoding, language)) {
        QTextEncoder *e = c->makeEncoder(QTextCodec::IgnoreHeader);
        encoded = e->fromUnicode(text);
        if (e->hasFailure() || !c->canEncode(text))
            QZYNApplication::uWarning(tr("[WARNING] Cannot fully encode \"%1\" with text codec \"%2\".")
                                          .arg(text, QString::fromLatin1(c->name())),
                                      true);
        delete e;
    } else {
        QZYNApplication::uWarning(
            tr("[WARNING] No codec for platform %1, encoding %2, language %3. Using ASCII encoding instead.")
                .arg(platform)
                .arg(encoding)
                .arg(language),
            true);
        encoded = text.toLatin1();
    }
    if (unsigned(encoded.size()) > MaxStringBytes)
        encoded.truncate(int(MaxStringBytes));
    // An empty text still gets one byte, so that a null result means only that memory ran out;
    // malloc(0) may return null.
    uint8_t *s = static_cast<uint8_t *>(std::malloc(encoded.size() ? size_t(encoded.size()) : 1));
    if (!s) {
        QZYNApplication::uWarning(tr("[ERROR] Out of memory when allocating name string."), true);
        length = 0;
        return nullptr;
    }
    std::memcpy(s, encoded.constData(), size_t(encoded.size()));
    length = uint16_t(encoded.size());
    return s;
}

// Unlike QString2nameString(), this copies existing bytes verbatim with no codec involved; only a
// null source is replaced, by the encoded word "unknown". The caller owns the copy.
uint8_t *QZYNffNameRecordList::nameStringCopy(const uint8_t *bytes, unsigned length, int platform, int encoding,
                                              int language, uint16_t &newLength)
{
    if (!bytes)
        return QString2nameString(tr("unknown"), platform, encoding, language, newLength);
    if (length > MaxStringBytes)
        length = MaxStringBytes;
    uint8_t *s = static_cast<uint8_t *>(std::malloc(length ? length : 1));
    if (!s) {
        QZYNApplication::uWarning(tr("[ERROR] Out of memory when allocating name string."), true);
        newLength = 0;
        return nullptr;
    }
    std::memcpy(s, bytes, length);
    newLength = uint16_t(length);
    return s;
}

// Works on the record's own pointer and length by reference. A null value node counts as success
// with nothing changed, and a missing codec returns false with the bytes intact. If encoding runs
// out of memory, the old string is freed as well and the record ends with null and length 0, never
// with a length that outlives its bytes.
bool QZYNffNameRecordList::nameStringMoveValue(uint8_t *&string, uint16_t &length, QZYNffValue *value, int platform,
                                               int encoding, int language)
{
    if (!value)
        return true;
    if (!codecForNameRecord(platform, encoding, language))
        return false;
    const QString text = value->value();
    uint16_t n = 0;
    uint8_t *s = QString2nameString(text, platform, encoding, language, n);
    if (!s) {
        QZYNApplication::uWarning(tr("[ERROR] Failed to save name string \"%1\".").arg(text), true);
        std::free(string);
        string = nullptr;
        length = 0;
        return false;
    }
    std::free(string);
    string = s;
    length = n;
    return true;
}

// Name ID 6 qualifies for Macintosh Roman English (1, 0, 0) and Windows US English (3, 1, 0x409);
// name ID 4 qualifies on platform 3 in any encoding or language. Such a text is compared with the
// FontName and CIDFontName of the font's 'CFF ' table, and on a match loadItem() makes the string
// read-only, so the two cannot be edited apart here.
bool QZYNffNameRecordList::checkCFFName(const QString &text, int platform, int encoding, int language, int nameID)
{
    const bool postscriptName = nameID == 6 && ((platform == 1 && encoding == 0 && language == 0)
                                                || (platform == 3 && encoding == 1 && language == 0x409));
    const bool fullName = nameID == 4 && platform == 3;
    if (!postscriptName && !fullName)
        return false;
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    if (!m)
        return false;
    int flags = m->outlineTypeFlags();
    if (flags == 0)
        flags = m->updateTypeFlags();
    if (!(flags & 2))
        return false;
    // A 'CFF ' table shown as raw bytes has no dictionary values to compare.
    QZYNffNode *cff = m->getChildNode("CFF ");
    if (!cff || qobject_cast<QZYNffOTFExtTable *>(cff))
        return false;
    for (const char *path : {"CFF /FontInfo/FontName", "CFF /FontInfo/CIDFontName"}) {
        bool ok = false;
        const QString v = m->findValue(path, &ok);
        if (ok && v == text)
            return true;
    }
    return false;
}

bool QZYNffNameRecordList::loadItem(unsigned index)
{
    if (!m_table || !m_table->pSfntNameRecords || index >= m_table->numberOfRecords)
        return false;
    const SfntNameRecord &r = m_table->pSfntNameRecords[index];
    const QString text = nameString2QString(r.nameString, r.length, r.platformId, r.encodingId, r.languageId);
    getChildNode<QZYNffValue>("platformID")->setINumber(r.platformId);
    getChildNode<QZYNffValue>("encodingID")->setINumber(r.encodingId);
    getChildNode<QZYNffValue>("languageID")->setINumber(r.languageId);
    getChildNode<QZYNffValue>("nameID")->setINumber(r.nameId);
    QZYNffValue *s = getChildNode<QZYNffValue>("nameString");
    s->setValue(text);
    const bool locked = checkCFFName(text, r.platformId, r.encodingId, r.languageId, r.nameId);
    s->setAccess(locked ? 1 : nameAccessMode(r.platformId, r.encodingId, r.languageId));
    m_loadedText = text;
    m_loadedCodec = codecForNameRecord(r.platformId, r.encodingId, r.languageId);
    return true;
}

void QZYNffNameRecordList::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_table || !m_table->pSfntNameRecords || i >= m_table->numberOfRecords)
        return;
    SfntNameRecord &r = m_table->pSfntNameRecords[i];
    // The IDs are stored before the string is considered, so the codec looked up below is the one
    // for the new platform and encoding. Changing 3/1 to 3/4, for example, turns the codec from
    // UTF-16 to Big5 and re-encodes an unchanged text.
    r.platformId = uint16_t(getChildNode<QZYNffValue>("platformID")->inumber());
    r.encodingId = uint16_t(getChildNode<QZYNffValue>("encodingID")->inumber());
    r.languageId = uint16_t(getChildNode<QZYNffValue>("languageID")->inumber());
    r.nameId = uint16_t(getChildNode<QZYNffValue>("nameID")->inumber());
    QZYNffValue *s = getChildNode<QZYNffValue>("nameString");
    // An unchanged text under the same codec keeps the stored bytes, so a
    // string the codec cannot reproduce exactly is not altered by looking at it.
    if (s && s->value() == m_loadedText && codecForNameRecord(r.platformId, r.encodingId, r.languageId) == m_loadedCodec)
        return;
    if (nameStringMoveValue(r.nameString, r.length, s, r.platformId, r.encodingId, r.languageId)) {
        m_loadedText = s ? s->value() : QString();
        m_loadedCodec = codecForNameRecord(r.platformId, r.encodingId, r.languageId);
    }
}

void QZYNffNameRecordList::updateFormat(const char *path)
{
    const QByteArray held(path);
    path = path ? held.constData() : nullptr;
    if (path && *nodepath() == path) {
        if (QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0))
            m->changeINumber("name/Header/numberOfRecords", int(m_count), true);
        QZYNffOTFTabList::updateFormat(path);
        return;
    }
    const char *last = path ? QZYNff::nodeName(path) : nullptr;
    if (last && std::strcmp(last, "languageID") == 0) {
        QZYNffOTFTabList::updateFormat(path);
        return;
    }
    // A new platform, encoding or text: write the record back (re-encoding
    // it) and decode it again with its codec and access.
    if (childrenBuilt())
        saveChildNodes();
    invalidateChildNodes();
    const QByteArray own = *nodepath();
    QZYNffOTFTabList::updateFormat(own.constData());
}

// Higher modes include the lower steps: from 1 the list is reset, from 3 the records are sorted,
// from 4 duplicates are dropped as well. Dropping relies on the sort, since only neighbours are
// compared.
void QZYNffNameRecordList::fixupNode(int mode)
{
    if (m_table && m_table->pSfntNameRecords && m_table->numberOfRecords > 1) {
        SfntNameRecord *r = m_table->pSfntNameRecords;
        unsigned n = m_table->numberOfRecords;
        if (mode > 2)
            std::qsort(r, n, sizeof(SfntNameRecord), SfntNameRecord_comp);
        if (mode > 3) {
            // The first kept entries are the distinct records so far. With A, A, B the second A is
            // freed and B moves from index 2 to 1, giving kept = 2. The copy left behind at index
            // 2 shares B's string, but the reduced count keeps it from being read or freed.
            unsigned kept = 1;
            for (unsigned i = 1; i < n; ++i) {
                if (SfntNameRecord_comp(&r[kept - 1], &r[i]) == 0) {
                    std::free(r[i].nameString);
                    r[i].nameString = nullptr;
                } else {
                    r[kept++] = r[i];
                }
            }
            m_table->numberOfRecords = uint16_t(kept);
        }
    }
    if (mode >= 1)
        reset(m_table ? m_table->numberOfRecords : 0);
}

// The block is n records of 16 bytes followed by the strings back to back, with each string's
// offset from the block start at byte 12 of its record. Strings of 4 and 6 bytes give a 42-byte
// block with offsets 32 and 36. Bytes 10 and 11 stay zero. A last index past the end is cut, and a
// null string is written with length 0 whatever its record says.
void QZYNffNameRecordList::copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last)
{
    if (!m_table || !m_table->pSfntNameRecords || first >= m_table->numberOfRecords)
        return;
    if (last >= m_table->numberOfRecords)
        last = m_table->numberOfRecords - 1u;
    if (last < first)
        return;
    const SfntNameRecord *r = m_table->pSfntNameRecords;
    const unsigned n = last - first + 1;
    size_t size = size_t(n) * RecordBytes;
    for (unsigned i = first; i <= last; ++i)
        size += r[i].nameString ? r[i].length : 0;
    QByteArray block(int(size), '\0');
    size_t at = size_t(n) * RecordBytes;
    for (unsigned i = first; i <= last; ++i) {
        char *p = block.data() + size_t(i - first) * RecordBytes;
        const uint16_t l = r[i].nameString ? r[i].length : 0;
        put16(p, r[i].platformId);
        put16(p + 2, r[i].encodingId);
        put16(p + 4, r[i].languageId);
        put16(p + 6, r[i].nameId);
        put16(p + 8, l);
        put32(p + 12, uint32_t(at));
        if (l)
            std::memcpy(block.data() + at, r[i].nameString, l);
        at += l;
    }
    clipboard.putdata(block.constData(), unsigned(block.size()), nodepath()->constData(), QZYNff::NoIndex);
}

// The whole block is checked before the table is touched. New records go in front of the first
// selected one, or at the end without a selection.
void QZYNffNameRecordList::pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection)
{
    if (!m_table || (!m_table->pSfntNameRecords && m_table->numberOfRecords != 0)) {
        QZYNApplication::uWarning(tr("[ERROR] Invalid internal data when pasting clipboard data."), true);
        return;
    }
    const char *bytes = nullptr;
    unsigned length = 0;
    clipboard.getdata(&bytes, &length);
    auto refuse = [&]() { refuseBlock(clipboard); };
    if (!bytes || length < RecordBytes) {
        refuse();
        return;
    }
    // The block carries no record count. The first string starts right after the last record, so
    // its offset gives the count: 32 means 32 / 16 = 2 records. The offset must therefore be a
    // nonzero multiple of 16 within the block, which also keeps the record reads below in bounds.
    const uint32_t firstOffset = get32(bytes + 12);
    if (firstOffset < RecordBytes || firstOffset % RecordBytes != 0 || firstOffset > length) {
        refuse();
        return;
    }
    const uint32_t n = firstOffset / RecordBytes;
    const unsigned count = m_table->numberOfRecords;
    if (count + n > 0xFFFFu) {
        refuse();
        return;
    }
    // Every string lies in the block after the records, in record order.
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t off = get32(bytes + size_t(i) * RecordBytes + 12);
        // A string's length is the distance to the next offset, or to the block's end for the last
        // one; the length stored at byte 8 is not read. Ascending offsets keep the later
        // subtraction from going below zero.
        const uint32_t next = i + 1 < n ? get32(bytes + size_t(i + 1) * RecordBytes + 12) : length;
        if (off < firstOffset || next < off || next > length) {
            refuse();
            return;
        }
    }
    unsigned at = selection.ranges.isEmpty() ? count : selection.ranges.at(0).first;
    if (at > count)
        at = count;
    // Zeroed memory lets the failure path free each new slot, filled or not.
    SfntNameRecord *table = static_cast<SfntNameRecord *>(std::calloc(size_t(count) + n, sizeof(SfntNameRecord)));
    bool failed = !table;
    for (uint32_t i = 0; !failed && i < n; ++i) {
        const char *p = bytes + size_t(i) * RecordBytes;
        const uint32_t off = get32(p + 12);
        const uint32_t next = i + 1 < n ? get32(p + RecordBytes + 12) : length;
        uint32_t l = next - off;
        if (l > MaxStringBytes)
            l = MaxStringBytes;
        SfntNameRecord &r = table[at + i];
        r.platformId = get16(p);
        r.encodingId = get16(p + 2);
        r.languageId = get16(p + 4);
        r.nameId = get16(p + 6);
        r.length = uint16_t(l);
        r.nameString = static_cast<uint8_t *>(std::malloc(l ? l : 1));
        if (!r.nameString) {
            failed = true;
            break;
        }
        std::memcpy(r.nameString, bytes + off, l);
    }
    if (failed) {
        if (table)
            for (uint32_t i = 0; i < n; ++i)
                std::free(table[at + i].nameString);
        std::free(table);
        QZYNApplication::uWarning(tr("[ERROR] Not enough memory to paste name table records."), true);
        return;
    }
    // Old records are moved by value, string pointers included, so only the old array is freed.
    // With 3 records and 2 pasted at index 1, old record 0 stays, the new ones take 1 and 2, and
    // old 1 and 2 land at 3 and 4.
    SfntNameRecord *old = m_table->pSfntNameRecords;
    if (old) {
        std::memcpy(table, old, size_t(at) * sizeof(SfntNameRecord));
        std::memcpy(table + at + n, old + at, size_t(count - at) * sizeof(SfntNameRecord));
    }
    std::free(old);
    m_table->pSfntNameRecords = table;
    m_table->numberOfRecords = uint16_t(count + n);
    reset(m_table->numberOfRecords);
}

// first must be a valid index, while last may run past the end. With 5 records and the range 1 to
// 2, end is 3 and kept is 3: records 0, 3 and 4 remain. The strings in the range are freed only
// after the new array is allocated, so a failure changes nothing.
void QZYNffNameRecordList::removeRange(unsigned first, unsigned last)
{
    if (!m_table || !m_table->pSfntNameRecords || first >= m_table->numberOfRecords || last < first) {
        QZYNApplication::uWarning(tr("[ERROR] Cannot remove naming range [%1 - %2].").arg(first).arg(last), true);
        return;
    }
    const unsigned count = m_table->numberOfRecords;
    const unsigned end = last < count ? last + 1 : count;
    const unsigned kept = count - (end - first);
    SfntNameRecord *old = m_table->pSfntNameRecords;
    SfntNameRecord *table = static_cast<SfntNameRecord *>(std::calloc(kept ? kept : 1, sizeof(SfntNameRecord)));
    if (!table) {
        QZYNApplication::uWarning(tr("[ERROR] Not enough memory to resize name table."), true);
        return;
    }
    std::memcpy(table, old, size_t(first) * sizeof(SfntNameRecord));
    std::memcpy(table + first, old + end, size_t(count - end) * sizeof(SfntNameRecord));
    for (unsigned i = first; i < end; ++i)
        std::free(old[i].nameString);
    std::free(old);
    if (!kept) {
        std::free(table);
        table = nullptr;
    }
    m_table->pSfntNameRecords = table;
    m_table->numberOfRecords = uint16_t(kept);
    reset(kept);
}

void QZYNffNameRecordList::createInitialItem()
{
    if (!m_table) {
        QZYNApplication::uWarning(tr("[ERROR] Invalid data pointer when creating initial name entry."), true);
        return;
    }
    SfntNameRecord *r = static_cast<SfntNameRecord *>(std::calloc(1, sizeof(SfntNameRecord)));
    uint16_t l = 0;
    uint8_t *s = r ? QString2nameString(QStringLiteral("Copyright ..."), 3, 1, 1033, l) : nullptr;
    if (!r || !s) {
        std::free(r);
        QZYNApplication::uWarning(tr("[ERROR] Not enough memory to create initial name record."), true);
        return;
    }
    r->platformId = 3;
    r->encodingId = 1;
    r->languageId = 1033;
    r->nameId = 0;
    r->length = l;
    r->nameString = s;
    freeRecords(m_table->pSfntNameRecords, m_table->numberOfRecords);
    m_table->pSfntNameRecords = r;
    m_table->numberOfRecords = 1;
    reset(1);
}

// ---------------------------------------------------------------- table node

QZYNffNamingNode::QZYNffNamingNode(QZYNffNode *parent, int access) : QZYNffOTFTabNode(parent, "name", access)
{
    m_tag = 0x6E616D65u;
    m_editFlags |= 1;
}

QZYNffNamingNode::~QZYNffNamingNode()
{
    releaseIntern();
}

typedef QZYNffOTFCodecOf<SfntNamingTab, SfntExtIntNameRaw, SfntIntExtNameRaw, SfntFreeIntName, QZYNffNameHeaderStruct>
    NameCodec;

int16_t QZYNffNamingNode::ExtInt(const uint8_t *bytes, uint32_t length)
{
    releaseIntern();
    void *t = nullptr;
    const int16_t st = NameCodec::read(bytes, length, &t);
    m_name = static_cast<SfntNamingTab *>(t);
    return st;
}

int16_t QZYNffNamingNode::IntExt(uint8_t **bytes, uint32_t *length)
{
    *bytes = nullptr;
    *length = 0;
    return m_name ? NameCodec::write(m_name, bytes, length) : int16_t(0);
}

void QZYNffNamingNode::releaseIntern()
{
    void *t = m_name;
    NameCodec::release(&t);
    m_name = nullptr;
}

// With no model, neither child is named between prepareUpdate() and finishUpdate(). Otherwise both
// borrow the one model pointer, which releaseIntern() frees.
void QZYNffNamingNode::updateChildNodes()
{
    if (!m_name)
        loadIntern();
    prepareUpdate();
    if (m_name) {
        keepChild<QZYNffNameHeaderStruct>("Header", m_name);
        keepChild<QZYNffNameRecordList>("List", m_name);
    }
    finishUpdate();
}

void QZYNffNamingNode::mergeFromClipboard(const QZYNClipboard &clipboard, bool replace)
{
    const char *bytes = nullptr;
    unsigned length = 0;
    clipboard.getdata(&bytes, &length);
    if (!bytes || length == 0)
        return;
    if (!m_name)
        loadIntern();
    // A table that cannot be loaded is reported like a failed merge, with TT_SYNTAX_ERR in place
    // of the merge's own status.
    const int16_t st = m_name ? NameTableMergeExtInt(reinterpret_cast<const uint8_t *>(bytes), length, m_name,
                                                      replace ? 1 : 0)
                              : int16_t(TT_SYNTAX_ERR);
    if (st != 0) {
        QZYNApplication::uWarning(
            tr("[ERROR] The imported 'name' table cannot be merged into the font's, error code %1.").arg(QZYN::ttStatus(st)),
            true);
        return;
    }
    // The merged records are an edit: the children are rebuilt from them and
    // the table is written from them on saving (the file counts as changed).
    invalidateChildNodes();
    forceSave();
    const QByteArray own = *nodepath();
    updateFormat(own.constData());
}
