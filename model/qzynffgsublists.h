// GSUB substitution data nodes of lookup types 1 to 4: read-only lists over
// flat copies of the subtable (glyph/substitute pairs, the coverage glyphs
// beside the subtable's sequences or alternate sets, ligatures with their
// components). The layout viewer's lookup preview reads the copies of
// types 1, 2 and 4 through their accessors.
#pragma once
#include "qzynfflayoutlists.h"
#include "ttgsublist.h"

class QZYNffGSUBLut1GIDSUBList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    // Bound to the subtable's record (format and data), not the subtable.
    QZYNffGSUBLut1GIDSUBList(SubTableStruct *record, QZYNffNode *parent, int access);
    ~QZYNffGSUBLut1GIDSUBList() override;

    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *record) override;
    void *intern() override { return m_record; }

    GSUBLut1GIDSUBList *gidsublist() const { return m_copy; }
    void createGIDSUBList();
    void deleteGIDSUBList();

private:
    SubTableStruct *m_record = nullptr;
    GSUBLut1GIDSUBList *m_copy = nullptr;
};

// Types 2 and 3: the coverage glyph k beside the subtable's set k, which an
// index list shows. The two differ in the subtable and the set's name.
class QZYNffGSUBCoverageSetList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    ~QZYNffGSUBCoverageSetList() override;

    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void *intern() override { return m_subtable; }

    // The coverage glyphs; never null (count 0 when empty).
    LayoutIndexList *gidlist() { return &m_coverage; }

protected:
    QZYNffGSUBCoverageSetList(QZYNffNode *parent, int access, const char *setName);
    // Expands the coverage beside count sets (none when a part is missing)
    // and resets the list.
    void bind(void *subtable, const CoverageTable *coverage, uint16_t count, bool present);
    // The set of element i as an index list.
    virtual LayoutIndexList *set(unsigned index) const = 0;

    void *m_subtable = nullptr;
    LayoutIndexList m_coverage = {0, nullptr};
    const char *m_setName;
};

class QZYNffGSUBLut2GIDMULList : public QZYNffGSUBCoverageSetList
{
    Q_OBJECT
public:
    QZYNffGSUBLut2GIDMULList(MultipleSubstFormat1SubTable *subtable, QZYNffNode *parent, int access);
    void setIntern(void *subtable) override;

protected:
    LayoutIndexList *set(unsigned index) const override;
};

class QZYNffGSUBLut3GIDALTList : public QZYNffGSUBCoverageSetList
{
    Q_OBJECT
public:
    QZYNffGSUBLut3GIDALTList(AlternateSubstFormat1SubTab *subtable, QZYNffNode *parent, int access);
    void setIntern(void *subtable) override;

protected:
    LayoutIndexList *set(unsigned index) const override;
};

class QZYNffGSUBLut4LigatureList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffGSUBLut4LigatureList(LigatureSubstFormat1SubTab *subtable, QZYNffNode *parent, int access);
    ~QZYNffGSUBLut4LigatureList() override;

    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *subtable) override;
    void *intern() override { return m_subtable; }

    GSUBLut4LigatureList *ligatureList() const { return m_copy; }
    void createLigatureList();
    void deleteLigatureList();

private:
    LigatureSubstFormat1SubTab *m_subtable = nullptr;
    GSUBLut4LigatureList *m_copy = nullptr;
};
