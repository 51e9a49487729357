/*
 * Supplies the default behaviour of the font interface of a file node, and the conversions between
 * glyph ids, glyph indexes, names and codes. Queries answer with neutral values, and unsupported
 * glyph edits such as setOutline warn and return false. The conversions rest on numGlyphs,
 * index2zyngid and gid2index for the glyphs and on chaList and chaGidKey for the character table;
 * the versions here report no glyphs and no table. chaKeyIds turns the table into a numbered list
 * of encodings, loadEncoding fills a code list by such a number, and pattern2gid looks up a typed
 * code in that list.
 */
#include "qzynfffont.h"

#include <QFileInfo>
#include <QStringList>

#include "chafun.h"

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynfffile.h"

QZYNffFont *QZYNffFont::fontInterface(QZYNffFile *file)
{
    if (!file)
        return nullptr;
    const int f = file->format();
    // Only these format numbers can stand for a font; others give null without trying the cast.
    // The cast may still give null, so callers must test the result.
    if (!((f >= 5 && f <= 13) || f == 15))
        return nullptr;
    // A cross cast: it finds the interface also where a class does not declare it to Qt.
    return dynamic_cast<QZYNffFont *>(file);
}

ZYNGid zynGidNumber(unsigned n)
{
    ZYNGid g;
    // The type is set by the init call before the value is stored; zynGidName keeps the same
    // order.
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

// Takes glyph id 0 when the font has it, and the typeless id otherwise. With the gid2index of this
// class the answer is the typeless id.
ZYNGid QZYNffFont::gidMissingSymbol(unsigned font)
{
    const ZYNGid zero = zynGidNumber(0);
    return gid2index(zero, font) != ZYNGlyphIndex::NoIndex ? zero : zynGidNone();
}

ZYNGid QZYNffFont::gidNew(unsigned) { return zynGidNone(); }

QString QZYNffFont::fontName(unsigned font, FontNameId id, const QString *fallback)
{
    // The caller's fallback wins; without one the text names the font index and the name id that
    // could not be found.
    if (fallback)
        return *fallback;
    return QObject::tr("font-index%1-name-string-id%2-not-available").arg(font).arg(int(id));
}

// Clears ok when it is given, so that a caller can tell a missing value from a real 0.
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

bool QZYNffFont::evalAutohintingGuidelines(unsigned, double, const int32_t *, const int32_t *, float *out)
{
    // The caller's array must have room for 11 values. They are set to 0 and the call succeeds.
    if (out)
        for (int i = 0; i < 11; ++i)
            out[i] = 0;
    return true;
}

bool QZYNffFont::loadFontData(unsigned font, double &upm, double &xMin, double &yMin, double &xMax, double &yMax,
                              double &asc, double &desc, double &typoAsc, double &typoDesc, double &winAsc,
                              double &winDesc, int &flags)
{
    // upm goes in and out: a value from the caller is kept, and 0 becomes 1000. The other measures
    // are fractions of it, so for 1000 yMin is -250, yMax 750, asc 500 and desc -200.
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
    // The sign is turned: winDesc is a positive distance below the baseline, 200 when desc is
    // -200.
    winDesc = -desc;
    flags = fontFlags(font);
    return true;
}

QString QZYNffFont::fontCollectionName(unsigned font)
{
    return QObject::tr("Font %1").arg(font);
}

QString QZYNffFont::glyphsUnread(unsigned)
{
    return QString();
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
    // Fonts count from 0 in the code and from 1 in messages, hence the added 1 here and in the
    // warnings below.
    warn(QObject::tr("[ERROR] No glyph can be added to font %1: this kind of file does not support it.").arg(font + 1));
    return false;
}

bool QZYNffFont::chaOpen(const QString &)
{
    // A table that is already open is closed even though no new one can be opened here.
    chaClose();
    return false;
}

void QZYNffFont::chaClose() {}

// Collects the indexes of the glyphs with this id and those of its nearest neighbours on either
// side, in one pass over glyphs in any order. With ids 10, 20, 20, 40 and a search for 30, below
// is 1 and 2, above is 3, and equal is empty.
ZYNGidFindResult QZYNffFont::gidFind(const ZYNGid &id, unsigned font)
{
    ZYNGidFindResult r;
    const int n = numGlyphs(font);
    if (n <= 0 || id.type == UCLNoType)
        return r;
    ZYNGid bestBelow = zynGidNone(), bestAbove = zynGidNone();
    bool haveBelow = false, haveAbove = false;
    for (int i = 0; i < n; ++i) {
        const ZYNGid g = index2zyngid(ZYNGlyphIndex(unsigned(i)), font);
        const int c = uclGidCompare(&g, &id);
        if (c < 0) {
            // A glyph closer to the id than the best so far starts the list anew; one equal to the
            // best joins it. The 1 lets the first candidate through.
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
            // The mirror image of the branch for smaller ids: here the least of the greater ids
            // wins, so the first candidate gets -1.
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

ZYNGlyphIndex QZYNffFont::gid2index(ZYNGid, unsigned) { return ZYNGlyphIndex::NoIndex; }
ZYNGid QZYNffFont::index2zyngid(ZYNGlyphIndex, unsigned) { return zynGidNone(); }

QString QZYNffFont::gid2name(ZYNGid id, unsigned font)
{
    if (id.type == UCLNamType)
        return QString("F%1C%2").arg(font).arg(QString::fromLatin1(uclGidName(&id)));
    // An id that is not a name is written by its glyph index and not by its number: the glyph at
    // index 5 of font 0 gives "F0C5".
    return QString("F%1C%2").arg(font).arg(gid2index(id, font).value());
}

// Translates a PSName into a glyph id through the character table. Without a table, without either
// key or without a match the result is the typeless id.
ZYNGid QZYNffFont::name2gid(const QString &name, unsigned font)
{
    ZYNGid id = zynGidNone();
    const CHALIST *table = chaList();
    const char *gidKey = chaGidKey();
    if (!table || !gidKey)
        return id;
    const int32_t to = chakeyid(*table, gidKey);
    const int32_t from = chakeyid(*table, "PSName");
    if (to == -1 || from == -1)
        return id;
    const QByteArray text = name.toLatin1();
    // The conversion fills the member that fits the type of the target key, so the value may be
    // read only by that type, as the switch below does.
    union {
        int16_t s;
        int32_t l;
        char *t;
    } out;
    out.t = nullptr;
    int16_t n = 0;
    chaconvert(*table, from, to, text.constData(), &n, &out, 1);
    if (n > 0) {
        switch (chavaltype(*table, to)) {
        case 1:
            // Going through an unsigned type keeps large ids positive: a stored -25536 is read as
            // 40000.
            id = zynGidNumber(uint16_t(out.s));
            break;
        case 2:
            id = zynGidNumber(uint32_t(out.l));
            break;
        case 0:
            if (out.t)
                id = zynGidName(out.t);
            break;
        default:
            break;
        }
    }
    // The table may know glyphs this font does not have; such an id is discarded.
    if (id.type != UCLNoType && gid2index(id, font) == ZYNGlyphIndex::NoIndex)
        id = zynGidNone();
    return id;
}

std::string QZYNffFont::index2path(unsigned, ZYNGlyphIndex) { return std::string(); }

void QZYNffFont::path2index(const char *, unsigned &font, ZYNGlyphIndex &glyph)
{
    font = QZYNff::NoIndex;
    glyph = ZYNGlyphIndex::NoIndex;
}

bool QZYNffFont::loadMetrics(unsigned, ZYNGlyphIndex, double *lsb, double *rsb, double *tsb, double *bsb, double *xMin,
                             double *yMin, double *xMax, double *yMax)
{
    // Each pointer may be null, so a caller passes only those it wants.
    for (double *p : {lsb, rsb, tsb, bsb, xMin, yMin, xMax, yMax})
        if (p)
            *p = 0;
    return true;
}

QZYNOutline *QZYNffFont::loadOutline(unsigned, ZYNGlyphIndex, int, int, double, double, int) { return nullptr; }
QZYNImage *QZYNffFont::loadImage(unsigned, ZYNGlyphIndex, int, int, int) { return nullptr; }
abfStem *QZYNffFont::loadStemInfo(unsigned, ZYNGlyphIndex) { return nullptr; }
QZYNffNode *QZYNffFont::pointList(unsigned, ZYNGlyphIndex) { return nullptr; }

int QZYNffFont::glyphVersionOriginal(unsigned font, ZYNGlyphIndex glyph)
{
    warn(QObject::tr("[ERROR] The saved version of glyph %1 of font %2 is not known: this kind of file does not "
                      "support it.")
             .arg(glyph.value())
             .arg(font + 1));
    return 0;
}

int QZYNffFont::glyphVersionCurrent(unsigned font, ZYNGlyphIndex glyph)
{
    warn(QObject::tr("[ERROR] The current version of glyph %1 of font %2 is not known: this kind of file does not "
                      "support it.")
             .arg(glyph.value())
             .arg(font + 1));
    return 0;
}

ZYNGlyphIndex QZYNffFont::glyphChanged(unsigned font, ZYNGlyphIndex glyph, int direction)
{
    warn(QObject::tr("[ERROR] The change of glyph %1 of font %2 cannot be counted (by %3): this kind of file does not "
                      "support it.")
             .arg(glyph.value())
             .arg(font + 1)
             .arg(direction));
    return ZYNGlyphIndex::NoIndex;
}

int QZYNffFont::glyphFlags(unsigned font, ZYNGlyphIndex glyph)
{
    warn(QObject::tr("[ERROR] The state of glyph %1 of font %2 is not known: this kind of file does not support it.")
             .arg(glyph.value())
             .arg(font + 1));
    return 0;
}

bool QZYNffFont::setOutline(unsigned font, ZYNGlyphIndex glyph, const QZYNOutline &)
{
    warn(QObject::tr("[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support outline edits.")
             .arg(glyph.value())
             .arg(font + 1));
    return false;
}

bool QZYNffFont::setImage(unsigned font, ZYNGlyphIndex glyph, const QZYNImage &)
{
    warn(QObject::tr("[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support image edits.")
             .arg(glyph.value())
             .arg(font + 1));
    return false;
}

bool QZYNffFont::setHorizontalMetrics(unsigned font, ZYNGlyphIndex glyph, double lsb, double adw)
{
    warn(QObject::tr("[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support setting its "
                      "side bearing to %3 and its advance width to %4.")
             .arg(glyph.value())
             .arg(font + 1)
             .arg(lsb)
             .arg(adw));
    return false;
}

bool QZYNffFont::setVerticalMetrics(unsigned font, ZYNGlyphIndex glyph, double tsb, double adh)
{
    warn(QObject::tr("[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support setting its "
                      "top side bearing to %3 and its advance height to %4.")
             .arg(glyph.value())
             .arg(font + 1)
             .arg(tsb)
             .arg(adh));
    return false;
}

bool QZYNffFont::setGid(unsigned font, ZYNGlyphIndex glyph, const ZYNGid &id)
{
    // Nothing can be changed here, so success means that the glyph already has the requested id.
    const ZYNGid g = index2zyngid(glyph, font);
    return uclGidCompare(&g, &id) == 0;
}

bool QZYNffFont::revertGlyph(unsigned font, ZYNGlyphIndex glyph)
{
    warn(QObject::tr("[ERROR] Glyph %1 of font %2 cannot be reverted to its saved version: this kind of file does not "
                      "support it.")
             .arg(glyph.value())
             .arg(font + 1));
    return false;
}

bool QZYNffFont::saveGlyph(unsigned font, ZYNGlyphIndex glyph)
{
    warn(QObject::tr("[ERROR] Glyph %1 of font %2 cannot be saved on its own: this kind of file does not support it.")
             .arg(glyph.value())
             .arg(font + 1));
    return false;
}

int QZYNffFont::numCodeGIDLists(unsigned) { return 0; }
int QZYNffFont::unicodeCodeGIDListIndex(unsigned) { return -1; }

QString QZYNffFont::codeGIDListName(unsigned, unsigned)
{
    return QObject::tr("Unknown Glyph Encoding");
}

bool QZYNffFont::loadCodeGIDList(unsigned, unsigned, unsigned &count, CodeGID *&codes, int &codeBytes,
                                 int &varselBytes, int &gidBytes, bool &characterCodes)
{
    // The outputs are set although the call fails, so the caller finds an empty list and no stale
    // values.
    count = 0;
    codes = nullptr;
    codeBytes = 4;
    varselBytes = 0;
    gidBytes = 2;
    characterCodes = true;
    return false;
}

// Key id of the layout encoding at an index, -1 beyond their count.
static int32_t layoutKey(const std::vector<int32_t> &keys, unsigned index)
{
    return index < keys.size() ? keys[index] : -1;
}

int QZYNffFont::encodingCount(unsigned)
{
    // The glyph id key is not counted, since chaKeyIds leaves it out.
    return int(chaKeyIds(chaGidKey()).size());
}

int QZYNffFont::encodingUnicodeIndex(unsigned) { return chaCodeIndex("UNINum"); }
int QZYNffFont::encodingCidIndex(unsigned) { return chaCodeIndex("CID"); }
int QZYNffFont::encodingUvsIndex(unsigned) { return -1; }

QString QZYNffFont::encodingName(unsigned, unsigned encoding)
{
    // NoIndex stands for no encoding at all, where glyphs are named by their own index.
    if (encoding == QZYNff::NoIndex)
        return QObject::tr("Glyph Index (GID)");
    const CHALIST *table = chaList();
    const int32_t key = layoutKey(chaKeyIds(chaGidKey()), encoding);
    const char *file = table ? table->pchName : nullptr;
    if (table && file) {
        const QString fileName = QFileInfo(QString::fromLocal8Bit(file)).fileName();
        if (const char *word = chakeyword(*table, key))
            return QObject::tr("%1; %2").arg(fileName, QString::fromLatin1(word));
        return QObject::tr("%1; invalid key at index %2").arg(fileName).arg(encoding);
    }
    return QObject::tr("invalid encoding at index %1").arg(encoding);
}

// Fills the list with the code and glyph id pairs of one table encoding, limited to glyphs of this
// font. The list must be initialised before the call, since its old contents are released first;
// after a failure it is released again.
bool QZYNffFont::loadEncoding(unsigned font, unsigned encoding, ZYNCodeGidList &list)
{
    uclExit(&list);
    const CHALIST *table = chaList();
    const char *gidKey = chaGidKey();
    // NoIndex has no key in the table and gets -1, which leads to the failure path below.
    const int32_t key = encoding == QZYNff::NoIndex ? -1 : layoutKey(chaKeyIds(gidKey), encoding);
    const int32_t gidKeyId = table && gidKey ? chakeyid(*table, gidKey) : -1;
    UCL *temp = nullptr;
    if (key > 0 && table && gidKey && gidKeyId > 0) {
        int status = 0;
        temp = uclChaAlloc(table, key, gidKeyId, &status);
        if (temp && uclFillBeginS(&list, uclNumEntries(temp)) == UCL_OK) {
            for (UCLSize i = 0; i < uclNumEntries(temp); ++i) {
                UCLEntry *e = uclIndexEntry(temp, i);
                // Only numeric ids that lead to a glyph of the font are taken over, so the result
                // may be shorter than the room reserved for it.
                if (e->gid.type != UCLNumType || gid2index(e->gid, font) == ZYNGlyphIndex::NoIndex)
                    continue;
                UCLEntry *to = uclFillNext(&list);
                if (!to)
                    break;
                uclEntrySetCode(to, &e->code);
                uclEntrySetGid(to, &e->gid);
            }
            uclFillEnd(&list);
            // Type and size of codes and ids come from the table's list, whose entries were copied
            // as they are. They are set before the list is sorted.
            list.ctype = temp->ctype;
            list.csize = temp->csize;
            list.vsize = temp->vsize;
            list.gtype = temp->gtype;
            list.gsize = temp->gsize;
            uclAttrSetFlags(&list, temp->flags, 2);
            uclSort(&list, 1);
            uclFree(&temp);
            return true;
        }
    }
    // Failures of either kind end here, whether no key was found or no list could be built. The
    // temporary list and the caller's list are both given back.
    warn(QObject::tr("[ERROR] Failed to fill code to gid list by CHA file code index %1.").arg(encoding));
    uclFree(&temp);
    uclExit(&list);
    return false;
}

ZYNGlyphNumber QZYNffFont::index2gid(ZYNGlyphIndex glyph, unsigned font)
{
    const ZYNGid g = index2zyngid(glyph, font);
    return uclGidNumber(&g);
}

int QZYNffFont::gidDisplayMode(unsigned font)
{
    // The bits are moved down and then mapped: 2 gives 4, 1 gives 2, and other values give 1.
    const int b = (fontFlags(font) & FontGidDisplayMode) >> FontGidDisplayShift;
    return b == 2 ? 4 : b == 1 ? 2 : 1;
}

// Builds an encoding in which each code equals its glyph id, for numbers and names alike. It needs
// at least one glyph; without any, the list is released and the result is false.
bool QZYNffFont::fillGidIdentEncoding(unsigned font, ZYNCodeGidList &list)
{
    const int n = numGlyphs(font);
    if (n <= 0 || uclFillBeginS(&list, UCLSize(n)) != UCL_OK) {
        uclExit(&list);
        return false;
    }
    for (int i = 0; i < n; ++i) {
        const ZYNGid id = index2zyngid(ZYNGlyphIndex(unsigned(i)), font);
        // Glyphs without an id get no entry, so the list can end up shorter than the n entries
        // reserved.
        if (id.type == UCLNoType)
            continue;
        UCLEntry *e = uclFillNext(&list);
        if (!e)
            break;
        UCLCode code;
        if (id.type == UCLNumType)
            uclCodeSetNumber(uclCodeInit(&code, UCLNumType), id.value.number);
        else if (id.type == UCLNamType)
            uclCodeSetName(uclCodeInit(&code, UCLNamType), id.value.name);
        else
            uclCodeInit(&code, UCLNoType);
        uclEntrySetCode(e, &code);
        uclEntrySetGid(e, &id);
    }
    uclFillEnd(&list);
    uclAttrSetCode(&list, UCLNumType, 4);
    uclAttrSetGid(&list, UCLNumType, 4);
    uclAttrSetFlags(&list, 1, 2);
    uclSort(&list, 1);
    return uclAttrFlags(&list, 1) != 0;
}

UCLCode ZYNCodeGidList::code(UCLSize index) const
{
    UCLCode c;
    uclCodeInit(&c, UCLNoType);
    // When there is no entry at the index the typeless code is returned, so callers need not deal
    // with a null pointer. gid works the same way.
    if (const UCLCode *e = uclIndexCode(this, index))
        c = *e;
    return c;
}

ZYNGid ZYNCodeGidList::gid(UCLSize index) const
{
    ZYNGid g;
    uclGidInit(&g, UCLNoType);
    if (const UCLGid *e = uclIndexGid(this, index))
        g = *e;
    return g;
}

// Drops the entries whose glyph is not in the font, in place and without changing the order. If
// entries 1 and 3 of five are missing, 0, 2 and 4 move to places 0, 1 and 2 and the list is cut to
// 3.
void QZYNffFont::reduceEncoding(unsigned font, ZYNCodeGidList &list)
{
    const UCLSize n = uclNumEntries(&list);
    UCLSize kept = 0;
    for (UCLSize i = 0; i < n; ++i) {
        UCLEntry *e = uclIndexEntry(&list, i);
        if (!e || gid2index(e->gid, font) == ZYNGlyphIndex::NoIndex)
            continue;
        // kept never runs ahead of i, so an entry is overwritten only after it has been looked at.
        if (kept != i)
            *uclIndexEntry(&list, kept) = *e;
        ++kept;
    }
    if (kept < n)
        uclResize(&list, kept);
}

// Glyph id of the first entry with a number code in a layout encoding.
static ZYNGid gidOfCode(QZYNffFont *f, unsigned font, int encoding, UCLNumber number)
{
    ZYNGid id = zynGidNone();
    // The index functions report a missing encoding as -1; this is caught before the cast to
    // unsigned.
    if (encoding == -1)
        return id;
    // The whole encoding is loaded for a single lookup, so a caller with many codes does better to
    // load the list once itself.
    ZYNCodeGidList temp;
    uclInit(&temp);
    if (f->loadEncoding(font, unsigned(encoding), temp)) {
        UCLCode code;
        uclCodeSetNumber(uclCodeInit(&code, UCLNumType), number);
        const UCLSize i = uclFindCode(&temp, &code);
        // The id is copied out, because the list it lies in is released just below.
        if (i != UCL_NOT_FOUND)
            id = *uclIndexGid(&temp, i);
    }
    uclExit(&temp);
    return id;
}

// Tries the notations in turn: Unicode, then CID, then glyph id. The first that can read the name
// decides, even if its lookup finds no glyph; the later ones are then not tried.
ZYNGid QZYNffFont::pattern2gid(const QString &name, unsigned font)
{
    bool ok = false;
    const int u = QZYN::name2unicode(name, &ok);
    if (ok)
        return gidOfCode(this, font, encodingUnicodeIndex(font), UCLNumber(u));
    const uint32_t cid = QZYN::name2cid(name, &ok);
    if (ok)
        return gidOfCode(this, font, encodingCidIndex(font), cid);
    const int g = QZYN::name2gid(name, &ok);
    // A glyph id is taken as written and is not compared with the glyphs of the font.
    return ok ? zynGidNumber(unsigned(g)) : zynGidNone();
}

const char *QZYNffFont::chaConvertNumber(int32_t from, int32_t to, uint32_t number)
{
    const CHALIST *table = chaList();
    if (!table || from == -1 || to == -1)
        return nullptr;
    int16_t s = 0;
    int32_t l = 0;
    const void *value = nullptr;
    switch (chavaltype(*table, from)) {
    case 1:
        // The number must fit the signed type of the source key. For type 1, 32767 is converted
        // while 40000 leaves value null and gives no result.
        if (number <= 0x7FFF) {
            s = int16_t(number);
            value = &s;
        }
        break;
    case 2:
        // Numbers above 0x7FFFFFFF turn negative in the cast and are refused.
        if (int32_t(number) >= 0) {
            l = int32_t(number);
            value = &l;
        }
        break;
    default:
        break;
    }
    // Only a target key of type 0, text, can be returned through the character pointer.
    if (!value || chavaltype(*table, to) != 0)
        return nullptr;
    char *out = nullptr;
    int16_t n = 0;
    chaconvert_ptr(table, from, to, value, &n, &out, 1);
    return n > 0 ? out : nullptr;
}

// The reverse of name2gid: from the glyph id key to PSName. Empty text is returned when there is
// no table, a key is missing or nothing matches.
QString QZYNffFont::gid2psname(ZYNGid id, unsigned)
{
    const CHALIST *table = chaList();
    if (!table)
        return QString();
    const char *gidKey = chaGidKey();
    const int32_t from = gidKey ? chakeyid(*table, gidKey) : -1;
    const int32_t to = chakeyid(*table, "PSName");
    if (from == -1 || to == -1)
        return QString();
    const char *out = nullptr;
    if (id.type == UCLNumType) {
        out = chaConvertNumber(from, to, id.value.number);
    } else if (id.type == UCLNamType && id.value.name && chavaltype(*table, from) == 0) {
        int16_t n = 0;
        char *text = nullptr;
        chaconvert_ptr(table, from, to, id.value.name, &n, &text, 1);
        out = n > 0 ? text : nullptr;
    }
    return out ? QString::fromLatin1(out) : QString();
}

// Lists the keys in table order without the glyph id key. The position in this list is the
// encoding index that encodingName, loadEncoding and chaCodeIndex share, so the order and the
// omission must stay the same for them all.
std::vector<int32_t> QZYNffFont::chaKeyIds(const char *gidKeyWord)
{
    std::vector<int32_t> keys;
    const CHALIST *table = chaList();
    if (!table)
        return keys;
    const int32_t gidKey = gidKeyWord ? chakeyid(*table, gidKeyWord) : -1;
    const int16_t n = chakeys(*table);
    for (int16_t i = 0; i < n; ++i) {
        const int32_t k = chakeyidat(*table, i);
        if (k >= 0 && k != gidKey)
            keys.push_back(k);
    }
    return keys;
}

int QZYNffFont::chaCodeIndex(const char *keyWord)
{
    const CHALIST *table = chaList();
    if (!table || !keyWord)
        return -1;
    const int32_t key = chakeyid(*table, keyWord);
    if (key < 0)
        return -1;
    // The search runs over the reduced list, so a key word that is itself the glyph id key gives
    // -1: with "CID" as glyph id key there is no CID encoding.
    const std::vector<int32_t> keys = chaKeyIds(chaGidKey());
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key)
            return int(i);
    return -1;
}

// Puts the font index and the ids into the fragment, separated by commas: font 0 with ids 5 and 12
// ends in "#0,5,12". Typeless ids and null names are left out.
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

// Reads such a URL back. Each output pointer may be null, and only those given are filled.
void QZYNffFont::fromUrl(const QUrl &url, QString *path, unsigned *font, std::vector<ZYNGid> *ids)
{
    if (path)
        *path = url.toLocalFile();
    if (!font && !ids)
        return;
    const QStringList parts = url.fragment().split(',');
    if (font) {
        bool ok = false;
        // A missing or unreadable font number becomes font 0.
        const uint f = parts.isEmpty() ? 0 : parts.first().toUInt(&ok, 10);
        *font = ok ? f : 0;
    }
    if (ids) {
        ids->clear();
        // Starts at 1 because part 0 is the font index. Only parts that read as decimal numbers
        // become ids; others, names among them, are passed over.
        for (int i = 1; i < parts.size(); ++i) {
            bool ok = false;
            const uint n = parts.at(i).toUInt(&ok, 10);
            if (ok)
                ids->push_back(zynGidNumber(n));
        }
    }
}
