#include "qzynffotf.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "qzyn.h"
#include "qzynff.h"
#include "qzynapplication.h"
#include "qzynautohintsettings.h"
#include "qzynffotfcmapnode.h"
#include "qzynffotfmainnode.h"
#include "qzynffotftabnode.h"
#include "qzynffuglnode.h"
#include "qzynsettings.h"
#include "rwbdata.h"
#include "ttcmap.h"
#include "ttdump.h"
#include "ttutil.h"
#include "ugl.h"
#include "zynmalloc.h"

static QString statusText(int status)
{
    return QString::number(int(int16_t(status & 0xFFFF)));
}

QZYNffOTF::QZYNffOTF(const QString &path, int access)
    : QZYNffFile(path, access)
{
    std::memset(&m_cha, 0, sizeof m_cha);
    otfread();
}

QZYNffOTF::~QZYNffOTF()
{
    chaClose();
    close();
    delete m_pending;
    m_pending = nullptr;
}

// ---------------------------------------------------------------- reading

int QZYNffOTF::otfread()
{
    otfdispos();
    const int f = QZYNff::format(m_filePath);
    int status = TT_SYNTAX_ERR;
    if (f >= 11 && f <= 13)
        status = sfntread();
    else if (f == 15)
        status = ttcread();
    m_format = f;
    m_readTime = std::time(nullptr);
    m_lastStatus = status;
    return status;
}

int QZYNffOTF::sfntread()
{
    const int16_t status = SfntRead(&m_sfnt, m_encodedPath.constData());
    if (TTFailed(status)) {
        QZYNApplication::uWarning(tr("[ERROR] SfntRead() failed with error code %1.").arg(statusText(status)), true);
        QZYNApplication::uWarning(
            tr("[ERROR] Failed to read sfnt font file \"%1\".").arg(QString::fromLocal8Bit(m_encodedPath)), true);
    }
    invalidateChildNodes();
    resetChangedFlag();
    return status;
}

int QZYNffOTF::ttcread()
{
    // Tables the fonts share in the file stay shared in memory: a font's table
    // is replaced, never changed in place, and a shared buffer is freed only
    // with the collection (see QZYNffOTFTabNode::putTable).
    const int16_t status = TTCRead(&m_ttc, m_encodedPath.constData());
    if (TTFailed(status)) {
        QZYNApplication::uWarning(
            tr("[ERROR] TTCRead() or TTCUnShare() failed with error code %1.").arg(statusText(status)), true);
        QZYNApplication::uWarning(
            tr("[ERROR] Failed to read TTC font file \"%1\".").arg(QString::fromLocal8Bit(m_encodedPath)), true);
        // A collection that failed to read is not kept.
        ttcdispos();
    }
    invalidateChildNodes();
    resetChangedFlag();
    return status;
}

int QZYNffOTF::fontCollectionCount()
{
    if (!m_ttc)
        return -1;
    return m_ttc->ttcheader ? int(m_ttc->ttcheader->DirCount) : 0;
}

int QZYNffOTF::glyphChanged(unsigned font, unsigned glyph, int direction)
{
    // Changed outlines live in the glyph store of the glyph data node; a
    // font without one has none.
    QZYNffOTFMainNode *m = mainNode(font);
    QZYNffUGLNode *u = m ? qobject_cast<QZYNffUGLNode *>(m->uglNode()) : nullptr;
    if (!u)
        return -1;
    return int(u->outlineChanged(glyph == NoIndex ? -1 : int32_t(glyph), direction));
}

void QZYNffOTF::updateAutohintingParameters(unsigned font, int32_t glyph)
{
    if (glyph == -1) {
        updatePrefs();
        if (!prefs().contains("uglautohint"))
            return;
    }
    QZYNffOTFMainNode *m = mainNode(font);
    QZYNffUGLNode *u = m ? qobject_cast<QZYNffUGLNode *>(m->uglNode()) : nullptr;
    // Only a store already read takes the parameters; reading one here would
    // read the outline tables for every preference query.
    UGL *store = u ? static_cast<UGL *>(u->intern()) : nullptr;
    if (!store)
        return;
    // A glyph: only when its changed outline is marked for autohinting.
    if (glyph != -1 && !rwb_autohinting(uglIndexRwbData(store, glyph)))
        return;
    QZYNAutohintSettings ah;
    ah.bodysize = 0;
    ah.setDefaults(1000);
    ah.settingsIO("/tool/gedt/func", QZYNSettings::Read);
    // The store works at a body of 15000 units.
    uglSetSimpleAutohintingParameters(store, 15000.0f, ah.flags, float(ah.stemtol), float(ah.stemlen),
                                      float(ah.bodysize));
    float heights[QZYNAutohintSettings::KeyCount];
    evalAutohintingGuidelines(font, 15000.0, ah.unicode, ah.gid, heights);
}

