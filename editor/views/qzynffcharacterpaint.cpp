// Painting of the character view model: DrawChar and its steps, and the
// pens, brushes and fonts of the draw roles.
#include <QCoreApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "cffrw.h"
#include "qzynapplication.h"
#include "qzynffcharacter.h"
#include "qzynfffont.h"
#include "qzynimage.h"
#include "qzynoutline.h"
#include "qzyntargetsettings.h"
#include "rwbdata.h"

namespace {

// The context is spelled out because a free function has no tr() of its own; it must stay the
// class name for the translations to be found.
QString trChar(const char *text)
{
    return QCoreApplication::translate("QZYNffCharacter", text);
}

// The colour index of a draw role (the message colour aside).
const int RoleColors[31] = {0,  18, 15, 11, 11, 12, 13, 14, 10, 10, 1,  2,  17, 3,  4, 5,
                            6,  28, 29, 25, 25, 21, 22, 23, 24, 7,  7,  8,  9,  31, 19};

// Relies on the order of the enum: a role inserted between RoleBaseline and RoleWinLine becomes
// dashed as well.
bool isDashedRole(int role)
{
    return role >= QZYNffCharacter::RoleBaseline && role <= QZYNffCharacter::RoleWinLine;
}

// These roles get a pen two points wide from getPen; the others take thinWidth.
bool isWideRole(int role)
{
    return role == QZYNffCharacter::RoleSelection || role == QZYNffCharacter::RoleInflection ||
           role == QZYNffCharacter::RoleFlatCurve || role == QZYNffCharacter::RoleStem;
}

// Interpolated text size between the sizes at 80 and at 800 points of em.
double textSize(double r, double small, double large)
{
    // Between the limits the size grows linearly. For sizes 7 and 12 at 440 points this gives
    // (5600 - 960 + 2200) / 720 = 9.5, halfway between them.
    if (r <= 80)
        return small;
    if (r >= 800)
        return large;
    return (small * 800 - 80 * large + r * (large - small)) / 720;
}

void setAntialiasing(QPainter *painter, bool on)
{
    painter->setRenderHint(QPainter::Antialiasing, on);
}

// Frames and lines of the box drawn as spans. On a raster device, with an
// opaque one-pixel pen, solid or dashed, no antialiasing and no transform,
// what the painter's stroking lights is known exactly: for a frame at least
// two pixels wide and high, the rows and columns holding its edges (each
// coordinate rounded down); for a horizontal or vertical line two pixels
// long or more, the pixels from its start's to its end's, a dashed one
// lighting four of every six from its start. Where the shape lies on the
// painter's device (the stroking cuts it at the device's edges otherwise, a
// pixel off now and then) they are filled as spans, which costs a small part
// of stroking them pixel by pixel (a grid cell's box took 95 us, its dashed
// baseline and origin line 60 us). A widget's shape may reach beyond the
// window's backing store (a grid's last row, cut by the window's edge): the
// spans are clipped to what the window shows, the whole shape's pixels as
// far as it shows them. Everything else is drawn by the painter.
bool plainRaster(QPainter *painter, const QRectF &shape, bool dashed)
{
    // Each test below rules out a state in which filled spans could differ from the painter's own
    // stroke. A change to the pens made by getPen can therefore silently send frames and lines
    // back to the slower stroking.
    const QPen &pen = painter->pen();
    const QPaintEngine *engine = painter->paintEngine();
    const QPaintDevice *target = engine ? engine->paintDevice() : nullptr;
    if (!target || engine->type() != QPaintEngine::Raster ||
        pen.style() != (dashed ? Qt::DashLine : Qt::SolidLine) || pen.widthF() != 0 ||
        pen.capStyle() != Qt::SquareCap || pen.joinStyle() != Qt::BevelJoin ||
        pen.dashOffset() != 0 || pen.brush().style() != Qt::SolidPattern || pen.color().alpha() != 255 ||
        painter->brush().style() != Qt::NoBrush || painter->testRenderHint(QPainter::Antialiasing) ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver || painter->opacity() != 1 ||
        !painter->worldTransform().isIdentity() || painter->device()->devicePixelRatioF() != 1 ||
        target->devicePixelRatioF() != 1)
        return false;
    // Only a shift by whole pixels is accepted. The callers round coordinates down before the
    // shift, so a shift of 0.5 could put the painter's stroke on a different pixel than the spans.
    const QTransform toDevice = painter->deviceTransform();
    if (toDevice.type() > QTransform::TxTranslate || toDevice.dx() != std::floor(toDevice.dx()) ||
        toDevice.dy() != std::floor(toDevice.dy()))
        return false;
    // Right and bottom are tested with a strict less-than because the edge itself takes a pixel:
    // on a device 100 wide an edge at 99.6 lights column 99, while one at 100 would lie outside.
    const auto within = [](const QRectF &f, const QPaintDevice *d) {
        return f.left() >= 0 && f.top() >= 0 && f.right() < d->width() && f.bottom() < d->height();
    };
    return within(shape, painter->device());
}

// The frame of a rectangle in the painter's pen, unfilled.
void drawFrame(QPainter *painter, const QRectF &r)
{
    const QRectF n = r.normalized();
    // Written as a negated test so that a NaN size also goes to the painter.
    if (!(n.width() >= 2 && n.height() >= 2) || !plainRaster(painter, n, false)) {
        painter->drawRect(r);
        return;
    }
    const int left = int(std::floor(n.left())), top = int(std::floor(n.top()));
    // The right and bottom edges are pixels of the frame themselves, hence the + 1 in the widths.
    // A frame from 10.2 to 20.7 lights columns 10 to 20, which is 11 pixels.
    const int right = int(std::floor(n.right())), bottom = int(std::floor(n.bottom()));
    const QColor c = painter->pen().color();
    painter->fillRect(QRect(left, top, right - left + 1, 1), c);
    painter->fillRect(QRect(left, bottom, right - left + 1, 1), c);
    // The side columns leave out the corner pixels, which the two rows already hold. With top 5
    // and bottom 9 they fill rows 6 to 8.
    painter->fillRect(QRect(left, top + 1, 1, bottom - top - 1), c);
    painter->fillRect(QRect(right, top + 1, 1, bottom - top - 1), c);
}

// A line in the painter's pen.
void drawLine(QPainter *painter, const QLineF &l)
{
    // Exact comparison is intended: a line even slightly aslant steps between rows or columns and
    // cannot be one straight run of pixels.
    const bool across = l.y1() == l.y2(), down = l.x1() == l.x2();
    const double length = across ? std::fabs(l.x2() - l.x1()) : std::fabs(l.y2() - l.y1());
    const bool dashed = painter->pen().style() == Qt::DashLine;
    if (!(across || down) || !(length >= 2) || !plainRaster(painter, QRectF(l.p1(), l.p2()).normalized(), dashed)) {
        painter->drawLine(l);
        return;
    }
    // Start and end keep the direction of the line, since the dash pattern begins at its first
    // point. Swapping the ends of a dashed line changes which pixels light up.
    const int start = int(std::floor(across ? l.x1() : l.y1())), end = int(std::floor(across ? l.x2() : l.y2()));
    const int at = int(std::floor(across ? l.y1() : l.x1()));
    const int step = end >= start ? 1 : -1, count = (end - start) * step + 1;
    const QColor c = painter->pen().color();
    // Runs of pixels from the start: the whole line, or four of every six.
    for (int i = 0; i < count; i += dashed ? 6 : count) {
        // For a dashed line from 10.4 to 2.9, start is 10, end 2, step -1 and count 9. The first
        // run covers pixels 10 to 7; the second begins at 4 and is cut to three pixels, 4 to 2.
        const int n = dashed ? std::min(4, count - i) : count;
        const int a = start + step * i, b = a + step * (n - 1);
        // A run may go backwards, but the rectangle needs its smaller coordinate first and a
        // positive length.
        const int lo = std::min(a, b), len = std::abs(b - a) + 1;
        painter->fillRect(across ? QRect(lo, at, len, 1) : QRect(at, lo, 1, len), c);
    }
}

} // namespace

