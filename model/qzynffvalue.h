// Value nodes: the typed leaves of a node tree.
#pragma once
#include "qzynffnode.h"

class QZYNffValue : public QZYNffNode
{
    Q_OBJECT
public:
    QZYNffValue(QZYNffNode *parent, const char *name, int access) : QZYNffNode(parent, name, access) {}
};
