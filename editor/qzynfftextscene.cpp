#include "qzynfftextscene.h"

#include "qzynffitemtext.h"

QZYNffTextScene::QZYNffTextScene(QObject *parent) : QZYNGraphicsEditorScene(parent)
{
    // The glyphs change their boxes inside text brackets, where no item
    // announces it; a scene of some dozen items needs no index.
    setItemIndexMethod(QGraphicsScene::NoIndex);
}

QZYNffTextScene::~QZYNffTextScene()
{
    // The functions go first (deleting their own items), then the text.
    clearFunctions();
    delete m_text;
    m_text = nullptr;
}

void QZYNffTextScene::setItemText(QZYNffItemText *text)
{
    if (text == m_text)
        return;
    delete m_text;
    m_text = text;
}