// ---------------------------------------------------------------- roles

double QZYNffCharacter::thinWidth() const
{
    // Gives 0.3 point where a pixel is finer than that, and otherwise 0, which Qt draws one pixel
    // wide. With 8.33 units to the point and 1 to the pixel the ratio is 0.12, so the width is
    // about 2.5 units. The test for 0 avoids the division before the sizes are known. plainRaster
    // accepts only the width 0.
    const double p = trans.logPerPointY, px = trans.logPerPixelY;
    if (p == 0 || px / p < 0.3)
        return 0.3 * p;
    return 0;
}

// Builds the pen in the member drawPen and returns a reference to it, so the next call overwrites
// the result. Callers hand it to the painter at once or copy it.
const QPen &QZYNffCharacter::getPen(DrawRole role)
{
    // A role outside the range falls back to the default before it is used as an index into the
    // table.
    int r = role;
    if (r < RoleDefault || r > RoleMessage)
        r = RoleDefault;
    int index = RoleColors[r];
    // The message colour depends on the state and not on the table: the error colour for a failed
    // load, the warning colour for the rest.
    if (r == RoleMessage)
        index = messageState == MessageLoadFailed ? QZYNCharSettings::ColErrorText : QZYNCharSettings::ColWarnText;
    QColor color = settings.color(index);
    if (settings.showflags() & ShowBlack)
        color = Qt::black;
    // The widths depend on the log sizes of the transform, which DrawChar refreshes for its
    // painter before any step asks for a pen.
    const double width = isWideRole(r) ? 2 * trans.logPerPointY : thinWidth();
    // The flat cap ends a stem's stroke exactly at its end point, where a square cap would add
    // half the pen width. Square cap and bevel join are also what plainRaster expects of frames
    // and lines.
    drawPen = QPen(QBrush(color), width, isDashedRole(r) ? Qt::DashLine : Qt::SolidLine,
                   r == RoleStem ? Qt::FlatCap : Qt::SquareCap, Qt::BevelJoin);
    return drawPen;
}

