// CFF writer: collects glyphs from the glyph callbacks as Type 2
// charstrings and builds a CFF (version 1) table: name-keyed with charset
// and encoding (predefined ones when they match) or CID-keyed with FDSelect
// and FDArray. Stems become hstem/vstem, or hstemhm/vstemhm with hintmask
// when the glyph has several hint sets. Under CFW_SUBRIZE the charstrings
// are subroutinized (cfwsubr.cpp) once every glyph is in.
// Each glyph's charstring is encoded once into a store; cfwEndFont lays the
// table out around them and cfwEndSet writes the whole table straight to the
// destination stream, so the charstrings are copied once more, not per phase.
#include "cfw.h"
#include "cfwnum.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cfwsubr.h"
#include "ttpostlists.h"

namespace {

struct WStem {
    bool vert;
    double e0, e1;
    bool operator<(const WStem &o) const
    {
        if (e0 != o.e0) return e0 < o.e0;
        return e1 < o.e1;
    }
    bool operator==(const WStem &o) const { return vert == o.vert && e0 == o.e0 && e1 == o.e1; }
};

enum EvType { EvMove, EvLine, EvCurve, EvFlex, EvHints, EvCntr };

// A path or hint event: the points of a move, line or curve; the set of a
// hint or counter event; a flex keeps its 13 numbers in the builder's flex
// list (set is their index there).
struct Event {
    EvType type;
    int set;
    float v[6]; // as the callbacks give them; used as doubles (set for points only)
};

struct FlexArgs {
    double v[13]; // six points, then the depth
};

// Names and codes of the name-keyed glyphs, kept flat: a font's 65,535
// names cost no allocation each. A glyph's name and codes are added at its
// begin and kept at its end; the next begin drops those of a glyph that
// never ended.
class WNames {
public:
    // The name (none: an empty one) of the glyph begun.
    void begin(const char *name)
    {
        text_.resize(kept_.text);
        codes_.resize(kept_.codes);
        at_ = kept_;
        if (name)
            text_ += name;
        len_ = (uint32_t)(text_.size() - at_.text);
        text_ += '\0';
    }
    // A code of the glyph begun, unless it has it already.
    void addCode(int c)
    {
        if (std::find(codes_.begin() + at_.codes, codes_.end(), c) == codes_.end())
            codes_.push_back(c);
    }
    // Keeps the glyph begun; its number among the kept ones.
    uint32_t keep()
    {
        list_.push_back(Entry{at_.text, len_, at_.codes, (uint32_t)(codes_.size() - at_.codes)});
        kept_ = Ends{text_.size(), codes_.size()};
        return (uint32_t)list_.size() - 1;
    }
    size_t size() const { return list_.size(); }
    std::string_view name(uint32_t k) const { return std::string_view(text_.data() + list_[k].text, list_[k].len); }
    const int *codes(uint32_t k) const { return codes_.data() + list_[k].codes; }
    uint32_t codeCount(uint32_t k) const { return list_[k].ncodes; }
    void clear()
    {
        std::string().swap(text_);
        std::vector<int>().swap(codes_);
        std::vector<Entry>().swap(list_);
        kept_ = at_ = Ends{};
    }

private:
    struct Ends {
        size_t text = 0, codes = 0;
    };
    struct Entry {
        size_t text;
        uint32_t len;
        size_t codes;
        uint32_t ncodes;
    };
    std::string text_; // the names, each followed by a zero
    std::vector<int> codes_;
    std::vector<Entry> list_;
    Ends kept_, at_;
    uint32_t len_ = 0;
};

// A collected glyph, small so that 65,535 of them stay cheap.
struct WGlyph {
    double width = 0;
    // Charstring without width, kept in the writer's charstring store.
    const char *cs = nullptr;
    uint32_t csLen = 0;
    uint32_t named = UINT32_MAX; // its number in the WNames (name-keyed glyphs)
    uint16_t cidv = 0;
    uint8_t fd = 0;
    bool cid = false;
};

// The collected glyphs (2 MB for 65,535).
using WGlyphs = std::vector<WGlyph, ctlLargeAllocator<WGlyph>>;

// Growable byte buffer whose append of one byte is inline: a charstring is
// written number by number, byte by byte.
class Bytes {
public:
    inline __attribute__((always_inline)) Bytes &operator+=(char c)
    {
        if (p_ == end_)
            grow(1);
        *p_++ = c;
        return *this;
    }
    // Room for k more bytes at the end: the cursor to write them through,
    // handed back to done when written.
    inline __attribute__((always_inline)) char *room(size_t k)
    {
        if ((size_t)(end_ - p_) < k)
            grow(k);
        return p_;
    }
    void done(char *p) { p_ = p; }
    const char *data() const { return buf_.data(); }
    size_t size() const { return (size_t)(p_ - buf_.data()); }
    void clear() { p_ = buf_.data(); }

private:
    // Room for k more bytes; the buffer at least doubles.
    void grow(size_t k)
    {
        size_t n = size();
        buf_.resize(std::max(std::max<size_t>(256, 2 * buf_.size()), n + k));
        p_ = buf_.data() + n;
        end_ = buf_.data() + buf_.size();
    }
    std::vector<char> buf_;
    char *p_ = nullptr, *end_ = nullptr;
};

// A write cursor into room made in a Bytes (Bytes::room): an operator
// with its arguments is written byte by byte without a bound check each,
// and through a local pointer that the byte stores cannot be taken to
// change, as they could a member of the buffer.
struct Cur {
    char *p;
    inline __attribute__((always_inline)) Cur &operator+=(char c)
    {
        *p++ = c;
        return *this;
    }
};

// Room made for one operator with its arguments: at most 48 numbers of 5
// bytes and a two-byte operator, or a hint mask of at most 12 bytes.
static const size_t kOpRoom = 256;

// The glyphs' charstrings, in blocks that never move: a font's charstrings
// (tens of megabytes for a large CJK font) are copied in once and never
// again as the store grows. The blocks double in size up to 8 MB, so that a
// small font takes little memory and a large one lies in huge pages
// (ctlLargeAlloc).
class CharstringStore {
public:
    const char *add(const Bytes &cs) { return add(cs.data(), cs.size()); }
    const char *add(const char *d, size_t k)
    {
        if (blocks_.empty() || blockSize_ - used_ < k) {
            size_t n = std::max(std::min(2 * blockSize_, kLargest), std::max(kSmallest, k));
            char *b = static_cast<char *>(ctlLargeAlloc(&n));
            if (!b)
                throw std::bad_alloc();
            blocks_.emplace_back(b);
            blockSize_ = n;
            used_ = 0;
        }
        char *p = blocks_.back().get() + used_;
        memcpy(p, d, k);
        used_ += k;
        return p;
    }
    void clear()
    {
        blocks_.clear();
        blockSize_ = used_ = 0;
    }
    void swap(CharstringStore &o)
    {
        blocks_.swap(o.blocks_);
        std::swap(blockSize_, o.blockSize_);
        std::swap(used_, o.used_);
    }

private:
    struct Free {
        void operator()(char *p) const { free(p); }
    };
    static constexpr size_t kSmallest = 1 << 16, kLargest = 8 << 20;
    std::vector<std::unique_ptr<char, Free>> blocks_;
    size_t blockSize_ = 0, used_ = 0;
};

// A distinct stem of the glyph: its side and its edges as one sort key
// (first edge, then second, each edgeOrder's number).
struct DStem {
    uint64_t key;
    uint32_t vert;
};

// A distinct stem's sort key and its number among the distinct stems.
struct RankedStem {
    uint64_t key;
    uint32_t at;
};

// Stems in groups (hint sets or counter groups), stored flat as numbers of
// distinct stems: group k holds ids[start[k]] up to the next group's start.
// Stems only ever join the last group.
struct StemGroups {
    std::vector<uint32_t> ids;
    std::vector<uint32_t> start;
    size_t size() const { return start.size(); }
    bool empty() const { return start.empty(); }
    // Stems in group k.
    size_t count(size_t k) const
    {
        return (k + 1 < start.size() ? start[k + 1] : ids.size()) - start[k];
    }
    void clear()
    {
        ids.clear();
        start.clear();
    }
};

// A stem edge as an unsigned number in the order of the edges (stems come
// in as floats, so nothing is lost; -0 and 0 are one edge), and back.
static inline uint32_t edgeOrder(float d)
{
    float f = d + 0.0f;
    uint32_t u;
    memcpy(&u, &f, sizeof u);
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

static inline float edgeOf(uint32_t o)
{
    const uint32_t u = (o & 0x80000000u) ? (o & 0x7fffffffu) : ~o;
    float f;
    memcpy(&f, &u, sizeof f);
    return f;
}

// The glyph's distinct stems, found by a small open-addressing table: hint
// replacement sends the same stems again with every hint set (some thirty
// stems a glyph for a CJK font, a third of them distinct), so each is
// looked up where it arrives and only the distinct ones are sorted.
// The table's slots carry the glyph's generation, so that a new glyph
// starts with no stems without clearing it.
class DistinctStems {
public:
    std::vector<DStem> list;
    void clear()
    {
        list.clear();
        if (++gen_ == 0) {
            std::fill(slotGen_.begin(), slotGen_.end(), 0u);
            gen_ = 1;
        }
    }
    // Number of the stem among the distinct ones, added when new.
    uint32_t id(bool vert, float e0, float e1)
    {
        const uint64_t key = (uint64_t)edgeOrder(e0) << 32 | edgeOrder(e1);
        if (2 * (list.size() + 1) > slotGen_.size())
            grow();
        const size_t mask = slotGen_.size() - 1;
        for (size_t h = hash(key, vert);; h = (h + 1) & mask) {
            if (slotGen_[h] != gen_) {
                slotGen_[h] = gen_;
                slotId_[h] = (uint32_t)list.size();
                list.push_back(DStem{key, vert});
                return slotId_[h];
            }
            const DStem &d = list[slotId_[h]];
            if (d.key == key && d.vert == vert)
                return slotId_[h];
        }
    }

private:
    // The top bits of a multiplicative hash: stem edges are mostly whole
    // numbers, whose low bits are all zero.
    size_t hash(uint64_t key, uint32_t vert) const
    {
        return (size_t)(((key ^ (vert ? 0x9e3779b97f4a7c15ull : 0)) * 0xff51afd7ed558ccdull) >> shift_);
    }
    // Twice the slots, the distinct stems entered again.
    void grow()
    {
        const size_t n = std::max<size_t>(256, 2 * slotGen_.size());
        slotGen_.assign(n, 0u);
        slotId_.assign(n, 0u);
        shift_ = 64;
        for (size_t k = n; k > 1; k >>= 1)
            shift_--;
        gen_ = 1;
        for (uint32_t i = 0; i < list.size(); ++i) {
            size_t h = hash(list[i].key, list[i].vert);
            while (slotGen_[h] == gen_)
                h = (h + 1) & (n - 1);
            slotGen_[h] = gen_;
            slotId_[h] = i;
        }
    }
    std::vector<uint32_t> slotGen_, slotId_;
    uint32_t gen_ = 1;
    int shift_ = 64;
};

// The events of the glyph being collected. An append is a bound check and
// the stores of the event: the growth is out of line, so that the glyph
// callbacks, called for every point, save no registers for it.
class EventList {
public:
    inline __attribute__((always_inline)) Event &add()
    {
        if (n_ == cap_)
            grow();
        return p_[n_++];
    }
    const Event *data() const { return p_; }
    size_t size() const { return n_; }
    void clear() { n_ = 0; }

private:
    // Twice the room (at least 64 events), the events kept.
    __attribute__((noinline, cold)) void grow()
    {
        const size_t cap = std::max<size_t>(64, 2 * cap_);
        std::unique_ptr<Event[]> q(new Event[cap]);
        if (n_)
            memcpy(q.get(), p_, n_ * sizeof(Event));
        buf_ = std::move(q);
        p_ = buf_.get();
        cap_ = cap;
    }
    std::unique_ptr<Event[]> buf_;
    Event *p_ = nullptr;
    size_t n_ = 0, cap_ = 0;
};

// The glyph being collected, and the scratch lists of its encoding. One
// per writer, cleared per glyph so that its storage is reused.
struct Builder {
    EventList ev;
    std::vector<FlexArgs> flex;
    DistinctStems stems; // every distinct stem of the glyph, as it came
    StemGroups sets; // hint sets
    StemGroups cntr; // counter groups
    std::vector<WStem> hs, vs; // distinct stems while encoding, in writing order
    std::vector<RankedStem> rankH, rankV; // horizontal and vertical distinct stems, in writing order
    std::vector<int8_t> bits;      // mask bit of each distinct stem, -1 none
    // The source's declared order of the stems (ABF_ORDER_STEM), as
    // numbers of distinct stems; empty when none came.
    std::vector<uint32_t> declared;
    // Work lists of orderByDeclaration: each stem's place by key and its
    // priority, the edges between them, the in-degrees, the ready stems,
    // the order found and the sorted list.
    std::vector<uint32_t> place, priority, edgeStart, edgeTo, indegree, ready, order;
    std::vector<std::pair<uint32_t, uint32_t>> edges;
    std::vector<RankedStem> sorted;
    Bytes cs; // the charstring being encoded
    void clear()
    {
        ev.clear();
        flex.clear();
        stems.clear();
        sets.clear();
        cntr.clear();
        declared.clear();
    }
};

} // namespace

struct cfwCtx_ {
    ctlMemoryCallbacks mem;
    ctlStreamCallbacks stm;
    int32_t flags = 0;
    int state = 0; // 0 idle, 1 set begun, 2 font begun, 3 font ended
    int32_t encoding = -1; // predefined encoding asked for, -1 none
    WGlyphs glyphs;
    WNames named; // of the name-keyed glyphs
    bool inGlyph = false;
    WGlyph cur;
    Builder b;
    CharstringStore cs; // every glyph's charstring, without width
    // The finished table: head, then every glyph's width number and
    // charstring (from the store), then tail. cfwEndSet writes it out.
    struct {
        std::string head, tail;
        std::string widths; // the width numbers, glyph by glyph
        std::vector<uint8_t> widthLen; // their lengths (0: default width)
        uint64_t size = 0;
    } table;
    int glyphError = 0;
    int32_t failedGlyph = -1; // place of the glyph that failed with cfwErrGlyphNumber
};


const char *cfwErrStr(int err_code)
{
    const char *text = utilStatusText(CFW_STATUS_TABLE, err_code);
    return text ? text : "unknown CFF writer error";
}

cfwCtx cfwNew(ctlMemoryCallbacks *mem, ctlStreamCallbacks *stm, int32_t check)
{
    if (!stm || check != CFW_CHECK_ARGS)
        return nullptr;
    cfwCtx h = new (std::nothrow) cfwCtx_;
    if (!h)
        return nullptr;
    h->mem = mem ? *mem : ctlMemoryCallbacks{nullptr, nullptr};
    h->stm = *stm;
    return h;
}

void cfwFree(cfwCtx h)
{
    delete h;
}

int cfwBegSet(cfwCtx h, int32_t flags)
{
    if (!h)
        return cfwErrBadCall;
    h->flags = flags;
    h->state = 1;
    h->table.head.clear();
    h->table.tail.clear();
    h->table.size = 0;
    return cfwSuccess;
}

int cfwBegFont(cfwCtx h, abfTopDict *)
{
    if (!h || h->state != 1)
        return cfwErrBadCall;
    h->glyphs.clear();
    h->glyphs.reserve(65535); // address space only until glyphs arrive
    h->named.clear();
    h->cs.clear();
    h->inGlyph = false;
    h->glyphError = 0;
    h->failedGlyph = -1;
    h->encoding = -1;
    h->state = 2;
    return cfwSuccess;
}

int cfwSetEncoding(cfwCtx h, int32_t predefined)
{
    if (!h || h->state != 2 || predefined < -1 || predefined > 1)
        return cfwErrBadCall;
    h->encoding = predefined;
    return cfwSuccess;
}

// ---- number encoding (the integer forms in cfwnum.h) ---------------------

// A number that no charstring number holds (not finite, or beyond the 16.16
// range): thrown by csNum, caught where a glyph or the widths are encoded.
struct CsNumberRange {
};

// Charstring number; returns the value the decoder will see. A number
// beyond the 16.16 range (NaN and the infinities too) is refused: clamped,
// it would move the glyph's points without a word.
template <class Out>
static CFW_INLINE double csNum(Out &s, double v)
{
    if (v >= -32768 && v <= 32767 && (double)(int32_t)v == v) {
        csInt(s, (int32_t)v);
        return v;
    }
    const double fx = std::nearbyint(v * 65536.0);
    if (!(fx >= -2147483648.0 && fx <= 2147483647.0))
        throw CsNumberRange();
    int32_t f = (int32_t)fx;
    if ((f & 0xffff) == 0 && (f >> 16) >= -32768 && (f >> 16) <= 32767) {
        csInt(s, f >> 16);
        return (double)(f >> 16);
    }
    s += (char)255;
    s += (char)((uint32_t)f >> 24);
    s += (char)((uint32_t)f >> 16);
    s += (char)((uint32_t)f >> 8);
    s += (char)(uint32_t)f;
    return f / 65536.0;
}

// The one- and two-byte forms of the whole numbers -1131..1131, as a
// table: the first byte, the second, and the length (bits 16 up).
namespace {
struct SmallForms {
    uint32_t e[2 * 1131 + 1];
    constexpr SmallForms() : e()
    {
        for (int32_t v = -1131; v <= 1131; v++) {
            uint32_t x = 0;
            if (v >= -107 && v <= 107) {
                x = (uint32_t)(v + 139) | 1u << 16;
            } else if (v >= 108) {
                const int32_t w = v - 108;
                x = (uint32_t)((w >> 8) + 247) | (uint32_t)(w & 0xff) << 8 | 2u << 16;
            } else {
                const int32_t w = -v - 108;
                x = (uint32_t)((w >> 8) + 251) | (uint32_t)(w & 0xff) << 8 | 2u << 16;
            }
            e[v + 1131] = x;
        }
    }
};
constexpr SmallForms kSmallForms;
} // namespace

// Charstring number through a cursor: the whole numbers of the short forms,
// most of a glyph's numbers, from the table without a branch on their
// size or sign (the room made for the operator takes the second byte even
// of a one-byte form); the others as csNum writes them.
static CFW_INLINE double csNum(Cur &o, double v)
{
    if (v >= -1131 && v <= 1131) {
        const int32_t i = (int32_t)v;
        if ((double)i == v) {
            const uint32_t x = kSmallForms.e[i + 1131];
            o.p[0] = (char)x;
            o.p[1] = (char)(x >> 8);
            o.p += x >> 16;
            return v;
        }
    }
    return csNum<Cur>(o, v);
}

static void dictInt5(std::string &s, int32_t v)
{
    s += (char)29;
    for (int sh = 24; sh >= 0; sh -= 8)
        s += (char)((uint32_t)v >> sh);
}

static void dictInt(std::string &s, int32_t v)
{
    if (smallInt(s, v))
        return;
    if (v >= -32768 && v <= 32767)
        shortInt(s, v);
    else
        dictInt5(s, v);
}

static void dictReal(std::string &s, double v)
{
    if (v == std::floor(v) && v >= -2147483648.0 && v <= 2147483647.0) {
        dictInt(s, (int32_t)v);
        return;
    }
    // Shortest decimal text that reads back as the same double.
    char buf[40];
    for (int p = 1; p <= 17; p++) {
        snprintf(buf, sizeof buf, "%.*g", p, v);
        if (strtod(buf, nullptr) == v)
            break;
    }
    std::vector<int> nib;
    for (const char *c = buf; *c; c++) {
        if (*c >= '0' && *c <= '9') {
            nib.push_back(*c - '0');
        } else if (*c == '.') {
            nib.push_back(10);
        } else if (*c == '-') {
            nib.push_back(14);
        } else if (*c == 'e' || *c == 'E') {
            if (c[1] == '-') {
                nib.push_back(12);
                c++;
            } else {
                nib.push_back(11);
                if (c[1] == '+')
                    c++;
            }
            while (c[1] == '0' && c[2]) // no leading exponent zeros
                c++;
        }
    }
    nib.push_back(15);
    if (nib.size() & 1)
        nib.push_back(15);
    s += (char)30;
    for (size_t i = 0; i < nib.size(); i += 2)
        s += (char)(nib[i] << 4 | nib[i + 1]);
}

template <class Out>
static CFW_INLINE void op(Out &s, int o)
{
    if (o >= 1200) {
        s += (char)12;
        s += (char)(o - 1200);
    } else {
        s += (char)o;
    }
}

// ---- glyph callbacks -----------------------------------------------------

static cfwCtx ctxOf(abfGlyphCallbacks *cb)
{
    return static_cast<cfwCtx>(cb->direct_ctx);
}

static int gBeg(abfGlyphCallbacks *cb, abfGlyphInfo *info)
{
    cfwCtx h = ctxOf(cb);
    if (!h || h->state != 2 || !info) {
        if (h)
            h->glyphError = cfwErrBadCall;
        return ABF_FAIL_RET;
    }
    if (h->glyphs.size() >= 65535) {
        h->glyphError = cfwErrTooManyGlyphs;
        return ABF_FAIL_RET;
    }
    h->cur = WGlyph();
    h->cur.cid = (info->flags & ABF_GLYPH_CID) != 0;
    h->cur.cidv = info->cid;
    h->cur.fd = info->iFD;
    if (!h->cur.cid) {
        try {
            h->named.begin(info->gname.ptr);
            for (const abfEncoding *e = &info->encoding; e; e = e->next)
                if (e->code >= 0 && e->code <= 255)
                    h->named.addCode(e->code);
        } catch (std::bad_alloc &) {
            h->glyphError = cfwErrNoMemory;
            return ABF_FAIL_RET;
        }
    }
    h->b.clear();
    h->inGlyph = true;
    return ABF_CONT_RET;
}

static void gWidth(abfGlyphCallbacks *cb, float w)
{
    cfwCtx h = ctxOf(cb);
    if (h && h->inGlyph)
        h->cur.width = w;
}

// The event is written field by field where it lies in the list: built
// whole on the stack and copied, its parts would be stored in pieces and
// loaded back in one (a store the processor cannot forward).
static CFW_INLINE void addPoints(cfwCtx h, EvType t, float x1, float y1, float x2 = 0,
                                 float y2 = 0, float x3 = 0, float y3 = 0)
{
    Event &e = h->b.ev.add();
    e.type = t;
    e.set = -1;
    e.v[0] = x1;
    e.v[1] = y1;
    e.v[2] = x2;
    e.v[3] = y2;
    e.v[4] = x3;
    e.v[5] = y3;
}

static void gMove(abfGlyphCallbacks *cb, float x, float y)
{
    cfwCtx h = ctxOf(cb);
    if (h && h->inGlyph)
        addPoints(h, EvMove, x, y);
}

static void gLine(abfGlyphCallbacks *cb, float x, float y)
{
    cfwCtx h = ctxOf(cb);
    if (h && h->inGlyph)
        addPoints(h, EvLine, x, y);
}

static void gCurve(abfGlyphCallbacks *cb, float x1, float y1, float x2, float y2, float x3,
                   float y3)
{
    cfwCtx h = ctxOf(cb);
    if (h && h->inGlyph)
        addPoints(h, EvCurve, x1, y1, x2, y2, x3, y3);
}

static void gFlex(abfGlyphCallbacks *cb, float depth, float x1, float y1, float x2, float y2,
                  float x3, float y3, float x4, float y4, float x5, float y5, float x6, float y6)
{
    cfwCtx h = ctxOf(cb);
    if (h && h->inGlyph) {
        Builder &b = h->b;
        b.flex.push_back(FlexArgs{{x1, y1, x2, y2, x3, y3, x4, y4, x5, y5, x6, y6, depth}});
        Event &e = b.ev.add(); // in place, as in addPoints
        e.type = EvFlex;
        e.set = (int)b.flex.size() - 1;
    }
}

static void gStem(abfGlyphCallbacks *cb, int flags, float e0, float e1)
{
    cfwCtx h = ctxOf(cb);
    if (!h || !h->inGlyph)
        return;
    Builder &b = h->b;
    if (flags & ABF_ORDER_STEM) {
        b.declared.push_back(b.stems.id((flags & ABF_VERT_STEM) != 0, e0, e1));
        return;
    }
    bool counter = (flags & (ABF_CNTR_STEM | ABF_STEM3_STEM)) != 0;
    StemGroups &g = counter ? b.cntr : b.sets;
    const bool none = (flags & ABF_EMPTY_HINTS) != 0; // a set of no stems
    if (g.empty() || none || (flags & (counter ? ABF_NEW_GROUP : ABF_NEW_HINTS))) {
        g.start.push_back((uint32_t)g.ids.size());
        Event &e = b.ev.add(); // in place, as in addPoints
        e.type = counter ? EvCntr : EvHints;
        e.set = (int)g.size() - 1;
    }
    if (!none)
        g.ids.push_back(b.stems.id((flags & ABF_VERT_STEM) != 0, e0, e1));
}

// Lines and curves of a glyph as compact charstring operators: the
// decoder's position and the cursor of the operator being written. The
// writers below work on a local copy, which stays in registers.
struct PathWriter {
    Cur o{nullptr};
    double cx = 0, cy = 0;

