/*
 * Maintains the embedded bitmap tables as a pair: a location node with editable strikes and glyph
 * records, and a data node with the image bytes. Glyph records can point into the data node's
 * model, so the two are tied in order: the data model is loaded before records are linked to it,
 * and records are detached before it is freed. Lists show one element at a time, filling shared
 * child nodes in loadItem and writing them back in unloadItem. Saving runs from the location node,
 * which converts both tables together, hands them to the font and then makes the data node read
 * its new bytes.
 */
#include "qzynffeblcnode.h"

#include <cstdlib>
#include <cstring>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynfflayoutlists.h"
#include "qzynffselection.h"
#include "qzynimage.h"
#include "qzynffvalue.h"
#include "ttutil.h"

using namespace QZYNffLayout;

namespace {

// The fifth byte of the buffer stays zero as a terminator, while the string is built from exactly
// four characters by length.
QString tagText(uint32_t tag)
{
    char buf[5] = {0, 0, 0, 0, 0};
    int32ToStr(int32_t(tag), buf);
    return QString::fromLatin1(buf, 4);
}

// Four-character tags with the first character in the highest byte: 0x45, 0x42, 0x4C, 0x43 spell
// "EBLC". They are compared with m_tag, which the constructors derive from the node's name.
const uint32_t tagEBLC = 0x45424C43u, tagEBDT = 0x45424454u, tagBdat = 0x62646174u;

// One member name yields the child's name, the offset and the size, so a row cannot drift from the
// struct. Renaming a struct member therefore also renames the node that users and paths see.
#define F(name, type, hex, access, field) {#name, type, hex, access, offsetof(field, name), sizeof(field::name)}

const QZYNffOTFFieldStruct::Field ebdtHeader[] = {F(version, 15, false, 1, SfntEbdtTable)};
const QZYNffOTFFieldStruct::Field eblcHeader[] = {F(version, 15, false, 1, SfntFullEblcTable),
                                                  F(numSizes, 17, false, 1, SfntFullEblcTable)};
const QZYNffOTFFieldStruct::Field lineMetrics[] = {
    F(ascender, 3, false, 2, sbitLineMetrics),       F(descender, 3, false, 2, sbitLineMetrics),
    F(widthMax, 5, false, 1, sbitLineMetrics),       F(caretSlopeNumerator, 3, false, 2, sbitLineMetrics),
    F(caretSlopeDenominator, 3, false, 2, sbitLineMetrics), F(caretOffset, 3, false, 2, sbitLineMetrics),
    F(minOriginSB, 3, false, 1, sbitLineMetrics),    F(minAdvanceSB, 3, false, 1, sbitLineMetrics),
    F(maxBeforeBL, 3, false, 1, sbitLineMetrics),    F(minAfterBL, 3, false, 1, sbitLineMetrics),
    F(pad1, 3, true, 1, sbitLineMetrics),            F(pad2, 3, true, 1, sbitLineMetrics)};
#undef F

// The big metrics of a glyph record, by offset within the record.
#define G(name, type, access)                                                                                          \
    {#name, type, false, access, offsetof(SfntEblcStrikeGlyph, BGM) + offsetof(bigGlyphMetrics, name), 1}
// The node is handed the whole glyph record, not its metrics, so each offset is that of BGM in the
// record plus that of the field in the metrics. Each field is one byte wide.
const QZYNffOTFFieldStruct::Field glyphMetrics[] = {G(height, 5, 1),       G(width, 5, 1),       G(horiBearingX, 3, 2),
                                                    G(horiBearingY, 3, 2), G(horiAdvance, 5, 2), G(vertBearingX, 3, 2),
                                                    G(vertBearingY, 3, 2), G(vertAdvance, 5, 2)};
#undef G

// The length is deduced from the array itself, so adding a row to a table needs no second edit. A
// plain pointer does not compile here.
template <size_t N> int countOf(const QZYNffOTFFieldStruct::Field (&)[N])
{
    return int(N);
}

} // namespace

// ---------------------------------------------------------------- data table

QZYNffEBDTNode::QZYNffEBDTNode(QZYNffNode *parent, const char *name, int access)
    : QZYNffOTFTabNode(parent, name, access)
{
    m_tag = uint32_t(strToInt32(name ? name : "EBDT"));
    m_editFlags |= 1;
}

QZYNffEBDTNode::~QZYNffEBDTNode()
{
    // Goes through releaseIntern instead of freeing the model directly, so that glyph records of
    // the location node are detached from it first.
    releaseIntern();
}

QZYNffEBLCNode *QZYNffEBDTNode::locationNode() const
{
    QZYNffNode *main = parentNode();
    if (!main)
        return nullptr;
    // The names pair up as "EBDT" with "EBLC" and "bdat" with "bloc", looked up under the same
    // parent. Without a parent there is no partner.
    return main->getChildNode<QZYNffEBLCNode>(m_tag == tagEBDT ? "EBLC" : "bloc");
}

int16_t QZYNffEBDTNode::ExtInt(const uint8_t *bytes, uint32_t length)
{
    releaseIntern();
    const int16_t st = SfntExtIntEbdt(bytes, &m_model, length);
    // Any status but 0 drops the model, so a partly read table is never shown. The location node
    // is more lenient and accepts warnings.
    if (st != 0)
        SfntFreeIntEbdt(&m_model);
    return st;
}

int16_t QZYNffEBDTNode::IntExt(uint8_t **bytes, uint32_t *length)
{
    *bytes = nullptr;
    *length = 0;
    uint8_t *own = nullptr;
    uint32_t n = 0;
    if (const int16_t st = ExtExt(m_tag, &own, &n))
        return st;
    // The size is rounded up to a multiple of four with four bytes to spare: 5 bytes of table get
    // a buffer of 12, and an empty table still gets 4. Only the true length is reported. The
    // buffer passes to the caller.
    uint8_t *copy = static_cast<uint8_t *>(std::malloc(((n + 3) & ~3u) + 4));
    if (!copy)
        return TT_NO_MEM_AVAIL;
    std::memcpy(copy, own, n);
    *bytes = copy;
    *length = n;
    m_keptAsRead = true;
    return 0;
}

void QZYNffEBDTNode::releaseIntern()
{
    if (!m_model)
        return;
    // Must come before the free: glyph records may still point at images inside this model, and
    // detaching gives them their own copies.
    if (QZYNffEBLCNode *l = locationNode())
        l->detachGlyphData();
    SfntFreeIntEbdt(&m_model);
}

void QZYNffEBDTNode::updateChildNodes()
{
    if (!m_model)
        loadIntern();
    prepareUpdate();
    if (m_model) {
        keepChild<QZYNffEBDTHeader>("Header", m_model);
        keepChild<QZYNffEBDTData>("Data", m_model);
    }
    finishUpdate();
}

QZYNffEBDTHeader::QZYNffEBDTHeader(SfntEbdtTable *model, QZYNffNode *parent, int access)
    : QZYNffOTFFieldStruct(model, ebdtHeader, countOf(ebdtHeader), parent, access, "Header")
{
}

QZYNffEBDTData::QZYNffEBDTData(SfntEbdtTable *model, QZYNffNode *parent, int access)
    : QZYNffOTFListOf(parent, "Data", access)
{
    m_childNames = {QZYNffPath("bitmaps")};
    setIntern(model);
}

void QZYNffEBDTData::buildChildNodes()
{
    makeValue(this, "bitmaps", 5, true, 1);
}

bool QZYNffEBDTData::loadItem(unsigned index)
{
    const uint8_t *b = item(index);
    if (!b)
        return false;
    val(this, "bitmaps")->setINumber(*b);
    return true;
}

void QZYNffEBDTData::unloadItem()
{
    // The byte is its own fallback, so it stays as it is when the node has no value.
    if (uint8_t *b = loadedItem())
        *b = uint8_t(valueOr(this, "bitmaps", *b));
}

// ---------------------------------------------------------------- location table

QZYNffEBLCNode::QZYNffEBLCNode(QZYNffNode *parent, const char *name, int access)
    : QZYNffOTFTabNode(parent, name, access)
{
    m_tag = uint32_t(strToInt32(name ? name : "EBLC"));
    m_editFlags |= 1;
}

QZYNffEBLCNode::~QZYNffEBLCNode()
{
    SfntFreeIntEblcFull(&m_model);
}

int QZYNffEBLCNode::bitmapKind() const
{
    return name() == "EBLC" ? 3 : 5;
}

int16_t QZYNffEBLCNode::ExtInt(const uint8_t *bytes, uint32_t length)
{
    releaseIntern();
    int16_t st = SfntExtIntEblcFull(bytes, &m_model, length);
    // Statuses from 8000 on count as warnings if a model was built: 8001 with a model becomes 0
    // and the model stays. The same status without a model, or one such as 7006, falls through to
    // the free below.
    if (st >= 8000 && m_model)
        st = 0; // a warning: the model is complete
    if (st != 0)
        SfntFreeIntEblcFull(&m_model);
    // Runs on success and failure alike, since it returns at once when there is no model. Its own
    // trouble is shown as a warning and does not alter the status returned here.
    updateGlyphData();
    return st;
}

int16_t QZYNffEBLCNode::IntExt(uint8_t **bytes, uint32_t *length)
{
    *bytes = nullptr;
    *length = 0;
    return TT_SYNTAX_ERR;
}

void QZYNffEBLCNode::releaseIntern()
{
    SfntFreeIntEblcFull(&m_model);
}

void QZYNffEBLCNode::updateGlyphData()
{
    if (!m_model)
        return;
    // The data node is found through the main node by kind, 3 or 5, so each location table is
    // linked to its own partner. Loading must come first because the records take pointers into
    // the data model. Without a main node the codec is given null.
    QZYNffOTFMainNode *main = QZYNffOTF::OTFMainNode(this, 0);
    QZYNffEBDTNode *data = main ? main->getBitmapDataNode(bitmapKind()) : nullptr;
    // The data table is read first when it has not been.
    if (data && !data->intern())
        data->updateChildNodes();
    const int16_t st = SfntEblcFullTableUpdateData(m_model, main ? main->getBitmapDataIntern(bitmapKind()) : nullptr);
    if (st != 0)
        QZYNApplication::uWarning(
            tr("[ERROR] The bitmap locations cannot be brought up to date, error code %1.").arg(QZYN::ttStatus(st)), true);
}

void QZYNffEBLCNode::detachGlyphData()
{
    // The loop conditions test the model and both arrays, so a missing model or an empty strike
    // simply ends the walk.
    for (unsigned i = 0; m_model && m_model->pSizeTable && i < m_model->numSizes; ++i) {
        SfntEblcStrike &s = m_model->pSizeTable[i].strike;
        for (uint32_t k = 0; s.pGlyph && k < s.numGlyphs; ++k)
            if (SfntEblcStrikeGlyphDetachFromEBDT(&s.pGlyph[k]) != 0)
                s.pGlyph[k].pImageData = nullptr; // without memory the image is lost, never read from freed bytes
    }
}

void QZYNffEBLCNode::updateChildNodes()
{
    if (!m_model)
        loadIntern();
    prepareUpdate();
    if (m_model) {
        keepChild<QZYNffEBLCHeader>("Header", m_model);
        keepChild<QZYNffEBLCBitmapSizeTable>("bitmapSizeTable", m_model);
    }
    finishUpdate();
}

void QZYNffEBLCNode::saveIntern()
{
    // Both tables are written from here, so the tag of the partner has to be derived from this
    // node's own.
    const uint32_t dataTag = m_tag == tagEBLC ? tagEBDT : tagBdat;
    const QString d = tagText(dataTag), l = tagText(m_tag);
    uint8_t *lb = nullptr, *db = nullptr;
    uint32_t ll = 0, dl = 0;
    const int16_t st = SfntIntExtEblcdtFull(m_model, 0x00020000, &lb, &ll, &db, &dl);
    if (st != 0) {
        QZYNApplication::uWarning(
            tr("[ERROR] Intern to extern conversion of '%1' and '%2' tables failed with error code %3.")
                .arg(d, l)
                .arg(QZYN::ttStatus(st)),
            true);
        // Either buffer may have been allocated before the conversion failed. Freeing a null
        // pointer does nothing, so both calls can stand unconditionally.
        std::free(lb);
        std::free(db);
        m_status = 2;
        m_saveStatus = st;
        return;
    }
    QZYNApplication::uWarning(
        tr("[NOTE] Intern to extern conversion of '%1' and '%2' tables successfully done.").arg(d, l), true);
    const bool haveData = db && dl, haveLocation = lb && ll;
    if (haveData && haveLocation) {
        // A buffer belongs to the font once replaceExtern has accepted it. So a refusal of the
        // data table frees both buffers, while a refusal of the location table frees only the
        // location buffer.
        int16_t put = replaceExtern(dataTag, db, dl);
        if (put != 0) {
            std::free(db);
            std::free(lb);
        } else if ((put = replaceExtern(m_tag, lb, ll)) != 0) {
            std::free(lb);
        }
        m_saveStatus = put;
        return;
    }
    // Half a pair is never handed over, as locations without data or data without locations would
    // not match. The message names the table that is empty: with data present, that is the
    // location table.
    if (!haveData && !haveLocation)
        QZYNApplication::uWarning(tr("[ERROR] Cannot save '%1' and '%2' tables because both tables are empty.").arg(d, l),
                                  true);
    else
        QZYNApplication::uWarning(tr("[ERROR] Cannot save '%1' and '%2' tables because '%3' table is empty.")
                                      .arg(d, l, haveData ? l : d),
                                  true);
    std::free(lb);
    std::free(db);
    m_status = 2;
    m_saveStatus = TT_SYNTAX_ERR;
}

void QZYNffEBLCNode::saveChildNodes()
{
    // The base's save road with the pair read again once the file was
    // written; a failed write keeps model, edits and the changed mark and
    // fails the file's save.
    m_pairWritten = m_modified && m_model;
    // The pair is noted before the base save runs, because completeSave later needs to know that
    // this node had changes, while m_modified may be cleared by then.
    if (m_pairWritten)
        m_saveState = 1;
    QZYNffOTFTabNode::saveChildNodes();
}

void QZYNffEBLCNode::completeSave()
{
    // A changed mark that is gone by now means the write succeeded. If it is still set, the pair
    // is not read again and the edits stay. The note is cleared either way, so it cannot leak into
    // the next save.
    const bool pair = m_pairWritten && !m_modified;
    m_pairWritten = false;
    QZYNffOTFTabNode::completeSave();
    if (pair) {
        updateEbdt();
        // Cleared last, so the announcement made by updateEbdt cannot leave this node marked as
        // changed.
        m_modified = false;
    }
}

void QZYNffEBLCNode::updateEbdt()
{
    QZYNffOTFMainNode *main = QZYNffOTF::OTFMainNode(this, 0);
    QZYNffEBDTNode *data = main ? main->getBitmapDataNode(bitmapKind()) : nullptr;
    if (!data)
        return;
    // This release calls back into detachGlyphData, so records of this node that point into the
    // old data get copies first. Only then are the data node's children dropped and the change
    // announced under its path.
    data->releaseIntern();
    data->invalidateChildNodes();
    data->setModified(false);
    updateFormat(data->nodepath()->constData());
}

// Works in two stages, strike then glyph record, each by lookup first and growth of the list
// second. The edits go through the list nodes so that nodes and model agree. The first stage that
// adds something sets an empty selection, and later stages leave it alone, so the caller learns
// the outermost change.
bool QZYNffEBLCNode::makeStrikeGlyph(const ZYNGid &gid, const QZYNImage &image, QZYNffSelection &selection)
{
    // Building the children also loads the model, and the lists used below are found among them.
    if (!childrenBuilt())
        updateChildNodes();
    if (!m_model)
        return false;
    const int ppemX = image.xPpem(), ppemY = image.yPpem();
    // A strike's ppem and a record's glyph id are 8 and 16 bits: a value
    // beyond them would make a strike of another size or store another glyph.
    const bool numbered = uclGidType(&gid) == UCLNumType;
    // Checked before anything is touched, so a refusal leaves the table unchanged. The glyph
    // number is read only when the id is a number.
    if (ppemX < 1 || ppemX > 255 || ppemY < 1 || ppemY > 255 || (numbered && uclGidNumber(&gid) > 0xFFFF))
        return false;
    SfntFullEblcSizeTable *strike = SfntFindEBSizeTableBySize(m_model, ppemX, ppemY);
    if (!strike) {
        // A copy of the first strike (or the initial strike of an empty
        // list) becomes element 0, takes the image's size and is sorted in.
        QZYNffEBLCBitmapSizeTable *sizes = qobject_cast<QZYNffEBLCBitmapSizeTable *>(findNode("bitmapSizeTable"));
        if (!sizes)
            return false;
        const unsigned n = sizes->count();
        const QZYNffSelection list(sizes->nodepath()->constData());
        sizes->growSelection(list, 1, false);
        // Growth is recognised by the count: only exactly one more element than before means that
        // element 0 is the new strike.
        if (sizes->count() == n + 1 && sizes->load(0)) {
            QZYNffEBLCStrikeList *glyphs = sizes->getChildNode<QZYNffEBLCStrikeList>("strike");
            // The copied strike brings the glyph records of its source, which belong to another
            // size, so all are removed. The test for an empty list matters: the count is unsigned,
            // and 0 minus 1 would wrap to a huge end index.
            if (glyphs && glyphs->count() > 0)
                glyphs->removeSelection(QZYNffSelection(glyphs->nodepath()->constData(), 0, glyphs->count() - 1), 1,
                                        false);
            sizes->changeINumber("ppemX", ppemX, false);
            sizes->changeINumber("ppemY", ppemY, false);
            // Comes after both ppem values are set, since the new strike is sorted in by its size.
            sizes->fixupSelection(list, 5, false);
            m_modified = true;
            if (selection.path.isEmpty())
                selection = list;
            // Looked up again because sorting moves the element: a new strike of 12 among 10 and
            // 14 starts at index 0 and ends at index 1.
            strike = SfntFindEBSizeTableBySize(m_model, ppemX, ppemY);
        }
        if (!strike)
            return false;
    }
    bool stored = true;
    if (numbered) {
        const uint16_t glyphId = uint16_t(uclGidNumber(&gid));
        // The lists and the announced path work with an index, so it is taken from the strike's
        // place in the array.
        const unsigned strikeIndex = unsigned(strike - m_model->pSizeTable);
        SfntEblcStrikeGlyph *record = SfntFindEBGlyphByGID(strike, glyphId);
        if (!record) {
            // A copy of the strike's first record (or a zero record) becomes
            // element 0, takes the glyph id and is sorted in.
            stored = false;
            QZYNffEBLCBitmapSizeTable *sizes = qobject_cast<QZYNffEBLCBitmapSizeTable *>(findNode("bitmapSizeTable"));
            QZYNffEBLCStrikeList *glyphs = sizes && sizes->load(strikeIndex)
                                               ? sizes->getChildNode<QZYNffEBLCStrikeList>("strike")
                                               : nullptr;
            if (glyphs) {
                const unsigned m = glyphs->count();
                const QZYNffSelection list(glyphs->nodepath()->constData());
                glyphs->growSelection(list, 1, false);
                // Follows the same pattern as for strikes: check the count, load element 0, set
                // the key, then sort.
                if (glyphs->count() == m + 1 && glyphs->load(0)) {
                    glyphs->changeINumber("GID", glyphId, false);
                    glyphs->fixupSelection(list, 5, false);
                    m_modified = true;
                    if (selection.path.isEmpty())
                        selection = list;
                    // The insertion and the sort change where records lie, so the record is found
                    // again by its glyph id and no earlier pointer is used.
                    record = SfntFindEBGlyphByGID(strike, glyphId);
                }
            }
        }
        if (record) {
            stored = image.toStrike(record);
            if (selection.path.isEmpty())
                selection = QZYNffSelection(QZYNffPath(*nodepath()) + "bitmapSizeTable" + strikeIndex + "strike"
                                            + unsigned(record - strike->strike.pGlyph) + "metrics");
            // The record changed beneath the nodes: they are built again.
            invalidateChildNodes();
            m_modified = true;
        }
    }
    // Reached whenever the strike exists, even if no image was stored, so the strike is marked in
    // each of these cases.
    strike->strike.flags |= EBLC_STRIKE_EDITED;
    return stored;
}

QZYNffEBLCHeader::QZYNffEBLCHeader(SfntFullEblcTable *model, QZYNffNode *parent, int access)
    : QZYNffOTFFieldStruct(model, eblcHeader, countOf(eblcHeader), parent, access, "Header")
{
}

// ---------------------------------------------------------------- strikes

QZYNffEBLCBitmapSizeTable::QZYNffEBLCBitmapSizeTable(SfntFullEblcTable *model, QZYNffNode *parent, int access)
    : QZYNffOTFRecordListOf(parent, "bitmapSizeTable", access)
{
    m_childNames = {QZYNffPath("colorRef"), QZYNffPath("hori"),     QZYNffPath("vert"),  QZYNffPath("ppemX"),
                    QZYNffPath("ppemY"),    QZYNffPath("bitDepth"), QZYNffPath("flags"), QZYNffPath("strike")};
    setIntern(model);
}

void QZYNffEBLCBitmapSizeTable::buildChildNodes()
{
    makeValue(this, "colorRef", 17, false, 1);
    // The two metrics nodes and the strike list below start without data; loadItem points them
    // into the strike being shown.
    keepOrMake<QZYNffEBLCSBLineMetrics>(this, "hori", static_cast<sbitLineMetrics *>(nullptr),
                                        [&] { return new QZYNffEBLCSBLineMetrics(nullptr, this, "hori", 0); });
    keepOrMake<QZYNffEBLCSBLineMetrics>(this, "vert", static_cast<sbitLineMetrics *>(nullptr),
                                        [&] { return new QZYNffEBLCSBLineMetrics(nullptr, this, "vert", 0); });
    makeValue(this, "ppemX", 5, false, 2);
    makeValue(this, "ppemY", 5, false, 2);
    makeValue(this, "bitDepth", 5, false, 1);
    makeValue(this, "flags", 5, true, 2);
    keepOrMake<QZYNffEBLCStrikeList>(this, "strike", static_cast<SfntEblcStrike *>(nullptr),
                                     [&] { return new QZYNffEBLCStrikeList(nullptr, this, 0); });
}

bool QZYNffEBLCBitmapSizeTable::loadItem(unsigned index)
{
    SfntFullEblcSizeTable *s = item(index);
    if (!s)
        return false;
    val(this, "colorRef")->setINumber(int(s->colorRef));
    // These nodes receive addresses inside the array element, so they are valid only while that
    // element stays in place and must be pointed anew for each strike.
    getChildNode<QZYNffEBLCSBLineMetrics>("hori")->setIntern(&s->hori);
    getChildNode<QZYNffEBLCSBLineMetrics>("vert")->setIntern(&s->vert);
    val(this, "ppemX")->setINumber(s->ppemX);
    val(this, "ppemY")->setINumber(s->ppemY);
    val(this, "bitDepth")->setINumber(s->bitDepth);
    // The stored flags are signed. Going through an unsigned byte shows a stored -1 as 255, and
    // unloadItem casts 255 back to -1.
    val(this, "flags")->setINumber(uint8_t(s->bitmapFlags));
    getChildNode<QZYNffEBLCStrikeList>("strike")->setIntern(&s->strike);
    return true;
}

void QZYNffEBLCBitmapSizeTable::unloadItem()
{
    SfntFullEblcSizeTable *s = loadedItem();
    if (!s)
        return;
    s->colorRef = uint32_t(valueOr(this, "colorRef", int(s->colorRef)));
    s->ppemX = uint8_t(valueOr(this, "ppemX", s->ppemX));
    s->ppemY = uint8_t(valueOr(this, "ppemY", s->ppemY));
    s->bitDepth = uint8_t(valueOr(this, "bitDepth", s->bitDepth));
    s->bitmapFlags = int8_t(uint8_t(valueOr(this, "flags", uint8_t(s->bitmapFlags))));
    // The nested nodes still point into this strike, so their edits have to be written now, before
    // another element is loaded.
    saveBuilt(this, "hori");
    saveBuilt(this, "vert");
    saveBuilt(this, "strike");
}

void QZYNffEBLCBitmapSizeTable::updateFormat(const char *path)
{
    // The caller may pass a pointer into a node's own path, as updateEbdt does, and the calls
    // below could change that text. The copy keeps it stable, and a null path stays null.
    const QByteArray held(path);
    path = path ? held.constData() : nullptr;
    // The strike index ends the path component after "bitmapSizeTable", in a
    // single font (/OTF/EBLC/...) as in a collection (/TTC/OTF1/EBLC/...).
    const QByteArray own = *nodepath();
    const char *p = path ? std::strstr(path, "/bitmapSizeTable#") : nullptr;
    if (p && m_list) {
        char *end = nullptr;
        // The searched text is 17 characters long, so the number starts right behind it:
        // ".../bitmapSizeTable#2/ppemX" gives 2 and marks strike 2. A missing number, one followed
        // by anything but a slash or the end, or an index beyond the list marks nothing.
        const unsigned long i = std::strtoul(p + 17, &end, 10);
        if (end != p + 17 && (*end == '/' || *end == '\0') && i < QZYNffListShape<SfntFullEblcTable>::count(*m_list))
            m_list->pSizeTable[i].strike.flags |= EBLC_STRIKE_EDITED;
    }
    // A change reported for the list's own path, not for something below it, can mean another
    // number of strikes, so the header's count is brought in line.
    if (path && own == path)
        if (QZYNffNode *table = parentNode())
            table->changeINumber("Header/numSizes", int(m_count), true);
    QZYNffOTFRecordListOf::updateFormat(path);
}

QZYNffEBLCSBLineMetrics::QZYNffEBLCSBLineMetrics(sbitLineMetrics *metrics, QZYNffNode *parent, const char *name,
                                                 int access)
    : QZYNffOTFFieldStruct(metrics, lineMetrics, countOf(lineMetrics), parent, access, name)
{
}

// ---------------------------------------------------------------- glyph records of a strike

QZYNffEBLCStrikeList::QZYNffEBLCStrikeList(SfntEblcStrike *strike, QZYNffNode *parent, int access)
    : QZYNffOTFRecordListOf(parent, "strike", access)
{
    m_childNames = {QZYNffPath("GID"),         QZYNffPath("indexFormat"), QZYNffPath("imageFormat"),
                    QZYNffPath("imageOffset"), QZYNffPath("imageSize"),   QZYNffPath("metrics")};
    setIntern(strike);
}

void QZYNffEBLCStrikeList::buildChildNodes()
{
    makeValue(this, "GID", 10, false, 2);
    makeValue(this, "indexFormat", 10, false, 1);
    makeValue(this, "imageFormat", 10, false, 1);
    makeValue(this, "imageOffset", 17, false, 1);
    makeValue(this, "imageSize", 17, false, 1);
    // Made without a record at first; loadItem hands it the one being shown.
    keepOrMake<QZYNffEBLCGlyphMetrics>(this, "metrics", static_cast<SfntEblcStrikeGlyph *>(nullptr),
                                       [&] { return new QZYNffEBLCGlyphMetrics(nullptr, this, 0); });
}

bool QZYNffEBLCStrikeList::loadItem(unsigned index)
{
    SfntEblcStrikeGlyph *g = item(index);
    if (!g)
        return false;
    val(this, "GID")->setINumber(g->gid);
    val(this, "indexFormat")->setINumber(g->indexFormat);
    val(this, "imageFormat")->setINumber(g->imageFormat);
    val(this, "imageOffset")->setINumber(int(g->imageOffset));
    val(this, "imageSize")->setINumber(int(g->imageSize));
    // Passes the whole record, because the offsets in glyphMetrics are counted from its start.
    getChildNode<QZYNffEBLCGlyphMetrics>("metrics")->setIntern(g);
    return true;
}

void QZYNffEBLCStrikeList::unloadItem()
{
    SfntEblcStrikeGlyph *g = loadedItem();
    if (!g)
        return;
    // Each field falls back to its present value, and the casts return the nodes' plain integers
    // to the widths of the record. The metrics child is saved last, while it still points at this
    // record.
    g->gid = uint16_t(valueOr(this, "GID", g->gid));
    g->indexFormat = uint16_t(valueOr(this, "indexFormat", g->indexFormat));
    g->imageFormat = uint16_t(valueOr(this, "imageFormat", g->imageFormat));
    g->imageOffset = uint32_t(valueOr(this, "imageOffset", int(g->imageOffset)));
    g->imageSize = uint32_t(valueOr(this, "imageSize", int(g->imageSize)));
    saveBuilt(this, "metrics");
}

QZYNffEBLCGlyphMetrics::QZYNffEBLCGlyphMetrics(SfntEblcStrikeGlyph *glyph, QZYNffNode *parent, int access)
    : QZYNffOTFFieldStruct(glyph, glyphMetrics, countOf(glyphMetrics), parent, access, "metrics")
{
}
