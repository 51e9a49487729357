/*
 * Shows contextual and chained contextual lookups of GSUB and GPOS as trees of rules, index lists
 * and lookup records. Class-based subtables share one node class that reaches their differing
 * layouts through a table of functions; coverage-based chained subtables share another that picks
 * a union member. In both, setIntern frees and remakes flat copies and then invalidates the child
 * nodes, and updateChildNodes binds children to the members of those copies. Rule lists instead
 * keep one rule node and bind it to each element as it is loaded. Saving passes down the tree by
 * child name, and no step here writes the copies back to the subtable.
 */
#include "qzynfflayoutcontext.h"

#include "qzynapplication.h"
#include "qzynffotf.h"
#include "qzynffvalue.h"

using namespace QZYNffLayout;

namespace {

// The element child of a rule list: its rule node, kept when of class R.
template <class R> void keepRule(QZYNffNode *list, const char *name)
{
    // A child of class R is kept with its state. One of another class is deleted first; with no
    // child at all the cast gives null and the delete does nothing.
    QZYNffNode *c = list->getChildNode(name);
    if (qobject_cast<R *>(c))
        return;
    delete c;
    // The node takes its name from R's own constructor, so the name passed in must equal it.
    // Otherwise the lookup above would miss the node and each call would add another. It starts
    // with a null rule, which loadItem replaces.
    new R(nullptr, list, 0);
}

} // namespace

// ---------------------------------------------------------------- lookup records

QZYNffLayoutContextLookupList::QZYNffLayoutContextLookupList(LayoutContextLookupList *list, QZYNffNode *parent,
                                                             const char *name, int access)
    : QZYNffOTFListOf(parent, name, access)
{
    m_childNames = {QZYNffPath("SequenceIndex"), QZYNffPath("LookupListIndex")};
    setIntern(list);
}

void QZYNffLayoutContextLookupList::buildChildNodes()
{
    // Children that already exist are left alone, so calling this again adds no duplicates.
    for (const char *n : {"SequenceIndex", "LookupListIndex"})
        if (!getChildNode(n))
            new QZYNffValue(this, 10, 0, false, n, 1);
}

bool QZYNffLayoutContextLookupList::loadItem(unsigned index)
{
    const LayoutContextLookup *l = item(index);
    if (!l)
        return false;
    // SequenceIndex counts glyphs of the input sequence from 0, LookupListIndex picks the lookup
    // to apply there: the record 1, 7 applies lookup 7 at the second input glyph.
    val(this, "SequenceIndex")->setINumber(l->SequenceIndex);
    val(this, "LookupListIndex")->setINumber(l->LookupListIndex);
    return true;
}

void QZYNffLayoutContextLookupList::unloadItem()
{
    LayoutContextLookup *l = loadedItem();
    if (!l)
        return;
    // Values are cut to 16 bits, so 65537 would be stored as 1.
    l->SequenceIndex = uint16_t(val(this, "SequenceIndex")->inumber());
    l->LookupListIndex = uint16_t(val(this, "LookupListIndex")->inumber());
}

// ---------------------------------------------------------------- rules

QZYNffLayoutContextRule::QZYNffLayoutContextRule(LayoutContextRule *rule, QZYNffNode *parent, int access)
    : QZYNffOTFTabStruct(parent, "ContextRule", access), m_rule(rule)
{
    invalidateChildNodes();
}

void QZYNffLayoutContextRule::setIntern(void *rule)
{
    m_rule = static_cast<LayoutContextRule *>(rule);
    // The children still refer to members of the previous rule, so they have to be invalidated
    // whenever m_rule changes.
    invalidateChildNodes();
}

void QZYNffLayoutContextRule::updateChildNodes()
{
    prepareUpdate();
    if (m_rule) {
        // Children are bound to members inside the rule, not to copies, so the rule must outlive
        // that binding. With a null rule no child is asked for between prepareUpdate and
        // finishUpdate.
        keepNamedChild<QZYNffLayoutIndexList>("Input", &m_rule->Input);
        keepNamedChild<QZYNffLayoutContextLookupList>("Lookup", &m_rule->Lookup);
    }
    finishUpdate();
}

void QZYNffLayoutContextRule::saveChildNodes()
{
    if (!m_rule)
        return;
    saveBuilt(this, "Input");
    saveBuilt(this, "Lookup");
}

