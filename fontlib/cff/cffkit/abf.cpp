// Defaults of the abstract font records and the glyph metrics callbacks.
#include "abf.h"

#include <cmath>
#include <cstring>

// Fills the font, private and glyph records with defaults before a reader stores parsed values,
// and measures glyph outlines through a callback table. Each record is zeroed first and then given
// the defaults that need a value of their own. For the metrics, the begin callback resets the
// context found in direct_ctx, moves, lines and curves widen a float box in real_mtx, and the end
// callback rounds it outwards into int_mtx. Bit 0 of flags records whether the box holds a point
// yet, and x and y carry the current point from one callback to the next.
static void unsetString(abfString *s)
{
    s->ptr = nullptr;
    s->impl = -1;
}

// The memset comes first because it would wipe the defaults below it; a new field with a nonzero
// default needs its own line after it.
void abfInitPrivateDict(abfPrivateDict *p)
{
    memset(p, 0, sizeof(*p));
    p->BlueScale = 0.039625;
    p->BlueShift = 7;
    p->BlueFuzz = 1;
    p->StdHW = ABF_UNSET_REAL;
    p->StdVW = ABF_UNSET_REAL;
    p->ForceBold = 0;
    p->LanguageGroup = 0;
    p->ExpansionFactor = 0.06;
    p->initialRandomSeed = 0;
    p->defaultWidthX = 0;
    p->nominalWidthX = 0;
}

void abfInitFontDict(abfFontDict *f)
{
    memset(f, 0, sizeof(*f));
    unsetString(&f->FontName);
    f->PaintType = 0;
    f->FontMatrix.cnt = 0; // absent: [0.001 0 0 0.001 0 0]
    abfInitPrivateDict(&f->Private);
}

void abfInitTopDict(abfTopDict *t)
{
    // FDArray is the caller's input here: it is saved across the memset so that abfInitAllDicts
    // can still walk the array afterwards. It must therefore be set, or zeroed, before the call.
    abfFDArray fda = t->FDArray;
    memset(t, 0, sizeof(*t));
    t->FDArray = fda;
    unsetString(&t->version);
    unsetString(&t->Notice);
    unsetString(&t->Copyright);
    unsetString(&t->FullName);
    unsetString(&t->FamilyName);
    unsetString(&t->Weight);
    unsetString(&t->PostScript);
    unsetString(&t->BaseFontName);
    unsetString(&t->CIDFontName);
    unsetString(&t->Registry);
    unsetString(&t->Ordering);
    t->isFixedPitch = 0;
    t->ItalicAngle = 0;
    t->UnderlinePosition = -100;
    t->UnderlineThickness = 50;
    t->UniqueID = ABF_UNSET_INT;
    t->FontBBox = {0, 0, 0, 0};
    t->StrokeWidth = 0;
    t->XUID.cnt = 0;
    t->FSType = ABF_UNSET_INT;
    t->BaseFontBlend.cnt = 0;
    t->SyntheticBase = ABF_UNSET_INT;
    t->CharstringType = 2;
    t->Supplement = ABF_UNSET_INT;
    t->CIDFontVersion = 0;
    t->CIDFontRevision = 0;
    t->CIDFontType = 0;
    t->CIDCount = 8720;
    t->UIDBase = ABF_UNSET_INT;
    t->sup.flags = 0;
    t->sup.nGlyphs = 0;
    t->sup.UnitsPerEm = 1000;
    t->sup.srcOffset = 0;
}

void abfInitAllDicts(abfTopDict *top)
{
    abfInitTopDict(top);
    // A null array or a count of 0 skips the loop, leaving just the top dictionary initialised.
    for (int32_t i = 0; top->FDArray.array && i < top->FDArray.cnt; i++)
        abfInitFontDict(&top->FDArray.array[i]);
}

void abfInitGlyphInfo(abfGlyphInfo *info)
{
    memset(info, 0, sizeof(*info));
    info->gname.ptr = nullptr;
    // Zeroing alone is not enough: an unset string is marked by impl -1, as in unsetString.
    info->gname.impl = -1;
    info->encoding.next = nullptr;
    info->encoding.code = ABF_GLYPH_UNENC;
    info->sup_begin = info->sup_end = 0;
}

// ---- glyph metrics -------------------------------------------------------

void abfMetricsInit(abfMetricsCtx *ctx)
{
    memset(ctx, 0, sizeof(*ctx));
}

static void addPoint(abfMetricsCtx *m, double x, double y)
{
    // The first point sets all four edges. Starting from the zeroed box instead would wrongly pull
    // (0, 0) into an outline lying wholly at, say, x 100 to 200.
    if (!(m->flags & 1)) {
        m->flags |= 1;
        m->real_mtx.left = m->real_mtx.right = (float)x;
        m->real_mtx.bottom = m->real_mtx.top = (float)y;
        return;
    }
    if (x < m->real_mtx.left) m->real_mtx.left = (float)x;
    if (x > m->real_mtx.right) m->real_mtx.right = (float)x;
    if (y < m->real_mtx.bottom) m->real_mtx.bottom = (float)y;
    if (y > m->real_mtx.top) m->real_mtx.top = (float)y;
}

