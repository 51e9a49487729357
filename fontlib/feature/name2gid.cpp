// The glyph-name list of the features-only compilation (name2gid.h).
#include "name2gid.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ttmessage.h"

namespace {

// Line feed and carriage return are not blanks here: n2gListRead cuts them off before a line is
// parsed, and oneWord tests for them itself.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// Field k of a line (fields separated by ';'), as a range; false when the
// line has fewer fields.
bool fieldAt(const std::string &line, int k, size_t *b, size_t *e)
{
    size_t p = 0;
    for (int i = 0; i < k; ++i) {
        p = line.find(';', p);
        if (p == std::string::npos)
            return false;
        ++p;
    }
    *b = p;
    // The last field runs to the line's end and may be empty: "5; a;" has a field 2, the empty
    // range after the second ';', but no field 3.
    size_t q = line.find(';', p);
    *e = q == std::string::npos ? line.size() : q;
    return true;
}

// A decimal number with blanks around it, alone in its field.
bool fieldIndex(const std::string &line, int k, uint16_t *out)
{
    size_t b, e;
    if (!fieldAt(line, k, &b, &e))
        return false;
    while (b < e && isBlank(line[b]))
        ++b;
    // A negative number wraps to 16 bits at the end, so "-1" gives 65535.
    bool neg = false;
    if (b < e && (line[b] == '-' || line[b] == '+'))
        neg = line[b++] == '-';
    size_t d = b;
    uint32_t v = 0;
    while (b < e && line[b] >= '0' && line[b] <= '9') {
        // Masking after each digit also keeps v from overflowing: it stays below 65536, so the
        // next step reaches at most 655359. "65537" ends as 1.
        v = v * 10u + (uint32_t)(line[b] - '0');
        v &= 0xFFFFu; // only the low 16 bits are kept
        ++b;
    }
    // No digit was read, as in an empty field or a column title. line() relies on this refusal to
    // go on and test the line for a header.
    if (b == d)
        return false;
    while (b < e && isBlank(line[b]))
        ++b;
    if (b != e)
        return false;
    *out = (uint16_t)(neg ? 0u - v : v);
    return true;
}

// The first blank-delimited word beginning in field k, cut before a ';'.
bool fieldName(const std::string &line, int k, std::string *out)
{
    size_t b, e;
    if (!fieldAt(line, k, &b, &e))
        return false;
    while (b < e && isBlank(line[b]))
        ++b;
    size_t w = b;
    while (w < line.size() && !isBlank(line[w]) && line[w] != ';')
        ++w;
    // An empty or blank field stops at its ';' or at the line's end with nothing taken. Words
    // after the first are ignored: "7; A B" names the glyph "A".
    if (w == b)
        return false;
    out->assign(line, b, w - b);
    return true;
}

// The field number is the count of ';' before the first occurrence of the word, so in
// "Name;GlyInd;PSName" GlyInd is field 1 and PSName field 2. -1 means the word is absent.
int fieldContaining(const std::string &line, const char *word)
{
    size_t at = line.find(word);
    if (at == std::string::npos)
        return -1;
    return (int)std::count(line.begin(), line.begin() + (ptrdiff_t)at, ';');
}

N2GList g_list;

// indexNames and N2GList::find must both use this hash and the same mask, or stored names are no
// longer found.
uint32_t hashOf(const char *s)
{
    uint32_t h = 2166136261u; // FNV-1a
    for (; *s; ++s)
        h = (h ^ uint8_t(*s)) * 16777619u;
    return h;
}

// The hash of a list's names: each name once, the entry that a search of
// byName finds first (the lowest of its equal names).
void indexNames(N2GList *list)
{
    // At least twice as many slots as entries (9 entries give 32), so an empty slot is always left
    // to end a probe. The power of two lets cap - 1 serve as the mask.
    size_t cap = 16;
    while (cap < list->byName.size() * 2)
        cap *= 2;
    list->hashSlots.assign(cap, 0);
    // byName must be sorted by now: going through it in order lets the first of equal names take
    // the slot, and the later ones are skipped.
    for (size_t i = 0; i < list->byName.size(); ++i) {
        const char *n = list->nameAt(list->byName[i]);
        size_t slot = hashOf(n) & (cap - 1);
        bool there = false;
        while (list->hashSlots[slot] && !there) {
            there = strcmp(list->nameAt(list->byName[list->hashSlots[slot] - 1]), n) == 0;
            slot = (slot + 1) & (cap - 1);
        }
        if (!there)
            list->hashSlots[slot] = uint32_t(i + 1);
    }
}

} // namespace

