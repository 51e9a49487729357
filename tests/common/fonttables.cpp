#include "fonttables.h"

namespace velmotest {

namespace {

// Offset of the table directory of font fontNumber in file; false when the
// file has no such font.
bool fontOffset(const std::string &file, int fontNumber, size_t *pos)
{
    if (file.size() >= 12 && be32(file, 0) == tagOf("ttcf")) {
        uint32_t n = be32(file, 8);
        if (fontNumber < 0 || (uint32_t)fontNumber >= n || 12 + 4ull * (fontNumber + 1) > file.size())
            return false;
        *pos = be32(file, 12 + 4 * (size_t)fontNumber);
        return true;
    }
    *pos = 0;
    return fontNumber == 0;
}

} // namespace

std::map<std::string, std::string> fontTables(const std::string &path, int fontNumber)
{
    std::map<std::string, std::string> tables;
    std::string file = readFile(path);
    size_t pos = 0;
    RawFont font;
    if (!fontOffset(file, fontNumber, &pos) || !parseFont(file, pos, &font))
        return tables;
    for (RawTable &t : font.tables)
        tables.emplace(tagText(t.tag), std::move(t.bytes));
    return tables;
}

std::string fontTable(const std::string &path, const std::string &tag, int fontNumber)
{
    std::string file = readFile(path);
    size_t pos = 0;
    if (!fontOffset(file, fontNumber, &pos) || pos + 12 > file.size())
        return std::string();
    const uint32_t want = tagOf(tag);
    const size_t n = be16(file, pos + 4);
    for (size_t i = 0; i < n && pos + 12 + 16 * (i + 1) <= file.size(); ++i) {
        size_t r = pos + 12 + 16 * i;
        uint32_t offset = be32(file, r + 8), length = be32(file, r + 12);
        if (be32(file, r) == want && (uint64_t)offset + length <= file.size())
            return file.substr(offset, length);
    }
    return std::string();
}

} // namespace velmotest
