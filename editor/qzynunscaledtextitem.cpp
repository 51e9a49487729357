#include "qzynunscaledtextitem.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "qzynchartrans.h"

namespace {

// Equal within a relative 1e-12 of the smaller magnitude; zero equals only zero.
bool nearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::min(std::fabs(a), std::fabs(b));
}

} // namespace

QZYNUnscaledTextItem::QZYNUnscaledTextItem(QGraphicsItem *parent) : QZYNGraphicsEditorItem(parent)
{
}

QZYNUnscaledTextItem::~QZYNUnscaledTextItem() = default;

QRectF QZYNUnscaledTextItem::boundingRect() const
{
    return m_rect;
}

void QZYNUnscaledTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!painter)
        return;
    // Set up as the glyph view model sets up its own transform: unit sizes,
    // no offsets; only the painter's zoom is cancelled for the text.
    QZYNCharTrans trans;
    trans.updateCoordinateDirections();
    trans.updateLogSizes();
    // Wrapped into a narrow rectangle, a long name would grow up over what
    // lies above it: it is shortened to one line instead.
    const QRectF device = painter->worldTransform().mapRect(m_rect);
    const QFontMetricsF fm(painter->font());
    const QString shown = shownText(fm, device.width());
    const int flags = shownFlags(fm, device.height());
    trans.painter = painter;
    trans.updateLogSizes();
    trans.drawTextUnscaled(m_rect, flags, shown);
    trans.painter = nullptr;
    trans.updateLogSizes();
}

QString QZYNUnscaledTextItem::shownText(const QFontMetricsF &fm, double width) const
{
    if (fm.horizontalAdvance(m_text) <= width)
        return m_text;
    return fm.elidedText(m_text, Qt::ElideMiddle, std::max(0.0, width));
}

int QZYNUnscaledTextItem::shownFlags(const QFontMetricsF &fm, double height)
{
    if (fm.height() <= height)
        return TextFlags;
    return (TextFlags & ~Qt::AlignBottom) | Qt::AlignTop;
}

void QZYNUnscaledTextItem::setText(const QString &text, bool edit)
{
    if (text == m_text)
        return;
    if (!edit) {
        m_text = text;
        return;
    }
    beginEdit();
    m_text = text;
    endEdit();
}

void QZYNUnscaledTextItem::setBoundingRect(const QRectF &rect, bool edit)
{
    if (nearlyEqual(rect.left(), m_rect.left()) && nearlyEqual(rect.top(), m_rect.top())
        && nearlyEqual(rect.width(), m_rect.width()) && nearlyEqual(rect.height(), m_rect.height()))
        return;
    if (!edit) {
        // The scene's index must hear of every change of the bounding rectangle.
        prepareGeometryChange();
        m_rect = rect;
        return;
    }
    beginEdit();
    m_rect = rect;
    endEdit();
}
