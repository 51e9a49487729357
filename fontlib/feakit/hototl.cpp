// The kit's table writers: GSUB, GPOS, GDEF, BASE and name from the
// compiled model (hotint.h), in the OpenType layout table formats. A
// subtable whose 16-bit offsets would overflow is split into
// smaller ones; a lookup whose subtables lie beyond 16-bit reach of it
// becomes an extension lookup.
#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

#include "hotint.h"
#include "hotpack.h"

namespace hot {

namespace {

typedef Pack::Builder B;

// Set when a subtable of one rule (or one glyph) would overflow its 16-bit
// offsets even alone: the table cannot be written.
bool gOverflow = false;

// Takes its argument by value, so the model's own glyph list keeps its order. Coverage tables need
// ascending glyph ids without repeats.
GS sortedUnique(GS g)
{
    std::sort(g.begin(), g.end());
    g.erase(std::unique(g.begin(), g.end()), g.end());
    return g;
}

// Expects ascending, unique glyph ids; the position of a glyph here is its coverage index, so the
// arrays that go with a coverage must be written in the same order.
int coverage(Pack &p, const GS &sorted)
{
    // Format 1 or 2, whichever is smaller.
    std::vector<std::pair<uint16_t, uint16_t>> ranges;
    for (uint16_t g : sorted) {
        // The sum is computed as int, so a range that ends at 0xFFFF gives 65536 and cannot wrap
        // round to match glyph 0.
        if (!ranges.empty() && ranges.back().second + 1 == g)
            ranges.back().second = g;
        else
            ranges.push_back({g, g});
    }
    B b;
    // Both formats start with 4 bytes, so only the rest is compared: 6 bytes a range against 2
    // bytes a glyph. Glyphs 10 to 13 give 6 < 8 and format 2; glyphs 10 to 12 give 6 < 6, which
    // fails, and format 1.
    if (ranges.size() * 6 < sorted.size() * 2) {
        b.u16(2);
        b.u16((uint32_t)ranges.size());
        uint32_t idx = 0;
        for (auto &r : ranges) {
            b.u16(r.first);
            b.u16(r.second);
            // This is the coverage index of the range's first glyph. Ranges 10-12 and 20-21 get 0
            // and 3.
            b.u16(idx);
            idx += (uint32_t)(r.second - r.first + 1);
        }
    } else {
        b.u16(1);
        b.u16((uint32_t)sorted.size());
        for (uint16_t g : sorted)
            b.u16(g);
    }
    return p.add(std::move(b));
}

// Glyphs of class 0 are left out, because a glyph that a class definition does not list has class
// 0 anyway. An empty map still gives a valid table, format 2 with no ranges.
int classDef(Pack &p, const std::map<uint16_t, uint16_t> &cls)
{
    std::vector<std::pair<uint16_t, uint16_t>> items;
    for (auto &c : cls)
        if (c.second)
            items.push_back(c);
    struct R {
        uint16_t s, e, c;
    };
    std::vector<R> ranges;
    for (auto &it : items) {
        if (!ranges.empty() && ranges.back().e + 1 == it.first && ranges.back().c == it.second)
            ranges.back().e = it.first;
        else
            ranges.push_back({it.first, it.first, it.second});
    }
    B b;
    const size_t f1 = items.empty() ? 0 : (size_t)(items.back().first - items.front().first + 1);
    // Format 1 costs 6 bytes plus 2 for each glyph id in the span, format 2 costs 4 plus 6 a
    // range. Glyphs 5, 6, 7 with classes 1, 2, 1 give 12 <= 22 and format 1; glyphs 5 to 8 in one
    // class give 14 <= 10, which fails, and format 2.
    if (!items.empty() && f1 * 2 + 6 <= ranges.size() * 6 + 4) {
        b.u16(1);
        b.u16(items.front().first);
        b.u16((uint32_t)f1);
        size_t k = 0;
        // Glyph ids inside the span that have no item get class 0. The counter is 32 bits wide so
        // that the loop can end when the last glyph is 0xFFFF.
        for (uint32_t g = items.front().first; g <= items.back().first; ++g) {
            if (k < items.size() && items[k].first == g)
                b.u16(items[k++].second);
            else
                b.u16(0);
        }
    } else {
        b.u16(2);
        b.u16((uint32_t)ranges.size());
        for (auto &r : ranges) {
            b.u16(r.s);
            b.u16(r.e);
            b.u16(r.c);
        }
    }
    return p.add(std::move(b));
}

// Writes the fields named by the low four bits of fmt, in bit order; fmt 5 writes v[0] and v[2].
// The caller passes the format declared in the subtable, not the record's own, since records of
// one subtable must have equal length.
void valueRecord(B &b, const VR &v, uint16_t fmt)
{
    for (int i = 0; i < 4; ++i)
        if (fmt & (1u << i))
            b.u16((uint16_t)v.v[i]);
}

// Gives -1 for a null anchor, which the callers pass on as the offset of an absent table. A
// contour point number of 0 or more selects format 2, which carries that number after the
// coordinates.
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

// Each attempt builds its nodes in a fresh Pack, so a failed one leaves nothing behind for the
// retry with fewer entries. The callback adds the child nodes first and returns the index of the
// root; false tells the caller to split.
bool pack(const Root &r, std::string *out)
{
    Pack p;
    int root = r(p);
    return p.write(root, out);
}

// Cuts a map in key order, the smaller half first: 5 entries become 2 and 3. Callers split maps of
// two or more entries, so neither half is empty and the recursion ends. As the keys of the halves
// differ, their subtables cover different glyphs and the lookup's result stays the same.
template <typename M> std::vector<M> halves(const M &m)
{
    std::vector<M> r(2);
    size_t k = 0, n = m.size();
    for (auto &e : m)
        (k++ < n / 2 ? r[0] : r[1]).insert(e);
    return r;
}

void gsub1(const std::map<uint16_t, uint16_t> &m, std::vector<std::string> *out)
{
    std::string s;
    bool ok = pack(
        [&](Pack &p) {
            GS cov;
            bool same = true;
            int delta = 0;
            for (auto &e : m) {
                cov.push_back(e.first);
                // The difference is kept modulo 65536, as format 1 adds it: 10 to 5 is stored as
                // 0xFFFB, and 10 + 0xFFFB wraps to 5. One shared difference lets the whole map go
                // out as a single number.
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
                b.u16((uint32_t)m.size());
                for (auto &e : m)
                    b.u16(e.second);
            }
            return p.add(std::move(b));
        },
        &s);
    // This ending recurs in the splitting writers below: a subtable that fits is kept, a larger
    // map is halved and retried, and a single entry that does not fit raises gOverflow.
    if (ok || m.size() < 2) {
        gOverflow |= !ok;
        out->push_back(s);
        return;
    }
    for (auto &h : halves(m))
        gsub1(h, out);
}

// Serves both multiple and alternate substitution, whose tables have the same layout: a coverage
// and, for each covered glyph, an offset to a counted glyph list. The two differ in the lookup
// type alone.
void gsubSeq(const std::map<uint16_t, GS> &m, std::vector<std::string> *out)
{
    std::string s;
    bool ok = pack(
        [&](Pack &p) {
            GS cov;
            std::vector<int> seqs;
            for (auto &e : m) {
                cov.push_back(e.first);
                B q;
                q.u16((uint32_t)e.second.size());
                for (uint16_t g : e.second)
                    q.u16(g);
                seqs.push_back(p.add(std::move(q)));
            }
            int c = coverage(p, cov);
            B b;
            b.u16(1);
            b.off16(c);
            b.u16((uint32_t)seqs.size());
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

void gsub4(const std::vector<std::pair<GS, uint16_t>> &ligs, std::vector<std::string> *out)
{
    // Ligature sets by first glyph, longer ligatures first (stable).
    std::map<uint16_t, std::vector<std::pair<GS, uint16_t>>> sets;
    for (auto &l : ligs)
        if (!l.first.empty())
            sets[l.first[0]].push_back(l);
    // The first ligature in a set that matches is taken, so "f f i" has to stand before "f f" or
    // it could not be reached. The stable sort keeps the rule order among ligatures of equal
    // length.
    for (auto &s : sets)
        std::stable_sort(s.second.begin(), s.second.end(),
                         [](const std::pair<GS, uint16_t> &a, const std::pair<GS, uint16_t> &b) {
                             return a.first.size() > b.first.size();
                         });
    // A std::function rather than a plain lambda, so that it can call itself on the halves. The
    // split runs between first glyphs; the ligature set of one first glyph stays whole and keeps
    // its order.
    std::function<void(const std::map<uint16_t, std::vector<std::pair<GS, uint16_t>>> &)> go =
        [&](const std::map<uint16_t, std::vector<std::pair<GS, uint16_t>>> &m) {
            std::string s;
            bool ok = pack(
                [&](Pack &p) {
                    GS cov;
                    std::vector<int> ls;
                    for (auto &e : m) {
                        cov.push_back(e.first);
                        std::vector<int> li;
                        for (auto &l : e.second) {
                            B q;
                            q.u16(l.second);
                            // The count includes the first glyph, but the list that follows leaves
                            // it out, because the coverage already gives it. A ligature of three
                            // glyphs writes 3 and then two glyph ids.
                            q.u16((uint32_t)l.first.size());
                            for (size_t k = 1; k < l.first.size(); ++k)
                                q.u16(l.first[k]);
                            li.push_back(p.add(std::move(q)));
                        }
                        B q;
                        q.u16((uint32_t)li.size());
                        for (int x : li)
                            q.off16(x);
                        ls.push_back(p.add(std::move(q)));
                    }
                    int c = coverage(p, cov);
                    B b;
                    b.u16(1);
                    b.off16(c);
                    b.u16((uint32_t)ls.size());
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

// Writes one rule as a subtable of its own, with a coverage for each position. finalIndex must be
// complete before this runs, since a rule may call a lookup that comes later in the model.
int chainFormat3(Pack &p, const ChainRule &r, const std::vector<int> &finalIndex)
{
    B b;
    b.u16(3);
    b.u16((uint32_t)r.back.size());
    // The format lists the backtrack sequence from the glyph next to the input outwards, so this
    // list is written from its end, unlike the input and lookahead lists.
    for (size_t k = r.back.size(); k-- > 0;)
        b.off16(coverage(p, sortedUnique(r.back[k])));
    b.u16((uint32_t)r.in.size());
    for (auto &g : r.in)
        b.off16(coverage(p, sortedUnique(g)));
    b.u16((uint32_t)r.look.size());
    for (auto &g : r.look)
        b.off16(coverage(p, sortedUnique(g)));
    std::vector<std::pair<uint16_t, uint16_t>> recs;
    // Rules refer to lookups by model number, the file by position within its own table. With
    // model lookups GSUB, GPOS, GSUB the GSUB indices are 0, -1, 1, so a call of lookup 2 is
    // written as 1. Calls to lookups of the other table are dropped.
    for (size_t k = 0; k < r.lookups.size(); ++k)
        for (int l : r.lookups[k])
            if (l >= 0 && l < (int)finalIndex.size() && finalIndex[l] >= 0)
                recs.push_back({(uint16_t)k, (uint16_t)finalIndex[l]});
    b.u16((uint32_t)recs.size());
    for (auto &x : recs) {
        b.u16(x.first);
        b.u16(x.second);
    }
    return p.add(std::move(b));
}

int reverseFormat1(Pack &p, const RevRule &r)
{
    // Substitutes in coverage order.
    std::map<uint16_t, uint16_t> m;
    // The map puts the input glyphs in coverage order while keeping each with its replacement. A
    // single replacement serves the whole input; a shorter list repeats its last glyph, so with 3
    // inputs and 2 replacements the third input gets the second one. For a repeated input glyph,
    // the first entry counts.
    for (size_t k = 0; k < r.in.size(); ++k)
        m.emplace(r.in[k], r.repl.size() == 1 ? r.repl[0] : r.repl[std::min(k, r.repl.size() - 1)]);
    GS cov;
    for (auto &e : m)
        cov.push_back(e.first);
    B b;
    b.u16(1);
    b.off16(coverage(p, cov));
    b.u16((uint32_t)r.back.size());
    for (size_t k = r.back.size(); k-- > 0;)
        b.off16(coverage(p, sortedUnique(r.back[k])));
    b.u16((uint32_t)r.look.size());
    for (auto &g : r.look)
        b.off16(coverage(p, sortedUnique(g)));
    b.u16((uint32_t)m.size());
    for (auto &e : m)
        b.u16(e.second);
    return p.add(std::move(b));
}

void gpos1(const std::map<uint16_t, VR> &m, std::vector<std::string> *out)
{
    // One format 1 subtable per distinct value, format 2 for the rest, as
    // one format 2 subtable for all (smallest writer: format 2).
    std::string s;
    bool ok = pack(
        [&](Pack &p) {
            GS cov;
            // Collects the union of the fields in use, because the subtable declares one value
            // format for its records. When the values are all equal, format 1 stores the value
            // once; otherwise format 2 stores one record a glyph in coverage order.
            uint16_t fmt = 0;
            bool same = true;
            for (auto &e : m) {
                cov.push_back(e.first);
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
                b.u16((uint32_t)m.size());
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

void gposPairs(const std::map<std::pair<uint16_t, uint16_t>, std::pair<VR, VR>> &m, std::vector<std::string> *out)
{
    // Regroups the pairs by first glyph. The source map is sorted by first and then second glyph,
    // so the second glyphs of a group arrive ascending, the order that a pair set needs.
    std::map<uint16_t, std::vector<std::pair<uint16_t, std::pair<VR, VR>>>> byFirst;
    for (auto &e : m)
        byFirst[e.first.first].push_back({e.first.second, e.second});
    std::function<void(const std::map<uint16_t, std::vector<std::pair<uint16_t, std::pair<VR, VR>>>> &)> go =
        [&](const std::map<uint16_t, std::vector<std::pair<uint16_t, std::pair<VR, VR>>>> &bf) {
            std::string s;
            bool ok = pack(
                [&](Pack &p) {
                    // The formats are worked out anew for the pairs of this attempt, so a half
                    // without, say, second values gets shorter records than the whole would have.
                    uint16_t f1 = 0, f2 = 0;
                    for (auto &e : bf)
                        for (auto &x : e.second) {
                            f1 |= x.second.first.format();
                            f2 |= x.second.second.format();
                        }
                    // With no field in use on either side the records would carry no value at all;
                    // bit 2 keeps one, v[2] of the first glyph.
                    if (!f1 && !f2)
                        f1 = 4;
                    GS cov;
                    std::vector<int> sets;
                    for (auto &e : bf) {
                        cov.push_back(e.first);
                        B q;
                        q.u16((uint32_t)e.second.size());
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
                    b.u16((uint32_t)sets.size());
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

void gposClassPairs(const std::vector<ClassPair> &cp, std::vector<std::string> *out)
{
    std::string s;
    bool ok = pack(
        [&](Pack &p) {
            std::map<GS, uint16_t> c1, c2;
            std::map<uint16_t, uint16_t> cd1, cd2;
            std::vector<GS> c1order, c2order;
            uint16_t f1 = 0, f2 = 0;
            for (auto &x : cp) {
                // Classes are compared as sorted sets, so two rules that list the same glyphs in
                // another order share one class and one row or column of the matrix.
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
            // The classes are visited one after another, so their glyphs can interleave; coverage
            // needs them in one ascending run.
            cov = sortedUnique(cov);
            // One more than the classes named by the rules, because class 0, the glyphs in none of
            // them, has its own row and column in the matrix.
            const size_t n1 = c1.size() + 1, n2 = c2.size() + 1;
            std::vector<std::pair<VR, VR>> vals(n1 * n2);
            for (auto &x : cp) {
                size_t i = c1[sortedUnique(x.c1)], j = c2[sortedUnique(x.c2)];
                // The matrix is stored row by row, a row for each first class. With n2 = 4, first
                // class 2 and second class 1 land in cell 2 * 4 + 1 = 9. Cells without a rule keep
                // a default record, and a later rule for the same two classes replaces an earlier
                // one.
                vals[i * n2 + j] = {x.v1, x.v2};
            }
            B b;
            b.u16(2);
            b.off16(coverage(p, cov));
            b.u16(f1);
            b.u16(f2);
            b.off16(classDef(p, cd1));
            b.off16(classDef(p, cd2));
            b.u16((uint32_t)n1);
            b.u16((uint32_t)n2);
            for (auto &v : vals) {
                valueRecord(b, v.first, f1);
                valueRecord(b, v.second, f2);
            }
            // The offsets count from the start of this record, and the coverage and class tables
            // lie behind the matrix, so a record beyond 65535 bytes puts them out of reach. -2
            // stands in for a node index to give up this attempt.
            if (b.size() > 0xFFFF)
                return -2;
            return p.add(std::move(b));
        },
        &s);
    if (ok && !s.empty()) {
        out->push_back(s);
        return;
    }
    // Split by first classes.
    std::vector<GS> firsts;
    // The split runs between first classes, in the order of their first appearance. The rules of
    // one first class must stay together: a class subtable that covers the first glyph ends the
    // search, even where its cell holds no adjustment, so a second part would not be consulted.
    for (auto &x : cp) {
        GS a = sortedUnique(x.c1);
        if (std::find(firsts.begin(), firsts.end(), a) == firsts.end())
            firsts.push_back(a);
    }
    if (firsts.size() < 2) {
        gOverflow = true;
        out->push_back(s);
        return;
    }
    // The first half of the classes goes to one call and the rest to the other, 5 classes as 2 and
    // 3. Both calls get at least one class, which ends the recursion.
    std::set<GS> lower(firsts.begin(), firsts.begin() + firsts.size() / 2);
    std::vector<ClassPair> a, b;
    for (auto &x : cp)
        (lower.count(sortedUnique(x.c1)) ? a : b).push_back(x);
    gposClassPairs(a, out);
    gposClassPairs(b, out);
}

void gposCursive(const std::map<uint16_t, std::pair<Anchor, Anchor>> &m, std::vector<std::string> *out)
{
    std::string s;
    bool ok = pack(
        [&](Pack &p) {
            GS cov;
            for (auto &e : m)
                cov.push_back(e.first);
            B b;
            b.u16(1);
            b.off16(coverage(p, cov));
            b.u16((uint32_t)m.size());
            for (auto &e : m) {
                // Two offsets a glyph in coverage order, entry anchor before exit anchor. A glyph
                // may lack either one, as the start or end of a joined chain does.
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

// The records follow the order of the marks map. The callers build the mark coverage from the same
// map, which keeps record and coverage index in step.
int markArray(Pack &p, const std::map<uint16_t, std::pair<uint16_t, Anchor>> &marks)
{
    B b;
    b.u16((uint32_t)marks.size());
    for (auto &e : marks) {
        b.u16(e.second.first);
        b.off16(anchor(p, e.second.second));
    }
    return p.add(std::move(b));
}

// Also used for mark-to-mark lookups, whose tables have the same layout with marks in place of the
// bases. Splitting divides the bases alone: each part repeats the full mark coverage and mark
// array, so marks that are too large by themselves still fail with a single base.
void gposMarkBase(const Sub &sub, const std::map<uint16_t, std::vector<Anchor>> &bases,
                  std::vector<std::string> *out)
{
    std::string s;
    bool ok = pack(
        [&](Pack &p) {
            GS mc, bc;
            for (auto &e : sub.marks)
                mc.push_back(e.first);
            for (auto &e : bases)
                bc.push_back(e.first);
            B ba;
            ba.u16((uint32_t)bases.size());
            // A matrix with one row a base and one column a mark class: 2 bases and 3 classes make
            // 6 offsets. Rows must have equal length, so a class for which the base has no anchor
            // still takes its place, with -1.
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

void gposMarkLig(const Sub &sub, const std::map<uint16_t, std::vector<std::vector<Anchor>>> &ligs,
                 std::vector<std::string> *out)
{
    std::string s;
    bool ok = pack(
        [&](Pack &p) {
            GS mc, lc;
            for (auto &e : sub.marks)
                mc.push_back(e.first);
            // Unlike the base matrix, each ligature gets its own node, because ligatures differ in
            // their number of components. Such a node holds one row of mark class anchors for each
            // component.
            B la;
            la.u16((uint32_t)ligs.size());
            for (auto &e : ligs) {
                lc.push_back(e.first);
                B at;
                at.u16((uint32_t)e.second.size());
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

// Turns a lookup into finished subtable strings, in the order of its subs, which matters because a
// lookup stops at the first subtable that applies. A sub whose data for the lookup type is empty
// adds nothing. Overflow is reported through gOverflow, not through the result.
std::vector<std::string> subtables(const Lookup &l, const std::vector<int> &finalIndex)
{
    std::vector<std::string> out;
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
                // Each chain rule becomes a separate subtable, so the order of the rules decides
                // which of two matching ones wins. There is nothing to halve in a single rule; one
                // that does not fit raises the flag at once.
                for (auto &r : s.chain) {
                    std::string t;
                    gOverflow |= !pack([&](Pack &p) { return chainFormat3(p, r, finalIndex); }, &t);
                    out.push_back(t);
                }
                break;
            case 8:
                for (auto &r : s.reverse) {
                    std::string t;
                    gOverflow |= !pack([&](Pack &p) { return reverseFormat1(p, r); }, &t);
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
                // Single glyph pairs go before class pairs, so that a kerning value for two
                // particular glyphs overrides the value of their classes.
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
                if (!s.bases.empty() && !s.marks.empty())
                    gposMarkBase(s, s.bases, &out);
                break;
            case 5:
                if (!s.ligs.empty() && !s.marks.empty())
                    gposMarkLig(s, s.ligs, &out);
                break;
            case 8:
                for (auto &r : s.chain) {
                    std::string t;
                    gOverflow |= !pack([&](Pack &p) { return chainFormat3(p, r, finalIndex); }, &t);
                    out.push_back(t);
                }
                break;
            }
        }
    }
    return out;
}

uint32_t tag4(uint32_t t) { return t; }

} // namespace

// Reading the flag also clears it, so the answer covers the tables written since the last call.
// The flag is shared by the writers here; ask after a table before writing the next, or their
// results run together.
bool layoutOverflowed()
{
    const bool o = gOverflow;
    gOverflow = false;
    return o;
}

// Builds the table in two parts: Pack lays out the header with the script and feature lists, while
// the lookup list is laid out by hand below so that lookups can be turned into extensions. An
// empty string means that there is nothing to write, or that the front part is too long.
std::string writeLayout(const Model &m, bool gpos)
{
    const int ti = gpos ? 1 : 0;
    const std::map<uint32_t, FeatureRegs> &feats = m.features[ti];
    // The table's lookups in model order and their subtables.
    std::vector<int> finalIndex(m.lookups.size(), -1);
    std::vector<int> mine;
    for (size_t i = 0; i < m.lookups.size(); ++i)
        if (m.lookups[i].gpos == gpos) {
            // finalIndex leads from model number to table index and mine leads back. This loop has
            // to finish before any subtable is built, as chain rules translate their calls through
            // finalIndex.
            finalIndex[i] = (int)mine.size();
            mine.push_back((int)i);
        }
    bool anyParams = false;
    for (auto &f : feats)
        anyParams |= f.second.params.kind != 0;
    // A feature with parameters justifies a table even without lookups, as the parameters hang on
    // its feature record.
    if (mine.empty() && !anyParams)
        return std::string();
    std::vector<std::vector<std::string>> subs(mine.size());
    for (size_t k = 0; k < mine.size(); ++k)
        subs[k] = subtables(m.lookups[mine[k]], finalIndex);

    // Feature records: one per (tag, lookup list, required) in tag order.
    struct FRec {
        uint32_t tag;
        std::vector<int> lookups;
        const FeatParams *params;
    };
    std::vector<FRec> frecs;
    std::map<LangSys, std::pair<int, std::vector<int>>> langsys; // required index, feature indices
    for (auto &f : feats) {
        // Language systems of one feature that use the same lookups share a record. If two of them
        // have {0, 2} and a third {0}, the feature gets two records. The map starts empty for each
        // tag, so records of different features are not merged.
        std::map<std::vector<int>, int> byList;
        for (auto &ls : f.second.lookups) {
            std::vector<int> li;
            for (int l : ls.second)
                if (l >= 0 && l < (int)finalIndex.size() && finalIndex[l] >= 0)
                    li.push_back(finalIndex[l]);
            // Sorted and freed of repeats so that equal sets compare equal as keys of byList. The
            // order loses nothing, since lookups are applied in the order of the lookup list.
            std::sort(li.begin(), li.end());
            li.erase(std::unique(li.begin(), li.end()), li.end());
            // An empty list is dropped unless the feature has parameters or the model asks to keep
            // it for this language system.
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
            // A required feature goes into its own field and not into the ordinary list as well.
            auto rq = f.second.required.find(ls.first);
            if (rq != f.second.required.end() && rq->second)
                e.first = fi;
            else
                e.second.push_back(fi);
        }
    }
    for (auto &e : langsys) {
        std::sort(e.second.second.begin(), e.second.second.end());
        e.second.second.erase(std::unique(e.second.second.begin(), e.second.second.end()), e.second.second.end());
    }

    // Script and feature lists.
    Pack p;
    std::map<uint32_t, std::map<uint32_t, int>> scripts; // script -> language -> langsys node
    for (auto &e : langsys) {
        B b;
        b.u16(0);
        // 0xFFFF is the format's mark for a language system without a required feature.
        b.u16(e.second.first < 0 ? 0xFFFF : (uint32_t)e.second.first);
        b.u16((uint32_t)e.second.second.size());
        for (int fi : e.second.second)
            b.u16((uint32_t)fi);
        scripts[e.first.first][e.first.second] = p.add(std::move(b));
    }
    const uint32_t dflt = 0x64666C74; // 'dflt'
    B sl;
    sl.u16((uint32_t)scripts.size());
    for (auto &s : scripts) {
        B st;
        // The default language system has its own offset in the script table, so it is neither
        // counted nor listed with the tagged ones: dflt and two languages give a count of 2. A
        // script without it passes -1.
        auto d = s.second.find(dflt);
        st.off16(d == s.second.end() ? -1 : d->second);
        st.u16((uint32_t)(s.second.size() - (d == s.second.end() ? 0 : 1)));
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
    fl.u16((uint32_t)frecs.size());
    for (auto &f : frecs) {
        B ft;
        // Stays -1 for a feature without parameters. The three kinds have different layouts,
        // chosen by kind and not by the feature's tag.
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
            q.u16(fp.cv[3]);
            q.u16((uint32_t)fp.cvChars.size());
            for (uint32_t c : fp.cvChars) {
                // The characters are 24-bit numbers, appended as three bytes, high byte first:
                // 0x1F600 becomes 01 F6 00.
                q.n.d.push_back((char)(c >> 16 & 0xFF));
                q.n.d.push_back((char)(c >> 8 & 0xFF));
                q.n.d.push_back((char)(c & 0xFF));
            }
            params = p.add(std::move(q));
        }
        ft.off16(params);
        ft.u16((uint32_t)f.lookups.size());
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
    p.write(head, &front);
    // Padding to 4 bytes comes before the lookup list offset is taken, so the offset includes it
    // and the list starts aligned.
    while (front.size() & 3)
        front.push_back('\0');

    // The lookup list: lookup tables, extension subtables of the extension
    // lookups, then the subtables (those of plain lookups first).
    const size_t n = mine.size();
    // Starts from the lookups that the model wants as extensions. The passes below set further
    // flags but clear none, so a lookup that has become an extension stays one.
    std::vector<char> ext(n, 0);
    for (size_t k = 0; k < n; ++k)
        ext[k] = m.lookups[mine[k]].useExtension;
    std::vector<uint32_t> lookupAt(n), subAt;
    // Each pass computes the layout for the current flags. Turning a lookup into an extension adds
    // 8 bytes a subtable ahead of the data and moves what follows, which may push another lookup
    // out of reach, so the passes repeat until nothing changes.
    for (int pass = 0; pass < 64; ++pass) {
        uint32_t pos = 2 + 2 * (uint32_t)n;
        for (size_t k = 0; k < n; ++k) {
            lookupAt[k] = pos;
            const Lookup &l = m.lookups[mine[k]];
            // A lookup table takes 6 bytes for type, flag and count, 2 for each subtable offset
            // and 2 for a mark filtering set. With 3 subtables and no set that is 12 bytes, or 36
            // as an extension with its three 8-byte records.
            pos += 6 + 2 * (uint32_t)subs[k].size() + (l.markSet >= 0 ? 2 : 0);
            if (ext[k])
                pos += 8 * (uint32_t)subs[k].size();
        }
        bool changed = false;
        // Plain lookups' subtables first, then the extension ones.
        for (int e = 0; e < 2; ++e)
            for (size_t k = 0; k < n; ++k) {
                if ((bool)ext[k] != (bool)e)
                    continue;
                for (const std::string &s : subs[k]) {
                    // Rounding up to an even position mirrors the padding byte added when the
                    // subtables are appended; the two must agree, or the distances checked here
                    // would not be those written.
                    pos = (pos + 1) & ~1u;
                    // Subtable offsets count from the start of their lookup. Plain subtables are
                    // placed first to keep them near; extension ones can lie far behind, as their
                    // offsets have 32 bits.
                    if (!ext[k] && pos - lookupAt[k] > 0xFFFF) {
                        ext[k] = 1;
                        changed = true;
                    }
                    pos += (uint32_t)s.size();
                }
            }
        if (!changed)
            break;
    }
    std::string ll;
    put16(ll, (uint32_t)n);
    for (size_t k = 0; k < n; ++k)
        put16(ll, lookupAt[k]);
    std::vector<std::vector<size_t>> extRecAt(n);
    for (size_t k = 0; k < n; ++k) {
        const Lookup &l = m.lookups[mine[k]];
        uint16_t flag = l.flag;
        // Bit 0x10 announces the mark filtering set that follows the offsets. It must be set
        // exactly when that field is written, since readers use it to find the field.
        if (l.markSet >= 0)
            flag |= 0x10;
        // An extension lookup carries the wrapper's type, 9 in GPOS and 7 in GSUB; the real type
        // moves into its extension records.
        put16(ll, ext[k] ? (gpos ? 9 : 7) : (uint32_t)l.type);
        put16(ll, flag);
        put16(ll, (uint32_t)subs[k].size());
        const size_t offs = ll.size();
        for (size_t s = 0; s < subs[k].size(); ++s)
            put16(ll, 0);
        if (l.markSet >= 0)
            put16(ll, (uint32_t)l.markSet);
        if (ext[k])
            for (size_t s = 0; s < subs[k].size(); ++s) {
                // The lookup's 16-bit offset leads to the small extension record, which lies close
                // by. The record's position is kept, because its 32-bit offset to the data is
                // known only when the subtable is appended.
                set16(ll, offs + 2 * s, (uint32_t)(ll.size() - lookupAt[k]));
                extRecAt[k].push_back(ll.size());
                put16(ll, 1);
                put16(ll, (uint32_t)l.type);
                put32(ll, 0);
            }
    }
    // Visits the subtables in the same order as the layout passes did, so that the offsets stored
    // here are the ones found to fit.
    for (int e = 0; e < 2; ++e)
        for (size_t k = 0; k < n; ++k) {
            if ((bool)ext[k] != (bool)e)
                continue;
            const size_t offs = lookupAt[k] + 6;
            for (size_t s = 0; s < subs[k].size(); ++s) {
                if (ll.size() & 1)
                    ll.push_back('\0');
                // An extension's offset counts from its own record, 4 bytes into it behind format
                // and type; a plain offset counts from the lookup table.
                if (ext[k])
                    set32(ll, extRecAt[k][s] + 4, (uint32_t)(ll.size() - extRecAt[k][s]));
                else
                    set16(ll, offs + 2 * s, (uint32_t)(ll.size() - lookupAt[k]));
                ll.append(subs[k][s]);
            }
        }
    if (front.size() > 0xFFFF) {
        gOverflow = true; // script and feature lists over 64 KB
        return std::string();
    }
    // Byte 8 holds the lookup list offset: 4 bytes of version and two 16-bit offsets come before
    // it. The list follows the front part directly, so its offset is the front's length.
    set16(front, 8, (uint32_t)front.size());
    return front + ll;
}

std::string writeGdef(const Model &m)
{
    const Gdef &g = m.gdef;
    bool any = false;
    for (auto &c : g.classes)
        any |= !c.empty();
    any |= !g.attach.empty() || !g.caretPos.empty() || !g.caretIdx.empty() || !g.markAttach.empty() ||
           !g.markSets.empty() || g.classDefWanted;
    // gdefTable asks for the table even when it would hold nothing but a header.
    if (!any && !m.gdefTable)
        return std::string();
    Pack p;
    int classDefNode = -1, attachNode = -1, caretNode = -1, markAttachNode = -1, markSetsNode = -1;
    {
        std::map<uint16_t, uint16_t> cd;
        // Runs from the highest class down, so that the lowest one wins for a glyph listed twice:
        // a glyph in classes[0] and classes[2] is first given 3 and then overwritten with 1.
        for (int c = 3; c >= 0; --c)
            for (uint16_t x : g.classes[c])
                cd[x] = (uint16_t)(c + 1);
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
            q.u16((uint32_t)v.size());
            for (uint16_t x : v)
                q.u16(x);
            pts.push_back(p.add(std::move(q)));
        }
        b.off16(coverage(p, cov));
        b.u16((uint32_t)pts.size());
        for (int x : pts)
            b.off16(x);
        attachNode = p.add(std::move(b));
    }
    if (!g.caretPos.empty() || !g.caretIdx.empty()) {
        std::map<uint16_t, std::vector<std::pair<int, int>>> carets; // glyph -> (format, value)
        // Positions take precedence: a glyph that got carets from caretPos is skipped in caretIdx,
        // so the two kinds do not mix in one glyph. An empty position list creates no entry and
        // leaves the glyph to caretIdx.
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
            // Carets are written by rising value, whatever the order of the rules. The value is a
            // coordinate in format 1 and a contour point number in format 2.
            std::sort(v.begin(), v.end(), [](const std::pair<int, int> &a, const std::pair<int, int> &b) {
                return a.second < b.second;
            });
            B q;
            q.u16((uint32_t)v.size());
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
        b.u16((uint32_t)ligs.size());
        for (int x : ligs)
            b.off16(x);
        caretNode = p.add(std::move(b));
    }
    if (!g.markAttach.empty()) {
        std::map<uint16_t, uint16_t> cd;
        // emplace keeps the first entry, so a glyph named in several attachment classes stays in
        // the earliest. Numbers start at 1 because 0 means no class.
        for (size_t k = 0; k < g.markAttach.size(); ++k)
            for (uint16_t x : g.markAttach[k])
                cd.emplace(x, (uint16_t)(k + 1));
        markAttachNode = classDef(p, cd);
    }
    if (!g.markSets.empty()) {
        B b;
        b.u16(1);
        b.u16((uint32_t)g.markSets.size());
        // Mark glyph sets use 32-bit offsets, unlike the other parts of this table.
        for (auto &s : g.markSets)
            b.off32(coverage(p, sortedUnique(s)));
        markSetsNode = p.add(std::move(b));
    }
    B h;
    // The version and the header length go together: the mark set offset exists from version 1.2
    // on, so it is written just when there are sets, and fonts without them keep the 1.0 header.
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
    // Index 0 is the horizontal axis and 1 the vertical; an axis without baseline tags stays at
    // -1.
    int axes[2] = {-1, -1};
    for (int a = 0; a < 2; ++a) {
        const BaseAxis &ax = m.base[a];
        if (ax.tags.empty())
            continue;
        std::vector<uint32_t> tags = ax.tags;
        B tl;
        tl.u16((uint32_t)tags.size());
        // The format needs the tags in ascending order, while the model's coordinates follow its
        // own tag order. Sorting indices serves both: tags romn, ideo give the order 1, 0, and the
        // same order then picks the coordinates.
        std::vector<size_t> order(tags.size());
        for (size_t k = 0; k < order.size(); ++k)
            order[k] = k;
        std::sort(order.begin(), order.end(), [&](size_t x, size_t y) { return tags[x] < tags[y]; });
        for (size_t k : order)
            tl.u32(tags[k]);
        std::vector<std::pair<uint32_t, int>> recs;
        for (auto &s : ax.scripts) {
            B bv;
            size_t def = 0;
            // The default baseline is stored as an index into the sorted tags, not the model's. A
            // script whose default is not among the tags gets index 0.
            for (size_t k = 0; k < order.size(); ++k)
                if (tags[order[k]] == s.second.first)
                    def = k;
            bv.u16((uint32_t)def);
            bv.u16((uint32_t)order.size());
            for (size_t k : order) {
                B c;
                c.u16(1);
                // A script that gives fewer coordinates than there are tags gets 0 for the rest,
                // as the count must match the tag list.
                c.u16((uint16_t)(k < s.second.second.size() ? s.second.second[k] : 0));
                bv.off16(p.add(std::move(c)));
            }
            B bs;
            // A script record has the baseline values, no minimum and maximum table and no
            // language systems of its own.
            bs.off16(p.add(std::move(bv)));
            bs.off16(-1);
            bs.u16(0);
            recs.push_back({s.first, p.add(std::move(bs))});
        }
        std::sort(recs.begin(), recs.end(),
                  [](const std::pair<uint32_t, int> &x, const std::pair<uint32_t, int> &y) { return x.first < y.first; });
        B sl;
        sl.u16((uint32_t)recs.size());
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
    // Records are sorted by platform, encoding, language and name id, as the table requires. The
    // sort is stable so that among equal keys the model's order survives, on which the replacement
    // below relies.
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
    put16(out, (uint32_t)uniq.size());
    // The strings start behind the 6-byte header and the 12-byte records: with 3 names at 6 + 36 =
    // 42.
    put16(out, 6 + 12 * (uint32_t)uniq.size());
    for (auto &r : uniq) {
        put16(out, r.platform);
        put16(out, r.encoding);
        put16(out, r.language);
        put16(out, r.id);
        // Reuses bytes that are already stored, even inside a longer string, so a name that is
        // part of an earlier one adds nothing. Offsets count from the start of the string area. An
        // empty name gets length 0 at the current end.
        size_t at = strings.find(r.bytes);
        if (at == std::string::npos || r.bytes.empty()) {
            at = strings.size();
            strings += r.bytes;
        }
        put16(out, (uint32_t)r.bytes.size());
        put16(out, (uint32_t)at);
    }
    return out + strings;
}

} // namespace hot
