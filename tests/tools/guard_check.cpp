// Made-up library tests that leave process-wide state changed, for
// velmo_test_discovery (discover_check.cmake): run as ctest runs them, the
// batch of the first three fails and names the two tests that left the
// locale and the working folder changed, not the one that restored what it
// changed; the test that leaves the message sink changed fails alone. Not
// a test program of its own: its tests are meant to fail.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include <unistd.h>

#include "ttmessage.h"

namespace {

void quiet(void *, int16_t, uint32_t, const char *) {}

TEST(Planted, LeavesTheLocaleChanged)
{
    ASSERT_TRUE(std::setlocale(LC_ALL, "C.UTF-8") || std::setlocale(LC_ALL, "en_US.UTF-8"));
}

TEST(Planted, RestoresWhatItChanged)
{
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    char folder[4096];
    ASSERT_TRUE(getcwd(folder, sizeof folder));
    std::setlocale(LC_ALL, "C.UTF-8");
    ASSERT_EQ(chdir("/"), 0);
    const TTMessageSink old = ttSetMessageSink(TTMessageSink{quiet, nullptr});
    ttSetMessageSink(old);
    ASSERT_EQ(chdir(folder), 0);
    std::setlocale(LC_ALL, locale.c_str());
}

TEST(Planted, LeavesTheWorkingFolderChanged)
{
    ASSERT_EQ(chdir("/"), 0);
}

class PlantedSink : public ::testing::Test
{
};

TEST_F(PlantedSink, LeavesTheMessageSinkChanged)
{
    ttSetMessageSink(TTMessageSink{quiet, nullptr});
}

} // namespace
