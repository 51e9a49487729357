// Type 2 charstring interpreter: runs one glyph program into the glyph
// callbacks with absolute coordinates. Stack depth (48), subroutine nesting
// (10), stem count (96), transient array (32) and the number of executed
// operators per glyph are limited, so bad programs end in an error, never a
// hang or a read outside the charstring.
#include <cmath>
#include <cstring>

#include "cffparse.h"
#include "ttpostlists.h"

namespace cffk {

namespace {

// kMaxStack sizes the operand array in Interp and the scratch copy in the roll operator,
// kTransient the put/get array and kMaxStems the stem array, so the checks and the storage change
// together. kMaxOps counts numbers as well as operators, since it is tested for each token run()
// reads.
enum { kMaxStack = 48, kMaxDepth = 10, kMaxStems = 96, kMaxOps = 2000000, kTransient = 32 };

// Edges are absolute, already summed from the charstring's deltas: x positions when vert is set, y
// positions otherwise. e1 can lie below e0 when the stem's width operand is negative; the pair is
// passed on in that order.
struct Stem {
    bool vert;
    double e0, e1;
};

// Leaves through an exception, so callers need no code after it and a failed check abandons the
// whole glyph at any subroutine depth. Callbacks made before the failure are not undone. what is
// optional detail appended to the code's general text.
[[noreturn]] void bad(int code, const char *what)
{
    Error e;
    e.code = code;
    e.text = errText(code);
    if (what) {
        e.text += ": ";
        e.text += what;
    }
    e.need = 0;
    throw e;
}

// Thrown by width() to leave run() from any nesting level once the width is known; runGlyph()
// catches it as a normal end, unlike Error, which passes through to the caller.
struct WidthDone {};

// State of one glyph program. run() pushes numbers on st and hands operators to the methods below;
// path and stem operators read their operands from the bottom of the stack and then set sp to 0,
// while arithmetic ones work at the top. Subroutines run on the same object and so share the
// stack, point, stems and counters. A seac part gets an Interp of its own. The font and its FDInfo
// are held by reference or pointer and must outlive it.
struct Interp {
    const Font &f;
    abfGlyphCallbacks *cb;
    const FDInfo *fi;
    bool widthOnly;
    bool component; // seac part: no width, no hints
    double ox = 0, oy = 0; // offset of a seac accent
    double st[kMaxStack];
    int sp = 0;
    // Zeroed at the start, so a get from a slot without an earlier put yields 0.
    double trans[kTransient] = {};
    // The glyph's stems (at most kMaxStems): a fixed array, so that a glyph
    // costs no allocation.
    Stem stems[kMaxStems];
    // Number of valid entries in stems. It also fixes how many mask bytes follow hintmask and
    // cntrmask, so a miscount would make run() read mask data as operators.
    size_t nStems = 0;
    bool widthDone = false;
    bool pathStarted = false;
    // Set once the first hint set has gone out, whether from beginPath() or from a hint mask ahead
    // of the path; later hint masks then count as replacements.
    bool initialSent = false;
    bool orderSent = false;
    // Set by endchar, so that the callers of a subroutine holding it stop too instead of carrying
    // on after the call.
    bool ended = false;
    // Current point without the seac offset; ox and oy are added as coordinates are handed to a
    // callback. It is kept in double so that rounding to float does not build up over relative
    // moves.
    double x = 0, y = 0;
    long ops = 0;
    int seacDepth = 0;

    Interp(const Font &font, abfGlyphCallbacks *c, const FDInfo *fd, bool wo, bool comp)
        : f(font), cb(c), fi(fd), widthOnly(wo), component(comp)
    {
    }

    void push(double v)
    {
        if (sp >= kMaxStack)
            bad(ErrStackOverflow, nullptr);
        st[sp++] = v;
    }
    // Guards operators that read from the top of the stack; without it st[sp - n] would index
    // before the array.
    void want(int n)
    {
        if (sp < n)
            bad(ErrStackUnderflow, nullptr);
    }

