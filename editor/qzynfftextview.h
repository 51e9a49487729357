// The view of a multi-glyph text: a graphics editor view that makes its own
// text scene with its item text.
#pragma once
#include "qzyngraphicseditorview.h"
#include "qzynff.h"

class QZYNffItemText;
class QZYNffTextScene;

class QZYNffTextView : public QZYNGraphicsEditorView, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffTextView(QWidget *parent = nullptr);
    ~QZYNffTextView() override;

    QZYNffTextScene *textScene() const { return m_scene; }
    QZYNffItemText *itemText() const;

private:
    QZYNffTextScene *m_scene;
};
