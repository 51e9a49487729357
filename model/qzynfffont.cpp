#include "qzynfffont.h"

#include <QStringList>

#include "qzyn.h"
#include "qzynapplication.h"

ZYNGid zynGidNumber(unsigned n)
{
    ZYNGid g;
    uclGidInit(&g, UCLNumType);
    uclGidSetNumber(&g, n);
    return g;
}

ZYNGid zynGidName(const char *name)
{
    ZYNGid g;
    uclGidInit(&g, UCLNamType);
    uclGidSetName(&g, name);
    return g;
}

ZYNGid zynGidNone()
{
    ZYNGid g;
    uclGidInit(&g, UCLNoType);
    return g;
}

static void warn(const QString &text)
{
    QZYNApplication::uWarning(text, true);
}

int QZYNffFont::fontCollectionCount() { return -1; }
int QZYNffFont::numGlyphs(unsigned) { return 0; }
int QZYNffFont::fontFlags(unsigned) { return 0; }

ZYNGid QZYNffFont::gidMissingSymbol(unsigned font)
{
    const ZYNGid zero = zynGidNumber(0);
    return gid2index(zero, font) != QZYNff::NoIndex ? zero : zynGidNone();
}

ZYNGid QZYNffFont::gidNew(unsigned) { return zynGidNone(); }

QString QZYNffFont::fontName(unsigned font, FontNameId id, const QString *fallback)
{
    if (fallback)
        return *fallback;
    return QObject::tr("font-index%1-name-string-id%2-not-available").arg(font).arg(int(id));
}

static double notAvailable(bool *ok)
{
    if (ok)
        *ok = false;
    return 0;
}

double QZYNffFont::italicAngle(unsigned, bool *ok) { return notAvailable(ok); }
double QZYNffFont::underlinePosition(unsigned, bool *ok) { return notAvailable(ok); }
double QZYNffFont::underlineThickness(unsigned, bool *ok) { return notAvailable(ok); }

bool QZYNffFont::isFixedPitch(unsigned, bool *ok)
{
    notAvailable(ok);
    return false;
}

bool QZYNffFont::evalAutohintingGuidelines(unsigned, double, const long *, const long *, float *out)
{
    if (out)
        for (int i = 0; i < 11; ++i)
            out[i] = 0;
    return true;
}

bool QZYNffFont::loadFontData(unsigned font, double &upm, double &xMin, double &yMin, double &xMax, double &yMax,
                              double &asc, double &desc, double &typoAsc, double &typoDesc, double &winAsc,
                              double &winDesc, int &flags)
{
    if (upm == 0)
        upm = 1000;
    xMin = 0;
    yMin = -0.25 * upm;
    xMax = upm;
    yMax = 0.75 * upm;
    asc = 0.5 * upm;
    desc = -0.2 * upm;
    typoAsc = asc;
    typoDesc = desc;
    winAsc = asc;
    winDesc = -desc;
    flags = fontFlags(font);
    return true;
}

QString QZYNffFont::fontCollectionName(unsigned font)
{
    return QObject::tr("Font %1").arg(font);
}

QZYNffXNode QZYNffFont::glyphXList(unsigned)
{
    return QZYNffXNode(QZYNffXNode::null);
}

const char *QZYNffFont::chaGidKey() const { return "GlyInd"; }
CHALIST *QZYNffFont::chaList() { return nullptr; }
bool QZYNffFont::changeFontFlags(unsigned, int) { return false; }

bool QZYNffFont::newGlyph(unsigned font)
{
    warn(QObject::tr("[ERROR] newGlyph(fontindex=%1) not yet implemented.").arg(font));
    return false;
}

bool QZYNffFont::chaOpen(const QString &)
{
    chaClose();
    return false;
}

void QZYNffFont::chaClose() {}

ZYNGidFindResult QZYNffFont::gidFind(const ZYNGid &id, unsigned font)
{
    ZYNGidFindResult r;
    const int n = numGlyphs(font);
    if (n <= 0 || id.type == UCLNoType)
        return r;
    ZYNGid bestBelow = zynGidNone(), bestAbove = zynGidNone();
    bool haveBelow = false, haveAbove = false;
    for (int i = 0; i < n; ++i) {
        const ZYNGid g = index2zyngid(unsigned(i), font);
        const int c = uclGidCompare(&g, &id);
        if (c < 0) {
            const int d = haveBelow ? uclGidCompare(&g, &bestBelow) : 1;
            if (d > 0) {
                r.below.clear();
                bestBelow = g;
                haveBelow = true;
            }
            if (d >= 0)
                r.below.push_back(unsigned(i));
        } else if (c == 0) {
            r.equal.push_back(unsigned(i));
        } else {
            const int d = haveAbove ? uclGidCompare(&g, &bestAbove) : -1;
            if (d < 0) {
                r.above.clear();
                bestAbove = g;
                haveAbove = true;
            }
            if (d <= 0)
                r.above.push_back(unsigned(i));
        }
    }
    return r;
}

unsigned QZYNffFont::gid2index(ZYNGid, unsigned) { return QZYNff::NoIndex; }
ZYNGid QZYNffFont::index2zyngid(unsigned, unsigned) { return zynGidNone(); }

QString QZYNffFont::gid2name(ZYNGid id, unsigned font)
{
    if (id.type == UCLNamType)
        return QString("F%1C%2").arg(font).arg(QString::fromLatin1(uclGidName(&id)));
    return QString("F%1C%2").arg(font).arg(gid2index(id, font));
}