int32_t N2GList::find(const char *name) const
{
    if (!name)
        return -1;
    if (!hashSlots.empty()) {
        for (size_t slot = hashOf(name) & (hashSlots.size() - 1); hashSlots[slot];
             slot = (slot + 1) & (hashSlots.size() - 1))
            if (strcmp(nameAt(byName[hashSlots[slot] - 1]), name) == 0)
                return byName[hashSlots[slot] - 1].gid;
        // An empty slot ends the probe and proves the name absent, since single names are never
        // removed from the table.
        return -1;
    }
    auto it = std::lower_bound(byName.begin(), byName.end(), name,
                               [this](const N2GEntry &e, const char *n) { return strcmp(nameAt(e), n) < 0; });
    return it != byName.end() && strcmp(nameAt(*it), name) == 0 ? it->gid : -1;
}

const char *N2GList::nameOf(uint32_t gid) const
{
    // byGid may hold several entries of one index; the lower bound gives the first. The pointer
    // returned leads into the pool and is good only until the list changes.
    auto it = std::lower_bound(byGid.begin(), byGid.end(), gid,
                               [](const N2GEntry &e, uint32_t g) { return e.gid < g; });
    if (it == byGid.end() || it->gid != gid)
        return nullptr;
    return nameAt(*it);
}

void N2GList::clear()
{
    // Swapping with empty temporaries gives the memory back, which clear() on the members need not
    // do.
    std::vector<N2GEntry>().swap(byName);
    std::vector<N2GEntry>().swap(byGid);
    std::string().swap(pool);
    std::vector<uint32_t>().swap(hashSlots);
}

N2GListReader::N2GListReader(N2GList *list) : m_list(list)
{
    if (m_list)
        m_list->clear();
}

bool N2GListReader::line(const char *bytes, size_t size)
{
    if (!m_list || m_failed)
        return false;
    try {
        m_line.assign(bytes, size);
        // Names are stored ended by a zero byte, so the line is cut at the first one it contains.
        if (m_line.find('\0') != std::string::npos)
            m_line.resize(m_line.find('\0'));
        uint16_t gid;
        size_t b = 0, e = 0;
        if (fieldIndex(m_line, m_colIndex, &gid) && fieldName(m_line, m_colName, &m_name)) {
            m_aliases.clear();
            // An empty field is passed over without ending the loop. Repeats are dropped: "3; a;
            // b; a; b" gives the name a and one alias b.
            for (int k = 2; m_defaultColumns && fieldAt(m_line, k, &b, &e); ++k)
                if (fieldName(m_line, k, &m_alias) && m_alias != m_name &&
                    std::find(m_aliases.begin(), m_aliases.end(), m_alias) == m_aliases.end())
                    m_aliases.push_back(m_alias);
            // The budget is tested for the name and its aliases together, before either is added.
            if (m_list->byName.size() + 1 + m_aliases.size() > kN2GMaxEntries) {
                m_failed = true;
                return false;
            }
            // The offset is the pool's size before the append, so the entry has to be made first.
            m_list->byName.push_back(N2GEntry{(uint32_t)m_list->pool.size(), gid});
            m_list->pool.append(m_name);
            m_list->pool.push_back('\0');
            for (const std::string &a : m_aliases) {
                m_list->byName.push_back(N2GEntry{(uint32_t)m_list->pool.size(), gid, true});
                m_list->pool.append(a);
                m_list->pool.push_back('\0');
            }
            return true;
        }
        // Only a line that gave no entry is tested as a header, and it needs both words. The new
        // columns apply from the next line on; entries already read stay, and aliases are no
        // longer taken.
        int gi = fieldContaining(m_line, "GlyInd"), pi = fieldContaining(m_line, "PSName");
        if (gi >= 0 && pi >= 0) {
            m_colIndex = gi;
            m_colName = pi;
            m_defaultColumns = false;
        }
    } catch (const std::bad_alloc &) {
        m_failed = true;
        return false;
    }
    // A line without an entry, such as a comment or an empty one, is no failure.
    return true;
}

namespace {

bool oneWord(const char *n)
{
    if (!n || !*n)
        return false;
    for (; *n; ++n)
        if (isBlank(*n) || *n == ';' || *n == '\n' || *n == '\r')
            return false;
    return true;
}

} // namespace

bool N2GListReader::entry(uint16_t gid, const char *name, const char *const *aliases, size_t count)
{
    if (!m_list || m_failed || !m_defaultColumns || !oneWord(name))
        return false;
    // All aliases are checked before anything is added, so a refusal here leaves the list
    // unchanged and the caller can still give the line instead.
    for (size_t k = 0; k < count; ++k)
        if (!oneWord(aliases[k]))
            return false;
    try {
        size_t added = 0;
        const char *mine[8];
        for (size_t k = 0; k < count && k < 8; ++k) {
            if (strcmp(aliases[k], name) == 0)
                continue;
            bool again = false;
            for (size_t j = 0; j < added && !again; ++j)
                again = strcmp(mine[j], aliases[k]) == 0;
            if (!again)
                mine[added++] = aliases[k];
        }
        if (m_list->byName.size() + 1 + added > kN2GMaxEntries) {
            m_failed = true;
            return false;
        }
        m_list->byName.push_back(N2GEntry{(uint32_t)m_list->pool.size(), gid});
        m_list->pool.append(name);
        m_list->pool.push_back('\0');
        for (size_t j = 0; j < added; ++j) {
            m_list->byName.push_back(N2GEntry{(uint32_t)m_list->pool.size(), gid, true});
            m_list->pool.append(mine[j]);
            m_list->pool.push_back('\0');
        }
    } catch (const std::bad_alloc &) {
        m_failed = true;
        return false;
    }
    return true;
}

