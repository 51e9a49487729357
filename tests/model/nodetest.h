// Helpers of the font node tests: copies of installed fonts and nodes by path.
#pragma once
#include <QString>
#include <string>

#include "../app/qttesthelpers.h"
#include "qzynffnode.h"

namespace velmotest {

// A copy of an installed font in the test's temporary folder.
inline QString copyFont(const std::string &name, const std::string &as)
{
    return QString::fromStdString(copyToTemp(fontPath(name), as));
}

// The node at path below f if it is a T, else null; the lookup's output is swallowed.
template <class T> T *node(QZYNffNode &f, const char *path)
{
    T *n = nullptr;
    captureOut([&] { n = qobject_cast<T *>(f.findNode(path)); });
    return n;
}

}  // namespace velmotest
