// CFF writer: subroutinization of the glyphs' charstrings.
//
// Every charstring is cut into tokens, each operand and each operator one
// (a hint or counter mask with its mask bytes), and the tokens of all
// glyphs are laid end to end, each glyph closed by a mark of its own. A
// subroutine may begin or end between the operands of an operator: the
// argument stack then holds at most the operands the glyph itself stacks
// (at most 47 with the width) and the subroutine number, within the limit
// of 48. A
// suffix array with its longest-common-prefix table gives the repeated
// token sequences: each interval of the table is a candidate, the common
// prefix of its suffixes. Which candidates are worth a subroutine is found
// by pricing: each glyph (and each candidate used, through shorter
// candidates) is encoded by the cheapest cover of its tokens, a candidate
// costing its call plus its body shared over its uses, and the prices are
// revised from the uses a few times. The candidates kept are numbered by
// use (the most used get the one-byte numbers), global when glyphs of
// several font dictionaries use them, else local to the one font
// dictionary (a name-keyed font shares them out between both sets), and the
// glyphs and subroutine bodies are encoded once more with the exact call
// costs, dropping what does not pay until the set holds still. Subroutines
// nest at most kCfwMaxSubrDepth deep; a global subroutine calls only
// global ones.
#include "cfwsubr.h"
#include "cfwnum.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// Bytes of the operand whose first byte is b (b >= 32 or b == 28).
inline uint32_t operandSize(uint8_t b)
{
    return b == 28 ? 3 : b <= 246 ? 1 : b <= 254 ? 2 : 5;
}

// The distinct tokens: their bytes by number. Tokens of up to seven bytes
// (operands and operators) are found by a packed key in an open hash
// table, longer ones (masks) in a map.
class TokenTable {
public:
    TokenTable() : keys_(1 << 12, 0), vals_(1 << 12, 0) {}
    int32_t id(const char *p, uint32_t k)
    {
        if (k > 7) {
            auto it = longIds_.find(std::string_view(p, k));
            if (it != longIds_.end())
                return it->second;
            const int32_t v = add(p, k);
            longIds_.emplace(std::string_view(p, k), v);
            return v;
        }
        uint64_t key = (uint64_t)k << 56;
        for (uint32_t i = 0; i < k; i++)
            key |= (uint64_t)(uint8_t)p[i] << (8 * i);
        size_t mask = keys_.size() - 1;
        size_t h = (size_t)((key * 0x9E3779B97F4A7C15ull) >> 20) & mask;
        while (keys_[h] != 0) {
            if (keys_[h] == key)
                return vals_[h];
            h = (h + 1) & mask;
        }
        const int32_t v = add(p, k);
        keys_[h] = key;
        vals_[h] = v;
        if (++used_ * 2 > keys_.size())
            rehash();
        return v;
    }
    size_t size() const { return len_.size(); }
    const char *bytes(int32_t t) const { return bytes_.data() + off_[t]; }
    uint16_t len(int32_t t) const { return len_[t]; }

private:
    int32_t add(const char *p, uint32_t k)
    {
        off_.push_back((uint32_t)bytes_.size());
        len_.push_back((uint16_t)k);
        bytes_.append(p, k);
        return (int32_t)len_.size() - 1;
    }
    void rehash()
    {
        std::vector<uint64_t> keys(keys_.size() * 2, 0);
        std::vector<int32_t> vals(keys.size(), 0);
        const size_t mask = keys.size() - 1;
        for (size_t i = 0; i < keys_.size(); i++)
            if (keys_[i]) {
                size_t h = (size_t)((keys_[i] * 0x9E3779B97F4A7C15ull) >> 20) & mask;
                while (keys[h])
                    h = (h + 1) & mask;
                keys[h] = keys_[i];
                vals[h] = vals_[i];
            }
        keys_.swap(keys);
        vals_.swap(vals);
    }
    std::vector<uint64_t> keys_;
    std::vector<int32_t> vals_;
    size_t used_ = 0;
    std::unordered_map<std::string_view, int32_t> longIds_;
    std::string bytes_;
    std::vector<uint32_t> off_;
    std::vector<uint16_t> len_;
};

// The token stream of all glyphs.
struct Stream {
    std::vector<int32_t> sym; // token number, or a glyph's end mark (numbers past the tokens)
    std::vector<uint16_t> len; // bytes of each token number and end mark (0)
    std::vector<uint32_t> start; // each glyph's first position; start[G] = size
    TokenTable tokens;
};

// Appends the tokens of one charstring; false when it is not of the form
// the writer makes (see cfwsubr.h).
bool tokenize(const char *cs, uint32_t len, Stream &s)
{
    uint32_t p = 0, from = 0;
    int nargs = 0;
    uint32_t nstems = 0;
    bool ended = false;
    auto token = [&]() {
        s.sym.push_back(s.tokens.id(cs + from, p - from));
        from = p;
    };
    while (p < len) {
        if (ended)
            return false;
        const uint8_t b = (uint8_t)cs[p];
        if (b >= 32 || b == 28) {
            const uint32_t k = operandSize(b);
            if (len - p < k || ++nargs > 48)
                return false;
            p += k;
            token();
            continue;
        }
        int op = b;
        if (b == 12) {
            if (len - p < 2)
                return false;
            op = 1200 + (uint8_t)cs[p + 1];
            p += 2;
        } else {
            p++;
        }
        switch (op) {
        case 1: case 3: case 18: case 23:
            nstems += (uint32_t)nargs / 2;
            break;
        case 19: case 20: {
            nstems += (uint32_t)nargs / 2;
            const uint32_t m = (nstems + 7) / 8;
            if (len - p < m)
                return false;
            p += m;
            break;
        }
        case 10: case 11: case 29:
            return false;
        case 14:
            if (nargs)
                return false;
            ended = true;
            break;
        default:
            break;
        }
        if (p - from > 0xffff)
            return false;
        token();
        nargs = 0;
    }
    return ended && from == len;
}

