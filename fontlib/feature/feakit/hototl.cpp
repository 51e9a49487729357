// The kit's table writers: GSUB, GPOS, GDEF, BASE and name from the
// compiled model (hotint.h), in the OpenType layout table formats. A
// subtable whose 16-bit offsets would overflow is split into
// smaller ones; a lookup whose subtables lie beyond 16-bit reach of it
// becomes an extension lookup; a lookup list that cannot address every
// lookup is an overflow naming the lookup, never a table written anyway.
// Identical subtables, coverages and class definitions are written once
// for all the subtables of a lookup list within their reach (a contextual
// rule is a subtable of its own, and rules of a few classes would otherwise
// repeat their coverages in every one).
// The readers' check of what was written (readBackLayout) lives here too.
#include <algorithm>
#include <functional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "hotint.h"
#include "hotpack.h"
#include "ttgdef.h"
#include "ttgpos.h"
#include "ttgsub.h"
#include "ttmessage.h"

namespace hot {

namespace {

// Turns a Model's lookups, feature registrations, glyph definitions, baselines and names into
// table bytes. For a layout table, subtables() picks the writer of the lookup's type, which builds
// its subtable through Subtables::pack and halves its rules when they do not fit; writeLayout then
// merges equal subtables, has planLookupList give all parts a place, and patches the offsets in.
// GDEF, BASE and name are written in one pass without splitting. The overflow flag, its text and
// the poll are shared by all writers, so one write runs at a time, and layoutOverflowText must be
// read before layoutOverflowed clears it.
typedef Pack::Builder B;

// Set when a subtable of one rule (or one glyph) would overflow its 16-bit
// offsets even alone, or a list cannot address its parts: the table cannot
// be written. The text says where the first overflow was.
bool gOverflow = false;
// The writers of the lookup types raise the flag alone, since they do not know which lookup they
// work for; writeLayout adds the text once a lookup's subtables are done. An empty text therefore
// does not mean that nothing overflowed.
std::string gOverflowText;

// Polled at each subtable laid out (setWritePoll).
std::function<bool()> gWritePoll;

void overflowAt(bool gpos, const std::string &what)
{
    // The first report stays: later overflows in the same write are often consequences of it, and
    // the message should name one place.
    if (gOverflowText.empty())
        gOverflowText = std::string(gpos ? "GPOS" : "GSUB") + ": " + what;
    gOverflow = true;
}

// A count of a 16-bit field; one past 65535 makes the table one that
// cannot be written.
uint32_t count16(size_t n)
{
    if (n > 0xFFFF) {
        if (gOverflowText.empty())
            gOverflowText = "a count of " + std::to_string(n) + ", over the 65,535 a 16-bit count holds";
        gOverflow = true;
    }
    // The count comes back whole even past the limit, so the caller carries on building; the
    // raised flag is what makes the result void.
    return (uint32_t)n;
}

// A lookup for messages: its number in its table and its name.
std::string lookupLabel(const Lookup &l, size_t index)
{
    // The index is the lookup's number within its own table (GSUB or GPOS), not its place in
    // Model::lookups: the second GPOS lookup is "lookup 1" even when ten GSUB lookups stand before
    // it.
    std::string s = "lookup " + std::to_string(index);
    if (!l.name.empty())
        s += " \"" + l.name + "\"";
    return s;
}

// Works on a copy, so the rule's own class keeps its text order. Coverage tables are searched by
// glyph id and their indices count positions, so classes from rules pass through here before
// coverage() gets them.
GS sortedUnique(GS g)
{
    std::sort(g.begin(), g.end());
    g.erase(std::unique(g.begin(), g.end()), g.end());
    return g;
}

// Adds the coverage table of the glyphs to p and returns its node number. The glyphs must be
// ascending and without duplicates: the position of a glyph here is its coverage index, which the
// writers use to line up their arrays. The table is added as a shared one, which is what lets the
// lookup list write it once for several subtables.
int coverage(Pack &p, const GS &sorted)
{
    // Format 1 or 2, whichever is smaller.
    std::vector<std::pair<uint16_t, uint16_t>> ranges;
    // Gathers runs of consecutive ids: 10, 11, 12, 20 become 10-12 and 20-20. The addition is done
    // in int, so a range ending at 65535 does not wrap round to glyph 0.
    for (uint16_t g : sorted) {
        if (!ranges.empty() && ranges.back().second + 1 == g)
            ranges.back().second = g;
        else
            ranges.push_back({g, g});
    }
    B b;
    // A range costs 6 bytes and a single glyph 2, behind headers of equal size. Six glyphs in one
    // run give 6 < 12, so ranges are taken; three in one run give 6 < 6, which is false, so the
    // plain list is kept on a tie.
    if (ranges.size() * 6 < sorted.size() * 2) {
        b.u16(2);
        b.u16(count16(ranges.size()));
        // Each range stores the coverage index of its first glyph, which is the number of glyphs
        // in the ranges before it: for 10-12 and 20-24 the stored values are 0 and 3.
        uint32_t idx = 0;
        for (auto &r : ranges) {
            b.u16(r.first);
            b.u16(r.second);
            b.u16(idx);
            idx += (uint32_t)(r.second - r.first + 1);
        }
    } else {
        b.u16(1);
        b.u16(count16(sorted.size()));
        for (uint16_t g : sorted)
            b.u16(g);
    }
    return p.addShared(std::move(b));
}

// Adds the class definition of a glyph to class map and returns its node number. Class 0 is what a
// glyph gets when the table does not mention it, so entries of class 0 are dropped; an empty map
// gives a valid definition with no ranges.
int classDef(Pack &p, const std::map<uint16_t, uint16_t> &cls)
{
    std::vector<std::pair<uint16_t, uint16_t>> items;
    for (auto &c : cls)
        if (c.second)
            items.push_back(c);
    struct R {
        uint16_t s, e, c;
    };
    // A range grows only while the ids are consecutive and the class stays the same, so 10, 11 of
    // class 1 and 12 of class 2 make two ranges.
    std::vector<R> ranges;
    for (auto &it : items) {
        if (!ranges.empty() && ranges.back().e + 1 == it.first && ranges.back().c == it.second)
            ranges.back().e = it.first;
        else
            ranges.push_back({it.first, it.first, it.second});
    }
    B b;
    // The span from the first to the last glyph, gaps included, since format 1 stores one class
    // per id of that span.
    const size_t f1 = items.empty() ? 0 : (size_t)(items.back().first - items.front().first + 1);
    // Compares the byte sizes: 6 plus 2 per id against 4 plus 6 per range. Glyphs 10, 11, 12 of
    // classes 1, 2, 1 need 12 bytes as an array and 22 as ranges, so format 1 is used; glyphs 10
    // and 500 span 491 ids, 988 bytes against 16, so format 2 is.
    if (!items.empty() && f1 * 2 + 6 <= ranges.size() * 6 + 4) {
        b.u16(1);
        b.u16(items.front().first);
        b.u16(count16(f1));
        size_t k = 0;
        // Ids within the span that have no class are filled with 0. The counter is wider than a
        // glyph id, because a 16-bit one would wrap and never end the loop when the last glyph is
        // 65535.
        for (uint32_t g = items.front().first; g <= items.back().first; ++g) {
            if (k < items.size() && items[k].first == g)
                b.u16(items[k++].second);
            else
                b.u16(0);
        }
    } else {
        b.u16(2);
        b.u16(count16(ranges.size()));
        for (auto &r : ranges) {
            b.u16(r.s);
            b.u16(r.e);
            b.u16(r.c);
        }
    }
    return p.addShared(std::move(b));
}

// Writes the fields whose bit is set in fmt, in the order XPlacement, YPlacement, XAdvance,
// YAdvance. fmt is the format of the whole subtable, not v.format(): records are found by
// multiplying a fixed size, so a field that is zero in v is still written when another record
// needs it. With fmt 5, a value with only an advance of -20 is written as 0, -20.
void valueRecord(B &b, const VR &v, uint16_t fmt)
{
    for (int i = 0; i < 4; ++i)
        if (fmt & (1u << i))
            b.u16((uint16_t)v.v[i]);
}

// Returns -1 for a null anchor, which the callers pass to off16 as an offset without a table.
// Format 2 adds the contour point, and point 0 is a real one, hence the test against 0 and not for
// a nonzero value. Anchors are added as ordinary nodes, so they stay inside the subtable's own
// bytes and its 16-bit reach.
int anchor(Pack &p, const Anchor &a)
{
    if (a.null)
        return -1;
    B b;
    b.u16(a.point >= 0 ? 2 : 1);
    b.u16((uint16_t)a.x);
    b.u16((uint16_t)a.y);
    if (a.point >= 0)
        b.u16((uint32_t)a.point);
    return p.add(std::move(b));
}

// ------------------------------------------------------------ subtables

typedef std::function<int(Pack &)> Root;

// A subtable written apart from the coverages and class definitions it
// points to, which the lookup list places once for all the subtables within
// reach of them: its bytes (those offsets left zero) and, per such offset,
// its position, the start of the table whose offset it is, the shared
// table's number in the list's Leaves and the offset's width.
struct Subtable {
    // pos and base both count from the start of the subtable's bytes. They differ in meaning when
    // an offset stands in an inner table: pos is where it is written, base is the point it is
    // measured from.
    struct Ref {
        uint32_t pos, base;
        int leaf, width;
    };
    // Equal bytes alone do not make two subtables equal, as the offsets to the shared tables are
    // still zero here; refs has to be compared as well, as writeLayout does.
    std::string d;
    std::vector<Ref> refs;
};

// The shared tables of one lookup list, each once by its bytes.
struct Leaves {
    // The number of a shared table is its index here and does not change once given out. Layouts
    // that are later split leave their tables behind in this list; only those that a placed
    // subtable refers to reach the output.
    std::vector<std::string> bytes;
    std::unordered_map<std::string, int> ids;
    // Gives equal bytes the same number, so comparing numbers is comparing contents. That is what
    // makes the numbers usable in the key by which writeLayout merges subtables.
    int id(const std::string &b)
    {
        auto it = ids.find(b);
        if (it != ids.end())
            return it->second;
        bytes.push_back(b);
        return ids.emplace(b, (int)bytes.size() - 1).first->second;
    }
};

// The subtables of one lookup as they are written.
struct Subtables {
    // One Leaves serves all lookups of a table, so that a coverage can be shared across lookups
    // and not just within one.
    Leaves &leaves;
    std::vector<Subtable> list;
    // Lays out the subtable of r into *out; false when its 16-bit offsets
    // overflow with its shared tables after it (each once, in the order of
    // their first offset), as the lookup list places them for a subtable
    // alone.
    bool pack(const Root &r, Subtable *out);
    void push_back(const Subtable &s) { list.push_back(s); }
};

// Rounds up to an even offset: 5 becomes 6, and 6 stays.
uint64_t even(uint64_t n) { return (n + 1) & ~(uint64_t)1; }

// Runs r on a fresh Pack, so an attempt that fails leaves no nodes in the next one. Callers react
// to false by halving their rules and trying again, or, when one rule is left, by raising the
// overflow flag.
bool Subtables::pack(const Root &r, Subtable *out)
{
    // This is the point where a layout write can be cancelled. The exception leaves through
    // writeLayout, so no table is returned, and an overflow flag raised before stays raised.
    if (gWritePoll && gWritePoll())
        throw WriteCancelled{};
    Pack p;
    const int root = r(p);
    std::vector<PackRef> refs;
    out->refs.clear();
    // False here means the subtable's own parts do not reach each other; the shared tables are not
    // looked at yet, and out->refs stays empty.
    if (!p.write(root, &out->d, &refs))
        return false;
    // Simulates the run a lone subtable would get in planLookupList: shared tables behind it at
    // even offsets, each once. The two must agree, because the planner does not check these
    // offsets again for a subtable larger than a run.
    uint64_t end = even(out->d.size());
    std::unordered_map<int, uint64_t> at;
    bool ok = true;
    for (const PackRef &x : refs) {
        auto it = at.find(x.node);
        if (it == at.end()) {
            it = at.emplace(x.node, end).first;
            end += even(p.bytes(x.node).size());
        }
        // The distance counts from the table holding the offset, not from the subtable's start.
        // For a table at 100 and a coverage at 65,600 the offset is 65,500 and still fits. Only
        // 16-bit offsets are limited here.
        if (x.width == 2 && it->second - x.base > 0xFFFF)
            ok = false;
        out->refs.push_back(Subtable::Ref{x.pos, x.base, leaves.id(p.bytes(x.node)), x.width});
    }
    return ok;
}

// Splits a map or set in key order, the smaller half first: five entries become two and three.
// Callers make sure there are at least two entries, so neither half is empty and their recursion
// ends. As the keys are the glyphs that start a match, no glyph lands in both halves, and the
// split does not change which rule applies.
template <typename M> std::vector<M> halves(const M &m)
{
    std::vector<M> r(2);
    size_t k = 0, n = m.size();
    for (auto &e : m)
        (k++ < n / 2 ? r[0] : r[1]).insert(e);
    return r;
}

// Single substitution. Format 1 stores one difference for all glyphs, format 2 a substitute for
// each glyph in coverage order. m must not be empty; the map's order gives the ascending glyphs
// that coverage() needs.
void gsub1(const std::map<uint16_t, uint16_t> &m, Subtables *out)
{
    Subtable s;
    bool ok = out->pack(
        [&](Pack &p) {
            GS cov;
            bool same = true;
            int delta = 0;
            for (auto &e : m) {
                cov.push_back(e.first);
                // The difference is taken modulo 65536, as readers add it: 5 to 3 gives 65534, and
                // 5 + 65534 wraps back to 3. Mappings that cross the wrap can thus still share one
                // difference.
                int d = ((int)e.second - (int)e.first) & 0xFFFF;
                if (cov.size() == 1)
                    delta = d;
                else if (d != delta)
                    same = false;
            }
            int c = coverage(p, cov);
            B b;
            b.u16(same ? 1 : 2);
            b.off16(c);
            if (same) {
                b.u16((uint32_t)delta);
            } else {
                b.u16(count16(m.size()));
                for (auto &e : m)
                    b.u16(e.second);
            }
            return p.add(std::move(b));
        },
        &s);
    // With a single entry nothing is left to split, so the flag is raised and the subtable is kept
    // all the same; the lookup goes on with its other rules and writeLayout names it afterwards.
    // The writers below end their recursion in the same way.
    if (ok || m.size() < 2) {
        gOverflow |= !ok;
        out->push_back(s);
        return;
    }
    for (auto &h : halves(m))
        gsub1(h, out);
}

// Serves both multiple and alternate substitution: the two tables have the same form, a coverage
// and, per covered glyph, an offset to a counted list of glyphs. Only the lookup type tells
// readers whether the list is a sequence or a choice.
void gsubSeq(const std::map<uint16_t, GS> &m, Subtables *out)
{
    Subtable s;
    bool ok = out->pack(
        [&](Pack &p) {
            GS cov;
            std::vector<int> seqs;
            for (auto &e : m) {
                cov.push_back(e.first);
                B q;
                q.u16(count16(e.second.size()));
                for (uint16_t g : e.second)
                    q.u16(g);
                seqs.push_back(p.add(std::move(q)));
            }
            int c = coverage(p, cov);
            B b;
            b.u16(1);
            b.off16(c);
            b.u16(count16(seqs.size()));
            for (int q : seqs)
                b.off16(q);
            return p.add(std::move(b));
        },
        &s);
    if (ok || m.size() < 2) {
        gOverflow |= !ok;
        out->push_back(s);
        return;
    }
    for (auto &h : halves(m))
        gsubSeq(h, out);
}

// Ligature substitution. All ligatures that start with the same glyph go into one set, and
// splitting works on whole sets: two subtables with the same first glyph would be tried one after
// the other, which could change which ligature wins.
void gsub4(const std::vector<std::pair<GS, uint16_t>> &ligs, Subtables *out)
{
    // Ligature sets by first glyph, longer ligatures first (stable).
    std::map<uint16_t, std::vector<std::pair<GS, uint16_t>>> sets;
    for (auto &l : ligs)
        if (!l.first.empty())
            sets[l.first[0]].push_back(l);
    // Readers take the first ligature of a set that matches, so f f i must come before f f or it
    // would never be reached. The sort is stable, which keeps ligatures of equal length in the
    // order the rules were given.
    for (auto &s : sets)
        std::stable_sort(s.second.begin(), s.second.end(),
                         [](const std::pair<GS, uint16_t> &a, const std::pair<GS, uint16_t> &b) {
                             return a.first.size() > b.first.size();
                         });
    std::function<void(const std::map<uint16_t, std::vector<std::pair<GS, uint16_t>>> &)> go =
        [&](const std::map<uint16_t, std::vector<std::pair<GS, uint16_t>>> &m) {
            Subtable s;
            bool ok = out->pack(
                [&](Pack &p) {
                    GS cov;
                    std::vector<int> ls;
                    for (auto &e : m) {
                        cov.push_back(e.first);
                        std::vector<int> li;
                        for (auto &l : e.second) {
                            B q;
                            q.u16(l.second);
                            // The count includes the first glyph, but the glyphs written start
                            // with the second, since the coverage already names the first. For f f
                            // i the count is 3, followed by f and i.
                            q.u16(count16(l.first.size()));
                            for (size_t k = 1; k < l.first.size(); ++k)
                                q.u16(l.first[k]);
                            li.push_back(p.add(std::move(q)));
                        }
                        B q;
                        q.u16(count16(li.size()));
                        for (int x : li)
                            q.off16(x);
                        ls.push_back(p.add(std::move(q)));
                    }
                    int c = coverage(p, cov);
                    B b;
                    b.u16(1);
                    b.off16(c);
                    b.u16(count16(ls.size()));
                    for (int x : ls)
                        b.off16(x);
                    return p.add(std::move(b));
                },
                &s);
            if (ok || m.size() < 2) {
                gOverflow |= !ok;
                out->push_back(s);
                return;
            }
            for (auto &h : halves(m))
                go(h);
        };
    go(sets);
}

// One contextual rule as a subtable with a coverage per position; it serves GSUB type 6 and GPOS
// type 8 alike. The rule is not split, so one that does not fit is an overflow.
int chainFormat3(Pack &p, const ChainRule &r, const std::vector<int> &finalIndex)
{
    B b;
    b.u16(3);
    b.u16(count16(r.back.size()));
    // The backtrack is stored from the glyph nearest the input outwards, the reverse of the text:
    // for a b before the input, the coverage of b comes first. Input and lookahead stay in text
    // order.
    for (size_t k = r.back.size(); k-- > 0;)
        b.off16(coverage(p, sortedUnique(r.back[k])));
    b.u16(count16(r.in.size()));
    for (auto &g : r.in)
        b.off16(coverage(p, sortedUnique(g)));
    b.u16(count16(r.look.size()));
    for (auto &g : r.look)
        b.off16(coverage(p, sortedUnique(g)));
    std::vector<std::pair<uint16_t, uint16_t>> recs;
    // Translates model lookup numbers into numbers of this table; references below zero or to
    // lookups of the other table are left out. With model lookups GSUB, GPOS, GSUB the GSUB
    // numbers are 0, -1, 1, so a reference to model lookup 2 is written as 1. Several lookups at
    // one position keep their given order, which is the order they are applied in.
    for (size_t k = 0; k < r.lookups.size(); ++k)
        for (int l : r.lookups[k])
            if (l >= 0 && l < (int)finalIndex.size() && finalIndex[l] >= 0)
                recs.push_back({(uint16_t)k, (uint16_t)finalIndex[l]});
    b.u16(count16(recs.size()));
    for (auto &x : recs) {
        b.u16(x.first);
        b.u16(x.second);
    }
    return p.add(std::move(b));
}

// Reverse chaining substitution, one rule per subtable. Unlike the chaining format, the
// replacement glyphs stand in the subtable itself, after the backtrack and lookahead coverages.
int reverseFormat1(Pack &p, const RevRule &r)
{
    // Substitutes in coverage order.
    std::map<uint16_t, uint16_t> m;
    // Pairs each input glyph with its replacement before sorting, since the array must follow
    // coverage order: input 30, 10 with 31, 11 becomes coverage 10, 30 and substitutes 11, 31. A
    // single replacement serves the whole input class, and a glyph listed twice keeps its first
    // one. repl must not be empty.
    for (size_t k = 0; k < r.in.size(); ++k)
        m.emplace(r.in[k], r.repl.size() == 1 ? r.repl[0] : r.repl[std::min(k, r.repl.size() - 1)]);
    GS cov;
    for (auto &e : m)
        cov.push_back(e.first);
    B b;
    b.u16(1);
    b.off16(coverage(p, cov));
    b.u16(count16(r.back.size()));
    for (size_t k = r.back.size(); k-- > 0;)
        b.off16(coverage(p, sortedUnique(r.back[k])));
    b.u16(count16(r.look.size()));
    for (auto &g : r.look)
        b.off16(coverage(p, sortedUnique(g)));
    b.u16(count16(m.size()));
    for (auto &e : m)
        b.u16(e.second);
    return p.add(std::move(b));
}

// Single positioning. When all values are equal, one value record serves the whole coverage
// (format 1); otherwise each glyph gets its own (format 2).
void gpos1(const std::map<uint16_t, VR> &m, Subtables *out)
{
    // One format 1 subtable per distinct value, format 2 for the rest, as
    // one format 2 subtable for all (smallest writer: format 2).
    Subtable s;
    bool ok = out->pack(
        [&](Pack &p) {
            GS cov;
            uint16_t fmt = 0;
            bool same = true;
            for (auto &e : m) {
                cov.push_back(e.first);
                // The union of all formats, so that the records of format 2 have one size: an
                // advance in one value and a placement in another give both fields to all of them.
                fmt |= e.second.format();
                if (!(e.second == m.begin()->second))
                    same = false;
            }
            B b;
            b.u16(same ? 1 : 2);
            b.off16(coverage(p, cov));
            b.u16(fmt);
            if (same) {
                valueRecord(b, m.begin()->second, fmt);
            } else {
                b.u16(count16(m.size()));
                for (auto &e : m)
                    valueRecord(b, e.second, fmt);
            }
            return p.add(std::move(b));
        },
        &s);
    if (ok || m.size() < 2) {
        gOverflow |= !ok;
        out->push_back(s);
        return;
    }
    for (auto &h : halves(m))
        gpos1(h, out);
}

// Glyph pairs: one pair set per first glyph. The map is ordered by first and then second glyph, so
// the second glyphs of a set come out ascending, which readers' binary search depends on.
// Splitting keeps a first glyph's set whole.
void gposPairs(const std::map<std::pair<uint16_t, uint16_t>, std::pair<VR, VR>> &m, Subtables *out)
{
    std::map<uint16_t, std::vector<std::pair<uint16_t, std::pair<VR, VR>>>> byFirst;
    for (auto &e : m)
        byFirst[e.first.first].push_back({e.first.second, e.second});
    std::function<void(const std::map<uint16_t, std::vector<std::pair<uint16_t, std::pair<VR, VR>>>> &)> go =
        [&](const std::map<uint16_t, std::vector<std::pair<uint16_t, std::pair<VR, VR>>>> &bf) {
            Subtable s;
            bool ok = out->pack(
                [&](Pack &p) {
                    uint16_t f1 = 0, f2 = 0;
                    for (auto &e : bf)
                        for (auto &x : e.second) {
                            f1 |= x.second.first.format();
                            f2 |= x.second.second.format();
                        }
                    // When all values are zero, the records would carry no field. Bit 4 (XAdvance)
                    // is then forced, so a pair that sets the kerning to 0 is written with an
                    // explicit zero.
                    if (!f1 && !f2)
                        f1 = 4;
                    GS cov;
                    std::vector<int> sets;
                    for (auto &e : bf) {
                        cov.push_back(e.first);
                        B q;
                        q.u16(count16(e.second.size()));
                        for (auto &x : e.second) {
                            q.u16(x.first);
                            valueRecord(q, x.second.first, f1);
                            valueRecord(q, x.second.second, f2);
                        }
                        sets.push_back(p.add(std::move(q)));
                    }
                    B b;
                    b.u16(1);
                    b.off16(coverage(p, cov));
                    b.u16(f1);
                    b.u16(f2);
                    b.u16(count16(sets.size()));
                    for (int x : sets)
                        b.off16(x);
                    return p.add(std::move(b));
                },
                &s);
            if (ok || bf.size() < 2) {
                gOverflow |= !ok;
                out->push_back(s);
                return;
            }
            for (auto &h : halves(bf))
                go(h);
        };
    go(byFirst);
}

// Class pairs: a matrix with a cell for each first and second class, held as one block, so it
// grows with the product of the class counts. Classes are compared in sorted form, so the same
// glyphs listed in another order are the same class.
void gposClassPairs(const std::vector<ClassPair> &cp, Subtables *out)
{
    Subtable s;
    bool ok = out->pack(
        [&](Pack &p) {
            std::map<GS, uint16_t> c1, c2;
            std::map<uint16_t, uint16_t> cd1, cd2;
            std::vector<GS> c1order, c2order;
            uint16_t f1 = 0, f2 = 0;
            for (auto &x : cp) {
                GS a = sortedUnique(x.c1), b = sortedUnique(x.c2);
                if (!c1.count(a)) {
                    c1[a] = (uint16_t)(c1.size() + 1);
                    c1order.push_back(a);
                }
                if (!c2.count(b)) {
                    c2[b] = (uint16_t)(c2.size() + 1);
                    c2order.push_back(b);
                }
                f1 |= x.v1.format();
                f2 |= x.v2.format();
            }
            if (!f1 && !f2)
                f1 = 4;
            GS cov;
            for (auto &e : c1) {
                for (uint16_t g : e.first) {
                    cd1[g] = e.second;
                    cov.push_back(g);
                }
            }
            for (auto &e : c2)
                for (uint16_t g : e.first)
                    cd2[g] = e.second;
            cov = sortedUnique(cov);
            // One more than the given classes on each side, for class 0: glyphs outside the
            // classes need a row and a column too, and those stay zero.
            const size_t n1 = c1.size() + 1, n2 = c2.size() + 1;
            // A matrix of value records (two bytes at least each) past
            // 64 KB is split before it is made.
            if (n1 * n2 * 2 > 0xFFFF)
                return -2;
            std::vector<std::pair<VR, VR>> vals(n1 * n2);
            for (auto &x : cp) {
                size_t i = c1[sortedUnique(x.c1)], j = c2[sortedUnique(x.c2)];
                // Cells that no pair names keep their zero values. When a pair of classes comes
                // twice, the later values stand.
                vals[i * n2 + j] = {x.v1, x.v2};
            }
            B b;
            b.u16(2);
            b.off16(coverage(p, cov));
            b.u16(f1);
            b.u16(f2);
            b.off16(classDef(p, cd1));
            b.off16(classDef(p, cd2));
            b.u16(count16(n1));
            b.u16(count16(n2));
            for (auto &v : vals) {
                valueRecord(b, v.first, f1);
                valueRecord(b, v.second, f2);
            }
            // The estimate above counts 2 bytes a cell, but a cell takes 2 bytes per field of both
            // formats, so the finished size has to be tested again.
            if (b.size() > 0xFFFF)
                return -2;
            return p.add(std::move(b));
        },
        &s);
    // Tests the bytes as well as the result, since an attempt that gave up returned no root and so
    // has nothing to write.
    if (ok && !s.d.empty()) {
        out->push_back(s);
        return;
    }
    // Split by first classes.
    std::vector<GS> firsts;
    // The split goes by first class, not second: once the first glyph is covered, a class pair
    // subtable counts as matching even if the second glyph is of class 0. The half with the other
    // second classes would thus never be reached.
    for (auto &x : cp) {
        GS a = sortedUnique(x.c1);
        if (std::find(firsts.begin(), firsts.end(), a) == firsts.end())
            firsts.push_back(a);
    }
    // One row that does not fit cannot be divided further, so this is an overflow.
    if (firsts.size() < 2) {
        gOverflow = true;
        out->push_back(s);
        return;
    }
    // The first half of the distinct classes in the order they were given; the pairs keep their
    // order within each half. The halves are written again from the start, with classes and value
    // formats of their own, so they may become smaller than half the matrix.
    std::set<GS> lower(firsts.begin(), firsts.begin() + firsts.size() / 2);
    std::vector<ClassPair> a, b;
    for (auto &x : cp)
        (lower.count(sortedUnique(x.c1)) ? a : b).push_back(x);
    gposClassPairs(a, out);
    gposClassPairs(b, out);
}

// Cursive attachment: an entry and an exit anchor for each glyph, in coverage order. A glyph with
// only one of them gets a null offset for the other.
void gposCursive(const std::map<uint16_t, std::pair<Anchor, Anchor>> &m, Subtables *out)
{
    Subtable s;
    bool ok = out->pack(
        [&](Pack &p) {
            GS cov;
            for (auto &e : m)
                cov.push_back(e.first);
            B b;
            b.u16(1);
            b.off16(coverage(p, cov));
            b.u16(count16(m.size()));
            for (auto &e : m) {
                b.off16(anchor(p, e.second.first));
                b.off16(anchor(p, e.second.second));
            }
            return p.add(std::move(b));
        },
        &s);
    if (ok || m.size() < 2) {
        gOverflow |= !ok;
        out->push_back(s);
        return;
    }
    for (auto &h : halves(m))
        gposCursive(h, out);
}

// The marks with their class and anchor, in glyph order, which matches the mark coverage that the
// callers build from the same map. The anchors' offsets count from this array.
int markArray(Pack &p, const std::map<uint16_t, std::pair<uint16_t, Anchor>> &marks)
{
    B b;
    b.u16(count16(marks.size()));
    for (auto &e : marks) {
        b.u16(e.second.first);
        b.off16(anchor(p, e.second.second));
    }
    return p.add(std::move(b));
}

// Mark to base and mark to mark have the same form, the second with marks in the place of bases.
// bases is passed apart from sub so that a split can hand over part of it; marks and class count
// stay whole, so both halves carry the full mark array. Marks that do not fit with a single base
// are therefore an overflow.
void gposMarkBase(const Sub &sub, const std::map<uint16_t, std::vector<Anchor>> &bases,
                  Subtables *out)
{
    Subtable s;
    bool ok = out->pack(
        [&](Pack &p) {
            GS mc, bc;
            for (auto &e : sub.marks)
                mc.push_back(e.first);
            for (auto &e : bases)
                bc.push_back(e.first);
            B ba;
            ba.u16(count16(bases.size()));
            // A row per base with a slot for each mark class, as readers find an anchor by base
            // index times class count plus class. A base whose list is shorter than the class
            // count gets null offsets for the rest.
            for (auto &e : bases)
                for (uint16_t c = 0; c < sub.markClassCount; ++c)
                    ba.off16(c < e.second.size() ? anchor(p, e.second[c]) : -1);
            B b;
            b.u16(1);
            b.off16(coverage(p, mc));
            b.off16(coverage(p, bc));
            b.u16(sub.markClassCount);
            b.off16(markArray(p, sub.marks));
            b.off16(p.add(std::move(ba)));
            return p.add(std::move(b));
        },
        &s);
    if (ok || bases.size() < 2) {
        gOverflow |= !ok;
        out->push_back(s);
        return;
    }
    for (auto &h : halves(bases))
        gposMarkBase(sub, h, out);
}

// As gposMarkBase, with one level more: each ligature has a table of its own with a row of anchors
// per component. A split divides the ligatures and repeats the marks.
void gposMarkLig(const Sub &sub, const std::map<uint16_t, std::vector<std::vector<Anchor>>> &ligs,
                 Subtables *out)
{
    Subtable s;
    bool ok = out->pack(
        [&](Pack &p) {
            GS mc, lc;
            for (auto &e : sub.marks)
                mc.push_back(e.first);
            B la;
            la.u16(count16(ligs.size()));
            for (auto &e : ligs) {
                lc.push_back(e.first);
                B at;
                at.u16(count16(e.second.size()));
                for (auto &comp : e.second)
                    for (uint16_t c = 0; c < sub.markClassCount; ++c)
                        at.off16(c < comp.size() ? anchor(p, comp[c]) : -1);
                la.off16(p.add(std::move(at)));
            }
            B b;
            b.u16(1);
            b.off16(coverage(p, mc));
            b.off16(coverage(p, lc));
            b.u16(sub.markClassCount);
            b.off16(markArray(p, sub.marks));
            b.off16(p.add(std::move(la)));
            return p.add(std::move(b));
        },
        &s);
    if (ok || ligs.size() < 2) {
        gOverflow |= !ok;
        out->push_back(s);
        return;
    }
    for (auto &h : halves(ligs))
        gposMarkLig(sub, h, out);
}

// The subtables of a lookup in the order readers will try them. One Sub can give several, through
// splitting or because a contextual rule takes one each; a Sub without rules of the lookup's type
// gives none.
std::vector<Subtable> subtables(const Lookup &l, const std::vector<int> &finalIndex, Leaves &leaves)
{
    Subtables out{leaves, {}};
    for (const Sub &s : l.subs) {
        if (!l.gpos) {
            switch (l.type) {
            case 1:
                if (!s.single.empty())
                    gsub1(s.single, &out);
                break;
            case 2:
                if (!s.multiple.empty())
                    gsubSeq(s.multiple, &out);
                break;
            case 3:
                if (!s.alternate.empty())
                    gsubSeq(s.alternate, &out);
                break;
            case 4:
                if (!s.ligature.empty())
                    gsub4(s.ligature, &out);
                break;
            case 6:
                // Rules stay in their given order, because the first contextual rule that matches
                // ends the lookup at that position. That holds for an ignore rule too, which has
                // no lookup records but still stops the rules after it.
                for (auto &r : s.chain) {
                    Subtable t;
                    gOverflow |= !out.pack([&](Pack &p) { return chainFormat3(p, r, finalIndex); }, &t);
                    out.push_back(t);
                }
                break;
            case 8:
                for (auto &r : s.reverse) {
                    Subtable t;
                    gOverflow |= !out.pack([&](Pack &p) { return reverseFormat1(p, r); }, &t);
                    out.push_back(t);
                }
                break;
            }
        } else {
            switch (l.type) {
            case 1:
                if (!s.pos1.empty())
                    gpos1(s.pos1, &out);
                break;
            case 2:
                // Glyph pairs go before class pairs: readers stop at the first subtable that
                // matches, so an exception for two glyphs would be hidden behind a class pair that
                // covers them.
                if (!s.pairs.empty())
                    gposPairs(s.pairs, &out);
                if (!s.classPairs.empty())
                    gposClassPairs(s.classPairs, &out);
                break;
            case 3:
                if (!s.cursive.empty())
                    gposCursive(s.cursive, &out);
                break;
            case 4:
            case 6:
                // Attachment needs both sides, so bases without marks, or marks without bases,
                // write nothing.
                if (!s.bases.empty() && !s.marks.empty())
                    gposMarkBase(s, s.bases, &out);
                break;
            case 5:
                if (!s.ligs.empty() && !s.marks.empty())
                    gposMarkLig(s, s.ligs, &out);
                break;
            case 8:
                for (auto &r : s.chain) {
                    Subtable t;
                    gOverflow |= !out.pack([&](Pack &p) { return chainFormat3(p, r, finalIndex); }, &t);
                    out.push_back(t);
                }
                break;
            }
        }
    }
    return out.list;
}

uint32_t tag4(uint32_t t) { return t; }

// Where the parts of a lookup list go, as offsets from the list's start.
struct ListPlan {
    // A copy of a subtable: which (its number among the distinct ones),
    // where, and the run whose shared tables it points to.
    struct Placed {
        int sub;
        uint64_t at;
        size_t run;
    };
    // All positions count from the start of the lookup list, not of the table. extAt is where a
    // lookup's extension records start; the record of subtable s is 8 * s bytes further.
    std::vector<uint32_t> lookupAt, extAt;   // lookup tables, their extension records
    std::vector<std::vector<uint32_t>> subAt; // each lookup's subtables
    std::vector<Placed> placed;
    std::vector<std::unordered_map<int, uint32_t>> runLeafAt; // per run: shared table -> where
    uint32_t size = 0;
};

// Lays out a lookup list: the list's offsets, then the lookup tables and the
// extension records of extension lookups, then the subtables of plain
// lookups, then those of extension lookups (reached by 32-bit offsets).
// Every lookup table must lie within 16-bit reach of the list and every
// extension record and plain subtable within 16-bit reach of its lookup: the
// first lookups' extension records follow their own tables, the rest's
// follow all remaining tables, the split chosen so that both hold. A plain
// lookup whose subtables lie beyond reach becomes an extension lookup (ext).
// Identical subtables are written once where their lookups reach them. The
// subtables come in runs of at most 64 KB with the shared tables they point
// to, each once, after them: every offset of a run's subtables to its shared
// tables reaches (a subtable larger alone is a run of its own, laid out as
// Subtables::pack checked it). subs: each lookup's subtables by their number
// among the distinct ones. Returns -1, or the first lookup that cannot be
// reached.
int planLookupList(const std::vector<std::vector<int>> &subs, const std::vector<Subtable> &distinct,
                   const Leaves &leaves, const std::vector<char> &markSet, std::vector<char> &ext, ListPlan *pl)
{
    const size_t n = subs.size();
    for (;;) {
        // h is the size of a lookup table: type, flag and count, 2 bytes per subtable and 2 more
        // for a mark filtering set. e is that of its extension records, 8 bytes each. suffixH[k]
        // is the size of the tables from k to the end. Two plain lookups of one subtable have 8
        // bytes each: they lie at 6 and 14, and the subtables start at 22.
        std::vector<uint64_t> h(n), e(n), suffixH(n + 1, 0);
        for (size_t k = 0; k < n; ++k) {
            h[k] = 6 + 2 * (uint64_t)subs[k].size() + (markSet[k] ? 2 : 0);
            e[k] = ext[k] ? 8 * (uint64_t)subs[k].size() : 0;
        }
        for (size_t k = n; k-- > 0;)
            suffixH[k] = suffixH[k + 1] + h[k];
        // Whether the extension records of lookups m.. reach from their
        // tables when placed after all of those tables.
        auto recordsReach = [&](size_t m) {
            uint64_t before = 0;
            for (size_t k = m; k < n; ++k) {
                // The distance from table k to its last record: the tables from k on, the records
                // of the lookups between, and its own records but the last.
                if (e[k] && suffixH[k] + before + e[k] - 8 > 0xFFFF)
                    return false;
                before += e[k];
            }
            return true;
        };
        // Finds the smallest split for which the remaining records reach. Raising m only removes
        // records from the way, so once the test holds it goes on holding, and m = n holds
        // trivially. The smallest is wanted because records set between the tables push later
        // tables away from the list's start, whose offsets have 16 bits too.
        size_t lo = 0, hi = n;
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (recordsReach(mid))
                hi = mid;
            else
                lo = mid + 1;
        }
        const size_t split = lo;
        std::vector<uint64_t> lookupAt(n), extAt(n);
        uint64_t pos = 2 + 2 * (uint64_t)n;
        for (size_t k = 0; k < split; ++k) {
            lookupAt[k] = pos;
            extAt[k] = pos + h[k];
            pos += h[k] + e[k];
        }
        for (size_t k = split; k < n; ++k) {
            lookupAt[k] = pos;
            pos += h[k];
        }
        for (size_t k = split; k < n; ++k) {
            extAt[k] = pos;
            pos += e[k];
        }
        // Checks the actual places, as the search above looked only at the lookups after the
        // split. A failure here cannot be cured by further extension records, which would take
        // more room, so the lookup is returned as out of reach.
        for (size_t k = 0; k < n; ++k)
            if (lookupAt[k] > 0xFFFF || (ext[k] && extAt[k] + e[k] - 8 - lookupAt[k] > 0xFFFF))
                return (int)k;

        // The subtables placed, and the runs of their shared tables: the
        // open run starts at runStart, its shared tables (at their offsets
        // in pool) follow its last subtable.
        std::vector<ListPlan::Placed> placed;
        std::vector<std::unordered_map<int, uint64_t>> runLeafAt;
        bool open = false;
        uint64_t runStart = 0, poolSize = 0;
        std::unordered_map<int, uint64_t> pool;
        // Fixes the places of the open run's shared tables, which is possible only now that its
        // last subtable is known. The run's number is its index in runLeafAt, the number place()
        // already gave to its subtables.
        auto closeRun = [&]() {
            if (!open)
                return;
            pos = even(pos);
            std::unordered_map<int, uint64_t> at;
            for (const auto &x : pool)
                at.emplace(x.first, pos + x.second);
            pos += poolSize;
            runLeafAt.push_back(std::move(at));
            open = false;
        };
        // The shared tables of t that the open run lacks, in the order of
        // their first offset, and their size.
        auto fresh = [&](const Subtable &t, std::vector<int> *out) {
            out->clear();
            uint64_t size = 0;
            std::unordered_set<int> seen;
            for (const Subtable::Ref &r : t.refs)
                if ((!open || !pool.count(r.leaf)) && seen.insert(r.leaf).second) {
                    out->push_back(r.leaf);
                    size += even(leaves.bytes[(size_t)r.leaf].size());
                }
            return size;
        };
        std::vector<int> adds;
        auto place = [&](int sub) {
            const Subtable &t = distinct[(size_t)sub];
            uint64_t added = fresh(t, &adds);
            // Measures the run as it would be with t in it: subtables up to the even end of t,
            // then the old and new shared tables. Up to 65,536 bytes, any start within it is at
            // most 65,535 from the run's start. After closing, the size is taken again, since a
            // new run shares nothing with the old.
            if (open && even(even(pos) + t.d.size()) - runStart + poolSize + added > 0x10000) {
                closeRun();
                added = fresh(t, &adds);
            }
            if (!open) {
                open = true;
                runStart = even(pos);
                pool.clear();
                poolSize = 0;
            }
            const uint64_t at = even(pos);
            pos = at + t.d.size();
            for (int leaf : adds) {
                pool.emplace(leaf, poolSize);
                poolSize += even(leaves.bytes[(size_t)leaf].size());
            }
            placed.push_back(ListPlan::Placed{sub, at, runLeafAt.size()});
            return placed.size() - 1;
        };
        std::unordered_map<int, size_t> plainAt, extSubAt; // subtable -> its copy
        std::vector<std::vector<uint64_t>> subAt(n);
        bool changed = false;
        // Plain subtables first, as they have to lie within 16-bit reach, then those of the
        // extension lookups. Closing the run after each pass keeps the two kinds in separate runs.
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t k = 0; k < n; ++k) {
                if ((bool)ext[k] != (pass == 1))
                    continue;
                std::unordered_map<int, size_t> &copies = pass ? extSubAt : plainAt;
                for (int sub : subs[k]) {
                    auto it = copies.find(sub);
                    size_t c;
                    // An earlier copy serves a plain lookup only if it lies within reach of it.
                    // Otherwise a new copy is made, and it becomes the one later lookups try.
                    // Extension lookups reach any copy.
                    if (it != copies.end() && (pass || placed[it->second].at - lookupAt[k] <= 0xFFFF))
                        c = it->second;
                    else
                        c = copies[sub] = place(sub);
                    const uint64_t at = placed[c].at;
                    if (!pass && at - lookupAt[k] > 0xFFFF && !ext[k]) {
                        // A lookup turned here is also met by the second pass of this round and
                        // gets its places twice. That does no harm, because the whole round is
                        // dropped.
                        ext[k] = 1;
                        changed = true;
                    }
                    subAt[k].push_back(at);
                }
            }
            closeRun();
        }
        // Extension records shift everything after them, so the layout starts over. A lookup turns
        // to extension once and never back, which bounds the number of rounds by the number of
        // lookups.
        if (changed)
            continue;
        // Past 32 bits not even extension offsets reach; the last lookup stands for the whole
        // list.
        if (pos > 0xFFFFFFFFu)
            return n ? (int)(n - 1) : 0;
        pl->lookupAt.assign(lookupAt.begin(), lookupAt.end());
        pl->extAt.assign(extAt.begin(), extAt.end());
        pl->subAt.assign(n, {});
        for (size_t k = 0; k < n; ++k)
            pl->subAt[k].assign(subAt[k].begin(), subAt[k].end());
        pl->placed = std::move(placed);
        pl->runLeafAt.assign(runLeafAt.size(), {});
        for (size_t r = 0; r < runLeafAt.size(); ++r)
            for (const auto &x : runLeafAt[r])
                pl->runLeafAt[r].emplace(x.first, (uint32_t)x.second);
        pl->size = (uint32_t)pos;
        return -1;
    }
}

} // namespace

