/*
 * Turns a GSUB or GPOS table into a tree of nodes and writes it back to bytes.
 * QZYNffLayoutTableNode owns the parsed structure, and the header, script, feature and lookup
 * nodes hold pointers into it, valid only while it lives. The list nodes share a cycle: setIntern
 * binds and counts, buildChildNodes makes the children, loadItem shows one record through them and
 * unloadItem stores it. A lookup's subtables get their node class from a list of rows keyed by
 * table, lookup type and format. A write that overflows is retried with extension lookups, and a
 * write that fails returns the bytes as read.
 */
#include "qzynfflayouttablenode.h"

#include <cstdlib>
#include <cstring>

#include "qzynapplication.h"
#include "qzynffgposnodes.h"
#include "qzynffgsublists.h"
#include "qzynfflayoutcontext.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"
#include "ttutil.h"
#include "ttgpos.h"
#include "ttgsub.h"

using QZYNffLayout::val;

namespace {

// Binds an existing child of class C named name or makes a new one (C takes
// the structure, a parent and an access mask); another node there goes.
template <class C, class M> void keepList(QZYNffNode *parent, const char *name, M *structure)
{
    // qobject_cast gives null both for a missing child and for one of another class, and deleting
    // null does nothing, so both cases end in the new node.
    QZYNffNode *c = parent->getChildNode(name);
    if (C *own = qobject_cast<C *>(c)) {
        own->setIntern(structure);
        return;
    }
    delete c;
    // C sets its node name itself. That name has to equal the one passed here, or the next call
    // would miss the node and make a second one.
    new C(structure, parent, 0);
}

// Like keepList, but for a class whose constructor takes the node name, so that
// QZYNffLayoutIndexList can serve as both "FeatureIndex" and "LookupIndex".
template <class C> void keepIndexList(QZYNffNode *parent, const char *name, LayoutIndexList *list)
{
    QZYNffNode *c = parent->getChildNode(name);
    if (C *own = qobject_cast<C *>(c)) {
        own->setIntern(list);
        return;
    }
    delete c;
    new C(list, parent, name, 0);
}

} // namespace

// ---------------------------------------------------------------- table node

QZYNffLayoutTableNode::QZYNffLayoutTableNode(QZYNffNode *parent, const char *name, int access)
    : QZYNffOTFExtTable(parent, name, access), m_gpos(name && std::strstr(name, "GPOS"))
{
}

QZYNffLayoutTableNode::~QZYNffLayoutTableNode()
{
    // In a destructor the virtual call runs this class's own releaseIntern, so the structure is
    // freed while m_table and m_gpos still exist.
    releaseIntern();
}

int16_t QZYNffLayoutTableNode::ExtInt(const uint8_t *bytes, uint32_t length)
{
    // A structure from an earlier read goes first, because m_table is overwritten below and would
    // otherwise leak.
    releaseIntern();
    SfntLayoutTable *t = nullptr;
    // m_gpos comes from the node name: a name containing "GPOS" selects the positioning reader,
    // while any other name, or a null one, selects the substitution reader.
    int16_t st = m_gpos ? SfntExtIntGpos(bytes, &t, length) : SfntExtIntGsub(bytes, &t, length);
    if (st != 0) // a failed read holds nothing (the readers' failure rule)
        return st;
    // The number is the extension lookup type, 9 in GPOS and 7 in GSUB. The subtable rows end at
    // types 8 and 6, so a lookup that still had the extension type would get a warning instead of
    // a data node.
    ResolveExtensionLookups(&t->LookLisTab, m_gpos ? 9 : 7);
    // The bytes as read stay for the fallback of a failed write.
    st = QZYNffOTFExtTable::ExtInt(bytes, length);
    if (st != 0) {
        // t is not in m_table yet, so releaseIntern would not reach it and it has to be freed
        // here.
        m_gpos ? SfntFreeIntGpos(&t) : SfntFreeIntGsub(&t);
        return st;
    }
    m_table = t;
    return 0;
}

int16_t QZYNffLayoutTableNode::IntExt(uint8_t **bytes, uint32_t *length)
{
    *bytes = nullptr;
    *length = 0;
    // With no structure loaded the result is 0 together with null bytes and length 0, so a status
    // of 0 alone does not mean that bytes were produced.
    if (!m_table)
        return 0;
    // Each attempt starts with a null buffer and the full WriteCapacity, since the attempt before
    // it may have changed both.
    auto write = [&](int32_t extended) {
        *bytes = nullptr;
        *length = WriteCapacity;
        return m_gpos ? SfntIntExtGposExtended(extended, m_table, bytes, length)
                      : SfntIntExtGsubExtended(extended, m_table, bytes, length);
    };
    int16_t st = write(0);
    if (st == 0)
        return 0;
    // A failed attempt may leave a partly filled buffer behind; free does nothing when it is null.
    std::free(*bytes);
    *bytes = nullptr;
    const QString n = QString::fromLatin1(name());
    // Only an overflow is worth a second attempt: an extension subtable is reached by a 32-bit
    // offset, while the ordinary 16-bit ones end at 65535 bytes. Any other error goes straight to
    // the fallback below.
    if (st == TT_OFFSET_OVERFLOW_ERR) {
        QZYNApplication::uWarning(tr("[NOTE] Writing extension %1 lookups to avoid offset overflow.").arg(n), true);
        st = write(1);
        if (st == 0)
            return 0;
        std::free(*bytes);
        *bytes = nullptr;
    }
    // st belongs to the last attempt, so after a failed retry the message names the retry's error
    // and not the overflow.
    QZYNApplication::uWarning(tr("[ERROR] Failed to save '%1' table, error code %2.").arg(n, QZYN::ttStatus(st)), true);
    QZYNApplication::uWarning(tr("[WARNING] Reverting to original '%1' table instead.").arg(n), true);
    // The bytes as read go back; the save reports no success of its own.
    m_keptAsRead = true;
    *length = 0;
    // This hands out the bytes that ExtInt left with the base class, so edits made in the
    // structure are not part of the result.
    return QZYNffOTFExtTable::IntExt(bytes, length);
}

