// View placement of the character view model (the three set-ups of its
// transform) and its boxes in view coordinates.
#include <algorithm>
#include <cmath>

#include "qzynffcharacter.h"
#include "qzynoutline.h"

namespace {

// The view rectangle from (x1, y1) to (x2, y2), not yet normalised.
QRectF fromTo(const QPointF &a, const QPointF &b)
{
    return QRectF(a.x(), a.y(), b.x() - a.x(), b.y() - a.y());
}

} // namespace

// ---------------------------------------------------------------- transform set-ups

void QZYNffCharacter::markStaleForTransform()
{
    // The image and the path depend on the transform, so both go stale with it. The outline
    // follows only for a font with FontPixelSizeOutlines while either pixel size is below 1.
    stateFlags |= ImageStale | PathStale;
    if ((pixelSizeX < 1 || pixelSizeY < 1) && (fontFlags & QZYNffFont::FontPixelSizeOutlines))
        stateFlags |= OutlineStale;
}

// The x offset that centres the glyph's box together with its advance in
// one em.
static double centringOffset(const QZYNffCharacter &c)
{
    // With an em of 1000, an origin at 0, an advance of 600 and a box from 50 to 500, minX is 0
    // and maxX 600. The offset is then 200, and origin to advance covers 200 to 800 of the em.
    const double minX = std::min(c.originX(), c.xMin), maxX = std::max(c.xMax, c.advanceX());
    return (c.unitsPerEm - (maxX - minX)) * 0.5 - minX;
}

// Sets only the glyph side of the transform and marks nothing stale. The vertical centring in
// transformFB1ToRectF counts on the y offset set here, which puts the descender at the em's bottom
// edge.
void QZYNffCharacter::transformFB1ToCharacter()
{
    trans.glyphSizeX = trans.glyphSizeY = unitsPerEm;
    trans.glyphOffsetX = centringOffset(*this);
    trans.glyphOffsetY = yPlacement - descender;
    trans.updateCoordinateDirections();
}

// Sets only the view side: the largest em whose width and whose font height both fit the rectangle
// less its margin, centred in it.
void QZYNffCharacter::transformFB1ToRectF(const QRectF &rect, int marginPercent)
{
    const double k = (100 - marginPercent) / 100.0;
    const double w = rect.width(), h = rect.height();
    const double top = fontYMax - yPlacement, bottom = fontYMin - yPlacement;
    // A font without height leaves the width alone to decide.
    double s = w * k;
    // For a 100 by 60 rectangle, a margin of 10, an em of 1000 and a font height of 1200, the
    // width allows 90 but the height only 45, so s becomes 45.
    if (top - bottom != 0)
        s = std::min(s, h * k * unitsPerEm / (top - bottom));
    trans.viewSizeX = s;
    trans.viewSizeY = -s;
    trans.updateCoordinateDirections();
    trans.viewOriginX = rect.x() - (s - w) * 0.5;
    // Moves the em so that the middle of the font's vertical range, not the em's own middle, meets
    // the middle of the rectangle. With these middles at 350 and 300, an em of 1000 and s of 45,
    // the origin moves down by 2.25.
    const double centre = unitsPerEm != 0
                              ? ((top + bottom) * 0.5 - (unitsPerEm * 0.5 + (descender - yPlacement))) * s / unitsPerEm
                              : 0;
    trans.viewOriginY = centre + (h + s) * 0.5 + rect.y();
    markStaleForTransform();
}

// Sets both sides of the transform so that one reference point of the glyph lands on (x, y) with
// an em of w by h. The point is the origin on the baseline, or the advance edge for right-to-left
// text.
void QZYNffCharacter::transformPosSizeF(double x, double y, double w, double h, QZYN::WritingDirection direction)
{
    const double xc = centringOffset(*this);
    double hx = originX(), vy = baselineY();
    if (direction == QZYN::RightToLeft) {
        hx = advanceX();
    } else if (direction == QZYN::TopToBottom) {
        // Here x is the left edge of a column one em wide. With an origin at 0, an advance of 600
        // and an em of 1000, hx is -200, so the glyph's middle at 300 lands half an em right of x.
        hx = (originX() + advanceX() - unitsPerEm) * 0.5;
        vy = verticalTopY();
    }
    const double u = unitsPerEm;
    const double ax = u != 0 ? (xc + hx) / u : 0, ay = u != 0 ? (yPlacement + vy) / u : 0;
    trans.viewSizeX = w;
    trans.viewSizeY = -h;
    // Solves the mapping for the view origin: the reference point's share of the em is taken back
    // from the wanted position. The sign differs for y because viewSizeY is negative.
    trans.viewOriginX = x - ax * w;
    trans.viewOriginY = y + ay * h;
    trans.glyphSizeX = trans.glyphSizeY = u;
    trans.glyphOffsetX = xc;
    trans.glyphOffsetY = yPlacement;
    trans.updateCoordinateDirections();
    markStaleForTransform();
}

// ---------------------------------------------------------------- boxes

QRectF QZYNffCharacter::EmSquareBox() const
{
    const double o = originX(), d = descender - yPlacement;
    return fromTo(trans.map(o, d + unitsPerEm), trans.map(o + unitsPerEm, d)).normalized();
}

