// 'OS/2' and 'PCLT' table nodes: one child "Struct" with one value per
// field; the OS/2 field set follows the table version.
#pragma once
#include "qzynffotftabnode.h"
#include "ttos2.h"

class QZYNffOS2Struct : public QZYNffOTFFieldStruct
{
    Q_OBJECT
public:
    QZYNffOS2Struct(SfntOS2Table *table, QZYNffNode *parent, int access);
    // A changed "version" rebuilds the field set.
    void updateFormat(const char *path) override;

    // Number of fields shown (and written) for a version.
    static int fieldsOfVersion(uint16_t version);

protected:
    int shownFields() const override;
};

class QZYNffPCLTStruct : public QZYNffOTFFieldStruct
{
    Q_OBJECT
public:
    QZYNffPCLTStruct(SfntPcltTable *table, QZYNffNode *parent, int access);
};

class QZYNffOS2Node : public QZYNffOTFStructTable
{
    Q_OBJECT
public:
    QZYNffOS2Node(QZYNffNode *parent, int access);
};

class QZYNffPCLTNode : public QZYNffOTFStructTable
{
    Q_OBJECT
public:
    QZYNffPCLTNode(QZYNffNode *parent, int access);
};
