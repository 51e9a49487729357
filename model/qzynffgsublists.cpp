/*
 * Presents glyph substitutions of four lookup types as lists whose child nodes show one element at
 * a time. Binding a subtable through setIntern frees the old flat copy, makes a new one, resets
 * the list to the number of usable elements and builds the child nodes. After that loadItem
 * carries an element into the child nodes and unloadItem carries it back into the copy. No step
 * here writes a copy back into the subtable. Multiple and alternate substitutions copy just the
 * coverage glyphs; their sets are viewed in place in the subtable, which must therefore stay alive
 * while it is bound.
 */
#include "qzynffgsublists.h"

#include "qzynapplication.h"
#include "qzynffvalue.h"

using namespace QZYNffLayout;

namespace {

// The index list child name, kept when it is one, else made unbound.
QZYNffLayoutIndexList *indexChild(QZYNffNode *list, const char *name)
{
    return QZYNffLayout::keepOrMake<QZYNffLayoutIndexList>(
        list, name, static_cast<LayoutIndexList *>(nullptr),
        [&] { return new QZYNffLayoutIndexList(nullptr, list, name, 0); });
}

} // namespace

// ---------------------------------------------------------------- single

QZYNffGSUBLut1GIDSUBList::QZYNffGSUBLut1GIDSUBList(SubTableStruct *record, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "Substitution", access)
{
    // These names must match the ones used in buildChildNodes, loadItem and unloadItem, which look
    // the children up by name.
    m_childNames = {QZYNffPath("GID"), QZYNffPath("SUB")};
    setIntern(record);
}

QZYNffGSUBLut1GIDSUBList::~QZYNffGSUBLut1GIDSUBList()
{
    deleteGIDSUBList();
}

void QZYNffGSUBLut1GIDSUBList::deleteGIDSUBList()
{
    // Runs before each rebuild as well as on destruction, so it also meets the null m_copy of a
    // node that has not been bound yet.
    GSUBLut1GIDSUBListFree(&m_copy);
}

void QZYNffGSUBLut1GIDSUBList::createGIDSUBList()
{
    // The old copy goes before the null test, so binding to null does not leave the previous
    // subtable's pairs on show.
    deleteGIDSUBList();
    if (!m_record)
        return;
    // A nonzero status means failure. Whatever the allocation left is released before the message,
    // and setIntern then carries on with what m_copy holds.
    if (int16_t st = GSUBLut1GIDSUBListAlloc(m_record, &m_copy)) {
        GSUBLut1GIDSUBListFree(&m_copy);
        allocFailed(tr("[ERROR] The single substitutions cannot be listed, error code %1 %2."), st);
    }
}

void QZYNffGSUBLut1GIDSUBList::setIntern(void *record)
{
    // The order matters: the copy is made from m_record, and the element count is read from the
    // copy. Without a copy or its array the list has 0 elements, but the child nodes are still
    // built.
    m_record = static_cast<SubTableStruct *>(record);
    createGIDSUBList();
    reset(m_copy && m_copy->subs ? m_copy->numsubs : 0);
    buildChildNodes();
}

void QZYNffGSUBLut1GIDSUBList::buildChildNodes()
{
    makeValue(this, "GID");
    makeValue(this, "SUB");
}

bool QZYNffGSUBLut1GIDSUBList::loadItem(unsigned index)
{
    if (!m_copy || !m_copy->subs || index >= m_copy->numsubs)
        return false;
    val(this, "GID")->setINumber(m_copy->subs[index].gid);
    val(this, "SUB")->setINumber(m_copy->subs[index].sub);
    return true;
}

void QZYNffGSUBLut1GIDSUBList::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_copy || !m_copy->subs || i >= m_copy->numsubs)
        return;
    // The cast keeps the low 16 bits, the width of a glyph id: 65541 would be stored as 5.
    m_copy->subs[i].gid = uint16_t(val(this, "GID")->inumber());
    m_copy->subs[i].sub = uint16_t(val(this, "SUB")->inumber());
}

// ---------------------------------------------------------------- multiple and alternate

