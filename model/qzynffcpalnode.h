// 'CPAL' table node over the codec's per-palette model: every palette owns
// its colour records. A format-level fix-up gives every palette the size of
// the largest (new colours opaque middle grey); the writer pads shorter
// palettes the same way on its own.
#pragma once
#include "qzynffotflistof.h"
#include "qzynffotfmodeltable.h"
#include "ttcpal.h"

class QZYNffCPAL2Node
    : public QZYNffOTFVersion0Table<SfntCpalTable2, SfntExtIntCpal2, SfntIntExtCpal2, SfntFreeIntCpal2>
{
    Q_OBJECT
public:
    QZYNffCPAL2Node(QZYNffNode *parent, int access);
    void updateChildNodes() override;
    // Marks the node changed and rebuilds its children after the next save.
    void updateFormat(const char *path) override;
};

class QZYNffCPAL2Struct : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    QZYNffCPAL2Struct(SfntCpalTable2 *model, QZYNffNode *parent, int access);
    void updateChildNodes() override;
    void saveChildNodes() override;
    void setIntern(void *model) override;
    void *intern() override { return m_model; }

private:
    SfntCpalTable2 *m_model;
};

class QZYNffCPAL2PaletteList
    : public QZYNffOTFRecordListOf<SfntCpalColorRecordListList, SfntCpalColorRecordListList_info>
{
    Q_OBJECT
public:
    QZYNffCPAL2PaletteList(SfntCpalColorRecordListList *palettes, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    // The generic fix-up; from level 2 on also every palette resized to the
    // largest.
    void fixupNode(int level) override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;

    // Resizes one palette of this list to the largest palette's size.
    int16_t fixupColorRecordList(SfntCpalColorRecordList *palette);
};

// The colours of one palette.
class QZYNffCPALColorList : public QZYNffOTFRecordListOf<SfntCpalColorRecordList, SfntCpalColorRecordList_info>
{
    Q_OBJECT
public:
    QZYNffCPALColorList(SfntCpalColorRecordList *palette, QZYNffNode *parent, const char *name, int access);
    void buildChildNodes() override;
    // The generic fix-up; from level 2 on, under a palette list, the palette
    // resized to the largest.
    void fixupNode(int level) override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
};
