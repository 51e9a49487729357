#include "zerozez.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "afmcheck.h"
#include "name2gid.h"
#include "otflibfilter.h"
#include "feareadback.h"
#include "featurewriter.h"
#include "glyphnames.h"
#include "lib_input.h"
#include "lib_save.h"
#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynpollprogress.h"
#include "qzynsavefile.h"
#include "qzynffbasenode.h"
#include "qzynffgdefnode.h"
#include "qzynfflayouttablenode.h"
#include "qzynffotfnamenode.h"
#include "rwsdata.h"
#include "ttf2zfm.h"
#include "ttutil.h"
#include "ugl.h"
#include "zynmalloc.h"
#include "otfexpdlg.h"
#include "otffeatexpdlg.h"
#include "qzynfffile.h"
#include "qzynfffont.h"
#include "qzynfffontinfo.h"
#include "qzynffotf.h"
#include "qzynffotfcmapnode.h"
#include "qzynffotfkernnode.h"
#include "qzynffotfmainnode.h"
#include "featurefolder.h"
#include "qzynffotfnamenode.h"
#include "otffeatimpdlg.h"
#include "otflib.h"
#include "sfnt.h"
#include "kerninfo.h"
#include "qzynffselection.h"
#include "qzynffxnode.h"
#include "pedfeat.h"
#include "qzyn.h"
#include "qzynffuglnode.h"
#include "string2sid.h"
#include "structedit.h"
#include "ttcmap.h"
#include "ttglyf.h"
#include "ttgpos.h"
#include "ttgsub.h"
#include "ttlayoutjoin.h"
#include "ttname.h"
#include "ttmessage.h"
#include "ttstat.h"
#include "chafun.h"
#include "ucl.h"
#include "zynstring.h"

namespace {

using QZYN::storeStatus;

// The export command's poll from inside a file being written (the share
// done, 0 to 1): true once the user canceled; false outside the command.
bool exportPoll(double done);

// A failed write's text with its reason (the system's words), when known:
// "error writing file "x": No space left on device".
QString withReason(const QString &text, const QString &reason)
{
    return reason.isEmpty() ? text : text + QStringLiteral(": ") + reason;
}

} // namespace

namespace {

// While it lives, every message of the library goes to look, which sees it
// and tells whether it goes on to the sink it replaced.
class MessageWatch
{
public:
    using Look = std::function<bool(int16_t status, uint32_t offset, const char *text)>;
    explicit MessageWatch(Look look) : m_look(std::move(look)) { m_old = ttSetMessageSink({pass, this}); }
    ~MessageWatch() { ttSetMessageSink(m_old); }
    MessageWatch(const MessageWatch &) = delete;
    MessageWatch &operator=(const MessageWatch &) = delete;

private:
    static void pass(void *ctx, int16_t status, uint32_t offset, const char *text)
    {
        auto *w = static_cast<MessageWatch *>(ctx);
        if (!w->m_look(status, offset, text))
            return;
        const TTMessageSink mine = ttSetMessageSink(w->m_old);
        ttMessageAt(status, offset, text);
        ttSetMessageSink(mine);
    }
    Look m_look;
    TTMessageSink m_old;
};

// While it lives, the library's trace lines (texts without a "[NOTE] ",
// "[WARNING] " or "[ERROR] " head, which the application prints on the
// standard output: the writers' progress, the readers' listings) go
// nowhere; every other message goes on. An export says what it did in the
// log, not on the standard output.
class QuietTraces
{
public:
    QuietTraces()
        : m_watch([](int16_t status, uint32_t, const char *text) {
              return !text || !*text || status == kTTErrorText || std::strncmp(text, "[NOTE] ", 7) == 0 ||
                     std::strncmp(text, "[WARNING] ", 10) == 0 || std::strncmp(text, "[ERROR] ", 8) == 0;
          })
    {
    }

private:
    MessageWatch m_watch;
};

const unsigned NotFound = 0xFFFFFFFFu;

// The font interface of the handle's file.
QZYNffFont *fontInterface(const QZYNffXNode &handle)
{
    return QZYNffFontInfo::fontInterfaceOf(handle.owner());
}

// The error of a font index beyond the faces of the file (a single font
// counts one); empty for a face it holds.
QString faceBeyondTheFile(QZYNffFont *fi, unsigned font)
{
    const int faces = std::max(1, fi->fontCollectionCount());
    if (int64_t(font) < faces)
        return QString();
    return ZEROzez::tr("the file holds no font %1 (it holds %2)").arg(font).arg(faces);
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
    ZYNCodeGidList list;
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

// The longest glyph name of a variation sequence file's line (its reader
// takes lines of 255 characters: the codes, the collection name and the
// separators take the rest).
constexpr size_t kUvsMaxGlyphName = 200;

// Whether a variation sequence file holds the glyph name: letters, digits,
// "." and "_" (what its reader takes as a name), within a line.
bool uvsNameHolds(const char *n)
{
    size_t len = 0;
    for (; *n; ++n, ++len)
        if (!((*n >= 'A' && *n <= 'Z') || (*n >= 'a' && *n <= 'z') || (*n >= '0' && *n <= '9') || *n == '.' ||
              *n == '_') ||
            len >= kUvsMaxGlyphName)
            return false;
    return len > 0;
}

// The names of the font's glyphs in variation sequence files, for the
// export and the import alike: the names the program shows (gid2name, as
// 7-bit text), as the file holds them, each glyph named once; by glyph id.
// The names as shown in *shown (for the import, which takes both).
GlyphNameSubstitutes uvsGlyphNames(QZYNffFont *fi, unsigned font, std::vector<QByteArray> *shown = nullptr)
{
    const int n = std::max(0, fi->numGlyphs(font));
    std::vector<QByteArray> names(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const ZYNGid id = fi->index2zyngid(ZYNGlyphIndex(unsigned(i)), font);
        if (uclGidType(&id) == UCLNumType && uclGidNumber(&id) < UCLNumber(n))
            names[size_t(uclGidNumber(&id))] = ascii7(fi->gid2name(id, font));
    }
    std::vector<const char *> list(names.size());
    for (size_t i = 0; i < names.size(); ++i)
        list[i] = names[i].constData();
    GlyphNameSubstitutes made = glyphNameSubstitutes(list.data(), uint32_t(n), uvsNameHolds);
    if (shown)
        *shown = std::move(names);
    return made;
}

QString uvsReadBack(QZYNffFont *fi, unsigned font, const QString &file, const std::vector<CodeGID> &written);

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
    // A code no Unicode subtable maps (above 10FFFF) asks for none.
    if (code <= 0xFFFF || !ttcmapIsUnicodeScalar(code))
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
    // A format 12 group of 110000 or a mapping of a surrogate makes readers
    // refuse the 'cmap'.
    if (!ttcmapIsUnicodeScalar(code))
        return tr("code %1%2 is no Unicode character (above 10FFFF or a surrogate)").arg("0x", hexCode(code));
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
    const QuietTraces quiet;
    QZYNffFont *fi = fontInterface(handle);
    if (!fi)
        return tr("missing source font interface");
    const QString beyond = faceBeyondTheFile(fi, font);
    if (!beyond.isEmpty())
        return beyond;
    EncodingList uvs;
    const int uvsIndex = fi->encodingUvsIndex(font);
    if (uvsIndex < 0 || !fi->loadEncoding(font, unsigned(uvsIndex), uvs.list))
        return tr("missing UVS encoding list");
    uclSort(&uvs.list, 1);
    EncodingList cid;
    const bool withCid = loadCidList(fi, font, cid, 3);
    const QByteArray collection = collectionName(handle, font, withCid);
    // Without CIDs the glyphs go by name: each as the file holds it and as
    // no other glyph is named (the import reads the names written).
    std::vector<QByteArray> shown;
    const GlyphNameSubstitutes names = withCid ? GlyphNameSubstitutes() : uvsGlyphNames(fi, font, &shown);

    QZYNSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return withReason(tr("no write access to file \"%1\"").arg(path), file.reason());
    QByteArray text = "# Registered " + collection + " sequences\n";
    const QZYNApplication *app = QZYNApplication::instance();
    text += "# Creator: " + (app ? app->fullName() : QCoreApplication::applicationName()).toUtf8() + "\n";
    text += "# Creation Date: " + QDateTime::currentDateTime().toString(Qt::TextDate).toUtf8() + "\n";
    // The sequences as written, for the reading back.
    std::vector<CodeGID> written;
    std::set<uint32_t> renamed;
    const UCLSize n = uclNumEntries(&uvs.list);
    for (UCLSize i = 0; i < n; ++i) {
        const UCLCode *c = uclIndexCode(&uvs.list, i);
        const UCLGid *g = uclIndexGid(&uvs.list, i);
        if (!c || !g || uclCodeType(c) != UCLVarType || uclGidType(g) != UCLNumType)
            continue;
        const QByteArray sequence = QByteArray::number(qulonglong(uclCodeNumber(c)), 16).toUpper() + " " +
                                    QByteArray::number(qulonglong(uclCodeVarsel(c)), 16).toUpper() + "; " +
                                    collection + "; ";
        const UCLNumber gid = uclGidNumber(g);
        if (withCid) {
            const UCLSize at = uclFindGidB(&cid.list, g, 0);
            const UCLCode *cidCode = at == UCL_NOT_FOUND ? nullptr : uclIndexCode(&cid.list, at);
            if (!cidCode || uclCodeType(cidCode) != UCLNumType)
                continue; // a glyph without a CID is left out
            text += sequence + "CID+" + QByteArray::number(qlonglong(uclCodeNumber(cidCode))) + "\n";
        } else if (gid < UCLNumber(names.names.size())) {
            text += sequence + QByteArray::fromStdString(names.names[size_t(gid)]) + "\n";
            if (names.names[size_t(gid)] != shown[size_t(gid)].constData())
                renamed.insert(uint32_t(gid));
        } else {
            text += sequence + ascii7(fi->gid2name(*g, font)) + "\n";
        }
        written.push_back(CodeGID{uint32_t(uclCodeNumber(c)), uint32_t(uclCodeVarsel(c)), uint16_t(gid)});
    }
    if (file.write(text) != text.size())
        return withReason(tr("error writing file \"%1\"").arg(path), file.reason());
    const QString pending = file.pendingFileName();
    if (pending.isEmpty())
        return withReason(tr("error writing file \"%1\"").arg(path), file.reason());
    const QString readBack = uvsReadBack(fi, font, pending, written);
    if (!readBack.isEmpty()) {
        file.cancelWriting();
        return tr("\"%1\" is not written: %2").arg(path, readBack);
    }
    if (!file.commit())
        return withReason(tr("error writing file \"%1\"").arg(path), file.reason());
    if (!renamed.empty()) {
        std::vector<const char *> old(shown.size());
        for (size_t i = 0; i < shown.size(); ++i)
            old[i] = shown[i].constData();
        const std::vector<uint32_t> glyphs(renamed.begin(), renamed.end());
        QZYNApplication::uWarning(tr("[WARNING] Export UVS: %1 glyphs are written under generated names in \"%2\" "
                                     "(a name the file cannot hold, or the name of a glyph before them): glyph %3.")
                                      .arg(glyphs.size())
                                      .arg(path, QString::fromStdString(glyphNameChanges(glyphs, old.data(), names))),
                                  true);
    }
    return QString();
}

namespace {

// Every name the font's glyphs answer to in a variation sequence file,
// sorted, for the file's glyph names: the name the program shows and the
// one the export writes where that differs (uvsGlyphNames). The names live
// in the string table, which outlives the list.
bool buildNameList(QZYNffFont *fi, unsigned font, SITable &names, EncodingList &list)
{
    const int n = fi->numGlyphs(font);
    std::vector<QByteArray> shown;
    const GlyphNameSubstitutes written = uvsGlyphNames(fi, font, &shown);
    if (n <= 0 || uclResize(&list.list, UCLSize(2 * n)))
        return false;
    std::vector<std::pair<SISid, UCLNumber>> found;
    found.reserve(size_t(n));
    for (int g = 0; g < n; ++g)
        for (const char *name : {shown[size_t(g)].constData(), written.names[size_t(g)].c_str()}) {
            const SISid sid = *name ? siAssignSid(&names, name) : SI_NO_SID;
            if (sid != SI_NO_SID && (found.empty() || found.back() != std::make_pair(sid, UCLNumber(g))))
                found.emplace_back(sid, UCLNumber(g));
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

// The lists a variation sequence file is read with, as the import reads
// it: every name the glyphs answer to (buildNameList) and, for a font with
// a CID encoding, its CIDs (sorted by CID).
struct UvsReadLists
{
    struct Strings
    {
        Strings() { siInit(&table); }
        ~Strings() { siExit(&table); }
        Strings(const Strings &) = delete;
        Strings &operator=(const Strings &) = delete;
        SITable table;
    } strings; // first: the name list points into it
    EncodingList names, cids;
    bool withCid = false;
    bool load(QZYNffFont *fi, unsigned font)
    {
        if (!buildNameList(fi, font, strings.table, names))
            return false;
        withCid = loadCidList(fi, font, cids, 1);
        return true;
    }
    const UCL *cidList() const { return withCid ? &cids.list : nullptr; }
};

// The records a variation sequence file gave, released with the object.
struct UvsRecords
{
    UvsRecords() = default;
    ~UvsRecords() { CodeGIDListFree(&list); }
    UvsRecords(const UvsRecords &) = delete;
    UvsRecords &operator=(const UvsRecords &) = delete;
    CodeGIDList list = {0, 0, nullptr};
};

// A variation sequence file read back as the import reads it (its glyph
// name and CID lists, its reader): empty when it gives the sequences
// written, in their order, else what differs.
QString uvsReadBack(QZYNffFont *fi, unsigned font, const QString &file, const std::vector<CodeGID> &written)
{
    UvsReadLists lists;
    if (!lists.load(fi, font))
        return ZEROzez::tr("failed to build glyph name encoding list");
    UvsRecords read;
    CodeGIDList &records = read.list;
    uint32_t rejected = 0;
    const int16_t status = ttcmapUvsAllocCodeGidList(QFile::encodeName(file).constData(), lists.cidList(),
                                                     &lists.names.list, &records, &rejected);
    const uint32_t count = records.pCode ? records.numCodes : 0;
    if (status != 0 && status != TT_SYNTAX_ERR)
        return ZEROzez::tr("reading it back failed with error code %1").arg(QZYN::ttStatus(status));
    if (rejected > 0)
        return ZEROzez::tr("%1 of its lines do not read back (of %2 sequences written)").arg(rejected).arg(written.size());
    for (uint32_t i = 0; i < count && i < written.size(); ++i) {
        const CodeGID &r = records.pCode[i], &w = written[i];
        if (r.code != w.code || r.varsel != w.varsel || r.gid != w.gid)
            return ZEROzez::tr("sequence %1 %2 of glyph %3 reads back as %4 %5 of glyph %6")
                .arg(w.code, 0, 16)
                .arg(w.varsel, 0, 16)
                .arg(w.gid)
                .arg(r.code, 0, 16)
                .arg(r.varsel, 0, 16)
                .arg(r.gid);
    }
    if (count != written.size())
        return ZEROzez::tr("it reads back as %1 sequences instead of %2").arg(count).arg(written.size());
    return QString();
}

} // namespace

QString ZEROzez::UvsFileReadBack(QZYNffXNode &handle, unsigned font, const QString &file,
                                 const std::vector<CodeGID> &written)
{
    QZYNffFont *fi = fontInterface(handle);
    if (!fi)
        return tr("missing source font interface");
    return uvsReadBack(fi, font, file, written);
}

ZEROzez::ImportKind ZEROzez::importKindOf(const QString &path)
{
    std::string head;
    {
        LIB_Input_Status input;
        FILE *f = LIB_Input_Fopen(QFile::encodeName(path).constData(), LIB_INPUT_NO_LIMIT, &input, "rb");
        if (!f)
            return UnknownImport;
        char block[4096];
        head.assign(block, std::fread(block, 1, sizeof block, f));
        std::fclose(f);
    }
    if (head.find("Version 002.000") != std::string::npos || head.find("Starttable") != std::string::npos)
        return ChaImport;
    // The first line that is neither blank nor a comment.
    static const QRegularExpression uvsLine(QStringLiteral("^[0-9A-Fa-f]{4,6}[ \t]+[0-9A-Fa-f]{4,6}[ \t]*;"));
    static const QRegularExpression feaLine(
        QStringLiteral("^(languagesystem|feature|lookup|table|include|markClass|anonymous|anon|@[A-Za-z_.0-9-]+[ \t]*=)"
                       "\\b"));
    const QStringList lines = QString::fromLatin1(head.data(), int(head.size())).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString l = lines[i].trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        if (uvsLine.match(l).hasMatch())
            return UvsImport;
        if (feaLine.match(l).hasMatch() || l.startsWith(QLatin1Char('@')))
            return FeatureImport;
        break;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("cha"))
        return ChaImport;
    if (suffix == QLatin1String("fea"))
        return FeatureImport;
    if (suffix == QLatin1String("uvs"))
        return UvsImport;
    return UnknownImport;
}

QString ZEROzez::ImportUvsFile(QZYNffXNode &handle, unsigned font, const QString &path)
{
    QZYNffFont *fi = fontInterface(handle);
    if (!fi)
        return tr("missing target font interface");
    const QByteArray file = QFile::encodeName(path);
    // A folder, FIFO or device is refused before anything reads it (a FIFO
    // would block, /dev/zero never end); a missing file or one the user may
    // not read keeps its own text, with the system's reason from this open.
    LIB_Input_Status input;
    const int probe = LIB_Input_Open(file.constData(), kUvsMaxFileBytes, &input);
    if (probe >= 0)
        ::close(probe);
    else if (input.Error != ENOENT && input.Error != EACCES)
        return tr("variation sequence file \"%1\" not read: %2").arg(path, QString::fromLocal8Bit(input.Reason.c_str()));
    else
        return tr("no read access to file \"%1\"").arg(path) + QStringLiteral(": ") +
               QString::fromLocal8Bit(input.Reason.c_str());
    UvsReadLists lists;
    if (!lists.load(fi, font))
        return tr("failed to build glyph name encoding list");
    UvsRecords read;
    CodeGIDList &records = read.list;
    uint32_t rejected = 0, badCodes = 0;
    errno = 0;
    const int16_t status = ttcmapUvsAllocCodeGidList(file.constData(), lists.cidList(), &lists.names.list, &records,
                                                     &rejected, &badCodes);
    const int openErrno = errno;
    // Opened a moment ago: gone or changed since.
    if (status == TT_OPEN_ERR)
        return tr("no read access to file \"%1\"").arg(path) + QStringLiteral(": ") +
               QString::fromLocal8Bit(std::strerror(openErrno ? openErrno : ENOENT));
    if (status != 0 && status != TT_SYNTAX_ERR)
        return tr("the variation sequence file \"%1\" cannot be read, error code %2").arg(path, QZYN::ttStatus(status));
    // What was read decides, before anything changes: a file without an
    // accepted line leaves the font's sequences as they are.
    const uint32_t taken = records.pCode ? records.numCodes : 0;
    if (taken == 0)
        return tr("no line of the variation sequence file \"%1\" was taken (%2 lines refused): the font is unchanged")
            .arg(path)
            .arg(rejected);
    if (rejected > 0)
        QZYNApplication::uWarning(tr("[WARNING] %1 lines of the variation sequence file \"%2\" were skipped: a field is "
                                     "missing or bad, or the glyph is not in the font.")
                                      .arg(rejected)
                                      .arg(path) +
                                      QLatin1Char(' ') +
                                      tr("%1 lines were taken; they replace the font's sequences.").arg(taken),
                                  true);
    if (badCodes > 0)
        QZYNApplication::uWarning(tr("[WARNING] %1 of them name a character above 10FFFF or a surrogate, or a selector "
                                     "outside FE00-FE0F, E0100-E01EF, 180B-180D and 180F.")
                                      .arg(badCodes),
                                  true);
    // Selector 180F is valid since Unicode 14, but readers of older
    // Unicode refuse the whole subtable for it.
    uint32_t fvs4 = 0;
    for (uint32_t i = 0; i < taken; ++i)
        fvs4 += records.pCode[i].varsel == 0x180F;
    if (fvs4 > 0)
        QZYNApplication::uWarning(tr("[WARNING] %1 sequences of the variation sequence file \"%2\" use selector 180F, "
                                     "a variation selector since Unicode 14: readers of older Unicode (the "
                                     "ots-sanitize of this system among them) refuse the font's variation sequence "
                                     "subtable for it.")
                                      .arg(fvs4)
                                      .arg(path),
                                  true);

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
    std::vector<char> block(size_t(taken) * QZYNffCmapCodeList::EntryBytes);
    for (uint32_t i = 0; i < taken; ++i)
        QZYNffCmapCodeList::writeEntry(&block[size_t(i) * QZYNffCmapCodeList::EntryBytes], records.pCode[i]);
    QZYNClipboard clipboard;
    clipboard.putdata(block.data(), unsigned(block.size()), mappings.path().constData());
    m->pasteClipboardToSelection(&clipboard, existing, 5, true);
    return QString();
}

// ---------------------------------------------------------------- AFM

namespace {

// General form: 6 significant digits, trailing zeros dropped. A whole
// number below a million (the metrics of almost every glyph) is written
// as the integer it is, the same text without the general formatter.
QByteArray general(double v)
{
    if (v == std::floor(v) && std::fabs(v) < 1e6)
        return QByteArray::number(qlonglong(v));
    return QByteArray::number(v, 'g', 6);
}

// Rounded half away from zero.
QByteArray rounded(double v)
{
    return QByteArray::number(qlonglong(std::round(v)));
}

// A name string on its one line: every line break (and other control
// character) a blank, for an AFM key's value ends with its line.
QByteArray oneLine(QByteArray text)
{
    for (char &c : text)
        if (uint8_t(c) < 0x20 || c == 0x7F)
            c = ' ';
    return text;
}

// Whether an AFM line can hold the name as it is: letters, digits, "."
// and "_" only, as glyph names are made and AFM readers take them.
bool afmName(const QByteArray &name)
{
    if (name.isEmpty())
        return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_'))
            return false;
    return true;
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
    const QuietTraces quiet;
    QZYNffNode *node = handle.node();
    QZYNffOTF *otf = node ? QZYNffOTF::OTFNode(node) : nullptr;
    if (!otf)
        return tr("missing OTF file format node");
    QZYNffOTFMainNode *main = QZYNffOTF::OTFMainNode(node, font);
    if (!main)
        return tr("missing OTF main node");
    QZYNffFont *fi = otf;
    const QString beyond = faceBeyondTheFile(fi, font);
    if (!beyond.isEmpty())
        return beyond;
    KernPairs pairs;
    const int glyphs = fi->numGlyphs(font);
    // A file without character lines is no metrics file (a glyph count of
    // 0 read from a damaged table): nothing is written.
    if (glyphs <= 0)
        return tr("the font has no glyph to write (its glyph count is %1): \"%2\" is not written").arg(glyphs).arg(path);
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
                    return tr("the kerning pairs of 'kern' cannot be read, error code %1")
                        .arg(QZYN::statusText(st, "the pair list cannot be made"));
        }
    } else if (const int32_t st = get_kern_values_from_gpos(main->fontData(), &pairs.info, nullptr)) {
        return tr("the kerning pairs of 'GPOS' cannot be read, error code %1")
            .arg(QZYN::statusText(st, kern_gpos_status_text(st)));
    }