// The poll stays in place for later writes until it is replaced; an empty function turns it off.
void setWritePoll(std::function<bool()> poll)
{
    gWritePoll = std::move(poll);
}

// Reports and clears in one step, the text included. A caller that wants the text has to ask for
// it first.
bool layoutOverflowed()
{
    const bool o = gOverflow;
    gOverflow = false;
    gOverflowText.clear();
    return o;
}

std::string layoutOverflowText() { return gOverflowText; }

// Writes script and feature lists with one Pack and the lookup list by its own plan, then joins
// them. A rule that does not fit raises the flag but does not end the write, so bytes can come
// back from a write that overflowed; layoutOverflowed decides, not an empty result.
std::string writeLayout(const Model &m, bool gpos, std::vector<LookupShape> *shape)
{
    if (shape)
        shape->clear();
    const int ti = gpos ? 1 : 0;
    // The lookups of both tables stand mixed in the model, so each table counts its own:
    // finalIndex maps a model number to the table's, or to -1 for a lookup of the other table. It
    // must be complete before any subtable is written, since contextual rules may refer to later
    // lookups.
    const std::map<uint32_t, FeatureRegs> &feats = m.features[ti];
    // The table's lookups in model order and their subtables.
    std::vector<int> finalIndex(m.lookups.size(), -1);
    std::vector<int> mine;
    for (size_t i = 0; i < m.lookups.size(); ++i)
        if (m.lookups[i].gpos == gpos) {
            finalIndex[i] = (int)mine.size();
            mine.push_back((int)i);
        }
    bool anyParams = false;
    for (auto &f : feats)
        anyParams |= f.second.params.kind != 0;
    // A feature with parameters, such as 'size', is worth a table even without lookups.
    if (mine.empty() && !anyParams)
        return std::string();
    // Each lookup's subtables by their number among the distinct ones
    // (equal bytes pointing to equal shared tables).
    Leaves leaves;
    std::vector<Subtable> distinct;
    std::vector<std::vector<int>> subs(mine.size());
    {
        std::unordered_map<std::string, int> byKey;
        for (size_t k = 0; k < mine.size(); ++k) {
            // The text is added only if this lookup raised the flag. With the flag already up from
            // an earlier lookup, this one would be blamed wrongly.
            const bool before = gOverflow;
            std::vector<Subtable> list = subtables(m.lookups[mine[k]], finalIndex, leaves);
            if (gOverflow && !before)
                overflowAt(gpos, lookupLabel(m.lookups[mine[k]], k) + " holds a rule whose subtable does not fit in "
                                                                        "64 KB even alone");
            for (Subtable &t : list) {
                // The key is the bytes plus each reference with its shared table's number, so two
                // subtables with the same rules but other coverages stay apart. It is built before
                // the subtable is moved into distinct.
                std::string key = t.d;
                for (const Subtable::Ref &r : t.refs) {
                    put32(key, r.pos);
                    put32(key, r.base);
                    put32(key, (uint32_t)r.leaf);
                    key.push_back((char)r.width);
                }
                auto it = byKey.find(key);
                if (it == byKey.end()) {
                    it = byKey.emplace(std::move(key), (int)distinct.size()).first;
                    distinct.push_back(std::move(t));
                }
                subs[k].push_back(it->second);
            }
        }
    }

    // Feature records: one per (tag, lookup list, required) in tag order.
    struct FRec {
        uint32_t tag;
        std::vector<int> lookups;
        const FeatParams *params;
    };
    std::vector<FRec> frecs;
    std::map<LangSys, std::pair<int, std::vector<int>>> langsys; // required index, feature indices
    for (auto &f : feats) {
        // Language systems of a tag with the same lookups share one feature record, whether the
        // feature is required for them or not; that distinction is kept in the language system. If
        // latn/dflt and latn/TRK both have lookups 0 and 2, both point to one record.
        std::map<std::vector<int>, int> byList;
        for (auto &ls : f.second.lookups) {
            std::vector<int> li;
            for (int l : ls.second)
                if (l >= 0 && l < (int)finalIndex.size() && finalIndex[l] >= 0)
                    li.push_back(finalIndex[l]);
            // A feature's lookups are applied in the order of the lookup list, so sorting loses
            // nothing, and it makes equal sets compare equal.
            std::sort(li.begin(), li.end());
            li.erase(std::unique(li.begin(), li.end()), li.end());
            // A feature without lookups is dropped for this language system unless it has
            // parameters or was registered to stay empty.
            if (li.empty() && f.second.params.kind == 0 && !f.second.keepEmpty.count(ls.first))
                continue;
            int fi;
            auto it = byList.find(li);
            if (it == byList.end()) {
                fi = (int)frecs.size();
                frecs.push_back(FRec{f.first, li, &f.second.params});
                byList.emplace(li, fi);
            } else {
                fi = it->second;
            }
            auto &e = langsys.emplace(ls.first, std::make_pair(-1, std::vector<int>())).first->second;
            auto rq = f.second.required.find(ls.first);
            // A required feature goes into its own field and not into the list of the others.
            if (rq != f.second.required.end() && rq->second)
                e.first = fi;
            else
                e.second.push_back(fi);
        }
    }
    for (auto &e : langsys) {
        // Records were made in tag order, as the features come from a map by tag, so ascending
        // indices are in tag order too.
        std::sort(e.second.second.begin(), e.second.second.end());
        e.second.second.erase(std::unique(e.second.second.begin(), e.second.second.end()), e.second.second.end());
    }

    // Script and feature lists.
    Pack p;
    std::map<uint32_t, std::map<uint32_t, int>> scripts; // script -> language -> langsys node
    for (auto &e : langsys) {
        B b;
        b.u16(0);
        // 0xFFFF says that the language system has no required feature.
        b.u16(e.second.first < 0 ? 0xFFFF : (uint32_t)e.second.first);
        b.u16(count16(e.second.second.size()));
        for (int fi : e.second.second)
            b.u16((uint32_t)fi);
        scripts[e.first.first][e.first.second] = p.add(std::move(b));
    }
    const uint32_t dflt = 0x64666C74; // 'dflt'
    B sl;
    sl.u16(count16(scripts.size()));
    for (auto &s : scripts) {
        B st;
        auto d = s.second.find(dflt);
        if (s.first == 0x44464C54 && d == s.second.end()) {
            // A DFLT script always has its default language system (the
            // compiler refuses a file that has none for it): an empty one.
            B b;
            b.u16(0);
            b.u16(0xFFFF);
            b.u16(0);
            d = s.second.emplace(dflt, p.add(std::move(b))).first;
        }
        st.off16(d == s.second.end() ? -1 : d->second);
        // The default language system has an offset of its own in the script table, so it is
        // neither counted nor listed among the language records.
        st.u16(count16(s.second.size() - (d == s.second.end() ? 0 : 1)));
        for (auto &l : s.second) {
            if (l.first == dflt)
                continue;
            st.u32(tag4(l.first));
            st.off16(l.second);
        }
        sl.u32(tag4(s.first));
        sl.off16(p.add(std::move(st)));
    }
    const int scriptList = p.add(std::move(sl));
    B fl;
    fl.u16(count16(frecs.size()));
    for (auto &f : frecs) {
        B ft;
        // Stays -1, a null offset, for a feature without parameters.
        int params = -1;
        const FeatParams &fp = *f.params;
        if (fp.kind == 1) {
            // Design size, subfamily identifier, subfamily name id, range
            // start and end.
            B q;
            q.u16(fp.size[0]);
            q.u16(fp.size[1]);
            q.u16(fp.sizeName);
            q.u16(fp.size[2]);
            q.u16(fp.size[3]);
            params = p.add(std::move(q));
        } else if (fp.kind == 2) {
            B q;
            q.u16(0);
            q.u16(fp.nameId);
            params = p.add(std::move(q));
        } else if (fp.kind == 3) {
            B q;
            q.u16(0);
            q.u16(fp.cv[0]);
            q.u16(fp.cv[1]);
            q.u16(fp.cv[2]);
            q.u16(fp.cvParamCount);
            // The first parameter label follows the count of parameters, so cv[3] is written after
            // cvParamCount and not next to the other three name ids.
            q.u16(fp.cv[3]);
            q.u16(count16(fp.cvChars.size()));
            for (uint32_t c : fp.cvChars) {
                // Characters are 24-bit values, high byte first: 0x1F600 is written as 01 F6 00.
                q.n.d.push_back((char)(c >> 16 & 0xFF));
                q.n.d.push_back((char)(c >> 8 & 0xFF));
                q.n.d.push_back((char)(c & 0xFF));
            }
            params = p.add(std::move(q));
        }
        ft.off16(params);
        ft.u16(count16(f.lookups.size()));
        for (int l : f.lookups)
            ft.u16((uint32_t)l);
        fl.u32(tag4(f.tag));
        fl.off16(p.add(std::move(ft)));
    }
    const int featureList = p.add(std::move(fl));
    B hdr;
    hdr.u32(0x00010000);
    hdr.off16(scriptList);
    hdr.off16(featureList);
    hdr.u16(0); // lookup list, set below
    const int head = p.add(std::move(hdr));
    std::string front;
    bool wroteFront = p.write(head, &front);
    // The padded length becomes the lookup list's offset, so it has to fit in 16 bits as well. The
    // list itself cannot be a node of this Pack, as planLookupList gives it its places.
    while (front.size() & 3)
        front.push_back('\0');
    wroteFront = wroteFront && front.size() <= 0xFFFF;

    // The lookup list.
    if (!wroteFront) {
        overflowAt(gpos, "its script and feature lists do not fit in 64 KB");
        return std::string();
    }
    const size_t n = mine.size();
    if (n > 0xFFFF) {
        overflowAt(gpos, "it would hold more than 65535 lookups");
        return std::string();
    }
    std::vector<char> ext(n, 0), markSet(n, 0);
    for (size_t k = 0; k < n; ++k) {
        const Lookup &l = m.lookups[mine[k]];
        ext[k] = l.useExtension;
        markSet[k] = l.markSet >= 0;
        if (subs[k].size() > 0xFFFF) {
            overflowAt(gpos, lookupLabel(l, k) + " would hold more than 65535 subtables");
            return std::string();
        }
    }
    ListPlan plan;
    const int beyond = planLookupList(subs, distinct, leaves, markSet, ext, &plan);
    if (beyond >= 0) {
        const size_t k = (size_t)beyond, count = subs[k].size();
        // A lookup table and its extension records, 10 bytes a subtable,
        // must lie within 16-bit reach of the lookup's start.
        const size_t most = (0xFFFF - 6 - (markSet[k] ? 2 : 0)) / 10 + 1;
        overflowAt(gpos, lookupLabel(m.lookups[mine[k]], k) +
                             (count > most ? " holds " + std::to_string(count) + " subtables, more than the " +
                                                 std::to_string(most) +
                                                 " that the 16-bit offsets of an extension lookup reach" +
                                                 (m.lookups[mine[k]].type == (gpos ? 8 : 6)
                                                      ? " (a contextual rule is a subtable of its own)"
                                                      : "")
                                           : std::string(" lies beyond the reach of its 16-bit offsets, even with "
                                                         "extension lookups")));
        return std::string();
    }
    std::string ll(plan.size, '\0');
    set16(ll, 0, (uint32_t)n);
    for (size_t k = 0; k < n; ++k) {
        const Lookup &l = m.lookups[mine[k]];
        const uint32_t at = plan.lookupAt[k];
        set16(ll, 2 + 2 * k, at);
        // An extension lookup shows type 7 or 9 here, and its real type stands in each of its
        // records.
        set16(ll, at, ext[k] ? (gpos ? 9 : 7) : (uint32_t)l.type);
        // Bit 0x10 announces the mark filtering set. Its number follows the subtable offsets, in
        // the 2 bytes the plan reserved, so the two must be written together.
        set16(ll, at + 2, l.markSet >= 0 ? (uint32_t)(l.flag | 0x10) : l.flag);
        set16(ll, at + 4, (uint32_t)subs[k].size());
        if (l.markSet >= 0)
            set16(ll, at + 6 + 2 * subs[k].size(), (uint32_t)l.markSet);
        for (size_t s = 0; s < subs[k].size(); ++s) {
            const uint32_t sub = plan.subAt[k][s];
            if (ext[k]) {
                const uint32_t rec = plan.extAt[k] + 8 * (uint32_t)s;
                set16(ll, at + 6 + 2 * s, rec - at);
                set16(ll, rec, 1);
                set16(ll, rec + 2, (uint32_t)l.type);
                // The 32-bit offset counts from the record itself, not from the lookup as the
                // 16-bit ones do.
                set32(ll, rec + 4, sub - rec);
            } else {
                set16(ll, at + 6 + 2 * s, sub - at);
            }
        }
        if (shape) {
            shape->push_back(LookupShape{(uint16_t)l.type, ext[k] != 0, {}});
            for (int id : subs[k]) {
                const std::string &s = distinct[(size_t)id].d;
                // Each subtable starts with its format number, so the shape is taken from the
                // bytes written and not from the writer's intention.
                shape->back().formats.push_back(s.size() >= 2 ? (uint16_t)((uint8_t)s[0] << 8 | (uint8_t)s[1]) : 0);
            }
        }
    }
    // The subtables, their offsets to the shared tables of their runs, and
    // those tables.
    for (const ListPlan::Placed &x : plan.placed) {
        const Subtable &t = distinct[(size_t)x.sub];
        const uint32_t at = (uint32_t)x.at;
        // The bytes go in first, since they hold zeros where the offsets belong. A subtable placed
        // twice is patched per copy, because each copy points to the shared tables of its own run.
        ll.replace(at, t.d.size(), t.d);
        const std::unordered_map<int, uint32_t> &pool = plan.runLeafAt[x.run];
        for (const Subtable::Ref &r : t.refs) {
            // (Every shared table of a run's subtables is in its pool.)
            const auto leaf = pool.find(r.leaf);
            if (leaf == pool.end()) {
                overflowAt(gpos, "a subtable's coverage or class definition was not placed");
                return std::string();
            }
            // With the subtable at 100, an offset measured from its byte 0 and the coverage at
            // 150, the value written is 50.
            const uint32_t to = leaf->second - (at + r.base);
            if (r.width == 2)
                set16(ll, at + r.pos, to);
            else
                set32(ll, at + r.pos, to);
        }
    }
    for (const std::unordered_map<int, uint32_t> &pool : plan.runLeafAt)
        for (const auto &x : pool)
            ll.replace(x.second, leaves.bytes[(size_t)x.first].size(), leaves.bytes[(size_t)x.first]);
    // Byte 8 is the lookup list's offset, after the 4-byte version and the offsets of the script
    // and feature lists.
    set16(front, 8, (uint32_t)front.size());
    return front + ll;
}

