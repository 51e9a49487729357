/*
 * Turns fonts into point arrays by three roads: the CFF reader, where cffGlyphSample does the work
 * for the other CFF functions; the glyf point list, which ttfSimpleGlyphs rearranges contour by
 * contour; and lines of text from fontTools scripts or a fixture. The resulting glyphs can be
 * converted to ZQ outlines, where the quadratic path ends in the cubic one. Master pairs and whole
 * fonts go out to scripts instead, and the answers come back as text. No state is held in memory
 * between calls; only script output and drawn digests persist, in the test cache.
 */
#include "outlinefonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "cff_funcs.h"
#include "fonttables.h"
#include "glyftables.h"
#include "testfonts.h"
#include "ttglyfbridge.h"
#include "zqkern.h"

namespace velmotest {

namespace {

// The two tables are read once, at construction, so one instance can serve a loop over many
// glyphs.
struct Hmtx {
    std::string hhea, hmtx;
    explicit Hmtx(const std::string &path) : hhea(fontTable(path, "hhea")), hmtx(fontTable(path, "hmtx")) {}
    bool get(uint32_t gid, float *advance, float *lsb) const
    {
        // The count of long metrics is the last field of 'hhea', in bytes 34 and 35, so a shorter
        // table cannot give it.
        if (hhea.size() < 36)
            return false;
        auto u16 = [](const std::string &b, size_t o) { return (uint32_t)((uint8_t)b[o] << 8 | (uint8_t)b[o + 1]); };
        uint32_t nlong = u16(hhea, 34);
        if (nlong == 0 || hmtx.size() < 4 * (size_t)nlong)
            return false;
        // Glyphs past the long metrics share the last advance. With nlong 3, glyph 5 takes its
        // advance from record 2, at byte 8.
        uint32_t a = gid < nlong ? gid : nlong - 1;
        *advance = (float)u16(hmtx, 4 * a);
        // A long record is advance then bearing, 4 bytes; after these come bare 2-byte bearings.
        // With nlong 3, glyph 1 has its bearing at 4 + 2 = 6 and glyph 5 at 12 + 2 * 2 = 16.
        size_t lo = gid < nlong ? 4 * (size_t)gid + 2 : 4 * (size_t)nlong + 2 * (size_t)(gid - nlong);
        if (lo + 2 > hmtx.size())
            return false;
        *lsb = (float)(int16_t)u16(hmtx, lo);
        // A bearing past the end of 'hmtx' returns false with *advance already written, so callers
        // should use neither value unless the result is true.
        return true;
    }
};

} // namespace

// Reads both tables from the font on each call; a loop over glyphs does better with one Hmtx of
// its own.
bool glyphMetrics(const std::string &fontPath, uint32_t gid, float *advance, float *lsb)
{
    return Hmtx(fontPath).get(gid, advance, lsb);
}

std::vector<FontGlyph> freeSerifGlyphs()
{
    std::string font = fontPath("FreeSerif.otf");
    return font.empty() ? std::vector<FontGlyph>() : cffGlyphs(font);
}

std::vector<FontGlyph> cffGlyphs(const std::string &font)
{
    return cffGlyphSample(font, 0, 1, nullptr);
}

// Opens the font once and reads the chosen glyphs through one set of buffers. The step must be at
// least 1, since 0 would read the same glyph for ever.
std::vector<FontGlyph> cffGlyphSample(const std::string &font, size_t first, size_t step, size_t *count)
{
    std::vector<FontGlyph> out;
    if (count)
        *count = 0;
    cffRecovery jmp;
    int32_t st = 0;
    cffuncCtx *ctx = cff_ctx_new(font.c_str(), &st, nullptr, &jmp);
    if (!ctx)
        return out;
    // Set before any outline is read, so the count holds even when the first glyph fails.
    if (count)
        *count = ctx->pCFFF->nGlyphs;
    const int32_t cap = 30000;
    std::vector<int16_t> k(cap);
    std::vector<float> x(cap), y(cap);
    // The loop compares step with the glyphs left instead of adding first, so a huge step cannot
    // overflow. With 10 glyphs and step 4 it visits 0, 4 and 8; there 4 < 2 is false and gid
    // becomes 10, which ends it.
    const size_t glyphs = ctx->pCFFF->nGlyphs;
    // (A step past the font's end, SIZE_MAX say, reads the first glyph only.)
    for (size_t gid = first; gid < glyphs; gid = step < glyphs - gid ? gid + step : glyphs) {
        int32_t n = 0, lsb, rsb, tw, x0, x1, y0, y1;
        char nm[64];
        if (get_one_otf_glyph_fast(ctx, (uint32_t)gid, k.data(), x.data(), y.data(), cap, &n, &lsb, &rsb, &tw, &x0, &x1, &y0,
                                   &y1, nm, sizeof nm))
            break;
        FontGlyph g;
        g.gid = (uint32_t)gid;
        // Only the n points of this glyph are copied out, because the next glyph overwrites the
        // same buffers.
        g.k.assign(k.begin(), k.begin() + n);
        g.x.assign(x.begin(), x.begin() + n);
        g.y.assign(y.begin(), y.begin() + n);
        g.tw = (float)tw;
        g.lsb = (float)lsb;
        out.push_back(std::move(g));
    }
    // Reached after a failed glyph too, since the loop breaks instead of returning; a return
    // inside it would leak the context.
    cff_ctx_delete(ctx);
    return out;
}

std::vector<FontGlyph> freeSerifSample(size_t first, size_t step, size_t *count)
{
    std::string font = fontPath("FreeSerif.otf");
    if (font.empty()) {
        if (count)
            *count = 0;
        return {};
    }
    return cffGlyphSample(font, first, step, count);
}

size_t cffGlyphCount(const std::string &font)
{
    size_t count = 0;
    cffGlyphSample(font, 0, SIZE_MAX, &count); // glyph 0 read only
    return count;
}

std::vector<FontGlyph> dejaVuSimpleGlyphs()
{
    return ttfSimpleGlyphs(fontPath("DejaVuSans.ttf"));
}

// Reads each simple glyph's points into shared buffers, then rebuilds every contour from the flags
// and the contour ends in the raw record. Labels are made here, not taken from k.
std::vector<FontGlyph> ttfSimpleGlyphs(const std::string &path)
{
    std::vector<FontGlyph> out;
    GlyfTables t(path);
    Hmtx m(path);
    if (!t.ok)
        return out;
    const int32_t cap = 20000;
    std::vector<uint8_t> flag(cap);
    std::vector<int16_t> k(cap);
    std::vector<float> x(cap), y(cap);
    for (uint32_t gid = 0; gid < t.numGlyphs(); ++gid) {
        uint32_t len = 0;
        const uint8_t *rec = t.glyph(gid, &len);
        // The record opens with a 10-byte header whose first word is the signed contour count:
        // negative for a composite glyph, 0 for one without contours. Both are passed over.
        if (!rec || len < 10 || (int16_t)(rec[0] << 8 | rec[1]) <= 0)
            continue;
        int16_t st = 0;
        int32_t last = getglyfdata(rec, len, flag.data(), k.data(), x.data(), y.data(), cap, &st);
        if (last <= 0)
            continue;
        // Contours as listed: each closed by a copy of its first point.
        FontGlyph g;
        g.gid = gid;
        const uint16_t nc = (uint16_t)(rec[0] << 8 | rec[1]);
        int32_t s = 0;
        for (uint16_t c = 0; c < nc; ++c) {
            // The last point index of each contour is stored from byte 10 on, and a contour begins
            // one after the previous end. With ends 3 and 7, contour 1 reads 3 from bytes 10 and
            // 11, so first is 4 and n is 4.
            uint32_t end = (uint32_t)(rec[10 + 2 * c] << 8 | rec[11 + 2 * c]);
            uint32_t first = c ? (uint32_t)(rec[8 + 2 * c] << 8 | rec[9 + 2 * c]) + 1 : 0;
            int32_t n = end >= first ? (int32_t)(end - first + 1) : 0;
            if (n == 0)
                continue;
            // On-curve from the flag byte: the first point's label is 12 either way.
            auto on = [&](int32_t i) { return (flag[(size_t)(s + i)] & 1) != 0; };
            // A TrueType contour may be listed from a control point, so the first on-curve point
            // is sought as the new start. If there is none, r reaches n and the contour adds
            // nothing.
            int32_t r = 0;
            while (r < n && !on(r))
                ++r;
            // The points are walked round from r and end on r again. With n 4 and the flags off,
            // on, off, on, r is 1: points 1, 2, 3, 0, 1 come out, labelled 12, 14, 13, 14, 13.
            if (r < n) {
                for (int32_t i = 0; i <= n; ++i) {
                    size_t q = (size_t)(s + (r + i) % n);
                    g.k.push_back(i == 0 ? 12 : (i == n || on((r + i) % n)) ? 13 : 14);
                    g.x.push_back(x[q]);
                    g.y.push_back(y[q]);
                }
            }
            // A contour takes n + 1 entries in the buffers, one more than its own points. The step
            // is taken for a contour left out as well, or the following ones would be read from
            // the wrong place.
            s += n + 1;
        }
        // A glyph is dropped when no contour gave points or when its metrics cannot be read, so
        // list positions are not glyph ids; use g.gid.
        if (g.k.empty() || !m.get(gid, &g.tw, &g.lsb))
            continue;
        out.push_back(std::move(g));
    }
    return out;
}

std::string cjkFont0Otf(const std::string &dir)
{
    std::string cff = fontTable(fontPath("NotoSansCJK-Regular.ttc"), "CFF ", 0);
    if (cff.empty())
        return std::string();
    // An OpenType header of 12 bytes and one table record of 16 make 28, which is also where the
    // table data starts.
    std::string otf(28, '\0');
    // The version tag 'OTTO' and a table count of 1. The remaining header fields and the record's
    // checksum stay 0.
    memcpy(&otf[0], "OTTO\0\1", 6);
    memcpy(&otf[12], "CFF ", 4);
    otf[23] = 28; // the table's offset; its length follows
    // The length goes into bytes 24 to 27, high byte first: a size of 0x00012345 is written as 00
    // 01 23 45.
    for (int i = 0; i < 4; ++i)
        otf[24 + i] = (char)(cff.size() >> (24 - 8 * i));
    const std::string path = dir + "/cjk0.otf";
    return writeFile(path, otf + cff) ? path : std::string();
}

std::vector<FontGlyph> dejaVuCompositeGlyphs()
{
    std::vector<FontGlyph> out;
    Hmtx m(fontPath("DejaVuSans.ttf"));
    std::ifstream in(dataPath("outlines/dejavusans_composites.txt"));
    std::string line;
    // Each line holds a glyph id, a point count and that many triples of label, x and y.
    while (std::getline(in, line)) {
        std::istringstream is(line);
        FontGlyph g;
        int n = 0;
        is >> g.gid >> n;
        for (int i = 0; i < n; ++i) {
            int l;
            float px, py;
            is >> l >> px >> py;
            g.k.push_back((int16_t)l);
            g.x.push_back(px);
            g.y.push_back(py);
        }
        // The stream has failed if the line was short or malformed, so such a glyph is left out
        // rather than kept with made-up points.
        if (is && m.get(g.gid, &g.tw, &g.lsb))
            out.push_back(std::move(g));
    }
    return out;
}

namespace {

// The glyphs of outline_points.py's lines but those it marks.
std::vector<FontGlyph> outlinePointLines(const std::string &text)
{
    std::vector<FontGlyph> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        int gid = 0, mark = 0, n = 0;
        // The line gives glyph id, mark and point count, then a label, x and y for each point.
        l >> gid >> mark >> n;
        FontGlyph g;
        g.gid = uint32_t(gid);
        for (int i = 0; i < n; ++i) {
            int k = 0;
            float x = 0, y = 0;
            l >> k >> x >> y;
            g.k.push_back(int16_t(k));
            g.x.push_back(x);
            g.y.push_back(y);
        }
        // A marked glyph leaves no entry at all, which is how toolGlyph comes to report it as not
        // found.
        if (!mark)
            out.push_back(std::move(g));
    }
    return out;
}

} // namespace

