// The glyph-name list of the features-only feature compilation: glyph names
// and their 16-bit glyph indices, read from a text file of one entry a line
// ("index; name", or the columns a header line names), looked up by name
// and by index. No Qt; duplicate names and indices are noted on standard
// error (ttErrorMessage). One process-wide list (one compilation at a time)
// behind the entry points the compiler layer names, and list objects of
// their own for the rest (tests, the fuzz target, the reductions).
//
// Outside input: the file is at most 64 MB, lines are read 255 characters
// at a time (a longer line continues as the next line), the list holds at
// most 16,777,216 entries.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

constexpr size_t kN2GMaxFile = 64u * 1024u * 1024u;
constexpr size_t kN2GMaxEntries = 16777216u;
constexpr size_t kN2GLine = 255; // characters of one line read at a time

struct N2GEntry {
    uint32_t name; // offset of the name in the pool
    uint16_t gid;
    bool alias = false; // a further name of the glyph (see n2gListRead)
};

struct N2GList {
    std::vector<N2GEntry> byName; // sorted by name (byte-wise), a glyph's own name before an alias
    std::vector<N2GEntry> byGid;  // sorted by glyph index; no aliases
    std::string pool;             // the names, each ended by a zero byte
    // A hash of the names: slots of the byName entry + 1 that find gives for
    // the name (0 empty), a power of two of them; empty: find searches byName.
    std::vector<uint32_t> hashSlots;

    const char *nameAt(const N2GEntry &e) const { return pool.data() + e.name; }
    size_t count() const { return byName.size(); }
    // The glyph index of a name, or -1 (a name listed for two glyphs: the
    // first glyph's, a glyph's own name before an alias).
    int32_t find(const char *name) const;
    // The name of a glyph index, or null.
    const char *nameOf(uint32_t gid) const;
    void clear();
};

// Reads a list from text (bytes, length): 0, or 1 when memory or the entry
// budget runs out (the list is then empty). While the default columns
// apply (no header line named others), a name in field 2 or a later field
// of a line is an alias of the glyph ("1; .null; uni0000": the list the
// font node writes for the import names each glyph as the font does and,
// where that differs, as the feature export writes it and as the program
// shows it): found by name, never given back by glyph index, and left out
// of the duplicate notes.
int n2gListRead(N2GList *list, const char *bytes, size_t size);
// The same read line by line, from lines made elsewhere (each without its
// line end, at most kN2GLine characters): the list as n2gListRead of their
// text gives it. line is false once the list failed (memory, budget);
// finish gives n2gListRead's result.
class N2GListReader
{
public:
    explicit N2GListReader(N2GList *list);
    bool line(const char *bytes, size_t size);
    // The entry a line "gid; name; alias; ..." of the default columns
    // gives, where each name is one word (no blank, ';' or zero byte: the
    // line's fields read as they are); false for another name (the caller
    // writes the line instead) or once the list failed.
    bool entry(uint16_t gid, const char *name, const char *const *aliases, size_t count);
    int finish();

private:
    N2GList *m_list;
    bool m_failed = false, m_defaultColumns = true;
    int m_colIndex = 0, m_colName = 1;
    std::string m_line, m_name, m_alias;
    std::vector<std::string> m_aliases;
};
// Reads a list from a file: 0, 1 when it cannot be opened or read, is over
// 64 MB, or memory runs out.
int n2gListLoad(N2GList *list, const char *path);

// The process-wide list of the compilation.
void init_name2gid_list();
int load_name2gid_list(const char *path); // 0, or 1 (see n2gListLoad)
void unload_name2gid_list();
int name2gid(const char *name);          // 0 to 65535, or -1
const char *gid2name(uint32_t gid);      // "name2gid_noname" when not listed
const N2GList *name2gid_list();          // the process-wide list
