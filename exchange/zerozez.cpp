#include "zerozez.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>
#include <cstring>
#include <vector>

#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynfffile.h"
#include "qzynfffont.h"
#include "qzynfffontinfo.h"
#include "qzynffotf.h"
#include "qzynffotfcmapnode.h"
#include "qzynffotfkernnode.h"
#include "qzynffotfmainnode.h"
#include "kerninfo.h"
#include "qzynffselection.h"
#include "qzynffxnode.h"
#include "string2sid.h"
#include "ttcmap.h"
#include "ucl.h"

namespace {

const unsigned NotFound = 0xFFFFFFFFu;

QString tr(const char *text)
{
    return QCoreApplication::translate("ZEROzez", text);
}

// The font interface of the handle's file.
QZYNffFont *fontInterface(const QZYNffXNode &handle)
{
    return QZYNffFontInfo::fontInterfaceOf(handle.owner());
}

// The handle on the font's subtable list.
QZYNffXNode subtableList(const QZYNffXNode &handle, unsigned font)
{
    return QZYNffOTF::OTFMainXNode(handle, font).movedP("cmap/List");
}

QZYNffCmapSubList *subtableListNode(QZYNffXNode &list)
{
    return qobject_cast<QZYNffCmapSubList *>(list.listNode());
}

const SfntFullCmapTable *cmapModel(QZYNffXNode &list)
{
    QZYNffCmapSubList *l = subtableListNode(list);
    return l ? static_cast<const SfntFullCmapTable *>(l->intern()) : nullptr;
}

// Changes values of list elements with the file's signals held back: the
// fixup after them tells the views once.
class HeldSignals
{
public:
    explicit HeldSignals(QZYNffXNode &handle) : m_owner(handle.owner())
    {
        if (m_owner)
            m_blocked = m_owner->blockSignals(true);
    }
    ~HeldSignals()
    {
        if (m_owner)
            m_owner->blockSignals(m_blocked);
    }
    HeldSignals(const HeldSignals &) = delete;
    HeldSignals &operator=(const HeldSignals &) = delete;

private:
    QZYNffFile *m_owner;
    bool m_blocked = false;
};

// The selection of every element of a list (nothing when it is empty).
QZYNffSelection everyElement(QZYNffXNode &list)
{
    const int n = list.listCount();
    return n > 0 ? QZYNffSelection(list.path().constData(), 0, unsigned(n - 1))
                 : QZYNffSelection(list.path().constData());
}

QString hexCode(unsigned code)
{
    return QStringLiteral("%1").arg(code, 8, 16, QLatin1Char('0'));
}

// 7-bit text: characters above 0x7F become "?".
QByteArray ascii7(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text)
        out += c.unicode() < 0x80 ? char(c.unicode()) : '?';
    return out;
}

// A code list of the font's encoding, released with the object.
struct EncodingList
{
    EncodingList() { uclInit(&list); }
    ~EncodingList() { uclExit(&list); }
    EncodingList(const EncodingList &) = delete;
    EncodingList &operator=(const EncodingList &) = delete;
    UCL list;
};

// The CID list of a font with a CID encoding (CID-keyed data or a "CID"
// column of the character layout), sorted in the given mode; false without.
bool loadCidList(QZYNffFont *fi, unsigned font, EncodingList &cid, int sortMode)
{
    const int index = fi->encodingCidIndex(font);
    if (index < 0 || !fi->loadEncoding(font, unsigned(index), cid.list))
        return false;
    uclSort(&cid.list, sortMode);
    return true;
}

// The collection name of the sequences: Registry-Ordering of the CID-keyed
// font dictionary, each missing part named by its key.
QByteArray collectionName(QZYNffXNode &handle, unsigned font, bool cid)
{
    if (!cid)
        return "Registry-Ordering";
    QZYNffXNode info = QZYNffOTF::OTFMainXNode(handle, font).movedP("CFF /FontInfo");
    QByteArray parts[2] = {"Registry", "Ordering"};
    for (QByteArray &p : parts) {
        bool ok = false;
        const QString v = info.movedP(p.constData()).value(&ok);
        if (ok && !v.isEmpty()) {
            QString t = v;
            if (t.size() >= 2 && t.startsWith('"') && t.endsWith('"'))
                t = t.mid(1, t.size() - 2);
            if (!t.isEmpty())
                p = ascii7(t);
        }
    }
    return parts[0] + "-" + parts[1];
}

} // namespace

