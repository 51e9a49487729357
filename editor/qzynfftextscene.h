// The scene of a multi-glyph text: a graphics editor scene that owns one
// item text (put into it by its creator) and deletes it after its
// functions.
#pragma once
#include "qzyngraphicseditorscene.h"
#include "qzynff.h"

class QZYNffItemText;

class QZYNffTextScene : public QZYNGraphicsEditorScene, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffTextScene(QObject *parent = nullptr);
    ~QZYNffTextScene() override;

    QZYNffItemText *itemText() const { return m_text; }
    // Takes the text (deleting a previous one).
    void setItemText(QZYNffItemText *text);

private:
    QZYNffItemText *m_text = nullptr;
};
