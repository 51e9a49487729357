// Table nodes: the base of every node that stands for one table of a
// font (raw bytes in the directory, internal structure, child nodes), the
// raw-bytes node for tags without a class of their own, and the nodes of
// a collection.
#pragma once
#include <cstdint>

#include "qzynffnode.h"
#include "sfnt.h"

class QZYNffOTFMainNode;

class QZYNffOTFTabNode : public QZYNffNode
{
    Q_OBJECT
public:
    QZYNffOTFTabNode(QZYNffNode *parent, const char *name, int access);
    ~QZYNffOTFTabNode() override;

    virtual void *intern() = 0;
    virtual void loadIntern();
    virtual void saveIntern();
    virtual int16_t ExtInt(const uint8_t *bytes, uint32_t length) = 0;
    virtual int16_t IntExt(uint8_t **bytes, uint32_t *length) = 0;
    virtual void releaseIntern() = 0;

    void updateChildNodes() override;
    void saveChildNodes() override;
    void releaseChildNodes() override;
    void dumpToFile(const char *fileName) override;
    void copyNodeToClipboard(QZYNClipboard &clipboard) override;

    int16_t ExtExt(uint32_t tag, uint8_t **bytes, uint32_t *length);
    int16_t ExtIntExt(uint8_t **bytes, uint32_t *length);
    void FreeIntExt(uint8_t **bytes);
    int16_t replaceExtern(uint32_t tag, uint8_t *bytes, uint32_t length);
    int16_t ttdump(SfntDataPtr sfnt, const char *fileName);

    uint32_t tag() const { return m_tag; }
    // The font data of the font this table belongs to, or null.
    SfntData *sfntData() const;

    // Puts new bytes under a tag into a font's directory: an existing entry
    // gets the new bytes in place (the old ones are freed only then, and not
    // at all while another font of the collection shares them), a new tag is
    // inserted in tag order. On failure the bytes stay the caller's.
    static int16_t putTable(SfntData *sfnt, uint32_t tag, uint8_t *bytes, uint32_t length,
                            const TTCFont *collection = nullptr);

protected:
    uint32_t m_tag = 0;
};

// Raw bytes of a table, for every tag without a node class of its own.
class QZYNffOTFExtTable : public QZYNffOTFTabNode
{
    Q_OBJECT
public:
    struct Raw
    {
        uint8_t *data;
        int32_t length;
    };

    QZYNffOTFExtTable(QZYNffNode *parent, const char *name, int access);
    ~QZYNffOTFExtTable() override;

    void *intern() override { return m_raw; }
    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override;
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override;
    void releaseIntern() override;

protected:
    Raw *m_raw = nullptr;
};

class QZYNffTTCHeader : public QZYNffStruct
{
    Q_OBJECT
public:
    QZYNffTTCHeader(TTCHeader *header, QZYNffNode *parent, int access);
    void setIntern(TTCHeader *header);
    void updateChildNodes() override;
    void saveChildNodes() override;

private:
    TTCHeader *m_header;
};

class QZYNffTTCMainNode : public QZYNffNode
{
    Q_OBJECT
public:
    QZYNffTTCMainNode(TTCFont *collection, QZYNffNode *parent, int access);
    void setIntern(TTCFont *collection);
    TTCFont *collection() const { return m_ttc; }
    void updateChildNodes() override;

private:
    TTCFont *m_ttc;
};