QZYNffLayoutChainContextRule::QZYNffLayoutChainContextRule(LayoutChainContextRule *rule, QZYNffNode *parent,
                                                           int access)
    : QZYNffOTFTabStruct(parent, "ChainContextRule", access), m_rule(rule)
{
    invalidateChildNodes();
}

void QZYNffLayoutChainContextRule::setIntern(void *rule)
{
    m_rule = static_cast<LayoutChainContextRule *>(rule);
    invalidateChildNodes();
}

void QZYNffLayoutChainContextRule::updateChildNodes()
{
    prepareUpdate();
    if (m_rule) {
        keepNamedChild<QZYNffLayoutIndexList>("Backtrack", &m_rule->Backtrack);
        keepNamedChild<QZYNffLayoutIndexList>("Input", &m_rule->Input);
        keepNamedChild<QZYNffLayoutIndexList>("Lookahead", &m_rule->Lookahead);
        keepNamedChild<QZYNffLayoutContextLookupList>("Lookup", &m_rule->Lookup);
    }
    finishUpdate();
}

void QZYNffLayoutChainContextRule::saveChildNodes()
{
    if (!m_rule)
        return;
    // These names must match the ones in updateChildNodes; a child added there needs its name here
    // to be saved.
    for (const char *n : {"Backtrack", "Input", "Lookahead", "Lookup"})
        saveBuilt(this, n);
}

// ---------------------------------------------------------------- rule lists

QZYNffLayoutContextRuleList::QZYNffLayoutContextRuleList(LayoutContextRuleList *list, QZYNffNode *parent,
                                                         const char *name, int access)
    : QZYNffOTFListOf(parent, name, access)
{
    m_childNames = {QZYNffPath("ContextRule")};
    setIntern(list);
}

void QZYNffLayoutContextRuleList::buildChildNodes()
{
    keepRule<QZYNffLayoutContextRule>(this, "ContextRule");
}

bool QZYNffLayoutContextRuleList::loadItem(unsigned index)
{
    auto *rule = item(index);
    if (!rule)
        return false;
    // One rule node serves the whole list; binding it to the next rule also invalidates its own
    // children.
    getChildNode<QZYNffLayoutContextRule>("ContextRule")->setIntern(rule);
    return true;
}

void QZYNffLayoutContextRuleList::unloadItem()
{
    // Needs no index, as the rule node still points at the rule that loadItem gave it and its
    // children work on that rule's members.
    saveBuilt(this, "ContextRule");
}

QZYNffLayoutChainContextRuleList::QZYNffLayoutChainContextRuleList(LayoutChainContextRuleList *list,
                                                                   QZYNffNode *parent, const char *name, int access)
    : QZYNffOTFListOf(parent, name, access)
{
    m_childNames = {QZYNffPath("ChainContextRule")};
    setIntern(list);
}

void QZYNffLayoutChainContextRuleList::buildChildNodes()
{
    keepRule<QZYNffLayoutChainContextRule>(this, "ChainContextRule");
}

bool QZYNffLayoutChainContextRuleList::loadItem(unsigned index)
{
    auto *rule = item(index);
    if (!rule)
        return false;
    getChildNode<QZYNffLayoutChainContextRule>("ChainContextRule")->setIntern(rule);
    return true;
}

void QZYNffLayoutChainContextRuleList::unloadItem()
{
    saveBuilt(this, "ChainContextRule");
}

// ---------------------------------------------------------------- class-based subtables

namespace {

// The order is shared: 0 backtrack, 1 input, 2 lookahead also index m_classes and the tables in
// chainClassDefinitionOf. Unchained subtables use index 1 alone.
const char *const classDefNames[3] = {"BacktrackClassDef", "InputClassDef", "LookaheadClassDef"};

} // namespace

// Stores the access functions but binds nothing; each derived constructor calls setIntern once
// this part is complete.
QZYNffLayoutClassContextStruct::QZYNffLayoutClassContextStruct(QZYNffNode *parent, const char *name, int access,
                                                               const Access &read)
    : QZYNffOTFTabStruct(parent, name, access), m_read(read)
{
}

QZYNffLayoutClassContextStruct::~QZYNffLayoutClassContextStruct()
{
    deleteRuleList();
    deleteClassLists();
    deleteCoverageList();
}

void QZYNffLayoutClassContextStruct::setIntern(void *subtable)
{
    m_subtable = subtable;
    // Each copy on its own: a failed one leaves the others standing.
    createCoverageList();
    createClassLists();
    createRuleList();
    // Comes last so that the children are renewed against the fresh copies.
    invalidateChildNodes();
}

