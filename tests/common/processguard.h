// The library test programs' guard of process-wide state (the Qt programs'
// one, qt/stateguard.h, takes these lines too): a GoogleTest listener that
// fails a test (or a suite, for its SetUpTestSuite and TearDownTestSuite)
// which leaves the C and C++ locales, the working folder or the message
// sinks of the font library and of the geometry library changed. Three
// plain tests of one suite run in one process (tools/discover_tests.cmake),
// and the next test would inherit such a change. The numeric routines'
// static work areas and parameter blocks are set back as a new process has
// them before each test, so that no test reads what the one before it left.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmotest {

// What a library test may change for the whole process, as lines of text.
std::vector<std::string> processState();

// The lines of before and after that differ, one "was"/"now" pair each;
// empty when they are the same.
std::string stateChanges(const std::vector<std::string> &before, const std::vector<std::string> &after);


// The numeric routines' work areas and parameter blocks, the record-file
// units, the SVG import's transforms and the geometry library's closing
// tolerance as at the start of a process.
void resetNumericState();

// The guard: the state as lines (state()) before and after each test and
// each suite, the lines that differ named in the failure. The Qt programs'
// guard adds its own lines and the restorers it runs before comparing.
class StateGuardListener : public ::testing::EmptyTestEventListener
{
public:
    void OnTestSuiteStart(const ::testing::TestSuite &) override;
    void OnTestStart(const ::testing::TestInfo &) override;
    void OnTestEnd(const ::testing::TestInfo &) override;
    void OnTestSuiteEnd(const ::testing::TestSuite &suite) override;

protected:
    // What a test may not leave changed; processState() here.
    virtual std::vector<std::string> state();
    // Before a test's first snapshot: resetNumericState() here.
    virtual void testStarts();
    // Before the comparison at a test's end and at a suite's end.
    virtual void testEnds() {}
    virtual void suiteEnds() {}

private:
    std::vector<std::string> m_suite, m_test;
    bool m_reported = false;
};

// Appends the library programs' guard to GoogleTest's listeners (after
// InitGoogleTest).
void installProcessGuard();

} // namespace velmotest
