// A GoogleTest listener of the Qt test programs that fails a test (or a test
// suite, for its SetUpTestSuite and TearDownTestSuite) which leaves the
// process-wide state changed: the application's log outputs and level, the
// settings, the clipboard ring, the locale and the working folder. CTest
// runs each test in a process of its own, where a test that leaves such
// state behind harms no other; run as one process (or in another order) the
// next test would inherit it.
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
