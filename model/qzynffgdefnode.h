// 'GDEF' table node: the glyph and mark attachment classes, attachment
// points, ligature carets and mark glyph sets of a flat model, all
// read-only. The table is always written back as read; the full parsed
// structure is made on request for the feature-file export.
#pragma once
#include "qzynfflayoutlists.h"
#include "qzynffotflistof.h"
#include "ttgdef.h"

// Counts and elements of the GDEF lists.
template <> struct QZYNffListShape<GlyphClassDefinitionList>
{
    static unsigned count(const GlyphClassDefinitionList &l) { return l.pGlyphClass ? l.numGIDs : 0; }
    static GlyphClassEntry *at(GlyphClassDefinitionList &l, unsigned i) { return &l.pGlyphClass[i]; }
};
template <> struct QZYNffListShape<GlyphAttachList>
{
    static unsigned count(const GlyphAttachList &l) { return l.attachments ? l.numattachments : 0; }
    static GlyphAttach *at(GlyphAttachList &l, unsigned i) { return &l.attachments[i]; }
};
template <> struct QZYNffListShape<LigCaretList>
{
    static unsigned count(const LigCaretList &l) { return l.ligatures ? l.numligatures : 0; }
    static LigCaret *at(LigCaretList &l, unsigned i) { return &l.ligatures[i]; }
};
template <> struct QZYNffListShape<LigCaretValueList>
{
    static unsigned count(const LigCaretValueList &l) { return l.values ? l.numvalues : 0; }
    static LigCaretValue *at(LigCaretValueList &l, unsigned i) { return &l.values[i]; }
};

class QZYNffGDEFNode : public QZYNffOTFExtTable
{
    Q_OBJECT
public:
    QZYNffGDEFNode(QZYNffNode *parent, int access);
    ~QZYNffGDEFNode() override;

    void updateChildNodes() override;
    void *intern() override { return m_model; }
    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override;
    // The bytes as read: the table is never rebuilt from the model.
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override;
    void releaseIntern() override;

    // The full structure read from the table as it now stands, owned by the
    // node until the next call; null when it cannot be read.
    SfntGdefTable *getSfntGdefTable();
    void clearSfntGdefTable();

private:
    SfntGDEFData *m_model = nullptr;
    SfntGdefTable *m_full = nullptr;
};

class QZYNffGDEFHeader : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    QZYNffGDEFHeader(SfntGDEFData *model, QZYNffNode *parent, int access);
    void updateChildNodes() override;
    void saveChildNodes() override;
    void setIntern(void *model) override;
    void *intern() override { return m_model; }

private:
    SfntGDEFData *m_model;
};

class QZYNffGDEFGlyphClassList : public QZYNffOTFListOf<GlyphClassDefinitionList>
{
    Q_OBJECT
public:
    QZYNffGDEFGlyphClassList(GlyphClassDefinitionList *list, QZYNffNode *parent, const char *name, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
};

class QZYNffGDEFAttachList : public QZYNffOTFListOf<GlyphAttachList>
{
    Q_OBJECT
public:
    QZYNffGDEFAttachList(GlyphAttachList *list, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
};

class QZYNffGDEFLigCaretList : public QZYNffOTFListOf<LigCaretList>
{
    Q_OBJECT
public:
    QZYNffGDEFLigCaretList(LigCaretList *list, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
};

class QZYNffGDEFLigCaretValueList : public QZYNffOTFListOf<LigCaretValueList>
{
    Q_OBJECT
public:
    QZYNffGDEFLigCaretValueList(LigCaretValueList *list, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
};
