/*
 * Fits one glyph of a font file into a widget, paints it and keeps it in step with the file, the
 * settings and the mouse. A new file, font or glyph ends in updateCharData(), which selects the
 * glyph again, refits it and requests a repaint; the drawing itself waits for paintEvent(). A fit
 * takes two calls in fixed order, transformFB1ToWidget() and then transformFB1ToCharacter(),
 * because the second builds on the first. Changes in the file arrive at watchFormat(), where
 * changeConcerns() decides between reloading the font, reloading the glyph and doing nothing. The
 * small code panel base at the end only stores what it is told.
 */
#include "qzynffcharwidget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "qzynffdisplay.h"
#include "qzynfffile.h"
#include "qzynfffont.h"
#include "rwbdata.h"

namespace {

// The patterns of watchFormat, built once.
const QRegularExpression &fontRebuiltPattern()
{
    // Anchored at both ends, so only the font or collection node itself matches: "/TTC/OTF3" does,
    // "/TTC/OTF3/head" does not.
    static const QRegularExpression re("^/TTC$|^/TTC/OTF([0-9]+)$|^/OTF$");
    return re;
}

const QRegularExpression &fontMetricsPattern()
{
    // Not anchored, so these fields match under "/OTF" as well as under any font of a collection.
    // A change to another font's metrics therefore also counts and costs a reload.
    static const QRegularExpression re(
        "head/Struct/unitsPerEm|head/Struct/xMin|head/Struct/yMin|head/Struct/xMax|head/Struct/yMax|"
        "hhea/Struct/ascender|hhea/Struct/descender|OS2/Struct/sTypoAscender|OS2/Struct/sTypoDescender|"
        "OS2/Struct/usWinAscent|OS2/Struct/usWinDescent");
    return re;
}

// A font's outline table itself, as saving names it when it wrote the
// table: every outline of the font may now load from the saved bytes.
const QRegularExpression &outlineTablePattern()
{
    // The blank in "CFF " belongs to the four-character table tag. Because of the end anchor, a
    // path to something inside the table does not match.
    static const QRegularExpression re("^/TTC/OTF[0-9]+/(glyf|CFF )$|^/OTF/(glyf|CFF )$");
    return re;
}

const QRegularExpression &glyphMetricsPattern()
{
    // Only the alternative that matched fills its group: a 'vmtx' path leaves group 1 empty and
    // has its number in group 2. With no end anchor, a path to a value inside the record matches
    // too.
    static const QRegularExpression re("hmtx/List#([0-9]+)|vmtx/List#([0-9]+)");
    return re;
}

// A decimal glyph number of a path; false beyond 32 bits (it names no glyph).
bool readGlyphNumber(const QString &digits, unsigned &out)
{
    if (digits.isEmpty())
        return false;
    // The 64-bit sum is checked after each digit, so it cannot wrap: 4294967295 is accepted, while
    // 4294967296 fails at its last digit. The characters are not checked here; the caller passes
    // only matches of [0-9]+. On failure out stays untouched.
    uint64_t v = 0;
    for (QChar c : digits) {
        v = v * 10 + unsigned(c.unicode() - '0');
        if (v > std::numeric_limits<uint32_t>::max())
            return false;
    }
    out = unsigned(v);
    return true;
}

} // namespace

// ---------------------------------------------------------------- construction

QZYNffCharWidget::QZYNffCharWidget(QWidget *parent, Qt::WindowFlags f) : QFrame(parent, f)
{
    setupCharPalette(this);
    connect(&fileNode, SIGNAL(droppedOwner()), this, SLOT(forgetFileNode()));
    connect(&fileNode, SIGNAL(changedFlagChanged()), this, SLOT(updateDisplay()));
    connect(&fileNode, SIGNAL(formatChanged(const char *)), this, SLOT(watchFormat(const char *)));
    // Sets the "no file" title and the first fit before any file is bound.
    updateDisplay();
}

QZYNffCharWidget::~QZYNffCharWidget() = default;

// ---------------------------------------------------------------- binding

void QZYNffCharWidget::setFontInfo(QZYNffFile *pff, uint fontindex)
{
    // The binding has to come first, since updateDisplay() reads the file, its path and its access
    // rights from fileNode.
    QZYNffCharacter::setFontInfo(pff, fontindex);
    updateDisplay();
}

