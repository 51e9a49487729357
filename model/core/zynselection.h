// Sets of values held as sorted, disjoint, closed ranges, with union,
// intersection, complement, range text in both directions and a packed
// byte form (32-bit values in host byte order).
#pragma once
#include <QByteArray>
#include <QMetaType>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

// Beyond being sorted and disjoint, neighbouring ranges never touch once fix_ranges has run: 5-9
// and 10-12 become 5-12. Equality and complement depend on that single form, so code that adds
// ranges appends them first and then normalises.
template <class T> class zynselection
{
public:
    struct range
    {
        T first;
        T last;
        range() : first(0), last(0) {}
        // Reversed ends are swapped, so text such as "9-5" gives 5-9 and first never exceeds last.
        range(T a, T b) : first(std::min(a, b)), last(std::max(a, b)) {}
        bool operator==(const range &o) const { return first == o.first && last == o.last; }
        // True only when a lies wholly before b; overlapping ranges compare as neither before the
        // other.
        static bool compare(const range &a, const range &b) { return a.first < b.first && a.last < b.first; }
    };

    zynselection() = default;
    explicit zynselection(T v) { m_ranges.push_back(range(v, v)); }
    zynselection(T a, T b) { m_ranges.push_back(range(a, b)); }
    // A copy takes the ranges only: default bounds, empty text.
    zynselection(const zynselection &o) : m_ranges(o.m_ranges) { fix_ranges(); }
    // Unlike the copy constructor, assignment also carries over the bounds and the last formatted
    // text, and it takes the ranges as they are without normalising them.
    zynselection &operator=(const zynselection &o)
    {
        m_ranges = o.m_ranges;
        lower = o.lower;
        upper = o.upper;
        m_text = o.m_text;
        return *this;
    }
    virtual ~zynselection() = default;

    // Restores the class invariant by sorting on first and then sweeping once, growing c while the
    // next range overlaps or adjoins it. For example 12-15, 1-3, 4-6, 5-9 sorts to 1-3, 4-6, 5-9,
    // 12-15 and ends as 1-9, 12-15.
    void fix_ranges()
    {
        if (m_ranges.size() < 2)
            return;
        std::sort(m_ranges.begin(), m_ranges.end(), [](const range &a, const range &b) { return a.first < b.first; });
        std::vector<range> out;
        range c = m_ranges.front();
        for (size_t i = 1; i < m_ranges.size(); ++i) {
            const range &n = m_ranges[i];
            // The overlap test comes before the subtraction on purpose. After sorting, a next
            // range that starts at the smallest T always overlaps c, so first - 1 is never
            // computed there and cannot wrap.
            if (c.last == upper || n.first <= c.last || T(n.first - 1) == c.last) {
                if (n.last > c.last)
                    c.last = n.last;
            } else {
                out.push_back(c);
                c = n;
            }
        }
        // The sweep stores a range only when the next one starts apart from it, so the last one is
        // still pending here.
        out.push_back(c);
        m_ranges.swap(out);
    }

    bool is_selected(T v) const
    {
        // Binary search for the first range ending at or after v, which is the only one that can
        // hold it. With 5-9 and 12-12, v = 10 finds 12-12, and 10 < 12 means it is not selected.
        auto it = std::lower_bound(m_ranges.begin(), m_ranges.end(), v,
                                   [](const range &r, T value) { return r.last < value; });
        return it != m_ranges.end() && !(v < it->first);
    }

    void select(const zynselection &o)
    {
        m_ranges.insert(m_ranges.end(), o.m_ranges.begin(), o.m_ranges.end());
        fix_ranges();
    }
    void select(T a, T b)
    {
        m_ranges.push_back(range(a, b));
        fix_ranges();
    }
    void select(const char *text);

    // Works within this object's own lower and upper, whereas inverted uses the bounds of the
    // newly built result.
    void invert_ranges() { m_ranges = complement(m_ranges, lower, upper); }

    template <class R> R inverted() const
    {
        R r;
        r.m_ranges = complement(m_ranges, r.lower, r.upper);
        r.fix_ranges();
        return r;
    }
    zynselection operator~() const { return inverted<zynselection>(); }

    template <class R> R united(const R &o) const
    {
        R r;
        r.m_ranges = m_ranges;
        r.m_ranges.insert(r.m_ranges.end(), o.m_ranges.begin(), o.m_ranges.end());
        r.fix_ranges();
        return r;
    }

    // Intersection by De Morgan's law: the complement of the union of both complements. All three
    // complements use default bounds, so custom bounds on either operand play no part.
    zynselection operator&(const zynselection &o) const
    {
        const zynselection a = ~*this;
        const zynselection b = ~o;
        return ~a.template united<zynselection>(b);
    }

    // Compares ranges alone, ignoring bounds and text. This is set equality as long as both sides
    // are normalised.
    bool operator==(const zynselection &o) const { return m_ranges == o.m_ranges; }
    bool operator!=(const zynselection &o) const { return !(*this == o); }

    // The returned pointer refers to m_text, so it is good only until the next call on this
    // object, an assignment to it or its destruction. Callers that keep the text must copy it.
    const char *ranges(int width)
    {
        m_text.clear();
        for (size_t i = 0; i < m_ranges.size(); ++i) {
            if (i)
                m_text.append(", ");
            m_text.append(format(m_ranges[i].first, width));
            if (m_ranges[i].last != m_ranges[i].first) {
                m_text.append(" - ");
                m_text.append(format(m_ranges[i].last, width));
            }
        }
        return m_text.constData();
    }

    // Meant to be called twice: a null buffer yields the byte count, 8 per range, then a buffer of
    // that size is filled. A length that is too small becomes 0 and nothing is written. Two ranges
    // need 16 bytes.
    virtual void deflate(void *buffer, unsigned &length) const
    {
        const unsigned need = unsigned(8 * m_ranges.size());
        if (!buffer) {
            length = need;
            return;
        }
        if (length < need) {
            length = 0;
            return;
        }
        unsigned char *p = static_cast<unsigned char *>(buffer);
        for (const range &r : m_ranges) {
            const uint32_t a = uint32_t(r.first), b = uint32_t(r.last);
            std::memcpy(p, &a, 4);
            std::memcpy(p + 4, &b, 4);
            p += 8;
        }
        length = need;
    }

    // Replaces the current ranges; a null buffer leaves the set empty. Trailing bytes short of a
    // full 8-byte pair are ignored, so a length of 20 reads two ranges.
    virtual void inflate(const void *buffer, unsigned &length)
    {
        m_ranges.clear();
        if (!buffer)
            return;
        const unsigned char *p = static_cast<const unsigned char *>(buffer);
        for (unsigned i = 0; i + 8 <= length; i += 8) {
            uint32_t a, b;
            // Copying through memcpy lets the buffer have any alignment.
            std::memcpy(&a, p + i, 4);
            std::memcpy(&b, p + i + 4, 4);
            m_ranges.push_back(range(T(a), T(b)));
        }
        fix_ranges();
    }

    bool isEmpty() const { return m_ranges.empty(); }
    // Counts ranges, not selected values: 5-9 alone counts as 1.
    size_t count() const { return m_ranges.size(); }
    const range &at(size_t i) const { return m_ranges.at(i); }
    // Direct access bypasses normalisation, so call fix_ranges after editing through this
    // reference.
    std::vector<range> &rangeArray() { return m_ranges; }
    const std::vector<range> &rangeArray() const { return m_ranges; }
    void clear() { m_ranges.clear(); }

    T lower = std::numeric_limits<T>::min();
    T upper = std::numeric_limits<T>::max();

protected:
    // Returns the gaps between lo and hi. With bounds 0 and 20, the ranges 5-9 and 12-12 give 0-4,
    // 10-11 and 13-20. The input must be normalised: for touching ranges 5-9 and 10-12 the gap
    // would be built from 10 and 9, which the constructor swaps into a bogus 9-10.
    static std::vector<range> complement(const std::vector<range> &rs, T lo, T hi)
    {
        std::vector<range> out;
        if (rs.empty()) {
            out.push_back(range(lo, hi));
            return out;
        }
        // The strict comparisons here and at the end skip empty edge gaps and keep first - 1 and
        // last + 1 from wrapping at the limits of T.
        if (lo < rs.front().first)
            out.push_back(range(lo, T(rs.front().first - 1)));
        for (size_t i = 1; i < rs.size(); ++i)
            out.push_back(range(T(rs[i - 1].last + 1), T(rs[i].first - 1)));
        if (rs.back().last < hi)
            out.push_back(range(T(rs.back().last + 1), hi));
        return out;
    }

    // A negative width prints decimal; 1, 2 and 3 print hexadecimal padded to that many bytes, and
    // any other width, 0 included, pads to eight digits. Padding is a minimum, so larger values
    // still print in full.
    static QByteArray format(T v, int width)
    {
        char buf[32];
        if (width < 0)
        {
            if (std::numeric_limits<T>::is_signed)
                std::snprintf(buf, sizeof buf, "%d", (int)v);
            else
                std::snprintf(buf, sizeof buf, "%u", (unsigned)v);
        }
        else if (width == 1)
            std::snprintf(buf, sizeof buf, "0x%02x", (unsigned)v);
        else if (width == 2)
            std::snprintf(buf, sizeof buf, "0x%04x", (unsigned)v);
        else if (width == 3)
            std::snprintf(buf, sizeof buf, "0x%06x", (unsigned)v);
        else
            std::snprintf(buf, sizeof buf, "0x%08x", (unsigned)v);
        return QByteArray(buf);
    }

    std::vector<range> m_ranges;
    QByteArray m_text;

    template <class U> friend class zynselection;
};

