/*
 * Carries font tables through their life in the editor: bytes from the font directory are
 * converted to a structure, edited through child nodes, converted back and put into the directory
 * again. The table node drives these steps and leaves the conversions to ExtInt and IntExt, which
 * the raw and the codec-based tables supply here. When fonts of a collection share a table, saving
 * also decides which of them take the new bytes and which keep the old. The list and struct bases
 * below a table edit its memory in place or swap whole blocks, and the collection nodes hold one
 * main node per font.
 */
#include "qzynffotftabnode.h"

#include <QFile>
#include <algorithm>
#include <QStringList>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <new>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"
#include "ttbytewatch.h"
#include "ttdump.h"
#include "ttmessage.h"
#include "ttutil.h"
#include "zynmalloc.h"

// The text keeps its four characters, including a trailing blank as in 'cvt '. Callers that want
// it without the blank trim it themselves.
static QString tagText(uint32_t tag)
{
    char buf[5] = {0, 0, 0, 0, 0};
    int32ToStr(int32_t(tag), buf);
    return QString::fromLatin1(buf, 4);
}

namespace {
// Watches one table conversion: keeps the table offset of the first failed
// read a cursor reports (status TT_SYNTAX_ERR, empty text) and passes every
// message on to the sink it replaced.
class ReadFailureWatch
{
public:
    // The watch is the message sink for as long as it lives, and the destructor puts the former
    // sink back. Nested watches therefore have to end in reverse order, which scopes give by
    // themselves.
    ReadFailureWatch() { m_old = ttSetMessageSink({report, this}); }
    ~ReadFailureWatch() { ttSetMessageSink(m_old); }
    // The installed sink holds the address of this object, and a copy would restore the old sink a
    // second time, so copying is ruled out.
    ReadFailureWatch(const ReadFailureWatch &) = delete;
    ReadFailureWatch &operator=(const ReadFailureWatch &) = delete;

    bool failed = false;
    uint32_t offset = 0;

private:
    static void report(void *ctx, int16_t status, uint32_t offset, const char *text)
    {
        ReadFailureWatch *w = static_cast<ReadFailureWatch *>(ctx);
        // Only the first failure is kept, since later ones may just follow from it. Messages that
        // carry a text of their own are no cursor reports and leave the watch as it is.
        if (status == TT_SYNTAX_ERR && offset != kTTNoOffset && !*text && !w->failed) {
            w->failed = true;
            w->offset = offset;
        }
        // The former sink is back in place while the message is passed on. With this watch still
        // installed, ttMessageAt would come back to this function without end.
        const TTMessageSink mine = ttSetMessageSink(w->m_old);
        ttMessageAt(status, offset, text);
        ttSetMessageSink(mine);
    }

    TTMessageSink m_old;
};

// The note after a failed conversion: where the reader stopped (when a
// cursor said so) and what the status means.
QString readFailureNote(const QString &table, int16_t status, const ReadFailureWatch &watch, uint32_t length,
                        const char *words = nullptr)
{
    // A table class can hand in its own words for a status; without them the general status text
    // is used.
    const QString what = QString::fromLatin1(words ? words : ttStatusText(status));
    if (!watch.failed)
        return QZYNffOTFTabNode::tr("[NOTE] '%1' not converted: %2 (%3).").arg(table, what).arg(status);
    // An offset equal to the length still counts as data that ran out. With 100 bytes, a stop at
    // 100 gives "data ends at", while a stop at 140 means that an offset in the table led outside
    // it and gives the text below.
    if (watch.offset <= length)
        return QZYNffOTFTabNode::tr("[NOTE] '%1' data ends at offset %2 of %3: %4 (%5).")
            .arg(table)
            .arg(watch.offset)
            .arg(length)
            .arg(what)
            .arg(status);
    return QZYNffOTFTabNode::tr("[NOTE] '%1' data points to offset %2, beyond its end at %3: %4 (%5).")
        .arg(table)
        .arg(watch.offset)
        .arg(length)
        .arg(what)
        .arg(status);
}
} // namespace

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

// Hands out the directory's own pointer, not a copy, so the caller must not free it directly. On
// failure the pointer is null and the length 0, and the error line has already been written.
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
                                      .arg(QZYN::ttStatus(status)),
                                  true);
    return status;
}

// A changed node gives a newly converted block, an unchanged one the block in the directory. The
// caller cannot tell them apart and gives either back through FreeIntExt.
int16_t QZYNffOTFTabNode::ExtIntExt(uint8_t **bytes, uint32_t *length)
{
    if (m_modified)
        return IntExt(bytes, length);
    return ExtExt(m_tag, bytes, length);
}

QByteArray QZYNffOTFTabNode::tableBytes()
{
    uint8_t *bytes = nullptr;
    uint32_t length = 0;
    QByteArray out;
    // A font without the table is not worth an error line here.
    SfntData *s = sfntData();
    SfntDirEntryPtr e = nullptr;
    if (m_modified || (s && SfntGetTabPtr(s, m_tag, &e) && e)) {
        // QByteArray copies the bytes, so the block can be released right after. The length is
        // capped because it is passed as an int, which a larger value would turn negative.
        if (ExtIntExt(&bytes, &length) == 0 && bytes)
            out = QByteArray(reinterpret_cast<const char *>(bytes), int(qMin<uint32_t>(length, 0x7FFFFFFFu)));
        FreeIntExt(&bytes);
    }
    return out;
}

