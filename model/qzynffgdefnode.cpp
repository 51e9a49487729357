#include "qzynffgdefnode.h"

#include "qzynffvalue.h"

using namespace QZYNffLayout;

// ---------------------------------------------------------------- table node

QZYNffGDEFNode::QZYNffGDEFNode(QZYNffNode *parent, int access) : QZYNffOTFExtTable(parent, "GDEF", access) {}

QZYNffGDEFNode::~QZYNffGDEFNode()
{
    clearSfntGdefTable();
    SfntFreeIntGDEFSimple(&m_model);
}

int16_t QZYNffGDEFNode::ExtInt(const uint8_t *bytes, uint32_t length)
{
    releaseIntern();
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
    if (!m_model)
        loadIntern();
    prepareUpdate();
    if (m_model) {
        keepChild<QZYNffGDEFHeader>("Header", m_model);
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
    clearSfntGdefTable();
    if (childrenBuilt())
        saveChildNodes();
    else
        updateChildNodes();
    uint8_t *bytes = nullptr;
    uint32_t length = 0;
    if (ExtIntExt(&bytes, &length) == 0 && bytes) {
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
    : QZYNffOTFTabList(parent, name, access)
{
    m_childNames = {QZYNffPath("GID"), QZYNffPath("ClassValue")};
    setIntern(list);
}

void QZYNffGDEFGlyphClassList::setIntern(void *list)
{
    m_list = static_cast<GlyphClassDefinitionList *>(list);
    reset(m_list && m_list->pGlyphClass ? m_list->numGIDs : 0);
    buildChildNodes();
}

void QZYNffGDEFGlyphClassList::buildChildNodes()
{
    makeValue(this, "GID");
    makeValue(this, "ClassValue");
}

bool QZYNffGDEFGlyphClassList::loadItem(unsigned index)
{
    if (!m_list || !m_list->pGlyphClass || index >= m_list->numGIDs)
        return false;
    val(this, "GID")->setINumber(m_list->pGlyphClass[index].gid);
    val(this, "ClassValue")->setINumber(m_list->pGlyphClass[index].cval);
    return true;
}

void QZYNffGDEFGlyphClassList::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_list || !m_list->pGlyphClass || i >= m_list->numGIDs)
        return;
    GlyphClassEntry &e = m_list->pGlyphClass[i];
    e.gid = uint16_t(valueOr(this, "GID", e.gid));
    e.cval = uint16_t(valueOr(this, "ClassValue", e.cval));
}

// ---------------------------------------------------------------- attachment points

QZYNffGDEFAttachList::QZYNffGDEFAttachList(GlyphAttachList *list, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "AttachList", access)
{
    m_childNames = {QZYNffPath("GID"), QZYNffPath("AttachPoint")};
    setIntern(list);
}

void QZYNffGDEFAttachList::setIntern(void *list)
{
    m_list = static_cast<GlyphAttachList *>(list);
    reset(m_list && m_list->attachments ? m_list->numattachments : 0);
    buildChildNodes();
}

void QZYNffGDEFAttachList::buildChildNodes()
{
    makeValue(this, "GID");
    QZYNffLayout::keepOrMake<QZYNffLayoutIndexList>(this, "AttachPoint", static_cast<LayoutIndexList *>(nullptr),
                                                    [&] { return new QZYNffLayoutIndexList(nullptr, this, "AttachPoint", 0); });
}

bool QZYNffGDEFAttachList::loadItem(unsigned index)
{
    if (!m_list || !m_list->attachments || index >= m_list->numattachments)
        return false;
    val(this, "GID")->setINumber(m_list->attachments[index].gid);
    getChildNode<QZYNffLayoutIndexList>("AttachPoint")->setIntern(&m_list->attachments[index].points);
    return true;
}

void QZYNffGDEFAttachList::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_list || !m_list->attachments || i >= m_list->numattachments)
        return;
    m_list->attachments[i].gid = uint16_t(valueOr(this, "GID", m_list->attachments[i].gid));
    saveBuilt(this, "AttachPoint");
}

