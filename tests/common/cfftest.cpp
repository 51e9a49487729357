/*
 * Makes small CFF tables in memory, serves a CFF reader or writer from strings instead of files,
 * and records the glyphs it draws so that they can be compared with fontTools' reading of the same
 * font. The library's callbacks find their object through direct_ctx. A recorded glyph is built up
 * in the recorder's cur between the begin and the end callback, and only then stored under its
 * glyph number. The reference side parses a script's text into the same RecGlyph form, and
 * compareGlyph puts the two side by side.
 */
#include "cfftest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "sfntbytes.h"
#include "testfonts.h"

namespace velmotest {

// ---- small CFF tables --------------------------------------------------------

std::string cffIndex(const std::vector<std::string> &items)
{
    // An INDEX is a 16-bit count, an offset size, count + 1 offsets and the data, so at most
    // 65,535 items fit. Offsets count from 1, the byte before the data: the single item "T" gives
    // 00 01, 04, the offsets 1 and 2, then the letter, 12 bytes in all. An empty INDEX is its two
    // count bytes alone.
    std::string out;
    out += (char)(items.size() >> 8);
    out += (char)items.size();
    if (items.empty())
        return out;
    out += (char)4;
    uint32_t off = 1;
    auto put = [&](uint32_t v) {
        for (int s = 24; s >= 0; s -= 8)
            out += (char)(v >> s);
    };
    put(off);
    for (const auto &i : items) {
        off += (uint32_t)i.size();
        put(off);
    }
    for (const auto &i : items)
        out += i;
    return out;
}

// A DICT integer in its longest form, the byte 29 and four bytes, high one first. Every value
// takes five bytes, which lets makeCff measure a DICT before it knows the offsets.
std::string int5(int32_t v)
{
    std::string s(1, (char)29);
    for (int sh = 24; sh >= 0; sh -= 8)
        s += (char)(v >> sh);
    return s;
}

// Lays the table out in two passes: a Top DICT with zero offsets gives the sizes, then the real
// offsets replace the zeros without moving anything. The Top DICT is 17 bytes and its INDEX 28, so
// without global subroutines the CharStrings lie at 4 + 12 + 28 + 2 + 2 = 48.
std::string makeCff(const std::vector<std::string> &glyphs, const std::vector<std::string> &gsubrs,
                    const std::vector<std::string> &lsubrs)
{
    // The length is given because the second byte is zero and would end a plain C string.
    std::string header("\x01\x00\x04\x04", 4);
    std::string names = cffIndex({"T"});
    std::string strings = cffIndex({});
    std::string gs = cffIndex(gsubrs);
    std::string priv;
    if (!lsubrs.empty())
        priv = int5(0) + "\x13"; // Subrs offset, fixed below
    // Top DICT: CharStrings (17) and Private (18), fixed-size operands.
    auto topOf = [&](uint32_t cs, uint32_t pv) {
        return int5((int32_t)cs) + "\x11" + int5((int32_t)priv.size()) + int5((int32_t)pv) + "\x12";
    };
    std::string top = cffIndex({topOf(0, 0)});
    uint32_t base = (uint32_t)(header.size() + names.size() + top.size() + strings.size() + gs.size());
    std::string cs = cffIndex(glyphs);
    uint32_t csOff = base, pvOff = base + (uint32_t)cs.size();
    // The Subrs offset counts from the start of the Private DICT. That DICT is 6 bytes, an integer
    // and its operator, so the offset is 6 and the local subroutines must follow it directly, as
    // they do in the returned string.
    if (!lsubrs.empty())
        priv = int5((int32_t)priv.size()) + "\x13";
    top = cffIndex({topOf(csOff, pvOff)});
    return header + names + top + strings + gs + cs + priv + cffIndex(lsubrs);
}

// ---- memory streams --------------------------------------------------------

static CffMemStreams *ms(ctlStreamCallbacks *cb)
{
    return static_cast<CffMemStreams *>(cb->direct_ctx);
}

// The handle is the stream object itself, so each id has one position, shared by whoever opens it
// again. The source keeps its bytes and is only rewound; the other two start empty. An unknown id
// gives null.
static void *msOpen(ctlStreamCallbacks *cb, int id, size_t size)
{
    CffMemStreams *m = ms(cb);
    CffMemStreams::Stream *s = id == CTL_SRC_STREAM_ID   ? &m->src
                               : id == CTL_DST_STREAM_ID ? &m->dst
                               : id == CTL_TMP_STREAM_ID ? &m->tmp
                                                         : nullptr;
    if (!s)
        return nullptr;
    if (s != &m->src) {
        s->data.clear();
        s->data.reserve(size); // the size the writer announces
    }
    s->pos = 0;
    s->error = false;
    return s;
}

// The end itself is a valid place, where a write appends. An offset outside the data leaves the
// position at the end and sets the error, which stays until the stream is opened again.
static int msSeek(ctlStreamCallbacks *, void *stream, long off)
{
    auto *s = static_cast<CffMemStreams::Stream *>(stream);
    if (off < 0 || (size_t)off > s->data.size()) {
        s->pos = s->data.size();
        s->error = true;
        return -1;
    }
    s->pos = (size_t)off;
    return 0;
}

static long msTell(ctlStreamCallbacks *, void *stream)
{
    return (long)static_cast<CffMemStreams::Stream *>(stream)->pos;
}

// Hands out all the bytes that are left in one piece, without copying: from position 100 of 250 it
// gives 150 and moves to 250. The pointer leads into the stream's string, so it holds only until
// that string changes. At the end it returns 0 and leaves *ptr alone.
static size_t msRead(ctlStreamCallbacks *, void *stream, char **ptr)
{
    auto *s = static_cast<CffMemStreams::Stream *>(stream);
    if (s->pos >= s->data.size())
        return 0;
    *ptr = &s->data[s->pos];
    size_t n = s->data.size() - s->pos;
    s->pos = s->data.size();
    return n;
}

static size_t msWrite(ctlStreamCallbacks *, void *stream, size_t count, const char *ptr)
{
    auto *s = static_cast<CffMemStreams::Stream *>(stream);
    if (s->pos == s->data.size()) {
        s->data.append(ptr, count);
    } else {
        // A write after a seek back replaces bytes in place and grows the string only by what runs
        // over: 4 bytes at position 8 of 10 make it 12 long.
        if (s->data.size() < s->pos + count)
            s->data.resize(s->pos + count);
        memcpy(&s->data[s->pos], ptr, count);
    }
    s->pos += count;
    return count;
}

static int msStatus(ctlStreamCallbacks *, void *stream)
{
    auto *s = static_cast<CffMemStreams::Stream *>(stream);
    // An error comes before the position: 1 after a failed seek, else 0 while bytes are left and 2
    // at the end.
    return s->error ? 1 : s->pos < s->data.size() ? 0 : 2;
}

static int msClose(ctlStreamCallbacks *, void *stream)
{
    // The data stays, so that a test can look at what was written after the library has closed the
    // stream.
    static_cast<CffMemStreams::Stream *>(stream)->pos = 0;
    return 0;
}

// One function for all three requests: size 0 frees, a null pointer allocates zeroed memory, and
// anything else resizes, where the added part is not zeroed.
static void *memManage(ctlMemoryCallbacks *, void *ptr, size_t size)
{
    if (size == 0) {
        free(ptr);
        return nullptr;
    }
    if (ptr)
        return realloc(ptr, size);
    return calloc(1, size);
}

CffMemStreams::CffMemStreams(const std::string &source)
{
    src.data = source;
    // Both callback tables hold this object's address, so it must stay where it is while the
    // library uses them.
    cb = {this, nullptr, msOpen, msSeek, msTell, msRead, msWrite, msStatus, msClose};
    mem = {this, memManage};
}

// ---- recorder --------------------------------------------------------------

static GlyphRecorder *rec(abfGlyphCallbacks *cb)
{
    return static_cast<GlyphRecorder *>(cb->direct_ctx);
}

static int recBeg(abfGlyphCallbacks *cb, abfGlyphInfo *info)
{
    GlyphRecorder *r = rec(cb);
    r->order.push_back(info->tag);
    // An empty wanted set keeps every glyph. order gets the glyph's number either way.
    r->keep = r->wanted.empty() || r->wanted.count(info->tag);
    r->cur = RecGlyph();
    r->cur.gid = info->tag;
    // A glyph not kept is measured but not recorded: the reader draws it all
    // the same, and recording every point of a large font only to drop it
    // was most of the time of the whole-font reads under the sanitizers.
    if (r->keep && (info->flags & ABF_GLYPH_CID)) {
        r->cur.label = std::to_string(info->cid);
        r->cur.fd = info->iFD;
    } else if (r->keep) {
        r->cur.label = info->gname.ptr ? info->gname.ptr : "";
        // A glyph can have several codes, chained from the one inside info; the mark for no
        // encoding is left out, so an unencoded glyph has an empty list.
        for (const abfEncoding *e = &info->encoding; e; e = e->next)
            if (e->code != ABF_GLYPH_UNENC)
                r->cur.codes.push_back(e->code);
    }
    abfGlyphCallbacks m = abfGlyphMetricsCallbacks;
    m.direct_ctx = &r->met;
    m.beg(&m, info);
    return ABF_CONT_RET;
}

static void recWidth(abfGlyphCallbacks *cb, float w)
{
    rec(cb)->cur.width = w;
}

// Each operator adds one letter to ops and its coordinates to pts, two for M and L and six for C,
// the same form that cffReference reads.
static void recPt(GlyphRecorder *r, char op, std::initializer_list<float> v)
{
    if (!r->keep)
        return;
    r->cur.ops.push_back(op);
    for (float f : v)
        r->cur.pts.push_back(f);
}

// The metrics callbacks are copied anew for each call; what they gather lies in r->met, so nothing
// is lost between the copies.
static abfGlyphCallbacks metOf(GlyphRecorder *r)
{
    abfGlyphCallbacks m = abfGlyphMetricsCallbacks;
    m.direct_ctx = &r->met;
    return m;
}

static void recMove(abfGlyphCallbacks *cb, float x, float y)
{
    GlyphRecorder *r = rec(cb);
    recPt(r, 'M', {x, y});
    abfGlyphCallbacks m = metOf(r);
    m.move(&m, x, y);
}

static void recLine(abfGlyphCallbacks *cb, float x, float y)
{
    GlyphRecorder *r = rec(cb);
    recPt(r, 'L', {x, y});
    abfGlyphCallbacks m = metOf(r);
    m.line(&m, x, y);
}

static void recCurve(abfGlyphCallbacks *cb, float x1, float y1, float x2, float y2, float x3,
                     float y3)
{
    GlyphRecorder *r = rec(cb);
    recPt(r, 'C', {x1, y1, x2, y2, x3, y3});
    abfGlyphCallbacks m = metOf(r);
    m.curve(&m, x1, y1, x2, y2, x3, y3);
}

static void recStem(abfGlyphCallbacks *cb, int flags, float e0, float e1)
{
    GlyphRecorder *r = rec(cb);
    // The declared list the reader sends before a glyph's first mask is no
    // hint: the hint sets are recorded (an empty one as its marker).
    if (r->keep && !(flags & ABF_ORDER_STEM))
        r->cur.stems.push_back({flags, {e0, e1}});
}

// A flex is recorded as its two curves and its depth is dropped, so it equals a reference path
// that has two plain curves there.
static void recFlex(abfGlyphCallbacks *cb, float, float x1, float y1, float x2, float y2,
                    float x3, float y3, float x4, float y4, float x5, float y5, float x6,
                    float y6)
{
    recCurve(cb, x1, y1, x2, y2, x3, y3);
    recCurve(cb, x4, y4, x5, y5, x6, y6);
}

static void recEnd(abfGlyphCallbacks *cb)
{
    GlyphRecorder *r = rec(cb);
    abfGlyphCallbacks m = metOf(r);
    m.end(&m);
    // The box is read after the metrics' end callback, and only when their flag bit is set;
    // otherwise hasBox stays false.
    if (r->met.flags & 1) {
        r->cur.hasBox = true;
        r->cur.box[0] = r->met.real_mtx.left;
        r->cur.box[1] = r->met.real_mtx.bottom;
        r->cur.box[2] = r->met.real_mtx.right;
        r->cur.box[3] = r->met.real_mtx.top;
    }
    // cur is moved from here and made new by the next recBeg. A glyph number drawn twice keeps its
    // later drawing.
    if (r->keep)
        r->glyphs[r->cur.gid] = std::move(r->cur);
}

GlyphRecorder::GlyphRecorder()
{
    cb = {this, nullptr, nullptr, recBeg, recWidth, recMove, recLine, recCurve, recStem,
          recFlex, nullptr, nullptr, recEnd};
    abfMetricsInit(&met);
}

// ---- fontTools reference ---------------------------------------------------

std::string cffDicts(const std::string &fontPath, int fontNo)
{
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/cff_dicts.py";
    const std::string cmd = velmotest::fontToolsPython() + " '" + script + "' '" + fontPath + "' " + std::to_string(fontNo);
    static const std::string installed = "/usr/share/fonts/";
    std::string text;
    // Only a font below this folder goes through the cache, under a key such as
    // cff_dicts_of-FreeSerif.otf-0.txt. A failure is reported to the test without ending it, and
    // the text got so far is returned.
    if (fontPath.compare(0, installed.size(), installed) == 0) {
        const std::string key =
            "cff_dicts_of-" + fontPath.substr(fontPath.rfind('/') + 1) + "-" + std::to_string(fontNo) + ".txt";
        if (!cachedCommandOutput(key, cmd, {fontPath, script}, &text))
            ADD_FAILURE() << "dictionaries failed: " << cmd;
        return text;
    }
    const std::string out = tempDir() + "/dicts.txt";
    if (runCommand(cmd + " > '" + out + "'") != 0)
        ADD_FAILURE() << "dictionaries failed: " << cmd;
    return readFile(out);
}

// Reads one line per glyph: number, label, FD, width, box or "-", and path, parted by tabs. A
// failed command gives an empty map as well as a test failure.
std::map<uint32_t, RecGlyph> cffReference(const std::string &fontPath, int fontNo, int step)
{
    std::map<uint32_t, RecGlyph> out;
    std::string dir = tempDir();
    std::string file = dir + "/ref.txt";
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/cff_reference.py";
    std::string cmd = velmotest::fontToolsPython() + " '" + script + "' '" + fontPath + "' " + std::to_string(fontNo) + " " +
                      std::to_string(step) + " '" + file + "'";
    // The reference of an installed font is made once per build folder and
    // kept in the test cache (several programs compare with the same one and
    // fontTools takes seconds for a large font); that of a file a test wrote
    // is made each time.
    static const std::string installed = "/usr/share/fonts/";
    std::string text;
    if (fontPath.compare(0, installed.size(), installed) == 0) {
        const std::string name = fontPath.substr(fontPath.rfind('/') + 1);
        const std::string key = "cff_reference-" + name + "-" + std::to_string(fontNo) + "-" + std::to_string(step) +
                                ".txt";
        // The script writes to a file while the cache keeps what a command prints, hence the cat.
        if (!cachedCommandOutput(key, cmd + " && cat '" + file + "'", {fontPath, script}, &text)) {
            ADD_FAILURE() << "reference failed: " << cmd;
            return out;
        }
    } else {
        if (runCommand(cmd) != 0) {
            ADD_FAILURE() << "reference failed: " << cmd;
            return out;
        }
        text = readFile(file);
    }
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        size_t p = 0;
        for (;;) {
            size_t t = line.find('\t', p);
            // Splitting by hand keeps empty fields, the last one too: a glyph without a path still
            // gives six.
            f.push_back(line.substr(p, t == std::string::npos ? std::string::npos : t - p));
            if (t == std::string::npos)
                break;
            p = t + 1;
        }
        // Reading stops at the first malformed line; the glyphs before it are still returned.
        if (f.size() != 6) {
            ADD_FAILURE() << "bad reference line " << line;
            break;
        }
        RecGlyph g;
        g.gid = (uint32_t)std::stoul(f[0]);
        g.label = f[1];
        g.fd = std::stoi(f[2]);
        g.width = std::stod(f[3]);
        if (f[4] != "-") {
            g.hasBox = true;
            std::istringstream b(f[4]);
            b >> g.box[0] >> g.box[1] >> g.box[2] >> g.box[3];
        }
        std::istringstream ps(f[5]);
        std::string tok;
        while (ps >> tok) {
            if (tok == "M" || tok == "L" || tok == "C") {
                g.ops.push_back(tok[0]);
            } else {
                g.pts.push_back(std::stod(tok));
            }
        }
        out[g.gid] = std::move(g);
    }
    return out;
}

