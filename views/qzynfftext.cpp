/*
 * Lays out glyph records and captioned boxes held in unzoomed pixels, and paints them at the zoom
 * factor. Adding or replacing an item leads to textUpdate(), which measures everything, derives
 * the contents rectangle and refreshes the widget, unless a beginText() bracket is open. Measuring
 * and painting share one cached QZYNffCharacter per glyph number, owned here; it holds the state
 * of one record at a time, so place() sets it up again for each record.
 */
#include "qzynfftext.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <new>

#include "qzynffcharacter.h"
#include "qzynffdisplay.h"
#include "qzynfffile.h"
#include "qzynfffont.h"

namespace {

// Halves away from zero.
double roundAway(double v)
{
    return std::round(v);
}

} // namespace

QZYNffText::QZYNffText()
{
    QZYNffText::setFontInfo(nullptr, 0);
}

QZYNffText::~QZYNffText()
{
    clearCharCache();
}

// ---------------------------------------------------------------- font binding

void QZYNffText::setFontInfo(QZYNffFile *file, unsigned index)
{
    fileNode.wrapNode(file);
    fontIndex = index;
    // These values stand when fontFile() gives no font for the file.
    unitsPerEm = 1000;
    fontXMin = 0;
    fontYMin = -250;
    fontXMax = 1000;
    fontYMax = 750;
    ascender = 500;
    descender = -200;
    typoAscender = 500;
    typoDescender = -200;
    winAscent = 500;
    winDescent = 200;
    fontFlags = 0;
    if (QZYNffFont *f = QZYNffDisplay::fontFile(file))
        f->loadFontData(index, unitsPerEm, fontXMin, fontYMin, fontXMax, fontYMax, ascender, descender, typoAscender,
                        typoDescender, winAscent, winDescent, fontFlags);
    if (unitsPerEm == 0)
        unitsPerEm = 2048;
    // Cached characters were bound to the former file and index in getChar(), so they have to go
    // before textUpdate() measures with the new font.
    clearCharCache();
    textUpdate();
}

void QZYNffText::setBackgroundColor(const QColor &colour)
{
    backgroundColour = colour;
}

bool QZYNffText::saveOutline(int index)
{
    if (index < 0 || index >= chars.size())
        return false;
    QZYNffCharacter *c = getChar(chars.at(index).glyph, true);
    if (!c)
        return false;
    c->saveOutline();
    return true;
}

// ---------------------------------------------------------------- building

void QZYNffText::addTextChar(const QZYNffTextCharInfo &info)
{
    chars.append(info);
    // textAdvance() measures this record, so it has to run after the add and before the next one.
    lastChar = info;
    textUpdate();
}

void QZYNffText::addTextChar(unsigned glyph, int xSize, int ySize, int x, int y, int xPlacement, int yPlacement,
                             int xAdvance, int yAdvance, int opacity, int showFlags, unsigned code, unsigned selector,
                             int codeWidth, int selectorWidth, bool hex, const QString &name, const QColor &colour)
{
    QZYNffTextCharInfo r;
    r.glyph = glyph;
    r.xSize = xSize;
    r.ySize = ySize;
    r.x = x;
    r.y = y;
    r.xPlacement = xPlacement;
    r.yPlacement = yPlacement;
    r.xAdvance = xAdvance;
    r.yAdvance = yAdvance;
    r.opacity = opacity;
    r.showFlags = showFlags;
    r.code = code;
    r.selector = selector;
    r.codeWidth = codeWidth;
    r.selectorWidth = selectorWidth;
    r.hex = hex;
    r.name = name;
    r.colour = colour;
    addTextChar(r);
}

void QZYNffText::addTextChar(unsigned glyph, double x, double y, int xPlacement, int yPlacement, int xAdvance,
                             int yAdvance)
{
    const int s = defaultSize;
    // Positions come in ems of defaultSize: with a size of 40, x 1.5 becomes pixel 60. Placements
    // and advances pass through unscaled.
    addTextChar(glyph, s, s, int(roundAway(s * x)), int(roundAway(s * y)), xPlacement, yPlacement, xAdvance,
                yAdvance, defaultOpacity, defaultShowFlags, defaultCode, defaultSelector, defaultCodeWidth,
                defaultSelectorWidth, defaultHex, defaultName, defaultColour);
}

void QZYNffText::addTextChar(unsigned glyph, int xPlacement, int yPlacement, int xAdvance, int yAdvance)
{
    addTextChar(glyph, penX, penY, xPlacement, yPlacement, xAdvance, yAdvance);
    textAdvance();
}