    // The font's own names, as other tools read them (fontGlyphName). A
    // name that an AFM line cannot hold (empty, or with a character outside
    // letters, digits, "." and "_": a blank or ";" would end the key, a
    // control character or brace is no name), and each glyph after the
    // first of a name several glyphs share (a reader takes one glyph a
    // name), is replaced by a generated one, with a warning.
    std::vector<QByteArray> own(static_cast<size_t>(glyphs));
    std::vector<const char *> ownNames(own.size());
    for (int i = 0; i < glyphs; ++i) {
        own[size_t(i)] = QByteArray(main->fontGlyphName(unsigned(i)));
        ownNames[size_t(i)] = own[size_t(i)].constData();
    }
    const GlyphNameSubstitutes names =
        glyphNameSubstitutes(ownNames.data(), uint32_t(glyphs), [](const char *n) { return afmName(n); });
    auto name = [&](unsigned index) -> QByteArray {
        if (index < unsigned(glyphs))
            return QByteArray::fromStdString(names.names[index]);
        QByteArray other = ascii7(fi->gid2name(fi->index2zyngid(ZYNGlyphIndex(index), font), font));
        return afmName(other) ? other : "glyph" + QByteArray::number(index);
    };
    // The header's strings in the format's characters (printable ASCII on
    // one line): any other character becomes "?", with a warning.
    QStringList changedKeys;
    auto header = [&](const char *key, const QString &value) {
        const QByteArray written = oneLine(ascii7(value));
        if (QString::fromLatin1(written) != value)
            changedKeys << QStringLiteral("%1 \"%2\" as \"%3\"").arg(QLatin1String(key), value,
                                                                       QString::fromLatin1(written));
        return QByteArray(key) + " " + written + "\n";
    };
    QByteArray text = "StartFontMetrics 3.0\n";
    const QZYNApplication *app = QZYNApplication::instance();
    text += "Comment Copyright " + oneLine(ascii7(fi->fontName(font, QZYNffFont::CopyrightName))) + "\n";
    text += "Comment Creator: " + (app ? app->fullName() : QCoreApplication::applicationName()).toUtf8() + "\n";
    text += "Comment Creation Date: " + QDateTime::currentDateTime().toString(Qt::TextDate).toUtf8() + "\n";
    if (scaled)
        text += "Comment Original metrics scaled by factor 1000/" + general(upem) + "\n";
    text += header("FontName", fi->fontName(font, QZYNffFont::PostScriptName));
    text += header("FullName", fi->fontName(font, QZYNffFont::FullName));
    text += header("FamilyName", fi->fontName(font, QZYNffFont::FamilyName));
    text += header("Weight", fi->fontName(font, QZYNffFont::WeightName));
    if (angleOk)
        text += "ItalicAngle " + general(angle) + "\n";
    if (pitchOk)
        text += QByteArray("IsFixedPitch ") + (fixed ? "true" : "false") + "\n";
    if (positionOk)
        text += "UnderlinePosition " + rounded(position) + "\n";
    if (thicknessOk)
        text += "UnderlineThickness " + rounded(thickness) + "\n";
    text += header("Version", fi->fontName(font, QZYNffFont::VersionName));
    text += "Notice " + oneLine(ascii7(fi->fontName(font, QZYNffFont::NoticeName))) + "\n";
    text += header("EncodingScheme", fi->fontName(font, QZYNffFont::EncodingName));
    text += "FontBBox " + general(xMin) + " " + general(yMin) + " " + general(xMax) + " " + general(yMax) + "\n";
    text += "CapHeight " + rounded(guides[6]) + "\nXHeight " + rounded(guides[4]) + "\n";
    text += "Ascender " + general(ascender) + "\nDescender " + general(descender) + "\n";
    text += "StartCharMetrics " + QByteArray::number(glyphs) + "\n";
    // Every glyph's metrics at once: the lists are found once, not once a glyph.
    std::vector<double> metrics(size_t(glyphs > 0 ? glyphs : 0) * 8);
    if (glyphs > 0)
        otf->loadMetricsOfGlyphs(font, 0, unsigned(glyphs), metrics.data());
    for (int i = 0; i < glyphs; ++i) {
        const double *m = &metrics[size_t(i) * 8]; // lsb rsb tsb bsb xMin yMin xMax yMax
        double lsb = m[0], rsb = m[1], gx0 = m[4], gy0 = m[5], gx1 = m[6], gy1 = m[7];
        double wx = lsb + (gx1 - gx0) + rsb;
        if (scaled) {
            wx = std::round(wx * scale);
            gx0 = std::floor(gx0 * scale);
            gy0 = std::floor(gy0 * scale);
            gx1 = std::ceil(gx1 * scale);
            gy1 = std::ceil(gy1 * scale);
        }
        // Every key of the line ends with " ;", as readers take it.
        text += "C -1 ; WX " + general(wx) + " ; N " + name(unsigned(i)) + " ; B " + general(gx0) + " " +
                general(gy0) + " " + general(gx1) + " " + general(gy1) + " ;\n";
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
    // The text as the AFM readers take it, before it is put in place: the
    // glyphs and pairs written, every name once.
    AfmRead read;
    QString unread;
    if (!afmCheck(text.constData(), size_t(text.size()), &read))
        unread = QString::fromStdString(read.error);
    else if (read.glyphs.size() != size_t(glyphs) || read.kernPairs != size_t(std::max(0, n)))
        unread = tr("it reads back as %1 glyphs and %2 kerning pairs of %3 and %4")
                     .arg(read.glyphs.size())
                     .arg(read.kernPairs)
                     .arg(glyphs)
                     .arg(std::max(0, n));
    else
        for (int i = 0; i < glyphs && unread.isEmpty(); ++i)
            if (read.glyphs[size_t(i)] != names.names[size_t(i)])
                unread = tr("glyph %1 reads back as \"%2\"").arg(i).arg(QString::fromStdString(read.glyphs[size_t(i)]));
    if (!unread.isEmpty())
        return tr("\"%1\" is not written: its text does not read back as an AFM file: %2").arg(path, unread);
    // The names replaced, each glyph named (the first ones one by one); the
    // glyphs of a repeated name in one warning.
    const size_t shown = std::min<size_t>(names.unwritable.size(), 20);
    for (size_t k = 0; k < shown; ++k) {
        const uint32_t g = names.unwritable[k];
        QZYNApplication::uWarning(tr("[WARNING] Export AFM: glyph %1 is named \"%2\", which no AFM file can hold; "
                                     "\"%3\" names it as \"%4\".")
                                      .arg(g)
                                      .arg(QString::fromStdString(glyphNameShown(ownNames[g])), path,
                                           QString::fromStdString(names.names[g])),
                                  true);
    }
    if (names.unwritable.size() > shown)
        QZYNApplication::uWarning(tr("[WARNING] Export AFM: %1 more glyph names that no AFM file can hold are "
                                     "replaced by \"glyph\" and the glyph index in \"%2\".")
                                      .arg(names.unwritable.size() - shown)
                                      .arg(path),
                                  true);
    if (!names.repeated.empty())
        QZYNApplication::uWarning(tr("[WARNING] Export AFM: %1 glyphs are named as a glyph before them; \"%2\" "
                                     "names them by generated names (the first glyph of a name keeps it): glyph %3.")
                                      .arg(names.repeated.size())
                                      .arg(path, QString::fromStdString(
                                                     glyphNameChanges(names.repeated, ownNames.data(), names))),
                                  true);
    if (!changedKeys.isEmpty())
        QZYNApplication::uWarning(tr("[WARNING] Export AFM: characters an AFM file cannot hold (outside printable "
                                     "ASCII) are written as \"?\" in \"%1\": %2.")
                                      .arg(path, changedKeys.join(QStringLiteral(", "))),
                                  true);
    QZYNSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return withReason(tr("no write access to file \"%1\"").arg(path), file.reason());
    if (file.write(text) != text.size() || !file.commit())
        return withReason(tr("error writing file \"%1\"").arg(path), file.reason());
    return QString();
}

// ---------------------------------------------------------------- integer maxima

void ZEROzez::updateINumMax(QZYNffXNode &destination, QZYNffXNode &source, const char *path)
{
    QZYNffNode *from = source.validate();
    QZYNffNode *to = destination.validate();
    if (!from || !to || !path)
        return;
    bool okFrom = false, okTo = false;
    const int value = from->findINumber(path, &okFrom, 3);
    const int current = to->findINumber(path, &okTo, 3);
    if (okFrom && okTo && value > current)
        to->changeINumber(path, value, true);
}

// ---------------------------------------------------------------- files written beside their target

namespace {

// The reason of a failed write (the system's words) after its text.
QString reasonOf(const LIB_Save_Target &w)
{
    return QString::fromLocal8Bit(w.Reason().c_str());
}

struct StoreGo
{
    UGL *p = nullptr;
    ~StoreGo() { uglFree(&p); }
};

} // namespace

// ---------------------------------------------------------------- outline font file

namespace {
// While it lives, the library's texts name the user's file where they would
// name the private file written beside it (which is renamed or removed
// before the user reads them); every text goes on to the sink it replaced.
class NameUserFile
{
public:
    NameUserFile(std::string privatePath, std::string userPath)
        : m_private(std::move(privatePath)), m_user(std::move(userPath))
    {
        m_old = ttSetMessageSink({pass, this});
    }
    ~NameUserFile() { ttSetMessageSink(m_old); }
    NameUserFile(const NameUserFile &) = delete;
    NameUserFile &operator=(const NameUserFile &) = delete;

private:
    static void pass(void *ctx, int16_t status, uint32_t offset, const char *text)
    {
        NameUserFile *n = static_cast<NameUserFile *>(ctx);
        std::string t = text ? text : "";
        if (!n->m_private.empty())
            for (size_t at = t.find(n->m_private); at != std::string::npos;
                 at = t.find(n->m_private, at + n->m_user.size()))
                t.replace(at, n->m_private.size(), n->m_user);
        // A whole-file write that failed: its reason for the result.
        static const char kNotWritten[] = "\" not written: ";
        const size_t at = t.find(kNotWritten);
        if (status == kTTErrorText && at != std::string::npos && n->m_reason.empty()) {
            n->m_reason = t.substr(at + sizeof kNotWritten - 1);
            while (!n->m_reason.empty() && n->m_reason.back() == '\n')
                n->m_reason.pop_back();
        }
        const TTMessageSink mine = ttSetMessageSink(n->m_old);
        ttMessageAt(status, offset, t.c_str());
        ttSetMessageSink(mine);
    }

public:
    // The system's reason of the first whole-file write that failed, as
    // the library said it; empty while none did.
    QString reason() const { return QString::fromLocal8Bit(m_reason.c_str()); }

private:
    std::string m_private, m_user, m_reason;
    TTMessageSink m_old;
};
} // namespace

QString ZEROzez::ExportFont(QZYNffXNode &handle, unsigned font, const QString &path)
{
    QZYNffNode *node = handle.validate();
    QZYNffOTFMainNode *main = node ? QZYNffOTF::OTFMainNode(node, font) : nullptr;
    if (!main)
        return QObject::tr("missing OTF main node");
    UGL *from = main->glyphlist();
    if (!from && (main->typeflags() & 8) && !(main->typeflags() & 0x80000000))
        return QObject::tr("the font's outlines are CFF2 outlines, which no outline font file is written from: \"%1\" "
                           "is not written")
            .arg(path);
    if (!from)
        return QObject::tr("missing source glyph list");
    // Without the folder (no write access) the path names a folder that
    // does not exist, so the store fails with its own status.
    LIB_Save_Folder beside(QFile::encodeName(path).toStdString());
    beside.Open();
    QString error;
    int32_t saved = 0, written = 0;
    uint32_t glyphs = 0;
    {
        StoreGo to;
        const QByteArray file = QByteArray::fromStdString(beside.Path());
        // The store's texts name the user's file, not the one beside it.
        const NameUserFile naming(beside.Path(), QFile::encodeName(path).toStdString());
        // A container kind writes its new file at once: a failed write
        // (a full disk) leaves its reason in errno, the folder's own
        // failure (no private folder) in the folder.
        errno = 0;
        if (const int32_t st = uglRwsFontOpen(file.constData(), RWBS_OPEN_WRITENEW, &to.p)) {
            const int openErrno = errno;
            QString reason = reasonOf(beside);
            if (reason.isEmpty())
                reason = naming.reason();
            if (reason.isEmpty() && openErrno)
                reason = QString::fromLocal8Bit(std::strerror(openErrno));
            return withReason(QObject::tr("the outline font file \"%1\" cannot be made, error code %2")
                                  .arg(path, storeStatus(st)),
                              reason);
        }
        rws_data *rws = uglRwsFont(to.p);
        int32_t kh = rws_format_zq(rws) || rws_format_zz(rws) ? 15000 : uglTargetBodysize(from);
        int32_t vh = 2 * kh / 3, mh = kh / 2, abst = kh / 4, zab = kh;
        rws_font_header(rws, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &vh, &kh, &mh,
                        &abst, &zab, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr);
        const uint32_t n = uglNumberOfGlyphEntries(from);
        glyphs = n;
        if (n > 0) {
            uint8_t *entries = nullptr;
            uint32_t entriesLength = 0;
            if (uglEntriesToBlock(from, 0, int32_t(n) - 1, &entries, &entriesLength))
                error = QObject::tr("not enough memory for the glyph entries");
            const uint32_t type = uglTargetFontType(from);
            if (!error.isEmpty()) {
            } else if (type == UGL_FONT_GLYF) {
                uint8_t *glyf = nullptr, *loca = nullptr;
                uint32_t glyfLength = 0, locaLength = 0;
                int16_t locaFormat = 1;
                uint16_t upem = 0;
                if (const int32_t st =
                        uglIntExtGlyfData(from, 45, &glyf, &glyfLength, &loca, &locaLength, &locaFormat, &upem))
                    error = QObject::tr("the font's glyphs cannot be read for \"%1\", error code %2")
                                .arg(path, storeStatus(st));
                else if (const int32_t st = uglInsertGlyfData(to.p, 0, glyf, glyfLength, loca, locaLength, 1, upem,
                                                              entries, entriesLength))
                    error = QObject::tr("the glyphs cannot be put into \"%1\", error code %2")
                                .arg(path, storeStatus(st));
                std::free(glyf);
                std::free(loca);
            } else if (type == UGL_FONT_CFF || type == UGL_FONT_CFFCID) {
                // The standalone table begins with a fresh .notdef: a store
                // of 65,535 glyphs would need one more than a CFF holds, so
                // such a store goes in as two tables, each after its own
                // .notdef, in the source's order.
                const uint32_t part = n < 65535 ? n : 32768;
                std::vector<int32_t> list;
                for (uint32_t first = 0; first < n && error.isEmpty(); first += part) {
                    const uint32_t count = std::min(part, n - first);
                    uint8_t *cff = nullptr;
                    uint32_t cffLength = 0;
                    int32_t st = 0;
                    if (count == n) {
                        st = uglIntExtCff(from, 45, &cff, &cffLength);
                    } else {
                        list.resize(count);
                        for (uint32_t i = 0; i < count; ++i)
                            list[i] = int32_t(first + i);
                        st = uglWriteCff(from, count, list.data(), 45, &cff, &cffLength);
                    }
                    if (st)
                        error = QObject::tr("the font's glyphs cannot be read for \"%1\", error code %2")
                                    .arg(path, storeStatus(st));
                    else if ((st = uglInsertCff(to.p, int32_t(first), cff, cffLength,
                                                entries + size_t(first) * UGL_ENTRY_BLOCK_SIZE,
                                                count * UGL_ENTRY_BLOCK_SIZE)))
                        error = QObject::tr("the glyphs cannot be put into \"%1\", error code %2")
                                    .arg(path, storeStatus(st));
                    std::free(cff);
                }
            } else {
                error = QObject::tr("the font's kind of glyphs (%1) cannot be written into \"%2\"").arg(type).arg(path);
            }
            std::free(entries);
        }
        uglInamesAssignByIndex(to.p);
        if (error.isEmpty()) {
            errno = 0;
            saved = uglRwsFontSave(to.p, nullptr);
            const int saveErrno = errno;
            written = saved == 17 ? rws_number_of_characters(rws) : 0;
            if (saved && saved != 17) {
                QString reason = naming.reason();
                if (reason.isEmpty() && saveErrno)
                    reason = QString::fromLocal8Bit(std::strerror(saveErrno));
                error = withReason(QObject::tr("the outline font file \"%1\" cannot be written, error code %2")
                                       .arg(path, storeStatus(saved)),
                                   reason);
            }
        }
        uglInamesReset();
    }
    if (!error.isEmpty())
        return error;
    if (saved != 17)
        return beside.Commit() ? QString()
                               : withReason(QObject::tr("error writing file \"%1\"").arg(path), reasonOf(beside));
    // The file filled up (status 17) before every glyph was in: saved, but
    // not the whole font. It never replaces the target; what it holds is
    // kept beside it, unless no glyph went in.
    const QString full =
        QObject::tr("the file is full after %1 of %2 glyphs (error code 17), \"%3\" is unchanged")
            .arg(written)
            .arg(glyphs)
            .arg(path);
    std::string kept;
    if (written <= 0)
        return QObject::tr("%1; nothing was kept").arg(full);
    if (!beside.Keep_Partial(kept))
        return QObject::tr("%1; the glyphs written could not be kept: %2")
            .arg(full, QString::fromLocal8Bit(beside.Reason().c_str()));
    return QObject::tr("%1; the %2 glyphs written are in \"%3\"")
        .arg(full)
        .arg(written)
        .arg(QFile::decodeName(QByteArray::fromStdString(kept)));
}

// ---------------------------------------------------------------- ZFM and character layout

QString ZEROzez::ExportZfm(QZYNffXNode &handle, unsigned font, const QString &path)
{
    QZYNffNode *node = handle.validate();
    QZYNffOTFMainNode *main = node ? QZYNffOTF::OTFMainNode(node, font) : nullptr;
    if (!main)
        return QObject::tr("missing OTF main node");
    // Without the folder the path names a folder that does not exist, so
    // the writer fails with its own status.
    LIB_Save_Folder beside(QFile::encodeName(path).toStdString());
    beside.Open();
    const QByteArray fontPath = handle.owner() ? QFile::encodeName(handle.owner()->filePath()) : QByteArray();
    const QByteArray out = QByteArray::fromStdString(beside.Path());
    int16_t status = 0;
    QString written;
    {
        const NameUserFile naming(beside.Path(), QFile::encodeName(path).toStdString());
        ttf2zfm(QZYNffOTF::isOTFCFF(main, 0) ? 1 : 0, fontPath.constData(), main->fontData(), out.constData(),
                &status);
        written = naming.reason();
    }
    if (status)
        return withReason(QObject::tr("the font metadata file \"%1\" cannot be written, error code %2")
                              .arg(path, status == 1 ? QZYN::statusText(status, "the file cannot be made")
                                                     : QZYN::ttStatus(status)),
                          reasonOf(beside).isEmpty() ? written : reasonOf(beside));
    if (!beside.Commit())
        return withReason(QObject::tr("error writing file \"%1\"").arg(path), reasonOf(beside));
    // The heights ZFM measures come from 'glyf' or 'CFF ' outlines.
    if ((main->typeflags() & 8) && !(main->typeflags() & 0x80000000))
        QZYNApplication::uWarning(QObject::tr("[WARNING] Export ZFM: the font's outlines are CFF2 outlines, which "
                                              "\"%1\" measures no character heights of: they are written as 10000.")
                                      .arg(path),
                                  true);
    return QString();
}

namespace {

// Whether a character layout table holds the glyph name as its cell: no
// ";" (the cells' separator), no line break or other control character, no
// blank at either end (the reader trims its cells), no "Endtable" (the
// table's end, wherever a line holds it).
bool chaNameHolds(const char *n)
{
    const size_t len = std::strlen(n);
    if (len && (n[0] == ' ' || n[len - 1] == ' '))
        return false;
    for (const char *p = n; *p; ++p)
        if (*p == ';' || uint8_t(*p) < 0x20 || *p == 0x7F)
            return false;
    return !std::strstr(n, "Endtable");
}

// One row of a character layout table as written.
struct ChaRow
{
    int32_t glyph, number, code, cid; // -1 for a field left empty
    QByteArray name;
};

// A character layout file read back through the table reader: empty when
// it gives the rows written, else what differs.
QString chaReadBack(const QString &file, bool withUni, bool withCid, const std::vector<ChaRow> &rows)
{
    CHALIST t;
    chainit(&t);
    struct TableGo
    {
        CHALIST &t;
        ~TableGo() { chaclose(&t); }
    } tableGo{t};
    const int16_t st = chaopen(QFile::encodeName(file).constData(), &t);
    if (st != 0)
        return ZEROzez::tr("the table reader refuses it (status %1)").arg(st);
    if (chalines(t) != int32_t(rows.size()))
        return ZEROzez::tr("it reads back as %1 rows instead of %2").arg(chalines(t)).arg(rows.size());
    const auto *glyphs = static_cast<const int32_t *>(chapointer(t, CHA_GlyInd));
    const auto *numbers = static_cast<const int32_t *>(chapointer(t, chakeyid(t, "ZYNNum")));
    const auto *codes = withUni ? static_cast<const int32_t *>(chapointer(t, CHA_UNINum)) : nullptr;
    const auto *cids = withCid ? static_cast<const int32_t *>(chapointer(t, CHA_CID)) : nullptr;
    const auto *names = static_cast<char *const *>(chapointer(t, CHA_PSName));
    if (!glyphs || !numbers || !names || (withUni && !codes) || (withCid && !cids))
        return ZEROzez::tr("it reads back without its columns");
    for (size_t r = 0; r < rows.size(); ++r) {
        const ChaRow &w = rows[r];
        if (glyphs[r] != w.glyph || numbers[r] != w.number || (codes && codes[r] != w.code) ||
            (cids && cids[r] != w.cid) || QByteArray(names[r] ? names[r] : "") != w.name)
            return ZEROzez::tr("row %1 (glyph %2) reads back otherwise").arg(r + 1).arg(w.glyph);
    }
    return QString();
}

} // namespace

QString ZEROzez::ExportCha(QZYNffXNode &handle, unsigned font, const QString &path)
{
    const QuietTraces quiet;
    QZYNffFont *fi = fontInterface(handle);
    if (!fi)
        return QObject::tr("missing font interface");
    // A face the file does not hold is no empty table.
    const QString beyond = faceBeyondTheFile(fi, font);
    if (!beyond.isEmpty())
        return beyond;
    const int n = fi->numGlyphs(font);
    EncodingList uni, cid;
    const int uniIndex = fi->encodingUnicodeIndex(font);
    const bool withUni = uniIndex != -1 && fi->loadEncoding(font, unsigned(uniIndex), uni.list);
    if (withUni)
        uclSort(&uni.list, 3);
    const int cidIndex = fi->encodingCidIndex(font);
    const bool withCid = cidIndex != -1 && fi->loadEncoding(font, unsigned(cidIndex), cid.list);
    if (withCid)
        uclSort(&cid.list, 3);
    // The glyphs' names as the table holds them (a name it cannot hold
    // written as a generated one, with a warning).
    std::vector<QByteArray> own(static_cast<size_t>(std::max(0, n)));
    std::vector<const char *> ownNames(own.size());
    for (int i = 0; i < n; ++i) {
        own[size_t(i)] = fi->gid2name(fi->index2zyngid(ZYNGlyphIndex(unsigned(i)), font), font).toLocal8Bit();
        ownNames[size_t(i)] = own[size_t(i)].constData();
    }
    const GlyphNameSubstitutes names = glyphNameSubstitutes(ownNames.data(), uint32_t(own.size()), chaNameHolds, false);
    QZYNSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return withReason(QObject::tr("no write access to file \"%1\"").arg(path), file.reason());
    QByteArray text = "Version 002.000\nStarttable\n";
    text += fi->chaGidKey();
    text += ";ZYNNum";
    if (withUni)
        text += ";UNINum";
    if (withCid)
        text += ";CID";
    text += ";PSName\n";
    std::vector<ChaRow> rows;
    rows.reserve(own.size());
    const UCLSize uniCount = withUni ? uclNumEntries(&uni.list) : 0;
    for (int i = 0; i < n; ++i) {
        if ((i & 1023) == 0 && exportPoll(double(i) / n)) {
            file.cancelWriting();
            return QObject::tr("canceled by the user");
        }
        const ZYNGid g = fi->index2zyngid(ZYNGlyphIndex(unsigned(i)), font);
        if (uclGidNumber(&g) == UCLNumber(-1))
            continue;
        UCLSize u = withUni ? uclFindGidB(&uni.list, &g, 0) : UCL_NOT_FOUND;
        UCLSize c = withCid ? uclFindGidB(&cid.list, &g, 0) : UCL_NOT_FOUND;
        const QByteArray name = QByteArray::fromStdString(names.names[size_t(i)]);
        const QByteArray head = QByteArray::number(i) + ";" + QByteArray::number(i == 0 ? n : i) + ";";
        do {
            ChaRow row{i, i == 0 ? n : i, -1, -1, name};
            text += head;
            if (withUni) {
                if (u != UCL_NOT_FOUND) {
                    const UCLCode *code = uclIndexCode(&uni.list, u);
                    const qulonglong value = code ? uclCodeNumber(code) : 0;
                    QByteArray hex = QByteArray::number(value, 16);
                    if (hex.size() < 4)
                        hex = QByteArray(4 - hex.size(), '0') + hex;
                    text += "x" + hex;
                    row.code = int32_t(value);
                    ++u;
                    const UCLGid *next = u < uniCount ? uclIndexGid(&uni.list, u) : nullptr;
                    if (!next || uclGidCompare(next, &g) != 0)
                        u = UCL_NOT_FOUND;
                }
                text += ";";
            }
            if (withCid) {
                if (c != UCL_NOT_FOUND) {
                    const UCLCode *code = uclIndexCode(&cid.list, c);
                    row.cid = int32_t(code ? uclCodeNumber(code) : 0);
                    text += QByteArray::number(row.cid);
                    if (u == UCL_NOT_FOUND)
                        c = UCL_NOT_FOUND;
                }
                text += ";";
            }
            text += name + "\n";
            rows.push_back(row);
        } while (u != UCL_NOT_FOUND || c != UCL_NOT_FOUND);
    }
    text += "Endtable\n";
    if (file.write(text) != text.size())
        return withReason(QObject::tr("error writing file \"%1\"").arg(path), file.reason());
    const QString pending = file.pendingFileName();
    if (pending.isEmpty())
        return withReason(QObject::tr("error writing file \"%1\"").arg(path), file.reason());
    const QString readBack = chaReadBack(pending, withUni, withCid, rows);
    if (!readBack.isEmpty()) {
        file.cancelWriting();
        return QObject::tr("\"%1\" is not written: %2").arg(path, readBack);
    }
    if (!file.commit())
        return withReason(QObject::tr("error writing file \"%1\"").arg(path), file.reason());
    if (names.changed())
        QZYNApplication::uWarning(QObject::tr("[WARNING] Export CHA: %1 glyph names a character layout table cannot "
                                              "hold are written as generated names in \"%2\": glyph %3.")
                                      .arg(names.unwritable.size())
                                      .arg(path, QString::fromStdString(
                                                     glyphNameChanges(names.unwritable, ownNames.data(), names))),
                                  true);
    return QString();
}

// ---------------------------------------------------------------- feature files

void ZEROzez::getExportLayoutTables(const QZYNffXNode &handle, unsigned font, int mask, SfntBaseTable **base,
                                    SfntGdefTable **gdef, SfntLayoutTable **gpos, SfntLayoutTable **gsub,
                                    SfntNamingTab **name)
{
    const QZYNffXNode main = QZYNffOTF::OTFMainXNode(handle, font);
    auto child = [&](const char *tag) -> QZYNffNode * {
        QZYNffXNode h(main);
        h.moveIP(QZYNff::NoIndex, tag);
        return h.validate();
    };
    auto built = [](auto *n) -> void * {
        if (!n->childrenBuilt())
            n->updateChildNodes();
        return n->intern();
    };
    if ((mask & LayoutBASE) && base) {
        auto *n = qobject_cast<QZYNffBASENode *>(child("BASE"));
        *base = n ? n->getSfntBaseTable() : nullptr;
    }
    if ((mask & LayoutGDEF) && gdef) {
        auto *n = qobject_cast<QZYNffGDEFNode *>(child("GDEF"));
        *gdef = n ? n->getSfntGdefTable() : nullptr;
    }
    if ((mask & LayoutGPOS) && gpos) {
        auto *n = qobject_cast<QZYNffLayoutTableNode *>(child("GPOS"));
        *gpos = n ? static_cast<SfntLayoutTable *>(built(n)) : nullptr;
    }
    if ((mask & LayoutGSUB) && gsub) {
        auto *n = qobject_cast<QZYNffLayoutTableNode *>(child("GSUB"));
        *gsub = n ? static_cast<SfntLayoutTable *>(built(n)) : nullptr;
    }
    if ((mask & LayoutName) && name) {
        auto *n = qobject_cast<QZYNffNamingNode *>(child("name"));
        *name = n ? static_cast<SfntNamingTab *>(built(n)) : nullptr;
    }
}

namespace {

// While it lives, counts what the writers leave out of the feature file,
// by kind (feaOmitted), and their warnings of rules and class members left
// out for glyph ids beyond the font's glyph list (data a table holds only
// when damaged); every text goes on to the sink it replaced.
class OmissionWatch
{
public:
    OmissionWatch()
        : m_watch([this](int16_t status, uint32_t offset, const char *text) {
              if (text && std::strncmp(text, "[WARNING] ", 10) == 0) {
                  ++warnings;
                  if (std::strstr(text, "outside the glyph list"))
                      ++count;
              }
              const int kind = feaOmissionOf(status);
              if (kind >= 0 && offset != kTTNoOffset)
                  omitted[kind] += offset;
              return true;
          })
    {
    }
    int count = 0;    // the warnings of glyphs beyond the glyph list
    int warnings = 0; // every warning
    uint64_t omitted[FEA_OMISSION_KINDS] = {};

private:
    MessageWatch m_watch;
};

// What the watch counted, as "3815 rules, 2 subtables" (empty for nothing).
QString omissionsText(const OmissionWatch &w)
{
    QStringList parts;
    for (int k = 0; k < FEA_OMISSION_KINDS; ++k)
        if (w.omitted[k])
            parts << QStringLiteral("%1 %2").arg(w.omitted[k]).arg(QString::fromLatin1(
                         feaOmissionWords(FeaOmission(k), uint32_t(std::min<uint64_t>(w.omitted[k], 2)))));
    return parts.join(QStringLiteral(", "));
}

// A feature file's text read back as the import reads it (the font's
// glyph-name list of the import, the statement parser and the glyph and
// class lookups of the reductions, feaCheckText), and what its statements
// register resolved (feaTextLayout): fault empty
// when every statement parses, every glyph it names is the font's and no
// lookup is named before its block or calls itself, else the first fault.
// With compare, differences are what the text registers otherwise than
// the font's GSUB and GPOS (either null: not exported) would have it
// (feaLayoutDifferences; explained as it takes it).
struct FeatureReadBack
{
    QString fault;
    std::vector<std::string> differences;
};

FeatureReadBack featureReadBack(QZYNffOTFMainNode *main, const QString &path, const QByteArray &text,
                                bool compare = false, const SfntLayoutTable *gsub = nullptr,
                                const SfntLayoutTable *gpos = nullptr, const bool *explained = nullptr,
                                const std::vector<std::string> *own = nullptr,
                                const GlyphNameSubstitutes *written = nullptr)
{
    FeatureReadBack r;
    // A file of comments alone (a font without layout tables) holds nothing
    // to read back.
    if (!feaTextHoldsStatement(text.constData(), size_t(text.size())))
        return r;
    N2GList list;
    if (main->n2gList(&list, own, written) != 0) {
        r.fault = QObject::tr("not enough memory for the glyph-name list");
        return r;
    }
    FeaFilterOut out;
    FeaTextLayout layout;
    const int st = feaCheckText(QFile::encodeName(path).constData(), text.constData(), size_t(text.size()), &list,
                                &out, [&](const PedStmtList &psl, const SITable *psi) { layout = feaTextLayout(psl, psi); });
    if (st != 0) {
        const std::vector<std::string> lines = feaErrorLines(out.error);
        r.fault = lines.empty() ? QObject::tr("the statement parser refuses it")
                                : QString::fromStdString(lines.front()) +
                                      (lines.size() > 1 ? QObject::tr(" (and %1 more)").arg(lines.size() - 1) : QString());
        return r;
    }
    if (out.unknownGlyphs) {
        QString first;
        for (const std::string &n : out.notes)
            if (n.compare(0, 6, "Glyph ") == 0) {
                first = QString::fromStdString(n);
                break;
            }
        r.fault = QObject::tr("%1 of the glyphs it names are not the font's (the first: %2)").arg(out.unknownGlyphs).arg(first);
        return r;
    }
    if (!layout.refusals.empty()) {
        r.fault = QString::fromStdString(layout.refusals.front()) +
                  (layout.refusals.size() > 1 ? QObject::tr(" (and %1 more)").arg(layout.refusals.size() - 1) : QString());
        return r;
    }
    if (compare) {
        const bool none[2] = {false, false};
        r.differences = feaLayoutDifferences(layout, gsub, gpos, explained ? explained : none);
    }
    return r;
}

// The gathering records of one layout table for the writer.
struct LayoutDetails
{
    LANGUAGE_SYSTEM_TABLE langsys = {0, nullptr};
    LookupDetails *lookups = nullptr;
    FeatureDetails *features = nullptr;
    ~LayoutDetails()
    {
        FreeLookupDetails(&lookups);
        freeFeatureDetails(&features);
        free_plansys_table(&langsys);
    }
    // False without memory.
    bool fill(const SfntLayoutTable *table, int32_t kind)
    {
        lookups = static_cast<LookupDetails *>(zynmalloc(sizeof(LookupDetails)));
        features = static_cast<FeatureDetails *>(zynmalloc(sizeof(FeatureDetails)));
        if (!lookups || !features)
            return false;
        lookups->gsub_or_gpos = kind;
        features->gsub_or_gpos = kind;
        fill_language_system_table(&langsys, &table->ScriLisTab);
        FillDetails(&table->FeatLisTab, &table->LookLisTab, &table->ScriLisTab, lookups);
        FillScriptDetails(features, &table->ScriLisTab, &table->FeatLisTab, &langsys, 4, nullptr);
        return true;
    }
};

} // namespace

QString ZEROzez::ExportFeatures(QZYNffXNode &main, SfntBaseTable *base, SfntGdefTable *gdef, SfntLayoutTable *gpos,
                                SfntLayoutTable *gsub, SfntNamingTab *name, const QString &path, int mask)
{
    const QuietTraces quiet;
    QZYNffNode *node = main.validate();
    QZYNffOTFMainNode *fontNode = node ? QZYNffOTF::OTFMainNode(node, 0) : nullptr;
    if (!fontNode)
        return QObject::tr("missing OTF main node");
    // The tables of the mask that the font has but that did not convert,
    // with the note of their failed read, and those that converted from
    // bytes whose damage the reader stepped over (what it left out is not in
    // the model, so not in the file either).
    struct Unread
    {
        QString table, note;
        bool damaged;
    };
    std::vector<Unread> unread;
    const struct
    {
        const char *tag;
        int bit;
        const void *given;
    } tables[] = {{"GPOS", LayoutGPOS, gpos}, {"GSUB", LayoutGSUB, gsub}, {"GDEF", LayoutGDEF, gdef},
                  {"BASE", LayoutBASE, base}, {"name", LayoutName, name}};
    for (const auto &t : tables) {
        auto *n = fontNode->getChildNode<QZYNffOTFTabNode>(t.tag);
        if (!(mask & t.bit) || !n)
            continue;
        if (!t.given && !n->intern() && n->loadStatus() != 0) {
            QString note = n->readFailure();
            if (note.startsWith(QLatin1String("[NOTE] ")))
                note.remove(0, 7);
            if (note.endsWith('.'))
                note.chop(1);
            unread.push_back({QString::fromLatin1(t.tag), note, false});
        } else if (t.given && !n->isModified() && !n->readDamage().isEmpty()) {
            unread.push_back({QString::fromLatin1(t.tag), n->readDamage(), true});
        }
    }
    const QZYNApplication *app = QZYNApplication::instance();
    QByteArray fontFile = main.owner() ? QFileInfo(main.owner()->filePath()).fileName().toLocal8Bit() : QByteArray();
    QByteArray creator = (app ? app->fullName() : QCoreApplication::applicationName()).toLocal8Bit();
    QByteArray psname = fontNode->fontName(QZYNffFont::PostScriptName).toLocal8Bit();
    QByteArray version = fontNode->fontName(QZYNffFont::VersionName).toLocal8Bit();
    QByteArray copyright = fontNode->fontName(QZYNffFont::CopyrightName).toLocal8Bit();
    int32_t count = 0;
    char **names = fontNode->allocCStringNameList(count, true);
    struct NamesGo
    {
        char **&n;
        int32_t &c;
        ~NamesGo() { QZYNffOTFMainNode::freeCStringNameList(n, c); }
    } namesGo{names, count};
    if (!names)
        return QObject::tr("not enough memory for c-string glyph name list");
    // A name the feature file syntax cannot hold is written as a generated
    // one (each named in a warning), not left out with its glyph.
    // The font's names and those written, for the read-back's list too.
    const std::vector<std::string> ownNames(names, names + count);
    GlyphNameSubstitutes writtenNames;
    feaReplaceUnwritableNames(names, count, &writtenNames);
    LIB_Save_File out(QFile::encodeName(path).toStdString());
    FILE *file = out.Open() ? out.File() : nullptr;
    if (!file)
        return withReason(QObject::tr("failed to open file \"%1\" for writing").arg(path), reasonOf(out));
    // The blocks are written into memory first: the head comment then names
    // the tables whose rules named glyphs beyond the glyph list, which only
    // the writing finds.
    struct Body
    {
        char *text = nullptr;
        size_t length = 0;
        FILE *fp = nullptr;
        ~Body()
        {
            if (fp)
                std::fclose(fp);
            std::free(text);
        }
    } body;
    body.fp = open_memstream(&body.text, &body.length);
    FILE *fp = body.fp;
    if (!fp)
        return QObject::tr("not enough memory for the feature file");
    // What the writers leave out, from the gathering of the details on.
    OmissionWatch outside;
    LayoutDetails posDetails, subDetails;
    if ((gpos && !posDetails.fill(gpos, 2)) || (gsub && !subDetails.fill(gsub, 1)))
        return QObject::tr("not enough memory for the feature details");
    const char *const *psnames = names;
    QString missing;
    // The comments at the file's head on what it lacks.
    QByteArray notes;
    // Glyphs the font names not itself (a 'post' of format 3): named as
    // fontTools names them, each listed with its name.
    QByteArray unnamed;
    int unnamedCount = 0;
    for (int32_t g = 0; g < count; ++g)
        if (!fontNode->hasOwnGlyphName(unsigned(g))) {
            unnamed += (unnamedCount++ % 6 ? " " : "\n#  ") + QByteArray::number(g) + " " + QByteArray(names[g]);
        }
    if (unnamedCount)
        notes += "# " + QByteArray::number(unnamedCount) +
                 " glyphs have no name in the font: they are named as fontTools names them, by the lowest Unicode "
                 "value a\n# 'cmap' subtable gives each (its Adobe Glyph List name, uniXXXX or uXXXXX, with .altN for "
                 "a further\n# glyph of that name), glyphNNNNN (the glyph id) without one; glyph by glyph:" +
                 unnamed + "\n";
    for (const Unread &u : unread) {
        // The file's own words stay English (the note is the log's).
        const QByteArray head =
            (u.damaged ? QStringLiteral("# The '%1' table is damaged (%2): what its reader left out is not in this "
                                        "file.\n")
                       : u.table.startsWith(QLatin1Char('G'))
                           ? QStringLiteral("# The '%1' table could not be read (%2): its lookups and features are "
                                            "not in this file.\n")
                           : QStringLiteral("# The '%1' table could not be read (%2): its records are not in this "
                                            "file.\n"))
                .arg(u.table, u.note)
                .toUtf8();
        notes += head;
        if (u.damaged) {
            QZYNApplication::uWarning(QObject::tr("[WARNING] Export features: the '%1' table is damaged (%2); the "
                                                  "feature file \"%3\" holds what could be read of it.")
                                          .arg(u.table, u.note, path),
                                      true);
            missing += (missing.isEmpty() ? QString() : QStringLiteral("; ")) +
                       QObject::tr("the '%1' table is damaged (%2)").arg(u.table, u.note);
        } else {
            QZYNApplication::uWarning(QObject::tr("[WARNING] Export features: the '%1' table could not be read (%2); "
                                                  "the feature file \"%3\" holds the other tables only.")
                                          .arg(u.table, u.note, path),
                                      true);
            missing += (missing.isEmpty() ? QString() : QStringLiteral("; ")) +
                       QObject::tr("the '%1' table could not be read (%2)").arg(u.table, u.note);
        }
    }
    // Variation data, which no feature file holds: device tables of
    // variation indexes (the records' default values are written) and
    // feature variations. Said in the file's head and in a warning; the
    // export goes on.
    {
        const uint32_t devices = ttLayoutVariationDevices(gpos, nullptr) + ttGdefVariationDevices(gdef);
        if (devices) {
            std::fprintf(file,
                         "# %u device tables of variation indexes are not in this file: their values are the "
                         "default instance's.\n",
                         devices);
            QZYNApplication::uWarning(QObject::tr("[WARNING] Export features: %1 device tables of variation indexes "
                                                  "(the font's variation deltas) are left out of the feature file "
                                                  "\"%2\"; its values are those of the default instance.")
                                          .arg(devices)
                                          .arg(path),
                                      true);
            missing += (missing.isEmpty() ? QString() : QStringLiteral("; ")) +
                       (devices == 1 ? QObject::tr("1 device table of variation indexes written at its default value")
                                     : QObject::tr("%1 device tables of variation indexes written at their default "
                                                   "values")
                                           .arg(devices));
        }
        for (const auto &t : {std::make_pair("GSUB", gsub), std::make_pair("GPOS", gpos)}) {
            const uint32_t records = ttLayoutFeatureVariations(t.second);
            if (!records)
                continue;
            std::fprintf(file, "# The feature variations of '%s' (%u records) are not in this file.\n", t.first,
                         records);
            QZYNApplication::uWarning(QObject::tr("[WARNING] Export features: the feature variations of '%1' (%2 "
                                                  "records) are left out of the feature file \"%3\".")
                                          .arg(QString::fromLatin1(t.first))
                                          .arg(records)
                                          .arg(path),
                                      true);
            missing += (missing.isEmpty() ? QString() : QStringLiteral("; ")) +
                       (records == 1 ? QObject::tr("1 feature variation record of '%1' left out")
                                           .arg(QString::fromLatin1(t.first))
                                     : QObject::tr("%1 feature variation records of '%2' left out")
                                           .arg(records)
                                           .arg(QString::fromLatin1(t.first)));
        }
    }
    WriteFeatureFileHeader(fp, posDetails.lookups, posDetails.features, subDetails.lookups, subDetails.features,
                           fontFile.constData(), creator.data(), psname.data(), version.data(), copyright.data());
    // The UI names of features, from the font's name table also when the
    // name block is not written.
    SfntNamingTab *uiNames = name;
    if (!uiNames)
        getExportLayoutTables(main, 0, 16, nullptr, nullptr, nullptr, nullptr, &uiNames);
    if (gpos)
        setFeatureDetailsNames(posDetails.features, &gpos->FeatLisTab, uiNames);
    if (gsub)
        setFeatureDetailsNames(subDetails.features, &gsub->FeatLisTab, uiNames);
    LANGUAGE_SYSTEM_TABLE *merged = feaWriteLanguageSystems(fp, gsub, gsub ? subDetails.features : nullptr, gpos,
                                                            gpos ? posDetails.features : nullptr);
    // The mark attachment classes and mark filtering sets that lookup flags
    // name, from the font's GDEF also when the GDEF block is not written.
    SfntGdefTable *marks = gdef;
    if (!marks)
        getExportLayoutTables(main, 0, 2, nullptr, &marks, nullptr, nullptr, nullptr);
    // The rules and class members each table's block left out for glyphs
    // beyond the glyph list.
    std::map<QString, int> outsideOf;
    // The items each table's blocks left out (of every kind), and their
    // warnings (of rules that match nothing too).
    std::map<QString, uint64_t> omittedIn;
    std::map<QString, int> warnedIn;
    auto omittedSum = [&] {
        uint64_t n = 0;
        for (uint64_t k : outside.omitted)
            n += k;
        return n;
    };
    auto counted = [&](const char *table, const std::function<void()> &write) {
        const int before = outside.count, warnedBefore = outside.warnings;
        const uint64_t omittedBefore = omittedSum();
        write();
        warnedIn[QString::fromLatin1(table)] += outside.warnings - warnedBefore;
        if (outside.count > before)
            outsideOf[QString::fromLatin1(table)] += outside.count - before;
        omittedIn[QString::fromLatin1(table)] += omittedSum() - omittedBefore;
    };
    counted("GDEF", [&] { gdefMarkClasses2fea(marks, fp, count, psnames); });
    setLookupDetailsGdef(posDetails.lookups, marks);
    setLookupDetailsGdef(subDetails.lookups, marks);
    std::vector<uint16_t> featureNameIds;
    for (const FeatureDetails *d : {posDetails.features, subDetails.features})
        for (uint16_t id : feaFeatureNameIds(d))
            featureNameIds.push_back(id);
    // The bytes of an unedited GPOS or GSUB as the font holds them: the
    // writers read from them the context subtables that the table model
    // does not hold.
    auto asRead = [&](const char *tag, const SfntLayoutTable *given) {
        auto *n = fontNode->getChildNode<QZYNffOTFTabNode>(tag);
        SfntDirEntryPtr e = nullptr;
        if (!given || !n || n->intern() != given || n->isModified() || !fontNode->fontData() ||
            !SfntGetTabPtr(fontNode->fontData(), uint32_t(strToInt32(tag)), &e) || !e)
            return std::make_pair(static_cast<const uint8_t *>(nullptr), uint32_t(0));
        return std::make_pair(static_cast<const uint8_t *>(e->ExtTable), e->length);
    };
    const auto posBytes = asRead("GPOS", gpos), subBytes = asRead("GSUB", gsub);
    FeaLayoutTableBytes posRaw(false, posBytes.first, posBytes.second), subRaw(true, subBytes.first, subBytes.second);
    if (gpos)
        counted("GPOS", [&] {
            update_language_system_flag(merged, posDetails.features);
            gpos2fea(gpos, fp, count, psnames, posDetails.lookups, 0);
            dumpFeatureDetails(posDetails.features, &gpos->LookLisTab, psnames, count, fp);
        });
    if (gsub)
        counted("GSUB", [&] {
            update_language_system_flag(merged, subDetails.features);
            gsub2fea(gsub, fp, psnames, count, subDetails.lookups, 0);
            dumpFeatureDetails(subDetails.features, &gsub->LookLisTab, psnames, count, fp);
        });
    if (merged) {
        free_plansys_table(merged);
        std::free(merged);
    }
    if (gdef)
        counted("GDEF", [&] { gdef2fea(gdef, fp, count, psnames); });
    else if (marks && feaTablesNeedGlyphClasses(gsub, gpos))
        // The file without GDEF keeps the glyph classes its lookups rely
        // on: a compiler would infer others from the rules.
        counted("GDEF", [&] { gdefGlyphClasses2fea(marks, fp, count, psnames); });
    if (base)
        counted("BASE", [&] { base2fea(base, fp, count, psnames); });
    if (name)
        name2feaSkipping(name, fp, featureNameIds);
    for (const auto &o : outsideOf) {
        notes += QStringLiteral("# The '%1' table names glyphs beyond the font's glyph list (damaged data): %2 rules "
                                "or class members are not in this file.\n")
                     .arg(o.first)
                     .arg(o.second)
                     .toUtf8();
        missing += (missing.isEmpty() ? QString() : QStringLiteral("; ")) +
                   QObject::tr("%1 rules or class members of the '%2' table name glyphs beyond the font's glyph list "
                               "(damaged data) and are left out")
                       .arg(o.second)
                       .arg(o.first);
    }
    const QString omitted = omissionsText(outside);
    if (!omitted.isEmpty()) {
        notes += QStringLiteral("# Not everything the font holds is in this file: %1 left out (a comment stands where "
                                "each was, a warning names it).\n")
                     .arg(omitted)
                     .toUtf8();
        missing += (missing.isEmpty() ? QString() : QStringLiteral("; ")) +
                   QObject::tr("%1 left out (see the warnings)").arg(omitted);
    }
    std::fclose(body.fp);
    body.fp = nullptr;
    // The file as the import reads it, before it is put in place: a text
    // the import refuses, or whose glyphs it does not find, is not written.
    const QByteArray text = notes + QByteArray::fromRawData(body.text, int(body.length));
    // What the writers left out of a table, or warned of, explains what
    // the file lacks of it.
    auto leftOut = [&](const char *table) {
        const QString t = QString::fromLatin1(table);
        bool damaged = false;
        for (const Unread &u : unread)
            damaged = damaged || u.table == t;
        return omittedIn[t] > 0 || warnedIn[t] > 0 || outsideOf.count(t) > 0 || damaged;
    };
    const bool explained[2] = {leftOut("GSUB"), leftOut("GPOS")};
    const FeatureReadBack readBack = featureReadBack(fontNode, path, text, true, gsub, gpos, explained, &ownNames, &writtenNames);
    if (!readBack.fault.isEmpty()) {
        out.Cancel();
        return QObject::tr("\"%1\" is not written: its text does not read back as a feature file: %2")
            .arg(path, readBack.fault);
    }
    // What the file registers otherwise than the font: named in its head
    // and in the result.
    QByteArray differs;
    if (!readBack.differences.empty()) {
        differs = "# This file registers otherwise than the font (" + QByteArray::number(qulonglong(readBack.differences.size())) +
                  " differences):\n";
        QStringList shown;
        for (const std::string &d : readBack.differences) {
            differs += "#   " + QByteArray::fromStdString(d) + "\n";
            if (shown.size() < 5)
                shown << QString::fromStdString(d);
        }
        QZYNApplication::uWarning(QObject::tr("[WARNING] Export features: the feature file \"%1\" registers otherwise "
                                              "than the font: %2.")
                                      .arg(path, QString::fromStdString([&] {
                                          std::string all;
                                          for (const std::string &d : readBack.differences)
                                              all += (all.empty() ? "" : "; ") + d;
                                          return all;
                                      }())),
                                  true);
        missing += (missing.isEmpty() ? QString() : QStringLiteral("; ")) +
                   QObject::tr("it registers otherwise than the font: %1%2")
                       .arg(shown.join(QStringLiteral("; ")))
                       .arg(readBack.differences.size() > size_t(shown.size())
                                ? QObject::tr(" (and %1 more)").arg(readBack.differences.size() - size_t(shown.size()))
                                : QString());
    }
    const QByteArray written =
        differs.isEmpty() ? text : notes + differs + QByteArray::fromRawData(body.text, int(body.length));
    if (written.size() && std::fwrite(written.constData(), 1, size_t(written.size()), file) != size_t(written.size()))
        out.Fail(errno);
    if (!out.Commit())
        return withReason(QObject::tr("error writing file \"%1\"").arg(path), reasonOf(out));
    if (!missing.isEmpty())
        return QObject::tr("not everything was written: %1").arg(missing);
    return QString();
}

QString ZEROzez::FeatureTextReadBack(QZYNffXNode &handle, unsigned font, const QString &path, const QByteArray &text)
{
    QZYNffOTFMainNode *main = handle.node() ? QZYNffOTF::OTFMainNode(handle.node(), font) : nullptr;
    if (!main)
        return tr("missing OTF main node");
    return featureReadBack(main, path, text).fault;
}

QString ZEROzez::ExportFeatures(QZYNffXNode &handle, unsigned font, const QString &path, int mask)
{
    const QuietTraces quiet;
    if (QZYNffFont *fi = fontInterface(handle)) {
        const QString beyond = faceBeyondTheFile(fi, font);
        if (!beyond.isEmpty())
            return beyond;
    }
    SfntBaseTable *base = nullptr;
    SfntGdefTable *gdef = nullptr;
    SfntLayoutTable *gpos = nullptr, *gsub = nullptr;
    SfntNamingTab *name = nullptr;
    getExportLayoutTables(handle, font, mask == -1 ? AllLayoutTables : mask, &base, &gdef, &gpos, &gsub, &name);
    if (mask == -1 && !OTFFeatureExportDialog::confirmLayoutTables(base, gdef, gpos, gsub, name))
        return QString();
    QZYNffXNode main = QZYNffOTF::OTFMainXNode(handle, font);
    return ExportFeatures(main, base, gdef, gpos, gsub, name, path, mask == -1 ? AllLayoutTables : mask);
}

// ---------------------------------------------------------------- the export command

namespace {

// The progress of the export command on this thread: a dialog naming the
// file being written, with Cancel, shown at once when more than one file is
// written (else after half a second). It is polled before each file and,
// through the glyph store's poll and the character layout's rows, while a
// long file is written, so the windows repaint meanwhile. A file that a
// cancel interrupts is not written (every exporter writes beside its target
// and renames only after success); the files finished before stay whole.
class ExportProgress
{
public:
    explicit ExportProgress(int files)
        : m_files(std::max(1, files)),
          m_progress(QString(), ZEROzez::tr("Cancel"), ZEROzez::tr("Export"), QStringLiteral("ExportProgress"), 1000,
                     files > 1 ? 0 : 500)
    {
        s_current = this;
        uglSetPoll(storePoll, this);
    }
    ~ExportProgress()
    {
        uglSetPoll(nullptr, nullptr);
        s_current = nullptr;
    }
    ExportProgress(const ExportProgress &) = delete;
    ExportProgress &operator=(const ExportProgress &) = delete;

