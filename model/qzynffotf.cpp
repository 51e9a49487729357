#include "qzynffotf.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QPointer>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sys/stat.h>

#include "lib_input.h"
#include "qzyn.h"
#include "qzynff.h"
#include "qzynapplication.h"
#include "qzynautohintsettings.h"
#include "qzynclipboard.h"
#include "qzynffotfcffglyphlists.h"
#include "qzynffotfcmapnode.h"
#include "qzynffotfheadnode.h"
#include "qzynffotfmetricsnode.h"
#include "qzynffotfmainnode.h"
#include "qzynffotftabnode.h"
#include "qzynffselection.h"
#include "qzynffuglnode.h"
#include "qzynffxnode.h"
#include "qzynimage.h"
#include "qzynoutline.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "rwbdata.h"
#include "ttbytewatch.h"
#include "ttcmap.h"
#include "ttdump.h"
#include "tthhea.h"
#include "ttmetrics.h"
#include "ttstat.h"
#include "ttmessage.h"
#include "ttutil.h"
#include "ucl.h"
#include "ugl.h"
#include "zynmalloc.h"

QZYNffOTF::QZYNffOTF(const QString &path, int access)
    : QZYNffFile(path, access)
{
    std::memset(&m_cha, 0, sizeof m_cha);
    otfread();
}

QZYNffOTF::~QZYNffOTF()
{
    // Detached without the signal: nobody asks a file node in destruction.
    chaclose(&m_cha);
    close();
    delete m_pending;
    m_pending = nullptr;
}

// ---------------------------------------------------------------- reading

// How the file's first four bytes say it is to be read: 15 a collection
// ('ttcf'), 11 a single font (an sfnt version: 0x00010000, 'OTTO', 'true',
// 'typ1'), 0 neither or unreadable.
static int formatByContent(const QByteArray &path)
{
    unsigned char tag[4];
    FILE *fp = std::fopen(path.constData(), "rb");
    if (!fp)
        return 0;
    const size_t n = std::fread(tag, 1, 4, fp);
    std::fclose(fp);
    if (n != 4)
        return 0;
    if (std::memcmp(tag, "ttcf", 4) == 0)
        return 15;
    static const unsigned char versions[][4] = {{0, 1, 0, 0}, {'O', 'T', 'T', 'O'}, {'t', 'r', 'u', 'e'}, {'t', 'y', 'p', '1'}};
    for (const auto &v : versions)
        if (std::memcmp(tag, v, 4) == 0)
            return 11;
    return 0;
}

int QZYNffOTF::otfread()
{
    otfdispos();
    int f = QZYNff::format(m_filePath);
    // The file's own first bytes choose the reader whatever its suffix: a
    // collection saved as .ttf and a single font named .ttc open as what
    // they are.
    if (f >= 11 && f <= 15) {
        const int content = formatByContent(m_encodedPath);
        if (content == 15 && f != 15) {
            QZYNApplication::uWarning(
                tr("[NOTE] File \"%1\" holds a font collection: it is read as one.").arg(m_filePath), true);
            f = 15;
        } else if (content == 11 && f == 15) {
            QZYNApplication::uWarning(
                tr("[NOTE] File \"%1\" holds a single font: it is read as one.").arg(m_filePath), true);
            f = 11;
        }
    }
    int status = TT_SYNTAX_ERR;
    if (f >= 11 && f <= 13)
        status = sfntread();
    else if (f == 15)
        status = ttcread();
    m_format = f;
    m_fileVersion = nextFileVersion();
    m_lastStatus = status;
    renewFaceBytes();
    return status;
}

void QZYNffOTF::renewFaceBytes()
{
    // The faces made from the bytes before close first: each keeps its own
    // reference, but none may show what the file held before.
    if (m_sfnt) {
        if (QZYNffOTFMainNode *m = getChildNode<QZYNffOTFMainNode>("OTF"))
            m->closeFace();
    } else if (QZYNffNode *t = getChildNode("TTC")) {
        for (int i = 1; i <= MAXTTFS; ++i) {
            const QByteArray name = "OTF" + QByteArray::number(i);
            if (QZYNffOTFMainNode *m = t->getChildNode<QZYNffOTFMainNode>(name.constData()))
                m->closeFace();
        }
    }
    m_faceBytes.reset();
    m_disk = DiskStamp();
    if (!m_sfnt && !m_ttc)
        return;
    // The file was just read or written whole by the codec: read as it is
    // now, it holds the bytes the fonts' tables came from or went to.
    QFile in(QString::fromLocal8Bit(m_encodedPath));
    if (!QFileInfo(in).isFile() || !in.open(QIODevice::ReadOnly))
        return;
    // What the file is on disk, from the descriptor the bytes come through.
    m_disk = stampOf(in.handle());
    auto bytes = std::make_shared<QByteArray>(in.readAll());
    if (in.error() == QFileDevice::NoError && !bytes->isEmpty())
        m_faceBytes = std::move(bytes);
}

QZYNffOTF::DiskStamp QZYNffOTF::stampOf(int fd)
{
    DiskStamp d;
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return d;
    d.valid = true;
    d.device = quint64(st.st_dev);
    d.inode = quint64(st.st_ino);
    d.size = qint64(st.st_size);
    d.seconds = qint64(st.st_mtim.tv_sec);
    d.nanoseconds = qint64(st.st_mtim.tv_nsec);
    return d;
}

bool QZYNffOTF::changedOnDisk()
{
    if (!m_sfnt && !m_ttc)
        return false;
    QFile in(QString::fromLocal8Bit(m_encodedPath));
    // A file gone or no file (a folder put there) holds nothing a save
    // would lose; one that cannot be opened is not known to be ours.
    if (!QFileInfo(in).isFile())
        return false;
    if (!in.open(QIODevice::ReadOnly))
        return true;
    const DiskStamp now = stampOf(in.handle());
    if (!now.valid)
        return false;
    if (m_disk.valid && now == m_disk)
        return false;
    // Touched, copied back or written anew: the bytes tell.
    ++m_diskComparisons;
    if (!m_faceBytes || now.size != qint64(m_faceBytes->size()))
        return true;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError || bytes != *m_faceBytes)
        return true;
    m_disk = now;
    return false;
}

// Why a file was not read: the status in words and, when the directory
// names a table reaching past the end of the file, that entry.
void QZYNffOTF::noteReadFailure(int16_t status)
{
    QZYNApplication::uWarning(tr("[NOTE] \"%1\" not read: %2 (%3).")
                                  .arg(m_filePath, QString::fromLatin1(ttStatusText(status)))
                                  .arg(status),
                              true);
    uint32_t tag = 0, offset = 0, length = 0;
    uint64_t size = 0;
    if (SfntFindEntryOutside(m_encodedPath.constData(), &tag, &offset, &length, &size)) {
        char name[5] = {0, 0, 0, 0, 0};
        int32ToStr(int32_t(tag), name);
        QZYNApplication::uWarning(tr("[NOTE] \"%1\": table '%2' at offset %3, %4 bytes long, reaches past the end "
                                     "of the file at %5.")
                                      .arg(m_filePath, QString::fromLatin1(name, 4))
                                      .arg(offset)
                                      .arg(length)
                                      .arg(qulonglong(size)),
                                  true);
    }
}

