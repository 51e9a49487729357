// The base of the editor functions that work on a multi-glyph text: the
// item text (not owned) and a list of selected glyph indexes for subclasses.
#pragma once
#include <vector>

#include "qzyngraphicseditorfunction.h"
#include "qzynff.h"
#include "qzynffitemtext.h"

class QZYNffTextScene;

class QZYNffTextFunction : public QZYNGraphicsEditorFunction, public QZYNff
{
    Q_OBJECT
public:
    // Registers with the scene when one is given.
    QZYNffTextFunction(QZYNffItemText *text, QZYNffTextScene *scene = nullptr, QObject *parent = nullptr);
    ~QZYNffTextFunction() override;

    QZYNffItemText *itemText() const { return m_text; }

protected:
    QZYNffItemText *m_text;
    std::vector<QZYNffItemText::Index> m_selection;
};
