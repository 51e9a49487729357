// The AFM export of every face of the setup's fonts as readers take it:
// fontTools' afmLib reads every file (tests/tools/afm_read.py); every
// glyph's advance and box (a collection's faces every 61st glyph, from the
// face's own offset) and the pairs of the 'kern' table are fontTools' values
// (tests/tools/afm_peer.py); with the pairs from GPOS, sampled pairs have
// hb-shape's advances (the peers' readings kept in the test cache; those of
// a collection's faces made in one run over the file, by AfmPeers, first).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "qzynffxnode.h"
#include "testfonts.h"
#include "zerozez.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_afmsweep {

using namespace velmotest;

std::vector<FontFace> sweptFaces();

namespace {

typedef std::map<std::pair<int, int>, int> Pairs;

// One AFM file as afm_read.py gives it.
struct ReadAfm {
    std::string error;
    std::vector<std::vector<int>> chars; // width, l, b, r, t by index
    Pairs kerning;
};

std::map<std::string, ReadAfm> readAfms(const std::vector<std::string> &paths)
{
    std::string cmd = fontToolsPython() + " '" VELMO_TEST_TOOLS "/afm_read.py'";
    for (const std::string &p : paths)
        cmd += " '" + p + "'";
    const std::string out = tempDir() + "/afm_read.txt";
    EXPECT_EQ(runCommand(cmd + " > '" + out + "'"), 0) << cmd;
    std::map<std::string, ReadAfm> files;
    ReadAfm *cur = nullptr;
    std::istringstream in(readFile(out));
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 2)
            continue;
        const std::string rest = line.substr(2);
        std::istringstream w(rest);
        if (line[0] == 'F') {
            cur = &files[rest];
        } else if (!cur) {
            continue;
        } else if (line[0] == 'E') {
            cur->error = rest;
        } else if (line[0] == 'C') {
            int i = 0;
            std::vector<int> v(5);
            w >> i >> v[0] >> v[1] >> v[2] >> v[3] >> v[4];
            cur->chars.push_back(v);
        } else if (line[0] == 'K') {
            int l = 0, r = 0, v = 0;
            w >> l >> r >> v;
            cur->kerning[{l, r}] = v;
        }
    }
    return files;
}

// What afm_peer.py says of a face (number -1 for a font alone).
struct Peer {
    std::map<int, std::vector<int>> glyphs;
    Pairs kern;
    std::vector<std::vector<int>> shaped; // left, right, value
};

Peer peerOf(const std::string &file, int number)
{
    const std::string path = fontPath(file), script = std::string(VELMO_TEST_TOOLS) + "/afm_peer.py";
    // A collection's faces from one run over the file (its tables read once
    // for all of them), kept for the instances of its other faces.
    std::string numbers, key = "afm_peer-" + file;
    if (number >= 0)
        for (const FontFace &face : sweptFaces())
            if (file == face.file) {
                numbers += " " + std::to_string(face.number);
                key += "-" + std::to_string(face.number);
            }
    if (numbers.empty())
        numbers = " 0";
    std::string all;
    EXPECT_TRUE(cachedCommandOutput(key + ".txt", fontToolsPython() + " '" + script + "' '" + path + "'" + numbers,
                                    {path, script}, &all))
        << file;
    std::string out = all;
    if (number >= 0) {
        // The face's lines: from its line "F <number>" to the next face's.
        const std::string mark = "F " + std::to_string(number) + "\n";
        const size_t at = all.compare(0, mark.size(), mark) == 0 ? 0 : all.find("\n" + mark);
        out.clear();
        if (at != std::string::npos) {
            const size_t from = at == 0 ? mark.size() : at + 1 + mark.size(), end = all.find("\nF ", from);
            out = all.substr(from, end == std::string::npos ? std::string::npos : end + 1 - from);
        }
    }
    Peer p;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::istringstream w(line.size() > 2 ? line.substr(2) : std::string());
        if (line[0] == 'G') {
            int g = 0;
            std::vector<int> v(5);
            w >> g >> v[0] >> v[1] >> v[2] >> v[3] >> v[4];
            p.glyphs[g] = v;
        } else if (line[0] == 'K') {
            int l = 0, r = 0, v = 0;
            w >> l >> r >> v;
            p.kern[{l, r}] = v;
        } else if (line[0] == 'P') {
            std::vector<int> v(3);
            w >> v[0] >> v[1] >> v[2];
            p.shaped.push_back(v);
        }
    }
    return p;
}

