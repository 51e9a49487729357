/*
 * Shows parsed GPOS positioning subtables as node trees and carries edited numbers back into them.
 * Most struct and array nodes first expand their subtable into a flat list they own, with one
 * entry per glyph, pair, mark, base or ligature. The list nodes keep one set of child nodes for
 * all entries: loadItem fills it from an entry and unloadItem stores it back. Saving must go from
 * the loaded entry to the expansion and then, through a move method, to the subtable's records;
 * the other order would write old numbers.
 */
#include "qzynffgposnodes.h"

#include <cstring>

#include "qzynapplication.h"
#include "qzynffotf.h"
#include "qzynffvalue.h"

using namespace QZYNffLayout;

namespace {

// A missing node is skipped silently. Callers rely on this: they offer all the fields of a record,
// and only those with a node are shown.
void setValue(QZYNffNode *n, const char *name, int number)
{
    if (QZYNffValue *v = val(n, name))
        v->setINumber(number);
}

// ---------------------------------------------------------------- value records

// The value nodes of a value record, by value format bit, with the suffix
// "" (single adjustment), "1" or "2" (the two records of a pair).
const char *const valueNames[3][8] = {
    {"XPlc", "YPlc", "XAdv", "YAdv", "XPlcDev", "YPlcDev", "XAdvDev", "YAdvDev"},
    {"XPlc1", "YPlc1", "XAdv1", "YAdv1", "XPlcDev1", "YPlcDev1", "XAdvDev1", "YAdvDev1"},
    {"XPlc2", "YPlc2", "XAdv2", "YAdv2", "XPlcDev2", "YPlcDev2", "XAdvDev2", "YAdvDev2"},
};

// The bit number is also the column in valueNames, so the two orders must stay the same. The
// default branch stands for bit 7; callers pass 0 to 7.
int valueField(const FullValueRecord &v, int bit)
{
    switch (bit) {
    case 0: return v.XPlacement;
    case 1: return v.YPlacement;
    case 2: return v.XAdvance;
    case 3: return v.YAdvance;
    case 4: return v.XPlaDevice;
    case 5: return v.YPlaDevice;
    case 6: return v.XAdvDevice;
    default: return v.YAdvDevice;
    }
}

// Placements and advances are signed, device offsets unsigned. A node value of -50 stays -50 in
// XAdvance, and an offset of 40000 stays 40000 instead of turning negative.
void setValueField(FullValueRecord &v, int bit, int n)
{
    switch (bit) {
    case 0: v.XPlacement = int16_t(n); break;
    case 1: v.YPlacement = int16_t(n); break;
    case 2: v.XAdvance = int16_t(n); break;
    case 3: v.YAdvance = int16_t(n); break;
    case 4: v.XPlaDevice = uint16_t(n); break;
    case 5: v.YPlaDevice = uint16_t(n); break;
    case 6: v.XAdvDevice = uint16_t(n); break;
    default: v.YAdvDevice = uint16_t(n); break;
    }
}

// Appends one name per set bit, in ascending bit order. Format 5 with suffix 1 has bits 0 and 2
// set and gives "XPlc1" and "XAdv1". buildValueNodes tests the same bits, so names and nodes
// agree.
void valueChildNames(std::vector<QZYNffPath> &names, uint16_t format, int suffix)
{
    for (int bit = 0; bit < 8; ++bit)
        if (format & (1u << bit))
            names.push_back(QZYNffPath(valueNames[suffix][bit]));
}

// Makes the nodes of the set bits (placement and advance SHORT editable,
// device offsets USHORT hexadecimal read-only) and deletes the others.
void buildValueNodes(QZYNffNode *n, uint16_t format, int suffix)
{
    for (int bit = 0; bit < 8; ++bit) {
        const char *name = valueNames[suffix][bit];
        if (format & (1u << bit)) {
            if (bit < 4)
                makeValue(n, name, 6, false, 2);
            else
                makeValue(n, name, 10, true, 1);
        } else {
            // Removes a node left from a list with another value format. If there is none, the
            // lookup gives null and the delete does nothing.
            delete n->getChildNode(name);
        }
    }
}

// Offers all eight fields; setValue drops those whose bit is not in the format, since they have no
// node.
void loadValueNodes(QZYNffNode *n, const FullValueRecord &v, int suffix)
{
    for (int bit = 0; bit < 8; ++bit)
        setValue(n, valueNames[suffix][bit], valueField(v, bit));
}

// Fields without a node keep their old value, so a record's unused fields pass through an edit
// unchanged.
void unloadValueNodes(QZYNffNode *n, FullValueRecord &v, int suffix)
{
    for (int bit = 0; bit < 8; ++bit)
        if (QZYNffValue *x = val(n, valueNames[suffix][bit]))
            setValueField(v, bit, x->inumber());
}

// ---------------------------------------------------------------- anchors

// The device table lists of an anchor element: there, bound to the anchor's
// tables, for an anchor of format 3; gone for any other.
void anchorDeviceLists(QZYNffNode *n, FullAnchorTable &a)
{
    // The two arrays run in parallel: name k belongs to table k.
    const char *names[2] = {"XDevTab", "YDevTab"};
    LayoutDeviceTable *tables[2] = {&a.XDeviceTable, &a.YDeviceTable};
    for (int k = 0; k < 2; ++k) {
        QZYNffNode *c = n->getChildNode(names[k]);
        if (a.anchorformat != 3) {
            delete c;
            continue;
        }
        // qobject_cast gives null both for a missing child and for one of another type. Either way
        // the else branch deletes what is there, if anything, and makes a new node, so two
        // children never share the name.
        if (QZYNffLayoutDeviceTable *d = qobject_cast<QZYNffLayoutDeviceTable *>(c)) {
            d->setIntern(tables[k]);
        } else {
            delete c;
            new QZYNffLayoutDeviceTable(tables[k], n, names[k], 0);
        }
    }
}

// An anchor element's coordinates, device lists and anchor point.
void buildAnchorNodes(QZYNffNode *n)
{
    makeValue(n, "XCoord", 6, false, 2);
    makeValue(n, "YCoord", 6, false, 2);
    // Made unbound at first. loadAnchorNodes binds them for an anchor of format 3 and deletes them
    // for other formats, so an element may have fewer nodes than are built here.
    for (const char *name : {"XDevTab", "YDevTab"})
        if (!n->getChildNode(name))
            new QZYNffLayoutDeviceTable(nullptr, n, name, 0);
    makeValue(n, "AnchPnt", 10, false, 1);
}

// The anchor is not const because the device lists keep pointers to its tables. It must stay in
// place as long as it is loaded.
void loadAnchorNodes(QZYNffNode *n, FullAnchorTable &a)
{
    anchorDeviceLists(n, a);
    setValue(n, "XCoord", a.XCoordinate);
    setValue(n, "YCoord", a.YCoordinate);
    setValue(n, "AnchPnt", a.AnchorPoint);
}

// The anchor format is not written back, as these elements have no node for it. For formats other
// than 3 the device nodes are gone, and valueOr keeps the old number wherever a value node is
// missing.
void unloadAnchorNodes(QZYNffNode *n, FullAnchorTable &a)
{
    a.XCoordinate = int16_t(valueOr(n, "XCoord", a.XCoordinate));
    a.YCoordinate = int16_t(valueOr(n, "YCoord", a.YCoordinate));
    saveBuilt(n, "XDevTab");
    saveBuilt(n, "YDevTab");
    a.AnchorPoint = uint16_t(valueOr(n, "AnchPnt", a.AnchorPoint));
}

// The subtable's anchor takes the edited coordinates (and the anchor point
// as read) of its expansion.
void moveAnchor(AnchorTable &to, const FullAnchorTable &from)
{
    // The format and the device tables are left alone, so edits to an anchor's coordinates cannot
    // change the kind of anchor the subtable holds.
    to.XCoordinate = from.XCoordinate;
    to.YCoordinate = from.YCoordinate;
    to.AnchorPoint = from.AnchorPoint;
}

} // namespace

