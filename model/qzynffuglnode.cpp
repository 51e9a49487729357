#include "qzynffuglnode.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfcffdictnodes.h"
#include "qzynffotfcffglyphlists.h"
#include "qzynffotfglyfnode.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfmetricsnode.h"
#include "qzynffotfpostnode.h"
#include "qzynffselection.h"
#include "qzynoutline.h"
#include "rwbdata.h"
#include "ttcmap.h"
#include "ttpost.h"
#include "ttutil.h"
#include "ugl.h"

static_assert(sizeof(UGLLongMetric) == sizeof(LongHorMetric) && sizeof(UGLLongMetric) == sizeof(LongVerMetric),
              "metric records of the store and the metrics lists agree");

namespace {

bool prefHas(QZYNffNode *node, const char *word)
{
    QZYNffOTF *f = QZYNffOTF::OTFNode(node);
    return f && f->prefs().contains(word);
}

// Gives a metrics list of class L (when the node is one) the store's
// records, which it takes over.
template <class L, class R>
void handMetrics(QZYNffNode *node, const UGL *store, int32_t (*write)(const UGL *, UGLLongMetric **, uint32_t *))
{
    L *list = qobject_cast<L *>(node);
    if (!list)
        return;
    UGLLongMetric *records = nullptr;
    uint32_t count = 0;
    if (write(store, &records, &count) == 0)
        list->changeIntern(reinterpret_cast<R *>(records), count);
    else
        std::free(records);
}

} // namespace

QZYNffUGLNode::QZYNffUGLNode(QZYNffNode *parent, const char *name, int access)
    : QZYNffOTFTabNode(parent, name, access)
{
    m_tag = uint32_t(strToInt32(name ? name : ""));
}

QZYNffUGLNode::~QZYNffUGLNode()
{
    uglReleaseIntern(&m_store);
    forgetLocaStore();
}

// ---------------------------------------------------------------- table roads

void QZYNffUGLNode::loadIntern()
{
    if (isCff())
        QZYNffOTFTabNode::loadIntern();
    else if (isGlyf())
        loadGlyfLocaIntern();
    // The entries carry the font's metrics from the start: outlines drawn,
    // stored and copied before any glyph list was shown take their advance
    // and side bearings from them.
    if (m_store)
        glyphlistLoadMetrics();
}

void QZYNffUGLNode::saveIntern()
{
    if (isCff())
        QZYNffOTFTabNode::saveIntern();
    else if (isGlyf())
        saveGlyfLocaIntern();
}

int16_t QZYNffUGLNode::ExtInt(const uint8_t *bytes, uint32_t length)
{
    releaseIntern();
    const int32_t status = uglExtIntCff(bytes, length, &m_store);
    if (status != 0)
        uglReleaseIntern(&m_store);
    return int16_t(status);
}

int16_t QZYNffUGLNode::IntExt(uint8_t **bytes, uint32_t *length)
{
    *bytes = nullptr;
    *length = 0;
    if (!m_store)
        return 0;
    return int16_t(uglIntExtCff(m_store, updatePrefs(this, -1), bytes, length));
}

void QZYNffUGLNode::releaseIntern()
{
    uglReleaseIntern(&m_store);
    forgetLocaStore();
}

void QZYNffUGLNode::forgetLocaStore()
{
    QZYNffNode *main = m_parent;
    if (QZYNffUGLLocaNode *l = main ? main->getChildNode<QZYNffUGLLocaNode>("loca") : nullptr) {
        l->releaseIntern();
        l->invalidateChildNodes();
    }
}

