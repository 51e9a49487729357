// A font file node of the character tests whose answers a test sets and
// whose calls it records: format code, font flags, glyph count, metrics,
// the outline it hands out, versions and what was stored or reverted.
#pragma once
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>
#include <vector>

#include "outlinefixture.h"
#include "qzynfffile.h"
#include "qzynfffont.h"
#include "qzynffcharacter.h"
#include "qzynffcharacteritem.h"
#include "qzynimage.h"
#include "qzynoutline.h"
#include "rwbdata.h"

// Signals of the glyph scene carry its items (QSignalSpy, queued connections).
Q_DECLARE_METATYPE(QZYNffCharacterItem *)

namespace charactertest {

// Acts as a font file and its font at once: tests set the public fields, let the code under test
// call the overrides, and read the counters and last arguments afterwards. setOutline keeps a copy
// in stored and changes the current version; loadOutline then hands out copies of it until
// revertGlyph drops it and restores the version. There is one such slot for the whole font, so an
// outline stored for glyph 5 also comes back for glyph 6. canvas and pointsOf supply a drawing
// surface and comparable point lists.
class FakeFont : public QZYNffFile, public QZYNffFont
{
public:
    explicit FakeFont(int format = 11, int flags = 0x31) : QZYNffFile("/tmp/fake-font.otf", 3), flags(flags)
    {
        setFormat(format);
    }

    int flags;
    int glyphs = 50;
    double upm = 1000;
    // Metrics of every glyph: lsb, rsb, tsb, bsb, xMin, yMin, xMax, yMax.
    double metrics[8] = {100, 100, 0, 0, 100, 0, 1100, 1000};
    // loadMetrics still writes the values when this is set; only its return value changes.
    bool metricsFail = false;
    // The outline handed out (kind of outlinetest), none when 0.
    int outlineKind = outlinetest::Bezier;
    int versionOriginal = 7;
    int versionCurrent = 7;
    double italic = 0;

    // Recorded calls.
    int outlineLoads = 0, imageLoads = 0, lastPx = -1, lastPy = -1, lastFlags = -1, lastImagePx = -1,
        lastImagePy = -1, lastImageFlags = -1;
    double lastSx = -1, lastSy = -1;
    // Shared by loadOutline, setOutline and revertGlyph, so it names the glyph of whichever ran
    // last; loadImage leaves it alone.
    unsigned lastGlyph = 0xFFFFFFFFu;
    int stores = 0, reverts = 0;
    std::unique_ptr<QZYNOutline> stored;

    int numGlyphs(unsigned) override { return glyphs; }
    int fontFlags(unsigned) override { return flags; }
    ZYNGlyphIndex gid2index(ZYNGid id, unsigned) override
    {
        // Only a numeric id below the glyph count maps, and to itself: with 50 glyphs, 49 gives 49
        // and 50 gives NoIndex.
        return id.type == UCLNumType && id.value.number < unsigned(glyphs) ? ZYNGlyphIndex(id.value.number)
                                                                          : ZYNGlyphIndex::NoIndex;
    }
    bool loadFontData(unsigned, double &unitsPerEm, double &xMin, double &yMin, double &xMax, double &yMax,
                      double &ascender, double &descender, double &typoAscender, double &typoDescender,
                      double &winAscent, double &winDescent, int &f) override
    {
        // Only upm and flags follow the fields. The box and the three ascender and descender pairs
        // are constants, each pair different, so a result shows which pair was used.
        unitsPerEm = upm;
        xMin = -50;
        yMin = -300;
        xMax = 1200;
        yMax = 900;
        ascender = 800;
        descender = -200;
        typoAscender = 750;
        typoDescender = -250;
        winAscent = 850;
        winDescent = 280;
        f = flags;
        return true;
    }
    double italicAngle(unsigned, bool *ok) override
    {
        if (ok)
            *ok = true;
        return italic;
    }
    bool loadMetrics(unsigned, ZYNGlyphIndex, double *lsb, double *rsb, double *tsb, double *bsb, double *xMin,
                     double *yMin, double *xMax, double *yMax) override
    {
        // Same order as the metrics field, which the loop relies on; a null pointer skips that
        // value.
        double *out[8] = {lsb, rsb, tsb, bsb, xMin, yMin, xMax, yMax};
        for (int i = 0; i < 8; ++i)
            if (out[i])
                *out[i] = metrics[i];
        return !metricsFail;
    }
    QZYNOutline *loadOutline(unsigned, ZYNGlyphIndex glyph, int px, int py, double sx, double sy, int f) override
    {
        ++outlineLoads;
        lastGlyph = glyph.value();
        lastPx = px;
        lastPy = py;
        lastSx = sx;
        lastSy = sy;
        lastFlags = f;
        // Tested before stored: with kind 0 there is no outline even after setOutline.
        if (!outlineKind)
            return nullptr;
        // A stored outline whose format does not match outlineKind is passed over, not dropped: it
        // is handed out again once the kind is set back.
        if (stored && stored->format() == kindFormat(outlineKind))
            return stored->copy();
        return outlinetest::ring().make(outlineKind);
    }
    QZYNImage *loadImage(unsigned, ZYNGlyphIndex, int px, int py, int f) override
    {
        ++imageLoads;
        lastImagePx = px;
        lastImagePy = py;
        lastImageFlags = f;
        return nullptr;
    }
    int glyphVersionOriginal(unsigned, ZYNGlyphIndex) override { return versionOriginal; }
    int glyphVersionCurrent(unsigned, ZYNGlyphIndex) override { return versionCurrent; }
    bool setOutline(unsigned, ZYNGlyphIndex glyph, const QZYNOutline &o) override
    {
        ++stores;
        lastGlyph = glyph.value();
        // The copy is made before reset deletes the old outline, so o may be the stored outline
        // itself.
        stored.reset(o.copy());
        versionCurrent = -1;
        return true;
    }
    bool revertGlyph(unsigned, ZYNGlyphIndex glyph) override
    {
        ++reverts;
        lastGlyph = glyph.value();
        stored.reset();
        versionCurrent = versionOriginal;
        return true;
    }

    static int kindFormat(int kind) { return kind == outlinetest::Bezier ? 2 : kind == outlinetest::Sorven ? 3 : 1; }
};

// A QImage of the size at 96 dpi (3780 dots per metre), white.
inline QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    // A new QImage has uninitialised pixels, so without the fill anything not painted over would
    // be random.
    image.fill(Qt::white);
    return image;
}

// The points of an outline's buffer as (label, x, y).
struct PointList
{
    std::vector<short> k;
    std::vector<float> x, y;
    bool operator==(const PointList &o) const { return k == o.k && x == o.x && y == o.y; }
};

inline PointList pointsOf(const QZYNOutline *o)
{
    PointList p;
    // A null outline or buffer gives an empty list, which compares equal to that of an outline
    // without points.
    const rwb_data *b = o ? o->buffer() : nullptr;
    const int n = b ? rwb_zqtot(b) : 0;
    for (int i = 0; i < n; ++i) {
        p.k.push_back(b->k[i]);
        p.x.push_back(b->x[i]);
        p.y.push_back(b->y[i]);
    }
    return p;
}

} // namespace charactertest
