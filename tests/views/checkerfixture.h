// What the consistency checker tests share: a font file opened with its
// load messages captured, and a checker window on a font of it.
#pragma once
#include <memory>
#include <string>

#include "otfchecker.h"
#include "toolviewfixture.h"

namespace checkerfixture {

// The font file at path opened with the access given (0 for a copy the
// test may change and save, 1 for reading).
inline std::unique_ptr<QZYNffOTF> openFont(const std::string &path, int access = 1)
{
    return toolview::openFont(path, access);
}

// A checker window on font number font of the file.
inline std::unique_ptr<OTFChecker> checkerOn(QZYNffOTF *f, unsigned font = 0)
{
    std::unique_ptr<OTFChecker> w(new OTFChecker(nullptr, Qt::Window));
    velmotest::captureOut([&] { w->setOTF(f, font); });
    return w;
}

} // namespace checkerfixture