void QZYNffText::replaceTextChar(int index, const QZYNffTextCharInfo &info)
{
    if (index < 0 || index >= chars.size())
        return;
    chars[index] = info;
    textUpdate();
}

void QZYNffText::addTextLabel(const QZYNffTextLabelInfo &label)
{
    labels.append(label);
    textUpdate();
}

void QZYNffText::addTextLabel(const QString &caption, const QRectF &rect)
{
    addTextLabel(QZYNffTextLabelInfo{caption, rect});
}

void QZYNffText::addTextLabel(const QString &caption, double x, double y, double width, double height)
{
    const double s = defaultSize;
    double b = 0;
    if (width == 0 || height == 0) {
        const QFontMetrics m(QApplication::font());
        // The text size and its 4 extra pixels are divided by the size to get ems, as all four
        // values are multiplied by it below.
        if (width == 0)
            width = (m.horizontalAdvance(caption) + 4) / s;
        if (height == 0) {
            height = (m.height() + 4) / s;
            // With a measured height y is the bottom edge, otherwise the top. At defaultSize 40
            // and a font height of 16 the height is 0.5, so y 2 gives a box from pixel 60 to 80.
            b = -height;
        }
    }
    addTextLabel(caption, QRectF(roundAway(s * x), roundAway(s * (y + b)), roundAway(s * width), roundAway(s * height)));
    penX = x + width;
    penY = y + height;
}

void QZYNffText::addTextCharAnchor(unsigned glyph, int a, int b, int c, int d, int)
{
    // Anchors sit on the cached character, so they apply to each record of this glyph and vanish
    // when the cache is cleared.
    if (QZYNffCharacter *ch = getChar(glyph, true))
        ch->addAnchorPoint(a, b, c, d);
}

void QZYNffText::clearTextCharAnchors(unsigned glyph)
{
    if (QZYNffCharacter *ch = getChar(glyph, false))
        ch->clearAnchorPoints();
}

void QZYNffText::clearText()
{
    chars.clear();
    labels.clear();
    clearCharCache();
    textUpdate();
}

void QZYNffText::makeTestString()
{
    setBackgroundColor(QColor("#ccaa00"));
    QColor colour(Qt::red);
    // The bracket turns 78 additions into a single update.
    beginText();
    for (int k = 0; k < 26; ++k) {
        const int xs = 50 + 15 * k, ys = 100 + 10 * k;
        // Glyphs 101 to 126 run down a diagonal, along the top and down the left edge: for k 1
        // they stand at (80, 280), (160, 200) and (0, 360).
        const int pos[3][2] = {{80 * k, 200 + 80 * k}, {80 * (k + 1), 200}, {0, 280 + 80 * k}};
        for (const auto &p : pos) {
            addTextChar(unsigned(101 + k), xs, ys, p[0], p[1], 0, 0, 0, 0, 128, 0x200027, 0, 0, 0, 0, true, QString(),
                        colour);
            colour = QColor((colour.red() + 75) % 255, (colour.green() + 99) % 255, (colour.blue() + 53) % 255, 255);
        }
    }
    endText();
}

void QZYNffText::makePrinterTestString()
{
    makeTestString();
    setBackgroundColor(Qt::white);
    for (QZYNffTextCharInfo &r : chars) {
        // This also scales records that were there before the test string. They are changed in
        // place, so textUpdate() has to be called explicitly afterwards.
        for (double *v : {&r.xSize, &r.ySize, &r.x, &r.y, &r.xPlacement, &r.yPlacement, &r.xAdvance, &r.yAdvance})
            *v *= 4;
    }
    textUpdate();
}

// ---------------------------------------------------------------- zoom and geometry

void QZYNffText::setZoomFactor(int percent)
{
    if (percent == zoomFactor)
        return;
    zoomFactor = percent;
    // These steps are called directly, not through textUpdate(), so a new zoom is measured even
    // inside an open bracket.
    updateBounds(nullptr);
    updateContentsRect();
    updateWidget();
}

QZYNffTextCharInfo QZYNffText::zoom(const QZYNffTextCharInfo &info) const
{
    QZYNffTextCharInfo z = info;
    // Each value is rounded on its own, so sums can be off by a pixel: at 150 percent 5 becomes 8,
    // but 10 becomes 15.
    for (double *v : {&z.xSize, &z.ySize, &z.x, &z.y, &z.xPlacement, &z.yPlacement, &z.xAdvance, &z.yAdvance})
        *v = roundAway(*v * zoomFactor / 100.0);
    return z;
}

