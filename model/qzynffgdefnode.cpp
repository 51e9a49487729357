/*
 * Exposes a GDEF table as child nodes over a flat parsed model, while the raw base class keeps the
 * table's bytes for writing back. ExtInt fills both, and updateChildNodes hands the children
 * pointers into the model, so they are valid only as long as it is. The list nodes use one set of
 * child nodes for all elements: loadItem fills it from an element and unloadItem stores it back. A
 * second, full structure is parsed on request from the bytes the node exports.
 */
#include "qzynffgdefnode.h"

#include "qzynffvalue.h"

using namespace QZYNffLayout;

// ---------------------------------------------------------------- table node

QZYNffGDEFNode::QZYNffGDEFNode(QZYNffNode *parent, int access) : QZYNffOTFExtTable(parent, "GDEF", access) {}

QZYNffGDEFNode::~QZYNffGDEFNode()
{
    // Frees both structures the node owns. Child nodes that still exist are deleted later by the
    // base destructors, so their own destructors must not read the model.
    clearSfntGdefTable();
    SfntFreeIntGDEFSimple(&m_model);
}

int16_t QZYNffGDEFNode::ExtInt(const uint8_t *bytes, uint32_t length)
{
    releaseIntern();
    // Parsed into a local first. The base ExtInt below releases the current content, which through
    // the virtual releaseIntern frees m_model; a model stored there too early would be lost.
    // m_model is therefore set last, and only if both steps succeed.
    SfntGDEFData *model = nullptr;
    if (int16_t st = SfntExtIntGDEFSimple(bytes, length, &model)) {
        SfntFreeIntGDEFSimple(&model);
        return st;
    }
    // The bytes as read stay, for writing back (the raw base releases first).
    const int16_t st = QZYNffOTFExtTable::ExtInt(bytes, length);
    if (st) {
        SfntFreeIntGDEFSimple(&model);
        return st;
    }
    m_model = model;
    return 0;
}

int16_t QZYNffGDEFNode::IntExt(uint8_t **bytes, uint32_t *length)
{
    return QZYNffOTFExtTable::IntExt(bytes, length);
}

void QZYNffGDEFNode::releaseIntern()
{
    SfntFreeIntGDEFSimple(&m_model);
    QZYNffOTFExtTable::releaseIntern();
}

void QZYNffGDEFNode::updateChildNodes()
{
    // The model is loaded on first need. If loading fails, the update still runs from
    // prepareUpdate to finishUpdate, but no child is kept.
    if (!m_model)
        loadIntern();
    prepareUpdate();
    if (m_model) {
        keepChild<QZYNffGDEFHeader>("Header", m_model);
        // Both class definitions use the same node type, so the name is passed along to tell them
        // apart.
        keepNamedChild<QZYNffGDEFGlyphClassList>("GlyphClassDef", &m_model->GlyphClassDef);
        keepChild<QZYNffGDEFAttachList>("AttachList", &m_model->GlyphAttList);
        keepChild<QZYNffGDEFLigCaretList>("LigCaretList", &m_model->LigCarList);
        keepNamedChild<QZYNffGDEFGlyphClassList>("MarkAttachClassDef", &m_model->MarkAttachClassDef);
        keepNamedChild<QZYNffLayoutIndexListList>("MarkGlyphSetsDef", &m_model->MarkGlyphSetsDef);
    }
    finishUpdate();
}

void QZYNffGDEFNode::clearSfntGdefTable()
{
    if (m_full)
        SfntFreeIntGdef(&m_full);
    m_full = nullptr;
}

SfntGdefTable *QZYNffGDEFNode::getSfntGdefTable()
{
    // Ends the life of the structure returned by the previous call, so callers must not hold that
    // pointer across calls.
    clearSfntGdefTable();
    // Built children are saved first, so that their state is in place before the bytes are
    // exported. Otherwise the update makes sure that the model is loaded.
    if (childrenBuilt())
        saveChildNodes();
    else
        updateChildNodes();
    uint8_t *bytes = nullptr;
    uint32_t length = 0;
    if (ExtIntExt(&bytes, &length) == 0 && bytes) {
        // A failed parse can leave a partial structure, which is freed here. The exported bytes
        // are given back whether or not the parse succeeded.
        if (SfntExtIntGdef(bytes, &m_full, length) != 0)
            SfntFreeIntGdef(&m_full);
        FreeIntExt(&bytes);
    }
    return m_full;
}

