/*
 * Turns left-button drags in the text scene into anchor changes. A press stores a pair of indexes,
 * grabbed item first and partner second, and this order tells the later steps whether a mark or a
 * base anchor is moving. Moves and the release work out the pending anchor from the one stored at
 * the press, pass it to executeParameter to update matching pairs, then emit signals. A non-empty
 * selection means a drag is running; without one, moves and releases are not accepted.
 */
#include "otfgposdisplay4function.h"

#include <QGraphicsSceneMouseEvent>
#include <cmath>

#include "qzynffcharacteritem.h"
#include "qzyngraphicseditorscene.h"

bool operator==(const QZYNffCharacter::AnchorPoint &a, const QZYNffCharacter::AnchorPoint &b)
{
    return a.x == b.x && a.y == b.y && a.classValue == b.classValue && a.extra == b.extra;
}

OTFGPOSDisplay4Function::OTFGPOSDisplay4Function(QZYNffItemText *text, QObject *parent)
    : QZYNffTextFunction(text, nullptr, parent)
{
    qRegisterMetaType<QZYNffCharacter::AnchorPoint>("QZYNffCharacter::AnchorPoint");
    qRegisterMetaType<QZYNffItemText::Selection>("QZYNffItemText::Selection");
    setObjectName(QStringLiteral("OTFGPOSDisplay4Function"));
}

OTFGPOSDisplay4Function::~OTFGPOSDisplay4Function() = default;

bool OTFGPOSDisplay4Function::isMarkGrab(const QZYNffItemText::Selection &selection)
{
    // A base grab needs a first index with line and glyph at zero or above and a negative mark; an
    // empty selection is no grab of either kind.
    if (selection.empty())
        return false;
    const QZYNffItemText::Index &i = selection.front();
    return i.line < 0 || i.glyph < 0 || i.mark >= 0;
}

int OTFGPOSDisplay4Function::roundAnchor(double v)
{
    // Negative values are mirrored before floor, so 2.5 gives 3 and -2.5 gives -3. The clamp works
    // on the double, because converting one beyond int's range is undefined; 40000.2 ends as
    // 32767.
    const double r = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
    return r < -32768 ? -32768 : r > 32767 ? 32767 : int(r);
}

void OTFGPOSDisplay4Function::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->setAccepted(beginDrag(event));
}

void OTFGPOSDisplay4Function::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    event->setAccepted(continueDrag(event));
}

void OTFGPOSDisplay4Function::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    event->setAccepted(endDrag(event));
}

bool OTFGPOSDisplay4Function::beginDrag(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    // A drag whose release never came: back to its start, nothing reported.
    if (!m_selection.empty())
        endDrag(event);
    m_selection.clear();
    if (!m_text) {
        emit selectionChanged(m_selection);
        return false;
    }
    QZYNGraphicsEditorScene *scene = editorScene();
    const double tolerance = scene ? scene->sceneTol(event, -1) : 1.0;
    const QPointF pos = event->scenePos();
    const QZYNffItemText::Index hit = m_text->anchorHit(pos, tolerance);
    // An anchor point under the cursor wins over a mark glyph there. The base index goes in first,
    // making this a base grab, and the partner falls back to mark 0 when the hit names none.
    if (hit.line >= 0) {
        const int mark = hit.glyph < 0 || hit.mark < 0 ? 0 : hit.mark;
        m_selection.push_back(QZYNffItemText::Index(hit.line, hit.glyph));
        m_selection.push_back(QZYNffItemText::Index(hit.line, hit.glyph, mark));
    } else {
        // Without an anchor hit, the first mark glyph under the cursor is taken and put before its
        // base, making this a mark grab.
        for (const QZYNffItemText::Index &i : m_text->glyphs(pos))
            if (i.line >= 0 && i.glyph >= 0 && i.mark >= 0) {
                m_selection.push_back(i);
                m_selection.push_back(QZYNffItemText::Index(i.line, i.glyph));
                break;
            }
    }
    if (!m_selection.empty()) {
        QZYNffCharacterItem *item = m_text->glyphAccess(m_selection.front());
        m_start_anchor = m_anchor = item ? item->entryAnchor(QZYN::LeftToRight) : QZYNffCharacter::AnchorPoint();
    }
    emit selectionChanged(m_selection);
    return !m_selection.empty();
}

