// The everyday commands of the glyph editor: revert to saved, undo and redo
// with the caption of the step, delete, cut, copy, paste and paste with a
// shift, previous and next glyph of the glyph set, and the tool-bar line
// edit "codeEdit" in which a character code or glyph number is typed to load
// that glyph (a code that does not exist offers the nearest one).
#pragma once
#include "qzynffcharacterfunction.h"
#include "qzynffcharset.h"
#include "qzynparameterwidget.h"

class QAction;
class QLineEdit;
class QZYNValidator;

class QZYNffFuncCharEdit : public QZYNffCharacterFunction
{
    Q_OBJECT
public:
    // The offsets of "Paste && Shift", in units of a body of 15000 units
    // where stored (the Shift tool edits and stores them).
    struct ShiftPasteParameter
    {
        double x;
        double y;
    };
    static constexpr double DefaultShiftPasteX = 3000.0;
    static constexpr double DefaultShiftPasteY = 1500.0;

    // What the next window update does to the graphics view.
    enum ViewRequest { ViewNothing = 0, ViewBlock = 1, ViewUnblock = 3 };

    QZYNffFuncCharEdit(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                       QObject *parent = nullptr);
    ~QZYNffFuncCharEdit() override;

    void init() override;

    QAction *revertAction() const { return m_revert; }
    QAction *undoAction() const { return m_undo; }
    QAction *redoAction() const { return m_redo; }
    QAction *deleteAction() const { return m_delete; }
    QAction *cutAction() const { return m_cut; }
    QAction *copyAction() const { return m_copy; }
    QAction *pasteAction() const { return m_paste; }
    QAction *pasteShiftAction() const { return m_pasteShift; }
    QAction *previousAction() const { return m_previous; }
    QAction *nextAction() const { return m_next; }
    QLineEdit *codeEdit() const { return m_codeEdit; }
    const QZYNValidator *codeValidator() const { return m_codeValidator; }

    void updateShortcuts() override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    void updateCharacterFunction() override;
    using QZYNffCharacterFunction::updateCharacterFunction;

    // A code near the given one that the glyph set holds, when the user takes
    // it; a code of type none otherwise.
    ZYNCode chooseAltCode(const ZYNCode &code);

public slots:
    void enableDisablePaste();
    void nextCharacter();
    void previousCharacter();
    void loadLineEditCode();
    void shiftPasteFromClipboard();

private:
    void updateUndoAction();
    void updatePasteAction();
    void updateSelActions();
    void updateLoadActions();
    void updateActionAttributes();
    void updateCodeValidator();
    void updateCodeLineEdit();
    // A code as the validator shows it.
    QString codeText(const ZYNCode &code) const;

    QAction *m_revert = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_cut = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_pasteShift = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_next = nullptr;
    QLineEdit *m_codeEdit = nullptr;
    QZYNValidator *m_codeValidator = nullptr;
    int m_viewRequest = ViewNothing;
    ShiftPasteParameter m_shiftPaste{DefaultShiftPasteX, DefaultShiftPasteY};
};

// Rescaled lengths: from one body size to another (0 counts as 15000), each
// offset rounded to a whole number.
template <> void PScale<QZYNffFuncCharEdit::ShiftPasteParameter>(QZYNffFuncCharEdit::ShiftPasteParameter &p,
                                                                 double fromBody, double toBody);
// The stored offsets (body 15000) brought up to date from the current ones
// (body currentBody): an offset that is the stored one rescaled keeps its
// stored value.
template <> void PNUpdate<QZYNffFuncCharEdit::ShiftPasteParameter>(
    QZYNffFuncCharEdit::ShiftPasteParameter &reference, const QZYNffFuncCharEdit::ShiftPasteParameter &current,
    double currentBody);