class AfmSweep : public testing::TestWithParam<FontFace> {};

} // namespace

TEST_P(AfmSweep, ReadersTakeEveryFaceWithItsMetricsAndShapedPairs)
{
    const FontFace &font = GetParam();
    const std::string path = fontPath(font.file), dir = tempDir();
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffXNode h(&f);
    struct Face {
        int number;
        bool kern, gpos;
        std::string kernAfm, gposAfm;
    };
    std::vector<Face> faces;
    std::vector<std::string> written;
    {
        const int number = font.number < 0 ? 0 : font.number;
        const std::string main = font.number < 0 ? "/OTF" : "/TTC/OTF" + std::to_string(font.number + 1);
        bool kern = false, gpos = false;
        captureOut([&] {
            kern = f.findNode((main + "/kern").c_str()) != nullptr;
            gpos = f.findNode((main + "/GPOS").c_str()) != nullptr;
        });
        Face face{number, kern, gpos, "", ""};
        // The export command's file (pairs from 'kern'); with GPOS also one
        // with its pairs. A face without 'kern' needs the second only: the
        // first would be it without pairs.
        QString result;
        if (face.kern || !face.gpos) {
            face.kernAfm = dir + "/face" + std::to_string(number) + ".afm";
            captureOut([&] { result = ZEROzez::ExportAfm(h, unsigned(number), QString::fromStdString(face.kernAfm), false); });
            EXPECT_TRUE(result.isEmpty()) << font.file << " " << number << ": " << result.toStdString();
            written.push_back(face.kernAfm);
        }
        if (face.gpos) {
            face.gposAfm = dir + "/face" + std::to_string(number) + "-gpos.afm";
            captureOut([&] { result = ZEROzez::ExportAfm(h, unsigned(number), QString::fromStdString(face.gposAfm), true); });
            EXPECT_TRUE(result.isEmpty()) << font.file << " " << number << ": " << result.toStdString();
            written.push_back(face.gposAfm);
        }
        faces.push_back(face);
    }
    const std::map<std::string, ReadAfm> read = readAfms(written);
    for (const Face &face : faces) {
        SCOPED_TRACE(std::string(font.file) + " face " + std::to_string(face.number));
        const Peer peer = peerOf(font.file, font.number);
        ASSERT_FALSE(peer.glyphs.empty());
        const unsigned glyphs = f.numGlyphs(unsigned(face.number));
        for (const std::string &afm : {face.kernAfm, face.gposAfm}) {
            if (afm.empty())
                continue;
            const auto it = read.find(afm);
            ASSERT_TRUE(it != read.end()) << afm;
            const ReadAfm &a = it->second;
            ASSERT_EQ(a.error, "") << afm;
            // Every glyph one character (their names distinct), in glyph order.
            ASSERT_EQ(a.chars.size(), size_t(glyphs)) << afm;
            int differ = 0;
            for (const auto &g : peer.glyphs)
                if (a.chars[size_t(g.first)] != g.second && ++differ <= 5)
                    ADD_FAILURE() << afm << " glyph " << g.first << ": " << testing::PrintToString(a.chars[size_t(g.first)])
                                  << " against " << testing::PrintToString(g.second);
            EXPECT_EQ(differ, 0) << afm;
        }
        if (!face.kernAfm.empty()) {
            const ReadAfm &a = read.at(face.kernAfm);
            EXPECT_EQ(a.kerning.size(), peer.kern.size());
            EXPECT_TRUE(a.kerning == peer.kern) << "the 'kern' pairs differ";
        }
        if (!face.gposAfm.empty()) {
            const Pairs &k = read.at(face.gposAfm).kerning;
            ASSERT_GT(peer.shaped.size(), 500u);
            int differ = 0, kerned = 0;
            for (const std::vector<int> &p : peer.shaped) {
                const auto at = k.find({p[0], p[1]});
                const int mine = at == k.end() ? 0 : at->second;
                kerned += p[2] != 0;
                if (mine != p[2] && ++differ <= 5)
                    ADD_FAILURE() << "pair " << p[0] << " " << p[1] << ": " << mine << ", shaped " << p[2];
            }
            EXPECT_EQ(differ, 0) << peer.shaped.size() << " pairs shaped, " << kerned << " of them kerned";
        }
    }
}

// The peer's reading of every face of a collection, made in one run over
// the file before the faces' tests (the fixtures afm_peers_* in
// tests/CMakeLists.txt); each face's lines there, with its glyphs.
class AfmPeers : public testing::TestWithParam<const char *> {};