    // First stack-clearing operator: an extra leading argument is the width.
    void width(bool extra)
    {
        // Later stack-clearing operators pass through here as well. A surplus operand is then left
        // in place, and the caller's own argument count check rejects it.
        if (widthDone)
            return;
        widthDone = true;
        double w = fi->defaultWidthX;
        if (extra) {
            // The operand is a difference from nominalWidthX: with a nominal width of 500, a
            // leading -20 gives 480. Without the operand the width is defaultWidthX as it stands.
            w = fi->nominalWidthX + st[0];
            // The width sits at the bottom of the stack, so the rest moves down one place and the
            // operators can read their arguments from st[0].
            memmove(st, st + 1, (size_t)(sp - 1) * sizeof(double));
            sp--;
        }
        if (!component && cb->width)
            cb->width(cb, (float)w);
        if (widthOnly)
            throw WidthDone();
    }

    void sendStem(const Stem &s, int flags)
    {
        if (component || !cb->stem)
            return;
        cb->stem(cb, flags | (s.vert ? ABF_VERT_STEM : 0), (float)s.e0, (float)s.e1);
    }

    // Runs before each drawing callback, so the stems arrive ahead of the first path element. If
    // no hint mask came before the path, all declared stems form the initial hint set.
    void beginPath()
    {
        if (!initialSent) {
            initialSent = true;
            for (size_t i = 0; i < nStems; i++)
                sendStem(stems[i], 0);
        }
        pathStarted = true;
    }

    void addStems(bool vert)
    {
        // Stem arguments come in pairs, so an odd count means a leading width. If the width was
        // already taken, the count stays odd and the next check fails.
        width(sp & 1);
        if (sp & 1)
            bad(ErrCharstring, "odd stem argument count");
        // Each pair is a gap from the previous stem's far edge and a width. Operands 10 20 30 5
        // give stems 10 to 30 and 60 to 65. The sum restarts at 0 with each operator.
        double e = 0;
        for (int i = 0; i + 1 < sp; i += 2) {
            if (nStems >= kMaxStems)
                bad(ErrHintCount, nullptr);
            double e0 = e + st[i];
            double e1 = e0 + st[i + 1];
            stems[nStems++] = {vert, e0, e1};
            e = e1;
        }
        sp = 0;
    }

    void mask(const uint8_t *m, bool cntr)
    {
        // Before the first mask's stems, every declared stem in its order
        // (ABF_ORDER_STEM): the masks select from that list, and a hinting
        // renderer reads the whole of it, the stems no mask selects too. A
        // glyph whose path begins before any mask sends the whole list as
        // its first hint set instead.
        if (!orderSent && !initialSent && !component && cb->stem) {
            orderSent = true;
            for (size_t i = 0; i < nStems; i++)
                sendStem(stems[i], ABF_ORDER_STEM);
        }
        bool first = true;
        // A hint mask ahead of any path is the initial set and its stems carry no flag. Once a set
        // has been sent, the first selected stem carries ABF_NEW_HINTS to mark the replacement. A
        // counter mask is never the initial set, so beginPath() still sends the full list after
        // it.
        bool initial = !cntr && !initialSent && !pathStarted;
        for (size_t i = 0; i < nStems; i++) {
            // Bits run from the high end of each byte in declaration order: stem 0 is 0x80 of byte
            // 0, stem 9 is 0x40 of byte 1.
            if (!(m[i >> 3] & (0x80 >> (i & 7))))
                continue;
            int flags = 0;
            if (cntr)
                flags = ABF_CNTR_STEM | (first ? ABF_NEW_GROUP : 0);
            else if (!initial && first)
                flags = ABF_NEW_HINTS;
            sendStem(stems[i], flags);
            first = false;
        }
        // A hint mask that selects no stem turns the hints off: a hint set
        // without stems.
        if (first && !cntr && nStems && !component && cb->stem)
            cb->stem(cb, ABF_EMPTY_HINTS, 0.0f, 0.0f);
        if (initial)
            initialSent = true;
    }

