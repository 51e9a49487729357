/*
 * Shows a laid-out text as a widget and puts that widget into a scroll area. The widget fixes its
 * own size to the text's contents rectangle, so recomputing that rectangle is what makes it larger
 * or smaller. The scroll area stores the viewport size in the text first, then has the contents
 * recomputed, then sets the scroll bar ranges. Scrolling writes the middle of the view into the
 * text as an unzoomed point, and setting the bar ranges reads that point back to scroll to it
 * again.
 */
#include "qzynfftextwidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <cmath>

#include "qzynffcharacter.h"

// ---------------------------------------------------------------- text widget

QZYNffTextWidget::QZYNffTextWidget(QWidget *parent) : QWidget(parent)
{
    QZYNffCharacter::setupCharPalette(this);
    const QColor c = palette().brush(palette().currentColorGroup(), backgroundRole()).color();
    QZYNffText::setBackgroundColor(c);
    setBackgroundBrush(c);
    // The text's own construction could not reach the widget's size.
    updateContentsRect();
}

// The brush goes into all three colour groups, so the background stays the same when the window
// loses focus or the widget is disabled.
void QZYNffTextWidget::setBackgroundBrush(const QColor &colour)
{
    QPalette p = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setBrush(g, backgroundRole(), QBrush(colour, Qt::SolidPattern));
    setPalette(p);
}

void QZYNffTextWidget::setBackgroundColor(const QColor &colour)
{
    QZYNffText::setBackgroundColor(colour);
    setBackgroundBrush(colour);
}

QSize QZYNffTextWidget::sizeHint() const
{
    // Rounds to the nearest pixel: 100.5 gives 101, 100.4 gives 100.
    if (contentsWidth > 0 && contentsHeight > 0)
        return QSize(int(std::floor(contentsWidth + 0.5)), int(std::floor(contentsHeight + 0.5)));
    return QWidget::sizeHint();
}

void QZYNffTextWidget::updateContentsRect()
{
    // The base call has to come first, because the hint reads the contents size that it brings up
    // to date.
    QZYNffText::updateContentsRect();
    setFixedSize(sizeHint());
}

void QZYNffTextWidget::updateWidget()
{
    update();
}

void QZYNffTextWidget::setFontIndex(uint fontindex)
{
    setFontInfo(fileNode.owner(), fontindex);
}

void QZYNffTextWidget::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    // An event without a valid rectangle repaints the whole contents.
    DrawText(&p, QPalette(palette()),
             r.isValid() ? QRectF(r) : QRectF(contentsX, contentsY, contentsWidth, contentsHeight));
}

void QZYNffTextWidget::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event->localPos().x(), event->localPos().y());
}

void QZYNffTextWidget::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(event->localPos().x(), event->localPos().y());
}

void QZYNffTextWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit mouseDoubleClicked(event->localPos().x(), event->localPos().y());
}

void QZYNffTextWidget::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(event->localPos().x(), event->localPos().y());
}

// ---------------------------------------------------------------- text scroll area

QZYNffTextScrollArea::QZYNffTextScrollArea(QWidget *parent) : QScrollArea(parent), m_text(new QZYNffTextWidget)
{
    // This is the viewport's size without scroll bars. It must be in the text before its contents
    // rectangle is computed.
    const QSize v = maximumViewportSize();
    m_text->viewWidth = v.width();
    m_text->viewHeight = v.height();
    m_text->updateContentsRect();
    connect(m_text, SIGNAL(mousePressed(double, double)), this, SIGNAL(mousePressed(double, double)));
    connect(m_text, SIGNAL(mouseReleased(double, double)), this, SIGNAL(mouseReleased(double, double)));
    connect(m_text, SIGNAL(mouseDoubleClicked(double, double)), this, SIGNAL(mouseDoubleClicked(double, double)));
    connect(m_text, SIGNAL(mouseMoved(double, double)), this, SIGNAL(mouseMoved(double, double)));
    // The scroll area takes ownership of the text widget here; it was created without a parent.
    setWidget(m_text);
}

void QZYNffTextScrollArea::setFontInfo(QZYNffFile *pff, uint fontindex)
{
    m_text->setFontInfo(pff, fontindex);
}

void QZYNffTextScrollArea::setFontInfo(QZYNffFile *pff)
{
    setFontInfo(pff, 0);
}

void QZYNffTextScrollArea::setFontIndex(uint fontindex)
{
    m_text->setFontInfo(m_text->fileNode.owner(), fontindex);
}

void QZYNffTextScrollArea::setZoomFactor(int fzoom)
{
    m_text->setZoomFactor(fzoom);
}

void QZYNffTextScrollArea::setScrollViewPoint()
{
    const int h = horizontalScrollBar() ? horizontalScrollBar()->value() : 0;
    const int v = verticalScrollBar() ? verticalScrollBar()->value() : 0;
    // The middle of the view is the scroll position plus half the view: with the bar at 100 and a
    // view 400 wide, pixel 300 is unzoomed and kept.
    m_text->viewPointX = m_text->unzoom(h + int(m_text->viewWidth) / 2);
    m_text->viewPointY = m_text->unzoom(v + int(m_text->viewHeight) / 2);
}

void QZYNffTextScrollArea::setViewPointScroll()
{
    // The way back from setScrollViewPoint: a view point that zooms to pixel 300 in a view 400
    // wide gives bar position 100.
    const QPoint p = m_text->zoom(QPointF(m_text->viewPointX, m_text->viewPointY));
    if (QScrollBar *b = horizontalScrollBar()) {
        int x = p.x() - int(m_text->viewWidth) / 2;
        if (x > b->maximum() || x < 0)
            x = 0;
        b->setValue(x);
    }
    if (QScrollBar *b = verticalScrollBar()) {
        int y = p.y() - int(m_text->viewHeight) / 2;
        if (y > b->maximum() || y < 0)
            y = 0;
        b->setValue(y);
    }
}

void QZYNffTextScrollArea::updateScrollBars()
{
    const int e = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The view size was taken without bars, so the extent of a bar is added to the range: text
    // 1000, view 400 and extent 16 give a maximum of 616.
    if (m_text->width() > m_text->viewWidth && horizontalScrollBar())
        horizontalScrollBar()->setMaximum(int(std::round(m_text->width() - m_text->viewWidth + e)));
    if (m_text->height() > m_text->viewHeight && verticalScrollBar())
        verticalScrollBar()->setMaximum(int(std::round(m_text->height() - m_text->viewHeight + e)));
    setViewPointScroll();
}

void QZYNffTextScrollArea::resizeEvent(QResizeEvent *)
{
    const QSize v = maximumViewportSize();
    m_text->viewWidth = v.width();
    m_text->viewHeight = v.height();
    m_text->updateContentsRect();
    updateScrollBars();
}

void QZYNffTextScrollArea::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    setScrollViewPoint();
}
