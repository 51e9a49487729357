// Shared pieces of the geometry library tests: a fixture that checks the
// memory-zone counters end where they began, and a capture of the library's
// output sink.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "testfonts.h"

#include "util_out.h"
#include "vm_util.h"

template <class Base = ::testing::Test> class VMBalancedT : public Base
{
protected:
    void SetUp() override { startSize_ = Memory_Size; }
    void TearDown() override { EXPECT_EQ(Memory_Size, startSize_) << "blocks of the zones left over"; }

private:
    int64_t startSize_ = 0;
};
using VMBalanced = VMBalancedT<>;

// Collects what the library writes while it lives.
class OutputCapture
{
public:
    OutputCapture() { old_ = utilSetOutputSink({&OutputCapture::collect, &text_}); }
    ~OutputCapture() { utilSetOutputSink(old_); }
    std::string take()
    {
        std::string t;
        t.swap(text_);
        return t;
    }

private:
    static void collect(void *ctx, const char *text) { static_cast<std::string *>(ctx)->append(text); }
    std::string text_;
    UtilOutputSink old_;
};

// Output of tests/tools/geo_oracle.py (system python3 with numpy, scipy and
// colorsys) for a mode and an input text; empty when the script fails.
inline std::string geoOracle(const std::string &mode, const std::string &input)
{
    const std::string dir = velmotest::tempDir();
    if (!velmotest::writeFile(dir + "/in.txt", input))
        return std::string();
    const std::string cmd = velmotest::fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/geo_oracle.py' " + mode + " '" +
                            dir + "/in.txt' > '" + dir + "/out.txt'";
    if (velmotest::runCommand(cmd) != 0)
        return std::string();
    return velmotest::readFile(dir + "/out.txt");
}

// The numbers of a text, in order.
inline std::vector<double> oracleNumbers(const std::string &text)
{
    std::vector<double> v;
    std::istringstream in(text);
    double d;
    while (in >> d)
        v.push_back(d);
    return v;
}

// Output of tests/tools/geo_curves.py (spline tangents and outline
// distances, system python3 with numpy, scipy and fontTools) for its
// arguments; empty when the script fails.
inline std::string geoCurves(const std::string &args)
{
    const std::string dir = velmotest::tempDir();
    const std::string cmd = velmotest::fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/geo_curves.py' " + args + " > '" +
                            dir + "/curves.txt'";
    if (velmotest::runCommand(cmd) != 0)
        return std::string();
    return velmotest::readFile(dir + "/curves.txt");
}