    void moveTo(double dx, double dy)
    {
        beginPath();
        x += dx;
        y += dy;
        if (cb->move)
            cb->move(cb, (float)(x + ox), (float)(y + oy));
    }
    void lineTo(double dx, double dy)
    {
        beginPath();
        x += dx;
        y += dy;
        if (cb->line)
            cb->line(cb, (float)(x + ox), (float)(y + oy));
    }
    void curveTo(double dx1, double dy1, double dx2, double dy2, double dx3, double dy3)
    {
        beginPath();
        double x1 = x + dx1, y1 = y + dy1;
        double x2 = x1 + dx2, y2 = y1 + dy2;
        x = x2 + dx3;
        y = y2 + dy3;
        if (cb->curve)
            cb->curve(cb, (float)(x1 + ox), (float)(y1 + oy), (float)(x2 + ox), (float)(y2 + oy),
                      (float)(x + ox), (float)(y + oy));
    }
    void flex(double depth, const double d[12])
    {
        // Without a flex callback, or inside a seac part, the flex becomes two ordinary curves
        // with the same points, and the depth is dropped.
        if (!cb->flex || component) {
            curveTo(d[0], d[1], d[2], d[3], d[4], d[5]);
            curveTo(d[6], d[7], d[8], d[9], d[10], d[11]);
            return;
        }
        beginPath();
        double p[12];
        // The twelve deltas chain from point to point. cx and cy stay free of the offset because
        // they become the new current point; adding ox there would apply it again on the next
        // operator.
        double cx = x, cy = y;
        for (int i = 0; i < 12; i += 2) {
            cx += d[i];
            cy += d[i + 1];
            p[i] = cx + ox;
            p[i + 1] = cy + oy;
        }
        x = cx;
        y = cy;
        cb->flex(cb, (float)depth, (float)p[0], (float)p[1], (float)p[2], (float)p[3],
                 (float)p[4], (float)p[5], (float)p[6], (float)p[7], (float)p[8], (float)p[9],
                 (float)p[10], (float)p[11]);
    }

    // hvcurveto / vhcurveto: alternating start tangents.
    void altCurves(bool horiz)
    {
        // Four operands per curve, plus at most one extra for the final curve.
        if (sp < 4 || (sp % 4 != 0 && sp % 4 != 1))
            bad(ErrCharstring, "curve argument count");
        int i = 0;
        while (sp - i >= 4) {
            // With exactly five operands left, the fifth is the end tangent's otherwise zero
            // component. Nine operands make two curves: the first takes 0 to 3, the second 4 to 7
            // and also 8.
            bool last = sp - i == 5;
            double *a = st + i;
            if (horiz)
                curveTo(a[0], 0, a[1], a[2], last ? a[4] : 0, a[3]);
            else
                curveTo(0, a[0], a[1], a[2], a[3], last ? a[4] : 0);
            horiz = !horiz;
            i += 4;
            if (last)
                i++;
        }
        sp = 0;
    }