void QZYNffUGLNode::loadGlyfLocaIntern()
{
    releaseIntern();
    uint8_t *glyf = nullptr, *loca = nullptr;
    uint32_t glyfLength = 0, locaLength = 0;
    int16_t status = ExtExt(m_tag, &glyf, &glyfLength);
    if (status == 0)
        status = ExtExt(0x6C6F6361u, &loca, &locaLength);
    if (status != 0) {
        m_status = 2;
    } else {
        const int unitsPerEm = findHeadTableUnitsPerEm();
        const int format = findHeadTableLocaFormat();
        const int32_t st = uglExtIntGlyfData(glyf, glyfLength, loca, locaLength, int16_t(format),
                                             uint16_t(unitsPerEm > 0 && unitsPerEm <= 0xFFFF ? unitsPerEm : 0),
                                             &m_store);
        if (st != 0) {
            uglReleaseIntern(&m_store);
            QZYNApplication::uWarning(
                tr("[ERROR] Extern to intern conversion of 'glyf' and 'loca' tables failed with eror code %1.").arg(st),
                true);
            m_status = 2;
        } else {
            QZYNApplication::uWarning(tr("[NOTE] Extern to intern conversion of 'glyf' and 'loca' tables successfully "
                                         "done."),
                                      true);
        }
    }
    invalidateChildNodes();
}

void QZYNffUGLNode::saveGlyfLocaIntern()
{
    m_keptAsRead = false;
    const uint32_t flags = updatePrefs(this, -1);
    uint8_t *glyf = nullptr, *loca = nullptr;
    uint32_t glyfLength = 0, locaLength = 0;
    int16_t locaFormat = 0;
    uint16_t unitsPerEm = 0;
    const int32_t status =
        uglIntExtGlyfData(m_store, flags, &glyf, &glyfLength, &loca, &locaLength, &locaFormat, &unitsPerEm);
    if (status != 0) {
        std::free(glyf);
        std::free(loca);
        QZYNApplication::uWarning(
            tr("[ERROR] Intern to extern conversion of 'glyf' and 'loca' tables failed with error code %1.").arg(status),
            true);
        m_status = 2;
        m_saveStatus = int16_t(status ? status : TT_SYNTAX_ERR);
        return;
    }
    QZYNApplication::uWarning(tr("[NOTE] Intern to extern conversion of 'glyf' and 'loca' tables successfully done."),
                              true);
    const bool glyfEmpty = !glyf || glyfLength == 0, locaEmpty = !loca || locaLength == 0;
    if (glyfEmpty || locaEmpty) {
        std::free(glyf);
        std::free(loca);
        if (glyfEmpty && locaEmpty)
            QZYNApplication::uWarning(tr("[ERROR] Cannot save 'glyf' and 'loca' tables because both tables are empty."),
                                      true);
        else
            QZYNApplication::uWarning(tr("[ERROR] Cannot save 'glyf' and 'loca' tables because '%1' table is empty.")
                                          .arg(locaEmpty ? QStringLiteral("loca") : QStringLiteral("glyf")),
                                      true);
        m_status = 2;
        m_saveStatus = TT_SYNTAX_ERR;
        return;
    }
    // Both tables go in, or neither: a 'glyf' beside the old 'loca' would
    // break the font.
    SfntData *s = sfntData();
    SfntDirEntryPtr e = nullptr;
    if (!s || !SfntGetTabPtr(s, 0x6C6F6361u, &e)) {
        std::free(glyf);
        std::free(loca);
        QZYNApplication::uWarning(tr("[ERROR] Adding or replacing external '%1' table failed with error code %2.")
                                      .arg(QStringLiteral("loca"))
                                      .arg(TT_TAB_NOT_FOUND),
                                  true);
        m_status = 2;
        m_saveStatus = TT_TAB_NOT_FOUND;
        return;
    }
    int16_t put = replaceExtern(m_tag, glyf, glyfLength);
    if (put != 0) {
        std::free(glyf);
        std::free(loca);
        m_saveStatus = put;
        return;
    }
    put = replaceExtern(0x6C6F6361u, loca, locaLength);
    if (put != 0) {
        std::free(loca);
        m_saveStatus = put;
        return;
    }
    changeHeadTableLocaFormat(locaFormat);
    changeHeadTableUnitsPerEm(unitsPerEm);
}

// ---------------------------------------------------------------- children and changes