// ---------------------------------------------------------------- single adjustment list

QZYNffGPOSLut1GIDValueList::QZYNffGPOSLut1GIDValueList(GPOSLut1GIDValueList *list, QZYNffNode *parent, int access)
    : QZYNffOTFListOf(parent, "GIDValues", access)
{
    // Called from a constructor, the virtual setIntern resolves to this class's version, which
    // also sets the child names.
    setIntern(list);
}

void QZYNffGPOSLut1GIDValueList::setIntern(void *list)
{
    const GPOSLut1GIDValueList *l = static_cast<GPOSLut1GIDValueList *>(list);
    // The names depend on the list's value format, so they are made anew for each list and before
    // the base class binds it. Format 4 gives "GID" and "XAdv"; a null list gives "GID" alone.
    m_childNames = {QZYNffPath("GID")};
    valueChildNames(m_childNames, l ? l->valueformat : 0, 0);
    QZYNffOTFListOf::setIntern(list);
}

void QZYNffGPOSLut1GIDValueList::buildChildNodes()
{
    makeValue(this, "GID", 10, false, 1);
    // Without a list the format is 0, which deletes the value nodes that an earlier list left
    // behind.
    buildValueNodes(this, m_list ? m_list->valueformat : 0, 0);
}

bool QZYNffGPOSLut1GIDValueList::loadItem(unsigned index)
{
    GPOSLut1GIDValue *g = item(index);
    if (!g)
        return false;
    // One record serves every glyph of format 1: only element 0 edits it.
    const int access = m_list->substformat == 2 || index == 0 ? 2 : 1;
    // Bits 0 to 3 are the placements and advances. The device offsets are not touched and stay
    // read-only. The access is set on each load because the same nodes serve element 0 and the
    // others.
    for (int bit = 0; bit < 4; ++bit)
        if (QZYNffValue *v = val(this, valueNames[0][bit]))
            v->setAccess(access);
    setValue(this, "GID", g->gid);
    loadValueNodes(this, g->value, 0);
    return true;
}

void QZYNffGPOSLut1GIDValueList::unloadItem()
{
    GPOSLut1GIDValue *g = loadedItem();
    if (!g)
        return;
    g->gid = uint16_t(valueOr(this, "GID", g->gid));
    // This goes into the entry of the expansion, not into the subtable. For format 1 each glyph
    // has its own entry, but moveGIDValueList later reads just entry 0.
    unloadValueNodes(this, g->value, 0);
}

// ---------------------------------------------------------------- single adjustment

QZYNffGPOSLut1Struct::QZYNffGPOSLut1Struct(SubTableStruct *record, QZYNffNode *parent, int access)
    : QZYNffOTFTabStruct(parent, "Positioning", access)
{
    setIntern(record);
}

QZYNffGPOSLut1Struct::~QZYNffGPOSLut1Struct()
{
    // Only the expansion belongs to this node; the subtable behind m_record is not freed here.
    deleteGIDValueList();
}

void QZYNffGPOSLut1Struct::setIntern(void *record)
{
    m_record = static_cast<SubTableStruct *>(record);
    // The local view must be refreshed along with the record, since the update and save methods
    // read the coverage, format and values from it.
    setLocalSubTab();
    invalidateChildNodes();
}

void QZYNffGPOSLut1Struct::setLocalSubTab()
{
    // Starts from an empty view. With no subtable or an unknown format the value pointer stays
    // null, and moveGIDValueList then writes nothing.
    m_local = {0, nullptr, 0, 0, nullptr};
    if (!m_record || !m_record->pSubTable)
        return;
    if (m_record->SubstFormat == 1) {
        const SingleAdjustPos1SubTab *p = static_cast<SingleAdjustPos1SubTab *>(m_record->pSubTable);
        // Format 1 is presented as a format 2 subtable with one record, so the rest of the class
        // needs a single layout. The coverage and value pointers are shared with the subtable, so
        // writes through them reach it; the format and the count are copies.
        m_local = {p->Coverage, p->CoverageTab, p->ValueFormat, 1, p->Value};
    } else if (m_record->SubstFormat == 2) {
        m_local = *static_cast<SingleAdjustPos2SubTab *>(m_record->pSubTable);
    }
}

void QZYNffGPOSLut1Struct::deleteGIDValueList()
{
    GPOSLut1GIDValueListFree(&m_list);
}

void QZYNffGPOSLut1Struct::createGIDValueList()
{
    // The old expansion is freed first, as the node owns one at a time. If the new one fails,
    // whatever was allocated is freed before the error is reported.
    deleteGIDValueList();
    if (int16_t st = GPOSLut1GIDValueListAlloc(m_record, &m_list)) {
        GPOSLut1GIDValueListFree(&m_list);
        allocFailed(tr("[ERROR] The single adjustments cannot be listed, error code %1 %2."), st);
    }
}

void QZYNffGPOSLut1Struct::updateChildNodes()
{
    prepareUpdate();
    if (m_record) {
        // The expansion is made anew on each update. Edits that saveChildNodes has not yet moved
        // into the records are lost with the old one.
        createGIDValueList();
        updateINumber("CoverageFormat", 10, m_local.CoverageTab ? m_local.CoverageTab->CoverageFormat : 0, false, 1);
        updateINumber("ValueFormat", 10, m_local.ValueFormat, false, 1);
        updateINumber("GIDValueCount", 10, m_list ? int(m_list->numvalues) : 0, false, 1);
        keepChild<QZYNffGPOSLut1GIDValueList>("GIDValues", m_list);
    }
    finishUpdate();
}

void QZYNffGPOSLut1Struct::saveChildNodes()
{
    if (!m_record)
        return;
    if (m_local.CoverageTab)
        QZYNff::moveValue(&m_local.CoverageTab->CoverageFormat, val(this, "CoverageFormat"), 2);
    // The value format lands in the local view, where moveGIDValueList reads it as the mask for
    // the records.
    QZYNff::moveValue(&m_local.ValueFormat, val(this, "ValueFormat"), 2);
    // Stores the loaded element in the expansion, so it must come before moveGIDValueList copies
    // the expansion into the records.
    saveBuilt(this, "GIDValues");
    moveGIDValueList();
}

void QZYNffGPOSLut1Struct::moveGIDValueList()
{
    if (!m_list || !m_list->values || !m_local.Value)
        return;
    // Record i takes entry i; format 1 has one record, entry 0's. An
    // expansion shorter than the records writes only what it has.
    const unsigned n = m_local.ValueCount < m_list->numvalues ? m_local.ValueCount : m_list->numvalues;
    for (unsigned i = 0; i < n; ++i)
        ValueRecordFill(&m_local.Value[i], m_local.ValueFormat, &m_list->values[i].value);
}