// An empty result means equal within the tolerances; a difference of exactly tol passes. Stems and
// codes are not compared.
std::string compareGlyph(const RecGlyph &ref, const RecGlyph &got, double tol, double boxTol,
                         bool compareFD)
{
    std::ostringstream e;
    if (ref.label != got.label)
        e << "label " << ref.label << " vs " << got.label << "; ";
    if (compareFD && ref.fd != got.fd)
        e << "fd " << ref.fd << " vs " << got.fd << "; ";
    if (std::fabs(ref.width - got.width) > tol)
        e << "width " << ref.width << " vs " << got.width << "; ";
    // The coordinates are compared only when the operators match, since otherwise the same index
    // would mean different points. The message gives the operator counts, which can be equal when
    // just the letters differ.
    if (ref.ops != got.ops || ref.pts.size() != got.pts.size()) {
        e << "path ops differ (" << ref.ops.size() << " vs " << got.ops.size() << "); ";
    } else {
        for (size_t i = 0; i < ref.pts.size(); i++)
            if (std::fabs(ref.pts[i] - got.pts[i]) > tol) {
                e << "coordinate " << i << ": " << ref.pts[i] << " vs " << got.pts[i] << "; ";
                // The first coordinate that is off is enough; one shift would otherwise list every
                // later point.
                break;
            }
    }
    if (ref.hasBox != got.hasBox) {
        e << "bbox presence differs; ";
    } else if (ref.hasBox) {
        for (int i = 0; i < 4; i++)
            if (std::fabs(ref.box[i] - got.box[i]) > boxTol) {
                e << "bbox[" << i << "] " << ref.box[i] << " vs " << got.box[i] << "; ";
                break;
            }
    }
    return e.str();
}

} // namespace velmotest
