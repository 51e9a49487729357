// Digitize: enters an outline point by point. Every mouse press adds one
// point at the pointer; the button (with or without Ctrl) says whether a
// contour starts, which kind of point is appended, or whether the open
// contour is closed. Each press that changes the outline is one undo step
// "Digitize". The open contour is read from the outline at every press, so
// a contour left open can be continued later.
#pragma once
#include "qzynfffunccharsimpletool.h"

class QZYNffFuncCharDigitize : public QZYNffFuncCharSimpleTool
{
    Q_OBJECT
public:
    explicit QZYNffFuncCharDigitize(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                                    QObject *parent = nullptr);
    ~QZYNffFuncCharDigitize() override;

    void init() override;

    // The keys in the action's tool tip, then what each mouse button enters.
    void updateShortcuts() override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

public slots:
    void updateActivities() override;
};
