/*
 * Passes its arguments on to the base view, with a null scene in the parent-only constructor.
 */
#include "qzynffcharacterview.h"

QZYNffCharacterView::QZYNffCharacterView(QGraphicsScene *scene, QWidget *parent)
    : QZYNGraphicsEditorView(scene, parent)
{
}

QZYNffCharacterView::QZYNffCharacterView(QWidget *parent)
    : QZYNGraphicsEditorView(nullptr, parent)
{
}

QZYNffCharacterView::~QZYNffCharacterView() = default;