// Each symbol (sym(i) for i in 0..n) times two, plus one where the suffix
// there is S-type (smaller than the suffix after it), into x: the sorting
// below reads both from one place.
template <class Sym>
void packTypes(Sym sym, int32_t n, uint32_t *x)
{
    x[n - 1] = 2 * (uint32_t)sym(n - 1) + 1;
    for (int32_t i = n - 2; i >= 0; i--) {
        const int32_t a = sym(i), b = sym(i + 1);
        x[i] = 2 * (uint32_t)a + (a < b || (a == b && (x[i + 1] & 1)));
    }
}

// Suffix array by induced sorting (SA-IS): x[0..n) packed as above over
// symbols 0..K-1, the last the one smallest symbol; sa receives the n
// suffixes in order.
void sais(const uint32_t *x, int32_t *sa, int32_t n, int32_t K)
{
    auto lms = [&](int32_t i) { return i > 0 && (x[i] & 1) && !(x[i - 1] & 1); };
    std::vector<int32_t> count(K, 0), bkt(K);
    for (int32_t i = 0; i < n; i++)
        count[x[i] >> 1]++;
    auto buckets = [&](bool end) {
        int32_t sum = 0;
        for (int32_t c = 0; c < K; c++) {
            sum += count[c];
            bkt[c] = end ? sum : sum - count[c];
        }
    };
    // The scans read x at the positions the array holds a little ahead,
    // asking for them early: most of them are not in the cache.
    const int32_t ahead = 32;
    auto induce = [&]() {
        buckets(false);
        for (int32_t i = 0; i < n; i++) {
            if (i + ahead < n && sa[i + ahead] > 0)
                __builtin_prefetch(&x[sa[i + ahead] - 1]);
            if (sa[i] > 0) {
                const uint32_t v = x[sa[i] - 1];
                if (!(v & 1))
                    sa[bkt[v >> 1]++] = sa[i] - 1;
            }
        }
        buckets(true);
        for (int32_t i = n - 1; i >= 0; i--) {
            if (i >= ahead && sa[i - ahead] > 0)
                __builtin_prefetch(&x[sa[i - ahead] - 1]);
            if (sa[i] > 0) {
                const uint32_t v = x[sa[i] - 1];
                if (v & 1)
                    sa[--bkt[v >> 1]] = sa[i] - 1;
            }
        }
    };
    // LMS suffixes at their bucket ends, then their substrings sorted.
    buckets(true);
    std::fill(sa, sa + n, -1);
    for (int32_t i = 1; i < n; i++)
        if (lms(i))
            sa[--bkt[x[i] >> 1]] = i;
    induce();
    int32_t n1 = 0;
    for (int32_t i = 0; i < n; i++)
        if (lms(sa[i]))
            sa[n1++] = sa[i];
    std::fill(sa + n1, sa + n, -1);
    int32_t name = 0, prev = -1;
    for (int32_t i = 0; i < n1; i++) {
        const int32_t pos = sa[i];
        bool diff = false;
        for (int32_t d = 0; d < n; d++) {
            if (prev == -1 || pos + d >= n || prev + d >= n || x[pos + d] != x[prev + d]) {
                diff = true;
                break;
            }
            if (d > 0 && (lms(pos + d) || lms(prev + d)))
                break;
        }
        if (diff) {
            name++;
            prev = pos;
        }
        sa[n1 + pos / 2] = name - 1;
    }
    for (int32_t i = n - 1, j = n - 1; i >= n1; i--)
        if (sa[i] >= 0)
            sa[j--] = sa[i];
    // The reduced string of LMS names, sorted by recursion when names repeat.
    int32_t *s1 = sa + n - n1, *sa1 = sa;
    if (name < n1) {
        std::vector<uint32_t> x1(n1);
        packTypes([&](int32_t i) { return s1[i]; }, n1, x1.data());
        sais(x1.data(), sa1, n1, name);
    } else {
        for (int32_t i = 0; i < n1; i++)
            sa1[s1[i]] = i;
    }
    buckets(true);
    for (int32_t i = 1, j = 0; i < n; i++)
        if (lms(i))
            s1[j++] = i;
    for (int32_t i = 0; i < n1; i++)
        sa1[i] = s1[sa1[i]];
    std::fill(sa + n1, sa + n, -1);
    for (int32_t i = n1 - 1; i >= 0; i--) {
        const int32_t j = sa[i];
        sa[i] = -1;
        sa[--bkt[x[j] >> 1]] = j;
    }
    induce();
}

