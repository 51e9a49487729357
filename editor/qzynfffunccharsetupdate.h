// Keeps the glyph set of the character item in step with the shown font
// and glyph: after every change of the item its glyph set is rebound to the
// item's font and positioned on its glyph.
#pragma once
#include "qzynffcharacterfunction.h"

class QZYNffFuncCharsetUpdate : public QZYNffCharacterFunction
{
    Q_OBJECT
public:
    QZYNffFuncCharsetUpdate(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                            QObject *parent = nullptr);
    ~QZYNffFuncCharsetUpdate() override;

    void updateCharacterFunction() override;
    using QZYNffCharacterFunction::updateCharacterFunction;
};