void QZYNffLayoutTableNode::releaseIntern()
{
    if (m_table)
        m_gpos ? SfntFreeIntGpos(&m_table) : SfntFreeIntGsub(&m_table);
    // Cleared so that a repeated call frees nothing twice, as when ExtInt fails after its release
    // and the destructor follows.
    m_table = nullptr;
    QZYNffOTFExtTable::releaseIntern();
}

void QZYNffLayoutTableNode::updateChildNodes()
{
    // The table is parsed only when its children are first needed. If that fails, m_table stays
    // null and none of the four children is bound.
    if (!m_table)
        loadIntern();
    prepareUpdate();
    if (m_table) {
        // The header gets the whole structure because its counts come from three different lists.
        // The other nodes get the address of their own part, so what they store lands directly in
        // m_table.
        keepChild<QZYNffLayoutHeaderStruct>("Header", m_table);
        keepChild<QZYNffLayoutScriptList>("ScriptList", &m_table->ScriLisTab);
        keepChild<QZYNffLayoutFeatureList>("FeatureList", &m_table->FeatLisTab);
        keepChild<QZYNffLayoutLookupList>("LookupList", &m_table->LookLisTab);
    }
    finishUpdate();
}

void QZYNffLayoutTableNode::updateFormat(const char *path)
{
    // Edits change the structure's shape: read the table anew after saving.
    m_saveState = 1;
    QZYNffOTFExtTable::updateFormat(path);
}

// ---------------------------------------------------------------- header

QZYNffLayoutHeaderStruct::QZYNffLayoutHeaderStruct(SfntLayoutTable *table, QZYNffNode *parent, int access)
    : QZYNffOTFTabStruct(parent, "Header", access), m_table(table)
{
    invalidateChildNodes();
}

void QZYNffLayoutHeaderStruct::setIntern(void *table)
{
    m_table = static_cast<SfntLayoutTable *>(table);
    // The values are not touched here; updateChildNodes fills them from the new table.
    invalidateChildNodes();
}

void QZYNffLayoutHeaderStruct::updateChildNodes()
{
    prepareUpdate();
    if (m_table) {
        updateINumber("Version", 15, int(m_table->Version), false, 1);
        updateINumber("ScriptCount", 10, m_table->ScriLisTab.ScriptCount, false, 1);
        updateINumber("FeatureCount", 10, m_table->FeatLisTab.FeatureCount, false, 1);
        updateINumber("LookupCount", 10, m_table->LookLisTab.LookupCount, false, 1);
    }
    finishUpdate();
}

void QZYNffLayoutHeaderStruct::saveChildNodes()
{
    if (!m_table)
        return;
    QZYNff::moveValue(&m_table->Version, val(this, "Version"), 4);
    QZYNff::moveValue(&m_table->ScriLisTab.ScriptCount, val(this, "ScriptCount"), 2);
    QZYNff::moveValue(&m_table->FeatLisTab.FeatureCount, val(this, "FeatureCount"), 2);
    QZYNff::moveValue(&m_table->LookLisTab.LookupCount, val(this, "LookupCount"), 2);
}

// ---------------------------------------------------------------- scripts

QZYNffLayoutScriptList::QZYNffLayoutScriptList(ScriptListTable *table, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "ScriptList", access)
{
    m_childNames = {QZYNffPath("ScriptTag"), QZYNffPath("DefaultLangSys"), QZYNffPath("LangSysCount"),
                    QZYNffPath("LangSysList")};
    setIntern(table);
}

void QZYNffLayoutScriptList::setIntern(void *table)
{
    m_table = static_cast<ScriptListTable *>(table);
    // Without a record array the list is empty even if ScriptCount is not 0, which matches the
    // test in loadItem.
    reset(m_table && m_table->pScriptRec ? m_table->ScriptCount : 0);
    buildChildNodes();
}

