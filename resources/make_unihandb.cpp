// Builds the Unihan database that ships beside the program: reads the
// Unihan text files named on the command line into one database and writes
// it in binary form.
//
//   make_unihandb OUT.db Unihan_Readings.txt Unihan_Variants.txt ...
//
// The reader's progress lines are dropped; a summary goes to standard output.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "unihan.h"

namespace {

// Sends standard output to /dev/null while alive.
class Quiet
{
public:
    Quiet()
    {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            ::close(null);
        }
    }
    ~Quiet()
    {
        std::fflush(stdout);
        if (m_saved >= 0) {
            dup2(m_saved, STDOUT_FILENO);
            ::close(m_saved);
        }
    }

private:
    int m_saved = -1;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.db UNIHAN.txt...\n", argv[0]);
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    UNIHAN_INFO db{};
    int status = 0;
    {
        Quiet q;
        for (int i = 2; i < argc && status == 0; ++i)
            if (unihan_read_ascii(argv[i], &db) != 0)
                status = i;
        if (status == 0 && unihan_binarize(&db, argv[1]) != 0)
            status = 1;
    }
    if (status > 1)
        std::fprintf(stderr, "make_unihandb: cannot read %s\n", argv[status]);
    else if (status == 1)
        std::fprintf(stderr, "make_unihandb: cannot write %s\n", argv[1]);
    else
        std::printf("make_unihandb: %d code points into %s in %.1f s\n", int(db.num_unicodes), argv[1],
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    unihan_free(&db);
    return status ? 1 : 0;
}
