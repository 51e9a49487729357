/*
 * Builds sfnt fonts in memory and collects the text that dumps and listings write about them.
 * MemFont keeps the given bytes in tables_ and a second copy in malloc'd buffers held by entries_;
 * data_ points to head_, which points to entries_, so these links are set anew whenever the
 * entries change or the object moves. Dump text goes through numbered files in the temporary
 * folder and comes back as a string to split, search or read as key=value pairs. The glyph-name
 * list is a global, filled from one font at a time and freed separately.
 */
#include "dumptest.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <gtest/gtest.h>

#include "sfntbytes.h"
#include "testfonts.h"

namespace velmotest {

MemFont::MemFont(std::vector<std::pair<std::string, std::string>> tables, const std::string &path)
    : tables_(std::move(tables)), path_(path)
{
    build();
}

MemFont MemFont::fromFile(const std::string &path, int fontNumber)
{
    // The last file read is kept: the collection tests take its fonts one by one.
    static std::string lastPath, file;
    // Fonts 0, 1 and 2 of one collection cost a single read. A file rewritten under the same path
    // is not read again.
    if (path != lastPath)
        file = readFile(path), lastPath = path;
    RawFont one;
    if (file.compare(0, 4, "ttcf") == 0) {
        // The font count is at byte 8 and the 32-bit font offsets start at byte 12, so font 2 has
        // its offset at byte 20. A number out of range gives a font without tables.
        if (fontNumber >= 0 && (uint32_t)fontNumber < be32(file, 8))
            parseFont(file, be32(file, 12 + 4 * (size_t)fontNumber), &one);
    } else {
        parseFont(file, 0, &one);
    }
    std::vector<std::pair<std::string, std::string>> t;
    for (RawTable &r : one.tables)
        t.push_back({tagText(r.tag), std::move(r.bytes)});
    return MemFont(std::move(t), path);
}

MemFont::MemFont(MemFont &&o) noexcept : tables_(std::move(o.tables_)), path_(std::move(o.path_))
{
    // The source's record points into the source itself and can't be taken over, so its buffers
    // are freed and new ones are made from the moved bytes. Its destructor then finds no entries
    // to free.
    o.release();
    build();
}

MemFont::~MemFont() { release(); }

void MemFont::set(const std::string &tag, const std::string &bytes)
{
    bool found = false;
    for (auto &t : tables_)
        if (t.first == tag)
            t.second = bytes, found = true;
    if (!found) {
        // A new tag can fall anywhere in the sorted directory, so all of it is rebuilt. The
        // release comes first because build() overwrites the entries, and with them the only
        // pointers to the old buffers.
        release();
        tables_.push_back({tag, bytes});
        build();
        return;
    }
    // A table replaced: only its buffer is made anew (the damaged-table
    // tests replace one table hundreds of times in a font of megabytes); the
    // directory is as build() makes it, offsets following the new length.
    const uint32_t t = tagOf(tag);
    uint32_t offset = 12 + 16 * (uint32_t)entries_.size();
    for (SfntDirEntry &e : entries_) {
        if (e.tag == t) {
            std::free(e.ExtTable);
            e.length = (uint32_t)bytes.size();
            e.ExtTable = static_cast<uint8_t *>(std::malloc(bytes.empty() ? 1 : bytes.size()));
            if (!bytes.empty())
                std::memcpy(e.ExtTable, bytes.data(), bytes.size());
            e.checkSum = checksum(bytes);
        }
        // Done for every entry, as a new length shifts those behind it: with two tables the first
        // starts at 44, and when it grows from 5 to 9 bytes the second moves from 52 to 56.
        e.offset = offset;
        offset += (e.length + 3) & ~3u;
    }
    frame();
}

void MemFont::build()
{
    // The tables in tag order (their places, not copies of their bytes).
    std::vector<size_t> sorted(tables_.size());
    for (size_t i = 0; i < sorted.size(); ++i)
        sorted[i] = i;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](size_t a, size_t b) { return tagOf(tables_[a].first) < tagOf(tables_[b].first); });
    entries_.assign(sorted.size(), SfntDirEntry{});
    uint32_t offset = 12 + 16 * (uint32_t)sorted.size();
    for (size_t i = 0; i < sorted.size(); ++i) {
        SfntDirEntry &e = entries_[i];
        const std::string &b = tables_[sorted[i]].second;
        e.tag = tagOf(tables_[sorted[i]].first);
        e.length = (uint32_t)b.size();
        e.offset = offset;
        offset += (e.length + 3) & ~3u;
        // An empty table still gets one byte, since malloc(0) may return null.
        e.ExtTable = static_cast<uint8_t *>(std::malloc(b.empty() ? 1 : b.size()));
        if (!b.empty())
            std::memcpy(e.ExtTable, b.data(), b.size());
        e.checkSum = checksum(b);
    }
    frame();
}

