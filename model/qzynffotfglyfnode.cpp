/*
 * Shows the glyphs of a UGL store as elements of 'glyf' and their locations as elements of 'loca'.
 * Loading a 'glyf' element parses that one glyph into m_parsed, fills five header values and binds
 * a "glyphData" struct to the result; unloading unbinds the struct before the parsed glyph is
 * released, since the struct and its lists point into it. Contours, points and components share
 * one loader driven by field tables. Removal, copying and pasting of whole glyphs go through
 * QZYNffGlyphLists on the parent node, and the list is recounted after a removal or a paste.
 */
#include "qzynffotfglyfnode.h"

#include <cstring>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfcffglyphlists.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfprogramnode.h"
#include "qzynffuglnode.h"
#include "qzynffvalue.h"
#include "ttdump.h"
#include "ttdumpglyf.h"
#include "ugl.h"

// ---------------------------------------------------------------- record lists

QZYNffGlyfRecordList::QZYNffGlyfRecordList(void *pointer, const Field *fields, int fieldCount, size_t recordSize,
                                           QZYNffNode *parent, const char *name, int access)
    : QZYNffOTFTabList(parent, name, access), m_fields(fields), m_fieldCount(fieldCount), m_recordSize(recordSize)
{
    for (int i = 0; i < fieldCount; ++i)
        m_childNames.push_back(QZYNffPath(fields[i].name));
    buildChildNodes();
    // The derived list's records() is not there yet: the count is set by
    // the derived constructor's setIntern.
    m_pointer = pointer;
}

void QZYNffGlyfRecordList::setIntern(void *pointer)
{
    m_pointer = pointer;
    // Stays 0 for a null pointer, which gives an empty list.
    unsigned n = 0;
    records(&n);
    reset(n);
}

void QZYNffGlyfRecordList::buildChildNodes()
{
    // Children that exist are kept, so calling this again adds no duplicates.
    for (int i = 0; i < m_fieldCount; ++i)
        if (!getChildNode(m_fields[i].name))
            new QZYNffValue(this, m_fields[i].type, 0, m_fields[i].hex, m_fields[i].name, 1);
}

bool QZYNffGlyfRecordList::loadItem(unsigned index)
{
    unsigned n = 0;
    const char *base = static_cast<const char *>(records(&n));
    // The index is checked against the structure's present count and against the count of the last
    // reset, as the two can differ if the structure changed in between.
    if (!base || index >= n || index >= m_count)
        return false;
    // Records are addressed by bytes: the stride is the sizeof of the record, padding included,
    // and the field offset is added to it. The memcpy calls below make the reads independent of
    // alignment.
    const char *r = base + m_recordSize * index;
    for (int i = 0; i < m_fieldCount; ++i) {
        const Field &f = m_fields[i];
        QZYNffValue *v = getChildNode<QZYNffValue>(f.name);
        if (!v)
            return false;
        int value = 0;
        // The sign flag decides how the bits widen to int: byte 0xFF becomes -1 if signed and 255
        // if not, word 0xFFFE becomes -2 or 65534.
        if (f.size == 1) {
            uint8_t b;
            std::memcpy(&b, r + f.offset, 1);
            value = f.isSigned ? int(int8_t(b)) : int(b);
        } else {
            uint16_t w;
            std::memcpy(&w, r + f.offset, 2);
            value = f.isSigned ? int(int16_t(w)) : int(w);
        }
        v->setINumber(value);
    }
    return true;
}

