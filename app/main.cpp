// Starts Velmo: the list of loaded character layout tables and the one
// FreeType library of the process, then the application with its browser
// main window, which opens the fonts named on the command line. After the
// event loop FreeType is released and the node statistics are printed.
#include <cstdio>
#include <malloc.h>

#include "chafun.h"
#include "qzyn.h"
#include "qzynff.h"
#include "qzynffotfmainnode.h"
#include "velmoapplication.h"

int main(int argc, char **argv)
{
    // The outline workers take and free fixed work areas of tens of
    // thousands of points at every call: glibc keeps up to 64 MB free at the
    // top of the heap instead of giving it back at each free, so a run over
    // many glyphs does not fault the same pages in again at every glyph.
    // (The tests run with the same policy, tests/CMakeLists.txt.)
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
    chainit(&ChaList);
    if (!QZYNffOTFMainNode::freeTypeLibrary()) {
        QZYN::trace("[ERROR] Unable to load the FreeType library.\n");
        return 1;
    }
    int rc = 0;
    {
        VelmoApplication app(argc, argv);
        rc = app.exec();
        // The main window has closed every file: no font face is left open.
        QZYNffOTFMainNode::releaseFreeTypeLibrary();
        // Counted before the application object goes.
        QZYNff::printNodeCounters(stderr);
    }
    return rc;
}
