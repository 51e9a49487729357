// A widget that is a laid-out text: sized to the text's contents rectangle,
// painting the text and reporting pointer events as signals; and the scroll
// area that shows one such widget, passes font, font index and zoom to it,
// relays its pointer signals and keeps the visible centre of the text (the
// view point) across zooming, resizing and scrolling.
#pragma once
#include <QScrollArea>
#include <QWidget>

#include "qzynff.h"
#include "qzynfftext.h"

class QZYNffFile;

class QZYNffTextWidget : public QWidget, public QZYNffText
{
    Q_OBJECT
public:
    explicit QZYNffTextWidget(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    void setBackgroundColor(const QColor &colour) override;
    void updateContentsRect() override;
    void updateWidget() override;

signals:
    void mousePressed(double x, double y);
    void mouseReleased(double x, double y);
    void mouseDoubleClicked(double x, double y);
    void mouseMoved(double x, double y);

public slots:
    void setFontIndex(uint fontindex);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setBackgroundBrush(const QColor &colour);
};

class QZYNffTextScrollArea : public QScrollArea, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffTextScrollArea(QWidget *parent = nullptr);

    QZYNffTextWidget *textWidget() const { return m_text; }
    void updateScrollBars();
    void setScrollViewPoint();
    void setViewPointScroll();

signals:
    void mousePressed(double x, double y);
    void mouseReleased(double x, double y);
    void mouseDoubleClicked(double x, double y);
    void mouseMoved(double x, double y);

public slots:
    void setFontInfo(QZYNffFile *pff, uint fontindex);
    void setFontInfo(QZYNffFile *pff);
    void setFontIndex(uint fontindex);
    void setZoomFactor(int fzoom);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QZYNffTextWidget *m_text;
};