void QZYNffGPOSLut1Struct::updateFormat(const char *path)
{
    // Format 2 has a record for each glyph, so an edit concerns one element and the base class
    // handles the path as it came.
    if (!m_record || m_record->SubstFormat != 1) {
        QZYNffOTFTabStruct::updateFormat(path);
        return;
    }
    // The shared record takes the edit now; every element shows it at the
    // next access.
    saveChildNodes();
    invalidateChildNodes();
    // Reports the whole list as changed instead of the edited path, because the numbers of the
    // other elements change with the shared record. The bytes are held in a local so that the
    // pointer stays valid during the call.
    const QByteArray at = *nodepath() + "/GIDValues";
    QZYNffOTFTabStruct::updateFormat(at.constData());
}

// ---------------------------------------------------------------- pair lists

QZYNffGPOSLut2PairList::QZYNffGPOSLut2PairList(QZYNffNode *parent, const char *name, int access, const char *first,
                                               const char *second)
    : QZYNffOTFListOf(parent, name, access), m_first(first), m_second(second)
{
}

void QZYNffGPOSLut2PairList::setIntern(void *list)
{
    const GPOSLut2PairList *l = static_cast<GPOSLut2PairList *>(list);
    // The order is first key, first record, second key, second record. A pair with valueformat1 =
    // 4 and valueformat2 = 0, as in plain kerning, gives "GID1", "XAdv1" and "GID2" for a format 1
    // list.
    m_childNames = {QZYNffPath(m_first)};
    valueChildNames(m_childNames, l ? l->valueformat1 : 0, 1);
    m_childNames.push_back(QZYNffPath(m_second));
    valueChildNames(m_childNames, l ? l->valueformat2 : 0, 2);
    QZYNffOTFListOf::setIntern(list);
}

void QZYNffGPOSLut2PairList::buildChildNodes()
{
    makeValue(this, m_first, 10, false, 1);
    // The two records have separate formats, so one side can have nodes while the other has none.
    // The suffixes 1 and 2 keep their names apart.
    buildValueNodes(this, m_list ? m_list->valueformat1 : 0, 1);
    makeValue(this, m_second, 10, false, 1);
    buildValueNodes(this, m_list ? m_list->valueformat2 : 0, 2);
}

bool QZYNffGPOSLut2PairList::loadItem(unsigned index)
{
    // The pair is only read here; edits go back through unloadItem, which fetches the loaded entry
    // again.
    const GPOSLut2ValuePair *pair = item(index);
    if (!pair)
        return false;
    const GPOSLut2ValuePair &p = *pair;
    setValue(this, m_first, p.glyph1);
    loadValueNodes(this, p.value1, 1);
    setValue(this, m_second, p.glyph2);
    loadValueNodes(this, p.value2, 2);
    return true;
}

// Stores both keys and both records in the loaded entry of the expansion. Without a loaded entry
// there is nothing to store, and the nodes are ignored.
void QZYNffGPOSLut2PairList::unloadItem()
{
    GPOSLut2ValuePair *pair = loadedItem();
    if (!pair)
        return;
    GPOSLut2ValuePair &p = *pair;
    p.glyph1 = uint16_t(valueOr(this, m_first, p.glyph1));
    unloadValueNodes(this, p.value1, 1);
    p.glyph2 = uint16_t(valueOr(this, m_second, p.glyph2));
    unloadValueNodes(this, p.value2, 2);
}

// Here the two keys of a pair are glyph ids. The base constructor only stores the key names; the
// list is bound in this body, once those names are set.
QZYNffGPOSLut2Fmt1PairList::QZYNffGPOSLut2Fmt1PairList(GPOSLut2PairList *list, QZYNffNode *parent, int access)
    : QZYNffGPOSLut2PairList(parent, "GIDPairValues", access, "GID1", "GID2")
{
    setIntern(list);
}

// Uses the same entry type as the glyph pairs, but here glyph1 and glyph2 hold class numbers,
// hence the other key names.
QZYNffGPOSLut2Fmt2PairList::QZYNffGPOSLut2Fmt2PairList(GPOSLut2PairList *list, QZYNffNode *parent, int access)
    : QZYNffGPOSLut2PairList(parent, "ClassPairValues", access, "Class1", "Class2")
{
    setIntern(list);
}

// ---------------------------------------------------------------- pair adjustment, format 1

QZYNffGPOSLut2Fmt1Struct::QZYNffGPOSLut2Fmt1Struct(PairPositionFormat1Subtable *subtable, QZYNffNode *parent,
                                                   int access)
    : QZYNffOTFTabStruct(parent, "Positioning", access)
{
    setIntern(subtable);
}

QZYNffGPOSLut2Fmt1Struct::~QZYNffGPOSLut2Fmt1Struct()
{
    // Frees the flat pair list only; the subtable belongs to someone else.
    deletePairList();
}

void QZYNffGPOSLut2Fmt1Struct::setIntern(void *subtable)
{
    m_subtable = static_cast<PairPositionFormat1Subtable *>(subtable);
    // Unlike the single adjustments, the expansion is made when the subtable is bound and not on
    // each update. It therefore lives on, with its edits, when the child nodes are rebuilt.
    createPairList();
    invalidateChildNodes();
}

void QZYNffGPOSLut2Fmt1Struct::deletePairList()
{
    GPOSLut2PairListFree(&m_pairs);
}

void QZYNffGPOSLut2Fmt1Struct::createPairList()
{
    // Done before the null test, so unbinding the subtable also frees the pairs of the previous
    // one.
    deletePairList();
    if (!m_subtable)
        return;
    // The number passed is the subtable format: this class always asks for 1, the class-based one
    // for 2. Both get the same kind of list back.
    if (int16_t st = GPOSLut2PairListAlloc(m_subtable, 1, &m_pairs)) {
        GPOSLut2PairListFree(&m_pairs);
        allocFailed(tr("[ERROR] The adjustment pairs cannot be listed, error code %1 %2."), st, false);
    }
}

void QZYNffGPOSLut2Fmt1Struct::updateChildNodes()
{
    prepareUpdate();
    if (m_subtable) {
        updateINumber("CoverageFormat", 10, m_subtable->CoverageTab ? m_subtable->CoverageTab->CoverageFormat : 0,
                      false, 1);
        updateINumber("ValueFormat1", 10, m_subtable->ValueFormat1, false, 1);
        updateINumber("ValueFormat2", 10, m_subtable->ValueFormat2, false, 1);
        // A failed expansion shows as a count of 0.
        updateINumber("GIDPairCount", 17, m_pairs ? int(m_pairs->numpairs) : 0, false, 1);
        keepChild<QZYNffGPOSLut2Fmt1PairList>("GIDPairValues", m_pairs);
    }
    finishUpdate();
}

void QZYNffGPOSLut2Fmt1Struct::saveChildNodes()
{
    if (!m_subtable)
        return;
    if (m_subtable->CoverageTab)
        QZYNff::moveValue(&m_subtable->CoverageTab->CoverageFormat, val(this, "CoverageFormat"), 2);
    QZYNff::moveValue(&m_subtable->ValueFormat1, val(this, "ValueFormat1"), 2);
    QZYNff::moveValue(&m_subtable->ValueFormat2, val(this, "ValueFormat2"), 2);
    // The loaded pair must be in the expansion before movePairList reads it; otherwise the latest
    // edit would be missing from the subtable.
    saveBuilt(this, "GIDPairValues");
    movePairList();
}