// ---------------------------------------------------------------- header

QZYNffGDEFHeader::QZYNffGDEFHeader(SfntGDEFData *model, QZYNffNode *parent, int access)
    : QZYNffOTFTabStruct(parent, "Header", access), m_model(model)
{
    invalidateChildNodes();
}

void QZYNffGDEFHeader::setIntern(void *model)
{
    // Only the pointer changes hands: the table node owns the model. The children are invalidated
    // because they show values of the previous one.
    m_model = static_cast<SfntGDEFData *>(model);
    invalidateChildNodes();
}

void QZYNffGDEFHeader::updateChildNodes()
{
    prepareUpdate();
    if (m_model)
        updateINumber("version", 17, int(m_model->Version), false, 1);
    finishUpdate();
}

void QZYNffGDEFHeader::saveChildNodes()
{
    if (m_model)
        QZYNff::moveValue(&m_model->Version, val(this, "version"), 4);
}

// ---------------------------------------------------------------- class lists

QZYNffGDEFGlyphClassList::QZYNffGDEFGlyphClassList(GlyphClassDefinitionList *list, QZYNffNode *parent,
                                                   const char *name, int access)
    : QZYNffOTFListOf(parent, name, access)
{
    // The names are set before setIntern binds the list, and they match the nodes made in
    // buildChildNodes.
    m_childNames = {QZYNffPath("GID"), QZYNffPath("ClassValue")};
    setIntern(list);
}

void QZYNffGDEFGlyphClassList::buildChildNodes()
{
    makeValue(this, "GID");
    makeValue(this, "ClassValue");
}

bool QZYNffGDEFGlyphClassList::loadItem(unsigned index)
{
    // An index without an element gives null and loads nothing; the child nodes keep what they
    // showed.
    const GlyphClassEntry *e = item(index);
    if (!e)
        return false;
    val(this, "GID")->setINumber(e->gid);
    val(this, "ClassValue")->setINumber(e->cval);
    return true;
}

void QZYNffGDEFGlyphClassList::unloadItem()
{
    GlyphClassEntry *e = loadedItem();
    if (!e)
        return;
    // valueOr falls back to the stored number if the node is missing, so an element is never
    // overwritten with a default. The cast keeps the low 16 bits: 65537 would be stored as 1.
    e->gid = uint16_t(valueOr(this, "GID", e->gid));
    e->cval = uint16_t(valueOr(this, "ClassValue", e->cval));
}

// ---------------------------------------------------------------- attachment points

QZYNffGDEFAttachList::QZYNffGDEFAttachList(GlyphAttachList *list, QZYNffNode *parent, int access)
    : QZYNffOTFListOf(parent, "AttachList", access)
{
    m_childNames = {QZYNffPath("GID"), QZYNffPath("AttachPoint")};
    setIntern(list);
}

void QZYNffGDEFAttachList::buildChildNodes()
{
    makeValue(this, "GID");
    // Made without a list, because the points belong to one element at a time. loadItem binds
    // them.
    QZYNffLayout::keepOrMake<QZYNffLayoutIndexList>(this, "AttachPoint", static_cast<LayoutIndexList *>(nullptr),
                                                    [&] { return new QZYNffLayoutIndexList(nullptr, this, "AttachPoint", 0); });
}

bool QZYNffGDEFAttachList::loadItem(unsigned index)
{
    GlyphAttach *e = item(index);
    if (!e)
        return false;
    val(this, "GID")->setINumber(e->gid);
    // Points the nested list into the loaded element itself, so what it saves lands there without
    // a further copy.
    getChildNode<QZYNffLayoutIndexList>("AttachPoint")->setIntern(&e->points);
    return true;
}

void QZYNffGDEFAttachList::unloadItem()
{
    GlyphAttach *e = loadedItem();
    if (!e)
        return;
    e->gid = uint16_t(valueOr(this, "GID", e->gid));
    // Must happen while the nested list is still bound to this element; the next loadItem binds it
    // to another element's points.
    saveBuilt(this, "AttachPoint");
}

