// SVG export of one glyph outline: an SVG font (kind 1) or an editable SVG
// file (kind 2), coordinates in outline units. A single export syncs its
// file before the rename; an export of many glyphs leaves that to one sync
// of the folder at its end (rwb_export_svg_unsynced, rwb_export_svg_sync).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "conic2bezier.h"
#include "lib_save.h"
#include "rwbsvg.h"
#include "ttmessage.h"
#include "zqkern.h"

namespace {

double rnd(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

char *dupText(const char *s)
{
    const size_t n = strlen(s);
    char *p = static_cast<char *>(malloc(n + 1));
    if (p)
        memcpy(p, s, n + 1);
    return p;
}

// A decimal integer text of v rounded; null for a value that is not a
// number (a NaN has no integer to write).
char *number(double v)
{
    if (std::isnan(v))
        return nullptr;
    char buf[32];
    const double r = rnd(v);
    snprintf(buf, sizeof buf, "%d", (int)(r > 2147483647.0 ? 2147483647.0 : r < -2147483648.0 ? -2147483648.0 : r));
    return dupText(buf);
}

// Length of the UTF-8 sequence starting at s (at most n bytes), 0 when it is
// not a character that XML allows.
size_t xmlChar(const unsigned char *s, size_t n)
{
    const unsigned c = s[0];
    if (c < 0x80)
        return c >= 0x20 ? 1 : 0;
    size_t len = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    if (!len || len > n)
        return 0;
    uint32_t cp = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (size_t i = 1; i < len; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return 0;
        cp = cp << 6 | (s[i] & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF)
        return 0;
    return len;
}

// The working value of a text: the first 99 bytes (cut on a character
// boundary) of its characters that XML allows, then escaped for XML.
std::string working(const char *field, const char *fallback)
{
    const char *s = field && *field ? field : fallback;
    std::string kept;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(s);
    size_t n = strlen(s);
    while (n) {
        size_t len = xmlChar(p, n);
        if (!len) {
            ++p;
            --n;
            continue;
        }
        if (kept.size() + len > 99)
            break;
        kept.append(reinterpret_cast<const char *>(p), len);
        p += len;
        n -= len;
    }
    std::string out;
    for (char c : kept) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

// A decimal integer text; def when it reads as 0 or does not read.
int intValue(const std::string &s, int def)
{
    char *end = nullptr;
    const long v = strtol(s.c_str(), &end, 10);
    return end == s.c_str() || v == 0 || v > 1000000000L || v < -1000000000L ? def : (int)v;
}

// A coordinate as written: rounded to an integer, except that in a
// quadratic outline a half keeps its half ("706.5"): the implied on-curve
// point between two control points, made explicit for the export, lies
// there, and rounding it would change the curves on both sides. Empty for a
// value that is not finite.
struct Coord {
    char text[24];
};

Coord coord(float v, bool halves)
{
    Coord c;
    c.text[0] = 0;
    if (!std::isfinite(v))
        return c;
    const double d = v, h = rnd(2 * d);
    if (halves && h == 2 * d && std::fabs(h) < 4294967296.0 && std::fmod(h, 2.0) != 0) {
        snprintf(c.text, sizeof c.text, "%.1f", d);
        return c;
    }
    const double r = rnd(d);
    snprintf(c.text, sizeof c.text, "%d", (int)(r > 2147483647.0 ? 2147483647.0 : r < -2147483648.0 ? -2147483648.0 : r));
    return c;
}

// The coordinates of points i.. of a path element; false when one is not
// finite.
bool coords(const float *x, const float *y, int32_t i, int n, std::string *out, bool halves)
{
    out->clear();
    for (int j = 0; j < n; ++j) {
        const Coord a = coord(x[i + j], halves), b = coord(y[i + j], halves);
        if (!a.text[0] || !b.text[0])
            return false;
        if (j)
            *out += ' ';
        *out += a.text;
        *out += ' ';
        *out += b.text;
    }
    return true;
}

// The path data lines after the first one; false for a label outside 12 to
// 15 or a curve whose points run past its contour or the point count.
bool pathData(FILE *fp, int32_t zqtot, const int16_t *k, const float *x, const float *y, bool quadratic)
{
    // end of the contour that holds point i: the point before the next start
    auto contourEnd = [&](int32_t i) {
        int32_t e = i + 1;
        while (e < zqtot && k[e] != 12)
            ++e;
        return e - 1;
    };
    int32_t end = contourEnd(0);
    std::string c;
    for (int32_t i = 1; i < zqtot; ++i) {
        switch (k[i]) {
        case 12:
            end = contourEnd(i);
            if (!coords(x, y, i, 1, &c, quadratic))
                return false;
            fprintf(fp, "\n\t\tM%s\n", c.c_str());
            break;
        case 13:
        case 15:
            if (!coords(x, y, i, 1, &c, quadratic))
                return false;
            fprintf(fp, "\t\tL%s\n", c.c_str());
            break;
        case 14:
            if (quadratic) {
                if (i + 1 > end || !coords(x, y, i, 2, &c, quadratic))
                    return false;
                fprintf(fp, "\t\tQ%s\n", c.c_str());
                i += 1;
            } else {
                if (i + 2 > end || !coords(x, y, i, 3, &c, quadratic))
                    return false;
                fprintf(fp, "\t\tC%s\n", c.c_str());
                i += 2;
            }
            break;
        default:
            ttErrorMessage("Bad label of dig: %d\n", k[i]);
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" {

void svg_param_init(SVG_PARAM *psvg)
{
    if (psvg)
        memset(psvg, 0, sizeof *psvg);
}

void svg_param_exit(SVG_PARAM *psvg)
{
    if (!psvg)
        return;
    char **texts[] = {&psvg->horizoriginx, &psvg->horizadvx, &psvg->fontfamily, &psvg->unitsperem,
                      &psvg->ascent, &psvg->descent, &psvg->glyphname, &psvg->vertoriginy,
                      &psvg->vertadvy, &psvg->viewbox, &psvg->width, &psvg->height};
    for (char **t : texts)
        free(*t);
    svg_param_init(psvg);
}

int32_t rwb_fill_svg_param(SVG_PARAM *psvg, rwb_data *prwb, int32_t svgformat, double ascent, double descent,
                           const char *familyname, const char *glyphname)
{
    if (!psvg || !prwb)
        return RWBS_NO_RWB_DATA;
    svg_param_init(psvg);
    psvg->input_format = rwb_kxytype(prwb) == RWBS_KXY_QQ ? 1 : 2;
    psvg->output_format = svgformat;
    char kh[24];
    snprintf(kh, sizeof kh, "%ld", (long)rwb_kh(prwb, 1000));
    psvg->horizoriginx = number((double)rwb_xmin(prwb) - rwb_lsb(prwb));
    psvg->horizadvx = number(rwb_twid(prwb));
    psvg->fontfamily = dupText(familyname ? familyname : "UnknownFamily");
    psvg->unitsperem = dupText(kh);
    psvg->ascent = number(ascent);
    psvg->descent = number(-descent);
    psvg->glyphname = dupText(glyphname ? glyphname : "UnknownGlyph");
    psvg->vertoriginy = number((double)rwb_ymax(prwb) + rwb_tsb(prwb));
    psvg->vertadvy = number(rwb_thig(prwb));
    psvg->viewbox = dupText("");
    psvg->width = dupText("");
    psvg->height = dupText("");
    psvg->Creator_Adobe_Illustrator = 0;
    // A metric that is not a number has no text (number refuses it).
    const double metrics[] = {(double)rwb_xmin(prwb) - rwb_lsb(prwb), rwb_twid(prwb), ascent, -descent,
                              (double)rwb_ymax(prwb) + rwb_tsb(prwb), rwb_thig(prwb)};
    for (double m : metrics)
        if (std::isnan(m)) {
            svg_param_exit(psvg);
            return RWBS_INVAL_ARG;
        }
    char *all[] = {psvg->horizoriginx, psvg->horizadvx, psvg->fontfamily, psvg->unitsperem,
                   psvg->ascent, psvg->descent, psvg->glyphname, psvg->vertoriginy,
                   psvg->vertadvy, psvg->viewbox, psvg->width, psvg->height};
    for (char *t : all)
        if (!t) {
            svg_param_exit(psvg);
            return RWBS_NO_MEMORY;
        }
    return 0;
}

namespace {

int writeSvg(int32_t zqtot, const int16_t *k, const float *x, const float *y, const char *outputfilename,
             SVG_PARAM *psvg, bool sync)
{
    if (!psvg || !outputfilename || zqtot < 0 || (zqtot > 0 && (!k || !x || !y)))
        return 1;
    const std::string origin = working(psvg->horizoriginx, "0");
    const std::string advance = working(psvg->horizadvx, psvg->width && *psvg->width ? psvg->width : "1000");
    const std::string family = working(psvg->fontfamily, "Unknown");
    const std::string upem = working(psvg->unitsperem, psvg->width && *psvg->width ? psvg->width : "1000");
    const std::string ascent = working(psvg->ascent, "880");
    const std::string descent = working(psvg->descent, "120");
    const std::string glyph = working(psvg->glyphname, "0");
    const std::string vorigin = working(psvg->vertoriginy, "786");
    const std::string vadvance = working(psvg->vertadvy, "870");
    std::string viewbox;
    if (psvg->viewbox && *psvg->viewbox)
        viewbox = working(psvg->viewbox, "");
    else if (psvg->unitsperem && *psvg->unitsperem)
        viewbox = "0 0 " + working(psvg->unitsperem, "") + " " + working(psvg->unitsperem, "");
    else
        viewbox = "0 0 1000 1000";

    // Written beside the target, renamed over it once complete.
    LIB_Save_File out(outputfilename);
    out.Set_Sync(sync);
    if (!out.Open()) {
        ttSaveFailure(out);
        return 1;
    }
    FILE *fp = out.File();
    const bool quadratic = psvg->input_format == 1;
    fprintf(fp, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    fprintf(fp, "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"\n");
    fprintf(fp, "\tversion=\"1.2\" baseProfile=\"tiny\" viewBox=\"%s\">\n", viewbox.c_str());
    fprintf(fp, "\t<!--glyph metrics info-->\n");
    bool ok = true;
    if (psvg->output_format == 1) {
        fprintf(fp, "\t<defs>\n");
        fprintf(fp, "\t<font horiz-origin-x=\"%s\" horiz-adv-x=\"%s\" id=\"%s\">\n", origin.c_str(), advance.c_str(),
                glyph.c_str());
        fprintf(fp, "\t\t<font-face font-family=\"%s\" units-per-em=\"%s\" ascent=\"%s\" descent=\"%s\"/>\n",
                family.c_str(), upem.c_str(), ascent.c_str(), descent.c_str());
        fprintf(fp, "\t\t<!--glyph points coordinates-->\n");
        fprintf(fp, "\t\t<glyph unicode=\"%s\" glyph-name =\"%s\" vert-origin-y=\"%s\" vert-adv-y=\"%s\"%s\n",
                glyph.c_str(), glyph.c_str(), vorigin.c_str(), vadvance.c_str(), zqtot > 0 ? "" : "/>");
        if (zqtot > 0) {
            std::string c;
            ok = coords(x, y, 0, 1, &c, quadratic);
            if (ok)
                fprintf(fp, "\t\td=\"M%s\n", c.c_str());
            ok = ok && pathData(fp, zqtot, k, x, y, quadratic);
            if (ok)
                fprintf(fp, "\t\tZ\"/>\n");
        }
        if (ok) {
            const int u = intValue(upem, 1000), d = intValue(descent, 120);
            fprintf(fp, "\t</font>\n");
            fprintf(fp, "\t</defs>\n");
            fprintf(fp, "\t<!--example glyph image-->\n");
            fprintf(fp, "\t<text x=\"0\" y=\"%d\" font-size=\"%d\" font-family=\"%s\">%s</text>\n", u - d, u,
                    family.c_str(), glyph.c_str());
            fprintf(fp, "</svg>\n");
        }
    } else {
        fprintf(fp, "\t<font horiz-origin-x=\"0\" horiz-adv-x=\"%s\" id=\"%s\">\n", upem.c_str(), glyph.c_str());
        fprintf(fp, "\t\t<font-face font-family=\"%s\" units-per-em=\"%s\" ascent=\"%s\" descent=\"%s\"/>\n",
                family.c_str(), upem.c_str(), ascent.c_str(), descent.c_str());
        fprintf(fp,
                "\t\t<glyph glyph-name =\"%s\" horiz-origin-x=\"%s\" horiz-adv-x=\"%s\" vert-origin-y=\"%s\" "
                "vert-adv-y=\"%s\"/>\n",
                glyph.c_str(), origin.c_str(), advance.c_str(), vorigin.c_str(), vadvance.c_str());
        fprintf(fp, "\t</font>\n");
        fprintf(fp, "\t<!--glyph points coordinates-->\n");
        const bool group = psvg->Creator_Adobe_Illustrator != 1;
        if (group)
            fprintf(fp, "\t<g transform=\"scale(1,-1) translate(0,-%s)\">\n", ascent.c_str());
        if (zqtot > 0) {
            std::string c;
            ok = coords(x, y, 0, 1, &c, quadratic);
            if (ok)
                fprintf(fp, "\t\t<path d=\"M%s\n", c.c_str());
            ok = ok && pathData(fp, zqtot, k, x, y, quadratic);
            if (ok)
                fprintf(fp, "\t\tZ\"/>\n");
        }
        if (ok) {
            if (group)
                fprintf(fp, "\t</g>\n");
            fprintf(fp, "</svg>\n");
        }
    }
    if (!ok) {
        out.Cancel();
        return 1;
    }
    if (!out.Commit()) {
        ttSaveFailure(out);
        return 1;
    }
    return 0;
}

int exportSvg(rwb_data *prwb, int32_t svgformat, double ascent, double descent, const char *familyname,
              const char *glyphname, const char *fname, bool sync)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    SVG_PARAM par;
    svg_param_init(&par);
    rwb_data *copy = rwb_dup(prwb);
    if (!copy)
        return RWBS_NO_MEMORY;
    int st = 0;
    const int32_t kind = rwb_kxytype(copy);
    if (kind != RWBS_KXY_QQ && kind != RWBS_KXY_BE)
        st = rwb_convert(copy, rwb_kh(copy, 1000), RWBS_KXY_BE);
    if (!st && kind == RWBS_KXY_QQ && copy->zqtot > 0) {
        // One control point per "Q": the on-curve points between two control
        // points made explicit; a contour that starts on a control point is
        // written from its first on-curve point.
        st = rwb_reinsert_qq_anchor(copy);
        for (int32_t c = 0, n = rwb_number_of_contours(copy); !st && c < n; ++c) {
            int32_t a, e, closed;
            if (rwb_contour_range(copy, c, &a, &e, &closed) == 0 && e > a && copy->k[e] == 14) {
                integer koanf = a + 1, koend = e + 1;
                stpcorbeqq_(&koanf, &koend, copy->k, copy->x, copy->y);
            }
        }
        if (!st)
            rwb_update_charheader(copy, 0, 1);
    }
    if (!st)
        st = rwb_fill_svg_param(&par, copy, svgformat, ascent, descent, familyname, glyphname);
    if (!st)
        st = writeSvg(copy->zqtot, copy->k, copy->x, copy->y, fname, &par, sync);
    rwb_free(&copy);
    svg_param_exit(&par);
    return st;
}

} // namespace

int qqbe2svg(int32_t zqtot, const int16_t *k, const float *x, const float *y, const char *outputfilename,
             SVG_PARAM *psvg)
{
    return writeSvg(zqtot, k, x, y, outputfilename, psvg, true);
}

int rwb_export_svg(rwb_data *prwb, int32_t svgformat, double ascent, double descent, const char *familyname,
                   const char *glyphname, const char *fname)
{
    return exportSvg(prwb, svgformat, ascent, descent, familyname, glyphname, fname, true);
}

int rwb_export_svg_unsynced(rwb_data *prwb, int32_t svgformat, double ascent, double descent,
                            const char *familyname, const char *glyphname, const char *fname)
{
    return exportSvg(prwb, svgformat, ascent, descent, familyname, glyphname, fname, false);
}

int rwb_export_svg_sync(const char *dir)
{
    return dir && LIB_Save_Sync(dir) ? 0 : 1;
}

} // extern "C"