void QZYNffCharWidget::setFontInfo(QZYNffFile *pff)
{
    setFontInfo(pff, 0);
}

void QZYNffCharWidget::setFontIndex(uint fontindex)
{
    // Goes through the full binding, so the glyph is cleared as with a new file and has to be
    // selected again.
    setFontInfo(fileNode.owner(), fontindex);
}

void QZYNffCharWidget::forgetFileNode()
{
    setFontInfo(nullptr, 0);
}

void QZYNffCharWidget::setCharInfo(uint g)
{
    // Selecting the shown glyph again only resets its name label and emits nothing, so two widgets
    // that pass the GID to each other stop here.
    if (g == gid) {
        setGlyphName();
        return;
    }
    // Stored before updateCharData(), which takes the glyph to load from this field.
    gid = g;
    updateCharData();
    emit gidChanged(int(g));
}

void QZYNffCharWidget::updateCharData()
{
    // Calls the base directly: the override in this class would return early on the unchanged GID
    // and skip the reload. No gidChanged is emitted on this way either.
    QZYNffCharacter::setCharInfo(gid);
    transformFB1ToWidget();
    transformFB1ToCharacter();
    update();
}

void QZYNffCharWidget::updateFontData()
{
    // Saved because the binding below overwrites gid; it is then put back by plain assignment,
    // which emits no signal of its own.
    const unsigned keep = gid;
    // The binding clears the glyph through the virtual setCharInfo, which
    // announces GID -1 when a glyph was shown.
    QZYNffCharacter::setFontInfo(fileNode.owner(), fontIndex);
    gid = keep;
    updateCharData();
}

void QZYNffCharWidget::updateDisplay()
{
    QZYNffFile *file = fileNode.owner();
    QString title = file && !fileNode.path().isEmpty() ? QZYNffDisplay::fileName(file)
                                                        : QCoreApplication::translate("QZYNffCharWidget", "no file");
    QZYNffNode *n = fileNode.node();
    // A missing node counts as read only as well.
    if (!n || !(n->access() & 2))
        title += QCoreApplication::translate("QZYNffCharWidget", " (read only)");
    setWindowTitle(title);
    updateCharData();
}

// ---------------------------------------------------------------- outline

void QZYNffCharWidget::setOutline(QZYNOutline *o)
{
    QZYNffCharacter::setOutline(o);
    if (Font()) {
        // A null outline for a glyph the font does contain shows no message; only a missing
        // selection or a GID without an index does.
        if (o)
            messageState = MessageNone;
        else if (gid == NoGlyph)
            messageState = MessageNoGlyph;
        else if (glyphIndex() == ZYNGlyphIndex::NoIndex)
            messageState = MessageNotInFont;
        else
            messageState = MessageNone;
        transformFB1ToWidget();
        transformFB1ToCharacter();
        update();
        return;
    }
    // Without a font the em size comes from the outline's buffer, with 15000 as the default. A
    // missing outline or a size of 0 becomes 1000 below, so the metrics never collapse to zero.
    double u = 0;
    if (o) {
        u = o->buffer() ? rwb_kh(o->buffer(), 15000) : 15000;
        messageState = MessageNone;
    } else {
        messageState = MessageNoFont;
    }
    if (u == 0)
        u = 1000;
    unitsPerEm = u;
    fontXMin = 0;
    fontYMin = -0.25 * u;
    fontXMax = u;
    fontYMax = 0.75 * u;
    ascender = 0.5 * u;
    descender = -0.2 * u;
    typoAscender = 0.5 * u;
    typoDescender = -0.2 * u;
    winAscent = 0.5 * u;
    winDescent = 0.2 * u;
    fontFlags = 0;
    if (!o)
        loadBezierSmiley();
    transformFB1ToWidget();
    transformFB1ToCharacter();
    update();
}

// ---------------------------------------------------------------- fitting