// ---------------------------------------------------------------- ligature carets

QZYNffGDEFLigCaretList::QZYNffGDEFLigCaretList(LigCaretList *list, QZYNffNode *parent, int access)
    : QZYNffOTFListOf(parent, "LigCaretList", access)
{
    m_childNames = {QZYNffPath("GID"), QZYNffPath("LigGlyph")};
    setIntern(list);
}

void QZYNffGDEFLigCaretList::buildChildNodes()
{
    makeValue(this, "GID");
    // The nesting is two lists deep: each ligature has its own caret list, and this single node is
    // bound to the caret list of whichever ligature is loaded.
    QZYNffLayout::keepOrMake<QZYNffGDEFLigCaretValueList>(this, "LigGlyph", static_cast<LigCaretValueList *>(nullptr),
                                                          [&] { return new QZYNffGDEFLigCaretValueList(nullptr, this, 0); });
}

bool QZYNffGDEFLigCaretList::loadItem(unsigned index)
{
    LigCaret *e = item(index);
    if (!e)
        return false;
    val(this, "GID")->setINumber(e->gid);
    getChildNode<QZYNffGDEFLigCaretValueList>("LigGlyph")->setIntern(&e->values);
    return true;
}

void QZYNffGDEFLigCaretList::unloadItem()
{
    LigCaret *e = loadedItem();
    if (!e)
        return;
    e->gid = uint16_t(valueOr(this, "GID", e->gid));
    // Passes the save down to the caret list, which in turn stores its own loaded caret before the
    // ligature changes.
    saveBuilt(this, "LigGlyph");
}

QZYNffGDEFLigCaretValueList::QZYNffGDEFLigCaretValueList(LigCaretValueList *list, QZYNffNode *parent, int access)
    : QZYNffOTFListOf(parent, "LigGlyph", access)
{
    m_childNames = {QZYNffPath("CaretValueFormat"), QZYNffPath("CaretCoordinate"), QZYNffPath("DeviceTable"),
                    QZYNffPath("CaretValuePoint")};
    setIntern(list);
}

void QZYNffGDEFLigCaretValueList::buildChildNodes()
{
    // The same four nodes serve each caret, whatever its format. The format number is shown beside
    // them and does not decide which of them exist.
    makeValue(this, "CaretValueFormat");
    makeValue(this, "CaretCoordinate", 6);
    QZYNffLayout::keepOrMake<QZYNffLayoutDeviceTable>(this, "DeviceTable", static_cast<LayoutDeviceTable *>(nullptr),
                                                      [&] { return new QZYNffLayoutDeviceTable(nullptr, this, "DeviceTable", 0); });
    makeValue(this, "CaretValuePoint");
}

bool QZYNffGDEFLigCaretValueList::loadItem(unsigned index)
{
    LigCaretValue *p = item(index);
    if (!p)
        return false;
    LigCaretValue &v = *p;
    val(this, "CaretValueFormat")->setINumber(v.CaretValueFormat);
    val(this, "CaretCoordinate")->setINumber(v.Coordinate);
    // Bound for each caret, so the device table node never keeps pointing at the caret shown
    // before.
    getChildNode<QZYNffLayoutDeviceTable>("DeviceTable")->setIntern(&v.DevTab);
    val(this, "CaretValuePoint")->setINumber(v.CaretValuePoint);
    return true;
}

void QZYNffGDEFLigCaretValueList::unloadItem()
{
    LigCaretValue *p = loadedItem();
    if (!p)
        return;
    LigCaretValue &v = *p;
    v.CaretValueFormat = uint16_t(valueOr(this, "CaretValueFormat", v.CaretValueFormat));
    // The coordinate is signed, unlike the other numbers here: -20 must come back as -20 and not
    // as 65516.
    v.Coordinate = int16_t(valueOr(this, "CaretCoordinate", v.Coordinate));
    saveBuilt(this, "DeviceTable");
    v.CaretValuePoint = uint16_t(valueOr(this, "CaretValuePoint", v.CaretValuePoint));
}