void QZYNffOTFTabNode::FreeIntExt(uint8_t **bytes)
{
    if (!bytes || !*bytes)
        return;
    SfntData *s = sfntData();
    SfntDirEntryPtr e = nullptr;
    // The address tells who owns the block: when it is the one in the directory, the font goes on
    // using it and just the caller's pointer is cleared. A block made by a conversion is freed
    // below.
    if (s && SfntGetTabPtr(s, m_tag, &e) && e && e->ExtTable == *bytes) {
        *bytes = nullptr;
        return;
    }
    std::free(*bytes);
    *bytes = nullptr;
}

int16_t QZYNffOTFTabNode::putTable(SfntData *sfnt, uint32_t tag, uint8_t *bytes, uint32_t length,
                                   const TTCFont *collection, uint32_t keep)
{
    // Empty tables are refused, so a directory entry is not replaced by one without data. The
    // bytes still belong to the caller after this return.
    if (!sfnt || !bytes || length == 0)
        return TT_SYNTAX_ERR;
    SfntDirEntryPtr e = nullptr;
    if (SfntGetTabPtr(sfnt, tag, &e) && e) {
        // The old address has to be kept before the entry changes, as it is the key by which the
        // other fonts that hold the block are found.
        uint8_t *old = e->ExtTable;
        // A table the fonts of a collection share is edited for all of
        // them (but those in keep): they go on sharing one table.
        if (old && old != bytes && TTCBufferHolders(collection, old) > 1)
            TTCReplaceShared(const_cast<TTCFont *>(collection), tag, old, bytes, length, keep);
        // The entry moves to the new bytes before the holders are counted again, so this font no
        // longer counts. If three fonts shared the block and one of them is in keep, that one is
        // still a holder and the old block stays.
        e->ExtTable = bytes;
        e->length = length;
        // The stored sum belonged to the old bytes.
        e->checkSum = 0;
        // A single reader of the old bytes takes them over (no copy), once
        // no save holds them (SfntBytesFree).
        if (old != bytes && TTCBufferHolders(collection, old) == 0)
            SfntBytesFree(old);
        return 0;
    }
    SfntDirEntry entry;
    // Fields not set below go into the directory as zero.
    std::memset(&entry, 0, sizeof entry);
    entry.ExtTable = bytes;
    entry.tag = tag;
    entry.length = length;
    return SfntAddTable(sfnt, &entry);
}

namespace {

const uint32_t GlyfTag = 0x676C7966u, LocaTag = 0x6C6F6361u, CffTag = 0x43464620u, Cff2Tag = 0x43464632u,
               HmtxTag = 0x686D7478u, VmtxTag = 0x766D7478u, HheaTag = 0x68686561u, VheaTag = 0x76686561u;

// The tables a font reads a table with: 'loca' gives the places of the
// 'glyf' records and 'glyf' the records 'loca' places, the metrics measure
// the outlines, a metrics header counts its metrics.
std::vector<uint32_t> partnersOf(uint32_t tag)
{
    switch (tag) {
    case GlyfTag:
        return {LocaTag};
    case LocaTag:
        return {GlyfTag};
    case HmtxTag:
    case VmtxTag:
        // The outlines can be in any of these tables. One that both fonts lack is passed over in
        // readsAlike.
        return {GlyfTag, CffTag, Cff2Tag};
    case HheaTag:
        return {HmtxTag};
    case VheaTag:
        return {VmtxTag};
    default:
        return {};
    }
}

// Gives an address to compare, not contents: two fonts share a table when they hold the same
// block, and equal bytes in two blocks do not count as shared.
const uint8_t *bytesOf(SfntData *font, uint32_t tag)
{
    SfntDirEntryPtr e = nullptr;
    return font && SfntGetTabPtr(font, tag, &e) && e ? e->ExtTable : nullptr;
}

// The table node of a tag below a font main node, when one was made.
QZYNffOTFTabNode *madeTableNode(QZYNffNode *main, uint32_t tag)
{
    // Looks among the existing children and makes no node, so null can also mean that the table
    // has not been shown so far.
    if (main)
        for (QZYNffNode *c : main->childNodes(4))
            if (QZYNffOTFTabNode *t = qobject_cast<QZYNffOTFTabNode *>(c))
                if (t->tag() == tag)
                    return t;
    return nullptr;
}

// Whether font other, which shares table tag with font, reads it with
// the same partners: it holds the same bytes of each as font does now, or
// (a partner font's node has changed and writes later) would take them
// too. seen keeps a pair of partners from asking each other round.
bool readsAlike(SfntData *font, QZYNffNode *fontMain, SfntData *other, uint32_t tag, std::vector<uint32_t> &seen)
{
    seen.push_back(tag);
    // Example: two fonts share 'loca' and 'glyf', and the first font's 'glyf' node has changed.
    // Asked for 'loca', the partner 'glyf' has the same address but a changed node, so the same
    // question is put for 'glyf'. Its partner 'loca' is already in seen, and the answer is true.
    for (uint32_t p : partnersOf(tag)) {
        const uint8_t *mine = bytesOf(font, p), *theirs = bytesOf(other, p);
        if (!mine && !theirs)
            continue;
        // This also covers a partner that just one of the two fonts has, because null then meets
        // an address.
        if (mine != theirs)
            return false;
        if (std::find(seen.begin(), seen.end(), p) != seen.end())
            continue;
        QZYNffOTFTabNode *n = madeTableNode(fontMain, p);
        // An unchanged partner will not be written, so the equal address is enough. A changed one
        // will get new bytes soon, and it matters whether the other font would take those too.
        if (n && n->isModified() && !readsAlike(font, fontMain, other, p, seen))
            return false;
    }
    return true;
}

} // namespace