namespace zynselection_detail {
// Reads one number token at s (which starts with a hexadecimal digit);
// advances s; false when the token is malformed.
inline bool readNumber(const char *&s, long long &value)
{
    const char *start = s;
    // A decimal 16-bit pair "a;b".
    const char *d = s;
    while (std::isdigit((unsigned char)*d))
        ++d;
    // A pair packs into one value, high half first: "1;5" gives 1 * 65536 + 5 = 65541. If a half
    // exceeds 65535, only the digits before the semicolon are read below, and the caller then
    // rejects the item because of the leftover semicolon.
    if (d > s && *d == ';' && std::isdigit((unsigned char)d[1])) {
        const long long a = std::strtoll(s, nullptr, 10);
        const char *e = d + 1;
        while (std::isdigit((unsigned char)*e))
            ++e;
        const long long b = std::strtoll(d + 1, nullptr, 10);
        if (a >= 0 && a <= 65535 && b >= 0 && b <= 65535) {
            value = a * 65536 + b;
            s = e;
            return true;
        }
    }
    const char *e = s;
    while (std::isalnum((unsigned char)*e))
        ++e;
    const QByteArray token(start, int(e - start));
    char *end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would otherwise reject
    // a good number.
    errno = 0;
    // Base 0 follows C prefixes: "0x1F" is 31, "010" is 8, and "1F" fails because the token is not
    // used up.
    const long long v = std::strtoll(token.constData(), &end, 0);
    s = e;
    if (errno == ERANGE || !end || *end != '\0' || token.isEmpty())
        return false;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return false;
    value = v;
    return true;
}
} // namespace zynselection_detail

