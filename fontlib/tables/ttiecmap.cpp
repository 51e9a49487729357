// Writing 'cmap' tables: the byte-level container and the encoding of the
// editable model's mapping lists into subtable bodies of every format.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ttcmap.h"
#include "ttindexarray.h"
#include "ttsub.h"
#include "ttutil.h"
#include "ttwriter.h"
#include "zynmalloc.h"

// ---------------------------------------------------------------------------
// Container
// ---------------------------------------------------------------------------

static bool hasShortLength(uint16_t format)
{
    // These formats have 16-bit length and language fields in their headers, which limits the
    // whole subtable to 65535 bytes.
    return format == 0 || format == 2 || format == 4 || format == 6;
}

void CmapSetSubtblLengthAndLanguage(SfntCmapSubtbl *psub, uint32_t len, uint32_t lang)
{
    if (!psub)
        return;
    // len is the body alone, and the header is added here. A format 0 body of 256 bytes gives 262.
    // psub->format must therefore be set before the call.
    psub->long_length = len + SfntCmapSubtabHeadBytes(psub->format);
    psub->long_language = lang;
    if (hasShortLength(psub->format)) {
        // The cast may cut the value; SfntIntExtCmapRaw tests long_length, not this field, and
        // refuses a short-length subtable above 0xFFFF.
        psub->length = (uint16_t)psub->long_length;
        psub->version = (uint16_t)lang;
    } else {
        psub->length = 0;
        psub->version = 0;
    }
}

int16_t SfntIntExtCmapRaw(const SfntCmapTable *pcmaps, uint8_t **ppcmap, uint32_t *plen)
{
    if (!pcmaps || !ppcmap || !plen)
        return TT_SYNTAX_ERR;
    *ppcmap = nullptr;
    *plen = 0;
    // A null subtable array counts as an empty table, whatever NumTables says, and gives just the
    // 4-byte header.
    uint32_t n = pcmaps->pSubTables ? pcmaps->NumTables : 0;
    // The first pass checks the subtables and sums their sizes: 4 header bytes, an 8-byte record
    // each, then the subtables. The sum is 64-bit so that it cannot wrap before the limit test.
    uint64_t total = 4 + 8 * (uint64_t)n;
    for (uint32_t i = 0; i < n; ++i) {
        const SfntCmapSubtbl &s = pcmaps->pSubTables[i];
        uint32_t hb = SfntCmapSubtabHeadBytes(s.format);
        // A length the header fields cannot hold, or a body shorter than the
        // length claims, would give a corrupt table.
        if (s.long_length < hb || (hasShortLength(s.format) && s.long_length > 0xFFFF) ||
            s.lcode < s.long_length - hb || (s.long_length > hb && !s.pcode))
            return TT_SYNTAX_ERR;
        total += s.long_length;
    }
    if (total > 0xFFFFFFF0u)
        return TT_SYNTAX_ERR;
    uint32_t len = (uint32_t)total;
    uint8_t *out = nullptr;
    if (ttNewTable(len, &out))
        return TT_NO_MEM_AVAIL;
    TTWriter w(out, len);
    w.u16(0, 0);
    w.u16(2, (uint16_t)n);
    // The subtables follow the records in the same order, and each record stores its offset from
    // the start of the table. With two subtables the first starts at 20.
    uint32_t off = 4 + 8 * n;
    for (uint32_t i = 0; i < n; ++i) {
        const SfntCmapSubtbl &s = pcmaps->pSubTables[i];
        uint32_t rec = 4 + 8 * i;
        w.u16(rec, s.platID);
        w.u16(rec + 2, s.encoID);
        w.u32(rec + 4, off);
        w.u16(off, s.format);
        if (hasShortLength(s.format)) {
            w.u16(off + 2, (uint16_t)s.long_length);
            w.u16(off + 4, (uint16_t)s.long_language);
        } else if (s.format == 8 || s.format == 10 || s.format == 12) {
            // These headers have a zero word after the format, which puts the 32-bit length at 4
            // and the language at 8.
            w.u16(off + 2, 0);
            w.u32(off + 4, s.long_length);
            w.u32(off + 8, s.long_language);
        } else if (s.format == 14) {
            // Format 14 has no zero word and no language, so its length comes right after the
            // format.
            w.u32(off + 2, s.long_length);
        }
        uint32_t hb = SfntCmapSubtabHeadBytes(s.format);
        uint32_t nb = s.long_length - hb;
        uint32_t dst = off + hb;
        // k counts the body bytes already written. Host-order words must go through the writer one
        // at a time to come out in file byte order; what is left, an odd tail or the body of
        // another format, is copied as bytes.
        uint32_t k = 0;
        if (s.format == 2 || s.format == 4 || s.format == 6) {
            const uint16_t *words = reinterpret_cast<const uint16_t *>(s.pcode);
            for (; k + 2 <= nb; k += 2)
                w.u16(dst + k, words[k / 2]);
        } else if (s.format == 12) {
            const uint32_t *words = reinterpret_cast<const uint32_t *>(s.pcode);
            for (; k + 4 <= nb; k += 4)
                w.u32(dst + k, words[k / 4]);
        }
        if (nb > k)
            w.bytes(dst + k, s.pcode + k, nb - k);
        off += s.long_length;
    }
    *ppcmap = out;
    *plen = len;
    return TT_OK;
}

// ---------------------------------------------------------------------------
// Encoders
// ---------------------------------------------------------------------------

static void clearOut(uint8_t **ppcode, uint32_t *plcode)
{
    if (ppcode)
        *ppcode = nullptr;
    if (plcode)
        *plcode = 0;
}