std::vector<FontGlyph> toolOutlines(const std::string &path, int fontNumber, int step)
{
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/outline_points.py";
    // Face and step are part of the key because each pair gives different output: face 0 and step
    // 50 of a/X.ttc use outline_points-X.ttc-0-50.txt. A path without a slash is used whole, as
    // npos + 1 is 0.
    const std::string key = "outline_points-" + path.substr(path.rfind('/') + 1) + "-" + std::to_string(fontNumber) +
                            "-" + std::to_string(step) + ".txt";
    std::string text;
    if (!cachedCommandOutput(key,
                             fontToolsPython() + " '" + script + "' '" + path + "' " + std::to_string(fontNumber) +
                                 " " + std::to_string(step) + " /dev/stdout",
                             {path, script}, &text))
        return std::vector<FontGlyph>();
    return outlinePointLines(text);
}

FontGlyph toolGlyph(const std::string &path, unsigned gid, int face)
{
    // The script's sweep from the glyph on, by a step past the font's end:
    // that glyph alone.
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/outline_points.py";
    const std::string out = tempDir() + "/outline-point-glyph.txt";
    // A font holds at most 65535 glyphs, so a step of 65536 from gid cannot reach a second one.
    if (runCommand(fontToolsPython() + " '" + script + "' '" + path + "' " + std::to_string(face) + " 65536 '" + out + "' " + std::to_string(gid)) !=
        0) {
        ADD_FAILURE() << "outline_points.py failed on " << path;
        return FontGlyph();
    }
    for (const FontGlyph &g : outlinePointLines(readFile(out)))
        if (g.gid == gid)
            return g;
    ADD_FAILURE() << "glyph " << gid << " not in " << path;
    return FontGlyph();
}

