// Header table nodes: 'head', 'hhea', 'maxp' and 'vhea', each a table node
// with one child "Struct" holding one value per field of the table.
#pragma once
#include "qzynffotftabnode.h"
#include "tthead.h"
#include "tthhea.h"
#include "ttmaxp.h"

class QZYNffHeadStruct : public QZYNffOTFFieldStruct
{
    Q_OBJECT
public:
    QZYNffHeadStruct(SfntFontHeader *header, QZYNffNode *parent, int access);
    // An edited "modified" keeps the user's date on the next save.
    void updateFormat(const char *path) override;
};

class QZYNffHheaStruct : public QZYNffOTFFieldStruct
{
    Q_OBJECT
public:
    QZYNffHheaStruct(SfntHorHeader *header, QZYNffNode *parent, int access);
};

class QZYNffMaxpStruct : public QZYNffOTFFieldStruct
{
    Q_OBJECT
public:
    QZYNffMaxpStruct(SfntMaxProfile *profile, QZYNffNode *parent, int access);

protected:
    // A 6-byte table holds only the version and the glyph count.
    int shownFields() const override;
};

class QZYNffVheaStruct : public QZYNffOTFFieldStruct
{
    Q_OBJECT
public:
    QZYNffVheaStruct(SfntVheaTable *header, QZYNffNode *parent, int access);
};

class QZYNffHeadNode : public QZYNffOTFStructTable
{
    Q_OBJECT
public:
    QZYNffHeadNode(QZYNffNode *parent, int access);
};

class QZYNffHheaNode : public QZYNffOTFStructTable
{
    Q_OBJECT
public:
    QZYNffHheaNode(QZYNffNode *parent, int access);
};

class QZYNffMaxpNode : public QZYNffOTFStructTable
{
    Q_OBJECT
public:
    QZYNffMaxpNode(QZYNffNode *parent, int access);
};

class QZYNffVheaNode : public QZYNffOTFStructTable
{
    Q_OBJECT
public:
    QZYNffVheaNode(QZYNffNode *parent, int access);
};