int16_t codeListMakeCmap0(const CodeGID *pcgl, uint32_t numcgl, uint8_t **ppcode, uint32_t *plcode)
{
    clearOut(ppcode, plcode);
    if (!ppcode || !plcode)
        return TT_SYNTAX_ERR;
    uint8_t *body = static_cast<uint8_t *>(zynmalloc(256));
    if (!body)
        return TT_NO_MEM_AVAIL;
    // Pairs that do not fit a byte on either side are dropped without an error. Of equal codes the
    // last one wins. Codes that are not listed keep what zynmalloc handed out.
    for (uint32_t i = 0; pcgl && i < numcgl; ++i)
        if (pcgl[i].code < 256 && pcgl[i].gid < 256)
            body[pcgl[i].code] = (uint8_t)pcgl[i].gid;
    *ppcode = body;
    *plcode = 256;
    return TT_OK;
}

int16_t codeListMakeCmap4(const CodeGID *pcgl, uint32_t numcgl, uint8_t **ppcode, uint32_t *plcode)
{
    clearOut(ppcode, plcode);
    if (!ppcode || !plcode)
        return TT_SYNTAX_ERR;
    struct Seg {
        // Positions in used, not in pcgl, so an entry is reached as pcgl[used[first]]. first >
        // last marks a segment without list entries.
        uint32_t first, last;    // list indices
        uint16_t start, end, delta, iro;
    };
    std::vector<Seg> segs;
    std::vector<uint32_t> used;   // list indices that take part
    for (uint32_t i = 0; pcgl && i < numcgl; ++i) {
        uint32_t code = pcgl[i].code;
        if (code > 0xFFFF)
            continue;
        if (!used.empty()) {
            uint32_t prev = pcgl[used.back()].code;
            // Keeps the codes strictly ascending: a repeated or out-of-order code is ignored and
            // the first one stays.
            if (code <= prev)
                continue;
            // 0xFFFF always stands alone in the last segment: readers skip
            // that segment, which would lose the codes before it.
            if (code == prev + 1 && code != 0xFFFF) {
                used.push_back(i);
                segs.back().last = (uint32_t)used.size() - 1;
                segs.back().end = (uint16_t)code;
                continue;
            }
        }
        used.push_back(i);
        uint32_t u = (uint32_t)used.size() - 1;
        segs.push_back({u, u, (uint16_t)code, (uint16_t)code, 0, 0});
    }
    // The format needs a last segment that ends at 0xFFFF. If the list does not supply it, this
    // one does: delta 1 turns 0xFFFF into 0, the missing glyph, and first 1 > last 0 keeps the
    // loop below from reading the list for it.
    if (used.empty() || pcgl[used.back()].code < 0xFFFF)
        segs.push_back({1, 0, 0xFFFF, 0xFFFF, 1, 0});
    uint64_t segCount = segs.size();
    std::vector<uint16_t> glyphs;
    for (uint64_t s = 0; s < segCount; ++s) {
        Seg &g = segs[s];
        if (g.first > g.last)
            continue;   // the final 0xFFFF segment
        // The delta is kept modulo 65536: code 0x41 with glyph 36 gives 36 - 65 = -29, stored as
        // 0xFFE3.
        uint16_t d = (uint16_t)(pcgl[used[g.first]].gid - pcgl[used[g.first]].code);
        bool constant = true;
        // One differing step is enough to send the whole segment to the glyph array.
        for (uint32_t k = g.first + 1; k <= g.last && constant; ++k)
            constant = (uint16_t)(pcgl[used[k]].gid - pcgl[used[k]].code) == d;
        if (constant) {
            g.delta = d;
            g.iro = 0;
            continue;
        }
        // Bytes from this segment's own range offset word to its first glyph: the offset words
        // from s to the end, then the glyphs already placed. With 3 segments, s = 1 and 4 glyphs
        // placed, this is 2 * (2 + 4) = 12.
        uint64_t iro = 2 * (segCount - s + glyphs.size());
        if (iro > 0xFFFF)
            return TT_SYNTAX_ERR;
        // The array holds final glyph ids, so nothing may be added to them.
        g.delta = 0;
        g.iro = (uint16_t)iro;
        for (uint32_t k = g.first; k <= g.last; ++k)
            glyphs.push_back(pcgl[used[k]].gid);
    }
    // Four leading words, four arrays of one word per segment, the pad word and the glyphs. Two
    // segments without glyphs take 8 + 16 + 2 = 26 bytes.
    uint64_t len = 8 + 8 * segCount + 2 + 2 * (uint64_t)glyphs.size();
    // The subtable's 16-bit length covers the 6-byte header too.
    if (len + 6 > 0xFFFF)
        return TT_SYNTAX_ERR;
    uint16_t *w = static_cast<uint16_t *>(zynmalloc((size_t)len));
    if (!w)
        return TT_NO_MEM_AVAIL;
    // Finds the largest power of two not above segCount, which is at least 1 here. For 5 segments
    // pow is 4 and sel is 2, so the leading words become 10, 8, 2 and 2.
    uint32_t pow = 1, sel = 0;
    while (pow * 2 <= segCount) {
        pow *= 2;
        ++sel;
    }
    uint32_t sc = (uint32_t)segCount;
    w[0] = (uint16_t)(2 * sc);
    w[1] = (uint16_t)(2 * pow);
    w[2] = (uint16_t)sel;
    w[3] = (uint16_t)(2 * sc - 2 * pow);
    for (uint32_t s = 0; s < sc; ++s) {
        w[4 + s] = segs[s].end;
        w[5 + sc + s] = segs[s].start;
        w[5 + 2 * sc + s] = segs[s].delta;
        w[5 + 3 * sc + s] = segs[s].iro;
    }
    w[4 + sc] = 0;
    for (size_t k = 0; k < glyphs.size(); ++k)
        w[5 + 4 * sc + k] = glyphs[k];
    *ppcode = reinterpret_cast<uint8_t *>(w);
    *plcode = (uint32_t)len;
    return TT_OK;
}