void QZYNffUGLNode::updateChildNodes()
{
    if (!m_store)
        loadIntern();
    prepareUpdate();
    switch (uglTargetFontType(m_store)) {
    case UGL_FONT_GLYF:
        keepChild<QZYNffUGLGlyfList>("List", m_store);
        break;
    case UGL_FONT_CFF:
        keepChild<QZYNffCffT1FontInfoStruct>("FontInfo", m_store);
        keepChild<QZYNffCffT1GlyphInfoList>("GlyphInfo", m_store);
        keepChild<QZYNffCffEncodingList>("Encoding", m_store);
        break;
    case UGL_FONT_CFFCID:
        keepChild<QZYNffCffCIDFontInfoStruct>("FontInfo", m_store);
        keepChild<QZYNffCffCIDGlyphInfoList>("GlyphInfo", m_store);
        break;
    default:
        break;
    }
    finishUpdate();
}

void QZYNffUGLNode::updateFormat(const char *path)
{
    const char *last = path ? QZYNff::nodeName(path) : nullptr;
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    if (last && m && (std::strcmp(last, "GlyphInfo") == 0 || std::strcmp(last, "List") == 0)) {
        m->invalidateInstantAccessData();
        m->changeINumber("maxp/Struct/numGlyphs", int(uglNumberOfGlyphEntries(m_store)), true);
        handMetrics<QZYNffHmtxEntryList, LongHorMetric>(m->findNode("hmtx/List"), m_store, uglWriteLongHorMetrics);
        handMetrics<QZYNffVmtxEntryList, LongVerMetric>(m->findNode("vmtx/List"), m_store, uglWriteLongVerMetrics);
        if (QZYNffNode *l = m->getChildNode("loca")) {
            l->invalidateChildNodes();
            const QByteArray lpath = *l->nodepath() + "/List";
            QZYNffOTFTabNode::updateFormat(lpath.constData());
        }
    }
    QZYNffOTFTabNode::updateFormat(path);
    m_saveState = 1;
}

QByteArray QZYNffUGLNode::elementPath(int32_t gid)
{
    return *nodepath() + (isCff() ? "/GlyphInfo#" : "/List#") + QByteArray::number(gid);
}

// ---------------------------------------------------------------- outline interface

UGL *QZYNffUGLNode::glyphlist()
{
    if (!m_store)
        loadIntern();
    return m_store;
}

bool QZYNffUGLNode::loadOutline(int32_t gid, int flags, int capacity, int16_t &count, float *x, float *y,
                                int16_t *types, int &autohint)
{
    count = 0;
    autohint = 0;
    UGL *store = glyphlist();
    rwb_data *outline = store ? uglIndexRwbDataAlloc(store, gid, flags) : nullptr;
    bool ok = false;
    if (outline) {
        const int32_t n = rwb_zqtot(outline);
        if (n >= 0 && n <= capacity && n <= 0x7FFF) {
            count = int16_t(n);
            if (n > 0) {
                std::memcpy(x, rwb_x(outline), sizeof(float) * size_t(n));
                std::memcpy(y, rwb_y(outline), sizeof(float) * size_t(n));
                std::memcpy(types, rwb_k(outline), sizeof(int16_t) * size_t(n));
            }
            ok = true;
        }
        autohint = rwb_autohinting(outline);
    }
    uglIndexRwbDataCheckFree(store, gid, &outline);
    return ok;
}

bool QZYNffUGLNode::setOutline(int32_t gid, const QZYNOutline &outline)
{
    UGL *store = glyphlist();
    const int32_t status = uglIndexSetRwb(store, gid, outline.buffer(), 1);
    if (status == 0) {
        const QByteArray p = elementPath(gid);
        updateFormat(p.constData());
        return true;
    }
    if (status == -1)
        return true;
    QZYNApplication::uWarning(tr("[ERROR] uglIndexSetRwb() failed with error code %1.").arg(status), true);
    return false;
}

bool QZYNffUGLNode::revertOutline(int32_t gid)
{
    UGL *store = glyphlist();
    const int32_t status = uglIndexRevertGlyph(store, gid);
    if (status == 0) {
        const QByteArray p = elementPath(gid);
        updateFormat(p.constData());
        return true;
    }
    if (status == -1)
        return true;
    if (status == -2)
        QZYNApplication::uWarning(tr("[ERROR] Failed to revert newly created glyph %1 missing in saved file.").arg(gid),
                                  true);
    else
        QZYNApplication::uWarning(tr("[ERROR] uglIndexRevertGlyph() failed with error code %1.").arg(status), true);
    return false;
}