bool QZYNffOTF::evalAutohintingGuidelines(unsigned font, double body, const int32_t *unicode, const int32_t *gid,
                                          float *out)
{
    constexpr int n = QZYNAutohintSettings::KeyCount;
    float heights[n] = {};
    int32_t gids[n];
    for (int i = 0; i < n; ++i)
        gids[i] = gid ? gid[i] : -1;
    QZYNffOTFMainNode *m = mainNode(font);
    QZYNffUGLNode *u = m ? qobject_cast<QZYNffUGLNode *>(m->uglNode()) : nullptr;
    UGL *store = u ? u->glyphlist() : nullptr;
    if (store) {
        if (unicode) {
            QZYNffCmapNode *c = qobject_cast<QZYNffCmapNode *>(m->findNode("cmap", 3));
            if (c && !c->intern())
                c->loadIntern();
            ttcmapFillGidListByUnicode(c ? static_cast<const SfntFullCmapTable *>(c->intern()) : nullptr, unicode,
                                       gids, n);
        }
        uglEvalAutohintingGuidelines(store, float(body), gids, heights);
    }
    if (out)
        std::memcpy(out, heights, sizeof heights);
    return true;
}

int QZYNffOTF::glyphVersionOriginal(unsigned, unsigned)
{
    return int(m_readTime);
}

// ---------------------------------------------------------------- tree

void QZYNffOTF::updateChildNodes()
{
    prepareUpdate();
    if (m_sfnt) {
        if (QZYNffOTFMainNode *m = getChildNode<QZYNffOTFMainNode>("OTF")) {
            m->reuse(m_sfnt);
            updateChild(m);
        } else {
            new QZYNffOTFMainNode(m_sfnt, this, "OTF", 0);
        }
    } else if (m_ttc) {
        if (QZYNffTTCMainNode *t = getChildNode<QZYNffTTCMainNode>("TTC")) {
            t->setIntern(m_ttc);
            updateChild(t);
        } else {
            new QZYNffTTCMainNode(m_ttc, this, 0);
        }
    }
    finishUpdate();
}

void QZYNffOTF::releaseChildNodes()
{
    QZYNffNode::releaseChildNodes();
    otfdispos();
}

void QZYNffOTF::otfdispos()
{
    sfntdispos();
    ttcdispos();
}

void QZYNffOTF::sfntdispos()
{
    if (m_sfnt)
        SfntDispos(&m_sfnt);
    m_sfnt = nullptr;
}

void QZYNffOTF::ttcdispos()
{
    if (m_ttc) {
        TTCDisposShared(m_ttc);
        TTCDispos(&m_ttc);
    }
    m_ttc = nullptr;
}

QZYNffOTFMainNode *QZYNffOTF::mainNode(unsigned font)
{
    if (m_sfnt)
        return qobject_cast<QZYNffOTFMainNode *>(findNode("/OTF", 3));
    if (m_ttc) {
        const QByteArray p = "/TTC/OTF" + QByteArray::number(font + 1);
        return qobject_cast<QZYNffOTFMainNode *>(findNode(p.constData(), 3));
    }
    return nullptr;
}