// ---------------------------------------------------------------- cmap

unsigned ZEROzez::getUvsCmapSubtableIndex(QZYNffXNode &list, bool create)
{
    QZYNffCmapSubList *node = subtableListNode(list);
    const SfntFullCmapTable *table = cmapModel(list);
    if (!node || !table)
        return NotFound;
    const unsigned found = SfntCmapFindUvsSubtable(table);
    if (found != NotFound || !create)
        return found;
    const int before = list.listCount();
    const QZYNffSelection none(list.path().constData());
    node->growSelection(none, 1, false);
    if (list.listCount() == before + 1) {
        {
            HeldSignals held(list);
            // The new subtable begins as a copy of the first one: its
            // mappings go, or they would stay in a format 14 subtable.
            QZYNffXNode mappings = list.movedIP(0, "GlyphMapping");
            if (QZYNffList *m = mappings.listNode())
                if (m->count() > 0)
                    m->removeSelection(everyElement(mappings), 1, false);
            list.changeListINumber(0, "platformID", 0, true);
            list.changeListINumber(0, "encodingID", 5, true);
            list.changeListINumber(0, "format", 14, true);
            list.changeListINumber(0, "languageID", 0, true);
        }
        if (QZYNffList *l = list.listNode())
            l->fixupSelection(none, 5, true);
    }
    table = cmapModel(list);
    return table ? SfntCmapFindUvsSubtable(table) : NotFound;
}

QString ZEROzez::Make4ByteCmapSubtable(QZYNffXNode &handle, unsigned font, unsigned code)
{
    if (code <= 0xFFFF)
        return QString();
    QZYNffXNode list = subtableList(handle, font);
    QZYNffCmapSubList *node = subtableListNode(list);
    const SfntFullCmapTable *table = cmapModel(list);
    if (!node || !table || SfntCmapFind4ByteUnicodeSubtable(table) != NotFound)
        return QString();
    const unsigned two = SfntCmapFind2ByteUnicodeSubtable(table);
    const int before = list.listCount();
    if (two == NotFound || two >= unsigned(before))
        return QString();
    node->growSelection(QZYNffSelection(list.path().constData(), two, two), 1, false);
    if (list.listCount() != before + 1)
        return tr("failed to create new format 12 'cmap' subtable for unicode %1%2").arg("0x", hexCode(code));
    {
        HeldSignals held(list);
        list.changeListINumber(two + 1, "platformID", 3, true);
        list.changeListINumber(two + 1, "encodingID", 10, true);
        list.changeListINumber(two + 1, "format", 12, true);
    }
    if (QZYNffList *l = list.listNode())
        l->fixupSelection(QZYNffSelection(list.path().constData()), 5, true);
    QZYNApplication::uWarning(tr("[NOTE] 'cmap' subtable %1=3 %2=10 %3=12 created for unicode %4%5 > 0xffff.")
                                  .arg("platformID", "encodingID", "format", "0x", hexCode(code)),
                              true);
    return QString();
}