int16_t codeListMakeCmap6(const CodeGID *pcgl, uint32_t numcgl, uint8_t **ppcode, uint32_t *plcode)
{
    clearOut(ppcode, plcode);
    if (!ppcode || !plcode)
        return TT_SYNTAX_ERR;
    // The range is found in a first pass, so the list need not be sorted. Codes above 0xFFFF take
    // no part in it.
    uint32_t lo = 0xFFFF, hi = 0;
    bool any = false;
    for (uint32_t i = 0; pcgl && i < numcgl; ++i) {
        if (pcgl[i].code > 0xFFFF)
            continue;
        any = true;
        if (pcgl[i].code < lo)
            lo = pcgl[i].code;
        if (pcgl[i].code > hi)
            hi = pcgl[i].code;
    }
    // Without usable codes the body is just the two words 0 and 0. Codes 0x20 and 0x7E alone give
    // a count of 95, since the gap between them needs entries too.
    uint32_t first = any ? lo : 0, cnt = any ? hi - lo + 1 : 0;
    // The array must fit the subtable's 16-bit length (6 header bytes).
    if (6 + 4 + 2 * (uint64_t)cnt > 0xFFFF)
        return TT_SYNTAX_ERR;
    uint32_t len = 4 + 2 * cnt;
    uint16_t *w = static_cast<uint16_t *>(zynmalloc(len));
    if (!w)
        return TT_NO_MEM_AVAIL;
    w[0] = (uint16_t)first;
    w[1] = (uint16_t)cnt;
    // Of equal codes the last one wins. Gap entries are not written here.
    for (uint32_t i = 0; pcgl && i < numcgl; ++i)
        if (pcgl[i].code <= 0xFFFF)
            w[2 + pcgl[i].code - first] = pcgl[i].gid;
    *ppcode = reinterpret_cast<uint8_t *>(w);
    *plcode = len;
    return TT_OK;
}

int16_t codeListMakeCmap12(const CodeGID *pcgl, uint32_t numcgl, uint8_t **ppcode, uint32_t *plcode)
{
    clearOut(ppcode, plcode);
    if (!ppcode || !plcode)
        return TT_SYNTAX_ERR;
    uint32_t ng = 0;
    // A group goes on only while code and glyph both rise by one. The test for 0xFFFFFFFF is
    // needed because that code plus one wraps to 0 and would join a following code 0. The fill
    // loop below must use the same condition, as the buffer is sized from this count.
    for (uint32_t i = 0; pcgl && i < numcgl; ++i)
        if (i == 0 || pcgl[i].code != pcgl[i - 1].code + 1 || pcgl[i].gid != (uint32_t)pcgl[i - 1].gid + 1 ||
            pcgl[i - 1].code == 0xFFFFFFFF)
            ++ng;
    uint64_t len = 4 + 12 * (uint64_t)ng;
    if (len + 12 > 0xFFFFFFF0u)
        return TT_SYNTAX_ERR;
    uint32_t *u = static_cast<uint32_t *>(zynmalloc((size_t)len));
    if (!u)
        return TT_NO_MEM_AVAIL;
    u[0] = ng;
    uint32_t g = 0;
    for (uint32_t i = 0; pcgl && i < numcgl; ++i) {
        if (i == 0 || pcgl[i].code != pcgl[i - 1].code + 1 || pcgl[i].gid != (uint32_t)pcgl[i - 1].gid + 1 ||
            pcgl[i - 1].code == 0xFFFFFFFF) {
            // g is raised first, so group g takes words 3g - 2 to 3g, just after the count in word
            // 0.
            ++g;
            u[3 * g - 2] = pcgl[i].code;
            u[3 * g] = pcgl[i].gid;
        }
        // Each entry moves the end of the open group forward. Codes 0x41-0x43 with glyphs 36-38
        // end up as one group 0x41, 0x43, 36.
        u[3 * g - 1] = pcgl[i].code;
    }
    *ppcode = reinterpret_cast<uint8_t *>(u);
    *plcode = (uint32_t)len;
    return TT_OK;
}

// ---------------------------------------------------------------------------
// Format 2
// ---------------------------------------------------------------------------

namespace {
// One run of codes with equal high byte: its codes and glyph ids, where it
// starts in the glyph array and the subheader it gets.
struct Cmap2Run {
    // count spans list positions from first, so it also includes skipped entries that lie between
    // two accepted ones.
    uint32_t first, count;   // list indices
    uint16_t startcode, endcode;
    uint32_t length;         // endcode - startcode + 1
    // cmap2LayoutShared first keeps the position in the shared array here, then replaces it with
    // the final one that includes the 256 leading entries.
    int64_t giastart;        // start position in the glyph array
    uint16_t giavalue;       // glyph array value at giastart
    uint16_t idDelta;
    // Eight times the subheader number, as stored in the key array.
    uint32_t key;
};
} // namespace

// Longest run first; equal lengths in code order.
int cmpIndexArrayLength(const void *p1, const void *p2)
{
    const Cmap2Run *a = static_cast<const Cmap2Run *>(p1), *b = static_cast<const Cmap2Run *>(p2);
    if (a->length != b->length)
        return a->length > b->length ? -1 : 1;
    return a->startcode < b->startcode ? -1 : (a->startcode > b->startcode ? 1 : 0);
}

int cmpIndexArrayCode(const void *p1, const void *p2)
{
    const Cmap2Run *a = static_cast<const Cmap2Run *>(p1), *b = static_cast<const Cmap2Run *>(p2);
    return a->startcode < b->startcode ? -1 : (a->startcode > b->startcode ? 1 : 0);
}

// Index of an earlier run whose subheader this run can share, or -1.
int32_t matchPrecedingSubArray(const void *pruns, int32_t irun)
{
    const Cmap2Run *runs = static_cast<const Cmap2Run *>(pruns);
    const Cmap2Run &r = runs[irun];
    for (int32_t i = 0; i < irun; ++i) {
        const Cmap2Run &q = runs[i];
        // All values that go into a subheader must agree, so runs 0x8140-0x817E and 0x8240-0x827E
        // can share if their glyph entries and deltas do. High byte 0 is excluded on both sides
        // because the one-byte run keeps its own subheader.
        if ((q.startcode & 0xFF) == (r.startcode & 0xFF) && q.length == r.length && q.idDelta == r.idDelta &&
            q.giastart == r.giastart && (q.startcode >> 8) != 0 && (r.startcode >> 8) != 0)
            return i;
    }
    return -1;
}