    CFW_INLINE double num(double v) { return csNum(o, v); }
};

static const int kMaxArgs = 46; // leaves room for a width in front

static void writeLines(PathWriter &pw, Bytes &s, const Event *run, size_t count)
{
    PathWriter w = pw;
    size_t i = 0;
    while (i < count) {
        w.o.p = s.room(kOpRoom);
        double dx = run[i].v[0] - w.cx, dy = run[i].v[1] - w.cy;
        if (dx == 0 || dy == 0) {
            // Alternating horizontal and vertical lines.
            bool horiz = dy == 0;
            int o = horiz ? 6 : 7;
            int n = 0;
            while (i < count && n < kMaxArgs) {
                double ex = run[i].v[0] - w.cx, ey = run[i].v[1] - w.cy;
                if (horiz ? ey != 0 : ex != 0)
                    break;
                if (horiz)
                    w.cx += w.num(ex);
                else
                    w.cy += w.num(ey);
                horiz = !horiz;
                n++;
                i++;
            }
            op(w.o, o);
            s.done(w.o.p);
        } else {
            int n = 0;
            while (i < count && n + 2 <= kMaxArgs) {
                double ex = run[i].v[0] - w.cx, ey = run[i].v[1] - w.cy;
                if (n > 0 && (ex == 0 || ey == 0))
                    break;
                w.cx += w.num(ex);
                w.cy += w.num(ey);
                n += 2;
                i++;
            }
            op(w.o, 5);
            s.done(w.o.p);
        }
    }
    pw.cx = w.cx;
    pw.cy = w.cy;
}

struct Deltas {
    double d[6];
};

static void writeCurves(PathWriter &pw, Bytes &s, const Event *run, size_t count)
{
    PathWriter w = pw;
    // Deltas computed against the exact points; the decoder's position is
    // tracked as numbers are written.
    size_t i = 0;
    auto deltas = [&](size_t k, double px, double py) {
        const float *f = run[k].v;
        const double v[6] = {f[0], f[1], f[2], f[3], f[4], f[5]};
        Deltas r;
        r.d[0] = v[0] - px;
        r.d[1] = v[1] - py;
        r.d[2] = v[2] - v[0];
        r.d[3] = v[3] - v[1];
        r.d[4] = v[4] - v[2];
        r.d[5] = v[5] - v[3];
        return r;
    };
    while (i < count) {
        w.o.p = s.room(kOpRoom);
        Deltas d = deltas(i, w.cx, w.cy);
        // Alternating hv / vh chain: each curve starts along one axis and ends
        // along the other; the last may end freely.
        bool hStart = d.d[1] == 0, vStart = d.d[0] == 0;
        bool hEnd = d.d[5] == 0, vEnd = d.d[4] == 0;
        if ((hStart && vEnd) || (vStart && hEnd) || ((hStart || vStart) && i + 1 == count)) {
            bool horiz = hStart && (vEnd || !vStart);
            int o = horiz ? 31 : 30;
            int n = 0;
            double px = w.cx, py = w.cy;
            // At most kMaxArgs numbers (n stops before), plus a last one.
            double args[kMaxArgs + 2];
            size_t nargs = 0;
            while (i < count && n + 5 <= kMaxArgs) {
                Deltas e = deltas(i, px, py);
                bool okStart = horiz ? e.d[1] == 0 : e.d[0] == 0;
                if (!okStart)
                    break;
                bool okEnd = horiz ? e.d[4] == 0 : e.d[5] == 0;
                args[nargs++] = horiz ? e.d[0] : e.d[1];
                args[nargs++] = e.d[2];
                args[nargs++] = e.d[3];
                args[nargs++] = horiz ? e.d[5] : e.d[4];
                n += 4;
                px = run[i].v[4];
                py = run[i].v[5];
                i++;
                if (!okEnd) {
                    args[nargs++] = horiz ? e.d[4] : e.d[5];
                    break;
                }
                horiz = !horiz;
            }
            // Write with exact tracking of the decoder's position.
            bool hz = o == 31;
            size_t k = 0;
            while (k + 4 <= nargs) {
                bool last = nargs - k == 5;
                double a0 = w.num(args[k]);
                double a1 = w.num(args[k + 1]);
                double a2 = w.num(args[k + 2]);
                double a3 = w.num(args[k + 3]);
                double a4 = last ? w.num(args[k + 4]) : 0;
                if (hz) {
                    w.cx += a0 + a1 + a4;
                    w.cy += a2 + a3;
                } else {
                    w.cy += a0 + a2 + a4;
                    w.cx += a1 + a3;
                }
                hz = !hz;
                k += last ? 5 : 4;
            }
            op(w.o, o);
            s.done(w.o.p);
            continue;
        }
        if (d.d[1] == 0 || d.d[5] == 0 || d.d[0] == 0 || d.d[4] == 0) {
            bool hh = d.d[5] == 0; // hhcurveto: ends horizontal; first may start sloped
            bool vv = !hh && d.d[4] == 0;
            if (hh || vv) {
                int n = 0;
                bool first = true;
                while (i < count && n + 5 <= kMaxArgs) {
                    Deltas e = deltas(i, w.cx, w.cy);
                    if (hh ? (e.d[5] != 0 || (!first && e.d[1] != 0))
                           : (e.d[4] != 0 || (!first && e.d[0] != 0)))
                        break;
                    if (hh) {
                        double a = 0;
                        if (first && e.d[1] != 0) {
                            a = w.num(e.d[1]);
                            n++;
                        }
                        double dx1 = w.num(e.d[0]);
                        double dx2 = w.num(e.d[2]), dy2 = w.num(e.d[3]);
                        double dx3 = w.num(e.d[4]);
                        w.cx += dx1 + dx2 + dx3;
                        w.cy += a + dy2;
                    } else {
                        double a = 0;
                        if (first && e.d[0] != 0) {
                            a = w.num(e.d[0]);
                            n++;
                        }
                        double dy1 = w.num(e.d[1]);
                        double dx2 = w.num(e.d[2]), dy2 = w.num(e.d[3]);
                        double dy3 = w.num(e.d[5]);
                        w.cx += a + dx2;
                        w.cy += dy1 + dy2 + dy3;
                    }
                    n += 4;
                    first = false;
                    i++;
                }
                op(w.o, hh ? 27 : 26);
                s.done(w.o.p);
                continue;
            }
        }
        // General curves.
        int n = 0;
        while (i < count && n + 6 <= kMaxArgs) {
            Deltas e = deltas(i, w.cx, w.cy);
            double a0 = w.num(e.d[0]), a1 = w.num(e.d[1]);
            double a2 = w.num(e.d[2]), a3 = w.num(e.d[3]);
            double a4 = w.num(e.d[4]), a5 = w.num(e.d[5]);
            w.cx += a0 + a2 + a4;
            w.cy += a1 + a3 + a5;
            n += 6;
            i++;
        }
        op(w.o, 8);
        s.done(w.o.p);
    }
    pw.cx = w.cx;
    pw.cy = w.cy;
}

// Hint mask of the stems of one group: ids are the numbers of its distinct
// stems, whose places among the glyph's stems (the sorted horizontal ones,
// then the sorted vertical ones: at most 96, so at most 12 bytes) are in
// b.bits, -1 for none.
static void putMask(Cur &o, const Builder &b, const uint32_t *ids, size_t count)
{
    size_t nb = (b.hs.size() + b.vs.size() + 7) / 8;
    uint8_t m[12] = {0};
    const int8_t *bits = b.bits.data();
    for (size_t i = 0; i < count; ++i) {
        const int8_t k = bits[ids[i]];
        if (k >= 0)
            m[k >> 3] |= (uint8_t)(0x80 >> (k & 7));
    }
    memcpy(o.p, m, nb);
    o.p += nb;
}

// Puts one side's stems (sorted by key) in the order the source declared
// them (the reader's ABF_ORDER_STEM stems): a hinting renderer gives
// overlapping stems precedence by that order, also stems that no hint set
// holds together. The order of every group (hint set or counter group) is
// kept first: the stems of a group come in the order of the declared list
// the group's mask selected from. Among the stems the groups leave free the
// one declared first comes first, and stems not declared follow by key.
// Groups that contradict each other leave the list sorted.
static void orderByDeclaration(Builder &b, std::vector<RankedStem> &r, bool vert)
{
    const std::vector<DStem> &all = b.stems.list;
    const size_t n = r.size();
    if (n < 2)
        return;
    std::vector<uint32_t> &place = b.place, &priority = b.priority;
    place.assign(all.size(), UINT32_MAX);
    for (size_t i = 0; i < n; ++i)
        place[r[i].at] = (uint32_t)i;
    priority.resize(n);
    for (size_t i = 0; i < n; ++i)
        priority[i] = (uint32_t)(b.declared.size() + i);
    for (size_t k = 0; k < b.declared.size(); ++k) {
        const uint32_t at = place[b.declared[k]];
        if (at != UINT32_MAX && priority[at] >= b.declared.size())
            priority[at] = (uint32_t)k;
    }
    // An edge from each stem of a group to the next one of this side.
    std::vector<std::pair<uint32_t, uint32_t>> &edges = b.edges;
    edges.clear();
    for (const StemGroups *g : {&b.sets, &b.cntr})
        for (size_t k = 0; k < g->size(); ++k) {
            const uint32_t *ids = g->ids.data() + g->start[k];
            uint32_t prev = UINT32_MAX;
            for (size_t i = 0, c = g->count(k); i < c; ++i) {
                if ((all[ids[i]].vert != 0) != vert)
                    continue;
                const uint32_t at = place[ids[i]];
                if (prev != UINT32_MAX && prev != at)
                    edges.emplace_back(prev, at);
                prev = at;
            }
        }
    std::vector<uint32_t> &start = b.edgeStart, &to = b.edgeTo, &indegree = b.indegree;
    start.assign(n + 1, 0);
    indegree.assign(n, 0);
    for (const auto &e : edges) {
        start[e.first + 1]++;
        indegree[e.second]++;
    }
    for (size_t i = 0; i < n; ++i)
        start[i + 1] += start[i];
    to.resize(edges.size());
    std::vector<uint32_t> &order = b.order;
    order.assign(start.begin(), start.end() - 1); // the write cursors first
    for (const auto &e : edges)
        to[order[e.first]++] = e.second;
    // Kahn's walk, the stem of the smallest priority first among the ready.
    std::vector<uint32_t> &ready = b.ready;
    ready.clear();
    order.clear();
    const auto later = [&priority](uint32_t x, uint32_t y) { return priority[x] > priority[y]; };
    for (uint32_t i = 0; i < n; ++i)
        if (!indegree[i])
            ready.push_back(i);
    std::make_heap(ready.begin(), ready.end(), later);
    while (!ready.empty()) {
        std::pop_heap(ready.begin(), ready.end(), later);
        const uint32_t i = ready.back();
        ready.pop_back();
        order.push_back(i);
        for (uint32_t e = start[i]; e < start[i + 1]; ++e)
            if (!--indegree[to[e]]) {
                ready.push_back(to[e]);
                std::push_heap(ready.begin(), ready.end(), later);
            }
    }
    if (order.size() != n)
        return; // a cycle: the groups disagree
    b.sorted.assign(r.begin(), r.end());
    for (size_t i = 0; i < n; ++i)
        r[i] = b.sorted[order[i]];
}

// Every distinct stem of the glyph, horizontal ones first, each side sorted
// by position or, where the source's declared order came, in that (at most
// 96 kept), and for each distinct stem its place in that list (-1 when it
// was not kept).
static void rankStems(Builder &b)
{
    // Horizontal and vertical stems are ranked apart, each by one integer
    // key (first edge, then second); the keys of one side are distinct.
    std::vector<RankedStem> &rh = b.rankH, &rv = b.rankV;
    const std::vector<DStem> &all = b.stems.list;
    rh.clear();
    rv.clear();
    for (uint32_t i = 0; i < all.size(); ++i)
        (all[i].vert ? rv : rh).push_back(RankedStem{all[i].key, i});
    auto byKey = [](const RankedStem &x, const RankedStem &y) { return x.key < y.key; };
    std::sort(rh.begin(), rh.end(), byKey);
    std::sort(rv.begin(), rv.end(), byKey);
    // A declared list that is sorted gives the sorted lists (its stems are
    // all of them that the groups hold, in every group's order).
    bool sorted = true;
    for (size_t k = 1; k < b.declared.size() && sorted; ++k) {
        const DStem &p = all[b.declared[k - 1]], &q = all[b.declared[k]];
        sorted = p.vert < q.vert || (p.vert == q.vert && p.key <= q.key);
    }
    if (!sorted) {
        orderByDeclaration(b, rh, false);
        orderByDeclaration(b, rv, true);
    }
    const size_t nh = std::min<size_t>(rh.size(), 96), nv = std::min<size_t>(rv.size(), 96 - nh);
    b.bits.resize(all.size());
    auto side = [&](const std::vector<RankedStem> &r, size_t kept, size_t first, std::vector<WStem> &out) {
        out.clear();
        for (size_t i = 0; i < r.size(); ++i) {
            if (i < kept)
                out.push_back(WStem{all[r[i].at].vert != 0, edgeOf((uint32_t)(r[i].key >> 32)), edgeOf((uint32_t)r[i].key)});
            b.bits[r[i].at] = i < kept ? (int8_t)(first + i) : (int8_t)-1;
        }
    };
    side(rh, nh, 0, b.hs);
    side(rv, nv, nh, b.vs);
}

// Whether hint set k holds every distinct stem of the glyph.
static bool holdsEveryStem(Builder &b, size_t k)
{
    const size_t n = b.stems.list.size(), c = b.sets.count(k);
    if (c < n)
        return false;
    std::vector<uint32_t> &seen = b.place; // reused
    seen.assign(n, 0);
    size_t held = 0;
    const uint32_t *ids = b.sets.ids.data() + b.sets.start[k];
    for (size_t i = 0; i < c; ++i)
        if (!seen[ids[i]]++)
            held++;
    return held == n;
}

// Encodes the collected glyph as a charstring without width, appended to
// the writer's charstring buffer.
static void finishGlyph(cfwCtx h)
{
    Builder &b = h->b;
    Bytes &s = b.cs;
    s.clear();
    rankStems(b);
    const std::vector<WStem> &hs = b.hs, &vs = b.vs;
    bool anyStem = !hs.empty() || !vs.empty();
    // A single hint set that leaves out a declared stem (the source's mask
    // turned it off, or every stem) is kept as a mask too.
    bool masks = b.sets.size() > 1 || !b.cntr.empty() || (b.sets.size() == 1 && !holdsEveryStem(b, 0));
    for (int side = 0; side < 2; side++) {
        const auto &list = side ? vs : hs;
        size_t k = 0;
        while (k < list.size()) {
            double e = 0;
            int n = 0;
            Cur o{s.room(kOpRoom)};
            while (k < list.size() && n + 2 <= 44) {
                e += csNum(o, list[k].e0 - e);
                e += csNum(o, list[k].e1 - e);
                n += 2;
                k++;
            }
            op(o, side ? (masks ? 23 : 3) : (masks ? 18 : 1));
            s.done(o.p);
        }
    }
    PathWriter w;
    size_t i = 0;
    // The events by pointer and count: the charstring's stores could
    // otherwise be taken to change the list, whose size would be read
    // again at every step.
    const Event *const ev = b.ev.data();
    const size_t nev = b.ev.size();
    bool hintSeen = false;
    while (i < nev) {
        const Event &e = ev[i];
        if (masks && !hintSeen && e.type != EvHints && e.type != EvCntr && anyStem) {
            // Counters only: an empty mask keeps the stems from all being
            // active by default.
            Cur o{s.room(kOpRoom)};
            op(o, 19);
            putMask(o, b, nullptr, 0);
            s.done(o.p);
            hintSeen = true;
        }
        switch (e.type) {
        case EvHints:
            hintSeen = true;
            if (masks && anyStem) {
                Cur o{s.room(kOpRoom)};
                op(o, 19);
                putMask(o, b, b.sets.ids.data() + b.sets.start[e.set], b.sets.count(e.set));
                s.done(o.p);
            }
            i++;
            break;
        case EvCntr:
            if (anyStem) {
                Cur o{s.room(kOpRoom)};
                op(o, 20);
                putMask(o, b, b.cntr.ids.data() + b.cntr.start[e.set], b.cntr.count(e.set));
                s.done(o.p);
            }
            i++;
            break;
        case EvMove: {
            w.o.p = s.room(kOpRoom);
            double dx = e.v[0] - w.cx, dy = e.v[1] - w.cy;
            if (dy == 0 && dx != 0) {
                w.cx += w.num(dx);
                op(w.o, 22);
            } else if (dx == 0) {
                w.cy += w.num(dy);
                op(w.o, 4);
            } else {
                w.cx += w.num(dx);
                w.cy += w.num(dy);
                op(w.o, 21);
            }
            s.done(w.o.p);
            i++;
            break;
        }
        case EvFlex: {
            w.o.p = s.room(kOpRoom);
            const double *v = b.flex[e.set].v;
            double px = w.cx, py = w.cy;
            for (int k = 0; k < 12; k += 2) {
                double dx = w.num(v[k] - px), dy = w.num(v[k + 1] - py);
                w.cx += dx;
                w.cy += dy;
                px = v[k];
                py = v[k + 1];
            }
            w.num(v[12]);
            op(w.o, 1235);
            s.done(w.o.p);
            i++;
            break;
        }
        case EvLine:
        case EvCurve: {
            size_t j = i;
            while (j < nev && ev[j].type == e.type)
                j++;
            if (e.type == EvLine)
                writeLines(w, s, &ev[i], j - i);
            else
                writeCurves(w, s, &ev[i], j - i);
            i = j;
            break;
        }
        }
    }
    s += (char)14;
    h->cur.cs = h->cs.add(s);
    h->cur.csLen = (uint32_t)s.size();
}

static void glyphNumberError(cfwCtx h, size_t place)
{
    if (!h->glyphError) {
        h->glyphError = cfwErrGlyphNumber;
        h->failedGlyph = (int32_t)place;
    }
}

static void gEnd(abfGlyphCallbacks *cb)
{
    cfwCtx h = ctxOf(cb);
    if (!h || !h->inGlyph)
        return;
    h->inGlyph = false;
    // A width that is not finite would break the choice of the default
    // and nominal widths.
    if (!std::isfinite(h->cur.width)) {
        glyphNumberError(h, h->glyphs.size());
        return;
    }
    try {
        finishGlyph(h);
        if (!h->cur.cid)
            h->cur.named = h->named.keep();
        h->glyphs.push_back(h->cur);
    } catch (std::bad_alloc &) {
        h->glyphError = cfwErrNoMemory;
    } catch (CsNumberRange &) {
        glyphNumberError(h, h->glyphs.size());
    }
}

static void gGenop(abfGlyphCallbacks *, int, float *, int) {}
static void gSeac(abfGlyphCallbacks *, float, float, int, int) {}

const abfGlyphCallbacks cfwGlyphCallbacks = {nullptr, nullptr, nullptr, gBeg,  gWidth,
                                             gMove,   gLine,   gCurve,  gStem, gFlex,
                                             gGenop,  gSeac,   gEnd};

// ---- font assembly -------------------------------------------------------

namespace {

// The string ids: the standard strings, then each other text by its first
// use. One table holds both, so a text is hashed once. The texts are views:
// of the standard strings, of texts that stay while the font is built
// (sidKept: the glyph names), or of copies the table keeps, so a large
// font's 65,535 glyph names are not each copied.
struct Strings {
    Strings()
    {
        ids_.reserve(2 * TTPOST_NUM_STDSTRS);
        text_.reserve(TTPOST_NUM_STDSTRS);
        for (int i = 0; i < TTPOST_NUM_STDSTRS; i++) {
            ids_.emplace(stdstrs[i], i); // the first of equal texts keeps its id
            text_.push_back(stdstrs[i]);
        }
    }
    // Makes room for n more texts.
    void reserve(size_t n)
    {
        ids_.reserve(text_.size() + n);
        text_.reserve(text_.size() + n);
    }
    int sid(const std::string &t)
    {
        auto it = ids_.find(t);
        if (it != ids_.end())
            return it->second;
        own_.push_back(t);
        return add(own_.back());
    }
    // The id of a text that stays as it is while the table is used.
    int sidKept(std::string_view t)
    {
        auto it = ids_.find(t);
        return it != ids_.end() ? it->second : add(t);
    }
    // The texts after the standard strings, by id.
    size_t count() const { return text_.size() - TTPOST_NUM_STDSTRS; }
    std::vector<std::string_view> list() const
    {
        return std::vector<std::string_view>(text_.begin() + TTPOST_NUM_STDSTRS, text_.end());
    }

private:
    int add(std::string_view t)
    {
        const int id = (int)text_.size();
        ids_.emplace(t, id);
        text_.push_back(t);
        return id;
    }
    std::unordered_map<std::string_view, int> ids_;
    std::vector<std::string_view> text_; // by id
    std::deque<std::string> own_; // the copies
};

// Offset size of an INDEX whose data (plus the leading 1) is total bytes.
int indexOffSize(uint64_t total)
{
    return total <= 0xff ? 1 : total <= 0xffff ? 2 : total <= 0xffffff ? 3 : 4;
}

// Bytes of an INDEX of count items holding data bytes in all.
uint64_t indexSize(size_t count, uint64_t data)
{
    if (count == 0)
        return 2;
    return 3 + (uint64_t)(count + 1) * indexOffSize(data + 1) + data;
}

// Appends the count, offset size and offsets of an INDEX of count items of
// lengths len(0) .. len(count - 1), data bytes in all; the items follow.
template <class Len>
void putIndexHead(std::string &out, size_t count, uint64_t data, Len len)
{
    out += (char)(count >> 8);
    out += (char)count;
    if (count == 0)
        return;
    int os = indexOffSize(data + 1);
    out += (char)os;
    auto put = [&](uint32_t v) {
        for (int sh = (os - 1) * 8; sh >= 0; sh -= 8)
            out += (char)(v >> sh);
    };
    uint32_t off = 1;
    put(off);
    for (size_t i = 0; i < count; i++) {
        off += (uint32_t)len(i);
        put(off);
    }
}

template <class Items>
std::string indexOfItems(const Items &items)
{
    uint64_t data = 0;
    for (const auto &i : items)
        data += i.size();
    std::string out;
    out.reserve((size_t)indexSize(items.size(), data));
    putIndexHead(out, items.size(), data, [&](size_t i) { return items[i].size(); });
    for (const auto &i : items)
        out += i;
    return out;
}

std::string indexOf(const std::vector<std::string> &items)
{
    return indexOfItems(items);
}

bool isDefaultMatrix(const abfFloatArray &m)
{
    static const double d[6] = {0.001, 0, 0, 0.001, 0, 0};
    if (m.cnt != 6)
        return true;
    for (int i = 0; i < 6; i++)
        if (m.array[i] != d[i])
            return false;
    return true;
}

void putString(std::string &d, Strings &st, const abfString &s, int o)
{
    if (!s.ptr)
        return;
    dictInt(d, st.sid(s.ptr));
    op(d, o);
}

void putArray(std::string &d, const abfFloatArray &a, int o, bool delta)
{
    if (a.cnt <= 0)
        return;
    double prev = 0;
    for (int i = 0; i < a.cnt && i < ABF_MAX_FLOAT_ARRAY; i++) {
        dictReal(d, delta ? a.array[i] - prev : a.array[i]);
        prev = a.array[i];
    }
    op(d, o);
}

std::string privateDict(const abfPrivateDict &p, double dflt, double nominal)
{
    std::string d;
    putArray(d, p.BlueValues, 6, true);
    putArray(d, p.OtherBlues, 7, true);
    putArray(d, p.FamilyBlues, 8, true);
    putArray(d, p.FamilyOtherBlues, 9, true);
    if (p.BlueScale != 0.039625) { dictReal(d, p.BlueScale); op(d, 1209); }
    if (p.BlueShift != 7) { dictReal(d, p.BlueShift); op(d, 1210); }
    if (p.BlueFuzz != 1) { dictReal(d, p.BlueFuzz); op(d, 1211); }
    if (p.StdHW != ABF_UNSET_REAL) { dictReal(d, p.StdHW); op(d, 10); }
    if (p.StdVW != ABF_UNSET_REAL) { dictReal(d, p.StdVW); op(d, 11); }
    putArray(d, p.StemSnapH, 1212, true);
    putArray(d, p.StemSnapV, 1213, true);
    if (p.ForceBold != 0 && p.ForceBold != ABF_UNSET_INT) { dictInt(d, 1); op(d, 1214); }
    if (p.LanguageGroup != 0 && p.LanguageGroup != ABF_UNSET_INT) { dictInt(d, p.LanguageGroup); op(d, 1217); }
    if (p.ExpansionFactor != 0.06) { dictReal(d, p.ExpansionFactor); op(d, 1218); }
    if (p.initialRandomSeed != 0) { dictReal(d, p.initialRandomSeed); op(d, 1219); }
    if (dflt != 0) { dictReal(d, dflt); op(d, 20); }
    if (nominal != 0) { dictReal(d, nominal); op(d, 21); }
    return d;
}

// Charset body (format byte included) of a list of SIDs or CIDs for glyphs
// 1..n-1: the smallest of formats 0, 1 and 2.
std::string charsetOf(const std::vector<uint16_t> &ids)
{
    std::string f0(1, (char)0);
    for (size_t i = 1; i < ids.size(); i++) {
        f0 += (char)(ids[i] >> 8);
        f0 += (char)ids[i];
    }
    std::string f1(1, (char)1), f2(1, (char)2);
    bool f1ok = true;
    size_t i = 1;
    while (i < ids.size()) {
        size_t j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1 && j + 1 - i < 0xffff)
            j++;
        uint32_t left = (uint32_t)(j - i);
        f2 += (char)(ids[i] >> 8);
        f2 += (char)ids[i];
        f2 += (char)(left >> 8);
        f2 += (char)left;
        // Format 1 needs ranges of at most 256 glyphs.
        size_t k = i;
        while (k <= j) {
            uint32_t l1 = (uint32_t)std::min<size_t>(j - k, 255);
            f1 += (char)(ids[k] >> 8);
            f1 += (char)ids[k];
            f1 += (char)l1;
            k += l1 + 1;
        }
        i = j + 1;
    }
    (void)f1ok;
    const std::string *best = &f0;
    if (f1.size() < best->size()) best = &f1;
    if (f2.size() < best->size()) best = &f2;
    return *best;
}

} // namespace

