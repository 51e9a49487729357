#include "qzynffotftabnode.h"

#include <QFile>
#include <cstdlib>
#include <cstring>

#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffvalue.h"
#include "ttdump.h"
#include "ttutil.h"
#include "zynmalloc.h"

static QString tagText(uint32_t tag)
{
    char buf[5] = {0, 0, 0, 0, 0};
    int32ToStr(int32_t(tag), buf);
    return QString::fromLatin1(buf, 4);
}

QZYNffOTFTabNode::QZYNffOTFTabNode(QZYNffNode *parent, const char *name, int access)
    : QZYNffNode(parent, name, access)
{
    m_editFlags |= 2; // copyable
}

QZYNffOTFTabNode::~QZYNffOTFTabNode() = default;

SfntData *QZYNffOTFTabNode::sfntData() const
{
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(const_cast<QZYNffOTFTabNode *>(this), 0);
    return m ? m->fontData() : nullptr;
}

int16_t QZYNffOTFTabNode::ExtExt(uint32_t tag, uint8_t **bytes, uint32_t *length)
{
    *bytes = nullptr;
    *length = 0;
    int16_t status = 0;
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    if (!m) {
        status = TT_TAB_NOT_FOUND;
    } else if (!m->fontData()) {
        status = TT_SYNTAX_ERR;
    } else {
        SfntDirEntryPtr e = nullptr;
        if (SfntGetTabPtr(m->fontData(), tag, &e) && e) {
            *bytes = e->ExtTable;
            *length = e->length;
        } else {
            status = TT_TAB_NOT_FOUND;
        }
    }
    if (status != 0)
        QZYNApplication::uWarning(tr("[ERROR] External '%1' table data access failed with error code %2.")
                                      .arg(tagText(tag))
                                      .arg(status),
                                  true);
    return status;
}

int16_t QZYNffOTFTabNode::ExtIntExt(uint8_t **bytes, uint32_t *length)
{
    if (m_modified)
        return IntExt(bytes, length);
    return ExtExt(m_tag, bytes, length);
}

void QZYNffOTFTabNode::FreeIntExt(uint8_t **bytes)
{
    if (!bytes || !*bytes)
        return;
    SfntData *s = sfntData();
    SfntDirEntryPtr e = nullptr;
    if (s && SfntGetTabPtr(s, m_tag, &e) && e && e->ExtTable == *bytes) {
        *bytes = nullptr;
        return;
    }
    std::free(*bytes);
    *bytes = nullptr;
}

int16_t QZYNffOTFTabNode::putTable(SfntData *sfnt, uint32_t tag, uint8_t *bytes, uint32_t length,
                                   const TTCFont *collection)
{
    if (!sfnt || !bytes || length == 0)
        return TT_SYNTAX_ERR;
    SfntDirEntryPtr e = nullptr;
    if (SfntGetTabPtr(sfnt, tag, &e) && e) {
        uint8_t *old = e->ExtTable;
        const bool shared = TTCBufferHolders(collection, old) > 1;
        e->ExtTable = bytes;
        e->length = length;
        e->checkSum = 0;
        if (old != bytes && !shared)
            std::free(old);
        return 0;
    }
    SfntDirEntry entry;
    std::memset(&entry, 0, sizeof entry);
    entry.ExtTable = bytes;
    entry.tag = tag;
    entry.length = length;
    return SfntAddTable(sfnt, &entry);
}

int16_t QZYNffOTFTabNode::replaceExtern(uint32_t tag, uint8_t *bytes, uint32_t length)
{
    SfntData *s = sfntData();
    int16_t status = TT_SYNTAX_ERR;
    if (s && bytes && length)
        status = putTable(s, tag, bytes, length, QZYNffOTF::collectionOf(this));
    if (status != 0) {
        QZYNApplication::uWarning(tr("[ERROR] Adding or replacing external '%1' table failed with error code %2.")
                                      .arg(tagText(tag))
                                      .arg(status),
                                  true);
        m_status = 2;
    }
    return status;
}

