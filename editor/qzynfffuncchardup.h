// The Duplicate command of the glyph editor: the edited glyph's entry of
// the font's glyph list is copied through a clipboard to a new glyph id
// (appended when the font has no glyph with it), the glyph set is rebuilt
// and the copy is shown. No undo entry: the copy is a change of the glyph
// list, saved with the font.
#pragma once
#include "qzynffcharacterfunction.h"

class QAction;

class QZYNffFuncCharDup : public QZYNffCharacterFunction
{
    Q_OBJECT
public:
    QZYNffFuncCharDup(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                      QObject *parent = nullptr);
    ~QZYNffFuncCharDup() override;

    QAction *duplicateAction() const { return m_action; }

    void updateShortcuts() override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    // The hook that could ask the user for the target id: the id unchanged.
    virtual ZYNGid duplicateCharacterDialog(const ZYNGid &gid) const;

    // Copies the edited glyph to the glyph id gid; whether the glyph at the
    // target index now carries gid.
    bool duplicateCharacter(const ZYNGid &gid);

public slots:
    void duplicateCharacter();

private:
    QAction *m_action = nullptr;
};