TEST_P(AfmPeers, EveryFaceOfTheCollection)
{
    const std::string file = GetParam();
    int faces = 0;
    for (const FontFace &face : sweptFaces())
        if (file == face.file) {
            ++faces;
            EXPECT_FALSE(peerOf(file, face.number).glyphs.empty()) << file << " face " << face.number;
        }
    EXPECT_GT(faces, 1);
}

INSTANTIATE_TEST_SUITE_P(Collections, AfmPeers,
                         testing::Values("NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", "NotoSerifCJK-Regular.ttc",
                                         "NotoSerifCJK-Bold.ttc"),
                         [](const testing::TestParamInfo<const char *> &i) {
                             std::string n;
                             for (const char *p = i.param; *p && *p != '.'; ++p)
                                 n += *p == '-' ? '_' : *p;
                             return n;
                         });

// Every face of the setup's fonts, the collections' one a test.
std::vector<FontFace> sweptFaces()
{
    return {FontFace{"DejaVuSans.ttf", -1}, FontFace{"DejaVuSans-Bold.ttf", -1},
            FontFace{"DejaVuSansMono.ttf", -1}, FontFace{"DejaVuSansMono-Bold.ttf", -1},
            FontFace{"DejaVuSerif.ttf", -1}, FontFace{"DejaVuSerif-Bold.ttf", -1},
            FontFace{"FreeSerif.otf", -1}, FontFace{"FreeSerifBold.otf", -1},
            FontFace{"FreeSerifItalic.otf", -1}, FontFace{"FreeSerifBoldItalic.otf", -1},
            FontFace{"FreeSans.otf", -1}, FontFace{"FreeSansBold.otf", -1}, FontFace{"FreeSansOblique.otf", -1},
            FontFace{"FreeSansBoldOblique.otf", -1}, FontFace{"FreeMono.otf", -1},
            FontFace{"FreeMonoBold.otf", -1}, FontFace{"FreeMonoOblique.otf", -1},
            FontFace{"FreeMonoBoldOblique.otf", -1}, FontFace{"NotoSansCJK-Regular.ttc", 0},
            FontFace{"NotoSansCJK-Regular.ttc", 1}, FontFace{"NotoSansCJK-Regular.ttc", 2},
            FontFace{"NotoSansCJK-Regular.ttc", 3}, FontFace{"NotoSansCJK-Regular.ttc", 4},
            FontFace{"NotoSansCJK-Regular.ttc", 5}, FontFace{"NotoSansCJK-Regular.ttc", 6},
            FontFace{"NotoSansCJK-Regular.ttc", 7}, FontFace{"NotoSansCJK-Regular.ttc", 8},
            FontFace{"NotoSansCJK-Regular.ttc", 9}, FontFace{"NotoSansCJK-Bold.ttc", 0},
            FontFace{"NotoSansCJK-Bold.ttc", 1}, FontFace{"NotoSansCJK-Bold.ttc", 2},
            FontFace{"NotoSansCJK-Bold.ttc", 3}, FontFace{"NotoSansCJK-Bold.ttc", 4},
            FontFace{"NotoSansCJK-Bold.ttc", 5}, FontFace{"NotoSansCJK-Bold.ttc", 6},
            FontFace{"NotoSansCJK-Bold.ttc", 7}, FontFace{"NotoSansCJK-Bold.ttc", 8},
            FontFace{"NotoSansCJK-Bold.ttc", 9}, FontFace{"NotoSerifCJK-Regular.ttc", 0},
            FontFace{"NotoSerifCJK-Regular.ttc", 1}, FontFace{"NotoSerifCJK-Regular.ttc", 2},
            FontFace{"NotoSerifCJK-Regular.ttc", 3}, FontFace{"NotoSerifCJK-Regular.ttc", 4},
            FontFace{"NotoSerifCJK-Bold.ttc", 0}, FontFace{"NotoSerifCJK-Bold.ttc", 1},
            FontFace{"NotoSerifCJK-Bold.ttc", 2}, FontFace{"NotoSerifCJK-Bold.ttc", 3},
            FontFace{"NotoSerifCJK-Bold.ttc", 4}};
}

INSTANTIATE_TEST_SUITE_P(SetupFonts, AfmSweep, testing::ValuesIn(sweptFaces()));

} // namespace test_afmsweep
} // namespace