std::string readBackLayout(const std::string &table, bool gpos, const std::vector<LookupShape> *wanted)
{
    static const std::vector<LookupShape> none;
    const std::vector<LookupShape> &shape = wanted ? *wanted : none;
    if (table.empty())
        return shape.empty() ? std::string() : "it is empty";
    SfntLayoutTable *t = nullptr;
    const uint8_t *data = reinterpret_cast<const uint8_t *>(table.data());
    // The readers' notes (a lookup type they do not decode) are not the
    // user's: the check says what is wrong.
    const TTMessageSink old = ttSetMessageSink(TTMessageSink{[](void *, int16_t, uint32_t, const char *) {}, nullptr});
    const int16_t st = gpos ? SfntExtIntGpos(data, &t, (uint32_t)table.size())
                            : SfntExtIntGsub(data, &t, (uint32_t)table.size());
    ttSetMessageSink(old);
    if (st || !t)
        return "it does not read back (status " + std::to_string(st) + ")";
    // From here on a refusal is noted in why and does not return at once, so that the table read
    // is freed at the end whatever the outcome. The first reason found is the one kept.
    std::string why;
    // A DFLT script without its default language system, which readers
    // (ots-sanitize among them) refuse.
    // A script 'dflt' or a language 'DFLT' (the default's other spellings,
    // which no shaper takes for the default) is never written.
    for (uint16_t k = 0; why.empty() && k < t->ScriLisTab.ScriptCount; ++k) {
        const ScriptRecord &r = t->ScriLisTab.pScriptRec[k];
        if (r.ScriptTag == 0x44464C54 && r.ScriTab.OffToDefLangSysTab == 0)
            why = "its DFLT script has no default language system";
        else if (r.ScriptTag == 0x64666C74)
            why = "its script list holds a script 'dflt' (the default script is 'DFLT')";
        for (uint16_t l = 0; why.empty() && l < r.ScriTab.LangSysCount; ++l)
            if (r.ScriTab.pLangSysRec[l].LangSysTag == 0x44464C54)
                why = "its script list holds a language 'DFLT' (the default language is 'dflt')";
    }
    const LookupListTable &ll = t->LookLisTab;
    const uint16_t extType = gpos ? 9 : 7;
    if (!why.empty() || !wanted) {
        // Only read: the shape is not known.
    } else if (ll.LookupCount != shape.size())
        why = "it reads back with " + std::to_string(ll.LookupCount) + " lookups instead of " +
              std::to_string(shape.size());
    for (size_t k = 0; why.empty() && wanted && k < shape.size(); ++k) {
        const LookupTable &lt = ll.pLookupTable[k];
        const LookupShape &want = shape[k];
        const std::string at = "lookup " + std::to_string(k);
        if (lt.LookupType != (want.extension ? extType : want.type) || lt.SubTableCount != want.formats.size()) {
            why = at + " reads back as another lookup";
            break;
        }
        // The library does not decode reverse chaining substitutions: of
        // those only the lookup and its extension records are checked.
        const bool decoded = gpos || want.type != 8;
        for (size_t s = 0; s < want.formats.size(); ++s) {
            const SubTableStruct *sts = lt.pSTS ? &lt.pSTS[s] : nullptr;
            if (sts && want.extension) {
                const auto *e = static_cast<const ExtensionSubstFormat1SubTab *>(sts->pSubTable);
                if (!decoded && e && e->ExtensionLookupType == want.type)
                    continue;
                // For an extension lookup the comparison goes on with the wrapped subtable. A
                // record of another type leaves a null pointer, which the test below reports as a
                // different subtable.
                sts = e && e->ExtensionLookupType == want.type ? e->pSTS : nullptr;
            }
            if (sts && !decoded)
                continue;
            if (!sts || !sts->pSubTable || sts->SubstFormat != want.formats[s]) {
                why = at + " reads back with another subtable " + std::to_string(s);
                break;
            }
        }
    }
    if (gpos)
        SfntFreeIntGpos(&t);
    else
        SfntFreeIntGsub(&t);
    return why;
}

