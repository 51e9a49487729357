// Font program functions of the autohinted glyph programs, and the
// compaction of a glyph program into calls of them.
//
// A glyph program of the autohinter pushes every value first and then runs
// instructions that take them (ttinstrautoh). Read back, each instruction
// has the values it takes; an instruction that takes the loop count (IP,
// ALIGNRP) takes as many as the last SLOOP set. The compaction:
// - leaves out SLOOP with a count of 1 where the count is 1 already;
// - replaces a run that a function's body matches by CALL (the function's
//   id pushed where its first value would come), and k such runs in a row
//   by LOOPCALL (the id and k pushed there); a body's SLOOP may match a run
//   without one, a count of 1 pushed for it, where no count is pending.
// The choice is the shortest by dynamic programming over the instructions
// (a byte an instruction, a byte or two a pushed value). The functions run
// the same instructions on the same values in the same order, so the glyph
// moves its points as before.
#include "ttfuncautoh.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "ttinstrautoh.h"

namespace {

enum : uint8_t {
    SVTCA_Y = 0x00, SVTCA_X = 0x01, SRP0 = 0x10, SRP1 = 0x11, SRP2 = 0x12, SZP0 = 0x13, SZP1 = 0x14, SLOOP = 0x17,
    SMD = 0x1A, SSWCI = 0x1E, SSW = 0x1F, LOOPCALL = 0x2A, CALL = 0x2B, FDEF = 0x2C, ENDF = 0x2D, MDAP = 0x2E,
    IDEF = 0x89,
    MDAPR = 0x2F, IUP_Y = 0x30, IUP_X = 0x31, IP = 0x39, ALIGNRP = 0x3C, MIAP = 0x3E, MIAPR = 0x3F,
    MDRP = 0xC0, MDRP_MIN = 0xC4, MDRP_RP0_MIN_GREY = 0xD4
};

// The bodies, in id order from the base. Each is a run the emitters write
// over and over (ttmoveautoh): a touched point, a point moved from the
// reference point, a stem's points aligned to its first one (absolute and
// relative stems), points interpolated between two references.
struct Body {
    uint8_t n;
    uint8_t op[4];
};
const Body kBodies[kAutohFunctionCount] = {
    {1, {MDAP}},
    {1, {MDRP}},
    {3, {SLOOP, MDAPR, ALIGNRP}},
    {4, {SRP0, SLOOP, MDRP_RP0_MIN_GREY, ALIGNRP}},
    {4, {SRP1, SRP2, SLOOP, IP}},
    {2, {SRP0, MDRP}},
    {1, {MDAPR}},
    {1, {MDRP_MIN}},
    {2, {SRP0, MDRP_MIN}},
};

// Values an instruction takes (loop: the count an IP or ALIGNRP takes); -1
// for an instruction the autohinter does not write.
int takes(uint8_t op, int32_t loop)
{
    if (op >= 0xE0) return 2; // MIRP
    if (op >= 0xC0) return 1; // MDRP
    switch (op) {
    case SVTCA_Y:
    case SVTCA_X:
    case IUP_Y:
    case IUP_X: return 0;
    case SRP0:
    case SRP1:
    case SRP2:
    case SZP0:
    case SZP1:
    case SLOOP:
    case SMD:
    case SSWCI:
    case SSW:
    case MDAP:
    case MDAPR: return 1;
    case MIAP:
    case MIAPR: return 2;
    case IP:
    case ALIGNRP: return loop;
    default: return -1;
    }
}

// Reads the pushes at the start of a program: the values in the order the
// instructions take them and the offset of the first instruction; false
// when a push runs past the end.
bool readPushes(const uint8_t *p, uint32_t n, std::vector<int32_t> &values, uint32_t *code)
{
    static std::vector<int32_t> pushed;
    pushed.clear();
    uint32_t i = 0;
    while (i < n) {
        const uint8_t op = p[i];
        uint32_t count = 0, width = 0, at = i + 1;
        if (op == 0x40 || op == 0x41) {
            if (at >= n) return false;
            count = p[at++];
            width = op == 0x40 ? 1 : 2;
        } else if (op >= 0xB0 && op <= 0xB7) {
            count = op - 0xAFu;
            width = 1;
        } else if (op >= 0xB8 && op <= 0xBF) {
            count = op - 0xB7u;
            width = 2;
        } else {
            break;
        }
        if (at + count * width > n) return false;
        for (uint32_t k = 0; k < count; ++k, at += width)
            pushed.push_back(width == 1 ? p[at] : (int32_t)(int16_t)(uint16_t)(p[at] << 8 | p[at + 1]));
        i = at;
    }
    values.assign(pushed.rbegin(), pushed.rend());
    *code = i;
    return true;
}

// The pushes of values (in the order the instructions take them) and the
// instructions into out (made apart first: out may hold the program read);
// the length, 0 when it exceeds max and nothing is written.
uint32_t writeProgram(const std::vector<int32_t> &values, const std::vector<uint8_t> &ops, uint8_t *out, uint32_t max)
{
    static std::vector<int16_t> v;
    static std::vector<uint8_t> buf;
    v.assign(values.begin(), values.end());
    buf.resize(4 * v.size() + ops.size() + 8);
    int32_t len = 0;
    if (SfntFillStackAutoh(v.data(), (int32_t)v.size(), buf.data(), (int32_t)buf.size(), &len) ||
        SfntFillInstructionsAutoh(ops.data(), (int32_t)ops.size(), buf.data(), (int32_t)buf.size(), &len) ||
        (uint32_t)len > max)
        return 0;
    if (out) memcpy(out, buf.data(), (size_t)len);
    return (uint32_t)len;
}

// One instruction of a program read back: it takes the values [at, at + n)
// of the program's.
struct Ins {
    uint8_t op;
    bool pending; // a count set by an SLOOP before it is still to be taken
    uint32_t at, n;
};

// Where body f matches the instructions from i: the end of the match and
// the instruction before which its SLOOP takes a count of 1 it puts in
// (npos when the instructions have the SLOOP); false when it does not.
constexpr size_t npos = (size_t)-1;
bool match(const std::vector<Ins> &ins, size_t i, int f, size_t *end, size_t *added)
{
    const Body &b = kBodies[f];
    size_t j = i;
    *added = npos;
    for (int k = 0; k < b.n; ++k) {
        if (j < ins.size() && ins[j].op == b.op[k]) {
            ++j;
        } else if (b.op[k] == SLOOP && !ins[i].pending && *added == npos && j < ins.size()) {
            *added = j;
        } else {
            return false;
        }
    }
    *end = j;
    return true;
}

struct Step {
    int kind = 0; // 0 the instruction itself, 1 CALL, 2 LOOPCALL
    int f = 0;
    size_t end = 0;
    uint32_t count = 0;
};

} // namespace

