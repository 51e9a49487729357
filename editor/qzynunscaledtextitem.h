// A scene item that draws a text into its bounding rectangle at a fixed
// device size whatever the zoom of the view (centred, at the bottom,
// wrapped anywhere, not clipped).
#pragma once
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
    // Nothing for an equal text; with edit the change runs in an edit bracket.
    void setText(const QString &text, bool edit);
    // Nothing when left, top, width and height equal the stored ones within
    // a relative 1e-12; with edit the change runs in an edit bracket.
    void setBoundingRect(const QRectF &rect, bool edit);

private:
    QString m_text;
    QRectF m_rect;
};