std::vector<std::string> glyphNames(const std::string &fontPath)
{
    std::vector<std::string> names;
    // The names are joined by spaces and split again on white space, which keeps glyph order:
    // names[i] belongs to glyph i.
    std::istringstream is(fontToolsEval(fontPath, "' '.join(f.getGlyphOrder())"));
    std::string n;
    while (is >> n)
        names.push_back(n);
    return names;
}

// Writes both masters of every pair to a text file, runs the script on it and returns its output
// lines. A failed run yields the single line "interp_check failed".
std::vector<std::string> interpolatableProblems(const std::string &kind,
                                                const std::vector<MasterPair> &glyphs)
{
    const std::string dir = tempDir(), src = dir + "/outlines.txt";
    {
        // The stream lives in a block of its own so that it is flushed and closed before the
        // script opens the file.
        std::ofstream f(src);
        for (const MasterPair &g : glyphs)
            for (int m = 0; m < 2; ++m) {
                // A line reads name, master number and points, such as A|0|12 0 0 13 100 0, so a
                // name must not contain the bar or a line feed.
                f << g.name << "|" << m << "|";
                for (size_t i = 0; i < g.k[m].size(); ++i)
                    f << g.k[m][i] << " " << g.x[m][i] << " " << g.y[m][i] << " ";
                f << "\n";
            }
    }
    const std::string out = dir + "/problems.txt";
    std::vector<std::string> lines;
    if (runCommand(fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/interp_check.py' '" + src +
                   "' " + kind + " '" + dir + "' > '" + out + "'") != 0) {
        lines.push_back("interp_check failed");
        return lines;
    }
    std::ifstream in(out);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::string interpolatableIncompatibility(const std::string &kind,
                                          const std::vector<MasterPair> &glyphs)
{
    std::vector<std::string> lines = interpolatableProblems(kind, glyphs);
    // The closing count must equal the number of pairs given; otherwise a script that stopped
    // early would look like one that found no problem. The failure line of interpolatableProblems
    // ends up here too.
    if (lines.empty() || lines.back() != "checked " + std::to_string(glyphs.size()))
        return "interp_check gave no count";
    // Other kinds of problem are passed over; just the first line about structure, or about a
    // failure, is returned.
    for (const std::string &l : lines)
        for (const char *bad : {"path_count", "node_count", "node_incompatibility", "failed"})
            if (l.find(bad) != std::string::npos)
                return l;
    return std::string();
}

// Converts to Bezier in local arrays and leaves the rest to zqFromCubic. The size of k is the
// capacity for both stages, so the caller must size k, x and y alike beforehand.
bool zqFromQuadratic(const FontGlyph &g, std::vector<int16_t> &k, std::vector<float> &x,
                     std::vector<float> &y, int32_t *n)
{
    integer cap = (integer)k.size(), nq = (integer)g.k.size(), lk = 6000, st = 0;
    std::vector<shortint> qk(g.k.begin(), g.k.end()), qh(lk), bk(cap);
    // The library routines take every argument by address and without const, so they work on
    // copies and g stays unchanged.
    std::vector<real> qx(g.x.begin(), g.x.end()), qy(g.y.begin(), g.y.end()), bx(cap), by(cap);
    fkhzq_(qk.data(), qx.data(), qy.data(), &nq, qh.data(), &lk, &st);
    if (st)
        return false;
    integer nb = 0;
    qqtobe_(qh.data(), qk.data(), qx.data(), qy.data(), bk.data(), bx.data(), by.data(), &cap, &nb, &st);
    if (st || nb < 2)
        return false;
    FontGlyph be;
    // Cut to the nb points made, because zqFromCubic takes its point count from the vector's size
    // and would otherwise convert the unused tail.
    be.k.assign(bk.begin(), bk.begin() + nb);
    be.x.assign(bx.begin(), bx.begin() + nb);
    be.y.assign(by.begin(), by.begin() + nb);
    return zqFromCubic(be, k, x, y, n);
}

// Labels the contours with fkhzq_, converts with betozq_ and then merges close points with dopp_.
// On failure *n is left as it was, though k, x and y may already have been written.
bool zqFromCubic(const FontGlyph &g, std::vector<int16_t> &k, std::vector<float> &x, std::vector<float> &y,
                 int32_t *n)
{
    integer cap = (integer)k.size(), nb = (integer)g.k.size(), lk = 6000, st = 0;
    if (nb < 2)
        return false;
    // The arrays keep the capacity, as the store's buffer does.
    const size_t size = static_cast<size_t>(cap > nb ? cap : nb);
    std::vector<shortint> bh(lk), bk(size);
    std::vector<real> bx(size), by(size);
    std::copy(g.k.begin(), g.k.end(), bk.begin());
    std::copy(g.x.begin(), g.x.end(), bx.begin());
    std::copy(g.y.begin(), g.y.end(), by.begin());
    fkhzq_(bk.data(), bx.data(), by.data(), &nb, bh.data(), &lk, &st);
    if (st)
        return false;
    real fact = 1, tdo = 0.5f;
    integer nz = 0;
    betozq_(bh.data(), &fact, bk.data(), bx.data(), by.data(), k.data(), x.data(), y.data(), &cap, &nz, &st);
    if (st || nz < 2)
        return false;
    // The count goes in by address and merging can lower it, so *n must be taken from nz after
    // this call.
    dopp_(&nz, k.data(), x.data(), y.data(), &tdo);
    *n = nz;
    return true;
}

// Copies the points, so the pair stays valid after the masters' buffers are reused; each array
// must hold at least its n points.
MasterPair masterPair(const std::string &name, const int16_t *k0, const float *x0,
                      const float *y0, int32_t n0, const int16_t *k1, const float *x1,
                      const float *y1, int32_t n1)
{
    MasterPair p;
    p.name = name;
    p.k[0].assign(k0, k0 + n0), p.x[0].assign(x0, x0 + n0), p.y[0].assign(y0, y0 + n0);
    p.k[1].assign(k1, k1 + n1), p.x[1].assign(x1, x1 + n1), p.y[1].assign(y1, y1 + n1);
    return p;
}

namespace {

// The lines of glyph_digests.py for a font: the names and "advance lsb
// digest" in glyph order; false when the script fails. An installed font's
// lines (one below /usr/share/fonts) are kept in the build folder (every
// saved-and-read-back test compares with them, and fontTools' draw of a
// whole font takes seconds). With the lines of a first font (reference),
// the glyphs read as the same bytes take their digests from there; any
// font's glyphs drawn before (in this build folder) take theirs from the
// memo.
bool glyphDigests(const std::string &font, const std::string *reference, std::vector<std::string> *names,
                  std::vector<std::string> *values, std::string *lines = nullptr)
{
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/glyph_digests.py";
    // The memo of drawn glyphs by the digest of their inputs, a folder in
    // the test cache of this fontTools under a name of the script's own
    // text: a changed script or another fontTools starts a new one.
    const std::string memo =
        cachedOutputPath("glyph_digests-memo-" + std::to_string(std::hash<std::string>()(readFile(script))));
    std::string command = fontToolsPython() + " '" + script + "' '" + font + "'";
    std::string text;
    // A reference is looked at first, so an installed font compared with another one takes this
    // branch and its output is not kept under a name of its own.
    if (reference) {
        const std::string dir = tempDir();
        if (!writeFile(dir + "/reference.txt", *reference))
            return false;
        command += " '" + dir + "/reference.txt' --memo '" + memo + "' > '" + dir + "/digests.txt'";
        if (runCommand(command) != 0)
            return false;
        text = readFile(dir + "/digests.txt");
    } else if (font.rfind("/usr/share/fonts/", 0) == 0) {
        command += " --memo '" + memo + "'";
        const std::string base = font.substr(font.rfind('/') + 1);
        if (!cachedCommandOutput("glyph_digests-" + base + ".txt", command, {font, script}, &text))
            return false;
    } else {
        const std::string out = tempDir() + "/digests.txt";
        if (runCommand(command + " --memo '" + memo + "' > '" + out + "'") != 0)
            return false;
        text = readFile(out);
    }
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, advance, lsb, digest, inputs;
        // All five fields must be present, and one short line fails the whole font. The last is
        // left out of the value, since differing input bytes may still draw the same outline.
        if (!(fields >> name >> advance >> lsb >> digest >> inputs))
            return false;
        names->push_back(name);
        values->push_back(advance + " " + lsb + " " + digest);
    }
    // The whole text is handed on, last field included, because glyphDiff gives it back to the
    // script as the reference.
    if (lines)
        *lines = text;
    // A font that gave no glyphs counts as a failure, so that two empty lists never pass as equal.
    return !names->empty();
}

} // namespace