void QZYNffOTFTabNode::loadIntern()
{
    releaseIntern();
    uint8_t *bytes = nullptr;
    uint32_t length = 0;
    const QString n = QString::fromLatin1(name());
    int16_t status = ExtExt(m_tag, &bytes, &length);
    if (status != 0) {
        m_status = 2;
    } else {
        status = ExtInt(bytes, length);
        if (status != 0) {
            QZYNApplication::uWarning(
                tr("[ERROR] Extern to intern conversion of '%1' table failed with error code %2.").arg(n).arg(status),
                true);
            m_status = 2;
        } else {
            QZYNApplication::uWarning(tr("[NOTE] Extern to intern conversion of '%1' table successfully done.").arg(n),
                                      true);
        }
    }
    invalidateChildNodes();
}

void QZYNffOTFTabNode::saveIntern()
{
    uint8_t *bytes = nullptr;
    uint32_t length = 0;
    const QString n = QString::fromLatin1(name());
    const int16_t status = IntExt(&bytes, &length);
    if (status != 0) {
        QZYNApplication::uWarning(
            tr("[ERROR] Intern to extern conversion of '%1' table failed with error code %2.").arg(n).arg(status), true);
        m_status = 2;
        std::free(bytes);
        return;
    }
    QZYNApplication::uWarning(tr("[NOTE] Intern to extern conversion of '%1' table successfully done.").arg(n), true);
    if (bytes && length) {
        if (replaceExtern(m_tag, bytes, length) != 0)
            std::free(bytes);
    } else {
        std::free(bytes);
        QZYNApplication::uWarning(tr("[ERROR] Cannot save empty '%1' table.").arg(n), true);
        m_status = 2;
    }
}

void QZYNffOTFTabNode::updateChildNodes()
{
    prepareUpdate();
    if (!intern())
        loadIntern();
    finishUpdate();
}

void QZYNffOTFTabNode::saveChildNodes()
{
    QZYNffNode::saveChildNodes();
    if (!m_modified)
        return;
    saveIntern();
    if (m_saveState <= 1) {
        releaseIntern();
        invalidateChildNodes();
        updateFormat(nodepath()->constData());
    }
    m_saveState = 2;
    m_modified = false;
}

void QZYNffOTFTabNode::releaseChildNodes()
{
    QZYNffNode::releaseChildNodes();
    releaseIntern();
}

int16_t QZYNffOTFTabNode::ttdump(SfntDataPtr, const char *fileName)
{
    // The table listings of the font library are dispatched by tag as they
    // become available; the others write a note.
    QFile f(QString::fromLocal8Bit(fileName ? fileName : ""));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return TTDUMP_OPEN_ERR;
    f.write(QString("[NOTE] ttdump( %1 ) not yet implemented").arg(QString::fromLatin1(*nodepath())).toLocal8Bit());
    return 0;
}

void QZYNffOTFTabNode::dumpToFile(const char *fileName)
{
    SfntData *s = sfntData();
    int16_t status = TT_SYNTAX_ERR;
    if (s) {
        status = dumpfileheader(s, fileName);
        if (status == 0)
            status = ttdump(s, fileName);
    }
    if (status != 0)
        QZYNApplication::uWarning(tr("[ERROR] Node \"%1\" : ttdump(...,\"%2\") failed with error code %3.")
                                      .arg(QString::fromLatin1(*nodepath()), QString::fromLocal8Bit(fileName))
                                      .arg(status),
                                  true);
}

void QZYNffOTFTabNode::copyNodeToClipboard(QZYNClipboard &clipboard)
{
    if (!m_built)
        updateChildNodes();
    uint8_t *bytes = nullptr;
    uint32_t length = 0;
    const QString n = QString::fromLatin1(name());
    const int16_t status = ExtIntExt(&bytes, &length);
    if (status != 0) {
        QZYNApplication::uWarning(
            tr("[ERROR] Intern to extern conversion of '%1' table failed with error code %2.").arg(n).arg(status), true);
    } else if (bytes) {
        clipboard.putdata(bytes, length, nodepath()->constData(), QZYNff::NoIndex);
    } else {
        QZYNApplication::uWarning(tr("[ERROR] Cannot copy empty '%1' table to clipboard.").arg(n), true);
    }
    FreeIntExt(&bytes);
}

// ---------------------------------------------------------------- raw table