void QZYNffGPOSLut2Fmt1Struct::movePairList()
{
    if (!m_pairs || !m_pairs->pairs || !m_subtable->PairSetTab)
        return;
    // k counts on across the sets, because the expansion is one flat list. With sets of 2 and 3
    // pairs, the first pair of the second set is k = 2 and its last is k = 4.
    uint32_t k = 0;
    for (unsigned s = 0; s < m_subtable->PairSetCount; ++s) {
        PairSetTable &set = m_subtable->PairSetTab[s];
        // A set without records adds nothing to k, so the following sets still meet their own
        // pairs.
        for (unsigned r = 0; r < set.PairValueCount && set.PairValueRec; ++r, ++k) {
            // Never past the expansion, should it hold fewer pairs.
            if (k >= m_pairs->numpairs)
                return;
            // Only the two value records go back. The glyph ids of the pair in the subtable are
            // not written.
            ValueRecordFill(set.PairValueRec[r].Value1, m_subtable->ValueFormat1, &m_pairs->pairs[k].value1);
            ValueRecordFill(set.PairValueRec[r].Value2, m_subtable->ValueFormat2, &m_pairs->pairs[k].value2);
        }
    }
}

// ---------------------------------------------------------------- pair adjustment, format 2

QZYNffGPOSLut2Fmt2Struct::QZYNffGPOSLut2Fmt2Struct(PairPositionFormat2Subtable *subtable, QZYNffNode *parent,
                                                   int access)
    : QZYNffOTFTabStruct(parent, "Positioning", access)
{
    setIntern(subtable);
}

QZYNffGPOSLut2Fmt2Struct::~QZYNffGPOSLut2Fmt2Struct()
{
    // The coverage, the class lists and the pairs are separate allocations, each with its own
    // release.
    deleteCoverageList();
    deleteClassLists();
    deletePairList();
}

void QZYNffGPOSLut2Fmt2Struct::setIntern(void *subtable)
{
    m_subtable = static_cast<PairPositionFormat2Subtable *>(subtable);
    // The three expansions do not depend on each other: if one cannot be made, the others are
    // still there to be shown. They are ready before the children are invalidated, so the next
    // access finds data of the new subtable.
    createPairList();
    createClassLists();
    createCoverageList();
    invalidateChildNodes();
}

void QZYNffGPOSLut2Fmt2Struct::deletePairList()
{
    GPOSLut2PairListFree(&m_pairs);
}

void QZYNffGPOSLut2Fmt2Struct::createPairList()
{
    // Released even if the new subtable is null, so pairs of an old subtable never show under a
    // new binding.
    deletePairList();
    if (!m_subtable)
        return;
    if (int16_t st = GPOSLut2PairListAlloc(m_subtable, 2, &m_pairs)) {
        GPOSLut2PairListFree(&m_pairs);
        allocFailed(tr("[ERROR] The adjustment pairs cannot be listed, error code %1 %2."), st, false);
    }
}

void QZYNffGPOSLut2Fmt2Struct::deleteClassLists()
{
    LayoutIndexListListFree(&m_class1);
    LayoutIndexListListFree(&m_class2);
}

void QZYNffGPOSLut2Fmt2Struct::createClassLists()
{
    deleteClassLists();
    if (!m_subtable)
        return;
    const int glyphs = QZYNffOTF::findNumberOfGlyphs(this, nullptr, 0);
    // The count must fit 16 bits. One outside 1 to 65535 is passed as 0, because a plain cast
    // would turn 70000 into the plausible but wrong 4464.
    const uint16_t numglyphs = uint16_t(glyphs > 0 && glyphs <= 0xFFFF ? glyphs : 0);
    // The 1 and 2 in the ClassDefFormat names tell the first class definition from the second.
    // They are not table formats; those are passed as the separate Format arguments.
    int16_t st = GlyphClassDefinitionLayoutIndexListListAlloc(
        m_subtable->pClassDefFormat1Tab, m_subtable->ClassDefFormat1TabFormat, numglyphs, &m_class1);
    if (!st)
        st = GlyphClassDefinitionLayoutIndexListListAlloc(m_subtable->pClassDefFormat2Tab,
                                                          m_subtable->ClassDefFormat2TabFormat, numglyphs, &m_class2);
    if (st) {
        // The two lists are kept together or not at all: if the second fails, the first is freed
        // as well.
        deleteClassLists();
        allocFailed(tr("[ERROR] The glyph classes cannot be listed, error code %1 %2."), st,
                    false);
    }
}

void QZYNffGPOSLut2Fmt2Struct::deleteCoverageList()
{
    LayoutIndexListFree(&m_coverage);
}

void QZYNffGPOSLut2Fmt2Struct::createCoverageList()
{
    deleteCoverageList();
    if (!m_subtable)
        return;
    // Lists the glyphs the subtable covers, which its table may hold in another form. On failure
    // the list is released before the message goes out.
    if (int16_t st = CoverageIndexListAlloc(m_subtable->CoverageTab, &m_coverage)) {
        LayoutIndexListFree(&m_coverage);
        allocFailed(tr("[ERROR] The coverage glyphs cannot be listed, error code %1 %2."), st, false);
    }
}

void QZYNffGPOSLut2Fmt2Struct::updateChildNodes()
{
    prepareUpdate();
    if (m_subtable) {
        PairPositionFormat2Subtable *p = m_subtable;
        updateINumber("CoverageFormat", 10, p->CoverageTab ? p->CoverageTab->CoverageFormat : 0, false, 1);
        // This child and the two class definition children get the address of a member, not of an
        // allocation. The address stays the same for the node's whole life, even when the lists
        // inside are freed and made again.
        keepNamedChild<QZYNffLayoutIndexList>("Coverage", &m_coverage);
        updateINumber("ValueFormat1", 10, p->ValueFormat1, false, 1);
        updateINumber("ValueFormat2", 10, p->ValueFormat2, false, 1);
        updateINumber("ClassFormat1", 10, p->ClassDefFormat1TabFormat, false, 1);
        updateINumber("ClassFormat2", 10, p->ClassDefFormat2TabFormat, false, 1);
        updateINumber("Class1Count", 10, p->Class1Count, false, 1);
        keepNamedChild<QZYNffLayoutIndexListList>("ClassDef1", &m_class1);
        updateINumber("Class2Count", 10, p->Class2Count, false, 1);
        keepNamedChild<QZYNffLayoutIndexListList>("ClassDef2", &m_class2);
        updateINumber("ClassPairCount", 17, m_pairs ? int(m_pairs->numpairs) : 0, false, 1);
        // One entry for each pair of classes, so the list has Class1Count times Class2Count
        // entries if the expansion is complete.
        keepChild<QZYNffGPOSLut2Fmt2PairList>("ClassPairValues", m_pairs);
    }
    finishUpdate();
}

void QZYNffGPOSLut2Fmt2Struct::saveChildNodes()
{
    if (!m_subtable)
        return;
    PairPositionFormat2Subtable *p = m_subtable;
    if (p->CoverageTab)
        QZYNff::moveValue(&p->CoverageTab->CoverageFormat, val(this, "CoverageFormat"), 2);
    saveBuilt(this, "Coverage");
    QZYNff::moveValue(&p->ValueFormat1, val(this, "ValueFormat1"), 2);
    QZYNff::moveValue(&p->ValueFormat2, val(this, "ValueFormat2"), 2);
    QZYNff::moveValue(&p->ClassDefFormat1TabFormat, val(this, "ClassFormat1"), 2);
    QZYNff::moveValue(&p->ClassDefFormat2TabFormat, val(this, "ClassFormat2"), 2);
    // The counts are stored before movePairList runs, as it uses them as its loop limits.
    QZYNff::moveValue(&p->Class1Count, val(this, "Class1Count"), 2);
    saveBuilt(this, "ClassDef1");
    QZYNff::moveValue(&p->Class2Count, val(this, "Class2Count"), 2);
    saveBuilt(this, "ClassDef2");
    // As with the glyph pairs, the loaded class pair goes into the expansion first and
    // movePairList then carries it to the matrix.
    saveBuilt(this, "ClassPairValues");
    movePairList();
}