// The glyph array of the two-byte runs merged into one shared array, so
// that runs whose steps agree share their entries. Positions: 256 leading
// entries for the one-byte codes, then the shared array. Gives 1 when the
// merge does not work out for these runs (the caller then lays them out
// one after the other).
static int16_t cmap2LayoutShared(const CodeGID *pcgl, std::vector<Cmap2Run> &runs, std::vector<uint16_t> &gia)
{
    gia.assign(256, 0);
    uint32_t total = 0;
    for (const Cmap2Run &r : runs)
        if (r.startcode >> 8)
            total += r.count;
    if (total == 0)
        return TT_OK;
    // The size is passed on as 16 bits. A result of 1 here and below is no error for the caller,
    // just a request for the separate layout.
    if (total > 0xFFFF)
        return 1;
    // Pointers are sorted instead of the runs, which keeps runs in code order while results still
    // land in its elements.
    std::vector<Cmap2Run *> order;
    for (Cmap2Run &r : runs)
        if (r.startcode >> 8)
            order.push_back(&r);
    std::stable_sort(order.begin(), order.end(),
                     [](const Cmap2Run *a, const Cmap2Run *b) { return cmpIndexArrayLength(a, b) < 0; });
    IndexArrayInfo shared;
    if (SfntIniIA(&shared, (uint16_t)total))
        return TT_NO_MEM_AVAIL;
    int16_t st = TT_OK;
    for (Cmap2Run *r : order) {
        IndexArrayInfo ia;
        if (SfntIniIA(&ia, (uint16_t)r->count)) {
            st = TT_NO_MEM_AVAIL;
            break;
        }
        // Builds this run's own array first; SfntAddArray then merges it into shared and reports
        // where it starts.
        for (uint32_t k = r->first; k < r->first + r->count && !st; ++k)
            if (SfntAddIndex(&ia, (uint16_t)pcgl[k].code, pcgl[k].gid))
                st = 1;
        int32_t start = 0;
        if (!st && SfntAddArray(&ia, &shared, &start))
            st = 1;
        r->giastart = start;
        SfntFreeIA(&ia);
        if (st)
            break;
    }
    if (!st) {
        // The shared values at their positions.
        uint32_t len = (uint32_t)shared.endcode - shared.startcode + 1;
        std::vector<uint16_t> vals(len, 0);
        uint32_t pos = 0;
        // Unpacks the shared array from its steps; positions that are jumped over stay 0. Start
        // value 1 with code steps 1, 2 and value steps 1, 1 gives 1, 2, 0, 3.
        uint16_t v = shared.startindex;
        vals[0] = v;
        for (uint32_t k = 0; k < shared.numdeltas && !st; ++k) {
            pos += shared.pdeltacode[k];
            v = (uint16_t)(v + shared.pdeltaindex[k]);
            if (pos >= len)
                st = 1;
            else
                vals[pos] = v;
        }
        gia.insert(gia.end(), vals.begin(), vals.end());
    }
    // Each run's start in the glyph array, its idDelta, and a check that
    // the array gives exactly its mappings.
    for (Cmap2Run *r : order) {
        if (st)
            break;
        // Run starts and shared.giastart use the same scale, so their difference is the place
        // within the shared array. Start 5 with shared start 2 gives 256 + 3 = 259.
        int64_t idx = 256 + (int64_t)r->giastart - shared.giastart;
        if (idx < 256 || idx + r->length > (int64_t)gia.size()) {
            st = 1;
            break;
        }
        r->giastart = idx;
        r->giavalue = gia[idx];
        // Makes the first entry come out right: array value 1 and glyph 501 need delta 500. The
        // loop below proves that the same delta suits the rest of the run.
        r->idDelta = (uint16_t)(pcgl[r->first].gid - r->giavalue);
        uint32_t k = r->first;
        for (uint32_t c = r->startcode; c <= r->endcode && !st; ++c) {
            uint16_t e = gia[idx + (c - r->startcode)];
            if (k < r->first + r->count && pcgl[k].code == c) {
                // A mapped code needs a non-zero entry, because readers take 0 as no glyph without
                // adding the delta. For the same reason an unmapped code must find 0.
                if (!e || (uint16_t)(e + r->idDelta) != pcgl[k].gid)
                    st = 1;
                ++k;
            } else if (e) {
                st = 1;
            }
        }
    }
    SfntFreeIA(&shared);
    return st;
}

// Two-byte runs one after the other, each over its code range, storing the
// glyph ids themselves (idDelta 0).
static void cmap2LayoutSeparate(const CodeGID *pcgl, std::vector<Cmap2Run> &runs, std::vector<uint16_t> &gia)
{
    // Also discards whatever a failed shared layout left in gia.
    gia.assign(256, 0);
    for (Cmap2Run &r : runs) {
        if (!(r.startcode >> 8))
            continue;
        r.giastart = (int64_t)gia.size();
        // A run takes one entry per code of its range, with 0 for unmapped ones: codes 0x8140 and
        // 0x8143 take four entries.
        gia.resize(gia.size() + r.length, 0);
        for (uint32_t k = r.first; k < r.first + r.count; ++k)
            gia[r.giastart + (pcgl[k].code - r.startcode)] = pcgl[k].gid;
        r.giavalue = gia[r.giastart];
        r.idDelta = 0;
    }
}

// The one-byte codes sit in the leading 256 entries at their own positions.
static void cmap2PlaceOneByteRun(const CodeGID *pcgl, std::vector<Cmap2Run> &runs, std::vector<uint16_t> &gia,
                                 const std::vector<uint8_t> &clash)
{
    for (Cmap2Run &r : runs) {
        if (r.startcode >> 8)
            continue;
        r.giastart = r.startcode;
        // A one-byte code whose value is also a high byte is left out, and its entry stays 0.
        for (uint32_t k = r.first; k < r.first + r.count; ++k)
            if (!clash[pcgl[k].code])
                gia[pcgl[k].code] = pcgl[k].gid;
        r.giavalue = gia[r.giastart];
        r.idDelta = 0;
    }
}

