/*
 * Appends one result line to a report file as each test ends. installTestReport opens the file
 * named by the environment and gives the descriptor to a listener that GoogleTest then owns;
 * OnTestEnd formats the line and writes it unbuffered. Without a usable file no listener is added
 * and the tests run as usual.
 */
#include "testreport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace velmotest {

namespace {

class TestReport : public ::testing::EmptyTestEventListener
{
public:
    explicit TestReport(int fd) : m_fd(fd) {}
    void OnTestEnd(const ::testing::TestInfo &info) override
    {
        const ::testing::TestResult *r = info.result();
        const char *result = r->Failed() ? "failed" : r->Skipped() ? "skipped" : "passed";
        const std::string line = std::string(result) + " " + info.test_suite_name() + "." + info.name() + "\n";
        // One write a line, appended: whole lines even with several writers.
        size_t done = 0;
        while (done < line.size()) {
            const ssize_t n = write(m_fd, line.data() + done, line.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            // Other errors give up this line only; the test's own result is unaffected.
            if (n <= 0)
                break;
            done += size_t(n);
        }
    }

private:
    int m_fd;
};

} // namespace

void installTestReport()
{
    const char *path = std::getenv("VELMO_TEST_REPORT");
    if (!path || !*path)
        return;
    // No O_CREAT: the file has to exist already, otherwise only the message on stderr appears.
    const int fd = open(path, O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "cannot open the test report %s\n", path);
        return;
    }
    // Not passed on to the programs the tests start.
    unsetenv("VELMO_TEST_REPORT");
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestReport(fd));
}

} // namespace velmotest