std::string QZYNffFont::index2path(unsigned, unsigned) { return std::string(); }

void QZYNffFont::path2index(const char *, unsigned &font, unsigned &glyph)
{
    font = QZYNff::NoIndex;
    glyph = QZYNff::NoIndex;
}

bool QZYNffFont::loadMetrics(unsigned, unsigned, double *lsb, double *rsb, double *tsb, double *bsb, double *xMin,
                             double *yMin, double *xMax, double *yMax)
{
    for (double *p : {lsb, rsb, tsb, bsb, xMin, yMin, xMax, yMax})
        if (p)
            *p = 0;
    return true;
}

int QZYNffFont::glyphVersionOriginal(unsigned font, unsigned glyph)
{
    warn(QObject::tr("[ERROR] glyphVersionOriginal(fid=%1,cid=%2) not yet implemented.").arg(font).arg(glyph));
    return 0;
}

int QZYNffFont::glyphVersionCurrent(unsigned font, unsigned glyph)
{
    warn(QObject::tr("[ERROR] glyphVersionCurrent(fid=%1,cid=%2) not yet implemented.").arg(font).arg(glyph));
    return 0;
}

int QZYNffFont::glyphChanged(unsigned font, unsigned glyph, int direction)
{
    warn(QObject::tr("[ERROR] glyphChanged(fid=%1,cid=%2,incr=%3) not yet implemented.")
             .arg(font)
             .arg(glyph)
             .arg(direction));
    return -1;
}

int QZYNffFont::glyphFlags(unsigned font, unsigned glyph)
{
    warn(QObject::tr("[ERROR] glyphFlags(fid=%1,cid=%2) not yet implemented.").arg(font).arg(glyph));
    return 0;
}

bool QZYNffFont::setHorizontalMetrics(unsigned font, unsigned glyph, double lsb, double adw)
{
    warn(QObject::tr("[ERROR] setHorizontalMetrics(fid=%1,cid=%2,lsb=%3,adw=%4) not yet implemented.")
             .arg(font)
             .arg(glyph)
             .arg(lsb)
             .arg(adw));
    return false;
}

bool QZYNffFont::setVerticalMetrics(unsigned font, unsigned glyph, double tsb, double adh)
{
    warn(QObject::tr("[ERROR] setVerticalMetrics(fid=%1,cid=%2,tsb=%3,adh=%4) not yet implemented.")
             .arg(font)
             .arg(glyph)
             .arg(tsb)
             .arg(adh));
    return false;
}

bool QZYNffFont::setGid(unsigned font, unsigned glyph, const ZYNGid &id)
{
    const ZYNGid g = index2zyngid(glyph, font);
    return uclGidCompare(&g, &id) == 0;
}

bool QZYNffFont::revertGlyph(unsigned font, unsigned glyph)
{
    warn(QObject::tr("[ERROR] revertGlyph(fid=%1,cid=%2) not yet implemented.").arg(font).arg(glyph));
    return false;
}

bool QZYNffFont::saveGlyph(unsigned font, unsigned glyph)
{
    warn(QObject::tr("[ERROR] saveGlyph(fid=%1,cid=%2) not supported.").arg(font).arg(glyph));
    return false;
}

int QZYNffFont::numCodeGIDLists(unsigned) { return 0; }
int QZYNffFont::unicodeCodeGIDListIndex(unsigned) { return -1; }

QString QZYNffFont::codeGIDListName(unsigned, unsigned)
{
    return QObject::tr("Unknown Glyph Encoding");
}

unsigned QZYNffFont::index2gid(unsigned glyph, unsigned font)
{
    const ZYNGid g = index2zyngid(glyph, font);
    return uclGidNumber(&g);
}

int QZYNffFont::gidDisplayMode(unsigned font)
{
    const int b = (fontFlags(font) >> 7) & 3;
    return b == 2 ? 4 : b == 1 ? 2 : 1;
}

ZYNGid QZYNffFont::pattern2gid(const QString &name, unsigned)
{
    // Encodings of the font are not consulted here yet: only GID names.
    bool ok = false;
    const int g = QZYN::name2gid(name, &ok);
    return ok ? zynGidNumber(unsigned(g)) : zynGidNone();
}

QUrl QZYNffFont::toUrl(const QString &path, unsigned font, const std::vector<ZYNGid> &ids)
{
    QString text = QUrl::fromLocalFile(path).toString() + QString("#%1").arg(font);
    for (const ZYNGid &g : ids) {
        if (g.type == UCLNumType)
            text += QString(",%1").arg(g.value.number);
        else if (g.type == UCLNamType && g.value.name)
            text += QString(",%1").arg(QString::fromLatin1(g.value.name));
    }
    return QUrl(text);
}

void QZYNffFont::fromUrl(const QUrl &url, QString *path, unsigned *font, std::vector<ZYNGid> *ids)
{
    if (path)
        *path = url.toLocalFile();
    if (!font && !ids)
        return;
    const QStringList parts = url.fragment().split(',');
    if (font) {
        bool ok = false;
        const uint f = parts.isEmpty() ? 0 : parts.first().toUInt(&ok, 10);
        *font = ok ? f : 0;
    }
    if (ids) {
        ids->clear();
        for (int i = 1; i < parts.size(); ++i) {
            bool ok = false;
            const uint n = parts.at(i).toUInt(&ok, 10);
            if (ok)
                ids->push_back(zynGidNumber(n));
        }
    }
}
