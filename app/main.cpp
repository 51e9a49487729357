// Starts Velmo: the list of loaded character layout tables and the one
// FreeType library of the process, then the application with its browser
// main window, which opens the fonts named on the command line. After the
// event loop FreeType is released and the node statistics are printed.
#include <cstdio>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "chafun.h"
#include "qzynff.h"
#include "velmoapplication.h"

FT_Library free_type_library = nullptr;

int main(int argc, char **argv)
{
    chainit(&ChaList);
    if (FT_Init_FreeType(&free_type_library) != 0) {
        std::printf("[ERROR] Unable to load the FreeType library.\n");
        return 1;
    }
    int rc = 0;
    {
        VelmoApplication app(argc, argv);
        rc = app.exec();
        // The main window has closed every file: no font face is left open.
        FT_Done_FreeType(free_type_library);
        free_type_library = nullptr;
        // Counted before the application object goes.
        QZYNff::printNodeCounters(stderr);
    }
    return rc;
}
