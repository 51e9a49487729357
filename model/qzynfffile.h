// The file node: root of the node tree of one opened file.
#pragma once
#include <QString>

#include "qzynffnode.h"

class QZYNffFile : public QZYNffNode
{
    Q_OBJECT
public:
    QZYNffFile(const QString &path, int access);
    ~QZYNffFile() override;

    int format() const override { return m_format; }

protected:
    QString m_filePath;
    int m_format = 0;
};