// Only the glyph and the target are filled; the other roles get an empty brush, so shapes drawn
// with them stay hollow. Like getPen it returns a reference to a member that the next call
// overwrites.
const QBrush &QZYNffCharacter::getBrush(DrawRole role)
{
    if (role == RoleGlyph) {
        // A selected glyph takes the highlighted text colour whatever its message state, so that
        // it stands out from the selection background.
        if (stateFlags & Selected) {
            const QPalette p;
            drawBrush = p.brush(p.currentColorGroup(), QPalette::HighlightedText);
        } else if (messageState == MessageNone) {
            drawBrush = QBrush(settings.color(QZYNCharSettings::ColImage));
        } else {
            // This is an ordered comparison on the enum: states up to MessageNotInFont count as
            // warnings, later ones as errors.
            QColor c = settings.color(messageState <= MessageNotInFont ? QZYNCharSettings::ColWarnText
                                                        : QZYNCharSettings::ColErrorText);
            if (settings.showflags() & ShowBlack)
                c = Qt::black;
            drawBrush = QBrush(c);
        }
    } else if (role == RoleTarget) {
        drawBrush = QBrush(settings.color(QZYNCharSettings::ColTrgImage));
    } else {
        drawBrush = QBrush(Qt::NoBrush);
    }
    return drawBrush;
}

// Picks the text size from the height of the em in points, so numbers and messages grow with the
// glyph between fixed limits. The result lives in drawFont until the next call.
const QFont &QZYNffCharacter::getFont(DrawRole role)
{
    drawFont = QFont();
    const double p = trans.logPerPointY;
    // With a viewSizeY of -400 and 1.333 units to the point, r is about 300 and the message text
    // gets about 8.5 points. If the point size is still 0, r is 0 and the smallest size is used.
    const double r = p > 0 ? std::fabs(trans.viewSizeY) / p : 0;
    switch (role) {
    case RoleInfoText:
    case RoleStem:
    case RoleMessage:
        drawFont.setPointSizeF(textSize(r, 7, 12));
        break;
    case RolePointNumber:
    case RoleAnchorClass:
        drawFont.setPointSizeF(textSize(r, 6, 9));
        break;
    case RoleContourNumber:
        drawFont.setPointSizeF(textSize(r, 18, 27));
        break;
    default:
        break;
    }
    return drawFont;
}

// ---------------------------------------------------------------- the whole glyph

void QZYNffCharacter::DrawChar(QPainter *painter, const QPalette &pal, const QPixmap *background)
{
    // Draws in a fixed order, later steps over earlier ones: glyph, box, hints, guide lines,
    // marks, numbers, anchors, selection, target. This return comes before the log level and the
    // painter are touched, so nothing needs restoring.
    if (!painter)
        return;
    // 1. While painting the log reaches the file and stream only; the level
    // of before comes back at the end (not the all-outputs level).
    QZYNApplication *app = QZYNApplication::instance();
    // Without an application object the 2 is only a placeholder, as the level is put back only
    // when there is one.
    const int logLevel = app ? app->logLevel() : 2;
    QZYNApplication::uWarnGuiOff();
    // 2.
    painter->save();
    // The painter must be set before updateLogSizes, which works out the sizes of a point and a
    // pixel from it. Pens, fonts and marks in the steps below depend on them.
    trans.painter = painter;
    trans.updateLogSizes();
    palette = pal;
    // The steps switch antialiasing off when they finish and do not return to the caller's
    // setting, so the hints are kept here for the end.
    const QPainter::RenderHints hints = painter->renderHints();
    // 3.
    loadOutline();
    // 4.
    const int show = settings.showflags();
    bool a = (show & ShowAntialiased) && !FastDisplayMode;
    // 5.
    if (messageState >= MessageNoFont && messageState <= MessageLoadFailed) {
        // A glyph with a message gets no box, guides or marks. A state outside this range and
        // other than MessageNone draws nothing but still runs the clean-up.
        DrawMessage(painter, messageText());
    } else if (messageState == MessageNone) {
        // 6. The glyph.
        if (glyphOutline && (show & ShowFilled)) {
            // In filled mode a single path carries both fill and outline. Otherwise the image
            // comes first and the outline is stroked over it.
            setAntialiasing(painter, a);
            DrawCharPath(painter);
            setAntialiasing(painter, false);
        } else {
            if (show & ShowImage)
                DrawCharImage(painter, background);
            if (show & ShowOutline) {
                DrawCharOutline(painter);
                // The outline was stroked without antialiasing, so the target drawn over it in
                // step 17 must not be smoothed either.
                a = false;
            }
        }
        // 7. to 10.
        DrawCharBox(painter);
        if (show & ShowInfo)
            DrawCharInfo(painter);
        if (show & ShowHinting)
            DrawHints(painter);
        DrawGuidelines(painter);
        // 11. Point marks.
        if ((show & ShowPoints) && glyphOutline) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(getPen(RolePointMark));
            glyphOutline->drawMarkers(painter, trans, settings);
        }
        // 12. Analysis overlays.
        const int guides = settings.guideflags();
        const int overlays = GuideLineShowInflections | GuideLineShowFlatCurves | GuideLineShowStemsH |
                             GuideLineShowStemsV | GuideLineShowStemsD | GuideLineShowStemsC;
        const int stems = GuideLineShowStemsH | GuideLineShowStemsV | GuideLineShowStemsD | GuideLineShowStemsC;
        if (glyphOutline && (guides & overlays)) {
            // The overlays are smoothed even when ShowAntialiased is off; only the fast display
            // mode prevents it.
            setAntialiasing(painter, !FastDisplayMode);
            if (guides & GuideLineShowInflections) {
                painter->setBrush(getBrush(RoleInflection));
                painter->setPen(getPen(RoleInflection));
                glyphOutline->drawInflections(painter, trans, settings);
            }
            if (guides & GuideLineShowFlatCurves) {
                painter->setBrush(getBrush(RoleFlatCurve));
                painter->setPen(getPen(RoleFlatCurve));
                glyphOutline->drawFlatcurves(painter, trans, settings);
            }
            // One call serves all four stem directions; drawStems receives the settings and with
            // them the separate flags.
            if (guides & stems) {
                painter->setFont(getFont(RoleStem));
                painter->setPen(getPen(RoleStem));
                glyphOutline->drawStems(painter, trans, settings);
            }
            setAntialiasing(painter, false);
        }
        // 13. to 15.
        if (show & ShowContourNumbers)
            DrawContourNumbers(painter);
        if (show & ShowPointNumbers)
            DrawPointNumbers(painter);
        if (show & ShowAnchors) {
            DrawAnchorPoints(painter);
            DrawAnchorClassValues(painter);
        }
        // 16.
        setAntialiasing(painter, !FastDisplayMode);
        // Drawn after the marks, numbers and anchors so that they do not cover the selection.
        DrawCharSelection(painter);
        setAntialiasing(painter, false);
        // 17.
        if (glyphOutline && (guides & (GuideLineShowTargetImage | GuideLineShowTargetOutline)))
            DrawTarget(painter, a);
        // 18. The improver's marks.
        if (supData) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(getPen(RolePointMark));
            // The count is capped at the capacity of the mark arrays, so a larger numMarks cannot
            // make the loop read past them. A count of zero or less draws nothing.
            const int n = std::min<int32_t>(supData->marks.numMarks, SupData::MaxMarks);
            for (int i = 0; i < n; ++i)
                QZYNOutline::drawPoint(painter, trans, supData->marks.px[i], supData->marks.py[i], 101);
        }
    }
    // 19.
    trans.painter = nullptr;
    // Run again after the painter is cleared, so that the transform, which outlives this call,
    // keeps neither the pointer nor sizes measured for it.
    trans.updateLogSizes();
    painter->setRenderHint(QPainter::Antialiasing, hints.testFlag(QPainter::Antialiasing));
    painter->setRenderHint(QPainter::TextAntialiasing, hints.testFlag(QPainter::TextAntialiasing));
    painter->restore();
    if (app)
        app->setLogLevel(logLevel);
}