QZYNffGSUBCoverageSetList::QZYNffGSUBCoverageSetList(QZYNffNode *parent, int access, const char *setName)
    : QZYNffOTFTabList(parent, "Substitution", access), m_setName(setName)
{
    m_childNames = {QZYNffPath("GID"), QZYNffPath(setName)};
}

QZYNffGSUBCoverageSetList::~QZYNffGSUBCoverageSetList()
{
    // Frees the expanded coverage alone; the sets belong to the subtable.
    LayoutIndexListFree(&m_coverage);
}

void QZYNffGSUBCoverageSetList::bind(void *subtable, const CoverageTable *coverage, uint16_t count, bool present)
{
    // The list is as long as the shorter of sets and coverage glyphs, as element k needs both.
    // Five sets with three glyphs give a warning and three elements; three sets with five glyphs
    // give three elements without one. A missing part or a failed expansion gives 0.
    m_subtable = subtable;
    LayoutIndexListFree(&m_coverage);
    unsigned n = 0;
    if (present) {
        if (int16_t st = CoverageIndexListAlloc(coverage, &m_coverage)) {
            LayoutIndexListFree(&m_coverage);
            allocFailed(tr("[ERROR] The coverage glyphs cannot be listed, error code %1 %2."), st);
        } else {
            n = count;
            const unsigned glyphs = m_coverage.pIndex ? m_coverage.count : 0;
            if (glyphs < n) {
                QZYNApplication::uWarning(
                    tr("[WARNING] Node %1 : coverage table too short (only %2 of %3 required GIDs).")
                        .arg(QString::fromLatin1(*nodepath()))
                        .arg(glyphs)
                        .arg(count),
                    true);
                n = glyphs;
            }
        }
    }
    reset(n);
    buildChildNodes();
}

void QZYNffGSUBCoverageSetList::buildChildNodes()
{
    makeValue(this, "GID");
    indexChild(this, m_setName);
}

bool QZYNffGSUBCoverageSetList::loadItem(unsigned index)
{
    if (index >= count() || !m_coverage.pIndex || index >= m_coverage.count)
        return false;
    val(this, "GID")->setINumber(m_coverage.pIndex[index]);
    // The one child node is bound anew for each element, here to the set inside the subtable
    // rather than to a copy.
    getChildNode<QZYNffLayoutIndexList>(m_setName)->setIntern(set(index));
    return true;
}

void QZYNffGSUBCoverageSetList::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_coverage.pIndex || i >= m_coverage.count)
        return;
    // Changes the expanded coverage list, not the CoverageTable it came from.
    m_coverage.pIndex[i] = uint16_t(val(this, "GID")->inumber());
    saveBuilt(this, m_setName);
}

// A sequence and an alternate set have the layout of an index list: a
// 16-bit count and a pointer to the glyph ids.
static_assert(sizeof(SequenceTable) == sizeof(LayoutIndexList) &&
                  offsetof(SequenceTable, Substitute) == offsetof(LayoutIndexList, pIndex),
              "a sequence is an index list");
// The casts in the two set() methods rest on these checks: equal size keeps element k of the array
// at the same address, and equal pointer offset finds the glyph ids. A change to either struct
// stops the build here instead of misreading memory.
static_assert(sizeof(AlternateSetTable) == sizeof(LayoutIndexList) &&
                  offsetof(AlternateSetTable, Alternate) == offsetof(LayoutIndexList, pIndex),
              "an alternate set is an index list");

QZYNffGSUBLut2GIDMULList::QZYNffGSUBLut2GIDMULList(MultipleSubstFormat1SubTable *subtable, QZYNffNode *parent,
                                                   int access)
    : QZYNffGSUBCoverageSetList(parent, access, "Sequence")
{
    setIntern(subtable);
}

void QZYNffGSUBLut2GIDMULList::setIntern(void *subtable)
{
    // CoverTab is embedded in this subtable, so the sequence array is the one pointer to test. Its
    // address is taken after p is known to be non-null.
    MultipleSubstFormat1SubTable *p = static_cast<MultipleSubstFormat1SubTable *>(subtable);
    const bool present = p && p->pSequenceTable;
    bind(p, present ? &p->CoverTab : nullptr, present ? p->SequenceCount : 0, present);
}

