// Table nodes: the base of every node that stands for one table of a
// font (raw bytes in the directory, internal structure, child nodes), the
// raw-bytes node for tags without a class of their own, and the nodes of
// a collection.
#pragma once
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

#include "qzynffnode.h"
#include "sfnt.h"

class QZYNffOTFMainNode;
class QZYNffOTFTabStruct;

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
    // The words of a status of ExtInt or IntExt: the font file statuses
    // here, the outline store's for the 'CFF ' node.
    virtual const char *conversionStatusText(int16_t status) const;
    QString conversionStatus(int16_t status) const;
    virtual void releaseIntern() = 0;

    void updateChildNodes() override;
    void saveChildNodes() override;
    void releaseChildNodes() override;
    void dumpToFile(const char *fileName) override;
    void copyNodeToClipboard(QZYNClipboard &clipboard) override;
    // The end of a save whose new bytes went into the directory: once the
    // file was written (at once outside a file's save) the structure goes
    // and is read again from the new bytes when next shown (save mode 1).
    // A node changed again since it put its bytes keeps its structure and
    // its edits for the next save.
    virtual void completeSave();

    int16_t ExtExt(uint32_t tag, uint8_t **bytes, uint32_t *length);
    int16_t ExtIntExt(uint8_t **bytes, uint32_t *length);
    void FreeIntExt(uint8_t **bytes);
    // Puts new bytes of a tag into the font's directory (putTable); logs a
    // failure and sets status 2. Virtual so that the order of the
    // replacements of a write can be watched.
    virtual int16_t replaceExtern(uint32_t tag, uint8_t *bytes, uint32_t length);
    int16_t ttdump(SfntDataPtr sfnt, const char *fileName);

    uint32_t tag() const { return m_tag; }
    // The note of the last read that failed (where the reader stopped and
    // why, as the log got it); empty after a read that succeeded.
    const QString &readFailure() const { return m_readFailure; }
    // The note of damage the last read stepped over while it converted (a
    // read outside the data, a subtable format no table defines, an anchor
    // it could not read: what the model lacks); empty when it met none.
    const QString &readDamage() const { return m_readDamage; }
    // Status of the last conversion from the font's bytes: 0 when it
    // converted (or none was tried yet), else the failing status.
    int16_t loadStatus() const { return m_loadStatus; }
    // The node's table as bytes: the current raw form (ExtIntExt), copied;
    // empty when the font holds no such table.
    QByteArray tableBytes();
    // The font data of the font this table belongs to, or null.
    SfntData *sfntData() const;
    // The directory entry of another table whose bytes this table's entry
    // points at (damage), or null.
    const SfntDirEntry *othersBytes() const;

    // Puts new bytes under a tag into a font's directory: an existing entry
    // gets the new bytes in place (the old ones are freed only then, and not
    // at all while another font of the collection shares them), a new tag is
    // inserted in tag order. On failure the bytes stay the caller's.
    // A table several fonts of the collection share takes the new bytes
    // for all of them but the fonts in keep (bit f: font f), so that they
    // go on sharing one table.
    static int16_t putTable(SfntData *sfnt, uint32_t tag, uint8_t *bytes, uint32_t length,
                            const TTCFont *collection = nullptr, uint32_t keep = 0);
    // putTable for a font of the document of from: the other fonts that
    // share the table take the new bytes too, and their nodes of the table
    // read them again; a font whose node of the table holds edits of its own
    // keeps its table.
    static int16_t putFontTable(QZYNffNode *from, SfntData *sfnt, uint32_t tag, uint8_t *bytes, uint32_t length);
    // Whether font other of a collection takes the edits font (whose main
    // node is fontMain) makes to its table tag: it holds the same bytes of
    // the table and reads them alike, with the same bytes of every table
    // the table is read with ('loca' of 'glyf' and 'glyf' of 'loca', the
    // outlines of 'hmtx' and 'vmtx', the metrics of 'hhea' and 'vhea'), or
    // would take those too. A font that reads it otherwise keeps the table
    // as it was: the shared table is split for the edited font.
    static bool takesEdits(SfntData *font, QZYNffNode *fontMain, SfntData *other, uint32_t tag);

    // One row of the tag table: the node name of a tag, the class made for
    // it (null: a raw node) and whether the node can be removed.
    typedef QZYNffOTFTabNode *(*Creator)(QZYNffNode *parent, const char *name, int access);
    struct TagEntry
    {
        uint32_t tag;
        const char *nodeName;
        Creator create;
        bool removable;
    };
    // The row of a tag; null for a tag not in the table (a removable raw node).
    static const TagEntry *tagEntry(uint32_t tag);
    // Makes the node of a tag under a font main node by the tag table.
    static QZYNffOTFTabNode *createTableNode(uint32_t tag, QZYNffNode *parent, int access);

    // One row of the dump table: the text dump of a tag.
    typedef int16_t (*Dumper)(QZYNffOTFTabNode *node, SfntDataPtr sfnt, const char *fileName);
    struct DumpEntry
    {
        uint32_t tag;
        Dumper dump;
    };
    static Dumper dumperOf(uint32_t tag);

