// Entry point of the library test programs (tests/fontlib, tests/util). Each
// test that ends is recorded for tests/tools/test_run.cpp (testreport.h),
// and a test that leaves process-wide state changed fails
// (processguard.h): CTest runs three plain tests of one suite in one
// process.
#include <gtest/gtest.h>

#include "processguard.h"
#include "testreport.h"

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The reporter first: a test's end reaches the guard before it, so
    // that the guard's failure is in the result reported.
    velmotest::installTestReport();
    velmotest::installProcessGuard();
    return RUN_ALL_TESTS();
}
