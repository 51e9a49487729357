// Standard output sent to /dev/null while the library prints notes that a
// test or benchmark does not want; back as before on restore() or at the end.
#pragma once

#include <cstdio>
#include <unistd.h>

namespace velmotest {

class QuietStdout {
public:
    QuietStdout()
    {
        std::fflush(stdout);
        keep = dup(fileno(stdout));
        if (FILE *null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), fileno(stdout));
            std::fclose(null);
        }
    }
    ~QuietStdout() { restore(); }
    QuietStdout(const QuietStdout &) = delete;
    QuietStdout &operator=(const QuietStdout &) = delete;
    void restore()
    {
        if (keep < 0) return;
        std::fflush(stdout);
        dup2(keep, fileno(stdout));
        close(keep);
        keep = -1;
    }

private:
    int keep = -1;
};

} // namespace velmotest