void QZYNffLayoutScriptList::buildChildNodes()
{
    if (!getChildNode("ScriptTag"))
        new QZYNffValue(this, 14, 0, false, "ScriptTag", 1);
    // The two nested lists are bound to null here and get their script in loadItem. As setIntern
    // runs this each time, it also cuts their pointers into the records of a table bound earlier.
    keepList<QZYNffLayoutDefLangSysList, LangSysTable>(this, "DefaultLangSys", nullptr);
    if (!getChildNode("LangSysCount"))
        new QZYNffValue(this, 10, 0, false, "LangSysCount", 1);
    keepList<QZYNffLayoutLangSysList, ScriptTable>(this, "LangSysList", nullptr);
}

bool QZYNffLayoutScriptList::loadItem(unsigned index)
{
    if (!m_table || !m_table->pScriptRec || index >= m_table->ScriptCount)
        return false;
    ScriptRecord &r = m_table->pScriptRec[index];
    val(this, "ScriptTag")->setINumber(int(r.ScriptTag));
    // A zero offset means that the script has no default language system. The null then makes the
    // child an empty list, where the address of DefaultLangSysTable would show one item.
    getChildNode<QZYNffLayoutDefLangSysList>("DefaultLangSys")
        ->setIntern(r.ScriTab.OffToDefLangSysTab ? &r.ScriTab.DefaultLangSysTable : nullptr);
    val(this, "LangSysCount")->setINumber(r.ScriTab.LangSysCount);
    // The whole script table is passed, because the nested list needs the record array and its
    // count together.
    getChildNode<QZYNffLayoutLangSysList>("LangSysList")->setIntern(&r.ScriTab);
    return true;
}

void QZYNffLayoutScriptList::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_table || !m_table->pScriptRec || i >= m_table->ScriptCount)
        return;
    ScriptRecord &r = m_table->pScriptRec[i];
    // The cast undoes the int conversion of loadItem, so the four tag bytes come back unchanged
    // even when the top bit is set.
    r.ScriptTag = uint32_t(val(this, "ScriptTag")->inumber());
    QZYNffNode *d = getChildNode("DefaultLangSys");
    if (d && d->childrenBuilt())
        d->saveChildNodes();
    // The count stays the record array's: it is shown, not edited.
    QZYNffNode *l = getChildNode("LangSysList");
    if (l && l->childrenBuilt())
        l->saveChildNodes();
}

// ---------------------------------------------------------------- language systems

QZYNffLayoutDefLangSysList::QZYNffLayoutDefLangSysList(LangSysTable *table, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "DefaultLangSys", access)
{
    m_childNames = {QZYNffPath("LookupOrder"), QZYNffPath("ReqFeatureIndex"), QZYNffPath("FeatureCount"),
                    QZYNffPath("FeatureIndex")};
    setIntern(table);
}

void QZYNffLayoutDefLangSysList::setIntern(void *table)
{
    m_table = static_cast<LangSysTable *>(table);
    // A default language system is one table and not an array, so the list has a single item, or
    // none when the script lacks it.
    reset(m_table ? 1 : 0);
    buildChildNodes();
}

void QZYNffLayoutDefLangSysList::buildChildNodes()
{
    if (!getChildNode("ReqFeatureIndex"))
        new QZYNffValue(this, 10, 0, false, "ReqFeatureIndex", 1);
    if (!getChildNode("FeatureCount"))
        new QZYNffValue(this, 10, 0, false, "FeatureCount", 1);
    keepIndexList<QZYNffLayoutIndexList>(this, "FeatureIndex", nullptr);
}

bool QZYNffLayoutDefLangSysList::loadItem(unsigned index)
{
    if (!m_table || index != 0)
        return false;
    // m_features is a view and not a copy: its pIndex is the record's own array, so the child's
    // edits reach the table directly. It is a member because the child keeps its address after
    // this method returns.
    m_features.count = m_table->FeatureCount;
    m_features.pIndex = m_table->pFeatureIndex;
    val(this, "ReqFeatureIndex")->setINumber(m_table->ReqFeatureIndex);
    val(this, "FeatureCount")->setINumber(m_table->FeatureCount);
    getChildNode<QZYNffLayoutIndexList>("FeatureIndex")->setIntern(&m_features);
    return true;
}

void QZYNffLayoutDefLangSysList::unloadItem()
{
    if (!m_table || loadedIndex() != 0)
        return;
    // FeatureCount is not read back, since it has to go on matching the length of pFeatureIndex.
    m_table->ReqFeatureIndex = uint16_t(val(this, "ReqFeatureIndex")->inumber());
    QZYNffNode *f = getChildNode("FeatureIndex");
    if (f && f->childrenBuilt())
        f->saveChildNodes();
}

QZYNffLayoutLangSysList::QZYNffLayoutLangSysList(ScriptTable *table, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "LangSysList", access)
{
    m_childNames = {QZYNffPath("LangSysTag"), QZYNffPath("LookupOrder"), QZYNffPath("ReqFeatureIndex"),
                    QZYNffPath("FeatureCount"), QZYNffPath("FeatureIndex")};
    setIntern(table);
}

