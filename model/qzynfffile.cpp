#include "qzynfffile.h"

#include <QFileInfo>

QZYNffFile::QZYNffFile(const QString &path, int access)
    : QZYNffNode(nullptr, nullptr, access)
{
    m_owner = this;
    m_filePath = QFileInfo(path).absoluteFilePath();
}

QZYNffFile::~QZYNffFile() = default;
