/*
 * Reads tables straight from font files and fetches fontTools' listings of the same fonts for
 * comparison. On the file side, the directory is found first and each entry then leads to its
 * bytes, with short reads treated as failure. On the fontTools side, a Python script prints a text
 * listing, which is taken from the test cache or a temporary file and parsed line by line. Decoded
 * table dumps are also held in memory, so repeated calls for one font parse only once.
 */
#include "fonttables.h"

#include <cstdio>
#include <sstream>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace velmotest {

namespace {

// The offset counts from the start of the file, also for a font inside a collection.
struct DirEntry {
    uint32_t tag, offset, length;
};

// The table directory of font fontNumber of a font file, read from the
// file's headers alone; false when the file has no such font.
bool fontDirectory(const std::string &path, int fontNumber, std::vector<DirEntry> *dir)
{
    std::string head = readFileRange(path, 0, 12);
    uint64_t pos = 0;
    // A collection holds its font count at byte 8 and one four-byte offset per font from byte 12
    // on, so the offset of font 2 is at byte 20. Any other file has font 0 only.
    if (be32(head, 0) == tagOf("ttcf")) {
        if (fontNumber < 0 || (uint32_t)fontNumber >= be32(head, 8))
            return false;
        std::string off = readFileRange(path, 12 + 4 * (uint64_t)fontNumber, 4);
        if (off.size() != 4)
            return false;
        pos = be32(off, 0);
    } else if (fontNumber != 0) {
        return false;
    }
    std::string offsetTable = readFileRange(path, pos, 12);
    if (offsetTable.size() != 12)
        return false;
    // The table count is at byte 4, and each record has 16 bytes: tag, checksum, offset, length.
    // The checksum at byte 4 of the record is skipped.
    size_t n = be16(offsetTable, 4);
    std::string entries = readFileRange(path, pos + 12, 16 * n);
    if (entries.size() != 16 * n)
        return false;
    // Reached only after all reads succeeded, so a false return leaves *dir as it was.
    dir->clear();
    for (size_t i = 0; i < n; ++i)
        dir->push_back({be32(entries, 16 * i), be32(entries, 16 * i + 8), be32(entries, 16 * i + 12)});
    return true;
}

// The bytes of a directory entry; false when the file is shorter.
bool tableBytes(const std::string &path, const DirEntry &e, std::string *bytes)
{
    *bytes = readFileRange(path, e.offset, e.length);
    return bytes->size() == e.length;
}

} // namespace

std::map<std::string, std::string> fontTables(const std::string &path, int fontNumber)
{
    std::map<std::string, std::string> tables;
    std::vector<DirEntry> dir;
    if (!fontDirectory(path, fontNumber, &dir))
        return tables;
    for (const DirEntry &e : dir) {
        std::string bytes;
        // One table that runs past the end of the file empties the whole result, so callers never
        // get a partial font.
        if (!tableBytes(path, e, &bytes))
            return {};
        // If a tag occurs twice, emplace keeps the first entry.
        tables.emplace(tagText(e.tag), std::move(bytes));
    }
    return tables;
}

std::string fontTable(const std::string &path, const std::string &tag, int fontNumber)
{
    std::vector<DirEntry> dir;
    std::string bytes;
    if (fontDirectory(path, fontNumber, &dir))
        for (const DirEntry &e : dir)
            if (e.tag == tagOf(tag) && tableBytes(path, e, &bytes))
                return bytes;
    return std::string();
}

DumpSections fontToolsTables(const std::string &path, int number)
{
    // Lasts as long as the process. A failed dump is not stored, so the next call tries again.
    static std::map<std::string, DumpSections> dumps;
    const std::string id = path + "#" + std::to_string(number);
    auto it = dumps.find(id);
    if (it != dumps.end())
        return it->second;
    const std::string python = velmotest::fontToolsPython();
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/dump_tables.py";
    const std::string cmd = python + " '" + script + "' '" + path + "' " + std::to_string(number);
    // Only the file name enters the key; for a path without a slash, rfind gives npos, and npos +
    // 1 wraps to 0, which takes the whole path.
    const std::string key = "dump_tables-" + path.substr(path.rfind('/') + 1) + "-" + std::to_string(number) + ".txt";
    std::string text;
    DumpSections s;
    if (!cachedCommandOutput(key, cmd, {path, script}, &text))
        return s;
    std::istringstream in(text);
    std::string line, cur;
    while (std::getline(in, line)) {
        // A line such as "[head]" opens a section. The bare s[cur] creates its entry at once, so a
        // section without lines is still present in the result.
        if (line.size() > 2 && line[0] == '[' && line.back() == ']')
            cur = line.substr(1, line.size() - 2), s[cur];
        else
            s[cur].push_back(line);
    }
    dumps[id] = s;
    return s;
}

namespace {

std::string cmapCommand(const std::string &path, int fontNumber)
{
    return fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/cmap_mappings.py' '" + path + "' " +
           std::to_string(fontNumber);
}

std::vector<ToolsCmapSubtable> parseCmapListing(const std::string &text)
{
    std::vector<ToolsCmapSubtable> subs;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        // An "S" line opens a subtable, and the number lines after it belong to that one. Lines
        // that do not give three numbers, or that come before the first "S" line, are dropped.
        if (line[0] == 'S') {
            ToolsCmapSubtable s;
            std::sscanf(line.c_str(), "S %d %d %d", &s.plat, &s.enc, &s.format);
            subs.push_back(s);
            continue;
        }
        unsigned long c, v, g;
        if (std::sscanf(line.c_str(), "%lu %lu %lu", &c, &v, &g) == 3 && !subs.empty())
            subs.back().mappings.emplace_back(uint32_t(c), uint32_t(v), uint32_t(g));
    }
    return subs;
}

} // namespace

std::vector<ToolsCmapSubtable> fontToolsCmap(const std::string &path, int fontNumber)
{
    // The name holds only the font number, so a later call with the same number overwrites the
    // file; it is parsed before this call returns.
    const std::string out = tempDir() + "/cmap" + std::to_string(fontNumber) + ".txt";
    const std::string cmd = cmapCommand(path, fontNumber) + " > '" + out + "'";
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    return parseCmapListing(readFile(out));
}

std::vector<ToolsCmapSubtable> fontToolsCmapCached(const std::string &path, int fontNumber, const std::string &key)
{
    std::string text;
    EXPECT_TRUE(cachedCommandOutput(key, cmapCommand(path, fontNumber),
                                    {path, std::string(VELMO_TEST_TOOLS) + "/cmap_mappings.py"}, &text))
        << path;
    return parseCmapListing(text);
}

} // namespace velmotest