int16_t codeListMakeCmap2(const CodeGID *pcgl, uint32_t numcgl, uint8_t **ppcode, uint32_t *plcode)
{
    clearOut(ppcode, plcode);
    if (!ppcode || !plcode)
        return TT_SYNTAX_ERR;
    // Runs of equal high byte over the codes that format 2 can hold.
    std::vector<Cmap2Run> runs;
    // Starting at -1 lets code 0 in. After that a code must be above the last accepted one, so
    // repeats and out-of-order codes are dropped.
    int32_t prev = -1;
    for (uint32_t i = 0; pcgl && i < numcgl; ++i) {
        uint32_t code = pcgl[i].code;
        if (code > 0xFFFF || (int32_t)code <= prev)
            continue;
        uint32_t hb = code >> 8;
        // Accepted codes ascend, so each high byte gets exactly one run.
        if (runs.empty() || (runs.back().startcode >> 8) != hb)
            runs.push_back({i, 0, (uint16_t)code, (uint16_t)code, 0, 0, 0, 0, 0});
        Cmap2Run &r = runs.back();
        r.count = i - r.first + 1;
        r.endcode = (uint16_t)code;
        r.length = r.endcode - r.startcode + 1u;
        prev = (int32_t)code;
    }
    // A byte that is the high byte of two-byte codes cannot be a one-byte code.
    std::vector<uint8_t> oneByteClash(256, 0);
    for (const Cmap2Run &r : runs)
        if (r.startcode >> 8)
            oneByteClash[r.startcode >> 8] = 1;
    std::vector<uint16_t> gia;
    int16_t st = cmap2LayoutShared(pcgl, runs, gia);
    if (st == TT_NO_MEM_AVAIL)
        return st;
    // Any other failure means that sharing did not work out for these runs, and the plain layout
    // takes over.
    if (st)
        cmap2LayoutSeparate(pcgl, runs, gia);
    // Has to follow the layout step, since both layouts assign gia anew.
    cmap2PlaceOneByteRun(pcgl, runs, gia, oneByteClash);
    // The steps below rely on code order: a one-byte run must be runs[0] to get key 0, and
    // matching looks only at earlier runs.
    if (runs.size() > 1)
        qsort(runs.data(), runs.size(), sizeof(Cmap2Run), cmpIndexArrayCode);
    // Subheader keys: key 0 is the one-byte subheader, or an empty one.
    bool reserve0 = runs.empty() || (runs[0].startcode >> 8) != 0;
    uint32_t nsub = reserve0 ? 1 : 0;
    std::vector<int32_t> subRun;   // run of each subheader, -1 for the empty one
    if (reserve0)
        subRun.push_back(-1);
    for (size_t j = 0; j < runs.size(); ++j) {
        // The matched run comes earlier in the loop, so its key is already set.
        int32_t m = matchPrecedingSubArray(runs.data(), (int32_t)j);
        if (m >= 0) {
            runs[j].key = runs[m].key;
            continue;
        }
        runs[j].key = 8 * nsub++;
        subRun.push_back((int32_t)j);
    }
    uint64_t words = 256 + 4 * (uint64_t)nsub + gia.size();
    // The subtable's 16-bit length covers the 6-byte header too.
    if (2 * words + 6 > 0xFFFF)
        return TT_SYNTAX_ERR;
    uint16_t *w = static_cast<uint16_t *>(zynmalloc((size_t)(2 * words)));
    if (!w)
        return TT_NO_MEM_AVAIL;
    // Only high bytes of two-byte codes get a key written; the one-byte run needs none, as its key
    // is 0.
    for (const Cmap2Run &r : runs)
        if (r.startcode >> 8)
            w[r.startcode >> 8] = (uint16_t)r.key;
    uint64_t ga = 256 + 4 * (uint64_t)nsub;
    for (uint32_t k = 0; k < nsub; ++k) {
        uint64_t sh = 256 + 4 * (uint64_t)k;
        int32_t j = subRun[k];
        // The empty subheader has no codes, but its offset still points at the start of the glyph
        // array.
        uint64_t target = ga + (j < 0 ? 0 : (uint64_t)runs[j].giastart);
        if (j >= 0) {
            w[sh] = runs[j].startcode & 0xFF;
            w[sh + 1] = (uint16_t)runs[j].length;
            w[sh + 2] = runs[j].idDelta;
        }
        // Bytes from this word to the run's first entry. With nsub = 2, k = 1 and giastart 256,
        // the word is 263 and the target 264 + 256 = 520, so the value is 514.
        w[sh + 3] = (uint16_t)(2 * (target - (sh + 3)));
    }
    for (size_t k = 0; k < gia.size(); ++k)
        w[ga + k] = gia[k];
    *ppcode = reinterpret_cast<uint8_t *>(w);
    *plcode = (uint32_t)(2 * words);
    return TT_OK;
}

// ---------------------------------------------------------------------------
// Format 14
// ---------------------------------------------------------------------------

int CodeGidCompareCmap14(const void *p1, const void *p2)
{
    const CodeGID *a = static_cast<const CodeGID *>(p1), *b = static_cast<const CodeGID *>(p2);
    if (a->varsel != b->varsel)
        return a->varsel < b->varsel ? -1 : 1;
    // Glyph 0xFFFF marks a default sequence. Within a selector these sort after the others, and
    // each part is in code order, which lets codeListVarSelRecLoop join neighbouring default codes
    // into ranges.
    bool da = a->gid == 0xFFFF, db = b->gid == 0xFFFF;
    if (da != db)
        return da ? 1 : -1;
    if (a->code != b->code)
        return a->code < b->code ? -1 : 1;
    if (a->gid != b->gid)
        return a->gid < b->gid ? -1 : 1;
    return 0;
}

