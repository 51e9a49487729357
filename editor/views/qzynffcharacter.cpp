// The character view model: font binding, glyph selection, lazy loading,
// the placeholder figure, storing, reverting, undo snapshots, labels,
// display settings, anchors and the supplementary data.
#include "qzynffcharacter.h"

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynfffile.h"
#include "qzynfffont.h"
#include "qzynimage.h"
#include "qzynoutline.h"
#include "qzynvalidator.h"
#include "rwbdata.h"

namespace {

// Free functions have no tr() of their own, so the translation context is named here.
QString trChar(const char *text)
{
    return QCoreApplication::translate("QZYNffCharacter", text);
}

// Rounded half away from zero, limited to the int range.
int roundAway(double v)
{
    // Only NaN differs from itself; it becomes 0.
    if (!(v == v))
        return 0;
    // Both signs round on the magnitude: 2.5 gives 3 and -2.5 gives -3, where a plain floor(v +
    // 0.5) would give -2.
    const double r = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
    // Converting a double outside the int range is undefined in C++, so the limits are tested
    // before the cast.
    if (r >= double(INT_MAX))
        return INT_MAX;
    if (r <= double(INT_MIN))
        return INT_MIN;
    return int(r);
}

// Truncated toward zero, limited to the int range.
int truncated(double v)
{
    if (!(v == v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

// These are the formats for which saveOutline applies RWB_FIXUP_OWN.
bool isSorvenFileFormat(int format)
{
    return format == QZYNff::BeFile || format == QZYNff::ZqFile || format == QZYNff::QqFile ||
           format == QZYNff::ZbFile || format == QZYNff::ZzFile;
}

// The placeholder figure: a face in a 15000-unit design space inside 0 to
// 9999, cubic Bezier contours, each starting with a 12 point, a curve as
// two 14 points and its on-curve end, a line as one 13 point, closed on
// its start point.
struct Smiley
{
    // The three arrays run in parallel, one entry for each point; add is the single place that
    // extends them, which keeps their lengths equal.
    std::vector<float> x, y;
    std::vector<short> k;

    void start(float px, float py) { add(12, px, py); }
    void line(float px, float py) { add(13, px, py); }
    void curve(float x1, float y1, float x2, float y2, float px, float py)
    {
        add(14, x1, y1);
        add(14, x2, y2);
        add(13, px, py);
    }
    void add(short label, float px, float py)
    {
        k.push_back(label);
        x.push_back(px);
        y.push_back(py);
    }
    // An ellipse through its top, right, bottom and left points (clockwise
    // with y up); c is the control distance as a fraction of the radii.
    void ellipse(float cx, float cy, float rx, float ry, float c)
    {
        // With rx 201.5 and c 0.5523 the control points lie about 111.3 units from the extreme
        // points, which makes each quarter close to a true ellipse arc.
        const float dx = rx * c, dy = ry * c;
        start(cx, cy + ry);
        curve(cx + dx, cy + ry, cx + rx, cy + dy, cx + rx, cy);
        curve(cx + rx, cy - dy, cx + dx, cy - ry, cx, cy - ry);
        curve(cx - dx, cy - ry, cx - rx, cy - dy, cx - rx, cy);
        curve(cx - rx, cy + dy, cx - dx, cy + ry, cx, cy + ry);
    }
    // An eye within x0 .. x0 + 1916, y 5723 .. 6353; mirrored about x 5000
    // when asked.
    void eye(bool mirrored)
    {
        const float p[][2] = {{2067, 6038}, {2067, 6200}, {2400, 6353}, {2800, 6353}, {3200, 6353}, {3983, 6250},
                              {3983, 6038}, {3983, 5950}, {3983, 5800}, {3600, 5723}, {3300, 5723}, {3000, 5723},
                              {2700, 5723}, {2500, 5780}, {2300, 5830}, {2067, 5850}, {2067, 5950}, {2067, 6038}};
        const short labels[] = {12, 14, 14, 13, 14, 14, 13, 13, 14, 14, 13, 14, 14, 13, 14, 14, 13, 13};
        // The last point repeats the first to close the contour. Mirroring turns x 2067 into 7933
        // and 3983 into 6017.
        for (int i = 0; i < 18; ++i)
            add(labels[i], mirrored ? 10000 - p[i][0] : p[i][0], p[i][1]);
    }

    Smiley()
    {
        // 1: the outer circle, clockwise.
        start(5000, 9999);
        curve(7761, 9999, 9999, 7761, 9999, 5000);
        curve(9999, 2239, 7761, 0, 5000, 0);
        curve(2239, 0, 0, 2239, 0, 5000);
        curve(0, 7761, 2239, 9999, 5000, 9999);
        // 2: the mouth.
        start(3153, 3251);
        curve(3153, 2600, 4000, 2043, 5000, 2043);
        curve(6000, 2043, 6847, 2600, 6847, 3251);
        line(6600, 3251);
        curve(6500, 2750, 5900, 2400, 5000, 2400);
        curve(4100, 2400, 3500, 2750, 3400, 3251);
        line(3153, 3251);
        // 3 and 4: the eyes.
        eye(false);
        eye(true);
        // 5: the inner circle, counter-clockwise.
        start(5000, 9500);
        // Running against the outer circle, this contour brings the winding inside it to 0 and
        // leaves a ring. The mouth, eyes and small ellipses lie in that empty area, so each of
        // them fills whichever way it turns.
        curve(2515, 9500, 500, 7485, 500, 5000);
        curve(500, 2515, 2515, 500, 5000, 500);
        curve(7485, 500, 9500, 2515, 9500, 5000);
        curve(9500, 7485, 7485, 9500, 5000, 9500);
        // 6 to 10: five small ellipses in an arc between mouth and eyes.
        const float cx[] = {2706.5f, 3683.5f, 4660.5f, 5637.5f, 6614.5f};
        const float cy[] = {4074, 4800, 5083, 4800, 4074};
        for (int i = 0; i < 5; ++i)
            ellipse(cx[i], cy[i], 201.5f, 262, 0.5523f);
    }
};

const Smiley &smiley()
{
    // Built once on first use and shared by all characters in design units; loadBezierSmiley
    // scales a copy.
    static const Smiley s;
    return s;
}

// The 4-byte version block, least significant byte first.
void putVersion(unsigned char *b, int32_t v)
{
    // Shifting an unsigned value keeps the byte order independent of the machine: 0x01020304 is
    // stored as 04 03 02 01, and getVersion puts it together again.
    const uint32_t u = uint32_t(v);
    b[0] = uint8_t(u);
    b[1] = uint8_t(u >> 8);
    b[2] = uint8_t(u >> 16);
    b[3] = uint8_t(u >> 24);
}

int32_t getVersion(const char *data)
{
    const unsigned char *b = reinterpret_cast<const unsigned char *>(data);
    return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}

const char *outlineDataName(const QZYNOutline *outline)
{
    // No outline, or a format outside 0 to 3, falls back to the first name, so the table is never
    // read out of bounds. The undo functions use this name to match a snapshot to an outline.
    const int f = outline ? outline->format() : 0;
    return QZYNOutline::FmtNames[f >= 0 && f < 4 ? f : 0];
}

} // namespace

// ---------------------------------------------------------------- supplementary data

QZYNffCharacter::SupData QZYNffCharacter::SupDataDefaultObject;

QZYNffCharacter::SupData::SupData()
{
    std::memset(markX, 0, sizeof markX);
    std::memset(markY, 0, sizeof markY);
    std::memset(markId, 0, sizeof markId);
    // The marks record points into this object's own arrays, so a plain memberwise copy would
    // still refer to the arrays of its source.
    marks.px = markX;
    marks.py = markY;
    marks.pid = markId;
    marks.maxMarks = MaxMarks;
    marks.numMarks = 0;
}

// Answers whether the character has display data of its own afterwards. Repeated calls keep the
// existing object; with remove the answer is false, as it is when memory runs out.
bool QZYNffCharacter::makeSupplementaryData(bool remove)
{
    if (remove) {
        delete supData;
        supData = nullptr;
        return false;
    }
    if (!supData) {
        supData = new (std::nothrow) SupData;
        if (!supData) {
            QZYNApplication::uWarning(
                trChar("[ERROR] Not enough memory for the glyph's own display data: the shared data is used instead."),
                true);
            return false;
        }
    }
    return true;
}

// The box and side bearings of the placeholder figure of a message state.
static void setPlaceholderBox(QZYNffCharacter &c)
{
    // The bearings are zero, so the figure's advance equals its box: with 1000 units per em both
    // sides measure 666.6.
    c.lsb = c.rsb = c.tsb = c.bsb = 0;
    c.xMin = c.yMin = 0;
    c.xMax = c.yMax = c.unitsPerEm / 15000 * 9999;
}

// ---------------------------------------------------------------- construction

QZYNffCharacter::QZYNffCharacter() : settings(0)
{
    trans.updateCoordinateDirections();
    trans.updateLogSizes();
    messages[MessageNoFont - 1] = trChar("no font selected");
    messages[MessageNoGlyph - 1] = trChar("no glyph selected");
    messages[MessageNotInFont - 1] = trChar("glyph %1 not in font");
    messages[MessageLoadFailed - 1] = trChar("failed to load glyph %1");
    // Binding no file gives the metrics their defaults and, through setCharInfo, the message state
    // and the placeholder box. The messages are filled in before that.
    QZYNffCharacter::setFontInfo(nullptr, 0);
}

QZYNffCharacter::~QZYNffCharacter()
{
    clearImage();
    clearOutline();
    makeSupplementaryData(true);
}

// ---------------------------------------------------------------- font and glyph

QZYNffFont *QZYNffCharacter::Font() const
{
    // Looks the interface up from the file on each call; setFontInfo keeps the result for font().
    return QZYNffFont::fontInterface(fileNode.owner());
}

QZYNffFont *QZYNffCharacter::font() const
{
    // The handle forgets a destroyed file; the interface goes with it.
    return fileNode.owner() ? fontInterface : nullptr;
}

ZYNGid QZYNffCharacter::glyphId() const
{
    return gid == NoGlyph ? zynGidNone() : zynGidNumber(gid);
}

ZYNGlyphIndex QZYNffCharacter::glyphIndex() const
{
    QZYNffFont *f = font();
    if (!f || gid == NoGlyph)
        return ZYNGlyphIndex::NoIndex;
    return f->gid2index(glyphId(), fontIndex);
}

void QZYNffCharacter::setFontInfo(QZYNffFile *file, unsigned index)
{
    // The order matters: Font() reads the owner of the node just set, and the final setCharInfo
    // needs the new interface and unitsPerEm.
    fileNode.wrapNode(file);
    fontIndex = index;
    fontInterface = Font();
    if (fontInterface) {
        fontInterface->loadFontData(fontIndex, unitsPerEm, fontXMin, fontYMin, fontXMax, fontYMax, ascender,
                                    descender, typoAscender, typoDescender, winAscent, winDescent, fontFlags);
    } else {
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
    }
    // The old glyph number means nothing in another font, so the selection is always dropped;
    // callers choose a glyph afterwards.
    setCharInfo(NoGlyph);
}

// Selects a glyph but reads only its metrics; outline, image and path are marked stale and made on
// demand. Calling it again with the same number discards unsaved changes and reloads, which
// saveOutline and revertOutline rely on.
void QZYNffCharacter::setCharInfo(ZYNGlyphNumber g)
{
    gid = g;
    loadFailure.clear();
    clearOutline();
    anchors.clear();
    // Zeroed first so that no value of the previous glyph is left when nothing is loaded.
    lsb = rsb = tsb = bsb = xMin = yMin = xMax = yMax = 0;
    QZYNffFont *f = font();
    if (!f) {
        messageState = MessageNoFont;
    } else if (gid == NoGlyph) {
        messageState = MessageNoGlyph;
    } else {
        const ZYNGlyphIndex index = f->gid2index(glyphId(), fontIndex);
        if (index == ZYNGlyphIndex::NoIndex) {
            messageState = MessageNotInFont;
        } else {
            messageState = MessageNone;
            if (!f->loadMetrics(fontIndex, index, &lsb, &rsb, &tsb, &bsb, &xMin, &yMin, &xMax, &yMax))
                messageState = MessageLoadFailed;
        }
    }
    // In a message state the placeholder figure's box holds at once; its
    // outline is made by loadOutline when it is asked for, so that a cell
    // bound to no glyph (the hidden cells of a grid, a cell cleared before
    // its next glyph) allocates none.
    if (messageState != MessageNone)
        setPlaceholderBox(*this);
    // The label falls back to the bare glyph number, so a glyph name has to be set after this
    // call.
    changeGlyphName(QString());
    stateFlags |= OutlineStale | ImageStale | PathStale;
}

QZYNOutline *QZYNffCharacter::outline()
{
    // Loading comes first because it can itself change the message state. In such a state
    // glyphOutline holds the placeholder, which is kept from callers here and is still drawn
    // through getPath.
    loadOutline();
    return messageState != MessageNone ? nullptr : glyphOutline;
}

QZYNImage *QZYNffCharacter::getImage()
{
    if (!(settings.showflags() & ShowImage)) {
        // Freed, and loaded again once the image is shown again.
        clearImage();
        stateFlags |= ImageStale;
        return nullptr;
    }
    loadImage();
    return glyphImage;
}

int QZYNffCharacter::loadPixelSize(int given, double viewSize, double logPerPixel, bool fallback) const
{
    // An explicit size wins. Otherwise it follows from the transform: a view size of -300 at 12.5
    // per pixel gives 24, the sign being only a direction. Failing both, the outline uses one
    // pixel per font unit and the image gets 0.
    if (given >= 1)
        return given;
    if (logPerPixel > 0)
        return std::max(0, roundAway(std::fabs(viewSize / logPerPixel)));
    return fallback ? truncated(unitsPerEm) : 0;
}

void QZYNffCharacter::loadOutline()
{
    if (!(stateFlags & OutlineStale))
        return;
    // In a message state there is no glyph to read, so the placeholder takes its place and the
    // outline counts as loaded.
    if (messageState >= MessageNoFont && messageState <= MessageLoadFailed) {
        loadBezierSmiley();
        return;
    }
    clearOutline();
    const int show = settings.showflags();
    int flags = (show & ShowGridFit ? QZYNffFont::LoadGridFit : 0) | (show & ShowGray ? QZYNffFont::LoadGray : 0);
    if (loadSavedOutline)
        flags |= QZYNffFont::LoadSaved;
    const int px = loadPixelSize(pixelSizeX, trans.viewSizeX, trans.logPerPixelX, true);
    const int py = loadPixelSize(pixelSizeY, trans.viewSizeY, trans.logPerPixelY, true);
    double sx = 0, sy = 0;
    if (px >= 1 && py >= 1) {
        // Units per pixel: 1000 units per em at 20 pixels gives 50. If either size is below 1 both
        // scales stay 0, which is treated as a failed load further down.
        sx = unitsPerEm / px;
        sy = unitsPerEm / py;
    }
    QZYNffFont *f = font();
    // A font without outlines is no error: the glyph simply has none, and clearing the flag stops
    // further attempts.
    if (!f || !(f->fontFlags(fontIndex) & QZYNffFont::FontOutlineBits)) {
        messageState = MessageNone;
        stateFlags &= ~OutlineStale;
        return;
    }
    if (sx > 0 && sy > 0) {
        glyphOutline = f->loadOutline(fontIndex, glyphIndex(), px, py, sx, sy, flags);
        messageState = glyphOutline ? MessageNone : MessageLoadFailed;
    } else {
        messageState = MessageLoadFailed;
    }
    loadFailure = messageState == MessageLoadFailed ? f->glyphsUnread(fontIndex) : QString();
    // Only a loaded outline clears the flag here; after a failure it is still set, which is what
    // brings in the placeholder below.
    if (glyphOutline)
        stateFlags = (stateFlags & ~OutlineStale) | PathStale;
    if ((stateFlags & OutlineStale) && messageState != MessageNone)
        loadBezierSmiley();
}

QString QZYNffCharacter::messageText() const
{
    switch (messageState) {
    case MessageNoFont:
    case MessageNoGlyph:
        return messages[messageState - 1];
    case MessageNotInFont:
        return messages[messageState - 1].arg(gid);
    case MessageLoadFailed:
        // The reason is appended after arg() has run, so a percent sign in it cannot be taken for
        // a place marker.
        if (messageReasons && !loadFailure.isEmpty())
            return messages[messageState - 1].arg(gid) + ": " + loadFailure;
        return messages[messageState - 1].arg(gid);
    default:
        return QString();
    }
}

void QZYNffCharacter::loadBezierSmiley()
{
    const Smiley &f = smiley();
    const double s = unitsPerEm / 15000;
    setPlaceholderBox(*this);
    const size_t n = f.k.size();
    std::vector<float> x(n), y(n);
    // The shared figure is scaled into local arrays: at 1000 units per em the factor is 1/15, so x
    // 5000 becomes about 333.3.
    for (size_t i = 0; i < n; ++i) {
        x[i] = float(f.x[i] * float(s));
        y[i] = float(f.y[i] * float(s));
    }
    QZYNOutline *o = new QZYNBezierOutline(int(n), x.data(), y.data(), f.k.data(), nullptr, lsb + rsb + xMax - xMin,
                                           lsb, tsb + bsb + yMax - yMin, tsb, truncated(unitsPerEm));
    // The old outline goes only after the new one exists, so an exception while building it leaves
    // the character unchanged.
    delete glyphOutline;
    glyphOutline = o;
    stateFlags = (stateFlags & ~OutlineStale) | PathStale;
}

void QZYNffCharacter::loadImage()
{
    // In a message state the flag stays set, so the image is loaded once a real glyph is there.
    if (!(stateFlags & ImageStale) || messageState != MessageNone)
        return;
    clearImage();
    const int show = settings.showflags();
    int flags = 0;
    if (show & ShowGray)
        flags |= QZYNffFont::LoadGray;
    if (show & ShowGridFit)
        flags |= QZYNffFont::LoadGridFit;
    if (show & ShowEmbeddedBitmap)
        flags |= QZYNffFont::LoadEmbeddedBitmap;
    if (show & ShowBlocBitmap)
        flags |= QZYNffFont::LoadBlocBitmap;
    const int px = loadPixelSize(pixelSizeX, trans.viewSizeX, trans.logPerPixelX, false);
    const int py = loadPixelSize(pixelSizeY, trans.viewSizeY, trans.logPerPixelY, false);
    if (QZYNffFont *f = font())
        glyphImage = f->loadImage(fontIndex, glyphIndex(), px, py, flags);
    // Cleared even when no image came back, so a glyph without one is not asked for again on every
    // paint.
    stateFlags &= ~ImageStale;
}

// The cached painter path of the outline, rebuilt when stale.
QZYNOutlinePath &QZYNffCharacter::getPath(Qt::FillRule rule)
{
    // Works on the outline already held and does not load one; a caller that needs a current glyph
    // runs loadOutline first.
    if (stateFlags & PathStale) {
        outlinePath.clear();
        if (glyphOutline)
            glyphOutline->getOutlinePath(outlinePath, trans);
        stateFlags &= ~PathStale;
    }
    // The rule is set on every call because callers may ask for different ones from the same
    // cached path.
    outlinePath.closedPath.setFillRule(rule);
    return outlinePath;
}

// Takes ownership of o and derives box and bearings from it. Passing the outline already held is
// allowed and is how the metrics are refreshed after it was changed in place.
void QZYNffCharacter::setOutline(QZYNOutline *o)
{
    if (o != glyphOutline)
        delete glyphOutline;
    glyphOutline = o;
    double advanceWidth = 0, advanceHeight = 0;
    if (o && o->buffer()) {
        const rwb_data *b = o->buffer();
        xMin = rwb_xmin(b);
        xMax = rwb_xmax(b);
        yMin = rwb_ymin(b);
        yMax = rwb_ymax(b);
        lsb = rwb_lsb(b);
        tsb = rwb_tsb(b);
        advanceWidth = rwb_twid(b);
        advanceHeight = rwb_thig(b);
    } else {
        // Without a buffer the advance is saved before the box is emptied: lsb 50, rsb 50 and a
        // box from 50 to 550 give 600, and rsb then becomes 550, so the advance stays the same.
        advanceWidth = lsb + rsb + xMax - xMin;
        advanceHeight = tsb + bsb + yMax - yMin;
        xMin = xMax = yMin = yMax = 0;
    }
    // The right and bottom bearings are whatever the advance leaves after the first bearing and
    // the box.
    rsb = advanceWidth - lsb - xMax + xMin;
    bsb = advanceHeight - tsb - yMax + yMin;
    stateFlags = (stateFlags & ~OutlineStale) | PathStale;
}

void QZYNffCharacter::setImage(QZYNImage *image)
{
    if (image != glyphImage)
        delete glyphImage;
    glyphImage = image;
    stateFlags &= ~ImageStale;
}

void QZYNffCharacter::clearOutline()
{
    delete glyphOutline;
    glyphOutline = nullptr;
}

void QZYNffCharacter::clearImage()
{
    delete glyphImage;
    glyphImage = nullptr;
}

// ---------------------------------------------------------------- storing

void QZYNffCharacter::saveOutline()
{
    QZYNffFont *f = font();
    // The placeholder of a message state is no glyph of the font.
    if (!f || !glyphOutline || messageState != MessageNone)
        return;
    const int format = fileNode.owner()->format();
    // -1 stands for a format that needs no fixup; the outline then goes to the font as it is.
    int mode = -1;
    if (isSorvenFileFormat(format))
        mode = RWB_FIXUP_OWN;
    else if (isSfntFormat(format))
        mode = (f->fontFlags(fontIndex) & QZYNffFont::FontTrueType) ? RWB_FIXUP_GLYF : RWB_FIXUP_CFF;
    if (mode >= 0) {
        // The fixup works on the outline in place, so it is set again to bring box and bearings up
        // to date.
        glyphOutline->fixupExtern(mode);
        setOutline(glyphOutline);
    }
    // setOutline of a derived class may have replaced it.
    if (!glyphOutline)
        return;
    // A contour being digitized stays open here, so that the next click
    // goes on with it; the font gets it closed, as it is drawn and as every
    // outline format keeps a contour (written open, its start was lost).
    std::unique_ptr<QZYNOutline> closed;
    if (glyphOutline->hasOpenContours()) {
        // Closing works on a copy, which the unique_ptr frees on return, so the outline being
        // edited keeps its open contour.
        closed.reset(glyphOutline->copy());
        if (closed)
            closed->closeOpenContours();
    }
    // An outline an OpenType font refuses (its reason is in the log) is not
    // shown as the glyph: the glyph loads again as the font holds it.
    if (!f->setOutline(fontIndex, glyphIndex(), closed ? *closed : *glyphOutline) && isSfntFormat(format))
        setCharInfo(gid);
}

void QZYNffCharacter::saveImage()
{
    QZYNffFont *f = font();
    if (f && glyphImage && messageState == MessageNone)
        f->setImage(fontIndex, glyphIndex(), *glyphImage);
}

int QZYNffCharacter::revertOutline()
{
    QZYNffFont *f = font();
    if (!f || gid == NoGlyph)
        return 0;
    const ZYNGlyphIndex index = glyphIndex();
    QZYN::trace("restore original glyph, fontindex=%u, charindex=%u\n", fontIndex, index.value());
    // The index is taken beforehand, and the glyph is selected again whether or not the font
    // reverted it, so what is shown comes from the font.
    const int result = f->revertGlyph(fontIndex, index) ? 1 : 0;
    setCharInfo(gid);
    return result;
}

// ---------------------------------------------------------------- undo snapshots

bool QZYNffCharacter::saveForUndo(QZYNUndoStack<unsigned int> &stack, const QString &caption)
{
    loadOutline();
    if (messageState != MessageNone || !glyphOutline)
        return false;
    unsigned size = 0;
    // A first pass without a buffer only measures; the block is then reserved in the entry and the
    // second pass writes straight into it.
    glyphOutline->deflate(nullptr, size);
    if (size == 0)
        return false;
    QZYNClipboard &entry = stack.push(gid);
    entry.text = caption;
    entry.putdata(nullptr, size, outlineDataName(glyphOutline));
    const char *data = nullptr;
    unsigned length = 0;
    entry.getdata(&data, &length, 0);
    unsigned written = size;
    if (data && length == size)
        glyphOutline->deflate(const_cast<char *>(data), written);
    // A snapshot without its whole outline block restores nothing: it is
    // taken back (no version-only entry stays behind).
    if (!data || length != size || written != size) {
        // Dropped under the same glyph number it was pushed with, which undoes exactly this push.
        stack.drop(gid);
        return false;
    }
    QZYNffFont *f = font();
    const int32_t version = f ? f->glyphVersionCurrent(fontIndex, glyphIndex()) : 1;
    unsigned char bytes[4];
    putVersion(bytes, version);
    // The version goes in as block 1 behind the outline in block 0; restoreForUndo reads them by
    // these positions.
    entry.putdata(bytes, 4, "version");
    return true;
}

bool QZYNffCharacter::restoreForUndo(QZYNUndoStack<unsigned int> &stack)
{
    loadOutline();
    if (messageState != MessageNone || !glyphOutline)
        return false;
    QZYNClipboard &entry = stack.top(gid);
    if (entry.count() == 0)
        return false;
    const char *name = entry.dataname(0);
    // A snapshot of another outline format cannot be read into this outline, so it is refused
    // before anything changes.
    if (!name || std::strcmp(name, outlineDataName(glyphOutline)) != 0)
        return false;
    int32_t version = 1;
    const char *data = nullptr;
    unsigned length = 0;
    // An entry without a 4-byte version block counts as version 1, the number also stored when
    // there was no font.
    if (entry.count() > 1) {
        entry.getdata(&data, &length, 1);
        if (data && length == 4)
            version = getVersion(data);
    }
    entry.getdata(&data, &length, 0);
    if (!data || length == 0)
        return false;
    unsigned read = length;
    glyphOutline->inflate(data, read);
    // A damaged block leaves the outline as it was.
    if (read == 0)
        return false;
    QZYNffFont *f = font();
    // When the snapshot was taken at the font's original version, the glyph is reverted instead of
    // stored as one more change. The selection is copied first because reverting deletes the
    // outline that holds it; its anchor is reset.
    if (f && f->glyphVersionOriginal(fontIndex, glyphIndex()) == version) {
        QZYNOutlineSelection kept = glyphOutline->selection;
        kept.anchor = QZYNOutlineSelection::NoAnchor;
        revertOutline();
        loadOutline();
        if (glyphOutline && messageState == MessageNone)
            glyphOutline->setSelection(kept);
    } else {
        // Any other version is a changed state: the metrics are taken from the inflated outline,
        // then it is written to the font.
        setOutline(glyphOutline);
        saveOutline();
    }
    // The entry is still on the stack; removing it is left to the caller.
    return true;
}

// ---------------------------------------------------------------- labels

bool QZYNffCharacter::changeGlyphName(const QString &name)
{
    QString text;
    if (gid != NoGlyph) {
        QZYNffFont *f = font();
        const QZYNValidator v(nullptr, 13, f ? f->gidDisplayMode(fontIndex) : 1);
        text = v.value(int(gid));
        // In a decimal display mode glyph 36 named A reads "36 (A)". Without a glyph the label is
        // empty whatever name is given.
        if (!name.isEmpty())
            text += " (" + name + ")";
    }
    if (text == label)
        return false;
    label = text;
    return true;
}

bool QZYNffCharacter::changeGlyphCode(unsigned code1, unsigned code2, int bytes1, int bytes2, bool hex)
{
    const int mode = hex ? 2 : 1;
    QString text;
    // A byte count of 0 leaves that code out: codes 65 and 66 with glyph 36 read "65:66:36" in
    // decimal, with one code "65:36", with none just "36".
    if (bytes1 > 0)
        text = QZYNValidator(nullptr, QZYN::NumBytesToType(bytes1, false), mode).value(int(code1));
    if (bytes2 > 0) {
        if (!text.isEmpty())
            text += ":";
        text += QZYNValidator(nullptr, QZYN::NumBytesToType(bytes2, false), mode).value(int(code2));
    }
    if (!text.isEmpty())
        text += ":";
    QZYNffFont *f = font();
    text += QZYNValidator(nullptr, 10, f ? f->gidDisplayMode(fontIndex) : 1).value(int(gid));
    if (text == label)
        return false;
    label = text;
    return true;
}

// ---------------------------------------------------------------- display settings

void QZYNffCharacter::markStaleForShowFlags(int old, int now)
{
    // The exclusive or leaves the bits that differ, so flags that stay the same cause no reload.
    const int d = old ^ now;
    if ((fontFlags & QZYNffFont::FontPixelSizeOutlines) && (d & (ShowGridFit | ShowGray)))
        stateFlags |= OutlineStale | ImageStale | PathStale;
    if (d & (ShowEmbeddedBitmap | ShowBlocBitmap))
        stateFlags |= ImageStale;
}

bool QZYNffCharacter::changeShowFlags(int flags)
{
    const int old = settings.showflags();
    // Compared before the new flags are stored, while the old ones are still at hand.
    markStaleForShowFlags(old, flags);
    settings.setShowflags(flags);
    return old != flags;
}

bool QZYNffCharacter::changeShowFlags(bool on, int bits)
{
    const int old = settings.showflags();
    const int now = on ? old | bits : old & ~bits;
    settings.setShowflags(now);
    return old != now;
}

bool QZYNffCharacter::changeSettings(const QZYNCharSettings &s)
{
    if (s == settings)
        return false;
    markStaleForShowFlags(settings.showflags(), s.showflags());
    settings = s;
    return true;
}

void QZYNffCharacter::settingsIO(const QString &key, QZYNSettings::IOMode mode, const QZYNCharSettings *given)
{
    const int old = settings.showflags();
    // A given set serves only as the starting point for reading; in other modes it is ignored.
    if (given && mode == QZYNSettings::Read)
        settings = *given;
    settings.settingsIO(key, mode);
    // The flags from before are compared with the final ones, whichever source they came from.
    markStaleForShowFlags(old, settings.showflags());
}

QColor QZYNffCharacter::imagecolor() const
{
    return settings.color(QZYNCharSettings::ColImage);
}

bool QZYNffCharacter::changeImageColor(const QColor &color)
{
    if (settings.color(QZYNCharSettings::ColImage) == color)
        return false;
    settings.setColor(QZYNCharSettings::ColImage, color);
    return true;
}

bool QZYNffCharacter::changeCharOpacity(int alpha)
{
    QColor c = settings.color(QZYNCharSettings::ColImage);
    if (c.alpha() == alpha)
        return false;
    c.setAlpha(alpha);
    settings.setColor(QZYNCharSettings::ColImage, c);
    return true;
}

bool QZYNffCharacter::changeCharColor(const QColor &color)
{
    const QColor old = settings.color(QZYNCharSettings::ColImage);
    if (old.red() == color.red() && old.green() == color.green() && old.blue() == color.blue())
        return false;
    // Only red, green and blue are taken over; the alpha set by changeCharOpacity stays, and any
    // alpha in the argument is ignored.
    settings.setColor(QZYNCharSettings::ColImage, QColor(color.red(), color.green(), color.blue(), old.alpha()));
    return true;
}

void QZYNffCharacter::setPixelSize(int x, int y)
{
    pixelSizeX = x;
    pixelSizeY = y;
    stateFlags |= ImageStale | PathStale;
    // Only fonts whose outlines depend on the pixel size need the outline itself read again.
    if (fontFlags & QZYNffFont::FontPixelSizeOutlines)
        stateFlags |= OutlineStale;
}

void QZYNffCharacter::setupCharPalette(QWidget *widget)
{
    if (!widget)
        return;
    // A child widget paints its Window colour only with this switched on. The disabled colour
    // group is left as it was.
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Active, QPalette::Window, Qt::white);
    p.setColor(QPalette::Inactive, QPalette::Window, Qt::white);
    widget->setPalette(p);
}

// ---------------------------------------------------------------- anchors

void QZYNffCharacter::addAnchorPoint(int x, int y, int classValue, int extra)
{
    anchors.push_back(AnchorPoint{x, y, classValue, extra});
}

void QZYNffCharacter::addAnchorPoint(int pointIndex, int classValue, int extra)
{
    loadOutline();
    if (!glyphOutline || !glyphOutline->buffer() || pointIndex < 0 || pointIndex >= glyphOutline->numberOfPoints())
        return;
    const rwb_data *b = glyphOutline->buffer();
    // The anchor stores the point's position, cut to whole units (10.9 becomes 10), not its index,
    // so it does not follow later changes of the outline.
    anchors.push_back(AnchorPoint{truncated(b->x[pointIndex]), truncated(b->y[pointIndex]), classValue, extra});
}

void QZYNffCharacter::setEntryAnchor(const AnchorPoint &a)
{
    // The first element is the entry anchor. Set into an empty list it stands alone, and the exit
    // is still computed from the metrics.
    if (anchors.empty())
        anchors.push_back(a);
    else
        anchors.front() = a;
}

void QZYNffCharacter::setEntryAnchor(int x, int y, int classValue, int extra)
{
    setEntryAnchor(AnchorPoint{x, y, classValue, extra});
}

void QZYNffCharacter::setExitAnchor(const AnchorPoint &a)
{
    if (anchors.size() >= 2) {
        anchors.back() = a;
        return;
    }
    // An exit anchor needs an entry before it, otherwise it would itself be read as the entry; the
    // computed left-to-right entry fills that place.
    if (anchors.empty())
        anchors.push_back(entryAnchor(QZYN::LeftToRight));
    anchors.push_back(a);
}

void QZYNffCharacter::setExitAnchor(int x, int y, int classValue, int extra)
{
    setExitAnchor(AnchorPoint{x, y, classValue, extra});
}

QZYNffCharacter::AnchorPoint QZYNffCharacter::entryAnchor(QZYN::WritingDirection direction) const
{
    if (!anchors.empty())
        return anchors.front();
    // Without a stored anchor the entry is the edge where writing starts: the advance for right to
    // left, the top for vertical text, else the origin. exitAnchor takes the opposite edge.
    AnchorPoint a;
    if (direction == QZYN::RightToLeft) {
        a.x = roundAway(advanceX());
    } else if (direction == QZYN::TopToBottom) {
        a.x = roundAway(originX());
        a.y = roundAway(verticalTopY());
    } else {
        a.x = roundAway(originX());
    }
    return a;
}

QZYNffCharacter::AnchorPoint QZYNffCharacter::exitAnchor(QZYN::WritingDirection direction) const
{
    // One stored anchor is only an entry, so the exit is computed until there are two.
    if (anchors.size() >= 2)
        return anchors.back();
    AnchorPoint a;
    if (direction == QZYN::RightToLeft) {
        a.x = roundAway(originX());
    } else if (direction == QZYN::TopToBottom) {
        a.x = roundAway(originX());
        a.y = roundAway(verticalBottomY());
    } else {
        a.x = roundAway(advanceX());
    }
    return a;
}

QZYNffCharacter::AnchorPoint QZYNffCharacter::mapToLayout(const AnchorPoint &a) const
{
    AnchorPoint r = a;
    // Shifts x by the distance from xMin to lsb: with lsb 50 and xMin 30, x 100 becomes 120, and
    // mapToCharacter turns it back into 100. The other fields are copied unchanged.
    r.x = roundAway(a.x + (lsb - xMin));
    return r;
}

QZYNffCharacter::AnchorPoint QZYNffCharacter::mapToCharacter(const AnchorPoint &a) const
{
    AnchorPoint r = a;
    r.x = roundAway(a.x - (lsb - xMin));
    return r;
}