// ---------------------------------------------------------------- steps

void QZYNffCharacter::DrawCharImage(QPainter *painter, const QPixmap *background)
{
    // The image draws itself in the colour of the glyph fill; without one
    // the outline is filled in its place.
    if (QZYNImage *image = getImage()) {
        // Only the colour of the brush is passed on, so selection and message state tint the image
        // just as they do a filled path.
        image->draw(painter, background, trans, getBrush(RoleGlyph).color());
        return;
    }
    // The box tests are negated so that an empty box, a reversed one and one with NaN are all left
    // out.
    if (!glyphOutline || !(xMin < xMax) || !(yMin < yMax))
        return;
    const int show = settings.showflags();
    // DrawCharPath reads the flags from the settings and would stroke the outline too, which
    // DrawChar does itself afterwards. The flags are changed in the shared settings and must be
    // put back below; a return added in between would lose ShowOutline.
    settings.setShowflags(show & ~ShowOutline);
    setAntialiasing(painter, (show & ShowGray) && !FastDisplayMode);
    DrawCharPath(painter);
    setAntialiasing(painter, false);
    settings.setShowflags(show);
}

void QZYNffCharacter::DrawCharPath(QPainter *painter)
{
    if (!painter)
        return;
    const int show = settings.showflags();
    QPen pen(Qt::NoPen);
    QBrush brush(Qt::NoBrush);
    // The flags choose fill and outline only for a glyph without a message. With a message the
    // shape is always filled, in the message colour from getBrush, and never outlined.
    if (messageState == MessageNone) {
        if (show & ShowOutline)
            pen = getPen(RoleOutline);
        if (show & ShowImage)
            brush = getBrush(RoleGlyph);
        if (!(show & (ShowImage | ShowOutline)))
            return;
    } else {
        brush = getBrush(RoleGlyph);
    }
    // The rule matters where contours overlap: two running the same way are filled throughout by
    // winding, while odd-even leaves a hole in their common part.
    getPath(show & ShowWindingFill ? Qt::WindingFill : Qt::OddEvenFill).draw(painter, pen, brush);
}

