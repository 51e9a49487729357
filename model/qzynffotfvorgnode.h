// 'VORG' table node: the vertical origin header and the list of per-glyph
// exceptions, which can be edited, removed, copied, pasted, grown, sorted by
// glyph index and rid of repeated glyph indices; the header count follows.
#pragma once
#include "qzynffotfpairlist.h"
#include "qzynffotftabnode.h"
#include "ttmetrics.h"

class QZYNffValue;

class QZYNffVORGHeader : public QZYNffOTFFieldStruct
{
    Q_OBJECT
public:
    QZYNffVORGHeader(SfntVorgTable *table, QZYNffNode *parent, int access);
};

class QZYNffVORGList : public QZYNffOTFWordPairList
{
    Q_OBJECT
public:
    QZYNffVORGList(SfntVorgTable *table, QZYNffNode *parent, int access);

    void setIntern(void *table) override;
    void *intern() override { return m_table; }
    void fixupNode(int level) override;

protected:
    bool records(void ***array, uint16_t **count) override;

private:
    SfntVorgTable *m_table = nullptr;
};

class QZYNffVORGNode : public QZYNffOTFExtTable
{
    Q_OBJECT
public:
    QZYNffVORGNode(QZYNffNode *parent, int access);
    ~QZYNffVORGNode() override;

    void *intern() override { return m_table; }
    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override;
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override;
    void releaseIntern() override;
    void updateChildNodes() override;

private:
    SfntVorgTable *m_table = nullptr;
};
