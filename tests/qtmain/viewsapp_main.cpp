// The application object of the programs whose tests run on a
// ViewsApplication (the files marked VELMO_VIEWS_APPLICATION): it overrides
// the weak default of qt_gtest_main.cpp.
#include "viewsapp.h"

QApplication *velmoCreateTestApplication(int &argc, char **argv)
{
    return new velmotest::ViewsApplication(argc, argv);
}