void QZYNffCharacter::DrawCharOutline(QPainter *painter)
{
    if (!painter || !trans.isValid() || !glyphOutline)
        return;
    // Walks the cubic form of the outline as a small state machine: 12 starts a contour, 14 is a
    // control point, and 13 or 15 ends a line or curve. The variable pending counts the controls
    // seen since the last end point. The codes 12, 14, 14, 13 thus give one curve.
    const rwb_data *b = glyphOutline->bezierBuffer();
    const int n = b ? rwb_zqtot(b) : 0;
    if (n < 1 || !b->k || !b->x || !b->y)
        return;
    painter->setPen(getPen(RoleOutline));
    painter->setBrush(getBrush(RoleOutline));
    QPointF last(0, 0), c1, c2;
    int pending = 0;
    for (int i = 0; i < n; ++i) {
        double vx = 0, vy = 0;
        trans.TransformFromCHA(b->x[i], b->y[i], &vx, &vy);
        const QPointF p = QPointF(static_cast<float>(vx), static_cast<float>(vy));
        switch (b->k[i]) {
        case 12:
            // Nothing closes the previous contour here; its closing side appears only if the
            // buffer holds a point that leads back to the start.
            last = p;
            pending = 0;
            break;
        case 13:
        case 15:
            // One control point is not enough for a cubic. The end point is skipped and pending
            // stays at 1, so a further control point can still complete the pair.
            if (pending == 1) {
                QZYNApplication::uWarning(
                    trChar("[WARNING] Invalid sequence of bezier points in glyph %1.").arg(gid), true);
                break;
            }
            if (pending == 0) {
                painter->drawLine(QLineF(last, p));
            } else {
                QPainterPath path(last);
                // Each curve is stroked as a path of its own starting at the last point.
                // strokePath uses the pen only, so no area gets filled.
                path.cubicTo(c1, c2, p);
                painter->strokePath(path, painter->pen());
            }
            last = p;
            pending = 0;
            break;
        case 14:
            if (pending == 0) {
                c1 = p;
                pending = 1;
            } else if (pending == 1) {
                c2 = p;
                pending = 2;
            } else {
                // A third control point in a row is reported and dropped; the first two remain in
                // use.
                QZYNApplication::uWarning(
                    trChar("[WARNING] Invalid sequence of bezier points in glyph %1.").arg(gid), true);
            }
            break;
        default:
            // An unknown code is reported and passed over without changing the state, so the
            // segment in progress goes on.
            QZYNApplication::uWarning(
                trChar("[WARNING] Invalid point type %1 in glyph %2.").arg(b->k[i]).arg(gid), true);
            break;
        }
    }
}

void QZYNffCharacter::drawMetricLine(QPainter *painter, const QRectF &box, double glyphY)
{
    // Only the y of the mapped point is used; the horizontal extent comes from the box, so the
    // line ends flush with the frame.
    const double y = trans.map(0, glyphY).y();
    drawLine(painter, QLineF(box.left(), y, box.right(), y));
}