int32_t QZYNffUGLNode::outlineChanged(int32_t gid, int direction)
{
    return uglIndexGlyphChanged(glyphlist(), gid, direction);
}

abfStem *QZYNffUGLNode::loadStemInfo(int32_t gid)
{
    abfStem *stem = nullptr;
    uglLoadStemInfo(glyphlist(), gid, &stem);
    return stem;
}

bool QZYNffUGLNode::loadCIDCodeList(uint32_t &count, CodeGID *&codes, int &codeWidth, int &codeKind)
{
    count = 0;
    codes = nullptr;
    codeWidth = 2;
    codeKind = 2;
    UGL *store = glyphlist();
    const uint32_t n = uglNumberOfGlyphEntries(store);
    if (uglTargetFontType(store) != UGL_FONT_CFFCID || n == 0)
        return false;
    codes = new (std::nothrow) CodeGID[n];
    if (!codes)
        return false;
    for (uint32_t i = 0; i < n; ++i) {
        int32_t cid = -1;
        uglLoadGlyphInfo(store, int32_t(i), nullptr, nullptr, nullptr, &cid, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr);
        if (cid != -1) {
            codes[count].code = uint32_t(cid);
            codes[count].varsel = 0;
            codes[count].gid = uint16_t(i);
            ++count;
        }
    }
    return true;
}

int32_t QZYNffUGLNode::gid2cid(int32_t gid)
{
    UGL *store = glyphlist();
    return uglTargetFontType(store) == UGL_FONT_CFFCID ? uglGid2Cid(store, gid) : gid;
}

uint32_t QZYNffUGLNode::updatePrefs(QZYNffNode *node, int32_t gid)
{
    QZYNffOTF *f = QZYNffOTF::OTFNode(node);
    if (!f)
        return 0;
    f->updateAutohintingParameters(QZYNffOTF::fontindex(node), gid);
    if (gid != -1)
        return 0;
    uint32_t flags = 0;
    if (f->prefs().contains("uglautohint"))
        flags |= UGL_WRITE_AUTOHINT;
    if (f->prefs().contains("cff_subrize"))
        flags |= UGL_WRITE_SUBRIZE;
    return flags;
}

uint32_t QZYNffUGLNode::uglFontType() const
{
    return uglTargetFontType(m_store);
}

QZYNffNode *QZYNffUGLNode::findGlyphList()
{
    const uint32_t type = uglTargetFontType(glyphlist());
    if (type == UGL_FONT_GLYF)
        return findNode("List");
    if (type == UGL_FONT_CFF || type == UGL_FONT_CFFCID)
        return findNode("GlyphInfo");
    return nullptr;
}

// ---------------------------------------------------------------- glyph ranges

bool QZYNffUGLNode::glyphlistLoadMetrics()
{
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    if (!m)
        return false;
    QZYNffOTFTabList *h = qobject_cast<QZYNffHmtxEntryList *>(m->findNode("hmtx/List"));
    QZYNffOTFTabList *v = qobject_cast<QZYNffVmtxEntryList *>(m->findNode("vmtx/List"));
    int which = 0;
    if (!h)
        which |= 1;
    if (!v)
        which |= 2;
    if (which)
        uglRetrieveLongMetrics(m_store, which);
    for (QZYNffOTFTabList *l : {h, v}) {
        void **address = l ? static_cast<void **>(l->intern()) : nullptr;
        const UGLLongMetric *records = address ? static_cast<const UGLLongMetric *>(*address) : nullptr;
        if (!records)
            continue;
        if (l == h)
            uglReadLongHorMetrics(m_store, 0, records, l->count());
        else
            uglReadLongVerMetrics(m_store, 0, records, l->count());
    }
    return true;
}

bool QZYNffUGLNode::glyphlistRemoveRange(int32_t first, int32_t last)
{
    if (!m_store)
        return false;
    if (uglRangeRemove(m_store, first, last) != 0)
        return false;
    return removePostNames(first, last);
}