int16_t Cmap14UnsetDefaultGIDs(CodeGIDList *pCodeGIDList14, const CodeGIDList *pCodeGIDListU)
{
    if (!pCodeGIDList14 || !pCodeGIDListU)
        return TT_SYNTAX_ERR;
    // j never moves back, so both lists must be in ascending code order, whatever the selectors
    // are. This differs from the order the encoder needs, so the caller sorts again afterwards.
    uint32_t j = 0;
    for (uint32_t i = 0; i < pCodeGIDList14->numCodes; ++i) {
        CodeGID *e = &pCodeGIDList14->pCode[i];
        while (j < pCodeGIDListU->numCodes && pCodeGIDListU->pCode[j].code < e->code)
            ++j;
        // A sequence that gives the same glyph as the plain code becomes a default one, which
        // takes no glyph id in the file.
        if (j < pCodeGIDListU->numCodes && pCodeGIDListU->pCode[j].code == e->code &&
            pCodeGIDListU->pCode[j].gid == e->gid)
            e->gid = 0xFFFF;
    }
    return TT_OK;
}

int16_t codeListVarSelRecLoop(const CodeGID *pcgl, uint32_t numcgl, void *cntx, cmapVsrFunc vsrfunc,
                              cmapDvsFunc dvsfunc, cmapNvsFunc nvsfunc)
{
    uint32_t i = 0;
    while (pcgl && i < numcgl) {
        uint32_t vs = pcgl[i].varsel;
        uint32_t end = i;
        // Entries of one selector must be adjacent; a selector that came up again later would get
        // a second record.
        while (end < numcgl && pcgl[end].varsel == vs)
            ++end;
        int16_t st = vsrfunc ? vsrfunc(cntx, vs) : 0;
        if (st)
            return st;
        // Default sequences, in ranges of at most 256 consecutive codes.
        bool open = false;
        uint32_t first = 0, last = 0;
        for (uint32_t k = i; k < end; ++k) {
            if (pcgl[k].gid != 0xFFFF)
                continue;
            uint32_t c = pcgl[k].code;
            if (open && c <= last)
                continue;
            // The limit keeps last - first at 255 or less, so it fits the single count byte. 300
            // codes from 0x4E00 become 0x4E00 plus 255 and 0x4F00 plus 43.
            if (open && c == last + 1 && c - first < 256) {
                last = c;
                continue;
            }
            if (open && dvsfunc && (st = dvsfunc(cntx, first, last - first)))
                return st;
            open = true;
            first = last = c;
        }
        // A range is reported only when a code fails to extend it, so the last one is still open
        // after the loop.
        if (open && dvsfunc && (st = dvsfunc(cntx, first, last - first)))
            return st;
        for (uint32_t k = i; k < end; ++k) {
            if (pcgl[k].gid == 0xFFFF)
                continue;
            if (nvsfunc && (st = nvsfunc(cntx, pcgl[k].code, pcgl[k].gid)))
                return st;
        }
        i = end;
    }
    return TT_OK;
}

namespace {
// Context of the format 14 writer: the builder, measured in the first pass
// and written in the second.
struct Cmap14Build {
    TTSubDirectory *pdir;
    bool write;
};
} // namespace

// The table being measured out, for writing at record offsets.
static TTWriter cmap14Out(Cmap14Build *b)
{
    return TTWriter(ttsub_data(b->pdir, UINT32_MAX), ttsub_total(b->pdir));
}

// Position of the next item of record rec.
static uint32_t cmap14Slot(Cmap14Build *b, uint32_t rec, uint32_t itemSize, uint32_t headSize)
{
    // The counter moves on before it is read, so k is the item this call writes. Item 2 of a range
    // table, with 4-byte items and a 4-byte head, is 12 bytes into the record.
    ttsub_next(b->pdir, rec);
    uint32_t k = ttsub_index(b->pdir, rec);
    return ttsub_offset(b->pdir, rec) + headSize + itemSize * k;
}

int16_t cmap14VSRSubFunc(void *cntx, uint32_t varsel)
{
    Cmap14Build *b = static_cast<Cmap14Build *>(cntx);
    if (!b->write) {
        // Measuring only adds up sizes: 11 bytes for a 3-byte selector and two 4-byte offsets.
        ttsub_count(b->pdir, 1, 11);
        ttsub_next(b->pdir, 1);
        return ttsub_status(b->pdir);
    }
    uint32_t p = cmap14Slot(b, 1, 11, 0);
    uint32_t i = ttsub_index(b->pdir, 1);
    // Builder record 0 holds the selector count and record 1 the selector records. Selector i then
    // has record 2 + 2i for its default ranges and 3 + 2i for its glyph mappings.
    uint32_t drec = 2 + 2 * i, nrec = 3 + 2 * i;
    uint32_t dlen = ttsub_length(b->pdir, drec), nlen = ttsub_length(b->pdir, nrec);
    TTWriter w = cmap14Out(b);
    w.u24(p, varsel);
    // Offsets count from the start of the subtable, and the 6 header bytes are not part of this
    // body. A selector without such a table gets 0.
    w.u32(p + 3, dlen ? ttsub_offset(b->pdir, drec) + 6 : 0);
    w.u32(p + 7, nlen ? ttsub_offset(b->pdir, nrec) + 6 : 0);
    // The item count follows from the measured length less the 4 count bytes: 16 bytes are 3
    // ranges. The mapping table below has 5-byte items, so 14 bytes are 2 mappings.
    if (dlen)
        w.u32(ttsub_offset(b->pdir, drec), (dlen - 4) / 4);
    if (nlen)
        w.u32(ttsub_offset(b->pdir, nrec), (nlen - 4) / 5);
    return w.ok() ? ttsub_status(b->pdir) : (int16_t)TT_SYNTAX_ERR;
}