void QZYNffCharacter::DrawCharBox(QPainter *painter)
{
    // The mapped coordinates below mean nothing without a valid transform, so the step gives up
    // with a warning rather than drawing at random places.
    if (!painter || !trans.isValid()) {
        QZYNApplication::uWarning(trChar("[WARNING] The glyph box cannot be drawn: no painter or no view transformation."), true);
        return;
    }
    const int show = settings.showflags();
    const QRectF k = CharBoxRect();
    const double dx = trans.dirX, dy = trans.dirY;
    const double xo = trans.map(originX(), 0).x(), xa = trans.map(advanceX(), 0).x();
    const double y0 = trans.map(0, baselineY()).y();
    // Shared by two cases: it accompanies the em and advance boxes even without ShowBaseline, and
    // it stands alone when only the baseline is asked for. The line at the origin is added for
    // fonts with vertical metrics.
    auto baselineAndOrigin = [&]() {
        painter->setPen(getPen(RoleBaseline));
        painter->setBrush(getBrush(RoleBaseline));
        drawLine(painter, QLineF(k.left(), y0, k.right(), y0));
        if (fontFlags & QZYNffFont::FontVerticalMetrics) {
            painter->setPen(getPen(RoleVerticalOrigin));
            painter->setBrush(getBrush(RoleVerticalOrigin));
            // Runs from bottom to top; if the pen is dashed, the pattern therefore starts at the
            // lower edge.
            drawLine(painter, QLineF(xo, k.bottom(), xo, k.top()));
        }
    };
    // 1. Box and baseline.
    if (show & (ShowEmBox | ShowAdvanceBox | ShowVerticalBox)) {
        painter->setPen(getPen(RoleCharBox));
        painter->setBrush(getBrush(RoleCharBox));
        // A single frame is drawn even when several box flags are set, because CharBoxRect settles
        // on one of them.
        drawFrame(painter, k);
        if (!(show & ShowVerticalBox))
            baselineAndOrigin();
    } else if (show & ShowBaseline) {
        baselineAndOrigin();
    }
    // 2. Side bearings.
    if (show & ShowSideBearings) {
        painter->setPen(getPen(RoleSideBearing));
        painter->setBrush(getBrush(RoleSideBearing));
        if (!(show & ShowLargeSideBearings)) {
            // Small marks: an upright through the baseline at the origin and at the advance, each
            // with a foot pointing away from the glyph. With a markSize of 2, l is 20, so the
            // uprights reach 20 to either side of the baseline and the feet are 10 long.
            const double l = 10 * trans.markSize, v = dy * l, h = dx * 0.5 * l;
            drawLine(painter, QLineF(xo - h, y0 + v, xo, y0 + v));
            drawLine(painter, QLineF(xo, y0 + v, xo, y0 - v));
            drawLine(painter, QLineF(xa, y0 + v, xa, y0 - v));
            drawLine(painter, QLineF(xa, y0 + v, xa + h, y0 + v));
        } else {
            QZYNffFont *f = font();
            const double angle = f ? f->italicAngle(fontIndex) : 0;
            // Without a font or with an angle of 0 the tangent is 0 and the long lines stand
            // upright. The angle is in degrees, while tan expects radians.
            const double t = angle != 0 ? std::tan(angle * M_PI / 180) : 0;
            // The shift grows with the distance from the baseline, so the slanted lines still
            // cross it exactly at origin and advance. With a baseline at 80, a box from 0 to 100
            // and a tangent of 0.2, the top moves by 16 and the bottom by 4 the other way.
            const double eb = (y0 - k.bottom()) * t * dy, et = (y0 - k.top()) * t * dy;
            drawLine(painter, QLineF(xo + eb, k.bottom(), xo + et, k.top()));
            drawLine(painter, QLineF(xa + eb, k.bottom(), xa + et, k.top()));
        }
    }
    // 3. Vertical metrics.
    if ((show & ShowVerticalMetrics) && (fontFlags & QZYNffFont::FontVerticalMetrics)) {
        // Needs both the view's flag and a font that has vertical metrics. MetricsRect looks at
        // the view's flag alone.
        painter->setPen(getPen(RoleVerticalMetrics));
        painter->setBrush(getBrush(RoleVerticalMetrics));
        const double yt = trans.map(0, verticalTopY()).y(), yb = trans.map(0, verticalBottomY()).y();
        // Both marks are centred on the origin and have a short tick at the left end; the ticks at
        // top and bottom point in opposite directions.
        const double l = 10 * trans.markSize, xl = xo - dx * l, xr = xo + dx * l, v = dy * 0.5 * l;
        drawLine(painter, QLineF(xl, yt - v, xl, yt));
        drawLine(painter, QLineF(xl, yt, xr, yt));
        drawLine(painter, QLineF(xl, yb + v, xl, yb));
        drawLine(painter, QLineF(xl, yb, xr, yb));
    }
    // 4. to 6. The font's lines.
    struct Line
    {
        int flag;
        DrawRole role;
        // In font units before the glyph's placement; yPlacement is taken off once, when the line
        // is drawn.
        double y;
    };
    // Each pair shares a role and so a colour and dash style. A new line needs an entry here and a
    // matching widenY in MetricsRect, or it may fall outside the bounding box.
    const Line lines[] = {{ShowAscender, RoleHheaLine, ascender},
                          {ShowDescender, RoleHheaLine, descender},
                          {ShowTypoAscender, RoleTypoLine, typoAscender},
                          {ShowTypoDescender, RoleTypoLine, typoDescender},
                          {ShowWinAscent, RoleWinLine, winAscent},
                          {ShowWinDescent, RoleWinLine, -winDescent}};
    for (const Line &l : lines) {
        if (!(show & l.flag))
            continue;
        painter->setPen(getPen(l.role));
        painter->setBrush(getBrush(l.role));
        drawMetricLine(painter, k, l.y - yPlacement);
    }
}

void QZYNffCharacter::DrawCharInfo(QPainter *painter)
{
    if (!painter || label.isEmpty())
        return;
    painter->setFont(getFont(RoleInfoText));
    painter->setPen(getPen(RoleInfoText));
    painter->setBrush(getBrush(RoleInfoText));
    // The text sits in the top right corner of whichever box CharBoxRect currently gives, even if
    // no box is drawn.
    trans.drawTextUnscaled(CharBoxRect(), Qt::AlignRight | Qt::AlignTop, label);
}

void QZYNffCharacter::DrawMessage(QPainter *painter, const QString &text)
{
    if (!painter)
        return;
    // TextDontClip lets a long message run over the edge of a small box instead of being cut off.
    int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextDontClip;
    // The figure is the glyph's path in the message colour, since DrawCharPath ignores the fill
    // and outline flags while a message is set. The text then moves to the bottom to leave the
    // figure visible.
    if (settings.showflags() & ShowMessageFigure) {
        setAntialiasing(painter, (settings.showflags() & ShowAntialiased) && !FastDisplayMode);
        DrawCharPath(painter);
        setAntialiasing(painter, false);
        flags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap | Qt::TextDontClip;
    }
    painter->setFont(getFont(RoleMessage));
    painter->setPen(getPen(RoleMessage));
    painter->setBrush(getBrush(RoleMessage));
    trans.drawTextUnscaled(CharBoxRect(), flags, text);
}