uint32_t SfntAutohFunctions(int32_t base, uint8_t *out)
{
    if (base < 0 || base > 32767 - kAutohFunctionCount) return 0;
    std::vector<int32_t> ids;
    std::vector<uint8_t> ops;
    for (int f = 0; f < kAutohFunctionCount; ++f) {
        ids.push_back(base + f);
        ops.push_back(FDEF);
        ops.insert(ops.end(), kBodies[f].op, kBodies[f].op + kBodies[f].n);
        ops.push_back(ENDF);
    }
    return writeProgram(ids, ops, out, 0xFFFF);
}

int32_t SfntAutohFunctionBase(const uint8_t *fpgm, uint32_t length)
{
    if (!fpgm || length == 0) return -1;
    // The definitions without their pushed ids are the same for every base.
    std::vector<uint8_t> defs;
    for (int f = 0; f < kAutohFunctionCount; ++f) {
        defs.push_back(FDEF);
        defs.insert(defs.end(), kBodies[f].op, kBodies[f].op + kBodies[f].n);
        defs.push_back(ENDF);
    }
    const uint8_t *end = fpgm + length;
    for (const uint8_t *at = std::search(fpgm, end, defs.begin(), defs.end()); at != end;
         at = std::search(at + 1, end, defs.begin(), defs.end())) {
        // The pushes of the ids end where the definitions start.
        const uint32_t t = (uint32_t)(at - fpgm);
        for (uint32_t s = t > 4 * kAutohFunctionCount + 8 ? t - 4 * kAutohFunctionCount - 8 : 0; s < t; ++s) {
            std::vector<int32_t> ids;
            uint32_t code = 0;
            if (!readPushes(fpgm + s, t - s, ids, &code) || code != t - s || ids.size() != kAutohFunctionCount)
                continue;
            const int32_t base = ids[0];
            std::vector<uint8_t> block(SfntAutohFunctions(base, nullptr));
            if (block.empty() || SfntAutohFunctions(base, block.data()) != block.size() || s + block.size() > length ||
                memcmp(fpgm + s, block.data(), block.size()) != 0)
                continue;
            return base;
        }
    }
    return -1;
}

