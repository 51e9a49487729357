// The record of each test's end that tests/tools/test_run.cpp reads: with
// VELMO_TEST_REPORT naming a file, every test that ends appends a line
// "passed NAME", "failed NAME" or "skipped NAME" to it (NAME as the filter
// names it: Suite.Test, Prefix/Suite.Test/0), written at once, so that the
// lines of the tests that ended survive a crash of a later one. A test that
// never reports (the process ended before it) fails its ctest test.
#pragma once

namespace velmotest {

// Appends the reporter to GoogleTest's listeners (after InitGoogleTest,
// before the listeners whose checks can still fail a test at its end: a
// test's end reaches the listeners last appended first). Nothing without
// VELMO_TEST_REPORT.
void installTestReport();

} // namespace velmotest