QString ZEROzez::SetCmapCodeGID(QZYNffXNode &handle, unsigned font, unsigned subtable, unsigned code, unsigned gid)
{
    QZYNffXNode list = subtableList(handle, font);
    bool ok = false;
    const int format = list.listINumber(subtable, "format", &ok);
    const unsigned highest = ok && format == 12 ? 0xFFFFFFFFu : 0xFFFFu;
    QZYNffXNode mappings = list.movedIP(subtable, "GlyphMapping");
    auto *codes = qobject_cast<QZYNffCmapCodeList *>(mappings.listNode());
    if (!codes || code > highest)
        return QString();
    uint32_t count = 0;
    const CodeGID *entries = codes->codeList(count);
    if (!entries)
        count = 0;
    for (uint32_t i = 0; i < count; ++i)
        if (entries[i].code == code) {
            mappings.changeListINumber(i, "GID", int(gid), true);
            return QString();
        }
    // Not mapped yet (or no mapping at all): a new first entry, which the
    // fixup sorts into place.
    const QZYNffSelection none(mappings.path().constData());
    codes->growSelection(none, 1, false);
    if (mappings.listCount() != int(count) + 1)
        return tr("failed to add new code/GID entry at 'cmap' subtable #%1").arg(subtable);
    {
        HeldSignals held(mappings);
        mappings.changeListINumber(0, "Code", int(code), true);
        mappings.changeListINumber(0, "GID", int(gid), true);
    }
    if (QZYNffList *l = mappings.listNode())
        l->fixupSelection(none, 5, true);
    return QString();
}

QString ZEROzez::SetCmapUnicodeGID(QZYNffXNode &handle, unsigned font, unsigned code, unsigned gid)
{
    QZYNffXNode list = subtableList(handle, font);
    QString result;
    for (unsigned i = 0; int(i) < list.listCount() && result.isEmpty(); ++i) {
        bool okEncoding = false, okPlatform = false;
        int encoding = list.listINumber(i, "encodingID", &okEncoding);
        int platform = list.listINumber(i, "platformID", &okPlatform);
        if (!okEncoding)
            encoding = 0;
        if (!okPlatform)
            platform = 0;
        if (SfntCmapIsUnicode(uint16_t(platform), uint16_t(encoding)))
            result = SetCmapCodeGID(handle, font, i, code, gid);
    }
    return result;
}

// ---------------------------------------------------------------- variation sequence files

bool ZEROzez::hasUvsCmapSubtable(QZYNffXNode &handle, unsigned font)
{
    QZYNffXNode list = subtableList(handle, font);
    return list.listNode() && getUvsCmapSubtableIndex(list, false) != NotFound;
}

QString ZEROzez::ExportUvs(QZYNffXNode &handle, unsigned font, const QString &path)
{
    QZYNffFont *fi = fontInterface(handle);
    if (!fi)
        return tr("missing source font interface");
    EncodingList uvs;
    const int uvsIndex = fi->encodingUvsIndex(font);
    if (uvsIndex < 0 || !fi->loadEncoding(font, unsigned(uvsIndex), uvs.list))
        return tr("missing UVS encoding list");
    uclSort(&uvs.list, 1);
    EncodingList cid;
    const bool withCid = loadCidList(fi, font, cid, 3);
    const QByteArray collection = collectionName(handle, font, withCid);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return tr("no write access to file \"%1\"").arg(path);
    QByteArray text = "# Registered " + collection + " sequences\n";
    const QZYNApplication *app = QZYNApplication::instance();
    text += "# Creator: " + (app ? app->fullName() : QCoreApplication::applicationName()).toUtf8() + "\n";
    text += "# Creation Date: " + QDateTime::currentDateTime().toString(Qt::TextDate).toUtf8() + "\n";
    const UCLSize n = uclNumEntries(&uvs.list);
    for (UCLSize i = 0; i < n; ++i) {
        const UCLCode *c = uclIndexCode(&uvs.list, i);
        const UCLGid *g = uclIndexGid(&uvs.list, i);
        if (!c || !g || uclCodeType(c) != UCLVarType || uclGidType(g) != UCLNumType)
            continue;
        const QByteArray sequence = QByteArray::number(qulonglong(uclCodeNumber(c)), 16).toUpper() + " " +
                                    QByteArray::number(qulonglong(uclCodeVarsel(c)), 16).toUpper() + "; " +
                                    collection + "; ";
        if (withCid) {
            const UCLSize at = uclFindGidB(&cid.list, g, 0);
            const UCLCode *cidCode = at == UCL_NOT_FOUND ? nullptr : uclIndexCode(&cid.list, at);
            if (!cidCode || uclCodeType(cidCode) != UCLNumType)
                continue; // a glyph without a CID is left out
            text += sequence + "CID+" + QByteArray::number(qlonglong(uclCodeNumber(cidCode))) + "\n";
        } else {
            text += sequence + ascii7(fi->gid2name(*g, font)) + "\n";
        }
    }
    if (file.write(text) != text.size() || !file.commit())
        return tr("error writing file \"%1\"").arg(path);
    return QString();
}

