// The feature export of damaged copies of the setup's faces: one byte
// flipped at a time in GSUB, GPOS, GDEF, BASE or 'name' (evenly spread over
// the table; under the sanitizers every sweepStep()-th position), the
// table's block exported alone. An export that reports success holds as much
// of the table as the undamaged one, unless fontTools reads less of the
// damaged table too (the byte changed a count the file then holds) or the
// byte changed one valid value into another (fontTools reads as much of the
// table and ots-sanitize accepts the whole face with that byte flipped: the
// file says so): no export reports success with a table that lost content
// without a warning of what it left out. The counts of each outcome are
// printed. VELMO_DAMAGE_FLIPS sets the flips a table for a longer run by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fonttables.h"
#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "qzynffxnode.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "zerozez.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_exportdamagesweep {

using namespace velmotest;

namespace {

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// The lines of an export that are not comments: its statements.
int statementLines(const std::string &text)
{
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            ++n;
    return n;
}

struct Export {
    bool success = false;
    int lines = 0;
    int warnings = 0; // the warnings logged
    std::string log;
};

int warningsIn(const std::string &log)
{
    int n = 0;
    for (size_t at = log.find("[WARNING]"); at != std::string::npos; at = log.find("[WARNING]", at + 1))
        ++n;
    return n;
}

Export exportTable(const std::string &font, int mask, const std::string &out)
{
    Export e;
    QZYNffOTF f(q(font), 0);
    QZYNffXNode h(&f);
    QString error;
    e.log = captureOut([&] { error = ZEROzez::ExportFeatures(h, 0, q(out), mask); });
    e.success = error.isEmpty();
    e.warnings = warningsIn(e.log);
    e.lines = statementLines(readFile(out));
    return e;
}

// fontTools' XML line counts of FILE:TAG arguments ("ERR" -1, "NONE" -2).
std::map<std::string, int> toolsLines(const std::vector<std::string> &args)
{
    std::map<std::string, int> m;
    if (args.empty())
        return m;
    std::string cmd = fontToolsPython() + " '" VELMO_TEST_TOOLS "/table_xml_lines.py'";
    for (const std::string &a : args)
        cmd += " '" + a + "'";
    std::istringstream in(commandOutput(cmd));
    for (std::string line; std::getline(in, line);) {
        const size_t sp = line.rfind(' ');
        if (sp == std::string::npos)
            continue;
        const std::string v = line.substr(sp + 1);
        m[line.substr(0, sp)] = v == "ERR" ? -1 : v == "NONE" ? -2 : std::stoi(v);
    }
    return m;
}

class ExportDamageSweep : public testing::TestWithParam<FontFace> {};

} // namespace