bool QZYNffOTF::loadFontData(unsigned font, double &upm, double &xMin, double &yMin, double &xMax, double &yMax,
                             double &asc, double &desc, double &typoAsc, double &typoDesc, double &winAsc,
                             double &winDesc, int &flags)
{
    QZYNffOTFMainNode *m = mainNode(font);
    bool ok = false;
    const int u = m ? m->findINumber("head/Struct/unitsPerEm", &ok, 3) : 0;
    upm = ok && u > 0 ? u : 0;
    QZYNffFont::loadFontData(font, upm, xMin, yMin, xMax, yMax, asc, desc, typoAsc, typoDesc, winAsc, winDesc, flags);
    if (!m)
        return true;
    // Each value replaces its default only when it can be read.
    auto take = [m](const char *path, double &target) {
        bool good = false;
        const int n = m->findINumber(path, &good, 3);
        if (good)
            target = n;
    };
    take("head/Struct/xMin", xMin);
    take("head/Struct/yMin", yMin);
    take("head/Struct/xMax", xMax);
    take("head/Struct/yMax", yMax);
    take("hhea/Struct/ascender", asc);
    take("hhea/Struct/descender", desc);
    take("OS2/Struct/sTypoAscender", typoAsc);
    take("OS2/Struct/sTypoDescender", typoDesc);
    take("OS2/Struct/usWinAscent", winAsc);
    take("OS2/Struct/usWinDescent", winDesc);
    return true;
}

// ---------------------------------------------------------------- names

QString QZYNffOTF::fontName(unsigned font, FontNameId id, const QString *fallback)
{
    QZYNffOTFMainNode *m = mainNode(font);
    return m ? m->fontName(id, fallback) : QZYNffFont::fontName(font, id, fallback);
}

QString QZYNffOTF::fontCollectionName(unsigned font)
{
    const QByteArray path = "/TTC/OTF" + QByteArray::number(font + 1);
    if (QZYNffNode *n = findNode(path.constData(), 3))
        return QZYNff::nodeLabel(n);
    return QStringLiteral("OTF%1").arg(font + 1);
}

// A whole number of the 'post' header.
static qint64 postValue(QZYNffOTF *file, unsigned font, const char *field, bool *ok)
{
    QZYNffOTFMainNode *m = file->mainNode(font);
    bool good = false;
    const qint64 v = m ? m->findLNumber(("post/Header/" + QByteArray(field)).constData(), &good, 3) : 0;
    if (ok)
        *ok = good;
    return good ? v : 0;
}

double QZYNffOTF::italicAngle(unsigned font, bool *ok)
{
    return FixedToDouble(Fixed(postValue(this, font, "italicAngle", ok)));
}

double QZYNffOTF::underlinePosition(unsigned font, bool *ok)
{
    return double(postValue(this, font, "underlinePosition", ok));
}

double QZYNffOTF::underlineThickness(unsigned font, bool *ok)
{
    return double(postValue(this, font, "underlineThickness", ok));
}

bool QZYNffOTF::isFixedPitch(unsigned font, bool *ok)
{
    return postValue(this, font, "isFixedPitch", ok) != 0;
}

// ---------------------------------------------------------------- writing

static void copyGlobals(QZYNffOTFMainNode *m, SfntData *s)
{
    if (!m || !s || !s->globals)
        return;
    s->globals->numberOfHMetrics = uint16_t(m->findINumber("hhea/Struct/numberLongMetrics"));
    s->globals->numGlyphs = uint16_t(m->findINumber("maxp/Struct/numGlyphs"));
    // The globals hold the low half of the date; the 'head' table all of it.
    s->globals->modified = longDateTime(m->findLNumber("head/Struct/modified"));
}

int QZYNffOTF::sfntwrite()
{
    if (!m_sfnt || !m_sfnt->fname)
        return TT_SYNTAX_ERR;
    // The globals come from the table nodes once those exist; until then
    // they keep what was read from the tables.
    QZYNffOTFMainNode *m = mainNode(0);
    if (m && m->findNode("hhea/Struct/numberLongMetrics", 3))
        copyGlobals(m, m_sfnt);
    const int16_t status = SfntWrite(m_sfnt, m_sfnt->fname);
    if (TTFailed(status)) {
        QZYNApplication::uWarning(tr("[ERROR] SfntWrite() failed with error code %1.").arg(statusText(status)), true);
        QZYNApplication::uWarning(
            tr("[ERROR] Failed to write OpenType font file \"%1\".").arg(QString::fromLocal8Bit(m_sfnt->fname)), true);
    }
    return status;
}

