// The view class of the glyph editor: a graphics editor view.
#pragma once
#include "qzyngraphicseditorview.h"

class QZYNffCharacterView : public QZYNGraphicsEditorView
{
    Q_OBJECT
public:
    explicit QZYNffCharacterView(QGraphicsScene *scene = nullptr, QWidget *parent = nullptr);
    // For forms: a view without scene in a parent widget.
    explicit QZYNffCharacterView(QWidget *parent);
    ~QZYNffCharacterView() override;
};
