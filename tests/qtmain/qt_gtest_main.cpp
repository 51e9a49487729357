// Entry point of the Qt test programs: one QApplication for the whole run.
// A test program may define velmoCreateTestApplication to build its own
// application object (a subclass of QApplication) instead.
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
// Under the leak checker: the offscreen platform's screen objects outlive the
// application (Qt frees them never); they are no leak of the program's.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:QScreen::QScreen\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:QObject::QObject\n"
           "leak:ExternalRefCountData::getAndRef\n";
}
#endif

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