int QZYNffOTF::ttcwrite()
{
    if (!m_ttc || !m_ttc->fname || !m_ttc->ttcheader)
        return TT_SYNTAX_ERR;
    const int n = fontCollectionCount();
    for (int i = 0; i < n && i < MAXTTFS; ++i) {
        QZYNffOTFMainNode *m = mainNode(unsigned(i));
        if (m && m->findNode("hhea/Struct/numberLongMetrics", 3))
            copyGlobals(m, m_ttc->ttcheader->sfntdata[i]);
    }
    // Identical tables of the fonts are shared again and written once; they
    // stay shared in memory afterwards (a font's table is only ever replaced).
    int16_t status = TTCShare(m_ttc);
    if (!TTFailed(status))
        status = TTCWrite(m_ttc, m_ttc->fname);
    if (TTFailed(status)) {
        QZYNApplication::uWarning(
            tr("[ERROR] TTCShare() or TTCWrite() failed with error code %1.").arg(statusText(status)), true);
        QZYNApplication::uWarning(tr("[ERROR] Failed to write TrueType font collection file \"%1\".")
                                      .arg(QString::fromLocal8Bit(m_ttc->fname)),
                                  true);
    }
    return status;
}

int QZYNffOTF::otfwrite()
{
    int status = 0;
    if (m_sfnt)
        status = sfntwrite();
    else if (m_ttc)
        status = ttcwrite();
    else
        status = TT_SYNTAX_ERR;
    m_readTime = std::time(nullptr);
    m_lastStatus = status;
    return status;
}

void QZYNffOTF::updateModificationDateAndTime()
{
    const qint64 now = QDateTime::currentDateTime().toSecsSinceEpoch() + qint64(QZYN::OTFDateOffset);
    int count = fontCollectionCount();
    if (count == -1)
        count = 1;
    for (int i = 0; i < count; ++i) {
        QZYNffOTFMainNode *m = mainNode(unsigned(i));
        if (m && !m->modificationTimeMark()) {
            m->changeLNumber("head/Struct/modified", now, true);
            m->setModificationTimeMark(false);
        }
    }
}

void QZYNffOTF::updateFormat(const char *path)
{
    const char *last = QZYNff::nodeName(path);
    if (m_pending && last && (std::strcmp(last, "glyf") == 0 || std::strcmp(last, "CFF ") == 0)) {
        m_pending->push_back(QByteArray(path));
        return;
    }
    // Changes made by saving itself (the modification date) do not mark
    // the file changed again.
    if (m_saving)
        return;
    QZYNffFile::updateFormat(path);
}

void QZYNffOTF::sendSuppressedSignals()
{
    if (!m_pending)
        return;
    std::vector<QByteArray> *list = m_pending;
    m_pending = nullptr;
    for (const QByteArray &p : *list)
        QZYNffFile::updateFormat(p.constData());
    delete list;
}

void QZYNffOTF::noteTableSaveFailure(const QByteArray &path)
{
    m_saveFailures.push_back(path);
}

void QZYNffOTF::saveChildNodes()
{
    if (!m_pending)
        m_pending = new std::vector<QByteArray>();
    m_saveFailures.clear();
    m_saving = true;
    updateModificationDateAndTime();
    m_saving = false;
    QZYNffNode::saveChildNodes();
    sendSuppressedSignals();
    if (!m_saveFailures.empty()) {
        // A table that could not be converted keeps its edits; writing the
        // others beside its old bytes could give an inconsistent font.
        for (const QByteArray &p : m_saveFailures)
            QZYNApplication::uWarning(
                tr("[ERROR] Table \"%1\" could not be converted: file \"%2\" not written.")
                    .arg(QString::fromLatin1(p), QString::fromLocal8Bit(m_encodedPath)),
                true);
        m_status = 2;
        return;
    }
    const int status = otfwrite();
    if (TTFailed(status) || status == TT_SYNTAX_ERR)
        m_status = 2;
}

// ---------------------------------------------------------------- path and preferences

void QZYNffOTF::setFilePath(const QString &path)
{
    QZYNffFile::setFilePath(path);
    char **target = m_sfnt ? &m_sfnt->fname : m_ttc ? &m_ttc->fname : nullptr;
    if (!target)
        return;
    std::free(*target);
    *target = nullptr;
    if (path.isEmpty())
        return;
    char *copy = static_cast<char *>(zynmalloc(size_t(m_encodedPath.size()) + 1));
    if (!copy) {
        QZYNApplication::uWarning(tr("[ERROR] Not enough memory for new file name."), true);
        QZYNffFile::setFilePath(QString());
        return;
    }
    std::memcpy(copy, m_encodedPath.constData(), size_t(m_encodedPath.size()) + 1);
    *target = copy;
}