bool OTFGPOSDisplay4Function::continueDrag(QGraphicsSceneMouseEvent *event)
{
    if (m_selection.empty())
        return false;
    // A press has no shift from its own button-down position.
    const QPointF shift = mouseMoveSceneShift(event, Qt::LeftButton, false);
    double dx = 0, dy = 0;
    if (QZYNffCharacterItem *item = m_text ? m_text->glyphAccess(m_selection.front()) : nullptr) {
        // The shift in font units (nothing for a transform without scale).
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Mapping the origin too and subtracting cancels any translation in the transform, so only
        // the distance remains.
        if (item->trans.TransformToCHA(0, 0, &x0, &y0) && item->trans.TransformToCHA(shift.x(), shift.y(), &x1, &y1)) {
            dx = x1 - x0;
            dy = y1 - y0;
        }
    }
    if (isMarkGrab(m_selection)) {
        // The mark moves while its anchor stays on the base's.
        dx = -dx;
        dy = -dy;
    }
    // Starting from the press anchor rather than the last one keeps rounding from adding up over
    // many moves. The copy also carries classValue and extra, by which executeParameter finds its
    // pairs. A mark grabbed with anchor x 250 and pulled 30 units right gets x 220.
    QZYNffCharacter::AnchorPoint a = m_start_anchor;
    a.x = roundAnchor(m_start_anchor.x + dx);
    a.y = roundAnchor(m_start_anchor.y + dy);
    executeParameter(a);
    if (m_anchor != m_start_anchor)
        emit parameterMoved(m_anchor);
    return true;
}

bool OTFGPOSDisplay4Function::endDrag(QGraphicsSceneMouseEvent *event)
{
    if (m_selection.empty() || event->button() != Qt::LeftButton)
        return false;
    // The release position counts as a last move. It must be handled before the selection is
    // cleared, since continueDrag does nothing without one.
    continueDrag(event);
    m_selection.clear();
    if (m_anchor != m_start_anchor)
        emit parameterChanged(m_anchor);
    return true;
}

void OTFGPOSDisplay4Function::executeParameter(const QZYNffCharacter::AnchorPoint &anchor)
{
    if (anchor == m_anchor)
        return;
    m_anchor = anchor;
    if (m_selection.size() < 2 || !m_text)
        return;
    const bool markGrab = isMarkGrab(m_selection);
    QZYNffCharacterItem *grabbed = m_text->glyphAccess(m_selection[0]);
    QZYNffCharacterItem *partner = m_text->glyphAccess(m_selection[1]);
    if (!grabbed || !partner)
        return;
    const unsigned markGid = markGrab ? grabbed->gid : partner->gid;
    const unsigned baseGid = markGrab ? partner->gid : grabbed->gid;
    QZYNffItemText::Iterator it(*m_text);
    // The grabbed pair is met in this walk like the others. A base grab also compares extra, so a
    // base glyph's anchors of the same class but another extra stay put.
    while (it.advance()) {
        const QZYNffItemText::Index i = it.index();
        if (i.mark < 0)
            continue;
        const QZYNffItemText::Index base(i.line, i.glyph);
        QZYNffCharacterItem *m = m_text->glyphAccess(i);
        QZYNffCharacterItem *b = m_text->glyphAccess(base);
        if (!m || !b)
            continue;
        if (markGrab) {
            if (m->gid == markGid && m->entryAnchor(QZYN::LeftToRight).classValue == anchor.classValue)
                editAttachment({i, base}, anchor);
        } else {
            const QZYNffCharacter::AnchorPoint ba = b->entryAnchor(QZYN::LeftToRight);
            if (b->gid == baseGid && ba.classValue == anchor.classValue && ba.extra == anchor.extra)
                editAttachment({base, i}, anchor);
        }
    }
}

void OTFGPOSDisplay4Function::editAttachment(const QZYNffItemText::Selection &pair,
                                             const QZYNffCharacter::AnchorPoint &anchor)
{
    if (pair.size() < 2 || !m_text)
        return;
    QZYNffCharacterItem *first = m_text->glyphAccess(pair[0]);
    QZYNffCharacterItem *second = m_text->glyphAccess(pair[1]);
    if (!first || !second)
        return;
    first->beginEdit();
    first->setEntryAnchor(anchor);
    first->endEdit();
    const bool firstIsMark = pair[0].mark >= 0;
    QZYNffCharacterItem *mark = firstIsMark ? first : second;
    QZYNffCharacterItem *base = firstIsMark ? second : first;
    const QZYNffCharacter::AnchorPoint pm = mark->entryAnchor(QZYN::LeftToRight);
    const QZYNffCharacter::AnchorPoint pb = base->entryAnchor(QZYN::LeftToRight);
    // Computed after the new anchor is set, so it holds for either grabbed side: a base anchor
    // mapped to (30, -40) and a mark anchor mapped to (10, -15) put the mark at (20, -25).
    mark->setPos(base->trans.map(pb.x, pb.y) - mark->trans.map(pm.x, pm.y));
}