namespace {

// The size is taken from the record's declaration. A field listed here must be 1 or 2 bytes wide,
// because loadItem reads any size other than 1 as two bytes.
#define F(record, field, name, type, hex, isSigned) \
    {name, type, hex, offsetof(record, field), unsigned(sizeof(record::field)), isSigned}
const QZYNffGlyfRecordList::Field contourFields[] = {
    F(SfntGlyphContour, first, "first", 10, false, false),
    F(SfntGlyphContour, last, "last", 10, false, false),
};
// A flag byte shows as its signed CHAR value: one with bit 7 set (0x80 to
// 0xFF) is held as -128 to -1 and shown in hexadecimal like the others.
const QZYNffGlyfRecordList::Field pointFields[] = {
    F(SfntGlyphPoint, flags, "flags", 3, true, true),
    F(SfntGlyphPoint, xoff, "xoff", 6, false, true),
    F(SfntGlyphPoint, yoff, "yoff", 6, false, true),
};
// The number of rows is passed by hand to the list constructor (8 here, 2 for contours, 3 for
// points) and must change with the table. glyphindex is unsigned so that indices from 32768 up
// stay positive.
const QZYNffGlyfRecordList::Field componentFields[] = {
    F(SfntGlyphPart, flags, "flags", 10, true, false),
    F(SfntGlyphPart, glyphindex, "glyphindex", 10, false, false),
    F(SfntGlyphPart, argument1, "argument1", 6, true, true),
    F(SfntGlyphPart, argument2, "argument2", 6, true, true),
    F(SfntGlyphPart, xscale, "xscale", 9, false, true),
    F(SfntGlyphPart, scale01, "scale01", 9, false, true),
    F(SfntGlyphPart, scale10, "scale10", 9, false, true),
    F(SfntGlyphPart, yscale, "yscale", 9, false, true),
};
#undef F

} // namespace

QZYNffGlyfContourList::QZYNffGlyfContourList(SfntGlyphContourList *contours, QZYNffNode *parent, int access)
    : QZYNffGlyfRecordList(contours, contourFields, 2, sizeof(SfntGlyphContour), parent, "Contours", access)
{
    setIntern(contours);
}

// Reports 0 contours when the array is missing, whatever numberOfContours says, so the pointer and
// the count agree.
const void *QZYNffGlyfContourList::records(unsigned *count) const
{
    const SfntGlyphContourList *c = static_cast<const SfntGlyphContourList *>(m_pointer);
    *count = c && c->pCnt ? c->numberOfContours : 0;
    return c ? c->pCnt : nullptr;
}

QZYNffGlyfPointList::QZYNffGlyfPointList(SfntGlyphPointList *points, QZYNffNode *parent, int access)
    : QZYNffGlyfRecordList(points, pointFields, 3, sizeof(SfntGlyphPoint), parent, "Points", access)
{
    setIntern(points);
}

const void *QZYNffGlyfPointList::records(unsigned *count) const
{
    const SfntGlyphPointList *p = static_cast<const SfntGlyphPointList *>(m_pointer);
    *count = p && p->pPnt ? p->numberOfPoints : 0;
    return p ? p->pPnt : nullptr;
}

QZYNffGlyfCompositeList::QZYNffGlyfCompositeList(SfntCompGlyph *glyph, QZYNffNode *parent, int access)
    : QZYNffGlyfRecordList(glyph, componentFields, 8, sizeof(SfntGlyphPart), parent, "Components", access)
{
    setIntern(glyph);
}

// Bound to the whole composite glyph, since the part array and its count are direct members of it.
const void *QZYNffGlyfCompositeList::records(unsigned *count) const
{
    const SfntCompGlyph *g = static_cast<const SfntCompGlyph *>(m_pointer);
    *count = g && g->pGlyphPart ? g->numberOfParts : 0;
    return g ? g->pGlyphPart : nullptr;
}

// ---------------------------------------------------------------- glyph structs

namespace {

// Within an update: re-binds the list of class C named name, or makes it
// read-only over the structure.
template <class C, class M> void keepReadOnlyList(QZYNffNode *owner, const char *name, M *structure)
{
    // The owner becomes the parent of a new list, so the pointer is not stored here. A class used
    // as C must take its constructor arguments in this order: structure, parent, access.
    if (!owner->keptChild<C>(name, structure))
        new C(structure, owner, 1);
}

} // namespace

// The glyph may be null: the glyph list creates the struct empty and binds it with setIntern
// afterwards.
QZYNffGlyfSimpleStruct::QZYNffGlyfSimpleStruct(SfntSimpleGlyph *glyph, QZYNffNode *parent, const char *name,
                                               int access)
    : QZYNffOTFTabStruct(parent, name, access), m_glyph(glyph)
{
    invalidateChildNodes();
}

void QZYNffGlyfSimpleStruct::setIntern(void *glyph)
{
    // The cast is unchecked. The caller picks the struct class that fits the glyph, as loadItem of
    // the glyph list does by the sign of numberOfContours.
    m_glyph = static_cast<SfntSimpleGlyph *>(glyph);
    invalidateChildNodes();
}

