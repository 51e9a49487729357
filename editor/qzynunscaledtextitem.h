// A scene item that draws a text into its bounding rectangle at a fixed
// device size whatever the zoom of the view (centred, at the bottom,
// wrapped anywhere, not clipped); a text wider than the rectangle is shown
// on one line with its middle left out, so that it stays inside.
#pragma once
#include <QFontMetricsF>
#include <QRectF>
#include <QString>

#include "qzyngraphicseditoritem.h"

class QZYNUnscaledTextItem : public QZYNGraphicsEditorItem
{
public:
    // Alignment and text flags of the drawn text: centred horizontally,
    // bottom, not clipped, word-wrapped, wrapped anywhere.
    enum { TextFlags = 0x3244 };

    explicit QZYNUnscaledTextItem(QGraphicsItem *parent = nullptr);
    ~QZYNUnscaledTextItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QString text() const { return m_text; }
    // The text as drawn into a rectangle width device pixels wide with the
    // font metrics fm: whole when it fits on one line, else with an
    // ellipsis in its middle.
    QString shownText(const QFontMetricsF &fm, double width) const;
    // The flags it is drawn with into a rectangle height device pixels
    // high: TextFlags, aligned to the top instead when a line does not fit
    // (the text then runs on below the rectangle, never up over what lies
    // above it).
    static int shownFlags(const QFontMetricsF &fm, double height);
    // Nothing for an equal text; with edit the change runs in an edit bracket.
    void setText(const QString &text, bool edit);
    // Nothing when left, top, width and height equal the stored ones within
    // a relative 1e-12; with edit the change runs in an edit bracket.
    void setBoundingRect(const QRectF &rect, bool edit);

private:
    QString m_text;
    QRectF m_rect;
};
