#include "testfonts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace velmotest {

std::string fontPath(const std::string &fileName)
{
    static const char *const dirs[] = {
        "/usr/share/fonts/truetype/dejavu/",
        "/usr/share/fonts/opentype/freefont/",
        "/usr/share/fonts/opentype/noto/",
        "/usr/share/fonts/truetype/freefont/",
    };
    for (const char *d : dirs) {
        std::string p = std::string(d) + fileName;
        if (access(p.c_str(), R_OK) == 0)
            return p;
    }
    ADD_FAILURE() << "test font " << fileName
                  << " is not installed (scripts/setup installs it)";
    return std::string();
}

std::string dataPath(const std::string &fileName)
{
    return std::string(VELMO_TEST_DATA) + "/" + fileName;
}

namespace {
struct TempDirs {
    std::vector<std::string> dirs;
    ~TempDirs()
    {
        for (const std::string &d : dirs)
            (void)!system(("rm -rf '" + d + "'").c_str());
    }
};
TempDirs g_temp;
} // namespace

std::string tempDir()
{
    const char *base = getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/velmotest.XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
        ADD_FAILURE() << "cannot create a temporary folder";
        return std::string();
    }
    g_temp.dirs.emplace_back(buf.data());
    return g_temp.dirs.back();
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

int runCommand(const std::string &command)
{
    int rc = system(command.c_str());
    if (rc == -1)
        return -1;
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : 128;
}

} // namespace velmotest