// Parameter values in (0, 1) where the derivative of one coordinate of a
// cubic Bezier vanishes.
static int cubicExtrema(double p0, double p1, double p2, double p3, double t[2])
{
    // These are the coefficients of a*t^2 + b*t + c, the derivative divided by 3, which has the
    // same roots.
    double a = -p0 + 3 * p1 - 3 * p2 + p3;
    double b = 2 * (p0 - 2 * p1 + p2);
    double c = p1 - p0;
    int n = 0;
    // With a near 0 the derivative is linear, and the quadratic formula would divide by almost
    // nothing. For 0, 100, 100, 0: a = 0, b = -200, c = 100, so t = 0.5, where the curve reaches
    // 75.
    if (std::fabs(a) < 1e-12) {
        if (std::fabs(b) > 1e-12) {
            double r = -c / b;
            if (r > 0 && r < 1) t[n++] = r;
        }
        return n;
    }
    double d = b * b - 4 * a * c;
    if (d < 0) return 0;
    double s = std::sqrt(d);
    double r1 = (-b + s) / (2 * a), r2 = (-b - s) / (2 * a);
    // Roots at 0 or 1 are left out because they are the end points, which metCurve has already
    // added. A double root is stored twice, which fits t[2] and does no harm.
    if (r1 > 0 && r1 < 1) t[n++] = r1;
    if (r2 > 0 && r2 < 1) t[n++] = r2;
    return n;
}

static double bez(double p0, double p1, double p2, double p3, double t)
{
    double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

static int metBeg(abfGlyphCallbacks *cb, abfGlyphInfo *info)
{
    // This is the one callback that tests direct_ctx; the others dereference it unchecked.
    abfMetricsCtx *m = (abfMetricsCtx *)cb->direct_ctx;
    if (!m) return ABF_FAIL_RET;
    m->flags = 0;
    m->info = info;
    m->real_mtx = {0, 0, 0, 0};
    m->int_mtx = {0, 0, 0, 0};
    m->hAdv = 0;
    m->x = m->y = 0;
    return ABF_CONT_RET;
}

static void metWidth(abfGlyphCallbacks *cb, float hAdv)
{
    ((abfMetricsCtx *)cb->direct_ctx)->hAdv = hAdv;
}

static void metMove(abfGlyphCallbacks *cb, float x, float y)
{
    abfMetricsCtx *m = (abfMetricsCtx *)cb->direct_ctx;
    addPoint(m, x, y);
    m->x = x;
    m->y = y;
}

// A line or curve before the glyph's first point (a charstring whose first
// path operator is no moveto) starts at the current point, (0, 0) there,
// which is a point of the outline as FreeType draws it.
static void startPoint(abfMetricsCtx *m)
{
    if (!(m->flags & 1))
        addPoint(m, m->x, m->y);
}

static void metLine(abfGlyphCallbacks *cb, float x, float y)
{
    startPoint((abfMetricsCtx *)cb->direct_ctx);
    metMove(cb, x, y);
}

static void metCurve(abfGlyphCallbacks *cb, float x1, float y1, float x2, float y2, float x3,
                     float y3)
{
    abfMetricsCtx *m = (abfMetricsCtx *)cb->direct_ctx;
    startPoint(m);
    double x0 = m->x, y0 = m->y;
    // The end point goes in before the test below, so the box then holds both ends. A Bezier curve
    // stays within the hull of its four points, so only an outlying control point calls for root
    // finding.
    addPoint(m, x3, y3);
    // Control points inside the box so far cannot widen it.
    bool in = x1 >= m->real_mtx.left && x1 <= m->real_mtx.right && x2 >= m->real_mtx.left &&
              x2 <= m->real_mtx.right && y1 >= m->real_mtx.bottom && y1 <= m->real_mtx.top &&
              y2 >= m->real_mtx.bottom && y2 <= m->real_mtx.top;
    if (!in) {
        double t[2];
        int n = cubicExtrema(x0, x1, x2, x3, t);
        for (int i = 0; i < n; i++)
            addPoint(m, bez(x0, x1, x2, x3, t[i]), bez(y0, y1, y2, y3, t[i]));
        // x and y have separate extrema, so both are solved. Adding the full curve point each time
        // is harmless, since it lies on the outline.
        n = cubicExtrema(y0, y1, y2, y3, t);
        for (int i = 0; i < n; i++)
            addPoint(m, bez(x0, x1, x2, x3, t[i]), bez(y0, y1, y2, y3, t[i]));
    }
    m->x = x3;
    m->y = y3;
}

// The flex depth is a rasteriser's flatness threshold in 1/100 device pixel
// (below it a renderer may draw the flex as a line); a box in font units is
// the box of the outline itself, so both curves count whatever the depth.
static void metFlex(abfGlyphCallbacks *cb, float /*depth*/, float x1, float y1, float x2,
                    float y2, float x3, float y3, float x4, float y4, float x5, float y5,
                    float x6, float y6)
{
    metCurve(cb, x1, y1, x2, y2, x3, y3);
    // Starts from x3, y3, which the first call left as the current point, so the two calls cannot
    // be swapped.
    metCurve(cb, x4, y4, x5, y5, x6, y6);
}

static void metEnd(abfGlyphCallbacks *cb)
{
    abfMetricsCtx *m = (abfMetricsCtx *)cb->direct_ctx;
    // A glyph without points, such as a space, keeps the zero box from metBeg. Otherwise edges
    // round outwards: left -0.5 becomes -1 and right 10.2 becomes 11.
    if (m->flags & 1) {
        m->int_mtx.left = std::floor(m->real_mtx.left);
        m->int_mtx.bottom = std::floor(m->real_mtx.bottom);
        m->int_mtx.right = std::ceil(m->real_mtx.right);
        m->int_mtx.top = std::ceil(m->real_mtx.top);
    }
}

// The entries are positional and must follow the field order of abfGlyphCallbacks. As the table is
// const, a caller sets direct_ctx to its abfMetricsCtx in a copy.
const abfGlyphCallbacks abfGlyphMetricsCallbacks = {
    nullptr, nullptr, nullptr, metBeg, metWidth, metMove, metLine, metCurve,
    nullptr, metFlex, nullptr, nullptr, metEnd};