// Suffix array of s (every suffix distinct: s ends in a unique mark);
// symbols are below alpha. A smallest sentinel is added for SA-IS and its
// suffix, the first, dropped.
std::vector<int32_t> suffixArray(const std::vector<int32_t> &s, int32_t alpha)
{
    const int32_t n = (int32_t)s.size();
    std::vector<uint32_t> x(n + 1);
    std::vector<int32_t> sa(n + 1);
    packTypes([&](int32_t i) { return i < n ? s[i] + 1 : 0; }, n + 1, x.data());
    sais(x.data(), sa.data(), n + 1, alpha + 1);
    std::vector<uint32_t>().swap(x);
    sa.erase(sa.begin());
    return sa;
}

// lcp[i]: common prefix of the suffixes sa[i - 1] and sa[i] (lcp[0] = 0).
// Found in text order (each suffix against the one before it in sa, phi;
// the prefix shrinks by one at most from one position to the next), then
// put in suffix order; the reads that jump are asked for ahead.
std::vector<int32_t> lcpTable(const std::vector<int32_t> &s, const std::vector<int32_t> &sa)
{
    const int32_t n = (int32_t)s.size(), ahead = 32;
    std::vector<int32_t> phi(n), lcp(n, 0);
    if (n == 0)
        return lcp;
    phi[sa[0]] = -1;
    for (int32_t r = 1; r < n; r++) {
        if (r + ahead < n)
            __builtin_prefetch(&phi[sa[r + ahead]], 1);
        phi[sa[r]] = sa[r - 1];
    }
    // phi becomes the common prefix of each suffix with the one before it.
    int32_t h = 0;
    for (int32_t i = 0; i < n; i++) {
        if (i + ahead < n && phi[i + ahead] >= 0)
            __builtin_prefetch(&s[phi[i + ahead]] + h);
        const int32_t j = phi[i];
        if (j < 0) {
            phi[i] = h = 0;
            continue;
        }
        while (i + h < n && j + h < n && s[i + h] == s[j + h])
            h++;
        phi[i] = h;
        if (h > 0)
            h--;
    }
    for (int32_t r = 1; r < n; r++) {
        if (r + ahead < n)
            __builtin_prefetch(&phi[sa[r + ahead]]);
        lcp[r] = phi[sa[r]];
    }
    return lcp;
}

// Bytes of a subroutine number (biased value v).
inline int numberBytes(int32_t v)
{
    return v >= -107 && v <= 107 ? 1 : v >= -1131 && v <= 1131 ? 2 : 3;
}

inline int32_t subrBias(size_t count)
{
    return count < 1240 ? 107 : count < 33900 ? 1131 : 32768;
}

void putNumber(std::string &s, int32_t v)
{
    csInt(s, v);
}

// The subroutine numbers of an INDEX of count items, cheapest first.
std::vector<int32_t> slotOrder(size_t count)
{
    const int32_t bias = subrBias(count);
    std::vector<int32_t> slots(count);
    for (size_t i = 0; i < count; i++)
        slots[i] = (int32_t)i;
    std::stable_sort(slots.begin(), slots.end(), [&](int32_t a, int32_t b) {
        return numberBytes(a - bias) < numberBytes(b - bias);
    });
    return slots;
}

// Bytes of the number of the rank-th cheapest subroutine of an INDEX of count.
int rankNumberBytes(size_t rank, size_t count)
{
    const int64_t bias = subrBias(count), n = (int64_t)count;
    auto span = [&](int64_t r) {
        return std::max<int64_t>(0, std::min(n - 1, bias + r) - std::max<int64_t>(0, bias - r) + 1);
    };
    const int64_t n1 = span(107), n2 = span(1131);
    return (int64_t)rank < n1 ? 1 : (int64_t)rank < n2 ? 2 : 3;
}

// Sorts v by key, the largest first, keeping the order of equal keys (as
// a stable sort would), by counting the keys.
template <class Key>
void sortByKeyDesc(std::vector<uint32_t> &v, Key key)
{
    uint32_t top = 0;
    for (uint32_t x : v)
        top = std::max<uint32_t>(top, key(x));
    std::vector<uint32_t> at((size_t)top + 2, 0);
    for (uint32_t x : v)
        at[top - key(x) + 1]++;
    for (size_t k = 1; k < at.size(); k++)
        at[k] += at[k - 1];
    std::vector<uint32_t> out(v.size());
    for (uint32_t x : v)
        out[at[top - key(x)]++] = x;
    v.swap(out);
}

struct Candidate {
    uint32_t pos; // stream position of one occurrence
    uint32_t L; // tokens
    uint32_t bytes;
    uint32_t freq; // occurrences (overlapping ones counted)
};

