/*
 * Calls updateCharset() on the item's glyph set at each update of the character function, and does
 * nothing while there is no character item.
 */
#include "qzynfffunccharsetupdate.h"

#include "qzynffcharset.h"

QZYNffFuncCharsetUpdate::QZYNffFuncCharsetUpdate(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                                 QObject *parent)
    : QZYNffCharacterFunction(item, scene, parent)
{
}

QZYNffFuncCharsetUpdate::~QZYNffFuncCharsetUpdate() = default;

void QZYNffFuncCharsetUpdate::updateCharacterFunction()
{
    if (characterItem())
        updateCharset(&itemCharset());
}