void QZYNffOTF::updatePrefs()
{
    m_prefs.clear();
    const int flags = uSet.value("/file/flags", 0).toInt();
    QZYNAutohintSettings ah;
    ah.bodysize = 0;
    ah.setDefaults(1000);
    ah.settingsIO("/tool/gedt/func", QZYNSettings::Read);
    if (flags & 1)
        setPrefs("cff_subrize");
    if (ah.flags & QZYNAutohintSettings::AutohintOnSave)
        setPrefs("uglautohint");
}

bool QZYNffOTF::importFile(const QString &path, const char *format)
{
    if (format && std::strcmp(format, "cha") == 0)
        return chaOpen(path);
    return false;
}

bool QZYNffOTF::exportFile(const QString &path, const char *format)
{
    QZYNffOTFMainNode *m = mainNode(0);
    return m ? m->exportFile(path, format) : false;
}

void QZYNffOTF::dumpToFile(const char *fileName)
{
    if (QZYNffNode *otf = findNode("OTF", 3))
        if (otf != this)
            otf->dumpToFile(fileName);
}

// ---------------------------------------------------------------- glyph paths

std::string QZYNffOTF::index2path(unsigned font, unsigned glyph)
{
    QZYNffOTFMainNode *m = mainNode(font);
    if (!m || glyph == QZYNff::NoIndex)
        return std::string();
    const bool trueType = (m->outlineTypeFlags() & 1) || (!(m->outlineTypeFlags() & 2) && m->findNode("glyf", 3));
    const QByteArray rel = trueType ? "glyf/List#" + QByteArray::number(glyph) : "CFF /GlyphInfo#" + QByteArray::number(glyph);
    return OTFFullPath(rel.constData(), this, font).toStdString();
}

void QZYNffOTF::path2index(const char *path, unsigned &font, unsigned &glyph)
{
    font = QZYNff::NoIndex;
    glyph = QZYNff::NoIndex;
    if (!path)
        return;
    const QString p = QString::fromLatin1(path);
    static const QRegularExpression reTTC("^/TTC/OTF([0-9]+)");
    const QRegularExpressionMatch m = reTTC.match(p);
    if (m.hasMatch()) {
        bool ok = false;
        const uint n = m.captured(1).toUInt(&ok, 10);
        font = ok && n > 0 ? n - 1 : QZYNff::NoIndex;
    } else if (QZYNff::isParent("/OTF", path)) {
        font = 0;
    }
    static const QRegularExpression reGlyph("glyf/List(?:#([0-9]+))?|CFF (?:/GlyphInfo#([0-9]+))?");
    const QRegularExpressionMatch g = reGlyph.match(p);
    if (!g.hasMatch())
        return;
    const QString num = !g.captured(1).isEmpty() ? g.captured(1) : g.captured(2);
    bool ok = false;
    const uint v = num.toUInt(&ok, 10);
    glyph = ok ? v : QZYNff::NoIndex;
}

// ---------------------------------------------------------------- statics

bool QZYNffOTF::isOTF(const QZYNffNode *node)
{
    if (!node)
        return false;
    const int f = node->format();
    return (f >= 11 && f <= 13) || f == 15;
}

bool QZYNffOTF::isOTFX(const QZYNffXNode &handle)
{
    return isOTF(handle.owner());
}

QZYNffOTF *QZYNffOTF::OTFNode(const QZYNffNode *node)
{
    return node ? qobject_cast<QZYNffOTF *>(node->ownerDocument()) : nullptr;
}

const TTCFont *QZYNffOTF::collectionOf(const QZYNffNode *node)
{
    QZYNffOTF *f = OTFNode(node);
    return f ? f->collection() : nullptr;
}

QZYNffOTFMainNode *QZYNffOTF::OTFMainNode(QZYNffNode *node, unsigned font)
{
    for (QZYNffNode *n = node; n; n = n->parentNode())
        if (QZYNffOTFMainNode *m = qobject_cast<QZYNffOTFMainNode *>(n))
            return m;
    QZYNffOTF *f = OTFNode(node);
    return f ? f->mainNode(font) : nullptr;
}

QZYNffXNode QZYNffOTF::OTFMainXNode(const QZYNffXNode &handle, unsigned font)
{
    QZYNffOTFMainNode *m = OTFMainNode(handle.owner(), font);
    return m ? QZYNffXNode(m) : QZYNffXNode(QZYNffXNode::null);
}