void QZYNffCharacter::DrawHints(QPainter *painter)
{
    QZYNffFont *f = font();
    if (!painter || !f || fontIndex == NoIndex || gid == NoGlyph)
        return;
    // The stem data belongs to this method from here on and is released at its end, so a return
    // added further down must free it too.
    abfStem *stems = f->loadStemInfo(fontIndex, glyphIndex());
    if (!stems)
        return;
    painter->setPen(getPen(RoleHint));
    const uint32_t nh = abfHStemCount(stems), nv = abfVStemCount(stems);
    const float *h = abfHStems(stems), *v = abfVStems(stems);
    // The lines reach half an em beyond the em on either side. With a view origin of 100 and a
    // width of 200 they run from 0 to 400.
    const double x0 = trans.viewOriginX - 0.5 * trans.viewSizeX, x1 = trans.viewOriginX + 1.5 * trans.viewSizeX;
    // viewSizeY is negative, so y0 is the upper end: an origin of 300 and a size of -200 give 0
    // for y0 and 400 for y1.
    const double y0 = trans.viewOriginY + 1.5 * trans.viewSizeY, y1 = trans.viewOriginY - 0.5 * trans.viewSizeY;
    // Every value in the array gets its own line, so both edges of a stem show. The test of h
    // covers a font that has no array for this direction.
    for (uint32_t i = 0; h && i < nh; ++i) {
        const double y = trans.map(0, h[i]).y();
        painter->drawLine(QLineF(x0, y, x1, y));
    }
    for (uint32_t i = 0; v && i < nv; ++i) {
        // Vertical stems are moved by the difference between the box's left edge and the left side
        // bearing, to follow the outline where it really lies. An xMin of 60 and an lsb of 50 move
        // them by 10.
        const double x = trans.map(v[i] + xMin - lsb, 0).x();
        painter->drawLine(QLineF(x, y0, x, y1));
    }
    cffrwStemFree(&stems);
}

void QZYNffCharacter::DrawGuidelines(QPainter *painter)
{
    const int guides = settings.guideflags();
    if (!supData || !guides || !painter)
        return;
    const QZYNGuideLines &g = supData->guideLines;
    // The order of these values is that of the parameters of the four draw calls, which take them
    // one by one. All are plain doubles, so the compiler would not notice two being swapped.
    const double m[12] = {unitsPerEm, baselineY(), descender - yPlacement, ascender - yPlacement,
                          xMin,       xMax,        originX(),              advanceX(),
                          yMin,       yMax,        verticalTopY(),         verticalBottomY()};
    if (guides & GuideLineShowGrid) {
        painter->setPen(getPen(RoleGrid));
        // Pens are set before each kind and the kinds are independent, so several may be drawn
        // over one another, the grid lowest.
        g.drawGrid(painter, trans, m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11]);
    }
    if (guides & GuideLineShowHori) {
        painter->setPen(getPen(RoleGuideH));
        g.drawHori(painter, trans, m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11]);
    }
    if (guides & GuideLineShowVert) {
        painter->setPen(getPen(RoleGuideV));
        g.drawVert(painter, trans, m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11]);
    }
    if (guides & GuideLineShowCharLines) {
        painter->setPen(getPen(RoleCharLine));
        g.drawCharLines(painter, trans, m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11]);
    }
}

void QZYNffCharacter::DrawPointNumbers(QPainter *painter)
{
    if (!painter || !trans.isValid() || !glyphOutline)
        return;
    // Uses the outline's own points and not the cubic form that DrawCharOutline strokes, so the
    // numbers match the stored points.
    const rwb_data *b = glyphOutline->buffer();
    const int n = b ? rwb_zqtot(b) : 0;
    if (n < 1 || !b->k || !b->x || !b->y)
        return;
    painter->setFont(getFont(RolePointNumber));
    painter->setPen(getPen(RolePointNumber));
    painter->setBrush(getBrush(RolePointNumber));
    int number = 0, start = -1;
    for (int i = 0; i < n; ++i) {
        if (b->k[i] == 12)
            start = i;
        const bool lastOfContour = i + 1 == n || b->k[i + 1] == 12;
        // A last point that repeats the start of its contour gets no number of its own, as the two
        // would overlap. The test start != i keeps the number of a contour with a single point.
        if (lastOfContour && start >= 0 && start != i && b->x[i] == b->x[start] && b->y[i] == b->y[start]) {
            // For a contour of four points and a repeated start the labels are 0 to 3. The next
            // contour then begins at 4, or at 5 if the font counts the closing point.
            if (fontFlags & QZYNffFont::FontCountsClosingPoint)
                ++number;
            continue;
        }
        DrawNumber(b->x[i], b->y[i], number++);
    }
}

void QZYNffCharacter::DrawContourNumbers(QPainter *painter)
{
    if (!painter || !trans.isValid() || !glyphOutline || !glyphOutline->buffer())
        return;
    const rwb_data *b = glyphOutline->buffer();
    if (!b->k || !b->x || !b->y)
        return;
    painter->setFont(getFont(RoleContourNumber));
    painter->setPen(getPen(RoleContourNumber));
    painter->setBrush(getBrush(RoleContourNumber));
    int first = 0, last = 0;
    // Labels count from 1, unlike the point numbers, and stand at the first point of each contour.
    // The loop ends when getContourRange finds no further contour.
    for (int i = 0; glyphOutline->getContourRange(i, first, last); ++i)
        DrawNumber(b->x[first], b->y[first], i + 1);
}

void QZYNffCharacter::DrawNumber(double x, double y, int n)
{
    // The position follows the transform but the text does not: its size comes from the font that
    // the caller has set on the painter.
    trans.drawTextUnscaled(trans.map(x, y), QString::number(n));
}