int16_t cmap14DVSSubFunc(void *cntx, uint32_t firstcode, uint32_t addcount)
{
    Cmap14Build *b = static_cast<Cmap14Build *>(cntx);
    // Uses the current index of record 1, so the selector callback must have run first for this
    // selector.
    uint32_t rec = 2 + 2 * ttsub_index(b->pdir, 1);
    if (!b->write) {
        // The first range also pays for the 4-byte count. A selector without ranges thus keeps
        // length 0, which cmap14VSRSubFunc takes as no table.
        if (ttsub_length(b->pdir, rec) == 0)
            ttsub_count(b->pdir, rec, 4);
        ttsub_count(b->pdir, rec, 4);
        ttsub_next(b->pdir, rec);
        return ttsub_status(b->pdir);
    }
    uint32_t p = cmap14Slot(b, rec, 4, 4);
    TTWriter w = cmap14Out(b);
    w.u24(p, firstcode);
    // Fits because codeListVarSelRecLoop ends a range at 256 codes.
    w.u8(p + 3, (uint8_t)addcount);
    return w.ok() ? ttsub_status(b->pdir) : (int16_t)TT_SYNTAX_ERR;
}

int16_t cmap14NVSSubFunc(void *cntx, uint32_t code, uint32_t gid)
{
    Cmap14Build *b = static_cast<Cmap14Build *>(cntx);
    uint32_t rec = 3 + 2 * ttsub_index(b->pdir, 1);
    if (!b->write) {
        // As with the ranges, the count is paid for by the first mapping only.
        if (ttsub_length(b->pdir, rec) == 0)
            ttsub_count(b->pdir, rec, 4);
        ttsub_count(b->pdir, rec, 5);
        ttsub_next(b->pdir, rec);
        return ttsub_status(b->pdir);
    }
    uint32_t p = cmap14Slot(b, rec, 5, 4);
    TTWriter w = cmap14Out(b);
    w.u24(p, code);
    w.u16(p + 3, (uint16_t)gid);
    return w.ok() ? ttsub_status(b->pdir) : (int16_t)TT_SYNTAX_ERR;
}

int16_t codeListMakeCmap14(const CodeGID *pcgl, uint32_t numcgl, uint8_t **ppcode, uint32_t *plcode)
{
    clearOut(ppcode, plcode);
    if (!ppcode || !plcode)
        return TT_SYNTAX_ERR;
    Cmap14Build b = {ttsub_new(), false};
    if (!b.pdir)
        return TT_NO_MEM_AVAIL;
    ttsub_count(b.pdir, 0, 4);
    // First pass, with write false: the callbacks only measure. The second pass must see the same
    // list and the same callbacks, or items would miss the places measured for them.
    int16_t st = codeListVarSelRecLoop(pcgl, numcgl, &b, cmap14VSRSubFunc, cmap14DVSSubFunc, cmap14NVSSubFunc);
    if (!st)
        st = ttsub_status(b.pdir);
    if (!st && (uint64_t)ttsub_total(b.pdir) + 6 > 0xFFFFFFF0u)
        st = TT_SYNTAX_ERR;
    if (!st)
        st = ttsub_alloc(b.pdir, UINT32_MAX);
    if (!st) {
        uint8_t *data = ttsub_data(b.pdir, UINT32_MAX);
        memset(data, 0, ttsub_total(b.pdir));
        // The first pass moved the item counters, so they must go back before the second pass uses
        // them for positions.
        ttsub_reset(b.pdir);
        // Record 1 has 11 bytes per selector, so its length gives the number of selectors.
        cmap14Out(&b).u32(ttsub_offset(b.pdir, 0), ttsub_length(b.pdir, 1) / 11);
        b.write = true;
        st = codeListVarSelRecLoop(pcgl, numcgl, &b, cmap14VSRSubFunc, cmap14DVSSubFunc, cmap14NVSSubFunc);
    }
    if (!st)
        st = ttsub_status(b.pdir);
    // The buffer passes to the caller only on success; the builder itself is freed either way.
    if (!st)
        ttsub_detach(b.pdir, UINT32_MAX, ppcode, plcode);
    ttsub_free(&b.pdir);
    return st;
}

// ---------------------------------------------------------------------------
// Subtables and the whole table
// ---------------------------------------------------------------------------

int16_t codeListMakeCmapF(const CodeGID *pcgl, uint32_t numcgl, uint16_t format, uint8_t **ppcode, uint32_t *plcode)
{
    switch (format) {
    case 0: return codeListMakeCmap0(pcgl, numcgl, ppcode, plcode);
    case 2: return codeListMakeCmap2(pcgl, numcgl, ppcode, plcode);
    case 4: return codeListMakeCmap4(pcgl, numcgl, ppcode, plcode);
    case 6: return codeListMakeCmap6(pcgl, numcgl, ppcode, plcode);
    case 12: return codeListMakeCmap12(pcgl, numcgl, ppcode, plcode);
    case 14: return codeListMakeCmap14(pcgl, numcgl, ppcode, plcode);
    default:
        clearOut(ppcode, plcode);
        // SfntFullCmapMakeSubtblRawData takes this result as the sign to copy the kept raw body
        // instead.
        return TT_UNSUPPORTED_FORMAT_ERR;
    }
}

int16_t subtblRestoreCmapUnknown(const SfntFullCmapSubtbl *psub, uint8_t **ppcode, uint32_t *plcode)
{
    clearOut(ppcode, plcode);
    if (!psub || !ppcode || !plcode || psub->length < SfntCmapSubtabMinBytes(psub->format))
        return TT_SYNTAX_ERR;
    uint32_t hb = SfntCmapSubtabHeadBytes(psub->format);
    // Keeps the unsigned subtraction below from wrapping, since length includes the header.
    if (psub->length < hb)
        return TT_SYNTAX_ERR;
    uint32_t n = psub->length - hb;
    if (n && !psub->pcode)
        return TT_SYNTAX_ERR;
    uint8_t *body = static_cast<uint8_t *>(zynmalloc(n));
    if (!body)
        return TT_NO_MEM_AVAIL;
    if (n)
        memcpy(body, psub->pcode, n);
    *ppcode = body;
    *plcode = n;
    return TT_OK;
}