void QZYNffGPOSLut2Fmt2Struct::movePairList()
{
    if (!m_pairs || !m_pairs->pairs || !m_subtable->pClass1Record)
        return;
    const PairPositionFormat2Subtable *p = m_subtable;
    // The matrix as read; an expansion of another size writes nothing past it.
    uint32_t k = 0;
    for (unsigned c1 = 0; c1 < p->Class1Count; ++c1) {
        Class2Record *row = p->pClass1Record[c1].pClass2Record;
        // The expansion is the matrix row by row. With Class2Count = 4, the pair of classes 2 and
        // 1 is entry 2 * 4 + 1 = 9.
        for (unsigned c2 = 0; c2 < p->Class2Count; ++c2, ++k) {
            if (k >= m_pairs->numpairs)
                return;
            // A missing row writes nothing, but k still advances over its entries. Leaving the
            // inner loop here instead would shift the later rows onto the wrong pairs.
            if (!row)
                continue;
            ValueRecordFill(&row[c2].Value1, p->ValueFormat1, &m_pairs->pairs[k].value1);
            ValueRecordFill(&row[c2].Value2, p->ValueFormat2, &m_pairs->pairs[k].value2);
        }
    }
}

// ---------------------------------------------------------------- anchor struct

QZYNffGPOSAnchorStruct::QZYNffGPOSAnchorStruct(FullAnchorTable *anchor, QZYNffNode *parent, const char *name,
                                               int access)
    : QZYNffOTFTabStruct(parent, name, access), m_anchor(anchor)
{
    invalidateChildNodes();
}

void QZYNffGPOSAnchorStruct::setIntern(void *anchor)
{
    // The node does not own its anchor. The cursive list rebinds it as elements change, and the
    // invalidation makes the children show the new anchor at the next access.
    m_anchor = static_cast<FullAnchorTable *>(anchor);
    invalidateChildNodes();
}

void QZYNffGPOSAnchorStruct::updateChildNodes()
{
    prepareUpdate();
    if (m_anchor) {
        updateINumber("AnchorFormat", 10, m_anchor->anchorformat, false, 1);
        updateINumber("XCoord", 6, m_anchor->XCoordinate, false, 2);
        updateINumber("YCoord", 6, m_anchor->YCoordinate, false, 2);
        // The device tables are offered for format 3 alone; for other formats they are not among
        // the children kept by this update.
        if (m_anchor->anchorformat == 3) {
            keepNamedChild<QZYNffLayoutDeviceTable>("XDevTab", &m_anchor->XDeviceTable);
            keepNamedChild<QZYNffLayoutDeviceTable>("YDevTab", &m_anchor->YDeviceTable);
        }
        updateINumber("AnchPnt", 10, m_anchor->AnchorPoint, false, 1);
    }
    finishUpdate();
}

void QZYNffGPOSAnchorStruct::saveChildNodes()
{
    if (!m_anchor)
        return;
    // Writes straight into the bound anchor, which is an entry of the owner's expansion. The
    // owner's move method takes it from there to the subtable.
    QZYNff::moveValue(&m_anchor->anchorformat, val(this, "AnchorFormat"), 2);
    QZYNff::moveValue(&m_anchor->XCoordinate, val(this, "XCoord"), 2);
    QZYNff::moveValue(&m_anchor->YCoordinate, val(this, "YCoord"), 2);
    // For anchors without device lists there is no such child to save.
    saveBuilt(this, "XDevTab");
    saveBuilt(this, "YDevTab");
    QZYNff::moveValue(&m_anchor->AnchorPoint, val(this, "AnchPnt"), 2);
}

// ---------------------------------------------------------------- anchor list

QZYNffGPOSAnchorList::QZYNffGPOSAnchorList(GPOSAnchorList *list, QZYNffNode *parent, const char *name, int access)
    : QZYNffOTFListOf(parent, name, access)
{
    m_childNames = {QZYNffPath("Class"),   QZYNffPath("XCoord"),  QZYNffPath("YCoord"),
                    QZYNffPath("XDevTab"), QZYNffPath("YDevTab"), QZYNffPath("AnchPnt")};
    // Can be called with a null list: the base array and the ligature components make this node
    // first and bind it for each element.
    setIntern(list);
}

void QZYNffGPOSAnchorList::buildChildNodes()
{
    makeValue(this, "Class", 10, false, 1);
    // The anchor's nodes are direct children of the list, beside "Class", and not a nested struct.
    buildAnchorNodes(this);
}

bool QZYNffGPOSAnchorList::loadItem(unsigned index)
{
    GPOSAnchor *anchor = item(index);
    if (!anchor)
        return false;
    GPOSAnchor &a = *anchor;
    // The class identifies the anchor within its base glyph or ligature component, so it is shown
    // with each element.
    setValue(this, "Class", a.cval);
    loadAnchorNodes(this, a.anchor);
    return true;
}

void QZYNffGPOSAnchorList::unloadItem()
{
    GPOSAnchor *anchor = loadedItem();
    if (!anchor)
        return;
    GPOSAnchor &a = *anchor;
    a.cval = uint16_t(valueOr(this, "Class", a.cval));
    // The coordinates go into the list entry, which lies in the expansion of the base or ligature
    // array above.
    unloadAnchorNodes(this, a.anchor);
}

// ---------------------------------------------------------------- cursive attachment

QZYNffGPOSLut3List::QZYNffGPOSLut3List(CursivePosFormat1SubTable *subtable, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "Positioning", access)
{
    // Both anchors are named although an element may lack one; loadItem makes and deletes their
    // nodes as needed.
    m_childNames = {QZYNffPath("GID"), QZYNffPath("EntryAnchor"), QZYNffPath("ExitAnchor")};
    setIntern(subtable);
}

QZYNffGPOSLut3List::~QZYNffGPOSLut3List()
{
    deleteCursiveAttachmentList();
}

void QZYNffGPOSLut3List::setIntern(void *subtable)
{
    m_subtable = static_cast<CursivePosFormat1SubTable *>(subtable);
    createCursiveAttachmentList();
    // The element count comes from the new expansion, so that must be made first. A failed one
    // gives 0 elements, and loadItem then refuses each index.
    reset(m_records && m_records->records ? m_records->numrecords : 0);
    buildChildNodes();
}

void QZYNffGPOSLut3List::deleteCursiveAttachmentList()
{
    GPOSLut3ListFree(&m_records);
}

void QZYNffGPOSLut3List::createCursiveAttachmentList()
{
    // Frees the previous records before the null test, so an unbound node keeps none.
    deleteCursiveAttachmentList();
    if (!m_subtable)
        return;
    if (int16_t st = GPOSLut3ListAlloc(m_subtable, &m_records)) {
        GPOSLut3ListFree(&m_records);
        allocFailed(tr("[ERROR] The cursive entries and exits cannot be listed, error code %1 %2."), st);
    }
}

void QZYNffGPOSLut3List::buildChildNodes()
{
    // Just the glyph id is there for each element. The anchor nodes depend on the element and are
    // left to loadItem.
    makeValue(this, "GID", 10, false, 1);
}