int N2GListReader::finish()
{
    if (!m_list)
        return 1;
    // A failure may have left a partly added entry, so nothing of the list is kept.
    if (m_failed) {
        m_list->clear();
        return 1;
    }
    N2GList *list = m_list;
    try {
        const N2GList &l = *list;
        // Own names go before equal aliases, and the stable sort keeps equal entries in reading
        // order. Both searches of find depend on this order.
        std::stable_sort(list->byName.begin(), list->byName.end(), [&l](const N2GEntry &a, const N2GEntry &b) {
            const int c = strcmp(l.nameAt(a), l.nameAt(b));
            return c != 0 ? c < 0 : !a.alias && b.alias;
        });
        list->byGid.reserve(list->byName.size());
        for (const N2GEntry &e : list->byName)
            if (!e.alias)
                list->byGid.push_back(e);
        // Stable over the name order, so of several names of one index nameOf gives the lowest:
        // "5; b" then "5; a" gives "a" for 5.
        std::stable_sort(list->byGid.begin(), list->byGid.end(),
                         [](const N2GEntry &a, const N2GEntry &b) { return a.gid < b.gid; });
        // Testing only the later entry for an alias is enough: an own name sorts before equal
        // aliases, so the entry before it with the same name is an own name too.
        for (size_t i = 1; i < l.byName.size(); ++i)
            if (!l.byName[i].alias && strcmp(l.nameAt(l.byName[i - 1]), l.nameAt(l.byName[i])) == 0)
                ttErrorMessage("[NOTE] GIDs %d and %d share the same name \"%s\"\n", l.byName[i - 1].gid,
                               l.byName[i].gid, l.nameAt(l.byName[i]));
        for (size_t i = 1; i < l.byGid.size(); ++i)
            if (l.byGid[i - 1].gid == l.byGid[i].gid)
                ttErrorMessage("[NOTE] Glyphs \"%s\" and \"%s\" share the same GID %d\n", l.nameAt(l.byGid[i - 1]),
                               l.nameAt(l.byGid[i]), l.byGid[i].gid);
        // This comes last because the slots hold positions in byName, which a later sort would
        // make wrong.
        indexNames(list);
    } catch (const std::bad_alloc &) {
        list->clear();
        return 1;
    }
    return 0;
}

int n2gListRead(N2GList *list, const char *bytes, size_t size)
{
    if (!list)
        return 1;
    N2GListReader reader(list);
    size_t p = 0;
    while (p < size) {
        // One line of at most 255 characters (LF, CR and CR LF end it).
        const size_t b = p;
        // A line of 600 characters is read as pieces of 255, 255 and 90, each parsed as a line of
        // its own.
        while (p < size && p - b < kN2GLine && bytes[p] != '\n' && bytes[p] != '\r')
            ++p;
        const size_t e = p;
        if (p < size && bytes[p] == '\r') {
            ++p;
            if (p < size && bytes[p] == '\n')
                ++p;
        } else if (p < size && bytes[p] == '\n') {
            ++p;
        }
        if (!reader.line(bytes + b, e - b))
            break;
    }
    return reader.finish();
}

int n2gListLoad(N2GList *list, const char *path)
{
    if (!list)
        return 1;
    // Emptied before the path is looked at, so a failed load never leaves the previous names in
    // place.
    list->clear();
    if (!path)
        return 1;
    FILE *f = fopen(path, "rb");
    if (!f)
        return 1;
    std::string bytes;
    char buf[65536];
    size_t n;
    bool bad = false;
    try {
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
            if (bytes.size() + n > kN2GMaxFile) {
                bad = true;
                break;
            }
            bytes.append(buf, n);
        }
    } catch (const std::bad_alloc &) {
        bad = true;
    }
    // fread returns 0 both at the end and on an error; only ferror tells a cut-off read from a
    // complete one.
    if (ferror(f))
        bad = true;
    fclose(f);
    if (bad)
        return 1;
    return n2gListRead(list, bytes.data(), bytes.size());
}

void init_name2gid_list()
{
    g_list.clear();
}

int load_name2gid_list(const char *path)
{
    return n2gListLoad(&g_list, path);
}

void unload_name2gid_list()
{
    g_list.clear();
}

int name2gid(const char *name)
{
    return g_list.find(name);
}

const char *gid2name(uint32_t gid)
{
    const char *n = g_list.nameOf(gid);
    return n ? n : "name2gid_noname";
}

const N2GList *name2gid_list()
{
    return &g_list;
}