// ---------------------------------------------------------------- ligature carets

QZYNffGDEFLigCaretList::QZYNffGDEFLigCaretList(LigCaretList *list, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "LigCaretList", access)
{
    m_childNames = {QZYNffPath("GID"), QZYNffPath("LigGlyph")};
    setIntern(list);
}

void QZYNffGDEFLigCaretList::setIntern(void *list)
{
    m_list = static_cast<LigCaretList *>(list);
    reset(m_list && m_list->ligatures ? m_list->numligatures : 0);
    buildChildNodes();
}

void QZYNffGDEFLigCaretList::buildChildNodes()
{
    makeValue(this, "GID");
    QZYNffLayout::keepOrMake<QZYNffGDEFLigCaretValueList>(this, "LigGlyph", static_cast<LigCaretValueList *>(nullptr),
                                                          [&] { return new QZYNffGDEFLigCaretValueList(nullptr, this, 0); });
}

bool QZYNffGDEFLigCaretList::loadItem(unsigned index)
{
    if (!m_list || !m_list->ligatures || index >= m_list->numligatures)
        return false;
    val(this, "GID")->setINumber(m_list->ligatures[index].gid);
    getChildNode<QZYNffGDEFLigCaretValueList>("LigGlyph")->setIntern(&m_list->ligatures[index].values);
    return true;
}

void QZYNffGDEFLigCaretList::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_list || !m_list->ligatures || i >= m_list->numligatures)
        return;
    m_list->ligatures[i].gid = uint16_t(valueOr(this, "GID", m_list->ligatures[i].gid));
    saveBuilt(this, "LigGlyph");
}

QZYNffGDEFLigCaretValueList::QZYNffGDEFLigCaretValueList(LigCaretValueList *list, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "LigGlyph", access)
{
    m_childNames = {QZYNffPath("CaretValueFormat"), QZYNffPath("CaretCoordinate"), QZYNffPath("DeviceTable"),
                    QZYNffPath("CaretValuePoint")};
    setIntern(list);
}

void QZYNffGDEFLigCaretValueList::setIntern(void *list)
{
    m_list = static_cast<LigCaretValueList *>(list);
    reset(m_list && m_list->values ? m_list->numvalues : 0);
    buildChildNodes();
}

void QZYNffGDEFLigCaretValueList::buildChildNodes()
{
    makeValue(this, "CaretValueFormat");
    makeValue(this, "CaretCoordinate", 6);
    QZYNffLayout::keepOrMake<QZYNffLayoutDeviceTable>(this, "DeviceTable", static_cast<LayoutDeviceTable *>(nullptr),
                                                      [&] { return new QZYNffLayoutDeviceTable(nullptr, this, "DeviceTable", 0); });
    makeValue(this, "CaretValuePoint");
}

bool QZYNffGDEFLigCaretValueList::loadItem(unsigned index)
{
    if (!m_list || !m_list->values || index >= m_list->numvalues)
        return false;
    LigCaretValue &v = m_list->values[index];
    val(this, "CaretValueFormat")->setINumber(v.CaretValueFormat);
    val(this, "CaretCoordinate")->setINumber(v.Coordinate);
    getChildNode<QZYNffLayoutDeviceTable>("DeviceTable")->setIntern(&v.DevTab);
    val(this, "CaretValuePoint")->setINumber(v.CaretValuePoint);
    return true;
}

void QZYNffGDEFLigCaretValueList::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_list || !m_list->values || i >= m_list->numvalues)
        return;
    LigCaretValue &v = m_list->values[i];
    v.CaretValueFormat = uint16_t(valueOr(this, "CaretValueFormat", v.CaretValueFormat));
    v.Coordinate = int16_t(valueOr(this, "CaretCoordinate", v.Coordinate));
    saveBuilt(this, "DeviceTable");
    v.CaretValuePoint = uint16_t(valueOr(this, "CaretValuePoint", v.CaretValuePoint));
}