QRectF QZYNffCharacter::CharacterRect() const
{
    return QZYNCharTrans::validatedRectF(fromTo(trans.map(xMin, yMax), trans.map(xMax, yMin)));
}

QRectF QZYNffCharacter::CharBoxRect() const
{
    // The vertical box wins over the advance box. Without either flag the box is one em wide and
    // as high as the font's range, so callers get a box to work with even when none is shown.
    const int show = settings.showflags();
    QRectF r;
    if (show & ShowVerticalBox) {
        r = fromTo(trans.map(originX(), verticalTopY()), trans.map(advanceX(), verticalBottomY()));
    } else if (show & ShowAdvanceBox) {
        r = fromTo(trans.map(originX(), fontYMax - yPlacement), trans.map(advanceX(), fontYMin - yPlacement));
    } else {
        const double y1 = trans.map(0, fontYMax - yPlacement).y(), y2 = trans.map(0, fontYMin - yPlacement).y();
        r = fromTo(QPointF(trans.viewOriginX, y1), QPointF(trans.viewOriginX + trans.viewSizeX, y2));
    }
    return QZYNCharTrans::validatedRectF(r);
}

QRectF QZYNffCharacter::MetricsRect() const
{
    const int show = settings.showflags();
    const QRectF box = CharBoxRect();
    double left = box.left(), right = box.right();
    double low = std::min(box.top(), box.bottom()), high = std::max(box.top(), box.bottom());
    // Low and high are view values, so low is the upper edge on the screen. Lines can only widen
    // the box, never shrink it.
    auto widenY = [&](double glyphY) {
        const double y = trans.map(0, glyphY).y();
        low = std::min(low, y);
        high = std::max(high, y);
    };
    if (show & ShowBaseline)
        widenY(baselineY());
    if (show & ShowAscender)
        widenY(ascender - yPlacement);
    if (show & ShowDescender)
        widenY(descender - yPlacement);
    if (show & ShowTypoAscender)
        widenY(typoAscender - yPlacement);
    if (show & ShowTypoDescender)
        widenY(typoDescender - yPlacement);
    if (show & ShowWinAscent)
        widenY(winAscent - yPlacement);
    // winDescent counts downwards from the baseline, so 200 stands for the glyph y of -200.
    if (show & ShowWinDescent)
        widenY(-winDescent - yPlacement);
    if (show & ShowVerticalMetrics) {
        widenY(verticalTopY());
        widenY(verticalBottomY());
    }
    if (show & ShowSideBearings) {
        for (double gx : {originX(), advanceX()}) {
            const double x = trans.map(gx, 0).x();
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return QZYNCharTrans::validatedRectF(QRectF(left, low, right - left, high - low));
}

QRectF QZYNffCharacter::AnchorRect() const
{
    if (!(settings.showflags() & ShowAnchors) || anchors.empty())
        return QRectF();
    int x0 = anchors.front().x, x1 = x0, y0 = anchors.front().y, y1 = y0;
    for (const AnchorPoint &a : anchors) {
        x0 = std::min(x0, a.x);
        x1 = std::max(x1, a.x);
        y0 = std::min(y0, a.y);
        y1 = std::max(y1, a.y);
    }
    return QZYNCharTrans::validatedRectF(fromTo(trans.map(x0, y1), trans.map(x1, y0)));
}

QRectF QZYNffCharacter::SelectionBox()
{
    loadOutline();
    if (messageState != MessageNone || !glyphOutline)
        return QRectF();
    QZYNOutlineSelection &sel = glyphOutline->selection;
    // An empty selection still has a box in the modes above SelGroup.
    if (sel.isEmpty() && sel.mode <= QZYNOutlineSelection::SelGroup)
        return QRectF();
    auto box = [&]() {
        double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        glyphOutline->selection_bbox(&x0, &x1, &y0, &y1);
        return fromTo(trans.map(x0, y1), trans.map(x1, y0)).normalized();
    };
    const QRectF r = box();
    if ((r.width() > 0 && r.height() > 0) || sel.mode >= QZYNOutlineSelection::SelChar)
        return r;
    // A box without area, such as that of a single point or a level line, is measured again in the
    // next wider mode. The mode belongs to the outline's live selection, so it must be put back
    // before returning.
    const int mode = sel.mode;
    sel.mode = mode <= QZYNOutlineSelection::SelPoint ? QZYNOutlineSelection::SelContour : mode + 1;
    const QRectF widened = box();
    sel.mode = mode;
    return widened;
}

QRectF QZYNffCharacter::BoundingBox() const
{
    QRectF r = CharacterRect().united(CharBoxRect()).united(MetricsRect()).united(AnchorRect());
    const int show = settings.showflags();
    double f = 0;
    if (settings.guideflags())
        f = 1.0;
    else if (show & 0x2001C00C)
        f = 0.2;
    else if (show & 0x4003F72)
        f = 0.02;
    else
        return r;
    // The first matching group of flags sets the margin as a share of the em: with 0.2 and a view
    // width of 200, 40 is added on each side. Without fabs a negative viewSizeY would shrink the
    // height instead.
    const double mx = std::fabs(trans.viewSizeX * f), my = std::fabs(trans.viewSizeY * f);
    return r.adjusted(-mx, -my, mx, my);
}
