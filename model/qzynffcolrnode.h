// 'COLR' table node over the codec's per-glyph model: every base glyph
// record owns its list of layers (glyph and palette entry, drawn in list
// order); the shared layer array and the first-layer indices are made
// again when the table is written.
#pragma once
#include "qzynffotflistof.h"
#include "qzynffotfmodeltable.h"
#include "ttcolr.h"

class QZYNffCOLR2Node
    : public QZYNffOTFVersion0Table<SfntColrTable2, SfntExtIntColr2, SfntIntExtColr2, SfntFreeIntColr2>
{
    Q_OBJECT
public:
    QZYNffCOLR2Node(QZYNffNode *parent, int access);
    void updateChildNodes() override;
};

// "Header": the table's version.
class QZYNffCOLRHeaderStruct : public QZYNffOTFFieldStruct
{
    Q_OBJECT
public:
    QZYNffCOLRHeaderStruct(uint16_t *version, QZYNffNode *parent, int access);
};

class QZYNffCOLR2BaseGlyphList
    : public QZYNffOTFRecordListOf<SfntColrBaseGlyphRecord2List, SfntColrBaseGlyphRecord2List_info>
{
    Q_OBJECT
public:
    QZYNffCOLR2BaseGlyphList(SfntColrBaseGlyphRecord2List *list, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
};

// The layers of one base glyph.
class QZYNffCOLRLayerList : public QZYNffOTFRecordListOf<SfntColrLayerRecordList, SfntColrLayerRecordList_info>
{
    Q_OBJECT
public:
    QZYNffCOLRLayerList(SfntColrLayerRecordList *list, QZYNffNode *parent, const char *name, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
};