// False when the font lacks the table, when both arguments are the same font, or when the other
// font does not hold the very same block. After that the partner tables decide.
bool QZYNffOTFTabNode::takesEdits(SfntData *font, QZYNffNode *fontMain, SfntData *other, uint32_t tag)
{
    const uint8_t *b = bytesOf(font, tag);
    if (!b || !other || other == font || bytesOf(other, tag) != b)
        return false;
    std::vector<uint32_t> seen;
    return readsAlike(font, fontMain, other, tag, seen);
}

// Sorts the other fonts that hold the old block into those that keep it and those that take the
// new bytes, and then lets putTable carry that out. The tests run in a fixed order: glyph count,
// partner tables, own edits. For a font outside a collection, or a block with one holder, nothing
// is sorted and the table is simply replaced or added.
int16_t QZYNffOTFTabNode::putFontTable(QZYNffNode *from, SfntData *sfnt, uint32_t tag, uint8_t *bytes,
                                       uint32_t length)
{
    const TTCFont *c = QZYNffOTF::collectionOf(from);
    SfntDirEntryPtr e = nullptr;
    const uint8_t *old = sfnt && SfntGetTabPtr(sfnt, tag, &e) && e ? e->ExtTable : nullptr;
    // One bit per font, counted from 0: fonts 1 and 3 of the collection keep their table when the
    // value is 1 | 4 = 5.
    uint32_t keep = 0;
    std::vector<QZYNffOTFTabNode *> stale;
    QZYNffOTF *file = QZYNffOTF::OTFNode(from);
    QZYNffNode *ttc = file ? file->getChildNode("TTC") : nullptr;
    QStringList apart, edited, partnered;
    if (c && c->ttcheader && old && old != bytes && TTCBufferHolders(c, old) > 1) {
        // The glyph count of the font the bytes are for, as its nodes have it.
        QZYNffOTFMainNode *own = QZYNffOTF::OTFMainNode(from, 0);
        // Stays false when the glyph count cannot be found, which switches the comparison of
        // counts off instead of comparing with 0.
        bool counted = false;
        const int glyphs = own ? own->findINumber("maxp/Struct/numGlyphs", &counted) : 0;
        // The count is read from the collection header, so the loop also stops at MAXTTFS, as the
        // collection node does when it makes the font nodes.
        for (uint32_t f = 0; f < c->ttcheader->DirCount && f < MAXTTFS; ++f) {
            SfntData *other = c->ttcheader->sfntdata[f];
            SfntDirEntryPtr o = nullptr, maxp = nullptr;
            if (!other || other == sfnt || !SfntGetTabPtr(other, tag, &o) || !o || o->ExtTable != old)
                continue;
            // Font nodes count from 1, so index 0 is "OTF1". The name has to match the one
            // QZYNffTTCMainNode gives, or the node is not found and its edits go unnoticed.
            const QByteArray name = "OTF" + QByteArray::number(f + 1);
            QZYNffOTFTabNode *t = madeTableNode(ttc ? ttc->getChildNode(name.constData()) : nullptr, tag);
            // A font whose glyphs were inserted or removed apart (its other
            // tables number them as they were), or whose node of the table
            // holds edits of its own, keeps the table it has; the others
            // take the new bytes and read them when next shown.
            const bool otherCount = counted && SfntGetTabPtr(other, 0x6D617870u, &maxp) && maxp &&
                                    maxp->ExtTable && maxp->length >= 6 &&
                                    (maxp->ExtTable[4] << 8 | maxp->ExtTable[5]) != glyphs;
            // The comparison above reads the glyph count as the two bytes at offset 4 of 'maxp',
            // high byte first, and so asks for a length of at least 6. The bytes 0x01 and 0x2C
            // give 300.
            if (otherCount) {
                keep |= 1u << f;
                apart << QString::number(f + 1);
            } else if (!takesEdits(sfnt, own, other, tag)) {
                // It reads the table with a partner of its own ('glyf' with
                // its own 'loca', metrics of other outlines): the new bytes
                // are the edited font's alone.
                keep |= 1u << f;
                partnered << QString::number(f + 1);
            } else if (t && t->isModified() && t->intern()) {
                // The node has a structure with edits that were not written yet. Taking the new
                // bytes would mean releasing that structure and losing them, so the font keeps the
                // old block until its own save.
                keep |= 1u << f;
                // Every save stamps each font's 'head' with its date.
                if (tag != 0x68656164u)
                    edited << QString::number(f + 1);
            } else if (t) {
                // Such a node shows the old bytes without a structure holding edits. It is just
                // noted here and released once the new table is in place.
                stale.push_back(t);
            }
        }
    }
    // The messages and the release of the stale nodes wait for this status, so a failure neither
    // reports a split of the fonts nor drops what the other nodes have loaded.
    const int16_t status = putTable(sfnt, tag, bytes, length, c, keep);
    if (status == 0 && !apart.isEmpty())
        QZYNApplication::uWarning(tr("[WARNING] Font %1 no longer shares its '%2' table with fonts %3: their glyph "
                                     "counts differ, so that each keeps its own table.")
                                      .arg(QZYNffOTF::fontindex(from) + 1)
                                      .arg(tagText(tag).trimmed())
                                      .arg(apart.join(QStringLiteral(", "))),
                                  true);
    if (status == 0 && !partnered.isEmpty())
        QZYNApplication::uWarning(tr("[NOTE] Font %1 no longer shares its '%2' table with fonts %3, which read it "
                                     "with tables of their own: they keep it as it was.")
                                      .arg(QZYNffOTF::fontindex(from) + 1)
                                      .arg(tagText(tag).trimmed())
                                      .arg(partnered.join(QStringLiteral(", "))),
                                  true);
    if (status == 0 && !edited.isEmpty())
        QZYNApplication::uWarning(tr("[WARNING] The '%1' table that font %2 shares with fonts %3 was edited through "
                                     "each of them: each keeps its own table with its own edits.")
                                      .arg(tagText(tag).trimmed())
                                      .arg(QZYNffOTF::fontindex(from) + 1)
                                      .arg(edited.join(QStringLiteral(", "))),
                                  true);
    if (status == 0)
        for (QZYNffOTFTabNode *t : stale) {
            // The structure was read from the replaced block. With it gone, the next update of the
            // node finds none and loads the new bytes.
            t->releaseIntern();
            t->invalidateChildNodes();
        }
    return status;
}