LayoutIndexList *QZYNffGSUBLut2GIDMULList::set(unsigned index) const
{
    // No range check: loadItem has already compared the index with the count and the coverage.
    return reinterpret_cast<LayoutIndexList *>(&static_cast<MultipleSubstFormat1SubTable *>(m_subtable)->pSequenceTable[index]);
}

QZYNffGSUBLut3GIDALTList::QZYNffGSUBLut3GIDALTList(AlternateSubstFormat1SubTab *subtable, QZYNffNode *parent,
                                                   int access)
    : QZYNffGSUBCoverageSetList(parent, access, "Alternate")
{
    setIntern(subtable);
}

void QZYNffGSUBLut3GIDALTList::setIntern(void *subtable)
{
    AlternateSubstFormat1SubTab *p = static_cast<AlternateSubstFormat1SubTab *>(subtable);
    // Unlike the sequence subtable, this one refers to its coverage by pointer, so a null coverage
    // also counts as absent and gives an empty list.
    const bool present = p && p->AlternateSet && p->CoverageTab;
    bind(p, present ? p->CoverageTab : nullptr, present ? p->AlternateSetCount : 0, present);
}

LayoutIndexList *QZYNffGSUBLut3GIDALTList::set(unsigned index) const
{
    return reinterpret_cast<LayoutIndexList *>(&static_cast<AlternateSubstFormat1SubTab *>(m_subtable)->AlternateSet[index]);
}

// ---------------------------------------------------------------- ligature

QZYNffGSUBLut4LigatureList::QZYNffGSUBLut4LigatureList(LigatureSubstFormat1SubTab *subtable, QZYNffNode *parent,
                                                       int access)
    : QZYNffOTFTabList(parent, "Substitution", access)
{
    m_childNames = {QZYNffPath("LigGlyph"), QZYNffPath("Component")};
    setIntern(subtable);
}

QZYNffGSUBLut4LigatureList::~QZYNffGSUBLut4LigatureList()
{
    deleteLigatureList();
}

void QZYNffGSUBLut4LigatureList::deleteLigatureList()
{
    GSUBLut4LigatureListFree(&m_copy);
}

void QZYNffGSUBLut4LigatureList::createLigatureList()
{
    deleteLigatureList();
    if (!m_subtable)
        return;
    if (int16_t st = GSUBLut4LigatureListAlloc(m_subtable, &m_copy)) {
        GSUBLut4LigatureListFree(&m_copy);
        allocFailed(tr("[ERROR] The ligature substitutions cannot be listed, error code %1 %2."), st);
    }
}

void QZYNffGSUBLut4LigatureList::setIntern(void *subtable)
{
    m_subtable = static_cast<LigatureSubstFormat1SubTab *>(subtable);
    createLigatureList();
    // Read from the fresh copy, so this must follow createLigatureList; a null subtable or
    // ligature array gives 0.
    reset(m_copy && m_copy->ligs ? m_copy->numligs : 0);
    buildChildNodes();
}

void QZYNffGSUBLut4LigatureList::buildChildNodes()
{
    makeValue(this, "LigGlyph");
    indexChild(this, "Component");
}

bool QZYNffGSUBLut4LigatureList::loadItem(unsigned index)
{
    if (!m_copy || !m_copy->ligs || index >= m_copy->numligs)
        return false;
    val(this, "LigGlyph")->setINumber(m_copy->ligs[index].gid);
    // Binds to the components inside m_copy, so they are valid just until the copy is freed by the
    // next setIntern or the destructor.
    getChildNode<QZYNffLayoutIndexList>("Component")->setIntern(&m_copy->ligs[index].components);
    return true;
}

void QZYNffGSUBLut4LigatureList::unloadItem()
{
    const unsigned i = loadedIndex();
    if (!m_copy || !m_copy->ligs || i >= m_copy->numligs)
        return;
    m_copy->ligs[i].gid = uint16_t(val(this, "LigGlyph")->inumber());
    saveBuilt(this, "Component");
}