void QZYNffLayoutLangSysList::setIntern(void *table)
{
    m_table = static_cast<ScriptTable *>(table);
    // The list covers the tagged language systems only; the default one is shown by its sibling
    // list.
    reset(m_table && m_table->pLangSysRec ? m_table->LangSysCount : 0);
    buildChildNodes();
}

void QZYNffLayoutLangSysList::buildChildNodes()
{
    if (!getChildNode("LangSysTag"))
        new QZYNffValue(this, 14, 0, false, "LangSysTag", 1);
    if (!getChildNode("ReqFeatureIndex"))
        new QZYNffValue(this, 10, 0, false, "ReqFeatureIndex", 1);
    if (!getChildNode("FeatureCount"))
        new QZYNffValue(this, 10, 0, false, "FeatureCount", 1);
    keepIndexList<QZYNffLayoutIndexList>(this, "FeatureIndex", nullptr);
}

bool QZYNffLayoutLangSysList::loadItem(unsigned index)
{
    if (!m_table || !m_table->pLangSysRec || index >= m_table->LangSysCount)
        return false;
    LangSysRecord &r = m_table->pLangSysRec[index];
    // One view serves all records in turn. It has to be refilled before the child is bound below,
    // because the child's setIntern reads the count at once.
    m_features.count = r.LanSysTab.FeatureCount;
    m_features.pIndex = r.LanSysTab.pFeatureIndex;
    val(this, "LangSysTag")->setINumber(int(r.LangSysTag));
    val(this, "ReqFeatureIndex")->setINumber(r.LanSysTab.ReqFeatureIndex);
    val(this, "FeatureCount")->setINumber(r.LanSysTab.FeatureCount);
    getChildNode<QZYNffLayoutIndexList>("FeatureIndex")->setIntern(&m_features);
    return true;
}

void QZYNffLayoutLangSysList::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_table || !m_table->pLangSysRec || i >= m_table->LangSysCount)
        return;
    LangSysRecord &r = m_table->pLangSysRec[i];
    r.LangSysTag = uint32_t(val(this, "LangSysTag")->inumber());
    r.LanSysTab.ReqFeatureIndex = uint16_t(val(this, "ReqFeatureIndex")->inumber());
    // The index numbers are stored by the child itself, through the array pointer that loadItem
    // put into m_features.
    QZYNffNode *f = getChildNode("FeatureIndex");
    if (f && f->childrenBuilt())
        f->saveChildNodes();
}

// ---------------------------------------------------------------- features

namespace {

// The parameter struct class of a feature tag: 2 'size', 3 'ss01' to 'ss20'.
int parameterKind(uint32_t tag)
{
    // Any other kind is folded into 0, so callers need a single test for an unsupported tag: a
    // kind of 4, for instance, would give 0.
    const int k = FeatureParameterTypeByTag(tag);
    return k == 2 || k == 3 ? k : 0;
}

// The parameters node of a kind, kept when of that class, else made anew.
template <class C> void keepParams(QZYNffNode *list, FeatureParameters *params)
{
    // Both parameter classes use this node name, so the class decides whether the node fits: going
    // from a 'size' feature to an 'ss01' feature replaces it, and going from 'ss01' to 'ss02' only
    // rebinds it.
    QZYNffNode *c = list->getChildNode("FeatureParams");
    if (C *own = qobject_cast<C *>(c)) {
        own->setIntern(params);
        return;
    }
    delete c;
    (new C(nullptr, list, 0))->setIntern(params);
}

} // namespace

QZYNffLayoutFeatureList::QZYNffLayoutFeatureList(FeatureListTable *table, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "FeatureList", access)
{
    m_childNames = {QZYNffPath("FeatureTag"), QZYNffPath("FeatureParams"), QZYNffPath("LookupCount"),
                    QZYNffPath("LookupIndex")};
    setIntern(table);
}

void QZYNffLayoutFeatureList::setIntern(void *table)
{
    m_table = static_cast<FeatureListTable *>(table);
    reset(m_table && m_table->pFeatureRecord ? m_table->FeatureCount : 0);
    buildChildNodes();
}

void QZYNffLayoutFeatureList::buildChildNodes()
{
    if (!getChildNode("FeatureTag"))
        new QZYNffValue(this, 14, 0, false, "FeatureTag", 1);
    if (!getChildNode("LookupCount"))
        new QZYNffValue(this, 10, 0, false, "LookupCount", 1);
    // No "FeatureParams" child is made here, since only some features have one; loadItem adds or
    // deletes it for each record.
    keepIndexList<QZYNffLayoutIndexList>(this, "LookupIndex", nullptr);
}

bool QZYNffLayoutFeatureList::isFeatureParameterSupportedAt(unsigned index) const
{
    return m_table && m_table->pFeatureRecord && index < m_table->FeatureCount
           && parameterKind(m_table->pFeatureRecord[index].FeatureTag) != 0;
}

