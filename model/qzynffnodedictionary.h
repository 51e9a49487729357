// The dictionary of node texts (labels, descriptions, comments, type
// names); the application installs its own in QZYNff::NodeDict.
#pragma once
#include <QObject>
#include <QString>

#include "qzynff.h"

class QZYNffNodeDictionary : public QObject, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffNodeDictionary(QObject *parent = nullptr) : QObject(parent) {}
    virtual QString label(QZYNffNode *node);
    virtual QString description(const QString &path);
    virtual QString description(QZYNffNode *node);
    virtual QString comment(QZYNffNode *node);
    virtual QString type(QZYNffNode *node);
};