void QZYNffGlyfSimpleStruct::updateChildNodes()
{
    prepareUpdate();
    if (m_glyph) {
        updateINumber("numberOfContours", 10, m_glyph->Contours.numberOfContours, false, 1);
        updateINumber("numberOfPoints", 10, m_glyph->Points.numberOfPoints, false, 1);
        updateINumber("numberOfInstructions", 10, m_glyph->Instructions.numberOfInstructions, false, 1);
        // The lists receive addresses inside the glyph, so they are valid just as long as the
        // parsed glyph is. A null glyph skips this block and keeps none of them.
        keepReadOnlyList<QZYNffGlyfContourList>(this, "Contours", &m_glyph->Contours);
        keepReadOnlyList<QZYNffGlyfPointList>(this, "Points", &m_glyph->Points);
        keepReadOnlyList<QZYNffInstructionList>(this, "Instructions", &m_glyph->Instructions);
    }
    finishUpdate();
}

QZYNffGlyfCompositeStruct::QZYNffGlyfCompositeStruct(SfntCompGlyph *glyph, QZYNffNode *parent, const char *name,
                                                     int access)
    : QZYNffOTFTabStruct(parent, name, access), m_glyph(glyph)
{
    invalidateChildNodes();
}

void QZYNffGlyfCompositeStruct::setIntern(void *glyph)
{
    m_glyph = static_cast<SfntCompGlyph *>(glyph);
    invalidateChildNodes();
}

// A composite glyph has no contours or points of its own to show; its outline comes from the
// glyphs named by its components.
void QZYNffGlyfCompositeStruct::updateChildNodes()
{
    prepareUpdate();
    if (m_glyph) {
        updateINumber("numberOfParts", 10, m_glyph->numberOfParts, false, 1);
        updateINumber("numberOfInstructions", 10, m_glyph->Instructions.numberOfInstructions, false, 1);
        keepReadOnlyList<QZYNffGlyfCompositeList>(this, "Components", m_glyph);
        keepReadOnlyList<QZYNffInstructionList>(this, "Instructions", &m_glyph->Instructions);
    }
    finishUpdate();
}

// ---------------------------------------------------------------- glyph list

namespace {
// The order is shared with the header array in loadItem and with m_values; entry 0 is also created
// apart from the others in buildChildNodes.
const char *const glyphHeaderNames[5] = {"numberOfContours", "xMin", "yMin", "xMax", "yMax"};
} // namespace

QZYNffUGLGlyfList::QZYNffUGLGlyfList(UGL *store, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "List", access)
{
    for (const char *n : glyphHeaderNames)
        m_childNames.push_back(QZYNffPath(n));
    m_childNames.push_back(QZYNffPath("glyphData"));
    m_editFlags |= 1 | 2 | 4;
    // Must come before any load or release, because releaseParsed hands m_parsed to ttglyfExit
    // even if no glyph was ever loaded.
    ttglyfInit(&m_parsed, nullptr, 0);
    setIntern(store);
}

QZYNffUGLGlyfList::~QZYNffUGLGlyfList()
{
    // The struct below points into the parsed glyph.
    delete getChildNode("glyphData");
    releaseParsed();
}

// Also runs on a glyph that is already released, for example when loadItem follows unloadItem, so
// m_parsed has to stay fit for another ttglyfExit or load.
void QZYNffUGLGlyfList::releaseParsed()
{
    ttglyfExit(&m_parsed);
    m_parsedIndex = NoIndex;
}

void QZYNffUGLGlyfList::setIntern(void *store)
{
    m_store = static_cast<UGL *>(store);
    // Under a glyph data node the metrics are requested before the entries are counted; with
    // another parent this step is skipped.
    if (QZYNffUGLNode *n = qobject_cast<QZYNffUGLNode *>(m_parent))
        n->glyphlistLoadMetrics();
    reset(uglNumberOfGlyphEntries(m_store));
    buildChildNodes();
}

void QZYNffUGLGlyfList::buildChildNodes()
{
    // Caches the value nodes so that loadItem needs no lookup by name. The contour count has a
    // value type of its own; the four bounding box values share another.
    m_values[0] = getChildNode<QZYNffValue>(glyphHeaderNames[0]);
    if (!m_values[0])
        m_values[0] = new QZYNffValue(this, 6, 0, false, glyphHeaderNames[0], 1);
    for (int i = 1; i < 5; ++i) {
        m_values[i] = getChildNode<QZYNffValue>(glyphHeaderNames[i]);
        if (!m_values[i])
            m_values[i] = new QZYNffValue(this, 8, 0, false, glyphHeaderNames[i], 1);
    }
}

