/*
 * Builds, splits and compares node paths such as "hmtx/List#12". Functions that take a QZYNffPath
 * reference change it in place and return it, which lets calls be chained; those that take plain
 * text return either a pointer into that text or a new string. An index that is missing or cannot
 * be read is reported as NoIndex. The comparisons work on the text alone and never look up a node.
 */
#include "qzynffpath.h"

#include <QRegularExpression>
#include <cstdlib>
#include <cstring>

#include "qzyn.h"
#include "qzynff.h"
#include "qzynffnode.h"

QZYNffPath QZYNffPath::operator+(unsigned index) const
{
    QZYNffPath p(*this);
    return QZYNff::movePathI(p, index);
}

QZYNffPath QZYNffPath::operator+(const char *rel) const
{
    QZYNffPath p(*this);
    return QZYNff::movePathP(p, rel);
}

// Reads the decimal digits at s as an unsigned 32-bit number; NoIndex when
// there are none or they do not fit.
static unsigned readIndex(const char *s)
{
    // A sign or a blank before the digits counts as no number, while text after them is ignored:
    // "12/x" gives 12.
    if (!s || *s < '0' || *s > '9')
        return QZYNff::NoIndex;
    uint64_t v = 0;
    for (; *s >= '0' && *s <= '9'; ++s) {
        v = v * 10 + unsigned(*s - '0');
        // Tested after each digit, so the 64-bit value cannot wrap however long the digits run;
        // "4294967296" gives NoIndex.
        if (v > 0xFFFFFFFFull)
            return QZYNff::NoIndex;
    }
    return unsigned(v);
}

// The result points into path and keeps an index: "a/List#3" gives "List#3".
const char *QZYNff::nodeName(const char *path)
{
    if (!path)
        return nullptr;
    const char *s = std::strrchr(path, '/');
    return s ? s + 1 : path;
}

// Returns the part of path below parent, as a pointer into path, and the list index passed on the
// way. Parent "a/List" with path "a/List#3/x" gives index 3 and "x"; equal paths give the empty
// end of path. The parent is expected to be a prefix: otherwise the result starts at the first
// difference.
const char *QZYNff::childPath(const char *parent, const char *path, unsigned &index)
{
    index = NoIndex;
    if (!parent || !path)
        return nullptr;
    size_t i = 0;
    while (parent[i] && parent[i] == path[i])
        ++i;
    const char *p = path + i;
    if (!parent[i] && !path[i])
        return p;
    if (*p == '#') {
        index = readIndex(p + 1);
        const char *slash = std::strchr(p, '/');
        return slash ? slash + 1 : p + std::strlen(p);
    }
    if (*p == '/')
        return p + 1;
    return p;
}

// Compares text, so "a/List" is a parent of "a/List#3" and also of itself. A null or empty path is
// the parent of nothing.
bool QZYNff::isParent(const char *a, const char *b)
{
    if (!a || !*a || !b)
        return false;
    return std::strncmp(b, a, std::strlen(a)) == 0;
}

bool QZYNff::isRelated(const char *a, const char *b)
{
    return isParent(a, b) || isParent(b, a);
}

static QByteArray withoutEndIndex(const char *p)
{
    QZYNffPath path(p);
    return QZYNff::stripEndIndexP(path).bytes();
}

// Drops each number sign and what follows it up to the next slash: "a#1/b#2" gives "a/b". The text
// must not be null.
static QByteArray withoutAllIndices(const char *p)
{
    QByteArray out;
    for (const char *s = p; *s;) {
        if (*s == '#') {
            while (*s && *s != '/')
                ++s;
        } else {
            out.append(*s++);
        }
    }
    return out;
}

// Ignores the index of the last step only: "L#1/x#2" matches "L#1/x#5" but not "L#2/x#2". Null
// matches only null.
bool QZYNff::matchListPaths(const char *a, const char *b)
{
    if (!a || !b)
        return !a && !b;
    return withoutEndIndex(a) == withoutEndIndex(b);
}

bool QZYNff::matchPathPatterns(const char *a, const char *b)
{
    if (!a || !b)
        return !a && !b;
    return withoutAllIndices(a) == withoutAllIndices(b);
}

QZYNffPath &QZYNff::movePathI(QZYNffPath &path, unsigned index)
{
    QByteArray &t = path.bytes();
    // A path that already ends in the sign gets just the number, so "List" and "List#" both become
    // "List#5".
    if (!t.endsWith('#'))
        t.append('#');
    t.append(QByteArray::number(index));
    return path;
}

QZYNffPath &QZYNff::movePathP(QZYNffPath &path, const char *rel)
{
    // An empty step adds no slash, which would otherwise be left at the end.
    if (rel && *rel) {
        path.bytes().append('/');
        path.bytes().append(rel);
    }
    return path;
}