// Called once entries_ has its final size, because resizing the vector can move the storage
// SDEntries points to. The search fields depend on numTables, which is therefore set before them.
void MemFont::frame()
{
    head_ = SfntDirHeader{};
    head_.SDEntries = entries_.empty() ? nullptr : entries_.data();
    head_.version = 0x00010000;
    head_.numTables = (uint16_t)entries_.size();
    SfntSearchFields(&head_);
    data_ = SfntData{};
    data_.fname = const_cast<char *>(path_.c_str());
    data_.SDHead = &head_;
}

void MemFont::release()
{
    for (SfntDirEntry &e : entries_)
        std::free(e.ExtTable);
    // With the entries gone, a second release frees nothing twice.
    entries_.clear();
    head_ = SfntDirHeader{};
    data_ = SfntData{};
}

std::string dumpText(DumpFn fn, SfntData *font, int16_t *status)
{
    static int counter = 0;
    const std::string file = tempDir() + "/dump" + std::to_string(++counter) + ".txt";
    const int16_t st = fn(font, file.c_str());
    if (status)
        *status = st;
    return readFile(file);
}

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l))
        out.push_back(l);
    return out;
}

std::string fmt(const char *format, ...)
{
    char buf[512];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    return buf;
}

std::map<std::string, std::string> toolFields(const std::string &script, const std::string &path, int number,
                                              const std::string &extra)
{
    const std::string tool = std::string(VELMO_TEST_TOOLS) + "/" + script;
    const std::string cmd = velmotest::fontToolsPython() + " '" + tool + "' '" + path + "' " + std::to_string(number) +
                            (extra.empty() ? "" : " " + extra);
    // Script a.py, path /x/y.ttf and number 0 give the key a-y.ttf-0.txt; the folder is not part
    // of it.
    const std::string key = script.substr(0, script.rfind('.')) + "-" + path.substr(path.rfind('/') + 1) + "-" +
                            std::to_string(number) + (extra.empty() ? "" : "-" + extra) + ".txt";
    std::string text;
    EXPECT_TRUE(cachedCommandOutput(key, cmd, {path, tool}, &text)) << cmd;
    std::map<std::string, std::string> m;
    for (const std::string &l : lines(text)) {
        // Split at the first '=', so a=b=c gives key a and value b=c. A repeated key keeps its
        // last value.
        const size_t eq = l.find('=');
        if (eq != std::string::npos)
            m[l.substr(0, eq)] = l.substr(eq + 1);
    }
    return m;
}

bool hasLine(const std::string &text, const std::string &line)
{
    // The added newline lets the first line match too. A last line matches only if the text ends
    // in a newline, though lines() returns it either way.
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

} // namespace velmotest

#include "ttdump.h"
#include "ttpost.h"

namespace velmotest {

void fillGlyphNames(SfntData *font)
{
    freeGlyphNames();
    // calloc leaves each name empty, which the last loop takes as the sign that a GID name is
    // needed.
    adobenames = static_cast<AdobeNames *>(std::calloc(TTDUMP_NUM_GLYPHNAMES, sizeof(AdobeNames)));
    SfntDirEntryPtr e = nullptr;
    SfntPostTable *post = nullptr;
    if (font && SfntGetTabPtr(font, tagOf("post"), &e) && SfntExtIntPostSym(e->ExtTable, e->length, &post) == 0 &&
        post->header.formatType == 0x20000) {
        const SfntPostNameIndex &n = post->names;
        for (uint32_t g = 0; g < n.numberOfGlyphs && g < TTDUMP_NUM_GLYPHNAMES; ++g) {
            const char *name = ttpostNameIndexName(&n, (int32_t)g);
            if (name && std::strlen(name) < 32)
                std::snprintf(adobenames[g].PostScriptName, 32, "%s", name);
        }
    }
    SfntFreeIntPostSym(&post);
    for (int g = 0; g < TTDUMP_NUM_GLYPHNAMES; ++g)
        if (!adobenames[g].PostScriptName[0])
            std::snprintf(adobenames[g].PostScriptName, 32, "GID%d", g);
}

void freeGlyphNames()
{
    std::free(adobenames);
    adobenames = nullptr;
}

std::string listingText(const std::function<void(FILE *)> &write)
{
    static int counter = 0;
    const std::string file = tempDir() + "/listing" + std::to_string(++counter) + ".txt";
    FILE *fp = std::fopen(file.c_str(), "w");
    if (!fp)
        return "";
    write(fp);
    // Closing flushes the buffered text, which must be in the file before it is read back.
    std::fclose(fp);
    return readFile(file);
}

} // namespace velmotest