TEST_P(ExportDamageSweep, NoSuccessWithATableThatLostContent)
{
    const FontFace &face = GetParam();
    const bool collection = face.number >= 0;
    // The face's tables that the export reads, without its outlines (the
    // export of these blocks needs none; the files stay small).
    const auto all = fontTables(fontPath(face.file), collection ? face.number : 0);
    std::map<std::string, std::string> kept;
    for (const char *tag : {"head", "hhea", "maxp", "post", "cmap", "OS/2", "name", "GDEF", "GPOS", "GSUB", "BASE"})
        if (all.count(tag))
            kept[tag] = all.at(tag);
    const std::string dir = tempDir();
    const std::string sound = dir + "/sound.ttf";
    ASSERT_TRUE(writeFile(sound, makeFont(std::vector<std::pair<std::string, std::string>>(kept.begin(), kept.end()))));
    const struct
    {
        const char *tag;
        int mask;
    } tables[] = {{"GSUB", 8}, {"GPOS", 4}, {"GDEF", 2}, {"BASE", 1}, {"name", 16}};
    // Flips a table: collections (large tables, slow to read) fewer.
    size_t flips = (collection ? 4 : 16) / sweepStep();
    if (const char *n = getenv("VELMO_DAMAGE_FLIPS"))
        flips = std::max<size_t>(1, size_t(std::max(1, atoi(n))) / (collection ? 4 : 1));
    struct Case {
        std::string file, tag;
        int mask;
        size_t at;
        Export got;
    };
    std::vector<Case> cases;
    std::vector<std::string> args;
    std::map<std::string, Export> soundExport;
    for (const auto &t : tables) {
        if (!kept.count(t.tag))
            continue;
        soundExport[t.tag] = exportTable(sound, t.mask, dir + "/sound.fea");
        ASSERT_TRUE(soundExport[t.tag].success) << t.tag;
        args.push_back(sound + ":" + t.tag);
        const std::string &bytes = kept[t.tag];
        for (size_t i = 0; i < flips; ++i) {
            auto damaged = kept;
            const size_t at = bytes.size() * (2 * i + 1) / (2 * flips);
            damaged[t.tag][at] = char(damaged[t.tag][at] ^ 0xFF);
            const std::string file = dir + "/" + t.tag + "-" + std::to_string(at) + ".ttf";
            ASSERT_TRUE(
                writeFile(file, makeFont(std::vector<std::pair<std::string, std::string>>(damaged.begin(), damaged.end()))));
            cases.push_back({file, t.tag, t.mask, at, exportTable(file, t.mask, dir + "/damaged.fea")});
            args.push_back(file + ":" + t.tag);
        }
    }
    const std::map<std::string, int> tools = toolsLines(args);
    // Whether ots-sanitize accepts the whole face with the case's byte
    // flipped.
    auto otsTakesWholeFace = [&](const Case &c) {
        auto damaged = all;
        damaged[c.tag][c.at] = char(damaged[c.tag][c.at] ^ 0xFF);
        const std::string file = dir + "/whole.ttf";
        const uint32_t version = all.count("CFF ") ? 0x4F54544F : 0x00010000;
        return writeFile(file, makeFont(std::vector<std::pair<std::string, std::string>>(damaged.begin(), damaged.end()),
                                        version)) &&
               otsSanitizes(file);
    };
    int reported = 0, whole = 0, asTheFileSays = 0, valid = 0, warned = 0, lost = 0, refusedByTools = 0;
    for (const Case &c : cases) {
        const Export &s = soundExport[c.tag];
        const int before = tools.count(sound + ":" + c.tag) ? tools.at(sound + ":" + c.tag) : -1;
        const int after = tools.count(c.file + ":" + c.tag) ? tools.at(c.file + ":" + c.tag) : -1;
        if (!c.got.success) {
            ++reported;
        } else if (c.got.lines >= s.lines) {
            ++whole;
        } else if (after >= 0 && after < before) {
            ++asTheFileSays;
        } else if (c.got.warnings > s.warnings) {
            ++warned; // a warning of the writer says what it left out
        } else if (after == before && otsTakesWholeFace(c)) {
            ++valid; // another valid value: the export follows it
        } else {
            ++lost;
            if (after < 0)
                ++refusedByTools;
            ADD_FAILURE() << c.file << ": success with " << c.got.lines << " of " << s.lines
                          << " statement lines; fontTools reads " << after << " of " << before << " lines\n"
                          << c.got.log;
        }
    }
    std::cout << face.file << " " << face.number << ": " << cases.size() << " damaged copies, " << reported
              << " reported, " << whole << " whole, " << asTheFileSays << " less as fontTools reads it too, " << valid << " less as a valid value changed, " << warned
              << " less with a warning, " << lost << " lost without a word (" << refusedByTools
              << " of them refused by fontTools)\n";
}

// The setup's faces: every single font, and the first face of each
// collection (the others share most of its layout tables).
std::vector<FontFace> faces()
{
    std::vector<FontFace> v;
    for (const char *file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf",
                             "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "FreeSerif.otf", "FreeSerifBold.otf",
                             "FreeSerifItalic.otf", "FreeSerifBoldItalic.otf", "FreeSans.otf", "FreeSansBold.otf",
                             "FreeSansOblique.otf", "FreeSansBoldOblique.otf", "FreeMono.otf", "FreeMonoBold.otf",
                             "FreeMonoOblique.otf", "FreeMonoBoldOblique.otf"})
        v.push_back({file, -1});
    v.push_back({"NotoSansCJK-Regular.ttc", 0});
    v.push_back({"NotoSansCJK-Bold.ttc", 0});
    return v;
}

INSTANTIATE_TEST_SUITE_P(SetupFonts, ExportDamageSweep, testing::ValuesIn(faces()));

} // namespace test_exportdamagesweep
} // namespace