bool QZYNffGPOSLut3List::loadItem(unsigned index)
{
    // This class keeps its own record list, so it checks the range itself: with 5 records, index 5
    // is refused.
    if (!m_records || !m_records->records || index >= m_records->numrecords)
        return false;
    GPOSLut3Record &r = m_records->records[index];
    setValue(this, "GID", r.gid);
    const char *names[2] = {"EntryAnchor", "ExitAnchor"};
    FullAnchorTable *anchors[2] = {&r.EntryAnchor, &r.ExitAnchor};
    for (int k = 0; k < 2; ++k) {
        QZYNffNode *c = getChildNode(names[k]);
        // Anchor format 0 marks an absent anchor. A glyph that only exits gets no "EntryAnchor"
        // node, and one left from the previous element is deleted so that its numbers are not
        // shown here.
        if (anchors[k]->anchorformat == 0) {
            delete c;
        } else if (QZYNffGPOSAnchorStruct *a = qobject_cast<QZYNffGPOSAnchorStruct *>(c)) {
            // An existing node is reused and bound to the new record; a new one is made only if
            // the previous element had none or the child has another type.
            a->setIntern(anchors[k]);
        } else {
            delete c;
            new QZYNffGPOSAnchorStruct(anchors[k], this, names[k], 0);
        }
    }
    return true;
}

void QZYNffGPOSLut3List::unloadItem()
{
    const unsigned i = loadedIndex();
    // Without a loaded element in range nothing is stored, which covers an empty or failed
    // expansion.
    if (!m_records || !m_records->records || i >= m_records->numrecords)
        return;
    m_records->records[i].gid = uint16_t(valueOr(this, "GID", m_records->records[i].gid));
    // The anchor nodes are still bound to this record here. Once another element is loaded they
    // point elsewhere, so this is the last chance to save them.
    saveBuilt(this, "EntryAnchor");
    saveBuilt(this, "ExitAnchor");
}

void QZYNffGPOSLut3List::saveChildNodes()
{
    QZYNffOTFTabList::saveChildNodes(); // the loaded element goes back first
    moveCursiveAttachmentList();
}

void QZYNffGPOSLut3List::moveCursiveAttachmentList()
{
    if (!m_subtable || !m_records || !m_records->records || !m_subtable->pEntryExitRecord)
        return;
    // Takes the smaller of the two counts, so neither array is read or written past its end if
    // they differ.
    const unsigned n = m_records->numrecords < m_subtable->EntryExitCount ? m_records->numrecords
                                                                          : m_subtable->EntryExitCount;
    for (unsigned i = 0; i < n; ++i) {
        EntryExitRecord &to = m_subtable->pEntryExitRecord[i];
        const GPOSLut3Record &from = m_records->records[i];
        // Only the coordinates go back, not the anchor points as in moveAnchor. An absent anchor
        // has no node, so its coordinates return as they were expanded.
        to.EntryAnchorTab.XCoordinate = from.EntryAnchor.XCoordinate;
        to.EntryAnchorTab.YCoordinate = from.EntryAnchor.YCoordinate;
        to.ExitAnchorTab.XCoordinate = from.ExitAnchor.XCoordinate;
        to.ExitAnchorTab.YCoordinate = from.ExitAnchor.YCoordinate;
    }
}

// ---------------------------------------------------------------- mark array

QZYNffGPOSMarkArray::QZYNffGPOSMarkArray(MarkBasePosFormat1Subtable *subtable, QZYNffNode *parent, const char *name,
                                         int access)
    : QZYNffOTFTabList(parent, name, access)
{
    m_childNames = {QZYNffPath("GID"),     QZYNffPath("Class"),   QZYNffPath("XCoord"), QZYNffPath("YCoord"),
                    QZYNffPath("XDevTab"), QZYNffPath("YDevTab"), QZYNffPath("AnchPnt")};
    setIntern(subtable);
}

QZYNffGPOSMarkArray::~QZYNffGPOSMarkArray()
{
    deleteMarkArray();
}

void QZYNffGPOSMarkArray::setIntern(void *subtable)
{
    m_subtable = static_cast<MarkBasePosFormat1Subtable *>(subtable);
    // Order matters here: the expansion is made, its size is given to reset, and then the child
    // nodes are built.
    createMarkArray();
    reset(m_marks && m_marks->marks ? m_marks->nummarks : 0);
    buildChildNodes();
}

void QZYNffGPOSMarkArray::deleteMarkArray()
{
    GPOSMarkArrayListFree(&m_marks);
}

void QZYNffGPOSMarkArray::createMarkArray()
{
    deleteMarkArray();
    // Both parts are needed: the coverage names the glyphs, and the mark array holds a class and
    // an anchor for each of them.
    if (!m_subtable || !m_subtable->pMarkCoverageTable)
        return;
    if (int16_t st = GPOSMarkArrayListAlloc(m_subtable->pMarkCoverageTable, &m_subtable->MAT, &m_marks)) {
        GPOSMarkArrayListFree(&m_marks);
        allocFailed(tr("[ERROR] The marks to attach cannot be listed, error code %1 %2."), st);
    }
}

void QZYNffGPOSMarkArray::buildChildNodes()
{
    makeValue(this, "GID", 10, false, 1);
    makeValue(this, "Class", 10, false, 1);
    // The mark's single anchor is laid out next to its glyph id and class, with the same nodes
    // that the anchor list uses.
    buildAnchorNodes(this);
}

bool QZYNffGPOSMarkArray::loadItem(unsigned index)
{
    if (!m_marks || !m_marks->marks || index >= m_marks->nummarks)
        return false;
    GPOSMarkArrayEntry &m = m_marks->marks[index];
    setValue(this, "GID", m.gid);
    setValue(this, "Class", m.cval);
    // Also makes or removes the device lists, depending on the format of this mark's anchor.
    loadAnchorNodes(this, m.anchor);
    return true;
}

void QZYNffGPOSMarkArray::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_marks || !m_marks->marks || i >= m_marks->nummarks)
        return;
    // The entry belongs to the expansion; the mark record in the subtable changes only when
    // moveMarkArray runs.
    GPOSMarkArrayEntry &m = m_marks->marks[i];
    m.gid = uint16_t(valueOr(this, "GID", m.gid));
    m.cval = uint16_t(valueOr(this, "Class", m.cval));
    unloadAnchorNodes(this, m.anchor);
}

void QZYNffGPOSMarkArray::saveChildNodes()
{
    QZYNffOTFTabList::saveChildNodes(); // the loaded element goes back first
    moveMarkArray();
}

void QZYNffGPOSMarkArray::moveMarkArray()
{
    if (!m_subtable || !m_marks || !m_marks->marks || !m_subtable->MAT.pMarkRecord)
        return;
    // Mark i of the expansion is record i of the subtable. With 10 marks listed and a MarkCount of
    // 8, the first 8 are written.
    const unsigned n = m_marks->nummarks < m_subtable->MAT.MarkCount ? m_marks->nummarks : m_subtable->MAT.MarkCount;
    // Glyph id and class stay in the expansion; of each mark only the anchor returns to the
    // subtable.
    for (unsigned i = 0; i < n; ++i)
        moveAnchor(m_subtable->MAT.pMarkRecord[i].Anchor, m_marks->marks[i].anchor);
}

// ---------------------------------------------------------------- base and mark-2 array