// On failure the block stays with the caller, which has to free it, as saveIntern does. A missing
// font and empty bytes fail in the same way.
int16_t QZYNffOTFTabNode::replaceExtern(uint32_t tag, uint8_t *bytes, uint32_t length)
{
    SfntData *s = sfntData();
    int16_t status = TT_SYNTAX_ERR;
    if (s && bytes && length)
        status = putFontTable(this, s, tag, bytes, length);
    if (status != 0) {
        QZYNApplication::uWarning(tr("[ERROR] Adding or replacing external '%1' table failed with error code %2.")
                                      .arg(tagText(tag))
                                      .arg(QZYN::ttStatus(status)),
                                  true);
        m_status = 2;
    }
    return status;
}

// Ends in one of three ways: m_readFailure tells why nothing was converted, m_readDamage tells
// that the reader stepped over something, or both are empty after a clean read. In the second case
// the status is still 0 and the structure can be used, so a caller interested in damage has to
// look at the text.
void QZYNffOTFTabNode::loadIntern()
{
    // Releasing first means that a failed load leaves no structure of an earlier read behind.
    releaseIntern();
    uint8_t *bytes = nullptr;
    uint32_t length = 0;
    const QString n = QString::fromLatin1(name());
    m_readFailure.clear();
    m_readDamage.clear();
    int16_t status = ExtExt(m_tag, &bytes, &length);
    m_loadStatus = status;
    if (status != 0) {
        // No conversion has run, so a fresh watch without a failure is passed and the note takes
        // its short form without an offset.
        m_readFailure = readFailureNote(n, status, ReadFailureWatch(), length);
        m_status = 2;
    } else if (const SfntDirEntry *other = othersBytes()) {
        // A directory entry pointing at another table's bytes: they are
        // not this table's, whatever they convert to.
        m_loadStatus = status = TT_SYNTAX_ERR;
        m_readFailure = tr("[NOTE] '%1' not converted: its directory entry points to the bytes of '%2': %3 (%4).")
                            .arg(n, tagText(other->tag), QString::fromLatin1(ttStatusText(status)))
                            .arg(status);
        QZYNApplication::uWarning(m_readFailure, true);
        m_status = 2;
    } else {
        // The watch has to be in place before ExtInt runs. It catches a failed read even when the
        // reader steps over it and returns 0, which is how the damaged case below is told from the
        // clean one.
        ReadFailureWatch watch;
        status = ExtInt(bytes, length);
        m_loadStatus = status;
        if (status != 0) {
            QZYNApplication::uWarning(
                tr("[ERROR] Extern to intern conversion of '%1' table failed with error code %2.").arg(n).arg(conversionStatus(status)),
                true);
            m_readFailure = readFailureNote(n, status, watch, length, conversionStatusText(status));
            QZYNApplication::uWarning(m_readFailure, true);
            m_status = 2;
        } else if (watch.failed) {
            // Converted, but without what the reader had to step over.
            m_readDamage = tr("'%1' is damaged at offset %2 of %3: the reader left out what it could not read")
                               .arg(n)
                               .arg(watch.offset)
                               .arg(length);
            QZYNApplication::uWarning(tr("[WARNING] Extern to intern conversion of '%1' table done, but %2.")
                                          .arg(n, m_readDamage),
                                      true);
        } else {
            QZYNApplication::uWarning(tr("[NOTE] Extern to intern conversion of '%1' table successfully done.").arg(n),
                                      true);
        }
    }
    // Also runs after a failure, so that children built from the former structure are not taken as
    // current.
    invalidateChildNodes();
}

const SfntDirEntry *QZYNffOTFTabNode::othersBytes() const
{
    SfntData *s = sfntData();
    SfntDirEntryPtr e = nullptr;
    if (!s || !SfntGetTabPtr(s, m_tag, &e) || !e)
        return nullptr;
    return SfntEntryOfOthersBytes(s->SDHead, e);
}

const char *QZYNffOTFTabNode::conversionStatusText(int16_t status) const
{
    return ttStatusText(status);
}

// The words come from conversionStatusText, so the error lines and the notes explain a status
// alike.
QString QZYNffOTFTabNode::conversionStatus(int16_t status) const
{
    return QZYN::statusText(status, conversionStatusText(status));
}

// For failures found outside loadIntern. The length 0 does not show in the text, because the fresh
// watch holds no offset.
void QZYNffOTFTabNode::noteLoadFailure(int16_t status)
{
    m_loadStatus = status;
    m_readFailure = readFailureNote(QString::fromLatin1(name()), status, ReadFailureWatch(), 0, conversionStatusText(status));
}