    // Executes the bytes from start up to end of the font data, calling itself for subroutines.
    // depth is 0 for the glyph's own program. Within the loop pos stays below end, so the unsigned
    // end - pos in the length checks cannot wrap.
    void run(uint32_t start, uint32_t end, int depth)
    {
        const uint8_t *d = f.data;
        uint32_t pos = start;
        while (pos < end) {
            if (++ops > kMaxOps)
                bad(ErrOpLimit, nullptr);
            uint8_t b0 = d[pos];
            if (b0 >= 32) {
                double v;
                if (b0 <= 246) {
                    // One byte covers -107 to 107: byte 139 is 0 and byte 239 is 100.
                    v = (int)b0 - 139;
                    pos++;
                } else if (b0 <= 250) {
                    if (end - pos < 2) bad(ErrCharstring, "truncated number");
                    // Two bytes cover 108 to 1131: 247 0 is 108, and 250 255 is 3 * 256 + 255 +
                    // 108 = 1131. The next form mirrors this for -108 to -1131.
                    v = ((int)b0 - 247) * 256 + d[pos + 1] + 108;
                    pos += 2;
                } else if (b0 <= 254) {
                    if (end - pos < 2) bad(ErrCharstring, "truncated number");
                    v = -((int)b0 - 251) * 256 - d[pos + 1] - 108;
                    pos += 2;
                } else {
                    if (end - pos < 5) bad(ErrCharstring, "truncated number");
                    // Signed 16.16 fixed point: bytes 00 01 80 00 are 98304, which divided by
                    // 65536 is 1.5.
                    int32_t fx = (int32_t)((uint32_t)d[pos + 1] << 24 | (uint32_t)d[pos + 2] << 16 |
                                           (uint32_t)d[pos + 3] << 8 | d[pos + 4]);
                    v = fx / 65536.0;
                    pos += 5;
                }
                push(v);
                continue;
            }
            if (b0 == 28) {
                if (end - pos < 3) bad(ErrCharstring, "truncated number");
                push((int16_t)(d[pos + 1] << 8 | d[pos + 2]));
                pos += 3;
                continue;
            }
            // Steps past the operator first, so mask bytes and the second byte of an escape are
            // read from pos.
            pos++;
            switch (b0) {
            case 1: // hstem
            case 18: // hstemhm
                addStems(false);
                break;
            case 3: // vstem
            case 23: // vstemhm
                addStems(true);
                break;
            case 19: // hintmask
            case 20: { // cntrmask
                // Operands left before a mask are vertical stems whose operator was omitted. A
                // single operand here is just the width: addStems() takes it and adds no stem.
                if (sp > 0)
                    addStems(true);
                else
                    width(false);
                // Must follow addStems(), because the implied stems count towards the mask length.
                // Nine stems need two bytes, eight need one.
                uint32_t nb = (uint32_t)(nStems + 7) / 8;
                if (nb == 0)
                    bad(ErrCharstring, "hint mask without stems");
                if (end - pos < nb)
                    bad(ErrCharstring, "truncated hint mask");
                mask(d + pos, b0 == 20);
                // The mask is raw data; without this skip its bytes would be decoded as numbers
                // and operators.
                pos += nb;
                break;
            }
            case 21: // rmoveto
                // A move is often the first stack-clearing operator, so one operand beyond its own
                // two is taken as the width. The same test with one operand serves hmoveto and
                // vmoveto.
                width(sp > 2);
                want(2);
                if (sp != 2) bad(ErrCharstring, "rmoveto arguments");
                moveTo(st[0], st[1]);
                sp = 0;
                break;
            case 22: // hmoveto
                width(sp > 1);
                want(1);
                if (sp != 1) bad(ErrCharstring, "hmoveto arguments");
                moveTo(st[0], 0);
                sp = 0;
                break;
            case 4: // vmoveto
                width(sp > 1);
                want(1);
                if (sp != 1) bad(ErrCharstring, "vmoveto arguments");
                moveTo(0, st[0]);
                sp = 0;
                break;
            case 5: // rlineto
                if (sp < 2 || (sp & 1)) bad(ErrCharstring, "rlineto arguments");
                for (int i = 0; i < sp; i += 2)
                    lineTo(st[i], st[i + 1]);
                sp = 0;
                break;
            case 6: // hlineto
            case 7: { // vlineto
                want(1);
                bool h = b0 == 6;
                // Directions alternate with each operand: hlineto with 10 20 30 draws right 10, up
                // 20, right 30.
                for (int i = 0; i < sp; i++, h = !h)
                    h ? lineTo(st[i], 0) : lineTo(0, st[i]);
                sp = 0;
                break;
            }
            case 8: // rrcurveto
                if (sp < 6 || sp % 6) bad(ErrCharstring, "rrcurveto arguments");
                for (int i = 0; i < sp; i += 6)
                    curveTo(st[i], st[i + 1], st[i + 2], st[i + 3], st[i + 4], st[i + 5]);
                sp = 0;
                break;
            case 24: // rcurveline
                if (sp < 8 || (sp - 2) % 6) bad(ErrCharstring, "rcurveline arguments");
                for (int i = 0; i < sp - 2; i += 6)
                    curveTo(st[i], st[i + 1], st[i + 2], st[i + 3], st[i + 4], st[i + 5]);
                lineTo(st[sp - 2], st[sp - 1]);
                sp = 0;
                break;
            case 25: // rlinecurve
                if (sp < 8 || (sp - 6) % 2) bad(ErrCharstring, "rlinecurve arguments");
                for (int i = 0; i < sp - 6; i += 2)
                    lineTo(st[i], st[i + 1]);
                curveTo(st[sp - 6], st[sp - 5], st[sp - 4], st[sp - 3], st[sp - 2], st[sp - 1]);
                sp = 0;
                break;
            case 26: { // vvcurveto
                int i = 0;
                double dx1 = 0;
                // An odd count puts a single dx1 first. It bends the start of the first curve and
                // is zeroed after it, so later curves start vertically. hhcurveto does the same
                // with dy1.
                if (sp & 1) dx1 = st[i++];
                if (sp - i < 4 || (sp - i) % 4) bad(ErrCharstring, "vvcurveto arguments");
                for (; i < sp; i += 4) {
                    curveTo(dx1, st[i], st[i + 1], st[i + 2], 0, st[i + 3]);
                    dx1 = 0;
                }
                sp = 0;
                break;
            }
            case 27: { // hhcurveto
                int i = 0;
                double dy1 = 0;
                if (sp & 1) dy1 = st[i++];
                if (sp - i < 4 || (sp - i) % 4) bad(ErrCharstring, "hhcurveto arguments");
                for (; i < sp; i += 4) {
                    curveTo(st[i], dy1, st[i + 1], st[i + 2], st[i + 3], 0);
                    dy1 = 0;
                }
                sp = 0;
                break;
            }
            case 30: altCurves(false); break; // vhcurveto
            case 31: altCurves(true); break; // hvcurveto
            case 10: // callsubr
            case 29: { // callgsubr
                want(1);
                // Local subroutines come from the glyph's own font dictionary and global ones from
                // the font, each with its own bias. A dictionary without local subroutines makes
                // callsubr an error.
                const Index *ix = b0 == 10 ? (fi->hasSubrs ? &fi->subrs : nullptr) : &f.gsubrs;
                int32_t bias = b0 == 10 ? fi->bias : f.gbias;
                double v = st[--sp];
                if (!ix || v != std::floor(v))
                    bad(ErrSubrIndex, nullptr);
                // Operands are stored minus the bias so that short number forms reach more
                // subroutines: with a bias of 107, operand -107 calls subroutine 0. The range is
                // tested as a double, before the cast to an unsigned index.
                double n = v + bias;
                if (n < 0 || n >= ix->count)
                    bad(ErrSubrIndex, nullptr);
                if (depth + 1 > kMaxDepth)
                    bad(ErrSubrDepth, nullptr);
                uint32_t a, b;
                f.element(*ix, (uint32_t)n, &a, &b);
                run(a, b, depth + 1);
                // The subroutine may have held the glyph's endchar; bytes after the call must then
                // not run.
                if (ended)
                    return;
                break;
            }
            case 11: // return
                if (depth == 0)
                    bad(ErrCharstring, "return outside a subroutine");
                return;
            case 14: // endchar
                // endchar takes no operands, or four for an accented composite, so one or five
                // means a leading width.
                width(sp == 1 || sp == 5);
                if (sp == 4) {
                    seac(st[0], st[1], st[2], st[3]);
                } else if (sp != 0) {
                    bad(ErrCharstring, "endchar arguments");
                }
                sp = 0;
                ended = true;
                return;
            case 12: {
                if (pos >= end) bad(ErrCharstring, "escape at end");
                uint8_t b1 = d[pos++];
                escape(b1);
                break;
            }
            default:
                bad(ErrCharstring, "reserved operator");
            }
        }
        // A subroutine has to end with return or endchar. The glyph's own program may simply run
        // out, and runGlyph() then settles a width still pending.
        if (depth > 0)
            bad(ErrCharstring, "subroutine without return");
    }