int QZYNffLayoutFeatureList::indexOfSelectedFeatureParameter(const QZYNffSelection &selection)
{
    // Finds the record whose parameters node is selected. With this list at "GSUB/FeatureList",
    // the path "GSUB/FeatureList#3/FeatureParams" gives 3, provided the list has more than three
    // items. Every mismatch gives -1.
    const QByteArray path(selection.path.constData());
    if (path.isEmpty() || QByteArray(QZYNff::nodeName(path.constData())) != "FeatureParams")
        return -1;
    const QByteArray parent = path.left(path.lastIndexOf('/'));
    const int hash = parent.lastIndexOf('#');
    if (hash < 0)
        return -1;
    QByteArray own = *nodepath();
    // Drops an index from this node's own last path part only. In "A#1/B" the '#' stands before
    // the '/', belongs to a parent and has to stay for the comparison.
    if (own.lastIndexOf('#') > own.lastIndexOf('/'))
        own.truncate(own.lastIndexOf('#'));
    if (parent.left(hash) != own)
        return -1;
    bool ok = false;
    const unsigned i = parent.mid(hash + 1).toUInt(&ok);
    // Text after the '#' that is not a number, or an index past the end, gives -1, so callers may
    // use the result on the record array without a further range test.
    return ok && i < count() ? int(i) : -1;
}

bool QZYNffLayoutFeatureList::canGrow(const QZYNffSelection &selection)
{
    // The general rule of lists comes first. Beyond it, a selected parameters node can be added
    // when the access mask has bit 2 and the feature's tag has a parameter class.
    if (QZYNffOTFTabList::canGrow(selection))
        return true;
    if (!(access() & 2))
        return false;
    const int i = indexOfSelectedFeatureParameter(selection);
    return i >= 0 && isFeatureParameterSupportedAt(unsigned(i));
}

void QZYNffLayoutFeatureList::growNode(const QZYNffSelection &selection)
{
    const int i = indexOfSelectedFeatureParameter(selection);
    if (i < 0 || !isFeatureParameterSupportedAt(unsigned(i)))
        return;
    // Marks that parameters exist; the writer computes their offset.
    m_table->pFeatureRecord[i].FeatTable.FeatureParams = 1;
    // Only the record has changed so far. The node itself appears when loadItem next meets the
    // nonzero FeatureParams.
    invalidateChildNodes();
}

void QZYNffLayoutFeatureList::removeChildNode(const char *path, int mode, bool notify)
{
    // Only the path of a parameters node has an effect; records and other children cannot be
    // removed through this method.
    const int i = indexOfSelectedFeatureParameter(QZYNffSelection(path));
    if (i < 0)
        return;
    // Zero is what makes loadItem delete the node. The numbers in Parameters are not cleared, so a
    // later growNode on the same structure shows them again.
    m_table->pFeatureRecord[i].FeatTable.FeatureParams = 0;
    fixupNode(mode);
    invalidateChildNodes();
    if (notify && mode > 0)
        updateFormat(path);
}

bool QZYNffLayoutFeatureList::loadItem(unsigned index)
{
    if (!m_table || !m_table->pFeatureRecord || index >= m_table->FeatureCount)
        return false;
    FeatureRecord &r = m_table->pFeatureRecord[index];
    // Like the feature views of the language systems, this points at the record's own index array,
    // and it is filled before the child is bound further down.
    m_lookups.count = r.FeatTable.LookupCount;
    m_lookups.pIndex = r.FeatTable.pLookupListIndex;
    val(this, "FeatureTag")->setINumber(int(r.FeatureTag));
    // Nonzero stands for "has parameters", whether it is an offset from the file or the 1 set by
    // growNode. Only the test against 0 matters for choosing the node.
    if (r.FeatTable.FeatureParams != 0) {
        const int kind = parameterKind(r.FeatureTag);
        if (kind == 2) {
            keepParams<QZYNffLayoutFeatureParams_size>(this, &r.FeatTable.Parameters);
        } else if (kind == 3) {
            keepParams<QZYNffLayoutFeatureParams_ssNN>(this, &r.FeatTable.Parameters);
        } else {
            // The node may still be there from the feature loaded before, and its values would be
            // taken for this one's.
            delete getChildNode("FeatureParams");
            QZYNffValue *t = val(this, "FeatureTag");
            QZYNApplication::uWarning(
                tr("[WARNING] %1 feature in '%2' table, FeatureParams offset %3 != NULL, not supported.")
                    .arg(t ? t->value() : QStringLiteral("???"),
                         QString::fromLatin1(nodepath()->contains("GPOS") ? "GPOS" : "GSUB"))
                    .arg(unsigned(r.FeatTable.FeatureParams)),
                true);
        }
    } else {
        // A feature without parameters must not go on showing those of the feature loaded before
        // it.
        delete getChildNode("FeatureParams");
    }
    val(this, "LookupCount")->setINumber(r.FeatTable.LookupCount);
    getChildNode<QZYNffLayoutIndexList>("LookupIndex")->setIntern(&m_lookups);
    return true;
}

void QZYNffLayoutFeatureList::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_table || !m_table->pFeatureRecord || i >= m_table->FeatureCount)
        return;
    QZYNffNode *p = getChildNode("FeatureParams");
    // The node is missing for features without parameters, and one whose children were never built
    // has no values to store.
    if (p && p->childrenBuilt())
        p->saveChildNodes();
    QZYNffNode *l = getChildNode("LookupIndex");
    if (l && l->childrenBuilt())
        l->saveChildNodes();
}