// ---- build: the phases of cfwEndFont -----------------------------------------

namespace {

// What the phases share: the glyphs and dictionaries given, and each
// phase's result.
struct FontBuild {
    const WGlyphs &gl;
    const WNames &named;
    const abfTopDict *top;
    uint32_t n;
    bool cid;
    int nfd;
    Strings st;
    std::vector<double> dfl, nom; // default and nominal width per FD
    std::vector<uint16_t> ids; // SID (name-keyed) or CID per glyph
    int predefined = -1; // predefined charset, or -1
    std::string charset, encoding, fdselect;
    bool stdEncoding = false, expertEncoding = false;
    std::string &widths; // width numbers of the glyphs without the default width
    std::vector<uint8_t> &widthLen; // bytes of each glyph's width number
    uint64_t csData = 0; // bytes of every charstring with its width
    std::vector<std::string> privs;
    // Subroutines (CFW_SUBRIZE): global, and local per FD (each INDEX after
    // its private DICT).
    std::vector<std::string> gsubrs;
    std::vector<std::string> lsubrs;
    std::string fontName;
    uint32_t maxCid = 0;
    int32_t failedGlyph = -1; // the glyph whose width number is being made

    FontBuild(const WGlyphs &g, const WNames &nm, const abfTopDict *t,
              std::string &w, std::vector<uint8_t> &wl)
        : gl(g), named(nm), top(t), n((uint32_t)g.size()), cid((t->sup.flags & ABF_CID_FONT) != 0),
          nfd(cid ? t->FDArray.cnt : 1), widths(w), widthLen(wl)
    {
    }
    int fdOf(const WGlyph &g) const { return cid ? g.fd : 0; }
    std::string_view nameOf(const WGlyph &g) const
    {
        return g.named < named.size() ? named.name(g.named) : std::string_view();
    }
    // The codes of a glyph, for a range-for.
    struct Codes {
        const int *b, *e;
        const int *begin() const { return b; }
        const int *end() const { return e; }
    };
    Codes codesOf(const WGlyph &g) const
    {
        if (g.named >= named.size())
            return Codes{nullptr, nullptr};
        const int *c = named.codes(g.named);
        return Codes{c, c + named.codeCount(g.named)};
    }
};

// Offsets of the parts the Top DICT points to.
struct TopOffsets {
    uint32_t charset = 0, encoding = 0, charStrings = 0, priv = 0, fdSelect = 0, fdArray = 0;
};

int checkFont(const FontBuild &b)
{
    if (b.gl.empty())
        return cfwErrNoGlyphs;
    if (b.gl.size() > 65535)
        return cfwErrTooManyGlyphs;
    if (b.nfd < 1 || b.nfd > 256 || !b.top->FDArray.array)
        return cfwErrBadDict;
    for (const WGlyph &g : b.gl)
        if (b.cid && g.fd >= b.nfd)
            return cfwErrBadFD;
    return cfwSuccess;
}

// Width defaults per FD: the most frequent width; the nominal width the
// most frequent of the others.
void widthDefaults(FontBuild &b)
{
    b.dfl.assign(b.nfd, 0);
    b.nom.assign(b.nfd, 0);
    std::vector<std::map<double, int>> counts(b.nfd);
    for (const WGlyph &g : b.gl)
        counts[b.fdOf(g)][g.width]++;
    for (int fd = 0; fd < b.nfd; fd++) {
        double &dfl = b.dfl[fd], &nom = b.nom[fd];
        int best = -1, second = -1;
        for (auto &kv : counts[fd]) {
            if (kv.second > best) {
                second = best;
                nom = dfl;
                best = kv.second;
                dfl = kv.first;
            } else if (kv.second > second) {
                second = kv.second;
                nom = kv.first;
            }
        }
        if (second < 0)
            nom = dfl;
        // Keep the nominal width an integer so deltas stay short.
        nom = std::nearbyint(nom);
    }
}

// Charset: a predefined one when the glyph names match it. Glyph names get
// the first string ids.
void makeCharset(FontBuild &b)
{
    b.ids.assign(b.n, 0);
    if (!b.cid)
        b.st.reserve(b.n);
    for (uint32_t i = 0; i < b.n; i++) {
        const WGlyph &g = b.gl[i];
        const std::string_view name = b.nameOf(g);
        b.ids[i] = b.cid ? g.cidv : (uint16_t)(i == 0 ? 0 : b.st.sidKept(name.empty() ? ".notdef" : name));
        b.maxCid = std::max<uint32_t>(b.maxCid, g.cidv);
    }
    if (!b.cid) {
        const uint16_t *tabs[3] = {ttpost_isocs, ttpost_excs, ttpost_exsubcs};
        uint32_t sizes[3] = {TTPOST_NUM_ISOADOBE, TTPOST_NUM_EXPERT, TTPOST_NUM_EXPERTSUBSET};
        for (int t = 0; t < 3 && b.predefined < 0; t++) {
            if (b.n > sizes[t])
                continue;
            bool same = true;
            for (uint32_t i = 1; i < b.n && same; i++)
                same = b.ids[i] == tabs[t][i];
            if (same)
                b.predefined = t;
        }
    }
    if (b.predefined < 0)
        b.charset = charsetOf(b.ids);
}

// Encoding (name-keyed): the predefined one asked for; else Standard or
// Expert when the codes match one; else a format 0 or 1 table of the first
// codes of glyphs 1..k, k the last glyph up to 255 that owns a code, with
// supplements for further codes and for glyphs beyond k only. A glyph
// without code inside 1..k gets the code of the next glyph of the table
// that has one: readers assign the codes in table order, the later glyph
// winning, so the code still reaches that glyph alone.
void makeEncoding(FontBuild &b, int32_t asked)
{
    if (b.cid)
        return;
    if (asked == 0 || asked == 1) {
        b.stdEncoding = asked == 0;
        b.expertEncoding = asked == 1;
        return;
    }
    const WGlyphs &gl = b.gl;
    uint32_t n = b.n;
    std::map<int, uint32_t> given; // code -> glyph; the later of two glyphs, as readers take it
    for (uint32_t i = 1; i < n; i++)
        for (int c : b.codesOf(gl[i]))
            given[c] = i;
    // The first glyph of each name the two encodings use (other names
    // cannot match a code).
    std::unordered_map<std::string_view, uint32_t> byName;
    for (const char *const *names : {ttpost_stdenc, ttpost_expenc})
        for (int c = 0; c < 256; c++)
            if (names[c])
                byName.emplace(names[c], 0);
    for (uint32_t i = 1; i < n; i++) {
        auto it = byName.find(b.nameOf(gl[i]));
        if (it != byName.end() && !it->second)
            it->second = i;
    }
    auto mapOf = [&](const char *const *names) {
        std::map<int, uint32_t> m;
        for (int c = 0; c < 256; c++)
            if (names[c]) {
                auto it = byName.find(names[c]);
                if (it != byName.end() && it->second)
                    m[c] = it->second;
            }
        return m;
    };
    b.stdEncoding = given == mapOf(ttpost_stdenc);
    b.expertEncoding = !b.stdEncoding && given == mapOf(ttpost_expenc);
    if (b.stdEncoding || b.expertEncoding)
        return;
    // The codes each glyph owns, in the order it gave them.
    std::map<uint32_t, std::vector<int>> owned;
    for (uint32_t i = 1; i < n; i++)
        for (int c : b.codesOf(gl[i])) {
            auto it = given.find(c);
            if (it != given.end() && it->second == i &&
                std::find(owned[i].begin(), owned[i].end(), c) == owned[i].end())
                owned[i].push_back(c);
        }
    uint32_t k = 0;
    for (const auto &kv : owned)
        if (kv.first <= 255)
            k = kv.first;
    std::vector<int> table(k + 1, -1); // code of glyphs 1..k
    for (uint32_t g = k; g >= 1; g--) {
        auto it = owned.find(g);
        table[g] = it != owned.end() ? it->second[0] : table[g + 1];
    }
    std::vector<std::pair<int, uint16_t>> sup;
    for (const auto &kv : owned)
        for (size_t j = kv.first <= k ? 1 : 0; j < kv.second.size(); j++)
            sup.push_back({kv.second[j], b.ids[kv.first]});
    std::sort(sup.begin(), sup.end());
    if (sup.size() > 255)
        sup.resize(255);
    std::string f0, f1;
    f0 += (char)k;
    for (uint32_t g = 1; g <= k; g++)
        f0 += (char)table[g];
    int nr = 0;
    std::string r1;
    for (uint32_t g = 1; g <= k;) {
        uint32_t j = g;
        while (j + 1 <= k && table[j + 1] == table[j] + 1 && j - g < 255)
            j++;
        r1 += (char)table[g];
        r1 += (char)(j - g);
        nr++;
        g = j + 1;
    }
    f1 += (char)nr;
    f1 += r1;
    bool use1 = f1.size() < f0.size() && nr <= 255;
    std::string &encoding = b.encoding;
    encoding += (char)((use1 ? 1 : 0) | (sup.empty() ? 0 : 0x80));
    encoding += use1 ? f1 : f0;
    if (!sup.empty()) {
        encoding += (char)sup.size();
        for (auto &s2 : sup) {
            encoding += (char)s2.first;
            encoding += (char)(s2.second >> 8);
            encoding += (char)s2.second;
        }
    }
}

// FDSelect (CID-keyed): format 0 or 3, whichever is smaller.
void makeFDSelect(FontBuild &b)
{
    if (!b.cid)
        return;
    const WGlyphs &gl = b.gl;
    uint32_t n = b.n;
    std::string f0(1, (char)0);
    for (const WGlyph &g : gl)
        f0 += (char)g.fd;
    std::string f3(1, (char)3), ranges;
    int nr = 0;
    for (uint32_t i = 0; i < n; i++)
        if (i == 0 || gl[i].fd != gl[i - 1].fd) {
            ranges += (char)(i >> 8);
            ranges += (char)i;
            ranges += (char)gl[i].fd;
            nr++;
        }
    f3 += (char)(nr >> 8);
    f3 += (char)nr;
    f3 += ranges;
    f3 += (char)(n >> 8);
    f3 += (char)n;
    b.fdselect = f3.size() < f0.size() ? f3 : f0;
}

// Width numbers in front of the charstrings: none for the FD's default
// width, else the difference from its nominal width.
void makeWidths(FontBuild &b)
{
    b.widths.clear();
    b.widthLen.assign(b.n, 0);
    b.csData = 0;
    for (uint32_t i = 0; i < b.n; i++) {
        const WGlyph &g = b.gl[i];
        int fd = b.fdOf(g);
        size_t before = b.widths.size();
        b.failedGlyph = (int32_t)i;
        if (g.width != b.dfl[fd])
            csNum(b.widths, g.width - b.nom[fd]);
        b.widthLen[i] = (uint8_t)(b.widths.size() - before);
        b.csData += b.widthLen[i] + g.csLen;
    }
}

std::string topDict(FontBuild &b, const TopOffsets &o)
{
    const abfTopDict *top = b.top;
    const abfFontDict &fd0 = top->FDArray.array[0];
    Strings &st = b.st;
    bool cid = b.cid;
    std::string d;
    if (cid) {
        dictInt(d, st.sid(top->Registry.ptr ? top->Registry.ptr : "Adobe"));
        dictInt(d, st.sid(top->Ordering.ptr ? top->Ordering.ptr : "Identity"));
        dictInt(d, top->Supplement == ABF_UNSET_INT ? 0 : top->Supplement);
        op(d, 1230);
    }
    putString(d, st, top->version, 0);
    putString(d, st, top->Notice, 1);
    putString(d, st, top->Copyright, 1200);
    putString(d, st, top->FullName, 2);
    putString(d, st, top->FamilyName, 3);
    putString(d, st, top->Weight, 4);
    if (top->isFixedPitch != 0 && top->isFixedPitch != ABF_UNSET_INT) { dictInt(d, top->isFixedPitch); op(d, 1201); }
    if (top->ItalicAngle != 0) { dictReal(d, top->ItalicAngle); op(d, 1202); }
    if (top->UnderlinePosition != -100) { dictReal(d, top->UnderlinePosition); op(d, 1203); }
    if (top->UnderlineThickness != 50) { dictReal(d, top->UnderlineThickness); op(d, 1204); }
    if (!cid && fd0.PaintType != 0) { dictInt(d, fd0.PaintType); op(d, 1205); }
    if (!cid && !isDefaultMatrix(fd0.FontMatrix)) {
        for (int i = 0; i < 6; i++)
            dictReal(d, fd0.FontMatrix.array[i]);
        op(d, 1207);
    }
    if (top->UniqueID != ABF_UNSET_INT) { dictInt(d, top->UniqueID); op(d, 13); }
    dictReal(d, top->FontBBox.left);
    dictReal(d, top->FontBBox.bottom);
    dictReal(d, top->FontBBox.right);
    dictReal(d, top->FontBBox.top);
    op(d, 5);
    if (top->StrokeWidth != 0) { dictReal(d, top->StrokeWidth); op(d, 1208); }
    if (top->XUID.cnt > 0) {
        for (int i = 0; i < top->XUID.cnt && i < ABF_MAX_LONG_ARRAY; i++)
            dictInt(d, top->XUID.array[i]);
        op(d, 14);
    }
    std::string ps = top->PostScript.ptr ? top->PostScript.ptr : "";
    if (top->FSType != ABF_UNSET_INT) {
        if (!ps.empty())
            ps += " ";
        ps += "/FSType " + std::to_string(top->FSType) + " def";
    }
    if (!ps.empty()) {
        dictInt(d, st.sid(ps));
        op(d, 1221);
    }
    putString(d, st, top->BaseFontName, 1222);
    putArray(d, top->BaseFontBlend, 1223, true);
    if (cid) {
        if (top->CIDFontVersion != 0) { dictReal(d, top->CIDFontVersion); op(d, 1231); }
        if (top->CIDFontRevision != 0) { dictInt(d, top->CIDFontRevision); op(d, 1232); }
        if (top->CIDFontType != 0) { dictInt(d, top->CIDFontType); op(d, 1233); }
        int32_t cc = top->CIDCount;
        if (cc == ABF_UNSET_INT || (uint32_t)cc <= b.maxCid)
            cc = (int32_t)b.maxCid + 1;
        if (cc != 8720) { dictInt(d, cc); op(d, 1234); }
        if (top->UIDBase != ABF_UNSET_INT) { dictInt(d, top->UIDBase); op(d, 1235); }
    }
    if (b.predefined != 0) {
        dictInt5(d, b.predefined > 0 ? b.predefined : (int32_t)o.charset);
        op(d, 15);
    }
    if (!cid && b.expertEncoding) {
        dictInt(d, 1);
        op(d, 16);
    } else if (!cid && !b.stdEncoding) {
        dictInt5(d, (int32_t)o.encoding);
        op(d, 16);
    }
    dictInt5(d, (int32_t)o.charStrings);
    op(d, 17);
    if (cid) {
        dictInt5(d, (int32_t)o.fdArray);
        op(d, 1236);
        dictInt5(d, (int32_t)o.fdSelect);
        op(d, 1237);
    } else {
        dictInt5(d, (int32_t)b.privs[0].size());
        dictInt5(d, (int32_t)o.priv);
        op(d, 18);
    }
    return d;
}

// The FDArray INDEX (CID-keyed) with the private DICTs at privOff.
std::string fdArray(FontBuild &b, const std::vector<uint32_t> &privOff)
{
    std::vector<std::string> v;
    for (int fd = 0; fd < b.nfd; fd++) {
        const abfFontDict &f = b.top->FDArray.array[fd];
        std::string d;
        if (f.FontName.ptr) {
            dictInt(d, b.st.sid(f.FontName.ptr));
            op(d, 1238);
        }
        if (f.PaintType != 0) { dictInt(d, f.PaintType); op(d, 1205); }
        if (!isDefaultMatrix(f.FontMatrix)) {
            for (int i = 0; i < 6; i++)
                dictReal(d, f.FontMatrix.array[i]);
            op(d, 1207);
        }
        dictInt5(d, (int32_t)b.privs[fd].size());
        dictInt5(d, (int32_t)privOff[fd]);
        op(d, 18);
        v.push_back(d);
    }
    return indexOf(v);
}

// Lays the table out into head (up to the charstring data) and tail (after
// it): the Top DICT and FDArray use fixed-size offsets, so a first pass with
// zero offsets fixes every size and every string; the second pass writes the
// offsets. Returns the table's size, 0 when it does not fit.
uint64_t assemble(FontBuild &b, std::string &o, std::string &tail)
{
    const int nfd = b.nfd;
    std::string t0 = topDict(b, TopOffsets());
    std::vector<uint32_t> zeros(nfd, 0);
    std::string fdarr0 = b.cid ? fdArray(b, zeros) : std::string();
    const std::string header("\x01\x00\x04\x04", 4);
    std::string names = indexOf({b.fontName});
    std::string topIndex = indexOf({t0});
    std::string strings = indexOfItems(b.st.list());
    size_t nStrings = b.st.count();
    std::string gsubrs = indexOf(b.gsubrs);
    uint64_t pos = header.size() + names.size() + topIndex.size() + strings.size() + gsubrs.size();
    TopOffsets off;
    uint64_t oCharset = pos;
    pos += b.charset.size();
    uint64_t oEnc = pos;
    pos += b.encoding.size();
    uint64_t oFDSel = pos;
    pos += b.fdselect.size();
    uint64_t oCS = pos;
    pos += indexSize(b.n, b.csData);
    uint64_t oFDArr = pos;
    pos += fdarr0.size();
    std::vector<uint32_t> privOff(nfd);
    for (int fd = 0; fd < nfd; fd++) {
        privOff[fd] = (uint32_t)pos;
        pos += b.privs[fd].size() + b.lsubrs[fd].size();
    }
    if (pos > 0x7fffffff)
        return 0;
    off.charset = (uint32_t)oCharset;
    off.encoding = (uint32_t)oEnc;
    off.charStrings = (uint32_t)oCS;
    off.priv = privOff[0];
    off.fdSelect = (uint32_t)oFDSel;
    off.fdArray = (uint32_t)oFDArr;
    std::string t1 = topDict(b, off);
    std::string fdarr = b.cid ? fdArray(b, privOff) : std::string();
    if (t1.size() != t0.size() || fdarr.size() != fdarr0.size() || b.st.count() != nStrings)
        return 0;
    o.clear();
    o += header;
    o += names;
    o += indexOf({t1});
    o += strings;
    o += gsubrs;
    o += b.charset;
    o += b.encoding;
    o += b.fdselect;
    // CharStrings: each glyph's width number, then its charstring; the
    // data follows head.
    putIndexHead(o, b.n, b.csData,
                 [&](size_t i) { return b.widthLen[i] + b.gl[i].csLen; });
    tail.clear();
    tail += fdarr;
    for (int fd = 0; fd < nfd; fd++) {
        tail += b.privs[fd];
        tail += b.lsubrs[fd];
    }
    return pos;
}

} // namespace