int QZYNffOTF::sfntread()
{
    const int16_t status = SfntRead(&m_sfnt, m_encodedPath.constData());
    if (TTFailed(status)) {
        QZYNApplication::uWarning(tr("[ERROR] Reading the font failed, error code %1.").arg(QZYN::ttStatus(status)), true);
        QZYNApplication::uWarning(
            tr("[ERROR] Failed to read sfnt font file \"%1\".").arg(QString::fromLocal8Bit(m_encodedPath)), true);
        noteReadFailure(int16_t(status));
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
            tr("[ERROR] Reading the font collection failed, error code %1.").arg(QZYN::ttStatus(status)), true);
        QZYNApplication::uWarning(
            tr("[ERROR] Failed to read TTC font file \"%1\".").arg(QString::fromLocal8Bit(m_encodedPath)), true);
        noteReadFailure(status);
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

// The number of fonts of the file: a single font counts one.
static int fontCount(QZYNffOTF *file)
{
    const int n = file->fontCollectionCount();
    return n == -1 ? 1 : n;
}

// The glyph data node of a font (its 'CFF ' or 'glyf' node); null without one.
static QZYNffUGLNode *storeNode(QZYNffOTFMainNode *m)
{
    return m ? qobject_cast<QZYNffUGLNode *>(m->uglNode()) : nullptr;
}

ZYNGlyphIndex QZYNffOTF::glyphChanged(unsigned font, ZYNGlyphIndex glyph, int direction)
{
    // Changed outlines live in the glyph store of the glyph data node; a
    // font without one has none.
    QZYNffOTFMainNode *m = mainNode(font);
    QZYNffUGLNode *u = storeNode(m);
    if (!u)
        return ZYNGlyphIndex::NoIndex;
    return u->outlineChanged(glyph, direction);
}

void QZYNffOTF::updateAutohintingParameters(unsigned font, ZYNGlyphIndex glyph)
{
    if (glyph == ZYNGlyphIndex::NoIndex) {
        updatePrefs();
        if (!prefs().contains("uglautohint"))
            return;
    }
    QZYNffOTFMainNode *m = mainNode(font);
    QZYNffUGLNode *u = storeNode(m);
    // Only a store already read takes the parameters; reading one here would
    // read the outline tables for every preference query.
    UGL *store = u ? static_cast<UGL *>(u->intern()) : nullptr;
    if (!store)
        return;
    // A glyph: only when its changed outline is marked for autohinting.
    if (glyph != ZYNGlyphIndex::NoIndex && !rwb_autohinting(uglIndexRwbData(store, int32_t(glyph.value()))))
        return;
    QZYNAutohintSettings ah;
    ah.bodysize = 0;
    ah.setDefaults(1000);
    ah.settingsIO(QZYNSettingsKeys::glyphEditorFunctions(), QZYNSettings::Read);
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
    QZYNffUGLNode *u = storeNode(m);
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

int32_t QZYNffOTF::nextFileVersion()
{
    static uint32_t count = 0;
    do
        ++count;
    while (count == 0 || count == 0xFFFFFFFFu);
    return int32_t(count);
}

int QZYNffOTF::glyphVersionOriginal(unsigned, ZYNGlyphIndex)
{
    return m_fileVersion;
}

int QZYNffOTF::glyphVersionCurrent(unsigned font, ZYNGlyphIndex glyph)
{
    if (glyphChanged(font, glyph, 0) != ZYNGlyphIndex::NoIndex)
        return -1;
    return glyphVersionOriginal(font, glyph);
}

int QZYNffOTF::glyphFlags(unsigned font, ZYNGlyphIndex glyph)
{
    UGL *store = glyphlist(font);
    if (!uglIndexGlyphEntry(store, int32_t(glyph.value())))
        return 0;
    int flags = 1;
    if (const rwb_data *edit = uglIndexRwbData(store, int32_t(glyph.value()))) {
        flags |= 2;
        if (rwb_autohinting(edit))
            flags |= 4;
    }
    return flags;
}

// Whether outline-type flags carry a kind bit (1 'glyf', 2 'CFF ', 4 CID,
// 8 'CFF2');
// the high bit marks flags not determined.
static bool hasOutlineKind(int flags, int kind)
{
    return !(flags & 0x80000000) && (flags & kind);
}

int QZYNffOTF::fontFlags(unsigned font)
{
    QZYNffOTFMainNode *m = mainNode(font);
    if (!m)
        return FontPixelSizeOutlines | FontTrueType;
    const int type = m->typeflags();
    int flags = FontPixelSizeOutlines | (hasOutlineKind(type, 2 | 8) ? FontCff : FontTrueType);
    if (findNode((*m->nodepath() + "/vmtx").constData(), 3))
        flags |= FontVerticalMetrics;
    return flags;
}

// What a member of the font's main node answers; null without the node.
template <typename T> static T *ofMainNode(QZYNffOTF *file, unsigned font, T *(QZYNffOTFMainNode::*get)())
{
    QZYNffOTFMainNode *m = file->mainNode(font);
    return m ? (m->*get)() : nullptr;
}

QZYNffNode *QZYNffOTF::uglNode(unsigned font)
{
    return ofMainNode(this, font, &QZYNffOTFMainNode::uglNode);
}

UGL *QZYNffOTF::glyphlist(unsigned font)
{
    return ofMainNode(this, font, &QZYNffOTFMainNode::glyphlist);
}

// The outline-type flags of the font of a node, determined when not yet known.
static int typeFlagsOf(QZYNffNode *node, unsigned font)
{
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(node, font);
    return m ? m->typeflags() : 0;
}

bool QZYNffOTF::isOTFglyf(QZYNffNode *node, unsigned font)
{
    return hasOutlineKind(typeFlagsOf(node, font), 1);
}

bool QZYNffOTF::isOTFCFF(QZYNffNode *node, unsigned font)
{
    return hasOutlineKind(typeFlagsOf(node, font), 2);
}

bool QZYNffOTF::isOTFCID(QZYNffNode *node, unsigned font)
{
    return hasOutlineKind(typeFlagsOf(node, font), 4);
}

// ---------------------------------------------------------------- outlines and metrics

static QZYNffList *loadedElement(QZYNffOTFMainNode *m, const char *list, unsigned glyph);
static QZYNffList *loadedElement(QZYNffList *l, unsigned glyph);

QZYNOutline *QZYNffOTF::loadOutline(unsigned font, ZYNGlyphIndex glyph, int pixelWidth, int pixelHeight, double xScale,
                                    double yScale, int loadFlags)
{
    QZYNffOTFMainNode *m = mainNode(font);
    // A glyph beyond the font, or one without horizontal metrics (a damaged
    // 'hmtx') or, in a TrueType font, without its 'glyf' record (a damaged
    // 'glyf' or 'loca', which FreeType may show as an empty glyph), has no
    // outline.
    if (!m || glyph.value() >= unsigned(numGlyphs(font)) || !loadedElement(m, "hmtx/List", glyph.value()) ||
        (hasOutlineKind(m->typeflags(), 1) && !loadedElement(m, "glyf/List", glyph.value())))
        return nullptr;
    double lsb = 0, rsb = 0, tsb = 0, bsb = 0, xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    loadMetrics(font, glyph, &lsb, &rsb, &tsb, &bsb, &xMin, &yMin, &xMax, &yMax);
    int count = 0, autohinting = 0;
    const float *x = nullptr, *y = nullptr;
    const short *labels = nullptr;
    if (!m->loadOutline(glyph.value(), pixelWidth, pixelHeight, xScale, yScale, loadFlags, count, x, y, labels,
                        autohinting))
        return nullptr;
    const double width = lsb + (xMax - xMin) + rsb;
    const double height = tsb + (yMax - yMin) + bsb;
    // Pixel sizes of 0 stand for the units per em (the height for the width)
    // before the body is computed, so that no outline gets a body of 0.
    if (pixelWidth == 0) {
        bool ok = false;
        const int upm = m->findINumber("head/Struct/unitsPerEm", &ok, 3);
        pixelWidth = ok && upm > 0 ? upm : (m->face() ? m->face()->units_per_EM : 0);
    }
    if (pixelHeight == 0)
        pixelHeight = pixelWidth;
    const int32_t body = int32_t(pixelHeight * yScale);
    const int type = m->typeflags();
    QZYNOutline *outline = nullptr;
    if (type & 0x80000000)
        return nullptr;
    // The points stay where FreeType and the glyph store place them (a
    // TrueType glyph by its 'hmtx' side bearing, whatever its stored box
    // says), and the outline's side bearing is their smallest x (of the
    // points the outline's box counts): the writers place an outline by its
    // side bearing minus that x, so a glyph is written where it is shown,
    // and a point edit moves no other point. The 'hmtx' value would move
    // every point of a glyph whose stored box is not its points' (or, in a
    // CFF font, whose control points lie beyond its curves) by the
    // difference.
    if (count > 0 && x && labels) {
        double least = labels[0] >= 0 ? x[0] : 0;
        for (int i = 0; i < count; ++i)
            if (labels[i] >= 0 && x[i] < least)
                least = x[i];
        lsb = least;
    }
    if (type & 8)
        QZYNApplication::uWarning(tr("[NOTE] Glyph %1 of font %2 is a CFF2 outline, which is not edited: it opens "
                                     "read-only.")
                                      .arg(glyph.value())
                                      .arg(font + 1),
                                  true);
    if (type & (2 | 8))
        outline = new QZYNBezierOutline(count, x, y, labels, nullptr, width, lsb, height, tsb, body);
    else if (type & 1)
        outline = new QZYNQSplineOutline(count, x, y, labels, nullptr, width, lsb, height, tsb, body);
    else
        return nullptr;
    rwb_set_autohinting(outline->buffer(), autohinting);
    return outline;
}

// Advance and side bearing of a glyph in a font's 'hmtx'; false when the
// table does not give them.
static bool hmtxOf(QZYNffOTFMainNode *m, unsigned glyph, int &advance, int &bearing)
{
    QZYNffNode *n = m ? m->findNode("hmtx/List", 3) : nullptr;
    if (auto *records = qobject_cast<QZYNffOTFMetricsList *>(n))
        if (records->peek(glyph, &advance, &bearing))
            return true;
    if (QZYNffList *h = loadedElement(qobject_cast<QZYNffList *>(n), glyph)) {
        bool a = false, b = false;
        advance = h->findINumber("advanceWidth", &a);
        bearing = h->findINumber("leftSideBearing", &b);
        return a && b;
    }
    return false;
}

std::vector<QZYNffOTF::MetricsFollower> QZYNffOTF::sharingFonts(unsigned font, ZYNGlyphIndex glyph,
                                                                QStringList &cannot)
{
    std::vector<MetricsFollower> out;
    const TTCHeader *h = m_ttc ? m_ttc->ttcheader : nullptr;
    QZYNffOTFMainNode *own = mainNode(font);
    QZYNffUGLNode *u = storeNode(own);
    if (!h || !u || font >= h->DirCount || font >= MAXTTFS)
        return out;
    SfntDirEntryPtr outlines = nullptr, metrics = nullptr;
    if (!SfntGetTabPtr(h->sfntdata[font], u->tag(), &outlines) || !outlines || !outlines->ExtTable)
        return out;
    SfntGetTabPtr(h->sfntdata[font], 0x686D7478u, &metrics);
    for (uint32_t f = 0; f < h->DirCount && f < MAXTTFS; ++f) {
        SfntDirEntryPtr o = nullptr, m = nullptr;
        SfntData *other = h->sfntdata[f];
        // Only a font that takes the edit of the outline table (its 'loca'
        // the same too) shows the edited glyph.
        if (f == font || !other || !SfntGetTabPtr(other, u->tag(), &o) || !o || o->ExtTable != outlines->ExtTable ||
            !QZYNffOTFTabNode::takesEdits(h->sfntdata[font], own, other, u->tag()))
            continue;
        // A font sharing the 'hmtx' too follows with the table itself.
        if (SfntGetTabPtr(other, 0x686D7478u, &m) && m && metrics && m->ExtTable == metrics->ExtTable)
            continue;
        MetricsFollower follower{unsigned(f), 0, 0};
        if (glyph.value() < unsigned(numGlyphs(f)) &&
            hmtxOf(mainNode(f), glyph.value(), follower.advance, follower.bearing))
            out.push_back(follower);
        else
            cannot << QString::number(f + 1);
    }
    return out;
}

bool QZYNffOTF::setOutline(unsigned font, ZYNGlyphIndex glyph, const QZYNOutline &outline)
{
    if (QZYNffOTFMainNode *m = mainNode(font))
        if (hasOutlineKind(m->typeflags(), 8)) {
            QZYNApplication::uWarning(
                tr("[ERROR] Glyph %1 of font %2 not changed: CFF2 outlines are not edited.")
                    .arg(glyph.value())
                    .arg(font + 1),
                true);
            return false;
        }
    QZYNffUGLNode *u = storeNode(mainNode(font));
    const rwb_data *b = outline.buffer();
    // The fonts of a collection that share the glyph's outline table with
    // 'hmtx' tables of their own: each side bearing moves with this font's,
    // so that every font places the glyph as before but for the points
    // edited. Where one cannot (a glyph beyond its count, a table that does
    // not read, a bearing beyond 16 bits), the edit is refused.
    QStringList cannot;
    std::vector<MetricsFollower> followers = u && b ? sharingFonts(font, glyph, cannot) : std::vector<MetricsFollower>();
    int advanceBefore = 0, bearingBefore = 0;
    if (!followers.empty() && !hmtxOf(mainNode(font), glyph.value(), advanceBefore, bearingBefore))
        cannot << QString::number(font + 1);
    if (!followers.empty() && cannot.isEmpty()) {
        // The bearing as written is the outline's, rounded (by a unit at most).
        const double delta = std::floor(rwb_lsb(b)) - bearingBefore;
        for (const MetricsFollower &f : followers)
            if (std::fabs(f.bearing + delta) > 32766)
                cannot << QString::number(f.font + 1);
    }
    if (!cannot.isEmpty()) {
        const QString text = cannot.size() == 1
                                 ? tr("[ERROR] Glyph %1 of font %2 not changed: font %3 of the collection shares its "
                                      "outline, and its 'hmtx' side bearing cannot follow the edit.")
                                 : tr("[ERROR] Glyph %1 of font %2 not changed: fonts %3 of the collection share its "
                                      "outline, and their 'hmtx' side bearings cannot follow the edit.");
        QZYNApplication::uWarning(text.arg(glyph.value()).arg(font + 1).arg(cannot.join(QStringLiteral(", "))), true);
        return false;
    }
    if (!u || !b || !u->setOutline(glyph, outline)) {
        QZYNApplication::uWarning(
            tr("[ERROR] Glyph %1 of font %2 not changed: its outline cannot be stored.").arg(glyph.value()).arg(font + 1), true);
        return false;
    }
    // The side bearing of the glyph as it will be written (the extreme of
    // its curves in a CFF font), not the outline's point box.
    int32_t written = 0;
    const double lsb = uglIndexWrittenLsb(u->glyphlist(), int32_t(glyph.value()), &written) == 0 ? written : rwb_lsb(b);
    setHorizontalMetrics(font, glyph, lsb, rwb_twid(b));
    setVerticalMetrics(font, glyph, rwb_tsb(b), rwb_thig(b));
    for (const MetricsFollower &f : followers)
        setHorizontalMetrics(f.font, glyph, f.bearing + (std::floor(lsb) - bearingBefore), f.advance);
    return true;
}

// Loads element glyph of a list; null when it does not load.
static QZYNffList *loadedElement(QZYNffList *l, unsigned glyph)
{
    return l && glyph < l->count() && l->load(glyph) ? l : nullptr;
}

// Loads element glyph of a list below the font node; null when it does not load.
static QZYNffList *loadedElement(QZYNffOTFMainNode *m, const char *list, unsigned glyph)
{
    return loadedElement(qobject_cast<QZYNffList *>(m->findNode(list, 3)), glyph);
}

bool QZYNffOTF::loadMetrics(unsigned font, ZYNGlyphIndex glyph, double *lsb, double *rsb, double *tsb, double *bsb,
                            double *xMin, double *yMin, double *xMax, double *yMax)
{
    double v[8];
    loadMetricsOfGlyphs(font, glyph.value(), 1, v);
    double *out[8] = {lsb, rsb, tsb, bsb, xMin, yMin, xMax, yMax};
    for (int i = 0; i < 8; ++i)
        if (out[i])
            *out[i] = v[i];
    return true;
}

void QZYNffOTF::loadMetricsOfGlyphs(unsigned font, unsigned first, unsigned count, double *values)
{
    std::fill(values, values + size_t(count) * 8, 0.0);
    QZYNffOTFMainNode *m = mainNode(font);
    if (!m)
        return;
    auto list = [m](const char *path) { return qobject_cast<QZYNffList *>(m->findNode(path, 3)); };
    QZYNffList *glyf = list("glyf/List"), *cff = list("CFF /GlyphInfo"), *hmtx = list("hmtx/List"),
               *vmtx = list("vmtx/List");
    // The glyph information and metrics lists answer an element's values
    // without loading it (a load writes the element before back and fills
    // value nodes from text); where they cannot, the element is loaded.
    auto *cffInfo = qobject_cast<QZYNffCffGlyphInfoList *>(cff);
    auto *hmtxRecords = qobject_cast<QZYNffOTFMetricsList *>(hmtx), *vmtxRecords = qobject_cast<QZYNffOTFMetricsList *>(vmtx);
    const bool cffStore = hasOutlineKind(m->typeflags(), 2), cff2 = hasOutlineKind(m->typeflags(), 8);
    for (unsigned k = 0; k < count; ++k) {
        const unsigned glyph = first + k;
        double *v = values + size_t(k) * 8; // lsb rsb tsb bsb xMin yMin xMax yMax
        int box[4] = {0, 0, 0, 0}, advance = 0, bearing = 0;
        if (QZYNffList *g = loadedElement(glyf, glyph)) {
            v[4] = g->findINumber("xMin");
            v[5] = g->findINumber("yMin");
            v[6] = g->findINumber("xMax");
            v[7] = g->findINumber("yMax");
        } else if (cffInfo && cffInfo->peekBox(glyph, box)) {
            for (int i = 0; i < 4; ++i)
                v[4 + i] = box[i];
        } else if (QZYNffList *c = loadedElement(cff, glyph)) {
            v[4] = c->findINumber("left");
            v[5] = c->findINumber("bottom");
            v[6] = c->findINumber("right");
            v[7] = c->findINumber("top");
        } else if (cffStore) {
            // The CFF store answers the same bounds while the font shows no
            // glyph records.
            int32_t b[4] = {0, 0, 0, 0};
            uglLoadGlyphInfo(m->glyphlist(), int32_t(glyph), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &b[0],
                             &b[1], &b[2], &b[3]);
            for (int i = 0; i < 4; ++i)
                v[4 + i] = b[i];
        } else if (cff2 && m->ftBounds(glyph, box)) {
            // No store reads CFF2 outlines: FreeType's bounds of them.
            for (int i = 0; i < 4; ++i)
                v[4 + i] = box[i];
        }
        if (hmtxRecords && hmtxRecords->peek(glyph, &advance, &bearing)) {
            v[0] = bearing;
            v[1] = advance - v[0] - v[6] + v[4];
        } else if (QZYNffList *h = loadedElement(hmtx, glyph)) {
            v[0] = h->findINumber("leftSideBearing");
            v[1] = h->findINumber("advanceWidth") - v[0] - v[6] + v[4];
        }
        if (vmtxRecords && vmtxRecords->peek(glyph, &advance, &bearing)) {
            v[2] = bearing;
            v[3] = advance - v[2] - v[7] + v[5];
        } else if (QZYNffList *t = loadedElement(vmtx, glyph)) {
            v[2] = t->findINumber("topSideBearing");
            v[3] = t->findINumber("advanceHeight") - v[2] - v[7] + v[5];
        }
    }
}

// Side bearing and advance of one metrics list: the bearing floored, the
// advance rounded half up (toward zero after adding 0.5).
static bool setMetrics(QZYNffOTFMainNode *m, const char *list, const char *bearingName, const char *advanceName,
                       unsigned glyph, double bearing, double advance)
{
    if (!m)
        return false;
    QZYNffXNode h = QZYNffXNode(m).movedP(list);
    QZYNffList *l = h.listNode();
    if (!l || glyph >= l->count())
        return false;
    if (h.loadList(glyph)) {
        h.changeListINumber(glyph, bearingName, int(std::floor(bearing)), true);
        h.changeListINumber(glyph, advanceName, int(std::trunc(advance + 0.5)), true);
    }
    return true;
}

bool QZYNffOTF::setHorizontalMetrics(unsigned font, ZYNGlyphIndex glyph, double lsb, double adw)
{
    return setMetrics(mainNode(font), "hmtx/List", "leftSideBearing", "advanceWidth", glyph.value(), lsb, adw);
}

bool QZYNffOTF::setVerticalMetrics(unsigned font, ZYNGlyphIndex glyph, double tsb, double adh)
{
    return setMetrics(mainNode(font), "vmtx/List", "topSideBearing", "advanceHeight", glyph.value(), tsb, adh);
}

// ---------------------------------------------------------------- images and embedded bitmaps

QZYNImage *QZYNffOTF::loadImage(unsigned font, ZYNGlyphIndex glyph, int pixelWidth, int pixelHeight, int flags)
{
    QZYNffOTFMainNode *m = mainNode(font);
    if (!m)
        return nullptr;
    if (flags & (LoadEmbeddedBitmap | LoadBlocBitmap)) {
        const ZYNGid id = index2zyngid(glyph, font);
        // The number of the glyph's id; all ones (no glyph) for an id of no type.
        const unsigned g = unsigned(uclGidNumber(&id));
        if (QZYNImage *image = m->loadEBImage(g, pixelWidth, pixelHeight, (flags & LoadBlocBitmap) ? 5 : 1))
            return image;
        if (!(flags & LoadRenderFallback))
            return nullptr;
    }
    // An edited glyph has no rendering: the stored file knows only the old one.
    UGL *store = m->glyphlist();
    if (!store || glyph.value() > 0x7FFFFFFFu || !uglIndexIsTarget(store, int32_t(glyph.value())))
        return nullptr;
    QZYNImage *image = m->loadFTImage(unsigned(uglIndexGid(store, int32_t(glyph.value()))), pixelWidth, pixelHeight,
                                      flags & LoadGray, flags & LoadGridFit);
    // The image stays where FreeType draws it, the outline's frame: the
    // box's left edge at the 'hmtx' side bearing from the origin (moving it
    // back into 'glyf' coordinates put it beside the outline whenever the
    // side bearing differs from the box).
    return image;
}

bool QZYNffOTF::setImage(unsigned font, ZYNGlyphIndex glyph, const QZYNImage &image)
{
    const QByteArray &p = prefs();
    const int kind = p.contains("EBEbdt") ? 3 : p.contains("EBBdat") ? 5 : 1;
    ZYNGid id = zynGidNone();
    if (glyph != ZYNGlyphIndex::NoIndex) {
        const ZYNGid g = index2zyngid(glyph, font);
        id = zynGidNumber(unsigned(uclGidNumber(&g)));
    }
    QZYNffOTFMainNode *m = mainNode(font);
    if (m && m->setImage(id, image, kind))
        return true;
    QZYNApplication::uWarning(
        tr("[ERROR] Glyph %1 of font %2 not changed: its image cannot be stored.").arg(int32_t(glyph.value())).arg(font + 1),
        true);
    return false;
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
    flags = fontFlags(font);
    if (!m)
        return true;
    // With a font node every value is the table's, 0 when it is missing.
    auto take = [m](const char *path, double &target) {
        bool good = false;
        const int n = m->findINumber(path, &good, 3);
        target = good ? n : 0;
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

QString QZYNffOTF::glyphsUnread(unsigned font)
{
    QZYNffOTFMainNode *m = mainNode(font);
    return m ? m->outlinesUnread() : QString();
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

// The 16-bit word at `at` of a table as the font holds it; false when the
// table is missing or too short.
static bool tableWord(SfntData *s, const char *tag, uint32_t at, uint16_t *word)
{
    SfntDirEntryPtr e = nullptr;
    if (!SfntGetTabPtr(s, uint32_t(strToInt32(tag)), &e) || !e || !e->ExtTable || e->length < at + 2)
        return false;
    *word = uint16_t(char2ToInt16(e->ExtTable + at));
    return true;
}

// The writer stores the globals into 'hhea', 'maxp' and 'head'. Each comes
// from its node's value (m set: the table nodes exist); without the nodes or
// a value (a table whose conversion failed) the global is what the table's
// bytes hold, so that such a table is written as it was read.
static void copyGlobals(QZYNffOTFMainNode *m, SfntData *s)
{
    if (!s || !s->globals)
        return;
    bool ok = false;
    const int metrics = m ? m->findINumber("hhea/Struct/numberLongMetrics", &ok) : 0;
    if (ok)
        s->globals->numberOfHMetrics = uint16_t(metrics);
    else
        tableWord(s, "hhea", 34, &s->globals->numberOfHMetrics);
    const int glyphs = m ? m->findINumber("maxp/Struct/numGlyphs", &ok) : 0;
    if (ok)
        s->globals->numGlyphs = uint16_t(glyphs);
    else
        tableWord(s, "maxp", 4, &s->globals->numGlyphs);
    // The globals hold the low half of the date; the 'head' table all of it.
    const qint64 modified = m ? m->findLNumber("head/Struct/modified", &ok) : 0;
    uint16_t high = 0, low = 0;
    if (ok)
        s->globals->modified = longDateTime(modified);
    else if (tableWord(s, "head", 32, &high) && tableWord(s, "head", 34, &low))
        s->globals->modified = uint32_t(high) << 16 | low;
}

int QZYNffOTF::sfntwrite()
{
    if (!m_sfnt || !m_sfnt->fname)
        return TT_SYNTAX_ERR;
    // The globals come from the table nodes once those exist; until then
    // from the tables.
    QZYNffOTFMainNode *m = mainNode(0);
    copyGlobals(m && m->findNode("hhea/Struct/numberLongMetrics", 3) ? m : nullptr, m_sfnt);
    const int16_t status = SfntWrite(m_sfnt, m_sfnt->fname);
    if (TTFailed(status)) {
        // The library has said which file and why (its "file ... not
        // written: reason"); no function name for the user.
        QZYNApplication::uWarning(tr("[ERROR] Writing the font failed, error code %1.").arg(QZYN::ttStatus(status)),
                                  true);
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
        copyGlobals(m && m->findNode("hhea/Struct/numberLongMetrics", 3) ? m : nullptr,
                    m_ttc->ttcheader->sfntdata[i]);
    }
    // Identical tables of the fonts are shared again and written once; they
    // stay shared in memory afterwards (a font's table is only ever replaced).
    int16_t status = TTCShare(m_ttc);
    if (!TTFailed(status))
        status = TTCWrite(m_ttc, m_ttc->fname);
    if (TTFailed(status)) {
        QZYNApplication::uWarning(
            tr("[ERROR] Writing the font collection failed, error code %1.").arg(QZYN::ttStatus(status)), true);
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
    m_fileVersion = nextFileVersion();
    m_lastStatus = status;
    // Glyphs without unsaved changes now load from the file as written.
    if (!TTFailed(status) && status != TT_SYNTAX_ERR)
        renewFaceBytes();
    return status;
}

void QZYNffOTF::updateModificationDateAndTime()
{
    const qint64 now = QDateTime::currentDateTime().toSecsSinceEpoch() + qint64(QZYN::OTFDateOffset);
    const int count = fontCount(this);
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

// The save under way. Each font's directory as before the save; the
// buffers it lets go of are held (SfntBytesHoldBegin), so that a failed
// save puts the directories back and frees only what the save made.
struct QZYNffOTF::SaveTransaction
{
    struct Directory
    {
        SfntData *font;
        std::vector<SfntDirEntry> entries;
        SfntGlobVal globals;
    };
    std::vector<Directory> directories;
    std::vector<QPointer<QZYNffOTFTabNode>> saved;
    std::vector<std::function<void()>> undo;
    bool holding = false;
};

bool QZYNffOTF::holdSaved(QZYNffOTFTabNode *node)
{
    if (!m_transaction || !node)
        return false;
    m_transaction->saved.push_back(node);
    return true;
}

void QZYNffOTF::undoOnFailure(std::function<void()> undo)
{
    if (m_transaction && undo)
        m_transaction->undo.push_back(std::move(undo));
}

// The fonts whose directories a save may change.
static std::vector<SfntData *> fontsOf(SfntData *single, TTCFont *collection)
{
    std::vector<SfntData *> fonts;
    if (single)
        fonts.push_back(single);
    const TTCHeader *h = collection ? collection->ttcheader : nullptr;
    for (uint32_t i = 0; h && i < h->DirCount && i < MAXTTFS; ++i)
        if (h->sfntdata[i])
            fonts.push_back(h->sfntdata[i]);
    return fonts;
}

void QZYNffOTF::beginSave()
{
    m_transaction.reset(new SaveTransaction);
    for (SfntData *s : fontsOf(m_sfnt, m_ttc)) {
        SaveTransaction::Directory d{s, {}, SfntGlobVal()};
        if (s->globals)
            d.globals = *s->globals;
        if (s->SDHead && s->SDHead->SDEntries)
            d.entries.assign(s->SDHead->SDEntries, s->SDHead->SDEntries + s->SDHead->numTables);
        m_transaction->directories.push_back(std::move(d));
    }
    m_transaction->holding = SfntBytesHoldBegin();
}

void QZYNffOTF::endSave(bool written)
{
    std::unique_ptr<SaveTransaction> t = std::move(m_transaction);
    if (!t)
        return;
    // The buffers the directories hold now.
    std::set<uint8_t *> now;
    for (SfntData *s : fontsOf(m_sfnt, m_ttc))
        for (uint16_t i = 0; s->SDHead && s->SDHead->SDEntries && i < s->SDHead->numTables; ++i)
            now.insert(s->SDHead->SDEntries[i].ExtTable);
    if (written) {
        // The table nodes read their new bytes when next shown, and the
        // announcements of their change go out as a save's do.
        if (!m_pending)
            m_pending = new std::vector<QByteArray>();
        for (const QPointer<QZYNffOTFTabNode> &n : t->saved)
            if (n)
                n->completeSave();
        sendSuppressedSignals();
        if (t->holding)
            for (uint8_t *b : SfntBytesHoldEnd())
                if (!now.count(b))
                    SfntBytesFree(b);
        return;
    }
    // The directories as before the save, when the buffers they held are
    // all there still; what the save made goes.
    std::set<uint8_t *> made = now;
    bool whole = false;
    if (t->holding)
        for (uint8_t *b : SfntBytesHoldEnd(&whole))
            made.insert(b);
    std::set<uint8_t *> before;
    for (SaveTransaction::Directory &d : t->directories) {
        SfntDirHeader *h = d.font->SDHead;
        if (!whole)
            break;
        // The values the writer takes from the nodes, as the file has them.
        if (d.font->globals)
            *d.font->globals = d.globals;
        if (!h)
            continue;
        for (const SfntDirEntry &e : d.entries)
            before.insert(e.ExtTable);
        if (h->numTables != d.entries.size()) {
            void *p = std::realloc(h->SDEntries, sizeof(SfntDirEntry) * std::max<size_t>(d.entries.size(), 1));
            if (!p) {
                // This font keeps what it holds now: nothing is freed.
                whole = false;
                break;
            }
            h->SDEntries = static_cast<SfntDirEntry *>(p);
            h->numTables = uint16_t(d.entries.size());
        }
        if (!d.entries.empty())
            std::memcpy(h->SDEntries, d.entries.data(), sizeof(SfntDirEntry) * d.entries.size());
    }
    if (whole)
        for (uint8_t *b : made)
            if (b && !before.count(b))
                SfntBytesFree(b);
    // The table nodes keep their structures and their edits.
    for (const QPointer<QZYNffOTFTabNode> &n : t->saved)
        if (n)
            n->setModified(true);
    for (auto u = t->undo.rbegin(); u != t->undo.rend(); ++u)
        (*u)();
}

void QZYNffOTF::saveChildNodes()
{
    // Glyphs inserted or removed are settled first: the other tables follow
    // their glyph ids then, apart from the save, which may fail.
    for (int i = 0; i < fontCount(this); ++i)
        if (QZYNffUGLNode *u = storeNode(mainNode(unsigned(i))))
            u->settleGlyphs();
    if (!m_pending)
        m_pending = new std::vector<QByteArray>();
    m_saveFailures.clear();
    beginSave();
    // The preference string follows the settings of now; autohinting on
    // saving needs the outline tables written and 'maxp' raised before the
    // tables are converted.
    updatePrefs();
    m_saving = true;
    updateModificationDateAndTime();
    updateAutohintUglNode();
    updateAutohintStatistics();
    m_saving = false;
    QZYNffNode::saveChildNodes();
    sendSuppressedSignals();
    if (!m_saveFailures.empty()) {
        // A table that could not be converted keeps its edits; writing the
        // others beside its old bytes could give an inconsistent font.
        QStringList tables;
        for (const QByteArray &p : m_saveFailures) {
            QZYNApplication::uWarning(
                tr("[ERROR] Table \"%1\" could not be converted: file \"%2\" not written.")
                    .arg(QString::fromLatin1(p), QString::fromLocal8Bit(m_encodedPath)),
                true);
            tables << QString::fromLatin1(QZYNff::nodeName(p.constData())).trimmed();
        }
        m_saveFailure = tr("File \"%1\" not saved: the table %2 could not be converted (the messages tell why).")
                            .arg(QString::fromLocal8Bit(m_encodedPath), tables.join(QStringLiteral(", ")));
        endSave(false);
        m_status = 2;
        return;
    }
    ttClearSaveFailure();
    const int status = otfwrite();
    if (TTFailed(status) || status == TT_SYNTAX_ERR) {
        const QString why = *ttLastSaveFailure() ? QString::fromLocal8Bit(ttLastSaveFailure())
                                                 : QZYN::statusText(int16_t(status), ttStatusText(int16_t(status)));
        m_saveFailure = tr("File \"%1\" not saved: %2.").arg(QString::fromLocal8Bit(m_encodedPath), why);
        endSave(false);
        m_status = 2;
    } else {
        endSave(true);
        showWrittenValues();
    }
}

// The writer sets the checksum adjustment of each font's 'head' table, and
// saving set its modification date: the nodes take the written values and
// their views are told, without marking the file changed again.
void QZYNffOTF::showWrittenValues()
{
    const int count = fontCount(this);
    std::vector<QByteArray> shown;
    for (int i = 0; i < count && i < MAXTTFS; ++i) {
        SfntData *s = m_sfnt ? m_sfnt : (m_ttc && m_ttc->ttcheader ? m_ttc->ttcheader->sfntdata[i] : nullptr);
        QZYNffOTFMainNode *m = mainNode(unsigned(i));
        uint16_t high = 0, low = 0;
        if (!s || !m || !tableWord(s, "head", 8, &high) || !tableWord(s, "head", 10, &low))
            continue;
        QZYNffNode *head = m->findNode("head/Struct", 3);
        if (!head)
            continue;
        m->changeLNumber("head/Struct/checkSumAdjustment", qint64(uint32_t(high) << 16 | low), false);
        shown.push_back(*head->nodepath());
        if (m_sfnt)
            break;
    }
    for (const QByteArray &p : shown) {
        emit formatChanged(p.constData());
        emit formatChanged();
    }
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
    QZYNFileSettings file;
    uSet.settingsIO("/file", file, QZYNSettings::Read);
    const int flags = file.flags;
    QZYNAutohintSettings ah;
    ah.bodysize = 0;
    ah.setDefaults(1000);
    ah.settingsIO(QZYNSettingsKeys::glyphEditorFunctions(), QZYNSettings::Read);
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

std::string QZYNffOTF::index2path(unsigned font, ZYNGlyphIndex glyph)
{
    QZYNffOTFMainNode *m = mainNode(font);
    if (!m || glyph == ZYNGlyphIndex::NoIndex)
        return std::string();
    const bool trueType = (m->outlineTypeFlags() & 1) || (!(m->outlineTypeFlags() & 2) && m->findNode("glyf", 3));
    const QByteArray number = QByteArray::number(glyph.value());
    const QByteArray rel = trueType ? "glyf/List#" + number : "CFF /GlyphInfo#" + number;
    return OTFFullPath(rel.constData(), this, font).toStdString();
}

void QZYNffOTF::path2index(const char *path, unsigned &font, ZYNGlyphIndex &glyph)
{
    font = QZYNff::NoIndex;
    glyph = ZYNGlyphIndex::NoIndex;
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
    glyph = ok ? ZYNGlyphIndex(v) : ZYNGlyphIndex::NoIndex;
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
    return f && f->chaNamesGlyphs();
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

// ---------------------------------------------------------------- glyph names and layout files

CHALIST *QZYNffOTF::chaList()
{
    return m_cha.pchName ? &m_cha : nullptr;
}

bool QZYNffOTF::chaOpen(const QString &path)
{
    // A file that cannot be read leaves the layout attached before as it
    // was: it is read into a table of its own first, after the check that
    // it is a regular file within the size a layout file has.
    const QByteArray name = QFile::encodeName(path);
    LIB_Input_Status input;
    CHALIST table;
    chainit(&table);
    QString why;
    if (!LIB_Input_Check(name.constData(), CHA_MAX_FILE_BYTES, &input)) {
        why = QString::fromLocal8Bit(input.Reason.c_str());
    } else {
        errno = 0;
        const int16_t status = chaopen(name.constData(), &table);
        if (status != 0) {
            why = QString::fromLatin1(chaStatusText(status));
            if (status == CHA_CANNOT_OPEN && errno)
                why += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
            chaclose(&table);
        }
    }
    if (!why.isEmpty()) {
        const QString kept = m_cha.pchName ? tr("the layout file \"%1\" stays attached")
                                                 .arg(QString::fromLocal8Bit(m_cha.pchName))
                                           : tr("no layout file is attached");
        QZYNApplication::uWarning(tr("[ERROR] Character layout file \"%1\" not read: %2; %3.").arg(path, why, kept),
                                  true);
        return false;
    }
    chaclose(&m_cha);
    m_cha = table;
    m_glyphKey = chakeyid(m_cha, "GlyInd");
    m_unicodeKey = chakeyid(m_cha, "UNINum");
    m_psNameKey = chakeyid(m_cha, "PSName");
    if (m_glyphKey <= 0)
        QZYNApplication::uWarning(tr("[WARNING] Missing key \"GlyInd\" in character layout file \"%1\"").arg(path),
                                  true);
    if (m_psNameKey <= 0)
        QZYNApplication::uWarning(tr("[WARNING] Missing key \"PSName\" in character layout file \"%1\"").arg(path),
                                  true);
    emit attachmentChanged("CHA");
    return true;
}

void QZYNffOTF::chaClose()
{
    chaclose(&m_cha);
    m_glyphKey = m_unicodeKey = m_psNameKey = -1;
    emit attachmentChanged("CHA");
}

QString QZYNffOTF::gid2name(ZYNGid id, unsigned font)
{
    QZYNffOTFMainNode *m = mainNode(font);
    if (!m)
        return QZYNffFont::gid2name(zynGidNumber(unsigned(uclGidNumber(&id))), font);
    return QString::fromLocal8Bit(m->gid2name(unsigned(uclGidNumber(&id))));
}

ZYNGid QZYNffOTF::name2gid(const QString &name, unsigned font)
{
    ZYNGid id = QZYNffFont::name2gid(name, font);
    if (id.type == UCLNoType)
        if (QZYNffOTFMainNode *m = mainNode(font))
            id = m->otfGlyphName2gid(name);
    return id;
}

// ---------------------------------------------------------------- encodings and code lists

QZYNffCmapNode *QZYNffOTF::cmapNode(unsigned font)
{
    return ofMainNode(this, font, &QZYNffOTFMainNode::cmapNode);
}

SfntFullCmapTable *QZYNffOTF::cmaptable(unsigned font)
{
    return ofMainNode(this, font, &QZYNffOTFMainNode::cmaptable);
}

// 1 for a CID-keyed font: its encoding 0 is the CID encoding.
static int cidShift(QZYNffOTF *f, unsigned font)
{
    QZYNffOTFMainNode *m = f->mainNode(font);
    return m && hasOutlineKind(m->typeflags(), 4) ? 1 : 0;
}

// The element count of the font's "cmap/List"; 0 without one.
static int cmapSubtableCount(QZYNffOTFMainNode *m)
{
    const QZYNffList *l = m ? qobject_cast<QZYNffList *>(m->findNode("cmap/List", 3)) : nullptr;
    return l ? int(l->count()) : 0;
}

int QZYNffOTF::numCodeGIDLists(unsigned font)
{
    return cidShift(this, font) + cmapSubtableCount(mainNode(font));
}

int QZYNffOTF::encodingCount(unsigned font)
{
    return QZYNffFont::encodingCount(font) + numCodeGIDLists(font);
}

QString QZYNffOTF::encodingName(unsigned font, unsigned encoding)
{
    const int lists = numCodeGIDLists(font);
    if (encoding == QZYNff::NoIndex)
        return QZYNffFont::encodingName(font, encoding);
    if (encoding >= unsigned(lists))
        return QZYNffFont::encodingName(font, encoding - unsigned(lists));
    const int shift = cidShift(this, font);
    if (shift && encoding == 0)
        return tr("Character Identifier (CID)");
    QZYNffOTFMainNode *m = mainNode(font);
    QZYNffList *l = m ? qobject_cast<QZYNffList *>(m->findNode("cmap/List", 3)) : nullptr;
    const unsigned sub = encoding - unsigned(shift);
    return QZYNff::nodeComment(l && l->load(sub) ? l : nullptr);
}

QString QZYNffOTF::codeGIDListName(unsigned font, unsigned list)
{
    if (list == QZYNff::NoIndex)
        return QObject::tr("Glyph Index (GID)");
    const int shift = cidShift(this, font);
    if (shift && list == 0)
        return QObject::tr("Character Identifier (CID)");
    const QByteArray path = OTFMainNodePath(this, font) + "/cmap/List#" + QByteArray::number(list - unsigned(shift));
    return QZYNff::nodeComment(findNode(path.constData(), 3));
}

// The encoding index of the 4-byte Unicode subtable, else of the 2-byte
// one (after the CID encoding); -1 without either.
static int unicodeSubtableEncoding(QZYNffOTF *f, unsigned font)
{
    QZYNffOTFMainNode *m = f->mainNode(font);
    if (!m)
        return -1;
    m->uniCodeList();
    const unsigned four = unsigned(m->unicode4ByteIndex()), two = unsigned(m->unicode2ByteIndex());
    const unsigned sub = four != QZYNff::NoIndex ? four : two;
    return sub == QZYNff::NoIndex ? -1 : int(sub) + cidShift(f, font);
}

int QZYNffOTF::encodingUnicodeIndex(unsigned font)
{
    if (!mainNode(font))
        return -1;
    const int i = unicodeSubtableEncoding(this, font);
    if (i >= 0)
        return i;
    const int layout = QZYNffFont::encodingUnicodeIndex(font);
    return layout < 0 ? -1 : layout + numCodeGIDLists(font);
}

int QZYNffOTF::unicodeCodeGIDListIndex(unsigned font)
{
    return unicodeSubtableEncoding(this, font);
}

int QZYNffOTF::encodingCidIndex(unsigned font)
{
    if (cidShift(this, font))
        return 0;
    const int layout = QZYNffFont::encodingCidIndex(font);
    return layout < 0 ? -1 : layout + numCodeGIDLists(font);
}

int QZYNffOTF::encodingUvsIndex(unsigned font)
{
    const SfntFullCmapTable *t = cmaptable(font);
    if (!t || !t->pSfntFullCmapSubtbl)
        return -1;
    for (unsigned i = 0; i < t->NumTables; ++i) {
        const SfntFullCmapSubtbl &s = t->pSfntFullCmapSubtbl[i];
        if (s.platID == 0 && s.encoID == 5 && s.format == 14)
            return int(i) + cidShift(this, font);
    }
    return -1;
}

bool QZYNffOTF::loadEncoding(unsigned font, unsigned encoding, ZYNCodeGidList &list)
{
    const int lists = numCodeGIDLists(font);
    if (encoding < unsigned(lists)) {
        const int shift = cidShift(this, font);
        if (shift && encoding == 0)
            return loadCIDEncoding(font, &list);
        return loadCmapEncoding(font, encoding - unsigned(shift), &list);
    }
    const int count = encodingCount(font);
    if (encoding < unsigned(count))
        return QZYNffFont::loadEncoding(font, encoding - unsigned(lists), list);
    QZYNApplication::uWarning(tr("[ERROR] Font encoding index %1 out of range [0-%2].").arg(int(encoding)).arg(count),
                              true);
    return false;
}

bool QZYNffOTF::loadCmapEncoding(unsigned font, unsigned subtable, ZYNCodeGidList *list)
{
    if (!list)
        return true;
    uclExit(list);
    const SfntFullCmapTable *t = cmaptable(font);
    if (t && t->pSfntFullCmapSubtbl && t->NumTables && subtable < t->NumTables) {
        const SfntFullCmapSubtbl &s = t->pSfntFullCmapSubtbl[subtable];
        const int status = uclCmapFill(list, &s.glyphMapping, s.format);
        if (status != UCL_OK) {
            QZYNApplication::uWarning(tr("[ERROR] Failed to load 'cmap' code to gid list, error code %1.")
                                          .arg(QZYN::statusText(status, uclStatusText(status))),
                                      true);
            return false;
        }
        return true;
    }
    QZYNApplication::uWarning(
        tr("[ERROR] Failed to load 'cmap' code to gid list at subtable index %1.").arg(int(subtable)), true);
    return false;
}

bool QZYNffOTF::loadCIDEncoding(unsigned font, ZYNCodeGidList *list)
{
    if (!list)
        return true;
    uclExit(list);
    QZYNffOTFMainNode *m = mainNode(font);
    unsigned count = 0;
    CodeGID *codes = nullptr;
    int codeBytes = 2, gidBytes = 2;
    if (!m || !m->loadCIDCodeList(count, codes, codeBytes, gidBytes)) {
        QZYNApplication::uWarning(tr("[ERROR] Failed to load CID code to gid list."), true);
        return false;
    }
    CodeGIDList pairs;
    pairs.numCodes = count;
    pairs.maxCodes = count;
    pairs.pCode = codes;
    const int status = uclCmapFill(list, &pairs, 4);
    delete[] codes;
    if (status != UCL_OK) {
        QZYNApplication::uWarning(tr("[ERROR] Failed to load CID code to gid list, error code %1.")
                                      .arg(QZYN::statusText(status, uclStatusText(status))),
                                  true);
        return false;
    }
    // CIDs show as decimal numbers.
    uclAttrSetFlags(list, 2, 0);
    return true;
}

bool QZYNffOTF::loadCodeGIDList(unsigned font, unsigned list, unsigned &count, CodeGID *&codes, int &codeBytes,
                                int &varselBytes, int &gidBytes, bool &characterCodes)
{
    // The interface's answer sets the defaults of the outputs.
    QZYNffFont::loadCodeGIDList(font, list, count, codes, codeBytes, varselBytes, gidBytes, characterCodes);
    QZYNffOTFMainNode *m = mainNode(font);
    if (list == QZYNff::NoIndex || !m)
        return false;
    const int shift = cidShift(this, font);
    if (shift && list == 0) {
        characterCodes = false;
        return m->loadCIDCodeList(count, codes, codeBytes, gidBytes);
    }
    return m->loadCmapSubtable(list - unsigned(shift), count, codes, codeBytes, varselBytes, gidBytes);
}

// ---------------------------------------------------------------- glyph counts and ids

int QZYNffOTF::numGlyphs(unsigned font)
{
    QZYNffOTFMainNode *m = mainNode(font);
    return m ? m->findINumber("maxp/Struct/numGlyphs", nullptr, 3) : 0;
}

ZYNGlyphIndex QZYNffOTF::gid2index(ZYNGid id, unsigned font)
{
    const UCLNumber n = uclGidNumber(&id);
    return unsigned(n) < unsigned(numGlyphs(font)) ? ZYNGlyphIndex(unsigned(n)) : ZYNGlyphIndex::NoIndex;
}

ZYNGid QZYNffOTF::index2zyngid(ZYNGlyphIndex glyph, unsigned font)
{
    return glyph.value() < unsigned(numGlyphs(font)) ? zynGidNumber(glyph.value()) : zynGidNone();
}

QZYNffXNode QZYNffOTF::glyphXList(unsigned font)
{
    QZYNffXNode h(QZYNffXNode::null);
    QZYNffOTFMainNode *m = mainNode(font);
    const int t = m ? m->typeflags() : 0;
    if (m && hasOutlineKind(t, 1))
        h = QZYNffXNode(m).movedP("glyf/List");
    else if (m && hasOutlineKind(t, 2))
        h = QZYNffXNode(m).movedP("CFF /GlyphInfo");
    if (!h.node()) {
        QZYNApplication::uWarning(tr("[ERROR] Unknown font format or missing glyph list."), true);
        return QZYNffXNode(QZYNffXNode::null);
    }
    return h;
}

// ---------------------------------------------------------------- new glyphs, revert, autohinting

ZYNGid QZYNffOTF::gidNew(unsigned font)
{
    const int32_t g = uglGidNew(glyphlist(font));
    return g >= 0 && g <= 0xFFFE ? zynGidNumber(unsigned(g)) : zynGidNone();
}

bool QZYNffOTF::newGlyph(unsigned font)
{
    QZYNffXNode h = glyphXList(font);
    QZYNffList *list = h.listNode();
    if (!list)
        return false;
    const unsigned n = list->count();
    // A glyph store holds at most 65535 glyphs.
    if (n >= UGL_MAX_SFNT_GLYPHS)
        return false;
    const QByteArray path = *list->nodepath();
    if (n > 0) {
        QZYN::trace("copy selection to local clipboard\n");
        QZYNClipboard clip;
        copySelectionToClipboard(&clip, QZYNffSelection(path.constData(), 0, 0));
        QZYN::trace("paste local clipboard to glyph list\n");
        pasteClipboardToSelection(&clip, QZYNffSelection(path.constData(), n, n), 1, true);
    } else {
        growSelection(QZYNffSelection(path.constData()), 1, true);
    }
    h = glyphXList(font);
    if (h.listCount() != int(n) + 1)
        return false;
    QZYN::trace("set up glyph name\n");
    QZYNffOTFMainNode *m = mainNode(font);
    const int type = m ? m->typeflags() : 0;
    if (hasOutlineKind(type, 2)) {
        if (type & 4) {
            bool ok = false;
            const uint32_t cid = n > 0 ? QZYN::name2cid(h.listValue(n - 1, "id"), &ok) : 0;
            if (ok)
                h.changeListValue(n, "id", QStringLiteral("CID%1").arg(cid + 1), true);
            if (n != 0)
                h.changeListValue(n, "iFD", h.listValue(0, "iFD"), true);
        } else {
            h.changeListValue(n, "id", QStringLiteral("GID%1").arg(n), true);
        }
    }
    return h.listCount() == int(n) + 1;
}

void QZYNffOTF::clearChangedWhenAsSaved()
{
    if (!changed() || !m_built)
        return;
    std::vector<QZYNffOTFTabNode *> tables;
    for (int i = 0; i < fontCount(this); ++i) {
        QZYNffOTFMainNode *m = mainNode(unsigned(i));
        if (!m)
            return;
        for (QZYNffNode *c : m->childNodes(4)) {
            QZYNffOTFTabNode *t = qobject_cast<QZYNffOTFTabNode *>(c);
            if (!t || !t->isModified())
                continue;
            if (QZYNffUGLNode *u = qobject_cast<QZYNffUGLNode *>(t)) {
                // The glyph store tells by what it holds, not by a write.
                if (!u->asRead())
                    return;
            } else if (!t->intern()) {
                return;
            } else {
                // The metrics tables tell by the records changed, where
                // they can; the others by the bytes they write.
                QZYNffOTFMetricsTable *records = qobject_cast<QZYNffOTFMetricsTable *>(t);
                const int held = records ? records->recordsAsHeld() : -1;
                if (held == 0)
                    return;
                if (held < 0) {
                    // The values into the structure, as a save moves them.
                    t->QZYNffNode::saveChildNodes();
                    uint8_t *bytes = nullptr;
                    uint32_t length = 0;
                    SfntDirEntryPtr e = nullptr;
                    const bool same = t->IntExt(&bytes, &length) == 0 && bytes && m->fontData() &&
                                      SfntGetTabPtr(m->fontData(), t->tag(), &e) && e && e->length == length &&
                                      std::memcmp(e->ExtTable, bytes, length) == 0;
                    std::free(bytes);
                    if (!same)
                        return;
                    if (records)
                        records->bytesAsHeld();
                }
            }
            tables.push_back(t);
        }
    }
    for (QZYNffOTFTabNode *t : tables)
        t->setModified(false);
    for (int i = 0; i < fontCount(this); ++i)
        if (QZYNffOTFMainNode *m = mainNode(unsigned(i)))
            m->setModified(false);
    resetChangedFlag();
}

bool QZYNffOTF::revertGlyph(unsigned font, ZYNGlyphIndex glyphIndex)
{
    QZYNffUGLNode *u = storeNode(mainNode(font));
    if (!u || !u->revertOutline(glyphIndex))
        return false;
    const unsigned glyph = glyphIndex.value();
    QZYNffOTFMainNode *m = mainNode(font);
    if (!m)
        return true;
    const SfntGlobVal *g = m->fontData() ? m->fontData()->globals : nullptr;
    const unsigned count = g ? g->numGlyphs : 0;
    if (glyph >= count) {
        QZYNApplication::uWarning(tr("[ERROR] Failed to revert metrics entries at GID %1 out of original range 0 - %2.")
                                      .arg(glyph)
                                      .arg(count),
                                  true);
        return false;
    }
    bool ok = true;
    QZYNffXNode base(m);
    // The original records of this glyph alone, read from the file's bytes.
    if (QZYNffHmtxNode *hm = m->getChildNode<QZYNffHmtxNode>("hmtx")) {
        uint8_t *bytes = nullptr;
        uint32_t length = 0;
        uint16_t advance = 0;
        int16_t bearing = 0;
        if (hm->ExtExt(0x686D7478u, &bytes, &length) == 0 &&
            SfntExtLongMetricEntry(bytes, uint16_t(count), g->numberOfHMetrics, glyph, &advance, &bearing, length) ==
                0) {
            QZYNffXNode h = base.movedP("hmtx/List");
            h.changeListINumber(glyph, "advanceWidth", advance, true);
            h.changeListINumber(glyph, "leftSideBearing", bearing, true);
        } else {
            ok = false;
        }
    }
    QZYNffVheaNode *vh = m->getChildNode<QZYNffVheaNode>("vhea");
    QZYNffVmtxNode *vm = m->getChildNode<QZYNffVmtxNode>("vmtx");
    if (vh && vm) {
        uint8_t *bytes = nullptr;
        uint32_t length = 0;
        SfntVheaTable *vhea = nullptr;
        uint16_t advance = 0;
        int16_t bearing = 0;
        if (vh->ExtExt(0x76686561u, &bytes, &length) == 0 && SfntExtIntVhea(bytes, &vhea, length) == 0 && vhea &&
            vm->ExtExt(0x766D7478u, &bytes, &length) == 0 &&
            SfntExtLongMetricEntry(bytes, uint16_t(count), vhea->numberOfLongVerMetrics, glyph, &advance, &bearing,
                                   length) == 0) {
            QZYNffXNode h = base.movedP("vmtx/List");
            h.changeListINumber(glyph, "advanceHeight", advance, true);
            h.changeListINumber(glyph, "topSideBearing", bearing, true);
        } else {
            ok = false;
        }
        SfntFreeIntVhea(&vhea);
    }
    // The font as last read or saved again: no longer marked changed.
    if (ok)
        clearChangedWhenAsSaved();
    return ok;
}

abfStem *QZYNffOTF::loadStemInfo(unsigned font, ZYNGlyphIndex glyph)
{
    if (glyph == ZYNGlyphIndex::NoIndex)
        return nullptr;
    updateAutohintingParameters(font, glyph);
    QZYNffUGLNode *u = storeNode(mainNode(font));
    return u ? u->loadStemInfo(glyph) : nullptr;
}

void QZYNffOTF::updateAutohintStatistics()
{
    const bool all = prefs().contains("uglautohint");
    const int count = fontCount(this);
    for (int i = 0; i < count; ++i) {
        const unsigned font = unsigned(i);
        QZYNffOTFMainNode *m = mainNode(font);
        if (!m)
            continue;
        // A store not read yet holds no edited glyph.
        QZYNffUGLNode *u = storeNode(m);
        const UGL *read = u ? static_cast<const UGL *>(u->intern()) : nullptr;
        if (!all && !uglAnySingleAutohint(read))
            continue;
        updateAutohintingParameters(font, ZYNGlyphIndex::NoIndex);
        // The glyph programs call the autohinter's font program functions
        // where the font can define them; the statistics make every glyph
        // as the save will, so that they tell whether one calls them.
        UGL *store = m->glyphlist();
        const int32_t base = m->autohintFunctionBase();
        uglSetAutohintFunctions(store, base);
        int32_t values[TTSTAT_SIZE], glyphs[TTSTAT_SIZE];
        ttstatInit(values, glyphs);
        m->statistics(values, glyphs);
        if (base >= 0 && uglAutohintFunctionsCalled(store)) {
            const int32_t length = m->defineAutohintFunctions(base);
            if (length < 0) {
                // Without them the programs hold every instruction.
                uglSetAutohintFunctions(store, -1);
                ttstatInit(values, glyphs);
                m->statistics(values, glyphs);
            } else if (length > values[TTSTAT_MAX_INSTRUCTIONS]) {
                values[TTSTAT_MAX_INSTRUCTIONS] = length;
                glyphs[TTSTAT_MAX_INSTRUCTIONS] = -2;
            }
        }
        QZYNffNode *maxp = m->findNode("maxp/Struct", 3);
        if (!maxp)
            continue;
        if (glyphs[TTSTAT_MAX_POINTS] >= 0)
            maxp->changeINumber("maxPoints", values[TTSTAT_MAX_POINTS], true);
        if (glyphs[TTSTAT_MAX_INSTRUCTIONS] >= 0) {
            maxp->changeINumber("maxSizeOfInstructions", values[TTSTAT_MAX_INSTRUCTIONS], true);
            if (maxp->findINumber("maxStackElements") < values[TTSTAT_MAX_INSTRUCTIONS])
                maxp->changeINumber("maxStackElements", values[TTSTAT_MAX_INSTRUCTIONS], true);
        }
    }
}

void QZYNffOTF::updateAutohintUglNode()
{
    if (!prefs().contains("uglautohint"))
        return;
    const int count = fontCount(this);
    for (int i = 0; i < count; ++i)
        if (QZYNffNode *u = uglNode(unsigned(i)))
            u->forceSave();
}