namespace {

// One 16-bit field of FeatureParameters. A new row is enough to have the field both shown and
// stored, but the field has to be two bytes wide, as updateParams and saveParams move exactly two.
struct ParamField
{
    const char *name;
    // Counted in bytes from the start of FeatureParameters.
    size_t offset;
    // The access mask given to the value node.
    int access;
};

const ParamField sizeFields[] = {
    {"DesignSize", offsetof(FeatureParameters, design_size), 2},
    {"SubFamilyID", offsetof(FeatureParameters, subfamily_id), 2},
    {"SubFamilyNameID", offsetof(FeatureParameters, subfamily_name_id), 2},
    {"MinSize", offsetof(FeatureParameters, min_size), 2},
    {"MaxSize", offsetof(FeatureParameters, max_size), 2},
};
// The version gets a different access mask from the fields that are meant for editing.
const ParamField ssFields[] = {
    {"Version", offsetof(FeatureParameters, Version), 1},
    {"UINameID", offsetof(FeatureParameters, UINameID), 2},
};

template <size_t N> void updateParams(QZYNffNode *s, FeatureParameters *p, const ParamField (&fields)[N])
{
    s->prepareUpdate();
    if (p)
        for (const ParamField &f : fields) {
            uint16_t v;
            // The field is known only by its byte offset; memcpy reads it without casting to a
            // uint16_t pointer, so alignment and aliasing rules are kept.
            std::memcpy(&v, reinterpret_cast<const char *>(p) + f.offset, 2);
            s->updateINumber(f.name, 10, v, false, f.access);
        }
    s->finishUpdate();
}

template <size_t N> void saveParams(QZYNffNode *s, FeatureParameters *p, const ParamField (&fields)[N])
{
    // Goes through the same rows as updateParams, so each value returns to the offset it was read
    // from. With null parameters nothing is stored.
    if (p)
        for (const ParamField &f : fields)
            QZYNff::moveValue(reinterpret_cast<char *>(p) + f.offset, val(s, f.name), 2);
}

} // namespace

QZYNffLayoutFeatureParams_size::QZYNffLayoutFeatureParams_size(FeatureParameters *params, QZYNffNode *parent,
                                                               int access)
    : QZYNffOTFTabStruct(parent, "FeatureParams", access), m_params(params)
{
    m_editFlags |= 1 | 2;
    invalidateChildNodes();
}

void QZYNffLayoutFeatureParams_size::setIntern(void *params)
{
    m_params = static_cast<FeatureParameters *>(params);
    // The node may be kept while another feature is loaded, so the values shown so far belong to
    // the old parameters and have to be refreshed.
    invalidateChildNodes();
}

void QZYNffLayoutFeatureParams_size::updateChildNodes()
{
    updateParams(this, m_params, sizeFields);
}

void QZYNffLayoutFeatureParams_size::saveChildNodes()
{
    saveParams(this, m_params, sizeFields);
}

QZYNffLayoutFeatureParams_ssNN::QZYNffLayoutFeatureParams_ssNN(FeatureParameters *params, QZYNffNode *parent,
                                                               int access)
    : QZYNffOTFTabStruct(parent, "FeatureParams", access), m_params(params)
{
    m_editFlags |= 1 | 2;
    invalidateChildNodes();
}

void QZYNffLayoutFeatureParams_ssNN::setIntern(void *params)
{
    m_params = static_cast<FeatureParameters *>(params);
    invalidateChildNodes();
}

void QZYNffLayoutFeatureParams_ssNN::updateChildNodes()
{
    // The field rows are what sets this class apart from the 'size' one; being a class of its own
    // lets keepParams tell the two apart by a cast.
    updateParams(this, m_params, ssFields);
}

void QZYNffLayoutFeatureParams_ssNN::saveChildNodes()
{
    saveParams(this, m_params, ssFields);
}

// ---------------------------------------------------------------- lookups

QZYNffLayoutLookupList::QZYNffLayoutLookupList(LookupListTable *table, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "LookupList", access)
{
    m_childNames = {QZYNffPath("LookupType"), QZYNffPath("LookupFlag"), QZYNffPath("SubTableCount"),
                    QZYNffPath("SubTable"), QZYNffPath("MarkFilteringSet")};
    setIntern(table);
}

void QZYNffLayoutLookupList::setIntern(void *table)
{
    m_table = static_cast<LookupListTable *>(table);
    // A lookup list without its array counts as empty, whatever LookupCount says.
    reset(m_table && m_table->pLookupTable ? m_table->LookupCount : 0);
    buildChildNodes();
}