// Replaces the glyphs' charstrings by subroutinized ones and fills the
// subroutine INDEXes; leaves everything as it was when the charstrings are
// not the writer's own form.
static void subroutinize(cfwCtx h, FontBuild &b)
{
    std::vector<CfwSubrGlyph> in(b.n);
    for (uint32_t i = 0; i < b.n; i++)
        in[i] = CfwSubrGlyph{h->glyphs[i].cs, h->glyphs[i].csLen, (uint8_t)b.fdOf(h->glyphs[i])};
    CfwSubrResult r;
    if (!cfwSubroutinize(in, b.nfd, r))
        return;
    std::vector<CfwSubrGlyph>().swap(in);
    CharstringStore store;
    for (uint32_t i = 0; i < b.n; i++) {
        const std::string &cs = r.glyphs[i];
        h->glyphs[i].cs = store.add(cs.data(), cs.size());
        h->glyphs[i].csLen = (uint32_t)cs.size();
        std::string().swap(r.glyphs[i]);
    }
    h->cs.swap(store);
    b.gsubrs = std::move(r.gsubrs);
    for (int fd = 0; fd < b.nfd && fd < (int)r.lsubrs.size(); fd++)
        if (!r.lsubrs[fd].empty())
            b.lsubrs[fd] = indexOf(r.lsubrs[fd]);
}

