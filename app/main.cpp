// Starts Velmo: the list of loaded character layout tables and the one
// FreeType library of the process, then the application with its browser
// main window, which opens the fonts named on the command line. After the
// event loop FreeType is released and the node statistics are printed.
#include <cstdio>

#include "chafun.h"
#include "qzyn.h"
#include "qzynff.h"
#include "qzynffotfmainnode.h"
#include "velmoapplication.h"

int main(int argc, char **argv)
{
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
