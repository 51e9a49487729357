// 'GDEF' table node: the glyph and mark attachment classes, attachment
// points, ligature carets and mark glyph sets of a flat model, all
// read-only. The table is always written back as read; the full parsed
// structure is made on request for the feature-file export.
#pragma once
#include "qzynfflayoutlists.h"
#include "qzynffotftabnode.h"
#include "ttgdef.h"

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

class QZYNffGDEFGlyphClassList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffGDEFGlyphClassList(GlyphClassDefinitionList *list, QZYNffNode *parent, const char *name, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *list) override;
    void *intern() override { return m_list; }

private:
    GlyphClassDefinitionList *m_list = nullptr;
};

class QZYNffGDEFAttachList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffGDEFAttachList(GlyphAttachList *list, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *list) override;
    void *intern() override { return m_list; }

private:
    GlyphAttachList *m_list = nullptr;
};

class QZYNffGDEFLigCaretList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffGDEFLigCaretList(LigCaretList *list, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *list) override;
    void *intern() override { return m_list; }

private:
    LigCaretList *m_list = nullptr;
};

class QZYNffGDEFLigCaretValueList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffGDEFLigCaretValueList(LigCaretValueList *list, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *list) override;
    void *intern() override { return m_list; }

private:
    LigCaretValueList *m_list = nullptr;
};