bool QZYNffUGLNode::glyphlistCopyRangeToClipboard(QZYNClipboard &clipboard, int32_t first, int32_t last)
{
    if (!m_store || (!isCff() && !isGlyf()))
        return false;
    uint32_t flags = UGL_WRITE_STANDALONE | UGL_WRITE_LONGLOCA;
    if (prefHas(this, "uglnohints"))
        flags |= UGL_WRITE_NOHINTS;
    if (prefHas(this, "uglnocomposite"))
        flags |= UGL_WRITE_NOCOMPOSITE;
    const int32_t n = uglValidateRange(int32_t(uglNumberOfGlyphEntries(m_store)), first, last);
    if (n == 0)
        return false;
    std::vector<int32_t> list(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        list[size_t(i)] = first + i;
    uint8_t *entries = nullptr;
    uint32_t entriesLength = 0;
    if (uglEntriesToBlock(m_store, first, last, &entries, &entriesLength) != 0 || !entries) {
        std::free(entries);
        return false;
    }
    // Every block is put, or the copy counts as failed.
    bool done = false;
    QByteArray name = *nodepath();
    if (isCff()) {
        uint8_t *cff = nullptr;
        uint32_t cffLength = 0;
        const int32_t status = uglWriteCff(m_store, uint32_t(n), list.data(), flags, &cff, &cffLength);
        if (status == 0 && cff && cffLength) {
            name += "/GlyphInfo";
            clipboard.putdata(entries, entriesLength, name.constData());
            clipboard.putdata(cff, cffLength, name.constData());
            done = copyPostNames(clipboard, first, last, name.constData(), 2);
        }
        std::free(cff);
    } else {
        uint8_t *glyf = nullptr, *loca = nullptr;
        uint32_t glyfLength = 0, locaLength = 0;
        uint16_t unitsPerEm = 0;
        const int32_t status = uglWriteGlyfData(m_store, uint32_t(n), list.data(), flags, &glyf, &glyfLength, &loca,
                                                &locaLength, nullptr, &unitsPerEm);
        if (status == 0 && (glyf || glyfLength == 0) && loca && locaLength) {
            name += "/List";
            clipboard.putdata(entries, entriesLength, name.constData());
            clipboard.putdata(loca, locaLength, name.constData());
            clipboard.putdata(glyf ? static_cast<const void *>(glyf) : "", glyfLength, name.constData());
            clipboard.putdata(&unitsPerEm, 2, name.constData());
            done = copyPostNames(clipboard, first, last, name.constData(), 4);
        }
        std::free(glyf);
        std::free(loca);
    }
    std::free(entries);
    return done;
}

bool QZYNffUGLNode::glyphlistPasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection)
{
    if (!m_store || clipboard.count() < 1)
        return false;
    const char *entries = nullptr;
    unsigned entriesLength = 0;
    clipboard.getdata(&entries, &entriesLength, 0);
    // A block that is no whole number of entries is refused by the store.
    const int32_t position = selection.ranges.isEmpty() ? -1 : int32_t(selection.ranges.at(0).first);
    const QString last = QString::fromLatin1(clipboard.dataname() ? clipboard.dataname() : "");
    const uint32_t before = uglNumberOfGlyphEntries(m_store);
    const int32_t at = position < 0 || uint32_t(position) > before ? int32_t(before) : position;
    int32_t status = -1;
    unsigned namesBlock = 0;
    if (last.contains(QRegularExpression(QStringLiteral("CFF /GlyphInfo$"))) && clipboard.count() == 3) {
        const char *cff = nullptr;
        unsigned cffLength = 0;
        clipboard.getdata(&cff, &cffLength, 1);
        status = uglInsertCff(m_store, position, reinterpret_cast<const uint8_t *>(cff), cffLength,
                              reinterpret_cast<const uint8_t *>(entries), entriesLength);
        namesBlock = 2;
    } else if (last.contains(QRegularExpression(QStringLiteral("glyf/List$"))) && clipboard.count() == 5) {
        const char *loca = nullptr, *glyf = nullptr, *upem = nullptr;
        unsigned locaLength = 0, glyfLength = 0, upemLength = 0;
        clipboard.getdata(&loca, &locaLength, 1);
        clipboard.getdata(&glyf, &glyfLength, 2);
        clipboard.getdata(&upem, &upemLength, 3);
        uint16_t unitsPerEm = 0;
        if (upemLength == 2)
            std::memcpy(&unitsPerEm, upem, 2);
        status = uglInsertGlyfData(m_store, position, reinterpret_cast<const uint8_t *>(glyf), glyfLength,
                                   reinterpret_cast<const uint8_t *>(loca), locaLength, 1, unitsPerEm,
                                   reinterpret_cast<const uint8_t *>(entries), entriesLength);
        namesBlock = 4;
    }
    if (status != 0)
        return false;
    // The names follow the glyphs that went in.
    const int32_t inserted = int32_t(uglNumberOfGlyphEntries(m_store) - before);
    return pastePostNames(clipboard, at, inserted, namesBlock);
}