// Converts and stores the table. On success the directory takes the block over; on the failure
// paths it is freed here. The result is left in m_saveStatus, which is set just on failure and has
// to be 0 before the call, as saveChildNodes sees to.
void QZYNffOTFTabNode::saveIntern()
{
    uint8_t *bytes = nullptr;
    uint32_t length = 0;
    const QString n = QString::fromLatin1(name());
    // Cleared before the conversion because IntExt may set it. The line about a successful
    // conversion is then left out.
    m_keptAsRead = false;
    const int16_t status = IntExt(&bytes, &length);
    if (status != 0) {
        QZYNApplication::uWarning(
            tr("[ERROR] Intern to extern conversion of '%1' table failed with error code %2.").arg(n).arg(conversionStatus(status)), true);
        m_status = 2;
        m_saveStatus = status;
        std::free(bytes);
        return;
    }
    if (!m_keptAsRead)
        QZYNApplication::uWarning(tr("[NOTE] Intern to extern conversion of '%1' table successfully done.").arg(n),
                                  true);
    if (bytes && length) {
        const int16_t put = replaceExtern(m_tag, bytes, length);
        if (put != 0) {
            std::free(bytes);
            m_saveStatus = put;
        }
    } else {
        std::free(bytes);
        QZYNApplication::uWarning(tr("[ERROR] Cannot save empty '%1' table.").arg(n), true);
        m_status = 2;
        // A conversion that succeeds without bytes still counts as a failed save, so that
        // saveChildNodes keeps the edits and the structure.
        m_saveStatus = TT_SYNTAX_ERR;
    }
}

// Adds no children of its own and just makes sure that the table was read once. Tables with
// children do the same in their own versions.
void QZYNffOTFTabNode::updateChildNodes()
{
    prepareUpdate();
    if (!intern())
        loadIntern();
    finishUpdate();
}

void QZYNffOTFTabNode::saveChildNodes()
{
    // The children go first: they move their values into the structure, which saveIntern then
    // converts. In the other order the last edits would be missing from the bytes.
    QZYNffNode::saveChildNodes();
    m_saveStatus = 0;
    if (!m_modified)
        return;
    if (!intern()) {
        // Nothing was read (the conversion failed): the directory keeps the
        // table's bytes as they are.
        m_saveState = 2;
        m_modified = false;
        return;
    }
    saveIntern();
    if (m_saveStatus != 0) {
        // The structure, the edits, the changed flag and the save mode stay,
        // and the file is not written: the old bytes beside the other new
        // tables would make the font inconsistent.
        if (QZYNffOTF *f = QZYNffOTF::OTFNode(this))
            f->noteTableSaveFailure(*nodepath());
        return;
    }
    // Changes after this point mark the node again.
    m_modified = false;
    QZYNffOTF *f = QZYNffOTF::OTFNode(this);
    // When the file node holds this node, the structure stays for now and completeSave is not
    // called here. Otherwise the save is finished at once.
    if (!f || !f->holdSaved(this))
        completeSave();
}

void QZYNffOTFTabNode::completeSave()
{
    // A node changed again since its save has edits that exist in the structure alone, and
    // releasing it would lose them.
    if (m_modified)
        return;
    // In states 0 and 1 the structure is dropped, so the next update reads the bytes just saved.
    // In a higher state it stays loaded. Either way the state goes back to 2 afterwards.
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
    // The children may point into the structure, so they are released before it.
    QZYNffNode::releaseChildNodes();
    releaseIntern();
}

int16_t QZYNffOTFTabNode::ttdump(SfntDataPtr sfnt, const char *fileName)
{
    if (Dumper d = dumperOf(m_tag))
        return d(this, sfnt, fileName);
    // Tags without a listing yet write a note.
    QFile f(QString::fromLocal8Bit(fileName ? fileName : ""));
    // Appends, because dumpToFile has already had the file header written under the same name.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return TTDUMP_OPEN_ERR;
    f.write(tr("[NOTE] There is no text dump of %1 yet.").arg(QString::fromLatin1(*nodepath())).toLocal8Bit());
    return 0;
}

void QZYNffOTFTabNode::dumpToFile(const char *fileName)
{
    SfntData *s = sfntData();
    int16_t status = TT_SYNTAX_ERR;
    if (s) {
        // The table text is added only after the header was written, so a failure there is the one
        // reported.
        status = dumpfileheader(s, fileName);
        if (status == 0)
            status = ttdump(s, fileName);
    }
    if (status != 0) {
        // The dump goes to a temporary file, which no message names: the
        // node and the table the user asked for.
        QZYNApplication::uWarning(tr("[ERROR] The text dump of node \"%1\" failed, error code %2.")
                                      .arg(QString::fromLatin1(*nodepath()), QZYN::ttStatus(status)),
                                  true);
        QZYNApplication::uWarning(tr("[NOTE] Text dump of table '%1' failed: %2 (%3).")
                                      .arg(QString::fromLatin1(name()),
                                           status == TTDUMP_OPEN_ERR ? tr("the dump file cannot be opened")
                                                                     : QString::fromLatin1(ttStatusText(status)))
                                      .arg(status),
                                  true);
    }
}

// An unchanged table is copied as it is in the font, a changed one from its structure, so edits
// not saved so far are included.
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
            tr("[ERROR] Intern to extern conversion of '%1' table failed with error code %2.").arg(n).arg(conversionStatus(status)), true);
    } else if (bytes) {
        clipboard.putdata(bytes, length, nodepath()->constData(), QZYNff::NoIndex);
    } else {
        QZYNApplication::uWarning(tr("[ERROR] Cannot copy empty '%1' table to clipboard.").arg(n), true);
    }
    // Reached after each outcome: a null pointer is ignored, the directory's block is left alone
    // and a converted block is freed.
    FreeIntExt(&bytes);
}

// ---------------------------------------------------------------- raw table

QZYNffOTFExtTable::QZYNffOTFExtTable(QZYNffNode *parent, const char *name, int access)
    : QZYNffOTFTabNode(parent, name, access)
{
    // The node's name is the table's tag, so it decides which directory entry the node reads and
    // replaces. A null name is treated as empty.
    m_tag = uint32_t(strToInt32(name ? name : ""));
    m_editFlags |= 1; // removable
}