void QZYNffCharacter::DrawAnchorPoints(QPainter *painter)
{
    if (!painter || !(settings.showflags() & ShowAnchors) || !trans.isValid() || anchors.empty())
        return;
    painter->setPen(getPen(RoleAnchor));
    painter->setBrush(getBrush(RoleAnchor));
    // Anchors use the same mark style, 101, as the improver's marks in DrawChar; the pen's colour
    // tells them apart.
    for (const AnchorPoint &a : anchors)
        QZYNOutline::drawPoint(painter, trans, a.x, a.y, 101);
}

void QZYNffCharacter::DrawAnchorClassValues(QPainter *painter)
{
    if (!painter || !(settings.showflags() & ShowAnchors) || !trans.isValid() || anchors.empty())
        return;
    painter->setFont(getFont(RoleAnchorClass));
    painter->setPen(getPen(RoleAnchorClass));
    painter->setBrush(getBrush(RoleAnchorClass));
    // The class value is written at the anchor itself and so can share the spot with other numbers
    // when they are shown too.
    for (const AnchorPoint &a : anchors)
        DrawNumber(a.x, a.y, a.classValue);
}

void QZYNffCharacter::DrawCharSelection(QPainter *painter)
{
    if (!painter)
        return;
    if (glyphOutline) {
        painter->setPen(getPen(RoleSelection));
        painter->setBrush(getBrush(RoleSelection));
        glyphOutline->drawSelection(glyphOutline->selection, painter, trans);
    }
    if (!supData)
        return;
    // Each extra selection takes its line style from the pen before it: after a solid main
    // selection come dashes, then dots, then solid again. A null entry draws nothing but still
    // uses up its style, so the others keep theirs.
    for (QZYNOutlineSelection *s : supData->extraSelections) {
        QPen pen = painter->pen();
        const Qt::PenStyle style = pen.style();
        pen.setStyle(style == Qt::SolidLine ? Qt::DashLine : style == Qt::DashLine ? Qt::DotLine : Qt::SolidLine);
        painter->setPen(pen);
        if (s && glyphOutline)
            glyphOutline->drawSelection(*s, painter, trans);
    }
}

void QZYNffCharacter::DrawTarget(QPainter *painter, bool antialias)
{
    if (!painter || !glyphOutline || !glyphOutline->buffer())
        return;
    // The conversions below work on the buffer in place, so they get a copy and the glyph's own
    // outline stays as it is.
    rwb_data *copy = rwb_dup(glyphOutline->buffer());
    if (!copy)
        return;
    QZYNTargetSettings target;
    // The settings are read anew each time, so a changed target format shows at the next repaint.
    target.settingsIO("/tool/gedt/func", QZYNSettings::Read);
    const int f = target.format(), grid = target.grid();
    const float tolerance = target.tolerance();
    const int kind = rwb_kxytype(copy);
    // Stays at -1 when the format is neither cubic nor quadratic or the kind of buffer is not
    // handled; nothing is drawn then, but the copy is still freed.
    int32_t status = -1;
    // The conversion runs even if the buffer already has the wanted kind, because grid and
    // tolerance have to be applied to it as well.
    if (QZYNTargetSettings::isCubicFormat(f)) {
        if (kind == RWBS_KXY_ZQ)
            status = rwb_zqtobe_sim(copy, grid, 0, tolerance);
        else if (kind == RWBS_KXY_BE)
            status = rwb_betobe_sim(copy, grid, 0, tolerance);
        else if (kind == RWBS_KXY_QQ)
            status = rwb_qqtobe_sim(copy, grid, 0, tolerance);
    } else if (QZYNTargetSettings::isQuadraticFormat(f)) {
        if (kind == RWBS_KXY_ZQ)
            status = rwb_zqtoqq_sim(copy, grid, 0, tolerance);
        else if (kind == RWBS_KXY_BE)
            status = rwb_betoqq_sim(copy, grid, 0, tolerance);
        else if (kind == RWBS_KXY_QQ)
            status = rwb_qqtoqq_sim(copy, grid, 0, tolerance);
    }
    if (status == 0) {
        // The outline made from the copy is a separate object and is deleted below, before the
        // copy itself is released.
        if (QZYNOutline *t = QZYNOutline::rwboutline(copy)) {
            QZYNOutlinePath path;
            t->getOutlinePath(path, trans);
            const int guides = settings.guideflags();
            // Fill and outline of the target are switched separately; the part not asked for gets
            // an empty brush or pen, so one draw call serves both.
            const QBrush brush = guides & GuideLineShowTargetImage ? getBrush(RoleTarget) : QBrush(Qt::NoBrush);
            const QPen pen = guides & GuideLineShowTargetOutline ? getPen(RoleTarget) : QPen(Qt::NoPen);
            setAntialiasing(painter, antialias);
            path.draw(painter, pen, brush);
            setAntialiasing(painter, false);
            if ((guides & GuideLineShowTargetOutline) && (target.showflags() & 0x4)) {
                // The target's points are marked with the background's settings and not those of
                // the glyph, which keeps the two sets of marks independent.
                QZYNCharSettings background(QZYNCharSettings::Background);
                background.settingsIO("/tool/gedt/bkg", QZYNSettings::Read);
                t->drawMarkers(painter, trans, background);
            }
            delete t;
        }
    }
    rwb_free(&copy);
}