// The listing itself is kept just for fonts below /usr/share/fonts/; for another font the run
// fills the memo of drawn glyphs alone.
bool keepGlyphDigests(const std::string &font, size_t *glyphs)
{
    std::vector<std::string> names, values;
    const bool ok = glyphDigests(font, nullptr, &names, &values);
    *glyphs = names.size();
    return ok;
}

// The glyphs of each other font whose outline (as fontTools' recording pen
// draws it) or 'hmtx' entry differs from the first font's, by their digests.
std::vector<std::vector<std::string>> glyphDiff(const std::string &first, const std::vector<std::string> &others)
{
    std::vector<std::vector<std::string>> result;
    std::vector<std::string> names, values;
    std::string lines;
    // The first font's lines serve as the reference for each of the others, so it must be read
    // before them.
    if (!glyphDigests(first, nullptr, &names, &values, &lines))
        return result;
    for (const std::string &o : others) {
        std::vector<std::string> otherNames, otherValues;
        // One unreadable font discards the lists already made: a result is either complete or
        // empty.
        if (!glyphDigests(o, &lines, &otherNames, &otherValues))
            return std::vector<std::vector<std::string>>();
        // Added before comparing, so that result[i] belongs to others[i] even when that font has
        // no differences.
        result.emplace_back();
        // Equal name lists also ensure equally long value lists, which the comparison by index
        // below relies on.
        if (otherNames != names) {
            result.back().push_back("glyph order differs");
            continue;
        }
        for (size_t i = 0; i < names.size(); ++i)
            if (values[i] != otherValues[i])
                result.back().push_back(names[i]);
    }
    return result;
}

} // namespace velmotest
