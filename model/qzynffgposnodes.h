// GPOS adjustment and attachment data nodes: single and pair adjustments
// with their value records, anchors, cursive attachment and the mark, base,
// mark-2 and ligature arrays of mark attachment. Each works on a flat copy
// of its subtable; edited placement and advance values and anchor
// coordinates go back into the subtable when the node saves, the rest is
// shown read-only.
#pragma once
#include "qzynfflayoutlists.h"
#include "qzynffotflistof.h"
#include "ttgposlist.h"

// The shape tells the generic list node how to count and address the elements of a flat list. A
// null array counts as 0 whatever the stored number says: numvalues 5 with null values gives 0, so
// a loop up to count() never touches the array.
template <> struct QZYNffListShape<GPOSLut1GIDValueList>
{
    static unsigned count(const GPOSLut1GIDValueList &l) { return l.values ? l.numvalues : 0; }
    // Does no range check; the index must be below count().
    static auto *at(GPOSLut1GIDValueList &l, unsigned i) { return &l.values[i]; }
};
template <> struct QZYNffListShape<GPOSLut2PairList>
{
    static unsigned count(const GPOSLut2PairList &l) { return l.pairs ? l.numpairs : 0; }
    static auto *at(GPOSLut2PairList &l, unsigned i) { return &l.pairs[i]; }
};
template <> struct QZYNffListShape<GPOSAnchorList>
{
    static unsigned count(const GPOSAnchorList &l) { return l.anchors ? l.numanchors : 0; }
    static auto *at(GPOSAnchorList &l, unsigned i) { return &l.anchors[i]; }
};
template <> struct QZYNffListShape<GPOSLigCompList>
{
    static unsigned count(const GPOSLigCompList &l) { return l.comps ? l.numcomps : 0; }
    static auto *at(GPOSLigCompList &l, unsigned i) { return &l.comps[i]; }
};

// ---------------------------------------------------------------- single adjustment

class QZYNffGPOSLut1GIDValueList : public QZYNffOTFListOf<GPOSLut1GIDValueList>
{
    Q_OBJECT
public:
    QZYNffGPOSLut1GIDValueList(GPOSLut1GIDValueList *list, QZYNffNode *parent, int access);

    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    // Takes the element names of the list's value format first.
    void setIntern(void *list) override;
};

// Both formats go through one node: m_record names the source, m_local holds it in the format 2
// layout and m_list is the flat list for display. A new record makes the other two out of date, so
// they have to be renewed with it.
class QZYNffGPOSLut1Struct : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    // Bound to the subtable's record (format and data), not the subtable.
    QZYNffGPOSLut1Struct(SubTableStruct *record, QZYNffNode *parent, int access);
    ~QZYNffGPOSLut1Struct() override;

    void updateChildNodes() override;
    void saveChildNodes() override;
    void updateFormat(const char *path) override;
    void setIntern(void *record) override;
    // Returns the bound record, neither m_local nor the list. The type is lost here and in
    // setIntern, so both sides must agree on SubTableStruct.
    void *intern() override { return m_record; }

    void setLocalSubTab();
    void createGIDValueList();
    void deleteGIDValueList();
    void moveGIDValueList();
    // Null before the first list is created, so callers have to test it. It hands out the node's
    // own list, and a pointer obtained before deleteGIDValueList must not be used after it.
    GPOSLut1GIDValueList *gidValueList() const { return m_list; }

private:
    // Not a copy: saved edits go back through this pointer, so the record must outlive the node's
    // last save.
    SubTableStruct *m_record = nullptr;
    GPOSLut1GIDValueList *m_list = nullptr;
    // The subtable in the format 2 layout (format 1: one shared record).
    SingleAdjustPos2SubTab m_local = {0, nullptr, 0, 0, nullptr};
};

// ---------------------------------------------------------------- pair adjustment

// The pairs of both formats with both value records; the two differ in
// their node name and the names of the pair's glyphs or classes.
class QZYNffGPOSLut2PairList : public QZYNffOTFListOf<GPOSLut2PairList>
{
    Q_OBJECT
public:
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    // Takes the element names of the list's value formats first.
    void setIntern(void *list) override;

protected:
    // Takes no list, since the constructors of the two formats receive it. Being protected, it
    // keeps a pair list from being made without a format that supplies the node name and both
    // labels.
    QZYNffGPOSLut2PairList(QZYNffNode *parent, const char *name, int access, const char *first, const char *second);

private:
    // Held as bare pointers, so the strings must live as long as the node; string literals do.
    const char *m_first;
    const char *m_second;
};