static int build(cfwCtx h, abfTopDict *top)
{
    FontBuild b(h->glyphs, h->named, top, h->table.widths, h->table.widthLen);
    if (int e = checkFont(b))
        return e;
    widthDefaults(b);
    makeCharset(b);
    makeEncoding(b, h->encoding);
    makeFDSelect(b);
    b.lsubrs.assign(b.nfd, std::string());
    if (h->flags & CFW_SUBRIZE)
        subroutinize(h, b);
    try {
        makeWidths(b);
    } catch (CsNumberRange &) {
        h->failedGlyph = b.failedGlyph;
        return cfwErrGlyphNumber;
    }
    for (int fd = 0; fd < b.nfd; fd++) {
        b.privs.push_back(privateDict(top->FDArray.array[fd].Private, b.dfl[fd], b.nom[fd]));
        if (!b.lsubrs[fd].empty()) {
            // Subrs: the offset from the DICT's start, the DICT's own size.
            std::string &d = b.privs.back();
            size_t v = d.size() + 2;
            for (;;) {
                std::string t;
                dictInt(t, (int32_t)v);
                const size_t w = d.size() + t.size() + 1;
                if (w == v)
                    break;
                v = w;
            }
            dictInt(d, (int32_t)v);
            op(d, 19);
        }
    }
    const abfFontDict &fd0 = top->FDArray.array[0];
    if (b.cid)
        b.fontName = top->CIDFontName.ptr ? top->CIDFontName.ptr
                     : fd0.FontName.ptr   ? fd0.FontName.ptr
                                          : "Untitled";
    else
        b.fontName = fd0.FontName.ptr ? fd0.FontName.ptr : "Untitled";
    h->table.size = assemble(b, h->table.head, h->table.tail);
    return h->table.size ? cfwSuccess : cfwErrBadDict;
}