QZYNffTextLabelInfo QZYNffText::zoom(const QZYNffTextLabelInfo &label) const
{
    const QRectF &r = label.rect;
    const double k = zoomFactor / 100.0;
    return QZYNffTextLabelInfo{label.caption, QRectF(roundAway(r.x() * k), roundAway(r.y() * k),
                                                     roundAway(r.width() * k), roundAway(r.height() * k))};
}

QPoint QZYNffText::zoom(const QPointF &p) const
{
    const double k = zoomFactor / 100.0;
    return QPoint(int(roundAway(p.x() * k)), int(roundAway(p.y() * k)));
}

double QZYNffText::unzoom(int value) const
{
    // The result is not rounded: 8 at 150 percent gives 5.33. A zoom of zero would divide by zero.
    return zoomFactor == 0 ? 0 : value * 100.0 / zoomFactor;
}

QZYNffCharacter *QZYNffText::place(const QZYNffTextCharInfo &z, const QZYNffTextCharInfo &r, double x, double y)
{
    // z is the zoomed form of r; x and y are separate because DrawText() shifts them. The returned
    // character stays owned by the cache.
    QZYNffCharacter *c = getChar(r.glyph, true);
    if (!c)
        return nullptr;
    c->xPlacement = z.xPlacement;
    c->yPlacement = z.yPlacement;
    c->xAdvance = z.xAdvance;
    c->yAdvance = z.yAdvance;
    // The glyph image is rendered at the record's unzoomed pixel size (given,
    // not derived from the transform) with the image bits of the show flags.
    // The transform set-up below marks it stale all the same, so an image
    // already loaded for the same size and bits is kept: reloading it at
    // every paint rendered the glyph anew, 16 million pixels at 4000 pixels
    // per em, for a view showing some hundred thousand of them.
    const int px = int(r.xSize), py = int(r.ySize);
    const int imageBits = QZYNffCharacter::ShowGray | QZYNffCharacter::ShowGridFit |
                          QZYNffCharacter::ShowEmbeddedBitmap | QZYNffCharacter::ShowBlocBitmap;
    const bool sameSize = px >= 1 && py >= 1 && c->pixelSizeX == px && c->pixelSizeY == py;
    // Decided before the calls below change the flags and mark the image. The exclusive or leaves
    // the flags that differ, of which only the image bits rule out keeping it.
    const bool keepImage = sameSize && !(c->stateFlags & QZYNffCharacter::ImageStale) &&
                           !((c->settings.showflags() ^ z.showFlags) & imageBits);
    c->changeShowFlags(z.showFlags);
    c->transformPosSizeF(x, y, z.xSize, z.ySize, (z.showFlags & 0x40) ? QZYN::TopToBottom : QZYN::LeftToRight);
    if (!sameSize)
        c->setPixelSize(px, py);
    if (keepImage)
        c->stateFlags &= ~QZYNffCharacter::ImageStale;
    return c;
}

void QZYNffText::updateBounds(const QZYNffTextLabelInfo &label)
{
    bounds = bounds.united(zoom(label).rect);
}

void QZYNffText::updateBounds(QZYNffTextCharInfo *info)
{
    // A given record only enlarges the bounds; null rebuilds them, which is how they can shrink.
    if (info) {
        const QZYNffTextCharInfo z = zoom(*info);
        if (QZYNffCharacter *c = place(z, *info, z.x, z.y))
            bounds = bounds.united(c->BoundingBox());
        return;
    }
    // The unit square at the origin keeps the bounds from being empty when there is no text.
    bounds = QRectF(0, 0, 1, 1);
    for (QZYNffTextCharInfo &r : chars)
        updateBounds(&r);
    for (const QZYNffTextLabelInfo &l : labels)
        updateBounds(l);
}

void QZYNffText::updateContentsRect()
{
    if (bounds.width() > 0 && bounds.height() > 0) {
        contentsX = bounds.x() - 3;
        contentsY = bounds.y() - 3;
        contentsWidth = bounds.width() + 6;
        contentsHeight = bounds.height() + 6;
    } else {
        contentsX = contentsY = 0;
        contentsWidth = contentsHeight = 6;
    }
    if (viewWidth >= 0 && viewHeight >= 0) {
        // Spare room is split evenly: contents from -3 and 106 wide, in a view of 206, start at
        // -53 and become 206 wide. A negative view size turns centring off.
        if ((centring & 1) && viewWidth > contentsWidth) {
            contentsX -= (viewWidth - contentsWidth) / 2;
            contentsWidth = viewWidth;
        }
        if ((centring & 2) && viewHeight > contentsHeight) {
            contentsY -= (viewHeight - contentsHeight) / 2;
            contentsHeight = viewHeight;
        }
    }
}