namespace {

// Every name the font's glyphs answer to, sorted, for the file's glyph
// names: the names live in the string table, which outlives the list.
bool buildNameList(QZYNffFont *fi, unsigned font, SITable &names, EncodingList &list)
{
    const int n = fi->numGlyphs(font);
    if (n <= 0 || uclResize(&list.list, UCLSize(n)))
        return false;
    std::vector<std::pair<SISid, UCLNumber>> found;
    found.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const ZYNGid id = fi->index2zyngid(unsigned(i), font);
        const QByteArray name = ascii7(fi->gid2name(id, font));
        const SISid sid = siAssignSid(&names, name.constData());
        if (uclGidType(&id) == UCLNumType && sid != SI_NO_SID)
            found.emplace_back(sid, uclGidNumber(&id));
    }
    uclFillBegin(&list.list);
    for (const auto &f : found) {
        UCLEntry *e = uclFillNext(&list.list);
        if (!e)
            return false;
        uclCodeSetName(uclEntryCode(e), siString(&names, f.first));
        uclGidSetNumber(uclEntryGid(e), f.second);
    }
    uclFillEnd(&list.list);
    uclAttrSetCode(&list.list, UCLNamType, 0);
    uclAttrSetGid(&list.list, UCLNumType, 2);
    uclAttrSetFlags(&list.list, 1, 1);
    uclSort(&list.list, 1);
    return true;
}

} // namespace

QString ZEROzez::ImportUvsFile(QZYNffXNode &handle, unsigned font, const QString &path)
{
    QZYNffFont *fi = fontInterface(handle);
    if (!fi)
        return tr("missing target font interface");
    SITable names;
    siInit(&names);
    struct NamesGo
    {
        SITable &t;
        ~NamesGo() { siExit(&t); }
    } namesGo{names};
    EncodingList nameList;
    if (!buildNameList(fi, font, names, nameList))
        return tr("failed to build glyph name encoding list");
    EncodingList cid;
    const bool withCid = loadCidList(fi, font, cid, 1);

    CodeGIDList records = {0, 0, nullptr};
    struct RecordsGo
    {
        CodeGIDList &l;
        ~RecordsGo() { CodeGIDListFree(&l); }
    } recordsGo{records};
    const QByteArray file = QFile::encodeName(path);
    uint32_t rejected = 0;
    const int16_t status = ttcmapUvsAllocCodeGidList(file.constData(), withCid ? &cid.list : nullptr,
                                                     &nameList.list, &records, &rejected);
    if (status == TT_OPEN_ERR)
        return tr("no read access to file \"%1\"").arg(path);
    if (status != 0 && status != TT_SYNTAX_ERR)
        return tr("ttcmapUvsAllocCodeGidList() failed with error code %1").arg(status);

    QZYNffXNode list = subtableList(handle, font);
    if (!list.listNode())
        return tr("missing cmap subtable list");
    const unsigned index = getUvsCmapSubtableIndex(list, true);
    if (index == NotFound)
        return tr("failed to grow variation sequences subtable");
    QZYNffXNode mappings = list.movedIP(index, "GlyphMapping");
    QZYNffList *m = mappings.listNode();
    if (!m)
        return tr("missing variation sequences mapping list");
    const QZYNffSelection existing = everyElement(mappings);
    if (records.numCodes > 0 && records.pCode) {
        std::vector<char> block(size_t(records.numCodes) * QZYNffCmapCodeList::EntryBytes);
        for (uint32_t i = 0; i < records.numCodes; ++i)
            QZYNffCmapCodeList::writeEntry(&block[size_t(i) * QZYNffCmapCodeList::EntryBytes], records.pCode[i]);
        QZYNClipboard clipboard;
        clipboard.putdata(block.data(), unsigned(block.size()), mappings.path().constData());
        m->pasteClipboardToSelection(&clipboard, existing, 5, true);
    } else if (!existing.ranges.isEmpty()) {
        m->removeSelection(existing, 5, true);
    }
    if (rejected > 0)
        QZYNApplication::uWarning(tr("[WARNING] %1 lines of the variation sequence file \"%2\" were skipped: a field is "
                                     "missing or bad, or the glyph is not in the font.")
                                      .arg(rejected)
                                      .arg(path),
                                  true);
    return QString();
}