// Makes one glyph current. An entry without glyph data still loads successfully: it shows five
// zeros and has no "glyphData" child. False is returned for a missing store or an index past the
// count.
bool QZYNffUGLGlyfList::loadItem(unsigned index)
{
    releaseParsed();
    if (!m_store || index >= m_count)
        return false;
    QZYNffUGLNode::updatePrefs(this, ZYNGlyphIndex(index));
    if (uglLoadGlyfIntern(m_store, int32_t(index), &m_parsed) == 0)
        m_parsedIndex = index;
    const SfntGlyphHeader &h = m_parsed.glyphHeader;
    const int header[5] = {h.numberOfContours, h.xMin, h.yMin, h.xMax, h.yMax};
    for (int i = 0; i < 5; ++i)
        if (m_values[i])
            m_values[i]->setINumber(m_parsed.glyphData ? header[i] : 0);
    QZYNffNode *data = getChildNode("glyphData");
    if (!m_parsed.glyphData) {
        delete data;
        return true;
    }
    // A negative contour count marks a composite glyph in TrueType: -1 leads here, while 0 or 3
    // leads to the simple struct. A struct of the right class is reused; one left by a glyph of
    // the other kind fails the cast and is deleted first, so there is one "glyphData" at a time.
    if (h.numberOfContours < 0) {
        QZYNffGlyfCompositeStruct *s = qobject_cast<QZYNffGlyfCompositeStruct *>(data);
        if (!s) {
            delete data;
            s = new QZYNffGlyfCompositeStruct(nullptr, this, "glyphData", 0);
        }
        s->setIntern(m_parsed.glyphData);
    } else {
        QZYNffGlyfSimpleStruct *s = qobject_cast<QZYNffGlyfSimpleStruct *>(data);
        if (!s) {
            delete data;
            s = new QZYNffGlyfSimpleStruct(nullptr, this, "glyphData", 0);
        }
        s->setIntern(m_parsed.glyphData);
    }
    return true;
}

void QZYNffUGLGlyfList::unloadItem()
{
    // The order matters: children are saved while the parsed glyph still exists, then the struct
    // is unbound, and the glyph is released last. Children that were not built have nothing to
    // save.
    if (QZYNffNode *data = getChildNode("glyphData")) {
        if (data->childrenBuilt())
            data->saveChildNodes();
        // The struct keeps no pointer into the glyph released below.
        if (QZYNffOTFTabStruct *s = qobject_cast<QZYNffOTFTabStruct *>(data))
            s->setIntern(nullptr);
    }
    releaseParsed();
}

void QZYNffUGLGlyfList::removeRange(unsigned first, unsigned last)
{
    // The parent does the removal, as it concerns whole glyphs and not just this list; the new
    // count is then read back from the store.
    QZYNffGlyphLists::removeRange(m_parent, first, last);
    reset(uglNumberOfGlyphEntries(m_store));
}

void QZYNffUGLGlyfList::copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last)
{
    QZYNffGlyphLists::copyRange(m_parent, clipboard, first, last);
}

void QZYNffUGLGlyfList::pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection)
{
    QZYNffGlyphLists::paste(m_parent, clipboard, selection);
    reset(uglNumberOfGlyphEntries(m_store));
}

// Besides what the base list accepts, content of the "CFF /GlyphInfo" kind is put to takesOther
// together with this node's access.
bool QZYNffUGLGlyfList::canPaste(const QZYNClipboard *clipboard, const QZYNffSelection &selection)
{
    return QZYNffOTFTabList::canPaste(clipboard, selection) ||
           QZYNffGlyphLists::takesOther(clipboard, access(), "CFF /GlyphInfo");
}

void QZYNffUGLGlyfList::fixupNode(int level)
{
    // The elements live in the store, so the repair amounts to counting them again.
    if (level >= 1)
        reset(uglNumberOfGlyphEntries(m_store));
}