void QZYNffLayoutLookupList::buildChildNodes()
{
    if (!getChildNode("LookupType"))
        new QZYNffValue(this, 10, 0, false, "LookupType", 1);
    if (!getChildNode("LookupFlag"))
        new QZYNffValue(this, 10, 0, true, "LookupFlag", 1);
    if (!getChildNode("SubTableCount"))
        new QZYNffValue(this, 10, 0, false, "SubTableCount", 1);
    // Starts unbound; loadItem attaches it to a lookup. On a rebind this also detaches it from the
    // lookup shown before.
    keepList<QZYNffLayoutSubtableList, LookupTable>(this, "SubTable", nullptr);
    if (!getChildNode("MarkFilteringSet"))
        new QZYNffValue(this, 10, 0, false, "MarkFilteringSet", 1);
}

bool QZYNffLayoutLookupList::loadItem(unsigned index)
{
    if (!m_table || !m_table->pLookupTable || index >= m_table->LookupCount)
        return false;
    LookupTable &l = m_table->pLookupTable[index];
    val(this, "LookupType")->setINumber(l.LookupType);
    val(this, "LookupFlag")->setINumber(l.LookupFlag);
    val(this, "SubTableCount")->setINumber(l.SubTableCount);
    // The subtable list gets the whole lookup and not just its array, because it needs LookupType
    // to choose the class of the data node.
    getChildNode<QZYNffLayoutSubtableList>("SubTable")->setIntern(&l);
    val(this, "MarkFilteringSet")->setINumber(l.MarkFilteringSet);
    return true;
}

void QZYNffLayoutLookupList::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_table || !m_table->pLookupTable || i >= m_table->LookupCount)
        return;
    LookupTable &l = m_table->pLookupTable[i];
    // Type, flags and counts are shown, not edited: the lookup keeps its own,
    // so its subtables always match them.
    l.LookupFlag = uint16_t(val(this, "LookupFlag")->inumber());
    QZYNffNode *s = getChildNode("SubTable");
    // The subtable list passes the save on to its data node, so nested edits reach the lookup
    // before another one is loaded.
    if (s && s->childrenBuilt())
        s->saveChildNodes();
    l.MarkFilteringSet = uint16_t(val(this, "MarkFilteringSet")->inumber());
}

// ---------------------------------------------------------------- subtables

namespace {

// A data node of class C (made with null data, the list and access 0),
// the present one when it is a C, bound to data.
template <class C> QZYNffNode *create(QZYNffNode *present, QZYNffLayoutSubtableList *list, const char *, void *data)
{
    // A template so that each class yields a function of the same signature for the rows below.
    // The name parameter stays unused, as these constructors take none.
    C *c = qobject_cast<C *>(present);
    if (!c) {
        delete present;
        c = new C(nullptr, list, 0);
    }
    // New and kept nodes are both bound here, so a class needs to handle its data in setIntern
    // only.
    c->setIntern(data);
    return c;
}

QZYNffNode *createChainFmt3(QZYNffNode *present, QZYNffLayoutSubtableList *list, const char *name, void *data)
{
    // This class takes its node name in the constructor and reads the table kind from it, so one
    // function can stand in the GSUB and the GPOS row.
    return QZYNff::makeChildNode<QZYNffLayoutChainContextFmt3Struct>(present, list, name, data);
}

// The classes of the subtable data nodes, by table, lookup type and format.
// A row without class makes no data node (and logs nothing).
QZYNffLayoutSubtableList::Row rows[] = {
    {false, 1, 1, create<QZYNffGSUBLut1GIDSUBList>},
    {false, 1, 2, create<QZYNffGSUBLut1GIDSUBList>},
    {false, 2, 1, create<QZYNffGSUBLut2GIDMULList>},
    {false, 3, 1, create<QZYNffGSUBLut3GIDALTList>},
    {false, 4, 1, create<QZYNffGSUBLut4LigatureList>},
    {false, 5, 2, create<QZYNffGSUBLut5Fmt2Struct>},
    {false, 6, 2, create<QZYNffGSUBLut6Fmt2Struct>},
    {false, 6, 3, createChainFmt3},
    {true, 1, 1, create<QZYNffGPOSLut1Struct>},
    {true, 1, 2, create<QZYNffGPOSLut1Struct>},
    {true, 2, 1, create<QZYNffGPOSLut2Fmt1Struct>},
    {true, 2, 2, create<QZYNffGPOSLut2Fmt2Struct>},
    {true, 3, 1, create<QZYNffGPOSLut3List>},
    {true, 4, 1, create<QZYNffGPOSLut4Struct>},
    {true, 5, 1, create<QZYNffGPOSLut5Struct>},
    {true, 6, 1, create<QZYNffGPOSLut6Struct>},
    {true, 7, 2, create<QZYNffGPOSLut7Fmt2Struct>},
    {true, 8, 2, create<QZYNffGPOSLut8Fmt2Struct>},
    {true, 8, 3, createChainFmt3},
};

// Returns null for a combination without a row, such as GSUB type 5 with format 1. The pointer
// leads into the shared array, so a change made through it holds for every subtable list.
QZYNffLayoutSubtableList::Row *rowOf(bool gpos, uint16_t type, uint16_t format)
{
    for (QZYNffLayoutSubtableList::Row &r : rows)
        if (r.gpos == gpos && r.type == type && r.format == format)
            return &r;
    return nullptr;
}

} // namespace