class QZYNffGPOSLut2Fmt1PairList : public QZYNffGPOSLut2PairList
{
    Q_OBJECT
public:
    QZYNffGPOSLut2Fmt1PairList(GPOSLut2PairList *list, QZYNffNode *parent, int access);
};

class QZYNffGPOSLut2Fmt2PairList : public QZYNffGPOSLut2PairList
{
    Q_OBJECT
public:
    QZYNffGPOSLut2Fmt2PairList(GPOSLut2PairList *list, QZYNffNode *parent, int access);
};

class QZYNffGPOSLut2Fmt1Struct : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    QZYNffGPOSLut2Fmt1Struct(PairPositionFormat1Subtable *subtable, QZYNffNode *parent, int access);
    ~QZYNffGPOSLut2Fmt1Struct() override;

    void updateChildNodes() override;
    void saveChildNodes() override;
    void setIntern(void *subtable) override;
    void *intern() override { return m_subtable; }

    void createPairList();
    void deletePairList();
    void movePairList();

private:
    PairPositionFormat1Subtable *m_subtable = nullptr;
    GPOSLut2PairList *m_pairs = nullptr;
};

// In format 2 a pair is made of two classes and its first glyph must also be covered, so the pairs
// alone do not say which glyphs they touch. Coverage and both class lists are therefore held
// beside them.
class QZYNffGPOSLut2Fmt2Struct : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    QZYNffGPOSLut2Fmt2Struct(PairPositionFormat2Subtable *subtable, QZYNffNode *parent, int access);
    ~QZYNffGPOSLut2Fmt2Struct() override;

    void updateChildNodes() override;
    void saveChildNodes() override;
    void setIntern(void *subtable) override;
    void *intern() override { return m_subtable; }

    void createPairList();
    void createClassLists();
    void createCoverageList();
    void deletePairList();
    void deleteClassLists();
    void deleteCoverageList();
    // The pairs are the one copy here with a way back to the subtable; coverage and classes have
    // create and delete steps but no move, in line with their being read-only.
    void movePairList();

private:
    PairPositionFormat2Subtable *m_subtable = nullptr;
    GPOSLut2PairList *m_pairs = nullptr;
    // Embedded rather than allocated, so the addresses of this list and the two class lists stay
    // the same when their contents are rebuilt. Count 0 with a null pointer is the empty state
    // they start in.
    LayoutIndexList m_coverage = {0, nullptr};
    LayoutIndexListList m_class1 = {0, nullptr};
    LayoutIndexListList m_class2 = {0, nullptr};
};

// ---------------------------------------------------------------- anchors

class QZYNffGPOSAnchorStruct : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    QZYNffGPOSAnchorStruct(FullAnchorTable *anchor, QZYNffNode *parent, const char *name, int access);

    void updateChildNodes() override;
    void saveChildNodes() override;
    void setIntern(void *anchor) override;
    void *intern() override { return m_anchor; }

private:
    // Refers to the anchor itself: the node declares no create or delete step for a copy, so the
    // FullAnchorTable must outlive its use here. There is no default value, so the constructor has
    // to set the pointer.
    FullAnchorTable *m_anchor;
};

class QZYNffGPOSAnchorList : public QZYNffOTFListOf<GPOSAnchorList>
{
    Q_OBJECT
public:
    QZYNffGPOSAnchorList(GPOSAnchorList *list, QZYNffNode *parent, const char *name, int access);

    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
};

// Cursive attachment joins the exit anchor of one glyph to the entry anchor of the next, so a
// glyph has up to two anchors to show. The flat records are kept in m_records, apart from the
// subtable that receives saved coordinates.
class QZYNffGPOSLut3List : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffGPOSLut3List(CursivePosFormat1SubTable *subtable, QZYNffNode *parent, int access);
    ~QZYNffGPOSLut3List() override;

    void saveChildNodes() override;
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *subtable) override;
    void *intern() override { return m_subtable; }

    void createCursiveAttachmentList();
    void deleteCursiveAttachmentList();
    void moveCursiveAttachmentList();

private:
    CursivePosFormat1SubTable *m_subtable = nullptr;
    GPOSLut3List *m_records = nullptr;
};

// ---------------------------------------------------------------- mark attachment