// The length of the instruction at p (its pushed bytes counted), 0 when it
// runs past end.
static uint32_t instructionLength(const uint8_t *p, const uint8_t *end)
{
    uint32_t n = 1;
    if (*p == 0x40 || *p == 0x41) {
        if (end - p < 2) return 0;
        n = 2 + (uint32_t)p[1] * (*p == 0x40 ? 1 : 2);
    } else if (*p >= 0xB0 && *p <= 0xB7) {
        n = 1 + (*p - 0xAFu);
    } else if (*p >= 0xB8 && *p <= 0xBF) {
        n = 1 + 2 * (*p - 0xB7u);
    }
    return n <= (uint32_t)(end - p) ? n : 0;
}

int32_t SfntFontProgramFunctionEnd(const uint8_t *fpgm, uint32_t length)
{
    if (!fpgm) return 0;
    const uint8_t *p = fpgm, *end = fpgm + length;
    std::vector<int32_t> stack;
    int32_t top = 0;
    while (p < end) {
        const uint32_t n = instructionLength(p, end);
        if (n == 0) return -1;
        if (*p == FDEF || *p == IDEF) {
            // The id (or opcode) it takes, then its body up to its ENDF.
            if (stack.empty()) return -1;
            if (*p == FDEF && stack.back() < 0) return -1;
            if (*p == FDEF) top = std::max(top, stack.back() + 1);
            stack.pop_back();
            p += n;
            while (p < end && *p != ENDF) {
                const uint32_t m = instructionLength(p, end);
                if (m == 0) return -1;
                p += m;
            }
            if (p == end) return -1;
            ++p;
            continue;
        }
        std::vector<int32_t> values;
        uint32_t code = 0;
        if (!readPushes(p, n, values, &code) || code != n) return -1;
        stack.insert(stack.end(), values.rbegin(), values.rend());
        p += n;
    }
    return top;
}

// The work of a compaction, kept from program to program (one at a time:
// the library runs on one thread).
namespace {
struct CompactWork {
    std::vector<int32_t> values, nv;
    std::vector<Ins> ins;
    std::vector<int64_t> cost, run; // run: kAutohFunctionCount rows of n + 1
    std::vector<uint8_t> more, nops;
    std::vector<Step> best;
};
CompactWork g_work;

// The bodies that may match from an instruction: those that start with it,
// or with an SLOOP and then it.
struct FirstOps {
    uint8_t count[256] = {};
    uint8_t f[256][kAutohFunctionCount] = {};
    FirstOps()
    {
        for (int b = 0; b < kAutohFunctionCount; ++b) {
            const Body &body = kBodies[b];
            for (int k = 0; k < (body.op[0] == SLOOP && body.n > 1 ? 2 : 1); ++k) {
                const uint8_t op = body.op[k];
                f[op][count[op]++] = (uint8_t)b;
            }
        }
    }
};
const FirstOps kFirstOps;
} // namespace