QZYNffOTFExtTable::~QZYNffOTFExtTable()
{
    // Classes derived from this one are already gone at this point, so what they add to the raw
    // copy has to be freed in their own destructors.
    releaseIntern();
}

// Works on a copy, so the node's bytes stay valid when the directory's block is replaced and
// freed. The member is set last, once both allocations have succeeded, and a failure leaves it
// null.
int16_t QZYNffOTFExtTable::ExtInt(const uint8_t *bytes, uint32_t length)
{
    releaseIntern();
    Raw *r = static_cast<Raw *>(std::calloc(1, sizeof(Raw)));
    if (!r)
        return TT_NO_MEM_AVAIL;
    // An empty table still gets one byte, because malloc(0) may return null and would then look
    // like a lack of memory.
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
    // The block is rounded up to a multiple of four while the reported length stays exact: 10
    // bytes give (10 + 3) & ~3 = 12 allocated and a length of 10. An empty table gets a block of
    // 4.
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
        // Clearing the pointer lets this be called again, as happens when a node is released first
        // and destroyed later.
        m_raw = nullptr;
    }
}

// ---------------------------------------------------------------- struct tables

QZYNffOTFStructTable::QZYNffOTFStructTable(QZYNffNode *parent, const char *name, uint32_t tag, const Codec &codec,
                                           int access)
    : QZYNffOTFTabNode(parent, name, access), m_codec(codec)
{
    m_tag = tag;
}

QZYNffOTFStructTable::~QZYNffOTFStructTable()
{
    // As with the raw table, the structure must go while this class's releaseIntern and its codec
    // can still be reached.
    releaseIntern();
}

int16_t QZYNffOTFStructTable::ExtInt(const uint8_t *bytes, uint32_t length)
{
    // The codec writes into m_intern directly, so the former structure has to be released first or
    // its pointer would be lost.
    releaseIntern();
    return m_codec.read(bytes, length, &m_intern);
}

int16_t QZYNffOTFStructTable::IntExt(uint8_t **bytes, uint32_t *length)
{
    *bytes = nullptr;
    *length = 0;
    return m_intern ? m_codec.write(m_intern, bytes, length) : int16_t(0);
}

void QZYNffOTFStructTable::releaseIntern()
{
    if (m_intern)
        m_codec.release(&m_intern);
    m_intern = nullptr;
}

void QZYNffOTFStructTable::updateChildNodes()
{
    if (!m_intern)
        loadIntern();
    prepareUpdate();
    if (m_intern) {
        if (QZYNffOTFTabStruct *s = getChildNode<QZYNffOTFTabStruct>("Struct")) {
            // After a reload the structure lies at another address. A child that already exists
            // gets the new pointer before it is updated, and just a missing one is made by the
            // codec.
            s->setIntern(m_intern);
            updateChild(s);
        } else {
            m_codec.makeStruct(m_intern, this);
        }
    }
    finishUpdate();
}

// ---------------------------------------------------------------- list and struct bases

QZYNffOTFTabList::QZYNffOTFTabList(QZYNffNode *parent, const char *name, int access)
    : QZYNffList(parent, name, access)
{
}

// Needs write access (bit 2), at least one clipboard block and a match between the list's path and
// the path the data was copied from, both reduced by otfkeypath. The size of the data is tested
// later, when it is pasted.
bool QZYNffOTFTabList::canPaste(const QZYNClipboard *clipboard, const QZYNffSelection &)
{
    if (!clipboard || clipboard->count() < 1 || !(access() & 2))
        return false;
    const QByteArray own = QZYNffOTF::otfkeypath(nodepath()->constData());
    const QByteArray block = QZYNffOTF::otfkeypath(clipboard->dataname());
    return QZYNff::matchPathPatterns(own.constData(), block.constData());
}

void QZYNffOTFTabList::refuseBlock(const QZYNClipboard &clipboard)
{
    const char *name = clipboard.dataname();
    QZYNApplication::uWarning(tr("[ERROR] Clipboard data \"%1\" do not match target \"%2\".")
                                  .arg(QString::fromLatin1(name ? name : ""), QString::fromLatin1(*nodepath())),
                              true);
}

// A list has no text dump of its own, so the request goes up the tree to the table node, which
// dumps the whole table.
void QZYNffOTFTabList::dumpToFile(const char *fileName)
{
    if (m_parent)
        m_parent->dumpToFile(fileName);
}

// The kind says which allocator the table's structure uses, and must be the one its own release
// code expects: 0 pairs with free, 1 with delete[]. Both give zeroed memory, and a size of 0 is
// raised to one byte so that null means a failed allocation.
void *QZYNffOTFTabList::memAlloc(size_t size, int kind)
{
    switch (kind) {
    case 0: return std::calloc(size ? size : 1, 1);
    case 1: {
        char *p = new (std::nothrow) char[size ? size : 1];
        if (p)
            std::memset(p, 0, size ? size : 1);
        return p;
    }
    default:
        QZYNApplication::uWarning(tr("[ERROR] Unknown memory allocation type %1.").arg(kind), true);
        return nullptr;
    }
}

// The kind must be the one the block was allocated with, since mixing malloc and delete[] is
// undefined. A null block is accepted for both.
void QZYNffOTFTabList::memFree(void *block, int kind)
{
    switch (kind) {
    case 0: std::free(block); break;
    case 1: delete[] static_cast<char *>(block); break;
    default: QZYNApplication::uWarning(tr("[ERROR] Unknown memory allocation type %1.").arg(kind), true); break;
    }
}