// ---------------------------------------------------------------- supporting operations

int QZYNffUGLNode::findHeadTableUnitsPerEm()
{
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    bool ok = false;
    const int v = m ? m->findINumber("head/Struct/unitsPerEm", &ok) : 0;
    return ok ? v : 0;
}

int QZYNffUGLNode::findHeadTableLocaFormat()
{
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    bool ok = false;
    const int v = m ? m->findINumber("head/Struct/indexToLocFormat", &ok) : -1;
    return ok ? v : -1;
}

void QZYNffUGLNode::changeHeadTableUnitsPerEm(int unitsPerEm)
{
    if (QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0))
        m->changeINumber("head/Struct/unitsPerEm", unitsPerEm, true);
}

void QZYNffUGLNode::changeHeadTableLocaFormat(int format)
{
    if (QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0))
        m->changeINumber("head/Struct/indexToLocFormat", format, true);
}

QZYNffPostNameList *QZYNffUGLNode::findPostNameList()
{
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    return m ? qobject_cast<QZYNffPostNameList *>(m->findNode("post/List")) : nullptr;
}

SfntPostNameIndex *QZYNffUGLNode::findPostNames()
{
    QZYNffPostNameList *l = findPostNameList();
    return l ? static_cast<SfntPostNameIndex *>(l->intern()) : nullptr;
}

bool QZYNffUGLNode::removePostNames(int32_t first, int32_t last)
{
    QZYNffPostNameList *l = findPostNameList();
    return l ? l->removePostNameRange(first, last) : true;
}

bool QZYNffUGLNode::pastePostNames(const QZYNClipboard &clipboard, int32_t position, int32_t count, unsigned block)
{
    QZYNffPostNameList *l = findPostNameList();
    return l ? l->pastePostNamesFromClipboard(clipboard, position, count, block) : true;
}

bool QZYNffUGLNode::copyPostNames(QZYNClipboard &clipboard, int32_t first, int32_t last, const char *name,
                                  unsigned block)
{
    if (last < first)
        return false;
    const SfntPostNameIndex *names = findPostNames();
    uint32_t size = names ? ttpostNameIndexExternSize(names, first, last) : 0;
    std::vector<uint8_t> bytes;
    if (size > 0) {
        bytes.assign(size, 0);
        ttpostNameIndexWriteExtern(names, first, last, bytes.data(), size);
    } else {
        // Without 'post' names (a CFF font has a format 3 'post') the names
        // of a name-keyed CFF store are the charset's; other glyphs get a
        // zero length byte.
        const bool charset = uglTargetFontType(m_store) == UGL_FONT_CFF;
        for (int32_t g = first; g <= last; ++g) {
            const char *n = nullptr;
            if (charset)
                uglLoadGlyphInfo(m_store, g, nullptr, nullptr, &n, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr);
            const size_t l = n ? std::min<size_t>(std::strlen(n), 255) : 0;
            bytes.push_back(uint8_t(l));
            bytes.insert(bytes.end(), n, n + l);
        }
        size = uint32_t(bytes.size());
    }
    clipboard.putdata(bytes.data(), size, name, block);
    const char *data = nullptr;
    unsigned length = 0;
    if (int(block) >= clipboard.count())
        return false;
    clipboard.getdata(&data, &length, block);
    return data && length == size;
}