uint32_t SfntCompactAutohProgram(const uint8_t *in, uint32_t length, int32_t base, int32_t points, uint8_t *out,
                                 bool *calls)
{
    if (calls) *calls = false;
    if (!in || length == 0) return 0;
    const auto unchanged = [&] {
        memmove(out, in, length);
        return length;
    };
    CompactWork &w = g_work;
    std::vector<int32_t> &values = w.values;
    std::vector<Ins> &ins = w.ins;
    uint32_t code = 0;
    if (!readPushes(in, length, values, &code)) return unchanged();
    // The instructions with their values; SLOOP 1 left out where the count
    // is 1 already.
    ins.clear();
    int32_t loop = 1;
    bool pending = false;
    size_t v = 0;
    for (uint32_t i = code; i < length; ++i) {
        const uint8_t op = in[i];
        const int n = takes(op, loop);
        if (n < 0 || v + (size_t)n > values.size()) return unchanged();
        if (op == SLOOP) {
            if (values[v] < 0) return unchanged();
            if (values[v] == 1 && !pending) {
                ++v;
                continue;
            }
            loop = values[v];
        }
        ins.push_back({op, pending, (uint32_t)v, (uint32_t)n});
        v += (size_t)n;
        if (op == SLOOP) {
            pending = true;
        } else if (op == IP || op == ALIGNRP) {
            loop = 1;
            pending = false;
        }
    }
    if (v != values.size()) return unchanged();
    const bool functions = base >= 0 && base <= 32767 - kAutohFunctionCount;
    const int idBytes = base + kAutohFunctionCount - 1 > 255 ? 2 : 1;
    const int64_t loopLimit = std::max<int64_t>(50, 10 * (int64_t)std::max(points, 0)) + 50;
    // cost[i]: the fewest bytes for the instructions from i on; run[f][i]:
    // the fewest for the instructions from i on when they start with one or
    // more runs of body f that one LOOPCALL calls, the LOOPCALL itself not
    // counted (more[f][i]: the call goes on after the run at i).
    const size_t n = ins.size(), row = n + 1;
    constexpr int64_t none = INT64_MAX / 4;
    std::vector<int64_t> &cost = w.cost, &run = w.run;
    std::vector<uint8_t> &more = w.more;
    std::vector<Step> &best = w.best;
    cost.assign(row, 0);
    best.assign(row, Step());
    const auto choose = [&](bool loops) {
        run.assign(functions ? kAutohFunctionCount * row : 0, none);
        more.assign(run.size(), 0);
        for (size_t i = n; i-- > 0;) {
            cost[i] = cost[i + 1] + 1;
            best[i] = {0, 0, i + 1, 0};
            const uint8_t op = ins[i].op;
            for (int c = 0; functions && c < kFirstOps.count[op]; ++c) {
                const int f = kFirstOps.f[op][c];
                size_t end = 0, added = 0;
                if (!match(ins, i, f, &end, &added)) continue;
                const int64_t extra = added != npos;
                const int64_t on = run[(size_t)f * row + end];
                run[(size_t)f * row + i] = extra + std::min(cost[end], on);
                more[(size_t)f * row + i] = on < cost[end];
                if (kBodies[f].n > 1 && cost[end] + 1 + idBytes + extra < cost[i]) {
                    cost[i] = cost[end] + 1 + idBytes + extra;
                    best[i] = {1, f, end, 1};
                }
                if (loops && on < none && 2 + idBytes + extra + on < cost[i]) {
                    cost[i] = 2 + idBytes + extra + on;
                    best[i] = {2, f, 0, 0};
                }
            }
        }
    };
    // The runs a LOOPCALL at i calls, and the instruction after them.
    const auto runs = [&](size_t i, int f, uint32_t *count) {
        *count = 0;
        for (;;) {
            size_t end = 0, added = 0;
            match(ins, i, f, &end, &added);
            ++*count;
            const bool on = *count == 1 || more[(size_t)f * row + i];
            i = end;
            if (!on) break;
        }
        return i;
    };
    choose(true);
    int64_t iterations = 0;
    for (size_t i = 0; i < n;) {
        if (best[i].kind == 2) {
            uint32_t k = 0;
            i = runs(i, best[i].f, &k);
            iterations += k;
        } else {
            i = best[i].end;
        }
    }
    // FreeType ends a glyph program whose LOOPCALLs iterate more than about
    // ten times its points.
    if (iterations > loopLimit) choose(false);
    std::vector<int32_t> &nv = w.nv;
    std::vector<uint8_t> &nops = w.nops;
    nv.clear();
    nops.clear();
    bool called = false;
    const auto take = [&](size_t i) {
        nv.insert(nv.end(), values.begin() + ins[i].at, values.begin() + ins[i].at + ins[i].n);
    };
    for (size_t i = 0; i < n;) {
        const Step &s = best[i];
        if (s.kind == 0) {
            take(i);
            nops.push_back(ins[i].op);
            i = s.end;
            continue;
        }
        called = true;
        uint32_t count = 1;
        const size_t stop = s.kind == 2 ? runs(i, s.f, &count) : s.end;
        nv.push_back(base + s.f);
        if (s.kind == 2) nv.push_back((int32_t)count);
        nops.push_back(s.kind == 2 ? LOOPCALL : CALL);
        while (i < stop) {
            size_t end = 0, added = 0;
            match(ins, i, s.f, &end, &added);
            for (size_t j = i; j < end; ++j) {
                if (j == added) nv.push_back(1);
                take(j);
            }
            i = end;
        }
    }
    // Made apart and copied only when no longer than the input: out may be in.
    const uint32_t len = writeProgram(nv, nops, out, length);
    if (len == 0) return unchanged();
    if (calls) *calls = called;
    return len;
}