    // Two-byte operators. Logic and arithmetic leave their result in the lowest operand's slot and
    // shrink the stack, so a two-operand operator needs no overflow check.
    void escape(uint8_t op)
    {
        switch (op) {
        case 0: sp = 0; break; // dotsection (obsolete)
        case 3: want(2); st[sp - 2] = (st[sp - 2] != 0 && st[sp - 1] != 0); sp--; break;
        case 4: want(2); st[sp - 2] = (st[sp - 2] != 0 || st[sp - 1] != 0); sp--; break;
        case 5: want(1); st[sp - 1] = st[sp - 1] == 0; break;
        case 9: want(1); st[sp - 1] = std::fabs(st[sp - 1]); break;
        case 10: want(2); st[sp - 2] += st[sp - 1]; sp--; break;
        case 11: want(2); st[sp - 2] -= st[sp - 1]; sp--; break;
        case 12:
            want(2);
            if (st[sp - 1] == 0) bad(ErrCharstring, "division by zero");
            st[sp - 2] /= st[sp - 1];
            sp--;
            break;
        case 14: want(1); st[sp - 1] = -st[sp - 1]; break;
        case 15: want(2); st[sp - 2] = st[sp - 2] == st[sp - 1]; sp--; break;
        case 18: want(1); sp--; break;
        case 20: {
            want(2);
            double i = st[sp - 1];
            // Written as a negated range test so that a NaN fails as well. A fractional index is
            // truncated: 3.7 uses slot 3.
            if (!(i >= 0 && i < kTransient)) bad(ErrCharstring, "put index");
            trans[(int)i] = st[sp - 2];
            sp -= 2;
            break;
        }
        case 21: {
            want(1);
            double i = st[sp - 1];
            if (!(i >= 0 && i < kTransient)) bad(ErrCharstring, "get index");
            st[sp - 1] = trans[(int)i];
            break;
        }
        case 22: {
            want(4);
            // Of the four operands s1 s2 v1 v2, s1 is kept when v1 <= v2, otherwise s2.
            double r = st[sp - 2] <= st[sp - 1] ? st[sp - 4] : st[sp - 3];
            sp -= 4;
            push(r);
            break;
        }
        case 23: push(0.5); break; // random: a fixed value keeps output reproducible
        case 24: want(2); st[sp - 2] *= st[sp - 1]; sp--; break;
        case 26:
            want(1);
            if (st[sp - 1] < 0) bad(ErrCharstring, "sqrt of a negative value");
            st[sp - 1] = std::sqrt(st[sp - 1]);
            break;
        case 27: want(1); push(st[sp - 1]); break;
        case 28: { want(2); double t = st[sp - 1]; st[sp - 1] = st[sp - 2]; st[sp - 2] = t; break; }
        case 29: {
            want(1);
            double i = st[sp - 1];
            if (i != std::floor(i)) bad(ErrCharstring, "index argument");
            // A negative index copies the top element, like dup. The index operand itself is
            // overwritten by the copy, so the depth does not change.
            if (i < 0) i = 0;
            if (i >= sp - 1) bad(ErrStackUnderflow, nullptr);
            st[sp - 1] = st[sp - 2 - (int)i];
            break;
        }
        case 30: {
            want(2);
            double nd = st[sp - 2], jd = st[sp - 1];
            if (nd != std::floor(nd) || jd != std::floor(jd) || nd < 0 || nd > sp - 2)
                bad(ErrCharstring, "roll arguments");
            sp -= 2;
            int n = (int)nd;
            if (n > 0) {
                // Reduced by fmod before the conversion, so a large count still fits, then brought
                // into 0 to n - 1. With n = 3, j = 1 turns a b c into c a b, and j = -1 becomes 2
                // and gives b c a.
                long j = (long)std::fmod(jd, n);
                if (j < 0) j += n;
                double tmp[kMaxStack];
                double *base = st + sp - n;
                for (int k = 0; k < n; k++)
                    tmp[(k + j) % n] = base[k];
                memcpy(base, tmp, (size_t)n * sizeof(double));
            }
            break;
        }
        case 34: { // hflex
            if (sp != 7) bad(ErrCharstring, "hflex arguments");
            // The outer ends and the joining point are level: the second curve takes back the
            // first one's dy through -st[2], so the flex ends at its starting y.
            double a[12] = {st[0], 0, st[1], st[2], st[3], 0, st[4], 0, st[5], -st[2], st[6], 0};
            flex(50, a);
            sp = 0;
            break;
        }
        case 35: { // flex
            if (sp != 13) bad(ErrCharstring, "flex arguments");
            flex(st[12], st);
            sp = 0;
            break;
        }
        case 36: { // hflex1
            if (sp != 9) bad(ErrCharstring, "hflex1 arguments");
            // The last dy cancels the three given ones, which returns the end point to the
            // starting y.
            double a[12] = {st[0], st[1], st[2], st[3], st[4], 0,
                            st[5], 0, st[6], st[7], st[8], -(st[1] + st[3] + st[7])};
            flex(50, a);
            sp = 0;
            break;
        }
        case 37: { // flex1
            if (sp != 11) bad(ErrCharstring, "flex1 arguments");
            double dx = st[0] + st[2] + st[4] + st[6] + st[8];
            double dy = st[1] + st[3] + st[5] + st[7] + st[9];
            double a[12];
            memcpy(a, st, 10 * sizeof(double));
            // The single last operand runs along the longer axis and the other axis returns to its
            // start. If the first five deltas sum to (100, 5) and the operand is 20, the last
            // delta is (20, -5). A tie takes the vertical case.
            if (std::fabs(dx) > std::fabs(dy)) {
                a[10] = st[10];
                a[11] = -dy;
            } else {
                a[10] = -dx;
                a[11] = st[10];
            }
            flex(50, a);
            sp = 0;
            break;
        }
        default:
            bad(ErrCharstring, "reserved escape operator");
        }
    }