int16_t SfntFullCmapMakeSubtblRawData(const SfntFullCmapTable *pcmap, uint16_t index, uint8_t **ppcode, uint32_t *plen)
{
    if (ppcode)
        *ppcode = nullptr;
    if (plen)
        *plen = 0;
    if (!pcmap || !pcmap->pSfntFullCmapSubtbl || index >= pcmap->NumTables)
        return TT_SYNTAX_ERR;
    // Both outputs are optional. Without either, only the arguments are checked and nothing is
    // built.
    if (!ppcode && !plen)
        return TT_OK;
    const SfntFullCmapSubtbl *psub = &pcmap->pSfntFullCmapSubtbl[index];
    CodeGIDList list = {0, 0, nullptr}, ulist = {0, 0, nullptr};
    // Works on a copy, because validation, default marking and sorting all change the list while
    // the model is const.
    int16_t st = CodeGIDListCopy(&list, &psub->glyphMapping);
    if (!st)
        codeListValidate(list.pCode, &list.numCodes, pcmap->numGlyphs, psub->format);
    if (!st && psub->format == 14) {
        uint32_t pair = SfntCmap14UnicodeMatch(pcmap, index);
        uint16_t pformat = 12;
        // Without a matching Unicode subtable ulist stays empty, so no sequence is turned into a
        // default one.
        if (pair != UINT32_MAX) {
            st = CodeGIDListCopy(&ulist, &pcmap->pSfntFullCmapSubtbl[pair].glyphMapping);
            pformat = pcmap->pSfntFullCmapSubtbl[pair].format;
        }
        if (!st) {
            codeListValidate(ulist.pCode, &ulist.numCodes, pcmap->numGlyphs, pformat);
            Cmap14UnsetDefaultGIDs(&list, &ulist);
            // Default marking changed glyph ids that the comparison looks at, so this sort has to
            // come after it.
            codeListSort(list.pCode, list.numCodes, CodeGidCompareCmap14);
        }
    }
    uint8_t *body = nullptr;
    uint32_t lbody = 0;
    if (!st) {
        st = codeListMakeCmapF(list.pCode, list.numCodes, psub->format, &body, &lbody);
        if (st == TT_UNSUPPORTED_FORMAT_ERR)
            st = subtblRestoreCmapUnknown(psub, &body, &lbody);
    }
    CodeGIDListFree(&list);
    CodeGIDListFree(&ulist);
    if (st) {
        free(body);
        return st;
    }
    if (plen)
        *plen = lbody;
    if (ppcode)
        *ppcode = body;
    else
        free(body);
    return TT_OK;
}

int16_t SfntCmapSubtblLength(const SfntFullCmapTable *pcmap, uint16_t index, uint32_t *plen)
{
    if (!plen)
        return TT_SYNTAX_ERR;
    *plen = 0;
    uint32_t lbody = 0;
    // The length is known only after encoding, so the body is built in full and dropped again. A
    // caller that also needs the bytes saves work by asking for both at once.
    int16_t st = SfntFullCmapMakeSubtblRawData(pcmap, index, nullptr, &lbody);
    if (st)
        return st;
    *plen = lbody + SfntCmapSubtabHeadBytes(pcmap->pSfntFullCmapSubtbl[index].format);
    return TT_OK;
}

int16_t SfntIntExtCmapFull(const SfntFullCmapTable *pcmap, uint8_t **pext, uint32_t *plen)
{
    if (pext)
        *pext = nullptr;
    if (plen)
        *plen = 0;
    if (!pcmap || !pext || !plen)
        return TT_SYNTAX_ERR;
    SfntCmapTable *praw = static_cast<SfntCmapTable *>(zynmalloc(sizeof(SfntCmapTable)));
    if (!praw)
        return TT_NO_MEM_AVAIL;
    uint32_t n = pcmap->pSfntFullCmapSubtbl ? pcmap->NumTables : 0;
    int16_t st = TT_OK;
    if (n) {
        praw->pSubTables = static_cast<SfntCmapSubtbl *>(zynmalloc(n * sizeof(SfntCmapSubtbl)));
        if (!praw->pSubTables)
            st = TT_NO_MEM_AVAIL;
        else
            praw->NumTables = (uint16_t)n;
    }
    praw->version = pcmap->version;
    uint32_t written = 0;
    for (uint32_t i = 0; !st && i < n; ++i) {
        const SfntFullCmapSubtbl &s = pcmap->pSfntFullCmapSubtbl[i];
        // Indexed by written, not i, so that a skipped subtable leaves no gap in the raw array.
        SfntCmapSubtbl *pr = &praw->pSubTables[written];
        uint8_t *body = nullptr;
        uint32_t lbody = 0;
        st = SfntFullCmapMakeSubtblRawData(pcmap, (uint16_t)i, &body, &lbody);
        if (st)
            break;
        // A variation sequence subtable without sequences (its body only the
        // record count 0) is left out: readers refuse the whole 'cmap' for it.
        if (s.format == 14 && lbody == 4 && !body[0] && !body[1] && !body[2] && !body[3]) {
            free(body);
            continue;
        }
        pr->platID = s.platID;
        pr->encoID = s.encoID;
        pr->format = s.format;
        // Reads pr->format to find the header size, so the format must be assigned first.
        CmapSetSubtblLengthAndLanguage(pr, lbody, s.langID);
        // From here on the body belongs to praw and is released with it.
        pr->pcode = body;
        pr->lcode = lbody;
        written++;
    }
    // Also runs after a failed subtable, so the count covers just the entries that were filled.
    if (n)
        praw->NumTables = (uint16_t)written;
    if (!st)
        st = SfntIntExtCmapRaw(praw, pext, plen);
    // The writer has copied the bodies into its own buffer, so the temporary table goes in both
    // cases, success or failure.
    SfntFreeIntCmap(&praw);
    return st;
}
