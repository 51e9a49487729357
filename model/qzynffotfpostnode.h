// 'post' table node: the header and, in a version 2.0 table, the list of
// glyph names with one element per glyph, edited as text or as the index
// into the name set.
#pragma once
#include "qzynffotftabnode.h"
#include "ttpost.h"

class QZYNffPostHeaderStruct : public QZYNffOTFFieldStruct
{
    Q_OBJECT
public:
    QZYNffPostHeaderStruct(SfntPostTable *table, QZYNffNode *parent, int access);
};

class QZYNffPostNameList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffPostNameList(SfntPostNameIndex *names, QZYNffNode *parent, int access);

    void buildChildNodes() override;
    void updateFormat(const char *path) override;
    // The entries follow the glyphs: the list's own remove, copy, paste and
    // grow change nothing; the glyph data node uses the two operations below.
    void pasteClipboardToNode(const QZYNClipboard &, const QZYNffSelection &) override {}
    void fixupNode(int mode) override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void removeRange(unsigned, unsigned) override {}
    void copyRangeToClipboard(QZYNClipboard &, unsigned, unsigned) override {}
    void createInitialItem() override {}
    void setIntern(void *names) override;
    void *intern() override { return m_names; }

    // Removes the entries of glyphs first to last; true also when the range
    // is empty or invalid and nothing changes.
    bool removePostNameRange(int32_t first, int32_t last);
    // Inserts count entries at glyph index, named from the length-prefixed
    // strings of block `block` of the clipboard; true on success and when
    // there is no name index.
    bool pastePostNamesFromClipboard(const QZYNClipboard &clipboard, int32_t index, int32_t count, unsigned block);

private:
    void markNamesStale();
    SfntPostNameIndex *m_names = nullptr;
};

class QZYNffPostNode : public QZYNffOTFTabNode
{
    Q_OBJECT
public:
    QZYNffPostNode(QZYNffNode *parent, int access);
    ~QZYNffPostNode() override;

    void updateChildNodes() override;
    void updateFormat(const char *path) override;
    void *intern() override { return m_post; }
    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override;
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override;
    void releaseIntern() override;

private:
    // Gives a version 2.0 table names for the font's glyphs and fits the
    // name index to the glyph count.
    void versionChanged();
    SfntPostTable *m_post = nullptr;
};