QZYNffLayoutSubtableList::Creator QZYNffLayoutSubtableList::setRowCreator(bool gpos, uint16_t type, uint16_t format,
                                                                          Creator create)
{
    Row *r = rowOf(gpos, type, format);
    if (!r)
        return nullptr;
    // The former creator goes back to the caller, who can restore it with a second call. A null
    // result is ambiguous: either there is no such row or the row had no creator.
    const Creator old = r->create;
    r->create = create;
    return old;
}

QZYNffLayoutSubtableList::QZYNffLayoutSubtableList(LookupTable *lookup, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "SubTable", access), m_gpos(!parent || parent->nodepath()->contains("GPOS"))
{
    // Both names have to be set before setIntern, which makes the format value under m_formatName.
    // The table kind comes from the parent's path, and a list without a parent counts as GPOS.
    m_formatName = m_gpos ? "PosFormat" : "SubstFormat";
    m_dataName = m_gpos ? "Positioning" : "Substitution";
    m_childNames = {QZYNffPath(m_formatName), QZYNffPath(m_dataName)};
    setIntern(lookup);
}

void QZYNffLayoutSubtableList::setIntern(void *lookup)
{
    m_lookup = static_cast<LookupTable *>(lookup);
    reset(m_lookup && m_lookup->pSTS ? m_lookup->SubTableCount : 0);
    buildChildNodes();
}

void QZYNffLayoutSubtableList::buildChildNodes()
{
    // Only the format value is made here. The class of the data node depends on the subtable, so
    // loadData makes that node.
    if (!getChildNode(m_formatName))
        new QZYNffValue(this, 10, 0, false, m_formatName, 1);
}

bool QZYNffLayoutSubtableList::loadItem(unsigned index)
{
    if (!m_lookup || !m_lookup->pSTS || index >= m_lookup->SubTableCount)
        return false;
    // SubstFormat holds the format for positioning subtables as well; only the name of the shown
    // value differs.
    val(this, m_formatName)->setINumber(m_lookup->pSTS[index].SubstFormat);
    return m_gpos ? loadPositioningData(index) : loadSubstitutionData(index);
}

void QZYNffLayoutSubtableList::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_lookup || !m_lookup->pSTS || i >= m_lookup->SubTableCount)
        return;
    // The format is shown, not edited: the subtable's data is of its format.
    QZYNffNode *d = dataNode();
    if (d && d->childrenBuilt())
        d->saveChildNodes();
}

bool QZYNffLayoutSubtableList::loadSubstitutionData(unsigned index)
{
    // Does the same as the positioning counterpart; the two tables part only in loadData, where
    // m_gpos selects the rows and the warning.
    return loadData(index);
}

bool QZYNffLayoutSubtableList::loadPositioningData(unsigned index)
{
    return loadData(index);
}

bool QZYNffLayoutSubtableList::loadData(unsigned index)
{
    SubTableStruct &s = m_lookup->pSTS[index];
    const int type = m_lookup->LookupType, format = s.SubstFormat;
    QZYNffNode *present = dataNode();
    // The node is kept only if type and format both equal those of the last load. Going from
    // format 1 to format 2 of GSUB type 1 therefore makes a new node, although both rows use the
    // same class.
    if ((type != m_type || format != m_format) && present) {
        delete present;
        present = nullptr;
    }
    // Stored before the row is looked up, so the next call compares with this subtable even when
    // it gets no data node.
    m_type = type;
    m_format = format;
    const Row *row = rowOf(m_gpos, uint16_t(type), uint16_t(format));
    if (!row) {
        // A type outside the table's range is reported as such, and a known type with an unlisted
        // format by its format: GPOS type 9 gives the first message, GPOS type 7 with format 1 the
        // third.
        if (m_gpos && (type == 0 || type > 8))
            QZYNApplication::uWarning(tr("[WARNING] 'GPOS' lookup type %1 not supported.").arg(type), true);
        else if (!m_gpos && (type == 0 || type > 6))
            QZYNApplication::uWarning(tr("[WARNING] 'GSUB' lookup type %1 not supported.").arg(type), true);
        else if (m_gpos)
            QZYNApplication::uWarning(
                tr("[WARNING] 'GPOS' positioning format %1 not supported for lookup type %2.").arg(format).arg(type),
                true);
        else
            QZYNApplication::uWarning(
                tr("[WARNING] 'GSUB' substitution format %1 not supported for lookup type %2.").arg(format).arg(type),
                true);
        delete present;
        // An unsupported subtable still counts as loaded, so its format value stays visible and
        // the list can move on to the next one.
        return true;
    }
    if (!row->create) {
        // If setRowCreator emptied this row after a node was made, that node can still be present
        // with the same type and format.
        delete present;
        return true;
    }
    // Single substitution and single adjustment show both formats with one
    // class: their node takes the whole record.
    void *data = type == 1 ? static_cast<void *>(&s) : s.pSubTable;
    // The creator either rebinds present or deletes it, so the pointer must not be used after this
    // call.
    row->create(present, this, m_dataName, data);
    return true;
}
