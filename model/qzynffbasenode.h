// 'BASE' table node over the codec's flat model: per axis a list of
// scripts, each with its default baseline, its baseline values and its
// min/max extents. The baseline tag list of the file is derived from the
// scripts; a format-level fix-up aligns every script's values with it. The
// table in its file-shaped form is made on request for the feature-file
// export.
#pragma once
#include "qzynffotflistof.h"
#include "ttbase.h"

class QZYNffBASENode : public QZYNffOTFTabNode
{
    Q_OBJECT
public:
    QZYNffBASENode(QZYNffNode *parent, int access);
    ~QZYNffBASENode() override;

    void updateChildNodes() override;
    // Marks the node changed and rebuilds its children after the next save.
    void updateFormat(const char *path) override;
    void *intern() override { return m_model; }
    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override;
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override;
    void releaseIntern() override;

    // The table as it now stands (pending edits saved first) in the
    // file-shaped form, owned by the node until the next call; null when it
    // cannot be made.
    SfntBaseTable *getSfntBaseTable();
    void clearSfntBaseTable();

private:
    TTBaseTable *m_model = nullptr;
    SfntBaseTable *m_full = nullptr;
};

class QZYNffBASEHeaderStruct : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    QZYNffBASEHeaderStruct(TTBaseTable *model, QZYNffNode *parent, int access);
    void updateChildNodes() override;
    void saveChildNodes() override;
    void setIntern(void *model) override;
    void *intern() override { return m_model; }

private:
    TTBaseTable *m_model;
};

// The scripts of one axis ("HorizAxis" or "VertAxis").
class QZYNffBASEAxisList : public QZYNffOTFRecordListOf<TTBaseAxisList, TTBaseAxisList_info>
{
    Q_OBJECT
public:
    QZYNffBASEAxisList(TTBaseAxisList *list, QZYNffNode *parent, const char *name, int access);
    void buildChildNodes() override;
    // The generic fix-up; from level 2 on also the values of every script
    // rebuilt against the axis's baseline tag list.
    void fixupNode(int level) override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;

    // Rebuilds one value list of this axis against its baseline tag list.
    int16_t fixupBaseValues(TTBaseValueList *values);
};

class QZYNffBASEValueList : public QZYNffOTFRecordListOf<TTBaseValueList, TTBaseValueList_info>
{
    Q_OBJECT
public:
    QZYNffBASEValueList(TTBaseValueList *list, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    // The generic fix-up; from level 2 on, under an axis, the values
    // rebuilt against the axis's baseline tag list.
    void fixupNode(int level) override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
};

class QZYNffBASEExtentsList : public QZYNffOTFRecordListOf<TTBaseExtentsList, TTBaseExtentsList_info>
{
    Q_OBJECT
public:
    QZYNffBASEExtentsList(TTBaseExtentsList *list, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
};