template <class T> void zynselection<T>::select(const char *text)
{
    if (!text)
        return;
    // Only the text after the last colon is parsed, so a leading label is dropped.
    const char *s = std::strrchr(text, ':');
    s = s ? s + 1 : text;
    auto skipBlanks = [&]() {
        while (*s && std::isspace((unsigned char)*s))
            ++s;
    };
    auto skipItem = [&]() {
        while (*s && *s != ',')
            ++s;
    };
    while (*s) {
        skipBlanks();
        if (*s == ',') {
            ++s;
            continue;
        }
        if (!*s)
            break;
        long long a = 0, b = 0;
        if (!std::isxdigit((unsigned char)*s) || !zynselection_detail::readNumber(s, a)) {
            skipItem();
            continue;
        }
        skipBlanks();
        bool good = true, two = false;
        if (*s == '-') {
            ++s;
            skipBlanks();
            // A dash with nothing after it, as in "5 -", selects just the single value 5.
            if (*s && *s != ',') {
                if (!std::isxdigit((unsigned char)*s) || !zynselection_detail::readNumber(s, b))
                    good = false;
                else
                    two = true;
                skipBlanks();
            }
        }
        // Anything left before the comma spoils the whole item, while the other items still count:
        // "3, 5 x, 7" selects 3 and 7.
        if (good && *s && *s != ',')
            good = false;
        if (good)
            m_ranges.push_back(two ? range(T(a), T(b)) : range(T(a), T(a)));
        skipItem();
    }
    fix_ranges();
}

typedef zynselection<uint32_t> ZYNIndexSelection;
// Lets the type be stored in a QVariant.
Q_DECLARE_METATYPE(ZYNIndexSelection)