void QZYNffLayoutClassContextStruct::deleteCoverageList()
{
    LayoutIndexListFree(&m_coverage);
}

void QZYNffLayoutClassContextStruct::createCoverageList()
{
    // Freed before the null test, so that unbinding with a null subtable also drops the old
    // glyphs. The class and rule lists follow the same pattern.
    deleteCoverageList();
    if (!m_subtable)
        return;
    if (int16_t st = CoverageIndexListAlloc(m_read.coverage(m_subtable), &m_coverage)) {
        LayoutIndexListFree(&m_coverage);
        allocFailed(tr("[ERROR] The coverage glyphs cannot be listed, error code %1 %2."), st, true);
    }
}

void QZYNffLayoutClassContextStruct::deleteClassLists()
{
    for (LayoutIndexListList &l : m_classes)
        LayoutIndexListListFree(&l);
}

void QZYNffLayoutClassContextStruct::createClassLists()
{
    deleteClassLists();
    if (!m_subtable)
        return;
    const int glyphs = QZYNffOTF::findNumberOfGlyphs(this, nullptr, 0);
    // A count that does not fit 16 bits becomes 0 instead of wrapping: 70000 gives 0, not 4464,
    // and a negative result gives 0 as well.
    const uint16_t numglyphs = uint16_t(glyphs > 0 && glyphs <= 0xFFFF ? glyphs : 0);
    // Visits 0, 1 and 2 for a chained subtable and just 1 for an unchained one, whose single class
    // definition is handled as the input one.
    for (int which = m_read.chained ? 0 : 1; which < (m_read.chained ? 3 : 2); ++which) {
        const void *table = nullptr;
        uint16_t format = 0;
        m_read.classDefinition(m_subtable, which, &table, &format);
        if (int16_t st = GlyphClassDefinitionLayoutIndexListListAlloc(table, format, numglyphs, &m_classes[which])) {
            // The first failure ends the loop. Since all lists were freed beforehand, a failure at
            // index 1 of a chained subtable keeps the backtrack classes and leaves input and
            // lookahead without entries.
            LayoutIndexListListFree(&m_classes[which]);
            allocFailed(tr("[ERROR] The glyph classes cannot be listed, error code %1 %2."),
                        st, false);
            return;
        }
    }
}

void QZYNffLayoutClassContextStruct::deleteRuleList()
{
    // An access table fills one of the two rule lists, but both are freed, so callers need not
    // know which one is in use.
    LayoutContextRuleListFree(&m_rules);
    LayoutChainContextRuleListFree(&m_chainRules);
}

void QZYNffLayoutClassContextStruct::createRuleList()
{
    deleteRuleList();
    if (!m_subtable)
        return;
    // Both targets are passed because the function type is common to all four subtable kinds; the
    // adapter behind it fills the one that fits and ignores the other.
    if (int16_t st = m_read.flatten(m_subtable, &m_rules, &m_chainRules)) {
        deleteRuleList();
        allocFailed(flattenFailed(), st, false);
    }
}

void QZYNffLayoutClassContextStruct::updateChildNodes()
{
    prepareUpdate();
    if (m_subtable) {
        // The copies are members of this node, so their addresses survive a rebuild while their
        // contents change. That is why setIntern has to invalidate the children even though the
        // pointers stay equal.
        keepNamedChild<QZYNffLayoutIndexList>("Coverage", &m_coverage);
        for (int which = 0; which < 3; ++which)
            if (m_read.chained || which == 1)
                keepNamedChild<QZYNffLayoutIndexListList>(classDefNames[which], &m_classes[which]);
        // Both cases use the same child name, so saveChildNodes needs no case for the rules. The
        // choice must agree with the list that flatten fills, or the node would show the empty
        // one.
        if (m_read.chained)
            keepNamedChild<QZYNffLayoutChainContextRuleList>("ClassRules", &m_chainRules);
        else
            keepNamedChild<QZYNffLayoutContextRuleList>("ClassRules", &m_rules);
    }
    finishUpdate();
}

void QZYNffLayoutClassContextStruct::saveChildNodes()
{
    if (!m_subtable)
        return;
    saveBuilt(this, "Coverage");
    for (int which = 0; which < 3; ++which)
        if (m_read.chained || which == 1)
            saveBuilt(this, classDefNames[which]);
    saveBuilt(this, "ClassRules");
}