class Subroutinizer {
public:
    Subroutinizer(const std::vector<CfwSubrGlyph> &g, int nfd) : glyphs_(g), nfd_(nfd) {}
    bool run(CfwSubrResult &out);

private:
    const std::vector<CfwSubrGlyph> &glyphs_;
    int nfd_;
    Stream s_;
    std::vector<uint32_t> pre_; // byte prefix sums over the stream
    std::vector<int32_t> sa_;
    std::vector<Candidate> cand_;
    // The matches (candidates) at each position, the longest first: the
    // first of position p is mStart_[p]; each one's candidate, and its
    // length with the price the cover now gives it (side by side, the
    // covers reading nothing else of a match but the candidate of the one
    // chosen).
    std::vector<uint32_t> mStart_;
    std::vector<int32_t> mCand_;
    struct MatchCost {
        float price;
        uint32_t L;
    };
    std::vector<MatchCost> mCost_;
    std::vector<uint32_t> byLenDesc_;
    std::vector<int32_t> up_, nodeCand_, leaf_; // the interval tree (findCandidates)
    // Pricing
    std::vector<float> price_, callCost_, bodyCost_;
    std::vector<uint32_t> usage_;
    // Final
    std::vector<int32_t> set_; // -1 not kept, 0 global, 1 + fd local
    // The candidates of set_ >= 0 (none joins later): by number, and by
    // length, the shortest first.
    std::vector<uint32_t> kept_, keptAsc_;
    std::vector<int32_t> number_; // biased subroutine number
    std::vector<int32_t> slot_; // place in its INDEX
    std::vector<uint8_t> depth_;
    std::vector<std::vector<int32_t>> body_; // items of each kept subroutine
    std::vector<int32_t> gItems_; // items of every glyph
    std::vector<uint32_t> gStart_;
    std::vector<uint32_t> setCount_;
    std::vector<int32_t> fdOf_; // -1 unused, fd, -2 several
    // What the last final pass encoded with (empty before the first): the
    // sets and call costs of the candidates it kept.
    std::vector<int32_t> encSet_;
    std::vector<float> encCost_;
    std::vector<uint32_t> encKept_;
    std::vector<uint64_t> changed_; // bit a candidate: its set, cost or side of the nesting limit is new
    // DP scratch
    std::vector<float> best_;
    std::vector<int32_t> choice_;
    std::vector<int32_t> endGroup_; // pricing: the shared covers by end position (-1 none)

    void findCandidates();
    void buildMatches();
    template <class Allowed>
    float step(uint32_t i, uint32_t room, const float *best, Allowed allowed, int32_t &choice);
    template <class Allowed>
    float cover(uint32_t a, uint32_t e, uint32_t excl, Allowed allowed);
    template <class ChoiceAt, class Use>
    void walkChoices(uint32_t a, uint32_t e, ChoiceAt choiceAt, Use use);
    template <class Use>
    void walk(uint32_t a, uint32_t e, Use use);
    void priceRound(bool last);
    void estimateCallCosts();
    bool finalPass(bool last);
    void classify();
    void number();
    void pruneKept();
};

// The intervals of the common-prefix table form a tree (each interval
// inside the next shorter one around it); the candidates matching at a
// position are the candidate intervals on the way from its suffix up to
// the root, the longest first. findCandidates keeps for every interval the
// nearest candidate above it (up_) and for every suffix the deepest
// interval holding it (leaf_).
void Subroutinizer::findCandidates()
{
    std::vector<int32_t> lcp = lcpTable(s_.sym, sa_);
    const uint32_t n = (uint32_t)s_.sym.size();
    struct Open {
        int32_t lcp;
        uint32_t lb;
        int32_t node;
    };
    std::vector<Open> st;
    std::vector<int32_t> popped; // intervals in the order they close (inner ones first)
    up_.assign(1, -1); // the root
    nodeCand_.assign(1, -1);
    leaf_.assign(n, 0);
    st.push_back({0, 0, 0});
    auto report = [&](const Open &o, uint32_t rb) {
        const uint32_t pos = (uint32_t)sa_[o.lb], L = (uint32_t)o.lcp;
        const uint32_t bytes = pre_[pos + L] - pre_[pos], freq = rb - o.lb + 1;
        // Worth a look when shared by its occurrences it would save more
        // than ten bytes (a call of about two and a half bytes, a body with
        // return and offset); the many that would save less are seldom
        // kept and cost time.
        if ((double)freq * ((double)bytes - 2.5) > (double)bytes + 10.0) {
            nodeCand_[o.node] = (int32_t)cand_.size();
            cand_.push_back(Candidate{pos, L, bytes, freq});
        }
        popped.push_back(o.node);
    };
    for (uint32_t i = 1; i <= n; i++) {
        const int32_t l = i < n ? lcp[i] : 0;
        const bool deeper = l > st.back().lcp;
        int32_t leaf = st.back().node; // deepest interval holding suffix i - 1
        uint32_t lb = i - 1;
        int32_t pending = -1; // closed interval inside the one opened below
        while (l < st.back().lcp) {
            Open o = st.back();
            st.pop_back();
            report(o, i - 1);
            lb = o.lb;
            if (l <= st.back().lcp)
                up_[o.node] = st.back().node;
            else
                pending = o.node;
        }
        if (l > st.back().lcp) {
            const int32_t id = (int32_t)up_.size();
            up_.push_back(-1);
            nodeCand_.push_back(-1);
            st.push_back({l, lb, id});
            if (pending >= 0)
                up_[pending] = id;
            if (deeper)
                leaf = id;
        }
        leaf_[i - 1] = leaf;
    }
    std::vector<int32_t>().swap(lcp);
    // Parents to nearest candidates above, outer intervals first.
    for (size_t k = popped.size(); k-- > 0;) {
        const int32_t x = popped[k], p = up_[x];
        up_[x] = p < 0 ? -1 : nodeCand_[p] >= 0 ? p : up_[p];
    }
}