QZYNffText &QZYNffText::beginText()
{
    // A flag, not a count: the first endText() closes the bracket however often it was opened, and
    // makeTestString() calls one itself.
    inBracket = true;
    return *this;
}

void QZYNffText::endText()
{
    inBracket = false;
    textUpdate();
}

void QZYNffText::textUpdate()
{
    if (inBracket)
        return;
    updateBounds(nullptr);
    updateContentsRect();
    updateWidget();
}

void QZYNffText::textAdvance()
{
    const QZYNffTextCharInfo &r = lastChar;
    QZYNffCharacter *c = getChar(r.glyph, true);
    if (!c)
        return;
    // The character may still hold the zoomed place of this record or the state of another one, so
    // it is set up again in unzoomed pixels before it is measured.
    c->xPlacement = r.xPlacement;
    c->yPlacement = r.yPlacement;
    c->xAdvance = r.xAdvance;
    c->yAdvance = r.yAdvance;
    c->changeShowFlags(r.showFlags | 0x40);
    c->transformPosSizeF(r.x, r.y, r.xSize, r.ySize, (r.showFlags & 0x40) ? QZYN::TopToBottom : QZYN::LeftToRight);
    const QRectF box = c->CharBoxRect();
    // Box size over glyph size gives ems, the unit of the pen: a box 30 pixels wide at size 40
    // moves it by 0.75. A zero size leaves that direction unchanged.
    if (r.xSize != 0)
        penX += box.width() / r.xSize;
    if (r.ySize != 0)
        penY += box.height() / r.ySize;
}

// ---------------------------------------------------------------- characters and painting

QZYNffCharacter *QZYNffText::getChar(unsigned glyph, bool create)
{
    const auto it = charCache.constFind(int(glyph));
    if (it != charCache.constEnd())
        return it.value();
    if (!create)
        return nullptr;
    QZYNffCharacter *c = new (std::nothrow) QZYNffCharacter;
    if (!c)
        return nullptr;
    c->setFontInfo(fileNode.owner(), fontIndex);
    c->setCharInfo(glyph);
    charCache.insert(int(glyph), c);
    return c;
}

void QZYNffText::clearCharCache()
{
    // clear() drops just the pointers, so the objects are deleted first. Pointers obtained from
    // getChar() are dead afterwards.
    qDeleteAll(charCache);
    charCache.clear();
}

void QZYNffText::DrawText(QPainter *painter, const QPalette &palette, const QRectF &exposed)
{
    if (!painter)
        return;
    const int w = int(exposed.width()), h = int(exposed.height());
    if (w <= 0 || h <= 0)
        return;
    QPixmap pixmap(w, h);
    pixmap.fill(backgroundColour);
    {
        // The enclosing block ends this painter before the pixmap is drawn below.
        QPainter p(&pixmap);
        const QRectF area(0, 0, w, h);
        // Turns zoomed positions into pixmap positions. With contentsX -3 and exposed x 100, dx is
        // -97: a glyph at 120 goes to 23 in the pixmap and appears at 123 in the view.
        const double dx = -contentsX - exposed.x(), dy = -contentsY - exposed.y();
        for (const QZYNffTextCharInfo &r : chars) {
            const QZYNffTextCharInfo z = zoom(r);
            QZYNffCharacter *c = place(z, r, z.x + dx, z.y + dy);
            if (!c)
                continue;
            if (r.codeWidth >= 1)
                c->changeGlyphCode(r.code, r.selector, r.codeWidth, r.selectorWidth, r.hex);
            else
                c->changeGlyphName(QString::fromLatin1(r.name.toLatin1()));
            // Tested after place() has moved the character; glyphs outside the exposed area are
            // not drawn.
            if (!c->BoundingBox().intersects(area))
                continue;
            c->changeCharColor(r.colour);
            c->changeCharOpacity(r.opacity);
            c->DrawChar(&p, palette, &pixmap);
        }
        // Painted after the glyphs, so a label covers what lies beneath it.
        for (const QZYNffTextLabelInfo &l : labels) {
            const QRectF rect = zoom(l).rect.translated(dx, dy);
            p.fillRect(rect, QBrush(Qt::lightGray));
            p.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, l.caption);
        }
    }
    painter->drawPixmap(int(exposed.x()), int(exposed.y()), pixmap);
}
