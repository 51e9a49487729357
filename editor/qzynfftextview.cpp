#include "qzynfftextview.h"

#include "qzynffitemtext.h"
#include "qzynfftextscene.h"

QZYNffTextView::QZYNffTextView(QWidget *parent)
    : QZYNGraphicsEditorView(nullptr, parent), m_scene(new QZYNffTextScene(this))
{
    m_scene->setItemText(new QZYNffItemText(m_scene));
    setEditorScene(m_scene);
}

// The scene is a child of the view and goes with it.
QZYNffTextView::~QZYNffTextView() = default;

QZYNffItemText *QZYNffTextView::itemText() const
{
    return m_scene->itemText();
}