void Subroutinizer::buildMatches()
{
    const uint32_t n = (uint32_t)s_.sym.size();
    const uint32_t kCap = 12; // candidates kept at a position, the longest first
    byLenDesc_.resize(cand_.size());
    for (uint32_t c = 0; c < cand_.size(); c++)
        byLenDesc_[c] = c;
    sortByKeyDesc(byLenDesc_, [&](uint32_t c) { return cand_[c].L; });
    mStart_.assign(n + 1, 0);
    auto first = [&](uint32_t r) {
        const int32_t x = leaf_[r];
        return nodeCand_[x] >= 0 ? x : up_[x];
    };
    for (uint32_t r = 0; r < n; r++) {
        uint32_t k = 0;
        for (int32_t x = first(r); x >= 0 && k < kCap; x = up_[x])
            k++;
        mStart_[sa_[r] + 1] = k;
    }
    for (uint32_t p = 0; p < n; p++)
        mStart_[p + 1] += mStart_[p];
    mCand_.resize(mStart_[n]);
    mCost_.resize(mStart_[n]);
    for (uint32_t r = 0; r < n; r++) {
        uint32_t j = mStart_[sa_[r]], k = 0;
        for (int32_t x = first(r); x >= 0 && k < kCap; x = up_[x], k++, j++) {
            const int32_t c = nodeCand_[x];
            mCand_[j] = c;
            mCost_[j] = MatchCost{0, cand_[c].L};
        }
    }
    std::vector<int32_t>().swap(up_);
    std::vector<int32_t>().swap(nodeCand_);
    std::vector<int32_t>().swap(leaf_);
}

// Cheapest cover of positions a..e: raw tokens at their bytes, candidates
// (allowed, ending inside, at a no candidate of excl or more tokens) at
// the price in mCost_. Leaves the choices in choice_; returns the cost.
template <class Allowed>
float Subroutinizer::cover(uint32_t a, uint32_t e, uint32_t excl, Allowed allowed)
{
    const uint32_t m = e - a;
    if (best_.size() < m + 1) {
        best_.resize(m + 1);
        choice_.resize(m + 1);
    }
    best_[m] = 0;
    for (uint32_t i = e; i-- > a;) {
        const uint32_t room = i == a ? std::min(e - i, excl - 1) : e - i;
        best_[i - a] = step(i, room, &best_[i - a], allowed, choice_[i - a]);
    }
    return best_[0];
}

// The cheapest cover from position i on, best[d] being the cost from i + d
// on: its first token raw, or an allowed match of at most room tokens.
// Leaves the match's candidate (or -1) in choice.
template <class Allowed>
CFW_INLINE float Subroutinizer::step(uint32_t i, uint32_t room, const float *best, Allowed allowed, int32_t &choice)
{
    float bst = (float)s_.len[s_.sym[i]] + best[1];
    int32_t ch = -1;
    const MatchCost *mc = mCost_.data();
    // The matches get shorter: the ones that do not fit come first.
    uint32_t k = mStart_[i];
    const uint32_t kEnd = mStart_[i + 1];
    while (k < kEnd && mc[k].L > room)
        k++;
    for (; k < kEnd; k++) {
        if (!allowed(mCand_[k]))
            continue;
        const float v = mc[k].price + best[mc[k].L];
        if (v < bst) {
            bst = v;
            ch = mCand_[k];
        }
    }
    choice = ch;
    return bst;
}

template <class ChoiceAt, class Use>
void Subroutinizer::walkChoices(uint32_t a, uint32_t e, ChoiceAt choiceAt, Use use)
{
    for (uint32_t i = a; i < e;) {
        const int32_t c = choiceAt(i);
        use(i, c);
        i += c >= 0 ? cand_[c].L : 1;
    }
}

template <class Use>
void Subroutinizer::walk(uint32_t a, uint32_t e, Use use)
{
    walkChoices(a, e, [&](uint32_t i) { return choice_[i - a]; }, use);
}

void Subroutinizer::estimateCallCosts()
{
    std::vector<uint32_t> used;
    for (uint32_t c = 0; c < cand_.size(); c++)
        if (usage_[c] > 0)
            used.push_back(c);
    sortByKeyDesc(used, [&](uint32_t c) { return usage_[c]; });
    // Two INDEXes share them (global and local).
    const size_t per = (used.size() + 1) / 2;
    for (size_t r = 0; r < used.size(); r++)
        callCost_[used[r]] = 1.0f + (float)rankNumberBytes(r / 2, per);
}