protected:
    // Keeps the failed status of a conversion this node made by a road of
    // its own, with its note ("not converted" and what the status means).
    void noteLoadFailure(int16_t status);

    uint32_t m_tag = 0;
    int16_t m_saveStatus = 0;
    QString m_readFailure;
    QString m_readDamage;
    int16_t m_loadStatus = 0;
    // Set by IntExt when it gives the table's bytes as read in place of a
    // conversion (which it has reported): the save logs no success.
    bool m_keptAsRead = false;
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

// A table node over one codec structure shown by one child "Struct": the
// header tables, OS/2 and PCLT. The codec gives the table's converters and
// the struct node class.
class QZYNffOTFStructTable : public QZYNffOTFTabNode
{
    Q_OBJECT
public:
    struct Codec
    {
        int16_t (*read)(const uint8_t *bytes, uint32_t length, void **structure);
        int16_t (*write)(const void *structure, uint8_t **bytes, uint32_t *length);
        void (*release)(void **structure);
        QZYNffOTFTabStruct *(*makeStruct)(void *structure, QZYNffNode *parent);
    };

    QZYNffOTFStructTable(QZYNffNode *parent, const char *name, uint32_t tag, const Codec &codec, int access);
    ~QZYNffOTFStructTable() override;

    void *intern() override { return m_intern; }
    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override;
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override;
    void releaseIntern() override;
    // Loads when needed, then keeps or makes "Struct" over the structure.
    void updateChildNodes() override;

private:
    const Codec &m_codec;
    void *m_intern = nullptr;
};

// The codec of a table from its reader, writer and release function and
// its struct node class S (constructed from the structure, a parent and an
// access mask).
template <class T, int16_t (*Read)(const uint8_t *, T **, uint32_t),
          int16_t (*Write)(const T *, uint8_t **, uint32_t *), void (*Free)(T **), class S>
struct QZYNffOTFCodecOf
{
    typedef T Table;
    typedef S Struct;

    static int16_t read(const uint8_t *bytes, uint32_t length, void **structure)
    {
        T *t = nullptr;
        const int16_t st = Read(bytes, &t, length);
        // The model of a warning is not taken, as the node treats every
        // status but 0 as a failed conversion; nor is what a failed read
        // may still hand out (the name reader's empty table on 7015).
        if (st != 0 && t)
            Free(&t);
        *structure = st == 0 ? t : nullptr;
        return st;
    }
    static int16_t write(const void *structure, uint8_t **bytes, uint32_t *length)
    {
        return Write(static_cast<const T *>(structure), bytes, length);
    }
    static void release(void **structure)
    {
        T *t = static_cast<T *>(*structure);
        Free(&t);
        *structure = nullptr;
    }
    static QZYNffOTFTabStruct *makeStruct(void *structure, QZYNffNode *parent)
    {
        return new S(static_cast<T *>(structure), parent, 0);
    }
    static constexpr QZYNffOTFStructTable::Codec codec = {read, write, release, makeStruct};
};