// The block is laid out as header, one item and trailer, filled with zeros. The old block is freed
// only once the new one exists, and the item count is left to the caller.
bool QZYNffOTFTabList::memCreateInitialItem(void **data, size_t size, size_t header, size_t trailer, int kind)
{
    void *block = memAlloc(header + size + trailer, kind);
    if (!block) {
        QZYNApplication::uWarning(tr("[ERROR] Out of memory while creating initial item for list node \"%1\".")
                                      .arg(QString::fromLatin1(*nodepath())),
                                  true);
        return false;
    }
    if (data) {
        memFree(*data, kind);
        *data = block;
    }
    return true;
}

void QZYNffOTFTabList::removeFailed(const QString &reason, unsigned first, unsigned last)
{
    QZYNApplication::uWarning(tr("[ERROR] %1 while removing items %2 to %3 from list node \"%4\".")
                                  .arg(reason)
                                  .arg(first)
                                  .arg(last)
                                  .arg(QString::fromLatin1(*nodepath())),
                              true);
}

void QZYNffOTFTabList::pasteFailed(const QString &reason)
{
    QZYNApplication::uWarning(tr("[ERROR] %1 while pasting new items to list node \"%2\".")
                                  .arg(reason, QString::fromLatin1(*nodepath())),
                              true);
}

// Builds a new block beside the old one and swaps them at the end, so a failure leaves the count
// and the data as they were. The bounds are inclusive, and a last item past the end is cut to the
// end.
bool QZYNffOTFTabList::memRemoveRange(unsigned *count, void **data, size_t size, size_t header, size_t trailer,
                                      int kind, unsigned first, unsigned last)
{
    if (!count || !data || !*data || first >= *count || last < first) {
        removeFailed(tr("Invalid internal data"), first, last);
        return false;
    }
    const size_t n = *count;
    const size_t end = last >= n ? n : size_t(last) + 1; // one past the last removed
    // With 10 items, first 2 and last 4 give end 5 and 7 items kept: the header and items 0 to 1
    // are copied, then items 5 to 9 and the trailer. A last of 20 gives end 10 and leaves 2 items.
    const size_t kept = n - (end - first);
    char *block = static_cast<char *>(memAlloc(header + kept * size + trailer, kind));
    if (!block) {
        removeFailed(tr("Out of memory"), first, last);
        return false;
    }
    const char *old = static_cast<const char *>(*data);
    std::memcpy(block, old, header + size_t(first) * size);
    // The trailer is copied together with the items after the gap. When the range reaches the end,
    // there are none and this moves the trailer alone.
    std::memcpy(block + header + size_t(first) * size, old + header + end * size, (n - end) * size + trailer);
    memFree(*data, kind);
    *data = block;
    *count = unsigned(kept);
    return true;
}

bool QZYNffOTFTabList::memCopyRangeToClipboard(QZYNClipboard &clipboard, unsigned count, const void *data,
                                               size_t size, size_t header, unsigned first, unsigned last)
{
    // The test of count keeps count - 1 from wrapping round to the largest unsigned value. An
    // empty list is then refused by the next test.
    if (count && last >= count)
        last = count - 1;
    if (!data || first >= count || last < first) {
        QZYNApplication::uWarning(tr("[ERROR] Failed to copy items %1 to %2 from list node \"%3\" to clipboard.")
                                      .arg(first)
                                      .arg(last)
                                      .arg(QString::fromLatin1(*nodepath())),
                                  true);
        return false;
    }
    const char *p = static_cast<const char *>(data) + header + size_t(first) * size;
    // Items go to the clipboard without header and trailer: items 2 to 4 of 6 bytes each give 18
    // bytes from 12 bytes behind the header. The list's path goes along for canPaste to compare.
    clipboard.putdata(p, unsigned((size_t(last) - first + 1) * size), nodepath()->constData(), QZYNff::NoIndex);
    return true;
}

bool QZYNffOTFTabList::memPasteDataToNode(unsigned *count, void **data, size_t size, size_t header, size_t trailer,
                                          int kind, const QZYNffSelection &selection, const char *bytes,
                                          unsigned byteCount)
{
    // A null block is accepted for an empty list alone. With a count above 0 there would be no
    // items to copy.
    if (!count || !data || (!*data && *count != 0)) {
        pasteFailed(tr("Invalid internal data"));
        return false;
    }
    // The bytes have to be a whole number of items. The size is tested for 0 before the remainder
    // is taken, as a division by 0 is undefined.
    if (!bytes || byteCount == 0 || size == 0 || byteCount % size != 0) {
        pasteFailed(tr("Invalid clipboard data"));
        return false;
    }
    const size_t n = *count;
    const size_t added = byteCount / size;
    // New items go before the first selected one. Without a selection, or with a position past the
    // end, they are appended.
    size_t at = selection.ranges.isEmpty() ? n : size_t(selection.ranges.at(0).first);
    if (at > n)
        at = n;
    char *block = static_cast<char *>(memAlloc(header + (n + added) * size + trailer, kind));
    if (!block) {
        pasteFailed(tr("Out of memory"));
        return false;
    }
    const char *old = static_cast<const char *>(*data);
    // Without an old block there is no header or trailer to take over, and both stay zero as
    // memAlloc left them.
    if (old) {
        std::memcpy(block, old, header + at * size);
        // With 5 items, 2 added and position 3, items 0 to 2 stay in place, items 3 and 4 move to
        // 5 and 6 together with the trailer, the new ones fill 3 and 4, and the count becomes 7.
        std::memcpy(block + header + (at + added) * size, old + header + at * size, (n - at) * size + trailer);
    }
    std::memcpy(block + header + at * size, bytes, added * size);
    memFree(*data, kind);
    *data = block;
    *count = unsigned(n + added);
    return true;
}

