// The SMF character of the navigator's view: one loaded character with its
// current element, drawn through a glyph transform that turns y upwards
// (SMF point (x, y) at (x, -y)).
#pragma once
#include "qzynchartrans.h"
#include "qzyngraphicseditoritem.h"
#include "qzynsmf.h"

class QZYNSmfItem : public QZYNGraphicsEditorItem
{
public:
    explicit QZYNSmfItem(QGraphicsItem *parent = nullptr);
    ~QZYNSmfItem() override;

    // Loads SMF character n (-1: none) inside the item's edit bracket.
    void setCharNum(int32_t n);
    // Whether an element lies in that direction; with move the item steps
    // to it and answers whether yet another one follows.
    bool nextElement(bool backwards, bool move);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QZYNSmfChar &smfChar() { return m_char; }
    const QZYNCharTrans &trans() const { return m_trans; }

private:
    QZYNSmfChar m_char;
    QZYNCharTrans m_trans;
};
