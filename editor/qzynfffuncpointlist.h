// The point list of the glyph editor: a dock "Point List" showing the node
// that lists the edited glyph's points (the font's pointList) in a node
// table, following the editor to every glyph it loads. It only displays;
// fonts without point-list nodes (OpenType) leave it empty.
#pragma once
#include "qzyngraphicseditorfunction.h"

class QZYNffNode;

class QZYNffFuncPointList : public QZYNGraphicsEditorFunction
{
    Q_OBJECT
public:
    explicit QZYNffFuncPointList(QZYNGraphicsEditorScene *scene = nullptr, QObject *parent = nullptr);
    ~QZYNffFuncPointList() override;

    void updateMainWindow(QMainWindow *window, bool remove) override;
    void updateFunction(QGraphicsItem *item, const QRectF &rect) override;

    // The point-list node of the edited glyph in the item's font, null
    // without character item, font or glyph.
    QZYNffNode *pointListNode() const;

signals:
    void pointListNodeChanged(QZYNffNode *pln);
};
