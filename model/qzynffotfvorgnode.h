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

class QZYNffVORGList
    : public QZYNffOTFWordPairListOf<SfntVorgTable, vertOriginYMetricsArray, &SfntVorgTable::pvertOriginYMetricsArray,
                                     &SfntVorgTable::numVertOriginYMetrics>
{
    Q_OBJECT
public:
    QZYNffVORGList(SfntVorgTable *table, QZYNffNode *parent, int access);

    void fixupNode(int level) override;
};

typedef QZYNffOTFCodecOf<SfntVorgTable, SfntExtIntVorg, SfntIntExtVorg, SfntFreeIntVorg, QZYNffVORGHeader>
    QZYNffVORGCodec;

// The raw table node's own copy of the bytes stays empty.
class QZYNffVORGNode : public QZYNffOTFPairTableOf<QZYNffOTFExtTable, QZYNffVORGCodec, QZYNffVORGList>
{
    Q_OBJECT
public:
    QZYNffVORGNode(QZYNffNode *parent, int access);
};
