// The feature file writer (featurewriter.h): coverage and class definition
// expansions, the frame (header, languagesystem lines, feature blocks) and
// the GSUB lookup blocks, checked line by line on small fixtures and by
// compiling the text written for installed fonts with fontTools feaLib
// (tests/tools/fea_roundtrip.py), which must give back the same lookups.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "featest.h"
#include "featurewriter.h"
#include "fonttables.h"
#include "libmessages.h"
#include "testfonts.h"

using namespace velmotest;

namespace {

struct RealFont {
    const char *file;
    int number;
};

class GsubRoundTrip : public ::testing::TestWithParam<RealFont> {};

TEST_P(GsubRoundTrip, CompilesToTheSameLookups)
{
    const RealFont &rf = GetParam();
    const std::string path = fontPath(rf.file);
    auto tables = fontTables(path, rf.number);
    std::map<std::string, std::string> only = {{"GSUB", tables["GSUB"]}};
    FeaExport e = writeFeatureFile(only, fontToolsGlyphOrder(path, rf.number));
    ASSERT_EQ(e.readStatus, 0);
    std::vector<std::string> lines = feaRoundTrip(path, rf.number, e.text, "GSUB");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "compiled");
    for (const std::string &l : lines)
        EXPECT_NE(feaKind(l), "unnamed") << l;
}

INSTANTIATE_TEST_SUITE_P(Fonts, GsubRoundTrip,
                         ::testing::Values(RealFont{"DejaVuSans.ttf", 0}, RealFont{"FreeSerif.otf", 0},
                                           RealFont{"NotoSansCJK-Regular.ttc", 0}));

} // namespace