// ---------------------------------------------------------------- AFM

namespace {

// General form: 6 significant digits, trailing zeros dropped.
QByteArray general(double v)
{
    return QByteArray::number(v, 'g', 6);
}

// Rounded half away from zero.
QByteArray rounded(double v)
{
    return QByteArray::number(qlonglong(std::round(v)));
}

struct KernPairs
{
    KernPairs() { kerninfoInit(&info); }
    ~KernPairs() { kerninfoExit(&info); }
    KernPairs(const KernPairs &) = delete;
    KernPairs &operator=(const KernPairs &) = delete;
    KernInfo info;
};

} // namespace

QString ZEROzez::ExportAfm(QZYNffXNode &handle, unsigned font, const QString &path, bool useGpos)
{
    QZYNffNode *node = handle.node();
    QZYNffOTF *otf = node ? QZYNffOTF::OTFNode(node) : nullptr;
    if (!otf)
        return tr("missing OTF file format node");
    QZYNffOTFMainNode *main = QZYNffOTF::OTFMainNode(node, font);
    if (!main)
        return tr("missing OTF main node");
    QZYNffFont *fi = otf;
    KernPairs pairs;
    const int glyphs = fi->numGlyphs(font);
    double upem = 0, xMin = 0, yMin = 0, xMax = 0, yMax = 0, ascender = 0, descender = 0, ta = 0, td = 0, wa = 0,
           wd = 0;
    int flags = 0;
    if (!fi->loadFontData(font, upem, xMin, yMin, xMax, yMax, ascender, descender, ta, td, wa, wd, flags))
        upem = 0;
    double scale = 1;
    const bool scaled = upem > 0 && upem != 1000;
    if (scaled) {
        scale = 1000.0 / upem;
        xMin = std::floor(xMin * scale);
        yMin = std::floor(yMin * scale);
        xMax = std::ceil(xMax * scale);
        yMax = std::ceil(yMax * scale);
        ascender = std::ceil(ascender * scale);
        descender = std::floor(descender * scale);
    }
    bool angleOk = false, positionOk = false, thicknessOk = false, pitchOk = false;
    const double angle = fi->italicAngle(font, &angleOk);
    const double position = fi->underlinePosition(font, &positionOk) * scale;
    const double thickness = fi->underlineThickness(font, &thicknessOk) * scale;
    const bool fixed = fi->isFixedPitch(font, &pitchOk);
    int32_t unckeys[11] = {0, 0, 0, 0, 0x0078, 0, 0x0048, 0, 0, 0, 0};
    int32_t gidkeys[11] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    float guides[11] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    fi->evalAutohintingGuidelines(font, 1000.0, unckeys, gidkeys, guides);
    if (!useGpos) {
        if (auto *kern = qobject_cast<QZYNffKernNode *>(main->getChildNode("kern"))) {
            if (!kern->intern())
                kern->childNodes(3);
            if (auto *table = static_cast<SfntKernTable *>(kern->intern()))
                if (const int32_t st = get_kern_values_from_kern(table, &pairs.info))
                    return tr("get_kern_values_from_kern() failed with error code %1").arg(st);
        }
    } else if (const int32_t st = get_kern_values_from_gpos(main->fontData(), &pairs.info, nullptr)) {
        return tr("get_kern_values_from_gpos() failed with error code %1").arg(st);
    }

    auto name = [&](unsigned index) { return ascii7(fi->gid2name(fi->index2zyngid(index, font), font)); };
    QByteArray text = "StartFontMetrics 3.0\n";
    const QZYNApplication *app = QZYNApplication::instance();
    text += "Comment Copyright " + ascii7(fi->fontName(font, QZYNffFont::CopyrightName)) + "\n";
    text += "Comment Creator: " + (app ? app->fullName() : QCoreApplication::applicationName()).toUtf8() + "\n";
    text += "Comment Creation Date: " + QDateTime::currentDateTime().toString(Qt::TextDate).toUtf8() + "\n";
    if (scaled)
        text += "Comment Original metrics scaled by factor 1000/" + general(upem) + "\n";
    text += "FontName " + fi->fontName(font, QZYNffFont::PostScriptName).toUtf8() + "\n";
    text += "FullName " + fi->fontName(font, QZYNffFont::FullName).toUtf8() + "\n";
    text += "FamilyName " + fi->fontName(font, QZYNffFont::FamilyName).toUtf8() + "\n";
    text += "Weight " + fi->fontName(font, QZYNffFont::WeightName).toUtf8() + "\n";
    if (angleOk)
        text += "ItalicAngle " + general(angle) + "\n";
    if (pitchOk)
        text += QByteArray("IsFixedPitch ") + (fixed ? "true" : "false") + "\n";
    if (positionOk)
        text += "UnderlinePosition " + rounded(position) + "\n";
    if (thicknessOk)
        text += "UnderlineThickness " + rounded(thickness) + "\n";
    text += "Version " + fi->fontName(font, QZYNffFont::VersionName).toUtf8() + "\n";
    text += "Notice " + ascii7(fi->fontName(font, QZYNffFont::NoticeName)) + "\n";
    text += "EncodingScheme " + fi->fontName(font, QZYNffFont::EncodingName).toUtf8() + "\n";
    text += "FontBBox " + general(xMin) + " " + general(yMin) + " " + general(xMax) + " " + general(yMax) + "\n";
    text += "CapHeight " + rounded(guides[6]) + "\nXHeight " + rounded(guides[4]) + "\n";
    text += "Ascender " + general(ascender) + "\nDescender " + general(descender) + "\n";
    text += "StartCharMetrics " + QByteArray::number(glyphs) + "\n";
    for (int i = 0; i < glyphs; ++i) {
        double lsb = 0, rsb = 0, gx0 = 0, gy0 = 0, gx1 = 0, gy1 = 0;
        fi->loadMetrics(font, unsigned(i), &lsb, &rsb, nullptr, nullptr, &gx0, &gy0, &gx1, &gy1);
        double wx = lsb + (gx1 - gx0) + rsb;
        if (scaled) {
            wx = std::round(wx * scale);
            gx0 = std::floor(gx0 * scale);
            gy0 = std::floor(gy0 * scale);
            gx1 = std::ceil(gx1 * scale);
            gy1 = std::ceil(gy1 * scale);
        }
        text += "C -1 ; WX " + general(wx) + " ; N " + name(unsigned(i)) + " ; B " + general(gx0) + " " +
                general(gy0) + " " + general(gx1) + " " + general(gy1) + "\n";
    }
    text += "EndCharMetrics\n";
    const int32_t n = pairs.info.currentPairs;
    if (n > 0) {
        text += "StartKernData\nStartKernPairs " + QByteArray::number(n) + "\n";
        for (int32_t k = 0; k < n; ++k) {
            const double v = pairs.info.iwert[k];
            text += "KPX " + name(unsigned(pairs.info.ileft[k])) + " " + name(unsigned(pairs.info.iright[k])) + " " +
                    (scaled ? rounded(v * scale) : general(v)) + "\n";
        }
        text += "EndKernPairs\nEndKernData\n";
    }
    text += "EndFontMetrics\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return tr("no write access to file \"%1\"").arg(path);
    if (file.write(text) != text.size() || !file.commit())
        return tr("error writing file \"%1\"").arg(path);
    return QString();
}
