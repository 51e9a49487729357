// Entry point of the Qt test programs: one QApplication for the whole run.
// A test program may define velmoCreateTestApplication to build its own
// application object (a subclass of QApplication) instead.
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

__attribute__((weak)) QApplication *velmoCreateTestApplication(int &argc, char **argv)
{
    return new QApplication(argc, argv);
}

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QApplication> app(velmoCreateTestApplication(argc, argv));
    return RUN_ALL_TESTS();
}
