// Helpers of the table dump tests: fonts held in memory with each table in a
// heap buffer of exactly its length (so that a listing reading past a table
// shows under the sanitizers), dump files and lookups in their text.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sfnt.h"

namespace velmotest {

// A font of the given tables (tags of four characters); the directory is
// sorted by tag as the codec keeps it.
class MemFont {
public:
    explicit MemFont(std::vector<std::pair<std::string, std::string>> tables,
                     const std::string &path = "/fonts/mem.ttf");
    // The tables of a font read from a file (its first font or font number).
    static MemFont fromFile(const std::string &path, int fontNumber = 0);
    MemFont(MemFont &&other) noexcept;
    MemFont(const MemFont &) = delete;
    MemFont &operator=(const MemFont &) = delete;
    ~MemFont();
    SfntData *font() { return &data_; }
    // Replaces one table's bytes (adds it when absent).
    void set(const std::string &tag, const std::string &bytes);
    std::vector<std::pair<std::string, std::string>> tables() const { return tables_; }

private:
    void build();
    // The directory header and font record over entries_.
    void frame();
    void release();
    std::vector<std::pair<std::string, std::string>> tables_;
    std::string path_;
    SfntData data_{};
    SfntDirHeader head_{};
    std::vector<SfntDirEntry> entries_;
};

// Runs one dump into a new file of the test's temporary folder; the status
// goes to *status and the file's text is returned.
typedef int16_t (*DumpFn)(SfntDataPtr, const char *);
std::string dumpText(DumpFn fn, SfntData *font, int16_t *status);

// printf into a string (up to 511 characters).
std::string fmt(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The "key=value" lines that a fontTools script of tests/tools prints for a
// font (script font-path font-number [extra]), cached in the test cache.
std::map<std::string, std::string> toolFields(const std::string &script, const std::string &path, int number,
                                              const std::string &extra = "");

// Lines of a text; the text between two marker lines.
std::vector<std::string> lines(const std::string &text);
bool hasLine(const std::string &text, const std::string &line);

} // namespace velmotest

namespace velmotest {
// Big-endian byte builder for test tables.
struct Bytes {
    std::string s;
    Bytes &u8(int v) { s.push_back(char(v)); return *this; }
    Bytes &u16(int v) { s.push_back(char((v >> 8) & 0xFF)); s.push_back(char(v & 0xFF)); return *this; }
    Bytes &u32(uint32_t v) { u16(int(v >> 16)); return u16(int(v & 0xFFFF)); }
    Bytes &raw(const std::string &b) { s += b; return *this; }
    Bytes &zeros(size_t n) { s.append(n, '\0'); return *this; }
    operator std::string() const { return s; }
};
} // namespace velmotest

namespace velmotest {
// Fills the layout dumps' glyph-name list from the font's 'post' names (names
// of 32 characters or more, and glyphs without one, as "GID%d"); frees it.
void fillGlyphNames(SfntData *font);
void freeGlyphNames();
// The text a listing writes into a file of its own.
std::string listingText(const std::function<void(FILE *)> &write);
} // namespace velmotest