QZYNffPath QZYNff::parentPathP(const char *path, bool keepIndex)
{
    return QZYNffPath(parentPathBA(path, keepIndex));
}

// "a/List#3/x" gives "a/List#3" with keepIndex and "a/List" without it. A path of one step has no
// parent and gives an empty array.
QByteArray QZYNff::parentPathBA(const char *path, bool keepIndex)
{
    if (!path)
        return QByteArray();
    const char *s = std::strrchr(path, '/');
    if (!s)
        return QByteArray();
    QByteArray parent(path, int(s - path));
    if (!keepIndex)
        parent = withoutEndIndex(parent.constData());
    return parent;
}

// Negative levels count steps from the front, others from the end: in "A#1/B#2" level -1 gives 1,
// level -2 gives 2 and level 0 gives 2.
unsigned QZYNff::listIndex(const char *path, int level)
{
    if (!path)
        return NoIndex;
    if (level < 0) {
        int wanted = -level - 1;
        const char *s = path;
        for (; wanted > 0; --wanted) {
            s = std::strchr(s, '/');
            if (!s)
                return NoIndex;
            ++s;
        }
        for (; *s && *s != '/'; ++s)
            if (*s == '#')
                return readIndex(s + 1);
        return NoIndex;
    }
    int remaining = level;
    for (const char *s = path + std::strlen(path); s > path;) {
        --s;
        if (*s == '/') {
            // The wanted step has been passed without an index.
            if (--remaining < 0)
                return NoIndex;
        } else if (*s == '#') {
            if (remaining == 0)
                return readIndex(s + 1);
            // An index on the step right after the wanted one ends the search: level 1 gives 1 for
            // "A#1/B" but NoIndex for "A#1/B#2".
            if (remaining == 1)
                return NoIndex;
        }
    }
    return NoIndex;
}

QByteArray QZYNff::listPathBA(const char *listPath, unsigned index, const char *rel)
{
    QByteArray out(listPath ? listPath : "");
    out.append('#');
    out.append(QByteArray::number(index));
    // Written even without rel, so the result "List#3/" can take a step name directly.
    out.append('/');
    if (rel)
        out.append(rel);
    return out;
}

QZYNffPath QZYNff::listPathP(const char *listPath, unsigned index, const char *rel)
{
    return QZYNffPath(listPathBA(listPath, index, rel));
}

QZYNffPath &QZYNff::stripEndIndexP(QZYNffPath &path)
{
    QByteArray &t = path.bytes();
    for (int i = t.size() - 1; i >= 0; --i) {
        // An index of an earlier step stays: "A#1/B" is left as it is.
        if (t.at(i) == '/')
            break;
        if (t.at(i) == '#') {
            t.truncate(i);
            break;
        }
    }
    return path;
}

QZYNffPath &QZYNff::stripAllIndicesP(QZYNffPath &path)
{
    QZYN::trace("stripAllIndices(%s) -> ", path.constData());
    path.bytes() = withoutAllIndices(path.constData());
    QZYN::trace("%s\n", path.constData());
    return path;
}

QByteArray QZYNff::stripIndexBA(const char *path, bool all)
{
    QString s = QString::fromLatin1(path ? path : "");
    static const QRegularExpression reAll("#[0-9]*");
    static const QRegularExpression reEnd("#[0-9]*$");
    s.remove(all ? reAll : reEnd);
    return s.toLatin1();
}

// Splits off one step and returns the rest, or null after the last one. "A#1/B" gives step "A",
// index 1 and the rest "B". The path must not point into step, which is cleared before the path is
// read.
const char *QZYNff::nextPathStep(const char *path, QZYNffPath &step, unsigned &index)
{
    step = "";
    index = NoIndex;
    if (!path)
        return nullptr;
    const char *s = path;
    if (*s == '/')
        ++s;
    const char *e = s;
    while (*e && *e != '/' && *e != '#')
        ++e;
    step.bytes() = QByteArray(s, int(e - s));
    if (*e == '#') {
        index = readIndex(e + 1);
        while (*e && *e != '/')
            ++e;
    }
    return *e == '/' ? e + 1 : nullptr;
}

// Each name takes out at most one child, the first that equals it, and the order of the others is
// kept: {a, b, a} without {a} gives {b, a}.
std::vector<QZYNffPath> QZYNff::excludeChildNames(QZYNffList *list, const std::vector<QZYNffPath> *names)
{
    if (!list)
        return {};
    std::vector<QZYNffPath> out = list->childNames();
    if (!names)
        return out;
    for (const QZYNffPath &n : *names) {
        for (auto it = out.begin(); it != out.end(); ++it) {
            if (*it == n) {
                out.erase(it);
                // Erasing invalidates the iterator, so the inner loop has to end here.
                break;
            }
        }
    }
    return out;
}