// An empty table passes, as a font may do without GDEF.
std::string readBackGdef(const std::string &table)
{
    if (table.empty())
        return std::string();
    SfntGdefTable *t = nullptr;
    const int16_t st = SfntExtIntGdef(reinterpret_cast<const uint8_t *>(table.data()), &t, (uint32_t)table.size());
    if (t)
        SfntFreeIntGdef(&t);
    return st ? "it does not read back (status " + std::to_string(st) + ")" : std::string();
}

std::string writeGdef(const Model &m)
{
    const Gdef &g = m.gdef;
    bool any = false;
    for (auto &c : g.classes)
        any |= !c.empty();
    any |= !g.attach.empty() || !g.caretPos.empty() || !g.caretIdx.empty() || !g.markAttach.empty() ||
           !g.markSets.empty() || g.classDefWanted;
    // A GDEF table block in the text is honoured with a bare header even when it defines nothing.
    if (!any && !m.gdefTable)
        return std::string();
    Pack p;
    int classDefNode = -1, attachNode = -1, caretNode = -1, markAttachNode = -1, markSetsNode = -1;
    {
        std::map<uint16_t, uint16_t> cd;
        // Goes from component down to base, each overwriting the one before, so a glyph given in
        // several classes ends up in the first of base, ligature, mark and component. The stored
        // values are 1 to 4 in that order.
        for (int c = 3; c >= 0; --c)
            for (uint16_t x : g.classes[c])
                cd[x] = (uint16_t)(c + 1);
        // With classes wanted but none given, an empty definition is written, which is different
        // from none at all: readers then know that no glyph has a class.
        if (!cd.empty() || g.classDefWanted)
            classDefNode = classDef(p, cd);
    }
    if (!g.attach.empty()) {
        GS cov;
        B b;
        std::vector<int> pts;
        for (auto &e : g.attach) {
            cov.push_back(e.first);
            std::vector<uint16_t> v = e.second;
            std::sort(v.begin(), v.end());
            v.erase(std::unique(v.begin(), v.end()), v.end());
            B q;
            q.u16(count16(v.size()));
            for (uint16_t x : v)
                q.u16(x);
            pts.push_back(p.add(std::move(q)));
        }
        b.off16(coverage(p, cov));
        b.u16(count16(pts.size()));
        for (int x : pts)
            b.off16(x);
        attachNode = p.add(std::move(b));
    }
    if (!g.caretPos.empty() || !g.caretIdx.empty()) {
        std::map<uint16_t, std::vector<std::pair<int, int>>> carets; // glyph -> (format, value)
        // Positions win over contour points: a glyph that got carets by position is skipped in the
        // second loop, so a glyph does not mix the two formats.
        for (auto &e : g.caretPos)
            if (!carets.count(e.first))
                for (int16_t v : e.second)
                    carets[e.first].push_back({1, v});
        for (auto &e : g.caretIdx)
            if (!carets.count(e.first))
                for (uint16_t v : e.second)
                    carets[e.first].push_back({2, v});
        GS cov;
        std::vector<int> ligs;
        for (auto &e : carets) {
            cov.push_back(e.first);
            std::vector<std::pair<int, int>> v = e.second;
            // Carets are listed by increasing value, whatever order the text gave.
            std::sort(v.begin(), v.end(), [](const std::pair<int, int> &a, const std::pair<int, int> &b) {
                return a.second < b.second;
            });
            B q;
            q.u16(count16(v.size()));
            for (auto &c : v) {
                B cv;
                cv.u16((uint32_t)c.first);
                cv.u16((uint16_t)c.second);
                q.off16(p.add(std::move(cv)));
            }
            ligs.push_back(p.add(std::move(q)));
        }
        B b;
        b.off16(coverage(p, cov));
        b.u16(count16(ligs.size()));
        for (int x : ligs)
            b.off16(x);
        caretNode = p.add(std::move(b));
    }
    if (!g.markAttach.empty()) {
        std::map<uint16_t, uint16_t> cd;
        for (size_t k = 0; k < g.markAttach.size(); ++k)
            for (uint16_t x : g.markAttach[k])
                cd.emplace(x, (uint16_t)(k + 1));
        markAttachNode = classDef(p, cd);
    }
    if (!g.markSets.empty()) {
        B b;
        b.u16(1);
        b.u16(count16(g.markSets.size()));
        for (auto &s : g.markSets)
            b.off32(coverage(p, sortedUnique(s)));
        markSetsNode = p.add(std::move(b));
    }
    B h;
    // Version 1.2 is the one that has the field for mark glyph sets, so version and field depend
    // on the same test; a longer header under version 1.0 would not be read.
    h.u32(markSetsNode >= 0 ? 0x00010002 : 0x00010000);
    h.off16(classDefNode);
    h.off16(attachNode);
    h.off16(caretNode);
    h.off16(markAttachNode);
    if (markSetsNode >= 0)
        h.off16(markSetsNode);
    std::string out;
    gOverflow |= !p.write(p.add(std::move(h)), &out);
    return out;
}

