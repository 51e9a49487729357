// The anchor dragging function of the mark attachment display: on the
// display's text scene the left button grabs a base glyph's anchor point or
// a mark and drags it; every matching pair of the picture follows at once,
// the pending anchor is reported while the mouse moves (parameterMoved) and
// the final one at release (parameterChanged). It never writes the font:
// the display writes the reported anchor into the lookup's values.
#pragma once
#include <QMetaType>

#include "qzynffcharacter.h"
#include "qzynffitemtext.h"
#include "qzynfftextfunction.h"

class QGraphicsSceneMouseEvent;

class OTFGPOSDisplay4Function : public QZYNffTextFunction
{
    Q_OBJECT
public:
    explicit OTFGPOSDisplay4Function(QZYNffItemText *text, QObject *parent = nullptr);
    ~OTFGPOSDisplay4Function() override;

    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

    bool beginDrag(QGraphicsSceneMouseEvent *event);
    bool continueDrag(QGraphicsSceneMouseEvent *event);
    bool endDrag(QGraphicsSceneMouseEvent *event);
    // Gives the first item of the pair the anchor and puts the mark of the
    // pair onto its base's anchor.
    void editAttachment(const QZYNffItemText::Selection &pair, const QZYNffCharacter::AnchorPoint &anchor);

    const QZYNffItemText::Selection &selection() const { return m_selection; }
    const QZYNffCharacter::AnchorPoint &anchor() const { return m_anchor; }
    // A selection whose first index is a mark (or lacks line or glyph).
    static bool isMarkGrab(const QZYNffItemText::Selection &selection);
    // Half units away from zero; ends of the 16-bit range kept.
    static int roundAnchor(double v);

signals:
    void selectionChanged(const QZYNffItemText::Selection &selection);
    void parameterChanged(const QZYNffCharacter::AnchorPoint &anchor);
    void parameterMoved(const QZYNffCharacter::AnchorPoint &anchor);

public slots:
    void executeParameter(const QZYNffCharacter::AnchorPoint &anchor);

private:
    QZYNffCharacter::AnchorPoint m_anchor;
    QZYNffCharacter::AnchorPoint m_start_anchor;
};

bool operator==(const QZYNffCharacter::AnchorPoint &a, const QZYNffCharacter::AnchorPoint &b);
inline bool operator!=(const QZYNffCharacter::AnchorPoint &a, const QZYNffCharacter::AnchorPoint &b)
{
    return !(a == b);
}

Q_DECLARE_METATYPE(QZYNffCharacter::AnchorPoint)
Q_DECLARE_METATYPE(QZYNffItemText::Selection)
