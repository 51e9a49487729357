#pragma once
// A test whose peer or data is missing (Ghostscript, the URW fonts, t1utils,
// fontTools, the Unihan database, an installed font): a skip where the test
// is run by hand on a machine without the set-up, a failure under
// scripts/test, which installs every peer and says so by setting
// VELMO_PEERS_REQUIRED. A machine that lacks a peer then runs no fewer
// checks with a green result.
//
//   if (!velmotest::gsAvailable()) VELMO_SKIP_WITHOUT_PEER("Ghostscript missing");
#include <gtest/gtest.h>
#include <cstdlib>

namespace velmotest {

inline bool peersRequired()
{
    const char *v = std::getenv("VELMO_PEERS_REQUIRED");
    return v && *v && *v != '0';
}

inline const char *peerMissingHeadline()
{
    return peersRequired() ? "a peer is missing, and scripts/test installs every peer (VELMO_PEERS_REQUIRED is set)"
                           : "";
}

} // namespace velmotest

// One statement (no if of its own, so it may stand as the body of an if
// without braces): GoogleTest's skip or fatal failure, by the variable.
#define VELMO_SKIP_WITHOUT_PEER(why)                                                                           \
    return ::testing::internal::AssertHelper(::velmotest::peersRequired() ? ::testing::TestPartResult::kFatalFailure \
                                                                          : ::testing::TestPartResult::kSkip,     \
                                             __FILE__, __LINE__, ::velmotest::peerMissingHeadline()) =             \
        ::testing::Message() << why