void Subroutinizer::priceRound(bool last)
{
    const uint32_t nc = (uint32_t)cand_.size();
    std::fill(usage_.begin(), usage_.end(), 0);
    if (last)
        fdOf_.assign(nc, -1);
    auto all = [](int32_t) { return true; };
    for (size_t k = 0, nm = mCand_.size(); k < nm; k++) {
        if (k + 32 < nm)
            __builtin_prefetch(&price_[mCand_[k + 32]]);
        mCost_[k].price = price_[mCand_[k]];
    }
    auto merge = [&](int32_t c, int32_t fd) {
        int32_t &f = fdOf_[c];
        f = f == -1 ? fd : f == fd ? f : -2;
    };
    for (uint32_t g = 0; g < glyphs_.size(); g++) {
        const uint32_t a = s_.start[g], e = s_.start[g + 1] - 1;
        cover(a, e, UINT32_MAX, all);
        walk(a, e, [&](uint32_t, int32_t c) {
            if (c >= 0) {
                usage_[c]++;
                if (last)
                    merge(c, nfd_ > 1 ? glyphs_[g].fd : 0);
            }
        });
    }
    // Bodies that end at one position share the costs and choices from
    // each position after their first on (at its first position a body may
    // not take the candidate itself): the first one used (the longest) is
    // covered and its costs and choices after its first position are kept,
    // at shared[endGroup_[end]], for the shorter ones, which only choose
    // at their first position.
    struct Shared {
        uint32_t lo, end; // kept for the positions lo + 1 .. end
        size_t at; // the cost from lo + 1 + d on at sBest[at + d], the choice there at sChoice[at + d] (-1 at end)
    };
    std::vector<Shared> shared;
    std::vector<float> sBest;
    std::vector<int32_t> sChoice;
    for (uint32_t c : byLenDesc_) {
        if (!usage_[c])
            continue;
        const Candidate &k = cand_[c];
        const uint32_t a = k.pos, e = a + k.L;
        int32_t &group = endGroup_[e];
        int32_t first;
        if (group < 0) {
            bodyCost_[c] = cover(a, e, k.L, all);
            group = (int32_t)shared.size();
            shared.push_back(Shared{a, e, sBest.size()});
            sBest.insert(sBest.end(), best_.begin() + 1, best_.begin() + (e - a) + 1);
            sChoice.insert(sChoice.end(), choice_.begin() + 1, choice_.begin() + (e - a));
            sChoice.push_back(-1);
            first = choice_[0];
        } else {
            const Shared &in = shared[group];
            bodyCost_[c] = step(a, k.L - 1, sBest.data() + in.at + (a - in.lo - 1), all, first);
        }
        const Shared &sh = shared[group];
        walkChoices(
            a, e, [&](uint32_t i) { return i == a ? first : sChoice[sh.at + (i - sh.lo - 1)]; },
            [&](uint32_t, int32_t d) {
                if (d >= 0) {
                    usage_[d]++;
                    if (last)
                        merge(d, fdOf_[c]);
                }
            });
    }
    for (const Shared &sh : shared)
        endGroup_[sh.end] = -1;
    estimateCallCosts();
    for (uint32_t c = 0; c < nc; c++) {
        const Candidate &k = cand_[c];
        price_[c] = usage_[c] ? callCost_[c] + (bodyCost_[c] + 3.0f) / (float)usage_[c]
                              : callCost_[c] + ((float)k.bytes + 3.0f) / (float)k.freq;
    }
}

// Sets of the candidates kept (set_ >= 0) from fdOf_: a name-keyed font
// (or a CID-keyed one with one font dictionary) deals them out to both sets
// by use; else local when one font dictionary uses them, global when that
// set is full (the least used go there), dropped when both are.
void Subroutinizer::classify()
{
    std::vector<uint32_t> kept = kept_;
    sortByKeyDesc(kept, [&](uint32_t c) { return usage_[c]; });
    setCount_.assign(1 + nfd_, 0);
    for (size_t r = 0; r < kept.size(); r++) {
        const uint32_t c = kept[r];
        int32_t set;
        if (nfd_ == 1)
            set = (r & 1) ? 0 : 1;
        else
            set = fdOf_[c] >= 0 ? 1 + fdOf_[c] : 0;
        if (setCount_[set] >= kCfwMaxSubrs && set != 0 && nfd_ > 1)
            set = 0;
        if (setCount_[set] >= kCfwMaxSubrs) {
            set_[c] = -1;
            continue;
        }
        set_[c] = set;
        setCount_[set]++;
    }
    pruneKept();
}

void Subroutinizer::pruneKept()
{
    auto gone = [&](uint32_t c) { return set_[c] < 0; };
    kept_.erase(std::remove_if(kept_.begin(), kept_.end(), gone), kept_.end());
    keptAsc_.erase(std::remove_if(keptAsc_.begin(), keptAsc_.end(), gone), keptAsc_.end());
}

// Numbers within each set: by use, the most used the cheapest numbers.
void Subroutinizer::number()
{
    std::vector<std::vector<uint32_t>> members(1 + nfd_);
    for (uint32_t c : kept_)
        members[set_[c]].push_back(c);
    for (auto &m : members) {
        sortByKeyDesc(m, [&](uint32_t c) { return usage_[c]; });
        const std::vector<int32_t> slots = slotOrder(m.size());
        const int32_t bias = subrBias(m.size());
        for (size_t r = 0; r < m.size(); r++) {
            slot_[m[r]] = slots[r];
            number_[m[r]] = slots[r] - bias;
            callCost_[m[r]] = 1.0f + (float)numberBytes(slots[r] - bias);
        }
    }
}

