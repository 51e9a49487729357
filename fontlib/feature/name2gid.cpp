// The glyph-name list of the features-only compilation (name2gid.h).
#include "name2gid.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ttmessage.h"

namespace {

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
    bool neg = false;
    if (b < e && (line[b] == '-' || line[b] == '+'))
        neg = line[b++] == '-';
    size_t d = b;
    uint32_t v = 0;
    while (b < e && line[b] >= '0' && line[b] <= '9') {
        v = v * 10u + (uint32_t)(line[b] - '0');
        v &= 0xFFFFu; // only the low 16 bits are kept
        ++b;
    }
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
    if (w == b)
        return false;
    out->assign(line, b, w - b);
    return true;
}

int fieldContaining(const std::string &line, const char *word)
{
    size_t at = line.find(word);
    if (at == std::string::npos)
        return -1;
    return (int)std::count(line.begin(), line.begin() + (ptrdiff_t)at, ';');
}

N2GList g_list;

} // namespace

int32_t N2GList::find(const char *name) const
{
    if (!name)
        return -1;
    auto it = std::lower_bound(byName.begin(), byName.end(), name,
                               [this](const N2GEntry &e, const char *n) { return strcmp(nameAt(e), n) < 0; });
    return it != byName.end() && strcmp(nameAt(*it), name) == 0 ? it->gid : -1;
}

const char *N2GList::nameOf(uint32_t gid) const
{
    auto it = std::lower_bound(byGid.begin(), byGid.end(), gid,
                               [](const N2GEntry &e, uint32_t g) { return e.gid < g; });
    if (it == byGid.end() || it->gid != gid)
        return nullptr;
    return nameAt(*it);
}

void N2GList::clear()
{
    std::vector<N2GEntry>().swap(byName);
    std::vector<N2GEntry>().swap(byGid);
    std::string().swap(pool);
}

int n2gListRead(N2GList *list, const char *bytes, size_t size)
{
    if (!list)
        return 1;
    list->clear();
    try {
        int colIndex = 0, colName = 1;
        bool defaultColumns = true;
        size_t p = 0, b = 0, e = 0;
        std::string line, name, alias;
        std::vector<std::string> aliases;
        while (p < size) {
            // One line of at most 255 characters (LF, CR and CR LF end it).
            size_t b = p;
            while (p < size && p - b < kN2GLine && bytes[p] != '\n' && bytes[p] != '\r')
                ++p;
            line.assign(bytes + b, p - b);
            if (p < size && bytes[p] == '\r') {
                ++p;
                if (p < size && bytes[p] == '\n')
                    ++p;
            } else if (p < size && bytes[p] == '\n') {
                ++p;
            }
            if (line.find('\0') != std::string::npos)
                line.resize(line.find('\0'));
            uint16_t gid;
            if (fieldIndex(line, colIndex, &gid) && fieldName(line, colName, &name)) {
                aliases.clear();
                for (int k = 2; defaultColumns && fieldAt(line, k, &b, &e); ++k)
                    if (fieldName(line, k, &alias) && alias != name &&
                        std::find(aliases.begin(), aliases.end(), alias) == aliases.end())
                        aliases.push_back(alias);
                if (list->byName.size() + 1 + aliases.size() > kN2GMaxEntries) {
                    list->clear();
                    return 1;
                }
                list->byName.push_back(N2GEntry{(uint32_t)list->pool.size(), gid});
                list->pool.append(name);
                list->pool.push_back('\0');
                for (const std::string &a : aliases) {
                    list->byName.push_back(N2GEntry{(uint32_t)list->pool.size(), gid, true});
                    list->pool.append(a);
                    list->pool.push_back('\0');
                }
                continue;
            }
            int gi = fieldContaining(line, "GlyInd"), pi = fieldContaining(line, "PSName");
            if (gi >= 0 && pi >= 0) {
                colIndex = gi;
                colName = pi;
                defaultColumns = false;
            }
        }
        const N2GList &l = *list;
        std::stable_sort(list->byName.begin(), list->byName.end(), [&l](const N2GEntry &a, const N2GEntry &b) {
            const int c = strcmp(l.nameAt(a), l.nameAt(b));
            return c != 0 ? c < 0 : !a.alias && b.alias;
        });
        list->byGid.reserve(list->byName.size());
        for (const N2GEntry &e : list->byName)
            if (!e.alias)
                list->byGid.push_back(e);
        std::stable_sort(list->byGid.begin(), list->byGid.end(),
                         [](const N2GEntry &a, const N2GEntry &b) { return a.gid < b.gid; });
        for (size_t i = 1; i < l.byName.size(); ++i)
            if (!l.byName[i].alias && strcmp(l.nameAt(l.byName[i - 1]), l.nameAt(l.byName[i])) == 0)
                ttErrorMessage("[NOTE] GIDs %d and %d share the same name \"%s\"\n", l.byName[i - 1].gid,
                               l.byName[i].gid, l.nameAt(l.byName[i]));
        for (size_t i = 1; i < l.byGid.size(); ++i)
            if (l.byGid[i - 1].gid == l.byGid[i].gid)
                ttErrorMessage("[NOTE] Glyphs \"%s\" and \"%s\" share the same GID %d\n", l.nameAt(l.byGid[i - 1]),
                               l.nameAt(l.byGid[i]), l.byGid[i].gid);
    } catch (const std::bad_alloc &) {
        list->clear();
        return 1;
    }
    return 0;
}

int n2gListLoad(N2GList *list, const char *path)
{
    if (!list)
        return 1;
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