void QZYNffCharWidget::transformFB1ToWidget()
{
    const QRectF r(0, 0, width(), height());
    int zoom = m_zoomIndex;
    // The autozoom first fits without margin to measure the glyph, then finds the largest factor
    // f, at most 1, that brings every overhanging edge back inside when shrinking about the
    // centre.
    if (m_autozoomEnabled) {
        transformFB1ToRectF(r, 0);
        transformFB1ToCharacter();
        const QRectF g = CharacterRect();
        const QPointF c = r.center();
        double f = 1;
        if (g.left() < r.left() && c.x() - g.left() != 0)
            f = std::min(f, (c.x() - r.left()) / (c.x() - g.left()));
        if (g.right() > r.right() && g.right() - c.x() != 0)
            f = std::min(f, (r.right() - c.x()) / (g.right() - c.x()));
        if (g.top() < r.top() && c.y() - g.top() != 0)
            f = std::min(f, (c.y() - r.top()) / (c.y() - g.top()));
        if (g.bottom() > r.bottom() && g.bottom() - c.y() != 0)
            f = std::min(f, (r.bottom() - c.y()) / (g.bottom() - c.y()));
        // Turns f into a margin with 5 to spare. In a widget 200 wide, a glyph reaching to x = 220
        // gives f = 100 / 120 = 0.83, hence 17 + 5 = 22. The set zoom index remains the lower
        // limit.
        if (f < 1)
            zoom = std::max(m_zoomIndex, int(std::ceil((1 - f) * 100)) + 5);
    }
    m_fittedZoom = zoom;
    // This replaces the trial fit, so the character transform made above is out of date; callers
    // run transformFB1ToCharacter() next.
    transformFB1ToRectF(r, zoom);
}

void QZYNffCharWidget::metricsChanged()
{
    // Refits with the metrics as they now stand, without loading the font or glyph again.
    transformFB1ToWidget();
    transformFB1ToCharacter();
    update();
}

void QZYNffCharWidget::setZoomIndex(int izoom)
{
    if (izoom == m_zoomIndex)
        return;
    m_zoomIndex = izoom;
    transformFB1ToWidget();
    transformFB1ToCharacter();
    update();
}

void QZYNffCharWidget::setAutozoomEnabled(bool enable)
{
    // Only stores the flag; the next fit, for example after a resize or a new glyph, applies it.
    m_autozoomEnabled = enable;
}

// ---------------------------------------------------------------- labels and settings

void QZYNffCharWidget::setPixelSize(int xpix, int ypix)
{
    QZYNffCharacter::setPixelSize(xpix, ypix);
    update();
}

void QZYNffCharWidget::setGlyphName(QString rname)
{
    // The label and colour setters repaint only when the base reports a real change, which spares
    // a grid of cells needless painting.
    if (changeGlyphName(rname))
        update();
}

void QZYNffCharWidget::setGlyphName()
{
    setGlyphName(QString());
}

void QZYNffCharWidget::setGlyphCode(uint code, uint varsel, int codebytes, int varselbytes, bool bhex)
{
    if (changeGlyphCode(code, varsel, codebytes, varselbytes, bhex))
        update();
}

void QZYNffCharWidget::setGlyphColor(QColor rcol)
{
    if (changeCharColor(rcol))
        update();
}

void QZYNffCharWidget::setGlyphOpacity(int iopacity)
{
    if (changeCharOpacity(iopacity))
        update();
}

void QZYNffCharWidget::changeShow(bool bshow, int bits)
{
    if (changeShowFlags(bshow, bits))
        update();
}

void QZYNffCharWidget::setShowImage(bool bshow) { changeShow(bshow, ShowImage); }
void QZYNffCharWidget::setShowOutline(bool bshow) { changeShow(bshow, ShowOutline); }
void QZYNffCharWidget::setShowPoints(bool bshow) { changeShow(bshow, ShowPoints); }
void QZYNffCharWidget::setShowNumbers(bool bshow) { changeShow(bshow, ShowPointNumbers); }
void QZYNffCharWidget::setShowFontBox(bool bshow)
{
    changeShow(bshow, ShowEmBox | ShowInfo | ShowSideBearings | ShowVerticalMetrics);
}
void QZYNffCharWidget::setShowAscender(bool bshow) { changeShow(bshow, ShowAscender); }
void QZYNffCharWidget::setShowDescender(bool bshow) { changeShow(bshow, ShowDescender); }
void QZYNffCharWidget::setShowTypoAscender(bool bshow) { changeShow(bshow, ShowTypoAscender); }
void QZYNffCharWidget::setShowTypoDescender(bool bshow) { changeShow(bshow, ShowTypoDescender); }
void QZYNffCharWidget::setShowWinAscender(bool bshow) { changeShow(bshow, ShowWinAscent); }
void QZYNffCharWidget::setShowWinDescender(bool bshow) { changeShow(bshow, ShowWinDescent); }