    // Before the file'th file (from 0): its name shown; true once canceled.
    bool begin(int file, const QString &path)
    {
        m_file = file;
        m_progress.setLabel(ZEROzez::tr("Writing file %1 of %2: \"%3\" ...")
                                .arg(file + 1)
                                .arg(m_files)
                                .arg(QFileInfo(path).fileName()));
        return m_progress.step(double(file) / m_files, true);
    }
    bool canceled() const { return m_progress.canceled(); }
    // A poll from inside the file being written, done its share (0 to 1).
    static bool poll(double done)
    {
        ExportProgress *p = s_current;
        return p && p->m_progress.step((p->m_file + std::min(1.0, std::max(0.0, done))) / p->m_files);
    }

private:
    static int storePoll(void *, double done) { return poll(done) ? 1 : 0; }

    int m_files;
    int m_file = 0;
    QZYNPollProgress m_progress;
    static ExportProgress *s_current;
};
ExportProgress *ExportProgress::s_current = nullptr;

bool exportPoll(double done)
{
    return ExportProgress::poll(done);
}

} // namespace

QString ZEROzez::Export(QZYNffXNode &handle, unsigned font)
{
    const QuietTraces quiet;
    SfntBaseTable *base = nullptr;
    SfntGdefTable *gdef = nullptr;
    SfntLayoutTable *gpos = nullptr, *gsub = nullptr;
    SfntNamingTab *name = nullptr;
    getExportLayoutTables(handle, font, AllLayoutTables, &base, &gdef, &gpos, &gsub, &name);
    const bool uvs = hasUvsCmapSubtable(handle, font);
    const QString fontPath = handle.owner() ? handle.owner()->filePath() : QString();
    QString paths[OTFExportDialog::FormatCount];
    if (!OTFExportDialog::confirmExport(fontPath, paths[0], paths[1], paths[2], paths[3], paths[4], paths[5], uvs,
                                        base, gdef, gpos, gsub, name))
        return QString();
    struct Step
    {
        const char *note;
        const char *error;
    };
    static const Step steps[OTFExportDialog::FormatCount] = {
        {QT_TRANSLATE_NOOP("ZEROzez", "[NOTE] Export ZYN++ font file \"%1\"."),
         QT_TRANSLATE_NOOP("ZEROzez", "[ERROR] Export ZYN++ Font failure : %1.")},
        {QT_TRANSLATE_NOOP("ZEROzez", "[NOTE] Export ZYN++ font metadata file \"%1\"."),
         QT_TRANSLATE_NOOP("ZEROzez", "[ERROR] Export ZFM failure : %1.")},
        {QT_TRANSLATE_NOOP("ZEROzez", "[NOTE] Export ZYN++ character layout file \"%1\"."),
         QT_TRANSLATE_NOOP("ZEROzez", "[ERROR] Export CHA failure : %1.")},
        {QT_TRANSLATE_NOOP("ZEROzez", "[NOTE] Export Adobe font metrics file \"%1\"."),
         QT_TRANSLATE_NOOP("ZEROzez", "[ERROR] Export AFM failure : %1.")},
        {QT_TRANSLATE_NOOP("ZEROzez", "[NOTE] Export unicode variation sequence file \"%1\"."),
         QT_TRANSLATE_NOOP("ZEROzez", "[ERROR] Export UVS failure : %1.")},
        {QT_TRANSLATE_NOOP("ZEROzez", "[NOTE] Export feature file \"%1\"."),
         QT_TRANSLATE_NOOP("ZEROzez", "[ERROR] Export features failure : %1.")},
    };
    int files = 0;
    for (const QString &path : paths)
        files += path.isEmpty() ? 0 : 1;
    ExportProgress progress(files);
    QStringList notWritten;
    int file = 0;
    for (int i = 0; i < OTFExportDialog::FormatCount; ++i) {
        const QString &path = paths[i];
        if (path.isEmpty())
            continue;
        if (!notWritten.isEmpty() || progress.begin(file++, path)) {
            notWritten << path;
            continue;
        }
        QZYNApplication::uWarning(tr(steps[i].note).arg(path), true);
        QString error;
        switch (i) {
        case OTFExportDialog::Zyn:
            error = ExportFont(handle, font, path);
            break;
        case OTFExportDialog::Zfm:
            error = ExportZfm(handle, font, path);
            break;
        case OTFExportDialog::Cha:
            error = ExportCha(handle, font, path);
            break;
        case OTFExportDialog::Afm:
            error = ExportAfm(handle, font, path, false);
            break;
        case OTFExportDialog::Uvs:
            error = ExportUvs(handle, font, path);
            break;
        default: {
            QZYNffXNode main = QZYNffOTF::OTFMainXNode(handle, font);
            error = ExportFeatures(main, base, gdef, gpos, gsub, name, path);
            break;
        }
        }
        // A cancel that ended the file's write leaves it unwritten: no
        // failure of its own.
        if (!error.isEmpty() && progress.canceled())
            notWritten << path;
        else if (!error.isEmpty())
            QZYNApplication::uWarning(tr(steps[i].error).arg(error), true);
    }
    if (!notWritten.isEmpty())
        QZYNApplication::uWarning(
            tr("[NOTE] Export canceled by user; not written: \"%1\".").arg(notWritten.join("\", \"")), true);
    return QString();
}

// ------------------------------------------------------------ feature import
//
// The road of a feature file into the font's layout tables:
// 1. ImportFeatures(handle, font, path, mask) refuses a path that is no
//    regular file and asks getImportLayoutTables for the compiled tables.
// 2. getImportLayoutTables makes the import's private folder (QTemporaryDir)
//    and writes the font's glyph-name list into it ("name2gid.txt",
//    QZYNffOTFMainNode::writeN2GFile). It sets the two globals below,
//    g_featureFolder and g_featureFile (featureMessage names the user's file
//    where the compiler's note names its stub), and calls hatchFeatures
//    (otflib.cpp) under a FeatureProgress (a dialog with Cancel).
// 3. hatchFeatures loads the list into the process-wide glyph-name list
//    (name2gid.h; one compilation at a time) and compiles into
//    "features.otf" in the folder. Without the setting
//    "/tool/featurecompiler" its builtIn runs the kit's road in this process
//    (feakit.h: cbFeatures; feaFilterRun of otflibfilter.h parses and
//    reduces the statements, hfeatConvert writes the tables); with the
//    setting, the external compiler runs on the reduced text and a stub font
//    of as many glyphs as the list, and the tables are taken from its font
//    (feaStubFile). 2 is a cancel, any other nonzero a failure.
// 4. Back here, the stub is read (SfntRead) and each table of the mask
//    (LayoutTableBit; in the order BASE, GDEF, GPOS, GSUB, name; a 'name'
//    without records left out) becomes a clipboard of one block "/OTF/<tag>".
// 5. With mask -1 the user chooses among them
//    (OTFFeatureImportDialog::confirmLayoutTables); ImportFeatures(fontNode,
//    tables) then pastes each into the font node ('name' merged into the
//    font's own through MergeNameTableFromClipboard) and fixes up the font.

namespace {

// The progress of the feature compilation on this thread: the built-in
// compiler polls it as it works, the wait for an external compiler at each
// look at the process (QZYNPollProgress: a dialog with Cancel after half a
// second, the windows' events processed meanwhile). One import at a time.
class FeatureProgress
{
public:
    explicit FeatureProgress(const QString &file)
        : m_progress(ZEROzez::tr("Compiling feature file %1 ...").arg(file), ZEROzez::tr("Cancel"),
                     ZEROzez::tr("Feature Import"), QStringLiteral("FeatureImportProgress"), 1000)
    {
        s_current = this;
    }
    ~FeatureProgress() { s_current = nullptr; }
    static int poll(double done) { return s_current && s_current->m_progress.step(done) ? 1 : 0; }

private:
    QZYNPollProgress m_progress;
    static FeatureProgress *s_current;
};
FeatureProgress *FeatureProgress::s_current = nullptr;

// Whether the last compilation was cancelled (one import at a time).
bool g_featureCancelled = false;

} // namespace

namespace {

// Whether a feature file holds a statement (feaTextHoldsStatement), read a
// block at a time up to the first one; a file that cannot be read does (the
// compiler then names its failure).
bool featureFileHoldsStatement(const QString &path)
{
    FILE *f = LIB_Input_Fopen(QFile::encodeName(path).constData(), kPedMaxText, nullptr, "rb");
    if (!f)
        return true;
    std::string tail; // a comment line cut at a block's end goes on
    char block[65536];
    bool found = false;
    for (size_t n; !found && (n = std::fread(block, 1, sizeof block, f)) > 0;) {
        tail.append(block, n);
        found = feaTextHoldsStatement(tail.data(), tail.size());
        const size_t end = tail.find_last_of("\r\n");
        tail.erase(0, end == std::string::npos ? 0 : end + 1);
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return found || failed;
}

} // namespace

QString ZEROzez::ImportFeatures(QZYNffXNode &handle, unsigned font, const QString &path, int mask)
{
    // A folder, FIFO or device, a file the user may not read, is refused
    // with the system's reason before the compiler sees it; a missing file
    // keeps the compiler's own message.
    LIB_Input_Status input;
    const int probe = LIB_Input_Open(QFile::encodeName(path).constData(), kPedMaxText, &input);
    if (probe >= 0)
        ::close(probe);
    else if (input.Error != ENOENT)
        return tr("feature file \"%1\" not read: %2").arg(path, QString::fromLocal8Bit(input.Reason.c_str()));
    // A file of comments alone (the export of a font without layout
    // tables) compiles to nothing: the font stays as it is.
    // It takes nothing, and says so as an import that takes nothing does.
    if (!featureFileHoldsStatement(path))
        return tr("the feature file \"%1\" holds no statement, only comments: the font is unchanged").arg(path);
    std::vector<QZYNClipboard> tables;
    g_featureCancelled = false;
    // The compiled GDEF is taken whatever the mask: the tables taken may
    // name its mark glyph sets and classes (joinGdef).
    const int wanted = mask == -1 ? AllLayoutTables : mask;
    const QString error = getImportLayoutTables(handle, font, wanted | LayoutGDEF, path, tables);
    if (!error.isEmpty())
        return error;
    QZYNClipboard compiledGdef;
    bool gdefCompiled = false;
    for (auto t = tables.begin(); t != tables.end(); ++t)
        if (qstrcmp(t->dataname(), "/OTF/GDEF") == 0) {
            compiledGdef = *t;
            gdefCompiled = true;
            if (!(wanted & LayoutGDEF))
                tables.erase(t);
            break;
        }
    // A cancelled compilation has said so; a text whose every rule was left
    // out (or that holds none of the tables asked for) takes nothing, and
    // says so as a failure does (in a box, where the user asked for it).
    if (tables.empty())
        return g_featureCancelled || mask == 0
                   ? QString()
                   : tr("no table was taken from the feature file \"%1\" (every rule was left out, or it holds no "
                        "table asked for): the font is unchanged")
                         .arg(path);
    // Without a GDEF block (or without its glyph classes) the compiled GDEF
    // is what the compiler infers from the rules: the dialog does not tick
    // it over the font's own, and taken, it keeps the font's glyph classes
    // of the glyphs the font's kept tables rely on.
    bool gdefBlock = false, glyphClasses = false;
    feaFilterLastGdef(&gdefBlock, &glyphClasses);
    QZYNffXNode main = QZYNffOTF::OTFMainXNode(handle, font);
    const OTFFeatureImportDialog::GdefOrigin origin = !gdefBlock      ? OTFFeatureImportDialog::GdefInferred
                                                      : !glyphClasses ? OTFFeatureImportDialog::GdefClassesInferred
                                                                      : OTFFeatureImportDialog::GdefGiven;
    if (mask == -1 && !OTFFeatureImportDialog::confirmLayoutTables(tables, main.validate(), origin))
        return QString();
    return ImportFeatures(main, tables, gdefCompiled ? &compiledGdef : nullptr, !glyphClasses);
}

namespace {
// The private folder of the feature import under way and the user's feature
// file: the compiler's note about the stub font it wrote there (a file
// removed when the import ends) names the user's file instead.
QByteArray g_featureFolder, g_featureFile;

// The compiler's messages as the user reads them: without the compiler's
// own name ("HOT [LEVEL] text" becomes "[LEVEL] text", a name the user
// never chose), a fatal one as an error.
QByteArray userMessage(QByteArray text)
{
    if (text.startsWith("HOT ["))
        text.remove(0, 4);
    if (text.startsWith("[FATAL]"))
        text.replace(0, 7, "[ERROR]");
    return text;
}

int featureMessage(int flag, char *text)
{
    static const char kStubNote[] = "Wrote new feature stub file '";
    // A long compilation logs as it goes: the progress keeps the windows
    // painted and Cancel within reach meanwhile.
    FeatureProgress::poll(-1);
    const char *at = text && !g_featureFolder.isEmpty() ? std::strstr(text, kStubNote) : nullptr;
    QByteArray note = userMessage(QByteArray(text ? text : ""));
    if (at && std::strstr(at, g_featureFolder.constData())) {
        note.truncate(note.indexOf(kStubNote));
        note += "Compiled feature file '" + g_featureFile + "'.";
    }
    return QZYNApplication::nmproc(flag, note.data());
}
} // namespace

QString ZEROzez::getImportLayoutTables(QZYNffXNode &handle, unsigned font, int mask, const QString &path,
                                       std::vector<QZYNClipboard> &tables)
{
    tables.clear();
    // The progress from the start: the glyph-name list of a large font and
    // the reading of a large text take their time too.
    FeatureProgress progress(path);
    FeatureProgress::poll(0);
    // One private folder for each import, removed on every path; its lock
    // tells the next start that its compilation is still running.
    QTemporaryDir dir(QDir(QDir::tempPath()).absoluteFilePath(kFeatureFolderTemplate));
    const QString folder = dir.isValid() ? dir.path() : QString();
    const FeatureFolderLock running(folder);
    const QString list = QDir(folder).absoluteFilePath("name2gid.txt");
    const QString stub = QDir(folder).absoluteFilePath("features.otf");
    handle.validate();
    QZYNffOTFMainNode *main = QZYNffOTF::OTFMainNode(handle, font);
    // The list lives in the private folder removed with the import: no sync.
    // The user's file and font, never the private folder (removed when the
    // import ends).
    if (!main)
        return tr("the file has no font %1 to import the feature file \"%2\" into").arg(font + 1).arg(path);
    if (!dir.isValid())
        return tr("no private folder for the compilation of \"%1\" in \"%2\": %3")
            .arg(path, QDir::tempPath(), dir.errorString());
    if (!main->writeN2GFile(list, false))
        return tr("failed to create intermediate name to glyph index lookup file for the feature file \"%1\"")
            .arg(path);
    const QByteArray folderName = QFile::encodeName(folder + "/"), pathName = QFile::encodeName(path),
                     listName = QFile::encodeName(list);
    int r;
    {
        g_featureFolder = folderName;
        g_featureFile = pathName;
        r = hatchFeatures(nullptr, folderName.constData(), pathName.constData(), nullptr, listName.constData(),
                          featureMessage, FeatureProgress::poll);
        g_featureFolder.clear();
        g_featureFile.clear();
    }
    if (r == 2) {
        // Cancelled: no table, the font untouched.
        g_featureCancelled = true;
        QZYNApplication::uWarning(tr("[NOTE] Import feature file canceled by user."), true);
        return QString();
    }
    if (r != 0)
        return tr("feature file \"%1\" failed with error code %2")
            .arg(path)
            .arg(QZYN::statusText(r, "the compilation failed"));
    if (!QFileInfo::exists(stub))
        return tr("feature file \"%1\" not found").arg(path);
    SfntData *sd = nullptr;
    SfntRead(&sd, QFile::encodeName(stub).constData());
    if (!sd)
        return tr("feature file \"%1\" failed with error code %2")
            .arg(path)
            .arg(QZYN::statusText(1, "the compiled font cannot be read"));
    static const struct
    {
        const char *tag;
        int bit;
    } kinds[] = {{"BASE", LayoutBASE}, {"GDEF", LayoutGDEF}, {"GPOS", LayoutGPOS}, {"GSUB", LayoutGSUB},
                 {"name", LayoutName}};
    // The compiled tables as the library reads them, on either compiler's
    // road, before any is taken: every subtable decoded, every glyph id
    // within the font, every mark glyph set a lookup names in the GDEF.
    std::vector<std::pair<uint32_t, std::string>> compiled;
    for (const auto &k : kinds) {
        const uint32_t tag = (uint32_t)(uint8_t)k.tag[0] << 24 | (uint32_t)(uint8_t)k.tag[1] << 16 |
                             (uint32_t)(uint8_t)k.tag[2] << 8 | (uint8_t)k.tag[3];
        SfntDirEntry *e = nullptr;
        if (SfntGetTabPtr(sd, tag, &e) && e && e->ExtTable)
            compiled.emplace_back(tag, std::string(reinterpret_cast<const char *>(e->ExtTable), e->length));
    }
    QZYNffFont *fi = fontInterface(handle);
    const std::string refused = ttLayoutCheckCompiled(compiled, uint32_t(std::max(0, fi ? fi->numGlyphs(font) : 0)));
    if (!refused.empty()) {
        SfntDispos(&sd);
        return tr("feature file \"%1\" failed: %2").arg(path, QString::fromStdString(refused));
    }
    for (const auto &k : kinds) {
        if (!(mask & k.bit))
            continue;
        const uint32_t tag = (uint32_t)(uint8_t)k.tag[0] << 24 | (uint32_t)(uint8_t)k.tag[1] << 16 |
                             (uint32_t)(uint8_t)k.tag[2] << 8 | (uint8_t)k.tag[3];
        SfntDirEntry *e = nullptr;
        if (!SfntGetTabPtr(sd, tag, &e) || !e || !e->ExtTable)
            continue;
        // A 'name' table without records (its count, the second word) adds nothing.
        if (k.bit == LayoutName && (e->length < 4 || (e->ExtTable[2] << 8 | e->ExtTable[3]) == 0))
            continue;
        tables.emplace_back();
        tables.back().putdata(e->ExtTable, e->length, QByteArray("/OTF/").append(k.tag).constData());
    }
    SfntDispos(&sd);
    return QString();
}

namespace {

QByteArray tagOf(const QZYNClipboard &c)
{
    const char *name = c.dataname();
    const char *slash = name ? strrchr(name, '/') : nullptr;
    return slash ? QByteArray(slash + 1) : QByteArray(name ? name : "");
}

int tableIndex(const std::vector<QZYNClipboard> &tables, const char *tag)
{
    for (size_t i = 0; i < tables.size(); ++i)
        if (tagOf(tables[i]) == tag)
            return int(i);
    return -1;
}

QByteArray blockOf(const QZYNClipboard &c)
{
    const char *data = nullptr;
    unsigned length = 0;
    c.getdata(&data, &length);
    return QByteArray(data, int(length));
}

// The font's table of a tag as its directory holds it (empty when none).
QByteArray fontTable(QZYNffOTFMainNode *main, const char *tag)
{
    SfntDirEntry *e = nullptr;
    const uint32_t t = (uint32_t)(uint8_t)tag[0] << 24 | (uint32_t)(uint8_t)tag[1] << 16 |
                       (uint32_t)(uint8_t)tag[2] << 8 | (uint8_t)tag[3];
    if (!main || !main->fontData() || !SfntGetTabPtr(main->fontData(), t, &e) || !e || !e->ExtTable)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(e->ExtTable), int(e->length));
}

// The font's table of a tag as it holds it now: with the edits of its node
// not yet saved (empty when none).
QByteArray fontTableNow(QZYNffOTFMainNode *main, const char *tag)
{
    auto *node = main ? qobject_cast<QZYNffOTFTabNode *>(main->findNode(tag, 3)) : nullptr;
    if (node && node->isModified())
        return node->tableBytes();
    return fontTable(main, tag);
}

// The GDEF that the tables the import takes and the font's tables it keeps
// share (ttlayoutjoin.h): a GDEF replaced while the font keeps a GSUB or
// GPOS keeps the mark glyph sets, mark attachment classes and item
// variation store those name, and, where its glyph classes are inferred
// (classesInferred), the glyph classes they rely on; a GSUB or GPOS taken
// while the font keeps its GDEF brings the sets and classes it names into
// it. The tables of the vector are changed accordingly (a GDEF added where
// the font's must change); a join that would lose something gives the
// refusal. notes gets what was joined.
QString joinGdef(QZYNffOTFMainNode *main, std::vector<QZYNClipboard> &tables, const QZYNClipboard *compiledGdef,
                 bool classesInferred, QStringList *notes)
{
    const int gdefAt = tableIndex(tables, "GDEF");
    const QByteArray fontGdef = fontTableNow(main, "GDEF");
    const QByteArray importedGdef = gdefAt >= 0 ? blockOf(tables[gdefAt]) : compiledGdef ? blockOf(*compiledGdef)
                                                                                         : QByteArray();
    LayoutJoin j;
    j.fontGdef = fontGdef.isEmpty() ? nullptr : reinterpret_cast<const uint8_t *>(fontGdef.constData());
    j.fontGdefLength = uint32_t(fontGdef.size());
    j.importedGdef = importedGdef.isEmpty() ? nullptr : reinterpret_cast<const uint8_t *>(importedGdef.constData());
    j.importedGdefLength = uint32_t(importedGdef.size());
    j.replaceGdef = gdefAt >= 0;
    j.classesInferred = classesInferred;
    const char *tags[2] = {"GSUB", "GPOS"};
    int at[2];
    for (int k = 0; k < 2; ++k) {
        LayoutJoinTable &t = j.tables[k];
        t.tag = tags[k];
        at[k] = tableIndex(tables, tags[k]);
        if (at[k] >= 0) {
            t.present = t.imported = true;
            t.bytes = blockOf(tables[at[k]]).toStdString();
            continue;
        }
        // The font's own table: its model where its node has one (with the
        // edits not yet saved), else its bytes.
        auto *node = main ? qobject_cast<QZYNffLayoutTableNode *>(main->findNode(tags[k], 3)) : nullptr;
        const QByteArray bytes = fontTable(main, tags[k]);
        t.present = node || !bytes.isEmpty();
        if (node && node->childrenBuilt() && node->intern())
            ttLayoutGdefRefs(static_cast<SfntLayoutTable *>(node->intern()), k == 1, &t.refs);
        else if (!bytes.isEmpty() &&
                 ttLayoutGdefRefsOfBytes(reinterpret_cast<const uint8_t *>(bytes.constData()), uint32_t(bytes.size()),
                                         k == 1, &t.refs) != 0)
            t.refs.complete = false;
        // The glyph classes it relies on, where a GDEF of inferred classes
        // replaces the font's.
        if (t.present && j.replaceGdef && classesInferred && j.fontGdef) {
            const QByteArray now = fontTableNow(main, tags[k]);
            ttLayoutClassUse(reinterpret_cast<const uint8_t *>(now.constData()), uint32_t(now.size()), k == 1,
                             &t.use);
        }
    }
    if (int16_t st = ttLayoutJoinGdef(&j))
        return ZEROzez::tr("the layout tables cannot be joined: %1").arg(QZYN::statusText(st, "not enough memory"));
    if (!j.refusal.empty())
        return ZEROzez::tr("the import would break the font's layout tables: %1")
            .arg(QString::fromStdString(j.refusal));
    for (const std::string &n : j.notes)
        notes->push_back(QString::fromStdString(n));
    for (int k = 0; k < 2; ++k)
        if (at[k] >= 0 && j.tables[k].bytes != blockOf(tables[at[k]]).toStdString()) {
            QZYNClipboard c;
            c.putdata(j.tables[k].bytes.data(), unsigned(j.tables[k].bytes.size()),
                      QByteArray("/OTF/").append(tags[k]).constData());
            tables[at[k]] = c;
        }
    if (j.gdefChanged) {
        QZYNClipboard c;
        c.putdata(j.gdef.data(), unsigned(j.gdef.size()), "/OTF/GDEF");
        if (gdefAt >= 0)
            tables[gdefAt] = c;
        else
            // In the vector's order: after BASE, before the others.
            tables.insert(tables.begin() + (tableIndex(tables, "BASE") + 1), c);
    }
    return QString();
}

// The imported 'name' merged into the font's replaces the records of each
// name id it holds: the ids that the font's kept GSUB and GPOS give their
// features' names move, in the imported 'name' and the imported tables, to
// ids no one uses (ttLayoutJoinNames).
QString joinNames(QZYNffOTFMainNode *main, std::vector<QZYNClipboard> &tables)
{
    const int nameAt = tableIndex(tables, "name");
    auto *nameNode = main ? qobject_cast<QZYNffOTFTabNode *>(main->findNode("name", 3)) : nullptr;
    if (nameAt < 0 || !nameNode)
        return QString();
    std::set<uint16_t> kept, font;
    const char *tags[2] = {"GSUB", "GPOS"};
    int at[2];
    for (int k = 0; k < 2; ++k) {
        at[k] = tableIndex(tables, tags[k]);
        if (at[k] >= 0)
            continue;
        auto *node = qobject_cast<QZYNffLayoutTableNode *>(main->findNode(tags[k], 3));
        if (node && node->childrenBuilt() && node->intern()) {
            ttLayoutFeatureNameIds(static_cast<SfntLayoutTable *>(node->intern()), &kept);
            continue;
        }
        const QByteArray b = fontTable(main, tags[k]);
        SfntLayoutTable *t = nullptr;
        const uint8_t *d = reinterpret_cast<const uint8_t *>(b.constData());
        if (!b.isEmpty() && (k ? SfntExtIntGpos(d, &t, uint32_t(b.size())) : SfntExtIntGsub(d, &t, uint32_t(b.size()))) == 0)
            ttLayoutFeatureNameIds(t, &kept);
        k ? SfntFreeIntGpos(&t) : SfntFreeIntGsub(&t);
    }
    if (kept.empty())
        return QString();
    const QByteArray fontName = nameNode->tableBytes();
    ttNameTableIds(reinterpret_cast<const uint8_t *>(fontName.constData()), uint32_t(fontName.size()), &font);
    std::string name = blockOf(tables[nameAt]).toStdString(), layout[2];
    for (int k = 0; k < 2; ++k)
        if (at[k] >= 0)
            layout[k] = blockOf(tables[at[k]]).toStdString();
    std::vector<std::string> notes;
    std::string refusal;
    if (ttLayoutJoinNames(&name, at[0] >= 0 ? &layout[0] : nullptr, at[1] >= 0 ? &layout[1] : nullptr, kept, font,
                          &notes, &refusal) != 0)
        return ZEROzez::tr("the imported 'name' or layout tables do not read");
    if (!refusal.empty())
        return ZEROzez::tr("the import would break the font's layout tables: %1").arg(QString::fromStdString(refusal));
    for (const std::string &n : notes)
        QZYNApplication::uWarning(ZEROzez::tr("[NOTE] %1.").arg(QString::fromStdString(n)), true);
    auto put = [&](int index, const std::string &bytes, const char *tag) {
        QZYNClipboard c;
        c.putdata(bytes.data(), unsigned(bytes.size()), QByteArray("/OTF/").append(tag).constData());
        tables[size_t(index)] = c;
    };
    if (!notes.empty()) {
        put(nameAt, name, "name");
        for (int k = 0; k < 2; ++k)
            if (at[k] >= 0)
                put(at[k], layout[k], tags[k]);
    }
    return QString();
}

// The font's 'name' merged with the imported one must be one the save can
// write (its strings within the 16-bit offsets): else the refusal, with the
// sizes, before anything changes.
QString mergedNameFits(QZYNffOTFMainNode *main, const std::vector<QZYNClipboard> &tables)
{
    const int nameAt = tableIndex(tables, "name");
    auto *nameNode = main ? qobject_cast<QZYNffOTFTabNode *>(main->findNode("name", 3)) : nullptr;
    if (nameAt < 0 || !nameNode)
        return QString();
    const QByteArray font = nameNode->tableBytes(), imported = blockOf(tables[size_t(nameAt)]);
    NameMergeSizes n;
    if (NameTableMergedSizes(reinterpret_cast<const uint8_t *>(font.constData()), uint32_t(font.size()),
                             reinterpret_cast<const uint8_t *>(imported.constData()), uint32_t(imported.size()), &n) != 0)
        return ZEROzez::tr("the imported 'name' table does not read");
    if (n.fits())
        return QString();
    return ZEROzez::tr("the font's 'name' merged with the feature file's would hold %1 bytes of strings in %2 records "
                       "(%3 bytes in the font's %4 records that stay, %5 in the file's %6), more than the table's "
                       "16-bit offsets address (65,535 bytes of strings, and of records before them); the font is "
                       "unchanged")
        .arg(quint64(n.keptBytes) + n.importedBytes)
        .arg(quint64(n.keptRecords) + n.importedRecords)
        .arg(n.keptBytes)
        .arg(n.keptRecords)
        .arg(n.importedBytes)
        .arg(n.importedRecords);
}

} // namespace

namespace {

uint32_t tagWord(const char *tag)
{
    return (uint32_t)(uint8_t)tag[0] << 24 | (uint32_t)(uint8_t)tag[1] << 16 | (uint32_t)(uint8_t)tag[2] << 8 |
           (uint8_t)tag[3];
}

// The other fonts of main's collection (numbers from 1) whose directory
// holds the very bytes of main's table of tag: they share it.
QStringList fontsSharing(QZYNffOTFMainNode *main, const char *tag)
{
    QStringList out;
    const TTCFont *c = main ? QZYNffOTF::collectionOf(main) : nullptr;
    SfntData *own = main ? main->fontData() : nullptr;
    SfntDirEntry *e = nullptr;
    if (!c || !c->ttcheader || !own || !SfntGetTabPtr(own, tagWord(tag), &e) || !e || !e->ExtTable)
        return out;
    for (uint32_t f = 0; f < c->ttcheader->DirCount && f < MAXTTFS; ++f) {
        SfntData *other = c->ttcheader->sfntdata[f];
        SfntDirEntry *o = nullptr;
        if (other && other != own && SfntGetTabPtr(other, tagWord(tag), &o) && o && o->ExtTable == e->ExtTable)
            out << QString::number(f + 1);
    }
    return out;
}

// What replacing the font's table of tag by the imported one loses of its
// variation data, as a part of the import's result (empty: nothing). A
// GDEF's carets of variation indexes are lost where the GDEF the font takes
// (gdef) holds fewer.
QString variationLost(QZYNffOTFMainNode *main, const char *tag, const QByteArray &gdef)
{
    const QByteArray old = fontTableNow(main, tag);
    const uint8_t *b = reinterpret_cast<const uint8_t *>(old.constData());
    if (old.isEmpty())
        return QString();
    if (qstrcmp(tag, "GDEF") == 0) {
        GdefChanges c;
        if (ttGdefCompare(b, uint32_t(old.size()), reinterpret_cast<const uint8_t *>(gdef.constData()),
                          uint32_t(gdef.size()), &c) != 0 ||
            !c.caretVariations)
            return QString();
        return ZEROzez::tr("the 'GDEF' table's %1 ligature carets of variation indexes are lost (the carets at other "
                           "instances are those of the default instance)")
            .arg(c.caretVariations);
    }
    const bool gpos = qstrcmp(tag, "GPOS") == 0;
    uint32_t devices = 0, records = 0;
    if ((!gpos && qstrcmp(tag, "GSUB") != 0) ||
        !ttLayoutVariationData(b, uint32_t(old.size()), gpos, &devices, &records) || (!devices && !records))
        return QString();
    QStringList what;
    if (devices)
        what << ZEROzez::tr("%1 device tables of variation indexes (its positions at other instances are now those of "
                            "the default instance)")
                    .arg(devices);
    if (records)
        what << ZEROzez::tr("its feature variations (%1 records: the lookups it substitutes at other instances)")
                    .arg(records);
    return ZEROzez::tr("the '%1' table's variation data is lost: %2")
        .arg(QString::fromLatin1(tag), what.join(ZEROzez::tr(" and ")));
}

} // namespace

QStringList ZEROzez::FontsSharing(QZYNffNode *fontNode, const char *tag)
{
    return fontsSharing(qobject_cast<QZYNffOTFMainNode *>(fontNode), tag);
}

QString ZEROzez::JoinedGdef(QZYNffNode *fontNode, const std::vector<QZYNClipboard> &tables, bool classesInferred,
                            QByteArray *gdef, QStringList *notes)
{
    auto *main = qobject_cast<QZYNffOTFMainNode *>(fontNode);
    std::vector<QZYNClipboard> taken = tables;
    QStringList joined;
    const QString refusal = joinGdef(main, taken, nullptr, classesInferred, &joined);
    if (notes)
        *notes = joined;
    const int at = tableIndex(taken, "GDEF");
    *gdef = at >= 0 ? blockOf(taken[size_t(at)]) : fontTableNow(main, "GDEF");
    return refusal;
}

QString ZEROzez::ImportFeatures(QZYNffXNode &fontNode, std::vector<QZYNClipboard> &tables,
                                const QZYNClipboard *compiledGdef, bool classesInferred)
{
    QZYNffNode *main = fontNode.validate();
    auto *otfMain = qobject_cast<QZYNffOTFMainNode *>(main);
    QZYNffFile *file = fontNode.owner();
    QStringList notes;
    QString joined = joinGdef(otfMain, tables, compiledGdef, classesInferred, &notes);
    if (joined.isEmpty())
        joined = joinNames(otfMain, tables);
    if (joined.isEmpty())
        joined = mergedNameFits(otfMain, tables);
    if (!joined.isEmpty())
        return joined;
    for (const QString &n : notes)
        QZYNApplication::uWarning(tr("[NOTE] %1.").arg(n), true);
    // What the tables replaced held that the font loses, and the fonts of a
    // collection that share them: the import's result names them.
    const int gdefAt = tableIndex(tables, "GDEF");
    const QByteArray gdefTaken = gdefAt >= 0 ? blockOf(tables[size_t(gdefAt)]) : QByteArray();
    QStringList told, replaced;
    for (const QZYNClipboard &c : tables) {
        const QByteArray tag = tagOf(c);
        if (tag.size() != 4 || !main || !main->findNode(tag.constData(), 3))
            continue;
        if (tag == "name") {
            const QStringList sharing = fontsSharing(otfMain, "name");
            if (!sharing.isEmpty())
                told << (sharing.size() == 1 ? tr("font %1 of the collection shares the 'name' table the imported "
                                                  "records are merged into: it takes them too")
                                             : tr("fonts %1 of the collection share the 'name' table the imported "
                                                  "records are merged into: they take them too"))
                            .arg(sharing.join(QStringLiteral(", ")));
            continue;
        }
        const QString lost = variationLost(otfMain, tag.constData(), gdefTaken);
        if (!lost.isEmpty())
            told << lost;
        replaced << QString::fromLatin1(tag);
    }
    const QByteArray mainPath = main ? *main->nodepath() : QByteArray();
    const QZYNffSelection selection(mainPath.constData());
    for (QZYNClipboard &c : tables) {
        const QByteArray tag = tagOf(c);
        QZYNffNode *child = main ? main->findNode(tag.constData(), 3) : nullptr;
        if (child && tag == "name") {
            QZYNApplication::uWarning(tr("[NOTE] Merging imported and original versions of 'name' table."), true);
            const QString e = MergeNameTableFromClipboard(fontNode, c, true);
            if (!e.isEmpty())
                QZYNApplication::uWarning(tr("[ERROR] Merge 'name' table, %1.").arg(e), true);
            continue;
        }
        if (child) {
            QZYNApplication::uWarning(
                tr("[NOTE] Replacing '%1' table with imported version.").arg(QString::fromLatin1(tag)), true);
            const QString loss = OTFFeatureImportDialog::variationLoss(tag.constData(), main);
            if (!loss.isEmpty())
                QZYNApplication::uWarning(tr("[WARNING] Replacing '%1' table: %2").arg(QString::fromLatin1(tag), loss),
                                          true);
        }
        else
            QZYNApplication::uWarning(tr("[NOTE] Adding imported version of '%1' table.").arg(QString::fromLatin1(tag)),
                                      true);
        if (file)
            file->pasteClipboardToSelection(&c, selection, 0, false);
    }
    if (!tables.empty() && file)
        file->fixupSelection(selection, 1, true);
    // The fonts that took the imported bytes of a shared table with it.
    for (const QString &tag : replaced) {
        const QStringList sharing = fontsSharing(otfMain, tag.toLatin1().constData());
        if (!sharing.isEmpty())
            told << (sharing.size() == 1
                         ? tr("font %1 of the collection shares the replaced '%2' table: it takes the imported one too")
                         : tr("fonts %1 of the collection share the replaced '%2' table: they take the imported one "
                              "too"))
                        .arg(sharing.join(QStringLiteral(", ")), tag);
    }
    if (!told.isEmpty())
        return tr("the tables are imported, but %1").arg(told.join(QStringLiteral("; ")));
    return QString();
}

QString ZEROzez::MergeNameTableFromClipboard(QZYNffXNode &fontNode, QZYNClipboard &clipboard, bool replace)
{
    QZYNffNode *main = fontNode.validate();
    QZYNffNamingNode *name = main ? qobject_cast<QZYNffNamingNode *>(main->findNode("name", 3)) : nullptr;
    if (!name)
        return tr("missing 'name' table");
    name->mergeFromClipboard(clipboard, replace);
    return QString();
}

// ---------------------------------------------------------------- 'kern' table conversions

namespace {

// A glyph name that stays valid over later name calls (the font node
// formats its fallback names into one buffer); empty for a glyph the font
// lacks. The font's own names (fontGlyphName), as feature files and pair
// lists for other tools need them.
QByteArray glyphName(QZYNffOTFMainNode *main, unsigned glyph, unsigned glyphs)
{
    if (glyph >= glyphs)
        return QByteArray();
    const char *name = main->fontGlyphName(glyph);
    return name ? QByteArray(name) : QByteArray();
}

// The pairs of the first 'kern' subtable as named pairs, through a copy of
// the whole pair list: false when the font has no pair list. Pairs with a
// missing name are left out and counted.
struct NamedPair
{
    QByteArray left, right;
    int16_t value;
};

bool kernPairs(const QZYNffXNode &handle, unsigned font, QZYNffOTFMainNode *main, std::vector<NamedPair> &pairs,
               int *listed = nullptr)
{
    pairs.clear();
    QZYNffXNode list = QZYNffOTF::OTFMainXNode(handle, font).movedP("kern/List").movedIP(0, "KerningPairs");
    if (!list.listNode() || !list.owner())
        return false;
    const int count = list.listCount();
    if (listed)
        *listed = count;
    if (count <= 0)
        return true;
    QZYNClipboard clipboard;
    list.owner()->copySelectionToClipboard(&clipboard, everyElement(list));
    const char *data = nullptr;
    unsigned length = 0;
    if (clipboard.count() > 0)
        clipboard.getdata(&data, &length);
    bool ok = false;
    const int numGlyphs = main->findINumber("maxp/Struct/numGlyphs", &ok);
    const unsigned glyphs = ok && numGlyphs > 0 ? unsigned(numGlyphs) : 0;
    unsigned missing = 0;
    const unsigned n = data ? length / QZYNffKernPairList::RecordBytes : 0;
    pairs.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        const SfntKernEntrys e = QZYNffKernPairList::readRecord(data + size_t(i) * QZYNffKernPairList::RecordBytes);
        NamedPair p{glyphName(main, e.left, glyphs), glyphName(main, e.right, glyphs), e.value};
        if (p.left.isEmpty() || p.right.isEmpty())
            ++missing;
        else
            pairs.push_back(std::move(p));
    }
    if (missing > 0)
        QZYNApplication::uWarning(
            QObject::tr("[WARNING] %1 pair(s) left out because of missing glyph name(s).").arg(missing), true);
    return true;
}

} // namespace

QString ZEROzez::KernTabToFea(const QZYNffXNode &handle, unsigned font, ZynString &out, const char *indent)
{
    QZYNffOTFMainNode *main = QZYNffOTF::OTFMainNode(handle, font);
    if (!main)
        return QObject::tr("missing OTF main node");
    std::vector<NamedPair> pairs;
    int listed = 0;
    if (!kernPairs(handle, font, main, pairs, &listed) || listed <= 0)
        return QObject::tr("'kern' table pair list missing or empty");
    const char *lead = indent ? indent : "  ";
    for (const NamedPair &p : pairs) {
        const QByteArray line = QByteArray(lead) + "pos " + p.left + " " + p.right + " <0 0 " +
                                QByteArray::number(p.value) + " 0>;\n";
        if (!zynstrAppendC(&out, line.constData()))
            return QObject::tr("failed to resize output string");
    }
    return QString();
}

QString ZEROzez::KernTabToPairList(const QZYNffXNode &handle, unsigned font, ZYNSITable &names, PedPairList **out)
{
    if (out)
        *out = nullptr;
    QZYNffOTFMainNode *main = QZYNffOTF::OTFMainNode(handle, font);
    if (!main)
        return QObject::tr("missing OTF main node");
    std::vector<NamedPair> pairs;
    if (!kernPairs(handle, font, main, pairs))
        return QObject::tr("missing 'kern' table pair list");
    ste_info info;
    ste_set(1, nullptr, sizeof(PedPairList), PedPairList_info, nullptr, nullptr, &info);
    if (const int st = ste_alloc(&info))
        return QObject::tr("the 'kern' pair list cannot be made, error code %1").arg(QZYN::statusText(st, ste_status_text(st)));
    PedPairList *list = static_cast<PedPairList *>(info.pstruct);
    QString error;
    for (const NamedPair &p : pairs) {
        PedPair pair;
        PedPairInit(&pair);
        pair.sid[0] = siAssignSid(&names.table, p.left.constData());
        pair.sid[1] = siAssignSid(&names.table, p.right.constData());
        pair.xadv = p.value;
        if (const int st = ste_push_sub(list, 0, PedPairList_info, &pair)) {
            error = QObject::tr("a pair cannot be added to the 'kern' pair list, error code %1").arg(QZYN::statusText(st, ste_status_text(st)));
            break;
        }
    }
    if (!error.isEmpty() || !out)
        PedPairListFree(&list);
    else
        *out = list;
    return error;
}

QZYNffXNode ZEROzez::makeKernTab(const QZYNffXNode &handle, unsigned font)
{
    QZYNffXNode main = QZYNffOTF::OTFMainXNode(handle, font);
    QZYNffXNode kern = main.movedP("kern");
    if (!kern.validate() && main.validate() && main.owner()) {
        // Version 0 with one empty horizontal format 0 subtable.
        static const uint8_t empty[18] = {0, 0, 0, 1, 0, 0, 0, 14, 0, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0};
        QZYNClipboard clipboard;
        clipboard.putdata(empty, sizeof empty, kern.path().constData());
        main.owner()->pasteClipboardToSelection(&clipboard, QZYNffSelection(main.path().constData()), 1, true);
    }
    return main.movedP("kern/List").movedIP(0, "KerningPairs");
}

// ---------------------------------------------------------------- font statistics

QString ZEROzez::UpdateStatistics(QZYNffXNode &fontNode)
{
    auto *main = qobject_cast<QZYNffOTFMainNode *>(fontNode.validate());
    if (!main)
        return QString();
    if (QZYNffOTF *file = QZYNffOTF::OTFNode(main))
        file->clearPrefs();
    int32_t values[TTSTAT_SIZE], glyphs[TTSTAT_SIZE];
    ttstatInit(values, glyphs);
    main->statistics(values, glyphs);
    ttstatDump(values, glyphs);
    return UpdateStatistics(fontNode, values, glyphs);
}

QString ZEROzez::UpdateStatistics(QZYNffXNode &fontNode, const int32_t *values, const int32_t *glyphs)
{
    struct Field
    {
        int entry;
        const char *name;
    };
    static const Field head[] = {{13, "xMin"}, {14, "yMin"}, {15, "xMax"}, {16, "yMax"}};
    static const Field cff[] = {
        {13, "FontBBox.left"}, {14, "FontBBox.bottom"}, {15, "FontBBox.right"}, {16, "FontBBox.top"}};
    static const Field hhea[] = {
        {17, "advanceWidthMax"}, {18, "minLeftSideBearing"}, {19, "minRightSideBearing"}, {20, "xMaxExtent"}};
    static const Field vhea[] = {
        {21, "advanceHeightMax"}, {22, "minTopSideBearing"}, {23, "minBottomSideBearing"}, {24, "yMaxExtent"}};
    static const Field maxp[] = {{0, "maxPoints"},
                                 {1, "maxContours"},
                                 {2, "maxCompositePoints"},
                                 {3, "maxCompositeContours"},
                                 {4, "maxZones"},
                                 {5, "maxTwilightPoints"},
                                 {6, "maxStorage"},
                                 {7, "maxFunctionDefs"},
                                 {8, "maxInstructionDefs"},
                                 {9, "maxStackElements"},
                                 {10, "maxSizeOfInstructions"},
                                 {11, "maxComponentElements"},
                                 {12, "maxComponentDepth"}};
    struct Table
    {
        const char *path;
        const Field *fields;
        size_t count;
        bool real;
    };
    static const Table tables[] = {{"head/Struct", head, 4, false},
                                   {"CFF /FontInfo", cff, 4, true},
                                   {"hhea/Struct", hhea, 4, false},
                                   {"vhea/Struct", vhea, 4, false},
                                   {"maxp/Struct", maxp, 13, false}};
    if (!values || !glyphs || !qobject_cast<QZYNffOTFMainNode *>(fontNode.validate()))
        return QString();
    for (const Table &t : tables) {
        QZYNffNode *node = fontNode.movedP(t.path).validate();
        if (!node)
            continue;
        for (size_t i = 0; i < t.count; ++i) {
            const Field &f = t.fields[i];
            if (glyphs[f.entry] < 0)
                continue;
            bool exists = false;
            node->findValue(f.name, &exists);
            if (!exists)
                continue;
            if (t.real)
                node->changeFNumber(f.name, double(values[f.entry]), true);
            else
                node->changeINumber(f.name, int(values[f.entry]), true);
        }
    }
    return QString();
}

// ---------------------------------------------------------------- glyph copy between fonts

namespace {

// The glyph list of a font node: "glyf/List", else "CFF /GlyphInfo".
QZYNffXNode glyphList(const QZYNffXNode &main)
{
    QZYNffXNode glyf = main.movedP("glyf/List");
    return glyf.validate() ? glyf : main.movedP("CFF /GlyphInfo");
}

int unitsPerEm(QZYNffOTFMainNode *main)
{
    bool ok = false;
    const int v = main->findINumber("head/Struct/unitsPerEm", &ok);
    return ok ? v : 0;
}

// The names block of one glyph: a length byte and the name's characters.
QByteArray namesBlock(const QByteArray &name)
{
    const QByteArray cut = name.left(255);
    return char(uint8_t(cut.size())) + cut;
}

} // namespace

QString ZEROzez::CopyGlyph(QZYNffXNode &source, unsigned sourceFont, QZYNffXNode &target, unsigned targetFont,
                           unsigned sourceGlyph, unsigned targetGlyph, int32_t code, bool copyInstructions,
                           bool finish)
{
    QZYNffXNode sourceMain = QZYNffOTF::OTFMainXNode(source, sourceFont);
    QZYNffXNode targetMain = QZYNffOTF::OTFMainXNode(target, targetFont);
    QZYNffXNode sourceList = glyphList(sourceMain);
    QZYNffXNode targetList = glyphList(targetMain);
    if (!source.validate())
        return QObject::tr("empty source file node");
    QZYNffNode *targetNode = target.validate();
    if (!targetNode)
        return QObject::tr("empty target file node");
    if (!(targetNode->access() & 2))
        return QObject::tr("no write permission for target file node");
    auto *sourceFontNode = qobject_cast<QZYNffOTFMainNode *>(sourceMain.validate());
    if (!sourceFontNode)
        return QObject::tr("missing source OTF main node");
    auto *targetFontNode = qobject_cast<QZYNffOTFMainNode *>(targetMain.validate());
    if (!targetFontNode)
        return QObject::tr("missing target OTF main node");
    // A glyph table that does not read (a damaged 'loca') is named with why.
    if (!sourceList.validate()) {
        const QString why = sourceFontNode->outlinesUnread();
        return why.isEmpty() ? QObject::tr("missing source 'glyf' or 'CFF ' table")
                             : QObject::tr("no glyph of the source font can be copied: %1").arg(why);
    }
    if (!targetList.validate()) {
        const QString why = targetFontNode->outlinesUnread();
        return why.isEmpty() ? QObject::tr("missing target 'glyf' or 'CFF ' table")
                             : QObject::tr("no glyph can be copied into the target font: %1").arg(why);
    }
    QZYNffFile *sourceFile = sourceList.owner();
    QZYNffFile *targetFile = targetList.owner();
    const int sourceType = sourceFontNode->typeflags();
    const int targetType = targetFontNode->typeflags();
    const int sourceUnits = unitsPerEm(sourceFontNode);
    const int targetUnits = unitsPerEm(targetFontNode);
    // The copy scales by the two units per em: one outside what 'head'
    // allows (a swapped or damaged entry) would make the glyph a thousand
    // times too large, or shrink it to nothing, and the save take it.
    if (sourceUnits < 16 || sourceUnits > 16384)
        return QObject::tr("the source font's units per em, %1, lie outside 16 to 16384").arg(sourceUnits);
    if (targetUnits < 16 || targetUnits > 16384)
        return QObject::tr("the target font's units per em, %1, lie outside 16 to 16384").arg(targetUnits);

    const unsigned sourceCount = unsigned(std::max(sourceList.listCount(), 0));
    const unsigned targetCount = unsigned(std::max(targetList.listCount(), 0));
    if (sourceGlyph == NotFound || sourceGlyph >= sourceCount)
        return QObject::tr("invalid source glyph index %1").arg(sourceGlyph);
    if (targetGlyph != NotFound && targetGlyph >= targetCount)
        return QObject::tr("invalid target glyph index %1").arg(targetGlyph);
    // A code the target's 'cmap' cannot map is refused before anything
    // changes (0 and below: none).
    if (code > 0 && !ttcmapIsUnicodeScalar(uint32_t(code)))
        return QObject::tr("code %1%2 is no Unicode character (above 10FFFF or a surrogate)")
            .arg("0x", hexCode(unsigned(code)));
    // A component tree the copy could not follow to its end: nothing is
    // copied.
    const int32_t tree = uglCheckGlyfComponents(sourceFontNode->glyphlist(), int32_t(sourceGlyph));
    if (tree != 0)
        return QObject::tr("source GID %1 has a cyclic component tree or one deeper than %2 levels")
            .arg(sourceGlyph)
            .arg(TTGLYF_MAX_DEPTH);
    // A record the font's reader cannot decode (or a component's) is never
    // copied: nothing changes.
    char fault[160];
    if (const char *why = uglIndexDecodeFault(sourceFontNode->glyphlist(), int32_t(sourceGlyph), fault, sizeof fault))
        return QObject::tr("source GID %1 cannot be copied: %2").arg(sourceGlyph).arg(QString::fromLatin1(why));
    sourceList.loadList(sourceGlyph);
    QZYNffXNode components = sourceList.movedIP(sourceGlyph, "glyphData/Components");
    const int componentCount = components.listNode() ? components.listCount() : 0;

    const bool sameFont = sourceFile == targetFile && sourceList.path() == targetList.path();
    int keptFd = 0;
    if (sameFont) {
        if (copyInstructions && targetGlyph == sourceGlyph)
            return QObject::tr("refused to copy GID %1 to itself").arg(sourceGlyph);
        if (targetGlyph != NotFound && sourceFontNode->hasComponent(sourceGlyph, targetGlyph))
            return QObject::tr("cannot copy GID %1 to GID %2 which is a component of GID %1")
                .arg(sourceGlyph)
                .arg(targetGlyph);
        if (targetType & 4)
            keptFd = sourceList.listINumber(sourceGlyph, "iFD");
    }
    // Composites stay composites in a 'glyf' font of the same units per em;
    // between fonts their components go along, in front of them.
    const bool keepComposites = (targetType & 1) && targetUnits == sourceUnits;
    const int carried = keepComposites && !sameFont ? componentCount : 0;
    // Refused before anything changes (no note about shared tables, no
    // table taken apart from the other faces of a collection, no component
    // of a nested composite copied): a glyph index is 16 bits and 65535 is
    // none, so a font holds at most 65,535 glyphs, and the copy appends the
    // carried components with theirs at every level (one glyph for each use)
    // and, without a target glyph, the glyph itself.
    const int64_t treeUses =
        carried > 0 ? uglGlyfComponentUses(sourceFontNode->glyphlist(), int32_t(sourceGlyph), 65536) : 0;
    const uint64_t needed = uint64_t(targetCount) + uint64_t(treeUses) + (targetGlyph == NotFound ? 1 : 0);
    if (needed > 65535)
        return QObject::tr("cannot append GID %1 to a font of %2 glyphs: a font holds at most 65,535 glyphs (glyph "
                           "index 65535 cannot exist)")
            .arg(qulonglong(targetCount) + qulonglong(treeUses))
            .arg(targetCount);

    QByteArray name;
    if (targetGlyph != NotFound) {
        const char *n = targetFontNode->gid2name(targetGlyph);
        name = n ? QByteArray(n) : QByteArray();
    } else if (!(targetType & 4)) {
        name = "GID"; // its index follows once the components are in
    } else if (targetCount > 0) {
        bool ok = false;
        const uint32_t cid = QZYN::name2cid(targetList.listValue(targetCount - 1, "id"), &ok);
        if (ok)
            name = "CID" + QByteArray::number(qulonglong(cid) + unsigned(carried) + 1);
    }
    if (name.isEmpty())
        return QObject::tr("missing target CFF glyph id");

    QZYNClipboard clipboard;
    sourceFile->clearPrefs();
    if (!copyInstructions)
        sourceFile->setPrefs("uglnohints");
    if (!keepComposites)
        sourceFile->setPrefs("uglnocomposite");
    else
        sourceFile->setPrefs(QZYNffUGLNode::KeepComponentsPref);
    sourceFile->copySelectionToClipboard(&clipboard,
                                         QZYNffSelection(sourceList.path().constData(), sourceGlyph, sourceGlyph));
    sourceFile->clearPrefs();
    if (clipboard.count() == 0)
        return QObject::tr("copy source GID %1 to clipboard failed").arg(sourceGlyph);
    const unsigned names = (sourceType & 1) ? 4 : 2;
    if (int(names) >= clipboard.count())
        return QObject::tr("copy source GID %1 to clipboard failed").arg(sourceGlyph);

    for (int i = 0; i < carried; ++i) {
        bool ok = false;
        int component = components.listINumber(unsigned(i), "glyphindex", &ok);
        if (!ok)
            component = 0;
        const QString error =
            CopyGlyph(source, sourceFont, target, targetFont, unsigned(component), NotFound, 0, copyInstructions, false);
        if (!error.isEmpty())
            return error;
        const char *data = nullptr;
        unsigned length = 0;
        clipboard.getdata(&data, &length, 2);
        QByteArray glyph(data, int(length));
        const int last = targetList.listCount() - 1;
        if (last < 0 || SfntSetExtGlyphPartGid(reinterpret_cast<uint8_t *>(glyph.data()), uint32_t(glyph.size()),
                                               uint32_t(i), uint16_t(last)) != 0)
            return QObject::tr("update component %1 GID to %2 failed").arg(i).arg(component);
        clipboard.putdata(glyph.constData(), unsigned(glyph.size()), clipboard.dataname(2), 2);
    }

    const unsigned before = unsigned(std::max(targetList.listCount(), 0));
    const unsigned position = targetGlyph == NotFound ? before : targetGlyph;
    // An appended glyph is named by its index, after the components that
    // went in before it (at every level of a nested composite).
    if (targetGlyph == NotFound && !(targetType & 4))
        name = "GID" + QByteArray::number(position);
    const QByteArray block = namesBlock(name);
    clipboard.putdata(block.constData(), unsigned(block.size()), clipboard.dataname(names), names);
    const QZYNffSelection selection(targetList.path().constData(), position, position);
    if (targetType & 1) {
        targetFile->pasteClipboardToSelection(&clipboard, selection, 5, true);
    } else {
        targetFile->pasteClipboardToSelection(&clipboard, selection, 1, false);
        if (targetList.listCount() > int(position)) {
            HeldSignals held(targetList);
            targetList.changeListValue(position, "id", QString::fromLatin1(name), true);
            if (keptFd != 0)
                targetList.changeListINumber(position, "iFD", keptFd, true);
        }
        targetFile->fixupSelection(selection, 5, true);
    }
    if (unsigned(std::max(targetList.listCount(), 0)) != (targetGlyph == NotFound ? before + 1 : before))
        return QObject::tr("copy clipboard to target GID %1 failed").arg(position);

    // A code of 0 (or below, no character) maps nothing.
    QString error = code > 0 ? Make4ByteCmapSubtable(target, targetFont, unsigned(code)) : QString();
    if (!error.isEmpty())
        return error;
    if (code > 0)
        error = SetCmapUnicodeGID(target, targetFont, unsigned(code), position);
    if (!error.isEmpty() || !finish)
        return error;
    if (source == target && targetGlyph == NotFound)
        return QString();
    if (copyInstructions) {
        // The font program maxima the copied glyph's program ran with, as
        // far as they hold: a source 'maxp' whose maxZones is not 1 or 2 is
        // damaged and gives none; of a sound one, twilight points only with
        // the twilight zone (2 zones) and at most 256 instruction
        // definitions (one an opcode). The other maxima are the statistics
        // update's, from the target's glyphs with the copied one.
        QZYNffXNode to = targetMain.movedP("maxp/Struct"), from = sourceMain.movedP("maxp/Struct");
        QZYNffNode *source = from.validate();
        bool ok = false;
        const int zones = source ? source->findINumber("maxZones", &ok, 3) : 0;
        if (ok && (zones == 1 || zones == 2)) {
            updateINumMax(to, from, "maxZones");
            if (zones == 2)
                updateINumMax(to, from, "maxTwilightPoints");
            updateINumMax(to, from, "maxStorage");
            updateINumMax(to, from, "maxFunctionDefs");
            bool defsOk = false;
            const int defs = source->findINumber("maxInstructionDefs", &defsOk, 3);
            if (defsOk && defs >= 0 && defs <= 256)
                updateINumMax(to, from, "maxInstructionDefs");
            updateINumMax(to, from, "maxStackElements");
        } else if (ok) {
            QZYNApplication::uWarning(
                tr("[WARNING] The source's 'maxp' is damaged (maxZones %1): none of its font program maxima is "
                   "carried over.")
                    .arg(zones),
                true);
        }
    }
    return UpdateStatistics(targetMain);
}