    // Draws a composite from two glyphs named by their StandardEncoding codes: the base at the
    // current offset, the accent shifted by adx, ady. Each part runs as a program of its own, so
    // its endchar ends just that part.
    void seac(double adx, double ady, double bchar, double achar)
    {
        if (component || seacDepth > 0)
            bad(ErrSeac, "accent inside an accent");
        if (f.cid)
            bad(ErrSeac, "seac in a CID-keyed font");
        auto glyphOf = [&](double c) -> int32_t {
            // The range test comes first because the code indexes a table of 256 names.
            if (c < 0 || c > 255 || c != std::floor(c) || !ttpost_stdenc[(int)c])
                bad(ErrSeac, "code");
            int32_t g = f.glyphByName(ttpost_stdenc[(int)c]);
            if (g < 0)
                bad(ErrSeac, "component glyph missing");
            return g;
        };
        // Both parts are looked up before anything is drawn, so a missing accent does not leave a
        // lone base glyph.
        int32_t base = glyphOf(bchar), acc = glyphOf(achar);
        beginPath();
        for (int part = 0; part < 2; part++) {
            int32_t g = part == 0 ? base : acc;
            // The part uses the FDInfo of its own glyph, so its local subroutine calls resolve
            // there.
            Interp sub(f, cb, &f.fdinfo[f.fdselect[g]], false, true);
            sub.seacDepth = 1;
            // Marked as done so that a surplus operand in the part is not taken for a width. The
            // part's charstring may still start with one only if width() is allowed to strip it.
            sub.widthDone = true;
            sub.initialSent = true;
            sub.ox = ox + (part ? adx : 0);
            sub.oy = oy + (part ? ady : 0);
            uint32_t a, b;
            f.element(f.charstrings, (uint32_t)g, &a, &b);
            sub.run(a, b, 0);
            ops += sub.ops;
        }
    }
};

} // namespace

// Entry point for one glyph. With widthOnly the program stops at the operator that settles the
// width, before any path callback that operator would make. Malformed programs and a gid out of
// range surface as a thrown Error.
void runGlyph(const Font &font, uint32_t gid, abfGlyphCallbacks *cb, bool widthOnly, uint32_t)
{
    if (gid >= font.nGlyphs)
        bad(ErrNoGlyph, nullptr);
    uint32_t a, b;
    font.element(font.charstrings, gid, &a, &b);
    Interp in(font, cb, &font.fdinfo[font.fdselect[gid]], widthOnly, false);
    try {
        in.run(a, b, 0);
        if (!in.widthDone)
            in.width(false); // program without any stack-clearing operator
    } catch (WidthDone &) {
    }
}

} // namespace cffk
