// The TrueType glyph views: the 'glyf' glyph list with one element per glyph
// of the glyph store and, below each element, the parsed glyph (contours,
// points, components, instructions) as read-only records; and the 'loca'
// node, which borrows the glyph store and lists each glyph's offset and
// length as the store would write it now.
#pragma once
#include <cstddef>

#include "qzynffotftabnode.h"
#include "ttglyf.h"

class QZYNffValue;
struct UGL;

// A read-only list over an array of fixed records of a parsed glyph, its
// element values given by a field table.
class QZYNffGlyfRecordList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    struct Field
    {
        const char *name;
        int type; // value type of the node model
        bool hex;
        size_t offset;
        unsigned size; // 1 or 2 bytes
        bool isSigned;
    };

    QZYNffGlyfRecordList(void *pointer, const Field *fields, int fieldCount, size_t recordSize, QZYNffNode *parent,
                         const char *name, int access);

    void setIntern(void *pointer) override;
    void *intern() override { return m_pointer; }
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;

protected:
    // The records and their count in the structure held (null and 0 without).
    virtual const void *records(unsigned *count) const = 0;

    void *m_pointer = nullptr;

private:
    const Field *m_fields;
    int m_fieldCount;
    size_t m_recordSize;
};

class QZYNffGlyfContourList : public QZYNffGlyfRecordList
{
    Q_OBJECT
public:
    QZYNffGlyfContourList(SfntGlyphContourList *contours, QZYNffNode *parent, int access);

protected:
    const void *records(unsigned *count) const override;
};

class QZYNffGlyfPointList : public QZYNffGlyfRecordList
{
    Q_OBJECT
public:
    QZYNffGlyfPointList(SfntGlyphPointList *points, QZYNffNode *parent, int access);

protected:
    const void *records(unsigned *count) const override;
};

class QZYNffGlyfCompositeList : public QZYNffGlyfRecordList
{
    Q_OBJECT
public:
    QZYNffGlyfCompositeList(SfntCompGlyph *glyph, QZYNffNode *parent, int access);

protected:
    const void *records(unsigned *count) const override;
};

// "glyphData" of a simple glyph: the three counts and the lists of contours,
// points and instructions.
class QZYNffGlyfSimpleStruct : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    QZYNffGlyfSimpleStruct(SfntSimpleGlyph *glyph, QZYNffNode *parent, const char *name, int access);

    void setIntern(void *glyph) override;
    void *intern() override { return m_glyph; }
    void updateChildNodes() override;

private:
    SfntSimpleGlyph *m_glyph;
};

// "glyphData" of a composite glyph: its counts and the lists of components
// and instructions.
class QZYNffGlyfCompositeStruct : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    QZYNffGlyfCompositeStruct(SfntCompGlyph *glyph, QZYNffNode *parent, const char *name, int access);

    void setIntern(void *glyph) override;
    void *intern() override { return m_glyph; }
    void updateChildNodes() override;

private:
    SfntCompGlyph *m_glyph;
};

// "glyf/List": one element per glyph entry of the store, the glyph as the
// store would write it now; whole glyphs are removed, copied and pasted
// through the glyph data node.
class QZYNffUGLGlyfList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffUGLGlyfList(UGL *store, QZYNffNode *parent, int access);
    ~QZYNffUGLGlyfList() override;

    void setIntern(void *store) override;
    void *intern() override { return m_store; }
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void removeRange(unsigned first, unsigned last) override;
    void copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last) override;
    void pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection) override;
    bool canPaste(const QZYNClipboard *clipboard, const QZYNffSelection &selection) override;
    void createInitialItem() override {}
    void fixupNode(int level) override;
    void dumpToFile(const char *fileName) override;

private:
    void releaseParsed();

    UGL *m_store = nullptr;
    QZYNffValue *m_values[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    SfntGlyph m_parsed;
    unsigned m_parsedIndex = NoIndex;
};

// "loca/List": each glyph's offset in its source 'glyf' table (0 for data
// the store generates) and its length.
class QZYNffUGLLocaList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffUGLLocaList(UGL *store, QZYNffNode *parent, int access);

    void setIntern(void *store) override;
    void *intern() override { return m_store; }
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;

private:
    UGL *m_store = nullptr;
    QZYNffValue *m_offsetValue = nullptr;
    QZYNffValue *m_lengthValue = nullptr;
    uint32_t m_offset = 0;
    uint32_t m_length = 0;
};

// 'loca': reads nothing itself; it borrows the store of the glyph data node
// and is written together with 'glyf'.
class QZYNffUGLLocaNode : public QZYNffOTFTabNode
{
    Q_OBJECT
public:
    QZYNffUGLLocaNode(QZYNffNode *parent, int access);
    ~QZYNffUGLLocaNode() override;

    void *intern() override { return m_store; }
    void loadIntern() override;
    void saveIntern() override {}
    int16_t ExtInt(const uint8_t *, uint32_t) override { return TT_SYNTAX_ERR; }
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override;
    void releaseIntern() override { m_store = nullptr; }
    void updateChildNodes() override;

private:
    UGL *m_store = nullptr;
};
