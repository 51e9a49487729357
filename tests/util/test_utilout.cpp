// The output sink of the PostScript and geometry library.
#include <gtest/gtest.h>

#include <string>

#include "util_out.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_utilout {

namespace {
void collect(void *ctx, const char *text) { static_cast<std::string *>(ctx)->append(text); }
}

TEST(UtilOutput, SinkReceivesFormattedAndLongTextsAndIsRestored)
{
    std::string got;
    UtilOutputSink old = utilSetOutputSink({collect, &got});
    utilOutput("Used memory by VM_UTIL : %d %d (max: %d)\n", 10, 2, 12);
    utilOutputText(" Fehler PS_Segment Copy \n");
    utilOutputText(nullptr);
    std::string longText(5000, 'x');
    utilOutput("%s|", longText.c_str());
    UtilOutputSink mine = utilSetOutputSink(old);
    EXPECT_EQ(mine.proc, &collect);
    EXPECT_EQ(got, "Used memory by VM_UTIL : 10 2 (max: 12)\n Fehler PS_Segment Copy \n" + longText + "|");
}

TEST(UtilOutput, DefaultWritesToStandardOutput)
{
    testing::internal::CaptureStdout();
    utilOutput("%s%d\n", "%%%%[ Error: stackunderflow ; OffendingCommand: dump ]", 1);
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "%%%%[ Error: stackunderflow ; OffendingCommand: dump ]1\n");
}

} // namespace test_utilout
} // namespace