namespace {

// The adapters below turn the untyped subtable pointer back into T without a check. They are right
// only if the node was built with the access table for that very type.
template <class T> const CoverageTable *coverageOf(const void *p)
{
    return static_cast<const T *>(p)->pCoverageTable;
}

// The one class definition of an unchained subtable.
template <class T> void classDefinitionOf(const void *p, int, const void **table, uint16_t *format)
{
    *table = static_cast<const T *>(p)->pClassDefTab;
    *format = static_cast<const T *>(p)->ClassDefTabFormat;
}

// The three class definitions of a chained subtable.
template <class T> void chainClassDefinitionOf(const void *subtable, int which, const void **table, uint16_t *format)
{
    const T *p = static_cast<const T *>(subtable);
    // Tables and formats are listed in the order of classDefNames; changing one of the three
    // without the others would show classes under the wrong name. The index must be 0 to 2.
    const void *const tables[3] = {p->BacktrackClassDef, p->InputClassDef, p->LookaheadClassDef};
    const uint16_t formats[3] = {p->FormatOfBacktrackClassDef, p->FormatOfInputClassDef, p->FormatOfLookaheadClassDef};
    *table = tables[which];
    *format = formats[which];
}

// Flatten is a template argument, so each use becomes a plain function with the signature that
// Access expects. Its status is passed on unchanged, and nonzero reaches createRuleList as a
// failure.
template <class T, int16_t (*Flatten)(const T *, LayoutContextRuleList *)>
int16_t flattenOf(const void *p, LayoutContextRuleList *rules, LayoutChainContextRuleList *)
{
    return Flatten(static_cast<const T *>(p), rules);
}

// Counterpart for chained rules: here the unchained target is the one left untouched.
template <class T, int16_t (*Flatten)(const T *, LayoutChainContextRuleList *)>
int16_t chainFlattenOf(const void *p, LayoutContextRuleList *, LayoutChainContextRuleList *chains)
{
    return Flatten(static_cast<const T *>(p), chains);
}

// The flag and the three functions have to agree. False limits the class loop to the input
// definition and shows m_rules, which flattenOf fills.
const QZYNffLayoutClassContextStruct::Access gsub5 = {
    false, coverageOf<ContextSubstFormat2Subtable>, classDefinitionOf<ContextSubstFormat2Subtable>,
    flattenOf<ContextSubstFormat2Subtable, GSUBLut5Fmt2ContextRuleListAlloc>};
const QZYNffLayoutClassContextStruct::Access gpos7 = {
    false, coverageOf<ContextPosFormat2Subtable>, classDefinitionOf<ContextPosFormat2Subtable>,
    flattenOf<ContextPosFormat2Subtable, GPOSLut7Fmt2ContextRuleListAlloc>};
// True selects all three class definitions and m_chainRules, so the chained adapters are needed
// here.
const QZYNffLayoutClassContextStruct::Access gsub6 = {
    true, coverageOf<ChainContextSubstFormat2SubTab>, chainClassDefinitionOf<ChainContextSubstFormat2SubTab>,
    chainFlattenOf<ChainContextSubstFormat2SubTab, GSUBLut6Fmt2ChainContextRuleListAlloc>};
const QZYNffLayoutClassContextStruct::Access gpos8 = {
    true, coverageOf<ContextChainedPosFormat2Subtable>, chainClassDefinitionOf<ContextChainedPosFormat2Subtable>,
    chainFlattenOf<ContextChainedPosFormat2Subtable, GPOSLut8Fmt2ChainContextRuleListAlloc>};

} // namespace

// The typed parameter together with gsub5 is what makes the casts in the adapters valid; the same
// pairing of type and table holds for the three constructors below.
QZYNffGSUBLut5Fmt2Struct::QZYNffGSUBLut5Fmt2Struct(ContextSubstFormat2Subtable *subtable, QZYNffNode *parent,
                                                   int access)
    : QZYNffLayoutClassContextStruct(parent, "Substitution", access, gsub5)
{
    setIntern(subtable);
}

QZYNffGPOSLut7Fmt2Struct::QZYNffGPOSLut7Fmt2Struct(ContextPosFormat2Subtable *subtable, QZYNffNode *parent,
                                                   int access)
    : QZYNffLayoutClassContextStruct(parent, "Positioning", access, gpos7)
{
    setIntern(subtable);
}