std::string writeBase(const Model &m)
{
    if (!m.haveBase)
        return std::string();
    Pack p;
    int axes[2] = {-1, -1};
    for (int a = 0; a < 2; ++a) {
        const BaseAxis &ax = m.base[a];
        if (ax.tags.empty())
            continue;
        std::vector<uint32_t> tags = ax.tags;
        B tl;
        tl.u16(count16(tags.size()));
        // The tags must be in ascending order, while each script's coordinates follow the order of
        // the text. Sorting indices keeps the two together: tags romn, ideo with coordinates 0,
        // -120 give order 1, 0 and are written as ideo -120, romn 0.
        std::vector<size_t> order(tags.size());
        for (size_t k = 0; k < order.size(); ++k)
            order[k] = k;
        std::sort(order.begin(), order.end(), [&](size_t x, size_t y) { return tags[x] < tags[y]; });
        for (size_t k : order)
            tl.u32(tags[k]);
        std::vector<std::pair<uint32_t, int>> recs;
        for (auto &s : ax.scripts) {
            B bv;
            // The index of the default baseline counts in the sorted list. It stays 0 when the
            // script's default is not among the tags.
            size_t def = 0;
            for (size_t k = 0; k < order.size(); ++k)
                if (tags[order[k]] == s.second.first)
                    def = k;
            bv.u16((uint32_t)def);
            bv.u16(count16(order.size()));
            for (size_t k : order) {
                B c;
                c.u16(1);
                // A script with fewer coordinates than tags gets 0 for the missing ones, since
                // readers expect one coordinate per tag.
                c.u16((uint16_t)(k < s.second.second.size() ? s.second.second[k] : 0));
                bv.off16(p.add(std::move(c)));
            }
            B bs;
            bs.off16(p.add(std::move(bv)));
            // No minimum and maximum extents and no language records are written, just the
            // baseline values.
            bs.off16(-1);
            bs.u16(0);
            recs.push_back({s.first, p.add(std::move(bs))});
        }
        std::sort(recs.begin(), recs.end(),
                  [](const std::pair<uint32_t, int> &x, const std::pair<uint32_t, int> &y) { return x.first < y.first; });
        B sl;
        sl.u16(count16(recs.size()));
        for (auto &r : recs) {
            sl.u32(r.first);
            sl.off16(r.second);
        }
        B axis;
        axis.off16(p.add(std::move(tl)));
        axis.off16(p.add(std::move(sl)));
        axes[a] = p.add(std::move(axis));
    }
    B h;
    h.u32(0x00010000);
    h.off16(axes[0]);
    h.off16(axes[1]);
    std::string out;
    p.write(p.add(std::move(h)), &out);
    return out;
}