QZYNffGPOSBaseOrMark2Array::QZYNffGPOSBaseOrMark2Array(MarkBasePosFormat1Subtable *subtable, QZYNffNode *parent,
                                                       const char *name, int access)
    : QZYNffOTFTabList(parent, name, access),
      m_anchorName(name && std::strcmp(name, "Mark2Array") == 0 ? "Mark2Anchor" : "BaseAnchor")
{
    // The node's own name decides the name of its anchor child: "Mark2Array" gives "Mark2Anchor",
    // while any other name, or none, gives "BaseAnchor". Path lookups depend on it, so renaming
    // the array changes both.
    m_childNames = {QZYNffPath("GID"), QZYNffPath(m_anchorName)};
    setIntern(subtable);
}

QZYNffGPOSBaseOrMark2Array::~QZYNffGPOSBaseOrMark2Array()
{
    deleteBaseOrMark2Array();
}

void QZYNffGPOSBaseOrMark2Array::setIntern(void *subtable)
{
    m_subtable = static_cast<MarkBasePosFormat1Subtable *>(subtable);
    createBaseOrMark2Array();
    // A missing or failed expansion makes this an empty list instead of one with entries that
    // cannot be loaded.
    reset(m_bases && m_bases->bases ? m_bases->numbases : 0);
    buildChildNodes();
}

void QZYNffGPOSBaseOrMark2Array::deleteBaseOrMark2Array()
{
    GPOSBaseArrayListFree(&m_bases);
}

void QZYNffGPOSBaseOrMark2Array::createBaseOrMark2Array()
{
    deleteBaseOrMark2Array();
    if (!m_subtable || !m_subtable->pBaseCoverageTable)
        return;
    // ClassCount is passed because a base has an anchor for each mark class, and the base records
    // do not carry that number themselves.
    if (int16_t st = GPOSBaseArrayListAlloc(m_subtable->pBaseCoverageTable, m_subtable->ClassCount, &m_subtable->BAT,
                                            &m_bases)) {
        GPOSBaseArrayListFree(&m_bases);
        allocFailed(tr("[ERROR] The glyphs to attach marks to cannot be listed, error code %1 %2."), st);
    }
}

void QZYNffGPOSBaseOrMark2Array::buildChildNodes()
{
    makeValue(this, "GID", 10, false, 1);
    // One anchor list node serves all bases. It starts unbound, and loadItem points it at the
    // anchors of the loaded base.
    QZYNffLayout::keepOrMake<QZYNffGPOSAnchorList>(this, m_anchorName, static_cast<GPOSAnchorList *>(nullptr), [&] {
        return new QZYNffGPOSAnchorList(nullptr, this, m_anchorName, 0);
    });
}

bool QZYNffGPOSBaseOrMark2Array::loadItem(unsigned index)
{
    if (!m_bases || !m_bases->bases || index >= m_bases->numbases)
        return false;
    setValue(this, "GID", m_bases->bases[index].gid);
    // Binds the address inside the entry, so anchor edits reach the expansion directly.
    getChildNode<QZYNffGPOSAnchorList>(m_anchorName)->setIntern(&m_bases->bases[index].gpal);
    return true;
}

void QZYNffGPOSBaseOrMark2Array::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_bases || !m_bases->bases || i >= m_bases->numbases)
        return;
    m_bases->bases[i].gid = uint16_t(valueOr(this, "GID", m_bases->bases[i].gid));
    // Saves the loaded anchor of the nested list into this base's entry before another base takes
    // over the node.
    saveBuilt(this, m_anchorName);
}

void QZYNffGPOSBaseOrMark2Array::saveChildNodes()
{
    QZYNffOTFTabList::saveChildNodes(); // the loaded element goes back first
    moveBaseOrMark2Array();
}

void QZYNffGPOSBaseOrMark2Array::moveBaseOrMark2Array()
{
    if (!m_subtable || !m_bases || !m_bases->bases || !m_subtable->BAT.pBaseRecord)
        return;
    // Limits the loop to bases present both in the expansion and in the subtable.
    const unsigned n = m_bases->numbases < m_subtable->BAT.BaseCount ? m_bases->numbases : m_subtable->BAT.BaseCount;
    for (unsigned i = 0; i < n; ++i) {
        BaseAnchorStruct *to = m_subtable->BAT.pBaseRecord[i].pBaseAnchor;
        const GPOSAnchorList &from = m_bases->bases[i].gpal;
        // A base without anchors on either side is passed over; the bases after it are still
        // written.
        if (!to || !from.anchors)
            continue;
        // Anchor c is class c; never past the subtable's ClassCount anchors.
        for (unsigned c = 0; c < from.numanchors && c < m_subtable->ClassCount; ++c)
            moveAnchor(to[c].Anchor, from.anchors[c].anchor);
    }
}

// ---------------------------------------------------------------- ligature components

QZYNffGPOSLigCompList::QZYNffGPOSLigCompList(GPOSLigCompList *list, QZYNffNode *parent, int access)
    : QZYNffOTFListOf(parent, "Component", access)
{
    m_childNames = {QZYNffPath("LigatureAnchor")};
    setIntern(list);
}

void QZYNffGPOSLigCompList::buildChildNodes()
{
    // The node is made without a list because a component's anchors are known only when that
    // component is loaded.
    QZYNffLayout::keepOrMake<QZYNffGPOSAnchorList>(this, "LigatureAnchor", static_cast<GPOSAnchorList *>(nullptr),
                                                   [&] { return new QZYNffGPOSAnchorList(nullptr, this, "LigatureAnchor", 0); });
}

bool QZYNffGPOSLigCompList::loadItem(unsigned index)
{
    GPOSAnchorList *comp = item(index);
    if (!comp)
        return false;
    // The element itself is the anchor list: a component has no numbers of its own, so binding it
    // is all there is to load.
    getChildNode<QZYNffGPOSAnchorList>("LigatureAnchor")->setIntern(comp);
    return true;
}

void QZYNffGPOSLigCompList::unloadItem()
{
    // With no value nodes there is nothing else to store. The nested list writes to the component
    // it is bound to.
    saveBuilt(this, "LigatureAnchor");
}

// ---------------------------------------------------------------- ligature array

QZYNffGPOSLigatureArray::QZYNffGPOSLigatureArray(MarkLigPosFormat1Subtable *subtable, QZYNffNode *parent,
                                                 int access)
    : QZYNffOTFTabList(parent, "LigatureArray", access)
{
    m_childNames = {QZYNffPath("GID"), QZYNffPath("Component")};
    setIntern(subtable);
}

QZYNffGPOSLigatureArray::~QZYNffGPOSLigatureArray()
{
    deleteLigatureArray();
}

void QZYNffGPOSLigatureArray::setIntern(void *subtable)
{
    m_subtable = static_cast<MarkLigPosFormat1Subtable *>(subtable);
    // Runs before reset, which needs the number of ligatures just listed.
    createLigatureArray();
    reset(m_ligs && m_ligs->ligs ? m_ligs->numligs : 0);
    buildChildNodes();
}

void QZYNffGPOSLigatureArray::deleteLigatureArray()
{
    GPOSLigArrayListFree(&m_ligs);
}

void QZYNffGPOSLigatureArray::createLigatureArray()
{
    deleteLigatureArray();
    if (!m_subtable || !m_subtable->pLigCoverageTable)
        return;
    // Expands three levels at once: ligatures, their components, and the anchors of each component
    // by mark class.
    if (int16_t st = GPOSLigArrayListAlloc(m_subtable->pLigCoverageTable, m_subtable->ClassCount, &m_subtable->LArrT,
                                           &m_ligs)) {
        GPOSLigArrayListFree(&m_ligs);
        allocFailed(tr("[ERROR] The ligatures to attach marks to cannot be listed, error code %1 %2."), st);
    }
}