// Frees the finished table and the glyphs it is made from.
static void releaseTable(cfwCtx h)
{
    WGlyphs().swap(h->glyphs);
    h->cs.clear();
    std::string().swap(h->table.head);
    std::string().swap(h->table.tail);
    std::string().swap(h->table.widths);
    std::vector<uint8_t>().swap(h->table.widthLen);
    h->table.size = 0;
}

// Writes the finished table to the destination stream in blocks of 1 MB.
static int writeTable(cfwCtx h)
{
    const size_t kBlock = 1 << 20;
    void *dst = h->stm.open ? h->stm.open(&h->stm, CTL_DST_STREAM_ID, (size_t)h->table.size) : nullptr;
    if (!dst)
        return cfwErrDstStream;
    std::string buf;
    buf.reserve(kBlock);
    bool ok = true;
    auto flush = [&]() {
        if (ok && !buf.empty() && h->stm.write(&h->stm, dst, buf.size(), buf.data()) != buf.size())
            ok = false;
        buf.clear();
    };
    auto put = [&](const char *p, size_t n) {
        while (n) {
            size_t k = std::min(n, kBlock - buf.size());
            buf.append(p, k);
            p += k;
            n -= k;
            if (buf.size() == kBlock)
                flush();
        }
    };
    put(h->table.head.data(), h->table.head.size());
    const char *w = h->table.widths.data();
    for (size_t i = 0; i < h->glyphs.size() && ok; i++) {
        const WGlyph &g = h->glyphs[i];
        put(w, h->table.widthLen[i]);
        w += h->table.widthLen[i];
        put(g.cs, g.csLen);
    }
    put(h->table.tail.data(), h->table.tail.size());
    flush();
    return ok ? cfwSuccess : cfwErrDstStream;
}

int cfwEndFont(cfwCtx h, abfTopDict *top)
{
    if (!h || h->state != 2 || !top)
        return cfwErrBadCall;
    if (h->glyphError) {
        int e = h->glyphError;
        h->state = 1;
        return e;
    }
    int r;
    try {
        r = build(h, top);
    } catch (std::bad_alloc &) {
        r = cfwErrNoMemory;
    }
    // The glyphs' charstrings stay for cfwEndSet; their names are done with.
    h->named.clear();
    if (r)
        releaseTable(h);
    h->state = r == 0 ? 3 : 1;
    return r;
}

int32_t cfwFailedGlyph(cfwCtx h)
{
    return h ? h->failedGlyph : -1;
}

int cfwEndSet(cfwCtx h)
{
    if (!h || h->state != 3)
        return cfwErrBadCall;
    h->state = 0;
    int r;
    try {
        r = writeTable(h);
    } catch (std::bad_alloc &) {
        r = cfwErrNoMemory;
    }
    releaseTable(h);
    return r;
}