std::string writeName(const Model &m)
{
    if (m.names.empty())
        return std::string();
    std::vector<NameRec> recs = m.names;
    // Readers expect the records ordered by these four fields. The sort has to be stable: the
    // merge below takes the last of equal keys as the later definition, which holds only if they
    // keep their given order.
    std::stable_sort(recs.begin(), recs.end(), [](const NameRec &a, const NameRec &b) {
        return std::tie(a.platform, a.encoding, a.language, a.id) < std::tie(b.platform, b.encoding, b.language, b.id);
    });
    // A later record of the same key replaces an earlier one.
    std::vector<NameRec> uniq;
    for (auto &r : recs) {
        if (!uniq.empty() && uniq.back().platform == r.platform && uniq.back().encoding == r.encoding &&
            uniq.back().language == r.language && uniq.back().id == r.id)
            uniq.back() = r;
        else
            uniq.push_back(r);
    }
    std::string out, strings;
    put16(out, 0);
    put16(out, count16(uniq.size()));
    // The string storage's offset and every string's offset in it are
    // 16-bit: past them the table cannot be written.
    const size_t storage = 6 + 12 * uniq.size();
    // The header takes 6 bytes and a record 12: 5,460 records put the storage at 65,526, and one
    // more at 65,538.
    if (storage > 0xFFFF) {
        if (gOverflowText.empty())
            gOverflowText = "name: " + std::to_string(uniq.size()) + " records, over the 5,460 a name table holds";
        gOverflow = true;
        return std::string();
    }
    put16(out, (uint32_t)storage);
    for (auto &r : uniq) {
        put16(out, r.platform);
        put16(out, r.encoding);
        put16(out, r.language);
        put16(out, r.id);
        // A string found anywhere in the storage is reused, also within a longer one: after "Bold
        // Italic", the bytes of "Bold" are at offset 0 already. An empty string is given the
        // current end of the storage.
        size_t at = strings.find(r.bytes);
        if (at == std::string::npos || r.bytes.empty()) {
            at = strings.size();
            strings += r.bytes;
        }
        // Only the start of a string has to be reached, so the last one may run past 64 KB.
        if (at > 0xFFFF) {
            if (gOverflowText.empty())
                gOverflowText = "name: its strings pass the 64 KB that the offsets of its records reach (name id " +
                                std::to_string(r.id) + ")";
            gOverflow = true;
            return std::string();
        }
        put16(out, count16(r.bytes.size()));
        put16(out, (uint32_t)at);
    }
    return out + strings;
}

} // namespace hot