// One encoding of everything with the kept set and exact call costs.
// Returns true when the set holds still (nothing to drop) or on the last
// pass. A cover depends only on the candidates matching inside it: whether
// each may be called (kept, its set, for a body its depth below the
// limit) and its call cost. After the first pass a glyph or body none of
// whose candidates changed in these since the pass before is encoded as
// before, and its items are kept.
bool Subroutinizer::finalPass(bool last)
{
    const uint32_t nc = (uint32_t)cand_.size();
    number();
    const bool first = encSet_.empty();
    changed_.assign((nc + 63) / 64, 0);
    if (first) {
        encSet_.assign(nc, -1);
        encCost_.assign(nc, 0);
        encKept_ = kept_;
    }
    // The ones kept now are among the ones the pass before kept.
    for (uint32_t c : encKept_) {
        // A name-keyed font may call either set: only being kept counts.
        const bool setMoved = nfd_ == 1 ? (set_[c] >= 0) != (encSet_[c] >= 0) : set_[c] != encSet_[c];
        if (setMoved || (set_[c] >= 0 && callCost_[c] != encCost_[c]))
            changed_[c >> 6] |= 1ull << (c & 63);
        encSet_[c] = set_[c];
        encCost_[c] = callCost_[c];
    }
    encKept_ = kept_;
    auto isChanged = [&](int32_t d) { return (changed_[(uint32_t)d >> 6] >> (d & 63)) & 1; };
    auto meetsChange = [&](uint32_t a, uint32_t e) {
        if (first)
            return true;
        for (uint32_t j = mStart_[a]; j < mStart_[e]; j++)
            if (isChanged(mCand_[j]))
                return true;
        return false;
    };
    // The call costs of the matches of a..e (none for the ones not kept).
    auto setPrices = [&](uint32_t a, uint32_t e) {
        for (uint32_t j = mStart_[a]; j < mStart_[e]; j++) {
            const int32_t d = mCand_[j];
            mCost_[j].price = set_[d] >= 0 ? callCost_[d] : HUGE_VALF;
        }
    };
    // Bodies, shortest first: callees are shorter and done before.
    for (uint32_t c : keptAsc_) {
        const Candidate &k = cand_[c];
        const int32_t set = set_[c];
        std::vector<int32_t> &items = body_[c];
        if (isChanged(c) || meetsChange(k.pos, k.pos + k.L)) {
            auto allowed = [&](int32_t d) {
                return set_[d] >= 0 && depth_[d] < kCfwMaxSubrDepth &&
                       (nfd_ == 1 || set_[d] == 0 || set_[d] == set);
            };
            setPrices(k.pos, k.pos + k.L);
            cover(k.pos, k.pos + k.L, k.L, allowed);
            items.clear();
            walk(k.pos, k.pos + k.L,
                 [&](uint32_t i, int32_t d) { items.push_back(d >= 0 ? -(d + 1) : (int32_t)i); });
        }
        uint8_t dep = 1;
        for (int32_t it : items)
            if (it < 0)
                dep = std::max<uint8_t>(dep, (uint8_t)(depth_[-it - 1] + 1));
        // The callers of a body that crossed the nesting limit are done
        // again (they come later, being longer).
        if ((dep < kCfwMaxSubrDepth) != (depth_[c] < kCfwMaxSubrDepth))
            changed_[c >> 6] |= 1ull << (c & 63);
        depth_[c] = dep;
    }
    // Glyphs.
    std::vector<int32_t> items;
    items.reserve(gItems_.size());
    std::vector<uint32_t> starts(glyphs_.size() + 1, 0);
    for (uint32_t g = 0; g < glyphs_.size(); g++) {
        const uint32_t a = s_.start[g], e = s_.start[g + 1] - 1;
        const int32_t own = 1 + (nfd_ > 1 ? glyphs_[g].fd : 0);
        if (meetsChange(a, e)) {
            setPrices(a, e);
            if (nfd_ == 1)
                cover(a, e, UINT32_MAX, [](int32_t) { return true; });
            else
                cover(a, e, UINT32_MAX, [&](int32_t d) { return set_[d] == 0 || set_[d] == own; });
            walk(a, e, [&](uint32_t i, int32_t d) { items.push_back(d >= 0 ? -(d + 1) : (int32_t)i); });
        } else {
            items.insert(items.end(), gItems_.begin() + gStart_[g], gItems_.begin() + gStart_[g + 1]);
        }
        starts[g + 1] = (uint32_t)items.size();
    }
    gItems_.swap(items);
    gStart_.swap(starts);
    // Uses, and who uses them.
    std::fill(usage_.begin(), usage_.end(), 0);
    fdOf_.assign(nc, -1);
    auto merge = [&](int32_t c, int32_t fd) {
        int32_t &f = fdOf_[c];
        f = f == -1 ? fd : f == fd ? f : -2;
    };
    for (uint32_t g = 0; g < glyphs_.size(); g++)
        for (uint32_t j = gStart_[g]; j < gStart_[g + 1]; j++)
            if (gItems_[j] < 0) {
                usage_[-gItems_[j] - 1]++;
                merge(-gItems_[j] - 1, nfd_ > 1 ? glyphs_[g].fd : 0);
            }
    for (auto r = keptAsc_.rbegin(); r != keptAsc_.rend(); ++r)
        if (usage_[*r])
            for (int32_t it : body_[*r])
                if (it < 0) {
                    usage_[-it - 1]++;
                    merge(-it - 1, fdOf_[*r]);
                }
    if (last)
        return true;
    bool drop = false;
    for (uint32_t c : keptAsc_) {
        uint32_t bytes = 0;
        for (int32_t it : body_[c])
            bytes += it < 0 ? (uint32_t)callCost_[-it - 1] : s_.len[s_.sym[it]];
        const double cc = callCost_[c];
        if (usage_[c] < 2 || (double)usage_[c] * ((double)bytes - cc) <= (double)bytes + 3.0) {
            set_[c] = -1;
            drop = true;
        }
    }
    pruneKept();
    return !drop;
}

