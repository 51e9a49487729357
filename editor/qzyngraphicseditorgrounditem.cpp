/*
 * Keeps a ground item and its scene in step: destruction leaves the scene, endEdit announces a
 * change, and without a scene neither acts.
 */
#include "qzyngraphicseditorgrounditem.h"

#include "qzyngraphicseditorscene.h"

QZYNGraphicsEditorGroundItem::QZYNGraphicsEditorGroundItem() = default;

QZYNGraphicsEditorGroundItem::~QZYNGraphicsEditorGroundItem()
{
    if (m_scene)
        m_scene->removeGroundItem(this);
}

bool QZYNGraphicsEditorGroundItem::beginEdit()
{
    return true;
}

void QZYNGraphicsEditorGroundItem::endEdit()
{
    if (m_scene)
        emit m_scene->groundChanged(this);
}
