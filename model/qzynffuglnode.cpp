/*
 * Keeps the glyphs of a 'CFF ' table, or of 'glyf' and 'loca' together, in one UGL store and
 * converts it from and to the font's bytes. Outline edits go straight into the store, while
 * removed and pasted glyph ranges first gather in m_edits. Settling turns these into one map from
 * old to new glyph indices, by which the tables that hold glyph ids are renumbered. Saving,
 * copying and outline edits therefore settle first. A save of 'glyf' also brings 'gvar', 'maxp'
 * and 'head' along and warns about what could not follow.
 */
#include "qzynffuglnode.h"

#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <set>
#include <utility>
#include <vector>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "ttglyfgvar.h"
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
#include "ttglyphrenumber.h"
#include "ttpost.h"
#include "ttutil.h"
#include "ugl.h"

// The store's records are handed to the metrics lists by a pointer cast, so a difference in size
// would shift each record after the first.
static_assert(sizeof(UGLLongMetric) == sizeof(LongHorMetric) && sizeof(UGLLongMetric) == sizeof(LongVerMetric),
              "metric records of the store and the metrics lists agree");

namespace {

// A source glyph of the store: source font index and glyph id in it.
typedef std::pair<uint32_t, uint32_t> SourceGlyph;

bool prefHas(QZYNffNode *node, const char *word)
{
    QZYNffOTF *f = QZYNffOTF::OTFNode(node);
    return f && f->prefs().contains(word);
}

// Does a 'glyf' clipboard's sixth block say that its composites' ids name
// glyphs of the target as they are?
bool keptComponents(const QZYNClipboard &clipboard)
{
    const char *data = nullptr;
    unsigned length = 0;
    clipboard.getdata(&data, &length, 5);
    const size_t marker = std::strlen(QZYNffUGLNode::KeptComponentsMarker);
    // The block is stored without a terminating null, so its length is compared before its bytes.
    return data && length == marker && std::memcmp(data, QZYNffUGLNode::KeptComponentsMarker, marker) == 0;
}

// Gives a metrics list of class L (when the node is one) the store's
// records, which it takes over.
template <class L, class R>
void handMetrics(QZYNffNode *node, const UGL *store, int32_t (*write)(const UGL *, UGLLongMetric **, uint32_t *))
{
    L *list = qobject_cast<L *>(node);
    // Ends here when the table has no list node or one of another class, before the store
    // allocates records that nobody would take.
    if (!list)
        return;
    UGLLongMetric *records = nullptr;
    uint32_t count = 0;
    // On success the list owns the allocated records; on failure they are still this function's to
    // free.
    if (write(store, &records, &count) == 0)
        list->changeIntern(reinterpret_cast<R *>(records), count);
    else
        std::free(records);
}

} // namespace

// The glyph-range edit under way since the last settle.
struct QZYNffUGLNode::GlyphEdits {
    typedef SourceGlyph Glyph;
    // A kept composite that uses a held glyph as a component.
    struct User {
        // Held as source glyphs and not as indices, because later removals and insertions shift
        // the indices while a glyph's source stays the same.
        Glyph composite, component;
    };
    struct Held {
        // The index counts in the store as it was after the removals held before this one, so
        // ranges can only go back in reverse order.
        int32_t first = 0;
        UGLHeldGlyphs glyphs;
        std::vector<int32_t> old; // index at the last settle of each held glyph, -1 if inserted since
        QZYNClipboard names;
        bool hasNames = false;
        std::vector<User> users;
    };
    uint32_t count = 0;       // glyphs at the last settle
    std::vector<int32_t> map; // index then -> index now, -1 removed
    std::vector<Held> held;

    // Shifts the current indices from at on: {0, 1, 2} with two glyphs inserted at 1 becomes {0,
    // 3, 4}. Removed glyphs hold -1 and are not touched, since at is not negative.
    void insert(int32_t at, int32_t n)
    {
        for (int32_t &c : map)
            if (c >= at)
                c += n;
    }
    // n glyphs at h.first again are the held ones (put back or pasted over).
    void insertBack(const Held &h, int32_t n)
    {
        // The shift comes first; done afterwards it would also move the indices just restored. Of
        // five glyphs with 1 and 2 removed, the map is {0, -1, -1, 1, 2}; the shift makes it {0,
        // -1, -1, 3, 4}, and the loop then fills in 1 and 2.
        insert(h.first, n);
        for (int32_t k = 0; k < n && size_t(k) < h.old.size(); ++k)
            if (h.old[size_t(k)] >= 0)
                map[size_t(h.old[size_t(k)])] = h.first + k;
    }
    // True when a removed glyph is still a component of a composite that stays. Settling then puts
    // the removed ranges back instead of freeing them.
    bool used() const
    {
        for (const Held &h : held)
            if (!h.users.empty())
                return true;
        return false;
    }
};

