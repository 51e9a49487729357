/*
 * Shows a COLR table as two nested lists, base glyph records and the layers of the loaded one. A
 * single layer list node serves all base glyphs: loadItem points it at the chosen record's layers,
 * and unloadItem saves it before another record is loaded. The nodes work on addresses inside
 * m_model, so they depend on it staying allocated.
 */
#include "qzynffcolrnode.h"

#include "qzynfflayoutlists.h"
#include "qzynffvalue.h"

using namespace QZYNffLayout;

QZYNffCOLR2Node::QZYNffCOLR2Node(QZYNffNode *parent, int access) : QZYNffOTFVersion0Table(parent, "COLR", access) {}

void QZYNffCOLR2Node::updateChildNodes()
{
    // The table is parsed on first need; if that yields no model, no child is attached to it.
    if (!m_model)
        loadIntern();
    prepareUpdate();
    if (m_model) {
        keepChild<QZYNffCOLRHeaderStruct>("Header", &m_model->version);
        keepChild<QZYNffCOLR2BaseGlyphList>("BaseGlyphRecords", &m_model->BaseGlyphRecords);
    }
    finishUpdate();
}

namespace {
// The constructor below passes 1 as the number of entries, which must follow any change to this
// array.
const QZYNffOTFFieldStruct::Field versionField[] = {{"Version", 10, false, 1, 0, 2}};
}

QZYNffCOLRHeaderStruct::QZYNffCOLRHeaderStruct(uint16_t *version, QZYNffNode *parent, int access)
    : QZYNffOTFFieldStruct(version, versionField, 1, parent, access, "Header")
{
}

// ---------------------------------------------------------------- base glyph records

QZYNffCOLR2BaseGlyphList::QZYNffCOLR2BaseGlyphList(SfntColrBaseGlyphRecord2List *list, QZYNffNode *parent,
                                                   int access)
    : QZYNffOTFRecordListOf(parent, "BaseGlyphRecords", access)
{
    m_childNames = {QZYNffPath("GID"), QZYNffPath("layers")};
    setIntern(list);
}

void QZYNffCOLR2BaseGlyphList::buildChildNodes()
{
    makeValue(this, "GID", 10, false, 2);
    // Created on a null list; it has layers to show only after loadItem has run.
    keepOrMake<QZYNffCOLRLayerList>(this, "layers", static_cast<SfntColrLayerRecordList *>(nullptr),
                                    [&] { return new QZYNffCOLRLayerList(nullptr, this, "layers", 0); });
}

bool QZYNffCOLR2BaseGlyphList::loadItem(unsigned index)
{
    SfntColrBaseGlyphRecord2 *r = item(index);
    if (!r)
        return false;
    val(this, "GID")->setINumber(r->gid);
    // This is the record's own list, not a copy, so layer edits land in the base glyph they belong
    // to.
    getChildNode<QZYNffCOLRLayerList>("layers")->setIntern(&r->LayerRecords);
    return true;
}

void QZYNffCOLR2BaseGlyphList::unloadItem()
{
    SfntColrBaseGlyphRecord2 *r = loadedItem();
    if (!r)
        return;
    r->gid = uint16_t(valueOr(this, "GID", r->gid));
    // Has to happen while the layer list still points at this record; its loaded layer may hold
    // edits not yet written.
    saveBuilt(this, "layers");
}

// ---------------------------------------------------------------- layers

QZYNffCOLRLayerList::QZYNffCOLRLayerList(SfntColrLayerRecordList *list, QZYNffNode *parent, const char *name,
                                         int access)
    : QZYNffOTFRecordListOf(parent, name, access)
{
    m_childNames = {QZYNffPath("GID"), QZYNffPath("paletteIndex")};
    setIntern(list);
}

void QZYNffCOLRLayerList::buildChildNodes()
{
    makeValue(this, "GID", 10, false, 2);
    makeValue(this, "paletteIndex", 10, false, 2);
}

bool QZYNffCOLRLayerList::loadItem(unsigned index)
{
    SfntColrLayerRecord *r = item(index);
    if (!r)
        return false;
    val(this, "GID")->setINumber(r->gid);
    val(this, "paletteIndex")->setINumber(r->paletteIndex);
    return true;
}

void QZYNffCOLRLayerList::unloadItem()
{
    SfntColrLayerRecord *r = loadedItem();
    if (!r)
        return;
    // The present number is the fallback for a value that cannot be read. The cast keeps the low
    // 16 bits, so 65537 would be stored as 1.
    r->gid = uint16_t(valueOr(this, "GID", r->gid));
    r->paletteIndex = uint16_t(valueOr(this, "paletteIndex", r->paletteIndex));
}