QZYNffGSUBLut6Fmt2Struct::QZYNffGSUBLut6Fmt2Struct(ChainContextSubstFormat2SubTab *subtable, QZYNffNode *parent,
                                                   int access)
    : QZYNffLayoutClassContextStruct(parent, "Substitution", access, gsub6)
{
    setIntern(subtable);
}

QZYNffGPOSLut8Fmt2Struct::QZYNffGPOSLut8Fmt2Struct(ContextChainedPosFormat2Subtable *subtable, QZYNffNode *parent,
                                                   int access)
    : QZYNffLayoutClassContextStruct(parent, "Positioning", access, gpos8)
{
    setIntern(subtable);
}

// ---------------------------------------------------------------- coverage-based chained subtables

QZYNffLayoutChainContextFmt3Struct::QZYNffLayoutChainContextFmt3Struct(GPOSGSUBLut86Fmt3Union *subtable,
                                                                       QZYNffNode *parent, const char *name,
                                                                       int access)
    : QZYNffOTFTabStruct(parent, name, access), m_gsub(name && std::strcmp(name, "Substitution") == 0)
{
    // By now m_gsub has been derived from the node name, and createChainContext needs it:
    // "Substitution" selects the GSUB member of the union, another name or null the GPOS member.
    // Renaming the node would thus change how the subtable is read.
    setIntern(subtable);
}

QZYNffLayoutChainContextFmt3Struct::~QZYNffLayoutChainContextFmt3Struct()
{
    deleteChainContext();
}

void QZYNffLayoutChainContextFmt3Struct::setIntern(void *subtable)
{
    m_subtable = subtable;
    // Must run before the children are invalidated, as they are bound to the members of m_copy.
    createChainContext();
    invalidateChildNodes();
}

void QZYNffLayoutChainContextFmt3Struct::deleteChainContext()
{
    LayoutCoverageChainContextRuleFree(&m_copy);
}

void QZYNffLayoutChainContextFmt3Struct::createChainContext()
{
    deleteChainContext();
    if (!m_subtable)
        return;
    // The members of a union share one address, so a pointer to either subtable kind can be passed
    // in this form. The pointer does not tell which kind it is; m_gsub does.
    GPOSGSUBLut86Fmt3Union *u = static_cast<GPOSGSUBLut86Fmt3Union *>(m_subtable);
    if (m_gsub) {
        if (int16_t st = GSUBLut6Fmt3ChainContextAlloc(&u->gsub, &m_copy)) {
            // Drops a partly built copy. m_subtable stays set, so updateChildNodes still asks for
            // all four children.
            deleteChainContext();
            allocFailed(tr("[ERROR] The coverages of the chaining substitution cannot be listed, error code %1 %2."),
                        st, true);
        }
    } else if (int16_t st = GPOSLut8Fmt3ChainContextAlloc(&u->gpos, &m_copy)) {
        deleteChainContext();
        allocFailed(tr("[ERROR] The coverages of the chaining positioning cannot be listed, error code %1 %2."), st,
                    true);
    }
}

void QZYNffLayoutChainContextFmt3Struct::updateChildNodes()
{
    prepareUpdate();
    if (m_subtable) {
        // Each position of the context has a coverage of its own, so these are lists of glyph
        // lists, where the rule nodes above have one index list: an input of three positions gives
        // three lists.
        keepNamedChild<QZYNffLayoutIndexListList>("Backtrack", &m_copy.Backtrack);
        keepNamedChild<QZYNffLayoutIndexListList>("Input", &m_copy.Input);
        keepNamedChild<QZYNffLayoutIndexListList>("Lookahead", &m_copy.Lookahead);
        keepNamedChild<QZYNffLayoutContextLookupList>("Lookup", &m_copy.Lookup);
    }
    finishUpdate();
}

void QZYNffLayoutChainContextFmt3Struct::saveChildNodes()
{
    if (!m_subtable)
        return;
    for (const char *n : {"Backtrack", "Input", "Lookahead", "Lookup"})
        saveBuilt(this, n);
}

// The fixed name does more than label the node: it makes the base class read the union as a GSUB
// subtable, matching the pointer type taken here.
QZYNffGSUBLut6Fmt3Struct::QZYNffGSUBLut6Fmt3Struct(ChainContextSubstFormat3SubTab *subtable, QZYNffNode *parent,
                                                   int access)
    : QZYNffLayoutChainContextFmt3Struct(reinterpret_cast<GPOSGSUBLut86Fmt3Union *>(subtable), parent,
                                         "Substitution", access)
{
}