namespace {

// The index must be that of an existing entry. Since fid points into the store's font array, the
// subtraction gives the font's index; an entry without a source font gets UINT32_MAX.
SourceGlyph glyphOf(const UGL *store, int32_t index)
{
    const UGLGlyphEntry &e = *uglIndexGlyphEntry(store, index);
    return {e.fid ? uint32_t(e.fid - store->fonts) : UINT32_MAX, uint32_t(e.gid)};
}

// Looks through the entries one by one and gives -1 when the glyph is not in the store.
int32_t indexOf(const UGL *store, const SourceGlyph &g)
{
    for (uint32_t i = 0; i < uglNumberOfGlyphEntries(store); ++i)
        if (glyphOf(store, int32_t(i)) == g)
            return int32_t(i);
    return -1;
}

QString tagName(uint32_t tag)
{
    char t[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
    return QString::fromLatin1(t);
}

} // namespace

QZYNffUGLNode::QZYNffUGLNode(QZYNffNode *parent, const char *name, int access)
    : QZYNffOTFTabNode(parent, name, access)
{
    m_tag = uint32_t(strToInt32(name ? name : ""));
}

QZYNffUGLNode::~QZYNffUGLNode()
{
    // The held glyphs are released before the store they were detached from, and the 'loca' node
    // drops its own internal form last.
    dropGlyphEdits();
    uglReleaseIntern(&m_store);
    forgetLocaStore();
}

// ---------------------------------------------------------------- table roads

void QZYNffUGLNode::loadIntern()
{
    // The store is about to be read afresh from the bytes, so edits noted for the previous one no
    // longer count.
    m_dictsEdited = false;
    m_otherEdits = false;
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

void QZYNffUGLNode::settleGlyphs()
{
    // True means that removed glyphs went back into the store, so the glyph count, the metrics
    // lists and the 'loca' list have to be matched to it again.
    if (settleGlyphEdits())
        keepTablesInStep();
}

void QZYNffUGLNode::saveIntern()
{
    if (settleGlyphEdits())
        keepTablesInStep();
    // Has to follow the settling, because it is the renumbering done there that finds out which
    // tables cannot follow the glyphs.
    removeUnfollowedTables();
    if (isCff())
        QZYNffOTFTabNode::saveIntern();
    else if (isGlyf())
        saveGlyfLocaIntern();
}

int16_t QZYNffUGLNode::ExtInt(const uint8_t *bytes, uint32_t length)
{
    // Releases the old store, and with it the pending range edits, before m_store is written
    // again.
    releaseIntern();
    // The directory's own bytes are read in place (the store copies them
    // only when they are about to be freed); any other bytes are copied.
    SfntData *s = sfntData();
    SfntDirEntryPtr e = nullptr;
    const bool directory = bytes && s && SfntGetTabPtr(s, m_tag, &e) && e && e->ExtTable == bytes && e->length == length;
    const int32_t status =
        directory ? uglExtIntCffInPlace(bytes, length, &m_store) : uglExtIntCff(bytes, length, &m_store);
    // A store read only in part is dropped, so that the conversion fails as a whole.
    if (status != 0)
        uglReleaseIntern(&m_store);
    return int16_t(status);
}

int16_t QZYNffUGLNode::IntExt(uint8_t **bytes, uint32_t *length)
{
    *bytes = nullptr;
    *length = 0;
    // Without a store the result is success with null bytes and length 0.
    if (!m_store)
        return 0;
    // Unless its dictionaries were edited, the table keeps the bytes it was
    // read from but for the charstrings of the edited glyphs.
    const uint32_t flags =
        updatePrefs(this, ZYNGlyphIndex::NoIndex) | (m_dictsEdited ? 0u : uint32_t(UGL_WRITE_DICTS_AS_READ));
    const int32_t status = uglIntExtCff(m_store, flags, bytes, length);
    reportUnfitGlyph(status);
    return int16_t(status);
}

const char *QZYNffUGLNode::conversionStatusText(int16_t status) const
{
    return uglStatusText(status);
}

void QZYNffUGLNode::reportUnfitGlyph(int32_t status, bool copy)
{
    // Lets callers pass on whatever status they got; only a glyph that does not fit its format is
    // reported.
    if (status != UGL_GLYPH_UNFIT)
        return;
    const char *why = nullptr;
    const int32_t index = uglWriteFault(m_store, &why);
    // The CFF name from the store itself: the font's name list would be
    // built for every glyph first (seconds for a CJK font).
    char buf[64];
    // For 'CFF ' the name may lie in buf, which therefore has to live until the warning is
    // composed. A negative index means that the store names no glyph, and the warning then shows
    // an empty name.
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    const char *name = index < 0 ? nullptr
                       : isCff() ? uglCffWrittenName(m_store, index, buf, sizeof buf)
                       : m       ? m->gid2name(uint32_t(index))
                                 : nullptr;
    if (copy)
        QZYNApplication::uWarning(tr("[ERROR] Glyph %1 \"%2\" cannot be copied: %3.")
                                      .arg(index)
                                      .arg(QString::fromLatin1(name ? name : ""))
                                      .arg(QString::fromLatin1(why ? why : "")),
                                  true);
    else
        QZYNApplication::uWarning(tr("[ERROR] Glyph %1 \"%2\" cannot be saved into the '%3' table: %4.")
                                      .arg(index)
                                      .arg(QString::fromLatin1(name ? name : ""))
                                      .arg(QString::fromLatin1(this->name()).trimmed())
                                      .arg(QString::fromLatin1(why ? why : "")),
                                  true);
}

void QZYNffUGLNode::releaseIntern()
{
    // Same order as in the destructor: held glyphs first, then the store. The origins go too,
    // because they number the glyphs of the store just released.
    dropGlyphEdits();
    uglReleaseIntern(&m_store);
    m_origin.clear();
    forgetLocaStore();
}

void QZYNffUGLNode::completeSave()
{
    // The base class finishes first; the font node is refreshed only when this save took tables
    // out.
    QZYNffOTFTabNode::completeSave();
    // The font node shows the tables the save removed.
    if (m_removedAtSave.empty())
        return;
    m_removedAtSave.clear();
    if (QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0)) {
        const QByteArray p = *m->nodepath();
        m->updateFormat(p.constData());
    }
}

void QZYNffUGLNode::removeUnfollowedTables()
{
    SfntData *s = sfntData();
    QZYNffOTF *file = QZYNffOTF::OTFNode(this);
    // The loop runs over a copy because it erases from m_unfollowed as it goes.
    const std::set<uint32_t> tags = m_unfollowed;
    for (uint32_t tag : tags) {
        SfntDirEntryPtr e = nullptr;
        m_unfollowed.erase(tag);
        if (!s || !SfntGetTabPtr(s, tag, &e) || !e)
            continue;
        // In a collection several fonts may hold the same buffer. With more than one holder only
        // this font's directory entry goes, and the bytes stay for the others; the last holder
        // frees them as well.
        if (TTCBufferHolders(QZYNffOTF::collectionOf(this), e->ExtTable) > 1)
            SfntRemoveTableNoFreeExtTable(s, tag);
        else
            SfntRemoveTable(s, tag);
        m_removedAtSave.push_back(tag);
        QZYNApplication::uWarning(tr("[WARNING] The '%1' table is removed from the font: its data could not follow "
                                     "the glyphs removed or inserted, and would belong to other glyphs than its own.")
                                      .arg(tagName(tag)),
                                  true);
        // A save that fails puts the table back: the next one removes it.
        QPointer<QZYNffUGLNode> self(this);
        // The undo may run after this node is gone. The QPointer is null by then, and the undo
        // does nothing.
        if (file)
            file->undoOnFailure([self, tag] {
                if (self) {
                    self->m_unfollowed.insert(tag);
                    self->m_removedAtSave.clear();
                }
            });
    }
}

void QZYNffUGLNode::forgetLocaStore()
{
    QZYNffNode *main = m_parent;
    if (QZYNffUGLLocaNode *l = main ? main->getChildNode<QZYNffUGLLocaNode>("loca") : nullptr) {
        l->releaseIntern();
        l->invalidateChildNodes();
    }
}

// Reads the bytes of both tables and builds one store from them. 'loca' is fetched only when
// 'glyf' was, and a failure at either stage is noted, sets m_status to 2 and leaves no store
// filled from these tables.
void QZYNffUGLNode::loadGlyfLocaIntern()
{
    releaseIntern();
    uint8_t *glyf = nullptr, *loca = nullptr;
    uint32_t glyfLength = 0, locaLength = 0;
    m_loadStatus = 0;
    m_readFailure.clear();
    int16_t status = ExtExt(m_tag, &glyf, &glyfLength);
    if (status == 0)
        status = ExtExt(0x6C6F6361u, &loca, &locaLength);
    if (status != 0) {
        noteLoadFailure(status);
        m_status = 2;
    } else {
        const int unitsPerEm = findHeadTableUnitsPerEm();
        const int format = findHeadTableLocaFormat();
        // A unitsPerEm that is not between 1 and 65535 is passed as 0, and an unreadable 'loca'
        // format arrives as -1.
        const int32_t st = uglExtIntGlyfData(glyf, glyfLength, loca, locaLength, int16_t(format),
                                             uint16_t(unitsPerEm > 0 && unitsPerEm <= 0xFFFF ? unitsPerEm : 0),
                                             &m_store);
        if (st != 0) {
            uglReleaseIntern(&m_store);
            noteLoadFailure(int16_t(st));
            QZYNApplication::uWarning(
                tr("[ERROR] Extern to intern conversion of 'glyf' and 'loca' tables failed with eror code %1.").arg(QZYN::storeStatus(st)),
                true);
            m_status = 2;
        } else {
            QZYNApplication::uWarning(tr("[NOTE] Extern to intern conversion of 'glyf' and 'loca' tables successfully "
                                         "done."),
                                      true);
        }
    }
    // Done on success and failure alike, since the children show a store that was released at the
    // start.
    invalidateChildNodes();
}

// Converts the store, makes sure that both tables can be put in, lets 'gvar' follow, replaces the
// tables, and then adjusts what depends on them. Each successful replaceExtern takes over its
// buffer, so a failure path frees only the buffers not yet handed over.
void QZYNffUGLNode::saveGlyfLocaIntern()
{
    m_keptAsRead = false;
    const uint32_t flags = updatePrefs(this, ZYNGlyphIndex::NoIndex);
    uint8_t *glyf = nullptr, *loca = nullptr;
    uint32_t glyfLength = 0, locaLength = 0;
    int16_t locaFormat = 0;
    uint16_t unitsPerEm = 0;
    const int32_t status =
        uglIntExtGlyfData(m_store, flags, &glyf, &glyfLength, &loca, &locaLength, &locaFormat, &unitsPerEm);
    // The buffers are freed whatever the conversion had filled in; m_saveStatus carries the
    // failure out of this method.
    if (status != 0) {
        std::free(glyf);
        std::free(loca);
        reportUnfitGlyph(status);
        QZYNApplication::uWarning(
            tr("[ERROR] Intern to extern conversion of 'glyf' and 'loca' tables failed with error code %1.").arg(QZYN::storeStatus(status)),
            true);
        m_status = 2;
        m_saveStatus = int16_t(status ? status : TT_SYNTAX_ERR);
        return;
    }
    QZYNApplication::uWarning(tr("[NOTE] Intern to extern conversion of 'glyf' and 'loca' tables successfully done."),
                              true);
    // An empty table ends the save before anything in the font has been touched, so its old tables
    // stay.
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
    // Looked up before 'glyf' is replaced, so that a missing 'loca' is found while the font is
    // still whole. The entry is also the old 'loca' that followGvar compares with.
    if (!s || !SfntGetTabPtr(s, 0x6C6F6361u, &e)) {
        std::free(glyf);
        std::free(loca);
        QZYNApplication::uWarning(tr("[ERROR] Adding or replacing external '%1' table failed with error code %2.")
                                      .arg(QStringLiteral("loca"))
                                      .arg(QZYN::ttStatus(TT_TAB_NOT_FOUND)),
                                  true);
        m_status = 2;
        m_saveStatus = TT_TAB_NOT_FOUND;
        return;
    }
    // Has to run while the directory still holds the old 'glyf' and 'loca', which it compares with
    // the new ones. It may exchange both buffers, their lengths and the format, so these are final
    // only after the call.
    uint8_t *gvar = followGvar(s, e, &glyf, &glyfLength, &loca, &locaLength, &locaFormat);
    // After this succeeds the buffer belongs to the font and is not freed here any more. The
    // pointer is still used below, to read the maxima and to recognise the fonts that share the
    // table.
    int16_t put = replaceExtern(m_tag, glyf, glyfLength);
    if (put != 0) {
        std::free(glyf);
        std::free(loca);
        std::free(gvar);
        m_saveStatus = put;
        return;
    }
    put = replaceExtern(0x6C6F6361u, loca, locaLength);
    if (put != 0) {
        std::free(loca);
        std::free(gvar);
        m_saveStatus = put;
        return;
    }
    // The 'gvar' buffer goes in last and only when followGvar made a new one; otherwise the old
    // table stays.
    if (gvar && (put = replaceExtern(0x67766172u, gvar, m_gvarLength)) != 0) {
        std::free(gvar);
        m_saveStatus = put;
        return;
    }
    // The new tables are in place from here on. The steps that follow adjust 'HVAR', 'VVAR',
    // 'head' and 'maxp' to them, and the two checks between them only give warnings.
    unvaryMetrics(s, m_unvaried);
    changeHeadTableLocaFormat(locaFormat);
    raiseMaxp(glyf, glyfLength, loca, locaLength, locaFormat);
    checkGvar(s, locaFormat);
    checkMetricsVariations(s, locaFormat);
    changeHeadTableUnitsPerEm(unitsPerEm);
    // The other fonts of a collection that share the new tables read them
    // by the same 'loca' format.
    const TTCFont *c = QZYNffOTF::collectionOf(this);
    QZYNffOTF *file = QZYNffOTF::OTFNode(this);
    // Does nothing for a font outside a collection. The bound by MAXTTFS keeps the index inside
    // the array of font directories.
    for (uint32_t f = 0; c && c->ttcheader && file && f < c->ttcheader->DirCount && f < MAXTTFS; ++f) {
        SfntDirEntryPtr o = nullptr;
        SfntData *other = c->ttcheader->sfntdata[f];
        // A font shares the table when its entry points to the very buffer just put in; equal
        // contents in another buffer do not count.
        if (other == s || !SfntGetTabPtr(other, m_tag, &o) || !o || o->ExtTable != glyf)
            continue;
        QZYNffOTFMainNode *m = file->mainNode(f);
        bool ok = false;
        // The previous value is kept for the undo. A font without a main node, or one that has the
        // right format already, is passed over.
        const int was = m ? m->findINumber("head/Struct/indexToLocFormat", &ok) : locaFormat;
        if (!m || was == locaFormat)
            continue;
        m->changeINumber("head/Struct/indexToLocFormat", locaFormat, true);
        // A save that fails gives that font its format back with its tables.
        QPointer<QZYNffOTFMainNode> back(m);
        file->undoOnFailure([back, was] {
            if (back)
                back->changeINumber("head/Struct/indexToLocFormat", was, true);
        });
        // The fonts before this one were saved already: their 'head' now.
        if (f < QZYNffOTF::fontindex(this))
            if (QZYNffNode *head = m->findNode("head"))
                head->saveChildNodes();
    }
}

// A glyph's variations in 'gvar' hold one delta for each of its points as
// 'glyf' stores them. Before a new 'glyf' goes in, the deltas of a changed
// glyph follow its points, by what the store knows of its edit
// (uglIndexEditTold) and where its points lie; where they cannot (points
// added or removed, another glyph pasted over it) its point data goes, a
// warning naming the glyph and what was done: the glyph is its edited
// outline at every instance, its metrics vary as before (a pasted glyph's
// not at all, m_unvaried); glyphs appended get none. The new 'gvar'
// (malloc'ed, m_gvarLength bytes), or null when it stays; the new 'glyf'
// and 'loca' replace the given ones.
uint8_t *QZYNffUGLNode::followGvar(SfntData *s, SfntDirEntryPtr oldLoca, uint8_t **glyf, uint32_t *glyfLength,
                                   uint8_t **loca, uint32_t *locaLength, int16_t *locaFormat)
{
    SfntDirEntryPtr gv = nullptr, og = nullptr;
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    m_unvaried.clear();
    // Without 'gvar', or without the old tables to compare with, there is nothing to follow.
    if (!s || !m || !SfntGetTabPtr(s, 0x67766172u, &gv) || !gv || !gv->ExtTable || !SfntGetTabPtr(s, m_tag, &og) ||
        !og || !oldLoca)
        return nullptr;
    bool ok = false;
    const int oldFormat = m->findINumber("head/Struct/indexToLocFormat", &ok, 3);
    // The old bytes are read with the format that 'head' still holds, as the new one is written to
    // it only after the tables; an unreadable format counts as 0.
    const TTGlyfBytes before{og->ExtTable, og->length, oldLoca->ExtTable, oldLoca->length, int16_t(ok ? oldFormat : 0)};
    const TTGlyfBytes after{*glyf, *glyfLength, *loca, *locaLength, *locaFormat};
    // 'gvar' numbers the glyphs as the store does (it followed every glyph
    // removed or inserted); the old 'glyf' as the store read it.
    const uint32_t count = uglNumberOfGlyphEntries(m_store);
    // An empty m_origin means that no renumbering has taken place since the store was read.
    // Otherwise it has one entry for each glyph, and with another size the glyphs could not be
    // matched.
    if (!m_origin.empty() && m_origin.size() != count)
        return nullptr;
    // What the store knows of each edit; for a glyph whose steps it
    // followed, the record of the outline the edit started from.
    std::vector<TTGvarEdit> edits(count);
    std::vector<std::string> sources(count);
    for (uint32_t i = 0; i < count; ++i) {
        // UGL_EDIT_TRACKED is taken out of what is passed on: it only decides whether the record
        // the edit started from is fetched as well.
        const uint8_t told = uglIndexEditTold(m_store, int32_t(i));
        edits[i].told = told & uint8_t(~UGL_EDIT_TRACKED);
        if ((told & UGL_EDIT_TRACKED) && uglIndexEditSource(m_store, int32_t(i), &sources[i]) == 0) {
            // Points into the string at sources[i]. The vector got its full size before the loop
            // and is not resized, so these pointers hold until the call below has used them.
            edits[i].source = reinterpret_cast<const uint8_t *>(sources[i].data());
            edits[i].sourceLength = uint32_t(sources[i].size());
        }
    }
    TTGvarFollow f;
    // A failure here does not stop the save: after the warning the null result leaves 'gvar' as it
    // is.
    if (ttGvarFollowGlyf(before, after, gv->ExtTable, gv->length, &f, m_origin.empty() ? nullptr : m_origin.data(),
                         edits.data()) != 0) {
        QZYNApplication::uWarning(tr("[WARNING] The 'gvar' table of \"%1\" does not read: its glyph variations are "
                                     "written as they were.")
                                      .arg(QZYNffOTF::OTFNode(this) ? QZYNffOTF::OTFNode(this)->filePath() : QString()),
                                  true);
        return nullptr;
    }
    // The two arrays run in parallel: why[k] is the reason for the glyph removed[k].
    for (size_t k = 0; k < f.removed.size(); ++k) {
        const uint32_t g = f.removed[k];
        const QString glyph = tr("Glyph %1 (\"%2\")").arg(g).arg(QString::fromLatin1(m->gid2name(g)));
        // A pasted glyph has a wording of its own, because its metrics stop varying too. For the
        // other reasons only the point data goes.
        if (f.why[k] == TT_GVAR_LOST_PASTED) {
            QZYNApplication::uWarning(tr("[WARNING] %1: another glyph was pasted or copied over it, so its variation "
                                         "data is removed from 'gvar', and its metrics vary no more in 'HVAR' and "
                                         "'VVAR': it is the pasted glyph at every instance.")
                                          .arg(glyph),
                                      true);
            continue;
        }
        QString what;
        switch (f.why[k]) {
        case TT_GVAR_LOST_ADDED:
            what = tr("a point was added");
            break;
        case TT_GVAR_LOST_REMOVED:
            what = tr("a point was removed");
            break;
        case TT_GVAR_LOST_ADDED_REMOVED:
            what = tr("points were added and removed");
            break;
        case TT_GVAR_LOST_OUTLINE:
            what = tr("its components were made an outline");
            break;
        case TT_GVAR_LOST_COMPONENTS:
            what = tr("its components were changed");
            break;
        case TT_GVAR_LOST_REPLACED:
            what = tr("all its points were deleted and others put in (another outline pasted or drawn in their "
                      "place)");
            break;
        case TT_GVAR_LOST_UNFIT:
            what = tr("with the points its variations name it does not fit a 'glyf' record");
            break;
        default:
            what = tr("its points are no longer those of the stored glyph, one for one");
            break;
        }
        QZYNApplication::uWarning(tr("[WARNING] %1: %2, so the variation data of its points is removed from 'gvar' "
                                     "(its metrics vary as before): the glyph is its edited outline at every "
                                     "instance.")
                                      .arg(glyph, what),
                                  true);
    }
    // Kept in a member because the metrics can be changed only once the tables are in; the save
    // passes the list to unvaryMetrics then.
    m_unvaried = f.unvaried;
    auto copy = [](const std::string &b) {
        // Allocated with malloc because the buffers it replaces are released with free. An empty
        // string still asks for one byte, so that null can only mean that memory ran out.
        uint8_t *p = static_cast<uint8_t *>(std::malloc(b.size() ? b.size() : 1));
        if (p)
            std::memcpy(p, b.data(), b.size());
        return p;
    };
    if (f.glyfChanged) {
        uint8_t *g = copy(f.glyf), *l = copy(f.loca);
        // The two tables are exchanged together with their format or not at all, since 'loca'
        // holds offsets into its own 'glyf'.
        if (g && l) {
            std::free(*glyf);
            std::free(*loca);
            *glyf = g;
            *loca = l;
            *glyfLength = uint32_t(f.glyf.size());
            *locaLength = uint32_t(f.loca.size());
            *locaFormat = f.locaFormat;
        } else {
            std::free(g);
            std::free(l);
        }
    }
    if (!f.gvarChanged)
        return nullptr;
    // The result carries only the pointer, so the length travels in a member that the save reads.
    m_gvarLength = uint32_t(f.gvar.size());
    return copy(f.gvar);
}

void QZYNffUGLNode::raiseMaxp(const uint8_t *glyf, uint32_t glyfLength, const uint8_t *loca, uint32_t locaLength,
                              int16_t locaFormat)
{
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    if (!m)
        return;
    // The maxima are measured on the bytes being written, not on the store.
    const TTGlyfMaxima x = ttGlyfMaxima(TTGlyfBytes{glyf, glyfLength, loca, locaLength, locaFormat});
    const std::pair<const char *, uint32_t> fields[] = {{"maxp/Struct/maxPoints", x.points},
                                                        {"maxp/Struct/maxContours", x.contours},
                                                        {"maxp/Struct/maxCompositePoints", x.compositePoints},
                                                        {"maxp/Struct/maxCompositeContours", x.compositeContours}};
    for (const auto &f : fields) {
        bool ok = false;
        const int now = m->findINumber(f.first, &ok, 3);
        // Values are only raised. With maxPoints at 80, a glyph of 95 points makes it 95, while a
        // largest glyph of 60 leaves 80. A field that cannot be read stays as it is, and so does
        // one whose maximum exceeds the 16 bits it has.
        if (ok && now >= 0 && uint32_t(now) < f.second && f.second <= 0xFFFF)
            m->changeINumber(f.first, int(f.second), true);
    }
    // Records written as they were that the glyph reader refuses count for
    // no maximum (their headers claim what their bytes do not hold).
    if (x.unread > 0)
        QZYNApplication::uWarning(tr("[WARNING] \"%1\" holds glyphs whose 'glyf' records cannot be read (glyph %2 "
                                     "\"%3\" among them): they are written as they were, and 'maxp' keeps its values "
                                     "for them.")
                                      .arg(QZYNffOTF::OTFNode(this) ? QZYNffOTF::OTFNode(this)->filePath() : QString())
                                      .arg(x.firstUnread)
                                      .arg(QString::fromLatin1(m->gid2name(uint32_t(x.firstUnread)))),
                                  true);
}

// Rewrites 'HVAR' and 'VVAR' so that the given glyphs no longer vary in them. Each table is
// handled on its own: a failure gives a warning and leaves that table as it was, and the other one
// is still tried.
void QZYNffUGLNode::unvaryMetrics(SfntData *s, const std::vector<uint32_t> &glyphs)
{
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    if (!s || !m || glyphs.empty())
        return;
    for (const char *name : {"HVAR", "VVAR"}) {
        const uint32_t tag = uint32_t(strToInt32(name));
        SfntDirEntryPtr e = nullptr;
        if (!SfntGetTabPtr(s, tag, &e) || !e || !e->ExtTable)
            continue;
        QZYNffOTFTabNode *t = qobject_cast<QZYNffOTFTabNode *>(m->getChildNode(name));
        uint8_t *out = nullptr;
        uint32_t outLength = 0;
        int16_t st = ttMetricsVariationsUnvary(e->ExtTable, e->length, tag == 0x56564152u, glyphs.data(),
                                               uint32_t(glyphs.size()), uglNumberOfGlyphEntries(m_store), &out,
                                               &outLength);
        if (st == 0 && out && outLength) {
            // The node of the table, when there is one, puts the bytes in itself; otherwise they
            // go directly into the directory.
            st = t ? t->replaceExtern(tag, out, outLength) : QZYNffOTFTabNode::putFontTable(this, s, tag, out, outLength);
            if (st == 0) {
                if (t) {
                    // The node's internal form was read from the old bytes and has to go, or it
                    // would keep showing them.
                    t->releaseIntern();
                    t->invalidateChildNodes();
                }
                continue;
            }
        }
        // Reached when the rewrite failed or gave nothing, or when the table could not be put in;
        // in each case the buffer has no other owner.
        std::free(out);
        QZYNApplication::uWarning(tr("[WARNING] The metrics variations of the glyphs pasted over in '%1' cannot be "
                                     "removed (%2): they vary as the glyphs they replaced did.")
                                      .arg(QString::fromLatin1(name))
                                      .arg(QZYN::ttStatus(st)),
                                  true);
    }
}

// Compares how advances vary through 'HVAR' and 'VVAR' with how they vary through 'gvar', and
// names the glyphs that differ. It changes nothing and only warns.
void QZYNffUGLNode::checkMetricsVariations(SfntData *s, int16_t locaFormat)
{
    SfntDirEntryPtr gv = nullptr, g = nullptr, l = nullptr, h = nullptr, v = nullptr;
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    if (!s || !m || !SfntGetTabPtr(s, 0x67766172u, &gv) || !gv || !SfntGetTabPtr(s, m_tag, &g) || !g ||
        !SfntGetTabPtr(s, 0x6C6F6361u, &l) || !l)
        return;
    // The results are not tested, since either table may be absent: its pointer then stays null,
    // and one of the two is enough to go on.
    SfntGetTabPtr(s, 0x48564152u, &h);
    SfntGetTabPtr(s, 0x56564152u, &v);
    if (!h && !v)
        return;
    const TTGlyfBytes font{g->ExtTable, g->length, l->ExtTable, l->length, locaFormat};
    std::vector<TTAdvanceDisagreement> differ;
    const int16_t st = ttMetricsVariationsDisagree(font, gv->ExtTable, gv->length, h ? h->ExtTable : nullptr,
                                                   h ? h->length : 0, v ? v->ExtTable : nullptr, v ? v->length : 0,
                                                   &differ);
    if (st != 0 || differ.empty())
        return;
    QStringList named;
    // At most ten glyphs are described so that the warning stays readable; with 13 the text ends
    // in "3 glyphs more".
    for (size_t k = 0; k < differ.size() && k < 10; ++k) {
        const TTAdvanceDisagreement &d = differ[k];
        QStringList at;
        for (float c : d.location)
            at << QString::number(double(c), 'g', 4);
        named << tr("glyph %1 (\"%2\"), whose %3 changes by %4 through '%5' and by %6 through 'gvar' at (%7)")
                     .arg(d.glyph)
                     .arg(QString::fromLatin1(m->gid2name(d.glyph)))
                     .arg(d.vertical ? tr("advance height") : tr("advance width"))
                     .arg(d.metrics)
                     .arg(d.vertical ? QStringLiteral("VVAR") : QStringLiteral("HVAR"))
                     .arg(d.outline)
                     .arg(at.join(QStringLiteral(", ")));
    }
    if (differ.size() > 10)
        named << tr("%1 glyphs more").arg(differ.size() - 10);
    QZYNApplication::uWarning(tr("[WARNING] Advances vary otherwise through 'HVAR' or 'VVAR' than through the phantom "
                                 "points of 'gvar', so renderers and instances give these glyphs other widths: %1.")
                                  .arg(named.join(QStringLiteral("; "))),
                              true);
}

// After the write: 'gvar' and the new 'glyf' hold together (glyph count,
// points), or a warning says how they do not.
void QZYNffUGLNode::checkGvar(SfntData *s, int16_t locaFormat)
{
    SfntDirEntryPtr gv = nullptr, g = nullptr, l = nullptr;
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    if (!s || !m || !SfntGetTabPtr(s, 0x67766172u, &gv) || !gv || !SfntGetTabPtr(s, m_tag, &g) || !g ||
        !SfntGetTabPtr(s, 0x6C6F6361u, &l) || !l)
        return;
    bool ok = false;
    const int glyphs = m->findINumber("maxp/Struct/numGlyphs", &ok, 3);
    const TTGlyfBytes font{g->ExtTable, g->length, l->ExtTable, l->length, locaFormat};
    // An unreadable or non-positive numGlyphs is passed as 0. An empty answer means that the
    // tables agree.
    const std::string why = ttGvarCheck(font, uint32_t(ok && glyphs > 0 ? glyphs : 0), gv->ExtTable, gv->length);
    if (!why.empty())
        QZYNApplication::uWarning(tr("[WARNING] The font's 'gvar' does not hold together with its 'glyf': %1.")
                                      .arg(QString::fromStdString(why)),
                                  true);
}

// ---------------------------------------------------------------- children and changes

void QZYNffUGLNode::updateChildNodes()
{
    // Showing the children is one of the occasions on which the store is first read.
    if (!m_store)
        loadIntern();
    prepareUpdate();
    // The kind of store decides the children: 'glyf' has one list, a name-keyed CFF has font
    // information, glyphs and an encoding, and a CID-keyed one has no encoding list. A store of
    // another type gets none.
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
    // Copied before anything else, because the caller's text may belong to a node that the
    // settling below changes.
    const QByteArray held(path);
    path = path ? held.constData() : nullptr;
    const char *last = path ? QZYNff::nodeName(path) : nullptr;
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    // Only a change of the list itself settles the range edits. A path to one element ends in
    // "List#5", which is not equal to "List", so an edit of a single glyph does not.
    if (last && m && (std::strcmp(last, "GlyphInfo") == 0 || std::strcmp(last, "List") == 0)) {
        // The result can be ignored, since the tables are brought into step either way.
        settleGlyphEdits();
        keepTablesInStep();
    }
    // An edit below the node: of the glyph list (its glyphs, whose names,
    // dictionaries and codes the store's writer checks itself), or of the
    // dictionaries and the encoding.
    const QByteArray below = *nodepath() + "/";
    // The trailing slash in below keeps a node whose name merely begins like this one's from
    // matching.
    if (path && std::strncmp(path, below.constData(), size_t(below.size())) == 0) {
        const char *rest = path + below.size();
        // Compares only the beginning, so "GlyphInfo#7/..." counts as the glyph list as well. A
        // change elsewhere, such as below "FontInfo", makes IntExt write the dictionaries anew
        // instead of keeping them as they were read.
        if (std::strncmp(rest, "GlyphInfo", 9) != 0 && std::strncmp(rest, "List", 4) != 0)
            m_dictsEdited = true;
        // Outline edits are counted by the store itself. Other edits below the node are noted
        // here, because asRead could not tell them otherwise.
        if (!m_outlineEdit)
            m_otherEdits = true;
        noteSharedEdit();
    }
    QZYNffOTFTabNode::updateFormat(path);
    m_saveState = 1;
}

void QZYNffUGLNode::noteSharedEdit()
{
    // The note is given once for this node and not repeated with each edit.
    if (m_sharingSaid)
        return;
    const TTCFont *c = QZYNffOTF::collectionOf(this);
    SfntData *s = sfntData();
    SfntDirEntryPtr e = nullptr;
    if (!c || !c->ttcheader || !s || !SfntGetTabPtr(s, m_tag, &e) || !e || TTCBufferHolders(c, e->ExtTable) < 2)
        return;
    // The fonts that take the edit: the table and what they read it with
    // the same ('loca' with 'glyf').
    QStringList fonts;
    QZYNffOTFMainNode *own = QZYNffOTF::OTFMainNode(this, 0);
    for (uint32_t f = 0; f < c->ttcheader->DirCount && f < MAXTTFS; ++f) {
        SfntData *other = c->ttcheader->sfntdata[f];
        if (other == s || takesEdits(s, own, other, m_tag))
            fonts << QString::number(f + 1);
    }
    // Shared bytes alone are not enough: a font that holds the same table may still not take the
    // edit. The note is not marked as given in that case, so a later edit looks again.
    if (fonts.size() < 2)
        return;
    m_sharingSaid = true;
    QZYNApplication::uWarning(tr("[NOTE] The '%1' table of font %2 is shared by %3 fonts of the collection (%4): "
                                 "this edit applies to every one of them.")
                                  .arg(QString::fromLatin1(name()).trimmed())
                                  .arg(QZYNffOTF::fontindex(this) + 1)
                                  .arg(fonts.size())
                                  .arg(fonts.join(QStringLiteral(", "))),
                              true);
}

// Matches what depends on the number and order of the glyphs to the store: the glyph count in
// 'maxp', the records of both metrics lists and the 'loca' list. The main node's quick-access data
// is dropped first, so that it is not used with the old glyph numbers.
void QZYNffUGLNode::keepTablesInStep()
{
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    if (m) {
        m->invalidateInstantAccessData();
        m->changeINumber("maxp/Struct/numGlyphs", int(uglNumberOfGlyphEntries(m_store)), true);
        handMetrics<QZYNffHmtxEntryList, LongHorMetric>(m->findNode("hmtx/List"), m_store, uglWriteLongHorMetrics);
        handMetrics<QZYNffVmtxEntryList, LongVerMetric>(m->findNode("vmtx/List"), m_store, uglWriteLongVerMetrics);
        if (QZYNffNode *l = m->getChildNode("loca")) {
            l->invalidateChildNodes();
            const QByteArray lpath = *l->nodepath() + "/List";
            // Calls the base class on purpose. This path ends in "List", so the override in this
            // class would come back here without end.
            QZYNffOTFTabNode::updateFormat(lpath.constData());
        }
    }
}

QByteArray QZYNffUGLNode::elementPath(ZYNGlyphIndex index)
{
    // Glyph 7 is "GlyphInfo#7" below a 'CFF ' node and "List#7" below a 'glyf' node.
    return *nodepath() + (isCff() ? "/GlyphInfo#" : "/List#") + QByteArray::number(int32_t(index.value()));
}

// ---------------------------------------------------------------- outline interface

UGL *QZYNffUGLNode::glyphlist()
{
    // Reads the store on first use. The result can still be null when the tables could not be
    // read.
    if (!m_store)
        loadIntern();
    return m_store;
}

// Copies a glyph's points into the caller's three arrays, each of which must have room for
// capacity entries. An outline that does not fit is refused as a whole: the result is false and
// count stays 0.
bool QZYNffUGLNode::loadOutline(ZYNGlyphIndex index, int flags, int capacity, int16_t &count, float *x,
                                float *y, int16_t *types, int &autohint)
{
    count = 0;
    autohint = 0;
    UGL *store = glyphlist();
    rwb_data *outline = store ? uglIndexRwbDataAlloc(store, int32_t(index.value()), flags) : nullptr;
    bool ok = false;
    if (outline) {
        const int32_t n = rwb_zqtot(outline);
        // The count is returned in 16 bits, so 0x7FFF is the limit however large the arrays are.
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
    // Comes last on every path, because the arrays copied above and the hinting flag are read from
    // this outline.
    uglIndexRwbDataCheckFree(store, int32_t(index.value()), &outline);
    return ok;
}

bool QZYNffUGLNode::setOutline(ZYNGlyphIndex index, const QZYNOutline &outline)
{
    // Pending range edits are settled first, so that the index is looked up in the store as it
    // stays.
    if (settleGlyphEdits())
        keepTablesInStep();
    UGL *store = glyphlist();
    // In a variable font the store follows the steps of a glyph's edit (the
    // variations in 'gvar' follow its points), from the glyph as the editor
    // loads it.
    std::unique_ptr<QZYNOutline> loaded;
    SfntData *s = sfntData();
    SfntDirEntryPtr gvar = nullptr;
    QZYNffOTF *file = QZYNffOTF::OTFNode(this);
    // The starting outline is needed only in a font with 'gvar' and 'glyf' outlines, and only
    // while the store holds no edited outline for the glyph. Later edits continue from the one it
    // has.
    if (file && s && SfntGetTabPtr(s, 0x67766172u, &gvar) && gvar && uglTargetFontType(store) == UGL_FONT_GLYF &&
        !uglIndexRwbData(store, int32_t(index.value())))
        loaded.reset(file->loadOutline(QZYNffOTF::fontindex(this), index, 0, 0, 1.0, 1.0, QZYNffFont::LoadSaved));
    const int32_t status =
        uglIndexSetRwb(store, int32_t(index.value()), outline.buffer(), 1, loaded ? loaded->buffer() : nullptr);
    if (status == 0) {
        const QByteArray p = elementPath(index);
        // Raised just for this call, so that updateFormat does not take the outline for one of the
        // other edits.
        m_outlineEdit = true;
        updateFormat(p.constData());
        m_outlineEdit = false;
        return true;
    }
    // Counts as success too, but no update is sent.
    if (status == -1)
        return true;
    // 1 no such glyph, 2 no memory for the copy, else the outline buffer's.
    const QString code = status == 2 ? QZYN::statusText(status, "out of memory")
                                     : QZYN::rwbStatus(status, "no such glyph in the store");
    QZYNApplication::uWarning(
        tr("[ERROR] The outline of glyph %1 cannot be stored, error code %2.").arg(int32_t(index.value())).arg(code), true);
    return false;
}

bool QZYNffUGLNode::revertOutline(ZYNGlyphIndex index)
{
    if (settleGlyphEdits())
        keepTablesInStep();
    UGL *store = glyphlist();
    // Status 0 is a revert that has to be shown, -1 is a success without an update, and -2 is a
    // glyph that the saved file does not have and that therefore has no outline to go back to.
    const int32_t status = uglIndexRevertGlyph(store, int32_t(index.value()));
    if (status == 0) {
        const QByteArray p = elementPath(index);
        m_outlineEdit = true;
        updateFormat(p.constData());
        m_outlineEdit = false;
        return true;
    }
    if (status == -1)
        return true;
    if (status == -2)
        QZYNApplication::uWarning(
            tr("[ERROR] Failed to revert newly created glyph %1 missing in saved file.").arg(int32_t(index.value())),
            true);
    else
        QZYNApplication::uWarning(tr("[ERROR] Glyph %1 cannot be reverted to its saved outline, error code %2.")
                                      .arg(int32_t(index.value()))
                                      .arg(QZYN::rwbStatus(status, "no such glyph, or a store that cannot revert")),
                                  true);
    return false;
}

// Tells whether the store still stands for the tables as they were read. Without a store nothing
// can have been edited; a range edit not yet settled counts as a change, even if it would cancel
// out.
bool QZYNffUGLNode::asRead()
{
    if (!m_store)
        return true;
    if (m_edits || m_dictsEdited || m_otherEdits)
        return false;
    SfntData *s = sfntData();
    const uint32_t n = uglNumberOfGlyphEntries(m_store);
    // Catches glyphs added or removed by edits that were already settled and so are no longer in
    // m_edits.
    if (!s || !s->globals || n != s->globals->numGlyphs)
        return false;
    // The store keeps count of its entries changed (no reading of each).
    return uglAsRead(m_store) != 0;
}

ZYNGlyphIndex QZYNffUGLNode::outlineChanged(ZYNGlyphIndex index, int direction)
{
    // A store not read yet holds no changed glyph: it is not read for that.
    if (!m_store)
        return ZYNGlyphIndex::NoIndex;
    return ZYNGlyphIndex(uint32_t(uglIndexGlyphChanged(m_store, int32_t(index.value()), direction)));
}

abfStem *QZYNffUGLNode::loadStemInfo(ZYNGlyphIndex index)
{
    abfStem *stem = nullptr;
    uglLoadStemInfo(glyphlist(), int32_t(index.value()), &stem);
    return stem;
}

// Lists the CIDs of a CID-keyed font as codes. Width and kind are set even when the result is
// false; a list that is returned was allocated with new[] and passes to the caller.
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
    // Room for every glyph is made at once, but only count entries are filled: of five glyphs, one
    // without a CID leaves count at 4.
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
    // In a font that is not CID-keyed the glyph id is returned unchanged.
    return uglTargetFontType(store) == UGL_FONT_CFFCID ? uglGid2Cid(store, gid) : gid;
}

// Serves two uses. With a glyph index it only brings the autohinting parameters up to date for
// that glyph and returns 0. With NoIndex it also turns the preferences into the flags for writing
// the whole table.
uint32_t QZYNffUGLNode::updatePrefs(QZYNffNode *node, ZYNGlyphIndex index)
{
    QZYNffOTF *f = QZYNffOTF::OTFNode(node);
    if (!f)
        return 0;
    f->updateAutohintingParameters(QZYNffOTF::fontindex(node), index);
    if (index != ZYNGlyphIndex::NoIndex)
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
    // The list's name depends on the kind of store, so callers that work with both ask here; null
    // means that there is no list.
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
    // Fills the store's advances and side bearings from the metrics lists. For a direction without
    // a list the store retrieves the metrics by its own means.
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    if (!m)
        return false;
    QZYNffOTFTabList *h = qobject_cast<QZYNffHmtxEntryList *>(m->findNode("hmtx/List"));
    QZYNffOTFTabList *v = qobject_cast<QZYNffVmtxEntryList *>(m->findNode("vmtx/List"));
    // Bit 1 stands for missing horizontal and bit 2 for missing vertical metrics, so a font with
    // neither list gives 3.
    int which = 0;
    if (!h)
        which |= 1;
    if (!v)
        which |= 2;
    if (which)
        uglRetrieveLongMetrics(m_store, which);
    for (QZYNffOTFTabList *l : {h, v}) {
        // The list gives the address of its record pointer, hence the second step. A missing or
        // empty list is passed over.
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

// Does not delete the glyphs but detaches them into a held record with their names, their earlier
// indices and the composites that need them. Settling decides later: a paste over the same place
// may replace them, and glyphs still used as components go back.
bool QZYNffUGLNode::glyphlistRemoveRange(int32_t first, int32_t last)
{
    if (!m_store)
        return false;
    int32_t from = first, to = last;
    const int32_t n = uglValidateRange(int32_t(uglNumberOfGlyphEntries(m_store)), from, to);
    // No glyph of the store lies in the range, so only the 'post' names are taken out.
    if (n == 0)
        return removePostNames(first, last);
    GlyphEdits &ed = beginGlyphEdits();
    GlyphEdits::Held h;
    h.first = from;
    // Kept composites with components in the range.
    struct Scan {
        int32_t first, last;
        std::vector<std::pair<int32_t, int32_t>> users;
    } scan{from, to, {}};
    uglVisitComponents(
        m_store,
        [](void *ctx, int32_t index, uint32_t, uint16_t id) {
            Scan *s = static_cast<Scan *>(ctx);
            // Only composites that stay matter. When 5 to 8 go, composite 12 with component 6 is
            // recorded, while composite 7 with component 6 goes along with it.
            if ((index < s->first || index > s->last) && id >= s->first && id <= s->last)
                s->users.push_back({index, id});
        },
        &scan);
    for (const auto &u : scan.users)
        h.users.push_back({glyphOf(m_store, u.first), glyphOf(m_store, u.second)});
    // Composites of earlier held ranges that go now use nothing any more.
    std::set<GlyphEdits::Glyph> going;
    for (int32_t i = from; i <= to; ++i)
        going.insert(glyphOf(m_store, i));
    // A composite that blocked an earlier removal may be removed now, and it must then no longer
    // block it.
    for (GlyphEdits::Held &e : ed.held)
        e.users.erase(std::remove_if(e.users.begin(), e.users.end(),
                                     [&](const GlyphEdits::User &u) { return going.count(u.composite) != 0; }),
                      e.users.end());
    // Names, users and the set of glyphs going are all looked up by index, so they have to be
    // gathered before the range is detached.
    if (findPostNameList())
        h.hasNames = copyPostNames(h.names, from, to, "/held", 0);
    if (uglRangeDetach(m_store, from, to, &h.glyphs) != 0)
        return false;
    h.old.assign(size_t(n), -1);
    for (size_t i = 0; i < ed.map.size(); ++i) {
        int32_t &c = ed.map[i];
        // Of six glyphs with 2 and 3 removed, the map becomes {0, 1, -1, -1, 2, 3} and old holds
        // {2, 3}. A glyph inserted since the last settle is in no map entry, so its place in old
        // stays -1.
        if (c >= from && c <= to) {
            h.old[size_t(c - from)] = int32_t(i);
            c = -1;
        } else if (c > to) {
            c -= n;
        }
    }
    ed.held.push_back(std::move(h));
    return removePostNames(from, to);
}

// Ends the gathered range edits: removed glyphs are either freed or, when a composite still needs
// one of them, put back with an error message. The remaining change then renumbers the other
// tables. Returns true only when glyphs were put back.
bool QZYNffUGLNode::settleGlyphEdits()
{
    if (!m_edits || !m_store)
        return false;
    GlyphEdits &ed = *m_edits;
    // One component still in use brings back each held range, not only its own.
    const bool restore = ed.used();
    if (restore) {
        // Back in reverse order, each into the store as it was after its removal.
        for (size_t i = ed.held.size(); i-- > 0;) {
            // The last range goes first. A range removed at 0 after another one at 2 was counted
            // without the glyphs of the first, so it has to be back before that one is.
            GlyphEdits::Held &h = ed.held[i];
            const int32_t n = int32_t(h.glyphs.entries.size());
            ed.insertBack(h, n);
            uglRangeAttach(m_store, h.first, &h.glyphs);
            if (h.hasNames)
                pastePostNames(h.names, h.first, n, 0);
        }
        // Looked up after the ranges are back, so that the messages give the indices and names the
        // user sees.
        const SfntPostNameIndex *names = findPostNames();
        auto label = [&](int32_t index) {
            // Prefers the 'post' name and falls back on the name in the store; without either the
            // quotes stay empty.
            const char *n = names ? ttpostNameIndexName(names, index) : nullptr;
            if (!n && index >= 0)
                uglLoadGlyphInfo(m_store, index, nullptr, nullptr, &n, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr);
            return QStringLiteral("%1 \"%2\"").arg(index).arg(QString::fromLatin1(n ? n : ""));
        };
        for (const GlyphEdits::Held &h : ed.held)
            for (const GlyphEdits::User &u : h.users)
                QZYNApplication::uWarning(
                    tr("[ERROR] Glyphs not removed: glyph %1 is a component of glyph %2.")
                        .arg(label(indexOf(m_store, u.component)), label(indexOf(m_store, u.composite))),
                    true);
    } else {
        for (GlyphEdits::Held &h : ed.held)
            uglHeldFree(&h.glyphs);
    }
    ed.held.clear();
    // Map and count are taken out and the edit is closed before the renumbering, which saves and
    // updates other nodes. A settle reached from there finds nothing pending and returns at once.
    const std::vector<int32_t> map = std::move(ed.map);
    const uint32_t count = ed.count;
    m_edits.reset();
    const uint32_t now = uglNumberOfGlyphEntries(m_store);
    const TTGlyphMap gm = {map.data(), count, now};
    // Nothing is renumbered when each glyph kept its index and the count is the same, as after a
    // removal that was put back.
    if (!ttGlyphMapIsIdentity(gm))
        renumberTables(map, now);
    if (restore)
        if (QZYNffNode *l = findGlyphList())
            l->fixupNode(1);
    return restore;
}

// The first range edit starts from a map in which each glyph has its own index. Later ones
// continue with the same map, so any number of removals and insertions is renumbered in one pass.
// The store must exist.
QZYNffUGLNode::GlyphEdits &QZYNffUGLNode::beginGlyphEdits()
{
    if (!m_edits) {
        m_edits.reset(new GlyphEdits);
        m_edits->count = uglNumberOfGlyphEntries(m_store);
        m_edits->map.resize(m_edits->count);
        for (uint32_t i = 0; i < m_edits->count; ++i)
            m_edits->map[i] = int32_t(i);
    }
    return *m_edits;
}

// Gives up the gathered edits without renumbering anything, for the moments when the store itself
// goes.
void QZYNffUGLNode::dropGlyphEdits()
{
    if (!m_edits)
        return;
    for (GlyphEdits::Held &h : m_edits->held)
        uglHeldFree(&h.glyphs);
    m_edits.reset();
}

// Rewrites the tables that hold glyph ids or data for each glyph, where map gives the new index of
// each old glyph, or -1. Tables that cannot be rewritten are either marked for removal at the save
// or left with a warning.
void QZYNffUGLNode::renumberTables(const std::vector<int32_t> &map, uint32_t newCount)
{
    // The glyphs as the store read them, for the save's follow of 'gvar'.
    std::vector<int32_t> origin(newCount, -1);
    // Chains this map to the earlier ones. A first map {0, -1, 1} gives the origins {0, 2};
    // inserting a glyph at 1 afterwards, with the map {0, 2}, makes them {0, -1, 2}. Glyphs
    // inserted since the reading have -1.
    for (size_t i = 0; i < map.size(); ++i)
        if (map[i] >= 0 && uint32_t(map[i]) < newCount)
            origin[size_t(map[i])] = i < m_origin.size() ? m_origin[i] : m_origin.empty() ? int32_t(i) : -1;
    m_origin = std::move(origin);
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    SfntData *s = sfntData();
    if (!m || !s)
        return;
    const TTGlyphMap gm = {map.data(), uint32_t(map.size()), newCount};
    // Glyphs only appended: the ids stay, the per-glyph arrays grow.
    bool idsKept = true;
    for (size_t i = 0; i < map.size() && idsKept; ++i)
        idsKept = map[i] == int32_t(i);
    // Used for 'hdmx' only. Glyphs for which the store gives no record keep an advance of 0.
    std::vector<uint16_t> advances(newCount, 0);
    UGLLongMetric *metrics = nullptr;
    uint32_t metricCount = 0;
    if (uglWriteLongHorMetrics(m_store, &metrics, &metricCount) == 0)
        for (uint32_t i = 0; i < metricCount && i < newCount; ++i)
            advances[i] = metrics[i].advance;
    std::free(metrics);
    const int upem = findHeadTableUnitsPerEm();
    enum { Cmap, Kern, Vorg, Colr, Hdmx, Ltsh, Gdef, Gsub, Gpos, Gvar, Hvar, Vvar, None };
    struct Row {
        const char *tag;
        int kind;
    };
    // Tables with glyph ids: those with a renumbering, then the others.
    static const Row rows[] = {{"cmap", Cmap}, {"kern", Kern}, {"VORG", Vorg}, {"COLR", Colr}, {"hdmx", Hdmx},
                               {"LTSH", Ltsh}, {"GDEF", Gdef}, {"GSUB", Gsub}, {"GPOS", Gpos}, {"JSTF", None},
                               {"MATH", None}, {"EBLC", None}, {"EBDT", None}, {"CBLC", None}, {"CBDT", None},
                               {"bloc", None}, {"bdat", None}, {"sbix", None}, {"SVG ", None}, {"gvar", Gvar},
                               {"HVAR", Hvar}, {"VVAR", Vvar}, {"morx", None}, {"mort", None}, {"kerx", None},
                               {"just", None}, {"lcar", None}, {"opbd", None}, {"prop", None}, {"bsln", None},
                               {"TSI0", None}, {"TSI1", None}, {"TSI2", None}, {"TSI3", None}, {"TSI5", None},
                               {"CFF ", None}, {"CFF2", None}, {"glyf", None}};
    for (const Row &r : rows) {
        const uint32_t tag = uint32_t(strToInt32(r.tag));
        // The variation tables hold data for each glyph: appended glyphs
        // get theirs too. One that could not follow goes at the save, as
        // does a layout table: either would be written for other glyphs
        // than its own (a layout table's variation data with it: feature
        // variations, device deltas, GDEF's item variation store).
        const bool variations = r.kind == Gvar || r.kind == Hvar || r.kind == Vvar;
        const bool layout = r.kind == Gdef || r.kind == Gsub || r.kind == Gpos;
        // Passed over are the node's own table, tables whose ids stay right because glyphs were
        // only appended, and tables already marked for removal at the save.
        if (tag == m_tag || (idsKept && r.kind != Hdmx && r.kind != Ltsh && !variations) || m_unfollowed.count(tag))
            continue;
        SfntDirEntryPtr e = nullptr;
        if (!SfntGetTabPtr(s, tag, &e) || !e)
            continue;
        // Null when the font has no node for the table; its bytes are then handled directly in the
        // directory.
        QZYNffOTFTabNode *t = qobject_cast<QZYNffOTFTabNode *>(m->getChildNode(r.tag));
        // Kinds without a renumbering keep this status and so end in the warning below.
        int16_t st = TT_UNSUPPORTED_FORMAT_ERR;
        uint8_t *out = nullptr;
        uint32_t outLength = 0;
        if (r.kind != None) {
            // Edits of the table go into its bytes first.
            if (t && t->isModified() && t->intern()) {
                t->saveChildNodes();
                // Saving the node may have replaced the table's bytes, so the entry is looked up
                // again.
                SfntGetTabPtr(s, tag, &e);
            }
            const uint8_t *b = e ? e->ExtTable : nullptr;
            const uint32_t l = e ? e->length : 0;
            switch (r.kind) {
            case Cmap:
                st = ttRenumberCmap(b, l, gm, &out, &outLength);
                break;
            case Kern:
                st = ttRenumberKern(b, l, gm, &out, &outLength);
                break;
            case Vorg:
                st = ttRenumberVorg(b, l, gm, &out, &outLength);
                break;
            case Colr:
                st = ttRenumberColr(b, l, gm, &out, &outLength);
                break;
            case Hdmx:
                st = ttRenumberHdmx(b, l, gm, advances.data(), uint16_t(upem > 0 && upem <= 0xFFFF ? upem : 0), &out,
                                    &outLength);
                break;
            case Ltsh:
                st = ttRenumberLtsh(b, l, gm, &out, &outLength);
                break;
            case Gdef:
                st = ttRenumberGdef(b, l, gm, &out, &outLength);
                break;
            case Gsub:
                st = ttRenumberGsub(b, l, gm, &out, &outLength);
                break;
            case Gvar:
                st = ttRenumberGvar(b, l, gm, &out, &outLength);
                break;
            case Hvar:
            case Vvar:
                st = ttRenumberMetricsVariations(b, l, gm, r.kind == Vvar, &out, &outLength);
                break;
            default:
                st = ttRenumberGpos(b, l, gm, &out, &outLength);
                break;
            }
        }
        // Only a complete result goes in. A buffer that was put in belongs to the font; one that
        // was refused falls through with its status and is freed below.
        if (st == 0 && out && outLength) {
            const int16_t put = t ? t->replaceExtern(tag, out, outLength)
                                  : QZYNffOTFTabNode::putFontTable(this, s, tag, out, outLength);
            if (put == 0) {
                if (t) {
                    // The node reads the new bytes when next shown.
                    t->releaseIntern();
                    t->invalidateChildNodes();
                    const QByteArray tp = *t->nodepath();
                    t->updateFormat(tp.constData());
                }
                continue;
            }
            st = put;
        }
        std::free(out);
        // For these tables stale data would apply to the wrong glyphs, so the tag is noted for
        // removeUnfollowedTables. The other tables stay in the font with their old ids.
        if (variations || layout) {
            m_unfollowed.insert(tag);
            QZYNApplication::uWarning(tr("[WARNING] The data of the '%1' table cannot follow the glyphs removed or "
                                         "inserted (%2): the table is removed from the font when it is saved.")
                                          .arg(tagName(tag))
                                          .arg(QZYN::ttStatus(st)),
                                      true);
            continue;
        }
        QZYNApplication::uWarning(
            tr("[WARNING] Glyph ids of the '%1' table were not renumbered after glyphs were removed or inserted.")
                .arg(tagName(tag)),
            true);
    }
}

const char *const QZYNffUGLNode::KeepComponentsPref = "uglkeepcomponents";
// Written by the copy and compared byte for byte by keptComponents, so both have to use this one
// text.
const char *const QZYNffUGLNode::KeptComponentsMarker = "kept component ids";

// Writes numbered blocks that the paste expects in this order. For 'CFF ' they are the entries,
// the table and the names, three in all. For 'glyf' they are the entries, 'loca', 'glyf',
// unitsPerEm and the names, followed by a sixth block when composites keep their component ids.
bool QZYNffUGLNode::glyphlistCopyRangeToClipboard(QZYNClipboard &clipboard, int32_t first, int32_t last)
{
    if (!m_store || (!isCff() && !isGlyf()))
        return false;
    if (settleGlyphEdits())
        keepTablesInStep();
    // A glyph whose record does not read is never copied.
    uint32_t flags = UGL_WRITE_STANDALONE | UGL_WRITE_LONGLOCA | UGL_WRITE_DECODABLE;
    if (prefHas(this, "uglnohints"))
        flags |= UGL_WRITE_NOHINTS;
    if (prefHas(this, "uglnocomposite"))
        flags |= UGL_WRITE_NOCOMPOSITE;
    const bool keep = isGlyf() && prefHas(this, KeepComponentsPref);
    if (keep)
        flags |= UGL_WRITE_KEEPCOMPONENTS;
    const int32_t n = uglValidateRange(int32_t(uglNumberOfGlyphEntries(m_store)), first, last);
    // A range without glyphs is a failed copy and leaves the clipboard as it was.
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
        // Called before the result is looked at, since it stays silent for any status but that of
        // an unfit glyph.
        reportUnfitGlyph(status, true);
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
        reportUnfitGlyph(status, true);
        // An empty 'glyf' is a valid copy: a range of blank glyphs such as the space has no
        // outline bytes, while 'loca' still has its offsets.
        if (status == 0 && (glyf || glyfLength == 0) && loca && locaLength) {
            name += "/List";
            clipboard.putdata(entries, entriesLength, name.constData());
            clipboard.putdata(loca, locaLength, name.constData());
            // An empty block is put for it all the same, so that the blocks after it keep their
            // numbers.
            clipboard.putdata(glyf ? static_cast<const void *>(glyf) : "", glyfLength, name.constData());
            clipboard.putdata(&unitsPerEm, 2, name.constData());
            done = copyPostNames(clipboard, first, last, name.constData(), 4);
            // The ids of the kept composites name glyphs of this font: the
            // block tells the paste.
            if (done && keep)
                clipboard.putdata(KeptComponentsMarker, unsigned(std::strlen(KeptComponentsMarker)),
                                  name.constData());
        }
        std::free(glyf);
        std::free(loca);
    }
    std::free(entries);
    return done;
}

// Inserts the copied glyphs at the first selected index, or at the end without a selection. What
// then happens to glyphs removed before depends on whether the paste fills their place exactly,
// whether they are still used as components, or neither.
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
    // The place where the glyphs will lie. With 10 glyphs a missing position, or one above 10,
    // gives 10.
    const int32_t at = position < 0 || uint32_t(position) > before ? int32_t(before) : position;
    // Has to come before the insertion, because a new edit records the glyph count and the indices
    // as they are at this moment.
    beginGlyphEdits();
    int32_t status = -1;
    unsigned namesBlock = 0;
    // Name and number of blocks together identify the format. Data of another kind leaves the
    // status at -1 and is refused.
    if (last.contains(QRegularExpression(QStringLiteral("CFF /GlyphInfo$"))) && clipboard.count() == 3) {
        const char *cff = nullptr;
        unsigned cffLength = 0;
        clipboard.getdata(&cff, &cffLength, 1);
        status = uglInsertCff(m_store, position, reinterpret_cast<const uint8_t *>(cff), cffLength,
                              reinterpret_cast<const uint8_t *>(entries), entriesLength);
        namesBlock = 2;
    } else if (last.contains(QRegularExpression(QStringLiteral("glyf/List$"))) &&
               (clipboard.count() == 5 || (clipboard.count() == 6 && keptComponents(clipboard)))) {
        const char *loca = nullptr, *glyf = nullptr, *upem = nullptr;
        unsigned locaLength = 0, glyfLength = 0, upemLength = 0;
        clipboard.getdata(&loca, &locaLength, 1);
        clipboard.getdata(&glyf, &glyfLength, 2);
        clipboard.getdata(&upem, &upemLength, 3);
        uint16_t unitsPerEm = 0;
        // Copied byte by byte because a clipboard block need not be aligned for a 16-bit read; a
        // block of another length leaves 0.
        if (upemLength == 2)
            std::memcpy(&unitsPerEm, upem, 2);
        // The 1 is the long 'loca' format, which the copy requests with UGL_WRITE_LONGLOCA.
        status = uglInsertGlyfData(m_store, position, reinterpret_cast<const uint8_t *>(glyf), glyfLength,
                                   reinterpret_cast<const uint8_t *>(loca), locaLength, 1, unitsPerEm,
                                   reinterpret_cast<const uint8_t *>(entries), entriesLength,
                                   clipboard.count() == 6);
        namesBlock = 4;
    }
    if (status != 0)
        return false;
    // Counted from the store, so it is the number of glyphs that really went in.
    const int32_t inserted = int32_t(uglNumberOfGlyphEntries(m_store) - before);
    {
        GlyphEdits &ed = *m_edits;
        // Glyphs 5 to 7 removed and three pasted at 5: the map returns to what it was before the
        // removal, so composites and other tables need no change.
        if (ed.held.size() == 1 && ed.held[0].first == at && size_t(inserted) == ed.held[0].glyphs.entries.size()) {
            // Pasted over as many glyphs: every reference keeps its index.
            uglHeldRenameComponents(m_store, &ed.held[0].glyphs, at);
            ed.insertBack(ed.held[0], inserted);
            uglHeldFree(&ed.held[0].glyphs);
            ed.held.clear();
        } else if (ed.used()) {
            // The removal before it would leave composites without components:
            // neither goes in.
            UGLHeldGlyphs pasted;
            // The pasted glyphs come out first. The held ranges can go back only into the store as
            // it was after the last removal.
            uglRangeDetach(m_store, at, at + inserted - 1, &pasted);
            uglHeldFree(&pasted);
            settleGlyphEdits();
            return false;
        } else {
            // The removal is final here, so the held glyphs are freed, and the insertion enters
            // the map for the next settle.
            for (GlyphEdits::Held &h : ed.held)
                uglHeldFree(&h.glyphs);
            ed.held.clear();
            ed.insert(at, inserted);
        }
    }
    // The names follow the glyphs that went in.
    return pastePostNames(clipboard, at, inserted, namesBlock);
}

// ---------------------------------------------------------------- supporting operations

int QZYNffUGLNode::findHeadTableUnitsPerEm()
{
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    bool ok = false;
    const int v = m ? m->findINumber("head/Struct/unitsPerEm", &ok) : 0;
    // 0 stands for a value that cannot be read; no font has that many units.
    return ok ? v : 0;
}

int QZYNffUGLNode::findHeadTableLocaFormat()
{
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    bool ok = false;
    const int v = m ? m->findINumber("head/Struct/indexToLocFormat", &ok) : -1;
    // Failure has to be -1 here, because 0 and 1 are both real formats.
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
    // A font without a list of 'post' names has nothing to remove, and that counts as success so
    // that the glyph edit does not fail over it.
    return l ? l->removePostNameRange(first, last) : true;
}

bool QZYNffUGLNode::pastePostNames(const QZYNClipboard &clipboard, int32_t position, int32_t count, unsigned block)
{
    QZYNffPostNameList *l = findPostNameList();
    // As with the removal, no list of names means success.
    return l ? l->pastePostNamesFromClipboard(clipboard, position, count, block) : true;
}

// Puts the names of the range into the given block, as a length byte and the characters for each
// glyph, and then checks that the block arrived.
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
        // of a name-keyed CFF store are the charset's, as the copy's table
        // has them (names made there for glyphs without one included); other
        // glyphs get a zero length byte.
        const bool charset = uglTargetFontType(m_store) == UGL_FONT_CFF;
        for (int32_t g = first; g <= last; ++g) {
            char made[32];
            const char *n = charset ? uglCffWrittenName(m_store, g, made, sizeof made) : nullptr;
            // The length has to fit one byte, so a longer name is cut at 255 characters. "space"
            // is written as 5 and its five letters, a glyph without a name as a single 0.
            const size_t l = n ? std::min<size_t>(std::strlen(n), 255) : 0;
            bytes.push_back(uint8_t(l));
            bytes.insert(bytes.end(), n, n + l);
        }
        size = uint32_t(bytes.size());
    }
    clipboard.putdata(bytes.data(), size, name, block);
    const char *data = nullptr;
    unsigned length = 0;
    // The block is read back, because the paste relies on its number: a missing block or another
    // length makes the whole copy count as failed.
    if (int(block) >= clipboard.count())
        return false;
    clipboard.getdata(&data, &length, block);
    return data && length == size;
}
