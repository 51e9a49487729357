// The review of changes ("Review Changes"): walks the glyphs of the font
// that have undo or redo steps in the editor or differ from the saved font,
// in glyph-number order without wrapping, and offers undo, redo and revert
// of the shown glyph, clearing its history, and Revert All and Clear All
// over every glyph. The glyph set is in glyph-index order while the tool is
// active; choosing an encoding ends the tool.
#pragma once
#include "qzynfffuncchardocktool.h"
#include "qzynffreviewwidget.h"

class QZYNffFuncCharReview : public QZYNffFuncCharDockTool<QZYNffReviewWidget>
{
    Q_OBJECT
public:
    QZYNffFuncCharReview(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                         QObject *parent = nullptr);
    ~QZYNffFuncCharReview() override;

    void updateMainWindow(QMainWindow *window, bool remove) override;
    void updateCharacterFunction() override;
    using QZYNffFuncCharDockTool<QZYNffReviewWidget>::updateCharacterFunction;
    int checkP() const override;
    void connectW(QZYNffReviewWidget *widget) override;

    // The nearest glyph number after (backward: before) gid that has undo
    // or redo snapshots or is changed in the font; QZYNffCharacter::NoGlyph
    // when none. The outputs (each may be null) tell what the glyph found
    // has and give its glyph index.
    ZYNGlyphNumber nextUndoOrRevertGid(ZYNGlyphNumber gid, bool backward, bool *hasUndo, bool *hasRedo,
                                       bool *changed, ZYNGlyphIndex *glyphIndex) const;
    // The bits of the page's buttons (QZYNffReviewWidget::Flags).
    int actionFlags() const;

    QString undoText() const;
    QString redoText() const;
    void tellUndoText();
    void tellRedoText();

    void loadNextUndoOrRevert(bool backward);
    void clearUndo(bool all);

signals:
    void undoTextChanged(const QString &text);
    void redoTextChanged(const QString &text);

public slots:
    void updateActivities() override;
    void loadNextUndoOrRevert();
    void loadPreviousUndoOrRevert();
    void clearUndo();
    void clearUndoAll();
    void revertAll();

private:
    bool m_resetView = false;
};