bool Subroutinizer::run(CfwSubrResult &out)
{
    uint64_t total = 0;
    for (const CfwSubrGlyph &g : glyphs_)
        total += g.len + 1;
    if (total > 0x7ffffff0u)
        return false;
    s_.sym.reserve((size_t)total); // a token takes a byte at least
    s_.start.reserve(glyphs_.size() + 1);
    for (const CfwSubrGlyph &g : glyphs_) {
        if ((nfd_ > 1 && g.fd >= nfd_) || !g.cs)
            return false;
        s_.start.push_back((uint32_t)s_.sym.size());
        if (!tokenize(g.cs, g.len, s_))
            return false;
        s_.sym.push_back(-1); // end mark, numbered below
    }
    s_.start.push_back((uint32_t)s_.sym.size());
    const int32_t ntok = (int32_t)s_.tokens.size();
    for (uint32_t g = 0; g < glyphs_.size(); g++)
        s_.sym[s_.start[g + 1] - 1] = ntok + (int32_t)g;
    s_.len.assign((size_t)ntok + glyphs_.size(), 0);
    for (int32_t t = 0; t < ntok; t++)
        s_.len[t] = s_.tokens.len(t);
    const uint32_t n = (uint32_t)s_.sym.size();
    if (n == 0 || n > 0x7ffffff0u)
        return false;
    pre_.assign(n + 1, 0);
    for (uint32_t i = 0; i < n; i++)
        pre_[i + 1] = pre_[i] + s_.len[s_.sym[i]];
    sa_ = suffixArray(s_.sym, ntok + (int32_t)glyphs_.size());
    findCandidates();
    buildMatches();
    std::vector<int32_t>().swap(sa_);
    const uint32_t nc = (uint32_t)cand_.size();
    price_.resize(nc);
    callCost_.assign(nc, 2.5f);
    bodyCost_.assign(nc, 0);
    usage_.assign(nc, 0);
    for (uint32_t c = 0; c < nc; c++)
        price_[c] = 2.5f + ((float)cand_[c].bytes + 3.0f) / (float)cand_[c].freq;
    const int kRounds = 4;
    endGroup_.assign(n + 1, -1);
    for (int r = 0; r < kRounds; r++)
        priceRound(r + 1 == kRounds);
    std::vector<int32_t>().swap(endGroup_);
    // The candidates that pay by the last round's uses.
    set_.assign(nc, -1);
    for (uint32_t c = 0; c < nc; c++)
        if (usage_[c] >= 2 && (double)usage_[c] * ((double)bodyCost_[c] - callCost_[c]) > (double)bodyCost_[c] + 3.0)
            set_[c] = 0;
    for (uint32_t c = 0; c < nc; c++)
        if (set_[c] >= 0)
            kept_.push_back(c);
    for (auto it = byLenDesc_.rbegin(); it != byLenDesc_.rend(); ++it)
        if (set_[*it] >= 0)
            keptAsc_.push_back(*it);
    number_.assign(nc, 0);
    slot_.assign(nc, 0);
    depth_.assign(nc, 0);
    body_.assign(nc, {});
    const int kPasses = 4;
    for (int p = 0; p < kPasses; p++) {
        classify();
        if (finalPass(p + 1 == kPasses))
            break;
    }
    // The set the last pass encoded with (finalPass changes set_ only when
    // it asks for another pass).
    out.glyphs.assign(glyphs_.size(), std::string());
    out.gsubrs.assign(setCount_[0], std::string());
    out.lsubrs.assign(nfd_, std::vector<std::string>());
    for (int f = 0; f < nfd_; f++)
        out.lsubrs[f].assign(setCount_[1 + f], std::string());
    auto emit = [&](std::string &o, int32_t it) {
        if (it >= 0) {
            o.append(s_.tokens.bytes(s_.sym[it]), s_.len[s_.sym[it]]);
        } else {
            const int32_t d = -it - 1;
            putNumber(o, number_[d]);
            o += (char)(set_[d] == 0 ? 29 : 10);
        }
    };
    auto endsGlyph = [&](const std::vector<int32_t> &items) {
        if (items.empty() || items.back() < 0)
            return false;
        const int32_t t = s_.sym[items.back()];
        return s_.len[t] == 1 && *s_.tokens.bytes(t) == 14;
    };
    for (uint32_t c = 0; c < nc; c++) {
        if (set_[c] < 0)
            continue;
        std::string &o = set_[c] == 0 ? out.gsubrs[slot_[c]] : out.lsubrs[set_[c] - 1][slot_[c]];
        for (int32_t it : body_[c])
            emit(o, it);
        if (!endsGlyph(body_[c]))
            o += (char)11;
    }
    for (uint32_t g = 0; g < glyphs_.size(); g++) {
        std::string &o = out.glyphs[g];
        for (uint32_t j = gStart_[g]; j < gStart_[g + 1]; j++)
            emit(o, gItems_[j]);
    }
    return true;
}

} // namespace

bool cfwSubroutinize(const std::vector<CfwSubrGlyph> &glyphs, int nfd, CfwSubrResult &out)
{
    out = CfwSubrResult();
    if (glyphs.empty() || nfd < 1 || nfd > 256)
        return false;
    Subroutinizer s(glyphs, nfd);
    if (!s.run(out)) {
        out = CfwSubrResult();
        return false;
    }
    return true;
}