void QZYNffCharWidget::updateshowmetrics()
{
    // One set bit among the six is enough to turn both flags on; they go off only when all six are
    // clear.
    changeShowFlags((settings.showflags() & 0x3F00) != 0, ShowSideBearings | ShowVerticalMetrics);
    update();
}

// ---------------------------------------------------------------- selected state

void QZYNffCharWidget::setSelected(bool selected)
{
    // stateFlags also carries other bits such as PathStale, so only the Selected bit is tested and
    // changed.
    if (bool(stateFlags & Selected) == selected)
        return;
    if (selected)
        stateFlags |= Selected;
    else
        stateFlags &= ~Selected;
    setBackgroundRole(selected ? QPalette::Highlight : QPalette::Window);
    update();
}

void QZYNffCharWidget::toggleSelected()
{
    setSelected(!(stateFlags & Selected));
}

// ---------------------------------------------------------------- nodes

std::string QZYNffCharWidget::glyphNodePath() const
{
    // Goes from GID to glyph index to path, as index2path() expects an index. The result is empty
    // without a font, without a glyph or when the font lacks the GID.
    QZYNffFont *f = Font();
    if (!f || gid == NoGlyph)
        return std::string();
    const ZYNGlyphIndex index = f->gid2index(glyphId(), fontIndex);
    if (index == ZYNGlyphIndex::NoIndex)
        return std::string();
    return f->index2path(fontIndex, index);
}

void QZYNffCharWidget::selectCharWidget()
{
    QZYNffFile *file = fileNode.owner();
    if (!QZYNffDisplay::fontFile(file))
        return;
    // The signal carries a bare pointer into this local string, valid only during the emit; a
    // receiver that keeps the path must copy it. The path is empty when no glyph is shown.
    const std::string path = glyphNodePath();
    emit selectNode(file, path.c_str());
}

void QZYNffCharWidget::takeCharWidget()
{
    QZYNffFile *file = fileNode.owner();
    if (!QZYNffDisplay::fontFile(file))
        return;
    const std::string path = glyphNodePath();
    emit takeNode(file, path.c_str());
}

int QZYNffCharWidget::changeConcerns(const char *path, const std::string &glyphPath, unsigned gid)
{
    const QString p = QString::fromLatin1(path ? path : "");
    // Tested first because reloading the font also reloads the glyph, so the wider answer covers
    // the narrower ones.
    if (fontRebuiltPattern().match(p).hasMatch() || fontMetricsPattern().match(p).hasMatch() ||
        outlineTablePattern().match(p).hasMatch())
        return 1;
    // The check for an empty glyphPath keeps a widget without a glyph from matching an empty or
    // null path.
    if (!glyphPath.empty() && glyphPath == (path ? path : ""))
        return 2;
    const QRegularExpressionMatch m = glyphMetricsPattern().match(p);
    if (m.hasMatch()) {
        unsigned n = 0;
        const QString digits = !m.captured(1).isEmpty() ? m.captured(1) : m.captured(2);
        // The record number is compared with the GID: "/OTF/hmtx/List#36" gives 2 for GID 36 and 0
        // for GID 37. The font part of the path is not looked at.
        if (gid != NoGlyph && readGlyphNumber(digits, n) && n == gid)
            return 2;
    }
    return 0;
}

