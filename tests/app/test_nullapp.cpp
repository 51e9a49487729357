// Logging without an application object of the application class goes to
// standard output.
#include <gtest/gtest.h>

#include <iostream>

#include "qttesthelpers.h"
#include "qzynapplication.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_nullapp {

TEST(LoggingWithoutApplication, GoesToStandardOutput)
{
    ASSERT_EQ(QZYNApplication::instance(), nullptr);
    velmotest::StdCapture c(stdout);
    QZYNApplication::uWarning("x", true);
    QZYNApplication::uWarning("y", false);
    QZYNApplication::cMsgProc("z\n", 1);
    QZYNApplication::uWarnGuiOff();
    QZYNApplication::uResetLog();
    std::cout.flush();
    EXPECT_EQ(c.stop(), "x\nyz\n");
}

} // namespace test_nullapp
} // namespace