QZYNffOTFExtTable::QZYNffOTFExtTable(QZYNffNode *parent, const char *name, int access)
    : QZYNffOTFTabNode(parent, name, access)
{
    m_tag = uint32_t(strToInt32(name ? name : ""));
    m_editFlags |= 1; // removable
}

QZYNffOTFExtTable::~QZYNffOTFExtTable()
{
    releaseIntern();
}

int16_t QZYNffOTFExtTable::ExtInt(const uint8_t *bytes, uint32_t length)
{
    releaseIntern();
    Raw *r = static_cast<Raw *>(std::calloc(1, sizeof(Raw)));
    if (!r)
        return TT_NO_MEM_AVAIL;
    r->data = static_cast<uint8_t *>(std::malloc(length ? length : 1));
    if (!r->data) {
        std::free(r);
        return TT_NO_MEM_AVAIL;
    }
    if (length && bytes)
        std::memcpy(r->data, bytes, length);
    r->length = int32_t(length);
    m_raw = r;
    return 0;
}

int16_t QZYNffOTFExtTable::IntExt(uint8_t **bytes, uint32_t *length)
{
    *bytes = nullptr;
    *length = 0;
    if (!m_raw)
        return 0;
    const uint32_t len = uint32_t(m_raw->length);
    const uint32_t padded = (len + 3) & ~3u;
    uint8_t *b = static_cast<uint8_t *>(zynmalloc(padded ? padded : 4));
    if (!b)
        return TT_NO_MEM_AVAIL;
    std::memcpy(b, m_raw->data, len);
    *bytes = b;
    *length = len;
    return 0;
}

void QZYNffOTFExtTable::releaseIntern()
{
    if (m_raw) {
        std::free(m_raw->data);
        std::free(m_raw);
        m_raw = nullptr;
    }
}

// ---------------------------------------------------------------- collection nodes

QZYNffTTCHeader::QZYNffTTCHeader(TTCHeader *header, QZYNffNode *parent, int access)
    : QZYNffStruct(parent, "TTCHeader", access), m_header(header)
{
    invalidateChildNodes();
}

void QZYNffTTCHeader::setIntern(TTCHeader *header)
{
    m_header = header;
    invalidateChildNodes();
}

void QZYNffTTCHeader::updateChildNodes()
{
    prepareUpdate();
    if (m_header) {
        updateINumber("Version", 15, int(m_header->version), false, 1);
        updateINumber("numFonts", 17, int(m_header->DirCount), false, 1);
    }
    finishUpdate();
}

void QZYNffTTCHeader::saveChildNodes()
{
    if (!m_header)
        return;
    QZYNff::moveValue(&m_header->version, getChildNode<QZYNffValue>("Version"), 4);
    // The font count stays as read: it must agree with the fonts held.
}

QZYNffTTCMainNode::QZYNffTTCMainNode(TTCFont *collection, QZYNffNode *parent, int access)
    : QZYNffNode(parent, "TTC", access), m_ttc(collection)
{
    invalidateChildNodes();
}

void QZYNffTTCMainNode::setIntern(TTCFont *collection)
{
    m_ttc = collection;
    invalidateChildNodes();
}

void QZYNffTTCMainNode::updateChildNodes()
{
    prepareUpdate();
    if (m_ttc && m_ttc->ttcheader) {
        TTCHeader *h = m_ttc->ttcheader;
        if (QZYNffTTCHeader *hn = getChildNode<QZYNffTTCHeader>("TTCHeader")) {
            hn->setIntern(h);
            updateChild(hn);
        } else {
            new QZYNffTTCHeader(h, this, 0);
        }
        const uint32_t n = h->DirCount < MAXTTFS ? h->DirCount : MAXTTFS;
        for (uint32_t i = 0; i < n; ++i) {
            const QByteArray name = "OTF" + QByteArray::number(i + 1);
            if (QZYNffOTFMainNode *m = getChildNode<QZYNffOTFMainNode>(name.constData())) {
                m->reuse(h->sfntdata[i]);
                updateChild(m);
            } else {
                new QZYNffOTFMainNode(h->sfntdata[i], this, name.constData(), 0);
            }
        }
    }
    finishUpdate();
}