class QZYNffGPOSMarkArray : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    // Expects the mark-to-base layout whatever the lookup type; the mark-to-ligature node has to
    // put its marks into that layout before it can use this class.
    QZYNffGPOSMarkArray(MarkBasePosFormat1Subtable *subtable, QZYNffNode *parent, const char *name, int access);
    ~QZYNffGPOSMarkArray() override;

    void saveChildNodes() override;
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *subtable) override;
    void *intern() override { return m_subtable; }

    void createMarkArray();
    void deleteMarkArray();
    void moveMarkArray();

private:
    MarkBasePosFormat1Subtable *m_subtable = nullptr;
    GPOSMarkArrayList *m_marks = nullptr;
};

// Base glyphs and second marks both carry one anchor per mark class, so one node serves both, with
// the node name passed in.
class QZYNffGPOSBaseOrMark2Array : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffGPOSBaseOrMark2Array(MarkBasePosFormat1Subtable *subtable, QZYNffNode *parent, const char *name,
                               int access);
    ~QZYNffGPOSBaseOrMark2Array() override;

    void saveChildNodes() override;
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *subtable) override;
    void *intern() override { return m_subtable; }

    void createBaseOrMark2Array();
    void deleteBaseOrMark2Array();
    void moveBaseOrMark2Array();

private:
    MarkBasePosFormat1Subtable *m_subtable = nullptr;
    GPOSBaseArrayList *m_bases = nullptr;
    const char *m_anchorName;
};

class QZYNffGPOSLigCompList : public QZYNffOTFListOf<GPOSLigCompList>
{
    Q_OBJECT
public:
    QZYNffGPOSLigCompList(GPOSLigCompList *list, QZYNffNode *parent, int access);

    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
};

// A ligature has an anchor per component and mark class, so the nesting goes one level deeper than
// for bases: two components and three mark classes make room for six anchors.
class QZYNffGPOSLigatureArray : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffGPOSLigatureArray(MarkLigPosFormat1Subtable *subtable, QZYNffNode *parent, int access);
    ~QZYNffGPOSLigatureArray() override;

    void saveChildNodes() override;
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *subtable) override;
    void *intern() override { return m_subtable; }

    void createLigatureArray();
    void deleteLigatureArray();
    void moveLigatureArray();

private:
    MarkLigPosFormat1Subtable *m_subtable = nullptr;
    GPOSLigArrayList *m_ligs = nullptr;
};

// Mark-to-base and mark-to-mark: a mark array and a base (or mark-2) array
// over the subtable, under the names of the lookup type.
class QZYNffGPOSMarkBaseStruct : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    // No flat copy is held at this level, hence no destructor or create step: the mark array node
    // and the base array node each keep their own list over the subtable.
    void updateChildNodes() override;
    void saveChildNodes() override;
    void setIntern(void *subtable) override;
    void *intern() override { return m_subtable; }

protected:
    QZYNffGPOSMarkBaseStruct(QZYNffNode *parent, int access, const char *marks, const char *bases);

private:
    MarkBasePosFormat1Subtable *m_subtable = nullptr;
    const char *m_marks;
    const char *m_bases;
};

class QZYNffGPOSLut4Struct : public QZYNffGPOSMarkBaseStruct
{
    Q_OBJECT
public:
    QZYNffGPOSLut4Struct(MarkBasePosFormat1Subtable *subtable, QZYNffNode *parent, int access);
};

class QZYNffGPOSLut6Struct : public QZYNffGPOSMarkBaseStruct
{
    Q_OBJECT
public:
    QZYNffGPOSLut6Struct(MarkBasePosFormat1Subtable *subtable, QZYNffNode *parent, int access);
};

// The two arrays need different subtable types: the ligature array takes the
// MarkLigPosFormat1Subtable, the mark array the mark-to-base layout in m_marks. Binding a new
// subtable must therefore renew m_marks too.
class QZYNffGPOSLut5Struct : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    QZYNffGPOSLut5Struct(MarkLigPosFormat1Subtable *subtable, QZYNffNode *parent, int access);

    void updateChildNodes() override;
    void saveChildNodes() override;
    void setIntern(void *subtable) override;
    void *intern() override { return m_subtable; }

private:
    MarkLigPosFormat1Subtable *m_subtable;
    // The marks in the mark-to-base layout, for the mark array.
    MarkBasePosFormat1Subtable m_marks = {};
};