// Base of every list below a table node.
class QZYNffOTFTabList : public QZYNffList
{
    Q_OBJECT
public:
    QZYNffOTFTabList(QZYNffNode *parent, const char *name, int access);

    // Takes a new pointer into the table's structure and resets the count.
    virtual void setIntern(void *pointer) = 0;
    virtual void *intern() = 0;

    bool canPaste(const QZYNClipboard *clipboard, const QZYNffSelection &selection) override;
    void dumpToFile(const char *fileName) override;

    // Operations over one contiguous array of fixed-size records (kind 0:
    // malloc/free, 1: new[]/delete[]); header and trailer bytes before and
    // after the records are kept.
    void *memAlloc(size_t size, int kind);
    void memFree(void *block, int kind);
    bool memCreateInitialItem(void **data, size_t size, size_t header, size_t trailer, int kind);
    bool memRemoveRange(unsigned *count, void **data, size_t size, size_t header, size_t trailer, int kind,
                        unsigned first, unsigned last);
    bool memCopyRangeToClipboard(QZYNClipboard &clipboard, unsigned count, const void *data, size_t size,
                                 size_t header, unsigned first, unsigned last);
    bool memPasteDataToNode(unsigned *count, void **data, size_t size, size_t header, size_t trailer, int kind,
                            const QZYNffSelection &selection, const char *bytes, unsigned byteCount);
    bool memPasteClipboardToNode(unsigned *count, void **data, size_t size, size_t header, size_t trailer, int kind,
                                 const QZYNffSelection &selection, const QZYNClipboard &clipboard, unsigned block);

protected:
    // Logs that the clipboard's last block does not fit this list.
    void refuseBlock(const QZYNClipboard &clipboard);

private:
    void removeFailed(const QString &reason, unsigned first, unsigned last);
    void pasteFailed(const QString &reason);
};

// Base of every struct below a table node.
class QZYNffOTFTabStruct : public QZYNffStruct
{
    Q_OBJECT
public:
    QZYNffOTFTabStruct(QZYNffNode *parent, const char *name, int access) : QZYNffStruct(parent, name, access) {}

    // Takes a new pointer and invalidates the children.
    virtual void setIntern(void *pointer) = 0;
    virtual void *intern() = 0;

    void dumpToFile(const char *fileName) override;

};

// A struct of fixed fields of a codec structure, from a field table: one
// value node per field, in table order, moved back with the field's size.
class QZYNffOTFFieldStruct : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    struct Field
    {
        const char *name;
        int type;      // value type of the node model
        bool hex;      // shown in hexadecimal
        int access;    // 1 read-only, 2 editable
        size_t offset; // in the structure
        unsigned size; // bytes of the structure field
    };

    QZYNffOTFFieldStruct(void *structure, const Field *fields, int fieldCount, QZYNffNode *parent, int access,
                         const char *name = "Struct");

    void setIntern(void *pointer) override;
    void *intern() override { return m_structure; }
    void updateChildNodes() override;
    void saveChildNodes() override;

protected:
    // Number of fields from the start of the table that the structure shows
    // now (a table whose field set depends on its data shortens it).
    virtual int shownFields() const { return m_fieldCount; }

    void *m_structure;
    const Field *m_fields;
    int m_fieldCount;

private:
    // Fields whose value as read their node cannot hold (a date beyond the
    // dates it shows): field index and the node's substitute. Such a field
    // keeps its bytes while its node is not edited.
    std::vector<std::pair<int, qint64>> m_unheld;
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

// Words of a record clipboard block, written and read field by field in the machine's order.
namespace QZYNffBlock {
inline void put16(char *p, uint16_t v) { std::memcpy(p, &v, 2); }
inline void put32(char *p, uint32_t v) { std::memcpy(p, &v, 4); }
inline uint16_t get16(const char *p) { uint16_t v; std::memcpy(&v, p, 2); return v; }
inline uint32_t get32(const char *p) { uint32_t v; std::memcpy(&v, p, 4); return v; }
} // namespace QZYNffBlock
