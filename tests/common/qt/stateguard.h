// A GoogleTest listener of the Qt test programs that fails a test (or a test
// suite, for its SetUpTestSuite and TearDownTestSuite) which leaves the
// process-wide state changed: the application's log outputs and level, the
// settings, the clipboard ring, the locales, the working folder and the
// libraries' message sinks (those of ../processguard.h, whose reset of the
// numeric routines' work areas before each test it does too). CTest runs
// up to eight plain tests of one suite in one process (VELMO_TEST_BATCH,
// tools/discover_tests.cmake),
// and a whole program runs in one when started by hand: the next test would
// inherit such state.
#pragma once
#include <functional>

namespace velmotest {

// Appends the listener to GoogleTest's (after InitGoogleTest and once the
// application object exists).
void installStateGuard();

// Runs f when the running test ends (when its suite ends, called outside a
// test: from SetUpTestSuite), before its state is compared: how a helper
// that changes process-wide state for a test gives it back.
void atTestEnd(std::function<void()> f);

// The application's log written to standard output from here to the end of
// the running test (then the outputs and level it had come back); level -1
// keeps the level.
void logToStdout(int level = -1);

// The application's log level from here to the end of the running test.
void setLogLevel(int level);

// The clipboard ring as it is now comes back when the running test ends.
void keepClipRing();

} // namespace velmotest