bool QZYNffOTFTabList::memPasteClipboardToNode(unsigned *count, void **data, size_t size, size_t header,
                                               size_t trailer, int kind, const QZYNffSelection &selection,
                                               const QZYNClipboard &clipboard, unsigned block)
{
    const char *bytes = nullptr;
    unsigned length = 0;
    // A block number beyond the clipboard's count leaves bytes null, which memPasteDataToNode
    // reports as invalid clipboard data.
    if (block < unsigned(clipboard.count()))
        clipboard.getdata(&bytes, &length, block);
    return memPasteDataToNode(count, data, size, header, trailer, kind, selection, bytes, length);
}

void QZYNffOTFTabStruct::dumpToFile(const char *fileName)
{
    if (m_parent)
        m_parent->dumpToFile(fileName);
}

// ---------------------------------------------------------------- field structs

QZYNffOTFFieldStruct::QZYNffOTFFieldStruct(void *structure, const Field *fields, int fieldCount, QZYNffNode *parent,
                                           int access, const char *name)
    : QZYNffOTFTabStruct(parent, name, access), m_structure(structure), m_fields(fields), m_fieldCount(fieldCount)
{
}

// Keeps a pointer to a structure it does not own. The children still show values of the former
// one, so they have to be read again.
void QZYNffOTFFieldStruct::setIntern(void *pointer)
{
    m_structure = pointer;
    invalidateChildNodes();
}

// Decides how a field of one or two bytes is widened to int: the two bytes 0xFF9C give -100 for a
// type listed here and 65,436 for another. Wider fields are not asked about.
static bool signedType(int type)
{
    switch (type) {
    case 3: case 4: case 6: case 7: case 8: case 9: case 13: case 14: case 15: return true;
    default: return false;
    }
}

// Reads the shown fields out of the structure by offset and size. Where a child does not give back
// the value it was given, the field's index and the child's number are noted in m_unheld, so that
// saving does not put the substitute into the structure.
void QZYNffOTFFieldStruct::updateChildNodes()
{
    prepareUpdate();
    m_unheld.clear();
    if (m_structure) {
        const char *base = static_cast<const char *>(m_structure);
        // A class may show fewer fields than the table of fields lists, for instance by version,
        // but a larger answer must not lead past the end of that table.
        const int n = qMin(shownFields(), m_fieldCount);
        for (int i = 0; i < n; ++i) {
            const Field &f = m_fields[i];
            const char *p = base + f.offset;
            if (f.type == 2) {
                updateFLValue(f.name, f.size, p, f.access);
                continue;
            }
            if (f.size == 8) {
                int64_t l;
                // Copied bytewise, because the pointer is built from a plain offset and its type
                // and alignment are not known to the compiler.
                std::memcpy(&l, p, 8);
                if (QZYNffValue *v = updateLNumber(f.name, f.type, qint64(l), f.hex, f.access))
                    if (v->lnumber() != qint64(l))
                        m_unheld.emplace_back(i, v->lnumber());
                continue;
            }
            int v = 0;
            if (f.size == 1) {
                v = signedType(f.type) ? int(*reinterpret_cast<const int8_t *>(p)) : int(*reinterpret_cast<const uint8_t *>(p));
            } else if (f.size == 2) {
                int16_t x;
                std::memcpy(&x, p, 2);
                v = signedType(f.type) ? int(x) : int(uint16_t(x));
            } else {
                int32_t x;
                std::memcpy(&x, p, 4);
                v = int(x);
            }
            // If, say, a field holds 70,000 and its child can only hold 65,535, the pair of the
            // field's index and 65,535 is noted here.
            if (QZYNffValue *node = updateINumber(f.name, f.type, v, f.hex, f.access))
                if (node->inumber() != v)
                    m_unheld.emplace_back(i, qint64(node->inumber()));
        }
    }
    finishUpdate();
}

void QZYNffOTFFieldStruct::saveChildNodes()
{
    if (!m_structure || m_fieldCount == 0)
        return;
    // Every field shown moves back, also when the edit of a field that
    // decides the field set (OS/2 "version") is saved with the others; a
    // field not shown has no child and stays as it is.
    char *base = static_cast<char *>(m_structure);
    for (int i = 0; i < m_fieldCount; ++i) {
        const Field &f = m_fields[i];
        QZYNffValue *v = getChildNode<QZYNffValue>(f.name);
        if (!v)
            continue;
        bool substitute = false;
        // A noted field is left out while its child is unedited and still shows the substitute, so
        // the structure keeps the value the child could not hold. Once the child is edited, its
        // number is written like the others.
        for (const auto &u : m_unheld)
            if (u.first == i)
                substitute = !v->isModified() && v->lnumber() == u.second;
        if (!substitute)
            QZYNff::moveValue(base + f.offset, v, f.size);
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
    // The header belongs to the collection; this node just points at it.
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
    // Written straight into the collection's header, without a conversion step as the font tables
    // have.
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
    // The collection is not owned here. The font nodes keep their old fonts until the next update
    // hands them the new ones.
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
        // Bounds the index into sfntdata, whatever number of fonts the header states.
        const uint32_t n = h->DirCount < MAXTTFS ? h->DirCount : MAXTTFS;
        for (uint32_t i = 0; i < n; ++i) {
            const QByteArray name = "OTF" + QByteArray::number(i + 1);
            if (QZYNffOTFMainNode *m = getChildNode<QZYNffOTFMainNode>(name.constData())) {
                // An existing font node is kept and given the font now at its place, before it is
                // updated, so that it does not refresh itself from the former one.
                m->reuse(h->sfntdata[i]);
                updateChild(m);
            } else {
                new QZYNffOTFMainNode(h->sfntdata[i], this, name.constData(), 0);
            }
        }
    }
    finishUpdate();
}