QZYNffOTFMainNode *QZYNffOTF::OTFMainNode(const QZYNffXNode &handle, unsigned font)
{
    QZYNffXNode h = OTFMainXNode(handle, font);
    return qobject_cast<QZYNffOTFMainNode *>(h.validate());
}

SfntData *QZYNffOTF::findSfntData(QZYNffNode *node, unsigned font)
{
    QZYNffOTFMainNode *m = OTFMainNode(node, font);
    return m ? m->fontData() : nullptr;
}

QZYNffNode *QZYNffOTF::OTFMainChildNode(const char *relPath, QZYNffNode *node, unsigned font)
{
    QZYNffOTFMainNode *m = OTFMainNode(node, font);
    return m ? m->findNode(relPath, 3) : nullptr;
}

QByteArray QZYNffOTF::OTFMainNodePath(QZYNffNode *node, unsigned font)
{
    QZYNffOTFMainNode *m = OTFMainNode(node, font);
    return m ? *m->nodepath() : QByteArray();
}

std::string QZYNffOTF::OTFMainNodePathP(QZYNffNode *node, unsigned font)
{
    return OTFMainNodePath(node, font).toStdString();
}

QByteArray QZYNffOTF::OTFFullPath(const char *relPath, QZYNffNode *node, unsigned font)
{
    return OTFMainNodePath(node, font) + "/" + QByteArray(relPath ? relPath : "");
}

QByteArray QZYNffOTF::otfkeypath(const char *path)
{
    QString p = QString::fromLatin1(path ? path : "");
    static const QRegularExpression re("^(/OTF|/TTC/OTF[0-9]+)");
    p.replace(re, "/OTF");
    return p.toLatin1();
}

uint32_t QZYNffOTF::tableTag(const char *path)
{
    static const QRegularExpression re("^(/*OTF/|/*TTC/OTF[0-9]+/)([^/]{4,4}|OS2)$");
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(path ? path : ""));
    if (!m.hasMatch())
        return 0;
    const QString t = m.captured(2);
    if (t == "OS2")
        return 0x4F532F32u;
    return uint32_t(strToInt32(t.toLatin1().constData()));
}

int QZYNffOTF::findNumberOfGlyphs(QZYNffNode *node, bool *ok, unsigned font)
{
    QZYNffOTFMainNode *m = OTFMainNode(node, font);
    if (!m) {
        if (ok)
            *ok = false;
        return 0;
    }
    return m->findINumber("maxp/Struct/numGlyphs", ok, 3);
}

unsigned QZYNffOTF::fontindex(QZYNffNode *node)
{
    QZYNffOTFMainNode *m = OTFMainNode(node, 0);
    return m ? unsigned(m->fontindex()) : 0;
}

bool QZYNffOTF::isOTFGlyphNameComment(QZYNffNode *node, unsigned font)
{
    QZYNffOTFMainNode *m = OTFMainNode(node, font);
    if (!m)
        return false;
    int flags = m->outlineTypeFlags();
    if (flags == 0)
        flags = m->updateTypeFlags();
    if (flags == 2)
        return true;
    const QZYNffOTF *f = OTFNode(m);
    return f && f->m_psNameKey > 0 && (f->m_glyphKey > 0 || f->m_unicodeKey > 0);
}

int QZYNffOTF::fillAdobeNames(QZYNffOTFMainNode *font)
{
    if (!adobenames)
        adobenames = static_cast<AdobeNames *>(std::calloc(TTDUMP_NUM_GLYPHNAMES, sizeof(AdobeNames)));
    if (!adobenames)
        return 0;
    for (int i = 0; i < TTDUMP_NUM_GLYPHNAMES; ++i) {
        const char *name = font ? font->otfGlyphName(unsigned(i)) : nullptr;
        if (name && std::strlen(name) < sizeof adobenames[i].PostScriptName)
            std::snprintf(adobenames[i].PostScriptName, sizeof adobenames[i].PostScriptName, "%s", name);
        else
            std::snprintf(adobenames[i].PostScriptName, sizeof adobenames[i].PostScriptName, "GID%d", i);
    }
    return 0;
}

void QZYNffOTF::freeAdobeNames()
{
    std::free(adobenames);
    adobenames = nullptr;
}