void QZYNffGPOSLigatureArray::buildChildNodes()
{
    makeValue(this, "GID", 10, false, 1);
    // One component list serves all ligatures, and inside it one anchor list serves all
    // components, so at most one anchor of the array is loaded at a time.
    QZYNffLayout::keepOrMake<QZYNffGPOSLigCompList>(this, "Component", static_cast<GPOSLigCompList *>(nullptr),
                                                    [&] { return new QZYNffGPOSLigCompList(nullptr, this, 0); });
}

bool QZYNffGPOSLigatureArray::loadItem(unsigned index)
{
    if (!m_ligs || !m_ligs->ligs || index >= m_ligs->numligs)
        return false;
    setValue(this, "GID", m_ligs->ligs[index].gid);
    // Changing the ligature rebinds the component list to that ligature's own components.
    getChildNode<QZYNffGPOSLigCompList>("Component")->setIntern(&m_ligs->ligs[index].lcl);
    return true;
}

void QZYNffGPOSLigatureArray::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_ligs || !m_ligs->ligs || i >= m_ligs->numligs)
        return;
    m_ligs->ligs[i].gid = uint16_t(valueOr(this, "GID", m_ligs->ligs[i].gid));
    // Saves from the inside outwards: the component list saves its anchor list, which stores the
    // loaded anchor. All of it must happen before the next ligature is bound.
    saveBuilt(this, "Component");
}

void QZYNffGPOSLigatureArray::saveChildNodes()
{
    QZYNffOTFTabList::saveChildNodes(); // the loaded element goes back first
    moveLigatureArray();
}

void QZYNffGPOSLigatureArray::moveLigatureArray()
{
    if (!m_subtable || !m_ligs || !m_ligs->ligs || !m_subtable->LArrT.pLigAttTab)
        return;
    const unsigned n = m_ligs->numligs < m_subtable->LArrT.LigCount ? m_ligs->numligs : m_subtable->LArrT.LigCount;
    for (unsigned i = 0; i < n; ++i) {
        // The reference is const, yet the anchors can be written, because they are reached through
        // a pointer held in the table.
        const LigAttachTable &to = m_subtable->LArrT.pLigAttTab[i];
        const GPOSLigCompList &comps = m_ligs->ligs[i].lcl;
        if (!to.pComponentRecord || !comps.comps)
            continue;
        // Limited by the component counts of both sides, as for the ligatures above.
        for (unsigned j = 0; j < comps.numcomps && j < to.ComponentCount; ++j) {
            const GPOSAnchorList &anchors = comps.comps[j];
            AnchorTable *classes = to.pComponentRecord[j].pAnchor;
            // A component without anchors is skipped alone; the ligature's other components are
            // still moved.
            if (!classes || !anchors.anchors)
                continue;
            for (unsigned k = 0; k < anchors.numanchors; ++k) {
                // The anchor of class cval; a class beyond ClassCount is skipped.
                const unsigned c = anchors.anchors[k].cval;
                // The anchors are placed by their class and not by their position k, as the base
                // array does. With ClassCount = 3 and anchors of classes 0 and 2, classes[0] and
                // classes[2] are written and classes[1] stays as it was.
                if (c < m_subtable->ClassCount)
                    moveAnchor(classes[c], anchors.anchors[k].anchor);
            }
        }
    }
}

// ---------------------------------------------------------------- mark attachment structs

QZYNffGPOSMarkBaseStruct::QZYNffGPOSMarkBaseStruct(QZYNffNode *parent, int access, const char *marks,
                                                   const char *bases)
    : QZYNffOTFTabStruct(parent, "Positioning", access), m_marks(marks), m_bases(bases)
{
}

// The constructor only stores the two child names; the derived constructors bind the subtable
// through this method.
void QZYNffGPOSMarkBaseStruct::setIntern(void *subtable)
{
    m_subtable = static_cast<MarkBasePosFormat1Subtable *>(subtable);
    invalidateChildNodes();
}

void QZYNffGPOSMarkBaseStruct::updateChildNodes()
{
    prepareUpdate();
    if (m_subtable) {
        // In this class m_marks and m_bases are child names, unlike the members of the array
        // classes, which point to expansions. Both children get the same subtable, and each
        // expands its own half of it.
        keepNamedChild<QZYNffGPOSMarkArray>(m_marks, m_subtable);
        keepNamedChild<QZYNffGPOSBaseOrMark2Array>(m_bases, m_subtable);
    }
    finishUpdate();
}

void QZYNffGPOSMarkBaseStruct::saveChildNodes()
{
    if (!m_subtable)
        return;
    // The two arrays write to separate parts of the subtable, marks and bases, so neither save can
    // undo the other.
    saveBuilt(this, m_marks);
    saveBuilt(this, m_bases);
}

QZYNffGPOSLut4Struct::QZYNffGPOSLut4Struct(MarkBasePosFormat1Subtable *subtable, QZYNffNode *parent, int access)
    : QZYNffGPOSMarkBaseStruct(parent, access, "MarkArray", "BaseArray")
{
    setIntern(subtable);
}

// Shares the mark-to-base layout and differs only in the child names. "Mark2Array" matters beyond
// display, because the array node compares that name to choose its anchor child's name.
QZYNffGPOSLut6Struct::QZYNffGPOSLut6Struct(MarkBasePosFormat1Subtable *subtable, QZYNffNode *parent, int access)
    : QZYNffGPOSMarkBaseStruct(parent, access, "Mark1Array", "Mark2Array")
{
    setIntern(subtable);
}

QZYNffGPOSLut5Struct::QZYNffGPOSLut5Struct(MarkLigPosFormat1Subtable *subtable, QZYNffNode *parent, int access)
    : QZYNffOTFTabStruct(parent, "Positioning", access), m_subtable(subtable)
{
    invalidateChildNodes();
}

void QZYNffGPOSLut5Struct::setIntern(void *subtable)
{
    // The mark view in m_marks is not refreshed here; that waits for updateChildNodes, which the
    // invalidation brings about.
    m_subtable = static_cast<MarkLigPosFormat1Subtable *>(subtable);
    invalidateChildNodes();
}

void QZYNffGPOSLut5Struct::updateChildNodes()
{
    prepareUpdate();
    if (m_subtable) {
        // The mark array reads and writes the real mark records through the
        // mark-to-base layout.
        m_marks.pMarkCoverageTable = m_subtable->pMarkCoverageTable;
        // The structure is copied, but the copy points to the same mark records, which is why
        // edits reach the ligature subtable. The count is copied as well, so the view is filled
        // again on each update before the mark array is bound to it.
        m_marks.MAT = m_subtable->MAT;
        // The child gets the address of a member of this node, so it must not be used after the
        // node is gone.
        keepNamedChild<QZYNffGPOSMarkArray>("MarkArray", &m_marks);
        keepChild<QZYNffGPOSLigatureArray>("LigatureArray", m_subtable);
    }
    finishUpdate();
}

void QZYNffGPOSLut5Struct::saveChildNodes()
{
    if (!m_subtable)
        return;
    // The mark array writes through the view to the shared records, and the ligature array writes
    // to the subtable directly. Nothing has to be copied back from m_marks afterwards.
    saveBuilt(this, "MarkArray");
    saveBuilt(this, "LigatureArray");
}