// Dumps a single glyph if an element is loaded, the main node has font data and the store regards
// the index as a target; otherwise the parent writes its own dump.
void QZYNffUGLGlyfList::dumpToFile(const char *fileName)
{
    SfntData *s = nullptr;
    if (QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0))
        s = m->fontData();
    const unsigned i = loadedIndex();
    if (loaded() && s && uglIndexIsTarget(m_store, int32_t(i))) {
        int16_t status = dumpfileheader(s, fileName);
        // The glyph is dumped after the file header succeeded. An error from either step gives one
        // warning, and the return below keeps the parent's dump from following it.
        if (status == 0)
            status = ttdumpglyf(s, fileName, i);
        if (status != 0)
            QZYNApplication::uWarning(tr("[ERROR] The text dump of node \"%1\" failed, error code %2.")
                                          .arg(QString::fromLatin1(*nodepath()), QZYN::ttStatus(status)),
                                      true);
        return;
    }
    if (m_parent)
        m_parent->dumpToFile(fileName);
}

// ---------------------------------------------------------------- loca

QZYNffUGLLocaList::QZYNffUGLLocaList(UGL *store, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "List", access)
{
    m_childNames = {QZYNffPath("Offset"), QZYNffPath("Length")};
    setIntern(store);
}

void QZYNffUGLLocaList::setIntern(void *store)
{
    m_store = static_cast<UGL *>(store);
    // Counted the same way as the 'glyf' list, so the same index means the same glyph in both.
    reset(uglNumberOfGlyphEntries(m_store));
    buildChildNodes();
}

void QZYNffUGLLocaList::buildChildNodes()
{
    if (!getChildNode("Offset"))
        new QZYNffValue(this, 17, 0, false, "Offset", 1);
    if (!getChildNode("Length"))
        new QZYNffValue(this, 17, 0, false, "Length", 1);
    m_offsetValue = getChildNode<QZYNffValue>("Offset");
    m_lengthValue = getChildNode<QZYNffValue>("Length");
}

bool QZYNffUGLLocaList::loadItem(unsigned index)
{
    if (!m_store || index >= m_count || !m_offsetValue || !m_lengthValue)
        return false;
    QZYNffUGLNode::updatePrefs(this, ZYNGlyphIndex(index));
    // Cleared first so that values of the previous element cannot show through if the store fills
    // in nothing.
    m_offset = 0;
    m_length = 0;
    uglLoadGlyfLocation(m_store, int32_t(index), &m_offset, &m_length);
    m_offsetValue->setINumber(int(m_offset));
    m_lengthValue->setINumber(int(m_length));
    return true;
}

void QZYNffUGLLocaList::unloadItem()
{
    if (m_offsetValue && m_lengthValue) {
        // Reverses the casts of loadItem: an offset of 3000000000 is held as the int -1294967296
        // and comes back as 3000000000. The values go to this list's members; the store is not
        // changed.
        m_offset = uint32_t(m_offsetValue->inumber());
        m_length = uint32_t(m_lengthValue->inumber());
    }
}

QZYNffUGLLocaNode::QZYNffUGLLocaNode(QZYNffNode *parent, int access) : QZYNffOTFTabNode(parent, "loca", access)
{
    m_tag = 0x6C6F6361u;
    m_editFlags &= ~1u;
}

QZYNffUGLLocaNode::~QZYNffUGLLocaNode()
{
    // Drops the pointer without freeing, because the store is borrowed.
    m_store = nullptr;
}

void QZYNffUGLLocaNode::loadIntern()
{
    // Stays null if there is no main node. A 'glyf' node is preferred as the source; without one
    // the main node's own glyph list is taken.
    m_store = nullptr;
    // The 'glyf' store, also in a font whose outlines are in 'CFF '.
    if (QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0)) {
        QZYNffUGLNode *g = qobject_cast<QZYNffUGLNode *>(m->findNode("glyf"));
        m_store = g ? g->glyphlist() : m->glyphlist();
    }
    invalidateChildNodes();
}

// Yields no bytes of its own: the outputs are cleared and the call reports an error.
int16_t QZYNffUGLLocaNode::IntExt(uint8_t **bytes, uint32_t *length)
{
    *bytes = nullptr;
    *length = 0;
    return TT_SYNTAX_ERR;
}

void QZYNffUGLLocaNode::updateChildNodes()
{
    // Borrows the store on first use; while none is found there is no "List", and the next update
    // tries again.
    if (!m_store)
        loadIntern();
    prepareUpdate();
    if (m_store)
        keepChild<QZYNffUGLLocaList>("List", m_store);
    finishUpdate();
}