void QZYNffCharWidget::watchFormat(const char *path)
{
    switch (changeConcerns(path, glyphNodePath(), gid)) {
    case 1:
        updateFontData();
        break;
    case 2:
        updateCharData();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- contours

void QZYNffCharWidget::setContoursEnabled(bool enable)
{
    if (enable == m_contoursEnabled)
        return;
    // Has to run before the flag is cleared, since selectContours() does nothing once contours are
    // disabled.
    if (!enable)
        selectContours(QZYNOutlineSelection());
    m_contoursEnabled = enable;
}

void QZYNffCharWidget::selectContours(QZYNOutlineSelection contours)
{
    if (!m_contoursEnabled)
        return;
    // The outline may only be marked for reload, so it is loaded before its selection is touched.
    loadOutline();
    if (messageState != MessageNone || !glyphOutline)
        return;
    QZYNOutlineSelection &sel = glyphOutline->selection;
    // The old selection is copied and its ranges normalised like the new one's, so that the
    // comparison below sees equal sets as equal.
    QZYNOutlineSelection old(sel, sel.mode, sel.anchor);
    old.fix_ranges();
    const int oldMode = sel.mode;
    sel = QZYNOutlineSelection();
    sel.anchor = QZYNOutlineSelection::NoAnchor;
    sel.select(contours);
    sel.fix_ranges();
    sel.mode = QZYNOutlineSelection::SelContour;
    // Compares the bare ranges and, separately, the mode. When both are the same, repaint and
    // signal are skipped, which also ends loops between connected views.
    if (static_cast<const zynselection<uint32_t> &>(sel) == static_cast<const zynselection<uint32_t> &>(old) &&
        oldMode == QZYNOutlineSelection::SelContour)
        return;
    stateFlags |= PathStale;
    update();
    emit contoursChanged(sel);
}

// ---------------------------------------------------------------- events

void QZYNffCharWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_contoursEnabled && event->button() == Qt::LeftButton) {
        loadOutline();
        QZYNOutlineSelection s;
        // The flags go in as the request and come back with the outcome: PdHit is tested after the
        // call.
        int flags = QZYNOutline::PdPick | QZYNOutline::PdToggle | QZYNOutline::PdLevelContour;
        bool picked = false;
        if (messageState == MessageNone && glyphOutline) {
            if (glyphOutline->pointingDeviceSelection(s, flags, glyphOutline->selection, event->localPos(),
                                                      QPointF(0, 0), 20.0, trans)) {
                selectContours(s);
                picked = true;
            }
        }
        // A click that hits nothing clears the selection; a hit that yields no new selection
        // leaves it alone.
        if (!picked && !(flags & QZYNOutline::PdHit))
            selectContours(QZYNOutlineSelection());
    }
    emit mousePressed(event->localPos().x(), event->localPos().y());
    // Ignoring the press lets Qt hand it on to the parent widget, after this widget has already
    // reacted.
    event->ignore();
}

void QZYNffCharWidget::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(event->localPos().x(), event->localPos().y());
    QFrame::mouseReleaseEvent(event);
}

void QZYNffCharWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit mouseDoubleClicked(event->localPos().x(), event->localPos().y());
    QFrame::mouseDoubleClickEvent(event);
}

void QZYNffCharWidget::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(event->localPos().x(), event->localPos().y());
    QFrame::mouseMoveEvent(event);
}

void QZYNffCharWidget::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before QFrame paints, as Qt allows one active painter
        // per widget. The frame is drawn over the glyph.
        QPainter p(this);
        DrawChar(&p, QWidget::palette(), nullptr);
    }
    QFrame::paintEvent(event);
}

void QZYNffCharWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // No update() is needed, because Qt repaints a widget after a resize by default.
    transformFB1ToWidget();
    transformFB1ToCharacter();
}

// ---------------------------------------------------------------- code widget

QZYNffCodeWidget::QZYNffCodeWidget(QWidget *parent, Qt::WindowFlags f) : QFrame(parent, f)
{
    QVBoxLayout *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(3);
}

void QZYNffCodeWidget::setFontInfo(QZYNffFile *pff, uint fontindex)
{
    // Stored before the virtual setFontIndex(), so an override there already sees the new file.
    // The glyph index is kept.
    m_file = pff;
    setFontIndex(fontindex);
}

void QZYNffCodeWidget::setFontIndex(uint fontindex)
{
    m_fontIndex = fontindex;
}

void QZYNffCodeWidget::setCharInfo(uint charindex)
{
    m_charIndex = charindex;
}

// Does nothing here; a derived panel overrides it to react to file changes.
void QZYNffCodeWidget::watchFormat(const char *)
{
}
